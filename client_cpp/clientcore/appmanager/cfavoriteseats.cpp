/*
 * Keeps one preferred seat per table size in a map and converts it to and from text of the form
 * "count:seat", separated by spaces. What toString writes, load can read back, and seatFor answers
 * kNoSeat for a size without an entry.
 */
#include "clientcore/appmanager/cfavoriteseats.h"

#include "clientcore/settings/cappsettings.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"

using lum::base::CStringUtf8;

namespace Poker::cc
{

void CFavoriteSeats::load(const CStringUtf8& text)
{
    m_seats.clear();
    CStringUtf8 source = text;
    if (source.empty())
    {
        source = CAppSettings().getString("FavoriteSeat");
        if (source.empty())
            return;
    }
    for (const CStringUtf8& piece : source.split(" "))
    {
        const std::vector<CStringUtf8> parts = piece.split(":");
        if (parts.size() < 2)
            continue;
        try
        {
            // Both numbers are converted before the map is touched, so a failing piece stores
            // nothing. "6:2" stores seat 2 under 6; a later piece for 6 replaces it.
            const uint32_t seat = parts[1].toUInt32();
            const int32_t count = parts[0].toInt32();
            m_seats[count] = seat;
        }
        catch (const lum::base::EException&)
        {
        }
    }
}

CStringUtf8 CFavoriteSeats::toString() const
{
    CStringUtf8 text;
    for (const auto& [count, seat] : m_seats)
    {
        if (!text.empty())
            text += " ";
        text += lum::base::formatPlaceholders(CStringUtf8("%1:%2"), count, seat);
    }
    return text;
}

uint32_t CFavoriteSeats::seatFor(int32_t seatCount) const
{
    const auto it = m_seats.find(seatCount);
    return it == m_seats.end() ? kNoSeat : it->second;
}

void CFavoriteSeats::setSeat(int32_t seatCount, uint32_t seat)
{
    if (seat == kNoSeat)
        m_seats.erase(seatCount);
    else
        m_seats[seatCount] = seat;
}

} // namespace Poker::cc
