/*
 * Keeps a single display-name dialog and turns its outcome into a completed form or a logout.
 * openEnterDisplayName makes or reuses the instance and gives it a window; the web page then ends
 * it through webViewCustomCommandIssued with 1, and a failed start ends it through InitDialog with
 * 0. formMayClose reads the modal result, so the number passed to the close call decides whether
 * the session is kept.
 */
#include "forms/lobbydialogs/centerdisplaynamedialog.h"

#include "forms/lobbychat/ilobbydialogsservices.h"
#include "gui/ui/ipokerdialog.h"

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Set by openEnterDisplayName and cleared by the destructor of the object it points to.
CEnterDisplayNameDialog* s_enterDisplayName = nullptr;

} // namespace

CEnterDisplayNameDialog::CEnterDisplayNameDialog(cdm::IClientSessionState* session,
                                                 cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(session, pump, "/change_display_name", CStringUtf8(), nullptr,
                            "change-display-name", nullptr)
{
}

CEnterDisplayNameDialog::~CEnterDisplayNameDialog()
{
    CWidgetBanneredDialog::destroyWindow();
    if (s_enterDisplayName == this)
        s_enterDisplayName = nullptr;
}

CEnterDisplayNameDialog* CEnterDisplayNameDialog::openEnterDisplayName(gui::IPokerDialog* owner)
{
    if (!s_enterDisplayName)
    {
        ILobbyDialogsServices& services = lobbyDialogsServices();
        s_enterDisplayName = new CEnterDisplayNameDialog(services.session(), services.pump());
        // Closing must leave the object alive, or the static pointer would dangle at the next
        // opening.
        s_enterDisplayName->m_deleteOnClose = false;
    }
    CEnterDisplayNameDialog* dialog = s_enterDisplayName;
    if (dialog->isWindow() && !dialog->isHidden())
        return dialog;
    // A window the frame closed is only hidden: the next opening makes a new one.
    if (dialog->isWindow())
        dialog->destroyWindow();
    dialog->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    // Tested again because a failed start closes the form, and only an existing window can be
    // shown.
    if (dialog->isWindow())
        dialog->showWindowModal();
    return dialog;
}

CEnterDisplayNameDialog* CEnterDisplayNameDialog::instance()
{
    return s_enterDisplayName;
}

void CEnterDisplayNameDialog::InitDialog()
{
    // The bannered base shows a failure in a box and closes with 0, which logs out.
    try
    {
        CWidgetBanneredDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        showError(getText(e.what()), "Kav Poker");
        closeForm(0);
    }
}

// rfind at position 0 is a prefix test: "on-complete/?x=1" matches, while "go/on-complete/?" is
// left to the base class.
bool CEnterDisplayNameDialog::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    // The banner's delegate passes commands of the room's own pages only.
    if (banner != nullptr && banner == this->banner() && command.toStdString().rfind("on-complete/?", 0) == 0)
    {
        closeDialog(kCompleteResult);
        return true;
    }
    return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
}

// The close is never refused. Result 0 logs out first; kCompleteResult (1) passes without a
// logout.
bool CEnterDisplayNameDialog::formMayClose()
{
    if (modalResult() == 0)
        lobbyDialogsServices().logout("the display name was not set");
    return true;
}

} // namespace Poker::forms
