// Behaviour of the player, tournament-side, feature, insurance and lobby records beyond their
// wire layout: converter keys, narrow fields on reading, equality, limits of one-byte counts.

#include "arbitraryinput.h"
#include "wirehelpers.h"

#include "config/valueconverters.h"
#include "records/club/cclubfeatureinfo.h"
#include "records/game/cjackpotgameinfo.h"
#include "records/player/cplayerfeatureinfo.h"
#include "records/player/cplayerlevelinfo.h"
#include "records/player/cplayerlimitsinfo.h"
#include "records/player/cplayerstatisticinfo.h"
#include "records/room/ccountryinfo.h"
#include "records/room/clobbystatdetail.h"
#include "records/room/cnametranslation.h"
#include "records/table/cinsuranceoffer.h"
#include "records/tournament/cbountyknockoutinfo.h"
#include "records/tournament/cbountyplayerinfo.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "records/tournament/ctournamentgroupactivityassignementinfo.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace Poker::test
{
namespace
{

using CString = lum::base::CStringUtf8;

std::string text(const ISerializable& record)
{
    return record.toString().c_str();
}

// --- code values through the converters -----------------------------------------------------

struct CConverterKeyCase
{
    const char* name;
    std::function<std::string(int)> textOf; // the record's text with the code set
    int code;
    // Written with the separators on both sides, so that only a whole item matches: FT=default is
    // not found in a text where the key merely begins with default.
    const char* expected; // item of the text
};

class ConverterKeys : public ::testing::TestWithParam<CConverterKeyCase>
{
protected:
    // GoogleTest calls this once, before the first case of the suite. The expected keys, such as
    // gt.holdem, come from the converters, so these have to be set before a record is turned into
    // text.
    static void SetUpTestSuite() { setDefaultConverters(); }
};

TEST_P(ConverterKeys, CodePrintsAsTheConvertersKey)
{
    const auto& row = GetParam();
    EXPECT_NE(row.textOf(row.code).find(row.expected), std::string::npos) << row.textOf(row.code);
}

std::string statisticText(int code)
{
    CPlayerStatisticInfo r;
    r.m_GT = code;
    return r.toStringFields().c_str();
}

std::string playerFeatureText(int code)
{
    CPlayerFeatureInfo r;
    r.m_FT = code;
    return r.toStringFields().c_str();
}

std::string clubFeatureText(int code)
{
    CClubFeatureInfo r;
    r.m_FT = code;
    return r.toStringFields().c_str();
}

// The same letter is looked up per record type: 'R' is pft.rabbit-hunting for a player feature but
// default for a club feature, and 'L' is cft.level for a club feature but default for a player
// one. 'X' is not an unmatched code: it has a key of its own, pft.unknown, while 'Z' or 0 as a
// game type falls back to default.
INSTANTIATE_TEST_SUITE_P(
    Records, ConverterKeys,
    ::testing::Values(CConverterKeyCase{"StatisticHoldem", statisticText, 'H', ", GT=gt.holdem, "},
                      CConverterKeyCase{"StatisticNoGameType", statisticText, 0, ", GT=default, "},
                      CConverterKeyCase{"StatisticUnknown", statisticText, 'Z', ", GT=default, "},
                      CConverterKeyCase{"PlayerFeatureRabbit", playerFeatureText, 'R',
                                        ", FT=pft.rabbit-hunting, "},
                      CConverterKeyCase{"PlayerFeatureDefault", playerFeatureText, 'X', ", FT=pft.unknown, "},
                      CConverterKeyCase{"PlayerFeatureUnknown", playerFeatureText, 'L', ", FT=default, "},
                      CConverterKeyCase{"ClubFeatureLevel", clubFeatureText, 'L', ", FT=cft.level, "},
                      CConverterKeyCase{"ClubFeatureUnknown", clubFeatureText, 'R', ", FT=default, "}),
    [](const ::testing::TestParamInfo<CConverterKeyCase>& info) { return info.param.name; });

// --- narrow fields on reading ---------------------------------------------------------------

// A record's bytes with one byte replaced, read back; the field read is compared with what the
// wire byte means (int8 codes sign-extended, uint8 entry indexes zero-extended, bool8 any non-zero).
struct CNarrowFieldCase
{
    const char* name;
    std::function<long long(const std::string& bytes)> readField;
    std::string bytes;
    long long expected;
};

// Builds the reader for one field: parse a whole R from the bytes, let get pick the member, then
// widen to long long. R must be named by the caller because it does not appear in the parameters;
// F is deduced from the lambda. The widening comes after the read, so a sign lost while reading
// stays visible: C8 gives -56 when sign-extended and 200 when not.
template <class R, class F> std::function<long long(const std::string&)> field(F get)
{
    return [get](const std::string& bytes) { return static_cast<long long>(get(readFrom<R>(bytes))); };
}

class NarrowFields : public ::testing::TestWithParam<CNarrowFieldCase>
{
};

TEST_P(NarrowFields, ReadWidensAsTheWireTypeSays)
{
    const auto& row = GetParam();
    EXPECT_EQ(row.readField(hexBytes(row.bytes)), row.expected);
}

// Each row plants one telling value. C8 is 200, or 200 - 256 = -56 as a signed byte; the lobby
// kind expects -56 and the insurance seat 200. FE FF FF FF is a four-byte little-endian -2. For
// the level, 8D 01 is a single varint, 0x0D + (1 << 7) = 0x8D, so permission bits beyond the three
// flags must be kept.
INSTANTIATE_TEST_SUITE_P(
    Records, NarrowFields,
    ::testing::Values(
        CNarrowFieldCase{"LobbyKindSignExtended",
                         field<CLobbyStatDetail>([](const CLobbyStatDetail& r) { return r.m_dt; }),
                         "C8 50 00 00 00 00 00 00 00 00 00 00 00 00", -56},
        CNarrowFieldCase{"LobbyMoneyTypeSignExtended",
                         field<CLobbyStatDetail>([](const CLobbyStatDetail& r) { return r.m_mt; }),
                         "00 FF 00 00 00 00 00 00 00 00 00 00 00 00", -1},
        CNarrowFieldCase{"TicketStatusSignExtended",
                         field<CGrantTicketInfo>([](const CGrantTicketInfo& r) { return r.m_status; }),
                         "00 00 00 00 00 00 80 00 00 00 5F 00", -128},
        CNarrowFieldCase{"TicketConvertibleAnyNonZero",
                         field<CGrantTicketInfo>([](const CGrantTicketInfo& r) { return r.m_isConvertible; }),
                         "00 00 00 00 00 00 5F 00 00 00 5F 07", 1},
        CNarrowFieldCase{"HistoryTournamentTypeSignExtended",
                         field<CHistoryPlayerInTournamentRec>([](const CHistoryPlayerInTournamentRec& r)
                                                              { return r.m_tournamentType; }),
                         "00 00 00 00 00 00 00 00 FE 5F 00 00 5F 00 FF FF FF FF FF FF FF FF 00", -2},
        CNarrowFieldCase{"HistoryPlaceIsSigned",
                         field<CHistoryPlayerInTournamentRec>([](const CHistoryPlayerInTournamentRec& r)
                                                              { return r.m_placeTo; }),
                         "00 00 00 00 00 00 00 00 FF 5F 00 00 5F 00 FF FF FF FF FE FF FF FF 00", -2},
        CNarrowFieldCase{
            "KnockoutEntryIndexZeroExtended",
            field<CBountyKnockoutInfo>([](const CBountyKnockoutInfo& r)
                                       { return static_cast<long long>(r.m_winnerPlayerEntryIdx); }),
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 00 00 00 00 00 6B 00 50", 255},
        CNarrowFieldCase{"InsuranceSeatZeroExtended",
                         field<CInsuranceOffer>([](const CInsuranceOffer& r)
                                                { return static_cast<long long>(r.m_favSeatIdx); }),
                         "C8 00 00 00 00 00 00 00 00", 200},
        CNarrowFieldCase{"InsuranceOutSignExtended",
                         field<CInsuranceOffer>([](const CInsuranceOffer& r) { return r.m_outs.at(0); }),
                         "FF 00 00 00 00 00 00 01 FF 00", -1},
        CNarrowFieldCase{"LevelPermissionWordWhole",
                         field<CPlayerLevelInfo>([](const CPlayerLevelInfo& r) { return r.permissions(); }),
                         "00 00 8D 01 00 00 00", 0x8D}),
    [](const ::testing::TestParamInfo<CNarrowFieldCase>& info) { return info.param.name; });

// The write keeps only the low byte: 256 leaves as 00 and 0x1FF as FF. Since the read
// zero-extends, an index of 256 comes back as 0, so indexes above 255 do not survive a round trip.
TEST(PlayerTournamentRecords, EntryIndexKeepsItsLowByteOnTheWire)
{
    CBountyKnockoutInfo knockout;
    knockout.m_winnerPlayerEntryIdx = 256;
    knockout.m_looserPlayerEntryIdx = 0x1FF;
    const auto bytes = wireOf(knockout);
    ASSERT_EQ(bytes.size(), knockout.size());
    // Offsets 16 and 21 hold with the other members at their defaults; a field added or widened in
    // front would move them.
    EXPECT_EQ(bytes[16], '\0');
    EXPECT_EQ(static_cast<unsigned char>(bytes[21]), 0xFF);
}

// --- player levels -----------------------------------------------------------------------------

struct CPermissionCase
{
    uint32_t word;
    bool chat, colour, avatar;
};

class LevelPermissions : public ::testing::TestWithParam<CPermissionCase>
{
};

// Checks both directions: setPermissions() splits the word into the three flags, and permissions()
// after a round trip must give back the same word, including bits that no flag represents.
TEST_P(LevelPermissions, WordSplitsIntoThreeFlagsAndTravelsBackWhole)
{
    const auto& row = GetParam();
    CPlayerLevelInfo level;
    level.setPermissions(row.word);
    EXPECT_EQ(level.m_allowUseChat, row.chat);
    EXPECT_EQ(level.m_allowChangeChatColor, row.colour);
    EXPECT_EQ(level.m_allowChangeAvatar, row.avatar);

    const auto copy = readFrom<CPlayerLevelInfo>(wireOf(level));
    EXPECT_EQ(copy.permissions(), row.word);
    EXPECT_EQ(copy.size(), wireOf(level).size());
}

// 0x80000005 is bit 31 plus 4 plus 1: chat and avatar are set, colour is not, and the high bit has
// no flag but must still come back. As a varint it takes five bytes, the longest form for 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Records, LevelPermissions,
    ::testing::Values(CPermissionCase{0, false, false, false}, CPermissionCase{1, true, false, false},
                      CPermissionCase{2, false, true, false}, CPermissionCase{4, false, false, true},
                      CPermissionCase{7, true, true, true}, CPermissionCase{0x80000005u, true, false, true}));

TEST(PlayerTournamentRecords, LevelWithLargeIdStartsWithItsVarints)
{
    CPlayerLevelInfo level;
    level.m_id = 300;
    level.m_order = 1;
    level.m_allowUseChat = level.m_allowChangeChatColor = level.m_allowChangeAvatar = true;
    // 300 is 2 * 128 + 44, so its varint is AC (44 with the continue bit) and 02. Then follow
    // order 01 and the permission word 07, built here from the three flags rather than by
    // setPermissions(). Fourteen characters are five hex pairs and the four spaces between them.
    EXPECT_EQ(toHex(wireOf(level)).substr(0, 14), "AC 02 01 07 00");
}

TEST(PlayerTournamentRecords, LimitsTextEndsWithTheLastDateAndLeavesOutTheMoneyType)
{
    CPlayerLimitsInfo limits;
    limits.m_moneyType = 'T';
    const std::string printed = text(limits);
    const std::string tail = "sngBuyinLimitStartDate=0000-00-00 00:00:00,)";
    ASSERT_GE(printed.size(), tail.size());
    EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail);
    // The search leaves out the first letter so that both moneyType and MoneyType would be caught;
    // the next line looks for 84, the decimal value of 'T', in case the code were printed under
    // some other name.
    EXPECT_EQ(printed.find("oneyType"), std::string::npos);
    EXPECT_EQ(printed.find("84"), std::string::npos);
}

// --- equality -----------------------------------------------------------------------------------

template <class R> void expectIdMatters(R record)
{
    R other = record;
    EXPECT_TRUE(other == record);
    other.m_id += 1;
    EXPECT_FALSE(other == record);
    EXPECT_TRUE(other != record);
}

TEST(PlayerTournamentRecords, RecordsThatDifferOnlyInIdAreNotEqual)
{
    CBountyPlayerInfo player;
    player.m_playerId = 4;
    player.m_tournamentId = 5;
    expectIdMatters(player);
    CBountyPlayerInfo renumbered = player;
    renumbered.m_id = 9;
    // The text does not show the id: records that compare unequal can still print alike, so
    // comparing texts is no substitute for ==.
    EXPECT_EQ(text(renumbered), text(player));

    CBountyKnockoutInfo knockout;
    knockout.m_prizeFunds = 10;
    expectIdMatters(knockout);

    CTournamentGroupActivityAssignementInfo assignment;
    assignment.m_archived = true;
    expectIdMatters(assignment);
}

// --- text of code characters --------------------------------------------------------------------

struct CKnockoutCodeCase
{
    // Plain ints, so that a row can hold values a char literal does not give, such as -128, whose
    // low byte is 0x80 and which prints as \x80, or 0xE9, which is 233.
    int prizeKind;
    int moneyType;
    const char* expected;
};

class KnockoutCodes : public ::testing::TestWithParam<CKnockoutCodeCase>
{
};

TEST_P(KnockoutCodes, CodesPrintAsCharacters)
{
    CBountyKnockoutInfo knockout;
    knockout.m_prizeKind = GetParam().prizeKind;
    knockout.m_moneyType = GetParam().moneyType;
    EXPECT_NE(text(knockout).find(GetParam().expected), std::string::npos) << text(knockout);
}

// A code byte that is not 7-bit ASCII prints escaped instead of failing the whole text.
INSTANTIATE_TEST_SUITE_P(Records, KnockoutCodes,
                         ::testing::Values(CKnockoutCodeCase{'k', 'P',
                                                             ", prizeKind=k, prizeFunds=0, moneyType=P )"},
                                           CKnockoutCodeCase{0, 'P', ", prizeKind=\\0, "},
                                           CKnockoutCodeCase{'k', 0, ", moneyType=\\0 )"},
                                           CKnockoutCodeCase{-128, 'P', ", prizeKind=\\x80, "},
                                           CKnockoutCodeCase{'k', 0xE9, ", moneyType=\\xE9 )"}));

// --- jackpot game ------------------------------------------------------------------------------

struct CJackpotFundsCase
{
    long long jpp, jrp;
    bool expected;
};

class JackpotFunds : public ::testing::TestWithParam<CJackpotFundsCase>
{
};

TEST_P(JackpotFunds, OnlyAPositiveAmountCounts)
{
    CJackpotGameInfo game(7, 9);
    game.m_jpp = GetParam().jpp;
    game.m_jrp = GetParam().jrp;
    EXPECT_EQ(game.hasJackpotFunds(), GetParam().expected);
}

// Each amount is judged by itself, not through the sum: -3 and 2 add up to -1, yet the result is
// true because one of them is positive.
INSTANTIATE_TEST_SUITE_P(Records, JackpotFunds,
                         ::testing::Values(CJackpotFundsCase{0, 0, false}, CJackpotFundsCase{-5, -1, false},
                                           CJackpotFundsCase{1, 0, true}, CJackpotFundsCase{0, 1, true},
                                           CJackpotFundsCase{-3, 2, true}));

TEST(PlayerTournamentRecords, JackpotGameTextStartsWithItsLogHead)
{
    EXPECT_EQ(text(CJackpotGameInfo(7, 9)), "CGameInfo( tableId=7, gameId=9, jpp=0, jrp=0)");
}

// --- insurance offer -----------------------------------------------------------------------------

TEST(PlayerTournamentRecords, InsuranceTimeoutIsAVarint)
{
    CInsuranceOffer offer;
    offer.m_timeout = 300;
    // 300 is written as AC 02, which makes the offer ten bytes long instead of the nine it takes
    // with a zero timeout. The leading FF is the default seat index.
    EXPECT_EQ(toHex(wireOf(offer)), "FF 00 00 AC 02 00 00 00 00 00");
    EXPECT_EQ(offer.size(), 10u);
}

TEST(PlayerTournamentRecords, InsuranceSeatWinTravelsAsDoubleAndPrintsShort)
{
    CInsuranceOffer offer;
    offer.m_seats.emplace_back(4, 0.1f, 3);
    const auto copy = readFrom<CInsuranceOffer>(wireOf(offer));
    ASSERT_EQ(copy.m_seats.size(), 1u);
    EXPECT_EQ(copy.m_seats[0], offer.m_seats[0]);
    // The single-precision chance widened to double prints with thirteen significant digits.
    EXPECT_NE(text(copy).find("( idx=4, win=0.1000000014901, outs=3) ]"), std::string::npos) << text(copy);
}

// The largest lists that write() takes. The count of each list is a single byte, so size(), the
// written bytes and the copy must still agree at this limit; InsuranceOverfull goes beyond it.
TEST(PlayerTournamentRecords, InsuranceListsOfFullCountRoundTrip)
{
    CInsuranceOffer offer;
    offer.m_outs.assign(CInsuranceOffer::kMaxListSize, 51);
    offer.m_seats.assign(CInsuranceOffer::kMaxListSize, CInsuranceOffer::CSeat(1, 0.5f, 2));
    const auto bytes = wireOf(offer);
    EXPECT_EQ(bytes.size(), offer.size());
    EXPECT_TRUE(readFrom<CInsuranceOffer>(bytes) == offer);
}

struct COverfullCase
{
    const char* name;
    std::size_t outs;
    std::size_t seats;
};

class InsuranceOverfull : public ::testing::TestWithParam<COverfullCase>
{
};

// The counts have to be checked before the first byte goes out: the seat index and the timeout
// come ahead of the lists, and a record cut short after them would leave the stream unreadable for
// the other side. In the Seats row the outs are valid, so checking each list only when its turn
// comes would fail this test.
TEST_P(InsuranceOverfull, WriteRefusesAndWritesNothing)
{
    CInsuranceOffer offer;
    offer.m_outs.assign(GetParam().outs, 0);
    offer.m_seats.assign(GetParam().seats, CInsuranceOffer::CSeat());
    std::ostringstream out;
    EXPECT_THROW(offer.write(out), lum::base::ELogicError);
    EXPECT_TRUE(out.str().empty());
}

// 256 is the first count that does not fit one byte; truncated, it would be written as 0. Each
// list is overfilled alone and then both together.
INSTANTIATE_TEST_SUITE_P(Records, InsuranceOverfull,
                         ::testing::Values(COverfullCase{"Outs", 256, 0}, COverfullCase{"Seats", 0, 256},
                                           COverfullCase{"Both", 300, 1000}),
                         [](const ::testing::TestParamInfo<COverfullCase>& info) { return info.param.name; });

TEST(PlayerTournamentRecords, InsuranceUnknownOutPrintsAsUnknownCard)
{
    CInsuranceOffer offer;
    offer.m_outs = {-1, 12};
    EXPECT_NE(text(offer).find(", outs=##;5c, seats=[]"), std::string::npos) << text(offer);
}

// A win chance that is not a number reads as 0 (it would never equal itself); one beyond the
// float range reads as an infinity. Either way the record equals its own copy.
TEST(PlayerTournamentRecords, InsuranceWinChanceOutsideTheFloatValuesReadsAsAFloat)
{
    // Pairs of the double placed on the wire and the float expected in the record. 1e300 exceeds
    // the float range and becomes infinity, while 1e-300 is too small for a float and becomes 0.
    const struct
    {
        double wire;
        float read;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0.0f},
        {-std::numeric_limits<double>::quiet_NaN(), 0.0f},
        {std::numeric_limits<double>::signaling_NaN(), 0.0f},
        {1e300, std::numeric_limits<float>::infinity()},
        {-1e300, -std::numeric_limits<float>::infinity()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<float>::infinity()},
        {0.75, 0.75f},
        {1e-300, 0.0f},
    };
    CInsuranceOffer offer;
    offer.m_seats.emplace_back(4, 0.5f, 3);
    const std::string valid = wireOf(offer);
    const double half = 0.5;
    const std::string halfBytes(reinterpret_cast<const char*>(&half), sizeof(half));
    // Finds the chance by its bytes instead of a fixed offset, which would depend on the
    // variable-length fields in front. 0.5 ends in E0 3F, a pair that appears nowhere else in this
    // offer, so the match is unambiguous even though zero bytes precede it. This assumes that the
    // host lays out doubles as the wire does.
    const auto at = valid.find(halfBytes);
    ASSERT_NE(at, std::string::npos);
    for (const auto& c : cases)
    {
        std::string bytes = valid;
        bytes.replace(at, sizeof(double), reinterpret_cast<const char*>(&c.wire), sizeof(double));
        const auto read = readFrom<CInsuranceOffer>(bytes);
        ASSERT_EQ(read.m_seats.size(), 1u);
        EXPECT_EQ(read.m_seats[0].m_win, c.read) << c.wire;
        EXPECT_EQ(readFrom<CInsuranceOffer>(wireOf(read)), read) << c.wire;
    }
}

