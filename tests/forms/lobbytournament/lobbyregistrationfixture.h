/*
 * Runs the main lobby with a tournament selected and records what registering for it leads to. The
 * fixture replaces the lobby's factory and the registration and tournament-lobby services with
 * recording ones, then fills two models with the same tournament, since the lobby lists from one
 * and the services work on the other. A test selects the row, answers the ticket request and reads
 * the recorded dialogs or registrations. The second fixture removes a skin node before the lobby
 * starts, so that the lobby fills its own details block. The services are registered globally, so
 * the lobby must be destroyed before they are.
 */
#pragma once
// The main lobby over recording registration and tournament-lobby services with one tournament
// listed and selected as a player selects it; with the client skin, or a skin without the details
// panel (the lobby's own details block).

#include "mainlobbymodel.h"
#include "registrationfixture.h"
#include "timerdriver.h"
#include "tournamentlobbyfixture.h"

#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/mainlobby/tournamentdetailstexts.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"

#include <QTest>

#include <string>
#include <vector>

namespace lobbyregistrationtest
{

using Poker::forms::CMainLobby;
using Poker::forms::CMainLobbyTournamentDetailsPanel;
using registrationtest::ticket;

constexpr uint32_t kSng = 7;

inline std::unique_ptr<Poker::CMessage> ticketsReplyOf(const std::vector<Poker::CGrantTicketInfo>& tickets)
{
    // Message 342 is the reply to the request 341 built in answerTickets. An empty vector makes a
    // reply without items, the case of a player with no tickets.
    auto m = Poker::cdm::newMessage(342);
    for (const Poker::CGrantTicketInfo& t : tickets)
        m->append<Poker::CGrantTicketInfo>("items", t);
    return m;
}

class CRegistrationFactory : public lobbytest::CFactory
{
public:
    Poker::gui::IPokerPanel* createGameTypeBanner(Poker::forms::ILobbyWindow&,
                                                  const lum::base::CStringUtf8& path) override
    {
        // The path is recorded even when no banner is made, so a test can see which one the lobby
        // asked for.
        bannerPaths.push_back(path.toStdString());
        return withBanner ? new Poker::forms::CGameTypeBannerPanel(session, pump, path) : nullptr;
    }
    bool withBanner = false;
    std::vector<std::string> bannerPaths;
    int runTournamentRegistration(Poker::forms::ILobbyWindow&, const Poker::CTournamentInfoEx& t,
                                  unsigned) override
    {
        // No dialog opens: the tournament's id is noted and 1 is returned at once, so the test
        // does not block.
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
        // This puts m_factory2 in use as the lobby's factory. It happens before start(), so the
        // lobby is built with it.
        Poker::forms::setMainLobbyServices(&m_manager, &m_factory2);
        Poker::forms::setTournamentRegistrationServices(&m_registration);
        Poker::forms::setTournamentLobbyServices(&m_lobbyServices);
        m_recording.m_playerId = 77;
        m_recording.install();
        m_manager.loggedIn = true;
    }
    ~LobbyTournamentRegistration() override
    {
        // The lobby goes first, while the services it may call still exist. The global pointers
        // are cleared next, because what they point to are members destroyed right after this
        // body.
        m_lobby.reset();
        m_recording.uninstall();
        Poker::forms::setTournamentLobbyServices(nullptr);
        Poker::forms::setTournamentRegistrationServices(nullptr);
    }
    // The sit-and-go view listing the tournament, its row selected as a player's click selects it.
    CMainLobby& selectSitAndGo(const Poker::CTournamentInfoEx& t, int tab = 33)
    {
        CMainLobby& lobby = start();
        m_model.tournaments.applyTournamentsList({t});
        m_model.tournaments.setTournamentInfo(t);
        // The registration and tournament-lobby services are built on m_recording, so it needs the
        // same tournament as the lobby's own model.
        m_recording.m_tournaments.setTournamentInfo(t);
        showTab(lobby, tab);
        // The notification is a temporary that lasts until the end of this statement. It makes the
        // lobby fill the grid from the list applied above, so it must follow both the list and
        // showTab.
        lobby.queueNotification(
            std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentsListUpdated)
                .get());
        Poker::scl::CGrid* grid = lobby.visibleGrid(tab);
        EXPECT_TRUE(grid && grid->isWindow());
        // The tournament has to be the sole row, as the selection below takes row 0.
        EXPECT_EQ(lobbytest::shownTournaments(lobby), std::vector<uint32_t>{t.m_id});
        grid->selectRow(0);
        // The lobby is told of the selection explicitly, so its handler runs whether or not
        // selectRow reports the change itself.
        lobby.gridSelChanged(grid, 0, -1);
        return lobby;
    }
    static Poker::CTournamentInfoEx sitAndGo(uint32_t maxEntries = 1, int32_t entryMethod = 'A')
    {
        Poker::CTournamentInfoEx t(lobbytest::tournament(kSng, 'G', "Duel"));
        // The defaults describe a one-entry tournament; tests vary the number of entries and the
        // entry method, while the price stays at 1000 plus a fee of 100.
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
        // The request travels with the reply and names the tournament asked about. Passing another
        // id than the selected one imitates an answer that comes after the selection moved on.
        auto request = Poker::cdm::newMessage(341);
        request->set<unsigned int>("tournamentId", tournamentId);
        n.setSecondMessage(std::move(request));
        // The requester is given as the lobby's IPokerDialog base, whose address may differ from
        // that of the lobby object itself.
        n.setRequester(static_cast<const Poker::gui::IPokerDialog*>(&lobby));
        lobby.queueNotification(&n);
    }
    std::vector<std::pair<uint32_t, uint32_t>> registrations() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        // Pairs of entry and ticket id, in the order in which the registrations were recorded.
        for (const registrationtest::CRegistration& r : m_registration.m_registrations)
            out.emplace_back(r.entry, r.ticketId);
        return out;
    }

    CRegistrationFactory m_factory2;
    // The order of these members matters: the recording model takes the clock, and both services
    // take the recording model, so each is built after what it refers to and destroyed before it.
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_recording{m_clock};
    registrationtest::CRecordingRegistrationServices m_registration{m_recording, &m_session, &m_pump};
    tournamentlobbytest::CRecordingLobbyServices m_lobbyServices{m_recording, &m_session, &m_pump};
};

