// Line edits: validators, decimal separators, silent and reported changes, selection,
// the disabled colour, hot-key capture and re-creation; combo boxes.
#include "uitestutil.h"

#include "config/clocalizedstringbundle.h"
#include "scl/ui/widgets/cwidgetcombobox.h"
#include "scl/ui/widgets/cwidgetedit.h"

#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{

// Serves as listener for both edits and combo boxes. Tests mostly check that it stays empty, which
// proves that changes made by code are silent.
struct CEditLog : IEditEvents, IComboBoxEvents
{
    void editTextChanged(IEdit*) override { ++changes; }
    void comboBoxSelectionChanged(IComboBox*, int index) override { picks.push_back(index); }
    int changes = 0;
    std::vector<int> picks;
};

// The edit receives the address of the log, so callers declare the log before the edit; the edit
// is then destroyed first.
std::unique_ptr<CWidgetEdit> makeEdit(IWindow* parent, CEditLog& log, bool password = false)
{
    auto e = std::make_unique<CWidgetEdit>(&log, password);
    CPosition pos(10, 10, 160, 24);
    pos.fixedWidth = pos.fixedHeight = true;
    e->create(parent, pos, "", scltest::testFont(10, CColor(0xFF0000FFu)), 0, 40);
    return e;
}

// validate() takes its text and position by non-const reference, hence the local copies. Only
// Acceptable counts, so input that is merely incomplete, which Qt calls Intermediate, is treated
// as refused.
bool accepts(IEdit& e, const char* text)
{
    QString s = QString::fromUtf8(text);
    int pos = 0;
    return e.validator()->validate(s, pos) == QValidator::Acceptable;
}

} // namespace

struct ValidatorCase
{
    const char* name;
    // Installs the validator under test, so that one test body can serve kinds whose setters take
    // different arguments.
    std::function<void(IEdit&)> install;
    std::vector<const char*> accepted;
    std::vector<const char*> refused;
};

// GoogleTest finds this overload through the argument type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const ValidatorCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditValidators : public ::testing::TestWithParam<ValidatorCase>
{
};

TEST_P(EditValidators, AcceptedAndRefusedSamples)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log);
    GetParam().install(*e);
    ASSERT_NE(e->validator(), nullptr);
    // Compares pointers: the line edit must use the very object that the wrapper reports, not an
    // equivalent one.
    EXPECT_EQ(e->lineEdit()->validator(), e->validator());
    for (const char* s : GetParam().accepted)
        EXPECT_TRUE(accepts(*e, s)) << s;
    for (const char* s : GetParam().refused)
        EXPECT_FALSE(accepts(*e, s)) << s;
    // Switched off: no validator whatever the kind.
    e->setAsciiValidator(false);
    EXPECT_EQ(e->validatorKind(), 0);
    EXPECT_EQ(e->lineEdit()->validator(), nullptr);
}

// Several refused samples sit just past a limit: "12.505" has three decimals where 2 are allowed,
// "501" is one above the upper bound, and "2026-12" lacks its third part. The names become test
// name suffixes, so they must be unique and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EditValidators,
    ::testing::Values(ValidatorCase{"Double",
                                    [](IEdit& e) { e.setDoubleValidator(true, "en", 2); },
                                    {"12.50", "0", "3.1"},
                                    {"1,500", "12.505", "abc"}},
                      ValidatorCase{"Int",
                                    [](IEdit& e) { e.setIntValidator(true, "", 1, 500); },
                                    {"1", "500", "42"},
                                    {"501", "1,000", "x"}},
                      ValidatorCase{"Email",
                                    [](IEdit& e) { e.setEmailValidator(true, "en"); },
                                    {"ann@example.com", "a.b+c@mail.co", "x@host.museum"},
                                    {"ann@", "ann.example.com", "a@b.c"}},
                      ValidatorCase{"Date",
                                    [](IEdit& e) { e.setDateValidator(true, "en"); },
                                    {"2026-12-14", "1-2-3"},
                                    {"2026/12/14", "2026-12"}},
                      ValidatorCase{"Ascii",
                                    [](IEdit& e) { e.setAsciiValidator(true); },
                                    {"Hello, \"world\"!", "a`b'c", ""},
                                    {"Grüße", "tab\there"}},
                      ValidatorCase{"HotKey",
                                    [](IEdit& e) { e.setHotKeyValidator(true, 0x12); },
                                    {"PgUp", "A", "+", "\\"},
                                    {"F1", "Ctrl+A", "AB"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Edit, DecimalSeparatorFollowsTheValidatorLocale)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log);
    // setText() rewrites the decimal separator to suit the locale of the current validator, so the
    // validator has to be installed first. With "de", 12.50 turns into 12,50; switching to "en"
    // makes the opposite conversion.
    e->setDoubleValidator(true, "de", 2);
    e->setText("12.50");
    EXPECT_EQ(e->text(), "12,50");
    e->setDoubleValidator(true, "en", 2);
    e->setText("12,50");
    EXPECT_EQ(e->text(), "12.50");
    EXPECT_EQ(log.changes, 0);
    EXPECT_EQ(e->lineEdit()->inputMethodHints(), Qt::ImhFormattedNumbersOnly);
}

