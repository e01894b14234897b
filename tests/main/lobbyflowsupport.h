// What the program tests in the lobbies share: the player's clicks on the main lobby's buttons and
// rows, and the combined tournament lobby's window, panel and tabs found on screen.
#pragma once

#include "tableflowsupport.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerspanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

namespace programtest
{

// Closes the release notes ("WHAT'S NEW") the room offers after the login, whenever they show
// while it lives, so that they cover nothing a flow looks at.
class CReleaseNotesCloser
{
public:
    CReleaseNotesCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout,
                         []
                         {
                             for (QWidget* top : QApplication::topLevelWidgets())
                                 if (top->isVisible() && top->windowTitle() == QLatin1String("WHAT'S NEW"))
                                     top->close();
                         });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// The texts of a players tab's shown grid, as the player reads them: each row's cells joined by
// " | ".
inline std::vector<std::string> shownRows(Poker::forms::ITournamentLobbyPlayersPanel& players)
{
    std::vector<std::string> rows;
    Poker::scl::CGrid* grid = players.gridInView();
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    if (view == nullptr || !view->isVisible() || view->model() == nullptr)
        return rows;
    const QAbstractItemModel& model = *view->model();
    for (int r = 0; r < model.rowCount(); ++r)
    {
        std::string row;
        for (int c = 0; c < model.columnCount(); ++c)
            row += model.data(model.index(r, c)).toString().toStdString() + " | ";
        rows.push_back(row);
    }
    return rows;
}

// A player's click on the lobby's shown button with that caption; false when there is none.
inline bool clickCaption(Poker::forms::CMainLobby& lobby, const QString& caption)
{
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().replace("&&", "&").trimmed() == caption)
        {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
}

// The tournament's row in the lobby's filtered tournament list; -1 when it is not listed.
inline int rowOf(Poker::forms::CMainLobby& lobby, uint32_t tournamentId)
{
    for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
        if (lobby.tournaments().FltAt(i).m_id == tournamentId)
            return static_cast<int>(i);
    return -1;
}

// A player's click on the tournament's row of the lobby's shown list; false when it is not listed.
inline bool clickTournamentRow(Poker::forms::CMainLobby& lobby, uint32_t tournamentId)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    const int row = rowOf(lobby, tournamentId);
    if (!view || !view->model() || row < 0)
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(row, 0)).center());
    return true;
}

// A click on the open menu's item with that command id; false when it is not there or disabled.
inline bool clickMenuItem(Poker::forms::CMainLobby& lobby, QMenu* menu, int commandId)
{
    Poker::scl::IMenuItem* item = lobby.mainMenu()->findItem(commandId);
    auto* action = item ? qobject_cast<QAction*>(item->qObject()) : nullptr;
    if (!menu || !action || !action->isEnabled() || !menu->actions().contains(action))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    return true;
}

inline bool shownAndEnabled(Poker::scl::IButton* button)
{
    QWidget* widget = button ? widgetOf(Poker::scl::WIN(button)) : nullptr;
    return widget && widget->isVisible() && widget->isEnabled();
}

// Double-clicks the tournament's row in the lobby's shown grid, as a player does.
inline bool doubleClickRow(Poker::forms::CMainLobby& lobby, uint32_t tournamentId)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    const int row = rowOf(lobby, tournamentId);
    if (!view || !view->model() || row < 0)
        return false;
    const QPoint point = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

// The tournament's combined lobby window while it shows with its panel.
inline Poker::forms::ITournamentLobbyCombinedDialog* lobbyWindow(uint32_t tournamentId)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* lobby = dynamic_cast<Poker::forms::ITournamentLobbyCombinedDialog*>(
                Poker::scl::IWindow::windowFromQObject(top));
            lobby && top->isVisible() && lobby->tournamentId() == tournamentId && lobby->lobbyPanel())
            return lobby;
    return nullptr;
}

inline Poker::forms::ITournamentLobbyCombinedPanel*
panelOf(Poker::forms::ITournamentLobbyCombinedDialog* lobby)
{
    return lobby ? dynamic_cast<Poker::forms::ITournamentLobbyCombinedPanel*>(lobby->lobbyPanel()) : nullptr;
}

// The tab's panel once its button was clicked.
template <typename T> T* tabOf(Poker::forms::ITournamentLobbyCombinedPanel* panel, int tabId)
{
    for (const auto& entry : panel->tabs().childPanels())
        if (entry.first == tabId)
            return dynamic_cast<T*>(entry.second);
    return nullptr;
}

// The visible table window of a table of the tournament.
inline Poker::forms::CTableDialog* tournamentTable(uint32_t tournamentId)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* table =
                dynamic_cast<Poker::forms::CTableDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            table && table->isWindow() && top->isVisible() && table->dataHelper() != nullptr &&
            table->dataHelper()->tableInfo().m_tour == tournamentId)
            return table;
    return nullptr;
}

