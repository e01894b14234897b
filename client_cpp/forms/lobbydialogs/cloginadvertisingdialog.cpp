/*
 * Runs two banner pages, one shown after login and one for the deposit freeroll, each as a single
 * reusable dialog. Both open through one template that keeps the instance in a file-level slot and
 * gives it a new window when the old one is hidden or gone. LoadSkin adds the dialog's own
 * controls to the bannered base, and destroyWindow removes them before the base window. The login
 * page also takes its tick from the lobby services at the first skin load and hands it back in
 * formClosed.
 */
#include "forms/lobbydialogs/cloginadvertisingdialog.h"

#include "forms/lobbychat/ilobbydialogsservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kAdvertisingCloseButtonFlags = 11;

// Each slot is filled by its dialog's open() and set back to null by that dialog's destructor.
CLoginAdvertisingDialog* s_loginAdvertising = nullptr;
CDepositFreerollDialog* s_depositFreeroll = nullptr;

// The single instance made on first use; its window made and shown window-modal over the owner
// unless it is open. The instance stays when its window closes.
template <typename D> D* openSingleAdvertising(D*& slot, gui::IPokerDialog* owner)
{
    // The slot is a reference to the file-level pointer, so the object stored here is the one
    // instance() returns later.
    if (!slot)
    {
        ILobbyDialogsServices& services = lobbyDialogsServices();
        slot = new D(services.session(), services.pump());
        slot->m_deleteOnClose = false;
    }
    // An open dialog is returned as it stands, and the owner passed this time has no effect.
    if (slot->isWindow() && !slot->isHidden())
        return slot;
    // A window the frame closed is only hidden: the next opening makes a new one.
    if (slot->isWindow())
        slot->destroyWindow();
    slot->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    if (slot->isWindow())
        slot->showWindowModal();
    return slot;
}

// The image path comes from the dialog's own skin path, so both dialogs share this code with
// different skins. The control id is 0; the click handlers know the button by its address instead.
void loadAdvertisingCloseButton(gui::IPokerDialog& dialog, scl::IWindow* parent, scl::IButton& button)
{
    dialog.resLoader().loadButton(parent, 0, dialog.skinPath() + "/btn-close", kAdvertisingCloseButtonFlags,
                                  CStringUtf8(), button, dialog.getText("common-string.button.close"));
}

} // namespace

CLoginAdvertisingDialog::CLoginAdvertisingDialog(cdm::IClientSessionState* session,
                                                 cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(session, pump, "/login_advertising", CStringUtf8(), nullptr, CStringUtf8(),
                            nullptr),
      m_chkDontShow(this), m_btnClose(this, false, false)
{
}

CLoginAdvertisingDialog::~CLoginAdvertisingDialog()
{
    // Runs while the check box and button members still exist, since destroyWindow touches both.
    CLoginAdvertisingDialog::destroyWindow();
    if (s_loginAdvertising == this)
        s_loginAdvertising = nullptr;
}

CLoginAdvertisingDialog* CLoginAdvertisingDialog::open(gui::IPokerDialog* owner)
{
    return openSingleAdvertising(s_loginAdvertising, owner);
}

CLoginAdvertisingDialog* CLoginAdvertisingDialog::instance()
{
    return s_loginAdvertising;
}

void CLoginAdvertisingDialog::destroyWindow()
{
    // Controls go before the base window, and each is tested first, so a second call, such as the
    // destructor's after an earlier teardown, skips them.
    for (scl::IWindow* control : std::initializer_list<scl::IWindow*>{&m_chkDontShow, &m_btnClose})
        if (control->isWindow())
            control->destroyWindow();
    CWidgetBanneredDialog::destroyWindow();
}

void CLoginAdvertisingDialog::LoadSkin()
{
    // Read before loadCheckBox, because afterwards the box has a window on a first load and on a
    // skin change alike.
    const bool hadCheckBox = m_chkDontShow.isWindow();
    CWidgetBanneredDialog::LoadSkin();
    resLoader().loadCheckBox(this, -1, skinPath() + "/chk-dont-show", 0,
                             getText("common-string.dont-show-again"), m_chkDontShow);
    loadAdvertisingCloseButton(*this, this, m_btnClose);
    // A skin change keeps the player's tick; the first load shows the server's choice.
    if (!hadCheckBox)
        m_chkDontShow.setCheckState(!lobbyDialogsServices().isLoginMessageShown(), false);
}

void CLoginAdvertisingDialog::buttonClicked(scl::IButton* button)
{
    if (button == &m_btnClose)
        closeDialog(kCloseId);
}

void CLoginAdvertisingDialog::formClosed(int result)
{
    // Read before the base class handles the close, so the tick does not depend on what that does
    // to the window. The setting is the reverse of the tick: ticked stores false, and a box that
    // has no window counts as not ticked and stores true.
    const bool hidden = m_chkDontShow.isWindow() && m_chkDontShow.checkState();
    CWidgetBanneredDialog::formClosed(result);
    lobbyDialogsServices().setLoginMessageShown(!hidden);
}

CDepositFreerollDialog::CDepositFreerollDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(session, pump, "/deposit_freeroll", CStringUtf8(), nullptr, CStringUtf8(),
                            nullptr),
      m_btnClose(this, false, false)
{
}

CDepositFreerollDialog::~CDepositFreerollDialog()
{
    CDepositFreerollDialog::destroyWindow();
    if (s_depositFreeroll == this)
        s_depositFreeroll = nullptr;
}

CDepositFreerollDialog* CDepositFreerollDialog::open(gui::IPokerDialog* owner)
{
    return openSingleAdvertising(s_depositFreeroll, owner);
}

CDepositFreerollDialog* CDepositFreerollDialog::instance()
{
    return s_depositFreeroll;
}

void CDepositFreerollDialog::destroyWindow()
{
    if (m_btnClose.isWindow())
        m_btnClose.destroyWindow();
    CWidgetBanneredDialog::destroyWindow();
}

void CDepositFreerollDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    loadAdvertisingCloseButton(*this, this, m_btnClose);
}

// Nothing is saved on this close, as this dialog has no formClosed of its own.
void CDepositFreerollDialog::buttonClicked(scl::IButton* button)
{
    if (button == &m_btnClose)
        closeDialog(kCloseId);
}

} // namespace Poker::forms
