// The Quick button, check box, edit, track bar, progress bar and combo box.
#include "quicktestutil.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickbutton.h"
#include "scl/private/Quick/qtquickdatetimepicker.h"
#include "scl/private/Quick/qtquickedit.h"
#include "scl/ui/quick/cquickbutton.h"
#include "scl/ui/quick/cquickcombobox.h"
#include "scl/ui/quick/cquickdatetimepicker.h"
#include "scl/ui/quick/cquickedit.h"
#include "scl/ui/quick/cquicktrackbar.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Poker::scl;
using lum::base::CStringUtf8;
using quicktest::makeQuickForm;

namespace quickcontrols
{

// One object implements the five listener interfaces, so a test can hand the same instance to each
// control it creates. Callbacks without a payload are only counted; the track bar and combo box
// ones store the reported number, which lets a test check how many reports came and what they
// carried. The tests declare it before the controls that hold its address, so it is destroyed
// after them.
struct CQuickEvents : IButtonEvents, ICheckBoxEvents, IEditEvents, ITrackBarEvents, IComboBoxEvents
{
    void buttonClicked(IButton*) override { ++clicks; }
    void checkBoxStateChanged(ICheckBox*) override { ++checks; }
    void editTextChanged(IEdit*) override { ++edits; }
    void trackBarValueChanged(ITrackBar*, int v) override { moves.push_back(v); }
    void comboBoxSelectionChanged(IComboBox*, int index) override { selections.push_back(index); }
    int clicks = 0;
    int checks = 0;
    int edits = 0;
    std::vector<int> moves;
    std::vector<int> selections;
};

// A button whose pointer-over state the test sets.
class CHoverButton : public CQuickButton
{
public:
    using CQuickButton::CQuickButton;
    // The base class works out the draw state, then its hover bit is masked off and put back only
    // when the flag is set. The other bits pass through, so the result does not depend on where
    // the real pointer happens to be.
    unsigned getDrawState() const override
    {
        const unsigned state = CQuickButton::getDrawState() & ~static_cast<unsigned>(kDrawHover);
        return hover ? state | kDrawHover : state;
    }
    bool hover = false;
};

// Stacks the rows from top to bottom in one pixmap, each in its own hue: five rows of 80 by 24
// give a pixmap of 80 by 120.
CImage bands(int w, int h, int rows)
{
    QPixmap pixmap(w, h * rows);
    QPainter p(&pixmap);
    for (int i = 0; i < rows; ++i)
        p.fillRect(0, i * h, w, h, QColor::fromHsv(i * 60, 200, 200));
    // Painting is finished here so that the image receives a pixmap with no active painter on it.
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Marks both dimensions as fixed, because the tests depend on the exact rectangle, for instance
// for default paddings or for the point where the mouse is pressed.
CPosition fixedAt(int x, int y, int w, int h)
{
    CPosition pos(x, y, w, h);
    pos.fixedWidth = pos.fixedHeight = true;
    return pos;
}

CFont testFont()
{
    return CFont("DejaVu Sans", 10, false, false, false, 5, CColor(0xFFFFFFFFu));
}

// A null element gives an empty string, so a missing item shows up as a failed expectation and not
// as a crash.
QString sourceOf(QObject* element)
{
    return element ? element->property("source").toUrl().toString() : QString();
}

} // namespace quickcontrols

using namespace quickcontrols;

// Row 0 is the normal look and row 1 the pressed one. The optional rows follow in the order hover,
// disabled, pressed with hover, and a row takes up a place only if its style flag is set. With the
// three flags together, disabled is row 3; with kButtonDisabledImage alone it moves up to row 2. A
// state whose row is absent falls back: hover to 0, pressed with hover to 1, disabled to 0.
TEST(QuickButton, ImageRowsAndOpacityFollowTheDrawState)
{
    struct Case
    {
        const char* name;
        unsigned style;
        bool hover;
        bool down;
        bool enabled;
        int row;
        // Dimming stands in for a disabled row: the opacity drops to 144/255, about 0.56, only in
        // the case that is disabled and has no row for it.
        double opacity;
    };
    const unsigned all = kButtonHotImage | kButtonDisabledImage | kButtonPressedHotImage;
    const Case cases[] = {
        {"normal", all, false, false, true, 0, 1.0},
        {"hover", all, true, false, true, 2, 1.0},
        {"hover without hover row", 0, true, false, true, 0, 1.0},
        {"down", all, false, true, true, 1, 1.0},
        {"down and hover", all, true, true, true, 4, 1.0},
        {"down and hover without its row", kButtonHotImage, true, true, true, 1, 1.0},
        {"disabled with hover row", all, false, false, false, 3, 1.0},
        {"disabled", kButtonDisabledImage, false, false, false, 2, 1.0},
        {"disabled without its row", kButtonHotImage, false, false, false, 0, 144.0 / 255.0},
        {"single image", kButtonSingleImage, true, true, true, 0, 1.0},
    };
    auto form = makeQuickForm();
    CQuickEvents events;
    for (const Case& c : cases)
    {
        // A fresh button for each case keeps the down, enabled and hover state of one case from
        // leaking into the next.
        CHoverButton b(&events, false, false);
        // Naming IButton starts the lookup in that interface, whose create also takes the image.
        // The image has five rows in each case, so the expected row depends on the style flags and
        // not on the height of the image.
        b.IButton::create(form.get(), fixedAt(10, 10, 80, 24), "Bet", testFont(), c.style, 20, nullptr,
                          bands(80, 24, 5));
        ASSERT_TRUE(b.isWindow()) << c.name;
        b.hover = c.hover;
        b.setDown(c.down);
        b.setEnabled(c.enabled);
        // The hover flag is a plain member and changing it notifies nobody, so the style has to be
        // applied again before the row and opacity are read.
        b.applyStyleSheet();
        EXPECT_EQ(b.quickButton()->imageRow(), c.row) << c.name;
        // Highlighted here means any row other than the normal one, so a disabled button showing
        // its own row counts too, while a dimmed one on row 0 does not.
        EXPECT_EQ(b.isHighlighted(), c.row > 0) << c.name;
        EXPECT_DOUBLE_EQ(b.qItem()->opacity(), c.opacity) << c.name;
        // The row is also the last part of the background's source URL, which ties the number the
        // control computes to the image the item asks for.
        EXPECT_TRUE(sourceOf(b.quickButton()->backgroundItem()).endsWith("/" + QString::number(c.row)))
            << c.name;
    }
}

// The default side paddings change between the widths 10 and 11: a button 11 wide gets 5 on each
// side, one 10 wide gets 0. Margins set explicitly replace these defaults.
TEST(QuickButton, DownReadsBackAndDefaultPaddingsFollowTheWidth)
{
    auto form = makeQuickForm();
    CQuickEvents events;
    CQuickButton b(&events, false, false);
    b.create(form.get(), fixedAt(0, 0, 11, 20), "", testFont(), 0, 3);
    EXPECT_FALSE(b.isDown());
    b.setDown(true);
    EXPECT_TRUE(b.isDown());
    EXPECT_EQ(b.qObject()->property("leftPadding").toInt(), 5);
    EXPECT_EQ(b.qObject()->property("rightPadding").toInt(), 5);
    // One pixel less than at creation, with the style applied again so that the padding is worked
    // out from the new width.
    b.setWindowRect(CPosition(0, 0, 10, 20));
    b.applyStyleSheet();
    EXPECT_EQ(b.qObject()->property("leftPadding").toInt(), 0);
    // The button is still 10 wide, so the left padding of 2 can only come from the explicit
    // margins. The first argument is the left margin and the last one the bottom margin.
    b.setTextMargins(2, 1, 3, 4);
    EXPECT_EQ(b.qObject()->property("leftPadding").toInt(), 2);
    EXPECT_EQ(b.qObject()->property("bottomPadding").toInt(), 4);

    // A doubled ampersand is the escape for a literal one, so the label shows a single character.
    b.setText("A && B");
    EXPECT_EQ(b.quickButton()->labelItem()->property("text").toString(), QString("A & B"));
    b.click();
    EXPECT_EQ(events.clicks, 1);
    // A disabled button ignores click() as well as the mouse, so the count stays at 1.
    b.setEnabled(false);
    b.click();
    EXPECT_EQ(events.clicks, 1);
}

// A press starts a pending state that ends in one of two ways: the timer fires and clicks, or the
// release comes first and clicks. Whichever happens first clears the pending state, so the other
// adds nothing and one press gives one click.
TEST(QuickButton, HoldToClickClicksOnceWhenTheTimerFires)
{
    auto form = makeQuickForm();
    CQuickEvents events;
    CQuickButton b(&events, true, false);
    b.create(form.get(), fixedAt(20, 20, 80, 30), "Hold", testFont(), 0, 21);
    QtQuickButton* q = b.quickButton();
    EXPECT_EQ(QtQuickButton::kPressDelayMs, 200);
    // The middle of the button in form coordinates: 20 + 80 / 2 = 60 and 20 + 30 / 2 = 35.
    const QPoint centre(60, 35);
    QTest::mousePress(form->qWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(q->isPressPending());
    EXPECT_TRUE(b.isDown());
    // The timer handler is called directly, so the test need not wait for the 200 ms delay.
    q->onPressTimerFired();
    EXPECT_EQ(events.clicks, 1);
    EXPECT_FALSE(q->isPressPending());
    QTest::mouseRelease(form->qWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(events.clicks, 1);

    // Released before the timer: the click comes with the release.
    QTest::mousePress(form->qWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(form->qWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(events.clicks, 2);
    EXPECT_FALSE(q->isPressPending());
    // With nothing pending, a timer call that comes after the release must leave the count at 2.
    q->onPressTimerFired();
    EXPECT_EQ(events.clicks, 2);
}

// The last argument of create is the control id. In a dialog, a button with id 1 ends the modal
// loop with that id as the result and skips the listener; the same id on a panel is an ordinary
// click.
TEST(QuickButton, StandardIdEndsADialogWithoutTheListener)
{
    auto owner = makeQuickForm();
    CQuickForm dialog;
    dialog.createDialog(owner.get());
    dialog.setClientSize(200, 100);
    CQuickEvents events;
    CQuickButton ok(&events, false, false);
    ok.create(&dialog, fixedAt(10, 10, 80, 24), "OK", testFont(), 0, 1);
    // The click is queued before doModal, because doModal does not return until the dialog ends.
    // The zero timer fires once the modal event loop runs.
    QTimer::singleShot(0, [&] { ok.click(); });
    EXPECT_EQ(dialog.doModal(owner.get()), 1);
    EXPECT_EQ(events.clicks, 0);

    // A panel has no modal loop to end, so the listener hears the click and the count goes from 0
    // to 1.
    CQuickForm panel;
    panel.createPanel(owner.get());
    CQuickButton onPanel(&events, false, false);
    onPanel.create(&panel, fixedAt(10, 10, 80, 24), "OK", testFont(), 0, 1);
    onPanel.click();
    EXPECT_EQ(events.clicks, 1);
}

TEST(QuickCheckBox, CheckStateRowsAndRadios)
{
    auto form = makeQuickForm();
    CQuickEvents events;
    CQuickCheckBox box(&events);
    box.ICheckBox::create(form.get(), fixedAt(10, 10, 120, 20), "Auto", testFont(), 0, 5, nullptr,
                          bands(18, 18, 2));
    ASSERT_TRUE(box.isWindow());
    // The second argument decides whether the listener is told: this change is silent and leaves
    // the count at 0, while the later call with true raises it to 1.
    box.setCheckState(true, false);
    // 2 is Qt::Checked; the indicator shows row 1 of its two-row image for it.
    EXPECT_EQ(box.qObject()->property("checkState").toInt(), 2);
    EXPECT_TRUE(box.checkState());
    EXPECT_TRUE(sourceOf(box.quickCheckBox()->indicatorItem()).endsWith("/1"));
    EXPECT_EQ(events.checks, 0);
    box.setCheckState(false, true);
    EXPECT_FALSE(box.checkState());
    EXPECT_EQ(events.checks, 1);
    box.setEnabled(false);
    // A disabled check box is dimmed by the same factor as a button that has no disabled row.
    EXPECT_DOUBLE_EQ(box.qItem()->opacity(), 144.0 / 255.0);
    EXPECT_EQ(box.qObject()->property("leftPadding").toInt(), 20);

    // The listener is in place before the first radio is attempted, so it hears about both
    // attempts.
    quicktest::CQuickLogListener log;
    CQuickCheckBox radio(&events);
    radio.create(form.get(), fixedAt(10, 40, 120, 20), "Radio", testFont(), kCheckBoxRadio, 6);
    // The radio style yields no window. A second attempt is made only to show that the two
    // together log one line at most.
    EXPECT_FALSE(radio.isWindow());
    CQuickCheckBox radio2(&events);
    radio2.create(form.get(), fixedAt(10, 60, 120, 20), "Radio", testFont(), kCheckBoxRadio, 7);
    EXPECT_LE(log.lines.size(), 1);
}

TEST(QuickEdit, TextSelectionAndValidators)
{
    auto form = makeQuickForm();
    CQuickEvents events;
    CQuickEdit e(&events, false);
    e.create(form.get(), fixedAt(10, 10, 200, 24), "", testFont(), 0, 8);
    ASSERT_TRUE(e.isWindow());
    // Setting and appending text from code changes the content without telling the listener, hence
    // the zero count below.
    e.setText("abc");
    e.appendText("de");
    EXPECT_EQ(e.text(), CStringUtf8("abcde"));
    EXPECT_EQ(events.edits, 0);
    // The arguments are start and length, not start and end: (1, 3) on "abcde" selects "bcd".
    e.setSelection(1, 3);
    EXPECT_EQ(e.selectionStart(), 1);
    EXPECT_EQ(e.selectionLength(), 3);
    e.deselect();
    EXPECT_EQ(e.selectionLength(), 0);
    EXPECT_EQ(e.text(), CStringUtf8("abcde"));
    e.setMaxLength(4);
    EXPECT_EQ(e.maxLength(), 4);

    e.setIntValidator(true, "", 0, 99);
    // 8 is Qt::ImhPreferNumbers, so installing the integer validator also asks an on-screen
    // keyboard for digits.
    EXPECT_EQ(e.qObject()->property("inputMethodHints").toInt(), 8);
    EXPECT_TRUE(e.qObject()->property("validator").isValid());
    // The mask and the validator exclude each other here: setting the mask removes the validator
    // and resets the input hints that came with it.
    e.setInputMask("999");
    EXPECT_EQ(e.qObject()->property("inputMethodHints").toInt(), 0);
    EXPECT_EQ(e.qObject()->property("validator").value<QObject*>(), nullptr);
    // Only the beginning is compared, since Qt can append the blank character to the mask it
    // reports.
    EXPECT_TRUE(e.qObject()->property("inputMask").toString().startsWith("999"));

    CQuickEdit password(&events, true);
    password.create(form.get(), fixedAt(10, 40, 200, 24), "", testFont(), 0, 9);
    // 2 is the Password echo mode of a Qt Quick text input, switched on by the second constructor
    // argument.
    EXPECT_EQ(password.qObject()->property("echoMode").toInt(), 2);
}

// Each key here counts as handled, even a refused one, so it does not go on to normal editing;
// refusal shows only in the empty text. The keypad modifier is not treated as a real modifier, and
// F5 is accepted although neither flag in use mentions function keys.
TEST(QuickEdit, HotKeyAnswersForLettersAndPlusMinus)
{
    struct Case
    {
        const char* name;
        int key;
        int modifiers;
        const char* shown;
    };
    // The modifiers flag is left out on purpose: Ctrl+A then gives an empty text, and the same key
    // with the flag added at the end gives the combination.
    const int flags = IEdit::kHotKeyLetters | IEdit::kHotKeyPlusMinus;
    const Case cases[] = {
        {"letter", Qt::Key_A, 0, "A"},
        {"plus", Qt::Key_Plus, 0, "+"},
        {"minus", Qt::Key_Minus, 0, "-"},
        {"digit refused", Qt::Key_5, 0, ""},
        {"arrow refused", Qt::Key_Left, 0, ""},
        {"escape clears", Qt::Key_Escape, 0, ""},
        {"backspace clears", Qt::Key_Backspace, 0, ""},
        {"modifier alone refused", Qt::Key_Control, Qt::ControlModifier, ""},
        {"combination refused", Qt::Key_A, Qt::ControlModifier, ""},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, "+"},
        {"function key", Qt::Key_F5, 0, "F5"},
    };
    for (const Case& c : cases)
    {
        const QtQuickEdit::CHotKeyAnswer a = QtQuickEdit::hotKeyAnswer(c.key, c.modifiers, flags);
        EXPECT_TRUE(a.handled) << c.name;
        EXPECT_EQ(a.shown, QString(c.shown)) << c.name;
    }
    const QtQuickEdit::CHotKeyAnswer withMods =
        QtQuickEdit::hotKeyAnswer(Qt::Key_A, Qt::ControlModifier, flags | IEdit::kHotKeyModifiers);
    // The expected text is built with QKeySequence because the native spelling of a combination
    // differs between platforms.
    EXPECT_EQ(withMods.shown, QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText));
}

TEST(QuickTrackBar, ValuesRoundHalvesAwayFromZeroAndPageStepIsKept)
{
    auto form = makeQuickForm();
    CQuickEvents events;
    CQuickTrackBar t(&events);
    t.create(form.get(), fixedAt(10, 10, 200, 24), 0, 10);
    ASSERT_TRUE(t.isWindow());
    // The range has to hold the raw samples from -2.5 to 2.5 as well as the later value 7.
    t.setMinimum(-10);
    t.setMaximum(10);
    t.setSingleStep(1);
    t.setPageStep(5);
    EXPECT_EQ(t.singleStep(), 1);
    EXPECT_EQ(t.pageStep(), 5);
    t.qObject()->setProperty("stepSize", 0.0);
    for (const auto& [raw, expected] :
         std::vector<std::pair<double, int>>{{2.5, 3}, {-2.5, -3}, {2.4, 2}, {-0.4, 0}})
    {
        // The value is written on the Quick item itself, which holds a double, so that a fraction
        // reaches the integer getter.
        t.qObject()->setProperty("value", raw);
        EXPECT_EQ(t.value(), expected) << raw;
    }
    // Neither this call nor the property writes above reach the listener; only a move of the
    // handle does.
    t.setValue(7);
    EXPECT_EQ(t.value(), 7);
    EXPECT_TRUE(events.moves.empty());
    // Calls the slot by name in place of a real drag. It reports the current value, 7.
    QMetaObject::invokeMethod(t.quickControl(), "onMoved");
    EXPECT_EQ(events.moves, std::vector<int>{7});
}

TEST(QuickProgressBar, ValuesTruncateAndTheTextFollows)
{
    auto form = makeQuickForm();
    CQuickProgressBar bar(1);
    bar.create(form.get(), fixedAt(10, 10, 200, 20), testFont(), 0, 11);
    ASSERT_TRUE(bar.isWindow());
    EXPECT_EQ(bar.maximum(), 100);
    // The getter cuts the fraction off, so 2.9 reads as 2; the track bar would round it to 3.
    bar.qObject()->setProperty("value", 2.9);
    EXPECT_EQ(bar.value(), 2);
    bar.setValue(42);
    QObject* label = bar.qObject()->property("textItem").value<QObject*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString(), QString("42%"));
    bar.setTextVisible(true);
    EXPECT_TRUE(bar.isTextVisible());
    bar.setTextVisible(false);
    // The label text is kept up to date while it is hidden, so it is right as soon as it is shown
    // again.
    bar.setValue(43);
    EXPECT_FALSE(bar.isTextVisible());
    EXPECT_EQ(label->property("text").toString(), QString("43%"));
    // A new format takes effect at once on the current value, with no further setValue; %1 is
    // replaced by 43.
    bar.setFormat("%1 of 100");
    EXPECT_EQ(label->property("text").toString(), QString("43 of 100"));
}

TEST(QuickComboBox, RowsAndIndexesOutOfRange)
{
    auto form = makeQuickForm();
    CQuickEvents events;
    CQuickComboBox c(&events);
    c.create(form.get(), fixedAt(10, 10, 150, 26), testFont(), 0, 12);
    ASSERT_TRUE(c.isWindow());
    c.addItem("a", 1);
    c.addItem("b", 2);
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.itemText(1), CStringUtf8("b"));
    EXPECT_EQ(c.itemData(1), 2);
    // With two items, 2 is the first index past the end. For such indexes the getters answer with
    // an empty text or 0, and the setters and the removal do nothing.
    for (int bad : {2, -1, 100})
    {
        EXPECT_TRUE(c.itemText(bad).empty()) << bad;
        EXPECT_EQ(c.itemData(bad), 0) << bad;
        c.setItemText(bad, "x");
        c.setItemData(bad, 9);
        c.removeItem(bad);
        EXPECT_EQ(c.count(), 2) << bad;
    }
    c.setCurrentIndex(1);
    EXPECT_EQ(c.text(), CStringUtf8("b"));
    c.setText("a");
    EXPECT_EQ(c.currentIndex(), 0);
    // A text that matches an item selects it, as "a" did. One that matches none goes into the edit
    // field only and leaves the current index at 0.
    c.setText("x");
    EXPECT_EQ(c.currentIndex(), 0);
    EXPECT_EQ(c.qObject()->property("editText").toString(), QString("x"));
    c.setItemImage(0, bands(10, 10, 1));
    c.setMaxVisibleItems(3);
    EXPECT_EQ(c.count(), 2);
    EXPECT_TRUE(events.selections.empty());
    // The selections made from code above were silent. The slot, called by name as for a choice
    // made by the user, passes its own argument on to the listener.
    QMetaObject::invokeMethod(c.quickControl(), "onSelChanged", Q_ARG(int, 1));
    EXPECT_EQ(events.selections, std::vector<int>{1});
    c.removeItem(0);
    EXPECT_EQ(c.count(), 1);
    c.clear();
    EXPECT_EQ(c.count(), 0);
}

// Calling create again on the same object makes a new item. What was set on the old one, such as
// list entries, selection, enabled state, range and value, has to be carried over.
TEST(QuickControls, ReCreationKeepsTheState)
{
    auto form = makeQuickForm();
    CQuickEvents events;
    CQuickComboBox c(&events);
    c.create(form.get(), fixedAt(10, 10, 150, 26), testFont(), 0, 12);
    c.addItem("a", 1);
    c.addItem("b", 2);
    c.setCurrentIndex(1);
    c.setEnabled(false);
    c.create(form.get(), fixedAt(10, 10, 150, 26), testFont(), 0, 12);
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.currentIndex(), 1);
    EXPECT_FALSE(c.isEnabled());

