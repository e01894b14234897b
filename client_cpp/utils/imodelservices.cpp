#include "utils/imodelservices.h"

#include <atomic>

namespace Poker::utils
{

namespace
{
std::atomic<const IModelServices*> s_services{nullptr};
std::atomic<const lum::base::IClock*> s_clock{nullptr};
} // namespace

void setModelServices(const IModelServices* services)
{
    s_services = services;
}

const IModelServices* modelServices()
{
    return s_services;
}

void setClock(const lum::base::IClock* clock)
{
    s_clock = clock;
}

const lum::base::IClock& clock()
{
    const lum::base::IClock* c = s_clock;
    return c != nullptr ? *c : lum::base::systemClock();
}

int32_t defaultMoneyType()
{
    const IModelServices* services = modelServices();
    return services != nullptr ? services->defaultMoneyType() : '_';
}

Poker::CTableCashTableConfig tableCashTable()
{
    const IModelServices* services = modelServices();
    return services != nullptr ? services->tableCashTable() : Poker::CTableCashTableConfig();
}

lum::base::CStringUtf8 serverNowAsString()
{
    const IModelServices* services = modelServices();
    const int64_t difference = services != nullptr ? services->clockDifference() : 0;
    return lum::base::addSecondsToDateTime(lum::base::utcNowAsString(clock()), -difference);
}

} // namespace Poker::utils
