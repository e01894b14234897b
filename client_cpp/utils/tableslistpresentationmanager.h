#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{
class CTableInfo;
}
namespace Poker::gui
{
class CSkinLS;
}

namespace Poker::utils
{

// The base of the list comparators: the name-then-id tie-break of two records.
class ListPresentationManagerItemComparatorBase
{
public:
    explicit ListPresentationManagerItemComparatorBase(bool ascending) : m_ascending(ascending) {}

    virtual lum::base::CStringUtf8 itemName(bool first) const = 0;
    virtual uint64_t itemId(bool first) const = 0;

    // Names as byte strings, then ids, each by direction.
    bool compareByNameThenId() const;

protected:
    ~ListPresentationManagerItemComparatorBase() = default;

    bool m_ascending;
};

class TablesListPresentationManagerItemComparator : public ListPresentationManagerItemComparatorBase
{
public:
    TablesListPresentationManagerItemComparator(bool ascending, const Poker::CTableInfo& a,
                                                const Poker::CTableInfo& b)
        : ListPresentationManagerItemComparatorBase(ascending), m_a(a), m_b(b)
    {
    }
    lum::base::CStringUtf8 itemName(bool first) const override;
    uint64_t itemId(bool first) const override;

private:
    const Poker::CTableInfo& m_a;
    const Poker::CTableInfo& m_b;
};

// A cell of a tables list (converts to its text), or the sort order of a column (called
// on two tables). A sorting field reads the server time once, when it is built.
class TablesListPresentationManagerItemField
{
public:
    TablesListPresentationManagerItemField(const Poker::CTableInfo* table,
                                           const lum::base::CStringUtf8* column, const gui::CSkinLS* skin);
    TablesListPresentationManagerItemField(const lum::base::CStringUtf8* column, bool ascending,
                                           const gui::CSkinLS* skin);

    // The cell's text; empty (logged) without a record or for an unknown column.
    operator lum::base::CStringUtf8() const;
    // True when a sorts before b.
    bool operator()(const Poker::CTableInfo& a, const Poker::CTableInfo& b) const;
    bool operator()(const Poker::CTableInfo* a, const Poker::CTableInfo* b) const { return (*this)(*a, *b); }

    const Poker::CTableInfo* m_ti;

private:
    const lum::base::CStringUtf8* m_column;
    bool m_flag;
    const gui::CSkinLS* m_skin;
    lum::base::CStringUtf8 m_serverNow;
};

class TablesListPresentationManager
{
public:
    // The nick the player search looked for, or "#no_nick#" when it found nobody.
    static lum::base::CStringUtf8 searchedNick;

    // Sorts the tables by the column, computing each table's sort keys once.
    static void sort(std::vector<const Poker::CTableInfo*>& tables, const lum::base::CStringUtf8& column,
                     bool ascending, const gui::CSkinLS& skin);
};

} // namespace Poker::utils
