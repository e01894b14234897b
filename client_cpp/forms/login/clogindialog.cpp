/*
 * Runs the login form from its skin to a logged-in end. LoadSkin() builds the controls,
 * InitDialog() folds away or focuses the code row by mode, and EnableControls() derives what is
 * usable from the lobby state and m_tfaMode. A press goes through clicked(), which copies the
 * edits into the members, checks them and sends the login. The answer comes later through
 * queueNotification(), which ends the dialog with 1 once the session is logged in. The static
 * sm_loginDialog lets other code find the dialog and turn it to code mode in place.
 */
#include "forms/login/clogindialog.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/iloginservices.h"
#include "forms/login/loginboxes.h"
#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/xml/exmlexception.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"

#include <QPointer>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kLoginButtonStyle = 9;
constexpr unsigned kLinkStyle = 2;
constexpr unsigned kLinkButtonStyle = 1;
// Matched against both pending lobby requests and answered ones, so the button state, signUp() and
// m_loginSent all follow the same message.
constexpr int kLoginMessageType = 4;

} // namespace

// Set by the constructor, cleared by formClosed() or the destructor. It does not own the dialog,
// and a newer dialog takes the place of an earlier one.
CLoginDialog* CLoginDialog::sm_loginDialog = nullptr;

// Name and password start from the stored credentials, and the setters can replace them. The
// controls are only created here; LoadSkin() gives them their id, skin node and text.
CLoginDialog::CLoginDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           bool tableVariant, bool tfaMode)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, false), m_login(loginServices().storedLogin()),
      m_password(loginServices().storedPassword()), m_skinPath("/login"), m_tfaMode(tfaMode),
      m_stUserId(scl::IStatic::createInstance(0, nullptr)),
      m_stPassword(scl::IStatic::createInstance(0, nullptr)),
      m_stTfa(scl::IStatic::createInstance(0, nullptr)),
      m_stCannotConnect(scl::IStatic::createInstance(0, nullptr)),
      m_lblForgot(scl::IHyperLink::createInstance(0, this)),
      m_lblSignup(scl::IHyperLink::createInstance(0, this)),
      m_btnLogin(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this)),
      m_btnForgot(scl::IButton::createInstance(0, this)), m_btnSignup(scl::IButton::createInstance(0, this)),
      m_edtUsername(scl::IEdit::createInstance(0, this)),
      m_edtPassword(scl::IEdit::createInstance(0, this, true)), m_edtTfa(scl::IEdit::createInstance(0, this)),
      m_chkBox(scl::ICheckBox::createInstance(0, this))
{
    // CLoginDialogForm holds the dialog by value and reads its fields through getters, so closing
    // must not delete the object.
    m_deleteOnClose = false;
    sm_loginDialog = this;
    // The path has to be settled before LoadSkin(), which builds its node names on it: with the
    // table skin the login button is sought at "/login_table/btn_login". Without that node the
    // table variant stays on "/login".
    if (tableVariant && resLoader().hasNode("/login_table"))
        m_skinPath = "/login_table";
}

CLoginDialog::~CLoginDialog()
{
    // Another dialog may have registered itself since; its entry must survive this destructor.
    if (sm_loginDialog == this)
        sm_loginDialog = nullptr;
    // A virtual call in a destructor goes no further down than this class, so this runs
    // CLoginDialog::destroyWindow(), while the controls it hands to destroyControl() still exist.
    destroyWindow();
}

gui::CResLoader& CLoginDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CLoginDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CLoginDialog::captionText() const
{
    return getText("dlg.login.st-login");
}

bool CLoginDialog::bringOpenDialogToFront()
{
    if (!sm_loginDialog)
        return false;
    // A dialog object without a window still counts as open: nothing is raised, yet the result is
    // true.
    if (sm_loginDialog->isWindow())
        sm_loginDialog->bringToFront();
    return true;
}

CStringUtf8 CLoginDialog::acceptedLoginsText() const
{
    if (!hasText("dlg.login.name-edit-placeholder-union"))
        return CStringUtf8();
    const CStringUtf8 delimiter =
        hasText("dlg.login.delimiter") ? getText("dlg.login.delimiter") : CStringUtf8("/");
    const CLoginKinds kinds = loginServices().loginKinds();
    CStringUtf8 text;
    // Adds a kind only if it is accepted and has a text, and puts the delimiter before each one
    // but the first. With nick and phone accepted and "/" as delimiter, the result is the nick
    // text, "/", the phone text, with no stray delimiter for the email left out.
    const auto append = [&](bool accepted, const char* id)
    {
        if (!accepted || !hasText(id))
            return;
        if (!text.empty())
            text += delimiter;
        text += getText(id);
    };
    append(kinds.nick, "dlg.login.nick");
    append(kinds.email, "dlg.login.email");
    append(kinds.phone, "dlg.login.phone");
    return text;
}

void CLoginDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.login.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8& path = m_skinPath;
    try
    {
        // The label names what the room takes as a login, as the field's placeholder does.
        const CStringUtf8 accepted = acceptedLoginsText();
        loader.loadStatic(this, -1, path + "/st_user_id", 0,
                          accepted.empty() ? getText("dlg.login.st-user-id") : accepted, *m_stUserId);
        loader.loadStatic(this, -1, path + "/st_password", 0, getText("dlg.login.st-password"),
                          *m_stPassword);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        // The labels are optional, the second with the first.
    }
    loader.loadEdit(this, kLoginEditId, path + "/edt_username", 0, CStringUtf8(), *m_edtUsername);
    if (hasText("dlg.login.name-edit-placeholder-union"))
        m_edtUsername->setPlaceholderText(lum::base::formatPlaceholders(
            getText("dlg.login.name-edit-placeholder-union"), acceptedLoginsText()));
    else
        m_edtUsername->setPlaceholderText(getText("dlg.login.name-edit-placeholder"));
    loader.loadEdit(this, kPasswordEditId, path + "/edt_password", 0, CStringUtf8(), *m_edtPassword);
    m_edtPassword->setPlaceholderText(getText("dlg.login.password-edit-placeholder"));
    // The code row is optional in a skin. A missing node leaves its control unloaded, which is why
    // later code asks controlExists() before it touches the row.
    if (loader.hasNode(path + "/st_tfa"))
        loader.loadStatic(this, -1, path + "/st_tfa", 0, getText("dlg.login.st-tfa"), *m_stTfa);
    if (loader.hasNode(path + "/edt_tfa"))
    {
        loader.loadEdit(this, kCodeEditId, path + "/edt_tfa", 0, CStringUtf8(), *m_edtTfa);
        m_edtTfa->setPlaceholderText(getText("dlg.login.tfa-edit-placeholder"));
    }
    // Without the box, m_savePassword keeps the value it was given, as updateData() finds no
    // control to read, and InitDialog() has no boundary for folding the code row.
    try
    {
        loader.loadCheckBox(this, kRememberId, path + "/chk_box", 0, getText("dlg.login.chk-remember"),
                            *m_chkBox);
    }
    catch (const lum::base::xml::EXmlException&)
    {
    }
    if (loader.hasNode(path + "/st_cannot_connect"))
    {
        loader.loadStatic(this, -1, path + "/st_cannot_connect", 0, cannotConnectText(), *m_stCannotConnect);
        // The reason is a sentence or two: wrapped in full, never cut short.
        m_stCannotConnect->setWordWrap(true);
        scl::WIN(m_stCannotConnect.get())->applyText();
    }
    loader.loadButton(this, kLoginButtonId, path + "/btn_login", kLoginButtonStyle,
                      getText("common-string.button.login"), *m_btnLogin);
    loader.loadButton(this, 0, path + "/btn_cancel", kLoginButtonStyle,
                      getText("common-string.button.cancel"), *m_btnCancel);
    // The skin may offer a link or a button. Both are loaded under the same id, so clicked()
    // handles them alike. Only the link's absence is caught: if the button cannot be loaded
    // either, the exception leaves LoadSkin(). The sign-up control below follows the same pattern.
    try
    {
        loader.loadHyperLink(this, kForgotId, path + "/lbl_forgot", kLinkStyle,
                             getText("dlg.login.lbl-forgot"), *m_lblForgot);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        loader.loadButton(this, kForgotId, path + "/btn_forgot", kLinkButtonStyle,
                          getText("dlg.login.lbl-forgot"), *m_btnForgot);
    }
    try
    {
        loader.loadHyperLink(this, kSignUpId, path + "/lbl_signup", kLinkStyle,
                             getText("dlg.login.lbl-signup"), *m_lblSignup);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        loader.loadButton(this, kSignUpId, path + "/btn_signup", kLinkButtonStyle,
                          getText("dlg.login.lbl-signup"), *m_btnSignup);
    }
    if (loader.hasNode(path + "/language_button_panel"))
        createLanguagePanel();
}

