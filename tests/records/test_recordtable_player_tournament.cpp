/*
 * Builds the rows for player, club, tournament, jackpot, insurance, replay, country, translation
 * and lobby statistic records, pairing a filler with the expected text, the default bytes and,
 * except for the replay, the filled bytes. The replay nests other records, so its filler is a
 * named function that the builder of its expected text calls too, and its default bytes are put
 * together around those of a default CTableInfo. Values are picked to differ from the defaults and
 * from their neighbours, and to cross the points where a number needs more bytes.
 */
#include "recordtable.h"

#include "records/club/cclubfeatureinfo.h"
#include "records/game/cgamereplayinfo.h"
#include "records/game/cjackpotcandidateinfo.h"
#include "records/game/cjackpotgameinfo.h"
#include "records/player/cinterserverachievement.h"
#include "records/player/cplayerachievement.h"
#include "records/player/cplayerfeatureinfo.h"
#include "records/player/cplayerlevelinfo.h"
#include "records/player/cplayerlimitsinfo.h"
#include "records/player/cplayeroptioninfo.h"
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

namespace Poker::test
{
namespace
{

using CString = lum::base::CStringUtf8;

// "0000-00-00 00:00:00" behind its two-byte length.
const std::string kNoDateHex = "13 00 30 30 30 30 2D 30 30 2D 30 30 20 30 30 3A 30 30 3A 30 30";

// A replay of two snapshots: a two-seat state with two events, then a state without events.
void fillReplay(CGameReplayInfo& r)
{
    // replayText() calls this function as well, so the row's filler and its expected text describe
    // the same replay. The replay passed in must have no snapshots yet, because the two below are
    // appended, not assigned.
    r.m_gameId = 5;
    r.m_tableInfo.m_tableId = 77;
    CGameReplayInfo::CSnapshot first;
    // This assignment replaces the whole state, so it has to come before the game id and game type
    // are set; after them it would wipe both.
    first.m_state = CClientGameState(2);
    first.m_state.m_gameId = 5;
    first.m_state.m_gameType = 'Z';
    // The number of events is fixed by replayText(), which writes array[2] and reads m_events[0]
    // and m_events[1] without checking the size.
    first.m_events = {CAnimationEvent::changeDealer(1), CAnimationEvent::playerAction(0, 3, 40)};
    // push_back copies the finished snapshot, so a change made to the local one after this line
    // would not reach the replay.
    r.m_snapshots.push_back(first);
    // A default snapshot brings in the empty case: its block in the text ends with array[0] and
    // lists no event.
    r.m_snapshots.emplace_back();
}

// The replay's own frame around the texts of its table, states and events.
std::string replayText()
{
    // The nested parts are printed by their own toString(), so a change in their wording does not
    // break this row. What the row pins is what the replay adds around them: labels, counts,
    // separators and order.
    CGameReplayInfo r;
    fillReplay(r);
    std::string text = "CGameReplayInfo( gameId=5\ntableInfo = ";
    text += r.m_tableInfo.toString().c_str();
    // The counts are literals and are not read from the vectors, so a wrong count in the replay's
    // output shows up. A third snapshot in fillReplay() would need this line changed and another
    // block added below.
    text += "\nsnapshots = array[2]\n[0] ======================>\n";
    text += r.m_snapshots[0].m_state.toString().c_str();
    text += "\nanimations = array[2]\n    [0] => ";
    text += r.m_snapshots[0].m_events[0].toString().c_str();
    text += "\n    [1] => ";
    text += r.m_snapshots[0].m_events[1].toString().c_str();
    text += "\n[1] ======================>\n";
    text += r.m_snapshots[1].m_state.toString().c_str();
    text += "\nanimations = array[0]\n";
    return text;
}

// Code values in the rows are chosen outside every converter table ('Z' as game type, 'Q' as feature
// type), so that their texts are "default" whether or not the converters are loaded.

} // namespace

// Returns the rows in the order listed. It reads kNoDateHex, which is set up during this file's
// static initialization, so a call from another file's static initializer could come too early.
// kNoDateHex is a std::string because two plain literals cannot be joined with +. The replay row
// passes fillReplay itself where the others pass a lambda, and computes its length as 8 plus the
// size of a default table info.
std::vector<CRecordCase> playerAndTournamentRecordCases()
{
    return {
        recordCase<CPlayerAchievement>(
            "PlayerAchievement", 7,
            [](CPlayerAchievement& r)
            {
                // The type is a plain four-byte field, so -7 appears in two's complement as F9 FF
                // FF FF.
                r.m_type = -7;
                // A compact amount keeps its sign in the first byte: 0x40 for the long form, 0x20
                // for minus and the low five bits, 4, add up to 64. The rest, 100 / 32 = 3,
                // follows as 03 00.
                r.m_value = -100;
                r.m_stamp = CString("s");
            },
            "CPlayerAchievement( type=-7, value=-100, stamp=s )", "00 00 00 00 00 00 00",
            "F9 FF FF FF 64 03 00 01 00 73"),
        recordCase<CInterserverAchievement>(
            "InterserverAchievement", 19,
            [](CInterserverAchievement& r)
            {
                r.m_command = 2;
                // 300 needs more than one byte and so shows the byte order of this fixed four-byte
                // field: 2C 01 00 00.
                r.m_playerId = 300;
                r.m_type = 5;
                // The same size as in the row above but positive: 44 03 00 differs from 64 03 00
                // in the 0x20 sign bit alone.
                r.m_value = 100;
                r.m_stamp = CString("t");
                r.m_tableId = 9;
            },
            "CInterserverAchievement( command=2, playerId=300, type=5, value=100, stamp=t, tableId=9 )",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
            "02 00 00 00 2C 01 00 00 05 00 00 00 44 03 00 01 00 74 09 00 00 00"),
        recordCase<CPlayerStatisticInfo>(
            "PlayerStatisticInfo", 45,
            [](CPlayerStatisticInfo& r)
            {
                r.m_plr1 = 1;
                r.m_plr2 = 2;
                // The game type is the one single-byte field here. Two ids, this byte and nine
                // counters give 2 * 4 + 1 + 9 * 4 = 45 bytes, and the counters rise from 3 to 11
                // so that a swapped pair shows.
                r.m_GT = 'Z';
                r.m_numHands = 3;
                r.m_vpip = 4;
                r.m_pfr = 5;
                r.m_bet3 = 6;
                r.m_foldToBet3 = 7;
                r.m_afq = 8;
                r.m_cbet = 9;
                r.m_wtsd = 10;
                r.m_wsd = 11;
            },
            "CPlayerStatisticInfo( plr1=1, plr2=2, GT=default, numHands=3, vpip=4, pfr=5, bet3=6, "
            "foldToBet3=7, afq=8, cbet=9, wtsd=10, wsd=11 )",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 "
            "00 00 00 00 00 00 00 00 00 00 00 00",
            "01 00 00 00 02 00 00 00 5A 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 07 00 00 00 08 00 00 "
            "00 "
            "09 00 00 00 0A 00 00 00 0B 00 00 00"),
        recordCase<CPlayerOptionInfo>(
            "PlayerOptionInfo", 4,
            [](CPlayerOptionInfo& r)
            {
                r.m_key = CString("k");
                r.m_value = CString("v");
            },
            "CPlayerOptionInfo( key=k, value=v )", "00 00 00 00", "01 00 6B 01 00 76"),
        recordCase<CPlayerLimitsInfo>(
            "PlayerLimitsInfo", 163,
            [](CPlayerLimitsInfo& r)
            {
                // The default length is mostly dates: seven of them at 21 bytes each, 19
                // characters behind a two-byte length, make 147. The id takes 4 bytes, the six
                // flags and five amounts 11 and the money type 1, which gives 163.
                r.m_playerId = 5;
                r.m_weeklyDepositLimitActive = true;
                r.m_weeklyDepositLimitAmount = 10;
                // An unset date is not an empty string but the zero date text, hence kNoDateHex in
                // the default bytes. A one-letter string replaces it here, so the filled record
                // sends 01 00 61 in place of 21 bytes.
                r.m_weeklyDepositLimitStartDate = CString("a");
                r.m_selfExcludeActive = true;
                r.m_selfExcludeStartDate = CString("b");
                r.m_selfExcludeEndDate = CString("c");
                r.m_lowBetLimitFLActive = true;
                r.m_lowBetLimitFLAmount = 20;
                r.m_lowBetLimitFLStartDate = CString("d");
                r.m_lowBetLimitNLPLActive = true;
                r.m_lowBetLimitNLPLAmount = 30;
                r.m_lowBetLimitNLPLStartDate = CString("e");
                r.m_mttBuyinLimitActive = true;
                // 40 no longer fits the five bits of a one-byte amount. It is 1 * 32 + 8 and is
                // sent as 48 01 00, while the 10, 20 and 30 above stay single bytes.
                r.m_mttBuyinLimitAmount = 40;
                r.m_mttBuyinLimitStartDate = CString("f");
                r.m_sngBuyinLimitActive = true;
                // A small negative amount still takes one byte, with the 0x20 sign bit set: -3
                // becomes 23.
                r.m_sngBuyinLimitAmount = -3;
                r.m_sngBuyinLimitStartDate = CString("g");
                // The money type is missing from the text, so the bytes alone cover it: the last
                // one is 54 here and 50 in a default record.
                r.m_moneyType = 'T';
            },
            "CPlayerLimitsInfo(playerId=5,weeklyDepositLimitActive=1,weeklyDepositLimitAmount=10,"
            "weeklyDepositLimitStartDate=a,selfExcludeActive=1,selfExcludeStartDate=b,selfExcludeEndDate=c,"
            "lowBetLimitFLActive=1,lowBetLimitFLAmount=20,lowBetLimitFLStartDate=d,lowBetLimitNLPLActive=1,"
            "lowBetLimitNLPLAmount=30,lowBetLimitNLPLStartDate=e,mttBuyinLimitActive=1,mttBuyinLimitAmount="
            "40,"
            "mttBuyinLimitStartDate=f,sngBuyinLimitActive=1,sngBuyinLimitAmount=-3,sngBuyinLimitStartDate=g,"
            ")",
            "00 00 00 00 00 00 " + kNoDateHex + " 00 " + kNoDateHex + " " + kNoDateHex + " 00 00 " +
                kNoDateHex + " 00 00 " + kNoDateHex + " 00 00 " + kNoDateHex + " 00 00 " + kNoDateHex + " 50",
            "05 00 00 00 01 0A 01 00 61 01 01 00 62 01 00 63 01 14 01 00 64 01 1E 01 00 65 01 48 01 00 01 00 "
            "66 "
            "01 23 01 00 67 54"),
        recordCase<CPlayerLevelInfo>(
            "PlayerLevelInfo", 6,
            [](CPlayerLevelInfo& r)
            {
                // The id uses a variable-length form with seven bits per byte, low bits first, and
                // the top bit set while more bytes follow. 300 is 2 * 128 + 44, so it is sent as
                // AC 02; a default id of 0 takes one byte.
                r.m_id = 300;
                r.m_order = 1;
                // The three permissions share one byte, 1 + 2 + 4 = 07, placed before the cash
                // amount. The text prints them one by one, after the amount.
                r.m_allowUseChat = true;
                r.m_allowChangeChatColor = true;
                r.m_allowChangeAvatar = true;
                r.m_minCashAmount = 5;
                r.m_name = CString("n");
            },
            "CPlayerLevelInfo( id = 300, order=1, name = n, minCashAmount = 5, allowUseChat = 1, "
            "allowChangeChatColor = 1, allowChangeAvatar = 1 )",
            "00 00 00 00 00 00", "AC 02 01 07 05 01 00 6E"),
        recordCase<CGrantTicketInfo>(
            "GrantTicketInfo", 31,
            [](CGrantTicketInfo& r)
            {
                r.m_id = 7;
                r.m_name = CString("t");
                // Status and money type print as numbers, 85 for 'U' and 84 for 'T', and are sent
                // as the bytes 55 and 54. Both start as 5F in a default ticket.
                r.m_status = 'U';
                r.m_expirationDate = CString("x");
                r.m_amount = 100;
                r.m_moneyType = 'T';
                r.m_isConvertible = true;
            },
            "CGrantTicketInfo( id=7, name=t, status=85, expirationDate=x, amount=100, moneyType=84, "
            "isConvertible=1 )",
            "00 00 00 00 00 00 5F " + kNoDateHex + " 00 5F 00",
            "07 00 00 00 01 00 74 55 01 00 78 44 03 00 54 01"),
        recordCase<CHistoryPlayerInTournamentRec>(
            "HistoryPlayerInTournamentRec", 23,
            [](CHistoryPlayerInTournamentRec& r)
            {
                r.m_tournamentId = 3;
                r.m_startDate = CString("s");
                r.m_tournamentName = CString("n");
                // An untouched record has FF as its tournament type and FF FF FF FF in both
                // places, so unset fields do not read as zero.
                r.m_tournamentType = 'S';
                r.m_moneyType = 'P';
                r.m_totalBuyIn = 10;
                // 32 is the smallest amount that needs the long form: its low five bits are 0,
                // which gives 40, and the 1 follows as 01 00. The total buy-in of 10 above is the
                // single byte 0A.
                r.m_mainPrizeAmount = 32;
                r.m_secondPrizeMoneyType = 'T';
                // In this compact field -1 is the one byte 21, unlike the four-byte -1 of the
                // default places.
                r.m_secondPrizeAmount = -1;
                r.m_placeFrom = 1;
                r.m_placeTo = 2;
                r.m_isTicket = true;
            },
            "CHistoryPlayerInTournamentRec(tournamentId=3,startDate=s,tournamentName=n,tournamentType=83,"
            "moneyType=80,totalBuyIn=10,mainPrizeAmount=32,secondPrizeMoneyType=84,secondPrizeAmount=-1,"
            "placeFrom=1,placeTo=2,isTicket=1,)",
            "00 00 00 00 00 00 00 00 FF 5F 00 00 5F 00 FF FF FF FF FF FF FF FF 00",
            "03 00 00 00 01 00 73 01 00 6E 53 50 0A 40 01 00 54 21 01 00 00 00 02 00 00 00 01"),
        recordCase<CBountyKnockoutInfo>(
            "BountyKnockoutInfo", 25,
            [](CBountyKnockoutInfo& r)
            {
                // The text leaves this id out, so the leading 01 00 00 00 of the filled bytes is
                // what covers it. The same holds for the id of CBountyPlayerInfo below.
                r.m_id = 1;
                r.m_tournamentId = 2;
                r.m_tableId = 3;
                r.m_winnerPlayerId = 4;
                // Entry indexes take one byte each and the ids around them four, so a field
                // written in the wrong width would shift the bytes after it.
                r.m_winnerPlayerEntryIdx = 5;
                r.m_looserPlayerId = 6;
                r.m_looserPlayerEntryIdx = 7;
                // The kind prints as a letter, as the money type does. 'm' and 'T' differ from the
                // defaults 6B ('k') and 50 ('P'), so both fields are seen to change.
                r.m_prizeKind = 'm';
                // A million still fits the three-byte form: the low five bits are 0, so the first
                // byte is 40, and 1000000 / 32 = 31250 = 0x7A12 follows as 12 7A.
                r.m_prizeFunds = 1000000;
                r.m_moneyType = 'T';
            },
            "CBountyKnockoutInfo( tournamentId=2, tableId=3, winnerPlayerId=4, winnerPlayerEntryIdx=5, "
            "looserPlayerId=6, looserPlayerEntryIdx=7, prizeKind=m, prizeFunds=1000000, moneyType=T )",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 6B 00 50",
            "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 06 00 00 00 07 6D 40 12 7A 54"),
        recordCase<CBountyPlayerInfo>(
            "BountyPlayerInfo", 12,
            [](CBountyPlayerInfo& r)
            {
                r.m_id = 1;
                r.m_playerId = 2;
                r.m_tournamentId = 3;
            },
            "CBountyPlayerInfo( playerId=2, tournamentId=3 )", "00 00 00 00 00 00 00 00 00 00 00 00",
            "01 00 00 00 02 00 00 00 03 00 00 00"),
        recordCase<CTournamentGroupActivityAssignementInfo>(
            "TournamentGroupActivityAssignementInfo", 13,
            [](CTournamentGroupActivityAssignementInfo& r)
            {
                r.m_id = 1;
                r.m_tournamentId = 2;
                r.m_groupActivityId = 3;
                // The flag adds one byte to three four-byte ids, which makes 13.
                r.m_archived = true;
            },
            "CTournamentGroupActivityAssignementInfo( id=1, tournamentId=2, groupActivityId=3, archived=1 )",
            "00 00 00 00 00 00 00 00 00 00 00 00 00", "01 00 00 00 02 00 00 00 03 00 00 00 01"),
        recordCase<CPlayerFeatureInfo>(
            "PlayerFeatureInfo", 37,
            [](CPlayerFeatureInfo& r)
            {
                r.m_plr = 2;
                // The text says only "default" for this code, so the byte 51 is what ties the
                // value down; a default record holds 58 there.
                r.m_FT = 'Q';
                r.m_on = true;
                // The unset date fills 21 of the 37 default bytes. Once set, it shrinks to its
                // length and one character.
                r.m_exp = CString("e");
                r.m_expc = 3;
                r.m_icon = CString("i");
                r.m_param = 4;
            },
            "CPlayerFeatureInfo( plr=2, FT=default, on=1, exp=e, expc=3, icon=i, param=4 )",
            "00 00 00 00 58 00 " + kNoDateHex + " 00 00 00 00 00 00 00 00 00 00",
            "02 00 00 00 51 01 01 00 65 03 00 00 00 01 00 69 04 00 00 00"),
        recordCase<CClubFeatureInfo>(
            "ClubFeatureInfo", 45,
            [](CClubFeatureInfo& r)
            {
                r.m_clb = 2;
                r.m_FT = 'Q';
                r.m_on = true;
                r.m_exp = CString("e");
                r.m_expc = 3;
                r.m_lvl = 4;
                // Four numbers from 3 to 6 follow the date in four bytes each, in the order of the
                // assignments, so two swapped fields would show in the text and in the bytes.
                r.m_lcmmgr = 5;
                r.m_lcmmbr = 6;
                r.m_latcu = true;
                r.m_latju = true;
            },
            "CClubFeatureInfo( clb=2, FT=default, on=1, exp=e, expc=3, lvl=4, lcmmgr=5, lcmmbr=6, latcu=1, "
            "latju=1 )",
            "00 00 00 00 58 00 " + kNoDateHex + " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
            "02 00 00 00 51 01 01 00 65 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 01 01"),
        recordCase<CJackpotGameInfo>(
            "JackpotGameInfo", 10,
            [](CJackpotGameInfo& r)
            {
                // The constructor takes the table id first and the game id second. The assignment
                // replaces the whole record, so it has to come before the two amounts are set.
                r = CJackpotGameInfo(7, 9);
                r.m_jpp = 100;
                r.m_jrp = -5;
            },
            "CGameInfo( tableId=7, gameId=9, jpp=100, jrp=-5)", "00 00 00 00 00 00 00 00 00 00",
            "07 00 00 00 09 00 00 00 44 03 00 25"),
        recordCase<CInsuranceOffer>(
            "InsuranceOffer", 9,
            [](CInsuranceOffer& r)
            {
                // An untouched offer sends FF in this field, so an index of 0 stays distinct from
                // an unset one.
                r.m_favSeatIdx = 3;
                r.m_potIdx = 1;
                r.m_pot = 100;
                // The timeout uses the seven-bit form, AC 02 for 300, while the pot just above
                // uses the five-bit form with a sign, 44 03 00 for 100.
                r.m_timeout = 300;
                r.m_mandatory = 5;
                r.m_secure = 6;
                r.m_max = -1;
                // The outs of the offer are a list of cards, sent as 02 00 33 and printed as
                // 2c;As. The outs of a seat, in the next line, are a plain number.
                r.m_outs = {0, 51};
                // 0.25f is exact in binary, so widening it to the eight-byte double on the wire,
                // 0x3FD0000000000000 with the low byte first, loses nothing. A value such as 0.1f
                // would bring rounding into the bytes.
                r.m_seats = {CInsuranceOffer::CSeat(1, 0.25f, 2)};
            },
            "InsuranceOffer( favSeatIdx=3, potIdx=1, pot=100, timeout=300, mandatory=5, secure=6, max=-1, "
            "outs=2c;As, seats=[( idx=1, win=0.25, outs=2) ]",
            "FF 00 00 00 00 00 00 00 00",
            "03 01 44 03 00 AC 02 05 06 21 02 00 33 01 01 00 00 00 00 00 00 D0 3F 02"),
        recordCase<CGameReplayInfo>("GameReplayInfo", 8 + CTableInfo().size(), fillReplay, replayText(),
                                    "00 00 00 00 " + toHex(wireOf(CTableInfo())) + " 00 00 00 00"),
        recordCase<CCountryInfo>(
            "CountryInfo", 20,
            [](CCountryInfo& r)
            {
                r.m_id = 4;
                r.m_isoCode = CString("DE");
                r.m_phoneFormat = CString("p");
                r.m_name = CString("n");
                r.m_registrationEnabled = true;
                r.m_loginEnabled = true;
                // A default country already has a minimum age of 18, the 12 00 00 00 in its bytes,
                // so the row uses 21 to show that the field was written.
                r.m_minAgeToPlay = 21;
                r.m_dialCode = 49;
                // The skin key appears neither in the expected text nor in the filled bytes, so
                // the row also pins that setting it changes neither of them.
                r.m_skinKey = CString("country.de");
            },
            "CCountryInfo( id = 4, name = n, isoCode = DE, phoneFormat = p, registrationEnabled = 1, "
            "loginEnabled = 1, minAgeToPlay = 21, dialCode = 49 )",
            "00 00 00 00 00 00 00 00 00 00 00 00 12 00 00 00 00 00 00 00",
            "04 00 00 00 02 00 44 45 01 00 70 01 00 6E 01 01 15 00 00 00 31 00 00 00"),
        recordCase<CNameTranslation>(
            "NameTranslation", 6,
            [](CNameTranslation& r)
            {
                r.m_skin = CString("s");
                r.m_lang = CString("de");
                // The quote inside the value prints unescaped between the quotes that the text
                // adds, and on the wire it is an ordinary byte counted in the length: 03 00 61 22
                // 62.
                r.m_text = CString("a\"b");
            },
            "CNameTranslation( skin = s, lang = de, text = \"a\"b\" )", "00 00 00 00 00 00",
            "01 00 73 02 00 64 65 03 00 61 22 62"),
        recordCase<CLobbyStatDetail>(
            "LobbyStatDetail", 14,
            [](CLobbyStatDetail& r)
            {
                // Both codes print as numbers, 67 and 84, and go out as one byte each, 43 54. In a
                // default record the first is 00 and the second 50.
                r.m_dt = 'C';
                r.m_mt = 'T';
                r.m_n_tables = 1;
                r.m_n_players = 2;
                r.m_n_countries = 3;
            },
            "CLobbyStatDetail( dt=67 mt=84 n_tables=1 n_players=2 n_countries=3 )",
            "00 50 00 00 00 00 00 00 00 00 00 00 00 00", "43 54 01 00 00 00 02 00 00 00 03 00 00 00"),
        recordCase<CJackpotCandidateInfo>(
            "JackpotCandidateInfo", 8, [](CJackpotCandidateInfo& r) { r = CJackpotCandidateInfo(5, 6); },
            "CJackpotCandidateInfo( playerId=5, tableId=6 )", "00 00 00 00 00 00 00 00",
            "05 00 00 00 06 00 00 00"),
    };
}

} // namespace Poker::test
