/*
 * Turns the room's page commands into dialogs, message boxes and calls on the banner that sent
 * them. Commands that need an owner go from the banner to its form through banneredFormOf and then
 * to the dialog through dialogOf, and a null at either step means no owner. New web dialogs follow
 * one order: create, make the window, check isWindow, then show modally or delete. While a
 * CWebPagesUi lives, showPageInOwnWindow is registered as the browser fallback. The release notes
 * window is the one window the object keeps track of.
 */
#include "forms/web/cwebpagesui.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/iappwindows.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/support/creleasenotesdialog.h"
#include "forms/support/csupportdialog.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "forms/web/cwidgetbannereddialog.h"
#include "forms/web/singlewebdialogs.h"
#include "gui/base/cskinls.h"
#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/boxbuttontexts.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/quick/cquickbanner.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/ibannerwebview.h"
#include "scl/ui/widgets/qtbannercontainer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QUrl>

#include <vector>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_pagesLogger("Forms.WebPages");

// A cross-cast between two interfaces of one object. Null gives null, so the result of
// banneredFormOf can be passed without a check.
gui::IPokerDialog* dialogOf(IBanneredFormBase* form)
{
    return dynamic_cast<gui::IPokerDialog*>(form);
}

// The window a page or message opens over: the active skinned window, else a shown one.
gui::IPokerDialog* mainDialog()
{
    // The active window is put first so that it wins over other visible ones. The first candidate
    // that is a poker dialog with a form is taken; with none the result is null, and callers must
    // cope with that.
    std::vector<QWidget*> candidates;
    if (QWidget* active = QApplication::activeWindow())
        candidates.push_back(active);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            candidates.push_back(top);
    for (QWidget* window : candidates)
        if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(scl::IWindow::windowFromQObject(window));
            dialog && dialog->dialogForm())
            return dialog;
    return nullptr;
}

CStringUtf8 skinText(const gui::CSkinLS& skin, const char* id, const char* fallback)
{
    return skin.hasText(id) ? skin.getText(id) : CStringUtf8(fallback);
}

} // namespace

void showPageInOwnWindow(const CStringUtf8& url)
{
    IWebFormsServices& services = webFormsServices();
    gui::IPokerDialog* owner = mainDialog();
    // The null holder makes create return a CPageWebDialog, the kind with its own close button.
    CWidgetBanneredDialog* dialog = CWidgetBanneredDialog::create(
        services.session(), services.pump(), "/web-page", url, nullptr, CStringUtf8(), nullptr);
    // An exception is only logged here. The isWindow check below then decides, so a throw without
    // a window and a plain failure both end with the dialog deleted and the message shown.
    try
    {
        dialog->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_pagesLogger, CStringUtf8("The page window could not be made: ") + e.what());
    }
    if (dialog->isWindow())
    {
        dialog->showWindowModal();
        return;
    }
    delete dialog;
    showPageNotOpened();
}

void showPageNotOpened()
{
    gui::IPokerDialog* owner = mainDialog();
    scl::IForm* form = owner ? owner->dialogForm() : nullptr;
    const CStringUtf8 text =
        owner ? skinText(*owner, "msg.web-page-not-opened", "The page could not be opened.")
              : CStringUtf8("The page could not be opened.");
    const CStringUtf8 caption =
        owner ? skinText(*owner, "msg.web-page-not-opened.caption", "Kav Poker") : CStringUtf8("Kav Poker");
    // The message needs a form to stand over. Without one the text goes to the log instead, which
    // is why it has a fallback even when there is no skin to ask.
    if (form)
        form->showNativeMessageBox(scl::IForm::Warning, text, caption, false, false, CStringUtf8(), false,
                                   [](int, bool) {});
    else
        LUM_LOG_WARN(s_pagesLogger, "A page could not be opened: " + text);
}

CWebPagesUi::CWebPagesUi()
{
    // The address is passed on fully encoded, so a space travels as %20 and the text stays plain
    // ASCII. The lambda captures nothing and so does not depend on this object.
    scl::setBrowserFallback(
        [](const QUrl& url)
        { showPageInOwnWindow(CStringUtf8(url.toString(QUrl::FullyEncoded).toUtf8().constData())); });
}

