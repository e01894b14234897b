/*
 * Runs a table window's layout buttons and the menu behind the first of them. A click goes to the
 * outside listener, then either arranges the tables through the side panel services or opens the
 * menu, which is rebuilt from the services' state on each opening. The menu's command ids tie the
 * two halves together: buildMenu hands them out and menuItemTriggered reads them back. The item
 * count left by buildMenu also decides whether saveLayout may add another layout.
 */
#include "forms/table/panels/ctablelayoutmenucontainer.h"

#include "forms/options/ctableslayoutmanagementdialog.h"
#include "forms/options/ctableslayoutnamedialog.h"
#include "forms/table/panels/tablesidepanelservices.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/imenuitem.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
// The button interface has no tooltip of its own here, so the text is set through IControl; a
// button that does not implement it is left as it is.
void setToolTip(scl::IButton& button, const CStringUtf8& text)
{
    if (auto* control = dynamic_cast<scl::IControl*>(&button))
        control->setToolTip(text);
}

// The Chinese caption is used only if the string bundle has it; otherwise the caller's ordinary
// text stays, so a missing translation never leaves an empty button.
CStringUtf8 chineseCaption(const CStringUtf8& text, const char* id, bool chinese)
{
    if (!chinese)
        return text;
    CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
    return bundle.hasKey(id) ? bundle.getText(id) : text;
}
} // namespace

// The buttons report to this object, not straight to buttonListener, which buttonClicked calls.
// Both the owner and the listener are kept as plain pointers and must outlive the container.
CTableLayoutMenuContainer::CTableLayoutMenuContainer(gui::IPokerDialog* owner,
                                                     scl::IButtonEvents* buttonListener)
    : m_owner(owner), m_buttonListener(buttonListener), m_menu(scl::IMenu::createInstance(0, false)),
      m_layoutButton(scl::IButton::createInstance(0, this)),
      m_tileButton(scl::IButton::createInstance(0, this)),
      m_cascadeButton(scl::IButton::createInstance(0, this))
{
    // The defaults read m_owner when they run, and a caller may replace them at any time before
    // the menu is used.
    m_popup = [](scl::IMenu& menu, const scl::CPoint& at) { menu.popup(at); };
    m_runNameDialog = [this](CTablesLayoutNameDialog& dialog)
    { return dialog.doModal(m_owner->dialogForm()); };
    m_runManagementDialog = [this]
    {
        CTablesLayoutManagementDialog dialog(m_owner->notificationSink().dataModelPtr(),
                                             m_owner->notificationPump());
        dialog.doModal(m_owner->dialogForm());
    };
}

CTableLayoutMenuContainer::~CTableLayoutMenuContainer() = default;

void CTableLayoutMenuContainer::loadControls(bool chinese)
{
    gui::CResLoader& loader = m_owner->resLoader();
    scl::IWindow* parent = m_owner->dialogWindow();
    const CStringUtf8 path = m_owner->skinPath();
    // The caption shows only where the skin asks for text.
    loader.loadButton(parent, kLayoutButtonId, path + "/btn_tables_layout", 10, CStringUtf8(),
                      *m_layoutButton,
                      chineseCaption(m_owner->getText("dlg.table.btn-layout-tables"),
                                     "dlg.table.btn-layout-tables-chinese", chinese));
    if (m_owner->hasText("dlg.table.btn-layout-tables.info-tip"))
        setToolTip(*m_layoutButton, m_owner->getText("dlg.table.btn-layout-tables.info-tip"));
    // Without this node the button object still exists and tileButton() still returns it, but
    // nothing is loaded into it; the cascade button below works the same way.
    if (loader.hasNode(path + "/btn-tables-tile"))
    {
        loader.loadButton(parent, kTileButtonId, path + "/btn-tables-tile", 9,
                          chineseCaption(m_owner->getText("dlg.table.btn-tile-tables"),
                                         "dlg.table.btn-tile-tables-chinese", chinese),
                          *m_tileButton);
        setToolTip(*m_tileButton, m_owner->getText("dlg.table.tooltip-tile-tables"));
    }
    if (loader.hasNode(path + "/btn-tables-cascade"))
    {
        loader.loadButton(parent, kCascadeButtonId, path + "/btn-tables-cascade", 9,
                          chineseCaption(m_owner->getText("dlg.table.btn-cascade-tables"),
                                         "dlg.table.btn-cascade-tables-chinese", chinese),
                          *m_cascadeButton);
        setToolTip(*m_cascadeButton, m_owner->getText("dlg.table.tooltip-cascade-tables"));
    }
}

void CTableLayoutMenuContainer::buttonClicked(scl::IButton* button)
{
    if (button == nullptr)
        return;
    // The listener gets every non-null click, including ids the switch below ignores.
    if (m_buttonListener != nullptr)
        m_buttonListener->buttonClicked(button);
    switch (scl::WIN(button)->ctrlID())
    {
    case kLayoutButtonId:
        showLayoutMenu();
        break;
    case kTileButtonId:
        tableSidePanelServices().arrangeTablesTile();
        break;
    case kCascadeButtonId:
        tableSidePanelServices().arrangeTablesCascade();
        break;
    default:
        break;
    }
}

