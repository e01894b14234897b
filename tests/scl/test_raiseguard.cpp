// A window the program raises while the player works in another: the player's press in its first
// 300 ms reaches the button he aimed at in the window he was using, a later one the raised window;
// the player counts as busy elsewhere for a second after his last press, key or pointer move, and
// while the pointer rests on another of the program's windows where the raised one comes. The
// raised window takes the focus again with the player's first press on it after those 300 ms.
#include "scl/ui/craiseguard.h"

#include "../support/supportclock.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

using Poker::scl::CRaiseGuard;

// Two windows one over the other, each with a button at the same place of the screen: the one the
// player uses ("View") and the one the program raises over it ("Fold").
struct CTwoWindows
{
    QWidget used;
    QWidget raised;
    QPushButton* view = new QPushButton("View", &used);
    QPushButton* fold = new QPushButton("Fold", &raised);
    int views = 0;
    int folds = 0;

    CTwoWindows()
    {
        // The pointer away from both until a test puts it somewhere.
        QCursor::setPos(0, 0);
        for (QWidget* window : {&used, &raised})
        {
            window->setGeometry(100, 100, 300, 200);
            window->findChild<QPushButton*>()->setGeometry(100, 80, 100, 40);
        }
        QObject::connect(view, &QPushButton::clicked, [this] { ++views; });
        QObject::connect(fold, &QPushButton::clicked, [this] { ++folds; });
        used.show();
        raised.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&used));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&raised));
    }
    // The player's click at the buttons' place, through the window system's delivery to the
    // window in front.
    void clickInFront()
    {
        const QPoint local(150, 100);
        QTest::mouseClick(raised.windowHandle(), Qt::LeftButton, Qt::NoModifier, local);
    }
};

// The guard on a clock that moves only when told, forgotten before and after.
struct CGuardOnClock
{
    Poker::testsupport::CSupportClock clock;
    CRaiseGuard& guard = CRaiseGuard::instance();

    CGuardOnClock()
    {
        guard.reset();
        guard.setClock(&clock);
    }
    ~CGuardOnClock()
    {
        guard.setClock(nullptr);
        guard.reset();
    }
};

struct SPressCase
{
    int64_t afterRaiseMs;
    int views;
    int folds;
};

class RaiseGuardPress : public ::testing::TestWithParam<SPressCase>
{
};

TEST_P(RaiseGuardPress, APressSoonAfterTheRaiseGoesToTheWindowInUse)
{
    CGuardOnClock on;
    CRaiseGuard& guard = on.guard;
    CTwoWindows windows;
    // A move the window system reports: the pointer goes somewhere else first.
    QTest::mouseMove(windows.used.windowHandle(), QPoint(20, 20));
    QTest::mouseMove(windows.used.windowHandle(), QPoint(150, 100));
    on.clock.advanceMilliseconds(200);
    ASSERT_TRUE(guard.playerBusyElsewhere(windows.raised.windowHandle()));
    guard.cameForward(windows.raised.windowHandle());
    on.clock.advanceMilliseconds(GetParam().afterRaiseMs);
    windows.clickInFront();
    EXPECT_EQ(windows.views, GetParam().views);
    EXPECT_EQ(windows.folds, GetParam().folds);
    // The raised window takes no focus while its press is held back; a later press gives it again.
    EXPECT_EQ(windows.raised.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus),
              GetParam().views == 1);
}

INSTANTIATE_TEST_SUITE_P(RaiseGuard, RaiseGuardPress,
                         ::testing::Values(SPressCase{0, 1, 0}, SPressCase{299, 1, 0}, SPressCase{300, 0, 1},
                                           SPressCase{1000, 0, 1}));

// The hand on its way to the button it meant passes over the raised window: the moves there in
// the guard's first moments leave the press that follows to the window in use.
TEST(RaiseGuard, MovesOverTheRaisedWindowInItsFirstMomentsKeepThePressForTheWindowInUse)
{
    CGuardOnClock on;
    CTwoWindows windows;
    QTest::mouseMove(windows.used.windowHandle(), QPoint(20, 20));
    QTest::mouseMove(windows.used.windowHandle(), QPoint(150, 100));
    on.guard.cameForward(windows.raised.windowHandle());
    on.clock.advanceMilliseconds(100);
    QTest::mouseMove(windows.raised.windowHandle(), QPoint(140, 96));
    on.clock.advanceMilliseconds(100);
    QTest::mouseMove(windows.raised.windowHandle(), QPoint(150, 100));
    on.clock.advanceMilliseconds(50);
    windows.clickInFront();
    EXPECT_EQ(windows.views, 1);
    EXPECT_EQ(windows.folds, 0);
}

