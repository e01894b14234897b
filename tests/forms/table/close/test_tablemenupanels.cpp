// The table menu and a seat's player menu as the program builds them: what they show, what their
// items change through the table window, the note and the chat report, and how they close.
#include "menupanelsfixture.h"

#include "forms/table/chat/playernotesservice.h"
#include "table/cgamedatahelper.h"
#include "scl/base/scltimer.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"

#include <QTest>

namespace closetest
{

using Poker::forms::CTableMenuPanel;
using Poker::forms::CTablePlayerMenuPanel;
using Poker::forms::ETableRoadPanel;

namespace
{

// The seat whose player menu the tests open. It must be taken and differ from the client's own
// m_clientIdx, because a press on an empty seat or on the own seat opens no menu.
constexpr uint64_t kOtherSeat = 1;

} // namespace

// --- the player menu ---------------------------------------------------------------------------

TEST_F(MenuPanelsTest, APressOnAnotherPlayerOpensHisMenuAndASecondPressClosesIt)
{
    ASSERT_NE(open(true), nullptr);
    CTablePlayerMenuPanel* menu = openPlayerMenu(kOtherSeat);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->playerId(), state().m_seats.at(kOtherSeat).m_playerId);
    EXPECT_EQ(Poker::scl::WIN(&menu->nickStatic())->text(), "player1");
    const Poker::CClientSeat& seat = state().m_seats.at(kOtherSeat);
    // The expected stack text goes through the window's own formatFunds, so the check holds for
    // whatever number format the table uses.
    EXPECT_EQ(Poker::scl::WIN(&menu->stackStatic())->text(),
              "Stack: " + m_window->dataHelper()->formatFunds(seat.m_cash));
    EXPECT_EQ(menu->labelBoxes().size(), 8u);
    // The same call that opened the menu now closes it. The panel may leave only after events have
    // run, so the test polls for up to 5 seconds, and the old menu pointer is not used again.
    m_window->playerMenuButtonClicked(kOtherSeat);
    EXPECT_TRUE(QTest::qWaitFor([&] { return findPanel<CTablePlayerMenuPanel>() == nullptr; }, 5000));

    // The own seat, an empty seat, and any seat of an anonymous table: no menu.
    m_window->playerMenuButtonClicked(state().m_clientIdx);
    EXPECT_EQ(findPanel<CTablePlayerMenuPanel>(), nullptr);
    // The anonymous flag belongs to the table record given to open, so the first window goes
    // before a second table is opened with the flag added to the others.
    m_host.closeAll();
    Poker::CTableInfoPermanent anonymous = m_host.cashTable();
    anonymous.m_flags |= Poker::CTableInfoPermanent::flagAnonymous;
    ASSERT_NE(open(true, anonymous), nullptr);
    m_window->playerMenuButtonClicked(kOtherSeat);
    EXPECT_EQ(findPanel<CTablePlayerMenuPanel>(), nullptr);
}

TEST_F(MenuPanelsTest, ColourLabelsKeepOneCheckMarkAndSetTheBacklight)
{
    ASSERT_NE(open(true), nullptr);
    CTablePlayerMenuPanel* menu = openPlayerMenu(kOtherSeat);
    ASSERT_NE(menu, nullptr);
    // Marks are stored under the player's id and not under his seat, so this id is the key for
    // every lookup below.
    const uint32_t player = menu->playerId();
    // Held by reference, so that each later check reads the map as the menu's last click left it.
    const auto& backlights = m_host.m_appOptions.values().avatarBacklights;
    // Gathers the control ids of all checked boxes. Comparing the whole list shows that the old
    // label went off as well as that the new one came on: after 42103 and then 42105 it must be
    // {42105}, not both.
    const auto checked = [&]
    {
        std::vector<int> ids;
        for (const auto& box : menu->labelBoxes())
            if (box->checkState())
                ids.push_back(Poker::scl::WIN(box.get())->ctrlID());
        return ids;
    };
    clickBox(*menu, 42103);
    ASSERT_EQ(backlights.count(player), 1u);
    EXPECT_EQ(backlights.at(player), m_window->backlightColor(42103));
    EXPECT_EQ(menu->selectedLabelId(), 42103);
    // Another label is chosen while 42103 is still checked. The player's one entry is overwritten
    // with the new colour, and no separate uncheck is needed first.
    clickBox(*menu, 42105);
    EXPECT_EQ(backlights.at(player), m_window->backlightColor(42105));
    EXPECT_EQ(checked(), std::vector<int>{42105});
    // Unchecking the selected label removes the backlight.
    clickBox(*menu, 42105);
    EXPECT_EQ(backlights.count(player), 0u);
    EXPECT_TRUE(checked().empty());
    // The clear button too, and it is enabled only while there is a backlight.
    auto* clear = dynamic_cast<Poker::scl::IButton*>(menu->control(CTablePlayerMenuPanel::kClearLabelId));
    ASSERT_NE(clear, nullptr);
    // The click before this removed the backlight, so there is nothing to clear and the button is
    // off. Choosing 42101 turns it on again.
    EXPECT_FALSE(Poker::scl::WIN(clear)->isEnabled());
    clickBox(*menu, 42101);
    EXPECT_TRUE(Poker::scl::WIN(clear)->isEnabled());
    menu->buttonClicked(clear);
    EXPECT_EQ(backlights.count(player), 0u);
    EXPECT_TRUE(checked().empty());
}

