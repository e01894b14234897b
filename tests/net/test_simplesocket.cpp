#include "lum/Net/csimplesocket.h"
#include "lum/Net/enetexception.h"

#include "nettestsupport.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using lum::base::CStringUtf8;
using lum::base::net::CSimpleSocket;
using lum::base::net::ENetException;
using lum::base::net::ENetStatusException;
using lum::base::net::ISocket;

namespace
{

std::string errorText(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const ENetException& e)
    {
        return e.what();
    }
    return "(no exception)";
}

std::string withCode(const char* text, int code)
{
    return std::string(text) + lum::base::formatErrorCode(code).c_str();
}

// A listening socket on a loopback address and a client connected to it, accepted on the server side.
class SimpleSocketPair : public ::testing::TestWithParam<bool>
{
protected:
    bool ipv6() const { return GetParam(); }
    CStringUtf8 host() const { return CStringUtf8(nettest::loopback(ipv6()).c_str()); }

    void listenOnFreePort()
    {
        m_listener = std::make_unique<CSimpleSocket>(ipv6());
        m_listener->bind(host(), 0);
        m_listener->listen();
        m_listener->setNonBlockMode(true);
        m_port = nettest::boundPort(m_listener->getHandle());
        ASSERT_GT(m_port, 0);
    }

    void connectClient()
    {
        listenOnFreePort();
        m_client = std::make_unique<CSimpleSocket>(ipv6());
        m_client->setNonBlockMode(true);
        if (!m_client->connect(host(), m_port))
        {
            EXPECT_EQ(m_client->state(), ISocket::ssConnecting);
            ASSERT_TRUE(
                nettest::pumpUntil([&] { return m_client->checkConnect(); }, {m_client->getHandle()}));
        }
        EXPECT_EQ(m_client->state(), ISocket::ssConnected);
        ASSERT_TRUE(nettest::pumpUntil(
            [&]
            {
                m_accepted = m_listener->accept();
                return m_accepted != nullptr;
            },
            {m_listener->getHandle()}));
    }

    // Receives exactly size bytes, polling between calls.
    std::string receive(ISocket& socket, size_t size)
    {
        std::string data;
        nettest::pumpUntil(
            [&]
            {
                char buffer[4096];
                const size_t n = socket.recv(buffer, std::min(sizeof(buffer), size - data.size()));
                data.append(buffer, n);
                return data.size() >= size;
            },
            {socket.getHandle()});
        return data;
    }

    std::unique_ptr<CSimpleSocket> m_listener;
    std::unique_ptr<CSimpleSocket> m_client;
    std::shared_ptr<ISocket> m_accepted;
    int m_port = 0;
};

TEST_P(SimpleSocketPair, ConnectAcceptAndExchange)
{
    connectClient();
    EXPECT_EQ(m_accepted->state(), ISocket::ssConnected);
    EXPECT_EQ(m_accepted->isIPv6(), ipv6());
    // The accepted socket knows its peer from accept.
    EXPECT_STREQ(m_accepted->peerHost().c_str(), nettest::loopback(ipv6()).c_str());
    EXPECT_EQ(m_accepted->peerPort(), nettest::boundPort(m_client->getHandle()));
    EXPECT_STREQ(m_client->peerHost().c_str(), nettest::loopback(ipv6()).c_str());
    EXPECT_EQ(m_client->peerPort(), m_port);
    EXPECT_STREQ(m_client->localHost().c_str(), nettest::loopback(ipv6()).c_str());
    EXPECT_EQ(m_client->localPort(), nettest::boundPort(m_client->getHandle()));
    // bind keeps the text it was given.
    EXPECT_STREQ(m_listener->localHost().c_str(), nettest::loopback(ipv6()).c_str());
    EXPECT_EQ(m_listener->localPort(), 0);
    EXPECT_TRUE(m_listener->isBound());
    EXPECT_FALSE(m_client->isBound());

    // Nothing there yet: 0 and still connected.
    char buffer[16];
    EXPECT_EQ(m_accepted->recv(buffer, sizeof(buffer)), 0u);
    EXPECT_TRUE(m_accepted->isConnected());
    EXPECT_FALSE(m_accepted->isDataToReadAvailable());

    const std::string message = "hello over the wire";
    EXPECT_EQ(m_client->send(message.data(), message.size()), message.size());
    EXPECT_EQ(receive(*m_accepted, message.size()), message);

    const std::string answer(100000, 'x');
    size_t sent = 0;
    std::string got;
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            if (sent < answer.size())
                sent += m_accepted->send(answer.data() + sent, answer.size() - sent);
            char chunk[8192];
            got.append(chunk, m_client->recv(chunk, sizeof(chunk)));
            return got.size() == answer.size();
        },
        {m_client->getHandle()}));
    EXPECT_EQ(got, answer);
}

TEST_P(SimpleSocketPair, ZeroLengthsMakeNoCall)
{
    connectClient();
    char buffer[1];
    EXPECT_EQ(m_client->send(buffer, 0), 0u);
    EXPECT_EQ(m_client->recv(buffer, 0), 0u);
    EXPECT_TRUE(m_client->isConnected());
}

TEST_P(SimpleSocketPair, PeerCloseDisconnects)
{
    connectClient();
    m_accepted->disconnect();
    EXPECT_EQ(m_accepted->state(), ISocket::ssDisconnected);
    char buffer[16];
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            EXPECT_EQ(m_client->recv(buffer, sizeof(buffer)), 0u);
            return m_client->isDisconnected();
        },
        {m_client->getHandle()}));
    EXPECT_EQ(errorText([&] { m_client->recv(buffer, sizeof(buffer)); }),
              "CSimpleSocket::recv only connected socket can receive");
    EXPECT_EQ(errorText([&] { m_client->send(buffer, 1); }),
              "CSimpleSocket::send only connected socket can send");
    // A second disconnect does nothing.
    m_accepted->disconnect();
    EXPECT_EQ(m_accepted->state(), ISocket::ssDisconnected);
}

