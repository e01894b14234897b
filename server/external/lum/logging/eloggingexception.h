#pragma once

#include "lum/base/eexception.h"

namespace lum::base::logging
{

// Errors of the logging subsystem.
class ELoggingException : public lum::base::EException
{
public:
    explicit ELoggingException(const char* message) : EException(message) {}
    explicit ELoggingException(const lum::base::CStringUtf8& message) : EException(message) {}
};

} // namespace lum::base::logging
