/*
 * Checks the state of a table that poker states build on: its wire form, the merging of seats sent
 * as unchanged, the queries over seats and the methods that reset parts of it. Most tests start
 * from one filled state, write it to bytes and read those into another object, which shows what a
 * read replaces, keeps or leaves alone on failure. A seat without its changed bit travels as a
 * mark, so a receiver needs its previous state to complete it. Cloning and the printed text come
 * last.
 */
#include "config/valueconverters.h"
#include "gamestate/cclientgamestate.h"
#include "gamestate/cclientgamestatebase.h"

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

// The groups stand in wire order and add up to 4+3+1+5+1+4+12+5+6+1 = 42 bytes, so a change of
// order or width in write() shows up here. Seat, action and rake lists are empty and take one
// count byte each. FF in an index means no seat, and FF FF in the paused seconds is -1.
const char* const kDefaultBaseHex = "00 00 00 00 "    // flags
                                    "00 48 46 "       // table state, 'H', 'F'
                                    "00 "             // no seats
                                    "00 00 00 00 00 " // default desk
                                    "00 "             // no actions
                                    "FF FF FF 00 "    // dealer, active, client, entry index
                                    "00 00 00 00 00 00 00 00 00 00 00 00 " // game, table, tournament
                                    "00 00 4E FF FF "    // level, round, pause type, paused seconds
                                    "00 00 00 00 00 00 " // timers
                                    "00";                // no seat rakes

TEST(GameStateBase, DefaultStateIs42KnownBytes)
{
    const CClientGameStateBase state;
    const std::string bytes = wireOf(state);
    EXPECT_EQ(bytes.size(), 42u);
    EXPECT_EQ(state.size(), 42u);
    EXPECT_EQ(toHex(bytes), toHex(hexBytes(kDefaultBaseHex)));
}

// Six blank seats add one zero byte each after the count byte 06, which makes 42 + 6 = 48 bytes.
// The game type is 0 here, whereas the plain constructor writes 'H'.
TEST(GameStateBase, SeatCountFormHasBlankSeatsAndGameTypeZero)
{
    const CClientGameStateBase state(6);
    const std::string bytes = wireOf(state);
    EXPECT_EQ(state.size(), bytes.size());
    EXPECT_EQ(toHex(bytes.substr(4, 10)), "00 00 46 06 00 00 00 00 00 00");
    EXPECT_EQ(bytes.size(), 42u + 6u);
    EXPECT_EQ(*emptyGameState(), CClientGameStateBase());
}

// Seat 1 stays blank between two players. The active seat is 0 and the client's seat is 2; tests
// below depend on the two being different and on the 20 seconds per move.
CClientGameStateBase filledBase()
{
    CClientGameStateBase state(3);
    state.m_flags = 0x0F;
    state.m_tableState = 2;
    state.m_gameType = 'O';
    state.m_potType = 'P';
    state.m_seats[0] = playerSeat(11, 100, CBaseSeat::kDealt);
    state.m_seats[0].m_cards.setCards({3, 4});
    state.m_seats[2] = playerSeat(13, 50);
    state.m_desk.m_board = {10, 20, 30};
    state.m_desk.m_pot = 70;
    state.m_availableActions = {1, 3, 9};
    state.m_dealerIdx = 2;
    state.m_activeIdx = 0;
    state.m_clientIdx = 2;
    state.m_playerEntryIdx = 1;
    state.m_gameId = 0x01020304;
    state.m_tableId = 77;
    state.m_tournId = 5;
    state.m_tournLevel = 4;
    state.m_roundN = 3;
    state.m_tablePauseType = 'r';
    state.m_pausedSec = -300;
    state.m_secPerMove = 20;
    state.m_secRemains = 13;
    state.m_secTimeBank = 60;
    state.m_seatRakes = {5, 0, 1000};
    return state;
}

TEST(GameStateBase, FilledStateRoundTrips)
{
    const CClientGameStateBase state = filledBase();
    const std::string bytes = wireOf(state);
    EXPECT_EQ(state.size(), bytes.size());
    CClientGameStateBase copy;
    EXPECT_EQ(readInto(copy, bytes), 0u);
    EXPECT_EQ(copy, state);
    EXPECT_EQ(wireOf(copy), bytes);
}

