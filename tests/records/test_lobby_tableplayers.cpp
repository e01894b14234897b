// Table player records: the entry index's wire position, the extensions and balances.

#include "lobbytesthelpers.h"
#include "records/base/codekeys.h"
#include "records/club/cclubtableplayerinfoex.h"
#include "records/table/ctableplayerinfo.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace
{

// Gives each field that the base player text prints a value that is neither empty nor zero, so a
// field dropped on the wire or in the text shows up. R may be the base record or a type derived
// from it; fields that a derived type adds stay at their defaults and are left to the caller. The
// golden strings below spell these values out, so changing one here means changing them too.
template <class R> R filledPlayer()
{
    R p;
    p.m_playerEntryIdx = 3;
    p.m_playerId = 123456;
    p.m_playerNick = "nick";
    // The city holds six letters but seven bytes, because the u with two dots takes the two bytes
    // C3 BC in UTF-8. The letter r after \xBC is no hex digit, so the escape ends there and needs
    // no split literal.
    p.m_playerCity = "Z\xC3\xBCrich";
    p.m_cash = -2097152;
    p.m_playerRate = 5;
    p.m_playerAvatar = 300;
    p.m_playerLevel = 0xFFFFFFFF;
    p.m_pro = true;
    p.m_proColor = -1;
    p.m_displayName = "Shown";
    p.m_playerCountry = "CH";
    p.m_entryCnt = 4;
    p.m_extraEntryIdx = 2;
    p.m_bounty = true;
    p.m_bntyKnockoutReward = 1000;
    p.m_entryState = -5;
    p.m_leavedEntriesMask = 0x81;
    p.m_seatIdx = 8;
    p.m_isSeatReserved = true;
    p.m_playerName = "Ann";
    p.m_playerFamilyName = "Lee";
    p.m_tag2 = "t2";
    p.m_lastPlayerActivity = "2026-12-14 08:00:00";
    p.m_isRabbitHuntingPurchased = true;
    return p;
}

// Builds on the filled player, then sets the fields that only the club record and its direct base
// add. The chat flag is true here, while the filled extended player in the golden test keeps it
// false.
CClubTablePlayerInfoEx filledMember()
{
    CClubTablePlayerInfoEx m = filledPlayer<CClubTablePlayerInfoEx>();
    m.m_chatDisabled = true;
    m.m_clubPlayerRole = 'A';
    m.m_clubAgentPlayerId = 9;
    m.m_clubAgentPlayerNick = "agent";
    m.m_clubCanApproveMemberRequests = true;
    m.m_clubSumToTable = 100;
    m.m_clubSumCommission = -100;
    m.m_clubSumFromTable = 137438953472LL;
    m.m_clubSumRake = 1;
    m.m_clubLastLogin = "2026-12-13 23:59:59";
    m.m_clubSumGames = 17;
    m.m_clubSumHands = 170;
    m.setBalance('R', 500);
    m.setBalance('P', -3);
    // The three balances go in as 'R', 'P', -56 but are listed by ascending key: -56, then 'P'
    // (80), then 'R' (82). The golden text therefore shows 2097152, -3 and 500 in that order. A
    // container that kept insertion order would change the text.
    m.setBalance(-56, 2097152);
    return m;
}

} // namespace

TEST(TablePlayerInfo, Defaults)
{
    const CTablePlayerInfo p;
    EXPECT_EQ(p.m_seatIdx, 255u);
    EXPECT_EQ(p.m_entryCnt, 1u);
    EXPECT_EQ(p.m_extraEntryIdx, 1u);
    EXPECT_EQ(p.m_proColor, 0xFF0000);
    EXPECT_STREQ(p.m_lastPlayerActivity.c_str(), "0000-00-00 00:00:00");
    EXPECT_TRUE(p.hasEntriesLeft());
    CTablePlayerInfo second = p;
    second.m_playerEntryIdx = 1;
    // Only the entry index moved, from 0 to 1, while the entry count and the extra entry index
    // both stay at 1, and that alone turns the answer from true to false.
    EXPECT_FALSE(second.hasEntriesLeft());
    const CClubTablePlayerInfoEx m;
    EXPECT_EQ(m.m_clubPlayerRole, 'X');
    EXPECT_STREQ(m.m_clubLastLogin.c_str(), "0000-00-00 00:00:00");
}

TEST(TablePlayerInfo, RoundTrips)
{
    expectRoundTrip(CTablePlayerInfo());
    expectRoundTrip(filledPlayer<CTablePlayerInfo>());
    expectRoundTrip(CTablePlayerInfoEx());
    CTablePlayerInfoEx ex = filledPlayer<CTablePlayerInfoEx>();
    ex.m_chatDisabled = true;
    expectRoundTrip(ex);
    expectRoundTrip(CClubTablePlayerInfoEx());
    expectRoundTrip(filledMember());
    CTablePlayerInfo longNames = filledPlayer<CTablePlayerInfo>();
    longNames.m_displayName = longText(0x8001).c_str();
    expectRoundTrip(longNames);
}

TEST(TablePlayerInfo, EntryIndexTravelsAfterTheBountyFields)
{
    CTablePlayerInfo p;
    p.m_playerId = 0x04030201;
    p.m_playerEntryIdx = 0x77;
    p.m_entryState = 0x55;
    p.m_bntyKnockoutReward = 0x11;
    // 300 is 2 * 128 + 44, so it travels as two bytes, low seven bits first: AC (44 with the top
    // bit set) and 02. The offsets below count on those two bytes; an avatar under 128 would shift
    // the reward.
    p.m_playerAvatar = 300;
    const std::string bytes = bytesOf(p);
    EXPECT_EQ(toHex(bytes.substr(0, 4)), "01 02 03 04");
    // id 4, two empty strings 4, cash 1, rate 4: the avatar at 13; avatar 2, level 1, pro 1,
    // colour 4, two empty strings 4, entry counts 2, bounty 1: the reward at 28.
    EXPECT_EQ(toHex(bytes.substr(13, 2)), "AC 02");
    // The five bytes are the reward 11, the entry index 77, the entry state 55, an untouched mask
    // 00 and the default seat 255 as FF. The distinct marker values make any swap of neighbours
    // visible.
    EXPECT_EQ(toHex(bytes.substr(28, 5)), "11 77 55 00 FF");
}

TEST(TablePlayerInfo, NarrowFieldsWiden)
{
    CTablePlayerInfo p;
    p.m_entryState = 0xFF;
    // The seat is one byte on the wire: 511 is 0x1FF and only FF arrives, which reads back as 255.
    // The state above is one byte as well but reads with its sign, so 0xFF comes back as -1.
    p.m_seatIdx = 255 + 256;
    const CTablePlayerInfo back = readFrom<CTablePlayerInfo>(bytesOf(p));
    EXPECT_EQ(back.m_entryState, -1);
    EXPECT_EQ(back.m_seatIdx, 255u);
}

TEST(TablePlayerInfo, ExtensionsAddTheirFieldsAtTheEnd)
{
    const CTablePlayerInfo base = filledPlayer<CTablePlayerInfo>();
    CTablePlayerInfoEx ex = filledPlayer<CTablePlayerInfoEx>();
    ex.m_chatDisabled = true;
    const std::string baseBytes = bytesOf(base);
    const std::string exBytes = bytesOf(ex);
    ASSERT_EQ(exBytes.size(), baseBytes.size() + 1);
    // The extended record must begin with exactly the base bytes. Its single extra byte, the chat
    // flag, may only follow them, so a field added to the base moves both forms alike.
    EXPECT_EQ(exBytes.substr(0, baseBytes.size()), baseBytes);
    EXPECT_EQ(exBytes.back(), 1);

    const CClubTablePlayerInfoEx member;
    const std::string memberBytes = bytesOf(member);
    EXPECT_EQ(memberBytes.substr(0, bytesOf(CTablePlayerInfoEx()).size()), bytesOf(CTablePlayerInfoEx()));
    EXPECT_EQ(toHex(memberBytes.substr(memberBytes.size() - 4)), "00 00 00 00");
}

TEST(TablePlayerInfo, BalanceListReplacesAndKeepsTheLaterEntry)
{
    CClubTablePlayerInfoEx member;
    // A record without balances ends in a four-byte zero count. Cutting those four bytes leaves a
    // prefix to which the test can attach its own count and entries.
    const std::string prefix = bytesOf(member).substr(0, bytesOf(member).size() - 4);
    // Two entries of money type 'R' (0x52): 5 then 6.
    const std::string bytes = prefix + hexBytes("02 00 00 00 52 05 52 06");

    CClubTablePlayerInfoEx target;
    target.setBalance('P', 100);
    // The read clears the 'P' balance set beforehand, and the second 'R' entry overwrites the
    // first, so two entries on the wire leave one in the list, with amount 6.
    EXPECT_EQ(readInto(target, bytes), 0u);
    EXPECT_EQ(target.m_balanceList.size(), 1u);
    EXPECT_EQ(target.m_balanceList.at('R'), 6);

    // A money type byte above 0x7F reads sign-extended.
    const CClubTablePlayerInfoEx wide =
        readFrom<CClubTablePlayerInfoEx>(prefix + hexBytes("01 00 00 00 C8 01"));
    // C8 is 200, and 200 - 256 gives the key -56.
    EXPECT_EQ(wide.m_balanceList.at(-56), 1);

    target.clearBalances();
    EXPECT_TRUE(target.m_balanceList.empty());
}

TEST(TablePlayerInfo, TextForms)
{
    const std::string text = CTablePlayerInfo().toString().c_str();
    EXPECT_EQ(text,
              "CTablePlayerInfo( playerId=0, playerNick=, playerCity=, cash=0, playerRate=0, playerAvatar=0, "
              "playerLevel=0, pro=false, proColor=16711680, displayName=, playerCountry=, bounty=false, "
              "bntyKnockoutReward=0, playerEntryIdx=0, entryState=0, leavedEntriesMask=0, entryCnt=1, "
              "extraEntryIdx=1, seatIdx=255, isSeatReserved=false, playerName=, playerFamilyName=, tag2=, "
              "lastPlayerActivity=0000-00-00 00:00:00, is-rabbit-hunting-purchased=0 )");

    const CTablePlayerInfoEx ex;
    const std::string exText = ex.toString().c_str();
    EXPECT_EQ(exText.rfind("CTablePlayerInfoEx( playerId=0, ", 0), 0u);
    const std::string tail = ", chatDisabled=false )";
    EXPECT_EQ(exText.substr(exText.size() - tail.size()), tail);
    // Through the base, the most derived field list.
    const CTablePlayerInfo& asBase = ex;
    // toString must stay virtual for this: a call through the base reference has to name and list
    // the derived record.
    EXPECT_EQ(asBase.toString(), ex.toString());

    CClubTablePlayerInfoEx member;
    member.setBalance('R', 1500);
    const std::string memberText = member.toString().c_str();
    // The role prints as a number, so the default 'X' appears as 88.
    EXPECT_TRUE(contains(member.toString(),
                         ", chatDisabled=false, clubPlayerRole=88, clubAgentPlayerId=0, "
                         "clubAgentPlayerNick=, clubCanApproveMemberRequests=false, "
                         "clubSumToTable=0, clubSumCommission=0, clubSumFromTable=0, "
                         "clubSumRake=0, clubLastLogin=0000-00-00 00:00:00, clubSumGames=0, "
                         "clubSumHands=0, balanceListSize=1\n[0] ("))
        << memberText;
    EXPECT_TRUE(contains(member.toString(), "[0] (" + std::string(moneyTypeKey('R').c_str()) + ", 1500)\n )"))
        << memberText;
}

TEST(TablePlayerInfo, BadInputLeavesTheRecord)
{
    expectTruncatedReadKeepsRecord(filledPlayer<CTablePlayerInfo>(), CTablePlayerInfo());
    expectTruncatedReadKeepsRecord(filledMember(), CClubTablePlayerInfoEx());
}

// The whole wire form and text of filled records, pinned byte for byte.

TEST(LobbyTablePlayersGolden, Player)
{
    const auto record = filledPlayer<CTablePlayerInfo>();
    EXPECT_EQ(
        toHex(bytesOf(record)),
        "40 E2 01 00 04 00 6E 69 63 6B 07 00 5A C3 BC 72 69 63 68 A0 00 00 01 00 05 00 00 00 AC 02 FF FF "
        "FF FF 0F 01 FF FF FF FF 05 00 53 68 6F 77 6E 02 00 43 48 04 02 01 48 1F 00 03 FB 81 08 01 03 00 "
        "41 6E 6E 03 00 4C 65 65 02 00 74 32 13 00 32 30 32 36 2D 31 32 2D 31 34 20 30 38 3A 30 30 3A 30 "
        "30 01");
    EXPECT_EQ(std::string(record.toString().c_str()),
              "CTablePlayerInfo( playerId=123456, playerNick=nick, playerCity=Zürich, cash=-2097152, pl"
              "ayerRate=5, playerAvatar=300, playerLevel=4294967295, pro=true, proColor=-1, displayName"
              "=Shown, playerCountry=CH, bounty=true, bntyKnockoutReward=1000, playerEntryIdx=3, entryS"
              "tate=-5, leavedEntriesMask=129, entryCnt=4, extraEntryIdx=2, seatIdx=8, isSeatReserved=t"
              "rue, playerName=Ann, playerFamilyName=Lee, tag2=t2, lastPlayerActivity=2026-12-14 08:00:"
              "00, is-rabbit-hunting-purchased=1 )");
}

