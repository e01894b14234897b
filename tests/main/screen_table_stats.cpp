// The program against the local room: the player sits at a fixed-limit Hold'em table with his
// blinds posted for him, checks where he may and folds otherwise, and after a few hands clicks the
// window's Stats tab. The tab counts the hands he played from his seat there, by position, with the
// flops he saw from each and percentages where a position was played, as the stored hands say
// (their blinds, his turns, the board); the hands watched before he sat count nothing. In English
// ("table-stats.png") and in German ("de-table-stats.png"), every line of the text on one line,
// the tab open on the top of its text; scrolled down to the flops by the player
// ("table-stats-flops.png", "de-table-stats-flops.png").
// At a mixed table the tab counts the hands dealt as the game shown, and Game > Statistics counts
// the hands of each game there ("mixed-table-stats.png", "mixed-personal-statistics.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/account/cgamepersonalstatisticsdialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "lum/system/cmutexguard.h"
#include "main/cmainlobbywindow.h"
#include "table/cgamedatahelperbase.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace screentablestatstest
{

namespace
{

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kTableId = 1;
constexpr size_t kHands = 8;
constexpr int kCheck = 2;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Limit" game="H" pot="F" money="P" sb="5" bb="10" seats="6" players="3"/>
</room>
)";

// The player's figures at the table by position: small blind, big blind, other seats.
struct CFigures
{
    uint64_t hands[3] = {0, 0, 0};
    uint64_t flops[3] = {0, 0, 0};
    // Pots won in those hands, and of them the ones won showing his cards at a showdown.
    uint64_t won = 0;
    uint64_t wonShown = 0;
    uint64_t total() const { return hands[0] + hands[1] + hands[2]; }
    uint64_t totalFlops() const { return flops[0] + flops[1] + flops[2]; }
};

// What the stored, finished hands of the table say the player did from his seat: a hand counts
// when he had a turn in it, from the blind the state of his first turn names; he saw the flop when
// the board reached three cards and no turn of his before it lacked a check (he folds where he may
// not check).
CFigures playedFigures(Poker::cdm::CClientDataModel& model, uint32_t playerId)
{
    CFigures figures;
    std::set<uint32_t> games;
    for (const Poker::cdm::CTableGameRef& ref : model.tablesStore()->getTableGames(kTableId))
        games.insert(ref.gameId);
    Poker::cdm::CGames& store = model.games();
    lum::base::system::CMutexGuard guard(store.mutex());
    for (uint32_t gameId : games)
    {
        const Poker::cdm::CStoredGame* game = store.find(gameId);
        if (game == nullptr || game->m_states.empty() || game->m_states.back()->m_state->m_tableState != 3)
            continue;
        bool turn = false;
        bool foldedPreflop = false;
        bool won = false;
        bool shown = false;
        int position = -1;
        for (const auto& record : game->m_states)
        {
            const auto* poker = dynamic_cast<const Poker::CClientGameState*>(record->m_state.get());
            if (poker == nullptr)
                continue;
            const Poker::CClientGameState& s = *poker;
            const uint64_t own = s.m_clientIdx;
            if (own >= s.m_seats.size() || s.m_seats[own].m_playerId != playerId)
                continue;
            // At a showdown the room shows the hands still in, his with them.
            for (const Poker::CAnimationEvent& event : record->m_events)
            {
                won = won || (event.m_type == Poker::atPlayerWin && event.m_seatIdx == own);
                shown = shown || (event.m_type == Poker::atPlayerShowCards && event.m_seatIdx == own);
            }
            if (s.m_activeIdx == own && !s.m_availableActions.empty())
            {
                // The blinds are posted by his first turn.
                if (!turn)
                    position = s.m_SBIdx == own ? 0 : s.m_BBIdx == own ? 1 : 2;
                turn = true;
                foldedPreflop =
                    foldedPreflop || (s.m_desk.m_board.empty() && s.m_availableActions.count(kCheck) == 0);
            }
        }
        if (!turn)
            continue;
        ++figures.hands[position];
        if (!foldedPreflop && game->m_states.back()->m_state->m_desk.m_board.size() >= 3)
            ++figures.flops[position];
        figures.won += won ? 1 : 0;
        figures.wonShown += won && shown ? 1 : 0;
    }
    return figures;
}

// The words of a language for the count-of-total lines.
struct CWords
{
    const char* locale;
    const char* shot;
    const char* positions[3];
    const char* total;
    const char* of;
    const char* point;   // the decimal point
    const char* percent; // before the percent sign
    const char* hands;
    const char* atShowdown;
    const char* withoutShowdown;
};

const CWords kEnglish{"en",
                      "table-stats",
                      {"Small blind", "Big blind", "Other seats"},
                      "Total",
                      "of",
                      ".",
                      "",
                      "Hands played:",
                      "At showdown",
                      "Without showdown"};
const CWords kGerman{"de",
                     "de-table-stats",
                     {"Kleiner Blind", "Großer Blind", "Andere Plätze"},
                     "Gesamt",
                     "von",
                     ",",
                     " ",
                     "Gespielte Hände:",
                     "Beim Showdown",
                     "Ohne Showdown"};

// "label: count of total", with the share in tenths of a percent, cut, when the total is not 0.
std::string countLine(const CWords& words, const char* label, uint64_t count, uint64_t total)
{
    std::string line =
        std::string(label) + ": " + std::to_string(count) + " " + words.of + " " + std::to_string(total);
    if (total == 0)
        return line;
    const uint64_t tenths = count * 1000 / total;
    return line + " (" + std::to_string(tenths / 10) + words.point + std::to_string(tenths % 10) +
           words.percent + "%)";
}

std::vector<std::string> expectedLines(const CWords& words, const CFigures& f)
{
    return {std::string(words.hands) + "\t" + std::to_string(f.total()),
            countLine(words, words.positions[1], f.flops[1], f.hands[1]),
            countLine(words, words.positions[0], f.flops[0], f.hands[0]),
            countLine(words, words.positions[2], f.flops[2], f.hands[2]),
            countLine(words, words.total, f.totalFlops(), f.total()),
            countLine(words, words.atShowdown, f.wonShown, f.won),
            countLine(words, words.withoutShowdown, f.won - f.wonShown, f.won)};
}

// The text's lines, each trimmed of its leading blanks; a line the view wraps is named in wrapped.
std::vector<std::string> shownLines(QTextEdit& edit, std::string& wrapped)
{
    std::vector<std::string> lines;
    wrapped.clear();
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
    {
        const QString text = block.text();
        if (block.layout() != nullptr && block.layout()->lineCount() > 1)
            wrapped += "\"" + text.toStdString() + "\" ";
        int start = 0;
        while (start < text.size() && text[start] == QLatin1Char(' '))
            ++start;
        lines.push_back(text.mid(start).toStdString());
    }
    return lines;
}

bool shown(Poker::forms::CTableDialog& window, const char* path)
{
    QWidget* widget = programtest::widgetOf(window.controlAt(path));
    return widget != nullptr && widget->isVisible();
}

// The lines of the text the view shows whole at its scroll position, trimmed as above.
std::vector<std::string> wholeLinesInView(QTextEdit& edit)
{
    std::vector<std::string> lines;
    const int top = edit.verticalScrollBar()->value();
    const int bottom = top + edit.viewport()->height();
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
    {
        const QRectF rect = edit.document()->documentLayout()->blockBoundingRect(block);
        if (rect.top() >= top && rect.bottom() <= bottom)
            lines.push_back(block.text().trimmed().toStdString());
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += "[" + line + "]";
    return out;
}

// The program's language for its next start, in the settings of the setup's home.
void presetLanguage(const char* locale)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", locale);
}

class TableStatsFlow : public ::testing::TestWithParam<const CWords*>
{
protected:
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
};

} // namespace

