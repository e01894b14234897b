// The tournament information dialog on recording services: the buy-in texts, the levels' bets and
// minutes, the prize and future prize lines by state, their texts and sorts.

#include "tournamentlobbyfixture.h"

#include "forms/tournamentlobby/ctournamentinfodialog.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "utils/pokerformatter.h"

#include <memory>

namespace tournamentlobbytest
{

using Poker::forms::CTournamentInfoDialog;

// Each test opens the dialog on a hand-made record with make(), may hand it a prize reply with
// deliver(), and reads back label texts, cells and lines. The test owns the dialog; for a second
// record it resets m_dialog and calls make() again.
class TournamentInfoDialogTest : public TournamentLobbyFixture
{
protected:
    void TearDown() override
    {
        // The dialog was given pointers to the base fixture's session and pump, so it is destroyed
        // before the base class tears down.
        m_dialog.reset();
        TournamentLobbyFixture::TearDown();
    }
    CTournamentInfoDialog& make(const Poker::CTournamentInfoEx& t)
    {
        // The new dialog is built before the assignment destroys the old one, so callers reset
        // m_dialog first; otherwise two dialogs would exist side by side for a moment.
        m_dialog = std::make_unique<CTournamentInfoDialog>(&m_session, &m_pump, t);
        m_dialog->createTopLevelForm(nullptr);
        EXPECT_TRUE(m_dialog->isWindow());
        return *m_dialog;
    }
    std::string text(const char* path) const
    {
        Poker::scl::IStatic* l = m_dialog->label(path);
        // A path without a label gives a marker text, which fails the comparison readably instead
        // of dereferencing null.
        return l ? Poker::scl::WIN(l)->text().toStdString() : std::string("<none>");
    }
    void deliver(const std::vector<Poker::CTournamentPrizeDistribution>& lines,
                 const std::vector<Poker::CTournamentFuturePrizeDistribution>& future)
    {
        // Both tables travel in one reply, 196, which respond() hands over together with its
        // request, 195. An empty vector appends no row to its table.
        auto reply = message(196);
        for (const auto& l : lines)
            reply->append<Poker::CTournamentPrizeDistribution>("distributionTable", l);
        for (const auto& f : future)
            reply->append<Poker::CTournamentFuturePrizeDistribution>("futurePrizeDistributionTable", f);
        respond(*m_dialog, std::move(reply), message(195));
    }
    std::string cellOf(int gridId, int row, const char* column)
    {
        return m_dialog->gridRowColData(m_dialog->grid(gridId), row, column).toStdString();
    }

    std::unique_ptr<CTournamentInfoDialog> m_dialog;
};

TEST_F(TournamentInfoDialogTest, OpeningAsksForTheLobbyInformationThenThePrizes)
{
    make(tournament('G'));
    EXPECT_EQ(m_lobbyServices.m_requests,
              (std::vector<std::string>{"LobbyTournamentInfo 500", "PrizeDistribution 500"}));
}

TEST_F(TournamentInfoDialogTest, TheBuyInShowsOneSumWithoutPlusAndTheTicketWithoutKnockout)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 200;
    t.m_bnty_MoneyType = 'R';
    t.m_entryMethod = 'T';
    make(t);
    EXPECT_EQ(text("/label_buyin_value"),
              m_dialog->Poker::gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-ticket")
                  .toStdString());
    m_dialog.reset();
    // The same record with 'M' lists its three sums: 1000 and 100 from tournament(), then the
    // knockout of 200, which the ticket text above left out.
    t.m_entryMethod = 'M';
    make(t);
    EXPECT_EQ(text("/label_buyin_value"), Poker::utils::formatFunds(1000, 'R').toStdString() + " + " +
                                              Poker::utils::formatFunds(100, 'R').toStdString() + " + " +
                                              Poker::utils::formatFunds(200, 'R').toStdString() +
                                              " knockout");
}

