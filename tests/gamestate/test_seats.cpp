/*
 * Checks how a CClientSeat is written to bytes, read back, printed and compared. The first byte is
 * the kind: 0 is an empty seat, 1 is followed by all the fields, and any other value tested means
 * unchanged. filledSeat() supplies the sample that the byte, text, truncation and equality tests
 * share, so a change to it must be matched in kFilledSeatHex and in the expected text. Reading
 * alters an existing seat, so many tests fill the target first and check what survives.
 */
#include "gamestate/cclientseat.h"
#include "logic/cardutils.h"

#include "../records/wirehelpers.h"
#include "gamestatetesthelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace Poker::test
{
namespace
{

// A seat written in full with every field away from its default.
CClientSeat filledSeat()
{
    CClientSeat seat;
    // kChanged is needed for the full form; without it this seat would be written as the single
    // byte 2.
    seat.m_stateFlags = CBaseSeat::kChanged | CBaseSeat::kDealt | CBaseSeat::kFemale;
    seat.m_extraFlags = CBaseSeat::kExtraZ;
    seat.m_cash = 20;
    seat.m_bet = 3;
    seat.m_points = -5;
    seat.m_secUsed = 7;
    seat.m_level = 2;
    seat.m_cards.setCards({5, 9});
    seat.m_playerId = 7;
    seat.m_nick = "ab";
    seat.m_avatarId = 3;
    seat.m_playerRate = 4;
    seat.m_playerEntryIdx = 1;
    seat.m_entryCnt = 2;
    seat.m_winChance = 12.5f;
    // The setter stores the name and also sets its bit in the client flags. Boards 0 and 1 give
    // bits 1 and 4, which is the 05 in the expected bytes.
    seat.setHighCombinationName(0, "P");
    seat.setHighCombinationName(1, "Q");
    return seat;
}

// Numbers are written low byte first: 42 80 00 00 is 0x8042, and FB FF is -5 in two bytes. A
// string is a two-byte length and its characters, so 02 00 61 62 is "ab" and 00 00 is empty. The
// win chance is a float in the seat but takes eight bytes as a double. The low names add nothing,
// not even a length, because their bits are clear.
const char* const kFilledSeatHex = "01 "
                                   "42 80 00 00 01 00 00 00 " // state and extra flags
                                   "14 03 00 "                // cash 20, bet 3, ante 0
                                   "FB FF 07 00 02 "          // points -5, secUsed 7, level 2
                                   "02 05 09 00 "             // cards {5, 9}, no groups
                                   "05 00 00 00 07 00 00 00 " // client flags, player 7
                                   "02 00 61 62 00 00 03 "    // nick, country, avatar
                                   "04 00 00 00 00 00 01 02 " // rate, display name, entry index and count
                                   "00 00 00 00 00 00 29 40 " // win chance 12.5
                                   "01 00 50 01 00 51";       // high names of both boards

TEST(ClientSeat, DefaultSeatIsOneEmptyByte)
{
    const CClientSeat seat;
    EXPECT_EQ(toHex(wireOf(seat)), "00");
    EXPECT_EQ(seat.size(), 1u);
    EXPECT_EQ(str(seat.toString()), "--EMPTY--");
}

TEST(ClientSeat, FullSeatBytesAndRoundTrip)
{
    const CClientSeat seat = filledSeat();
    const std::string bytes = wireOf(seat);
    // The constant goes through hexBytes and toHex so that both sides have the same notation,
    // whatever the spacing in the literal.
    EXPECT_EQ(toHex(bytes), toHex(hexBytes(kFilledSeatHex)));
    EXPECT_EQ(seat.size(), bytes.size());

    CClientSeat copy;
    EXPECT_EQ(readInto(copy, bytes), 0u);
    EXPECT_EQ(copy, seat);
    // Needs its own check, because equality does not compare the unchanged mark.
    EXPECT_FALSE(copy.unchanged());
}

TEST(ClientSeat, FullSeatText)
{
    const CClientSeat seat = filledSeat();
    // kFemale has no letter in the flag columns and shows as gnd=F. The names for boards 0 and 1
    // print as hcnu and hcnl.
    const std::string expected = "[_D_______________Z 2      20       3 0 " +
                                 str(cardsSetAsStringNoNLS(seat.m_cards)) +
                                 " -5 7] id=7 nk=ab ct= gnd=F avt=3 lvl=2 pr=4 dn= pei=1 ec=2"
                                 " hcnu=P hcnl=Q wc=12.5% [_]";
    EXPECT_EQ(str(seat.toString()), expected);
}

struct CKindCase
{
    const char* name;
    std::function<void(CClientSeat&)> setup;
    int kind;
    const char* text; // expected text, or nullptr for a full seat's text
};

class SeatKind : public ::testing::TestWithParam<CKindCase>
{
};

// Ties four views of one seat together: wireKind(), the first byte written, size() and the printed
// text. size() must equal the bytes really written for every kind.
TEST_P(SeatKind, WritesItsKindAndPrints)
{
    const auto& row = GetParam();
    CClientSeat seat;
    row.setup(seat);
    EXPECT_EQ(seat.wireKind(), row.kind);
    const std::string bytes = wireOf(seat);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), row.kind);
    EXPECT_EQ(seat.size(), bytes.size());
    if (row.kind != CClientSeat::kKindFull)
    {
        EXPECT_EQ(bytes.size(), 1u);
    }
    if (row.text != nullptr)
    {
        EXPECT_EQ(str(seat.toString()), row.text);
    }
    else
    {
        EXPECT_EQ(seat.toString().c_str()[0], '[');
    }
}

