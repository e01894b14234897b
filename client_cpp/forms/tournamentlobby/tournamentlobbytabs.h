#pragma once
// Pieces that the combined tournament lobby's tabs share: store reads, the prize row and level
// texts, the grids' player-label and country-flag entries, and the information blocks a tab
// embeds.

#include "cdm/stores/ctournamentsstore.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ctournamentlevelscomparator.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{
class CPlayerInTournamentInfo;
class CTournamentPrizeDistribution;
} // namespace Poker
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class CTablesStore;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::gui
{
class CSkinLS;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::forms::lobbytabs
{

const cdm::CTournamentsStore* tournamentsStore();
const cdm::CTablesStore* tablesStore();
// The store's copy; the default record (state 'A') when the tournament is unknown.
Poker::CTournamentInfoEx tournamentRecord(uint32_t tournamentId);
std::vector<Poker::CPlayerInTournamentInfo> tournamentPlayers(uint32_t tournamentId);
cdm::CTournamentLevelInfo tournamentLevel(uint32_t tournamentId);

// formatFunds with the lobby's display flags (grouped, zero integer, no zero fraction).
lum::base::CStringUtf8 funds(int64_t amount, int32_t moneyType);
lum::base::CStringUtf8 decimal(uint64_t value);
// The shown name; "nick-with-entry" with the entry counted from 1 when the player has several.
lum::base::CStringUtf8 nameWithEntry(const gui::CSkinLS& skin, const lum::base::CStringUtf8& nick,
                                     const lum::base::CStringUtf8& display, uint64_t entryIdx,
                                     uint64_t entryCnt);

// --- prize rows
// A row that carries a prize: an amount, a ticket, a fifty-fifty value or a special prize.
bool carriesPrize(const Poker::CTournamentPrizeDistribution& row);
std::vector<Poker::CTournamentPrizeDistribution> prizeRows(uint32_t tournamentId);
// "place" and "prize" cells of a prize row; any other column is empty.
lum::base::CStringUtf8 prizeRowText(const gui::CSkinLS& skin, const Poker::CTournamentPrizeDistribution& row,
                                    const lum::base::CStringUtf8& column,
                                    const Poker::CTournamentInfoEx& info);
// The text id of the note that replaces the prize list (prizes shared when the playing time
// runs out), or null.
const char* prizeNoteTextId(const Poker::CTournamentInfoEx& info);

// --- level rows
std::vector<utils::TournamentLevelRow> levelRows(const Poker::CTournamentInfoEx& info);
lum::base::CStringUtf8 levelCellText(const utils::TournamentLevelRow& row,
                                     const lum::base::CStringUtf8& column,
                                     const Poker::CTournamentInfoEx& info);
// The running level ('R'), the first level while seating ('S'); none otherwise.
bool isCurrentLevel(const utils::TournamentLevelRow& row, const Poker::CTournamentInfoEx& info,
                    const cdm::CTournamentLevelInfo& level);

// --- grids
// The colour of the attribute "color" of the node; false when absent or empty.
bool readItemColor(gui::IPokerDialog& dialog, const lum::base::CStringUtf8& node, scl::CColor& color);
// "player-<id>" squares of the player's label colours (tooltip: the player's note).
void addPlayerLabelEntries(const gui::CSkinLS& skin, const std::vector<scl::CGrid*>& grids);
// The flag of every country (tooltip: its name) and "??", for the grids given.
void addCountryFlagEntries(gui::IPokerDialog& dialog, const lum::base::CStringUtf8& skinPath,
                           const std::vector<scl::CGrid*>& grids);
bool hasLabelColor(uint32_t playerId);
// The "player" cell: the label icon's room in front when the player has a label colour.
lum::base::CStringUtf8 withLabelOffset(const gui::CSkinLS& skin, uint32_t playerId,
                                       const lum::base::CStringUtf8& text);
// "knockout" (the bounty on a player other than the user) and the player's label icon.
std::vector<scl::CGridIconInfo> playerIcons(const gui::CSkinLS& skin, const Poker::CTournamentInfoEx& info,
                                            uint32_t playerId, bool bounty, bool pro);
scl::CGridIconInfo countryIcon(const lum::base::CStringUtf8& country);
bool isOwnPlayer(uint32_t playerId);

// --- information blocks a tab embeds
using BlockFactory = gui::IPokerPanel* (*)(int, cdm::IClientSessionState*, cc::CNotificationPump*, uint32_t,
                                           const lum::base::CStringUtf8&);
// The block T::create builds, as the panel a tab embeds; null when it builds none.
template <typename T>
gui::IPokerPanel* makeBlock(int subsystem, cdm::IClientSessionState* model, cc::CNotificationPump* pump,
                            uint32_t tournamentId, const lum::base::CStringUtf8& path)
{
    T* block = T::create(subsystem, model, pump, tournamentId, path);
    return block ? block->panel() : nullptr;
}
// Rebuilds the block when it was built for another display state (node found from the tab's
// node, errors reported once through errorShown), then places it at the position node when
// one is given and shows it.
void showInfoBlock(gui::IPokerDialog& tab, int subsystem, cdm::IClientSessionState* model,
                   uint32_t tournamentId, gui::IPokerPanel*& block, const char* node, BlockFactory factory,
                   bool fitToOwner, const lum::base::CStringUtf8& positionNode, bool& errorShown);

} // namespace Poker::forms::lobbytabs
