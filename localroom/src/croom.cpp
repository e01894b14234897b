/*
 * Runs the poker room as a single loop: runOnce commits what changed, polls the sockets, serves
 * requests, ticks the game server and commits again. A request travels from serveConnections
 * through handle and runRequest to a handler of its port; its replies are queued, its money moves
 * are noted and committed, and pumpWrite sends the replies after that. Purses, profiles and limits
 * are handed out by reference and marked as touched, so later steps find changes that nobody
 * reported. Slow work goes to worker threads, and its continuation comes back to the loop, where
 * room state may be changed. The room is constructed first, then listen or start opens the ports,
 * then runOnce is called again and again.
 */
#include "croom.h"

#include "ccertificateauthority.h"
#include "cfileutils.h"
#include "croompages.h"
#include "cwebbridge.h"

#include "records/room/clobbystatdetail.h"
#include "serializer/cprotocol.h"

#include "lum/Net/csimplesocket.h"
#include "lum/Net/csslsocket.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"

#include <tinyxml.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <limits>
#include <map>
#include <netinet/in.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace localroom
{

namespace
{

// The listeners bind to this loopback address, and it is also the host in Client.ini and the
// server records, so the room is reached from this machine only.
const char* const kHost = "127.0.0.1";
// The casino's seeded chance starts from the seed mixed with this.
constexpr std::uint64_t kCasinoSalt = 0x5ca51e0;
// While descriptors are short, the listeners rest this long between tries (or until a connection
// closes), and the shortage is noted at most once in this time.
constexpr std::int64_t kAcceptPauseMs = 250;
constexpr std::int64_t kShortageLogMs = 1000;
// The processor time the room's thread has used, in microseconds.
std::int64_t threadCpuUs()
{
    // This clock runs per thread: a difference means something only when both readings are taken
    // on the same thread, as serveConnections does.
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // 2 s and 5,000,000 ns give 2,005,000 us.
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// What a part of a reply made over several steps counts against the room's step budget.
constexpr std::size_t kPartBytes = 64 * 1024;
// Connections closed in one step at most for replies not read (each frees all it held).
constexpr std::size_t kClosesPerStep = 4;
// A request type whose last request cost no more (request and replies) is served in a spent step.
constexpr std::size_t kCheapBytes = 4 * 1024;
// Type id no party registers: the unknown-type fault frame names it.
constexpr int kUnregisteredTypeId = 0x7FFE;

// Puts the low byte first whatever the machine's own order: 258 (0x0102) becomes 02 01 00 00.
// applyTriggeredFault builds its hand-made frames with it.
std::string littleEndian32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Asks the socket itself, since a port of 0 in the settings lets the system choose one. The port
// is kept in network order, hence ntohs; a family other than AF_INET is read as IPv6.
int boundPort(int descriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot read the port a listener was given");
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
}

// Mixes the modification time in nanoseconds with the size, so a rewrite within the same clock
// tick still shows when the length changed. It is fit for comparing as equal or not, no more; -1
// stands for a file that cannot be looked at.
std::int64_t fileStamp(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return -1;
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec +
           static_cast<std::int64_t>(info.st_size);
}

} // namespace

// The order of the steps counts: the folder exists before the database is opened, the database is
// open before old files are imported, and the chance sources exist before the game server is built
// with a reference to this room. An exception from here means there is no room, and the destructor
// does not run.
CRoom::CRoom(const CRoomSettings& settings)
    : m_settings(settings), m_faults(settings.faults), m_accounts(settings.dir + "/accounts.txt"),
      m_db(settings.dir + "/room.db")
{
    // RAND_bytes returns 1 only on success. The key must be filled before tablePasswordHash is
    // first used, since hashes made with different keys never match.
    if (RAND_bytes(m_tablePasswordKey, sizeof(m_tablePasswordKey)) != 1)
        throw std::runtime_error("no random bytes");
    makeDirectories(m_settings.dir);
    // The folder holds accounts, money and the conversation: the owner's only.
    restrictToOwner(m_settings.dir);
    m_db.setEarlierRecords(CRoomDatabase::earlierRecords(m_settings.dir));
    // A damaged, emptied or unreadable database stops the start before anything else is touched.
    m_db.open();
    try
    {
        importOldFiles();
        openAccounts();
    }
    catch (const std::exception&)
    {
        // A money or account file that cannot be read leaves the folder as it was.
        m_db.discardCreated();
        // The cleanup does not hide the failure: the exception goes on to the caller and the start
        // fails.
        throw;
    }
    m_loginThrottle.setFreeTries(m_settings.loginFreeTries);
    // The bound is asked from the web side's threads too: its clock reads no knob of the loop's.
    m_sharedClockOffsetS = clockOffsetS();
    // Wall-clock time in whole seconds plus the offset of the clock knob. reloadControlFile
    // refreshes the shared offset, so this callback need not look into m_faults.
    m_registrationBound.setClock(
        [this] { return lum::base::systemClock().nowMicroseconds() / 1000000 + m_sharedClockOffsetS; });
    const std::string documents = m_settings.dataDir + "/configureclient/";
    if (!readTextFile(documents + "converters.xml", m_convertersXml))
        throw std::runtime_error("cannot read " + documents + "converters.xml");
    if (!readTextFile(documents + "miniconfig.xml", m_miniConfigXml))
        throw std::runtime_error("cannot read " + documents + "miniconfig.xml");
    // Edits the text just read, in memory, so it has to come after the reading; the file in the
    // data folder stays as it is.
    applyAntibotPace();

    // Without a seed the generator is still given a fixed one, 1, while the chance sources below
    // receive the optional itself and can tell that none was set.
    if (m_settings.generate)
        m_description.generate(m_settings.tables, m_settings.tournaments, m_settings.seed.value_or(1));
    else
        m_description.loadFile(m_settings.roomFile.empty() ? m_settings.dataDir + "/room.xml"
                                                           : m_settings.roomFile);
    // Every table and tournament is played on the game server.
    m_description.setGameServerId(kGameServerId);

    // Only a room without a single account gets the test account, so a later start with stored
    // accounts neither makes nor prints a new password.
    if (m_accounts.empty())
    {
        // Committed with the records read back at start.
        const std::string password = CAccountStore::randomSecret(12);
        m_accounts.setAccount("tester", password, std::string(), false, false);
        // Printed once; the owner-only file keeps it for every later start.
        writePrivateFile(m_settings.dir + "/test-account.txt", "login=tester\npassword=" + password + "\n");
        std::cout << "localroom: test account login=tester password=" << password << "\n"
                  << "localroom: test account file " << m_settings.dir << "/test-account.txt" << std::endl;
    }
    // Accounts waiting for activation get their code now when they have none.
    std::vector<std::string> waiting;
    // The logins are gathered first and served in a second loop, because issuing a code works on
    // the same account store this loop is walking.
    for (const auto& [login, account] : m_accounts.accounts())
    {
        if (account.needsActivation && account.activationHash.empty())
            waiting.push_back(login);
    }
    for (const std::string& login : waiting)
        issueActivationCode(login);

    CCertificateAuthority authority(m_settings.dir);
    authority.ensure();
    // Listeners opened later keep a plain pointer to this context, so it must be complete before
    // listen() and live as long as they do.
    m_context = std::make_unique<lum::base::net::CSSLContext>(true, lum::base::CStringUtf8("TLSv1.2"));
    m_context->setCertificate(lum::base::CStringUtf8(authority.serverPem()));

    if (m_settings.logConversation)
        m_log.open(m_settings.dir + "/conversation.log", m_settings.logRollBytes);
    m_log.setEcho(m_settings.echo);
    m_startMs = nowMs();
    // Read once before the ports open, so its faults hold from the first connection on. The
    // remembered stamp then keeps runOnce from reading the file again until it changes.
    if (!m_settings.controlFile.empty())
        reloadControlFile();

    const CChanceSettings chance{m_settings.seed, m_settings.fixedChance};
    m_chance = chance.make();
    // A source of its own, so that casino draws do not advance the sequence the tables draw from.
    m_casinoChance = chance.make(kCasinoSalt);
    CGameServerSettings game;
    game.botDelayMs = m_settings.botDelayMs;
    game.secPerMove = m_settings.moveSeconds;
    game.moveGraceMs = m_settings.moveGraceMs;
    game.handPauseMs = m_settings.handPauseMs;
    game.scoringPauseMs = m_settings.scoringPauseMs;
    game.handsPerLevel = m_settings.handsPerLevel;
    game.offerSeconds = m_settings.offerSeconds;
    game.quickBots = m_settings.quickBots;
    game.lastGameId = reserveGameIds();
    m_gameServer = std::make_unique<CGameServer>(*this, game);
    openRecords();
    // With more tables than runOnce hands to walkTableStats in one step, the first totals are
    // counted whole here instead of waiting for several steps.
    if (m_description.tableCounts().size() > kStatsSlice)
        m_stats = tableStatsNow();
    // Non-blocking, so neither the read in runOnce nor a write to a full counter can hold a
    // thread.
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0)
        throw std::runtime_error("cannot make the loop's wake descriptor");
    // Set only now, when the descriptor that wake() writes to exists.
    m_workers.setWake([this] { wake(); });
}

// Callbacks into this room are taken away before what they use. Connections go before the game
// server; the workers then lose their wake callback and are waited for, since running work may
// still use captured state. The wake descriptor is closed last, when no worker runs any more.
CRoom::~CRoom()
{
    if (m_webBridge != nullptr)
        m_webBridge->setWake(nullptr);
    m_connections.clear();
    m_gameServer.reset();
    m_workers.setWake(nullptr);
    m_workers.waitIdle();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

// Called through callbacks by the workers and the web bridge to end the poll in runOnce early.
// Writes add up in the counter, so several wakes before the loop looks are cleared by one read.
void CRoom::wake()
{
    if (m_wakeFd < 0)
        return;
    const std::uint64_t one = 1;
    // A full counter still wakes the poll; nothing is lost when the write fails.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
}

// The former bridge loses its callback first, so it cannot wake this room later. The bridge is not
// owned: the destructor still calls it, so it must outlive the room or be taken off before with
// null.
void CRoom::setWebBridge(CWebBridge* bridge)
{
    if (m_webBridge != nullptr)
        m_webBridge->setWake(nullptr);
    m_webBridge = bridge;
    if (m_webBridge != nullptr)
        m_webBridge->setWake([this] { wake(); });
}

// Drops the connection objects at once, without the steps runOnce takes for each finished one (web
// session, game server, waiting requests). The listeners stay open.
void CRoom::closeConnections()
{
    m_connections.clear();
    m_log.flush();
}

// A steady clock for pauses, spacings and uptime: it does not jump when the system time is set,
// and the clock knob does not move it. Its value is no date.
std::int64_t CRoom::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Makes one listener, fills its handler table by role and records the port it really got. The
// settings give the wished port; what clients are told is the bound one.
void CRoom::openEndpoint(ERole role, int port)
{
    CEndpoint endpoint;
    endpoint.role = role;
    // Without a handshake the port accepts plain TCP and then says nothing.
    endpoint.tls = !m_faults.has(EFault::NoHandshake);
    if (endpoint.tls)
        endpoint.listener = std::make_shared<lum::base::net::CSSLSocket>(false, m_context.get());
    else
        endpoint.listener = std::make_shared<lum::base::net::CSimpleSocket>(false);
    // acceptAll calls accept until nothing is left; a blocking listener would stop the whole room
    // at that last call.
    endpoint.listener->setNonBlockMode(true);
    // A room started again on its ports binds while the connections of the last one linger.
    const int reuse = 1;
    ::setsockopt(endpoint.listener->getHandle(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    endpoint.listener->bind(lum::base::CStringUtf8(kHost), port);
    endpoint.listener->listen();
    // Each endpoint has a table of its own, so a type can be served on one port and answered as
    // not served on another. Session and list requests are taken on all three ports.
    registerSessionHandlers(*this, endpoint.handlers);
    registerListHandlers(*this, endpoint.handlers);
    if (role == ERole::Lobby)
    {
        registerLobbyHandlers(*this, endpoint.handlers);
        registerClubHandlers(*this, endpoint.handlers);
        registerOptionHandlers(*this, endpoint.handlers);
        registerAccountHandlers(*this, endpoint.handlers);
        registerLobbyServiceHandlers(*this, endpoint.handlers);
        m_gameServer->registerTournamentHandlers(endpoint.handlers);
        m_gameServer->registerHistoryHandlers(endpoint.handlers);
        m_gameServer->registerServiceHandlers(endpoint.handlers);
    }
    else
    {
        // The application server answers for tables whose server the client does not know yet.
        m_gameServer->registerTableHandlers(endpoint.handlers);
        if (role == ERole::Game)
        {
            m_gameServer->registerTournamentHandlers(endpoint.handlers);
            m_gameServer->registerServiceHandlers(endpoint.handlers);
        }
        else
            m_gameServer->registerPlayNowHandler(endpoint.handlers);
    }
    // Read back after bind, because only then is a port chosen by the system known. Client.ini and
    // the server records take their ports from these members.
    const int bound = boundPort(endpoint.listener->getHandle());
    if (role == ERole::Lobby)
        m_lobbyPort = bound;
    else if (role == ERole::App)
        m_appPort = bound;
    else
        m_gamePort = bound;
    m_endpoints.push_back(std::move(endpoint));
}

// A second call does nothing, so start() may follow an earlier listen(). The flag is set only once
// all three ports are open.
void CRoom::listen()
{
    if (m_listening)
        return;
    openEndpoint(ERole::Lobby, m_settings.lobbyPort);
    openEndpoint(ERole::App, m_settings.appPort);
    openEndpoint(ERole::Game, m_settings.gamePort);
    m_listening = true;
}

// The ports are opened first, since Client.ini names the lobby's real port. The "ready" line comes
// last and is flushed, so whoever waits for it finds open ports and written settings.
void CRoom::start()
{
    listen();
    writeClientSettings(m_settings.dir);
    if (!m_settings.contentDir.empty())
    {
        makeDirectories(m_settings.contentDir);
        writeClientSettings(m_settings.contentDir);
    }
    m_log.flush();
    std::cout << "localroom: authority certificate " << m_settings.dir << "/ca.pem\n"
              << "localroom: client settings " << m_settings.dir << "/Client.ini\n"
              << "localroom: conversation log " << m_settings.dir << "/conversation.log\n"
              << "localroom: chance: " << CChanceSettings{m_settings.seed, m_settings.fixedChance}.describe()
              << "\n"
              << "localroom: tables " << m_description.tables().size() << " tournaments "
              << m_description.tournaments().size() << "\n"
              << "localroom: lobby " << kHost << ":" << m_lobbyPort << "\n"
              << "localroom: app " << kHost << ":" << m_appPort << "\n"
              << "localroom: game " << kHost << ":" << m_gamePort << "\n"
              << "localroom: ready" << std::endl;
}

// Works on the document's text, not on a parsed tree, so the rest of it stays byte for byte. A key
// that is there gets a new value; a missing one is added before the closing tag; a document
// without that tag is left unchanged.
void CRoom::applyAntibotPace()
{
    // The document's values of the three keys give way to the room's settings.
    const auto setValue = [this](const std::string& element, const std::string& key, const std::string& value)
    {
        // Matched letter for letter: an element counts as present only with the name first, then
        // the value, and single spaces between them.
        const std::string head = "<" + element + " name=\"" + key + "\" value=\"";
        const auto at = m_miniConfigXml.find(head);
        if (at == std::string::npos)
        {
            // The last closing tag is taken, so the new element lands inside the root after all
            // others.
            const auto end = m_miniConfigXml.rfind("</mini-config>");
            if (end != std::string::npos)
                m_miniConfigXml.insert(end, "  " + head + value + "\"/>\n");
            return;
        }
        // The old value reaches from here to the next quote: for a value of 30 the quote is two
        // characters on, and just those two are replaced. Values go in without escaping, which is
        // enough for the true, false and numbers passed below.
        const auto valueAt = at + head.size();
        const auto quote = m_miniConfigXml.find('"', valueAt);
        if (quote != std::string::npos)
            m_miniConfigXml.replace(valueAt, quote - valueAt, value);
    };
    // A prompt count of 0 switches the prompts off as a whole; the count itself is still written
    // as 0.
    setValue("property-bool", "AntibotEnabled", m_settings.antibotPrompts > 0 ? "true" : "false");
    setValue("property-uint", "AntibotPromptsPerSession", std::to_string(m_settings.antibotPrompts));
    setValue("property-uint", "AntibotPromptSeconds", std::to_string(m_settings.antibotSeconds));
}

// Points both placeholder addresses in the loaded configuration to the one real HTTPS port and
// keeps the port for webBase. The placeholders are used up by this, so it is meant to be called
// once, as soon as the port is known.
void CRoom::useHttpPorts(int /*httpPort*/, int httpsPort)
{
    m_httpsPort = httpsPort;
    for (const std::string placeholder : {"127.0.0.1:18443", "127.0.0.1:18444"})
    {
        const std::string actual = std::string(kHost) + ":" + std::to_string(httpsPort);
        // The search goes on behind the inserted text. With a real port of 18443 the replacement
        // equals the placeholder, and a search from the start would find it again without end.
        for (auto at = m_miniConfigXml.find(placeholder); at != std::string::npos;
             at = m_miniConfigXml.find(placeholder, at + actual.size()))
            m_miniConfigXml.replace(at, placeholder.size(), actual);
    }
}

std::string CRoom::webBase() const
{
    return m_httpsPort > 0 ? "https://" + std::string(kHost) + ":" + std::to_string(m_httpsPort) + "/"
                           : std::string("https://localroom.invalid/");
}

// Needs the bound lobby port, so it comes after listen(), and needs the authority certificate in
// the room's folder. For another folder the certificate is copied along; for the room's own it is
// already in place and is not rewritten.
void CRoom::writeClientSettings(const std::string& dir) const
{
    std::string ca;
    if (!readTextFile(m_settings.dir + "/ca.pem", ca))
        throw std::runtime_error("cannot read " + m_settings.dir + "/ca.pem");
    if (dir != m_settings.dir)
        writeTextFile(dir + "/ca.pem", ca);
    std::ostringstream ini;
    ini << "[Connection]\nLobbyAddress=" << kHost << "\nLobbyClientPort=" << m_lobbyPort << "\n";
    writeTextFile(dir + "/Client.ini", ini.str());
}

// Takes at most 64 clients a call, so a rush of connections cannot hold the step; the rest stay in
// the listener's queue, where the next poll sees them. An empty socket means nobody is waiting.
void CRoom::acceptAll(CEndpoint& endpoint)
{
    for (int guard = 0; guard < 64; ++guard)
    {
        std::shared_ptr<lum::base::net::ISocket> socket;
        try
        {
            socket = endpoint.listener->accept();
        }
        catch (const lum::base::net::ENetStatusException& e)
        {
            const int code = e.code();
            // These codes mean that descriptors or memory ran out, for the process or the system.
            // That passes by waiting, so the listeners rest; other failures are only logged.
            if (code == EMFILE || code == ENFILE || code == ENOBUFS || code == ENOMEM)
                descriptorsShort(endpoint, e.what());
            else
                m_log.event(0, roleName(endpoint.role), "accept-failed", e.what());
            return;
        }
        catch (const std::exception& e)
        {
            m_log.event(0, roleName(endpoint.role), "accept-failed", e.what());
            return;
        }
        if (!socket)
            return;
        // Ids count up and are shared with handleDetached, so one is not given again while the
        // room runs. The maps of deferred, unfinished and offloaded requests rely on that: a late
        // worker result cannot hit a newer connection.
        m_connections.push_back(std::make_unique<CRoomConnection>(
            m_nextConnectionId++, endpoint.role, socket, endpoint.tls, m_log, nowMs(), m_settings.flow));
    }
}

// Sets the rest for all listeners at once, since they draw on the same descriptors.
void CRoom::descriptorsShort(const CEndpoint& endpoint, const std::string& what)
{
    // The waiting clients stay in the listeners' queues: accepting again at once would only fail
    // again, so the listeners rest until a connection closes or the pause is over.
    const std::int64_t now = nowMs();
    m_acceptResumeMs = now + kAcceptPauseMs;
    ++m_acceptFailures;
    // With one listener failing every 250 ms from time 0, the first failure is logged, those at
    // 250, 500 and 750 ms are only counted, and the one at 1000 ms is logged with a count of 4.
    if (m_shortageLoggedMs >= 0 && now - m_shortageLoggedMs < kShortageLogMs)
        return;
    m_log.event(0, roleName(endpoint.role), "descriptors-short",
                what + "; " + std::to_string(m_connections.size()) + " connections open, " +
                    std::to_string(m_acceptFailures) +
                    " accepts failed since the last note; clients wait until a descriptor frees");
    m_shortageLoggedMs = now;
    m_acceptFailures = 0;
}

// One step of the loop. timeoutMs is the wish for the longest sleep; table timers, waiting slow
// work, buffered input and resting listeners can shorten it.
void CRoom::runOnce(int timeoutMs)
{
    // Changes made between two steps are kept and told before the wait.
    reconcileLedger("room");
    commitChanges("room", false);
    tellChangedPurses();
    std::int64_t now = nowMs();
    const bool accepting = now >= m_acceptResumeMs;
    std::vector<pollfd> fds;
    // The wake descriptor must stay the first entry: after the poll it is looked up as fds[0].
    fds.push_back(pollfd{m_wakeFd, POLLIN, 0});
    // A resting listener is asked for no events. With POLLIN its waiting clients would end every
    // poll at once and the loop would spin through the whole pause.
    for (const CEndpoint& e : m_endpoints)
        fds.push_back(pollfd{e.listener->getHandle(), static_cast<short>(accepting ? POLLIN : 0), 0});
    bool inputWaiting = false;
    for (const auto& c : m_connections)
    {
        // A plain socket held without a handshake is not read: it would only ever be readable.
        if (c->state() == CRoomConnection::csHandshake && !m_faults.has(EFault::NoHandshake))
            fds.push_back(pollfd{c->descriptor(), POLLIN, 0});
        else if (c->state() == CRoomConnection::csOpen)
        {
            // A connection with too many unsent replies is not read until they drain, one that
            // waits for a worker not until it is done.
            const bool waiting = m_offloaded.count(c->id()) != 0;
            // An entry without events is still worth having, since poll reports hang-ups and
            // errors regardless.
            const short events = static_cast<short>((c->wantsRead() && !waiting ? POLLIN : 0) |
                                                    (c->wantsWrite() ? POLLOUT : 0));
            fds.push_back(pollfd{c->descriptor(), events, 0});
            // Input that is already in the connection's buffer does not show on the descriptor, so
            // poll alone would sleep over it.
            inputWaiting = inputWaiting || (c->hasBufferedInput() && !waiting);
        }
    }
    // Requests put off to the next step and replies made in parts: poll must not sleep.
    inputWaiting = inputWaiting || !m_deferred.empty() || !m_unfinished.empty();
    // The shortest time wins: if the next table is due in 400 ms, a slow work may start in 120 ms
    // and the listeners rest for another 50 ms, the poll waits 50 ms. startSlowWorks also starts
    // what may run already.
    int wait = inputWaiting ? 0 : startSlowWorks(m_gameServer->msUntilDue(timeoutMs));
    if (!accepting)
        wait = static_cast<int>(std::min<std::int64_t>(wait, m_acceptResumeMs - now));
    ::poll(fds.data(), fds.size(), wait);
    if ((fds[0].revents & POLLIN) != 0)
    {
        // Reading sets the counter back to zero; left unread, it would end every later poll at
        // once.
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_wakeFd, &count, sizeof(count));
    }
    // What the workers finished continues on the loop before the connections are served.
    if (m_workers.runCompleted() != 0 || !m_slowWaiting.empty())
        startSlowWorks(0);

    // The clock is read again, as the poll may have slept to the end of the pause.
    if (nowMs() >= m_acceptResumeMs)
    {
        for (CEndpoint& e : m_endpoints)
            acceptAll(e);
    }
    now = nowMs();
    // The file is looked at no more than five times a second, and before the connections are
    // served, so new faults already hold for this step's requests.
    if (!m_settings.controlFile.empty() && now - m_controlCheckedMs >= 200)
    {
        m_controlCheckedMs = now;
        reloadControlFile();
    }
    serveConnections();
    walkTableStats(kStatsSlice);
    applyRoomEvents();
    m_gameServer->tick();
    // Moves made outside a request since the last check are noted here; the word only tells the
    // log where they were found.
    reconcileLedger("table");
    // The tables' step is committed before anything it queued is written; the tournaments'
    // records are looked at with every move that may be a tournament's and once a second.
    const bool lookAtTournaments = tournamentMoneyMoved() || now - m_tournamentsCheckedMs >= 1000;
    if (lookAtTournaments)
        m_tournamentsCheckedMs = now;
    commitChanges("table", lookAtTournaments);
    tellChangedPurses();
    // Finished connections leave the list here, after serving, so that the indexes
    // serveConnections works with stay right throughout its loop.
    for (auto it = m_connections.begin(); it != m_connections.end();)
    {
        if ((*it)->state() == CRoomConnection::csFinished)
        {
            // The web token ends with its lobby session.
            if (webBridge() != nullptr && !(*it)->session().authToken.empty())
                webBridge()->removeSession((*it)->session().authToken);
            m_gameServer->connectionClosed((*it)->id());
            // The id's mark in m_offloaded is not removed here: the end of its work does that, or
            // startSlowWorks when the work has not begun.
            m_unfinished.erase((*it)->id());
            m_deferred.erase((*it)->id());
            m_slowStartedMs.erase((*it)->id());
            it = m_connections.erase(it);
            // A descriptor is free again: clients waiting for one are accepted at once.
            m_acceptResumeMs = 0;
        }
        else
            ++it;
    }
    m_log.flush();
}

// Shares one step among the connections by bytes, not by requests. Each turn first makes the next
// part of an unfinished reply, then handles requests until the limits are reached, and then
// writes. Once the room's budget is spent, dear requests and reply parts wait for the next step,
// so one client's large lists do not hold up the others.
void CRoom::serveConnections()
{
    // The room's budget: each open connection's share of the step and of the replies held.
    const CFlowLimits& flow = m_settings.flow;
    std::size_t open = 0;
    for (const auto& c : m_connections)
        open += c->state() == CRoomConnection::csOpen ? 1 : 0;
    // If the step allowed 1,000,000 bytes and four connections were open, each would get 250,000.
    // The divisor is at least 1, so an empty room does not divide by zero. The share of unsent
    // replies below also has a floor, so a crowd cannot press it down to almost nothing.
    const std::size_t share = flow.roomStepBytes / std::max<std::size_t>(open, 1);
    const std::size_t unsentShare =
        std::max(flow.roomUnsentBytes / std::max<std::size_t>(open, 1), flow.minShareBytes);
    std::size_t spent = 0;
    std::size_t closed = 0;
    const std::size_t count = m_connections.size();
    // Connections may have left since the start was chosen, and the index must lie inside the
    // list.
    if (m_serveFrom >= count)
        m_serveFrom = 0;
    std::size_t nextStart = m_serveFrom;
    bool startSet = false;
    // The connections whose last request cost least first, so that expensive ones cannot spend the
    // step before them; among equals, from where the last step's budget ran out.
    std::vector<std::size_t> order;
    order.reserve(count);
    // With a start of 2 and four connections the order is 2, 3, 0, 1. The sort that follows is
    // stable, so this rotation survives among connections of equal cost.
    for (std::size_t k = 0; k < count; ++k)
        order.push_back((m_serveFrom + k) % count);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b)
                     { return m_connections[a]->lastCost() < m_connections[b]->lastCost(); });
    std::vector<std::unique_ptr<Poker::CMessage>> incoming;
    for (const std::size_t i : order)
    {
        CRoomConnection& connection = *m_connections[i];
        connection.beginStep(share);
        connection.setUnsentShare(unsentShare);
        connection.allowBacklogClose(closed < kClosesPerStep);
        const bool wasOpen = connection.state() != CRoomConnection::csFinished;
        // Requests are read one at a time and handled while the connection's budget and the
        // room's last, each charged with the replies it made; the replies made in the step go out
        // together once the connection's turn is over.
        bool readable = true;
        const auto began = std::chrono::steady_clock::now();
        const std::int64_t beganCpuUs = threadCpuUs();
        std::string last;
        const auto unfinished = m_unfinished.find(connection.id());
        if (unfinished != m_unfinished.end() && connection.state() == CRoomConnection::csOpen &&
            spent < flow.roomStepBytes)
        {
            // The next part of a reply made over several steps; no request is read before it is done.
            CUnfinished& job = unfinished->second;
            const std::uint64_t before = connection.queuedTotal();
            const bool done = job.next(connection);
            const auto made = static_cast<std::size_t>(connection.queuedTotal() - before);
            connection.charge(made);
            // A part counts 65,536 bytes even when it queued nothing, because its work takes time
            // too: one that made 10,000 bytes costs 75,536.
            job.cost += kPartBytes + made;
            spent += kPartBytes + made;
            last = "a reply's part";
            if (done)
            {
                m_typeCost[job.typeId] = job.cost;
                connection.noteCost(job.cost);
                m_unfinished.erase(unfinished);
            }
        }
        // Reading stops as soon as a request left a reply in parts or went to a worker, so a later
        // request is not answered before an earlier one. The round limit bounds what one client
        // gets in a turn even when its requests cost little.
        for (std::size_t round = 0; round <= flow.readFrames && m_unfinished.count(connection.id()) == 0 &&
                                    m_offloaded.count(connection.id()) == 0;
             ++round)
        {
            std::unique_ptr<Poker::CMessage> message;
            const auto deferred = m_deferred.find(connection.id());
            if (deferred != m_deferred.end())
            {
                // The request put off in an earlier step comes before anything newly read, which
                // keeps the client's order.
                message = std::move(deferred->second);
                m_deferred.erase(deferred);
            }
            else
            {
                incoming.clear();
                readable = connection.pumpRead(incoming, nowMs());
                if (incoming.empty())
                    break;
                message = std::move(incoming.front());
            }
            if (connection.state() != CRoomConnection::csOpen)
                break;
            // Once the room's step is spent, a request of a type that cost more than a cheap one
            // the last time waits for the next step; cheap ones are still served.
            const auto known = m_typeCost.find(message->typeId());
            // A type not seen before has no known cost and is served even now; its cost is known
            // from then on. A type that last cost 4,096 bytes is served, one that cost 4,097
            // waits.
            if (spent >= flow.roomStepBytes && known != m_typeCost.end() && known->second > kCheapBytes)
            {
                m_deferred[connection.id()] = std::move(message);
                if (!startSet)
                {
                    // Only the first connection put off sets the start of the next step, so it
                    // leads the rotation there.
                    nextStart = i;
                    startSet = true;
                }
                break;
            }
            const std::uint64_t before = connection.queuedTotal();
            handle(connection, *message);
            last = message->type().name().c_str();
            const auto made = static_cast<std::size_t>(connection.queuedTotal() - before);
            connection.charge(made);
            // The 4 stands for the frame's length field. A request of 100 bytes with 2,000 bytes
            // of replies costs 2,104. The connection's own share is charged with the replies
            // alone.
            const std::size_t cost = 4 + static_cast<std::size_t>(message->size()) + made;
            spent += cost;
            const auto started = m_unfinished.find(connection.id());
            if (started != m_unfinished.end())
            {
                // Its reply is made in parts: the type's cost is known once it is done.
                started->second.typeId = message->typeId();
                // Starts the sum with the request and what it has queued so far; each later part
                // is added until the last one records the total for the type.
                started->second.cost = cost;
                break;
            }
            connection.noteCost(cost);
            m_typeCost[message->typeId()] = cost;
        }
        if (readable)
        {
            // The log holds the requests of this turn before their replies can reach the client.
            m_log.flush();
            connection.pumpWrite(nowMs());
        }
        if (!last.empty())
            noteSlow(connection, last, std::chrono::steady_clock::now() - began, threadCpuUs() - beganCpuUs);
        closed += wasOpen && connection.state() == CRoomConnection::csFinished ? 1 : 0;
    }
    // When nothing was put off, the start moves on by one, so that no connection stays first among
    // equals.
    m_serveFrom = startSet ? nextStart : (count == 0 ? 0 : (m_serveFrom + 1) % count);
}

// Moves a request's slow part off the loop. The work runs on a worker thread and so must not touch
// the room's state; the continuation runs on the loop, through runRequest, with the same commit
// and error handling as a handler. Until then the connection counts as offloaded, and no further
// request of it is handled.
void CRoom::offload(CRoomConnection& connection, const Poker::CMessage& request, CSlowWork work,
                    CSlowContinuation then)
{
    const int id = connection.id();
    const std::string address = CLoginThrottle::peerAddress(connection.descriptor());
    // The request belongs to the serving loop and is gone before the worker finishes, so a copy
    // travels along. It is held by a shared pointer because the callbacks are copied.
    const std::shared_ptr<const Poker::CMessage> copy(request.clone());
    // Kept for the continuation, since runRequest sets the member back to 0 when the present
    // request ends.
    const std::int64_t stallMs = m_stallMs;
    m_offloaded.insert(id);
    CSlowJob job;
    job.connectionId = id;
    job.address = address;
    const auto last = m_slowStartedMs.find(id);
    // A connection's first work may start at once; each later one no sooner than kHashSpacingMs
    // after the start of the one before.
    job.notBeforeMs = last == m_slowStartedMs.end() ? 0 : last->second + kHashSpacingMs;
    job.start = [this, id, address, copy, stallMs, work = std::move(work), then = std::move(then)]
    {
        m_workers.submit(work,
                         [this, id, address, copy, stallMs, then]
                         {
                             // The address gets its slot back before anything else is looked at.
                             // If this came after the check for a vanished connection, each client
                             // that left early would cost its address a slot for good.
                             if (--m_slowRunning[address] <= 0)
                                 m_slowRunning.erase(address);
                             m_offloaded.erase(id);
                             CRoomConnection* c = this->connection(id);
                             if (c == nullptr || c->state() != CRoomConnection::csOpen)
                                 return;
                             m_stallMs = stallMs;
                             runRequest(*c, *copy, [&] { then(*c, *copy); });
                         });
    };
    m_slowWaiting.push_back(std::move(job));
    // Starts the work right away when its address has a free slot and the spacing has passed;
    // otherwise runOnce tries again.
    startSlowWorks(0);
}

// Starts the waiting works that may run now and returns how long the loop may sleep, from 0 to
// limitMs. With a limit of 500 and a work allowed in 120 ms the answer is 120. A work that waits
// for a slot does not shorten the sleep, because the work that holds the slot wakes the loop when
// it ends.
int CRoom::startSlowWorks(int limitMs)
{
    const std::int64_t now = nowMs();
    std::int64_t wait = limitMs;
    std::set<std::string> passed; // an address whose first waiting work may not start keeps its order
    for (auto it = m_slowWaiting.begin(); it != m_slowWaiting.end();)
    {
        if (passed.count(it->address) != 0)
        {
            ++it;
            continue;
        }
        // connection() finds open connections only, so one that is already closing counts as gone
        // too.
        if (connection(it->connectionId) == nullptr)
        {
            // Its connection has gone: the work is not done at all.
            m_offloaded.erase(it->connectionId);
            it = m_slowWaiting.erase(it);
            continue;
        }
        // The lookup makes a zero entry for an address not yet known; the loop at the end removes
        // such entries.
        const bool slotFree = m_slowRunning[it->address] < kHashesPerAddress;
        if (!slotFree || it->notBeforeMs > now)
        {
            if (slotFree)
                wait = std::min(wait, it->notBeforeMs - now);
            // Later works of this address are passed over in this walk, so none overtakes the
            // first; other addresses go on.
            passed.insert(it->address);
            ++it;
            continue;
        }
        ++m_slowRunning[it->address];
        m_slowStartedMs[it->connectionId] = now;
        // The function is moved out first, because erasing the job destroys it, and it is called
        // only when the list is in order again.
        const std::function<void()> start = std::move(it->start);
        it = m_slowWaiting.erase(it);
        start();
    }
    // Without this sweep the map would keep an entry for every address that ever had to wait.
    for (auto it = m_slowRunning.begin(); it != m_slowRunning.end();)
        it = it->second <= 0 ? m_slowRunning.erase(it) : std::next(it);
    return static_cast<int>(std::max<std::int64_t>(wait, 0));
}

// For a handler whose reply is too large for one step. next is called once a step with the
// connection and returns true when the reply is complete. Type and cost stay 0 until
// serveConnections fills them in after the handler returns.
void CRoom::continueLater(CRoomConnection& connection, CContinuation next)
{
    m_unfinished[connection.id()] = CUnfinished{std::move(next), 0, 0};
}

// The time covers the whole turn, from reading to writing, and the name is that of the last
// request in it; with several requests in one turn an earlier one may be the slow one.
void CRoom::noteSlow(CRoomConnection& connection, const std::string& request,
                     std::chrono::steady_clock::duration took, std::int64_t cpuUs)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    if (ms < kSlowRequestMs)
        return;
    // The processor time tells the work from the waits of a busy machine.
    m_log.event(connection.id(), roleName(connection.role()), "slow",
                "the turn up to " + request + " held the room for " + std::to_string(ms) + " ms (" +
                    std::to_string(cpuUs / 1000) + " ms of processor time)");
}

