// The form watcher's mouse, wheel, move and focus hooks, borderless dragging, its timers,
// the deferred deletion of finished forms, the form's suspend pair, its menu-bar hook and
// the skinned message-box path.
#include "uitestutil.h"

#include "scl/base/sclcontrolposition.h"
#include "scl/private/qtformeventwatcher.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include <string>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{

// Gives a point as "x,y", so {10, 20} becomes "10,20". The expected strings in the tests depend on
// this exact form.
std::string pt(const CPoint& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// Records every hook the watcher calls, in order.
class CHookForm : public CWidgetForm
{
public:
    // The suffix from flags() carries its own leading space, so a press with both buttons reads
    // "press 10,20 L R" and one with none ends after the point.
    void mousePressed(const CPoint& p, bool l, bool r) override { log("press " + pt(p) + flags(l, r)); }
    void mouseReleased(const CPoint& p, bool l, bool r) override { log("release " + pt(p) + flags(l, r)); }
    void mouseDoubleClicked(const CPoint& p, bool l, bool r) override { log("dbl " + pt(p) + flags(l, r)); }
    void mouseMoved(const CPoint& p, bool l, bool r) override { log("move " + pt(p) + flags(l, r)); }
    void mouseEntered(const CPoint& p) override { log("enter " + pt(p)); }
    void mouseLeft() override { log("leave"); }
    void contextMenuRequested(const CPoint& g, const CPoint& p) override
    {
        log("menu " + pt(g) + " " + pt(p));
    }
    bool wheelScrolled(const CPoint& p, int delta) override
    {
        log("wheel " + pt(p) + " " + std::to_string(delta));
        // The result is scripted: the test sets wheelUsed to choose whether the watcher sees the
        // wheel as used. The call is logged either way.
        return wheelUsed;
    }
    void formMoved(const CPoint& o, const CPoint& n) override { log("moved " + pt(o) + " " + pt(n)); }
    // Either window may be null and is then logged as "-", so ctrlID() is only called on a real
    // window.
    void focusChanged(IWindow* o, IWindow* n) override
    {
        log(std::string("focus ") + (o ? std::to_string(o->ctrlID()) : "-") + " " +
            (n ? std::to_string(n->ctrlID()) : "-"));
    }
    bool handleKey(int key, int, const CStringUtf8& text) override
    {
        log("key " + std::to_string(key) + " '" + text.c_str() + "'");
        // Returning true ends the key's journey here; returning false lets the watcher go on to
        // keyPressed().
        return keyUsed;
    }
    bool keyPressed(int key, int) override
    {
        log("pressed " + std::to_string(key));
        return false;
    }
    void formResized(const CSize&, const CSize& s) override
    {
        log("resized " + std::to_string(s.width) + "x" + std::to_string(s.height));
    }
    void liveResizeStarted(const CPosition& r) override { log("live start " + std::to_string(r.width)); }
    // The new rectangle arrives by reference and could be altered here. It is only logged, so the
    // size the watcher proposes goes through as it stands.
    void formResizing(const CPosition&, CPosition& n, int edges) override
    {
        log("resizing " + std::to_string(n.width) + "x" + std::to_string(n.height) + " " +
            std::to_string(edges));
    }
    void liveResizeFinished(const CPosition&, bool changed) override
    {
        log(std::string("live end ") + (changed ? "changed" : "same"));
    }
    void setFormRect(const CPosition& r) override
    {
        // Unlike the hooks that only record, this one forwards to the base after logging, so the
        // window's geometry still changes and tests can check the resulting rectangle.
        log("setFormRect " + std::to_string(r.width));
        CWidgetForm::setFormRect(r);
    }
    // A negative menuBar means "not scripted" and falls back to the base height. Zero is a valid
    // scripted height, which is why the default is -1.
    int menuBarHeight() const override { return menuBar >= 0 ? menuBar : CWidgetForm::menuBarHeight(); }

    QWidget* widget() const { return qWidget(); }
    // Delivery is synchronous and goes through the event filters installed on the widget, so the
    // log is complete on return. The event stays with the caller, which may send the same object
    // again.
    void send(QEvent& e) { QApplication::sendEvent(widget(), &e); }
    // Hands over the log and leaves it empty, so an expectation covers only the calls since the
    // previous take(). Tests also call it with the result dropped, to discard noise from their
    // setup.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    std::vector<std::string> calls;
    bool wheelUsed = false;
    bool keyUsed = false;
    int menuBar = -1;

private:
    static std::string flags(bool l, bool r) { return std::string(l ? " L" : "") + (r ? " R" : ""); }
    void log(const std::string& s) { calls.push_back(s); }
};

// The global position is the local one plus 1000 in both directions, so a hook given global
// coordinates would show up at once as "1010,1020" instead of "10,20". `button` is the one that
// changed, `buttons` are those held after the event: a move has no changed button, and a release
// no longer holds the one let go.
QMouseEvent mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    return QMouseEvent(type, pos, pos + QPoint(1000, 1000), button, buttons, Qt::NoModifier);
}

} // namespace

