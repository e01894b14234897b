#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace Poker::gui
{
class CGameOptionsHolder;
}
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

class INavigationControllerPanel;

// The account page at the root of an account navigation panel: the player's information panel
// ("/user-info-panel", when the skin has it) and the table-settings button, which pushes the main
// menu's settings page on the navigation panel's stack.
class CPlayerAccountPanelBase : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kSettingsPage = 5;

    CPlayerAccountPanelBase(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                            INavigationControllerPanel* navigation);
    ~CPlayerAccountPanelBase() override;

    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/player_account_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void formClosed(int result) override;
    void destroyWindow() override;

    // The sub-path between the skin path and the table-settings button.
    virtual lum::base::CStringUtf8 controlsPath() const { return lum::base::CStringUtf8(); }
    // Pushes the settings page on the navigation panel (null options: the application's).
    virtual void openTableSettings(gui::CGameOptionsHolder* options);

    gui::IPokerPanel* userInfoPanel() const { return m_userInfoPanel; }
    scl::IButton* tableSettingsButton() const { return m_btnTableSettings.get(); }
    INavigationControllerPanel* navigation() const { return m_navigation; }

protected:
    // The settings page's skin node (empty: the page's own).
    virtual lum::base::CStringUtf8 settingsPageSkinPath() const { return lum::base::CStringUtf8(); }
    // A control path: the skin path followed by the node.
    lum::base::CStringUtf8 nodePath(const lum::base::CStringUtf8& node) const { return skinPath() + node; }

    cdm::IClientSessionState* m_dataModel;
    INavigationControllerPanel* m_navigation;
    gui::IPokerPanel* m_userInfoPanel = nullptr;
    std::unique_ptr<scl::IButton> m_btnTableSettings;
};

// The lobby's account page: besides the base, the version, the room's account pages, the logout and
// the hand-history options.
class CPlayerAccountPanel : public CPlayerAccountPanelBase
{
public:
    CPlayerAccountPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                        INavigationControllerPanel* navigation);
    ~CPlayerAccountPanel() override;

    void LoadSkin() override;
    void EnableControls() override;
    void buttonClicked(scl::IButton* button) override;
    void destroyWindow() override;

    scl::IStatic* versionLabel() const { return m_stVersion.get(); }
    scl::IButton* settingsButton() const { return m_btnSettings.get(); }
    scl::IButton* referButton() const { return m_btnRefer.get(); }
    scl::IButton* statisticsButton() const { return m_btnStatistics.get(); }
    scl::IButton* logoutButton() const { return m_btnLogout.get(); }
    scl::IButton* handHistoryButton() const { return m_btnHandHistory.get(); }

private:
    void openEndpoint(const char* key);

    std::unique_ptr<scl::IStatic> m_stVersion;
    std::unique_ptr<scl::IButton> m_btnSettings;
    std::unique_ptr<scl::IButton> m_btnRefer;
    std::unique_ptr<scl::IButton> m_btnStatistics;
    std::unique_ptr<scl::IButton> m_btnLogout;
    std::unique_ptr<scl::IButton> m_btnHandHistory;
};

} // namespace Poker::forms
