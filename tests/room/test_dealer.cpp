// The dealer on its own: every state replays from the one before for each seat and a watcher,
// chips are conserved, side and split pots pay as the evaluator says, the timer folds.
#include "cbot.h"
#include "cdealer.h"
#include "cgametable.h"
#include "cinsurance.h"
#include "creplaycheck.h"
#include "csitandgo.h"

#include "logic/cardutils.h"
#include "logic/ccombination.h"
#include "logic/cgameparameters.h"
#include "logic/chandevaluator.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>

using namespace localroom;

namespace
{

int card(const char* text)
{
    // "Ah" style: rank letter(s) then suit letter.
    const std::string t(text);
    const int rank = Poker::rankFromShortName(lum::base::CStringUtf8(t.substr(0, t.size() - 1).c_str()));
    const int suit = Poker::suitFromLetter(lum::base::CStringUtf8(t.substr(t.size() - 1).c_str()));
    return Poker::makeCard(rank, suit);
}

// The winners of each showdown pot as the evaluator ranks the shown hands, high and low halves.
void expectPotsFollowTheEvaluator(const CDealer& dealer, int gameType)
{
    const Poker::CClientGameState shown = dealer.stateFor(CDealer::kNoSeat);
    const std::vector<int> board(shown.m_desk.m_board.begin(), shown.m_desk.m_board.end());
    const Poker::CGameParameters params(gameType, 'P');
    for (const auto& pot : dealer.lastPots())
    {
        if (pot.eligible.size() < 2 || pot.amount == 0)
            continue;
        for (bool low : {false, true})
        {
            if (low && gameType != 'P')
                continue;
            std::vector<std::size_t> winners;
            Poker::CCombination best(gameType);
            for (std::size_t seat : pot.eligible)
            {
                const std::vector<int>& cards = shown.m_seats[seat].m_cards.cards();
                ASSERT_EQ(std::count(cards.begin(), cards.end(), -1), 0) << "a showdown hand stayed hidden";
                Poker::CHandEvaluator evaluator(gameType, cards, board, params.m_maxPocketCardsUsed,
                                                params.m_maxBoardCardsUsed);
                const Poker::CCombination c =
                    low ? evaluator.bestLowCombination() : evaluator.bestHighCombination();
                if (low && c.isEmpty())
                    continue;
                const int order =
                    winners.empty() ? 1 : Poker::CCombination::compare(c, best) * (low ? -1 : 1);
                if (order > 0)
                {
                    winners = {seat};
                    best = c;
                }
                else if (order == 0)
                {
                    winners.push_back(seat);
                }
            }
            std::vector<std::size_t> paid = low ? pot.lowWinners : pot.highWinners;
            std::sort(paid.begin(), paid.end());
            EXPECT_EQ(paid, winners) << (low ? "low" : "high") << " half of game " << shown.m_gameId;
        }
    }
}

// Follows a dealer as the clients would: one view per seat plus a watcher, each checked.
class Viewers
{
public:
    explicit Viewers(CDealer& dealer) : m_dealer(dealer), m_last(dealer.seatCount() + 1) {}

    void publish()
    {
        const auto events = m_dealer.takeEvents();
        for (std::size_t v = 0; v < m_last.size(); ++v)
        {
            const std::size_t viewer = v < m_dealer.seatCount() ? v : CDealer::kNoSeat;
            auto state = std::make_unique<Poker::CClientGameState>(m_dealer.stateFor(viewer));
            const std::string mismatch =
                replayMismatch(m_last[v].get(), *state, m_last[v] ? events : decltype(events){});
            ASSERT_EQ(mismatch, "") << "viewer " << v << " game " << state->m_gameId;
            // While the hand runs, nobody sees another seat's cards but its stud up cards and its
            // open-face rows; a classic Chinese or fantasy hand shows nothing.
            const Poker::CGameParameters params(state->m_gameType);
            const bool chinese = Poker::CGameParameters::isChineseFamilyGame(state->m_gameType);
            for (std::size_t i = 0; i < state->m_seats.size() && state->m_tableState == tpPlaying; ++i)
            {
                if (i == viewer)
                    continue;
                const Poker::CCardsSet& set = state->m_seats[i].m_cards;
                const std::vector<int>& cards = set.cards();
                const bool faceDown =
                    chinese && (state->m_gameType == 'N' ||
                                (state->m_seats[i].m_stateFlags & Poker::CBaseSeat::kLevelMask) != 0);
                const std::size_t placed = chinese ? set.chineseHandCardsTotalCnt() : 0;
                for (std::size_t p = 0; p < cards.size(); ++p)
                {
                    const bool open =
                        !faceDown && (p < placed || (p < params.m_openCards.size() && params.m_openCards[p]));
                    if (open)
                    {
                        ASSERT_EQ(cards[p], m_dealer.cardsAt(i).at(p)) << "viewer " << v << " seat " << i;
                    }
                    else
                    {
                        ASSERT_EQ(cards[p], -1) << "viewer " << v << " sees seat " << i;
                    }
                }
            }
            m_last[v] = std::move(state);
        }
        for (const Poker::CAnimationEvent& event : events)
            m_sent.push_back({m_dealer.stateFor(CDealer::kNoSeat).m_tableState, event});
    }

    // Every event published, with the table phase of the state it came with.
    const std::vector<std::pair<int, Poker::CAnimationEvent>>& sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }

private:
    CDealer& m_dealer;
    std::vector<std::unique_ptr<Poker::CClientGameState>> m_last;
    std::vector<std::pair<int, Poker::CAnimationEvent>> m_sent;
};

// The winners the dealer announced, by seat with the amount; each seat once, and only with a state
// of the finished hand (where a client takes its winners from).
std::map<std::size_t, long long> announcedWinners(const Viewers& viewers)
{
    std::map<std::size_t, long long> winners;
    for (const auto& [phase, event] : viewers.sent())
    {
        if (event.m_type != Poker::atPlayerWin)
            continue;
        EXPECT_EQ(phase, tpFinished) << "a winner announced while the hand runs";
        EXPECT_TRUE(winners.emplace(event.m_seatIdx, event.m_funds).second)
            << "seat " << event.m_seatIdx << " announced twice";
    }
    return winners;
}

struct GameCase
{
    const char* name;
    int gameType;
    int potType;
    long long ante;
    int rake;
};

class DealerGames : public ::testing::TestWithParam<GameCase>
{
};

TEST_P(DealerGames, BotHandsReplayPayAndConserveChips)
{
    const GameCase& c = GetParam();
    CSeededRandom random(20261214);
    CDealerRules rules;
    rules.gameType = c.gameType;
    rules.potType = c.potType;
    rules.smallBlind = 5;
    rules.bigBlind = 10;
    rules.ante = c.ante;
    rules.rakePerMille = c.rake;
    rules.rakeCap = 30;
    CDealer dealer(rules, 6, random);
    for (std::size_t i = 0; i < 6; ++i)
        dealer.seatPlayer(i, 100 + static_cast<std::uint32_t>(i), "p" + std::to_string(i),
                          200 + 150 * static_cast<long long>(i));
    Viewers viewers(dealer);
    viewers.publish();
    long long chips = dealer.chipsInPlay();
    std::size_t showdowns = 0;
    std::size_t draws = 0;
    for (std::uint32_t hand = 1; hand <= 150 && dealer.canStartHand(); ++hand)
    {
        viewers.clearSent();
        dealer.beginHand(hand);
        viewers.publish();
        dealer.dealHand();
        viewers.publish();
        // Each game's number of cards; a short deck has no twos to fives.
        const Poker::CGameParameters params(c.gameType);
        for (std::size_t i = 0; i < 6; ++i)
        {
            if (!dealer.inHand(i))
                continue;
            ASSERT_EQ(dealer.cardsAt(i).size(), params.m_initialCards);
            for (int card : dealer.cardsAt(i))
                ASSERT_TRUE(c.gameType != '6' || Poker::cardRank(card) >= 4) << card;
        }
        for (int moves = 0; dealer.handRunning(); ++moves)
        {
            ASSERT_LT(moves, 500);
            const std::size_t seat = dealer.activeSeat();
            ASSERT_NE(seat, CDealer::kNoSeat);
            const CBotMove move = chooseBotMove(dealer.options(), dealer.betAt(seat), dealer.cashAt(seat),
                                                random, dealer.cardsAt(seat));
            std::string reason;
            ASSERT_TRUE(dealer.act(seat, move.action, move.amount, reason, move.discards)) << reason;
            draws += move.action == paDrawCards ? 1 : 0;
            viewers.publish();
            ASSERT_EQ(dealer.chipsInPlay(), chips);
            // A draw keeps the hand's size; no card is held twice.
            std::set<int> held(dealer.board().begin(), dealer.board().end());
            for (std::size_t i = 0; i < 6; ++i)
            {
                if (Poker::CGameParameters::isDrawGameType(c.gameType) && dealer.inHand(i))
                {
                    ASSERT_EQ(dealer.cardsAt(i).size(), params.m_handCards);
                }
                for (int card : dealer.inHand(i) ? dealer.cardsAt(i) : std::vector<int>())
                {
                    ASSERT_TRUE(held.insert(card).second) << "card " << card << " twice";
                }
            }
        }
        if (Poker::CGameParameters::isStudFamilyGame(c.gameType))
        {
            // Stud: antes and a bring-in, no button; a hand that went on dealt up to seven cards.
            ASSERT_EQ(dealer.stateFor(CDealer::kNoSeat).m_dealerIdx, CDealer::kNoSeat);
            for (std::size_t i = 0; i < 6; ++i)
                ASSERT_LE(dealer.cardsAt(i).size(), 7u);
        }
        ASSERT_EQ(dealer.chipsInPlay(), chips);
        for (std::size_t i = 0; i < 6; ++i)
            ASSERT_GE(dealer.cashAt(i), 0);
        showdowns += dealer.lastPots().empty() ? 0 : dealer.lastPots().front().eligible.size() > 1;
        expectPotsFollowTheEvaluator(dealer, c.gameType);
        // The announced winners are the pots' winners and share out exactly what the pots held.
        long long paid = 0;
        std::set<std::size_t> potWinners;
        for (const auto& pot : dealer.lastPots())
        {
            paid += pot.amount;
            if (pot.amount > 0)
            {
                potWinners.insert(pot.highWinners.begin(), pot.highWinners.end());
                potWinners.insert(pot.lowWinners.begin(), pot.lowWinners.end());
            }
        }
        long long announced = 0;
        for (const auto& [seat, amount] : announcedWinners(viewers))
        {
            EXPECT_EQ(potWinners.count(seat), 1u) << "seat " << seat << " won no pot of hand " << hand;
            announced += amount;
        }
        ASSERT_EQ(announced, paid) << "hand " << hand;
        for (int card : dealer.board())
            ASSERT_TRUE(c.gameType != '6' || Poker::cardRank(card) >= 4) << card;
        // Busted players buy in again so that the table keeps going.
        for (std::size_t i = 0; i < 6; ++i)
        {
            if (dealer.cashAt(i) == 0)
            {
                dealer.removePlayer(i);
                dealer.seatPlayer(i, 1000 * hand + static_cast<std::uint32_t>(i), "n", 300);
                chips += 300;
            }
        }
        viewers.publish();
    }
    EXPECT_GT(showdowns, 0u);
    if (Poker::CGameParameters::isDrawGameType(c.gameType))
    {
        EXPECT_GT(draws, 0u);
    }
}

const GameCase kGames[] = {
    {"HoldemNoLimit", 'H', 'U', 0, 50},     {"HoldemFixed", 'H', 'F', 0, 50},
    {"HoldemAnte", 'H', 'U', 2, 0},         {"OmahaPotLimit", 'O', 'P', 0, 50},
    {"OmahaHiLoPotLimit", 'P', 'P', 0, 50}, {"OmahaFivePotLimit", 'X', 'P', 0, 50},
    {"SixPlusNoLimit", '6', 'U', 0, 50},    {"StudFixed", 'S', 'F', 0, 50},
    {"RazzFixed", 'R', 'F', 0, 50},         {"TripleDrawFixed", 'D', 'F', 0, 50},
    {"BadugiFixed", 'B', 'F', 0, 50},       {"StudPotLimit", 'S', 'P', 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Games, DealerGames, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });

CDealerRules holdem()
{
    CDealerRules rules;
    rules.gameType = 'H';
    rules.potType = 'U';
    rules.smallBlind = 5;
    rules.bigBlind = 10;
    return rules;
}

// Plays everyone all in preflop.
void allIn(CDealer& dealer, Viewers& viewers)
{
    while (dealer.handRunning())
    {
        const std::size_t seat = dealer.activeSeat();
        const auto o = dealer.options();
        std::string reason;
        const int action = o.actions.count(paAllIn) ? paAllIn : (o.actions.count(paCall) ? paCall : paCheck);
        ASSERT_TRUE(dealer.act(seat, action, 0, reason)) << reason;
        viewers.publish();
    }
}

