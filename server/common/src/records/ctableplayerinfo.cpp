/*
 * Derives the byte, equality and text methods of a table player record and its extended form from
 * shared field tuples.
 */
#include "records/ctableplayerinfo.h"

#include "tableplayerfields.h"

namespace Poker
{

using namespace tableplayerfields;

namespace
{

// The base fields come first, so an extended record's bytes begin with the plain record's layout.
constexpr auto kExWire = std::tuple_cat(kFields, kExFields);

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CTablePlayerInfo, kFields)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTablePlayerInfo, kFields)

CString CTablePlayerInfo::toString() const
{
    return classText(className(), toStringFields());
}

CString CTablePlayerInfo::toStringFields() const
{
    return text("", *this, kTextItems, "");
}

KAV_RECORD_BYTES_FROM_FIELDS(CTablePlayerInfoEx, kExWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTablePlayerInfoEx, kExWire)

CString CTablePlayerInfoEx::toStringFields() const
{
    return text("", *this, std::tuple_cat(kTextItems, kExFields), "");
}

} // namespace Poker
