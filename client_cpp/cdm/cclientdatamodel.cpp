/*
 * Runs a poker client's network side: a lobby connection and a registry of game-server
 * connections, stepped in cycles by the model's own thread or by the owner. A cycle steps the
 * connections, dispatches the messages that arrived, checks request time-outs and turns connection
 * events into notifications on the shared queue. Other threads leave work in small lists under
 * their own mutexes and call wakeUp(); the cycle swaps these lists out and handles them with no
 * lock held. Between cycles the thread sleeps briefly while work remains, or rests in poll() on
 * the sockets and an event counter. Destruction stops and joins the thread before requests, server
 * references and servers go.
 */
#include "cdm/cclientdatamodel.h"

#include "cdm/config/randomsource.h"
#include "cdm/platformuuid.h"
#include "cdm/stores/cmonotonicclock.h"

#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "logic/ccurrencyinfosourceholder.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfopermanent.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <typeinfo>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_clientDataModelLogger("CDM");

constexpr int kClientDataModelTableEvent = 26;
constexpr int kClientPing = 277;
constexpr int kClientDataModelGetActiveServers = 189;

// The leading space lets callers put a label directly in front: "Termination:" gives "Termination:
// Exception ... caught. Message: ...". Through the reference, typeid names the thrown type rather
// than std::exception.
CStringUtf8 exceptionText(const std::exception& e)
{
    return CStringUtf8(" Exception ") + typeid(e).name() + " caught. Message: " + e.what();
}

const char* const kUnknownException = " Unknown exception caught.";

// The data model whose thread runs here: its own wake-ups are not needed.
thread_local const CClientDataModel* t_cycleOwner = nullptr;

} // namespace

const char* const CClientDataModel::kClientVersion = "ZudUzivo";

// Delegates with startThread off, so that no cycle can run while the lobby is still being
// registered and connected here; the caller's own choice is applied at the end of the body.
CClientDataModel::CClientDataModel(const CServerAddress& lobby, const CStringUtf8& clientCertificate,
                                   const CStringUtf8& caCertificate, const CDataModelSeams& seams)
    : CClientDataModel(
          clientCertificate, caCertificate,
          CDataModelSeams{seams.clock, seams.random, false, seams.cycleSleep, seams.restWaitLimit})
{
    CServerInfo info;
    info.m_host = lobby.host;
    info.m_port = lobby.port;
    // The "lobby" kind is what isLobbyAddress() later looks up to pick the lobby's dispatcher, so
    // registration and connection must use the same address.
    m_activeServers.update(info, "lobby", lobby);
    m_lobbyServer->connect(lobby, false);
    if (seams.startThread)
        startThread();
}

