// The program against the local room: at a room table the table menu's themes button opens the
// options on the table themes page ("flow-table-themes.png"); the blue felt chosen for this table
// reloads that window from its own managers ("flow-table-felt.png") while every other table keeps
// the base felt; a bot's player menu shows the statistics the room answers
// ("flow-player-menu-stats.png").

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/cappmanager.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/cskinsmanagerdialog.h"
#include "forms/table/ctabledialog.h"
#include "forms/table/ctablemenupanel.h"
#include "forms/table/ctableplayermenupanel.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/table/cgamedatahelperbase.h"
#include "gui/table/ctablegraphicsdatabase.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace screentablelookstest
{

namespace
{

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

Poker::scl::CPoint botSeatPoint(Poker::forms::CTableDialog& window, uint64_t& seat)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    QWidget* widget = qobject_cast<QWidget*>(window.qObject());
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint point(x, y);
            const uint64_t position = window.seatAtPoint(point);
            if (position == 255 || programtest::overPanel(window, point))
                continue;
            const int at = window.graphicsData()->unmapSeatIndex(int(position));
            if (at >= 0 && size_t(at) < s.m_seats.size() && uint64_t(at) != s.m_clientIdx &&
                s.m_seats[size_t(at)].isOccupied())
            {
                seat = uint64_t(at);
                return point;
            }
        }
    return Poker::scl::CPoint(-1, -1);
}

template <class TPanel> TPanel* panelOf(const Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel); found != nullptr && !found->isClosing())
            return found;
    return nullptr;
}

std::string feltFolder(uint32_t key)
{
    const auto* manager = Poker::gui::CClientFeltSkinsManager::instance().getManager(key);
    return manager ? QDir(QString::fromStdString(manager->skinPath().toStdString())).dirName().toStdString()
                   : "";
}

} // namespace

TEST(TableLooksFlow, TheThemesButtonOpensTheTablesThemesAndABotsMenuShowsHisStatistics)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "0", "--hand-pause-ms", "0"},
                                        {{kPlayer, kPassword, "", ""}});
    bool themesOpen = false;
    bool themesShot = false;
    bool saved = false;
    std::string ownFelt, otherFelt;
    bool ownManagers = false;
    bool redrawn = false;
    bool statistics = false;
    bool statisticsShot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            programtest::CLoginFormCloser closer;
            programtest::loginThroughModel(*windows, kPlayer, kPassword);
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(*windows, 'H', programtest::isOpenTableWithBots);
            if (table.m_tableId == 0)
                return 4;
            Poker::forms::CTableDialog* window = programtest::openTableWindow(*windows, table);
            if (window == nullptr)
                return 5;
            QWidget* widget = qobject_cast<QWidget*>(window->qObject());
            programtest::waitUntil([&] { return window->dataHelper()->drawingStateBase().m_gameId != 0; },
                                   std::chrono::seconds(60));

            // The menu button, then the menu's table themes button.
            auto* menuButton = dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btnmenu"));
            if (menuButton == nullptr)
                return 6;
            programtest::click(Poker::scl::WIN(menuButton));
            if (!programtest::waitUntil(
                    [&] { return panelOf<Poker::forms::CTableMenuPanel>(*window) != nullptr; },
                    roomtest::kLimit))
                return 7;
            Poker::forms::CTableMenuPanel* menu = panelOf<Poker::forms::CTableMenuPanel>(*window);
            QTest::qWait(500);
            if (!programtest::click(menu->item(11716)))
                return 8;
            Poker::forms::COptionsDialog* options = nullptr;
            themesOpen = programtest::waitUntil(
                [&]
                {
                    options = Poker::forms::COptionsDialog::instance();
                    return options != nullptr && options->isWindow() && options->isVisible() &&
                           options->currentTab() == Poker::forms::COptionsDialog::kTabTableThemes &&
                           options->page(Poker::forms::COptionsDialog::kTabTableThemes) != nullptr;
                },
                roomtest::kLimit);
            if (!themesOpen)
                return 9;
            auto* page = dynamic_cast<Poker::forms::CSkinsManagerDialog*>(
                options->page(Poker::forms::COptionsDialog::kTabTableThemes));
            if (page == nullptr || page->feltBoxes().size() < 2)
                return 10;
            QTest::qWait(300);
            themesShot = programtest::saveShot(Poker::scl::WIN(options), "flow-table-themes");

            // The blue felt for this table only, then OK.
            const Poker::gui::CTableGraphicsDataBase* lookBefore = window->graphicsData();
            programtest::click(Poker::scl::WIN(page->feltBoxes()[1].get()));
            saved =
                page->thisTableBox().checkState() && programtest::click(Poker::scl::WIN(options->okButton()));
            programtest::waitUntil([&] { return !options->isWindow() || !options->isVisible(); },
                                   roomtest::kLimit);
            ownFelt = feltFolder(table.m_tableId);
            otherFelt = feltFolder(0);
            ownManagers = Poker::gui::CClientFeltSkinsManager::instance().getManager(table.m_tableId) !=
                          Poker::gui::CClientFeltSkinsManager::instance().getManager(0);
            // The window reloads its look: its drawing data are made again from its managers.
            redrawn = programtest::waitUntil([&] { return window->graphicsData() != lookBefore; },
                                             std::chrono::seconds(20));
            programtest::saveShot(window, "flow-table-felt");

            // A bot's player menu: its statistics from the room once a hand has been played.
            statistics = programtest::waitUntil(
                [&]
                {
                    uint64_t seat = 255;
                    const Poker::scl::CPoint at = botSeatPoint(*window, seat);
                    if (at.x < 0)
                        return false;
                    if (panelOf<Poker::forms::CTablePlayerMenuPanel>(*window) == nullptr)
                        programtest::clickAt(widget, QPoint(at.x, at.y));
                    Poker::forms::CTablePlayerMenuPanel* playerMenu = nullptr;
                    const bool shown = programtest::waitUntil(
                        [&]
                        {
                            playerMenu = panelOf<Poker::forms::CTablePlayerMenuPanel>(*window);
                            Poker::scl::IStatic* hands =
                                playerMenu ? playerMenu->statisticValue("hands") : nullptr;
                            return hands != nullptr && Poker::scl::WIN(hands)->text() != "0";
                        },
                        std::chrono::seconds(3));
                    if (!shown && playerMenu != nullptr)
                    {
                        // Asked before a hand ended: asked again on the next opening.
                        window->playerMenuButtonClicked(seat);
                        programtest::waitUntil(
                            [&] { return panelOf<Poker::forms::CTablePlayerMenuPanel>(*window) == nullptr; },
                            std::chrono::seconds(3));
                    }
                    return shown;
                },
                roomtest::kLimit);
            if (statistics)
            {
                QTest::qWait(600);
                statisticsShot = programtest::saveShot(window, "flow-player-menu-stats");
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(themesOpen) << "the themes button opened the options on the themes page";
    EXPECT_TRUE(themesShot);
    EXPECT_TRUE(saved);
    EXPECT_EQ(ownFelt, "blue");
    EXPECT_EQ(otherFelt, "base");
    EXPECT_TRUE(ownManagers);
    EXPECT_TRUE(redrawn) << "the table window reloaded its look";
    EXPECT_TRUE(statistics) << "the bot's menu shows the room's statistics";
    EXPECT_TRUE(statisticsShot);
}

} // namespace screentablelookstest
