#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// The points every player scored in one numbered hand of a Chinese-poker series,
// in insertion order. The list travels with a one-byte count.
class CChineseHandResults : public ISerializable
{
public:
    struct CPlayerPoints
    {
        uint32_t playerId = 0;
        int32_t points = 0;
        bool operator==(const CPlayerPoints& other) const
        {
            return playerId == other.playerId && points == other.points;
        }
        bool operator!=(const CPlayerPoints& other) const { return !(*this == other); }
    };

    explicit CChineseHandResults(int32_t handNumber = -1) : m_handNumber(handNumber) {}
    CChineseHandResults(const CChineseHandResults&) = default;
    CChineseHandResults& operator=(const CChineseHandResults&) = default;
    ~CChineseHandResults() override = default;

    // Refuses (lum::base::ELogicError) more than 255 players.
    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // The points of the first entry of the player; 0 when he has none.
    int32_t getPlayerPoints(uint32_t playerId) const;
    // Replaces the points of the player's first entry, or appends an entry.
    void setPlayerPoints(uint32_t playerId, int32_t points);
    // Adds the other's points player by player; players new here are appended in
    // the other's order. The hand number stays.
    CChineseHandResults& operator+=(const CChineseHandResults& other);

    bool operator==(const CChineseHandResults& other) const;
    bool operator!=(const CChineseHandResults& other) const { return !(*this == other); }

    int32_t m_handNumber = -1;
    std::vector<CPlayerPoints> m_playerPoints;
};

} // namespace Poker
