#pragma once

#include "utils/tableslistpresentationmanager.h"

#include <cstdint>

namespace Poker
{
class CHandHistoryRec;
class CHistoryPlayerInTournamentRec;
} // namespace Poker
namespace Poker::cdm
{
class CTablesStore;
}

namespace Poker::utils
{

// The order of two played hands by a column of the hand history lists; every chain of keys
// ends in the table name, then the table id. The "pot" order reads the tables' money types
// from the store (a table it does not know counts as real money, 'R').
class CHandHistoryComparator : public ListPresentationManagerItemComparatorBase
{
public:
    CHandHistoryComparator(const lum::base::CStringUtf8& columnId, bool ascending,
                           const cdm::CTablesStore* tables);

    bool operator()(const Poker::CHandHistoryRec& a, const Poker::CHandHistoryRec& b) const;

    lum::base::CStringUtf8 itemName(bool first) const override;
    uint64_t itemId(bool first) const override;

    // The money type of a hand's table: the store's, 'R' when it does not know the table.
    static int32_t tableMoneyType(const cdm::CTablesStore* tables, uint32_t tableId);

private:
    template <typename T> int order(const T& a, const T& b) const;

    lum::base::CStringUtf8 m_columnId;
    const cdm::CTablesStore* m_tables;
    mutable const Poker::CHandHistoryRec* m_a = nullptr;
    mutable const Poker::CHandHistoryRec* m_b = nullptr;
};

// The order of two tournament entries of the player by a column of the tournament lists; every
// chain ends in the tournament name, then its id.
class CHistoryPlayerInTournamentComparator : public ListPresentationManagerItemComparatorBase
{
public:
    CHistoryPlayerInTournamentComparator(const lum::base::CStringUtf8& columnId, bool ascending);

    bool operator()(const Poker::CHistoryPlayerInTournamentRec& a,
                    const Poker::CHistoryPlayerInTournamentRec& b) const;

    lum::base::CStringUtf8 itemName(bool first) const override;
    uint64_t itemId(bool first) const override;

private:
    template <typename T> int order(const T& a, const T& b) const;

    lum::base::CStringUtf8 m_columnId;
    mutable const Poker::CHistoryPlayerInTournamentRec* m_a = nullptr;
    mutable const Poker::CHistoryPlayerInTournamentRec* m_b = nullptr;
};

} // namespace Poker::utils
