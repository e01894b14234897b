// The lobby's tournament details against the local room, through the program: a sit-and-go that
// waits for people is entered and left through the details panel; the banner's page is told the
// chosen game type ("SetPanelType"); the Sunday Starter, which every account is entered in, is left
// through the details panel's Unregister and entered again by the fast registration, which spends
// the account's ticket for it without a dialog.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace screenlobbytournamentroomtest
{

namespace
{

using Poker::forms::CMainLobbyTournamentDetailsPanel;
using programtest::clickCaption;
using programtest::CTableWindows;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSundayStarter = 101; // the account is entered and holds a ticket for it
constexpr uint32_t kSatellite = 205;     // a sit-and-go of six seats; here no bots fill it

// The room's own description with the Sunday Starter Satellite waiting for six people, every
// account entered in the Sunday Starter (which takes money or a ticket) from the start.
std::string roomWithWaitingSitAndGo()
{
    std::ifstream in(std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "room.xml");
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::pair<const char*, const char*> edits[] = {{"<tournament id=\"205\"", " bots=\"0\""}};
    for (const auto& [tag, attribute] : edits)
    {
        const size_t at = xml.find(tag);
        if (at != std::string::npos)
            xml.insert(at + std::string(tag).size(), attribute);
    }
    const size_t end = xml.rfind("</room>");
    if (end != std::string::npos)
        xml.insert(end, "  <entry tournament=\"101\"/>\n");
    return xml;
}

bool clickRow(Poker::forms::CMainLobby& lobby, uint32_t tournamentId)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    int row = -1;
    for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
        if (lobby.tournaments().FltAt(i).m_id == tournamentId)
            row = static_cast<int>(i);
    if (!view || !view->model() || row < 0)
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(row, 0)).center());
    return true;
}

QWidget* usableButton(Poker::forms::CMainLobby& lobby, const char* path)
{
    auto* panel = dynamic_cast<CMainLobbyTournamentDetailsPanel*>(lobby.tournamentDetailsPanel());
    Poker::scl::IButton* button = panel ? panel->button(path) : nullptr;
    QWidget* widget = button ? widgetOf(Poker::scl::WIN(button)) : nullptr;
    return widget && widget->isVisible() && widget->isEnabled() ? widget : nullptr;
}

// What the banner's page was told, as the page recorded it.
std::string bannerCalls(Poker::forms::CMainLobby& lobby)
{
    auto* banner = dynamic_cast<Poker::forms::CGameTypeBannerPanel*>(lobby.gameTypeBannerPanel());
    if (!banner || !banner->banner())
        return std::string();
    return banner->banner()->evaluateJavaScript("JSON.stringify(window.__calls || [])").toStdString();
}

// The ticket id of the last "RegisterInTournament" the room received ("" when none).
std::string lastTicketOfEntry(const std::string& log)
{
    const size_t entry = log.rfind("\"type\":\"RegisterInTournament\"");
    if (entry == std::string::npos)
        return std::string();
    const size_t end = log.find('\n', entry);
    const std::string line = log.substr(entry, end == std::string::npos ? std::string::npos : end - entry);
    size_t at = line.find("grantTicketId=");
    if (at == std::string::npos)
        return std::string();
    at = line.find_first_of("0123456789", at + 14);
    const size_t stop = line.find_first_not_of("0123456789", at);
    return at == std::string::npos ? std::string() : line.substr(at, stop - at);
}

} // namespace