TEST(Edit, ExtremeIntBoundsSetNoRange)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log);
    e->setIntValidator(true, "", INT_MIN, INT_MAX);
    auto* v = qobject_cast<const QIntValidator*>(e->validator());
    // The cast yields null if another kind of validator is installed, and the assertion ends the
    // test before v is dereferenced.
    ASSERT_NE(v, nullptr);
    // A default-built validator provides the expected bounds, so the test need not spell out the
    // default range of Qt.
    const QIntValidator plain;
    EXPECT_EQ(v->bottom(), plain.bottom());
    EXPECT_EQ(v->top(), plain.top());
    EXPECT_EQ(e->validatorLocale(), "en");
    EXPECT_EQ(e->lineEdit()->inputMethodHints(), Qt::ImhPreferNumbers);
}

TEST(Edit, AppendIsSilentClearReportsAndSelectionCountsUtf16)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log);
    e->setText("ab");
    e->appendText("c");
    EXPECT_EQ(e->text(), "abc");
    EXPECT_EQ(log.changes, 0);
    // clear() is the one call here that notifies the listener; setText() and appendText() before
    // it must leave the count at 0.
    e->clear();
    EXPECT_EQ(log.changes, 1);
    EXPECT_EQ(e->selectionStart(), -1);
    EXPECT_EQ(e->selectionLength(), 0);
    // The card takes four bytes in UTF-8 but two units in UTF-16. The text is therefore four units
    // long, with x at 0, the card at 1 and 2, and y at 3, so a selection of length 2 from position
    // 1 covers exactly the card.
    e->setText("x\xF0\x9F\x82\xA1y"); // a playing card outside the BMP
    e->setSelection(1, 2);
    EXPECT_EQ(e->selectionLength(), 2);
}

TEST(Edit, StyleSheetBackgroundAndDisabledColour)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log);
    const CStringUtf8 sheet = e->buildStyleSheet();
    // CColor keeps red in its lowest byte, so the font colour 0xFF0000FF from makeEdit() comes out
    // as 255, 0, 0. The opacity is 144 / 255, the same fading that disabled pictures get.
    EXPECT_TRUE(sheet.contains(":disabled { color: rgba( 255, 0, 0, 0.5647058823529 ); }")) << sheet.c_str();
    EXPECT_FALSE(sheet.contains("background-color"));
    // The bytes read from the low end give 0x30 = 48, 0x20 = 32 and 0x10 = 16. The expected string
    // stops before the alpha value, so that part is not checked.
    e->setBackgroundColor(CColor(0x80102030u));
    EXPECT_TRUE(e->buildStyleSheet().contains("background-color: rgba( 48, 32, 16,"))
        << e->buildStyleSheet().c_str();
}

TEST(Edit, PasswordShowsBulletsButKeepsTheText)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log, true);
    e->setText("secret");
    // Only the display is masked: text() must still return what was set.
    EXPECT_EQ(e->lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(e->text(), "secret");
}

// One key press and its expected outcome. The validator flag tells whether the line edit keeps its
// pattern check; without it, the key classes alone decide.
struct HotKeyCase
{
    const char* name;
    int classes;
    bool validator;
    int key;
    Qt::KeyboardModifiers mods;
    bool named; // the field shows a name (else it is empty)
};

