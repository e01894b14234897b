/*
 * Drives the TLS socket and context classes through real handshakes and checks states, delivered
 * bytes and exact error texts. The peer is an openssl child process, a plain TCP socket, or a
 * second library socket stepped in the same thread. Sockets are advanced in small steps: a helper
 * repeats connect, accept, send or recv until a condition holds, then hands back a result the test
 * compares. A test first needs a listening port, then a context with its certificates and trust
 * set, then the socket, whose handshake has to finish before data flows. Failures arrive as
 * ENetException, and their text is what gets checked.
 */
#include "lum/Net/csimplesocket.h"
#include "lum/Net/csslcontext.h"
#include "lum/Net/csslsocket.h"
#include "lum/Net/enetexception.h"

#include "nettestsupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using lum::base::CStringUtf8;
using lum::base::net::CPeerCertificateInfo;
using lum::base::net::CSimpleSocket;
using lum::base::net::CSSLContext;
using lum::base::net::CSSLSocket;
using lum::base::net::ENetException;
using lum::base::net::ISocket;
using lum::base::net::ISSLCertificateListener;
using nettest::PeerProcess;
using nettest::TestPki;

namespace
{

// These select a context but do not cap the version: with each of the three, the tests below
// expect a TLS 1.1 server to be refused and an openssl client to settle on TLSv1.3.
const char* const protocols[] = {"TLSv1", "TLSv1_2", "SSLv23"};

// Keeps a count and the latest report, so a test can tell "reported once" from "reported again
// with the same data". The socket pointer is held for an identity comparison and is not owned.
class RecordingListener : public ISSLCertificateListener
{
public:
    void onPeerCertificate(ISocket& socket, const CPeerCertificateInfo& info) override
    {
        ++calls;
        last = info;
        lastSocket = &socket;
    }
    int calls = 0;
    CPeerCertificateInfo last;
    ISocket* lastSocket = nullptr;
};

// The client trusts one authority, the test CA, so servers signed by another one fail
// verification. The count is checked with EXPECT because a fatal ASSERT cannot be used in a
// function that returns a value.
std::unique_ptr<CSSLContext> clientContext(const char* protocol)
{
    auto context = std::make_unique<CSSLContext>(false, CStringUtf8(protocol));
    EXPECT_EQ(context->addTrustedCertificates(CStringUtf8(TestPki::instance().ca.certPem.c_str())), 1);
    return context;
}

// The PEM text has to carry both certificate and private key, since setCertificate rejects either
// one alone. No authority is trusted here; a test that wants client certificates adds one itself.
std::unique_ptr<CSSLContext> serverContext(const char* protocol, const nettest::KeyAndCert& own)
{
    auto context = std::make_unique<CSSLContext>(true, CStringUtf8(protocol));
    context->setCertificate(CStringUtf8(own.bothPem().c_str()));
    return context;
}

// The line a refusal for an old protocol version ends with.
const char* const kVersionRequiredLine =
    "\n The peer speaks only protocol versions older than TLS 1.2: TLS 1.2 or newer is required.\n";

// Port 0 lets the system pick a free port, so tests running side by side do not collide. The IPv6
// literal is bracketed to keep its colons apart from the port separator.
std::string acceptAddress(bool ipv6)
{
    return ipv6 ? "[::1]:0" : "127.0.0.1:0";
}

// "openssl s_server" on a free loopback port answering each line reversed; "CLOSE" ends the
// connection with a TLS close.
std::unique_ptr<PeerProcess> startReversingServer(bool ipv6, const nettest::KeyAndCert& own, int& port,
                                                  const std::vector<std::string>& extra = {})
{
    // "-naccept 1" makes the server finish after a single connection, so a test needs a new server
    // for each socket, and one that waits for the process to exit can rely on it ending.
    std::vector<std::string> args = {"openssl",  "s_server",   "-accept", acceptAddress(ipv6),
                                     "-cert",    own.certFile, "-key",    own.keyFile,
                                     "-naccept", "1",          "-rev"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto server = std::make_unique<PeerProcess>(args);
    // The port is known only once the server listens, so returning from here also means a client
    // may connect. Callers check that it is above 0 before using it.
    port = nettest::waitForAcceptPort(*server);
    return server;
}

// Runs the client handshake one step per call; returns the exception text, or "" when connected.
std::string handshake(CSSLSocket& socket, const char* host, int port, std::vector<int>* states = nullptr)
{
    try
    {
        // A true result means connected at once, and the loop below must then be skipped:
        // checkConnect gives true on the step that completes the handshake and false afterwards,
        // so polling it would run into the timeout.
        bool done = socket.connect(CStringUtf8(host), port);
        if (states != nullptr)
            states->push_back(socket.state());
        if (!done)
        {
            done = nettest::pumpUntil(
                [&]
                {
                    // The step runs before the state is recorded, so the last recorded state is
                    // the one that goes with the true result.
                    const bool connected = socket.checkConnect();
                    if (states != nullptr)
                        states->push_back(socket.state());
                    return connected;
                },
                {socket.getHandle()});
        }
        // A timeout becomes non-empty text, so a caller that compares with the empty string
        // catches it just like an exception.
        return done ? std::string() : std::string("(timed out)");
    }
    catch (const ENetException& e)
    {
        return e.what();
    }
}

// Returns all that arrived, which can go beyond the ending or, after a timeout or a close, lack
// it. The caller therefore compares the whole string.
std::string receiveUntil(ISocket& socket, const std::string& ending)
{
    std::string data;
    nettest::pumpUntil(
        [&]
        {
            char buffer[4096];
            // recv gives 0 both when nothing has arrived yet and when the peer has closed;
            // appending 0 bytes is harmless, and the isConnected test below tells the two apart.
            data.append(buffer, socket.recv(buffer, sizeof(buffer)));
            return data.find(ending) != std::string::npos || !socket.isConnected();
        },
        {socket.getHandle()});
    return data;
}

bool sendAll(ISocket& socket, const std::string& data)
{
    // A write that wants more traffic is repeated with the same bytes.
    size_t sent = 0;
    return nettest::pumpUntil(
        [&]
        {
            // send may take part of the data or nothing, so the offset grows by what was accepted.
            // If 5 of 14 bytes go out, the next step offers the remaining 9; after a 0 it offers
            // the same range again.
            sent += socket.send(data.data() + sent, data.size() - sent);
            return sent == data.size();
        },
        {socket.getHandle()});
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    // A text shorter than the prefix compares unequal, so an empty exception text gives false
    // rather than an error.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The ipv6 flag picks both the server's listening address and the family of the client socket, so
// it has to agree with the host written beside it.
struct Endpoint
{
    const char* host;
    bool ipv6;
};

class ClientAgainstOpenSSL : public ::testing::TestWithParam<std::tuple<const char*, Endpoint>>
{
};

TEST_P(ClientAgainstOpenSSL, HandshakeExchangeAndClose)
{
    const char* protocol = std::get<0>(GetParam());
    const Endpoint endpoint = std::get<1>(GetParam());
    int port = 0;
    auto server = startReversingServer(endpoint.ipv6, TestPki::instance().server, port);
    // Without a port there is no server to talk to, so the test stops here and shows the output of
    // openssl to explain why.
    ASSERT_GT(port, 0) << server->output();

    auto context = clientContext(protocol);
    auto listener = std::make_shared<RecordingListener>();
    context->setCertificateListener(listener);
    CSSLSocket socket(endpoint.ipv6, context.get());
    EXPECT_EQ(socket.state(), ISocket::ssNew);
    // Polling a socket that was never told to connect gives false and does not throw.
    EXPECT_FALSE(socket.checkConnect());

    std::vector<int> states;
    ASSERT_EQ(handshake(socket, endpoint.host, port, &states), "") << server->output();
    // One state is recorded after connect and at least one after checkConnect, so this also
    // requires that connect alone does not finish the handshake.
    ASSERT_GE(states.size(), 2u);
    // Each state but the last must be ssConnecting: no intermediate step may show the socket as
    // connected or closed.
    for (size_t i = 0; i + 1 < states.size(); ++i)
        EXPECT_EQ(states[i], ISocket::ssConnecting);
    EXPECT_EQ(states.back(), ISocket::ssConnected);
    EXPECT_TRUE(socket.isConnected());
    EXPECT_FALSE(socket.checkConnect()) << "checkConnect is false once connected";
    EXPECT_EQ(socket.isIPv6(), endpoint.ipv6);
    EXPECT_TRUE(socket.compression().empty());

    // The newline ends the server's line and stays in place while the letters turn round, so the
    // answer still ends with the "\n" that receiveUntil waits for.
    ASSERT_TRUE(sendAll(socket, "hello\n"));
    EXPECT_EQ(receiveUntil(socket, "\n"), "olleh\n");
    EXPECT_GT(socket.lastIOReturnCode(), 0);

    // The server certificate was reported once, after the handshake.
    EXPECT_EQ(listener->calls, 1);
    EXPECT_TRUE(listener->last.hasCertificate);
    EXPECT_TRUE(listener->last.verified);
    EXPECT_FALSE(listener->last.expired);
    EXPECT_STREQ(listener->last.commonName.c_str(), "localhost");
    // The listener must be given the very TLS socket the test holds, not an inner or temporary
    // one.
    EXPECT_EQ(listener->lastSocket, &socket);

    // The peer ends with a TLS close: recv gives 0 and the state is closed.
    ASSERT_TRUE(sendAll(socket, "CLOSE\n"));
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            char buffer[256];
            // Each read gives 0, before the close arrives as well as after it, so only isClosed
            // shows that the peer has ended the session.
            EXPECT_EQ(socket.recv(buffer, sizeof(buffer)), 0u);
            return socket.isClosed();
        },
        {socket.getHandle()}))
        << server->output();
    EXPECT_EQ(socket.state(), ISocket::ssClosed);
    EXPECT_TRUE(socket.compression().empty());
    char buffer[4];
    EXPECT_EQ(socket.send("x", 1), 0u) << "no writes once closed";
    EXPECT_EQ(socket.recv(buffer, sizeof(buffer)), 0u);
    // A close by the peer leaves the socket in ssClosed; it takes our own disconnect to reach
    // ssDisconnected, and a second call has to be harmless.
    socket.disconnect();
    EXPECT_EQ(socket.state(), ISocket::ssDisconnected);
    socket.disconnect();
    EXPECT_EQ(socket.state(), ISocket::ssDisconnected);
    // The later reads, the close and both disconnects must not have reported the certificate
    // again.
    EXPECT_EQ(listener->calls, 1);
}

