// A window the program raises while the player works in another: the player's press in its first
// 300 ms reaches the button he aimed at in the window he was using, a later one the raised window;
// the player counts as busy elsewhere for a second after his last press, key or pointer move. The
// raised window takes the focus again with the player's first press on it after those 300 ms.
#include "scl/ui/craiseguard.h"

#include "../support/supportclock.h"

#include <QApplication>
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

} // namespace
