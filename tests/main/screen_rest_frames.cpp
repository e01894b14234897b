// What the program draws while nothing changes, against a local room whose tables nobody plays: the
// lobby left alone for 10 s, and until one of its periodic list answers has come and shown, draws
// nothing but its clock (every painted area of its window lies in the clock's label, at most about
// once a second), and a table window where nothing moves draws no frame in 5 s, nor (opened from the
// list with a double click) from one of the lobby's periodic list answers to the next. Paint events
// are counted per window with their areas ("flow-rest-lobby.png", "flow-rest-table.png").

#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/window/ctabledialog.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace screenrestframestest
{

namespace
{

// Two tables nobody sits at: no hand runs, no list figure changes.
const char* const kQuietRoom = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="R" sb="1" bb="2" seats="9" players="0"/>
  <table id="2" name="Brecqhou" game="H" pot="U" money="R" sb="25" bb="50" seats="6" players="0"/>
</room>
)";

// Every paint event of the application's widgets: the widget, its window and the painted area in
// the window's coordinates.
class CPaintRecorder : public QObject
{
public:
    struct CPaint
    {
        QPointer<QWidget> widget;
        QPointer<QWidget> window;
        QString what;
        QRect area;
        qint64 atMs; // since the recording started
    };

    CPaintRecorder()
    {
        m_since.start();
        qApp->installEventFilter(this);
    }
    ~CPaintRecorder() override { qApp->removeEventFilter(this); }

    void clear() { m_paints.clear(); }
    // The window events seen meanwhile (activation, exposure, showing and hiding of windows), for a
    // message naming what may have made the paints.
    std::string windowEvents() const
    {
        std::ostringstream out;
        size_t shown = 0;
        for (const auto& [atMs, what] : m_windowEvents)
        {
            if (++shown > 24)
            {
                out << " …";
                break;
            }
            out << " " << atMs << " ms " << what << ";";
        }
        return out.str();
    }
    std::vector<CPaint> paintsOf(const QWidget* window) const
    {
        std::vector<CPaint> of;
        for (const CPaint& paint : m_paints)
            if (paint.window == window)
                of.push_back(paint);
        return of;
    }
    static std::string describe(const std::vector<CPaint>& paints)
    {
        std::ostringstream out;
        size_t shown = 0;
        for (const CPaint& paint : paints)
        {
            if (++shown > 24)
            {
                out << " …";
                break;
            }
            out << " " << paint.atMs << " ms " << paint.what.toStdString() << "@" << paint.area.x() << ","
                << paint.area.y() << " " << paint.area.width() << "x" << paint.area.height() << ";";
        }
        return out.str();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Expose:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
            if (object->isWindowType() ||
                (object->isWidgetType() && static_cast<QWidget*>(object)->isWindow()))
                m_windowEvents.emplace_back(m_since.elapsed(), std::to_string(int(event->type())) + " " +
                                                                   object->metaObject()->className() + " \"" +
                                                                   object->objectName().toStdString() + "\"");
            return false;
        default:
            break;
        }
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        QWidget* window = widget->window();
        const QRect rect = static_cast<QPaintEvent*>(event)->rect();
        const QString className = QString::fromLatin1(widget->metaObject()->className());
        const QString name =
            widget->objectName().isEmpty() ? className : className + QLatin1Char(' ') + widget->objectName();
        m_paints.push_back({widget, window, name, QRect(widget->mapTo(window, rect.topLeft()), rect.size()),
                            m_since.elapsed()});
        return false;
    }

private:
    std::vector<CPaint> m_paints;
    std::vector<std::pair<qint64, std::string>> m_windowEvents;
    QElapsedTimer m_since;
};

// Counts the events of one type that reach an object while it lives.
class CEventCounter : public QObject
{
public:
    CEventCounter(QObject* watched, QEvent::Type type) : m_type(type) { watched->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int m_count = 0;
};

// Runs the event loop for the time: what the program does when nobody touches it.
void leaveAlone(int ms)
{
    QTest::qWait(ms);
}

// How many messages of the type the room has said so far.
size_t roomSaid(programtest::CRoomWithContent& setup, const char* type)
{
    const std::string said = setup.room().conversation();
    const std::string key = std::string("\"type\":\"") + type + "\"";
    size_t n = 0;
    for (size_t at = said.find(key); at != std::string::npos; at = said.find(key, at + 1))
        ++n;
    return n;
}

// Whether the table's window shows the game the room sent it (its state has come).
bool tableHoldsRoomState(uint32_t tableId)
{
    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
    return window != nullptr && window->dataHelper() != nullptr &&
           window->dataHelper()->drawingStateBase().m_gameId != 0;
}

} // namespace