// m_clock reads m_ownClock in its initializer and so relies on m_ownClock being declared first in
// the class. An injected clock or random source is kept as a plain pointer and has to outlive the
// model.
CClientDataModel::CClientDataModel(const CStringUtf8& clientCertificate, const CStringUtf8& caCertificate,
                                   const CDataModelSeams& seams)
    : m_ownClock(seams.clock == nullptr ? std::make_unique<CMonotonicClock>() : nullptr),
      m_clock(seams.clock != nullptr ? seams.clock : m_ownClock.get()),
      m_wallClock(seams.wallClock != nullptr ? seams.wallClock : &lum::base::systemClock()),
      m_random(seams.random != nullptr ? seams.random : &cLibraryRandomSource()),
      m_cycleSleep(seams.cycleSleep), m_restWaitLimit(seams.restWaitLimit), m_thread(this),
      m_tablesStore(&m_notificationQueue), m_tournamentsStore(&m_notificationQueue),
      m_lobbyChat([this] { return m_account.playerId(); }), m_credentials(lum::base::systemClock()),
      m_account(lum::base::systemClock()), m_clientCertificate(clientCertificate),
      m_caCertificate(caCertificate), m_lobbyServer(std::make_shared<CServerCB>(this, "lobby")),
      m_gameServers(this)
{
    if (seams.random == nullptr)
        std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Non-blocking is required by the draining loop in waitForWork(): its last read finds the
    // counter at zero and must fail instead of blocking the thread. Without the descriptor the
    // model still works, pausing for m_cycleSleep after each cycle.
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0)
        LUM_LOG_WARN(s_clientDataModelLogger,
                     CStringUtf8("No wake-up event: the thread keeps its rhythm at rest"));
    // Work queued from another thread ends a rest at once. Pushes made before startThread() cost
    // nothing, as wakeUp() returns early until then.
    m_notificationQueue.setPushListener([this] { wakeUp(); });
    // Each dispatcher draws its own time-out, so lobby and game requests need not expire after the
    // same delay.
    m_lobbyDispatcher = std::make_unique<CMessageDispatcher>(
        this, CMessageDispatcher::drawTimeoutSeconds([this] { return randomInRange(0.0, 1.0, *m_random); }));
    m_gameDispatcher = std::make_unique<CMessageDispatcher>(
        this, CMessageDispatcher::drawTimeoutSeconds([this] { return randomInRange(0.0, 1.0, *m_random); }));
    // The configuration and the currency list refine the built-in converter items.
    if (Poker::moneyTypeConverter().size() == 0)
    {
        Poker::setDefaultConverters();
        Poker::localizeConverters();
    }
    m_tablesStore.setServerRegistry(&m_gameServers);
    m_games.setWallClock(*m_wallClock);
    // The ready-only game queries take the games played and ready for a replay.
    m_tablesStore.setGameReadyTest(
        [this](uint32_t gameId)
        {
            const CStoredGameSummary summary = m_games.getSummary(gameId);
            return summary.m_played && summary.m_replayReady;
        });
    // A tournament subscribed to, or served by a game server, stays while lists drop it.
    m_tournamentsStore.setInUseCheck(
        [this](uint32_t tournamentId)
        {
            return isTournamentSubscribed(tournamentId) ||
                   m_gameServers.findByTournamentId(tournamentId) != nullptr;
        });
    m_lobbyDispatcher->setStores(&m_tablesStore, &m_tournamentsStore, nullptr);
    m_gameDispatcher->setStores(&m_tablesStore, &m_tournamentsStore, nullptr);
    registerHandlers();
    Poker::CCurrencyInfoSourceHolder::install(&m_currencySource);
    const double v = 60.0;
    // Drawn from 60 to 1.25 * 60 = 75 and rounded to a whole number: a draw of 66.6 gives 67. The
    // value stays fixed for the life of this model, while different clients spread their pings.
    m_keepAliveInterval = static_cast<int>(std::lround(randomInRange(v, 1.25 * v, *m_random)));
    // Last on purpose: the thread's first cycle already uses the stores, dispatchers and handlers
    // set up above.
    if (seams.startThread)
        startThread();
}

// The order matters: outside hooks are removed, the thread is stopped, and only then are requests,
// references and servers taken apart, when no cycle can touch them any more.
CClientDataModel::~CClientDataModel()
{
    Poker::CCurrencyInfoSourceHolder::remove();
    // The check reads the subscriptions and the game-server registry, both declared after the
    // store and therefore destroyed before it; the store must not call it that late.
    m_tournamentsStore.setInUseCheck(nullptr);
    m_appServerRef.reset();
    // Set before the wake-up, so that the woken thread finds the flag. If the thread is just about
    // to rest, the written counter stays readable and poll() returns at once.
    m_stopRequested = true;
    if (m_thread.isStarted())
    {
        wakeUp();
        // The thread's last act is the disconnection of every server.
        m_thread.join();
    }
    else
    {
        // Without a thread nobody else runs the closing steps of run(), so the connections are
        // closed here. An exception is logged, since one leaving a destructor would end the
        // program.
        try
        {
            m_gameServers.disconnectAll();
            m_lobbyServer->disconnect();
        }
        catch (const std::exception& e)
        {
            LUM_LOG_WARN(s_clientDataModelLogger, "Termination:" + exceptionText(e));
        }
    }
    // Pending requests and the tables' server references are let go while the registry still holds
    // its servers; destroyAll() follows.
    m_lobbyDispatcher->clearPendingRequests();
    m_gameDispatcher->clearPendingRequests();
    m_tablesStore.releaseAllServerRefs();
    try
    {
        m_gameServers.destroyAll();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_clientDataModelLogger, "Destroying:" + exceptionText(e));
    }
    catch (...)
    {
        LUM_LOG_WARN(s_clientDataModelLogger, CStringUtf8("Destroying:") + kUnknownException);
    }
    {
        std::lock_guard<std::mutex> guard(m_eventsMutex);
        m_events.clear();
        m_droppedMessages.clear();
        m_unwrittenMessages.clear();
    }
    // The swap to -1 comes before the close, so a wakeUp() that starts afterwards sees no
    // descriptor and writes nothing.
    if (const int fd = m_wakeFd.exchange(-1); fd >= 0)
        ::close(fd);
}

