#pragma once

#include <QTimer>
#include <QWebEnginePage>

namespace Poker::scl
{

class CBannerUiDelegate;
class CWebEngineBannerView;

// The page of one banner web view: every navigation, new window, alert and close request
// goes to the view's delegate.
class QtBannerWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    QtBannerWebPage(CWebEngineBannerView* view, QWebEngineProfile* profile, QObject* parent);
    ~QtBannerWebPage() override;

    void setDelegate(CBannerUiDelegate* delegate) { m_delegate = delegate; }
    // The view is going: the page asks nobody any more.
    void detach()
    {
        m_delegate = nullptr;
        m_view = nullptr;
    }
    CBannerUiDelegate* delegate() const { return m_delegate; }
    // True while the page is inside a call of the web engine: it must not be deleted then.
    bool isBusy() const { return m_busy > 0; }

signals:
    // A navigation was decided (after the delegate acted on it).
    void navigationDecided(const QUrl& url, bool accepted);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool certificateError(const QWebEngineCertificateError& error) override;
    // A page's console line goes to the log (logger "SCL.WebConsole"), its secrets masked.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private:
    // Off the screen the page is frozen at once (its scripts and timers stop) and, hidden for
    // web::discardDelay(), discarded (its renderer lets go of it); shown again it is active, and a
    // discarded page loads again.
    void onRecommendedState(LifecycleState state);
    void onDiscardDue();
    void onWindowCloseRequested();
    void onLoadFinished(bool ok);

    CWebEngineBannerView* m_view;
    CBannerUiDelegate* m_delegate = nullptr;
    int m_busy = 0;
    QTimer m_discard;
};

} // namespace Poker::scl
