/*
 * Ties a back end's window calls to the form's own parts: the background and the event watcher are
 * set up once the window exists and are taken down before it is destroyed.
 */
#pragma once

#include "scl/ui/iform.h"

#include <QApplication>
#include <QWidget>

namespace Poker::scl
{

// Joins the form interface to a back end's window class.
template <typename TWindow> class CFormImpl : public TWindow, public IForm
{
public:
    ~CFormImpl() override
    {
        // Boxes, watcher and window go while the form's parts still exist.
        releaseOnDestruction();
        if (TWindow::isWindow())
            TWindow::destroyWindow();
    }

    void destroyWindow() override
    {
        dropEventWatcher();
        // The background's window goes first, while the form's own window is still there.
        if (m_background && m_background->isWindow())
            m_background->destroyWindow();
        TWindow::destroyWindow();
    }

    bool isActive() const override
    {
        IForm* host = const_cast<CFormImpl*>(this)->hostForm();
        if (!host)
            return false;
        // A host whose object is not a QWidget gives null here and counts as not active.
        auto* w = qobject_cast<QWidget*>(WIN(host)->qObject());
        return w && w == QApplication::activeWindow();
    }

    void postCreateWindow(QObject* object, int ctrlId) override
    {
        TWindow::postCreateWindow(object, ctrlId);
        // Without a window there is nothing to style, fill or watch.
        if (!TWindow::isWindow())
            return;
        TWindow::applyStyleSheet();
        createBackground();
        if (m_isPanel)
            TWindow::showWindowImmediately(false);
        else if (!m_isDialog)
            setWindowFlags(windowFlags() | Qt::MaximizeUsingFullscreenGeometryHint);
        attachEventWatcher();
    }
};

} // namespace Poker::scl
