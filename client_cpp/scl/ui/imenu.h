#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclposition.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace Poker::scl
{

class IMenu;
class IMenuItem;

// What a menu reports to its owner.
class IMenuEvents
{
public:
    virtual void menuBarSizeChanged(IMenu* /*menu*/, const CSize& /*oldSize*/, const CSize& /*newSize*/) {}
    virtual void menuItemTriggered(IMenu* /*menu*/, IMenuItem* /*item*/, int /*commandId*/) {}
    virtual void menuAboutToShow(IMenu* /*menu*/) {}
    virtual void menuAboutToHide(IMenu* /*menu*/) {}

protected:
    ~IMenuEvents() = default;
};

// A pop-up menu or a form's menu bar: owns its items and, unless a form took it, its
// Qt object. A choice reaches the nearest menu up the chain that has a processor.
class IMenu
{
public:
    explicit IMenu(bool isMenuBar = false) : m_isMenuBar(isMenuBar) {}
    IMenu(QObject* menu, bool ownsMenu) : m_menu(menu), m_ownsMenu(ownsMenu) {}
    virtual ~IMenu();
    IMenu(const IMenu&) = delete;
    IMenu& operator=(const IMenu&) = delete;

    virtual IMenuEvents* eventProcessor() const { return m_eventProcessor; }
    virtual void setEventProcessor(IMenuEvents* processor) { m_eventProcessor = processor; }
    // Takes the item out and gives it back its action; null when it is not in the menu.
    virtual IMenuItem* removeMenuItem(IMenuItem* item);
    // The chosen item's command id; 0 when closed without a choice.
    virtual int exec(const CPoint& /*pos*/) { return 0; }
    virtual int subsystem() const = 0;
    virtual lum::base::CStringUtf8 title() const = 0;
    virtual void setTitle(const lum::base::CStringUtf8& title) = 0;
    virtual bool toolTipsVisible() const = 0;
    virtual void setToolTipsVisible(bool on) = 0;
    // The item this menu hangs from; null for a menu bar.
    virtual IMenuItem* menuAction() const = 0;
    virtual void insertItem(IMenuItem* before, IMenuItem* item) = 0;
    virtual void applyStyle(const lum::base::CStringUtf8& styleSheet, CColor shadowColor,
                            const CPoint& shadowOffset, CColor checkMarkColor) = 0;
    virtual void popup(const CPoint& pos) = 0;

    const std::vector<IMenuItem*>& items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }
    bool isMenuBar() const { return m_isMenuBar; }
    bool ownsMenu() const { return m_ownsMenu; }
    IMenuItem* itemAt(size_t pos) const;
    // The menu's own items first, then its sub-menus in order.
    IMenuItem* findItem(int commandId) const;
    void appendItem(IMenuItem* item);
    void insertMenuItem(size_t index, IMenuItem* item);
    void addSeparator();
    void insertSeparator(size_t index);
    IMenuItem* removeMenuItem(size_t pos);
    void deleteMenuItem(IMenuItem* item);
    void deleteMenuItem(size_t pos);
    void clear();
    void setItemEnabled(int commandId, bool enabled);
    void setItemChecked(int commandId, bool checked);
    void setItemData(int commandId, int64_t value);
    bool triggerCommand(int commandId);

    QObject* qObject() const;
    static IMenu* menuFromQObject(const QObject* object);
    // A form takes the Qt menu bar, and gives it back.
    QObject* releaseMenu();
    void takeMenu() { m_ownsMenu = true; }

    // 0: widgets menus; any other subsystem: null. The caller owns the menu.
    static IMenu* createInstance(int subsystem, bool isMenuBar);
    static IMenu* createInstance(int subsystem, const lum::base::CStringUtf8& title);
    static IMenu* createInstance(int subsystem, const char* title)
    {
        return createInstance(subsystem, lum::base::CStringUtf8(title));
    }
    static IMenu* createInstance(int subsystem, QObject* menu, bool takeOwnership);

protected:
    QPointer<QObject> m_menu;
    bool m_ownsMenu = true;
    bool m_isMenuBar = false;
    std::vector<IMenuItem*> m_items;
    IMenuEvents* m_eventProcessor = nullptr;
};

} // namespace Poker::scl
