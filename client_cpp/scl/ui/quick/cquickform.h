#pragma once

#include "scl/ui/cformimpl.h"
#include "scl/ui/quick/cquickwindow.h"

#include <QPointer>
#include <QQuickItem>

class QEventLoop;

namespace Poker::scl
{

// The Quick form: a QQuickWindow for top-level forms and dialogs, a QQuickItem in its
// owner for panels; a panel that overflows its parent moves into a QML Flickable.
class CQuickForm : public CFormImpl<CQuickWindow>
{
public:
    CQuickForm() = default;
    ~CQuickForm() override;

    bool isActive() const override;
    unsigned windowFlags() const override;
    void setWindowFlags(unsigned flags) override;
    int windowState() const override;
    void setWindowState(int state) override;
    void activateWindow() override;
    QObject* createUnderlyingObject(IWindow* owner) override;
    QtFormEventWatcher* createEventWatcher() override;
    IWindow* parentWindow(bool includeOwner) const override;
    using CQuickWindow::setWindowRect;
    void setWindowRect(const CPosition& rect) override;
    void postCreateWindow(QObject* object, int ctrlId) override;
    void applyStyleSheet() override;
    void repaint() override;
    int menuBarHeight() const override { return 0; }
    void formClosed(int result) override;
    int doModal(IForm* owner, bool showInactive = false) override;
    void endModal(int result) override;

    // Moves a panel that overflows its parent's client area into a scroll container, and
    // back once it fits.
    void checkForScrollable(bool showScrollBars = false);
    QQuickItem* contentWidget() const { return m_scrollView.data(); }
    CPosition contentRect() const;

private:
    void dropScrollView();

    QPointer<QQuickItem> m_scrollView;
    QEventLoop* m_modalLoop = nullptr;
    int m_modalLoopResult = 0;
};

} // namespace Poker::scl
