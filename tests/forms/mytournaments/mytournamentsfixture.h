#pragma once
// What the my-tournaments, unregister and find-tournament tests share: recording services (the
// player's tournaments and entries, the requests sent, the lobbies opened), replies made as the data
// model delivers them, and the message-box responder.

#include "forms/mytournaments/imytournamentsservices.h"

#include "messageboxresponder.h"
#include "sessiondouble.h"
#include "tempsettings.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/valueconverters.h"
#include "scl/ui/iwindow.h"
#include "serializer/cprotocol.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mytournamentstest
{

using lum::base::CStringUtf8;

// The requester pointers the forms pass are dropped here, so a test that wants a reply to reach a
// dialog has to set the requester itself, as respond() does.
class CRecordingMyTournamentsServices : public Poker::forms::IMyTournamentsServices
{
public:
    CRecordingMyTournamentsServices(Poker::cdm::IClientSessionState* session,
                                    Poker::cc::CNotificationPump* pump)
        : m_session(session), m_pump(pump)
    {
    }

    Poker::cdm::IClientSessionState* session() override { return m_session; }
    Poker::cc::CNotificationPump* pump() override { return m_pump; }
    bool isLoggedIn() const override { return m_loggedIn; }
    uint32_t playerId() const override { return m_playerId; }
    std::vector<Poker::CTournamentInfo> playerTournaments(uint32_t playerId) const override
    {
        std::vector<Poker::CTournamentInfo> out;
        // Another player's id gives an empty list. The records are copied as plain
        // CTournamentInfo, so what only the Ex type holds has to be fetched through
        // tournamentInfo().
        if (playerId == m_playerId)
            for (const Poker::CTournamentInfoEx& t : m_tournaments)
                out.push_back(t);
        return out;
    }
    Poker::CTournamentInfoEx tournamentInfo(uint32_t id) const override
    {
        for (const Poker::CTournamentInfoEx& t : m_tournaments)
            if (t.m_id == id)
                return t;
        // An unknown id is no error: the caller gets a default-constructed record and has to
        // compare its m_id with the one asked for.
        return Poker::CTournamentInfoEx();
    }
    size_t countMyTournamentEntries(uint32_t id) const override
    {
        // Entries are kept apart from m_tournaments: a tournament listed as registered still
        // counts 0 entries until the test sets m_entries for it.
        const auto it = m_entries.find(id);
        return it != m_entries.end() ? it->second : 0;
    }
    // The key alone decides. An entry such as m_pending[246] = 0 still reads as pending; erase the
    // key to clear it.
    bool hasPendingRequest(int typeId) const override { return m_pending.count(typeId) != 0; }
    void requestPlayerTournaments(uint32_t playerId, const void*) override
    {
        // Tests compare these strings whole, for example "PlayerTournaments 77", so a changed word
        // or space breaks them.
        m_requests.push_back("PlayerTournaments " + std::to_string(playerId));
    }
    void requestTournamentsList(int32_t type, const void*) override
    {
        m_requests.push_back("TournamentsList " + std::to_string(type));
    }
    void requestUnregisterInTournament(uint32_t id, uint32_t entry, const void*) override
    {
        // Kept as (tournament, entry) pairs in a vector of their own, so an empty m_requests does
        // not prove that no unregistration was sent.
        m_unregistrations.emplace_back(id, entry);
    }
    void requestLobbyTournamentInfo(uint32_t id, const void*) override
    {
        m_requests.push_back("LobbyTournamentInfo " + std::to_string(id));
    }
    void requestTournamentPrizeDistribution(uint32_t id, const void*) override
    {
        m_requests.push_back("PrizeDistribution " + std::to_string(id));
    }
    void showTournamentLobby(uint32_t id, bool registered) override
    {
        m_lobbies.emplace_back(id, registered);
    }

    Poker::cdm::IClientSessionState* m_session;
    Poker::cc::CNotificationPump* m_pump;
    bool m_loggedIn = true;
    uint32_t m_playerId = 77;
    std::vector<Poker::CTournamentInfoEx> m_tournaments;
    std::map<uint32_t, size_t> m_entries;
    std::map<int, int> m_pending;
    std::vector<std::string> m_requests;
    std::vector<std::pair<uint32_t, uint32_t>> m_unregistrations;
    std::vector<std::pair<uint32_t, bool>> m_lobbies;
};

class MyTournamentsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        // Stores a pointer to a member, so it must be cleared in TearDown, which runs before the
        // fixture's members are destroyed.
        Poker::forms::setMyTournamentsServices(&m_services);
    }
    void TearDown() override { Poker::forms::setMyTournamentsServices(nullptr); }

