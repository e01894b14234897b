/*
 * Shows a banner in a web engine view with its own page and forwards the work to that page, which
 * also keeps the delegate. Both objects are held by guarded pointers, as a parent widget can
 * delete them first; calls then do nothing or give an empty value. Running a script for its result
 * blocks in a nested event loop until the page answers or the timeout ends.
 */
#include "scl/private/web/cwebenginebannerview.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"
#include "scl/private/web/qtbannerwebpage.h"
#include "scl/private/web/sclweb.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

namespace Poker::scl
{

namespace
{
lum::base::logging::CLogger s_logger("SCL.BannerView");
} // namespace

CWebEngineBannerView::CWebEngineBannerView(QWebEngineProfile* profile, QWidget* parent)
    : m_view(new QWebEngineView(parent))
{
    m_page = new QtBannerWebPage(this, profile, m_view);
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setAcceptDrops(false);
}

CWebEngineBannerView::~CWebEngineBannerView()
{
    // Cut off first, so that nothing the teardown sets off in the page reaches the delegate or
    // this object.
    if (m_page)
        m_page->detach();
    if (!m_view)
        return;
    m_view->hide();
    if (m_page && m_page->isBusy())
        m_view->deleteLater();
    else
        delete m_view.data();
}

QWidget* CWebEngineBannerView::widget()
{
    return m_view;
}

void CWebEngineBannerView::setDelegate(CBannerUiDelegate* delegate)
{
    if (m_page)
        m_page->setDelegate(delegate);
}

void CWebEngineBannerView::setDrawsBackground(bool on)
{
    if (m_page)
        m_page->setBackgroundColor(on ? QColor(Qt::white) : QColor(Qt::transparent));
}

void CWebEngineBannerView::setHtml(const QString& html, const QUrl& baseUrl)
{
    if (m_page)
        m_page->setHtml(html, baseUrl);
}

void CWebEngineBannerView::load(const QUrl& url)
{
    if (m_page)
        m_page->load(url);
}

lum::base::CStringUtf8 CWebEngineBannerView::evaluateJavaScript(const QString& script)
{
    if (!m_page)
        return lum::base::CStringUtf8();
    struct CResult
    {
        bool done = false;
        QString text;
    };
    // Shared with the callback, since an answer may come after the timeout, when this frame and
    // its loop are gone.
    auto result = std::make_shared<CResult>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    m_page->runJavaScript(script,
                          [result, waiting](const QVariant& value)
                          {
                              result->done = true;
                              result->text = value.toString();
                              if (waiting)
                                  waiting->quit();
                          });
    // An answer already here would have quit a loop not yet running, and exec() would then wait
    // out the whole timeout.
    if (!result->done)
    {
        QTimer::singleShot(web::scriptTimeout(), &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Only locals are read from here on: the nested loop may have run code that deleted this view.
    if (!result->done)
    {
        LUM_LOG_WARN(s_logger, "A page script gave no result in time");
        return lum::base::CStringUtf8();
    }
    return fromQString(result->text);
}

void CWebEngineBannerView::runJavaScript(const QString& script)
{
    if (m_page)
        m_page->runJavaScript(script);
}

QUrl CWebEngineBannerView::url() const
{
    return m_page ? m_page->url() : QUrl();
}

QString CWebEngineBannerView::title() const
{
    return m_page ? m_page->title() : QString();
}

} // namespace Poker::scl