void PrintTo(const HotKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditHotKeys : public ::testing::TestWithParam<HotKeyCase>
{
};

TEST_P(EditHotKeys, CaptureOrClear)
{
    const HotKeyCase& c = GetParam();
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log);
    e->setHotKeyValidator(true, c.classes);
    // Takes the validator from the QLineEdit only. Hot-key capture stays on, so a key of a class
    // that is not allowed still clears the field.
    if (!c.validator)
        e->lineEdit()->setValidator(nullptr);
    // Gives the field something to lose: a refused key must empty it and an accepted one must
    // replace it. QLineEdit::setText() does not consult the validator, so this text goes in
    // although the pattern would not take it.
    e->lineEdit()->setText("old");
    QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
    QApplication::sendEvent(e->lineEdit(), &press);
    EXPECT_EQ(!e->text().empty(), c.named) << e->text().c_str();
    if (c.named)
    {
        // Being non-empty is not enough, since an ignored key press would leave "old" in place.
        EXPECT_NE(e->text(), "old");
    }
}

// Qt reports the same key code for a keypad 5 and a main 5, so only KeypadModifier separates the
// two Ctrl+digit cases, of which just the keypad one is named. Escape likewise depends on the
// classes: it clears the field with 0x12 but is named with 0x01.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditHotKeys,
    ::testing::Values(HotKeyCase{"LetterA", 0x12, true, Qt::Key_A, Qt::NoModifier, true},
                      HotKeyCase{"DigitWithoutClass", 0x12, true, Qt::Key_5, Qt::NoModifier, false},
                      HotKeyCase{"CtrlAWithoutModifiers", 0x12, true, Qt::Key_A, Qt::ControlModifier, false},
                      HotKeyCase{"Backspace", 0x12, true, Qt::Key_Backspace, Qt::NoModifier, false},
                      HotKeyCase{"F1FailsThePattern", 0x12, true, Qt::Key_F1, Qt::NoModifier, false},
                      HotKeyCase{"ShiftAlone", 0x20, true, Qt::Key_Shift, Qt::ShiftModifier, true},
                      HotKeyCase{"LetterWithoutLetters", 0x20, false, Qt::Key_A, Qt::NoModifier, false},
                      HotKeyCase{"ShiftANotInPattern", 0x22, true, Qt::Key_A, Qt::ShiftModifier, false},
                      HotKeyCase{"CtrlKeypadDigit", 0x04, false, Qt::Key_5,
                                 Qt::ControlModifier | Qt::KeypadModifier, true},
                      HotKeyCase{"CtrlMainDigit", 0x04, false, Qt::Key_5, Qt::ControlModifier, false},
                      HotKeyCase{"EscapeClears", 0x12, true, Qt::Key_Escape, Qt::NoModifier, false},
                      HotKeyCase{"EscapeNamedWithAnyKey", 0x01, false, Qt::Key_Escape, Qt::NoModifier, true},
                      HotKeyCase{"HomePassesTheClasses", 0x12, true, Qt::Key_Home, Qt::NoModifier, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Edit, TypingWorksWithHotKeyModeOff)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log);
    // With the mode off, the class argument has no effect. The same 0x12 makes a 5 clear the field
    // when the mode is on, whereas here it is typed normally.
    e->setHotKeyValidator(false, 0x12);
    QTest::keyClicks(e->lineEdit(), "ab5");
    EXPECT_EQ(e->text(), "ab5");
}

