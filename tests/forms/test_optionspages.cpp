// The options pages: the table, chat, system, special capabilities, tournaments and security
// settings, each between its controls, the settings store and the player's options.
#include "optionsfixture.h"

#include "forms/options/cchatsettingspanel.h"
#include "forms/options/cspecialcapabilitiespanel.h"
#include "forms/options/csystemsettingspanel.h"
#include "forms/options/ctablesettingspanel.h"
#include "forms/options/ctournamentssettingspanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/istatic.h"

#include <functional>
#include <string>
#include <vector>

using namespace optionstest;
using lum::base::CStringUtf8;
using Poker::forms::CChatSettingsPanel;
using Poker::forms::COptionsDialog;
using Poker::forms::CSpecialCapabilitiesPanel;
using Poker::forms::CSystemSettingsPanel;
using Poker::forms::CTableFramesGroup;
using Poker::forms::CTableSettingsPanel;
using Poker::forms::CTournamentsSettingsPanel;
using Poker::scl::WIN;

// Adds nothing to the shared fixture and groups the settings tests under one name. The tests reach
// the dialog through m_dialog, change or read the player's options through m_options, and use
// m_model, m_picker and m_log to set the login state, answer the colour dialog and see which
// setters ran.
class OptionsPages : public COptionsTest
{
};

// --- table settings

TEST_F(OptionsPages, TableBoxesGoToTheirKeysAndSetters)
{
    // Options are set before the page is opened, because the page fills its boxes from them as it
    // is made.
    m_options.setAutoPostBlinds(true);
    m_options.setChineseLeavedCardsDisplayOption(2);
    auto* page = open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->box(CTableSettingsPanel::kAutoBlinds)->checkState());
    // Only 1 shows checked; any other value becomes 0 on OK.
    EXPECT_FALSE(page->box(CTableSettingsPanel::kChineseFullDeck)->checkState());
    // With false as the second argument the box changes without telling the page, so the new state
    // can reach the store only when OK reads the boxes.
    page->box(CTableSettingsPanel::kAutoMuck)->setCheckState(true, false);
    page->box(CTableSettingsPanel::kAnimation)->setCheckState(false, false);
    page->box(CTableSettingsPanel::kDontConfirmFold)->setCheckState(true, false);
    // Cleared here so that the setter lines checked below come from OK and not from the two set
    // calls that prepared the test.
    m_log.clear();
    ok();
    // The second argument is the answer for a missing key. It is the opposite of the expected
    // value throughout, so a key that was never written fails the check instead of passing by its
    // default.
    EXPECT_TRUE(storedBool("MuckLosingHand", false));
    EXPECT_TRUE(storedBool("AutoPostBlinds", false));
    EXPECT_FALSE(storedBool("Animation", true));
    EXPECT_TRUE(storedBool("DontConfirmFold", false));
    EXPECT_FALSE(stored("ConvertTableFundsToBB"));
    EXPECT_TRUE(contains("setMuckLosingHand 1"));
    EXPECT_TRUE(contains("setAnimation 0"));
    // The option started at 2, its box showed unchecked, and OK turned that into 0. The value 2
    // therefore does not survive a save of this page.
    EXPECT_TRUE(contains("setChineseLeavedCardsDisplayOption 0"));
    EXPECT_TRUE(contains("setDontConfirmFold 1"));
    EXPECT_TRUE(m_options.values().muckLosingHand);
    EXPECT_FALSE(m_options.values().animation);

    // Checked again, the Chinese-poker box saves 1.
    page = open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    // The earlier page pointer belongs to a dialog that OK has closed, so the box is reached
    // through the newly opened page.
    page->box(CTableSettingsPanel::kChineseFullDeck)->setCheckState(true, false);
    ok();
    EXPECT_EQ(m_options.values().chineseLeavedCardsDisplayOption, 1);
}

