/*
 * Shows the policy text in a single shared dialog that instance() creates on demand and whose
 * window it makes again when it has none. The destructor clears the shared pointer, so a later
 * instance() call starts with a new object. Captions and skin come from the client, not from an
 * owning window.
 */
#include "forms/messages/cdisconnectionpolicyinfodialog.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "forms/formskin.h"

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

CDisconnectionPolicyInfoDialog* CDisconnectionPolicyInfoDialog::s_instance = nullptr;

CDisconnectionPolicyInfoDialog::CDisconnectionPolicyInfoDialog(cdm::IClientSessionState* dataModel,
                                                               cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true), m_reText(this), m_btnClose(this, false, false)
{
}

CDisconnectionPolicyInfoDialog::~CDisconnectionPolicyInfoDialog()
{
    destroyWindow();
    // The constructor is public, so an object other than the shared one may end here; it must
    // leave the pointer alone.
    if (s_instance == this)
        s_instance = nullptr;
}

CDisconnectionPolicyInfoDialog* CDisconnectionPolicyInfoDialog::instance(cdm::IClientSessionState* dataModel,
                                                                         cc::CNotificationPump* pump)
{
    if (s_instance == nullptr)
    {
        // A null dataModel replaces both values, even a pump that was passed in. Once the dialog
        // exists, both arguments are ignored.
        if (dataModel == nullptr)
            if (cc::CAppManager* manager = cc::CAppManager::instance())
            {
                dataModel = manager->dataModel();
                pump = manager->notificationPump();
            }
        s_instance = new CDisconnectionPolicyInfoDialog(dataModel, pump);
    }
    CDisconnectionPolicyInfoDialog* dialog = s_instance;
    if (!dialog->isWindow())
        dialog->createTopLevelForm(nullptr);
    return dialog;
}

gui::CResLoader& CDisconnectionPolicyInfoDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CDisconnectionPolicyInfoDialog::stringBundle() const
{
    return clientStrings();
}

void CDisconnectionPolicyInfoDialog::destroyWindow()
{
    // The controls are members, so only their windows are destroyed here. The isWindow test lets
    // this run again from the destructor after an earlier call.
    for (scl::IWindow* control : std::initializer_list<scl::IWindow*>{&m_reText, &m_btnClose})
        if (control->isWindow())
            control->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

void CDisconnectionPolicyInfoDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.disconnection-policy.caption"));
    gui::CResLoader& loader = resLoader();
    loader.loadRichEdit(this, -1, skinPath() + "/re", 0, m_reText);
    loader.loadButton(this, 0, skinPath() + "/btn-close", 3, getText("common-string.button.close"),
                      m_btnClose);
}

void CDisconnectionPolicyInfoDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        // The exception's text serves as the key of the message to show. The return below keeps
        // setReadOnly away from a form that has just been closed.
        showError(getText(e.what()), "Kav Poker");
        closeForm(0);
        return;
    }
    m_reText.setReadOnly(true);
}

void CDisconnectionPolicyInfoDialog::buttonClicked(scl::IButton*)
{
    closeDialog(0);
}

void CDisconnectionPolicyInfoDialog::queueNotification(const cdm::CNotification* notification)
{
    // The shared object can exist without a window; notifications are dropped then.
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
