/*
 * Keeps unread bytes either in the inline area or in one block borrowed from CBigBuffersPool, and
 * moves them between the two. Whether m_data equals m_inline is the only record of which storage
 * is held. A change of storage puts the unread range at offset 0, so earlier readPtr() and
 * writePtr() results are stale afterwards.
 */
#include "lum/Net/cpooledbuffer.h"

#include "lum/Net/cbigbufferspool.h"
#include "lum/Net/enetexception.h"
#include "lum/Net/netinternal.h"

#include <cstring>

namespace lum::base::net
{

CPooledBuffer::CPooledBuffer() : m_data(m_inline), m_capacity(inlineSize), m_end(0), m_begin(0) {}

CPooledBuffer::~CPooledBuffer()
{
    if (isPooled())
        CBigBuffersPool::instance().returnBuffer(m_data);
}

void CPooledBuffer::failOverflow()
{
    // Emptying first keeps shrink() from failing its size check, which would replace the overflow
    // error.
    m_end = 0;
    m_begin = 0;
    shrink();
    throw ENetException("Memory buffer overflow");
}

void CPooledBuffer::failUnderflow()
{
    m_end = 0;
    m_begin = 0;
    shrink();
    throw ENetException("Memory buffer underflow");
}

void CPooledBuffer::compactMove()
{
    const size_t count = m_end - m_begin;
    // 1024 unread bytes give the block back and leave 4096 inline bytes free; 1025 keep it and
    // only slide to the front.
    if (isPooled() && count <= compactReturnLimit)
    {
        shrink();
        return;
    }
    if (count != 0 && m_begin != 0)
        std::memmove(m_data, m_data + m_begin, count);
    m_end = count;
    m_begin = 0;
}

void CPooledBuffer::grow()
{
    const size_t count = m_end - m_begin;
    if (!isPooled())
    {
        char* buffer = CBigBuffersPool::instance().takeBuffer();
        if (count != 0)
            std::memcpy(buffer, m_data + m_begin, count);
        m_data = buffer;
        m_capacity = CBigBuffersPool::bufferSize;
    }
    else if (m_begin != 0 && count != 0)
    {
        // The capacity stays the same here; only the m_begin bytes already read are regained.
        std::memmove(m_data, m_data + m_begin, count);
    }
    m_begin = 0;
    m_end = count;
}

void CPooledBuffer::shrink()
{
    if (!isPooled())
        return;
    const size_t count = m_end - m_begin;
    if (count > inlineSize)
        throw ENetException("Cannot free Big Buffer. Data Too Long " +
                            detail::numberText(static_cast<long long>(count)));
    if (count != 0)
        std::memcpy(m_inline, m_data + m_begin, count);
    CBigBuffersPool::instance().returnBuffer(m_data);
    m_data = m_inline;
    m_begin = 0;
    m_end = count;
    m_capacity = inlineSize;
}

} // namespace lum::base::net
