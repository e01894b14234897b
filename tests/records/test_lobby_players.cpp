// Player records: tournament entries (also unchanged), accounts, light records,
// group assignments and personal jackpots.

#include "lobbytesthelpers.h"
#include "records/game/cpersonaljackpot.h"
#include "records/player/cplayergroupassignment.h"
#include "records/player/cplayerinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"

#include "lum/base/datetime.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace
{

// Builds an entry with its body filled in. The narrow integer fields get values that fit them, so
// writing and reading bring back the same record. Tests that need another state change a copy.
CPlayerInTournamentInfo filledEntry()
{
    CPlayerInTournamentInfo e;
    e.m_recordId = 1;
    e.m_id = 2;
    e.m_tournamentId = 3;
    e.m_plEntryIdx = 4;
    e.m_entryCnt = 5;
    // State 0 makes the record write its body after the head. With state 2 the wire form and the
    // text would stop early.
    e.m_changeState = 0;
    e.m_nick = "nick";
    e.m_city = "city";
    // 300 needs two bytes in the seven-bit groups used for the level: AC 02.
    e.m_level = 300;
    e.m_outLevel = 7;
    e.m_cash = 123456789;
    e.m_place = 10;
    e.m_placeTo = 12;
    e.m_participated = true;
    e.m_playerRate = 8;
    e.m_tableId = 9;
    e.m_mainPrizeAmount = 1000;
    e.m_secondPrizeAmount = -1000;
    e.m_extraBuyIn = 5;
    e.m_rebuyFee = 6;
    e.m_addonFee = 7;
    e.m_numberRebuy = 2;
    e.m_numberAddon = 1;
    e.m_expectedPlace = -1;
    // With -1 above, this covers the sign and the upper limit of a signed 16-bit place.
    e.m_expectedPlaceTo = 32767;
    e.m_withTicket = true;
    e.m_pro = true;
    e.m_proColor = 0x00FF00;
    e.m_satelliteId = 11;
    e.m_displayName = "dn";
    e.m_playerCountry = "DE";
    e.m_playerName = "Ann";
    e.m_playerFamilyName = "Lee";
    e.m_tag2 = "t";
    e.m_tableIdAtLeavingTournament = 13;
    e.m_wonTicket = true;
    // The largest 32-bit value takes five bytes in seven-bit groups, FF FF FF FF 0F.
    e.m_avatar = 0xFFFFFFFF;
    e.m_gender = 'F';
    e.m_entryFeeTransactionId = 14;
    e.m_secondEntryFeeTransactionId = 15;
    e.m_wonGrantTicket = true;
    e.m_bounty = true;
    e.m_tournamentKnockout = true;
    e.m_bntyKnockoutReward = 16;
    e.m_bntyPrize = 17;
    e.m_isRabbitHuntingPurchased = true;
    return e;
}

CPlayerInfo filledAccount()
{
    CPlayerInfo p;
    p.m_id = 42;
    p.m_firstName = "Ann";
    p.m_familyName = "Lee";
    p.m_middleName = "M";
    p.m_nick = "annl";
    p.m_city = "Oslo";
    p.m_extraInfo = "extra";
    p.m_chatDisabled = true;
    p.m_blocked = true;
    p.m_upTime = 100;
    p.m_avatar = 128;
    p.m_gender = 'F';
    p.m_lvl = 3;
    p.m_needApprove = true;
    p.m_rate = 4;
    p.m_chatBanned = true;
    p.m_chatBanningLimit = "2026-12-31 00:00:00";
    p.m_affiliate = true;
    p.m_tag = "tag";
    p.m_pro = true;
    p.m_proColor = 0x123456;
    p.m_displayName = "Annie";
    p.m_country = "NO";
    p.m_blockingReason = 'B';
    p.m_tag2 = "t2";
    p.m_preferedCurrencyId = 7;
    p.m_isRabbitHuntingPurchased = true;
    return p;
}

// A clock that stands still at the given second, so that comparisons with the current time have
// one fixed answer.
class CFixedClock : public lum::base::IClock
{
public:
    explicit CFixedClock(int64_t seconds) : m_seconds(seconds) {}
    // The interface wants microseconds. The product is formed in 64 bits, which 1797238800 x
    // 1000000 needs.
    int64_t nowMicroseconds() const override { return m_seconds * 1000000; }

private:
    int64_t m_seconds;
};

} // namespace