// Runs a message as if a client with this session had sent it, through a connection whose socket
// leads nowhere. It blocks the loop until the whole request is done. The session is a copy: what
// the handler changes in it ends with the connection.
void CRoom::handleDetached(ERole role, const CSession& session, const Poker::CMessage& message)
{
    auto socket = std::make_shared<lum::base::net::CSimpleSocket>(false);
    m_connections.push_back(std::make_unique<CRoomConnection>(m_nextConnectionId++, role, socket, false,
                                                              m_log, nowMs(), m_settings.flow));
    CRoomConnection& connection = *m_connections.back();
    connection.openDetached();
    connection.session() = session;
    handle(connection, message);
    // Slow work is waited for, and a reply made in parts is made whole at once: nothing else waits
    // for the detached connection.
    while (m_offloaded.count(connection.id()) != 0)
    {
        // Repeated, since a continuation may offload once more or the address may have no free
        // slot yet.
        startSlowWorks(0);
        m_workers.waitIdle();
        m_workers.runCompleted();
    }
    const auto unfinished = m_unfinished.find(connection.id());
    if (unfinished != m_unfinished.end())
    {
        while (!unfinished->second.next(connection))
            continue;
        m_unfinished.erase(unfinished);
    }
    connection.close("handled detached");
    m_gameServer->connectionClosed(connection.id());
    // Takes the last element, so nothing may have been added to the list since the detached
    // connection.
    m_connections.pop_back();
}

