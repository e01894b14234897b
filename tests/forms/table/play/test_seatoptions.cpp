// The poker window's seat options: the setters with their boxes and player commands, the commands
// sent again on seating, the option menu's items, amounts in big blinds and the bank-up page.
#include "playfixture.h"

#include "../sidepanels/sidepanelsfixture.h"

#include "cdm/cnotification.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"

namespace playtest
{

using lum::base::CStringUtf8;

// Adds a seated but idle client to the base fixture. The helpers dereference m_window, so a test
// has to open the window, usually through seat(), before it calls seated() or show().
class SeatOptionsTest : public PlayTest
{
protected:
    // The window open at the table with the client seated (not to act).
    void seat(const Poker::CTableInfoPermanent& table, int32_t gameType = 'H', int32_t potType = 'U')
    {
        // A fatal assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(open(table), nullptr);
        Poker::CClientGameState state = turn({}, gameType, potType);
        // Seat 0 is the client's, so with seat 3 active the options can be tried without any
        // player action being allowed.
        state.m_activeIdx = 3;
        setState(state);
        // Reading sent() also empties the record. Dropping the result here discards what opening
        // and seating sent, so a test's first expectation sees only its own commands.
        sent();
    }
    // Hands the seating notification straight to the window's handler, so the commands it causes
    // are recorded by the time this returns.
    void seated()
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntMessage);
        n.setObjectId(kTableId);
        n.setUIntParam(0);
        m_window->onNTPlayerSeated(&n);
    }
    // Makes a control of the skin visible. Several setters and clicks send their command only
    // while the box shows, so tests call this before they expect one.
    void show(const char* node)
    {
        Poker::scl::IWindow* control = at(*m_window, node);
        ASSERT_NE(control, nullptr) << node;
        control->showWindow(true);
    }
    // getText() fills an out parameter; the copy into std::string lets gtest compare and print the
    // text.
    static std::string text(Poker::scl::IWindow* window)
    {
        CStringUtf8 t;
        window->getText(t);
        return t.toStdString();
    }
};

TEST_F(SeatOptionsTest, TheSettersFollowTheirBoxRules)
{
    seat(m_host.cashTable());
    // Muck: with the seat taken, 12/13 then 3/4, the box following the option.
    m_window->setMuckLosingHand(true);
    m_window->setMuckLosingHand(false);
    // The vectors are compared in order: true gives 12 then 3, false gives 13 then 4.
    EXPECT_EQ(sent(), (std::vector<std::string>{command(12), command(3), command(13), command(4)}));
    // Blinds and antes only while their boxes show.
    m_window->setAutoPostBlinds(true);
    m_window->setAutoPostAnte(true);
    EXPECT_TRUE(sent().empty());
    // A hidden box still mirrors its option; only the command is held back.
    EXPECT_TRUE(box("/chkblind")->checkState());
    show("/chkblind");
    show("/chkante");
    m_window->setAutoPostBlinds(false);
    // The option has been true since the call above with the box hidden, yet 29 is expected now:
    // the setter sends on each call while its box shows, not just on a change.
    m_window->setAutoPostAnte(true);
    EXPECT_EQ(sent(), (std::vector<std::string>{command(11), command(29)}));
    // Bank-up ticks its box only.
    m_window->setBankUp(true);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SeatOptionsTest, ClickingTheMuckBoxUntickedSends13Then4)
{
    // Set before the window opens, so the box comes up ticked and the single click below unticks
    // it.
    m_host.m_options.muckLosingHand = true;
    seat(m_host.cashTable());
    show("/chkmuck");
    Poker::scl::ICheckBox* muck = box("/chkmuck");
    ASSERT_TRUE(muck->checkState());
    // The click has to travel from the box into the window's option and then out as commands; the
    // three checks below cover each end.
    muck->click();
    EXPECT_FALSE(m_window->muckLosingHand());
    EXPECT_FALSE(muck->checkState());
    EXPECT_EQ(sent(), (std::vector<std::string>{command(13), command(4)}));
}

