/*
 * Stands in for a network socket so that reading and writing code can run without one. Bytes given
 * to feed() wait in a buffer until recv() copies them out, and send() appends what it takes to a
 * public string. The public limits and failure switches can be changed between calls to force
 * short reads, short writes and exceptions. The other overrides give fixed answers, apart from the
 * test for readable data, which looks at the unread bytes.
 */
#pragma once

#include "lum/Net/isocket.h"
#include "lum/base/eexception.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ptest
{

// An in-memory socket double: recv hands out queued incoming bytes (at most `chunk` per call),
// send takes at most `sendLimit` bytes per call and `sendBudget` in all; every call is recorded.
class CMemorySocket : public lum::base::net::ISocket
{
public:
    void feed(const std::string& bytes) { m_incoming += bytes; }
    // Cannot wrap below zero, because recv() moves the position by at most this many bytes.
    std::size_t unread() const { return m_incoming.size() - m_readPos; }

    std::size_t chunk = SIZE_MAX;
    std::size_t sendLimit = SIZE_MAX;
    std::size_t sendBudget = SIZE_MAX;
    bool failRecv = false;
    bool failSend = false;
    std::vector<std::size_t> recvAsked;
    std::string sent;

    std::size_t recv(void* buf, std::size_t capacity) override
    {
        if (failRecv)
            throw lum::base::net::ENetException("recv failed");
        // Noted after the failure check, so a call that throws leaves no entry.
        recvAsked.push_back(capacity);
        // With 10 bytes unread, a chunk of 4 and a capacity of 8, calls give 4, 4, 2 and then 0.
        const std::size_t n = std::min({capacity, unread(), chunk});
        std::memcpy(buf, m_incoming.data() + m_readPos, n);
        m_readPos += n;
        return n;
    }

    std::size_t send(const void* buf, std::size_t length) override
    {
        if (failSend)
            throw lum::base::net::ENetException("send failed");
        const std::size_t n = std::min({length, sendLimit, sendBudget});
        sent.append(static_cast<const char*>(buf), n);
        // A budget of 10 with a limit of 4 takes 4, 4, 2 and then 0 bytes, without an exception.
        sendBudget -= n;
        return n;
    }

    int getHandle() override { return -1; }
    const lum::base::CStringUtf8& peerHost() override { return m_host; }
    int peerPort() override { return 0; }
    const lum::base::CStringUtf8& localHost() override { return m_host; }
    int localPort() override { return 0; }
    bool isBound() override { return false; }
    void bind(const lum::base::CStringUtf8&, int) override {}
    int setLinger(int, int) override { return 0; }
    void setNonBlockMode(bool) override {}
    bool connect(const lum::base::CStringUtf8&, int) override { return true; }
    bool checkConnect() override { return true; }
    void disconnect() override {}
    int lastIOReturnCode() override { return 0; }
    int lastResultCode() override { return 0; }
    void listen() override {}
    std::shared_ptr<lum::base::net::ISocket> accept() override { return nullptr; }
    bool checkAccept() override { return false; }
    int state() override { return ssConnected; }
    bool isDisconnected() override { return false; }
    bool isClosed() override { return false; }
    bool isConnected() override { return true; }
    bool isConnecting() override { return false; }
    bool isIPv6() override { return false; }
    lum::base::CStringUtf8 compression() override { return lum::base::CStringUtf8(); }
    bool isDataToReadAvailable() override { return unread() > 0; }

private:
    std::string m_incoming;
    std::size_t m_readPos = 0;
    lum::base::CStringUtf8 m_host;
};

} // namespace ptest
