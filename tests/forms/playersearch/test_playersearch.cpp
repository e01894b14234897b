// Finding a player: the empty nickname, the search of a nickname given at opening, stale answers,
// one row per table, the placeholder row of nobody and of a player at no table, Open table only for
// the answer's cash rows (an open window comes forward), the profile page and the invitation, the
// Find button of the modal dialog, and a skin without the optional controls.
#include "playersearchfixture.h"

#include "../editedskin.h"

#include <QTimer>

namespace playersearchtest
{

using D = CPlayerSearchDialog;

// Gives these tests a suite name of their own and adds nothing to the fixture.
class PlayerSearchTest : public PlayerSearchFixture
{
};

TEST_F(PlayerSearchTest, AnEmptyNickWarnsAndAsksNothing)
{
    open();
    settle();
    click(D::kFindId);
    // Has to be an ASSERT, since the next line reads the first text and would index an empty list
    // if no box had appeared.
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "Please enter the player's nick.");
    EXPECT_TRUE(m_services.nicks.empty());
    // Still the starting value, so no request number was taken either.
    EXPECT_EQ(m_dialog->requestId(), 0u);
}

// The search is put off to the event loop: right after open() the edit already holds the nickname
// but no request has gone out, and settle() lets it happen.
TEST_F(PlayerSearchTest, ANickGivenAtOpeningIsSearchedOnceTheDialogShows)
{
    open("Orion");
    EXPECT_TRUE(m_services.nicks.empty());
    EXPECT_EQ(Poker::scl::WIN(m_dialog->nickEdit())->text(), "Orion");
    settle();
    // Comparing the whole list proves that exactly one request was sent, not just that one was.
    ASSERT_EQ(m_services.nicks, (std::vector<std::string>{"Orion"}));
    // The searched nickname is also left in the shared static member, which SetUp emptied.
    EXPECT_EQ(Poker::utils::TablesListPresentationManager::searchedNick, "Orion");
    // Waiting: nothing listed, nothing to press.
    EXPECT_TRUE(m_dialog->rows().empty());
    EXPECT_FALSE(enabled(D::kInviteId));
    EXPECT_FALSE(enabled(D::kOpenTableId));
}

// Two searches run one after the other and get the numbers 101 and 102. Answers to both are
// stored, then announced in order, and the first must leave no trace.
TEST_F(PlayerSearchTest, OnlyTheAnswerToTheLastSearchIsShown)
{
    m_services.tables = {{5, table(5, "Alpha")}, {6, table(6, "Beta")}};
    open();
    settle();
    type("First");
    click(D::kFindId);
    const uint32_t first = m_dialog->requestId();
    type("Second");
    click(D::kFindId);
    const uint32_t second = m_dialog->requestId();
    // With equal numbers the stale answer could not be told from the current one and the rest
    // would prove nothing.
    ASSERT_NE(first, second);
    EXPECT_EQ(m_services.nicks, (std::vector<std::string>{"First", "Second"}));
    m_services.answer(first, 11, {5});
    m_services.answer(second, 12, {6});
    // The stored answer to 101 names a known table, so the empty list below comes from the number
    // being out of date and not from missing data.
    deliver(first);
    EXPECT_TRUE(m_dialog->rows().empty());
    EXPECT_EQ(m_dialog->foundPlayerId(), 0u);
    deliver(second);
    ASSERT_EQ(m_dialog->rows().size(), 1u);
    EXPECT_EQ(m_dialog->rows()[0].m_tableId, 6u);
    EXPECT_EQ(m_dialog->foundPlayerId(), 12u);
    EXPECT_EQ(cell(0, "name"), "Beta");
    // The nickname cell shows the text of the search that was answered.
    EXPECT_EQ(cell(0, "nick"), "Second");
}

