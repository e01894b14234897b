#include "records/cfinanciallimitsinfo.h"

#include "config/valueconverters.h"
#include "logic/fundsformat.h"
#include "records/recordtext.h"
#include "serializer/casserializer.h"
#include "serializer/cserializer.h"

namespace Poker
{

namespace
{

using CString = lum::base::CStringUtf8;

const CSerializer<long long>& packed64Wire = sharedSerializer<CSerializer<long long>>;
const CAsSerializer<int, char>& int8Wire = sharedSerializer<CAsSerializer<int, char>>;

} // namespace

void CFinancialLimitsInfo::write(std::ostream& os) const
{
    int8Wire.write(os, m_mt);
    for (const long long* limit : {&m_lcsh, &m_lsng, &m_lmtt, &m_lp2p, &m_lwd, &m_la, &m_tranml, &m_tournml})
    {
        packed64Wire.write(os, *limit);
    }
}

void CFinancialLimitsInfo::read(std::istream& is)
{
    CFinancialLimitsInfo r;
    int8Wire.read(is, r.m_mt);
    for (long long* limit :
         {&r.m_lcsh, &r.m_lsng, &r.m_lmtt, &r.m_lp2p, &r.m_lwd, &r.m_la, &r.m_tranml, &r.m_tournml})
    {
        packed64Wire.read(is, *limit);
    }
    *this = r;
}

std::uint64_t CFinancialLimitsInfo::size() const
{
    std::uint64_t total = int8Wire.size(m_mt);
    for (const long long* limit : {&m_lcsh, &m_lsng, &m_lmtt, &m_lp2p, &m_lwd, &m_la, &m_tranml, &m_tournml})
    {
        total += packed64Wire.size(*limit);
    }
    return total;
}

CString CFinancialLimitsInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "finLimInfo( mt=";
    text += moneyTypeConverter().findByValue(m_mt).key;
    const std::pair<const char*, long long> limits[] = {
        {", lcsh=", m_lcsh}, {", lsng=", m_lsng}, {", lmtt=", m_lmtt},     {", lp2p=", m_lp2p},
        {", lwd=", m_lwd},   {", la=", m_la},     {", tranml=", m_tranml}, {", tournml=", m_tournml}};
    for (const auto& [label, amount] : limits)
    {
        text += label;
        text += formatFundsWithCurrency(amount, m_mt, true, true, false);
    }
    text += " )";
    return text;
}

bool CFinancialLimitsInfo::operator==(const CFinancialLimitsInfo& o) const
{
    return m_mt == o.m_mt && m_lcsh == o.m_lcsh && m_lsng == o.m_lsng && m_lmtt == o.m_lmtt &&
           m_lp2p == o.m_lp2p && m_lwd == o.m_lwd && m_la == o.m_la && m_tranml == o.m_tranml &&
           m_tournml == o.m_tournml;
}

} // namespace Poker
