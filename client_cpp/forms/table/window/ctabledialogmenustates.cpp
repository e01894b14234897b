// The common table window's context menu takes the enabled, ticked and seat states of its items
// for a point of the table.
#include "forms/table/window/ctabledialogcommon.h"

#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"

#include <map>

namespace Poker::forms
{

namespace
{

// The command of each item the states name.
const std::map<std::string, int>& menuStateCommands()
{
    static const std::map<std::string, int> commands = {
        {"dlg.table.context-menu.rebuy", 41674},
        {"dlg.table.context-menu.rebuy-2x", 41720},
        {"dlg.mainlobby.menu.options.animation", 40103},
        {"dlg.mainlobby.menu.options.sound", 40104},
        {"dlg.mainlobby.menu.options.bet-amounts", 40112},
        {"dlg.mainlobby.menu.options.auto-open-table", 40117},
        {"dlg.table.context-menu.sit-out-on-all-tables", 41682},
        {"dlg.table.context-menu.sit-in-on-all-tables", 41683},
        {"dlg.table.context-menu.player-note", 41676},
        {"dlg.table.context-menu.transfer-money", 40211},
        {"dlg.table.context-menu.sit-down-here", 41678},
        {"dlg.table.context-menu.favorite-seat", 41679},
        {"dlg.table.context-menu.backlight-avatar", 41696},
        {"dlg.table.context-menu.backlight-avatar.disable", 41697},
        {"dlg.table.context-menu.hide-avatar", 41695},
        {"dlg.table.context-menu.block-player-chat-messages", 41709},
        {"dlg.table.context-menu.hide-player-popup-chat-messages", 41708},
        {"dlg.mainlobby.menu.options.disable-dealer-chat-messages", 40174},
    };
    return commands;
}

// The seat goes to every item of a sub-menu too (the backlight colours).
void setMenuItemData(scl::IMenuItem& item, int64_t data)
{
    item.setData(data);
    if (scl::IMenu* sub = item.subMenu())
        for (scl::IMenuItem* child : sub->items())
            if (child != nullptr && !child->isSeparator())
                setMenuItemData(*child, data);
}

} // namespace

void CTableDialogCommon::updateContextMenu(const scl::CPoint& point)
{
    // An open menu keeps the states it was opened with.
    if (!m_contextMenu || contextMenuShown())
        return;
    for (const CContextMenuItemState& state : contextMenuStates(point))
    {
        const auto command = menuStateCommands().find(state.textId.toStdString());
        if (command == menuStateCommands().end())
            continue;
        scl::IMenuItem* item = m_contextMenu->findItem(command->second);
        if (item == nullptr)
            continue;
        item->setEnabled(state.enabled);
        item->setChecked(state.checked);
        if (state.data >= 0)
            setMenuItemData(*item, state.data);
    }
    // The seat's own cash items, and standing up.
    m_contextMenu->setItemEnabled(41673, canAddChips());
    m_contextMenu->setItemEnabled(41713, canReturnSeatCash());
    m_contextMenu->setItemEnabled(41675, isPlayerSeated());
}

} // namespace Poker::forms
