/*
 * Keeps the game server connections in one mutex-guarded list and finds, creates, merges and drops
 * them. A table id leads through the tables store to a tournament or a server id, and the
 * active-servers list turns a server id into the address under which a connection is registered. A
 * table or tournament whose server is not yet known can get a provisional entry without an
 * address, which bindProvisionalServers later gives one or merges into the connection already
 * there. Methods call each other with the mutex held, so it has to be recursive. Loops that
 * process, log in or disconnect servers walk a copy of the list without that lock.
 */
#include "cdm/stores/cgameservers.h"

#include "cdm/inotificationqueue.h"
#include "cdm/stores/cactiveservers.h"
#include "cdm/stores/cmessagedispatcher.h"
#include "cdm/stores/cservercb.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "cdm/stores/iservercontext.h"

#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_gameServersLogger("CDM.GameServers");

// The request kind looked for among the pending lobby requests, so that requestActiveServers is
// not called again while one is under way.
constexpr int kGameServersGetActiveServers = 189;

CStringUtf8 localized(const char* key)
{
    return CLocalizedStringBundle::instance().getText(key);
}

} // namespace

// The owner is kept as a plain pointer and used without a null test, so it must be valid for as
// long as this object is used.
CGameServers::CGameServers(IServerContext* owner) : m_owner(owner) {}

CGameServers::~CGameServers() = default;

// --- lookups -------------------------------------------------------------------------------

CGameServers::ServerPtr CGameServers::findLocked(uint32_t tournamentId, const CServerAddress* address,
                                                 uint32_t pendingTableId) const
{
    // Takes the lock itself; callers may hold it already or not. The returned shared pointer keeps
    // the server alive after the lock is released, even if it leaves the list.
    CMutexGuard guard(m_mutex);
    // List order decides, not the order of the tests: the first server that meets any given
    // criterion is returned. Callers give one criterion and switch the others off with 0 or
    // nullptr.
    for (const ServerPtr& server : m_servers)
    {
        // Ordinary servers carry tournament id 0, so without the test for 0 a lookup by address or
        // table would match the first of them. The pending table id below needs the same guard.
        if (tournamentId != 0 && server->tournamentId() == tournamentId)
            return server;
        if (address != nullptr && server->address() == *address)
            return server;
        if (pendingTableId != 0 && server->pendingTableId() == pendingTableId)
            return server;
    }
    return nullptr;
}

CGameServers::ServerPtr CGameServers::findByTournamentId(uint32_t tournamentId) const
{
    return tournamentId == 0 ? nullptr : findLocked(tournamentId, nullptr, 0);
}

CGameServers::ServerPtr CGameServers::findByAddress(const CServerAddress& address) const
{
    // An empty address is no address: provisional servers of other tables or tournaments
    // must not be taken for the server of an unknown id.
    return address.empty() ? nullptr : findLocked(0, &address, 0);
}

CGameServers::ServerPtr CGameServers::findAppServer() const
{
    // Relies on applyAppServerRecord moving the mark from the old server to the new one; with two
    // marked servers the first in the list would win.
    CMutexGuard guard(m_mutex);
    for (const ServerPtr& server : m_servers)
    {
        if (server->isAppServer())
            return server;
    }
    return nullptr;
}

bool CGameServers::addressOfServerId(uint32_t serverId, CServerAddress& address) const
{
    // An entry with id 0 means the id is not in the active-servers list. The output address is
    // then left as the caller passed it.
    const CActiveServerEntry entry = m_owner->activeServers().findById(serverId);
    if (entry.info.m_id == 0)
        return false;
    address = entry.address;
    return true;
}

// Looks up without creating or connecting anything, and null means not resolvable yet. The
// provisional entry is tried first because it can exist before the tables store knows the table.
CGameServers::ServerPtr CGameServers::findServerForTable(uint32_t tableId) const
{
    // A provisional server set up for this very table.
    if (ServerPtr provisional = findLocked(0, nullptr, tableId))
        return provisional;
    // A missing store is treated like an unknown table, so callers get null and not a crash.
    CTablesStore* tables = m_owner->tablesStore();
    if (tables == nullptr || tableId == 0)
        return nullptr;
    const Poker::CTableInfo table = tables->getTableInfo(tableId);
    if (table.m_tableId == 0)
        return nullptr;
    // A tournament table is found through its tournament, and its own server id is not consulted.
    // For example, a table with m_tour 7 gives whatever server tournament 7 resolves to.
    if (table.m_tour != 0)
        return findServerForTournament(table.m_tour);
    CServerAddress address;
    if (addressOfServerId(table.m_gameServerId, address))
        return findByAddress(address);
    // Normal until the servers list names the table's server: callers that need it ask for the
    // list (resolveTable) or report the failure themselves (getServerForTableOrThrow).
    LUM_LOG_DEBUG(s_gameServersLogger,
                  "getServerForTable not found serverId=" + CStringUtf8::fromUInt32(table.m_gameServerId) +
                      " for tableId=" + CStringUtf8::fromUInt32(tableId));
    return nullptr;
}

