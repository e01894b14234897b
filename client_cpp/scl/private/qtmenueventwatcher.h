#pragma once

#include "scl/base/sclcolor.h"
#include "scl/base/sclposition.h"

#include <QObject>
#include <QProxyStyle>

class QAction;

namespace Poker::scl
{

class CWidgetMenu;

// Turns a menu widget's signals and events into the menu's IMenuEvents calls: choices,
// showing and hiding, menu-bar size changes; shows the items' tool tips.
class QtMenuEventWatcher : public QObject
{
    Q_OBJECT
public:
    explicit QtMenuEventWatcher(CWidgetMenu* menu);
    ~QtMenuEventWatcher() override;

    const CSize& lastSize() const { return m_lastSize; }
    void setLastSize(const CSize& size) { m_lastSize = size; }

    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    void onMenuAboutToShow();
    void onMenuAboutToHide();
    void onMenuAction(QAction* action);

private:
    CWidgetMenu* m_menu;
    CSize m_lastSize;
};

// Draws a menu bar's texts over a shadow of a colour, moved by an offset.
class QtMenuBarProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QtMenuBarProxyStyle(CColor shadowColor, const CPoint& shadowOffset);
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    CColor m_shadowColor;
    CPoint m_shadowOffset;
};

// Draws a menu's check marks in a colour.
class QtMenuProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit QtMenuProxyStyle(CColor checkMarkColor);
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    CColor m_checkMarkColor;
};

} // namespace Poker::scl
