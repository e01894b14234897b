/*
 * Sets up a viewer test around one fixture: a data model, the notification pump and lobby sources
 * over it, and a services double put in place of the program's own. What the viewer requests or
 * opens ends as strings in the double's list, which a test counts. The replies are made by
 * handsAnswer and tournamentsAnswer, which pack records into a catalogue message and wrap it in a
 * response notification. Messages come from the one shared CProtocol instance, so the catalogue
 * has to be registered before the first is created. The hooks the fixture installs are global and
 * point into it, so its destructor takes them out again.
 */
#pragma once
// The hand history viewer's tests: a temporary settings store, a data model without its thread
// whose stores the viewer reads, recorded requests and windows (the services double), scripted
// save choices, a message-box responder, and records and answers built here.

#include "messageboxresponder.h"
#include "tempsettings.h"

#include "catalogue/catalogue.h"
#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/handhistory/creportskinnabledialog.h"
#include "forms/handhistory/handhistoryservices.h"
#include "records/game/chandhistoryrec.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "utils/lobbydatasources.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace handhistoryviewertest
{

inline Poker::cdm::CDataModelSeams noThread()
{
    Poker::cdm::CDataModelSeams seams;
    seams.startThread = false;
    return seams;
}

// Every request and window the viewer asks for, as text ("hands 0", "report 12", ...).
class CRecordingServices : public Poker::forms::IHandHistoryServices
{
public:
    void requestHandsHistory(uint32_t tableId, const void*) override
    {
        add("hands " + std::to_string(tableId));
    }
    void requestTournamentHistory(const void*) override { add("tournaments"); }
    void requestGameReport(uint32_t gameId, const void*) override { add("report " + std::to_string(gameId)); }
    void requestGameReplay(uint32_t gameId, const void*) override
    {
        add("replay-request " + std::to_string(gameId));
    }
    void requestLobbyTournamentInfo(uint32_t id, const void*) override
    {
        add("tournament-info " + std::to_string(id));
    }
    // The pending flags are set by the test; recording a request does not turn them on.
    bool isHandsHistoryPending() override { return handsPending; }
    bool isTournamentHistoryPending() override { return tournamentsPending; }
    void showTableReplayDialog(const Poker::CTableInfoPermanent& table, uint32_t entry,
                               uint32_t gameId) override
    {
        // Of the table only the id is kept: table 7, entry 2, game 12 gives "replay-window 7 2
        // 12".
        add("replay-window " + std::to_string(table.m_tableId) + " " + std::to_string(entry) + " " +
            std::to_string(gameId));
    }
    void showTournamentLobby(uint32_t id, bool registered) override
    {
        // The suffix is there only for a registered player: "tournament-lobby 5 registered"
        // against "tournament-lobby 5".
        add("tournament-lobby " + std::to_string(id) + (registered ? " registered" : ""));
    }
    std::vector<lum::base::CStringUtf8> handWinners(uint32_t gameId) override
    {
        // Looked up with find so that asking about an unknown game adds no entry to the map; such
        // a game has an empty list of winners. The question itself is not recorded in calls.
        const auto it = winners.find(gameId);
        return it != winners.end() ? it->second : std::vector<lum::base::CStringUtf8>();
    }

    void add(const std::string& call) { calls.push_back(call); }
    // Compares whole texts, so "hands 1" does not count a recorded "hands 12".
    size_t count(const std::string& call) const
    {
        size_t n = 0;
        for (const auto& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    std::vector<std::string> calls;
    bool handsPending = false;
    bool tournamentsPending = false;
    // The winners of the games the program saw, by game.
    std::map<uint32_t, std::vector<lum::base::CStringUtf8>> winners;
};

inline CProtocol& protocol()
{
    CProtocol& p = CProtocol::instance();
    // Type 7 serves as a probe: while the shared instance does not know it, the catalogue is
    // registered; later calls find it and skip that.
    if (p.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(p);
    return p;
}

// An empty message of the named type. The name has to be one the catalogue registers, as the type
// found is dereferenced at once.
inline std::unique_ptr<Poker::CMessage> message(const char* type)
{
    return protocol().createMessage(nullptr, protocol().messageType(type)->id());
}

// The one time given serves as both start and end of the game, and the result is "+1.00" whatever
// the pot, so a test should not expect the two to agree.
inline Poker::CHandHistoryRec hand(uint32_t gameId, uint32_t tableId, const char* tableName, const char* end,
                                   long long pot, std::vector<int> cards = {})
{
    Poker::CHandHistoryRec r;
    r.m_gameId = gameId;
    r.m_tableId = tableId;
    r.m_tableName = tableName;
    r.m_gameStart = end;
    r.m_gameEnd = end;
    r.m_result = "+1.00";
    r.m_gamePot = pot;
    r.m_handCards.setCards(cards);
    return r;
}

// Money type, buy-in, prize and places are the same for each entry; id, name, type and start are
// what tell entries apart.
inline Poker::CHistoryPlayerInTournamentRec entry(uint32_t id, const char* name, int type, const char* start)
{
    Poker::CHistoryPlayerInTournamentRec r;
    r.m_tournamentId = id;
    r.m_tournamentName = name;
    r.m_tournamentType = type;
    r.m_startDate = start;
    r.m_moneyType = 'R';
    r.m_totalBuyIn = 1100;
    r.m_mainPrizeAmount = 5000;
    r.m_placeFrom = r.m_placeTo = 0;
    return r;
}

// The room's answer to a request of the requester.
inline std::unique_ptr<Poker::cdm::CNotification>
answer(const char* requestType, std::unique_ptr<Poker::CMessage> reply, const void* requester)
{
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
    n->setMessage(std::move(reply));
    // A fresh message carries the request's type and none of its fields, so code that reads the
    // request back from the answer finds no table or tournament id filled in here.
    n->setSecondMessage(message(requestType));
    // The recording services drop the requester they are given, so the test has to pass in the
    // right pointer itself.
    n->setRequester(requester);
    return n;
}

// With no hands the reply is still sent, with nothing appended to "recs".
inline std::unique_ptr<Poker::cdm::CNotification>
handsAnswer(const std::vector<Poker::CHandHistoryRec>& hands, const void* requester)
{
    auto reply = message("HandsHistory");
    for (const auto& h : hands)
        reply->append("recs", h);
    return answer("GetHandsHistory", std::move(reply), requester);
}

inline std::unique_ptr<Poker::cdm::CNotification>
tournamentsAnswer(const std::vector<Poker::CHistoryPlayerInTournamentRec>& entries, const void* requester)
{
    auto reply = message("HistoryPlayerInTournamentResponse");
    for (const auto& e : entries)
        reply->append("items", e);
    // The type name is looked up as spelled here and has to match the catalogue letter for letter.
    return answer("HistoryPlayerInTournamentReqest", std::move(reply), requester);
}

class HandHistoryViewerTest : public ::testing::Test
{
protected:
    HandHistoryViewerTest()
        : m_model(lum::base::CStringUtf8(), lum::base::CStringUtf8(), noThread()), m_pump(&m_model, false),
          m_sources(m_model)
    {
        // Called for its effect: the catalogue is in place before the test body builds a message.
        protocol();
        Poker::utils::setLobbyDataSources(&m_sources);
        // The session state is ignored; whichever session asks gets this fixture's double.
        Poker::forms::setHandHistoryServicesSource([this](Poker::cdm::IClientSessionState*)
                                                   { return &m_services; });
    }
    ~HandHistoryViewerTest() override
    {
        // The installed function holds this fixture's address, so it must be gone before the
        // members are.
        Poker::forms::setHandHistoryServicesSource({});
        // The constructor sets no chooser; this clears one a test may have left, with whatever it
        // captured.
        Poker::forms::CReportSkinnableDialog::setSaveFileChooser({});
        Poker::utils::setLobbyDataSources(nullptr);
        // Objects given to deleteLater are destroyed now, while the model, pump and services they
        // may use still exist; the members go after this body ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A cash (tournament 0) or tournament table in the tables store.
    void addTable(uint32_t id, const char* name, int32_t moneyType, uint32_t tournament = 0,
                  int32_t gameType = 'H', long long smallBlind = 5)
    {
        Poker::CTableInfo t;
        t.m_tableId = id;
        t.m_name = name;
        t.m_moneyType = moneyType;
        t.m_tour = tournament;
        t.m_gameType = gameType;
        t.m_smallBlind = smallBlind;
        // The big blind follows from the small one: the default 5 gives 10.
        t.m_bigBlind = smallBlind * 2;
        m_model.tablesStore()->applyTableInfo(t);
    }

    // Members are built in this order and destroyed in reverse. The settings store is in place
    // before the model, and the pump and the sources, which are built on the model, go before it
    // does.
    Poker::testsupport::CTempSettings m_settings;
    Poker::cdm::CClientDataModel m_model;
    Poker::cc::CNotificationPump m_pump;
    Poker::utils::CDataModelLobbySources m_sources;
    CRecordingServices m_services;
    Poker::testsupport::CMessageBoxResponder m_boxes;
};

} // namespace handhistoryviewertest