TEST_F(SeatOptionsTest, RunItTwiceGoesOutOnlyForItsGamesAndLimits)
{
    // Against the first row, each row that sends nothing changes one thing: the limit, the table's
    // mode or the game. A failure therefore points at the one condition that was not checked.
    const struct
    {
        int32_t game;
        int32_t pot;
        char mode;
        bool sends;
    } rows[] = {{'H', 'U', 'A', true},
                {'O', 'P', 'A', true},
                {'H', 'F', 'A', false},
                {'H', 'U', '_', false},
                {'S', 'U', 'A', false}};
    for (const auto& r : rows)
    {
        // Names the failing row by its letters, for example "HUA".
        SCOPED_TRACE(std::string(1, char(r.game)) + char(r.pot) + r.mode);
        Poker::CTableInfoPermanent table = m_host.cashTable(6, r.game, r.pot);
        table.m_runItTwiceMode = r.mode;
        // The state must carry the same game and limit as the table; seat()'s defaults would leave
        // 'H' and 'U' in the state for every row.
        seat(table, r.game, r.pot);
        m_window->setRunItTwice(true);
        EXPECT_EQ(sent(), r.sends ? std::vector<std::string>{command(17)} : std::vector<std::string>{});
        // Each row needs a window opened with its own table record, so the current one is closed
        // first.
        m_host.closeAll();
    }
}

TEST_F(SeatOptionsTest, WaitForTheBigBlindFollowsTheConfigurationFlag)
{
    seat(m_host.cashTable());
    show("/chkwaitbb");
    Poker::scl::IWindow* help = withId(11682);
    ASSERT_NE(help, nullptr);
    // Shown as well, so that the help text belongs to a visible control when its wording is
    // compared.
    help->showWindow(true);
    Poker::scl::ICheckBox* wait = box("/chkwaitbb");
    wait->click();
    ASSERT_TRUE(wait->checkState());
    // With the flag off, ticking sends 1, the same command that unticking sends once the flag is
    // on.
    EXPECT_EQ(sent(), std::vector<std::string>{command(1)}) << "the flag is off";
    EXPECT_EQ(text(help), "You post a big blind and play the next hand.");

    m_host.m_services.m_configFlags["WaitBBActionEnabled"] = true;
    wait->click();
    wait->click();
    // The box was still ticked, so the first click unticks it (1) and the second ticks it again
    // (2). The flag is read at click time, as the window was not reopened.
    EXPECT_EQ(sent(), (std::vector<std::string>{command(1), command(2)}));
    EXPECT_EQ(text(help), "You will be dealt in at the big blind.");
}

