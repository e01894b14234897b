// The options dialog: one instance, its tabs and pages, saving, Cancel, the keys, the refresh
// after outside changes and the reset to defaults.
#include "editedskin.h"
#include "optionsfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/options/ctablesettingspanel.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/ui/ibutton.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

#include <algorithm>

using namespace optionstest;
using lum::base::CStringUtf8;
using Poker::forms::COptionsDialog;
using Poker::forms::COptionsDialogPage;

namespace
{

// A page of a test tab that records its saves and may refuse.
class CRecordingPage : public Poker::forms::COptionsDialogPage
{
public:
    // The list of saves and the refusing tab are held by reference. The fixture must therefore
    // outlive the page, and a change to the refusing tab also reaches pages that already exist.
    CRecordingPage(COptionsDialog& dialog, const CStringUtf8& path, int tab, std::vector<int>& saves,
                   const int& refusing)
        : COptionsDialogPage(dialog.notificationSink().dataModelPtr(), dialog.pump(), path), m_tab(tab),
          m_saves(saves), m_refusing(refusing)
    {
    }
    bool saveOptions() override
    {
        // Recorded before the answer is decided, so a refused save appears in the list too.
        m_saves.push_back(m_tab);
        return m_refusing != m_tab;
    }

private:
    int m_tab;
    std::vector<int>& m_saves;
    const int& m_refusing;
};

} // namespace

class OptionsDialog : public COptionsTest
{
protected:
    // Registers the factories before any test opens the dialog. They capture this fixture, so they
    // are valid only during its lifetime.
    OptionsDialog()
    {
        // The tabs whose pages come later get recording pages on the table settings page's node.
        for (int tab : {COptionsDialog::kTabHotKeys, COptionsDialog::kTabRatesSlider})
            COptionsDialog::registerPageFactory(
                tab,
                [this, tab](COptionsDialog& dialog, uint32_t, const CStringUtf8&) -> COptionsDialogPage* {
                    return new CRecordingPage(dialog, "/options/security-settings-panel", tab, m_saves,
                                              m_refusing);
                });
    }
    ~OptionsDialog() override
    {
        // The registry is static and outlives the fixture. A factory left in it would write
        // through a dangling pointer when a later test selects one of these tabs.
        for (int tab : {COptionsDialog::kTabHotKeys, COptionsDialog::kTabRatesSlider})
            COptionsDialog::registerPageFactory(tab, nullptr);
    }
    // Lists the tabs in the order the dialog keeps its pages, which the tests below use to check
    // both which pages exist and when each was made.
    std::vector<int> pageTabs(COptionsDialog* dialog) const
    {
        std::vector<int> tabs;
        for (const auto& entry : dialog->pages())
            tabs.push_back(entry.first);
        return tabs;
    }

    std::vector<int> m_saves;
    // The tab whose page refuses to save. 0 is no tab's number, so every recording page accepts.
    int m_refusing = 0;
};

TEST_F(OptionsDialog, OneDialogOpensOnTheTabOfItsOpener)
{
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->currentTab(), COptionsDialog::kTabTableSettings);
    EXPECT_EQ(pageTabs(dialog), std::vector<int>{COptionsDialog::kTabTableSettings});
    EXPECT_EQ(dialog->tableId(), 0u);

    // Opening again with a table id returns the same dialog, retargeted from 0 to 12. The table
    // settings page made by the first opening is gone, leaving the themes page alone.
    EXPECT_EQ(COptionsDialog::openOptions(12), dialog);
    EXPECT_EQ(dialog->tableId(), 12u);
    EXPECT_EQ(dialog->currentTab(), COptionsDialog::kTabTableThemes);
    // A table's options open on that table's themes page.
    EXPECT_EQ(pageTabs(dialog), std::vector<int>{COptionsDialog::kTabTableThemes});
}

TEST_F(OptionsDialog, ReopeningDropsTheUnsavedPages)
{
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    dialog->selectTab(COptionsDialog::kTabChatSettings);
    dialog->selectTab(COptionsDialog::kTabSystemSettings);
    // A page is made when its tab is first selected and stays when another tab is chosen, so two
    // selections after opening give three pages.
    EXPECT_EQ(pageTabs(dialog), (std::vector<int>{10001, 10002, 10003}));
    auto* table = dynamic_cast<Poker::forms::CTableSettingsPanel*>(dialog->page(10001));
    ASSERT_NE(table, nullptr);
    // Changes the box on the page without saving, so the value has nowhere to survive once the
    // page is dropped.
    table->box(Poker::forms::CTableSettingsPanel::kAutoMuck)->setCheckState(true, false);

    COptionsDialog::openOptions(0);
    EXPECT_EQ(pageTabs(dialog), std::vector<int>{10001});
    // The page has to be fetched again: the pointer from before the reopening belongs to a dropped
    // page.
    table = dynamic_cast<Poker::forms::CTableSettingsPanel*>(dialog->page(10001));
    EXPECT_FALSE(table->box(Poker::forms::CTableSettingsPanel::kAutoMuck)->checkState());
    // An unknown tab does nothing.
    dialog->selectTab(10004);
    EXPECT_EQ(dialog->currentTab(), 10001);
}

