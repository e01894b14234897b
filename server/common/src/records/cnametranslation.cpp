#include "records/cnametranslation.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CNameTranslation;

constexpr std::tuple kFields{
    field<Str>("skin", &C::m_skin),
    field<Str>("lang", &C::m_lang),
    wire<Str>(&C::m_text),
    textItem<C>("text",
                [](CString& t, const C& r)
                {
                    t += "\"";
                    t += r.m_text;
                    t += "\"";
                }),
};

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(C, kFields)
KAV_RECORD_EQUALITY_FROM_FIELDS(C, kFields)

CString CNameTranslation::toString() const
{
    return text("CNameTranslation( ", *this, kFields, " )", {", ", " = "});
}

} // namespace Poker
