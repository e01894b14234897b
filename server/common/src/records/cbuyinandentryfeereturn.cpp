#include "records/cbuyinandentryfeereturn.h"

#include "historywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CBuyInAndEntryFeeReturn::write(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeU8(os, m_plEntryIdx);
    writeP64(os, m_buyIn);
    writeP64(os, m_entryFee);
    writeU32(os, m_entryFeeTransactionId);
    writeU32(os, m_secondEntryFeeTransactionId);
    writeP64(os, m_bnty_knockoutValue);
    writeP64(os, m_extraBuyIn);
    writeP64(os, m_rebuyFee);
    writeP64(os, m_addonFee);
}

void CBuyInAndEntryFeeReturn::read(std::istream& is)
{
    CBuyInAndEntryFeeReturn r;
    r.m_playerId = readU32(is);
    r.m_plEntryIdx = readU8(is);
    r.m_buyIn = readP64(is);
    r.m_entryFee = readP64(is);
    r.m_entryFeeTransactionId = readU32(is);
    r.m_secondEntryFeeTransactionId = readU32(is);
    r.m_bnty_knockoutValue = readP64(is);
    r.m_extraBuyIn = readP64(is);
    r.m_rebuyFee = readP64(is);
    r.m_addonFee = readP64(is);
    *this = r;
}

std::uint64_t CBuyInAndEntryFeeReturn::size() const
{
    return 4 + 1 + sizeP64(m_buyIn) + sizeP64(m_entryFee) + 4 + 4 + sizeP64(m_bnty_knockoutValue) +
           sizeP64(m_extraBuyIn) + sizeP64(m_rebuyFee) + sizeP64(m_addonFee);
}

CString CBuyInAndEntryFeeReturn::toString() const
{
    CString text(kRecordTextReserve);
    text += "CBuyInAndEntryFeeReturn( playerId=";
    appendDecimal(text, m_playerId);
    text += " plEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_plEntryIdx));
    text += " buyIn=";
    appendDecimal(text, m_buyIn);
    text += " entryFee=";
    appendDecimal(text, m_entryFee);
    text += " entryFeeTransactionId=";
    appendDecimal(text, m_entryFeeTransactionId);
    text += " secondEntryFeeTransactionId=";
    appendDecimal(text, m_secondEntryFeeTransactionId);
    text += " bnty_knockoutValue=";
    appendDecimal(text, m_bnty_knockoutValue);
    text += " extraBuyIn=";
    appendDecimal(text, m_extraBuyIn);
    text += " rebuyFee=";
    appendDecimal(text, m_rebuyFee);
    text += " addonFee=";
    appendDecimal(text, m_addonFee);
    text += " )";
    return text;
}

} // namespace Poker