CGameServers::ServerPtr CGameServers::findServerForTournament(uint32_t tournamentId) const
{
    // The registered tournament id is tried first, which finds provisional entries. Servers that
    // bindTournament creates carry tournament id 0, so they are reached by the second way:
    // tournaments store, server id, address.
    if (ServerPtr server = findByTournamentId(tournamentId))
        return server;
    CTournamentsStore* tournaments = m_owner->tournamentsStore();
    if (tournaments == nullptr || tournamentId == 0)
        return nullptr;
    const Poker::CTournamentInfoEx info = tournaments->getTournamentInfo(tournamentId);
    if (info.m_id == 0)
        return nullptr;
    CServerAddress address;
    if (addressOfServerId(info.m_gameServerId, address))
        return findByAddress(address);
    return nullptr;
}

bool CGameServers::isTableServerConnected(uint32_t tableId) const
{
    ServerPtr server = findServerForTable(tableId);
    return server && server->isConnected();
}

bool CGameServers::isTournamentServerConnected(uint32_t tournamentId) const
{
    ServerPtr server = findServerForTournament(tournamentId);
    return server && server->isConnected();
}

bool CGameServers::isAppServerConnected() const
{
    ServerPtr server = findAppServer();
    return server && server->isConnected();
}

CGameServers::ServerPtr CGameServers::getServerForTableOrThrow(uint32_t tableId) const
{
    // Unlike getServerForTable, this neither creates a provisional server nor asks for the servers
    // list; an unresolved table is an error with the table id in its text.
    ServerPtr server = findServerForTable(tableId);
    if (!server)
    {
        CStringUtf8 text = localized("error-message.cant-determine-table");
        throw lum::base::ELogicError(lum::base::formatPlaceholders(text, tableId));
    }
    return server;
}

CGameServers::ServerPtr CGameServers::appServerOrThrow() const
{
    ServerPtr server = findAppServer();
    if (!server)
        throw lum::base::ELogicError(localized("error-message.cant-determine-appserver"));
    return server;
}

std::vector<CGameServers::ServerPtr> CGameServers::servers() const
{
    // The copy lets callers loop while the list changes under them, as merge does during
    // bindProvisionalServers. The shared pointers keep each copied server alive, but a server may
    // have left the list by the time the loop reaches it.
    CMutexGuard guard(m_mutex);
    return m_servers;
}

// --- set-up ----------------------------------------------------------------------------------

CGameServers::ServerPtr CGameServers::createServer(const CServerAddress& address, uint32_t tournamentId,
                                                   uint32_t pendingTableId)
{
    // The ids and the address are set before the server enters the list, so a lookup on another
    // thread cannot find it half set up. There is no check for duplicates and no connecting here;
    // both are up to the caller.
    auto server = std::make_shared<CServerCB>(m_owner, "game");
    server->setAddress(address);
    server->setTournamentId(tournamentId);
    server->setPendingTableId(pendingTableId);
    CMutexGuard guard(m_mutex);
    m_servers.push_back(server);
    return server;
}

void CGameServers::connectIfAddressed(const ServerPtr& server, const CServerAddress& address,
                                      bool delayFirstAttempt)
{
    // A server without an address has nowhere to go until one is bound.
    if (!address.empty() && !server->isConnected())
        server->connect(address, delayFirstAttempt);
}

CGameServers::ServerPtr CGameServers::findOrCreateByAddress(const CServerAddress& address,
                                                            uint32_t tournamentId, bool connectNow,
                                                            bool delayFirstAttempt)
{
    // Held over both the search and the creation, so two threads asking for the same address
    // cannot each register a server for it.
    CMutexGuard guard(m_mutex);
    if (ServerPtr server = findByAddress(address))
    {
        // A server found here is connected whenever it is not yet; connectNow decides just for a
        // newly created one. The tournamentId argument is likewise used for a new server alone.
        connectIfAddressed(server, address, delayFirstAttempt);
        return server;
    }
    ServerPtr server = createServer(address, tournamentId, 0);
    if (connectNow)
        connectIfAddressed(server, address, delayFirstAttempt);
    LUM_LOG_INFO(s_gameServersLogger,
                 "CServerCB for " + address.toString() + " created. server=" + server->toString());
    return server;
}