TEST(DealerPots, SidePotsPayTheBestHandOfEachPot)
{
    CSeededRandom random(1);
    CDealer dealer(holdem(), 3, random);
    dealer.seatPlayer(0, 1, "short", 50);
    dealer.seatPlayer(1, 2, "middle", 200);
    dealer.seatPlayer(2, 3, "deep", 500);
    Viewers viewers(dealer);
    // Dealt from the small blind (seat 1): one card each round, then the board.
    // Seat 0 (the button) gets aces, seat 1 kings, seat 2 queens; a dry board.
    dealer.stackDeck({card("Kd"), card("Qd"), card("Ad"), card("Kc"), card("Qc"), card("Ac"), card("2s"),
                      card("7h"), card("9c"), card("4d"), card("3s")});
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    allIn(dealer, viewers);
    const auto& pots = dealer.lastPots();
    ASSERT_EQ(pots.size(), 2u); // 300 above the middle stack goes back uncalled
    EXPECT_EQ(pots[0].amount, 150);
    EXPECT_EQ(pots[0].highWinners, std::vector<std::size_t>{0});
    EXPECT_EQ(pots[1].amount, 300);
    EXPECT_EQ(pots[1].highWinners, std::vector<std::size_t>{1});
    EXPECT_EQ(dealer.cashAt(0), 150);
    EXPECT_EQ(dealer.cashAt(1), 300);
    EXPECT_EQ(dealer.cashAt(2), 300);
    // The deep stack only took back its uncalled chips: no winner.
    EXPECT_EQ(announcedWinners(viewers), (std::map<std::size_t, long long>{{0, 150}, {1, 300}}));
    // Each pot's award, for the hand's report: main pot to the aces, side pot to the kings.
    std::vector<std::string> awards;
    for (const CDealer::CAward& a : dealer.lastAwards())
        awards.push_back(std::to_string(a.pot) + ":" + std::to_string(a.seat) + ":" +
                         std::to_string(a.amount));
    EXPECT_EQ(awards, (std::vector<std::string>{"0:0:150", "1:1:300"}));
}

// With insurance on, a heads-up all-in stops after the flop and after the turn: nobody may act,
// the state shows pause 'I', every state still replays, and the pots are paid as without the stops.
TEST(DealerInsurance, AHeadsUpAllInRunOutStopsBeforeTheTurnAndTheRiver)
{
    CSeededRandom random(1);
    CDealer dealer(holdem(), 2, random);
    dealer.seatPlayer(0, 1, "kings", 400);
    dealer.seatPlayer(1, 2, "aces", 400);
    dealer.setHoldRunOut(true, 30);
    Viewers viewers(dealer);
    dealer.stackDeck({card("Ks"), card("Ac"), card("Kh"), card("Ad"), card("2c"), card("7d"), card("9h"),
                      card("Kd"), card("3c")});
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    while (dealer.handRunning() && !dealer.runOutHeld())
    {
        const auto o = dealer.options();
        std::string reason;
        ASSERT_TRUE(dealer.act(dealer.activeSeat(), o.actions.count(paAllIn) ? paAllIn : paCall, 0, reason))
            << reason;
        viewers.publish();
    }
    for (std::size_t board : {3u, 4u})
    {
        ASSERT_TRUE(dealer.runOutHeld());
        EXPECT_EQ(dealer.board().size(), board);
        const Poker::CClientGameState s = dealer.stateFor(1);
        EXPECT_EQ(s.m_tablePauseType, 'I');
        EXPECT_EQ(s.m_pausedSec, 30);
        std::string reason;
        EXPECT_FALSE(dealer.act(dealer.activeSeat(), paFold, 0, reason));
        dealer.timeOut(dealer.activeSeat());
        EXPECT_TRUE(dealer.handRunning()) << "a time-out during the stop folded a seat";
        dealer.continueRunOut();
        viewers.publish();
    }
    EXPECT_FALSE(dealer.handRunning());
    EXPECT_EQ(dealer.cashAt(0), 800); // the king on the turn
    EXPECT_EQ(dealer.cashAt(1), 0);
}

TEST(DealerInsurance, OutsAreTheCardsThatPutTheOtherHandAheadAndOddsComeFromTheConfiguration)
{
    const std::vector<int> aces{card("Ac"), card("Ad")};
    const std::vector<int> flush{card("5h"), card("6h")};
    const std::vector<int> board{card("2h"), card("9h"), card("Kc")};
    EXPECT_EQ(handAhead('H', aces, flush, board), 1);
    // Nine hearts make the flush; no four or three gives more than aces.
    std::vector<int> outs = insuranceOuts('H', aces, flush, board);
    std::sort(outs.begin(), outs.end());
    std::vector<int> hearts;
    for (int rank = 0; rank <= 12; ++rank)
    {
        const int c = Poker::makeCard(rank, Poker::cardSuit(card("2h")));
        if (c != card("2h") && c != card("9h") && c != card("5h") && c != card("6h"))
            hearts.push_back(c);
    }
    // A three or a four gives the low straight's draw nothing yet; a heart gives the flush.
    EXPECT_EQ(outs, hearts);

    CInsuranceOddsTable odds;
    odds.load(R"(<mini-config><insurance-odds>
        <odds game-type="gt.holdem"><item outs="1" odds="30"/><item outs="4" odds="8"/><item outs="9" odds="3"/></odds>
        <odds game-type="gt.unknown"><item outs="1" odds="2"/></odds>
        <odds game-type="gt.omaha"><item outs="x" odds="2"/><item outs="2" odds="-1"/></odds>
      </insurance-odds></mini-config>)");
    struct Case
    {
        int gameType;
        std::size_t outs;
        double odds;
    };
    for (const Case& c : {Case{'H', 1, 30}, Case{'H', 3, 30}, Case{'H', 4, 8}, Case{'H', 9, 3},
                          Case{'H', 20, 3}, Case{'H', 0, -1}, Case{'O', 2, -1}, Case{'S', 1, -1}})
        EXPECT_DOUBLE_EQ(odds.odds(c.gameType, c.outs), c.odds)
            << static_cast<char>(c.gameType) << " " << c.outs;
}

TEST(DealerPots, EqualHandsSplitWithTheOddChipLeftOfTheButton)
{
    CSeededRandom random(1);
    CDealerRules rules = holdem();
    rules.bigBlind = 11;
    CDealer dealer(rules, 3, random);
    dealer.seatPlayer(0, 1, "a", 11);
    dealer.seatPlayer(1, 2, "b", 11);
    dealer.seatPlayer(2, 3, "c", 11);
    Viewers viewers(dealer);
    // The board plays a royal flush for everyone.
    dealer.stackDeck({card("2c"), card("3c"), card("4c"), card("2d"), card("3d"), card("4d"), card("As"),
                      card("Ks"), card("Qs"), card("Js"), card("10s")});
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    // Button seat 0 goes all in, the small blind folds its 5: 27 between seats 0 and 2.
    std::string reason;
    ASSERT_EQ(dealer.activeSeat(), 0u);
    ASSERT_TRUE(dealer.act(0, paCall, 0, reason)) << reason;
    viewers.publish();
    ASSERT_TRUE(dealer.act(1, paFold, 0, reason)) << reason;
    viewers.publish();
    ASSERT_FALSE(dealer.handRunning());
    ASSERT_EQ(dealer.lastPots().size(), 1u);
    EXPECT_EQ(dealer.lastPots()[0].amount, 27);
    EXPECT_EQ(dealer.lastPots()[0].highWinners, (std::vector<std::size_t>{2, 0}));
    // The first winner left of the button takes the odd chip.
    EXPECT_EQ(dealer.cashAt(2), 14);
    EXPECT_EQ(dealer.cashAt(0), 13);
    EXPECT_EQ(dealer.cashAt(1), 6);
    EXPECT_EQ(announcedWinners(viewers), (std::map<std::size_t, long long>{{0, 13}, {2, 14}}));
}

TEST(DealerPots, HighLowSplitsBetweenTheBestHighAndTheBestLow)
{
    CSeededRandom random(1);
    CDealerRules rules = holdem();
    rules.gameType = 'P';
    rules.potType = 'P';
    CDealer dealer(rules, 2, random);
    dealer.seatPlayer(0, 1, "high", 100);
    dealer.seatPlayer(1, 2, "low", 100);
    Viewers viewers(dealer);
    // Heads-up: seat 0 is the button and small blind and is dealt first.
    // Seat 0: Kh Kd Qh Qd (kings full on a KK board? no: set of kings); seat 1: Ac 2c 9s 9d (a wheel low).
    dealer.stackDeck({card("Kh"), card("Ac"), card("Kd"), card("2c"), card("Qh"), card("9s"), card("Qd"),
                      card("9d"), card("Ks"), card("3h"), card("4s"), card("8c"), card("Jd")});
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    while (dealer.handRunning())
    {
        std::string reason;
        const auto o = dealer.options();
        ASSERT_TRUE(dealer.act(dealer.activeSeat(), o.actions.count(paCheck) ? paCheck : paCall, 0, reason));
        viewers.publish();
    }
    ASSERT_EQ(dealer.lastPots().size(), 1u);
    EXPECT_EQ(dealer.lastPots()[0].highWinners, std::vector<std::size_t>{0});
    EXPECT_EQ(dealer.lastPots()[0].lowWinners, std::vector<std::size_t>{1});
    EXPECT_EQ(dealer.cashAt(0), 100);
    EXPECT_EQ(dealer.cashAt(1), 100);
    // Each half's winner is a winner of the hand.
    const auto winners = announcedWinners(viewers);
    ASSERT_EQ(winners.size(), 2u);
    EXPECT_GT(winners.at(0), 0);
    EXPECT_GT(winners.at(1), 0);
}

// Seats that do not post automatically are asked for their blinds before the cards.
TEST(DealerBlinds, APersonIsOfferedTheBlindsAsMovesBeforeTheCards)
{
    CSeededRandom random(3);
    CDealer dealer(holdem(), 3, random);
    for (std::size_t seat = 0; seat < 3; ++seat)
    {
        dealer.seatPlayer(seat, static_cast<std::uint32_t>(seat + 1), "p", 500);
        dealer.setAutoBlinds(seat, false);
    }
    Viewers viewers(dealer);
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    // Button 0, small blind 1, big blind 2.
    std::string reason;
    ASSERT_EQ(dealer.activeSeat(), 1u);
    EXPECT_EQ(dealer.options().actions, (std::set<int>{paSmallBlind}));
    EXPECT_EQ(dealer.stateFor(1).m_availableActions, (std::set<int32_t>{paSmallBlind}));
    EXPECT_TRUE(dealer.stateFor(1).m_seats[1].m_cards.cards().empty());
    EXPECT_FALSE(dealer.act(1, paCall, 0, reason));
    ASSERT_TRUE(dealer.act(1, paSmallBlind, 0, reason)) << reason;
    viewers.publish();
    ASSERT_EQ(dealer.activeSeat(), 2u);
    EXPECT_EQ(dealer.options().actions, (std::set<int>{paBigBlind}));
    ASSERT_TRUE(dealer.act(2, paBigBlind, 0, reason)) << reason;
    viewers.publish();
    EXPECT_EQ(dealer.betAt(1), 5);
    EXPECT_EQ(dealer.betAt(2), 10);
    EXPECT_EQ(dealer.activeSeat(), 0u);
    EXPECT_EQ(dealer.stateFor(0).m_seats[0].m_cards.cards().size(), 2u);
    EXPECT_EQ(dealer.options().call, 10);
    EXPECT_EQ(dealer.chipsInPlay(), 1500);
}

// A tournament deals the seats that sit out: each posts its ante and its blind. Elsewhere they
// are left out, and one seat in play is no hand.
TEST(DealerBlinds, SeatsThatSitOutPostAntesAndBlindsWhereTheDealerDealsThem)
{
    for (const bool deals : {false, true})
    {
        SCOPED_TRACE(deals);
        CSeededRandom random(5);
        CDealerRules rules = holdem();
        rules.ante = 2;
        CDealer dealer(rules, 3, random);
        dealer.setDealsSittingOut(deals);
        for (std::size_t seat = 0; seat < 3; ++seat)
            dealer.seatPlayer(seat, static_cast<std::uint32_t>(seat + 1), "p", 500);
        dealer.setSittingOut(1, true);
        dealer.setSittingOut(2, true);
        ASSERT_EQ(dealer.canStartHand(), deals);
        if (!deals)
            continue;
        Viewers viewers(dealer);
        dealer.beginHand(1);
        viewers.publish();
        dealer.dealHand();
        viewers.publish();
        // Button 0, small blind 1, big blind 2: both sit out and both post.
        EXPECT_TRUE(dealer.inHand(1));
        EXPECT_TRUE(dealer.inHand(2));
        EXPECT_EQ(dealer.betAt(1), 5);
        EXPECT_EQ(dealer.betAt(2), 10);
        EXPECT_EQ(dealer.cashAt(0), 498);
        EXPECT_EQ(dealer.cashAt(1), 493);
        EXPECT_EQ(dealer.cashAt(2), 488);
        EXPECT_EQ(dealer.chipsInPlay(), 1500);
    }
}

TEST(DealerBlinds, ADeclinedBigBlindSitsTheSeatOutAndPassesOn)
{
    CSeededRandom random(4);
    CDealer dealer(holdem(), 4, random);
    for (std::size_t seat = 0; seat < 4; ++seat)
        dealer.seatPlayer(seat, static_cast<std::uint32_t>(seat + 1), "p", 500);
    dealer.setAutoBlinds(2, false);
    Viewers viewers(dealer);
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    ASSERT_EQ(dealer.activeSeat(), 2u);
    ASSERT_EQ(dealer.awaitingBlind(), paBigBlind);
    std::string reason;
    ASSERT_TRUE(dealer.act(2, paFold, 0, reason)) << reason;
    viewers.publish();
    EXPECT_TRUE(dealer.sittingOut(2));
    EXPECT_FALSE(dealer.inHand(2));
    // Seat 3 posts the big blind in its place and the cards go to the three others.
    EXPECT_EQ(dealer.betAt(3), 10);
    EXPECT_EQ(dealer.betAt(1), 5);
    EXPECT_TRUE(dealer.stateFor(2).m_seats[2].m_cards.cards().empty());
    EXPECT_EQ(dealer.activeSeat(), 0u);
    EXPECT_EQ(dealer.chipsInPlay(), 2000);
}