// The press taken from the raised window opened a menu in the window in use, which holds the
// pointer: the release reaches the menu, and a later click on the raised window is its own.
TEST(RaiseGuard, AReleaseElsewhereEndsTheTakenPress)
{
    CGuardOnClock on;
    CTwoWindows windows;
    QWidget menu(nullptr, Qt::Popup);
    menu.setGeometry(120, 190, 100, 60);
    QObject::connect(windows.view, &QPushButton::pressed, [&] { menu.show(); });
    QTest::mouseMove(windows.used.windowHandle(), QPoint(20, 20));
    QTest::mouseMove(windows.used.windowHandle(), QPoint(150, 100));
    on.guard.cameForward(windows.raised.windowHandle());
    QTest::mousePress(windows.raised.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    ASSERT_TRUE(menu.isVisible()) << "the taken press reached the window in use";
    QTest::mouseRelease(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    menu.hide();
    on.clock.advanceMilliseconds(1000);
    windows.clickInFront();
    EXPECT_EQ(windows.folds, 1) << "the raised window's button after the menu's release";
}

TEST(RaiseGuard, ThePlayerIsBusyElsewhereForASecondAfterHisInputThere)
{
    CGuardOnClock on;
    CRaiseGuard& guard = on.guard;
    Poker::testsupport::CSupportClock& clock = on.clock;
    CTwoWindows windows;
    QWindow* used = windows.used.windowHandle();
    QWindow* raised = windows.raised.windowHandle();
    EXPECT_FALSE(guard.playerBusyElsewhere(raised)) << "no input yet";
    QTest::keyClick(used, Qt::Key_A);
    clock.advanceMilliseconds(999);
    EXPECT_TRUE(guard.playerBusyElsewhere(raised)) << "a key 999 ms ago";
    EXPECT_FALSE(guard.playerBusyElsewhere(used)) << "the window of the input itself";
    clock.advanceMilliseconds(1);
    EXPECT_FALSE(guard.playerBusyElsewhere(raised)) << "a key a second ago";
    QTest::mousePress(used, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(used, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(guard.playerBusyElsewhere(raised)) << "a press just now";
    windows.used.hide();
    EXPECT_FALSE(guard.playerBusyElsewhere(raised)) << "the window used is gone";
}

struct SRestCase
{
    const char* what;
    QPoint pointer;
    bool usedShown;
    bool inUse;
};

void PrintTo(const SRestCase& c, std::ostream* out)
{
    *out << c.what;
}

class RaiseGuardRestingPointer : public ::testing::TestWithParam<SRestCase>
{
};

// No input for seconds, only the pointer lying somewhere: the window it lies on is in use when the
// raised window comes there, and a press in the guard's first moments goes to it.
TEST_P(RaiseGuardRestingPointer, APointerOnAnotherWindowWhereTheRaisedOneComesKeepsThePressForIt)
{
    const SRestCase& c = GetParam();
    CGuardOnClock on;
    CTwoWindows windows;
    windows.used.hide();
    // The window in use, in front of the one to be raised, with its View at the same place.
    QWidget front;
    front.setGeometry(windows.raised.geometry());
    auto* view = new QPushButton("View", &front);
    view->setGeometry(windows.view->geometry());
    int views = 0;
    QObject::connect(view, &QPushButton::clicked, [&] { ++views; });
    if (c.usedShown)
    {
        front.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&front));
    }
    QWindow* raised = windows.raised.windowHandle();
    QCursor::setPos(c.pointer);
    QCoreApplication::processEvents();
    on.clock.advanceMilliseconds(5000);
    ASSERT_EQ(QCursor::pos(), c.pointer);
    QWindow* inUse = on.guard.windowInUse(raised);
    EXPECT_EQ(inUse, c.inUse ? front.windowHandle() : nullptr) << c.what;
    EXPECT_EQ(on.guard.playerBusyElsewhere(raised), c.inUse) << c.what;
    if (c.inUse)
    {
        on.guard.cameForward(raised, inUse);
        on.clock.advanceMilliseconds(260);
        windows.clickInFront();
        EXPECT_EQ(views, 1) << "the press went to the window the pointer rested on";
        EXPECT_EQ(windows.folds, 0) << "the raised window took the press";
    }
    QCursor::setPos(0, 0);
}

// The raised window, in front now under the resting pointer, is raised again before the player
// touched it: the window he was busy in keeps the press.
TEST(RaiseGuard, ARaiseAgainBeforeThePlayerTouchedTheWindowKeepsThePressForTheWindowInUse)
{
    CGuardOnClock on;
    CTwoWindows windows;
    windows.used.hide();
    windows.raised.hide();
    windows.used.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.used));
    QCursor::setPos(250, 200);
    QCoreApplication::processEvents();
    on.clock.advanceMilliseconds(5000);
    QWindow* raised = windows.raised.windowHandle();
    on.guard.cameForward(raised, on.guard.windowInUse(raised));
    windows.raised.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.raised));
    on.clock.advanceMilliseconds(500);
    EXPECT_EQ(on.guard.windowInUse(raised), windows.used.windowHandle());
    on.guard.cameForward(raised, on.guard.windowInUse(raised));
    on.clock.advanceMilliseconds(100);
    windows.clickInFront();
    EXPECT_EQ(windows.views, 1) << "the press went to the window the pointer rested on";
    EXPECT_EQ(windows.folds, 0) << "the raised window took the press";
    QCursor::setPos(0, 0);
}

INSTANTIATE_TEST_SUITE_P(
    RaiseGuard, RaiseGuardRestingPointer,
    ::testing::Values(SRestCase{"on the window in use, where the raised one comes", {250, 200}, true, true},
                      SRestCase{"beside both windows", {50, 50}, true, false},
                      SRestCase{"on the raised window alone", {250, 200}, false, false}));

} // namespace
