#include "records/ccountryinfo.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CCountryInfo;

constexpr std::tuple kFields{
    wire<U32>(&C::m_id),
    wire<Str>(&C::m_isoCode),
    wire<Str>(&C::m_phoneFormat),
    wire<Str>(&C::m_name),
    wire<Bool>(&C::m_registrationEnabled),
    wire<Bool>(&C::m_loginEnabled),
    wire<U32>(&C::m_minAgeToPlay),
    wire<U32>(&C::m_dialCode),
    wire<Fresh<Kept>>(&C::m_skinKey), // not on the wire: a read clears it
};

constexpr std::tuple kTextItems{
    textOnly<Dec>("id", &C::m_id),
    textOnly<Text>("name", &C::m_name),
    textOnly<Text>("isoCode", &C::m_isoCode),
    textOnly<Text>("phoneFormat", &C::m_phoneFormat),
    textOnly<Digit>("registrationEnabled", &C::m_registrationEnabled),
    textOnly<Digit>("loginEnabled", &C::m_loginEnabled),
    textOnly<Dec>("minAgeToPlay", &C::m_minAgeToPlay),
    textOnly<Dec>("dialCode", &C::m_dialCode),
};

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(C, kFields)

CString CCountryInfo::toString() const
{
    return text("CCountryInfo( ", *this, kTextItems, " )", {", ", " = "});
}

} // namespace Poker