// Empty before listen(), as the handler tables are filled when the ports open.
std::vector<int> CRoom::handledTypes(ERole role) const
{
    for (const CEndpoint& e : m_endpoints)
    {
        if (e.role == role)
            return e.handlers.types();
    }
    return {};
}

// A triggered fault replaces the handling altogether. Otherwise the stall is set, the handler is
// looked up in the table of the connection's own port, and runRequest does the rest. A type
// without a handler gets a failure result, so the client is not left waiting.
void CRoom::handle(CRoomConnection& connection, const Poker::CMessage& message)
{
    if (applyTriggeredFault(connection, message))
        return;
    const std::string typeName = message.type().name().c_str();
    const CFault* stall = m_faults.stallFor(typeName);
    // Set anew for each request: a stall of 3 s becomes 3000 ms, and no stall becomes 0. send()
    // reads it.
    m_stallMs = stall != nullptr ? static_cast<std::int64_t>(stall->seconds) * 1000 : 0;
    if (stall != nullptr)
        m_log.event(connection.id(), roleName(connection.role()), "fault",
                    "replies to " + typeName + " held for " + std::to_string(stall->seconds) + " s");
    const CHandlerTable::Handler* handler = nullptr;
    for (const CEndpoint& e : m_endpoints)
    {
        if (e.role == connection.role())
            handler = e.handlers.find(message.typeId());
    }
    runRequest(connection, message,
               [&]
               {
                   if (handler != nullptr)
                       (*handler)(connection, message);
                   else
                       sendResult(connection, message, 1, "not served by the local room: " + typeName);
               });
}

