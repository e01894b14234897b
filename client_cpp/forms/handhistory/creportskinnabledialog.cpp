/*
 * Shows one hand's report page in a web view and saves it to disk. The constructor takes the page
 * out of the message and rewrites it once. show() then creates the window, and LoadSkin builds the
 * controls and posts the page to the view. A click on Save runs saveAs, which asks for a name and
 * leaves the writing to writePage. m_page is the copy that gets saved; the script policy is added
 * only to the text handed to the view.
 */
#include "forms/handhistory/creportskinnabledialog.h"

#include "forms/handhistory/handhistorycells.h"

#include "gui/base/cresloader.h"
#include "gui/ui/popups.h"
#include "lum/system/cfile.h"
#include "serializer/cmessage.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kReportButtonFlags = 0x0B;
// Scripts of the room's report never run: the shown page carries this policy first.
const char* const kNoScriptPolicy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; object-src 'none'\">";

// One chooser is shared by every report window. While it is empty, saveAs uses Qt's own dialog.
CReportSkinnableDialog::SaveFileChooser& saveFileChooser()
{
    static CReportSkinnableDialog::SaveFileChooser chooser;
    return chooser;
}

// An empty result is allowed: saveAs then starts from the bare pattern "*.html" without a folder
// in front.
QString reportDocumentsFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return folders.isEmpty() ? QString() : folders.first();
}

} // namespace

CReportSkinnableDialog::CReportSkinnableDialog(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, const Poker::CMessage& report)
    : CWidgetBanneredDialog(dataModel, pump, "/report_skinnable", CStringUtf8(), nullptr, CStringUtf8(),
                            nullptr),
      m_page(reportPageWithWhiteBody(report.get<CStringUtf8>("html"))),
      m_lblButtonsBackground(scl::IStatic::createInstance(0, nullptr)),
      m_btnSave(scl::IButton::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = true;
    gui::registerPopUp(this);
}

CReportSkinnableDialog::~CReportSkinnableDialog()
{
    // The pop-up registration of the constructor is undone before the window goes. The class name
    // is spelled out because virtual dispatch no longer reaches a derived override during
    // destruction, and the buttons must still exist when this runs.
    gui::unregisterPopUp(this);
    CReportSkinnableDialog::destroyWindow();
}

CReportSkinnableDialog* CReportSkinnableDialog::show(cdm::IClientSessionState* dataModel,
                                                     cc::CNotificationPump* pump,
                                                     const Poker::CMessage& report)
{
    auto* dialog = new CReportSkinnableDialog(dataModel, pump, report);
    QPointer<QObject> window(dialog->createTopLevelForm(nullptr));
    // Without a window there is nothing to show, so the caller gets null and must check for it.
    if (window.isNull())
        return nullptr;
    dialog->showWindow(true);
    return dialog;
}

void CReportSkinnableDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/lbl-btn-bkgnd", 0, CStringUtf8(), *m_lblButtonsBackground);
    loader.loadButton(this, kSaveId, path + "/btn_save", kReportButtonFlags,
                      getText("common-string.button.save"), *m_btnSave);
    loader.loadButton(this, kCloseId, path + "/btn_close", kReportButtonFlags,
                      getText("common-string.button.close"), *m_btnClose);
    // The page is set from a posted call, not while the skin is still loading. shownPage() is
    // evaluated when that call runs.
    postCall([this] { setBannerHtml(shownPage(), CStringUtf8()); }, true);
}

CStringUtf8 CReportSkinnableDialog::shownPage() const
{
    // The policy has to stand before the page's own markup, since a policy given in a meta element
    // does not cover scripts that come ahead of it. m_page itself stays unchanged.
    return CStringUtf8(kNoScriptPolicy) + m_page;
}

void CReportSkinnableDialog::destroyWindow()
{
    // The isWindow() test lets this run more than once, for example on closing and again from the
    // destructor. The controls go first, then the base class takes down the window that holds
    // them.
    for (scl::IWindow* w :
         {scl::WIN(m_lblButtonsBackground.get()), scl::WIN(m_btnSave.get()), scl::WIN(m_btnClose.get())})
        if (w != nullptr && w->isWindow())
            w->destroyWindow();
    CWidgetBanneredDialog::destroyWindow();
}

void CReportSkinnableDialog::buttonClicked(scl::IButton* button)
{
    // A null button maps to -1 and not to 0, because 0 is kCloseId and would close the window.
    const int id = button != nullptr ? scl::WIN(button)->ctrlID() : -1;
    if (id == kSaveId)
        saveAs();
    else if (id == kCloseId)
        closeDialog(0);
}

void CReportSkinnableDialog::setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser() = std::move(chooser);
}

void CReportSkinnableDialog::saveAs()
{
    const QString webPage = QString::fromStdString(getText("dlg.game-report.save-as-dlg-web-page").c_str()) +
                            QStringLiteral(" (*.html)");
    // "All files" comes first in the list, but the web page filter is passed as the selected one,
    // so the dialog opens on *.html.
    const QString filters = QString::fromStdString(getText("dlg.game-report.save-as-dlg-all-files").c_str()) +
                            QStringLiteral(" (*.*);;") + webPage;
    QString start = reportDocumentsFolder();
    if (!start.isEmpty() && !start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    start += QStringLiteral("*.html");
    QString selected = webPage;
    QWidget* parent = isWindow() ? qobject_cast<QWidget*>(qObject()) : nullptr;
    const QString caption = QString::fromStdString(getText("dlg.game-report.opendlg-title").c_str());
    const QString chosen = saveFileChooser()
                               ? saveFileChooser()(parent, caption, start, filters, &selected)
                               : QFileDialog::getSaveFileName(parent, caption, start, filters, &selected);
    // An empty name means the user cancelled, which is not an error and shows nothing.
    if (chosen.isEmpty())
        return;
    try
    {
        writePage(reportFileName(chosen));
    }
    catch (const std::exception& e)
    {
        // The skinned error box is used only while this window exists; otherwise a plain Qt box
        // without a parent reports the failure.
        if (isWindow())
            showError(CStringUtf8(e.what()), "Kav Poker");
        else
            QMessageBox::critical(nullptr, QStringLiteral("Kav Poker"), QString::fromUtf8(e.what()));
    }
}

void CReportSkinnableDialog::writePage(const QString& fileName) const
{
    lum::base::system::CFile file(CStringUtf8(fileName.toStdString()),
                                  lum::base::system::CFile::OpenWrite | lum::base::system::CFile::OpenCreate |
                                      lum::base::system::CFile::OpenTruncate);
    // The bytes come from m_page and not from shownPage(), so the saved file does not carry the
    // script policy. The length is passed along, so a zero byte in the page would not cut it
    // short.
    file.write(m_page.c_str(), m_page.size());
    file.flush();
}

} // namespace Poker::forms
