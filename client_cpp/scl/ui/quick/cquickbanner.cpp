#include "scl/ui/quick/cquickbanner.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickcontrol.h"
#include "scl/ui/widgets/cbanneruidelegate.h"
#include "scl/ui/widgets/ibannerwebview.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

QuickBannerWebViewFactory& quickFactory()
{
    static QuickBannerWebViewFactory factory;
    return factory;
}

} // namespace

void setQuickBannerWebViewFactory(QuickBannerWebViewFactory factory)
{
    quickFactory() = std::move(factory);
}

CQuickBanner::CQuickBanner() = default;

CQuickBanner::~CQuickBanner()
{
    // The view's delegate calls this banner: the view goes first.
    destroyWindow();
}

void CQuickBanner::create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId)
{
    CSavedParams saved = saveParams(style);
    QObject* parentObject = parent && parent->isWindow() ? parent->qObject() : nullptr;
    QQuickItem* parentItem = qobject_cast<QQuickItem*>(parentObject);
    if (auto* window = qobject_cast<QQuickWindow*>(parentObject))
        parentItem = window->contentItem();
    auto* item = new QQuickItem(parentItem);
    item->setParent(parentItem);
    postCreateControlAndRestoreParams(item, ctrlId, saved);
    if (!isWindow())
        return;
    m_delegate = std::make_unique<CBannerUiDelegate>(this);
    if (quickFactory())
        m_webView.reset(quickFactory()(item));
    if (m_webView)
    {
        m_webView->setDelegate(m_delegate.get());
        m_webView->setDrawsBackground(false);
    }
    IBanner::create(parent, pos, style, ctrlId);
}

void CQuickBanner::releaseWebView()
{
    if (m_webView)
        m_webView->setDelegate(nullptr);
    m_webView.reset();
    m_delegate.reset();
}

void CQuickBanner::destroyWindow()
{
    releaseWebView();
    CBannerImpl::destroyWindow();
}

void CQuickBanner::setHtml(const CStringUtf8& html, const CStringUtf8& baseUrl)
{
    if (!m_webView)
        return;
    m_delegate->wasSetHtmlTextRequested = true;
    m_webView->setHtml(toQString(html), QUrl(toQString(baseUrl)));
}

CStringUtf8 CQuickBanner::evaluateJavaScript(const CStringUtf8& script)
{
    return m_webView ? m_webView->evaluateJavaScript(toQString(script)) : CStringUtf8();
}

void CQuickBanner::runJavaScript(const CStringUtf8& script)
{
    if (m_webView)
        m_webView->runJavaScript(toQString(script));
}

void CQuickBanner::loadUrl(const CStringUtf8& url)
{
    if (m_webView)
        m_webView->load(QUrl(toQString(url)));
}

void CQuickBanner::grabSnapshot(CImage& image)
{
    if (isWindow())
        grabImage(image, CPoint(0, 0));
}

} // namespace Poker::scl