TEST(GameStateBase, ReadStampsTheReceivedTimeWhichEqualityIgnores)
{
    // 3661 seconds are one hour, one minute and one second, here on the second day of 1970. The
    // scope has to be in place before the read, because the read takes the time stamp.
    const CFixedClock clock(86400 + 3661);
    const CReceivedTimeClockScope scope(clock);
    CClientGameStateBase copy;
    readInto(copy, wireOf(filledBase()));
    EXPECT_EQ(str(copy.m_receivedTime), "1970-01-02 01:01:01");
    EXPECT_EQ(copy, filledBase());
}

TEST(GameStateBase, NonWireMembersAreCopiedAndComparedButNotRead)
{
    CClientGameStateBase state = filledBase();
    state.m_collectedFunds = 30;
    state.m_tableMessage = "hello";
    const CClientGameStateBase copy = state;
    EXPECT_EQ(copy.m_collectedFunds, 30);
    EXPECT_EQ(copy, state);
    CClientGameStateBase other = state;
    other.m_tableMessage = "bye";
    EXPECT_NE(other, state);

    // The bytes carry neither the collected funds nor the table message. A caller that reads into
    // a used state therefore still has the old values of both.
    readInto(state, wireOf(filledBase()));
    EXPECT_EQ(state.m_collectedFunds, 30);
    EXPECT_EQ(str(state.m_tableMessage), "hello");
}

TEST(GameStateBase, TruncatedReadChangesNothing)
{
    const std::string bytes = wireOf(filledBase());
    // The cuts fall before the first byte, inside the code bytes that follow the four flag bytes,
    // halfway, and one byte short. In the last case nearly the whole state has been read, and
    // still nothing may reach the object.
    for (size_t cut : {size_t{0}, size_t{5}, bytes.size() / 2, bytes.size() - 1})
    {
        CClientGameStateBase state(2);
        state.m_gameId = 9;
        state.m_receivedTime = "before";
        const CClientGameStateBase before = state;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(state.read(in)) << cut;
        EXPECT_EQ(state, before) << cut;
        EXPECT_EQ(str(state.m_receivedTime), "before");
    }
}

TEST(GameStateBase, ActionsAreASortedSet)
{
    CClientGameStateBase source;
    std::string bytes = wireOf(source);
    // Replace the empty action list (after flags, codes, seats and desk) by 9, 2, 9.
    const size_t at = 4 + 3 + 1 + 5;
    // The single count byte 0 at offset 13 becomes a count of 3 and three codes. The set drops the
    // second 9 and sorts the rest, so the state is written back with a count of 2.
    bytes.replace(at, 1, hexBytes("03 09 02 09"));
    CClientGameStateBase state;
    EXPECT_EQ(readInto(state, bytes), 0u);
    EXPECT_EQ(state.m_availableActions, (std::set<int32_t>{2, 9}));
    EXPECT_EQ(toHex(wireOf(state).substr(at, 3)), "02 02 09");
}

TEST(GameStateBase, WriteRefusesMoreThan255Seats)
{
    CClientGameStateBase state(256);
    std::ostringstream out;
    EXPECT_THROW(state.write(out), lum::base::ELogicError);
    EXPECT_TRUE(out.str().empty());
    state.m_seats.pop_back();
    EXPECT_EQ(wireOf(state).size(), state.size());
}