TEST(PlayerRecords, RoundTrips)
{
    expectRoundTrip(CPlayerInTournamentInfo());
    expectRoundTrip(filledEntry());
    expectRoundTrip(CPlayerInfo());
    expectRoundTrip(filledAccount());
    CPlayerInfoLight light;
    expectRoundTrip(light);
    light.m_id = 5;
    // The top bit is set, so an avatar read as a signed 32-bit value would come back negative.
    light.m_avatar = 1u << 31;
    // 0x8000 is 32768, one above the largest signed 16-bit value, so a text length handled with a
    // sign would show here.
    light.m_nick = longText(0x8000).c_str();
    expectRoundTrip(light);
    CPlayerGroupAssignment assignment;
    expectRoundTrip(assignment);
    assignment.m_playerId = 1;
    assignment.m_objectId = 2;
    assignment.m_canObserve = true;
    assignment.m_canPlay = true;
    expectRoundTrip(assignment);
    // Two ids of four bytes and two flags of one byte.
    EXPECT_EQ(bytesOf(assignment).size(), 10u);
    CPersonalJackpot jackpot;
    expectRoundTrip(jackpot);
    jackpot.m_playerId = 3;
    jackpot.m_playerEntryIdx = 2;
    jackpot.m_playerNickOrDisplayName = "winner";
    // This is -2^37, which no 32-bit integer can hold.
    jackpot.m_amount = -137438953472LL;
    jackpot.m_jackpotType = 'B';
    jackpot.m_jackpotPlayerType = 'W';
    jackpot.m_combination = "Royal flush";
    expectRoundTrip(jackpot);
}

