/*
 * Serializes, measures, prints and compares the state of one player's entry in a tournament. The
 * byte form has two shapes: a fixed head that identifies the entry and gives its change state, and
 * a long body that follows only when the record is not marked unchanged. write(), read(), size()
 * and toString() each branch on isUnchanged(), and the first three must agree on where the head
 * ends. Because the short shape carries no body, read() keeps the body values the object already
 * holds, so the same object has to be reused from one update to the next for them to survive.
 */
#include "records/cplayerintournamentinfo.h"

#include "lobbywire.h"
#include "logic/fundsformat.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

// The fields up to m_changeState form the head and are sent in both shapes. A field placed above
// the early return is also sent for unchanged records and has to be counted in the head of size();
// one placed below it belongs to the body.
void CPlayerInTournamentInfo::write(std::ostream& os) const
{
    writeU32(os, m_recordId);
    writeU32(os, m_id);
    writeU32(os, m_tournamentId);
    writeU8(os, m_plEntryIdx);
    writeU8(os, m_entryCnt);
    // The state closes the head because the reader needs it to know whether a body follows.
    writeI8(os, m_changeState);
    // Stopping here cuts the record to its 15-byte head. The receiver gets none of the body
    // values, so this shape is of use only to one that already holds them.
    if (isUnchanged())
    {
        return;
    }
    writeStr(os, m_nick);
    writeStr(os, m_city);
    writeVU32(os, m_level);
    writeI8(os, m_outLevel);
    writeP64(os, m_cash);
    writeI16(os, m_place);
    writeI16(os, m_placeTo);
    writeBool(os, m_participated);
    writeU32(os, m_playerRate);
    writeU32(os, m_tableId);
    writeP64(os, m_mainPrizeAmount);
    writeP64(os, m_secondPrizeAmount);
    writeP64(os, m_extraBuyIn);
    writeP64(os, m_rebuyFee);
    writeP64(os, m_addonFee);
    writeU32(os, m_numberRebuy);
    writeU32(os, m_numberAddon);
    writeI16(os, m_expectedPlace);
    writeI16(os, m_expectedPlaceTo);
    writeBool(os, m_withTicket);
    writeBool(os, m_pro);
    writeI32(os, m_proColor);
    writeU32(os, m_satelliteId);
    writeStr(os, m_displayName);
    writeStr(os, m_playerCountry);
    writeStr(os, m_playerName);
    writeStr(os, m_playerFamilyName);
    writeStr(os, m_tag2);
    writeU32(os, m_tableIdAtLeavingTournament);
    writeBool(os, m_wonTicket);
    // Avatar and level are VU32 and the amounts are P64, whose encoded lengths are taken from the
    // value; size() therefore measures them instead of counting them as fixed.
    writeVU32(os, m_avatar);
    writeI8(os, m_gender);
    writeU32(os, m_entryFeeTransactionId);
    writeU32(os, m_secondEntryFeeTransactionId);
    writeBool(os, m_wonGrantTicket);
    writeBool(os, m_bounty);
    writeBool(os, m_tournamentKnockout);
    writeP64(os, m_bntyKnockoutReward);
    writeP64(os, m_bntyPrize);
    writeBool(os, m_isRabbitHuntingPurchased);
}

void CPlayerInTournamentInfo::read(std::istream& is)
{
    // Copies the current object instead of starting from a default one: when the incoming record
    // is unchanged, the body fields of this copy are what the object ends up with. Working on a
    // copy also leaves the object as it was if a reader throws before the final assignment.
    CPlayerInTournamentInfo r(*this);
    r.m_recordId = readU32(is);
    r.m_id = readU32(is);
    r.m_tournamentId = readU32(is);
    r.m_plEntryIdx = readU8(is);
    r.m_entryCnt = readU8(is);
    // Has to be stored before isUnchanged() is asked, since until then the copy still holds the
    // state of the previous update.
    r.m_changeState = readI8(is);
    // The test is made on r, the record being read, and not on this object, whose state is the old
    // one. Testing the wrong one would read a body that was not sent, or leave body bytes in the
    // stream for the next reader.
    if (!r.isUnchanged())
    {
        readStr(is, r.m_nick);
        readStr(is, r.m_city);
        r.m_level = readVU32(is);
        r.m_outLevel = readI8(is);
        r.m_cash = readP64(is);
        r.m_place = readI16(is);
        r.m_placeTo = readI16(is);
        r.m_participated = readBool(is);
        r.m_playerRate = readU32(is);
        r.m_tableId = readU32(is);
        r.m_mainPrizeAmount = readP64(is);
        r.m_secondPrizeAmount = readP64(is);
        r.m_extraBuyIn = readP64(is);
        r.m_rebuyFee = readP64(is);
        r.m_addonFee = readP64(is);
        r.m_numberRebuy = readU32(is);
        r.m_numberAddon = readU32(is);
        r.m_expectedPlace = readI16(is);
        r.m_expectedPlaceTo = readI16(is);
        r.m_withTicket = readBool(is);
        r.m_pro = readBool(is);
        r.m_proColor = readI32(is);
        r.m_satelliteId = readU32(is);
        readStr(is, r.m_displayName);
        readStr(is, r.m_playerCountry);
        readStr(is, r.m_playerName);
        readStr(is, r.m_playerFamilyName);
        readStr(is, r.m_tag2);
        r.m_tableIdAtLeavingTournament = readU32(is);
        r.m_wonTicket = readBool(is);
        r.m_avatar = readVU32(is);
        r.m_gender = readI8(is);
        r.m_entryFeeTransactionId = readU32(is);
        r.m_secondEntryFeeTransactionId = readU32(is);
        r.m_wonGrantTicket = readBool(is);
        r.m_bounty = readBool(is);
        r.m_tournamentKnockout = readBool(is);
        r.m_bntyKnockoutReward = readP64(is);
        r.m_bntyPrize = readP64(is);
        r.m_isRabbitHuntingPurchased = readBool(is);
    }
    *this = std::move(r);
}

