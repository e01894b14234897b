/*
 * Ties a menu item to its Qt action by storing the command id and the item's own address as
 * properties on the action. Code that gets only a QObject from Qt can thus find the item again
 * with itemFromQObject(). Ownership of the action moves back and forth through releaseAction() and
 * takeAction(), while a sub-menu belongs to its item until it is replaced or the item dies.
 */
#include "scl/ui/imenuitem.h"

#include "scl/ui/imenu.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/widgets/cwidgetmenuitem.h"

#include <QVariant>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
const char* const kItemProperty = "sclMenuItem";
const char* const kCommandProperty = "menuCommandId";
} // namespace

// A released action is left to its holder, and one that Qt has already destroyed reads as null
// here.
IMenuItem::~IMenuItem()
{
    if (m_ownsAction && m_action)
        delete m_action.data();
    delete m_subMenu;
}

int IMenuItem::commandId() const
{
    SCL_ASSERT(m_action != nullptr);
    const QVariant v = m_action->property(kCommandProperty);
    return v.isValid() ? v.toInt() : -1;
}

void IMenuItem::setCommandId(int id)
{
    SCL_ASSERT(m_action != nullptr);
    m_action->setProperty(kCommandProperty, id);
}

void IMenuItem::setSubMenu(IMenu* menu)
{
    // Setting the same menu again must stop here, or the delete below would destroy the menu about
    // to be stored.
    if (m_subMenu == menu)
        return;
    delete m_subMenu;
    m_subMenu = menu;
}

// The derived class has to put its action into m_action first; without one nothing happens, and
// the item does not become an owner.
void IMenuItem::createAction(const CStringUtf8& text, int commandId, const CStringUtf8& shortcut,
                             bool applicationWide)
{
    if (!m_action)
        return;
    m_ownsAction = true;
    m_action->setProperty(kItemProperty, QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(this)));
    setText(text);
    setCommandId(commandId);
    setShortcut(shortcut, applicationWide);
}

QObject* IMenuItem::qObject() const
{
    SCL_ASSERT(m_action != nullptr);
    return m_action;
}

// The pointer stays in m_action, so the id and the text remain reachable while a menu holds the
// action.
QObject* IMenuItem::releaseAction()
{
    m_ownsAction = false;
    return m_action;
}

// Reverses the cast made in createAction(). An action that never went through there has no such
// property and gives null.
IMenuItem* IMenuItem::itemFromQObject(const QObject* object)
{
    if (!object)
        return nullptr;
    const QVariant v = object->property(kItemProperty);
    return v.isValid() ? reinterpret_cast<IMenuItem*>(static_cast<quintptr>(v.toULongLong())) : nullptr;
}

// Sets no command id of its own, unlike the overload below. Callers must expect null for a
// subsystem other than 0, as IMenu::insertSeparator() does.
IMenuItem* IMenuItem::createInstance(int subsystem, const CStringUtf8& text, const CStringUtf8& shortcut,
                                     bool applicationWide)
{
    return subsystem == 0 ? new CWidgetMenuItem(text, shortcut, applicationWide) : nullptr;
}

IMenuItem* IMenuItem::createInstance(int subsystem, const CStringUtf8& text, int commandId,
                                     const CStringUtf8& shortcut, bool applicationWide)
{
    return subsystem == 0 ? new CWidgetMenuItem(text, commandId, shortcut, applicationWide) : nullptr;
}

IMenuItem* IMenuItem::createInstance(int subsystem, IMenu* subMenu, const CStringUtf8& shortcut,
                                     bool applicationWide)
{
    return subsystem == 0 ? new CWidgetMenuItem(subMenu, shortcut, applicationWide) : nullptr;
}

IMenuItem* IMenuItem::createInstance(int subsystem, QObject* action, bool takeOwnership)
{
    return subsystem == 0 ? new CWidgetMenuItem(action, takeOwnership) : nullptr;
}

} // namespace Poker::scl
