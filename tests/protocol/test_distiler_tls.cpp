// Frames over a real TLS connection on the loopback interface: both ends in this thread, driven
// without blocking.
#include "../net/nettestsupport.h"
#include "testutil.h"

#include "serializer/cprotocol.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/csslcontext.h"
#include "lum/Net/csslsocket.h"

#include <memory>
#include <string>
#include <vector>

using namespace Poker;
using lum::base::CStringUtf8;
using lum::base::net::CSSLContext;
using lum::base::net::CSSLSocket;
using lum::base::net::ISocket;
using nettest::TestPki;

namespace
{

// Messages are compared by their serialized bytes, which covers the set fields without naming them
// one by one.
std::string wireOf(const CMessage& m)
{
    return ptest::writtenObject(m);
}

TEST(DistilerOverTls, MessagesTravelBothWays)
{
    CProtocol protocol;
    protocol.addMessageTypes({
        {1, "Result", {uintField("srcMsgId"), intAsCharField("resultCode"), stringField("text")}},
        {2, "Blob", {stringField("data"), listField<int>("numbers")}},
    });

    // The sockets below get raw pointers to the contexts. Declaring the contexts first means they
    // are destroyed after the sockets.
    auto serverContext = std::make_unique<CSSLContext>(true, CStringUtf8("TLSv1.2"));
    serverContext->setCertificate(CStringUtf8(TestPki::instance().server.bothPem().c_str()));
    auto clientContext = std::make_unique<CSSLContext>(false, CStringUtf8("TLSv1.2"));
    ASSERT_EQ(clientContext->addTrustedCertificates(CStringUtf8(TestPki::instance().ca.certPem.c_str())), 1);

    CSSLSocket listener(false, serverContext.get());
    // Port 0 lets the system pick a free port, so parallel runs do not collide; the real number is
    // read back from the listening handle.
    listener.bind(CStringUtf8("127.0.0.1"), 0);
    listener.listen();
    const int port = nettest::boundPort(listener.getHandle());
    ASSERT_GT(port, 0);

    CSSLSocket client(false, clientContext.get());
    client.connect(CStringUtf8("127.0.0.1"), port);
    std::shared_ptr<ISocket> server;
    // Both ends of the handshake run in this thread, so each pass has to move both a step forward.
    // A blocking call on one end would wait for an answer that the other end never gets to send.
    // Until a connection is there, accept gives null and is tried again.
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            if (!server)
                server = listener.accept();
            else if (!server->isConnected())
                server->checkAccept();
            if (!client.isConnected())
                client.checkConnect();
            return server && server->isConnected() && client.isConnected();
        },
        {listener.getHandle(), client.getHandle()}));

    // Small frames, one just over the inline area, and large ones that borrow pooled buffers.
    std::vector<std::unique_ptr<CMessage>> outgoing;
    for (std::uint32_t i = 0; i < 20; ++i)
    {
        auto m = protocol.createMessage(nullptr, 1);
        m->set<unsigned int>("srcMsgId", i);
        m->set("text", CStringUtf8(std::string(i, 'r')));
        outgoing.push_back(std::move(m));
    }
    // The largest message, with its thousand numbers, still stays under the write limit of 2097152
    // bytes for a frame.
    for (std::size_t size : {5120u, 300000u, 1900000u})
    {
        auto m = protocol.createMessage(nullptr, 2);
        m->set("data", CStringUtf8(std::string(size, 'd')));
        for (int n = 0; n < 1000; ++n)
            m->append<int>("numbers", n * 7);
        outgoing.push_back(std::move(m));
    }

    CRawDistiler clientDistiler(protocol);
    CRawDistiler serverDistiler(protocol);
    std::vector<std::unique_ptr<CMessage>> received;
    std::size_t next = 0;
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            // Each step either flushes or starts one message, since write refuses to run while
            // bytes are pending. The next index moves on only when a message has been handed over,
            // so none is skipped when the socket is full.
            for (int burst = 0; burst < 8; ++burst)
            {
                if (clientDistiler.hasPendingWrite())
                    clientDistiler.flush(client);
                else if (next < outgoing.size())
                    clientDistiler.write(client, *outgoing[next++]);
            }
            // Reads until null, because bytes that SSL has already decrypted no longer make the
            // handle readable. Stopping after one message could leave the next one waiting without
            // a wake-up.
            while (auto m = serverDistiler.read(*server, nullptr))
                received.push_back(std::move(m));
            return received.size() == outgoing.size();
        },
        {client.getHandle(), server->getHandle()}, std::chrono::seconds(60)));
    for (std::size_t i = 0; i < outgoing.size(); ++i)
        EXPECT_EQ(wireOf(*received[i]), wireOf(*outgoing[i])) << "message " << i;

    // And a reply the other way.
    auto reply = protocol.createMessage(nullptr, 1);
    reply->set("text", "done");
    serverDistiler.write(*server, *reply);
    std::unique_ptr<CMessage> answer;
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            if (serverDistiler.hasPendingWrite())
                serverDistiler.flush(*server);
            // Each pass overwrites the answer, which loses nothing: the first non-null result ends
            // the pumping.
            answer = clientDistiler.read(client, nullptr);
            return answer != nullptr;
        },
        {client.getHandle()}));
    EXPECT_EQ(wireOf(*answer), wireOf(*reply));

    client.disconnect();
    server->disconnect();
}

