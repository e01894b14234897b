#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace localroom
{

// Slows down password guessing: once kFreeTries wrong logins of one account, or from one
// address, came within kWindowMs, the next try of that account and of that address waits, and
// each further wrong one makes the wait twice as long (from kFirstDelayMs up to kMostDelayMs).
// A right login clears its account's record; a quiet kWindowMs after the last wait forgives. Times are the
// caller's clock in milliseconds.
class CLoginThrottle
{
public:
    static constexpr int kFreeTries = 5;
    // The result code of a login refused while it must wait (the client shows the room's text).
    static constexpr int kThrottledResult = 12;
    static constexpr std::int64_t kWindowMs = 60000;
    static constexpr std::int64_t kFirstDelayMs = 2000;
    static constexpr std::int64_t kMostDelayMs = 300000;
    // Records kept at most (the oldest go first).
    static constexpr std::size_t kMostRecords = 10000;

    // Wrong logins that come free (kFreeTries unless set; 0: no throttle).
    void setFreeTries(int tries) { m_freeTries = tries; }

    // How long the login from the address must still wait; 0 when it may try now.
    std::int64_t waitMs(const std::string& login, const std::string& address, std::int64_t nowMs) const;
    // A wrong password or an unknown login: the wait it brings (0 while tries are free).
    std::int64_t failed(const std::string& login, const std::string& address, std::int64_t nowMs);
    void succeeded(const std::string& login);

    // The address of a connected socket's peer ("127.0.0.1"); empty when unknown.
    static std::string peerAddress(int descriptor);

private:
    struct CRecord
    {
        std::deque<std::int64_t> failures; // within the window
        int over = 0;                      // failures past the free ones since the window began
        std::int64_t nextMs = 0;           // no try before this
        std::int64_t lastMs = 0;
    };
    std::int64_t failedIn(std::map<std::string, CRecord>& records, const std::string& key,
                          std::int64_t nowMs) const;
    static std::int64_t waitIn(const std::map<std::string, CRecord>& records, const std::string& key,
                               std::int64_t nowMs);

    int m_freeTries = kFreeTries;
    std::map<std::string, CRecord> m_logins;
    std::map<std::string, CRecord> m_addresses;
};

} // namespace localroom
