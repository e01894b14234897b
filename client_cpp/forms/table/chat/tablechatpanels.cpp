/*
 * Decides which chat a table window gets and has the owner dialog build it. The skin decides
 * between selector and plain panel, and registerTableChat() hooks the creation into the window
 * factory with the table window as parent.
 */
#include "forms/table/chat/tablechatpanels.h"

#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"

namespace Poker::forms
{

bool usesTableChatSelector(const CTableChatContext& context)
{
    if (context.owner == nullptr)
        return false;
    const gui::CResLoader& loader = context.owner->resLoader();
    const bool chinese =
        hasChineseVariant(context.gameData, loader, "/tablechatselectorpanel", context.formTag);
    return loader.hasNode(CTableChatSelectorPanel::selectorSkinPath(context.formTag, loader, chinese));
}

gui::IPokerPanel* createTableChat(const CTableChatContext& context, scl::IWindow* parent, bool prepareOnly)
{
    if (context.owner == nullptr)
        return nullptr;
    const bool selector = usesTableChatSelector(context);
    // The lambda captures the context by value, so it does not refer to the caller's struct; the
    // pointers inside must still be valid when it runs.
    gui::IPokerPanel* panel = context.owner->createPanel(
        parent,
        [context, selector]() -> gui::IPokerPanel*
        {
            if (selector)
                return new CTableChatSelectorPanel(context);
            return new CTableChatPanel(context, lum::base::CStringUtf8());
        },
        true, !prepareOnly);
    if (panel == nullptr)
        return nullptr;
    if (prepareOnly)
    {
        // A prepared panel is hidden at once and gets no PanelShown(), which is left to whoever
        // shows it later.
        if (auto* window = dynamic_cast<scl::IWindow*>(panel); window && window->isWindow())
            window->showWindowImmediately(false);
    }
    else
        panel->PanelShown();
    return panel;
}

void registerTableChat(CTableWindowFactory& factory)
{
    factory.tableChat = [](CTableDialog& window, const CTableChatContext& context, bool prepareOnly)
    { return createTableChat(context, &window, prepareOnly); };
}

} // namespace Poker::forms
