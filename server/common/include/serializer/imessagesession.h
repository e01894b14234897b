#pragma once

#include <cstdint>

// The session a message belongs to, as messages see it (servers only; the client passes none).
class IMessageSession
{
public:
    virtual ~IMessageSession() = default;

    virtual std::uint32_t sid() const = 0;
    // A second id, 0 when there is none.
    virtual std::uint32_t srid() const = 0;
};
