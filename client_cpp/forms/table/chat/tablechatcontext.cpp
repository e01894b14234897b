/*
 * Chooses the skin node of a chat side panel from the layout and the game family.
 */
#include "forms/table/chat/tablechatcontext.h"

#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "logic/cgameparameters.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

// With base "/chat", formTag 1 and chinese set, the result is "/chat_vertical_chinese" if that
// node exists, else "/chat_chinese", whose existence is not checked here.
CStringUtf8 tableSidePanelPath(const gui::CResLoader& loader, const CStringUtf8& base, int formTag,
                               bool chinese)
{
    const CStringUtf8 suffix = chinese ? CStringUtf8("_chinese") : CStringUtf8();
    CStringUtf8 path = base;
    if (formTag == 1 && loader.hasNode(base + "_vertical" + suffix))
        path += "_vertical";
    return path + suffix;
}

bool hasChineseVariant(const gui::CGameDataHelperBase* gameData, const gui::CResLoader& loader,
                       const CStringUtf8& base, int formTag)
{
    if (gameData == nullptr || !Poker::CGameParameters::isChineseFamilyGame(gameData->tableInfo().m_gameType))
        return false;
    if (formTag == 1 && loader.hasNode(base + "_vertical_chinese"))
        return true;
    // Also reached in the vertical layout, matching the fallback in tableSidePanelPath().
    return loader.hasNode(base + "_chinese");
}

} // namespace Poker::forms
