#pragma once

#include "records/room/cchatmessageinfo.h"

#include "lum/base/cstringutf8.h"

#include <list>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class CGameDataHelperBase;
class CGameOptionsHolder;
class CPokerDialogsHolder;
class CResLoader;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::forms
{

// What the table window lends its chat panels: the data model and pump, its dialogs holder and
// dialog (resource loader, skin strings), the table's game data helper, its game options and
// chat history (oldest first), and its layout (1 vertical, 2 horizontal). Nothing is owned.
struct CTableChatContext
{
    cdm::IClientSessionState* dataModel = nullptr;
    cc::CNotificationPump* pump = nullptr;
    gui::CPokerDialogsHolder* holder = nullptr;
    gui::IPokerDialog* owner = nullptr;
    gui::CGameDataHelperBase* gameData = nullptr;
    gui::CGameOptionsHolder* gameOptions = nullptr;
    const std::list<Poker::CChatMessageInfo>* history = nullptr;
    int formTag = 2;
};

// The node of a side panel: the base, "_vertical" in the vertical layout when the skin has that
// variant, then "_chinese" for a Chinese-poker table whose skin has that variant.
lum::base::CStringUtf8 tableSidePanelPath(const gui::CResLoader& loader, const lum::base::CStringUtf8& base,
                                          int formTag, bool chinese);
// Whether the table's game is of the Chinese-poker family and the skin has the base's
// "_chinese" node in the layout.
bool hasChineseVariant(const gui::CGameDataHelperBase* gameData, const gui::CResLoader& loader,
                       const lum::base::CStringUtf8& base, int formTag);

} // namespace Poker::forms
