#include "records/ctournamentinfo.h"

#include "lobbywire.h"
#include "prizemath.h"
#include "records/recordtext.h"

#include <cstring>

namespace Poker
{

using namespace lobbywire;

namespace
{

struct CFlagPlace
{
    uint32_t bit;
    const char* letters;
};

const CFlagPlace kFlagPlaces[] = {
    {CTournamentInfo::flagPasswordProtected, "Pr"},
    {CTournamentInfo::flagBr, "Br"},
    {CTournamentInfo::flagBa, "Ba"},
    {CTournamentInfo::flagRe, "Re"},
    {CTournamentInfo::flagAc, "Ac"},
    {CTournamentInfo::flagAp, "Ap"},
    {CTournamentInfo::flagSatellite, "Sa"},
    {CTournamentInfo::flagPa, "Pa"},
    {CTournamentInfo::flagShootout, "So"},
    {CTournamentInfo::flagRebuy, "Rb"},
    {CTournamentInfo::flagRebuy2, "R2"},
    {CTournamentInfo::flagAddon, "Ad"},
    {CTournamentInfo::flagLateRegistration, "Lr"},
    {CTournamentInfo::flagAh, "Ah"},
};

} // namespace

CTournamentInfo& CTournamentInfo::operator=(CTournamentInfo&& other)
{
    if (this != &other)
    {
        std::set<uint32_t> activities;
        activities.swap(other.m_groupActivities);
        // The strings are copied, as a copy assignment does; only the set moves.
        *this = static_cast<const CTournamentInfo&>(other);
        m_groupActivities.swap(activities);
    }
    return *this;
}

void CTournamentInfo::writeFields(std::ostream& os) const
{
    writeStr(os, m_name);
    writeI8(os, m_state);
    writeStr(os, m_start);
    writeP64(os, m_buyIn);
    writeP64(os, m_fee);
    writeU32(os, m_numPlayersRegistered);
    writeU32(os, m_numPlayersLeft);
    writeI8(os, m_gameType);
    writeI8(os, m_moneyType);
    writeU8(os, static_cast<uint64_t>(m_speed));
    writeI8(os, m_potType);
    writeI8(os, m_tournamentType);
    writeU32(os, m_maxPl);
    writeU32(os, m_flags);
    writeP64(os, m_guaranteedPrizePool);
    writeU32(os, m_tblSize);
    writeU32(os, m_numPlayersWithTickets);
    writeU32(os, m_numPlayersNotParticipated);
    writeU32(os, m_numPlayersKicked);
    writeI8(os, m_prizeDistribution);
    writeI8(os, m_auxType);
    writeU32(os, m_feeSharePercent);
    writeBool(os, m_playerRegistered);
    writeBool(os, m_playerReEntryPossible);
    writeStr(os, m_grantTicketTName);
    writeI8(os, m_entryMethod);
    writeStr(os, m_colorMark);
    writeU32(os, m_grantTicketTId);
    writeU32(os, m_lvlTime);
    writeStr(os, m_style);
    writeBool(os, m_bnty_useKnockout);
    writeP64(os, m_bnty_knockoutValue);
    writeBool(os, m_bnty_useProgressiveKnockout);
    writeF64(os, m_bnty_progressiveKnockoutPart);
    writeBool(os, m_bnty_useBounty);
    writeP64(os, m_bnty_bountyValue);
    writeBool(os, m_bnty_useBountyPro);
    writeP64(os, m_bnty_bountyProValue);
    writeI8(os, m_bnty_MoneyType);
    writeU32(os, m_maxEntries);
    writeU32(os, m_entryUnionNumPlayers);
    writeU32(os, m_fastFoldOccupancy);
    writeU32(os, m_fastFoldMinPlayers);
    writeU32(os, m_fastFoldFinalStageNumPlayers);
    writeU32(os, m_reEntryTimeLimit);
    writeU32(os, m_gameServerId);
    writeVU32(os, m_groupActivities.size());
    for (uint32_t activity : m_groupActivities)
    {
        writeVU32(os, activity);
    }
    writeStr(os, m_mixedGameTypeName);
    writeI8(os, m_ipRestrictionMode);
    writeI8(os, m_gpsRestrictionMode);
    writeI8(os, m_chineseContinuousPlay);
    writeBool(os, m_needClubOwnerConfirm);
    writeU32(os, m_club);
    writeP64(os, m_clubBuyinCommission);
}

void CTournamentInfo::readFields(std::istream& is)
{
    readStr(is, m_name);
    m_state = readI8(is);
    readStr(is, m_start);
    m_buyIn = readP64(is);
    m_fee = readP64(is);
    m_numPlayersRegistered = readU32(is);
    m_numPlayersLeft = readU32(is);
    m_gameType = readI8(is);
    m_moneyType = readI8(is);
    m_speed = readU8(is);
    m_potType = readI8(is);
    m_tournamentType = readI8(is);
    m_maxPl = readU32(is);
    m_flags = readU32(is);
    m_guaranteedPrizePool = readP64(is);
    m_tblSize = readU32(is);
    m_numPlayersWithTickets = readU32(is);
    m_numPlayersNotParticipated = readU32(is);
    m_numPlayersKicked = readU32(is);
    m_prizeDistribution = readI8(is);
    m_auxType = readI8(is);
    m_feeSharePercent = readU32(is);
    m_playerRegistered = readBool(is);
    m_playerReEntryPossible = readBool(is);
    readStr(is, m_grantTicketTName);
    m_entryMethod = readI8(is);
    readStr(is, m_colorMark);
    m_grantTicketTId = readU32(is);
    m_lvlTime = readU32(is);
    readStr(is, m_style);
    m_bnty_useKnockout = readBool(is);
    m_bnty_knockoutValue = readP64(is);
    m_bnty_useProgressiveKnockout = readBool(is);
    m_bnty_progressiveKnockoutPart = readF64(is);
    m_bnty_useBounty = readBool(is);
    m_bnty_bountyValue = readP64(is);
    m_bnty_useBountyPro = readBool(is);
    m_bnty_bountyProValue = readP64(is);
    m_bnty_MoneyType = readI8(is);
    m_maxEntries = readU32(is);
    m_entryUnionNumPlayers = readU32(is);
    m_fastFoldOccupancy = readU32(is);
    m_fastFoldMinPlayers = readU32(is);
    m_fastFoldFinalStageNumPlayers = readU32(is);
    m_reEntryTimeLimit = readU32(is);
    m_gameServerId = readU32(is);
    // Added to the set as read: each element comes from the data before it is stored.
    const uint32_t count = readVU32(is);
    for (uint32_t i = 0; i < count; ++i)
    {
        m_groupActivities.insert(readVU32(is));
    }
    readStr(is, m_mixedGameTypeName);
    m_ipRestrictionMode = static_cast<char>(readI8(is));
    m_gpsRestrictionMode = static_cast<char>(readI8(is));
    m_chineseContinuousPlay = static_cast<char>(readI8(is));
    m_needClubOwnerConfirm = readBool(is);
    m_club = readU32(is);
    m_clubBuyinCommission = readP64(is);
}

std::uint64_t CTournamentInfo::fieldsSize() const
{
    // The 40 fixed-width fields take 104 bytes.
    std::uint64_t total = 104 + sizeStr(m_name) + sizeStr(m_start) + sizeP64(m_buyIn) + sizeP64(m_fee) +
                          sizeP64(m_guaranteedPrizePool) + sizeStr(m_grantTicketTName) +
                          sizeStr(m_colorMark) + sizeStr(m_style) + sizeP64(m_bnty_knockoutValue) +
                          sizeP64(m_bnty_bountyValue) + sizeP64(m_bnty_bountyProValue) +
                          sizeVU32(m_groupActivities.size()) + sizeStr(m_mixedGameTypeName) +
                          sizeP64(m_clubBuyinCommission);
    for (uint32_t activity : m_groupActivities)
    {
        total += sizeVU32(activity);
    }
    return total;
}

void CTournamentInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeI8(os, m_changeState);
    if (!isUnchanged())
    {
        writeFields(os);
    }
}

