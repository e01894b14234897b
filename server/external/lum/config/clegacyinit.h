#pragma once

#include "lum/config/iinitializable.h"

namespace lum::base::config
{

// A placeholder step kept in the start-up order; does nothing.
class CLegacyInit : public IInitializable
{
public:
    explicit CLegacyInit(const lum::base::CStringUtf8& name = "CLegacyInit") : IInitializable(name) {}

    void initialize() override {}
    void shutdown() override {}
};

} // namespace lum::base::config