void CClientDataModel::startThread()
{
    // The flag goes up before the thread starts. The other way round, a wakeUp() falling between
    // the two would be ignored, and the new thread could rest through work already queued.
    m_threadStarted = true;
    m_thread.start();
}

// Keeps two copies: the one in memory, under m_mutex, answers lastSessionAuth(), and the one in
// the mini configuration answers previousAuthText(). The lock is released before the configuration
// is called.
void CClientDataModel::setLastSessionAuth(const CStringUtf8& auth)
{
    {
        CMutexGuard guard(m_mutex);
        m_lastSessionAuth = auth;
    }
    m_miniConfig.setAuthText(auth);
}

CStringUtf8 CClientDataModel::lastSessionAuth() const
{
    CMutexGuard guard(m_mutex);
    return m_lastSessionAuth;
}

CProtocol& CClientDataModel::protocol()
{
    return CProtocol::instance();
}

// --- the cycle ------------------------------------------------------------------------------

void CClientDataModel::run()
{
    // Seeds only when the C library's generator is in use; an injected source keeps its own
    // sequence.
    if (m_random == &cLibraryRandomSource())
        std::srand(static_cast<unsigned>(std::time(nullptr)));
    // From here on wakeUp() calls made on this thread are ignored; restingWaitMs() finds the
    // thread's own changes after the cycle.
    t_cycleOwner = this;
    // runCycle() catches whatever its steps throw, so a failing cycle does not end the loop. The
    // stop flag is read once per round, after the wait.
    while (!m_stopRequested)
    {
        runCycle();
        waitForWork();
    }
    // The connections are closed on the thread that stepped them. The events collected by then are
    // handled once more, because no further cycle will turn them into notifications.
    try
    {
        m_gameServers.disconnectAll();
        m_lobbyServer->disconnect();
        handleConnectionEvents();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_clientDataModelLogger, "Termination:" + exceptionText(e));
    }
    catch (...)
    {
        LUM_LOG_WARN(s_clientDataModelLogger, CStringUtf8("Termination:") + kUnknownException);
    }
}

