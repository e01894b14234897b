/*
 * Shows the jackpots one at a time as panels on a navigation controller's view stack, the visible
 * one on top. moveForward pushes a panel for the next type with money; moveBack arranges the
 * previous type just below the top and pops. Once a pushed panel is shown, viewStackDidShowView
 * drops an older panel of the same type and calls EnableControls, which sets visibility and
 * buttons and keeps the scroll timer running. The choice of type rests on nextQualifyingType,
 * which asks configuredJackpotAmount for the amounts.
 */
#pragma once

#include "forms/lobbypanels/ijackpotcontainerpanel.h"
#include "forms/lobbypanels/ijackpotinfopanel.h"
#include "forms/lobbypanels/ilobbypanelsmodel.h"
#include "forms/navigation/cnavigationcontrollerpanelimpl.h"
#include "gui/base/cresloader.h"
#include "lum/xml/exmlexception.h"
#include "scl/base/scltimer.h"

namespace Poker::forms
{

// The jackpot carousel over one back end's navigation controller.
template <typename TNav> class CJackPotContainerPanelImpl : public TNav, public IJackPotContainerPanel
{
public:
    CJackPotContainerPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                               const lum::base::CStringUtf8& skinPath, const std::vector<int>& jackpotTypes,
                               int tableSkinKey)
        : TNav(dataModel, pump, nullptr, nullptr, nullptr),
          IJackPotContainerPanel(skinPath, jackpotTypes, tableSkinKey), m_session(dataModel)
    {
        m_forwardButton.reset(scl::IButton::createInstance(TNav::subsystem(), this, false, true));
        // The stack is still empty here, so this sets the root panel. It runs before the carousel
        // starts listening to the stack.
        moveForward();
        if (this->m_stackController)
            this->m_stackController->addListener(this);
    }
    ~CJackPotContainerPanelImpl() override
    {
        // Listening ends first, so that dropping the stack below does not call back into a
        // carousel that is being torn down.
        if (this->m_stackController)
            this->m_stackController->removeListener(this);
        this->killTimer(m_autoScrollTimerId);
        // The stacked panels close while the carousel's window still holds theirs.
        this->m_stackController.reset();
        m_forwardButton.reset();
    }

    // A path given by the creator wins; otherwise the carousel's own node is used if the skin has
    // one, and the plain navigation controller's node if not.
    lum::base::CStringUtf8 skinPath() const override
    {
        if (!m_skinPath.empty())
            return m_skinPath;
        return resLoader().hasNode("/jackpot-container-panel")
                   ? lum::base::CStringUtf8("/jackpot-container-panel")
                   : lum::base::CStringUtf8("/navigationcontroller");
    }
    gui::CResLoader& resLoader() const override { return jackpotResLoader(m_tableSkinKey); }
    CLocalizedStringBundle& stringBundle() const override { return jackpotStrings(m_tableSkinKey); }

    void LoadSkin() override
    {
        TNav::LoadSkin();
        gui::CResLoader& loader = resLoader();
        const lum::base::CStringUtf8 path = skinPath();
        scl::WIN(this->m_backButton.get())->showWindow(true);
        loader.loadButton(this, kForwardButtonId, path + "/btn-forward", 3, lum::base::CStringUtf8(),
                          *m_forwardButton);
        if (!loader.hasNode(path))
            throw lum::base::xml::EXmlNullNode();
        // Without the attribute the default of 5000 stays. A value of zero or less is stored too
        // and keeps the timer from starting, since EnableControls asks for a positive interval.
        int interval = 0;
        if (loader.getIntAttribute(path, "auto-scroll-interval", interval))
            m_autoScrollInterval = interval;
        int duration = 0;
        // A missing, zero or negative duration leaves the stack's own animation time as it is.
        if (loader.getIntAttribute(path, "ani-duration", duration) && duration > 0 && this->m_stackController)
            this->m_stackController->m_animationDuration = duration;
    }

