#include "lum/base/eexception.h"

#include <cerrno>
#include <cstring>

// The XSI form of strerror_r: reports an unknown code instead of making up a text.
extern "C" int __xpg_strerror_r(int code, char* buffer, size_t size);

namespace lum::base
{

CStringUtf8 formatErrorCode(int32_t code)
{
    CStringUtf8 result(static_cast<size_t>(256));
    result += "[errorCode=";
    result += CStringUtf8::fromInt32(code);
    result += "] ";
    char description[1024] = {};
    if (__xpg_strerror_r(code, description, sizeof(description)) != 0)
        result += " no description";
    else
        result += description;
    return result;
}

void throwOSError(const CStringUtf8& context, int32_t code)
{
    CStringUtf8 message(context);
    message += ": ";
    message += formatErrorCode(code);
    throw EOSError(message);
}

int32_t lastErrorCode() noexcept
{
    return errno;
}

namespace net
{

ENetStatusException::ENetStatusException(const char* text, int32_t code)
    : ENetStatusException(CStringUtf8(text), code)
{
}

ENetStatusException::ENetStatusException(const CStringUtf8& text, int32_t code)
    : ENetException(text + formatErrorCode(code)), m_code(code)
{
}

} // namespace net

} // namespace lum::base
