#include "cwebbridge.h"

#include "csideservices.h"

#include <chrono>
#include <exception>
#include <utility>

namespace localroom
{

void CWebBridge::addSession(const std::string& token, const std::string& login, std::uint32_t playerId)
{
    if (token.empty())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions[token] = CEntry{CWebSession{login, playerId}, now()};
}

void CWebBridge::removeSession(const std::string& token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions.erase(token);
}

bool CWebBridge::findSession(const std::string& token, CWebSession& session) const
{
    if (token.empty())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sessions.find(token);
    if (it == m_sessions.end())
        return false;
    const std::int64_t t = now();
    if (t - it->second.lastUse > m_idleSeconds)
    {
        m_sessions.erase(it);
        return false;
    }
    it->second.lastUse = t;
    session = it->second.session;
    return true;
}

void CWebBridge::setClock(std::function<std::int64_t()> now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now = std::move(now);
}

void CWebBridge::setIdleSeconds(std::int64_t seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idleSeconds = seconds;
}

std::int64_t CWebBridge::now() const
{
    return serviceSeconds(m_now);
}

void CWebBridge::setHooks(CRoomHooks hooks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hooks = std::move(hooks);
}

CRoomHooks CWebBridge::hooks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hooks;
}

void CWebBridge::setWake(std::function<void()> wake)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wake = std::move(wake);
}

bool CWebBridge::runOnRoom(std::function<void()> task, int timeoutMs)
{
    auto entry = std::make_shared<CTask>();
    entry->run = std::move(task);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopped)
        return false;
    m_tasks.push_back(entry);
    // The wake is a write to a descriptor: made under the lock, it cannot outlive a setWake(nullptr).
    if (m_wake)
        m_wake();
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return entry->done || m_stopped; });
    // A task the room has begun is waited for: it may use what the caller holds.
    if (entry->started)
        m_changed.wait(lock, [&] { return entry->done; });
    else
        entry->dropped = true;
    return entry->done;
}

void CWebBridge::runPending()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_tasks.empty())
    {
        const std::shared_ptr<CTask> task = m_tasks.front();
        m_tasks.pop_front();
        if (task->dropped)
            continue;
        task->started = true;
        lock.unlock();
        try
        {
            task->run();
        }
        catch (const std::exception&)
        {
            // A hook reports its own failures; one that throws still releases its caller.
        }
        lock.lock();
        task->done = true;
        m_changed.notify_all();
    }
}

void CWebBridge::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        for (const auto& task : m_tasks)
            task->dropped = true;
        m_tasks.clear();
    }
    m_changed.notify_all();
}

std::string CWebBridge::queryValue(const std::string& query, const std::string& name)
{
    std::size_t start = 0;
    while (start <= query.size())
    {
        const auto amp = query.find('&', start);
        const std::string pair =
            query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const auto eq = pair.find('=');
        if (pair.substr(0, eq) == name)
        {
            const std::string raw = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
            std::string value;
            for (std::size_t i = 0; i < raw.size(); ++i)
            {
                const auto hex = [](char c) -> int
                {
                    return c >= '0' && c <= '9'   ? c - '0'
                           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
                };
                if (raw[i] == '%' && i + 2 < raw.size() && hex(raw[i + 1]) >= 0 && hex(raw[i + 2]) >= 0)
                {
                    value += static_cast<char>(hex(raw[i + 1]) * 16 + hex(raw[i + 2]));
                    i += 2;
                }
                else
                    value += raw[i] == '+' ? ' ' : raw[i];
            }
            return value;
        }
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    return std::string();
}

} // namespace localroom
