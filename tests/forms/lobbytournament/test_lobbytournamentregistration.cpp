// The lobby's selected tournament and its registration (offscreen): the selection empties the details
// at once and asks after the delay, the details panel follows the selection, and Register and
// Unregister act on the selected tournament (login first, already registered, the fast path by
// ticket, the registration dialog, every entry withdrawn).

#include "mainlobbymodel.h"
#include "registrationfixture.h"
#include "timerdriver.h"
#include "tournamentlobbyfixture.h"

#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "scl/ui/widgets/cgrid.h"

namespace lobbyregistrationtest
{

namespace
{

using Poker::forms::CMainLobby;
using Poker::forms::CMainLobbyTournamentDetailsPanel;
using registrationtest::ticket;

constexpr uint32_t kSng = 7;

std::unique_ptr<Poker::CMessage> ticketsReplyOf(const std::vector<Poker::CGrantTicketInfo>& tickets)
{
    auto m = Poker::cdm::newMessage(342);
    for (const Poker::CGrantTicketInfo& t : tickets)
        m->append<Poker::CGrantTicketInfo>("items", t);
    return m;
}

class CRegistrationFactory : public lobbytest::CFactory
{
public:
    int runTournamentRegistration(CMainLobby&, const Poker::CTournamentInfoEx& t, unsigned) override
    {
        dialogs.push_back(t.m_id);
        return 1;
    }
    std::vector<uint32_t> dialogs;
};

class LobbyTournamentRegistration : public lobbytest::MainLobbyLists
{
protected:
    LobbyTournamentRegistration()
    {
        m_factory2.session = &m_session;
        m_factory2.pump = &m_pump;
        Poker::forms::setMainLobbyServices(&m_manager, &m_factory2);
        Poker::forms::setTournamentRegistrationServices(&m_registration);
        Poker::forms::setTournamentLobbyServices(&m_lobbyServices);
        m_recording.m_playerId = 77;
        m_recording.install();
        m_manager.loggedIn = true;
    }
    ~LobbyTournamentRegistration() override
    {
        m_lobby.reset();
        m_recording.uninstall();
        Poker::forms::setTournamentLobbyServices(nullptr);
        Poker::forms::setTournamentRegistrationServices(nullptr);
    }
    // The sit-and-go view listing the tournament, its row selected as a player's click selects it.
    CMainLobby& selectSitAndGo(const Poker::CTournamentInfoEx& t)
    {
        CMainLobby& lobby = start();
        m_model.tournaments.applyTournamentsList({t});
        m_model.tournaments.setTournamentInfo(t);
        m_recording.m_tournaments.setTournamentInfo(t);
        showTab(lobby, 33);
        lobby.queueNotification(
            std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentsListUpdated)
                .get());
        Poker::scl::CGrid* grid = lobby.visibleGrid(33);
        EXPECT_TRUE(grid && grid->isWindow());
        EXPECT_EQ(lobbytest::shownTournaments(lobby), std::vector<uint32_t>{t.m_id});
        grid->selectRow(0);
        lobby.gridSelChanged(grid, 0, -1);
        return lobby;
    }
    static Poker::CTournamentInfoEx sitAndGo(uint32_t maxEntries = 1, int32_t entryMethod = 'A')
    {
        Poker::CTournamentInfoEx t(lobbytest::tournament(kSng, 'G', "Duel"));
        t.m_state = 'G';
        t.m_maxEntries = maxEntries;
        t.m_entryMethod = entryMethod;
        t.m_moneyType = 'R';
        t.m_buyIn = 1000;
        t.m_fee = 100;
        return t;
    }
    void answerTickets(CMainLobby& lobby, uint32_t tournamentId,
                       const std::vector<Poker::CGrantTicketInfo>& tickets)
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(ticketsReplyOf(tickets));
        auto request = Poker::cdm::newMessage(341);
        request->set<unsigned int>("tournamentId", tournamentId);
        n.setSecondMessage(std::move(request));
        n.setRequester(static_cast<const Poker::gui::IPokerDialog*>(&lobby));
        lobby.queueNotification(&n);
    }
    std::vector<std::pair<uint32_t, uint32_t>> registrations() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const registrationtest::CRegistration& r : m_registration.m_registrations)
            out.emplace_back(r.entry, r.ticketId);
        return out;
    }

    CRegistrationFactory m_factory2;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_recording{m_clock};
    registrationtest::CRecordingRegistrationServices m_registration{m_recording, &m_session, &m_pump};
    tournamentlobbytest::CRecordingLobbyServices m_lobbyServices{m_recording, &m_session, &m_pump};
};

} // namespace

