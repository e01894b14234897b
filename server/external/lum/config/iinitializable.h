#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"

namespace lum::base::config
{

// A process-wide service with a start and an end, driven by CInitializationManager.
class IInitializable : private lum::base::NoCopy
{
public:
    explicit IInitializable(const lum::base::CStringUtf8& name) : m_name(name) {}
    virtual ~IInitializable() = default;

    virtual void initialize() = 0;
    virtual void shutdown() = 0;

    const lum::base::CStringUtf8& name() const { return m_name; }

private:
    lum::base::CStringUtf8 m_name;
};

} // namespace lum::base::config