TEST(LobbyTournamentRoom, TheBannerIsToldTheGameTypeAndATicketPaysTheFastRegistration)
{
    const std::string room = roomWithWaitingSitAndGo();
    ASSERT_NE(room.find("bots=\"0\""), std::string::npos);
    ASSERT_NE(room.find("entry=\"B\""), std::string::npos);
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}}, room);
    // The room's own pages (the banners among them) in the folder its web side serves.
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    std::string calls;
    bool bannerTold = false;
    bool shot = false;
    bool unregistered = false;
    bool registered = false;
    bool dialogSeen = false;
    bool sitAndGoIn = false;
    bool sitAndGoOut = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            manager.gameOptions()->setFastTournamentRegistration(true);
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout,
                             [&]
                             {
                                 if (auto* d =
                                         programtest::topWindow<Poker::forms::CRegisterForTournamentDialog>())
                                 {
                                     dialogSeen = true;
                                     d->closeForm(0);
                                 }
                             });
            watch.start();
            // The waiting sit-and-go: in and out through the panel's buttons.
            if (!programtest::waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit) ||
                !programtest::waitUntil([&] { return clickRow(lobby, kSatellite); }, roomtest::kLimit))
                return 10;
            // Each button is found and clicked in one step: the details panel follows the selection.
            const auto clickButton = [&lobby](const char* node)
            {
                QWidget* button = usableButton(lobby, node);
                if (button != nullptr)
                    QTest::mouseClick(button, Qt::LeftButton);
                return button != nullptr;
            };
            if (!programtest::waitUntil([&] { return clickButton("/btn_register_for_tournament"); },
                                        roomtest::kLimit))
                return 11;
            sitAndGoIn = programtest::waitUntil([&] { return model->isRegisteredInTournament(kSatellite); },
                                                roomtest::kLimit);
            // The panel may still be taking in the registration when the button turns usable; a
            // press it ignored is pressed again, as a player would.
            sitAndGoOut = programtest::waitUntil(
                [&]
                {
                    if (!model->isRegisteredInTournament(kSatellite))
                        return true;
                    if (clickButton("/btn_unregister_from_tournament"))
                    {
                        programtest::waitUntil([&] { return !model->isRegisteredInTournament(kSatellite); },
                                               std::chrono::milliseconds(5000));
                    }
                    return !model->isRegisteredInTournament(kSatellite);
                },
                roomtest::kLimit);
            if (!programtest::waitUntil([&] { return clickCaption(lobby, "Tournaments"); }, roomtest::kLimit))
                return 5;
            // The common banner's page: "SetPanelType" with the tournaments' type.
            bannerTold = programtest::waitUntil(
                [&]
                {
                    calls = bannerCalls(lobby);
                    return calls.find("\"SetPanelType\",\"args\":[\"mtt\"]") != std::string::npos;
                },
                roomtest::kLimit);
            if (!programtest::waitUntil([&] { return clickRow(lobby, kSundayStarter); }, roomtest::kLimit) ||
                !programtest::waitUntil([&] { return model->isRegisteredInTournament(kSundayStarter); },
                                        roomtest::kLimit))
                return 6;
            // The details of the selection in the panel beside the banner.
            programtest::waitUntil(
                [&]
                {
                    auto* panel =
                        dynamic_cast<CMainLobbyTournamentDetailsPanel*>(lobby.tournamentDetailsPanel());
                    Poker::scl::IStatic* name = panel ? panel->label("/lbltournamentname") : nullptr;
                    return name && Poker::scl::WIN(name)->text().contains("Sunday");
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                           "the lobby's game-type banner");
            shot = programtest::saveShot(&lobby, "lobby-banner");
            // Out through the panel's Unregister, in again by the fast registration: no dialog.
            if (!programtest::waitUntil([&] { return clickButton("/btn_unregister_from_tournament"); },
                                        roomtest::kLimit))
                return 7;
            unregistered = programtest::waitUntil(
                [&] { return !model->isRegisteredInTournament(kSundayStarter); }, roomtest::kLimit);
            if (!programtest::waitUntil([&] { return clickButton("/btn_register_for_tournament"); },
                                        roomtest::kLimit))
                return 8;
            registered = programtest::waitUntil(
                [&] { return model->isRegisteredInTournament(kSundayStarter); }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0) << setup.room().conversation().substr(0, 2000);
    EXPECT_TRUE(sitAndGoIn) << "the waiting sit-and-go";
    EXPECT_TRUE(sitAndGoOut);
    EXPECT_TRUE(bannerTold) << calls;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(unregistered);
    EXPECT_TRUE(registered);
    EXPECT_FALSE(dialogSeen) << "the fast registration asks nothing";
    // The fast entry named the account's ticket, which the room uses up with the entry.
    const std::string log = setup.room().conversation();
    EXPECT_NE(lastTicketOfEntry(log), "0")
        << log.substr(log.rfind("GrantTicketListForTournament") == std::string::npos
                          ? 0
                          : log.rfind("GrantTicketListForTournament") - 200,
                      3000);
}

} // namespace screenlobbytournamentroomtest
