/*
 * Stands in for the application behind a table window and gives tests a window whose inner state
 * they can read. Calls from the window reach the installed recorder, which answers from plain
 * fields the test sets beforehand and logs many of the calls as text lines for the test to look
 * up. HTTP requests are held instead of sent until the test supplies an answer. The fixture ties
 * recorder, window and fake game server together, and its teardown order matters because open
 * windows still use the other objects.
 */
#pragma once
// What the closing, menu-command and hot-key tests of the table window share: the application's
// answers recorded (exit state, lobbies, registry counts, leave requests, favourite seats,
// arrangements, pages, the HTTP client, the cursor and the colour dialog) and a poker window whose
// inner state the tests reach.

#include "../../tabledialogfixture.h"

#include "forms/table/window/itablecommandservices.h"

#include "clientcore/net/cnetworkrequest.h"
#include "gamestate/cclientgamestatebase.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"

#include "../../../stores/fakeserverworld.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace closetest
{

using lum::base::CStringUtf8;

// The constructor installs the object as the command services and the destructor installs null, so
// windows that call the services have to be closed before it goes.
class CRecordingCommandServices : public Poker::forms::ITableCommandServices
{
public:
    CRecordingCommandServices() { Poker::forms::setTableCommandServices(this); }
    ~CRecordingCommandServices() override
    {
        Poker::forms::setTableCommandServices(nullptr);
        delete m_request;
    }

    bool isExitPending() override { return m_exitPending; }
    void setExitPending(bool pending) override { m_exitPending = pending; }
    int openLeaveQuestions() override { return m_questions; }
    void changeOpenLeaveQuestions(int delta) override
    {
        // The count changes before the callback runs, so code in m_whileAsking already sees the
        // question as open. From 0, a delta of 1 gives 1 and then calls back; the later delta of
        // -1 returns to 0 without a callback.
        m_questions += delta;
        if (delta > 0 && m_whileAsking)
            m_whileAsking();
    }
    bool closeMainLobby(int result) override
    {
        record("close lobby " + std::to_string(result));
        return m_hasLobby;
    }
    bool bringMainLobbyToFront() override
    {
        record("lobby to front");
        return m_hasLobby;
    }
    bool bringDialogToFront(const CStringUtf8& id) override
    {
        record("to front " + id.toStdString());
        return false;
    }
    bool closeDialog(const CStringUtf8& id, int result) override
    {
        record("close " + id.toStdString() + " " + std::to_string(result));
        return false;
    }
    unsigned countTableDialogs() override { return m_tableWindows; }
    unsigned countTournamentTableDialogs(uint32_t) override { return m_tournamentWindows; }
    void unsubscribeTable(uint32_t tableId, uint32_t entry, const void*) override
    {
        record("LeaveTable " + std::to_string(tableId) + " " + std::to_string(entry));
    }
    void unsubscribeTournament(uint32_t tournamentId, const void*) override
    {
        record("UnsubscribeTournament " + std::to_string(tournamentId));
    }
    void reportException(const CStringUtf8& text) override { record("analytics " + text.toStdString()); }

    Poker::cc::CAppGameOptions* gameOptions() override { return m_options; }
    uint32_t favoriteSeat(int32_t) override { return m_favourite; }
    void setFavoriteSeat(int32_t seats, uint32_t seat) override
    {
        // One value serves every table size: after setFavoriteSeat(6, 2) the log holds "favourite
        // 6 2", and favoriteSeat(9) also returns 2.
        m_favourite = seat;
        record("favourite " + std::to_string(seats) + " " + std::to_string(seat));
    }
    void sitOutOnAllTables() override { record("sit out all"); }
    void sitInOnAllTables() override { record("sit in all"); }
    void arrangeTablesTile() override { record("tile"); }
    void arrangeTablesCascade() override { record("cascade"); }

    CStringUtf8 endpointUrl(const CStringUtf8& key) override { return m_endpoint + key; }
    void openWebPage(const CStringUtf8& url) override { record("page " + url.toStdString()); }
    CStringUtf8 authText() override { return "tok"; }
    bool isRoomAddress(const CStringUtf8&) override { return m_roomHost; }
    bool executeRequest(Poker::cc::CNetworkRequest* request,
                        Poker::cc::INetworkClientEvents* listener) override
    {
        record("http " + request->url.toStdString());
        // The recorder takes ownership of each request and keeps just the latest. A request stays
        // valid after its answer, until the next one replaces it or the destructor deletes it.
        delete m_request;
        m_request = request;
        m_listener = listener;
        return true;
    }
    uint32_t chatHistoryLastSeconds() override { return 1800; }
    CStringUtf8 playerNick() override { return "Kira"; }

    QPoint cursorPos() override { return m_cursor; }
    void setCursorPos(const QPoint& pos) override
    {
        m_cursor = pos;
        record("cursor " + std::to_string(pos.x()) + "," + std::to_string(pos.y()));
    }
    bool pickColor(const QColor& initial, QWidget*, QColor& chosen) override
    {
        m_initialColour = initial;
        // A default QColor is invalid, so unless a test sets m_pickedColour the dialog acts as
        // cancelled: it returns false and leaves chosen untouched.
        if (!m_pickedColour.isValid())
            return false;
        chosen = m_pickedColour;
        return true;
    }

    // The HTTP answer of the last request.
    void answer(bool success)
    {
        // Completes the held request synchronously, with a null client and, on failure, an empty
        // answer text. Clearing the listener afterwards makes a second call do nothing until
        // another request arrives.
        if (m_listener != nullptr)
            m_listener->networkRequestComplete(nullptr, m_request, success, success ? "OK:0:SUCCESS" : "");
        m_listener = nullptr;
    }
    // The texts are matched whole by called(), so changing the wording or spacing of a recorded
    // line breaks the tests that look for it.
    void record(const std::string& call) { m_calls.push_back(call); }

    std::vector<std::string> m_calls;
    bool m_exitPending = false;
    int m_questions = 0;
    std::function<void()> m_whileAsking;
    bool m_hasLobby = true;
    unsigned m_tableWindows = 1;
    unsigned m_tournamentWindows = 1;
    Poker::cc::CAppGameOptions* m_options = nullptr;
    uint32_t m_favourite = kNoSeat;
    CStringUtf8 m_endpoint = "https://room.test/";
    bool m_roomHost = true;
    Poker::cc::CNetworkRequest* m_request = nullptr;
    Poker::cc::INetworkClientEvents* m_listener = nullptr;
    QPoint m_cursor;
    QColor m_initialColour;
    QColor m_pickedColour;
};

// The poker window with the state the tests set and read.
class CCloseTableDialog : public Poker::forms::CTableDialog
{
public:
    using CTableDialog::CTableDialog;
    using CTableDialogCommon::m_chatHistory;
    using CTableDialogCommon::m_panels;
    using CTableDialogCommon::m_preventLeaveTable;
    using CTableDialogCommon::m_tableInfo;

    // Notes the key and reports it as not handled; the base class's handler is not run.
    bool handleGameHotKey(int key, int, const CStringUtf8&) override
    {
        m_gameKeys.push_back(key);
        return false;
    }
    void updateSeatOptionControls() override { ++m_seatOptionUpdates; }

    std::vector<int> m_gameKeys;
    int m_seatOptionUpdates = 0;
};

class TableCloseTest : public tabletest::TableDialogTest
{
protected:
    // m_host belongs to the base class and so already exists here; the recorder only borrows its
    // options.
    TableCloseTest() { m_services.m_options = &m_host.m_appOptions; }
    ~TableCloseTest() override
    {
        // Windows close first, while m_services and the server are still alive to take their
        // calls. Both shared references to the server are then dropped before m_world, which the
        // server points to, is destroyed.
        m_host.closeAll();
        m_host.m_services.m_gameServer.reset();
        m_server.reset();
    }

    // A cash table of six seats; seated: the fixtures' hand with the client at seat 0, over a
    // connected game server.
    CCloseTableDialog* open(bool seated, Poker::CTableInfoPermanent table)
    {
        if (seated)
        {
            // The server is created and connected once, so a second seated window in the same test
            // shares it. The host gets its reference before the window opens.
            if (!m_server)
            {
                m_server = std::make_shared<Poker::cdm::CServerCB>(&m_world, "game-1");
                m_server->connect(Poker::cdm::CServerAddress{"10.0.0.1", 7001}, false);
                m_host.m_services.m_gameServer = m_server;
            }
            // Recorded before the window is opened, and again for each seated open.
            m_host.m_fixtures.recordHoldemHand();
        }
        m_window = m_host.openAs<CCloseTableDialog>(table);
        return m_window;
    }
    CCloseTableDialog* open(bool seated) { return open(seated, m_host.cashTable()); }
    // Tells only whether the exact line was logged, not how often or in what order; a test of
    // order has to read m_calls itself.
    bool called(const std::string& call) const
    {
        for (const std::string& c : m_services.m_calls)
            if (c == call)
                return true;
        return false;
    }
    const Poker::CClientGameStateBase& state() const { return m_window->dataHelper()->drawingStateBase(); }

    Poker::cdm::test::CFakeWorld m_world;
    std::shared_ptr<Poker::cdm::CServerCB> m_server;
    CRecordingCommandServices m_services;
    // The window opened last, null before the first open(); state() dereferences it without a
    // check.
    CCloseTableDialog* m_window = nullptr;
};

} // namespace closetest
