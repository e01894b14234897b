#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>

namespace Poker::cc
{

// The player's preferred seat per table size, kept on the server as the option "FavoriteSeat"
// ("6:2 9:4"); the settings key of the same name is its older local form.
class CFavoriteSeats
{
public:
    static constexpr uint32_t kNoSeat = 255;

    // Replaces the seats from a text; an empty text reads the settings key "FavoriteSeat".
    // Pieces that do not parse are skipped.
    void load(const lum::base::CStringUtf8& text);
    lum::base::CStringUtf8 toString() const;
    uint32_t seatFor(int32_t seatCount) const;
    // kNoSeat erases the entry.
    void setSeat(int32_t seatCount, uint32_t seat);
    bool isEmpty() const { return m_seats.empty(); }

private:
    std::map<int32_t, uint32_t> m_seats;
};

} // namespace Poker::cc