TEST(WatcherHooks, MouseWheelMenuAndMoveReachTheForm)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    QMouseEvent press = mouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
    // The move has no changed button but is expected to log "L R", so its flags must come from the
    // held buttons. The release below is the reverse: nothing is held, yet "R" is expected from
    // the changed button.
    QMouseEvent move = mouse(QEvent::MouseMove, {11, 21}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, {12, 22}, Qt::RightButton, Qt::NoButton);
    QMouseEvent dbl = mouse(QEvent::MouseButtonDblClick, {13, 23}, Qt::LeftButton, Qt::LeftButton);
    // The local position (5.6, 6.4) must be rounded: the log expects "6,6", where cutting off the
    // fraction would give "5,6".
    QEnterEvent enter(QPointF(5.6, 6.4), QPointF(5, 6), QPointF(5, 6));
    QEvent leave(QEvent::Leave);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(7, 8), QPoint(107, 208));
    // Qt's move event takes the new position first and the old one second, while formMoved() gets
    // old then new, hence "moved 40,60 50,60".
    QMoveEvent moved(QPoint(50, 60), QPoint(40, 60));
    QMoveEvent same(QPoint(50, 60), QPoint(50, 60));
    for (QEvent* e :
         std::vector<QEvent*>{&press, &move, &release, &dbl, &enter, &leave, &menu, &moved, &same})
        form.send(*e);
    // Nine events go in and eight entries come out, because the move whose old and new positions
    // are equal must not reach formMoved().
    EXPECT_EQ(form.take(),
              (std::vector<std::string>{"press 10,20 L", "move 11,21 L R", "release 12,22 R", "dbl 13,23 L",
                                        "enter 6,6", "leave", "menu 107,208 7,8", "moved 40,60 50,60"}));

    // The wheel is consumed only when the form used it.
    QWheelEvent wheel(QPointF(30, 40), QPointF(130, 140), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The filter is called directly because its return value is what matters here, and send()
    // drops the result. The hook runs in both calls, so two identical log entries follow.
    EXPECT_FALSE(form.eventWatcher()->eventFilter(form.widget(), &wheel));
    form.wheelUsed = true;
    EXPECT_TRUE(form.eventWatcher()->eventFilter(form.widget(), &wheel));
    EXPECT_EQ(form.take(), (std::vector<std::string>{"wheel 30,40 -120", "wheel 30,40 -120"}));

    // Suspended through the form: nothing reaches it.
    form.suspendEventWatcher();
    // Events sent while suspended are lost, not queued: the log is still empty after the resume,
    // and the next press yields a single entry.
    form.send(press);
    form.send(moved);
    form.resumeEventWatcher();
    EXPECT_TRUE(form.take().empty());
    form.send(press);
    EXPECT_EQ(form.take().size(), 1u);
}

TEST(WatcherHooks, KeysGoToHandleKeyWithTheirTextThenKeyPressed)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    form.send(a);
    // 65 is the value of Qt::Key_A. handleKey() gets the key first, along with its text, and
    // keyPressed() follows only because keyUsed is still false.
    EXPECT_EQ(form.take(), (std::vector<std::string>{"key 65 'a'", "pressed 65"}));
    form.keyUsed = true;
    form.send(a);
    EXPECT_EQ(form.take(), (std::vector<std::string>{"key 65 'a'"}));
}

TEST(WatcherHooks, FocusChangesNameTheWindows)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    scltest::CTestWindow a(new QWidget(form.widget()), 3);
    scltest::CTestWindow b(new QWidget(form.widget()), 4);
    QWidget plain;
    // The slot is called directly, so the test does not depend on the desktop giving the focus to
    // any window.
    form.eventWatcher()->onFocusChanged(a.qWidget(), b.qWidget());
    // A plain widget that no scl window wraps is reported as null, just as a missing widget is, so
    // both sides log "-".
    form.eventWatcher()->onFocusChanged(&plain, nullptr);
    EXPECT_EQ(form.take(), (std::vector<std::string>{"focus 3 4", "focus - -"}));
}

