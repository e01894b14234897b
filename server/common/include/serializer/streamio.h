#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace Poker
{

// Raw byte access shared by every serializer. Both go straight to the stream buffer.
// readRaw fails with lum::base::ELogicError when the stream ends before n bytes arrived;
// writeRaw fails with lum::base::ELogicError when the stream does not take all n bytes.
void readRaw(std::istream& is, void* data, std::size_t n);
void writeRaw(std::ostream& os, const void* data, std::size_t n);

// Bytes the stream can surely deliver without waiting (0 when it cannot tell). Readers size their
// storage by it, so a count or length the data cannot back never allocates in full.
std::size_t availableBytes(std::istream& is);

// Reads n bytes into out (replacing its content), growing it only as fast as the bytes arrive:
// a length beyond the data fails like readRaw after an allocation bounded by the data, not by n.
void readRawGrowing(std::istream& is, std::string& out, std::size_t n);

// Reads one byte; false when the stream has ended.
bool readByte(std::istream& is, unsigned char& byte);

// Texts of the failures above, also used by the tests.
extern const char* const kErrorEndOfData;
extern const char* const kErrorWriteFailed;

} // namespace Poker
