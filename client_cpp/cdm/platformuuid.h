#pragma once

#include "lum/base/cstringutf8.h"

#include <string>
#include <vector>

namespace Poker::cdm
{

// A text that identifies the machine and stays the same between runs: the first non-empty
// line of /etc/machine-id, else of /var/lib/dbus/machine-id; empty when neither is there.
lum::base::CStringUtf8 readPlatformUuid();
// The same over the given files, in order (for tests).
lum::base::CStringUtf8 readPlatformUuidFrom(const std::vector<std::string>& paths);

} // namespace Poker::cdm
