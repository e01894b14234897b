#pragma once

// Helpers private to the networking sources.

#include "lum/base/cstringutf8.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace lum::base::net::detail
{

inline const char* cstr(const lum::base::CStringUtf8& text)
{
    return text.c_str();
}

inline bool isEmpty(const lum::base::CStringUtf8& text)
{
    return cstr(text)[0] == '\0';
}

inline lum::base::CStringUtf8 numberText(long long value)
{
    return lum::base::CStringUtf8(std::to_string(value).c_str());
}

[[noreturn]] inline void fail(const char* condition, const char* function, const char* file, int line)
{
    std::fprintf(stderr, "Assertion failed: (%s), function %s, file %s, line %d.\n", condition, function,
                 file, line);
    std::fflush(stderr);
    std::abort();
}

// Ends the process for a state no caller can recover from (destructors, null buffers).
[[noreturn]] inline void fatal(const char* what, int code)
{
    std::fprintf(stderr, "Fatal error in server/external/lum/Net: %s (errno %d)\n", what, code);
    std::fflush(stderr);
    std::abort();
}

} // namespace lum::base::net::detail

// The condition's text is given apart so that the message keeps its exact wording.
#define LUM_NET_ASSERT(condition, text, function)                                                            \
    do                                                                                                       \
    {                                                                                                        \
        if (!(condition))                                                                                    \
            ::lum::base::net::detail::fail(text, function, "server/external/lum/Net/" __FILE_NAME__,         \
                                           __LINE__);                                                        \
    } while (0)