TEST(LobbyTablePlayersGolden, PlayerEx)
{
    // The chat flag is left at its default, so this form differs from the plain player's by one
    // closing 00 byte.
    const auto record = filledPlayer<CTablePlayerInfoEx>();
    EXPECT_EQ(
        toHex(bytesOf(record)),
        "40 E2 01 00 04 00 6E 69 63 6B 07 00 5A C3 BC 72 69 63 68 A0 00 00 01 00 05 00 00 00 AC 02 FF FF "
        "FF FF 0F 01 FF FF FF FF 05 00 53 68 6F 77 6E 02 00 43 48 04 02 01 48 1F 00 03 FB 81 08 01 03 00 "
        "41 6E 6E 03 00 4C 65 65 02 00 74 32 13 00 32 30 32 36 2D 31 32 2D 31 34 20 30 38 3A 30 30 3A 30 "
        "30 01 00");
    EXPECT_EQ(std::string(record.toString().c_str()),
              "CTablePlayerInfoEx( playerId=123456, playerNick=nick, playerCity=Zürich, cash=-2097152, "
              "playerRate=5, playerAvatar=300, playerLevel=4294967295, pro=true, proColor=-1, displayNa"
              "me=Shown, playerCountry=CH, bounty=true, bntyKnockoutReward=1000, playerEntryIdx=3, entr"
              "yState=-5, leavedEntriesMask=129, entryCnt=4, extraEntryIdx=2, seatIdx=8, isSeatReserved"
              "=true, playerName=Ann, playerFamilyName=Lee, tag2=t2, lastPlayerActivity=2026-12-14 08:0"
              "0:00, is-rabbit-hunting-purchased=1, chatDisabled=false )");
}

TEST(LobbyTablePlayersGolden, Member)
{
    const auto record = filledMember();
    EXPECT_EQ(
        toHex(bytesOf(record)),
        "40 E2 01 00 04 00 6E 69 63 6B 07 00 5A C3 BC 72 69 63 68 A0 00 00 01 00 05 00 00 00 AC 02 FF FF "
        "FF FF 0F 01 FF FF FF FF 05 00 53 68 6F 77 6E 02 00 43 48 04 02 01 48 1F 00 03 FB 81 08 01 03 00 "
        "41 6E 6E 03 00 4C 65 65 02 00 74 32 13 00 32 30 32 36 2D 31 32 2D 31 34 20 30 38 3A 30 30 3A 30 "
        "30 01 01 41 09 00 00 00 05 00 61 67 65 6E 74 01 44 03 00 64 03 00 C0 00 00 00 00 01 00 00 00 01 "
        "13 00 32 30 32 36 2D 31 32 2D 31 33 20 32 33 3A 35 39 3A 35 39 11 00 00 00 AA 00 00 00 03 00 00 "
        "00 C8 80 00 00 01 00 50 23 52 54 0F 00");
    EXPECT_EQ(std::string(record.toString().c_str()),
              "CClubTablePlayerInfoEx( playerId=123456, playerNick=nick, playerCity=Zürich, cash=-20971"
              "52, playerRate=5, playerAvatar=300, playerLevel=4294967295, pro=true, proColor=-1, displ"
              "ayName=Shown, playerCountry=CH, bounty=true, bntyKnockoutReward=1000, playerEntryIdx=3, "
              "entryState=-5, leavedEntriesMask=129, entryCnt=4, extraEntryIdx=2, seatIdx=8, isSeatRese"
              "rved=true, playerName=Ann, playerFamilyName=Lee, tag2=t2, lastPlayerActivity=2026-12-14 "
              "08:00:00, is-rabbit-hunting-purchased=1, chatDisabled=true, clubPlayerRole=65, clubAgent"
              "PlayerId=9, clubAgentPlayerNick=agent, clubCanApproveMemberRequests=true, clubSumToTable"
              "=100, clubSumCommission=-100, clubSumFromTable=137438953472, clubSumRake=1, clubLastLogi"
              "n=2026-12-13 23:59:59, clubSumGames=17, clubSumHands=170, balanceListSize=3\n[0] (defaul"
              "t, 2097152)\n[1] (default, -3)\n[2] (default, 500)\n )");
}
