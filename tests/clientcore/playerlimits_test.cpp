// The player's limits: which changes are requested, the session-duration limit's result codes,
// the saved layout names and text files.
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/settings/cappsettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace playerlimits_test
{

using Poker::CPlayerLimitsInfo;
using Poker::cc::CAppPlayerLimits;
using Poker::cc::CAppSettings;
using Poker::cc::IPlayerLimitsModel;
using Poker::cc::ISessionDurationLimit;
using Log = std::vector<std::string>;

// These two constants matter by address alone. They mark who asked for a change, and their equal
// values play no part.
const int kOwnSink = 0;
const int kPage = 0;

// Writes each request down as a line instead of sending it. Operation 3, switched on, amount 700
// and money type 82 from the own sink give "3 1 700 82 own".
class CFakeLimitsModel : public IPlayerLimitsModel
{
public:
    bool isAuthorized() override { return m_authorized; }
    uint32_t playerId() override { return 4821; }
    void requestChangePlayerLimit(int operation, bool active, int64_t value, int moneyType,
                                  const void* requester) override
    {
        // Every address other than that of kOwnSink is logged as "page", a null one included. A
        // case that passes null and expects "own" therefore proves that the limits object put its
        // own sink in place of the null.
        m_log.push_back(std::to_string(operation) + " " + (active ? "1" : "0") + " " + std::to_string(value) +
                        " " + std::to_string(moneyType) + (requester == &kOwnSink ? " own" : " page"));
    }
    bool m_authorized = true;
    Log m_log;
};

// Logs the writing calls in order and keeps just enough state for later reads:
// setMaxSessionSeconds changes the limit, and scheduleLimit marks a limit as scheduled.
class CFakeSession : public ISessionDurationLimit
{
public:
    int64_t limit() override { return m_limit; }
    bool hasScheduledLimit() override { return m_scheduled; }
    void setScheduledMaxSessionSeconds(int64_t s) override
    {
        // Neither m_limit nor m_scheduled changes here, so this call shows up in the log alone.
        m_log.push_back("scheduled " + std::to_string(s));
    }
    void setMaxSessionSeconds(int64_t s) override
    {
        m_log.push_back("max " + std::to_string(s));
        m_limit = s;
    }
    void commitLimit() override { m_log.push_back("commit"); }
    std::optional<int64_t> secondsSinceLimitChange() override { return m_since; }
    void scheduleLimit(int64_t s) override
    {
        m_log.push_back("schedule " + std::to_string(s));
        m_scheduled = true;
    }
    // -1 stands for no limit, the same value that getSessionDurationLimit gives when no manager is
    // set.
    int64_t m_limit = -1;
    bool m_scheduled = false;
    // Empty means that the time of the last change is not known, which is different from 0, a
    // change made just now.
    std::optional<int64_t> m_since;
    Log m_log;
};

// Runs each of the four limits through the same six cases, so that the setters cannot drift apart
// in when they send a request.
TEST(PlayerLimits, AmountLimitsTable)
{
    using Setter = bool (CAppPlayerLimits::*)(bool, int64_t, const void*);
    // Ties a setter to the two record fields it compares with and to its operation code. Pointers
    // to members let one loop body serve all four limits.
    struct Row
    {
        const char* name;
        Setter set;
        bool CPlayerLimitsInfo::*active;
        long long CPlayerLimitsInfo::*amount;
        int code;
    };
    const std::vector<Row> rows = {
        {"Cash", &CAppPlayerLimits::setCashTableLimit, &CPlayerLimitsInfo::m_lowBetLimitNLPLActive,
         &CPlayerLimitsInfo::m_lowBetLimitNLPLAmount, 3},
        {"Mtt", &CAppPlayerLimits::setMttBuyInLimit, &CPlayerLimitsInfo::m_mttBuyinLimitActive,
         &CPlayerLimitsInfo::m_mttBuyinLimitAmount, 4},
        {"Sng", &CAppPlayerLimits::setSngBuyInLimit, &CPlayerLimitsInfo::m_sngBuyinLimitActive,
         &CPlayerLimitsInfo::m_sngBuyinLimitAmount, 5},
        {"Weekly", &CAppPlayerLimits::setWeeklyDepositLimit, &CPlayerLimitsInfo::m_weeklyDepositLimitActive,
         &CPlayerLimitsInfo::m_weeklyDepositLimitAmount, 6},
    };
    // The kept values are the record before the call, and the other values are what the player
    // asks for. The flag sent is both the expected return value and whether a request is logged.
    struct Case
    {
        const char* name;
        bool keptActive;
        long long keptAmount;
        bool active;
        int64_t amount;
        bool loggedIn;
        const void* requester;
        bool sent;
        const char* request; // after the code
    };
    // The amount counts only while the limit is on: off with 100 to off with 500 sends nothing,
    // while on with 500 to on with 700 does. Switching off sends a request even with the amount
    // unchanged. Without a login nothing is sent and the setter returns false.
    const std::vector<Case> cases = {
        {"InactiveStaysInactive", false, 100, false, 500, true, nullptr, false, ""},
        {"SameActiveAmount", true, 500, true, 500, true, nullptr, false, ""},
        {"NewAmount", true, 500, true, 700, true, nullptr, true, " 1 700 82 own"},
        {"Switch on", false, 0, true, 500, true, &kPage, true, " 1 500 82 page"},
        {"Switch off", true, 500, false, 500, true, nullptr, true, " 0 500 82 own"},
        {"LoggedOut", false, 0, true, 500, false, nullptr, false, ""},
    };
    for (const Row& row : rows)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(row.name) + " " + c.name);
            CFakeLimitsModel model;
            model.m_authorized = c.loggedIn;
            CAppPlayerLimits limits(model, &kOwnSink);
            CPlayerLimitsInfo kept;
            // The member access binds before the pointer to member, so this reads as
            // kept.*(row.active).
            kept.*row.active = c.keptActive;
            kept.*row.amount = c.keptAmount;
            limits.setPlayerLimits(kept);
            // The inner parentheses are needed because a call binds tighter than the
            // pointer-to-member operator.
            EXPECT_EQ((limits.*row.set)(c.active, c.amount, c.requester), c.sent);
            // For Cash and NewAmount the code 3 and the text " 1 700 82 own" join to "3 1 700 82
            // own". The log must equal the list exactly, so a second request would fail too.
            EXPECT_EQ(model.m_log, c.sent ? Log{std::to_string(row.code) + c.request} : Log{});
            // The kept record changes only with the server's answer.
            EXPECT_EQ(limits.playerLimits().*row.active, c.keptActive);
        }
}

