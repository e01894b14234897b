// libFuzzer target: the room's connection layer driven by a client the input scripts, over a
// loopback TCP pair, on a clock the input moves: framing of what the client writes, the read
// budget, the pause on unsent replies and bytes, its resume and close, the close knobs, and the
// TLS handshake state against bytes that are not a handshake. Nothing may crash, hang or leak,
// a step never hands out more requests than its budget, and a finished connection keeps nothing.
//
// Input: byte 0 bit 0 opens the connection in its TLS handshake (else a plain, open connection);
// then operations, each an op byte and its argument bytes:
//   0 n bytes...  the client writes n raw bytes        1 t    the client writes a frame of type t
//   2 ms          a step of the room at +ms: each request is answered with a reply of its
//                 own size times 16, charged to the budget
//   3 k           the client reads up to k*256 bytes   4 n    raw bytes queued (a fault frame)
//   5 ms          a reply held back until +ms          6      close-notify after the flush
//   7             cut after the flush                  8      closed now
//   9             the client shuts its writing side
#include "ccertificateauthority.h"
#include "cconversationlog.h"
#include "croomconnection.h"

#include "catalogue/catalogue.h"
#include "serializer/cmemorystream.h"
#include "serializer/cprotocol.h"

#include "lum/Net/csimplesocket.h"
#include "lum/Net/csslcontext.h"
#include "lum/Net/csslsocket.h"
#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <arpa/inet.h>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

const char* const kTypes[] = {"ClientPing", "GetTablesList", "ClientVersion", "Login", "Result", "Chat"};

std::unique_ptr<lum::base::net::CSSLContext> g_context;
std::unique_ptr<lum::base::net::ISocket> g_plain;
std::unique_ptr<lum::base::net::ISocket> g_tls;
localroom::CConversationLog* g_log = nullptr;
std::string g_dir;

int portOf(int descriptor)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    return ntohs(address.sin_port);
}

int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int window = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof(window));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        std::abort();
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

std::string frame(const char* typeName)
{
    const auto message =
        CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType(typeName)->id());
    std::string body;
    Poker::CStringOutStream os(body);
    message->write(os);
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<char>((body.size() >> (8 * i)) & 0xFF);
    return out + body;
}

std::unique_ptr<Poker::CMessage> reply(std::size_t bytes)
{
    auto m = CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType("Result")->id());
    m->set("text", lum::base::CStringUtf8(std::string(bytes, 'r')));
    return m;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static lum::base::config::CSocketInitializer sockets;
    static lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
    Poker::catalogue::registerCatalogue(CProtocol::instance());
    char dir[] = "/tmp/kav-fuzz-connection-XXXXXX";
    if (::mkdtemp(dir) == nullptr)
        std::abort();
    g_dir = dir;
    localroom::CCertificateAuthority authority(g_dir);
    authority.ensure();
    std::error_code ignored;
    g_context = std::make_unique<lum::base::net::CSSLContext>(true, lum::base::CStringUtf8("TLSv1.2"));
    g_context->setCertificate(lum::base::CStringUtf8(authority.serverPem()));
    std::filesystem::remove_all(g_dir, ignored);
    g_plain = std::make_unique<lum::base::net::CSimpleSocket>(false);
    g_tls = std::make_unique<lum::base::net::CSSLSocket>(false, g_context.get());
    for (auto* listener : {g_plain.get(), g_tls.get()})
    {
        listener->setNonBlockMode(true);
        listener->bind(lum::base::CStringUtf8("127.0.0.1"), 0);
        listener->listen();
    }
    static localroom::CConversationLog log; // not opened: events are dropped
    g_log = &log;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool tls = (data[0] & 1) != 0;
    lum::base::net::ISocket& listener = tls ? *g_tls : *g_plain;
    const int peer = connectTo(portOf(listener.getHandle()));
    std::shared_ptr<lum::base::net::ISocket> socket;
    for (int i = 0; i < 1000 && !socket; ++i)
        socket = listener.accept();
    if (!socket)
        std::abort();

    localroom::CFlowLimits limits;
    limits.readFrames = 4;
    limits.readBytes = 2048;
    limits.unsentLimit = 8;
    limits.unsentBytes = 16 * 1024;
    limits.backlogCloseMs = 50;
    limits.loggedPerSecond = 4;
    limits.sendBuffer = 4096;
    std::int64_t now = 0;
    {
        localroom::CRoomConnection connection(1, localroom::ERole::Lobby, socket, tls, *g_log, now, limits);
        if (!tls)
            connection.openDetached();
        std::size_t at = 1;
        const auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
        while (at < size)
        {
            const std::uint8_t op = next() % 10;
            switch (op)
            {
            case 0:
            {
                const std::size_t n = std::min<std::size_t>(next(), size - at);
                if (n > 0 && ::send(peer, data + at, n, MSG_NOSIGNAL) < 0)
                {
                    // A full window or a closed connection: the bytes are dropped.
                }
                at += n;
                break;
            }
            case 1:
            {
                const std::string bytes = frame(kTypes[next() % (sizeof(kTypes) / sizeof(kTypes[0]))]);
                ::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                break;
            }
            case 2:
            {
                now += next();
                connection.beginStep();
                std::size_t handed = 0;
                for (std::size_t round = 0; round <= limits.readFrames + 1; ++round)
                {
                    std::vector<std::unique_ptr<Poker::CMessage>> incoming;
                    connection.pump(incoming, now);
                    handed += incoming.size();
                    if (incoming.empty())
                        break;
                    for (const auto& m : incoming)
                    {
                        const std::uint64_t before = connection.queuedTotal();
                        connection.send(reply(static_cast<std::size_t>(m->size()) * 16));
                        connection.charge(static_cast<std::size_t>(connection.queuedTotal() - before));
                    }
                }
                if (handed > limits.readFrames)
                    std::abort(); // more requests than a step's budget
                break;
            }
            case 3:
            {
                char buffer[4096];
                std::size_t left = static_cast<std::size_t>(next()) * 256;
                while (left > 0)
                {
                    const ssize_t n = ::recv(peer, buffer, std::min(sizeof(buffer), left), MSG_DONTWAIT);
                    if (n <= 0)
                        break;
                    left -= static_cast<std::size_t>(n);
                }
                break;
            }
            case 4:
                connection.sendRaw(std::string(next(), 'z'));
                break;
            case 5:
                connection.sendAt(reply(64), now + next());
                break;
            case 6:
                connection.closeNotifyAfterFlush();
                break;
            case 7:
                connection.closeAbruptAfterFlush();
                break;
            case 8:
                connection.close("closed by the input");
                break;
            default:
                ::shutdown(peer, SHUT_WR);
                break;
            }
            if (connection.state() == localroom::CRoomConnection::csFinished && connection.unsent() != 0)
                std::abort(); // a finished connection keeps nothing to send
            if (!connection.wantsRead() && connection.state() == localroom::CRoomConnection::csOpen &&
                connection.unsent() == 0 && connection.unsentBytes() == 0)
            {
                // Paused with nothing left to send: the next pump must resume it.
                std::vector<std::unique_ptr<Poker::CMessage>> none;
                connection.beginStep();
                connection.pump(none, now);
                if (connection.state() == localroom::CRoomConnection::csOpen && !connection.wantsRead())
                    std::abort();
            }
        }
    }
    ::close(peer);
    return 0;
}
