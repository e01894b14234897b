// The manager's one lobby chat: kept from the first window handed over, made again when it has
// no window, brought to the front on every request, forgotten when it goes.
#include "clientcore/appmanager/cappmanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace appmanagerlobbychat_test
{

using Poker::cc::CAppManager;

// Fake chat window that records each call in order. createWindow logs even when it fails, so a
// test can tell an attempted window from an existing one.
class CFakeChat : public Poker::cc::IAppLobbyChatWindow
{
public:
    bool hasWindow() const override { return m_window; }
    void createWindow() override
    {
        m_log.push_back("create");
        // With m_canCreate false the attempt is logged but hasWindow stays false.
        m_window = m_canCreate;
    }
    void bringToFront() override { m_log.push_back("front"); }
    bool isShown() const override { return m_window; }

    bool m_window = false;
    bool m_canCreate = true;
    std::vector<std::string> m_log;
};

TEST(AppManagerLobbyChat, KeepsTheFirstWindowAndShowsItAgain)
{
    CAppManager manager(nullptr);
    manager.showLobbyChat();
    EXPECT_EQ(manager.lobbyChat(), nullptr) << "nothing to show before one is handed over";

    CFakeChat chat;
    manager.showLobbyChat(&chat);
    EXPECT_EQ(manager.lobbyChat(), &chat);
    EXPECT_EQ(chat.m_log, (std::vector<std::string>{"create", "front"}));

    // This second chat must stay untouched: both calls below go to the kept one, which still has
    // its window and so logs two more "front" entries without a "create".
    CFakeChat other;
    manager.showLobbyChat(&other);
    manager.showLobbyChat();
    EXPECT_EQ(manager.lobbyChat(), &chat) << "one per run";
    EXPECT_TRUE(other.m_log.empty());
    EXPECT_EQ(chat.m_log, (std::vector<std::string>{"create", "front", "front", "front"}));

    // The chat object is still kept and only its window is gone, so the next request must log
    // "create" before "front".
    chat.m_window = false; // closed with 7
    manager.showLobbyChat();
    EXPECT_EQ(chat.m_log.back(), "front");
    EXPECT_EQ(chat.m_log[chat.m_log.size() - 2], "create");
}

TEST(AppManagerLobbyChat, NoFrontWithoutWindowAndForgottenWhenItGoes)
{
    CAppManager manager(nullptr);
    CFakeChat chat;
    chat.m_canCreate = false;
    manager.showLobbyChat(&chat);
    // The failed creation stops the request before bringToFront, yet the manager still keeps this
    // chat.
    EXPECT_EQ(chat.m_log, std::vector<std::string>{"create"});

    CFakeChat other;
    manager.forgetLobbyChat(&other);
    EXPECT_EQ(manager.lobbyChat(), &chat) << "only the kept one is forgotten";
    manager.forgetLobbyChat(&chat);
    EXPECT_EQ(manager.lobbyChat(), nullptr);
    // The place is free again, so a chat handed over now is taken.
    manager.showLobbyChat(&other);
    EXPECT_EQ(manager.lobbyChat(), &other);
}

} // namespace appmanagerlobbychat_test
