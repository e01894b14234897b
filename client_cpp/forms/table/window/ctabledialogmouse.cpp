// The mouse on the table window: presses and moves over the table (child panels, the pointing
// hand over a free seat, activation on hover), releases that take a seat or open a player's menu,
// double clicks that show a player's note, the context menu and the notes tab's players list.
#include "forms/table/window/ctabledialogcommon.h"

#include "forms/table/chat/playernotesservice.h"
#include "forms/table/replay/ctablegameselectordialog.h"
#include "forms/table/replay/ctablereplaydialog.h"

#include "gamestate/cclientgamestatebase.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/irichedit.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Turns mouse events on the table into seat, card, panel and menu actions. A press records where
// it landed and whether a panel took it, and the release reads those records before it acts, so
// the press has to be handled first. Moves drive either a drag in the scene or the hand cursor,
// depending on the left button flag. Points are first matched to a position on screen, then mapped
// to a seat of the drawn game state. Seat clicks and player menus go through postCall instead of
// being run inside the release handler.
constexpr int kMouseLoginRequest = 4;
constexpr int kMouseReserveSeatRequest = 162;
constexpr int kMouseNotesTabId = 11718;
// A double click this close to the press that placed cards belongs to the cards.
constexpr int kMouseCardClickSlop = 10;

bool visiblePanelContains(const std::list<gui::IPokerPanel*>& panels, const scl::CPoint& point)
{
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
    {
        // Panels and windows are separate interfaces, so this cast may give null; such a panel
        // counts as not being under the point.
        auto* window = dynamic_cast<scl::IWindow*>(*it);
        if (window != nullptr && window->isWindow() && !window->isHidden() &&
            window->windowRect().contains(point))
            return true;
    }
    return false;
}

} // namespace

// --- the form's hooks --------------------------------------------------------------------------

void CTableDialogCommon::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    // The flag goes up before the base class and the form's handler run, so whatever they call
    // already sees the button as down. formMouseMoved uses it to tell a drag from a hover.
    if (left)
        m_leftButtonDown = true;
    gui::CTableDialogBase::mousePressed(pos, left, right);
    formMousePressed(pos, left, right);
}

void CTableDialogCommon::mouseReleased(const scl::CPoint& pos, bool left, bool right)
{
    if (left)
        m_leftButtonDown = false;
    gui::CTableDialogBase::mouseReleased(pos, left, right);
    formMouseReleased(pos, left, right);
}

void CTableDialogCommon::mouseDoubleClicked(const scl::CPoint& pos, bool left, bool right)
{
    gui::CTableDialogBase::mouseDoubleClicked(pos, left, right);
    formMouseDoubleClicked(pos, left, right);
}

void CTableDialogCommon::contextMenuRequested(const scl::CPoint& globalPos, const scl::CPoint& pos)
{
    formContextMenu(globalPos, pos);
}

// --- presses and moves -------------------------------------------------------------------------

bool CTableDialogCommon::closePanelsOutside(const scl::CPoint& point)
{
    // Looked up before anything closes, because the answer is about the panels the player saw when
    // pressing.
    const bool handled = visiblePanelContains(m_panels, point);
    closePanelsExcept(
        [&](gui::IPokerPanel* panel)
        {
            auto* window = dynamic_cast<scl::IWindow*>(panel);
            // A panel stays if it has no window, is hidden or lies under the point, which leaves
            // the visible panels elsewhere to be closed.
            return !hasWindowOf(window) || window->isHidden() || window->windowRect().contains(point);
        });
    return handled;
}

// Each branch stores the point that its release or double click will read. With both buttons
// reported the right one wins, and a press on a panel goes no further than being recorded.
void CTableDialogCommon::formMousePressed(const scl::CPoint& point, bool left, bool right)
{
    // Rewritten on each press, so a flag left up by a press whose release never came cannot
    // swallow a later release.
    m_pressOnPanel = closePanelsOutside(point);
    if (m_pressOnPanel)
    {
        m_leftPressPoint = point;
        return;
    }
    if (right)
    {
        m_rightPressPoint = point;
        return;
    }
    if (!left)
        return;
    m_leftPressPoint = point;
    if (isPlayerSeated())
        sceneMousePressed(point);
    if (values().tableHotKeys.useHotKeys)
        if (QWidget* widget = qobject_cast<QWidget*>(qObject()))
            widget->setFocus();
}