TEST_P(TableStatsFlow, TheStatsTabCountsTheHandsPlayedFromTheSeat)
{
    const CWords& words = *GetParam();
    nettest::TempDir dir;
    const std::string roomFile = dir.file("room.xml");
    std::ofstream(roomFile) << kRoomXml;
    programtest::CRoomWithContent setup({"--room", roomFile, "--seed", "5", "--bot-delay-ms", "50",
                                         "--hand-pause-ms", "200", "--move-seconds", "600"},
                                        {{kPlayer, kPassword, "", ""}});
    presetLanguage(words.locale);
    bool seated = false;
    bool played = false;
    bool tabOpened = false;
    bool matched = false;
    bool shot = false;
    CFigures figures;
    std::vector<std::string> lines;
    std::string wrapped;
    int scrolledTo = -1;
    std::vector<std::string> inView;
    bool tabsShown = false;
    bool backToChat = false;
    int scrolledDown = 0;
    bool flopsShot = false;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel& model = *manager.dataModel();
            manager.gameOptions()->setQuickSeatingEnabled(true);
            manager.gameOptions()->setQuickSeatingAmountInBb(50);
            manager.gameOptions()->setAutoPostBlinds(true);
            manager.gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTableId; });
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            // A hand or more watched before the player sits.
            const uint32_t playerId = model.account().playerId();
            programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kTableId, [](Poker::forms::CTableDialog& w)
                        { return w.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                roomtest::kLimit);
            // Quick seating: a click on a free seat sits the player down.
            seated = programtest::quickSeat(kTableId);
            if (!seated)
                return 6;
            // Checks where he may, folds otherwise, until enough hands he had a turn in are over.
            std::set<std::pair<uint32_t, int>> pressed;
            played = programtest::waitUntil(
                [&]
                {
                    programtest::withTableWindow(kTableId, [&](Poker::forms::CTableDialog& w)
                                                 { return programtest::postOrFoldOwnTurn(w, pressed); });
                    return playedFigures(model, playerId).total() >= kHands;
                },
                std::chrono::seconds(240));
            if (!played)
                return 7;
            // The Stats tab, clicked; its text once it says what the hands played say.
            tabOpened = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTableId,
                                                        [&](Poker::forms::CTableDialog& w)
                                                        {
                                                            QTextEdit* edit = programtest::statisticsText(w);
                                                            if (edit != nullptr && edit->isVisible())
                                                                return true;
                                                            programtest::click(w.controlAt("/btntabstat"));
                                                            return false;
                                                        });
                },
                roomtest::kLimit);
            if (!tabOpened)
                return 8;
            matched = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kTableId,
                        [&](Poker::forms::CTableDialog& w)
                        {
                            QTextEdit* edit = programtest::statisticsText(w);
                            if (edit == nullptr)
                                return false;
                            figures = playedFigures(model, playerId);
                            lines = shownLines(*edit, wrapped);
                            for (const std::string& line : expectedLines(words, figures))
                                if (std::find(lines.begin(), lines.end(), line) == lines.end())
                                    return false;
                            return true;
                        });
                },
                roomtest::kLimit);
            programtest::waitForTableDrawn(kTableId, "the Stats tab");
            programtest::withTableWindow(kTableId,
                                         [&](Poker::forms::CTableDialog& w)
                                         {
                                             QTextEdit* edit = programtest::statisticsText(w);
                                             scrolledTo =
                                                 edit != nullptr ? edit->verticalScrollBar()->value() : -1;
                                             if (edit != nullptr)
                                                 inView = wholeLinesInView(*edit);
                                             tabsShown = shown(w, "/btntabchat") &&
                                                         shown(w, "/btntabnotes") &&
                                                         shown(w, "/btntabstat") && shown(w, "/btntabinfo");
                                             return true;
                                         });
            shot = programtest::withTableWindow(kTableId, [&](Poker::forms::CTableDialog& w)
                                                { return programtest::saveShot(&w, words.shot); });
            // The player scrolls down to the flops with clicks on the scroll bar's lower arrow.
            const std::string flopsName = std::string(words.shot) + "-flops";
            flopsShot = programtest::withTableWindow(
                kTableId,
                [&](Poker::forms::CTableDialog& w)
                {
                    QTextEdit* edit = programtest::statisticsText(w);
                    QScrollBar* bar = edit != nullptr ? edit->verticalScrollBar() : nullptr;
                    if (bar == nullptr || !bar->isVisible())
                        return false;
                    for (int i = 0; i < 3; ++i)
                        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                          QPoint(bar->width() / 2, bar->height() - 3));
                    scrolledDown = bar->value();
                    return programtest::saveShot(&w, flopsName.c_str());
                });
            // Back to the chat with a click on its tab: the chat and its Table and Lobby buttons.
            programtest::withTableWindow(kTableId,
                                         [&](Poker::forms::CTableDialog& w)
                                         {
                                             programtest::click(w.controlAt("/btntabchat"));
                                             return true;
                                         });
            backToChat = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTableId,
                                                        [&](Poker::forms::CTableDialog& w)
                                                        {
                                                            QTextEdit* edit = programtest::statisticsText(w);
                                                            return shown(w, "/chatwindow") &&
                                                                   shown(w, "/btnexpandtablechat") &&
                                                                   shown(w, "/btnexpandlobbychat") &&
                                                                   edit != nullptr && !edit->isVisible();
                                                        });
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(played);
    EXPECT_TRUE(tabOpened);
    EXPECT_TRUE(matched) << "shown " << joined(lines) << "\nexpected "
                         << joined(expectedLines(words, figures));
    EXPECT_GT(figures.hands[2], 0u) << "hands from the other seats were played";
    EXPECT_LT(figures.totalFlops(), figures.total()) << "hands folded before the flop were played";
    EXPECT_EQ(wrapped, "") << "lines the view wraps";
    EXPECT_EQ(scrolledTo, 0) << "the tab opens on the top of its text, its caption";
    // The box shows the caption, the hands played and the first flops line whole without a scroll.
    EXPECT_GE(inView.size(), 4u) << joined(inView);
    EXPECT_TRUE(tabsShown) << "the tab row stays above the open Stats tab";
    EXPECT_TRUE(backToChat) << "the Chat tab brings the chat back";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(flopsShot);
    EXPECT_GT(scrolledDown, 0) << "the arrow scrolls the text";
}

