// The program against the local room: the player watches a Hold'em table where bots play, opened
// as the lobby's double click opens it. A double click on a bot opens the notes tab on that bot's
// note and the player writes one ("table-notes.png"). A right click on another bot pops up the
// table's context menu ("table-context-menu.png"); its note item opens that bot's player menu on his note,
// and the first bot's note is stored under the first bot.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "forms/table/panels/ctableplayermenupanel.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screentablenotestest
{

namespace
{

using Poker::forms::CTableDialog;
using programtest::CTableWindows;
using programtest::topWindow;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
const char* const kNote = "Raises every button";

// A point of the window over a drawn seat holding another player, off the panels (none: -1, -1);
// the player's id. Seats whose player is in skip are passed over.
Poker::scl::CPoint botPoint(CTableDialog& window, uint32_t skip, uint32_t& playerId)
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
            if (at < 0 || size_t(at) >= s.m_seats.size() || !s.m_seats[size_t(at)].isOccupied() ||
                uint64_t(at) == s.m_clientIdx || s.m_seats[size_t(at)].m_playerId == skip)
                continue;
            playerId = s.m_seats[size_t(at)].m_playerId;
            return point;
        }
    return Poker::scl::CPoint(-1, -1);
}

// The window with the open pop-up menu drawn where it shows on screen, on a canvas that holds
// both.
bool saveWithMenu(QWidget* form, QMenu* menu, const char* name)
{
    const QRect menuRect(form->mapFromGlobal(menu->pos()), menu->size());
    const QRect canvas = form->rect().united(menuRect);
    QPixmap shot(canvas.size());
    shot.fill(Qt::black);
    QPainter painter(&shot);
    painter.drawPixmap(-canvas.topLeft(), form->grab());
    painter.drawPixmap(menuRect.topLeft() - canvas.topLeft(), menu->grab());
    painter.end();
    return shot.save(programtest::screenshotPath(name));
}

} // namespace

