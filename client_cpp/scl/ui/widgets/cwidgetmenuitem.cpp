/*
 * Implements a menu item on a QAction, which itself holds the text, check mark, enabled flag, data
 * and icon. Without an action the getters answer with an empty, false or zero value and the
 * setters leave Qt alone. The setters block the action's signals during a change, so slots
 * connected to the action do not run for changes the program makes.
 */
#include "scl/ui/widgets/cwidgetmenuitem.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/imenu.h"
#include "scl/ui/iwindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CWidgetMenuItem::CWidgetMenuItem(const CStringUtf8& text, const CStringUtf8& shortcut, bool applicationWide)
{
    // -1 is passed when the caller gives no command id. Called from a constructor, the virtual
    // createAction is this class's own, not one from a derived class.
    createAction(text, -1, shortcut, applicationWide);
}

CWidgetMenuItem::CWidgetMenuItem(const CStringUtf8& text, int commandId, const CStringUtf8& shortcut,
                                 bool applicationWide)
{
    createAction(text, commandId, shortcut, applicationWide);
}

CWidgetMenuItem::CWidgetMenuItem(IMenu* subMenu, const CStringUtf8& shortcut, bool applicationWide)
{
    createAction(subMenu ? subMenu->title() : CStringUtf8(), -1, shortcut, applicationWide);
    setSubMenu(subMenu);
}

CWidgetMenuItem::CWidgetMenuItem(QObject* action, bool takeOwnership) : IMenuItem(action, takeOwnership)
{
    if (auto* a = qobject_cast<QAction*>(action))
        m_subMenu = IMenu::menuFromQObject(a->menu());
}

CWidgetMenuItem::~CWidgetMenuItem() = default;

void CWidgetMenuItem::createAction(const CStringUtf8& text, int commandId, const CStringUtf8& shortcut,
                                   bool applicationWide)
{
    // One item creates its action once. The QAction must exist before the base call, because this
    // class's setters do nothing without it.
    SCL_ASSERT(m_action == nullptr);
    m_action = new QAction(nullptr);
    IMenuItem::createAction(text, commandId, shortcut, applicationWide);
}

QAction* CWidgetMenuItem::action() const
{
    return qobject_cast<QAction*>(m_action.data());
}

void CWidgetMenuItem::setSubMenu(IMenu* menu)
{
    IMenuItem::setSubMenu(menu);
    if (QAction* a = action())
    {
        const QSignalBlocker blocker(a);
        // Null detaches the present sub-menu. A menu bar does the same, since its object fails the
        // cast to QMenu.
        a->setMenu(menu ? qobject_cast<QMenu*>(menu->qObject()) : nullptr);
    }
}

bool CWidgetMenuItem::isSeparator() const
{
    return action() && action()->isSeparator();
}

IMenu* CWidgetMenuItem::parentMenu() const
{
    // The parent is set by CWidgetMenu::insertItem, so an item that is in no menu gives null.
    QObject* parent = m_action ? m_action->parent() : nullptr;
    if (auto* m = qobject_cast<QMenu*>(parent))
        return IMenu::menuFromQObject(m);
    if (auto* b = qobject_cast<QMenuBar*>(parent))
        return IMenu::menuFromQObject(b);
    return nullptr;
}

CStringUtf8 CWidgetMenuItem::text() const
{
    return action() ? fromQString(action()->text()) : CStringUtf8();
}

void CWidgetMenuItem::setText(const CStringUtf8& text)
{
    QAction* a = action();
    if (!a)
        return;
    const QSignalBlocker blocker(a);
    // A dash makes a separator and returns early, so the action keeps its earlier text underneath.
    // Any other text turns a separator back into a normal item.
    if (text == "-")
    {
        a->setSeparator(true);
        return;
    }
    if (a->isSeparator())
        a->setSeparator(false);
    a->setText(toQString(text));
}

bool CWidgetMenuItem::isChecked() const
{
    return action() && action()->isChecked();
}

void CWidgetMenuItem::setChecked(bool checked)
{
    QAction* a = action();
    if (!a)
        return;
    const QSignalBlocker blocker(a);
    // The first call makes the action checkable, even when checked is false, and it stays so.
    if (!a->isCheckable())
        a->setCheckable(true);
    a->setChecked(checked);
}

bool CWidgetMenuItem::isEnabled() const
{
    return action() && action()->isEnabled();
}

void CWidgetMenuItem::setEnabled(bool enabled)
{
    if (QAction* a = action())
    {
        const QSignalBlocker blocker(a);
        a->setEnabled(enabled);
    }
}

int64_t CWidgetMenuItem::data() const
{
    // Data that does not convert to a number reads as 0.
    return action() ? action()->data().toLongLong() : 0;
}

void CWidgetMenuItem::setData(int64_t value)
{
    if (QAction* a = action())
    {
        const QSignalBlocker blocker(a);
        a->setData(QVariant::fromValue<qlonglong>(value));
    }
}

void CWidgetMenuItem::setShortcut(const CStringUtf8& keys, bool applicationWide)
{
    QAction* a = action();
    // Empty keys leave the present shortcut in place; they do not clear it.
    if (!a || keys.empty())
        return;
    const QSignalBlocker blocker(a);
    a->setShortcut(QKeySequence(toQString(keys), QKeySequence::NativeText));
    // The context is only widened here: a later call with false does not narrow an
    // application-wide shortcut.
    if (applicationWide)
        a->setShortcutContext(Qt::ApplicationShortcut);
}

void CWidgetMenuItem::setImage(const CImage& image)
{
    QAction* a = action();
    if (!a)
        return;
    const QSignalBlocker blocker(a);
    a->setIcon(image.isEmpty() ? QIcon() : QIcon(image.qPixmap()));
}

} // namespace Poker::scl
