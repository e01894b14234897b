#include "records/ctranshistoryrec.h"

#include "historywire.h"
#include "logic/fundsformat.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CTransHistoryRec::write(std::ostream& os) const
{
    writeU32(os, m_transactionId);
    writeStr(os, m_stamp);
    writeI32(os, m_type);
    writeU32(os, m_subType);
    writeP64(os, m_amount);
    writeStr(os, m_notes);
    writeI8(os, m_moneyType);
    writeP64(os, m_bb);
    writeP64(os, m_ba);
}

void CTransHistoryRec::read(std::istream& is)
{
    CTransHistoryRec r;
    r.m_transactionId = readU32(is);
    readStr(is, r.m_stamp);
    r.m_type = readI32(is);
    r.m_subType = readU32(is);
    r.m_amount = readP64(is);
    readStr(is, r.m_notes);
    r.m_moneyType = readI8(is);
    r.m_bb = readP64(is);
    r.m_ba = readP64(is);
    *this = std::move(r);
}

std::uint64_t CTransHistoryRec::size() const
{
    return 4 + sizeStr(m_stamp) + 4 + 4 + sizeP64(m_amount) + sizeStr(m_notes) + 1 + sizeP64(m_bb) +
           sizeP64(m_ba);
}

CString CTransHistoryRec::toString() const
{
    auto money = [this](long long amount)
    { return formatFundsWithCurrency(amount, m_moneyType, true, true, false); };
    CString text(kRecordTextReserve);
    text += "CTransHistoryRec( transactionId=";
    appendDecimal(text, m_transactionId);
    text += ", stamp=";
    text += m_stamp;
    text += ", type=";
    if (m_type > 255)
    {
        appendDecimal(text, m_type);
    }
    else
    {
        appendCodeChar(text, static_cast<int32_t>(static_cast<unsigned char>(m_type & 0xFF)));
    }
    text += ", subType=";
    appendDecimal(text, m_subType);
    text += ", amount=";
    text += money(m_amount);
    text += ", notes=";
    text += m_notes;
    text += ", moneyType=";
    appendDecimal(text, m_moneyType);
    text += ", bb=";
    text += money(m_bb);
    text += ", ba=";
    text += money(m_ba);
    text += ")";
    return text;
}

} // namespace Poker