TEST_F(PlayerSearchTest, ATableReportedTwiceIsOneRow)
{
    m_services.tables = {{5, table(5, "Alpha")}, {7, table(7, "Gamma")}};
    open("Orion");
    settle();
    // Built by hand because answer() passes each id through addTableEntry() with entry 0 and so
    // cannot list one table twice.
    Poker::cdm::CPlayerTablesResult result;
    result.requestId = m_dialog->requestId();
    result.playerId = 11;
    // Two entries at table 5 make one table entry; the same table listed again is still one row.
    Poker::cdm::CPlayerTablesRequests::addTableEntry(result, 5, 0);
    Poker::cdm::CPlayerTablesRequests::addTableEntry(result, 5, 1);
    Poker::cdm::CPlayerTablesRequests::addTableEntry(result, 7, 0);
    // Goes around addTableEntry(), which would merge the entry. The list is now 5, 7, 5 and must
    // still give two rows.
    result.tables.push_back(result.tables.front());
    m_services.answers[result.requestId] = result;
    deliver(result.requestId);
    ASSERT_EQ(m_dialog->rows().size(), 2u);
    // The grid's own count has to agree with the dialog's row list.
    EXPECT_EQ(m_dialog->grid()->rowCount(), 2);
    EXPECT_NE(rowOf(5), -1);
    EXPECT_NE(rowOf(7), -1);
}

// An answer without tables still yields one row, with table id 0. Its nickname cell and the
// buttons tell the two cases apart: player 0 is nobody, player 11 exists but is not seated.
TEST_F(PlayerSearchTest, ThePlaceholderRowSaysWhetherThePlayerWasFound)
{
    struct Case
    {
        uint32_t playerId;
        const char* nickCell;
        bool inviteAndProfile;
    };
    const Case cases[] = {{0, "No player found", false}, {11, "Orion", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.playerId);
        // With an address present, a disabled profile button must be due to the missing player and
        // not to a missing page.
        m_services.endpoints["PlayerProfileURL"] = "https://room.example/profile";
        open("Orion");
        settle();
        m_services.answer(m_dialog->requestId(), c.playerId, {});
        deliver(m_dialog->requestId());
        ASSERT_EQ(m_dialog->rows().size(), 1u);
        EXPECT_EQ(m_dialog->rows()[0].m_tableId, 0u);
        EXPECT_EQ(cell(0, "nick"), c.nickCell);
        EXPECT_EQ(enabled(D::kInviteId), c.inviteAndProfile);
        EXPECT_EQ(enabled(D::kViewProfileId), c.inviteAndProfile);
        select(0);
        EXPECT_FALSE(enabled(D::kOpenTableId));
        // The button is disabled, so the click has to end without a table being opened.
        click(D::kOpenTableId);
        EXPECT_TRUE(m_services.opened.empty());
        // The next case starts with a fresh dialog and a new request number.
        close();
    }
}

TEST_F(PlayerSearchTest, OpenTableOpensOnlyTheAnswersCashTables)
{
    // Table 6 carries tournament id 900 and table 5 carries 0, so one answer holds both kinds of
    // row.
    m_services.tables = {{5, table(5, "Cash")}, {6, table(6, "Tournament table", 900)}};
    open("Orion");
    settle();
    m_services.answer(m_dialog->requestId(), 11, {5, 6});
    deliver(m_dialog->requestId());
    ASSERT_EQ(m_dialog->rows().size(), 2u);
    select(rowOf(6));
    EXPECT_FALSE(enabled(D::kOpenTableId));
    // A double click is a second way to open a table and does not pass through the disabled
    // button, so its handler has to refuse the tournament row by itself.
    m_dialog->gridRowDblClicked(m_dialog->grid(), rowOf(6), 0);
    EXPECT_TRUE(m_services.opened.empty());
    select(rowOf(5));
    EXPECT_TRUE(enabled(D::kOpenTableId));
    click(D::kOpenTableId);
    EXPECT_EQ(m_services.opened, (std::vector<uint32_t>{5}));
    // answer() stored entry 0, and the recorder started at 99, so this value came from the call.
    EXPECT_EQ(m_services.lastEntry, 0u);
    EXPECT_EQ(m_services.lastOwner, m_dialog.get());
    EXPECT_EQ(m_services.serverRefs, (std::vector<uint32_t>{5}));
    EXPECT_TRUE(m_dialog->holdsServer());
    // The table's window is open now: it comes forward, and the server reference is taken anew.
    m_services.openWindows.insert("5_e");
    m_dialog->gridRowDblClicked(m_dialog->grid(), rowOf(5), 0);
    // Unchanged: no second window was asked for, although the server reference was requested
    // again.
    EXPECT_EQ(m_services.opened, (std::vector<uint32_t>{5}));
    EXPECT_EQ(m_services.activated, (std::vector<std::string>{"5_e"}));
    EXPECT_EQ(m_services.serverRefs, (std::vector<uint32_t>{5, 5}));
    // Closing lets the server go.
    m_dialog->closeForm(0);
    // The dialog object still exists after its form has closed, which is why holdsServer() can be
    // asked below.
    settle();
    EXPECT_FALSE(m_dialog->holdsServer());
}

