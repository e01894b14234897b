// All-in insurance at a cash table with the insurance knob: a heads-up all-in stops after the flop,
// the person ahead is offered insurance against the other hand's outs (the evaluator's count, priced
// by the configuration's odds), and a bought offer pays when an out comes.
#include "roomtestsupport.h"

#include "gamestate/cclientgamestate.h"
#include "logic/cardutils.h"
#include "logic/ccombination.h"
#include "logic/chandevaluator.h"
#include "records/table/cinsuranceoffer.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace roomtest;

namespace insurance
{

const AccountSpec kPlayer{"insured", "1nsured", "", ""};

constexpr std::uint32_t kTable = 5;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="5" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>
)";

int card(const std::string& t)
{
    const int rank = Poker::rankFromShortName(lum::base::CStringUtf8(t.substr(0, t.size() - 1).c_str()));
    const int suit = Poker::suitFromLetter(lum::base::CStringUtf8(t.substr(t.size() - 1).c_str()));
    return Poker::makeCard(rank, suit);
}

bool isState(const Poker::CMessage& m)
{
    return m.type().name() == "GameState" && m.get<Poker::CClientGameState>("gameState").m_tableId == kTable;
}

// The cards that, as the turn, give the kings the better hand, by the evaluator.
std::vector<int> kingsOuts(const std::vector<int>& aces, const std::vector<int>& kings,
                           std::vector<int> board)
{
    std::vector<int> outs;
    board.push_back(-1);
    for (int c = 0; c < 52; ++c)
    {
        const auto used = [c](const std::vector<int>& v)
        { return std::find(v.begin(), v.end(), c) != v.end(); };
        if (used(aces) || used(kings) || used(board))
            continue;
        board.back() = c;
        const auto best = [&](const std::vector<int>& pocket)
        { return Poker::CHandEvaluator('H', pocket, board, 2, 5).bestHighCombination(); };
        if (Poker::CCombination::compare(best(kings), best(aces)) > 0)
            outs.push_back(c);
    }
    return outs;
}

long long balance(Client& lobby)
{
    auto m = lobby.make("GetPlayerBalanceWithTableStacks");
    m->set<int>("moneyType", 'R');
    const Message reply = lobby.waitForReply(lobby.send(m));
    if (!reply || reply->type().name() != lum::base::CStringUtf8("PlayerBalanceWithTableStacks"))
        throw std::runtime_error("no balance");
    return reply->get<long long>("balance");
}