// A skin without the details panel: the lobby's own details block.
class LobbyOwnDetails : public LobbyTournamentRegistration
{
protected:
    LobbyOwnDetails()
    {
        // The clock stands at noon, an hour after the registration date set in scheduled(), so the
        // results do not depend on the day the tests run.
        m_clock.setUtc("2026-03-10 12:00:00");
        m_model.loggedIn = true;
    }
    // The lobby is destroyed here and not left to the base, because m_skin goes before the base
    // destructor runs and the lobby should not outlive its edited skin.
    ~LobbyOwnDetails() override { m_lobby.reset(); }
    std::string text(const char* path) const
    {
        Poker::scl::IStatic* s = m_lobby->ownDetailsStatic(path);
        // The marker tells a missing control from one whose text is empty.
        return s && Poker::scl::WIN(s)->isWindow() ? Poker::scl::WIN(s)->text().toStdString() : std::string("<none>");
    }
    bool shown(const char* path) const
    {
        Poker::scl::IStatic* s = m_lobby->ownDetailsStatic(path);
        return s && Poker::scl::WIN(s)->isWindow() && !Poker::scl::WIN(s)->isHidden();
    }
    Poker::scl::IWindow* button(const char* path) const
    {
        Poker::scl::IButton* b = m_lobby->ownDetailsButton(path);
        // Null for a button that is missing or has no window; a hidden button is still returned,
        // so its visibility has to be checked apart.
        return b && Poker::scl::WIN(b)->isWindow() ? Poker::scl::WIN(b) : nullptr;
    }
    // The server's details of the selection arrive (the selection delay has passed).
    void answerDetails()
    {
        // Fires the selection delay's timer by hand instead of waiting. If the timer is not
        // running, the assertion leaves just this function and the controls are not refreshed, but
        // the test itself goes on.
        ASSERT_TRUE(Poker::testsupport::fireTimer(*m_lobby, CMainLobby::kDetailsTimer));
        m_lobby->enableControlsNow();
    }
    static Poker::CTournamentInfoEx scheduled(const char* start, int32_t state = 'G')
    {
        Poker::CTournamentInfoEx t(lobbytest::tournament(kSng, 'S', "Sunday"));
        t.m_state = state;
        t.m_moneyType = 'R';
        t.m_buyIn = 1000;
        t.m_fee = 100;
        // The start is compared with the fixed clock: a start at 13:00 of the same day is one hour
        // ahead.
        t.m_start = start;
        t.m_regDate = "2026-03-10 11:00:00";
        return t;
    }
    // Looks a text up in the skin, so that expectations follow its wording.
    std::string skin(const char* id) const { return m_lobby->Poker::gui::CSkinLS::getText(id).toStdString(); }

    // Built after the base fixture but before a test calls start(), so the lobby never sees the
    // details panel's node.
    CEditedSkin m_skin = CEditedSkin::withoutNode("mainlobby_tournament_details");
};

} // namespace lobbyregistrationtest
