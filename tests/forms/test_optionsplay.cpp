// The options pages of play at the tables: hot keys caught by pressing keys, the bet slider's
// preset buttons and flags, quick seating and auto-rebuy; in the options dialog and alone.
#include "optionsfixture.h"

#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "forms/options/chotkeysdialog.h"
#include "forms/options/cquickseatingandautorebuydialog.h"
#include "forms/options/cratessliderdialog.h"
#include "forms/options/cspecialcapabilitiespanel.h"
#include "forms/options/ctablesettingspanel.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>

using namespace optionstest;
using lum::base::CStringUtf8;
using Poker::forms::CHotKeysDialog;
using Poker::forms::COptionsDialog;
using Poker::forms::CQuickSeatingAndAutoRebuyDialog;
using Poker::forms::CRatesSliderDialog;
using Poker::forms::CSpecialCapabilitiesPanel;
using Poker::forms::CTableFramesGroup;
using Poker::scl::WIN;

namespace
{

// Reaches the Qt widget behind a window of the project's own interface, for calls such as key
// presses and focus. The window must not be null; an object that is no QWidget gives null.
QWidget* widgetOf(Poker::scl::IWindow* window)
{
    return qobject_cast<QWidget*>(window->qObject());
}

// Not hidden: shown with its window (the dialog itself stays hidden offscreen).
bool shown(Poker::scl::IWindow* window)
{
    QWidget* w = widgetOf(window);
    // isVisible would be false for every child of a hidden dialog, whereas isHidden looks at the
    // control itself. A window without a widget counts as not shown.
    return w && !w->isHidden();
}

} // namespace

// Base for the tests of the play pages, with helpers for key presses, message boxes and skin
// texts. QuickSeatingPage builds on it further down.
class OptionsPlayPages : public COptionsTest
{
protected:
    // Asks that the dialog is still a window and still has the page of m_tab, so m_tab has to be
    // set before this is used.
    bool dialogOpen() const { return m_dialog->isWindow() && m_dialog->page(m_tab) != nullptr; }
    void press(Poker::scl::IEdit* edit, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sends a full press and release to the edit's widget, then lets pending events run, so
        // the caller sees the text after the page has accepted or refused the key.
        QTest::keyClick(widgetOf(WIN(edit)), key, modifiers);
        settle();
    }
    // Keys are pressed in enabled edits only.
    void useHotKeys()
    {
        // The other fields keep their defaults, which the tests rely on: check is "C" and fold is
        // "F".
        Poker::cc::CTableHotKeys keys;
        keys.useHotKeys = true;
        m_options.setTableHotKeys(keys);
    }
    // value() gives an empty text for an index past the end, so a missing message box shows as a
    // failed comparison and not as an abort.
    QString boxText(int i) const { return m_boxes.texts().value(i); }
    static QString skin(const char* id)
    {
        // Reads a message from the same skin strings the pages use, so the tests compare by
        // identifier and do not depend on the wording.
        return QString::fromUtf8(Poker::forms::clientStrings().getText(id).c_str());
    }

    // The tab dialogOpen looks at; QuickSeatingPage sets it when it opens its page.
    int m_tab = 0;
};

// --- hot keys

TEST_F(OptionsPlayPages, HotKeysTakeThePressedKeyWithinTheirMask)
{
    useHotKeys();
    auto* page = open<CHotKeysDialog>(COptionsDialog::kTabHotKeys);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->keyEdits().size(), 10u);
    Poker::scl::IEdit* check = page->keyEdit(CHotKeysDialog::kCheckKeyId);
    Poker::scl::IEdit* increment = page->keyEdit(CHotKeysDialog::kIncrementKeyId);
    EXPECT_EQ(WIN(check)->text(), "C");
    // The order of the cases matters, since one edit takes them in turn. A refused key empties the
    // edit, so accepted keys are put between them: 7 has to clear ";", Ctrl+F has to clear "C" and
    // Up has to clear "-".
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    } checkCases[] = {{Qt::Key_Semicolon, Qt::NoModifier, ";"}, {Qt::Key_7, Qt::NoModifier, ""},
                      {Qt::Key_C, Qt::NoModifier, "C"},         {Qt::Key_F, Qt::ControlModifier, ""},
                      {Qt::Key_G, Qt::NoModifier, "G"},         {Qt::Key_Backspace, Qt::NoModifier, ""},
                      {Qt::Key_Minus, Qt::NoModifier, "-"},     {Qt::Key_Up, Qt::NoModifier, ""},
                      {Qt::Key_BracketLeft, Qt::NoModifier, ""}};
    for (const auto& c : checkCases)
    {
        press(check, c.key, c.modifiers);
        EXPECT_EQ(WIN(check)->text(), c.expected) << c.key;
    }
    // Emptied first, so that "Up" can come from the next press alone. The check edit refused the
    // same arrow key, which shows that the mask differs from edit to edit.
    press(increment, Qt::Key_Backspace);
    EXPECT_EQ(WIN(increment)->text(), "");
    press(increment, Qt::Key_Up);
    EXPECT_EQ(WIN(increment)->text(), "Up");
    // A key outside the mask is dropped silently; the message box is kept for keys that clash with
    // another action.
    EXPECT_EQ(m_boxes.count(), 0);
    ok();
    // The last key tried in the check edit was refused and left it empty, and an empty key is
    // saved as it stands.
    EXPECT_EQ(m_options.values().tableHotKeys.check, "");
    EXPECT_EQ(m_options.values().tableHotKeys.incrementBetAmount, "Up");
}