// Three protocol names times three endpoints give nine tests. GoogleTest allows only letters,
// digits and underscores in these names, so the endpoint is given as a word, as in "TLSv1_2_IPv6",
// and not as its address.
INSTANTIATE_TEST_SUITE_P(Net, ClientAgainstOpenSSL,
                         ::testing::Combine(::testing::ValuesIn(protocols),
                                            ::testing::Values(Endpoint{"localhost", false},
                                                              Endpoint{"127.0.0.1", false},
                                                              Endpoint{"::1", true})),
                         [](const auto& info)
                         {
                             std::string name =
                                 std::string(std::get<0>(info.param)) + "_" +
                                 (std::get<1>(info.param).ipv6                               ? "IPv6"
                                  : std::string(std::get<1>(info.param).host) == "localhost" ? "Name"
                                                                                             : "IPv4");
                             return name;
                         });

// The certificate is a pointer to member, so the table can be built when tests are registered
// without calling TestPki::instance(); the object is looked up when the test runs.
struct RefusalCase
{
    const char* name;
    const nettest::KeyAndCert TestPki::*serverCert;
    const char* host;
    const char* reason;
};

class RefusedServer : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(RefusedServer, HandshakeFailsWithTheReason)
{
    const RefusalCase& c = GetParam();
    int port = 0;
    auto server = startReversingServer(false, TestPki::instance().*c.serverCert, port);
    ASSERT_GT(port, 0) << server->output();
    auto context = clientContext("TLSv1");
    CSSLSocket socket(false, context.get());
    const std::string text = handshake(socket, c.host, port);
    // The opening is compared byte for byte, doubled word included, so a change of wording in the
    // library shows up here.
    EXPECT_TRUE(startsWith(text, "CSSLSocket: SSL_connect() failed failed. SSL IOReturnCode(-1) "
                                 "ResultCode(SSL_ERROR_SSL)\n"))
        << text;
    // The general failure and the specific reason are both required; the first alone would not
    // tell an unknown issuer from a wrong name.
    EXPECT_NE(text.find("certificate verify failed"), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    // A failed TLS handshake ends in ssClosed, where recv gives 0 instead of throwing, and
    // disconnect still works from there.
    EXPECT_EQ(socket.state(), ISocket::ssClosed);
    char buffer[4];
    EXPECT_EQ(socket.recv(buffer, sizeof(buffer)), 0u);
    socket.disconnect();
    EXPECT_EQ(socket.state(), ISocket::ssDisconnected);
}

// The last two cases use the same certificate and differ in the host asked for: a name is checked
// against the certificate's host names, an address against its IP entries, and OpenSSL reports
// each mismatch in its own words.
INSTANTIATE_TEST_SUITE_P(
    Net, RefusedServer,
    ::testing::Values(RefusalCase{"UnknownAuthority", &TestPki::rogueServer, "localhost",
                                  "unable to get local issuer certificate"},
                      RefusalCase{"OtherHostName", &TestPki::otherHost, "localhost", "hostname mismatch"},
                      RefusalCase{"OtherAddress", &TestPki::otherHost, "127.0.0.1", "IP address mismatch"}),
    [](const auto& info) { return std::string(info.param.name); });

// A peer limited to TLS 1.1 must be refused under each context name, and the message must carry
// the library's own line about the required version.
TEST(SSLSocket, OldProtocolPeerIsRefusedWhateverTheProtocolName)
{
    for (const char* protocol : protocols)
    {
        int port = 0;
        // The lowered security level lets openssl really speak TLS 1.1, which newer releases rule
        // out at their default level. Otherwise the failure could come from the server and not
        // from the client's version limit.
        auto server = startReversingServer(false, TestPki::instance().server, port,
                                           {"-tls1_1", "-cipher", "DEFAULT@SECLEVEL=0"});
        ASSERT_GT(port, 0) << server->output();
        auto context = clientContext(protocol);
        CSSLSocket socket(false, context.get());
        const std::string text = handshake(socket, "localhost", port);
        // The prefix stops before the result code, so this test does not fix which code the
        // refusal carries.
        EXPECT_TRUE(startsWith(text, "CSSLSocket: SSL_connect() failed failed. SSL IOReturnCode(-1) "))
            << protocol << ": " << text;
        EXPECT_NE(text.find(kVersionRequiredLine), std::string::npos) << protocol << ": " << text;
        EXPECT_FALSE(socket.isConnected()) << protocol;
    }
}

// The server name (SNI) travels for a host name only, never for an address literal.
class ServerNameIndication : public ::testing::TestWithParam<std::tuple<Endpoint, const char*>>
{
};

TEST_P(ServerNameIndication, SentForHostNamesOnly)
{
    const Endpoint endpoint = std::get<0>(GetParam());
    const std::string expected = std::get<1>(GetParam());
    const auto& pki = TestPki::instance();
    int port = 0;
    // A second certificate makes the server report the name it got.
    auto server = startReversingServer(
        endpoint.ipv6, pki.server, port,
        {"-servername", "localhost", "-cert2", pki.server.certFile, "-key2", pki.server.keyFile});
    ASSERT_GT(port, 0) << server->output();
    auto context = clientContext("TLSv1_2");
    CSSLSocket socket(endpoint.ipv6, context.get());
    ASSERT_EQ(handshake(socket, endpoint.host, port), "") << server->output();
    // The handshake has already carried the name; the session is closed so that the one-connection
    // server can finish and its output can be read whole.
    ASSERT_TRUE(sendAll(socket, "CLOSE\n"));
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            char buffer[256];
            socket.recv(buffer, sizeof(buffer));
            return socket.isClosed();
        },
        {socket.getHandle()}))
        << server->output();
    socket.disconnect();
    // The name is reported on the server's error output, flushed when it ends.
    server->closeInput();
    ASSERT_TRUE(server->waitForExit()) << server->output();
    const std::string reported = "Hostname in TLS extension: ";
    // For an address the bare prefix must be absent, so any reported name would fail. For the host
    // name, the prefix and the quoted name must appear together.
    if (expected.empty())
        EXPECT_EQ(server->output().find(reported), std::string::npos) << server->output();
    else
        EXPECT_NE(server->output().find(reported + "\"" + expected + "\""), std::string::npos)
            << server->output();
}

