// The program against the local room: the lobby's jackpot carousel shows the room's jackpots, moves
// on with its forward arrow and follows a changed amount; the cashier corner opens out at login
// with the balance ("flow-lobby-side-panels.png"); the player's avatar, downloaded from the room,
// lies where the forms read avatars; a jackpot table's window shows its carousel
// ("flow-table-jackpots.png"). In German every jackpot's words show whole in the lobby's carousel
// and a jackpot table's ("flow-lobby-jackpots-de.png", "flow-table-jackpots-de.png").

#include "tableflowsupport.h"

#include "../support/timerdriver.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/lobbypanels/ijackpotcontainerpanel.h"
#include "forms/lobbypanels/ijackpotinfopanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "gui/base/avatars.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace screenlobbysidepanelstest
{

namespace
{

using programtest::CTableWindows;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

Poker::forms::IJackPotInfoPanel* topJackpot(Poker::gui::IPokerPanel* panel)
{
    auto* carousel = dynamic_cast<Poker::forms::IJackPotContainerPanel*>(panel);
    if (carousel == nullptr || carousel->navigation()->stackController() == nullptr)
        return nullptr;
    const auto views = carousel->navigation()->stackController()->views();
    return views.empty() ? nullptr : dynamic_cast<Poker::forms::IJackPotInfoPanel*>(views.back());
}

std::string text(Poker::scl::IWindow* window)
{
    lum::base::CStringUtf8 value;
    if (window != nullptr && window->isWindow())
        window->getText(value);
    return value.toStdString();
}

std::string shownJackpot(Poker::gui::IPokerPanel* panel)
{
    Poker::forms::IJackPotInfoPanel* top = topJackpot(panel);
    return top ? std::to_string(top->m_type) + ":" + text(Poker::scl::WIN(top->m_jackpotValue.get()))
               : "(none)";
}

} // namespace

TEST(LobbySidePanelsFlow, TheLobbyShowsTheRoomsJackpotsAndTheCashierCornerAndATableItsJackpots)
{
    nettest::TempDir files;
    const std::string control = files.file("control.txt");
    std::ofstream(control) << "";
    programtest::CRoomWithContent setup({"--control", control}, {{kPlayer, kPassword, "", ""}});
    // The room's avatar pictures, served from the flow's web folder as the room serves its own.
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www" / "avatars",
        std::filesystem::path(setup.docs()) / "avatars", std::filesystem::copy_options::recursive);
    std::string first;
    std::string moved;
    std::string changed;
    std::string balance;
    bool cornerShown = false;
    bool expanded = false;
    bool forward = false;
    bool lobbyShot = false;
    bool avatarCached = false;
    std::string avatarFile;
    bool tableShown = false;
    bool tableShot = false;
    std::string tableJackpot;
    std::string badBeat;
    std::string monteCarlo;
    std::string grown;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // The lobby asks for the player's avatar; the program's downloader puts the room's
            // picture where the forms read it.
            // The account's details come after the login's answer.
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            avatarCached = programtest::waitUntil(
                [&]
                {
                    const uint32_t avatarId = model->account().info().avatar;
                    avatarFile =
                        Poker::gui::avatarFilePath(Poker::gui::avatarCacheFolder(), avatarId).toStdString();
                    return avatarId != 0 && Poker::gui::hasAvatar(avatarId) &&
                           QFile::exists(QString::fromStdString(avatarFile));
                },
                roomtest::kLimit);
            // The jackpots are money of the configuration's jackpot money type.
            const int32_t type = windows.m_manager->dataModel()->miniConfig().jackpotMoneyType();
            const auto money = [type](int64_t amount)
            { return Poker::utils::formatFunds(amount, type > 0 ? type : 'R', true, true).toStdString(); };
            badBeat = "0:" + money(2500000);
            monteCarlo = "1:" + money(120000) + " to win";
            grown = "1:" + money(150000) + " to win";
            // The carousel shows the first jackpot with money: the room's bad beat jackpot.
            programtest::waitUntil([&] { return shownJackpot(lobby.jackpotPanel()) == badBeat; },
                                   roomtest::kLimit);
            first = shownJackpot(lobby.jackpotPanel());
            // The cashier corner opened out at login and shows the balance.
            auto* corner = dynamic_cast<Poker::forms::CCashierButtonPanel*>(lobby.cashierButtonPanel());
            cornerShown = corner != nullptr && programtest::shown(Poker::scl::WIN(corner));
            expanded = programtest::waitUntil(
                [&]
                {
                    balance = corner ? text(Poker::scl::WIN(&corner->balanceLabel())) : "";
                    return corner && corner->isExpanded() &&
                           programtest::shown(Poker::scl::WIN(&corner->cashierExButton())) &&
                           balance.rfind("Balance: $", 0) == 0;
                },
                roomtest::kLimit);
            // The forward arrow moves on to the Monte Carlo board jackpot.
            auto* carousel = dynamic_cast<Poker::forms::IJackPotContainerPanel*>(lobby.jackpotPanel());
            forward =
                carousel != nullptr && programtest::click(Poker::scl::WIN(carousel->m_forwardButton.get()));
            programtest::waitUntil(
                [&]
                {
                    return shownJackpot(lobby.jackpotPanel()).rfind("1:", 0) == 0 &&
                           !carousel->navigation()->stackController()->isAnimating();
                },
                roomtest::kLimit);
            moved = shownJackpot(lobby.jackpotPanel());
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                           "the lobby's side panels");
            lobbyShot = qobject_cast<QWidget*>(lobby.qObject())
                            ->grab()
                            .save(programtest::screenshotPath("flow-lobby-side-panels"));
            // The room's Monte Carlo jackpot grows; the lobby's next figures bring it.
            std::ofstream(control) << "jackpot@montecarlo:150000\n";
            programtest::waitUntil(
                [&]
                {
                    Poker::testsupport::fireTimer(lobby, Poker::forms::CMainLobby::kLobbyStatsTimer);
                    changed = shownJackpot(lobby.jackpotPanel());
                    return changed == grown;
                },
                roomtest::kLimit);
            // A table that takes part in the jackpots shows its own carousel.
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H',
                [](const Poker::CTableInfo& t)
                { return (t.m_flags & Poker::CTableInfoPermanent::kJackpotFlags) != 0; });
            if (programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            // The window is looked up at each look (tableWindow), never kept across a turn.
            tableShown = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(table.m_tableId);
                    if (window == nullptr)
                        return false;
                    tableJackpot = shownJackpot(window->jackpotContainerPanel());
                    return programtest::shown(Poker::scl::WIN(window->jackpotContainerPanel())) &&
                           tableJackpot.size() > 2 && tableJackpot.back() != ':';
                },
                roomtest::kLimit);
            programtest::waitForTableDrawn(table.m_tableId, "the jackpot table");
            tableShot =
                programtest::saveShot(programtest::tableWindow(table.m_tableId), "flow-table-jackpots");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(first, badBeat);
    EXPECT_TRUE(cornerShown);
    EXPECT_TRUE(expanded) << balance;
    EXPECT_TRUE(forward) << "the forward arrow is on screen";
    EXPECT_EQ(moved, monteCarlo);
    EXPECT_EQ(changed, grown);
    EXPECT_TRUE(lobbyShot);
    EXPECT_TRUE(avatarCached) << avatarFile;
    EXPECT_TRUE(tableShown) << tableJackpot;
    EXPECT_TRUE(tableShot);
}

