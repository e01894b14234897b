#pragma once

#include "lum/logging/cfileappender.h"

#include <cstdint>

namespace lum::base::logging
{

// A file appender that starts a new file at every whole multiple of its period
// counted from 1970-01-01 00:00:00 UTC. The file name template holds "%1" for
// the stamp "YYYY-MM-DD_HH-MM-SS". Attributes: those of "file", "every"
// (required, such as "1d", "6h", "30m") and "logs-cleanup-period" (rolled
// files older than it are removed).
class CRollupFileAppender : public CFileAppender
{
public:
    // Beyond this many missed periods the appender jumps to the current one
    // instead of opening one empty file per period.
    static constexpr int MaxMissedPeriods = 24;

    CRollupFileAppender(const lum::base::CStringUtf8& name, int level,
                        const lum::base::CStringUtf8& baseDirectory);

    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(lum::base::xml::CXmlWriter& writer) override;
    void write(const char* text, size_t length, int level) override;

    void setPeriod(const lum::base::CStringUtf8& text);
    void setCleanupPeriod(const lum::base::CStringUtf8& text);
    void roll();
    void cleanup();
    lum::base::CStringUtf8 stampedName(const lum::base::CStringUtf8& timeText) const;
    bool matchStamped(const lum::base::CStringUtf8& fileName, lum::base::CStringUtf8& stamp) const;

    const lum::base::CStringUtf8& nextRollTime() const { return m_nextRollTime; }
    int64_t period() const { return m_period; }
    int64_t cleanupPeriod() const { return m_cleanupPeriod; }
    bool isCleanupOn() const { return m_cleanupOn; }

private:
    lum::base::CStringUtf8 directoryPrefix() const;
    lum::base::CStringUtf8 resolvedDirectory() const;
    void openStamped(const lum::base::CStringUtf8& timeText);

    lum::base::CStringUtf8 m_periodText;
    lum::base::CStringUtf8 m_cleanupText;
    lum::base::CStringUtf8 m_nextRollTime;
    int64_t m_nextRollSeconds = 0;
    int64_t m_period = 0;
    int64_t m_cleanupPeriod = 0;
    bool m_cleanupOn = false;
    lum::base::CStringUtf8 m_currentName;
};

} // namespace lum::base::logging
