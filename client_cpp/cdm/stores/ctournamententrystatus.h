#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker::cdm
{

// The logged-in player's status for one tournament entry. Periods are stored as the
// seconds left when the record arrived; the countdowns subtract the time since then.
struct CTournamentEntryStatus
{
    bool isRebuyPeriodActive = false;
    bool isAddonPeriodActive = false;
    bool isReEntryPeriodActive = false;
    bool rebuyAllowedPersonal = false;
    bool addonAllowedPersonal = false;
    bool reEntryAllowedPersonal = false;
    uint32_t numberOfRebuyAllowed = 1;
    int32_t secondsToRebuyPeriodEnd = 0;
    int32_t secondsToAddonPeriodEnd = 0;
    int32_t secondsToReEntryPeriodEnd = 0;
    int32_t secondsToLateRegistrationPeriodEnd = 0;
    // Seconds since 1970 when the record was filled; 0 = never received.
    int64_t receivedAt = 0;
    bool sharedPrizeAvaliable = false;
    int64_t sharedPrizeAmount = 0;
    uint32_t finalTournamentTableId = 0;
    bool awaitingPlayerRebuyAddonDecision = false;

    // Stamps the record with the clock's current second.
    void markReceived(const lum::base::IClock& clock = lum::base::systemClock());

    int32_t secondsSinceReceived(const lum::base::IClock& clock = lum::base::systemClock()) const;
    int32_t rebuySecondsLeft(const lum::base::IClock& clock = lum::base::systemClock()) const;
    int32_t addonSecondsLeft(const lum::base::IClock& clock = lum::base::systemClock()) const;
    int32_t reEntrySecondsLeft(const lum::base::IClock& clock = lum::base::systemClock()) const;
    int32_t lateRegistrationSecondsLeft(const lum::base::IClock& clock = lum::base::systemClock()) const;
    bool isLateRegistrationOpen(const lum::base::IClock& clock = lum::base::systemClock()) const;

    bool operator==(const CTournamentEntryStatus& other) const;
};

// The blind level of a tournament as the last level message gave it.
struct CTournamentLevelInfo
{
    int32_t level = 0;
    int64_t currentBlind = 0;
    int64_t currentBigBlind = 0;
    int64_t currentAnte = 0;
    int64_t nextBlind = 0;
    int64_t nextBigBlind = 0;
    int64_t nextAnte = 0;
    int32_t levelTime = 0;
    int32_t breakTime = 0;
    int32_t resumeTime = 0;
    int32_t playTime = 0;
    int64_t receivedAt = 0;

    bool isZero() const { return *this == CTournamentLevelInfo(); }
    bool operator==(const CTournamentLevelInfo& other) const;
};

// Players at one tournament table who still have to decide on a rebuy or add-on.
struct CAwaitingRebuyInfo
{
    uint32_t tableId = 0;
    uint32_t secondsLeft = 0;
    // Player index -> entry indexes.
    std::map<uint32_t, std::vector<uint32_t>> players;
    // UTC date-time text of the countdown's start; empty until the store stamps it.
    lum::base::CStringUtf8 startedAt;

    // Fills the players from two parallel lists; false (and nothing changed) when their
    // lengths differ.
    bool setPlayers(const std::vector<uint32_t>& playerIdxs, const std::vector<uint32_t>& entryIdxs);

    // secondsLeft less the seconds since startedAt; -1 when not started. Not clamped.
    int64_t secondsRemaining(const lum::base::IClock& clock = lum::base::systemClock()) const;
};

// Older names of the two records, kept while callers move to the ones above.
using CPlayerTournamentStatus = CTournamentEntryStatus;
using CTournamentLevelState = CTournamentLevelInfo;

} // namespace Poker::cdm
