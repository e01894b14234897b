#pragma once

#include "forms/table/chat/tablechatcontext.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <memory>

namespace Poker::forms
{

class CTableChatPanel;

// The chat of a table window whose skin offers table and lobby chat: two tabs with an unread
// count beside each, close, and the table chat embedded under the table tab. The lobby tab
// hides the table chat, resets the data model's unread lobby count and posts kind 92; while it
// shows, the table's player and administrator lines are counted.
class CTableChatSelectorPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    static constexpr int kCloseId = 7;
    static constexpr int kTableTabId = 11765;
    static constexpr int kLobbyTabId = 11766;
    static constexpr int kLobbyChatUnreadChanged = 92;

    explicit CTableChatSelectorPanel(const CTableChatContext& context);
    ~CTableChatSelectorPanel() override;

    // The node for the layout and the Chinese flag; the table window asks it before choosing.
    static lum::base::CStringUtf8 selectorSkinPath(int formTag, const gui::CResLoader& loader, bool chinese);

    void selectTab(int buttonId);
    void setTableUnreadCount(int32_t count);
    void onDealerChatOptionChanged(bool disabled);
    void updateUnreadLabels();

    int32_t tableUnreadCount() const { return m_tableUnread; }
    CTableChatPanel* tableChatPanel() const { return m_tableChatPanel.get(); }
    scl::IButton& tableTab() const { return *m_btnTableChat; }
    scl::IButton& lobbyTab() const { return *m_btnLobbyChat; }
    scl::IStatic& tableUnreadLabel() const { return *m_lblTableUnread; }
    scl::IStatic& lobbyUnreadLabel() const { return *m_lblLobbyUnread; }
    bool isLobbyTabShown() const;

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void buttonClicked(scl::IButton* button) override;

private:
    CTableChatContext m_context;
    bool m_isChinese = false;
    int32_t m_tableUnread = 0;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::unique_ptr<scl::IButton> m_btnTableChat;
    std::unique_ptr<scl::IButton> m_btnLobbyChat;
    scl::CButtonsGroup m_tabs;
    std::unique_ptr<scl::IStatic> m_lblTableUnread;
    std::unique_ptr<scl::IStatic> m_lblLobbyUnread;
    std::unique_ptr<CTableChatPanel> m_tableChatPanel;
};

} // namespace Poker::forms
