/*
 * Hosts a web page in a Qt Quick item built from the QML text below and links it to a banner
 * delegate. The compiled text is shared, while each view creates its item in a context of its own,
 * where the name sclView leads back to this object. Calls to the page go through the item's
 * properties and methods; navigation, close, load and script events return through sclView. When
 * creation fails m_view is not set, and the calls do nothing or return empty values.
 */
#include "scl/private/web/cquickwebenginebannerview.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickcontrol.h"
#include "scl/private/web/sclweb.h"
#include "scl/ui/widgets/cbanneruidelegate.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QTimer>

namespace Poker::scl
{

namespace
{

// The page: no plug-ins, no local access to remote or file addresses, windows by script.
const char* const kViewQml = R"(import QtQuick 2.9
import QtWebEngine 1.10
WebEngineView {
    anchors.fill: parent
    backgroundColor: "transparent"
    profile: WebEngineProfile { offTheRecord: true }
    settings.pluginsEnabled: false
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    settings.javascriptCanOpenWindows: true
    settings.focusOnNavigationEnabled: false
    onNavigationRequested: {
        request.action = sclView.shouldNavigate(request.url, request.navigationType, request.isMainFrame)
                         ? WebEngineNavigationRequest.AcceptRequest : WebEngineNavigationRequest.IgnoreRequest
    }
    onWindowCloseRequested: sclView.closeRequested()
    // As on the widget banners: the page's window.close becomes a close request, and a page's
    // new window is a navigation the banner decides (commands run, other pages open outside).
    userScripts: [
        WebEngineScript {
            name: "bannerPageScript"
            injectionPoint: WebEngineScript.DocumentCreation
            worldId: WebEngineScript.MainWorld
            sourceCode: "window.close = function () { window.location.assign( \"closewindow://this\" ); };"
        }
    ]
    onNewViewRequested: sclView.newViewRequested(request.requestedUrl)
    // Off the screen the page is frozen at once (its scripts and timers stop) and, hidden for
    // sclDiscardDelay, discarded (its renderer lets go of it); shown again it is active.
    onRecommendedStateChanged: {
        if (recommendedState === WebEngineView.Discarded) {
            if (!sclDiscard.running && lifecycleState !== WebEngineView.Discarded)
                sclDiscard.start()
        } else {
            sclDiscard.stop()
            lifecycleState = recommendedState
        }
    }
    Timer {
        id: sclDiscard
        interval: sclDiscardDelay
        onTriggered: {
            if (recommendedState === WebEngineView.Discarded)
                lifecycleState = WebEngineView.Discarded
        }
    }
    onLoadingChanged: {
        if (loadRequest.status !== WebEngineView.LoadStartedStatus)
            sclView.loadDone(loadRequest.status === WebEngineView.LoadSucceededStatus)
    }
    function evaluate(script, token) {
        runJavaScript(script, function(result) { sclView.scriptResult(token, String(result)) })
    }
})";

// Shared by the views and owned by the engine. It is compiled at first use and dropped after an
// error, so that the next view tries again.
QQmlComponent* s_component = nullptr;

// The delegate's navigation kinds from the web engine's.
int navigationTypeOf(int type)
{
    // The numbers are the web engine's navigation types; its own kind for other navigations, 5,
    // joins unknown values in the default case.
    switch (type)
    {
    case 0:
        return CBannerUiDelegate::kLinkClicked;
    case 1:
        return CBannerUiDelegate::kTyped;
    case 2:
        return CBannerUiDelegate::kFormSubmitted;
    case 3:
        return CBannerUiDelegate::kBackForward;
    case 4:
        return CBannerUiDelegate::kReload;
    case 6:
        return CBannerUiDelegate::kRedirect;
    default:
        return CBannerUiDelegate::kOther;
    }
}

} // namespace

CQuickWebEngineBannerView::CQuickWebEngineBannerView(QQuickItem* parent)
{
    QQmlEngine* engine = QtQuickControl::engine();
    if (!s_component)
    {
        s_component = new QQmlComponent(engine, engine);
        s_component->setData(QByteArray(kViewQml), QUrl());
    }
    if (s_component->status() != QQmlComponent::Ready)
    {
        QtQuickControl::debugLog(QStringLiteral("CQuickWebEngineBannerView failed: ") +
                                 s_component->errorString());
        s_component->deleteLater();
        s_component = nullptr;
        return;
    }
    // A child of this object, so it outlives the item, which the destructor body deletes. Both
    // names are set before create(), because the QML text refers to them.
    m_context = new QQmlContext(engine->rootContext(), this);
    m_context->setContextProperty(QStringLiteral("sclView"), this);
    m_context->setContextProperty(QStringLiteral("sclDiscardDelay"), web::discardDelay());
    auto* view = qobject_cast<QQuickItem*>(s_component->create(m_context));
    if (!view)
        return;
    // Keeps the QML garbage collector from deleting the item; the destructor does that.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    // The QML text gives each item its own profile, so the schemes are installed per view, before
    // setHtml() or load() can be called.
    web::installBannerSchemes(qvariant_cast<QQuickWebEngineProfile*>(view->property("profile")));
    view->setParentItem(parent);
    view->setParent(parent);
    m_view = view;
}

