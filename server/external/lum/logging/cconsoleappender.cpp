#include "lum/logging/cconsoleappender.h"

#include <cstdio>

namespace lum::base::logging
{

void CConsoleAppender::write(const char* text, size_t length, int)
{
    std::fwrite(text, 1, length, stdout);
    std::fputc('\n', stdout);
}

} // namespace lum::base::logging
