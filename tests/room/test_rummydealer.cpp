// The rummy dealer on its own: the groups and declarations it judges, the deal of two decks with
// their jokers, draws, discards, finishing and declaring, drops, points and pool scores, the pool
// confirmation, and every state replaying from the one before for each seat and a watcher.
#include "creplaycheck.h"
#include "crummydealer.h"
#include "crummyrules.h"
#include "crummytable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace localroom;

namespace
{

// Card codes: rank 0 (two) .. 12 (ace), suits 0 .. 3; printed jokers 52 .. 55.
constexpr int c(int rank, int suit)
{
    return rank * 4 + suit;
}
constexpr int kJ = 52;

// Every viewer's states, each checked by replay against the one before.
class CRummyWatch
{
public:
    explicit CRummyWatch(CRummyDealer& dealer) : m_dealer(dealer), m_last(dealer.seatCount() + 1) {}

    // Publishes the dealer's state to each seat and a watcher; "" or what failed to replay.
    std::string publish()
    {
        const std::vector<Poker::CAnimationEvent> events = m_dealer.takeEvents();
        for (std::size_t v = 0; v <= m_dealer.seatCount(); ++v)
        {
            const std::size_t viewer = v == m_dealer.seatCount() ? CRummyDealer::kNoSeat : v;
            auto state = std::make_unique<Poker::CRummyClientGameState>(m_dealer.stateFor(viewer));
            const std::string what =
                rummyReplayMismatch(m_last[v].get(), *state, m_last[v] ? events : decltype(events){});
            if (!what.empty())
                return "viewer " + std::to_string(viewer) + ": " + what;
            m_last[v] = std::move(state);
            ++states;
        }
        return std::string();
    }
    const Poker::CRummyClientGameState& last(std::size_t v) const { return *m_last.at(v); }
    std::size_t states = 0;

private:
    CRummyDealer& m_dealer;
    std::vector<std::unique_ptr<Poker::CRummyClientGameState>> m_last;
};

class RummyDealerTest : public ::testing::Test
{
protected:
    CRummyDealer& dealer(int gameType, std::size_t seats, std::size_t players, long long cash = 10000)
    {
        CRummyRules rules;
        rules.gameType = gameType;
        rules.pointValue = 2;
        rules.poolEntry = 500;
        m_dealer = std::make_unique<CRummyDealer>(rules, seats, m_random);
        m_dealer->setTableIds(77);
        for (std::size_t i = 0; i < players; ++i)
            m_dealer->seatPlayer(i, 100 + std::uint32_t(i), "P" + std::to_string(i), cash);
        m_watch = std::make_unique<CRummyWatch>(*m_dealer);
        return *m_dealer;
    }
    // A points deal with the top of the deck stacked: seat after the dealer gets the first card.
    void deal(const std::vector<int>& top = {})
    {
        m_dealer->stackDeck(top);
        m_dealer->beginDeal(++m_gameId);
        expectReplays();
        m_dealer->dealCards();
        expectReplays();
    }
    void expectReplays() { ASSERT_EQ(m_watch->publish(), ""); }
    bool act(std::size_t seat, int action, const std::vector<int>& cards = {})
    {
        std::string reason;
        const bool ok = m_dealer->act(seat, action, cards, reason);
        EXPECT_EQ(m_watch->publish(), "");
        return ok;
    }
    static std::vector<int> all(std::size_t n)
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(int(i));
        return out;
    }

    CSeededRandom m_random{20261216};
    std::unique_ptr<CRummyDealer> m_dealer;
    std::unique_ptr<CRummyWatch> m_watch;
    std::uint32_t m_gameId = 0;
};

// Stacked deal order for two seats (dealer seat 0 first deal): seat 1, seat 0, seat 1, ...; then the
// wild joker, then the open card, then the closed deck's top.
std::vector<int> twoSeatDeck(const std::vector<int>& seat0, const std::vector<int>& seat1, int wild, int open,
                             const std::vector<int>& closedTop)
{
    std::vector<int> top;
    for (std::size_t i = 0; i < 13; ++i)
    {
        top.push_back(seat1[i]);
        top.push_back(seat0[i]);
    }
    top.push_back(wild);
    top.push_back(open);
    top.insert(top.end(), closedTop.begin(), closedTop.end());
    return top;
}

// A winning 13: a pure row of spades, an impure row of hearts with a joker, a set of nines and a
// set of fours, plus a card to let go.
const std::vector<int> kWinning{c(0, 3), c(1, 3), c(2, 3), c(5, 2), c(6, 2), kJ,      c(7, 0),
                                c(7, 1), c(7, 2), c(2, 0), c(2, 1), c(2, 2), c(12, 0)};
const std::vector<int> kThird{c(0, 1),  c(1, 0),  c(3, 1),  c(4, 0), c(5, 3), c(6, 1), c(8, 2),
                              c(10, 0), c(11, 1), c(12, 3), c(0, 2), c(1, 2), c(4, 2)};
const std::vector<int> kLoser{c(3, 0),  c(4, 1), c(6, 3), c(8, 0), c(9, 1), c(10, 2), c(11, 3),
                              c(12, 1), c(0, 0), c(1, 1), c(3, 2), c(4, 3), c(5, 0)};

// The deck's top for three seats (dealt seat 1, seat 2, seat 0): seat 1 gets the winning 13 with
// the row of spades going on (2 3 4 5) instead of the card to let go, seat 2 the loser, seat 0
// the third; then the open card and the next two to draw. The winner's hand comes back too.
std::vector<int> threeSeatsTop(std::vector<int>& winner)
{
    winner = kWinning;
    winner.back() = c(3, 3);
    std::vector<int> top;
    for (std::size_t i = 0; i < 13; ++i)
    {
        top.push_back(winner[i]);
        top.push_back(kLoser[i]);
        top.push_back(kThird[i]);
    }
    top.push_back(c(9, 0));
    top.push_back(c(11, 2));
    top.push_back(c(10, 3));
    return top;
}

} // namespace

TEST(RummyRulesTest, GroupsAreJudgedAsSetsSequencesOrNothing)
{
    using rummyrules::EGroup;
    const int wild = c(9, 0); // jacks are wild
    const struct
    {
        std::vector<int> cards;
        EGroup kind;
    } cases[] = {
        {{c(3, 1), c(4, 1), c(5, 1)}, EGroup::PureSequence},
        {{c(12, 2), c(0, 2), c(1, 2)}, EGroup::PureSequence},   // ace low
        {{c(10, 0), c(11, 0), c(12, 0)}, EGroup::PureSequence}, // ace high
        {{c(8, 0), c(9, 0), c(10, 0)}, EGroup::PureSequence},   // a wild jack in its own place
        {{c(3, 1), kJ, c(5, 1)}, EGroup::Sequence},             // the joker fills the gap
        {{c(3, 1), c(9, 2), c(5, 1)}, EGroup::Sequence},        // a wild jack fills it
        {{c(3, 1), c(9, 2), c(6, 1)}, EGroup::Invalid},         // one wild card, two gaps
        {{c(3, 1), c(4, 1), c(4, 1)}, EGroup::Invalid},         // a rank twice
        {{c(3, 1), c(4, 2), c(5, 1)}, EGroup::Invalid},         // two suits
        {{c(6, 0), c(6, 1), c(6, 3)}, EGroup::Set},
        {{c(6, 0), c(6, 1), kJ, c(6, 3)}, EGroup::Set},
        {{c(6, 0), c(6, 0), c(6, 3)}, EGroup::Invalid},              // a suit twice
        {{c(6, 0), c(6, 1), c(6, 2), c(6, 3), kJ}, EGroup::Invalid}, // five in a set
        {{c(6, 0), c(6, 1)}, EGroup::Invalid},
        {{c(11, 1), c(12, 1), c(0, 1)}, EGroup::Invalid}, // no turning the corner
    };
    for (const auto& k : cases)
    {
        std::string text;
        for (int card : k.cards)
            text += std::to_string(card) + " ";
        EXPECT_EQ(rummyrules::judgeGroup(k.cards, wild), k.kind) << text;
    }
}

