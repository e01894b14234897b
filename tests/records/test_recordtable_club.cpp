/*
 * Supplies the club and union rows for the shared record tests: clubRecordCases() pairs each
 * record type with a filler, the text expected of the filled record, and the bytes expected of a
 * default and of a filled one. The text and hex constants spell out the values the fillers set, so
 * all three have to be changed together. In the hex, amounts are packed with five magnitude bits
 * in the first byte, strings carry a two-byte length, and fixed-width numbers are little-endian.
 * Some members are missing from the text or from the wire, so the two expectations do not mirror
 * each other field by field.
 */
#include "recordtable.h"

#include "records/club/cclubfinancialhistoryinfo.h"
#include "records/club/cclubinfo.h"
#include "records/club/cclubmembershipinviteinfo.h"
#include "records/club/cclubmembershiprequestinfo.h"
#include "records/club/cclubownerhistoryinfofortable.h"
#include "records/club/cclubownerhistoryinfofortournament.h"
#include "records/club/cclubownerhistoryplayerinfofortable.h"
#include "records/club/cclubplayerhistoryinfofortable.h"
#include "records/club/cclubplayerhistoryinfofortournament.h"
#include "records/club/cclubtableparticipationrequestinfo.h"
#include "records/club/cclubtournamentregistrationrequestinfo.h"
#include "records/club/cclubunionfinancialhistoryinfo.h"
#include "records/club/cclubunioninfo.h"
#include "records/club/cclubunionmembershiprequestinfo.h"

