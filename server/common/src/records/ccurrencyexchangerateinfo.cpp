#include "records/ccurrencyexchangerateinfo.h"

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

const CSerializer<unsigned int>& uint32Wire = sharedSerializer<CSerializer<unsigned int>>;
const CSerializer<long long>& packed64Wire = sharedSerializer<CSerializer<long long>>;
const CSerializer<CString>& stringWire = sharedSerializer<CSerializer<CString>>;
const CAsSerializer<int, char>& int8Wire = sharedSerializer<CAsSerializer<int, char>>;

} // namespace

void CCurrencyExchangeRateInfo::write(std::ostream& os) const
{
    uint32Wire.write(os, m_id);
    uint32Wire.write(os, m_cf);
    uint32Wire.write(os, m_ct);
    int8Wire.write(os, m_mtf);
    int8Wire.write(os, m_mtt);
    packed64Wire.write(os, m_er);
    stringWire.write(os, m_cdt);
    uint32Wire.write(os, m_prec);
}

void CCurrencyExchangeRateInfo::read(std::istream& is)
{
    CCurrencyExchangeRateInfo r;
    uint32Wire.read(is, r.m_id);
    uint32Wire.read(is, r.m_cf);
    uint32Wire.read(is, r.m_ct);
    int8Wire.read(is, r.m_mtf);
    int8Wire.read(is, r.m_mtt);
    packed64Wire.read(is, r.m_er);
    stringWire.read(is, r.m_cdt);
    uint32Wire.read(is, r.m_prec);
    *this = r;
}

std::uint64_t CCurrencyExchangeRateInfo::size() const
{
    return uint32Wire.size(m_id) + uint32Wire.size(m_cf) + uint32Wire.size(m_ct) + int8Wire.size(m_mtf) +
           int8Wire.size(m_mtt) + packed64Wire.size(m_er) + stringWire.size(m_cdt) + uint32Wire.size(m_prec);
}

CString CCurrencyExchangeRateInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CurrencyExchangeRateInfo( id=";
    appendDecimal(text, m_id);
    text += ", cf=";
    appendDecimal(text, m_cf);
    text += ", ct=";
    appendDecimal(text, m_ct);
    text += ", mtf=";
    text += moneyTypeConverter().findByValue(m_mtf).key;
    text += ", mtt=";
    text += moneyTypeConverter().findByValue(m_mtt).key;
    text += ", er=";
    text += formatFundsWithCurrency(m_er, m_mtf, true, true, false);
    text += ", cdt=";
    text += m_cdt;
    text += ", prec=";
    appendDecimal(text, m_prec);
    text += " )";
    return text;
}

bool CCurrencyExchangeRateInfo::operator==(const CCurrencyExchangeRateInfo& o) const
{
    return m_id == o.m_id && m_cf == o.m_cf && m_ct == o.m_ct && m_mtf == o.m_mtf && m_mtt == o.m_mtt &&
           m_er == o.m_er && m_cdt == o.m_cdt && m_prec == o.m_prec;
}

} // namespace Poker
