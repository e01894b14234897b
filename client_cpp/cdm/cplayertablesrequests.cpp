#include "cdm/cplayertablesrequests.h"

#include "lum/system/cmutexguard.h"

#include <algorithm>

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

void CPlayerTablesRequests::addRequest(uint32_t requestId)
{
    CMutexGuard guard(m_mutex);
    CPlayerTablesResult entry;
    entry.requestId = requestId;
    m_results.push_back(entry);
}

void CPlayerTablesRequests::setResult(uint32_t requestId, uint32_t playerId,
                                      const std::vector<std::pair<uint32_t, uint32_t>>& tableEntries)
{
    CMutexGuard guard(m_mutex);
    auto it = std::find_if(m_results.begin(), m_results.end(),
                           [requestId](const CPlayerTablesResult& r) { return r.requestId == requestId; });
    if (it == m_results.end())
        return;
    it->playerId = playerId;
    for (const auto& [tableId, entryIdx] : tableEntries)
        addTableEntry(*it, tableId, entryIdx);
}

void CPlayerTablesRequests::addTableEntry(CPlayerTablesResult& result, uint32_t tableId, uint32_t entryIdx)
{
    auto table = std::find_if(result.tables.begin(), result.tables.end(),
                              [tableId](const CPlayerTableEntries& t) { return t.tableId == tableId; });
    if (table == result.tables.end())
    {
        result.tables.push_back({tableId, {entryIdx}});
        return;
    }
    if (std::find(table->entryIdxs.begin(), table->entryIdxs.end(), entryIdx) == table->entryIdxs.end())
        table->entryIdxs.push_back(entryIdx);
}

CPlayerTablesResult CPlayerTablesRequests::result(uint32_t requestId) const
{
    CMutexGuard guard(m_mutex);
    for (const CPlayerTablesResult& r : m_results)
    {
        if (r.requestId == requestId)
            return r;
    }
    CPlayerTablesResult none;
    none.requestId = requestId;
    return none;
}

CPlayerTablesResult CPlayerTablesRequests::tablesOfPlayer(uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    CPlayerTablesResult merged;
    merged.playerId = playerId;
    for (const CPlayerTablesResult& r : m_results)
    {
        if (r.playerId != playerId)
            continue;
        for (const CPlayerTableEntries& table : r.tables)
        {
            for (uint32_t entryIdx : table.entryIdxs)
                addTableEntry(merged, table.tableId, entryIdx);
        }
    }
    return merged;
}

void CPlayerTablesRequests::eraseAnswered()
{
    CMutexGuard guard(m_mutex);
    m_results.erase(std::remove_if(m_results.begin(), m_results.end(),
                                   [](const CPlayerTablesResult& r) { return r.playerId != 0; }),
                    m_results.end());
}

void CPlayerTablesRequests::clear()
{
    CMutexGuard guard(m_mutex);
    m_results.clear();
}

} // namespace Poker::cdm
