#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::forms
{

enum class EAgeCheck
{
    OldEnough,
    TooYoung,
    // A date that is no date-time text.
    Unreadable,
    // A day after the UTC day of `now`: nobody is born yet.
    Impossible
};

// Whether a player born on the date (a date-time text) is at least the age on the UTC day of
// `now` (also such a text); the birthday itself counts as reached.
EAgeCheck checkMinimumAge(const lum::base::CStringUtf8& now, const lum::base::CStringUtf8& birthDate,
                          unsigned minAge);

} // namespace Poker::forms