void CTournamentInfo::read(std::istream& is)
{
    CTournamentInfo r(*this);
    r.m_id = readU32(is);
    r.m_changeState = readI8(is);
    if (!r.isUnchanged())
    {
        r.readFields(is);
    }
    *this = static_cast<const CTournamentInfo&>(r);
}

std::uint64_t CTournamentInfo::size() const
{
    return isUnchanged() ? 5 : 5 + fieldsSize();
}

CString CTournamentInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += className();
    text += "( ";
    text += toStringFields();
    text += " )";
    return text;
}

CString CTournamentInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "id=";
    appendDecimal(text, m_id);
    if (isUnchanged())
    {
        text += " [UNCHANGED]";
        return text;
    }
    appendFields(text);
    return text;
}

void CTournamentInfo::appendFields(CString& text) const
{
    text += " name=";
    text += m_name;
    text += " state=";
    appendCodeChar(text, m_state);
    text += " plrs=";
    appendDecimal(text, m_numPlayersLeft);
    text += "/";
    appendDecimal(text, m_numPlayersRegistered);
    text += " gameServerId=";
    appendDecimal(text, m_gameServerId);
    text += " numPlayersWithTickets=";
    appendDecimal(text, m_numPlayersWithTickets);
    text += " numPlayersNotParticipated=";
    appendDecimal(text, m_numPlayersNotParticipated);
    text += " numPlayersKicked=";
    appendDecimal(text, m_numPlayersKicked);
    text += " TT=";
    appendCodeChar(text, m_tournamentType);
    text += " GT=";
    appendCodeChar(text, m_gameType);
    text += " PT=";
    appendCodeChar(text, m_potType);
    text += " MT=";
    appendCodeChar(text, m_moneyType);
    text += " maxPl=";
    appendDecimal(text, m_maxPl);
    text += " start=";
    text += m_start;
    text += " tblSize=";
    appendDecimal(text, m_tblSize);
    text += " prizeDistribution=";
    appendDecimal(text, m_prizeDistribution);
    text += " playerRegistered=";
    appendDigit(text, m_playerRegistered);
    text += " playerReEntryPossible=";
    appendDigit(text, m_playerReEntryPossible);
    text += " grantTicketTName=";
    text += m_grantTicketTName;
    text += " entryMethod=";
    appendDecimal(text, m_entryMethod);
    text += " colorMark=";
    text += m_colorMark;
    text += " grantTicketTId=";
    appendDecimal(text, m_grantTicketTId);
    text += " lvlTime=";
    appendDecimal(text, m_lvlTime);
    text += " style=";
    text += m_style;
    text += " bnty_useKnockout=";
    appendDigit(text, m_bnty_useKnockout);
    text += " bnty_knockoutValue=";
    appendDecimal(text, m_bnty_knockoutValue);
    text += " bnty_useProgressiveKnockout=";
    appendDigit(text, m_bnty_useProgressiveKnockout);
    text += " bnty_progressiveKnockoutPart=";
    text += CString::fromDouble(m_bnty_progressiveKnockoutPart);
    text += " bnty_useBounty=";
    appendDigit(text, m_bnty_useBounty);
    text += " bnty_bountyValue=";
    appendDecimal(text, m_bnty_bountyValue);
    text += " bnty_useBountyPro=";
    appendDigit(text, m_bnty_useBountyPro);
    text += " bnty_bountyProValue=";
    appendDecimal(text, m_bnty_bountyProValue);
    text += " bnty_MoneyType=";
    appendCodeChar(text, m_bnty_MoneyType);
    text += " maxEntries=";
    appendDecimal(text, m_maxEntries);
    text += " entryUnionNumPlayers=";
    appendDecimal(text, m_entryUnionNumPlayers);
    text += " fastFoldOccupancy=";
    appendDecimal(text, m_fastFoldOccupancy);
    text += " fastFoldMinPlayers=";
    appendDecimal(text, m_fastFoldMinPlayers);
    text += " fastFoldFinalStageNumPlayers=";
    appendDecimal(text, m_fastFoldFinalStageNumPlayers);
    text += " reEntryTimeLimit=";
    appendDecimal(text, m_reEntryTimeLimit);
    text += " mixedGameTypeName=";
    text += m_mixedGameTypeName;
    text += " ipRestrictionMode=";
    appendCodeChar(text, m_ipRestrictionMode);
    text += " gpsRestrictionMode=";
    appendCodeChar(text, m_gpsRestrictionMode);
    text += " chineseContinuousPlay=";
    appendCodeChar(text, m_chineseContinuousPlay);
    text += " needClubOwnerConfirm=";
    appendDigit(text, m_needClubOwnerConfirm);
    text += " club=";
    appendDecimal(text, m_club);
    text += " clubBuyinCommission=";
    appendDecimal(text, m_clubBuyinCommission);
    text += " groupActivities=";
    bool first = true;
    for (uint32_t activity : m_groupActivities)
    {
        if (!first)
        {
            text += ",";
        }
        first = false;
        appendDecimal(text, activity);
    }
    text += " [";
    for (const CFlagPlace& place : kFlagPlaces)
    {
        text += hasFlag(place.bit) ? place.letters : "_";
    }
    text += "]";
}