TEST_F(TournamentInfoDialogTest, PrizeLinesWaitWhileSeatingOrRunningButFuturePlacesFill)
{
    Poker::CTournamentPrizeDistribution paying;
    paying.m_placeFrom = 4;
    // Places count from zero and this value means an open end, so the line is shown as "5 - last".
    paying.m_placeTo = 0xFFFFFFFFu;
    paying.m_mainPrizeAmount = 10;
    paying.m_mainPrizePercent = "0.0";
    // A line left as constructed is delivered with the paying one, and in state 'G' only one of
    // the two is listed.
    Poker::CTournamentPrizeDistribution nothing;
    // The first two numbers are the entrant range, 0 to 1, which the grid shows as "2"; the third
    // is the number of places.
    const Poker::CTournamentFuturePrizeDistribution future(0, 1, 1, 0, 0);
    for (int32_t state : {'S', 'R', 'G'})
    {
        make(tournament(state));
        deliver({paying, nothing}, {future});
        EXPECT_EQ(m_dialog->prizes().size(), state == 'G' ? 1u : 0u) << char(state);
        // Future lines arrive in all three states. The check must be fatal, since the next one
        // reads row 0; a failure leaves the loop without its reset and TearDown() destroys the
        // dialog.
        ASSERT_EQ(m_dialog->futurePrizes().size(), 1u);
        EXPECT_EQ(cellOf(CTournamentInfoDialog::idFuturePrizes, 0, "entrants"), "2");
        if (state == 'G')
        {
            EXPECT_EQ(cellOf(CTournamentInfoDialog::idPrizes, 0, "place"), "5 - last");
        }
        m_dialog.reset();
    }
}

TEST_F(TournamentInfoDialogTest, FuturePlacesSortByPlacesThenEntrantsTheOtherWay)
{
    make(tournament('G'));
    deliver({}, {Poker::CTournamentFuturePrizeDistribution(2, 9, 1, 0, 0),
                 Poker::CTournamentFuturePrizeDistribution(10, 20, 3, 0, 0),
                 Poker::CTournamentFuturePrizeDistribution(21, 30, 3, 0, 0)});
    // Places 1, 3, 3 are already in order as delivered, so only the tie shows the second key: 21
    // comes before 10, the higher entrant count first while places ascend.
    m_dialog->gridSortChanged(m_dialog->grid(CTournamentInfoDialog::idFuturePrizes), "prize-places", true);
    std::vector<uint32_t> from;
    for (const auto& f : m_dialog->futurePrizes())
        from.push_back(f.m_playersFrom);
    EXPECT_EQ(from, (std::vector<uint32_t>{2, 21, 10}));
}

TEST_F(TournamentInfoDialogTest, LevelsShowOneAmountForChineseGamesAndMinutesTruncated)
{
    Poker::CTournamentInfoEx t = tournament('G');
    // 90 seconds are one and a half minutes: truncation gives the expected "1", where rounding
    // would give "2".
    t.m_lvlTime = 90;
    t.m_levelGrowthBase = 20;
    t.m_levelGrowthFactor = 2;
    t.m_startFunds = 5000;
    make(t);
    ASSERT_FALSE(m_dialog->levels().empty());
    const int64_t bets = m_dialog->levels()[0].bets;
    EXPECT_EQ(cellOf(CTournamentInfoDialog::idLevels, 0, "bets"),
              Poker::utils::formatFunds(bets, 'T').toStdString() + " / " +
                  Poker::utils::formatFunds(bets * 2, 'T').toStdString());
    EXPECT_EQ(cellOf(CTournamentInfoDialog::idLevels, 0, "min"), "1");
    m_dialog.reset();
    t.m_gameType = 'F';
    make(t);
    ASSERT_FALSE(m_dialog->levels().empty());
    EXPECT_EQ(cellOf(CTournamentInfoDialog::idLevels, 0, "bets"),
              Poker::utils::formatFunds(m_dialog->levels()[0].bets, 'T').toStdString());
}

TEST_F(TournamentInfoDialogTest, TheLobbysTournamentInfoButtonOpensTheDialogOnItsTournament)
{
    setTournament(tournament('G'));
    open();
    // The values tell the outcomes apart: 0 when the button never reached the hook, 1 when the
    // form did not become a window, kTournament when it did.
    uint32_t shown = 0;
    m_window->m_runInfoDialog = [&](CTournamentInfoDialog& dialog)
    {
        dialog.createTopLevelForm(nullptr);
        shown = dialog.isWindow() ? kTournament : 1;
    };
    m_window->buttonClicked(m_window->button(CTournamentLobby::idTournamentInfo));
    EXPECT_EQ(shown, kTournament);
}

} // namespace tournamentlobbytest

