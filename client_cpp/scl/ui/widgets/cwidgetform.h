#pragma once

#include "scl/ui/cformimpl.h"
#include "scl/ui/imenu.h"
#include "scl/ui/widgets/cwidgetwindow.h"

#include <QPointer>

class QScrollArea;

namespace Poker::scl
{

// The widgets form: a QMainWindow for top-level forms, a QtCustomDialog for dialogs and
// a flat QGroupBox for panels, which a scroll area wraps while they overflow their parent.
class CWidgetForm : public CFormImpl<CWidgetWindow>, public IMenuEvents
{
public:
    CWidgetForm() = default;
    ~CWidgetForm() override;

    unsigned windowFlags() const override;
    void setWindowFlags(unsigned flags) override;
    int windowState() const override;
    void setWindowState(int state) override;
    void activateWindow() override;
    QObject* createUnderlyingObject(IWindow* owner) override;
    QtFormEventWatcher* createEventWatcher() override;
    void postCreateWindow(QObject* object, int ctrlId) override;
    IWindow* parentWindow(bool includeOwner) const override;
    int menuBarHeight() const override;
    void formClosed(int result) override;

    lum::base::CStringUtf8 buildStyleSheet() const override;

    // A top-level form takes a menu bar's Qt object and becomes its processor; the
    // controls move down below the bar, and back up when it is removed.
    void setMenuBar(IMenu* menu);
    void removeMenuBar();
    using IForm::menuBarSizeChanged;
    void menuBarSizeChanged(IMenu* menu, const CSize& oldSize, const CSize& newSize) override;

    // Wraps a panel that overflows its parent's client area in a scroll area, and unwraps
    // it once it fits.
    void checkForScrollable(bool showScrollBars = false);
    QWidget* contentWidget() const;
    CPosition contentRect() const;

private:
    void unwrap();

    QPointer<QScrollArea> m_scrollArea;
};

} // namespace Poker::scl
