/*
 * Runs the second-step code entry of a login. The type and delivery text are taken from the login
 * services and shown in skin-built controls, and each edit of the code refreshes the login button.
 * Sending repeats the stored login and password with the typed code, and ending hands a result to
 * the enclosing host or root dialog. The pieces meet in the concrete panel's own dialog, so a
 * control is touched only after a check that its window exists. One static pointer tracks the
 * newest panel so that it can be brought forward from outside.
 */
#include "forms/login/ilogintfacodepanel.h"

#include "forms/login/clogintfacodepanelimpl.h"
#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kTfaPanelButtonStyle = 11;
constexpr int kTfaLoginMessageType = 4;
constexpr int kRegisterMessageType = 36;

} // namespace

ILoginTfaCodePanel* ILoginTfaCodePanel::sm_tfaCodePanel = nullptr;

// The base constructor cannot build controls, because ownDialog() is pure virtual until the
// concrete panel exists; loadControls() is therefore a separate step.
ILoginTfaCodePanel::ILoginTfaCodePanel(bool tableVariant, CStringUtf8 skinPath)
    : m_tableVariant(tableVariant), m_skinPath(std::move(skinPath))
{
    sm_tfaCodePanel = this;
}

ILoginTfaCodePanel::~ILoginTfaCodePanel()
{
    // A newer panel may have registered itself already: with A made, then B, destroying A must
    // leave the pointer on B.
    if (sm_tfaCodePanel == this)
        sm_tfaCodePanel = nullptr;
}

// The result comes from a plain new, so the caller owns it and must handle null for an unknown
// back end.
ILoginTfaCodePanel* ILoginTfaCodePanel::create(int backEnd, cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, bool tableVariant,
                                               const CStringUtf8& skinPath)
{
    if (backEnd == 0)
        return new CLoginTfaCodePanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tableVariant, skinPath);
    if (backEnd == 1)
        return new CLoginTfaCodePanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tableVariant, skinPath);
    return nullptr;
}

CStringUtf8 ILoginTfaCodePanel::defaultSkinPath(bool tableVariant)
{
    if (tableVariant && clientResLoader().hasNode("/login_tfacode_table"))
        return "/login_tfacode_table";
    return "/login_tfacode";
}

CStringUtf8 ILoginTfaCodePanel::ownSkinPath() const
{
    return m_skinPath.empty() ? defaultSkinPath(m_tableVariant) : m_skinPath;
}

void ILoginTfaCodePanel::takeTfaState()
{
    ILoginServices& services = loginServices();
    // Type and text are copied before takeTfaDetails(), which resets what the manager holds;
    // asking afterwards would lose them.
    m_tfaType = services.tfaType();
    m_message = services.tfaInfoText();
    services.takeTfaDetails();
}

CStringUtf8 ILoginTfaCodePanel::typeText() const
{
    // The cast is needed only because ownDialog() is not const; the dialog is just read here.
    const gui::IPokerDialog& dialog = const_cast<ILoginTfaCodePanel*>(this)->ownDialog();
    // The type is a character code kept in an int32_t, so the initial '_' ends in the default
    // branch and reads as unknown.
    switch (m_tfaType)
    {
    case 'E':
        return dialog.getText("dlg.login.tfa-type.email");
    case 'G':
        return dialog.getText("dlg.login.tfa-type.ga");
    case 'S':
        return dialog.getText("dlg.login.tfa-type.sms");
    default:
        return dialog.getText("dlg.login.tfa-type.unknown");
    }
}

void ILoginTfaCodePanel::loadControls()
{
    gui::IPokerDialog& dialog = ownDialog();
    auto* parent = dynamic_cast<scl::IWindow*>(&dialog);
    gui::CResLoader& loader = dialog.resLoader();
    const CStringUtf8 path = ownSkinPath();
    // The skin's own wording wins, and the common string stands in when the skin has none.
    const auto buttonText = [&dialog](const char* own, const char* common)
    { return dialog.hasText(own) ? dialog.getText(own) : dialog.getText(common); };
    loader.loadStatic(parent, -1, path + "/st-tfa-type", 0, typeText(), *m_stType);
    loader.loadStatic(parent, -1, path + "/st-tfa-info", 0, m_message + "\n", *m_stInfo);
    // The caption and, below, the cancel button are optional: without their node they are not
    // loaded, and later code must check for their window.
    if (dialog.checkControlNode("/st-tfa-cap", scl::WIN(m_stCap.get())))
        loader.loadStatic(parent, -1, path + "/st-tfa-cap", 0, dialog.getText("dlg.login.st-tfa-cap"),
                          *m_stCap);
    loader.loadEdit(parent, kCodeEditId, path + "/e-tfa", 0, CStringUtf8(), *m_edit);
    m_edit->setPlaceholderText(dialog.getText("dlg.login.tfa-edit-placeholder"));
    loader.loadButton(parent, kLoginId, path + "/btn-login", kTfaPanelButtonStyle,
                      buttonText("dlg.login.btn-tfa-login", "common-string.button.login"), *m_btnLogin);
    if (dialog.checkControlNode("/btn-cancel", scl::WIN(m_btnCancel.get())))
        loader.loadButton(parent, kCancelId, path + "/btn-cancel", kTfaPanelButtonStyle,
                          buttonText("dlg.login.btn-tfa-cancel", "common-string.button.cancel"),
                          *m_btnCancel);
}