namespace tournamentlobbytest
{

// Every information label of one record: a late-registering rapid re-entry tournament with rebuys
// and an add-on, both with fees, a playing time and a comment.
TEST_F(TournamentInfoDialogTest, EveryInformationTextOfOneRecord)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_name = "Night Owl";
    t.m_moneyType = 'P';
    t.m_flags = Poker::CTournamentInfo::flagLateRegistration | Poker::CTournamentInfo::flagRebuy |
                Poker::CTournamentInfo::flagAddon | Poker::CTournamentInfo::flagRapid |
                Poker::CTournamentInfo::flagReEntry;
    // The first entry is not a re-entry, so 3 entries appear as "(2 re-entries)".
    t.m_maxEntries = 3;
    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 200;
    t.m_bnty_MoneyType = 'P';
    t.m_startFunds = 5000;
    t.m_minPlrs = 2;
    t.m_maxPl = 90;
    t.m_tblSize = 9;
    t.m_timedTournamentDuration = 5400;
    t.m_lateRegistrationTimeLimit = 1800;
    // Price and fee are shown as one sum: 1000 + 100 gives "Rebuy: 1100 PM", 2000 + 0 gives
    // "Add-on: 2000 PM".
    t.m_rebuyChipsCost = 1000;
    t.m_rebuyFee = 100;
    t.m_addonChipsCost = 2000;
    t.m_addonFee = 0;
    t.m_extraText = "Deep <stacks>";
    make(t);
    // Written out rather than built with formatFunds(), so the 'P' money format itself is pinned;
    // the title and two labels repeat it.
    const std::string buyIn = "1000 PM + 100 PM + 200 PM knockout";
    const std::pair<const char*, std::string> texts[] = {
        {"/lblinfotournname", "Night Owl (PM) \u2013 " + buyIn + " \u2013 Late registration"},
        {"/label_tournament_info", buyIn}, // both value labels shown: the buy-in
        {"/lblinfotourncomment", "Deep <stacks>\n"},
        {"/label_gametype_value", "Hold'em (rapid) (2 re-entries)"},
        {"/label_buyin", "Buy-in"},
        {"/label_buyin_value", buyIn},
        {"/label_starting_chips_value", "5000"},
        {"/label_prize_pool", "Prize pool"},
        {"/label_prize_pool_val", "12000 PM"},
        {"/label_playing_time", "Playing time"},
        {"/label_playing_time_value", "1 h 30 min 00 s"},
        {"/label_minplayers_value", "2"},
        {"/label_maxplayers_value", "90"},
        {"/label_table_size_value", "9"},
        {"/label_late_registration", "Late registration: 30 min 00 s"},
        {"/label_rebuy", "Rebuy: 1100 PM"},
        {"/label_addon", "Add-on: 2000 PM"},
    };
    for (const auto& [path, expected] : texts)
        EXPECT_EQ(text(path), expected) << path;
    // The tool tip is rich text, so the angle brackets must be escaped there, while the label
    // keeps them as typed and ends in a line break.
    EXPECT_EQ(Poker::scl::CTRL(m_dialog->label("/lblinfotourncomment"))->toolTip(),
              "<p>Deep &lt;stacks&gt;</p>");
    // Without rebuys, add-on, late registration and playing time: their none texts.
    m_dialog.reset();
    // Clearing the flags is enough for the rebuy and add-on texts: their costs stay set in the
    // record and are not shown.
    t.m_flags = 0;
    t.m_timedTournamentDuration = 0;
    t.m_lateRegistrationTimeLimit = 0;
    // An empty comment still leaves the label's line break, but the tool tip is entirely empty,
    // without the paragraph tags.
    t.m_extraText = "";
    make(t);
    EXPECT_EQ(text("/label_rebuy"), "No rebuys");
    EXPECT_EQ(text("/label_addon"), "No add-on");
    EXPECT_EQ(text("/label_late_registration"), "No late registration");
    EXPECT_EQ(text("/label_playing_time_value"), "\u2014");
    EXPECT_EQ(text("/lblinfotourncomment"), "\n");
    EXPECT_EQ(Poker::scl::CTRL(m_dialog->label("/lblinfotourncomment"))->toolTip(), "");
}

} // namespace tournamentlobbytest
