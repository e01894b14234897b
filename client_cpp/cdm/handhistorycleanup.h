#pragma once

#include "lum/base/cstringutf8.h"

#include <chrono>

namespace Poker::cdm
{

// Deletes the ".txt" hand-history files under "<folder>/HH" whose last change is more than
// the number of days before now; nothing for a negative number. Links are neither followed nor
// deleted. Returns how many files went; failures are logged and skipped.
int deleteOldHandHistories(const lum::base::CStringUtf8& folder, int days,
                           std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

} // namespace Poker::cdm
