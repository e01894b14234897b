#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/system/crecursivemutex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::cc
{

// One report of the updater: the stage (0 initializing .. 7 cancelled), the file it names, the
// bar's value and maximum, and the result text.
struct CProgressState
{
    int32_t state = 0;
    lum::base::CStringUtf8 fileName;
    int32_t maximum = 0;
    int32_t value = 0;
    lum::base::CStringUtf8 message;
};

// The updater's reports per download slot (slot 0 also carries the stage and the result), the
// file counters and the bytes downloaded in this attempt. The worker's thread writes, the GUI
// thread reads; everything goes through the one mutex.
class CProgressStateHolder
{
public:
    // A copy of the slot's state; an empty state beyond the list.
    CProgressState getState(size_t index) const;
    // Stores the state at the slot (the list grows with empty states). A downloading state adds
    // the bytes it grew by: its whole value for another file, the difference for the same one.
    void setState(const CProgressState& state, size_t index);
    // Empties the list and the counters.
    void clearStates();

    size_t filesDone() const;
    size_t filesTotal() const;
    size_t bytesDownloaded() const;
    void setFilesTotal(size_t total);
    void setFilesProgress(size_t done, size_t total);

private:
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::vector<CProgressState> m_states;
    size_t m_filesDone = 0;
    size_t m_filesTotal = 0;
    size_t m_bytesDownloaded = 0;
};

} // namespace Poker::cc
