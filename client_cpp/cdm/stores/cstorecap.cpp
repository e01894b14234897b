/*
 * Decides whether a store may grow and thins out the warnings about refused ids.
 */
#include "cdm/stores/cstorecap.h"

#include "lum/logging/clogger.h"

namespace Poker::cdm
{

namespace
{

lum::base::logging::CLogger s_capLogger("CDM.Stores");

} // namespace

CStoreCap::CStoreCap(const char* what, size_t limit) : m_what(what), m_limit(limit) {}

bool CStoreCap::admits(size_t size, uint32_t id)
{
    if (size < m_limit)
    {
        m_sinceFull = 0;
        return true;
    }
    ++m_refusals;
    // Tests the count before the increment: refusals 1, 1001 and 2001 since the last admission are
    // logged. An admission restarts this spacing but not m_refusals.
    if (m_sinceFull++ % 1000 == 0)
        LUM_LOG_WARN(s_capLogger, lum::base::CStringUtf8(m_what) + " store is full (" +
                                      lum::base::CStringUtf8::fromUInt64(m_limit) + " entries): ID = " +
                                      lum::base::CStringUtf8::fromUInt32(id) + " refused, " +
                                      lum::base::CStringUtf8::fromUInt64(m_refusals) + " refused so far");
    return false;
}

} // namespace Poker::cdm