bool CTournamentInfo::operator==(const CTournamentInfo& o) const
{
    return m_id == o.m_id && sameText(m_name, o.m_name) && m_state == o.m_state &&
           sameText(m_start, o.m_start) && m_buyIn == o.m_buyIn && m_fee == o.m_fee &&
           m_numPlayersRegistered == o.m_numPlayersRegistered && m_numPlayersLeft == o.m_numPlayersLeft &&
           m_gameType == o.m_gameType && m_moneyType == o.m_moneyType && m_speed == o.m_speed &&
           m_potType == o.m_potType && m_tournamentType == o.m_tournamentType && m_maxPl == o.m_maxPl &&
           m_flags == o.m_flags && m_guaranteedPrizePool == o.m_guaranteedPrizePool &&
           m_tblSize == o.m_tblSize && m_numPlayersWithTickets == o.m_numPlayersWithTickets &&
           m_numPlayersNotParticipated == o.m_numPlayersNotParticipated &&
           m_numPlayersKicked == o.m_numPlayersKicked && m_prizeDistribution == o.m_prizeDistribution &&
           m_auxType == o.m_auxType && m_feeSharePercent == o.m_feeSharePercent &&
           m_playerRegistered == o.m_playerRegistered &&
           m_playerReEntryPossible == o.m_playerReEntryPossible &&
           sameText(m_grantTicketTName, o.m_grantTicketTName) && m_entryMethod == o.m_entryMethod &&
           sameText(m_colorMark, o.m_colorMark) && m_grantTicketTId == o.m_grantTicketTId &&
           m_lvlTime == o.m_lvlTime && sameText(m_style, o.m_style) &&
           m_bnty_useKnockout == o.m_bnty_useKnockout && m_bnty_knockoutValue == o.m_bnty_knockoutValue &&
           m_bnty_useProgressiveKnockout == o.m_bnty_useProgressiveKnockout &&
           m_bnty_progressiveKnockoutPart == o.m_bnty_progressiveKnockoutPart &&
           m_bnty_useBounty == o.m_bnty_useBounty && m_bnty_bountyValue == o.m_bnty_bountyValue &&
           m_bnty_useBountyPro == o.m_bnty_useBountyPro && m_bnty_bountyProValue == o.m_bnty_bountyProValue &&
           m_bnty_MoneyType == o.m_bnty_MoneyType && m_maxEntries == o.m_maxEntries &&
           m_entryUnionNumPlayers == o.m_entryUnionNumPlayers &&
           m_fastFoldOccupancy == o.m_fastFoldOccupancy && m_fastFoldMinPlayers == o.m_fastFoldMinPlayers &&
           m_fastFoldFinalStageNumPlayers == o.m_fastFoldFinalStageNumPlayers &&
           m_reEntryTimeLimit == o.m_reEntryTimeLimit && m_gameServerId == o.m_gameServerId &&
           m_groupActivities == o.m_groupActivities && sameText(m_mixedGameTypeName, o.m_mixedGameTypeName) &&
           m_ipRestrictionMode == o.m_ipRestrictionMode && m_gpsRestrictionMode == o.m_gpsRestrictionMode &&
           m_chineseContinuousPlay == o.m_chineseContinuousPlay &&
           m_needClubOwnerConfirm == o.m_needClubOwnerConfirm && m_club == o.m_club &&
           m_clubBuyinCommission == o.m_clubBuyinCommission;
}

long long CTournamentInfo::prizePool() const
{
    if (m_prizeDistribution == 'P')
    {
        return 0;
    }
    const long long collected = prizemath::mul(entrants(), m_buyIn);
    return collected > m_guaranteedPrizePool ? collected : m_guaranteedPrizePool;
}

long long CTournamentInfo::feeShare() const
{
    return prizemath::clampToInt64(static_cast<__int128>(m_feeSharePercent) * m_fee / 100);
}

long long CTournamentInfo::feeWithoutShare() const
{
    return prizemath::clampToInt64(static_cast<__int128>(m_fee) -
                                   static_cast<__int128>(m_fee) * m_feeSharePercent / 100);
}

long long CTournamentInfo::sitAndGoKnockoutPool() const
{
    if (m_bnty_useKnockout && m_tournamentType == 'G')
    {
        return prizemath::mul(m_maxPl, m_bnty_knockoutValue);
    }
    return 0;
}

bool CTournamentInfo::hasSpecialPrize(uint32_t firstPlace, uint32_t lastPlace) const
{
    return firstPlace == 0 && lastPlace == 0 && hasFlag(flagSpecialPrize);
}

} // namespace Poker
