// The Chinese-poker and rummy result panels over a table window under Xvfb:
// "chinese-results.png" (the last finished hand), "chinese-results-expanded.png" (every hand of
// the batch), "rummy-results.png" (a finished deal), "rummy-results-de.png" (the same in German)
// and "rummy-scoreboard.png" (two deals and the totals of three players); a points deal's hands in
// their declared groups: "rummy-results-groups.png", "rummy-results-groups-de.png"; a pool and a
// deals deal's long groups beside the totals: "rummy-results-groups-pool.png",
// "rummy-results-groups-pool-de.png", "rummy-results-groups-deals.png",
// "rummy-results-groups-deals-de.png"; hands with wild cards marked at each kind of table:
// "rummy-results-wild*.png".
#include "../../windowshot.h"
#include "chineseresultsfixture.h"
#include "rummypanelsfixture.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <cmath>
#include <string>

namespace replaytest
{

using ChineseResultsScreen = ChineseResultsTest;
using RummyPanelsScreen = RummyPanelsTest;

namespace
{

// The shown cells of the results' list whose lines, as the cell draws them (its words wrapped in
// the cell's room, or unwrapped the whole text on one line), do not fit the cell, each with the
// room it needs and has; bottom is the last row's lower edge.
std::string cutCells(CTableRummyResultsPanel& panel, QTableView& view, bool wrapped, int& bottom)
{
    const QFontMetrics metrics(view.font());
    std::string cut;
    for (int r = 0; r < panel.gridRowCount(nullptr); ++r)
    {
        const int height = view.rowHeight(r);
        bottom = view.rowViewportPosition(r) + height;
        for (size_t i = 0; i < panel.grid().columns().size(); ++i)
        {
            const int column = int(i);
            if (view.isColumnHidden(column))
                continue;
            const int room = panel.grid().cellTextRoom(view.horizontalHeader()->sectionSize(column));
            const QString text = panel.grid().shownText(r, column);
            const QRect lines = wrapped
                                    ? metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text)
                                    : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
            if (lines.width() > room || lines.height() > height)
                cut += "\"" + text.toStdString() + "\" needs " + std::to_string(lines.width()) + "x" +
                       std::to_string(lines.height()) + " of " + std::to_string(room) + "x" +
                       std::to_string(height) + " px; ";
        }
    }
    return cut;
}

// The table skin's strings and the program's in the language (its files' suffix; "": English).
void setLanguage(const char* language)
{
    Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings.setSuffix(language);
    Poker::CLocalizedStringBundle::instance().setSuffix(language);
}

} // namespace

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
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        setLanguage(language);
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
    setLanguage("");
}

