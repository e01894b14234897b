// The table record: its parts, the composite, records marked unchanged, group activities.

#include "lobbytesthelpers.h"
#include "records/base/codekeys.h"
#include "records/table/ctableinfo.h"
#include "serializer/cbytecursor.h"
#include "serializer/cmemorystream.h"
#include "serializer/cvecholder.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Poker;
using namespace Poker::test;

namespace
{

// Gives the fields values that differ from the defaults and often sit at the edge of a type or
// wire form. The golden tests below pin the bytes and text of this record, so changing a value
// here means changing the table, list and part forms that contain it.
CTableInfo filledTable()
{
    CTableInfo t;
    t.m_tableId = 4711;
    // With 0 the record is written in full; kUnchanged, which is 2, would cut it down to the id
    // and this byte.
    t.m_changeState = 0;
    t.m_tour = 99;
    t.m_gameType = 'O';
    // Nine characters but eleven bytes in UTF-8. The length prefix counts bytes, so the wire form
    // has 0B 00 in front of the text.
    t.m_name = "Table \xC3\xA9t\xC3\xA9";
    t.m_smallBlind = 50;
    // Amounts start with a byte that holds a size class in its top two bits, the sign in bit 5 and
    // the value's low five bits; 0, 2, 4 or 8 further bytes hold the rest, low byte first. This
    // value becomes 80 40 B7 43 BA, as 0xBA43B740 * 32 = 100000000000.
    t.m_bigBlind = 100000000000LL;
    // A small negative amount fits the first byte alone: the sign bit 0x20 and the magnitude 7
    // give 27.
    t.m_ante = -7;
    t.m_potType = 'P';
    t.m_moneyType = 'R';
    t.m_speed = 200;
    t.m_seats = 9;
    t.m_flags = 0xFFFFFFFF;
    t.m_tag = "vip";
    t.m_requirePlayerTag = true;
    t.m_templateTableId = 12;
    t.m_numRestraddleAllowed = 3;
    t.m_creatorId = 77;
    t.m_rakeTN = "rake";
    t.m_decks = 2;
    t.m_ffMaxEntries = 200;
    t.m_ffOccupancy = 99;
    t.m_ffMinPlayers = 0xFFFFFFFF;
    t.m_useGroupActivityFilter = true;
    t.m_style = "dark";
    t.m_isClubTable = true;
    t.m_needClubOwnerConfirm = true;
    t.m_club = 5;
    t.m_playTimeLimit = 3600;
    t.m_minBuyinAmount = 1000;
    t.m_maxBuyinAmount = std::numeric_limits<long long>::max();
    t.m_mixedGameTypeName = "HORSE";
    t.m_cashTableName = "cash-1";
    t.m_ipRestrictionMode = 'I';
    t.m_gpsRestrictionMode = 'G';
    t.m_useFixedRake = true;
    // An exact binary fraction, so both the eight bytes of the double and the printed 0.125 can be
    // pinned without rounding.
    t.m_fixedRakePart = 0.125;
    t.m_fixedRakeCap = 300;
    t.m_chineseContinuousPlay = 'C';
    t.m_expectingStopStamp = "2026-12-14 10:00:00";
    t.m_clubIsAutoResumedByNumPlayers = true;
    t.m_clubAutoResumedNumPlayers = 250;
    t.m_runItTwiceMode = 'R';
    t.m_balancedMode = -3;
    // This count goes out in groups of seven bits, low group first, with the top bit set while
    // more follow: 300 is AC 02. The 0xFFFFFFFF on the next line needs five bytes, FF FF FF FF 0F.
    t.m_rummyCardsOnHand = 300;
    t.m_rummyNumDeals = 0xFFFFFFFF;
    // The magnitude 2^21 is one more than 5 + 16 bits can hold, so the amount moves up to the
    // four-byte class: A0 00 00 01 00. m_maxCash below is the last value of the two-byte class, 5F
    // FF FF.
    t.m_rabbitHuntingPrice = -2097152;
    t.m_rummyPoolType = -1;
    t.m_plrs = 7;
    t.m_minCash = 10;
    t.m_maxCash = 2097151;
    // 2^37 is the first magnitude past 5 + 32 bits, so it needs the eight-byte class: C0, then
    // 2^32 as eight bytes.
    t.m_avgCash = 137438953472LL;
    t.m_chDisabled = true;
    t.m_paused = true;
    t.m_adminPaused = true;
    t.m_hhr = 255;
    t.m_avgPot = 31;
    t.m_numAwaitingPlrs = 4;
    t.m_gameServerId = 65536;
    t.m_clubDoneAutoResumeByNumPlayers = true;
    t.m_clubDoneManualResume = true;
    t.m_clubResumeStamp = "2026-12-14 09:00:00";
    // Sign and magnitude travel apart, and this is the lowest value whose magnitude still fits a
    // long long.
    t.m_rummyPrizePool = std::numeric_limits<long long>::min() + 1;
    t.m_gaFlags = 0x80000001;
    t.m_gactivities = {0, 5, 0xFFFFFFFF};
    return t;
}

} // namespace