TEST(Insurance, TheOfferCountsTheEvaluatorsOutsAndABoughtOfferPaysAsInsured)
{
    nettest::TempDir dir;
    const std::string file = dir.file("room.xml");
    std::ofstream(file) << kRoomXml;
    // The bot (seat 0, the button) gets the kings, the player the aces; the turn is a king.
    Room room({"--room", file, "--bot-delay-ms", "0", "--hand-pause-ms", "0", "--move-seconds", "600",
               "--offer-seconds", "600", "--fixed-chance", "20", "--fault", "insurance@5", "--fault",
               "stack-table@5:Ks,Ac,Kh,Ad,2c,7d,9h,Kd,3c"},
              {kPlayer});
    auto lobby = loggedInClient(room, room.lobbyPort(), true, kPlayer);
    auto c = loggedInClient(room, room.gamePort(), false, kPlayer);
    const long long before = balance(*lobby);
    auto select = c->make("SelectTable");
    select->set<unsigned int>("tableId", kTable);
    c->send(select);
    auto sit = c->make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 400);
    const Message seated = c->waitForReply(c->send(sit));
    ASSERT_TRUE(seated);
    ASSERT_EQ(seated->get<int>("resultCode"), 0);

    // Blind, then all in; the bot calls and the run-out stops after the flop with an offer.
    Message offer;
    bool paused = false;
    for (int states = 0; !offer; ++states)
    {
        ASSERT_LT(states, 200) << "no offer";
        Message m = c->waitFor([](const Poker::CMessage& x)
                               { return isState(x) || x.type().name() == "InsuranceOffer"; });
        ASSERT_TRUE(m);
        if (m->type().name() == "InsuranceOffer")
        {
            offer = std::move(m);
            break;
        }
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        paused = paused || s.m_tablePauseType == 'I';
        if (s.m_activeIdx == s.m_clientIdx && !s.m_availableActions.empty())
        {
            const auto& can = s.m_availableActions;
            auto play = c->make("PlayEx");
            play->set<unsigned int>("tableId", kTable);
            play->set<int>("action", can.count(7) ? 7 : can.count(6) ? 6 : 28);
            play->set<long long>("funds", 0);
            c->send(play);
        }
    }
    EXPECT_TRUE(paused) << "the held run-out shows pause 'I'";
    const auto& o = offer->get<Poker::CInsuranceOffer>("offer");
    EXPECT_EQ(offer->get<unsigned int>("tableId"), kTable);
    EXPECT_EQ(o.m_favSeatIdx, 1u);
    const std::vector<int> expected =
        kingsOuts({card("Ac"), card("Ad")}, {card("Ks"), card("Kh")}, {card("2c"), card("7d"), card("9h")});
    std::vector<int> offered = o.m_outs;
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(o.m_pot, 800); // both stacks of the smallest buy-in
    // Two outs pay 16 times the amount (the configuration's odds): at most the pot.
    EXPECT_EQ(o.m_max, 800 / 16);
    EXPECT_EQ(o.m_secure, 400 / 16);
    ASSERT_EQ(o.m_seats.size(), 1u);
    EXPECT_EQ(o.m_seats[0].m_idx, 0u);
    EXPECT_EQ(o.m_seats[0].m_outs, 2u);

    // Above the largest amount is refused; ten bought, the turn's king pays 160.
    auto decide = [&](long long amount)
    {
        auto d = c->make("InsuranceDecision");
        d->set<unsigned int>("tableId", kTable);
        d->set<unsigned int>("potIdx", 0);
        d->set<long long>("insuranceAmount", amount);
        return c->waitForReply(c->send(d));
    };
    const Message tooMuch = decide(o.m_max + 1);
    ASSERT_TRUE(tooMuch);
    EXPECT_NE(tooMuch->get<int>("resultCode"), 0);
    const Message bought = decide(10);
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->get<int>("resultCode"), 0) << bought->get<lum::base::CStringUtf8>("text").c_str();
    const Message again = decide(10);
    ASSERT_TRUE(again);
    EXPECT_NE(again->get<int>("resultCode"), 0) << "an offer is answered once";
    EXPECT_TRUE(room.waitForConversation("paid 160"));
    // The premium and the payout are the hand's, on the table chips: the account keeps only the
    // buy-in's debit, the hand's states show the insured amount, and the next hand's seat holds
    // the payout less the premium (the kings took the pot).
    EXPECT_EQ(balance(*lobby) - before, -400);
    const Message turn = c->waitFor(
        [](const Poker::CMessage& x)
        { return isState(x) && x.get<Poker::CClientGameState>("gameState").m_desk.m_board.size() == 4; });
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->get<Poker::CClientGameState>("gameState").m_insurances, std::vector<long long>{10});
    const std::uint32_t insuredGame = turn->get<Poker::CClientGameState>("gameState").m_gameId;
    const Message next = c->waitFor(
        [&](const Poker::CMessage& x)
        { return isState(x) && x.get<Poker::CClientGameState>("gameState").m_gameId > insuredGame; });
    ASSERT_TRUE(next);
    const auto& s = next->get<Poker::CClientGameState>("gameState");
    ASSERT_LT(s.m_clientIdx, s.m_seats.size());
    EXPECT_EQ(s.m_seats[s.m_clientIdx].m_cash + s.m_seats[s.m_clientIdx].m_bet, 160 - 10);
    EXPECT_TRUE(s.m_insurances.empty()) << "a new hand has no insurance yet";
    EXPECT_EQ(balance(*lobby) - before, -400);
}

// A room with the insurance knob whose player sits at the heads-up table with the deck given (the
// bot takes seat 0, the button); the player posts his blind, then checks or calls until the board
// holds `pushAt` cards and plays all in from there.
struct CSeatedPlayer
{
    explicit CSeatedPlayer(const std::string& deck, const char* handPauseMs = "0")
        : room({"--room", roomFile(), "--bot-delay-ms", "0", "--hand-pause-ms", handPauseMs, "--move-seconds",
                "600", "--offer-seconds", "600", "--fixed-chance", "20", "--fault", "insurance@5", "--fault",
                "stack-table@5:" + deck},
               {kPlayer})
    {
        c = loggedInClient(room, room.gamePort(), false, kPlayer);
        auto select = c->make("SelectTable");
        select->set<unsigned int>("tableId", kTable);
        c->send(select);
        auto sit = c->make("SitDown");
        sit->set<unsigned int>("tableId", kTable);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", 400);
        const Message seated = c->waitForReply(c->send(sit));
        if (!seated || seated->get<int>("resultCode") != 0)
            throw std::runtime_error("not seated");
    }

