// The tabbed tournament lobby over a started application manager against the local room, hosted
// as the tiled lobby holds it (either back end): the heads-up sit-and-go registers from the panel, starts,
// its players, prizes and tables tabs fill from the room, and Take seat asks for its table's window.
#include "../../clientcore/appmanagertestsupport.h"
#include "../../room/roomtestsupport.h"
#include "../roomappstart.h"
#include "hostwindow.h"
#include "messageboxresponder.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/formsappservices.h"
#include "forms/tournamentlobby/itableslistpanelbase.h"
#include "forms/tournamentlobby/itournamentlobbypanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerstabpanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizestabpanel.h"
#include "forms/tournamentlobby/itournamentlobbytablestabpanel.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/ibutton.h"
#include "utils/lobbydatasources.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace roomtabbedlobbytest
{

using Poker::forms::ITournamentLobbyPanel;

constexpr uint32_t kHeadsUp = 201; // two seats: the player's entry starts it with a bot

bool shownAndEnabled(Poker::scl::IButton* button)
{
    return button && !Poker::scl::WIN(button)->isHidden() && Poker::scl::WIN(button)->isEnabled();
}

// The table windows the forms ask for (the program would open them).
class CRecordingAppServices : public Poker::forms::IFormsAppServices
{
public:
    bool showLoginDialog(Poker::gui::IPokerDialog*) override { return false; }
    void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIndex, Poker::gui::IPokerDialog*,
                             bool) override
    {
        tables.emplace_back(table.m_tableId, entryIndex);
    }
    bool hasTableWindow(const lum::base::CStringUtf8&) override { return false; }

    std::vector<std::pair<uint32_t, uint32_t>> tables;
};