// The common frame of handlers and offloaded continuations: run the body, note money moves,
// commit, and only then let replies stand. If the commit is refused, a client never sees an answer
// to something that was not kept.
void CRoom::runRequest(CRoomConnection& connection, const Poker::CMessage& message,
                       const std::function<void()>& body)
{
    const std::string typeName = message.type().name().c_str();
    // Taken before the body runs, so everything the request queues lies behind it and can be
    // withdrawn.
    const CRoomConnection::CQueueMark mark = connection.queueMark();
    try
    {
        body();
    }
    catch (const std::exception& e)
    {
        // A request the room cannot read fails alone; the connection goes on.
        m_log.event(connection.id(), roleName(connection.role()), "handler-failed",
                    typeName + ": " + e.what());
        sendResult(connection, message, 1, "the local room could not handle " + typeName);
    }
    // Runs after a failed body too, as the handler may have moved money before it threw.
    reconcileLedger(typeName);
    // The request's changes are committed before its replies can go out; entries and tickets
    // change without a purse's move, so the tournaments' records are looked at for those requests.
    const bool tournaments = tournamentMoneyMoved() || typeName.find("Register") != std::string::npos ||
                             typeName.find("Ticket") != std::string::npos ||
                             typeName.find("Spin") != std::string::npos;
    // On refusal everything since the mark goes, a failure result from the catch above included,
    // so the client gets one answer and not two.
    if (!commitChanges(typeName, tournaments))
    {
        // Refused: its money moves were undone; the client hears why instead of its replies.
        connection.dropQueuedSince(mark);
        sendResult(connection, message, 1, kNotSavedText);
    }
    // Comes after the withdrawal, which would otherwise take the news of the balance away as well.
    tellChangedPurses();
    // Reset only now, so that everything sent for this request was held back alike, while later
    // messages from the tables go out without delay.
    m_stallMs = 0;
    // A request may have changed any table: the game server looks at all of them again, but for
    // the frequent requests that only read.
    if (typeName != "ClientPing" && typeName != "GetTablesList" && typeName != "GetTournamentsList")
        m_gameServer->wake();
}