void CLoginDialog::createLanguagePanel()
{
    // Loading the skin again must not leave a second panel behind.
    destroyLanguagePanel();
    cdm::IClientSessionState* session = m_notificationSink.dataModelPtr();
    cc::CNotificationPump* pump = m_notificationPump;
    const CStringUtf8 path = m_skinPath + "/language_button_panel";
    gui::CResLoader& loader = resLoader();
    // The factory captures the session, pump and path by value and the loader by reference. It
    // returns null if no panel was created or the skin lacks the node, deleting the panel in the
    // second case.
    gui::IPokerPanel* panel = createPanel(
        this,
        [session, pump, path, &loader]() -> gui::IPokerPanel*
        {
            ILanguageButtonPanel* created = ILanguageButtonPanel::create(0, session, pump, path);
            if (created && !loader.hasNode(path))
            {
                delete created->asPanel();
                return nullptr;
            }
            return created ? created->asPanel() : nullptr;
        },
        true, true);
    // A dynamic_cast of null gives null, so a failed creation simply leaves the dialog without a
    // language panel.
    m_languagePanel = dynamic_cast<ILanguageButtonPanel*>(panel);
    if (m_languagePanel)
        dynamic_cast<scl::IWindow*>(panel)->showWindowImmediately(true);
}

void CLoginDialog::destroyLanguagePanel()
{
    if (!m_languagePanel)
        return;
    gui::IPokerPanel* panel = m_languagePanel->asPanel();
    // Cleared before the panel is destroyed, so a nested call during the teardown finds null and
    // returns instead of destroying the panel twice.
    m_languagePanel = nullptr;
    gui::IPokerDialog::destroyPanel(panel);
}

void CLoginDialog::closeLanguageList()
{
    if (m_languagePanel)
        m_languagePanel->closeSelectionPanel();
}

void CLoginDialog::InitDialog()
{
    setBorderless();
    // A failed setup is shown as a warning and closes the form with 0, a result that
    // validateFields() accepts even with empty fields. The return then keeps the code below from
    // touching controls that may not have been loaded.
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        showWarning(errorText(e), getText("dlg.login.caption"));
        closeForm(0);
        return;
    }
    catch (...)
    {
        showWarning(getText("dlg.login.unexpected-error"), getText("dlg.login.caption"));
        closeForm(0);
        return;
    }
    EnableControls();
    if (m_tfaMode)
    {
        // Name and password are disabled in this mode, so the focus belongs in the code field. The
        // early return also skips the folding below, which leaves the code row visible.
        if (controlExists(scl::WIN(m_edtTfa.get())))
            scl::WIN(m_edtTfa.get())->setFocus();
        return;
    }
    // The code is asked for in a step of its own: until then its row is folded away, so no
    // disabled field stands where a player would type.
    for (scl::IWindow* control : {scl::WIN(m_stTfa.get()), scl::WIN(m_edtTfa.get())})
        if (controlExists(control))
            AddExpandingControl(control);
    // Folding needs both a code control to hide and the check box as the boundary of the band. If
    // either is missing, the layout stays as loaded.
    if (!m_expandingControls.empty() && controlExists(scl::WIN(m_chkBox.get())))
    {
        SetExpandingBoundaryControl(scl::WIN(m_chkBox.get()));
        refoldBand();
    }
    scl::WIN(m_edtUsername.get())->setFocus();
}

void CLoginDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    ILoginServices& services = loginServices();
    const bool connected = services.isLobbyConnected();
    // The button is usable only with the lobby connected and no login request pending, so a second
    // press cannot send the same login again while the first is unanswered.
    if (controlExists(scl::WIN(m_btnLogin.get())))
        scl::WIN(m_btnLogin.get())
            ->setEnabled(connected && !services.hasPendingLobbyRequest(kLoginMessageType));
    // While the lobby is away the form says why Log in waits, and what happens once it is back.
    if (scl::IWindow* line = scl::WIN(m_stCannotConnect.get()); controlExists(line))
    {
        // The wording depends on whether the login will be repeated by itself, which can change
        // while the line is shown. It is set only when it differs.
        if (!connected && line->text() != cannotConnectText())
            line->setText(cannotConnectText());
        line->showWindowImmediately(!connected);
    }
    // The two rows exclude each other: name and password are open in plain mode, the code in code
    // mode.
    for (scl::IWindow* control : {scl::WIN(m_stUserId.get()), scl::WIN(m_edtUsername.get()),
                                  scl::WIN(m_stPassword.get()), scl::WIN(m_edtPassword.get())})
        if (controlExists(control))
            control->setEnabled(!m_tfaMode);
    for (scl::IWindow* control : {scl::WIN(m_stTfa.get()), scl::WIN(m_edtTfa.get())})
        if (controlExists(control))
            control->setEnabled(m_tfaMode);
}

