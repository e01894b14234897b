/*
 * Puts standard streams over memory: a seekable reader of a byte range, a writer into a fixed area
 * that fails when full, and a writer that appends to a string. The stream base is constructed
 * before the member buffer exists, so it starts with a null buffer and gets the real one in the
 * constructor body.
 */
#include "serializer/cmemorystream.h"

namespace Poker
{

CMemoryInBuf::CMemoryInBuf(const char* data, std::size_t size)
{
    char* p = const_cast<char*>(data);
    setg(p, p, p + size);
}

std::streamsize CMemoryInBuf::showmanyc()
{
    const std::streamsize n = egptr() - gptr();
    return n > 0 ? n : -1;
}

CMemoryInBuf::pos_type CMemoryInBuf::seekoff(off_type off, std::ios_base::seekdir dir,
                                             std::ios_base::openmode which)
{
    if (!(which & std::ios_base::in))
        return pos_type(off_type(-1));
    off_type base = 0;
    if (dir == std::ios_base::cur)
        base = gptr() - eback();
    else if (dir == std::ios_base::end)
        base = egptr() - eback();
    // The end itself is a valid target; anything outside fails and leaves the position alone. With
    // 10 bytes and 4 read, cur + 6 gives 10, while cur + 7 gives -1.
    const off_type target = base + off;
    if (target < 0 || target > egptr() - eback())
        return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

CMemoryInBuf::pos_type CMemoryInBuf::seekpos(pos_type pos, std::ios_base::openmode which)
{
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

CMemoryInStream::CMemoryInStream(const char* data, std::size_t size)
    : std::istream(nullptr), m_buf(data, size)
{
    rdbuf(&m_buf);
}

CMemoryInStream::CMemoryInStream(const std::string& bytes) : CMemoryInStream(bytes.data(), bytes.size()) {}

CFixedOutBuf::CFixedOutBuf(char* data, std::size_t capacity)
{
    setp(data, data + capacity);
}

CFixedOutBuf::int_type CFixedOutBuf::overflow(int_type ch)
{
    // An eof argument carries no character, so only a byte that really found no room counts as
    // overflow.
    if (!traits_type::eq_int_type(ch, traits_type::eof()))
        m_overflowed = true;
    return traits_type::eof();
}

CFixedOutStream::CFixedOutStream(char* data, std::size_t capacity)
    : std::ostream(nullptr), m_buf(data, capacity)
{
    rdbuf(&m_buf);
}

CStringOutBuf::int_type CStringOutBuf::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    m_target.push_back(traits_type::to_char_type(ch));
    return ch;
}

std::streamsize CStringOutBuf::xsputn(const char* s, std::streamsize n)
{
    m_target.append(s, static_cast<std::size_t>(n));
    return n;
}

CStringOutStream::CStringOutStream(std::string& target) : std::ostream(nullptr), m_buf(target)
{
    rdbuf(&m_buf);
}

} // namespace Poker