class RoomTabbedLobby : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager));
        m_sources = std::make_unique<Poker::utils::CDataModelLobbySources>(model());
        Poker::utils::setLobbyDataSources(m_sources.get());
        Poker::forms::setFormsAppServices(&m_app);
        // The lobby asks for the tournaments list; a new account enters no tournament that would bring it.
        model().requestTournamentsList(-1, m_manager.requester());
        ASSERT_TRUE(until([&] { return tournament(kHeadsUp).m_id == kHeadsUp; }));
        m_host = std::make_unique<kavtest::CHostWindow>(GetParam(), &model(), m_manager.notificationPump());
    }
    void TearDown() override
    {
        if (m_panel)
            m_host->removePanel(m_panel->panel());
        m_host.reset();
        Poker::forms::setFormsAppServices(nullptr);
        Poker::utils::setLobbyDataSources(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    static bool until(const std::function<bool()>& done) { return roomapptest::until(done); }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    Poker::CTournamentInfoEx tournament(uint32_t id)
    {
        return model().tournamentsStore()->getTournamentInfo(id);
    }
    // Waits, asking for the lobby information every half second as the panel's refresh timer would
    // (every 30 s) and bringing the buttons up to date.
    bool refreshingUntil(const std::function<bool()>& done)
    {
        QElapsedTimer asked;
        asked.start();
        return until(
            [&]
            {
                if (asked.elapsed() > 500)
                {
                    m_manager.requestLobbyTournamentInfo(kHeadsUp, nullptr);
                    dynamic_cast<Poker::gui::IPokerDialog*>(m_panel->panel())->EnableControls();
                    asked.restart();
                }
                return done();
            });
    }
    template <typename T> T* openTab(int tabId)
    {
        m_panel->buttonClicked(m_panel->tabButton(tabId));
        return dynamic_cast<T*>(m_panel->tabPanel(tabId));
    }

    nettest::TempDir m_dir;
    std::string m_control = [this]
    {
        const std::string path = m_dir.file("control");
        std::ofstream(path) << "# nothing yet\n";
        return path;
    }();
    roomtest::Room m_room{{"--control", m_control, "--bot-delay-ms", "0", "--hand-pause-ms", "0"},
                          {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    Poker::cc::CAppManager m_manager{nullptr};
    Poker::gui::CPokerDialogsHolder m_holder;
    std::unique_ptr<Poker::utils::CDataModelLobbySources> m_sources;
    CRecordingAppServices m_app;
    std::unique_ptr<kavtest::CHostWindow> m_host;
    ITournamentLobbyPanel* m_panel = nullptr;
};

TEST_P(RoomTabbedLobby, TheHeadsUpRegistersFillsItsTabsAndTakeSeatAsksForItsTable)
{
    Poker::gui::IPokerPanel* made = m_host->addPanel(
        [&]() -> Poker::gui::IPokerPanel*
        {
            ITournamentLobbyPanel* p =
                ITournamentLobbyPanel::create(GetParam(), &model(), m_manager.notificationPump(), &m_holder,
                                              kHeadsUp, false, nullptr, true);
            return p ? p->panel() : nullptr;
        });
    m_panel = dynamic_cast<ITournamentLobbyPanel*>(made);
    ASSERT_NE(m_panel, nullptr);
    ASSERT_TRUE(refreshingUntil(
        [&] { return shownAndEnabled(m_panel->actionButton(ITournamentLobbyPanel::idRegister)); }))
        << tournament(kHeadsUp).toStringFields().toStdString();

    // Register: the question is answered yes; the entry starts the heads-up.
    m_panel->buttonClicked(m_panel->actionButton(ITournamentLobbyPanel::idRegister));
    EXPECT_TRUE(refreshingUntil(
        [&]
        {
            return model().isRegisteredInTournament(kHeadsUp) && tournament(kHeadsUp).m_state == 'R' &&
                   shownAndEnabled(m_panel->actionButton(ITournamentLobbyPanel::idTakeSeat));
        }))
        << tournament(kHeadsUp).toStringFields().toStdString();
    // The panel subscribes once its refresh sees the tournament running.
    for (const char* message : {"SubscribeTournament", "GetLobbyTournamentInfo", "RegisterInTournament"})
        EXPECT_TRUE(refreshingUntil([&] { return m_room.conversation().find(message) != std::string::npos; }))
            << message;

    // The tabs fill from the room: two entries with the player's, the room's prizes, one table.
    auto* players =
        openTab<Poker::forms::ITournamentLobbyPlayersTabPanel>(ITournamentLobbyPanel::idPlayersTab);
    ASSERT_NE(players, nullptr);
    EXPECT_TRUE(refreshingUntil(
        [&]
        {
            if (players->rowCount() != 2)
                return false;
            Poker::scl::CTouchedListViewCellData cell;
            for (int row = 0; row < 2; ++row)
            {
                players->listViewCellData(players->list(), row, 0, false, cell);
                // The player's row in the own colour with the table the room seated the entry at.
                if (cell.leftText == lum::base::CStringUtf8("alice"))
                    return cell.leftTextColor == players->userItemColor() &&
                           cell.rightSubText ==
                               lum::base::CStringUtf8::fromUInt32(
                                   model().tournamentsStore()->getIntList(kHeadsUp).empty()
                                       ? 0
                                       : model().tournamentsStore()->getIntList(kHeadsUp).front());
            }
            return false;
        }))
        << players->rowCount();
    auto* prizes = openTab<Poker::forms::ITournamentLobbyPrizesTabPanel>(ITournamentLobbyPanel::idPrizesTab);
    ASSERT_NE(prizes, nullptr);
    EXPECT_TRUE(refreshingUntil([&] { return !prizes->rows().empty(); })) << m_room.conversation();
    auto* tables = openTab<Poker::forms::ITournamentLobbyTablesTabPanel>(ITournamentLobbyPanel::idTablesTab);
    ASSERT_NE(tables, nullptr);
    uint32_t tableId = 0;
    EXPECT_TRUE(refreshingUntil(
        [&]
        {
            auto& listed = tables->tablesList().tables();
            if (listed.FltCount() != 1)
                return false;
            tableId = listed.FltAt(0).m_tableId;
            return tableId != 0 &&
                   model().tournamentsStore()->getIntList(kHeadsUp) == std::vector<uint32_t>{tableId};
        }));

    // Take seat: the entry in play asks for its table's window (confirming the entry first if the
    // room wants it).
    EXPECT_TRUE(refreshingUntil(
        [&]
        {
            if (m_app.tables.empty() &&
                shownAndEnabled(m_panel->actionButton(ITournamentLobbyPanel::idTakeSeat)))
                m_panel->buttonClicked(m_panel->actionButton(ITournamentLobbyPanel::idTakeSeat));
            return !m_app.tables.empty();
        }));
    ASSERT_FALSE(m_app.tables.empty());
    EXPECT_EQ(m_app.tables.front().first, tableId);
    EXPECT_EQ(model().tablesStore()->getTableInfo(tableId).m_tour, kHeadsUp);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RoomTabbedLobby, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 0 ? std::string("Widgets") : std::string("Quick"); });

} // namespace roomtabbedlobbytest