INSTANTIATE_TEST_SUITE_P(Net, ServerNameIndication,
                         ::testing::Values(std::make_tuple(Endpoint{"localhost", false}, "localhost"),
                                           std::make_tuple(Endpoint{"127.0.0.1", false}, ""),
                                           std::make_tuple(Endpoint{"::1", true}, "")),
                         [](const auto& info)
                         {
                             const Endpoint& e = std::get<0>(info.param);
                             return std::string(e.ipv6                               ? "IPv6"
                                                : std::string(e.host) == "localhost" ? "Name"
                                                                                     : "IPv4");
                         });

// Covers two states, a new socket and one still connecting: in both, send and recv must give 0
// without throwing.
TEST(SSLSocket, SendAndRecvBeforeTheHandshakeReturnZero)
{
    int port = 0;
    auto server = startReversingServer(false, TestPki::instance().server, port);
    ASSERT_GT(port, 0);
    auto context = clientContext("TLSv1_2");
    CSSLSocket socket(false, context.get());
    char buffer[8];
    EXPECT_EQ(socket.send("abc", 3), 0u);
    EXPECT_EQ(socket.recv(buffer, sizeof(buffer)), 0u);
    // Just one step is taken and its result ignored, which leaves the handshake unfinished on
    // purpose.
    socket.connect(CStringUtf8("127.0.0.1"), port);
    EXPECT_EQ(socket.state(), ISocket::ssConnecting);
    EXPECT_EQ(socket.send("abc", 3), 0u);
    EXPECT_EQ(socket.recv(buffer, sizeof(buffer)), 0u);
    // Both codes remain 0, so the early calls must not have left behind a result from the TLS
    // layer.
    EXPECT_EQ(socket.lastIOReturnCode(), 0);
    EXPECT_EQ(socket.lastResultCode(), 0);
    // Destroying a socket in the middle of its handshake is clean.
}