TEST(RestFramesFlow, ALobbyLeftAloneDrawsNothingButItsClock)
{
    programtest::CRoomWithContent setup({}, {}, kQuietRoom);
    bool ready = false;
    bool pages = false;
    bool shot = false;
    bool listAnswered = false;
    size_t watchedSeconds = 0;
    std::vector<CPaintRecorder::CPaint> outside;
    size_t clockPaints = 0;
    int menuItemChanges = -1;
    bool menuOpened = false;
    bool menusAnswer = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            ready = programtest::waitUntil(
                [&] { return windows.m_window->statusText() == "Ready" && !programtest::loginOpen(); },
                roomtest::kLimit);
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            QWidget* form = programtest::widgetOf(&dynamic_cast<Poker::scl::IWindow&>(lobby));
            auto* clock = qobject_cast<QWidget*>(Poker::scl::WIN(&lobby.timeLabel())->qObject());
            if (!ready || form == nullptr || clock == nullptr)
                return 4;
            // The login form the lobby offered at its start is closed: by the next tick of its clock
            // the menu bar that the form locked answers again.
            if (auto* bar = form->findChild<QMenuBar*>())
            {
                const auto clockText = [&]
                {
                    lum::base::CStringUtf8 text;
                    Poker::scl::WIN(&lobby.timeLabel())->getText(text);
                    return text.toStdString();
                };
                const std::string time = clockText();
                programtest::waitUntil([&] { return clockText() != time; }, roomtest::kLimit);
                menusAnswer = !bar->actions().isEmpty();
                for (QAction* menu : bar->actions())
                    menusAnswer = menusAnswer && menu->isEnabled();
            }
            std::string seen;
            pages =
                programtest::waitUntil([&] { return programtest::pagesDrawn(form, seen); }, roomtest::kLimit);
            // The lists and pages that came with the start have shown.
            leaveAlone(3000);
            // The room's answers to the lobby's periodic list requests (every 30 s).
            const auto listAnswers = [&setup]
            {
                const std::string said = setup.room().conversation();
                size_t n = 0;
                for (size_t at = said.find("\"type\":\"TablesList\""); at != std::string::npos;
                     at = said.find("\"type\":\"TablesList\"", at + 1))
                    ++n;
                return n;
            };
            const size_t answersBefore = listAnswers();
            CPaintRecorder recorder;
            QElapsedTimer watched;
            watched.start();
            leaveAlone(10000);
            // At least one list answer falls in the time watched, and has been shown.
            listAnswered =
                programtest::waitUntil([&] { return listAnswers() > answersBefore; }, roomtest::kLimit);
            leaveAlone(2000);
            watchedSeconds = static_cast<size_t>(watched.elapsed() / 1000);
            const QRect clockArea(clock->mapTo(form, QPoint(0, 0)), clock->size());
            for (const CPaintRecorder::CPaint& paint : recorder.paintsOf(form))
            {
                if (!clockArea.contains(paint.area))
                    outside.push_back(paint);
                else if (paint.widget == clock)
                    ++clockPaints;
            }
            // The player opens the Lobby menu and closes it: the pass over the menu items that comes
            // with it (as with each of the lobby's passes over its controls) sets each item once, and
            // changes none that stays as it was (a changed item has its menu laid out and drawn anew).
            if (auto* bar = form->findChild<QMenuBar*>(); bar != nullptr && !bar->actions().isEmpty())
            {
                QAction* first = bar->actions().first();
                if (first->menu() != nullptr)
                {
                    CEventCounter changes(first->menu(), QEvent::ActionChanged);
                    CEventCounter barChanges(bar, QEvent::ActionChanged);
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                      bar->actionGeometry(first).center());
                    menuOpened =
                        programtest::waitUntil([&] { return first->menu()->isVisible(); }, roomtest::kLimit);
                    if (menuOpened)
                        QTest::keyClick(first->menu(), Qt::Key_Escape);
                    programtest::waitUntil([&] { return !first->menu()->isVisible(); }, roomtest::kLimit);
                    menuItemChanges = changes.count() + barChanges.count();
                }
            }
            shot = programtest::saveShot(&dynamic_cast<Poker::scl::IWindow&>(lobby), "flow-rest-lobby");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(menusAnswer) << "the menu bar still locked after the login form closed";
    EXPECT_TRUE(menuOpened) << "the Lobby menu";
    EXPECT_EQ(menuItemChanges, 0) << "menu items changed by a pass over the lobby's menu items";
    EXPECT_TRUE(ready);
    EXPECT_TRUE(pages);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(listAnswered) << "no list answer came while the lobby was watched";
    EXPECT_TRUE(outside.empty()) << outside.size()
                                 << " paints outside the clock:" << CPaintRecorder::describe(outside);
    // A second's text, drawn once a second.
    EXPECT_LE(clockPaints, watchedSeconds + 2);
}

