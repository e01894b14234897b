#pragma once
// The tables-layout buttons of a table window and their menu: tile, cascade, save the arrangement
// under a name, manage the saved layouts, and one item per saved layout (at most seven). The
// arranging and the saved layouts belong to the application manager. Not a form.

#include "scl/ui/ibutton.h"
#include "scl/ui/imenu.h"

#include <functional>
#include <memory>

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

class CTablesLayoutNameDialog;

class CTableLayoutMenuContainer : public scl::IMenuEvents, public scl::IButtonEvents
{
public:
    static constexpr int kLayoutButtonId = 31690;
    static constexpr int kTileButtonId = 31691;
    static constexpr int kCascadeButtonId = 31692;
    static constexpr int kTileCommand = 40150;
    static constexpr int kCascadeCommand = 40151;
    static constexpr int kSaveCommand = 47686;
    static constexpr int kManageCommand = 47687;
    static constexpr int kFirstLayoutCommand = 47688;
    static constexpr int kLastLayoutCommand = 47694;

    // buttonListener: hears every click first (the owner window's own listener).
    CTableLayoutMenuContainer(gui::IPokerDialog* owner, scl::IButtonEvents* buttonListener);
    ~CTableLayoutMenuContainer() override;

    // The buttons under the owner's skin node (tile and cascade only where the skin has them).
    void loadControls(bool chinese);
    void showLayoutMenu();
    // Builds the menu from the manager's current state.
    void buildMenu();

    void menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId) override;
    void buttonClicked(scl::IButton* button) override;

    scl::IMenu& menu() const { return *m_menu; }
    scl::IButton& layoutButton() const { return *m_layoutButton; }
    scl::IButton& tileButton() const { return *m_tileButton; }
    scl::IButton& cascadeButton() const { return *m_cascadeButton; }
    int layoutItemCount() const { return m_layoutItemCount; }

    // Seams: how the menu pops up (at the point in screen coordinates) and how the layout dialogs
    // run (their result); the control layer's by default.
    std::function<void(scl::IMenu& menu, const scl::CPoint& at)> m_popup;
    std::function<int(CTablesLayoutNameDialog& dialog)> m_runNameDialog;
    std::function<void()> m_runManagementDialog;

private:
    void saveLayout();

    gui::IPokerDialog* m_owner;
    scl::IButtonEvents* m_buttonListener;
    int m_layoutItemCount = 0;
    std::unique_ptr<scl::IMenu> m_menu;
    std::unique_ptr<scl::IButton> m_layoutButton, m_tileButton, m_cascadeButton;
};

} // namespace Poker::forms
