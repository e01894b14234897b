#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenu.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itouchedlistview.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Poker::forms
{

class IMainLobbyModel;

// The lobby's "more" menu ("/mainlobby_more_menu"): a list of account, game, help, login and logout
// commands, the client's version and a cancel button. A chosen row closes the panel and hands its
// command to the menu-event receiver as the lobby's menu would; a row that cannot be used now is
// dimmed and only loses its selection. The rows follow the login state. Closing deletes the panel.
class CMainLobbyMoreMenuPanel : public gui::CWidgetPokerPanel,
                                public scl::ITouchedListViewEvents,
                                public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getString;
    using gui::CSkinLS::getText;

    // One row: its cell, its action, whether it can be used now.
    struct MenuItemHandler
    {
        unsigned commandId = 0;
        lum::base::CStringUtf8 textId;
        std::function<void(const MenuItemHandler&, scl::CTouchedListViewCellData&)> cellData;
        std::function<void(const MenuItemHandler&)> action;
        bool enabled = false;
    };

    // An empty skin path stands for "/mainlobby_more_menu".
    CMainLobbyMoreMenuPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                            gui::CPokerDialogsHolder* holder, scl::IMenuEvents* menuEvents,
                            const lum::base::CStringUtf8& skinPath);
    ~CMainLobbyMoreMenuPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    // A press outside the menu's background closes it.
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;
    void buttonClicked(scl::IButton* button) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    // The rows anew from the login state and the pending requests.
    void initMenuItemHandlers();

    const std::vector<MenuItemHandler>& menuItemHandlers() const { return m_menuItemHandlers; }
    scl::ITouchedListView& menuList() const { return *m_lstMenu; }
    scl::IStatic& textBackground() const { return *m_stTextBg; }
    scl::IStatic& versionLine() const { return *m_stVersion; }
    scl::IButton& cancelButton() const { return *m_btnCancel; }
    // The row's icon from "/row-icons" ("icon-<command id>"); null when the skin has none.
    const scl::CImage* rowIcon(unsigned commandId) const;

private:
    IMainLobbyModel* model() const;

    // Gets a chosen command as menuItemTriggered (no menu, the item, its command id).
    scl::IMenuEvents* m_menuEvents;
    lum::base::CStringUtf8 m_skinPath;
    std::vector<MenuItemHandler> m_menuItemHandlers;
    std::map<unsigned, scl::CImage> m_rowIcons;
    std::unique_ptr<IMainLobbyModel> m_ownModel;
    std::unique_ptr<scl::IStatic> m_stTextBg;
    std::unique_ptr<scl::ITouchedListView> m_lstMenu;
    std::unique_ptr<scl::IStatic> m_stVersion;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms
