/*
 * Binds the plain and the extended table player record to the field lists they share. The extended
 * byte layout is the plain one with the extra fields after it, so the order inside tuple_cat is
 * part of the format.
 */
#include "records/table/ctableplayerinfo.h"

#include "tableplayerfields.h"

namespace Poker
{

using namespace tableplayerfields;

namespace
{

constexpr auto kTablePlayerInfoExWire = std::tuple_cat(kTablePlayerFields, kTablePlayerExFields);

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CTablePlayerInfo, kTablePlayerFields)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTablePlayerInfo, kTablePlayerFields)

CString CTablePlayerInfo::toString() const
{
    // The class name is put around whatever toStringFields returns, which keeps the item list free
    // of any wrapper.
    return classText(className(), toStringFields());
}

CString CTablePlayerInfo::toStringFields() const
{
    return text("", *this, kTablePlayerTextItems, "");
}

KAV_RECORD_BYTES_FROM_FIELDS(CTablePlayerInfoEx, kTablePlayerInfoExWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTablePlayerInfoEx, kTablePlayerInfoExWire)

CString CTablePlayerInfoEx::toStringFields() const
{
    return text("", *this, std::tuple_cat(kTablePlayerTextItems, kTablePlayerExFields), "");
}

} // namespace Poker
