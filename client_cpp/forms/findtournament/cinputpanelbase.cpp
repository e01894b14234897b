/*
 * Shows a labelled edit, with optional OK and Cancel, for the first field of a parameter record
 * and moves its value between record and edit. LoadSkin loads the controls and sets the edit's
 * limits, InitDialog fills the edit from the record, and a close with result 1 copies the text
 * back before checking it. Both the panel's own buttons and the framework's question whether the
 * form may close go through mayCloseWith. The edit's notifications are passed on to the owner or,
 * failing that, to the parent window.
 */
#include "forms/findtournament/cinputpanelbase.h"

#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kInputButtonFlags = 3;

CStringUtf8 validatorLocale()
{
    // The bundle's suffix can be empty; the validators then get "en", so they are never handed an
    // empty locale.
    const CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    return language.empty() ? CStringUtf8("en") : language;
}

} // namespace

CInputPanelBase::CInputPanelBase(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                 const CInputParams& params, bool withButtons,
                                 gui::CPokerDialogsHolder* ownerHolder)
    : gui::CWidgetPokerPanel(session, pump, ownerHolder, true), m_params(params), m_withButtons(withButtons),
      m_owner(ownerHolder), m_label(scl::IStatic::createInstance(0, nullptr)),
      m_edit(scl::IEdit::createInstance(0, this)), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this))
{
}

CInputPanelBase::~CInputPanelBase()
{
    // The qualified call names this class's version, the one a destructor would reach anyway. It
    // runs in the body because the control members must still exist while their windows are
    // closed.
    CInputPanelBase::destroyWindow();
}

