#include "cdm/cplayeraccount.h"

#include "lum/system/cmutexguard.h"

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

CPlayerAccount::CPlayerAccount(const lum::base::IClock& clock) : m_clock(clock) {}

void CPlayerAccount::reset()
{
    CMutexGuard guard(m_mutex);
    m_money.clear();
    m_statistics.clear();
    m_features.clear();
    m_playerId = 0;
    m_info = CAccountInfo();
    m_playerRate = 0;
    m_lobbyShopBlocked = false;
    m_groupActivityAssigned = false;
}

uint32_t CPlayerAccount::playerId() const
{
    CMutexGuard guard(m_mutex);
    return m_playerId;
}

void CPlayerAccount::setPlayerId(uint32_t id)
{
    CMutexGuard guard(m_mutex);
    m_playerId = id;
}

CAccountInfo CPlayerAccount::info() const
{
    CMutexGuard guard(m_mutex);
    return m_info;
}

void CPlayerAccount::setInfo(const CAccountInfo& info)
{
    CMutexGuard guard(m_mutex);
    m_info = info;
}

int32_t CPlayerAccount::vipStatus() const
{
    CMutexGuard guard(m_mutex);
    return m_playerRate;
}

void CPlayerAccount::setVipStatus(int32_t level)
{
    CMutexGuard guard(m_mutex);
    m_playerRate = level;
}

bool CPlayerAccount::isLobbyShopActionBlocked() const
{
    CMutexGuard guard(m_mutex);
    return m_lobbyShopBlocked;
}

void CPlayerAccount::setLobbyShopActionBlocked(bool value)
{
    CMutexGuard guard(m_mutex);
    m_lobbyShopBlocked = value;
}

bool CPlayerAccount::isGroupActivityAssigned() const
{
    CMutexGuard guard(m_mutex);
    return m_groupActivityAssigned;
}

void CPlayerAccount::setGroupActivityAssigned(bool value)
{
    CMutexGuard guard(m_mutex);
    m_groupActivityAssigned = value;
}

const CMoneyEntry* CPlayerAccount::findLocked(int32_t moneyType) const
{
    for (const CMoneyEntry& e : m_money)
    {
        if (e.moneyType == moneyType)
            return &e;
    }
    return nullptr;
}

CMoneyEntry& CPlayerAccount::entryLocked(int32_t moneyType)
{
    for (CMoneyEntry& e : m_money)
    {
        if (e.moneyType == moneyType)
            return e;
    }
    CMoneyEntry entry;
    entry.moneyType = moneyType;
    entry.stamp = lum::base::nullDateTime();
    m_money.push_back(entry);
    return m_money.back();
}

int64_t CPlayerAccount::money(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CMoneyEntry* e = findLocked(moneyType);
    return e ? e->balance : 0;
}

int64_t CPlayerAccount::tableStacks(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CMoneyEntry* e = findLocked(moneyType);
    return e ? e->tableStacks : 0;
}

void CPlayerAccount::setBalance(int32_t moneyType, int64_t amount)
{
    CMutexGuard guard(m_mutex);
    entryLocked(moneyType).balance = amount;
}

void CPlayerAccount::setTableStacks(int32_t moneyType, int64_t amount)
{
    CMutexGuard guard(m_mutex);
    CMoneyEntry& e = entryLocked(moneyType);
    e.tableStacks = amount;
    e.stamp = lum::base::utcNowAsString(m_clock);
}

std::vector<CMoneyEntry> CPlayerAccount::moneyEntries() const
{
    CMutexGuard guard(m_mutex);
    return m_money;
}

CStringUtf8 CPlayerAccount::stacksUpdatedAt(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CMoneyEntry* e = findLocked(moneyType);
    return e ? e->stamp : lum::base::nullDateTime();
}

int64_t CPlayerAccount::total(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CMoneyEntry* e = findLocked(moneyType);
    return e ? e->balance + e->tableStacks : 0;
}

void CPlayerAccount::setStatistic(const Poker::CPlayerStatisticInfo& record)
{
    CMutexGuard guard(m_mutex);
    for (Poker::CPlayerStatisticInfo& s : m_statistics)
    {
        if (s.m_GT == record.m_GT)
        {
            s = record;
            return;
        }
    }
    m_statistics.push_back(record);
}

std::vector<Poker::CPlayerStatisticInfo> CPlayerAccount::statistics() const
{
    CMutexGuard guard(m_mutex);
    return m_statistics;
}

bool CPlayerAccount::playerStatistic(int32_t gameType, Poker::CPlayerStatisticInfo& record) const
{
    CMutexGuard guard(m_mutex);
    for (const Poker::CPlayerStatisticInfo& s : m_statistics)
    {
        if (s.m_GT == gameType)
        {
            record = s;
            return true;
        }
    }
    return false;
}

void CPlayerAccount::setFeature(const Poker::CPlayerFeatureInfo& record)
{
    CMutexGuard guard(m_mutex);
    for (Poker::CPlayerFeatureInfo& f : m_features)
    {
        if (f.m_FT == record.m_FT)
        {
            f = record;
            return;
        }
    }
    m_features.push_back(record);
}

std::vector<Poker::CPlayerFeatureInfo> CPlayerAccount::features() const
{
    CMutexGuard guard(m_mutex);
    return m_features;
}

bool CPlayerAccount::playerFeature(int32_t featureType, Poker::CPlayerFeatureInfo& record) const
{
    CMutexGuard guard(m_mutex);
    for (const Poker::CPlayerFeatureInfo& f : m_features)
    {
        if (f.m_FT == featureType)
        {
            record = f;
            return true;
        }
    }
    return false;
}

} // namespace Poker::cdm
