/*
 * Decides how long a login must wait after wrong passwords or wrong second-step codes. waitMs()
 * reads the wait before a try; failed() or succeeded() then records how the try went. Wrong
 * passwords count in three maps with the same record type (pair, address, account), and the
 * longest wait that applies wins. The list of known addresses, filled by succeeded(), decides
 * whether the account's count applies. Second-step codes have their own map and a fixed lock
 * instead of growing waits.
 */
#include "cloginthrottle.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace localroom
{

// A key without a record, or one whose wait is over, gives 0 and never a negative time.
template <typename Key>
std::int64_t CLoginThrottle::waitIn(const std::map<Key, CRecord>& records, const Key& key, std::int64_t nowMs)
{
    const auto it = records.find(key);
    return it == records.end() ? 0 : std::max<std::int64_t>(0, it->second.nextMs - nowMs);
}

bool CLoginThrottle::knownAddress(const std::string& login, const std::string& address) const
{
    const auto it = m_known.find(login);
    return it != m_known.end() &&
           std::find(it->second.begin(), it->second.end(), address) != it->second.end();
}

std::int64_t CLoginThrottle::waitMs(const std::string& login, const std::string& address,
                                    std::int64_t nowMs) const
{
    std::int64_t wait =
        std::max(waitIn(m_pairs, std::make_pair(login, address), nowMs), waitIn(m_addresses, address, nowMs));
    // The account's count is left out for a known address, so wrong tries made elsewhere cannot
    // hold up a player at an address he has used before.
    if (!knownAddress(login, address))
        wait = std::max(wait, waitIn(m_logins, login, nowMs));
    return wait;
}

// Records one failure and returns the wait it brings. With 5 free tries, the first four failures
// within the window return 0, the fifth 2000 ms, the sixth 4000 ms, the twelfth 256000 ms, and
// from the thirteenth on the cap of 300000 ms holds. While over is above 0 even a single failure
// brings a wait, although the older ones have left the window.
template <typename Key>
std::int64_t CLoginThrottle::failedIn(std::map<Key, CRecord>& records, const Key& key, int freeTries,
                                      std::int64_t nowMs)
{
    // A bound of 0 switches the count off before any record is made.
    if (freeTries <= 0)
        return 0;
    if (records.size() >= kMostRecords && records.find(key) == records.end())
    {
        // The record unused longest makes room.
        auto oldest = records.begin();
        for (auto it = records.begin(); it != records.end(); ++it)
            if (it->second.lastMs < oldest->second.lastMs)
                oldest = it;
        records.erase(oldest);
    }
    CRecord& record = records[key];
    record.lastMs = nowMs;
    while (!record.failures.empty() && nowMs - record.failures.front() >= kWindowMs)
        record.failures.pop_front();
    // A quiet window after the last wait ends forgives the pair, address or account.
    if (record.failures.empty() && nowMs >= record.nextMs + kWindowMs)
        record.over = 0;
    record.failures.push_back(nowMs);
    if (static_cast<int>(record.failures.size()) < freeTries && record.over == 0)
        return 0;
    // Only the failures within the window are kept: a long run of them costs no more memory.
    while (static_cast<int>(record.failures.size()) > freeTries)
        record.failures.pop_front();
    // The shift stops at 20, so a long run of failures cannot overflow the 64-bit delay before the
    // cap is applied.
    const int doublings = std::min(record.over, 20);
    ++record.over;
    const std::int64_t delay = std::min(kFirstDelayMs << doublings, kMostDelayMs);
    record.nextMs = nowMs + delay;
    return delay;
}

std::int64_t CLoginThrottle::failed(const std::string& login, const std::string& address, std::int64_t nowMs)
{
    const int scale = std::max(m_freeTries, 0);
    const std::int64_t byPair = failedIn(m_pairs, std::make_pair(login, address), scale, nowMs);
    // Multiplying before dividing keeps the proportion in whole numbers: 5 free tries give bounds
    // of 100 and 20, 10 give 200 and 40.
    const std::int64_t byAddress =
        failedIn(m_addresses, address, scale * kAddressFreeTries / kFreeTries, nowMs);
    const std::int64_t byLogin = failedIn(m_logins, login, scale * kAccountFreeTries / kFreeTries, nowMs);
    // The account's failure is counted even from a known address but not reported there, which
    // matches what waitMs() would answer.
    return std::max({byPair, byAddress, knownAddress(login, address) ? 0 : byLogin});
}

void CLoginThrottle::succeeded(const std::string& login, const std::string& address)
{
    // Only the pair is cleared. The address's and the account's counts stay, so one right login
    // does not wipe out failures made on other accounts from the same address.
    m_pairs.erase(std::make_pair(login, address));
    if (knownAddress(login, address))
        return;
    if (m_known.size() >= kMostRecords && m_known.find(login) == m_known.end())
        m_known.erase(m_known.begin());
    std::deque<std::string>& known = m_known[login];
    known.push_back(address);
    if (known.size() > kMostKnownAddresses)
        known.pop_front();
}

std::int64_t CLoginThrottle::codeWaitMs(const std::string& login, std::int64_t nowMs) const
{
    const auto it = m_codes.find(login);
    return it == m_codes.end() ? 0 : std::max<std::int64_t>(0, it->second.lockedUntilMs - nowMs);
}

std::int64_t CLoginThrottle::codeFailed(const std::string& login, std::int64_t nowMs)
{
    if (m_codes.size() >= kMostRecords && m_codes.find(login) == m_codes.end())
    {
        // The record whose last failure is oldest makes room.
        auto oldest = m_codes.begin();
        for (auto it = m_codes.begin(); it != m_codes.end(); ++it)
            if (it->second.failures.empty() || (!oldest->second.failures.empty() &&
                                                it->second.failures.back() < oldest->second.failures.back()))
                oldest = it;
        m_codes.erase(oldest);
    }
    CCodeRecord& record = m_codes[login];
    while (!record.failures.empty() && nowMs - record.failures.front() >= kCodeWindowMs)
        record.failures.pop_front();
    record.failures.push_back(nowMs);
    if (static_cast<int>(record.failures.size()) < kCodeFreeTries)
        return 0;
    // The lock replaces the count: once it ends, the account has its full number of tries again.
    record.failures.clear();
    record.lockedUntilMs = nowMs + kCodeLockMs;
    return kCodeLockMs;
}

std::string CLoginThrottle::waitText(std::int64_t waitMs, const std::string& locale)
{
    // Rounds up to whole seconds, and to at least 1: 2001 ms reads as 3 s, so nobody is told to
    // come back too early.
    const std::string seconds = std::to_string(std::max<std::int64_t>((waitMs + 999) / 1000, 1));
    if (locale == "de")
        return "Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie " + seconds +
               " s und versuchen Sie es dann erneut.";
    return "Too many failed logins. Please wait " + seconds + " s and try again.";
}

std::string CLoginThrottle::peerAddress(int descriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return std::string();
    // Stays all zero for a family other than IPv4 or IPv6, which makes the result empty.
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr, text, sizeof(text));
    else if (address.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr, text,
                    sizeof(text));
    return text;
}

} // namespace localroom
