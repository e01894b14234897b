#include "serializer/cbytecursor.h"

#include "lum/base/eexception.h"

#include <algorithm>

namespace Poker
{

CByteWriter::CByteWriter(std::string& target) : m_target(&target), m_origin(target.size())
{
    target.resize(m_origin + 128);
    char* base = &target[0];
    setp(base + m_origin, base + target.size());
}

CByteWriter::CByteWriter(char* data, std::size_t capacity)
{
    setp(data, data + capacity);
}

CByteWriter::~CByteWriter()
{
    finish();
}

void CByteWriter::finish()
{
    if (m_target != nullptr)
    {
        const std::size_t used = written();
        m_target->resize(m_origin + used);
        char* base = &(*m_target)[0];
        setp(base + m_origin, base + m_target->size());
        advance(used);
    }
}

std::ostream& CByteWriter::stream()
{
    if (!m_stream)
        m_stream.emplace(static_cast<std::streambuf*>(this));
    return *m_stream;
}

void CByteWriter::advanceFar(std::size_t n)
{
    for (; n > kBumpStep; n -= kBumpStep)
        pbump(static_cast<int>(kBumpStep));
    pbump(static_cast<int>(n));
}

bool CByteWriter::grow(std::size_t n)
{
    if (m_target == nullptr)
    {
        m_overflowed = true;
        return false;
    }
    const std::size_t used = written();
    const std::size_t size = m_target->size();
    m_target->resize(std::max(size * 2, m_origin + used + n));
    char* base = &(*m_target)[0];
    setp(base + m_origin, base + m_target->size());
    advance(used);
    return true;
}

void CByteWriter::putSlow(const void* data, std::size_t n)
{
    if (!grow(n))
        throw lum::base::ELogicError(kErrorWriteFailed);
    std::memcpy(pptr(), data, n);
    advance(n);
}

CByteWriter::int_type CByteWriter::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    if (pptr() == epptr() && !grow(1))
        return traits_type::eof();
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize CByteWriter::xsputn(const char* s, std::streamsize n)
{
    if (n <= 0)
        return 0;
    const auto count = static_cast<std::size_t>(n);
    if (count > static_cast<std::size_t>(epptr() - pptr()) && !grow(count))
    {
        // A fixed area takes what fits; the short count fails the caller's write.
        const std::size_t fits = static_cast<std::size_t>(epptr() - pptr());
        std::memcpy(pptr(), s, fits);
        advance(fits);
        return static_cast<std::streamsize>(fits);
    }
    std::memcpy(pptr(), s, count);
    advance(count);
    return n;
}

CByteReader::CByteReader(const char* data, std::size_t size)
{
    char* p = const_cast<char*>(data);
    setg(p, p, p + size);
}

CByteReader::~CByteReader() = default;

std::istream& CByteReader::stream()
{
    if (!m_stream)
        m_stream.emplace(static_cast<std::streambuf*>(this));
    return *m_stream;
}

std::streamsize CByteReader::showmanyc()
{
    const std::streamsize n = egptr() - gptr();
    return n > 0 ? n : -1;
}

void CByteReader::throwEndOfData()
{
    throw lum::base::ELogicError(kErrorEndOfData);
}

} // namespace Poker