TEST(DealerBlinds, HeadsUpADeclinedBlindEndsTheHandAndReturnsThePostedOne)
{
    CSeededRandom random(5);
    CDealer dealer(holdem(), 2, random);
    dealer.seatPlayer(0, 1, "a", 500);
    dealer.seatPlayer(1, 2, "b", 500);
    dealer.setAutoBlinds(1, false);
    Viewers viewers(dealer);
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    ASSERT_EQ(dealer.activeSeat(), 1u);
    dealer.timeOut(1);
    viewers.publish();
    EXPECT_FALSE(dealer.handRunning());
    EXPECT_EQ(dealer.cashAt(0), 500);
    EXPECT_EQ(dealer.cashAt(1), 500);
    EXPECT_TRUE(dealer.sittingOut(1));
    EXPECT_TRUE(announcedWinners(viewers).empty()) << "a blind given back is no win";
}

// A big blind all in for less than the blind: while two players can still bet, the bet to call
// stays the full blind, so the small blind calls up to it rather than checking; heads-up the small
// blind only matches what the short blind put in.
TEST(DealerBlinds, ABigBlindAllInForLessLeavesTheFullBlindToCall)
{
    struct Case
    {
        const char* name;
        std::size_t seats;
        long long bigBlindCash;
        std::vector<std::pair<int, long long>> moves; // each action and its amount, in turn
    };
    const Case cases[] = {
        // Button 0, small blind 1, big blind 2 all in.
        {"three seats, blind of 4", 3, 4, {{paCall, 10}, {paCall, 5}}},
        {"three seats, blind of 8", 3, 8, {{paCall, 10}, {paCall, 5}}},
        // Button and small blind 0, big blind 1 all in.
        {"heads-up, blind of 4", 2, 4, {}},
        {"heads-up, blind of 8", 2, 8, {{paCall, 3}}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        CSeededRandom random(6);
        CDealer dealer(holdem(), k.seats, random);
        const std::size_t big = k.seats - 1;
        for (std::size_t seat = 0; seat < k.seats; ++seat)
            dealer.seatPlayer(seat, static_cast<std::uint32_t>(seat + 1), "p",
                              seat == big ? k.bigBlindCash : 500);
        Viewers viewers(dealer);
        dealer.beginHand(1);
        viewers.publish();
        dealer.dealHand();
        viewers.publish();
        std::vector<std::pair<int, long long>> moves;
        while (dealer.handRunning() && dealer.board().empty() && dealer.activeSeat() != CDealer::kNoSeat)
        {
            const CActionOptions o = dealer.options();
            ASSERT_EQ(o.actions.count(paCheck), 0u) << "a check against the short blind's all-in";
            const int action = o.actions.count(paCall) ? paCall : paFold;
            moves.emplace_back(action, o.call);
            std::string reason;
            ASSERT_TRUE(dealer.act(dealer.activeSeat(), action, 0, reason)) << reason;
            viewers.publish();
        }
        EXPECT_EQ(moves, k.moves);
        EXPECT_EQ(dealer.chipsInPlay(), 500 * static_cast<long long>(k.seats - 1) + k.bigBlindCash);
    }
}

// Three seats; the first hand's button is seat 0, so the deal starts at seat 1 and goes round.
CDealer threeSeats(int gameType, CSeededRandom& random)
{
    CDealerRules rules;
    rules.gameType = gameType;
    rules.potType = 'F';
    rules.smallBlind = 5;
    rules.bigBlind = 10;
    CDealer dealer(rules, 3, random);
    for (std::size_t i = 0; i < 3; ++i)
        dealer.seatPlayer(i, 10 + static_cast<std::uint32_t>(i), "p", 1000);
    return dealer;
}

// Stud and razz: the low (razz: high) up card brings in, the others see the up cards only, the
// bring-in is completed to the full bet, and from fourth street the best showing hand acts first.
TEST(DealerStud, BringInUpCardsAndTheBestShowingHandFirst)
{
    for (const int gameType : {'S', 'R'})
    {
        SCOPED_TRACE(static_cast<char>(gameType));
        CSeededRandom random(5);
        CDealer dealer = threeSeats(gameType, random);
        // Down cards, then the up cards Kh (seat 1), 2c (seat 2), 9d (seat 0); on fourth street seat 0
        // pairs its nine, seat 1 gets the four and seat 2 the king.
        dealer.stackDeck({card("3s"), card("4s"), card("5s"), card("6s"), card("7s"), card("8s"), card("Kh"),
                          card("2c"), card("9d"), card("4h"), card("Kc"), card("9c")});
        Viewers viewers(dealer);
        viewers.publish();
        dealer.beginHand(1);
        viewers.publish();
        dealer.dealHand();
        viewers.publish();
        const std::size_t bringIn = gameType == 'S' ? 2 : 1;
        EXPECT_GT(dealer.betAt(bringIn), 0);
        const Poker::CClientGameState watcher = dealer.stateFor(CDealer::kNoSeat);
        EXPECT_EQ(watcher.m_dealerIdx, CDealer::kNoSeat);
        EXPECT_EQ(watcher.m_seats[0].m_cards.cards(), (std::vector<int>{-1, -1, card("9d")}));
        EXPECT_EQ(dealer.activeSeat(), (bringIn + 1) % 3);
        const CActionOptions o = dealer.options();
        EXPECT_EQ(o.call, dealer.betAt(bringIn));
        ASSERT_TRUE(o.actions.count(paRaise));
        EXPECT_EQ(o.minRaise, o.step) << "a completion to the full bet";
        std::string reason;
        while (dealer.activeSeat() != CDealer::kNoSeat && dealer.cardsAt(0).size() == 3)
        {
            ASSERT_TRUE(dealer.act(dealer.activeSeat(), paCall, 0, reason)) << reason;
            viewers.publish();
        }
        ASSERT_EQ(dealer.cardsAt(0).size(), 4u);
        // Stud: the pair of nines; razz: the lowest board, seat 2's king-deuce before king-four.
        EXPECT_EQ(dealer.activeSeat(), gameType == 'S' ? 0u : 2u);
        // Play it down: seven cards each, shown at the end.
        while (dealer.handRunning())
        {
            const CActionOptions now = dealer.options();
            ASSERT_TRUE(
                dealer.act(dealer.activeSeat(), now.actions.count(paCheck) ? paCheck : paCall, 0, reason));
            viewers.publish();
        }
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(dealer.stateFor(CDealer::kNoSeat).m_seats[i].m_cards.cards(), dealer.cardsAt(i));
        EXPECT_EQ(dealer.cardsAt(0).size(), 7u);
        expectPotsFollowTheEvaluator(dealer, gameType);
    }
}

// A draw changes the named positions: the kept cards stay in order and the new ones come last;
// positions out of range or named twice are refused, and only a draw or standing pat is a move.
TEST(DealerDraw, TheNamedCardsAreChangedAndBadNamesRefused)
{
    CSeededRandom random(9);
    CDealer dealer = threeSeats('D', random);
    Viewers viewers(dealer);
    viewers.publish();
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    std::string reason;
    while (!dealer.options().actions.count(paDrawCards))
    {
        const CActionOptions o = dealer.options();
        ASSERT_TRUE(dealer.act(dealer.activeSeat(), o.actions.count(paCheck) ? paCheck : paCall, 0, reason));
        viewers.publish();
    }
    EXPECT_EQ(dealer.stateFor(CDealer::kNoSeat).m_roundN, 2u) << "the first draw";
    const std::size_t seat = dealer.activeSeat();
    EXPECT_EQ(dealer.options().maxDraw, 5u);
    const std::vector<int> before = dealer.cardsAt(seat);
    EXPECT_FALSE(dealer.act(seat, paDrawCards, 0, reason, {5}));
    EXPECT_FALSE(dealer.act(seat, paDrawCards, 0, reason, {1, 1}));
    EXPECT_FALSE(dealer.act(seat, paFold, 0, reason));
    EXPECT_FALSE(dealer.act(seat, paCheck, 0, reason));
    EXPECT_EQ(dealer.cardsAt(seat), before);
    ASSERT_TRUE(dealer.act(seat, paDrawCards, 0, reason, {3, 0})) << reason;
    viewers.publish();
    const std::vector<int>& after = dealer.cardsAt(seat);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ((std::vector<int>{after[0], after[1], after[2]}),
              (std::vector<int>{before[1], before[2], before[4]}));
    EXPECT_TRUE(std::find(before.begin(), before.end(), after[3]) == before.end());
    EXPECT_TRUE(std::find(before.begin(), before.end(), after[4]) == before.end());
    // The others stand pat; the second betting round follows.
    while (dealer.options().actions.count(paStandPat))
    {
        ASSERT_TRUE(dealer.act(dealer.activeSeat(), paStandPat, 0, reason));
        viewers.publish();
    }
    EXPECT_EQ(dealer.stateFor(CDealer::kNoSeat).m_roundN, 3u);
    EXPECT_TRUE(dealer.options().actions.count(paCheck));
}

// A no-limit raise carries the chips it adds to the seat's bet, not the new total.
TEST(DealerBets, ARaiseOverAnOwnBetAddsExactlyItsAmount)
{
    CSeededRandom random(6);
    CDealer dealer(holdem(), 3, random);
    for (std::size_t seat = 0; seat < 3; ++seat)
        dealer.seatPlayer(seat, static_cast<std::uint32_t>(seat + 1), "p", 1000);
    Viewers viewers(dealer);
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    std::string reason;
    ASSERT_TRUE(dealer.act(0, paRaise, 30, reason)) << reason; // to 30
    viewers.publish();
    ASSERT_TRUE(dealer.act(1, paFold, 0, reason)) << reason;
    viewers.publish();
    ASSERT_EQ(dealer.activeSeat(), 2u);
    ASSERT_EQ(dealer.betAt(2), 10);
    ASSERT_TRUE(dealer.act(2, paRaise, 75, reason)) << reason; // 10 + 75 = 85
    viewers.publish();
    EXPECT_EQ(dealer.betAt(2), 85);
    EXPECT_EQ(dealer.cashAt(2), 915);
    // Out of range amounts are clamped: at least the smallest raise, at most the stack.
    ASSERT_TRUE(dealer.act(0, paRaise, 1, reason)) << reason;
    viewers.publish();
    EXPECT_EQ(dealer.betAt(0), 85 + 55);
}

TEST(DealerLimits, FixedLimitStakesAreTheBetSizesAndFourBetsCapARound)
{
    CSeededRandom random(2);
    CDealerRules rules = holdem();
    rules.potType = 'F';
    rules.smallBlind = 10; // a 10/20 table: blinds 5 and 10
    rules.bigBlind = 20;
    CDealer dealer(rules, 4, random);
    for (std::size_t i = 0; i < 4; ++i)
        dealer.seatPlayer(i, 1 + static_cast<std::uint32_t>(i), "p", 1000);
    Viewers viewers(dealer);
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    std::string reason;
    // Button 0, blinds 1 and 2: seat 3 acts first facing the big blind of 10.
    auto o = dealer.options();
    EXPECT_EQ(dealer.betAt(1), 5);
    EXPECT_EQ(dealer.betAt(2), 10);
    EXPECT_EQ(o.call, 10);
    EXPECT_EQ(o.minRaise, 20);
    EXPECT_EQ(o.maxRaise, 20);
    ASSERT_TRUE(dealer.act(3, paRaise, 0, reason)); // 20: the second bet
    ASSERT_TRUE(dealer.act(0, paRaise, 0, reason)); // 30
    ASSERT_TRUE(dealer.act(1, paRaise, 0, reason)); // 40: the fourth bet caps the round
    viewers.publish();
    o = dealer.options();
    EXPECT_EQ(o.actions.count(paRaise), 0u);
    EXPECT_EQ(o.call, 30);
    for (std::size_t seat : {2u, 3u, 0u})
        ASSERT_TRUE(dealer.act(seat, paCall, 0, reason)) << reason;
    viewers.publish();
    // The flop is bet in small bets, the turn in big bets.
    ASSERT_EQ(dealer.activeSeat(), 1u);
    EXPECT_EQ(dealer.options().minRaise, 10);
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(dealer.act(dealer.activeSeat(), paCheck, 0, reason)) << reason;
    viewers.publish();
    EXPECT_EQ(dealer.options().minRaise, 20);
}

TEST(DealerRake, TakenOnlyAfterAFlopAndCapped)
{
    CSeededRandom random(3);
    CDealerRules rules = holdem();
    rules.rakePerMille = 50;
    rules.rakeCap = 7;
    CDealer dealer(rules, 2, random);
    dealer.seatPlayer(0, 1, "a", 1000);
    dealer.seatPlayer(1, 2, "b", 1000);
    Viewers viewers(dealer);
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    std::string reason;
    ASSERT_TRUE(dealer.act(dealer.activeSeat(), paFold, 0, reason));
    viewers.publish();
    EXPECT_EQ(dealer.rakeTaken(), 0);
    dealer.beginHand(2);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    allIn(dealer, viewers);
    EXPECT_EQ(dealer.rakeTaken(), 7);
    EXPECT_EQ(dealer.cashAt(0) + dealer.cashAt(1) + dealer.rakeTaken(), 2000);
}

class FakeClock : public lum::base::IClock
{
public:
    std::int64_t nowMicroseconds() const override { return m_now; }
    std::int64_t m_now = 1000000000;
};

class RecordingSink : public ITableSink
{
public:
    void gameState(CGameTable&, int subscriber, const Poker::CClientGameState& state,
                   const std::vector<Poker::CAnimationEvent>& events) override
    {
        states.emplace_back(subscriber, state);
        for (const auto& e : events)
        {
            if (e.isTimeoutAction())
                ++timeouts;
        }
    }
    void replayFailed(CGameTable&, int, const std::string& what) override { failures.push_back(what); }
    void seatReserved(CGameTable&, std::uint32_t playerId, int seat, int) override
    {
        reserved.emplace_back(playerId, seat);
    }
    void chipsReturned(CGameTable&, std::uint32_t playerId, long long amount) override
    {
        returned.emplace_back(playerId, amount);
    }
    void betweenHands(CGameTable&) override { ++breaks; }

    std::vector<std::pair<int, Poker::CClientGameState>> states;
    std::vector<std::string> failures;
    std::vector<std::pair<std::uint32_t, int>> reserved;
    std::vector<std::pair<std::uint32_t, long long>> returned;
    int timeouts = 0;
    int breaks = 0;
};

CGameTableSettings tableSettings(std::size_t seats)
{
    CGameTableSettings s;
    s.info.m_tableId = 7;
    s.info.m_seats = seats;
    s.rules = holdem();
    s.secPerMove = 15;
    return s;
}

TEST(GameTable, APlayerWhoDoesNotActIsFoldedWhenTheTimerRunsOut)
{
    CSeededRandom random(5);
    FakeClock clock;
    RecordingSink sink;
    std::uint32_t games = 0;
    CGameTable table(tableSettings(3), random, clock, sink, games);
    table.subscribe(1, 42);
    std::string reason;
    ASSERT_TRUE(table.sitDown(42, "me", 0, 500, reason)) << reason;
    table.addBots(2, 500);
    table.tick();
    ASSERT_EQ(table.handsDealt(), 1u);
    ASSERT_EQ(table.dealer().activeSeat(), 0u); // the bots acted at once; the player is next
    const auto before = sink.states.size();
    clock.m_now += 14 * 1000000;
    table.tick();
    EXPECT_EQ(sink.states.size(), before);
    EXPECT_EQ(sink.states.back().second.m_secPerMove, 15u);
    clock.m_now += 1000000;
    table.tick();
    EXPECT_EQ(sink.timeouts, 1);
    EXPECT_TRUE(sink.failures.empty());
}

// A player who leaves on his turn passes it on at once: the next seat does not wait out what was
// left of his clock, and his chips come back with the next hand.
// Three stacks all in make a main pot and a side pot: the finished hand's record carries each
// pot's award by the nick of the seat it paid, for the report.
TEST(GameTable, TheHandRecordCarriesEachPotsAwardByNick)
{
    class CHandSink : public RecordingSink
    {
    public:
        void handFinished(CGameTable&, CHandRecord&& hand) override { hands.push_back(std::move(hand)); }
        std::vector<CHandRecord> hands;
    };
    CSeededRandom random(3);
    FakeClock clock;
    CHandSink sink;
    std::uint32_t games = 0;
    CGameTable table(tableSettings(3), random, clock, sink, games);
    std::string reason;
    ASSERT_TRUE(table.sitDown(41, "short", 0, 200, reason)) << reason;
    ASSERT_TRUE(table.sitDown(42, "middle", 1, 400, reason)) << reason;
    ASSERT_TRUE(table.sitDown(43, "deep", 2, 1000, reason)) << reason;
    for (std::uint32_t id : {41u, 42u, 43u})
        table.setAutoBlinds(id, true);
    table.tick();
    ASSERT_EQ(table.handsDealt(), 1u);
    while (sink.hands.empty() && table.dealer().handRunning())
    {
        const std::size_t seat = table.dealer().activeSeat();
        ASSERT_LT(seat, 3u);
        const auto o = table.dealer().options();
        const int action = o.actions.count(paAllIn) ? paAllIn : (o.actions.count(paCall) ? paCall : paCheck);
        ASSERT_TRUE(table.act(table.dealer().playerAt(seat), action, 0, reason)) << reason;
        table.tick();
    }
    ASSERT_EQ(sink.hands.size(), 1u);
    const CHandRecord& hand = sink.hands.front();
    // The main pot of 600 goes to any of the three, the side pot of 400 to middle or deep; the deep
    // stack's uncalled 600 is no award.
    std::map<std::size_t, long long> paid;
    for (const CHandRecord::CAward& a : hand.awards)
    {
        paid[a.pot] += a.amount;
        EXPECT_TRUE(a.nick == "short" || a.nick == "middle" || a.nick == "deep") << a.nick;
        if (a.pot == 1)
            EXPECT_NE(a.nick, "short") << "the short stack is not in the side pot";
    }
    EXPECT_EQ(paid, (std::map<std::size_t, long long>{{0, 600}, {1, 400}}));
}

// The client turns the automatic blinds on just after sitting down; when the hand started
// meanwhile and the seat is asked for its blind, turning them on posts it and the hand goes on.
TEST(GameTable, AutomaticBlindsTurnedOnWhileTheSeatIsAskedForItsBlindPostIt)
{
    CSeededRandom random(5);
    FakeClock clock;
    RecordingSink sink;
    std::uint32_t games = 0;
    CGameTable table(tableSettings(2), random, clock, sink, games);
    table.subscribe(1, 42);
    std::string reason;
    ASSERT_TRUE(table.sitDown(42, "me", 0, 500, reason)) << reason;
    table.addBots(1, 500);
    table.tick();
    ASSERT_EQ(table.handsDealt(), 1u);
    ASSERT_EQ(table.dealer().activeSeat(), 0u);
    const int blind = table.dealer().awaitingBlind();
    ASSERT_NE(blind, 0) << "the person is asked for a blind";
    const auto before = sink.states.size();
    table.setAutoBlinds(42, true);
    EXPECT_EQ(table.dealer().awaitingBlind() == blind && table.dealer().activeSeat() == 0u, false)
        << "still asked for the blind";
    EXPECT_EQ(table.dealer().betAt(0), blind == paSmallBlind ? 5 : 10);
    EXPECT_GT(sink.states.size(), before) << "the posted blind is told to the table";
    // Turned off again while not asked: nothing is posted.
    table.setAutoBlinds(42, false);
    EXPECT_EQ(table.dealer().betAt(0), blind == paSmallBlind ? 5 : 10);
}

TEST(GameTable, APlayerWhoLeavesOnHisTurnPassesItOnAtOnce)
{
    CSeededRandom random(5);
    FakeClock clock;
    RecordingSink sink;
    std::uint32_t games = 0;
    CGameTable table(tableSettings(3), random, clock, sink, games);
    table.subscribe(1, 42);
    std::string reason;
    ASSERT_TRUE(table.sitDown(42, "me", 0, 500, reason)) << reason;
    table.addBots(2, 500);
    table.tick();
    ASSERT_EQ(table.dealer().activeSeat(), 0u);
    clock.m_now += 5 * 1000000;
    table.tick();
    table.standUp(42);
    table.tick();
    EXPECT_EQ(table.handsDealt(), 2u);
    ASSERT_EQ(sink.returned.size(), 1u);
    EXPECT_EQ(sink.returned[0].first, 42u);
    EXPECT_GT(sink.returned[0].second, 0);
    EXPECT_EQ(sink.timeouts, 0);
    EXPECT_TRUE(sink.failures.empty());
}

// A player who leaves as the next hand is dealt, out of his turn, ends the hand when his fold
// leaves one seat in it: the seat whose turn it was loses the turn by an event the clients replay,
// so every watcher gets the finished hand; the leaver's chips come back once, as he leaves.
TEST(GameTable, ALeaveAsTheHandIsDealtEndsItInStatesThatReplay)
{
    enum ELeave
    {
        botToAct,           // heads-up, blinds posted: the bot has the turn
        otherAskedForBlind, // heads-up, the other person is asked for the big blind
        handOver,           // the hand is over, the next one not yet dealt
    };
    struct CCase
    {
        const char* name;
        ELeave when;
        // To the leaver: his 500 less what the other seat matched; a blind posted before the
        // cards goes back when nobody is left to play against.
        long long returned;
    };
    const CCase cases[] = {
        {"the bot to act", botToAct, 495},
        {"the other asked for the big blind", otherAskedForBlind, 500},
        {"between two hands", handOver, -1},
    };
    constexpr std::uint32_t kLeaver = 42;
    constexpr std::uint32_t kOther = 43;
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSeededRandom random(5);
        FakeClock clock;
        RecordingSink sink;
        std::uint32_t games = 0;
        CGameTableSettings settings = tableSettings(2);
        settings.botDelayUs = 5 * 1000000;
        settings.handPauseUs = 2 * 1000000;
        CGameTable table(settings, random, clock, sink, games);
        table.subscribe(1, kLeaver);
        table.subscribe(2, 0); // a watcher
        std::string reason;
        if (c.when == otherAskedForBlind)
        {
            // The leaver has the button and posts the small blind; the other decides on his big one.
            ASSERT_TRUE(table.sitDown(kLeaver, "leaver", 0, 500, reason)) << reason;
            ASSERT_TRUE(table.sitDown(kOther, "other", 1, 500, reason)) << reason;
            table.setAutoBlinds(kLeaver, true);
        }
        else
        {
            // The bot has the button and the small blind; the leaver's big blind is posted for him.
            ASSERT_TRUE(table.sitDown(kLeaver, "leaver", 1, 500, reason)) << reason;
            table.setAutoBlinds(kLeaver, true);
            table.addBots(1, 500);
        }
        clock.m_now += settings.handPauseUs;
        table.tick();
        ASSERT_EQ(table.handsDealt(), 1u);
        ASSERT_TRUE(table.dealer().handRunning());
        const std::size_t turn = c.when == otherAskedForBlind ? 1u : 0u;
        ASSERT_EQ(table.dealer().activeSeat(), turn);
        if (c.when == otherAskedForBlind)
            ASSERT_EQ(table.dealer().awaitingBlind(), paBigBlind);
        long long expected = c.returned;
        if (c.when == handOver)
        {
            // The bot moves; the leaver folds or checks until the hand is over.
            for (int step = 0; step < 100 && table.dealer().handRunning(); ++step)
            {
                if (table.dealer().activeSeat() == 1u)
                {
                    const auto o = table.dealer().options();
                    ASSERT_TRUE(table.act(kLeaver, o.actions.count(paCheck) ? paCheck : paFold, 0, reason))
                        << reason;
                    continue;
                }
                clock.m_now += settings.botDelayUs;
                table.tick(1);
            }
            ASSERT_FALSE(table.dealer().handRunning());
            ASSERT_EQ(table.handsDealt(), 1u) << "the pause before the next hand is still running";
            expected = table.dealer().cashAt(1);
        }
        const std::size_t stateCount = sink.states.size();
        table.standUp(kLeaver);
        EXPECT_EQ(sink.returned, (std::vector<std::pair<std::uint32_t, long long>>{{kLeaver, expected}}))
            << "the chips come back once, as he leaves";
        EXPECT_TRUE(sink.failures.empty()) << sink.failures.front();
        EXPECT_EQ(sink.states.size(), stateCount + 2) << "both subscribers are told";
        for (std::size_t k = std::max(sink.states.size() - 2, stateCount); k < sink.states.size(); ++k)
        {
            const Poker::CClientGameState& state = sink.states[k].second;
            EXPECT_EQ(state.m_activeIdx, CDealer::kNoSeat) << "subscriber " << sink.states[k].first;
            EXPECT_EQ(state.m_tableState, static_cast<int>(tpFinished));
            EXPECT_EQ(state.m_seats[c.when == otherAskedForBlind ? 0 : 1].m_playerId, 0u)
                << "the seat is free at once";
        }
        // No chip is lost or made: the seat that stayed holds the rest.
        const std::size_t stayed = c.when == otherAskedForBlind ? 1u : 0u;
        EXPECT_EQ(table.dealer().cashAt(stayed) + expected, 1000);
        // Nothing more comes back later.
        for (int step = 0; step < 5; ++step)
        {
            clock.m_now += settings.handPauseUs + settings.botDelayUs;
            table.tick();
        }
        EXPECT_EQ(sink.returned.size(), 1u);
        EXPECT_TRUE(sink.failures.empty());
    }
}

