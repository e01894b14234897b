#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace localroom
{

// Registrations need no login: they are bounded per address and in all within a window. Safe to
// use from several threads.
class CRegistrationBound
{
public:
    static constexpr std::size_t kPerAddress = 20;
    static constexpr std::size_t kInAll = 200;
    static constexpr std::int64_t kWindowS = 3600;

    // The clock of the window, in seconds (a steady clock when unset).
    void setClock(std::function<std::int64_t()> now);
    // Counts a registration from the address; false when a bound refuses it (nothing is counted).
    bool admit(const std::string& address);

private:
    std::mutex m_mutex;
    std::function<std::int64_t()> m_now;
    std::map<std::string, std::deque<std::int64_t>> m_byAddress;
    std::deque<std::int64_t> m_all;
};

} // namespace localroom
