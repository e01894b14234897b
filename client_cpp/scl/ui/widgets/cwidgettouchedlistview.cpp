/*
 * Hosts a touched list on a QtTouchedListView and forwards selection, scrolling, row and
 * background calls to it. Each forwarder asks view() first, so without a window the commands do
 * nothing. The flag for the Quick host is shared by setUseQuickListView, which may rebuild the
 * control, and create, which resets it.
 */
#include "scl/ui/widgets/cwidgettouchedlistview.h"

#include "scl/private/qttouchedlistview.h"

namespace Poker::scl
{

CWidgetTouchedListView::CWidgetTouchedListView(ITouchedListViewEvents* events, bool scrollable)
    : CTouchedListViewImpl(events, scrollable)
{
}

CWidgetTouchedListView::~CWidgetTouchedListView()
{
    // Destroying the window here, while this class is still whole, lets virtual calls made on the
    // way reach its overrides; in a base destructor they no longer would.
    if (isWindow())
        destroyWindow();
}

QtTouchedListView* CWidgetTouchedListView::view() const
{
    return isWindow() ? qobject_cast<QtTouchedListView*>(qObject()) : nullptr;
}

void CWidgetTouchedListView::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                                    int ctrlId)
{
    // Lists with header cells always live on the graphics view; the Quick host is not
    // in this build, so every list does.
    if (m_useQuickListView)
        m_useQuickListView = false;
    // Must precede the binding below, which puts this saved state onto the new view.
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* v = new QtTouchedListView(this, parentWindow ? parentWindow->qWidget() : nullptr);
    // Fixed in both directions, so a Qt layout neither stretches nor shrinks the list.
    v->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    postCreateControlAndRestoreParams(v, ctrlId, saved);
    CTouchedListViewImpl::create(parent, pos, font, style, ctrlId);
}

int CWidgetTouchedListView::selectedIndex() const
{
    const QtTouchedListView* v = view();
    // -1 stands for no view, the same value the overload without arguments passes to
    // clearSelectionAnimated.
    return v ? v->selectedIndex() : -1;
}

void CWidgetTouchedListView::setSelectedIndex(int index)
{
    if (QtTouchedListView* v = view())
        v->setSelectedIndex(index);
}

void CWidgetTouchedListView::clearSelection()
{
    if (QtTouchedListView* v = view())
        v->clearSelection();
}

void CWidgetTouchedListView::clearSelectionDelayed()
{
    if (QtTouchedListView* v = view())
        v->clearSelectionDelayed();
}

void CWidgetTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (QtTouchedListView* v = view())
        v->clearSelectionAnimated(postSelectedIndex);
}

void CWidgetTouchedListView::scrollToTop()
{
    if (QtTouchedListView* v = view())
        v->scrollToTop();
}

void CWidgetTouchedListView::updateRows(int row)
{
    if (QtTouchedListView* v = view())
        v->updateRows(row);
}

void CWidgetTouchedListView::createBackground()
{
    if (QtTouchedListView* v = view())
        v->createBackground();
}

void CWidgetTouchedListView::removeBackground()
{
    if (QtTouchedListView* v = view())
        v->removeBackground();
}

void CWidgetTouchedListView::updateBackground()
{
    if (QtTouchedListView* v = view())
        v->updateBackground();
}

void CWidgetTouchedListView::invalidate()
{
    CWidgetControl::invalidate();
    // The scene is told separately from the widget: this path invalidates it, while invalidateRect
    // asks it to update.
    if (QtTouchedListView* v = view())
        v->invalidateScene();
}

void CWidgetTouchedListView::invalidateRect()
{
    CWidgetControl::invalidateRect();
    if (QtTouchedListView* v = view())
        v->updateScene();
}

// Switching the host of a live list means destroying and re-creating its window. Passing true
// therefore rebuilds the list on the graphics view, and create leaves the flag false again.
void CWidgetTouchedListView::setUseQuickListView(bool use)
{
    if (use == m_useQuickListView)
        return;
    m_useQuickListView = use;
    // With no window yet, just the flag is recorded, and the next create reads it.
    if (!isWindow())
        return;
    // Everything create needs is copied out before destroyWindow, since it describes the window
    // about to go.
    IWindow* parent = parentWindow(true);
    const CPosition pos = position();
    const CFont f = font();
    const unsigned st = style();
    const int id = ctrlID();
    destroyWindow();
    create(parent, pos, f, st, id);
}

} // namespace Poker::scl
