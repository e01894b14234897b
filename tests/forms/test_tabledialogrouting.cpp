// The table window's routing of the data model's notifications: which step each kind runs under
// its condition (this table, this tournament, this game), what reaches the dialog framework, and
// a step that destroys the window.
#include "tabledialogfixture.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cgameposition.h"
#include "table/cgamedatahelperbase.h"
#include "scl/ui/istatic.h"

#include <memory>
#include <string>

namespace tabletest
{

using Poker::cdm::CNotification;
using Poker::forms::CTableDialog;
using Step = Poker::gui::CTableDialogBase::ENotificationStep;

namespace
{

// Counts what reaches the dialog framework (it ends every notification in EnableControls), and
// destroys its own window from the table-update step when asked.
class CRoutedTableDialog : public CTableDialog
{
public:
    using CTableDialog::CTableDialog;

    // Counts first and then calls the base, so a notification that gets as far as the framework
    // shows up as one more call. Opening the window may add calls of its own, which is why the
    // tests compare with a value read just before they queue something.
    void EnableControls() override
    {
        ++m_frameworkCalls;
        CTableDialog::EnableControls();
    }
    void updateWindowCaption() override
    {
        if (m_destroyInCaption)
        {
            // Cleared before the window goes, so a caption update that arrives during
            // destroyWindow() takes the normal path and does not destroy again. The base caption
            // code is skipped because its window no longer exists.
            m_destroyInCaption = false;
            destroyWindow();
            return;
        }
        CTableDialog::updateWindowCaption();
    }

    int m_frameworkCalls = 0;
    bool m_destroyInCaption = false;
};

// Chooses the requester that notice() sets: none leaves it unset, thisGame takes the position held
// by the window under test, and otherGame takes a position that belongs to the fixture.
enum class EOwner
{
    none,
    thisGame,
    otherGame
};

// Has to differ from the table id, because one row below sends the table's id with a tournament
// notification and expects no match.
constexpr uint32_t kTournamentId = 7;

} // namespace

class TableDialogRoutingTest : public TableDialogTest
{
protected:
    // Builds a notification without queueing it. EOwner::thisGame reads m_window, so the window
    // must already be open; the other two owners do not need one.
    std::unique_ptr<CNotification> notice(int kind, uint32_t objectId, EOwner owner = EOwner::none,
                                          int32_t intParam = 0) const
    {
        auto n = std::make_unique<CNotification>(kind);
        n->setObjectId(objectId);
        n->setIntParam(intParam);
        if (owner == EOwner::thisGame)
            n->setRequester(&m_window->dataHelper()->position());
        else if (owner == EOwner::otherGame)
            n->setRequester(&m_otherGame);
        return n;
    }