TEST(TableInfo, DefaultsOfThePart)
{
    const CTableInfo t;
    EXPECT_EQ(t.m_tableId, 0u);
    // The default differs from kUnchanged, so a new record is written with all its parts.
    EXPECT_EQ(t.m_changeState, 1);
    EXPECT_EQ(t.m_gameType, 'H');
    EXPECT_STREQ(t.m_name.c_str(), "Unnamed table");
    EXPECT_EQ(t.m_smallBlind, 1);
    EXPECT_EQ(t.m_bigBlind, 2);
    EXPECT_EQ(t.m_potType, 'F');
    EXPECT_EQ(t.m_moneyType, 'P');
    EXPECT_EQ(t.m_speed, 5);
    EXPECT_EQ(t.m_seats, 6u);
    // This is the flag that the text form shows as Rj in its last place.
    EXPECT_EQ(t.m_flags, 0x40000u);
    EXPECT_EQ(t.m_ffMaxEntries, 4u);
    EXPECT_EQ(t.m_ffOccupancy, 50u);
    EXPECT_EQ(t.m_ffMinPlayers, 2u);
    EXPECT_EQ(t.m_ipRestrictionMode, '_');
    EXPECT_STREQ(t.m_expectingStopStamp.c_str(), "0000-00-00 00:00:00");
    EXPECT_STREQ(t.m_clubResumeStamp.c_str(), "0000-00-00 00:00:00");
    EXPECT_EQ(t.m_balancedMode, '_');
    EXPECT_EQ(t.m_rummyCardsOnHand, 13u);
    EXPECT_EQ(t.m_rummyNumDeals, 1u);
    EXPECT_EQ(t.m_rummyPoolType, 1);
    EXPECT_TRUE(t.m_gactivities.empty());
}

TEST(TableInfo, RoundTripsOfEveryPart)
{
    CTableInfo filled = filledTable();
    CTableInfo longStrings = filled;
    // 0x7FFF bytes is the longest text with a one-word length prefix. The name is one byte past
    // that, the mixed game name sits right on it, and the stamp is well beyond.
    longStrings.m_name = longText(0x8000).c_str();
    longStrings.m_mixedGameTypeName = longText(0x7FFF).c_str();
    longStrings.m_clubResumeStamp = longText(40000, 'z').c_str();

    for (const CTableInfo& t : {CTableInfo(), filled, longStrings})
    {
        expectRoundTrip(t);
        // Building a part from the composite copies just that base, so the part's own wire form is
        // tested and not the composite's.
        expectRoundTrip(CTableInfoPermanent(t));
        expectRoundTrip(CTableInfoState(t));
        expectRoundTrip(CTableInfoGroupActivity(t));
    }
}

// Checks the layout by putting it together from separately written parts, so a field added to a
// part needs no change here, while a part moved or left out fails. The five leading bytes are 4711
// = 0x1267, low byte first, and the change state 0.
TEST(TableInfo, CompositeWritesIdChangeStateThenTheParts)
{
    const CTableInfo t = filledTable();
    const std::string bytes = bytesOf(t);
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(toHex(bytes.substr(0, 5)), "67 12 00 00 00");

    // These references still refer to the composite, and writing through them would give its whole
    // form. The copies made below cut the parts loose. The group part has no id of its own, so
    // nothing is dropped from its front.
    const CTableInfoPermanent& permanent = t;
    const CTableInfoState& state = t;
    const CTableInfoGroupActivity& groups = t;
    // The parts written alone repeat the id; in the composite it travels once.
    const std::string parts = bytesOf(CTableInfoPermanent(permanent)).substr(4) +
                              bytesOf(CTableInfoState(state)).substr(4) +
                              bytesOf(CTableInfoGroupActivity(groups));
    EXPECT_EQ(toHex(bytes.substr(5)), toHex(parts));
}

// write, read, size and toString are virtual, so code that holds a record through any of its three
// bases handles all of it. An override missing on one base would show here as a shorter form or a
// partly filled record.
TEST(TableInfo, EveryBaseActsOnTheWholeComposite)
{
    const CTableInfo t = filledTable();
    const std::string whole = bytesOf(t);
    std::ostringstream viaGroup;
    static_cast<const CTableInfoGroupActivity&>(t).write(viaGroup);
    EXPECT_EQ(viaGroup.str(), whole);
    EXPECT_EQ(static_cast<const CTableInfoState&>(t).size(), whole.size());
    EXPECT_EQ(static_cast<const CTableInfoGroupActivity&>(t).size(), whole.size());
    EXPECT_EQ(static_cast<const ISerializable&>(static_cast<const CTableInfoPermanent&>(t)).toString(),
              t.toString());

    CTableInfo back;
    std::istringstream in(whole);
    static_cast<CTableInfoGroupActivity&>(back).read(in);
    EXPECT_TRUE(back == t);
}