// The caller gives seconds, but the request with operation 1 carries whole hours, rounded up so
// that the exclusion is never shorter than asked for.
TEST(PlayerLimits, SelfExclusionHoursRoundUp)
{
    struct Case
    {
        const char* name;
        bool keptActive;
        // An empty start leaves both dates of the record at their defaults.
        const char* start;
        const char* end;
        bool active;
        int32_t seconds;
        const char* request; // empty: nothing sent
    };
    // 5400 seconds are 1.5 hours and become 2, 3599 become 1, and 3600 stay 1. A kept period of
    // one day equals 86400 seconds, so asking for it again sends nothing, while 172800 seconds
    // differ and send 48. When the kept start date cannot be read there is no period to compare
    // with, and the request is sent.
    const std::vector<Case> cases = {
        {"NinetyMinutes", false, "", "", true, 5400, "1 1 2 82 own"},
        {"JustUnderAnHour", false, "", "", true, 3599, "1 1 1 82 own"},
        {"OneHour", false, "", "", true, 3600, "1 1 1 82 own"},
        {"SamePeriod", true, "2026-01-01 00:00:00", "2026-01-02 00:00:00", true, 86400, ""},
        {"LongerPeriod", true, "2026-01-01 00:00:00", "2026-01-02 00:00:00", true, 172800, "1 1 48 82 own"},
        {"OffWhenOff", false, "", "", false, 3600, ""},
        {"UnreadableDates", true, "never", "2026-01-02 00:00:00", true, 7200, "1 1 2 82 own"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeLimitsModel model;
        CAppPlayerLimits limits(model, &kOwnSink);
        CPlayerLimitsInfo kept;
        kept.m_selfExcludeActive = c.keptActive;
        if (*c.start)
        {
            kept.m_selfExcludeStartDate = c.start;
            kept.m_selfExcludeEndDate = c.end;
        }
        limits.setPlayerLimits(kept);
        // The setter must return true exactly when a request is expected, that is, when the
        // request text is not empty.
        EXPECT_EQ(limits.setSelfExclusion(c.active, c.seconds), *c.request != 0);
        EXPECT_EQ(model.m_log, *c.request ? Log{c.request} : Log{});
    }
}

// A stricter limit takes effect at once, while a looser one has to wait. The result tells the
// caller which of these happened, and the logged steps show what the manager was told.
TEST(PlayerLimits, SessionDurationResultCodes)
{
    const int64_t day = 86400;
    struct Case
    {
        const char* name;
        int64_t limit;
        bool scheduled;
        std::optional<int64_t> since;
        int64_t seconds;
        int result;
        Log steps;
    };
    // 120 seconds are raised to the minimum of 300. A stricter limit is committed at once, through
    // the scheduled setter if another limit is already scheduled. A looser one is refused within a
    // week of the last change: 259200 seconds passed minus 604800 gives -345600, the four days
    // still to wait. From exactly a week on it is scheduled and gives 86400. Removal with 0 counts
    // as looser, and an unknown change time does not hold it back. A second raise while one is
    // scheduled changes nothing.
    const std::vector<Case> cases = {
        {"FirstLimitRaisedToMinimum", -1, false, std::nullopt, 120, 0, {"max 300", "commit"}},
        {"SameLimit", 3600, false, 0, 3600, 0, {}},
        {"Stricter", 3600, false, 0, 1800, 0, {"max 1800", "commit"}},
        {"StricterWhileScheduled", 3600, true, 0, 1800, 0, {"scheduled 1800", "commit"}},
        {"RaisedAfterThreeDays", 3600, false, 3 * day, 7200, -345600, {}},
        {"RaisedAfterEightDays", 3600, false, 8 * day, 7200, 86400, {"schedule 7200"}},
        {"RaisedAfterExactlyAWeek", 3600, false, 7 * day, 7200, 86400, {"schedule 7200"}},
        {"RaisedAgainWhileScheduled", 3600, true, 8 * day, 9000, 3363100, {}},
        {"RemovedWithoutChangeTime", 3600, false, std::nullopt, 0, 86400, {"schedule 0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeLimitsModel model;
        // Declared before the limits object, so it is destroyed after the object that holds its
        // address.
        CFakeSession session;
        session.m_limit = c.limit;
        session.m_scheduled = c.scheduled;
        session.m_since = c.since;
        CAppPlayerLimits limits(model, &kOwnSink);
        limits.setSessionDuration(&session);
        EXPECT_EQ(limits.setSessionDurationLimit(c.seconds), c.result);
        // The result 0 alone does not show that something was changed, since the same limit gives
        // 0 with no steps at all. The steps have to be compared as well.
        EXPECT_EQ(session.m_log, c.steps);
    }
}

// Without a manager or without a login, setting a limit returns 0 just as a success does, so the
// test also checks the log and the limit read back.
TEST(PlayerLimits, SessionDurationNeedsTheManagerAndALogin)
{
    CFakeLimitsModel model;
    CAppPlayerLimits limits(model, &kOwnSink);
    EXPECT_EQ(limits.getSessionDurationLimit(), -1);
    EXPECT_FALSE(limits.hasSessionDurationLimit());
    EXPECT_EQ(limits.setSessionDurationLimit(600), 0);
    CFakeSession session;
    limits.setSessionDuration(&session);
    model.m_authorized = false;
    EXPECT_EQ(limits.setSessionDurationLimit(600), 0);
    // The call made while logged out must not have reached the manager.
    EXPECT_TRUE(session.m_log.empty());
    model.m_authorized = true;
    EXPECT_EQ(limits.setSessionDurationLimit(600), 0);
    // The 600 comes back from the fake, whose setMaxSessionSeconds stored it, so this proves that
    // the last call went through.
    EXPECT_EQ(limits.getSessionDurationLimit(), 600);
    EXPECT_TRUE(limits.hasSessionDurationLimit());
}

// Layout names are the folder names below the player's own TablesLayouts key, each given once.
TEST(PlayerLimits, LayoutNamesOfTheLoggedInPlayerOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Must come before the settings object is made, because QSettings applies a new path only to
    // objects created afterwards.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    {
        CAppSettings settings;
        // Three keys below Evening must give one name. CurrentLayout is a plain value and not a
        // folder, so it is no layout. Player 48210 begins with the digits 4821 and would slip in
        // if the key were compared without its closing slash. The remaining keys belong to another
        // player or lie outside the layouts.
        for (const char* key : {"PlayerSpecificOptions/4821/TablesLayouts/Evening/Table0/x",
                                "PlayerSpecificOptions/4821/TablesLayouts/Evening/Table0/y",
                                "PlayerSpecificOptions/4821/TablesLayouts/Evening/Table1/x",
                                "PlayerSpecificOptions/4821/TablesLayouts/CurrentLayout",
                                "PlayerSpecificOptions/4821/TablesLayouts/Morning/Table0/x",
                                "PlayerSpecificOptions/48210/TablesLayouts/Other/Table0/x",
                                "PlayerSpecificOptions/77/TablesLayouts/Night/Table0/x",
                                "PlayerSpecificOptions/4821/QuickSeatingEnabled", "TablesLayouts/Loose/x"})
            settings.setInt(key, 1);
    }
    CFakeLimitsModel model;
    CAppPlayerLimits limits(model, &kOwnSink);
    EXPECT_EQ(limits.getTablesLayoutNames(), (QStringList{"Evening", "Morning"}));
    // The player's id selects the folder, so without a login the list is empty even though the
    // keys are still stored.
    model.m_authorized = false;
    EXPECT_TRUE(limits.getTablesLayoutNames().isEmpty());
}

// The text must come back byte for byte, with its line ends and the two-byte UTF-8 letter at its
// end.
TEST(PlayerLimits, ReadTextFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("notes.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first\nsecond\n\xc3\xa9");
    // Closing writes out the buffered bytes. Without it the read below could find an empty file.
    file.close();
    EXPECT_EQ(CAppPlayerLimits::readTextFile(path.toUtf8().constData()), "first\nsecond\n\xc3\xa9");
    // A missing file and a folder both give an empty text and not an error, so a caller cannot
    // tell them from an empty file.
    EXPECT_EQ(CAppPlayerLimits::readTextFile(dir.filePath("missing.txt").toUtf8().constData()), "");
    EXPECT_EQ(CAppPlayerLimits::readTextFile(dir.path().toUtf8().constData()), "");
}

// One confirmed change as the server reports it. The expected text is compared with the
// description of the whole record, so a change that touches a wrong field fails too.
struct ChangeCase
{
    const char* name;
    int operation;
    bool active;
    int64_t value;
    std::string expected; // the record's fields that changed
};

class ConfirmedChangeTest : public ::testing::TestWithParam<ChangeCase>
{
};

// Turns the limits into one line, so that a single comparison covers each flag, amount and date,
// and a failure shows the full record.
std::string describeLimits(const CPlayerLimitsInfo& l)
{
    const auto amount = [](bool active, long long value, const lum::base::CStringUtf8& start)
    { return std::string(active ? "on " : "off ") + std::to_string(value) + " " + start.toStdString(); };
    return "self " + std::string(l.m_selfExcludeActive ? "on " : "off ") +
           l.m_selfExcludeStartDate.toStdString() + " - " + l.m_selfExcludeEndDate.toStdString() +
           " | cash " +
           amount(l.m_lowBetLimitNLPLActive, l.m_lowBetLimitNLPLAmount, l.m_lowBetLimitNLPLStartDate) +
           " | fixed " +
           amount(l.m_lowBetLimitFLActive, l.m_lowBetLimitFLAmount, l.m_lowBetLimitFLStartDate) + " | mtt " +
           amount(l.m_mttBuyinLimitActive, l.m_mttBuyinLimitAmount, l.m_mttBuyinLimitStartDate) + " | sng " +
           amount(l.m_sngBuyinLimitActive, l.m_sngBuyinLimitAmount, l.m_sngBuyinLimitStartDate) +
           " | weekly " +
           amount(l.m_weeklyDepositLimitActive, l.m_weeklyDepositLimitAmount,
                  l.m_weeklyDepositLimitStartDate);
}

// Starts from a record with one active limit. Changes to other limits must leave it alone, and
// switching it off shows which of its parts survive.
TEST_P(ConfirmedChangeTest, AppliesToTheKeptRecord)
{
    const ChangeCase& c = GetParam();
    CFakeLimitsModel model;
    CAppPlayerLimits limits(model, &kOwnSink);
    CPlayerLimitsInfo kept;
    kept.m_mttBuyinLimitActive = true;
    kept.m_mttBuyinLimitAmount = 700;
    kept.m_mttBuyinLimitStartDate = "2020-05-05 00:00:00";
    limits.setPlayerLimits(kept);
    limits.applyPlayerLimitChange(c.operation, c.active, c.value, "2021-03-04 05:06:07");
    EXPECT_EQ(describeLimits(limits.playerLimits()), c.expected);
    // Applying an answer must not send a new request, or each answer would cause another change.
    EXPECT_TRUE(model.m_log.empty());
}

// These pieces follow the order in which describeLimits writes the limits, so a case replaces just
// the piece its operation changes. The zero dates are what a fresh record holds.
const std::string kNoSelf = "self off 0000-00-00 00:00:00 - 0000-00-00 00:00:00";
const std::string kNoCash = " | cash off 0 0000-00-00 00:00:00 | fixed off 0 0000-00-00 00:00:00";
const std::string kKeptMtt = " | mtt on 700 2020-05-05 00:00:00";
const std::string kNoSng = " | sng off 0 0000-00-00 00:00:00";
const std::string kNoWeekly = " | weekly off 0 0000-00-00 00:00:00";

// For operation 1 the value is in hours: 05:06:07 plus 2 gives the end 07:06:07. Operation 3 sets
// the cash and the fixed limit together. Switching off clears the flag alone, so the amount 700
// and the old start date stay. The unknown operation 2 changes nothing. The last argument names
// the tests, and googletest accepts only letters, digits and underscores there, each name once.
INSTANTIATE_TEST_SUITE_P(
    Operations, ConfirmedChangeTest,
    ::testing::Values(
        ChangeCase{"SelfExclusionTwoHours", 1, true, 2,
                   "self on 2021-03-04 05:06:07 - 2021-03-04 07:06:07" + kNoCash + kKeptMtt + kNoSng +
                       kNoWeekly},
        ChangeCase{"CashTable", 3, true, 500,
                   kNoSelf + " | cash on 500 2021-03-04 05:06:07 | fixed on 500 2021-03-04 05:06:07" +
                       kKeptMtt + kNoSng + kNoWeekly},
        ChangeCase{"MttOffKeepsTheAmount", 4, false, 0,
                   kNoSelf + kNoCash + " | mtt off 700 2020-05-05 00:00:00" + kNoSng + kNoWeekly},
        ChangeCase{"Sng", 5, true, 30,
                   kNoSelf + kNoCash + kKeptMtt + " | sng on 30 2021-03-04 05:06:07" + kNoWeekly},
        ChangeCase{"Weekly", 6, true, 9000,
                   kNoSelf + kNoCash + kKeptMtt + kNoSng + " | weekly on 9000 2021-03-04 05:06:07"},
        ChangeCase{"UnknownOperation", 2, true, 5, kNoSelf + kNoCash + kKeptMtt + kNoSng + kNoWeekly}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

} // namespace playerlimits_test