// The frame controls hang on the "coloured frames" box: until it is ticked, the colour buttons,
// swatches and labels are disabled. Index 0 is the active frame, 1 the next one and 2 the
// insistent one.
TEST_F(OptionsPages, TableFramesFollowTheirBoxAndPickedColoursAreOpaque)
{
    auto* page = open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    ASSERT_NE(page, nullptr);
    Poker::scl::ICheckBox* frames = page->frames().box(CTableFramesGroup::kColoredFrames);
    ASSERT_NE(frames, nullptr);
    ASSERT_NE(page->frames().swatch(0), nullptr);
    EXPECT_FALSE(WIN(page->frames().colorButton(0))->isEnabled());
    EXPECT_FALSE(WIN(page->frames().swatch(2))->isEnabled());
    EXPECT_FALSE(WIN(page->frames().label(1))->isEnabled());
    // Passing true makes the page react as it does to a click. The working copy in hotKeys()
    // changes at once, while the player's options wait for OK.
    frames->setCheckState(true, true);
    EXPECT_TRUE(page->hotKeys().useColoredFrames);
    EXPECT_TRUE(WIN(page->frames().colorButton(0))->isEnabled());
    EXPECT_TRUE(WIN(page->frames().label(1))->isEnabled());

    // A translucent red comes back opaque; a cancelled pick changes nothing.
    m_picker.m_answer = QColor(255, 0, 0, 40);
    page->frames().colorButton(0)->fireClicked();
    // Colours are packed with alpha in the highest byte, then blue, green and red. The pick of red
    // 255 with alpha 40 becomes FF 00 00 FF: full alpha, no blue, no green, full red.
    EXPECT_EQ(page->hotKeys().activeFrameColor, 0xFF0000FFu);
    m_picker.m_answer = QColor();
    // The swatch opens the same picker as the button beside it. An invalid QColor stands for a
    // cancelled dialog, so the next frame keeps its light grey default.
    page->frames().swatch(1)->fireStaticClicked();
    EXPECT_EQ(page->hotKeys().nextFrameColor, Poker::cc::CTableHotKeys::kLightGrey);
    // Both the accepted and the cancelled pick reached the picker, which shows that the unchanged
    // colour came from the cancel and not from a click that did nothing.
    EXPECT_EQ(m_picker.m_initial.size(), 2u);

    ok();
    EXPECT_TRUE(m_options.values().tableHotKeys.useColoredFrames);
    EXPECT_EQ(m_options.values().tableHotKeys.activeFrameColor, 0xFF0000FFu);
}

TEST_F(OptionsPages, TableLoggedOutDisablesServerBoxesButPassesThem)
{
    // The login state is changed before opening, since the page decides which boxes to enable
    // while it is being made.
    m_model.m_authorized = false;
    auto* page = open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(WIN(page->box(CTableSettingsPanel::kTableFundsInBB))->isEnabled());
    EXPECT_FALSE(WIN(page->box(CTableSettingsPanel::kRunItTwice))->isEnabled());
    // Muck is a setting that needs no login, so its box stays usable beside the two disabled ones.
    EXPECT_TRUE(WIN(page->box(CTableSettingsPanel::kAutoMuck))->isEnabled());
    ok();
    EXPECT_TRUE(m_model.m_sent.empty());
}

// Several pages share one hot key structure in the options. On save each must put its own fields
// into the current structure; writing back the whole copy taken at opening would undo changes made
// elsewhere in the meantime.
TEST_F(OptionsPages, PagesWriteOnlyTheHotKeyFieldsTheyShow)
{
    Poker::cc::CTableHotKeys keys;
    keys.fold = "Ctrl+F";
    m_options.setTableHotKeys(keys);
    auto* table = open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    ASSERT_NE(table, nullptr);
    m_dialog->selectTab(COptionsDialog::kTabSpecialCapabilities);
    auto* special =
        dynamic_cast<CSpecialCapabilitiesPanel*>(m_dialog->page(COptionsDialog::kTabSpecialCapabilities));
    ASSERT_NE(special, nullptr);
    // One real change on the special page, so that the save has something of its own to write next
    // to the key it must leave alone.
    special->frames().box(CTableFramesGroup::kMoveCursor)->setCheckState(true, true);
    // Another holder changes a key the pages only carry.
    keys = m_options.values().tableHotKeys;
    // The pages were opened while fold was "Ctrl+F". If either saved its whole copy, this "Ctrl+G"
    // would be lost on OK.
    keys.fold = "Ctrl+G";
    m_options.setTableHotKeys(keys);
    ok();
    EXPECT_EQ(m_options.values().tableHotKeys.fold.toStdString(), "Ctrl+G");
    EXPECT_TRUE(m_options.values().tableHotKeys.useMoveCursorOnActiveTable);
}