// Returns true when the fault has taken the message, which then reaches no handler. Kinds that are
// no answer to a message fall to the default, and the request is handled as usual.
bool CRoom::applyTriggeredFault(CRoomConnection& connection, const Poker::CMessage& message)
{
    const CFault* fault = m_faults.triggeredBy(message.type().name().c_str());
    if (fault == nullptr)
        return false;
    const char* role = roleName(connection.role());
    switch (fault->kind)
    {
    case EFault::CloseAbrupt:
        m_log.event(connection.id(), role, "fault", "close-abrupt");
        connection.closeAbruptAfterFlush();
        return true;
    case EFault::CloseNotify:
        m_log.event(connection.id(), role, "fault", "close-notify");
        connection.closeNotifyAfterFlush();
        return true;
    case EFault::ZeroFrame:
        m_log.event(connection.id(), role, "fault", "zero-frame");
        connection.sendRaw(littleEndian32(0));
        return true;
    case EFault::OversizeFrame:
        m_log.event(connection.id(), role, "fault", "oversize-frame");
        // Only the length is sent, one byte above the largest body allowed; no body follows.
        connection.sendRaw(littleEndian32(Poker::CRawDistiler::kMaxFrameBody + 1));
        return true;
    case EFault::UnknownType:
    {
        m_log.event(connection.id(), role, "fault", "unknown-type");
        std::string body;
        // The type id takes two bytes, low one first: 0x7FFE goes out as FE 7F.
        body += static_cast<char>(kUnregisteredTypeId & 0xFF);
        body += static_cast<char>((kUnregisteredTypeId >> 8) & 0xFF);
        body += littleEndian32(CProtocol::instance().nextMessageId());
        // The body is six bytes long, two of type id and four of message id, and that is the
        // length sent in front.
        connection.sendRaw(littleEndian32(static_cast<std::uint32_t>(body.size())) + body);
        return true;
    }
    default:
        return false;
    }
}

// True exactly once for a matching knob: its description goes into m_spentKnobs, and a second
// insert of the same text fails. Reloading the control file does not empty the set, so the same
// line does not work twice in one run.
bool CRoom::takeKnob(EFault kind, const std::string& argument)
{
    for (const CFault& f : m_faults.faults())
    {
        if (f.kind != kind || f.argument != argument)
            continue;
        return m_spentKnobs.insert(CFaultKnobs::describe(f)).second;
    }
    return false;
}

// Carries out the knobs that act by themselves, without a client's message. Each is marked as
// spent before it is tried, so one that fails is logged once and not repeated at every step.
void CRoom::applyRoomEvents()
{
    for (const CFault& f : m_faults.faults())
    {
        const bool message = f.kind == EFault::LobbyText || f.kind == EFault::CustomText ||
                             f.kind == EFault::GoldHand || f.kind == EFault::JackpotWon ||
                             f.kind == EFault::BotChat || f.kind == EFault::RoomMessage ||
                             f.kind == EFault::ServerDown;
        if (f.kind != EFault::CloseTable && f.kind != EFault::CutRole && f.kind != EFault::RegisterEntry &&
            !message)
            continue;
        const std::string what = CFaultKnobs::describe(f);
        if (!m_spentKnobs.insert(what).second)
            continue;
        m_log.event(0, "room", "fault", what);
        if (message)
        {
            if (!sendKnobMessage(*this, f))
                m_log.event(0, "room", "fault", what + ": no such open table");
            continue;
        }
        if (f.kind == EFault::RegisterEntry)
        {
            // The argument is split at the first colon: "12:tester" gives the number 12 and the
            // text "tester", which may hold further colons.
            const auto colon = f.argument.find(':');
            std::string reason;
            if (!m_gameServer->registerByKnob(
                    static_cast<std::uint32_t>(std::stoul(f.argument.substr(0, colon))),
                    f.argument.substr(colon + 1), reason))
                m_log.event(0, "room", "fault", what + ": " + reason);
            continue;
        }
        if (f.kind == EFault::CloseTable)
        {
            if (!m_gameServer->closeTable(static_cast<std::uint32_t>(std::stoul(f.argument))))
                m_log.event(0, "room", "fault", what + ": no such open cash table");
            continue;
        }
        // Any argument but "lobby" and "app" means the game port.
        const ERole role = f.argument == "lobby" ? ERole::Lobby
                           : f.argument == "app" ? ERole::App
                                                 : ERole::Game;
        forEachConnection(role, [](CRoomConnection& c) { c.closeAbruptAfterFlush(); });
    }
}