// A player who leaves a hand that goes on without him takes his stack with him at once, less what
// he put in: that stays in the pot for the others. His seat is empty in the states that follow,
// which replay, and held (no one sits there) until the hand is over; the hand's record keeps him
// with what he lost, and nothing more comes back later.
TEST(GameTable, ALeaverStillInTheHandTakesHisStackAtOnceAndLeavesWhatHePutIn)
{
    class CHandSink : public RecordingSink
    {
    public:
        void handFinished(CGameTable&, CHandRecord&& hand) override { hands.push_back(std::move(hand)); }
        std::vector<CHandRecord> hands;
    };
    struct CCase
    {
        const char* name;
        std::size_t seat; // the bots take the other two; the button is seat 0
        long long putIn;
    };
    const CCase cases[] = {
        {"on the button, on his turn", 0, 0},
        {"the small blind", 1, 5},
        {"the big blind", 2, 10},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSeededRandom random(5);
        FakeClock clock;
        CHandSink sink;
        std::uint32_t games = 0;
        CGameTableSettings settings = tableSettings(3);
        settings.botDelayUs = 1000000;
        settings.handPauseUs = 5000000;
        CGameTable table(settings, random, clock, sink, games);
        table.subscribe(1, 42);
        table.subscribe(2, 0); // a watcher
        auto watched = [&sink]() -> const Poker::CClientGameState&
        {
            const auto it = std::find_if(sink.states.rbegin(), sink.states.rend(),
                                         [](const auto& s) { return s.first == 2; });
            return it->second;
        };
        std::string reason;
        ASSERT_TRUE(table.sitDown(42, "leaver", static_cast<int>(c.seat), 500, reason)) << reason;
        table.setAutoBlinds(42, true);
        table.addBots(2, 500);
        clock.m_now += settings.handPauseUs;
        table.tick();
        ASSERT_EQ(table.handsDealt(), 1u);
        ASSERT_TRUE(table.dealer().handRunning());
        ASSERT_EQ(table.dealer().activeSeat(), 0u) << "the button acts first";
        ASSERT_EQ(table.dealer().committedAt(c.seat), c.putIn);

        table.standUp(42);
        EXPECT_EQ(sink.returned, (std::vector<std::pair<std::uint32_t, long long>>{{42u, 500 - c.putIn}}))
            << "his stack less what he put in, as he leaves";
        ASSERT_TRUE(table.dealer().handRunning()) << "the bots play the hand on";
        EXPECT_EQ(table.dealer().seatOf(42), CDealer::kNoSeat);
        EXPECT_EQ(table.stackOf(42), -1);
        const Poker::CClientSeat& left = watched().m_seats[c.seat];
        EXPECT_EQ(left.m_playerId, 0u) << "the seat is empty at once";
        EXPECT_EQ(left.m_cash, 0);
        EXPECT_EQ(left.m_bet, c.putIn) << "what he put in lies where it was";
        EXPECT_NE(left.m_stateFlags & Poker::CBaseSeat::kReserved, 0u) << "the seat is held for the hand";
        EXPECT_FALSE(table.sitDown(43, "other", static_cast<int>(c.seat), 500, reason));
        EXPECT_EQ(reason, "the seat is taken");

        for (int step = 0; step < 100 && table.dealer().handRunning(); ++step)
        {
            clock.m_now += settings.botDelayUs;
            table.tick(1);
        }
        ASSERT_FALSE(table.dealer().handRunning());
        ASSERT_EQ(table.handsDealt(), 1u);
        EXPECT_EQ(sink.returned.size(), 1u) << "nothing comes back at the hand's end";
        // No chip is lost or made: the bots hold the rest.
        long long onTable = 0;
        for (std::size_t i = 0; i < 3; ++i)
            onTable += table.dealer().cashAt(i);
        EXPECT_EQ(onTable + sink.returned.front().second, 1500);
        // The hand's record has him with what he lost.
        ASSERT_EQ(sink.hands.size(), 1u);
        const auto& players = sink.hands.front().players;
        const auto him =
            std::find_if(players.begin(), players.end(), [](const auto& p) { return p.playerId == 42u; });
        ASSERT_NE(him, players.end());
        EXPECT_EQ(him->seat, c.seat);
        EXPECT_EQ(him->net, -c.putIn);
        EXPECT_EQ(watched().m_seats[c.seat].m_stateFlags & Poker::CBaseSeat::kReserved, 0u)
            << "the seat is free once the hand is over";
        EXPECT_TRUE(table.sitDown(43, "other", static_cast<int>(c.seat), 500, reason)) << reason;
        clock.m_now += settings.handPauseUs;
        table.tick();
        EXPECT_EQ(table.handsDealt(), 2u);
        EXPECT_EQ(sink.returned.size(), 1u);
        EXPECT_TRUE(sink.failures.empty()) << sink.failures.front();
    }
}