TEST(TableInfo, UnchangedRecordIsFiveBytesAndLeavesTheRestOnRead)
{
    CTableInfo unchanged;
    unchanged.m_tableId = 0x01020304;
    unchanged.m_changeState = CTableInfo::kUnchanged;
    // Set to prove that neither the bytes nor the text of an unchanged record carry the other
    // fields.
    unchanged.m_name = "ignored";
    EXPECT_EQ(toHex(bytesOf(unchanged)), "04 03 02 01 02");
    EXPECT_EQ(unchanged.size(), 5u);
    EXPECT_STREQ(unchanged.toString().c_str(), "Table[16909060] [UNCHANGED]");

    // The receiver starts filled, so a read that reset the remaining fields to defaults would be
    // noticed. The id and the change state are the two things it takes over.
    CTableInfo stored = filledTable();
    EXPECT_EQ(readInto(stored, bytesOf(unchanged)), 0u);
    CTableInfo expected = filledTable();
    expected.m_tableId = 0x01020304;
    EXPECT_TRUE(stored == expected);
    // Checked on its own because equality ignores the change state: expected still has 0 here and
    // compares equal.
    EXPECT_EQ(stored.m_changeState, 2);
    EXPECT_STREQ(stored.m_name.c_str(), "Table \xC3\xA9t\xC3\xA9");
}

TEST(TableInfo, DefaultTextForm)
{
    const CTableInfo t;
    const std::string text = t.toString().c_str();
    // The key text is looked up rather than written out, so this test doesn't depend on its
    // wording.
    const std::string gt = gameTypeKey('H').c_str();
    EXPECT_EQ(text.rfind("Table[0], tour=0, name=Unnamed table, GT=" + gt + ", PType=", 0), 0u) << text;
    EXPECT_TRUE(contains(t.toString(), ", blinds=1/2, speed="));
    EXPECT_TRUE(contains(t.toString(), " ante=0 decks=1 tag= requirePlayerTag=0 "));
    EXPECT_TRUE(contains(t.toString(), " ipRestrictionMode=_ gpsRestrictionMode=_ chineseContinuousPlay=_ "));
    EXPECT_TRUE(
        contains(t.toString(), " fixedRakePart=0 fixedRakeCap=0 expectingStopStamp=0000-00-00 00:00:00 "));
    EXPECT_TRUE(contains(t.toString(),
                         " balancedMode=_ rummyCardsOnHand=13 rummyNumDeals=1 rummyPoolType=1 "
                         "rabbitHuntingPrice=0 [______Rj], plrs=0, cash=0-0-0, chDisabled=false"));
    EXPECT_TRUE(contains(t.toString(), ", H/hr=0, avgPot=0, numAwaitingPlrs=0"));
    // Comparing the very end of the text shows that an empty set prints its count and no item
    // lines.
    EXPECT_EQ(text.substr(text.size() - std::string(", rummyPrizePool=0, gaFlags=0, gactivities=0").size()),
              ", rummyPrizePool=0, gaFlags=0, gactivities=0");
}

TEST(TableInfo, FlagPlaces)
{
    // The brackets hold seven places, with an underscore for a flag that is off. 0x8 shows as J,
    // and adding 0x1000 and 0x800 changes nothing, while 0x1 and 0x20 show as P and S. The last
    // row sets four bits that have no place at all.
    const std::pair<uint32_t, const char*> cases[] = {
        {0x1808, " [__J____]"},
        {0x8, " [__J____]"},
        {0x21, " [P__S___]"},
        {0x2 | 0x100 | 0x2000 | 0x40000, " [_M__FARj]"},
        {0x10 | 0x40 | 0x400 | 0x4000, " [_______]"},
    };
    for (const auto& [flags, places] : cases)
    {
        CTableInfoPermanent t;
        t.m_flags = flags;
        EXPECT_TRUE(contains(t.toString(), places)) << flags << ": " << t.toString();
    }
}

TEST(TableInfo, GroupActivityItems)
{
    CTableInfo t;
    t.m_gaFlags = 6;
    // The items print in ascending order because they are kept in a std::set, whatever order they
    // were added in.
    t.m_gactivities = {9, 3};
    const std::string text = t.toString().c_str();
    EXPECT_EQ(text.substr(text.find(", gaFlags=")), ", gaFlags=6, gactivities=2\n[0] (3)\n[1] (9)\n");
}

