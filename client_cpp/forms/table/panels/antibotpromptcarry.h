#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::forms
{

// An anti-bot prompt that closed for the player's turn comes again as he left it: the code on
// screen, what he typed and the countdown's time used (code 0: nothing carried).
struct CAntiBotPromptCarry
{
    int code = 0;
    lum::base::CStringUtf8 typed;
    int64_t usedMicros = 0;
};

} // namespace Poker::forms
