// The tournament information panel: display states, refreshing, notifications, the state
// label's place, the counters and the server clock.
#include "infopanelfixture.h"

#include "cdm/cnotification.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/base/scltimer.h"
#include "scl/ui/icontrol.h"
#include "utils/pokerformatter.h"

using namespace Poker::forms;
using formstest::str;
using lum::base::CStringUtf8;

namespace infopaneltest
{

// The expected tags pin the order of the two steps: the record's state is folded first and the tag
// is taken from the result, so 'S' comes out as 'G' and carries "[state=G]". The late registration
// flag turns only a running 'R' into 'L'; a 'D' with the flag set stays 'D'. 'X' and 'N' fold to
// 'U', which has no tag.
TEST(TournamentDisplayState, FoldsTheRecordStateAndTagsIt)
{
    struct Case
    {
        int state;
        bool lateRegistration;
        int display;
        const char* tag;
    };
    const Case cases[] = {
        {'A', false, 'A', "[state=A]"}, {'G', false, 'G', "[state=G]"}, {'S', false, 'G', "[state=G]"},
        {'R', true, 'L', "[state=L]"},  {'R', false, 'R', "[state=R]"}, {'C', false, 'C', "[state=C]"},
        {'D', true, 'D', "[state=D]"},  {'X', false, 'U', ""},          {'N', false, 'U', ""}};
    for (const Case& c : cases)
    {
        Poker::CTournamentInfo u;
        u.m_state = c.state;
        u.m_flags = c.lateRegistration ? uint32_t(Poker::CTournamentInfo::flagLateRegistration) : 0u;
        // The state is held as an int, so the cast makes a failure message print the letter and
        // not its character code.
        EXPECT_EQ(ITournamentCommonInfoPanel::displayState(u), c.display) << char(c.state);
        EXPECT_EQ(str(ITournamentCommonInfoPanel::stateTag(ITournamentCommonInfoPanel::displayState(u))),
                  c.tag);
    }
    // The comparison is of whole vectors, so the order counts too. 'U' is not in the list, in line
    // with its empty tag.
    EXPECT_EQ(ITournamentCommonInfoPanel::displayStates(), (std::vector<int>{'A', 'G', 'L', 'R', 'C', 'D'}));
}

// Adds nothing to the shared fixture but a suite name of its own, which the instantiation at the
// end of the file needs to run these tests once per back end.
class TournamentInfoPanel : public formstest::InfoPanelTest
{
};

TEST_P(TournamentInfoPanel, BackEndAndSkinPath)
{
    // The suite runs with 0 and 1; a subsystem number outside them must give null and not a
    // half-built panel.
    EXPECT_EQ(ITournamentCommonInfoPanel::create(2, &session, &pump, 1, ""), nullptr);
    std::unique_ptr<ITournamentCommonInfoPanel> plain(
        ITournamentCommonInfoPanel::create(subsystem(), &session, &pump, 1, ""));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(str(dynamic_cast<Poker::gui::IPokerDialog*>(plain->infoPanel())->skinPath()),
              "/tournamentinfopanel");
    std::unique_ptr<ITournamentCommonInfoPanel> owned(
        ITournamentCommonInfoPanel::create(subsystem(), &session, &pump, 1, "/lobby/info_panel"));
    EXPECT_EQ(str(dynamic_cast<Poker::gui::IPokerDialog*>(owned->infoPanel())->placementKey()),
              "/lobby/info_panel");
}

TEST_P(TournamentInfoPanel, TheSameIdDoesNotRefresh)
{
    // Both records are in the source before the panel is added, because the panel reads its
    // display state from there.
    sources.tournaments.setTournamentInfo(tournament(5, 'G'));
    sources.tournaments.setTournamentInfo(tournament(6, 'A'));
    ITournamentCommonInfoPanel* panel = add(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentDisplayState(), 'G');
    auto* window = dynamic_cast<Poker::scl::IWindow*>(panel->infoPanel());
    Poker::scl::CTimer* timer = window->findTimer(ITournamentCommonInfoPanel::kTimerId);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isRepeating());
    // Only the source changes here. Setting id 5 again must leave the old 'G' on show and keep the
    // very same timer object, while the later switch to 6 does read the new record.
    sources.tournaments.setState(5, 'R');
    panel->setTournamentId(5);
    EXPECT_EQ(panel->currentDisplayState(), 'G');
    EXPECT_EQ(window->findTimer(ITournamentCommonInfoPanel::kTimerId), timer);
    panel->setTournamentId(6);
    EXPECT_EQ(panel->currentDisplayState(), 'A');
    EXPECT_EQ(
        text(panel, "/lblinfotournid"),
        str(lum::base::formatPlaceholders(skin(panel).getText("dlg.tournament-lobby.info-tourn-id"), 6)));
}