TEST_F(OptionsDialog, OkSavesInCreationOrderAndTheFirstRefusalKeepsItOpen)
{
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    dialog->selectTab(COptionsDialog::kTabRatesSlider);
    dialog->selectTab(COptionsDialog::kTabHotKeys);
    // Selecting a tab that already has a page neither makes a second one nor moves it. The order
    // stays 10001, 10009, 10008, with the rates slider before the hot keys because it was selected
    // first.
    dialog->selectTab(COptionsDialog::kTabRatesSlider);
    EXPECT_EQ(pageTabs(dialog), (std::vector<int>{10001, 10009, 10008}));

    // Set after the pages were made; they see it through their reference.
    m_refusing = COptionsDialog::kTabRatesSlider;
    EXPECT_FALSE(dialog->refreshOnChange());
    dialog->okButton()->fireClicked();
    settle();
    // The hot keys page comes after the refusing one and is not asked to save. The table settings
    // page is missing from this list because it is a real page, not a recording one.
    EXPECT_EQ(m_saves, std::vector<int>{COptionsDialog::kTabRatesSlider});
    EXPECT_TRUE(dialog->isWindow());
    // Even a refused OK turns on the refresh after outside changes, which was off until now.
    EXPECT_TRUE(dialog->refreshOnChange());
    // The table settings page saved before the refusal.
    EXPECT_TRUE(stored("MuckLosingHand"));

    m_refusing = 0;
    dialog->okButton()->fireClicked();
    settle();
    // The first 10009 is the refused attempt; the second OK starts again from the first page and
    // adds 10009 and 10008.
    EXPECT_EQ(m_saves, (std::vector<int>{10009, 10009, 10008}));
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_TRUE(dialog->pages().empty());
}

TEST_F(OptionsDialog, CancelSavesNothing)
{
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    dialog->selectTab(COptionsDialog::kTabHotKeys);
    dialog->cancelButton()->fireClicked();
    settle();
    EXPECT_TRUE(m_saves.empty());
    // The key was never written. The same untouched page does store it on OK, so this shows that
    // Cancel skips the real pages as well as the recording ones.
    EXPECT_FALSE(stored("MuckLosingHand"));
    EXPECT_FALSE(dialog->isWindow());
    // A closed dialog gets a new window from the next opener.
    EXPECT_EQ(COptionsDialog::openOptions(0), dialog);
    EXPECT_TRUE(dialog->isWindow());
}

TEST_F(OptionsDialog, LoggedOutTabsAreDisabledAndSkippedByTheArrowKeys)
{
    // Set before the dialog opens, so the tab buttons are disabled from the start.
    m_model.m_authorized = false;
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    for (int tab : {10008, 10009, 10010})
        EXPECT_FALSE(Poker::scl::WIN(dialog->tabButton(tab))->isEnabled()) << tab;
    EXPECT_TRUE(Poker::scl::WIN(dialog->tabButton(10007))->isEnabled());

    // Up on the first tab does not wrap.
    dialog->handleKey(Qt::Key_Up, 0, CStringUtf8());
    EXPECT_EQ(dialog->currentTab(), 10001);
    dialog->selectTab(10007);
    dialog->handleKey(Qt::Key_Down, 0, CStringUtf8());
    // Down from 10007 passes the disabled 10008, 10009 and 10010 and lands on 10011; Up takes the
    // same jump back.
    EXPECT_EQ(dialog->currentTab(), 10011);
    // Down on the last tab does not wrap.
    dialog->handleKey(Qt::Key_Down, 0, CStringUtf8());
    EXPECT_EQ(dialog->currentTab(), 10011);
    dialog->handleKey(Qt::Key_Up, 0, CStringUtf8());
    EXPECT_EQ(dialog->currentTab(), 10007);
    dialog->handleKey(Qt::Key_Up, 0, CStringUtf8());
    EXPECT_EQ(dialog->currentTab(), 10006);

    m_model.m_authorized = true;
    // The login changed behind the dialog, so its controls are brought up to date before the keys
    // are tried. Down from 10007 then stops at 10008 instead of 10011.
    dialog->EnableControls();
    dialog->selectTab(10007);
    dialog->handleKey(Qt::Key_Down, 0, CStringUtf8());
    EXPECT_EQ(dialog->currentTab(), 10008);
}

