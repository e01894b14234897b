#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace Poker
{

// A value that travels in a message: a record carried in a field, a field holder or a whole message.
// Every implementation writes exactly size() bytes, and read() replaces the object's state with the
// decoded form; an exception thrown on bad input passes to the caller unchanged.
// Records carried in vector or list fields must also be default-constructible and copyable.
class ISerializable
{
public:
    virtual void write(std::ostream& os) const = 0;
    virtual void read(std::istream& is) = 0;
    virtual std::uint64_t size() const = 0;
    virtual lum::base::CStringUtf8 toString() const = 0;
    virtual ~ISerializable() = default;

protected:
    ISerializable() = default;
    ISerializable(const ISerializable&) = default;
    ISerializable& operator=(const ISerializable&) = default;
    ISerializable(ISerializable&&) = default;
    ISerializable& operator=(ISerializable&&) = default;
};

} // namespace Poker