    std::string roomFile()
    {
        const std::string file = dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        return file;
    }

    // Answers the player's turns until a message passes the test; each state read is kept.
    Message playUntil(const std::function<bool(const Poker::CMessage&)>& test)
    {
        for (int messages = 0; messages < 400; ++messages)
        {
            Message m = c->waitFor([&](const Poker::CMessage& x) { return isState(x) || test(x); });
            if (!m || test(*m))
                return m;
            states.push_back(m->get<Poker::CClientGameState>("gameState"));
            const Poker::CClientGameState& s = states.back();
            if (s.m_activeIdx == s.m_clientIdx && !s.m_availableActions.empty())
            {
                const auto& can = s.m_availableActions;
                const bool push = s.m_desk.m_board.size() >= pushAt;
                auto play = c->make("PlayEx");
                play->set<unsigned int>("tableId", kTable);
                play->set<int>("action", can.count(7)   ? 7
                                         : can.count(6) ? 6
                                         : push         ? 28
                                         : can.count(2) ? 2
                                                        : 3);
                play->set<long long>("funds", 0);
                c->send(play);
            }
        }
        return Message();
    }

    std::uint32_t decide(long long amount)
    {
        auto d = c->make("InsuranceDecision");
        d->set<unsigned int>("tableId", kTable);
        d->set<unsigned int>("potIdx", 0);
        d->set<long long>("insuranceAmount", amount);
        return c->send(d);
    }

    nettest::TempDir dir;
    Room room;
    std::unique_ptr<Client> c;
    std::vector<Poker::CClientGameState> states;
    std::size_t pushAt = 0;
};

bool isOffer(const Poker::CMessage& m)
{
    return m.type().name() == "InsuranceOffer";
}

bool handOver(const Poker::CMessage& m)
{
    if (!isState(m))
        return false;
    const auto& s = m.get<Poker::CClientGameState>("gameState");
    return s.m_desk.m_board.size() == 5 && s.m_tablePauseType != 'I';
}

// The aces stay ahead on the turn (a three), so the river is offered as well; the decision on the
// flop's offer is answered before the table goes on to the turn, whose state and offer follow.
TEST(Insurance, TheAnswerToADecisionComesBeforeTheNextStreetAndItsOffer)
{
    CSeatedPlayer p("Ks,Ac,Kh,Ad,2c,7d,9h,3c,Kd");
    const Message first = p.playUntil(isOffer);
    ASSERT_TRUE(first) << "no offer on the flop";
    const std::uint32_t decision = p.decide(0);
    std::vector<std::string> order;
    Message second;
    for (int messages = 0; !second && messages < 50; ++messages)
    {
        Message m = p.c->waitFor(
            [&](const Poker::CMessage& x)
            {
                return isState(x) || isOffer(x) ||
                       (x.type().hasField("srcMsgId") && x.get<unsigned int>("srcMsgId") == decision);
            });
        ASSERT_TRUE(m) << "the river's offer did not come";
        if (isOffer(*m))
        {
            order.push_back("offer");
            second = std::move(m);
        }
        else if (isState(*m))
            order.push_back(
                "board " +
                std::to_string(m->get<Poker::CClientGameState>("gameState").m_desk.m_board.size()));
        else
        {
            EXPECT_EQ(m->get<int>("resultCode"), 0);
            order.push_back("answer");
        }
    }
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "answer") << "the answer must precede what the decision set going";
    EXPECT_EQ(std::count(order.begin(), order.end(), "board 4"), 1) << "the turn's state before its offer";
    const auto& o = second->get<Poker::CInsuranceOffer>("offer");
    EXPECT_EQ(o.m_favSeatIdx, 1u);
    EXPECT_EQ(o.m_outs.size(), 2u) << "the two kings left";
}