void CTableDialogCommon::setSeatCursorState(int state)
{
    // The state is stored even without a window; the cursor itself needs one.
    m_seatCursorState = state;
    if (!isWindow())
        return;
    if (state != 0)
        setCursor(QCursor(Qt::PointingHandCursor));
    else
        unsetCursor();
}

// Brings the table forward when the pointer moves over it, if the setting asks for that and the
// table is not active yet. The returns below spare windows that belong to this table, which would
// otherwise lose the front as soon as the pointer crossed it.
void CTableDialogCommon::activateOnHover()
{
    QWidget* self = qobject_cast<QWidget*>(qObject());
    if (!values().tableHotKeys.activateTableOnMouseMove || self == nullptr || self->isActiveWindow())
        return;
    if (QWidget* active = QApplication::activeWindow())
    {
        // The walk starts at the parent because the table itself being active was ruled out above.
        for (QWidget* w = active->parentWidget(); w != nullptr; w = w->parentWidget())
            if (w == self)
                return;
        scl::IWindow* window = scl::IWindow::windowFromQObject(active);
        // Both dialogs are matched by table number, so one opened for another table does not hold
        // back the activation.
        if (auto* games = dynamic_cast<CTableGameSelectorDialog*>(window);
            games != nullptr && games->data().m_tableId == m_tableInfo.m_tableId)
            return;
        if (auto* replay = dynamic_cast<CTableReplayDialog*>(window);
            replay != nullptr && replay->dataHelper() != nullptr &&
            replay->dataHelper()->tableInfo().m_tableId == m_tableInfo.m_tableId)
            return;
    }
    bringToFront();
    self->setFocus();
}

void CTableDialogCommon::formMouseMoved(const scl::CPoint& point, bool anyButton, int modifiers)
{
    if (visiblePanelContains(m_panels, point))
        return;
    gui::CTableDialogBase::formMouseMoved(point, anyButton, modifiers);
    // Once the pointer has moved over the table, a double click no longer counts as part of the
    // click that placed cards; formMouseDoubleClicked reads this flag.
    m_cardsPlacedByClick = false;
    activateOnHover();
    if (m_leftButtonDown)
    {
        sceneMouseDragged(point);
        return;
    }
    if (!m_dataHelper || !m_graphicsData)
        return;
    // The pointing hand over a seat the player may take.
    const uint64_t position = seatAtPoint(point);
    // seatAtPoint answers with a position on screen, which a rotated table can place away from the
    // seat's own index; canTakeSeat wants the index.
    const uint64_t seat =
        position != kNoSeat ? uint64_t(m_graphicsData->unmapSeatIndex(int(position))) : uint64_t(kNoSeat);
    if (seat != kNoSeat && m_dataHelper->canTakeSeat(seat))
    {
        // The cursor is touched just when the state changes, and below just a hand put up here
        // (state 1) is taken down.
        if (m_seatCursorState != 1)
            setSeatCursorState(1);
    }
    else if (m_seatCursorState == 1)
        setSeatCursorState(0);
}

// --- releases, double clicks and the context menu ----------------------------------------------

uint64_t CTableDialogCommon::stateSeatAtPoint(const scl::CPoint& point) const
{
    const uint64_t position = seatAtPoint(point);
    if (position == kNoSeat || !m_graphicsData)
        return kNoSeat;
    const int seat = m_graphicsData->unmapSeatIndex(int(position));
    // The sign is tested before the cast, as a negative int would wrap to a huge unsigned seat
    // number.
    return seat < 0 ? kNoSeat : uint64_t(seat);
}