void CClientDataModel::wakeUp()
{
    // The thread's own changes are seen by the check after its cycle; without the thread no one
    // waits.
    if (t_cycleOwner == this || !m_threadStarted.load(std::memory_order_relaxed))
        return;
    const int fd = m_wakeFd.load();
    if (fd < 0)
        return;
    // An event counter takes exactly eight bytes per write and adds the value: three wake-ups
    // before a rest leave 3, which ends the wait once and is cleared by one read.
    const uint64_t one = 1;
    // A full counter (never in practice) already wakes the thread.
    [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
}

// Answers how long the thread may rest, or -1 as soon as anything has work. The handles count only
// when the answer is not negative; after an early return the list may be half filled. New kinds of
// queued work need a test here, or they can lie unnoticed until the rest limit.
int64_t CClientDataModel::restingWaitMs(std::vector<int>& handles)
{
    handles.clear();
    if (m_stopRequested || m_wakeFd.load() < 0)
        return -1;
    {
        // Each mutex is held just for its own test. Work added after its test is not lost: the
        // adder calls wakeUp(), and the counter ends the coming poll() immediately.
        std::lock_guard<std::mutex> lock(m_newLobbyMutex);
        if (m_newLobby)
            return -1;
    }
    {
        std::lock_guard<std::mutex> guard(m_eventsMutex);
        if (!m_events.empty() || !m_droppedMessages.empty() || !m_unwrittenMessages.empty())
            return -1;
    }
    // A pending request keeps the rhythm: its time-out is checked every cycle.
    if (m_notificationQueue.count() != 0 || m_lobbyDispatcher->hasAnyPending() ||
        m_gameDispatcher->hasAnyPending() || !m_externalWorker.isAtRest())
        return -1;
    int64_t waitMs = m_restWaitLimit.count();
    // Adds one server to the wait: false when it still has work, otherwise its descriptor is
    // collected, if it has one, and the wait is cut to its next ping. With a limit of 1000 ms and
    // pings due in 400 and 700 ms the result is 400.
    const auto watch = [&](const CServerCB& server)
    {
        if (!server.isAtRest())
            return false;
        if (const int handle = server.pollHandle(); handle >= 0)
            handles.push_back(handle);
        if (m_keepAliveEnabled)
            waitMs = std::min(waitMs, server.msUntilKeepAlive(m_keepAliveInterval));
        return true;
    };
    if (!watch(*m_lobbyServer))
        return -1;
    for (const auto& server : m_gameServers.servers())
    {
        // A server nobody refers to is dropped once idle long enough: the cycle watches for it.
        if (server->refCount() == 0 || !watch(*server))
            return -1;
    }
    return waitMs;
}

// Either pauses for m_cycleSleep or rests in poll() until a socket has input, the counter is
// raised or the time is up. In both cases the next cycle starts no sooner than m_cycleSleep after
// the wait began.
void CClientDataModel::waitForWork()
{
    std::vector<int> handles;
    const int64_t waitMs = restingWaitMs(handles);
    // Nothing gained by a wait shorter than the usual pause.
    if (waitMs <= m_cycleSleep.count())
    {
        std::this_thread::sleep_for(m_cycleSleep);
        return;
    }
    std::vector<pollfd> watched;
    watched.reserve(handles.size() + 1);
    // The event counter has to stay first: the draining loop below reads from watched.front().
    watched.push_back(pollfd{m_wakeFd.load(), POLLIN, 0});
    for (int handle : handles)
        watched.push_back(pollfd{handle, POLLIN, 0});
    const auto began = std::chrono::steady_clock::now();
    m_resting = true;
    // poll() takes its time-out as an int, hence the cap at INT32_MAX.
    const int ready =
        ::poll(watched.data(), watched.size(), static_cast<int>(std::min<int64_t>(waitMs, INT32_MAX)));
    m_resting = false;
    // A signal interrupting the wait is normal and just leads to an early cycle. Other failures
    // are logged, and the pause at the end keeps a repeated failure from spinning.
    if (ready < 0 && errno != EINTR)
        LUM_LOG_WARN(s_clientDataModelLogger,
                     CStringUtf8("Waiting for work failed: ") + std::strerror(errno));
    uint64_t count = 0;
    // The first read returns the whole count and resets it to zero; the next one fails and ends
    // the loop. An undrained counter would end every later poll() at once.
    while (::read(watched.front().fd, &count, sizeof count) > 0)
    {
    }
    // Wake-ups in a row come no faster than the cycles of a busy thread.
    const auto elapsed = std::chrono::steady_clock::now() - began;
    // With a 20 ms pause, a wake-up after 5 ms sleeps the remaining 15; after 300 ms of rest the
    // cycle follows immediately.
    if (elapsed < m_cycleSleep)
        std::this_thread::sleep_for(m_cycleSleep - elapsed);
}

// One pass over everything. An exception skips the remaining steps of this cycle and is logged;
// the next cycle begins again at the top.
void CClientDataModel::runCycle()
{
    try
    {
        processConnections();
        processMessages();
        // Time-outs are checked after the dispatch, so a reply that arrived in this cycle is
        // handled before its request can expire.
        m_lobbyDispatcher->checkRequests();
        m_gameDispatcher->checkRequests();
        handleConnectionEvents();
        m_gameServers.killIdleConnections();
        // A second pass for the events raised by dropping idle servers; otherwise they would wait
        // for the next cycle.
        handleConnectionEvents();
        m_externalWorker.runCycle();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_clientDataModelLogger, exceptionText(e));
    }
    catch (...)
    {
        LUM_LOG_ERROR(s_clientDataModelLogger, kUnknownException);
    }
}

// There is a single slot: a second address set before the next cycle replaces the first, which is
// then never connected to.
void CClientDataModel::setLobbyAddress(const CServerAddress& lobby)
{
    {
        std::lock_guard<std::mutex> lock(m_newLobbyMutex);
        m_newLobby = std::make_unique<CServerAddress>(lobby);
    }
    wakeUp();
}

