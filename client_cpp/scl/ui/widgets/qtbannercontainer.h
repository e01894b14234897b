#pragma once

#include <QWidget>

#include <vector>

class QStackedLayout;

namespace Poker::scl
{

class CBannerUiDelegate;
class IBanner;
class IBannerWebView;

// The Qt object of a widget banner: the web views of its page, each with its delegate.
// The front entry is the main view, made with the container; later entries are views
// that pages opened as new windows. One of them shows at a time.
class QtBannerContainer : public QWidget
{
    Q_OBJECT

public:
    struct CEntry
    {
        IBannerWebView* view = nullptr;
        CBannerUiDelegate* delegate = nullptr;
    };

    QtBannerContainer(IBanner* banner, QWidget* parent);
    // Releases the entries front to back: each view's delegate cleared, then the view,
    // then its delegate.
    ~QtBannerContainer() override;

    IBanner* banner() const { return m_banner; }
    const std::vector<CEntry>& entries() const { return m_webViews; }
    size_t webViewCount() const { return m_webViews.size(); }
    // The main view, or null when the web engine made none.
    IBannerWebView* mainWebView() const { return m_webViews.empty() ? nullptr : m_webViews.front().view; }
    IBannerWebView* currentWebView() const { return m_current; }
    CBannerUiDelegate* delegateOf(const IBannerWebView* view) const;

    // Appends a new entry; the shown view stays.
    CEntry createWebView();
    void setCurrentWebView(IBannerWebView* view);
    // Drops a view that is not the main one; when it showed, the main view shows again.
    void removeWebView(IBannerWebView* view);
    void collapseToMainWebView();
    // A new entry that shows; the earlier ones stay.
    void recreateWebView();

private:
    void releaseEntry(const CEntry& entry);

    IBanner* m_banner;
    std::vector<CEntry> m_webViews;
    IBannerWebView* m_current = nullptr;
    QStackedLayout* m_layout;
};

} // namespace Poker::scl
