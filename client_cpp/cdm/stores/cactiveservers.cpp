/*
 * Keeps a list of servers that is filled one by one or from a full list and searched by id, kind,
 * address or game type. The searches share one helper that copies the first match in order of
 * arrival while the mutex is held, so callers never hold a pointer into the list. Methods lock and
 * then call others that lock again, which needs the recursive mutex.
 */
#include "cdm/stores/cactiveservers.h"

#include "lum/system/cmutexguard.h"

#include <algorithm>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

CActiveServers::CActiveServers(const lum::base::IClock& clock) : m_clock(clock) {}

void CActiveServers::update(const Poker::CServerInfo& info, const CStringUtf8& kind,
                            const CServerAddress& address)
{
    CMutexGuard guard(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const auto& e) { return e->info.m_id == info.m_id; });
    CActiveServerEntry* entry = nullptr;
    if (it == m_entries.end())
    {
        m_entries.push_back(std::make_unique<CActiveServerEntry>());
        entry = m_entries.back().get();
    }
    else
    {
        entry = it->get();
    }
    // A known id keeps its place in the list and its connectionState; the other fields are
    // overwritten.
    entry->info = info;
    entry->receivedAt = lum::base::utcNowAsString(m_clock);
    entry->kind = kind;
    entry->address = address;
}

bool CActiveServers::applyList(const std::vector<Poker::CServerInfo>& servers)
{
    CMutexGuard guard(m_mutex);
    // Flags go first, so a server missing from the new list stays known but no longer counts as
    // the application server.
    clearAppServerFlags();
    bool hasAppServer = false;
    for (const Poker::CServerInfo& info : servers)
    {
        update(info, "game", CServerAddress{info.m_host, info.m_port});
        hasAppServer = hasAppServer || info.m_isAppServer;
    }
    return hasAppServer;
}

template <typename Pred> CActiveServerEntry CActiveServers::findFirst(Pred pred) const
{
    CMutexGuard guard(m_mutex);
    for (const auto& entry : m_entries)
    {
        if (pred(*entry))
            return *entry;
    }
    // The default entry has id 0, which is how a caller tells that nothing matched.
    return CActiveServerEntry();
}

CActiveServerEntry CActiveServers::findById(uint32_t serverId) const
{
    return findFirst([&](const CActiveServerEntry& e) { return e.info.m_id == serverId; });
}

CActiveServerEntry CActiveServers::findByKind(const CStringUtf8& kind) const
{
    return findFirst([&](const CActiveServerEntry& e) { return e.kind == kind; });
}

CActiveServerEntry CActiveServers::findByAddress(const CServerAddress& address) const
{
    return findFirst([&](const CActiveServerEntry& e) { return e.address == address; });
}

CActiveServerEntry CActiveServers::findGameServerForGameType(int32_t gameType) const
{
    return findFirst(
        [&](const CActiveServerEntry& e)
        {
            // Both must hold: an entry of another kind is passed over even when it lists the game
            // type.
            return e.kind == "game" && std::find(e.info.m_gameTypes.begin(), e.info.m_gameTypes.end(),
                                                 gameType) != e.info.m_gameTypes.end();
        });
}

CActiveServerEntry CActiveServers::findAppServerInfo() const
{
    return findFirst([](const CActiveServerEntry& e) { return e.info.m_isAppServer && e.kind == "game"; });
}

void CActiveServers::clearAppServerFlags()
{
    CMutexGuard guard(m_mutex);
    for (auto& entry : m_entries)
        entry->info.m_isAppServer = false;
}

void CActiveServers::setConnectionState(const CServerAddress& address, int32_t state)
{
    CMutexGuard guard(m_mutex);
    for (auto& entry : m_entries)
    {
        if (entry->address == address)
        {
            // Only the first entry with the address gets the state; an unknown address changes
            // nothing.
            entry->connectionState = state;
            return;
        }
    }
}

size_t CActiveServers::size() const
{
    CMutexGuard guard(m_mutex);
    return m_entries.size();
}

} // namespace Poker::cdm