TEST_F(MenuPanelsTest, PlayerSwitchesGoToTheApplicationsOptions)
{
    ASSERT_NE(open(true), nullptr);
    CTablePlayerMenuPanel* menu = openPlayerMenu(kOtherSeat);
    ASSERT_NE(menu, nullptr);
    const uint32_t player = menu->playerId();
    const Poker::cc::CGameOptionValues& app = m_host.m_appOptions.values();
    // Each row pairs a check box with the option map it must change. The maps are held by
    // reference, so a row sees the value written after the table of cases was built.
    const struct
    {
        int box;
        const std::map<uint32_t, bool>& flags;
    } cases[] = {{CTablePlayerMenuPanel::kHideAvatarId, app.hiddenAvatars},
                 {CTablePlayerMenuPanel::kBlockChatId, app.blockedChat},
                 {CTablePlayerMenuPanel::kBlockPopupId, app.hiddenPopupChat}};
    for (const auto& c : cases)
    {
        clickBox(*menu, c.box);
        // Stops the test here when the entry is missing, because at() on the next line would throw
        // for an unknown key.
        ASSERT_EQ(c.flags.count(player), 1u) << c.box;
        EXPECT_TRUE(c.flags.at(player)) << c.box;
        clickBox(*menu, c.box);
        // Unchecking leaves the entry in the map with the value false, unlike a colour label,
        // whose entry is erased. A menu that erased it would make at() throw here.
        EXPECT_FALSE(c.flags.at(player)) << c.box;
    }
    // The block button toggles the same option and names what it will do next.
    EXPECT_EQ(Poker::scl::WIN(&menu->blockButton())->text(), "Block the player's chat");
    // The loop clicked the chat box twice and left the option false, so this press sets it to
    // true. The button's text and the check box must both follow, since all three show the one
    // option.
    menu->buttonClicked(&menu->blockButton());
    EXPECT_TRUE(app.blockedChat.at(player));
    EXPECT_EQ(Poker::scl::WIN(&menu->blockButton())->text(), "Unblock chat");
    auto* blockBox = dynamic_cast<Poker::scl::ICheckBox*>(menu->control(CTablePlayerMenuPanel::kBlockChatId));
    ASSERT_NE(blockBox, nullptr);
    EXPECT_TRUE(blockBox->checkState());
}