TEST(RestFramesFlow, ATableWhereNothingMovesDrawsNoFrame)
{
    programtest::CRoomWithContent setup({}, {}, kQuietRoom);
    bool opened = false;
    bool drawn = false;
    bool shot = false;
    std::vector<CPaintRecorder::CPaint> paints;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            programtest::CLoginFormCloser closer;
            programtest::waitUntil(
                [&] { return windows.m_window->statusText() == "Ready" && !programtest::loginOpen(); },
                roomtest::kLimit);
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                        roomtest::kLimit))
                return 4;
            const Poker::CTableInfoPermanent table = model->tablesStore()->getTables('H').front();
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil(
                [&] { return programtest::tableWindow(table.m_tableId) != nullptr; }, roomtest::kLimit);
            if (!opened)
                return 5;
            drawn = programtest::waitForTableDrawn(table.m_tableId, "the quiet table", true);
            Poker::scl::IWindow* tableForm = programtest::tableWindow(table.m_tableId);
            QWidget* window = programtest::widgetOf(tableForm);
            std::string seen;
            programtest::waitUntil([&] { return programtest::pagesDrawn(window, seen); }, roomtest::kLimit);
            leaveAlone(3000);
            CPaintRecorder recorder;
            leaveAlone(5000);
            paints = recorder.paintsOf(window);
            shot = programtest::saveShot(tableForm, "flow-rest-table");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(paints.empty()) << paints.size() << " paints:" << CPaintRecorder::describe(paints);
}

