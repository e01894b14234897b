// The Chinese-poker and rummy result panels over a table window under Xvfb:
// "chinese-results.png" (the last finished hand), "chinese-results-expanded.png" (every hand of
// the batch), "rummy-results.png" (a finished deal), "rummy-results-de.png" (the same in German)
// and "rummy-scoreboard.png" (two deals and the totals of three players).
#include "../../windowshot.h"
#include "chineseresultsfixture.h"
#include "rummypanelsfixture.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <string>

namespace replaytest
{

using ChineseResultsScreen = ChineseResultsTest;
using RummyPanelsScreen = RummyPanelsTest;

TEST_F(ChineseResultsScreen, TheLastHandAndTheWholeBatch)
{
    setHands(3, 2, {{4, -12, 8}, {-6, 0, 6}});
    panel().refreshRows();
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "chinese-results").isEmpty());
    panel().toggleExpanded();
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "chinese-results-expanded").isEmpty());
}

TEST_F(RummyPanelsScreen, AFinishedDealAndTheScoreBoard)
{
    m_state.m_seats[1].m_cards = Poker::CCardsSet(std::vector<int>{12, 16, 20, 24});
    m_state.m_seats[2].m_cards = Poker::CCardsSet(std::vector<int>{1, 5});
    addDeal(1, {{0, 20, -20, 0, 1}, {1, 0, 45, 0, 0}, {2, 25, -25, 0, 1}});
    addDeal(2, {{0, 0, 30, 0, 0}, {1, 10, -10, 0, 2}, {2, 20, -20, 0, 1}});
    CTableRummyResultsPanel& panel = results();
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "rummy-results").isEmpty());
    panel.showWindow(false);
    board();
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "rummy-scoreboard").isEmpty());
}

// The results' column titles show whole in English and in German ("rummy-results-de.png").
TEST_F(RummyPanelsScreen, TheResultsTitlesShowWholeInBothLanguages)
{
    addDeal(1, {{0, 20, -20, 0, 1}, {1, 0, 45, 0, 0}, {2, 25, -25, 0, 1}});
    Poker::CLocalizedStringBundle& skin =
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        skin.setSuffix(language);
        Poker::CLocalizedStringBundle::instance().setSuffix(language);
        CTableRummyResultsPanel& panel = results();
        QTableView* view = panel.grid().tableView();
        ASSERT_NE(view, nullptr);
        QHeaderView* header = view->horizontalHeader();
        const QFontMetrics metrics(header->font());
        std::string cut;
        for (int c = 0; c < view->model()->columnCount(); ++c)
        {
            const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
            if (metrics.horizontalAdvance(title) + 2 * panel.grid().headerTextPadding() >
                header->sectionSize(c))
                cut += " \"" + title.toStdString() + "\"";
        }
        EXPECT_EQ(cut, "") << "titles cut";
        if (*language != 0)
            EXPECT_FALSE(formstest::saveWindowShot(m_window, "rummy-results-de").isEmpty());
        panel.showWindow(false);
    }
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

} // namespace replaytest