// The hands of a finished deal laid open in their declared groups show whole in the Cards column,
// a printed joker named as a joker without a suit, in English and in German
// ("rummy-results-groups.png", "rummy-results-groups-de.png").
TEST_F(RummyPanelsScreen, DeclaredGroupsShowWholeWithTheJokerNamedAsAJoker)
{
    // The winner's declaration: a pure sequence, a sequence and a set of tens, kings with a joker.
    m_state.m_seats[0].m_cards =
        grouped({card(8, 2), card(9, 2), card(10, 2), card(11, 2), card(7, 3), card(8, 3), kJoker + 1,
                 card(8, 1), card(8, 0), card(8, 2), card(10, 1), card(11, 1), kJoker + 2},
                {4, 3, 3, 3});
    // A hand laid down in more groups, and one dropped as held.
    m_state.m_seats[1].m_cards =
        grouped({card(8, 0), card(9, 0), card(10, 0), card(8, 3), card(8, 1), kJoker, card(3, 2), card(4, 2),
                 card(5, 2), card(12, 0), card(12, 3), card(0, 1), card(6, 3)},
                {3, 3, 3, 2, 2});
    m_state.m_seats[2].m_cards = Poker::CCardsSet(
        std::vector<int>{card(8, 0), card(8, 1), card(8, 2), card(8, 3), card(9, 0), card(9, 1), card(10, 2),
                         card(11, 3), kJoker, kJoker + 3, card(12, 0), card(12, 1), card(1, 1)});
    addDeal(1, {{0, 0, 160, 320, 0}, {1, 60, -60, -120, 1}, {2, 20, -20, -40, 2}});
    setKind('A');
    const std::string kWinnerEn = "10♥ J♥ Q♥ K♥ | 9♠ 10♠ Joker | 10♦ 10♣ 10♥ | Q♦ K♦ Joker";
    const std::string kWinnerDe = "10♥ B♥ D♥ K♥ | 9♠ 10♠ Joker | 10♦ 10♣ 10♥ | D♦ K♦ Joker";
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        setLanguage(language);
        CTableRummyResultsPanel& panel = results();
        QTableView* view = panel.grid().tableView();
        ASSERT_NE(view, nullptr);
        int column = -1;
        for (size_t i = 0; i < panel.grid().columns().size(); ++i)
            if (panel.grid().columns()[i].id == "cards")
                column = int(i);
        ASSERT_GE(column, 0);
        const int room = panel.grid().cellTextRoom(view->horizontalHeader()->sectionSize(column));
        const QFontMetricsF metrics(view->font());
        std::string cut, suited;
        for (int r = 0; r < panel.gridRowCount(nullptr); ++r)
        {
            const QString cards = QString::fromUtf8(cell(panel, r, "cards").c_str());
            const int needed = int(std::ceil(metrics.horizontalAdvance(cards)));
            if (needed > room)
                cut += "\"" + cards.toStdString() + "\" needs " + std::to_string(needed) + " of " +
                       std::to_string(room) + " px; ";
            for (const char* suit : {"♣", "♦", "♥", "♠"})
                if (cards.contains(QString::fromUtf8("Joker") + QString::fromUtf8(suit)))
                {
                    suited += cards.toStdString() + "; ";
                    break;
                }
        }
        EXPECT_EQ(cut, "");
        EXPECT_EQ(suited, "") << "a joker named with a suit";
        EXPECT_EQ(cell(panel, 0, "cards"), *language != 0 ? kWinnerDe : kWinnerEn);
        EXPECT_FALSE(formstest::saveWindowShot(m_window, *language != 0 ? "rummy-results-groups-de"
                                                                        : "rummy-results-groups")
                         .isEmpty());
        panel.showWindow(false);
    }
    setLanguage("");
}

// A pool or deals deal keeps its Total column beside the cards: hands laid open in long declared
// groups break between groups onto more lines of a taller row, and every line, every other cell
// and the rows themselves show whole, in English and in German
// ("rummy-results-groups-pool*.png", "rummy-results-groups-deals*.png").
TEST_F(RummyPanelsScreen, LongDeclaredGroupsShowWholeBesideTheTotals)
{
    // Four groups with tens and jokers, five groups, and a hand sorted into single cards.
    m_state.m_seats[0].m_cards =
        grouped({card(8, 2), card(9, 2), card(10, 2), card(11, 2), card(7, 3), card(8, 3), kJoker + 1,
                 card(8, 1), card(8, 0), card(8, 2), card(10, 1), card(11, 1), kJoker + 2},
                {4, 3, 3, 3});
    m_state.m_seats[1].m_cards =
        grouped({card(8, 0), card(9, 0), card(10, 0), card(8, 3), card(8, 1), kJoker, card(3, 2), card(4, 2),
                 card(5, 2), card(12, 0), card(12, 3), kJoker + 3, card(8, 2)},
                {3, 3, 3, 2, 2});
    m_state.m_seats[2].m_cards =
        grouped({card(8, 0), card(8, 1), card(8, 2), card(8, 3), kJoker, card(9, 1), card(10, 2), card(11, 3),
                 card(8, 0), kJoker + 3, card(12, 0), card(12, 1), card(1, 1)},
                std::vector<uint64_t>(13, 1));
    addDeal(1, {{0, 0, 160, 1234567, 0}, {1, 60, -60, 0, 1}, {2, 80, -80, 0, 1}});
    const struct
    {
        int32_t kind;
        const char* language;
        int batch;
        const char* shot;
    } cases[] = {
        {'W', "", 1, "rummy-results-groups-pool"},
        {'W', "de", 1, "rummy-results-groups-pool-de"},
        {'V', "", 3, "rummy-results-groups-deals"},
        {'V', "de", 3, "rummy-results-groups-deals-de"},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.shot);
        setKind(item.kind);
        m_state.m_batchNumber = item.batch;
        setLanguage(item.language);
        CTableRummyResultsPanel& panel = results();
        QTableView* view = panel.grid().tableView();
        ASSERT_NE(view, nullptr);
        ASSERT_GE(panel.grid().findColumn("total"), 0);
        EXPECT_FALSE(view->isColumnHidden(panel.grid().findColumn("total")));
        int bottom = 0;
        EXPECT_EQ(cutCells(panel, *view, view->wordWrap(), bottom), "");
        EXPECT_LE(bottom, view->viewport()->height()) << "rows below the list's bottom";
        EXPECT_EQ(cell(panel, 0, "cards"), *item.language != 0
                                               ? "10♥ B♥ D♥ K♥ | 9♠ 10♠ Joker | 10♦ 10♣ 10♥ | D♦ K♦ Joker"
                                               : "10♥ J♥ Q♥ K♥ | 9♠ 10♠ Joker | 10♦ 10♣ 10♥ | Q♦ K♦ Joker");
        EXPECT_FALSE(formstest::saveWindowShot(m_window, item.shot).isEmpty());
        panel.showWindow(false);
    }
    setLanguage("");
}

