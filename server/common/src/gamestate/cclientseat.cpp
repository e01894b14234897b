#include "gamestate/cclientseat.h"

#include "../records/recordfields.h"
#include "records/recordtext.h"

#include <cstdio>
#include <limits>

namespace Poker
{

using namespace lobbywire;
using namespace recordfields;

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

template <uint32_t Bit> bool named(const CClientSeat& seat)
{
    return (seat.m_clientFlags & Bit) != 0;
}

// The player's part of a full seat, after the base seat's fields; each combination name travels
// only while its flag is set.
constexpr std::tuple kFields{
    wire<U32>(&CClientSeat::m_clientFlags),
    wire<U32>(&CClientSeat::m_playerId),
    wire<Str>(&CClientSeat::m_nick),
    wire<Str>(&CClientSeat::m_country),
    wire<VU32>(&CClientSeat::m_avatarId),
    wire<U32>(&CClientSeat::m_playerRate),
    wire<Str>(&CClientSeat::m_displayName),
    wire<U8>(&CClientSeat::m_playerEntryIdx),
    wire<U8>(&CClientSeat::m_entryCnt),
    wire<FloatAsF64<false>>(&CClientSeat::m_winChance),
    when(&named<CClientSeat::kHighNameU>, std::tuple{wire<Str>(&CClientSeat::m_highCNameU)}),
    when(&named<CClientSeat::kLowNameU>, std::tuple{wire<Str>(&CClientSeat::m_lowCNameU)}),
    when(&named<CClientSeat::kHighNameL>, std::tuple{wire<Str>(&CClientSeat::m_highCNameL)}),
    when(&named<CClientSeat::kLowNameL>, std::tuple{wire<Str>(&CClientSeat::m_lowCNameL)}),
};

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
    recordfields::write(os, *this, kFields);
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
    readInto(is, seat, kFields);
    seat.m_unchanged = false;
    *this = std::move(seat);
}

std::uint64_t CClientSeat::size() const
{
    if (wireKind() != kKindFull)
    {
        return 1;
    }
    return 1 + CBaseSeat::size() + recordfields::size(*this, kFields);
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
    return CBaseSeat::operator==(other) && equal(*this, other, kFields);
}

} // namespace Poker
