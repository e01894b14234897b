#pragma once

#include "lum/base/nocopy.h"

#include <cstddef>

namespace lum::base::net
{

// A byte buffer with a 5120-byte area of its own that borrows a 2 MiB pooled buffer only while it
// holds more than fits there. Write at writePtr() (data() + end()) then commit; read at readPtr()
// (data() + begin()) then consume. The content is [begin, end).
class CPooledBuffer : public lum::base::NoCopy
{
public:
    static constexpr size_t inlineSize = 5120;
    // At most this many unread bytes let compact give a pooled buffer back.
    static constexpr size_t compactReturnLimit = 1024;

    CPooledBuffer();
    ~CPooledBuffer();

    char* data() { return m_data; }
    const char* data() const { return m_data; }
    size_t capacity() const { return m_capacity; }
    size_t end() const { return m_end; }
    size_t begin() const { return m_begin; }

    char* writePtr() { return m_data + m_end; }
    const char* readPtr() const { return m_data + m_begin; }
    size_t unread() const { return m_end - m_begin; }
    size_t freeSpace() const { return m_capacity - m_end; }
    bool isPooled() const { return m_data != m_inline; }

    // After writing count bytes at data() + end(); "Memory buffer overflow" past the capacity.
    void commit(size_t count)
    {
        if (count > m_capacity - m_end)
            failOverflow();
        m_end += count;
    }
    // commit for a count known to fit.
    void commitUnchecked(size_t count) { m_end += count; }
    // After reading count bytes at data() + begin(); "Memory buffer underflow" past the end.
    void consume(size_t count)
    {
        if (count > m_end - m_begin)
            failUnderflow();
        m_begin += count;
    }
    // Gives a pooled buffer back when at most 1024 bytes are unread, else moves them to the start.
    void compact()
    {
        if (m_begin == m_end && !isPooled())
        {
            m_begin = 0;
            m_end = 0;
            return;
        }
        compactMove();
    }
    // Moves the content into a pooled buffer (or to the start of the one held).
    void grow();
    // Moves the content back to the inline area and returns the pooled buffer.
    void shrink();

private:
    // Empty the buffer, give a pooled buffer back and throw.
    [[noreturn]] void failOverflow();
    [[noreturn]] void failUnderflow();
    void compactMove();

    char* m_data;
    size_t m_capacity;
    size_t m_end;
    size_t m_begin;
    char m_inline[inlineSize];
};

} // namespace lum::base::net
