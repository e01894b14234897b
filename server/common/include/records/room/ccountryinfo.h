#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A country of the room's country list.
class CCountryInfo : public ISerializable
{
public:
    CCountryInfo() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values; a successful read empties the skin key.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_isoCode;
    lum::base::CStringUtf8 m_phoneFormat;
    lum::base::CStringUtf8 m_name;
    bool m_registrationEnabled = false;
    bool m_loginEnabled = false;
    uint32_t m_minAgeToPlay = 18;
    uint32_t m_dialCode = 0;
    // Filled on the client from the skin's country texts; never travels and is not printed.
    lum::base::CStringUtf8 m_skinKey;
};

} // namespace Poker
