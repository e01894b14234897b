#pragma once

#include "cdm/stores/cserveraddress.h"

#include "records/room/cserverinfo.h"

#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm
{

// One server the client knows of, with the last connection state reported for its address
// (3 connecting, 4 connected, 6 disconnected; 0 until reported).
struct CActiveServerEntry
{
    Poker::CServerInfo info;
    lum::base::CStringUtf8 receivedAt = "0000-00-00 00:00:00";
    lum::base::CStringUtf8 kind;
    CServerAddress address;
    int32_t connectionState = 0;
};

// The room's servers as announced by the lobby; one entry per server id, never removed.
// Lookups return copies (a default entry, id 0, when nothing matches).
class CActiveServers
{
public:
    explicit CActiveServers(const lum::base::IClock& clock = lum::base::systemClock());
    CActiveServers(const CActiveServers&) = delete;
    CActiveServers& operator=(const CActiveServers&) = delete;

    void update(const Poker::CServerInfo& info, const lum::base::CStringUtf8& kind,
                const CServerAddress& address);
    // The full-list form: app-server flags cleared, then every record as kind "game" at its
    // own address. True when one of the records is an application server.
    bool applyList(const std::vector<Poker::CServerInfo>& servers);
    CActiveServerEntry findById(uint32_t serverId) const;
    CActiveServerEntry findByKind(const lum::base::CStringUtf8& kind) const;
    CActiveServerEntry findByAddress(const CServerAddress& address) const;
    CActiveServerEntry findGameServerForGameType(int32_t gameType) const;
    CActiveServerEntry findAppServerInfo() const;
    void clearAppServerFlags();
    void setConnectionState(const CServerAddress& address, int32_t state);
    size_t size() const;

private:
    template <typename Pred> CActiveServerEntry findFirst(Pred pred) const;

    mutable lum::base::system::CRecursiveMutex m_mutex;
    const lum::base::IClock& m_clock;
    std::vector<std::unique_ptr<CActiveServerEntry>> m_entries;
};

} // namespace Poker::cdm
