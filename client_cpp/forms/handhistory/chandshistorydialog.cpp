/*
 * Runs the skinned options dialog: it fills the controls from the client data model, follows edits
 * by enabling and disabling controls, and writes the values back on OK. LoadSkin must create the
 * windows before InitDialog can fill them, and EnableControls then compares the fields with the
 * model. The model changes only through saveOptions, which checks the input before storing
 * anything. The save label and the Cancel button depend on the skin, and having a Cancel button
 * also changes how OK is enabled.
 */
#include "forms/handhistory/chandshistorydialog.h"

#include "cdm/cclientdatamodel.h"
#include "forms/formskin.h"
#include "forms/handhistory/handshistoryoptions.h"
#include "gui/base/cresloader.h"
#include "scl/base/sclqstring.h"
#include "utils/widgetutils.h"

#include "lum/base/conversions.h"

#include <QDir>
#include <QWidget>

namespace Poker::forms
{

using lum::base::CStringUtf8;

// The model is kept as a plain pointer and must outlive the dialog. An empty skinPath selects
// "/hands-history". The save label and the Cancel button are not created here and stay null until
// LoadSkin finds their nodes.
CHandsHistoryDialog::CHandsHistoryDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                                         const CStringUtf8& skinPath)
    : gui::CWidgetPokerDialog(model, pump, nullptr, false), m_model(model),
      m_skinPath(skinPath.empty() ? CStringUtf8("/hands-history") : skinPath),
      m_chkSave(scl::ICheckBox::createInstance(0, this)),
      m_lblWhere(scl::IStatic::createInstance(0, nullptr)), m_edtPath(scl::IEdit::createInstance(0, this)),
      m_btnChangeFolder(scl::IButton::createInstance(0, this)),
      m_btnOpenFolder(scl::IButton::createInstance(0, this)),
      m_lblHandHistory(scl::IStatic::createInstance(0, nullptr)),
      m_edtDays(scl::IEdit::createInstance(0, this)), m_lblDays(scl::IStatic::createInstance(0, nullptr)),
      m_btnOk(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = false;
}

CHandsHistoryDialog::~CHandsHistoryDialog()
{
    // Within a destructor the call resolves to this class's own version, and the controls it walks
    // over are still alive.
    destroyWindow();
}