CGameServers::ServerPtr CGameServers::bindTournament(uint32_t tournamentId, uint32_t serverId,
                                                     bool connectNow, bool delayFirstAttempt)
{
    CServerAddress address;
    addressOfServerId(serverId, address);
    ServerPtr result;
    {
        // One lock spans both lookups and the change that follows from them, so neither server can
        // be merged or removed in between.
        CMutexGuard guard(m_mutex);
        ServerPtr provisional = findByTournamentId(tournamentId);
        ServerPtr real = findByAddress(address);
        // Suppose tournament 7 has a provisional entry and a server for the address exists too:
        // the provisional one is folded into the real one, leaving a single connection per
        // address. With just the provisional one, it takes the address and stays the same object
        // for those who hold it.
        if (provisional && real && provisional != real)
        {
            merge(provisional, real);
            result = real;
        }
        else if (provisional)
        {
            provisional->setAddress(address);
            result = provisional;
        }
        else if (real)
        {
            result = real;
        }
        else
        {
            result = findOrCreateByAddress(address, 0, connectNow, delayFirstAttempt);
        }
        if (connectNow)
            connectIfAddressed(result, address, delayFirstAttempt);
    }
    // Posted after the registry's lock is released, and whether or not a connection was started.
    m_owner->notificationQueue().pushObject(CNotification::ntTournamentServerReceived, tournamentId);
    return result;
}

CGameServers::ServerPtr CGameServers::resolveTable(uint32_t tableId, bool& needServerList)
{
    // The need for the servers list is reported to the caller, not acted on here, because
    // referenceFor calls this with the registry locked and the lobby must be asked after
    // unlocking.
    needServerList = false;
    ServerPtr server = findServerForTable(tableId);
    if (server)
    {
        const CServerAddress address = server->address();
        if (address.empty())
        {
            // Still provisional: its address comes with the servers list.
            needServerList = true;
        }
        else if (!server->isConnected())
        {
            server->connect(address, false);
            m_owner->notificationQueue().pushKind(CNotification::ntGameServerReceived);
        }
        return server;
    }
    CTablesStore* tables = m_owner->tablesStore();
    const Poker::CTableInfo table = tables != nullptr ? tables->getTableInfo(tableId) : Poker::CTableInfo();
    if (table.m_tableId != 0)
    {
        if (table.m_tour != 0)
            return resolveTournament(table.m_tour);
        CServerAddress address;
        // Reached when the table and its server are known but no connection to that address is
        // registered; it is created and connected at once.
        if (addressOfServerId(table.m_gameServerId, address))
            return findOrCreateByAddress(address, 0, true, false);
    }
    needServerList = true;
    // Registered under the table id, so the next call for this table finds it through findLocked,
    // and bindProvisionalServers can complete it.
    return createServer(CServerAddress(), 0, tableId);
}

CGameServers::ServerPtr CGameServers::getServerForTable(uint32_t tableId)
{
    bool needServerList = false;
    ServerPtr server = resolveTable(tableId, needServerList);
    // Outside the registry's lock: asking the lobby takes the lobby dispatcher's.
    if (needServerList && !m_owner->hasPendingLobbyRequest(kGameServersGetActiveServers))
        m_owner->requestActiveServers();
    return server;
}

CGameServers::ServerPtr CGameServers::resolveTournament(uint32_t tournamentId)
{
    ServerPtr server = findServerForTournament(tournamentId);
    if (server)
    {
        // An existing connection gives no further event of its own here, so the notification is
        // posted at once; otherwise connecting is started if the server has an address.
        if (server->isConnected())
            m_owner->notificationQueue().pushObject(CNotification::ntTournamentServerReceived, tournamentId);
        else
            connectIfAddressed(server, server->address(), false);
        return server;
    }
    CTournamentsStore* tournaments = m_owner->tournamentsStore();
    const uint32_t serverId =
        tournaments != nullptr ? tournaments->getTournamentInfo(tournamentId).m_gameServerId : 0;
    if (serverId != 0)
        return bindTournament(tournamentId, serverId, true, false);
    return createServer(CServerAddress(), tournamentId, 0);
}

CGameServers::ServerPtr CGameServers::getServerForTournament(uint32_t tournamentId)
{
    return resolveTournament(tournamentId);
}

