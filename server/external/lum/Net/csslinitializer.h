#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/config/iinitializable.h"

namespace lum::base::net
{

// Loads OpenSSL's error texts and starts the library; never fails.
class CSSLInitializer : public lum::base::config::IInitializable
{
public:
    explicit CSSLInitializer(const lum::base::CStringUtf8& name);

    void initialize() override;
    void shutdown() override;
};

} // namespace lum::base::net
