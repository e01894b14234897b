#pragma once

#include "logic/cardsset.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One played hand in the hand list of a table.
class CHandHistoryRec : public ISerializable
{
public:
    CHandHistoryRec() = default;
    CHandHistoryRec(const CHandHistoryRec&) = default;
    CHandHistoryRec& operator=(const CHandHistoryRec&) = default;
    ~CHandHistoryRec() override = default;

    // The card sets travel as their codes only. Throws lum::base::ELogicError "vector size
    // too long", before writing anything, when a set holds more than 255 cards.
    void write(std::ostream& os) const override;
    // Each set takes the codes read; its groups stay unless they would count more cards
    // than the set now holds. On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_gameId = 0;
    uint32_t m_tableId = 0;
    lum::base::CStringUtf8 m_tableName;
    lum::base::CStringUtf8 m_gameEnd;
    lum::base::CStringUtf8 m_result;
    lum::base::CStringUtf8 m_gameStart;
    long long m_gamePot = 0;
    bool m_replayReady = false;
    CCardsSet m_tableCards;
    CCardsSet m_handCards;
};

} // namespace Poker