public:
    static void settle()
    {
        // Handling one event can post another or start a short timer, so several rounds run with a
        // brief wait between them. Slower effects, such as a dialog closing, need a loop around
        // settle().
        for (int i = 0; i < 4; ++i)
        {
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }
    static std::string text(Poker::scl::IWindow* w)
    {
        return w && w->isWindow() ? w->text().toStdString() : std::string("<none>");
    }
    static bool shown(Poker::scl::IWindow* w) { return w && w->isWindow() && w->isVisible(); }

    static Poker::CTournamentInfoEx tournament(uint32_t id, int32_t state = 'G', bool registered = true)
    {
        Poker::CTournamentInfoEx t;
        t.m_id = id;
        t.m_name = CStringUtf8("Evening Cup " + std::to_string(id));
        t.m_state = state;
        t.m_playerRegistered = registered;
        // The remainder keeps the day between 1 and 9, so the fixed leading zero stays right: 3101
        // % 9 is 5, which gives day 06. Ids that differ by 9 start at the same time.
        t.m_start = CStringUtf8("2026-01-0" + std::to_string(1 + id % 9) + " 18:00:00");
        t.m_tournamentType = 'S';
        t.m_moneyType = 'R';
        t.m_buyIn = 1000;
        t.m_fee = 100;
        return t;
    }

    template <typename Dialog>
    static void respond(Dialog& dialog, std::unique_ptr<Poker::CMessage> reply,
                        std::unique_ptr<Poker::CMessage> request)
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(std::move(reply));
        n.setSecondMessage(std::move(request));
        // This is the address of the Dialog type itself. In a class with several bases a base can
        // lie at another address, so a dialog that compares with its sink base needs the requester
        // set by hand.
        n.setRequester(static_cast<const void*>(&dialog));
        dialog.queueNotification(&n);
    }
    // What objectId means depends on the kind: the tests pass a tournament id with
    // ntTournamentUpdated and the player's id with ntPlayerTournamentsUpdated.
    template <typename Dialog> static void notify(Dialog& dialog, int kind, uint32_t objectId = 0)
    {
        Poker::cdm::CNotification n(kind);
        n.setObjectId(objectId);
        dialog.queueNotification(&n);
    }
    static std::unique_ptr<Poker::CMessage> message(int typeId) { return Poker::cdm::newMessage(typeId); }
    static std::unique_ptr<Poker::CMessage> result(int code, const char* text = "")
    {
        auto m = message(1);
        m->set<int>("resultCode", code);
        m->set<CStringUtf8>("text", CStringUtf8(text));
        return m;
    }
    static std::unique_ptr<Poker::CMessage> unregisterRequest(uint32_t id, uint32_t entry)
    {
        auto m = message(46);
        m->set<unsigned int>("tournamentId", id);
        m->set<unsigned int>("playerEntryIdx", entry);
        return m;
    }
    template <typename Dialog>
    static void answerUnregister(Dialog& dialog, uint32_t id, uint32_t entry, int code)
    {
        // Code 0 builds an acceptance with an empty text; any other code builds a refusal that
        // carries the sentence.
        respond(dialog, result(code, code ? "Registration is closed" : ""), unregisterRequest(id, entry));
    }

    // The order of these members matters: the pump and the services take addresses of members
    // declared above them, and destruction runs in reverse, so what they point to outlives them.
    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    CRecordingMyTournamentsServices m_services{&m_session, &m_pump};
};

} // namespace mytournamentstest
