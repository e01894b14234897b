#include "lum/logging/cbufferappender.h"

#include "lum/system/cmutexguard.h"

namespace lum::base::logging
{

using lum::base::system::CMutexGuard;

CBufferAppender::CBufferAppender(const lum::base::CStringUtf8& name, int level,
                                 const lum::base::CStringUtf8& baseDirectory)
    : IAppender(name, level, baseDirectory), m_text(256)
{
}

void CBufferAppender::write(const char* text, size_t length, int)
{
    CMutexGuard guard(m_mutex);
    if (length + m_text.size() > MaxSize)
        m_text = m_text.right(KeptCharacters);
    // Records are built as valid UTF-8; an invalid text is refused by the string.
    m_text += lum::base::CStringUtf8(text);
}

bool CBufferAppender::isEmpty()
{
    CMutexGuard guard(m_mutex);
    return m_text.empty();
}

lum::base::CStringUtf8 CBufferAppender::text()
{
    CMutexGuard guard(m_mutex);
    return m_text;
}

void CBufferAppender::clear()
{
    CMutexGuard guard(m_mutex);
    m_text.clear();
}

} // namespace lum::base::logging