void CGameServers::merge(const ServerPtr& from, const ServerPtr& into)
{
    // Null pointers and merging a server with itself change nothing. Otherwise "from" must be in
    // the list, or the call throws before anything is changed.
    if (!from || !into || from == into)
        return;
    CMutexGuard guard(m_mutex);
    auto it = std::find(m_servers.begin(), m_servers.end(), from);
    if (it == m_servers.end())
        throw lum::base::ELogicError(localized("error-message.merge-unknown"));
    // The references are handed over before the entry is erased, both under the lock, so lookups
    // see either the two servers or the merged one.
    into->mergeReference(*from);
    m_servers.erase(it);
}

CServerRef CGameServers::referenceFor(uint32_t objectId, int kind)
{
    bool needServerList = false;
    CServerRef ref;
    {
        // The reference is made under the same lock as the lookup. Otherwise killIdleConnections,
        // which needs this lock, could drop the server after it was found and before it was
        // referenced.
        CMutexGuard guard(m_mutex);
        ServerPtr server;
        // Kind 0 takes objectId as a table id and kind 1 as a tournament id; other kinds yield an
        // empty reference.
        if (kind == 0)
            server = resolveTable(objectId, needServerList);
        else if (kind == 1)
            server = resolveTournament(objectId);
        if (server)
            ref = CServerRef(server);
    }
    if (needServerList && !m_owner->hasPendingLobbyRequest(kGameServersGetActiveServers))
        m_owner->requestActiveServers();
    return ref;
}

void CGameServers::bindProvisionalServers()
{
    CTablesStore* tables = m_owner->tablesStore();
    CTournamentsStore* tournaments = m_owner->tournamentsStore();
    // Walks a copy because merge erases from m_servers, which would invalidate iterators of the
    // list itself.
    for (const ServerPtr& server : servers())
    {
        if (!server->address().empty())
            continue;
        const uint32_t tableId = server->pendingTableId();
        uint32_t tournamentId = server->tournamentId();
        if (tableId != 0 && tables != nullptr)
        {
            const Poker::CTableInfo table = tables->getTableInfo(tableId);
            // The table is still unknown, so the server stays provisional and a later call tries
            // again.
            if (table.m_tableId == 0)
                continue;
            if (table.m_tour != 0)
            {
                tournamentId = table.m_tour;
                // The entry changes from a table's to a tournament's and falls through to the
                // tournament step below. With table 40 of tournament 7, the pair of tournament and
                // pending table ids goes from (0, 40) to (7, 0), and bindTournament then finds it
                // by id 7.
                server->setTournamentId(tournamentId);
                server->setPendingTableId(0);
            }
            else
            {
                CServerAddress address;
                if (!addressOfServerId(table.m_gameServerId, address))
                    continue;
                // Covers the lookup and the choice after it, so no other thread can register this
                // address before the server is merged or takes it.
                CMutexGuard guard(m_mutex);
                ServerPtr real = findByAddress(address);
                if (real && real != server)
                {
                    merge(server, real);
                    connectIfAddressed(real, address, false);
                }
                else
                {
                    server->setAddress(address);
                    // From here on the table is resolved through the tables store and the address,
                    // like any other.
                    server->setPendingTableId(0);
                    connectIfAddressed(server, address, false);
                }
                continue;
            }
        }
        if (tournamentId != 0 && tournaments != nullptr)
        {
            const uint32_t serverId = tournaments->getTournamentInfo(tournamentId).m_gameServerId;
            CServerAddress address;
            // The address serves as a test here: bindTournament looks it up again itself, and is
            // not called until the active-servers list knows the server.
            if (serverId != 0 && addressOfServerId(serverId, address))
                bindTournament(tournamentId, serverId, true, false);
        }
    }
}

CGameServers::ServerPtr CGameServers::applyAppServerRecord(const Poker::CServerInfo& record)
{
    const CServerAddress address{record.m_host, record.m_port};
    CMutexGuard guard(m_mutex);
    ServerPtr old = findAppServer();
    ServerPtr chosen = findByAddress(address);
    // The old mark is cleared before the new one is set, which keeps a single marked server. If
    // old and chosen are the same, the mark is simply set again below.
    if (old)
        old->setAppServer(false);
    if (!chosen)
    {
        // An app server still without an address is connected to the new one instead of being
        // replaced, so existing references to it go on pointing at the app server.
        if (old && old->address().empty())
        {
            old->connect(address, false);
            chosen = old;
        }
        else
        {
            chosen = findOrCreateByAddress(address, 0, true, false);
        }
    }
    chosen->setGameTypes(record.m_gameTypes);
    chosen->setAppServer(true);
    m_appServerRef = CServerRef(chosen);
    return chosen;
}

