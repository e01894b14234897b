/*
 * Shows a message box whose layout comes from a given skin node, with an optional "don't show
 * again" box remembered under a settings key. The constructor reads the remembered choice, and
 * both show functions answer as if OK had been pressed, without a window, when it is set.
 * Otherwise the button id becomes the result, 1 for OK and 0 for Cancel. updateData carries the
 * tick between the check box and m_dontShow, and formClosed stores it.
 */
#include "forms/messages/cskinnablemessageboxdialog.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "gui/ui/cmessageboxdialog.h"

#include <exception>
#include <memory>

namespace Poker::forms
{

using lum::base::CStringUtf8;

CSkinnableMessageBoxDialog::CSkinnableMessageBoxDialog(cdm::IClientSessionState* dataModel,
                                                       cc::CNotificationPump* pump,
                                                       const CStringUtf8& skinPath,
                                                       const CStringUtf8& settingsKey,
                                                       const CStringUtf8& text, const CStringUtf8& caption,
                                                       const CStringUtf8& checkText)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true), m_chkDontShow(this),
      m_btnOk(this, false, false), m_btnCancel(this, false, false), m_skinPath(skinPath),
      m_settingsKey(settingsKey), m_text(text), m_caption(caption), m_checkText(checkText)
{
    // An empty key means that nothing is remembered: the settings are neither read here nor
    // written in formClosed.
    if (!m_settingsKey.empty())
        m_dontShow = cc::CAppSettings().getBool(m_settingsKey, false);
}

CSkinnableMessageBoxDialog::~CSkinnableMessageBoxDialog()
{
    destroyWindow();
}

gui::CResLoader& CSkinnableMessageBoxDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSkinnableMessageBoxDialog::stringBundle() const
{
    return clientStrings();
}

void CSkinnableMessageBoxDialog::destroyWindow()
{
    for (scl::IWindow* control :
         std::initializer_list<scl::IWindow*>{&m_stMessage, &m_chkDontShow, &m_btnOk, &m_btnCancel})
        if (control->isWindow())
            control->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

bool CSkinnableMessageBoxDialog::showModal(scl::IForm* owner, cdm::IClientSessionState* dataModel,
                                           cc::CNotificationPump* pump, const CStringUtf8& skinPath,
                                           const CStringUtf8& text, const CStringUtf8& caption,
                                           bool showInactive, const CStringUtf8& settingsKey,
                                           const CStringUtf8& checkText)
{
    CSkinnableMessageBoxDialog dialog(dataModel, pump, skinPath, settingsKey, text, caption, checkText);
    // The dialog lives on the stack, so the form must not delete itself when its window closes.
    dialog.m_deleteOnClose = false;
    if (dialog.m_dontShow)
        return true;
    // Only OK gives true; Cancel and any other result give false.
    return dialog.doModal(owner, showInactive) == 1;
}

void CSkinnableMessageBoxDialog::showAsync(scl::IForm* owner, cdm::IClientSessionState* dataModel,
                                           cc::CNotificationPump* pump, const CStringUtf8& skinPath,
                                           const CStringUtf8& text, const CStringUtf8& caption,
                                           scl::CModalCallback callback, bool showInactive,
                                           const CStringUtf8& settingsKey, const CStringUtf8& checkText)
{
    // The unique_ptr deletes the dialog on the early return below. Once the box is to be shown,
    // release() hands the object over to the form's own lifetime.
    auto dialog = std::make_unique<CSkinnableMessageBoxDialog>(dataModel, pump, skinPath, settingsKey, text,
                                                               caption, checkText);
    if (dialog->m_dontShow)
    {
        // The callback runs here, before showAsync returns, so a caller must be ready for it at
        // once. It gets result 1 and a ticked box.
        if (callback)
            callback(1, true);
        return;
    }
    // The form goes with its window after the callback (an empty one would keep it).
    dialog.release()->scl::IForm::showModal(
        owner,
        [callback = std::move(callback)](int result, bool ticked)
        {
            if (callback)
                callback(result, ticked);
        },
        showInactive);
}

void CSkinnableMessageBoxDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    // The caption is a key that is looked up, while m_text and m_checkText are used as they were
    // given.
    setText(getText(m_caption));
    gui::CResLoader& loader = resLoader();
    loader.loadStatic(this, kMessageId, m_skinPath + "/lbl-msg", 0, m_text, m_stMessage);
    m_stMessage.setWordWrap(true);
    // The check box and the Cancel button depend on the skin. Without its node a control gets no
    // window, and destroyWindow and updateData pass over it.
    if (loader.hasNode(m_skinPath + "/chk-dontshow"))
        loader.loadCheckBox(this, kCheckBoxId, m_skinPath + "/chk-dontshow", 0, m_checkText, m_chkDontShow);
    loader.loadButton(this, 1, m_skinPath + "/btn-ok", 3, getText("common-string.button.ok"), m_btnOk);
    if (loader.hasNode(m_skinPath + "/btn-cancel"))
        loader.loadButton(this, 0, m_skinPath + "/btn-cancel", 3, getText("common-string.button.cancel"),
                          m_btnCancel);
}

void CSkinnableMessageBoxDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
        // The focus can be set only after the base class has built the window and its controls.
        m_btnOk.setFocus();
        // In front of its window with the keyboard, so that Return presses OK.
        gui::keepBoxInFront(qobject_cast<QWidget*>(qObject()));
    }
    catch (const std::exception& e)
    {
        showWarning(getText(e.what()), "Kav Poker");
        closeForm(0);
    }
}

bool CSkinnableMessageBoxDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    // The box is looked up by id among the child windows, so a skin without one gives null. That
    // counts as success and leaves m_dontShow as it was.
    auto* box = dynamic_cast<scl::ICheckBox*>(findChildWindow(kCheckBoxId));
    if (box == nullptr)
        return true;
    // Saving copies the tick into m_dontShow; loading sets the box from it.
    if (save)
        m_dontShow = box->checkState();
    else
        box->setCheckState(m_dontShow, false);
    return true;
}

void CSkinnableMessageBoxDialog::formClosed(int result)
{
    // The tick is stored only with OK. Ticked and OK writes true, so the next box with this key is
    // skipped; ticked and Cancel leaves the setting unchanged, and the question comes again.
    if (result == 1 && !m_settingsKey.empty())
        cc::CAppSettings().setBool(m_settingsKey, m_dontShow);
    gui::CWidgetPokerDialog::formClosed(result);
}

} // namespace Poker::forms