// Copies the code from the edit to m_code when save is true, and back when false. False means the
// panel has no window, and m_code then keeps its last value; a missing edit still gives true.
bool ILoginTfaCodePanel::exchangeCode(bool save)
{
    auto* window = dynamic_cast<scl::IWindow*>(&ownDialog());
    if (!controlExists(window))
        return false;
    if (scl::IWindow* edit = window->findChildWindow(kCodeEditId))
    {
        if (save)
            m_code = edit->text();
        else
            edit->setText(m_code);
    }
    return true;
}

void ILoginTfaCodePanel::enablePanelControls()
{
    scl::IWindow* button = scl::WIN(m_btnLogin.get());
    if (!controlExists(button))
        return;
    ILoginServices& services = loginServices();
    // The code is read first, since the condition below tests m_code and not the edit.
    exchangeCode(true);
    // A pending login or registration keeps the button disabled, so a second click cannot send the
    // same code twice.
    button->setEnabled(services.isLobbyConnected() && !services.isLoggedIn() &&
                       !services.hasPendingLobbyRequest(kTfaLoginMessageType) &&
                       !services.hasPendingLobbyRequest(kRegisterMessageType) && !m_code.empty());
}

void ILoginTfaCodePanel::focusCode()
{
    if (scl::IWindow* edit = scl::WIN(m_edit.get()); controlExists(edit))
        edit->setFocus();
}

void ILoginTfaCodePanel::editTextChanged(scl::IEdit* edit)
{
    if (edit == m_edit.get())
        ownDialog().enableControlsNow();
}

bool ILoginTfaCodePanel::sendLogin()
{
    exchangeCode(true);
    if (m_code.empty())
    {
        // An empty code sends nothing: the warning is shown first, then the focus returns to the
        // edit for typing.
        scl::IWindow* edit = scl::WIN(m_edit.get());
        if (!controlExists(edit))
            return false;
        gui::IPokerDialog& dialog = ownDialog();
        if (scl::IForm* form = dialog.dialogForm())
            form->showWarning(dialog.getText("error-message.dialog-data.empty-value"),
                              dynamic_cast<scl::IWindow*>(&dialog)->text());
        edit->setFocus();
        return false;
    }
    ILoginServices& services = loginServices();
    // The cast fixes which base address is passed, since the services take the requester as const
    // void* and an untyped pointer cannot be adjusted later.
    services.login(services.storedLogin(), services.storedPassword(), m_code, m_tfaType,
                   static_cast<const cc::IQueuedNotificationSink*>(&ownDialog()));
    ownDialog().enableControlsNow();
    return true;
}

void ILoginTfaCodePanel::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == kCancelId)
        finish(0);
    else if (id == kLoginId)
        sendLogin();
}

void ILoginTfaCodePanel::finish(int result)
{
    auto* window = dynamic_cast<scl::IWindow*>(&ownDialog());
    if (!controlExists(window))
        return;
    // A direct parent that listens to buttons gets the matching button as if clicked and decides
    // itself how to end; only without one is the root dialog closed with the result.
    scl::IWindow* parent = window->parentWindow(false);
    if (auto* host = dynamic_cast<scl::IButtonEvents*>(parent))
    {
        host->buttonClicked(result == 1 ? m_btnLogin.get() : m_btnCancel.get());
        return;
    }
    if (auto* root = dynamic_cast<gui::IPokerDialog*>(window->rootWindow(false)))
        root->closeDialog(result);
}

void ILoginTfaCodePanel::activateOpenPanel()
{
    ILoginTfaCodePanel* panel = sm_tfaCodePanel;
    if (!panel)
        return;
    auto* window = dynamic_cast<scl::IWindow*>(&panel->ownDialog());
    if (!controlExists(window))
        return;
    if (auto* root = dynamic_cast<scl::IForm*>(window->rootWindow(false)))
        root->bringToFront();
    // The form comes forward before the panel is raised and focused; selecting the old code lets
    // the next typed character replace it.
    window->raise();
    if (scl::IWindow* edit = scl::WIN(panel->m_edit.get()); controlExists(edit))
    {
        edit->setFocus();
        panel->m_edit->selectAll();
    }
}

void ILoginTfaCodePanel::destroyControls()
{
    // Only the windows are destroyed here; the control objects stay with their unique_ptr members,
    // and controls the skin never made are skipped.
    for (scl::IWindow* control :
         {scl::WIN(m_stType.get()), scl::WIN(m_stInfo.get()), scl::WIN(m_stCap.get()), scl::WIN(m_edit.get()),
          scl::WIN(m_btnLogin.get()), scl::WIN(m_btnCancel.get())})
        destroyControl(control);
}

} // namespace Poker::forms
