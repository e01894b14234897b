/*
 * Keeps group activities as bits of one word, and sends and prints them through the shared field
 * list.
 */
#include "records/table/ctableinfogroupactivity.h"

#include "tablefields.h"

#include "lum/base/eexception.h"

namespace Poker
{

using namespace tablefields;

KAV_RECORD_BYTES_FROM_FIELDS(CTableInfoGroupActivity, kGroupActivityFields)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTableInfoGroupActivity, kGroupActivityFields)

void CTableInfoGroupActivity::setGroupActivity(uint32_t n)
{
    // n is a bit number counted from 0, so maxGroupActivities() itself is already refused.
    if (n >= maxGroupActivities())
    {
        throw lum::base::ELogicError("Wrong group activity value");
    }
    // Bits set earlier stay: n = 3 turns 0x01 into 0x09.
    m_gaFlags |= 1u << n;
}

void CTableInfoGroupActivity::appendGroupActivityItems(CString& text) const
{
    appendItems(text, *this, kGroupActivityFields, {", "}, false);
}

CString CTableInfoGroupActivity::toString() const
{
    CString text(kRecordTextReserve);
    appendGroupActivityItems(text);
    return text;
}

} // namespace Poker