// Fields in memory can be wider than on the wire, and the write cuts them silently. Seats travel
// as one byte, so 300 = 0x12C comes back as 0x2C = 44. The other two keep 32 bits, so 2^32 + 5
// becomes 5.
TEST(TableInfo, NarrowWireFieldsKeepTheLowBytes)
{
    CTableInfoPermanent t;
    t.m_seats = 300;
    t.m_playTimeLimit = 0x100000005ULL;
    t.m_rummyCardsOnHand = 0x100000000ULL + 300;
    CTableInfoPermanent back;
    readInto(back, bytesOf(t));
    EXPECT_EQ(back.m_seats, 0x2Cu);
    EXPECT_EQ(back.m_playTimeLimit, 5u);
    EXPECT_EQ(back.m_rummyCardsOnHand, 300u);
    EXPECT_EQ(t.size(), bytesOf(t).size());
}

// The same byte FF is read as signed for m_balancedMode and m_rummyPoolType, giving -1, and as
// unsigned for the other two, giving 255. Mixing the two up would change values of 0x80 and above,
// such as the 250 in filledTable().
TEST(TableInfo, SignedAndUnsignedCodesWiden)
{
    CTableInfoPermanent t;
    t.m_balancedMode = 0xFF;
    t.m_speed = 0xFF;
    t.m_clubAutoResumedNumPlayers = 0xFF;
    t.m_rummyPoolType = 0xFF;
    CTableInfoPermanent back;
    readInto(back, bytesOf(t));
    EXPECT_EQ(back.m_balancedMode, -1);
    EXPECT_EQ(back.m_speed, 255);
    EXPECT_EQ(back.m_clubAutoResumedNumPlayers, 255);
    EXPECT_EQ(back.m_rummyPoolType, -1);
}

TEST(TableInfo, GroupActivitiesReadAddAndCollapse)
{
    CTableInfoGroupActivity part;
    // The data are the flags 1, a count of 3 and the items 7, 7 and 2. The set drops the repeat,
    // so the write below gives a count of 2 and the items in order: the output is shorter than the
    // input.
    EXPECT_EQ(readInto(part, hexBytes("01 00 00 00 03 00 00 00 07 00 00 00 07 00 00 00 02 00 00 00")), 0u);
    EXPECT_EQ(part.m_gactivities, (std::set<uint32_t>{2, 7}));
    std::ostringstream out;
    part.write(out);
    EXPECT_EQ(toHex(out.str()), "01 00 00 00 02 00 00 00 02 00 00 00 07 00 00 00");

    // Reading again adds to the set that is there.
    readInto(part, hexBytes("00 00 00 00 01 00 00 00 05 00 00 00"));
    EXPECT_EQ(part.m_gactivities, (std::set<uint32_t>{2, 5, 7}));
    // Unlike the set, the flags are replaced by a read, not merged.
    EXPECT_EQ(part.m_gaFlags, 0u);
}

TEST(TableInfo, HugeActivityCountFailsAtTheEndOfTheData)
{
    CTableInfoGroupActivity part;
    part.m_gactivities = {1};
    // The count claims 2^32 - 1 items but a single one follows. The read must stop where the data
    // end, and the 4 already read must not reach the stored set.
    std::istringstream in(hexBytes("00 00 00 00 FF FF FF FF 04 00 00 00"));
    EXPECT_THROW(part.read(in), lum::base::ELogicError);
    EXPECT_EQ(part.m_gactivities, (std::set<uint32_t>{1}));
}

// The part keeps two separate stores: bits 0 to 31 in m_gaFlags, and free numbers in the set
// m_gactivities. Each has its own set, test and clear calls, and clearing one is no substitute for
// clearing the other.
TEST(TableInfo, GroupActivityBits)
{
    CTableInfoGroupActivity part;
    EXPECT_EQ(part.maxGroupActivities(), 32u);
    part.setGroupActivity(31);
    EXPECT_EQ(part.m_gaFlags, 0x80000000u);
    EXPECT_TRUE(part.hasGroupActivity(31));
    EXPECT_FALSE(part.hasGroupActivity(0));
    // Asking about a bit out of range is answered with false, while setting it throws. The range
    // has to be checked before shifting, since shifting a 32-bit value by 32 is undefined in C++.
    EXPECT_FALSE(part.hasGroupActivity(32));
    try
    {
        part.setGroupActivity(32);
        FAIL() << "no exception";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Wrong group activity value");
    }
    // The refused call has left the earlier bit 31 in place.
    EXPECT_EQ(part.m_gaFlags, 0x80000000u);
    part.clearGroupActivities();
    EXPECT_EQ(part.m_gaFlags, 0u);

    part.addActivity(4);
    part.addActivity(4);
    EXPECT_TRUE(part.hasActivity(4));
    EXPECT_EQ(part.m_gactivities.size(), 1u);
    part.clearActivities();
    EXPECT_FALSE(part.hasActivity(4));
}

