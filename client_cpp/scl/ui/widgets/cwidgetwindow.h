/*
 * Binds the window interface to a QWidget and leaves leaf classes one main hook for their look,
 * buildStyleSheet(). The inline methods chain into virtual ones: updateContent() calls
 * invalidateRect(), which calls invalidate(), so overriding a later link changes the earlier ones
 * too. Methods that return a widget state read it from Qt at the time of the call.
 */
#pragma once

#include "scl/ui/iwindow.h"

class QWidget;

namespace Poker::scl
{

// The Qt Widgets implementation of a window: every operation works on the wrapped QWidget.
class CWidgetWindow : public IWindow
{
public:
    CWidgetWindow() = default;
    CWidgetWindow(QObject* object, bool owns) : IWindow(object, owns) {}
    ~CWidgetWindow() override;

    // The wrapped widget, or null.
    QWidget* qWidget() const;

    void getText(lum::base::CStringUtf8& out) const override;
    void setText(const lum::base::CStringUtf8& text) override;

    // stackUnder() compares this number and restacks only windows that share it.
    int subsystem() const override { return 0; }
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    bool hasFocus() const override;
    bool isTabStop() const override;
    void setTabStop(bool on) override;
    void setFocus() override;
    bool isTopLevel() const override;
    IWindow* parentWindow(bool includeOwner) const override;
    void setParent(IWindow* parent) override;
    QCursor cursor() const override;
    void setCursor(const QCursor& c) override;
    void unsetCursor() override;
    bool isVisible() const override;
    bool isHidden() const override;
    bool isModal() const override;
    bool isActive() const override;
    bool isFullScreen() const override;
    CPosition clientRect() const override;
    CPosition windowRect() const override;
    CPoint mapFromGlobal(const CPoint& p) const override;
    CPoint mapToGlobal(const CPoint& p) const override;
    // The text as built, possibly with its last rule still open; applyStyleSheet() adds the
    // closing brace only to what it hands to Qt.
    lum::base::CStringUtf8 styleSheet() const override { return buildStyleSheet(); }
    bool isAncestorOf(const IWindow* other) const override;
    bool close() override;
    void invalidate() override;
    void setUpdatesEnabled(bool enabled) override;
    bool grabImage(CImage& image, const CPoint& offset) override;
    void setModality(int modality, bool applicationModal) override;
    using IWindow::setWindowRect;
    // Without the using declaration before it, this override would hide the base overloads of the
    // same name.
    void setWindowRect(const CPosition& rect) override;
    void invalidateRect() override { invalidate(); }
    using IWindow::setMinimumSize;
    void setMinimumSize(const CSize& size) override;
    void showWindowImmediately(bool show) override;
    void applyQFont(const QFont& font) override;
    // Has to be called again after a change of font colour, highlight or object name, since the
    // built text holds their values from the time of the call.
    void applyStyleSheet() override;
    void updateContent() override { invalidateRect(); }
    void lower() override;
    void raise() override;
    void stackUnder(IWindow* other) override;
    void postCreateWindow(QObject* object, int ctrlId) override;

    // "*#<object name> { color: <text colour>;", left open for the leaves to extend.
    virtual lum::base::CStringUtf8 buildStyleSheet() const;
};

// A scroll area's touch-like kinetic scrolling; overshootMode 2 lets it overshoot.
void setupKineticScrolling(QObject* target, bool touch, int overshootMode);

} // namespace Poker::scl
