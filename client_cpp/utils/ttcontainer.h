#pragma once

#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "utils/crecordstyle.h"
#include "utils/ttfilter.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Poker::utils
{

namespace containerdetail
{
inline uint32_t recordId(const Poker::CTableInfo& record)
{
    return record.m_tableId;
}
inline uint32_t recordId(const Poker::CTournamentInfo& record)
{
    return record.m_id;
}
inline bool matches(const TTFilter& filter, const Poker::CTableInfo& record)
{
    return filter.matchTable(record);
}
inline bool matches(const TTFilter& filter, const Poker::CTournamentInfo& record)
{
    return filter.matchTournament(record);
}
} // namespace containerdetail

// The list behind a lobby list: every record in the order added, the indices of the
// records that passed the last filtering, and the row style of each styled record.
template <typename T> class TTContainer
{
public:
    void add(const T& record)
    {
        m_vInfo.push_back(record);
        noteStyle(m_vInfo.back());
    }
    // Replaces every record with those fill(records) leaves in the vector of the current ones
    // (whose storage it may reuse), as Clear then add of each.
    template <typename Fill> void refill(Fill fill)
    {
        m_vOrder.clear();
        m_rowStyles.clear();
        fill(m_vInfo);
        for (const T& record : m_vInfo)
            noteStyle(record);
    }

    void Clear()
    {
        m_vInfo.clear();
        m_vOrder.clear();
        m_rowStyles.clear();
    }

    void ApplyFilter(TTFilter& filter)
    {
        m_vOrder.clear();
        if (m_vInfo.empty())
            return;
        filter.initDefaults();
        for (size_t i = 0; i < m_vInfo.size(); ++i)
        {
            if (containerdetail::matches(filter, m_vInfo[i]))
                m_vOrder.push_back(i);
        }
    }

    size_t AllCount() const { return m_vInfo.size(); }
    size_t FltCount() const { return m_vOrder.size(); }

    const T& AllAt(size_t i) const
    {
        assert(i < m_vInfo.size() && "i < m_vInfo.size()");
        return m_vInfo[i];
    }
    T& AllAt(size_t i)
    {
        assert(i < m_vInfo.size() && "i < m_vInfo.size()");
        return m_vInfo[i];
    }
    const T& FltAt(size_t i) const
    {
        assert(i < m_vOrder.size() && "i < m_vOrder.size()");
        assert(m_vOrder.at(i) < m_vInfo.size() && "m_vOrder.at( i ) < m_vInfo.size()");
        return m_vInfo[m_vOrder[i]];
    }
    T& FltAt(size_t i)
    {
        assert(i < m_vOrder.size() && "i < m_vOrder.size()");
        assert(m_vOrder.at(i) < m_vInfo.size() && "m_vOrder.at( i ) < m_vInfo.size()");
        return m_vInfo[m_vOrder[i]];
    }

    // Position in the filtered order of the first record with the id, or -1.
    int GetIdxById(uint32_t id) const
    {
        for (size_t i = 0; i < m_vOrder.size(); ++i)
        {
            assert(m_vOrder[i] < m_vInfo.size() && "m_vOrder[i] < m_vInfo.size()");
            if (containerdetail::recordId(m_vInfo[m_vOrder[i]]) == id)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Index in all records of the first record with the id, or -1.
    int IndexOfId(uint32_t id) const
    {
        for (size_t i = 0; i < m_vInfo.size(); ++i)
        {
            if (containerdetail::recordId(m_vInfo[i]) == id)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Removes record i; true when it was in the filtered order.
    bool RemoveAt(size_t i)
    {
        if (i >= m_vInfo.size())
            return false;
        if (!m_rowStyles.empty())
            m_rowStyles.erase(containerdetail::recordId(m_vInfo[i]));
        m_vInfo.erase(m_vInfo.begin() + static_cast<std::ptrdiff_t>(i));
        size_t found = m_vOrder.size();
        for (size_t p = 0; p < m_vOrder.size(); ++p)
        {
            if (m_vOrder[p] == i)
                found = p;
            else if (m_vOrder[p] > i)
                --m_vOrder[p];
        }
        if (found == m_vOrder.size())
            return false;
        m_vOrder.erase(m_vOrder.begin() + static_cast<std::ptrdiff_t>(found));
        return true;
    }

    // Sorts the filtered order by the records it points to; with no filtered records,
    // the records themselves.
    template <typename Compare> void Sort(Compare compare)
    {
        if (m_vOrder.empty())
        {
            std::sort(m_vInfo.begin(), m_vInfo.end(), compare);
            return;
        }
        std::sort(m_vOrder.begin(), m_vOrder.end(),
                  [this, &compare](size_t a, size_t b) { return compare(m_vInfo[a], m_vInfo[b]); });
    }

    // The ids of the filtered records, in their order.
    std::vector<uint32_t> FltIds() const
    {
        std::vector<uint32_t> ids;
        ids.reserve(m_vOrder.size());
        for (size_t i : m_vOrder)
            ids.push_back(containerdetail::recordId(m_vInfo[i]));
        return ids;
    }

    // Puts the filtered records listed in held back in held's order, ahead of the others, which
    // keep their order after them; whether the filtered ids are now exactly held (a list that
    // holds still while the player points at it: only its figures changed).
    bool HoldOrder(const std::vector<uint32_t>& held)
    {
        std::unordered_map<uint32_t, size_t> place;
        place.reserve(held.size());
        for (size_t p = 0; p < held.size(); ++p)
            place.emplace(held[p], p);
        const auto rank = [&](size_t record)
        {
            const auto it = place.find(containerdetail::recordId(m_vInfo[record]));
            return it == place.end() ? held.size() : it->second;
        };
        std::stable_sort(m_vOrder.begin(), m_vOrder.end(),
                         [&rank](size_t a, size_t b) { return rank(a) < rank(b); });
        return FltIds() == held;
    }

    // HoldOrder after a sort: whether the sort had changed the filtered order (its order is then
    // due when the hold ends).
    bool HoldOrderOverSort(const std::vector<uint32_t>& held)
    {
        const std::vector<uint32_t> sorted = FltIds();
        HoldOrder(held);
        return FltIds() != sorted;
    }

    // The style of the record id; nullptr when it has none.
    const CRecordStyle* styleOf(uint32_t id) const
    {
        const auto it = m_rowStyles.find(id);
        return it != m_rowStyles.end() ? &it->second : nullptr;
    }

private:
    void noteStyle(const T& record)
    {
        const uint32_t id = containerdetail::recordId(record);
        CRecordStyle style(record.m_style);
        if (style.valid)
            m_rowStyles.emplace(id, std::move(style));
        else
            m_rowStyles.erase(id);
    }

public:
    std::vector<T> m_vInfo;
    std::vector<size_t> m_vOrder;
    std::unordered_map<uint32_t, CRecordStyle> m_rowStyles;
};

} // namespace Poker::utils