// The lobby's cashier: the cashier corner's button, whichever of its two forms shows.
inline Poker::scl::IWindow* lobbyCashierButton(Poker::forms::CMainLobby& lobby)
{
    auto* corner = dynamic_cast<Poker::forms::CCashierButtonPanel*>(lobby.cashierButtonPanel());
    if (corner == nullptr)
        return Poker::scl::WIN(&lobby.cashierButton());
    Poker::scl::IWindow* expanded = Poker::scl::WIN(&corner->cashierExButton());
    return shown(expanded) ? expanded : Poker::scl::WIN(&corner->cashierButton());
}

// Opens the bar's menu that holds the command with a click on its title, then clicks the command's
// item in it; false when the bar, the menu or a visible, enabled item is missing.
inline bool clickMenuBarItem(Poker::forms::CMainLobby& lobby, int commandId)
{
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    QMenuBar* bar = window ? window->menuBar() : nullptr;
    Poker::scl::IMenuItem* item = lobby.mainMenu() ? lobby.mainMenu()->findItem(commandId) : nullptr;
    auto* action = item ? qobject_cast<QAction*>(item->qObject()) : nullptr;
    if (bar == nullptr || !bar->isVisible() || action == nullptr)
        return false;
    for (QAction* title : bar->actions())
    {
        QMenu* menu = title->menu();
        if (menu == nullptr || !menu->actions().contains(action))
            continue;
        if (!openBarMenu(*bar, *title) || !action->isVisible() || !action->isEnabled())
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        return true;
    }
    return false;
}

// The list's column titles and cells its columns cannot hold whole ("text" needs N of M px).
inline std::string cutCellWords(QTableView* table)
{
    std::string cut;
    const auto note = [&cut](const QString& text, int needed, int room)
    {
        cut += "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " of " +
               std::to_string(room) + " px; ";
    };
    if (table == nullptr || table->model() == nullptr)
        return cut;
    QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column)
    {
        if (table->isColumnHidden(column))
            continue;
        const int width = table->horizontalHeader()->sectionSize(column);
        // The room the grid's item painter leaves the text.
        Poker::scl::CGrid* grid = nullptr;
        for (QObject* at = table; at != nullptr && grid == nullptr; at = at->parent())
            grid = dynamic_cast<Poker::scl::CGrid*>(Poker::scl::IWindow::windowFromQObject(at));
        const int room = grid != nullptr ? grid->cellTextRoom(width) : width - 8;
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        // A name the column cannot hold tells itself whole in its tooltip.
        const bool named = title == "Turnier" || title == "Sit & Go" || title == "Tisch" ||
                           title == "Tournament" || title == "Table";
        const int titleNeeded = table->horizontalHeader()->fontMetrics().horizontalAdvance(title) + 8;
        if (!title.isEmpty() && titleNeeded > width)
            note(title, titleNeeded, width);
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            const QVariant font = index.data(Qt::FontRole);
            const QFont shown = font.isValid() ? font.value<QFont>() : table->font();
            // The painter cuts a text whose advance, fractions counted, passes the room.
            const int needed = static_cast<int>(std::ceil(QFontMetricsF(shown).horizontalAdvance(text)));
            if (!text.isEmpty() && needed > room &&
                !(named && index.data(Qt::ToolTipRole).toString() == text))
                note(text, needed, room);
        }
    }
    return cut;
}

// The lobby's shown words its controls cannot hold whole: each label and button whose text is wider
// than the control, and each list cell or column title cut by its column ("text" needs N of M px).
inline std::string cutLobbyWords(QWidget* form)
{
    std::string cut;
    const auto note = [&cut](const QString& text, int needed, int room)
    {
        cut += "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " of " +
               std::to_string(room) + " px; ";
    };
    for (QWidget* widget : form->findChildren<QWidget*>())
    {
        if (!widget->isVisibleTo(form) || widget->size().isEmpty())
            continue;
        QString text;
        int room = widget->width();
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
            text = label->text();
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
        {
            text = check->text();
            room -= 20;
        }
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            text = button->text();
            room -= 8;
        }
        text.replace("&&", "\x01").remove('&').replace("\x01", "&");
        if (text.isEmpty() || text.contains('<'))
            continue;
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            note(text, needed, room);
    }
    for (QAbstractItemView* view : form->findChildren<QAbstractItemView*>())
    {
        auto* table = qobject_cast<QTableView*>(view);
        if (table != nullptr && table->isVisibleTo(form))
            cut += cutCellWords(table);
    }
    return cut;
}

} // namespace programtest