    // Brings visibility, buttons and timer in line with the amounts of the moment. If just the
    // shown type has money, the panel stays visible, the buttons hide and the timer stops. If the
    // shown type has run dry but another has money, the panel stays visible and moves on at once.
    // If none has money, it hides.
    void EnableControls() override
    {
        TNav::EnableControls();
        if (!this->isWindow())
            return;
        const int current = topType();
        const int next = nextQualifyingType(current, true);
        const bool another = next >= 0;
        const int64_t amount = configuredJackpotAmount(current);
        const bool visible = amount > 0 || another;
        // The two are equal just when the window is in the wrong state, so showWindow is called
        // for a real change and not at each refresh.
        if (visible == this->isHidden())
            this->showWindow(visible);
        for (scl::IButton* button : {this->m_backButton.get(), m_forwardButton.get()})
        {
            scl::IWindow* window = scl::WIN(button);
            if (!window->isWindow())
                continue;
            window->showWindow(another);
            window->setEnabled(another);
        }
        if (another && amount <= 0)
            moveForward();
        if (!m_autoScroll)
            return;
        // A running timer is left alone, because starting it again at each call would keep putting
        // off the next scroll.
        if (!another)
            this->killTimer(m_autoScrollTimerId);
        else if (this->findTimer(m_autoScrollTimerId) == nullptr && m_autoScrollInterval > 0)
            this->setTimer(m_autoScrollTimerId, m_autoScrollInterval, true);
    }

    // Tidies the stack after a move. With types 0 and 2 in play, pushing 0 onto 0, 2 gives 0, 2,
    // 0; the lower 0 is removed and 2, 0 remains, so the stack does not grow with each round.
    void viewStackDidShowView(scl::CViewStackController* controller, scl::IWindow* view,
                              const scl::CViewStackItemInfo* info, bool animated) override
    {
        TNav::viewStackDidShowView(controller, view, info, animated);
        if (controller == nullptr || controller != this->m_stackController.get() || view == nullptr)
            return;
        const std::vector<scl::IWindow*> views = controller->views();
        // A view that is no longer on top, or has lost its window, is stale news and changes
        // nothing.
        if (views.empty() || views.back() != view || !view->isWindow())
            return;
        if (views.size() >= 2)
        {
            const int type = typeOf(view);
            // The loop runs over a copy of the list, so removing a view from the controller does
            // not disturb it. It stops at the shown view, which must stay.
            for (scl::IWindow* below : views)
            {
                if (below == view)
                    break;
                if (typeOf(below) == type)
                {
                    controller->removeView(below);
                    break;
                }
            }
            EnableControls();
        }
    }

    void buttonClicked(scl::IButton* button) override
    {
        if (button == this->m_backButton.get())
        {
            // Going back by hand ends the automatic scrolling; EnableControls starts no timer
            // until the forward button sets the flag again.
            m_autoScroll = false;
            this->killTimer(m_autoScrollTimerId);
            moveBack();
        }
        else if (button == m_forwardButton.get())
        {
            m_autoScroll = true;
            // The old countdown is dropped. EnableControls starts a new one when the pushed panel
            // is shown, which gives that panel a full interval.
            this->killTimer(m_autoScrollTimerId);
            moveForward();
        }
        else
            TNav::buttonClicked(button);
    }

    void onTimerFired(scl::CTimer* timer) override
    {
        // The holder is done with the timer before a move may kill it.
        const bool scroll = timer != nullptr && timer->id() == m_autoScrollTimerId;
        TNav::onTimerFired(timer);
        if (scroll)
            moveForward();
    }

