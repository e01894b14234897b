#pragma once
// What the HTTP side's services share: their log line and their clock.

#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <string>

namespace localroom
{

// A line of a service's log: to the sink a test gave, else to the standard output.
inline void logLine(const std::function<void(const std::string&)>& sink, const std::string& line)
{
    if (sink)
        sink(line);
    else
        std::cout << "localroom: " << line << std::endl;
}

// The seconds of the clock a test gave, else of the steady clock.
inline std::int64_t serviceSeconds(const std::function<std::int64_t()>& clock)
{
    if (clock)
        return clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace localroom
