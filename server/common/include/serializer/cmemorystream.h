#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace Poker
{

// Read-only stream buffer over bytes owned by someone else.
class CMemoryInBuf : public std::streambuf
{
public:
    CMemoryInBuf(const char* data, std::size_t size);

    std::size_t remaining() const { return static_cast<std::size_t>(egptr() - gptr()); }

protected:
    std::streamsize showmanyc() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
};

// Input stream over a byte range; the range must outlive the stream.
class CMemoryInStream : public std::istream
{
public:
    CMemoryInStream(const char* data, std::size_t size);
    explicit CMemoryInStream(const std::string& bytes);
    // The bytes are not copied: a temporary would be gone before the first read.
    explicit CMemoryInStream(std::string&&) = delete;

    std::size_t remaining() const { return m_buf.remaining(); }

private:
    CMemoryInBuf m_buf;
};

// Stream buffer writing into a fixed area; it refuses bytes past the area's end.
class CFixedOutBuf : public std::streambuf
{
public:
    CFixedOutBuf(char* data, std::size_t capacity);

    std::size_t written() const { return static_cast<std::size_t>(pptr() - pbase()); }
    // True once a byte was refused for want of room.
    bool overflowed() const { return m_overflowed; }

protected:
    int_type overflow(int_type ch) override;

private:
    bool m_overflowed = false;
};

// Output stream into a fixed area; writing past its end fails through writeRaw.
class CFixedOutStream : public std::ostream
{
public:
    CFixedOutStream(char* data, std::size_t capacity);

    std::size_t written() const { return m_buf.written(); }
    bool overflowed() const { return m_buf.overflowed(); }

private:
    CFixedOutBuf m_buf;
};

// Stream buffer appending to a std::string.
class CStringOutBuf : public std::streambuf
{
public:
    explicit CStringOutBuf(std::string& target) : m_target(target) {}

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    std::string& m_target;
};

// Output stream appending to a std::string owned by the caller.
class CStringOutStream : public std::ostream
{
public:
    explicit CStringOutStream(std::string& target);

private:
    CStringOutBuf m_buf;
};

} // namespace Poker