TEST_F(OptionsPlayPages, AKeyOfAnotherActionIsRefusedAndTheOldKeyComesBack)
{
    useHotKeys();
    auto* page = open<CHotKeysDialog>(COptionsDialog::kTabHotKeys);
    ASSERT_NE(page, nullptr);
    // The focus is checked further down, so the dialog is shown and made the active window first.
    widgetOf(WIN(m_dialog))->show();
    QApplication::setActiveWindow(widgetOf(WIN(m_dialog)));
    Poker::scl::IEdit* fold = page->keyEdit(CHotKeysDialog::kFoldKeyId);
    // "C" is the default key of the check action. Fold therefore refuses it with one message and
    // goes back to "F" instead of becoming empty.
    press(fold, Qt::Key_C);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(boxText(0), skin("dlg.hot-keys.msg-box.error.duplicate-keys"));
    EXPECT_EQ(WIN(fold)->text(), "F");
    // The focus stays in the edit with the refused key, so the player can press another one
    // straight away.
    EXPECT_EQ(widgetOf(WIN(fold))->window()->focusWidget(), widgetOf(WIN(fold)));

    // An empty edit is no key: two of them do not clash, and both are saved empty.
    m_boxes.clear();
    // Check is emptied before fold, so fold's empty text meets another empty edit and the
    // comparison of keys has to skip both.
    press(page->keyEdit(CHotKeysDialog::kCheckKeyId), Qt::Key_Backspace);
    press(fold, Qt::Key_Backspace);
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_EQ(WIN(fold)->text(), "");
    ok();
    EXPECT_EQ(m_options.values().tableHotKeys.check, "");
    EXPECT_EQ(m_options.values().tableHotKeys.fold, "");
}

TEST_F(OptionsPlayPages, StoredDuplicateKeysKeepTheDialogOpenAndSaveNoPage)
{
    Poker::cc::CTableHotKeys keys;
    // "K" is already the default of another action, so the clash comes from the stored keys and no
    // key press had a chance to refuse it.
    keys.bet = "K";
    m_options.setTableHotKeys(keys);
    auto* table = open<Poker::forms::CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    ASSERT_NE(table, nullptr);
    // The hot key page has to be made as well, because its check is what stops the save.
    m_dialog->selectTab(COptionsDialog::kTabHotKeys);
    m_log.clear();
    ok();
    EXPECT_EQ(m_boxes.count(), 1);
    // All pages are checked before one is saved. The table page has no fault of its own, yet its
    // MuckLosingHand key must stay unwritten too, or the player would be left with half of the
    // settings stored.
    EXPECT_TRUE(m_dialog->isWindow());
    EXPECT_NE(m_dialog->page(COptionsDialog::kTabHotKeys), nullptr);
    EXPECT_FALSE(contains("setTableHotKeys"));
    EXPECT_FALSE(stored("MuckLosingHand"));
}