void CClientDataModel::processConnections()
{
    std::unique_ptr<CServerAddress> newLobby;
    {
        std::lock_guard<std::mutex> lock(m_newLobbyMutex);
        // The move empties the slot, so an address is taken once, and connecting happens outside
        // the lock.
        newLobby = std::move(m_newLobby);
    }
    if (newLobby)
    {
        CServerInfo info;
        info.m_host = newLobby->host;
        info.m_port = newLobby->port;
        m_activeServers.update(info, "lobby", *newLobby);
        m_lobbyServer->connect(*newLobby, false);
    }
    if (m_keepAliveEnabled)
    {
        keepAlive(*m_lobbyServer, *m_lobbyDispatcher);
        for (const auto& server : m_gameServers.servers())
            keepAlive(*server, *m_gameDispatcher);
    }
    try
    {
        // Events raised before a failure are still handled, then the exception goes on to
        // runCycle(). The same holds for each game server below; those after the failing one are
        // stepped in the next cycle.
        m_lobbyServer->process();
    }
    catch (...)
    {
        handleConnectionEvents();
        throw;
    }
    handleConnectionEvents();
    for (const auto& server : m_gameServers.servers())
    {
        try
        {
            server->process();
        }
        catch (...)
        {
            handleConnectionEvents();
            throw;
        }
        handleConnectionEvents();
    }
}

void CClientDataModel::processMessages()
{
    processIncomingMessages(*m_lobbyServer, *m_lobbyDispatcher);
    m_gameServers.processIncomingAll();
    handleDroppedMessages();
}

// Does nothing for a server that is not connected or not yet due. The ping is registered like any
// request, so it too is subject to the dispatcher's checks.
void CClientDataModel::keepAlive(CServerCB& server, CMessageDispatcher& dispatcher)
{
    if (!server.isConnected() || !server.needsKeepAlive(m_keepAliveInterval))
        return;
    requestClientPing(dispatcher, server);
}

// Empties the server's inbox. Every message reaches its handler; a notification is built beside it
// only when someone wants ntMessage. Its fields are read before the dispatch, so they describe the
// state the handler found.
void CClientDataModel::processIncomingMessages(CServerCB& server, CMessageDispatcher& dispatcher)
{
    while (std::unique_ptr<Poker::CMessage> message = server.popIncomingMessage())
    {
        if (!m_notificationQueue.isWanted(CNotification::ntMessage))
        {
            dispatcher.dispatch(server, *message);
            continue;
        }
        auto notification = std::make_unique<CNotification>(CNotification::ntMessage);
        notification->setObjectId(server.tournamentId());
        notification->setTag(server.tag());
        for (int32_t id : server.gameTypes())
            notification->addId(id);
        if (message->typeId() == kClientDataModelTableEvent)
        {
            const uint32_t tableId = message->get<Poker::CTableEvent>("event").m_tableId;
            // The table is looked up first, so the permanent record is asked only for a stored
            // table; an unknown one is reported as 0.
            const bool fastFold =
                m_tablesStore.hasTable(tableId) && m_tablesStore.getTableInfoPermanent(tableId).hasFlag(
                                                       Poker::CTableInfoPermanent::flagFastFold);
            notification->setParamAsInt("isFastFoldTable", fastFold ? 1 : 0);
        }
        // The arrival keeps its place ahead of what the handler posts; the message itself is
        // handed over once the handler is done with it, instead of a copy.
        const uint64_t slot = m_notificationQueue.reserveSlot();
        try
        {
            dispatcher.dispatch(server, *message);
        }
        catch (...)
        {
            // A reserved slot has to be filled on this path as well, or the place held in the
            // queue would stay empty. The exception then ends the loop, leaving later messages in
            // the inbox for another cycle.
            notification->setMessage(std::move(message));
            m_notificationQueue.fillSlot(slot, std::move(notification));
            throw;
        }
        notification->setMessage(std::move(message));
        m_notificationQueue.fillSlot(slot, std::move(notification));
    }
}

// --- connection events ----------------------------------------------------------------------

void CClientDataModel::onConnectionEvent(CConnectionEvent event)
{
    {
        std::lock_guard<std::mutex> guard(m_eventsMutex);
        m_events.push_back(std::move(event));
    }
    wakeUp();
}

