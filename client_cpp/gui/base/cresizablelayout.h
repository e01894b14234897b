#pragma once

#include "scl/base/sclposition.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QObject;

namespace Poker::scl
{
class IWindow;
}

namespace Poker::gui
{

// A vertical stack of sections of already placed controls: visible sections are packed
// from the top of the area they cover, hidden ones give their room to the sections below,
// and sections holding stretch items share the free height.
class CResizableLayout
{
public:
    // One control or panel of a section. The window is not owned; once its Qt object is
    // gone the item counts as one without a window.
    class Item
    {
    public:
        Item(scl::IWindow* window, bool stretch, bool movable);

        bool isStretch() const { return m_isStretch; }
        bool isMovable() const { return m_isMovable; }
        // The window exists, wraps a live Qt object and is not hidden.
        bool isShown() const;
        const scl::CPosition& rect() const { return m_savedRect; }
        // The control's or panel's position, else the window's rectangle; empty without window.
        scl::CPosition currentRect() const;
        void refreshRect() { m_savedRect = currentRect(); }
        // A grid is enabled before it is shown and disabled after it is hidden.
        void show();
        void hide();
        void moveTop(int top);
        void setTopAndHeight(int top, int height);
        void setRect(const scl::CPosition& rect);
        // The window while its Qt object lives, else null.
        scl::IWindow* window() const;

    private:
        scl::IWindow* m_itemWindow = nullptr;
        QPointer<QObject> m_itemObject;
        bool m_isStretch = false;
        bool m_isMovable = false;
        scl::CPosition m_savedRect;
    };

    class Section
    {
    public:
        std::vector<Item> m_sectionItems;

        const Item* findItem(const scl::IWindow* window) const;
        void show();
        void hide();
        bool isVisible() const { return m_isVisible; }
        bool isEmpty() const { return m_sectionItems.empty(); }
        bool hasStretchItem() const;
        bool hasMovableItem() const;
        int stretchCount() const;
        // The remembered heights of the shown items that are not stretch items.
        int fixedHeight() const;
        // Union of the remembered rectangles of the shown items.
        scl::CPosition storedBounds() const;
        // Union of the current rectangles of all items, hidden ones included.
        scl::CPosition currentBounds() const;
        // Both return the vertical shift applied (0 for a hidden section).
        int moveTo(int top);
        int layoutStretch(int top, int available);
        void refreshRects();
        void clear() { m_sectionItems.clear(); }

    private:
        bool m_isVisible = true;
    };

    // Called at the end of every layout with the shift of the sections.
    using Callback = std::function<void(CResizableLayout*, int)>;

    CResizableLayout() = default;
    explicit CResizableLayout(Callback onLayout) : m_onLayout(std::move(onLayout)) {}
    ~CResizableLayout() = default;

    // Keys start at 1 and are never reused; 0 is no section.
    uint64_t addSection(const Section& section);
    uint64_t prependSection(const Section& section);
    // Just above the section with `key`, or at the top when no section has it.
    uint64_t insertSection(const Section& section, uint64_t key);
    void removeSection(uint64_t key);
    Section* findSection(uint64_t key);
    void clear() { m_sections.clear(); }
    bool isEmpty() const { return m_sections.empty(); }
    void showSection(uint64_t key);
    void hideSection(uint64_t key);
    void refresh();
    void layout();
    scl::CPosition visibleBounds() const;
    int visibleCount() const;
    int stretchSectionCount() const;
    int fixedSectionsHeight() const;

private:
    std::vector<std::pair<uint64_t, Section>> m_sections;
    uint64_t m_nextKey = 1;
    Callback m_onLayout;
};

} // namespace Poker::gui