void CTableDialogCommon::formMouseReleased(const scl::CPoint& point, bool left, bool right)
{
    // A press a panel took (its close button, its edge closing it) never acts on what lies beneath.
    if (m_pressOnPanel)
    {
        // Used up here, so one press on a panel swallows one release.
        m_pressOnPanel = false;
        m_seatDoubleClicked = false;
        return;
    }
    for (gui::IPokerPanel* panel : m_panels)
    {
        auto* window = dynamic_cast<scl::IWindow*>(panel);
        // A panel may have opened since the press, so both the press point and the release point
        // are tested against the visible ones.
        if (hasWindowOf(window) && !window->isHidden() &&
            (window->windowRect().contains(m_leftPressPoint) || window->windowRect().contains(point)))
            return;
    }
    // A buy-in under way for a new seat blocks the seat part alone; a left release still reaches
    // tableClicked further down.
    if ((left || right) && !m_buyInForNewSeat && m_dataHelper && m_graphicsData)
    {
        const scl::CPoint& pressed = left ? m_leftPressPoint : m_rightPressPoint;
        const uint64_t at = seatAtPoint(pressed);
        // Press and release must fall on the same position: pressing on one seat and letting go
        // over another opens nothing and takes nothing.
        if (at != kNoSeat && at == seatAtPoint(point))
        {
            const uint64_t seat = stateSeatAtPoint(point);
            const CClientGameStateBase& drawn = drawingState();
            ITableWindowServices* s = services();
            const bool loggedIn = s != nullptr && s->isLoggedIn();
            if (seat < drawn.m_seats.size())
            {
                const CClientSeat& record = drawn.m_seats[seat];
                const uint32_t me = m_dataHelper->ownPlayerId();
                // Without a login the own player ID is not relied on, so an occupied seat counts
                // as someone else's. When logged in, a click on the player's own seat goes to the
                // branch below, which needs m_clientIdx to be kNoSeat.
                if (record.isOccupied() && (!loggedIn || record.m_playerId != me))
                {
                    if (left)
                        postCall([this, seat] { playerMenuButtonClicked(seat); }, true);
                }
                // The drawing data has no input-blocking flag; a running animation does not
                // block the click (the table animates nearly all the time while others play).
                else if (drawn.m_clientIdx == kNoSeat &&
                         (s == nullptr || (!s->hasPendingRequest(kMouseReserveSeatRequest, "tableId",
                                                                 m_tableInfo.m_tableId, nullptr, 0, true) &&
                                           !s->hasPendingRequest(kMouseReserveSeatRequest, "tableId",
                                                                 m_tableInfo.m_tableId, nullptr, 0, false) &&
                                           !s->hasPendingRequestOfType(kMouseLoginRequest))))
                {
                    // Reached when neither a reservation for this table nor a login is pending, so
                    // repeated clicks do not ask twice. A right click takes the seat too, and the
                    // flag keeps formContextMenu from opening over it.
                    m_askBuyInOnce = right;
                    postCall([this, seat] { seatClicked(seat); }, true);
                }
            }
        }
    }
    if (left)
        tableClicked(point);
    // Lowered last, so the calls above can still see that this release ends a double click.
    m_seatDoubleClicked = false;
}

bool CTableDialogCommon::hasMovedFromLeftPress(const scl::CPoint& point) const
{
    // One pixel of drift on either axis is no move: from a press at (100, 50), (101, 49) has not
    // moved and (102, 50) has.
    return std::abs(point.x - m_leftPressPoint.x) > 1 || std::abs(point.y - m_leftPressPoint.y) > 1;
}

void CTableDialogCommon::formMouseDoubleClicked(const scl::CPoint& point, bool left, bool right)
{
    if (visiblePanelContains(m_panels, m_leftPressPoint) || !left)
        return;
    if (m_cardsPlacedByClick)
    {
        // The flag serves one double click. With the press at (200, 300), a double click at (210,
        // 290) belongs to the cards and is dropped, while one at (211, 300) goes on to the seat.
        m_cardsPlacedByClick = false;
        if (std::abs(point.x - m_leftPressPoint.x) <= kMouseCardClickSlop &&
            std::abs(point.y - m_leftPressPoint.y) <= kMouseCardClickSlop)
            return;
    }
    seatDoubleClicked(point, true, right);
}

void CTableDialogCommon::seatDoubleClicked(const scl::CPoint& point, bool /*left*/, bool /*right*/)
{
    // Raised before the returns below, so the double click is marked even when there is no note to
    // show.
    m_seatDoubleClicked = true;
    if (m_tableInfo.hasFlag(CTableInfoPermanent::flagAnonymous) || !m_dataHelper)
        return;
    const uint64_t seat = stateSeatAtPoint(point);
    const CClientGameStateBase& drawn = drawingState();
    if (seat >= drawn.m_seats.size() || m_dataHelper->isClientSeat(seat))
        return;
    const CClientSeat& record = drawn.m_seats[seat];
    if (record.isOccupied())
        showPlayerNote(record.m_playerId);
}

