// Periods, the bounded pattern formatter, tournament time status and word endings.
#include "config/valueconverters.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/periodformat.h"
#include "utils/pokerformatter.h"
#include "utilsfixture.h"

namespace
{

using namespace Poker::utils;
using Poker::CTournamentInfo;
using Poker::CTournamentInfoEx;
using utilstest::str;

// Each text is "key:=pattern", and each period pattern prints its own unit letters around its
// numbers, so an expected string tells both which key was chosen and which values it was given:
// 3661 seconds read HMS(1,1,1), one hour, one minute and one second. TimeStatus copies this list
// and adds to it, so a changed pattern here shifts the expectations of both fixtures.
const std::vector<lum::base::CStringUtf8> kPeriodTexts = {
    "common-format.date-time-period-no-days-only-hours:=H(%d)",
    "common-format.date-time-period-no-days-no-secs:=HM(%d,%d)",
    "common-format.date-time-period-no-days:=HMS(%d,%d,%d)",
    "common-format.date-time-period-no-hours-only-mins:=M(%d)",
    "common-format.date-time-period-no-hours:=MS(%d,%02d)",
    "common-format.date-time-period-now:=now",
    "common-format.date-time-period-no-mins:=S(%d)",
    "common-format.date-time-period-only-days:=D(%d)",
    "common-format.date-time-period-days-no-mins:=DH(%d,%d)",
    "common-format.date-time-period-days-no-secs:=DHM(%d,%d,%d)",
    "common-format.date-time-period:=DHMS(%d,%d,%d,%d)",
    "dlg.tournament-lobby.lbl-tournament-time-period:=in %1",
    "dlg.tournament-lobby.lbl-tournament-time-period-past:=%1 ago",
    "common-string.seconds.short:=%1 s",
};

class Periods : public utilstest::UtilsTest
{
protected:
    void SetUp() override
    {
        UtilsTest::SetUp();
        skin.texts(kPeriodTexts);
    }
    // Without the label the bare period comes back; with it the text is wrapped as "in %1" or "%1
    // ago", chosen by the sign of the seconds.
    std::string period(int seconds, bool label = false)
    {
        return str(formatTimePeriod(skin, seconds, label));
    }
};

TEST_F(Periods, PatternsByMagnitude)
{
    // Zero parts select shorter patterns: 3600 has only hours, 3660 adds minutes, and 3661 needs
    // all three. One exact day still reads as 24 hours, and so does a day and 30 seconds, while a
    // day and a minute turns to D(1) and loses the minute. An hour beyond one day is kept as
    // DH(1,1), but an hour beyond two days is dropped.
    const struct
    {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "now"},
        {59, "S(59)"},
        {60, "M(1)"},
        {61, "MS(1,01)"},
        {3600, "H(1)"},
        {3660, "HM(1,1)"},
        {3661, "HMS(1,1,1)"},
        {86400, "H(24)"},
        {86430, "HMS(24,0,30)"},
        {90000, "DH(1,1)"},
        {2 * 86400, "D(2)"},
        {2 * 86400 + 3600, "D(2)"},
        {86400 + 60, "D(1)"},
        {86400 + 3600 + 60, "DH(1,1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(period(c.seconds), c.text) << c.seconds;
    // The sign only picks the wording; the number shown is the magnitude, so -120 gives M(2) and
    // not M(-2).
    EXPECT_EQ(period(-120, true), "M(2) ago");
    EXPECT_EQ(period(120, true), "in M(2)");
    // Zero is where the two functions part: a period of 0 reads "now", while formatSeconds takes
    // the short seconds text and gives "0 s". From 5 seconds on the sample shows the same S
    // pattern as a period.
    EXPECT_EQ(str(formatSeconds(0, skin)), "0 s");
    EXPECT_EQ(str(formatSeconds(5, skin)), "S(5)");
}

TEST_F(Periods, MissingOptionalPatterns)
{
    // Loading texts replaces the set from SetUp; if it only added to it, H(%d) would still be
    // found and 3600 would read H(1).
    skin.texts({"common-format.date-time-period-no-days-no-secs:=HM(%d,%d)",
                "common-format.date-time-period-no-mins:=S(%d)",
                "common-format.date-time-period:=DHMS(%d,%d,%d,%d)"});
    // When the shorter pattern is missing, a longer one is filled with zeros: the exact hour takes
    // the hours-and-minutes pattern, "now" takes the seconds pattern, and whole days take the full
    // one as 2,0,0,0.
    EXPECT_EQ(period(3600), "HM(1,0)");
    EXPECT_EQ(period(0), "S(0)");
    EXPECT_EQ(period(2 * 86400), "DHMS(2,0,0,0)");
}

// Skins are downloaded: only integer conversions are taken; anything else falls back
// to the built-in English pattern.
TEST_F(Periods, UnsafePatternsAreRefused)
{
    // Each pattern breaks a different rule: a string conversion, %n, which in printf writes
    // through a pointer instead of printing, four conversions for a single value, and a width far
    // too large.
    skin.texts({"common-format.date-time-period-no-hours-only-mins:=%s minutes",
                "common-format.date-time-period-no-mins:=%n%n%n",
                "common-format.date-time-period-no-days-only-hours:=%d %d %d %d h",
                "common-format.date-time-period-no-hours:=%999999d"});
    EXPECT_EQ(period(60), "1 min");
    EXPECT_EQ(period(5), "5 s");
    EXPECT_EQ(period(7200), "2 h") << "more conversions than values";
    EXPECT_EQ(period(65), "1 min 5 s") << "width beyond the limit";

    lum::base::CStringUtf8 out = "untouched";
    // A refusal returns false and leaves the output as it was, so a caller can go on to its
    // fallback without restoring anything.
    EXPECT_FALSE(formatIntegerPattern("%x", {1}, out));
    EXPECT_EQ(str(out), "untouched");
    // A lone '%' at the end is refused even though the pattern asks for no value; a literal
    // percent sign has to be written as "%%".
    EXPECT_FALSE(formatIntegerPattern("50%", {}, out));
    // Widths and flags act as in printf: 42 is padded to five characters, 7 is left-aligned in
    // three, and the sign of -5 counts towards its three, giving "-05". 5000000000 doesn't fit in
    // 32 bits, so the values must travel as 64-bit integers. The closing "%%" uses up no value.
    EXPECT_TRUE(formatIntegerPattern("%5d|%-3u|%03i|%ld|%lld|100%%", {42, 7, -5, 1, 5000000000LL}, out));
    EXPECT_EQ(str(out), "   42|7  |-05|1|5000000000|100%");
}

TEST(PeriodRounding, ShownPrecision)
{
    const int day = 86400;
    // Precision falls as the period grows: days keep only hours, hours keep only minutes, and
    // under an hour the seconds stay. At eight days the hours go too, while at three days they are
    // kept.
    EXPECT_EQ(roundPeriodForDisplay(3 * day + 5 * 3600 + 7 * 60 + 9), 3 * day + 5 * 3600);
    EXPECT_EQ(roundPeriodForDisplay(2 * 3600 + 3 * 60 + 4), 2 * 3600 + 3 * 60);
    EXPECT_EQ(roundPeriodForDisplay(59 * 60 + 59), 59 * 60 + 59);
    EXPECT_EQ(roundPeriodForDisplay(8 * day + 3600), 8 * day);
    // Negative periods are cut towards zero, so -7204 becomes -7200 and not -7260.
    EXPECT_EQ(roundPeriodForDisplay(-(2 * 3600 + 4)), -2 * 3600);
}

TEST(WordEndings, ByLanguage)
{
    // Russian picks the ending by the last digit, except that 11 to 14 take ending0: 21 goes with
    // 1 and 22 with 2, but 111 goes with 11. A negative count is judged by its magnitude, so -3
    // acts as 3. For "de" the key comes back without any ending.
    const struct
    {
        const char* language;
        int count;
        const char* key;
    } cases[] = {
        {"ru", 1, "k-ending1"},  {"ru", 21, "k-ending1"},  {"ru", 2, "k-ending2"},  {"ru", 4, "k-ending2"},
        {"ru", 22, "k-ending2"}, {"ru", 5, "k-ending0"},   {"ru", 11, "k-ending0"}, {"ru", 12, "k-ending0"},
        {"ru", 14, "k-ending0"}, {"ru", 111, "k-ending0"}, {"ru", -3, "k-ending2"}, {"en", 1, "k-ending1"},
        {"", 2, "k-ending0"},    {"de", 1, "k"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(languageEnding("k", c.language, c.count)), c.key) << c.language << " " << c.count;
}

// The expected texts of these tests hold for a present time of 2026-03-05 12:00:00: a start at
// 11:50:00 reads as ten minutes of running.
class TimeStatus : public Periods
{
protected:
    void SetUp() override
    {
        Periods::SetUp();
        // The tests with unusable dates compare against the text of tournamentStateConverter(), so
        // the converters have to be filled first.
        Poker::setDefaultConverters();
        // The period texts are loaded again together with the status texts, because a second load
        // drops the first set.
        std::vector<lum::base::CStringUtf8> texts = kPeriodTexts;
        texts.insert(texts.end(), {"dlg.tournament-lobby.starts-in:=starts in %1",
                                   "dlg.tournament-lobby.start-date:=starts %1",
                                   "dlg.tournament-lobby.late-reg-ends-in:=late reg %1",
                                   "pokerformatter.late-registration:=late registration",
                                   "dlg.tournament-lobby.running-since:=running %1",
                                   "dlg.tournament-lobby.completed-ago:=done %1"});
        skin.texts(texts);
    }
    // The id 9 matters: the late-registration test sets its countdown in the model under that
    // number.
    static CTournamentInfoEx statusTournament(int32_t state, const char* start)
    {
        CTournamentInfoEx u;
        u.m_id = 9;
        u.m_tournamentType = 'S';
        u.m_state = state;
        u.m_start = start;
        return u;
    }
};

TEST_F(TimeStatus, StartsInOrStartDate)
{
    // The start is 30 minutes and 40 seconds away, and the seconds are cut, not rounded up to 31
    // minutes.
    const CTournamentInfoEx soon = statusTournament('G', "2026-03-05 12:30:40");
    EXPECT_EQ(str(tournamentTimeStatusText(soon, skin)), "starts in M(30)") << "whole minutes";
    const CTournamentInfoEx later = statusTournament('A', "2026-03-05 14:00:00");
    const std::string text = str(tournamentTimeStatusText(later, skin));
    // A start two hours away shows a date instead of a countdown. rfind with position 0 is a
    // prefix test, so the date's own format is left open.
    EXPECT_EQ(text.rfind("starts ", 0), 0u) << text;
    EXPECT_NE(text.rfind("starts in", 0), 0u) << text;

    // With a difference of -5400 the server's time is 12:00 + 1:30 = 13:30, so the same 14:00
    // start is now 30 minutes off and falls back under the countdown wording.
    model.m_clockDifference = -5400;
    EXPECT_EQ(str(tournamentTimeStatusText(later, skin)), "starts in M(30)")
        << "server time is the client's minus the difference";
}

TEST_F(TimeStatus, RunningWithLateRegistration)
{
    CTournamentInfoEx running = statusTournament('R', "2026-03-05 11:50:00");
    EXPECT_EQ(str(tournamentTimeStatusText(running, skin)), "running M(10)");
    // Under a minute the seconds themselves: cut to whole minutes they would read no time at all.
    const CTournamentInfoEx justStarted = statusTournament('R', "2026-03-05 11:59:08");
    EXPECT_EQ(str(tournamentTimeStatusText(justStarted, skin)), "running S(52)");
    const CTournamentInfoEx startsNow = statusTournament('G', "2026-03-05 12:00:40");
    EXPECT_EQ(str(tournamentTimeStatusText(startsNow, skin)), "starts in S(40)");
    // With this bit set the late-registration texts take the place of the running time. A limit of
    // 300 seconds from 11:50 ended at 11:55, so no time is left to show and the plain text is
    // used.
    running.m_flags = 0x200;
    running.m_lateRegistrationTimeLimit = 300;
    EXPECT_EQ(str(tournamentTimeStatusText(running, skin)), "late registration");
    // 1800 seconds from 11:50 end at 12:20, which leaves 20 minutes.
    running.m_lateRegistrationTimeLimit = 1800;
    EXPECT_EQ(str(tournamentTimeStatusText(running, skin)), "late reg M(20)");
    // A countdown in the model takes precedence over the limit in the record: 125 seconds are cut
    // to 2 minutes where the limit would still give 20.
    model.m_countdowns[9] = 125;
    EXPECT_EQ(str(tournamentTimeStatusText(running, skin)), "late reg M(2)");
}

TEST_F(TimeStatus, CompletedAndUnreadableDates)
{
    // The elapsed time is counted from m_le at 11:00, giving one hour; counted from the 09:00
    // start it would be three.
    CTournamentInfoEx done = statusTournament('D', "2026-03-05 09:00:00");
    done.m_le = "2026-03-05 11:00:00";
    EXPECT_EQ(str(tournamentTimeStatusText(done, skin)), "done H(1)");
    // Copying into the base type slices off the extended part, so the formatter has only the state
    // to go by.
    const CTournamentInfo plain = done;
    const std::string stateText = str(Poker::tournamentStateConverter().findByValue('D').text);
    EXPECT_EQ(str(tournamentTimeStatusText(plain, skin)), stateText)
        << "a plain record has no completion date";

    done.m_le = "garbage";
    EXPECT_EQ(str(tournamentTimeStatusText(done, skin)), stateText);
    // An unreadable start must neither throw nor give a made-up time; the state's own text is
    // shown, as for an unreadable completion date.
    const CTournamentInfoEx badStart = statusTournament('G', "2026-13-45 99:99:99x");
    EXPECT_NO_THROW(tournamentTimeStatusText(badStart, skin));
    EXPECT_EQ(str(tournamentTimeStatusText(badStart, skin)),
              str(Poker::tournamentStateConverter().findByValue('G').text));
}

} // namespace
