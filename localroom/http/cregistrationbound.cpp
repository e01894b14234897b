/*
 * Limits registrations with two sliding windows of timestamps, one for the whole room and one per
 * address, under one mutex. admit() first drops what has aged out, then tests both bounds, then
 * records the new time in both.
 */
#include "cregistrationbound.h"

#include <chrono>
#include <iterator>

namespace localroom
{

void CRegistrationBound::setClock(std::function<std::int64_t()> now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now = std::move(now);
}

bool CRegistrationBound::admit(const std::string& address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int64_t now = m_now ? m_now()
                                   : std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count();
    const auto expire = [now](std::deque<std::int64_t>& times)
    {
        while (!times.empty() && now - times.front() >= kWindowS)
            times.pop_front();
    };
    expire(m_all);
    for (auto it = m_byAddress.begin(); it != m_byAddress.end();)
    {
        expire(it->second);
        it = it->second.empty() ? m_byAddress.erase(it) : std::next(it);
    }
    std::deque<std::int64_t>& mine = m_byAddress[address];
    if (m_all.size() >= kInAll || mine.size() >= kPerAddress)
    {
        // The lookup above made an entry for a new address; a refusal takes it out again, so
        // refused addresses leave nothing behind in the map.
        if (mine.empty())
            m_byAddress.erase(address);
        return false;
    }
    m_all.push_back(now);
    mine.push_back(now);
    return true;
}

} // namespace localroom
