#pragma once

namespace lum::base
{

// Base of classes that must not be copied or moved; no data, no operations.
class NoCopy
{
protected:
    NoCopy() = default;
    ~NoCopy() = default;

public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

} // namespace lum::base
