// The lobby's controls follow the data model: account buttons, the go-to and wait-list buttons of a
// selected table, the title, the list caption and the connection quality (offscreen, over the
// recording model with real stores and a stepped steady clock).
#include "mainlobbymodel.h"

#include "gui/ui/ipokerdialog.h"
#include "scl/ui/widgets/cgrid.h"

#include <chrono>

using namespace lobbytest;
using Poker::forms::CMainLobby;
using Poker::gui::IPokerDialog;
using Poker::scl::WIN;

namespace
{

std::string enableTextOf(const Poker::scl::IWindow* window)
{
    // The text comes back through an out parameter, and the return copies it into a std::string
    // before the local buffer is destroyed.
    lum::base::CStringUtf8 text;
    window->getText(text);
    return text.c_str();
}

// Puts the lobby on a clock the test steps by hand. EnableControls ignores calls that come too
// soon after the last effective one, so each test changes the model, calls enable() and then reads
// the controls.
class MainLobbyEnable : public MainLobbyLists
{
protected:
    MainLobbyEnable()
    {
        // The clock is static state of IPokerDialog and the lambda captures this fixture. The
        // destructor has to clear it, or later dialogs would read m_now of a destroyed object.
        IPokerDialog::setSteadyClock([this] { return m_now; });
    }
    ~MainLobbyEnable() override { IPokerDialog::setSteadyClock(nullptr); }

    // Fills the store before the reply is delivered, so the lobby finds the tables in place when
    // it handles the notification on tab 1.
    CMainLobby& startWith(const std::vector<Poker::CTableInfo>& tables)
    {
        CMainLobby& lobby = start();
        m_model.tables.applyTables(tables, 'H', false);
        showTab(lobby, 1);
        lobby.queueNotification(tablesReply('H').get());
        return lobby;
    }
    // A run the rate limit lets through.
    void enable(CMainLobby& lobby)
    {
        // One second is longer than the half-second limit, so this run takes effect however
        // recently the last one did.
        m_now += std::chrono::seconds(1);
        lobby.EnableControls();
    }
    static Poker::scl::IWindow* button(CMainLobby& lobby, int id) { return WIN(lobby.button(id)); }

    std::chrono::steady_clock::time_point m_now{std::chrono::hours(1)};
};

constexpr int kLogin = 40101, kLogout = 40111, kGoto = 10808, kWaitList = 10810;

} // namespace

TEST_F(MainLobbyEnable, AccountButtonsFollowReadinessLoginAndPendingRequests)
{
    CMainLobby& lobby = startWith({});
    ASSERT_NE(lobby.button(kLogout), nullptr) << "the client skin has a logout button";
    const struct
    {
        // Inputs of a row; pending is the id of one outstanding request, and 0 stands for an empty
        // set.
        bool ready, loggedIn;
        int pending;
        // Exactly one of the two buttons shows in each row. Login needs ready and logged out; in
        // the other rows logout takes its place, even before any login. A pending request disables
        // the shown button but does not hide it.
        bool loginShown, loginEnabled, logoutShown, logoutEnabled;
    } cases[] = {
        {false, false, 0, false, false, true, true}, // before the configuration
        {false, false, 5, false, false, true, false}, {true, false, 0, true, true, false, false},
        {true, false, 4, true, false, false, false},  {true, true, 0, false, false, true, true},
        {true, true, 5, false, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "ready " << c.ready << " logged in " << c.loggedIn << " pending " << c.pending);
        m_model.ready = c.ready;
        m_model.loggedIn = c.loggedIn;
        // Cleared for each row so that the previous row's request does not carry over.
        m_model.pending.clear();
        if (c.pending)
            m_model.pending.insert(c.pending);
        enable(lobby);
        EXPECT_EQ(button(lobby, kLogin)->isVisible(), c.loginShown);
        EXPECT_EQ(button(lobby, kLogin)->isEnabled(), c.loginEnabled);
        EXPECT_EQ(button(lobby, kLogout)->isVisible(), c.logoutShown);
        EXPECT_EQ(button(lobby, kLogout)->isEnabled(), c.logoutEnabled);
    }
    // The top buttons wait for the configuration.
    m_model.ready = false;
    enable(lobby);
    EXPECT_FALSE(WIN(&lobby.cashierButton())->isEnabled());
}