// --- chat settings

TEST_F(OptionsPages, ChatTablesAndStoredKeys)
{
    auto* page = open<CChatSettingsPanel>(COptionsDialog::kTabChatSettings);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->sizeCombo(), nullptr);
    EXPECT_EQ(page->sizeCombo()->count(), 7);
    // Item data holds the point size itself: seven entries from 8 to 20, with 12 selected when
    // nothing is stored.
    EXPECT_EQ(page->sizeCombo()->itemData(0), 8);
    EXPECT_EQ(page->sizeCombo()->itemData(6), 20);
    EXPECT_EQ(page->sizeCombo()->itemData(page->sizeCombo()->currentIndex()), 12);
    ASSERT_NE(page->weightCombo(), nullptr);
    EXPECT_EQ(page->weightCombo()->itemText(0).toStdString(), "Light");
    EXPECT_EQ(page->weightCombo()->itemData(4), 87);
    EXPECT_EQ(page->weightCombo()->itemText(page->weightCombo()->currentIndex()).toStdString(), "Normal");
    ASSERT_NE(page->colorCombo(), nullptr);
    // Eight colours and the entry that opens the colour dialog.
    EXPECT_EQ(page->colorCombo()->count(), 9);
    // The data -1 marks the entry that is no colour of its own, which lets the handler tell it
    // from the eight real ones.
    EXPECT_EQ(page->colorCombo()->itemData(8), -1);
    EXPECT_EQ(page->colorLabels().size(), 8u);
    // With no stored keys: no time, emoticons on, other players shown.
    EXPECT_FALSE(page->showTimeBox()->checkState());
    EXPECT_TRUE(page->emoticonsBox()->checkState());
    EXPECT_FALSE(page->hidePlayersBox()->checkState());

    // Size and weight are stored at once; Cancel keeps them.
    page->sizeCombo()->fireSelectionChanged(5);
    page->weightCombo()->fireSelectionChanged(3);
    // The size is stored as a number, but the weight under its name, so the names in the weight
    // list are also the stored format and can't be changed freely.
    EXPECT_EQ(Poker::cc::CAppSettings().getDouble("Settings/Chat/Player/TextSize", 0), 18.0);
    EXPECT_EQ(Poker::cc::CAppSettings().getString("Settings/Chat/Player/TextWeight").toStdString(), "Bold");
    m_dialog->cancelButton()->fireClicked();
    settle();
    EXPECT_TRUE(stored("Settings/Chat/Player/TextSize"));

    // The boxes are stored as they show on OK.
    page = open<CChatSettingsPanel>(COptionsDialog::kTabChatSettings);
    // The reopened page finds 18 in the store and selects the matching entry in place of the
    // default 12.
    EXPECT_EQ(page->sizeCombo()->itemData(page->sizeCombo()->currentIndex()), 18);
    // These boxes are set without notice to the page, so the checks after OK prove that saving
    // reads their state directly.
    page->showTimeBox()->setCheckState(true, false);
    page->emoticonsBox()->setCheckState(false, false);
    page->popUpBox()->setCheckState(true, false);
    ok();
    EXPECT_TRUE(storedBool("Settings/Chat/ShowChatTime", false));
    EXPECT_FALSE(storedBool("Settings/Chat/UseEmoticons", true));
    EXPECT_TRUE(storedBool("DisablePopUpChatMessages", false));
    EXPECT_TRUE(m_options.values().disablePopUpChatMessages);
}

