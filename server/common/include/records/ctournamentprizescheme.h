/*
 * Pairs a prize scheme's id with its name for sending, printing and comparing.
 */
#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The id and name of a prize scheme.
class CTournamentPrizeScheme : public ISerializable
{
public:
    CTournamentPrizeScheme() = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    // Depends on the name's length, so it has to be asked again after the name changes.
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // A renamed scheme with the same id compares unequal.
    bool operator==(const CTournamentPrizeScheme& other) const
    {
        return m_id == other.m_id && m_name == other.m_name;
    }
    bool operator!=(const CTournamentPrizeScheme& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_name;
};

} // namespace Poker
