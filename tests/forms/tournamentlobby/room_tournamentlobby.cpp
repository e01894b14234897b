// Both tournament lobbies over a started application manager against the local room. The classic
// window (a skin without the combined lobby's node): a scheduled tournament offers Register, then
// Unregister; a six-seat sit-and-go runs with its table, stacks and prize lines, an elimination
// gives a place, and closing the window unsubscribes. The combined lobby: the
// heads-up registers, runs with the 'R' panel, the table's stacks and the levels of the room's
// "TournamentState", and shows 'D' at the finish.
//
// A level lasts one hand, so the blinds rise at once. The test plays the player's seat as the
// table window would: it watches the table (the room sends "TournamentState" to a table's
// watchers) and, once it lets the player play, goes all in at every turn, so that a hand or a few
// end the heads-up. Until then, and at the six-seat table, the player's one-second move timer
// folds for him. A sit-and-go of
// the room starts at the first person's entry (bots fill it), so Unregister is seen on a
// scheduled tournament. The test asks for the lobby information as the lobbies' refresh timers
// would, every half second instead of every 30 s.
#include "../../clientcore/appmanagertestsupport.h"
#include "../../room/roomtestsupport.h"
#include "../editedskin.h"
#include "../roomappstart.h"
#include "messageboxresponder.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "forms/tournamentlobby/ctournamentlobby.h"
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentlobby/itournamentlobbyinfopanelbase.h"
#include "forms/tournamentlobby/itournamentlobbystatuspanel.h"
#include "gamestate/cclientgamestate.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace roomtournamentlobbytest
{

using Poker::forms::CTournamentLobby;
using Poker::forms::ITournamentLobbyCombinedDialog;
using Poker::forms::ITournamentLobbyCombinedPanel;

constexpr uint32_t kHeadsUp = 201;   // two seats: the player's entry starts it
constexpr uint32_t kSix = 202;       // six seats: the player's entry starts it, bots fill it
constexpr uint32_t kScheduled = 102; // scheduled, registering

bool shownAndEnabled(Poker::scl::IButton* button)
{
    return button && !Poker::scl::WIN(button)->isHidden() && Poker::scl::WIN(button)->isEnabled();
}

// The player's seat as a table window plays it: the pump hands it the table's game states (on the
// pump's thread); the test's thread answers the player's turn with all in, else check or call.
class CAllInSeat : public Poker::cc::IQueuedNotificationSink
{
public:
    void queueNotification(const Poker::cdm::CNotification* n) override
    {
        constexpr int kGameState = 22;
        const Poker::CMessage* m = n->message();
        if (n->kind() != Poker::cdm::CNotification::ntMessage || m == nullptr || m->typeId() != kGameState)
            return;
        const auto& state = m->get<Poker::CClientGameState>("gameState");
        std::lock_guard<std::mutex> lock(m_mutex);
        if (state.m_activeIdx == state.m_clientIdx && state.m_clientIdx < state.m_seats.size() &&
            !state.m_availableActions.empty())
            m_turn = state;
    }
    int getSinkCode() override { return 0; }
    // One move for a turn not answered yet.
    void play(Poker::cdm::CClientDataModel& model)
    {
        std::optional<Poker::CClientGameState> turn;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            turn.swap(m_turn);
        }
        if (!turn)
            return;
        constexpr int32_t kCheck = 2, kCall = 3, kAllIn = 28;
        const auto& can = turn->m_availableActions;
        const int32_t action = can.count(kAllIn) ? kAllIn : can.count(kCheck) ? kCheck : kCall;
        model.requestPlayAction(turn->m_tableId, static_cast<uint32_t>(turn->m_playerEntryIdx), action, 0, {},
                                nullptr);
    }

private:
    std::mutex m_mutex;
    std::optional<Poker::CClientGameState> m_turn;
};

