// The table's context menu before it opens: item states and the seat each item acts on, and the
// menu popped up at the pointer.
#include "forms/table/ctabledialogcommon.h"
#include "forms/table/itablecommandservices.h"
#include "forms/table/itablecontrolsservices.h"
#include "forms/table/itablewindowservices.h"

#include "gamestate/cclientgamestatebase.h"
#include "gui/table/cgamedatahelperbase.h"
#include "gui/table/chat/avatarbacklightcolors.h"
#include "gui/table/ctablegraphicsdatabase.h"
#include "scl/ui/imenu.h"

#include <QWidget>

namespace Poker::forms
{

namespace
{

// Takes the raw game type letter; any letter not listed counts as false, which leaves the
// seat-position items available to a seated player.
bool contextMenuChineseGame(int32_t gameType)
{
    switch (gameType)
    {
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'N':
    case 'U':
        return true;
    default:
        return false;
    }
}

} // namespace

bool CTableDialogCommon::contextMenuShown() const
{
    // The cast gives null when the menu's object is not a widget, so such a menu, like a missing
    // one, counts as not shown.
    const auto* widget = m_contextMenu ? qobject_cast<const QWidget*>(m_contextMenu->qObject()) : nullptr;
    return widget != nullptr && widget->isVisible();
}

// Shows the menu with whatever states and seat data it already holds. updateContextMenu has to run
// first, because it changes nothing once the menu is visible.
void CTableDialogCommon::popupContextMenu(const scl::CPoint& globalPoint)
{
    if (m_contextMenu && !m_contextMenu->isEmpty())
        m_contextMenu->popup(globalPoint);
}

void CTableDialogCommon::updateContextMenu(const scl::CPoint& point)
{
    // An open menu keeps the seats it was opened for; refreshing it while the pointer moves would
    // redirect its items to another player.
    if (!m_contextMenu || contextMenuShown())
        return;
    scl::IMenu& menu = *m_contextMenu;
    const uint64_t view = seatAtPoint(point);
    const uint64_t seat = stateSeatAtPoint(point);
    const CClientGameStateBase* drawn = m_dataHelper ? &drawingState() : nullptr;
    const bool ownSeat = isPlayerSeated();
    const bool anonymous = m_tableInfo.hasFlag(CTableInfoPermanent::flagAnonymous);
    // The order of the tests matters: drawn is null without a data helper, so the first test
    // guards both the seat access and the m_dataHelper call, and the size test guards the index.
    const bool otherPlayer = drawn != nullptr && view != kNoSeat && seat < drawn->m_seats.size() &&
                             drawn->m_seats[seat].isOccupied() && !m_dataHelper->isClientSeat(seat) &&
                             !anonymous;
    // Without another player the items get kNoSeat, which overwrites the seat left from an earlier
    // opening.
    const int64_t seatDatum = otherPlayer ? int64_t(seat) : int64_t(kNoSeat);
    ITableWindowServices* services = this->services();
    const bool loggedIn = services != nullptr && services->isLoggedIn();

    menu.setItemEnabled(41673, canAddChips());
    menu.setItemEnabled(41713, canReturnSeatCash());
    menu.setItemEnabled(41674, canRebuy());
    menu.setItemEnabled(41720, canDoubleRebuy());
    menu.setItemChecked(40103, isAnimationEnabled());
    menu.setItemChecked(40104, sound());
    menu.setItemChecked(40117, autoOpenTable());
    menu.setItemChecked(40174, disableDealerChatMessages());
    ITableControlsServices* controls = controlsServices();
    menu.setItemEnabled(41682, controls != nullptr && controls->hasTableInPlay());
    menu.setItemEnabled(41683, controls != nullptr && controls->sittingOutTableCount() >= 2);

    // The items about the other player under the pointer carry his game seat.
    menu.setItemEnabled(41676, otherPlayer);
    for (int id : {41676, 41695, 41708, 41709})
        menu.setItemData(id, seatDatum);
    const bool backlight = otherPlayer && loggedIn;
    uint32_t color = 0;
    // The short circuit keeps drawn and the seat index from being used when there is no other
    // player. Only the result counts here; the colour is not read.
    const bool hasBacklight = otherPlayer && getPlayerAvatarBacklight(drawn->m_seats[seat].m_playerId, color);
    for (int id : {41696, 41697, 41707})
    {
        menu.setItemEnabled(id, backlight);
        menu.setItemData(id, seatDatum);
    }
    // Checked means no backlight. Over an empty seat hasBacklight is false, so the item is checked
    // but also disabled by the loop above.
    menu.setItemChecked(41697, !hasBacklight);
    for (int id = utils::CAvatarBacklightColors::kFirstCommand;
         id <= utils::CAvatarBacklightColors::kLastCommand; ++id)
        menu.setItemData(id, seatDatum);

    // The seat-position items carry the place under the pointer.
    const bool place = ownSeat && view != kNoSeat && !contextMenuChineseGame(m_tableInfo.m_gameType);
    for (int id : {41678, 41679})
    {
        menu.setItemEnabled(id, place);
        menu.setItemData(id, int64_t(view));
    }
    const uint32_t favourite = tableCommandServices().favoriteSeat(int32_t(m_tableInfo.m_seats));
    // The kNoSeat test comes first because the comparison narrows view to 32 bits, where a point
    // outside the seats could otherwise match the favourite.
    menu.setItemChecked(41679, view != kNoSeat && favourite == uint32_t(view));
    menu.setItemEnabled(41675, ownSeat);
}

} // namespace Poker::forms