TEST(TableInfo, MarkAsMixedGame)
{
    CTableInfo t;
    t.m_gameType = 'O';
    t.m_potType = 'L';
    // Without a mixed game name the call changes nothing; with one it replaces both codes. So the
    // name must be set before the call.
    t.markAsMixedGame();
    EXPECT_EQ(t.m_gameType, 'O');
    EXPECT_EQ(t.m_potType, 'L');
    t.m_mixedGameTypeName = "8-Game";
    t.markAsMixedGame();
    EXPECT_EQ(t.m_gameType, '#');
    EXPECT_EQ(t.m_potType, 'F');
}

// The club fields lie in two parts: the resume marks and the stamp belong to the state, the others
// to the permanent part. The reset has to reach both, and m_tour stands for what it must leave
// alone.
TEST(TableInfo, ResetClubFields)
{
    CTableInfo t = filledTable();
    t.resetClubFields();
    EXPECT_FALSE(t.m_isClubTable);
    EXPECT_FALSE(t.m_needClubOwnerConfirm);
    EXPECT_FALSE(t.m_clubIsAutoResumedByNumPlayers);
    EXPECT_EQ(t.m_club, 0u);
    EXPECT_EQ(t.m_playTimeLimit, 0u);
    EXPECT_EQ(t.m_clubAutoResumedNumPlayers, 0);
    EXPECT_FALSE(t.m_clubDoneAutoResumeByNumPlayers);
    EXPECT_FALSE(t.m_clubDoneManualResume);
    EXPECT_STREQ(t.m_clubResumeStamp.c_str(), "0000-00-00 00:00:00");
    EXPECT_EQ(t.m_tour, 99u);
}

// Changes one field in each part in turn, so a comparison that left out a base would be caught. b
// is copied afresh before each change; otherwise an earlier difference would hide a later one.
TEST(TableInfo, EqualityIgnoresChangeStateOnly)
{
    const CTableInfo a = filledTable();
    CTableInfo b = a;
    b.m_changeState = 7;
    EXPECT_TRUE(a == b);
    b = a;
    b.m_tableId = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.m_rummyPrizePool = 0;
    EXPECT_FALSE(a == b);
    b = a;
    b.m_gactivities.insert(77);
    EXPECT_FALSE(a == b);
    b = a;
    // The rake part is compared as a plain double, and NaN differs from itself, so such a record
    // isn't even equal to its own copy.
    b.m_fixedRakePart = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(b == b);
}

TEST(TableInfo, MovesCarryEveryPartAndTheChangeState)
{
    CTableInfo original = filledTable();
    // A text past the inline buffer has storage of its own, so the move has to hand that over. The
    // change state is checked apart because equality would not notice its loss.
    original.m_name = "A table name longer than the inline buffer";
    CTableInfo source = original;
    CTableInfo moved(std::move(source));
    EXPECT_TRUE(moved == original);
    EXPECT_EQ(moved.m_changeState, original.m_changeState);

    CTableInfo target;
    // The target also owns a long text, which the move assignment has to replace.
    target.m_name = "Another name longer than the inline buffer";
    target = std::move(moved);
    EXPECT_TRUE(target == original);
    EXPECT_EQ(target.m_changeState, original.m_changeState);
}

TEST(TableInfo, BadInputLeavesTheRecord)
{
    const CTableInfo stored = filledTable();
    expectTruncatedReadKeepsRecord(CTableInfo(), stored);

    // The name's bytes made invalid UTF-8: C0 41.
    CTableInfo bad;
    // The two letters are a marker to search for: the bytes in front of the name contain no such
    // pair. Overwriting the first in place leaves the length prefix right, so the read fails on
    // the encoding and not on the size.
    bad.m_name = "AA";
    std::string bytes = bytesOf(bad);
    const std::size_t at = bytes.find("AA");
    bytes[at] = static_cast<char>(0xC0);
    CTableInfo record = stored;
    std::istringstream in(bytes);
    EXPECT_THROW(record.read(in), lum::base::EUtf8EncodingException);
    EXPECT_TRUE(record == stored);
}

// The whole wire form and text of filled records, pinned byte for byte.