TEST_F(MenuPanelsTest, MarksSetForAPlayerWhoLeftHisSeatAreStillStored)
{
    ASSERT_NE(open(true), nullptr);
    CTablePlayerMenuPanel* menu = openPlayerMenu(kOtherSeat);
    ASSERT_NE(menu, nullptr);
    // Taken while he still sits there: once he has left, the seat no longer gives the id under
    // which his marks are stored.
    const uint32_t player = menu->playerId();
    ASSERT_NE(player, 0u);
    // He stands up while his menu is open.
    std::unique_ptr<Poker::CClientGameStateBase> left = state().clone();
    // The change is made in a clone, which is then handed to the helper as a shared state that
    // can't be modified. The player id 0 marks the seat as empty.
    left->m_seats[kOtherSeat].m_playerId = 0;
    static_cast<Poker::gui::CGameDataHelper*>(m_window->dataHelper())
        ->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(std::move(left)));
    // 255 stands for no seat. This makes sure the menu really has lost its seat, so that the
    // clicks below can reach the options only through the player id the menu kept.
    ASSERT_EQ(menu->seat(), 255u);

    const Poker::cc::CGameOptionValues& app = m_host.m_appOptions.values();
    for (int box : {CTablePlayerMenuPanel::kHideAvatarId, CTablePlayerMenuPanel::kBlockChatId,
                    CTablePlayerMenuPanel::kBlockPopupId})
        clickBox(*menu, box);
    // count() comes before at() so that a mark that was not stored fails the expectation instead
    // of throwing.
    EXPECT_TRUE(app.hiddenAvatars.count(player) != 0 && app.hiddenAvatars.at(player));
    EXPECT_TRUE(app.blockedChat.count(player) != 0 && app.blockedChat.at(player));
    EXPECT_TRUE(app.hiddenPopupChat.count(player) != 0 && app.hiddenPopupChat.at(player));
    clickBox(*menu, 42103);
    ASSERT_EQ(app.avatarBacklights.count(player), 1u);
    EXPECT_EQ(app.avatarBacklights.at(player), m_window->backlightColor(42103));
    // Clearing must work without a seat too: it erases the entry by the player id, just as the
    // label click above stored it.
    menu->buttonClicked(
        dynamic_cast<Poker::scl::IButton*>(menu->control(CTablePlayerMenuPanel::kClearLabelId)));
    EXPECT_EQ(app.avatarBacklights.count(player), 0u);
}

TEST_F(MenuPanelsTest, AReportRunsOnceAndIsRefusedWhileTheSeatsReportTimerRuns)
{
    ASSERT_NE(open(true), nullptr);
    CTablePlayerMenuPanel* menu = openPlayerMenu(kOtherSeat);
    ASSERT_NE(menu, nullptr);
    auto* report = dynamic_cast<Poker::scl::IButton*>(menu->control(CTablePlayerMenuPanel::kReportId));
    ASSERT_NE(report, nullptr);
    // The button has to start enabled, or finding it disabled after the press would prove nothing.
    ASSERT_TRUE(Poker::scl::WIN(report)->isEnabled());
    menu->buttonClicked(report);
    EXPECT_NE(m_services.m_request, nullptr) << "the window's chat report ran";
    EXPECT_FALSE(Poker::scl::WIN(report)->isEnabled());
    // Each seat has its own timer, numbered from the first report timer plus the seat: for seat 1
    // that is kFirstChatReportTimer + 1. It belongs to the window and not to the menu, so it
    // outlives the menu that started it.
    EXPECT_NE(m_window->findTimer(Poker::forms::CTableDialogCommon::kFirstChatReportTimer + int(kOtherSeat)),
              nullptr);
    // Opened again while the seat's timer runs: the button stays disabled.
    m_window->playerMenuButtonClicked(kOtherSeat);
    // The old menu has to be gone before the next press, because a press while it is still open is
    // a request to close it. The pointer is then fetched afresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findPanel<CTablePlayerMenuPanel>() == nullptr; }, 5000));
    menu = openPlayerMenu(kOtherSeat);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->control(CTablePlayerMenuPanel::kReportId)->isEnabled());
}