TEST(Edit, RecreationKeepsSelectionLengthValidatorMarginsAndMask)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = makeEdit(form.get(), log);
    e->setText("hello world");
    e->setMaxLength(20);
    e->setSelection(2, 3);
    e->setTextMargins(4, 1, 2, 1);
    // The existing text is not a number between 0 and 99, yet it must survive both this call and
    // the re-creation: a validator does not drop text that is already there.
    e->setIntValidator(true, "en", 0, 99);
    ASSERT_EQ(e->selectionLength(), 3);
    // Calling create() again on the same object must carry its state over, and silently. The
    // checks fetch lineEdit() anew afterwards, so they do not rely on the earlier widget.
    e->create(form.get(), CPosition(10, 10, 160, 24), "", scltest::testFont(), 0, 40);
    EXPECT_EQ(e->text(), "hello world");
    EXPECT_EQ(e->maxLength(), 20);
    EXPECT_EQ(e->selectionStart(), 2);
    EXPECT_EQ(e->selectionLength(), 3);
    EXPECT_EQ(e->lineEdit()->validator(), e->validator());
    EXPECT_EQ(e->lineEdit()->textMargins(), QMargins(4, 1, 2, 1));
    EXPECT_EQ(log.changes, 0);

    e->setInputMask("999-999");
    // A mask counts as a validator kind of its own and takes the place of the integer one set
    // above.
    EXPECT_EQ(e->validatorKind(), IEdit::InputMask);
    e->create(form.get(), CPosition(10, 10, 160, 24), "", scltest::testFont(), 0, 40);
    EXPECT_EQ(e->lineEdit()->inputMask(), "999-999");
    e->setInputMask("");
    EXPECT_EQ(e->validatorKind(), 0);
    EXPECT_TRUE(e->lineEdit()->inputMask().isEmpty());
}

// ---- combo boxes

namespace
{

std::unique_ptr<CWidgetComboBox> makeCombo(IWindow* parent, CEditLog& log, bool images = false,
                                           unsigned style = 0)
{
    auto c = std::make_unique<CWidgetComboBox>(&log);
    CPosition pos(10, 10, 120, 24);
    pos.fixedWidth = pos.fixedHeight = true;
    const std::vector<QColor> colours{Qt::darkBlue, Qt::darkRed, Qt::darkGreen, Qt::darkGray};
    // The style determines how many image columns the box expects, and the test picture gets one
    // colour for each. The count must not exceed the four colours listed, or the range copied
    // below would run past the end of the vector.
    const auto bands = static_cast<size_t>(IComboBox::imageColumnCount(style));
    c->create(parent, pos, scltest::testFont(), style, 50,
              images
                  ? scltest::bandImage(120, 24, std::vector<QColor>(colours.begin(), colours.begin() + bands))
                  : CImage());
    return c;
}

} // namespace

TEST(ComboBox, DataCodeSettersAndCaseInsensitiveText)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto c = makeCombo(form.get(), log);
    c->addItem("EUR");
    // 2 to the power of 40 does not fit in 32 bits, so this shows that item data keeps its full
    // 64-bit width. An item added without data reads back as 0.
    c->addItem("USD", int64_t(1) << 40);
    c->addItem("GBP", -7);
    EXPECT_EQ(c->itemData(0), 0);
    EXPECT_EQ(c->itemData(1), int64_t(1) << 40);
    EXPECT_EQ(c->itemData(2), -7);
    c->setCurrentIndex(2);
    // Matching ignores case and selects the existing item, so text() returns the item's own
    // spelling, "USD", and not the one passed in.
    c->setText("usd");
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_EQ(c->text(), "USD");
    EXPECT_TRUE(log.picks.empty());
    // The player's pick is reported.
    emit c->comboBox()->activated(0);
    // QComboBox emits activated() for a choice made by the user, so emitting it by hand stands in
    // for a click. The list holds just this one entry because the index and text changes made by
    // code were silent.
    EXPECT_EQ(log.picks, std::vector<int>{0});
}

TEST(ComboBox, EditableTakesUnknownTextAndKeepsOneEdit)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto c = makeCombo(form.get(), log);
    c->addItem("10");
    c->addItem("20");
    c->setEditable(false);
    EXPECT_FALSE(c->isEditable());
    c->setEditable(true);
    // Repeating the call must not leave a second line edit behind in the box.
    c->setEditable(true);
    EXPECT_TRUE(c->isEditable());
    // Objects released with deleteLater() remain children until their deferred delete event is
    // handled. Delivering those events now keeps a line edit that is already on its way out from
    // being counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c->comboBox()->findChildren<QLineEdit*>().size(), 1);
    EXPECT_EQ(c->comboBox()->lineEdit(), c->edit()->lineEdit());
    // Text that matches no item goes into the edit field only; the list keeps its 2 entries.
    c->setText("35");
    EXPECT_EQ(c->text(), "35");
    EXPECT_EQ(c->count(), 2);
    EXPECT_TRUE(c->edit()->buildStyleSheet().contains("background-color: transparent; }"));
}

