#include "cloginthrottle.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace localroom
{

std::int64_t CLoginThrottle::waitIn(const std::map<std::string, CRecord>& records, const std::string& key,
                                    std::int64_t nowMs)
{
    const auto it = records.find(key);
    return it == records.end() ? 0 : std::max<std::int64_t>(0, it->second.nextMs - nowMs);
}

std::int64_t CLoginThrottle::waitMs(const std::string& login, const std::string& address,
                                    std::int64_t nowMs) const
{
    return std::max(waitIn(m_logins, login, nowMs), waitIn(m_addresses, address, nowMs));
}

std::int64_t CLoginThrottle::failedIn(std::map<std::string, CRecord>& records, const std::string& key,
                                      std::int64_t nowMs) const
{
    if (m_freeTries <= 0)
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
    // A quiet window after the last wait ends forgives the account or address.
    if (record.failures.empty() && nowMs >= record.nextMs + kWindowMs)
        record.over = 0;
    record.failures.push_back(nowMs);
    if (static_cast<int>(record.failures.size()) < m_freeTries && record.over == 0)
        return 0;
    const int doublings = std::min(record.over, 20);
    ++record.over;
    const std::int64_t delay = std::min(kFirstDelayMs << doublings, kMostDelayMs);
    record.nextMs = nowMs + delay;
    return delay;
}

std::int64_t CLoginThrottle::failed(const std::string& login, const std::string& address, std::int64_t nowMs)
{
    const std::int64_t byLogin = failedIn(m_logins, login, nowMs);
    const std::int64_t byAddress = failedIn(m_addresses, address, nowMs);
    return std::max(byLogin, byAddress);
}

void CLoginThrottle::succeeded(const std::string& login)
{
    m_logins.erase(login);
}

std::string CLoginThrottle::peerAddress(int descriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return std::string();
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr, text, sizeof(text));
    else if (address.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr, text,
                    sizeof(text));
    return text;
}

} // namespace localroom
