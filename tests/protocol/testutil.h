#pragma once

#include "serializer/cmemorystream.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace ptest
{

inline std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

inline std::string hex(const std::string& s)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s)
    {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Bytes written by a serializer-like object for one value.
template <class S, class T> std::string written(const S& serializer, const T& value)
{
    std::string out;
    Poker::CStringOutStream os(out);
    serializer.write(os, value);
    return out;
}

// Bytes written by an ISerializable.
template <class O> std::string writtenObject(const O& object)
{
    std::string out;
    Poker::CStringOutStream os(out);
    object.write(os);
    return out;
}

// Runs f and returns the text of the lum::base::ELogicError it throws ("" when none).
template <class F> std::string logicErrorOf(F&& f)
{
    try
    {
        f();
    }
    catch (const lum::base::ELogicError& e)
    {
        return e.what();
    }
    return "";
}

} // namespace ptest