TEST(LobbyTableInfoGolden, Table)
{
    const auto record = filledTable();
    // Numbers are stored low byte first and texts follow a length word. After the id come the
    // change state 00, the tour 63 00 00 00, the game type 4F and the name. A difference here
    // means that peers using the pinned form would no longer understand the record.
    EXPECT_EQ(
        toHex(bytesOf(record)),
        "67 12 00 00 00 63 00 00 00 4F 0B 00 54 61 62 6C 65 20 C3 A9 74 C3 A9 52 01 00 80 40 B7 43 BA 27 "
        "50 52 C8 09 FF FF FF FF 03 00 76 69 70 01 0C 00 00 00 03 00 00 00 4D 00 00 00 04 00 72 61 6B 65 "
        "02 C8 63 FF FF FF FF 01 04 00 64 61 72 6B 01 01 05 00 00 00 10 0E 00 00 48 1F 00 DF FF FF FF FF "
        "FF FF FF 03 05 00 48 4F 52 53 45 06 00 63 61 73 68 2D 31 49 47 01 00 00 00 00 00 00 C0 3F 4C 09 "
        "00 43 13 00 32 30 32 36 2D 31 32 2D 31 34 20 31 30 3A 30 30 3A 30 30 01 FA 52 FD AC 02 FF FF FF "
        "FF 0F A0 00 00 01 00 FF 07 0A 5F FF FF C0 00 00 00 00 01 00 00 00 01 01 01 FF 1F 04 00 00 00 00 "
        "00 01 00 01 01 13 00 32 30 32 36 2D 31 32 2D 31 34 20 30 39 3A 30 30 3A 30 30 FF FF FF FF FF FF "
        "FF FF 03 01 00 00 80 03 00 00 00 00 00 00 00 05 00 00 00 FF FF FF FF");
    // The game, pot and money codes and the speed print through key texts, here "default", while
    // the restriction modes print as characters. m_balancedMode is -3, not a printable character,
    // so it appears as the escaped byte \xFD. The accented name needs this source file to be read
    // as UTF-8.
    EXPECT_EQ(std::string(record.toString().c_str()),
              "Table[4711], tour=99, name=Table été, GT=default, PType=default, MT=default, blinds=50/1"
              "00000000000, speed=default, seats=9 ante=-7 decks=2 tag=vip requirePlayerTag=1 templateT"
              "ableId=12 numRestraddleAllowed=3 creatorId=77 rakeTN=rake ffMaxEntries=200 ffOccupancy=9"
              "9 ffMinPlayers=4294967295 useGroupActivityFilter=1 style=dark isClubTable=1 needClubOwne"
              "rConfirm=1 club=5 playTimeLimit=3600 minBuyinAmount=1000 maxBuyinAmount=9223372036854775"
              "807 mixedGameTypeName=HORSE cashTableName=cash-1 ipRestrictionMode=I gpsRestrictionMode="
              "G chineseContinuousPlay=C useFixedRake=1 fixedRakePart=0.125 fixedRakeCap=300 expectingS"
              "topStamp=2026-12-14 10:00:00 clubIsAutoResumedByNumPlayers=1 clubAutoResumedNumPlayers=2"
              "50 runItTwiceMode=R balancedMode=\\xFD rummyCardsOnHand=300 rummyNumDeals=4294967295 rum"
              "myPoolType=-1 rabbitHuntingPrice=-2097152 [PMJSFARj], plrs=7, cash=10-2097151-1374389534"
              "72, chDisabled=true, paused=true, adminPaused=true, H/hr=255, avgPot=31, numAwaitingPlrs"
              "=4, gameServerId=65536, clubDoneAutoResumeByNumPlayers=1, clubDoneManualResume=1, clubRe"
              "sumeStamp=2026-12-14 09:00:00, rummyPrizePool=-9223372036854775807, gaFlags=2147483649, "
              "gactivities=3\n[0] (0)\n[1] (5)\n[2] (4294967295)\n");
}

// Same bytes as the first part of the composite, except that the tour follows the id directly: the
// change state belongs to the composite alone. The text ends with the flag places.
TEST(LobbyTableInfoGolden, Permanent)
{
    const auto record = CTableInfoPermanent(filledTable());
    EXPECT_EQ(
        toHex(bytesOf(record)),
        "67 12 00 00 63 00 00 00 4F 0B 00 54 61 62 6C 65 20 C3 A9 74 C3 A9 52 01 00 80 40 B7 43 BA 27 50 "
        "52 C8 09 FF FF FF FF 03 00 76 69 70 01 0C 00 00 00 03 00 00 00 4D 00 00 00 04 00 72 61 6B 65 02 "
        "C8 63 FF FF FF FF 01 04 00 64 61 72 6B 01 01 05 00 00 00 10 0E 00 00 48 1F 00 DF FF FF FF FF FF "
        "FF FF 03 05 00 48 4F 52 53 45 06 00 63 61 73 68 2D 31 49 47 01 00 00 00 00 00 00 C0 3F 4C 09 00 "
        "43 13 00 32 30 32 36 2D 31 32 2D 31 34 20 31 30 3A 30 30 3A 30 30 01 FA 52 FD AC 02 FF FF FF FF "
        "0F A0 00 00 01 00 FF");
    EXPECT_EQ(std::string(record.toString().c_str()),
              "Table[4711], tour=99, name=Table été, GT=default, PType=default, MT=default, blinds=50/1"
              "00000000000, speed=default, seats=9 ante=-7 decks=2 tag=vip requirePlayerTag=1 templateT"
              "ableId=12 numRestraddleAllowed=3 creatorId=77 rakeTN=rake ffMaxEntries=200 ffOccupancy=9"
              "9 ffMinPlayers=4294967295 useGroupActivityFilter=1 style=dark isClubTable=1 needClubOwne"
              "rConfirm=1 club=5 playTimeLimit=3600 minBuyinAmount=1000 maxBuyinAmount=9223372036854775"
              "807 mixedGameTypeName=HORSE cashTableName=cash-1 ipRestrictionMode=I gpsRestrictionMode="
              "G chineseContinuousPlay=C useFixedRake=1 fixedRakePart=0.125 fixedRakeCap=300 expectingS"
              "topStamp=2026-12-14 10:00:00 clubIsAutoResumedByNumPlayers=1 clubAutoResumedNumPlayers=2"
              "50 runItTwiceMode=R balancedMode=\\xFD rummyCardsOnHand=300 rummyNumDeals=4294967295 rum"
              "myPoolType=-1 rabbitHuntingPrice=-2097152 [PMJSFARj]");
}