// The tab is selected and the list refilled before the player is looked up by ID. A player who is
// not listed leaves the selection that fillPlayersList made.
void CTableDialogCommon::showPlayerNote(uint32_t playerId)
{
    if (playerId == 0 || !hasWindowOf(scl::WIN(m_noteWindow.get())))
        return;
    m_tabButtons.push(kMouseNotesTabId);
    selectSideTab(kMouseNotesTabId);
    fillPlayersList();
    if (hasWindowOf(scl::WIN(m_cmbPlayers.get())))
        for (int i = 0; i < m_cmbPlayers->count(); ++i)
            if (m_cmbPlayers->itemData(i) == int64_t(playerId))
            {
                m_cmbPlayers->setCurrentIndex(i);
                // Called by hand after setting the index, so that the note is loaded without
                // counting on the box to report the change.
                comboBoxSelectionChanged(m_cmbPlayers.get(), i);
                break;
            }
    scl::WIN(m_noteWindow.get())->setFocus();
}

void CTableDialogCommon::formContextMenu(const scl::CPoint& globalPoint, const scl::CPoint& point)
{
    if (contextMenuShown() || m_askBuyInOnce)
        return;
    // A right press on a seat the player may take is a seat click (the menu may come before the
    // release that marks it).
    const uint64_t seat = stateSeatAtPoint(point);
    if (m_dataHelper && seat != kNoSeat && m_dataHelper->canTakeSeat(seat))
        return;
    // Has to come before the popup, since updateContextMenu leaves a menu that is already shown
    // alone.
    updateContextMenu(point);
    popupContextMenu(globalPoint);
}

// --- the notes tab's players list --------------------------------------------------------------

void CTableDialogCommon::fillPlayersList()
{
    if (m_tableInfo.hasFlag(CTableInfoPermanent::flagAnonymous) || !m_dataHelper ||
        !hasWindowOf(scl::WIN(m_noteWindow.get())) || !hasWindowOf(scl::WIN(m_cmbPlayers.get())))
        return;
    const int current = m_cmbPlayers->currentIndex();
    // Remembered by name, as the rows are about to be cleared and may come back in another order.
    const CStringUtf8 remembered = current >= 0 ? m_cmbPlayers->itemText(current) : CStringUtf8();
    m_cmbPlayers->clear();
    const CClientGameStateBase& drawn = drawingState();
    std::vector<std::pair<std::string, uint32_t>> players;
    for (uint64_t i = 0; i < drawn.m_seats.size(); ++i)
        if (drawn.m_seats[i].isOccupied() && !m_dataHelper->isClientSeat(i))
            players.emplace_back(seatName(drawn.m_seats[i]).toStdString(), drawn.m_seats[i].m_playerId);
    // Pairs sort by name and then by player ID, so players with equal names keep a fixed order.
    std::sort(players.begin(), players.end());
    int select = -1;
    for (const auto& [name, playerId] : players)
    {
        m_cmbPlayers->addItem(CStringUtf8(name), int64_t(playerId));
        // The test on select keeps the first match when two players share the remembered name.
        if (select < 0 && !remembered.empty() && CStringUtf8(name) == remembered)
            select = m_cmbPlayers->count() - 1;
    }
    // Restoring the old choice does not reload its note; falling back to the first row does, since
    // that may be another player.
    if (select >= 0)
        m_cmbPlayers->setCurrentIndex(select);
    else if (m_cmbPlayers->count() > 0)
    {
        m_cmbPlayers->setCurrentIndex(0);
        comboBoxSelectionChanged(m_cmbPlayers.get(), 0);
    }
}

void CTableDialogCommon::comboBoxPopupWillShow(scl::IComboBox* box)
{
    if (box == m_cmbPlayers.get())
        fillPlayersList();
}

void CTableDialogCommon::comboBoxSelectionChanged(scl::IComboBox* box, int index)
{
    scl::IRichEdit* notes = m_noteWindow.get();
    if (!hasWindowOf(scl::WIN(notes)))
        return;
    // A pending edit belongs to the player whose note is shown, not to the new selection.
    savePendingNote();
    // The scroll position is saved before the text is cleared and restored once the new text is
    // in.
    notes->saveScrollPosition();
    notes->clear();
    // Zero means that no player's note is shown; it stays so when nothing is selected.
    m_notePlayerId = 0;
    if (index < 0)
        return;
    if (box == m_cmbPlayers.get() && index < box->count())
    {
        m_notePlayerId = uint32_t(box->itemData(index));
        m_notePlayerNick = box->itemText(index);
        CStringUtf8 text;
        // A player without a note leaves the field empty, but the ID and name above are already
        // set for him.
        if (playerNotesService().findPlayerNote(m_notePlayerId, text))
            notes->appendFormattedText(text);
    }
    notes->restoreScrollPosition();
}

} // namespace Poker::forms