TEST(WatcherHooks, ToolTipsOfAMouseTransparentViewComeFromItsScene)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    form.widget()->resize(300, 200);
    auto* view = new QGraphicsView(form.widget());
    view->setGeometry(0, 0, 300, 200);
    auto* scene = new QGraphicsScene(0, 0, 300, 200, view);
    view->setScene(scene);
    // The item covers the whole scene, which has the size of the view, so the point (50, 50) used
    // below is sure to lie on it.
    auto* item = scene->addRect(0, 0, 300, 200);
    item->setToolTip("Seat 3");
    form.showWindowImmediately(true);
    const QPoint local(50, 50);
    QHelpEvent help(QEvent::ToolTip, local, form.widget()->mapToGlobal(local));
    // The view takes its own mouse: the watcher leaves the tooltip alone.
    EXPECT_FALSE(form.eventWatcher()->eventFilter(form.widget(), &help));
    // With this attribute the view no longer receives mouse events itself, so the watcher has to
    // find the item under the pointer and show its tooltip. It then consumes and accepts the same
    // event it left alone before.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    EXPECT_TRUE(form.eventWatcher()->eventFilter(form.widget(), &help));
    EXPECT_TRUE(help.isAccepted());
}

TEST(WatcherDrag, BorderlessFormsMoveWithTheLeftButton)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    form.setWindowRect(CPosition(100, 100, 300, 200));
    QMouseEvent press = mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    // From the press at (10, 10) to this move the pointer travels (20, 15), so a window at (100,
    // 100) must end at (120, 115).
    QMouseEvent drag = mouse(QEvent::MouseMove, {30, 25}, Qt::NoButton, Qt::LeftButton);
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, {30, 25}, Qt::LeftButton, Qt::NoButton);

    // Framed: no drag.
    form.send(press);
    form.send(drag);
    form.send(release);
    EXPECT_EQ(form.windowRect().left(), 100);

    // The flag is set on a window that already exists and takes effect from the next press,
    // without creating the window anew.
    form.widget()->setProperty("sclBorderlessFlag", true);
    form.send(press);
    EXPECT_TRUE(form.eventWatcher()->isDragging());
    // A drag may only move the window, so the width is kept here to show that it does not change.
    const int width = form.windowRect().width;
    form.send(drag);
    EXPECT_EQ(form.windowRect().left(), 120);
    EXPECT_EQ(form.windowRect().top(), 115);
    EXPECT_EQ(form.windowRect().width, width);
    form.send(release);
    EXPECT_FALSE(form.eventWatcher()->isDragging());
    // The left button still counts as held in this event, but the release has ended the drag, so
    // the window must stay at 120. A drag needs its own press to start.
    form.send(drag);
    EXPECT_EQ(form.windowRect().left(), 120);

    // A modal window stays where it is.
    form.setModality(Qt::WindowModal, false);
    form.send(press);
    form.send(drag);
    EXPECT_EQ(form.windowRect().left(), 120);
}

