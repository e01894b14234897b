// The game selector and the hand replay window in real windows under Xvfb: "game-selector-host.png"
// (three hands of a table, one chosen), "replay-host.png" (a hand at its end) and
// "replay-host-playing.png" (the same hand played back to its second stored state) and
// "game-selector-panel.png" (the panel form over a table window); the selector's titles and the
// replay's words whole in English and German: "game-selector-host-en.png", "-de.png" and
// "replay-host-en.png", "-de.png".
#include "../../windowshot.h"
#include "gamereplayfixture.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/ui/icheckbox.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace replaytest
{

using GameReplayScreen = GameReplayTest;

TEST_F(GameReplayScreen, TheSelectorWithThreeHands)
{
    CGameMarks m;
    for (uint32_t id : {9001u, 9002u, 9003u})
    {
        m.begin = id == 9001   ? "2026-12-16 08:00:00"
                  : id == 9002 ? "2026-12-16 08:02:00"
                               : "2026-12-16 08:04:00";
        m.end = id == 9001   ? "2026-12-16 08:01:30"
                : id == 9002 ? "2026-12-16 08:03:10"
                             : "2026-12-16 08:05:45";
        addGame(id, m);
    }
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
    ASSERT_NE(selector, nullptr);
    pickRow(*selector, 1);
    EXPECT_FALSE(formstest::saveWindowShot(selector, "game-selector-host").isEmpty());
}

TEST_F(GameReplayScreen, AHandAtItsEndAndPlayedBack)
{
    addGame(9001);
    addGame(9002);
    CTableReplayDialog* replay = openReplay(9002);
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(replay, "replay-host").isEmpty());
    replay->startPlayback();
    Poker::testsupport::fireTimer(*replay, CTableReplayDialog::kPlaybackTimer);
    Poker::testsupport::fireTimer(*replay, CTableReplayDialog::kPlaybackTimer);
    EXPECT_FALSE(formstest::saveWindowShot(replay, "replay-host-playing").isEmpty());
}

namespace
{

// The client and table skins' strings and the program's in the language ("": English).
void setSelectorLanguage(const char* language)
{
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(language);
    Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings.setSuffix(language);
    Poker::CLocalizedStringBundle::instance().setSuffix(language);
}

QWidget* shownWidgetOf(Poker::scl::IWindow* window)
{
    return window != nullptr && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

} // namespace

// A list long enough to scroll: every column title shows whole beside the scroll bar, and in the
// replay the hand's label stands beside its number and the pause-after-step box shows its words.
TEST_F(GameReplayScreen, TheSelectorsTitlesAndTheReplaysWordsShowWholeInBothLanguages)
{
    for (uint32_t id = 9001; id <= 9024; ++id)
        addGame(id);
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        setSelectorLanguage(language);
        const std::string suffix = *language != 0 ? "-de" : "-en";

        CTableGameSelectorDialog* selector =
            CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
        ASSERT_NE(selector, nullptr);
        EXPECT_FALSE(formstest::saveWindowShot(selector, ("game-selector-host" + suffix).c_str()).isEmpty());
        QTableView* view = selector->grid().tableView();
        ASSERT_NE(view, nullptr);
        QHeaderView* header = view->horizontalHeader();
        const QFontMetrics titles(header->font());
        std::string cut;
        for (int c = 0; c < view->model()->columnCount(); ++c)
        {
            if (view->isColumnHidden(c))
                continue;
            const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
            if (titles.horizontalAdvance(title) + 2 * selector->grid().headerTextPadding() >
                header->sectionSize(c))
                cut += " \"" + title.toStdString() + "\" (" + std::to_string(header->sectionSize(c)) + " px)";
        }
        // The first row's cells show whole in their columns.
        const QFontMetrics cells(view->font());
        for (int c = 0; c < view->model()->columnCount(); ++c)
        {
            const QString text = selector->grid().shownText(0, c);
            if (!view->isColumnHidden(c) &&
                cells.horizontalAdvance(text) > selector->grid().cellTextRoom(header->sectionSize(c)))
                cut += " \"" + text.toStdString() + "\" (" + std::to_string(header->sectionSize(c)) + " px)";
        }
        EXPECT_TRUE(view->verticalScrollBar()->isVisible()) << "the list does not scroll";
        // Every column stands in the list's width beside the scroll bar.
        EXPECT_LE(header->length(), view->viewport()->width()) << "the columns run past the list";
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_EQ(cut, "") << "titles or cells cut";
        delete selector;
        runPosted();

        CTableReplayDialog* replay = openReplay(9024);
        ASSERT_NE(replay, nullptr);
        EXPECT_FALSE(formstest::saveWindowShot(replay, ("replay-host" + suffix).c_str()).isEmpty());
        QWidget* form = shownWidgetOf(replay);
        auto* label =
            qobject_cast<QLabel*>(shownWidgetOf(replay->findChildWindow(CTableReplayDialog::kCurrentHandId)));
        auto* value = qobject_cast<QLabel*>(
            shownWidgetOf(replay->findChildWindow(CTableReplayDialog::kCurrentHandValueId)));
        ASSERT_TRUE(label != nullptr && value != nullptr);
        ASSERT_TRUE(label->isVisible() && value->isVisible());
        // Where the label's words end and the number's begin, both left aligned in their boxes.
        const QFontMetrics labelFont(label->font());
        const int labelEnd = label->mapTo(form, label->contentsRect().topLeft()).x() +
                             labelFont.horizontalAdvance(label->text());
        const int valueStart = value->mapTo(form, value->contentsRect().topLeft()).x();
        const int space = labelFont.horizontalAdvance(QLatin1Char(' '));
        EXPECT_GE(valueStart - labelEnd, 0)
            << label->text().toStdString() << " over " << value->text().toStdString();
        EXPECT_LE(valueStart - labelEnd, 3 * space)
            << "\"" << label->text().toStdString() << "\" ends " << valueStart - labelEnd << " px before \""
            << value->text().toStdString() << "\"";
        EXPECT_EQ(formstest::cutTexts(replay), std::vector<std::string>());
        auto* box = qobject_cast<QCheckBox*>(
            shownWidgetOf(replay->findChildWindow(CTableReplayDialog::kPauseAfterStepId)));
        ASSERT_NE(box, nullptr);
        // The words start after the box's mark.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 24, box->width())
            << "\"" << box->text().toStdString() << "\" in " << box->width() << " px";
        EXPECT_LE(box->mapTo(form, QPoint(box->width(), 0)).x(), form->width())
            << "the box runs off the window";
        replay->closeDialog(0);
        m_replays.clear();
        runPosted();
    }
    setSelectorLanguage("");
}

using GameSelectorPanelScreen = GameSelectorPanelTest;

TEST_F(GameSelectorPanelScreen, ThreeHandsInThePanel)
{
    for (uint32_t id : {9001u, 9002u, 9003u})
        addGame(id);
    openPanel();
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "game-selector-panel").isEmpty());
}

} // namespace replaytest