// Swaps the list out under the lock and works on the local copy. Handlers may thus cause new
// events without a deadlock; those wait for the next call. A zero state or kind means that half of
// the event is absent.
void CClientDataModel::handleConnectionEvents()
{
    std::vector<CConnectionEvent> events;
    {
        std::lock_guard<std::mutex> guard(m_eventsMutex);
        events.swap(m_events);
    }
    for (const CConnectionEvent& event : events)
    {
        if (event.state != 0)
            serverStateChanged(event.address, event.state);
        if (event.kind != 0)
            postConnectionNotification(event);
    }
}

bool CClientDataModel::isLobbyAddress(const CServerAddress& address) const
{
    // Either match is enough: the address registered under "lobby" or the one the lobby connection
    // holds itself.
    const CActiveServerEntry lobby = m_activeServers.findByKind("lobby");
    return lobby.address == address || m_lobbyServer->address() == address;
}

// Records the state, and for state 6 with a complete address also ends the requests pending at
// that address, since their replies are no longer awaited. Other states leave requests waiting.
void CClientDataModel::serverStateChanged(const CServerAddress& address, int32_t state)
{
    m_activeServers.setConnectionState(address, state);
    if (state != 6 || address.host.empty() || address.port == 0)
        return;
    CMessageDispatcher& dispatcher = isLobbyAddress(address) ? *m_lobbyDispatcher : *m_gameDispatcher;
    dispatcher.endRequests(dispatcher.collectPendingIdsForAddress(address.host, address.port));
}

// Posts one notification for the connection, then one for each stored tournament on that server.
// If tournaments 12, 5 and 9 belong to servers 7, 7 and 3, the loss of server 7 is posted for 5
// and then 12.
void CClientDataModel::postConnectionNotification(const CConnectionEvent& event)
{
    const bool firstLoss = event.kind == CNotification::ntDisconnected && event.first;
    auto notification = std::make_unique<CNotification>(event.kind);
    notification->setTag(event.tag);
    notification->setIds(std::vector<int>(event.objectIds.begin(), event.objectIds.end()));
    notification->setParamAsUInt("referenceCount", event.referenceCount);
    if (firstLoss)
        notification->setParamAsInt("firstDisconnect", 1);
    m_notificationQueue.push(std::move(notification));

    const uint32_t serverId = m_activeServers.findByAddress(event.address).info.m_id;
    // An id of 0 means no known server. Going on would match the tournaments whose own server id
    // is still 0.
    if (serverId == 0)
        return;
    std::vector<uint32_t> tournamentIds = m_tournamentsStore.getTournamentIds();
    // Sorting gives the notifications a fixed, ascending order whatever order the store lists them
    // in.
    std::sort(tournamentIds.begin(), tournamentIds.end());
    for (uint32_t tournamentId : tournamentIds)
    {
        if (m_tournamentsStore.getTournamentInfo(tournamentId).m_gameServerId != serverId)
            continue;
        auto perTournament = std::make_unique<CNotification>(event.kind);
        perTournament->setObjectId(tournamentId);
        perTournament->setTag(event.tag);
        if (firstLoss)
            perTournament->setParamAsInt("firstDisconnect", 1);
        m_notificationQueue.push(std::move(perTournament));
    }
}

// Keeps a weak reference, so a queued entry does not hold a removed server alive;
// handleDroppedMessages() skips it if the server is gone by then.
void CClientDataModel::onMessageDropped(CServerCB& server, uint32_t messageId)
{
    {
        std::lock_guard<std::mutex> guard(m_eventsMutex);
        m_droppedMessages.emplace_back(server.weak_from_this(), messageId);
    }
    wakeUp();
}

void CClientDataModel::onMessageNotWritten(uint32_t messageId)
{
    {
        std::lock_guard<std::mutex> guard(m_eventsMutex);
        m_unwrittenMessages.push_back(messageId);
    }
    wakeUp();
}

