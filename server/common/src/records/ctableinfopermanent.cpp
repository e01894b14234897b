#include "records/ctableinfopermanent.h"

#include "lobbywire.h"
#include "logic/fundsformat.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

#include <cstring>

namespace Poker
{

using namespace lobbywire;

void CTableInfoPermanent::markAsMixedGame()
{
    if (!m_mixedGameTypeName.empty())
    {
        m_gameType = '#';
        m_potType = 'F';
    }
}

void CTableInfoPermanent::writePermanentFields(std::ostream& os) const
{
    writeU32(os, m_tour);
    writeI8(os, m_gameType);
    writeStr(os, m_name);
    writeP64(os, m_smallBlind);
    writeP64(os, m_bigBlind);
    writeP64(os, m_ante);
    writeI8(os, m_potType);
    writeI8(os, m_moneyType);
    writeU8(os, static_cast<uint64_t>(m_speed));
    writeU8(os, m_seats);
    writeU32(os, m_flags);
    writeStr(os, m_tag);
    writeBool(os, m_requirePlayerTag);
    writeU32(os, m_templateTableId);
    writeU32(os, m_numRestraddleAllowed);
    writeU32(os, m_creatorId);
    writeStr(os, m_rakeTN);
    writeU8(os, m_decks);
    writeU8(os, m_ffMaxEntries);
    writeU8(os, m_ffOccupancy);
    writeU32(os, m_ffMinPlayers);
    writeBool(os, m_useGroupActivityFilter);
    writeStr(os, m_style);
    writeBool(os, m_isClubTable);
    writeBool(os, m_needClubOwnerConfirm);
    writeU32(os, m_club);
    writeU32(os, m_playTimeLimit);
    writeP64(os, m_minBuyinAmount);
    writeP64(os, m_maxBuyinAmount);
    writeStr(os, m_mixedGameTypeName);
    writeStr(os, m_cashTableName);
    writeI8(os, m_ipRestrictionMode);
    writeI8(os, m_gpsRestrictionMode);
    writeBool(os, m_useFixedRake);
    writeF64(os, m_fixedRakePart);
    writeP64(os, m_fixedRakeCap);
    writeI8(os, m_chineseContinuousPlay);
    writeStr(os, m_expectingStopStamp);
    writeBool(os, m_clubIsAutoResumedByNumPlayers);
    writeU8(os, static_cast<uint64_t>(m_clubAutoResumedNumPlayers));
    writeI8(os, m_runItTwiceMode);
    writeI8(os, m_balancedMode);
    writeVU32(os, m_rummyCardsOnHand);
    writeVU32(os, m_rummyNumDeals);
    writeP64(os, m_rabbitHuntingPrice);
    writeI8(os, m_rummyPoolType);
}

void CTableInfoPermanent::readPermanentFields(std::istream& is)
{
    m_tour = readU32(is);
    m_gameType = readI8(is);
    readStr(is, m_name);
    m_smallBlind = readP64(is);
    m_bigBlind = readP64(is);
    m_ante = readP64(is);
    m_potType = readI8(is);
    m_moneyType = readI8(is);
    m_speed = readU8(is);
    m_seats = readU8(is);
    m_flags = readU32(is);
    readStr(is, m_tag);
    m_requirePlayerTag = readBool(is);
    m_templateTableId = readU32(is);
    m_numRestraddleAllowed = readU32(is);
    m_creatorId = readU32(is);
    readStr(is, m_rakeTN);
    m_decks = readU8(is);
    m_ffMaxEntries = readU8(is);
    m_ffOccupancy = readU8(is);
    m_ffMinPlayers = readU32(is);
    m_useGroupActivityFilter = readBool(is);
    readStr(is, m_style);
    m_isClubTable = readBool(is);
    m_needClubOwnerConfirm = readBool(is);
    m_club = readU32(is);
    m_playTimeLimit = readU32(is);
    m_minBuyinAmount = readP64(is);
    m_maxBuyinAmount = readP64(is);
    readStr(is, m_mixedGameTypeName);
    readStr(is, m_cashTableName);
    m_ipRestrictionMode = static_cast<char>(readI8(is));
    m_gpsRestrictionMode = static_cast<char>(readI8(is));
    m_useFixedRake = readBool(is);
    m_fixedRakePart = readF64(is);
    m_fixedRakeCap = readP64(is);
    m_chineseContinuousPlay = static_cast<char>(readI8(is));
    readStr(is, m_expectingStopStamp);
    m_clubIsAutoResumedByNumPlayers = readBool(is);
    m_clubAutoResumedNumPlayers = readU8(is);
    m_runItTwiceMode = static_cast<char>(readI8(is));
    m_balancedMode = readI8(is);
    m_rummyCardsOnHand = readVU32(is);
    m_rummyNumDeals = readVU32(is);
    m_rabbitHuntingPrice = readP64(is);
    m_rummyPoolType = readI8(is);
}

std::uint64_t CTableInfoPermanent::permanentFieldsSize() const
{
    // The 30 fixed-width fields take 61 bytes.
    const std::uint64_t fixed = 61;
    return fixed + sizeStr(m_name) + sizeP64(m_smallBlind) + sizeP64(m_bigBlind) + sizeP64(m_ante) +
           sizeStr(m_tag) + sizeStr(m_rakeTN) + sizeStr(m_style) + sizeP64(m_minBuyinAmount) +
           sizeP64(m_maxBuyinAmount) + sizeStr(m_mixedGameTypeName) + sizeStr(m_cashTableName) +
           sizeP64(m_fixedRakeCap) + sizeStr(m_expectingStopStamp) + sizeVU32(m_rummyCardsOnHand) +
           sizeVU32(m_rummyNumDeals) + sizeP64(m_rabbitHuntingPrice);
}

void CTableInfoPermanent::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writePermanentFields(os);
}

