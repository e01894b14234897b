/*
 * Writes bytes into a fixed area or onto the end of a string, and reads them from a fixed range,
 * with a standard stream over either on demand. A string target is first collected in the writer's
 * scratch array and moves into the string when that runs out or finish() is called. The writer and
 * its stream share one cursor: handOut() lends it to the stream, and takeBackFromStream() brings
 * back the position the stream reached.
 */
#include "serializer/cbytecursor.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <vector>

namespace Poker
{

CByteWriter::CByteWriter(std::string& target)
    : m_base(m_scratch), m_cur(m_scratch), m_end(m_scratch + kScratchSize), m_limit(m_end), m_target(&target),
      m_origin(target.size())
{
}

CByteWriter::CByteWriter(char* data, std::size_t capacity)
    : m_base(data), m_cur(data), m_end(data + capacity), m_limit(m_end)
{
}

CByteWriter::~CByteWriter()
{
    finish();
}

// Leaves the string holding its original content plus exactly the bytes written: scratch is
// appended, while a string already grown in place is cut back from its spare room. Calling it
// again without new writes changes nothing.
void CByteWriter::finish()
{
    takeBack();
    if (m_target == nullptr)
        return;
    const std::size_t used = written();
    if (inScratch())
        m_target->append(m_scratch, used);
    else
        m_target->resize(m_origin + used);
    // Written in place from here on; the next byte grows the string.
    m_base = &(*m_target)[0] + m_origin;
    m_cur = m_base + used;
    m_end = m_cur;
    m_limit = m_cur;
}

std::ostream& CByteWriter::stream()
{
    takeBack();
    if (!m_stream)
        m_stream.emplace(*this);
    handOut();
    return m_stream->os;
}

void CByteWriter::takeBackFromStream()
{
    m_cur = m_stream->buf.position();
    m_stream->buf.attach(nullptr, nullptr);
    m_end = m_limit;
    m_streamOut = false;
}

void CByteWriter::handOut()
{
    m_stream->buf.attach(m_cur, m_limit);
    // Hides the free room from the writer while the stream uses it; m_limit keeps the real end so
    // that takeBackFromStream() can restore it.
    m_end = m_cur;
    m_streamOut = true;
}

bool CByteWriter::grow(std::size_t n)
{
    if (m_target == nullptr)
    {
        m_overflowed = true;
        return false;
    }
    const std::size_t used = written();
    const std::size_t size = inScratch() ? m_origin : m_target->size();
    // Doubling keeps repeated growth cheap, and the second term guarantees room for n. With
    // m_origin 1000, used 300 and n 50 while in scratch, the first two candidates are 2000 and
    // 1350.
    m_target->resize(std::max({size * 2, m_origin + used + n, m_origin + 2 * kScratchSize}));
    char* base = &(*m_target)[0] + m_origin;
    if (inScratch())
        std::memcpy(base, m_scratch, used);
    // The resize may have moved the string's storage, so each pointer is derived afresh from the
    // new base.
    m_base = base;
    m_cur = base + used;
    m_limit = &(*m_target)[0] + m_target->size();
    m_end = m_limit;
    return true;
}

void CByteWriter::putSlow(const void* data, std::size_t n)
{
    takeBack();
    // The room may only have been hidden by handOut(), so it is measured again once the cursor is
    // back.
    if (n <= static_cast<std::size_t>(m_end - m_cur))
    {
        put(data, n);
        return;
    }
    if (!grow(n))
        throw lum::base::ELogicError(kErrorWriteFailed);
    std::memcpy(m_cur, data, n);
    m_cur += n;
}

// Returns a place for n bytes without advancing the cursor. A fixed area that is too small gives
// null, and m_overflowed stays untouched, since grow() isn't called.
char* CByteWriter::reserveSlow(std::size_t n)
{
    takeBack();
    if (n <= static_cast<std::size_t>(m_end - m_cur))
        return m_cur;
    if (m_target == nullptr)
        return nullptr;
    grow(n);
    return m_cur;
}

std::size_t CByteWriter::putSome(const char* data, std::size_t n)
{
    takeBack();
    if (n > static_cast<std::size_t>(m_end - m_cur) && !grow(n))
        n = static_cast<std::size_t>(m_end - m_cur);
    if (n != 0)
    {
        std::memcpy(m_cur, data, n);
        m_cur += n;
    }
    return n;
}

// Runs when the lent area is full. putSome() takes the cursor back and may move the storage, so
// handOut() has to attach the new area afterwards.
CByteWriter::CStreamBuf::int_type CByteWriter::CStreamBuf::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    const bool taken = m_owner.putSome(&c, 1) == 1;
    m_owner.handOut();
    return taken ? ch : traits_type::eof();
}

std::streamsize CByteWriter::CStreamBuf::xsputn(const char* s, std::streamsize n)
{
    if (n <= 0)
        return 0;
    // A fixed area takes what fits; the short count fails the caller's write.
    const std::size_t taken = m_owner.putSome(s, static_cast<std::size_t>(n));
    m_owner.handOut();
    return static_cast<std::streamsize>(taken);
}

CByteReader::CByteReader(const char* data, std::size_t size)
{
    // The cast only satisfies setg(). The bytes are not copied, so they must outlive the reader.
    char* p = const_cast<char*>(data);
    setg(p, p, p + size);
}

namespace
{

// Streams of readers gone, for the next readers of the thread (readers nest: a record may read
// through a reader of its own while another's stream is out).
std::vector<std::unique_ptr<std::istream>>& keptStreams()
{
    thread_local std::vector<std::unique_ptr<std::istream>> kept;
    return kept;
}

constexpr std::size_t kMaxKeptStreams = 8;

} // namespace

CByteReader::~CByteReader()
{
    if (!m_stream)
        return;
    // A kept stream outlives this reader and must not go on pointing at it.
    m_stream->rdbuf(nullptr);
    auto& kept = keptStreams();
    if (kept.size() < kMaxKeptStreams)
        kept.push_back(std::move(m_stream));
}

std::istream& CByteReader::stream()
{
    if (!m_stream)
    {
        auto& kept = keptStreams();
        if (kept.empty())
        {
            m_stream = std::make_unique<std::istream>(static_cast<std::streambuf*>(this));
        }
        else
        {
            m_stream = std::move(kept.back());
            kept.pop_back();
            // As a new stream has it: no exceptions, default flags, good state.
            m_stream->exceptions(std::ios_base::goodbit);
            m_stream->flags(std::ios_base::skipws | std::ios_base::dec);
            // Setting the buffer also clears the bad state that the null buffer left behind.
            m_stream->rdbuf(this);
        }
    }
    return *m_stream;
}

std::streamsize CByteReader::showmanyc()
{
    const std::streamsize n = egptr() - gptr();
    // For a stream buffer, -1 says that no more characters will come, whereas 0 would leave it
    // open.
    return n > 0 ? n : -1;
}

void CByteReader::throwEndOfData()
{
    throw lum::base::ELogicError(kErrorEndOfData);
}

} // namespace Poker
