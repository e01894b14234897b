// The table windows' copy of the player's options: its defaults, the copy it starts from when it
// attaches to the application's options, the changes it is told, and the per-player sets.
#include "recordingoptionsmodel.h"
#include "tempsettings.h"

#include "table/cgameoptionsholder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace holder_test
{

using Poker::cc::CAppGameOptions;
using Poker::cc::CGameOptionValues;
using Poker::gui::CGameOptionsHolder;
using Poker::testsupport::CRecordingOptionsModel;
using Poker::testsupport::CTempSettings;

// Every plain value of the two sets, side by side, for comparisons that name the field.
void expectSameValues(const CGameOptionValues& a, const CGameOptionValues& b)
{
    EXPECT_EQ(a.animation, b.animation);
    EXPECT_EQ(a.sound, b.sound);
    EXPECT_EQ(a.displayBetAmounts, b.displayBetAmounts);
    EXPECT_EQ(a.autoOpenTable, b.autoOpenTable);
    EXPECT_EQ(a.betOnEnterPressed, b.betOnEnterPressed);
    EXPECT_EQ(a.disableStatistics, b.disableStatistics);
    EXPECT_EQ(a.dontOpenTournLobbyOnStart, b.dontOpenTournLobbyOnStart);
    EXPECT_EQ(a.muckLosingHand, b.muckLosingHand);
    EXPECT_EQ(a.autoPostBlinds, b.autoPostBlinds);
    EXPECT_EQ(a.autoPostAnte, b.autoPostAnte);
    EXPECT_EQ(a.runItTwice, b.runItTwice);
    EXPECT_EQ(a.bankUp, b.bankUp);
    EXPECT_EQ(a.hideOtherPlayersBankUp, b.hideOtherPlayersBankUp);
    EXPECT_EQ(a.activateWheelEventForRatesSlider, b.activateWheelEventForRatesSlider);
    EXPECT_EQ(a.ratesSliderWheelStepEqualBB, b.ratesSliderWheelStepEqualBB);
    EXPECT_EQ(a.showRatesSliderButtons, b.showRatesSliderButtons);
    EXPECT_EQ(a.disablePopUpChatMessages, b.disablePopUpChatMessages);
    EXPECT_EQ(a.disableDealerChatMessages, b.disableDealerChatMessages);
    EXPECT_EQ(a.convertTableFundsToBB, b.convertTableFundsToBB);
    EXPECT_EQ(a.useFoldAsFastFold, b.useFoldAsFastFold);
    EXPECT_EQ(a.dontConfirmFold, b.dontConfirmFold);
    EXPECT_EQ(a.autoStraddle, b.autoStraddle);
    EXPECT_EQ(a.noStraddle, b.noStraddle);
    EXPECT_EQ(a.lockTableOrientation, b.lockTableOrientation);
    EXPECT_EQ(a.hiddenAvatars, b.hiddenAvatars);
    EXPECT_EQ(a.hiddenPopupChat, b.hiddenPopupChat);
    EXPECT_EQ(a.blockedChat, b.blockedChat);
    EXPECT_EQ(a.avatarBacklights, b.avatarBacklights);
    EXPECT_EQ(a.chineseLeavedCardsDisplayOption, b.chineseLeavedCardsDisplayOption);
    EXPECT_EQ(a.chinesePocketCardsSortOrder, b.chinesePocketCardsSortOrder);
    EXPECT_EQ(a.playerChatColor, b.playerChatColor);
    EXPECT_EQ(a.changeCashButtons.preFlopTypes, b.changeCashButtons.preFlopTypes);
    EXPECT_EQ(a.changeCashButtons.postFlopTypes, b.changeCashButtons.postFlopTypes);
    EXPECT_EQ(a.changeCashButtons.percents, b.changeCashButtons.percents);
    EXPECT_EQ(a.changeCashButtons.bbValues, b.changeCashButtons.bbValues);
    EXPECT_EQ(a.tableHotKeys.fold, b.tableHotKeys.fold);
    EXPECT_EQ(a.tableHotKeys.useHotKeys, b.tableHotKeys.useHotKeys);
    EXPECT_EQ(a.tableHotKeys.activeFrameColor, b.tableHotKeys.activeFrameColor);
}

class GameOptionsHolderTest : public ::testing::Test
{
protected:
    CTempSettings m_settings;
    CRecordingOptionsModel m_model;
    CAppGameOptions m_options{m_model};
};

TEST_F(GameOptionsHolderTest, FreshHolderHasTheDefaults)
{
    const CGameOptionsHolder holder;
    expectSameValues(holder.values(), CGameOptionValues());
    EXPECT_EQ(holder.chineseLeavedCardsDisplayOption(), 1);
    EXPECT_TRUE(holder.activateWheelEventForRatesSlider());
    EXPECT_TRUE(holder.ratesSliderWheelStepEqualBB());
    EXPECT_TRUE(holder.showRatesSliderButtons());
    EXPECT_TRUE(holder.isAnimationEnabled());
    EXPECT_FALSE(holder.isTableOrientationLocked());
    EXPECT_EQ(holder.changeCashButtons().postFlopTypes[1], "cbt.12");
    EXPECT_EQ(holder.tableHotKeys().incrementBetAmount, "Up");
    EXPECT_EQ(holder.tableHotKeys().insistentFrameColor, 0xFFD3D3D3u);
}

TEST_F(GameOptionsHolderTest, AttachedHolderStartsFromTheMasterValues)
{
    m_options.setAnimation(false);
    m_options.setHidePlayerAvatar(17, true);
    m_options.setPlayerAvatarBacklight(9, 0xFF00FF00u);
    m_options.setConvertTableFundsToBB(true);

    CGameOptionsHolder holder;
    holder.attachTo(m_options, "table-1");
    expectSameValues(holder.values(), m_options.values());
    EXPECT_FALSE(holder.isAnimationEnabled());
    EXPECT_TRUE(holder.isPlayerAvatarHidden(17));
    EXPECT_TRUE(holder.convertTableFundsToBB());
}

// What a setter of the application's options does to two attached holders, in dialog-id order.
class COrderProbe : public CGameOptionsHolder
{
public:
    COrderProbe(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void setAnimation(bool value) override
    {
        m_log.push_back(m_name);
        CGameOptionsHolder::setAnimation(value);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(GameOptionsHolderTest, ChangesReachEveryHolderInDialogIdOrder)
{
    std::vector<std::string> order;
    COrderProbe second(order, "b");
    COrderProbe first(order, "a");
    second.attachTo(m_options, "table-2");
    first.attachTo(m_options, "table-1");
    m_options.setAnimation(false);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));

    const struct
    {
        const char* name;
        std::function<void()> change;
        std::function<bool(const CGameOptionsHolder&)> seen;
    } cases[] = {
        {"Sound", [&] { m_options.setSound(false); }, [](const CGameOptionsHolder& h) { return !h.sound(); }},
        {"HidePlayerAvatar", [&] { m_options.setHidePlayerAvatar(3, true); },
         [](const CGameOptionsHolder& h) { return h.isPlayerAvatarHidden(3); }},
        {"BlockPlayerChat", [&] { m_options.setBlockPlayerChatMessages(4, true); },
         [](const CGameOptionsHolder& h) { return h.blockedChatPlayers() == std::vector<uint32_t>{4}; }},
        {"Backlight", [&] { m_options.setPlayerAvatarBacklight(5, 0xFF0000FFu); },
         [](const CGameOptionsHolder& h)
         {
             uint32_t c = 0;
             return h.getPlayerAvatarBacklight(5, c) && c == 0xFF0000FFu;
         }},
        {"ChineseLeaved", [&] { m_options.setChineseLeavedCardsDisplayOption(3); },
         [](const CGameOptionsHolder& h) { return h.chineseLeavedCardsDisplayOption() == 3; }},
        {"ChinesePocketSort", [&] { m_options.setChinesePocketCardsSortOrder(2); },
         [](const CGameOptionsHolder& h) { return h.chinesePocketCardsSortOrder() == 2; }},
        {"ChatColour", [&] { m_options.setPlayerChatColor(0xFF112233u); },
         [](const CGameOptionsHolder& h) { return h.playerChatColor() == 0xFF112233u; }},
        {"HotKeys",
         [&]
         {
             Poker::cc::CTableHotKeys keys;
             keys.fold = "Ctrl+F";
             m_options.setTableHotKeys(keys);
         },
         [](const CGameOptionsHolder& h) { return h.tableHotKeys().fold == "Ctrl+F"; }},
        {"ChangeCash",
         [&]
         {
             Poker::cc::CChangeCashButtons buttons;
             buttons.postFlopTypes[2] = "cbt.percent";
             buttons.percents[2] = 75;
             m_options.setChangeCashButtons(buttons);
         },
         [](const CGameOptionsHolder& h) { return h.changeCashButtons().percents[2] == 75u; }},
    };
    for (const auto& c : cases)
    {
        c.change();
        EXPECT_TRUE(c.seen(first)) << c.name;
        EXPECT_TRUE(c.seen(second)) << c.name;
    }
}

TEST_F(GameOptionsHolderTest, DetachedHolderHearsNoMore)
{
    CGameOptionsHolder holder;
    {
        CGameOptionsHolder gone;
        gone.attachTo(m_options, "table-9");
    }
    holder.attachTo(m_options, "table-1");
    holder.detach();
    m_options.setAnimation(false);
    EXPECT_TRUE(holder.isAnimationEnabled());
    // The holder that went is no longer told: nothing touches freed memory here.
    m_options.setSound(false);
    EXPECT_FALSE(holder.isAttached());
}

TEST_F(GameOptionsHolderTest, StraddleOptionsExcludeEachOther)
{
    CGameOptionsHolder h;
    h.setNoStraddle(true);
    h.setAutoStraddle(true);
    EXPECT_TRUE(h.autoStraddle());
    EXPECT_FALSE(h.noStraddle());
    h.setNoStraddle(true);
    EXPECT_FALSE(h.autoStraddle());
    EXPECT_TRUE(h.noStraddle());
    h.setAutoStraddle(false);
    EXPECT_TRUE(h.noStraddle()) << "turning one off leaves the other";
    h.setNoStraddle(false);
    h.setAutoStraddle(false);
    EXPECT_FALSE(h.autoStraddle());
    EXPECT_FALSE(h.noStraddle());
}

TEST_F(GameOptionsHolderTest, UnhidingKeepsTheEntryButListsItNoMore)
{
    CGameOptionsHolder h;
    h.setHidePlayerAvatar(12, true);
    h.setHidePlayerAvatar(7, true);
    h.setHidePlayerAvatar(12, false);
    EXPECT_FALSE(h.isPlayerAvatarHidden(12));
    EXPECT_EQ(h.values().hiddenAvatars.count(12), 1u);
    EXPECT_EQ(h.hiddenAvatarPlayers(), std::vector<uint32_t>{7});
    EXPECT_FALSE(h.isPlayerAvatarHidden(99)) << "no entry";
    h.setHidePlayerPopupChatMessages(30, true);
    h.setHidePlayerPopupChatMessages(20, true);
    EXPECT_EQ(h.hiddenPopupChatPlayers(), (std::vector<uint32_t>{20, 30})) << "ascending";
    EXPECT_TRUE(h.isPlayerPopupChatHidden(20));
    EXPECT_FALSE(h.isPlayerChatBlocked(20));
}

TEST_F(GameOptionsHolderTest, RemovingAnAbsentBacklightChangesNothing)
{
    CGameOptionsHolder h;
    h.setPlayerAvatarBacklight(1, 0xFF00FF00u);
    const auto before = h.values().avatarBacklights;
    h.removePlayerAvatarBacklight(2);
    EXPECT_EQ(h.values().avatarBacklights, before);
    uint32_t colour = 0x12345678u;
    EXPECT_FALSE(h.getPlayerAvatarBacklight(2, colour));
    EXPECT_EQ(colour, 0x12345678u) << "left as it was";
    h.removePlayerAvatarBacklight(1);
    EXPECT_FALSE(h.getPlayerAvatarBacklight(1, colour));
}

} // namespace holder_test