    CQuickTrackBar t(&events);
    t.create(form.get(), fixedAt(10, 50, 200, 24), 0, 13);
    t.setMaximum(50);
    t.setValue(30);
    t.create(form.get(), fixedAt(10, 50, 200, 24), 0, 13);
    EXPECT_EQ(t.maximum(), 50);
    EXPECT_EQ(t.value(), 30);
}

// ---- date-time picker ----

namespace quickcontrols
{

// Makes "today" a value chosen by the test, so the expected dates do not depend on the day of the
// run.
struct CFixedClock : lum::base::IClock
{
    int64_t nowMicroseconds() const override { return micros; }
    int64_t micros = 0;
};

// Stores the name of each callback in order of arrival, so one comparison checks which reports
// came, how many and in what sequence.
struct CPickerEvents : IDateTimePickerEvents
{
    void dateChanged(IDateTimePicker*) override { log.push_back("date"); }
    void timeChanged(IDateTimePicker*) override { log.push_back("time"); }
    void dateTimeChanged(IDateTimePicker*) override { log.push_back("dateTime"); }
    std::vector<std::string> log;
};

} // namespace quickcontrols

// The year list holds 400 entries starting 200 years before the clock's year: 2024 - 200 = 1824 up
// to 2024 + 199 = 2223. The current year is therefore at index 200.
TEST(QuickDateTimePicker, YearsAroundTodayAndTheDayKeptInsideTheMonth)
{
    auto form = makeQuickForm();
    CFixedClock clock;
    // Milliseconds times 1000 give the microseconds the clock reports. Noon local time keeps the
    // date well away from midnight.
    clock.micros = QDateTime(QDate(2024, 1, 31), QTime(12, 0)).toMSecsSinceEpoch() * 1000;
    CPickerEvents events;
    CQuickDateTimePicker picker(&events, IDateTimePicker::kDate);
    // The clock has to be set before create, because the starting date is taken from it.
    picker.setClock(&clock);
    picker.create(form.get(), fixedAt(10, 10, 160, 40), testFont(), 0, 30);
    ASSERT_TRUE(picker.isWindow());
    EXPECT_EQ(picker.dateIso(), CStringUtf8("2024-01-31"));
    QtQuickDateTimePicker* q = picker.quickPicker();
    const QStringList years = q->yearsList().toStringList();
    ASSERT_EQ(years.size(), 400);
    EXPECT_EQ(q->yearValues().front(), 1824);
    EXPECT_EQ(q->yearValues().back(), 2223);
    EXPECT_TRUE(years.front().endsWith("1824"));
    EXPECT_EQ(q->daysList().toStringList().size(), 31);
    EXPECT_EQ(q->monthsList().toStringList().size(), 12);
    EXPECT_TRUE(q->isDayVisible());
    EXPECT_FALSE(q->isHourVisible());

    // 31 January, then February picked: its last day.
    q->updateSelectedDate(30, 1, 200, -1);
    // The arguments are indexes from zero: 30 is day 31, 1 is February and 200 is 1824 + 200 =
    // 2024. February has no day 31, so the day is lowered to 29, the last one in a leap year.
    EXPECT_EQ(picker.dateIso(), CStringUtf8("2024-02-29"));
    EXPECT_EQ(events.log, std::vector<std::string>{"date"});
    // Index 28 is day 29, the date already selected, so nothing is reported and the log keeps its
    // single entry.
    q->updateSelectedDate(28, 1, 200, -1);
    EXPECT_EQ(events.log.size(), 1u);
}

