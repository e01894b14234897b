#include "forms/loader/cprogressstateholder.h"

#include "lum/system/cmutexguard.h"

namespace Poker::cc
{

using lum::base::system::CMutexGuard;

CProgressState CProgressStateHolder::getState(size_t index) const
{
    CMutexGuard guard(m_mutex);
    return index < m_states.size() ? m_states[index] : CProgressState();
}

void CProgressStateHolder::setState(const CProgressState& state, size_t index)
{
    CMutexGuard guard(m_mutex);
    if (m_states.size() <= index)
        m_states.resize(index + 1);
    CProgressState& stored = m_states[index];
    if (state.state == 3)
    {
        const auto value = static_cast<uint32_t>(state.value);
        const auto before = static_cast<uint32_t>(stored.value);
        // A report that goes back on the same file (its download started over) adds nothing.
        if (stored.fileName != state.fileName)
            m_bytesDownloaded += value;
        else if (value > before)
            m_bytesDownloaded += value - before;
    }
    stored = state;
}

void CProgressStateHolder::clearStates()
{
    CMutexGuard guard(m_mutex);
    m_states.clear();
    m_filesDone = 0;
    m_filesTotal = 0;
    m_bytesDownloaded = 0;
}

size_t CProgressStateHolder::filesDone() const
{
    CMutexGuard guard(m_mutex);
    return m_filesDone;
}

size_t CProgressStateHolder::filesTotal() const
{
    CMutexGuard guard(m_mutex);
    return m_filesTotal;
}

size_t CProgressStateHolder::bytesDownloaded() const
{
    CMutexGuard guard(m_mutex);
    return m_bytesDownloaded;
}

void CProgressStateHolder::setFilesTotal(size_t total)
{
    CMutexGuard guard(m_mutex);
    m_filesTotal = total;
}

void CProgressStateHolder::setFilesProgress(size_t done, size_t total)
{
    CMutexGuard guard(m_mutex);
    m_filesDone = done;
    m_filesTotal = total;
}

} // namespace Poker::cc
