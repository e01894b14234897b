#pragma once

#include "gui/cpokerdialogsholder.h"
#include "gui/ui/idialogservices.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iform.h"
#include "scl/ui/imenu.h"
#include "scl/ui/istatic.h"

#include <QCursor>
#include <QGuiApplication>

#include <cmath>
#include <exception>
#include <memory>

namespace Poker::gui
{

// The skinned message box the dialogs answer message boxes with (cmessageboxdialog.cpp).
scl::IForm* createMessageBoxDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   const scl::CMessageBoxFormData& data);

// A form of one back end joined to the dialog base: the form's events become the
// dialog's start-up, registration, keys, resizing and closing.
template <typename TForm> class CPokerDialogImpl : public TForm, public IPokerDialog
{
public:
    CPokerDialogImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                     CPokerDialogsHolder* ownerHolder, bool sinkFlag)
        : TForm(), IPokerDialog(dataModel, pump, ownerHolder, sinkFlag)
    {
        setCaptionStatics(
            std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(TForm::subsystem(), nullptr)),
            std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(TForm::subsystem(), nullptr)));
        TForm::m_deleteOnClose = true;
    }
    ~CPokerDialogImpl() override { destroyWindow(); }

    void destroyWindow() override
    {
        if (TForm::isWindow() && !TForm::isDialog() && m_ownerHolder)
            m_ownerHolder->unregisterPokerDialog(this, placementKey(), TForm::modalResult());
        m_panelAnimation.reset();
        // The cover is this dialog's: it goes before the window it lies in.
        destroyPanel(m_disconnectPanel);
        m_expandingControls.clear();
        m_expandingBoundary = nullptr;
        m_expandDelta = 0;
        m_bandSuspendedWatcher = false; // the watcher goes with the window
        m_notificationSink.detachNotifications();
        dropWindowBoundCalls();
        for (scl::IStatic* control : {m_captionStatic.get(), m_logoStatic.get()})
            if (control && WIN(control)->isWindow())
                WIN(control)->destroyWindow();
        TForm::destroyWindow();
    }

    void postCreateWindow(QObject* object, int ctrlId) override
    {
        TForm::postCreateWindow(object, ctrlId);
        InitDialog();
    }

    // The additional space while its flags are set.
    int contentOffsetX() const override
    {
        return TForm::contentOffsetX() + (m_useAdditionalWidth ? m_additionalSpace.width : 0);
    }
    int menuBarHeight() const override
    {
        return TForm::menuBarHeight() + (m_useAdditionalHeight ? m_additionalSpace.height : 0);
    }

    // Ctrl+F5 reloads every skin (not in a panel); Escape closes a form that asks for it.
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override
    {
        if (key == Qt::Key_F5 && modifiers == Qt::ControlModifier && !isPanelWithWindow())
        {
            if (IDialogServices* s = services())
                s->reloadSkinsAndResources();
            onNTLocaleChanged();
            return true;
        }
        if (key == Qt::Key_Escape && m_closeOnEscape)
        {
            TForm::closeForm(0);
            return true;
        }
        return TForm::handleKey(key, modifiers, text);
    }

    void formClosed(int result) override
    {
        IPokerPanel* panel = m_disconnectPanel;
        m_disconnectPanel = nullptr;
        destroyPanel(panel);
        if (TForm::isWindow() && !TForm::isDialog() && m_ownerHolder)
            m_ownerHolder->unregisterPokerDialog(this, placementKey(), result);
        TForm::formClosed(result);
        m_shownPanelCounts.clear();
        if (!(TForm::isWindow() && TForm::isDialog()))
            postCall(
                [this]
                {
                    if (TForm::m_deleteOnClose)
                        delete this;
                },
                false);
    }

    void formActivated() override
    {
        TForm::formActivated();
        enableControlsNow();
        if (!isPanelWithWindow())
        {
            postCall(
                []
                {
                    if (IDialogServices* s = services())
                        s->formActivationHook();
                },
                false);
        }
    }

    // Keeps the skin's proportions above the minimum while the frame is dragged (with the
    // force-aspect-ratio flag), and never below the minimum.
    void formResizing(const scl::CPosition& current, scl::CPosition& proposed, int edges) override
    {
        const scl::CPosition client = TForm::isWindow() ? TForm::clientRect() : current;
        const int fw = current.width - client.width;
        const int fh = current.height - client.height;
        const int mw = m_effectiveMinSize.width;
        const int mh = m_effectiveMinSize.height;
        const int ow = m_originalSize.width;
        const int oh = m_originalSize.height;
        const auto round = [](double v) { return int(std::lround(v)); };
        if (TForm::m_keepAspectRatio && ow > 0 && oh > 0)
        {
            const int cw = proposed.width - fw - mw;
            const int ch = proposed.height - fh - mh;
            const auto heightFollows = [&](bool keepBottom)
            {
                const int h = fh + mh + round(double(oh) / ow * cw);
                if (keepBottom)
                    proposed.y += proposed.height - h;
                proposed.height = h;
            };
            const auto widthFollows = [&](bool keepRight)
            {
                const int w = fw + mw + round(double(ow) / oh * ch);
                if (keepRight)
                    proposed.x += proposed.width - w;
                proposed.width = w;
            };
            switch (edges)
            {
            case 1:
                heightFollows(true);
                break;
            case 2:
                heightFollows(false);
                break;
            case 4:
                widthFollows(true);
                break;
            case 8:
                widthFollows(false);
                break;
            case 5:
            case 6:
            case 9:
            case 10:
                if (cw > ch)
                    heightFollows(edges == 5 || edges == 6);
                else
                    widthFollows(edges == 5 || edges == 9);
                break;
            default:
                break;
            }
        }
        const int minW = fw + mw;
        const int minH = fh + mh;
        if (proposed.width < minW)
        {
            if (!((edges & 2) || ((edges & 8) && !(edges & 1))))
                proposed.x += proposed.width - minW;
            proposed.width = minW;
        }
        if (proposed.height < minH)
        {
            if ((edges & 4) || ((edges & 1) && !(edges & 8)))
                proposed.y += proposed.height - minH;
            proposed.height = minH;
        }
    }

    // With the force-aspect-ratio flag the skin is laid out again for a changed content size.
    void liveResizeFinished(const scl::CPosition& rect, bool reloadAlways) override
    {
        TForm::liveResizeFinished(rect, reloadAlways);
        if (!TForm::m_keepAspectRatio)
            return;
        const scl::CSize content = TForm::contentSize();
        if (m_storedContentSize == content)
        {
            if (reloadAlways)
                onNTLocaleChanged();
            return;
        }
        m_storedContentSize = content;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        TForm::setUpdatesEnabled(false);
        try
        {
            ReloadSkin(true);
        }
        catch (const std::exception& e)
        {
            TForm::setUpdatesEnabled(true);
            QGuiApplication::restoreOverrideCursor();
            TForm::showError(CSkinLS::errorText(e), "Kav Poker");
            TForm::closeForm(-1);
            return;
        }
        TForm::setUpdatesEnabled(true);
        QGuiApplication::restoreOverrideCursor();
    }

    // A taller menu bar raises the minimum height by the difference. It overrides the
    // form's handler where the form has menus (widgets); the Quick form has none, so the
    // body is never made there.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
    void menuBarSizeChanged(scl::IMenu* menu, const scl::CSize& oldSize, const scl::CSize& newSize)
    {
        TForm::menuBarSizeChanged(menu, oldSize, newSize);
        if (oldSize.height == newSize.height)
            return;
        m_effectiveMinSize.height += newSize.height - oldSize.height;
        if (TForm::isWindow())
            TForm::setMinimumSize(m_effectiveMinSize);
    }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

    // Message boxes of the dialog are skinned boxes on its data model and pump. The box is a
    // widgets dialog: other back ends keep the native box.
    scl::IForm* createMessageBoxForm(const scl::CMessageBoxFormData& data) override
    {
        if (TForm::subsystem() != 0)
            return TForm::createMessageBoxForm(data);
        return createMessageBoxDialog(m_notificationSink.dataModelPtr(), m_notificationPump, data);
    }

    // The form's window-making createPanel and the dialog's panel-making one.
    using IPokerDialog::createPanel;
    using TForm::createPanel;

    using IPokerDialog::isPanelWithWindow;
};

} // namespace Poker::gui
