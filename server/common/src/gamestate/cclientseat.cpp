#include "gamestate/cclientseat.h"

#include "../records/lobbywire.h"
#include "records/recordtext.h"

#include <cstdio>
#include <limits>

namespace Poker
{

using namespace lobbywire;

namespace
{

struct CNameField
{
    uint32_t bit;
    lum::base::CStringUtf8 CClientSeat::*name;
    const char* label;
};

// The combination names in wire and text order.
const CNameField kNameFields[] = {
    {CClientSeat::kHighNameU, &CClientSeat::m_highCNameU, " hcnu="},
    {CClientSeat::kLowNameU, &CClientSeat::m_lowCNameU, " lcnu="},
    {CClientSeat::kHighNameL, &CClientSeat::m_highCNameL, " hcnl="},
    {CClientSeat::kLowNameL, &CClientSeat::m_lowCNameL, " lcnl="},
};

// The wire carries a double; values beyond the float range become infinities.
float narrowWinChance(double value)
{
    if (value > std::numeric_limits<float>::max())
    {
        return std::numeric_limits<float>::infinity();
    }
    if (value < std::numeric_limits<float>::lowest())
    {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

} // namespace

int CClientSeat::wireKind() const
{
    if (isBlank())
    {
        return kKindEmpty;
    }
    return isChanged() ? kKindFull : kKindUnchanged;
}

void CClientSeat::write(std::ostream& os) const
{
    const int kind = wireKind();
    writeI8(os, kind);
    if (kind != kKindFull)
    {
        return;
    }
    CBaseSeat::write(os);
    writeU32(os, m_clientFlags);
    writeU32(os, m_playerId);
    writeStr(os, m_nick);
    writeStr(os, m_country);
    writeVU32(os, m_avatarId);
    writeU32(os, m_playerRate);
    writeStr(os, m_displayName);
    writeU8(os, m_playerEntryIdx);
    writeU8(os, m_entryCnt);
    writeF64(os, m_winChance);
    for (const auto& field : kNameFields)
    {
        if ((m_clientFlags & field.bit) != 0)
        {
            writeStr(os, this->*field.name);
        }
    }
}

void CClientSeat::read(std::istream& is)
{
    const int kind = readI8(is);
    if (kind == kKindEmpty)
    {
        const uint32_t level = m_level;
        const float winChance = m_winChance;
        *this = CClientSeat();
        m_level = level;
        m_winChance = winChance;
        return;
    }
    if (kind != kKindFull)
    {
        m_playerId = kUnchangedPlayerId;
        m_unchanged = true;
        return;
    }
    CClientSeat seat(*this);
    seat.CBaseSeat::read(is);
    seat.m_clientFlags = readU32(is);
    seat.m_playerId = readU32(is);
    readStr(is, seat.m_nick);
    readStr(is, seat.m_country);
    seat.m_avatarId = readVU32(is);
    seat.m_playerRate = readU32(is);
    readStr(is, seat.m_displayName);
    seat.m_playerEntryIdx = readU8(is);
    seat.m_entryCnt = readU8(is);
    seat.m_winChance = narrowWinChance(readF64(is));
    for (const auto& field : kNameFields)
    {
        if ((seat.m_clientFlags & field.bit) != 0)
        {
            readStr(is, seat.*field.name);
        }
    }
    seat.m_unchanged = false;
    *this = std::move(seat);
}

std::uint64_t CClientSeat::size() const
{
    if (wireKind() != kKindFull)
    {
        return 1;
    }
    std::uint64_t total = 1 + CBaseSeat::size() + 4 + 4 + sizeStr(m_nick) + sizeStr(m_country) +
                          sizeVU32(m_avatarId) + 4 + sizeStr(m_displayName) + 1 + 1 + 8;
    for (const auto& field : kNameFields)
    {
        if ((m_clientFlags & field.bit) != 0)
        {
            total += sizeStr(this->*field.name);
        }
    }
    return total;
}

lum::base::CStringUtf8 CClientSeat::toString() const
{
    const int kind = wireKind();
    if (kind == kKindEmpty)
    {
        return "--EMPTY--";
    }
    if (kind == kKindUnchanged)
    {
        return "--UNCHANGED--";
    }
    lum::base::CStringUtf8 text = CBaseSeat::toString();
    text += " id=";
    appendDecimal(text, m_playerId);
    text += " nk=";
    text += m_nick;
    text += " ct=";
    text += m_country;
    text += " gnd=";
    text += (m_stateFlags & kFemale) != 0 ? "F" : "M";
    text += " avt=";
    appendDecimal(text, m_avatarId);
    text += " lvl=";
    appendDecimal(text, m_level);
    text += " pr=";
    appendDecimal(text, m_playerRate);
    text += " dn=";
    text += m_displayName;
    text += " pei=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerEntryIdx));
    text += " ec=";
    appendDecimal(text, static_cast<unsigned long long>(m_entryCnt));
    for (const auto& field : kNameFields)
    {
        if ((m_clientFlags & field.bit) != 0)
        {
            text += field.label;
            text += this->*field.name;
        }
    }
    if (m_winChance >= 0)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%0.13g", static_cast<double>(m_winChance));
        text += " wc=";
        text += buffer;
        text += "%";
    }
    text += " [";
    text += (m_clientFlags & kRabbitHunting) != 0 ? "R" : "_";
    text += "]";
    return text;
}

void CClientSeat::setHighCombinationName(int board, const lum::base::CStringUtf8& text)
{
    if (board == 0)
    {
        m_highCNameU = text;
        m_clientFlags |= kHighNameU;
    }
    else if (board == 1)
    {
        m_highCNameL = text;
        m_clientFlags |= kHighNameL;
    }
}

void CClientSeat::setLowCombinationName(int board, const lum::base::CStringUtf8& text)
{
    if (board == 0)
    {
        m_lowCNameU = text;
        m_clientFlags |= kLowNameU;
    }
    else if (board == 1)
    {
        m_lowCNameL = text;
        m_clientFlags |= kLowNameL;
    }
}

bool CClientSeat::operator==(const CClientSeat& other) const
{
    return CBaseSeat::operator==(other) && m_clientFlags == other.m_clientFlags &&
           m_playerId == other.m_playerId && m_playerEntryIdx == other.m_playerEntryIdx &&
           m_entryCnt == other.m_entryCnt && m_nick == other.m_nick && m_avatarId == other.m_avatarId &&
           m_country == other.m_country && m_playerRate == other.m_playerRate &&
           m_displayName == other.m_displayName && m_highCNameU == other.m_highCNameU &&
           m_lowCNameU == other.m_lowCNameU && m_highCNameL == other.m_highCNameL &&
           m_lowCNameL == other.m_lowCNameL && m_winChance == other.m_winChance;
}

} // namespace Poker