std::uint64_t CPlayerInTournamentInfo::size() const
{
    // Three 4-byte ids make 12 bytes, and the entry index, the entry count and the change state
    // add one byte each: 15.
    const std::uint64_t head = 15;
    // Must be the same test as in write(). An unchanged record measures 15 bytes however long its
    // strings are, even though they are still held in memory.
    if (isUnchanged())
    {
        return head;
    }
    // The 23 fixed-width fields of the body take 54 bytes.
    return head + 54 + sizeStr(m_nick) + sizeStr(m_city) + sizeVU32(m_level) + sizeP64(m_cash) +
           sizeP64(m_mainPrizeAmount) + sizeP64(m_secondPrizeAmount) + sizeP64(m_extraBuyIn) +
           sizeP64(m_rebuyFee) + sizeP64(m_addonFee) + sizeStr(m_displayName) + sizeStr(m_playerCountry) +
           sizeStr(m_playerName) + sizeStr(m_playerFamilyName) + sizeStr(m_tag2) + sizeVU32(m_avatar) +
           sizeP64(m_bntyKnockoutReward) + sizeP64(m_bntyPrize);
}

// Prints the short or the full shape by the same test that write() uses. The record id and the
// change state are not shown as numbers; an unchanged record is recognised by its mark.
CString CPlayerInTournamentInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerInTournamentInfo( id=";
    appendDecimal(text, m_id);
    // Here the id is followed directly by the entry index, so for player 7 with entry index 2 the
    // whole text is "CPlayerInTournamentInfo( id=7, plEntryIdx=2 [UNCHANGED] )". The tournament id
    // appears only in the full shape.
    if (isUnchanged())
    {
        text += ", plEntryIdx=";
        appendDecimal(text, static_cast<unsigned long long>(m_plEntryIdx));
        text += " [UNCHANGED] )";
        return text;
    }
    text += ", tournamentId=";
    appendDecimal(text, m_tournamentId);
    text += ", plEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_plEntryIdx));
    text += ", entryCnt=";
    appendDecimal(text, static_cast<unsigned long long>(m_entryCnt));
    text += ", nick=";
    text += m_nick;
    text += ", city=";
    text += m_city;
    text += ", level=";
    appendDecimal(text, m_level);
    text += ", outLevel=";
    appendDecimal(text, m_outLevel);
    text += ", cash=";
    // Cash is the one amount that goes through the funds formatter, with kMoneyTypeNone as its
    // money type.
    text += formatFundsWithCurrency(m_cash, kMoneyTypeNone, true, true, false);
    text += ", place=";
    appendDecimal(text, m_place);
    text += ", placeTo=";
    appendDecimal(text, m_placeTo);
    text += ", participated=";
    appendDigit(text, m_participated);
    text += ", playerRate=";
    appendDecimal(text, m_playerRate);
    text += ", tableId=";
    appendDecimal(text, m_tableId);
    text += ", mainPrizeAmount=";
    // This amount and the other prizes, fees and rewards are printed as plain decimals, so their
    // text need not look like that of cash for an equal value.
    appendDecimal(text, m_mainPrizeAmount);
    text += ", secondPrizeAmount=";
    appendDecimal(text, m_secondPrizeAmount);
    text += ", extraBuyIn=";
    appendDecimal(text, m_extraBuyIn);
    text += ", rebuyFee=";
    appendDecimal(text, m_rebuyFee);
    text += ", addonFee=";
    appendDecimal(text, m_addonFee);
    text += ", numberRebuy=";
    appendDecimal(text, m_numberRebuy);
    text += ", numberAddon=";
    appendDecimal(text, m_numberAddon);
    text += ", expectedPlace=";
    appendDecimal(text, m_expectedPlace);
    text += ", expectedPlaceTo=";
    appendDecimal(text, m_expectedPlaceTo);
    text += ", withTicket=";
    // Most flags in this text are digits, but m_pro below is spelled "true" or "false"; anything
    // that searches the text has to allow for both.
    appendDigit(text, m_withTicket);
    text += ", pro=";
    text += m_pro ? "true" : "false";
    text += ", proColor=";
    appendDecimal(text, m_proColor);
    text += ", satelliteId=";
    appendDecimal(text, m_satelliteId);
    text += ", displayName=";
    text += m_displayName;
    text += ", playerCountry=";
    text += m_playerCountry;
    text += ", playerName=";
    text += m_playerName;
    text += ", playerFamilyName=";
    text += m_playerFamilyName;
    text += ", tag2=";
    text += m_tag2;
    text += ", tableIdAtLeavingTournament=";
    appendDecimal(text, m_tableIdAtLeavingTournament);
    text += ", wonTicket=";
    appendDigit(text, m_wonTicket);
    text += ", avatar=";
    appendDecimal(text, m_avatar);
    // Gender is held as a code, and is printed through appendCodeChar() instead of as a decimal
    // like outLevel.
    text += ", gender=";
    appendCodeChar(text, m_gender);
    text += ", entryFeeTransactionId=";
    appendDecimal(text, m_entryFeeTransactionId);
    text += ", secondEntryFeeTransactionId=";
    appendDecimal(text, m_secondEntryFeeTransactionId);
    text += ", wonGrantTicket=";
    appendDigit(text, m_wonGrantTicket);
    text += ", bounty=";
    appendDigit(text, m_bounty);
    text += ", tournament-knockout=";
    appendDigit(text, m_tournamentKnockout);
    text += ", bntyKnockoutReward=";
    appendDecimal(text, m_bntyKnockoutReward);
    text += ", bntyPrize=";
    appendDecimal(text, m_bntyPrize);
    text += ", is-rabbit-hunting-purchased=";
    appendDigit(text, m_isRabbitHuntingPurchased);
    text += " )";
    return text;
}

