#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/logging/loglevel.h"

#include <atomic>

namespace lum::base::logging
{

class CLoggingManager;

// A named logger; one static instance per source file. Callers test the level
// before they build a message:
//     if (s_logger.isEnabled(LevelInfo)) s_logger.log(LevelInfo, text);
// or use the LUM_LOG_* macros below, which do the same.
class CLogger
{
public:
    // Registers with the process-wide logging manager.
    explicit CLogger(const char* name);
    explicit CLogger(const lum::base::CStringUtf8& name);
    // Registers with the given manager (tests and embedded managers).
    CLogger(const lum::base::CStringUtf8& name, CLoggingManager& manager);

    // Leaves the manager: a logger must not outlive a manager it was given.
    ~CLogger();

    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    const lum::base::CStringUtf8& name() const { return m_name; }
    int level() const { return m_level.load(std::memory_order_relaxed); }
    void setLevel(int level) { m_level.store(level, std::memory_order_relaxed); }
    bool isEnabled(int level) const { return level >= this->level(); }

    // Formats one record and hands it to the manager. A level outside 0..5
    // throws ELoggingException "Wrong level value: <level>"; nothing else
    // reaches the caller.
    void log(int level, const char* message);
    void log(int level, const lum::base::CStringUtf8& message);
    static void log(CLogger& logger, int level, const char* message) { logger.log(level, message); }

    CLoggingManager& manager() const { return *m_manager; }

private:
    lum::base::CStringUtf8 m_name;
    std::atomic<int> m_level{LevelInfo};
    CLoggingManager* m_manager;
};

} // namespace lum::base::logging

// Logs when the logger admits the level; the message expression is evaluated only then.
#define LUM_LOG(logger, lvl, message)                                                                        \
    do                                                                                                       \
    {                                                                                                        \
        if ((logger).isEnabled(lvl))                                                                         \
            (logger).log((lvl), (message));                                                                  \
    } while (0)
#define LUM_LOG_DEBUG(logger, message) LUM_LOG(logger, ::lum::base::logging::LevelDebug, message)
#define LUM_LOG_INFO(logger, message) LUM_LOG(logger, ::lum::base::logging::LevelInfo, message)
#define LUM_LOG_WARN(logger, message) LUM_LOG(logger, ::lum::base::logging::LevelWarn, message)
#define LUM_LOG_ERROR(logger, message) LUM_LOG(logger, ::lum::base::logging::LevelError, message)
#define LUM_LOG_FATAL(logger, message) LUM_LOG(logger, ::lum::base::logging::LevelFatal, message)
