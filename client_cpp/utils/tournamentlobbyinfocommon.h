#pragma once
// Pieces shared by the tournament information labels and table.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{
class CPlayerInTournamentInfo;
class CTournamentInfoEx;
} // namespace Poker
namespace Poker::gui
{
class CSkinLS;
}

namespace Poker::utils::tournamentinfo
{

// Tournament flags the information labels and table read.
constexpr uint32_t kFlagBreak = 0x1;
constexpr uint32_t kFlagCancelledByAdmin = 0x10;
constexpr uint32_t kFlagLateRegistration = 0x200;
constexpr uint32_t kFlagRebuy = 0x1000;
constexpr uint32_t kFlagRebuy2 = 0x2000;
constexpr uint32_t kFlagAddon = 0x4000;
constexpr uint32_t kFlagSynchronizedBreaks = 0x80000;
constexpr uint32_t kFlagAnteOnly = 0x2000000;

// 1-based position of the logged-in player's first entry among the tournament's players in
// ascending "rank" order (CTournamentPlayersComparator); -1 when absent.
int playerPosition(uint32_t tournamentId);

// Largest, smallest and average stacks over the tournament's tables that the tables store
// holds; false when none is held.
struct CStacks
{
    int64_t largest = 0;
    int64_t smallest = 0;
    int64_t average = 0;
};
bool tournamentStacks(uint32_t tournamentId, CStacks& stacks);

// Seconds from server time now to the date-time text; false (logged) when it does not parse.
bool secondsUntil(const lum::base::CStringUtf8& dateTime, const lum::base::CStringUtf8& serverNow,
                  int64_t& seconds);
bool isSetDateTime(const lum::base::CStringUtf8& dateTime);

int64_t nowSeconds();

// printf-style countdown pattern with days, hours, minutes and seconds; a pattern with other
// conversions gives the fallback "%d:%02d:%02d:%02d" form (logged).
lum::base::CStringUtf8 countdownText(const gui::CSkinLS& skin, int64_t seconds);

bool isChinesePokerGame(int32_t gameType);

} // namespace Poker::utils::tournamentinfo