TEST_F(OptionsDialog, OutsideChangesRebuildThePageOnlyAfterTheFirstOk)
{
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    COptionsDialogPage* page = dialog->page(10001);
    // No OK has been given yet, so neither this setter nor the notification below replaces the
    // page, though the new animation value is kept.
    dialog->setAnimation(false);
    Poker::cdm::CNotification updated(Poker::cdm::CNotification::ntPlayerOptionsUpdated);
    dialog->queueNotification(&updated);
    EXPECT_EQ(dialog->page(10001), page);
    EXPECT_FALSE(dialog->animation());

    // OK closes the dialog but leaves the refresh flag on, and the flag outlasts the reopening
    // below.
    dialog->okButton()->fireClicked();
    settle();
    ASSERT_TRUE(dialog->refreshOnChange());
    COptionsDialog::openOptions(0);
    dialog->showWindowImmediately(true);
    page = dialog->page(10001);
    // Marks the old window. A page made again gets a window without this name, so the name tells a
    // rebuilt page from a kept one.
    Poker::scl::WIN(page)->qObject()->setObjectName("before");
    dialog->setMuckLosingHand(true);
    ASSERT_NE(dialog->page(10001), nullptr);
    EXPECT_NE(Poker::scl::WIN(dialog->page(10001))->qObject()->objectName(), "before");
    EXPECT_EQ(dialog->currentTab(), 10001);
    // The setter has replaced the page, so the new one is fetched and marked in turn before the
    // notification is tried as a second cause of a rebuild.
    page = dialog->page(10001);
    Poker::scl::WIN(page)->qObject()->setObjectName("before");
    dialog->queueNotification(&updated);
    ASSERT_NE(dialog->page(10001), nullptr);
    EXPECT_NE(Poker::scl::WIN(dialog->page(10001))->qObject()->objectName(), "before");
}

TEST_F(OptionsDialog, TheBaseSkinHasTheSoundTab)
{
    // The base skin has the sound tab; a skin without its node has none.
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    EXPECT_TRUE(Poker::scl::WIN(dialog->tabButton(10011))->isWindow());
}

class OptionsReset : public COptionsTest
{
protected:
    // The index of the line in the log (-1 when absent).
    int at(const std::string& line) const
    {
        // Finds the first match, so a line that was logged twice is placed by its earlier entry.
        const auto it = std::find(m_log.begin(), m_log.end(), line);
        return it == m_log.end() ? -1 : int(it - m_log.begin());
    }
};

TEST_F(OptionsReset, NoChangesNothing)
{
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    // Planted after the dialog opened, so that its survival shows the reset did not run. The log
    // is cleared afterwards and holds only what the button causes.
    Poker::cc::CAppSettings().setBool("MuckLosingHand", true);
    m_log.clear();
    // Makes the message box answer No.
    m_boxes.setAccept(false);
    dialog->resetButton()->fireClicked();
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_log.empty());
    EXPECT_TRUE(stored("MuckLosingHand"));
}