// Reading resizes the seat list in place: seats below the new count stay, so a seat
// sent as unchanged keeps the seat the object held.
TEST(GameStateBase, ReadingResizesSeatsInPlace)
{
    CClientGameStateBase sent(2);
    sent.m_seats[0] = playerSeat(21, 500);
    sent.m_seats[1].m_playerId = 99; // no changed bit: sent as unchanged

    CClientGameStateBase state(3);
    state.m_seats[0] = playerSeat(11, 100);
    state.m_seats[1] = playerSeat(12, 200);
    state.m_seats[2] = playerSeat(13, 300);
    // Seat 1 arrives as a mark without contents: it keeps its cash of 200, takes player id 1, and
    // the sender's id 99 is lost. Code that reads the id has to ask unchanged() first, since 1 can
    // also be a real player.
    readInto(state, wireOf(sent));
    ASSERT_EQ(state.m_seats.size(), 2u);
    EXPECT_EQ(state.m_seats[0], sent.m_seats[0]);
    EXPECT_EQ(state.m_seats[1].m_cash, 200);
    EXPECT_EQ(state.m_seats[1].m_playerId, 1u);
    EXPECT_TRUE(state.m_seats[1].unchanged());

    CClientGameStateBase more(4);
    more.m_seats[3] = playerSeat(40, 1);
    CClientGameStateBase small(1);
    small.m_seats[0] = playerSeat(30, 1);
    readInto(small, wireOf(more));
    ASSERT_EQ(small.m_seats.size(), 4u);
    EXPECT_TRUE(small.m_seats[0].isBlank()) << "a blank seat was sent for it";
    EXPECT_EQ(small.m_seats[3].m_playerId, 40u);
}

// The store's seat merge after reading a state: each seat marked unchanged takes the
// previous state's seat with the same index, when the previous state is a real game.
struct CMergeCase
{
    const char* name;
    // Zero means that the previous state is not a real game, and then no seat is taken from it.
    uint32_t previousGameId;
    size_t previousSeats;
    // The seats sent: 'u' unchanged, 'e' empty, a digit: a player with that id in full.
    const char* sent;
    // Expected player ids after the merge.
    std::vector<uint32_t> expected;
    size_t replaced;
};

class UnchangedSeatMerge : public ::testing::TestWithParam<CMergeCase>
{
};

TEST_P(UnchangedSeatMerge, ReplacesMarkedSeatsOnly)
{
    const auto& row = GetParam();
    CClientGameStateBase previous(row.previousSeats);
    previous.m_gameId = row.previousGameId;
    for (size_t i = 0; i < row.previousSeats; ++i)
    {
        // Ids from 100 upwards cannot clash with the single digits of a layout, so an expected id
        // of 100 or more marks a seat taken from the previous state.
        previous.m_seats[i] = playerSeat(static_cast<uint32_t>(100 + i), 1000 + static_cast<long long>(i));
    }

    const std::string layout = row.sent;
    CClientGameStateBase sent(layout.size());
    for (size_t i = 0; i < layout.size(); ++i)
    {
        if (layout[i] == 'u')
        {
            sent.m_seats[i].m_playerId = 555; // occupied, no changed bit
        }
        else if (layout[i] != 'e')
        {
            sent.m_seats[i] = playerSeat(static_cast<uint32_t>(layout[i] - '0'), 7);
        }
    }

    CClientGameStateBase received;
    readInto(received, wireOf(sent));
    EXPECT_EQ(received.mergeUnchangedSeats(previous), row.replaced);
    ASSERT_EQ(received.m_seats.size(), row.expected.size());
    for (size_t i = 0; i < row.expected.size(); ++i)
    {
        EXPECT_EQ(received.m_seats[i].m_playerId, row.expected[i]) << "seat " << i;
        if (row.expected[i] >= 100)
        {
            EXPECT_EQ(received.m_seats[i], previous.m_seats[i]) << "seat " << i;
        }
    }
}