INSTANTIATE_TEST_SUITE_P(Languages, TableStatsFlow, ::testing::Values(&kEnglish, &kGerman),
                         [](const auto& info) { return std::string(info.param->locale); });

namespace
{

const char* const kMixedRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Mix" game="#" mix="HOS" hands="2" money="P" sb="20" bb="40" ante="5" seats="6" players="3"/>
</room>
)";

// The hands of the table dealt as the game that the player had a turn in and that were finished.
uint64_t finishedHandsDealtAs(Poker::cdm::CClientDataModel& model, uint32_t playerId, int32_t gameType)
{
    std::set<uint32_t> games;
    for (const Poker::cdm::CTableGameRef& ref : model.tablesStore()->getTableGames(kTableId))
        games.insert(ref.gameId);
    Poker::cdm::CGames& store = model.games();
    lum::base::system::CMutexGuard guard(store.mutex());
    uint64_t hands = 0;
    for (uint32_t gameId : games)
    {
        const Poker::cdm::CStoredGame* game = store.find(gameId);
        if (game == nullptr || game->m_states.empty() ||
            game->m_states.front()->m_state->m_gameType != gameType ||
            game->m_states.back()->m_state->m_tableState != 3)
            continue;
        for (const auto& record : game->m_states)
        {
            const Poker::CClientGameStateBase& s = *record->m_state;
            if (s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].m_playerId == playerId &&
                s.m_activeIdx == s.m_clientIdx && !s.m_availableActions.empty())
            {
                ++hands;
                break;
            }
        }
    }
    return hands;
}