void CTableLayoutMenuContainer::showLayoutMenu()
{
    ITableSidePanelServices& services = tableSidePanelServices();
    // After a successful login the whole method is handed to the owner as a deferred action, so it
    // checks the login again and builds the menu from the state of that moment. If the login does
    // not succeed, nothing opens.
    if (!services.isLoggedIn())
    {
        // The menu opens once the player has logged in.
        if (services.runLogin(m_owner))
            m_owner->setDeferredAction([this] { showLayoutMenu(); });
        return;
    }
    buildMenu();
    scl::IWindow* button = scl::WIN(m_layoutButton.get());
    scl::CPoint at(0, 0);
    // The menu hangs from the button's lower left corner: the point (0, height) in the button,
    // mapped to the screen. Without a button window the point stays (0, 0).
    if (button->isWindow())
    {
        const scl::CPosition rect = button->windowRect();
        at = button->mapToGlobal(scl::CPoint(0, rect.height));
    }
    const scl::IWindow* ownerWindow = m_owner->dialogWindow();
    // Half the difference between outer and client width is one side border, and the menu moves
    // left by it: a window 816 wide with a client area of 800 gives 8.
    if (ownerWindow != nullptr && ownerWindow->isWindow())
        at.x -= (ownerWindow->windowRect().width - ownerWindow->clientRect().width) / 2;
    m_popup(*m_menu, at);
}

void CTableLayoutMenuContainer::buildMenu()
{
    ITableSidePanelServices& services = tableSidePanelServices();
    m_menu->clear();
    services.checkTablesLayout();
    const int kind = services.tablesLayoutKind();
    // Appends one item; the check mark is set only after the item is in the menu.
    const auto add = [this](const CStringUtf8& text, int command, const char* shortcut, bool checked)
    {
        scl::IMenuItem* item = scl::IMenuItem::createInstance(0, text, command, shortcut, false);
        m_menu->appendItem(item);
        if (checked)
            item->setChecked(true);
    };
    add(m_owner->getText("dlg.table.context-menu.tables-tile"), kTileCommand, "Ctrl+9",
        kind == ITableSidePanelServices::layoutTile);
    add(m_owner->getText("dlg.table.context-menu.tables-cascade"), kCascadeCommand, "Ctrl+0",
        kind == ITableSidePanelServices::layoutCascade);
    add(m_owner->getText("dlg.table.context-menu.save-tables-layout"), kSaveCommand, "", false);
    add(m_owner->getText("dlg.table.context-menu.manage-tables-layouts"), kManageCommand, "", false);
    m_layoutItemCount = 0;
    // The name stays empty unless a saved layout is in force, so under tile or cascade no saved
    // item gets a check mark.
    const CStringUtf8 current =
        kind == ITableSidePanelServices::layoutSaved ? services.tablesLayoutName() : CStringUtf8();
    for (const CStringUtf8& name : services.tablesLayoutNames())
    {
        // Ids run from 47688 to 47694, so the eighth name would need 47695 and the loop stops with
        // seven items. A longer list is cut here and the count stays at 7.
        if (kFirstLayoutCommand + m_layoutItemCount > kLastLayoutCommand)
            break;
        add(name, kFirstLayoutCommand + m_layoutItemCount, "", !current.empty() && name == current);
        ++m_layoutItemCount;
    }
    m_owner->CustomizeMenuItems(*m_menu);
    m_menu->setEventProcessor(this);
}

// Events from a menu other than this container's own are ignored. A saved layout is applied by the
// item's text, not by its position, so the text must remain the layout's name.
void CTableLayoutMenuContainer::menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId)
{
    if (menu != m_menu.get())
        return;
    ITableSidePanelServices& services = tableSidePanelServices();
    if (commandId == kTileCommand)
        services.arrangeTablesTile();
    else if (commandId == kCascadeCommand)
        services.arrangeTablesCascade();
    else if (commandId == kSaveCommand)
        saveLayout();
    else if (commandId == kManageCommand)
        m_runManagementDialog();
    else if (commandId >= kFirstLayoutCommand && commandId <= kLastLayoutCommand && item != nullptr)
        services.applyTablesLayout(item->text());
}

void CTableLayoutMenuContainer::saveLayout()
{
    // The test asks whether the next free id is still in range: with six items 47694 is, with
    // seven 47695 is not. The count dates from the last buildMenu.
    if (m_layoutItemCount + kFirstLayoutCommand > kLastLayoutCommand)
    {
        // Without a form the message is skipped, but the save is still refused.
        if (scl::IForm* form = m_owner->dialogForm())
            form->showError(CLocalizedStringBundle::instanceGetText(
                                "error-message.table.tables-layouts-save-limit-exceeded"),
                            "Kav Poker");
        return;
    }
    CTablesLayoutNameDialog dialog(m_owner->notificationSink().dataModelPtr(), m_owner->notificationPump(),
                                   CTablesLayoutNameDialog::kSaveMode);
    // Only the dialog result 1 saves; any other result leaves the layouts as they are.
    if (m_runNameDialog(dialog) == 1)
        tableSidePanelServices().saveTablesLayout(dialog.layoutName());
}

} // namespace Poker::forms
