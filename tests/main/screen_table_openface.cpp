// The program at the local room's open-face Chinese table: the lobby's Chinese tab and its open-face
// tab list the table, a double click on its row opens it, a click on a free seat and the buy-in seat
// the player. Each turn he clicks the rows for the cards dealt and presses Play, until the hand is
// scored: the pairwise result shows at the seats ("table-openface-result.png").

#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "utils/ttfilter.h"

#include <QAbstractButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace screentableopenfacetest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"arranger", "arr4nger", "", ""};
constexpr uint32_t kTable = 19;
constexpr int kChinesePlay = 21;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="P" sb="1" bb="2" seats="9" players="3"/>
  <table id="19" name="Taransay" game="F" pot="O" money="R" sb="10" bb="10" seats="2" players="1"/>
</room>
)";

// Clicks the lobby's shown, enabled button with the caption; whether there was one.
bool clickCaption(Poker::forms::CMainLobby& lobby, const QString& caption)
{
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().trimmed() == caption)
        {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
}

std::string staticText(Poker::forms::CMainLobby& lobby, const char* path)
{
    Poker::scl::IStatic* label = lobby.staticAt(path);
    lum::base::CStringUtf8 text;
    if (label == nullptr || !Poker::scl::WIN(label)->isWindow())
        return "(none)";
    Poker::scl::WIN(label)->getText(text);
    return text.toStdString();
}

// A point of the table window on the row, right of the cards it holds; none: (-1, -1).
QPoint freeRowPoint(Poker::forms::CTableDialog& window, int row)
{
    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(window.graphicsData());
    QWidget* widget = programtest::widgetOf(&window);
    if (graphics == nullptr || widget == nullptr)
        return QPoint(-1, -1);
    QPoint found(-1, -1);
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint at(x, y);
            if (graphics->rowAtPoint(at) == row && graphics->placedCardAtPoint(at) == -1)
                found = QPoint(x, y); // the last such point lies at the row's free end
        }
    return found;
}

Poker::gui::CWidgetActionButton* playButton(Poker::forms::CTableDialog& window)
{
    for (const auto& button : window.actionButtons())
        if (button->isWindow() && !button->isHidden() && button->action() == kChinesePlay)
            return button.get();
    return nullptr;
}

} // namespace

TEST(TableOpenFaceFlow, TheChineseTabsTableIsArrangedByClicksAndScored)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "50", "--hand-pause-ms", "60000", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    bool listed = false, opened = false, scored = false, shot = false;
    programtest::SSeatBuyIn buyIn;
    std::string seen, turns, result;
    int placedByClicks = 0, plays = 0;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
                return 3;
            manager.gameOptions()->setAnimation(false);
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            // The Chinese tab, then its open-face tab: the list counts the room's open-face table.
            listed = programtest::waitUntil(
                [&]
                {
                    clickCaption(lobby, "Chinese");
                    clickCaption(lobby, "Open face");
                    seen = staticText(lobby, "/lbltableslist") + " tab " +
                           std::to_string(lobby.activeTabIndex());
                    for (const auto& t : manager.dataModel()->tablesStore()->getTables('F'))
                    {
                        const auto& f = Poker::utils::chineseOFTablesFilter();
                        seen += " table " + std::to_string(t.m_tableId) + " match " +
                                std::to_string(f.matchTable(t)) + " money " +
                                std::to_string(f.matchMoneyType(t.m_moneyType)) + " pot " +
                                std::to_string(f.acceptsPotType(t.m_potType)) + " stakes " +
                                std::to_string(f.m_stakeTypes.size()) + " pots " +
                                std::to_string(f.m_potTypes.size()) + " adv " +
                                std::to_string(f.m_useAdvancedOptions);
                    }
                    return seen.rfind("Tables: 1 ", 0) == 0;
                },
                roomtest::kLimit);
            if (!listed)
                return 4;
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                           "the open-face list");
            programtest::saveShot(&lobby, "lobby-openface-tab");
            opened = programtest::waitUntil(
                [&]
                {
                    // The list's one row, double-clicked where it shows.
                    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
                    auto* view = grid ? qobject_cast<QTableView*>(programtest::widgetOf(grid)) : nullptr;
                    if (programtest::tableWindow(kTable) == nullptr && view != nullptr &&
                        view->model() != nullptr && view->model()->rowCount() == 1)
                    {
                        const QPoint point = view->visualRect(view->model()->index(0, 0)).center();
                        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
                        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
                    }
                    return programtest::tableWindow(kTable) != nullptr;
                },
                roomtest::kLimit);
            if (!opened)
                return 5;
            buyIn = programtest::buyInAtFreeSeat(kTable);
            if (!programtest::waitUntil(
                    [] {
                        return programtest::tableWindow(kTable) &&
                               programtest::tableWindow(kTable)->isPlayerSeated();
                    },
                    roomtest::kLimit))
                return 6;
            programtest::closeTablePopUp(kTable);

            // Turn by turn: the cards dealt go by clicks to the back, then the middle, then the
            // front row; Play sends them.
            scored = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr)
                        return false;
                    const auto& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                    if (s.m_tableState >= 2 && s.m_clientIdx < s.m_seats.size() &&
                        !s.m_chineseP2PResults.empty() &&
                        (s.m_seats[s.m_clientIdx].m_stateFlags & Poker::CBaseSeat::kDealt) != 0)
                        return true;
                    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(window->graphicsData());
                    if (graphics == nullptr || s.m_activeIdx != s.m_clientIdx ||
                        s.m_availableActions.count(kChinesePlay) == 0)
                        return false;
                    if (graphics->hasUnplacedCards())
                    {
                        int row = 2;
                        while (row >= 0 &&
                               graphics->m_chineseRows[size_t(row)].size() >= graphics->rowCapacity(row))
                            --row;
                        const QPoint at = freeRowPoint(*window, row);
                        const size_t before = graphics->placedCount();
                        programtest::clickAt(programtest::widgetOf(window), at);
                        if (graphics->placedCount() > before)
                            ++placedByClicks;
                        return false;
                    }
                    window->EnableControls();
                    Poker::gui::CWidgetActionButton* play = playButton(*window);
                    if (play != nullptr && programtest::click(play))
                    {
                        ++plays;
                        turns += std::to_string(graphics->placedCount()) + " ";
                    }
                    return false;
                },
                std::chrono::seconds(150));
            if (!scored)
                return 7;
            programtest::waitForTableDrawn(kTable, "the scored hand", true);
            if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable))
            {
                const auto& s =
                    static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                result = std::to_string(s.chineseP2PTotalAt(s.m_clientIdx).m_points);
                shot = programtest::saveWithPanels(*window, "table-openface-result");
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << "the open-face list: " << seen;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(scored) << "placed by clicks " << placedByClicks << ", plays " << plays << " at " << turns;
    EXPECT_EQ(placedByClicks, 13);
    EXPECT_GE(plays, 9);
    EXPECT_FALSE(result.empty());
    EXPECT_TRUE(shot);
}

} // namespace screentableopenfacetest
