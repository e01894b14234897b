/*
 * Carries a country's codes, minimum age and switches, with one table for the bytes and another
 * for the text. A record that has been read needs its m_skinKey set again before use, and the text
 * does not show that field.
 */
#include "records/room/ccountryinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr std::tuple kCountryInfoFields{
    wire<U32>(&CCountryInfo::m_id),
    wire<Str>(&CCountryInfo::m_isoCode),
    wire<Str>(&CCountryInfo::m_phoneFormat),
    wire<Str>(&CCountryInfo::m_name),
    wire<Bool>(&CCountryInfo::m_registrationEnabled),
    wire<Bool>(&CCountryInfo::m_loginEnabled),
    wire<U32>(&CCountryInfo::m_minAgeToPlay),
    wire<U32>(&CCountryInfo::m_dialCode),
    wire<Fresh<Kept>>(&CCountryInfo::m_skinKey), // not on the wire: a read clears it
};

// Puts the name right after the id, so this order must not be taken for that of the bytes.
constexpr std::tuple kCountryInfoTextItems{
    textOnly<Dec>("id", &CCountryInfo::m_id),
    textOnly<Text>("name", &CCountryInfo::m_name),
    textOnly<Text>("isoCode", &CCountryInfo::m_isoCode),
    textOnly<Text>("phoneFormat", &CCountryInfo::m_phoneFormat),
    textOnly<Digit>("registrationEnabled", &CCountryInfo::m_registrationEnabled),
    textOnly<Digit>("loginEnabled", &CCountryInfo::m_loginEnabled),
    textOnly<Dec>("minAgeToPlay", &CCountryInfo::m_minAgeToPlay),
    textOnly<Dec>("dialCode", &CCountryInfo::m_dialCode),
};

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CCountryInfo, kCountryInfoFields)

CString CCountryInfo::toString() const
{
    // The second separator stands between a name and its value, so an id of 7 prints as "id = 7".
    return text("CCountryInfo( ", *this, kCountryInfoTextItems, " )", {", ", " = "});
}

} // namespace Poker