TEST_F(OptionsPlayPages, TheUseBoxSwitchesEveryOtherControl)
{
    Poker::cc::CTableHotKeys keys;
    keys.useHotKeys = true;
    m_options.setTableHotKeys(keys);
    auto* page = open<CHotKeysDialog>(COptionsDialog::kTabHotKeys);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(WIN(page->useAutoBetBox())->isEnabled());
    page->useHotKeysBox()->setCheckState(false, true);
    // The switch itself has to stay enabled, or hot keys could not be turned on again.
    EXPECT_TRUE(WIN(page->useHotKeysBox())->isEnabled());
    EXPECT_FALSE(WIN(page->useAutoBetBox())->isEnabled());
    for (Poker::scl::IEdit* e : page->keyEdits())
        EXPECT_FALSE(WIN(e)->isEnabled());
    const auto labels = page->statics();
    EXPECT_EQ(labels.size(), 19u);
    for (Poker::scl::IStatic* s : labels)
        EXPECT_FALSE(WIN(s)->isEnabled());
    ok();
    EXPECT_FALSE(m_options.values().tableHotKeys.useHotKeys);
    // Turning hot keys off saves the flag and keeps the keys, so they are there when the player
    // turns them on again.
    EXPECT_EQ(m_options.values().tableHotKeys.check, "C");
}

TEST_F(OptionsPlayPages, OnePageAtATime)
{
    // The first call makes the page and fixes its skin path. The second, with an empty path,
    // returns the same object and leaves that path alone.
    CHotKeysDialog* first = CHotKeysDialog::instance("/options/hot-keys-panel");
    EXPECT_EQ(CHotKeysDialog::instance(""), first);
    EXPECT_EQ(first->skinPath(), "/options/hot-keys-panel");
    // The destructor has to clear the stored instance; otherwise existing() would hand out a
    // pointer to a deleted page.
    delete first;
    EXPECT_EQ(CHotKeysDialog::existing(), nullptr);

    // The lobby's command shows the page in the options dialog.
    CHotKeysDialog::showFromLobby();
    m_dialog = COptionsDialog::instance();
    ASSERT_NE(m_dialog, nullptr);
    EXPECT_EQ(m_dialog->currentTab(), COptionsDialog::kTabHotKeys);
    // The page inside the dialog is the single instance itself, not a second copy beside it.
    EXPECT_EQ(m_dialog->page(COptionsDialog::kTabHotKeys), CHotKeysDialog::existing());
}

// Both pages save into the same hot key structure. The key page must write its keys and leave the
// frame fields as the special page set them, whichever of the two is saved later.
TEST_F(OptionsPlayPages, AFrameColourOfTheSpecialPageSurvivesTheHotKeysPage)
{
    useHotKeys();
    auto* special = open<CSpecialCapabilitiesPanel>(COptionsDialog::kTabSpecialCapabilities);
    ASSERT_NE(special, nullptr);
    special->frames().box(CTableFramesGroup::kColoredFrames)->setCheckState(true, true);
    m_picker.m_answer = QColor(0, 0, 255);
    special->frames().swatch(0)->fireStaticClicked();
    m_dialog->selectTab(COptionsDialog::kTabHotKeys);
    auto* page = dynamic_cast<CHotKeysDialog*>(m_dialog->page(COptionsDialog::kTabHotKeys));
    ASSERT_NE(page, nullptr);
    press(page->keyEdit(CHotKeysDialog::kBetKeyId), Qt::Key_B);
    ok();
    EXPECT_EQ(m_options.values().tableHotKeys.bet, "B");
    EXPECT_TRUE(m_options.values().tableHotKeys.useColoredFrames);
    EXPECT_EQ(m_options.values().tableHotKeys.activeFrameColor, 0xFFFF0000u);
}

// --- bet slider