// Gathered writes and the read-ahead reader over TLS, where one SSL_read returns one record:
// thousands of small frames in a few sends, and frames larger than the receive buffer.
TEST(DistilerOverTls, GatheredFramesReadAhead)
{
    // No message types are registered, since this test moves raw bodies with serializeFrame and
    // readFrame and decodes nothing.
    CProtocol protocol;
    auto serverContext = std::make_unique<CSSLContext>(true, CStringUtf8("TLSv1.2"));
    serverContext->setCertificate(CStringUtf8(TestPki::instance().server.bothPem().c_str()));
    auto clientContext = std::make_unique<CSSLContext>(false, CStringUtf8("TLSv1.2"));
    ASSERT_EQ(clientContext->addTrustedCertificates(CStringUtf8(TestPki::instance().ca.certPem.c_str())), 1);
    CSSLSocket listener(false, serverContext.get());
    listener.bind(CStringUtf8("127.0.0.1"), 0);
    listener.listen();
    CSSLSocket client(false, clientContext.get());
    client.connect(CStringUtf8("127.0.0.1"), nettest::boundPort(listener.getHandle()));
    std::shared_ptr<ISocket> server;
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            if (!server)
                server = listener.accept();
            else if (!server->isConnected())
                server->checkAccept();
            if (!client.isConnected())
                client.checkConnect();
            return server && server->isConnected() && client.isConnected();
        },
        {listener.getHandle(), client.getHandle()}));

    std::vector<std::string> bodies;
    // Lengths run from 40 to 60 and letters from a to z. The pair repeats only after 546 bodies,
    // so a lost or swapped frame shows up in the comparison.
    for (int i = 0; i < 5000; ++i)
        bodies.push_back(std::string(40 + i % 21, static_cast<char>('a' + i % 26)));
    // Placed among the small frames, so the reader has to go from its buffer to a body more than
    // three times that size and back again.
    bodies.insert(bodies.begin() + 2500, std::string(CRawDistiler::kReadAhead * 3 + 5, 'L'));
    bodies.push_back(std::string(CRawDistiler::kMaxFrameBody - 4, 'M'));

    CRawDistiler writer(protocol);
    CRawDistiler reader(protocol, CRawDistiler::rmReadAhead);
    std::vector<std::string> received;
    std::size_t next = 0;
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            if (writer.hasPendingWrite())
                writer.flush(client);
            // Up to 64 KiB of frames gathered behind each other, then one send.
            while (!writer.hasPendingWrite() && next < bodies.size())
            {
                // The size is checked before a frame is added, so a batch may end a little above
                // kReadAhead. A body of kReadAhead bytes or more is taken only into an empty
                // queue, and it then closes the batch by its own size.
                while (next < bodies.size() && writer.pendingWriteBytes() < CRawDistiler::kReadAhead &&
                       (!writer.hasPendingWrite() || bodies[next].size() < CRawDistiler::kReadAhead))
                {
                    writer.serializeFrame(bodies[next].data(), bodies[next].size());
                    ++next;
                }
                writer.flush(client);
            }
            // Frames already read ahead sit in the reader, where the socket handle cannot announce
            // them, so the loop goes on until the reader has no complete frame left. Each view is
            // copied before the next call replaces it.
            for (std::string_view frame = reader.readFrame(*server); !frame.empty();
                 frame = reader.readFrame(*server))
                received.emplace_back(frame);
            return received.size() == bodies.size();
        },
        {client.getHandle(), server->getHandle()}, std::chrono::seconds(60)));
    // Comparing inside EXPECT_TRUE keeps a failure from printing bodies of up to two megabytes.
    EXPECT_TRUE(received == bodies);
    // Everything read ahead belonged to a frame, so nothing may remain after the last one.
    EXPECT_EQ(reader.bufferedReadBytes(), 0u);
    client.disconnect();
    server->disconnect();
}

} // namespace