// Takes over the file as a whole or not at all: the new knobs are gathered in a copy, and m_faults
// is replaced only after the last line was accepted. When the file is gone, the text stays empty
// and the faults of the start apply again.
void CRoom::reloadControlFile()
{
    const std::int64_t stamp = fileStamp(m_settings.controlFile);
    if (stamp == m_controlStamp)
        return;
    // Remembered before the reading, so a bad file is reported once and not at every look until it
    // changes again.
    m_controlStamp = stamp;
    // Built from the start settings and not from the faults in force, so that taking a line out of
    // the file ends its fault.
    CFaultKnobs knobs = m_settings.faults;
    std::string text;
    if (stamp >= 0 && !readTextFile(m_settings.controlFile, text))
    {
        std::cerr << "localroom: cannot read the control file " << m_settings.controlFile << std::endl;
        return;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::string error;
        // A knob just accepted is the last in the list. no-handshake is refused here because it
        // decides what kind of listener is made, and the listeners are not made anew.
        if (!knobs.add(line, error) || knobs.faults().back().kind == EFault::NoHandshake)
        {
            // A bad file keeps the faults in force.
            std::cerr << "localroom: control file: "
                      << (error.empty() ? "no-handshake is a start option only" : error) << std::endl;
            m_log.event(0, "room", "control-rejected", error.empty() ? line : error);
            return;
        }
    }
    m_faults = knobs;
    // Must follow the new faults, as it is worked out from them; the registration bound reads this
    // copy.
    m_sharedClockOffsetS = clockOffsetS();
    std::string summary;
    for (const CFault& f : m_faults.faults())
        summary += (summary.empty() ? "" : " ") + CFaultKnobs::describe(f);
    m_log.event(0, "room", "faults", summary);
}

// An unknown name is an error in the code, not in a client's input, hence logic_error. Inside a
// handler runRequest catches it, and only that request fails.
std::unique_ptr<Poker::CMessage> CRoom::create(const char* typeName) const
{
    const CMessageType* type = CProtocol::instance().messageType(typeName);
    if (type == nullptr)
        throw std::logic_error(std::string("no message type named ") + typeName);
    return CProtocol::instance().createMessage(nullptr, type->id());
}

// srcMsgId carries the request's id, by which the client matches the answer to its question, so
// the type asked for must have that field.
std::unique_ptr<Poker::CMessage> CRoom::replyTo(const Poker::CMessage& request, const char* typeName) const
{
    auto reply = create(typeName);
    reply->set<unsigned int>("srcMsgId", request.messageId());
    return reply;
}

// The way replies should take, since this is where a stall is honoured: while one is set, the
// message is queued with a due time of now plus the stall.
void CRoom::send(CRoomConnection& connection, std::unique_ptr<Poker::CMessage> message)
{
    if (m_stallMs > 0)
        connection.sendAt(std::move(message), nowMs() + m_stallMs);
    else
        connection.send(std::move(message));
}

void CRoom::send(CRoomConnection& connection, std::unique_ptr<Poker::CMessage> message, std::uint64_t size)
{
    if (m_stallMs > 0)
        connection.sendAt(std::move(message), nowMs() + m_stallMs, size);
    else
        connection.send(std::move(message), size);
}

void CRoom::welcome(CRoomConnection& connection)
{
    if (connection.role() == ERole::Lobby)
        send(connection, lobbyState());
    send(connection, configureClient());
}

// Seconds by which the room's shown time differs from the real one, 0 without the knob; a negative
// number sets it back.
std::int64_t CRoom::clockOffsetS() const
{
    const std::string* knob = m_faults.argumentOf(EFault::Clock);
    return knob != nullptr ? std::stoll(*knob) : 0;
}

// With an offset of 3600 this is one hour ahead of UTC. Ledger stamps and the dates in
// limitRefusal do not go through here and keep to the machine's time.
lum::base::CStringUtf8 CRoom::nowString() const
{
    return lum::base::addSecondsToDateTime(lum::base::utcNowString(), clockOffsetS());
}

// The port is known only after listen(). The uptime counts whole seconds from the constructor by
// the steady clock.
Poker::CServerInfo CRoom::appServerInfo() const
{
    Poker::CServerInfo info;
    info.m_id = kAppServerId;
    info.m_slot = "app";
    info.m_isAppServer = true;
    info.m_upTime = static_cast<std::uint32_t>((nowMs() - m_startMs) / 1000);
    info.m_host = kHost;
    info.m_port = static_cast<std::uint32_t>(m_appPort);
    info.m_gameTypes = m_description.gameTypes();
    return info;
}

// Both servers are this one process, so host, uptime and game types are shared, and only what
// tells them apart is replaced.
Poker::CServerInfo CRoom::gameServerInfo() const
{
    Poker::CServerInfo info = appServerInfo();
    info.m_id = kGameServerId;
    info.m_slot = "game";
    info.m_isAppServer = false;
    info.m_port = static_cast<std::uint32_t>(m_gamePort);
    return info;
}

// Null for an id that is unknown or whose connection is not open. The pointer must not be kept
// from one step to the next, as runOnce removes finished connections.
CRoomConnection* CRoom::connection(int id)
{
    for (const auto& c : m_connections)
    {
        if (c->id() == id && c->state() == CRoomConnection::csOpen)
            return c.get();
    }
    return nullptr;
}

// visit may close a connection, which leaves it in the list, but must not add one: that could move
// the list under this loop.
void CRoom::forEachConnection(ERole role, const std::function<void(CRoomConnection&)>& visit)
{
    for (const auto& c : m_connections)
    {
        if (c->role() == role && c->state() == CRoomConnection::csOpen)
            visit(*c);
    }
}

// Hands out the live balances and opens the purse on first use. A change needs no report: the
// player is noted here, and reconcileLedger later compares the purse with the booked copy. Merely
// asking for a purse therefore creates it; history() avoids that.
std::map<std::int32_t, long long>& CRoom::purse(std::uint32_t playerId)
{
    // The caller may change it: the ledger check and the lobbies' news look at it.
    m_handedPurses.insert(playerId);
    auto it = m_purses.find(playerId);
    if (it == m_purses.end())
    {
        // Both real currencies and play chips, each noted as the opening deposit; a euro account
        // holds no dollars.
        const CAccount* account = m_accounts.findByPlayerId(playerId);
        // In minor units: 2,500.00 dollars, 2,000.00 euros and 10,000.00 play chips. A player
        // without an account counts as one who is not on euros.
        const std::map<std::int32_t, long long> opening{
            {'R', account != nullptr && account->euro ? 0 : 250000}, {'f', 200000}, {'P', 1000000}};
        it = m_purses.emplace(playerId, opening).first;
        for (const auto& [moneyType, amount] : opening)
            addLedgerEntry(playerId, moneyType, 0, amount, mvOpeningBalance, "opening balance");
        // The booked copy starts equal to the purse, so reconcileLedger does not note the opening
        // a second time.
        m_bookedPurses[playerId] = opening;
    }
    return it->second;
}

// Reads the fee rule from the configuration text itself at each call, so the room charges by the
// same document. Fee in minor units; 0 when the amount is not positive, the text has no root or
// the fee is off.
long long CRoom::transferFee(long long amount) const
{
    TiXmlDocument document;
    document.Parse(m_miniConfigXml.c_str());
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr || amount <= 0)
        return 0;
    bool enabled = false;
    double part = 0;
    long long cap = 0;
    // Elements without a name or a value are passed over; if a key occurs twice, the later one
    // counts.
    for (const TiXmlElement* e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
    {
        const char* name = e->Attribute("name");
        const char* value = e->Attribute("value");
        if (name == nullptr || value == nullptr)
            continue;
        const std::string key = name;
        if (key == "P2PTransferFeeEnabled")
            enabled = std::string(value) == "true" || std::string(value) == "1";
        else if (key == "P2PTransferFeePart")
            part = std::strtod(value, nullptr);
        else if (key == "P2PTransferFeeMaxFunds")
            cap = std::strtoll(value, nullptr, 10);
    }
    // Written as a negation so that a part that is not a number also gives no fee.
    if (!enabled || !(part > 0))
        return 0;
    // Rounded to the nearest minor unit, at most the cap (0: none).
    long long fee = static_cast<long long>(static_cast<double>(amount) * part + 0.5);
    // An amount of 1,234 at a part of 0.02 gives 24.68, rounded to 25; a cap of 20 brings it down
    // to 20.
    if (cap > 0)
        fee = std::min(fee, cap);
    return fee;
}

