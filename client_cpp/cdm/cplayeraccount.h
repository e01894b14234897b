#pragma once

#include "records/player/cplayerfeatureinfo.h"
#include "records/player/cplayerstatisticinfo.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <vector>

namespace Poker::cdm
{

// The personal details of the logged-in player, as "UserDetails" carries them.
struct CAccountInfo
{
    lum::base::CStringUtf8 nickName, firstName, familyName, middleName, country, state, zipCode, city,
        phoneNumber, eMail, address;
    int32_t gender = ' ';
    uint32_t avatar = 0;
    lum::base::CStringUtf8 bonusCode, referredBy, tag, pre, dob;
    int32_t playerLevel = 0;
    bool needApprove = true;
    bool affiliate = false;
    bool pro = false;
    int32_t proColor = 0xFF0000;
    lum::base::CStringUtf8 displayName, notes, pendedEmail;
    bool verified = false;
    lum::base::CStringUtf8 notificationLang;
    bool sendSystemNotifications = true;
    bool sendInfoNotifications = true;
    uint32_t playerRateFloor = 0;
    uint32_t preferedCurrencyId = 0;
    int32_t tfaType = '_';
    uint32_t tfaFlags = 0;
    int32_t tfaAttemptsNumber = 0;
};

// Balance and table stacks of one money type.
struct CMoneyEntry
{
    int32_t moneyType = 0;
    int64_t balance = 0;
    int64_t tableStacks = 0;
    // UTC date-time text of the last table-stacks update.
    lum::base::CStringUtf8 stamp;
};

// What the data model knows of the logged-in player. Every getter returns a copy made
// under the account's lock.
class CPlayerAccount
{
public:
    explicit CPlayerAccount(const lum::base::IClock& clock);
    CPlayerAccount(const CPlayerAccount&) = delete;
    CPlayerAccount& operator=(const CPlayerAccount&) = delete;

    // Back to logged out: no money, statistics or features, player 0, default details.
    void reset();

    uint32_t playerId() const;
    void setPlayerId(uint32_t id);
    CAccountInfo info() const;
    void setInfo(const CAccountInfo& info);
    int32_t vipStatus() const;
    void setVipStatus(int32_t level);
    bool isLobbyShopActionBlocked() const;
    void setLobbyShopActionBlocked(bool value);
    bool isGroupActivityAssigned() const;
    void setGroupActivityAssigned(bool value);

    // The balance of the money type; 0 without an entry.
    int64_t money(int32_t moneyType) const;
    int64_t tableStacks(int32_t moneyType) const;
    void setBalance(int32_t moneyType, int64_t amount);
    // Also stamps the entry with the current UTC time.
    void setTableStacks(int32_t moneyType, int64_t amount);
    std::vector<CMoneyEntry> moneyEntries() const;
    // The stamp of the entry's last table-stacks update; the null date without one.
    lum::base::CStringUtf8 stacksUpdatedAt(int32_t moneyType) const;
    // Balance plus table stacks; 0 without an entry.
    int64_t total(int32_t moneyType) const;

    // Replaces the record of the same game type, or appends it.
    void setStatistic(const Poker::CPlayerStatisticInfo& record);
    std::vector<Poker::CPlayerStatisticInfo> statistics() const;
    // True, with a copy, when a record of the game type exists.
    bool playerStatistic(int32_t gameType, Poker::CPlayerStatisticInfo& record) const;
    // Replaces the record of the same feature type, or appends it.
    void setFeature(const Poker::CPlayerFeatureInfo& record);
    std::vector<Poker::CPlayerFeatureInfo> features() const;
    // True, with a copy, when a record of the feature type exists.
    bool playerFeature(int32_t featureType, Poker::CPlayerFeatureInfo& record) const;

private:
    CMoneyEntry& entryLocked(int32_t moneyType);
    const CMoneyEntry* findLocked(int32_t moneyType) const;

    mutable lum::base::system::CRecursiveMutex m_mutex;
    const lum::base::IClock& m_clock;
    std::vector<CMoneyEntry> m_money;
    std::vector<Poker::CPlayerStatisticInfo> m_statistics;
    std::vector<Poker::CPlayerFeatureInfo> m_features;
    uint32_t m_playerId = 0;
    CAccountInfo m_info;
    int32_t m_playerRate = 0;
    bool m_lobbyShopBlocked = false;
    bool m_groupActivityAssigned = false;
};

} // namespace Poker::cdm
