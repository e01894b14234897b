/*
 * Helpers shared by dialogs that show a TournamentGridList in a CGrid. A grid row is an index into
 * the list's filtered order, so the row lookups check it against FltCount before using it. Sorting
 * reorders the list, and the grid then has to be refreshed to show the new order.
 */
#include "forms/tournamentregistration/tournamentgridlist.h"

#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/tournamentslistpresentationmanager.h"
#include "utils/ttfilter.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kLobbyInfoRequest = 48;

} // namespace

void applyDefaultTournamentFilter(TournamentGridList& list)
{
    utils::TTFilter filter(CStringUtf8(), false, '_', false);
    filter.initDefaults();
    // m_vOrder takes positions in the full list and is appended to, not cleared, so it has to be
    // empty beforehand or tournaments would be listed twice.
    for (size_t i = 0; i < list.AllCount(); ++i)
        if (filter.matchTournament(list.AllAt(i)))
            list.m_vOrder.push_back(i);
}

int selectedTournamentRow(const scl::CGrid& grid, const TournamentGridList& list)
{
    const int row = grid.isWindow() ? grid.selectedRow() : -1;
    return row >= 0 && row < static_cast<int>(list.FltCount()) ? row : -1;
}

const Poker::CTournamentInfo* tournamentAtRow(const TournamentGridList& list, int row)
{
    // The pointer refers to the list's own record, so it must not be kept across a change to the
    // list.
    return row >= 0 && row < static_cast<int>(list.FltCount()) ? &list.FltAt(size_t(row)) : nullptr;
}

CStringUtf8 tournamentCellText(const TournamentGridList& list, int row, const CStringUtf8& columnId,
                               const gui::CSkinLS* skin)
{
    const Poker::CTournamentInfo* tournament = tournamentAtRow(list, row);
    if (tournament == nullptr)
        return CStringUtf8();
    return utils::TournamentsListPresentationManagerItemField(tournament, &columnId, skin, nullptr, false);
}

void sortTournaments(TournamentGridList& list, const CStringUtf8& columnId, bool ascending,
                     const gui::CSkinLS* skin)
{
    const utils::TournamentsListPresentationManagerItemField order(&columnId, ascending, skin, false,
                                                                   nullptr);
    if (list.FltCount() > 0)
        list.Sort(order);
}

void refreshGridRows(scl::CGrid& grid)
{
    if (grid.isWindow())
        grid.applySortIndicator();
}

void reselectGridRow(scl::CGrid& grid, scl::IGridEvents& events, int remembered, int rowCount)
{
    refreshGridRows(grid);
    if (rowCount > 0 && grid.isWindow())
    {
        // With row 4 remembered and 3 rows left, row 2 is selected.
        const int row = std::min(remembered, rowCount - 1);
        grid.selectRow(row);
        events.gridSelChanged(&grid, row, -1);
    }
    // Outside the block above so that an empty grid gets the focus too.
    if (grid.isWindow())
        grid.setFocus();
}

void askLobbyTournamentInfo(uint32_t tournamentId, const void* requester)
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    // The check includes the id, so a pending request for one tournament does not hold back a
    // request for another.
    if (!services.hasPendingRequestWithField(kLobbyInfoRequest, "tournamentId", tournamentId))
        services.requestLobbyTournamentInfo(tournamentId, requester);
}

void showTournamentDescription(scl::IStatic& text, const CStringUtf8& description)
{
    if (!scl::WIN(&text)->isWindow())
        return;
    scl::WIN(&text)->setText(description + "\n");
    // The paragraph tags make the text rich text, which Qt wraps in a tool tip; an empty
    // description clears the tip instead of leaving an empty paragraph.
    scl::CTRL(&text)->setToolTip(description.empty() ? CStringUtf8() : "<p>" + description + "</p>");
}

} // namespace Poker::forms