// Chips a seated player adds during a hand wait for the next one and count toward the table's
// maximum until then: a second top-up past it is refused with the reason, the chips on their way
// named; once the hand is over they are on the seat.
TEST(GameTable, ChipsAddedDuringAHandCountTowardTheMaximumUntilTheNextHand)
{
    CSeededRandom random(5);
    FakeClock clock;
    RecordingSink sink;
    std::uint32_t games = 0;
    CGameTableSettings settings = tableSettings(3);
    settings.botDelayUs = 1000000;
    settings.handPauseUs = 5000000;
    CGameTable table(settings, random, clock, sink, games);
    table.subscribe(1, 42);
    std::string reason;
    ASSERT_TRUE(table.sitDown(42, "me", 0, 400, reason)) << reason;
    table.setAutoBlinds(42, true);
    table.addBots(2, 500);
    clock.m_now += settings.handPauseUs;
    table.tick();
    ASSERT_TRUE(table.dealer().handRunning());
    const long long most = table.maxBuyIn() - 400;
    struct CAsk
    {
        long long amount;
        bool taken;
        const char* refusal;
    };
    const CAsk asks[] = {
        {0, false, "add an amount above zero"},
        {most, true, ""},
        {most, false,
         "with the chips added for the next hand (600) the seat would pass the table's maximum of 1000"},
        {1, false,
         "with the chips added for the next hand (600) the seat would pass the table's maximum of 1000"},
    };
    for (const CAsk& ask : asks)
    {
        SCOPED_TRACE(ask.amount);
        reason.clear();
        EXPECT_EQ(table.sitDown(42, "me", 0, ask.amount, reason), ask.taken);
        EXPECT_EQ(reason, ask.refusal);
    }
    EXPECT_EQ(table.stackOf(42), table.maxBuyIn()) << "the seat with its chips on their way";
    for (int step = 0; step < 100 && table.dealer().handRunning(); ++step)
    {
        clock.m_now += settings.botDelayUs;
        table.tick(1);
    }
    ASSERT_FALSE(table.dealer().handRunning());
    const long long afterHand = table.stackOf(42);
    clock.m_now += settings.handPauseUs;
    table.tick(1);
    ASSERT_EQ(table.handsDealt(), 2u);
    EXPECT_EQ(table.stackOf(42), afterHand) << "the chips reached the seat with the next hand";
    EXPECT_GE(table.dealer().cashAt(0) + table.dealer().betAt(0), most);
    EXPECT_TRUE(sink.failures.empty()) << sink.failures.front();
}

// A Chinese hand goes on without a player who places his cards as it is dealt and leaves: his
// seat is not scored, the others see of his cards what they saw as he left (a classic hand
// stays face down), the states replay, and his whole stack comes back once as the hand ends.
TEST(GameTable, AChineseHandLeftAfterThePlacementKeepsTheLeaversCardsAsTheyWereSeen)
{
    for (const int gameType : {'N', 'F'})
    {
        SCOPED_TRACE(std::string("game ") + static_cast<char>(gameType));
        CSeededRandom random(3);
        FakeClock clock;
        RecordingSink sink;
        std::uint32_t games = 0;
        CGameTableSettings settings = tableSettings(3);
        settings.rules.gameType = gameType;
        settings.rules.potType = 'O';
        settings.botDelayUs = 1000000;
        settings.handPauseUs = 2000000;
        CGameTable table(settings, random, clock, sink, games);
        table.subscribe(1, 42);
        table.subscribe(2, 0); // a watcher
        auto watched = [&sink]() -> const Poker::CClientGameState&
        {
            const auto it = std::find_if(sink.states.rbegin(), sink.states.rend(),
                                         [](const auto& s) { return s.first == 2; });
            return it->second;
        };
        std::string reason;
        // Left of the button he is dealt first.
        ASSERT_TRUE(table.sitDown(42, "leaver", 1, 1000, reason)) << reason;
        table.addBots(2, 1000);
        clock.m_now += settings.handPauseUs;
        table.tick();
        ASSERT_EQ(table.handsDealt(), 1u);
        ASSERT_EQ(table.dealer().activeSeat(), 1u);
        ASSERT_TRUE(table.act(42, paChinesePlay, 0, reason, table.dealer().chinesePlacementFor(1))) << reason;
        ASSERT_TRUE(table.dealer().handRunning());
        table.standUp(42);
        const std::vector<int> seenAsHeLeft = watched().m_seats[1].m_cards.cards();
        ASSERT_FALSE(seenAsHeLeft.empty());
        if (gameType == 'N')
            ASSERT_EQ(std::count(seenAsHeLeft.begin(), seenAsHeLeft.end(), -1),
                      static_cast<long>(seenAsHeLeft.size()));
        for (int step = 0; step < 100 && table.dealer().handRunning(); ++step)
        {
            clock.m_now += settings.botDelayUs;
            table.tick(1);
        }
        ASSERT_FALSE(table.dealer().handRunning());
        EXPECT_TRUE(sink.failures.empty()) << sink.failures.front();
        // The scored state still shows his seat; then it is free and his chips are back.
        const auto scored =
            std::find_if(sink.states.begin(), sink.states.end(),
                         [](const auto& s) { return s.first == 2 && s.second.m_tableState == tpFinished; });
        ASSERT_NE(scored, sink.states.end());
        ASSERT_EQ(scored->second.m_seats[1].m_playerId, 42u);
        EXPECT_EQ(scored->second.m_seats[1].m_cards.cards(), seenAsHeLeft);
        EXPECT_EQ(watched().m_seats[1].m_playerId, 0u);
        EXPECT_EQ(sink.returned, (std::vector<std::pair<std::uint32_t, long long>>{{42u, 1000}}));
        clock.m_now += settings.handPauseUs;
        table.tick();
        EXPECT_EQ(sink.returned.size(), 1u);
        EXPECT_TRUE(sink.failures.empty());
    }
}

TEST(GameTable, AWaitingPlayerGetsTheSeatABotGivesUp)
{
    CSeededRandom random(6);
    FakeClock clock;
    RecordingSink sink;
    std::uint32_t games = 0;
    CGameTable table(tableSettings(3), random, clock, sink, games);
    table.addBots(3, 500);
    table.tick();
    std::string reason;
    ASSERT_TRUE(table.joinWaitList(42, "me", reason)) << reason;
    for (int i = 0; i < 5 && sink.reserved.empty(); ++i)
    {
        table.tick();
        clock.m_now += 300000; // past the pause after a hand of bots alone
    }
    ASSERT_EQ(sink.reserved.size(), 1u);
    EXPECT_EQ(sink.reserved[0].first, 42u);
    EXPECT_TRUE(table.waitListPlayers().empty()); // offered a seat: off the list as clients see it
    const int seat = sink.reserved[0].second;
    EXPECT_FALSE(table.sitDown(43, "other", seat, 500, reason));
    EXPECT_TRUE(table.sitDown(42, "me", seat, 500, reason)) << reason;
    EXPECT_TRUE(table.waitListPlayers().empty());
    EXPECT_TRUE(sink.failures.empty());
}

// Bots playing among themselves for a watcher leave a pause between hands even when the room runs
// without pauses; a hand with a person in it is followed at once.
TEST(GameTable, HandsOfBotsAloneArePacedForWatchers)
{
    CSeededRandom random(8);
    FakeClock clock;
    RecordingSink sink;
    std::uint32_t games = 0;
    CGameTableSettings settings = tableSettings(3);
    settings.botHandPauseUs = 250000;
    CGameTable table(settings, random, clock, sink, games);
    table.subscribe(1, 42);
    table.addBots(3, 500);
    table.tick();
    ASSERT_EQ(table.handsDealt(), 1u);
    ASSERT_FALSE(table.dealer().handRunning());
    EXPECT_EQ(table.nextDueUs(), clock.m_now + 250000);
    clock.m_now += 249999;
    table.tick();
    EXPECT_EQ(table.handsDealt(), 1u);
    clock.m_now += 1;
    table.tick();
    EXPECT_EQ(table.handsDealt(), 2u);

    settings.info.m_tableId = 8;
    CGameTable withPlayer(settings, random, clock, sink, games);
    std::string reason;
    ASSERT_TRUE(withPlayer.sitDown(42, "me", 0, 500, reason)) << reason;
    withPlayer.addBots(2, 500);
    withPlayer.tick();
    ASSERT_EQ(withPlayer.handsDealt(), 1u);
    std::string unused;
    while (withPlayer.dealer().handRunning())
    {
        if (withPlayer.dealer().activeSeat() == 0)
        {
            ASSERT_TRUE(withPlayer.act(42, paFold, 0, unused)) << unused;
        }
        withPlayer.tick(1);
    }
    EXPECT_EQ(withPlayer.nextDueUs(), clock.m_now);
    EXPECT_TRUE(sink.failures.empty());
}

// A scored Chinese hand stays on the table for the scoring pause before the next one is dealt,
// also when the pause between hands is shorter; other games keep the pause between hands.
TEST(GameTable, AScoredChineseHandStaysUpForTheScoringPause)
{
    struct PauseCase
    {
        int gameType;
        char potType;
        std::int64_t handPauseUs;
        std::int64_t scoringPauseUs;
        std::int64_t expectedUs;
    };
    for (const PauseCase& c :
         {PauseCase{'F', 'O', 2000000, 8000000, 8000000}, PauseCase{'I', 'O', 0, 8000000, 8000000},
          PauseCase{'L', 'O', 0, 8000000, 8000000}, PauseCase{'M', 'O', 0, 8000000, 8000000},
          PauseCase{'N', 'O', 2000000, 8000000, 8000000}, PauseCase{'F', 'O', 9000000, 8000000, 9000000},
          PauseCase{'H', 'U', 2000000, 8000000, 2000000}})
    {
        SCOPED_TRACE(std::string("game ") + static_cast<char>(c.gameType));
        CSeededRandom random(12);
        FakeClock clock;
        RecordingSink sink;
        std::uint32_t games = 0;
        CGameTableSettings settings = tableSettings(3);
        settings.rules.gameType = c.gameType;
        settings.rules.potType = c.potType;
        settings.handPauseUs = c.handPauseUs;
        settings.scoringPauseUs = c.scoringPauseUs;
        CGameTable table(settings, random, clock, sink, games);
        std::string reason;
        ASSERT_TRUE(table.sitDown(42, "me", 0, 1000, reason)) << reason;
        table.addBots(2, 1000);
        table.tick();
        clock.m_now += c.handPauseUs; // the first hand also waits the pause between hands
        table.tick();
        ASSERT_EQ(table.handsDealt(), 1u);
        for (int moves = 0; table.dealer().handRunning() && moves < 100; ++moves)
        {
            if (table.dealer().activeSeat() == 0)
            {
                const bool chinese = table.dealer().options().actions.count(paChinesePlay) != 0;
                ASSERT_TRUE(table.act(42, chinese ? paChinesePlay : paFold, 0, reason,
                                      chinese ? table.dealer().chinesePlacementFor(0) : std::vector<int>{}))
                    << reason;
            }
            table.tick(1);
        }
        ASSERT_FALSE(table.dealer().handRunning());
        ASSERT_EQ(table.handsDealt(), 1u);
        const std::int64_t ended = clock.m_now;
        EXPECT_EQ(table.nextDueUs(), ended + c.expectedUs);
        clock.m_now = ended + c.expectedUs - 1;
        table.tick();
        EXPECT_EQ(table.handsDealt(), 1u) << "dealt before the pause ran out";
        clock.m_now = ended + c.expectedUs;
        table.tick();
        EXPECT_EQ(table.handsDealt(), 2u);
        EXPECT_TRUE(sink.failures.empty());
    }
}