// A peer process that dies sends no TLS close. The socket has to treat that as an ordinary end,
// with recv giving 0 and the state ssClosed, because an exception here would fail the test.
TEST(SSLSocket, PeerGoneWithoutTLSCloseIsClosedNotAnError)
{
    int port = 0;
    auto server = startReversingServer(false, TestPki::instance().server, port);
    ASSERT_GT(port, 0);
    auto context = clientContext("SSLv23");
    CSSLSocket socket(false, context.get());
    ASSERT_EQ(handshake(socket, "localhost", port), "");
    ASSERT_TRUE(sendAll(socket, "ping\n"));
    // Waiting for the answer proves the session worked in both directions before the server is
    // stopped.
    EXPECT_EQ(receiveUntil(socket, "\n"), "gnip\n");
    server->stop(); // the process ends: the connection closes without a TLS close
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            char buffer[64];
            EXPECT_EQ(socket.recv(buffer, sizeof(buffer)), 0u);
            return !socket.isConnected();
        },
        {socket.getHandle()}));
    EXPECT_EQ(socket.state(), ISocket::ssClosed);
    socket.disconnect();
    EXPECT_EQ(socket.state(), ISocket::ssDisconnected);
}

TEST(SSLSocket, RefusedTcpConnectReachesTheCaller)
{
    int port = 0;
    {
        // The probe finds a port that was free a moment ago. Leaving the block destroys it, so
        // nothing listens there when the client connects and the system refuses the connection.
        CSimpleSocket probe(false);
        probe.bind(CStringUtf8("127.0.0.1"), 0);
        probe.listen();
        port = nettest::boundPort(probe.getHandle());
    }
    auto context = clientContext("TLSv1");
    // Held by pointer so that the destructor runs at a chosen point, inside the test and after
    // disconnect.
    auto socket = std::make_unique<CSSLSocket>(false, context.get());
    const std::string text = handshake(*socket, "127.0.0.1", port);
    // The system error number is part of the text. On Linux ECONNREFUSED is 111, so the search is
    // for "[errorCode=111]".
    EXPECT_NE(text.find("[errorCode=" + std::to_string(ECONNREFUSED) + "]"), std::string::npos) << text;
    // A failure at the TCP level leaves the state at ssConnecting, whereas a failed TLS handshake
    // gives ssClosed.
    EXPECT_EQ(socket->state(), ISocket::ssConnecting);
    socket->disconnect();
    EXPECT_EQ(socket->state(), ISocket::ssDisconnected);
    socket.reset(); // must not end the process
}