// Hands laid open as held, or grouped in part, write their loose cards apart: the Cards column's
// lines break between cards and show whole at a points and a deals table, in English and in German
// ("rummy-results-loose.png", "rummy-results-loose-de.png", "rummy-results-loose-deals.png",
// "rummy-results-loose-deals-de.png").
TEST_F(RummyPanelsScreen, LooseCardsShowApartAndWrapBetweenCards)
{
    m_state.m_seats[0].m_cards = Poker::CCardsSet(
        std::vector<int>{card(8, 0), card(8, 1), card(3, 2), kJoker, card(0, 1), card(8, 1), card(9, 1),
                         card(10, 2), card(11, 3), kJoker, kJoker + 3, card(12, 0), card(12, 1)});
    Poker::CCardsSet part(std::vector<int>{card(8, 0), card(9, 0), card(10, 0), card(8, 3), card(8, 1),
                                           kJoker, card(3, 2), card(4, 2), kJoker + 1, card(12, 0),
                                           card(12, 3), card(0, 1), card(6, 3)});
    part.setGroups({3, 3});
    m_state.m_seats[1].m_cards = part;
    m_state.m_seats[2].m_cards = Poker::CCardsSet(std::vector<int>{kJoker, kJoker + 1});
    addDeal(1, {{0, 80, -80, -160, 1}, {1, 0, 160, 320, 0}, {2, 40, -40, -80, 1}});
    const struct
    {
        int32_t kind;
        const char* language;
        const char* shot;
    } cases[] = {
        {'A', "", "rummy-results-loose"},
        {'A', "de", "rummy-results-loose-de"},
        {'V', "", "rummy-results-loose-deals"},
        {'V', "de", "rummy-results-loose-deals-de"},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.shot);
        setKind(item.kind);
        setLanguage(item.language);
        CTableRummyResultsPanel& panel = results();
        QTableView* view = panel.grid().tableView();
        ASSERT_NE(view, nullptr);
        const int column = panel.grid().findColumn("cards");
        ASSERT_GE(column, 0);
        const QFontMetrics metrics(view->font());
        const int room = panel.grid().cellTextRoom(view->horizontalHeader()->sectionSize(column));
        std::string cut, together;
        for (int r = 0; r < panel.gridRowCount(nullptr); ++r)
        {
            const QString text = panel.grid().shownText(r, column);
            const QRect lines = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text);
            if (lines.width() > room || lines.height() > view->rowHeight(r))
                cut += "\"" + text.toStdString() + "\" needs " + std::to_string(lines.width()) + "x" +
                       std::to_string(lines.height()) + " of " + std::to_string(room) + "x" +
                       std::to_string(view->rowHeight(r)) + " px; ";
            if (text.contains(QStringLiteral("JokerJoker")) || text.contains(QString::fromUtf8("♥Joker")))
                together += text.toStdString() + "; ";
        }
        EXPECT_EQ(cut, "");
        EXPECT_EQ(together, "") << "loose cards run together";
        EXPECT_FALSE(formstest::saveWindowShot(m_window, item.shot).isEmpty());
        panel.showWindow(false);
    }
    setLanguage("");
}

