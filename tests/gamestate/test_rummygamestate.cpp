/*
 * Pins down how the rummy table state is stored, compared, copied and printed, byte for byte where
 * the wire is concerned. Several cases start from one filled state, send it through the shared
 * wire helpers and check the bytes, or read them into an object that already holds other values,
 * so that leftovers show. A read has to succeed as a whole or change nothing, and a write has to
 * refuse an overlong list before its first byte. A separate table of card pairs checks the wild
 * card rule, which needs no state object.
 */
#include "gamestate/crummyclientgamestate.h"

#include "../records/wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace Poker::test
{
namespace
{

// The bytes of a default base state (no seats).
const char* const kDefaultBaseHex = "00 00 00 00 00 48 46 00 00 00 00 00 00 00 FF FF FF 00 "
                                    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 4E FF FF 00 00 00 00 00 00 00";

// Gives the rummy members values that differ from their defaults, so that a member lost in a copy,
// a read or a comparison shows up. The second hand result stays at its default to cover a hand
// without seats.
CRummyClientGameState filledState()
{
    CRummyClientGameState state;
    state.m_gameType = 'A';
    state.m_potType = 'U';
    state.m_gameId = 7;
    state.m_tableId = 8;
    state.m_rummyTableState = 4;
    state.m_wildJoker = 52;
    state.m_finishSlot = 0;
    state.m_finishSeat = 1;
    state.m_openDeck = {{51, 0}, {4, 2}};
    state.m_batchNumber = 2;
    state.m_batchCount = 6;
    CRummyHandResults first;
    first.m_handNumber = 1;
    // The arguments run seat, score, won, funds, type, whereas the wire puts won before score:
    // this seat travels as 00, 05 00, 0A 00, 48 06 00, 00.
    first.setSeatResult(0, 10, 5, 200, CRummySeatResult::Won);
    state.m_handResults = {first, CRummyHandResults()};
    state.m_sharedPrizes = {1500, -3};
    return state;
}

TEST(RummyGameState, DefaultKeepsItsNoCardMarksOverTheWire)
{
    const CRummyClientGameState state;
    EXPECT_EQ(state.m_wildJoker, -1);
    EXPECT_EQ(state.m_finishSlot, -1);
    EXPECT_EQ(state.m_finishSeat, 255u);
    const auto bytes = wireOf(state);
    // table state, wild joker, finish slot, open deck, batch count and number, hand results,
    // finish seat, shared prizes
    EXPECT_EQ(toHex(bytes), toHex(hexBytes(std::string(kDefaultBaseHex) + " 00 FF FF 00 00 00 00 FF 00")));
    EXPECT_EQ(state.size(), bytes.size());

    // The target starts out filled, so the -1 marks and the empty lists have to come from the
    // bytes and replace what was there.
    CRummyClientGameState read = filledState();
    readInto(read, bytes);
    EXPECT_EQ(read, state);
    // Both fields travel as FF, yet the joker comes back signed as -1 and the seat unsigned as
    // 255.
    EXPECT_EQ(read.m_wildJoker, -1);
    EXPECT_EQ(read.m_finishSeat, 255u);
}

TEST(RummyGameState, FilledStateRoundTrips)
{
    const auto state = filledState();
    const auto bytes = wireOf(state);
    EXPECT_EQ(state.size(), bytes.size());
    // Batch count 6 comes before batch number 2, as in the default form. Prize 1500 is 5C 2E 00:
    // 28 in the low five bits of 5C, bit 40 (hex) announcing more, then 46 times 32. Prize -3 fits
    // in the single byte 23, where bit 20 (hex) is the sign.
    const std::string rummyPart =
        "04 34 00 02 33 00 04 02 06 02 02 01 01 00 05 00 0A 00 48 06 00 00 00 00 01 02 "
        "5C 2E 00 23";
    // The base part of a state without seats takes 42 bytes, so the rummy members start at offset
    // 42. A change to the base layout moves this cut.
    EXPECT_EQ(toHex(bytes.substr(42)), toHex(hexBytes(rummyPart)));

    CRummyClientGameState read;
    EXPECT_EQ(readInto(read, bytes), 0u);
    EXPECT_EQ(read, state);
    // The read stamps a receive time, and the comparison above still holds because equality leaves
    // that member out.
    EXPECT_FALSE(read.m_receivedTime.empty());
    EXPECT_EQ(read.toString(), state.toString());
}

TEST(RummyGameState, ReadReplacesEveryList)
{
    auto state = filledState();
    // The three lists get more entries than the bytes carry, and hand 0 gets an extra seat 5, so a
    // read that appended or merged would leave something behind.
    state.m_openDeck.push_back({9, 9});
    state.m_handResults.push_back(CRummyHandResults());
    state.m_handResults[0].setSeatResult(5, 1, 1, 1, CRummySeatResult::Lost);
    state.m_sharedPrizes.push_back(4);
    readInto(state, wireOf(filledState()));
    EXPECT_EQ(state, filledState());
    EXPECT_EQ(state.m_handResults[0].m_seats.size(), 1u) << "a stale seat survived the read";
}

TEST(RummyGameState, TruncatedInputFailsAndChangesNothing)
{
    const auto bytes = wireOf(filledState());
    // The whole state is 72 bytes. The cuts fall before the first byte, one byte short of the base
    // part, right after it, before the open deck count (45), before the hand result count (52),
    // inside the prize 1500 and before the last prize.
    for (std::size_t cut : {std::size_t{0}, std::size_t{41}, std::size_t{42}, std::size_t{45},
                            std::size_t{52}, bytes.size() - 3, bytes.size() - 1})
    {
        // The target has seats and an open deck pair of its own, so a read that stored members as
        // it went and failed later would no longer match the copy taken beforehand.
        CRummyClientGameState state(2);
        state.m_openDeck = {{1, 1}};
        const auto before = state;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(state.read(in)) << "cut at " << cut;
        EXPECT_EQ(state, before) << "cut at " << cut;
    }
}

TEST(RummyGameState, WriteRefusesListsOneByteCannotCount)
{
    // 256 is the first length that a one-byte count cannot hold: cut to a byte it becomes 0, and a
    // reader would take the entries for later members. Each function overfills one list, so each
    // limit is tested alone.
    const std::vector<std::function<void(CRummyClientGameState&)>> overfill = {
        [](CRummyClientGameState& s) {
            s.m_openDeck.resize(256, {1, 1});
        },
        [](CRummyClientGameState& s) { s.m_handResults.resize(256); },
        [](CRummyClientGameState& s) { s.m_sharedPrizes.resize(256, 1); },
    };
    for (size_t i = 0; i < overfill.size(); ++i)
    {
        CRummyClientGameState state;
        overfill[i](state);
        std::ostringstream out;
        EXPECT_THROW(state.write(out), lum::base::ELogicError) << i;
        // These lists follow the base part on the wire, so an empty stream means that the lengths
        // were checked before anything was written.
        EXPECT_TRUE(out.str().empty()) << "a refused state wrote " << out.str().size() << " bytes";
    }
}

TEST(RummyGameState, EqualityLooksAtEveryRummyMember)
{
    // Each function changes one member of an otherwise equal state, so a member missing from the
    // comparison fails under its own index. A new rummy member needs an entry here.
    const std::vector<std::function<void(CRummyClientGameState&)>> changes = {
        [](CRummyClientGameState& s) { s.m_rummyTableState = 5; },
        [](CRummyClientGameState& s) { s.m_wildJoker = 3; },
        [](CRummyClientGameState& s) { s.m_finishSlot = 3; },
        [](CRummyClientGameState& s) { s.m_finishSeat = 3; },
        [](CRummyClientGameState& s) { s.m_openDeck[1].second = 1; },
        [](CRummyClientGameState& s) { s.m_openDeck.pop_back(); },
        [](CRummyClientGameState& s) { s.m_batchNumber = 3; },
        [](CRummyClientGameState& s) { s.m_batchCount = 3; },
        [](CRummyClientGameState& s) { s.m_handResults[0].m_seats[0].m_won = 6; },
        [](CRummyClientGameState& s) { s.m_handResults[1].m_handNumber = 2; },
        [](CRummyClientGameState& s) { s.m_sharedPrizes[0] = 1; },
        [](CRummyClientGameState& s) { s.m_gameId = 1; },
    };
    const auto reference = filledState();
    for (size_t i = 0; i < changes.size(); ++i)
    {
        auto changed = reference;
        changes[i](changed);
        EXPECT_NE(changed, reference) << i;
    }
    auto stamped = reference;
    stamped.m_receivedTime = "2026-01-01 00:00:00";
    EXPECT_EQ(stamped, reference);
}

TEST(RummyGameState, CloneKeepsTheRummyForm)
{
    const auto state = filledState();
    const auto copy = state.clone();
    // The clone comes back through a base pointer. A copy made as a base object would have lost
    // the rummy members; the cast then gives null, and the assertion stops the test before the
    // dereference.
    const auto* rummy = dynamic_cast<const CRummyClientGameState*>(copy.get());
    ASSERT_NE(rummy, nullptr);
    EXPECT_EQ(*rummy, state);
}

struct CWildCase
{
    int card;
    int wildJoker;
    bool wild;
};

class RummyWildCards : public ::testing::TestWithParam<CWildCase>
{
};

TEST_P(RummyWildCards, ByRankOrAceAgainstAJoker)
{
    const auto& row = GetParam();
    EXPECT_EQ(CRummyClientGameState::isWildCard(row.card, row.wildJoker), row.wild);
}

// The rows agree with rank = code / 4: 51 and 49 give 12, 4 and 7 give 1, 8 gives 2, and the
// jokers 52 to 55 give 13. Negative codes need a check of their own, because C++ division rounds
// towards zero: -3 / 4 is 0, the rank of cards 0 to 3, which would make card 3 wild against -3.
INSTANTIATE_TEST_SUITE_P(Cards, RummyWildCards,
                         ::testing::Values(CWildCase{51, 52, true},  // an ace against a joker
                                           CWildCase{48, 55, true},  // any ace against any joker
                                           CWildCase{51, 49, true},  // same rank
                                           CWildCase{4, 7, true},    // same rank, other suit
                                           CWildCase{4, 8, false},   // next rank
                                           CWildCase{47, 52, false}, // a king against a joker
                                           CWildCase{53, 54, true},  // jokers share a rank
                                           CWildCase{51, -1, false}, // no wild joker
                                           CWildCase{-1, -1, false}, CWildCase{-1, 0, false},
                                           CWildCase{0, -2, false}, // a stray negative code
                                           CWildCase{3, -3, false}));

TEST(RummyGameState, PrintsItsBlocks)
{
    const auto state = filledState();
    const std::string text = state.toString().c_str();
    // The finish slot is printed as a card, so 0 becomes 2c. In the open deck the second number of
    // a pair comes first: {51, 0} prints as 0 : As. The batch shows number before count, the
    // reverse of the wire order.
    const std::string expected =
        "CRummyClientGameState( tableState=4 gameType=gt.rummy.points potType=pt.unlimited\n"
        "Available[] )\n"
        "dealerIdx=255   activeIdx=255   clientIdx=255   playerEntryIdx=0\n"
        "wildJoker=Joker   finishSlot=2c   finishSeat=1   openDeck=[( 0 : As )( 2 : 3c )]\n"
        "gameId=7   tableId=8   tournId=0\n"
        "tournLevel=0   roundN=0   batch=2/6\n"
        "tablePauseType=78   pausedSec=-1   secPerMove=0   secRemains=0   secTimeBank=0\n"
        "Flags=[__]\n"
        "Shared prizes [1500 -3 ]\n"
        "Hand results [\n"
        "    CRummyHandResults( handNumber=1, [seat=0, type=0, score=10, won=5, funds=200] )\n"
        "    CRummyHandResults( handNumber=0 )\n"
        "]\n";
    EXPECT_EQ(text, expected);
}

TEST(RummyGameState, EmptyListsPrintNoBlocksAndSeatsPrintNumbered)
{
    CRummyClientGameState state(2);
    state.m_flags = CClientGameStateBase::kFlagA;
    const std::string text = state.toString().c_str();
    EXPECT_EQ(text.find("Shared prizes"), std::string::npos);
    EXPECT_EQ(text.find("Hand results"), std::string::npos);
    EXPECT_EQ(text.find("Seat rakes"), std::string::npos);
    EXPECT_NE(text.find("gameType=default potType=pt.fixed\n  0. --EMPTY--\n  1. --EMPTY--\nAvailable[] )\n"),
              std::string::npos)
        << text;
    // The -1 marks print as ## in place of a card, while an absent finish seat prints as the plain
    // number 255.
    EXPECT_NE(text.find("wildJoker=##   finishSlot=##   finishSeat=255   openDeck=[]\n"), std::string::npos);
    EXPECT_NE(text.find("Flags=[A_]\n"), std::string::npos);

    // The block depends on the list having entries, not on their values, so a single zero rake is
    // enough to print it.
    state.m_seatRakes = {0};
    EXPECT_NE(std::string(state.toString().c_str()).find("Flags=[A_]\nSeat rakes [ "), std::string::npos);
}

// The whole wire form of a filled state, pinned byte for byte.
TEST(RummyGameStateGolden, FilledStateBytes)
{
    CRummyClientGameState state;
    state.m_flags = 0x11;
    state.m_tableId = 8;
    state.m_gameId = 9;
    state.m_rummyTableState = 'D';
    state.m_wildJoker = 12;
    state.m_finishSlot = 40;
    state.m_finishSeat = 1;
    // A card of -1 is accepted in the open deck and travels as FF.
    state.m_openDeck = {{12, 1}, {-1, 0}};
    state.m_batchNumber = 2;
    state.m_batchCount = 3;
    CRummyHandResults results;
    // The type is carried as the raw byte it was given, so 'W' arrives as 57. Won -40 and score 40
    // take two bytes each, low byte first, and funds 1000 is 48 1F 00, that is 8 + 31 * 32.
    results.setSeatResult(1, 40, -40, 1000, 'W');
    state.m_handResults = {results};
    state.m_sharedPrizes = {10, 20};
    EXPECT_EQ(
        toHex(wireOf(state)),
        "11 00 00 00 00 48 46 00 00 00 00 00 00 00 FF FF FF 00 09 00 00 00 08 00 00 00 00 00 00 00 00 00 "
        "4E FF FF 00 00 00 00 00 00 00 44 0C 28 02 0C 01 FF 00 03 02 01 00 01 01 D8 FF 28 00 48 1F 00 57 "
        "01 02 0A 14");
}

} // namespace
} // namespace Poker::test
