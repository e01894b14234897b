#pragma once

// A balance per money type, as the club records carry it. On the wire: a uint32
// count, then per entry the money type as int8 and the amount as packed64.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <istream>
#include <map>
#include <ostream>

namespace Poker
{

// Money type (a character, sign-extended from its byte) to amount in minor units.
// Ordered by money type, so that a record always writes the same bytes.
using CBalanceList = std::map<int32_t, long long>;

void writeBalanceList(std::ostream& os, const CBalanceList& list);
// Replaces the list by the entries read; of two entries of one money type the later stays.
// The map holds at most 256 entries whatever the count says, and a count larger than the
// data ends with the stream's end-of-data failure.
void readBalanceList(std::istream& is, CBalanceList& list);
std::uint64_t balanceListSize(const CBalanceList& list);

// Appends sizeLabel and the entry count; when there are entries, a line feed and per entry
// "[i] (" money type key ", " amount ")" and a line feed.
void appendBalanceListText(lum::base::CStringUtf8& text, const char* sizeLabel, const CBalanceList& list);

} // namespace Poker
