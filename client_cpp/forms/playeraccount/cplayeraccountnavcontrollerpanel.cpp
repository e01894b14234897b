/*
 * Frames the account pages: each constructor creates a root page for its setting, table or lobby,
 * and a shared last step puts it on the navigation stack and creates the close button. Loading the
 * skin then gives that button its window, if the skin describes one. The close button and a press
 * outside the view area both end in the same closing method, which acts only while the panel is a
 * live dialog with a window.
 */
#include "forms/playeraccount/cplayeraccountnavcontrollerpanel.h"

#include "forms/playeraccount/cplayeraccountpanel.h"
#include "forms/playeraccount/cplayeraccounttablepanel.h"
#include "forms/table/window/ctabledialogcommon.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kAccountNavButtonStyle = 11;

} // namespace

CPlayerAccountNavControllerPanel::CPlayerAccountNavControllerPanel(CTableDialogCommon* window,
                                                                   scl::IMenu* menu)
    : CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>(
          window->notificationSink().dataModelPtr(), window->notificationPump(), nullptr, nullptr, window),
      m_tableRoot(true)
{
    // Created in the body and not in the initializer list, because the page receives this panel as
    // its navigation and the base must be complete by then.
    m_root = new CPlayerAccountTablePanel(this, window, menu);
    finishConstruction();
}

CPlayerAccountNavControllerPanel::CPlayerAccountNavControllerPanel(cdm::IClientSessionState* dataModel,
                                                                   cc::CNotificationPump* pump,
                                                                   gui::CPokerDialogsHolder* holder)
    : CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, nullptr, nullptr, holder)
{
    m_root = new CPlayerAccountPanel(dataModel, pump, this);
    finishConstruction();
}

// Expects m_root to be set already. The close button object is created last, so until then
// m_btnClose is null, which destroyWindow allows for.
void CPlayerAccountNavControllerPanel::finishConstruction()
{
    setRootPanel(m_root, new scl::CViewStackItemInfo(CStringUtf8(), getText("common-string.button.back"),
                                                     CStringUtf8()));
    m_btnClose.reset(scl::IButton::createInstance(0, this));
}

CPlayerAccountNavControllerPanel::~CPlayerAccountNavControllerPanel()
{
    // The stack deletes its views, the root page among them.
    CPlayerAccountNavControllerPanel::destroyWindow();
}

// May run more than once, by an explicit call and again from the destructor; the window test makes
// the second pass skip the button. The button's window goes before the panel's own.
void CPlayerAccountNavControllerPanel::destroyWindow()
{
    if (m_btnClose && scl::WIN(m_btnClose.get())->isWindow())
        scl::WIN(m_btnClose.get())->destroyWindow();
    CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>::destroyWindow();
}

// The most specific node the skin has wins: the table's node for a table root, then the common
// account node, then the base's path. A table panel therefore still loads from a skin that has
// only the common node.
CStringUtf8 CPlayerAccountNavControllerPanel::skinPath() const
{
    const gui::CResLoader& loader = resLoader();
    if (m_tableRoot && loader.hasNode("/playeraccounttablenavigationcontroller"))
        return "/playeraccounttablenavigationcontroller";
    if (loader.hasNode("/playeraccountnavigationcontroller"))
        return "/playeraccountnavigationcontroller";
    return CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>::skinPath();
}

void CPlayerAccountNavControllerPanel::LoadSkin()
{
    CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>::LoadSkin();
    // The skin can be loaded again, and the new one may have no close button; the window left from
    // the earlier skin is then destroyed, while the button object stays for the next load.
    const CStringUtf8 path = skinPath() + "/btn_close";
    if (resLoader().hasNode(path))
        resLoader().loadButton(this, kCloseId, path, kAccountNavButtonStyle,
                               getText("common-string.button.close"), *m_btnClose);
    else if (scl::WIN(m_btnClose.get())->isWindow())
        scl::WIN(m_btnClose.get())->destroyWindow();
}

void CPlayerAccountNavControllerPanel::buttonClicked(scl::IButton* button)
{
    // The null test keeps a null sender from matching an empty m_btnClose; other senders go to the
    // base, which handles the navigation.
    if (button != nullptr && button == m_btnClose.get())
    {
        closeAccountPanel();
        return;
    }
    CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>::buttonClicked(button);
}

void CPlayerAccountNavControllerPanel::closeAccountPanel()
{
    // The dialog check comes first, so that a panel no longer known as a dialog is not closed
    // again.
    if (gui::IPokerDialog::isPokerDialog(this) && isWindow())
        ClosePanel(kCloseId);
}

// A press inside the view area belongs to the page shown there and is ignored. While the area has
// no window, a press anywhere on the panel closes it.
void CPlayerAccountNavControllerPanel::mousePressed(const scl::CPoint& pos, bool, bool)
{
    scl::IWindow* area = scl::WIN(m_viewArea.get());
    if (area->isWindow() && area->windowRect().contains(pos))
        return;
    closeAccountPanel();
}

gui::IPokerPanel* createLobbyAccountPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                          gui::CPokerDialogsHolder* holder)
{
    return new CPlayerAccountNavControllerPanel(dataModel, pump, holder);
}

} // namespace Poker::forms