// The jackpot's words of a shown panel its label cannot hold whole: the text with "…" in it or wider
// than the label; empty when it shows whole.
std::string cutJackpotWords(Poker::gui::IPokerPanel* carousel)
{
    Poker::forms::IJackPotInfoPanel* top = topJackpot(carousel);
    auto* label =
        top ? qobject_cast<QLabel*>(programtest::widgetOf(Poker::scl::WIN(top->m_jackpotValue.get())))
            : nullptr;
    if (label == nullptr)
        return "no jackpot shown";
    const QString words = label->text();
    const int needed = label->fontMetrics().horizontalAdvance(words);
    if (words.contains(QChar(0x2026)) || needed > label->contentsRect().width())
        return "\"" + words.toStdString() + "\" needs " + std::to_string(needed) + " of " +
               std::to_string(label->contentsRect().width()) + " px";
    return {};
}

// A German player: every jackpot of the lobby's carousel, and of a jackpot table's, shows its
// amount and words whole ("flow-lobby-jackpots-de.png", "flow-table-jackpots-de.png").
TEST(LobbySidePanelsFlow, InGermanEachJackpotsWordsShowWhole)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", "de");
    std::map<std::string, std::string> lobbyCut, tableCut;
    bool lobbyShot = false, tableShot = false;
    // Shows each jackpot of the carousel in turn by its forward arrow, noting the words cut; the
    // shot is taken while the Monte Carlo board jackpot, the one with words, shows.
    const auto walk = [](Poker::gui::IPokerPanel* panel, std::map<std::string, std::string>& cut,
                         const std::function<bool()>& shoot)
    {
        auto* carousel = dynamic_cast<Poker::forms::IJackPotContainerPanel*>(panel);
        bool shot = false;
        std::string last;
        for (int turn = 0; carousel != nullptr && turn < 8; ++turn)
        {
            programtest::waitUntil(
                [&]
                {
                    const std::string shown = shownJackpot(panel);
                    return shown.size() > 2 && shown.back() != ':' && shown.substr(0, 2) != last &&
                           !carousel->navigation()->stackController()->isAnimating();
                },
                roomtest::kLimit);
            last = shownJackpot(panel).substr(0, 2);
            if (cut.count(last) != 0)
                break;
            cut[last] = cutJackpotWords(panel);
            if (last == "1:")
                shot = shoot();
            programtest::click(Poker::scl::WIN(carousel->m_forwardButton.get()));
        }
        return shot;
    };
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            lobbyShot = walk(lobby.jackpotPanel(), lobbyCut,
                             [&]
                             {
                                 programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                                                "the lobby's jackpots");
                                 return programtest::saveShot(&lobby, "flow-lobby-jackpots-de");
                             });
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H',
                [](const Poker::CTableInfo& t)
                { return (t.m_flags & Poker::CTableInfoPermanent::kJackpotFlags) != 0; });
            if (programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(table.m_tableId);
                    return window != nullptr &&
                           programtest::shown(Poker::scl::WIN(window->jackpotContainerPanel()));
                },
                roomtest::kLimit);
            if (Poker::forms::CTableDialog* window = programtest::tableWindow(table.m_tableId))
                tableShot = walk(window->jackpotContainerPanel(), tableCut,
                                 [&]
                                 {
                                     programtest::waitForTableDrawn(table.m_tableId, "the jackpot table");
                                     return programtest::saveShot(programtest::tableWindow(table.m_tableId),
                                                                  "flow-table-jackpots-de");
                                 });
            return 0;
        });
    Poker::cc::CAppSettings().setString("Settings/locale", "en");
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(lobbyCut.empty());
    for (const auto& [jackpot, cut] : lobbyCut)
        EXPECT_EQ(cut, "") << "the lobby's jackpot " << jackpot;
    EXPECT_FALSE(tableCut.empty());
    for (const auto& [jackpot, cut] : tableCut)
        EXPECT_EQ(cut, "") << "the table's jackpot " << jackpot;
    EXPECT_TRUE(lobbyShot);
    EXPECT_TRUE(tableShot);
}

} // namespace screenlobbysidepanelstest
