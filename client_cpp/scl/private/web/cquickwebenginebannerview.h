#pragma once

#include "scl/ui/widgets/ibannerwebview.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

class QEventLoop;
class QQmlContext;

namespace Poker::scl
{

// A Quick banner's page: a QML WebEngineView filling the banner's item. Every navigation,
// close request and finished load of the page goes to the banners' delegate.
class CQuickWebEngineBannerView : public QObject, public IBannerWebView
{
    Q_OBJECT
public:
    explicit CQuickWebEngineBannerView(QQuickItem* parent);
    ~CQuickWebEngineBannerView() override;

    // No widget: the page is an item of the banner's scene.
    QWidget* widget() override { return nullptr; }
    void setDelegate(CBannerUiDelegate* delegate) override { m_delegate = delegate; }
    void setDrawsBackground(bool on) override;
    void setHtml(const QString& html, const QUrl& baseUrl) override;
    void load(const QUrl& url) override;
    lum::base::CStringUtf8 evaluateJavaScript(const QString& script) override;
    void runJavaScript(const QString& script) override;
    QUrl url() const override;
    QString title() const override;

    QQuickItem* item() const { return m_view; }
    bool isCreated() const { return m_view != nullptr; }

    // Called by the page's QML.
    Q_INVOKABLE bool shouldNavigate(const QUrl& url, int navigationType, bool mainFrame);
    Q_INVOKABLE void closeRequested();
    Q_INVOKABLE void newViewRequested(const QUrl& url);
    Q_INVOKABLE void loadDone(bool ok);
    Q_INVOKABLE void scriptResult(int token, const QString& result);

private:
    CBannerUiDelegate* m_delegate = nullptr;
    QQmlContext* m_context = nullptr;
    QPointer<QQuickItem> m_view;
    int m_nextToken = 0;
    int m_waitedToken = -1;
    QString m_result;
    bool m_gotResult = false;
    QEventLoop* m_waitLoop = nullptr;
};

} // namespace Poker::scl