// Fails the requests whose messages never went out, so that requesters hear of it now rather than
// at the time-out. Both lists are taken in one lock.
void CClientDataModel::handleDroppedMessages()
{
    std::vector<std::pair<std::weak_ptr<CServerCB>, uint32_t>> dropped;
    std::vector<uint32_t> unwritten;
    {
        std::lock_guard<std::mutex> guard(m_eventsMutex);
        dropped.swap(m_droppedMessages);
        unwritten.swap(m_unwrittenMessages);
    }
    // Most cycles have nothing here: no texts looked up.
    if (dropped.empty() && unwritten.empty())
        return;
    const CStringUtf8 tooLong = CLocalizedStringBundle::instance().getText("error-message.message-too-long");
    // These entries carry an id but no server, so both dispatchers are asked who owns it. An id no
    // longer pending is passed over.
    for (uint32_t messageId : unwritten)
    {
        for (CMessageDispatcher* dispatcher : dispatchers(0))
        {
            if (std::shared_ptr<CServerCB> server = dispatcher->serverOfPending(messageId))
                dispatcher->failRequest(messageId, *server, tooLong);
        }
    }
    const CStringUtf8 text = CLocalizedStringBundle::instance().getText("error-message.server-not-connected");
    for (const auto& [weak, messageId] : dropped)
    {
        std::shared_ptr<CServerCB> server = weak.lock();
        if (!server)
            continue;
        // Here the server is known and decides the dispatcher; the shared pointer keeps it alive
        // during the call.
        CMessageDispatcher& dispatcher = server == m_lobbyServer ? *m_lobbyDispatcher : *m_gameDispatcher;
        dispatcher.failRequest(messageId, *server, text);
    }
}

// The model passes itself as the owner, which makes onConnectionEvent() and onMessageNotWritten()
// the way back for what happens on the connection.
std::unique_ptr<IServerConnection> CClientDataModel::createConnection(const CStringUtf8& tag,
                                                                      const CServerAddress& address,
                                                                      const std::vector<int32_t>& gameTypes,
                                                                      bool delayFirstAttempt)
{
    return std::make_unique<CConnection>(*this, tag, address, gameTypes, delayFirstAttempt);
}

// --- requests -------------------------------------------------------------------------------

void CClientDataModel::sendRegistered(CServerCB& server, CMessageDispatcher& dispatcher,
                                      std::unique_ptr<Poker::CMessage> message, const void* requester,
                                      bool direct)
{
    // Must come before the hand-over: the move below leaves message empty. It also means the
    // request is known before a reply or a drop can refer to it.
    dispatcher.sendRequest(server, *message, requester);
    if (direct)
        server.send(std::move(message));
    else
        server.post(std::move(message));
}

void CClientDataModel::requestClientPing(CMessageDispatcher& dispatcher, CServerCB& server)
{
    sendRegistered(server, dispatcher, CProtocol::instance().createMessage(nullptr, kClientPing), nullptr,
                   false);
}

void CClientDataModel::requestActiveServers()
{
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher,
                   CProtocol::instance().createMessage(nullptr, kClientDataModelGetActiveServers), nullptr,
                   false);
}

bool CClientDataModel::hasPendingLobbyRequest(int typeId)
{
    return m_lobbyDispatcher->hasPendingRequest(typeId);
}

CStringUtf8 CClientDataModel::previousAuthText()
{
    return m_miniConfig.authText();
}

// Turns the selector into the dispatchers to ask: 0 both, lobby first, 1 lobby, 2 game. Any other
// value gives an empty list, so the hasPending... queries answer false for it.
std::vector<CMessageDispatcher*> CClientDataModel::dispatchers(int selector) const
{
    switch (selector)
    {
    case 0:
        return {m_lobbyDispatcher.get(), m_gameDispatcher.get()};
    case 1:
        return {m_lobbyDispatcher.get()};
    case 2:
        return {m_gameDispatcher.get()};
    default:
        return {};
    }
}

bool CClientDataModel::hasPendingRequests(int selector) const
{
    for (CMessageDispatcher* d : dispatchers(selector))
    {
        if (d->hasAnyPending())
            return true;
    }
    return false;
}

bool CClientDataModel::hasPendingRequest(int typeId, int selector) const
{
    for (CMessageDispatcher* d : dispatchers(selector))
    {
        if (d->hasPendingRequest(typeId))
            return true;
    }
    return false;
}

// The value comes before the field name here, the reverse of the dispatcher's order; the arguments
// are swapped in the call, as in the two variants below.
bool CClientDataModel::hasPendingRequestWithField(int typeId, int64_t value, const char* field,
                                                  int selector) const
{
    for (CMessageDispatcher* d : dispatchers(selector))
    {
        if (d->hasPendingRequestWithField(typeId, field, value))
            return true;
    }
    return false;
}

