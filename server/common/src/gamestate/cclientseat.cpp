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

using C = CClientSeat;

// After the base seat's text, separated by spaces.
constexpr std::tuple kTextItems{
    textOnly<Dec>("id", &C::m_playerId),
    textOnly<Text>("nk", &C::m_nick),
    textOnly<Text>("ct", &C::m_country),
    textItem<C>("gnd", [](CString& t, const C& r) { t += (r.m_stateFlags & C::kFemale) != 0 ? "F" : "M"; }),
    textOnly<Dec>("avt", &C::m_avatarId),
    textOnly<Dec>("lvl", &C::m_level),
    textOnly<Dec>("pr", &C::m_playerRate),
    textOnly<Text>("dn", &C::m_displayName),
    textOnly<Dec>("pei", &C::m_playerEntryIdx),
    textOnly<Dec>("ec", &C::m_entryCnt),
    when(&named<C::kHighNameU>, std::tuple{textOnly<Text>("hcnu", &C::m_highCNameU)}),
    when(&named<C::kLowNameU>, std::tuple{textOnly<Text>("lcnu", &C::m_lowCNameU)}),
    when(&named<C::kHighNameL>, std::tuple{textOnly<Text>("hcnl", &C::m_highCNameL)}),
    when(&named<C::kLowNameL>, std::tuple{textOnly<Text>("lcnl", &C::m_lowCNameL)}),
    when([](const C& r) { return r.m_winChance >= 0; },
         std::tuple{textItem<C>("wc",
                                [](CString& t, const C& r)
                                {
                                    char buffer[64];
                                    std::snprintf(buffer, sizeof buffer, "%0.13g",
                                                  static_cast<double>(r.m_winChance));
                                    t += buffer;
                                    t += "%";
                                })}),
    textItem<C>("", [](CString& t, const C& r)
                { t += (r.m_clientFlags & C::kRabbitHunting) != 0 ? "[R]" : "[_]"; }),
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
    appendItems(text, *this, kTextItems, {" "}, false);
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