// Only writes the row; the balance is the caller's to change. The amount follows from the two
// balances: 5000 before and 4200 after give -800. The row waits in m_ledgers, and a kept player is
// marked so that the next commit looks at it.
void CRoom::addLedgerEntry(std::uint32_t playerId, std::int32_t moneyType, long long before, long long after,
                           std::int32_t type, const std::string& notes)
{
    Poker::CTransHistoryRec rec;
    // One count for all players, so an id names a single row in the whole room.
    rec.m_transactionId = m_nextTransactionId++;
    rec.m_stamp = lum::base::utcNowString();
    rec.m_type = type;
    rec.m_amount = after - before;
    rec.m_notes = lum::base::CStringUtf8(notes);
    rec.m_moneyType = moneyType;
    rec.m_bb = before;
    rec.m_ba = after;
    m_ledgers[playerId].push_back(rec);
    if (keptPlayer(playerId))
        m_touchedPurses.insert(playerId);
}

// Changes a balance and writes its row in one go, with type and notes, where a change through
// purse() ends as a nameless adjustment. A negative amount takes money. Whether the balance can
// bear it is not checked here, so the caller must decide that first. A money type not yet in the
// purse starts from 0.
long long CRoom::book(std::uint32_t playerId, std::int32_t moneyType, long long amount, std::int32_t type,
                      const std::string& notes)
{
    // What changed before is noted first, under its own cause.
    reconcileLedger("room");
    long long& balance = purse(playerId)[moneyType];
    const long long before = balance;
    balance += amount;
    addLedgerEntry(playerId, moneyType, before, balance, type, notes);
    // Brings the booked copy along; otherwise reconcileLedger would find the same move and note it
    // again.
    m_bookedPurses[playerId][moneyType] = balance;
    return balance;
}

// Compares each purse handed out with its booked copy and writes a row for every difference. The
// set of handed purses is left for tellChangedPurses to clear, so calling this twice is harmless:
// the second time the copies agree.
void CRoom::reconcileLedger(const std::string& cause)
{
    for (const std::uint32_t playerId : m_handedPurses)
    {
        const auto balances = m_purses.find(playerId);
        if (balances == m_purses.end())
            continue;
        auto& booked = m_bookedPurses[playerId];
        for (const auto& [moneyType, amount] : balances->second)
        {
            // Booked 5000 and now 4700 gives a row of -300, after which the booked copy is 4700
            // too.
            long long& known = booked[moneyType];
            if (known == amount)
                continue;
            // A move no call site booked: a generic adjustment (its cause stays in the room's log,
            // a request's name is no text for the player).
            m_log.event(0, "room", "unbooked-move",
                        std::to_string(playerId) + ": " + std::to_string(amount - known) + " (" + cause +
                            ")");
            addLedgerEntry(playerId, moneyType, known, amount, mvAdjustment, std::string());
            known = amount;
        }
    }
}

// Remembers the balances as known to the player's client. tellChangedPurses sends news only to
// players with such an entry, so a purse nobody was shown causes no message.
void CRoom::purseTold(std::uint32_t playerId)
{
    m_toldPurses[playerId] = purse(playerId);
}

// Called after a commit, so the balances told are those the room has settled on. Only open,
// logged-in lobby connections of the player get the message.
void CRoom::tellChangedPurses()
{
    std::set<std::uint32_t> changed;
    for (const std::uint32_t playerId : m_handedPurses)
    {
        const auto told = m_toldPurses.find(playerId);
        const auto balances = m_purses.find(playerId);
        // Compared with what was last told and not with the last step, so a change that was undone
        // in between sends nothing.
        if (told != m_toldPurses.end() && balances != m_purses.end() && told->second != balances->second)
            changed.insert(playerId);
    }
    // Emptied before the sending, so a purse handed out while the messages are made is looked at
    // the next time.
    m_handedPurses.clear();
    if (changed.empty())
        return;
    for (const auto& c : m_connections)
    {
        if (c->role() == ERole::Lobby && c->state() == CRoomConnection::csOpen && c->session().loggedIn &&
            changed.count(c->session().playerId) != 0)
            sendUserDetails(*this, *c, 0);
    }
    // Noted even when the player had no lobby open; otherwise the same difference would count as
    // news again and again.
    for (std::uint32_t playerId : changed)
        m_toldPurses[playerId] = m_purses[playerId];
}

std::vector<Poker::CTransHistoryRec> CRoom::ledger(std::uint32_t playerId)
{
    return history(playerId, CRoomDatabase::CHistoryQuery());
}

// Joins the stored rows with those not committed yet, stored ones first, so the result keeps
// running from old to new. Unbooked moves are noted before, so they are in it as well.
std::vector<Poker::CTransHistoryRec> CRoom::history(std::uint32_t playerId,
                                                    const CRoomDatabase::CHistoryQuery& query)
{
    reconcileLedger("room");
    // Reading a history opens no purse: a player who never had one has no rows yet. Bots' rows
    // are never kept.
    std::vector<Poker::CTransHistoryRec> rows;
    if (keptPlayer(playerId))
        rows = m_db.history(playerId, query);
    const auto pending = m_ledgers.find(playerId);
    if (pending != m_ledgers.end())
        for (const Poker::CTransHistoryRec& row : pending->second)
            if (query.wants(row))
                rows.push_back(row);
    // The database and the pending rows can exceed the limit together: with latest 50, 50 stored
    // and 3 pending rows make 53, and the 3 oldest go. 0 means no limit.
    if (query.latest > 0 && rows.size() > query.latest)
        rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(query.latest));
    return rows;
}

// Adds stored and pending rows, which is right as long as a row is in one of the two places and
// not in both.
std::size_t CRoom::historySize(std::uint32_t playerId)
{
    reconcileLedger("room");
    const auto pending = m_ledgers.find(playerId);
    return (keptPlayer(playerId) ? m_db.historySize(playerId) : 0) +
           (pending != m_ledgers.end() ? pending->second.size() : 0);
}

// The caller passes the name already in lower case; the stored ones are lowered here byte by byte.
// The cast to unsigned char is needed because tolower is not defined for negative values, which
// bytes of UTF-8 text can have.
bool CRoom::displayNameTaken(const std::string& loweredNick) const
{
    for (const auto& [playerId, p] : m_profiles)
    {
        std::string name = p.displayName;
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == loweredNick)
            return true;
    }
    return false;
}

// Makes a profile on first use, named after the login, or after the id for a player without an
// account. Player 10 gets picture 1001 + 2 = 1003. Reading through it marks the profile as touched
// too.
CPlayerProfile& CRoom::profile(std::uint32_t playerId)
{
    // Handed out to be changed: the next commit writes it when it differs from the stored one.
    m_touchedProfiles.insert(playerId);
    auto it = m_profiles.find(playerId);
    if (it == m_profiles.end())
    {
        CPlayerProfile fresh;
        const CAccount* account = m_accounts.findByPlayerId(playerId);
        const std::string login = account != nullptr ? account->login : std::to_string(playerId);
        fresh.eMail = login + "@localroom.invalid";
        fresh.displayName = login;
        // One of the room's four pictures, "www/avatars/1/1001.png" to "4/1004.png".
        fresh.avatar = 1001 + playerId % 4;
        it = m_profiles.emplace(playerId, fresh).first;
    }
    return it->second;
}

// Compares without regard to case for the letters A to Z only; other bytes must be equal. Returns
// the login of the first matching profile that has an account, else an empty string. Profiles
// without an address are skipped, so an empty question finds nobody.
std::string CRoom::loginByEMail(const std::string& eMail)
{
    const auto lower = [](std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return text;
    };
    const std::string wanted = lower(eMail);
    // Every profile is looked at (a login by address): compared in place, the account found by id.
    const auto same = [&wanted](const std::string& text)
    {
        // Equal lengths are checked first, which keeps the index into wanted within range below.
        if (text.size() != wanted.size())
            return false;
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            const char c = text[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != wanted[i])
                return false;
        }
        return true;
    };
    for (const auto& [playerId, p] : m_profiles)
    {
        if (p.eMail.empty() || !same(p.eMail))
            continue;
        const CAccount* account = m_accounts.findByPlayerId(playerId);
        if (account != nullptr)
            return account->login;
    }
    return std::string();
}