void CHandsHistoryDialog::destroyWindow()
{
    // The two optional controls may be null, and the others may never have got a window, so both
    // cases are tested before destroying.
    for (scl::IWindow* w :
         {m_lblSave ? scl::WIN(m_lblSave.get()) : nullptr, scl::WIN(m_chkSave.get()),
          scl::WIN(m_lblWhere.get()), scl::WIN(m_edtPath.get()), scl::WIN(m_btnChangeFolder.get()),
          scl::WIN(m_btnOpenFolder.get()), scl::WIN(m_lblHandHistory.get()), scl::WIN(m_edtDays.get()),
          scl::WIN(m_lblDays.get()), scl::WIN(m_btnOk.get()),
          m_btnCancel ? scl::WIN(m_btnCancel.get()) : nullptr})
        if (w != nullptr && w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CHandsHistoryDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CHandsHistoryDialog::stringBundle() const
{
    return clientStrings();
}

void CHandsHistoryDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText("dlg.hands-history-options.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (loader.hasNode(path + "/lbl-save"))
    {
        // An existing label is reused if the skin is loaded again, so pointers handed out by
        // saveLabel() stay valid.
        if (!m_lblSave)
            m_lblSave.reset(scl::IStatic::createInstance(0, nullptr));
        loader.loadStatic(this, -1, path + "/lbl-save", 0, CStringUtf8(), *m_lblSave);
    }
    loader.loadCheckBox(this, kSaveCheckId, path + "/chk-save", 0,
                        gui::CSkinLS::getText("dlg.hands-history-options.chk-save-history"), *m_chkSave);
    loader.loadStatic(this, -1, path + "/lbl-where", 0,
                      gui::CSkinLS::getText("dlg.hands-history-options.caption.history-dir-group"),
                      *m_lblWhere);
    loader.loadEdit(this, kPathEditId, path + "/edit-path", 0, CStringUtf8(), *m_edtPath);
    loader.loadButton(this, kChangeFolderId, path + "/button-change-folder", 0,
                      gui::CSkinLS::getText("dlg.hands-history-options.btn-select-dir"), *m_btnChangeFolder);
    loader.loadButton(this, kOpenFolderId, path + "/button-open-folder", 0,
                      gui::CSkinLS::getText("dlg.hands-history-options.btn-open-dir"), *m_btnOpenFolder);
    loader.loadStatic(this, -1, path + "/lbl-hand-history", 0,
                      gui::CSkinLS::getText("dlg.hands-history-options.caption.days-to-keep"),
                      *m_lblHandHistory);
    loader.loadEdit(this, kDaysEditId, path + "/edit-days", 0, CStringUtf8(), *m_edtDays);
    loader.loadStatic(this, -1, path + "/lbl-days", 0,
                      gui::CSkinLS::getText("dlg.hands-history-options.caption.days-to-keep-unit"),
                      *m_lblDays);
    // The dialog's own OK text wins if the bundle has one; otherwise the common button text is
    // used.
    const CStringUtf8 okText = gui::CSkinLS::hasText("dlg.hands-history-options.btn-ok")
                                   ? gui::CSkinLS::getText("dlg.hands-history-options.btn-ok")
                                   : gui::CSkinLS::getText("common-string.button.ok");
    loader.loadButton(this, kOkId, path + "/button-ok", 0, okText, *m_btnOk);
    if (loader.hasNode(path + "/button-cancel"))
    {
        if (!m_btnCancel)
            m_btnCancel.reset(scl::IButton::createInstance(0, this));
        loader.loadButton(this, kCancelId, path + "/button-cancel", 0,
                          gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
    }
}

// Fills the fields before EnableControls, which reads them to decide what is enabled. An exception
// from any of these steps is shown as an error and closes the form with result 0.
void CHandsHistoryDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
        fillHistoryFolder();
        scl::WIN(m_edtDays.get())->setText(CStringUtf8::fromInt32(m_model->handHistoryDays()));
        m_chkSave->setCheckState(m_model->saveHandHistories(), false);
        EnableControls();
    }
    catch (const std::exception& e)
    {
        showError(gui::CSkinLS::errorText(e), "Kav Poker");
        closeForm(0);
    }
}

// Shows the folder that shownHandsHistoryFolder picks for the model. The field alone is set here;
// the folder reaches the model when the options are saved.
void CHandsHistoryDialog::fillHistoryFolder()
{
    const QString folder = shownHandsHistoryFolder(
        *m_model, gui::CSkinLS::getText("dlg.hands-history-options.default-folder-name"),
        qobject_cast<QWidget*>(qObject()));
    scl::WIN(m_edtPath.get())->setText(scl::fromQString(folder));
}

// Makes the controls follow the check box: cleared, it disables the folder and days controls and
// turns the label's state word to "off". The check box itself is not touched, so saving can be
// switched on again.
void CHandsHistoryDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // The call may come before the controls have windows, and then there is nothing to read or
    // enable.
    if (!isWindow() || !scl::WIN(m_chkSave.get())->isWindow())
        return;
    const bool checked = m_chkSave->checkState();
    if (m_lblSave && scl::WIN(m_lblSave.get())->isWindow())
    {
        const CStringUtf8 state =
            gui::CSkinLS::getText(checked ? "dlg.hands-history-options.caption.save-history.on"
                                          : "dlg.hands-history-options.caption.save-history.off");
        scl::WIN(m_lblSave.get())
            ->setText(lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.hands-history-options.caption.save-history"), state));
    }
    for (scl::IWindow* w :
         {scl::WIN(m_lblWhere.get()), scl::WIN(m_lblHandHistory.get()), scl::WIN(m_lblDays.get()),
          scl::WIN(m_btnChangeFolder.get()), scl::WIN(m_btnOpenFolder.get()), scl::WIN(m_edtPath.get()),
          scl::WIN(m_edtDays.get())})
        if (w->isWindow())
            w->setEnabled(checked);
    // With a Cancel button OK is left as it is, so unchanged options can be confirmed too. Without
    // one, OK is enabled only when something differs from the model.
    if (m_btnCancel && scl::WIN(m_btnCancel.get())->isWindow())
        return;
    // The days are compared as text, not as numbers: with 30 in the model, "30" counts as
    // unchanged but "030" as a change.
    const bool differs =
        checked != m_model->saveHandHistories() ||
        scl::WIN(m_edtDays.get())->text() != CStringUtf8::fromInt32(m_model->handHistoryDays()) ||
        currentHistoryFolder() != m_model->getHandHistoryBaseFolder();
    scl::WIN(m_btnOk.get())->setEnabled(differs);
}

// On Windows, " C:\Hands " becomes "C:/Hands". Blank text gives an empty string, which saveOptions
// refuses while saving is on.
CStringUtf8 CHandsHistoryDialog::currentHistoryFolder() const
{
    const QString typed = scl::toQString(scl::WIN(m_edtPath.get())->text()).trimmed();
    return typed.isEmpty() ? CStringUtf8() : scl::fromQString(QDir::fromNativeSeparators(typed));
}

void CHandsHistoryDialog::fail(const char* textId)
{
    showError(gui::CSkinLS::getText(textId), "Kav Poker");
}

// Checks the folder, then the days, and stores both last, so a refusal leaves the model as it was.
// While the box is cleared, neither field can block saving, and the folder is stored as typed,
// even if empty.
bool CHandsHistoryDialog::saveOptions()
{
    const bool checked = m_chkSave->checkState();
    const CStringUtf8 folder = currentHistoryFolder();
    if (checked && (folder.empty() || !ensureHandsHistoryFolder(scl::toQString(folder))))
    {
        fail("dlg.hands-history-options.error.cannot-create-folder");
        return false;
    }
    int days = 0;
    if (!parseHandsHistoryDays(scl::WIN(m_edtDays.get())->text(), days))
    {
        if (checked)
        {
            fail("dlg.hands-history-options.error.invalid-days");
            return false;
        }
        // With saving off, unreadable days are replaced by the model's value: "abc" over a stored
        // 30 keeps 30.
        days = m_model->handHistoryDays();
    }
    storeHandsHistoryOptions(*m_model, checked, folder, days);
    // The model now holds the new values, so the comparison behind the OK button has to be made
    // again.
    enableControlsNow();
    return true;
}

void CHandsHistoryDialog::selectHistoryFolder()
{
    const QString folder = QDir::fromNativeSeparators(scl::toQString(scl::WIN(m_edtPath.get())->text()));
    // The chooser starts in the folder typed in the field, so that folder has to pass the check
    // first; if it fails, the chooser does not open.
    if (!ensureHandsHistoryFolder(folder))
    {
        fail("dlg.hands-history-options.error.cannot-create-folder");
        return;
    }
    QString chosen = utils::chooseFolder(
        qobject_cast<QWidget*>(qObject()),
        scl::toQString(gui::CSkinLS::getText("dlg.hands-history-options.caption.dlg-select-folder")), folder);
    // An empty result means no folder was picked, and the field keeps its text.
    if (chosen.isEmpty())
        return;
    // The slash is added before the conversion to native separators, since the test looks for '/'.
    // On Windows "D:/Hands" ends as "D:\Hands\", while "D:/" gets no second slash.
    if (!chosen.endsWith('/'))
        chosen += '/';
    scl::WIN(m_edtPath.get())->setText(scl::fromQString(QDir::toNativeSeparators(chosen)));
    enableControlsNow();
    scl::WIN(m_edtPath.get())->setFocus();
}

void CHandsHistoryDialog::openHistoryFolder()
{
    const QString folder = scl::toQString(scl::WIN(m_edtPath.get())->text());
    if (!ensureHandsHistoryFolder(folder))
    {
        fail("dlg.hands-history-options.error.cannot-create-folder");
        return;
    }
    // Emptiness is tested apart from the folder check, so an empty field opens nothing even if it
    // passes that check.
    if (!folder.isEmpty())
        browseHandsHistoryFolder(folder);
}

void CHandsHistoryDialog::buttonClicked(scl::IButton* button)
{
    switch (scl::WIN(button)->ctrlID())
    {
    case kOkId:
        // A refused save leaves the form open with the player's input intact. The form closes with
        // 1 after a save and with 0 on Cancel.
        if (saveOptions())
            closeForm(1);
        break;
    case kCancelId:
        closeForm(0);
        break;
    case kChangeFolderId:
        selectHistoryFolder();
        break;
    case kOpenFolderId:
        openHistoryFolder();
        break;
    default:
        break;
    }
}

// Serves both the path and the days field, since either can make the options differ from the
// model.
void CHandsHistoryDialog::editTextChanged(scl::IEdit*)
{
    enableControlsNow();
}

void CHandsHistoryDialog::checkBoxStateChanged(scl::ICheckBox*)
{
    enableControlsNow();
}

} // namespace Poker::forms
