/*
 * Carries a hand's points and bonus points as two separate numbers, in a plain value that can be
 * serialized, printed and compared.
 */
#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The points of one of a player's Chinese-poker hands (0 front, 1 middle, 2 back).
class CChinesePlayerHandResult : public ISerializable
{
public:
    CChinesePlayerHandResult() = default;
    // Both scores start at 0 and are set through the public members; explicit stops a bare integer
    // from silently becoming a record.
    explicit CChinesePlayerHandResult(int32_t handType) : m_handType(handType) {}
    CChinesePlayerHandResult(const CChinesePlayerHandResult&) = default;
    CChinesePlayerHandResult& operator=(const CChinesePlayerHandResult&) = default;
    ~CChinesePlayerHandResult() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // The scores are not summed: 5 points with bonus 3 differs from 3 with bonus 5.
    bool operator==(const CChinesePlayerHandResult& other) const
    {
        return m_handType == other.m_handType && m_points == other.m_points &&
               m_bonusPoints == other.m_bonusPoints;
    }
    bool operator!=(const CChinesePlayerHandResult& other) const { return !(*this == other); }

    // -1 is outside 0 to 2, so a default record matches no hand.
    int32_t m_handType = -1;
    int32_t m_points = 0;
    int32_t m_bonusPoints = 0;
};

} // namespace Poker
