// The options dialog over a started application manager against the local room: the options the
// room keeps come back with the next login, and the system page's notification boxes reach the
// room and return in its "UserDetails".
#include "../clientcore/appmanagertestsupport.h"
#include "../room/roomtestsupport.h"
#include "optionsfixture.h"
#include "roomappstart.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/options/cchatsettingspanel.h"
#include "forms/options/chotkeysdialog.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/cquickseatingandautorebuydialog.h"
#include "forms/options/cratessliderdialog.h"
#include "forms/options/csystemsettingspanel.h"
#include "forms/options/ctableframesgroup.h"
#include "forms/options/ctablesettingspanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"

#include <QTest>
#include <QWidget>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace roomoptionstest
{

using Poker::forms::CChatSettingsPanel;
using Poker::forms::COptionsDialog;
using Poker::forms::CSystemSettingsPanel;
using Poker::forms::CTableFramesGroup;
using Poker::forms::CTableSettingsPanel;

// The tests drive the dialog as a player would: log in, edit page controls, press OK, then compare
// what the manager holds in values(), what the data model holds in account().info() and the text
// of the room's conversation. Two of them also log out and in again, which shows that a setting
// came back from the room and not from the dialog. Everything runs on the test's own thread, so a
// result that depends on the room is awaited with until(), which keeps Qt's events moving. The
// fixture starts the manager before each test and takes down the dialog, the manager's instance
// pointer and the manager itself, in that order.
class RoomOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The picker is reached through a global pointer while m_picker is a member of the
        // fixture, so TearDown has to set the pointer back to null before the member is destroyed.
        Poker::forms::setColorPicker(&m_picker);
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
    }
    void TearDown() override
    {
        // The dialog is taken down while the manager is still running, because its pages work on
        // the manager's options.
        COptionsDialog::destroyInstance();
        // Objects given to deleteLater() wait for an event loop, and none runs in TearDown.
        // Sending the deferred deletes here destroys them before the manager is stopped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::forms::setColorPicker(nullptr);
        // The global instance points to a fixture member, so it is cleared before that member goes
        // away.
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    // Runs the manager's events until the condition holds (or the room's time limit passes).
    static bool until(const std::function<bool()>& done)
    {
        // The condition is tested before any events run, so one that already holds returns at
        // once. It is asked again for the return value, so a change made in the last round still
        // counts. It can run many times and must therefore have no side effects.
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < roomtest::kLimit.count())
        {
            // One round handles events for up to about 20 ms, then the short sleep keeps the wait
            // from using a whole processor core. The time limit is looked at between rounds, so a
            // wait can overrun it slightly.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    const Poker::cc::CGameOptionValues& values() { return m_manager.gameOptions()->values(); }
    // A failed ASSERT leaves only this function, not the test that called it. The tests therefore
    // wrap the call in ASSERT_NO_FATAL_FAILURE, which stops them too.
    void logIn()
    {
        model().login("alice", "pw-Secret-91", lum::base::CStringUtf8(), '_', m_manager.requester());
        ASSERT_TRUE(until([&] { return model().isAuthorized(); })) << m_room.conversation();
        // The account's details (its level) and the room's options list have arrived.
        ASSERT_TRUE(until([&] { return model().account().info().playerLevel == 2; }));
        // This finds the name anywhere in the conversation and says nothing about the values
        // having been applied. After a second login the tests wait for the option values
        // themselves.
        ASSERT_TRUE(
            until([&] { return m_room.conversation().find("CustomOptionsList") != std::string::npos; }));
    }
    // The cast gives null when the tab holds a page of another type, so callers check the result
    // before use. The call also replaces m_dialog, and page pointers are fetched again after each
    // reopening.
    template <typename TPage> TPage* open(int tab)
    {
        m_dialog = COptionsDialog::openOptions(0);
        m_dialog->selectTab(tab);
        return dynamic_cast<TPage*>(m_dialog->page(tab));
    }
    // Handlers run by the click may post further events, so several rounds are processed. Five
    // rounds do not promise that the room has answered; what depends on the room needs until()
    // afterwards.
    void ok()
    {
        m_dialog->okButton()->fireClicked();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The name and password must match those logIn() sends. The room is declared first and so
    // destroyed last, after the manager that talks to it.
    roomtest::Room m_room{{}, {{"alice", "pw-Secret-91", "chatcolour", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    optionstest::CColorPicker m_picker;
    Poker::cc::CAppManager m_manager{nullptr};
    // Not owned here: destroyInstance() in TearDown ends the dialog's life.
    COptionsDialog* m_dialog = nullptr;
};

TEST_F(RoomOptions, ChatColourAndFramesReturnAfterLogoutAndLogin)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    auto* chat = open<CChatSettingsPanel>(COptionsDialog::kTabChatSettings);
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(chat->colorLabels().size(), 8u);
    chat->colorLabels()[1]->setCheckState(true, true);
    // The colour is expected in the options as soon as the label is checked, before OK is pressed.
    ASSERT_EQ(values().playerChatColor, 0xFF0000FFu);

    m_dialog->selectTab(COptionsDialog::kTabTableSettings);
    auto* table = dynamic_cast<CTableSettingsPanel*>(m_dialog->page(COptionsDialog::kTabTableSettings));
    ASSERT_NE(table, nullptr);
    table->frames().box(CTableFramesGroup::kColoredFrames)->setCheckState(true, true);
    // The answer has to be set before the click, since the click is what asks the picker for a
    // colour.
    m_picker.m_answer = QColor(0, 128, 255);
    table->frames().colorButton(2)->fireClicked();
    ok();
    ASSERT_TRUE(values().tableHotKeys.useColoredFrames);
    // The stored colour is remembered instead of being written out as a constant. It must differ
    // from light grey, the default after a logout, or the later checks could not tell a restored
    // colour from a reset one.
    const uint32_t insistent = values().tableHotKeys.insistentFrameColor;
    ASSERT_NE(insistent, Poker::cc::CTableHotKeys::kLightGrey);

    ASSERT_TRUE(m_manager.logout(nullptr, false));
    // The model losing its authorization and the manager resetting its options are two separate
    // steps, so each has its own wait.
    ASSERT_TRUE(until([&] { return !model().isAuthorized(); }));
    // The logout reaches the manager: the frames go back to their defaults.
    EXPECT_TRUE(until([&] { return !values().tableHotKeys.useColoredFrames; }));
    EXPECT_EQ(values().tableHotKeys.insistentFrameColor, Poker::cc::CTableHotKeys::kLightGrey);

    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_TRUE(until([&] { return values().playerChatColor == 0xFF0000FFu; })) << values().playerChatColor;
    EXPECT_TRUE(until([&] { return values().tableHotKeys.useColoredFrames; }));
    EXPECT_EQ(values().tableHotKeys.insistentFrameColor, insistent);

    // The pages show them again.
    chat = open<CChatSettingsPanel>(COptionsDialog::kTabChatSettings);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->colorLabels()[1]->checkState());
    m_dialog->selectTab(COptionsDialog::kTabTableSettings);
    table = dynamic_cast<CTableSettingsPanel*>(m_dialog->page(COptionsDialog::kTabTableSettings));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->frames().box(CTableFramesGroup::kColoredFrames)->checkState());
    EXPECT_EQ(table->hotKeys().insistentFrameColor, insistent);
}

TEST_F(RoomOptions, ChangeNotificationDetailsChangesUserDetails)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    // Both flags have to start as true. Otherwise the waits for false below would succeed without
    // any change having been sent.
    ASSERT_TRUE(model().account().info().sendInfoNotifications);
    ASSERT_TRUE(model().account().info().sendSystemNotifications);
    auto* page = open<CSystemSettingsPanel>(COptionsDialog::kTabSystemSettings);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->infoNotificationsBox()->checkState());
    page->infoNotificationsBox()->setCheckState(false, true);
    ok();
    EXPECT_TRUE(until([&] { return !model().account().info().sendInfoNotifications; }))
        << m_room.conversation();
    // Only one box was changed, so the other flag and the language must come through the request
    // as they were.
    EXPECT_TRUE(model().account().info().sendSystemNotifications);
    EXPECT_EQ(model().account().info().notificationLang.toStdString(), "en");
    EXPECT_NE(m_room.conversation().find("ChangeNotificationDetails"), std::string::npos);

    // The page shows the room's answer; the other box goes the same way.
    page = open<CSystemSettingsPanel>(COptionsDialog::kTabSystemSettings);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->infoNotificationsBox()->checkState());
    page->systemNotificationsBox()->setCheckState(false, true);
    ok();
    EXPECT_TRUE(until([&] { return !model().account().info().sendSystemNotifications; }));
    // The second change must carry the first one along: a request built from old flags would turn
    // the info notifications on again.
    EXPECT_FALSE(model().account().info().sendInfoNotifications);
}

