#include "records/ctranshistoryrec.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CTransHistoryRec;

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
constexpr std::tuple kFields{
    field<U32>("transactionId", &C::m_transactionId),
    field<Str>("stamp", &C::m_stamp),
    field<I32, TypeText>("type", &C::m_type),
    field<U32>("subType", &C::m_subType),
    field<P64, FundsIn<&C::m_moneyType>>("amount", &C::m_amount),
    field<Str>("notes", &C::m_notes),
    field<I8, Dec>("moneyType", &C::m_moneyType),
    field<P64, FundsIn<&C::m_moneyType>>("bb", &C::m_bb),
    field<P64, FundsIn<&C::m_moneyType>>("ba", &C::m_ba),
};

} // namespace

KAV_RECORD_WIRE_FROM_FIELDS(CTransHistoryRec, kFields, "CTransHistoryRec( ", ", ", ")")

} // namespace Poker
