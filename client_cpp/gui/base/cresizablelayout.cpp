/*
 * Restacks groups of windows vertically after some are shown, hidden or resized. layout() measures
 * the area covered by the visible sections, splits the height left by the fixed ones among the
 * stretch sections, and walks down giving each section its top. Heights of fixed parts come from
 * remembered rectangles, while positions and bounds are read live, so refresh() has to run after a
 * fixed item changes its size. Showing or hiding a section does not lay out by itself.
 */
#include "gui/base/cresizablelayout.h"

#include "gui/ui/ipokerpanel.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/widgets/cgrid.h"

#include <algorithm>
#include <cstdlib>

namespace Poker::gui
{

using scl::CPosition;

// The rectangle is remembered at once, so an item is usable without a refresh(). A null window
// gives an item that ignores all changes.
CResizableLayout::Item::Item(scl::IWindow* window, bool stretch, bool movable)
    : m_itemWindow(window), m_itemObject(window ? window->qObject() : nullptr), m_isStretch(stretch),
      m_isMovable(movable)
{
    m_savedRect = currentRect();
}

scl::IWindow* CResizableLayout::Item::window() const
{
    // QPointer turns null when the Qt object is destroyed; the raw pointer does not, so the other
    // methods get the window through here.
    return m_itemObject ? m_itemWindow : nullptr;
}

bool CResizableLayout::Item::isShown() const
{
    scl::IWindow* w = window();
    return w && w->isWindow() && !w->isHidden();
}

CPosition CResizableLayout::Item::currentRect() const
{
    scl::IWindow* w = window();
    if (!w)
        return CPosition();
    if (auto* control = dynamic_cast<scl::IControl*>(w))
        return control->position();
    if (auto* panel = dynamic_cast<IPokerPanel*>(w))
        return panel->position();
    return w->windowRect();
}

void CResizableLayout::Item::show()
{
    scl::IWindow* w = window();
    if (!w)
        return;
    if (dynamic_cast<scl::CGrid*>(w))
        w->setEnabled(true);
    w->showWindow(true);
}

void CResizableLayout::Item::hide()
{
    scl::IWindow* w = window();
    if (!w)
        return;
    w->showWindow(false);
    if (dynamic_cast<scl::CGrid*>(w))
        w->setEnabled(false);
}

void CResizableLayout::Item::setRect(const CPosition& rect)
{
    scl::IWindow* w = window();
    if (!w)
        return;
    // The branches match those of currentRect(): a kind handled in one has to be handled in the
    // other.
    if (auto* control = dynamic_cast<scl::IControl*>(w))
    {
        w->setWindowRect(rect);
        control->setOriginalPosition(rect);
    }
    else if (auto* panel = dynamic_cast<IPokerPanel*>(w))
    {
        // The panel's position is what the layout reads next time.
        w->setWindowRect(rect);
        panel->position() = rect;
        panel->setOriginalPosition(rect);
    }
    else
    {
        w->setWindowRect(rect);
    }
}

void CResizableLayout::Item::moveTop(int top)
{
    if (!window())
        return;
    CPosition r = currentRect();
    if (r.top() == top)
        return;
    // y is moved by the difference instead of being set, as top() can differ from y when the
    // rectangle is aligned.
    r.y += top - r.top();
    setRect(r);
}

void CResizableLayout::Item::setTopAndHeight(int top, int height)
{
    if (!window())
        return;
    CPosition r = currentRect();
    if (r.top() == top && r.height == height)
        return;
    r.y += top - r.top();
    r.height = height;
    setRect(r);
}

const CResizableLayout::Item* CResizableLayout::Section::findItem(const scl::IWindow* window) const
{
    // A null argument matches the first item whose window is gone.
    for (const Item& item : m_sectionItems)
        if (item.window() == window)
            return &item;
    return nullptr;
}

void CResizableLayout::Section::show()
{
    for (Item& item : m_sectionItems)
        item.show();
    m_isVisible = true;
}

void CResizableLayout::Section::hide()
{
    for (Item& item : m_sectionItems)
        item.hide();
    m_isVisible = false;
}

bool CResizableLayout::Section::hasStretchItem() const
{
    return std::any_of(m_sectionItems.begin(), m_sectionItems.end(),
                       [](const Item& item) { return item.isStretch(); });
}

bool CResizableLayout::Section::hasMovableItem() const
{
    return std::any_of(m_sectionItems.begin(), m_sectionItems.end(),
                       [](const Item& item) { return item.isMovable(); });
}

int CResizableLayout::Section::stretchCount() const
{
    return static_cast<int>(std::count_if(m_sectionItems.begin(), m_sectionItems.end(),
                                          [](const Item& item) { return item.isStretch(); }));
}

int CResizableLayout::Section::fixedHeight() const
{
    int sum = 0;
    for (const Item& item : m_sectionItems)
        if (item.isShown() && !item.isStretch())
            sum += item.rect().height;
    return sum;
}

CPosition CResizableLayout::Section::storedBounds() const
{
    CPosition bounds;
    for (const Item& item : m_sectionItems)
        if (item.isShown())
            bounds = CPosition::united(bounds, item.rect());
    return bounds;
}

CPosition CResizableLayout::Section::currentBounds() const
{
    CPosition bounds;
    for (const Item& item : m_sectionItems)
        bounds = CPosition::united(bounds, item.currentRect());
    return bounds;
}

int CResizableLayout::Section::moveTo(int top)
{
    if (!m_isVisible)
        return 0;
    // One shift for the whole section keeps the gaps between its items: with bounds at 120 and top
    // 100, an item at 150 goes to 130.
    const int shift = top - currentBounds().top();
    for (Item& item : m_sectionItems)
        item.moveTop(shift + item.currentRect().top());
    return shift;
}

int CResizableLayout::Section::layoutStretch(int top, int available)
{
    if (!m_isVisible)
        return 0;
    const int n = stretchCount();
    // The height left by the fixed items is split evenly, a remainder being dropped: 300 available
    // with 60 fixed and two stretch items gives 120 each.
    const int share = n == 0 ? 0 : (available - fixedHeight()) / n;
    const int shift = top - currentBounds().top();
    int growth = 0;
    for (Item& item : m_sectionItems)
    {
        if (item.isStretch())
        {
            const int before = item.currentRect().height;
            item.setTopAndHeight(shift + growth + item.currentRect().top(), share);
            // Later items in the list move down by what this one gained, e.g. 20 when it grows
            // from 100 to 120, so items have to be listed from top to bottom.
            growth += item.currentRect().height - before;
        }
        else if (item.isMovable())
        {
            item.moveTop(shift + growth + item.currentRect().top());
        }
    }
    return shift;
}

void CResizableLayout::Section::refreshRects()
{
    for (Item& item : m_sectionItems)
        item.refreshRect();
}

uint64_t CResizableLayout::addSection(const Section& section)
{
    const uint64_t key = m_nextKey++;
    m_sections.emplace_back(key, section);
    return key;
}

uint64_t CResizableLayout::prependSection(const Section& section)
{
    const uint64_t key = m_nextKey++;
    m_sections.emplace(m_sections.begin(), key, section);
    return key;
}

uint64_t CResizableLayout::insertSection(const Section& section, uint64_t key)
{
    auto at = std::find_if(m_sections.begin(), m_sections.end(),
                           [key](const auto& entry) { return entry.first == key; });
    if (at == m_sections.end())
        at = m_sections.begin();
    const uint64_t newKey = m_nextKey++;
    m_sections.emplace(at, newKey, section);
    return newKey;
}

void CResizableLayout::removeSection(uint64_t key)
{
    m_sections.erase(std::remove_if(m_sections.begin(), m_sections.end(),
                                    [key](const auto& entry) { return entry.first == key; }),
                     m_sections.end());
}

// The pointer goes into the vector's storage: adding, inserting or removing a section can
// invalidate it. Sections were copied in, so this is the way to reach the stored one.
CResizableLayout::Section* CResizableLayout::findSection(uint64_t key)
{
    for (auto& entry : m_sections)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

void CResizableLayout::showSection(uint64_t key)
{
    if (Section* section = findSection(key))
        section->show();
}

void CResizableLayout::hideSection(uint64_t key)
{
    if (Section* section = findSection(key))
        section->hide();
}

void CResizableLayout::refresh()
{
    for (auto& entry : m_sections)
        entry.second.refreshRects();
}

CPosition CResizableLayout::visibleBounds() const
{
    CPosition area;
    for (const auto& entry : m_sections)
        if (entry.second.isVisible())
            area = CPosition::united(area, entry.second.currentBounds());
    return area;
}

int CResizableLayout::visibleCount() const
{
    return static_cast<int>(std::count_if(m_sections.begin(), m_sections.end(),
                                          [](const auto& entry) { return entry.second.isVisible(); }));
}

int CResizableLayout::stretchSectionCount() const
{
    return static_cast<int>(std::count_if(
        m_sections.begin(), m_sections.end(),
        [](const auto& entry) { return entry.second.isVisible() && entry.second.hasStretchItem(); }));
}

// Uses the remembered heights of shown items, while layout() measures the area live; both have to
// describe the same arrangement for the share to come out right.
int CResizableLayout::fixedSectionsHeight() const
{
    int sum = 0;
    for (const auto& entry : m_sections)
        if (entry.second.isVisible() && !entry.second.hasStretchItem())
            sum += entry.second.storedBounds().height;
    return sum;
}

void CResizableLayout::layout()
{
    // Measured before anything moves. An area of 500 with 100 of fixed sections and two stretch
    // sections gives each of those 200.
    const CPosition area = visibleBounds();
    const int k = stretchSectionCount();
    const int share = k > 0 ? (area.height - fixedSectionsHeight()) / k : 0;
    int top = area.top();
    int reported = 0;
    for (auto& entry : m_sections)
    {
        Section& section = entry.second;
        if (!section.isVisible())
            continue;
        int d = 0;
        // A section with neither kind of item stays where it is, yet its height still pushes the
        // next ones down.
        if (section.hasStretchItem())
            d = section.layoutStretch(top, share);
        else if (section.hasMovableItem())
            d = section.moveTo(top);
        // The reported shift has the magnitude of the last visible section's; among equal
        // magnitudes in a row the first sign stays, so 0, -20, 20 reports -20.
        if (std::abs(d) != std::abs(reported))
            reported = d;
        // Read after the section was laid out, so a changed height counts.
        top += section.currentBounds().height;
    }
    if (m_onLayout)
        m_onLayout(this, reported);
}

} // namespace Poker::gui