TEST_F(OptionsPages, ChatColourLabelsPickTheColourAtOnce)
{
    auto* page = open<CChatSettingsPanel>(COptionsDialog::kTabChatSettings);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->colorLabels().size(), 8u);
    // Qt reports a child as invisible while its page is hidden. The second half of the condition
    // lets the check hold when the page itself is not on screen.
    EXPECT_TRUE(WIN(page->colorLabels()[0].get())->isVisible() || !WIN(page)->isVisible());
    // The colour labels work like radio buttons: ticking one sets the player's colour at once and
    // clears the one ticked before. Label 1 is red and label 7 is blue, again with red in the
    // lowest byte.
    page->colorLabels()[1]->setCheckState(true, true);
    EXPECT_EQ(m_options.values().playerChatColor, 0xFF0000FFu);
    page->colorLabels()[7]->setCheckState(true, true);
    EXPECT_EQ(m_options.values().playerChatColor, 0xFFFF0000u);
    EXPECT_FALSE(page->colorLabels()[1]->checkState());
    EXPECT_TRUE(page->colorLabels()[7]->checkState());
    // The log prints the packed colour in decimal; 4294901760 is 0xFFFF0000, the blue just chosen.
    EXPECT_TRUE(contains("setPlayerChatColor 4294901760"));
    // The combo's colour goes to the options too; its last entry asks the colour dialog.
    page->colorCombo()->fireSelectionChanged(2);
    EXPECT_EQ(m_options.values().playerChatColor, 0xFF008000u);
    // Three different parts make the byte order visible: red 1, green 2 and blue 3 must come out
    // as 0xFF030201. A swap of red and blue would give 0xFF010203.
    m_picker.m_answer = QColor(1, 2, 3);
    page->colorCombo()->fireSelectionChanged(8);
    EXPECT_EQ(m_options.values().playerChatColor, 0xFF030201u);
    EXPECT_EQ(m_picker.m_initial.back(), QColor(Qt::red));
}

TEST_F(OptionsPages, ChatLoggedOutHidesTheColours)
{
    m_model.m_authorized = false;
    auto* page = open<CChatSettingsPanel>(COptionsDialog::kTabChatSettings);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(WIN(page->colorCombo())->isEnabled());
    // The labels are hidden when logged out, while the combo is merely disabled. isHidden is asked
    // here because it tells whether the label itself was hidden, whatever the state of its parent.
    for (const auto& label : page->colorLabels())
        EXPECT_TRUE(WIN(label.get())->isHidden());
    ASSERT_NE(page->colorLabel(), nullptr);
    EXPECT_TRUE(WIN(page->colorLabel())->isHidden());
}

// --- system settings

TEST_F(OptionsPages, SystemCurrencies)
{
    auto* page = open<CSystemSettingsPanel>(COptionsDialog::kTabSystemSettings);
    ASSERT_NE(page, nullptr);
    Poker::scl::IComboBox* combo = page->currencyCombo();
    ASSERT_EQ(combo->count(), 20);
    EXPECT_EQ(combo->itemText(13).toStdString(), "USD");
    // BTC is what the page selects when no currency has been stored.
    EXPECT_EQ(combo->itemText(combo->currentIndex()).toStdString(), "BTC");
    // A selection writes the code to the store and to the options in the same step, so both are
    // checked before OK is pressed.
    combo->fireSelectionChanged(7);
    EXPECT_EQ(Poker::cc::CAppSettings().getString("Settings/System/TooltipCurrency").toStdString(), "EUR");
    EXPECT_EQ(m_options.tooltipCurrency().toStdString(), "EUR");

    // An unknown code selects the first entry and keeps the key.
    Poker::cc::CAppSettings().setString("Settings/System/TooltipCurrency", "XYZ");
    page = open<CSystemSettingsPanel>(COptionsDialog::kTabSystemSettings);
    // Falling back to index 0 is a matter of display. The store is written by a selection made in
    // the combo, and none is made here, so OK leaves "XYZ" in place although "AUD" is showing.
    EXPECT_EQ(page->currencyCombo()->currentIndex(), 0);
    EXPECT_EQ(page->currencyCombo()->itemText(0).toStdString(), "AUD");
    ok();
    EXPECT_EQ(Poker::cc::CAppSettings().getString("Settings/System/TooltipCurrency").toStdString(), "XYZ");
}