TEST_F(OptionsPlayPages, TypeCombosShowTheirValueControls)
{
    auto* page = open<CRatesSliderDialog>(COptionsDialog::kTabRatesSlider);
    ASSERT_NE(page, nullptr);
    Poker::scl::IComboBox* pre = page->preTypeCombo(0);
    // Before the flop a button has five types to choose from, after it eight.
    ASSERT_EQ(pre->count(), 5);
    ASSERT_EQ(page->postTypeCombo(0)->count(), 8);
    // Button 2 starts as big blinds with 2.5.
    EXPECT_TRUE(shown(WIN(page->multipleCombo(1))));
    EXPECT_EQ(WIN(page->multipleCombo(1))->text(), "2.5");
    EXPECT_FALSE(shown(WIN(page->multipleCombo(0))));

    // The index is set and the handler then called by hand, so the test does not depend on whether
    // setCurrentIndex notifies the page.
    pre->setCurrentIndex(4);
    page->comboBoxSelectionChanged(pre, 4);
    Poker::scl::IComboBox* multiple = page->multipleCombo(0);
    EXPECT_TRUE(shown(WIN(multiple)));
    ASSERT_EQ(multiple->count(), 9);
    // Item data is ten times the multiple: 20 to 60 in steps of 5 makes nine entries, from 2.0 to
    // 6.0, and entry 1 is 25, shown as "2.5".
    EXPECT_EQ(multiple->itemData(0), 20);
    EXPECT_EQ(multiple->itemData(8), 60);
    EXPECT_EQ(multiple->itemText(1), "2.5");
    EXPECT_EQ(multiple->currentIndex(), 0);
    // Switching to big blinds selects the first entry, and the page's working copy takes 20 / 10 =
    // 2.0 without waiting for OK.
    EXPECT_EQ(page->changeCashButtons().bbValues[0], 2.0);
    pre->setCurrentIndex(2);
    page->comboBoxSelectionChanged(pre, 2);
    EXPECT_FALSE(shown(WIN(multiple)));

    Poker::scl::IComboBox* post = page->postTypeCombo(0);
    post->setCurrentIndex(7);
    page->comboBoxSelectionChanged(post, 7);
    // Index and data are not the same number in this list: the percent type sits at index 7 and
    // carries 8.
    EXPECT_EQ(post->itemData(7), 8);
    EXPECT_TRUE(shown(WIN(page->percentEdit(0))));
    // The handler goes by the index it is given. The combo still stands at 7 here, yet 4 hides the
    // percent edit.
    page->comboBoxSelectionChanged(post, 4);
    EXPECT_FALSE(shown(WIN(page->percentEdit(0))));
}

TEST_F(OptionsPlayPages, StoredMultiplesOutsideTheListShowAsText)
{
    Poker::cc::CChangeCashButtons buttons;
    // 7.56 has one decimal too many and lies beyond the list's last entry, 6.0. It is shown cut to
    // "7.5", not rounded to 7.6, and no entry is selected.
    buttons.bbValues[1] = 7.56;
    buttons.preFlopTypes[2] = "cbt.bb";
    buttons.bbValues[2] = 7.5;
    // An unknown type selects entry 0, and saving then replaces it with "cbt.none".
    buttons.preFlopTypes[3] = "cbt.unknown";
    m_options.setChangeCashButtons(buttons);
    auto* page = open<CRatesSliderDialog>(COptionsDialog::kTabRatesSlider);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(WIN(page->multipleCombo(1))->text(), "7.5");
    EXPECT_EQ(page->multipleCombo(1)->currentIndex(), -1);
    EXPECT_EQ(WIN(page->multipleCombo(2))->text(), "7.5");
    EXPECT_EQ(page->preTypeCombo(3)->currentIndex(), 0);
    m_log.clear();
    ok();
    const auto& saved = m_options.values().changeCashButtons;
    // Saving takes the multiple from the text as shown, so the stored 7.56 becomes 7.5 even though
    // the player changed nothing.
    EXPECT_EQ(saved.bbValues[1], 7.5);
    EXPECT_EQ(saved.bbValues[2], 7.5);
    EXPECT_EQ(saved.preFlopTypes[3], "cbt.none");
    // A button of other types keeps its values.
    EXPECT_EQ(saved.bbValues[0], 2.5);
    EXPECT_EQ(saved.percents[0], 60u);
}

