/*
 * Gives the user information panel a model whose answers a test sets directly, and reads the
 * panel's money rows back as short strings. UserInfoTest registers its CUserInfoModelDouble
 * globally in SetUp(), so a test changes the fields of info first and then calls addUserInfo().
 * The panel's calls back into the model are counted or recorded in the same object.
 */
#pragma once
// The user information panel in the tests: a model double for the account, the currencies and
// the forms the panel opens, and a fixture that hosts the panel on one of its two skin layouts.

#include "lobbypanelsfixture.h"

#include "forms/lobbypanels/iuserinfomodel.h"
#include "forms/lobbypanels/iuserinfopanel.h"

#include <map>

namespace formstest
{

// The getters return the public fields below. The actions open nothing and only leave a trace for
// the test to check.
class CUserInfoModelDouble : public Poker::forms::IUserInfoModel
{
public:
    bool isLoggedIn() const override { return loggedIn; }
    bool isAccountSeen() const override { return accountSeen; }
    std::vector<CCurrency> currencies() const override { return currencyList; }
    lum::base::CStringUtf8 shownName() const override { return name; }
    lum::base::CStringUtf8 levelName() const override { return level; }
    int32_t vipStatus() const override { return vip; }
    uint32_t avatarId() const override { return avatar; }
    // A money type without an entry has the amount 0, so a test can add a currency without giving
    // it a balance.
    int64_t money(int32_t moneyType) const override
    {
        const auto found = amounts.find(moneyType);
        return found == amounts.end() ? 0 : found->second;
    }
    lum::base::CStringUtf8 realMoneyText() const override { return realText; }
    void requestAvatar(uint32_t avatarId) override { avatarRequests.push_back(avatarId); }
    void openCashier() override { ++cashierOpened; }
    void openAvatarManager(Poker::gui::IPokerDialog&) override { ++avatarManagerOpened; }

    bool loggedIn = true;
    bool accountSeen = true;
    // Real money (real-money flag), play money, then the two custom moneys.
    std::vector<CCurrency> currencyList{{'R', kRealMoneyFlag}, {'P', 0}, {'A', 0}, {'B', 0}};
    lum::base::CStringUtf8 name = "Vega";
    lum::base::CStringUtf8 level = "Silver";
    int32_t vip = 2;
    uint32_t avatar = 0;
    // The real money amount 123456 and realText's "$1,234.56" are separate values. A test that
    // changes one has to change the other to keep them in step.
    std::map<int32_t, int64_t> amounts{{'R', 123456}, {'P', 5000}, {'A', 700}, {'B', 42}};
    lum::base::CStringUtf8 realText = "$1,234.56 / 10.00 EUR";
    std::vector<uint32_t> avatarRequests;
    int cashierOpened = 0;
    int avatarManagerOpened = 0;
};

class UserInfoTest : public LobbyPanelsTest
{
protected:
    void SetUp() override
    {
        LobbyPanelsTest::SetUp();
        Poker::forms::setUserInfoModel(&info);
    }
    void TearDown() override
    {
        // The model stays registered while the base fixture tears down, as the panel may still use
        // it. It is withdrawn afterwards, so the global pointer does not outlive info.
        LobbyPanelsTest::TearDown();
        Poker::forms::setUserInfoModel(nullptr);
    }

    // "/user-info-panel" (money[type=X] rows) or "/user-info-panel-custom" (fixed rows).
    Poker::forms::IUserInfoPanel* addUserInfo(const char* path = "/user-info-panel")
    {
        // Filled by the callback while addPanel() runs. The result is null if the panel could not
        // be created or the host did not place it.
        Poker::forms::IUserInfoPanel* made = nullptr;
        Poker::gui::IPokerPanel* placed = host->addPanel(
            [&]
            {
                made = Poker::forms::IUserInfoPanel::create(subsystem(), &session, &pump, false, path);
                return made ? made->userInfoPanel() : nullptr;
            });
        return placed ? made : nullptr;
    }
    template <typename T> static Poker::scl::IWindow* win(T* control) { return Poker::scl::WIN(control); }
    // Every row as "type caption=value", hidden parts as "-".
    static std::vector<std::string> rows(const Poker::forms::IUserInfoPanel& panel)
    {
        // A row of type 'P' with both parts hidden gives "P -=-". The cast to char works because
        // the money types are single letter codes.
        std::vector<std::string> list;
        for (const auto& row : panel.moneyRows())
            list.push_back(std::string(1, static_cast<char>(row->moneyType)) + " " +
                           (visible(win(row->caption.get())) ? text(win(row->caption.get())) : "-") + "=" +
                           (visible(win(row->value.get())) ? text(win(row->value.get())) : "-"));
        return list;
    }

    CUserInfoModelDouble info;
};

} // namespace formstest
