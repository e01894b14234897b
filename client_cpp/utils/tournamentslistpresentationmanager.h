#pragma once

#include "lum/base/cstringutf8.h"
#include "utils/tableslistpresentationmanager.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker
{
class CTournamentInfo;
class CTournamentInfoEx;
} // namespace Poker

namespace Poker::utils
{

using TournamentInfoExMap = std::map<uint32_t, Poker::CTournamentInfoEx>;

class TournamentsListPresentationManagerItemComparator : public ListPresentationManagerItemComparatorBase
{
public:
    TournamentsListPresentationManagerItemComparator(bool ascending, const Poker::CTournamentInfo& a,
                                                     const Poker::CTournamentInfo& b, bool nameFlag)
        : ListPresentationManagerItemComparatorBase(ascending), m_a(a), m_b(b), m_nameFlag(nameFlag)
    {
    }
    lum::base::CStringUtf8 itemName(bool first) const override;
    uint64_t itemId(bool first) const override;

private:
    const Poker::CTournamentInfo& m_a;
    const Poker::CTournamentInfo& m_b;
    bool m_nameFlag;
};

// A cell of a tournaments list (converts to its text), or the sort order of a column.
class TournamentsListPresentationManagerItemField
{
public:
    TournamentsListPresentationManagerItemField(const Poker::CTournamentInfo* tournament,
                                                const lum::base::CStringUtf8* column,
                                                const gui::CSkinLS* skin, const TournamentInfoExMap* extended,
                                                bool nameFlag);
    TournamentsListPresentationManagerItemField(const lum::base::CStringUtf8* column, bool ascending,
                                                const gui::CSkinLS* skin, bool groupByState,
                                                const TournamentInfoExMap* extended);

    // The cell's text; empty (logged) without a record or for an unknown column.
    operator lum::base::CStringUtf8() const;
    // True when a sorts before b.
    bool operator()(const Poker::CTournamentInfo& a, const Poker::CTournamentInfo& b) const;
    bool operator()(const Poker::CTournamentInfo* a, const Poker::CTournamentInfo* b) const
    {
        return (*this)(*a, *b);
    }

    const Poker::CTournamentInfo* m_ti;

private:
    friend class TournamentsListPresentationManager;

    const TournamentInfoExMap* m_extended;
    const lum::base::CStringUtf8* m_column;
    bool m_flag;
    const gui::CSkinLS* m_skin;
    bool m_groupByState;
    bool m_nameFlag;
};

class TournamentsListPresentationManager
{
public:
    static lum::base::CStringUtf8 stateText(const Poker::CTournamentInfo& tournament,
                                            const gui::CSkinLS& skin, const lum::base::CStringUtf8& prefix);
    // "%1 + %2" (buy-in; fee and bounty) when the fee is not 0 and the pattern holds a '+'.
    // Amounts of another money type than the tournament's are further " + " parts.
    static bool buyInWithFeeText(const TournamentsListPresentationManagerItemField& field,
                                 const Poker::CTournamentInfo& tournament,
                                 const lum::base::CStringUtf8& patternKey, lum::base::CStringUtf8& text);
    // Sorts by the column, computing each tournament's sort keys once.
    static void sort(std::vector<const Poker::CTournamentInfo*>& tournaments,
                     const lum::base::CStringUtf8& column, bool ascending, const gui::CSkinLS& skin,
                     bool groupByState = false, const TournamentInfoExMap* extended = nullptr);
};

// -1 when a sorts first by the finished-state order (others, then completed, then
// cancelled), 1 when b does, 0 otherwise.
int compareTournamentStates(const Poker::CTournamentInfo& a, const Poker::CTournamentInfo& b);

} // namespace Poker::utils
