/*
 * Passes what happens in a menu widget on to the menu's event processor, and holds two proxy
 * styles that recolour menu drawing. Showing, hiding and bar resizes go to the menu's own
 * processor, while a chosen item may climb to that of a holding menu. The event filter watches
 * without consuming, so the widget still handles its events itself. The styles work independently
 * of the watcher.
 */
#include "scl/private/qtmenueventwatcher.h"

#include "scl/ui/iform.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cwidgetmenu.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>
#include <QToolTip>

namespace Poker::scl
{

QtMenuEventWatcher::QtMenuEventWatcher(CWidgetMenu* menu) : m_menu(menu)
{
    QWidget* w = menu->menuWidget();
    if (!w)
        return;
    w->installEventFilter(this);
    // Connected by name because the widget may be a QMenu or a QMenuBar, which both have this
    // signal but share no base class declaring it.
    connect(w, SIGNAL(triggered(QAction*)), this, SLOT(onMenuAction(QAction*)));
    if (auto* m = qobject_cast<QMenu*>(w))
    {
        connect(m, &QMenu::aboutToShow, this, &QtMenuEventWatcher::onMenuAboutToShow);
        connect(m, &QMenu::aboutToHide, this, &QtMenuEventWatcher::onMenuAboutToHide);
    }
}

// The menu must still exist here, since it is asked for its widget again.
QtMenuEventWatcher::~QtMenuEventWatcher()
{
    disconnect();
    if (QWidget* w = m_menu->menuWidget())
    {
        w->disconnect(this);
        w->removeEventFilter(this);
    }
}

void QtMenuEventWatcher::onMenuAboutToShow()
{
    if (IMenuEvents* p = m_menu->eventProcessor())
        p->menuAboutToShow(m_menu);
}

void QtMenuEventWatcher::onMenuAboutToHide()
{
    if (IMenuEvents* p = m_menu->eventProcessor())
        p->menuAboutToHide(m_menu);
}

void QtMenuEventWatcher::onMenuAction(QAction* action)
{
    // A menu bar also reports the choices of its sub-menus; they are dispatched there.
    if (m_menu->isMenuBar() || !action || action->isSeparator())
        return;
    IMenuItem* item = IMenuItem::itemFromQObject(action);
    if (!item)
        return;
    IMenu* menu = m_menu;
    // A menu with a processor leaves the items of other menus to those menus.
    if (menu->eventProcessor() && item->parentMenu() && item->parentMenu() != menu)
        return;
    // Climbs through the items that hold the sub-menus until a processor is found; without one the
    // choice is dropped. Say menu A holds B and A alone has a processor: B's watcher ends at A and
    // reports A with B's item. QMenu passes the choice up, so A's own watcher hears it too, but
    // returns above because the item's parent is B.
    while (!menu->eventProcessor())
    {
        IMenuItem* holder = menu->menuAction();
        menu = holder ? holder->parentMenu() : nullptr;
        if (!menu)
            return;
    }
    menu->eventProcessor()->menuItemTriggered(menu, item, item->commandId());
}

bool QtMenuEventWatcher::eventFilter(QObject* object, QEvent* event)
{
    QWidget* w = m_menu->menuWidget();
    if (object != w || !w)
        return QObject::eventFilter(object, event);
    if (event->type() == QEvent::ToolTip)
    {
        auto* menu = qobject_cast<QMenu*>(w);
        QAction* active = menu ? menu->activeAction() : nullptr;
        // An entry without a tip takes the else branch, where the empty text hides a tip left from
        // another entry.
        if (active && !active->toolTip().isEmpty() && menu->toolTipsVisible())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), active->toolTip());
        else
            QToolTip::showText(QPoint(0, 0), QString());
    }
    else if (event->type() == QEvent::Resize && m_menu->isMenuBar())
    {
        const QSize s = static_cast<QResizeEvent*>(event)->size();
        const CSize newSize(s.width(), s.height());
        if (newSize != m_lastSize)
        {
            if (IMenuEvents* p = m_menu->eventProcessor())
            {
                bool tell = true;
                // A form is told while the bar is the menu widget of its main window; a processor
                // that is no form is told regardless.
                if (auto* form = dynamic_cast<IForm*>(p))
                {
                    auto* main = qobject_cast<QMainWindow*>(WIN(form)->qObject());
                    tell = main && main->menuWidget() == w;
                }
                if (tell)
                    p->menuBarSizeChanged(m_menu, m_lastSize, newSize);
            }
            // Recorded even when nobody was told: after a silent 800x20, a change to 900x20
            // reports 800x20 as the old size.
            m_lastSize = newSize;
        }
    }
    return QObject::eventFilter(object, event);
}

namespace
{
QColor toColor(CColor c)
{
    return QColor(c.red(), c.green(), c.blue(), c.alpha());
}
} // namespace

QtMenuBarProxyStyle::QtMenuBarProxyStyle(CColor shadowColor, const CPoint& shadowOffset)
    : m_shadowColor(shadowColor), m_shadowOffset(shadowOffset)
{
}

void QtMenuBarProxyStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                                       bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    // The device test limits the shadow to text painted directly onto a menu bar.
    if (textRole == QPalette::ButtonText && painter &&
        qobject_cast<QMenuBar*>(dynamic_cast<QWidget*>(painter->device())))
    {
        QPalette shadow(pal);
        // Set for all colour groups, so disabled entries cast the same shadow. It is drawn first
        // to lie beneath the text.
        shadow.setBrush(QPalette::All, QPalette::ButtonText, QBrush(toColor(m_shadowColor)));
        QProxyStyle::drawItemText(painter, rect.translated(m_shadowOffset.x, m_shadowOffset.y), flags, shadow,
                                  enabled, text, QPalette::ButtonText);
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

QtMenuProxyStyle::QtMenuProxyStyle(CColor checkMarkColor) : m_checkMarkColor(checkMarkColor) {}

void QtMenuProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    // Styles that draw a menu's check marks as check boxes get the colour there.
    const bool menuCheck = element == QStyle::PE_IndicatorMenuCheckMark ||
                           (element == QStyle::PE_IndicatorCheckBox && qobject_cast<const QMenu*>(widget));
    if (menuCheck && option)
    {
        // The caller's option is const, so a copy is recoloured. It keeps state, rectangle and
        // palette, but no fields of a derived option type.
        QStyleOption copy(*option);
        const QBrush brush(toColor(m_checkMarkColor));
        copy.palette.setBrush(QPalette::All, QPalette::Text, brush);
        // Keeps the colour on a highlighted entry, where a style may draw the mark in this role.
        copy.palette.setBrush(QPalette::All, QPalette::HighlightedText, brush);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace Poker::scl
