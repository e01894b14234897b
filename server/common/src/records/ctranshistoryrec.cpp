#include "records/ctranshistoryrec.h"

#include "logic/fundsformat.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

void appendMoney(CString& text, const CTransHistoryRec& r, long long amount)
{
    text += formatFundsWithCurrency(amount, r.m_moneyType, true, true, false);
}

// A type above 255 prints as a number, else as the code letter of its low byte.
void appendType(CString& text, const CTransHistoryRec& r)
{
    if (r.m_type > 255)
    {
        appendDecimal(text, r.m_type);
    }
    else
    {
        appendCodeChar(text, static_cast<int32_t>(static_cast<unsigned char>(r.m_type & 0xFF)));
    }
}

constexpr std::tuple kFields{
    field<U32>("transactionId", &CTransHistoryRec::m_transactionId),
    field<Str>("stamp", &CTransHistoryRec::m_stamp),
    wire<I32>(&CTransHistoryRec::m_type),
    field<U32>("subType", &CTransHistoryRec::m_subType),
    wire<P64>(&CTransHistoryRec::m_amount),
    field<Str>("notes", &CTransHistoryRec::m_notes),
    field<I8, Dec>("moneyType", &CTransHistoryRec::m_moneyType),
    wire<P64>(&CTransHistoryRec::m_bb),
    wire<P64>(&CTransHistoryRec::m_ba),
};

constexpr std::tuple kTextItems{
    textOnly<Dec>("transactionId", &CTransHistoryRec::m_transactionId),
    textOnly<Text>("stamp", &CTransHistoryRec::m_stamp),
    textItem<CTransHistoryRec>("type", appendType),
    textOnly<Dec>("subType", &CTransHistoryRec::m_subType),
    textItem<CTransHistoryRec>("amount",
                               [](CString& t, const CTransHistoryRec& r) { appendMoney(t, r, r.m_amount); }),
    textOnly<Text>("notes", &CTransHistoryRec::m_notes),
    textOnly<Dec>("moneyType", &CTransHistoryRec::m_moneyType),
    textItem<CTransHistoryRec>("bb",
                               [](CString& t, const CTransHistoryRec& r) { appendMoney(t, r, r.m_bb); }),
    textItem<CTransHistoryRec>("ba",
                               [](CString& t, const CTransHistoryRec& r) { appendMoney(t, r, r.m_ba); }),
};

} // namespace

KAV_RECORD_WIRE_WITH_TEXT_ITEMS(CTransHistoryRec, kFields, "CTransHistoryRec( ", kTextItems, ", ", ")")

} // namespace Poker