TEST(RummyRulesTest, DeclarationsNeedAPureSequenceAndASecondSequence)
{
    const int wild = c(9, 0);
    const std::vector<int> pure{c(0, 3), c(1, 3), c(2, 3)};
    const std::vector<int> impure{c(5, 2), kJ, c(7, 2)};
    const std::vector<int> set{c(7, 0), c(7, 1), c(7, 3)};
    const std::vector<int> set2{c(2, 0), c(2, 1), c(2, 2), c(3, 1)};
    EXPECT_FALSE(rummyrules::isValidDeclaration({pure, impure, set, set2}, wild)) << "a bad last group";
    const std::vector<int> set3{c(2, 0), c(2, 1), c(2, 2), c(9, 3)};
    EXPECT_TRUE(rummyrules::isValidDeclaration({pure, impure, set, set3}, wild));
    EXPECT_FALSE(rummyrules::isValidDeclaration({impure, impure, set, set3}, wild)) << "no pure sequence";
    EXPECT_FALSE(rummyrules::isValidDeclaration({pure, set, set, set3}, wild)) << "one sequence";

    // Points: a valid hand none; with the two sequences only the loose cards; else all, at most 80.
    EXPECT_EQ(rummyrules::handPoints({pure, impure, set, set3}, wild), 0);
    EXPECT_EQ(rummyrules::handPoints({pure, impure, set, {c(12, 0), c(0, 1)}}, wild), 12);
    EXPECT_EQ(rummyrules::handPoints({{c(12, 0), c(11, 1), c(10, 2), c(8, 3)},
                                      {c(12, 1), c(11, 2), c(10, 3), c(8, 0)},
                                      {c(12, 2), c(11, 3), c(10, 0), c(8, 1)}},
                                     wild),
              80);
    EXPECT_EQ(rummyrules::cardPoints(c(9, 2), wild), 0) << "a wild card counts nothing";
    EXPECT_EQ(rummyrules::cardPoints(c(12, 2), kJ), 0) << "aces are wild under a printed joker";
}

TEST(RummyRulesTest, TheBotsSearchFindsAWinningLayout)
{
    std::vector<int> hand = kWinning;
    hand.pop_back();
    const auto groups = rummyrules::findDeclaration(hand, c(9, 0));
    ASSERT_FALSE(groups.empty());
    EXPECT_TRUE(rummyrules::isValidDeclaration(groups, c(9, 0)));
    std::size_t cards = 0;
    for (const auto& g : groups)
        cards += g.size();
    EXPECT_EQ(cards, 12u);
    EXPECT_TRUE(rummyrules::findDeclaration(kLoser, c(9, 0)).empty());
}

TEST_F(RummyDealerTest, ADealGivesThirteenCardsACutWildJokerAndAnOpenCardFromTwoDecks)
{
    CRummyDealer& d = dealer('A', 4, 3);
    deal();
    std::map<int, int> seen;
    for (std::size_t s = 0; s < 3; ++s)
    {
        ASSERT_EQ(d.cardsAt(s).size(), 13u);
        for (int card : d.cardsAt(s))
            ++seen[card];
    }
    EXPECT_TRUE(d.cardsAt(3).empty());
    const Poker::CRummyClientGameState watcher = m_watch->last(4);
    ASSERT_NE(watcher.m_wildJoker, -1);
    ASSERT_EQ(watcher.m_openDeck.size(), 1u);
    EXPECT_EQ(watcher.m_openDeck.back().second, CRummyDealer::kNoSeat)
        << "the turned card comes from no seat";
    ++seen[watcher.m_wildJoker];
    ++seen[watcher.m_openDeck.back().first];
    for (const auto& [card, count] : seen)
        EXPECT_LE(count, card >= kJ ? 1 : 2) << card;
    // Seat 1 acts first; the others see backs only.
    EXPECT_EQ(watcher.m_activeIdx, 1u);
    EXPECT_EQ(watcher.m_rummyTableState, rpPlaying);
    EXPECT_EQ(watcher.m_seats[0].m_cards.cards(), std::vector<int>(13, -1));
    EXPECT_EQ(m_watch->last(1).m_availableActions, (std::set<int32_t>{raDrawOpen, raDrawClosed, raDrop}));
    EXPECT_TRUE(m_watch->last(0).m_availableActions.empty());
    EXPECT_EQ(m_watch->last(0).m_seats[0].m_stateFlags & CRummyDealer::kSeatDealt, CRummyDealer::kSeatDealt);
}

TEST_F(RummyDealerTest, AfterFinishingAWrongDeclarationCostsEightyPoints)
{
    CRummyDealer& d = dealer('A', 2, 2);
    // Seat 1 (first to act) holds the winning cards and draws a card to let go.
    deal(twoSeatDeck(kLoser, kWinning, c(9, 0), c(4, 0), {c(11, 0)}));
    ASSERT_EQ(d.cardsAt(1), kWinning);
    EXPECT_FALSE(act(1, raDiscard, {0})) << "a discard before drawing";
    EXPECT_TRUE(act(1, raDrawClosed));
    EXPECT_EQ(d.cardsAt(1).back(), c(11, 0));
    EXPECT_EQ(m_watch->last(1).m_availableActions, (std::set<int32_t>{raDiscard, raFinish, raDrop}));
    EXPECT_FALSE(act(1, raFinish, {})) << "finish names one card";
    EXPECT_TRUE(act(1, raFinish, {13}));
    EXPECT_EQ(m_watch->last(2).m_finishSlot, c(11, 0));
    EXPECT_EQ(m_watch->last(1).m_availableActions, (std::set<int32_t>{raDeclare}));
    // The drawn king lies in the slot; the ace left in the hand spoils the set of fours.
    std::vector<int> groups{0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, 12};
    EXPECT_FALSE(act(1, raDeclare, {0, 1, 2, -1, 3, 4, 5})) << "a declaration names every card";
    // The ace makes the set of twos invalid: a wrong declaration costs 80 points and the deal.
    EXPECT_TRUE(act(1, raDeclare, groups));
    EXPECT_EQ(m_watch->last(2).m_finishSlot, -1);
    EXPECT_EQ(m_watch->last(2).m_openDeck.back().first, c(11, 0)) << "the finish card goes to the pile";
    EXPECT_EQ(d.phase(), rpWaiting) << "with one seat left the deal ends";
    const Poker::CRummyHandResults& r = d.handResults().back();
    EXPECT_EQ(r.seatResult(1).m_score, 80);
    EXPECT_EQ(r.seatResult(1).m_type, 1);
    EXPECT_EQ(r.seatResult(0).m_type, 0);
    EXPECT_EQ(d.cashAt(1), 10000 - 160);
    EXPECT_EQ(d.cashAt(0), 10000 + 160);
}

