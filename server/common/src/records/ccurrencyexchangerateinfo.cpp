#include "records/ccurrencyexchangerateinfo.h"

#include "recordfields.h"
#include "records/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CCurrencyExchangeRateInfo;

constexpr std::tuple kFields{
    field<U32>("id", &C::m_id),
    field<U32>("cf", &C::m_cf),
    field<U32>("ct", &C::m_ct),
    field<I8, Key<moneyTypeKey>>("mtf", &C::m_mtf),
    field<I8, Key<moneyTypeKey>>("mtt", &C::m_mtt),
    field<P64, FundsIn<&C::m_mtf>>("er", &C::m_er),
    field<Str>("cdt", &C::m_cdt),
    field<U32>("prec", &C::m_prec),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CCurrencyExchangeRateInfo, kFields, "CurrencyExchangeRateInfo( ", ", ", " )")

} // namespace Poker
