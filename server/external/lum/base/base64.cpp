/*
 * Converts bytes to Base64 and back by regrouping three 8-bit values as four 6-bit ones. Encoding
 * indexes the alphabet directly, and decoding uses a reverse table built from the same alphabet at
 * compile time, so the two cannot drift apart.
 */
#include "lum/base/base64.h"

#include <array>
#include <cstdint>

namespace lum::base
{

namespace
{

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<uint8_t, 256> makeDecodeTable()
{
    std::array<uint8_t, 256> t{};
    // Each entry starts as invalid, because a zero would read as the letter "A".
    for (auto& v : t)
        v = kNotInAlphabet;
    for (uint8_t i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = i;
    return t;
}

constexpr std::array<uint8_t, 256> kDecode = makeDecodeTable();

} // namespace

std::string base64Encode(const void* bytes, size_t length)
{
    const auto* in = static_cast<const unsigned char*>(bytes);
    std::string out;
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3)
    {
        const unsigned b0 = in[i], b1 = in[i + 1], b2 = in[i + 2];
        out += kAlphabet[b0 >> 2];
        out += kAlphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
        out += kAlphabet[((b1 & 0x0F) << 2) | (b2 >> 6)];
        out += kAlphabet[b2 & 0x3F];
    }
    // One or two bytes are left over. "Ma" (77, 97) gives the indexes 19, 22 and 4, so "TWE=".
    const size_t rest = length - i;
    if (rest > 0)
    {
        const unsigned b0 = in[i];
        const unsigned b1 = rest > 1 ? in[i + 1] : 0;
        out += kAlphabet[b0 >> 2];
        out += kAlphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
        out += rest > 1 ? kAlphabet[(b1 & 0x0F) << 2] : '=';
        out += '=';
    }
    return out;
}

std::string base64Encode(const std::string& bytes)
{
    return base64Encode(bytes.data(), bytes.size());
}

std::string base64Decode(const std::string& text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint8_t group[4];
    size_t n = 0;
    for (const char c : text)
    {
        const uint8_t v = kDecode[static_cast<unsigned char>(c)];
        if (v == kNotInAlphabet) // "=" included
            break;
        group[n++] = v;
        if (n == 4)
        {
            out += static_cast<char>((group[0] << 2) | (group[1] >> 4));
            out += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
            out += static_cast<char>(((group[2] & 0x03) << 6) | group[3]);
            n = 0;
        }
    }
    // Two characters left hold one byte and three hold two: "TWE" gives back 77 and 97. A single
    // one has just six bits and is dropped.
    if (n >= 2)
        out += static_cast<char>((group[0] << 2) | (group[1] >> 4));
    if (n == 3)
        out += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
    return out;
}

} // namespace lum::base
