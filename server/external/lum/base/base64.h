#pragma once

// Base64 with the standard alphabet (A-Z, a-z, 0-9, "+", "/"), "=" padding and no line breaks.

#include <cstddef>
#include <string>

namespace lum::base
{

std::string base64Encode(const void* bytes, size_t length);
std::string base64Encode(const std::string& bytes);
// Lenient: stops at the end, at the first "=" or at the first character outside the
// alphabet; missing padding is accepted and a malformed text is not reported.
std::string base64Decode(const std::string& text);

} // namespace lum::base