// In Mixed, u4e against players 100, 101 and 102 gives 100, 4 and 0 with one seat replaced. In
// PreviousHasFewerSeats, index 1 has no counterpart, so that seat stays as it was read, with id 1.
INSTANTIATE_TEST_SUITE_P(Cases, UnchangedSeatMerge,
                         ::testing::Values(CMergeCase{"AllUnchanged", 5, 3, "uuu", {100, 101, 102}, 3},
                                           CMergeCase{"Mixed", 5, 3, "u4e", {100, 4, 0}, 1},
                                           // A real player whose id is 1 is sent in full and must stay.
                                           CMergeCase{"PlayerIdOneSentInFull", 5, 2, "1u", {1, 101}, 1},
                                           CMergeCase{"PreviousNotAGame", 0, 3, "uu", {1, 1}, 0},
                                           CMergeCase{"PreviousHasFewerSeats", 5, 1, "uu", {100, 1}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameStateBase, QueriesOverSeats)
{
    CClientGameStateBase state(4);
    state.m_seats[0] = playerSeat(1, 100, CBaseSeat::kDealt);
    state.m_seats[0].m_cards.setCards({7});
    state.m_seats[1] = playerSeat(2, 0, CBaseSeat::kDealt | CBaseSeat::kFolded);
    state.m_seats[1].m_cards.setCards({1, 2});
    state.m_seats[2] = playerSeat(3, 50);
    // Two rakes for four seats: an index past the rake list, or no seat at all, gives 0 instead of
    // an error.
    state.m_seatRakes = {3, 4};

    EXPECT_EQ(state.countSeatsMatching(), 3u);
    EXPECT_EQ(state.countSeatsWithFlag(), 2u);
    EXPECT_EQ(state.countAllInSeats(), 1u);
    EXPECT_EQ(state.maxSeatCash(), 100);
    EXPECT_EQ(state.minSeatCash(), 0);
    EXPECT_EQ(state.minCardsInHand(), 1u) << "folded seats do not count";
    EXPECT_FALSE(state.allFlaggedSeatsHaveOneCard());
    EXPECT_EQ(state.findSeatByPlayerId(3), 2u);
    EXPECT_EQ(state.findSeatByPlayerId(99), CClientGameStateBase::kNoSeat);
    EXPECT_EQ(state.seatRake(1), 4);
    EXPECT_EQ(state.seatRake(2), 0);
    EXPECT_EQ(state.seatRake(CClientGameStateBase::kNoSeat), 0);
    EXPECT_EQ(state.seatRakeOf(state.m_seats[1]), 4);
    EXPECT_EQ(state.seatRakeOf(playerSeat(99, 0)), 0);

    state.m_seats[1].m_stateFlags &= ~CBaseSeat::kDealt;
    EXPECT_TRUE(state.allFlaggedSeatsHaveOneCard());
    state.m_seats[0].m_cash = -5;
    state.m_seats[2].m_cash = -1;
    state.m_seats[1].m_cash = -9;
    // With -5, -9 and -1 in the occupied seats the maximum is 0 and not -1, while the minimum does
    // go below zero.
    EXPECT_EQ(state.maxSeatCash(), 0);
    EXPECT_EQ(state.minSeatCash(), -9);

    const CClientGameStateBase empty;
    EXPECT_EQ(empty.minCardsInHand(), 0u);
    EXPECT_TRUE(empty.allFlaggedSeatsHaveOneCard());
    EXPECT_EQ(empty.minSeatCash(), 0);
}

TEST(GameStateBase, ClientSeatNeedsAValidIndex)
{
    CClientGameStateBase state(2);
    // The client index starts as 255, which is no seat, so the access throws instead of reaching
    // outside the list.
    EXPECT_THROW(state.ClientSeat(), std::out_of_range);
    state.m_clientIdx = 1;
    state.ClientSeat().m_playerId = 8;
    EXPECT_EQ(state.m_seats[1].m_playerId, 8u);
    state.m_clientIdx = 2;
    EXPECT_THROW(static_cast<const CClientGameStateBase&>(state).ClientSeat(), std::out_of_range);
}

TEST(GameStateBase, TimeBankStartsOnlyForAnActiveSeat)
{
    CClientGameStateBase state = filledBase();
    state.m_secTimeBank = 30;
    // The whole bank of 30 replaces both the time per move, 20 before, and the remaining time, 13
    // before. The bank itself drops to 0.
    state.startTimeBank();
    EXPECT_EQ(state.m_secPerMove, 30u);
    EXPECT_EQ(state.m_secRemains, 30u);
    EXPECT_EQ(state.m_secTimeBank, 0u);

    CClientGameStateBase idle = filledBase();
    idle.m_activeIdx = CClientGameStateBase::kNoSeat;
    const CClientGameStateBase before = idle;
    idle.startTimeBank();
    EXPECT_EQ(idle, before);
}

TEST(GameStateBase, ClearClientSeatClearsTheActiveSeatWhenItIsTheClients)
{
    CClientGameStateBase state = filledBase();
    // With both indexes at 0 the turn belongs to the client, so its data go too: the active index,
    // the three timers and the actions. Below, client 2 and active 0 differ, and the other
    // player's turn survives.
    state.m_clientIdx = state.m_activeIdx;
    state.clearClientSeat();
    EXPECT_EQ(state.m_clientIdx, CClientGameStateBase::kNoSeat);
    EXPECT_EQ(state.m_activeIdx, CClientGameStateBase::kNoSeat);
    EXPECT_EQ(state.m_secPerMove + state.m_secRemains + state.m_secTimeBank, 0u);
    EXPECT_TRUE(state.m_availableActions.empty());

    CClientGameStateBase other = filledBase();
    other.clearClientSeat();
    EXPECT_EQ(other.m_clientIdx, CClientGameStateBase::kNoSeat);
    EXPECT_EQ(other.m_activeIdx, 0u);
    EXPECT_EQ(other.m_secPerMove, 20u);
}

TEST(GameStateBase, ClearsForDerivedStates)
{
    CClientGameStateBase state = filledBase();
    // Besides losing its cards, each seat is marked as changed, the blank one included. Without
    // the mark an occupied seat would be sent as unchanged, and a receiver would keep the old
    // cards.
    state.clearSeatCards();
    for (const auto& seat : state.m_seats)
    {
        EXPECT_TRUE(seat.m_cards.empty());
        EXPECT_TRUE(seat.isChanged());
    }
    state.resetTableState();
    EXPECT_EQ(state.m_tableState, 0);
    state.clearPots();
    EXPECT_EQ(state.m_desk.m_pot, 0);
    EXPECT_EQ(state.m_desk.m_board.size(), 3u);
}

TEST(GameStateBase, CloneKeepsTheClassAndEveryMember)
{
    CClientGameStateBase base = filledBase();
    base.m_tableMessage = "msg";
    const auto baseClone = base.clone();
    const CClientGameStateBase& cloned = *baseClone;
    EXPECT_EQ(typeid(cloned), typeid(CClientGameStateBase));
    EXPECT_EQ(*baseClone, base);

    CClientGameState poker(2);
    poker.m_pots = {10, 20};
    poker.m_collectedFunds = 4;
    // The call goes through the base class, so the clone depends on the derived class overriding
    // clone(). Without that the pots would be cut off and the cast below would give null.
    const CClientGameStateBase& asBase = poker;
    const auto pokerClone = asBase.clone();
    const auto* typed = dynamic_cast<const CClientGameState*>(pokerClone.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(*typed, poker);
}

TEST(GameStateBase, Text)
{
    // Keys such as gt.holdem come from the converters, so these are set before the first
    // toString().
    setDefaultConverters();
    CClientGameStateBase state;
    state.m_availableActions = {2, 9};
    state.m_flags = 0x0C;
    // The pause type prints as a number, and 78 is the character code of 'N'. Seats and seat rakes
    // leave no trace in the text while their lists are empty.
    const std::string expected =
        "CClientGameStateBase( tableState=0 gameType=gt.holdem potType=pt.fixed\n" +
        str(state.m_desk.toString()) +
        "\nAvailable[pa.check pa.raise ] )\n"
        "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
        "gameId=0   tableId=0   tournId=0\n"
        "tournLevel=0   roundN=0\n"
        "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
        "Flags=[AF]\n";
    EXPECT_EQ(str(state.toString()), expected);

    state.m_seats.resize(2);
    state.m_seats[1] = playerSeat(4, 10);
    state.m_seatRakes = {5, -3};
    const std::string text = str(state.toString());
    EXPECT_NE(text.find("\n  0. --EMPTY--\n  1. " + str(state.m_seats[1].toString()) + "\n"),
              std::string::npos);
    const std::string tail = "Flags=[AF]\n\nSeat rakes [ 5 -3 ]\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

} // namespace
} // namespace Poker::test
