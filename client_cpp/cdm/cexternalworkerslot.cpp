#include "cdm/cexternalworkerslot.h"

namespace Poker::cdm
{

void CExternalWorkerSlot::set(IExternalWorker* worker)
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    m_worker = worker;
}

void CExternalWorkerSlot::remove(IExternalWorker* worker)
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    if (m_worker == worker)
        m_worker = nullptr;
}

IExternalWorker* CExternalWorkerSlot::worker()
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_worker;
}

bool CExternalWorkerSlot::isAtRest()
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_worker == nullptr || m_worker->isAtRest();
}

void CExternalWorkerSlot::runCycle()
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    if (m_worker != nullptr)
        m_worker->work();
}

} // namespace Poker::cdm