// Seating repeats the options regardless of whether their boxes show, because a new seat has to
// learn choices made earlier.
TEST_F(SeatOptionsTest, SeatingAgainSendsEveryOptionInOrder)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_flags |= Poker::CTableInfoPermanent::flagStraddle;
    // This option and the configuration flag are in place before the window opens, so seating
    // finds them without any setter having sent a command.
    m_host.m_options.autoStraddle = true;
    m_host.m_services.m_configFlags["WaitBBActionEnabled"] = true;
    seat(table);
    show("/chkwaitbb");
    // Changes the tick without a click; the empty record checked below shows that no command came
    // of it.
    box("/chkwaitbb")->setCheckState(true, false);
    // The blinds box is hidden: changing the option sends nothing, seating sends it anyway.
    m_window->setAutoPostBlinds(true);
    EXPECT_TRUE(sent().empty());
    seated();
    // 10 stands for the blinds option set above, 2 for the ticked wait box with its flag on, and
    // 26 for the straddle. The order is part of the check.
    EXPECT_EQ(sent(), (std::vector<std::string>{command(10), command(30), command(2), command(26)}));
    // Another table's or entry's seating sends nothing.
    Poker::cdm::CNotification other(Poker::cdm::CNotification::ntMessage);
    // Only the table id differs from this window's, which is enough for the handler to ignore the
    // notification.
    other.setObjectId(kTableId + 1);
    m_window->onNTPlayerSeated(&other);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SeatOptionsTest, TheStraddleNeedsACashTableWithTheFlagAGameWithBlindsAndTheSeat)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_flags |= Poker::CTableInfoPermanent::flagStraddle;
    seat(table);
    EXPECT_TRUE(m_window->isStraddleOffered());
    show("/chk-straddle");
    box("/chk-straddle")->click();
    EXPECT_TRUE(m_window->autoStraddle());
    EXPECT_EQ(sent(), std::vector<std::string>{command(26)});
    // The second half needs a table record without the straddle flag, so the first window goes
    // before the next one opens.
    m_host.closeAll();

    seat(m_host.cashTable());
    EXPECT_FALSE(m_window->isStraddleOffered()) << "no flag";
    // The setter may still be called when the straddle is not offered; it just must not send
    // anything.
    m_window->setAutoStraddle(true);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SeatOptionsTest, SitOutAtTheNextBigBlindAndReturningFromAway)
{
    seat(m_host.cashTable());
    show("/chksitoutnextbb");
    Poker::scl::ICheckBox* sitOut = box("/chksitoutnextbb");
    ASSERT_NE(sitOut, nullptr);
    sitOut->click();
    EXPECT_EQ(sent(), std::vector<std::string>{command(19)});
    // Returning clears the pending wish to sit out: the box is unticked and 20 takes back the 19
    // sent by the click.
    m_window->returnFromAway(11601);
    EXPECT_FALSE(sitOut->checkState());
    EXPECT_EQ(sent(), std::vector<std::string>{command(20)});
    // A return still pending at the game server: nothing more.
    m_host.m_services.m_pending.insert("17 " + std::to_string(kTableId) + " 0");
    // The same call as before, now with a pending entry for this table, so the record must stay
    // empty.
    m_window->returnFromAway(11601);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SeatOptionsTest, AtATournamentTableTheSitOutBoxSendsNothing)
{
    seat(m_host.tournamentTable(7));
    // The handler is called directly, so the result does not depend on whether the box shows at a
    // tournament table.
    m_window->sitOutBoxClicked(box("/chksitoutnextbb"), true);
    m_window->returnFromAway(11601);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SeatOptionsTest, TheOptionMenuTogglesAndItsItemsFollowTheOptionsAndTheSeat)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_flags |= Poker::CTableInfoPermanent::flagStraddle;
    ASSERT_NE(open(table), nullptr);
    // The test owns the menu and the window only gets a plain pointer, which is why the pointer is
    // taken back at the end.
    std::unique_ptr<Poker::scl::IMenu> menu(Poker::scl::IMenu::createInstance(0, false));
    for (int id : {40112, 40113, 40116, 40145, 40152, 40153, 40209, 41711, 41714})
        menu->appendItem(
            Poker::scl::IMenuItem::createInstance(0, CStringUtf8("item"), id, CStringUtf8(), false));
    m_window->setOptionMenu(menu.get());
    // Packs an item into two letters: "x" or "-" for checked, "e" or "d" for enabled, so "xe" is
    // ticked and usable. The id must be one of those appended above, as the found item is
    // dereferenced.
    const auto state = [&menu](int id)
    {
        Poker::scl::IMenuItem* item = menu->findItem(id);
        return std::string(item->isChecked() ? "x" : "-") + (item->isEnabled() ? "e" : "d");
    };

    // Not seated: run it twice, bank-up and the straddle are disabled.
    m_window->updateContextMenu(Poker::scl::CPoint(0, 0));
    EXPECT_EQ(state(40152), "-d");
    EXPECT_EQ(state(40153), "-d");
    EXPECT_EQ(state(41714), "-d");
    EXPECT_EQ(state(41711), "-e");

    Poker::CClientGameState s = turn({});
    s.m_activeIdx = 3;
    setState(s);
    // All seven options start off, so triggering each item once must turn each on.
    for (int id : {40113, 40116, 40145, 40152, 40153, 40209, 41714})
        m_window->menuItemTriggered(menu.get(), menu->findItem(id), id);
    EXPECT_TRUE(m_window->muckLosingHand());
    EXPECT_TRUE(m_window->autoPostBlinds());
    EXPECT_TRUE(m_window->betOnEnterPressed());
    EXPECT_TRUE(m_window->runItTwice());
    EXPECT_TRUE(m_window->bankUp());
    EXPECT_TRUE(m_window->autoPostAnte());
    EXPECT_TRUE(m_window->autoStraddle());
    // updateContextMenu() is not called in between, so the trigger itself has to bring the tick
    // marks up to date.
    for (int id : {40113, 40116, 40145, 40152, 40153, 40209, 41714})
        EXPECT_EQ(state(id), "xe") << id;

    // The sit-out item: away, or another table already sitting out at its next big blind.
    m_host.m_services.m_tableWithSitOutNextBigBlind = true;
    // The service's answer changed without the window being told, so the menu must be refreshed
    // before its items are read.
    m_window->updateContextMenu(Poker::scl::CPoint(0, 0));
    EXPECT_EQ(state(41711), "-d");
    m_host.m_services.m_tableWithSitOutNextBigBlind = false;
    // Only this one bit is set, and later cleared, so the seat's other flags stay as they were.
    s.m_seats[0].m_stateFlags |= Poker::CBaseSeat::kSittingOut;
    setState(s);
    m_window->updateContextMenu(Poker::scl::CPoint(0, 0));
    EXPECT_EQ(state(41711), "-d");
    s.m_seats[0].m_stateFlags &= ~Poker::CBaseSeat::kSittingOut;
    setState(s);
    // Discards the commands of the seven toggles above, leaving only the sit-out item's call to
    // compare.
    sent();
    m_window->menuItemTriggered(menu.get(), menu->findItem(41711), 41711);
    EXPECT_EQ(sent(), std::vector<std::string>{"sit out next BB at all tables"});
    // The item stays unticked after use: it is a one-time command, not a toggle like the others.
    EXPECT_EQ(state(41711), "-e");
    // The menu is destroyed when the test body ends, while the window belongs to the fixture, so
    // the window must let go of it first.
    m_window->setOptionMenu(nullptr);
}