TEST_F(MainLobbyEnable, ASecondRunWithinHalfASecondChangesNothing)
{
    CMainLobby& lobby = startWith({});
    m_model.loggedIn = false;
    enable(lobby);
    ASSERT_TRUE(button(lobby, kLogin)->isVisible());
    m_model.loggedIn = true;
    // 100 ms after the effective run the call is dropped, so login stays visible although the
    // model already says logged in.
    m_now += std::chrono::milliseconds(100);
    lobby.EnableControls();
    EXPECT_TRUE(button(lobby, kLogin)->isVisible());
    // Now 100 + 450 = 550 ms since the last effective run, but only 450 ms since the dropped one.
    // The run passes only if a dropped call does not restart the interval.
    m_now += std::chrono::milliseconds(450);
    lobby.EnableControls();
    EXPECT_FALSE(button(lobby, kLogin)->isVisible());
}

TEST_F(MainLobbyEnable, TheWaitListButtonNeedsAFullBalancedTableOnAConnectedServerAndSaysLeaveWhenWaiting)
{
    // The last argument makes the difference: 6 fills the table, 3 leaves seats free.
    Poker::CTableInfo full = table(1, 'H', 0, 6);
    Poker::CTableInfo free = table(2, 'H', 0, 3);
    CMainLobby& lobby = startWith({full, free});
    m_model.loggedIn = true;
    m_model.player = 77;
    m_model.connectedTables = {1, 2};
    Poker::scl::CGrid& grid = *lobby.visibleGrid(1);
    // selectRow takes a row index, not a table id, so the rows are looked up by id.
    const int fullRow = lobby.tables().GetIdxById(1);
    const int freeRow = lobby.tables().GetIdxById(2);

    enable(lobby);
    EXPECT_FALSE(button(lobby, kGoto)->isEnabled()) << "no row selected";
    EXPECT_FALSE(button(lobby, kWaitList)->isEnabled());

    grid.selectRow(fullRow);
    enable(lobby);
    EXPECT_TRUE(button(lobby, kGoto)->isEnabled());
    EXPECT_TRUE(button(lobby, kWaitList)->isEnabled());
    EXPECT_TRUE(button(lobby, kWaitList)->isVisible());
    EXPECT_EQ(enableTextOf(button(lobby, kWaitList)), "Join waiting list");

    // The entry carries player id 77, the same as m_model.player, which is what turns the text to
    // leave.
    m_model.tables.addToWaitList(1, 77, "me", "", "");
    enable(lobby);
    EXPECT_EQ(enableTextOf(button(lobby, kWaitList)), "Leave waiting list");

    // Each condition alone turns it off, and the text goes back to join.
    m_model.pending = {12};
    enable(lobby);
    EXPECT_FALSE(button(lobby, kWaitList)->isEnabled());
    EXPECT_EQ(enableTextOf(button(lobby, kWaitList)), "Join waiting list");
    m_model.pending.clear();
    // Table 2 stays connected, so it is the selected table's own connection that counts.
    m_model.connectedTables = {2};
    enable(lobby);
    EXPECT_FALSE(button(lobby, kWaitList)->isEnabled());
    // Table 1 is connected again, which leaves the pending request as the only reason for the
    // go-to button to be off.
    m_model.connectedTables = {1, 2};
    m_model.pending = {9};
    enable(lobby);
    EXPECT_FALSE(button(lobby, kGoto)->isEnabled()) << "a pending table selection";
    m_model.pending.clear();

    grid.selectRow(freeRow);
    enable(lobby);
    EXPECT_TRUE(button(lobby, kGoto)->isEnabled());
    EXPECT_FALSE(button(lobby, kWaitList)->isEnabled()) << "a table with free seats";
}

