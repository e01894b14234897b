#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace localroom
{

// Slows down password guessing without letting a guesser lock a player out. Wrong logins count
// per account and address pair: once kFreeTries of a pair came within kWindowMs, the pair's next
// try waits, and each further wrong one makes the wait twice as long (from kFirstDelayMs up to
// kMostDelayMs). An address's own count refuses only tries from that address, past
// kAddressFreeTries (far more than one player's typos: every local client shares 127.0.0.1). An
// account's count over all addresses, past kAccountFreeTries, refuses only addresses the account
// has not logged in from: failures elsewhere never refuse a player at home. A right login clears
// its pair and makes its address known to the account; a quiet kWindowMs after the last wait
// forgives. Times are the caller's clock in milliseconds.
class CLoginThrottle
{
public:
    static constexpr int kFreeTries = 5;
    static constexpr int kAddressFreeTries = 100;
    static constexpr int kAccountFreeTries = 20;
    // The result code of a login refused while it must wait, and of the wrong one that begins a
    // wait; its text names the wait ("Too many failed logins. Please wait N s and try again."),
    // which the client's login dialog shows.
    static constexpr int kThrottledResult = 12;
    static constexpr std::int64_t kWindowMs = 60000;
    static constexpr std::int64_t kFirstDelayMs = 2000;
    static constexpr std::int64_t kMostDelayMs = 300000;
    // Records kept at most per kind (the oldest go first), and known addresses per account.
    static constexpr std::size_t kMostRecords = 10000;
    static constexpr std::size_t kMostKnownAddresses = 16;

    // Wrong logins of a pair that come free (kFreeTries unless set; 0: no throttle); the
    // address's and the account's bounds keep their proportion to it.
    void setFreeTries(int tries) { m_freeTries = tries; }

    // How long the login from the address must still wait; 0 when it may try now.
    std::int64_t waitMs(const std::string& login, const std::string& address, std::int64_t nowMs) const;
    // A wrong password or an unknown login: the wait it brings (0 while tries are free).
    std::int64_t failed(const std::string& login, const std::string& address, std::int64_t nowMs);
    void succeeded(const std::string& login, const std::string& address);

    // Wrong codes of the second step count per account, whatever the address: whoever types them
    // holds the password already. The kCodeFreeTries-th wrong code within kCodeWindowMs locks the
    // account's second step for kCodeLockMs, during which even the right code is refused; the lock's
    // end or a right code starts the count afresh. Five tries every ten minutes leave a six-digit
    // code out of a guesser's reach while a player's few typos cost him nothing.
    static constexpr int kCodeFreeTries = 5;
    static constexpr std::int64_t kCodeWindowMs = 10 * 60 * 1000;
    static constexpr std::int64_t kCodeLockMs = 10 * 60 * 1000;
    // How long the account's second step stays locked; 0 when codes may be tried.
    std::int64_t codeWaitMs(const std::string& login, std::int64_t nowMs) const;
    // A wrong code: the lock it begins (0 while tries are free).
    std::int64_t codeFailed(const std::string& login, std::int64_t nowMs);
    void codeSucceeded(const std::string& login) { m_codes.erase(login); }

    // The text a throttled login is answered with, in English or German ("de").
    static std::string waitText(std::int64_t waitMs, const std::string& locale);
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
    template <typename Key>
    static std::int64_t failedIn(std::map<Key, CRecord>& records, const Key& key, int freeTries,
                                 std::int64_t nowMs);
    template <typename Key>
    static std::int64_t waitIn(const std::map<Key, CRecord>& records, const Key& key, std::int64_t nowMs);
    bool knownAddress(const std::string& login, const std::string& address) const;

    int m_freeTries = kFreeTries;
    std::map<std::pair<std::string, std::string>, CRecord> m_pairs;
    std::map<std::string, CRecord> m_addresses;
    std::map<std::string, CRecord> m_logins;
    std::map<std::string, std::deque<std::string>> m_known; // the addresses each account logged in from
    struct CCodeRecord
    {
        std::deque<std::int64_t> failures; // within kCodeWindowMs
        std::int64_t lockedUntilMs = 0;
    };
    std::map<std::string, CCodeRecord> m_codes;
};

} // namespace localroom
