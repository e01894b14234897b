/*
 * Turns period lengths in seconds, stored beside the moment they were received, into countdowns
 * that are worked out again on every call. Nothing ticks here: the caller passes a clock, and the
 * time elapsed since the stored moment is subtracted from the stored length. For the tournament
 * entry countdowns, markReceived must therefore run when fresh lengths are stored, or the time
 * elapsed is counted from an older moment. The awaiting-rebuy countdown works from a text start
 * time instead.
 */
#include "cdm/stores/ctournamententrystatus.h"

#include "lum/base/eexception.h"

#include <algorithm>

namespace Poker::cdm
{

namespace
{

// Integer division drops the fraction, so 12,999,999 microseconds give 12.
int64_t nowSeconds(const lum::base::IClock& clock)
{
    return clock.nowMicroseconds() / 1000000;
}

// A period that has run out gives 0, not a negative number: 90 with 100 elapsed gives 0, with 30
// elapsed 60.
int32_t leftOf(int32_t period, int32_t elapsed)
{
    return std::max<int32_t>(0, period - elapsed);
}

} // namespace

void CTournamentEntryStatus::markReceived(const lum::base::IClock& clock)
{
    receivedAt = nowSeconds(clock);
}

int32_t CTournamentEntryStatus::secondsSinceReceived(const lum::base::IClock& clock) const
{
    // Without a receive time no time counts as elapsed, so the countdowns return the stored
    // lengths.
    if (receivedAt <= 0)
        return 0;
    return static_cast<int32_t>(nowSeconds(clock) - receivedAt);
}

int32_t CTournamentEntryStatus::rebuySecondsLeft(const lum::base::IClock& clock) const
{
    return leftOf(secondsToRebuyPeriodEnd, secondsSinceReceived(clock));
}

int32_t CTournamentEntryStatus::addonSecondsLeft(const lum::base::IClock& clock) const
{
    return leftOf(secondsToAddonPeriodEnd, secondsSinceReceived(clock));
}

int32_t CTournamentEntryStatus::reEntrySecondsLeft(const lum::base::IClock& clock) const
{
    return leftOf(secondsToReEntryPeriodEnd, secondsSinceReceived(clock));
}

int32_t CTournamentEntryStatus::lateRegistrationSecondsLeft(const lum::base::IClock& clock) const
{
    return leftOf(secondsToLateRegistrationPeriodEnd, secondsSinceReceived(clock));
}

// The comparison is strict: a period of 60 is closed once 60 seconds have elapsed, just when the
// seconds left reach 0.
bool CTournamentEntryStatus::isLateRegistrationOpen(const lum::base::IClock& clock) const
{
    return secondsToLateRegistrationPeriodEnd > secondsSinceReceived(clock);
}

bool CTournamentEntryStatus::operator==(const CTournamentEntryStatus& o) const
{
    // The receive time takes part, so equal contents stamped in different seconds compare unequal.
    return isRebuyPeriodActive == o.isRebuyPeriodActive && isAddonPeriodActive == o.isAddonPeriodActive &&
           isReEntryPeriodActive == o.isReEntryPeriodActive &&
           rebuyAllowedPersonal == o.rebuyAllowedPersonal && addonAllowedPersonal == o.addonAllowedPersonal &&
           reEntryAllowedPersonal == o.reEntryAllowedPersonal &&
           numberOfRebuyAllowed == o.numberOfRebuyAllowed &&
           secondsToRebuyPeriodEnd == o.secondsToRebuyPeriodEnd &&
           secondsToAddonPeriodEnd == o.secondsToAddonPeriodEnd &&
           secondsToReEntryPeriodEnd == o.secondsToReEntryPeriodEnd &&
           secondsToLateRegistrationPeriodEnd == o.secondsToLateRegistrationPeriodEnd &&
           receivedAt == o.receivedAt && sharedPrizeAvaliable == o.sharedPrizeAvaliable &&
           sharedPrizeAmount == o.sharedPrizeAmount && finalTournamentTableId == o.finalTournamentTableId &&
           awaitingPlayerRebuyAddonDecision == o.awaitingPlayerRebuyAddonDecision;
}

bool CTournamentLevelInfo::operator==(const CTournamentLevelInfo& o) const
{
    return level == o.level && currentBlind == o.currentBlind && currentBigBlind == o.currentBigBlind &&
           currentAnte == o.currentAnte && nextBlind == o.nextBlind && nextBigBlind == o.nextBigBlind &&
           nextAnte == o.nextAnte && levelTime == o.levelTime && breakTime == o.breakTime &&
           resumeTime == o.resumeTime && playTime == o.playTime && receivedAt == o.receivedAt;
}

bool CAwaitingRebuyInfo::setPlayers(const std::vector<uint32_t>& playerIdxs,
                                    const std::vector<uint32_t>& entryIdxs)
{
    // The lists are parallel; on a length mismatch the stored players stay untouched.
    if (playerIdxs.size() != entryIdxs.size())
        return false;
    players.clear();
    // A repeated player collects all their entries: players 3, 3 with entries 0, 1 give 3 the list
    // 0, 1.
    for (size_t i = 0; i < playerIdxs.size(); ++i)
        players[playerIdxs[i]].push_back(entryIdxs[i]);
    return true;
}

// Not clamped at 0, so callers must expect negative results; -1 also stands for a start time that
// is empty or fails to convert.
int64_t CAwaitingRebuyInfo::secondsRemaining(const lum::base::IClock& clock) const
{
    if (startedAt.empty())
        return -1;
    try
    {
        return static_cast<int64_t>(secondsLeft) -
               lum::base::timeDiff(lum::base::utcNowAsString(clock), startedAt);
    }
    catch (const lum::base::EException&)
    {
        return -1;
    }
}

} // namespace Poker::cdm