TEST(TableNotesFlow, ADoubleClickOnABotOpensItsNoteAndTheContextMenuActsOnAnotherBot)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool watched = false;
    bool notesOpened = false;
    bool notesShot = false;
    bool menuShown = false;
    bool menuShot = false;
    bool secondNote = false;
    std::string stored;
    uint32_t firstBot = 0;
    uint32_t secondBot = 0;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            programtest::CLoginFormCloser closer;
            programtest::loginThroughModel(*windows, kPlayer, kPassword);
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(*windows, 'H', programtest::isOpenTableWithBots);
            if (table.m_tableId == 0)
                return 4;
            if (programtest::openTableWindow(*windows, table) == nullptr)
                return 5;
            // The window, its menu and controls are looked up at each use, never kept across a turn
            // of the event loop.
            const uint32_t tableId = table.m_tableId;
            watched = programtest::waitUntil(
                [tableId]
                {
                    return programtest::withTableWindow(
                        tableId, [](CTableDialog& window)
                        { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                std::chrono::seconds(60));

            // A double click on a bot: the notes tab on its note.
            notesOpened = programtest::waitUntil(
                [&]
                {
                    CTableDialog* window = programtest::tableWindow(tableId);
                    const Poker::scl::CPoint at =
                        window != nullptr ? botPoint(*window, 0, firstBot) : Poker::scl::CPoint(-1, -1);
                    if (at.x < 0)
                        return false;
                    QWidget* widget = programtest::widgetOf(window);
                    QWidget* target = widget->childAt(at.x, at.y);
                    if (target == nullptr)
                        target = widget;
                    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier,
                                       target->mapFrom(widget, QPoint(at.x, at.y)));
                    return programtest::waitUntil(
                        [&]
                        {
                            return programtest::withTableWindow(tableId, [&](CTableDialog& w)
                                                                { return w.notePlayerId() == firstBot; });
                        },
                        std::chrono::seconds(2));
                },
                roomtest::kLimit);
            CTableDialog* window = programtest::tableWindowFor(tableId, "the note's typing");
            QWidget* note =
                window != nullptr ? programtest::widgetOf(window->controlAt("/note_window")) : nullptr;
            if (!notesOpened || note == nullptr)
                return 6;
            QTest::keyClicks(note, kNote);
            programtest::waitForTableDrawn(tableId, "the table with the bot's note");
            notesShot = programtest::withTableWindow(tableId, [](CTableDialog& w)
                                                     { return programtest::saveShot(&w, "table-notes"); });

            // A right click on another bot: the context menu for that seat.
            const auto contextMenuOf = [](CTableDialog& w) -> QMenu*
            {
                Poker::scl::IMenu* menu = w.contextMenu();
                return menu != nullptr ? qobject_cast<QMenu*>(menu->qObject()) : nullptr;
            };
            uint32_t menuBot = 0;
            menuShown = programtest::waitUntil(
                [&]
                {
                    CTableDialog* w = programtest::tableWindow(tableId);
                    const Poker::scl::CPoint at =
                        w != nullptr ? botPoint(*w, firstBot, menuBot) : Poker::scl::CPoint(-1, -1);
                    if (at.x < 0)
                        return false;
                    QWidget* widget = programtest::widgetOf(w);
                    const QPoint local(at.x, at.y);
                    QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget->mapToGlobal(local));
                    QApplication::sendEvent(widget, &event);
                    return programtest::waitUntil(
                        [&]
                        {
                            return programtest::withTableWindow(tableId, [](CTableDialog& shown)
                                                                { return shown.contextMenuShown(); });
                        },
                        std::chrono::seconds(2));
                },
                roomtest::kLimit);
            window = programtest::tableWindowFor(tableId, "the context menu's picture");
            if (!menuShown || window == nullptr || contextMenuOf(*window) == nullptr)
                return 7;
            secondBot = menuBot;
            // The menu on screen for its picture, which is taken at once then.
            if (!programtest::waitUntilNow(
                    [&]
                    {
                        return programtest::withTableWindow(tableId,
                                                            [&](CTableDialog& w)
                                                            {
                                                                QMenu* menu = contextMenuOf(w);
                                                                return menu != nullptr &&
                                                                       programtest::menuOnScreen(*menu);
                                                            });
                    },
                    roomtest::kLimit))
                ADD_FAILURE() << "waited for the table's context menu on screen";
            window = programtest::tableWindowFor(tableId, "the context menu's note item");
            QMenu* qmenu = window != nullptr ? contextMenuOf(*window) : nullptr;
            if (qmenu == nullptr)
                return 7;
            menuShot = saveWithMenu(programtest::widgetOf(window), qmenu, "table-context-menu");

            // Its note item: the player clicks it.
            Poker::scl::IMenuItem* item = window->contextMenu()->findItem(41676);
            auto* action = item != nullptr ? qobject_cast<QAction*>(item->qObject()) : nullptr;
            if (action == nullptr)
                return 8;
            QTest::mouseClick(qmenu, Qt::LeftButton, Qt::NoModifier, qmenu->actionGeometry(action).center());
            // The note of that bot: in the player menu the item opens, else in the notes tab.
            secondNote = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId,
                        [&](CTableDialog& w)
                        {
                            auto* playerMenu = dynamic_cast<Poker::forms::CTablePlayerMenuPanel*>(
                                w.roadPanel(Poker::forms::ETableRoadPanel::playerMenu));
                            return playerMenu != nullptr ? playerMenu->playerId() == secondBot
                                                         : w.notePlayerId() == secondBot;
                        });
                },
                roomtest::kLimit);
            // The first bot's note is saved a few seconds after the last key.
            programtest::waitUntil(
                [&]
                {
                    if (const Poker::cc::CPlayerNote* saved = manager.findPlayerNote(firstBot))
                        stored = saved->text().toStdString();
                    return stored.find(kNote) != std::string::npos;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(watched) << "bot hands at the table";
    EXPECT_TRUE(notesOpened) << "the double click on a bot";
    EXPECT_TRUE(notesShot);
    EXPECT_TRUE(menuShown) << "the right click on another bot";
    EXPECT_TRUE(menuShot);
    EXPECT_TRUE(secondNote) << "the menu's note item for bot " << secondBot;
    EXPECT_NE(stored.find(kNote), std::string::npos) << "the first bot's note, stored as '" << stored << "'";
}

} // namespace screentablenotestest
