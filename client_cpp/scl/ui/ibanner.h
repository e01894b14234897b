#pragma once

#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"

#include <QUrl>

#include <utility>
#include <vector>

namespace Poker::scl
{

class IBanner;

// Listener of a banner: the owning form, or the process-wide default listener.
class IBannerEvents
{
public:
    virtual ~IBannerEvents() = default;
    // The page closed its own window.
    virtual void webViewCloseRequested(IBanner* /*banner*/) {}
    // A "poker://" command the banner does not handle itself; true when it was used.
    virtual bool webViewCustomCommandIssued(IBanner* /*banner*/, const lum::base::CStringUtf8& /*command*/)
    {
        return false;
    }
};

// A control showing a web page inside a form. It loads a local default page first and
// the real page shortly after, retries failed pages, can stand a still image in for the
// live page, and takes commands from the room's pages through "poker://" addresses.
class IBanner
{
public:
    // The timer of the delayed real-page load.
    static constexpr int kLoadTimerId = 10;
    static constexpr int kRetryDelayMs = 60000;
    static constexpr int kLoadingDelayMs = 500;
    static constexpr int kShortDelayMs = 100;

    IBanner();
    virtual ~IBanner();
    IBanner(const IBanner&) = delete;
    IBanner& operator=(const IBanner&) = delete;

    // The back ends make their web view first, then call this to place the control.
    virtual void create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId);
    virtual void setHtml(const lum::base::CStringUtf8& html, const lum::base::CStringUtf8& baseUrl) = 0;
    // Runs the script and waits for its result as text (empty when there is none).
    virtual lum::base::CStringUtf8 evaluateJavaScript(const lum::base::CStringUtf8& script) = 0;
    virtual void loadUrl(const lum::base::CStringUtf8& url) = 0;
    virtual void grabSnapshot(CImage& image) = 0;
    // Runs the script without waiting for a result.
    virtual void runJavaScript(const lum::base::CStringUtf8& script) { evaluateJavaScript(script); }

    void setDefaultPage(const lum::base::CStringUtf8& path);
    // Shows the default page now and starts the real page's delayed load.
    void loadPage();
    // Loads m_currentUrl (marked as shown in a web view) after a short delay.
    void loadUrlDeferred();
    void showSnapshot(bool show);
    bool handleCustomUrl(const lum::base::CStringUtf8& url) { return handleCustomUrl(url, m_eventProcessor); }
    // The command channel: true when the address was a "poker://" command (used or not).
    bool handleCustomUrl(const lum::base::CStringUtf8& url, IBannerEvents* listener);

    IBannerEvents* eventProcessor() const { return m_eventProcessor; }
    void setEventProcessor(IBannerEvents* events) { m_eventProcessor = events; }
    IStatic* snapshot() const { return m_snapshot; }

    // The lower-cased text before the first "://" when it is made of letters only; else empty.
    static lum::base::CStringUtf8 urlScheme(const lum::base::CStringUtf8& url);
    static bool isCommandUrl(const lum::base::CStringUtf8& url);
    static void setDefaultEventProcessor(IBannerEvents* events);
    static IBannerEvents* defaultEventProcessor();
    static IBanner* createInstance(int subsystem);

    // Hosts whose pages may send commands and close their window (case-insensitive);
    // the application manager fills the list from the room's web addresses.
    static void setTrustedHosts(const std::vector<lum::base::CStringUtf8>& hosts);
    static std::vector<lum::base::CStringUtf8> trustedHosts();
    // Pages of a trusted host, and the program's own local pages.
    static bool isTrustedOrigin(const QUrl& page);
    // The text as the inside of a single- or double-quoted script string.
    static lum::base::CStringUtf8 escapeForScript(const QString& text);

    lum::base::CStringUtf8 m_defaultPage;
    lum::base::CStringUtf8 m_currentUrl;
    lum::base::CStringUtf8 m_baseUrl;
    lum::base::CStringUtf8 m_url;
    std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>> m_params;
    lum::base::CStringUtf8 m_urlOptionsKey;
    bool m_loading = false;
    bool m_navigationEnabled = false;
    IBannerEvents* m_eventProcessor = nullptr;

protected:
    // Made by the back end's template, for its own windowing subsystem.
    IStatic* m_snapshot = nullptr;
};

template <typename T> IBanner* BANNER(T* obj)
{
    return sclCast<IBanner>(obj);
}

// The banner's behaviour over one back end's control class.
template <typename T> class CBannerImpl : public IBanner, public T
{
public:
    CBannerImpl() { m_snapshot = IStatic::createInstance(T::subsystem(), nullptr); }

    void destroyWindow() override
    {
        T::killTimer(kLoadTimerId);
        T::destroyWindow();
    }
    void getText(lum::base::CStringUtf8& out) const override { out.clear(); }
    void setText(const lum::base::CStringUtf8& /*text*/) override {}
    void setFont(const CFont& /*font*/) override {}
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override
    {
        T::postCreateControlAndRestoreParams(object, ctrlId, saved);
        // A banner made again carries on with the load it was in.
        if (m_loading)
            loadPage();
    }
    bool getControlSize(CSize& size) override
    {
        size = T::position().size();
        return true;
    }
    void onTimerFired(CTimer* timer) override
    {
        if (timer->id() != kLoadTimerId)
        {
            T::onTimerFired(timer);
            return;
        }
        m_loading = false;
        T::killTimer(kLoadTimerId);
        loadUrl(m_currentUrl);
    }
};

} // namespace Poker::scl
