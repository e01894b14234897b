#pragma once

#include "lum/base/cstringutf8.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace lum::base::logging
{

class CLogger;

// One formatted record:
// "-" TAG ":" "<*" NNNN "> " YYYY-MM-DD HH:MM:SS " [" logger "] " message "\n"
class CLoggingItem
{
public:
    // Longest message kept; longer ones are cut at a character boundary.
    static constexpr size_t MaxMessageLength = 1000000;
    static constexpr size_t FixedLength = 39;

    // Builds a record. Invalid UTF-8 in the message is replaced by '?'. Returns
    // null when the text buffer cannot be obtained. The level must be 0..5.
    static std::shared_ptr<CLoggingItem> create(const CLogger* logger,
                                                const lum::base::CStringUtf8& loggerName, int level,
                                                const char* message, uint64_t threadNumber,
                                                const lum::base::CStringUtf8& timeText);

    const CLogger* logger() const { return m_logger; }
    int level() const { return m_level; }
    size_t length() const { return m_length; }
    size_t capacity() const { return m_capacity; }
    const char* text() const { return m_text.get(); }

    // The calling thread's handle read as a number.
    static uint64_t currentThreadNumber();

private:
    CLoggingItem() = default;

    const CLogger* m_logger = nullptr;
    size_t m_capacity = 0;
    int m_level = 0;
    size_t m_length = 0;
    std::unique_ptr<char[]> m_text;
};

using CLoggingItemPtr = std::shared_ptr<CLoggingItem>;

} // namespace lum::base::logging