TEST(WatcherTimers, UserResizeIsFittedToTheDesignRatio)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    form.setDesignSize(CSize(400, 300));
    // Without this flag a resize event starts no timer, as the end of the test checks.
    form.m_manualResize = true;
    form.showWindowImmediately(true);
    form.setClientSize(500, 300);
    QApplication::processEvents();
    // Showing and sizing the form can log calls of their own. They are dropped so that the next
    // take() holds only what the event below causes.
    form.take();
    QResizeEvent e(QSize(500, 300), QSize(400, 300));
    form.send(e);
    EXPECT_EQ(form.eventWatcher()->pendingTimer(), QtFormEventWatcher::ResizeTimer);
    EXPECT_EQ(form.take(), (std::vector<std::string>{"resized 500x300"}));
    const CPosition before = form.windowRect();
    // The window rectangle includes the frame while the client size does not. The expected outer
    // size below is therefore the fitted client size plus these differences.
    const int frameW = before.width - 500;
    const int frameH = before.height - 300;
    // The handler is called directly instead of waiting for the timeout. It fits 500x300 to the
    // 400x300 design ratio by keeping the height and cutting the width to 400. `before` had to be
    // read earlier, since this call changes the rectangle.
    form.eventWatcher()->onResizeTimerFired();
    const auto calls = form.take();
    // An assertion that stops the test, because calls[1] is read below. The exact count is left
    // open: the resize may log further entries between the proposal and the end.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "live start " + std::to_string(before.width));
    EXPECT_EQ(calls[1],
              "resizing " + std::to_string(400 + frameW) + "x" + std::to_string(300 + frameH) + " 10");
    EXPECT_EQ(calls.back(), "live end changed");
    EXPECT_EQ(form.clientRect().width, 400);
    EXPECT_EQ(form.clientRect().height, 300);
    // Its own resize re-arms the timer, which then finds the size fitted.
    form.eventWatcher()->onResizeTimerFired();
    EXPECT_EQ(form.eventWatcher()->pendingTimer(), QtFormEventWatcher::NoTimer);
    EXPECT_TRUE(form.take().empty());

    // A stale timeout does nothing; a form without manual resize starts no timer.
    form.eventWatcher()->onResizeTimerFired();
    EXPECT_TRUE(form.take().empty());
    form.m_manualResize = false;
    QResizeEvent again(QSize(400, 300), QSize(500, 300));
    form.send(again);
    EXPECT_EQ(form.eventWatcher()->pendingTimer(), QtFormEventWatcher::NoTimer);
}

TEST(WatcherTimers, MaximisingAndRestoringReLaysTheFormOut)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    form.setDesignSize(CSize(400, 300));
    form.setClientSize(400, 300);
    form.take();

    // A state change that keeps the maximised and full-screen bits starts nothing.
    form.widget()->setWindowState(Qt::WindowMinimized);
    // The event carries only the old state; the new one is read from the widget, so
    // setWindowState() has to come before the event is sent.
    QWindowStateChangeEvent minimised(Qt::WindowNoState);
    form.send(minimised);
    EXPECT_EQ(form.eventWatcher()->pendingTimer(), QtFormEventWatcher::NoTimer);

    form.widget()->setWindowState(Qt::WindowMaximized);
    // A design size unlike the current client size leaves the handler something to lay out again.
    form.setDesignSize(CSize(123, 45));
    QWindowStateChangeEvent maximised(Qt::WindowNoState);
    form.send(maximised);
    EXPECT_EQ(form.eventWatcher()->pendingTimer(), QtFormEventWatcher::MinMaxTimer);
    form.take();
    form.eventWatcher()->onMinMaxTimerFired();
    EXPECT_TRUE(form.eventWatcher()->wasMaximized());
    // The protocol runs with no "resizing" entry between start and end: here the layout is redone
    // without proposing a new rectangle.
    EXPECT_EQ(form.take(), (std::vector<std::string>{"live start " + std::to_string(form.windowRect().width),
                                                     "live end changed"}));

    // Back at the design size: nothing to re-lay.
    form.widget()->setWindowState(Qt::WindowNoState);
    // The design size is set to the current client size, so the handler still records that the
    // form is no longer maximised but makes no hook calls.
    form.setDesignSize(CSize(form.clientRect().width, form.clientRect().height));
    QWindowStateChangeEvent restored(Qt::WindowMaximized);
    form.send(restored);
    form.take();
    form.eventWatcher()->onMinMaxTimerFired();
    EXPECT_FALSE(form.eventWatcher()->wasMaximized());
    EXPECT_TRUE(form.take().empty());
}

TEST(WatcherTimers, OrientationTurnRunsTheResizeProtocol)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    form.setRequiredOrientation(1);
    form.eventWatcher()->onOrientationChanged(Qt::LandscapeOrientation);
    EXPECT_EQ(form.eventWatcher()->pendingTimer(), QtFormEventWatcher::NoTimer);
    // Under the same requirement landscape started no timer, while inverted portrait does.
    form.eventWatcher()->onOrientationChanged(Qt::InvertedPortraitOrientation);
    EXPECT_EQ(form.eventWatcher()->pendingTimer(), QtFormEventWatcher::OrientationTimer);
    form.take();
    form.eventWatcher()->onOrientationTimerFired();
    // The handler sets the form's rectangle again and calls no live-resize hooks. The width is
    // read after the handler has run, so the test does not rely on a fixed screen or window size.
    EXPECT_EQ(form.take(),
              (std::vector<std::string>{"setFormRect " + std::to_string(form.windowRect().width)}));
    // The next timer replaces a pending one.
    form.eventWatcher()->onOrientationChanged(Qt::PortraitOrientation);
    form.m_manualResize = true;
    form.eventWatcher()->onResizeTimerFired();
    EXPECT_EQ(form.eventWatcher()->pendingTimer(), QtFormEventWatcher::NoTimer);
}

