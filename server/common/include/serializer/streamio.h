#pragma once

#include <cstddef>
#include <istream>
#include <ostream>

namespace Poker
{

// Raw byte access shared by every serializer. Both go straight to the stream buffer.
// readRaw fails with lum::base::ELogicError when the stream ends before n bytes arrived;
// writeRaw fails with lum::base::ELogicError when the stream does not take all n bytes.
void readRaw(std::istream& is, void* data, std::size_t n);
void writeRaw(std::ostream& os, const void* data, std::size_t n);

// Reads one byte; false when the stream has ended.
bool readByte(std::istream& is, unsigned char& byte);

// Texts of the failures above, also used by the tests.
extern const char* const kErrorEndOfData;
extern const char* const kErrorWriteFailed;

} // namespace Poker
