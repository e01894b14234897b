#pragma once
// The model behind the game selector: the finished games of one player entry at one table whose
// replay the server has declared available, copied from the games store, re-read when its owner
// hands it the table's announcement of a new game or a game's results, and sorted by a column of
// the selector. GUI thread.

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/stores/cstoredgame.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker::gui
{
class CSkinLS;
}

namespace Poker::forms
{

class CTableGameSelectorData
{
public:
    CTableGameSelectorData(uint32_t tableId, int32_t playerEntryIdx, int32_t drawingStep);
    CTableGameSelectorData(const CTableGameSelectorData&) = delete;
    CTableGameSelectorData& operator=(const CTableGameSelectorData&) = delete;

    void refresh();
    // Column ids of the selector: "game_id", "begin_stamp", "end_stamp", "pot", "units", "winner";
    // any other id sorts by game id.
    void sort(const lum::base::CStringUtf8& columnId, bool ascending);
    const std::vector<cdm::CStoredGameSummary>& games() const { return m_games; }
    // The table's game type is one of the Chinese-poker family.
    static bool isChineseTable(uint32_t tableId);
    // The logged-in player's signed units of the game ("+0", "-5"), else the skin's none-value.
    static lum::base::CStringUtf8 unitsText(const cdm::CStoredGameSummary& game, const gui::CSkinLS& skin);
    // Opens the game in the replay window for the table and entry at the drawing step, or asks the
    // server for it ("GetGameReplay") when the games store holds no usable state of it.
    void openReplay(uint32_t gameId, cdm::IClientSessionState* session, const void* requester) const;

    // Re-reads the games on the table's announcement of a new game or of a game's results; whether
    // it did. The owner re-sorts and redraws its list after it, so rows and games never part.
    bool takeNotification(const cdm::CNotification* notification);

    uint32_t m_tableId = 0;
    int32_t m_playerEntryIdx = 0;
    int32_t m_drawingStep = 0;
    bool m_isChinese = false;

private:
    std::vector<cdm::CStoredGameSummary> m_games;
};

} // namespace Poker::forms