void CTableInfoPermanent::read(std::istream& is)
{
    CTableInfoPermanent r(*this);
    r.m_tableId = readU32(is);
    r.readPermanentFields(is);
    *this = std::move(r);
}

std::uint64_t CTableInfoPermanent::size() const
{
    return 4 + permanentFieldsSize();
}

void CTableInfoPermanent::appendPermanentItems(CString& text) const
{
    text += ", tour=";
    appendDecimal(text, m_tour);
    text += ", name=";
    text += m_name;
    text += ", GT=";
    text += gameTypeKey(m_gameType);
    text += ", PType=";
    text += potTypeKey(m_potType);
    text += ", MT=";
    text += moneyTypeKey(m_moneyType);
    text += ", blinds=";
    text += formatFundsWithCurrency(m_smallBlind, m_moneyType, true, true, false);
    text += "/";
    text += formatFundsWithCurrency(m_bigBlind, m_moneyType, true, true, false);
    text += ", speed=";
    text += gameSpeedKey(m_speed);
    text += ", seats=";
    appendDecimal(text, static_cast<unsigned long long>(m_seats));
    text += " ante=";
    appendDecimal(text, m_ante);
    text += " decks=";
    appendDecimal(text, static_cast<unsigned long long>(m_decks));
    text += " tag=";
    text += m_tag;
    text += " requirePlayerTag=";
    appendDigit(text, m_requirePlayerTag);
    text += " templateTableId=";
    appendDecimal(text, m_templateTableId);
    text += " numRestraddleAllowed=";
    appendDecimal(text, m_numRestraddleAllowed);
    text += " creatorId=";
    appendDecimal(text, m_creatorId);
    text += " rakeTN=";
    text += m_rakeTN;
    text += " ffMaxEntries=";
    appendDecimal(text, static_cast<unsigned long long>(m_ffMaxEntries));
    text += " ffOccupancy=";
    appendDecimal(text, static_cast<unsigned long long>(m_ffOccupancy));
    text += " ffMinPlayers=";
    appendDecimal(text, static_cast<unsigned long long>(m_ffMinPlayers));
    text += " useGroupActivityFilter=";
    appendDigit(text, m_useGroupActivityFilter);
    text += " style=";
    text += m_style;
    text += " isClubTable=";
    appendDigit(text, m_isClubTable);
    text += " needClubOwnerConfirm=";
    appendDigit(text, m_needClubOwnerConfirm);
    text += " club=";
    appendDecimal(text, m_club);
    text += " playTimeLimit=";
    appendDecimal(text, static_cast<unsigned long long>(m_playTimeLimit));
    text += " minBuyinAmount=";
    appendDecimal(text, m_minBuyinAmount);
    text += " maxBuyinAmount=";
    appendDecimal(text, m_maxBuyinAmount);
    text += " mixedGameTypeName=";
    text += m_mixedGameTypeName;
    text += " cashTableName=";
    text += m_cashTableName;
    text += " ipRestrictionMode=";
    appendCodeChar(text, m_ipRestrictionMode);
    text += " gpsRestrictionMode=";
    appendCodeChar(text, m_gpsRestrictionMode);
    text += " chineseContinuousPlay=";
    appendCodeChar(text, m_chineseContinuousPlay);
    text += " useFixedRake=";
    appendDigit(text, m_useFixedRake);
    text += " fixedRakePart=";
    text += CString::fromDouble(m_fixedRakePart);
    text += " fixedRakeCap=";
    appendDecimal(text, m_fixedRakeCap);
    text += " expectingStopStamp=";
    text += m_expectingStopStamp;
    text += " clubIsAutoResumedByNumPlayers=";
    appendDigit(text, m_clubIsAutoResumedByNumPlayers);
    text += " clubAutoResumedNumPlayers=";
    appendDecimal(text, m_clubAutoResumedNumPlayers);
    text += " runItTwiceMode=";
    appendCodeChar(text, m_runItTwiceMode);
    text += " balancedMode=";
    appendCodeChar(text, m_balancedMode & 0xFF);
    text += " rummyCardsOnHand=";
    appendDecimal(text, static_cast<unsigned long long>(m_rummyCardsOnHand));
    text += " rummyNumDeals=";
    appendDecimal(text, static_cast<unsigned long long>(m_rummyNumDeals));
    text += " rummyPoolType=";
    appendDecimal(text, m_rummyPoolType);
    text += " rabbitHuntingPrice=";
    appendDecimal(text, m_rabbitHuntingPrice);
    text += " [";
    text += hasFlag(flagPrivate) ? "P" : "_";
    text += hasFlag(flagM) ? "M" : "_";
    text += hasFlag(kJackpotFlags) ? "J" : "_";
    text += hasFlag(flagStraddle) ? "S" : "_";
    text += hasFlag(flagFastFold) ? "F" : "_";
    text += hasFlag(flagAnteOnly) ? "A" : "_";
    text += hasFlag(flagWildJokersMarked) ? "Rj" : "_";
    text += "]";
}

