#pragma once
// The table-graphics loader: reads the table-graphics description of a table skin into a newly
// constructed drawing data at every skin load. The table-level elements come first (pictures,
// felt, logos, texts, balloons, pop-ups, the time bar, the poker and Chinese extras), then the
// sections "cards", "chips", "tables" (the seats) and the players. A broken description ends the
// load with lum::base::ELogicError (the skin text "table-graphics-loader.error" with the layout
// file and the detail), or with the error of the XML layer or of a number conversion.
// GUI thread only.

#include "lum/base/cstringutf8.h"
#include "scl/base/sclscaling.h"

namespace Poker::gui
{

class CSkinsManagerBase;
class CTableGraphicsDataBase;

// Process-wide switches of the table code; on from the start, nothing turns them off. Off, the
// loader leaves the group of the switch untouched.
extern bool g_infoBalloonsEnabled;
extern bool g_chatPopupsEnabled;
extern bool g_sittingOutTextsEnabled;

// Reads the description under tablePath + "/tablegraphics" into `data` (a new drawing data, a
// CTableGraphicsData for poker tables) and hands back the table element's "resize" rule (x 0,
// y 0, w 0, h 0 without one). The other managers give the skin folders of the selected table
// background, felt, cards and card back. `backgroundName` is "background",
// "background_tournament", "background_final_tournament" or "background_spin_and_go".
void loadTableGraphics(CSkinsManagerBase& tableSkins, const CSkinsManagerBase& backgroundSkins,
                       const CSkinsManagerBase& feltSkins, const CSkinsManagerBase& cardsSkins,
                       const CSkinsManagerBase& cardBackSkins, CTableGraphicsDataBase& data,
                       const lum::base::CStringUtf8& tablePath, int seats,
                       const lum::base::CStringUtf8& backgroundName, scl::CScaling& resizeRule);

// The sections, in the loader's order. `cardsPath` and `chipsPath` name the section elements
// (their game variants already chosen); `descriptionPath` is tablePath + "/tablegraphics".
void loadTableGraphicsCards(CSkinsManagerBase& tableSkins, const CSkinsManagerBase& cardsSkins,
                            const CSkinsManagerBase& cardBackSkins, CTableGraphicsDataBase& data,
                            const lum::base::CStringUtf8& cardsPath);
void loadTableGraphicsChips(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data,
                            const lum::base::CStringUtf8& chipsPath);
// Seat elements beyond `seats` are ignored (logged).
void loadTableGraphicsTables(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data, int seats,
                             const lum::base::CStringUtf8& descriptionPath);
// The player descriptions into m_playerSeats (and, for poker drawing data, m_playerChineseSeats)
// by id, with their seat-dependent places written into the seats that use them.
void loadTableGraphicsPlayers(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data,
                              const lum::base::CStringUtf8& descriptionPath);

} // namespace Poker::gui
