/*
 * Keeps a menu's ordered list of owned items in step with the Qt menu behind it. Insertions all
 * pass through insertMenuItem(), which updates m_items and then has the back end's insertItem() do
 * the same on the Qt side. An item that is removed takes its action back, so it can live on or be
 * deleted by itself. Commands are addressed by id through findItem(), which also looks into
 * sub-menus.
 */
#include "scl/ui/imenu.h"

#include "scl/ui/imenuitem.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/widgets/cwidgetmenu.h"

#include <QVariant>

#include <algorithm>

namespace Poker::scl
{

using lum::base::CStringUtf8;

// The processor is cleared first, so it is no longer reachable through this menu during the
// teardown. Each item leaves the list before it is deleted, and the Qt menu goes last, unless a
// form holds it or Qt has already destroyed it.
IMenu::~IMenu()
{
    m_eventProcessor = nullptr;
    while (!m_items.empty())
    {
        IMenuItem* item = m_items.back();
        m_items.pop_back();
        delete item;
    }
    if (m_ownsMenu && m_menu)
        delete m_menu.data();
}

// Afterwards the item owns its action and the caller owns the item.
IMenuItem* IMenu::removeMenuItem(IMenuItem* item)
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end())
        return nullptr;
    m_items.erase(it);
    item->takeAction();
    return item;
}

IMenuItem* IMenu::itemAt(size_t pos) const
{
    SCL_ASSERT(pos < m_items.size());
    return m_items[pos];
}

// With duplicate ids the first match wins, and a direct item beats one in a sub-menu. Items
// without an id report -1, so searching for -1 finds the first of those.
IMenuItem* IMenu::findItem(int commandId) const
{
    for (IMenuItem* item : m_items)
        if (item->commandId() == commandId)
            return item;
    for (IMenuItem* item : m_items)
        if (item->subMenu())
            if (IMenuItem* found = item->subMenu()->findItem(commandId))
                return found;
    return nullptr;
}

void IMenu::appendItem(IMenuItem* item)
{
    insertMenuItem(m_items.size(), item);
}

// An item already in this menu is moved, and the index counts after its removal: with A, B, C,
// inserting A at 2 leaves B, C, so A goes to the end. Only this menu's list is searched, so an
// item from another menu must be taken out there first.
void IMenu::insertMenuItem(size_t index, IMenuItem* item)
{
    removeMenuItem(item);
    IMenuItem* before = nullptr;
    if (index < m_items.size())
    {
        before = m_items[index];
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), item);
    }
    else
        m_items.push_back(item);
    // A null "before" means the end of the menu.
    insertItem(before, item);
}

void IMenu::addSeparator()
{
    insertSeparator(m_items.size());
}

void IMenu::insertSeparator(size_t index)
{
    IMenuItem* item = IMenuItem::createInstance(subsystem(), CStringUtf8("-"), CStringUtf8(), false);
    if (item)
        insertMenuItem(index, item);
}

IMenuItem* IMenu::removeMenuItem(size_t pos)
{
    SCL_ASSERT(pos < m_items.size());
    return removeMenuItem(m_items[pos]);
}

// An item that is not in this menu is left alone, because the removal then returns null.
void IMenu::deleteMenuItem(IMenuItem* item)
{
    delete removeMenuItem(item);
}

void IMenu::deleteMenuItem(size_t pos)
{
    SCL_ASSERT(pos < m_items.size());
    deleteMenuItem(m_items[pos]);
}

void IMenu::clear()
{
    while (!m_items.empty())
    {
        IMenuItem* item = m_items.back();
        m_items.pop_back();
        item->takeAction();
        delete item;
    }
}

void IMenu::setItemEnabled(int commandId, bool enabled)
{
    if (IMenuItem* item = findItem(commandId))
        item->setEnabled(enabled);
}

void IMenu::setItemChecked(int commandId, bool checked)
{
    if (IMenuItem* item = findItem(commandId))
        item->setChecked(checked);
}

void IMenu::setItemData(int commandId, int64_t value)
{
    if (IMenuItem* item = findItem(commandId))
        item->setData(value);
}

// The report goes to this menu's own processor with this menu as the sender, even when the item
// sits in a sub-menu. A processor must be set by then; an unknown id returns false before that
// matters.
bool IMenu::triggerCommand(int commandId)
{
    IMenuItem* item = findItem(commandId);
    if (!item)
        return false;
    SCL_ASSERT(m_eventProcessor != nullptr);
    m_eventProcessor->menuItemTriggered(this, item, item->commandId());
    return true;
}

QObject* IMenu::qObject() const
{
    SCL_ASSERT(m_menu != nullptr);
    return m_menu;
}

// The "sclMenu" property carries the menu's address as an integer. The result is usable only while
// that menu lives.
IMenu* IMenu::menuFromQObject(const QObject* object)
{
    if (!object)
        return nullptr;
    const QVariant v = object->property("sclMenu");
    return v.isValid() ? reinterpret_cast<IMenu*>(static_cast<quintptr>(v.toULongLong())) : nullptr;
}

// Only the ownership changes: m_menu still points to the object, so qObject() keeps working until
// the new owner destroys it.
QObject* IMenu::releaseMenu()
{
    m_ownsMenu = false;
    return m_menu;
}

IMenu* IMenu::createInstance(int subsystem, bool isMenuBar)
{
    return subsystem == 0 ? new CWidgetMenu(isMenuBar) : nullptr;
}

IMenu* IMenu::createInstance(int subsystem, const CStringUtf8& title)
{
    return subsystem == 0 ? new CWidgetMenu(title) : nullptr;
}

IMenu* IMenu::createInstance(int subsystem, QObject* menu, bool takeOwnership)
{
    return subsystem == 0 ? new CWidgetMenu(menu, takeOwnership) : nullptr;
}

} // namespace Poker::scl
