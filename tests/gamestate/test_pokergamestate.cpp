/*
 * Checks the poker state, which adds pots, blinds, bet amounts, combination texts, Chinese
 * results, insurances and a lower card to the base state. The poker part follows the base part on
 * the wire, and both must be read or refused as one. One filled state serves the tests of reading,
 * printing, lookup and comparison, which change copies of it. The lookups turn a seat index or a
 * player id into a line of text or a result record, with a defined answer when there is none. The
 * last test pins the bytes of a second filled state.
 */
#include "config/valueconverters.h"
#include "gamestate/cclientgamestate.h"
#include "logic/combinationtexts.h"

#include "../records/wirehelpers.h"
#include "gamestatetesthelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

namespace Poker::test
{
namespace
{

// Follows the base bytes and takes 1+2+5+8+3+4+1+1 = 25 bytes. An empty text still needs two bytes
// and a zero amount one byte. FF FF means that neither blind has a seat.
const char* const kDefaultPokerPartHex = "00 "                      // no pots
                                         "FF FF "                   // no blinds
                                         "00 00 00 00 00 "          // amounts
                                         "00 00 00 00 00 00 00 00 " // four empty texts
                                         "00 00 00 "                // three empty Chinese lists
                                         "00 00 00 00 "             // series numbers
                                         "00 "                      // no insurances
                                         "00";                      // lower card

TEST(PokerGameState, DefaultStateBytes)
{
    const CClientGameState state;
    const std::string bytes = wireOf(state);
    ASSERT_EQ(bytes.size(), 42u + 25u);
    EXPECT_EQ(state.size(), bytes.size());
    EXPECT_EQ(bytes.substr(0, 42), wireOf(CClientGameStateBase()));
    EXPECT_EQ(toHex(bytes.substr(42)), toHex(hexBytes(kDefaultPokerPartHex)));
}

TEST(PokerGameState, SeatCountFormStartsWithOnePot)
{
    const CClientGameState state(3);
    ASSERT_EQ(state.m_pots, (std::vector<long long>{0}));
    const std::string bytes = wireOf(state);
    EXPECT_EQ(state.size(), bytes.size());
    // Three blank seats lengthen the base part to 45 bytes. The pot list comes next, with a count
    // of 1 and one zero amount, while the plain constructor has no pot at all.
    EXPECT_EQ(toHex(bytes.substr(42 + 3, 2)), "01 00");
}

// The tests count on these details: player 7 sits at index 0 and is active with a bet of 20,
// player 9 sits at index 1 with a bet of 40, and seat 2 is blank. Both hand results hold points
// for player 7. A changed value here has to be carried into the expected text below.
CClientGameState filledPoker()
{
    CClientGameState state(3);
    state.m_gameType = 'F';
    state.m_potType = 'U';
    state.m_gameId = 42;
    state.m_seats[0] = playerSeat(7, 300, CBaseSeat::kDealt);
    state.m_seats[0].m_bet = 20;
    state.m_seats[1] = playerSeat(9, 150, CBaseSeat::kDealt);
    state.m_seats[1].m_bet = 40;
    state.m_activeIdx = 0;
    state.m_clientIdx = 1;
    state.m_dealerIdx = 2;
    state.m_pots = {100, 40};
    state.m_SBIdx = 0;
    state.m_BBIdx = 1;
    state.m_callFunds = 20;
    state.m_minRaiseFunds = 60;
    state.m_maxRaiseFunds = 450;
    state.m_stepFunds = 10;
    state.m_maxBet = 40;
    state.m_highCName = "Pair\tTwo pair\tFlush\nA\nB";
    state.m_lowCName = "none";
    state.m_highCMnemo = "I.51,49,20,14,3.H.H";
    state.m_lowCMnemo = "";
    state.m_chineseP2PResults = {CChineseP2PResult(7, 9, 5), CChineseP2PResult(3, 7, 2)};
    state.m_chinesePlayerHandResults = {CChinesePlayerHandResults(7)};
    state.m_chinesePlayerHandResults[0].m_extraPoints = 6;
    CChineseHandResults first(1);
    first.setPlayerPoints(7, 3);
    CChineseHandResults second(2);
    second.setPlayerPoints(7, 4);
    second.setPlayerPoints(9, 1);
    state.m_chineseHandResults = {first, second};
    state.m_chineseBatchSize = 6;
    state.m_chineseBatchIdx = 1;
    state.m_mixedBatchSize = 8;
    state.m_mixedBatchIdx = 3;
    state.m_insurances = {25, -4};
    state.m_lowerCard = 5;
    state.m_seatRakes = {1, 2, 3};
    state.m_flags = 0x0B;
    return state;
}

TEST(PokerGameState, FilledStateReadsInFull)
{
    const CFixedClock clock(0);
    const CReceivedTimeClockScope scope(clock);
    const CClientGameState state = filledPoker();
    const std::string bytes = wireOf(state);
    EXPECT_EQ(state.size(), bytes.size());

    CClientGameState copy;
    // The target starts with four pots against two and one insurance against two, so a read that
    // appended to its lists or kept old elements would fail the comparison.
    copy.m_pots = {1, 2, 3, 4};
    copy.m_chineseP2PResults.resize(5);
    copy.m_insurances = {9};
    EXPECT_EQ(readInto(copy, bytes), 0u);
    EXPECT_EQ(copy, state);
    EXPECT_EQ(wireOf(copy), bytes);
    EXPECT_EQ(str(copy.m_receivedTime), "1970-01-01 00:00:00");
}

TEST(PokerGameState, TruncatedReadChangesNothing)
{
    const std::string bytes = wireOf(filledPoker());
    // The first two cuts fall inside the base part, which seats and rakes make longer than 42
    // bytes here. The last one takes away just the lower card. By then the base part is complete,
    // and even so the object must keep its own single seat and its pot of 5.
    for (size_t cut : {size_t{41}, size_t{42}, bytes.size() / 2, bytes.size() - 2, bytes.size() - 1})
    {
        CClientGameState state(1);
        state.m_pots = {5};
        const CClientGameState before = state;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(state.read(in)) << cut;
        EXPECT_EQ(state, before) << cut;
    }
}

TEST(PokerGameState, Text)
{
    setDefaultConverters();
    const CClientGameState state = filledPoker();
    // The key for 'U' is looked up in the converter, and seat, desk and result texts come from the
    // objects' own toString(). The test thus fixes the order and the separators around them, not
    // their wording.
    std::string expected = "CClientGameState( tableState=0 gameType=gt.chinese-of potType=" +
                           str(potTypeConverter().findByValue('U').key) + "\n";
    for (size_t i = 0; i < state.m_seats.size(); ++i)
    {
        expected += "  " + std::to_string(i) + ". " + str(state.m_seats[i].toString()) + "\n";
    }
    expected += str(state.m_desk.toString()) + "\n";
    expected += "Side pots [ 100 40 ]\n"
                "Available[] )\n"
                "dealerIdx=2 SBIdx=0 BBIdx=1   activeIdx=0   clientIdx=1   playerEntryIdx=0\n"
                "gameId=42   tableId=0   tournId=0\n"
                "tournLevel=0   roundN=0\n"
                "callFunds=20   minRaiseFunds=60   maxRaiseFunds=450   stepFunds=10   maxBet=40\n"
                "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
                "Flags=[LT_F]\n"
                "highCName=Pair\tTwo pair\tFlush\nA\nB\n"
                "lowCName=none\n"
                "highCMnemo=I.51,49,20,14,3.H.H\n"
                "lowCMnemo=\n"
                "chineseBatch=1/6\n"
                "mixedBatch=3/8\n"
                "  0. CChineseP2PResult( playerId=7, opponentId=9, points=5 )\n"
                "  1. CChineseP2PResult( playerId=3, opponentId=7, points=2 )\n"
                "\n"
                "  0. " +
                str(state.m_chinesePlayerHandResults[0].toString()) +
                "\n"
                "\n"
                "  0. " +
                str(state.m_chineseHandResults[0].toString()) + "\n  1. " +
                str(state.m_chineseHandResults[1].toString()) +
                "\n"
                "\n"
                "Seat rakes [ 1 2 3 ]\n"
                "\n"
                "Insurances [25 -4 ]\n"
                "\n"
                "LowerCard=5";
    EXPECT_EQ(str(state.toString()), expected);
}

TEST(PokerGameState, LowerCardOnlyPrintedWhenPositive)
{
    // The section is left out for zero and for negative values. A default state prints no batch
    // and no insurances either, so its text ends with the ten characters checked last.
    for (int lowerCard : {0, -3})
    {
        CClientGameState state;
        state.m_lowerCard = lowerCard;
        const std::string text = str(state.toString());
        EXPECT_EQ(text.find("LowerCard"), std::string::npos) << lowerCard;
        EXPECT_EQ(text.find("chineseBatch"), std::string::npos);
        EXPECT_EQ(text.find("Insurances"), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - 10), "lowCMnemo=");
    }
    CClientGameState negative;
    negative.m_lowerCard = -3;
    CClientGameState copy;
    readInto(copy, wireOf(negative));
    EXPECT_EQ(copy.m_lowerCard, -3) << "sign-extended";
}

TEST(PokerGameState, WriteRefusesListsBeyondTheOneByteCount)
{
    // Each entry brings one list to 256 elements. The seat rakes belong to the base part and the
    // other lists follow it, yet the output must stay empty in each case, so the counts have to be
    // checked before the first byte of the base part is written.
    const std::vector<std::function<void(CClientGameState&)>> overfull = {
        [](CClientGameState& s) { s.m_pots.assign(256, 1); },
        [](CClientGameState& s) { s.m_insurances.assign(256, 1); },
        [](CClientGameState& s) { s.m_chineseP2PResults.resize(256); },
        [](CClientGameState& s) { s.m_chinesePlayerHandResults.resize(256); },
        [](CClientGameState& s) { s.m_chineseHandResults.resize(256); },
        [](CClientGameState& s) { s.m_seatRakes.assign(256, 1); },
    };
    for (size_t i = 0; i < overfull.size(); ++i)
    {
        CClientGameState state;
        overfull[i](state);
        std::ostringstream out;
        EXPECT_THROW(state.write(out), lum::base::ELogicError) << i;
        EXPECT_TRUE(out.str().empty()) << i;
    }
}

TEST(PokerGameState, PotsAndBets)
{
    CClientGameState state = filledPoker();
    state.m_desk.m_pot = 140;
    // The pots are set to zero but not removed, so the list keeps its two entries. The desk's pot
    // goes to 0 with them.
    state.clearPots();
    EXPECT_EQ(state.m_pots, (std::vector<long long>{0, 0}));
    EXPECT_EQ(state.m_desk.m_pot, 0);

    state.setPot(1, 33);
    // Index 2 lies past the two pots, so the call is ignored and the list does not grow.
    state.setPot(2, 99);
    EXPECT_EQ(state.m_pots, (std::vector<long long>{0, 33}));

    EXPECT_EQ(state.maxSeatAmount(), 40);
    // The bet of 20 already placed plus the 20 still to call. With no active seat, or an index
    // past the three seats, the total is 0 and nothing is thrown.
    EXPECT_EQ(state.activeSeatCallTotal(), 20 + 20);
    state.m_activeIdx = CClientGameStateBase::kNoSeat;
    EXPECT_EQ(state.activeSeatCallTotal(), 0);
    state.m_activeIdx = 7;
    EXPECT_EQ(state.activeSeatCallTotal(), 0);

    state.clearBets();
    EXPECT_EQ(state.maxSeatAmount(), 0);
    for (const auto& seat : state.m_seats)
    {
        EXPECT_EQ(seat.m_bet, 0);
        EXPECT_TRUE(seat.isChanged());
    }

    CClientGameState unoccupiedBet(1);
    unoccupiedBet.m_seats[0].m_bet = 50;
    EXPECT_EQ(unoccupiedBet.maxSeatAmount(), 0);
}

struct CNameCase
{
    size_t seats;
    uint64_t seatIdx;
    int part;
    const char* expected;
};

// The text has one line per seat, and a line may hold three parts divided by tabs. For seat 0,
// part 1 picks Two pair; the line of seat 1 has no tabs, so part 2 still gives A. When the seat
// has no line, or lines and seats differ in number, the whole text comes back unsplit.
TEST(PokerGameState, HighCombinationNameBySeatAndPart)
{
    const char* const text = "Pair\tTwo pair\tFlush\nA\nB";
    const CNameCase cases[] = {
        {3, 0, 0, "Pair"},
        {3, 0, 1, "Two pair"},
        {3, 0, 2, "Flush"},
        {3, 0, 3, "Pair\tTwo pair\tFlush"}, // outside the three parts: the whole line
        {3, 0, -1, "Pair\tTwo pair\tFlush"},
        {3, 1, 2, "A"},
        {3, 2, 0, "B"},
        {3, 3, 0, text},   // no such line
        {3, 255, 0, text}, // no seat
        {2, 0, 1, text},   // line count differs from the seat count
    };
    for (const auto& c : cases)
    {
        CClientGameState state(c.seats);
        state.m_highCName = text;
        EXPECT_EQ(str(state.highCombinationName(c.seatIdx, c.part)), c.expected)
            << c.seats << " seats, seat " << c.seatIdx << " part " << c.part;
    }

    CClientGameState state(3);
    state.m_highCName = text;
    state.m_seats[1] = playerSeat(9, 1);
    state.m_clientIdx = 1;
    EXPECT_EQ(str(state.clientHighCombinationName(0)), "A");
    // The seat passed in has other cash than the one at the table, so the match goes by player id:
    // 9 sits at index 1, which selects line A.
    EXPECT_EQ(str(state.highCombinationNameOf(playerSeat(9, 0), 0)), "A");
    EXPECT_EQ(str(state.highCombinationNameOf(playerSeat(4, 0), 0)), text) << "a player not at the table";
}

TEST(PokerGameState, HighCombinationFromTheMnemonicText)
{
    CClientGameState state(2);
    state.m_highCMnemo = "I.51,49,20,14,3.H.H\nE.50,46,42,38,30\tJ.1,2.H.H\tE.50,46,42,38,30";
    const CCombination pair = state.highCombination(0, 0);
    EXPECT_FALSE(pair.isEmpty());
    EXPECT_EQ(pair.cards(), combinationFromText("I.51,49,20,14,3.H.H").cards());
    EXPECT_EQ(state.highCombination(1, 2).cards(), combinationFromText("E.50,46,42,38,30").cards());
    EXPECT_TRUE(state.highCombination(5, 0).isEmpty());

    // A whole line that does not read gives the empty combination; a part passes the error on.
    state.m_highCMnemo = "I.1,2,3,4,5,6,7,8.H.H\nJ.1.H.H\tI.1,2,3,4,5,6,7,8.H.H\tJ.1.H.H";
    const CCombination bad = state.highCombination(0, 0);
    EXPECT_TRUE(bad.isEmpty());
    EXPECT_EQ(bad.gameType(), 'H');
    EXPECT_THROW(state.highCombination(1, 1), lum::base::ELogicError);

    state.m_seats[0] = playerSeat(3, 1);
    // The closing line break makes an empty second line, which keeps the number of lines equal to
    // the two seats.
    state.m_highCMnemo = "I.51,49,20,14,3.H.H\n";
    state.m_clientIdx = 0;
    EXPECT_FALSE(state.clientHighCombination(0).isEmpty());
    EXPECT_FALSE(state.highCombinationOf(playerSeat(3, 0), 0).isEmpty());
    EXPECT_TRUE(state.highCombinationOf(playerSeat(8, 0), 0).isEmpty());
}

TEST(PokerGameState, ChinesePairwiseResults)
{
    CClientGameState state(3);
    state.m_seats[0] = playerSeat(7, 1);
    state.m_seats[1] = playerSeat(9, 1);
    state.m_seats[2] = playerSeat(3, 1);
    // One record serves both directions: seen from 7 against 9 it is turned round and its 5
    // becomes -5. A pair without a record gives a default result, but a seat index past the table
    // throws.
    state.m_chineseP2PResults = {CChineseP2PResult(9, 7, 5)};
    EXPECT_EQ(state.chineseP2PResultAt(0, 1), CChineseP2PResult(7, 9, -5));
    EXPECT_EQ(state.chineseP2PResultAt(1, 0), CChineseP2PResult(9, 7, 5));
    EXPECT_EQ(state.chineseP2PResultAt(0, 2), CChineseP2PResult());
    EXPECT_THROW(state.chineseP2PResultAt(0, 3), std::out_of_range);

    state.m_chineseP2PResults = {CChineseP2PResult(7, 9, 5), CChineseP2PResult(3, 7, 2)};
    // Player 7 has 5 points in the first record and stands second in the other, whose 2 points
    // count against him: 5 - 2 = 3. Both ids of the total are 0, as it belongs to no single pair.
    EXPECT_EQ(state.chineseP2PTotalAt(0), CChineseP2PResult(0, 0, 3));
    EXPECT_EQ(state.chineseP2PTotal(playerSeat(9, 0)).m_points, -5);
    EXPECT_EQ(state.chineseP2PTotal(playerSeat(50, 0)).m_points, 0);
    EXPECT_THROW(state.chineseP2PTotalAt(255), std::out_of_range);
}

TEST(PokerGameState, ChinesePlayerAndHandResults)
{
    CClientGameState state = filledPoker();
    EXPECT_EQ(state.chinesePlayerHandResultsAt(0).m_extraPoints, 6);
    const CChinesePlayerHandResults missing = state.chinesePlayerHandResultsAt(1);
    EXPECT_EQ(missing, CChinesePlayerHandResults(9));
    EXPECT_THROW(state.chinesePlayerHandResultsAt(3), std::out_of_range);

    // The number -1 asks for the sum over the held hands: player 7 gets 3 + 4 = 7 and player 9
    // gets 1. A number without a record, such as 5, gives an empty result that carries that
    // number.
    const CChineseHandResults total = state.chineseHandResultsFor(-1);
    EXPECT_EQ(total.m_handNumber, -1);
    EXPECT_EQ(total.m_playerPoints, (std::vector<CChineseHandResults::CPlayerPoints>{{7, 7}, {9, 1}}));
    EXPECT_EQ(state.chineseHandResultsFor(2), state.m_chineseHandResults[1]);
    EXPECT_EQ(state.chineseHandResultsFor(5), CChineseHandResults(5));

    // Two hand results are held, so the position is 2 although the index is 1. An index of 4 lies
    // beyond that and is returned as it is.
    EXPECT_EQ(state.chineseBatchPosition(), 2u);
    state.m_chineseBatchIdx = 4;
    EXPECT_EQ(state.chineseBatchPosition(), 4u);
}

TEST(PokerGameState, EqualityCoversThePokerMembers)
{
    const CClientGameState base = filledPoker();
    // Each entry must move a member away from its filled value; one that repeated the old value
    // would fail although the comparison is right. A member added to the class needs an entry
    // here, or its absence from operator== goes unnoticed.
    const std::vector<std::function<void(CClientGameState&)>> changes = {
        [](CClientGameState& s) { s.m_pots.push_back(0); },
        [](CClientGameState& s) { s.m_SBIdx = 2; },
        [](CClientGameState& s) { s.m_BBIdx = 2; },
        [](CClientGameState& s) { s.m_callFunds += 1; },
        [](CClientGameState& s) { s.m_minRaiseFunds += 1; },
        [](CClientGameState& s) { s.m_maxRaiseFunds += 1; },
        [](CClientGameState& s) { s.m_stepFunds += 1; },
        [](CClientGameState& s) { s.m_maxBet += 1; },
        [](CClientGameState& s) { s.m_highCName = "x"; },
        [](CClientGameState& s) { s.m_lowCName = "x"; },
        [](CClientGameState& s) { s.m_highCMnemo = "x"; },
        [](CClientGameState& s) { s.m_lowCMnemo = "x"; },
        [](CClientGameState& s) { s.m_chineseP2PResults[1].m_points = 0; },
        [](CClientGameState& s) { s.m_chinesePlayerHandResults[0].m_handResults[2].m_bonusPoints = 1; },
        [](CClientGameState& s) { s.m_chineseHandResults[0].setPlayerPoints(7, 0); },
        [](CClientGameState& s) { s.m_chineseBatchSize += 1; },
        [](CClientGameState& s) { s.m_chineseBatchIdx += 1; },
        [](CClientGameState& s) { s.m_mixedBatchSize += 1; },
        [](CClientGameState& s) { s.m_mixedBatchIdx += 1; },
        [](CClientGameState& s) { s.m_insurances.clear(); },
        [](CClientGameState& s) { s.m_lowerCard += 1; },
        [](CClientGameState& s) { s.m_seats[2].m_cash += 1; },
        [](CClientGameState& s) { s.m_desk.m_rake += 1; },
    };
    for (size_t i = 0; i < changes.size(); ++i)
    {
        CClientGameState other = base;
        changes[i](other);
        EXPECT_NE(other, base) << "change " << i;
    }
    CClientGameState stamped = base;
    stamped.m_receivedTime = "2030-01-01 00:00:00";
    EXPECT_EQ(stamped, base);
}

// The whole wire form of a filled state, pinned byte for byte.
TEST(PokerGameStateGolden, FilledStateBytes)
{
    // The game type stays 0 and both seats stay blank. The ids 77, 88 and 99 differ, as do the
    // batch values 4, 1, 6 and 2, so swapping two of these fields in write() would change the
    // bytes.
    CClientGameState state(2);
    state.m_flags = 0x01020304;
    state.m_tableState = 'P';
    state.m_potType = 'L';
    state.m_availableActions = {1, 5};
    state.m_dealerIdx = 1;
    state.m_activeIdx = 0;
    state.m_clientIdx = 1;
    state.m_playerEntryIdx = 2;
    state.m_gameId = 77;
    state.m_tableId = 88;
    state.m_tournId = 99;
    state.m_tournLevel = 3;
    state.m_roundN = 2;
    state.m_tablePauseType = 'B';
    state.m_pausedSec = -5;
    state.m_secPerMove = 15;
    state.m_secRemains = 9;
    state.m_secTimeBank = 300;
    state.m_seatRakes = {5, 300};
    state.m_pots = {100, 2000};
    state.m_SBIdx = 0;
    state.m_BBIdx = 1;
    state.m_callFunds = 50;
    state.m_minRaiseFunds = 100;
    state.m_maxRaiseFunds = -1;
    state.m_stepFunds = 10;
    state.m_maxBet = 70000;
    state.m_highCName = "h";
    state.m_lowCName = "l";
    state.m_highCMnemo = "hm";
    state.m_lowCMnemo = "lm";
    state.m_chineseP2PResults = {CChineseP2PResult()};
    state.m_chinesePlayerHandResults = {CChinesePlayerHandResults(0)};
    // The hand number takes one byte, so -1 goes out as FF, the same byte as 255. This state is
    // therefore compared as bytes and not read back.
    state.m_chineseHandResults = {CChineseHandResults(-1)};
    state.m_chineseBatchSize = 4;
    state.m_chineseBatchIdx = 1;
    state.m_mixedBatchSize = 6;
    state.m_mixedBatchIdx = 2;
    state.m_insurances = {7};
    state.m_lowerCard = 12;
    EXPECT_EQ(
        toHex(wireOf(state)),
        "04 03 02 01 50 00 4C 02 00 00 00 00 00 00 00 02 01 05 01 00 01 02 4D 00 00 00 58 00 00 00 63 00 "
        "00 00 03 02 42 FB FF 0F 00 09 00 2C 01 02 05 4C 09 00 02 44 03 00 50 3E 00 00 01 52 01 00 44 03 "
        "00 21 0A 50 8B 08 01 00 68 01 00 6C 02 00 68 6D 02 00 6C 6D 01 00 00 00 00 00 00 00 00 00 00 01 "
        "00 00 00 00 00 00 03 00 00 00 00 00 01 00 00 00 00 02 00 00 00 00 01 FF 00 04 01 06 02 01 07 0C");
}

} // namespace
} // namespace Poker::test
