#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"

#include <memory>
#include <vector>

namespace Poker::forms
{

// A bar of tab buttons placed from the skin: it shows either its regular buttons with "/btn-more"
// or its overflow buttons with "/btn-less". The buttons stay owned by the form that loaded them.
class CToggledControlsBarPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    CToggledControlsBarPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                             const lum::base::CStringUtf8& skinPath);
    ~CToggledControlsBarPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void destroyWindow() override;

    // Moves the button into the bar, its position converted to the bar's origin; regular marks a
    // tab shown while collapsed, otherwise an overflow tab. The windows of both must exist.
    void addControl(scl::IButton* control, bool regular);
    // Forgets every added button (their windows stay where they are).
    void clearControls();
    bool isCollapsed() const { return m_collapsed; }
    bool isRegularControl(const scl::IButton* control) const;
    bool isOverflowControl(const scl::IButton* control) const;
    // Whether any control was added for the expanded state.
    bool hasOverflowControls() const;
    // Only while collapsed, respectively expanded. Animated, the shown half slides out sideways
    // and the other slides in; the lobby's own switches do not animate, the bar's buttons do.
    void showOverflowTabs(bool animate);
    void showRegularTabs(bool animate);
    // A slide runs.
    bool isSliding() const { return m_slide != nullptr; }

    void buttonClicked(scl::IButton* button) override;
    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                              bool animated) override;
    scl::IButton& moreButton() const { return *m_btnMore; }
    scl::IButton& lessButton() const { return *m_btnLess; }

private:
    struct CControl
    {
        scl::IButton* button;
        bool regular;
        // Where it was added, in the bar's coordinates: a slide moves it, its end puts it back.
        scl::CPosition position;
    };
    void applyState();
    void slide(bool toOverflow);
    void stopSlide();

    lum::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IButton> m_btnMore;
    std::unique_ptr<scl::IButton> m_btnLess;
    std::vector<CControl> m_controls;
    bool m_collapsed = true;
    scl::CPosition m_morePosition;
    scl::CPosition m_lessPosition;
    // The slide of the current switch and the windows still sliding out of it.
    std::unique_ptr<scl::CViewStackController> m_slide;
    std::vector<std::unique_ptr<scl::CViewStackController>> m_finishedSlides;
    std::vector<scl::IWindow*> m_slidingOut;
};

} // namespace Poker::forms
