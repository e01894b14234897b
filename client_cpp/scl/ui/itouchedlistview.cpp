/*
 * Holds the part of a touch list that does not depend on the back end: which cell layouts exist,
 * which image cell is the background, and when a change must reach the screen. Row building and
 * drawing are left to the pure virtual updateRows and updateBackground, which are called here only
 * while a window exists. The finished object also derives from a control class, so this code
 * reaches IControl and IWindow by a dynamic_cast across to that sibling base. The layout list is
 * never empty, because the constructor puts in one unnamed default.
 */
#include "scl/ui/itouchedlistview.h"

#include "scl/ui/quick/cquicktouchedlistview.h"
#include "scl/ui/widgets/cwidgettouchedlistview.h"

namespace Poker::scl
{

using lum::base::CStringUtf8;

ITouchedListView::ITouchedListView(ITouchedListViewEvents* events, bool scrollable)
    : m_eventProcessor(events), m_scrollable(scrollable)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
    // Keeps front() valid from the start, which cellDesc and defaultCellDesc rely on.
    m_cellDesc.emplace_back();
}

ITouchedListView::~ITouchedListView() = default;

ITouchedListView* ITouchedListView::createInstance(int subsystem, ITouchedListViewEvents* events,
                                                   bool scrollable)
{
    if (subsystem == 0)
        return new CWidgetTouchedListView(events, scrollable);
    if (subsystem == 1)
        return new CQuickTouchedListView(events, scrollable);
    return nullptr;
}

void ITouchedListView::unloadImages()
{
    CControlBitmap::unloadImages();
    removeBackground();
}

void ITouchedListView::reloadImages()
{
    CControlBitmap::reloadImages();
    createBackground();
}

void ITouchedListView::create(IWindow* /*parent*/, const CPosition& pos, const CFont& font,
                              unsigned /*style*/, int /*ctrlId*/)
{
    // The caller's font goes only into a default layout that is still alone and unnamed; once a
    // layout has a name, its own font stays.
    if (m_cellDesc.size() == 1 && m_cellDesc.front().name.empty())
        m_cellDesc.front().leftText.font = font;
    if (auto* control = dynamic_cast<IControl*>(this))
        control->setPosition(pos);
}

void ITouchedListView::setBackgroundImageCell(int col, int row)
{
    m_backgroundCol = col;
    m_backgroundRow = row;
    // The control's size can come from the chosen background cell (see getControlSize), so the
    // position is worked out again before the redraw.
    if (auto* control = dynamic_cast<IControl*>(this))
        control->recalcPosition();
    if (windowExists())
        updateBackground();
}

const CTouchedListViewCellDesc& ITouchedListView::cellDesc(const CStringUtf8& name) const
{
    SCL_ASSERT(!m_cellDesc.empty());
    for (const CTouchedListViewCellDesc& d : m_cellDesc)
        if (d.name == name)
            return d;
    return m_cellDesc.front();
}

CTouchedListViewCellDesc& ITouchedListView::cellDesc(const CStringUtf8& name)
{
    SCL_ASSERT(!m_cellDesc.empty());
    if (name.empty())
        return m_cellDesc.front();
    for (CTouchedListViewCellDesc& d : m_cellDesc)
        if (d.name == name)
            return d;
    // On a fresh list, asking for "a" renames the default entry, and asking for "b" then appends a
    // second one. Appending can move the vector's storage, so a reference returned earlier must
    // not be kept across a call with a new name.
    if (m_cellDesc.front().name.empty())
    {
        m_cellDesc.front().name = name;
        return m_cellDesc.front();
    }
    m_cellDesc.emplace_back();
    m_cellDesc.back().name = name;
    return m_cellDesc.back();
}

std::vector<CStringUtf8> ITouchedListView::cellDescNames() const
{
    std::vector<CStringUtf8> names;
    names.reserve(m_cellDesc.size());
    for (const CTouchedListViewCellDesc& d : m_cellDesc)
        names.push_back(d.name);
    return names;
}

void ITouchedListView::setDisplayFlag(bool scrollable)
{
    if (m_scrollable == scrollable)
        return;
    m_scrollable = scrollable;
    // The row -1 stands for all rows, as in updateAllRows.
    if (windowExists())
        updateRows(-1);
}

void ITouchedListView::setHorizontal(int horizontal)
{
    if (m_horizontal == horizontal)
        return;
    m_horizontal = horizontal;
    if (windowExists())
        updateRows(-1);
}

void ITouchedListView::updateAllRows()
{
    if (windowExists())
        updateRows(-1);
}

void ITouchedListView::updateRow(int row)
{
    if (windowExists())
        updateRows(row);
}

const CImage* ITouchedListView::backgroundCell() const
{
    if (m_images.isEmpty() || m_backgroundCol < 0 || m_backgroundRow < 0 ||
        m_backgroundCol >= m_images.cols() || m_backgroundRow >= m_images.rows())
        return nullptr;
    // Cells count row by row: with 3 columns, column 1 of row 1 is index 1 + 1 * 3 = 4, so at
    // least 5 cells must be loaded. Otherwise the result is null.
    const size_t i = static_cast<size_t>(m_backgroundCol + m_backgroundRow * m_images.cols());
    return i < m_images.cellCount() ? &m_images.cell(m_backgroundCol, m_backgroundRow) : nullptr;
}

bool ITouchedListView::windowExists() const
{
    const auto* w = dynamic_cast<const IWindow*>(this);
    return w && w->isWindow();
}

} // namespace Poker::scl