TEST(PlayerInTournamentInfo, DefaultAndUnchangedHeads)
{
    const CPlayerInTournamentInfo e;
    const std::string bytes = bytesOf(e);
    // The head is three ids of four bytes, then one byte each for the entry index, the entry count
    // and the change state. The state of a new entry is 1, which still lets the body follow.
    EXPECT_EQ(toHex(bytes.substr(0, 15)), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01");
    EXPECT_GT(bytes.size(), 15u);

    CPlayerInTournamentInfo unchanged = filledEntry();
    // State 2 ends the record after the 15 bytes of the head, although the body fields are filled.
    unchanged.m_changeState = 2;
    // 300 is 0x12C and the wire keeps the low byte, 2C = 44. The text form below prints the value
    // in memory and so still shows 300.
    unchanged.m_plEntryIdx = 300;
    EXPECT_EQ(toHex(bytesOf(unchanged)), "01 00 00 00 02 00 00 00 03 00 00 00 2C 05 02");
    EXPECT_EQ(unchanged.size(), 15u);
    EXPECT_STREQ(unchanged.toString().c_str(), "CPlayerInTournamentInfo( id=2, plEntryIdx=300 [UNCHANGED] )");

    // Reading an unchanged entry leaves the body as it was.
    CPlayerInTournamentInfo stored = filledEntry();
    // The state on the wire decides whether a body is read, not the state 0 that the target holds.
    // Keeping the body lets a short message refresh an entry the receiver already has.
    EXPECT_EQ(readInto(stored, bytesOf(unchanged)), 0u);
    EXPECT_EQ(stored.m_plEntryIdx, 44u);
    // The target takes over the state as well. It would now write itself as a bare head until the
    // state is changed.
    EXPECT_EQ(stored.m_changeState, 2);
    EXPECT_STREQ(stored.m_nick.c_str(), "nick");
    EXPECT_EQ(stored.m_bntyPrize, 17);
}

TEST(PlayerInTournamentInfo, NarrowFields)
{
    CPlayerInTournamentInfo e;
    e.m_place = -1;
    // 40000 is 0x9C40, written low byte first as 40 9C. Read with a sign it is 40000 - 65536 =
    // -25536, which the cast below repeats.
    e.m_placeTo = 40000;
    // One byte carries the out level, and FF is read back as -1.
    e.m_outLevel = 0xFF;
    const std::string bytes = bytesOf(e);
    // Head 15, two empty strings 4, level 1, out level 1, cash 1: place at 22.
    EXPECT_EQ(toHex(bytes.substr(22, 4)), "FF FF 40 9C");
    const CPlayerInTournamentInfo back = readFrom<CPlayerInTournamentInfo>(bytes);
    EXPECT_EQ(back.m_place, -1);
    EXPECT_EQ(back.m_placeTo, static_cast<short>(40000));
    EXPECT_EQ(back.m_outLevel, -1);
}

// Two entries that differ in the tournament id alone compare equal, so a check by == cannot show
// that this field was lost. The byte-for-byte test further down does pin it.
TEST(PlayerInTournamentInfo, EqualityIgnoresTheTournament)
{
    const CPlayerInTournamentInfo a = filledEntry();
    CPlayerInTournamentInfo b = a;
    b.m_tournamentId = 99;
    EXPECT_TRUE(a == b);
    b.m_recordId = 99;
    EXPECT_FALSE(a == b);
}

// Flags do not print alike: participated appears as 1 and pro as true. The colour is decimal,
// 0x00FF00 = 65280. The record id and the change state are left out of this form.
TEST(PlayerInTournamentInfo, TextForm)
{
    const std::string text = filledEntry().toString().c_str();
    EXPECT_EQ(
        text,
        "CPlayerInTournamentInfo( id=2, tournamentId=3, plEntryIdx=4, entryCnt=5, nick=nick, city=city, "
        "level=300, outLevel=7, cash=123456789, place=10, placeTo=12, participated=1, playerRate=8, "
        "tableId=9, mainPrizeAmount=1000, secondPrizeAmount=-1000, extraBuyIn=5, rebuyFee=6, "
        "addonFee=7, numberRebuy=2, numberAddon=1, expectedPlace=-1, expectedPlaceTo=32767, "
        "withTicket=1, pro=true, proColor=65280, satelliteId=11, displayName=dn, playerCountry=DE, "
        "playerName=Ann, playerFamilyName=Lee, tag2=t, tableIdAtLeavingTournament=13, wonTicket=1, "
        "avatar=4294967295, gender=F, entryFeeTransactionId=14, secondEntryFeeTransactionId=15, "
        "wonGrantTicket=1, bounty=1, tournament-knockout=1, bntyKnockoutReward=16, bntyPrize=17, "
        "is-rabbit-hunting-purchased=1 )");
}

// The order of the text differs from the order of the wire, so neither can be derived from the
// other. The default colour 16711680 is 0xFF0000.
TEST(PlayerInfo, TextFormPrintsGenderBeforeAvatar)
{
    const std::string text = CPlayerInfo().toString().c_str();
    EXPECT_EQ(
        text,
        "CPlayerInfo( id=0, name=, nick=, city=, chatDisabled=false, blocked=false, upTime=0, gender= , "
        "avatar=0, lvl=0, needApprove=0, rate=0, chatBanned=false, chatBanningLimit=, affiliate=false, "
        "tag=, pro=false, proColor=16711680, displayName=, country=, blocking-reason= , tag2=, "
        "prefered-currency-id=0, is-rabbit-hunting-purchased=0 )");
    // On the wire the avatar comes before the gender.
    CPlayerInfo p;
    p.m_avatar = 5;
    p.m_gender = 'M';
    const std::string bytes = bytesOf(p);
    // id 4, six empty strings 12, two flags 2, up time 4.
    EXPECT_EQ(toHex(bytes.substr(22, 2)), "05 4D");
}

// The family name goes before the middle name. A missing part takes its separating space with it,
// so there is no double space without a family name.
TEST(PlayerInfo, FullName)
{
    CPlayerInfo p;
    EXPECT_STREQ(p.fullName().c_str(), "");
    p.m_firstName = "Ann";
    p.m_middleName = "Lee";
    EXPECT_STREQ(p.fullName().c_str(), "Ann Lee");
    p.m_familyName = "Smith";
    EXPECT_STREQ(p.fullName().c_str(), "Ann Smith Lee");
}

TEST(PlayerInfo, ChatBan)
{
    // 2026-12-14 09:00:00 UTC
    const CFixedClock clock(1797238800);
    // The checks below depend on this moment, so the test stops here if the clock and the date
    // text disagree.
    ASSERT_STREQ(lum::base::utcNowAsString(clock).c_str(), "2026-12-14 09:00:00");
    CPlayerInfo p;
    // The all-zero date counts as no ban and does not raise an error as malformed text does.
    p.m_chatBanningLimit = "0000-00-00 00:00:00";
    EXPECT_FALSE(p.isChatBanned(clock));
    p.m_chatBanningLimit = "2026-12-14 10:00:00";
    EXPECT_TRUE(p.isChatBanned(clock));
    p.m_chatBanningLimit = "2026-12-14 08:00:00";
    EXPECT_FALSE(p.isChatBanned(clock));
    // The limit itself is no longer part of the ban: at exactly 09:00:00 the player may chat
    // again.
    p.m_chatBanningLimit = "2026-12-14 09:00:00";
    EXPECT_FALSE(p.isChatBanned(clock));
    // The flag bans by itself, even though the limit has been reached.
    p.m_chatBanned = true;
    EXPECT_TRUE(p.isChatBanned(clock));
    // The flag has to be cleared first, or it would answer before the limit is looked at.
    p.m_chatBanned = false;
    p.m_chatBanningLimit = "soon";
    // A limit that is no date gives an exception, so callers cannot count on a plain yes or no.
    EXPECT_ANY_THROW(p.isChatBanned(clock));
}

TEST(PlayerRecords, SmallTextForms)
{
    CPlayerInfoLight light;
    light.m_id = 1;
    light.m_avatar = 2;
    light.m_nick = "n";
    EXPECT_STREQ(light.toString().c_str(), "CPlayerInfoLight( id=1, avatar=2, nick=n )");

    CPlayerGroupAssignment a;
    a.m_playerId = 3;
    a.m_objectId = 4;
    a.m_canPlay = true;
    EXPECT_STREQ(a.toString().c_str(),
                 "CPlayerGroupAssignment( playerId=3 objectId=4 canObserve=0 canPlay=1 )");

    CPersonalJackpot j;
    // A zero type is printed as a backslash and a 0, which keeps a null character out of the text.
    j.m_jackpotType = 0;
    j.m_amount = 250;
    EXPECT_STREQ(j.toString().c_str(),
                 "CPersonalJackpot( playerId=0, playerEntryIdx=0, playerNickOrDisplayName=, "
                 "amount=250, jackpotType=\\0, jackpotPlayerType=_, combination= )");
}

// A read that fails must not leave a mixture of old and new fields. The filled records supply data
// for many fields at which the input can end.
TEST(PlayerRecords, BadInputLeavesTheRecord)
{
    expectTruncatedReadKeepsRecord(filledEntry(), CPlayerInTournamentInfo());
    expectTruncatedReadKeepsRecord(filledAccount(), CPlayerInfo());
    CPersonalJackpot j;
    j.m_combination = "c";
    expectTruncatedReadKeepsRecord(j, CPersonalJackpot());
}

// The whole wire form and text of filled records, pinned byte for byte.

TEST(LobbyPlayersGolden, Entry)
{
    // A round trip still passes when writing and reading change together; these fixed bytes do
    // not. The cash 123456789 shows the five-byte form of an amount, 95 68 DE 3A 00: the low five
    // bits of the first byte are 21, the next four bytes are 3858024, and 3858024 x 32 + 21 gives
    // the value.
    const auto record = filledEntry();
    EXPECT_EQ(
        toHex(bytesOf(record)),
        "01 00 00 00 02 00 00 00 03 00 00 00 04 05 00 04 00 6E 69 63 6B 04 00 63 69 74 79 AC 02 07 95 68 "
        "DE 3A 00 0A 00 0C 00 01 08 00 00 00 09 00 00 00 48 1F 00 68 1F 00 05 06 07 02 00 00 00 01 00 00 "
        "00 FF FF FF 7F 01 01 00 FF 00 00 0B 00 00 00 02 00 64 6E 02 00 44 45 03 00 41 6E 6E 03 00 4C 65 "
        "65 01 00 74 0D 00 00 00 01 FF FF FF FF 0F 46 0E 00 00 00 0F 00 00 00 01 01 01 10 11 01");
    EXPECT_EQ(std::string(record.toString().c_str()),
              "CPlayerInTournamentInfo( id=2, tournamentId=3, plEntryIdx=4, entryCnt=5, nick=nick, city"
              "=city, level=300, outLevel=7, cash=123456789, place=10, placeTo=12, participated=1, play"
              "erRate=8, tableId=9, mainPrizeAmount=1000, secondPrizeAmount=-1000, extraBuyIn=5, rebuyF"
              "ee=6, addonFee=7, numberRebuy=2, numberAddon=1, expectedPlace=-1, expectedPlaceTo=32767,"
              " withTicket=1, pro=true, proColor=65280, satelliteId=11, displayName=dn, playerCountry=D"
              "E, playerName=Ann, playerFamilyName=Lee, tag2=t, tableIdAtLeavingTournament=13, wonTicke"
              "t=1, avatar=4294967295, gender=F, entryFeeTransactionId=14, secondEntryFeeTransactionId="
              "15, wonGrantTicket=1, bounty=1, tournament-knockout=1, bntyKnockoutReward=16, bntyPrize="
              "17, is-rabbit-hunting-purchased=1 )");
}

TEST(LobbyPlayersGolden, UnchangedEntry)
{
    // The lambda sets the state on a copy, so that the finished record can be const.
    const auto record = []
    {
        CPlayerInTournamentInfo e = filledEntry();
        e.m_changeState = CPlayerInTournamentInfo::kUnchanged;
        return e;
    }();
    // The first 14 bytes equal those of the full entry. The last one, 02, is the state that ends
    // the record.
    EXPECT_EQ(toHex(bytesOf(record)), "01 00 00 00 02 00 00 00 03 00 00 00 04 05 02");
    EXPECT_EQ(std::string(record.toString().c_str()),
              "CPlayerInTournamentInfo( id=2, plEntryIdx=4 [UNCHANGED] )");
}