// The state part written alone starts with the id again, and its text repeats the Table[4711]
// heading, neither of which appears a second time in the composite.
TEST(LobbyTableInfoGolden, State)
{
    const auto record = CTableInfoState(filledTable());
    EXPECT_EQ(
        toHex(bytesOf(record)),
        "67 12 00 00 07 0A 5F FF FF C0 00 00 00 00 01 00 00 00 01 01 01 FF 1F 04 00 00 00 00 00 01 00 01 "
        "01 13 00 32 30 32 36 2D 31 32 2D 31 34 20 30 39 3A 30 30 3A 30 30 FF FF FF FF FF FF FF FF 03");
    EXPECT_EQ(std::string(record.toString().c_str()),
              "Table[4711], plrs=7, cash=10-2097151-137438953472, chDisabled=true, paused=true, adminPa"
              "used=true, H/hr=255, avgPot=31, numAwaitingPlrs=4, gameServerId=65536, clubDoneAutoResum"
              "eByNumPlayers=1, clubDoneManualResume=1, clubResumeStamp=2026-12-14 09:00:00, rummyPrize"
              "Pool=-9223372036854775807");
}

// This part has no id and no heading, so its text starts with a comma, ready to follow the other
// parts. The set is written as a count and then four bytes per item.
TEST(LobbyTableInfoGolden, Groups)
{
    const auto record = CTableInfoGroupActivity(filledTable());
    EXPECT_EQ(toHex(bytesOf(record)), "01 00 00 80 03 00 00 00 00 00 00 00 05 00 00 00 FF FF FF FF");
    EXPECT_EQ(std::string(record.toString().c_str()),
              ", gaFlags=2147483649, gactivities=3\n[0] (0)\n[1] (5)\n[2] (4294967295)\n");
}

// A list of a filled record, one marked unchanged and a default one, written through the cursor
// (as a message's list goes out), pinned byte for byte.
TEST(LobbyTableInfoGolden, List)
{
    CTableInfo unchanged;
    unchanged.m_tableId = 12;
    unchanged.m_changeState = CTableInfo::kUnchanged;
    Poker::CVecHolder<CTableInfo, Poker::CSerializer<Poker::ISerializable>> list;
    list.append(filledTable());
    list.append(unchanged);
    list.append(CTableInfo());
    std::string written;
    {
        // The block ends the writer's life before the string it fills is examined.
        CByteWriter out(written);
        list.writeBytes(out);
    }
    // The list starts with its count as one word, 03 00, and the records follow with nothing
    // between them. The unchanged one is just 0C 00 00 00 02; the default one begins right after
    // it with id 0 and change state 1.
    EXPECT_EQ(
        toHex(written),
        "03 00 67 12 00 00 00 63 00 00 00 4F 0B 00 54 61 62 6C 65 20 C3 A9 74 C3 A9 52 01 00 80 40 B7 43 "
        "BA 27 50 52 C8 09 FF FF FF FF 03 00 76 69 70 01 0C 00 00 00 03 00 00 00 4D 00 00 00 04 00 72 61 "
        "6B 65 02 C8 63 FF FF FF FF 01 04 00 64 61 72 6B 01 01 05 00 00 00 10 0E 00 00 48 1F 00 DF FF FF "
        "FF FF FF FF FF 03 05 00 48 4F 52 53 45 06 00 63 61 73 68 2D 31 49 47 01 00 00 00 00 00 00 C0 3F "
        "4C 09 00 43 13 00 32 30 32 36 2D 31 32 2D 31 34 20 31 30 3A 30 30 3A 30 30 01 FA 52 FD AC 02 FF "
        "FF FF FF 0F A0 00 00 01 00 FF 07 0A 5F FF FF C0 00 00 00 00 01 00 00 00 01 01 01 FF 1F 04 00 00 "
        "00 00 00 01 00 01 01 13 00 32 30 32 36 2D 31 32 2D 31 34 20 30 39 3A 30 30 3A 30 30 FF FF FF FF "
        "FF FF FF FF 03 01 00 00 80 03 00 00 00 00 00 00 00 05 00 00 00 FF FF FF FF 0C 00 00 00 02 00 00 "
        "00 00 01 00 00 00 00 48 0D 00 55 6E 6E 61 6D 65 64 20 74 61 62 6C 65 01 02 00 46 50 05 06 00 00 "
        "04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 04 32 02 00 00 00 00 00 00 00 00 00 "
        "00 00 00 00 00 00 00 00 00 00 00 00 00 5F 5F 00 00 00 00 00 00 00 00 00 00 5F 13 00 30 30 30 30 "
        "2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30 00 00 5F 5F 0D 01 00 01 00 00 00 00 00 00 00 00 00 "
        "00 00 00 00 00 00 00 00 00 00 13 00 30 30 30 30 2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30 00 "
        "00 00 00 00 00 00 00 00");
}