TEST_F(RummyDealerTest, AValidDeclarationIsFollowedByTheOthersLayingDown)
{
    CRummyDealer& d = dealer('A', 3, 3);
    std::vector<int> winner;
    deal(threeSeatsTop(winner));
    ASSERT_EQ(d.cardsAt(1), winner);
    EXPECT_TRUE(act(1, raDrawClosed));
    EXPECT_TRUE(act(1, raFinish, {13}));
    EXPECT_TRUE(act(1, raDeclare, {0, 1, 2, 12, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11}));
    EXPECT_EQ(d.phase(), rpDeclaring);
    EXPECT_EQ(m_watch->last(3).m_rummyTableState, rpDeclaring);
    EXPECT_EQ(d.activeSeat(), 2u);
    EXPECT_EQ(m_watch->last(2).m_availableActions, (std::set<int32_t>{raDeclare}));
    EXPECT_EQ(m_watch->last(3).m_seats[1].m_stateFlags & CRummyDealer::kSeatDone, CRummyDealer::kSeatDone);
    EXPECT_TRUE(act(2, raDeclare, all(13)));
    d.timeOut(0);
    EXPECT_EQ(m_watch->publish(), "");
    EXPECT_EQ(d.phase(), rpWaiting);
    const Poker::CRummyHandResults& r = d.handResults().back();
    EXPECT_EQ(r.seatResult(1).m_type, 0);
    const int lost = r.seatResult(0).m_score + r.seatResult(2).m_score;
    EXPECT_GT(lost, 0);
    EXPECT_EQ(r.seatResult(1).m_won, lost);
    EXPECT_EQ(d.cashAt(1), 10000 + 2 * lost);
    EXPECT_EQ(d.cashAt(0) + d.cashAt(1) + d.cashAt(2), 30000);
}

// A seat that leaves on its turn to lay its hand down after a valid declaration drops with the
// full count, and the turn goes on at once to the next seat to lay down, or the deal ends when
// none is left: the leaver's clock does not run on by a seat he has gone from.
TEST_F(RummyDealerTest, ALeaveOnTheTurnToLayDownHandsTheTurnOn)
{
    struct Case
    {
        std::size_t leaver;
        bool secondLeaves; // the leaver is the last to lay down: the first lays down before
    };
    for (const Case& c : {Case{2, false}, Case{0, true}})
    {
        SCOPED_TRACE("seat " + std::to_string(c.leaver) + " leaves");
        CRummyDealer& d = dealer('A', 3, 3);
        std::vector<int> winner;
        deal(threeSeatsTop(winner));
        EXPECT_TRUE(act(1, raDrawClosed));
        EXPECT_TRUE(act(1, raFinish, {13}));
        EXPECT_TRUE(act(1, raDeclare, {0, 1, 2, 12, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11}));
        ASSERT_EQ(d.phase(), rpDeclaring);
        ASSERT_EQ(d.activeSeat(), 2u);
        if (c.secondLeaves)
        {
            EXPECT_TRUE(act(2, raDeclare, all(13)));
            ASSERT_EQ(d.activeSeat(), 0u);
        }
        EXPECT_EQ(d.removePlayer(c.leaver), -1) << "the deal's seat stays until it is scored";
        expectReplays();
        if (c.secondLeaves)
        {
            EXPECT_EQ(d.phase(), rpWaiting) << "nobody is left to lay down";
            EXPECT_EQ(d.activeSeat(), CRummyDealer::kNoSeat);
        }
        else
        {
            EXPECT_EQ(d.activeSeat(), 0u) << "the next seat lays down";
            EXPECT_EQ(m_watch->last(3).m_activeIdx, 0u);
            EXPECT_TRUE(act(0, raDeclare, all(13)));
            EXPECT_EQ(d.phase(), rpWaiting);
        }
        ASSERT_FALSE(d.handResults().empty());
        const Poker::CRummyHandResults& r = d.handResults().back();
        EXPECT_EQ(r.seatResult(c.leaver).m_type, 2) << "a drop";
        EXPECT_EQ(r.seatResult(c.leaver).m_score, rummyrules::kMaxPoints);
        EXPECT_EQ(r.seatResult(1).m_type, 0);
    }
}

// During the deal every other seat sees only backs; at its end every seat's hand is laid open
// to each viewer, by an event that replays to the state, until the next deal hides them again.
TEST_F(RummyDealerTest, TheHandsAreLaidOpenAtTheDealsEndOnly)
{
    CRummyDealer& d = dealer('A', 3, 2);
    deal(twoSeatDeck(kLoser, kWinning, c(9, 0), c(4, 0), {c(11, 0)}));
    const std::size_t viewers[] = {0, 1, 3};
    for (std::size_t v : viewers)
        for (std::size_t s = 0; s < 2; ++s)
            EXPECT_EQ(m_watch->last(v).m_seats[s].m_cards.cards(),
                      s == v ? d.cardsAt(s) : std::vector<int>(13, -1))
                << "viewer " << v << " seat " << s << " while dealing";
    EXPECT_TRUE(act(1, raDrawClosed));
    EXPECT_TRUE(act(1, raFinish, {13}));
    EXPECT_EQ(m_watch->last(0).m_seats[1].m_cards.cards(), std::vector<int>(13, -1)) << "after finishing";
    EXPECT_TRUE(act(1, raDeclare, {0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, 12}));
    ASSERT_EQ(d.phase(), rpWaiting);
    for (std::size_t v : viewers)
        for (std::size_t s = 0; s < 2; ++s)
        {
            EXPECT_EQ(m_watch->last(v).m_seats[s].m_cards.cards(), d.cardsAt(s))
                << "viewer " << v << " seat " << s << " at the end";
            EXPECT_FALSE(d.cardsAt(s).empty());
        }
    EXPECT_TRUE(m_watch->last(3).m_seats[2].m_cards.cards().empty()) << "an empty seat has no hand";
    deal();
    EXPECT_EQ(m_watch->last(1).m_seats[0].m_cards.cards(), std::vector<int>(13, -1)) << "the next deal";
}