TEST(SSLSocket, ResolutionFailureReachesTheCaller)
{
    auto context = clientContext("TLSv1");
    CSSLSocket socket(false, context.get());
    // The "invalid" top-level domain is reserved and does not resolve, so the failure needs no
    // particular network setup. It is thrown by connect itself, not by a later checkConnect.
    EXPECT_THROW(socket.connect(CStringUtf8("no-such-host.invalid"), 443), ENetException);
    // The state has already moved on from ssNew when the name lookup throws, and the failure does
    // not set it back.
    EXPECT_EQ(socket.state(), ISocket::ssConnecting);
}

// The library's own server side, with "openssl s_client" as the peer.
class ServerAgainstOpenSSL : public ::testing::TestWithParam<std::tuple<const char*, bool>>
{
};

TEST_P(ServerAgainstOpenSSL, AcceptHandshakeExchangeAndClose)
{
    const char* protocol = std::get<0>(GetParam());
    const bool ipv6 = std::get<1>(GetParam());
    auto context = serverContext(protocol, TestPki::instance().server);
    CSSLSocket listener(ipv6, context.get());
    listener.bind(CStringUtf8(nettest::loopback(ipv6).c_str()), 0);
    listener.listen();
    const int port = nettest::boundPort(listener.getHandle());
    ASSERT_GT(port, 0);
    // With no client waiting, accept gives null and does not block. checkAccept belongs to
    // accepted sockets and gives false on the listening one.
    EXPECT_EQ(listener.accept(), nullptr);
    EXPECT_FALSE(listener.checkAccept());

    const std::string address = (ipv6 ? "[::1]:" : "127.0.0.1:") + std::to_string(port);
    std::vector<std::string> args = {"openssl",
                                     "s_client",
                                     "-connect",
                                     address,
                                     "-CAfile",
                                     TestPki::instance().caFile,
                                     "-verify_return_error",
                                     "-brief"};
    // The client checks the server's identity as well as its chain, by address for IPv6 and by
    // name for IPv4, so the test certificate has to cover both "::1" and "localhost".
    if (ipv6)
        args.insert(args.end(), {"-verify_ip", "::1"});
    else
        args.insert(args.end(), {"-servername", "localhost", "-verify_hostname", "localhost"});
    PeerProcess client(args);

    std::shared_ptr<ISocket> accepted;
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            accepted = listener.accept();
            return accepted != nullptr;
        },
        {listener.getHandle()}));
    // accept may hand over a socket whose handshake is still running, so the caller has to keep
    // stepping it with checkAccept.
    EXPECT_TRUE(accepted->isConnecting() || accepted->isConnected());
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            // The result is ignored and isConnected decides: had accept already completed the
            // handshake, checkAccept would keep giving false and a loop waiting for true would not
            // end.
            accepted->checkAccept();
            return accepted->isConnected();
        },
        {accepted->getHandle()}))
        << client.output();
    EXPECT_FALSE(accepted->checkAccept());
    EXPECT_STREQ(accepted->peerHost().c_str(), nettest::loopback(ipv6).c_str());

    ASSERT_TRUE(client.waitForOutput("CONNECTION ESTABLISHED")) << client.output();
    EXPECT_TRUE(client.waitForOutput("Verification: OK")) << client.output();
    // TLS 1.3 is expected for each of the three protocol names, which shows that a name such as
    // "TLSv1" does not hold the server to that version.
    EXPECT_TRUE(client.waitForOutput("Protocol version: TLSv1.3")) << client.output();

    ASSERT_TRUE(sendAll(*accepted, "from the room\n"));
    EXPECT_TRUE(client.waitForOutput("from the room\n")) << client.output();
    client.writeInput("from the client\n");
    EXPECT_EQ(receiveUntil(*accepted, "\n"), "from the client\n");

    // Our TLS close ends the client's session.
    accepted->disconnect();
    EXPECT_EQ(accepted->state(), ISocket::ssDisconnected);
    // The child leaves by itself once it has read the close, so a missing close shows up here as a
    // failed wait.
    EXPECT_TRUE(client.waitForExit()) << client.output();
}

// Three protocol names times two address families give six tests, named for instance "TLSv1_IPv6".
INSTANTIATE_TEST_SUITE_P(Net, ServerAgainstOpenSSL,
                         ::testing::Combine(::testing::ValuesIn(protocols), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_IPv6" : "_IPv4");
                         });

