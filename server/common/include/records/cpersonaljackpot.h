/*
 * Carries a jackpot share as a value record: it can be copied, compared, printed and passed
 * through a stream. Player and amount sit beside two type codes and a combination text.
 */
#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One player's share of an awarded jackpot.
class CPersonalJackpot : public ISerializable
{
public:
    CPersonalJackpot() = default;
    CPersonalJackpot(const CPersonalJackpot&) = default;
    CPersonalJackpot& operator=(const CPersonalJackpot&) = default;
    ~CPersonalJackpot() override = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    // Computed per record, not a constant, since the nick and the combination are strings of
    // varying length.
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CPersonalJackpot& other) const;
    bool operator!=(const CPersonalJackpot& other) const { return !(*this == other); }

    uint32_t m_playerId = 0;
    uint64_t m_playerEntryIdx = 0;
    lum::base::CStringUtf8 m_playerNickOrDisplayName;
    long long m_amount = 0;
    // Both type codes start as '_' (95), so a zero test does not find an unset one.
    int32_t m_jackpotType = '_';
    int32_t m_jackpotPlayerType = '_';
    lum::base::CStringUtf8 m_combination;
};

} // namespace Poker
