#pragma once

#include "scl/ui/ibanner.h"
#include "scl/ui/quick/cquickcontrol.h"

#include <functional>
#include <memory>

class QQuickItem;

namespace Poker::scl
{

class CBannerUiDelegate;
class IBannerWebView;

// Makes the web view of a Quick banner inside its item; the web engine module installs
// one, tests install recording views. Null without one: the banner then shows nothing.
using QuickBannerWebViewFactory = std::function<IBannerWebView*(QQuickItem* parent)>;
void setQuickBannerWebViewFactory(QuickBannerWebViewFactory factory);

// The Quick banner: a plain item holding a web view whose navigations, close requests and
// loads go through the banners' delegate, so commands and trusted hosts are decided as for
// the Widgets banner.
class CQuickBanner : public CBannerImpl<CQuickControl>
{
public:
    CQuickBanner();
    ~CQuickBanner() override;

    void create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId) override;
    void destroyWindow() override;
    void setHtml(const lum::base::CStringUtf8& html, const lum::base::CStringUtf8& baseUrl) override;
    lum::base::CStringUtf8 evaluateJavaScript(const lum::base::CStringUtf8& script) override;
    void runJavaScript(const lum::base::CStringUtf8& script) override;
    void loadUrl(const lum::base::CStringUtf8& url) override;
    void grabSnapshot(CImage& image) override;

    IBannerWebView* webView() const { return m_webView.get(); }
    CBannerUiDelegate* delegate() const { return m_delegate.get(); }

private:
    void releaseWebView();

    std::unique_ptr<CBannerUiDelegate> m_delegate;
    std::unique_ptr<IBannerWebView> m_webView;
};

} // namespace Poker::scl