// The change state takes part, so a record marked unchanged does not equal one with another state
// even when the body values match. Body fields are compared in both shapes, including values kept
// from an earlier read.
bool CPlayerInTournamentInfo::operator==(const CPlayerInTournamentInfo& o) const
{
    return m_recordId == o.m_recordId && m_id == o.m_id && m_plEntryIdx == o.m_plEntryIdx &&
           m_entryCnt == o.m_entryCnt && m_changeState == o.m_changeState && m_nick == o.m_nick &&
           m_city == o.m_city && m_level == o.m_level && m_outLevel == o.m_outLevel && m_cash == o.m_cash &&
           m_place == o.m_place && m_placeTo == o.m_placeTo && m_participated == o.m_participated &&
           m_playerRate == o.m_playerRate && m_tableId == o.m_tableId &&
           m_mainPrizeAmount == o.m_mainPrizeAmount && m_secondPrizeAmount == o.m_secondPrizeAmount &&
           m_extraBuyIn == o.m_extraBuyIn && m_rebuyFee == o.m_rebuyFee && m_addonFee == o.m_addonFee &&
           m_numberRebuy == o.m_numberRebuy && m_numberAddon == o.m_numberAddon &&
           m_expectedPlace == o.m_expectedPlace && m_expectedPlaceTo == o.m_expectedPlaceTo &&
           m_withTicket == o.m_withTicket && m_pro == o.m_pro && m_proColor == o.m_proColor &&
           m_satelliteId == o.m_satelliteId && m_displayName == o.m_displayName &&
           m_playerCountry == o.m_playerCountry && m_playerName == o.m_playerName &&
           m_playerFamilyName == o.m_playerFamilyName && m_tag2 == o.m_tag2 &&
           m_tableIdAtLeavingTournament == o.m_tableIdAtLeavingTournament && m_wonTicket == o.m_wonTicket &&
           m_avatar == o.m_avatar && m_gender == o.m_gender &&
           m_entryFeeTransactionId == o.m_entryFeeTransactionId &&
           m_secondEntryFeeTransactionId == o.m_secondEntryFeeTransactionId &&
           m_wonGrantTicket == o.m_wonGrantTicket && m_bounty == o.m_bounty &&
           m_tournamentKnockout == o.m_tournamentKnockout && m_bntyKnockoutReward == o.m_bntyKnockoutReward &&
           m_bntyPrize == o.m_bntyPrize && m_isRabbitHuntingPurchased == o.m_isRabbitHuntingPurchased;
}

} // namespace Poker