// Damaged offers: counts that promise more outs or seats than follow, bytes cut or added.
TEST(PlayerTournamentRecords, InsuranceArbitraryInputFailsCleanlyOrReadsConsistently)
{
    CInsuranceOffer offer;
    offer.m_favSeatIdx = 2;
    offer.m_pot = 123456;
    offer.m_timeout = 20;
    offer.m_outs = {-1, 0, 12, 51};
    offer.m_seats = {CInsuranceOffer::CSeat(1, 0.25f, 3), CInsuranceOffer::CSeat(5, 0.5f, 0)};
    checkArbitraryInput(offer, 3000);
}

// --- country ------------------------------------------------------------------------------------

TEST(PlayerTournamentRecords, CountrySkinKeyNeverTravels)
{
    CCountryInfo country;
    country.m_name = CString("Deutschland");
    country.m_skinKey = CString("country.de");
    const auto bytes = wireOf(country);

    CCountryInfo target;
    // A leftover key that differs from the sender's, to tell apart three outcomes: kept,
    // overwritten with country.de, or cleared. Only cleared is accepted, so code that needs a skin
    // key has to set it after the read.
    target.m_skinKey = CString("country.fr");
    readInto(target, bytes);
    EXPECT_TRUE(target.m_skinKey.empty());
    EXPECT_EQ(target.m_minAgeToPlay, 18u);
    EXPECT_EQ(text(target), text(country));
    EXPECT_EQ(text(target).find("country."), std::string::npos);
}

// --- bad texts -----------------------------------------------------------------------------------

TEST(PlayerTournamentRecords, InvalidUtf8FailsTheReadAndKeepsTheRecord)
{
    CNameTranslation name;
    name.m_skin = CString("s");
    name.m_lang = CString("de");
    name.m_text = CString("t");
    // Taken before the failed read. Each string is a two-byte length and its characters, so the
    // bytes below hold a valid skin, the bad lang and a valid text; the read fails halfway and
    // must not leave a mix of old and new strings.
    const auto before = wireOf(name);
    // lang holds C0 41, which is not UTF-8.
    std::istringstream in(hexBytes("01 00 73 02 00 C0 41 01 00 74"));
    EXPECT_THROW(name.read(in), lum::base::EUtf8EncodingException);
    EXPECT_EQ(wireOf(name), before);
}

} // namespace
} // namespace Poker::test
