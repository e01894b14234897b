#pragma once

#include "lum/base/eexception.h"

namespace lum::base::config
{

// Errors of the configuration and initialisation services.
class EConfigException : public lum::base::EException
{
public:
    explicit EConfigException(const char* message) : EException(message) {}
    explicit EConfigException(const lum::base::CStringUtf8& message) : EException(message) {}
};

} // namespace lum::base::config
