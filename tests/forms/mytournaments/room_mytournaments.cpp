// The player's tournaments and the find-tournament dialog over a started application manager against
// the local room: the window lists the account's three registrations, unregister-all sends three
// requests and closes once the room accepted them; a tournament found by its id opens its lobby with
// the room's record.
#include "../roomappstart.h"

#include "messageboxresponder.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/findtournament/cfindtournament.h"
#include "forms/mytournaments/cmytournamentsdialog.h"
#include "forms/mytournaments/imytournamentsservices.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace roommytournamentstest
{

using Poker::forms::CFindTournament;
using Poker::forms::CMyTournamentsDialog;
using Poker::forms::IMyTournamentsServices;

// The three scheduled tournaments of the room's default description, all registering.
const uint32_t kScheduled[] = {101, 102, 103};

// The application's services, with the tournament lobbies the forms open recorded instead of shown
// (the test has no session UI).
class CLobbyRecordingServices : public IMyTournamentsServices
{
public:
    // Keeps a reference, so the wrapped services must outlive this object. Every call is passed on
    // except showTournamentLobby().
    explicit CLobbyRecordingServices(IMyTournamentsServices& app) : m_app(app) {}

    Poker::cdm::IClientSessionState* session() override { return m_app.session(); }
    Poker::cc::CNotificationPump* pump() override { return m_app.pump(); }
    bool isLoggedIn() const override { return m_app.isLoggedIn(); }
    uint32_t playerId() const override { return m_app.playerId(); }
    std::vector<Poker::CTournamentInfo> playerTournaments(uint32_t playerId) const override
    {
        return m_app.playerTournaments(playerId);
    }
    Poker::CTournamentInfoEx tournamentInfo(uint32_t id) const override { return m_app.tournamentInfo(id); }
    size_t countMyTournamentEntries(uint32_t id) const override { return m_app.countMyTournamentEntries(id); }
    bool hasPendingRequest(int typeId) const override { return m_app.hasPendingRequest(typeId); }
    void requestPlayerTournaments(uint32_t playerId, const void* requester) override
    {
        // The form's own requester goes through unchanged here and in the requests below; putting
        // this wrapper's address in its place would make replies name the wrong requester.
        m_app.requestPlayerTournaments(playerId, requester);
    }
    void requestTournamentsList(int32_t type, const void* requester) override
    {
        m_app.requestTournamentsList(type, requester);
    }
    void requestUnregisterInTournament(uint32_t id, uint32_t entry, const void* requester) override
    {
        m_app.requestUnregisterInTournament(id, entry, requester);
    }
    void requestLobbyTournamentInfo(uint32_t id, const void* requester) override
    {
        m_app.requestLobbyTournamentInfo(id, requester);
    }
    void requestTournamentPrizeDistribution(uint32_t id, const void* requester) override
    {
        m_app.requestTournamentPrizeDistribution(id, requester);
    }
    void showTournamentLobby(uint32_t id, bool playerRegistered) override
    {
        lobbies.emplace_back(id, playerRegistered);
        // The record is copied at the moment the lobby is asked for, so the test sees what the
        // store held then, whatever updates follow.
        shownRecords.push_back(m_app.tournamentInfo(id));
    }

    // Both vectors grow in the same call, so equal indexes describe the same lobby.
    std::vector<std::pair<uint32_t, bool>> lobbies;
    std::vector<Poker::CTournamentInfoEx> shownRecords;

private:
    IMyTournamentsServices& m_app;
};

class RoomMyTournaments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion ends SetUp and skips the test body, but TearDown still runs, so
        // TearDown has to cope with services that were not installed.
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager));
        Poker::forms::setMyTournamentsServices(&m_services);
    }
    void TearDown() override
    {
        // The order counts: the dialogs go first, while the services and the data model they use
        // still exist, and the application stops last.
        CMyTournamentsDialog::destroyInstances();
        Poker::forms::setMyTournamentsServices(nullptr);
        // Objects given to deleteLater() wait for an event loop to free them. Sending these events
        // here frees them before the manager is stopped, not at some later point in another test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    // The scheduled tournaments the store says the player is registered in.
    std::vector<uint32_t> registeredScheduled()
    {
        std::vector<uint32_t> ids;
        // Tournaments outside the scheduled three are passed over, so other registrations of the
        // account do not disturb the counts. Sorting makes the result independent of the store's
        // order.
        for (const Poker::CTournamentInfo& t :
             model().tournamentsStore()->getPlayerTournaments(model().playerId()))
            if (t.m_playerRegistered &&
                std::find(std::begin(kScheduled), std::end(kScheduled), t.m_id) != std::end(kScheduled))
                ids.push_back(t.m_id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    size_t roomCount(const std::string& text) const
    {
        const std::string talk = m_room.conversation();
        size_t count = 0;
        // The search goes on one character after each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa". It works on a copy of the conversation, which stays the same
        // during the count.
        for (size_t at = talk.find(text); at != std::string::npos; at = talk.find(text, at + 1))
            ++count;
        return count;
    }
    // The player enters the three scheduled tournaments; the store then lists them as his.
    ::testing::AssertionResult registerInThree()
    {
        // The list is requested first, and the registrations are sent only once the store holds a
        // record for all three ids.
        model().requestTournamentsList(-1, m_manager.requester());
        if (!roomapptest::until(
                [&]
                {
                    // For an id the store does not know, the returned record carries a different
                    // m_id, so the comparison tells whether the record has arrived.
                    for (uint32_t id : kScheduled)
                        if (model().tournamentsStore()->getTournamentInfo(id).m_id != id)
                            return false;
                    return true;
                }))
            return ::testing::AssertionFailure() << "no tournament list\n" << m_room.conversation();
        for (uint32_t id : kScheduled)
            model().requestRegisterInTournament(id, 0, lum::base::CStringUtf8(), 0, m_manager.requester());
        const bool listed = roomapptest::until(
            [&]
            {
                // The condition asks as well as checks: each time no request of type 246 is
                // pending it sends a new one. A list fetched before the room had handled all the
                // registrations is therefore replaced by a later one, without requests piling up.
                if (!model().hasPendingRequest(246, 0))
                    model().requestPlayerTournaments(model().playerId(), m_manager.requester());
                return registeredScheduled().size() == 3;
            });
        if (!listed)
            return ::testing::AssertionFailure() << "not registered in the three\n" << m_room.conversation();
        return ::testing::AssertionSuccess();
    }

    roomtest::Room m_room{{}, {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    // Declared after the room, home and window doubles that startApp() receives, so it is
    // destroyed before them.
    Poker::cc::CAppManager m_manager{nullptr};
    // Built with the fixture, before SetUp installs it, so it wraps the services that were in
    // place until then. Were it to wrap itself, each forwarded call would recurse without end.
    CLobbyRecordingServices m_services{Poker::forms::myTournamentsServices()};
};

// Follows the registrations through three places: the window's rows, the requests the room logged
// and, at the end, the store.
TEST_F(RoomMyTournaments, TheWindowListsTheRegistrationsAndUnregisterAllSendsThreeRequests)
{
    ASSERT_TRUE(registerInThree());
    CMyTournamentsDialog* window = CMyTournamentsDialog::open();
    ASSERT_NE(window, nullptr);
    window->showWindowImmediately(true);
    ASSERT_TRUE(roomapptest::until(
        [&]
        {
            // A negative index means the id has no row yet. The wait is for the three ids and not
            // for a row count, so additional rows would not upset it.
            for (uint32_t id : kScheduled)
                if (window->tournaments().GetIdxById(id) < 0)
                    return false;
            return true;
        }))
        << "rows: " << window->tournaments().FltCount();
    EXPECT_EQ(window->rowUnregisterButtons().size(), window->tournaments().FltCount());

    const std::string unregisterIn = "\"dir\":\"in\",\"type\":\"UnregisterInTournament\"";
    // The baseline is taken before the box is ticked, so the difference below holds just the
    // requests this window causes.
    const size_t before = roomCount(unregisterIn);
    // Has to live until the window has closed, since it answers the message boxes that come up on
    // the way.
    Poker::testsupport::CMessageBoxResponder yes(true);
    window->unregisterAllCheckBox()->setCheckState(true, false);
    window->buttonClicked(window->closeButton());
    EXPECT_TRUE(roomapptest::until([&] { return window->closeResult() == CMyTournamentsDialog::kCloseId; }))
        << m_room.conversation();
    EXPECT_FALSE(window->unregisterFailed());
    // One request for each tournament's only entry, each accepted by the room.
    EXPECT_EQ(roomCount(unregisterIn) - before, 3u) << m_room.conversation();
    // A closed window does not prove that the store has caught up, so the player's list is
    // requested again until none of the three is marked as registered.
    EXPECT_TRUE(roomapptest::until(
        [&]
        {
            if (!model().hasPendingRequest(246, 0))
                model().requestPlayerTournaments(model().playerId(), m_manager.requester());
            return registeredScheduled().empty();
        }));
}

// Nothing is registered in this test, which is why the lobby is expected with the flag false.
TEST_F(RoomMyTournaments, AnIdFoundOpensItsLobbyWithTheRoomsRecord)
{
    // The dialog gets only the session and the pump here. Its lobby call is recorded because SetUp
    // made m_services the global services.
    CFindTournament dialog(m_services.session(), m_services.pump());
    dialog.createTopLevelForm(nullptr);
    dialog.showWindowImmediately(true);
    // WIN() gives the window behind the edit interface, and qObject() the Qt object behind that.
    // The cast is null for another widget type, so it is checked before use.
    auto* line = qobject_cast<QLineEdit*>(Poker::scl::WIN(dialog.edit())->qObject());
    ASSERT_NE(line, nullptr);
    line->setFocus();
    // Typed as key presses so that the text takes the same way through the widget as a player's
    // input; the dialog must have read it as 102 before OK is pressed.
    QTest::keyClicks(line, "102");
    ASSERT_EQ(dialog.tournamentId(), 102);
    dialog.buttonClicked(dialog.okButton());
    // The lobby opens only after the room has answered, so the result is waited for and not read
    // straight after the click.
    ASSERT_TRUE(roomapptest::until([&] { return !m_services.lobbies.empty(); })) << m_room.conversation();
    EXPECT_EQ(m_services.lobbies, (std::vector<std::pair<uint32_t, bool>>{{102u, false}}));
    // Fatal on purpose of the lines below, which index the first element.
    ASSERT_EQ(m_services.shownRecords.size(), 1u);
    EXPECT_EQ(m_services.shownRecords[0].m_name.toStdString(), "Midweek Omaha");
    EXPECT_EQ(m_services.shownRecords[0].m_lateRegistrationTimeLimit, 1800u);
    // The dialog may still be on screen when the lobby call is recorded, so its closing is waited
    // for separately.
    EXPECT_TRUE(roomapptest::until([&] { return !(dialog.isWindow() && dialog.isVisible()); }));
    EXPECT_NE(m_room.conversation().find("GetLobbyTournamentInfo"), std::string::npos);
}

} // namespace roommytournamentstest
