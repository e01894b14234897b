/*
 * Builds the rows that pin the text and the byte form of the listener, game, chat, money,
 * connected player and buy-in return records. Each row gives a name, the length of a default
 * record, a filler lambda, the text expected of the filled record and one or two hex strings:
 * first the default bytes, then, where present, the filled ones. Filler, text and second hex
 * string describe the same values, so a changed value has to be carried through all of them.
 * Multi-byte numbers are little-endian, and strings carry a two-byte length in front.
 */
#include "recordtable.h"

#include "records/game/cgamedonecallback.h"
#include "records/game/cgameinfo.h"
#include "records/game/chandhistoryrec.h"
#include "records/game/cparticipationinfo.h"
#include "records/money/ccashinfo.h"
#include "records/money/ccouponinfo.h"
#include "records/money/ctranshistoryrec.h"
#include "records/player/cconnectedplayerinfo.h"
#include "records/room/cchatmessageinfo.h"
#include "records/room/clistenerinfo.h"
#include "records/tournament/cbuyinandentryfeereturn.h"

namespace Poker::test
{

namespace
{

// Codes that no built-in converter table holds print as "default" whether or not the
// converters are loaded, so these rows do not depend on what ran before them.
constexpr int kUnlistedCode = 'Z';

// Builds a short participation for the CGameDoneCallback row. Fields left alone keep their
// defaults, which is why that row expects pot=0, rake=0 and outRound=0. Both nested entries get
// the same bet and cards, so they differ only in player id and win flag.
CGameDoneCallbackParticipation callbackParticipation(uint32_t playerId, bool won)
{
    CGameDoneCallbackParticipation p;
    p.m_playerId = playerId;
    p.m_bet = 10;
    p.m_isWin = won;
    // The cards go on the wire as a count and one byte each, 02 33 2F, and the text joins the same
    // indexes as 51;47.
    p.m_highComb.setCards({51, 47});
    return p;
}

} // namespace

// Returns the rows by value in the order listed. The braces build an initializer list whose
// elements are copied into the vector, so CRecordCase has to stay copyable. The lambdas capture
// nothing and write into the record passed by reference; a field they skip keeps its default in
// the text and in the filled bytes.
std::vector<CRecordCase> listenerAndGameRecordCases()
{
    return {
        recordCase<CListenerInfo>(
            "ListenerInfo", 43,
            [](CListenerInfo& r)
            {
                // The default bytes are not all zero: socket type, protocol and SSL version start
                // as Simple, Binary and TLSv1. With their lengths these strings take 8, 8 and 7
                // bytes, and the 14 bytes before and 6 after them bring the total to 43.
                r.m_channel = "lobby";
                r.m_address = "a.example";
                // 20001 is 0x4E21 and fills four bytes as 21 4E 00 00. The listen port is one
                // higher, so mixing up the two ports would show in the lowest byte.
                r.m_port = 20001;
                r.m_listenAddress = "0.0.0.0";
                r.m_listenPort = 20002;
                r.m_socketType = "SSL";
                r.m_protocolType = "JSON";
                r.m_sslVersion = "TLSv1_2";
                r.m_frameType = "ws";
                // The text says only Yes for certificate and CA data, while the wire carries the
                // contents, here one character behind its length: 01 00 43 and 01 00 41.
                r.m_certData = "C";
                r.m_caData = "A";
            },
            "CListenerInfo( channel=lobby, socket=SSL, protocol=JSON, ssl-version=TLSv1_2, frame-type=ws, "
            "address=a.example, port=20001, listen-address=0.0.0.0, listen-port=20002, cert-data=Yes, "
            "ca-data=Yes",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "06 00 53 69 6D 70 6C 65 06 00 42 69 6E 61 72 79 05 00 54 4C 53 76 31 00 00 00 00 00 00",
            "05 00 6C 6F 62 62 79 09 00 61 2E 65 78 61 6D 70 6C 65 21 4E 00 00 07 00 30 2E 30 2E 30 2E 30 22 "
            "4E 00 00 03 00 53 53 4C 04 00 4A 53 4F 4E 07 00 54 4C 53 76 31 5F 32 02 00 77 73 01 00 43 01 00 "
            "41"),
        recordCase<CGameInfo>(
            "GameInfo", 22,
            [](CGameInfo& r)
            {
                r.m_id = 7;
                r.m_tabId = 8;
                r.m_ffRealTabId = 9;
                r.m_startedStamp = "s";
                r.m_endedStamp = "e";
                // A compact amount keeps its low five bits in the first byte. 100 is 3 * 32 + 4,
                // so that byte is 0x40 + 4 = 44 and the 3 follows in two bytes, giving 44 03 00.
                r.m_rake = 100;
                // The three lists cover the edge values: -1 prints as ## and is sent as FF, 0
                // prints as 2c and 52 as Joker. Each list has its own count byte in front.
                r.m_firstCards = {51, -1};
                r.m_secondCards = {0};
                r.m_thirdCards = {52};
                // Both codes close the filled bytes as 5A 5A, although the text prints them before
                // the rake.
                r.m_gameType = kUnlistedCode;
                r.m_potType = kUnlistedCode;
            },
            "CGameInfo( id=7, tabId=8, ffRealTabId=9, gameType=default, potType=default, rake=100, {As ##}, "
            "{2c}, {Joker}, [s - e] )",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 48 46",
            "07 00 00 00 08 00 00 00 09 00 00 00 01 00 73 01 00 65 44 03 00 02 33 FF 01 00 01 34 5A 5A"),
        recordCase<CParticipationInfo>(
            "ParticipationInfo", 25,
            [](CParticipationInfo& r)
            {
                r.m_plId = 11;
                r.m_plEntryIdx = 2;
                // 300 and 600 need the three-byte form: 4C 09 00 is 9 * 32 + 12, and 58 12 00 is
                // 18 * 32 + 24.
                r.m_bet = 300;
                r.m_pot = 600;
                r.m_isOut = true;
                r.m_isWin = true;
                r.m_outRnd = 3;
                // The text shows rake and rate points divided by 1000, so 1500 prints as 1.5 and
                // 250 as 0.25. The bytes carry the whole numbers, and the bet and pot are printed
                // unscaled.
                r.m_rake = 1500;
                r.m_ratePoints = 250;
                r.m_cards.setCards({51, 50});
                r.m_lastCashAmount = 1000;
                // This flag prints as 1, while the other flags of the record print as true.
                r.m_lastCashValid = true;
                r.m_cardsShown = true;
                r.m_isAway = true;
                r.m_isSB = true;
                r.m_isBB = true;
                r.m_insuranceCommission = 5;
                r.m_insurancePayment = 6;
                // The three point fields use another signed coding than the amounts: n from zero
                // up becomes 2n, a negative n becomes -2n - 1. So -3, 4 and -5 are sent as 05, 08
                // and 09.
                r.m_scorePoints = -3;
                r.m_wonPoints = 4;
                r.m_totalPoints = -5;
            },
            "CParticipationInfo( plId=11, plEntryIdx=2, bet=300, pot=600, isOut=true, outRnd=3, rake=1.5, "
            "ratePoints=0.25, lastCashAmount=1000, lastCashValid=1, isWin=true, cardsShown=true, "
            "isAway=true, "
            "isSB=true, isBB=true, insuranceCommission=5, insurancePayment=6, scorePoints=-3, wonPoints=4, "
            "totalPoints=-5, {As Ah} )",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
            "0B 00 00 00 02 4C 09 00 58 12 00 01 01 03 5C 2E 00 5A 07 00 02 33 32 00 48 1F 00 01 01 01 01 01 "
            "05 06 05 08 09"),
        recordCase<CGameDoneCallbackParticipation>(
            "GameDoneCallbackParticipation", 15,
            [](CGameDoneCallbackParticipation& r)
            {
                r.m_playerId = 12;
                r.m_bet = 40;
                r.m_pot = 80;
                r.m_rake = 2;
                r.m_isOut = true;
                r.m_outRound = 2;
                r.m_isWin = true;
                // The callback prints raw card indexes joined by semicolons, not card names as
                // CParticipationInfo does. This row has no filled bytes; the nested entries of the
                // next row show a partly filled participation on the wire.
                r.m_highComb.setCards({51, 47, 43});
                r.m_isAway = true;
                r.m_isSB = true;
                r.m_isBB = true;
            },
            "playerId=12, bet=40, pot=80, rake=2, isOut=true, outRound=2, isWin=true, isAway=true, "
            "isSB=true, "
            "isBB=true, highComb=51;47;43",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
        recordCase<CGameDoneCallback>(
            "GameDoneCallback", 14,
            [](CGameDoneCallback& r)
            {
                r.m_gameId = 21;
                r.m_tableId = 22;
                r.m_totalRake = 7;
                r.m_startedStamp = "a";
                r.m_endedStamp = "b";
                // A count byte, 02, precedes the entries. Each entry takes 17 bytes: the 15 of a
                // default one plus its two cards. One loser and one winner put the win flag in
                // both states.
                r.m_participations = {callbackParticipation(1, false), callbackParticipation(2, true)};
            },
            "CGameDoneCallback gameId=21, tableId=22, totalRake=7, [a - b], participations=2\n"
            "[0] (playerId=1, bet=10, pot=0, rake=0, isOut=false, outRound=0, isWin=false, isAway=false, "
            "isSB=false, isBB=false, highComb=51;47)\n"
            "[1] (playerId=2, bet=10, pot=0, rake=0, isOut=false, outRound=0, isWin=true, isAway=false, "
            "isSB=false, isBB=false, highComb=51;47)\n",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00",
            "15 00 00 00 16 00 00 00 07 01 00 61 01 00 62 02 01 00 00 00 0A 00 00 00 00 00 02 33 2F 00 00 00 "
            "00 02 00 00 00 0A 00 00 00 00 01 02 33 2F 00 00 00 00"),
        recordCase<CHandHistoryRec>(
            "HandHistoryRec", 20,
            [](CHandHistoryRec& r)
            {
                r.m_gameId = 31;
                r.m_tableId = 32;
                r.m_tableName = "T1";
                // On the wire the end stamp and the result come before the start stamp, while the
                // text prints the start first and the result last. The three strings differ, so a
                // swapped pair would show in either form.
                r.m_gameEnd = "e";
                r.m_result = "won";
                r.m_gameStart = "s";
                r.m_gamePot = 1000;
                r.m_replayReady = true;
                // The bytes 05 30 25 00 FF 34 are the count and the five indexes. Mixing 0, -1 and
                // 52 with ordinary cards checks 2c, ## and Joker inside one list.
                r.m_tableCards.setCards({48, 37, 0, -1, 52});
                r.m_handCards.setCards({51, 50});
            },
            "CHandHistoryRec( gameId=31, tableId=32, tableName=T1, gameStart=s, gameEnd=e, gamePot=1000, "
            "tableCards={Ac Jd 2c ## Joker}, handCards={As Ah}, replayReady=true, result=won)",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
            "1F 00 00 00 20 00 00 00 02 00 54 31 01 00 65 03 00 77 6F 6E 01 00 73 48 1F 00 01 "
            "05 30 25 00 FF 34 02 33 32"),
        recordCase<CTransHistoryRec>(
            "TransHistoryRec", 20,
            [](CTransHistoryRec& r)
            {
                r.m_transactionId = 41;
                r.m_stamp = "t";
                r.m_type = 'D';
                r.m_subType = 3;
                r.m_amount = 12345;
                r.m_notes = "n";
                // Here the code prints as its number, 90 for 'Z', and not as "default"; the type
                // above prints as the letter D.
                r.m_moneyType = kUnlistedCode;
                r.m_bb = 7;
                r.m_ba = -9;
            },
            "CTransHistoryRec( transactionId=41, stamp=t, type=D, subType=3, amount=12345, notes=n, "
            "moneyType=90, bb=7, ba=-9)",
            "00 00 00 00 00 00 5F 00 00 00 00 00 00 00 00 00 00 5F 00 00"),
        recordCase<CChatMessageInfo>(
            "ChatMessageInfo", 17,
            [](CChatMessageInfo& r)
            {
                // Negative values appear in two widths: level -2 fills four bytes as FE FF FF FF,
                // message type -3 a single byte as FD. The message precedes its type on the wire
                // and follows it in the text.
                r.m_level = -2;
                r.m_creationTime = "12:00";
                r.m_authorId = 5;
                r.m_author = "bob";
                r.m_message = "hi";
                r.m_messageType = -3;
                r.m_mColor = "red";
            },
            "CChatMessageInfo( level=-2, creationTime=12:00, authorId=5, author=bob, messageType=-3, "
            "message=hi, m-color=red)",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00",
            "FE FF FF FF 05 00 31 32 3A 30 30 05 00 00 00 03 00 62 6F 62 02 00 68 69 FD 03 00 72 65 64"),
        recordCase<CCashInfo>(
            "CashInfo", 2, [](CCashInfo& r) { r = CCashInfo(kUnlistedCode, -100); },
            "cashInfo( mt=default, ma=-100 )", "5F 00", "5A 64 03 00"),
        recordCase<CCouponInfo>(
            "CouponInfo", 13,
            [](CCouponInfo& r)
            {
                r.m_id = 1;
                r.m_value = 50;
                // A default coupon already carries a type, the byte 53 ('S'), so 'B' shows that
                // the field was really written.
                r.m_type = 'B';
                r.m_expDate = "2027-01-01";
                r.m_plId = 9;
                r.m_used = true;
            },
            "CCouponInfo( id=1 value=50 type=B expDate=2027-01-01 plId=9 used=1 )",
            "00 00 00 00 00 53 00 00 00 00 00 00 00"),
        recordCase<CConnectedPlayerInfo>(
            "ConnectedPlayerInfo", 8,
            [](CConnectedPlayerInfo& r)
            {
                // An empty string still costs its two length bytes, so a default record takes 4 +
                // 2 + 2 = 8 bytes.
                r.m_id = 3;
                r.m_nick = "ann";
                r.m_ip = "127.0.0.1";
            },
            "CConnectedPlayerInfo( id=3, nick=ann, ip=127.0.0.1 )", "00 00 00 00 00 00 00 00"),
        recordCase<CBuyInAndEntryFeeReturn>(
            "BuyInAndEntryFeeReturn", 19,
            [](CBuyInAndEntryFeeReturn& r)
            {
                // The values run from 1 to 10 in wire order, so a swapped or dropped field shows
                // at once. The player id and the two transaction ids take four bytes each and the
                // other seven fields one, which makes 3 * 4 + 7 = 19.
                r.m_playerId = 1;
                r.m_plEntryIdx = 2;
                r.m_buyIn = 3;
                r.m_entryFee = 4;
                r.m_entryFeeTransactionId = 5;
                r.m_secondEntryFeeTransactionId = 6;
                r.m_bnty_knockoutValue = 7;
                r.m_extraBuyIn = 8;
                r.m_rebuyFee = 9;
                r.m_addonFee = 10;
            },
            "CBuyInAndEntryFeeReturn( playerId=1 plEntryIdx=2 buyIn=3 entryFee=4 entryFeeTransactionId=5 "
            "secondEntryFeeTransactionId=6 bnty_knockoutValue=7 extraBuyIn=8 rebuyFee=9 addonFee=10 )",
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
            "01 00 00 00 02 03 04 05 00 00 00 06 00 00 00 07 08 09 0A"),
    };
}

} // namespace Poker::test
