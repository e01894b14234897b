#pragma once

#include "scl/ui/imenu.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace Poker::scl
{

class QtMenuEventWatcher;

// A menu on a QMenu (pop-up or sub-menu) or on a QMenuBar (a form's menu bar).
class CWidgetMenu : public IMenu
{
public:
    explicit CWidgetMenu(bool isMenuBar);
    explicit CWidgetMenu(const lum::base::CStringUtf8& title);
    // Wraps an existing QMenu or QMenuBar.
    CWidgetMenu(QObject* menu, bool takeOwnership);
    ~CWidgetMenu() override;

    QMenu* qMenu() const;
    QMenuBar* qMenuBar() const;
    QWidget* menuWidget() const;
    QtMenuEventWatcher* watcher() const { return m_watcher; }

    void setEventProcessor(IMenuEvents* processor) override;
    using IMenu::removeMenuItem;
    IMenuItem* removeMenuItem(IMenuItem* item) override;
    int exec(const CPoint& pos) override;
    int subsystem() const override { return 0; }
    lum::base::CStringUtf8 title() const override;
    void setTitle(const lum::base::CStringUtf8& title) override;
    bool toolTipsVisible() const override;
    void setToolTipsVisible(bool on) override;
    IMenuItem* menuAction() const override;
    void insertItem(IMenuItem* before, IMenuItem* item) override;
    void applyStyle(const lum::base::CStringUtf8& styleSheet, CColor shadowColor, const CPoint& shadowOffset,
                    CColor checkMarkColor) override;
    void popup(const CPoint& pos) override;

private:
    void setUp(const lum::base::CStringUtf8& title);

    QtMenuEventWatcher* m_watcher = nullptr;
    // The proxy style applyStyle gave the widget; a child of the widget.
    QPointer<QObject> m_proxyStyle;
};

} // namespace Poker::scl
