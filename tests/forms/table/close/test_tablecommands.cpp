// The table window's menu commands and its reactions to changed options.
#include "closefixture.h"

#include "../../editedskin.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/media/csoundprovider.h"
#include "clientcore/settings/cappsettings.h"
#include "scl/ui/icheckbox.h"

#include <QColorDialog>
#include <QTest>

namespace closetest
{

namespace
{

// Runs menu commands and option setters on an open table window and reads the effect back from the
// window, from the application's options in m_host and from the calls recorded by m_services.
// runMenuCommand takes a command number and a seat, where 255 means no seat. Per-player options
// are keyed by player id, so the tests first look up the id at the seat in state(). rgb turns a
// colour into the same 32-bit form that the options and backlightColor use, so expected values do
// not depend on the channel order.
uint32_t rgb(int r, int g, int b)
{
    return Poker::scl::CColor(r, g, b);
}

} // namespace

// --- option reactions --------------------------------------------------------------------------

TEST_F(TableCloseTest, TheSoundBoxMutesAndUnmutesTheTableAndFollowsWithoutAClick)
{
    ASSERT_NE(open(false), nullptr);
    Poker::scl::IWindow* window = m_window->controlAt("/chk-sound");
    // A control the skin did not create is no window; box then stays null and the assertion ends
    // the test before it is used.
    auto* box =
        window != nullptr && window->isWindow() ? dynamic_cast<Poker::scl::ICheckBox*>(window) : nullptr;
    ASSERT_NE(box, nullptr);
    // The setter must carry both along: the sound provider's mute state and the check mark of the
    // box.
    m_window->setSound(false);
    EXPECT_TRUE(Poker::cc::CTableSoundProvider::isMuted());
    EXPECT_FALSE(box->checkState());
    m_window->setSound(true);
    EXPECT_FALSE(Poker::cc::CTableSoundProvider::isMuted());
    EXPECT_TRUE(box->checkState());
    // The menu command toggles it.
    m_window->runMenuCommand(40104, 255);
    // The sound was on, so the first run mutes and the second brings it back.
    EXPECT_TRUE(Poker::cc::CTableSoundProvider::isMuted());
    m_window->runMenuCommand(40104, 255);
    EXPECT_FALSE(Poker::cc::CTableSoundProvider::isMuted());
}

TEST_F(TableCloseTest, HidingThePopupChatOfAnAbsentPlayerClearsTheDealerBalloonBlockingKeepsIt)
{
    ASSERT_NE(open(true), nullptr);
    Poker::gui::CTableGraphicsDataBase& data = *m_window->graphicsData();
    data.setDealerChatPopupText("Dealer: shuffle up");
    const uint32_t bot = state().m_seats.at(1).m_playerId;
    ASSERT_NE(bot, 0u);
    data.setChatPopupText(1, "gl");
    // The block names a player while balloons are kept by seat, so the window has to find seat 1
    // from the id.
    m_window->setBlockPlayerChatMessages(bot, true);
    EXPECT_TRUE(data.m_chatPopupTexts.at(1).empty());
    EXPECT_EQ(data.m_dealerChatPopupText.toStdString(), "Dealer: shuffle up");
    EXPECT_TRUE(m_window->isPlayerChatBlocked(bot));

    // An id that sits at no seat: there is no seat balloon to clear, so the dealer's goes, and the
    // choice is still remembered for that player.
    m_window->setHidePlayerPopupChatMessages(424242, true);
    EXPECT_TRUE(data.m_dealerChatPopupText.empty());
    EXPECT_TRUE(m_window->isPlayerPopupChatHidden(424242));
}

TEST_F(TableCloseTest, ABacklightAtAnAnonymousTableIsStoredButNotDrawnRemovingRedraws)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    // Set on the record before the window opens with it.
    table.m_flags |= Poker::CTableInfoPermanent::flagAnonymous;
    ASSERT_NE(open(true, table), nullptr);
    Poker::gui::CTableGraphicsDataBase& data = *m_window->graphicsData();
    const uint32_t bot = state().m_seats.at(1).m_playerId;
    // A known starting colour, so that an unchanged 0 below proves nothing was drawn.
    data.setAvatarFrameColor(1, Poker::scl::CColor(0u));
    m_window->setPlayerAvatarBacklight(bot, rgb(255, 0, 0));
    uint32_t stored = 0;
    EXPECT_TRUE(m_window->getPlayerAvatarBacklight(bot, stored));
    EXPECT_EQ(stored, rgb(255, 0, 0));
    EXPECT_EQ(uint32_t(data.m_avatarFrameColors.at(1)), 0u);