TEST_F(OptionsPages, SystemSoundAtOnceAndNotificationsOnSave)
{
    // The two notification boxes are filled from the account's details and not from the settings
    // store, so the account is changed before the page opens.
    m_services.m_account.sendInfoNotifications = false;
    auto* page = open<CSystemSettingsPanel>(COptionsDialog::kTabSystemSettings);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->infoNotificationsBox()->checkState());
    EXPECT_TRUE(page->systemNotificationsBox()->checkState());
    // Sound takes effect on the click itself, and Cancel below must not take it back.
    page->soundBox()->setCheckState(false, true);
    EXPECT_FALSE(storedBool("Sound", true));
    EXPECT_FALSE(m_options.values().sound);
    m_dialog->cancelButton()->fireClicked();
    settle();
    EXPECT_FALSE(m_options.values().sound);

    page = open<CSystemSettingsPanel>(COptionsDialog::kTabSystemSettings);
    // Animation, unlike Sound, is left to OK here, and so is the request that carries both
    // notification flags.
    page->animationBox()->setCheckState(false, false);
    m_log.clear();
    ok();
    EXPECT_FALSE(storedBool("Animation", true));
    // One request carries the two flags together with the language: info is 0 as the account had
    // it, system is 1.
    EXPECT_TRUE(contains("ChangeNotificationDetails en info=0 system=1"));
}

TEST_F(OptionsPages, TheTablePagesAndTheSystemPagesSoundAndAnimationBoxesAgree)
{
    ASSERT_NE(open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings), nullptr);
    m_dialog->selectTab(COptionsDialog::kTabSystemSettings);
    // Both pages stay made while the dialog is open; each is looked up when used.
    const auto table = [this]
    { return dynamic_cast<CTableSettingsPanel*>(m_dialog->page(COptionsDialog::kTabTableSettings)); };
    // Looking the page up on each call avoids keeping a pointer across steps that may rebuild it;
    // the cast gives null if the tab holds no such page.
    const auto system = [this]
    { return dynamic_cast<CSystemSettingsPanel*>(m_dialog->page(COptionsDialog::kTabSystemSettings)); };
    ASSERT_NE(table(), nullptr);
    ASSERT_NE(system(), nullptr);
    ASSERT_TRUE(table()->box(CTableSettingsPanel::kSound)->checkState());

    // Starting from checked, as asserted above, makes this a real change that the other page has
    // to follow.
    table()->box(CTableSettingsPanel::kSound)->setCheckState(false, true);
    EXPECT_FALSE(system()->soundBox()->checkState());
    system()->animationBox()->setCheckState(false, true);
    EXPECT_FALSE(table()->box(CTableSettingsPanel::kAnimation)->checkState());
    // The system page's Sound counts at once; the table page's box shows it.
    system()->soundBox()->setCheckState(true, true);
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->box(CTableSettingsPanel::kSound)->checkState());
    // Both pages save on OK. Had one kept an old state, the page saved last would overwrite the
    // other's choice, so the four checks below cover the store and the options.
    ok();
    EXPECT_TRUE(storedBool("Sound", false));
    EXPECT_FALSE(storedBool("Animation", true));
    EXPECT_TRUE(m_options.values().sound);
    EXPECT_FALSE(m_options.values().animation);
}

// "Sound" is one stored value: the table page's box stores it at once, the system page made after
// shows it, a change elsewhere (a menu) shows in both open boxes, and Cancel keeps it.
TEST_F(OptionsPages, SoundIsStoredAtOnceAndEveryOpenBoxShowsIt)
{
    auto* table = open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    ASSERT_NE(table, nullptr);
    const bool initial = table->box(CTableSettingsPanel::kSound)->checkState();
    // Using the opposite of the initial state keeps the test independent of the default for Sound.
    table->box(CTableSettingsPanel::kSound)->setCheckState(!initial, true);
    EXPECT_EQ(storedBool("Sound", initial), !initial);
    EXPECT_EQ(m_options.values().sound, !initial);
    m_dialog->selectTab(COptionsDialog::kTabSystemSettings);
    auto* system = dynamic_cast<CSystemSettingsPanel*>(m_dialog->page(COptionsDialog::kTabSystemSettings));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->soundBox()->checkState(), !initial) << "the system page made after the change";

    // This goes past both pages, as a menu would. The open boxes must hear of it from the options.
    m_options.setSound(initial);
    EXPECT_EQ(system->soundBox()->checkState(), initial);
    EXPECT_EQ(dynamic_cast<CTableSettingsPanel*>(m_dialog->page(COptionsDialog::kTabTableSettings))
                  ->box(CTableSettingsPanel::kSound)
                  ->checkState(),
              initial);
    m_dialog->cancelButton()->fireClicked();
    settle();
    EXPECT_EQ(m_options.values().sound, initial);
    // Closed, the window no longer follows.
    m_options.setSound(!initial);
    EXPECT_EQ(m_options.values().sound, !initial);
}

