/*
 * Sends, reads, compares and prints one player's seat. wireKind picks one of three forms (empty,
 * unchanged or full), and write, size and toString all follow that choice: the first two are a
 * single byte, the full one adds the base seat's fields and then the player's. On reading, an
 * unchanged seat is only marked, and its content has to come from an earlier state.
 */
#include "gamestate/cclientseat.h"

#include "../records/base/recordfields.h"
#include "records/base/recordtext.h"

#include <cstdio>
#include <limits>
#include <type_traits>

namespace Poker
{

// Lists of seats move their seats when they grow, and a read seat moves into place.
static_assert(std::is_nothrow_move_constructible_v<CClientSeat> &&
              std::is_nothrow_move_assignable_v<CClientSeat>);

using namespace lobbywire;
using namespace recordfields;

namespace
{

// Gives each flag its own plain function, whose address the constant field lists below can hold as
// a condition.
template <uint32_t Bit> bool named(const CClientSeat& seat)
{
    return (seat.m_clientFlags & Bit) != 0;
}

// The player's part of a full seat, after the base seat's fields; each combination name travels
// only while its flag is set.
constexpr std::tuple kClientSeatFields{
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

// After the base seat's text, separated by spaces.
constexpr std::tuple kClientSeatTextItems{
    textOnly<Dec>("id", &CClientSeat::m_playerId),
    textOnly<Text>("nk", &CClientSeat::m_nick),
    textOnly<Text>("ct", &CClientSeat::m_country),
    textItem<CClientSeat>("gnd", [](CString& t, const CClientSeat& r)
                          { t += (r.m_stateFlags & CClientSeat::kFemale) != 0 ? "F" : "M"; }),
    textOnly<Dec>("avt", &CClientSeat::m_avatarId),
    textOnly<Dec>("lvl", &CClientSeat::m_level),
    textOnly<Dec>("pr", &CClientSeat::m_playerRate),
    textOnly<Text>("dn", &CClientSeat::m_displayName),
    textOnly<Dec>("pei", &CClientSeat::m_playerEntryIdx),
    textOnly<Dec>("ec", &CClientSeat::m_entryCnt),
    when(&named<CClientSeat::kHighNameU>, std::tuple{textOnly<Text>("hcnu", &CClientSeat::m_highCNameU)}),
    when(&named<CClientSeat::kLowNameU>, std::tuple{textOnly<Text>("lcnu", &CClientSeat::m_lowCNameU)}),
    when(&named<CClientSeat::kHighNameL>, std::tuple{textOnly<Text>("hcnl", &CClientSeat::m_highCNameL)}),
    when(&named<CClientSeat::kLowNameL>, std::tuple{textOnly<Text>("lcnl", &CClientSeat::m_lowCNameL)}),
    when([](const CClientSeat& r) { return r.m_winChance >= 0; },
         std::tuple{textItem<CClientSeat>("wc",
                                          [](CString& t, const CClientSeat& r)
                                          {
                                              char buffer[64];
                                              // Prints up to 13 significant digits without
                                              // trailing zeros, so 45.5 becomes "45.5%". A
                                              // negative chance means there is none to show and is
                                              // skipped by the condition above.
                                              std::snprintf(buffer, sizeof buffer, "%0.13g",
                                                            static_cast<double>(r.m_winChance));
                                              t += buffer;
                                              t += "%";
                                          })}),
    textItem<CClientSeat>("", [](CString& t, const CClientSeat& r)
                          { t += (r.m_clientFlags & CClientSeat::kRabbitHunting) != 0 ? "[R]" : "[_]"; }),
};

} // namespace

// Blank is tested first, so a blank seat goes out as empty even when it is marked changed.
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
    // The kind byte always comes first, as read needs it to know whether fields follow.
    writeI8(os, kind);
    if (kind != kKindFull)
    {
        return;
    }
    CBaseSeat::write(os);
    recordfields::write(os, *this, kClientSeatFields);
}

void CClientSeat::read(std::istream& is)
{
    const int kind = readI8(is);
    if (kind == kKindEmpty)
    {
        // Level and win chance outlive an empty seat: they are saved before the reset to defaults
        // and put back after it.
        const uint32_t level = m_level;
        const float winChance = m_winChance;
        *this = CClientSeat();
        m_level = level;
        m_winChance = winChance;
        return;
    }
    // Every kind other than empty and full is taken as unchanged. The remaining fields keep their
    // old values, and the mark lets the owner of the seats replace this one.
    if (kind != kKindFull)
    {
        m_playerId = kUnchangedPlayerId;
        m_unchanged = true;
        return;
    }
    // Filled as a copy, so a read that throws leaves this seat alone. Starting from the current
    // values also keeps what the field list does not carry, such as m_level.
    CClientSeat seat(*this);
    seat.CBaseSeat::read(is);
    readInto(is, seat, kClientSeatFields);
    seat.m_unchanged = false;
    *this = std::move(seat);
}

std::uint64_t CClientSeat::size() const
{
    // Has to agree with write: one byte for the kind, and the fields only for a full seat.
    if (wireKind() != kKindFull)
    {
        return 1;
    }
    return 1 + CBaseSeat::size() + recordfields::size(*this, kClientSeatFields);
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
    appendItems(text, *this, kClientSeatTextItems, {" "}, false);
    return text;
}

// Board 0 sets the U name and board 1 the L name; any other board is ignored. The flag is set
// together with the text, even an empty one, because without it the name is neither sent nor
// printed.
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

// Follows the same board rule for the low names, with flags of their own, so a high name can
// travel without a low one.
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
    // The player's part is compared through the wire list, which holds neither m_level nor
    // m_unchanged, so a difference there does not count in it.
    return CBaseSeat::operator==(other) && equal(*this, other, kClientSeatFields);
}

} // namespace Poker