IBanneredFormBase* CWebPagesUi::banneredFormOf(scl::IBanner* banner)
{
    if (!banner || !WIN(banner)->isWindow())
        return nullptr;
    // Climbs the parents until a web-view form names this very banner as its own. A banner that
    // merely sits inside such a form does not match, and the climb goes on to the top and ends
    // with null.
    for (scl::IWindow* window = WIN(banner)->parentWindow(false); window;
         window = window->parentWindow(false))
        if (auto* form = dynamic_cast<IBanneredFormBase*>(window); form && form->banner() == banner)
            return form;
    return nullptr;
}

void CWebPagesUi::openExternalUrl(const CStringUtf8& url)
{
    scl::openUrlInBrowser(url);
}

bool CWebPagesUi::bannerWindowExists(scl::IBanner* banner) const
{
    return banner && WIN(banner)->isWindow();
}

void CWebPagesUi::navigateBanner(scl::IBanner* banner)
{
    if (banner)
        banner->loadUrlDeferred();
}

void CWebPagesUi::loadBannerLocalPage(scl::IBanner* banner)
{
    if (banner)
        banner->loadPage();
}

CStringUtf8 CWebPagesUi::bannerPageUrl(scl::IBanner* banner) const
{
    // The live view is asked first, as the page may have moved on since it was loaded. Widget and
    // quick banners reach their view in different ways; if neither has one, the banner's stored
    // address is returned, and for a null banner an empty text.
    scl::IBannerWebView* view = nullptr;
    if (auto* widget = dynamic_cast<scl::CWidgetBanner*>(banner); widget && widget->container())
        view = widget->container()->currentWebView();
    else if (auto* quick = dynamic_cast<scl::CQuickBanner*>(banner))
        view = quick->webView();
    if (view)
        return scl::fromQString(view->url().toString());
    return banner ? banner->m_currentUrl : CStringUtf8();
}

bool CWebPagesUi::hasClosableBanneredForm(scl::IBanner* banner) const
{
    return banneredFormOf(banner) != nullptr;
}

void CWebPagesUi::closeBanneredForm(scl::IBanner* banner)
{
    // The form is asked through its own close handler instead of being deleted here; a banner
    // without a form is ignored.
    if (IBanneredFormBase* form = banneredFormOf(banner))
        form->webViewCloseRequested(banner);
}

void CWebPagesUi::closeBanneredFormParent(scl::IBanner* banner)
{
    // Goes from banner to form, dialog, window and parent, and does nothing if a link of that
    // chain is missing. It is the parent that is closed, with result 0.
    IBanneredFormBase* form = banneredFormOf(banner);
    gui::IPokerDialog* dialog = dialogOf(form);
    scl::IWindow* window = dialog ? dialog->dialogWindow() : nullptr;
    if (auto* parent = window ? dynamic_cast<gui::IPokerDialog*>(window->parentWindow(true)) : nullptr)
        parent->closeDialog(0);
}

void CWebPagesUi::openLuckySpin(scl::IBanner* banner, bool light)
{
    // A banner outside a web-view form gives a null owner, which is passed on as it is.
    gui::IPokerDialog* owner = dialogOf(banneredFormOf(banner));
    if (light)
        CLuckySpinLightDialog::openLuckySpinLight(owner)->bringToFront();
    else
        CLuckySpinDialog::openLuckySpin(owner)->bringToFront();
}

void CWebPagesUi::runSupportDialog(scl::IBanner* banner)
{
    gui::IPokerDialog* owner = dialogOf(banneredFormOf(banner));
    CSupportDialog::runModal(owner ? owner->dialogForm() : nullptr);
}

void CWebPagesUi::quitApplication()
{
    // The call asks the event loop to end and returns, so the code that gave the command still
    // runs on.
    QCoreApplication::quit();
}

