/*
 * Runs the real selector and replay windows on the table host and records what they ask of the
 * program. SetUp routes the replay services lookup to the recording object, whose open callback
 * leads back into openReplay, so a request to show a replay yields a real window owned by the
 * fixture. Games go into the host's stores through addGame, which writes the states, the table's
 * game list and the summary that the windows read. Closing and deleting go through posted events,
 * so a test calls runPosted before it looks at the result, and TearDown drains the deletions while
 * the host and the services still exist.
 */
#pragma once
// What the game selector's and the hand replay window's tests share: the table host (its data
// model double with real tables and games stores), Hold'em hands of the fixtures stored as games
// of the table with their summary marks, and recording replay services whose replay windows the
// fixture opens itself.

#include "forms/tablehost.h"
#include "timerdriver.h"

#include "lum/system/cmutexguard.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "forms/formskin.h"
#include "forms/table/replay/ctablegameselectordialog.h"
#include "forms/table/replay/ctablegameselectorpanel.h"
#include "forms/table/replay/ctablereplaydialog.h"
#include "forms/table/replay/igamereplayservices.h"
#include "records/table/ctableinfopermanent.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace replaytest
{

using Poker::forms::CTableGameSelectorDialog;
using Poker::forms::CTableReplayDialog;

// Every request as "GetHandsHistory <table>", "GetGameReplay <game>", "replay <table> <entry>
// <game>", "table <table> <entry>", "lobby", "tournament lobby <id>".
class CRecordingReplayServices : public Poker::forms::IGameReplayServices
{
public:
    // Only the table id is logged; a test that cares about the requester passes it to historyReply
    // itself.
    void requestHandsHistory(uint32_t tableId, const void* /*requester*/) override
    {
        requests.push_back("GetHandsHistory " + std::to_string(tableId));
    }
    void requestGameReplay(uint32_t gameId, const void* /*requester*/) override
    {
        requests.push_back("GetGameReplay " + std::to_string(gameId));
    }
    // Logs before opening, so the request is on record even when no window results. With an empty
    // open it returns null, which lets a test check the request alone.
    CTableReplayDialog* showTableReplayDialog(const Poker::CTableInfoPermanent& table, uint32_t entryIdx,
                                              uint32_t gameId) override
    {
        requests.push_back("replay " + std::to_string(table.m_tableId) + " " + std::to_string(entryIdx) +
                           " " + std::to_string(gameId));
        return open ? open(table, entryIdx, gameId) : nullptr;
    }
    // The answer is whatever liveTableOpen says; no window is looked up, so a test picks the case
    // by setting the flag first.
    bool activateTableWindow(uint32_t tableId, uint32_t entryIdx) override
    {
        requests.push_back("table " + std::to_string(tableId) + " " + std::to_string(entryIdx));
        return liveTableOpen;
    }
    void showMainLobby() override { requests.push_back("lobby"); }
    void showTournamentLobby(uint32_t tournamentId, bool /*seated*/) override
    {
        requests.push_back("tournament lobby " + std::to_string(tournamentId));
    }

    std::vector<std::string> requests;
    bool liveTableOpen = false;
    std::function<CTableReplayDialog*(const Poker::CTableInfoPermanent&, uint32_t, uint32_t)> open;
};

class GameReplayTest : public ::testing::Test
{
protected:
    static constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;
    static constexpr uint32_t kPlayerId = Poker::testsupport::CTableFixtures::kClientPlayerId;

    void SetUp() override
    {
        // The lambda holds this fixture, so the source must be cleared in TearDown or it would
        // point to a destroyed object.
        Poker::forms::setGameReplayServicesSource([this](Poker::cdm::IClientSessionState*)
                                                  { return &m_services; });
        m_table = m_host.cashTable(6);
        // Matches the default playerId of CGameMarks, so stored games belong to the client unless
        // a test says otherwise.
        m_host.m_model.m_playerId = kPlayerId;
        m_services.open = [this](const Poker::CTableInfoPermanent& table, uint32_t entry, uint32_t gameId)
        { return openReplay(table, int(entry), gameId); };
        // A static setting shared by all replay windows, so it is set again for each test before
        // any window opens.
        CTableReplayDialog::setStepPeriod(1000);
    }
    void TearDown() override
    {
        // The selector is reached through its instance and isn't held by the fixture, so one left
        // open by a test is deleted here and can't leak into the next.
        if (CTableGameSelectorDialog* selector = CTableGameSelectorDialog::instance())
            delete selector;
        m_replays.clear();
        // Runs deletions the windows left behind while m_services and m_host are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::forms::setGameReplayServicesSource({});
    }

    // The defaults describe a one-minute hand of entry 0, ready for replay, in the history and
    // with its states. A test changes only the mark it is about.
    struct CGameMarks
    {
        bool replayReady = true;
        bool history = true;
        const char* begin = "2026-12-16 08:00:00";
        const char* end = "2026-12-16 08:01:00";
        uint32_t entry = 0;
        // When false, the game is listed and has a summary but no states to play.
        bool withStates = true;
        int32_t units = 0;
        uint32_t playerId = kPlayerId;
    };

    // A Hold'em hand of the fixtures stored as the table's game gameId, with the marks.
    void addGame(uint32_t gameId, const CGameMarks& marks)
    {
        Poker::cdm::CGames& games = m_host.m_model.m_games;
        if (marks.withStates)
            for (const auto& message :
                 Poker::testsupport::CTableFixtures::dealHoldemHand(kTableId, gameId, kPlayerId))
                games.addGameState(message.events, message.state);
        m_host.m_model.m_tables.addTableGame(kTableId, marks.entry, gameId);
        // getOrCreate hands out a reference into the store, so the lock is held until the last
        // mark is written. It is taken only after addGameState and addTableGame have returned.
        lum::base::system::CMutexGuard guard(games.mutex());
        Poker::cdm::CStoredGameSummary& s = games.getOrCreate(gameId).m_summary;
        s.m_gameId = gameId;
        s.m_replayReady = marks.replayReady;
        s.m_played = marks.history;
        s.m_gameStart = marks.begin;
        s.m_gameEnd = marks.end;
        s.m_chinesePoints = marks.units;
        s.m_playerId = marks.playerId;
    }
    // A separate overload because common compilers reject CGameMarks() as a default argument here:
    // the nested struct's member initializers aren't usable until the enclosing class is complete.
    void addGame(uint32_t gameId) { addGame(gameId, CGameMarks()); }

    // The replay window of the table as the program opens it (shown, animation and sound off).
    CTableReplayDialog* openReplay(const Poker::CTableInfoPermanent& table, int entry, uint32_t gameId)
    {
        auto window = std::make_unique<CTableReplayDialog>(&m_host.m_session, nullptr, nullptr, table);
        // m_replays owns the window; if it also deleted itself on closing, it would be freed
        // twice.
        window->m_deleteOnClose = false;
        window->setAnimation(false);
        window->setSound(false);
        window->setTableInfo(table, entry);
        window->createTopLevelForm(nullptr);
        // Taken before the move below, which leaves window empty.
        CTableReplayDialog* made = window.get();
        // Stored before the check, so a window whose form wasn't created is still owned and is
        // destroyed in TearDown, while the caller gets null.
        m_replays.push_back(std::move(window));
        if (!made->isWindow())
            return nullptr;
        if (auto* widget = qobject_cast<QWidget*>(made->qObject()))
            widget->show();
        made->goToGame(gameId);
        return made;
    }
    CTableReplayDialog* openReplay(uint32_t gameId) { return openReplay(m_table, 0, gameId); }

    // The posted calls (a dialog closes through one) and the deletions they leave.
    static void runPosted()
    {
        // A handled event may post another, so one pass isn't enough. Qt holds back deferred
        // deletions in a plain sendPostedEvents call, hence the second call that names them.
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The player picks the row as the grid reports it.
    // The room's hands history reply, to the request of the given requester.
    static void historyReply(CTableGameSelectorDialog& selector, const void* requester)
    {
        ::CProtocol& protocol = ::CProtocol::instance();
        // The protocol is a singleton that outlives a test, so the catalogue is registered only if
        // it isn't there yet.
        if (protocol.messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(protocol);
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(protocol.createMessage(nullptr, protocol.messageType("HandsHistory")->id()));
        // The second message is the request that the first one answers.
        n.setSecondMessage(protocol.createMessage(nullptr, protocol.messageType("GetHandsHistory")->id()));
        n.setRequester(requester);
        selector.queueNotification(&n);
    }
    static void pickRow(CTableGameSelectorDialog& selector, int row)
    {
        // Read before selectRow changes it, since gridSelChanged needs both the new and the old
        // row.
        const int previous = selector.grid().selectedRow();
        selector.grid().selectRow(row);
        selector.gridSelChanged(&selector.grid(), row, previous);
    }
    static bool enabled(Poker::scl::IButton* button)
    {
        // isWindow comes first, so a button that was never created counts as not enabled.
        return Poker::scl::WIN(button)->isWindow() && Poker::scl::WIN(button)->isEnabled();
    }
    static bool shown(Poker::scl::IButton* button)
    {
        return Poker::scl::WIN(button)->isWindow() && !Poker::scl::WIN(button)->isHidden();
    }
    // Gives 0 when the timer doesn't exist. Otherwise it is the set interval in milliseconds,
    // which doesn't tell whether the timer is running.
    static int timerPeriod(CTableReplayDialog& window)
    {
        Poker::scl::CTimer* timer = window.findTimer(CTableReplayDialog::kPlaybackTimer);
        return timer != nullptr && timer->qtTimer() != nullptr ? timer->qtTimer()->interval() : 0;
    }

    kavtest::CTableHost m_host;
    CRecordingReplayServices m_services;
    Poker::CTableInfoPermanent m_table;
    // Declared last and so destroyed first, before the table, the services and the host that the
    // windows use.
    std::vector<std::unique_ptr<CTableReplayDialog>> m_replays;
};

// The selector panel placed in the host's table window as a host dialog places it.
class GameSelectorPanelTest : public GameReplayTest
{
protected:
    Poker::forms::CTableGameSelectorPanel& openPanel()
    {
        // The window comes first because the panel is given a reference to its data helper.
        m_window = m_host.open(m_table);
        m_panel = std::make_unique<Poker::forms::CTableGameSelectorPanel>(&m_host.m_session, nullptr, nullptr,
                                                                          0, *m_window->dataHelper());
        // The panel is passed as a raw pointer; m_panel keeps the ownership.
        Poker::forms::clientResLoader().loadControl(m_window, -1, 0, m_panel.get());
        Poker::scl::WIN(m_panel.get())->showWindowImmediately(true);
        return *m_panel;
    }
    void TearDown() override
    {
        // The panel must go before the window whose data helper it refers to. If openPanel was
        // never called, the reset does nothing.
        m_panel.reset();
        GameReplayTest::TearDown();
    }
    Poker::forms::CTableDialog* m_window = nullptr;
    std::unique_ptr<Poker::forms::CTableGameSelectorPanel> m_panel;
};

} // namespace replaytest