TEST_F(MenuPanelsTest, TheNoteIsSavedOnCloseOnlyWhenChanged)
{
    CNotesDouble notes;
    Poker::forms::setPlayerNotesService(&notes);
    ASSERT_NE(open(true), nullptr);
    const uint32_t player = state().m_seats.at(kOtherSeat).m_playerId;
    // Typed text is null when the editor is left alone, which differs from an empty text. Only the
    // third row changes the note, so only that row expects a save.
    const struct
    {
        const char* stored;   // the note before opening ("" none)
        const char* typed;    // the editor's text on closing (null: left as opened)
        const char* expected; // the saves (empty: none)
    } cases[] = {
        {"", nullptr, ""},             // the placeholder stays: nothing saved
        {"bluffs a lot", nullptr, ""}, // unchanged
        {"bluffs a lot", "calls everything", "calls everything"},
    };
    for (const auto& c : cases)
    {
        // Both lists are emptied for each row, so a note or a save from the row before can't be
        // taken for this one's.
        notes.notes.clear();
        notes.saves.clear();
        // An empty stored text adds no entry at all, so the first row opens the menu for a player
        // who has no note.
        if (*c.stored != 0)
            notes.notes[player] = c.stored;
        CTablePlayerMenuPanel* menu = openPlayerMenu(kOtherSeat);
        ASSERT_NE(menu, nullptr);
        // With no note the editor really contains the placeholder as its text. Closing must
        // therefore tell it apart from something the player wrote, or the placeholder would be
        // saved as his note.
        EXPECT_EQ(menu->noteEdit().textWithImageNames(),
                  *c.stored != 0 ? c.stored : "Write a note on this player");
        if (c.typed != nullptr)
        {
            // The next call appends, so without clearing first the third row would end with the
            // old note and the new one run together.
            menu->noteEdit().clear();
            menu->noteEdit().appendFormattedText(c.typed);
        }
        menu->buttonClicked(
            dynamic_cast<Poker::scl::IButton*>(menu->control(CTablePlayerMenuPanel::kCloseId)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return findPanel<CTablePlayerMenuPanel>() == nullptr; }, 5000));
        // Read only after the menu has gone, since closing is what saves. For the third row the
        // result is the player's id followed by "/player1/calls everything"; for the others it
        // stays empty.
        const std::string saved = notes.saves.empty() ? "" : notes.saves.back();
        EXPECT_EQ(saved, *c.expected != 0 ? std::to_string(player) + "/player1/" + c.expected : "")
            << c.stored;
    }
    Poker::forms::setPlayerNotesService(nullptr);
}

TEST_F(MenuPanelsTest, LoggedOutTheNoteAndTheLabelsAreDisabled)
{
    ASSERT_NE(open(true), nullptr);
    // The login is dropped after the table has opened, so the table itself is opened as usual and
    // only the menu meets the logged-out session.
    m_host.m_services.m_loggedIn = false;
    CTablePlayerMenuPanel* menu = openPlayerMenu(kOtherSeat);
    ASSERT_NE(menu, nullptr);
    menu->EnableControls();
    EXPECT_FALSE(Poker::scl::WIN(&menu->noteEdit())->isEnabled());
    for (const auto& box : menu->labelBoxes())
        EXPECT_FALSE(Poker::scl::WIN(box.get())->isEnabled());
    EXPECT_FALSE(menu->control(CTablePlayerMenuPanel::kClearLabelId)->isEnabled());
}

// --- the table menu ----------------------------------------------------------------------------

TEST_F(MenuPanelsTest, TheMenuButtonTogglesTheTableMenuWithTheTablesItems)
{
    // Item 41673 belongs to the cash table's menu alone, 41674 and 41720 to the tournament's
    // alone. The ids in the first loop below must be there for both.
    const struct
    {
        bool tournament;
        std::vector<int> present;
        std::vector<int> absent;
    } cases[] = {{false, {41673}, {41674, 41720}}, {true, {41674, 41720}, {41673}}};
    for (const auto& c : cases)
    {
        ASSERT_NE(open(false, c.tournament ? m_host.tournamentTable(77, 6) : m_host.cashTable()), nullptr);
        m_window->menuButtonClicked();
        CTableMenuPanel* menu = findPanel<CTableMenuPanel>();
        ASSERT_NE(menu, nullptr);
        for (int id : {40103, 40104, 40112, 40117, 11631, 7, 11612})
            EXPECT_NE(menu->item(id), nullptr) << id;
        for (int id : c.present)
            EXPECT_NE(menu->item(id), nullptr) << id;
        // An item that does not suit the table is left out, so item() gives null; it is not merely
        // disabled.
        for (int id : c.absent)
            EXPECT_EQ(menu->item(id), nullptr) << id;
        m_window->menuButtonClicked();
        EXPECT_TRUE(QTest::qWaitFor([&] { return findPanel<CTableMenuPanel>() == nullptr; }, 5000));
        m_host.closeAll();
    }
}