void CWebPagesUi::openBanneredDialog(scl::IBanner* banner, const CStringUtf8& skinNode,
                                     const CStringUtf8& url, bool /*ownedByBanneredForm*/)
{
    IWebFormsServices& services = webFormsServices();
    gui::IPokerDialog* owner = dialogOf(banneredFormOf(banner));
    // The banner's form becomes the owner whenever there is one; the last parameter has no say in
    // it. As in showPageInOwnWindow, the null holder selects the dialog with a close button.
    CWidgetBanneredDialog* dialog = CWidgetBanneredDialog::create(
        services.session(), services.pump(), skinNode, url, nullptr, CStringUtf8(), nullptr);
    dialog->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    // A dialog without a window was never shown, so it is deleted here. No message follows, unlike
    // in showPageInOwnWindow.
    if (!dialog->isWindow())
    {
        delete dialog;
        return;
    }
    dialog->showWindowModal();
}

// The forms:: before the call is needed: the bare name would find this method instead of the free
// function.
void CWebPagesUi::openTicketsDialog(scl::IBanner* /*banner*/)
{
    // The page's form closes right after this command: a window it owned would go with it.
    if (!forms::openTicketsDialog(nullptr))
        LUM_LOG_WARN(s_pagesLogger, "The tickets dialog could not be made");
}

bool CWebPagesUi::openTournamentLobby(uint32_t tournamentId)
{
    // The lobby's own way: the tiled lobby shows it in its panel, the others in a window.
    IMainLobbyManager* lobby = mainLobbyManager();
    // False tells the caller that there is no lobby to show the tournament.
    if (lobby == nullptr)
        return false;
    lobby->openTournamentLobby(tournamentId);
    return true;
}

bool CWebPagesUi::showAlert(scl::IBanner* banner, AlertKind kind, const CStringUtf8& text,
                            const CStringUtf8& caption)
{
    gui::IPokerDialog* owner = dialogOf(banneredFormOf(banner));
    scl::IForm* form = owner ? owner->dialogForm() : nullptr;
    const bool question = kind == alertQuestion;
    if (form)
    {
        // Indexed directly by kind, so AlertKind has to run from 0 in this order: information,
        // warning, error, question. A new kind needs an entry here as well as in the box below.
        const int kinds[] = {scl::IForm::Information, scl::IForm::Warning, scl::IForm::Critical,
                             scl::IForm::Question};
        // Only Yes gives true, so for a question both No and closing the box count as a refusal.
        return form->showNativeMessageBox(kinds[kind], text, caption, question, false, CStringUtf8(),
                                          nullptr) == QMessageBox::Yes;
    }
    // Without a form a plain Qt box is used. Kinds other than a question offer just Ok, so they
    // return false.
    QMessageBox box(question               ? QMessageBox::Question
                    : kind == alertError   ? QMessageBox::Critical
                    : kind == alertWarning ? QMessageBox::Warning
                                           : QMessageBox::Information,
                    scl::toQString(caption), scl::toQString(text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // The button texts are set before exec, which blocks until the box is closed.
    scl::applyBoxButtonTexts(box);
    return box.exec() == QMessageBox::Yes;
}

void CWebPagesUi::runBannerScript(scl::IBanner* banner, const CStringUtf8& script)
{
    if (banner && WIN(banner)->isWindow())
        banner->runJavaScript(script);
}

void CWebPagesUi::showReleaseNotes(const CStringUtf8& html)
{
    IWebFormsServices& services = webFormsServices();
    cc::CAppManager* manager = cc::CAppManager::instance();
    auto* owner = dynamic_cast<gui::IPokerDialog*>(manager ? manager->mainDialog() : nullptr);
    m_releaseNotes = CReleaseNotesDialog::showNotes(services.session(), services.pump(), owner, html);
    // Set together with the raw pointer, which is not cleared when the window deletes itself. The
    // QPointer is, so it is the one to test before m_releaseNotes is used. If showNotes gives
    // null, both are null.
    m_releaseNotesWindow = m_releaseNotes ? scl::WIN(m_releaseNotes)->qObject() : nullptr;
    if (!m_releaseNotes)
        LUM_LOG_WARN(s_pagesLogger, "The release notes window could not be made");
}

CWebPagesUi::~CWebPagesUi()
{
    // Taken back first, so that the fallback does not open further windows once this object is
    // going.
    scl::setBrowserFallback(nullptr);
    // The guard is tested, not the raw pointer: a window the user has closed is already deleted,
    // and deleting it again would be undefined behaviour.
    if (m_releaseNotesWindow)
        delete m_releaseNotes;
}

} // namespace Poker::forms
