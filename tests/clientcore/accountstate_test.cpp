// The first account update of a login: analytics reports and the preferred currency applied to
// the lobby filters.
#include "clientcore/appmanager/cappaccountstate.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace accountstate_test
{

using lum::base::CStringUtf8;
using Poker::cc::CAppAccountState;
using Poker::cc::IAccountStateModel;
using Poker::cc::IAppLobbyFilter;
using Log = std::vector<std::string>;

// Runs the account state against doubles that write to one shared log, so a single list shows both
// which calls were made and in what order. An account update reads the name and currency from the
// model, reports the login, and may then switch the lobby filters to the preferred money type.
// Filters log when they are saved, and notifications follow the saves. Tests change the model
// between updates and compare the whole log, so an extra call fails as surely as a missing one.
class CAccountModelDouble : public IAccountStateModel
{
public:
    // Keeps a reference, so the log has to outlive the model.
    explicit CAccountModelDouble(Log& log) : m_log(log) {}
    bool isAuthorized() override { return m_authorized; }
    CStringUtf8 shownName() override { return m_name; }
    uint32_t preferredCurrencyId() override { return m_currencyId; }
    // An unknown id returns false and leaves the output argument untouched.
    bool currency(uint32_t id, CCurrency& currency) override
    {
        const auto it = m_currencies.find(id);
        if (it == m_currencies.end())
            return false;
        currency = it->second;
        return true;
    }
    // 'X' is the one money type refused, which the table of cases uses.
    bool isMoneyTypeAccepted(int32_t moneyType) override { return moneyType != 'X'; }
    void reportSignUp(const CStringUtf8& name) override { m_log.push_back("signup " + name.toStdString()); }
    void reportLogin(const CStringUtf8& name) override { m_log.push_back("login " + name.toStdString()); }
    void postNotification(int kind) override { m_log.push_back("post " + std::to_string(kind)); }

    Log& m_log;
    bool m_authorized = true;
    CStringUtf8 m_name{"Ann"};
    uint32_t m_currencyId = 0;
    std::map<uint32_t, CCurrency> m_currencies;
};

// Holds its settings in memory. The setters log nothing, so a changed filter that is never saved
// leaves no entry for the tests to find.
class CFilterDouble : public IAppLobbyFilter
{
public:
    CFilterDouble(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    bool usesMoneyType() const override { return m_uses; }
    int32_t moneyType() const override { return m_moneyType; }
    void setMoneyType(int32_t moneyType) override { m_moneyType = moneyType; }
    void setUsesMoneyType(bool on) override { m_uses = on; }
    // What was saved is what the lobby lists filter by.
    void save() override
    {
        m_log.push_back("filter " + m_name + " " + (m_uses ? std::string(1, char(m_moneyType)) : "any"));
    }

    Log& m_log;
    std::string m_name;
    bool m_uses = false;
    int32_t m_moneyType = '_';
};

// Members are built in the order written: the log comes before the doubles that refer to it, and
// the state comes last because its constructor takes the model and both filter lists.
class AccountStateTest : public ::testing::Test
{
protected:
    Log m_log;
    CAccountModelDouble m_model{m_log};
    CFilterDouble m_tables{m_log, "Tables"};
    CFilterDouble m_chinese{m_log, "ChineseTables"};
    CFilterDouble m_tournaments{m_log, "Tournaments"};
    std::vector<IAppLobbyFilter*> m_tableFilters{&m_tables, &m_chinese};
    std::vector<IAppLobbyFilter*> m_tournamentFilters{&m_tournaments};
    CAppAccountState m_state{m_model, m_tableFilters, m_tournamentFilters};
};

TEST_F(AccountStateTest, FirstUpdateOfEachLoginReports)
{
    // The second update belongs to the same login and must not report again.
    m_state.onAccountUpdated();
    m_state.onAccountUpdated();
    EXPECT_EQ(m_log, Log{"login Ann"});
    EXPECT_EQ(m_state.analyticsUserName(), "Ann");

    m_state.setSignUpPending(true);
    // Logging out clears both the pending sign-up and the mark that an account was seen, so the
    // next update counts as a first one.
    m_state.onLoggedOut();
    EXPECT_FALSE(m_state.isSignUpPending());
    EXPECT_FALSE(m_state.isAccountSeen());
    m_log.clear();
    m_model.m_name = "Bo";
    // The flag has to be set again, since the logout cleared it. The sign-up is then reported
    // before the login, under the new name.
    m_state.setSignUpPending(true);
    m_state.onAccountUpdated();
    EXPECT_EQ(m_log, (Log{"signup Bo", "login Bo"}));
}

TEST_F(AccountStateTest, LoggedOutUpdateKeepsTheNameAndReportsNothing)
{
    // Without authorization the update still stores the name and marks the account as seen, but
    // nothing is reported, even when the report methods are called directly.
    m_model.m_authorized = false;
    m_state.onAccountUpdated();
    m_state.reportLogin();
    m_state.reportSignUpCompleted();
    EXPECT_EQ(m_log, Log{});
    EXPECT_EQ(m_state.analyticsUserName(), "Ann");
    EXPECT_TRUE(m_state.isAccountSeen());
    m_model.m_authorized = true;
    // The same call does report once the model is authorized, and it adds no login entry.
    m_state.reportSignUpCompleted();
    EXPECT_EQ(m_log, Log{"signup Ann"});
}

TEST_F(AccountStateTest, PreferredCurrencyTable)
{
    struct Case
    {
        const char* name;
        uint32_t currencyId;
        IAccountStateModel::CCurrency currency;
        int32_t tablesAlready; // 0: the tables filter does not filter by money type
        Log log;
    };
    const Log posts = {"post 63", "post 64", "post 65"};
    // Takes its list by copy and adds the three notifications, which are expected once after all
    // filter saves and not once per filter.
    const auto with = [&](Log changes)
    {
        changes.insert(changes.end(), posts.begin(), posts.end());
        return changes;
    };
    // The second number of a currency acts as bits: 1 is required, 2 selects the table filters and
    // 4 the tournament filter. So 3 saves both table filters, 5 only tournaments, 7 all three,
    // while 6 lacks the 1 and changes nothing. When the tables filter already has 'R' it isn't
    // saved again, but the other filter is and the notifications still follow.
    const std::vector<Case> cases = {
        {"NoCurrency", 0, {'R', 7}, 0, {}},
        {"UnknownCurrency", 9, {'R', 7}, 0, {}},
        {"PlayMoneyUnderscore", 5, {'_', 7}, 0, {}},
        {"FlagOneMissing", 5, {'R', 6}, 0, {}},
        {"MoneyTypeRefused", 5, {'X', 7}, 0, {}},
        {"TablesOnly", 5, {'R', 3}, 0, with({"filter Tables R", "filter ChineseTables R"})},
        {"TournamentsOnly", 5, {'R', 5}, 0, with({"filter Tournaments R"})},
        {"AllFilters",
         5,
         {'R', 7},
         0,
         with({"filter Tables R", "filter ChineseTables R", "filter Tournaments R"})},
        {"OtherMoneyTypeReplaced", 5, {'R', 3}, 'P', with({"filter Tables R", "filter ChineseTables R"})},
        {"SameMoneyTypeKept", 5, {'R', 3}, 'R', with({"filter ChineseTables R"})},
        {"NeitherTablesNorTournaments", 5, {'R', 1}, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Log log;
        CAccountModelDouble model(log);
        model.m_currencyId = c.currencyId;
        // Id 9 stays out of the map, so its lookup fails. Id 0 does get a currency, which shows
        // that 0 itself means no preference.
        if (c.currencyId != 9)
            model.m_currencies[c.currencyId] = c.currency;
        // New doubles for every case, because a filter changed by one case would alter the result
        // of the next.
        CFilterDouble tables(log, "Tables"), chinese(log, "ChineseTables"), tournaments(log, "Tournaments");
        if (c.tablesAlready)
        {
            tables.m_uses = true;
            tables.m_moneyType = c.tablesAlready;
        }
        const std::vector<IAppLobbyFilter*> tableFilters{&tables, &chinese}, tournamentFilters{&tournaments};
        CAppAccountState state(model, tableFilters, tournamentFilters);
        state.onAccountUpdated();
        // The login is expected first in every case, even where no filter changes.
        Log expected{"login Ann"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(log, expected);
    }
}

TEST_F(AccountStateTest, CurrencyAppliedOncePerLoginUnlessSigningUp)
{
    m_model.m_currencyId = 5;
    // The number 3 selects the table filters only, so tournaments stay out of this test.
    m_model.m_currencies[5] = {'R', 3};
    m_state.onAccountUpdated();
    // The player picks another money type; a later update leaves it.
    m_tables.m_moneyType = 'P';
    m_log.clear();
    // The currency was already applied for this login, so the player's 'P' stays and nothing is
    // logged.
    m_state.onAccountUpdated();
    EXPECT_EQ(m_log, Log{});
    // A pending sign-up lets the currency be applied again within the same login.
    m_state.setSignUpPending(true);
    m_state.onAccountUpdated();
    // Only Tables is saved, as ChineseTables still has 'R' from the first update. No sign-up or
    // login entry appears, because the account has already been seen.
    EXPECT_EQ(m_log, (Log{"filter Tables R", "post 63", "post 64", "post 65"}));
}

} // namespace accountstate_test
