/*
 * Routes a page's navigations, new windows, alerts, close requests and finished loads to the
 * banner's delegate. These handlers refuse or return when the delegate or the view is unset, then
 * hold a busy count while the delegate runs, since it may destroy the view; the view's destructor
 * reads that count and puts off the deletion. Certificate failures, console lines and the freezing
 * and discarding of hidden pages are settled here without the delegate.
 */
#include "scl/private/web/qtbannerwebpage.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"
#include "scl/base/secretmask.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/private/web/sclweb.h"
#include "scl/private/web/webtrust.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/widgets/cbanneruidelegate.h"

#include <QUrl>
#include <QWebEngineCertificateError>
#include <QWebEngineView>

namespace Poker::scl
{

namespace
{
lum::base::logging::CLogger s_bannerPageLogger("SCL.BannerPage");
lum::base::logging::CLogger s_consoleLogger("SCL.WebConsole");

int navigationTypeOf(QWebEnginePage::NavigationType type)
{
    switch (type)
    {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return CBannerUiDelegate::kLinkClicked;
    case QWebEnginePage::NavigationTypeTyped:
        return CBannerUiDelegate::kTyped;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return CBannerUiDelegate::kFormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return CBannerUiDelegate::kBackForward;
    case QWebEnginePage::NavigationTypeReload:
        return CBannerUiDelegate::kReload;
    case QWebEnginePage::NavigationTypeRedirect:
        return CBannerUiDelegate::kRedirect;
    default:
        return CBannerUiDelegate::kOther;
    }
}

// Counts the page's calls into the delegate, which may drop the page's view.
class CBusyScope
{
public:
    // The counter is a member of the page, so the page must outlive the scope. A count, unlike a
    // flag, survives nesting: an alert raised inside a navigation takes it from 1 to 2 and back to
    // 1, still busy.
    explicit CBusyScope(int& counter) : m_counter(counter) { ++m_counter; }
    ~CBusyScope() { --m_counter; }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    int& m_counter;
};
} // namespace

QtBannerWebPage::QtBannerWebPage(CWebEngineBannerView* view, QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), m_view(view)
{
    connect(this, &QWebEnginePage::windowCloseRequested, this, &QtBannerWebPage::onWindowCloseRequested);
    connect(this, &QWebEnginePage::loadFinished, this, &QtBannerWebPage::onLoadFinished);
    m_discard.setSingleShot(true);
    connect(&m_discard, &QTimer::timeout, this, &QtBannerWebPage::onDiscardDue);
    connect(this, &QWebEnginePage::recommendedStateChanged, this, &QtBannerWebPage::onRecommendedState);
}

QtBannerWebPage::~QtBannerWebPage() = default;

bool QtBannerWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // With nobody to ask, the navigation is refused. This holds before setDelegate() as well as
    // after detach().
    if (!m_delegate || !m_view)
        return false;
    const CBusyScope busy(m_busy);
    // The parameter hides the method of the same name; this->url() is the page's address before
    // the navigation.
    const bool accepted =
        m_delegate->decideNavigation(m_view, url, navigationTypeOf(type), this->url(), isMainFrame);
    // The delegate may have dropped the view by now. The busy count, held until the return, keeps
    // the view's destructor from deleting the page under this signal.
    emit navigationDecided(url, accepted);
    return accepted;
}

QWebEnginePage* QtBannerWebPage::createWindow(WebWindowType /*type*/)
{
    if (!m_delegate || !m_view)
        return nullptr;
    const CBusyScope busy(m_busy);
    // Only a view of this class has a page the web engine can take; another kind of view, or null,
    // refuses the window.
    auto* created = dynamic_cast<CWebEngineBannerView*>(m_delegate->createWindow(m_view));
    return created ? created->page() : nullptr;
}

void QtBannerWebPage::javaScriptAlert(const QUrl& /*securityOrigin*/, const QString& msg)
{
    if (!m_delegate || !m_view)
        return;
    const CBusyScope busy(m_busy);
    m_delegate->javaScriptAlert(m_view, msg);
}

bool QtBannerWebPage::certificateError(const QWebEngineCertificateError& error)
{
    // The room's own authority, which the system does not know, certifies the room's pages; only
    // theirs: a page of any other host keeps the web engine's verdict.
    const QUrl& url = error.url();
    // The scheme and origin tests come first, so the chain is verified only for an https page of
    // an accepted origin. True overrides the engine's error and lets the load go on.
    if (url.scheme() == QLatin1String("https") && IBanner::isTrustedOrigin(url) &&
        web::verifyPageChain(error.certificateChain(), url.host()))
        return true;
    LUM_LOG_WARN(s_bannerPageLogger,
                 lum::base::CStringUtf8("Refused a page of ") + fromQString(url.host()) +
                     " whose certificate failed its check: " + fromQString(error.errorDescription()));
    return false;
}

void QtBannerWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                               int lineNumber, const QString& sourceID)
{
    const int logLevel = level == ErrorMessageLevel     ? lum::base::logging::LevelError
                         : level == WarningMessageLevel ? lum::base::logging::LevelWarn
                                                        : lum::base::logging::LevelDebug;
    // Tested before the text is built, so a disabled level costs no masking or URL work.
    if (!s_consoleLogger.isEnabled(logLevel))
        return;
    const QString source = QUrl(sourceID).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    s_consoleLogger.log(logLevel,
                        fromQString(maskSecrets(message) + QStringLiteral(" (") + source + QLatin1Char(':') +
                                    QString::number(lineNumber) + QLatin1Char(')')));
}

void QtBannerWebPage::onRecommendedState(LifecycleState state)
{
    switch (state)
    {
    case LifecycleState::Active:
        m_discard.stop();
        setLifecycleState(state);
        break;
    case LifecycleState::Frozen:
        // The recommendation may be stale by now: a page shown again meanwhile stays active (the
        // web engine refuses to freeze a visible page, with a warning on the terminal).
        if (recommendedState() == LifecycleState::Frozen && !isVisible())
            setLifecycleState(state);
        break;
    // A repeated recommendation leaves a running wait alone; restarting it could push the discard
    // back again and again.
    case LifecycleState::Discarded:
        // Recommended once frozen: the page waits hidden for its time first.
        if (!m_discard.isActive() && lifecycleState() != LifecycleState::Discarded)
            m_discard.start(web::discardDelay());
        break;
    }
}

void QtBannerWebPage::onDiscardDue()
{
    // The recommendation may have changed during the wait, and a page with a delegate call on the
    // stack must not be discarded under it.
    if (recommendedState() == LifecycleState::Discarded && !isBusy())
        setLifecycleState(LifecycleState::Discarded);
}

void QtBannerWebPage::onWindowCloseRequested()
{
    if (!m_delegate || !m_view)
        return;
    const CBusyScope busy(m_busy);
    m_delegate->closeRequested(m_view);
}

void QtBannerWebPage::onLoadFinished(bool ok)
{
    if (!m_delegate || !m_view)
        return;
    const CBusyScope busy(m_busy);
    m_delegate->loadFinished(m_view, ok);
}

} // namespace Poker::scl