TEST_F(OptionsPlayPages, TypedMultiplesAndPercentsAreChecked)
{
    // Text typed into the combo of button 2. A value with more decimals is cut to one, so 12.34 is
    // saved as 12.3. The highest value taken here is 99.9, and 99.95 is refused, not cut down to
    // it. Empty text and letters are refused as well.
    const struct
    {
        const char* text;
        bool taken;
        double saved;
    } multiples[] = {{"12.34", true, 12.3}, {"0.04", false, 0}, {"99.95", false, 0},
                     {"99.9", true, 99.9},  {"", false, 0},     {"abc", false, 0}};
    for (const auto& c : multiples)
    {
        auto* page = open<CRatesSliderDialog>(COptionsDialog::kTabRatesSlider);
        ASSERT_NE(page, nullptr);
        m_boxes.clear();
        WIN(page->multipleCombo(1))->setText(c.text);
        ok();
        EXPECT_EQ(m_boxes.count(), c.taken ? 0 : 1) << c.text;
        if (c.taken)
            EXPECT_DOUBLE_EQ(m_options.values().changeCashButtons.bbValues[1], c.saved) << c.text;
        else
        {
            EXPECT_EQ(boxText(0), skin("dlg.rates-slider.bb-value-is-invalid")) << c.text;
            EXPECT_TRUE(m_dialog->isWindow());
            // A refused value leaves the dialog open, so it has to be cancelled before the next
            // case opens it again.
            m_dialog->cancelButton()->fireClicked();
            settle();
        }
    }
    // The last multiple saved above is 99.9, which is valid, so a refusal in this loop can come
    // from the percent alone. Zero, empty and negative are refused, while 150 shows that percents
    // above 100 are allowed.
    const struct
    {
        const char* text;
        bool taken;
    } percents[] = {{"0", false}, {"", false}, {"-1", false}, {"150", true}};
    for (const auto& c : percents)
    {
        auto* page = open<CRatesSliderDialog>(COptionsDialog::kTabRatesSlider);
        Poker::scl::IComboBox* post = page->postTypeCombo(2);
        // Index 7 is the percent type; the edit is shown and its text checked for buttons of that
        // type.
        post->setCurrentIndex(7);
        page->comboBoxSelectionChanged(post, 7);
        WIN(page->percentEdit(2))->setText(c.text);
        m_boxes.clear();
        ok();
        EXPECT_EQ(m_boxes.count(), c.taken ? 0 : 1) << c.text;
        if (c.taken)
        {
            // 150 is the one accepted case in the table, so the expected number can be written out
            // here.
            EXPECT_EQ(m_options.values().changeCashButtons.percents[2], 150u);
            EXPECT_EQ(m_options.values().changeCashButtons.postFlopTypes[2], "cbt.percent");
        }
        else
        {
            EXPECT_EQ(boxText(0), skin("dlg.rates-slider.percent-value-must-be-positive-message")) << c.text;
            m_dialog->cancelButton()->fireClicked();
            settle();
        }
    }
}

TEST_F(OptionsPlayPages, WheelStepBoxesAreExclusiveAndTheFourSettersRunInOrder)
{
    auto* page = open<CRatesSliderDialog>(COptionsDialog::kTabRatesSlider);
    ASSERT_NE(page, nullptr);
    auto* bb = page->box(CRatesSliderDialog::kWheelStepBBId);
    auto* sb = page->box(CRatesSliderDialog::kWheelStepSBId);
    EXPECT_TRUE(bb->checkState());
    EXPECT_FALSE(sb->checkState());
    // Each box clears the other in both directions. The sequence ends with the small blind box
    // ticked, so the flag for a big blind step is saved as false.
    sb->setCheckState(true, true);
    EXPECT_FALSE(bb->checkState());
    bb->setCheckState(true, true);
    EXPECT_FALSE(sb->checkState());
    sb->setCheckState(true, true);
    // Hiding the preset buttons disables their combos and labels but not the wheel setting, which
    // works without them.
    page->box(CRatesSliderDialog::kShowButtonsId)->setCheckState(false, true);
    EXPECT_FALSE(WIN(page->preTypeCombo(0))->isEnabled());
    EXPECT_FALSE(WIN(page->labels()[0])->isEnabled());
    EXPECT_TRUE(WIN(page->box(CRatesSliderDialog::kActivateWheelId))->isEnabled());
    m_log.clear();
    ok();
    // The four setters in their order (the page hands them over again as it closes with OK).
    const auto at = [this](const std::string& line)
    { return std::find(m_log.begin(), m_log.end(), line) - m_log.begin(); };
    const auto show = at("setShowRatesSliderButtons 0");
    const auto step = at("setRatesSliderWheelStepEqualBB 0");
    const auto cash = at("setChangeCashButtons");
    // The comparisons also prove that the lines exist: a missing one would stand at the log's
    // size, and the last check keeps cash below that, with step and show below cash.
    EXPECT_LT(show, step) << ::testing::PrintToString(m_log);
    EXPECT_LT(step, cash) << ::testing::PrintToString(m_log);
    EXPECT_LT(cash, static_cast<long>(m_log.size()));
    EXPECT_FALSE(m_options.values().ratesSliderWheelStepEqualBB);
    EXPECT_FALSE(m_options.values().showRatesSliderButtons);
}