CQuickWebEngineBannerView::~CQuickWebEngineBannerView()
{
    // Cleared first, so that events sent while the item is being deleted no longer reach the
    // delegate.
    m_delegate = nullptr;
    if (m_view)
        delete m_view.data();
}

void CQuickWebEngineBannerView::setDrawsBackground(bool on)
{
    if (m_view)
        m_view->setProperty("backgroundColor", on ? QColor(Qt::white) : QColor(Qt::transparent));
}

void CQuickWebEngineBannerView::setHtml(const QString& html, const QUrl& baseUrl)
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "loadHtml", Q_ARG(QString, html), Q_ARG(QUrl, baseUrl));
}

void CQuickWebEngineBannerView::load(const QUrl& url)
{
    if (m_view)
        m_view->setProperty("url", url);
}

// Makes an asynchronous call look synchronous: evaluate() in the QML text answers through
// scriptResult(), and a local event loop runs until then or until the timeout. Results arrive as
// text, so a script yielding 42 returns "42". An empty return can mean no item, no answer in time
// or an empty result.
lum::base::CStringUtf8 CQuickWebEngineBannerView::evaluateJavaScript(const QString& script)
{
    if (!m_view)
        return lum::base::CStringUtf8();
    m_waitedToken = ++m_nextToken;
    m_gotResult = false;
    QMetaObject::invokeMethod(m_view, "evaluate", Q_ARG(QVariant, script), Q_ARG(QVariant, m_waitedToken));
    // If the answer came during the call itself, no later one would end the loop before the
    // timeout.
    if (!m_gotResult)
    {
        // Bounded by the script timeout, in an event loop: the result comes back through it.
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        m_waitLoop = &loop;
        bound.start(web::scriptTimeout());
        loop.exec();
        m_waitLoop = nullptr;
    }
    // Nothing is awaited now, so an answer that comes too late fails the token check in
    // scriptResult().
    m_waitedToken = -1;
    return m_gotResult ? fromQString(m_result) : lum::base::CStringUtf8();
}

void CQuickWebEngineBannerView::scriptResult(int token, const QString& result)
{
    // A late answer to an earlier call must not pass for the current one: with token 8 awaited, 7
    // is dropped.
    if (token != m_waitedToken)
        return;
    m_result = result;
    m_gotResult = true;
    if (m_waitLoop)
        m_waitLoop->quit();
}

// Returns without waiting, and the script's result is not delivered.
void CQuickWebEngineBannerView::runJavaScript(const QString& script)
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script));
}

QUrl CQuickWebEngineBannerView::url() const
{
    return m_view ? m_view->property("url").toUrl() : QUrl();
}

QString CQuickWebEngineBannerView::title() const
{
    return m_view ? m_view->property("title").toString() : QString();
}

bool CQuickWebEngineBannerView::shouldNavigate(const QUrl& url, int navigationType, bool mainFrame)
{
    // Without a delegate to decide, the navigation is refused.
    if (!m_delegate)
        return false;
    return m_delegate->decideNavigation(this, url, navigationTypeOf(navigationType), this->url(), mainFrame);
}

void CQuickWebEngineBannerView::newViewRequested(const QUrl& url)
{
    // Presented as a link clicked in the main frame. The answer is not used: no new view is opened
    // here, and acting on the address is left to the delegate.
    if (m_delegate)
        m_delegate->decideNavigation(this, url, CBannerUiDelegate::kLinkClicked, this->url(), true);
}

void CQuickWebEngineBannerView::closeRequested()
{
    if (m_delegate)
        m_delegate->closeRequested(this);
}

// The QML text calls this for load states other than the start, so a stopped load also arrives
// here, with ok false.
void CQuickWebEngineBannerView::loadDone(bool ok)
{
    if (m_delegate)
        m_delegate->loadFinished(this, ok);
}

} // namespace Poker::scl