TEST_F(OptionsPages, SystemLoggedOutSendsNothing)
{
    m_model.m_authorized = false;
    auto* page = open<CSystemSettingsPanel>(COptionsDialog::kTabSystemSettings);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(WIN(page->infoNotificationsBox())->isEnabled());
    EXPECT_FALSE(WIN(page->systemNotificationsBox())->isEnabled());
    EXPECT_TRUE(WIN(page->animationBox())->isEnabled());
    // Dropping the lines logged while the page was opened leaves just what OK produces for the
    // loop below.
    m_log.clear();
    ok();
    for (const std::string& line : m_log)
        EXPECT_EQ(line.find("ChangeNotificationDetails"), std::string::npos);
}

// --- special capabilities, tournaments, security

TEST_F(OptionsPages, SpecialCapabilities)
{
    // The option starts on so that the unticked box has to clear it; a save that wrote nothing
    // would leave it true and fail.
    m_options.setRunItTwice(true);
    auto* page = open<CSpecialCapabilitiesPanel>(COptionsDialog::kTabSpecialCapabilities);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->runItTwiceBox()->checkState());
    page->runItTwiceBox()->setCheckState(false, false);
    page->dontConfirmFoldBox()->setCheckState(true, false);
    page->frames().box(CTableFramesGroup::kColoredFrames)->setCheckState(true, true);
    m_picker.m_answer = QColor(0, 0, 255);
    // Swatch 2 sets the insistent frame's colour. Pure blue fills the third byte, which gives
    // 0xFFFF0000 with full alpha.
    page->frames().swatch(2)->fireStaticClicked();
    ok();
    EXPECT_FALSE(m_options.values().runItTwice);
    EXPECT_TRUE(storedBool("DontConfirmFold", false));
    EXPECT_TRUE(m_options.values().dontConfirmFold);
    EXPECT_TRUE(m_options.values().tableHotKeys.useColoredFrames);
    EXPECT_EQ(m_options.values().tableHotKeys.insistentFrameColor, 0xFFFF0000u);
}

// The lobby key is written even though its box was not touched. The test first asks that the key
// exists, then that it holds false with true as the fallback, so an absent key cannot pass.
TEST_F(OptionsPages, TournamentsWriteTheLobbyKeyOnEverySave)
{
    auto* page = open<CTournamentsSettingsPanel>(COptionsDialog::kTabTournamentSettings);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->dontOpenLobbyBox()->checkState());
    page->fastRegistrationBox()->setCheckState(true, false);
    ok();
    EXPECT_TRUE(stored("DontOpenTournLobbyOnStart"));
    EXPECT_FALSE(storedBool("DontOpenTournLobbyOnStart", true));
    EXPECT_TRUE(m_options.isFastTournamentRegistration());

    // The model loses its login between two openings; the page made afterwards shows the
    // registration box disabled.
    m_model.m_authorized = false;
    page = open<CTournamentsSettingsPanel>(COptionsDialog::kTabTournamentSettings);
    EXPECT_FALSE(WIN(page->fastRegistrationBox())->isEnabled());
}

// The page is built directly, without the dialog. Its save reports success, which matters because
// a page that fails to save keeps the dialog open, and the store has the same keys before and
// after.
TEST_F(OptionsPages, SecurityWritesNothing)
{
    Poker::forms::CSecuritySettingsPanel page(&m_session, &m_pump, "/options/security-settings-panel");
    const QStringList before = Poker::cc::CAppSettings().allKeys();
    EXPECT_TRUE(page.saveOptions());
    EXPECT_EQ(Poker::cc::CAppSettings().allKeys(), before);
}

TEST_F(OptionsPages, ValuesShowAgainAfterARestart)
{
    auto* page = open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    page->box(CTableSettingsPanel::kAutoMuck)->setCheckState(true, false);
    // Sound is changed without notice to the page, so here it is OK that carries it to the store,
    // not the immediate path used by a click.
    page->box(CTableSettingsPanel::kSound)->setCheckState(false, false);
    ok();
    COptionsDialog::destroyInstance();

    // A new run: the options are read again from the store.
    Poker::cc::CAppGameOptions options(m_model);
    // This second options object shares nothing with m_options but the model and the store, so the
    // values checked next were read back from what OK wrote.
    options.loadGameOptions();
    EXPECT_TRUE(options.values().muckLosingHand);
    EXPECT_FALSE(options.values().sound);
}

