#pragma once

#include "records/game/cchineseplayerhandresult.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// All Chinese-poker hand results of one player, plus his extra points. Built with
// the three hand results 0, 1 and 2; the list travels with a one-byte count.
class CChinesePlayerHandResults : public ISerializable
{
public:
    explicit CChinesePlayerHandResults(uint32_t playerId = 0);
    CChinesePlayerHandResults(const CChinesePlayerHandResults&) = default;
    CChinesePlayerHandResults& operator=(const CChinesePlayerHandResults&) = default;
    ~CChinesePlayerHandResults() override = default;

    // Refuses (lum::base::ELogicError) more than 255 hand results.
    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CChinesePlayerHandResults& other) const;
    bool operator!=(const CChinesePlayerHandResults& other) const { return !(*this == other); }

    uint32_t m_playerId = 0;
    int32_t m_extraPoints = 0;
    std::vector<CChinesePlayerHandResult> m_handResults;
};

} // namespace Poker
