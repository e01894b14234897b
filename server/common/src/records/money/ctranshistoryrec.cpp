#include "records/money/ctranshistoryrec.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// A type above 255 prints as a number, else as the code letter of its low byte.
struct TypeText
{
    static void append(CString& text, int32_t type)
    {
        if (type > 255)
        {
            appendDecimal(text, type);
        }
        else
        {
            appendCodeChar(text, static_cast<int32_t>(static_cast<unsigned char>(type & 0xFF)));
        }
    }
};

// Amounts print in the record's money type.
constexpr std::tuple kTransHistoryRecFields{
    field<U32>("transactionId", &CTransHistoryRec::m_transactionId),
    field<Str>("stamp", &CTransHistoryRec::m_stamp),
    field<I32, TypeText>("type", &CTransHistoryRec::m_type),
    field<U32>("subType", &CTransHistoryRec::m_subType),
    field<P64, FundsIn<&CTransHistoryRec::m_moneyType>>("amount", &CTransHistoryRec::m_amount),
    field<Str>("notes", &CTransHistoryRec::m_notes),
    field<I8, Dec>("moneyType", &CTransHistoryRec::m_moneyType),
    field<P64, FundsIn<&CTransHistoryRec::m_moneyType>>("bb", &CTransHistoryRec::m_bb),
    field<P64, FundsIn<&CTransHistoryRec::m_moneyType>>("ba", &CTransHistoryRec::m_ba),
};

} // namespace

KAV_RECORD_WIRE_FROM_FIELDS(CTransHistoryRec, kTransHistoryRecFields, "CTransHistoryRec( ", ", ", ")")

} // namespace Poker
