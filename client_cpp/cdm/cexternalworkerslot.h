#pragma once

#include "cdm/iexternalworker.h"

#include <mutex>

namespace Poker::cdm
{

// The data model's external-worker slot. runCycle() and remove() exclude each
// other, so a worker is never removed while its work runs on the data-model
// thread. The worker may remove itself from inside its work.
class CExternalWorkerSlot
{
public:
    void set(IExternalWorker* worker);
    // Clears the slot when it holds the worker; waits for a running cycle to leave.
    void remove(IExternalWorker* worker);
    IExternalWorker* worker();
    // Runs the installed worker's work, if any.
    void runCycle();
    // No worker, or one at rest.
    bool isAtRest();

private:
    std::recursive_mutex m_mutex;
    IExternalWorker* m_worker = nullptr;
};

} // namespace Poker::cdm
