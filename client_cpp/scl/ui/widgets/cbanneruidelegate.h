#pragma once

#include <QString>
#include <QUrl>

namespace Poker::scl
{

class IBanner;
class IBannerWebView;
class QtBannerContainer;

// Decides for one web view of a banner: which navigations load, which addresses are
// commands, which open in the system browser, and what close requests, new windows,
// alerts and failed loads do.
class CBannerUiDelegate
{
public:
    // How a navigation started.
    enum ENavigationType
    {
        kLinkClicked = 0,
        kTyped,
        kFormSubmitted,
        kBackForward,
        kReload,
        kRedirect,
        kOther
    };

    explicit CBannerUiDelegate(IBanner* banner);

    IBanner* banner() const { return m_banner; }
    // The view was made for a page's new window while the banner keeps its own page.
    bool wasOpenWindowRequested = false;
    // The next navigation is an HTML text load.
    bool wasSetHtmlTextRequested = false;
    // The page that opened this view's window: the origin of its first navigation.
    QUrl openerUrl;

    // True lets the navigation load. `origin` is the page that asked for it; a frame inside
    // it (`mainFrame` false) may show anyone's content, so it sends no commands.
    bool decideNavigation(IBannerWebView* view, const QUrl& url, int type, const QUrl& origin,
                          bool mainFrame = true);
    // The page's window.close(): decided as a navigation to "closewindow://this".
    void closeRequested(IBannerWebView* view);
    // A view for a page's new window, added to the banner's container; null without one.
    IBannerWebView* createWindow(IBannerWebView* opener);
    void loadFinished(IBannerWebView* view, bool ok);
    void javaScriptAlert(IBannerWebView* view, const QString& message);

    // The container of the banner's web views, or null.
    QtBannerContainer* container() const;

private:
    IBanner* m_banner;
    // Navigations refused and not yet ended: each ends in a failed load that is no failure.
    int m_refusedPending = 0;
};

} // namespace Poker::scl
