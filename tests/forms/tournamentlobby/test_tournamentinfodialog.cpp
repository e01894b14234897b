// The tournament information dialog on recording services: the buy-in texts, the levels' bets and
// minutes, the prize and future prize lines by state, their texts and sorts.

#include "tournamentlobbyfixture.h"

#include "forms/tournamentlobby/ctournamentinfodialog.h"
#include "records/ctournamentfutureprizedistribution.h"
#include "records/ctournamentprizedistribution.h"
#include "utils/pokerformatter.h"

#include <memory>

namespace tournamentlobbytest
{

using Poker::forms::CTournamentInfoDialog;

class TournamentInfoDialogTest : public TournamentLobbyFixture
{
protected:
    void TearDown() override
    {
        m_dialog.reset();
        TournamentLobbyFixture::TearDown();
    }
    CTournamentInfoDialog& make(const Poker::CTournamentInfoEx& t)
    {
        m_dialog = std::make_unique<CTournamentInfoDialog>(&m_session, &m_pump, t);
        m_dialog->createTopLevelForm(nullptr);
        EXPECT_TRUE(m_dialog->isWindow());
        return *m_dialog;
    }
    std::string text(const char* path) const
    {
        Poker::scl::IStatic* l = m_dialog->label(path);
        return l ? Poker::scl::WIN(l)->text().toStdString() : std::string("<none>");
    }
    void deliver(const std::vector<Poker::CTournamentPrizeDistribution>& lines,
                 const std::vector<Poker::CTournamentFuturePrizeDistribution>& future)
    {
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
    paying.m_placeTo = 0xFFFFFFFFu;
    paying.m_mainPrizeAmount = 10;
    paying.m_mainPrizePercent = "0.0";
    Poker::CTournamentPrizeDistribution nothing;
    const Poker::CTournamentFuturePrizeDistribution future(0, 1, 1, 0, 0);
    for (int32_t state : {'S', 'R', 'G'})
    {
        make(tournament(state));
        deliver({paying, nothing}, {future});
        EXPECT_EQ(m_dialog->prizes().size(), state == 'G' ? 1u : 0u) << char(state);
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
    m_dialog->gridSortChanged(m_dialog->grid(CTournamentInfoDialog::idFuturePrizes), "prize-places", true);
    std::vector<uint32_t> from;
    for (const auto& f : m_dialog->futurePrizes())
        from.push_back(f.m_playersFrom);
    EXPECT_EQ(from, (std::vector<uint32_t>{2, 21, 10}));
}

TEST_F(TournamentInfoDialogTest, LevelsShowOneAmountForChineseGamesAndMinutesTruncated)
{
    Poker::CTournamentInfoEx t = tournament('G');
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
