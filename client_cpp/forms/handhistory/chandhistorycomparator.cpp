/*
 * Orders hand records and tournament records for sorted lists by the column id and direction given
 * at construction. The column's key is turned into -1, 0 or 1, some columns add further keys for
 * ties, and records still equal go to the base class's comparison by name and id. That comparison
 * gets its values from itemName and itemId, so operator() first stores the addresses of the
 * current pair. Because of this shared state, one comparator object must not compare two pairs at
 * the same time.
 */
#include "forms/handhistory/chandhistorycomparator.h"

#include "cdm/stores/ctablesstore.h"
#include "records/game/chandhistoryrec.h"
#include "records/table/ctableinfopermanent.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "utils/pokerformatter.h"

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{

// -1: a first, 1: b first, 0: equal under the key (in the comparator's direction).
template <typename T> int directedOrder(const T& a, const T& b, bool ascending)
{
    // Equality must be settled first: descending takes "not less" as a before b, so equal keys
    // would each come before the other and break the strict ordering a sort needs. Keys 3 and 5
    // give -1 ascending and 1 descending.
    if (a == b)
        return 0;
    const bool less = a < b;
    return (ascending ? less : !less) ? -1 : 1;
}

} // namespace

CHandHistoryComparator::CHandHistoryComparator(const CStringUtf8& columnId, bool ascending,
                                               const cdm::CTablesStore* tables)
    : ListPresentationManagerItemComparatorBase(ascending), m_columnId(columnId), m_tables(tables)
{
}

template <typename T> int CHandHistoryComparator::order(const T& a, const T& b) const
{
    return directedOrder(a, b, m_ascending);
}

// A missing store, an unlisted table and game type 0 all count as 'R', so the pot column can group
// every hand without failing.
int32_t CHandHistoryComparator::tableMoneyType(const cdm::CTablesStore* tables, uint32_t tableId)
{
    // A table kept only for a replay (game type 0) is not known either.
    if (tables == nullptr || !tables->hasTable(tableId))
        return 'R';
    const CTableInfoPermanent table = tables->getTableInfoPermanent(tableId);
    return table.m_gameType == 0 ? 'R' : table.m_moneyType;
}

bool CHandHistoryComparator::operator()(const CHandHistoryRec& a, const CHandHistoryRec& b) const
{
    // The addresses serve itemName and itemId during this call; the records belong to the caller,
    // so the pointers must not be relied on later.
    m_a = &a;
    m_b = &b;
    int result = 0;
    if (m_columnId == "table_name")
    {
        result = order(a.m_tableName, b.m_tableName);
        // Different tables can share a name, so the table id keeps the hands of each together and
        // the game id orders them within it.
        if (result == 0)
            result = order(a.m_tableId, b.m_tableId);
        if (result == 0)
            result = order(a.m_gameId, b.m_gameId);
    }
    else if (m_columnId == "game_stamp")
    {
        result = order(a.m_gameEnd, b.m_gameEnd);
        if (result == 0)
            result = order(a.m_gameId, b.m_gameId);
    }
    else if (m_columnId == "result")
    {
        result = order(a.m_result, b.m_result);
        if (result == 0)
            result = order(a.m_gameId, b.m_gameId);
    }
    else if (m_columnId == "hand_cards")
    {
        // The cards compare by their text, not by their strength in the game, and there is no
        // tie-break by game id here.
        result = order(cardsSetText(a.m_handCards), cardsSetText(b.m_handCards));
    }
    else if (m_columnId == "pot")
    {
        // The money type comes before the amount, as pots in different kinds of money cannot be
        // ranked by size. Ascending, a type code below 'R' precedes 'R' whatever the pots are;
        // descending turns the groups round as well.
        result = order(tableMoneyType(m_tables, a.m_tableId), tableMoneyType(m_tables, b.m_tableId));
        if (result == 0)
            result = order(static_cast<int64_t>(a.m_gamePot), static_cast<int64_t>(b.m_gamePot));
    }
    else
    {
        // Any other column id, an unknown one included, sorts by game id.
        result = order(a.m_gameId, b.m_gameId);
    }
    // The direction is already worked into the result, so a negative value means a goes first both
    // ascending and descending.
    if (result != 0)
        return result < 0;
    return compareByNameThenId();
}

CStringUtf8 CHandHistoryComparator::itemName(bool first) const
{
    const CHandHistoryRec* record = first ? m_a : m_b;
    return record ? record->m_tableName : CStringUtf8();
}

uint64_t CHandHistoryComparator::itemId(bool first) const
{
    const CHandHistoryRec* record = first ? m_a : m_b;
    // This is the table's id, not the hand's, so two hands of one table look alike to the base
    // comparison.
    return record ? record->m_tableId : 0;
}

CHistoryPlayerInTournamentComparator::CHistoryPlayerInTournamentComparator(const CStringUtf8& columnId,
                                                                           bool ascending)
    : ListPresentationManagerItemComparatorBase(ascending), m_columnId(columnId)
{
}

template <typename T> int CHistoryPlayerInTournamentComparator::order(const T& a, const T& b) const
{
    return directedOrder(a, b, m_ascending);
}

bool CHistoryPlayerInTournamentComparator::operator()(const CHistoryPlayerInTournamentRec& a,
                                                      const CHistoryPlayerInTournamentRec& b) const
{
    // As with the hands, the pair must be stored before the base comparison can ask for names and
    // ids.
    m_a = &a;
    m_b = &b;
    int result = 0;
    if (m_columnId == "start")
    {
        result = order(a.m_startDate, b.m_startDate);
    }
    else if (m_columnId == "buy-in")
    {
        // Buy-ins are compared by size only within the same money type.
        result = order(a.m_moneyType, b.m_moneyType);
        if (result == 0)
            result = order(static_cast<int64_t>(a.m_totalBuyIn), static_cast<int64_t>(b.m_totalBuyIn));
    }
    else if (m_columnId == "place")
    {
        // Only m_placeFrom counts; records that share it are left to the comparison by name and
        // id.
        result = order(static_cast<int32_t>(a.m_placeFrom), static_cast<int32_t>(b.m_placeFrom));
    }
    else if (m_columnId == "prize")
    {
        // The second prize matters only between equal main prizes: ascending, 100 with 5 comes
        // before 100 with 20, and both come before 200 with 0.
        result = order(static_cast<int64_t>(a.m_mainPrizeAmount), static_cast<int64_t>(b.m_mainPrizeAmount));
        if (result == 0)
            result = order(static_cast<int64_t>(a.m_secondPrizeAmount),
                           static_cast<int64_t>(b.m_secondPrizeAmount));
        // Without a ticket first ascending, with one first descending.
        if (result == 0)
            result = order(a.m_isTicket ? 1 : 0, b.m_isTicket ? 1 : 0);
    }
    // An unknown column id leaves the result at 0, so the order then comes wholly from the base
    // comparison, while the hand comparator falls back on the game id.
    if (result != 0)
        return result < 0;
    return compareByNameThenId();
}

CStringUtf8 CHistoryPlayerInTournamentComparator::itemName(bool first) const
{
    const CHistoryPlayerInTournamentRec* record = first ? m_a : m_b;
    return record ? record->m_tournamentName : CStringUtf8();
}

uint64_t CHistoryPlayerInTournamentComparator::itemId(bool first) const
{
    const CHistoryPlayerInTournamentRec* record = first ? m_a : m_b;
    return record ? record->m_tournamentId : 0;
}

} // namespace Poker::utils
