/*
 * Rules on what a banner's web views may do: load a page, run a command, close, or hand an address
 * to the system browser. Decisions meet in decideNavigation(), and a page's close request is sent
 * through it as well. Two one-shot flags set beforehand steer the next decision; createWindow()
 * sets one of them, with the opener's address, on the new view's own delegate. Each refusal adds
 * to a counter that loadFinished() uses up, so that a refused navigation is not taken for a broken
 * page.
 */
#include "scl/ui/widgets/cbanneruidelegate.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/iform.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/widgets/cwidgetform.h"
#include "scl/ui/widgets/ibannerwebview.h"
#include "scl/ui/widgets/qtbannercontainer.h"

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_logger("SCL.BannerDelegate");

const char* const kCloseScheme = "closewindow";
const char* const kCloseUrl = "closewindow://this";

// The origin for the log: scheme and host only.
CStringUtf8 originText(const QUrl& origin)
{
    return fromQString(origin.scheme() + QLatin1String("://") + origin.host());
}
} // namespace

CBannerUiDelegate::CBannerUiDelegate(IBanner* banner) : m_banner(banner) {}

// Null when there is no banner, when it is not an IWindow, or when its object is of another class;
// callers go on without a container.
QtBannerContainer* CBannerUiDelegate::container() const
{
    const IWindow* w = m_banner ? dynamic_cast<const IWindow*>(m_banner) : nullptr;
    return w ? qobject_cast<QtBannerContainer*>(w->qObject()) : nullptr;
}

bool CBannerUiDelegate::decideNavigation(IBannerWebView* view, const QUrl& url, int type, const QUrl& origin,
                                         bool mainFrame)
{
    QtBannerContainer* box = container();
    if (wasSetHtmlTextRequested)
    {
        // Cleared at once, so only this one load skips the checks below. The open-window flag is
        // not consumed on this path.
        wasSetHtmlTextRequested = false;
        if (m_banner->m_navigationEnabled && box)
            box->setCurrentWebView(view);
        return true;
    }
    // Read and cleared together: only the first navigation of a new window is treated as one.
    const bool openWindow = wasOpenWindowRequested;
    wasOpenWindowRequested = false;
    // A new window's first page comes from its opener.
    const QUrl from = origin.isEmpty() ? openerUrl : origin;
    const CStringUtf8 address = fromQString(QString::fromUtf8(url.toEncoded()));
    const bool command = IBanner::isCommandUrl(address);
    const bool close = url.scheme().compare(QLatin1String(kCloseScheme), Qt::CaseInsensitive) == 0;
    // Commands and close requests need both the main frame and a trusted origin, so a frame is
    // refused even inside a trusted page.
    if ((command || close) && (!mainFrame || !IBanner::isTrustedOrigin(from)))
    {
        LUM_LOG_WARN(s_logger,
                     CStringUtf8("Refused a ") + (close ? "close request" : "page command") +
                         (mainFrame ? " from the untrusted page " : " from a frame inside the page ") +
                         originText(from));
        ++m_refusedPending;
        // A view made for a new window, or one that is not current, has nothing to show after the
        // refusal and is removed. The current view stays with its page.
        if (box && (openWindow || box->currentWebView() != view))
            box->removeWebView(view);
        return false;
    }

    if (close)
    {
        ++m_refusedPending;
        // With two views, the one that asked is removed and the other remains. A lone view is
        // kept, and the listener is told so that it can decide about the whole banner.
        if (!box || box->webViewCount() < 2)
        {
            if (IBannerEvents* listener = m_banner->m_eventProcessor)
                listener->webViewCloseRequested(m_banner);
        }
        else
        {
            box->removeWebView(view);
        }
        return false;
    }

    if (!m_banner->m_currentUrl.empty())
    {
        // A handled address skips this block and reaches the refusal at the end, so a command
        // never loads as a page.
        const bool handled = m_banner->handleCustomUrl(address);
        if (!handled)
        {
            if (openWindow)
            {
                ++m_refusedPending;
                openUrlInBrowser(url);
                if (box)
                    box->removeWebView(view);
                return false;
            }
            if (m_banner->m_navigationEnabled)
            {
                if (box)
                    box->setCurrentWebView(view);
                return true;
            }
            // Clicked links open outside while the banner stays on its page; redirects, reloads
            // and other navigations go on loading in place.
            if (type == kLinkClicked)
            {
                ++m_refusedPending;
                openUrlInBrowser(url);
                return false;
            }
            return true;
        }
    }
    else if (type == kLinkClicked && !command && !openWindow &&
             (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
    {
        // A page set as text (a report) navigates nowhere; its clicked web links open outside.
        ++m_refusedPending;
        openUrlInBrowser(url);
        return false;
    }
    // Handled commands end here, as do the navigations of a text page other than its clicked web
    // links.
    ++m_refusedPending;
    if (box && (openWindow || box->currentWebView() != view))
        box->removeWebView(view);
    return false;
}

void CBannerUiDelegate::closeRequested(IBannerWebView* view)
{
    // The view's own address serves as the origin, so the trust check applies to close requests
    // too. If that address is empty, openerUrl stands in for it.
    decideNavigation(view, QUrl(QLatin1String(kCloseUrl)), kOther, view->url());
}

IBannerWebView* CBannerUiDelegate::createWindow(IBannerWebView* opener)
{
    QtBannerContainer* box = container();
    if (!box)
        return nullptr;
    const QtBannerContainer::CEntry entry = box->createWebView();
    // Both values must be set before the view is returned, because its first navigation reads
    // them.
    entry.delegate->wasOpenWindowRequested = !m_banner->m_navigationEnabled;
    entry.delegate->openerUrl = opener ? opener->url() : QUrl();
    entry.view->setDrawsBackground(true);
    return entry.view;
}

void CBannerUiDelegate::loadFinished(IBannerWebView* /*view*/, bool ok)
{
    if (ok)
    {
        // A load that succeeds clears the count, so leftover refusals cannot hide a later real
        // failure.
        m_refusedPending = 0;
        return;
    }
    // A navigation refused here ends as a failed load: that is a cancellation.
    if (m_refusedPending > 0)
    {
        // One refusal excuses one failure: after two refusals, two failed loads are ignored and a
        // third goes on to the checks below.
        --m_refusedPending;
        return;
    }
    if (m_banner->m_loading)
        return;
    LUM_LOG_WARN(s_logger, "The banner's page failed to load; the default page shows until the next try");
    m_banner->loadPage();
}

void CBannerUiDelegate::javaScriptAlert(IBannerWebView* view, const QString& message)
{
    const IWindow* w = dynamic_cast<const IWindow*>(m_banner);
    // The message belongs to the form around the banner, found through owners as well. Without
    // one, a temporary form shows it and is destroyed on return.
    IForm* form = w ? dynamic_cast<IForm*>(w->parentWindow(true)) : nullptr;
    const CStringUtf8 caption = fromQString(view ? view->title() : QString());
    if (form)
    {
        form->showInformation(fromQString(message), caption);
        return;
    }
    CWidgetForm temporary;
    temporary.showInformation(fromQString(message), caption);
}

} // namespace Poker::scl