TEST_F(OptionsReset, LoggedInEveryStepInOrder)
{
    // The reset takes these values from the model's configuration rather than from fixed defaults:
    // AutoMuckCards true appears below as setMuckLosingHand 1, and Animation false as setAnimation
    // 0 and store Animation=0.
    m_model.m_config["AutoMuckCards"] = true;
    m_model.m_config["Animation"] = false;
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    Poker::cc::CAppSettings settings;
    // Every key gets a stored value first, otherwise a removal could not be told from a key that
    // was never there. Sound is planted as false because the reset has to store true.
    for (const char* key : {"MuckLosingHand", "Settings/Chat/ShowChatTime", "SelectedFeltSkin", "HideAvatars",
                            "DontConfirmFold", "Sound"})
        settings.setBool(key, false);
    settings.sync();
    COptionsDialogPage* page = dialog->page(10001);
    Poker::scl::WIN(page)->qObject()->setObjectName("before");
    m_log.clear();
    dialog->resetButton()->fireClicked();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts().front(), "Reset every option to its default?");

    // These lines must appear in this order, but other lines may stand between them, such as the
    // remaining chat and skin keys counted further down.
    const std::vector<std::string> expected = {"setMuckLosingHand 1",
                                               "remove MuckLosingHand",
                                               "setAutoPostBlinds 0",
                                               "remove AutoPostBlinds",
                                               "remove ChineseLeavedCardsDisplayOption",
                                               "remove ConvertTableFundsToBB",
                                               "remove Settings/Chat/Player/TextWeight",
                                               "remove Settings/Chat/HidePlayersMessage",
                                               "setDisableDealerChatMessages 0",
                                               "setAnimation 0",
                                               "store Animation=0",
                                               "setSound 1",
                                               "store Sound=1",
                                               "ChangeNotificationDetails en info=1 system=1",
                                               "remove DontConfirmFold",
                                               "remove DontOpenTournLobbyOnStart",
                                               "remove HideAvatars",
                                               "remove SelectedChineseTableSkin",
                                               "remove SelectedCardBackSkin",
                                               "loadSkins",
                                               "post 5 0 2",
                                               "setTableHotKeys",
                                               "setChangeCashButtons",
                                               "resetSoundSettings",
                                               "post 76 0 0"};
    int last = -1;
    for (const std::string& line : expected)
    {
        const int index = at(line);
        // An absent line gives -1, which is never greater than last, so a missing step and a step
        // out of order both fail here.
        EXPECT_GT(index, last) << line;
        // Keeps the furthest position reached. If last is 5 and a line is absent, last stays 5, so
        // the following lines are still checked against the right place.
        last = std::max(last, index);
    }
    // The eighteen chat keys, in their order.
    std::vector<std::string> chat;
    // Collects the chat removals in log order; cutting 7 characters takes off the leading "remove
    // " and leaves the key.
    for (const std::string& line : m_log)
        if (line.rfind("remove Settings/Chat/", 0) == 0)
            chat.push_back(line.substr(7));
    // The total with the first, eleventh and last keys pins the order without listing all the
    // keys.
    EXPECT_EQ(chat.size(), 18u);
    EXPECT_EQ(chat.front(), "Settings/Chat/Player/TextWeight");
    EXPECT_EQ(chat[10], "Settings/Chat/PlayerColor");
    EXPECT_EQ(chat.back(), "Settings/Chat/HidePlayersMessage");
    // The six skin keys.
    EXPECT_EQ(std::count_if(m_log.begin(), m_log.end(),
                            [](const std::string& l) { return l.rfind("remove Selected", 0) == 0; }),
              6);
    for (const char* key : {"MuckLosingHand", "Settings/Chat/ShowChatTime", "SelectedFeltSkin", "HideAvatars",
                            "DontConfirmFold"})
        EXPECT_FALSE(stored(key)) << key;
    // Animation is stored, not removed. The fallback true in the next check would give away a
    // missing key, since the stored value has to be false.
    EXPECT_TRUE(stored("Animation"));
    EXPECT_FALSE(storedBool("Animation", true));
    // The fallback is false, so true can only come from the value the reset wrote over the planted
    // false.
    EXPECT_TRUE(storedBool("Sound", false));
    EXPECT_EQ(m_options.values().chineseLeavedCardsDisplayOption, 1);
    // The page of the current tab is made again; the dialog does not refresh on later changes.
    ASSERT_NE(dialog->page(10001), nullptr);
    EXPECT_NE(Poker::scl::WIN(dialog->page(10001))->qObject()->objectName(), "before");
    EXPECT_EQ(dialog->currentTab(), 10001);
    EXPECT_FALSE(dialog->refreshOnChange());
}

TEST_F(OptionsReset, LoggedOutLeavesTheServerOptions)
{
    m_model.m_authorized = false;
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    m_log.clear();
    // Calls the reset itself; the question belongs to the button's click, which the tests above
    // cover.
    dialog->resetToDefaults();
    // Steps that concern the account are left out while logged out. The skins are still reloaded
    // and the sound notification still posted, so the local part of the reset runs in full order
    // without them.
    EXPECT_EQ(at("remove ConvertTableFundsToBB"), -1);
    EXPECT_EQ(at("ChangeNotificationDetails en info=1 system=1"), -1);
    EXPECT_EQ(at("setTableHotKeys"), -1);
    EXPECT_EQ(at("setChangeCashButtons"), -1);
    EXPECT_EQ(at("setRunItTwice 0"), -1);
    EXPECT_NE(at("loadSkins"), -1);
    EXPECT_NE(at("post 76 0 0"), -1);
    // No message went out through the model.
    EXPECT_TRUE(m_model.m_sent.empty());
}

