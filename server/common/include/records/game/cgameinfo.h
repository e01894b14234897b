#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// One finished game (hand) of a table: ids, times, rake, three card lists, game and pot type.
class CGameInfo : public ISerializable
{
public:
    CGameInfo() = default;
    CGameInfo(const CGameInfo&) = default;
    CGameInfo& operator=(const CGameInfo&) = default;
    ~CGameInfo() override = default;

    // Throws lum::base::ELogicError "vector size too long", before writing anything, when a
    // card list holds more than 255 cards.
    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CGameInfo& other) const;
    bool operator!=(const CGameInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    uint32_t m_tabId = 0;
    uint32_t m_ffRealTabId = 0;
    lum::base::CStringUtf8 m_startedStamp;
    lum::base::CStringUtf8 m_endedStamp;
    long long m_rake = 0;
    std::vector<int> m_firstCards;
    std::vector<int> m_secondCards;
    std::vector<int> m_thirdCards;
    int m_gameType = 'H';
    int m_potType = 'F';
};

} // namespace Poker