namespace
{

// Year first and every field at fixed width, so comparing two such texts as strings compares the
// times. Negative hours go back: -168 is seven days ago.
std::string utcHoursFromNow(long long hours)
{
    const std::time_t at = std::time(nullptr) + static_cast<std::time_t>(hours) * 3600;
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

} // namespace

// An empty string means the move is allowed; otherwise it is the text for the player, German for
// "de" and English for any other language. Amounts are in minor units. The limits are only looked
// up, not created as limits() would do, so a player without any is never refused.
std::string CRoom::limitRefusal(std::uint32_t playerId, ELimitedMove move, long long amount,
                                std::int32_t potType, const std::string& lang)
{
    const auto found = m_limits.find(playerId);
    if (found == m_limits.end())
        return std::string();
    const bool de = lang == "de";
    // Real money as the room's pages write it in the language ("$1,234.50", "$1.234,50").
    const auto dollars = [&](long long cents) { return CRoomPages::money(cents, 'R', false, lang); };
    const Poker::CPlayerLimitsInfo& l = found->second;
    // Checked before the single limits, so it bars every kind of move, deposits included, until
    // the end date has passed.
    if (l.m_selfExcludeActive && std::string(l.m_selfExcludeEndDate.c_str()) > utcHoursFromNow(0))
    {
        const std::string until = l.m_selfExcludeEndDate.c_str();
        return de ? "Sie haben Ihr Spiel bis " + until + " UTC eingeschränkt."
                  : "You have restricted your play until " + until + " UTC.";
    }
    switch (move)
    {
    case ELimitedMove::CashSeat:
    {
        // Pot type 'F' goes by the FL limit, every other one by the NLPL limit. The amount is the
        // table's small blind, and a limit of 100 allows 100 but not 101.
        const bool fixed = potType == 'F';
        const bool active = fixed ? l.m_lowBetLimitFLActive : l.m_lowBetLimitNLPLActive;
        const long long most = fixed ? l.m_lowBetLimitFLAmount : l.m_lowBetLimitNLPLAmount;
        if (active && amount > most)
            return de ? "Ihr Cash-Tisch-Limit erlaubt Tische bis zu einem Small Blind von " + dollars(most) +
                            "."
                      : "Your cash table limit allows tables up to a small blind of " + dollars(most) + ".";
        break;
    }
    case ELimitedMove::SitAndGoEntry:
    case ELimitedMove::ScheduledEntry:
    {
        const bool sng = move == ELimitedMove::SitAndGoEntry;
        const bool active = sng ? l.m_sngBuyinLimitActive : l.m_mttBuyinLimitActive;
        const long long most = sng ? l.m_sngBuyinLimitAmount : l.m_mttBuyinLimitAmount;
        const std::string kind = sng ? "sit-and-go" : "tournament";
        const std::string kindDe = sng ? "Sit-and-Go" : "Turnier";
        // A limit of 0 closes these entries altogether. It needs its own check, because a free
        // entry with amount 0 would pass the comparison below.
        if (active && most == 0)
            return de ? "Ihre Limits sperren " + kindDe + "-Anmeldungen."
                      : "Your limits bar " + kind + " registrations.";
        if (active && amount > most)
            return de ? "Ihr " + kindDe + "-Buy-in-Limit beträgt " + dollars(most) + "."
                      : "Your " + kind + " buy-in limit is " + dollars(most) + ".";
        break;
    }
    case ELimitedMove::CasinoStake:
    {
        // The cash-table stake limits cap a casino stake too, at the lower of them.
        long long most = -1;
        if (l.m_lowBetLimitFLActive)
            most = l.m_lowBetLimitFLAmount;
        // -1 means no limit so far. With 500 and 200 both active the cap is 200; with only the
        // first active it stays 500.
        if (l.m_lowBetLimitNLPLActive && (most < 0 || l.m_lowBetLimitNLPLAmount < most))
            most = l.m_lowBetLimitNLPLAmount;
        if (most >= 0 && amount > most)
            return de ? "Ihr Einsatzlimit erlaubt Casino-Einsätze bis " + dollars(most) + "."
                      : "Your stake limit allows casino stakes up to " + dollars(most) + ".";
        break;
    }
    case ELimitedMove::Deposit:
    {
        if (!l.m_weeklyDepositLimitActive)
            break;
        // The deposits of the last seven days count: the records' running sum, and the rows not
        // committed yet.
        const std::string since = utcHoursFromNow(-7 * 24);
        // Starts with the stored deposits of kept players; the loop below adds the rows that wait
        // for a commit, so several deposits in a row cannot slip past the sum.
        long long week = keptPlayer(playerId) ? m_db.depositsSince(playerId, since) : 0;
        const auto pending = m_ledgers.find(playerId);
        if (pending != m_ledgers.end())
            for (const Poker::CTransHistoryRec& r : pending->second)
                if (CRoomDatabase::isDeposit(r) && std::string(r.m_stamp.c_str()) >= since)
                    week += r.m_amount;
        // The new deposit is counted in: with a limit of 10,000 and 7,000 paid in this week, 3,000
        // more is allowed and 3,001 is refused.
        if (week + amount > l.m_weeklyDepositLimitAmount)
            return de ? "Ihr wöchentliches Einzahlungslimit beträgt " +
                            dollars(l.m_weeklyDepositLimitAmount) +
                            "; in den letzten sieben Tagen eingezahlt: " + dollars(week) + "."
                      : "Your weekly deposit limit is " + dollars(l.m_weeklyDepositLimitAmount) + "; " +
                            dollars(week) + " deposited in the last seven days.";
        break;
    }
    }
    return std::string();
}

// Creates an entry on first use, even when the caller only reads; limitRefusal therefore searches
// m_limits itself.
Poker::CPlayerLimitsInfo& CRoom::limits(std::uint32_t playerId)
{
    // The caller may change them: looked at by the next commit.
    m_touchedLimits.insert(playerId);
    auto it = m_limits.find(playerId);
    if (it == m_limits.end())
    {
        Poker::CPlayerLimitsInfo fresh;
        fresh.m_playerId = playerId;
        fresh.m_moneyType = 'R';
        it = m_limits.emplace(playerId, fresh).first;
    }
    return it->second;
}

// An empty code from the store means none was issued; then nothing is written and the caller gets
// false. The plain code goes to the text file in the room's folder, where the room's owner can
// look it up.
bool CRoom::issueActivationCode(const std::string& login)
{
    const std::string code = m_accounts.issueActivationCode(login);
    if (code.empty())
        return false;
    CAccountStore::noteActivationCode(m_settings.dir + "/activation-codes.txt", login, code);
    return true;
}

// Here the caller brings the code and its hash. The file is written only after the store took the
// hash, so a refused code does not appear in it.
bool CRoom::issueCheckedActivationCode(const std::string& login, const std::string& checkedPasswordHash,
                                       const std::string& code, const std::string& codeHash)
{
    if (!m_accounts.setActivationHash(login, checkedPasswordHash, codeHash))
        return false;
    CAccountStore::noteActivationCode(m_settings.dir + "/activation-codes.txt", login, code);
    return true;
}

// Works on its own copy of the table's data and starts it with no players and no tournament. The
// password is stored before the game server opens the table, so the table is never open without
// it. An empty password sets neither the flag nor an entry, and tablePasswordMatches then lets
// everyone in.
std::uint32_t CRoom::addPrivateTable(Poker::CTableInfo info, const std::string& password)
{
    info.m_tour = 0;
    info.m_plrs = 0;
    if (!password.empty())
        info.m_flags |= Poker::CTableInfo::flagPrivate;
    const std::uint32_t id = m_description.addTable(info);
    if (!password.empty())
        m_tablePasswords[id] = tablePasswordHash(password);
    // The table is looked up again by its new id, so the game server gets the description's entry
    // and not the caller's copy.
    for (const Poker::CTableInfo& t : m_description.tables())
    {
        if (t.m_tableId == id)
            m_gameServer->openCashTable(t);
    }
    return id;
}

bool CRoom::tablePasswordMatches(std::uint32_t tableId, const std::string& password) const
{
    const auto it = m_tablePasswords.find(tableId);
    if (it == m_tablePasswords.end())
        return true;
    const std::string offered = tablePasswordHash(password);
    // Lengths are compared first, as CRYPTO_memcmp reads the same count from both; its time does
    // not depend on where the bytes differ.
    return offered.size() == it->second.size() &&
           CRYPTO_memcmp(offered.data(), it->second.data(), offered.size()) == 0;
}

std::string CRoom::tablePasswordHash(const std::string& password) const
{
    // Kept in memory only, for the room's run: keyed with the run's own random key, cheap enough
    // for the loop to check on every seat request (a stored hash's rounds took it 20-30 ms).
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), m_tablePasswordKey, sizeof(m_tablePasswordKey),
             reinterpret_cast<const unsigned char*>(password.data()), password.size(), out,
             &length) == nullptr)
        throw std::runtime_error("cannot hash a table password");
    // The 32 bytes are raw and may contain zeros, so the string is built with its length.
    return std::string(reinterpret_cast<const char*>(out), length);
}

// Tells whether a token belongs to a lobby session of this login that is still alive. It ends with
// the connection: once that is finished, the token no longer counts, even before runOnce removes
// it.
bool CRoom::lobbySessionHolds(const std::string& login, const std::string& token) const
{
    // A session may have no token at all; without this check an empty one would match it.
    if (token.empty())
        return false;
    for (const auto& connection : m_connections)
    {
        const CSession& session = connection->session();
        if (connection->role() == ERole::Lobby && connection->state() != CRoomConnection::csFinished &&
            session.loggedIn && session.login == login && session.authToken.size() == token.size() &&
            CRYPTO_memcmp(session.authToken.data(), token.data(), token.size()) == 0)
            return true;
    }
    return false;
}

// Sixteen random bytes written as 32 hex digits, the high half of each byte first: 0xA7 becomes
// "a7". Throws when no random bytes are to be had, so a predictable token is never returned.
std::string CRoom::newToken() const
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1)
        throw std::runtime_error("no random bytes");
    static const char digits[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes)
    {
        token += digits[b >> 4];
        token += digits[b & 15];
    }
    return token;
}

} // namespace localroom