namespace Poker::test
{
namespace
{

void fillClub(CClubInfo& c)
{
    c.m_id = 7;
    c.m_name = "Aces";
    c.m_groupActivityId = 3;
    c.m_ownerPlayerId = 1001;
    c.m_clubPlayerId = 1002;
    // The three rates are exact in binary, so both their bytes and their short decimal text are
    // fixed: 0.5 ends in E0 3F and 1.25 in F4 3F.
    c.m_tableBuyinCommission = 0.5;
    c.m_tournamentBuyinCommission = 1.25;
    c.m_transferCommission = 2;
    c.m_archived = true;
    c.m_searchId = 123456;
    c.m_numberOfClubMembers = 1;
    c.m_numberOfClubTables = 2;
    c.m_numberOfClubTournaments = 3;
    c.m_avatarId = 4;
    c.m_ownerNick = "boss";
    c.m_maxTablesPerClub = 5;
    c.m_maxTournamentsPerClub = 6;
    c.m_lastPlayerActivity = "2026-12-14 10:00:00";
    // Printed as the number 65, unlike the balance codes below, which appear as converter keys
    // such as mt.money-01.
    c.m_playerRole = 'A';
    c.m_unionId = 8;
    c.m_levelIsOn = true;
    c.m_level = 9;
    c.m_levelExpirationDate = "2027-01-01 00:00:00";
    // These amounts sit around an edge of the packed form: 31 fits the first byte (1F), 32 needs
    // two more (40 01 00), and -100 is 100 with the sign bit 0x20, 64 03 00 against 44 03 00.
    c.m_unionSumToTable = 100;
    c.m_unionSumCommission = -100;
    c.m_unionSumFromTable = 32;
    c.m_unionSumRake = 31;
    // The games and hands figures are plain four-byte numbers, not packed amounts, so 10 takes 0A
    // 00 00 00 in the middle of the packed fields.
    c.m_unionSumGames = 10;
    c.m_unionSumHands = 11;
    c.m_unionSumInsurance = -5;
    c.m_unionWeekSumToTable = 1;
    c.m_unionWeekSumCommission = 2;
    c.m_unionWeekSumFromTable = 3;
    c.m_unionWeekSumRake = 4;
    c.m_unionWeekSumGames = 5;
    c.m_unionWeekSumHands = 6;
    c.m_unionWeekSumInsurance = 7;
    // 2097152 is 2 to the power of 21, the first magnitude beyond the 5 + 16 bits of the
    // three-byte form, so it moves to five bytes: 80 00 00 01 00.
    c.m_unionLastWeekSumToTable = 2097152;
    c.m_unionLastWeekSumCommission = 12;
    c.m_unionLastWeekSumFromTable = 13;
    c.m_unionLastWeekSumRake = 14;
    c.m_unionLastWeekSumGames = 15;
    c.m_unionLastWeekSumHands = 16;
    c.m_unionLastWeekSumInsurance = 17;
    // On the wire each balance list is a four-byte count followed by pairs of a code byte and a
    // packed amount. 'R' with 1500 is 52 5C 2E 00: 1500 = 46 * 32 + 28, where 46 is 2E and 28 with
    // the 0x40 length bit is 5C.
    c.setBalance('R', 1500);
    c.setUnionBalance('P', -3);
    c.setUnionBalance('R', 40);
    c.setPlayerBalance('T', 9);
}

// The three balance lists print over several lines: a size item, then one indexed line for each
// entry, and the comma that opens the next item stands at the start of a new line.
const char* const kClubText =
    "ClubInfo( id=7, name=Aces, groupActivityId=3, ownerPlayerId=1001, clubPlayerId=1002, "
    "tableBuyinCommission=0.5, tournamentBuyinCommission=1.25, transferCommission=2, archived=1, "
    "searchId=123456, numberOfClubMembers=1, numberOfClubTables=2, numberOfClubTournaments=3, "
    "avatarId=4, ownerNick=boss, maxTablesPerClub=5, maxTournamentsPerClub=6, "
    "lastPlayerActivity=2026-12-14 10:00:00, playerRole=65, unionId=8, levelIsOn=1, level=9, "
    "levelExpirationDate=2027-01-01 00:00:00, unionSumToTable=100, unionSumCommission=-100, "
    "unionSumFromTable=32, unionSumRake=31, unionSumGames=10, unionSumHands=11, unionSumInsurance=-5, "
    "unionWeekSumToTable=1, unionWeekSumCommission=2, unionWeekSumFromTable=3, unionWeekSumRake=4, "
    "unionWeekSumGames=5, unionWeekSumHands=6, unionWeekSumInsurance=7, unionLastWeekSumToTable=2097152, "
    "unionLastWeekSumCommission=12, unionLastWeekSumFromTable=13, unionLastWeekSumRake=14, "
    "unionLastWeekSumGames=15, unionLastWeekSumHands=16, unionLastWeekSumInsurance=17, "
    "balanceListSize=1\n[0] (mt.money-01, 1500)\n"
    ", unionBalanceListSize=2\n[0] (mt.money-17, -3)\n[1] (mt.money-01, 40)\n"
    ", playerBalanceListSize=1\n[0] (mt.tour, 9)\n )";

// id, name, three ids, three rates, flag, search id, three counts, avatar, nick, two limits,
// activity, role 'X', union, flag, level, expiration; 21 zero figures (15 packed64, 6 uint32);
// three empty balance lists.
const char* const kClubDefaultHex =
    "00 00 00 00  00 00  00 00 00 00  00 00 00 00  00 00 00 00 "
    "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00 "
    "00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 "
    "00 00 00 00  00 00 00 00  00 00  58  00 00 00 00  00  00 00 00 00  00 00 "
    "00 00 00 00  00 00 00 00  00 00 00 00  00 "
    "00 00 00 00  00 00 00 00  00 00 00 00  00 "
    "00 00 00 00  00 00 00 00  00 00 00 00  00 "
    "00 00 00 00  00 00 00 00  00 00 00 00";

void fillUnion(CClubUnionInfo& u)
{
    // A different value in every byte, which shows the order on the wire, 04 03 02 01, and prints
    // as 16909060.
    u.m_id = 0x01020304;
    u.m_name = "U";
    u.m_unionOwnerClubId = 5;
    // Negative, so the sign bit is covered: 64 03 00. The default writes one byte here, so this
    // amount and the one-letter name make the filled record 42 + 2 + 1 = 45 bytes long.
    u.m_unionJackpot = -100;
    // 'A' and, further down, 'M' appear in the text as 65 and 77; a default record writes 55 and
    // 58 in these two places instead.
    u.m_gamePermissionSchema = 'A';
    u.m_archived = true;
    u.m_searchId = 6;
    u.m_maxClubsPerUnion = 7;
    u.m_tableCreationComissionPart = 0.5;
    u.m_tournamentCreationComissionPart = 0.25;
    u.m_groupActivityId = 8;
    u.m_maxRoleForUnionMembers = 'M';
}

void fillInvite(CClubMembershipInviteInfo& r)
{
    r.m_id = 1;
    r.m_clubId = 2;
    r.m_playerId = 3;
    r.m_reviewed = true;
    r.m_accepted = true;
    // On the wire the invite's comment comes ahead of its two timestamps, whereas a membership
    // request writes the timestamps first. The text follows the wire order in both records.
    r.m_comment = "join us";
    r.m_inviteTimestamp = "2026-12-01 10:00:00";
    r.m_decisionTimestamp = "2026-12-02 11:00:00";
}

void fillMembershipRequest(CClubMembershipRequestInfo& r)
{
    r.m_id = 11;
    r.m_clubId = 12;
    r.m_playerId = 13;
    r.m_reviewed = true;
    r.m_accepted = true;
    r.m_requestTimestamp = "t1";
    r.m_decisionTimestamp = "t2";
    r.m_comment = "ok";
    r.m_requestText = "let me in";
    r.m_playerNick = "nick";
    // 300 does not fit one byte, so 2C 01 00 00 shows that the avatar id is a fixed four-byte
    // number; as a varint it would be AC 02.
    r.m_playerAvatarId = 300;
}

void fillParticipation(CClubTableParticipationRequestInfo& r)
{
    r.m_id = 21;
    r.m_clubId = 22;
    r.m_playerId = 23;
    r.m_reviewed = true;
    r.m_accepted = true;
    r.m_requestTimestamp = "t1";
    r.m_decisionTimestamp = "t2";
    r.m_buyIn = 100;
    r.m_playerNick = "nick";
    r.m_playerAvatarId = 24;
    // Set here but absent from both the expected text and the expected bytes, which end with the
    // avatar id 24 (18 00 00 00). A participation request that is read back therefore does not get
    // its table id from the wire.
    r.m_tableId = 25;
}

void fillRegistration(CClubTournamentRegistrationRequestInfo& r)
{
    r.m_id = 31;
    r.m_clubId = 32;
    // Travels as the third number (21 00 00 00) but is not printed: the text goes from clubId to
    // playerId. Only the bytes can reveal a change in this member.
    r.m_tournamentId = 33;
    r.m_playerId = 34;
    r.m_playerEntryIdx = 44;
    r.m_reviewed = true;
    r.m_accepted = true;
    r.m_requestTimestamp = "t1";
    r.m_decisionTimestamp = "t2";
    r.m_playerNick = "nick";
    r.m_playerAvatarId = 35;
}

void fillUnionRequest(CClubUnionMembershipRequestInfo& r)
{
    r.m_id = 41;
    r.m_clubId = 42;
    r.m_playerId = 43;
    r.m_reviewed = true;
    r.m_accepted = true;
    r.m_requestTimestamp = "t1";
    r.m_decisionTimestamp = "t2";
    r.m_comment = "c";
    r.m_requestText = "please";
    r.m_clubName = "Aces";
    r.m_clubAvatarId = 44;
    r.m_clubSearchId = 45;
    // Like the table id of a participation request, this stays off the wire and out of the text:
    // the bytes end with the search id 45 (2D 00 00 00).
    r.m_unionId = 46;
}

void fillPlayerTable(CClubPlayerHistoryInfoForTable& r)
{
    r.m_tableId = 1;
    r.m_tableName = "T1";
    r.m_clubId = 2;
    r.m_clubName = "C";
    r.m_gameType = 'H';
    r.m_lowBet = 5;
    r.m_highBet = 10;
    r.m_startedStamp = "s";
    r.m_endedStamp = "e";
    // 1000 = 31 * 32 + 8 becomes 48 1F 00, and the -1 two lines on fits one byte, 21. Small bets
    // such as 5 and 10 are packed as themselves, 05 and 0A.
    r.m_toTable = 1000;
    r.m_commission = 7;
    r.m_fromTable = -1;
    // The codes go out as their letters, 55 and 52, and print through the converters as
    // pt.unlimited and mt.money-01. A default record writes 46 and 5F here, not zero.
    r.m_potType = 'U';
    r.m_moneyType = 'R';
    r.m_sumRake = 3;
}

// Serves two purposes: it fills the record's own case and the nested lines of fillOwnerTable(), so
// a changed value here affects the expected bytes of both cases as well as kOwnerLineText.
void fillOwnerPlayerLine(CClubOwnerHistoryPlayerInfoForTable& r)
{
    r.m_playerId = 1;
    r.m_playerNick = "n";
    r.m_toTable = 2;
    r.m_commission = 3;
    r.m_fromTable = -4;
    r.m_startedStamp = "s";
    r.m_endedStamp = "e";
    r.m_avatarId = 5;
    r.m_displayName = "d";
    r.m_sumRake = 6;
    r.m_sumHands = 7;
    r.m_sumIns = 8;
}

void fillOwnerTable(CClubOwnerHistoryInfoForTable& r)
{
    r.m_tableId = 1;
    r.m_tableName = "T";
    r.m_clubId = 2;
    r.m_clubName = "C";
    r.m_gameType = 'O';
    r.m_lowBet = 3;
    r.m_highBet = 4;
    r.m_sumToTable = 5;
    r.m_sumCommission = 6;
    r.m_resumeStamp = "r";
    r.m_playTimeLimit = 7;
    r.m_potType = 'P';
    r.m_moneyType = 'T';
    r.m_endedStamp = "e";
    r.m_sumRake = 8;
    r.m_sumInsurance = -9;
    CClubOwnerHistoryPlayerInfoForTable line;
    fillOwnerPlayerLine(line);
    // push_back copies the line, so the object can be altered and used again: the table ends up
    // with two lines that differ only in the player id, 1 and 99 (63 on the wire). This pins their
    // order too.
    r.m_playersInfo.push_back(line);
    line.m_playerId = 99;
    r.m_playersInfo.push_back(line);
}

void fillPlayerTournament(CClubPlayerHistoryInfoForTournament& r)
{
    r.m_tournamentId = 1;
    r.m_tournamentName = "Sunday";
    r.m_clubId = 2;
    r.m_clubName = "C";
    r.m_gameType = 'H';
    r.m_potType = 'U';
    r.m_startedStamp = "s";
    r.m_endedStamp = "e";
    r.m_buyin = 100;
    r.m_prize = 250;
    r.m_moneyType = 'R';
    // An unset place is written as FF FF FF FF and an unset tournament type as FF, so zero is not
    // the default for either.
    r.m_place = 3;
    // Prints as the number 83, whereas the owner's record turns its tournament type into a
    // converter key, tt.sit-and-go for 'G'.
    r.m_tournamentType = 'S';
}

void fillOwnerTournament(CClubOwnerHistoryInfoForTournament& r)
{
    r.m_tournamentId = 1;
    r.m_tournamentName = "Sunday";
    r.m_clubId = 2;
    r.m_clubName = "C";
    r.m_gameType = 'H';
    r.m_potType = 'U';
    // The sums come right after the pot type on the wire, but in the text they follow moneyType
    // and tourType. 50 = 32 + 18 starts with 52, the same byte that stands for 'R' just after it,
    // so positions matter when reading the hex.
    r.m_sumBuyIns = 1000;
    r.m_sumCommission = 50;
    r.m_moneyType = 'R';
    r.m_endedStamp = "e";
    r.m_tourType = 'G';
}

void fillFinancial(CClubFinancialHistoryInfo& r)
{
    r.m_transactionStamp = "ts";
    // 500 = 15 * 32 + 20, and with the three-byte and sign bits the first byte is 0x40 + 0x20 +
    // 0x14 = 0x74, giving 74 0F 00. The union record uses +500, which starts with 54.
    r.m_amount = -500;
    r.m_commission = 5;
    r.m_moneyType = 'R';
    r.m_transactionType = 'M';
    // A signed four-byte number, FE FF FF FF, not a packed amount, which would be the single byte
    // 22.
    r.m_transactionSubtype = -2;
    // Three blocks of the same shape start here, for the from, to and init players: id, nick,
    // avatar id, display name. Each has ids and names of its own, so mixing up two blocks shows in
    // text and bytes.
    r.m_fromPlayerId = 1;
    r.m_fromPlayerNick = "a";
    r.m_fromPlayerAvatarId = 2;
    r.m_fromPlayerDisplayName = "A";
    r.m_toPlayerId = 3;
    r.m_toPlayerNick = "b";
    r.m_toPlayerAvatarId = 4;
    r.m_toPlayerDisplayName = "B";
    r.m_initPlayerId = 5;
    r.m_initPlayerNick = "c";
    r.m_initPlayerAvatarId = 6;
    r.m_initPlayerDisplayName = "C";
}

void fillUnionFinancial(CClubUnionFinancialHistoryInfo& r)
{
    r.m_transactionStamp = "ts";
    r.m_amount = 500;
    r.m_moneyType = 'R';
    r.m_transactionType = 'O';
    r.m_transactionSubtype = 3;
    r.m_toClubId = 4;
    r.m_toClubName = "Kings";
    r.m_initPlayerId = 5;
    r.m_initPlayerNick = "c";
    r.m_initPlayerAvatarId = 6;
    r.m_initPlayerDisplayName = "C";
}

const char* const kOwnerLineText = "CClubOwnerHistoryPlayerInfoForTable(playerId=1, playerNick=n, toTable=2, "
                                   "commission=3, fromTable=-4, startedStamp=s, endedStamp=e, avatarId=5, "
                                   "displayName=d, sumRake=6, sumHands=7, sumIns=8)";

// Gives the expected text of a line with another player id. The 10 is the length of "playerId=1";
// if that item gets longer or shorter in kOwnerLineText the replacement no longer fits, and if it
// is missing altogether replace() throws std::out_of_range.
std::string ownerLineText(const char* playerId)
{
    std::string text = kOwnerLineText;
    text.replace(text.find("playerId=1"), 10, std::string("playerId=") + playerId);
    return text;
}

// Filled values on the wire, field by field in wire order.
const char* const kClubFilledHex =
    "07 00 00 00  04 00 41 63 65 73  03 00 00 00  E9 03 00 00  EA 03 00 00 "
    "00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 F4 3F  00 00 00 00 00 00 00 40 "
    "01  40 E2 01 00  01 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00  04 00 62 6F 73 73 "
    "05 00 00 00  06 00 00 00 "
    "13 00 32 30 32 36 2D 31 32 2D 31 34 20 31 30 3A 30 30 3A 30 30 "
    "41  08 00 00 00  01  09 00 00 00 "
    "13 00 32 30 32 37 2D 30 31 2D 30 31 20 30 30 3A 30 30 3A 30 30 "
    "44 03 00  64 03 00  40 01 00  1F  0A 00 00 00  0B 00 00 00  25 "
    "01  02  03  04  05 00 00 00  06 00 00 00  07 "
    "80 00 00 01 00  0C  0D  0E  0F 00 00 00  10 00 00 00  11 "
    "01 00 00 00  52 5C 2E 00 "
    "02 00 00 00  50 23  52 48 01 00 "
    "01 00 00 00  54 09";

const char* const kInviteFilledHex =
    "01 00 00 00  02 00 00 00  03 00 00 00  01  01  07 00 6A 6F 69 6E 20 75 73 "
    "13 00 32 30 32 36 2D 31 32 2D 30 31 20 31 30 3A 30 30 3A 30 30 "
    "13 00 32 30 32 36 2D 31 32 2D 30 32 20 31 31 3A 30 30 3A 30 30";

const char* const kMembershipRequestFilledHex =
    "0B 00 00 00  0C 00 00 00  0D 00 00 00  01  01  02 00 74 31  02 00 74 32  02 00 6F 6B "
    "09 00 6C 65 74 20 6D 65 20 69 6E  04 00 6E 69 63 6B  2C 01 00 00";

const char* const kUnionRequestFilledHex =
    "29 00 00 00  2A 00 00 00  2B 00 00 00  01  01  02 00 74 31  02 00 74 32  01 00 63 "
    "06 00 70 6C 65 61 73 65  04 00 41 63 65 73  2C 00 00 00  2D 00 00 00";

const char* const kPlayerTableFilledHex =
    "01 00 00 00  02 00 54 31  02 00 00 00  01 00 43  48  05  0A  01 00 73  01 00 65 "
    "48 1F 00  07  21  55  52  03";

// The second row ends with the line count, 02 00 00 00; the two rows after it are the player lines
// and differ only in their first byte, 01 against 63.
const char* const kOwnerTableFilledHex =
    "01 00 00 00  01 00 54  02 00 00 00  01 00 43  4F  03  04  05  06  01 00 72  07 00 00 00 "
    "50  54  01 00 65  08  29  02 00 00 00 "
    "01 00 00 00  01 00 6E  02  03  24  01 00 73  01 00 65  05 00 00 00  01 00 64  06  07 00 00 00  08 "
    "63 00 00 00  01 00 6E  02  03  24  01 00 73  01 00 65  05 00 00 00  01 00 64  06  07 00 00 00  08";

const char* const kPlayerTournamentFilledHex =
    "01 00 00 00  06 00 53 75 6E 64 61 79  02 00 00 00  01 00 43  48  55  01 00 73  01 00 65 "
    "44 03 00  5A 07 00  52  03 00 00 00  53";

const char* const kOwnerTournamentFilledHex =
    "01 00 00 00  06 00 53 75 6E 64 61 79  02 00 00 00  01 00 43  48  55 "
    "48 1F 00  52 01 00  52  01 00 65  47";

const char* const kFinancialFilledHex = "02 00 74 73  74 0F 00  05  52  4D  FE FF FF FF "
                                        "01 00 00 00  01 00 61  02 00 00 00  01 00 41 "
                                        "03 00 00 00  01 00 62  04 00 00 00  01 00 42 "
                                        "05 00 00 00  01 00 63  06 00 00 00  01 00 43";

} // namespace

// Each row gives a name, the size of a default record, the filler, the filled text, the default
// bytes and the filled bytes. The sizes follow from the layout: for CClubInfo, 87 bytes up to the
// level expiration, 21 figures in 15 * 1 + 6 * 4 = 39 bytes and three empty lists in 3 * 4 = 12
// make 138.
std::vector<CRecordCase> clubRecordCases()
{
    return {
        recordCase<CClubInfo>("ClubInfo", 138, fillClub, kClubText, kClubDefaultHex, kClubFilledHex),
        recordCase<CClubUnionInfo>(
            "ClubUnionInfo", 42, fillUnion,
            "ClubUnionInfo( id=16909060, name=U, unionOwnerClubId=5, unionJackpot=-100, "
            "gamePermissionSchema=65, "
            "archived=1, searchId=6, maxClubsPerUnion=7, tableCreationComissionPart=0.5, "
            "tournamentCreationComissionPart=0.25, groupActivityId=8, maxRoleForUnionMembers=77",
            "00 00 00 00  00 00  00 00 00 00  00  55  00  00 00 00 00  00 00 00 00 "
            "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00  58",
            "04 03 02 01  01 00 55  05 00 00 00  64 03 00  41  01  06 00 00 00  07 00 00 00 "
            "00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 D0 3F  08 00 00 00  4D"),
        recordCase<CClubMembershipInviteInfo>(
            "ClubMembershipInviteInfo", 20, fillInvite,
            "ClubMembershipInviteInfo( id=1,clubId=2,playerId=3,reviewed=1,accepted=1,comment=join us,"
            "inviteTimestamp=2026-12-01 10:00:00,decisionTimestamp=2026-12-02 11:00:00 )",
            "00 00 00 00  00 00 00 00  00 00 00 00  00  00  00 00  00 00  00 00", kInviteFilledHex),
        recordCase<CClubMembershipRequestInfo>(
            "ClubMembershipRequestInfo", 28, fillMembershipRequest,
            "ClubMembershipRequestInfo( "
            "id=11,clubId=12,playerId=13,reviewed=1,accepted=1,requestTimestamp=t1,"
            "decisionTimestamp=t2,comment=ok,requestText=let me in,playerNick=nick,playerAvatarId=300 )",
            "00 00 00 00  00 00 00 00  00 00 00 00  00  00  00 00  00 00  00 00  00 00  00 00  00 00 00 00",
            kMembershipRequestFilledHex),
        recordCase<CClubTableParticipationRequestInfo>(
            "ClubTableParticipationRequestInfo", 25, fillParticipation,
            "ClubTableParticipationRequestInfo( id=21,clubId=22,playerId=23,reviewed=1,accepted=1,"
            "requestTimestamp=t1,decisionTimestamp=t2,buyIn=100,playerNick=nick,playerAvatarId=24 )",
            "00 00 00 00  00 00 00 00  00 00 00 00  00  00  00 00  00 00  00  00 00  00 00 00 00",
            "15 00 00 00  16 00 00 00  17 00 00 00  01  01  02 00 74 31  02 00 74 32  44 03 00 "
            "04 00 6E 69 63 6B  18 00 00 00"),
        recordCase<CClubTournamentRegistrationRequestInfo>(
            "ClubTournamentRegistrationRequestInfo", 29, fillRegistration,
            "ClubTournamentRegistrationRequestInfo( "
            "id=31,clubId=32,playerId=34,playerEntryIdx=44,reviewed=1,"
            "accepted=1,requestTimestamp=t1,decisionTimestamp=t2,playerNick=nick,playerAvatarId=35 )",
            "00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00  00  00  00 00  00 00  00 00  00 00 00 "
            "00",
            "1F 00 00 00  20 00 00 00  21 00 00 00  22 00 00 00  2C  01  01  02 00 74 31  02 00 74 32 "
            "04 00 6E 69 63 6B  23 00 00 00"),
        recordCase<CClubUnionMembershipRequestInfo>(
            "ClubUnionMembershipRequestInfo", 32, fillUnionRequest,
            "ClubUnionMembershipRequestInfo( id=41,clubId=42,playerId=43,reviewed=1,accepted=1,"
            "requestTimestamp=t1,decisionTimestamp=t2,comment=c,requestText=please,clubName=Aces,"
            "clubAvatarId=44,clubSearchId=45 )",
            "00 00 00 00  00 00 00 00  00 00 00 00  00  00  00 00  00 00  00 00  00 00  00 00 "
            "00 00 00 00  00 00 00 00",
            kUnionRequestFilledHex),
        recordCase<CClubPlayerHistoryInfoForTable>(
            "ClubPlayerHistoryInfoForTable", 25, fillPlayerTable,
            "CClubPlayerHistoryInfoForTable( tableId=1, tableName=T1, clubId=2, clubName=C, "
            "gameType=gt.holdem, "
            "lowBet=5, highBet=10, startedStamp=s, endedStamp=e, toTable=1000, commission=7, fromTable=-1, "
            "potType=pt.unlimited, moneyType=mt.money-01, sumRake=3)",
            "00 00 00 00  00 00  00 00 00 00  00 00  00  00  00  00 00  00 00  00  00  00  46  5F  00",
            kPlayerTableFilledHex),
        recordCase<CClubOwnerHistoryPlayerInfoForTable>(
            "ClubOwnerHistoryPlayerInfoForTable", 25, fillOwnerPlayerLine, kOwnerLineText,
            "00 00 00 00  00 00  00  00  00  00 00  00 00  00 00 00 00  00 00  00  00 00 00 00  00",
            "01 00 00 00  01 00 6E  02  03  24  01 00 73  01 00 65  05 00 00 00  01 00 64  06 "
            "07 00 00 00  08"),
        recordCase<CClubOwnerHistoryInfoForTable>(
            "ClubOwnerHistoryInfoForTable", 33, fillOwnerTable,
            "CClubOwnerHistoryInfoForTable( tableId=1, tableName=T, clubId=2, clubName=C, gameType=gt.omaha, "
            "lowBet=3, highBet=4, sumToTable=5, sumCommission=6, resumeStamp=r, playTimeLimit=7, "
            "playersInfoSize=2, potType=pt.pot-limit, moneyType=mt.tour, endedStamp=e, sumRake=8, "
            "sumInsurance=-9\n"
            "[0] (" +
                std::string(kOwnerLineText) + ")\n[1] (" + ownerLineText("99") + ")\n )",
            "00 00 00 00  00 00  00 00 00 00  00 00  00  00  00  00  00  00 00  00 00 00 00  46  5F  00 00 "
            "00  00  00 00 00 00",
            kOwnerTableFilledHex),
        recordCase<CClubPlayerHistoryInfoForTournament>(
            "ClubPlayerHistoryInfoForTournament", 26, fillPlayerTournament,
            "CClubPlayerHistoryInfoForTournament( tournamentId=1, tournamentName=Sunday, clubId=2, "
            "clubName=C, "
            "gameType=gt.holdem, potType=pt.unlimited, startedStamp=s, endedStamp=e, buyin=100, prize=250, "
            "moneyType=mt.money-01, place=3, tournamentType=83)",
            "00 00 00 00  00 00  00 00 00 00  00 00  00  46  00 00  00 00  00  00  5F  FF FF FF FF  FF",
            kPlayerTournamentFilledHex),
        recordCase<CClubOwnerHistoryInfoForTournament>(
            "ClubOwnerHistoryInfoForTournament", 20, fillOwnerTournament,
            "CClubOwnerHistoryInfoForTournament( tournamentId=1, tournamentName=Sunday, clubId=2, "
            "clubName=C, "
            "gameType=gt.holdem, potType=pt.unlimited, moneyType=mt.money-01, tourType=tt.sit-and-go, "
            "sumBuyIns=1000, "
            "sumCommission=50, endedStamp=e)",
            "00 00 00 00  00 00  00 00 00 00  00 00  00  46  00  00  5F  00 00  FF",
            kOwnerTournamentFilledHex),
        recordCase<CClubFinancialHistoryInfo>(
            "ClubFinancialHistoryInfo", 46, fillFinancial,
            "CClubFinancialHistoryInfo( transactionStamp=ts, amount=-500, commission=5, "
            "moneyType=mt.money-01, "
            "transactionType=mtt.to-player, transactionSubtype=-2, fromPlayerId=1, fromPlayerNick=a, "
            "fromPlayerAvatarId=2, fromPlayerDisplayName=A, toPlayerId=3, toPlayerNick=b, "
            "toPlayerAvatarId=4, "
            "toPlayerDisplayName=B, initPlayerId=5, initPlayerNick=c, initPlayerAvatarId=6, "
            "initPlayerDisplayName=C",
            "00 00  00  00  5F  5F  00 00 00 00 "
            "00 00 00 00  00 00  00 00 00 00  00 00 "
            "00 00 00 00  00 00  00 00 00 00  00 00 "
            "00 00 00 00  00 00  00 00 00 00  00 00",
            kFinancialFilledHex),
        recordCase<CClubUnionFinancialHistoryInfo>(
            "ClubUnionFinancialHistoryInfo", 27, fillUnionFinancial,
            "CClubUnionFinancialHistoryInfo( transactionStamp=ts, amount=500, moneyType=mt.money-01, "
            "transactionType=mtt.from-player, transactionSubtype=3, toClubId=4, toClubName=Kings, "
            "initPlayerId=5, "
            "initPlayerNick=c, initPlayerAvatarId=6, initPlayerDisplayName=C",
            "00 00  00  5F  5F  00 00 00 00  00 00 00 00  00 00  00 00 00 00  00 00  00 00 00 00  00 00",
            "02 00 74 73  54 0F 00  52  4F  03 00 00 00  04 00 00 00  05 00 4B 69 6E 67 73 "
            "05 00 00 00  01 00 63  06 00 00 00  01 00 43"),
    };
}

} // namespace Poker::test