class RoomTournamentLobby : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager));
        m_sources = std::make_unique<Poker::utils::CDataModelLobbySources>(model());
        Poker::utils::setLobbyDataSources(m_sources.get());
        // The lobby asks for the tournaments list; a new account enters no tournament that would bring it.
        model().requestTournamentsList(-1, m_manager.requester());
        ASSERT_TRUE(until(
            [&]
            { return tournament(kHeadsUp).m_id == kHeadsUp && tournament(kScheduled).m_id == kScheduled; }));
    }
    void TearDown() override
    {
        m_manager.notificationPump()->removeDirectSink(&m_seat);
        m_classic.reset();
        delete m_combined;
        Poker::utils::setLobbyDataSources(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    static bool until(const std::function<bool()>& done) { return roomapptest::until(done); }
    // Watches the tournament's table as its window would; the player plays once `m_playing` is set.
    bool watchTheTable(uint32_t tournamentId)
    {
        std::vector<uint32_t> tables;
        if (!until(
                [&]
                {
                    tables = model().tournamentsStore()->getIntList(tournamentId);
                    return !tables.empty();
                }))
            return false;
        m_manager.notificationPump()->addDirectSink(&m_seat);
        model().requestSubscribeTable(tables.front(), 0, lum::base::CStringUtf8(), nullptr);
        return true;
    }
    // Waits, asking for the tournament's lobby information every half second meanwhile (and
    // playing the player's turns while `m_playing`).
    bool refreshingUntil(uint32_t tournamentId, const std::function<bool()>& done)
    {
        QElapsedTimer asked;
        asked.start();
        return until(
            [&]
            {
                if (m_playing)
                    m_seat.play(model());
                if (asked.elapsed() > 500)
                {
                    m_manager.requestLobbyTournamentInfo(tournamentId, nullptr);
                    asked.restart();
                }
                return done();
            });
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    Poker::CTournamentInfoEx tournament(uint32_t id)
    {
        return model().tournamentsStore()->getTournamentInfo(id);
    }
    std::string conversation() const { return m_room.conversation(); }

    CTournamentLobby* openClassic(uint32_t tournamentId)
    {
        auto* window = dynamic_cast<CTournamentLobby*>(CTournamentLobby::open(tournamentId, m_holder));
        if (window)
        {
            m_classic.reset(window);
            // The registration dialog answered with OK: one entry paid with money.
            window->m_runRegistration = [](Poker::forms::CRegisterForTournamentDialog&) { return 1; };
        }
        return window;
    }
    ITournamentLobbyCombinedPanel* openCombined(uint32_t tournamentId)
    {
        m_combined = dynamic_cast<ITournamentLobbyCombinedDialog*>(
            ITournamentLobbyCombinedDialog::open(tournamentId, m_holder));
        auto* panel =
            m_combined ? dynamic_cast<ITournamentLobbyCombinedPanel*>(m_combined->lobbyPanel()) : nullptr;
        if (panel)
            panel->m_runRegistration = [](Poker::forms::CRegisterForTournamentDialog&) { return 1; };
        return panel;
    }

    nettest::TempDir m_dir;
    std::string m_control = [this]
    {
        const std::string path = m_dir.file("control");
        std::ofstream(path) << "# nothing yet\n";
        return path;
    }();
    roomtest::Room m_room{{"--control", m_control, "--bot-delay-ms", "0", "--hand-pause-ms", "0",
                           "--move-seconds", "1", "--hands-per-level", "1"},
                          {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    Poker::cc::CAppManager m_manager{nullptr};
    Poker::gui::CPokerDialogsHolder m_holder;
    std::unique_ptr<CTournamentLobby> m_classic;
    ITournamentLobbyCombinedDialog* m_combined = nullptr;
    std::unique_ptr<Poker::utils::CDataModelLobbySources> m_sources;
    CAllInSeat m_seat;
    bool m_playing = false;
};

TEST_F(RoomTournamentLobby, TheClassicWindowOffersRegisterThenUnregister)
{
    CEditedSkin classicSkin(CEditedLayout::without("tournamentlobbydialog"));
    CTournamentLobby* window = openClassic(kScheduled);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(until([&] { return shownAndEnabled(window->button(CTournamentLobby::idRegister)); }))
        << tournament(kScheduled).toStringFields().toStdString();
    EXPECT_TRUE(Poker::scl::WIN(window->button(CTournamentLobby::idUnregister))->isHidden());
    window->buttonClicked(window->button(CTournamentLobby::idRegister));
    EXPECT_TRUE(until(
        [&]
        {
            return model().isRegisteredInTournament(kScheduled) &&
                   shownAndEnabled(window->button(CTournamentLobby::idUnregister)) &&
                   Poker::scl::WIN(window->button(CTournamentLobby::idRegister))->isHidden();
        }))
        << conversation();
}

TEST_F(RoomTournamentLobby, TheClassicWindowShowsTheSitAndGoRunningAndAnEliminatedPlayersPlace)
{
    CEditedSkin classicSkin(CEditedLayout::without("tournamentlobbydialog"));
    CTournamentLobby* window = openClassic(kSix);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(until([&] { return shownAndEnabled(window->button(CTournamentLobby::idRegister)); }));
    window->buttonClicked(window->button(CTournamentLobby::idRegister));
    // The player's entry starts it: it runs at one table whose stacks show, with the prize lines
    // and their shares, and the players with their chips.
    EXPECT_TRUE(refreshingUntil(kSix,
                                [&]
                                {
                                    window->refreshTournament();
                                    return tournament(kSix).m_state == 'R' && window->tables().size() == 1 &&
                                           window->tables().front().m_maxCash > 0 &&
                                           window->players().size() == 6;
                                }))
        << tournament(kSix).toStringFields().toStdString() << conversation();
    EXPECT_EQ(window->visiblePlayersGrid()->ctrlID(), CTournamentLobby::idPrize);
    ASSERT_TRUE(until([&] { return !window->prizes().empty(); }));
    const std::string prize = window->prizeCellText(0, "prize").toStdString();
    EXPECT_NE(prize.find("%)"), std::string::npos) << prize;
    EXPECT_EQ(prize.find("%%"), std::string::npos) << prize;
    EXPECT_EQ(window->prizeCellText(0, "place"), "1");
    // The bots bet among themselves as the blinds rise: an entry goes out and ranks below those
    // still in.
    int rank = 0;
    size_t inPlay = 0;
    EXPECT_TRUE(refreshingUntil(
        kSix,
        [&]
        {
            window->refreshTournament();
            const auto& players = window->players();
            inPlay = static_cast<size_t>(std::count_if(players.begin(), players.end(),
                                                       [](const auto& p) { return p.m_outLevel == -1; }));
            for (size_t row = 0; row < players.size(); ++row)
                if (players[row].m_outLevel != -1)
                {
                    rank = std::atoi(window->playerCellText(static_cast<int>(row), "rank").c_str());
                    return tournament(kSix).m_state == 'R';
                }
            return false;
        }))
        << conversation();
    EXPECT_GT(rank, static_cast<int>(inPlay)) << "an entry out ranks below the " << inPlay << " still in";
    EXPECT_LE(rank, 6);
    // Closing the window drops the subscription (no table window of the tournament is open).
    window->closeForm(0); // the window deletes itself
    m_classic.release();
    EXPECT_TRUE(until([&] { return conversation().find("UnsubscribeTournament") != std::string::npos; }));
}

TEST_F(RoomTournamentLobby, TheCombinedLobbyRunsTheHeadsUpFollowsItsLevelsAndShowsTheFinish)
{
    ITournamentLobbyCombinedPanel* panel = openCombined(kHeadsUp);
    ASSERT_NE(panel, nullptr);
    auto header = [&](int id) { return panel->headerButton(id); };
    ASSERT_TRUE(until([&] { return shownAndEnabled(header(ITournamentLobbyCombinedPanel::idRegister)); }));
    dynamic_cast<Poker::scl::IButtonEvents*>(panel)->buttonClicked(
        header(ITournamentLobbyCombinedPanel::idRegister));
    auto* status = [&]() -> Poker::forms::ITournamentLobbyStatusPanel*
    {
        for (const auto& entry : panel->tabs().childPanels())
            if (entry.first == ITournamentLobbyCombinedPanel::idStatusTab)
                return dynamic_cast<Poker::forms::ITournamentLobbyStatusPanel*>(entry.second);
        return nullptr;
    }();
    ASSERT_NE(status, nullptr);
    auto row = [&](Poker::gui::IPokerPanel* block, const char* id)
    {
        auto* base = dynamic_cast<Poker::forms::ITournamentLobbyInfoPanelBase*>(block);
        return base && base->row(id) && base->rowShown(id) ? base->rowText(id).toStdString() : std::string();
    };
    // Running: the 'R' panel, Take seat in the header, the stacks of its table.
    EXPECT_TRUE(until(
        [&]
        {
            return panel->infoPanelState() == 'R' &&
                   shownAndEnabled(header(ITournamentLobbyCombinedPanel::idTakeSeat));
        }))
        << tournament(kHeadsUp).toStringFields().toStdString();
    std::string largest;
    EXPECT_TRUE(refreshingUntil(
        kHeadsUp,
        [&]
        {
            const std::vector<uint32_t> tables = model().tournamentsStore()->getIntList(kHeadsUp);
            if (tables.empty())
                return false;
            const Poker::CTableInfo table = model().tablesStore()->getTableInfo(tables.front());
            largest = row(status->stacksBlock(), "st-largest");
            return table.m_maxCash > 0 &&
                   largest ==
                       Poker::utils::formatFunds(table.m_maxCash, 'T', true, true, false).toStdString();
        }))
        << largest;
    // The level block follows the room's "TournamentState": its caption moves on with the levels.
    auto levelCaption = [&]
    {
        auto* block = dynamic_cast<Poker::gui::IPokerDialog*>(status->levelBlock());
        return block ? block->captionText().toStdString() : std::string();
    };
    ASSERT_TRUE(watchTheTable(kHeadsUp));
    const std::string first = levelCaption();
    EXPECT_TRUE(until([&] { return !levelCaption().empty() && levelCaption() != first; }))
        << first << " / " << levelCaption();
    EXPECT_NE(conversation().find("TournamentState"), std::string::npos);
    // The player goes all in, the bot calls: the panel of a finished tournament.
    m_playing = true;
    EXPECT_TRUE(refreshingUntil(kHeadsUp, [&] { return panel->infoPanelState() == 'D'; }))
        << tournament(kHeadsUp).toStringFields().toStdString();
    EXPECT_EQ(tournament(kHeadsUp).m_state, 'D');
}

TEST_F(RoomTournamentLobby, TheCombinedLobbyRegistersForAScheduledTournamentThenOffersUnregister)
{
    ITournamentLobbyCombinedPanel* panel = openCombined(kScheduled);
    ASSERT_NE(panel, nullptr);
    auto header = [&](int id) { return panel->headerButton(id); };
    ASSERT_TRUE(until([&] { return shownAndEnabled(header(ITournamentLobbyCombinedPanel::idRegister)); }));
    dynamic_cast<Poker::scl::IButtonEvents*>(panel)->buttonClicked(
        header(ITournamentLobbyCombinedPanel::idRegister));
    EXPECT_TRUE(until(
        [&]
        {
            return model().isRegisteredInTournament(kScheduled) &&
                   shownAndEnabled(header(ITournamentLobbyCombinedPanel::idUnregister));
        }))
        << conversation();
}

} // namespace roomtournamentlobbytest