namespace
{

// Counts its destructions in an integer owned by the test. The counter is held by reference, so it
// must be declared before the form and outlive it.
class CCountedForm : public CWidgetForm
{
public:
    explicit CCountedForm(int& deaths) : m_deaths(deaths) {}
    ~CCountedForm() override { ++m_deaths; }

private:
    int& m_deaths;
};

} // namespace

TEST(WatcherDeletion, FinishedDialogFormGoesOnTheNextPass)
{
    CHookForm owner;
    owner.createTopLevelForm(nullptr);
    int deaths = 0;
    auto* dialog = new CCountedForm(deaths);
    dialog->createDialog(&owner);
    // The dialog is on the heap and the test never deletes it; this call hands it over. Nothing is
    // destroyed until events are processed, so the count is still 0 on the next line.
    QtFormEventWatcher::scheduleFormDeletion(owner.eventWatcher(), dialog);
    EXPECT_EQ(deaths, 0);
    QApplication::processEvents();
    EXPECT_EQ(deaths, 1);

    // A form whose window went meanwhile is left to its owner.
    CCountedForm kept(deaths);
    // This form lives on the stack, so a scheduled delete that still went through would destroy it
    // twice. Destroying its window before the events run must cancel the deletion, and the count
    // stays 1 until the scope ends.
    kept.createDialog(&owner);
    QtFormEventWatcher::scheduleFormDeletion(owner.eventWatcher(), &kept);
    kept.destroyWindow();
    QApplication::processEvents();
    EXPECT_EQ(deaths, 1);
}

TEST(FormMenuBar, ControlsAskTheFormForItsMenuBar)
{
    CHookForm form;
    form.createTopLevelForm(nullptr);
    // menuBar is still -1 here, so the 0 comes from the base class. Once it is set to 22, the same
    // query returns the override.
    EXPECT_EQ(menuBarHeightOf(&form), 0);
    form.menuBar = 22;
    EXPECT_EQ(menuBarHeightOf(&form), 22);
    // Windows made after the form keep the form's hook.
    scltest::CTestWindow later(new QWidget(form.widget()), 9);
    EXPECT_EQ(menuBarHeightOf(&form), 22);
}

// ---- skinned message boxes

namespace
{

// A message-box form built in code: answers by script once shown.
class CScriptedBoxForm : public CWidgetForm, public CMessageBoxFormData
{
public:
    // The box data is copied into the base, so the form does not depend on the caller's object.
    // The answer and the check state are fixed at this point and take effect only in answer().
    CScriptedBoxForm(const CMessageBoxFormData& data, int answer, bool check)
        : CMessageBoxFormData(data), m_answer(answer), m_check(check)
    {
    }
    void formShown() override {}
    bool isChecked() const override { return m_checked != 0; }
    void answer()
    {
        // The check state is stored before endModal(), so that it is already in place when the
        // result is collected.
        m_checked = m_check ? 1 : 0;
        endModal(m_answer);
    }

    int m_answer;
    bool m_check;
};

// Stands in as the owner that supplies the box form. `answer` and `check` are read when the box is
// created, so a test must set them before opening it. `last` is a plain pointer that does not own
// the form and is not cleared when the form goes: use it only while the box is open.
class CSkinnedOwner : public CHookForm
{
public:
    IForm* createMessageBoxForm(const CMessageBoxFormData& data) override
    {
        received.push_back(data.m_text.c_str());
        last = new CScriptedBoxForm(data, answer, check);
        return last;
    }
    int answer = 1;
    bool check = true;
    CScriptedBoxForm* last = nullptr;
    std::vector<std::string> received;
};

// Switches skinned boxes on for one test and off again even if an assertion leaves the test early.
// It resets the flag to false, not to its former value, so these scopes must not be nested.
struct CSkinnedScope
{
    CSkinnedScope() { IForm::s_skinnedMessageBoxes = true; }
    ~CSkinnedScope() { IForm::s_skinnedMessageBoxes = false; }
};

} // namespace