// Copies from controls to members with save true, and from members to controls with false. Without
// a window it does nothing and returns false. A control that is not found is skipped, so its
// member keeps the old value.
bool CLoginDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    const auto exchange = [this, save](int id, CStringUtf8& member)
    {
        if (scl::IWindow* edit = findChildWindow(id))
        {
            if (save)
                member = edit->text();
            else
                edit->setText(member);
        }
    };
    exchange(kLoginEditId, m_login);
    exchange(kPasswordEditId, m_password);
    exchange(kCodeEditId, m_tfaCode);
    if (auto* box = dynamic_cast<scl::ICheckBox*>(findChildWindow(kRememberId)))
    {
        if (save)
            m_savePassword = box->checkState();
        else
            box->setCheckState(m_savePassword, false);
    }
    return true;
}

void CLoginDialog::refuse(scl::IEdit* edit)
{
    showWarning(getText("error-message.dialog-data.empty-value"), text());
    if (controlExists(scl::WIN(edit)))
        scl::WIN(edit)->setFocus();
}

bool CLoginDialog::validateFields(int result)
{
    // Only a closing with 1 by a player not yet logged in needs filled fields. A cancel with 0
    // passes with all of them empty, and so does the closing with 1 after a successful login.
    if (result != 1 || loginServices().isLoggedIn())
        return true;
    if (!m_tfaMode)
    {
        if (m_login.empty())
        {
            refuse(m_edtUsername.get());
            return false;
        }
        if (m_password.empty())
        {
            refuse(m_edtPassword.get());
            return false;
        }
        return true;
    }
    if (!m_tfaCode.empty())
        return true;
    // With no code field to point at, the login is refused without a warning.
    if (controlExists(scl::WIN(m_edtTfa.get())))
        refuse(m_edtTfa.get());
    return false;
}

bool CLoginDialog::formMayClose()
{
    // Relies on the members, not the edits: what was typed counts only after updateData(true) has
    // copied it.
    return validateFields(modalResult());
}

void CLoginDialog::formClosed(int result)
{
    // Done at closing and not left to the destructor, because the object can outlive its window
    // and would otherwise still be reported as open.
    if (sm_loginDialog == this)
        sm_loginDialog = nullptr;
    destroyLanguagePanel();
    gui::CWidgetPokerDialog::formClosed(result);
}

void CLoginDialog::destroyWindow()
{
    // The panel goes before the dialog's own controls and window. Calling this again is harmless,
    // as the pointer is null by then.
    destroyLanguagePanel();
    for (scl::IWindow* control :
         {scl::WIN(m_stUserId.get()), scl::WIN(m_stPassword.get()), scl::WIN(m_stTfa.get()),
          scl::WIN(m_lblForgot.get()), scl::WIN(m_lblSignup.get()), scl::WIN(m_btnLogin.get()),
          scl::WIN(m_btnCancel.get()), scl::WIN(m_btnForgot.get()), scl::WIN(m_btnSignup.get()),
          scl::WIN(m_edtUsername.get()), scl::WIN(m_edtPassword.get()), scl::WIN(m_edtTfa.get()),
          scl::WIN(m_chkBox.get())})
        destroyControl(control);
    gui::CWidgetPokerDialog::destroyWindow();
}

void CLoginDialog::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    closeLanguageList();
    gui::CWidgetPokerDialog::mousePressed(pos, left, right);
}

bool CLoginDialog::handleKey(int key, int modifiers, const CStringUtf8& text)
{
    // The login button is the default one: Return presses it while it is enabled.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier)
    {
        scl::IWindow* button = scl::WIN(m_btnLogin.get());
        if (controlExists(button) && button->isEnabled())
            clicked(kLoginButtonId);
        // Return is used up even when the button is disabled, so the base class does not act on
        // it.
        return true;
    }
    // Escape with the language list open closes the list only.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && m_languagePanel &&
        m_languagePanel->closeSelectionPanel())
        return true;
    return gui::CWidgetPokerDialog::handleKey(key, modifiers, text);
}

void CLoginDialog::buttonClicked(scl::IButton* button)
{
    closeLanguageList();
    clicked(scl::WIN(button)->ctrlID());
}

bool CLoginDialog::hyperLinkClicked(scl::IHyperLink* link)
{
    const int id = scl::WIN(link)->ctrlID();
    // Other links are reported as not handled, which leaves them to the caller.
    if (id != kForgotId && id != kSignUpId)
        return false;
    clicked(id);
    return true;
}

