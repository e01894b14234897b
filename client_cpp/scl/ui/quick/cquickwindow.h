#pragma once

#include "scl/ui/iwindow.h"

class QQuickItem;
class QQuickWindow;

namespace Poker::scl
{

// The Qt Quick implementation of a window: a top-level QQuickWindow (forms and dialogs)
// or a QQuickItem (panels and controls). Item geometry is read truncated to whole pixels;
// an item hidden itself carries the property "hidden".
class CQuickWindow : public IWindow
{
public:
    // How long grabImage waits for the scene graph: rounds of event processing.
    static constexpr int kGrabRounds = 250;
    static constexpr int kGrabRoundMs = 20;

    CQuickWindow() = default;
    CQuickWindow(QObject* object, bool owns) : IWindow(object, owns) {}
    ~CQuickWindow() override;

    QQuickWindow* qWindow() const;
    QQuickItem* qItem() const;
    // The top-level window's content item, or null.
    QQuickItem* contentItem() const;

    void getText(lum::base::CStringUtf8& out) const override;
    void setText(const lum::base::CStringUtf8& text) override;

    int subsystem() const override { return 1; }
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
    lum::base::CStringUtf8 styleSheet() const override { return buildStyleSheet(); }
    bool isAncestorOf(const IWindow* other) const override;
    bool close() override;
    void invalidate() override;
    void setUpdatesEnabled(bool /*enabled*/) override {}
    bool grabImage(CImage& image, const CPoint& offset) override;
    void setModality(int modality, bool applicationModal) override;
    using IWindow::setWindowRect;
    void setWindowRect(const CPosition& rect) override;
    void invalidateRect() override { invalidate(); }
    using IWindow::setMinimumSize;
    void setMinimumSize(const CSize& size) override;
    void showWindowImmediately(bool show) override;
    void applyQFont(const QFont& font) override;
    void applyStyleSheet() override;
    void updateContent() override { repaint(); }
    void lower() override;
    void raise() override;
    void stackUnder(IWindow* other) override;

    // Re-applies the look of a control or form; nothing here.
    virtual void repaint() {}
    // Quick items have no style sheets: empty unless a leaf styles rich text with it.
    virtual lum::base::CStringUtf8 buildStyleSheet() const { return lum::base::CStringUtf8(); }

protected:
    // The item that takes fonts and colours: the item, or the window's content item.
    QObject* styledObject() const;
};

} // namespace Poker::scl