// A null page marks an address that must not be opened. For the http and https cases the player id
// is added as a parameter.
TEST_F(PlayerSearchTest, TheProfileCarriesThePlayerIdAndOnlyWebAddressesOpen)
{
    const struct
    {
        const char* endpoint;
        const char* page;
    } cases[] = {{"https://room.example/profile", "https://room.example/profile playerId=4242"},
                 {"http://127.0.0.1:8080/p", "http://127.0.0.1:8080/p playerId=4242"},
                 {"ftp://room.example/profile", nullptr},
                 {"file:///etc/passwd", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.endpoint);
        // The services outlive each dialog, so pages from the case before have to be removed. The
        // endpoint needs no such step because it is overwritten.
        m_services.pages.clear();
        m_services.endpoints["PlayerProfileURL"] = c.endpoint;
        open("Orion");
        settle();
        m_services.answer(m_dialog->requestId(), 4242, {});
        deliver(m_dialog->requestId());
        // The click is made in each case and only the result is checked, so it does not matter
        // whether the dialog disables the button or refuses the address.
        click(D::kViewProfileId);
        if (c.page)
            EXPECT_EQ(m_services.pages, (std::vector<std::string>{c.page}));
        else
            EXPECT_TRUE(m_services.pages.empty());
        close();
    }
}

TEST_F(PlayerSearchTest, InviteAsksTheInvitationForTheFoundPlayer)
{
    open("Orion");
    settle();
    m_services.answer(m_dialog->requestId(), 4242, {});
    deliver(m_dialog->requestId());
    click(D::kInviteId);
    // Both the id from the answer and the nickname from the search must reach the invitation.
    EXPECT_EQ(m_services.invitations, (std::vector<std::string>{"4242 Orion"}));
    EXPECT_EQ(m_services.lastOwner, m_dialog.get());
}

TEST_F(PlayerSearchTest, FindInTheModalDialogSearchesAndKeepsItOpen)
{
    // The dialog is a local one because doModal() creates and runs the window itself. The helpers
    // type() and click() work on m_dialog and cannot be used here.
    CPlayerSearchDialog dialog(&m_session, &m_pump, CStringUtf8());
    bool stillOpen = false;
    // doModal() does not return until the dialog closes, so the user's steps are queued beforehand
    // and run once its event loop is turning.
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* edit = qobject_cast<QWidget*>(Poker::scl::WIN(dialog.nickEdit())->qObject());
                           QTest::keyClicks(edit, "Orion");
                           QTest::keyClick(edit, Qt::Key_Return);
                           settle();
                           // Noted before the close button is pressed, since the window is gone by
                           // the time the checks after doModal() run.
                           stillOpen = dialog.isWindow() && Poker::scl::WIN(&dialog)->isVisible();
                           auto* close =
                               qobject_cast<QWidget*>(Poker::scl::WIN(dialog.button(D::kCloseId))->qObject());
                           QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
                       });
    // The result of the close button. Had Return closed the dialog, stillOpen would be false.
    EXPECT_EQ(dialog.doModal(nullptr), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(m_services.nicks, (std::vector<std::string>{"Orion"}));
}

TEST_F(PlayerSearchTest, ASkinWithoutTheOptionalControlsLoads)
{
    // Both removals are joined into one list so that a single edited skin lacks the two controls.
    // It has to be in place before open() builds the form.
    SkinEdits edits = CEditedLayout::without("button-view");
    for (const auto& e : CEditedLayout::without("st-find-player"))
        edits.push_back(e);
    CEditedSkin skin(edits);
    open("Orion");
    settle();
    ASSERT_TRUE(m_dialog->isWindow());
    // button() still returns an object for a control the skin lacks, but one without a window.
    EXPECT_FALSE(Poker::scl::WIN(m_dialog->button(D::kViewProfileId))->isWindow());
    m_services.answer(m_dialog->requestId(), 4242, {});
    deliver(m_dialog->requestId());
    EXPECT_TRUE(enabled(D::kInviteId));
    // Called directly because there is no button to press. The test requires that the call returns
    // without the optional controls.
    m_dialog->viewProfile();
}

} // namespace playersearchtest
