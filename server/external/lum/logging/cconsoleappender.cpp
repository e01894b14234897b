#include "lum/logging/cconsoleappender.h"

#include <cstdio>

namespace lum::base::logging
{

void CConsoleAppender::write(const char* text, size_t length, int)
{
    std::fwrite(text, 1, length, stdout);
    // A record ends its line itself.
    if (length == 0 || text[length - 1] != '\n')
        std::fputc('\n', stdout);
}

} // namespace lum::base::logging
