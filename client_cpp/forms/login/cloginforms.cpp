/*
 * Connects the application manager to the login dialogs in both directions. CLoginForms creates
 * the dialogs behind small form interfaces, and reports or raises one that is already open.
 * CManagerLoginHost serves the other way, giving the code dialogs the main window, the two-factor
 * type and a route to the data model's login. Since the manager may not exist, the host asks for
 * its instance in each call that needs it and falls back to a neutral result.
 */
#include "forms/login/cloginforms.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/iappwindows.h"
#include "forms/formskin.h"
#include "forms/login/clogindialog.h"
#include "forms/login/ilogintfacodedialog.h"
#include "forms/login/ilogintfacodepanel.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iform.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// A null dialog gives a null form, so a caller of doModal() may pass no parent.
scl::IForm* formOf(gui::IPokerDialog* dialog)
{
    return dialog ? dialog->dialogForm() : nullptr;
}

// Passes the manager's calls on to a login dialog it holds itself. The setters fill the dialog
// before doModal(), and the getters still work after it returns, because the dialog lives as long
// as this object.
class CLoginDialogForm : public utils::ILoginDialogForm
{
public:
    CLoginDialogForm(cdm::CClientDataModel* dataModel, cc::CNotificationPump* pump, bool tableParent,
                     bool codeMode)
        : m_dialog(dataModel, pump, tableParent, codeMode)
    {
    }
    void setLoginName(const CStringUtf8& name) override { m_dialog.setLogin(name); }
    void setPassword(const CStringUtf8& password) override { m_dialog.setPassword(password); }
    void setSavePassword(bool save) override { m_dialog.setSavePassword(save); }
    CStringUtf8 loginName() const override { return m_dialog.login(); }
    CStringUtf8 password() const override { return m_dialog.password(); }
    CStringUtf8 tfaCode() const override { return m_dialog.tfaCode(); }
    bool savePassword() const override { return m_dialog.savePassword(); }
    int doModal(gui::IPokerDialog* parent) override { return m_dialog.doModal(formOf(parent)); }

private:
    // Held by value, which is why the dialog's constructor turns m_deleteOnClose off.
    CLoginDialog m_dialog;
};

// Owns the separate code dialog. Creation may yield null, so hasSkinNode() is to be asked before
// doModal(), which uses the dialog without testing it.
class CTfaCodeForm : public utils::ILoginTfaCodeForm
{
public:
    CTfaCodeForm(cdm::CClientDataModel* dataModel, cc::CNotificationPump* pump, bool tableParent)
        : m_dialog(ILoginTfaCodeDialog::create(dataModel, pump, tableParent))
    {
    }
    bool hasSkinNode() const override
    {
        // The null test comes first and guards the call for the skin path. One false covers both a
        // missing dialog and a skin without its node.
        return m_dialog && clientResLoader().hasNode(m_dialog->codeDialog().skinPath());
    }
    int doModal(gui::IPokerDialog* parent) override
    {
        // The dialog interface does not expose scl::IForm, so the form is found by a cast across
        // the object. If it has none, the result is 0, as for a closing without success.
        auto* form = dynamic_cast<scl::IForm*>(&m_dialog->codeDialog());
        return form ? form->doModal(formOf(parent)) : 0;
    }

private:
    std::unique_ptr<ILoginTfaCodeDialog> m_dialog;
};

} // namespace

bool CLoginForms::isLoginDialogOpen() const
{
    return CLoginDialog::openDialog() != nullptr;
}

void CLoginForms::bringOpenLoginDialogForward()
{
    CLoginDialog::bringOpenDialogToFront();
}

void CLoginForms::switchOpenLoginDialogToCodeMode()
{
    // Both calls do nothing when no dialog is open, and the second leaves one that already asks
    // for the code unchanged.
    CLoginDialog::bringOpenDialogToFront();
    CLoginDialog::switchToTfaMode();
}

std::unique_ptr<utils::ILoginDialogForm> CLoginForms::createLoginDialog(cdm::CClientDataModel* dataModel,
                                                                        cc::CNotificationPump* pump,
                                                                        bool tableParent, bool codeMode)
{
    return std::make_unique<CLoginDialogForm>(dataModel, pump, tableParent, codeMode);
}

bool CLoginForms::isTfaCodePanelOpen() const
{
    return ILoginTfaCodePanel::openPanel() != nullptr;
}

void CLoginForms::bringOpenTfaCodePanelForward()
{
    ILoginTfaCodePanel::activateOpenPanel();
}

std::unique_ptr<utils::ILoginTfaCodeForm> CLoginForms::createTfaCodeDialog(cdm::CClientDataModel* dataModel,
                                                                           cc::CNotificationPump* pump,
                                                                           bool tableParent)
{
    return std::make_unique<CTfaCodeForm>(dataModel, pump, tableParent);
}

// Gives null until the manager has a main dialog. If that dialog is not a gui::IPokerDialog, the
// main lobby's dialog stands in for it.
gui::IPokerDialog* CManagerLoginHost::mainDialog() const
{
    cc::CAppManager* manager = cc::CAppManager::instance();
    if (!manager || !manager->mainDialog())
        return nullptr;
    if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(manager->mainDialog()))
        return dialog;
    return mainLobbyDialog();
}

void CManagerLoginHost::setLoginShown()
{
    if (cc::CAppManager* manager = cc::CAppManager::instance())
        manager->setLoginOffered(true);
}

char CManagerLoginHost::tfaType() const
{
    cc::CAppManager* manager = cc::CAppManager::instance();
    // Without a manager the answer is '_', the same value CLoginDialog sends for a plain login.
    return manager ? static_cast<char>(manager->tfaType()) : '_';
}

bool CManagerLoginHost::isLoggedIn(cdm::CClientDataModel* dataModel) const
{
    return dataModel && dataModel->isAuthorized();
}

void CManagerLoginHost::requestLogin(const CStringUtf8& loginName, const CStringUtf8& password,
                                     const CStringUtf8& code, char tfaType, gui::IPokerDialog* parent)
{
    cc::CAppManager* manager = cc::CAppManager::instance();
    cdm::CClientDataModel* model = manager ? manager->dataModel() : nullptr;
    // With no manager, no model or a session already authorised, the request is dropped silently;
    // the caller gets no result to tell by.
    if (!model || model->isAuthorized())
        return;
    // A void pointer keeps only an address, so the parent is first cast to the sink base, just as
    // CLoginDialog passes itself. Casting the dialog pointer directly could give another address
    // for the same object. Without a parent the manager's own requester is used.
    const void* requester =
        parent ? static_cast<const void*>(static_cast<const cc::IQueuedNotificationSink*>(parent))
               : manager->requester();
    // Where char is signed, a type above 127 would widen to a negative number: 200 would arrive as
    // -56. Going through unsigned char keeps it 200.
    model->login(loginName, password, code, static_cast<unsigned char>(tfaType), requester);
}

} // namespace Poker::forms
