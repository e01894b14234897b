// The texts of the tournament information panel in each state, on a fixed clock (local
// time UTC+3).
#include "infopanelfixture.h"

#include "config/clocalizedstringbundle.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "gui/ui/ipokerdialog.h"
#include "utils/pokerformatter.h"

#include <functional>

using namespace Poker::forms;
using formstest::str;
using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace infotextstest
{

// The text helpers go through the panel's skin, so a test must assign panel before it calls S,
// fill or period. Expected texts are built from the same templates the panel uses, which keeps the
// tests independent of the wording and checks the choice of template and the values put into it.
class TournamentInfoTexts : public formstest::InfoPanelTest
{
protected:
    std::string S(const char* id) { return str(skin(panel).getText(id)); }
    // The second value may be left out for templates that take one placeholder.
    std::string fill(const char* id, const CStringUtf8& a, const CStringUtf8& b = CStringUtf8())
    {
        return str(formatPlaceholders(skin(panel).getText(id), a, b));
    }
    std::string period(int seconds)
    {
        return str(Poker::utils::formatTimePeriod(skin(panel), seconds, false));
    }
    // The two converter lookups need no panel, which is why they can be static.
    static CStringUtf8 game(int gameType) { return Poker::gameTypeConverter().findByValue(gameType).text; }
    static CStringUtf8 pot(int potType) { return Poker::potTypeConverter().findByValue(potType).text; }

    ITournamentCommonInfoPanel* panel = nullptr;
};

// One row of the table: setup alters a fresh record, and the clock if it must, then the text of
// node is compared with expected.
struct Case
{
    const char* name;
    std::function<void(Poker::CTournamentInfoEx&, formstest::CTestClock&)> setup;
    const char* node;
    // The expected text; null for a hidden label (and caption).
    std::function<std::string()> expected;
};

TEST_P(TournamentInfoTexts, EachStateSaysWhatApplies)
{
    sources.tournaments.setTournamentInfo(tournament(5, 'G'));
    panel = add(5);
    ASSERT_NE(panel, nullptr);
    using U = Poker::CTournamentInfoEx;
    using C = formstest::CTestClock;
    const std::vector<Case> cases = {
        {"rebuy game", [](U& u, C&) { u.m_flags = Poker::CTournamentInfo::flagRebuy; }, "/lblinfotourngame",
         [&] { return fill("dlg.tournament-lobby.info-tourn-game-no-money-type", game('H'), pot('U')); }},
        {"shootout", [](U& u, C&) { u.m_flags = Poker::CTournamentInfo::flagShootout; }, "/lblinfotourngame",
         [&]
         {
             // The flags are assigned, not added to, so the rebuy flag is absent and the no-rebuy
             // template applies. The shootout text is then appended to it.
             return fill("dlg.tournament-lobby.info-tourn-game-no-money-type-no-rebuy", game('H'), pot('U')) +
                    S("dlg.tournament-lobby.info-tourn-game-shootout");
         }},
        {"mixed game text", [](U& u, C&) { u.m_gameType = '#'; }, "/lblinfotourngame",
         [&] { return fill("dlg.tournament-lobby.info-tourn-game-no-money-type-no-rebuy", game('#')); }},
        {"mixed game type", [](U& u, C&) { u.m_gameType = '#'; }, "/lblgametype",
         [&] { return str(game('#')); }},
        {"game type", [](U&, C&) {}, "/lblgametype", [&] { return str(pot('U')) + " " + str(game('H')); }},
        {"buy-in and fee", [](U&, C&) {}, "/lblinfotournbuyin", [] { return std::string("$100 + $10"); }},
        {"no fee, knockout",
         [](U& u, C&)
         {
             // Without a fee the panel switches to the template with one amount. The knockout of
             // 5000 hundredths follows as $50, and its text comes from the string bundle, not from
             // the skin.
             u.m_fee = 0;
             u.m_bnty_useKnockout = true;
             u.m_bnty_knockoutValue = 5000;
             u.m_bnty_MoneyType = 'R';
         },
         "/lblinfotournbuyin",
         [&]
         {
             return fill("dlg.tournament-lobby.info-tourn-buy-in-no-entry-fee", "$100") +
                    str(formatPlaceholders(Poker::CLocalizedStringBundle::instance().getText(
                                               "dlg.tournament-lobby.info-tourn-knockout"),
                                           "$50"));
         }},
        {"ticket only",
         [](U& u, C&)
         {
             // Entry by ticket alone replaces the whole text: neither the buy-in nor the knockout
             // set here may show up.
             u.m_entryMethod = 'T';
             u.m_bnty_useKnockout = true;
             u.m_bnty_knockoutValue = 5000;
         },
         "/lblinfotournbuyin", [&] { return S("dlg.tournament-lobby.info-tourn-buy-in-ticket"); }},
        {"start in half an hour", [](U& u, C& c) { u.m_start = c.plus(1800); }, "/lblstart",
         [&]
         {
             return fill("dlg.tournament-lobby.start-time.in-hour",
                         str(Poker::utils::formatTimePeriod(skin(panel), 1800, false)).c_str());
         }},
        {"countdown", [](U& u, C& c) { u.m_start = c.plus(1800); }, "/lblinfotournstartleft",
         [&] { return fill("dlg.tournament-lobby.start-time-left", period(1800).c_str()); }},
        {"start later today", [](U& u, C& c) { u.m_start = c.plus(3601); }, "/lblstart",
         [&] {
             // 3601 seconds is one second past the hour, so the wording changes from the time
             // remaining to the time of day. The start is at 16:00:01 local time, still the same
             // date.
             return fill("dlg.tournament-lobby.start-time.today",
                         skin(panel).formatTimeSpecial(clock.plus(3601)));
         }},
        {"start tomorrow", [](U& u, C&) { u.m_start = "2026-03-06 12:00:00"; }, "/lblstart",
         [&] { return str(skin(panel).formatDateTimeSpecial("2026-03-06 12:00:00")); }},
        {"no countdown tomorrow", [](U& u, C&) { u.m_start = "2026-03-06 12:00:00"; },
         "/lblinfotournstartleft", nullptr},
        {"passed start",
         [](U& u, C& c)
         {
             // An announced tournament whose start passed a minute ago hides the label, whereas
             // the cancelled one below still shows its past start.
             u.m_state = 'A';
             u.m_start = c.plus(-60);
         },
         "/lblstart", nullptr},
        {"cancelled",
         [](U& u, C&)
         {
             u.m_state = 'C';
             u.m_start = "2026-03-04 18:00:00";
         },
         "/lblstart", [&] { return str(skin(panel).formatDateTimeSpecial("2026-03-04 18:00:00")); }},
        {"manual start", [](U& u, C&) { u.m_tournamentType = 'M'; }, "/lblstart",
         [&] { return S("dlg.tournament-lobby.manual-start"); }},
        {"sit and go", [](U& u, C&) { u.m_tournamentType = 'G'; }, "/lblstart",
         [&] { return S("dlg.tournament-lobby.sitandgo-tournament"); }},
        {"done: started",
         [](U& u, C&)
         {
             u.m_state = 'D';
             u.m_start = u.m_le = "2026-03-04 18:00:00";
         },
         "/lblstarted", [&] { return str(skin(panel).formatDateTimeSpecial("2026-03-04 18:00:00")); }},
        {"done: ended",
         [](U& u, C&)
         {
             u.m_state = 'D';
             u.m_start = u.m_le = "2026-03-04 18:00:00";
         },
         "/lblended", [&] { return str(skin(panel).formatDateTimeSpecial("2026-03-04 18:00:00")); }},
        {"done: no total time",
         [](U& u, C&)
         {
             // With m_start and m_le equal the duration is zero, and the label is hidden instead
             // of showing an empty period.
             u.m_state = 'D';
             u.m_start = u.m_le = "2026-03-04 18:00:00";
         },
         "/lbltotaltime", nullptr},
        {"running time",
         [](U& u, C& c)
         {
             u.m_state = 'R';
             u.m_start = c.plus(-4000);
         },
         "/lblrunningtime", [&] { return fill("dlg.tournament-lobby.running-time", period(4000).c_str()); }},
        {"late registration ended",
         [](U& u, C& c)
         {
             // Of the 1200 seconds allowed, 900 would still remain, yet the text says ended: the
             // flag decides, not the arithmetic.
             u.m_state = 'R';
             u.m_start = c.plus(-300);
             u.m_lateRegistrationTimeLimit = 1200;
         },
         "/lbllatereg", [&] { return S("dlg.tournament-lobby.late-reg.ended"); }},
        {"no late countdown once ended",
         [](U& u, C& c)
         {
             // The same record hides the separate countdown label, while the late registration
             // label stays and says ended.
             u.m_state = 'R';
             u.m_start = c.plus(-300);
             u.m_lateRegistrationTimeLimit = 1200;
         },
         "/lblinfotournlateregleft", nullptr},
        {"late registration ends",
         [](U& u, C& c)
         {
             // With the flag set the time left is 1200 - 300 = 900 seconds, counted from the
             // start. In state 'G', as the period row below has it, the full 1200 is shown
             // instead.
             u.m_state = 'R';
             u.m_flags = Poker::CTournamentInfo::flagLateRegistration;
             u.m_start = c.plus(-300);
             u.m_lateRegistrationTimeLimit = 1200;
         },
         "/lbllatereg", [&] { return fill("dlg.tournament-lobby.late-reg.ends", period(900).c_str()); }},
        {"late registration countdown",
         [](U& u, C& c)
         {
             // The countdown label gives the same 900 seconds through a template of its own.
             u.m_state = 'R';
             u.m_flags = Poker::CTournamentInfo::flagLateRegistration;
             u.m_start = c.plus(-300);
             u.m_lateRegistrationTimeLimit = 1200;
         },
         "/lblinfotournlateregleft",
         [&] { return fill("dlg.tournament-lobby.late-reg-left", period(900).c_str()); }},
        {"late registration period", [](U& u, C&) { u.m_lateRegistrationTimeLimit = 1200; }, "/lbllatereg",
         [&] { return fill("dlg.tournament-lobby.late-reg.period", period(1200).c_str()); }},
        {"comment", [](U& u, C&) { u.m_extraText = "abc"; }, "/lblcomment",
         [] { return std::string("abc\n"); }},
        {"no comment", [](U&, C&) {}, "/lblcomment", [] { return std::string(); }},
        // Chips as the level panel and the Status tab write them (grouped where the currency
        // groups), never as a bare number.
        {"chips", [](U&, C&) {}, "/lblchips",
         [] { return str(Poker::utils::formatFunds(5000, 'T', true, true, false)); }},
        {"a hundred thousand chips", [](U& u, C&) { u.m_startFunds = 100000; }, "/lblchips",
         [] { return str(Poker::utils::formatFunds(100000, 'T', true, true, false)); }},
        {"registration start",
         [](U& u, C&)
         {
             u.m_state = 'A';
             u.m_regDate = "2026-03-05 18:00:00";
         },
         "/lblregstart", [&] { return str(skin(panel).formatDateTimeSpecial("2026-03-05 18:00:00")); }},
        // 10:00 local is 07:00 UTC; 02:00 local tomorrow is 23:00 UTC today: a date, not "today".
        {"tomorrow on the same UTC day",
         [](U& u, C& c)
         {
             // This row moves the clock itself, and does so before anything is read. Comparing UTC
             // dates would take this start for one later today.
             c.set("2026-03-05 07:00:00");
             u.m_start = "2026-03-05 23:00:00";
         },
         "/lblstart", [&] { return str(skin(panel).formatDateTimeSpecial("2026-03-05 23:00:00")); }},
    };
    for (const Case& c : cases)
    {
        // Reset for each row, since a setup may have moved the clock. It must come before setup,
        // which works out its start times relative to now.
        clock.set("2026-03-05 12:00:00");
        // A new record each time keeps flags and states set by one row from leaking into the next.
        Poker::CTournamentInfoEx u = tournament(5, 'G');
        c.setup(u, clock);
        sources.tournaments.setTournamentInfo(u);
        panel->updateInfo();
        // No function at all means the label must be hidden. That differs from a function
        // returning an empty string, as in the row without a comment, where the text is compared
        // but visibility is left unchecked.
        if (!c.expected)
        {
            EXPECT_FALSE(visible(panel, c.node)) << c.name << ": " << text(panel, c.node);
            continue;
        }
        // The expected text is built only now, after the update and on the same clock the panel
        // has just used.
        EXPECT_EQ(text(panel, c.node), c.expected()) << c.name;
        if (!c.expected().empty())
        {
            EXPECT_TRUE(visible(panel, c.node)) << c.name;
        }
    }
}

TEST_P(TournamentInfoTexts, AFeeTemplateWithoutPlusShowsOneAmount)
{
    // The texts are replaced before the panel is added, because the check below reads its first
    // fill without calling updateInfo. With only %1 in the template, the fee is added to the
    // buy-in: $100 + $10 gives $110.
    useTexts({"dlg.tournament-lobby.info-tourn-buy-in-entry-fee:=%1"});
    sources.tournaments.setTournamentInfo(tournament(5, 'G'));
    panel = add(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "/lblinfotournbuyin"), "$110");
}

TEST_P(TournamentInfoTexts, AGameTemplateWithTheName)
{
    // Here %1 takes the tournament's name and %2 the complete game text that the other tests
    // expect on its own. The record has no rebuy flag, hence the no-rebuy template below.
    useTexts({"dlg.tournament-lobby.info-tourn-game-with-name:=%1: %2"});
    sources.tournaments.setTournamentInfo(tournament(5, 'G'));
    panel = add(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "/lblinfotourngame"),
              "Sunday Special: " +
                  fill("dlg.tournament-lobby.info-tourn-game-no-money-type-no-rebuy", game('H'), pot('U')));
}

// Both tables and templates are run on each back end, 0 and 1, as the texts must not depend on
// which one draws them.
INSTANTIATE_TEST_SUITE_P(BackEnds, TournamentInfoTexts, ::testing::Values(0, 1), formstest::backEndName);

} // namespace infotextstest
