#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::cdm
{
struct CTournamentLevelInfo;
}

namespace Poker::gui
{
class CGameDataHelperBase;
class CResLoader;
class CSkinLS;
} // namespace Poker::gui

namespace Poker::scl
{
class IRichEdit;
}

namespace Poker::utils
{

// Fills a rich-text view with the table's information: for a tournament its state, current
// and next stakes, the player's place and the extra time of a disconnected player; for a cash
// table the lines of the table skin's "table-info" text list; for a mixed game its games.
// Owns nothing.
class CTableInformationWriter
{
public:
    CTableInformationWriter(const gui::CGameDataHelperBase* tableData, const gui::CResLoader* tableSkin,
                            const gui::CSkinLS* skin, scl::IRichEdit* view);

    void refresh();
    // The stakes of a level as the information lines show them.
    lum::base::CStringUtf8 stakesText(int32_t gameType, int64_t smallBlind, int64_t bigBlind,
                                      int64_t ante) const;
    static bool isUnitCostGame(int32_t gameType);

private:
    void line(const lum::base::CStringUtf8& text);
    // The mixed game's name of the tournament, empty when it is unknown.
    lum::base::CStringUtf8 writeTournament();
    void writeCashTable();
    void writeMixedGames(const lum::base::CStringUtf8& name);

    const gui::CGameDataHelperBase* m_tableData;
    const gui::CResLoader* m_tableSkin;
    const gui::CSkinLS* m_skin;
    scl::IRichEdit* m_view;
};

} // namespace Poker::utils
