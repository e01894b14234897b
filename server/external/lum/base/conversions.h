#pragma once

// Text/number conversions are members of CStringUtf8 (toInt32 ... fromDouble);
// this header adds the placeholder formatter.

#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"

#include <string>
#include <tuple>
#include <type_traits>

namespace lum::base
{

namespace detail
{

// Appends the text of one formatter argument.
void appendPlaceholderChar(CStringUtf8& out, char c);

template <typename T> void appendPlaceholderArg(CStringUtf8& out, const T& value)
{
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, CStringUtf8>)
        out += value;
    else if constexpr (std::is_same_v<V, char>)
        appendPlaceholderChar(out, value);
    else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>)
        out += value; // NUL-terminated text, taken without UTF-8 check
    else if constexpr (std::is_same_v<V, bool>)
        out += value ? "1" : "0";
    else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
        out += CStringUtf8::fromInt64(static_cast<int64_t>(value));
    else if constexpr (std::is_integral_v<V>)
        out += CStringUtf8::fromUInt64(static_cast<uint64_t>(value));
    else if constexpr (std::is_enum_v<V>)
        appendPlaceholderArg(out, static_cast<std::underlying_type_t<V>>(value));
    else if constexpr (std::is_floating_point_v<V>)
        out += CStringUtf8::fromDouble(static_cast<double>(value));
    else if constexpr (std::is_same_v<V, std::string>)
        out += CStringUtf8(value);
    else
        out += static_cast<CStringUtf8>(value);
}

using PlaceholderAppender = void (*)(CStringUtf8& out, unsigned index, const void* args);

CStringUtf8 formatPlaceholdersImpl(const CStringUtf8& format, unsigned argumentCount,
                                   PlaceholderAppender append, const void* args);

template <typename Tuple, size_t... I>
void appendNth(CStringUtf8& out, unsigned index, const Tuple& args, std::index_sequence<I...>)
{
    ((I == index ? appendPlaceholderArg(out, std::get<I>(args)) : void()), ...);
}

} // namespace detail

// Builds a text from a format with one-digit placeholders "%1".."%9" (argument k);
// "%%" gives "%", "%" before any other character gives that character, a trailing "%"
// is dropped. Strings are appended unchanged, integers in decimal, doubles as
// CStringUtf8::fromDouble, a char 1-127 as itself and NUL as "\0".
template <typename... Args> CStringUtf8 formatPlaceholders(const CStringUtf8& format, const Args&... args)
{
    static_assert(sizeof...(Args) <= 9, "placeholders are one digit: at most nine arguments");
    using Tuple = std::tuple<const Args&...>;
    const Tuple tuple(args...);
    auto append = [](CStringUtf8& out, unsigned index, const void* packed) {
        detail::appendNth(out, index, *static_cast<const Tuple*>(packed), std::index_sequence_for<Args...>{});
    };
    return detail::formatPlaceholdersImpl(format, sizeof...(Args), append, &tuple);
}

} // namespace lum::base