// The mirror image of the client-side refusal: the library is the server and the openssl client
// offers nothing newer than TLS 1.1.
TEST(SSLServer, OldProtocolClientIsRefused)
{
    auto context = serverContext("TLSv1", TestPki::instance().server);
    CSSLSocket listener(false, context.get());
    listener.bind(CStringUtf8("127.0.0.1"), 0);
    listener.listen();
    const int port = nettest::boundPort(listener.getHandle());
    PeerProcess client({"openssl", "s_client", "-connect", "127.0.0.1:" + std::to_string(port), "-tls1_1",
                        "-cipher", "DEFAULT@SECLEVEL=0", "-brief"});
    std::string text;
    std::shared_ptr<ISocket> accepted;
    nettest::pumpUntil(
        [&]
        {
            try
            {
                // The first steps wait for a connection and later ones advance its handshake.
                // Either call may throw, so both sit inside the try, and the exception text ends
                // the loop.
                if (!accepted)
                    accepted = listener.accept();
                else
                    accepted->checkAccept();
            }
            catch (const ENetException& e)
            {
                text = e.what();
                return true;
            }
            // Only an exception ends the loop early. If the client were let in, the loop would
            // time out with an empty text and the checks below would fail.
            return false;
        },
        {listener.getHandle()});
    EXPECT_TRUE(startsWith(text, "CSSLSocket: SSL_accept() failed failed. SSL IOReturnCode(-1) "
                                 "ResultCode(SSL_ERROR_SSL)\n"))
        << text;
    EXPECT_NE(text.find("unsupported protocol"), std::string::npos) << text;
    EXPECT_NE(text.find(kVersionRequiredLine), std::string::npos) << text;
}

TEST(SSLServer, GarbageFromTheClientGivesTheAcceptFailureText)
{
    auto context = serverContext("SSLv23", TestPki::instance().server);
    CSSLSocket listener(false, context.get());
    listener.bind(CStringUtf8("127.0.0.1"), 0);
    listener.listen();
    const int port = nettest::boundPort(listener.getHandle());

    CSimpleSocket plain(false);
    plain.connect(CStringUtf8("127.0.0.1"), port);
    ASSERT_TRUE(nettest::pumpUntil([&] { return plain.checkConnect(); }, {plain.getHandle()}));
    // A TLS handshake record starts with byte 22, while this text starts with 'G' (71), so the
    // server rejects it on the first record.
    const std::string garbage = "GET / HTTP/1.0\r\n\r\n";
    ASSERT_EQ(plain.send(garbage.data(), garbage.size()), garbage.size());

    std::string text;
    std::shared_ptr<ISocket> accepted;
    nettest::pumpUntil(
        [&]
        {
            try
            {
                if (!accepted)
                    accepted = listener.accept();
                else
                    accepted->checkAccept();
            }
            catch (const ENetException& e)
            {
                text = e.what();
                return true;
            }
            return false;
        },
        {listener.getHandle()});
    const std::string head =
        "CSSLSocket: SSL_accept() failed failed. SSL IOReturnCode(-1) ResultCode(SSL_ERROR_SSL)\n";
    // Fatal, because the substr below needs a text at least as long as the head.
    ASSERT_TRUE(startsWith(text, head)) << text;
    // Then the error queue, one line per entry.
    const std::string rest = text.substr(head.size());
    // Checks the shape of an entry, with its error, file and line, and not the exact numbers,
    // which depend on the OpenSSL build.
    EXPECT_TRUE(startsWith(rest, " error:")) << rest;
    EXPECT_NE(rest.find(" file='"), std::string::npos) << rest;
    EXPECT_NE(rest.find("' line="), std::string::npos) << rest;
    EXPECT_EQ(rest.back(), '\n');
    // If accept itself threw, no socket was handed over and there is no state to check.
    if (accepted)
    {
        EXPECT_EQ(accepted->state(), ISocket::ssClosed);
    }
}

// Both sides from the library in one thread.
class LoopbackPair
{
public:
    // The contexts are passed on as raw pointers. The tests declare them before the pair, so they
    // are destroyed after it.
    LoopbackPair(CSSLContext& server, CSSLContext& client, bool ipv6 = false)
        : m_listener(ipv6, &server), m_client(std::make_unique<CSSLSocket>(ipv6, &client))
    {
        m_listener.bind(CStringUtf8(nettest::loopback(ipv6).c_str()), 0);
        m_listener.listen();
        // The port exists only after bind, so it is read back here, before the client is told
        // where to connect.
        const int port = nettest::boundPort(m_listener.getHandle());
        m_client->connect(CStringUtf8(ipv6 ? "::1" : "localhost"), port);
    }

    // Steps both handshakes; returns the first exception text, "" when both are connected.
    std::string handshake()
    {
        std::string text;
        const bool done = nettest::pumpUntil(
            [&]
            {
                try
                {
                    // Both ends move a little in each step, because in one thread neither may wait
                    // for the other. The isConnecting tests keep a side that has finished from
                    // being stepped again while the other catches up.
                    if (!m_accepted)
                        m_accepted = m_listener.accept();
                    else if (m_accepted->isConnecting())
                        m_accepted->checkAccept();
                    if (m_client->isConnecting())
                        m_client->checkConnect();
                }
                catch (const ENetException& e)
                {
                    text = e.what();
                    return true;
                }
                // One side can finish a step earlier than the other, so both must be connected
                // before the loop ends.
                return m_accepted && m_accepted->isConnected() && m_client->isConnected();
            },
            {m_client->getHandle(), m_listener.getHandle()});
        // An exception also makes the loop report done, so a timeout is recognised by the false
        // result and the text that is still empty.
        if (!done && text.empty())
            text = "(timed out)";
        return text;
    }

    CSSLSocket& client() { return *m_client; }
    // Dereferences the accepted socket, which is null until handshake() has accepted one, so tests
    // first assert that handshake() returned an empty text.
    ISocket& server() { return *m_accepted; }
    bool hasServer() const { return m_accepted != nullptr; }

private:
    CSSLSocket m_listener;
    std::unique_ptr<CSSLSocket> m_client;
    std::shared_ptr<ISocket> m_accepted;
};