TEST_P(TournamentInfoPanel, TheTimerAndThisTournamentsNoticesRewriteTheTexts)
{
    sources.tournaments.setTournamentInfo(tournament(5, 'G'));
    ITournamentCommonInfoPanel* panel = add(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "/lblinfotournname"), "Sunday Special");
    Poker::CTournamentInfoEx renamed = tournament(5, 'G');
    renamed.m_name = "Monday Special";
    // Replacing the record does not reach the panel by itself: the old name is still expected
    // below until a matching notice or the timer makes the panel read again.
    sources.tournaments.setTournamentInfo(renamed);
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(panel->infoPanel());
    Poker::cdm::CNotification other(Poker::cdm::CNotification::ntTournamentUpdated);
    // Id 7 is not the panel's tournament, so this notice must be ignored even though its type is
    // one about tournaments.
    other.setObjectId(7);
    dialog->queueNotification(&other);
    EXPECT_EQ(text(panel, "/lblinfotournname"), "Sunday Special");
    Poker::cdm::CNotification own(Poker::cdm::CNotification::ntTournamentClosed);
    own.setObjectId(5);
    dialog->queueNotification(&own);
    EXPECT_EQ(text(panel, "/lblinfotournname"), "Monday Special");
    renamed.m_name = "Tuesday Special";
    sources.tournaments.setTournamentInfo(renamed);
    auto* window = dynamic_cast<Poker::scl::IWindow*>(panel->infoPanel());
    // Firing the timer by hand runs its handler at once, so the test need not wait for the real
    // interval.
    window->findTimer(ITournamentCommonInfoPanel::kTimerId)->fire();
    EXPECT_EQ(text(panel, "/lblinfotournname"), "Tuesday Special");
}

TEST_P(TournamentInfoPanel, TheStateLabelFollowsTheName)
{
    sources.tournaments.setTournamentInfo(tournament(5, 'G'));
    ITournamentCommonInfoPanel* panel = add(5);
    ASSERT_NE(panel, nullptr);
    Poker::scl::IStatic* name = panel->label("/lblinfotournname");
    Poker::scl::IControl* state = Poker::scl::CTRL(panel->label("/lblinfotournstate"));
    const int nameLeft = Poker::scl::CTRL(name)->position().left();
    // The state label starts where the name's text ends, plus the width of one underscore as a
    // gap. It depends on the measured text, not on the width of the name's box, so a longer name
    // pushes the label further right.
    const int expected = nameLeft + Poker::scl::WIN(name)->calcTextSize("Sunday Special", 400).width +
                         Poker::scl::WIN(name)->calcTextSize("_", 0).width;
    EXPECT_EQ(state->position().left(), expected);
    // The original position has to move along with the current one, or the two would disagree
    // about where the label belongs.
    EXPECT_EQ(state->originalPosition().left(), expected);
    // In place already: nothing moves.
    panel->alignStateLabel();
    EXPECT_EQ(state->position().left(), expected);
    // A state label whose centre lies outside the name's box stays where it is.
    Poker::scl::CPosition away = state->position();
    // This changes a local copy; the label moves only when the copy is handed to setPosition.
    away.x = 500;
    state->setPosition(away);
    panel->alignStateLabel();
    EXPECT_EQ(state->position().x, 500);
}

TEST_P(TournamentInfoPanel, CountersAndTheServerClock)
{
    Poker::CTournamentInfoEx u = tournament(5, 'R');
    u.m_numPlayersLeft = 17;
    u.m_numPlayersRegistered = 45;
    u.m_start = "2026-03-05 10:58:00"; // two minutes before the server's now
    sources.tournaments.setTournamentInfo(u);
    sources.tournaments.setTableIds(5, {301, 302, 303});
    // Server time is local time minus this difference, so with 11:00:00 expected on the clock
    // label the local clock stands at 12:00:00.
    model.m_clockDifference = 3600; // the local clock leads the server's by an hour
    ITournamentCommonInfoPanel* panel = add(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "/lbltables"), "3");
    EXPECT_EQ(text(panel, "/lblseated"), "17");
    EXPECT_EQ(text(panel, "/lblonline"), "45");
    EXPECT_EQ(text(panel, "/lbltime"), str(skin(panel).formatTime("2026-03-05 11:00:00", "HH:mm:ss")));
    // The running time counts on the server's clock too.
    EXPECT_EQ(text(panel, "/lblrunningtime"),
              str(lum::base::formatPlaceholders(skin(panel).getText("dlg.tournament-lobby.running-time"),
                                                Poker::utils::formatTimePeriod(skin(panel), 120, false))));
}

TEST_P(TournamentInfoPanel, BountyLabelsOnlyWithABounty)
{
    Poker::CTournamentInfoEx u = tournament(5, 'G');
    sources.tournaments.setTournamentInfo(u);
    ITournamentCommonInfoPanel* panel = add(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(visible(panel, "/lblbounty"));
    EXPECT_FALSE(visible(panel, "/lblcapbounty"));
    u.m_bnty_useKnockout = true;
    // The amount is in hundredths, so 500 is expected to read as $5.
    u.m_bnty_knockoutValue = 500;
    u.m_bnty_MoneyType = 'R';
    sources.tournaments.setTournamentInfo(u);
    // The visible state changes only once updateInfo has read the stored record again.
    panel->updateInfo();
    EXPECT_TRUE(visible(panel, "/lblbounty"));
    EXPECT_TRUE(visible(panel, "/lblcapbounty"));
    EXPECT_NE(text(panel, "/lblbounty").find("$5 "), std::string::npos) << text(panel, "/lblbounty");
    // Shown in its own column: no leading separator, no line feed.
    EXPECT_EQ(text(panel, "/lblbounty").rfind("$5 ", 0), 0u) << text(panel, "/lblbounty");
    EXPECT_EQ(text(panel, "/lblbounty").find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TournamentInfoPanel, ::testing::Values(0, 1), formstest::backEndName);

} // namespace infopaneltest