// A Chinese turn that deals many cards gets the move seconds for every three cards, begun: five
// get twice the time, thirteen at once five times; a turn of one to three cards the plain time.
// The clock then places the hand only when that time has run out.
TEST(GameTable, AChineseTurnOfManyCardsGetsMoreTime)
{
    const struct
    {
        int gameType;
        std::vector<std::uint32_t> factors; // the person's turns in order
    } cases[] = {
        {'N', {5}},
        {'I', {2, 1, 1, 1, 1}},
        {'L', {2, 1, 1, 1, 1}},
        {'F', {2, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    constexpr std::int64_t kMicro = 1000000;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string("game ") + static_cast<char>(c.gameType));
        CSeededRandom random(21);
        FakeClock clock;
        RecordingSink sink;
        std::uint32_t games = 0;
        CGameTableSettings settings = tableSettings(3);
        settings.rules.gameType = c.gameType;
        settings.rules.potType = 'O';
        CGameTable table(settings, random, clock, sink, games);
        table.subscribe(1, 42);
        std::string reason;
        ASSERT_TRUE(table.sitDown(42, "me", 0, 1000, reason)) << reason;
        table.addBots(2, 1000);
        table.tick();
        ASSERT_EQ(table.handsDealt(), 1u);
        std::vector<std::uint32_t> factors;
        for (int moves = 0; table.dealer().handRunning() && moves < 100; ++moves)
        {
            if (table.dealer().activeSeat() != 0)
            {
                table.tick(1);
                continue;
            }
            const std::int64_t seconds = (table.nextDueUs() - clock.m_now) / kMicro;
            factors.push_back(static_cast<std::uint32_t>(seconds / settings.secPerMove));
            EXPECT_EQ(seconds % settings.secPerMove, 0) << "turn " << factors.size();
            EXPECT_EQ(sink.states.back().second.m_secPerMove, seconds)
                << "the client's clock, turn " << factors.size();
            // Just before the time runs out the turn is still the person's; then the clock places it.
            const int timeouts = sink.timeouts;
            clock.m_now = table.nextDueUs() - 1;
            table.tick();
            EXPECT_EQ(table.dealer().activeSeat(), 0u) << "turn " << factors.size();
            EXPECT_EQ(sink.timeouts, timeouts) << "turn " << factors.size();
            clock.m_now += 1;
            table.tick(1);
            EXPECT_EQ(sink.timeouts, timeouts + 1) << "turn " << factors.size();
        }
        EXPECT_FALSE(table.dealer().handRunning());
        EXPECT_EQ(factors, c.factors);
        EXPECT_TRUE(sink.failures.empty());
    }
}

} // namespace