TEST(RestFramesFlow, ATableOpenedFromTheListDrawsNoFrameFromOneListAnswerToTheNext)
{
    programtest::CRoomWithContent setup({}, {{"watcher", "wa7cher-pass", "", ""}}, kQuietRoom);
    bool listed = false;
    bool opened = false;
    bool drawn = false;
    bool holdsState = false;
    bool watchedAPeriod = false;
    bool shot = false;
    std::vector<CPaintRecorder::CPaint> paints;
    std::string windowEvents;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, "watcher", "wa7cher-pass"))
                return 3;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            listed = programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            auto* view = qobject_cast<QTableView*>(
                programtest::widgetOf(Poker::scl::WIN(lobby.visibleGrid(lobby.activeTabIndex()))));
            if (!listed || view == nullptr || view->model() == nullptr)
                return 4;
            // A player's double click on the first table of the list.
            const uint32_t tableId = lobby.tables().FltAt(0).m_tableId;
            const QPoint row = view->visualRect(view->model()->index(0, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            opened = programtest::waitUntil([&] { return programtest::tableWindow(tableId) != nullptr; },
                                            roomtest::kLimit);
            if (!opened)
                return 5;
            drawn = programtest::waitForTableDrawn(tableId, "the quiet table", true);
            Poker::scl::IWindow* tableForm = programtest::tableWindow(tableId);
            QWidget* window = programtest::widgetOf(tableForm);
            std::string seen;
            programtest::waitUntil([&] { return programtest::pagesDrawn(window, seen); }, roomtest::kLimit);
            // The lobby asks for its list every 30 s: the table is watched for one whole period, from
            // one answer to the next, and until the lobby's clock has drawn after the second (the
            // answer has been read and shown by then).
            const auto listAnswers = [&setup]
            {
                const std::string said = setup.room().conversation();
                size_t n = 0;
                for (size_t at = said.find("\"type\":\"TablesList\""); at != std::string::npos;
                     at = said.find("\"type\":\"TablesList\"", at + 1))
                    ++n;
                return n;
            };
            QWidget* lobbyForm = programtest::widgetOf(&dynamic_cast<Poker::scl::IWindow&>(lobby));
            // A table at rest holds what the room sent it on opening: on a busy machine the room's
            // answer to the table's subscription may come after the lobby's list answer.
            holdsState =
                programtest::waitUntil([&] { return tableHoldsRoomState(tableId); }, roomtest::kLimit);
            const size_t answersBefore = listAnswers();
            {
                // The watch begins once the client has read the answer the room sent: the lobby has
                // drawn after it.
                CPaintRecorder first;
                if (!programtest::waitUntil([&] { return listAnswers() > answersBefore; }, roomtest::kLimit))
                    return 6;
                const size_t lobbyPaints = first.paintsOf(lobbyForm).size();
                programtest::waitUntil([&] { return first.paintsOf(lobbyForm).size() > lobbyPaints; },
                                       roomtest::kLimit);
            }
            CPaintRecorder recorder;
            const size_t answersWatched = listAnswers();
            watchedAPeriod =
                programtest::waitUntil([&] { return listAnswers() > answersWatched; }, roomtest::kLimit);
            const size_t lobbyPaints = recorder.paintsOf(lobbyForm).size();
            programtest::waitUntil([&] { return recorder.paintsOf(lobbyForm).size() > lobbyPaints; },
                                   roomtest::kLimit);
            paints = recorder.paintsOf(window);
            windowEvents = recorder.windowEvents();
            shot = programtest::saveShot(tableForm, "flow-rest-table");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(holdsState) << "the table never showed the state the room sent it";
    EXPECT_TRUE(watchedAPeriod) << "no second list answer came while the table was watched";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(paints.empty()) << paints.size() << " paints:" << CPaintRecorder::describe(paints)
                                << "; window events:" << windowEvents;
}

// The room sends a quiet table's state again (the same state, at the end of its pause between
// hands): the table's window draws no frame for it.
TEST(RestFramesFlow, ATableDrawsNoFrameForTheSameStateSentAgain)
{
    // The room sends a joined table's state again at the end of its pause between hands: a long
    // pause leaves a loaded machine time to show the first state before the second comes.
    programtest::CRoomWithContent setup({"--hand-pause-ms", "8000"}, {}, kQuietRoom);
    bool opened = false;
    bool holdsState = false;
    bool sentAgain = false;
    bool lobbyDrewAfter = false;
    std::vector<CPaintRecorder::CPaint> paints;
    std::string windowEvents;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            programtest::CLoginFormCloser closer;
            programtest::waitUntil(
                [&] { return windows.m_window->statusText() == "Ready" && !programtest::loginOpen(); },
                roomtest::kLimit);
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                        roomtest::kLimit))
                return 4;
            const Poker::CTableInfoPermanent table = model->tablesStore()->getTables('H').front();
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil(
                [&] { return programtest::tableWindow(table.m_tableId) != nullptr; }, roomtest::kLimit);
            if (!opened)
                return 5;
            // The first state the room sent is shown, and nothing of it moves any more.
            holdsState = programtest::waitUntil(
                [&] { return tableHoldsRoomState(table.m_tableId) && roomSaid(setup, "GameState") == 1; },
                roomtest::kLimit);
            if (!holdsState || !programtest::waitForTableDrawn(table.m_tableId, "the quiet table", true))
                return 6;
            QWidget* window = programtest::widgetOf(programtest::tableWindow(table.m_tableId));
            std::string seen;
            programtest::waitUntil([&] { return programtest::pagesDrawn(window, seen); }, roomtest::kLimit);
            QWidget* lobbyForm =
                programtest::widgetOf(&dynamic_cast<Poker::scl::IWindow&>(windows.m_window->lobby()));
            CPaintRecorder recorder;
            sentAgain =
                programtest::waitUntil([&] { return roomSaid(setup, "GameState") >= 2; }, roomtest::kLimit);
            // The lobby's clock has drawn twice since: the state sent again has been read and shown.
            const size_t lobbyPaints = recorder.paintsOf(lobbyForm).size();
            const auto clockTicked = [&](size_t after)
            {
                return programtest::waitUntil([&] { return recorder.paintsOf(lobbyForm).size() > after; },
                                              roomtest::kLimit);
            };
            lobbyDrewAfter = clockTicked(lobbyPaints) && clockTicked(recorder.paintsOf(lobbyForm).size());
            paints = recorder.paintsOf(window);
            windowEvents = recorder.windowEvents();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(holdsState) << "the table never showed the first state the room sent it";
    EXPECT_TRUE(sentAgain) << "the room did not send the table's state again";
    EXPECT_TRUE(lobbyDrewAfter);
    EXPECT_TRUE(paints.empty()) << paints.size() << " paints:" << CPaintRecorder::describe(paints)
                                << "; window events:" << windowEvents;
}

} // namespace screenrestframestest
