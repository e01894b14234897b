#pragma once

// Wire and text helpers shared by the game, history and small account records:
// card code lists (uint8 count, one int8 per code), varsint32 fields and the
// value texts those records print.

#include "lobbywire.h"

#include "serializer/cvaruintmsbserializer.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace Poker::historywire
{

using namespace lobbywire;

// A card list longer than this cannot be written (its count is one unsigned byte).
constexpr std::size_t kMaxCardListSize = 255;

inline void checkCardListSize(std::size_t count)
{
    if (count > kMaxCardListSize)
    {
        throw lum::base::ELogicError("vector size too long");
    }
}

// Writes the count and the low byte of each code; refuses more than 255 codes.
inline void writeCardList(std::ostream& os, const std::vector<int>& cards)
{
    checkCardListSize(cards.size());
    writeU8(os, cards.size());
    for (int card : cards)
    {
        writeI8(os, card);
    }
}

// Resizes the list to the count read (new entries get fill) and overwrites it entry by entry;
// each code is sign-extended, so -1 (a hidden card) survives.
inline void readCardList(std::istream& is, std::vector<int>& cards, int fill)
{
    const unsigned count = readU8(is);
    cards.resize(count, fill);
    for (int& card : cards)
    {
        card = readI8(is);
    }
}

inline std::uint64_t sizeCardList(const std::vector<int>& cards)
{
    return 1 + cards.size();
}

inline void writeVS32(std::ostream& os, int v)
{
    sharedSerializer<CVarSignIntMSBSerializer<int, unsigned int>>.write(os, v);
}
inline int readVS32(std::istream& is)
{
    int v = 0;
    sharedSerializer<CVarSignIntMSBSerializer<int, unsigned int>>.read(is, v);
    return v;
}
inline std::uint64_t sizeVS32(int v)
{
    return sharedSerializer<CVarSignIntMSBSerializer<int, unsigned int>>.size(v);
}

inline const char* boolWord(bool v)
{
    return v ? "true" : "false";
}

// A value in thousandths as a number of units, "%0.13g" (1500 prints 1.5).
inline void appendThousandths(CString& text, long long value)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%0.13g", static_cast<double>(value) / 1000.0);
    text += buffer;
}

} // namespace Poker::historywire
