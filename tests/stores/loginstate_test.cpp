/*
 * Checks how long a login state remembers the login time, the starting balances, the lobby figures
 * and the credentials. Each test drives its own CLoginState through logins, reset() or onLogout(),
 * with a fake clock where timestamps are compared. reset() leaves the user authorized, while
 * onLogout() ends the authorization and forgets the password but not the login name.
 */
#include "cdm/stores/cloginstate.h"

#include "fakeclock.h"

#include <gtest/gtest.h>

namespace
{

using Poker::cdm::CLobbyStateInfo;
using Poker::cdm::CLoginState;
using Poker::cdm::test::CFakeClock;

TEST(LoginState, FirstLoginTimeStaysUntilLogout)
{
    CFakeClock clock;
    CLoginState state(clock);
    EXPECT_EQ(state.loginTime(), "0000-00-00 00:00:00");
    state.onLoginSucceeded();
    EXPECT_TRUE(state.isAuthorized());
    EXPECT_EQ(state.loginTime(), "2026-01-01 00:00:00");
    clock.advanceSeconds(600);
    // A second success 600 seconds later must not move the time. After the logout below a new one
    // is taken, 00:10:00 on the same clock.
    state.onLoginSucceeded();
    EXPECT_EQ(state.loginTime(), "2026-01-01 00:00:00");

    state.onLogout();
    EXPECT_FALSE(state.isAuthorized());
    state.onLoginSucceeded();
    EXPECT_EQ(state.loginTime(), "2026-01-01 00:10:00");
}

TEST(LoginState, StartingBalanceIsTheFirstOneUntilLogout)
{
    CLoginState state;
    EXPECT_FALSE(state.hasStartingBalance('P'));
    EXPECT_TRUE(state.setStartingBalanceOnce('P', 1000));
    EXPECT_FALSE(state.setStartingBalanceOnce('P', 5));
    EXPECT_EQ(state.startingBalance('P'), 1000);
    // A key that was not set reads as 0, so hasStartingBalance() is what tells a missing balance
    // from a zero one.
    EXPECT_EQ(state.startingBalance('R'), 0);
    state.reset();
    EXPECT_EQ(state.startingBalance('P'), 1000);
    state.onLogout();
    EXPECT_FALSE(state.hasStartingBalance('P'));
}

TEST(LoginState, DisconnectZeroesFiguresButKeepsDetailsAndLogin)
{
    CFakeClock clock;
    CLoginState state(clock);
    state.setConfigured(true);
    state.setCredentials("user", "secret");
    state.onLoginSucceeded();
    CLobbyStateInfo record;
    record.upTime = 50;
    record.activePlayers = 12;
    record.smartJackpot = 999;
    record.playingPlayersEffective = 3;
    record.lobbyStatDetails.resize(2);
    record.tablesNonEmpty = 4;
    state.setLobbyState(record);
    EXPECT_EQ(state.lobbyStateReceivedAt(), "2026-01-01 00:00:00");

    state.reset();

    const CLobbyStateInfo after = state.lobbyState();
    EXPECT_FALSE(state.isConfigured());
    EXPECT_EQ(after.upTime, 0);
    EXPECT_EQ(after.activePlayers, 0);
    EXPECT_EQ(after.smartJackpot, 0);
    EXPECT_EQ(after.playingPlayersEffective, 0);
    // The details and tablesNonEmpty survive while the figures above drop to 0: reset() clears
    // chosen fields, not the whole record.
    EXPECT_EQ(after.lobbyStatDetails.size(), 2u);
    EXPECT_EQ(after.tablesNonEmpty, 4);
    EXPECT_TRUE(state.isAuthorized());
    EXPECT_EQ(state.login(), "user");
    EXPECT_EQ(state.password(), "secret");
    EXPECT_EQ(state.lobbyStateReceivedAt(), "2026-01-01 00:00:00");

    state.onLogout();
    EXPECT_EQ(state.login(), "user");
    EXPECT_EQ(state.password(), "");
}

} // namespace
