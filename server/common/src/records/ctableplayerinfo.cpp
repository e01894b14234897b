#include "records/ctableplayerinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTablePlayerInfo::writeFields(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeStr(os, m_playerNick);
    writeStr(os, m_playerCity);
    writeP64(os, m_cash);
    writeU32(os, m_playerRate);
    writeVU32(os, m_playerAvatar);
    writeVU32(os, m_playerLevel);
    writeBool(os, m_pro);
    writeI32(os, m_proColor);
    writeStr(os, m_displayName);
    writeStr(os, m_playerCountry);
    writeU8(os, m_entryCnt);
    writeU8(os, m_extraEntryIdx);
    writeBool(os, m_bounty);
    writeP64(os, m_bntyKnockoutReward);
    // The entry index travels here, after the bounty fields.
    writeU8(os, m_playerEntryIdx);
    writeI8(os, m_entryState);
    writeU8(os, m_leavedEntriesMask);
    writeU8(os, m_seatIdx);
    writeBool(os, m_isSeatReserved);
    writeStr(os, m_playerName);
    writeStr(os, m_playerFamilyName);
    writeStr(os, m_tag2);
    writeStr(os, m_lastPlayerActivity);
    writeBool(os, m_isRabbitHuntingPurchased);
}

void CTablePlayerInfo::readFields(std::istream& is)
{
    m_playerId = readU32(is);
    readStr(is, m_playerNick);
    readStr(is, m_playerCity);
    m_cash = readP64(is);
    m_playerRate = readU32(is);
    m_playerAvatar = readVU32(is);
    m_playerLevel = readVU32(is);
    m_pro = readBool(is);
    m_proColor = readI32(is);
    readStr(is, m_displayName);
    readStr(is, m_playerCountry);
    m_entryCnt = readU8(is);
    m_extraEntryIdx = readU8(is);
    m_bounty = readBool(is);
    m_bntyKnockoutReward = readP64(is);
    m_playerEntryIdx = readU8(is);
    m_entryState = readI8(is);
    m_leavedEntriesMask = readU8(is);
    m_seatIdx = readU8(is);
    m_isSeatReserved = readBool(is);
    readStr(is, m_playerName);
    readStr(is, m_playerFamilyName);
    readStr(is, m_tag2);
    readStr(is, m_lastPlayerActivity);
    m_isRabbitHuntingPurchased = readBool(is);
}

std::uint64_t CTablePlayerInfo::fieldsSize() const
{
    // id 4, rate 4, pro 1, colour 4, entry counts 2, bounty 1, entry index, state,
    // mask and seat 4, reserved 1, rabbit hunting 1.
    return 22 + sizeStr(m_playerNick) + sizeStr(m_playerCity) + sizeP64(m_cash) + sizeVU32(m_playerAvatar) +
           sizeVU32(m_playerLevel) + sizeStr(m_displayName) + sizeStr(m_playerCountry) +
           sizeP64(m_bntyKnockoutReward) + sizeStr(m_playerName) + sizeStr(m_playerFamilyName) +
           sizeStr(m_tag2) + sizeStr(m_lastPlayerActivity);
}

void CTablePlayerInfo::write(std::ostream& os) const
{
    writeFields(os);
}

void CTablePlayerInfo::read(std::istream& is)
{
    CTablePlayerInfo r(*this);
    r.readFields(is);
    *this = std::move(r);
}

std::uint64_t CTablePlayerInfo::size() const
{
    return fieldsSize();
}

CString CTablePlayerInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += className();
    text += "( ";
    text += toStringFields();
    text += " )";
    return text;
}