// A rummy table keeps no wait list: the Rummy tab's list has no Waiting column and the button is
// away, whether the chosen table (points, pool or deals) is full or not; back on Hold'em a full
// table offers it again.
TEST_F(MainLobbyEnable, TheRummyTabOffersNoWaitListForAFullRummyTable)
{
    // Uses start() because startWith() would load the store for Hold'em and open tab 1.
    CMainLobby& lobby = start();
    m_model.loggedIn = true;
    m_model.player = 77;
    m_model.connectedTables = {1, 2, 3, 4, 5};
    m_model.tables.applyTables({table(1, 'A', 0, 6), table(2, 'V', 0, 6), table(3, 'W', 0, 6),
                                table(4, 'A', 0, 2), table(5, 'H', 0, 6)},
                               0, false);
    showTab(lobby, 29);
    lobby.queueNotification(tablesReply(0).get());
    // Five tables are in the store, and the Hold'em table 5 is filtered out of this tab.
    ASSERT_EQ(lobby.tables().FltCount(), 4u);
    Poker::scl::CGrid& grid = *lobby.visibleGrid(29);
    // findColumn gives a negative index for a column that is not there.
    EXPECT_LT(grid.findColumn("waiting"), 0) << "a Waiting column over the rummy list";
    EXPECT_GE(lobby.visibleGrid(1)->findColumn("waiting"), 0) << "the Hold'em list's Waiting column";
    enable(lobby);
    EXPECT_FALSE(button(lobby, kWaitList)->isVisible()) << "no row chosen";
    for (uint32_t id : {1u, 2u, 3u, 4u})
    {
        SCOPED_TRACE(id);
        grid.selectRow(lobby.tables().GetIdxById(id));
        enable(lobby);
        // An enabled go-to button shows that the selection took effect, so the missing wait-list
        // button is due to the game and not to an empty selection.
        EXPECT_TRUE(button(lobby, kGoto)->isEnabled());
        EXPECT_FALSE(button(lobby, kWaitList)->isVisible());
        EXPECT_FALSE(button(lobby, kWaitList)->isEnabled());
    }

    showTab(lobby, 1);
    lobby.queueNotification(tablesReply('H').get());
    // The row is looked up after the tab switch and its reply, since the list now holds other
    // tables than on the Rummy tab.
    lobby.visibleGrid(1)->selectRow(lobby.tables().GetIdxById(5));
    enable(lobby);
    EXPECT_TRUE(button(lobby, kWaitList)->isVisible());
    EXPECT_TRUE(button(lobby, kWaitList)->isEnabled());
}

TEST_F(MainLobbyEnable, TheTitleNamesTheLoggedInPlayerAndTheCaptionCountsTheTables)
{
    CMainLobby& lobby = startWith({table(1, 'H'), table(2, 'H'), table(3, 'H')});
    m_model.loggedIn = false;
    enable(lobby);
    EXPECT_EQ(enableTextOf(lobby.dialogWindow()), "Kav Poker");
    m_model.loggedIn = true;
    m_model.name = "lobbyplayer";
    m_model.title = "Room";
    enable(lobby);
    // Logged in, the title is the model's title and the player's name joined by a dash; logged
    // out, it is a fixed text.
    EXPECT_EQ(enableTextOf(lobby.dialogWindow()), "Room - lobbyplayer");
    Poker::scl::IWindow* caption = WIN(lobby.staticAt("/lbltableslist"));
    if (caption && caption->isWindow())
    {
        EXPECT_EQ(enableTextOf(caption), "Tables: 3");
    }
}

TEST_F(MainLobbyEnable, TheConnectionImageShowsTheQualityRowAndIgnoresOutOfRangeValues)
{
    CMainLobby& lobby = startWith({});
    // The row is 4 minus the quality, so 0 gives 4 and 4 gives 0. The order matters for the last
    // pair: 7 is out of range and leaves the row at 2, as set by the pair before it.
    for (const auto& [quality, row] : {std::pair{0, 4}, {4, 0}, {2, 2}, {7, 2}})
    {
        m_model.quality = quality;
        enable(lobby);
        EXPECT_EQ(lobby.connectionState().stateRow(), row) << "quality " << quality;
    }
}
