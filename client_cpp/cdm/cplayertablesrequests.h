#pragma once

#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::cdm
{

// One table where a player sits, with his entry indexes there.
struct CPlayerTableEntries
{
    uint32_t tableId = 0;
    std::vector<uint32_t> entryIdxs;
};

// The answer to one question where a player sits; player id 0 until it came.
struct CPlayerTablesResult
{
    uint32_t playerId = 0;
    // In the order the tables first appeared.
    std::vector<CPlayerTableEntries> tables;
    uint32_t requestId = 0;
};

// The answers to the player-tables requests, one per request, kept by the request's message
// id for the forms that asked. Every operation runs under the store's mutex; readers return
// copies.
class CPlayerTablesRequests
{
public:
    void addRequest(uint32_t requestId);
    // Fills the request's entry; nothing for a request the store does not hold.
    void setResult(uint32_t requestId, uint32_t playerId,
                   const std::vector<std::pair<uint32_t, uint32_t>>& tableEntries);
    // Adds the entry index to the table's list (once), or the table with that one index.
    static void addTableEntry(CPlayerTablesResult& result, uint32_t tableId, uint32_t entryIdx);
    // The request's entry; an empty one with the id when the store does not hold it.
    CPlayerTablesResult result(uint32_t requestId) const;
    // Every answer about the player merged, request id 0.
    CPlayerTablesResult tablesOfPlayer(uint32_t playerId) const;
    void eraseAnswered();
    void clear();

private:
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::vector<CPlayerTablesResult> m_results;
};

} // namespace Poker::cdm
