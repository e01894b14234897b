#pragma once

#include "gui/cpokerdialogsholder.h"
#include "gui/ui/idialogservices.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/sclscaling.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

namespace Poker::gui
{

// A dialog of one back end shown inside another window: placed and sized like a control,
// animated in and out, closed through its hide animation.
template <typename TDialog> class CPokerPanelImpl : public TDialog, public IPokerPanel
{
public:
    CPokerPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                    CPokerDialogsHolder* ownerHolder, bool sinkFlag)
        : TDialog(dataModel, pump, ownerHolder, sinkFlag)
    {
    }

    // A panel follows its parent's skin: it is never reloaded on its own.
    void ReloadSkin(bool /*updateScale*/) override {}

    void LoadSkinBackground() override
    {
        TDialog::LoadSkinBackground();
        IPokerDialog::m_minSize = scl::CSize(10, 10);
    }

    // A fold or unfold done: the panel's place is its original one from now on.
    void StretchBackground(bool folded) override
    {
        TDialog::StretchBackground(folded);
        this->setOriginalPosition(m_position);
    }

    // Texts and banners anchored to the panel's size follow it.
    void setPosition(const scl::CPosition& pos) override
    {
        IPokerPanel::setPosition(pos);
        if (!this->isWindow())
            return;
        for (scl::IWindow* child : this->childWindows())
        {
            if (!dynamic_cast<scl::IStatic*>(child) && !dynamic_cast<scl::IBanner*>(child))
                continue;
            if (auto* control = dynamic_cast<scl::IControl*>(child))
                control->recalcPosition();
        }
    }

    using TDialog::setWindowRect;
    void setWindowRect(const scl::CPosition& rect) override
    {
        TDialog::setWindowRect(rect);
        m_position = rect;
    }

    // Missing sides from the background, then the window on the current position.
    void recalcPosition() override
    {
        scl::CPosition& p = m_position;
        if (!p.fixedWidth || !p.fixedHeight)
        {
            scl::CSize size;
            if (getControlSize(size))
            {
                if (!p.fixedWidth)
                    p.width = size.width;
                if (!p.fixedHeight)
                    p.height = size.height;
                controlSizeChanged();
                if (!parentFormResized())
                    m_originalPosition.size() = p.size();
            }
        }
        if (this->isWindow())
        {
            const scl::CPosition keep = p;
            TDialog::setWindowRect(keep.left(), keep.top(), keep.width, keep.height);
            m_position = keep;
        }
    }

    // The background's size, scaled when the parent form is shown at another size.
    bool getControlSize(scl::CSize& size) override
    {
        size = scl::CSize(this->backgroundWidth(), this->backgroundHeight());
        if (const scl::IForm* parent = parentForm(); parent && parentFormResized())
        {
            const scl::CScalingContext context(parent->baseSize(), parent->contentSize(), m_scaling);
            size = scl::CSize(context.scaleX(size.width), context.scaleY(size.height));
        }
        return true;
    }

    using IPokerDialog::createPanel;
    // Loading again replaces the window.
    QObject* createPanel(scl::IWindow* parent) override
    {
        if (this->isWindow())
            this->destroyWindow();
        return TDialog::createPanel(parent);
    }

    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                              bool /*animated*/) override
    {
        if (!controller || controller != IPokerDialog::m_panelAnimation.get() ||
            view != static_cast<scl::IWindow*>(this))
            return;
        IPokerDialog::closeDialog(this->modalResult());
    }

    // A panel that announced its showing announces its hiding, however its form closes.
    void formClosed(int result) override
    {
        IPokerDialog::PostWillShowHide(false);
        TDialog::formClosed(result);
    }

    void PanelShown() override
    {
        IPokerDialog::m_panelAnimation.reset();
        IPokerDialog::PostWillShowHide(true);
        if (IDialogServices* s = IPokerDialog::services())
            s->reportScreenView(panelScreenName(this->skinPath()));
        m_isClosing = false;
        animate();
    }

    void ClosePanel(int result) override
    {
        if (m_isClosing)
            return;
        IPokerDialog::m_panelAnimation.reset();
        m_isClosing = true;
        this->setModalResult(result);
        animate();
    }

protected:
    // The answer to formMayClose of a panel that hides instead of closing: any result but -1
    // hides it at once and the owner's holder hears of the close and keeps it registered.
    bool hideUnlessForcedClose()
    {
        const int result = this->modalResult();
        if (result == -1)
            return true;
        if (!this->isHidden())
        {
            IPokerDialog::PostWillShowHide(false);
            m_isClosing = false;
            this->showWindowImmediately(false);
        }
        if (CPokerDialogsHolder* holder = IPokerDialog::m_ownerHolder)
        {
            const lum::base::CStringUtf8 key = this->placementKey();
            holder->unregisterPokerDialog(this, key, result);
            holder->registerPokerDialog(this, key);
        }
        return false;
    }

private:
    const scl::IForm* parentForm() const
    {
        if (!this->isWindow())
            return nullptr;
        return dynamic_cast<const scl::IForm*>(this->parentWindow(true));
    }
    bool parentFormResized() const
    {
        const scl::IForm* parent = parentForm();
        return parent && parent->contentSize() != parent->baseSize();
    }

    void animate()
    {
        if (!this->isWindow())
            return;
        IPokerDialog::m_panelAnimation = std::make_unique<scl::CViewStackController>();
        scl::CViewStackController* controller = IPokerDialog::m_panelAnimation.get();
        controller->addListener(this);
        const CPanelAnimation how = panelAnimation(m_animationKind, m_position.vAlign);
        auto* window = static_cast<scl::IWindow*>(this);
        if (how.fade)
            controller->fadeView(window, !m_isClosing);
        else if (m_isClosing)
            controller->slideOutView(window, how.edges);
        else
            controller->slideInView(window, how.edges);
    }
};

} // namespace Poker::gui