    // Plants a colour other than 0; otherwise the frame would already look cleared before the
    // removal.
    data.setAvatarFrameColor(1, Poker::scl::CColor(rgb(1, 2, 3)));
    m_window->removePlayerAvatarBacklight(bot);
    EXPECT_FALSE(m_window->getPlayerAvatarBacklight(bot, stored));
    EXPECT_EQ(uint32_t(data.m_avatarFrameColors.at(1)), 0u);
}

TEST_F(TableCloseTest, ABacklightAtAnOpenTableIsDrawnOnTheSeat)
{
    ASSERT_NE(open(true), nullptr);
    const uint32_t bot = state().m_seats.at(2).m_playerId;
    m_window->setPlayerAvatarBacklight(bot, rgb(0, 0, 255));
    EXPECT_EQ(uint32_t(m_window->graphicsData()->m_avatarFrameColors.at(2)), rgb(0, 0, 255));
}

TEST_F(TableCloseTest, SwitchingStatisticsOffStopsTheTimer)
{
    ASSERT_NE(open(false), nullptr);
    // Started by hand, so the test does not depend on whether the window had the timer running.
    m_window->setTimer(Poker::forms::CTableDialogCommon::kStatisticsTimer, 1000, true);
    m_window->setDisableStatistics(true);
    EXPECT_EQ(m_window->findTimer(Poker::forms::CTableDialogCommon::kStatisticsTimer), nullptr);
}

// --- commands ----------------------------------------------------------------------------------

TEST_F(TableCloseTest, PerPlayerTogglesGoThroughTheApplicationsOptions)
{
    ASSERT_NE(open(true), nullptr);
    const uint32_t bot = state().m_seats.at(1).m_playerId;
    const Poker::cc::CGameOptionValues& app = m_host.m_appOptions.values();
    const struct
    {
        int command;
        // References into the live options, so each check sees what the command has just changed.
        const std::map<uint32_t, bool>& flags;
    } cases[] = {{41695, app.hiddenAvatars}, {41708, app.hiddenPopupChat}, {41709, app.blockedChat}};
    for (const auto& c : cases)
    {
        m_window->runMenuCommand(c.command, 1);
        // Asserted before at(), which throws for a missing key.
        ASSERT_EQ(c.flags.count(bot), 1u) << c.command;
        EXPECT_TRUE(c.flags.at(bot)) << c.command;
        m_window->runMenuCommand(c.command, 1);
        // Switching off keeps the entry with the value false; it is not erased.
        EXPECT_FALSE(c.flags.at(bot)) << c.command;
    }
    EXPECT_FALSE(m_window->isPlayerAvatarHidden(bot)) << "the window follows the application's options";
    // No seat: nothing.
    m_window->runMenuCommand(41695, 255);
    // Without a seat there is no player to toggle, so the flag from the last pass stays false.
    EXPECT_FALSE(app.hiddenAvatars.at(bot));
}

TEST_F(TableCloseTest, BacklightColoursComeFromTheSkinElseBuiltIn)
{
    ASSERT_NE(open(true), nullptr);
    EXPECT_EQ(m_window->backlightColor(42103), rgb(0, 255, 255));
    EXPECT_EQ(m_window->backlightColor(42110), rgb(0x9A, 0xA5, 0xB1)) << "the skin's colour 10";
    {
        // The edited skin, without its colour list, applies inside this block only; the commands
        // below run with the normal skin again.
        CEditedTableSkin skin(CEditedLayout::without("avatar_backlight_colors"));
        EXPECT_EQ(m_window->backlightColor(42103), rgb(0, 255, 255));
        // 42110 has no built-in colour and falls to 0, while 42103 and 42108 have one.
        EXPECT_EQ(m_window->backlightColor(42110), 0u);
        EXPECT_EQ(m_window->backlightColor(42108), rgb(255, 165, 0));
    }
    const uint32_t bot = state().m_seats.at(1).m_playerId;
    m_window->runMenuCommand(42103, 1);
    EXPECT_EQ(m_host.m_appOptions.values().avatarBacklights.at(bot), rgb(0, 255, 255));
    m_window->runMenuCommand(41697, 1);
    // Unlike the toggles above, removing a backlight erases the player's entry.
    EXPECT_EQ(m_host.m_appOptions.values().avatarBacklights.count(bot), 0u);
}