// --- an option on two pages

namespace
{

// A page's box for an option that another page shows too (null when the page or box is not there).
using BoxOf = std::function<Poker::scl::ICheckBox*(COptionsDialog&)>;
// Returns a function that finds the box only when called. The list of shared boxes is built before
// the dialog makes its pages, so a direct pointer could not be taken yet. The tab and the accessor
// are captured by value because the returned function outlives this call.
template <class TPage> BoxOf boxOf(int tab, std::function<Poker::scl::ICheckBox*(TPage&)> box)
{
    return [tab, box](COptionsDialog& dialog) -> Poker::scl::ICheckBox*
    {
        // A cast of a null page gives null as well, so one test covers both a page not made yet
        // and a page of another type.
        auto* page = dynamic_cast<TPage*>(dialog.page(tab));
        return page != nullptr ? box(*page) : nullptr;
    };
}
BoxOf tableBox(CTableSettingsPanel::EBox which)
{
    return boxOf<CTableSettingsPanel>(COptionsDialog::kTabTableSettings,
                                      [which](CTableSettingsPanel& page) { return page.box(which); });
}
// The table page and the special page both derive from CTableFramesPage, so a single function with
// the tab as its parameter serves the two of them.
BoxOf framesBox(int tab)
{
    return [tab](COptionsDialog& dialog) -> Poker::scl::ICheckBox*
    {
        auto* page = dynamic_cast<Poker::forms::CTableFramesPage*>(dialog.page(tab));
        return page != nullptr ? page->frames().box(CTableFramesGroup::kColoredFrames) : nullptr;
    };
}

// One option with its two places in the dialog: each side has a tab and a way to reach the box
// there, and the last member reads the saved value.
struct CSharedBox
{
    // Used in the failure trace; it points to a string literal and needs no owner.
    const char* name;
    int tabA;
    BoxOf boxA;
    int tabB;
    BoxOf boxB;
    std::function<bool(const Poker::cc::CGameOptionValues&)> stored;
};

// Side A is the table page in every row and side B is the other page showing the option. A new
// shared option needs one more row here and no new test.
std::vector<CSharedBox> sharedBoxes()
{
    return {
        {"Animation", COptionsDialog::kTabTableSettings, tableBox(CTableSettingsPanel::kAnimation),
         COptionsDialog::kTabSystemSettings,
         boxOf<CSystemSettingsPanel>(COptionsDialog::kTabSystemSettings,
                                     [](CSystemSettingsPanel& page) { return page.animationBox(); }),
         [](const Poker::cc::CGameOptionValues& v) { return v.animation; }},
        {"dealer chat", COptionsDialog::kTabTableSettings, tableBox(CTableSettingsPanel::kDealerChat),
         COptionsDialog::kTabChatSettings,
         boxOf<CChatSettingsPanel>(COptionsDialog::kTabChatSettings,
                                   [](CChatSettingsPanel& page) { return page.dealerBox(); }),
         [](const Poker::cc::CGameOptionValues& v) { return v.disableDealerChatMessages; }},
        {"run it twice", COptionsDialog::kTabTableSettings, tableBox(CTableSettingsPanel::kRunItTwice),
         COptionsDialog::kTabSpecialCapabilities,
         boxOf<CSpecialCapabilitiesPanel>(COptionsDialog::kTabSpecialCapabilities,
                                          [](CSpecialCapabilitiesPanel& page)
                                          { return page.runItTwiceBox(); }),
         [](const Poker::cc::CGameOptionValues& v) { return v.runItTwice; }},
        {"fold without confirming", COptionsDialog::kTabTableSettings,
         tableBox(CTableSettingsPanel::kDontConfirmFold), COptionsDialog::kTabSpecialCapabilities,
         boxOf<CSpecialCapabilitiesPanel>(COptionsDialog::kTabSpecialCapabilities,
                                          [](CSpecialCapabilitiesPanel& page)
                                          { return page.dontConfirmFoldBox(); }),
         [](const Poker::cc::CGameOptionValues& v) { return v.dontConfirmFold; }},
        {"coloured frames", COptionsDialog::kTabTableSettings, framesBox(COptionsDialog::kTabTableSettings),
         COptionsDialog::kTabSpecialCapabilities, framesBox(COptionsDialog::kTabSpecialCapabilities),
         [](const Poker::cc::CGameOptionValues& v) { return v.tableHotKeys.useColoredFrames; }},
    };
}

} // namespace

