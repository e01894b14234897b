#pragma once

#include "lum/base/cstringutf8.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace Poker::scl
{

class CBannerUiDelegate;

// One web view of a widget banner: a page and the widget that shows it. The web engine
// reports every navigation, new window, close request, alert and finished load of the
// page to its delegate, which decides.
class IBannerWebView
{
public:
    virtual ~IBannerWebView() = default;

    // The widget the banner's container shows; owned by the view.
    virtual QWidget* widget() = 0;
    // The delegate asked about the page; null detaches it.
    virtual void setDelegate(CBannerUiDelegate* delegate) = 0;
    virtual void setDrawsBackground(bool on) = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void load(const QUrl& url) = 0;
    // Waits for the script's result, at most the script timeout; empty without one.
    virtual lum::base::CStringUtf8 evaluateJavaScript(const QString& script) = 0;
    virtual void runJavaScript(const QString& script) = 0;
    // The address of the page the view shows now.
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
};

// Makes a web view under a parent widget. The web engine module installs one; tests
// install recording views. Null without one.
using BannerWebViewFactory = std::function<IBannerWebView*(QWidget* parent)>;
void setBannerWebViewFactory(BannerWebViewFactory factory);
IBannerWebView* createBannerWebView(QWidget* parent);

} // namespace Poker::scl