TEST_F(TableCloseTest, TheColourDialogsCustomColoursAreStoredEvenWhenCancelled)
{
    // Qt keeps the custom colours for the whole application, so they can be set here without a
    // dialog.
    ASSERT_NE(open(true), nullptr);
    const uint32_t bot = state().m_seats.at(1).m_playerId;
    QColorDialog::setCustomColor(0, QColor(1, 2, 3));
    QColorDialog::setCustomColor(1, QColor(0xAB, 0xCD, 0xEF));
    m_window->runMenuCommand(41707, 1);
    // No colour has been picked yet, so this run counts as cancelled: the dialog was offered green
    // to start with and no backlight is stored.
    EXPECT_EQ(m_services.m_initialColour, QColor(0, 128, 0)) << "no backlight yet";
    EXPECT_EQ(m_host.m_appOptions.values().avatarBacklights.count(bot), 0u);
    Poker::cc::CAppSettings settings;
    EXPECT_EQ(settings.getString("CustomColors/Color0").toStdString(), "#010203");
    // Stored as "#rrggbb" in lower case, one key for each custom colour, numbered from 0.
    EXPECT_EQ(settings.getString("CustomColors/Color1").toStdString(), "#abcdef");

    // The same command now gets an answer, and only then is the backlight written.
    m_services.m_pickedColour = QColor(10, 20, 30);
    m_window->runMenuCommand(41707, 1);
    EXPECT_EQ(m_host.m_appOptions.values().avatarBacklights.at(bot), rgb(10, 20, 30));
}

// The tests share one sequence and differ in the table record, in the place the own seat returns
// to and in the seat count.
class TableFavouriteSeatTest : public TableCloseTest
{
protected:
    // Seat 3 chosen twice: the favourite is kept, then cleared, and the own seat goes back to the
    // default position (none: no rotation).
    void chooseTwice(const Poker::CTableInfoPermanent& table, int defaultPosition, uint64_t recordSeats = 0)
    {
        ASSERT_NE(open(true, table), nullptr);
        // Changed only after opening, on the window's record; the hand itself keeps its six seats.
        if (recordSeats != 0)
            m_window->m_tableInfo.m_seats = recordSeats;
        const int own = int(state().m_clientIdx);
        // 255 would mean no own seat, and the shifts below are measured from it.
        ASSERT_NE(own, 255);
        const std::string seats = std::to_string(m_window->m_tableInfo.m_seats);
        // The skin's fixed own-seat place would keep the rotation off.
        m_window->graphicsData()->m_clientSeatIndex = -1;
        // Zeroed here so that only the updates caused by the two commands are counted.
        m_window->m_seatOptionUpdates = 0;
        m_window->runMenuCommand(41679, 3);
        EXPECT_TRUE(called("favourite " + seats + " 3"));
        // The shift is the chosen place minus the own seat: with the own seat at 0 it is 3, at 5
        // it is -2.
        EXPECT_EQ(m_window->graphicsData()->m_seatShift, 3 - own);
        m_window->runMenuCommand(41679, 3);
        // Choosing the favourite again stores 255, meaning none.
        EXPECT_TRUE(called("favourite " + seats + " 255"));
        // With default place 2 and the own seat at 5 the shift is -3; a negative default means no
        // rotation, so 0.
        EXPECT_EQ(m_window->graphicsData()->m_seatShift, defaultPosition < 0 ? 0 : defaultPosition - own);
        // One update for each command, clearing included.
        EXPECT_EQ(m_window->m_seatOptionUpdates, 2);
    }
};

TEST_F(TableFavouriteSeatTest, AtACashTableChosenTwiceItIsClearedWithoutRotation)
{
    // -1 stands for no default place, so the second choice must leave a shift of 0.
    chooseTwice(m_host.cashTable(6), -1);
}

TEST_F(TableFavouriteSeatTest, AtASixSeatTournamentTableTheOwnSeatGoesBackToPlaceTwo)
{
    chooseTwice(m_host.tournamentTable(7, 6), 2);
}

TEST_F(TableFavouriteSeatTest, AtANineSeatTournamentTableTheOwnSeatGoesBackToPlaceFour)
{
    // The fixtures' hand has six seats; the table record says nine.
    chooseTwice(m_host.tournamentTable(7, 6), 4, 9);
}

