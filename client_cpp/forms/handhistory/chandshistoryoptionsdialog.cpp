/*
 * Offers the hand-history options in a Qt Designer dialog: the constructor fills the widgets from
 * the client data model, and OK checks them and stores them back. Cancel closes without touching
 * the model. The check box decides both which widgets are enabled and how strictly the input is
 * checked, since folder and days must be valid only while saving is on. Folder picking and
 * browsing work on the path field alone.
 */
#include "forms/handhistory/chandshistoryoptionsdialog.h"

#include "cdm/cclientdatamodel.h"
#include "config/clocalizedstringbundle.h"
#include "forms/designer/cdesignerdialogframe.h"
#include "forms/handhistory/handshistoryoptions.h"
#include "scl/base/sclqstring.h"
#include "utils/widgetutils.h"

#include "ui_chandshistoryoptionsdialog.h"

#include <QDir>
#include <QMessageBox>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

QString optionsText(const char* id)
{
    return scl::toQString(CLocalizedStringBundle::instance().getText(id));
}

} // namespace

CHandsHistoryOptionsDialog::CHandsHistoryOptionsDialog(cdm::CClientDataModel* model, QWidget* parent)
    : QDialog(parent), m_model(model), m_ui(std::make_unique<Ui::CHandsHistoryOptionsDialog>())
{
    m_ui->setupUi(this);
    CDesignerDialogFrame::fixWindow(this);
    CDesignerDialogFrame::applyTexts(
        this, "dlg.hands-history-options.caption",
        {{m_ui->m_chkSaveHistory, "dlg.hands-history-options.chk-save-history"},
         {m_ui->m_stHistoryDirGroup, "dlg.hands-history-options.caption.history-dir-group"},
         {m_ui->m_btnSelectHistoryDir, "dlg.hands-history-options.btn-select-dir"},
         {m_ui->m_btnOpenHistoryDir, "dlg.hands-history-options.btn-open-dir"},
         {m_ui->m_stDaysToKeepCaption, "dlg.hands-history-options.caption.days-to-keep"},
         {m_ui->m_stDaysToKeepUnitCaption, "dlg.hands-history-options.caption.days-to-keep-unit"},
         {m_ui->m_btnOk, "common-string.button.ok"},
         {m_ui->m_btnCancel, "common-string.button.cancel"}});
    // If this changes the box, its slot runs updateControls at once, before the path is filled in.
    m_ui->m_chkSaveHistory->setChecked(m_model->saveHandHistories());
    m_ui->m_edDaysToKeep->setText(QString::number(m_model->handHistoryDays()));
    m_ui->m_edHistoryDir->setText(shownHandsHistoryFolder(
        *m_model, CLocalizedStringBundle::instance().getText("dlg.hands-history-options.default-folder-name"),
        this));
    // Needed even after setChecked, which emits no signal when the state stays the same. It also
    // has to follow the path, because the Open button depends on that text.
    updateControls();
    CDesignerDialogFrame::scaleAndCenter(this);
}

// Defined here because destroying the unique_ptr needs the complete Ui class, which the generated
// header provides.
CHandsHistoryOptionsDialog::~CHandsHistoryOptionsDialog() = default;

void CHandsHistoryOptionsDialog::updateControls()
{
    const bool checked = m_ui->m_chkSaveHistory->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(m_ui->m_stHistoryDirGroup), static_cast<QWidget*>(m_ui->m_edHistoryDir),
          static_cast<QWidget*>(m_ui->m_btnSelectHistoryDir),
          static_cast<QWidget*>(m_ui->m_stDaysToKeepCaption), static_cast<QWidget*>(m_ui->m_edDaysToKeep),
          static_cast<QWidget*>(m_ui->m_stDaysToKeepUnitCaption)})
        w->setEnabled(checked);
    // Opening needs a path as well as the check mark, so a field holding nothing but spaces leaves
    // this button disabled.
    m_ui->m_btnOpenHistoryDir->setEnabled(checked && !m_ui->m_edHistoryDir->text().trimmed().isEmpty());
}