TEST(SSLLoopback, ClientCertificateIsReportedToTheServer)
{
    auto server = serverContext("TLSv1_2", TestPki::instance().server);
    // Trusting an authority makes the server ask for client certificates.
    EXPECT_EQ(server->addTrustedCertificates(CStringUtf8(TestPki::instance().ca.certPem.c_str())), 1);
    auto serverListener = std::make_shared<RecordingListener>();
    server->setCertificateListener(serverListener);
    auto client = clientContext("TLSv1_2");
    client->setCertificate(CStringUtf8(TestPki::instance().client.bothPem().c_str()));

    LoopbackPair pair(*server, *client);
    ASSERT_EQ(pair.handshake(), "");
    ASSERT_TRUE(sendAll(pair.client(), "hi"));
    // Besides checking the data, this read gives the server a chance to report, since the
    // certificate reaches the listener on the first read or write after the handshake.
    EXPECT_EQ(receiveUntil(pair.server(), "hi"), "hi");
    EXPECT_EQ(serverListener->calls, 1);
    EXPECT_TRUE(serverListener->last.hasCertificate);
    EXPECT_TRUE(serverListener->last.verified);
    EXPECT_STREQ(serverListener->last.commonName.c_str(), "kav client");

    // A TLS close from the client: the server reads 0 and is closed, then closes once itself.
    pair.client().disconnect();
    EXPECT_EQ(pair.client().state(), ISocket::ssDisconnected);
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            char buffer[16];
            EXPECT_EQ(pair.server().recv(buffer, sizeof(buffer)), 0u);
            return pair.server().isClosed();
        },
        {pair.server().getHandle()}));
    pair.server().disconnect();
    EXPECT_EQ(pair.server().state(), ISocket::ssDisconnected);
}

TEST(SSLLoopback, NoClientCertificateIsReportedAsNone)
{
    // No authority is trusted here, so the client is not asked for a certificate; the listener
    // must still be called, with hasCertificate false.
    auto server = serverContext("SSLv23", TestPki::instance().server);
    auto serverListener = std::make_shared<RecordingListener>();
    server->setCertificateListener(serverListener);
    auto client = clientContext("SSLv23");
    LoopbackPair pair(*server, *client, true);
    ASSERT_EQ(pair.handshake(), "");
    EXPECT_EQ(serverListener->calls, 0) << "reported on the first read or write, not during the handshake";
    ASSERT_TRUE(sendAll(pair.server(), "x"));
    EXPECT_EQ(receiveUntil(pair.client(), "x"), "x");
    char buffer[4];
    // The server has already written, and this read finds no data; its result does not matter. The
    // two calls together must produce exactly one report.
    pair.server().recv(buffer, sizeof(buffer));
    ASSERT_EQ(serverListener->calls, 1);
    EXPECT_FALSE(serverListener->last.hasCertificate);
    EXPECT_FALSE(serverListener->last.verified);
    EXPECT_TRUE(serverListener->last.commonName.empty());

    server->resetCertificateListener();
}

TEST(SSLLoopback, LargeWritesArriveWhole)
{
    auto server = serverContext("TLSv1", TestPki::instance().server);
    auto client = clientContext("TLSv1");
    LoopbackPair pair(*server, *client);
    ASSERT_EQ(pair.handshake(), "");
    // 3 MiB, or 48 chunks of 65536 bytes, is meant to exceed what the socket buffers take at once,
    // so writing and reading have to alternate in this single thread.
    std::string payload(3 * 1024 * 1024, '\0');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 131 + (i >> 12));
    size_t sent = 0;
    std::string received;
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            // One write per step, continued from what was accepted. After a 0 the next step offers
            // the same bytes again, as OpenSSL requires for a repeated write.
            if (sent < payload.size())
                sent +=
                    pair.client().send(payload.data() + sent, std::min<size_t>(65536, payload.size() - sent));
            char buffer[32768];
            // Several reads per step matter because the TLS layer can hold decrypted bytes that
            // waiting on the handle does not reveal. The limit of 64 gives the client its turn
            // again.
            for (int i = 0; i < 64; ++i)
            {
                const size_t n = pair.server().recv(buffer, sizeof(buffer));
                if (n == 0)
                    break;
                received.append(buffer, n);
            }
            return received.size() == payload.size();
        },
        {pair.server().getHandle(), pair.client().getHandle()}, std::chrono::seconds(60)));
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of binary data.
    EXPECT_TRUE(received == payload);
}

