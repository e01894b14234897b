#pragma once

#include "serializer/iserializable.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace Poker::test
{

// "02 FF 05" to the bytes it names.
inline std::string hexBytes(const std::string& hex)
{
    std::string bytes;
    std::istringstream in(hex);
    std::string pair;
    while (in >> pair)
    {
        bytes.push_back(static_cast<char>(std::stoul(pair, nullptr, 16)));
    }
    return bytes;
}

inline std::string toHex(const std::string& bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char b : bytes)
    {
        if (!hex.empty())
        {
            hex += ' ';
        }
        hex += kHex[b >> 4];
        hex += kHex[b & 0xF];
    }
    return hex;
}

inline std::string wireOf(const ISerializable& record)
{
    std::ostringstream out;
    record.write(out);
    return out.str();
}

template <class R> R readFrom(const std::string& bytes)
{
    R record;
    std::istringstream in(bytes);
    record.read(in);
    return record;
}

// Reads into an existing record and tells how many bytes were left over.
template <class R> std::size_t readInto(R& record, const std::string& bytes)
{
    std::istringstream in(bytes);
    record.read(in);
    const auto position = in.tellg();
    return position < 0 ? 0 : bytes.size() - static_cast<std::size_t>(position);
}

} // namespace Poker::test
