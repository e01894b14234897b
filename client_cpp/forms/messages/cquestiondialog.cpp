/*
 * Asks the add-on question and turns the dialog result into one request to the server. The button
 * ids set in LoadSkin are the results: buttonClicked closes the dialog with the id and formClosed
 * picks the request from it. While open, the dialog is registered with the owner's form as a
 * message box, from InitDialog until formClosed.
 */
#include "forms/messages/cquestiondialog.h"

#include "forms/formskin.h"
#include "forms/messages/messageformsservices.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/logging/clogger.h"
#include "scl/ui/iform.h"

#include <QWidget>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_questionLogger("Forms.AddonQuestion");
}

// The owner is kept as a plain pointer and used again in formClosed, so it has to outlive the open
// dialog.
CQuestionDialog::CQuestionDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                 uint32_t tournamentId, uint32_t playerEntryIdx, gui::IPokerDialog* owner)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true), m_session(dataModel),
      m_tournamentId(tournamentId), m_playerEntryIdx(playerEntryIdx), m_owner(owner),
      m_btnOk(this, false, false), m_btnCancel(this, false, false)
{
}

CQuestionDialog::~CQuestionDialog()
{
    destroyWindow();
}

CQuestionDialog* CQuestionDialog::open(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       uint32_t tournamentId, uint32_t playerEntryIdx,
                                       gui::IPokerDialog* owner)
{
    auto* dialog = new CQuestionDialog(dataModel, pump, tournamentId, playerEntryIdx, owner);
    dialog->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    // A failed start closed the form already (it deletes itself then).
    if (!dialog->isWindow())
        return nullptr;
    dialog->showWindowModal();
    return dialog;
}

gui::CResLoader& CQuestionDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CQuestionDialog::stringBundle() const
{
    return clientStrings();
}

void CQuestionDialog::destroyWindow()
{
    // A control that has no window is skipped, so the destructor can call this after the window is
    // already gone.
    for (scl::IWindow* control : std::initializer_list<scl::IWindow*>{&m_stComment, &m_btnOk, &m_btnCancel})
        if (control->isWindow())
            control->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

void CQuestionDialog::InitDialog()
{
    // Registration needs an owner with a form and a QWidget behind this dialog; if one is missing,
    // the dialog works unregistered. m_registered records the success so that formClosed undoes
    // only what was done here.
    if (m_owner != nullptr)
        if (scl::IForm* form = m_owner->dialogForm())
            if (auto* widget = qobject_cast<QWidget*>(qObject()))
            {
                form->registerNativeMessageBox(widget);
                m_registered = true;
            }
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        showError(getText(e.what()), "Kav Poker");
        closeForm(0);
    }
}

void CQuestionDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.addon-with-not-enough-money.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, kCommentId, path + "/label-comment", 0, CStringUtf8(), m_stComment);
    m_stComment.setText(getText("dlg.addon-with-not-enough-money.lbl-comment"));
    m_stComment.setWordWrap(true);
    // Ids 1 and 0 are not free to change: formClosed reads 1 as acceptance and 0 as refusal.
    loader.loadButton(this, 1, path + "/btn_ok", 3, getText("common-string.button.ok"), m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", 3, getText("common-string.button.cancel"), m_btnCancel);
}

void CQuestionDialog::buttonClicked(scl::IButton* button)
{
    if (button == &m_btnOk || button == &m_btnCancel)
        closeDialog(scl::WIN(button)->ctrlID());
}

void CQuestionDialog::formClosed(int result)
{
    // The owner's form is asked for again instead of being stored, since it may have gone in the
    // meantime; then there is nothing to unregister from.
    if (m_registered && m_owner != nullptr)
        if (scl::IForm* form = m_owner->dialogForm())
            if (auto* widget = qobject_cast<QWidget*>(qObject()))
                form->unregisterNativeMessageBox(widget);
    m_registered = false;
    IMessageFormsServices& services = IMessageFormsServices::of(m_session);
    try
    {
        // Example: Cancel has id 0, so closeDialog(0) leads to player command 6. OK has id 1 and
        // leads to requestRebuy with type 'A'. Any other result sends nothing. Both requests name
        // m_owner, not this dialog, because the dialog is closing and could not take the reply.
        if (result == 0)
            services.requestTournamentPlayerCommand(m_tournamentId, m_playerEntryIdx, kDeclineAddonCommand,
                                                    m_owner);
        else if (result == 1)
            services.requestRebuy(m_tournamentId, m_playerEntryIdx, kAddonType, m_owner);
    }
    catch (const std::exception& e)
    {
        // The answer is lost, the window still goes.
        LUM_LOG_ERROR(s_questionLogger, CStringUtf8("The add-on answer could not be sent: ") + e.what());
    }
    // The base class comes last, as the form can delete itself on closing and the members are
    // needed above.
    gui::CWidgetPokerDialog::formClosed(result);
}

} // namespace Poker::forms
