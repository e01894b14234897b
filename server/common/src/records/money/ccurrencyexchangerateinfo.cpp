/*
 * Describes CCurrencyExchangeRateInfo in one tuple for bytes and text. The two money types travel
 * as I8 and print as keys. The P64 er prints through FundsIn bound to m_mtf, so its printed form
 * follows that money type and not m_mtt, while its bytes depend on neither.
 */
#include "records/money/ccurrencyexchangerateinfo.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr std::tuple kCurrencyExchangeRateInfoFields{
    field<U32>("id", &CCurrencyExchangeRateInfo::m_id),
    field<U32>("cf", &CCurrencyExchangeRateInfo::m_cf),
    field<U32>("ct", &CCurrencyExchangeRateInfo::m_ct),
    field<I8, Key<moneyTypeKey>>("mtf", &CCurrencyExchangeRateInfo::m_mtf),
    field<I8, Key<moneyTypeKey>>("mtt", &CCurrencyExchangeRateInfo::m_mtt),
    field<P64, FundsIn<&CCurrencyExchangeRateInfo::m_mtf>>("er", &CCurrencyExchangeRateInfo::m_er),
    field<Str>("cdt", &CCurrencyExchangeRateInfo::m_cdt),
    field<U32>("prec", &CCurrencyExchangeRateInfo::m_prec),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CCurrencyExchangeRateInfo, kCurrencyExchangeRateInfoFields,
                       "CurrencyExchangeRateInfo( ", ", ", " )")

} // namespace Poker
