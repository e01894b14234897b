#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::gui
{
class CGameDataHelperBase;
class CSkinLS;
} // namespace Poker::gui

namespace Poker::scl
{
class IRichEdit;
}

namespace Poker::utils
{

// Fills a rich-text view with the player's statistics of the table (hands, flops or stud
// streets, won pots) or of the tournament (standing, level, stacks). Owns nothing.
class CTableStatisticsWriter
{
public:
    CTableStatisticsWriter(const gui::CGameDataHelperBase* tableData, const gui::CSkinLS* skin,
                           scl::IRichEdit* view);

    // Whether the game type being played has statistics (draw, badugi and Chinese games have none).
    bool isAvailable() const { return isAvailable(m_tableData); }
    static bool isAvailable(const gui::CGameDataHelperBase* tableData);
    static bool hasStatistics(int32_t gameType);
    static bool isBlindGame(int32_t gameType);

    void refresh();
    // Counts from the game being played on.
    void restartFromCurrentGame();
    int32_t firstGameId() const { return m_firstGameId; }
    void writeLine(int colorIndex, bool bold, const lum::base::CStringUtf8& text);

private:
    void writeTournament();
    void writeCashTable();
    lum::base::CStringUtf8 gameName(int32_t gameType) const;

    const gui::CGameDataHelperBase* m_tableData;
    const gui::CSkinLS* m_skin;
    int32_t m_firstGameId = 0;
    scl::IRichEdit* m_view;
};

} // namespace Poker::utils