TEST_F(MenuPanelsTest, TheMenuMirrorsAndRunsTheWindowsOptions)
{
    ASSERT_NE(open(false), nullptr);
    // Sound starts in a known state, on, so that the single click below must turn it off.
    m_window->setSound(true);
    m_window->menuButtonClicked();
    CTableMenuPanel* menu = findPanel<CTableMenuPanel>();
    ASSERT_NE(menu, nullptr);
    menu->EnableControls();
    auto* sound = dynamic_cast<Poker::scl::ICheckBox*>(menu->item(40104));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->checkState(), m_window->sound());
    sound->click();
    EXPECT_FALSE(m_window->sound()) << "the window's sound command ran";
    EXPECT_NE(findPanel<CTableMenuPanel>(), nullptr) << "a box leaves the menu open";
    // Not seated: no straddle.
    Poker::scl::IWindow* straddle = menu->item(41714);
    // The straddle item is present although it can't be used, so here the menu disables the item
    // and does not leave it out.
    ASSERT_NE(straddle, nullptr);
    EXPECT_FALSE(straddle->isEnabled());
    // A button closes the menu and reaches the window's own button (here no exit panel: the lobby).
    auto* lobby = dynamic_cast<Poker::scl::IButton*>(menu->item(11612));
    ASSERT_NE(lobby, nullptr);
    menu->buttonClicked(lobby);
    // The whole list is compared, so a second road opened by the same press would fail the test as
    // well.
    EXPECT_EQ(m_roads.lines, std::vector<std::string>{"MainLobby"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return findPanel<CTableMenuPanel>() == nullptr; }, 5000));
}

TEST_F(MenuPanelsTest, APressOnTheTableMenuClosesIt)
{
    ASSERT_NE(open(false), nullptr);
    m_window->menuButtonClicked();
    CTableMenuPanel* menu = findPanel<CTableMenuPanel>();
    ASSERT_NE(menu, nullptr);
    // The press goes straight to the menu's own handler, so it counts as a press on the menu and
    // not on one of its items.
    menu->mousePressed(Poker::scl::CPoint(4, 4), true, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return findPanel<CTableMenuPanel>() == nullptr; }, 5000));
}

// --- the request-action button ----------------------------------------------------------------

TEST_F(MenuPanelsTest, TheRequestActionButtonAsksOnlyForASeatedPlayerAtATableWithAFreeSeat)
{
    using Poker::testsupport::CTableFixtures;
    const struct
    {
        const char* what;
        bool seated;
        bool freeSeat;
        std::vector<std::string> lines;
    } cases[] = {
        {"seated, a free seat", true, true, {"RequestAction 31"}},
        {"seated at a full table", true, false, {}},
        {"not seated", false, true, {}},
    };
    // The table's record and its first hand.
    m_host.m_fixtures.recordHoldemHand();
    // Raised before each deal, so the three rows use kHoldemGameId + 1, + 2 and + 3 and none of
    // them overwrites the recorded first hand.
    uint32_t game = CTableFixtures::kHoldemGameId;
    for (const auto& c : cases)
    {
        m_host.closeAll();
        m_roads.lines.clear();
        // Takes a copy of the last state of the dealt hand. The copy is needed because the list
        // returned here is temporary and the seats are changed below.
        Poker::CClientGameState state = CTableFixtures::dealHoldemHand(CTableFixtures::kCashTableId, ++game,
                                                                       CTableFixtures::kClientPlayerId)
                                            .back()
                                            .state;
        // Seat index 2 is written next, so there must be at least three seats.
        ASSERT_GE(state.m_seats.size(), 3u);
        if (c.freeSeat)
            state.m_seats[2] = Poker::CClientSeat();
        // 255 as the client's index means he has no seat, although the hand was dealt with him in
        // it.
        if (!c.seated)
            state.m_clientIdx = 255;
        // The state and its link to the table go into the model before the window opens, so that
        // the window finds this row's hand there.
        m_host.m_model.m_games.addGameState({}, state);
        m_host.m_model.m_tables.addTableGame(CTableFixtures::kCashTableId, 0, state.m_gameId);
        ASSERT_NE(open(false), nullptr) << c.what;
        m_window->moveToNextStep(false);
        auto* button = dynamic_cast<Poker::scl::IButton*>(m_window->controlAt("/btn-request-action"));
        ASSERT_NE(button, nullptr) << c.what;
        // The button exists in all three rows, so what differs is whether pressing it sends a
        // request: one line for the first row, none for the other two.
        m_window->buttonClicked(button);
        EXPECT_EQ(m_roads.lines, c.lines) << c.what;
    }
}

} // namespace closetest
