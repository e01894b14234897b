#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One localized name of an object, for a skin and a language.
class CNameTranslation : public ISerializable
{
public:
    CNameTranslation() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CNameTranslation& other) const;
    bool operator!=(const CNameTranslation& other) const { return !(*this == other); }

    lum::base::CStringUtf8 m_skin;
    lum::base::CStringUtf8 m_lang;
    lum::base::CStringUtf8 m_text;
};

} // namespace Poker
