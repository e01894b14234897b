/*
 * Moves raw bytes between memory and the buffer of a standard stream. It works on the streambuf
 * directly, so the stream's state flags are neither tested nor set, and the raw transfers report a
 * short count by throwing ELogicError.
 */
#include "serializer/streamio.h"

#include "lum/base/eexception.h"

#include <algorithm>

namespace Poker
{

const char* const kErrorEndOfData = "ERROR: Unexpected end of serialized data";
const char* const kErrorWriteFailed = "ERROR: Cannot write serialized data";

void streamio_detail::readRawSlow(std::istream& is, void* data, std::size_t n)
{
    std::streambuf* buf = is.rdbuf();
    const std::streamsize want = static_cast<std::streamsize>(n);
    // A short read throws after the bytes that were there have been consumed.
    if (buf == nullptr || buf->sgetn(static_cast<char*>(data), want) != want)
        throw lum::base::ELogicError(kErrorEndOfData);
}

void streamio_detail::writeRawSlow(std::ostream& os, const void* data, std::size_t n)
{
    std::streambuf* buf = os.rdbuf();
    const std::streamsize want = static_cast<std::streamsize>(n);
    if (buf == nullptr || buf->sputn(static_cast<const char*>(data), want) != want)
        throw lum::base::ELogicError(kErrorWriteFailed);
}

std::size_t availableBytes(std::istream& is)
{
    std::streambuf* buf = is.rdbuf();
    const std::streamsize n = buf != nullptr ? buf->in_avail() : 0;
    // in_avail may return -1 when nothing more can be expected; that counts as 0 here.
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void readRawGrowing(std::istream& is, std::string& out, std::size_t n)
{
    // The step when the stream cannot tell what it holds: small, yet few rounds for long texts.
    constexpr std::size_t kStep = 16384;
    out.clear();
    while (out.size() < n)
    {
        const std::size_t done = out.size();
        // With nothing known to be available, 40000 bytes are read in steps of 16384, 16384 and
        // 7232.
        const std::size_t step = std::min(n - done, std::max(availableBytes(is), kStep));
        out.resize(done + step);
        readRaw(is, &out[done], step);
    }
}

bool readByte(std::istream& is, unsigned char& byte)
{
    std::streambuf* buf = is.rdbuf();
    if (buf == nullptr)
        return false;
    const auto c = buf->sbumpc();
    // Tested before the conversion to char, because a data byte of 0xFF could then not be told
    // from the end marker.
    if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof()))
        return false;
    byte = static_cast<unsigned char>(std::streambuf::traits_type::to_char_type(c));
    return true;
}

} // namespace Poker