void CGameServers::clearAppServer()
{
    // Just the mark and the registry's own reference go; the server stays in the list and is not
    // disconnected.
    CMutexGuard guard(m_mutex);
    if (ServerPtr old = findAppServer())
        old->setAppServer(false);
    m_appServerRef.reset();
}

// --- cycle -----------------------------------------------------------------------------------

void CGameServers::processAll()
{
    for (const ServerPtr& server : servers())
        server->process();
}

void CGameServers::processIncomingAll()
{
    CMessageDispatcher& dispatcher = m_owner->gameDispatcher();
    for (const ServerPtr& server : servers())
        m_owner->processIncomingMessages(*server, dispatcher);
}

void CGameServers::killIdleConnections()
{
    ServerPtr dropped;
    {
        // The registry's mutex is taken before the references' mutex. Code that needs both must
        // keep this order, or two threads could deadlock.
        CMutexGuard guard(m_mutex);
        // No reference can be made or copied while the idle test and the removal run.
        CMutexGuard refsGuard(CServerRef::mutex());
        for (auto it = m_servers.begin(); it != m_servers.end(); ++it)
        {
            if (!(*it)->isIdle())
                continue;
            // Copied before the erase, so the server outlives its list entry and can be
            // disconnected below, after both locks are released.
            dropped = *it;
            LUM_LOG_INFO(s_gameServersLogger,
                         "Before server->disconnect() from killIdleConnections. server=" +
                             dropped->toString());
            m_servers.erase(it);
            // Erasing invalidates the iterator, so the loop must end here. Each call drops at most
            // one server; further idle ones wait for later calls.
            break;
        }
    }
    if (dropped)
        dropped->disconnect();
}

void CGameServers::disconnectAll()
{
    // The servers stay registered, so a later lookup such as getServerForTable can connect them
    // again; destroyAll empties the list.
    for (const ServerPtr& server : servers())
    {
        LUM_LOG_INFO(s_gameServersLogger,
                     "Before server->disconnect() from disconnectAll. server=" + server->toString());
        server->disconnect();
    }
}

void CGameServers::destroyAll()
{
    std::vector<ServerPtr> taken;
    {
        CMutexGuard guard(m_mutex);
        // The registry's own reference goes first, so that it is not counted in the refCount test
        // below.
        m_appServerRef.reset();
        // Lookups find an empty list from here on, while the disconnecting runs without the lock.
        taken.swap(m_servers);
    }
    for (const ServerPtr& server : taken)
    {
        LUM_LOG_INFO(s_gameServersLogger,
                     "Before server->disconnect() from destroyAll. server=" + server->toString());
        server->disconnect();
        // A server still referenced lives on, disconnected, until its last reference goes.
        if (server->refCount() != 0)
            LUM_LOG_WARN(s_gameServersLogger, localized("error-message.try-delete-server"));
    }
}

void CGameServers::loginAll(const CStringUtf8& login, const CStringUtf8& password, const void* context)
{
    for (const ServerPtr& server : servers())
    {
        if (!server->isConnected() || server->isLoggedIn())
            continue;
        // The refusal text of an earlier attempt is cleared before the new login, so it cannot be
        // taken for the result of this one.
        server->setLoginRefusal(CStringUtf8());
        server->login(m_owner->gameDispatcher(), login, password, CStringUtf8(), '_',
                      m_owner->previousAuthText(), context, true);
        server->setLoginPending(true);
    }
}

void CGameServers::logoutAll(const void* context)
{
    for (const ServerPtr& server : servers())
    {
        if (server->isConnected() && server->isLoggedIn())
        {
            // Logged out from the Logout on: the next login logs this connection in again.
            server->logout(m_owner->gameDispatcher(), context);
            server->setLoggedIn(false);
        }
    }
}

void CGameServers::sendClientVersionToAll(const CStringUtf8& clientVersion, uint32_t protocolVersion,
                                          const CStringUtf8& locale)
{
    for (const ServerPtr& server : servers())
    {
        if (!server->isConnected())
            continue;
        // Built anew for each server because send takes ownership of the message.
        std::unique_ptr<Poker::CMessage> message = m_owner->protocol().createMessage(nullptr, 6);
        message->set("clientVersion", clientVersion);
        message->set("protocolVersion", static_cast<unsigned int>(protocolVersion));
        message->set("locale", locale);
        message->set("skinName", CStringUtf8());
        server->send(std::move(message));
    }
}

} // namespace Poker::cdm
