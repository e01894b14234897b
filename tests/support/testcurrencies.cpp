/*
 * A currency source that registers itself while it lives and answers from three fixed records,
 * chosen by money type alone.
 */
#include "testcurrencies.h"

#include "logic/ccurrencyinfosourceholder.h"
#include "records/money/ccurrencyinfo.h"

namespace Poker::testsupport
{

CTestCurrencies::CTestCurrencies()
{
    Poker::CCurrencyInfoSourceHolder::install(this);
}

CTestCurrencies::~CTestCurrencies()
{
    Poker::CCurrencyInfoSourceHolder::remove();
}

bool CTestCurrencies::getCurrencyInfo(Poker::CCurrencyInfo& out, int32_t moneyType,
                                      const lum::base::CStringUtf8&, const lum::base::CStringUtf8&)
{
    // Starting from a fresh record keeps values of an earlier lookup out; an unknown type such as
    // 'X' still gets its code in m_mt, but returns false.
    out = Poker::CCurrencyInfo();
    out.m_mt = moneyType;
    switch (moneyType)
    {
    case 'R':
        out.m_id = 'R';
        out.m_prec = 2;
        out.m_precShow = 2;
        out.m_format = "$%1";
        out.m_fullName = "Dollar";
        return true;
    case 'P':
        out.m_id = 2;
        out.m_format = "%1 PM";
        out.m_fullName = "Play money";
        return true;
    case 'T':
        out.m_id = 3;
        out.m_fullName = "Chips";
        return true;
    default:
        return false;
    }
}

} // namespace Poker::testsupport
