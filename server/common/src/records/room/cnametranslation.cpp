/*
 * Carries a name's translation for one skin and language. The translated text has two entries in
 * the table, one that sends it and one that prints it, so the quotes appear in print and not in
 * the bytes.
 */
#include "records/room/cnametranslation.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr std::tuple kNameTranslationFields{
    field<Str>("skin", &CNameTranslation::m_skin),
    field<Str>("lang", &CNameTranslation::m_lang),
    wire<Str>(&CNameTranslation::m_text),
    textItem<CNameTranslation>("text",
                               [](CString& t, const CNameTranslation& r)
                               {
                                   // The quotes keep an empty text, or one with a comma,
                                   // recognisable in the list.
                                   t += "\"";
                                   t += r.m_text;
                                   t += "\"";
                               }),
};

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CNameTranslation, kNameTranslationFields)
KAV_RECORD_EQUALITY_FROM_FIELDS(CNameTranslation, kNameTranslationFields)

CString CNameTranslation::toString() const
{
    return text("CNameTranslation( ", *this, kNameTranslationFields, " )", {", ", " = "});
}

} // namespace Poker