TEST_F(TableCloseTest, AWindowOpenedForNineSeatsOverTheStoredSixSeatHandReloadsWithSix)
{
    // The window's record is stale: the store and the hand say six seats.
    Poker::CTableInfoPermanent table = m_host.cashTable(6);
    // Only this copy of the record is altered; the host's stored table keeps six seats.
    table.m_seats = 9;
    ASSERT_NE(open(true, table), nullptr);
    // The seats are read only after two rounds of the event loop, which leaves room for a reload
    // that is queued during opening.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_window->isWindow());
    // The record, the graphics and the hand must agree on six, since seat indexes are used across
    // all three.
    EXPECT_EQ(m_window->m_tableInfo.m_seats, 6u);
    ASSERT_NE(m_window->graphicsData(), nullptr);
    EXPECT_EQ(m_window->graphicsData()->maxPlayers(), 6);
    EXPECT_EQ(state().m_seats.size(), 6u);
}

TEST_F(TableCloseTest, TheMenusRebuyItemsSayWhyNotWhenNoRebuyIsOpen)
{
    ASSERT_NE(open(false, m_host.tournamentTable(7)), nullptr);
    const std::pair<int, const char*> items[] = {{41674, "error-message.table.maynot-make-rebuy"},
                                                 {41720, "error-message.table.maynot-make-rebuy-2x"}};
    for (const auto& [id, textId] : items)
    {
        m_host.m_boxes.clear();
        m_window->runMenuCommand(id, 255);
        QTest::qWait(20);
        // Comparing the whole list also checks that exactly one box came up; the text is looked up
        // by id and so follows the window's language.
        EXPECT_EQ(m_host.m_boxes.texts(), QStringList{QString::fromUtf8(m_window->getText(textId).c_str())})
            << id;
    }
}

TEST_F(TableCloseTest, TheChatReportGoesToTheSupportAddressAndBlocksThatSeatForFiveMinutes)
{
    ASSERT_NE(open(true), nullptr);
    m_window->runMenuCommand(41710, 1);
    EXPECT_TRUE(called("http https://room.test/SupportMessageURL"));
    // The timer's id is the base plus the seat, so each seat is blocked on its own.
    EXPECT_NE(m_window->findTimer(Poker::forms::CTableDialogCommon::kFirstChatReportTimer + 1), nullptr);
    EXPECT_EQ(m_host.m_boxes.count(), 0) << "the box waits for the answer";
    // The double holds the request back until this call, which is what lets the line above see
    // that no box is shown early.
    m_services.answer(true);
    QTest::qWait(20);
    EXPECT_EQ(m_host.m_boxes.texts(),
              QStringList{"Thank you. Your report has been sent to our support team."});

    m_services.m_calls.clear();
    m_window->runMenuCommand(41710, 1);
    // Seat 1 is still blocked although its report has been answered; seat 2 below has no timer yet
    // and goes through.
    EXPECT_TRUE(m_services.m_calls.empty()) << "the same seat again";
    m_window->runMenuCommand(41710, 2);
    EXPECT_TRUE(called("http https://room.test/SupportMessageURL"));
    // Drops the thank-you box, so the list holds only the failure text.
    m_host.m_boxes.clear();
    m_services.answer(false);
    QTest::qWait(20);
    EXPECT_EQ(m_host.m_boxes.texts(), QStringList{"Your report could not be sent. Please try again later."});
}

TEST_F(TableCloseTest, StatisticsHelpAndSwitchAndTheLobbyOptions)
{
    ASSERT_NE(open(false), nullptr);
    m_window->runMenuCommand(41684, 255);
    EXPECT_TRUE(called("page https://room.test/AboutStatisticsURL"));
    m_window->runMenuCommand(41685, 255);
    Poker::cc::CAppSettings settings;
    // The switch has to arrive in three places: the stored settings, the application's options and
    // this window.
    EXPECT_TRUE(settings.getBool("DisableStatistics", false));
    EXPECT_TRUE(m_host.m_appOptions.values().disableStatistics);
    EXPECT_TRUE(m_window->disableStatistics());

    // Read first, so the test holds whichever way the option starts.
    const bool autoOpen = m_window->autoOpenTable();
    m_window->runMenuCommand(40117, 255);
    // The old value serves as the default, so a key that was never written would fail the check.
    EXPECT_EQ(settings.getBool("AutoOpenTable", autoOpen), !autoOpen);
    EXPECT_EQ(m_window->autoOpenTable(), !autoOpen);
    const bool animation = m_window->isAnimationEnabled();
    m_window->runMenuCommand(40103, 255);
    EXPECT_EQ(m_window->isAnimationEnabled(), !animation);
    m_window->runMenuCommand(41682, 255);
    m_window->runMenuCommand(41683, 255);
    // Looked up after both commands, since the calls are recorded and neither request replaces the
    // other.
    EXPECT_TRUE(called("sit out all"));
    EXPECT_TRUE(called("sit in all"));
}

} // namespace closetest
