#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker::forms
{

// One level of the room's VIP table: its status number, the points it needs (whole units of the
// VIP points currency 'A') and its name.
struct CVipLevel
{
    uint32_t level = 0;
    int64_t amountFrom = 0;
    lum::base::CStringUtf8 name;
};

// What a level's information line says for a player of a status with points (minor units of 'A'):
// the text id and the amount (minor units of 'A') it shows; the remaining-points line also shows
// the month's end and the level's name.
struct CVipLevelLine
{
    enum EKind
    {
        initialLevel, // "dlg.vip-status.st-initial-vip-status-info": a level without a threshold
        pointsNeeded, // "dlg.vip-status.st-vip-status-info": amount = points still needed (may be < 0)
        levelReached  // "dlg.vip-status.st-prev-vip-status-info": amount = the level's threshold
    };
    EKind kind = initialLevel;
    int64_t amount = 0;

    const char* textId() const;
};

// The line of a level for the player's status and points; multiplier: that of currency 'A'.
CVipLevelLine vipLevelLine(const CVipLevel& level, int32_t status, int64_t points, int64_t multiplier);

// The last day of the month of a UTC date-time text ("yyyy-MM-dd HH:mm:ss"), as a date-time text
// of that day at the same time; the day itself on a month's last day.
lum::base::CStringUtf8 vipMonthEnd(const lum::base::CStringUtf8& utcNow);

// The suit choice of a VIP player: the four suits' image and radio ids, and when OK may be pressed.
struct CVipSuitChoice
{
    static constexpr int kFirstImageId = 15001; // clubs, diamonds, hearts, spades
    static constexpr int kFirstRadioId = 15005;
    static constexpr int kConfirmId = 15009;
    static constexpr int kSuits = 4;

    // The radio of the suit whose image has the id; 0 for any other id.
    static int radioForImage(int imageId);
    static bool okEnabled(bool confirmed, bool suitChosen, bool loggedIn)
    {
        return confirmed && suitChosen && loggedIn;
    }
};

} // namespace Poker::forms