// Hands whose melds hold wild cards (the tens wild) write each card apart and the wild ones with
// the skin's mark: every cell's lines, and the rows, show whole at a points, a pool and a deals
// table, in English and in German ("rummy-results-wild.png", "rummy-results-wild-de.png",
// "rummy-results-wild-pool.png", "rummy-results-wild-pool-de.png", "rummy-results-wild-deals.png",
// "rummy-results-wild-deals-de.png").
TEST_F(RummyPanelsScreen, WildCardsShowMarkedAndWholeAtEveryKindOfTable)
{
    m_state.m_wildJoker = card(8, 3);
    m_state.m_seats[0].m_cards =
        grouped({card(9, 2), card(10, 2), card(11, 2), card(8, 0), card(2, 3), card(3, 3), card(8, 1),
                 card(5, 1), card(5, 0), card(8, 2), card(12, 1), card(12, 0), kJoker},
                {4, 3, 3, 3});
    m_state.m_seats[1].m_cards =
        grouped({card(8, 0), card(8, 1), card(8, 2), card(8, 3), card(0, 2), card(1, 2), kJoker + 1,
                 card(4, 0), card(4, 1), card(6, 3), card(7, 3), card(12, 2), card(3, 1)},
                {4, 3, 2});
    m_state.m_seats[2].m_cards = Poker::CCardsSet(
        std::vector<int>{card(8, 0), card(0, 1), card(8, 2), kJoker, card(11, 3), card(8, 3)});
    addDeal(1, {{0, 0, 160, 1234567, 0}, {1, 60, -60, -120, 1}, {2, 80, -80, -160, 1}});
    const struct
    {
        int32_t kind;
        const char* language;
        const char* winner;
        const char* shot;
    } cases[] = {
        {'A', "", "J♥ Q♥ K♥ 10♣(W) | 4♠ 5♠ 10♦(W) | 7♦ 7♣ 10♥(W) | A♦ A♣ Joker", "rummy-results-wild"},
        {'A', "de", "B♥ D♥ K♥ 10♣(J) | 4♠ 5♠ 10♦(J) | 7♦ 7♣ 10♥(J) | A♦ A♣ Joker", "rummy-results-wild-de"},
        {'W', "", "J♥ Q♥ K♥ 10♣(W) | 4♠ 5♠ 10♦(W) | 7♦ 7♣ 10♥(W) | A♦ A♣ Joker", "rummy-results-wild-pool"},
        {'W', "de", "B♥ D♥ K♥ 10♣(J) | 4♠ 5♠ 10♦(J) | 7♦ 7♣ 10♥(J) | A♦ A♣ Joker",
         "rummy-results-wild-pool-de"},
        {'V', "", "J♥ Q♥ K♥ 10♣(W) | 4♠ 5♠ 10♦(W) | 7♦ 7♣ 10♥(W) | A♦ A♣ Joker", "rummy-results-wild-deals"},
        {'V', "de", "B♥ D♥ K♥ 10♣(J) | 4♠ 5♠ 10♦(J) | 7♦ 7♣ 10♥(J) | A♦ A♣ Joker",
         "rummy-results-wild-deals-de"},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.shot);
        setKind(item.kind);
        m_state.m_batchNumber = item.kind == 'V' ? 3 : 1;
        setLanguage(item.language);
        CTableRummyResultsPanel& panel = results();
        QTableView* view = panel.grid().tableView();
        ASSERT_NE(view, nullptr);
        int bottom = 0;
        EXPECT_EQ(cutCells(panel, *view, true, bottom), "");
        EXPECT_LE(bottom, view->viewport()->height()) << "rows below the list's bottom";
        EXPECT_EQ(cell(panel, 0, "cards"), item.winner);
        EXPECT_FALSE(formstest::saveWindowShot(m_window, item.shot).isEmpty());
        panel.showWindow(false);
    }
    setLanguage("");
}

} // namespace replaytest