TEST_F(OptionsPlayPages, GermanMultiplesUseADecimalComma)
{
    // The skin's strings and the client's strings are two separate bundles, and both have to be
    // switched to German before the page builds its lists.
    Poker::CLocalizedStringBundle& skinStrings = Poker::gui::CClientSkinsManager::instance().m_strings;
    skinStrings.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    auto* page = open<CRatesSliderDialog>(COptionsDialog::kTabRatesSlider);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->multipleCombo(1)->itemText(1), "2,5");
    EXPECT_EQ(WIN(page->multipleCombo(1))->text(), "2,5");
    // "3,5" read in the language's form.
    page->multipleCombo(1)->setCurrentIndex(3);
    ok();
    // Both bundles are shared by the whole process, so they are set back before the results are
    // checked and later tests see the default language.
    skinStrings.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(m_boxes.count(), 0);
    // Entry 3 is 3.5 (2.0, 2.5, 3.0, 3.5) and its text is "3,5". A parser that knew only the point
    // would refuse it or stop at 3.
    EXPECT_DOUBLE_EQ(m_options.values().changeCashButtons.bbValues[1], 3.5);
}

TEST_F(OptionsPlayPages, TheBetSliderPageRunsAloneWithItsOwnButtons)
{
    int result = -1;
    // runAlone blocks in its own event loop, so the steps on the open dialog are queued beforehand
    // and run once that loop starts. An ASSERT that fails inside the lambda leaves the lambda, not
    // the test.
    QTimer::singleShot(
        0,
        [&]
        {
            auto* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            auto* form = dynamic_cast<CRatesSliderDialog*>(Poker::scl::IWindow::windowFromQObject(modal));
            ASSERT_NE(form, nullptr);
            form->box(CRatesSliderDialog::kActivateWheelId)->setCheckState(false, true);
            // The skin's own OK; the box responder then accepts the dialog.
            ASSERT_NE(dynamic_cast<Poker::scl::IButton*>(WIN(form)->findChildWindow(1)), nullptr);
        });
    // The result is 1 when the dialog is accepted; the starting value of -1 is neither that nor
    // the 0 of a cancel.
    result = CRatesSliderDialog::runAlone(nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(m_options.values().activateWheelEventForRatesSlider);
}

// --- quick seating and auto-rebuy

class QuickSeatingPage : public OptionsPlayPages
{
protected:
    CQuickSeatingAndAutoRebuyDialog* openPage()
    {
        auto* page = open<CQuickSeatingAndAutoRebuyDialog>(COptionsDialog::kTabSeatingAndAutoRebuy);
        // Set here so that dialogOpen asks for this page and not for the default tab.
        m_tab = COptionsDialog::kTabSeatingAndAutoRebuy;
        return page;
    }
    // Takes texts and not numbers, so that a test can enter an empty or a negative amount.
    void setAmounts(CQuickSeatingAndAutoRebuyDialog* page, const char* quick, const char* min,
                    const char* amount)
    {
        WIN(page->edit(CQuickSeatingAndAutoRebuyDialog::kQuickSeatingAmountId))->setText(quick);
        WIN(page->edit(CQuickSeatingAndAutoRebuyDialog::kAutoRebuyMinLimitId))->setText(min);
        WIN(page->edit(CQuickSeatingAndAutoRebuyDialog::kAutoRebuyAmountId))->setText(amount);
    }
};

TEST_F(QuickSeatingPage, TheFirstProblemOfATickedOptionIsReported)
{
    // Amounts are checked in the order quick seating, lower limit, rebuy amount, and the first
    // fault is the one reported. In the third row all three are wrong and quick seating is named.
    // In the last row quick seating is unticked, so its "0" is passed over and the -3 is reported.
    const struct
    {
        bool quick, rebuy;
        const char *quickAmount, *min, *amount;
        const char* message;
        // Tells where the expected text is found: in the skin's strings, or in the client's
        // general ones as for text that is no number.
        bool skinText;
    } cases[] = {
        {true, false, "0", "0", "0", "dlg.seat-cash.msg-empty-quick-seating-amount", true},
        {true, false, "-5", "0", "0", "dlg.seat-cash.msg-negative-quick-seating-amount", true},
        {true, true, "", "0", "0", "error-message.dialog-data.incorrect-value-entered", false},
        {true, true, "10", "0", "0", "dlg.seat-cash.msg-empty-auto-rebuy-min-limit", true},
        {false, true, "0", "20", "-3", "dlg.seat-cash.msg-negative-auto-rebuy-amount", true},
    };
    for (const auto& c : cases)
    {
        auto* page = openPage();
        ASSERT_NE(page, nullptr);
        page->quickSeatingBox()->setCheckState(c.quick, true);
        page->autoRebuyBox()->setCheckState(c.rebuy, true);
        setAmounts(page, c.quickAmount, c.min, c.amount);
        m_boxes.clear();
        ok();
        ASSERT_EQ(m_boxes.count(), 1) << c.message;
        const QString expected =
            c.skinText ? skin(c.message)
                       : QString::fromUtf8(Poker::CLocalizedStringBundle::instanceGetText(c.message).c_str());
        EXPECT_EQ(boxText(0), expected);
        EXPECT_TRUE(dialogOpen()) << c.message;
        m_dialog->cancelButton()->fireClicked();
        settle();
    }
    // Every case was refused and cancelled, so none of the ticks may have reached the options.
    EXPECT_FALSE(m_options.isQuickSeatingEnabled());
}

TEST_F(QuickSeatingPage, UntickedAutoRebuyKeepsItsAmountsAndSameValuesSendOnce)
{
    auto* page = openPage();
    ASSERT_NE(page, nullptr);
    page->quickSeatingBox()->setCheckState(true, true);
    page->autoRebuyBox()->setCheckState(true, true);
    EXPECT_TRUE(WIN(page->label("/st_auto_rebuy_text_info"))->isEnabled());
    setAmounts(page, "40", "30", "100");
    ok();
    EXPECT_TRUE(m_options.isQuickSeatingEnabled());
    EXPECT_EQ(m_options.quickSeatingAmountInBb(), 40);
    EXPECT_EQ(m_options.autoRebuyMinLimitInBb(), 30);
    EXPECT_EQ(m_options.autoRebuyAmountInBb(), 100);
    // The model is sent the three auto-rebuy values, the switch first. The quick seating amount is
    // kept in the options and does not appear in this list.
    const std::vector<std::string> sent{"send AutoRebuyEnabled=1", "send AutoRebuyMinLimitInBb=30",
                                        "send AutoRebuyAmountInBb=100"};
    EXPECT_EQ(m_model.m_sent, sent);

    // The same values again send nothing.
    page = openPage();
    EXPECT_EQ(WIN(page->edit(CQuickSeatingAndAutoRebuyDialog::kAutoRebuyAmountId))->text(), "100");
    ok();
    EXPECT_EQ(m_model.m_sent, sent);

    page = openPage();
    page->autoRebuyBox()->setCheckState(false, true);
    EXPECT_FALSE(WIN(page->edit(CQuickSeatingAndAutoRebuyDialog::kAutoRebuyAmountId))->isEnabled());
    EXPECT_FALSE(WIN(page->label("/st_auto_rebuy_min_limit_bb"))->isEnabled());
    // A zero is refused while auto-rebuy is ticked. Unticked, the two amounts are neither checked
    // nor saved, so 30 and 100 stay as they were.
    setAmounts(page, "40", "0", "0");
    ok();
    EXPECT_EQ(m_model.m_sent.back(), "send AutoRebuyEnabled=0");
    // Three messages from the first save, none from the second and one for the switch now make
    // four.
    EXPECT_EQ(m_model.m_sent.size(), 4u);
    EXPECT_EQ(m_options.autoRebuyMinLimitInBb(), 30);
    EXPECT_EQ(m_options.autoRebuyAmountInBb(), 100);
}

TEST_F(QuickSeatingPage, RunAloneCancelStoresNothing)
{
    QTimer::singleShot(
        0,
        []
        {
            auto* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            auto* form =
                dynamic_cast<CQuickSeatingAndAutoRebuyDialog*>(Poker::scl::IWindow::windowFromQObject(modal));
            ASSERT_NE(form, nullptr);
            // A change is made first, so that the cancel has something to throw away.
            form->quickSeatingBox()->setCheckState(true, true);
            ASSERT_NE(dynamic_cast<Poker::scl::IButton*>(WIN(form)->findChildWindow(0)), nullptr);
        });
    // The box responder rejects the dialog.
    m_boxes.setAccept(false);
    // Zero is the result of a rejected dialog. The responder has to be told to reject before this
    // call, because it returns only when the dialog has closed.
    EXPECT_EQ(CQuickSeatingAndAutoRebuyDialog::runAlone(nullptr), 0);
    EXPECT_FALSE(m_options.isQuickSeatingEnabled());
    EXPECT_TRUE(m_model.m_sent.empty());
}