namespace
{

// Routes the table's breaks to the tournament, as the game server does.
class TournamentSink : public RecordingSink
{
public:
    void betweenHands(CGameTable& table) override
    {
        const CSitAndGo::CNews news = sng->betweenHands(table);
        levels += news.levelChanged ? 1 : 0;
        if (news.finishedNow)
            table.close();
    }
    CSitAndGo* sng = nullptr;
    int levels = 0;
};

TEST(SitAndGo, BotsPlayItToOneWinnerWithRisingBlindsAndEveryPlaceGiven)
{
    Poker::CTournamentInfo info;
    info.m_id = 201;
    info.m_tournamentType = 'G';
    info.m_gameType = 'H';
    info.m_potType = 'U';
    info.m_maxPl = 6;
    info.m_tblSize = 6;
    CSitAndGo sng(info, 1500, 3);
    std::string reason;
    ASSERT_TRUE(sng.registerPlayer(42, "me", reason));
    EXPECT_FALSE(sng.registerPlayer(42, "me", reason));

    CSeededRandom random(11);
    FakeClock clock;
    TournamentSink sink;
    sink.sng = &sng;
    std::uint32_t games = 0;
    CGameTableSettings base;
    base.secPerMove = 10;
    CGameTable table(sng.tableSettings(900, base), random, clock, sink, games);
    sng.start(table, "2026-03-05 12:00:00");
    EXPECT_FALSE(sng.registerPlayer(43, "late", reason));
    // The record of the running game: six entries in play (bots too), started at the time given.
    EXPECT_EQ(sng.info().m_state, 'R');
    EXPECT_EQ(sng.info().m_numPlayersRegistered, 6u);
    EXPECT_EQ(sng.info().m_numPlayersLeft, 6u);
    EXPECT_EQ(sng.info().m_start, lum::base::CStringUtf8("2026-03-05 12:00:00"));
    EXPECT_EQ(sng.info().m_start, sng.startedAt());
    EXPECT_TRUE(sng.givenStart().empty());
    table.subscribe(1, 0);
    const long long chips = 6 * 1500;
    EXPECT_EQ(table.dealer().chipsInPlay(), chips);
    // The person never acts: the timer checks or folds for them.
    for (int step = 0; step < 200000 && !table.closed(); ++step)
    {
        table.tick(1);
        if (table.nextDueUs() > clock.m_now)
            clock.m_now = std::min(table.nextDueUs(), clock.m_now + 10 * 1000000);
        ASSERT_EQ(table.dealer().chipsInPlay(), chips);
    }
    ASSERT_TRUE(sng.finished());
    EXPECT_TRUE(sink.failures.empty());
    EXPECT_GE(sink.levels, 1);
    std::vector<std::uint32_t> places;
    std::set<std::uint32_t> players;
    for (const auto& [player, place] : sng.places())
    {
        places.push_back(place);
        players.insert(player);
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(players.size(), 6u);
    EXPECT_EQ(players.count(42), 1u);
}

} // namespace

// --- open-face Chinese -----------------------------------------------------------------------------

namespace
{

std::vector<int> cardsOf(const char* text)
{
    std::vector<int> cards;
    std::istringstream in(text);
    std::string one;
    while (in >> one)
        cards.push_back(card(one.c_str()));
    return cards;
}

CChineseRows rowsOf(const char* front, const char* middle, const char* back)
{
    CChineseRows rows;
    const char* texts[3] = {front, middle, back};
    for (std::size_t r = 0; r < 3; ++r)
    {
        rows[r] = cardsOf(texts[r]);
    }
    return rows;
}

int rowOfCard(const CChineseRows& rows, int c)
{
    for (int r = 0; r < 3; ++r)
        if (std::find(rows[static_cast<std::size_t>(r)].begin(), rows[static_cast<std::size_t>(r)].end(),
                      c) != rows[static_cast<std::size_t>(r)].end())
            return r;
    return -1;
}

// The placement of the active seat's unplaced cards into the rows of its planned hand.
std::vector<int> withRows(const CDealer& dealer, std::size_t seat, const CChineseRows& plan)
{
    const CChineseRows& placed = dealer.chineseRowsAt(seat);
    const std::size_t first = placed[0].size() + placed[1].size() + placed[2].size();
    const std::vector<int>& cards = dealer.cardsAt(seat);
    std::vector<int> positions;
    for (int r = 0; r < 3; ++r)
    {
        for (std::size_t p = first; p < cards.size(); ++p)
            if (rowOfCard(plan, cards[p]) == r)
                positions.push_back(static_cast<int>(p));
        if (r < 2)
            positions.push_back(-1);
    }
    return positions;
}

} // namespace

TEST(ChineseScoring, FoulsRoyaltiesAndPairPoints)
{
    const CChineseRows sound = rowsOf("Qs Qd 3c", "Ah Kh 9h 5h 2h", "8s 8d 8c 4s 4d");
    const CChineseRows middleAboveBack = rowsOf("Kd Ks Ad", "Jh Jc 10c 9c 6c", "7s 6d 5c 3d 2s");
    const CChineseRows frontAboveMiddle = rowsOf("10s 10d 10c", "Ah Kh Qs 5h 2h", "9s 9d 8c 8s 4d");
    const CChineseRows plain = rowsOf("Js 3d 2c", "Ac Qd 9s 7h 4c", "Kc Kd 6h 5s 3h");
    EXPECT_FALSE(chinesescoring::fouled(sound));
    EXPECT_FALSE(chinesescoring::fouled(plain));
    EXPECT_TRUE(chinesescoring::fouled(middleAboveBack));
    EXPECT_TRUE(chinesescoring::fouled(frontAboveMiddle));
    CChineseRows shortRow = sound;
    shortRow[1].pop_back();
    EXPECT_TRUE(chinesescoring::fouled(shortRow)) << "an incomplete hand fouls";

    struct RoyaltyCase
    {
        int row;
        const char* cards;
        int royalty;
    };
    const RoyaltyCase royalties[] = {
        {0, "6s 6d 2c", 1},         {0, "Qs Qd 3c", 7},        {0, "As Ad Kc", 9},
        {0, "5s 5d Kc", 0},         {0, "2s 2d 2c", 10},       {0, "As Ad Ac", 22},
        {1, "8s 8d 8c Ks 4d", 2},   {1, "Ah Kh 9h 5h 2h", 8},  {1, "8s 8d 8c 4s 4d", 12},
        {1, "Ks Kd 5c 4s 3d", 0},   {2, "9s 10d Jc Qs Kd", 2}, {2, "Ah Kh 9h 5h 2h", 4},
        {2, "8s 8d 8c 4s 4d", 6},   {2, "8s 8d 8c 8h 4d", 10}, {2, "9h 10h Jh Qh Kh", 15},
        {2, "10h Jh Qh Kh Ah", 25},
    };
    for (const RoyaltyCase& c : royalties)
    {
        EXPECT_EQ(chinesescoring::royalty(c.row, cardsOf(c.cards)), c.royalty) << c.row << " " << c.cards;
    }

    // A scoop is six points and the royalties; a fouled hand loses every row and earns none.
    const CChinesePairScore scoop = chinesescoring::scorePair(sound, middleAboveBack);
    EXPECT_EQ(scoop.rows, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(scoop.scoop, 3);
    EXPECT_EQ(scoop.total(), 6 + 7 + 8 + 6);
    EXPECT_EQ(chinesescoring::scorePair(middleAboveBack, sound).total(), -scoop.total());
    EXPECT_EQ(chinesescoring::scorePair(middleAboveBack, frontAboveMiddle).total(), 0) << "both fouled";
    const CChinesePairScore split = chinesescoring::scorePair(plain, sound);
    EXPECT_EQ(split.rows, (std::array<int, 3>{-1, -1, -1}));
    const CChinesePairScore mixed =
        chinesescoring::scorePair(rowsOf("Js 3d 2c", "Ac Qd 9s 7h 4c", "Kc Kd 6h 5s 3h"),
                                  rowsOf("10h 4d 2d", "As Qh 9d 7c 3s", "Qc Qd 6d 5h 3c"));
    EXPECT_EQ(mixed.rows, (std::array<int, 3>{1, 1, 1}));
    const CChinesePairScore twoOne =
        chinesescoring::scorePair(rowsOf("Js 3d 2c", "Ac Qd 9s 7h 4c", "Kc Kd 6h 5s 3h"),
                                  rowsOf("Ah 4d 2d", "As Qh 9d 7c 3s", "Qc Qd 6d 5h 3c"));
    EXPECT_EQ(twoOne.rows, (std::array<int, 3>{-1, 1, 1}));
    EXPECT_EQ(twoOne.scoop, 0);
    EXPECT_EQ(twoOne.total(), 1);
}

// A hand of two seats dealt from a stacked deck: five cards each, then one a turn, every state
// replaying for each seat and a watcher; bad placements are refused; the fouled hand pays the
// scoop and the other's royalties at the point value, at most its stack.
TEST(DealerChinese, AHandIsDealtPlacedAndScoredAndTheFoulPays)
{
    const CChineseRows sound = rowsOf("Qs Qd 3c", "Ah Kh 9h 5h 2h", "8s 8d 8c 4s 4d");
    const CChineseRows fouled = rowsOf("Kd Ks Ad", "Jh Jc 10c 9c 6c", "7s 6d 5c 3d 2s");
    struct StackCase
    {
        long long fouledStack;
        long long paid;
    };
    for (const StackCase& c : {StackCase{1000, 270}, StackCase{100, 100}})
    {
        CSeededRandom random(5);
        CDealerRules rules;
        rules.gameType = 'F';
        rules.potType = 'O';
        rules.smallBlind = 10;
        rules.bigBlind = 10;
        CDealer dealer(rules, 2, random);
        dealer.seatPlayer(0, 70, "fouls", c.fouledStack);
        dealer.seatPlayer(1, 71, "sound", 1000);
        // The button is seat 0: seat 1 is dealt first, five cards each, then one card a turn.
        auto flat = [](const CChineseRows& rows)
        {
            std::vector<int> all;
            for (const auto& r : rows)
                all.insert(all.end(), r.begin(), r.end());
            return all;
        };
        const std::vector<int> first = flat(sound);
        const std::vector<int> second = flat(fouled);
        std::vector<int> deck(first.begin(), first.begin() + 5);
        deck.insert(deck.end(), second.begin(), second.begin() + 5);
        for (std::size_t k = 5; k < 13; ++k)
        {
            deck.push_back(first[k]);
            deck.push_back(second[k]);
        }
        dealer.stackDeck(deck);
        Viewers viewers(dealer);
        viewers.publish();
        const long long chips = dealer.chipsInPlay();
        dealer.beginHand(1);
        viewers.publish();
        dealer.dealHand();
        viewers.publish();

        ASSERT_EQ(dealer.activeSeat(), 1u);
        EXPECT_EQ(dealer.options().actions, (std::set<int>{paChinesePlay}));
        EXPECT_EQ(dealer.cardsAt(1), std::vector<int>(first.begin(), first.begin() + 5));
        EXPECT_TRUE(dealer.cardsAt(0).empty()) << "the second seat is dealt on its turn";
        std::string reason;
        EXPECT_FALSE(dealer.act(1, paChinesePlay, 0, reason, {0, 1, 2, 3, -1, 4, -1})) << "four in front";
        EXPECT_FALSE(dealer.act(1, paChinesePlay, 0, reason, {0, 1, -1, 2, -1, 3})) << "a card left out";
        EXPECT_FALSE(dealer.act(1, paChinesePlay, 0, reason, {0, 0, -1, 2, 3, -1, 4})) << "a card twice";
        EXPECT_FALSE(dealer.act(1, paChinesePlay, 0, reason, {0, 1, -1, 2, 3, -1, 4, 5})) << "no such card";
        EXPECT_FALSE(dealer.act(1, paChinesePlay, 0, reason, {0, -1, 1, -1, 2, -1, 3, 4})) << "a fourth row";
        EXPECT_FALSE(dealer.act(0, paChinesePlay, 0, reason, {})) << "not its turn";
        EXPECT_FALSE(dealer.act(1, paFold, 0, reason));
        EXPECT_TRUE(dealer.chineseRowsAt(1)[2].empty());

        int turns = 0;
        while (dealer.handRunning())
        {
            const std::size_t seat = dealer.activeSeat();
            ASSERT_NE(seat, CDealer::kNoSeat);
            const CChineseRows& plan = seat == 1 ? sound : fouled;
            ASSERT_TRUE(dealer.act(seat, paChinesePlay, 0, reason, withRows(dealer, seat, plan))) << reason;
            viewers.publish();
            ++turns;
            if (dealer.handRunning())
            {
                // A placed card cannot be placed again.
                const std::size_t next = dealer.activeSeat();
                EXPECT_FALSE(dealer.act(next, paChinesePlay, 0, reason, {0, -1, -1}));
            }
        }
        EXPECT_EQ(turns, 18);
        for (std::size_t r = 0; r < 3; ++r)
        {
            std::vector<int> want = sound[r];
            std::sort(want.begin(), want.end(), std::greater<int>());
            EXPECT_EQ(dealer.chineseRowsAt(1)[r], want);
        }
        EXPECT_EQ(dealer.chinesePoints()[1], 27);
        EXPECT_EQ(dealer.chinesePoints()[0], -27);
        EXPECT_EQ(dealer.lastWinnings()[1], c.paid);
        EXPECT_EQ(dealer.lastWinnings()[0], -c.paid);
        EXPECT_EQ(dealer.cashAt(1), 1000 + c.paid);
        EXPECT_EQ(dealer.cashAt(0), c.fouledStack - c.paid);
        EXPECT_EQ(dealer.chipsInPlay(), chips);

        // The finished state carries the results the table shows: pairwise, by row and in all.
        const Poker::CClientGameState shown = dealer.stateFor(0);
        EXPECT_EQ(shown.m_tableState, tpFinished);
        ASSERT_EQ(shown.m_chineseP2PResults.size(), 1u);
        EXPECT_EQ(shown.chineseP2PResultAt(1, 0).m_points, 27);
        EXPECT_EQ(shown.chineseP2PTotalAt(0).m_points, -27);
        const Poker::CChinesePlayerHandResults won = shown.chinesePlayerHandResultsAt(1);
        ASSERT_EQ(won.m_handResults.size(), 3u);
        EXPECT_EQ(won.m_handResults[0].m_points, 1);
        EXPECT_EQ(won.m_handResults[0].m_bonusPoints, 7);
        EXPECT_EQ(won.m_handResults[1].m_bonusPoints, 8);
        EXPECT_EQ(won.m_handResults[2].m_bonusPoints, 6);
        EXPECT_EQ(won.m_extraPoints, 3);
        EXPECT_EQ(shown.chineseHandResultsFor(-1).getPlayerPoints(70), -27);
        const Poker::CCardsSet& rows = shown.m_seats[0].m_cards;
        EXPECT_EQ(rows.chineseHandSize(0), 3u);
        EXPECT_EQ(rows.chineseHandSize(2), 5u);
        EXPECT_TRUE(rows.cardsOutsideHands().empty());
        EXPECT_EQ(announcedWinners(viewers), (std::map<std::size_t, long long>{{1, c.paid}}));
        EXPECT_TRUE(dealer.shownAt(0) && dealer.shownAt(1)) << "the hand history shows both hands";
    }
}

// Seats that do not place in time and bots place every card legally: hands of three seats replay,
// end with full rows, score to zero and keep the chips.
TEST(DealerChinese, TimedOutAndBotPlacementsFillTheRowsAndConserveChips)
{
    CSeededRandom random(20261230);
    CDealerRules rules;
    rules.gameType = 'F';
    rules.potType = 'O';
    rules.smallBlind = 2;
    rules.bigBlind = 2;
    CDealer dealer(rules, 3, random);
    for (std::size_t i = 0; i < 3; ++i)
        dealer.seatPlayer(i, 80 + static_cast<std::uint32_t>(i), "p" + std::to_string(i), 400);
    Viewers viewers(dealer);
    viewers.publish();
    const long long chips = dealer.chipsInPlay();
    std::size_t fouls = 0;
    for (std::uint32_t hand = 1; hand <= 30 && dealer.canStartHand(); ++hand)
    {
        dealer.beginHand(hand);
        viewers.publish();
        dealer.dealHand();
        viewers.publish();
        for (int moves = 0; dealer.handRunning(); ++moves)
        {
            ASSERT_LT(moves, 40);
            const std::size_t seat = dealer.activeSeat();
            if (seat == 2)
                dealer.timeOut(seat);
            else
            {
                std::string reason;
                ASSERT_TRUE(dealer.act(seat, paChinesePlay, 0, reason, dealer.chinesePlacementFor(seat)))
                    << reason;
            }
            viewers.publish();
        }
        int sum = 0;
        for (std::size_t i = 0; i < 3; ++i)
        {
            if (!dealer.dealtIn(i))
                continue;
            const CChineseRows& rows = dealer.chineseRowsAt(i);
            for (std::size_t r = 0; r < 3; ++r)
                ASSERT_EQ(rows[r].size(), kChineseRowSize[r]) << "hand " << hand << " seat " << i;
            fouls += chinesescoring::fouled(rows) ? 1 : 0;
            sum += dealer.chinesePoints()[i];
        }
        EXPECT_EQ(sum, 0);
        EXPECT_EQ(dealer.chipsInPlay(), chips);
    }
    EXPECT_LT(fouls, 45u) << "the placement keeps most hands sound";
}

// A seat that arranged cards of its turn and let the clock run out keeps that arrangement: the
// clock places only the rest. An arrangement the turn cannot hold is refused and the last good
// one stays.
TEST(DealerChinese, TheClockKeepsTheSeatsArrangementAndPlacesTheRest)
{
    struct HoldCase
    {
        int gameType;
        const char* what;
        std::vector<int> held; // positions of the seat's cards, -1 between rows
        std::size_t placed;    // the cards the turn places
    };
    const HoldCase cases[] = {
        {'F', "two of five", {0, -1, -1, 1}, 5},
        {'F', "all five, low cards in front", {0, 1, 2, -1, 3, 4, -1}, 5},
        {'N', "four of thirteen", {12, -1, 0, -1, 1, 2}, 13},
        {'N', "all thirteen", {10, 11, 12, -1, 0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9}, 13},
    };
    for (const HoldCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSeededRandom random(7);
        CDealerRules rules;
        rules.gameType = c.gameType;
        rules.potType = 'O';
        rules.smallBlind = 10;
        rules.bigBlind = 10;
        CDealer dealer(rules, 2, random);
        dealer.seatPlayer(0, 70, "a", 1000);
        dealer.seatPlayer(1, 71, "b", 1000);
        dealer.beginHand(1);
        dealer.dealHand();
        const std::size_t seat = dealer.activeSeat();
        ASSERT_NE(seat, CDealer::kNoSeat);
        const std::vector<int> cards = dealer.cardsAt(seat);
        ASSERT_EQ(cards.size(), c.placed);
        std::string reason;
        ASSERT_TRUE(dealer.holdChinesePlacement(seat, c.held, reason)) << reason;
        for (const std::vector<int>& refused :
             {std::vector<int>{0, 1, 2, 3, -1}, std::vector<int>{0, 0}, std::vector<int>{-1, -1, -1, 0},
              std::vector<int>{static_cast<int>(c.placed)}})
            EXPECT_FALSE(dealer.holdChinesePlacement(seat, refused, reason)) << refused.size();
        dealer.timeOut(seat);
        ASSERT_NE(dealer.activeSeat(), seat) << "the clock placed the seat's cards";
        const CChineseRows& rows = dealer.chineseRowsAt(seat);
        EXPECT_EQ(rows[0].size() + rows[1].size() + rows[2].size(), c.placed);
        int row = 0;
        for (const int p : c.held)
        {
            if (p == -1)
                ++row;
            else
                EXPECT_EQ(rowOfCard(rows, cards[static_cast<std::size_t>(p)]), row) << "position " << p;
        }
    }
}

// Every Chinese kind deals by its own turns: the cards dealt and placed in each turn, the
// discards set aside, as many turns as the game's rounds; a placement of the wrong count is
// refused. The bots' hands fill the rows, score to zero and keep the chips; classic Chinese
// hands stay face down until the showdown.
TEST(DealerChinese, EachKindDealsItsOwnTurns)
{
    using Turn = std::pair<std::size_t, std::size_t>; // cards dealt, cards placed
    using Turns = std::vector<Turn>;
    auto repeated = [](Turn first, Turn later, std::size_t n)
    {
        Turns turns{first};
        turns.insert(turns.end(), n, later);
        return turns;
    };
    struct KindCase
    {
        int gameType;
        std::size_t seats;
        Turns turns;
    };
    const KindCase cases[] = {
        {'N', 4, {{13, 13}}},
        {'F', 2, repeated({5, 5}, {1, 1}, 8)},
        {'U', 4, repeated({5, 5}, {4, 4}, 2)},
        {'I', 3, repeated({5, 5}, {3, 2}, 4)},
        {'L', 3, repeated({5, 5}, {3, 2}, 4)},
        {'M', 3, repeated({5, 5}, {3, 2}, 4)},
    };
    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(std::string("game ") + static_cast<char>(c.gameType));
        const Poker::CGameParameters params(c.gameType);
        ASSERT_EQ(c.turns.size(), params.m_showdownRound) << "one turn a round of the game";
        ASSERT_LE(c.seats, params.maxPlayers());
        CSeededRandom random(static_cast<std::uint32_t>(c.gameType));
        CDealerRules rules;
        rules.gameType = c.gameType;
        rules.potType = 'O';
        rules.smallBlind = 2;
        rules.bigBlind = 2;
        CDealer dealer(rules, c.seats, random);
        for (std::size_t i = 0; i < c.seats; ++i)
            dealer.seatPlayer(i, 90 + static_cast<std::uint32_t>(i), "p" + std::to_string(i), 400);
        Viewers viewers(dealer);
        viewers.publish();
        const long long chips = dealer.chipsInPlay();
        for (std::uint32_t hand = 1; hand <= 3; ++hand)
        {
            dealer.beginHand(hand);
            viewers.publish();
            dealer.dealHand();
            viewers.publish();
            std::map<std::size_t, Turns> seen;
            for (int moves = 0; dealer.handRunning(); ++moves)
            {
                ASSERT_LT(moves, 60);
                const std::size_t seat = dealer.activeSeat();
                ASSERT_NE(seat, CDealer::kNoSeat);
                EXPECT_EQ(dealer.options().actions, (std::set<int>{paChinesePlay}));
                const CChineseRows& rows = dealer.chineseRowsAt(seat);
                const std::size_t placed = rows[0].size() + rows[1].size() + rows[2].size();
                const std::size_t dealt = dealer.cardsAt(seat).size() - placed;
                const std::vector<int> plan = dealer.chinesePlacementFor(seat);
                const auto toPlace = static_cast<std::size_t>(
                    std::count_if(plan.begin(), plan.end(), [](int p) { return p != -1; }));
                seen[seat].push_back({dealt, toPlace});
                std::string reason;
                if (toPlace < dealt)
                {
                    // Every card dealt, or one too few, is refused: one card is discarded. The
                    // discard goes to a row with room (the last turn has none: the row is full).
                    int extra = -1;
                    for (std::size_t p = placed; p < placed + dealt; ++p)
                        if (std::find(plan.begin(), plan.end(), static_cast<int>(p)) == plan.end())
                            extra = static_cast<int>(p);
                    std::vector<int> all;
                    std::size_t row = 0;
                    std::size_t inRow = rows[0].size();
                    bool added = false;
                    for (const int p : plan)
                    {
                        if (p == -1)
                        {
                            if (!added && inRow < kChineseRowSize[row])
                            {
                                all.push_back(extra);
                                added = true;
                            }
                            inRow = rows[++row].size();
                        }
                        else
                            ++inRow;
                        all.push_back(p);
                    }
                    if (!added)
                        all.push_back(extra);
                    EXPECT_FALSE(dealer.act(seat, paChinesePlay, 0, reason, all)) << "no discard";
                    if (placed + dealt <= 13)
                        EXPECT_NE(reason.find("discard"), std::string::npos) << reason;
                    std::vector<int> fewer = plan;
                    fewer.erase(std::find_if(fewer.begin(), fewer.end(), [](int p) { return p != -1; }));
                    EXPECT_FALSE(dealer.act(seat, paChinesePlay, 0, reason, fewer)) << "two discards";
                    EXPECT_EQ(dealer.activeSeat(), seat);
                }
                ASSERT_TRUE(dealer.act(seat, paChinesePlay, 0, reason, plan)) << reason;
                viewers.publish();
            }
            int sum = 0;
            for (std::size_t i = 0; i < c.seats; ++i)
            {
                EXPECT_EQ(seen[i], c.turns) << "seat " << i << " hand " << hand;
                const CChineseRows& rows = dealer.chineseRowsAt(i);
                for (std::size_t r = 0; r < 3; ++r)
                    ASSERT_EQ(rows[r].size(), kChineseRowSize[r]);
                std::size_t discards = 0;
                for (const Turn& t : c.turns)
                    discards += t.first - t.second;
                EXPECT_EQ(dealer.chineseDiscardsAt(i).size(), discards);
                EXPECT_EQ(dealer.cardsAt(i).size(), 13u) << "the discards leave the seat's cards";
                sum += dealer.chinesePoints()[i];
                // Every hand lies open at the showdown.
                const std::vector<int>& shown = dealer.stateFor(CDealer::kNoSeat).m_seats[i].m_cards.cards();
                EXPECT_EQ(std::count(shown.begin(), shown.end(), -1), 0);
                EXPECT_EQ(shown.size(), 13u);
            }
            EXPECT_EQ(sum, 0);
            EXPECT_EQ(dealer.chipsInPlay(), chips);
        }
    }
}

// In 2-7 Pineapple the middle is a low row: no pair, straight or flush, ten-high or lower, and
// the lower middle wins; the back has to beat the front only. The front and back earn their
// royalties, the middle none.
TEST(ChineseScoring, TwoSevenMiddleIsALowRow)
{
    struct FoulCase
    {
        const char* name;
        CChineseRows rows;
        bool openFace; // fouls in 'F'
        bool twoSeven; // fouls in 'L'
    };
    const FoulCase fouls[] = {
        {"low middle", rowsOf("Qs Qd 2c", "10s 8d 5c 4d 2h", "As Ad Ac 7d 8h"), true, false},
        {"jack-high middle", rowsOf("Qs Qd 2c", "Js 8d 5c 4d 2h", "As Ad Ac 7d 8h"), true, true},
        {"paired middle", rowsOf("Qs Qd 2c", "8s 8d 5c 4d 2h", "As Ad Ac 7d 9h"), true, true},
        {"straight middle", rowsOf("Qs Qd 2c", "6s 5d 4c 3d 2h", "As Ad Ac 7d 8h"), true, true},
        {"flush middle", rowsOf("Qs Qd 2c", "9h 7h 5h 4h 2h", "As Ad Ac 7d 8s"), true, true},
        {"back below front", rowsOf("Ks Kd 3c", "9s 7d 5c 4d 2h", "Qs Qh 10c 8d 6s"), true, true},
        {"high middle of open face", rowsOf("Js 3d 2c", "Ac Qd 9s 7h 4c", "Kc Kd 6h 5s 3h"), false, true},
        {"short middle", rowsOf("Qs Qd 2c", "9s 7d 5c 4d", "As Ad Ac 7d 8h"), true, true},
    };
    for (const FoulCase& c : fouls)
    {
        EXPECT_EQ(chinesescoring::fouled(c.rows, 'F'), c.openFace) << c.name;
        EXPECT_EQ(chinesescoring::fouled(c.rows, 'L'), c.twoSeven) << c.name;
        EXPECT_EQ(chinesescoring::fouled(c.rows, 'I'), c.openFace)
            << c.name << ": Pineapple scores as open face";
    }

    // Seven-five low beats ten-eight low; the fronts and backs as in open face.
    const CChineseRows sevenLow = rowsOf("Js 3d 2c", "7s 5d 4c 3h 2h", "Kc Kd 6h 6s 9h");
    const CChineseRows tenLow = rowsOf("10h 4d 2d", "10s 8d 6c 4h 2s", "Qc Qd 5h 5s 9c");
    const CChinesePairScore low = chinesescoring::scorePair(sevenLow, tenLow, 'L');
    EXPECT_EQ(low.rows, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(low.scoop, 3);
    EXPECT_EQ(low.royalties, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(chinesescoring::scorePair(tenLow, sevenLow, 'L').total(), -low.total());
    const CChineseRows otherSevenLow = rowsOf("10h 4d 2d", "7d 5c 4s 3c 2c", "Qc Qd 5h 5s 9c");
    EXPECT_EQ(chinesescoring::scorePair(sevenLow, otherSevenLow, 'L').rows[1], 0) << "equal lows tie";
    // The front's queens earn 7 and the back's straight 2, as in open face.
    const CChineseRows royal = rowsOf("Qs Qd 2c", "9s 7d 5c 4d 2h", "As Kd Qc Jc 10h");
    const CChinesePairScore paid = chinesescoring::scorePair(royal, tenLow, 'L');
    EXPECT_EQ(paid.royalties, (std::array<int, 3>{7, 0, 2}));
    EXPECT_EQ(paid.rows, (std::array<int, 3>{1, 1, 1}));
    // A fouled 2-7 hand loses every row to a sound one.
    const CChinesePairScore foul =
        chinesescoring::scorePair(rowsOf("Qs Qd 2c", "Js 8d 5c 4d 2h", "As Ad Ac 7d 8h"), tenLow, 'L');
    EXPECT_EQ(foul.rows, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(foul.total(), -6);
}

// A sound Pineapple hand with queens or better in front earns a fantasy hand: fourteen cards,
// fifteen in 2-7, and in the progressive kind more for a better front.
TEST(ChineseScoring, FantasyHandsByFrontRow)
{
    const char* middle = "Ah Kh 9h 5h 2h";
    const char* back = "8s 8d 8c 4s 4d";
    struct FantasyCase
    {
        const char* front;
        std::size_t pineapple, twoSeven, progressive, openFace;
    };
    const FantasyCase cases[] = {
        {"Js Jd 3c", 0, 0, 0, 0},    {"Qs Qd 3c", 14, 15, 14, 0}, {"Ks Kd 3c", 14, 15, 15, 0},
        {"As Ad 3c", 14, 15, 16, 0}, {"3s 3d 3c", 14, 15, 17, 0}, {"Ks Qd 3c", 0, 0, 0, 0},
    };
    for (const FantasyCase& c : cases)
    {
        const CChineseRows rows = rowsOf(c.front, middle, back);
        EXPECT_EQ(chinesescoring::fantasyCards('I', rows), c.pineapple) << c.front;
        EXPECT_EQ(chinesescoring::fantasyCards('M', rows), c.progressive) << c.front;
        EXPECT_EQ(chinesescoring::fantasyCards('F', rows), c.openFace) << c.front;
        // 2-7: the same fronts over a low middle.
        EXPECT_EQ(chinesescoring::fantasyCards('L', rowsOf(c.front, "9s 7d 5c 4d 2h", "6c 6d 6h 7c 8h")),
                  c.twoSeven)
            << c.front;
    }
    // Kings over a middle that beats the back foul: no fantasy.
    EXPECT_EQ(chinesescoring::fantasyCards('I', rowsOf("Ks Kd 3c", back, middle)), 0u);
}

// The fantasy hand: dealt at once the next hand, face down to the others, the seat's level bits
// set so its client arranges the whole hand; thirteen placed in one turn, the rest discarded.
TEST(DealerChinese, AFantasyHandIsDealtAtOnceAndPlacedFaceDown)
{
    CSeededRandom random(77);
    CDealerRules rules;
    rules.gameType = 'I';
    rules.potType = 'O';
    rules.smallBlind = 1;
    rules.bigBlind = 1;
    CDealer dealer(rules, 2, random);
    dealer.seatPlayer(0, 60, "plain", 1000);
    dealer.seatPlayer(1, 61, "queens", 1000);
    // Seat 1 (left of the button) is dealt first: five each, then three a turn.
    const CChineseRows queens = rowsOf("Qs Qd 3c", "Ah Kh 9h 5h 2h", "8s 8d 8c 4s 4d");
    const std::vector<int> first = cardsOf("Qs Qd 3c Ah Kh 9h 5h 2c 2h 8s 2d 8d 8c 3s 4s 4d 5d");
    const std::vector<int> second = cardsOf("Js Jd 10s 10d 9s 9d 7s 7d 6s 6d 3d 3h 5s 5c 4c 4h 2s");
    std::vector<int> deck(first.begin(), first.begin() + 5);
    deck.insert(deck.end(), second.begin(), second.begin() + 5);
    for (std::size_t k = 5; k < 17; k += 3)
    {
        deck.insert(deck.end(), first.begin() + static_cast<std::ptrdiff_t>(k),
                    first.begin() + static_cast<std::ptrdiff_t>(k + 3));
        deck.insert(deck.end(), second.begin() + static_cast<std::ptrdiff_t>(k),
                    second.begin() + static_cast<std::ptrdiff_t>(k + 3));
    }
    dealer.stackDeck(deck);
    Viewers viewers(dealer);
    viewers.publish();
    const long long chips = dealer.chipsInPlay();
    dealer.beginHand(1);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    std::string reason;
    while (dealer.handRunning())
    {
        const std::size_t seat = dealer.activeSeat();
        const std::vector<int> plan =
            seat == 1 ? withRows(dealer, seat, queens) : dealer.chinesePlacementFor(seat);
        ASSERT_TRUE(dealer.act(seat, paChinesePlay, 0, reason, plan)) << reason;
        viewers.publish();
    }
    ASSERT_FALSE(chinesescoring::fouled(dealer.chineseRowsAt(1), 'I'));
    EXPECT_EQ(dealer.chineseDiscardsAt(1), cardsOf("2c 2d 3s 5d"));
    EXPECT_EQ(dealer.fantasyCardsAt(1), 14u);
    EXPECT_EQ(dealer.fantasyCardsAt(0), 0u);

    dealer.beginHand(2);
    viewers.publish();
    dealer.dealHand();
    viewers.publish();
    auto level = [](const Poker::CClientGameState& s, std::size_t seat)
    { return s.m_seats[seat].m_stateFlags & Poker::CBaseSeat::kLevelMask; };
    EXPECT_NE(level(dealer.stateFor(1), 1), 0u) << "the seat's client arranges the whole hand";
    EXPECT_EQ(level(dealer.stateFor(0), 0), 0u);
    int fantasyTurns = 0;
    int plainTurns = 0;
    while (dealer.handRunning())
    {
        const std::size_t seat = dealer.activeSeat();
        ASSERT_NE(seat, CDealer::kNoSeat);
        if (seat == 1)
        {
            ++fantasyTurns;
            ASSERT_EQ(dealer.cardsAt(1).size(), 14u) << "fourteen cards at once";
            EXPECT_EQ(dealer.moveTimeFactor(1), 5u) << "fourteen cards get five times the move seconds";
            EXPECT_EQ(dealer.stateFor(1).m_seats[1].m_cards.cards(), dealer.cardsAt(1));
            const std::vector<int> others = dealer.stateFor(0).m_seats[1].m_cards.cards();
            EXPECT_EQ(others, std::vector<int>(14, -1)) << "face down to the others";
            std::vector<int> plan = dealer.chinesePlacementFor(1);
            EXPECT_EQ(std::count_if(plan.begin(), plan.end(), [](int p) { return p != -1; }), 13);
            std::vector<int> fewer = plan;
            fewer.erase(std::find_if(fewer.begin(), fewer.end(), [](int p) { return p != -1; }));
            EXPECT_FALSE(dealer.act(1, paChinesePlay, 0, reason, fewer)) << "twelve of fourteen";
            EXPECT_NE(reason.find("13"), std::string::npos) << reason;
            ASSERT_TRUE(dealer.act(1, paChinesePlay, 0, reason, plan)) << reason;
        }
        else
        {
            ++plainTurns;
            ASSERT_TRUE(dealer.act(seat, paChinesePlay, 0, reason, dealer.chinesePlacementFor(seat)))
                << reason;
        }
        viewers.publish();
    }
    EXPECT_EQ(fantasyTurns, 1);
    EXPECT_EQ(plainTurns, 5);
    EXPECT_EQ(dealer.chineseDiscardsAt(1).size(), 1u);
    const Poker::CClientGameState shown = dealer.stateFor(0);
    EXPECT_EQ(level(shown, 1), 0u);
    EXPECT_EQ(shown.m_seats[1].m_cards.cards().size(), 13u);
    EXPECT_EQ(
        std::count(shown.m_seats[1].m_cards.cards().begin(), shown.m_seats[1].m_cards.cards().end(), -1), 0)
        << "the fantasy hand turns up at the showdown";
    EXPECT_EQ(dealer.chipsInPlay(), chips);
}