TEST_F(SeatOptionsTest, TheSameBigBlindDisplayDoesNothingAChangeReloadsOnce)
{
    seat(m_host.cashTable());
    // Lets work posted while opening finish, so the load count taken next is a stable starting
    // point.
    QCoreApplication::processEvents();
    const int loads = m_window->m_skinLoads;
    m_window->setConvertTableFundsToBBOption(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->m_skinLoads, loads);
    EXPECT_TRUE(m_stakeLog.calls.empty() || m_stakeLog.calls.back() != "refresh");

    m_stakeLog.calls.clear();
    m_window->setConvertTableFundsToBBOption(true);
    EXPECT_TRUE(m_window->convertTableFundsToBB());
    // The edit holds the step (no raise allowed) over the seat's bet of 0.
    ASSERT_GE(m_stakeLog.calls.size(), 2u);
    EXPECT_EQ(m_stakeLog.calls[0], "amount 20");
    EXPECT_EQ(m_stakeLog.calls[1], "refresh");
    // The reload runs from the event loop. Several rounds are given so that a wrong second reload
    // would also show up in the count.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_window->m_skinLoads, loads + 1);
}

TEST_F(SeatOptionsTest, TheBankUpInfoButtonOpensTheConfiguredPage)
{
    // Declared in the test and installed through a global pointer, so the pointer has to be reset
    // before this object goes out of scope.
    sidepanelstest::CRecordingSidePanelServices services(m_host.m_clock);
    Poker::forms::setTableSidePanelServices(&services);
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    Poker::scl::IButton* button = nullptr;
    // The button is looked up by control id among the window's direct children, so the test does
    // not depend on a skin path.
    for (Poker::scl::IWindow* child : m_window->childWindows())
        if (child->ctrlID() == Poker::forms::CTableDialog::kBankUpInfoButtonId)
            button = dynamic_cast<Poker::scl::IButton*>(child);
    ASSERT_NE(button, nullptr);
    m_window->buttonClicked(button);
    Poker::forms::setTableSidePanelServices(nullptr);
    EXPECT_EQ(services.m_calls, std::vector<std::string>{"page https://room.example/BankUpInfoURL"});
}

} // namespace playtest