// The hot keys, the bet presets and auto-rebuy the room keeps come back with the next login.
TEST_F(RoomOptions, HotKeysPresetsAndAutoRebuyReturnAfterANewLogin)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    auto* keys = open<Poker::forms::CHotKeysDialog>(COptionsDialog::kTabHotKeys);
    ASSERT_NE(keys, nullptr);
    keys->useHotKeysBox()->setCheckState(true, true);
    Poker::scl::IEdit* bet = keys->keyEdit(Poker::forms::CHotKeysDialog::kBetKeyId);
    // The key edit is given a real key press on its widget, not a text. Pressing B has to end up
    // as "B" in tableHotKeys.bet.
    QTest::keyClick(qobject_cast<QWidget*>(Poker::scl::WIN(bet)->qObject()), Qt::Key_B);
    m_dialog->selectTab(COptionsDialog::kTabRatesSlider);
    auto* presets =
        dynamic_cast<Poker::forms::CRatesSliderDialog*>(m_dialog->page(COptionsDialog::kTabRatesSlider));
    ASSERT_NE(presets, nullptr);
    Poker::scl::IComboBox* post = presets->postTypeCombo(0);
    post->setCurrentIndex(7);
    // The page's handler is called directly with the new selection. Index 7 of the combo is the
    // entry that comes back as "cbt.percent" in postFlopTypes[0], and the 45 typed next becomes
    // percents[0].
    presets->comboBoxSelectionChanged(post, 7);
    Poker::scl::WIN(presets->percentEdit(0))->setText("45");
    m_dialog->selectTab(COptionsDialog::kTabSeatingAndAutoRebuy);
    auto* seating = dynamic_cast<Poker::forms::CQuickSeatingAndAutoRebuyDialog*>(
        m_dialog->page(COptionsDialog::kTabSeatingAndAutoRebuy));
    ASSERT_NE(seating, nullptr);
    // The limit and the amount get different numbers, 35 and 90, so that two swapped fields would
    // show up after the login.
    seating->autoRebuyBox()->setCheckState(true, true);
    Poker::scl::WIN(seating->edit(Poker::forms::CQuickSeatingAndAutoRebuyDialog::kAutoRebuyMinLimitId))
        ->setText("35");
    Poker::scl::WIN(seating->edit(Poker::forms::CQuickSeatingAndAutoRebuyDialog::kAutoRebuyAmountId))
        ->setText("90");
    // One OK has to store the edits of three pages, including the two that are no longer the
    // selected tab.
    ok();
    ASSERT_EQ(values().tableHotKeys.bet, "B");
    ASSERT_EQ(values().changeCashButtons.percents[0], 45u);
    ASSERT_TRUE(m_manager.gameOptions()->isAutoRebuyEnabled());
    // The room has the options before the logout.
    ASSERT_TRUE(
        until([&] { return m_room.conversation().find("AutoRebuyAmountInBb") != std::string::npos; }));

    ASSERT_TRUE(m_manager.logout(nullptr, false));
    ASSERT_TRUE(until([&] { return !model().isAuthorized(); }));
    // "R" is the bet key after the reset, which is why the test picks another letter: seeing "B"
    // again can then only come from the restored options.
    EXPECT_TRUE(until([&] { return values().tableHotKeys.bet == "R"; }));
    EXPECT_FALSE(m_manager.gameOptions()->isAutoRebuyEnabled());

    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_TRUE(until([&] { return values().tableHotKeys.bet == "B"; }))
        << values().tableHotKeys.bet.toStdString();
    EXPECT_TRUE(values().tableHotKeys.useHotKeys);
    // Hot keys, presets and auto-rebuy are awaited separately, so the test does not depend on
    // their being applied in the same moment.
    EXPECT_TRUE(until([&] { return values().changeCashButtons.percents[0] == 45u; }));
    EXPECT_EQ(values().changeCashButtons.postFlopTypes[0], "cbt.percent");
    EXPECT_TRUE(until([&] { return m_manager.gameOptions()->isAutoRebuyEnabled(); }));
    EXPECT_EQ(m_manager.gameOptions()->autoRebuyMinLimitInBb(), 35);
    EXPECT_EQ(m_manager.gameOptions()->autoRebuyAmountInBb(), 90);

    // The pages show them again.
    keys = open<Poker::forms::CHotKeysDialog>(COptionsDialog::kTabHotKeys);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(Poker::scl::WIN(keys->keyEdit(Poker::forms::CHotKeysDialog::kBetKeyId))->text(), "B");
}

} // namespace roomoptionstest