TEST(SkinnedBoxes, BlockingResultsAndCheckState)
{
    CSkinnedScope scope;
    CSkinnedOwner form;
    form.createTopLevelForm(nullptr);
    form.showWindowImmediately(true);
    struct Case
    {
        int answer;
        bool yesNo;
        int expected;
        bool checked;
    };
    // The box's own answer is translated into the returned code, for example 5 into 0x4000. The
    // scripted check is on in all four cases, yet it is reported only for answers 1 and 5; answers
    // 6 and 0 leave `checked` false.
    for (const Case& c : {Case{1, false, 0x400, true}, Case{5, true, 0x4000, true},
                          Case{6, true, 0x10000, false}, Case{0, true, 0x400000, false}})
    {
        form.answer = c.answer;
        bool checked = false;
        // Queued before the call because showNativeMessageBox() blocks: the timer fires inside its
        // event loop. `form.last` is read only then, when the box of this round exists.
        QTimer::singleShot(0, [&] { form.last->answer(); });
        EXPECT_EQ(
            form.showNativeMessageBox(IForm::Question, "Leave?", "Table", c.yesNo, false, "Again", &checked),
            c.expected);
        EXPECT_EQ(checked, c.checked) << c.answer;
        EXPECT_FALSE(form.hasNativeMessageBoxes());
    }
    // The box form receives the message text with a line break added.
    EXPECT_EQ(form.received.front(), "Leave?\n");
}

TEST(SkinnedBoxes, AsyncCallbackOnceAndTheBoxFormGoes)
{
    CSkinnedScope scope;
    CSkinnedOwner form;
    form.createTopLevelForm(nullptr);
    form.showWindowImmediately(true);
    form.answer = 5;
    std::vector<std::pair<int, bool>> calls;
    form.askQuestion("Sit out?", "Table", "Remember", false,
                     [&](int r, bool c) { calls.emplace_back(r, c); });
    ASSERT_NE(form.last, nullptr);
    EXPECT_TRUE(form.hasNativeMessageBoxes());
    // `last` cannot tell whether the form is gone, but a QPointer turns null when its object is
    // destroyed. It has to be taken while the box is still open.
    QPointer<QObject> dialog = form.last->qObject();
    form.last->answer();
    // The box form is deleted later, not inside answer(), so events are processed twice before its
    // end is checked.
    QApplication::processEvents();
    QApplication::processEvents();
    // The callback gets the box's own answer, 5, and not the translated 0x4000 that the blocking
    // call returns.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{5, true}}));
    EXPECT_FALSE(form.hasNativeMessageBoxes());
    EXPECT_TRUE(dialog.isNull());

    // Closed on the program's behalf: (0, false) once, and the box form still goes.
    calls.clear();
    form.askQuestion("Sit out?", "Table", [&](int r, bool c) { calls.emplace_back(r, c); });
    dialog = form.last->qObject();
    // answer() is never called for this box, so the scripted 5 and its check must not appear in
    // the callback.
    form.closeNativeMessageBoxes();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_TRUE(dialog.isNull());
}

TEST(SkinnedBoxes, OwnerDestroyedWithAnOpenBoxTellsItOnce)
{
    CSkinnedScope scope;
    std::vector<std::pair<int, bool>> calls;
    QPointer<QObject> dialog;
    {
        // The inner block destroys the owner while its box is open. `calls` and `dialog` are
        // declared outside because the callback writes to the former and both are checked
        // afterwards.
        CSkinnedOwner form;
        form.createTopLevelForm(nullptr);
        form.showWindowImmediately(true);
        form.askQuestion("Sit out?", "Table", [&](int r, bool c) { calls.emplace_back(r, c); });
        dialog = form.last->qObject();
    }
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_TRUE(dialog.isNull());
}

TEST(SkinnedBoxes, OwnerDeletedDuringABlockingBoxEndsItCleanly)
{
    CSkinnedScope scope;
    auto* form = new CSkinnedOwner;
    form->createTopLevelForm(nullptr);
    form->showWindowImmediately(true);
    // Deletes the owner from within the blocking call's own event loop. The form is on the heap
    // for this reason, and nothing may touch it once the call returns.
    QTimer::singleShot(0, [form] { delete form; });
    bool checked = true;
    const int result =
        form->showNativeMessageBox(IForm::Question, "Leave?", "Table", true, false, "Again", &checked);
    // The result is the same as for answer 0 in the blocking test. `checked` starts as true and
    // must stay so, which shows that it is not written when the owner goes away.
    EXPECT_EQ(result, 0x400000);
    EXPECT_TRUE(checked);
}
