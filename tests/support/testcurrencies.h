#pragma once
// Currencies for money texts: real money 'R' (two decimals, "$%1"), play money 'P' (whole,
// "%1 PM") and tournament chips 'T' (whole). Installed for the object's lifetime.

#include "logic/icurrencyinfosource.h"

namespace Poker::testsupport
{

class CTestCurrencies : public Poker::ICurrencyInfoSource
{
public:
    CTestCurrencies();
    ~CTestCurrencies() override;
    CTestCurrencies(const CTestCurrencies&) = delete;
    CTestCurrencies& operator=(const CTestCurrencies&) = delete;

    bool getCurrencyInfo(Poker::CCurrencyInfo& out, int32_t moneyType, const lum::base::CStringUtf8&,
                         const lum::base::CStringUtf8&) override;
};

} // namespace Poker::testsupport