TEST_F(LobbyTournamentRegistration, TheSelectionShowsThePanelAndAsksForTheDetailsAfterTheDelay)
{
    CMainLobby& lobby = selectSitAndGo(sitAndGo());
    auto* panel = dynamic_cast<CMainLobbyTournamentDetailsPanel*>(lobby.tournamentDetailsPanel());
    ASSERT_NE(panel, nullptr) << "the client skin describes the details panel";
    EXPECT_TRUE(panel->isWindow() && !panel->isHidden());
    EXPECT_EQ(lobby.selectedTournament().m_id, 0u) << "nothing of the new tournament before the delay";
    EXPECT_TRUE(m_lobbyServices.sent("LobbyTournamentInfo").empty());
    ASSERT_TRUE(Poker::testsupport::fireTimer(lobby, CMainLobby::kDetailsTimer));
    EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo"), std::vector<std::string>{"LobbyTournamentInfo 7"});
    EXPECT_EQ(m_lobbyServices.sent("PrizeDistribution"), std::vector<std::string>{"PrizeDistribution 7"});
    EXPECT_EQ(panel->tournamentId(), kSng);
    EXPECT_EQ(Poker::scl::WIN(panel->label("/lbltournamentname"))->text().toStdString(), "Duel");
    // No row: the panel hides and shows nothing.
    Poker::scl::CGrid* grid = lobby.visibleGrid(33);
    grid->selectRow(-1);
    lobby.gridSelChanged(grid, -1, 0);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->tournamentId(), 0u);
}

TEST_F(LobbyTournamentRegistration, LoggedOutRegistersOnceAfterTheLoginAndAnEntryTwiceIsRefused)
{
    CMainLobby& lobby = selectSitAndGo(sitAndGo());
    m_manager.loggedIn = false;
    lobby.registerForTournament();
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_TRUE(m_factory2.dialogs.empty());
    m_manager.loggedIn = true;
    lobby.runDeferredAction();
    lobby.runDeferredAction();
    EXPECT_EQ(m_factory2.dialogs, std::vector<uint32_t>{kSng}) << "the stored registration runs once";

    m_registration.m_registered.insert(kSng);
    lobby.registerForTournament();
    EXPECT_EQ(m_factory2.dialogs.size(), 1u);
    ASSERT_EQ(m_boxes.texts().size(), 1u);
    EXPECT_TRUE(m_boxes.texts().front().contains("Duel")) << m_boxes.texts().front().toStdString();
}

TEST_F(LobbyTournamentRegistration, TheFastPathTakesTheCheapestSoonestTicketOrPaysWithMoney)
{
    m_registration.m_fast = true;
    CMainLobby& lobby = selectSitAndGo(sitAndGo());
    lobby.registerForTournament();
    EXPECT_EQ(m_registration.m_requests, std::vector<std::string>{"GrantTicketListForTournament 7"});
    EXPECT_EQ(lobby.ticketRequestTournamentId(), kSng);
    answerTickets(lobby, kSng + 1, {ticket(1, "Other", 5, "2026-01-01 00:00:00")});
    EXPECT_TRUE(registrations().empty()) << "an answer for another tournament";
    answerTickets(lobby, kSng,
                  {ticket(10, "Ten", 10, "2026-01-01 00:00:00"),
                   ticket(52, "Second", 5, "2026-01-02 00:00:00"),
                   ticket(51, "First", 5, "2026-01-01 00:00:00")});
    EXPECT_EQ(registrations(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 51}}));
    EXPECT_EQ(lobby.ticketRequestTournamentId(), 0u);

    m_registration.m_registrations.clear();
    lobby.registerForTournament();
    answerTickets(lobby, kSng, {});
    ASSERT_EQ(registrations(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}}));
    EXPECT_FALSE(m_registration.m_registrations.front().convert);
}

TEST_F(LobbyTournamentRegistration, AMultiEntryTournamentGoesThroughTheDialogEvenWhenFast)
{
    m_registration.m_fast = true;
    CMainLobby& lobby = selectSitAndGo(sitAndGo(3));
    lobby.registerForTournament();
    EXPECT_EQ(m_factory2.dialogs, std::vector<uint32_t>{kSng});
    EXPECT_TRUE(m_registration.m_requests.empty());
}

TEST_F(LobbyTournamentRegistration, UnregisterWithdrawsEveryEntryLastFirstAndOnlyWhileRegistering)
{
    CMainLobby& lobby = selectSitAndGo(sitAndGo(3));
    m_lobbyServices.m_entries[kSng] = 2;
    lobby.unregisterFromTournament();
    EXPECT_EQ(m_lobbyServices.sent("Unregister"),
              (std::vector<std::string>{"Unregister 7 1", "Unregister 7 0"}));
    m_lobbyServices.m_requests.clear();
    Poker::CTournamentInfoEx running = sitAndGo(3);
    running.m_state = 'R';
    m_recording.m_tournaments.setTournamentInfo(running);
    lobby.unregisterFromTournament();
    EXPECT_TRUE(m_lobbyServices.sent("Unregister").empty());
}

} // namespace lobbyregistrationtest
