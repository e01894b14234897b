#pragma once
// Doubles of the table's looks tests: the notifications the menus post, a portrait table menu and
// the road services that make it, and the player menu's level, feature and statistics answers.

#include "menupanelsfixture.h"

#include "forms/options/ioptionsservices.h"
#include "forms/table/panels/playermenuinfo.h"

#include <string>
#include <vector>

namespace closetest
{

// The options services of the menu: only the notifications it posts are kept.
class CPostedNotifications : public Poker::forms::IOptionsServices
{
public:
    Poker::cdm::IClientSessionState* session() override { return nullptr; }
    Poker::cc::CNotificationPump* pump() override { return nullptr; }
    Poker::cc::CAppGameOptions* gameOptions() override { return nullptr; }
    bool isLoggedIn() override { return true; }
    uint32_t playerLevelFlags() override { return 0; }
    Poker::cdm::CAccountInfo accountInfo() override { return {}; }
    bool configDefault(const char*) override { return false; }
    void requestChangeNotificationDetails(const lum::base::CStringUtf8&, bool, bool, const void*) override {}
    void postNotification(int kind, uint32_t objectId, int intParam) override
    {
        m_posted.push_back(std::to_string(kind) + " " + std::to_string(objectId) + " " +
                           std::to_string(intParam));
    }
    void loadSkins() override {}
    void resetSoundSettings() override {}
    void removeSetting(const lum::base::CStringUtf8&) override {}
    void setBoolSetting(const lum::base::CStringUtf8&, bool) override {}

    std::vector<std::string> m_posted;
};

// The menu of a window laid out in portrait.
class CPortraitMenu : public Poker::forms::CTableMenuPanel
{
public:
    using Poker::forms::CTableMenuPanel::CTableMenuPanel;

protected:
    bool verticalLayout() const override { return true; }
};

class CLayoutRoadServices : public CMenuRoadServices
{
public:
    Poker::gui::IPokerPanel* makePanel(Poker::forms::ETableRoadPanel kind,
                                       Poker::forms::CTableDialogCommon& window, uint64_t seat) override
    {
        if (kind == Poker::forms::ETableRoadPanel::menu && m_portrait)
            return new CPortraitMenu(&window, window.contextMenu());
        return CMenuRoadServices::makePanel(kind, window, seat);
    }
    bool m_portrait = false;
};

// The player menu's answers: a level name, the statistics feature, the requests made.
class CPlayerMenuInfo : public Poker::forms::IPlayerMenuInfo
{
public:
    lum::base::CStringUtf8 seatedPlayerLevelName(uint32_t tableId, uint32_t playerId) override
    {
        m_asked.push_back(std::to_string(tableId) + "/" + std::to_string(playerId));
        return m_level;
    }
    bool opponentStatisticsOn() override { return m_statistics; }
    void requestPlayerStatistic(uint32_t playerId) override { m_requested.push_back(playerId); }

    lum::base::CStringUtf8 m_level = "Gold Star";
    bool m_statistics = true;
    std::vector<std::string> m_asked;
    std::vector<uint32_t> m_requested;
};

} // namespace closetest
