/*
 * Drives a QMenu or a QMenuBar through the IMenu interface and attaches an event watcher to it.
 * Inserting an item moves its QAction under the widget and removing the item takes the parent away
 * again, so ownership of the action follows its place in the menu. Calls that suit only a pop-up
 * go through qMenu, which asserts that this is not a menu bar.
 */
#include "scl/ui/widgets/cwidgetmenu.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtmenueventwatcher.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/iwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QVariant>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CWidgetMenu::CWidgetMenu(bool isMenuBar) : IMenu(isMenuBar)
{
    if (isMenuBar)
        m_menu = new QMenuBar(nullptr);
    else
        m_menu = new QMenu(nullptr);
    m_watcher = new QtMenuEventWatcher(this);
    setUp(CStringUtf8());
}

CWidgetMenu::CWidgetMenu(const CStringUtf8& title) : IMenu(false)
{
    m_menu = new QMenu(nullptr);
    m_watcher = new QtMenuEventWatcher(this);
    setUp(title);
}

CWidgetMenu::CWidgetMenu(QObject* menu, bool takeOwnership) : IMenu(menu, takeOwnership)
{
    // setUp is not run here, so this constructor changes neither the title nor the tool tip
    // setting of the wrapped menu.
    m_watcher = new QtMenuEventWatcher(this);
}

CWidgetMenu::~CWidgetMenu()
{
    delete m_watcher;
    m_watcher = nullptr;
}

void CWidgetMenu::setUp(const CStringUtf8& title)
{
    // The pointer becomes an IMenu* before it becomes a number. Code that reads the property must
    // cast back to IMenu* too, since a base pointer can differ from the derived one.
    m_menu->setProperty(
        "sclMenu", QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(static_cast<IMenu*>(this))));
    if (!title.empty())
        setTitle(title);
    if (!m_isMenuBar)
        setToolTipsVisible(true);
}

// Gives null when m_menu is null or holds another type, so callers test the result.
QMenu* CWidgetMenu::qMenu() const
{
    SCL_ASSERT(!m_isMenuBar);
    return qobject_cast<QMenu*>(m_menu.data());
}

QMenuBar* CWidgetMenu::qMenuBar() const
{
    SCL_ASSERT(m_isMenuBar);
    return qobject_cast<QMenuBar*>(m_menu.data());
}

QWidget* CWidgetMenu::menuWidget() const
{
    return qobject_cast<QWidget*>(m_menu.data());
}

void CWidgetMenu::setEventProcessor(IMenuEvents* processor)
{
    IMenu::setEventProcessor(processor);
    if (!m_watcher)
        return;
    QWidget* w = menuWidget();
    // Without a processor the recorded size is cleared. With one, a menu already on screen records
    // its present frame size, while a hidden menu leaves the record as it is.
    if (!processor)
        m_watcher->setLastSize(CSize(0, 0));
    else if (w && !w->isHidden())
        m_watcher->setLastSize(CSize(w->frameGeometry().width(), w->frameGeometry().height()));
}

IMenuItem* CWidgetMenu::removeMenuItem(IMenuItem* item)
{
    IMenuItem* removed = IMenu::removeMenuItem(item);
    if (!removed)
        return nullptr;
    auto* action = qobject_cast<QAction*>(removed->qObject());
    if (QWidget* w = menuWidget(); w && action)
    {
        const QSignalBlocker blocker(w);
        w->removeAction(action);
    }
    // The item owns its action again, so the menu's widget must not delete it.
    if (action && action->parent() == m_menu)
        action->setParent(nullptr);
    return removed;
}

int CWidgetMenu::exec(const CPoint& pos)
{
    QMenu* menu = qMenu();
    if (!menu)
        return 0;
    // QMenu::exec runs its own event loop until the menu closes. An action without an item gives
    // 0, the same result as an item whose command id is 0.
    QAction* chosen = menu->exec(QPoint(pos.x, pos.y));
    IMenuItem* item = IMenuItem::itemFromQObject(chosen);
    return item ? item->commandId() : 0;
}

CStringUtf8 CWidgetMenu::title() const
{
    QMenu* menu = qMenu();
    return menu ? fromQString(menu->title()) : CStringUtf8();
}

void CWidgetMenu::setTitle(const CStringUtf8& title)
{
    if (QMenu* menu = qMenu())
    {
        const QSignalBlocker blocker(menu);
        menu->setTitle(toQString(title));
    }
}

bool CWidgetMenu::toolTipsVisible() const
{
    QMenu* menu = qMenu();
    return menu && menu->toolTipsVisible();
}

void CWidgetMenu::setToolTipsVisible(bool on)
{
    if (QMenu* menu = qMenu())
        menu->setToolTipsVisible(on);
}

IMenuItem* CWidgetMenu::menuAction() const
{
    if (m_isMenuBar)
        return nullptr;
    QMenu* menu = qMenu();
    return menu ? IMenuItem::itemFromQObject(menu->menuAction()) : nullptr;
}

void CWidgetMenu::insertItem(IMenuItem* before, IMenuItem* item)
{
    QWidget* w = menuWidget();
    if (!w || !item)
        return;
    const QSignalBlocker blocker(w);
    auto* action = qobject_cast<QAction*>(item->releaseAction());
    if (!action)
        return;
    if (before && before->qObject())
        w->insertAction(qobject_cast<QAction*>(before->qObject()), action);
    else
        w->addAction(action);
    // QWidget's addAction and insertAction take no ownership, so the parent is set by hand.
    // CWidgetMenuItem::parentMenu finds the menu through this parent.
    action->setParent(w);
}

void CWidgetMenu::applyStyle(const CStringUtf8& styleSheet, CColor shadowColor, const CPoint& shadowOffset,
                             CColor checkMarkColor)
{
    QWidget* w = menuWidget();
    if (!w)
        return;
    if (!styleSheet.empty())
        w->setStyleSheet(toQString(styleSheet));
    // A menu bar looks only at shadowColor and a pop-up only at checkMarkColor. When that colour
    // is 0, a proxy style from an earlier call stays.
    QProxyStyle* style = nullptr;
    if (m_isMenuBar && shadowColor != 0)
        style = new QtMenuBarProxyStyle(shadowColor, shadowOffset);
    else if (!m_isMenuBar && checkMarkColor != 0)
        style = new QtMenuProxyStyle(checkMarkColor);
    if (!style)
        return;
    // The style lives as long as the widget; one set by an earlier call goes.
    style->setParent(w);
    // The new style goes in before the old one is deleted, so the widget is not left pointing at a
    // deleted style.
    w->setStyle(style);
    if (m_proxyStyle)
        delete m_proxyStyle.data();
    m_proxyStyle = style;
}

void CWidgetMenu::popup(const CPoint& pos)
{
    if (QMenu* menu = qMenu())
        menu->popup(QPoint(pos.x, pos.y));
}

} // namespace Poker::scl
