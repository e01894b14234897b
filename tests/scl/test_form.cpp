// Forms: kinds and owners, closing, centring, numbers, modal runs, message boxes and
// the event watcher's keys, closes and resizes.
#include "uitestutil.h"

#include "config/clocalizedstringbundle.h"
#include "lum/base/eexception.h"
#include "scl/private/cformwindowdelegate.h"
#include "scl/private/qtformeventwatcher.h"
#include "scl/private/qtgesturerecognizer.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{

// Form double that counts and records the hooks the form code calls, and whose public flags let a
// test refuse a close, reject the data or make the creation fail.
class CTestForm : public CWidgetForm
{
public:
    // Loading always succeeds and is only counted. Saving returns dataValid, which lets a test
    // veto the acceptance of a dialog.
    bool updateData(bool save) override
    {
        (save ? saves : loads)++;
        return !save || dataValid;
    }
    bool formMayClose() override { return mayClose; }
    void formClosed(int result) override
    {
        // Recorded before the base class runs, so the result is noted whatever the base does with
        // the form afterwards. The vector also shows a hook that is called twice.
        closedWith.push_back(result);
        CWidgetForm::formClosed(result);
    }
    // Keeps only the new size and does not call the base version, so no control layout runs in
    // forms of this type.
    void formResized(const CSize&, const CSize& s) override { resizes.push_back(s); }
    QObject* createUnderlyingObject(IWindow* owner) override
    {
        // A null object stands for a window that could not be created, which is the path
        // FailedCreationReportsZero needs.
        return failCreate ? nullptr : CWidgetForm::createUnderlyingObject(owner);
    }
    QWidget* widget() const { return qWidget(); }

    int loads = 0;
    int saves = 0;
    bool dataValid = true;
    bool mayClose = true;
    bool failCreate = false;
    std::vector<int> closedWith;
    std::vector<CSize> resizes;
};

void later(std::function<void()> f)
{
    // A zero timer fires once an event loop runs. Tests queue their action with this first and
    // then enter a blocking call such as doModal, whose own loop carries the action out.
    QTimer::singleShot(0, std::move(f));
}

