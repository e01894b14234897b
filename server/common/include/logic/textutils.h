#pragma once

// Small text helpers of the shared code. Texts are walked by UTF-8 character.

#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// "[-][<days>d ]hh:mm:ss": 93784 gives "1d 02:03:04", -61 gives "-00:01:01".
lum::base::CStringUtf8 durationText(int32_t seconds);

// CRC-32 as zlib computes it (IEEE 802.3); 0 for a length of 0 or less.
uint32_t crc32(const void* bytes, int32_t length);

// Folds characters that look alike (Latin, Latin-1 and Cyrillic letters, digits
// and punctuation) to one representative, for comparing names.
uint32_t foldLookAlike(uint32_t codePoint);
lum::base::CStringUtf8 foldLookAlikeText(const lum::base::CStringUtf8& text);

// Characters above U+FFFF (four UTF-8 bytes).
bool hasFourByteChars(const lum::base::CStringUtf8& text);
// Throws Poker::DataValidationException "4-byte char strings not avaliable" when there is one.
void checkNoFourByteChars(const lum::base::CStringUtf8& text);
// Each such character replaced by "#".
lum::base::CStringUtf8 replaceFourByteChars(const lum::base::CStringUtf8& text);

// "1" or "0".
lum::base::CStringUtf8 boolText(bool value);
// A backslash put before every character of the text that occurs in chars.
lum::base::CStringUtf8 escapeChars(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& chars);
// "button.png" with "ru" gives "button.ru.png"; a name without "." gets ".ru" at its end.
lum::base::CStringUtf8 insertBeforeExtension(const lum::base::CStringUtf8& fileName,
                                             const lum::base::CStringUtf8& insertion);
// The language variant of a file name: insertBeforeExtension with the language (the last
// "." of the whole name, folders included); the name itself for an empty language.
lum::base::CStringUtf8 localizedFileName(const lum::base::CStringUtf8& fileName,
                                         const lum::base::CStringUtf8& language);
// 0x00BBGGRR to 0xFFRRGGBB.
uint32_t bgrToArgb(uint32_t bgr);
// The trimmed pieces between separators; empty pieces are left out.
std::vector<lum::base::CStringUtf8> splitTrimmed(const lum::base::CStringUtf8& text, uint32_t separator);
// The characters from start on (count of them at most) replaced by "*".
lum::base::CStringUtf8 maskText(const lum::base::CStringUtf8& text, size_t start, size_t count);

} // namespace Poker
