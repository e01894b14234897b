/*
 * Keeps a banner's web views in one stacked layout and pairs each with a delegate that hears about
 * its page. Creation goes through a process-wide factory, and a factory that yields no view leaves
 * the container without a new entry. Entries are deleted in one place, in an order that keeps a
 * view from calling a dead delegate.
 */
#include "scl/ui/widgets/qtbannercontainer.h"

#include "scl/ui/widgets/cbanneruidelegate.h"
#include "scl/ui/widgets/ibannerwebview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QStackedLayout>

#include <algorithm>

namespace Poker::scl
{

namespace
{
BannerWebViewFactory& webViewFactory()
{
    // Built on first use, so a factory can be installed even during static initialisation.
    static BannerWebViewFactory factory;
    return factory;
}
} // namespace

void setBannerWebViewFactory(BannerWebViewFactory factory)
{
    // Affects only views made from now on; an empty function means later creations give null.
    webViewFactory() = std::move(factory);
}

IBannerWebView* createBannerWebView(QWidget* parent)
{
    return webViewFactory() ? webViewFactory()(parent) : nullptr;
}

QtBannerContainer::QtBannerContainer(IBanner* banner, QWidget* parent)
    : QWidget(parent), m_banner(banner), m_layout(new QStackedLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The page takes every key once it has the focus: Escape still reaches the form around it,
    // which closes a page window as it does from any other control.
    auto* escape =
        new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this,
            [this, escape]
            {
                QWidget* form = parentWidget();
                if (form == nullptr)
                    return;
                // Off while the key goes on, or it would take it again; the form may close and
                // take the shortcut with it.
                QPointer<QShortcut> guard(escape);
                escape->setEnabled(false);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent() returns after the form has handled the key, so the shortcut stays
                // off for the whole delivery.
                QCoreApplication::sendEvent(form, &press);
                if (guard)
                    guard->setEnabled(true);
            });
    const CEntry main = createWebView();
    if (main.view)
        setCurrentWebView(main.view);
}

QtBannerContainer::~QtBannerContainer()
{
    std::vector<CEntry> entries;
    // The members are emptied first, so a call back into the container during the release finds no
    // half-deleted entry.
    entries.swap(m_webViews);
    m_current = nullptr;
    for (const CEntry& e : entries)
        releaseEntry(e);
}

void QtBannerContainer::releaseEntry(const CEntry& entry)
{
    // Detached first, so the view's destruction reports nothing; the delegate is deleted after the
    // view that used it.
    entry.view->setDelegate(nullptr);
    if (QWidget* w = entry.view->widget())
    {
        m_layout->removeWidget(w);
        w->hide();
    }
    delete entry.view;
    delete entry.delegate;
}

// Null for a view that is not in the list, which setCurrentWebView() uses as its membership test.
CBannerUiDelegate* QtBannerContainer::delegateOf(const IBannerWebView* view) const
{
    for (const CEntry& e : m_webViews)
        if (e.view == view)
            return e.delegate;
    return nullptr;
}

QtBannerContainer::CEntry QtBannerContainer::createWebView()
{
    IBannerWebView* view = createBannerWebView(this);
    // Tested before the delegate is made, so a failure leaves nothing to free.
    if (!view)
        return CEntry();
    CEntry entry{view, new CBannerUiDelegate(m_banner)};
    view->setDrawsBackground(false);
    view->setDelegate(entry.delegate);
    if (QWidget* w = view->widget())
        m_layout->addWidget(w);
    m_webViews.push_back(entry);
    return entry;
}

void QtBannerContainer::setCurrentWebView(IBannerWebView* view)
{
    if (!view || view == m_current || !delegateOf(view))
        return;
    m_current = view;
    if (QWidget* w = view->widget())
        m_layout->setCurrentWidget(w);
}

void QtBannerContainer::removeWebView(IBannerWebView* view)
{
    auto it = std::find_if(m_webViews.begin(), m_webViews.end(),
                           [view](const CEntry& e) { return e.view == view; });
    // The main view stays while the container lives.
    if (it == m_webViews.end() || it == m_webViews.begin())
        return;
    // Copied, because erase() ends the iterator's life and the entry is released only after the
    // main view shows.
    const CEntry entry = *it;
    m_webViews.erase(it);
    if (m_current == view)
    {
        m_current = nullptr;
        setCurrentWebView(mainWebView());
    }
    releaseEntry(entry);
}

void QtBannerContainer::collapseToMainWebView()
{
    // The last entry is not the main one while more than one remains, so each removal succeeds and
    // the loop ends.
    while (m_webViews.size() > 1)
        removeWebView(m_webViews.back().view);
    if (m_current != mainWebView())
        setCurrentWebView(mainWebView());
}

void QtBannerContainer::recreateWebView()
{
    // If no view could be made, the shown one stays. In a container still without views, the new
    // entry becomes the front one and so the main view.
    const CEntry entry = createWebView();
    if (entry.view)
        setCurrentWebView(entry.view);
}

} // namespace Poker::scl