TEST(ComboBox, RecreationKeepsItemsIndexAndEditability)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto c = makeCombo(form.get(), log);
    c->addItem("A", 1);
    c->addItem("B", 2);
    c->addItem("C", 3);
    c->setCurrentIndex(1);
    c->setEditable(true);
    c->create(form.get(), CPosition(10, 10, 120, 24), scltest::testFont(), 0, 50);
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->itemText(2), "C");
    EXPECT_EQ(c->itemData(2), 3);
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_TRUE(c->isEditable());
    // Restoring the items and the index during re-creation must not look like a pick by the user.
    EXPECT_TRUE(log.picks.empty());
}

TEST(ComboBox, BandsForOpenHoverAndDisabled)
{
    double opacity = 0;
    const unsigned style = kStyleHotImage | kStyleDisabledImage;
    EXPECT_EQ(IComboBox::imageColumnCount(style), 4);
    // With both extra images the bands run normal, pressed, hover, disabled, which gives 0 to 3.
    // The opacity is an output that stays at 1.0 when the picture has a band for the disabled
    // state.
    EXPECT_EQ(IComboBox::bandForState(kDrawEnabled, style, 4, opacity), 0);
    EXPECT_EQ(IComboBox::bandForState(kDrawEnabled | kDrawPressed, style, 4, opacity), 1);
    EXPECT_EQ(IComboBox::bandForState(kDrawEnabled | kDrawHover, style, 4, opacity), 2);
    EXPECT_EQ(IComboBox::bandForState(kDrawDisabled, style, 4, opacity), 3);
    EXPECT_EQ(opacity, 1.0);
    // Without a disabled band, the normal one is reused and the fading has to come from the
    // opacity, 144 / 255 or about 0.565.
    EXPECT_EQ(IComboBox::bandForState(kDrawDisabled, 0, 2, opacity), 0);
    EXPECT_NEAR(opacity, 144.0 / 255.0, 1e-9);

    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto c = makeCombo(form.get(), log, true, style);
    c->setPressed(1);
    // Repeats the band choice on a real box, where the state comes from the widget itself and not
    // from flags passed in.
    EXPECT_EQ(c->currentBand(opacity), 1);
    c->setPressed(0);
    c->setEnabled(false);
    EXPECT_EQ(c->currentBand(opacity), 3);
}

TEST(ComboBox, LongTextIsElided)
{
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto c = makeCombo(form.get(), log, true);
    c->addItem("A very long country name that cannot fit");
    c->setCurrentIndex(0);
    const QImage img = scltest::grabWidget(c->qWidget());
    // The text stays inside the box: the 5 px right edge keeps the band colour.
    EXPECT_EQ(QColor(img.pixel(118, 12)), QColor(Qt::darkBlue));
    // Confirms that the sample really is too long: even 110 of the 120 pixels cannot hold it, so
    // the pixel check above did not pass merely because the text was short.
    const CStringUtf8 shown = elideText(c->text(), c->font(), 110, Qt::TextShowMnemonic);
    EXPECT_NE(shown, c->text());
}

TEST(Edit, InitialTextIsLookedUpInTheStringBundle)
{
    // The bundle is a single shared instance and must be filled before create(), which does the
    // lookup. It is emptied again before the checks, so a failure cannot leave the entry behind
    // for other tests, and the edit must keep "Amount" after the entry is gone.
    Poker::CLocalizedStringBundle::instance().loadLines({"edit.amount:=Amount"});
    auto form = scltest::makeForm(300, 100);
    CEditLog log;
    auto e = std::make_unique<CWidgetEdit>(&log, false);
    e->create(form.get(), CPosition(10, 10, 160, 24), "edit.amount", scltest::testFont(), 0, 40);
    auto other = std::make_unique<CWidgetEdit>(&log, false);
    other->create(form.get(), CPosition(10, 40, 160, 24), "no.such.key", scltest::testFont(), 0, 41);
    Poker::CLocalizedStringBundle::instance().loadLines({});
    EXPECT_EQ(e->text(), "Amount");
    // A key that the bundle does not know is shown as it stands.
    EXPECT_EQ(other->text(), "no.such.key");
    EXPECT_EQ(log.changes, 0);
}