    CRoutedTableDialog* m_window = nullptr;
    // A member rather than a local, so its address stays valid for as long as a test holds a
    // notification that carries it.
    Poker::cdm::CGamePosition m_otherGame;
};

// A kind with a condition gets a matching row and rows that break the condition in one respect.
// For example, ntGameDealStarted with this table and thisGame gives handCaptions, while the same
// kind with table + 1 or with otherGame gives none. The rows ask notificationStep directly instead
// of queueing.
TEST_F(TableDialogRoutingTest, EachRowRunsItsStepOnlyWhenItsConditionHolds)
{
    m_window = m_host.openAs<CRoutedTableDialog>(m_host.tournamentTable(kTournamentId));
    ASSERT_NE(m_window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    const uint32_t table = kavtest::CTableHost::kTableId;
    const uint32_t otherTable = table + 1;
    const struct
    {
        int kind;
        uint32_t objectId;
        EOwner owner;
        Step step;
    } rows[] = {
        // 1, 2: this game.
        {CNotification::ntGameDealStarted, table, EOwner::thisGame, Step::handCaptions},
        {CNotification::ntGameDealStarted, table, EOwner::otherGame, Step::none},
        {CNotification::ntGameDealStarted, table, EOwner::none, Step::none},
        {CNotification::ntGameDealStarted, otherTable, EOwner::thisGame, Step::none},
        {CNotification::ntGameShowDownStarted, table, EOwner::thisGame, Step::handCaptions},
        {CNotification::ntGameShowDownStarted, table, EOwner::otherGame, Step::none},
        // 3: this game.
        {CNotification::ntGameWaitStarted, table, EOwner::thisGame, Step::waitStarted},
        {CNotification::ntGameWaitStarted, table, EOwner::otherGame, Step::none},
        {CNotification::ntGameWaitStarted, otherTable, EOwner::thisGame, Step::none},
        // 4: this table, whoever owns it.
        {CNotification::ntTableUpdated, table, EOwner::none, Step::tableUpdated},
        {CNotification::ntTableUpdated, table, EOwner::otherGame, Step::tableUpdated},
        {CNotification::ntTableUpdated, otherTable, EOwner::none, Step::none},
        // 5: this game.
        {CNotification::ntGameAvatarChanged, table, EOwner::thisGame, Step::avatarChanged},
        {CNotification::ntGameAvatarChanged, table, EOwner::otherGame, Step::none},
        {CNotification::ntGameAvatarChanged, otherTable, EOwner::thisGame, Step::none},
        // 6: this tournament.
        {CNotification::ntPlayerInTournamentStatus, kTournamentId, EOwner::none, Step::finalTable},
        {CNotification::ntPlayerInTournamentStatus, kTournamentId + 1, EOwner::none, Step::none},
        {CNotification::ntPlayerInTournamentStatus, table, EOwner::none, Step::none},
        // 7, 8: any player.
        {CNotification::ntAvatarDownloadFailed, 1234, EOwner::none, Step::avatarFailed},
        {CNotification::ntAvatarDownloaded, 1234, EOwner::none, Step::avatarReady},
        // 9: this table.
        {CNotification::ntPlayersAwaitingRebuy, table, EOwner::none, Step::seatsCountdown},
        {CNotification::ntPlayersAwaitingRebuy, otherTable, EOwner::none, Step::none},
        // 10: always.
        {CNotification::ntSoundSchemeChanged, 0, EOwner::none, Step::soundSettings},
        // 11: always; the step tests the table itself.
        {CNotification::ntTablesListUpdated, 0, EOwner::none, Step::tablesListUpdated},
        {CNotification::ntTablesListUpdated, 99, EOwner::none, Step::tablesListUpdated},
        // Kinds the table does not route.
        {CNotification::ntGameNew, table, EOwner::thisGame, Step::none},
        {CNotification::ntLobbyStateUpdated, table, EOwner::none, Step::none},
    };
    for (const auto& r : rows)
    {
        // The rows share one expectation, so the trace is what tells a failing row apart; the
        // owner prints as its number, for example 2 for otherGame.
        SCOPED_TRACE(std::to_string(r.kind) + " object " + std::to_string(r.objectId) + " owner " +
                     std::to_string(int(r.owner)));
        EXPECT_EQ(m_window->notificationStep(notice(r.kind, r.objectId, r.owner).get()), r.step);
    }
}

// Object id 0 is the edge case: a plain comparison with an unset tournament id of zero would match
// it, and the step has to be none all the same.
TEST_F(TableDialogRoutingTest, ACashTableHasNoTournamentToMatch)
{
    m_window = m_host.openAs<CRoutedTableDialog>(m_host.cashTable());
    ASSERT_NE(m_window, nullptr);
    EXPECT_EQ(m_window->notificationStep(notice(CNotification::ntPlayerInTournamentStatus, 0).get()),
              Step::none);
}

TEST_F(TableDialogRoutingTest, ADealOfAnotherGameStateReachesOnlyTheFramework)
{
    m_window = m_host.openAs<CRoutedTableDialog>(m_host.cashTable());
    ASSERT_NE(m_window, nullptr);
    Poker::scl::IWindow* caption = Poker::scl::WIN(m_window->currentHandLabel());
    ASSERT_TRUE(caption != nullptr && caption->isWindow());
    const uint32_t table = kavtest::CTableHost::kTableId;

    // A marker text that the dialog would not write itself, so any caption update becomes visible
    // as a difference.
    caption->setText("unchanged");
    const int before = m_window->m_frameworkCalls;
    m_window->queueNotification(notice(CNotification::ntGameDealStarted, table, EOwner::otherGame).get());
    EXPECT_EQ(caption->text().toStdString(), "unchanged");
    EXPECT_EQ(m_window->m_frameworkCalls, before + 1);

    // The same kind and table id as before, with only the requester changed. This shows that the
    // first notification was held back by its owner and not by a caption that never updates.
    m_window->queueNotification(notice(CNotification::ntGameDealStarted, table, EOwner::thisGame).get());
    EXPECT_NE(caption->text().toStdString(), "unchanged");
    EXPECT_EQ(m_window->m_frameworkCalls, before + 2);
}

TEST_F(TableDialogRoutingTest, AStepThatDestroysTheWindowStopsTheRouting)
{
    m_window = m_host.openAs<CRoutedTableDialog>(m_host.cashTable());
    ASSERT_NE(m_window, nullptr);
    const int before = m_window->m_frameworkCalls;
    m_window->m_destroyInCaption = true;
    m_window->queueNotification(notice(CNotification::ntTableUpdated, kavtest::CTableHost::kTableId).get());
    // Destroying the window leaves the dialog object alive, so its members can still be read here.
    // An unchanged count proves that routing stopped after the step and did not go on to
    // EnableControls().
    EXPECT_FALSE(m_window->isWindow());
    EXPECT_EQ(m_window->m_frameworkCalls, before);
}

TEST_F(TableDialogRoutingTest, AWindowTakesTheGameNotificationsOfItsOwnWalkAndNotAnothers)
{
    m_host.m_options.animation = false;
    m_window = m_host.openAs<CRoutedTableDialog>(m_host.cashTable());
    ASSERT_NE(m_window, nullptr);
    CTableDialog& other = m_host.make(m_host.cashTable());
    Poker::cdm::CNotificationQueue& queue = m_host.m_model.m_queue;
    // Empties the queue of whatever opening the two windows left there, so the deals counted below
    // come from the walk alone.
    while (queue.takeFront())
    {
    }
    m_host.m_fixtures.recordHoldemHand();
    // Walks the first window alone over the recorded hand. The second window is open on a cash
    // table too, but its data helper does not move.
    m_window->moveToNextStep(false);

    int deals = 0;
    while (std::unique_ptr<CNotification> n = queue.takeFront())
    {
        if (n->kind() != CNotification::ntGameDealStarted)
            continue;
        ++deals;
        EXPECT_EQ(m_window->notificationStep(n.get()), Step::handCaptions);
        EXPECT_EQ(other.notificationStep(n.get()), Step::none);
    }
    // Without at least one deal the expectations inside the loop would never run and the test
    // would pass without checking anything.
    EXPECT_GE(deals, 1);
}

} // namespace tabletest
