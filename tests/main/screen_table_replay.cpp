// The program against the local room replays hands of a table: the player opens a Hold'em table as
// the lobby does and watches three hands of the room's bots; the table's replay command shows the
// last finished hand in the replay window, whose hands list offers the three ("game-selector.png");
// the oldest chosen plays back ("replay.png" in the middle) to its final state, and the next-hand
// button shows the second.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"
#include "tablewindowstest.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/table/replay/ctablegameselectordialog.h"
#include "forms/table/replay/ctablereplaydialog.h"
#include "forms/table/window/ctabledialog.h"
#include "table/cgamedatahelperbase.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace screentablereplaytest
{

namespace
{

using Poker::forms::CTableGameSelectorDialog;
using Poker::forms::CTableReplayDialog;
using programtest::CTableWindows;
using programtest::loginOpen;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

QWidget* widgetOf(Poker::scl::IWindow* window)
{
    return window && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

bool click(Poker::scl::IWindow* control)
{
    QWidget* widget = widgetOf(control);
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

template <class TWindow> TWindow* topWindow(bool visible)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<TWindow*>(Poker::scl::IWindow::windowFromQObject(top));
            window && window->isWindow() && (!visible || top->isVisible()))
            return window;
    return nullptr;
}

// The table's finished hands the games store holds for entry 0, oldest first.
std::vector<uint32_t> finishedHands(Poker::cdm::CClientDataModel& model, uint32_t tableId)
{
    std::vector<uint32_t> hands;
    for (uint32_t id : model.tablesStore()->getGameIdsForEntry(tableId, 0))
    {
        const Poker::cdm::CStoredGameSummary s = model.games().getSummary(id);
        if (s.m_gameId == id && s.m_replayReady && s.m_played &&
            s.m_gameStart.toStdString() < s.m_gameEnd.toStdString())
            hands.push_back(id);
    }
    return hands;
}

bool save(Poker::scl::IWindow* window, const char* name)
{
    QWidget* widget = widgetOf(window);
    return widget != nullptr && widget->grab().save(programtest::screenshotPath(name));
}

} // namespace

TEST(TableReplayFlow, TheTablesHandsAreListedAndReplayedToTheirEnd)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    // Quick bots: a hand lasts a second or two (the hands list wants hands that end after the second
    // they start in), with no pause of its own between hands.
    roomtest::Room room({"--http-root", docs.path(), "--bot-delay-ms", "150", "--hand-pause-ms", "0"},
                        {{kPlayer, kPassword, "", ""}});
    appmanagertest::CManagerHome home;
    const int httpsPort = programtest::httpsPortOf(room.output());
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", home.bundle(), room.lobbyPort(), room.caPem(),
                                        httpsPort, QString::fromStdString(docs.path()));
    CTableWindows* windows = nullptr;
    bool opened = false;
    bool handsPlayed = false;
    bool replayOpened = false;
    bool listed = false;
    bool selectorShot = false;
    bool oldestShown = false;
    bool showPressed = false;
    uint32_t shownAfterShow = 0;
    bool midShot = false;
    bool playedToEnd = false;
    bool secondShown = false;
    std::vector<uint32_t> hands;
    std::vector<std::string> rows;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CTableWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(home, true);
    seams.exec = [&]() -> int
    {
        if (!windows || !windows->m_window)
            return 3;
        Poker::cc::CAppManager& manager = *windows->m_manager;
        Poker::cdm::CClientDataModel* model = manager.dataModel();
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout,
                         []
                         {
                             if (loginOpen())
                                 Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                         });
        driver.start();
        programtest::waitUntil([&] { return windows->m_window->statusText() == "Ready" && !loginOpen(); },
                               roomtest::kLimit);
        model->login(kPlayer, kPassword, lum::base::CStringUtf8(), '_', manager.requester());
        programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
        model->requestTablesList('H', true, manager.requester());
        if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                    roomtest::kLimit))
            return 4;
        Poker::CTableInfoPermanent table;
        for (const Poker::CTableInfo& t : model->tablesStore()->getTables('H'))
            if (!t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) && t.m_plrs >= 2)
            {
                table = t;
                break;
            }
        if (table.m_tableId == 0)
            return 4;
        manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
        opened = programtest::waitUntil(
            [&] { return topWindow<Poker::forms::CTableDialog>(false) != nullptr; }, roomtest::kLimit);
        Poker::forms::CTableDialog* window = topWindow<Poker::forms::CTableDialog>(false);
        if (window == nullptr)
            return 5;
        programtest::traceStep("window open");
        // Three hands of the bots watched to their end.
        handsPlayed = programtest::waitUntil(
            [&] { return finishedHands(*model, table.m_tableId).size() >= 3; }, std::chrono::seconds(90));
        hands = finishedHands(*model, table.m_tableId);
        if (!handsPlayed)
            return 6;

        programtest::traceStep("three hands");
        // The table's replay command: the last finished hand in the replay window.
        // The replay button's command (the window may not be on screen: then as its button runs it).
        if (!click(window->controlAt("/btnreplay")))
            window->replayButtonClicked();
        replayOpened = programtest::waitUntil([&] { return topWindow<CTableReplayDialog>(true) != nullptr; },
                                              roomtest::kLimit);
        // The replay window and the hands list are looked up at each step, never kept across a turn
        // of the event loop.
        const auto replay = [] { return topWindow<CTableReplayDialog>(true); };
        const auto selector = []() -> CTableGameSelectorDialog*
        {
            CTableGameSelectorDialog* open = CTableGameSelectorDialog::instance();
            return open != nullptr && open->isWindow() ? open : nullptr;
        };
        if (replay() == nullptr)
            return 7;
        programtest::traceStep("replay open");
        // Its hands list: the table's hands, newest first.
        click(Poker::scl::WIN(replay()->button(CTableReplayDialog::kSelectGameId)));
        listed = programtest::waitUntil(
            [&] { return selector() != nullptr && selector()->gridRowCount(&selector()->grid()) >= 3; },
            roomtest::kLimit);
        if (!listed || selector() == nullptr)
            return 8;
        for (int row = 0; row < selector()->gridRowCount(&selector()->grid()); ++row)
            rows.push_back(selector()->cellText(row, "game_id").toStdString());
        // The oldest of the three chosen.
        const int oldest = int(std::find(rows.begin(), rows.end(), std::to_string(hands[0])) - rows.begin());
        selector()->grid().selectRow(oldest);
        selector()->gridSelChanged(&selector()->grid(), oldest, -1);
        selectorShot = selector() != nullptr && save(selector(), "game-selector");
        // Show turns usable once the selector has taken in the selection.
        showPressed = programtest::waitUntil(
            [&]
            {
                CTableGameSelectorDialog* open = CTableGameSelectorDialog::instance();
                return open != nullptr && open->isWindow() && click(Poker::scl::WIN(open->showButton()));
            },
            roomtest::kLimit);
        oldestShown =
            showPressed &&
            programtest::waitUntil([&] { return replay() != nullptr && replay()->shownGameId() == hands[0]; },
                                   roomtest::kLimit);
        if (replay() == nullptr)
            return 9;
        shownAfterShow = replay()->shownGameId();
        programtest::traceStep("oldest shown");
        // Played back: a picture in the middle, then to the final state.
        CTableReplayDialog::setStepPeriod(500);
        click(Poker::scl::WIN(replay()->button(CTableReplayDialog::kRepeatId)));
        programtest::waitUntil(
            [&] { return replay() != nullptr && replay()->dataHelper()->position().m_stateIndex >= 4; },
            roomtest::kLimit);
        midShot = replay() != nullptr && save(replay(), "replay");
        programtest::traceStep("mid shot");
        // The rest of the hand at a quicker pace.
        CTableReplayDialog::setStepPeriod(100);
        playedToEnd = programtest::waitUntil(
            [&]
            {
                CTableReplayDialog* open = replay();
                return open != nullptr && !open->isPlaying() && open->isAtEnd() &&
                       open->dataHelper()->drawingStateBase().m_tableState == 3;
            },
            std::chrono::seconds(60));
        programtest::traceStep("at end");
        if (replay() == nullptr)
            return 10;
        click(Poker::scl::WIN(replay()->button(CTableReplayDialog::kNextGameId)));
        secondShown = programtest::waitUntil(
            [&] { return replay() != nullptr && replay()->shownGameId() == hands[1]; }, roomtest::kLimit);
        programtest::traceStep("second shown");
        driver.stop();
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(handsPlayed) << hands.size();
    EXPECT_TRUE(replayOpened);
    EXPECT_TRUE(listed) << rows.size();
    EXPECT_TRUE(selectorShot);
    EXPECT_TRUE(oldestShown) << "Show pressed " << showPressed << ", shown " << shownAfterShow << ", hands "
                             << ::testing::PrintToString(hands) << ", listed "
                             << ::testing::PrintToString(rows);
    EXPECT_TRUE(midShot);
    EXPECT_TRUE(playedToEnd);
    EXPECT_TRUE(secondShown);
}

} // namespace screentablereplaytest