CString CTableInfoPermanent::toString() const
{
    CString text(kRecordTextReserve);
    appendHead(text);
    appendPermanentItems(text);
    return text;
}

bool CTableInfoPermanent::permanentFieldsEqual(const CTableInfoPermanent& o) const
{
    return m_tour == o.m_tour && m_gameType == o.m_gameType && sameText(m_name, o.m_name) &&
           m_smallBlind == o.m_smallBlind && m_bigBlind == o.m_bigBlind && m_ante == o.m_ante &&
           m_potType == o.m_potType && m_moneyType == o.m_moneyType && m_speed == o.m_speed &&
           m_seats == o.m_seats && m_flags == o.m_flags && sameText(m_tag, o.m_tag) &&
           m_requirePlayerTag == o.m_requirePlayerTag && m_templateTableId == o.m_templateTableId &&
           m_numRestraddleAllowed == o.m_numRestraddleAllowed && m_creatorId == o.m_creatorId &&
           sameText(m_rakeTN, o.m_rakeTN) && m_decks == o.m_decks && m_ffMaxEntries == o.m_ffMaxEntries &&
           m_ffOccupancy == o.m_ffOccupancy && m_ffMinPlayers == o.m_ffMinPlayers &&
           m_useGroupActivityFilter == o.m_useGroupActivityFilter && sameText(m_style, o.m_style) &&
           m_isClubTable == o.m_isClubTable && m_needClubOwnerConfirm == o.m_needClubOwnerConfirm &&
           m_club == o.m_club && m_playTimeLimit == o.m_playTimeLimit &&
           m_minBuyinAmount == o.m_minBuyinAmount && m_maxBuyinAmount == o.m_maxBuyinAmount &&
           sameText(m_mixedGameTypeName, o.m_mixedGameTypeName) &&
           sameText(m_cashTableName, o.m_cashTableName) && m_ipRestrictionMode == o.m_ipRestrictionMode &&
           m_gpsRestrictionMode == o.m_gpsRestrictionMode && m_useFixedRake == o.m_useFixedRake &&
           m_fixedRakePart == o.m_fixedRakePart && m_fixedRakeCap == o.m_fixedRakeCap &&
           m_chineseContinuousPlay == o.m_chineseContinuousPlay &&
           sameText(m_expectingStopStamp, o.m_expectingStopStamp) &&
           m_clubIsAutoResumedByNumPlayers == o.m_clubIsAutoResumedByNumPlayers &&
           m_clubAutoResumedNumPlayers == o.m_clubAutoResumedNumPlayers &&
           m_runItTwiceMode == o.m_runItTwiceMode && m_balancedMode == o.m_balancedMode &&
           m_rummyCardsOnHand == o.m_rummyCardsOnHand && m_rummyNumDeals == o.m_rummyNumDeals &&
           m_rabbitHuntingPrice == o.m_rabbitHuntingPrice && m_rummyPoolType == o.m_rummyPoolType;
}

bool CTableInfoPermanent::operator==(const CTableInfoPermanent& other) const
{
    return m_tableId == other.m_tableId && permanentFieldsEqual(other);
}

} // namespace Poker
