#pragma once

// The shared test clock: moves only when told to.
#include "../support/supportclock.h"

namespace Poker::cdm::test
{

using CFakeClock = Poker::testsupport::CSupportClock;

} // namespace Poker::cdm::test