TEST(SSLContext, CertificateAndKeyTexts)
{
    const TestPki& pki = TestPki::instance();
    const struct
    {
        const char* name;
        std::string pem;
        // The texts show the order of the checks: the certificate is looked at before the key, so
        // "key only" complains about x509. Empty input fails earlier, when it is written to the
        // memory buffer, and a foreign key fails last, when it is matched with the certificate.
        const char* error; // nullptr: accepted
    } cases[] = {
        {"certificate and key", pki.server.bothPem(), nullptr},
        {"certificate only", pki.server.certPem, "CSSLContext: evpKey is not valid"},
        {"key only", pki.server.keyPem, "CSSLContext: x509 is not valid"},
        {"not PEM", "hello", "CSSLContext: x509 is not valid"},
        {"empty", "", "CSSLBIOMem: write() failed"},
        {"key of another certificate", pki.server.certPem + pki.client.keyPem,
         "CSSLContext: SSL_CTX_use_PrivateKey() failed"},
    };
    for (const auto& c : cases)
    {
        // A fresh context for each case, so a certificate accepted earlier cannot influence a
        // later one.
        CSSLContext context(true, CStringUtf8("TLSv1"));
        try
        {
            context.setCertificate(CStringUtf8(c.pem.c_str()));
            // Reached only when setCertificate did not throw, so it fails for a case that names an
            // error.
            EXPECT_EQ(c.error, nullptr) << c.name << ": accepted";
        }
        catch (const ENetException& e)
        {
            // Fatal, because the next check appends c.error to a string, which must not be done
            // with a null pointer.
            ASSERT_NE(c.error, nullptr) << c.name << ": " << e.what();
            EXPECT_TRUE(startsWith(e.what(), std::string("SSL ERRORS in operation: ") + c.error + "\n"))
                << c.name << ": " << e.what();
        }
    }
}

TEST(SSLContext, CertificateFiles)
{
    const TestPki& pki = TestPki::instance();
    nettest::TempDir dir;
    nettest::writeFile(dir.file("both.pem"), pki.server.bothPem());
    nettest::writeFile(dir.file("mismatch.pem"), pki.server.certPem + pki.client.keyPem);
    CSSLContext context(true, CStringUtf8("SSLv23"));
    EXPECT_NO_THROW(context.useCertificateFile(CStringUtf8(dir.file("both.pem").c_str())));

    const struct
    {
        std::string path;
        const char* operation;
    } failures[] = {{dir.file("missing.pem"), "SSL_CTX_use_certificate_file()"},
                    {pki.server.certFile, "SSL_CTX_use_PrivateKey_file()"},
                    {dir.file("mismatch.pem"), "SSL_CTX_use_PrivateKey_file()"}};
    for (const auto& f : failures)
    {
        CSSLContext other(true, CStringUtf8("SSLv23"));
        try
        {
            other.useCertificateFile(CStringUtf8(f.path.c_str()));
            ADD_FAILURE() << f.path << " accepted";
        }
        catch (const ENetException& e)
        {
            EXPECT_TRUE(startsWith(e.what(), std::string("SSL ERRORS in operation: ") + f.operation + "\n"))
                << e.what();
        }
    }

    CSSLContext client(false, CStringUtf8("TLSv1"));
    EXPECT_EQ(client.loadVerifyLocations(CStringUtf8(pki.caFile.c_str())), 1);
    // Unlike useCertificateFile, a missing file is reported here by the return value 0 and not by
    // an exception.
    EXPECT_EQ(client.loadVerifyLocations(CStringUtf8(dir.file("missing.pem").c_str())), 0);
}

TEST(SSLContext, TrustedCertificatesAndRevocationListsAreCounted)
{
    const TestPki& pki = TestPki::instance();
    CSSLContext client(false, CStringUtf8("TLSv1"));
    // Two certificates and one revocation list in a single text count as 3, so the result is the
    // number of entries added, not of certificates alone.
    EXPECT_EQ(client.addTrustedCertificates(
                  CStringUtf8((pki.ca.certPem + pki.rogueCa.certPem + pki.caCrlPem).c_str())),
              3);
    // Text without any PEM block is not an error and adds nothing, whereas empty text throws.
    EXPECT_EQ(client.addTrustedCertificates(CStringUtf8("no certificates here")), 0);
    EXPECT_THROW(client.addTrustedCertificates(CStringUtf8("")), ENetException);
    try
    {
        client.allowClientCertificateRequest();
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        // The whole text is compared: this refusal comes without the "SSL ERRORS in operation"
        // opening that the certificate failures carry.
        EXPECT_STREQ(e.what(),
                     "CSSLSocket: allowClientCertificateRequest will have no effect for client side");
    }
    CSSLContext server(true, CStringUtf8("TLSv1"));
    EXPECT_NO_THROW(server.allowClientCertificateRequest());
    EXPECT_TRUE(server.isServer());
    EXPECT_FALSE(client.isServer());
}

// The client context is built directly and not through clientContext, which would add the test CA.
// The server's certificate is the valid one, so missing trust is the cause of the refusal.
TEST(SSLContext, ClientTrustsNothingUntilTold)
{
    auto server = serverContext("TLSv1_2", TestPki::instance().server);
    CSSLContext client(false, CStringUtf8("TLSv1_2"));
    LoopbackPair pair(*server, client);
    // The client throws in the step in which it checks the certificate, which ends the loop before
    // the server is stepped again, so the text is the client's.
    const std::string text = pair.handshake();
    EXPECT_NE(text.find("certificate verify failed"), std::string::npos) << text;
}

TEST(SSLSocket, NullContextStopsTheProcess)
{
    // This style runs the test program anew for the child process instead of continuing straight
    // from a fork, which suits a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CSSLSocket(false, nullptr), "pContext!=0");
    CSSLContext context(false, CStringUtf8("TLSv1"));
    // The other constructor wraps an existing socket. Its context is valid here, so the empty
    // socket pointer is what stops the process.
    EXPECT_DEATH(CSSLSocket(&context, std::shared_ptr<ISocket>()), "pSimpleSocket!=0");
}

} // namespace
