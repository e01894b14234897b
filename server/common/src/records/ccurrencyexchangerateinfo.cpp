#include "records/ccurrencyexchangerateinfo.h"

#include "config/valueconverters.h"
#include "logic/fundsformat.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kCurrencyExchangeRateInfoFields{
    wire<U32>(&CCurrencyExchangeRateInfo::m_id),  wire<U32>(&CCurrencyExchangeRateInfo::m_cf),
    wire<U32>(&CCurrencyExchangeRateInfo::m_ct),  wire<I8>(&CCurrencyExchangeRateInfo::m_mtf),
    wire<I8>(&CCurrencyExchangeRateInfo::m_mtt),  wire<P64>(&CCurrencyExchangeRateInfo::m_er),
    wire<Str>(&CCurrencyExchangeRateInfo::m_cdt), wire<U32>(&CCurrencyExchangeRateInfo::m_prec),
};

constexpr std::tuple kCurrencyExchangeRateInfoTextItems{
    textOnly<Dec>("id", &CCurrencyExchangeRateInfo::m_id),
    textOnly<Dec>("cf", &CCurrencyExchangeRateInfo::m_cf),
    textOnly<Dec>("ct", &CCurrencyExchangeRateInfo::m_ct),
    textItem<CCurrencyExchangeRateInfo>("mtf", [](CString& t, const CCurrencyExchangeRateInfo& r)
                                        { t += moneyTypeConverter().findByValue(r.m_mtf).key; }),
    textItem<CCurrencyExchangeRateInfo>("mtt", [](CString& t, const CCurrencyExchangeRateInfo& r)
                                        { t += moneyTypeConverter().findByValue(r.m_mtt).key; }),
    textItem<CCurrencyExchangeRateInfo>("er",
                                        [](CString& t, const CCurrencyExchangeRateInfo& r) {
                                            t += formatFundsWithCurrency(r.m_er, r.m_mtf, true, true, false);
                                        }),
    textOnly<Text>("cdt", &CCurrencyExchangeRateInfo::m_cdt),
    textOnly<Dec>("prec", &CCurrencyExchangeRateInfo::m_prec),
};

KAV_RECORD_WITH_TEXT_ITEMS(CCurrencyExchangeRateInfo, kCurrencyExchangeRateInfoFields,
                           "CurrencyExchangeRateInfo( ", kCurrencyExchangeRateInfoTextItems, ", ", " )")

} // namespace Poker