void CHandsHistoryOptionsDialog::fail(const char* textId)
{
    QMessageBox::critical(this, "Kav Poker", optionsText(textId));
}

// Checks first and stores last, so a false result leaves the model unchanged. A refused field gets
// the focus with its text selected, ready to be overtyped.
bool CHandsHistoryOptionsDialog::saveOptions()
{
    const bool checked = m_ui->m_chkSaveHistory->isChecked();
    QString folder = m_ui->m_edHistoryDir->text().trimmed();
    if (checked)
    {
        folder = QDir::fromNativeSeparators(folder);
        // An empty path is sorted out first: it gets its own message, and ensureHandsHistoryFolder
        // is not called for it.
        const char* error = folder.isEmpty() ? "dlg.hands-history-options.error.no-folder"
                            : !ensureHandsHistoryFolder(folder)
                                ? "dlg.hands-history-options.error.cannot-create-folder"
                                : nullptr;
        if (error != nullptr)
        {
            fail(error);
            m_ui->m_edHistoryDir->setFocus();
            m_ui->m_edHistoryDir->selectAll();
            return false;
        }
    }
    bool valid = false;
    int days = m_ui->m_edDaysToKeep->text().trimmed().toInt(&valid, 10);
    // The smallest accepted value is 1: " 7 " gives 7, while "0", "-3" and "7.5" are refused.
    if (!valid || days < 1)
    {
        if (checked)
        {
            fail("dlg.hands-history-options.error.invalid-days");
            m_ui->m_edDaysToKeep->setFocus();
            m_ui->m_edDaysToKeep->selectAll();
            return false;
        }
        // With saving off, a bad entry does not block OK; the number of days already in the model
        // is stored again.
        days = m_model->handHistoryDays();
    }
    storeHandsHistoryOptions(*m_model, checked, scl::fromQString(folder), days);
    return true;
}

// Qt connects this slot by its name, as it does the others here, so renaming the widget in the
// form without the slot breaks the link.
void CHandsHistoryOptionsDialog::on_m_btnOk_clicked()
{
    if (saveOptions())
        accept();
}

void CHandsHistoryOptionsDialog::on_m_btnCancel_clicked()
{
    reject();
}

void CHandsHistoryOptionsDialog::on_m_chkSaveHistory_stateChanged(int)
{
    updateControls();
}

void CHandsHistoryOptionsDialog::on_m_btnSelectHistoryDir_clicked()
{
    const QString folder = QDir::fromNativeSeparators(m_ui->m_edHistoryDir->text());
    // The folder in the field is where the chooser starts, so it is checked before the chooser
    // opens.
    if (!ensureHandsHistoryFolder(folder))
    {
        fail("dlg.hands-history-options.error.cannot-create-folder");
        return;
    }
    QString chosen =
        utils::chooseFolder(this, optionsText("dlg.hands-history-options.caption.dlg-select-folder"), folder);
    if (chosen.isEmpty())
        return;
    // The separator is tested and added in '/' form, before the path is converted for display.
    if (!chosen.endsWith('/'))
        chosen += '/';
    m_ui->m_edHistoryDir->setText(QDir::toNativeSeparators(chosen));
    m_ui->m_edHistoryDir->setFocus();
    m_ui->m_edHistoryDir->selectAll();
}

void CHandsHistoryOptionsDialog::on_m_btnOpenHistoryDir_clicked()
{
    const QString folder = m_ui->m_edHistoryDir->text();
    if (!ensureHandsHistoryFolder(folder))
    {
        fail("dlg.hands-history-options.error.cannot-create-folder");
        return;
    }
    // An empty path is not handed to the file browser, whatever the check above returned for it.
    if (!folder.isEmpty())
        browseHandsHistoryFolder(folder);
}

} // namespace Poker::forms
