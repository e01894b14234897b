/*
 * Pins down the byte form and the text form of the club records, and what a failed read leaves
 * behind. Most tests fill a record, turn it into bytes with bytesOf, sometimes patch those bytes,
 * and read them into a second record whose fields were set beforehand, so that both overwritten
 * and untouched fields show. Text output depends on two pieces of global state, the converter
 * tables and the installed currency source. A test that sets either one has to undo it, since
 * others expect the text without them.
 */
#include "arbitraryinput.h"
#include "lobbytesthelpers.h"

#include "config/valueconverters.h"
#include "logic/ccurrencyinfosourceholder.h"
#include "logic/icurrencyinfosource.h"
#include "records/club/cclubfinancialhistoryinfo.h"
#include "records/club/cclubinfo.h"
#include "records/club/cclubmembershiprequestinfo.h"
#include "records/club/cclubownerhistoryinfofortable.h"
#include "records/club/cclubownerhistoryinfofortournament.h"
#include "records/club/cclubplayerhistoryinfofortable.h"
#include "records/club/cclubplayerhistoryinfofortournament.h"
#include "records/club/cclubtableparticipationrequestinfo.h"
#include "records/club/cclubtournamentregistrationrequestinfo.h"
#include "records/club/cclubunionfinancialhistoryinfo.h"
#include "records/club/cclubunioninfo.h"
#include "records/club/cclubunionmembershiprequestinfo.h"
#include "records/money/ccurrencyinfo.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Poker::test
{
namespace
{

// The bytes of a default club up to its three balance lists (138 bytes less three counts).
std::string clubPrefix()
{
    // The default club has empty lists, so its last 12 bytes are just the three 4-byte counts.
    // Cutting them off leaves 126 bytes, to which a test can append list bytes of its own.
    const std::string bytes = bytesOf(CClubInfo());
    return bytes.substr(0, bytes.size() - 12);
}

// Loads the built-in converter tables for one test and empties them again after it.
class WithConverters : public ::testing::Test
{
protected:
    // The tables are global. If they stayed filled, tests that expect the key "default" for a
    // money type, such as BalanceAmountsPrintInTheirOwnCurrency, would get mt.money-01 for 'R'
    // instead.
    void SetUp() override { setDefaultConverters(); }
    void TearDown() override
    {
        // Clears each converter in place; the converter objects themselves stay registered for the
        // next test.
        for (CValueTextConverter* converter : allConverters())
        {
            converter->clear();
        }
    }
};

// Names one 64-bit counter of CClubInfo through a member pointer, so a single test body can set
// and read any of them.
struct WideCountCase
{
    const char* name;
    uint64_t CClubInfo::*member;
};

class ClubWideCount : public ::testing::TestWithParam<WideCountCase>
{
};

TEST_P(ClubWideCount, TravelsAsItsLow32Bits)
{
    CClubInfo club;
    // The low 32 bits of 2^32 + 1 are 1, so the upper half is dropped without an error and the
    // record keeps its default length of 138 bytes.
    club.*GetParam().member = 4294967297ULL; // 2^32 + 1
    const std::string bytes = bytesOf(club);
    EXPECT_EQ(bytes.size(), 138u);
    EXPECT_EQ(club.size(), 138u);
    CClubInfo back;
    // 77 is neither the default nor the expected value, so the check fails if the read skips this
    // field.
    back.*GetParam().member = 77;
    EXPECT_EQ(readInto(back, bytes), 0u);
    EXPECT_EQ(back.*GetParam().member, 1u);

    // The whole 32-bit range comes back zero-extended.
    club.*GetParam().member = 0xFFFFFFFFULL;
    // With all 32 bits set, a signed conversion on the way would come back as a huge 64-bit value,
    // so this guards the unsigned widening.
    EXPECT_EQ(readFrom<CClubInfo>(bytesOf(club)).*GetParam().member, 0xFFFFFFFFULL);
}

// The name in each row becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Club, ClubWideCount,
    ::testing::Values(WideCountCase{"numberOfClubMembers", &CClubInfo::m_numberOfClubMembers},
                      WideCountCase{"numberOfClubTables", &CClubInfo::m_numberOfClubTables},
                      WideCountCase{"numberOfClubTournaments", &CClubInfo::m_numberOfClubTournaments},
                      WideCountCase{"maxTablesPerClub", &CClubInfo::m_maxTablesPerClub},
                      WideCountCase{"maxTournamentsPerClub", &CClubInfo::m_maxTournamentsPerClub},
                      WideCountCase{"level", &CClubInfo::m_level},
                      WideCountCase{"unionSumGames", &CClubInfo::m_unionSumGames},
                      WideCountCase{"unionSumHands", &CClubInfo::m_unionSumHands},
                      WideCountCase{"unionWeekSumGames", &CClubInfo::m_unionWeekSumGames},
                      WideCountCase{"unionWeekSumHands", &CClubInfo::m_unionWeekSumHands},
                      WideCountCase{"unionLastWeekSumGames", &CClubInfo::m_unionLastWeekSumGames},
                      WideCountCase{"unionLastWeekSumHands", &CClubInfo::m_unionLastWeekSumHands}),
    [](const ::testing::TestParamInfo<WideCountCase>& info) { return std::string(info.param.name); });

TEST(ClubInfo, BalanceListWireFormAndOrderFreeReading)
{
    CClubInfo club;
    // 'R' (0x52) is set before 'P' (0x50), yet P is written first: the list goes out in key order,
    // not in the order of the calls. In the expected bytes, 50 25 is P with -5 and 52 44 03 00 is
    // R with 100. The last eight zero bytes are the counts of the two empty lists.
    club.setBalance('R', 100);
    club.setBalance('P', -5);
    const std::string bytes = bytesOf(club);
    EXPECT_EQ(club.size(), bytes.size());
    // Count 2, then per element an int8 money type and a packed64 amount.
    EXPECT_EQ(toHex(bytes.substr(clubPrefix().size())),
              "02 00 00 00 50 25 52 44 03 00 00 00 00 00 00 00 00 00");

    // The same entries in the other order read to the same map.
    const std::string swapped =
        clubPrefix() + hexBytes("02 00 00 00 52 44 03 00 50 25 00 00 00 00 00 00 00 00");
    EXPECT_TRUE(readFrom<CClubInfo>(swapped) == club);
}

TEST(ClubInfo, ReadingReplacesAllThreeBalanceLists)
{
    // Each list starts with an entry for 'R' that the input does not contain, so a read that
    // merged instead of replacing would leave it behind.
    CClubInfo target;
    target.setBalance('R', 1);
    target.setUnionBalance('R', 2);
    target.setPlayerBalance('R', 3);

    // The club list gets two entries of 'T' (the later stays) and a money type above 0x7F;
    // the union list one entry; the player list none.
    const std::string bytes =
        clubPrefix() + hexBytes("03 00 00 00 54 05 54 06 C8 01  01 00 00 00 50 07  00 00 00 00");
    EXPECT_EQ(readInto(target, bytes), 0u);
    // Three elements arrive but two entries remain, because both 'T' elements share one key. The
    // money type byte C8 is 200, which as a signed byte is 200 - 256 = -56.
    EXPECT_EQ(target.m_balanceList, (CBalanceList{{'T', 6}, {-56, 1}}));
    EXPECT_EQ(target.m_unionBalanceList, (CBalanceList{{'P', 7}}));
    EXPECT_TRUE(target.m_playerBalanceList.empty());
}

TEST(ClubInfo, BalanceOperationsReplaceAndClearOneList)
{
    CClubInfo club;
    club.setBalance('R', 1);
    // A second call for the same money type overwrites the amount; it does not add to it.
    club.setBalance('R', 2);
    club.setUnionBalance('R', 3);
    club.setPlayerBalance('R', 4);
    EXPECT_EQ(club.m_balanceList, (CBalanceList{{'R', 2}}));

    // The three lists hold the same key 'R' here, so clearing the wrong one would show in the
    // sizes below.
    club.clearUnionBalanceList();
    EXPECT_TRUE(club.m_unionBalanceList.empty());
    EXPECT_EQ(club.m_balanceList.size(), 1u);
    EXPECT_EQ(club.m_playerBalanceList.size(), 1u);
    club.clearBalanceList();
    club.clearPlayerBalanceList();
    EXPECT_TRUE(club.m_balanceList.empty());
    EXPECT_TRUE(club.m_playerBalanceList.empty());
}

TEST(ClubInfo, DefaultText)
{
    const std::string text = CClubInfo().toString().c_str();
    // rfind with position 0 can only match at the start, which makes it a prefix test that does
    // not search the whole text.
    EXPECT_EQ(
        text.rfind("ClubInfo( id=0, name=, groupActivityId=0, ownerPlayerId=0, clubPlayerId=0, "
                   "tableBuyinCommission=0, tournamentBuyinCommission=0, transferCommission=0, archived=0, ",
                   0),
        0u)
        << text;
    EXPECT_TRUE(contains(CClubInfo().toString(), ", playerRole=88, unionId=0, levelIsOn=0, level=0, "));
    const std::string tail = ", unionLastWeekSumInsurance=0, balanceListSize=0, unionBalanceListSize=0, "
                             "playerBalanceListSize=0 )";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Line breaks come only with list entries, so a club without balances prints on one line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST_F(WithConverters, ClubBalanceTextUsesTheMoneyTypeKeys)
{
    CClubInfo club;
    // Entries print in key order, 'R' before 'T', each on its own numbered line. With no currency
    // source installed in this test, the amounts stay bare numbers.
    club.setPlayerBalance('R', 1500);
    club.setPlayerBalance('T', -2);
    EXPECT_TRUE(contains(club.toString(), ", unionBalanceListSize=0, playerBalanceListSize=2\n"
                                          "[0] (mt.money-01, 1500)\n[1] (mt.tour, -2)\n )"))
        << club.toString();
}

// One currency, 'R': two decimals, grouped thousands, "%1 EUR".
class CEuroSource : public ICurrencyInfoSource
{
public:
    // Answers for 'R' alone and ignores both text arguments. For another money type it returns
    // false and leaves out untouched, which makes the caller print the plain number.
    bool getCurrencyInfo(CCurrencyInfo& out, int32_t moneyType, const lum::base::CStringUtf8&,
                         const lum::base::CStringUtf8&) override
    {
        if (moneyType != 'R')
        {
            return false;
        }
        // Starts from a default value so that fields not set below cannot carry over from an
        // earlier use of out.
        out = CCurrencyInfo();
        out.m_id = 1;
        out.m_mt = 'R';
        out.m_prec = 2;
        out.m_precShow = 2;
        // With two decimals, a point and grouped thousands, 123456 prints as 1,234.56 and 7 as
        // 0.07, while 100 prints as 1 because its decimals are zero.
        out.m_decimalSep = ".";
        out.m_digitGroupSep = ",";
        out.m_digitGroupType = 'A';
        out.m_format = "%1 EUR";
        return true;
    }
};

TEST(ClubInfo, BalanceAmountsPrintInTheirOwnCurrency)
{
    CEuroSource source;
    // The holder is given the address of a local object, so it must be removed before this
    // function ends. The text is built while the source is installed, and the removal comes before
    // the checks so that no later test sees it.
    CCurrencyInfoSourceHolder::install(&source);
    CClubInfo club;
    club.setBalance('R', 123456);
    club.setUnionBalance('R', 7);
    club.setPlayerBalance('R', 100);
    club.setPlayerBalance('g', 100);
    const std::string text = club.toString().c_str();
    CCurrencyInfoSourceHolder::remove();
    // Formatted, with the zero integer and without zero decimals; a money type without
    // a currency prints the bare number.
    EXPECT_NE(text.find("balanceListSize=1\n[0] (default, 1,234.56 EUR)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("unionBalanceListSize=1\n[0] (default, 0.07 EUR)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("playerBalanceListSize=2\n[0] (default, 1 EUR)\n[1] (default, 100)\n )"),
              std::string::npos)
        << text;
}

TEST(ClubUnionInfo, DefaultTextEndsWithTheLastValue)
{
    // The whole text is compared: it stops right after the last value, with no closing
    // parenthesis, unlike the text of CClubInfo.
    EXPECT_STREQ(CClubUnionInfo().toString().c_str(),
                 "ClubUnionInfo( id=0, name=, unionOwnerClubId=0, unionJackpot=0, gamePermissionSchema=85, "
                 "archived=0, searchId=0, maxClubsPerUnion=0, tableCreationComissionPart=0, "
                 "tournamentCreationComissionPart=0, groupActivityId=0, maxRoleForUnionMembers=88");
}

TEST(ClubUnionInfo, CodesAndWideLimitNarrowOnTheWire)
{
    CClubUnionInfo u;
    // 0x100000002 is 2^32 + 2, so 2 is left after the trip through 32 bits. The schema is a signed
    // byte, so 0xC8 reads and prints as -56.
    u.m_maxClubsPerUnion = 0x100000002ULL;
    u.m_gamePermissionSchema = static_cast<int8_t>(0xC8);
    const CClubUnionInfo back = readFrom<CClubUnionInfo>(bytesOf(u));
    EXPECT_EQ(back.m_maxClubsPerUnion, 2u);
    EXPECT_EQ(back.m_gamePermissionSchema, -56);
    EXPECT_TRUE(contains(back.toString(), "gamePermissionSchema=-56,"));
}

TEST(ClubRequests, ClientSideIdsStayOffTheWire)
{
    CClubTableParticipationRequestInfo participation;
    participation.m_id = 5;
    participation.m_tableId = 9;
    // The table id is neither written nor printed, so a freshly read request has 0 there. Only a
    // copy of the object carries it along.
    EXPECT_EQ(readFrom<CClubTableParticipationRequestInfo>(bytesOf(participation)).m_tableId, 0u);
    EXPECT_FALSE(contains(participation.toString(), "tableId"));
    // Reading into a request the client has filed keeps the filing.
    CClubTableParticipationRequestInfo filed;
    filed.m_tableId = 12;
    // m_id comes from the bytes while m_tableId must survive, so read may not simply replace the
    // whole object with a fresh one.
    readInto(filed, bytesOf(participation));
    EXPECT_EQ(filed.m_tableId, 12u);
    EXPECT_EQ(filed.m_id, 5u);
    const CClubTableParticipationRequestInfo copy = participation;
    EXPECT_EQ(copy.m_tableId, 9u);

    CClubUnionMembershipRequestInfo unionRequest;
    unionRequest.m_unionId = 9;
    EXPECT_EQ(readFrom<CClubUnionMembershipRequestInfo>(bytesOf(unionRequest)).m_unionId, 0u);
    EXPECT_FALSE(contains(unionRequest.toString(), "unionId"));
    const CClubUnionMembershipRequestInfo unionCopy = unionRequest;
    EXPECT_EQ(unionCopy.m_unionId, 9u);

    CClubTournamentRegistrationRequestInfo registration;
    registration.m_tournamentId = 9;
    // Here the tournament id does travel and is only left out of the text. The entry index is cut
    // to one byte: 300 - 256 = 44.
    registration.m_playerEntryIdx = 300;
    const auto back = readFrom<CClubTournamentRegistrationRequestInfo>(bytesOf(registration));
    EXPECT_EQ(back.m_tournamentId, 9u);
    EXPECT_EQ(back.m_playerEntryIdx, 44u);
    EXPECT_FALSE(contains(registration.toString(), "tournamentId"));
}

TEST(ClubRequests, FlagBytesOtherThanZeroReadAsTrue)
{
    CClubMembershipRequestInfo request;
    std::string bytes = bytesOf(request);
    // The offsets 12 and 13 are tied to the wire layout; a new field in front of the flags would
    // move them. Both odd values read as true and are written back as 01, so the rewritten bytes
    // differ from the input.
    bytes[12] = 7;                       // reviewed
    bytes[13] = static_cast<char>(0x80); // accepted
    const auto back = readFrom<CClubMembershipRequestInfo>(bytes);
    EXPECT_TRUE(back.m_reviewed);
    EXPECT_TRUE(back.m_accepted);
    EXPECT_EQ(toHex(bytesOf(back).substr(12, 2)), "01 01");
}

TEST(ClubRequests, InvalidUtf8FailsAndKeepsTheRecord)
{
    // The id and nick differ from the default record the bytes come from, so a read that stored
    // fields one by one before it failed would be noticed.
    CClubMembershipRequestInfo request;
    request.m_id = 1;
    request.m_playerNick = "before";
    std::string bytes = bytesOf(CClubMembershipRequestInfo());
    // requestTimestamp (at 14) becomes the two bytes C0 41.
    bytes.replace(14, 2, hexBytes("02 00 C0 41"));
    const CClubMembershipRequestInfo kept = request;
    EXPECT_THROW(readInto(request, bytes), lum::base::EUtf8EncodingException);
    EXPECT_TRUE(request == kept);
}

TEST(ClubHistory, CodesReadSignExtendedAndPlaceIsSigned)
{
    CClubPlayerHistoryInfoForTournament tournament;
    const std::string bytes = bytesOf(tournament);
    // The place takes four of these bytes and the tournament type one, and both default to -1.
    EXPECT_EQ(toHex(bytes.substr(bytes.size() - 5)), "FF FF FF FF FF");
    // Zero first, so that the -1 values below can only come from the read.
    tournament.m_place = 0;
    tournament.m_tournamentType = 0;
    readInto(tournament, bytes);
    EXPECT_EQ(tournament.m_place, -1);
    EXPECT_EQ(tournament.m_tournamentType, -1);
    EXPECT_TRUE(contains(tournament.toString(), ", place=-1, tournamentType=-1)"));

    CClubPlayerHistoryInfoForTable table;
    table.m_gameType = 0xC8; // held wide, travels as its low byte
    // 'R' + 256 is 338, whose low byte is 82, which is 'R' again.
    table.m_moneyType = 'R' + 256;
    const auto back = readFrom<CClubPlayerHistoryInfoForTable>(bytesOf(table));
    EXPECT_EQ(back.m_gameType, -56);
    EXPECT_EQ(back.m_moneyType, 'R');
}

TEST_F(WithConverters, HistoryTextsPrintConverterKeys)
{
    CClubOwnerHistoryInfoForTournament owner;
    // Only the game and tournament types are set. The other keys show what default codes print as
    // once the tables are loaded.
    owner.m_gameType = 'H';
    owner.m_tourType = 'G';
    EXPECT_STREQ(owner.toString().c_str(),
                 "CClubOwnerHistoryInfoForTournament( tournamentId=0, tournamentName=, clubId=0, clubName=, "
                 "gameType=gt.holdem, potType=pt.fixed, moneyType=mt.unknown, tourType=tt.sit-and-go, "
                 "sumBuyIns=0, sumCommission=0, endedStamp=)");

    // A game type of 0 is not a game: the converter's default key.
    EXPECT_TRUE(contains(CClubPlayerHistoryInfoForTable().toString(), ", gameType=default, lowBet=0, "));
    EXPECT_TRUE(
        contains(CClubPlayerHistoryInfoForTable().toString(), ", potType=pt.fixed, moneyType=mt.unknown, "));

    CClubFinancialHistoryInfo financial;
    // 'M' has a key of its own, while the default transaction type of the union record below
    // prints as mtt.unknown.
    financial.m_transactionType = 'M';
    EXPECT_TRUE(contains(financial.toString(), ", moneyType=mt.unknown, transactionType=mtt.to-player, "));
    CClubUnionFinancialHistoryInfo unionFinancial;
    EXPECT_TRUE(contains(unionFinancial.toString(), ", transactionType=mtt.unknown, transactionSubtype=0, "));
    const std::string unionText = unionFinancial.toString().c_str();
    // 24 is the length of the expected ending. The last value is empty and no parenthesis follows
    // it.
    EXPECT_EQ(unionText.substr(unionText.size() - 24), ", initPlayerDisplayName=");
}

// Numbers the players from 100 upwards so that the lines can be told apart; the other fields of
// each line, apart from the nick, keep their defaults.
CClubOwnerHistoryInfoForTable ownerTableWithPlayers(std::size_t count)
{
    CClubOwnerHistoryInfoForTable table;
    for (std::size_t i = 0; i < count; ++i)
    {
        CClubOwnerHistoryPlayerInfoForTable line;
        line.m_playerId = static_cast<uint32_t>(100 + i);
        line.m_playerNick = "p";
        table.m_playersInfo.push_back(line);
    }
    return table;
}

TEST(ClubOwnerHistoryInfoForTable, DefaultEndsWithAnEmptyPlayerCount)
{
    const CClubOwnerHistoryInfoForTable table;
    const std::string bytes = bytesOf(table);
    // The player count comes last on the wire, after the fields of the table itself, so an empty
    // table ends with four zero bytes.
    EXPECT_EQ(toHex(bytes.substr(bytes.size() - 4)), "00 00 00 00");
    const std::string text = table.toString().c_str();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 16), "sumInsurance=0 )");
}

TEST(ClubOwnerHistoryInfoForTable, ReadingReplacesThePlayerLines)
{
    // Three lines are replaced by one. If the read appended, four would remain.
    CClubOwnerHistoryInfoForTable target = ownerTableWithPlayers(3);
    const CClubOwnerHistoryInfoForTable source = ownerTableWithPlayers(1);
    EXPECT_EQ(readInto(target, bytesOf(source)), 0u);
    ASSERT_EQ(target.m_playersInfo.size(), 1u);
    EXPECT_EQ(target.m_playersInfo[0].m_playerId, 100u);
    expectRoundTrip(ownerTableWithPlayers(2));
}

TEST(ClubOwnerHistoryInfoForTable, PlayerLinesPrintNumberedInParentheses)
{
    const CClubOwnerHistoryInfoForTable table = ownerTableWithPlayers(2);
    const std::string text = table.toString().c_str();
    // Builds the ending from the text of each line, so this test depends on the numbering and
    // brackets but not on the fields a line prints. The line count appears earlier, before
    // potType.
    const std::string expected = std::string("sumInsurance=0\n[0] (") +
                                 table.m_playersInfo[0].toString().c_str() + ")\n[1] (" +
                                 table.m_playersInfo[1].toString().c_str() + ")\n )";
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
    EXPECT_TRUE(contains(table.toString(), ", playersInfoSize=2, potType="));
}

TEST(ClubOwnerHistoryInfoForTable, BadPlayerCountsFailAndKeepTheRecord)
{
    const CClubOwnerHistoryInfoForTable kept = ownerTableWithPlayers(2);
    // 29 bytes is the default table up to its player count. A new table field ahead of the count
    // changes this number, and the cases below would then place their count in the wrong spot.
    const std::string prefix = bytesOf(CClubOwnerHistoryInfoForTable()).substr(0, 29);
    const std::string line = bytesOf(CClubOwnerHistoryPlayerInfoForTable());
    // limit marks counts that must be refused with ELogicError. A count within the limit whose
    // lines run out may fail with any exception.
    struct Case
    {
        const char* name;
        std::string bytes;
        bool limit;
    };
    const Case cases[] = {
        {"count above the limit", prefix + hexBytes("11 27 00 00") + line, true},         // 10001
        {"largest count", prefix + hexBytes("FF FF FF FF") + line + line, true},          // 2^32 - 1
        {"count beyond the data", prefix + hexBytes("03 00 00 00") + line + line, false}, // 2 of 3 lines
    };
    for (const Case& c : cases)
    {
        // Each case starts from its own copy of kept, so damage done by one cannot hide or cause a
        // failure in the next.
        CClubOwnerHistoryInfoForTable target = kept;
        std::istringstream in(c.bytes);
        if (c.limit)
        {
            EXPECT_THROW(target.read(in), lum::base::ELogicError) << c.name;
        }
        else
        {
            EXPECT_ANY_THROW(target.read(in)) << c.name;
        }
        EXPECT_TRUE(target == kept) << c.name;
    }

    // The limit itself is accepted.
    std::string atLimit = prefix + hexBytes("10 27 00 00");
    // 10 27 00 00 is 0x2710, or 10000, low byte first. Together with the 10001 case this fixes the
    // limit as inclusive.
    for (int i = 0; i < 10000; ++i)
    {
        atLimit += line;
    }
    EXPECT_EQ(readFrom<CClubOwnerHistoryInfoForTable>(atLimit).m_playersInfo.size(), 10000u);
}

TEST(ClubOwnerHistoryInfoForTable, WritingMoreLinesThanAReaderTakesFails)
{
    // A full table must still pass the round trip, so writer and reader have to agree on the
    // limit.
    CClubOwnerHistoryInfoForTable table =
        ownerTableWithPlayers(CClubOwnerHistoryInfoForTable::kMaxPlayerLines);
    expectRoundTrip(table);

    table.m_playersInfo.push_back(table.m_playersInfo.back());
    std::ostringstream out;
    // The count has to be checked before the first byte goes out. A throw halfway through would
    // leave part of a record in the stream, and a reader could not find where the next one starts.
    EXPECT_THROW(table.write(out), lum::base::ELogicError);
    EXPECT_TRUE(out.str().empty()) << "wrote " << out.str().size() << " bytes";
}

TEST(ClubRecords, TruncatedReadsKeepTheRecord)
{
    // Source and target hold balances in different lists, so a list taken over from the cut input
    // would make the target differ from its earlier state. The tables below do the same with two
    // lines against three.
    CClubInfo club;
    club.m_name = "club";
    club.setBalance('R', 5);
    club.setPlayerBalance('R', 6);
    CClubInfo held;
    held.setUnionBalance('P', 1);
    expectTruncatedReadKeepsRecord(club, held);
    expectTruncatedReadKeepsRecord(ownerTableWithPlayers(2), ownerTableWithPlayers(3));
}

TEST(ClubRecords, ArbitraryInputNeverCorruptsARecord)
{
    // The records are filled before the check so that their bytes contain texts, list entries and
    // large or negative amounts, which a default record lacks.
    CClubInfo club;
    club.m_name = "club";
    club.m_lastPlayerActivity = "2026-12-14 10:00:00";
    club.m_unionSumToTable = 2097152;
    club.setBalance('R', 5);
    club.setUnionBalance('P', -300);
    club.setPlayerBalance('T', 1);
    checkArbitraryInput(club, 2000);

    CClubUnionInfo unionInfo;
    unionInfo.m_name = "union";
    unionInfo.m_unionJackpot = 1000000;
    checkArbitraryInput(unionInfo, 1000);

    CClubUnionMembershipRequestInfo request;
    request.m_requestText = "please";
    request.m_clubName = "Aces";
    checkArbitraryInput(request, 1000);

    // Several player lines put a count and repeated elements into the bytes, next to the table
    // name.
    CClubOwnerHistoryInfoForTable table = ownerTableWithPlayers(3);
    table.m_tableName = "T";
    checkArbitraryInput(table, 2000);

    CClubFinancialHistoryInfo financial;
    financial.m_amount = -500;
    financial.m_fromPlayerNick = "a";
    checkArbitraryInput(financial, 1000);
}

} // namespace
} // namespace Poker::test
