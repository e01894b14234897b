// The combined tournament lobby's tabs over a started application manager against the local room:
// a registering sit-and-go's players caption, its rising levels and its empty tables tab.
#include "../../clientcore/appmanagertestsupport.h"
#include "../../room/roomtestsupport.h"
#include "../roomappstart.h"
#include "messageboxresponder.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentlobby/itournamentlobbylevelspanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerspanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizespanel.h"
#include "forms/tournamentlobby/itournamentlobbysatellitespanel.h"
#include "forms/tournamentlobby/itournamentlobbytablespanel.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "utils/lobbydatasources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

namespace roomcombinedtabstest
{

using Poker::forms::ITournamentLobbyCombinedDialog;
using Poker::forms::ITournamentLobbyCombinedPanel;

// Runs the real manager against the local room. A test gets the panel from openLobby(), opens tabs
// by tab() and waits with until() for the room's answers. The tests delete m_lobby themselves at
// their end, before TearDown() takes away the data sources.
class RoomCombinedTabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here skips the test's body, but TearDown() still runs.
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager));
        // The lobby's stores as the program installs them.
        m_sources = std::make_unique<Poker::utils::CDataModelLobbySources>(model());
        // Only a raw pointer is handed over; m_sources keeps the ownership, so TearDown() clears
        // the pointer before the member dies.
        Poker::utils::setLobbyDataSources(m_sources.get());
        model().requestTournamentsList(-1, m_manager.requester());
        // The list comes asynchronously. A record carrying its own id shows that tournament 202
        // has arrived; other tournaments need a wait of their own.
        ASSERT_TRUE(until([&] { return model().tournamentsStore()->getTournamentInfo(202).m_id == 202; }));
    }
    void TearDown() override
    {
        Poker::utils::setLobbyDataSources(nullptr);
        // Carries out pending deleteLater() calls while the manager is still running, since
        // processEvents() may leave them queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The global instance is cleared before the manager stops, and so before the member it
        // points to is destroyed.
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    static bool until(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        // The condition is checked before the clock, so one that already holds returns without
        // handling events.
        while (!done() && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents() returns early when nothing is pending; the short sleep keeps the
            // loop from spinning.
            QThread::msleep(2);
        }
        // Asked once more after the loop, so a condition met in the last round still counts. The
        // condition therefore runs at least twice and must bear being repeated.
        return done();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    ITournamentLobbyCombinedPanel* openLobby(uint32_t tournamentId)
    {
        // Null when the opened dialog is of another type; the panel returned is then null too,
        // which the tests assert against.
        m_lobby = dynamic_cast<ITournamentLobbyCombinedDialog*>(
            ITournamentLobbyCombinedDialog::open(tournamentId, m_holder));
        return m_lobby ? dynamic_cast<ITournamentLobbyCombinedPanel*>(m_lobby->lobbyPanel()) : nullptr;
    }
    // The tab's panel, made by a click on its button.
    template <typename T> static T* tab(ITournamentLobbyCombinedPanel* panel, int tabId)
    {
        // The caller names T, as it cannot be deduced from the arguments. Null means no such
        // button, no child panel under the id after the click, or a panel that is not a T.
        Poker::scl::IButton* button = panel->tabs().findButton(tabId);
        if (!button)
            return nullptr;
        panel->tabs().buttonClicked(button);
        // Searched after the click, because the click is what makes the panel.
        for (const auto& entry : panel->tabs().childPanels())
            if (entry.first == tabId)
                return dynamic_cast<T*>(entry.second);
        return nullptr;
    }

    nettest::TempDir m_dir;
    // Members are initialised in the order declared: m_dir has to stand above this lambda, which
    // uses it, and m_room below, which takes the path.
    std::string m_control = [this]
    {
        const std::string path = m_dir.file("control");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the room starts.
        std::ofstream(path) << "# nothing yet\n";
        return path;
    }();
    roomtest::Room m_room{{"--control", m_control}, {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    Poker::cc::CAppManager m_manager{nullptr};
    Poker::gui::CPokerDialogsHolder m_holder;
    ITournamentLobbyCombinedDialog* m_lobby = nullptr;
    // Declared after m_manager and so destroyed before it, as it was built on the manager's data
    // model.
    std::unique_ptr<Poker::utils::CDataModelLobbySources> m_sources;
};

TEST_F(RoomCombinedTabs, ASitAndGoShowsItsRegisteredCountRisingLevelsAndNoTableYet)
{
    ITournamentLobbyCombinedPanel* panel = openLobby(202);
    ASSERT_NE(panel, nullptr);
    auto* players =
        tab<Poker::forms::ITournamentLobbyPlayersPanel>(panel, ITournamentLobbyCombinedPanel::idPlayersTab);
    ASSERT_NE(players, nullptr);
    // Once the room's record says it registers: the players grid and the registered count.
    std::string caption;
    // Kept outside the lambda, so a failure prints the last values compared.
    std::string expected;
    EXPECT_TRUE(until(
        [&]
        {
            // Read anew in each round, as the count may change while waiting. With 3 registered
            // the caption must be "Registered entries: 3".
            const Poker::CTournamentInfoEx info = model().tournamentsStore()->getTournamentInfo(202);
            expected = "Registered entries: " + std::to_string(info.m_numPlayersRegistered);
            // Without a label the caption is empty, which never matches the expected text.
            caption = players->captionLabel() ? Poker::scl::WIN(players->captionLabel())->text().toStdString()
                                              : std::string();
            return info.m_state == 'G' && caption == expected &&
                   players->gridInView() ==
                       players->grid(Poker::forms::ITournamentLobbyPlayersPanel::idPlayers);
        }))
        << caption << " / " << expected << " / "
        << model().tournamentsStore()->getTournamentInfo(202).toStringFields().toStdString();
    auto* levels =
        tab<Poker::forms::ITournamentLobbyLevelsPanel>(panel, ITournamentLobbyCombinedPanel::idLevelsTab);
    ASSERT_NE(levels, nullptr);
    // At least two levels are needed for the loop below to compare anything.
    EXPECT_TRUE(until([&] { return levels->levels().size() > 1; }));
    // Each level is compared with the one before it, and strictly: two equal neighbours fail as
    // well. The index in the message names the later level.
    for (size_t i = 1; i < levels->levels().size(); ++i)
        EXPECT_GT(levels->levels()[i].bets, levels->levels()[i - 1].bets) << i;
    auto* tables =
        tab<Poker::forms::ITournamentLobbyTablesPanel>(panel, ITournamentLobbyCombinedPanel::idTablesTab);
    ASSERT_NE(tables, nullptr);
    // Not started: no table yet, nothing to go to.
    EXPECT_TRUE(tables->tables().empty());
    // Zero stands for no table selected.
    EXPECT_EQ(tables->selectedTableId(), 0u);
    delete m_lobby;
}

TEST_F(RoomCombinedTabs, TheRoomsPrizesAndSatellitesShow)
{
    // SetUp() waited for 202 only, so this test waits for its own tournament before opening the
    // lobby.
    ASSERT_TRUE(until([&] { return model().tournamentsStore()->getTournamentInfo(101).m_id == 101; }));
    ITournamentLobbyCombinedPanel* panel = openLobby(101);
    ASSERT_NE(panel, nullptr);
    auto* prizes =
        tab<Poker::forms::ITournamentLobbyPrizesPanel>(panel, ITournamentLobbyCombinedPanel::idPrizesTab);
    ASSERT_NE(prizes, nullptr);
    EXPECT_TRUE(until([&] { return !prizes->rows().empty(); })) << m_room.conversation();
    auto* satellites = tab<Poker::forms::ITournamentLobbySatellitesPanel>(
        panel, ITournamentLobbyCombinedPanel::idSatellitesTab);
    ASSERT_NE(satellites, nullptr);
    // The test makes this request itself and passes the satellites panel along, where the list
    // request in SetUp() passes the manager's requester.
    model().requestGrantTicketTournamentSatellite(101, satellites);
    // Exactly one satellite has to be listed; more than one would time out just as none would.
    EXPECT_TRUE(until([&] { return satellites->satellites().FltCount() == 1; }));
    delete m_lobby;
}

} // namespace roomcombinedtabstest