TEST_P(SimpleSocketPair, RefusedConnectFailsAndDestroysCleanly)
{
    listenOnFreePort();
    m_listener.reset(); // nobody listens on m_port any more
    auto client = std::make_unique<CSimpleSocket>(ipv6());
    client->setNonBlockMode(true);
    std::string text;
    try
    {
        if (!client->connect(host(), m_port))
        {
            nettest::pumpUntil([&] { return client->checkConnect(); }, {client->getHandle()});
            text = "(connected)";
        }
    }
    catch (const ENetStatusException& e)
    {
        text = e.what();
        EXPECT_EQ(e.code(), ECONNREFUSED);
    }
    const std::string port = std::to_string(m_port);
    const bool fromConnect =
        text ==
        withCode(("CSimpleSocket::connect failed for " + nettest::loopback(ipv6()) + ":" + port).c_str(),
                 ECONNREFUSED);
    const bool fromCheck = text == withCode("CSimpleSocket: getpeername() failed", ECONNREFUSED);
    EXPECT_TRUE(fromConnect || fromCheck) << text;
    EXPECT_EQ(client->state(), ISocket::ssDisconnected);
    EXPECT_NO_THROW(client->disconnect());
    client.reset(); // must not end the process
}

TEST_P(SimpleSocketPair, StateErrors)
{
    listenOnFreePort();
    CSimpleSocket fresh(ipv6());
    char buffer[4];
    EXPECT_EQ(fresh.state(), ISocket::ssNew);
    EXPECT_EQ(errorText([&] { fresh.checkConnect(); }),
              withCode("CSimpleSocket::checkConnect allowed only in connecting state", 1));
    EXPECT_EQ(errorText([&] { fresh.send(buffer, 1); }),
              "CSimpleSocket::send only connected socket can send");
    EXPECT_EQ(errorText([&] { fresh.recv(buffer, 1); }),
              "CSimpleSocket::recv only connected socket can receive");
    EXPECT_EQ(errorText([&] { fresh.listen(); }), "CSimpleSocket: Socket should be binded before listen");
    EXPECT_EQ(errorText([&] { m_listener->disconnect(); }),
              withCode("CSimpleSocket: Try to disconnect not connected socket", 2));
    EXPECT_EQ(errorText([&] { m_listener->listen(); }), "CSimpleSocket: Only new socket can listen");
    EXPECT_EQ(errorText([&] { m_listener->connect(host(), m_port); }),
              "CSimpleSocket::connect only new socket can connect");
    EXPECT_EQ(m_listener->state(), ISocket::ssListening);

    // A port already taken.
    CSimpleSocket second(ipv6());
    EXPECT_EQ(errorText([&] { second.bind(host(), m_port); }),
              withCode(("CSimpleSocket::bind failed for " + nettest::loopback(ipv6()) + ":" +
                        std::to_string(m_port))
                           .c_str(),
                       EADDRINUSE));
    EXPECT_FALSE(second.isBound());

    // A disconnected socket can neither bind nor connect again.
    fresh.disconnect();
    EXPECT_EQ(fresh.state(), ISocket::ssDisconnected);
    EXPECT_EQ(errorText([&] { fresh.bind(host(), 0); }),
              "CSimpleSocket: Only new or listening socket can be binded");
    EXPECT_EQ(errorText([&] { fresh.connect(host(), m_port); }),
              "CSimpleSocket::connect only new socket can connect");
    EXPECT_EQ(errorText([&] { fresh.checkConnect(); }),
              withCode("CSimpleSocket::checkConnect allowed only in connecting state", 6));
}

TEST_P(SimpleSocketPair, ResolutionFailureKeepsTheSocketNew)
{
    CSimpleSocket client(ipv6());
    EXPECT_THROW(client.connect(CStringUtf8("no-such-host.invalid"), 1), ENetException);
    EXPECT_EQ(client.state(), ISocket::ssNew);
}

TEST_P(SimpleSocketPair, AcceptWithNothingPendingIsEmpty)
{
    listenOnFreePort();
    EXPECT_EQ(m_listener->accept(), nullptr);
    EXPECT_TRUE(m_listener->checkAccept());
}

TEST_P(SimpleSocketPair, WildcardBind)
{
    CSimpleSocket listener(ipv6());
    listener.bind(CStringUtf8(ipv6() ? "::" : "0.0.0.0"), 0);
    listener.listen();
    EXPECT_EQ(listener.state(), ISocket::ssListening);
    EXPECT_GT(nettest::boundPort(listener.getHandle()), 0);
}

TEST_P(SimpleSocketPair, PlainSocketProperties)
{
    CSimpleSocket socket(ipv6());
    EXPECT_EQ(socket.isIPv6(), ipv6());
    EXPECT_EQ(socket.lastIOReturnCode(), 0);
    EXPECT_EQ(socket.lastResultCode(), 0);
    EXPECT_TRUE(socket.compression().empty());
    EXPECT_EQ(socket.setLinger(1, 0), 0);
    EXPECT_GE(socket.getHandle(), 0);
    // A socket that never connected has no peer to report.
    EXPECT_TRUE(socket.peerHost().empty());
}

TEST_P(SimpleSocketPair, NullBufferStopsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    connectClient();
    EXPECT_DEATH(m_client->send(nullptr, 1), "buf!=0");
    EXPECT_DEATH(m_client->recv(nullptr, 1), "buf!=0");
}

INSTANTIATE_TEST_SUITE_P(Net, SimpleSocketPair, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "IPv6" : "IPv4"; });

} // namespace
