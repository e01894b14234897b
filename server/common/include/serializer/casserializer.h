#pragma once

#include "serializer/cserializer.h"

namespace Poker
{

// Carries a value of a wide type From in the form of a narrow type To: writes the low-order bytes,
// reads the narrow value back widened (sign-extended for a signed From, zero-extended otherwise,
// any non-zero byte as true for bool). Size is that of To, the text that of From.
template <class From, class To> class CAsSerializer : public CSerializer<From>
{
public:
    constexpr CAsSerializer() = default;

    static To narrow(From value)
    {
        if constexpr (std::is_same_v<From, bool>)
            return static_cast<To>(value ? 1 : 0);
        else
            return static_cast<To>(value);
    }

    static From widen(To value)
    {
        if constexpr (std::is_same_v<From, bool>)
            return value != 0;
        else if constexpr (std::is_signed_v<From>)
            return static_cast<From>(static_cast<std::make_signed_t<To>>(value));
        else
            return static_cast<From>(static_cast<std::make_unsigned_t<To>>(value));
    }

    void write(std::ostream& os, const From& value) const override
    {
        sharedSerializer<CSerializer<To>>.write(os, narrow(value));
    }
    void read(std::istream& is, From& value) const override
    {
        To narrowValue{};
        sharedSerializer<CSerializer<To>>.read(is, narrowValue);
        value = widen(narrowValue);
    }
    std::uint64_t size(const From& value) const override
    {
        return sharedSerializer<CSerializer<To>>.size(narrow(value));
    }
    lum::base::CStringUtf8 toString(const From& value) const override
    {
        return sharedSerializer<CSerializer<From>>.toString(value);
    }
};

} // namespace Poker
