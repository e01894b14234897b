#pragma once

#include "lum/config/iinitializable.h"

namespace lum::base::config
{

// Loads OpenSSL's tables and error strings; its error queue is empty afterwards.
class CSSLInitializer : public IInitializable
{
public:
    explicit CSSLInitializer(const lum::base::CStringUtf8& name = "CSSLInitializer") : IInitializable(name) {}

    void initialize() override;
    void shutdown() override;
};

} // namespace lum::base::config
