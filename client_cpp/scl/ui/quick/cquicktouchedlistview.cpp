/*
 * Forwards list operations to the QtQuickListView wrapper that create() installs. Each call
 * fetches the wrapper through quickList(), which gives null while there is no item, so calls made
 * before creation are dropped and not replayed later.
 */
#include "scl/ui/quick/cquicktouchedlistview.h"

#include "scl/private/Quick/qtquicklistview.h"

namespace Poker::scl
{

CQuickTouchedListView::CQuickTouchedListView(ITouchedListViewEvents* events, bool scrollable)
    : CTouchedListViewImpl(events, scrollable)
{
}

CQuickTouchedListView::~CQuickTouchedListView() = default;

QtQuickListView* CQuickTouchedListView::quickList() const
{
    // The cast is unchecked and relies on create() installing no other wrapper type. A new way of
    // creating the item must keep to that.
    return isWindow() ? static_cast<QtQuickListView*>(m_qtControl.get()) : nullptr;
}

void CQuickTouchedListView::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                                   int ctrlId)
{
    createQuickItem(std::make_unique<QtQuickListView>(this), parent, style, ctrlId);
    // The shared setup runs whether or not the item was built.
    CTouchedListViewImpl::create(parent, pos, font, style, ctrlId);
}

int CQuickTouchedListView::selectedIndex() const
{
    QtQuickListView* l = quickList();
    return l ? l->selectedIndex() : -1;
}

void CQuickTouchedListView::setSelectedIndex(int index)
{
    if (QtQuickListView* l = quickList())
        l->setSelectedIndex(index);
}

void CQuickTouchedListView::clearSelection()
{
    if (QtQuickListView* l = quickList())
        l->clearSelection();
}

void CQuickTouchedListView::clearSelectionDelayed()
{
    if (QtQuickListView* l = quickList())
        l->clearSelectionDelayed();
}

void CQuickTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    // The index is passed on unchanged; the overload without arguments sends -1.
    if (QtQuickListView* l = quickList())
        l->clearSelectionAnimated(postSelectedIndex);
}

void CQuickTouchedListView::scrollToTop()
{
    if (QtQuickListView* l = quickList())
        l->scrollToTop();
}

void CQuickTouchedListView::updateRows(int row)
{
    if (QtQuickListView* l = quickList())
        l->updateRows(row);
}

void CQuickTouchedListView::createBackground()
{
    if (QtQuickListView* l = quickList())
        l->reloadBackground();
}

void CQuickTouchedListView::removeBackground()
{
    if (QtQuickListView* l = quickList())
        l->unloadBackground();
}

void CQuickTouchedListView::updateBackground()
{
    // Updating is a full reload of the background.
    createBackground();
}

void CQuickTouchedListView::invalidate()
{
    // The base call deals with the control itself; the visible cells are refreshed separately
    // afterwards.
    CQuickControl::invalidate();
    if (QtQuickListView* l = quickList())
        l->refreshVisibleCells();
}

void CQuickTouchedListView::invalidateRect()
{
    CQuickControl::invalidateRect();
    if (QtQuickListView* l = quickList())
        l->refreshVisibleCells();
}

} // namespace Poker::scl