// An option shown on two pages is one value in the dialog: a click on either page's box shows on
// the other page, open or made after the click, and OK stores that value whichever page saves last.
TEST_F(OptionsPages, AnOptionOnTwoPagesIsOneValueInTheDialog)
{
    // Five options, two directions and two orders of making the pages give twenty runs. The loop
    // keeps the returned vector alive, so the references taken from each row below stay valid.
    for (const CSharedBox& shared : sharedBoxes())
        for (bool fromA : {true, false})
            for (bool otherMadeFirst : {true, false})
            {
                SCOPED_TRACE(std::string(shared.name) +
                             (fromA ? ", clicked on the first page" : ", clicked on the second") +
                             (otherMadeFirst ? ", the other page open" : ", the other page made after"));
                const int fromTab = fromA ? shared.tabA : shared.tabB;
                const int otherTab = fromA ? shared.tabB : shared.tabA;
                const BoxOf& from = fromA ? shared.boxA : shared.boxB;
                const BoxOf& other = fromA ? shared.boxB : shared.boxA;
                m_dialog = COptionsDialog::openOptions(0);
                // With this step the other page exists before the click and must be updated.
                // Without it, the page can be made when its tab is selected later and must then
                // start from the clicked value.
                if (otherMadeFirst)
                    m_dialog->selectTab(otherTab);
                m_dialog->selectTab(fromTab);
                ASSERT_NE(from(*m_dialog), nullptr);
                // Each run saves the flipped value, so the next one starts from the opposite
                // state: a run that begins checked ends unchecked. Reading the state afresh makes
                // the runs independent of the defaults.
                const bool initial = from(*m_dialog)->checkState();
                from(*m_dialog)->setCheckState(!initial, true);
                m_dialog->selectTab(otherTab);
                ASSERT_NE(other(*m_dialog), nullptr);
                EXPECT_EQ(other(*m_dialog)->checkState(), !initial) << "the other page's box";
                ok();
                // Checked after OK has saved the open pages, so a page with an old copy of the
                // option would show up as the wrong value here.
                EXPECT_EQ(shared.stored(m_options.values()), !initial) << "stored on OK";
            }
}

// A colour picked for a table frame on one page is the colour the other page shows and saves.
TEST_F(OptionsPages, AFrameColourPickedOnOnePageIsTheOtherPagesToo)
{
    auto* table = open<CTableSettingsPanel>(COptionsDialog::kTabTableSettings);
    ASSERT_NE(table, nullptr);
    table->frames().box(CTableFramesGroup::kColoredFrames)->setCheckState(true, true);
    m_picker.m_answer = QColor(0, 128, 0);
    // Button 1 belongs to the next frame. Green 128 is 0x80 in the second byte, hence 0xFF008000
    // below.
    table->frames().colorButton(1)->fireClicked();
    m_dialog->selectTab(COptionsDialog::kTabSpecialCapabilities);
    auto* special =
        dynamic_cast<CSpecialCapabilitiesPanel*>(m_dialog->page(COptionsDialog::kTabSpecialCapabilities));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->hotKeys().nextFrameColor, 0xFF008000u);
    // The button is enabled because the ticked frames box came across together with the colour.
    EXPECT_TRUE(WIN(special->frames().colorButton(1))->isEnabled());
    // Picked on the special page while the table page is open: the table page shows it too.
    m_picker.m_answer = QColor(0, 0, 255);
    special->frames().colorButton(0)->fireClicked();
    EXPECT_EQ(table->hotKeys().activeFrameColor, 0xFFFF0000u);
    ok();
    // One colour was picked on each page. Both must survive the save, so neither page may write
    // back the colour it had when it was opened.
    EXPECT_EQ(m_options.values().tableHotKeys.nextFrameColor, 0xFF008000u);
    EXPECT_EQ(m_options.values().tableHotKeys.activeFrameColor, 0xFFFF0000u);
}
