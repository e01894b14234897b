#include "records/cplayerlimitsinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

namespace
{

// One amount limit: its flag, amount and start date.
struct CLimitRef
{
    const char* name;
    bool CPlayerLimitsInfo::*active;
    long long CPlayerLimitsInfo::*amount;
    CString CPlayerLimitsInfo::*startDate;
};

// The four amount limits after the self-exclusion, in wire order.
const CLimitRef kTrailingLimits[] = {
    {"lowBetLimitFL", &CPlayerLimitsInfo::m_lowBetLimitFLActive, &CPlayerLimitsInfo::m_lowBetLimitFLAmount,
     &CPlayerLimitsInfo::m_lowBetLimitFLStartDate},
    {"lowBetLimitNLPL", &CPlayerLimitsInfo::m_lowBetLimitNLPLActive,
     &CPlayerLimitsInfo::m_lowBetLimitNLPLAmount, &CPlayerLimitsInfo::m_lowBetLimitNLPLStartDate},
    {"mttBuyinLimit", &CPlayerLimitsInfo::m_mttBuyinLimitActive, &CPlayerLimitsInfo::m_mttBuyinLimitAmount,
     &CPlayerLimitsInfo::m_mttBuyinLimitStartDate},
    {"sngBuyinLimit", &CPlayerLimitsInfo::m_sngBuyinLimitActive, &CPlayerLimitsInfo::m_sngBuyinLimitAmount,
     &CPlayerLimitsInfo::m_sngBuyinLimitStartDate},
};

void appendItem(CString& text, const char* name, const char* suffix, const CString& value)
{
    text += name;
    text += suffix;
    text += "=";
    text += value;
    text += ",";
}

void appendItem(CString& text, const char* name, const char* suffix, long long value)
{
    text += name;
    text += suffix;
    text += "=";
    appendDecimal(text, value);
    text += ",";
}

void appendLimit(CString& text, const CPlayerLimitsInfo& limits, const CLimitRef& limit)
{
    appendItem(text, limit.name, "Active", (limits.*limit.active) ? 1LL : 0LL);
    appendItem(text, limit.name, "Amount", limits.*limit.amount);
    appendItem(text, limit.name, "StartDate", limits.*limit.startDate);
}

const CLimitRef kWeeklyDepositLimit = {"weeklyDepositLimit", &CPlayerLimitsInfo::m_weeklyDepositLimitActive,
                                       &CPlayerLimitsInfo::m_weeklyDepositLimitAmount,
                                       &CPlayerLimitsInfo::m_weeklyDepositLimitStartDate};

} // namespace

void CPlayerLimitsInfo::write(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeBool(os, m_weeklyDepositLimitActive);
    writeP64(os, m_weeklyDepositLimitAmount);
    writeStr(os, m_weeklyDepositLimitStartDate);
    writeBool(os, m_selfExcludeActive);
    writeStr(os, m_selfExcludeStartDate);
    writeStr(os, m_selfExcludeEndDate);
    for (const CLimitRef& limit : kTrailingLimits)
    {
        writeBool(os, this->*limit.active);
        writeP64(os, this->*limit.amount);
        writeStr(os, this->*limit.startDate);
    }
    writeI8(os, m_moneyType);
}

void CPlayerLimitsInfo::read(std::istream& is)
{
    CPlayerLimitsInfo r;
    r.m_playerId = readU32(is);
    r.m_weeklyDepositLimitActive = readBool(is);
    r.m_weeklyDepositLimitAmount = readP64(is);
    readStr(is, r.m_weeklyDepositLimitStartDate);
    r.m_selfExcludeActive = readBool(is);
    readStr(is, r.m_selfExcludeStartDate);
    readStr(is, r.m_selfExcludeEndDate);
    for (const CLimitRef& limit : kTrailingLimits)
    {
        r.*limit.active = readBool(is);
        r.*limit.amount = readP64(is);
        readStr(is, r.*limit.startDate);
    }
    r.m_moneyType = readI8(is);
    *this = std::move(r);
}

std::uint64_t CPlayerLimitsInfo::size() const
{
    std::uint64_t total = 4 + 1 + sizeP64(m_weeklyDepositLimitAmount) +
                          sizeStr(m_weeklyDepositLimitStartDate) + 1 + sizeStr(m_selfExcludeStartDate) +
                          sizeStr(m_selfExcludeEndDate) + 1;
    for (const CLimitRef& limit : kTrailingLimits)
    {
        total += 1 + sizeP64(this->*limit.amount) + sizeStr(this->*limit.startDate);
    }
    return total;
}

CString CPlayerLimitsInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerLimitsInfo(";
    appendItem(text, "playerId", "", static_cast<long long>(m_playerId));
    appendLimit(text, *this, kWeeklyDepositLimit);
    appendItem(text, "selfExcludeActive", "", m_selfExcludeActive ? 1LL : 0LL);
    appendItem(text, "selfExcludeStartDate", "", m_selfExcludeStartDate);
    appendItem(text, "selfExcludeEndDate", "", m_selfExcludeEndDate);
    for (const CLimitRef& limit : kTrailingLimits)
    {
        appendLimit(text, *this, limit);
    }
    text += ")";
    return text;
}

} // namespace Poker
