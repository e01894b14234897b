/*
 * Carries a key and its translation, printed as a pair: the names are empty and the separator is "
 * := ".
 */
#include "records/room/ctranslation.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// "key := text".
constexpr std::tuple kTranslationFields{
    field<Str>("", &CTranslation::m_key),
    field<Str>("", &CTranslation::m_text),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CTranslation, kTranslationFields, "CTranslation( ", " := ", " )")

} // namespace Poker
