/*
 * Wraps the two-factor code panel in a dialog of its own on the widgets back end. LoadSkin creates
 * the panel as a child and loads an optional cancel button beside it. An attempt to close passes
 * through acceptOrLogin: result 1 without a login sends the code and keeps the form open, while
 * other results let it close. The panel is destroyed before each reload and before the dialog's
 * window goes.
 */
#include "forms/login/ilogintfacodedialog.h"

#include "forms/formskin.h"
#include "forms/login/iloginservices.h"
#include "forms/login/ilogintfacodepanel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iwindow.h"

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kTfaDialogButtonStyle = 11;

// The dialog over the widgets back end.
class CLoginTfaCodeDialogImpl : public gui::CWidgetPokerDialog, public ILoginTfaCodeDialog
{
public:
    CLoginTfaCodeDialogImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                            bool tableVariant)
        : gui::CWidgetPokerDialog(dataModel, pump, nullptr, false), ILoginTfaCodeDialog(tableVariant)
    {
        // Closing leaves the object alive, so whoever called create must delete it.
        m_deleteOnClose = false;
        m_btnCancel.reset(scl::IButton::createInstance(0, this));
    }
    ~CLoginTfaCodeDialogImpl() override
    {
        // Panel and button are taken down while this object is still whole, before the base class
        // destructor runs.
        destroyCodePanel();
        destroyControls();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    CStringUtf8 skinPath() const override { return dialogSkinPath(); }
    CStringUtf8 placementKey() const override { return dialogSkinPath(); }
    CStringUtf8 captionText() const override { return dialogCaption(); }

    void InitDialog() override
    {
        try
        {
            gui::CWidgetPokerDialog::InitDialog();
        }
        catch (const std::exception& e)
        {
            // A failed initialisation, such as an exception while the form is being set up, is
            // shown to the player and ends the form. Result 0 passes acceptOrLogin, so the close
            // is not held back.
            showError(gui::IPokerDialog::errorText(e), "Kav Poker");
            closeForm(0);
        }
    }
    void LoadSkin() override
    {
        // loadDialogControls overwrites m_panel, so a panel from an earlier load must be destroyed
        // first.
        destroyCodePanel();
        gui::CWidgetPokerDialog::LoadSkin();
        loadDialogControls();
        // The caption is set last because dialogCaption asks the panel for it, and the panel
        // exists only now.
        setText(dialogCaption());
    }
    bool formMayClose() override { return acceptOrLogin(modalResult()); }
    void formClosed(int result) override
    {
        destroyCodePanel();
        gui::CWidgetPokerDialog::formClosed(result);
    }
    void destroyWindow() override
    {
        destroyCodePanel();
        destroyControls();
        gui::CWidgetPokerDialog::destroyWindow();
    }

    gui::IPokerDialog& codeDialog() override { return *this; }
};

} // namespace

ILoginTfaCodeDialog::ILoginTfaCodeDialog(bool tableVariant) : m_tableVariant(tableVariant) {}

ILoginTfaCodeDialog::~ILoginTfaCodeDialog() = default;

ILoginTfaCodeDialog* ILoginTfaCodeDialog::create(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump, bool tableVariant)
{
    return new CLoginTfaCodeDialogImpl(dataModel, pump, tableVariant);
}

ILoginTfaCodePanel* ILoginTfaCodeDialog::codePanel() const
{
    return dynamic_cast<ILoginTfaCodePanel*>(m_panel);
}

CStringUtf8 ILoginTfaCodeDialog::dialogSkinPath() const
{
    return ILoginTfaCodePanel::defaultSkinPath(m_tableVariant);
}

CStringUtf8 ILoginTfaCodeDialog::dialogCaption() const
{
    // The panel names the dialog while there is one; before it is created, or if creation fails,
    // the dialog's own text is used.
    if (m_panel)
        return dynamic_cast<gui::IPokerDialog*>(m_panel)->captionText();
    return const_cast<ILoginTfaCodeDialog*>(this)->codeDialog().getText("dlg.login.tfa.caption");
}

void ILoginTfaCodeDialog::loadDialogControls()
{
    gui::IPokerDialog& dialog = codeDialog();
    auto* window = dynamic_cast<scl::IWindow*>(&dialog);
    // The panel's skin node lies inside the dialog's node, so the table variant chosen in
    // dialogSkinPath selects both.
    const CStringUtf8 path = dialogSkinPath() + "/tfa-code-panel";
    const bool table = m_tableVariant;
    cdm::IClientSessionState* session = dialog.notificationSink().dataModelPtr();
    cc::CNotificationPump* pump = loginServices().pump();
    m_panel = dialog.createPanel(
        window,
        [session, pump, table, path]() -> gui::IPokerPanel*
        {
            // Back end 0 matches the widgets dialog that holds the panel. The variables are
            // captured by value, so the factory does not depend on this function's locals.
            ILoginTfaCodePanel* panel = ILoginTfaCodePanel::create(0, session, pump, table, path);
            return panel ? panel->asPanel() : nullptr;
        },
        true, true);
    if (m_panel)
        dynamic_cast<scl::IWindow*>(m_panel)->showWindowImmediately(true);
    // The skin may leave the cancel button out. Its text is the login dialog's own when the
    // strings have one, else the common cancel text.
    if (dialog.resLoader().hasNode(dialogSkinPath() + "/btn-cancel"))
        dialog.resLoader().loadButton(window, 0, dialogSkinPath() + "/btn-cancel", kTfaDialogButtonStyle,
                                      dialog.hasText("dlg.login.btn-tfa-cancel")
                                          ? dialog.getText("dlg.login.btn-tfa-cancel")
                                          : dialog.getText("common-string.button.cancel"),
                                      *m_btnCancel);
}

bool ILoginTfaCodeDialog::acceptOrLogin(int result)
{
    // Result 1 with nobody logged in sends the code and returns false, so the form waits for the
    // answer. Once the login has succeeded, the same result 1 returns true and the form closes.
    // Result 0 returns true at once, so cancelling sends nothing.
    if (result != 1 || loginServices().isLoggedIn())
        return true;
    if (ILoginTfaCodePanel* panel = codePanel())
        panel->sendLogin();
    return false;
}

void ILoginTfaCodeDialog::buttonClicked(scl::IButton* button)
{
    const scl::IWindow* window = scl::WIN(button);
    // The button's control ID becomes the dialog's result; a button without a window counts as 0,
    // a cancel.
    codeDialog().closeDialog(window && window->isWindow() ? window->ctrlID() : 0);
}

void ILoginTfaCodeDialog::destroyCodePanel()
{
    gui::IPokerDialog::destroyPanel(m_panel);
}

void ILoginTfaCodeDialog::destroyControls()
{
    scl::IWindow* cancel = scl::WIN(m_btnCancel.get());
    // This runs from destroyWindow and again from the destructor, and the second time there is no
    // window left to destroy.
    if (cancel && cancel->isWindow())
        cancel->destroyWindow();
}

} // namespace Poker::forms
