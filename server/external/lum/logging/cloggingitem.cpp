#include "lum/logging/cloggingitem.h"

#include "lum/logging/loglevel.h"

#include <cstring>
#include <new>
#include <pthread.h>

namespace lum::base::logging
{

namespace
{
// Length of the well-formed sequence at p within [p, end), 0 when it is not one.
size_t wellFormedLength(const unsigned char* p, const unsigned char* end)
{
    const size_t length = lum::base::CStringUtf8::sequenceLength(*p);
    if (length == 0 || length > static_cast<size_t>(end - p))
        return 0;
    for (size_t i = 1; i < length; ++i)
    {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Copies the message into out (when given), replacing every byte that does not
// begin a well-formed sequence by '?'. Stops before a sequence that would pass
// limit bytes. Returns the number of bytes (to be) written.
size_t copySanitized(const unsigned char* in, size_t size, size_t limit, char* out)
{
    const unsigned char* p = in;
    const unsigned char* const end = in + size;
    size_t written = 0;
    while (p < end)
    {
        const size_t length = wellFormedLength(p, end);
        const size_t step = length == 0 ? 1 : length;
        if (written + step > limit)
            break;
        if (out != nullptr)
        {
            if (length == 0)
                out[written] = '?';
            else
                std::memcpy(out + written, p, length);
        }
        written += step;
        p += step;
    }
    return written;
}
} // namespace

uint64_t CLoggingItem::currentThreadNumber()
{
    return static_cast<uint64_t>(pthread_self());
}

std::shared_ptr<CLoggingItem> CLoggingItem::create(const CLogger* logger,
                                                   const lum::base::CStringUtf8& loggerName, int level,
                                                   const char* message, uint64_t threadNumber,
                                                   const lum::base::CStringUtf8& timeText)
{
    if (message == nullptr)
        message = "";
    // Look at most one sequence beyond the cut so that it is not split.
    const size_t available = strnlen(message, MaxMessageLength + 8);
    const auto* bytes = reinterpret_cast<const unsigned char*>(message);
    const size_t m = copySanitized(bytes, available, MaxMessageLength, nullptr);
    const size_t n = loggerName.size();

    std::shared_ptr<CLoggingItem> item(new (std::nothrow) CLoggingItem());
    if (!item)
        return item;
    item->m_logger = logger;
    item->m_level = level;
    item->m_capacity = m + n + 80;
    item->m_text.reset(new (std::nothrow) char[item->m_capacity]);
    if (!item->m_text)
        return nullptr;

    char* out = item->m_text.get();
    *out++ = '-';
    std::memcpy(out, levelTag(level), 5);
    out += 5;
    *out++ = ':';
    *out++ = '<';
    *out++ = '*';
    unsigned digits = static_cast<unsigned>(threadNumber % 10000);
    for (int i = 3; i >= 0; --i)
    {
        out[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    out += 4;
    *out++ = '>';
    *out++ = ' ';
    const size_t timeSize = timeText.size() < 19 ? timeText.size() : 19;
    std::memcpy(out, timeText.c_str(), timeSize);
    std::memset(out + timeSize, ' ', 19 - timeSize);
    out += 19;
    *out++ = ' ';
    *out++ = '[';
    std::memcpy(out, loggerName.c_str(), n);
    out += n;
    *out++ = ']';
    *out++ = ' ';
    out += copySanitized(bytes, available, MaxMessageLength, out);
    // One line per record: no empty line between records.
    *out++ = '\n';
    *out = '\0';
    item->m_length = FixedLength + n + m;
    return item;
}

} // namespace lum::base::logging