bool CClientDataModel::hasPendingRequestWithFields(int typeId, int64_t value1, const char* field1,
                                                   int64_t value2, const char* field2, int selector) const
{
    for (CMessageDispatcher* d : dispatchers(selector))
    {
        if (d->hasPendingRequestWithFields(typeId, field1, value1, field2, value2))
            return true;
    }
    return false;
}

bool CClientDataModel::hasPendingRequestWithFlexibleField(int typeId, int64_t value, const char* field,
                                                          int selector) const
{
    for (CMessageDispatcher* d : dispatchers(selector))
    {
        if (d->hasPendingRequestWithFieldValue(typeId, field, value))
            return true;
    }
    return false;
}

// Builds "platform=M;os=M;device_id=" followed by the id. When no id can be read the whole last
// part is left out, so device_id never appears without a value.
CStringUtf8 CClientDataModel::getDeviceDescription() const
{
    CStringUtf8 text("platform=M;os=M");
    const CStringUtf8 id = readPlatformUuid();
    if (!id.empty())
        text += ";device_id=" + id;
    return text;
}

// The set counts a subscriber once, however often it is added. The pointer is just a key here and
// is not followed.
void CClientDataModel::addTournamentSubscriber(uint32_t tournamentId, const void* subscriber)
{
    std::lock_guard<std::mutex> guard(m_subscribedTournamentsMutex);
    m_subscribedTournaments[tournamentId].insert(subscriber);
}

// With two subscribers, removing the first answers true and removing the second false. False also
// covers a tournament nobody follows, and a pointer that was not subscribed changes nothing.
bool CClientDataModel::removeTournamentSubscriber(uint32_t tournamentId, const void* subscriber)
{
    std::lock_guard<std::mutex> guard(m_subscribedTournamentsMutex);
    auto it = m_subscribedTournaments.find(tournamentId);
    if (it == m_subscribedTournaments.end())
        return false;
    it->second.erase(subscriber);
    if (!it->second.empty())
        return true;
    // The empty set must go with its last subscriber, because isTournamentSubscribed() tests for
    // the key alone.
    m_subscribedTournaments.erase(it);
    return false;
}

bool CClientDataModel::isTournamentSubscribed(uint32_t tournamentId) const
{
    std::lock_guard<std::mutex> guard(m_subscribedTournamentsMutex);
    return m_subscribedTournaments.count(tournamentId) != 0;
}

// A snapshot in ascending order, as the map is sorted by id; it may be out of date once the lock
// is released.
std::vector<uint32_t> CClientDataModel::subscribedTournaments() const
{
    std::lock_guard<std::mutex> guard(m_subscribedTournamentsMutex);
    std::vector<uint32_t> ids;
    for (const auto& entry : m_subscribedTournaments)
        ids.push_back(entry.first);
    return ids;
}

void CClientDataModel::setCountries(std::vector<std::shared_ptr<Poker::CCountryInfo>> countries)
{
    std::lock_guard<std::mutex> guard(m_countriesMutex);
    m_countries = std::move(countries);
}

// Returns a copy of the list, so a later setCountries() does not disturb the caller. The country
// records themselves are shared, not copied.
std::vector<std::shared_ptr<Poker::CCountryInfo>> CClientDataModel::countries() const
{
    std::lock_guard<std::mutex> guard(m_countriesMutex);
    return m_countries;
}

// The notification's address is the key and is not followed; a second record under the same
// address replaces the first.
void CClientDataModel::putPendingTableInfo(const void* notification, const Poker::CTableInfo& info)
{
    std::lock_guard<std::mutex> guard(m_pendingTableInfosMutex);
    m_pendingTableInfos[notification] = info;
}

// Hands a record out once: it is copied to info and erased, so a second call with the same key
// answers false. On false, info is left as it was.
bool CClientDataModel::takePendingTableInfo(const void* notification, Poker::CTableInfo& info)
{
    std::lock_guard<std::mutex> guard(m_pendingTableInfosMutex);
    auto it = m_pendingTableInfos.find(notification);
    if (it == m_pendingTableInfos.end())
        return false;
    info = it->second;
    m_pendingTableInfos.erase(it);
    return true;
}

} // namespace Poker::cdm