// At the deal's end each hand is laid open in the groups its seat declared it in, to every
// viewer: the winner's declaration, a laying down in groups, one taken as held when the time ran
// out. The next deal's hands come without groups.
TEST_F(RummyDealerTest, AtTheDealsEndEachHandShowsTheGroupsItWasDeclaredIn)
{
    CRummyDealer& d = dealer('A', 3, 3);
    std::vector<int> winner;
    deal(threeSeatsTop(winner));
    const std::vector<int> held0 = d.cardsAt(0);
    const std::vector<int> held2 = d.cardsAt(2);
    EXPECT_TRUE(act(1, raDrawClosed));
    EXPECT_TRUE(act(1, raFinish, {13}));
    EXPECT_TRUE(act(1, raDeclare, {0, 1, 2, 12, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11}));
    // While the others lay down, the declared hand stays hidden from them.
    EXPECT_EQ(m_watch->last(2).m_seats[1].m_cards.cards(), std::vector<int>(13, -1));
    EXPECT_EQ(m_watch->last(2).m_seats[1].m_cards.groupsCount(), 0u);
    EXPECT_TRUE(act(2, raDeclare, {12, 11, 10, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    d.timeOut(0);
    EXPECT_EQ(m_watch->publish(), "");
    ASSERT_EQ(d.phase(), rpWaiting);
    struct Case
    {
        std::size_t seat;
        std::vector<int> cards;
        std::vector<uint64_t> groups;
    };
    std::vector<int> laid2{held2[12], held2[11], held2[10]};
    laid2.insert(laid2.end(), held2.begin(), held2.begin() + 10);
    const Case cases[] = {
        {1,
         {winner[0], winner[1], winner[2], winner[12], winner[3], winner[4], winner[5], winner[6], winner[7],
          winner[8], winner[9], winner[10], winner[11]},
         {4, 3, 3, 3}},
        {2, laid2, {3, 10}},
        // Timed out: laid down in one piece, open as held.
        {0, held0, {}},
    };
    for (std::size_t v : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(3)})
        for (const Case& k : cases)
        {
            const Poker::CCardsSet& shown = m_watch->last(v).m_seats[k.seat].m_cards;
            EXPECT_EQ(shown.cards(), k.cards) << "viewer " << v << " seat " << k.seat;
            EXPECT_EQ(shown.groups(), k.groups) << "viewer " << v << " seat " << k.seat;
        }
    deal();
    for (std::size_t s = 0; s < 3; ++s)
        EXPECT_EQ(m_watch->last(s).m_seats[s].m_cards.groupsCount(), 0u)
            << "seat " << s << " in the next deal";
}

TEST_F(RummyDealerTest, DropsCostTwentyBeforeTheFirstDrawAndFortyAfter)
{
    CRummyDealer& d = dealer('A', 3, 3);
    deal();
    EXPECT_TRUE(act(1, raDrop));
    EXPECT_EQ(m_watch->last(3).m_seats[1].m_stateFlags & CRummyDealer::kSeatOut, CRummyDealer::kSeatOut);
    EXPECT_TRUE(act(2, raDrawClosed));
    EXPECT_TRUE(act(2, raDrop));
    EXPECT_EQ(d.cardsAt(2).size(), 13u) << "the drawn card goes to the open deck";
    EXPECT_EQ(d.phase(), rpWaiting);
    const Poker::CRummyHandResults& r = d.handResults().back();
    EXPECT_EQ(r.seatResult(1).m_score, 20);
    EXPECT_EQ(r.seatResult(1).m_type, 2);
    EXPECT_EQ(r.seatResult(2).m_score, 40);
    EXPECT_EQ(r.seatResult(0).m_won, 60);
    EXPECT_EQ(d.cashAt(0), 10000 + 120);
}

TEST_F(RummyDealerTest, AWildJokerThrownByAPlayerStaysOnTheOpenDeck)
{
    CRummyDealer& d = dealer('A', 2, 2);
    std::vector<int> seat1 = kLoser;
    seat1[0] = c(9, 2); // a wild jack
    deal(twoSeatDeck(kLoser, seat1, c(9, 0), c(4, 0), {c(11, 0)}));
    ASSERT_TRUE(act(1, raDrawClosed));
    ASSERT_TRUE(act(1, raDiscard, {0}));
    EXPECT_EQ(m_watch->last(2).m_openDeck.back(), (Poker::CRummyClientGameState::COpenDeckEntry{c(9, 2), 1}));
    EXPECT_FALSE(act(0, raDrawOpen));
    EXPECT_TRUE(act(0, raDrawClosed));
    EXPECT_EQ(d.cardsAt(0).size(), 14u);
}

TEST_F(RummyDealerTest, PoolSeatsConfirmAndAreOutAtTheLimit)
{
    CRummyDealer& d = dealer('W', 3, 3, 2000);
    d.startConfirming();
    EXPECT_EQ(m_watch->publish(), "");
    const Poker::CRummyClientGameState asked = m_watch->last(0);
    EXPECT_EQ(asked.m_rummyTableState, rpConfirming);
    EXPECT_EQ(asked.m_seats[0].m_stateFlags & CRummyDealer::kSeatConfirm, CRummyDealer::kSeatConfirm);
    EXPECT_FALSE(d.canStartDeal());
    std::string reason;
    ASSERT_TRUE(d.confirm(0, reason));
    EXPECT_FALSE(d.confirm(0, reason)) << "once";
    ASSERT_TRUE(d.confirm(1, reason));
    EXPECT_EQ(d.cashAt(0), 1500);
    EXPECT_TRUE(d.canStartDeal());
    d.startPause();
    EXPECT_EQ(m_watch->publish(), "");
    EXPECT_EQ(m_watch->last(0).m_rummyTableState, rpPaused);
    EXPECT_EQ(m_watch->last(0).m_pausedSec, 10);
    EXPECT_EQ(m_watch->last(0).m_seats[0].m_stateFlags & CRummyDealer::kSeatConfirm, 0u);

    // Two seats in the pool drop in turn until one reaches 101 points.
    int deals = 0;
    while (d.poolRunning() && deals < 20)
    {
        deal();
        ASSERT_TRUE(d.cardsAt(2).empty()) << "seat 2 did not confirm";
        ASSERT_TRUE(act(d.activeSeat(), raDrawClosed));
        ASSERT_TRUE(act(d.activeSeat(), raDrop));
        ++deals;
    }
    EXPECT_FALSE(d.poolRunning());
    EXPECT_GE(std::max(d.scoreAt(0), d.scoreAt(1)), 101);
    EXPECT_EQ(d.cashAt(0) + d.cashAt(1), 1500 + 1500 + 1000) << "the winner took both entries";
}

TEST_F(RummyDealerTest, ADealsMatchLastsItsDealsAndTheFewestPointsTakeTheEntries)
{
    // The first seat to act drops each deal: after drawing (40 points) in the first; in the second
    // before drawing (20), so that the other seat wins the match, or after drawing for a tie.
    for (const bool tie : {false, true})
    {
        CRummyDealer& d = dealer('V', 3, 3, 2000);
        d.startConfirming();
        expectReplays();
        EXPECT_EQ(m_watch->last(1).m_seats[1].m_stateFlags & CRummyDealer::kSeatConfirm,
                  CRummyDealer::kSeatConfirm);
        std::string reason;
        ASSERT_TRUE(d.confirm(0, reason));
        ASSERT_TRUE(d.confirm(1, reason));
        d.startPause();
        expectReplays();
        ASSERT_TRUE(d.poolRunning());

        std::vector<std::size_t> droppers;
        for (int n = 1; n <= 2; ++n)
        {
            ASSERT_TRUE(d.canStartDeal()) << "deal " << n;
            deal();
            EXPECT_TRUE(d.cardsAt(2).empty()) << "seat 2 did not confirm";
            EXPECT_EQ(m_watch->last(0).m_batchNumber, std::uint64_t(n));
            EXPECT_EQ(m_watch->last(0).m_batchCount, 2u);
            droppers.push_back(d.activeSeat());
            if (n == 1 || tie)
            {
                ASSERT_TRUE(act(d.activeSeat(), raDrawClosed));
            }
            ASSERT_TRUE(act(d.activeSeat(), raDrop));
            ASSERT_FALSE(d.dealRunning());
            EXPECT_EQ(d.poolRunning(), n == 1) << "deal " << n;
        }
        ASSERT_NE(droppers[0], droppers[1]) << "the first to act moves round";
        EXPECT_EQ(d.scoreAt(droppers[0]), 40);
        EXPECT_EQ(d.scoreAt(droppers[1]), tie ? 40 : 20);
        EXPECT_EQ(m_watch->last(2).m_seats[droppers[0]].m_points, 40) << "the seats show their points";
        if (tie)
        {
            EXPECT_EQ(d.cashAt(0), 2000);
            EXPECT_EQ(d.cashAt(1), 2000);
        }
        else
        {
            EXPECT_EQ(d.cashAt(droppers[1]), 2500) << "the fewest points took both entries";
            EXPECT_EQ(d.cashAt(droppers[0]), 1500);
        }
        EXPECT_EQ(d.cashAt(2), 2000);
        EXPECT_FALSE(d.canStartDeal()) << "a new match is confirmed first";
    }
}

// A deals match's last deal carries the chips each seat came out with (the entries the fewest points
// took, less the entry paid), and its totals stay in view while the next match is asked for, until
// that match deals.
TEST_F(RummyDealerTest, AFinishedDealsMatchShowsItsChipsAndKeepsItsTotalsUntilTheNextMatchDeals)
{
    for (const bool tie : {false, true})
    {
        SCOPED_TRACE(tie ? "tie" : "one winner");
        CRummyDealer& d = dealer('V', 3, 3, 2000);
        d.startConfirming();
        std::string reason;
        ASSERT_TRUE(d.confirm(0, reason));
        ASSERT_TRUE(d.confirm(1, reason));
        d.startPause();
        std::vector<std::size_t> droppers;
        for (int n = 1; n <= 2; ++n)
        {
            ASSERT_TRUE(d.canStartDeal());
            deal();
            droppers.push_back(d.activeSeat());
            if (n == 1 || tie)
                ASSERT_TRUE(act(d.activeSeat(), raDrawClosed));
            ASSERT_TRUE(act(d.activeSeat(), raDrop));
        }
        expectReplays();
        const std::size_t loser = droppers[0];
        const std::size_t winner = droppers[1];
        const Poker::CRummyHandResults last = m_watch->last(2).m_handResults.back();
        EXPECT_EQ(last.seatResult(loser).m_funds, tie ? 0 : -500);
        EXPECT_EQ(last.seatResult(winner).m_funds, tie ? 0 : 500);
        EXPECT_EQ(last.m_seats.count(2), 0u) << "seat 2 took no part";

        // The next match is asked for: the finished one's totals and deal count are still shown.
        d.startConfirming();
        expectReplays();
        const Poker::CRummyClientGameState asking = m_watch->last(2);
        EXPECT_EQ(asking.m_rummyTableState, rpConfirming);
        EXPECT_EQ(asking.m_seats[loser].m_points, 40);
        EXPECT_EQ(asking.m_seats[winner].m_points, tie ? 40 : 20);
        EXPECT_EQ(asking.m_batchNumber, 2u);
        EXPECT_EQ(asking.m_batchCount, 2u);
        ASSERT_TRUE(d.confirm(0, reason));
        ASSERT_TRUE(d.confirm(1, reason));
        d.startPause();
        ASSERT_TRUE(d.canStartDeal());
        deal();
        expectReplays();
        EXPECT_EQ(m_watch->last(2).m_seats[loser].m_points, 0) << "the new match counts from nothing";
        EXPECT_EQ(m_watch->last(2).m_batchNumber, 1u);
    }
}

TEST_F(RummyDealerTest, BotsPlayDealsWhoseEveryStateReplays)
{
    for (const int type : {'A', 'V', 'W'})
    {
        CRummyDealer& d = dealer(type, 4, 4);
        std::size_t moves = 0;
        for (int round = 0; round < 6; ++round)
        {
            if (type != 'A' && !d.poolRunning())
            {
                d.startConfirming();
                std::string reason;
                for (std::size_t s = 0; s < 4; ++s)
                    d.confirm(s, reason);
                d.startPause();
                ASSERT_EQ(m_watch->publish(), "");
            }
            ASSERT_TRUE(d.canStartDeal());
            deal();
            while (d.dealRunning() && moves < 20000)
            {
                d.botMove(d.activeSeat());
                ASSERT_EQ(m_watch->publish(), "") << char(type) << " move " << moves;
                ++moves;
            }
            ASSERT_FALSE(d.dealRunning()) << char(type);
            ASSERT_EQ(d.handResults().size(), std::size_t(round + 1));
        }
        EXPECT_GT(m_watch->states, 100u);
        if (type == 'A')
        {
            long long total = 0;
            for (std::size_t s = 0; s < 4; ++s)
                total += d.cashAt(s);
            EXPECT_EQ(total, 40000) << "points money moves between the seats";
        }
    }
}

TEST_F(RummyDealerTest, AStateWhoseEventsDoNotLeadToItIsCaught)
{
    dealer('A', 2, 2);
    deal();
    const Poker::CRummyClientGameState before = m_watch->last(0);
    Poker::CRummyClientGameState after = before;
    after.m_seats[1].m_cards.setCards(std::vector<int>(14, -1));
    EXPECT_NE(rummyReplayMismatch(&before, after, {}), "");
    EXPECT_EQ(rummyReplayMismatch(&before, after, {Poker::CAnimationEvent::cardToPlayer(1)}), "");
    EXPECT_NE(rummyReplayMismatch(nullptr, after, {Poker::CAnimationEvent::cardToPlayer(1)}), "")
        << "a first state carries no events";
}

namespace
{

class CRummyClock : public lum::base::IClock
{
public:
    std::int64_t nowMicroseconds() const override { return now; }
    std::int64_t now = 1700000000000000;
};

class CRecordingRummySink : public IRummyTableSink
{
public:
    void rummyGameState(CRummyTable&, int subscriber, const Poker::CRummyClientGameState& state,
                        const std::vector<Poker::CAnimationEvent>& events) override
    {
        states[subscriber].push_back(state);
        eventCounts[subscriber].push_back(events.size());
    }
    void rummyReplayFailed(CRummyTable&, int, const std::string& what) override { failures.push_back(what); }
    void rummyChipsReturned(CRummyTable&, std::uint32_t playerId, long long amount) override
    {
        returned[playerId] += amount;
    }
    void rummySeatsMayHaveChanged(CRummyTable&) override {}
    std::map<int, std::vector<Poker::CRummyClientGameState>> states;
    std::map<int, std::vector<std::size_t>> eventCounts;
    std::vector<std::string> failures;
    std::map<std::uint32_t, long long> returned;
};

class RummyTableTest : public ::testing::Test
{
protected:
    CRummyTable& table(int gameType, std::size_t bots, bool quickBots = false)
    {
        CRummyTableSettings s;
        s.quickBots = quickBots;
        s.info.m_tableId = 16;
        s.info.m_seats = 6;
        s.info.m_gameType = gameType;
        s.rules.gameType = gameType;
        s.rules.pointValue = 2;
        s.rules.poolEntry = 100;
        s.rules.pauseSec = 10;
        s.secPerMove = 20;
        s.confirmSec = 15;
        m_table = std::make_unique<CRummyTable>(s, m_random, m_clock, m_sink, m_games);
        m_table->addBots(bots, 1000);
        return *m_table;
    }
    // Runs the table until the time; the clock moves to each due step.
    void runUntil(std::int64_t us)
    {
        for (int guard = 0; guard < 100000 && m_table->nextDueUs() <= us; ++guard)
        {
            m_clock.now = std::max(m_clock.now, m_table->nextDueUs());
            m_table->tick(1);
        }
        m_clock.now = std::max(m_clock.now, us);
    }
    const Poker::CRummyClientGameState& last() const { return m_sink.states.at(kPerson).back(); }
    static std::vector<int> all(std::size_t n)
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(int(i));
        return out;
    }

    static constexpr int kPerson = 7;
    static constexpr std::uint32_t kPlayer = 4242;
    CSeededRandom m_random{99};
    CRummyClock m_clock;
    CRecordingRummySink m_sink;
    std::uint32_t m_games = 500;
    std::unique_ptr<CRummyTable> m_table;
};

} // namespace

TEST_F(RummyTableTest, APoolAsksTheSeatsThenPausesAndDealsWithBots)
{
    CRummyTable& t = table('W', 2);
    EXPECT_EQ(t.minBuyIn(), 100);
    std::string reason;
    ASSERT_TRUE(t.sitDown(kPlayer, "Rosalind", 3, 500, reason)) << reason;
    t.subscribe(kPerson, kPlayer);
    const Poker::CRummyClientGameState& asked = last();
    EXPECT_EQ(asked.m_rummyTableState, rpConfirming);
    EXPECT_EQ(asked.m_clientIdx, 3u);
    EXPECT_EQ(asked.m_seats[3].m_stateFlags & CRummyDealer::kSeatConfirm, CRummyDealer::kSeatConfirm);
    EXPECT_EQ(asked.m_seats[0].m_stateFlags & CRummyDealer::kSeatConfirm, 0u) << "bots confirm at once";
    runUntil(m_clock.now + 14 * 1000000LL);
    EXPECT_EQ(last().m_rummyTableState, rpConfirming) << "the seats have 15 seconds";
    ASSERT_TRUE(t.confirmParticipation(kPlayer, reason)) << reason;
    EXPECT_FALSE(t.confirmParticipation(kPlayer, reason));
    EXPECT_EQ(t.dealer().cashAt(3), 400);

    // Everybody answered: the pause (state 5) with its seconds, then the deal.
    EXPECT_EQ(last().m_rummyTableState, rpPaused);
    EXPECT_EQ(last().m_pausedSec, 10);
    runUntil(m_clock.now + 10 * 1000000LL);
    EXPECT_EQ(t.dealsStarted(), 1u);
    EXPECT_EQ(last().m_rummyTableState, rpPlaying);
    EXPECT_EQ(last().m_seats[3].m_cards.cardsCount(), 13u);
    EXPECT_NE(last().m_wildJoker, -1);

    // The person draws and discards whenever it is its turn; bots play the rest.
    for (int guard = 0; guard < 3000 && t.dealsStarted() < 3; ++guard)
    {
        const Poker::CRummyClientGameState& s = last();
        if (s.m_activeIdx == 3 && !s.m_availableActions.empty())
        {
            if (s.m_availableActions.count(raDrawClosed))
                ASSERT_TRUE(t.act(kPlayer, raDrawClosed, {}, reason)) << reason;
            else if (s.m_availableActions.count(raDiscard))
                ASSERT_TRUE(t.act(kPlayer, raDiscard, {13}, reason)) << reason;
            else
                ASSERT_TRUE(t.act(kPlayer, raDeclare, all(s.m_seats[3].m_cards.cardsCount()), reason))
                    << reason;
            continue;
        }
        runUntil(t.nextDueUs());
    }
    EXPECT_GE(t.dealsStarted(), 2u);
    EXPECT_TRUE(m_sink.failures.empty()) << m_sink.failures.front();
    EXPECT_EQ(t.mismatches(), 0u);
    EXPECT_FALSE(last().m_handResults.empty());
}

TEST_F(RummyTableTest, APoolOfBotsAloneWaitsOutTheConfirmationTimeUnlessTheBotsAreQuick)
{
    for (const bool quick : {false, true})
    {
        SCOPED_TRACE(quick ? "quick bots" : "bots at the room's pace");
        m_sink.states.clear();
        CRummyTable& t = table('W', 2, quick);
        t.subscribe(kPerson, 0);
        // A watcher and two bots that answered at once.
        EXPECT_EQ(last().m_rummyTableState, quick ? rpPaused : rpConfirming);
        runUntil(m_clock.now + 14 * 1000000LL);
        // Quick: the pause of 10 s, then deals of bots alone one after the other; else still the
        // 15 s to confirm.
        if (quick)
            EXPECT_GT(t.dealsStarted(), 1u);
        else
            EXPECT_EQ(t.dealsStarted(), 0u);
        for (int guard = 0; guard < 100 && t.dealsStarted() == 0; ++guard)
            runUntil(t.nextDueUs());
        ASSERT_GE(t.dealsStarted(), 1u);
        // A person who sits while the bots' pool runs is asked when it has ended, and has the
        // whole confirmation time, quick bots or not.
        std::string reason;
        ASSERT_TRUE(t.sitDown(kPlayer, "Rosalind", 4, 500, reason)) << reason;
        for (int guard = 0; guard < 20000 && last().m_rummyTableState != rpConfirming; ++guard)
            runUntil(t.nextDueUs());
        ASSERT_EQ(last().m_rummyTableState, rpConfirming);
        EXPECT_NE(last().m_seats[4].m_stateFlags & CRummyDealer::kSeatConfirm, 0u);
        runUntil(m_clock.now + 14 * 1000000LL);
        EXPECT_EQ(last().m_rummyTableState, rpConfirming) << "the person has 15 seconds";
        ASSERT_TRUE(t.confirmParticipation(kPlayer, reason)) << reason;
        EXPECT_EQ(last().m_rummyTableState, rpPaused);
        const std::size_t deals = t.dealsStarted();
        runUntil(m_clock.now + 9 * 1000000LL);
        EXPECT_EQ(t.dealsStarted(), deals) << "a deal with a person waits out its pause";
        runUntil(m_clock.now + 1000000LL);
        EXPECT_EQ(t.dealsStarted(), deals + 1);
        EXPECT_TRUE(m_sink.failures.empty());
    }
}

// A Yes that reaches the room after the time to confirm, while the pause before the deal still
// counts down, takes the seat into that deal: the answer is not lost to a deal the player sees coming.
TEST_F(RummyTableTest, AConfirmationDuringThePauseBeforeTheDealDealsTheSeatIn)
{
    for (const int game : {'W', 'V'})
        for (const bool quick : {false, true})
        {
            SCOPED_TRACE(std::string(1, char(game)) + (quick ? " quick bots" : ""));
            m_sink.states.clear();
            CRummyTable& t = table(game, 2, quick);
            std::string reason;
            ASSERT_TRUE(t.sitDown(kPlayer, "Rosalind", 3, 500, reason)) << reason;
            t.subscribe(kPerson, kPlayer);
            ASSERT_EQ(last().m_rummyTableState, rpConfirming);
            // The time to confirm runs out: the pause before the deal begins.
            runUntil(m_clock.now + 15 * 1000000LL);
            ASSERT_EQ(last().m_rummyTableState, rpPaused);
            EXPECT_EQ(t.dealsStarted(), 0u) << "the pause waits for the person still able to answer";
            runUntil(m_clock.now + 8 * 1000000LL);
            ASSERT_EQ(t.dealsStarted(), 0u);
            ASSERT_TRUE(t.confirmParticipation(kPlayer, reason)) << reason;
            EXPECT_FALSE(t.confirmParticipation(kPlayer, reason)) << "once";
            EXPECT_EQ(t.dealer().cashAt(3), 400);
            runUntil(m_clock.now + 2 * 1000000LL);
            ASSERT_EQ(t.dealsStarted(), 1u);
            EXPECT_EQ(last().m_rummyTableState, rpPlaying);
            EXPECT_EQ(last().m_seats[3].m_cards.cardsCount(), 13u) << "dealt in";
            EXPECT_NE(last().m_seats[3].m_stateFlags & CRummyDealer::kSeatDealt, 0u);
            EXPECT_FALSE(t.confirmParticipation(kPlayer, reason)) << "nothing left to answer in the deal";
            EXPECT_TRUE(m_sink.failures.empty());
        }
}

// The table's listed buy-in range is the one it deals by: a points seat must cover a full loss
// (eighty points) whatever lower minimum the table was described with; a pool seat its entry.
TEST_F(RummyTableTest, TheListedBuyInRangeIsTheOneTheTableDealsBy)
{
    struct Case
    {
        int gameType;
        long long describedMin, describedMax, listedMin, listedMax;
    };
    for (const Case& c :
         {Case{'A', 80, 200, 160, 200}, Case{'A', 300, 900, 300, 900}, Case{'W', 40, 400, 100, 400}})
    {
        SCOPED_TRACE(std::string(1, char(c.gameType)) + " described " + std::to_string(c.describedMin));
        CRummyTableSettings s;
        s.info.m_tableId = 16;
        s.info.m_seats = 6;
        s.info.m_gameType = c.gameType;
        s.info.m_minBuyinAmount = c.describedMin;
        s.info.m_maxBuyinAmount = c.describedMax;
        s.info.m_minCash = c.describedMin;
        s.info.m_maxCash = c.describedMax;
        s.rules.gameType = c.gameType;
        s.rules.pointValue = 2;
        s.rules.poolEntry = 100;
        CRummyTable t(s, m_random, m_clock, m_sink, m_games);
        Poker::CTableInfo info;
        t.infoInto(info);
        EXPECT_EQ(info.m_minCash, c.listedMin);
        EXPECT_EQ(info.m_maxCash, c.listedMax);
        EXPECT_EQ(t.minBuyIn(), c.listedMin);
        std::string reason;
        EXPECT_FALSE(t.sitDown(kPlayer, "Rosalind", 1, c.listedMin - 1, reason))
            << "below the listed minimum";
        EXPECT_TRUE(t.sitDown(kPlayer, "Rosalind", 1, c.listedMin, reason)) << reason;
    }
}

// A person who leaves on his turn drops and hands the turn on: the next seat's clock starts, not
// the rest of his. A person who leaves a deal of two while the other seat acts leaves it won by that
// seat, and his chips come back at once.
TEST_F(RummyTableTest, ALeaveHandsTheTurnOnAtOnceAndEndsADealLeftToOneSeat)
{
    struct Case
    {
        std::size_t bots;
        bool personsTurn;
    };
    for (const Case& c : {Case{2, true}, Case{1, false}})
    {
        SCOPED_TRACE(std::to_string(c.bots) + " bots, the person's turn " + std::to_string(c.personsTurn));
        m_sink = CRecordingRummySink();
        CRummyTable& t = table('A', c.bots);
        t.subscribe(kPerson, 0);
        std::string reason;
        ASSERT_TRUE(t.sitDown(kPlayer, "Rosalind", 4, 400, reason)) << reason;
        bool turn = false;
        for (int guard = 0; guard < 5000; ++guard)
        {
            turn = t.dealer().dealRunning() && t.dealer().cardsAt(4).size() >= 13 &&
                   (t.dealer().activeSeat() == 4) == c.personsTurn &&
                   t.dealer().activeSeat() != CRummyDealer::kNoSeat;
            if (turn)
                break;
            // One step at a time: a bot's move is due at once.
            m_clock.now = std::max(m_clock.now, t.nextDueUs());
            t.tick(1);
        }
        ASSERT_TRUE(turn);
        t.standUp(kPlayer);
        if (c.personsTurn)
        {
            ASSERT_TRUE(t.dealer().dealRunning());
            EXPECT_NE(t.dealer().activeSeat(), 4u);
            EXPECT_LE(t.nextDueUs(), m_clock.now) << "the bot's move is due at once, not in 20 s";
        }
        else
        {
            EXPECT_FALSE(t.dealer().dealRunning()) << "one seat left in the deal wins it";
            EXPECT_EQ(m_sink.returned[kPlayer], 400 - 2 * rummyrules::kMiddleDropPoints);
        }
        EXPECT_TRUE(m_sink.failures.empty()) << ::testing::PrintToString(m_sink.failures);
    }
}

TEST_F(RummyTableTest, APointsTablePausesBetweenDealsAndPaysTheLeaverBack)
{
    CRummyTable& t = table('A', 3);
    EXPECT_EQ(t.minBuyIn(), 160);
    t.subscribe(kPerson, 0);
    EXPECT_EQ(last().m_rummyTableState, rpPaused) << "three bots and a watcher: a deal is coming";
    runUntil(m_clock.now + 10 * 1000000LL);
    ASSERT_EQ(t.dealsStarted(), 1u);
    std::string reason;
    EXPECT_FALSE(t.sitDown(kPlayer, "Rosalind", 4, 100, reason)) << "below the buy-in";
    ASSERT_TRUE(t.sitDown(kPlayer, "Rosalind", 4, 400, reason)) << reason;
    // Bots play the deal out; the next one waits for its pause.
    for (int guard = 0; guard < 5000 && t.dealer().dealRunning(); ++guard)
        runUntil(t.nextDueUs());
    ASSERT_FALSE(t.dealer().dealRunning());
    EXPECT_EQ(last().m_rummyTableState, rpPaused);
    EXPECT_EQ(t.dealsStarted(), 1u);
    runUntil(m_clock.now + 10 * 1000000LL);
    EXPECT_EQ(t.dealsStarted(), 2u);
    EXPECT_EQ(t.dealer().cardsAt(4).size(), 13u) << "the person plays the second deal";
    // Leaving during the deal: the seat drops and its chips come back at once, but for what the drop
    // loses, which the deal's winner takes as it is scored.
    long long atTable = 0;
    for (std::size_t i = 0; i < t.dealer().seatCount(); ++i)
        atTable += t.dealer().cashAt(i);
    t.standUp(kPlayer);
    ASSERT_EQ(m_sink.returned.count(kPlayer), 1u) << "the chips the drop cannot lose, at once";
    const long long back = m_sink.returned[kPlayer];
    EXPECT_TRUE(back == 400 - 2 * rummyrules::kFirstDropPoints ||
                back == 400 - 2 * rummyrules::kMiddleDropPoints)
        << back;
    EXPECT_EQ(t.dealer().cashAt(4), 400 - back) << "the drop's points stay for the winner";
    for (int guard = 0; guard < 5000 && t.dealer().dealRunning(); ++guard)
        runUntil(t.nextDueUs());
    ASSERT_FALSE(t.dealer().dealRunning());
    long long after = 0;
    for (std::size_t i = 0; i < t.dealer().seatCount(); ++i)
        after += t.dealer().cashAt(i);
    EXPECT_EQ(after + back, atTable) << "no chip made or lost by the leave";
    EXPECT_EQ(t.dealer().cashAt(4), 0) << "the winner took the drop";
    for (int guard = 0; guard < 5000 && t.dealsStarted() < 3; ++guard)
        runUntil(t.nextDueUs());
    EXPECT_EQ(m_sink.returned[kPlayer], back) << "nothing more comes back after the deal";
    EXPECT_EQ(t.dealer().seatOf(kPlayer), CRummyDealer::kNoSeat);
    EXPECT_TRUE(m_sink.failures.empty());
}

// Chips added by a seat dealt in lie on it at once and its plate shows them: the deal's loss is
// bounded by the full loss the seat covered as it was dealt in, so they change nothing in the deal.
// They count towards the table's maximum, stay on the seat through the deal's scoring, and a seat out
// of a deal gets them at once too.
TEST_F(RummyTableTest, ChipsAddedDuringADealLieOnTheSeatAtOnceUpToTheMaximum)
{
    CRummyTable& t = table('A', 3);
    t.subscribe(kPerson, 0);
    std::string reason;
    ASSERT_TRUE(t.sitDown(kPlayer, "Rosalind", 4, 160, reason)) << reason;
    for (int guard = 0; guard < 5000 && !t.dealer().dealtIn(4); ++guard)
        runUntil(t.nextDueUs());
    ASSERT_TRUE(t.dealer().dealtIn(4));
    long long atTable = 0;
    for (std::size_t i = 0; i < t.dealer().seatCount(); ++i)
        atTable += t.dealer().cashAt(i);
    ASSERT_TRUE(t.addChips(kPlayer, 40, reason)) << reason;
    EXPECT_EQ(t.dealer().cashAt(4), 200) << "during the deal, at once";
    EXPECT_EQ(last().m_seats[4].m_cash, 200) << "and shown on the plate";
    EXPECT_EQ(t.chipsOf(kPlayer), 200);
    EXPECT_FALSE(t.addChips(kPlayer, t.maxBuyIn() - 200 + 1, reason)) << "the added chips count";
    EXPECT_NE(reason.find("at most " + std::to_string(t.maxBuyIn() - 200)), std::string::npos) << reason;
    EXPECT_FALSE(t.addChips(kPlayer + 1, 40, reason)) << "not seated";
    for (int guard = 0; guard < 5000 && t.dealer().dealRunning(); ++guard)
        runUntil(t.nextDueUs());
    ASSERT_FALSE(t.dealer().dealRunning());
    long long after = 0;
    for (std::size_t i = 0; i < t.dealer().seatCount(); ++i)
        after += t.dealer().cashAt(i);
    EXPECT_EQ(after, atTable + 40) << "the deal's scoring moved chips, made or lost none";
    EXPECT_EQ(last().m_seats[4].m_cash, t.dealer().cashAt(4)) << "and shown";
    const long long before = t.dealer().cashAt(4);
    ASSERT_TRUE(t.addChips(kPlayer, 10, reason)) << reason;
    EXPECT_EQ(t.dealer().cashAt(4), before + 10) << "between deals at once";
    EXPECT_EQ(last().m_seats[4].m_cash, before + 10);
    EXPECT_TRUE(m_sink.failures.empty()) << ::testing::PrintToString(m_sink.failures);
}

// A person who leaves in the middle of a deal drops out of it; his seat stays on the felt until the
// deal is scored, but the lobby's count and list of the table's players lose him at once, and the
// seat takes no more chips.
TEST_F(RummyTableTest, ALeaverMidDealIsGoneFromTheTablesPlayersAtOnce)
{
    CRummyTable& t = table('A', 3);
    t.subscribe(kPerson, 0);
    std::string reason;
    ASSERT_TRUE(t.sitDown(kPlayer, "Rosalind", 4, 400, reason)) << reason;
    for (int guard = 0; guard < 5000 && !t.dealer().dealtIn(4); ++guard)
        runUntil(t.nextDueUs());
    ASSERT_TRUE(t.dealer().dealtIn(4));
    const auto listed = [&t]
    {
        std::set<std::uint32_t> ids;
        for (const Poker::CTablePlayerInfo& p : t.seatedPlayers())
            ids.insert(p.m_playerId);
        return ids.count(kPlayer) != 0;
    };
    ASSERT_EQ(t.playerCount(), 4u);
    ASSERT_EQ(t.info().m_plrs, 4u);
    ASSERT_TRUE(listed());
    t.standUp(kPlayer);
    ASSERT_TRUE(t.dealer().dealRunning()) << "three bots play on";
    EXPECT_NE(t.dealer().seatOf(kPlayer), CRummyDealer::kNoSeat) << "the seat is scored with the deal";
    EXPECT_EQ(t.playerCount(), 3u);
    EXPECT_EQ(t.info().m_plrs, 3u);
    EXPECT_FALSE(listed());
    EXPECT_FALSE(t.addChips(kPlayer, 40, reason)) << "a seat left takes no chips";
    EXPECT_EQ(t.chipsOf(kPlayer), t.dealer().cashAt(4));
    for (int guard = 0; guard < 5000 && t.dealer().dealRunning(); ++guard)
        runUntil(t.nextDueUs());
    EXPECT_EQ(t.playerCount(), 3u);
    EXPECT_FALSE(listed());
    EXPECT_TRUE(m_sink.failures.empty()) << ::testing::PrintToString(m_sink.failures);
}

TEST_F(RummyTableTest, TheSeatsShowTheirPlayersPicturesAndAChangedPictureIsSentAgain)
{
    CRummyTable& t = table('A', 2);
    std::map<std::uint32_t, std::uint32_t> pictures{{kPlayer, 1003}};
    t.setAvatarSource(
        [&](std::uint32_t playerId)
        {
            const auto it = pictures.find(playerId);
            return it != pictures.end() ? it->second : 0u;
        });
    std::string reason;
    ASSERT_TRUE(t.sitDown(kPlayer, "Rosalind", 4, 400, reason)) << reason;
    t.subscribe(kPerson, kPlayer);
    ASSERT_EQ(last().m_clientIdx, 4u);
    EXPECT_EQ(last().m_seats[4].m_avatarId, 1003u);
    for (std::size_t seat = 0; seat < last().m_seats.size(); ++seat)
        if (seat != 4)
            EXPECT_EQ(last().m_seats[seat].m_avatarId, 0u) << "seat " << seat;

    // A new picture reaches the watchers at once; a player who does not sit here sends nothing.
    const std::size_t before = m_sink.states.at(kPerson).size();
    t.avatarChanged(kPlayer + 1);
    EXPECT_EQ(m_sink.states.at(kPerson).size(), before);
    pictures[kPlayer] = 1004;
    t.avatarChanged(kPlayer);
    ASSERT_EQ(m_sink.states.at(kPerson).size(), before + 1);
    EXPECT_EQ(last().m_seats[4].m_avatarId, 1004u);
    EXPECT_EQ(t.mismatches(), 0u);
    EXPECT_TRUE(m_sink.failures.empty());
}