// The cursor read of a message's list gives the stream read's record for whole bytes, and its
// failure for every cut of them; a record marked unchanged keeps the rest in both.
TEST(TableInfo, CursorReadMatchesTheStreamReadAtEveryCut)
{
    CTableInfo unchanged;
    unchanged.m_tableId = 12;
    unchanged.m_changeState = CTableInfo::kUnchanged;
    for (const CTableInfo& source : {filledTable(), unchanged})
    {
        const std::string bytes = bytesOf(source);
        // The loop includes cut == bytes.size(), the one pass over whole bytes, where both reads
        // should succeed.
        for (size_t cut = 0; cut <= bytes.size(); ++cut)
        {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            const std::string part = bytes.substr(0, cut);
            // Both receivers start out filled, so the unchanged source has fields to preserve and
            // the two results can be compared.
            CTableInfo byStream = filledTable();
            std::string streamError;
            try
            {
                readInto(byStream, part);
            }
            catch (const lum::base::EException& e)
            {
                streamError = e.what();
            }
            CTableInfo byCursor = filledTable();
            std::string cursorError;
            CByteReader in(part.data(), part.size());
            try
            {
                byCursor.readBytes(in);
            }
            catch (const lum::base::EException& e)
            {
                cursorError = e.what();
            }
            // Comparing the messages covers success as well, as both are then empty. It also
            // catches one reader failing where the other goes through, or failing for a different
            // reason.
            EXPECT_EQ(cursorError, streamError);
            if (streamError.empty())
            {
                EXPECT_TRUE(byCursor == byStream);
                EXPECT_EQ(byCursor.m_changeState, byStream.m_changeState);
                EXPECT_EQ(in.remaining(), 0u);
            }
        }
    }
}

// The cursor write gives the stream write's bytes (the golden ones above), for a record in full,
// one marked unchanged and a default one, appended behind bytes already there; into a fixed area
// one byte short it fails, marking the area overflowed.
TEST(TableInfo, CursorWriteGivesTheStreamBytes)
{
    CTableInfo unchanged;
    unchanged.m_tableId = 12;
    unchanged.m_changeState = CTableInfo::kUnchanged;
    // Texts at the longest one-word length prefix and past it.
    CTableInfo longest = filledTable();
    longest.m_name = std::string(0x7FFF, 'n').c_str();
    CTableInfo longer = filledTable();
    // These lengths lie past 0x7FFF, and 70000 is also more than 16 bits can count, so a prefix
    // cut to one word would show as different bytes.
    longer.m_tag = std::string(0x8000, 't').c_str();
    longer.m_style = std::string(70000, 's').c_str();
    for (const CTableInfo& source : {filledTable(), unchanged, CTableInfo(), longest, longer})
    {
        const std::string bytes = bytesOf(source);
        // Four bytes already in the string show that the writer appends; they are skipped in the
        // comparison and taken off the size.
        std::string written = "head";
        {
            CByteWriter out(written);
            source.writeBytes(out);
        }
        EXPECT_EQ(toHex(written.substr(4)), toHex(bytes));
        EXPECT_EQ(written.size() - 4, source.size());

        // Even an unchanged record has five bytes, so the subtraction can't go below zero.
        std::string area(bytes.size() - 1, '\0');
        // Over a fixed area the writer can't grow its target as it does with a string, so the
        // missing byte has to surface as an exception and stay visible in overflowed().
        CByteWriter fixed(area.data(), area.size());
        EXPECT_THROW(source.writeBytes(fixed), lum::base::EException);
        EXPECT_TRUE(fixed.overflowed());
    }
    // A list field writes each record through the cursor: the bytes of its stream write.
    Poker::CVecHolder<CTableInfo, Poker::CSerializer<Poker::ISerializable>> list;
    list.append(filledTable());
    list.append(unchanged);
    list.append(CTableInfo());
    std::string streamed;
    {
        Poker::CStringOutStream os(streamed);
        list.write(os);
    }
    std::string cursor;
    {
        CByteWriter out(cursor);
        list.writeBytes(out);
    }
    // The list mixes the three kinds of record, so a cursor path that mishandled the short form
    // would shift the bytes of the default record behind it.
    EXPECT_EQ(toHex(cursor), toHex(streamed));
}
