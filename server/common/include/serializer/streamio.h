#pragma once

#include <cstddef>
#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace Poker
{

// Raw byte access shared by every serializer. Both go straight to the stream buffer: bytes that
// its get or put area holds are copied in place (as sgetc and sputc would take them), the rest go
// through sgetn and sputn.
// readRaw fails with lum::base::ELogicError when the stream ends before n bytes arrived;
// writeRaw fails with lum::base::ELogicError when the stream does not take all n bytes.
inline void readRaw(std::istream& is, void* data, std::size_t n);
inline void writeRaw(std::ostream& os, const void* data, std::size_t n);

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

namespace streamio_detail
{

// The areas of any stream buffer, through a member pointer of a derived class (the members are
// protected, the pointers are not).
struct CAreas : std::streambuf
{
    static char* getPtr(std::streambuf* b) { return (b->*&CAreas::gptr)(); }
    static char* getEnd(std::streambuf* b) { return (b->*&CAreas::egptr)(); }
    static void getBump(std::streambuf* b, int n) { (b->*&CAreas::gbump)(n); }
    static char* putPtr(std::streambuf* b) { return (b->*&CAreas::pptr)(); }
    static char* putEnd(std::streambuf* b) { return (b->*&CAreas::epptr)(); }
    static void putBump(std::streambuf* b, int n) { (b->*&CAreas::pbump)(n); }
};

void readRawSlow(std::istream& is, void* data, std::size_t n);
void writeRawSlow(std::ostream& os, const void* data, std::size_t n);

} // namespace streamio_detail

inline void readRaw(std::istream& is, void* data, std::size_t n)
{
    std::streambuf* buf = is.rdbuf();
    if (buf != nullptr && n <= 4096)
    {
        if (n == 0)
            return;
        char* p = streamio_detail::CAreas::getPtr(buf);
        if (p != nullptr && static_cast<std::size_t>(streamio_detail::CAreas::getEnd(buf) - p) >= n)
        {
            std::memcpy(data, p, n);
            streamio_detail::CAreas::getBump(buf, static_cast<int>(n));
            return;
        }
    }
    streamio_detail::readRawSlow(is, data, n);
}

inline void writeRaw(std::ostream& os, const void* data, std::size_t n)
{
    std::streambuf* buf = os.rdbuf();
    if (buf != nullptr && n <= 4096)
    {
        if (n == 0)
            return;
        char* p = streamio_detail::CAreas::putPtr(buf);
        if (p != nullptr && static_cast<std::size_t>(streamio_detail::CAreas::putEnd(buf) - p) >= n)
        {
            std::memcpy(p, data, n);
            streamio_detail::CAreas::putBump(buf, static_cast<int>(n));
            return;
        }
    }
    streamio_detail::writeRawSlow(os, data, n);
}

} // namespace Poker
