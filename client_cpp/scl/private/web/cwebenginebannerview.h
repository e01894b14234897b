#pragma once

#include "scl/private/web/qtbannerwebpage.h"
#include "scl/ui/widgets/ibannerwebview.h"

#include <QPointer>
#include <QWebEngineView>

class QWebEngineProfile;

namespace Poker::scl
{

// A banner web view on Qt WebEngine: a web engine view showing its own page.
class CWebEngineBannerView : public IBannerWebView
{
public:
    CWebEngineBannerView(QWebEngineProfile* profile, QWidget* parent);
    // The page is deleted at once, or on the next pass when the web engine is inside one
    // of its calls.
    ~CWebEngineBannerView() override;

    QWidget* widget() override;
    void setDelegate(CBannerUiDelegate* delegate) override;
    void setDrawsBackground(bool on) override;
    void setHtml(const QString& html, const QUrl& baseUrl) override;
    void load(const QUrl& url) override;
    lum::base::CStringUtf8 evaluateJavaScript(const QString& script) override;
    void runJavaScript(const QString& script) override;
    QUrl url() const override;
    QString title() const override;

    QtBannerWebPage* page() const { return m_page; }
    QWebEngineView* view() const { return m_view; }

private:
    QPointer<QWebEngineView> m_view;
    QPointer<QtBannerWebPage> m_page;
};

} // namespace Poker::scl