CString CTablePlayerInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "playerId=";
    appendDecimal(text, m_playerId);
    text += ", playerNick=";
    text += m_playerNick;
    text += ", playerCity=";
    text += m_playerCity;
    text += ", cash=";
    appendDecimal(text, m_cash);
    text += ", playerRate=";
    appendDecimal(text, m_playerRate);
    text += ", playerAvatar=";
    appendDecimal(text, m_playerAvatar);
    text += ", playerLevel=";
    appendDecimal(text, m_playerLevel);
    text += ", pro=";
    text += m_pro ? "true" : "false";
    text += ", proColor=";
    appendDecimal(text, m_proColor);
    text += ", displayName=";
    text += m_displayName;
    text += ", playerCountry=";
    text += m_playerCountry;
    text += ", bounty=";
    text += m_bounty ? "true" : "false";
    text += ", bntyKnockoutReward=";
    appendDecimal(text, m_bntyKnockoutReward);
    text += ", playerEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerEntryIdx));
    text += ", entryState=";
    appendDecimal(text, m_entryState);
    text += ", leavedEntriesMask=";
    appendDecimal(text, static_cast<unsigned>(m_leavedEntriesMask));
    text += ", entryCnt=";
    appendDecimal(text, static_cast<unsigned long long>(m_entryCnt));
    text += ", extraEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_extraEntryIdx));
    text += ", seatIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_seatIdx));
    text += ", isSeatReserved=";
    text += m_isSeatReserved ? "true" : "false";
    text += ", playerName=";
    text += m_playerName;
    text += ", playerFamilyName=";
    text += m_playerFamilyName;
    text += ", tag2=";
    text += m_tag2;
    text += ", lastPlayerActivity=";
    text += m_lastPlayerActivity;
    text += ", is-rabbit-hunting-purchased=";
    text += m_isRabbitHuntingPurchased ? "1" : "0";
    return text;
}

bool CTablePlayerInfo::operator==(const CTablePlayerInfo& o) const
{
    return m_playerEntryIdx == o.m_playerEntryIdx && m_playerId == o.m_playerId &&
           m_playerNick == o.m_playerNick && m_playerCity == o.m_playerCity && m_cash == o.m_cash &&
           m_playerRate == o.m_playerRate && m_playerAvatar == o.m_playerAvatar &&
           m_playerLevel == o.m_playerLevel && m_pro == o.m_pro && m_proColor == o.m_proColor &&
           m_displayName == o.m_displayName && m_playerCountry == o.m_playerCountry &&
           m_entryCnt == o.m_entryCnt && m_extraEntryIdx == o.m_extraEntryIdx && m_bounty == o.m_bounty &&
           m_bntyKnockoutReward == o.m_bntyKnockoutReward && m_entryState == o.m_entryState &&
           m_leavedEntriesMask == o.m_leavedEntriesMask && m_seatIdx == o.m_seatIdx &&
           m_isSeatReserved == o.m_isSeatReserved && m_playerName == o.m_playerName &&
           m_playerFamilyName == o.m_playerFamilyName && m_tag2 == o.m_tag2 &&
           m_lastPlayerActivity == o.m_lastPlayerActivity &&
           m_isRabbitHuntingPurchased == o.m_isRabbitHuntingPurchased;
}

void CTablePlayerInfoEx::writeExFields(std::ostream& os) const
{
    writeBool(os, m_chatDisabled);
}

void CTablePlayerInfoEx::readExFields(std::istream& is)
{
    m_chatDisabled = readBool(is);
}

void CTablePlayerInfoEx::write(std::ostream& os) const
{
    writeFields(os);
    writeExFields(os);
}

void CTablePlayerInfoEx::read(std::istream& is)
{
    CTablePlayerInfoEx r(*this);
    r.readFields(is);
    r.readExFields(is);
    *this = std::move(r);
}

std::uint64_t CTablePlayerInfoEx::size() const
{
    return fieldsSize() + 1;
}

CString CTablePlayerInfoEx::toStringFields() const
{
    CString text = CTablePlayerInfo::toStringFields();
    text += ", chatDisabled=";
    text += m_chatDisabled ? "true" : "false";
    return text;
}

bool CTablePlayerInfoEx::operator==(const CTablePlayerInfoEx& other) const
{
    return CTablePlayerInfo::operator==(other) && m_chatDisabled == other.m_chatDisabled;
}

} // namespace Poker