TEST_F(OptionsDialog, WithoutItsNodeTheSoundTabIsGoneAndTheResetKeepsTheSound)
{
    // The edited skin must exist before the dialog is opened, as the dialog makes its tab buttons
    // from it, and it stays in place until the end of the test.
    const CEditedSkin skin = CEditedSkin::withoutNode("btn-sound-settings");
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    // The button object is still returned, but it has no window; callers have to test isWindow
    // rather than the pointer.
    EXPECT_FALSE(Poker::scl::WIN(dialog->tabButton(COptionsDialog::kTabSoundSettings))->isWindow());
    dialog->selectTab(COptionsDialog::kTabSeatingAndAutoRebuy);
    dialog->handleKey(Qt::Key_Down, 0, CStringUtf8());
    // Without the sound tab, the seating tab is the last one, so Down stays on it.
    EXPECT_EQ(dialog->currentTab(), COptionsDialog::kTabSeatingAndAutoRebuy);
    m_log.clear();
    dialog->resetToDefaults();
    // Both sound steps are dropped together, while the skin notification is still posted exactly
    // once.
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "resetSoundSettings"), 0);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "post 76 0 0"), 0);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "post 5 0 2"), 1);
}

TEST_F(OptionsDialog, AChatColourLabelWithoutItsColourIsReported)
{
    // Takes the colour attribute off one label and leaves the node itself, so the label is found
    // but has no colour to use.
    const CEditedSkin skin(std::vector<std::pair<std::string, std::string>>{
        {"<chk-color-label-3 chat-color=\"#008000\">", "<chk-color-label-3>"}});
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    // Cleared after opening, so the one box counted below comes from making the chat page.
    m_boxes.clear();
    dialog->selectTab(COptionsDialog::kTabChatSettings);
    EXPECT_EQ(m_boxes.count(), 1);
    // The page is dropped; its tab stays chosen and shows nothing.
    EXPECT_EQ(dialog->page(COptionsDialog::kTabChatSettings), nullptr);
    EXPECT_EQ(dialog->currentTab(), COptionsDialog::kTabChatSettings);
}

TEST_F(OptionsDialog, AMissingFrameNodeHidesTheRestOfTheGroup)
{
    const CEditedSkin skin = CEditedSkin::withoutNode("st-table-frame-first-in-queue");
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    auto* page =
        dynamic_cast<Poker::forms::CTableSettingsPanel*>(dialog->page(COptionsDialog::kTabTableSettings));
    ASSERT_NE(page, nullptr);
    // Label 0 is found before the gap. From the missing node on, the group's controls are null,
    // even those whose own nodes are in the skin, so code using the frames has to allow for null.
    EXPECT_NE(page->frames().label(0), nullptr);
    EXPECT_EQ(page->frames().label(1), nullptr);
    EXPECT_EQ(page->frames().swatch(0), nullptr);
    EXPECT_EQ(page->frames().colorButton(2), nullptr);
    // Saving hands back the frame settings as they were.
    dialog->okButton()->fireClicked();
    settle();
    // The page saves with its controls missing and must not turn the absent boxes into changed
    // settings.
    EXPECT_FALSE(m_options.values().tableHotKeys.useColoredFrames);
}

TEST_F(OptionsDialog, AConfirmedNotificationChangeRebuildsThePageAfterTheFirstOk)
{
    // The answers below are built from registered message types, so the catalogue has to be there
    // first.
    if (CProtocol::instance().messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(CProtocol::instance());
    // Builds the response to a notification change: the result with its code as the first message
    // and a message of type 348 as the second. Only code 0 counts as confirmed.
    const auto answer = [](int resultCode)
    {
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
        auto result = CProtocol::instance().createMessage(nullptr, 1);
        result->set<int>("resultCode", resultCode);
        n->setMessage(std::move(result));
        n->setSecondMessage(CProtocol::instance().createMessage(nullptr, 348));
        return n;
    };
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    COptionsDialogPage* page = dialog->page(10001);
    // The temporary notification is destroyed at the end of this statement, so the dialog does not
    // own it and must not keep the pointer.
    dialog->queueNotification(answer(0).get());
    EXPECT_EQ(dialog->page(10001), page);

    dialog->okButton()->fireClicked();
    settle();
    COptionsDialog::openOptions(0);
    page = dialog->page(10001);
    // The refresh is on by now, but code 3 is not a success and the page stays. The pointer
    // comparison is enough here, because no new page is expected.
    dialog->queueNotification(answer(3).get());
    EXPECT_EQ(dialog->page(10001), page);
    // A page made again may take the old one's address: the old window is marked instead.
    Poker::scl::WIN(page)->qObject()->setObjectName("before");
    dialog->queueNotification(answer(0).get());
    ASSERT_NE(dialog->page(10001), nullptr);
    EXPECT_NE(Poker::scl::WIN(dialog->page(10001))->qObject()->objectName(), "before");
}