// The visible message box on screen, or null.
QMessageBox* openBox()
{
    // Only visible boxes count, since a box that is already finished may still exist until its
    // deferred deletion is processed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// Runs `f` once a box is up (the event loop of a blocking run keeps going meanwhile).
void whenBoxOpen(std::function<void(QMessageBox*)> f)
{
    // The action queues itself again on each pass until a box is visible, so it may be armed
    // before the blocking call that opens the box. The function is captured by value because this
    // frame is gone by the time the timer fires.
    later(
        [f]
        {
            if (QMessageBox* box = openBox())
                f(box);
            else
                whenBoxOpen(f);
        });
}

// Several passes are needed because a handler can queue further work, such as a deferred deletion,
// that a single pass would leave behind.
void spin()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

// ---- kinds

TEST(FormKinds, TopLevelOwnerIsTheFormAboveItsPanels)
{
    // Builds the chain top, dialog, panel, inner panel, and then asks for a new window with the
    // innermost panel as owner. The search has to climb past both panels and stop at the dialog,
    // not go on to the top form.
    CTestForm top;
    ASSERT_TRUE(top.createTopLevelForm(nullptr));
    CTestForm dialog;
    dialog.createDialog(&top);
    CTestForm panel;
    ASSERT_TRUE(panel.createPanel(&dialog));
    CTestForm inner;
    ASSERT_TRUE(inner.createPanel(&panel));

    // A panel inside a panel inside a dialog: the dialog owns the new window.
    CTestForm fromPanel;
    ASSERT_TRUE(fromPanel.createTopLevelForm(&inner));
    EXPECT_EQ(fromPanel.widget()->parentWidget(), dialog.widget());

    // A panel on a window that is no form: the topmost window above it owns the new one.
    auto host = scltest::makeForm(200, 100, false);
    CTestForm orphanPanel;
    ASSERT_TRUE(orphanPanel.createPanel(host.get()));
    CTestForm fromOrphan;
    fromOrphan.createDialog(&orphanPanel);
    ASSERT_TRUE(fromOrphan.isWindow());
    EXPECT_EQ(fromOrphan.widget()->parentWidget(), host->qWidget());

    // With no owner the new window gets no parent widget at all.
    CTestForm unowned;
    ASSERT_TRUE(unowned.createTopLevelForm(nullptr));
    EXPECT_EQ(unowned.widget()->parentWidget(), nullptr);
}

// Creating a dialog loads its data once, while a top-level form or a panel does not load by
// itself. A caller of those two who needs the data shown has to ask for it.
TEST(FormKinds, EachKindStartsAsItShould)
{
    CTestForm top;
    ASSERT_TRUE(top.createTopLevelForm(nullptr));
    EXPECT_TRUE(qobject_cast<QMainWindow*>(top.qObject()));
    EXPECT_TRUE(top.windowFlags() & Qt::MaximizeUsingFullscreenGeometryHint);
    EXPECT_TRUE(top.constrainOnResize());
    EXPECT_EQ(top.loads, 0);
    EXPECT_NE(top.eventWatcher(), nullptr);

    CTestForm dialog;
    dialog.createDialog(&top);
    ASSERT_TRUE(dialog.isWindow());
    // A dialog is window-modal from creation on, so it blocks its owner's window chain and not the
    // whole application.
    EXPECT_EQ(dialog.widget()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.loads, 1);
    EXPECT_FALSE(dialog.windowFlags() & Qt::MaximizeUsingFullscreenGeometryHint);

    CTestForm panel;
    ASSERT_TRUE(panel.createPanel(&top));
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(panel.windowFlags(), 0u);
    EXPECT_FALSE(panel.constrainOnResize());
    EXPECT_EQ(panel.loads, 0);
    // A panel is a child widget, and window flags would turn it into a window of its own. The
    // request is ignored and the flags still read as zero.
    panel.setWindowFlags(Qt::Dialog);
    EXPECT_EQ(panel.windowFlags(), 0u);
}

// Compares only the end of the style sheet, so the selector in front of it may change freely. A
// top-level form is black until it is made borderless, then transparent.
TEST(FormKinds, StyleSheetBackgroundByKind)
{
    CTestForm top;
    top.createTopLevelForm(nullptr);
    CTestForm panel;
    panel.createPanel(&top);
    EXPECT_TRUE(top.widget()->styleSheet().endsWith("background-color: black; }"));
    EXPECT_TRUE(panel.widget()->styleSheet().endsWith("background-color: transparent; border: none; }"));
    EXPECT_FALSE(top.isBorderless());
    top.setBorderless();
    EXPECT_TRUE(top.isBorderless());
    EXPECT_TRUE(top.widget()->styleSheet().endsWith("background-color: transparent; }"));
    // The mask keeps the low twelve bits: 0x803 is the dialog window type (3) together with Qt's
    // frameless hint (0x800). Hints with higher values do not matter here.
    EXPECT_EQ(top.windowFlags() & 0xFFF, 0x803u);
}

// The panel is never closed itself; its window goes with the parent's. It must still get
// formClosed exactly once, with -1 as the result, so that clean-up tied to that hook runs.
TEST(FormKinds, ChildFormIsClosedWithMinusOneWhenItsParentDies)
{
    CTestForm top;
    top.createTopLevelForm(nullptr);
    CTestForm panel;
    panel.createPanel(&top);
    top.destroyWindow();
    EXPECT_FALSE(panel.isWindow());
    ASSERT_EQ(panel.closedWith.size(), 1u);
    EXPECT_EQ(panel.closedWith[0], -1);
}

// ---- closing

TEST(FormClose, CloseFormEndsAVisibleDialogsRun)
{
    // The queued action runs inside doModal's loop. Closing a visible dialog stores the result and
    // ends the run, and the result can still be read right after closeForm returns; by the time
    // doModal returns, the window is gone.
    CTestForm dialog;
    int seenResult = 0;
    later(
        [&]
        {
            EXPECT_TRUE(dialog.closeForm(5));
            seenResult = dialog.modalResult();
        });
    EXPECT_EQ(dialog.doModal(nullptr), 5);
    EXPECT_EQ(seenResult, 5);
    EXPECT_FALSE(dialog.isWindow());
}

// A dialog that was created but never shown has no run to end, so closeForm destroys its window
// before returning.
TEST(FormClose, HiddenDialogIsDestroyedAtOnce)
{
    CTestForm dialog;
    dialog.createDialog(nullptr);
    EXPECT_TRUE(dialog.closeForm(3));
    EXPECT_FALSE(dialog.isWindow());
}

// A form whose formMayClose says no keeps its window, and closeForm returns false without calling
// formClosed. Both a hidden panel and a visible top-level form are tried.
TEST(FormClose, RefusingFormsStay)
{
    CTestForm top;
    top.createTopLevelForm(nullptr);
    CTestForm panel;
    panel.createPanel(&top);
    panel.mayClose = false;
    EXPECT_FALSE(panel.closeForm(0));
    EXPECT_TRUE(panel.isWindow());
    EXPECT_TRUE(panel.closedWith.empty());

    top.showWindowImmediately(true);
    top.mayClose = false;
    EXPECT_FALSE(top.closeForm(7));
    EXPECT_TRUE(top.isWindow());
    // A refused close forgets the result it was given.
    EXPECT_FALSE(top.qObject()->property("sclDlgModalResult").isValid());
    // Closing again with 2 must report 2 alone, which shows that nothing of the refused 7 was kept
    // or delivered.
    top.mayClose = true;
    EXPECT_TRUE(top.closeForm(2));
    EXPECT_FALSE(top.isWindow());
    EXPECT_EQ(top.closedWith, std::vector<int>{2});
}

// ---- centring

TEST(FormCentre, UnframedFormWithoutParentAssumesEightByTwenty)
{
    // The form is never shown, so no real frame can be measured and an allowance of 8 by 20 is
    // used. On a 1920 x 1080 area at the origin, left is (1920 - 8 - 300) / 2 = 806 and top is
    // (1080 - 20 - 200) / 2 = 430.
    CTestForm top;
    top.createTopLevelForm(nullptr);
    top.widget()->setGeometry(0, 0, 300, 200);
    const QRect area = QApplication::desktop()->availableGeometry(top.widget());
    top.centerOnScreen();
    const CPosition r = top.windowRect();
    EXPECT_EQ(r.left(), (area.width() - 8 - 300) / 2 + area.x());
    EXPECT_EQ(r.top(), (area.height() - 20 - 200) / 2 + area.y());
    EXPECT_EQ(r.width, 300);
}

struct ClampCase
{
    const char* name;
    CPosition rect;
    CPosition expected;
};

// Test names carry the case's name only.
void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormClamp : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(FormClamp, MovesIntoTheArea)
{
    const CPosition area(100, 50, 800, 600);
    CPosition r = GetParam().rect;
    // The rectangle is changed in place. The last two arguments are the room kept for the frame: a
    // 300 wide form at 800 moves to 100 + 800 - 8 - 300 = 592, and a 200 high one at 600 moves to
    // 50 + 600 - 20 - 200 = 430.
    IForm::clampToScreen(r, area, 8, 20);
    EXPECT_EQ(r.left(), GetParam().expected.left());
    EXPECT_EQ(r.top(), GetParam().expected.top());
    EXPECT_EQ(r.width, GetParam().expected.width);
    EXPECT_EQ(r.height, GetParam().expected.height);
}

// In the over-wide case 1000 + 8 does not fit into 800, so left becomes 100 + (800 - 8 - 1000) / 2
// = -4. The size is never reduced, only the position changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormClamp,
    ::testing::Values(ClampCase{"Inside", {200, 100, 300, 200}, {200, 100, 300, 200}},
                      ClampCase{"LeftAndAbove", {0, 0, 300, 200}, {100, 50, 300, 200}},
                      ClampCase{"RightAndBelow", {800, 600, 300, 200}, {592, 430, 300, 200}},
                      // Wider than the area: centred, even off its left edge.
                      ClampCase{"OverWide", {150, 100, 1000, 200}, {-4, 100, 1000, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- numbers

struct NumberCase
{
    const char* name;
    const char* language;
    const char* text;
    // When this is false the text must throw, and the value field is not looked at.
    bool ok;
    double value;
};

// Test names carry the case's name only.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormNumbers : public ::testing::TestWithParam<NumberCase>
{
protected:
    // The default locale is pinned so the machine's own settings cannot change what parses. The
    // language suffix lives in a process-wide bundle, so it is cleared after each case.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
};

TEST_P(FormNumbers, ParsesTheCAndTheLanguageForm)
{
    const NumberCase& c = GetParam();
    // The suffix has to be set before the conversion, as it decides which decimal sign is accepted
    // besides the dot.
    Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
    if (c.ok)
        EXPECT_DOUBLE_EQ(stringToDouble(c.text), c.value);
    else
        EXPECT_THROW(stringToDouble(c.text), lum::base::EConversionException);
}

// A dot works in Russian as well as the comma. Digit grouping is refused in both languages:
// "1,500" in English is an error, neither 1500 nor 1.5. Empty text is not an error and counts as
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, FormNumbers,
                         ::testing::Values(NumberCase{"Empty", "", "", true, 0},
                                           NumberCase{"Dot", "", "2.25", true, 2.25},
                                           NumberCase{"CommaEn", "en", "1,5", false, 0},
                                           NumberCase{"CommaRu", "ru", "1,5", true, 1.5},
                                           NumberCase{"DotRu", "ru", "-3.5", true, -3.5},
                                           NumberCase{"GroupEn", "en", "1,500", false, 0},
                                           NumberCase{"GroupRuIsNotThousands", "ru", "1 500", false, 0},
                                           NumberCase{"Letters", "en", "abc", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offending text has to appear in the message, since the message may be all a user or a log
// gets to see.
TEST(FormNumbersMessage, BadTextIsQuoted)
{
    try
    {
        stringToDouble("abc");
        FAIL() << "no exception";
    }
    catch (const lum::base::EConversionException& e)
    {
        EXPECT_STREQ(e.what(), "Conversion to float: 'abc' has bad format.");
    }
}

TEST(FormNumbersMessage, DoubleToStringUsesTheLanguage)
{
    // Output follows the language alone, so 1.5 turns into "1,5" in Russian. Clearing the suffix
    // brings the dot back and also leaves the shared bundle as later tests expect it.
    Poker::CLocalizedStringBundle::instance().setSuffix("ru");
    EXPECT_EQ(doubleToString(1.5), CStringUtf8("1,5"));
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(doubleToString(1.5), CStringUtf8("1.5"));
}

// ---- modal runs

TEST(FormModal, DoModalReturnsTheEndModalValue)
{
    CTestForm top;
    top.createTopLevelForm(nullptr);
    top.showWindowImmediately(true);
    CTestForm dialog;
    // Queued before doModal because that call does not return until the run has ended.
    later([&] { dialog.endModal(42); });
    EXPECT_EQ(dialog.doModal(&top), 42);
    EXPECT_FALSE(dialog.isWindow());
}

// Two runs are nested: the first dialog's loop runs an action that starts the second dialog.
// Although the second names the top form as its owner, it must be parented to the running first
// dialog, or it would open behind a modal window.
TEST(FormModal, SecondDialogParentIsTheRunningDialog)
{
    CTestForm top;
    top.createTopLevelForm(nullptr);
    top.showWindowImmediately(true);
    CTestForm first;
    CTestForm second;
    bool stacked = false;
    later(
        [&]
        {
            // Read while the first dialog is up, then copied into the inner action so the
            // comparison uses this very widget.
            QWidget* firstWidget = first.widget();
            later(
                [&, firstWidget]
                {
                    stacked = second.widget()->parentWidget() == firstWidget;
                    second.endModal(0);
                });
            // Blocks until the inner action ends the second run. Only after that is the first run
            // ended, so the two loops unwind from the inside out.
            second.doModal(&top);
            first.endModal(0);
        });
    first.doModal(&top);
    EXPECT_TRUE(stacked);
}

TEST(FormModal, FailedCreationReportsZero)
{
    CTestForm form;
    form.failCreate = true;
    EXPECT_EQ(form.doModal(nullptr), 0);
    int calls = 0;
    // No events are processed between this call and the check of the counter, so on failure the
    // callback must run before showModal returns. A caller can rely on exactly one call whether or
    // not the window came up.
    form.showModal(nullptr,
                   [&](int r, bool c)
                   {
                       ++calls;
                       EXPECT_EQ(r, 0);
                       EXPECT_FALSE(c);
                   });
    EXPECT_EQ(calls, 1);
}

TEST(FormModal, ShowModalCallsOnceThenTheWindowGoes)
{
    CTestForm form;
    int calls = 0;
    bool windowDuringCallback = false;
    bool checkedSeen = false;
    form.showModal(nullptr,
                   [&](int r, bool checked)
                   {
                       ++calls;
                       EXPECT_EQ(r, 9);
                       checkedSeen = checked;
                       // Notes whether the window still exists during the callback, since callers
                       // may want to read its controls there. It is destroyed only afterwards.
                       windowDuringCallback = form.isWindow();
                   });
    ASSERT_TRUE(form.isWindow());
    auto* check = new QCheckBox(form.widget());
    check->setChecked(true);
    // A hidden, unchecked box is added next to the visible, checked one. It must not turn the
    // reported check state to false.
    auto* hiddenCheck = new QCheckBox(form.widget());
    hiddenCheck->hide();
    check->show();
    later([&] { form.endModal(9); });
    // The window goes some event passes after the callback, so the loop waits for that, with a
    // limit of 20 so a failure cannot hang the test.
    for (int i = 0; i < 20 && form.isWindow(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(windowDuringCallback);
    EXPECT_TRUE(checkedSeen);
    EXPECT_FALSE(form.isWindow());
}

TEST(FormModal, DeleteOnCloseFormGoesAfterItsRun)
{
    // The form lives on the heap because it deletes itself after its run. The pointer must not be
    // used once events have been processed, so the checks look at the counter only.
    auto* form = new CTestForm;
    form->m_deleteOnClose = true;
    int calls = 0;
    form->showModal(nullptr, [&](int, bool) { ++calls; });
    later([form] { form->endModal(1); });
    spin();
    spin();
    EXPECT_EQ(calls, 1);
    // LSan reports the form if it was not deleted.
}

// Two window-modal siblings over one owner would block each other. While the dialog runs,
// showWindowModal on the banner therefore closes the banner at once with -1 instead of showing it.
TEST(FormModal, WindowModalBesideAModalSiblingClosesWithMinusOne)
{
    CTestForm top;
    top.createTopLevelForm(nullptr);
    top.showWindowImmediately(true);
    CTestForm dialog;
    dialog.showModal(&top, IForm::emptyCallback);
    spin();
    CTestForm banner;
    banner.createTopLevelForm(&top);
    banner.showWindowModal();
    EXPECT_FALSE(banner.isWindow());
    EXPECT_EQ(banner.closedWith, std::vector<int>{-1});
    // The dialog has to be gone before the second half, or the next form would meet the same modal
    // sibling and be closed as well.
    dialog.endModal(0);
    spin();

    CTestForm alone;
    alone.createTopLevelForm(&top);
    alone.showWindowModal();
    EXPECT_TRUE(alone.isVisible());
    EXPECT_EQ(alone.widget()->windowModality(), Qt::WindowModal);
}

TEST(FormModal, FormDeletedDuringItsRunEndsItCleanly)
{
    auto* dialog = new CTestForm;
    // The form is deleted from inside its own modal loop. After that loop doModal may not touch
    // its members any more and has to answer 0; a sanitizer build would report a stray access.
    later([dialog] { delete dialog; });
    EXPECT_EQ(dialog->doModal(nullptr), 0);
}

// ---- message boxes

struct BoxCase
{
    const char* name;
    bool yesNo;
    QMessageBox::StandardButton button; // NoButton: closed without a button
    // The two ways to show a box use different codes: this is the value returned by the blocking
    // call, a QMessageBox standard button, and the next field is what the callback receives.
    int blocking;
    int async;
};

// Test names carry the case's name only.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormBoxes : public ::testing::TestWithParam<BoxCase>
{
};

// Shows the same box twice, first blocking and then with a callback, and answers it alike both
// times. After each round the form's list of open boxes must be empty again.
TEST_P(FormBoxes, ResultCodes)
{
    const BoxCase& c = GetParam();
    CTestForm form;
    form.createTopLevelForm(nullptr);
    auto answer = [c](QMessageBox* box)
    {
        // Ending the box with done(0) imitates a close through the window frame, where no button
        // was clicked.
        if (c.button == QMessageBox::NoButton)
            box->done(0);
        else
            box->button(c.button)->click();
    };
    whenBoxOpen(answer);
    EXPECT_EQ(form.showNativeMessageBox(IForm::Question, "Text", "Title", c.yesNo, false, "", nullptr),
              c.blocking);
    EXPECT_FALSE(form.hasNativeMessageBoxes());

    // The callback version returns at once, so the answer can be queued after it. For the blocking
    // call above it had to be queued before.
    std::vector<int> results;
    form.showNativeMessageBox(IForm::Question, "Text", "Title", c.yesNo, false, "", false,
                              [&](int r, bool) { results.push_back(r); });
    whenBoxOpen(answer);
    for (int i = 0; i < 50 && results.empty(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(results, std::vector<int>{c.async});
    EXPECT_FALSE(form.hasNativeMessageBoxes());
}

// Closing a Yes/No box without a button gives the callback 6, the same as No, while the blocking
// call returns 0. A closed OK box gives 0 both ways.
INSTANTIATE_TEST_SUITE_P(Cases, FormBoxes,
                         ::testing::Values(BoxCase{"Ok", false, QMessageBox::Ok, 0x400, 1},
                                           BoxCase{"Yes", true, QMessageBox::Yes, 0x4000, 5},
                                           BoxCase{"No", true, QMessageBox::No, 0x10000, 6},
                                           BoxCase{"OkBoxClosed", false, QMessageBox::NoButton, 0, 0},
                                           BoxCase{"YesNoClosed", true, QMessageBox::NoButton, 0, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain box's buttons read the session's words from the string bundle, blocking or not.
TEST(FormBoxesMore, PlainBoxButtonsReadTheSessionsLanguage)
{
    Poker::CLocalizedStringBundle& bundle = Poker::CLocalizedStringBundle::instance();
    // A copy of the shared bundle, since loadLines puts the test's own words in place for the
    // whole process. It is turned back into lines and loaded again at the end.
    const Poker::CStringBundle saved = bundle.bundle();
    // Each text has a plain key and one ending in ".de". With the suffix "de" the German entries
    // must win, so the boxes show Ja, Nein and Gut.
    bundle.loadLines({"common-button.yes:=Yes", "common-button.yes.de:=Ja", "common-button.no:=No",
                      "common-button.no.de:=Nein", "common-button.ok:=OK", "common-button.ok.de:=Gut"});
    bundle.setSuffix("de");
    CTestForm form;
    form.createTopLevelForm(nullptr);
    std::vector<std::string> seen;
    // Joins the labels of the box's buttons with a slash and clicks the first button, which both
    // records the words and lets the run go on.
    const auto note = [&seen](QMessageBox* box)
    {
        std::string texts;
        for (QAbstractButton* button : box->buttons())
            texts += (texts.empty() ? "" : "/") + button->text().toStdString();
        seen.push_back(texts);
        box->buttons().front()->click();
    };
    whenBoxOpen(note);
    form.askQuestion("Ausloggen?", "");
    whenBoxOpen(note);
    form.showNativeMessageBox(IForm::Warning, "Achtung", "", false, false, "", nullptr);
    std::vector<int> results;
    form.askQuestion("Ausloggen?", "", [&](int r, bool) { results.push_back(r); });
    whenBoxOpen(note);
    for (int i = 0; i < 50 && results.empty(); ++i)
        QApplication::processEvents();
    bundle.setSuffix("");
    std::vector<CStringUtf8> lines;
    for (const QString& line : QString::fromUtf8(saved.toText().c_str()).split(QLatin1Char('\n')))
        lines.emplace_back(line.toUtf8().constData());
    bundle.loadLines(lines);
    EXPECT_EQ(seen, (std::vector<std::string>{"Ja/Nein", "Gut", "Ja/Nein"}));
}

// The box is deleted instead of answered, so there is no clicked button to read. The blocking call
// then reports QMessageBox::Cancel, 0x400000, even though this box has only an OK button.
TEST(FormBoxesMore, DestroyedOkBoxGivesCancel)
{
    CTestForm form;
    whenBoxOpen([](QMessageBox* box) { box->deleteLater(); });
    EXPECT_EQ(form.showNativeMessageBox(IForm::Warning, "Gone", "", false, false, "", nullptr), 0x400000);
}

TEST(FormBoxesMore, CheckStateOnlyWhenAccepted)
{
    CTestForm form;
    // The check box is ticked in both rounds, yet the caller's flag becomes true only with Yes.
    // Ticking "Do not ask" and then answering No must not be remembered.
    for (auto [button, expected] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}})
    {
        bool checked = false;
        whenBoxOpen(
            [button = button](QMessageBox* box)
            {
                // The button reaches the lambda through an init capture because C++17 does not
                // allow a structured binding to be captured directly.
                box->checkBox()->setChecked(true);
                box->button(button)->click();
            });
        form.askQuestion("Again?", "", "Do not ask", &checked);
        EXPECT_EQ(checked, expected);
    }
    std::vector<std::pair<int, bool>> got;
    form.askQuestion("Again?", "", "Do not ask", false, [&](int r, bool c) { got.emplace_back(r, c); });
    whenBoxOpen(
        [](QMessageBox* box)
        {
            box->checkBox()->setChecked(true);
            box->button(QMessageBox::Yes)->click();
        });
    for (int i = 0; i < 50 && got.empty(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{{5, true}}));
}

// One box is open with a callback when a second one blocks. Closing them all from within the
// second box's loop must end that call with false and give the first callback a single (0, false).
TEST(FormBoxesMore, ClosingAllEndsBlockingAndAsyncBoxesOnce)
{
    CTestForm form;
    form.createTopLevelForm(nullptr);
    std::vector<std::pair<int, bool>> got;
    form.askQuestion("First", "", [&](int r, bool c) { got.emplace_back(r, c); });
    later([&] { form.closeNativeMessageBoxes(); });
    EXPECT_FALSE(form.askQuestion("Second", ""));
    spin();
    EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_FALSE(form.hasNativeMessageBoxes());
    // The boxes change the application's override cursor while they are open, and no such cursor
    // may remain once they are closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(FormBoxesMore, CloseLastCallsItsCallbackOnce)
{
    CTestForm form;
    std::vector<int> got;
    form.askQuestion("Q", "", [&](int r, bool) { got.push_back(r); });
    // Closing from code and the box's own finish signal could both report a result, so the events
    // are processed before checking that the callback ran just once.
    form.closeLastNativeMessageBox();
    spin();
    EXPECT_EQ(got, std::vector<int>{0});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(FormBoxesMore, FormDestroyedWithOpenBoxesTellsEachOnce)
{
    // Declared outside the inner scope because the callbacks write to it while the form is being
    // destroyed at the end of that scope.
    std::vector<std::pair<int, bool>> got;
    {
        CTestForm form;
        form.createTopLevelForm(nullptr);
        form.showWindowImmediately(true);
        form.askQuestion("Q1", "", [&](int r, bool c) { got.emplace_back(r, c); });
        form.showInformation("I", "", [&](int r, bool c) { got.emplace_back(r, c); });
    }
    spin();
    EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{{0, false}, {0, false}}));
    // The override cursors form a stack shared by the application; emptying it here keeps this
    // test from influencing the later ones.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// The first widget is registered twice but held once: a duplicate entry would still be there after
// its single removal, and the last check would fail.
TEST(FormBoxesMore, RegisterMovesTheBoxToTheEnd)
{
    CTestForm form;
    QWidget a;
    QWidget b;
    form.registerNativeMessageBox(&a);
    form.registerNativeMessageBox(&b);
    form.registerNativeMessageBox(&a);
    form.unregisterNativeMessageBox(&b);
    EXPECT_TRUE(form.hasNativeMessageBoxes());
    form.unregisterNativeMessageBox(&a);
    EXPECT_FALSE(form.hasNativeMessageBoxes());
}

// The line feed is added only to non-empty text that has none, so "Two\nlines" and an empty text
// stay as they are.
TEST(FormBoxesMore, OneLineTextGetsALineFeed)
{
    struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"One line", "One line\n"}, {"Two\nlines", "Two\nlines"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CMessageBoxFormData(1, c.in, "", false, "", false).m_text, CStringUtf8(c.out)) << c.in;
}

// ---- event watcher

namespace
{

// A shown modal top-level form with optional buttons of given ids.
struct CModalFixture
{
    // Declared before the button wrappers, so it is destroyed after them; the push buttons are
    // children of this form's widget.
    CTestForm form;
    std::vector<std::unique_ptr<scltest::CTestWindow>> buttons;
    std::vector<int> clicks;

    // The modality is set before the window is shown, because Qt applies a change to a visible
    // window only after it is hidden and shown again.
    CModalFixture()
    {
        form.createTopLevelForm(nullptr);
        form.setModality(Qt::WindowModal, false);
        form.showWindowImmediately(true);
    }
    void addButton(int id, bool enabled = true)
    {
        auto* b = new QPushButton(form.widget());
        b->setEnabled(enabled);
        b->show();
        // The id is captured by value, so clicks lists the ids in the order in which the watcher
        // pressed the buttons.
        QObject::connect(b, &QPushButton::clicked, [this, id] { clicks.push_back(id); });
        buttons.push_back(std::make_unique<scltest::CTestWindow>(b, id));
    }
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        // Sent straight to the form's widget, so no keyboard focus is needed, and handled before
        // the call returns, so the tests can check right away.
        QApplication::sendEvent(form.widget(), &e);
    }
};

} // namespace

struct KeyCase
{
    const char* name;
    std::vector<std::pair<int, bool>> buttons; // id, enabled
    int key;
    Qt::KeyboardModifiers mods;
    std::vector<int> clicks;
    // True when the key itself closes the form. A key that clicks a button leaves the form open
    // here, as the buttons do nothing but record.
    bool closed;
};

// Test names carry the case's name only.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class WatcherKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(WatcherKeys, DefaultAndCancel)
{
    const KeyCase& c = GetParam();
    CModalFixture f;
    for (auto [id, enabled] : c.buttons)
        f.addButton(id, enabled);
    f.key(c.key, c.mods);
    EXPECT_EQ(f.clicks, c.clicks);
    EXPECT_EQ(!f.form.isWindow(), c.closed);
    if (c.closed)
    {
        // A form closed by the keyboard reports 0, the cancel result.
        EXPECT_EQ(f.form.closedWith, std::vector<int>{0});
    }
}

// Escape clicks button 0, or 6 if there is no 0, and closes the form when it finds no enabled one.
// Return prefers button 1 to 5 whatever the order of creation, and does nothing if neither exists.
// Control with the full stop acts like Escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatcherKeys,
    ::testing::Values(
        KeyCase{"EscapeNoButton", {}, Qt::Key_Escape, Qt::NoModifier, {}, true},
        KeyCase{"EscapeDisabledCancel", {{0, false}}, Qt::Key_Escape, Qt::NoModifier, {}, true},
        KeyCase{"EscapeCancel", {{1, true}, {0, true}}, Qt::Key_Escape, Qt::NoModifier, {0}, false},
        KeyCase{"EscapeFallsToSix", {{6, true}}, Qt::Key_Escape, Qt::NoModifier, {6}, false},
        KeyCase{"CtrlPeriod", {}, Qt::Key_Period, Qt::ControlModifier, {}, true},
        KeyCase{"ReturnFive", {{0, true}, {5, true}}, Qt::Key_Return, Qt::NoModifier, {5}, false},
        KeyCase{"ReturnOneFirst", {{1, true}, {5, true}}, Qt::Key_Return, Qt::NoModifier, {1}, false},
        KeyCase{"KeypadEnter", {{1, true}}, Qt::Key_Enter, Qt::KeypadModifier, {1}, false},
        KeyCase{"ReturnNoButton", {{0, true}}, Qt::Key_Return, Qt::NoModifier, {}, false},
        KeyCase{"PeriodAlone", {}, Qt::Key_Period, Qt::NoModifier, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The form is never shown and the resize events are made by hand, so each condition can be tried
// alone. The first event is recognised by its invalid old size of -1 x -1.
TEST(Watcher, ResizeHooksSkipTheFirstAndSuspended)
{
    CTestForm form;
    form.createTopLevelForm(nullptr);
    form.widget()->resize(300, 200);
    QResizeEvent first(QSize(300, 200), QSize(-1, -1));
    QApplication::sendEvent(form.widget(), &first);
    EXPECT_TRUE(form.resizes.empty());

    form.eventWatcher()->suspend();
    QResizeEvent suspended(QSize(300, 200), QSize(200, 100));
    QApplication::sendEvent(form.widget(), &suspended);
    EXPECT_TRUE(form.resizes.empty());
    form.eventWatcher()->resume();

    // A newer size pending: left alone.
    QResizeEvent stale(QSize(310, 200), QSize(200, 100));
    QApplication::sendEvent(form.widget(), &stale);
    EXPECT_TRUE(form.resizes.empty());

    // The widget is 300 x 200, which matches this event's new size, so the hook runs. The event
    // before it claimed 310 x 200 and was dropped as outdated.
    QResizeEvent normal(QSize(300, 200), QSize(200, 100));
    QApplication::sendEvent(form.widget(), &normal);
    EXPECT_EQ(form.resizes.size(), 1u);

    // With a required orientation set, the very event that was passed on a moment ago no longer
    // reaches the hook, so the count stays at 1.
    form.setRequiredOrientation(1);
    QApplication::sendEvent(form.widget(), &normal);
    EXPECT_EQ(form.resizes.size(), 1u);
}

TEST(Watcher, SuspendedCloseDoesNotAsk)
{
    CTestForm form;
    form.createTopLevelForm(nullptr);
    form.showWindowImmediately(true);
    form.mayClose = false;
    form.eventWatcher()->suspend();
    // While the watcher is suspended, Qt's close goes through even though the form would refuse,
    // and formClosed is not called either. Code that suspends the watcher has to do its own
    // clean-up.
    EXPECT_TRUE(form.widget()->close());
    EXPECT_TRUE(form.closedWith.empty());
}

// Finishing with 1 first saves the data. The failed save keeps the dialog open and its run going;
// after the data becomes valid the second attempt closes it. Hence two saves but only one
// formClosed.
TEST(Watcher, AcceptingADialogWithBadDataKeepsItOpen)
{
    CTestForm dialog;
    dialog.dataValid = false;
    bool openAfterAccept = false;
    later(
        [&]
        {
            static_cast<QDialog*>(dialog.qObject())->done(1);
            openAfterAccept = dialog.isWindow() && dialog.isVisible();
            dialog.dataValid = true;
            static_cast<QDialog*>(dialog.qObject())->done(1);
        });
    EXPECT_EQ(dialog.doModal(nullptr), 1);
    EXPECT_TRUE(openAfterAccept);
    EXPECT_EQ(dialog.saves, 2);
    EXPECT_EQ(dialog.closedWith, std::vector<int>{1});
}

// ---- background and layout

namespace
{

Poker::scl::CImage plainImage(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::darkGreen);
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Writes the resize hooks into a list of texts, so a test can compare their order and arguments in
// one step.
class CLayoutForm : public CWidgetForm
{
public:
    int menuBarHeight() const override { return menuBar; }
    void liveResizeStarted(const CPosition& r) override
    {
        calls.push_back("started " + std::to_string(r.width));
    }
    void formResizing(const CPosition&, CPosition& r, int edges) override
    {
        calls.push_back("resizing " + std::to_string(edges));
        // The rectangle is both input and output: whatever the hook writes here must be the size
        // the form really takes.
        r.width += adjust;
    }
    void liveResizeFinished(const CPosition& r, bool changed) override
    {
        calls.push_back("finished " + std::to_string(r.width) + (changed ? " changed" : ""));
    }
    int menuBar = 0;
    int adjust = 0;
    std::vector<std::string> calls;
};

} // namespace

// The menu bar's height is added to the image's: a 400 x 300 image under a 22 high bar needs a
// client area of 322. The small minimum size shows that the image does not stop the window from
// shrinking.
TEST(FormLayout, BackgroundSizesTheClientArea)
{
    for (auto [bar, height] : {std::pair{0, 300}, std::pair{22, 322}})
    {
        CLayoutForm form;
        form.menuBar = bar;
        form.createTopLevelForm(nullptr);
        form.setBackgroundImage(plainImage(400, 300));
        const CPosition client = form.clientRect();
        EXPECT_EQ(client.width, 400) << bar;
        EXPECT_EQ(client.height, height) << bar;
        EXPECT_EQ(form.qWidget()->minimumSize(), QSize(10, 10));
        EXPECT_EQ(form.backgroundWidth(), 400);
        EXPECT_EQ(form.backgroundHeight(), height);
    }
    CLayoutForm bare;
    bare.createTopLevelForm(nullptr);
    bare.qWidget()->resize(123, 45);
    // Without a background image there is nothing to size to, so the form keeps its 123 x 45.
    bare.layoutBackground();
    EXPECT_EQ(bare.clientRect().width, 123);
    EXPECT_EQ(bare.backgroundWidth(), 0);
}

struct FitCase
{
    const char* name;
    CSize in;
    int menuBar;
    CSize out;
};

// Test names carry the case's name only.
void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FormFit, KeepsTheReferenceRatio)
{
    CLayoutForm form;
    form.menuBar = GetParam().menuBar;
    CSize s = GetParam().in;
    // The size is changed in place and only ever reduced to fit the 400:300 ratio. From 800 x 500
    // the width becomes 500 * 400 / 300 = 666.7, rounded to 667.
    form.fitToAspectRatio(s, CSize(400, 300));
    EXPECT_EQ(s, GetParam().out);
}

// The menu bar is outside the ratio: 800 wide gives 600 for the content, and the 20 of the bar are
// added on top to make 620.
INSTANTIATE_TEST_SUITE_P(Cases, FormFit,
                         ::testing::Values(FitCase{"TooHigh", {800, 800}, 0, {800, 600}},
                                           FitCase{"TooWide", {800, 500}, 0, {667, 500}},
                                           FitCase{"Exact", {400, 300}, 0, {400, 300}},
                                           FitCase{"MenuBarAdded", {800, 800}, 20, {800, 620}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormLayout, ControlsFollowFromDesignPositions)
{
    CLayoutForm form;
    form.createTopLevelForm(nullptr);
    form.setDesignSize(CSize(400, 300));
    auto* label = IStatic::createInstance(0, nullptr);
    // Declared after the form and therefore destroyed before it, so the label is gone while its
    // parent still exists.
    std::unique_ptr<IWindow> own(WIN(label));
    CTRL(label)->setScaling(CScaling(2, 2, 2, 2));
    CPosition design(40, 30, 100, 20);
    design.fixedWidth = design.fixedHeight = true;
    label->create(&form, design, "Label", scltest::testFont(), 0, 7);

    // The first resize after creation does not lay out.
    form.IForm::formResized(CSize(0, 0), CSize(800, 600));
    EXPECT_EQ(CTRL(label)->position(), CPosition(40, 30, 100, 20));

    // The qualified call runs the base layout directly, without a window system resize. The factor
    // is 800 / 400 = 2, which doubles the design position and size.
    form.IForm::formResized(CSize(400, 300), CSize(800, 600));
    EXPECT_EQ(CTRL(label)->position(), CPosition(80, 60, 200, 40));
    // The design position stays untouched and each layout starts from it, so going back to 400 x
    // 300 gives the exact old rectangle instead of piling up rounding errors.
    EXPECT_EQ(CTRL(label)->originalPosition(), CPosition(40, 30, 100, 20));

    form.IForm::formResized(CSize(800, 600), CSize(400, 300));
    EXPECT_EQ(CTRL(label)->position(), CPosition(40, 30, 100, 20));
}

// A label scaled with its form keeps its whole text inside: glyphs (descenders too) are
// neither cut by the label's rectangle nor by the painter.
class FormLayoutText : public ::testing::TestWithParam<const char*>
{
};

// Growing from 800 to 1200 is a factor of 1.5: 40, 30, 720, 50 become 60, 45, 1080, 75, and the
// font goes from 20 to 30 points.
TEST_P(FormLayoutText, ScaledLabelPaintsItsWholeText)
{
    CLayoutForm form;
    form.createTopLevelForm(nullptr);
    form.setDesignSize(CSize(800, 600));
    auto* label = IStatic::createInstance(0, nullptr);
    std::unique_ptr<IWindow> own(WIN(label));
    CTRL(label)->setScaling(CScaling(2, 2, 2, 2));
    CPosition design(40, 30, 720, 50);
    design.fixedWidth = design.fixedHeight = true;
    CFont font("DejaVu Sans", 20, true, false, false, 5, CColor(0xFFFFFFFFu));
    font.setScaling(CScaling(0, 0, 0, 2));
    label->create(&form, design, GetParam(), font, 0, 7);

    form.IForm::formResized(CSize(800, 600), CSize(1200, 900));
    const CPosition p = CTRL(label)->position();
    EXPECT_EQ(p, CPosition(60, 45, 1080, 75));
    EXPECT_NEAR(WIN(label)->font().size(), 30.0, 0.01);

    auto* widget = qobject_cast<QWidget*>(WIN(label)->qObject());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(60, 45, 1080, 75));
    // The image is exactly as big as the widget, so ink that would fall outside the label is lost
    // here just as it would be on screen.
    QImage shot(widget->size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    // Only DrawChildren is passed, which leaves out the window background, so the picture stays
    // black apart from what the label paints.
    widget->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    int top = -1;
    int bottom = -1;
    // Finds the first and last row with a pixel brighter than 40. One such pixel settles a row, so
    // the inner loop stops there.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) > 40)
            {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    ASSERT_GE(top, 0);
    // The ink spans the glyphs' own height and ends above the label's bottom edge.
    QFont qf = WIN(label)->font().qFont();
    const QRect ink = QFontMetrics(qf).tightBoundingRect(QString::fromUtf8(GetParam()));
    // Cut glyphs would make the painted height smaller than the one the font metrics give. Two
    // pixels of tolerance allow for antialiased edges.
    EXPECT_NEAR(bottom - top + 1, ink.height(), 2);
    // The bottom row must be free of ink, since text that reaches it may go on below the label.
    EXPECT_LT(bottom, shot.height() - 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, FormLayoutText,
                         ::testing::Values("Kav Poker demo table", "Play your hand, Ygg"),
                         [](const auto& info)
                         { return info.index == 0 ? std::string("Title") : std::string("Descenders"); });

TEST(FormLayout, SetFormRectRunsTheResizeHooksInOrder)
{
    CLayoutForm form;
    form.createTopLevelForm(nullptr);
    form.qWidget()->setGeometry(10, 10, 300, 200);
    const CPosition current = form.windowRect();
    // Setting the rectangle the form already has must not start a resize, so no hook is called.
    form.setFormRect(current);
    EXPECT_TRUE(form.calls.empty());

    form.adjust = 5;
    // The start hook sees the old width of 300. The resizing hook then adds 5 to the requested
    // 400, and both the finish hook and the real window have 405.
    form.setFormRect(CPosition(10, 10, 400, 200));
    EXPECT_EQ(form.calls, (std::vector<std::string>{"started 300", "resizing 10", "finished 405 changed"}));
    EXPECT_EQ(form.windowRect().width, 405);
}

namespace
{

// A shown 400x350 top-level form and a shown panel in it at a place, checked for overflow with
// scroll bars (no kinetic scroller, whose gesture grab Qt never frees).
struct CWrappedPanel
{
    // The top form is sized and shown before the panel is placed and checked, because the overflow
    // is measured against the parent's actual size.
    explicit CWrappedPanel(const CPosition& place)
    {
        top.createTopLevelForm(nullptr);
        top.widget()->resize(400, 350);
        top.showWindowImmediately(true);
        panel.createPanel(&top);
        panel.setWindowRect(place);
        panel.showWindowImmediately(true);
        panel.checkForScrollable(true);
    }
    // The parent is declared first and so destroyed last, after the panel that sits in it.
    CTestForm top;
    CTestForm panel;
};

} // namespace

TEST(FormLayout, PanelOverflowingItsParentIsWrapped)
{
    CWrappedPanel wrapped(CPosition(0, 100, 400, 300));
    CTestForm& top = wrapped.top;
    CTestForm& panel = wrapped.panel;
    ASSERT_NE(panel.contentWidget(), nullptr);
    // The panel starts at 100 in a 350 high parent, so 250 of its 300 rows remain visible and the
    // rest has to be scrolled to.
    EXPECT_EQ(panel.contentRect().height, 250);
    // The scroll area now stands between the two, yet the form that owns the panel is still
    // reported as its parent.
    EXPECT_EQ(panel.parentWindow(true), &top);

    // 200 high at the same place fits: the panel goes back to its parent, where the area was.
    panel.setWindowRect(CPosition(0, 0, 400, 200));
    panel.checkForScrollable(true);
    EXPECT_EQ(panel.contentWidget(), nullptr);
    EXPECT_EQ(panel.widget()->parentWidget(), top.widget());
    EXPECT_EQ(panel.widget()->pos(), QPoint(0, 100));
}

// The panel is 300 wide in a 400 wide parent, so there is room for the vertical bar. If the bar
// took its width from the panel instead, the content would overflow sideways and need a second
// bar.
TEST(FormLayout, PanelOverflowingOnlyDownwardsScrollsWithoutAHorizontalBar)
{
    CWrappedPanel wrapped(CPosition(0, 100, 300, 300));
    auto* area = qobject_cast<QScrollArea*>(wrapped.panel.contentWidget());
    ASSERT_NE(area, nullptr);
    // The vertical bar stands beside the panel, not over it.
    EXPECT_GT(area->width(), 300);
    EXPECT_LE(area->width(), 400);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
}

// ---- swipe

namespace
{

struct CSwipeStep
{
    char kind; // p press, m move, r release
    int x;
    int y;
    // Time in milliseconds that the recogniser's clock shows when this step arrives.
    qint64 at;
    Qt::MouseButton button = Qt::LeftButton;
};

struct SwipeCase
{
    const char* name;
    std::vector<CSwipeStep> steps;
    bool finished;
    int startSides;
    int endSides;
};

// Test names carry the case's name only.
void PrintTo(const SwipeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Drives the recogniser as the gesture framework would and hands a finished swipe to a
// form's watcher.
class CSwipeForm : public CWidgetForm
{
public:
    void swipeGesture(const CPoint&, const CPoint&, int start, int end) override
    {
        swipes.emplace_back(start, end);
    }
    std::vector<std::pair<int, int>> swipes;
};

} // namespace

class Swipe : public ::testing::TestWithParam<SwipeCase>
{
};

TEST_P(Swipe, RecognisesQuickOneWayDrags)
{
    const SwipeCase& c = GetParam();
    qint64 now = 0;
    // The clock is passed in and reads a local variable, so pauses are exact and the test does not
    // have to wait.
    QtGestureRecognizer recognizer([&now] { return now; });
    std::unique_ptr<QtSwipeGesture> g(static_cast<QtSwipeGesture*>(recognizer.create(nullptr)));
    Qt::GestureState state = Qt::NoGesture;
    for (const CSwipeStep& s : c.steps)
    {
        now = s.at;
        const QPointF p(s.x, s.y);
        const QEvent::Type type = s.kind == 'p'   ? QEvent::MouseButtonPress
                                  : s.kind == 'm' ? QEvent::MouseMove
                                                  : QEvent::MouseButtonRelease;
        // As in real Qt events, a release no longer lists the button as held, and a move names no
        // button of its own and only has it among the held ones.
        const Qt::MouseButtons held = s.kind == 'r' ? Qt::NoButton : Qt::MouseButtons(s.button);
        QMouseEvent e(type, p, p, p, s.kind == 'm' ? Qt::NoButton : s.button, held, Qt::NoModifier);
        const auto r = recognizer.recognize(g.get(), &e, state);
        // Plays the part of Qt's gesture manager: the first trigger starts the gesture, later ones
        // update it. The state goes into the next call, so the recogniser sees what it would see
        // in an application.
        if (r == QGestureRecognizer::TriggerGesture)
            state = state == Qt::NoGesture ? Qt::GestureStarted : Qt::GestureUpdated;
        else if (r == QGestureRecognizer::FinishGesture)
            state = Qt::GestureFinished;
        else if (r == QGestureRecognizer::CancelGesture)
            state = Qt::NoGesture; // the framework resets a cancelled gesture
    }
    EXPECT_EQ(state == Qt::GestureFinished, c.finished);

    CSwipeForm form;
    form.createTopLevelForm(nullptr);
    // Swipes are off by default, so even a finished gesture must not reach the form until it
    // enables them.
    form.eventWatcher()->deliverSwipe(*g);
    EXPECT_TRUE(form.swipes.empty()) << "swipe disabled";
    form.setSwipeEnabled(true);
    if (state == Qt::GestureFinished)
        form.eventWatcher()->deliverSwipe(*g);
    if (c.finished)
        EXPECT_EQ(form.swipes, (std::vector<std::pair<int, int>>{{c.startSides, c.endSides}}));
    else
        EXPECT_TRUE(form.swipes.empty());
}

// Sides are bit sums. A swipe to the left starts at 2 and ends at 1; moving up adds 8 to the start
// and 4 to the end, and one pixel of upward movement is enough for that. A wait of 501 ms before
// the move, a turn back or the right button spoils the swipe.
INSTANTIATE_TEST_SUITE_P(
    Cases, Swipe,
    ::testing::Values(
        SwipeCase{"Left", {{'p', 200, 100, 0}, {'m', 140, 100, 100}, {'r', 140, 100, 150}}, true, 2, 1},
        SwipeCase{"LeftUp", {{'p', 200, 100, 0}, {'m', 140, 99, 100}, {'r', 140, 99, 150}}, true, 10, 5},
        SwipeCase{"RightDown", {{'p', 0, 0, 0}, {'m', 60, 60, 100}, {'r', 60, 60, 150}}, true, 5, 10},
        SwipeCase{"Pause", {{'p', 200, 100, 0}, {'m', 140, 100, 501}, {'r', 140, 100, 550}}, false, 0, 0},
        SwipeCase{"Reversal",
                  {{'p', 200, 100, 0}, {'m', 260, 100, 100}, {'m', 200, 100, 200}, {'r', 200, 100, 250}},
                  false,
                  0,
                  0},
        SwipeCase{"ShortSteps",
                  {{'p', 200, 100, 0}, {'m', 150, 100, 100}, {'m', 150, 51, 150}, {'r', 150, 51, 200}},
                  false,
                  0,
                  0},
        SwipeCase{"RightButton",
                  {{'p', 200, 100, 0, Qt::RightButton},
                   {'m', 140, 100, 100, Qt::RightButton},
                   {'r', 140, 100, 150, Qt::RightButton}},
                  false,
                  0,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- window delegate

namespace
{

// Stands in for the window system and logs the calls in order. Only setGeometry also acts on the
// widget; the others just leave a line, so the results do not depend on the desktop the test runs
// on.
class CRecordingPlatform : public IPlatformWindow
{
public:
    void setFixedSize(QWidget*, const QSize& s) override { log.push_back("fixed " + sizeText(s)); }
    void clearFixedSize(QWidget*) override { log.push_back("free"); }
    void setMaximizeHint(QWidget*, bool on) override { log.push_back(on ? "max-hint" : "no-max-hint"); }
    void enterState(QWidget*, bool fullScreen) override { log.push_back(fullScreen ? "full" : "maximise"); }
    // A fixed area, so that the zoom arithmetic is the same on every machine.
    QRect availableGeometry(QWidget*) override { return QRect(0, 0, 1000, 600); }
    void setGeometry(QWidget* w, const QRect& r) override
    {
        log.push_back("geometry " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                      sizeText(r.size()));
        w->setGeometry(r);
    }
    bool applicationActive() override { return active; }
    void alert(QWidget*) override { log.push_back("alert"); }
    void setShowWithoutActivating(QWidget*) override { log.push_back("inactive"); }

    static std::string sizeText(const QSize& s)
    {
        return std::to_string(s.width()) + "x" + std::to_string(s.height());
    }
    bool active = false;
    std::vector<std::string> log;
};

class CDelegateForm : public CWidgetForm
{
public:
    void liveResizeStarted(const CPosition&) override { log->push_back("started"); }
    void liveResizeFinished(const CPosition&, bool) override { log->push_back("finished"); }
    // Points to a list owned by the test. When that is the platform's own log, form hooks and
    // platform calls end up in one sequence. It must be set before a hook can run.
    std::vector<std::string>* log = nullptr;
};

struct CPlatformScope
{
    explicit CPlatformScope(IPlatformWindow* p) { CFormWindowDelegate::setPlatform(p); }
    // The platform is a process-wide setting. Tests declare this scope after the recorder, so the
    // pointer is cleared before the recorder is destroyed.
    ~CPlatformScope() { CFormWindowDelegate::setPlatform(nullptr); }
};

} // namespace

TEST(WindowDelegate, ResizeRulesFollowManualResize)
{
    CRecordingPlatform rec;
    CPlatformScope scope(&rec);
    CDelegateForm form;
    form.log = &rec.log;
    form.createTopLevelForm(nullptr);
    form.qWidget()->resize(400, 300);
    form.showWindowImmediately(true);
    // A form that users may not resize loses the maximise hint and is fixed at its current size
    // when shown.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"no-max-hint", "fixed 400x300"}));

    // Without manual resizing zoom does nothing.
    rec.log.clear();
    form.windowDelegate()->zoom(false);
    EXPECT_TRUE(rec.log.empty());

    form.m_manualResize = true;
    form.setDesignSize(CSize(400, 300));
    // Changing the flag alone does nothing to the window; setup has to run again to release the
    // fixed size and allow maximising.
    form.windowDelegate()->setup();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"free", "max-hint"}));
    rec.log.clear();
    // The height limits the fit: 600 * 4 / 3 = 800, which leaves (1000 - 800) / 2 = 100 at the
    // left. The start and finish hooks enclose the platform calls.
    form.windowDelegate()->zoom(true);
    // 1000 x 600 fitted to 4:3 is 800 x 600, centred.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"started", "full", "geometry 100,0 800x600", "finished"}));
}

TEST(WindowDelegate, AttentionOnlyWhileInactiveAndShowInactive)
{
    CRecordingPlatform rec;
    CPlatformScope scope(&rec);
    CDelegateForm form;
    std::vector<std::string> hooks;
    // The hooks get a list of their own here, so the platform log holds nothing but platform
    // calls.
    form.log = &hooks;
    form.createTopLevelForm(nullptr);
    rec.log.clear();
    form.requestUserAttention(true);
    form.requestUserAttention(true);
    EXPECT_EQ(form.windowDelegate()->pendingAttentionRequests(), 2);
    // Passing false takes back one request, not all of them, so callers have to pair their calls.
    form.requestUserAttention(false);
    EXPECT_EQ(form.windowDelegate()->pendingAttentionRequests(), 1);
    rec.active = true;
    // Once the application is active a request raises no alert and clears those still pending,
    // which is why the log shows only the first two.
    form.requestUserAttention(true);
    EXPECT_EQ(form.windowDelegate()->pendingAttentionRequests(), 0);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"alert", "alert"}));

    rec.log.clear();
    CTestForm dialog;
    later([&] { dialog.endModal(0); });
    dialog.doModal(nullptr, true);
    // The flag for showing without activation has to reach the platform before anything else,
    // since it would come too late once the window is up.
    EXPECT_EQ(rec.log.front(), "inactive");
}