void CInputPanelBase::destroyWindow()
{
    // Controls without a window are skipped, as OK and Cancel are in a panel built without
    // buttons. The children go before the panel's own window.
    for (scl::IWindow* w : {scl::WIN(m_label.get()), scl::WIN(m_edit.get()), scl::WIN(m_btnOk.get()),
                            scl::WIN(m_btnCancel.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

gui::CResLoader& CInputPanelBase::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CInputPanelBase::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CInputPanelBase::captionText() const
{
    return gui::CSkinLS::getText(m_params.captionId);
}

bool CInputPanelBase::updateData(bool save)
{
    // No panel window means failure, while a missing edit window or an empty field list counts as
    // success because there is nothing to move.
    if (!isWindow())
        return false;
    if (!scl::WIN(m_edit.get())->isWindow() || m_params.fields.empty())
        return true;
    // Saving stores the text as typed, without parsing, so the value stays a string for the number
    // validators too.
    CInputField& field = m_params.fields.front();
    if (save)
        field.value = scl::WIN(m_edit.get())->text();
    else
        scl::WIN(m_edit.get())->setText(field.value);
    return true;
}

void CInputPanelBase::setupEdit(scl::IEdit& edit, const CInputField& field)
{
    if (field.maxLength > 0)
        edit.setMaxLength(field.maxLength);
    switch (field.validator)
    {
    case 1:
        // Any negative count of decimals becomes 2, so the field's default of -1 gives two places,
        // while an explicit 0 is passed on as 0.
        edit.setDoubleValidator(true, validatorLocale(), field.decimals < 0 ? 2 : field.decimals);
        break;
    case 2:
        edit.setIntValidator(true, validatorLocale(), field.minimum, field.maximum);
        break;
    case 3:
        edit.setEmailValidator(true, validatorLocale());
        break;
    case 4:
        edit.setDateValidator(true, validatorLocale());
        break;
    case 5:
        edit.setAsciiValidator(true);
        break;
    default:
        edit.setAsciiValidator(false);
        break;
    }
}

void CInputPanelBase::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // front() on an empty list is undefined, so the label id stays empty then; the same test
    // guards the edit's setup below.
    const CStringUtf8 labelId = m_params.fields.empty() ? CStringUtf8() : m_params.fields.front().labelId;
    loader.loadStatic(this, -1, path + "/lbl-input", 0, gui::CSkinLS::getText(labelId), *m_label);
    loader.loadEdit(this, kEditId, path + "/e-input", 0, CStringUtf8(), *m_edit);
    if (m_withButtons)
    {
        // The control ids 1 and 0 double as close results: buttonClicked hands the id straight to
        // mayCloseWith and ClosePanel, so they must not be renumbered alone.
        loader.loadButton(this, 1, path + "/btn-ok", kInputButtonFlags,
                          gui::CSkinLS::getText(m_params.okTextId), *m_btnOk);
        loader.loadButton(this, 0, path + "/btn-cancel", kInputButtonFlags,
                          gui::CSkinLS::getText(m_params.cancelTextId), *m_btnCancel);
    }
    if (!m_params.fields.empty())
        setupEdit(*m_edit, m_params.fields.front());
}

void CInputPanelBase::InitDialog()
{
    try
    {
        // The base step comes first, since updateData moves nothing until the panel and its edit
        // have windows.
        gui::CWidgetPokerPanel::InitDialog();
        updateData(false);
    }
    catch (const std::exception& e)
    {
        // The exception's message serves as a skin text id. The form then closes with 0, the
        // Cancel result, and the return keeps the focus away from an edit that may not have been
        // loaded.
        showError(gui::CSkinLS::getText(e.what()), "Kav Poker");
        closeForm(0);
        return;
    }
    selectEdit();
}

void CInputPanelBase::selectEdit()
{
    if (!scl::WIN(m_edit.get())->isWindow())
        return;
    // With the whole text selected, the next typed character replaces the old value.
    scl::WIN(m_edit.get())->setFocus();
    m_edit->selectAll();
}

bool CInputPanelBase::validateInput()
{
    if (m_params.fields.empty())
        return true;
    const CInputField& field = m_params.fields.front();
    // This judges the record, not the edit, so the text must have been saved by updateData before.
    // Only a truly empty string is refused; a single blank counts as a value.
    if (field.allowEmpty || !field.value.empty())
        return true;
    showWarning(lum::base::formatPlaceholders(gui::CSkinLS::getText(m_params.emptyValueMessageId),
                                              gui::CSkinLS::getText(field.nameId)),
                gui::CSkinLS::getText(m_params.captionId));
    selectEdit();
    return false;
}

bool CInputPanelBase::mayCloseWith(int result)
{
    // Any result but 1 passes without touching the record, so Cancel keeps the old value. For 1
    // the save must precede the check, or validateInput would judge the value from before the
    // typing.
    if (result != 1)
        return true;
    updateData(true);
    return validateInput();
}

bool CInputPanelBase::formMayClose()
{
    return mayCloseWith(modalResult());
}

void CInputPanelBase::buttonClicked(scl::IButton* button)
{
    // A null button gets -1 and so ends in the branch for unknown ids instead of being
    // dereferenced.
    const int id = button != nullptr ? scl::WIN(button)->ctrlID() : -1;
    if (id != 0 && id != 1)
    {
        showInformation("Not handled!", button != nullptr ? scl::WIN(button)->text() : CStringUtf8());
        return;
    }
    // A panel without its own buttons ignores both ids and leaves closing to its owner. With them,
    // a refused OK just keeps the panel open.
    if (m_withButtons && mayCloseWith(id))
        ClosePanel(id);
}

scl::IEditEvents* CInputPanelBase::editListener() const
{
    // The owner given at construction is preferred, and the parent window is tried only when the
    // owner takes no edit events. A dynamic_cast of null gives null, so without any listener the
    // result is null and the callers drop the notification.
    if (auto* owner = dynamic_cast<scl::IEditEvents*>(m_owner))
        return owner;
    scl::IWindow* parent = isWindow() ? parentWindow(false) : nullptr;
    return dynamic_cast<scl::IEditEvents*>(parent);
}

void CInputPanelBase::editTextChanged(scl::IEdit* sender)
{
    if (sender == m_edit.get())
        if (scl::IEditEvents* listener = editListener())
            listener->editTextChanged(sender);
}

void CInputPanelBase::editFocusIn(scl::IEdit* sender)
{
    if (sender == m_edit.get())
        if (scl::IEditEvents* listener = editListener())
            listener->editFocusIn(sender);
}

void CInputPanelBase::editFocusOut(scl::IEdit* sender)
{
    if (sender == m_edit.get())
        if (scl::IEditEvents* listener = editListener())
            listener->editFocusOut(sender);
}

} // namespace Poker::forms