    void moveForward() override
    {
        scl::CViewStackController* stack = this->m_stackController.get();
        const bool empty = stack == nullptr || stack->views().empty();
        // A push during an animation is skipped, not queued.
        if (!empty && stack->isAnimating())
            return;
        // An empty stack starts from the last type, so the walk begins at the first: with money in
        // types 1 and 2 the first panel is type 1. If no other type qualifies, the last type
        // itself becomes the root, as the stack needs some panel.
        const int current = empty ? allJackpotTypes().back() : topType();
        const int found = nextQualifyingType(current, true);
        const int next = found >= 0 ? found : current;
        IJackPotInfoPanel* panel = makePanel(next);
        if (panel == nullptr)
            return;
        if (empty)
        {
            this->setRootPanel(panel->jackpotPanel(), new scl::CViewStackItemInfo());
            if (this->m_stackController)
                this->m_stackController->m_isBackButtonEnabled = false;
            return;
        }
        // There is nowhere to move, and the new panel has not been handed to the stack, so it must
        // be deleted here.
        if (next == current)
        {
            delete panel;
            return;
        }
        if (placePanel(panel))
            stack->pushView(dynamic_cast<scl::IWindow*>(panel), new scl::CViewStackItemInfo(), true);
    }

    // Moves to the previous type by popping, so the right panel has to lie directly under the top
    // first. With 0, 1, 2 on the stack and type 1 out of money, the previous type is 0: panel 1 is
    // removed, 0 is found and the pop uncovers it.
    void moveBack() override
    {
        scl::CViewStackController* stack = this->m_stackController.get();
        if (stack == nullptr || stack->views().empty())
        {
            moveForward();
            return;
        }
        const int current = topType();
        const int previous = nextQualifyingType(current, false);
        if (previous < 0)
            return;
        std::vector<scl::IWindow*> views = stack->views();
        scl::IWindow* top = views.back();
        bool found = false;
        // The test lowers i before the body runs, so the walk starts just below the top and ends
        // at index 0. Panels passed on the way are removed, as they would otherwise be uncovered
        // instead of the wanted one.
        for (size_t i = views.size() - 1; i-- > 0;)
        {
            if (typeOf(views[i]) == previous)
            {
                found = true;
                break;
            }
            stack->removeView(views[i]);
        }
        // The wanted type was not on the stack. With only 0 there and 2 as the previous type, a
        // panel for 2 is slipped in under 0 and the pop then shows it.
        if (!found)
        {
            IJackPotInfoPanel* panel = makePanel(previous);
            if (panel != nullptr && placePanel(panel))
                stack->insertView(dynamic_cast<scl::IWindow*>(panel), new scl::CViewStackItemInfo(), top);
        }
        stack->popView(true);
    }

    int64_t configuredJackpotAmount(int type) const override
    {
        // A type outside the configured list counts as having no money, which makes
        // nextQualifyingType pass over it.
        if (std::find(m_jackpotTypes.begin(), m_jackpotTypes.end(), type) == m_jackpotTypes.end())
            return 0;
        return jackpotAmount(type, lobbyPanelsModel(m_session));
    }
    gui::IPokerPanel* containerPanel() override { return this; }
    INavigationControllerPanel* navigation() override { return this; }

private:
    // Gives -1 for null and for a view that is not a jackpot panel, a value that matches no type
    // in the ring.
    static int typeOf(scl::IWindow* view)
    {
        auto* panel = dynamic_cast<IJackPotInfoPanel*>(view);
        return panel ? panel->m_type : -1;
    }
    // Answers 0 for an empty stack as well, which is also a real type; the two moves therefore
    // test for an empty stack themselves.
    int topType() const
    {
        if (!this->m_stackController)
            return 0;
        const std::vector<scl::IWindow*> views = this->m_stackController->views();
        return views.empty() ? 0 : typeOf(views.back());
    }
    // The caller owns the result until the stack takes it. Null comes back for a subsystem without
    // a jackpot panel.
    IJackPotInfoPanel* makePanel(int type)
    {
        return IJackPotInfoPanel::createInstance(TNav::subsystem(), m_session, this->notificationPump(), type,
                                                 m_tableSkinKey, skinPath() + "/jackpot-panel");
    }
    // Loads the panel into the view area; on failure (reported) it is gone.
    bool placePanel(IJackPotInfoPanel* panel)
    {
        gui::IPokerPanel* placed = this->createPanel(
            scl::WIN(this->m_viewArea.get()), [panel] { return panel->jackpotPanel(); }, false, true);
        return placed != nullptr;
    }

    cdm::IClientSessionState* m_session;
};

} // namespace Poker::forms
