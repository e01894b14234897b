#include "forms/account/agerule.h"

#include "lum/base/datetime.h"

#include <ctime>
#include <exception>

namespace Poker::forms
{

EAgeCheck checkMinimumAge(const lum::base::CStringUtf8& now, const lum::base::CStringUtf8& birthDate,
                          unsigned minAge)
{
    std::tm today{};
    std::tm birth{};
    try
    {
        today = lum::base::parseDateTime(now);
        birth = lum::base::parseDateTime(birthDate);
    }
    catch (const std::exception&)
    {
        return EAgeCheck::Unreadable;
    }
    const auto later = [](const std::tm& a, const std::tm& b)
    {
        return a.tm_year != b.tm_year ? a.tm_year > b.tm_year
                                      : (a.tm_mon != b.tm_mon ? a.tm_mon > b.tm_mon : a.tm_mday > b.tm_mday);
    };
    if (later(birth, today))
        return EAgeCheck::Impossible;
    const long limitYear = long(today.tm_year) - long(minAge);
    const bool tooYoung =
        birth.tm_year > limitYear ||
        (birth.tm_year == limitYear &&
         (birth.tm_mon > today.tm_mon || (birth.tm_mon == today.tm_mon && birth.tm_mday > today.tm_mday)));
    return tooYoung ? EAgeCheck::TooYoung : EAgeCheck::OldEnough;
}

} // namespace Poker::forms
