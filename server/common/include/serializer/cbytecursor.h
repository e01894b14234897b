#pragma once

#include "serializer/streamio.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

namespace Poker
{

// A plain write cursor over memory: into a fixed area, or appending to a std::string. A string
// target takes small bodies into an area of the writer first (no resize of the string while
// writing) and is written in place once they outgrow it. Fields with a byte form of their own
// write through put(); the others (records) write through stream(), one std::ostream over the
// same cursor, made on first use: while it is handed out, its buffer's put area is the rest of
// the cursor's, and the cursor takes the stream's position back on its next write.
class CByteWriter
{
public:
    // Appends to target; its size covers what was written from finish() or the destructor on.
    explicit CByteWriter(std::string& target);
    // Writes into [data, data + capacity); a write past the end fails with lum::base::ELogicError
    // kErrorWriteFailed and leaves the bytes before it in place.
    CByteWriter(char* data, std::size_t capacity);
    CByteWriter(const CByteWriter&) = delete;
    CByteWriter& operator=(const CByteWriter&) = delete;
    ~CByteWriter();

    void put(const void* data, std::size_t n)
    {
        if (n <= static_cast<std::size_t>(m_end - m_cur))
        {
            if (n != 0)
            {
                std::memcpy(m_cur, data, n);
                m_cur += n;
            }
            return;
        }
        putSlow(data, n);
    }
    void putByte(unsigned char byte) { put(&byte, 1); }

    // The position, with room for at least n bytes after it, for a writer that keeps the
    // position in a local while it writes and gives it back through advanceTo; nullptr when a
    // fixed area has not that much room left (nothing is written or marked then).
    char* reserve(std::size_t n)
    {
        if (n <= static_cast<std::size_t>(m_end - m_cur))
            return m_cur;
        return reserveSlow(n);
    }
    // The end of what was written from the position reserve returned (at most the n bytes).
    void advanceTo(char* end) { m_cur = end; }

    // Bytes written so far.
    std::size_t written() const
    {
        return static_cast<std::size_t>((m_streamOut ? m_stream->buf.position() : m_cur) - m_base);
    }
    // Brings a string target to what was written.
    void finish();
    // True once a fixed area refused a byte for want of room.
    bool overflowed() const { return m_overflowed; }

    std::ostream& stream();

private:
    class CStreamBuf : public std::streambuf
    {
    public:
        explicit CStreamBuf(CByteWriter& owner) : m_owner(owner) {}
        void attach(char* begin, char* end) { setp(begin, end); }
        char* position() const { return pptr(); }

    protected:
        int_type overflow(int_type ch) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;

    private:
        CByteWriter& m_owner;
    };
    struct SStream
    {
        explicit SStream(CByteWriter& owner) : buf(owner), os(&buf) {}
        CStreamBuf buf;
        std::ostream os;
    };

    void putSlow(const void* data, std::size_t n);
    char* reserveSlow(std::size_t n);
    // Makes room for at least n more bytes; false for a fixed area.
    bool grow(std::size_t n);
    // The bytes that fit of [data, data + n), all of them unless a fixed area is full.
    std::size_t putSome(const char* data, std::size_t n);
    // Takes the position back from the stream handed out; its buffer keeps no area.
    void takeBack()
    {
        if (m_streamOut)
            takeBackFromStream();
    }
    void takeBackFromStream();
    // Hands the rest of the area to the stream's buffer.
    void handOut();
    bool inScratch() const { return m_base == m_scratch; }

    static constexpr std::size_t kScratchSize = 256;

    char* m_base = nullptr;
    char* m_cur = nullptr;
    // The end put() writes up to: the area's end, or m_cur while the stream has the area.
    char* m_end = nullptr;
    char* m_limit = nullptr;
    std::string* m_target = nullptr;
    std::size_t m_origin = 0; // the target's size before the first byte
    bool m_overflowed = false;
    bool m_streamOut = false;
    std::optional<SStream> m_stream;
    char m_scratch[kScratchSize];
};

// A plain read cursor over bytes owned by someone else. Fields with a byte form of their own read
// through get(); the others (records) read through stream(), one std::istream over the same
// cursor, made on first use.
class CByteReader : private std::streambuf
{
public:
    CByteReader(const char* data, std::size_t size);
    CByteReader(const CByteReader&) = delete;
    CByteReader& operator=(const CByteReader&) = delete;
    ~CByteReader() override;

    // Fails with lum::base::ELogicError kErrorEndOfData, taking nothing, when fewer than n bytes
    // are left.
    void get(void* data, std::size_t n)
    {
        if (n > remaining())
            throwEndOfData();
        if (n != 0)
        {
            std::memcpy(data, gptr(), n);
            skip(n);
        }
    }
    unsigned char getByte()
    {
        unsigned char byte;
        get(&byte, 1);
        return byte;
    }
    // The next n bytes in place, then skipped; fails as get does.
    const char* take(std::size_t n)
    {
        if (n > remaining())
            throwEndOfData();
        const char* p = gptr();
        skip(n);
        return p;
    }

    std::size_t remaining() const { return static_cast<std::size_t>(egptr() - gptr()); }

    std::istream& stream();

private:
    std::streamsize showmanyc() override;
    void skip(std::size_t n) { setg(eback(), gptr() + n, egptr()); }
    [[noreturn]] static void throwEndOfData();

    // Taken from the thread's kept streams on first use and given back by the destructor: making
    // a stream (its locale) cost more than reading a small record through it.
    std::unique_ptr<std::istream> m_stream;
};

} // namespace Poker