// The pause for insurance shows only while an offer is open: not while the bot, ahead, is offered
// nothing, nor once the player has answered.
TEST(Insurance, TheTablePausesForInsuranceOnlyWhileAnOfferIsOpen)
{
    struct Case
    {
        const char* name;
        const char* deck;
        bool offered;
    };
    const Case cases[] = {
        {"the player ahead", "Ks,Ac,Kh,Ad,2c,7d,9h,3c,4d", true},
        {"the bot ahead", "Ac,Ks,Ad,Kh,2c,7d,9h,3c,4d", false},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        CSeatedPlayer p(k.deck);
        std::size_t offers = 0;
        for (;;)
        {
            const Message m = p.playUntil([](const Poker::CMessage& x) { return isOffer(x) || handOver(x); });
            ASSERT_TRUE(m) << "the hand did not end";
            if (!isOffer(*m))
                break;
            ++offers;
            p.decide(0);
        }
        EXPECT_EQ(offers, k.offered ? 2u : 0u);
        std::size_t paused = 0;
        for (const Poker::CClientGameState& s : p.states)
            paused += s.m_tablePauseType == 'I' ? 1 : 0;
        // Each offer's street is shown paused once: the state the offer came with.
        EXPECT_EQ(paused, offers);
    }
}

// Wherever the heads-up all-in is called, the run-out stops before each card still to come once the
// flop is out, with an offer to the player ahead: an all-in on the flop is offered against the turn
// and the river, one on the turn against the river.
TEST(Insurance, AnAllInCalledOnALaterStreetIsOfferedBeforeEachCardStillToCome)
{
    struct Case
    {
        const char* name;
        std::size_t pushAt;
        std::vector<std::size_t> offeredOn; // the board's size at each offer
    };
    const Case cases[] = {
        {"all in before the flop", 0, {3, 4}},
        {"all in on the flop", 3, {3, 4}},
        {"all in on the turn", 4, {4}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        CSeatedPlayer p("Ks,Ac,Kh,Ad,2c,7d,9h,3c,4d");
        p.pushAt = k.pushAt;
        std::vector<std::size_t> offeredOn;
        for (;;)
        {
            const Message m = p.playUntil([](const Poker::CMessage& x) { return isOffer(x) || handOver(x); });
            ASSERT_TRUE(m) << "the hand did not end";
            if (!isOffer(*m))
                break;
            ASSERT_FALSE(p.states.empty());
            const Poker::CClientGameState& held = p.states.back();
            offeredOn.push_back(held.m_desk.m_board.size());
            EXPECT_EQ(held.m_tablePauseType, 'I') << "the offer's street is shown paused";
            const auto& o = m->get<Poker::CInsuranceOffer>("offer");
            EXPECT_EQ(o.m_favSeatIdx, 1u);
            EXPECT_EQ(o.m_outs.size(), 2u) << "the two kings left";
            EXPECT_EQ(o.m_pot, 800) << "the whole stacks are in the pot";
            p.decide(0);
        }
        EXPECT_EQ(offeredOn, k.offeredOn);
    }
}

// Each offer is worked out for the board as it stands, as a player checks it by hand. The bot's
// K♣ 9♦ against the player's 5♥ 5♣, all in on the flop T♣ 8♦ 4♥: a king or a nine beats the fives,
// six outs at odds 5. The turn 6♠ adds the four sevens (the bot's straight to the ten, above the
// player's to the eight), ten outs at odds 2.5. The whole stacks, 800, are in the pot; the player's
// own 400 is what "secure" covers. The turn's offer follows the flop's passed or left to lapse.
TEST(Insurance, EachStreetsOfferCountsTheOutsOddsAndAmountsOfItsOwnBoard)
{
    struct Street
    {
        std::size_t board;
        std::vector<std::string> outs;
        long long secure;
        long long max;
    };
    const std::vector<Street> streets = {
        {3, {"Kd", "Kh", "Ks", "9c", "9h", "9s"}, 400 * 2 / 10, 800 * 2 / 10},
        {4, {"Kd", "Kh", "Ks", "9c", "9h", "9s", "7c", "7d", "7h", "7s"}, 400 * 10 / 25, 800 * 10 / 25},
    };
    struct Case
    {
        const char* name;
        bool lapse; // the flop's offer is left unanswered until its time is up
    };
    for (const Case& k : {Case{"passed", false}, Case{"lapsed", true}})
    {
        SCOPED_TRACE(k.name);
        nettest::TempDir dir;
        const std::string file = dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        Room room({"--room", file, "--bot-delay-ms", "0", "--hand-pause-ms", "0", "--move-seconds", "600",
                   "--offer-seconds", k.lapse ? "1" : "600", "--fixed-chance", "20", "--fault", "insurance@5",
                   "--fault", "stack-table@5:Kc,5h,9d,5c,Tc,8d,4h,6s,2d"},
                  {kPlayer});
        auto c = loggedInClient(room, room.gamePort(), false, kPlayer);
        auto select = c->make("SelectTable");
        select->set<unsigned int>("tableId", kTable);
        c->send(select);
        auto sit = c->make("SitDown");
        sit->set<unsigned int>("tableId", kTable);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", 400);
        const Message seated = c->waitForReply(c->send(sit));
        ASSERT_TRUE(seated);
        ASSERT_EQ(seated->get<int>("resultCode"), 0);
        std::size_t board = 0;
        std::size_t street = 0;
        for (int messages = 0; street < streets.size(); ++messages)
        {
            ASSERT_LT(messages, 400) << "no offer on board " << streets[street].board;
            Message m = c->waitFor([](const Poker::CMessage& x) { return isState(x) || isOffer(x); });
            ASSERT_TRUE(m);
            if (isState(*m))
            {
                const auto& s = m->get<Poker::CClientGameState>("gameState");
                board = s.m_desk.m_board.size();
                // Blind and checks before the flop, all in on it.
                if (s.m_activeIdx == s.m_clientIdx && !s.m_availableActions.empty())
                {
                    const auto& can = s.m_availableActions;
                    auto play = c->make("PlayEx");
                    play->set<unsigned int>("tableId", kTable);
                    play->set<int>("action", can.count(7)   ? 7
                                             : can.count(6) ? 6
                                             : board >= 3   ? 28
                                             : can.count(2) ? 2
                                                            : 3);
                    play->set<long long>("funds", 0);
                    c->send(play);
                }
                continue;
            }
            const Street& want = streets[street++];
            SCOPED_TRACE("board " + std::to_string(want.board));
            EXPECT_EQ(board, want.board) << "the offer comes with its street's state";
            const auto& o = m->get<Poker::CInsuranceOffer>("offer");
            std::vector<int> offered = o.m_outs;
            std::sort(offered.begin(), offered.end());
            std::vector<int> expected;
            for (const std::string& out : want.outs)
                expected.push_back(card(out));
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(offered, expected);
            EXPECT_EQ(o.m_favSeatIdx, 1u);
            EXPECT_EQ(o.m_pot, 800);
            EXPECT_EQ(o.m_secure, want.secure);
            EXPECT_EQ(o.m_max, want.max);
            ASSERT_EQ(o.m_seats.size(), 1u);
            EXPECT_EQ(o.m_seats[0].m_outs, want.outs.size());
            // Of the cards unseen by the two hands, the share that are outs.
            const float unseen = float(52 - 4 - want.board);
            EXPECT_FLOAT_EQ(o.m_seats[0].m_win, float(want.outs.size()) / unseen);
            if (!k.lapse)
                c->send(
                    [&]
                    {
                        auto d = c->make("InsuranceDecision");
                        d->set<unsigned int>("tableId", kTable);
                        d->set<unsigned int>("potIdx", 0);
                        d->set<long long>("insuranceAmount", 0);
                        return d;
                    }());
        }
    }
}

// A player who leaves the insured hand takes his table chips with its insurance settled on them:
// the payout of the turn's king less the premium, not a premium off the account.
TEST(Insurance, LeavingTheInsuredHandTakesTheChipsWithTheInsuranceSettled)
{
    CSeatedPlayer p("Ks,Ac,Kh,Ad,2c,7d,9h,Kd,3c");
    auto lobby = loggedInClient(p.room, p.room.lobbyPort(), true, kPlayer);
    const long long seated = balance(*lobby);
    ASSERT_TRUE(p.playUntil(isOffer)) << "no offer on the flop";
    // The leave comes with the decision: in the hand or just after it, the outcome is the same.
    const std::uint32_t decision = p.decide(10);
    lobby->unclaimed().clear();
    auto leave = p.c->make("LeaveTable");
    leave->set<unsigned int>("tableId", kTable);
    const std::uint32_t leaving = p.c->send(leave);
    const Message bought = p.c->waitForReply(decision);
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->get<int>("resultCode"), 0);
    const Message left = p.c->waitForReply(leaving);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get<int>("resultCode"), 0);
    // The returned chips are told to the lobby with the player's details.
    ASSERT_TRUE(lobby->waitForType("UserDetails")) << "no chips came back";
    EXPECT_EQ(balance(*lobby) - seated, 160 - 10);
}

} // namespace insurance
