/*
 * Couples a key with a text in one record that can be written to and read from standard streams;
 * inequality is derived from ==, so the two comparisons cannot disagree.
 */
#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

namespace Poker
{

// A translated text under its key.
class CTranslation : public ISerializable
{
public:
    CTranslation() = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CTranslation& other) const;
    bool operator!=(const CTranslation& other) const { return !(*this == other); }

    lum::base::CStringUtf8 m_key;
    lum::base::CStringUtf8 m_text;
};

} // namespace Poker
