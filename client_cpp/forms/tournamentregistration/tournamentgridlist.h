#pragma once

#include "lum/base/cstringutf8.h"
#include "records/tournament/ctournamentinfo.h"
#include "utils/ttcontainer.h"

namespace Poker::gui
{
class CSkinLS;
}

namespace Poker::scl
{
class CGrid;
class IGridEvents;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

// The tournaments a registration dialog's grid lists; its rows are the filtered ones.
using TournamentGridList = utils::TTContainer<Poker::CTournamentInfo>;

// Lists the tournaments the lobby's default filter lets through, in the order they were added.
void applyDefaultTournamentFilter(TournamentGridList& list);
// The list's row the grid selects, or -1.
int selectedTournamentRow(const scl::CGrid& grid, const TournamentGridList& list);
// The row's tournament, or null outside the list's rows.
const Poker::CTournamentInfo* tournamentAtRow(const TournamentGridList& list, int row);
// The lobby's text for the row's column; empty outside the list's rows.
lum::base::CStringUtf8 tournamentCellText(const TournamentGridList& list, int row,
                                          const lum::base::CStringUtf8& columnId, const gui::CSkinLS* skin);
// Orders the list's rows like the lobby orders the column.
void sortTournaments(TournamentGridList& list, const lum::base::CStringUtf8& columnId, bool ascending,
                     const gui::CSkinLS* skin);

// Shows the grid's rows again, in its sort order.
void refreshGridRows(scl::CGrid& grid);
// Shows the grid's new rows, selects the remembered row (the last one when fewer rows remain), tells
// the events of it and focuses the grid.
void reselectGridRow(scl::CGrid& grid, scl::IGridEvents& events, int remembered, int rowCount);

// Asks the lobby's information on the tournament unless a request for it is already on its way.
void askLobbyTournamentInfo(uint32_t tournamentId, const void* requester);
// Shows the selected tournament's description in the text, whole in its tool tip.
void showTournamentDescription(scl::IStatic& text, const lum::base::CStringUtf8& description);

} // namespace Poker::forms
