#include "lum/logging/csystemappender.h"

#include <cstdio>

namespace lum::base::logging
{

void CSystemAppender::write(const char* text, size_t length, int)
{
    std::fwrite(text, 1, length, stderr);
    std::fflush(stderr);
}

} // namespace lum::base::logging