void CLoginDialog::clicked(int id)
{
    ILoginServices& services = loginServices();
    switch (id)
    {
    case kLoginButtonId:
        // The check and the login both read the members, so the typed text has to be copied first.
        updateData(true);
        // The button waits for the lobby; a press that comes anyway has nothing to go through.
        if (!validateFields(1) || !services.isLobbyConnected())
            break;
        // Set before the call, so that an answer handled while login() is still running can clear
        // it and is not overwritten afterwards.
        m_loginSent = true;
        // Plain mode sends kNoTfaType, the character '_'. The requester is passed as this object's
        // sink base, whose address can differ from that of the dialog itself under multiple
        // inheritance.
        services.login(m_login, m_password, m_tfaCode, m_tfaMode ? services.tfaType() : kNoTfaType,
                       static_cast<const cc::IQueuedNotificationSink*>(this));
        // The request just sent may now be pending, so the button state is worked out again.
        EnableControls();
        break;
    case kForgotId:
        services.showRestorePasswordDialog(this);
        break;
    case kSignUpId:
        // signUp() opens another dialog and may close this one, so it is posted rather than run
        // inside the handler of the pressed control.
        postCall([this] { signUp(); }, true);
        break;
    default:
        break;
    }
}

CStringUtf8 CLoginDialog::cannotConnectText() const
{
    // Kept credentials are sent again by the data model itself once the lobby is back: no press.
    return getText(loginServices().logsInAgainByItself() ? "dlg.login.cannot-connect-relogin"
                                                         : "dlg.login.cannot-connect");
}

void CLoginDialog::tellCannotConnect()
{
    showNativeMessageBox(scl::IForm::Critical, cannotConnectText(), captionText(), false, false,
                         CStringUtf8(), false, [](int, bool) {});
}

void CLoginDialog::signUp()
{
    ILoginServices& services = loginServices();
    services.showNewAccountDialog(this, m_login, m_password);
    // A new account may have logged the player in or started a login, which leaves this form
    // nothing to do. It closes with 0, so no field check stands in the way.
    if (services.isLoggedIn() || services.hasPendingLobbyRequest(kLoginMessageType))
        closeDialog(0);
}

void CLoginDialog::queueNotification(const cdm::CNotification* notification)
{
    // Handling a notification can end the dialog and lead to its deletion. The guard turns null if
    // the Qt object dies, and is tested before the base class is called.
    QPointer<QObject> guard(qObject());
    const Poker::CMessage* request = notification->secondMessage();
    if (notification->kind() == cdm::CNotification::ntResponse && request != nullptr &&
        request->typeId() == kLoginMessageType)
        m_loginSent = false;
    // The lobby lost while the login was on its way: its answer never comes.
    if (notification->kind() == cdm::CNotification::ntDisconnected && notification->getTag() == "lobby" &&
        m_loginSent && isWindow())
    {
        // Cleared first, so that a further disconnect notification for the same login brings up no
        // second box.
        m_loginSent = false;
        tellCannotConnect();
    }
    if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
        loginServices().isLoggedIn() && isWindow())
        endModal(1);
    // Asked again after the steps above, since endModal() may have taken the window away.
    if (!guard.isNull() && isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

int CLoginDialog::getSinkCode()
{
    // Adds one flag to those of the base class, so the notifications it already asks for keep
    // coming.
    return gui::CWidgetPokerDialog::getSinkCode() | cc::IQueuedNotificationSink::scOnServerErrorMessage;
}

void CLoginDialog::onServerErrorMessage(const cdm::CNotification* notification)
{
    showServerError(*this, notification);
}

void CLoginDialog::switchToTfaMode()
{
    CLoginDialog* dialog = sm_loginDialog;
    // A dialog already in code mode is left alone, so a repeated call does not overwrite what the
    // player has typed.
    if (!dialog || dialog->m_tfaMode)
        return;
    dialog->m_tfaMode = true;
    ILoginServices& services = loginServices();
    dialog->m_login = services.storedLogin();
    dialog->m_password = services.storedPassword();
    // Without a window the flag and the credentials are enough: InitDialog() reads m_tfaMode when
    // the window is set up.
    if (!dialog->isWindow())
        return;
    // Writes the stored name and password into the edits, because clicked() will read them back
    // from there even though they are disabled.
    dialog->updateData(false);
    dialog->enableControlsNow();
    // InitDialog() folded the code row away with the same refoldBand(), so it is called only while
    // the band is hidden.
    if (!dialog->isBandShown())
        dialog->refoldBand();
    if (scl::IWindow* code = scl::WIN(dialog->m_edtTfa.get()); controlExists(code))
    {
        dialog->m_edtTfa->setPlaceholderText(dialog->getText("dlg.login.tfa-edit-placeholder"));
        code->setFocus();
    }
}

} // namespace Poker::forms