TEST(QuickDateTimePicker, ConversionsOfTheValue)
{
    auto form = makeQuickForm();
    CPickerEvents events;
    CQuickDateTimePicker picker(&events, IDateTimePicker::kDateTime);
    picker.create(form.get(), fixedAt(10, 10, 200, 40), testFont(), 0, 31);
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
    picker.setDateTime(local);
    EXPECT_EQ(picker.dateTimeIso(), CStringUtf8("2024-03-05 14:07:09"));
    EXPECT_EQ(picker.dateIso(), CStringUtf8("2024-03-05"));
    EXPECT_EQ(picker.timeIso(), CStringUtf8("14:07:09"));
    // The expected UTC text is derived from the same local time, so the check holds in whatever
    // time zone the test runs.
    const QString utc = local.toUTC().toString("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(picker.dateTimeUtc(), CStringUtf8(utc.toUtf8().constData()));
    const QString label = picker.quickPicker()->contentItem()->property("text").toString();
    // The label is compared using the picker's own format, which may vary with the locale.
    EXPECT_EQ(label, local.toString(toQString(picker.dateTimeFormat())));
    // A time from the popup keeps the date and reports both changes.
    // Index 9 is 09 on a 24-hour list and 10 (am) on a 12-hour one.
    const bool twelve = picker.quickPicker()->hoursList().toStringList().size() <= 12;
    picker.quickPicker()->updateSelectedTime(9, 30, 0);
    // Only hours and minutes are compared; the first five characters leave the seconds out.
    EXPECT_EQ(std::string(picker.timeIso().c_str()).substr(0, 5), twelve ? "10:30" : "09:30");
    EXPECT_EQ(picker.dateIso(), CStringUtf8("2024-03-05"));
    // The earlier setDateTime left no entry. A choice in the popup logs the specific change first
    // and the combined one after it.
    EXPECT_EQ(events.log, (std::vector<std::string>{"time", "dateTime"}));
    EXPECT_EQ(picker.qObject()->property("leftPadding").toDouble(), 10.0);
}