std::string textOf(QTextEdit* edit)
{
    return edit != nullptr ? edit->toPlainText().toStdString() : std::string();
}

} // namespace

// Seated at a mixed table dealing two hands of Hold'em, two of Omaha high-low, then Stud, the
// player folds or checks; at the first Stud hand the Stats tab has no Stud hand to count, and
// Game > Statistics counts his Hold'em and Omaha hands.
TEST(MixedTableStatsFlow, EachHandCountsUnderTheGameItWasDealtAs)
{
    nettest::TempDir dir;
    const std::string roomFile = dir.file("room.xml");
    std::ofstream(roomFile) << kMixedRoomXml;
    programtest::CRoomWithContent setup({"--room", roomFile, "--seed", "7", "--bot-delay-ms", "50",
                                         "--hand-pause-ms", "200", "--move-seconds", "600"},
                                        {{kPlayer, kPassword, "", ""}});
    bool seated = false;
    bool studDealt = false;
    uint64_t blindHands = 0;
    std::string tabText;
    bool tabShot = false;
    std::string statisticsText;
    bool statisticsShot = false;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel& model = *manager.dataModel();
            manager.gameOptions()->setQuickSeatingEnabled(true);
            manager.gameOptions()->setQuickSeatingAmountInBb(50);
            manager.gameOptions()->setAutoPostBlinds(true);
            manager.gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, '#', [](const Poker::CTableInfo& t) { return t.m_tableId == kTableId; });
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            seated = programtest::quickSeat(kTableId);
            if (!seated)
                return 6;
            const uint32_t playerId = model.account().playerId();
            // He checks where he may and folds otherwise until the table deals Stud.
            std::set<std::pair<uint32_t, int>> pressed;
            studDealt = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTableId,
                                                        [&](Poker::forms::CTableDialog& w)
                                                        {
                                                            programtest::postOrFoldOwnTurn(w, pressed);
                                                            const auto& s =
                                                                w.dataHelper()->drawingStateBase();
                                                            return s.m_gameId != 0 && s.m_gameType == 'S';
                                                        });
                },
                std::chrono::seconds(300));
            if (!studDealt)
                return 7;
            blindHands =
                finishedHandsDealtAs(model, playerId, 'H') + finishedHandsDealtAs(model, playerId, 'P');
            // The Stats tab, clicked, while the first Stud hand runs.
            programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTableId,
                                                        [&](Poker::forms::CTableDialog& w)
                                                        {
                                                            QTextEdit* edit = programtest::statisticsText(w);
                                                            if (edit != nullptr && edit->isVisible())
                                                            {
                                                                tabText = textOf(edit);
                                                                return !tabText.empty();
                                                            }
                                                            programtest::click(w.controlAt("/btntabstat"));
                                                            return false;
                                                        });
                },
                roomtest::kLimit);
            programtest::waitForTableDrawn(kTableId, "the Stats tab");
            tabShot =
                programtest::withTableWindow(kTableId, [&](Poker::forms::CTableDialog& w)
                                             { return programtest::saveShot(&w, "mixed-table-stats"); });
            // Game > Statistics from the lobby's menu bar: its text as it shows, then closed.
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            lobby.activate();
            QTimer look;
            look.setInterval(20);
            QObject::connect(&look, &QTimer::timeout,
                             [&]
                             {
                                 for (QWidget* top : QApplication::topLevelWidgets())
                                 {
                                     auto* dialog =
                                         dynamic_cast<Poker::forms::CGamePersonalStatisticsDialog*>(
                                             Poker::scl::IWindow::windowFromQObject(top));
                                     if (dialog == nullptr || !top->isVisible())
                                         continue;
                                     (void)QTest::qWaitForWindowExposed(top);
                                     auto* edit = top->findChild<QTextEdit*>();
                                     statisticsText = textOf(edit);
                                     statisticsShot = top->grab().save(
                                         programtest::screenshotPath("mixed-personal-statistics"));
                                     look.stop();
                                     dialog->closeForm(0);
                                     return;
                                 }
                             });
            look.start();
            const bool clicked = programtest::clickMenuBarItem(lobby, 40122);
            programtest::waitUntil([&] { return !statisticsText.empty(); }, roomtest::kLimit);
            look.stop();
            return clicked ? 0 : 8;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(studDealt);
    // The hands of Hold'em and Omaha are no Stud hands.
    EXPECT_EQ(tabText, "Statistics appear after your first hand at this table.");
    EXPECT_TRUE(tabShot);
    ASSERT_GT(blindHands, 0u) << "no Hold'em or Omaha hand played";
    const std::string holdem = "Hold'em and Omaha\n";
    ASSERT_EQ(statisticsText.rfind(holdem, 0), 0u) << statisticsText;
    const std::string firstLine =
        statisticsText.substr(holdem.size(), statisticsText.find('\n', holdem.size()) - holdem.size());
    EXPECT_NE(firstLine, "No hands recorded yet.") << statisticsText;
    // Every Hold'em and Omaha hand he played counts, none of them twice.
    const size_t total = statisticsText.find("Total: ");
    ASSERT_NE(total, std::string::npos) << statisticsText;
    const std::string totalLine = statisticsText.substr(total, statisticsText.find('\n', total) - total);
    EXPECT_NE(totalLine.find(" of " + std::to_string(blindHands)), std::string::npos)
        << totalLine << " for " << blindHands << " hands";
    EXPECT_TRUE(statisticsShot);
}

} // namespace screentablestatstest