// A blank seat is kind 0 even with the changed bit set. Otherwise the changed bit decides: set
// gives 1, clear gives 2. A player, cash, a bet, a card or another state bit such as kDisconnected
// each stops a seat from being blank, and so does a negative bet.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SeatKind,
    ::testing::Values(
        CKindCase{"OnlyChangedBit", [](CClientSeat& s) { s.m_stateFlags = CBaseSeat::kChanged; }, 0,
                  "--EMPTY--"},
        CKindCase{"IgnoredFieldsStayBlank",
                  [](CClientSeat& s)
                  {
                      // Ante, level, points and extra flags do not count towards being occupied. A
                      // seat holding nothing else is written as one 0 byte, so these values do not
                      // reach the reader.
                      s.m_ante = 5;
                      s.m_level = 3;
                      s.m_points = 2;
                      s.m_extraFlags = 1;
                  },
                  0, "--EMPTY--"},
        CKindCase{"PlayerNotChanged", [](CClientSeat& s) { s.m_playerId = 7; }, 2, "--UNCHANGED--"},
        CKindCase{"PlayerChanged",
                  [](CClientSeat& s)
                  {
                      s.m_playerId = 7;
                      s.m_stateFlags = CBaseSeat::kChanged;
                  },
                  1, nullptr},
        CKindCase{"CashWithoutPlayer", [](CClientSeat& s) { s.m_cash = 100; }, 2, "--UNCHANGED--"},
        CKindCase{"CashWithoutPlayerChanged",
                  [](CClientSeat& s)
                  {
                      s.m_cash = 100;
                      s.m_stateFlags = CBaseSeat::kChanged;
                  },
                  1, nullptr},
        CKindCase{"BetOnly", [](CClientSeat& s) { s.m_bet = -1; }, 2, "--UNCHANGED--"},
        CKindCase{"CardOnly", [](CClientSeat& s) { s.m_cards.setCards({-1}); }, 2, "--UNCHANGED--"},
        CKindCase{"StateBit", [](CClientSeat& s) { s.m_stateFlags = CBaseSeat::kDisconnected; }, 2,
                  "--UNCHANGED--"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClientSeat, ReadingUnchangedKindsKeepsTheSeatAndMarksIt)
{
    // Bytes other than 0 and 1 are taken as unchanged. 0x80 and 0xFF are included because they are
    // negative where char is signed.
    for (int kind : {2, 3, 0x7F, 0x80, 0xFF})
    {
        CClientSeat seat = filledSeat();
        seat.m_playerId = 9;
        CClientSeat expected = seat;
        // The player id is the one compared field that changes: 9 is replaced by
        // kUnchangedPlayerId, so the earlier id cannot be recovered from the seat afterwards.
        expected.m_playerId = CClientSeat::kUnchangedPlayerId;
        std::string bytes(1, static_cast<char>(kind));
        EXPECT_EQ(readInto(seat, bytes), 0u) << kind;
        EXPECT_EQ(seat, expected) << kind;
        EXPECT_TRUE(seat.unchanged()) << kind;
    }
}

TEST(ClientSeat, UnchangedIntoDefaultSeatIsOccupiedAndWritesBackAsUnchanged)
{
    CClientSeat seat;
    readInto(seat, hexBytes("02"));
    EXPECT_EQ(seat.m_playerId, 1u);
    EXPECT_TRUE(seat.isOccupied());
    EXPECT_EQ(toHex(wireOf(seat)), "02");
}

TEST(ClientSeat, EmptyKindKeepsLevelAndWinChanceOnly)
{
    CClientSeat seat = filledSeat();
    seat.m_level = 5;
    seat.m_winChance = 40.0f;
    // Set beforehand so that the check below shows the empty kind removing the mark.
    seat.setUnchanged(true);
    readInto(seat, hexBytes("00"));
    // Starting from a default seat and restoring two fields states the rule: the nick, flags,
    // cards, money and all other compared fields go back to their defaults.
    CClientSeat expected;
    expected.m_level = 5;
    expected.m_winChance = 40.0f;
    EXPECT_EQ(seat, expected);
    EXPECT_FALSE(seat.unchanged());
    EXPECT_TRUE(seat.isBlank());
}

TEST(ClientSeat, FullKindClearsTheUnchangedMark)
{
    CClientSeat seat;
    readInto(seat, hexBytes("02"));
    ASSERT_TRUE(seat.unchanged());
    readInto(seat, wireOf(filledSeat()));
    EXPECT_FALSE(seat.unchanged());
    EXPECT_EQ(seat, filledSeat());
}

TEST(ClientSeat, TruncatedFullSeatChangesNothing)
{
    const std::string bytes = wireOf(filledSeat());
    // The cuts fall right after the kind byte, after the two flag words (1 + 4 + 4 = 9), in the
    // middle, and one byte before the end. Even the last must leave the seat as it was, so fields
    // may be stored only once the whole record has been read.
    for (size_t cut : {size_t{1}, size_t{9}, bytes.size() / 2, bytes.size() - 1})
    {
        CClientSeat seat;
        seat.m_playerId = 3;
        seat.m_nick = "old";
        const CClientSeat before = seat;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(seat.read(in)) << cut;
        EXPECT_EQ(seat, before) << cut;
    }
}

// Combination names travel only when their bit of the client flags is set; a name
// whose bit is clear keeps what the seat held.
class NameBits : public ::testing::TestWithParam<uint32_t>
{
};

TEST_P(NameBits, OnlyFlaggedNamesTravel)
{
    const uint32_t bits = GetParam();
    CClientSeat seat;
    seat.m_playerId = 4;
    seat.m_stateFlags = CBaseSeat::kChanged;
    // The bits and names are set directly because the setters would switch on the bit for each
    // name, and a name without its bit could not be tested.
    seat.m_clientFlags = bits;
    seat.m_highCNameU = "hu";
    seat.m_lowCNameU = "lu";
    seat.m_highCNameL = "hl";
    seat.m_lowCNameL = "ll";
    const std::string bytes = wireOf(seat);
    EXPECT_EQ(seat.size(), bytes.size());

    CClientSeat reader;
    // Old names in the reader tell "not sent" from "sent empty". With bits 5 the reader ends with
    // "hu", "old2", "hl" and "old4".
    reader.m_highCNameU = "old1";
    reader.m_lowCNameU = "old2";
    reader.m_highCNameL = "old3";
    reader.m_lowCNameL = "old4";
    EXPECT_EQ(readInto(reader, bytes), 0u);
    EXPECT_EQ(str(reader.m_highCNameU), (bits & 1) ? "hu" : "old1");
    EXPECT_EQ(str(reader.m_lowCNameU), (bits & 2) ? "lu" : "old2");
    EXPECT_EQ(str(reader.m_highCNameL), (bits & 4) ? "hl" : "old3");
    EXPECT_EQ(str(reader.m_lowCNameL), (bits & 8) ? "ll" : "old4");

    // The text follows the same bits: a name held by the seat is not printed while its bit is
    // clear.
    const std::string text = str(seat.toString());
    EXPECT_EQ(text.find(" hcnu=hu") != std::string::npos, (bits & 1) != 0);
    EXPECT_EQ(text.find(" lcnu=lu") != std::string::npos, (bits & 2) != 0);
    EXPECT_EQ(text.find(" hcnl=hl") != std::string::npos, (bits & 4) != 0);
    EXPECT_EQ(text.find(" lcnl=ll") != std::string::npos, (bits & 8) != 0);
    EXPECT_EQ(text.find("[R]") != std::string::npos, (bits & CClientSeat::kRabbitHunting) != 0);
}

// 5 selects both high names and 0xA both low names, so mixed layouts are covered as well as single
// ones. 0x1F adds a bit beyond the four name bits.
INSTANTIATE_TEST_SUITE_P(Bits, NameBits, ::testing::Values(0u, 1u, 2u, 4u, 8u, 5u, 0xAu, 0xFu, 0x1Fu),
                         [](const auto& info) { return "Bits" + std::to_string(info.param); });

TEST(ClientSeat, CombinationNameSettersChooseBoardAndBit)
{
    CClientSeat seat;
    seat.setHighCombinationName(1, "flush");
    seat.setLowCombinationName(0, "8-low");
    // Only boards 0 and 1 exist. For 2 and -1 the setters store no name and set no bit, which the
    // exact flag comparison confirms.
    seat.setHighCombinationName(2, "ignored");
    seat.setLowCombinationName(-1, "ignored");
    EXPECT_EQ(seat.m_clientFlags, CClientSeat::kHighNameL | CClientSeat::kLowNameU);
    EXPECT_EQ(str(seat.m_highCNameL), "flush");
    EXPECT_EQ(str(seat.m_lowCNameU), "8-low");
    EXPECT_TRUE(seat.m_highCNameU.empty());
    // A caller has to mark the seat changed separately; an occupied seat without that bit is
    // written as one byte and its names are not sent.
    EXPECT_EQ(seat.m_stateFlags, 0u) << "the changed bit is not touched";
}

// Any negative chance means there is none to show, not just -1, while 0 is a real value and prints
// as 0%.
TEST(ClientSeat, WinChanceText)
{
    const struct
    {
        float value;
        const char* piece; // nullptr: no " wc=" at all
    } cases[] = {
        {-1.0f, nullptr}, {-0.5f, nullptr}, {0.0f, " wc=0% "}, {12.5f, " wc=12.5% "}, {100.0f, " wc=100% "}};
    for (const auto& c : cases)
    {
        CClientSeat seat;
        seat.m_playerId = 2;
        seat.m_stateFlags = CBaseSeat::kChanged;
        seat.m_winChance = c.value;
        const std::string text = str(seat.toString());
        if (c.piece == nullptr)
        {
            EXPECT_EQ(text.find(" wc="), std::string::npos) << c.value;
        }
        else
        {
            EXPECT_NE(text.find(c.piece), std::string::npos) << text;
        }
    }
}

// The wire carries a double and the seat keeps a float. 1e300 lies far beyond the largest float,
// about 3.4e38, so it must become infinity with its sign kept, while 33.25 converts exactly.
TEST(ClientSeat, WinChanceBeyondTheFloatRangeReadsAsInfinity)
{
    const struct
    {
        double wire;
        float expected;
    } cases[] = {{1e300, std::numeric_limits<float>::infinity()},
                 {-1e300, -std::numeric_limits<float>::infinity()},
                 {33.25, 33.25f}};
    for (const auto& c : cases)
    {
        CClientSeat seat = filledSeat();
        std::string bytes = wireOf(seat);
        // The win chance is the eight bytes before the two high names (3 bytes each).
        const size_t at = bytes.size() - 6 - 8;
        // Copies the double as it lies in memory, which matches the wire on machines that store
        // the low byte first.
        std::memcpy(&bytes[at], &c.wire, sizeof c.wire);
        CClientSeat copy;
        EXPECT_EQ(readInto(copy, bytes), 0u);
        EXPECT_EQ(copy.m_winChance, c.expected) << c.wire;
    }
}

TEST(BaseSeatText, FlagLettersInTheirOrder)
{
    CClientSeat seat;
    seat.m_stateFlags = CBaseSeat::kSittingOut | CBaseSeat::kDealt | CBaseSeat::kFolded;
    // The qualified call selects the base text; CClientSeat's own would be "--UNCHANGED--" for
    // this seat. The 20 characters are the bracket, 18 letter columns and a space.
    EXPECT_EQ(str(seat.CBaseSeat::toString()).substr(0, 20), "[AD______________F_ ");

    seat.m_stateFlags = 0xFFFFFFFFu;
    seat.m_extraFlags = 0xFFFFFFFFu;
    EXPECT_EQ(str(seat.CBaseSeat::toString()).substr(0, 20), "[ADBPRTWXSCHOIUYLFZ ");

    // L is a three-bit value: any of its bits prints it.
    seat.m_extraFlags = 0;
    // These bits lie just above the hand marks in 0x3F0000, so clearHandMarks leaves the L value
    // alone.
    for (uint32_t bit : {0x400000u, 0x800000u, 0x1000000u})
    {
        seat.m_stateFlags = bit;
        EXPECT_EQ(str(seat.CBaseSeat::toString()).substr(0, 20), "[_______________L__ ") << bit;
    }
}

TEST(ClientSeat, EqualityCoversEveryField)
{
    const CClientSeat base = filledSeat();
    // Each entry alters a single field, so a comparison that skips that field fails under its
    // index. A new compared field needs its own entry, as nothing here finds a missing one.
    const std::vector<std::function<void(CClientSeat&)>> changes = {
        [](CClientSeat& s) { s.m_stateFlags ^= 0x20; },  [](CClientSeat& s) { s.m_extraFlags ^= 0x80; },
        [](CClientSeat& s) { s.m_cash += 1; },           [](CClientSeat& s) { s.m_bet += 1; },
        [](CClientSeat& s) { s.m_ante += 1; },           [](CClientSeat& s) { s.m_points += 1; },
        [](CClientSeat& s) { s.m_secUsed += 1; },        [](CClientSeat& s) { s.m_level += 1; },
        [](CClientSeat& s) { s.m_cards.setCards({5}); }, [](CClientSeat& s) { s.m_clientFlags ^= 0x10; },
        [](CClientSeat& s) { s.m_playerId += 1; },       [](CClientSeat& s) { s.m_nick = "x"; },
        [](CClientSeat& s) { s.m_country = "x"; },       [](CClientSeat& s) { s.m_avatarId += 1; },
        [](CClientSeat& s) { s.m_playerRate += 1; },     [](CClientSeat& s) { s.m_displayName = "x"; },
        [](CClientSeat& s) { s.m_playerEntryIdx += 1; }, [](CClientSeat& s) { s.m_entryCnt += 1; },
        [](CClientSeat& s) { s.m_winChance = 1.0f; },    [](CClientSeat& s) { s.m_highCNameU = "x"; },
        [](CClientSeat& s) { s.m_lowCNameU = "x"; },     [](CClientSeat& s) { s.m_highCNameL = "x"; },
        [](CClientSeat& s) { s.m_lowCNameL = "x"; },
    };
    for (size_t i = 0; i < changes.size(); ++i)
    {
        CClientSeat other = base;
        changes[i](other);
        EXPECT_NE(other, base) << "change " << i;
    }
    CClientSeat marked = base;
    // setUnchanged leaves the player id as it is, unlike reading an unchanged byte; otherwise this
    // comparison would fail.
    marked.setUnchanged(true);
    EXPECT_EQ(marked, base) << "the in-memory mark is not compared";
}

} // namespace
} // namespace Poker::test
