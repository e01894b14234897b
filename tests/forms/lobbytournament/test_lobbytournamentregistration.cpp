// The lobby's selected tournament and its registration (offscreen): the selection empties the details
// at once and asks after the delay, the details panel follows the selection, and Register and
// Unregister act on the selected tournament (login first, already registered, the fast path by
// ticket, the registration dialog, every entry withdrawn).

#include "editedskin.h"
#include "lobbyregistrationfixture.h"
#include "recordingbannerview.h"

#include "cdm/cnotification.h"

namespace lobbyregistrationtest
{

// The selection works in two steps: the panel appears at once but the selected record stays empty,
// and the requests go out when the details timer fires.
TEST_F(LobbyTournamentRegistration, TheSelectionShowsThePanelAndAsksForTheDetailsAfterTheDelay)
{
    CMainLobby& lobby = selectSitAndGo(sitAndGo());
    auto* panel = dynamic_cast<CMainLobbyTournamentDetailsPanel*>(lobby.tournamentDetailsPanel());
    ASSERT_NE(panel, nullptr) << "the client skin describes the details panel";
    EXPECT_TRUE(panel->isWindow() && !panel->isHidden());
    // An id of 0 means that no details are selected, so nothing of an earlier tournament can be
    // read as belonging to the new row.
    EXPECT_EQ(lobby.selectedTournament().m_id, 0u) << "nothing of the new tournament before the delay";
    EXPECT_TRUE(m_lobbyServices.sent("LobbyTournamentInfo").empty());
    // Fired by hand in place of the delay. Both requests, details and prizes, come from this one
    // firing, and the panel takes the tournament's id with it.
    ASSERT_TRUE(Poker::testsupport::fireTimer(lobby, CMainLobby::kDetailsTimer));
    EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo"), std::vector<std::string>{"LobbyTournamentInfo 7"});
    EXPECT_EQ(m_lobbyServices.sent("PrizeDistribution"), std::vector<std::string>{"PrizeDistribution 7"});
    EXPECT_EQ(panel->tournamentId(), kSng);
    EXPECT_EQ(Poker::scl::WIN(panel->label("/lbltournamentname"))->text().toStdString(), "Duel");
    // No row: the panel hides and shows nothing.
    Poker::scl::CGrid* grid = lobby.visibleGrid(33);
    grid->selectRow(-1);
    // The arguments are the new row and then the old one: from row 0 to none. The panel has to
    // drop its id as well as hide, or it would go on standing for a tournament that is no longer
    // selected.
    lobby.gridSelChanged(grid, -1, 0);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->tournamentId(), 0u);
}

// Two guards stand before the registration dialog: a missing login postpones the request, and an
// existing entry turns it into a message.
TEST_F(LobbyTournamentRegistration, LoggedOutRegistersOnceAfterTheLoginAndAnEntryTwiceIsRefused)
{
    CMainLobby& lobby = selectSitAndGo(sitAndGo());
    m_manager.loggedIn = false;
    // Logged out, the call opens the login and stores the registration; the dialog list stays
    // empty until the deferred action runs.
    lobby.registerForTournament();
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_TRUE(m_factory2.dialogs.empty());
    m_manager.loggedIn = true;
    lobby.runDeferredAction();
    // The second run finds nothing stored. Without that, one click could open the registration
    // dialog again after every later login.
    lobby.runDeferredAction();
    EXPECT_EQ(m_factory2.dialogs, std::vector<uint32_t>{kSng}) << "the stored registration runs once";

    // The tournament is a single-entry one here, so being registered is enough to refuse: the
    // dialog count stays at 1 and one message box names the tournament.
    m_registration.m_registered.insert(kSng);
    lobby.registerForTournament();
    EXPECT_EQ(m_factory2.dialogs.size(), 1u);
    ASSERT_EQ(m_boxes.texts().size(), 1u);
    EXPECT_TRUE(m_boxes.texts().front().contains("Duel")) << m_boxes.texts().front().toStdString();
}

// The fast path skips the dialog: it asks for the player's tickets, remembers which tournament it
// asked for, and registers when the matching answer comes.
TEST_F(LobbyTournamentRegistration, TheFastPathTakesTheCheapestSoonestTicketOrPaysWithMoney)
{
    // Set before the registration is asked for, as it decides between the ticket request and the
    // dialog.
    m_registration.m_fast = true;
    CMainLobby& lobby = selectSitAndGo(sitAndGo());
    lobby.registerForTournament();
    EXPECT_EQ(m_registration.m_requests, std::vector<std::string>{"GrantTicketListForTournament 7"});
    // This id is what an answer is checked against; it goes back to 0 once the answer has been
    // used.
    EXPECT_EQ(lobby.ticketRequestTournamentId(), kSng);
    // The answer carries a ticket that could be taken, so it is the foreign tournament id alone
    // that keeps it from registering.
    answerTickets(lobby, kSng + 1, {ticket(1, "Other", 5, "2026-01-01 00:00:00")});
    EXPECT_TRUE(registrations().empty()) << "an answer for another tournament";
    // Price decides first and the date breaks the tie: 10 costs more and drops out, 51 and 52 both
    // cost 5, and 51 has the earlier date. The winner stands in the middle of neither order, being
    // last in the list, so taking the first ticket would fail.
    answerTickets(lobby, kSng,
                  {ticket(10, "Ten", 10, "2026-01-01 00:00:00"),
                   ticket(52, "Second", 5, "2026-01-02 00:00:00"),
                   ticket(51, "First", 5, "2026-01-01 00:00:00")});
    EXPECT_EQ(registrations(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 51}}));
    EXPECT_EQ(lobby.ticketRequestTournamentId(), 0u);

    // Clears the ticket registration so that the next comparison holds the second attempt alone.
    m_registration.m_registrations.clear();
    lobby.registerForTournament();
    // With no tickets the registration still goes out, with ticket id 0 and without conversion,
    // which means paying with money.
    answerTickets(lobby, kSng, {});
    ASSERT_EQ(registrations(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}}));
    EXPECT_FALSE(m_registration.m_registrations.front().convert);
}

// The fast flag is on, yet with several entries allowed the dialog opens and no ticket list is
// asked for.
TEST_F(LobbyTournamentRegistration, AMultiEntryTournamentGoesThroughTheDialogEvenWhenFast)
{
    m_registration.m_fast = true;
    CMainLobby& lobby = selectSitAndGo(sitAndGo(3));
    lobby.registerForTournament();
    EXPECT_EQ(m_factory2.dialogs, std::vector<uint32_t>{kSng});
    EXPECT_TRUE(m_registration.m_requests.empty());
}

// Entries are numbered from 0, so a player with two of them holds 1 and 0, and one call sends a
// request for each, the higher number first.
TEST_F(LobbyTournamentRegistration, UnregisterWithdrawsEveryEntryLastFirstAndOnlyWhileRegistering)
{
    CMainLobby& lobby = selectSitAndGo(sitAndGo(3));
    m_lobbyServices.m_entries[kSng] = 2;
    lobby.unregisterFromTournament();
    EXPECT_EQ(m_lobbyServices.sent("Unregister"),
              (std::vector<std::string>{"Unregister 7 1", "Unregister 7 0"}));
    // The requests are emptied but the two entries are left, so in the second half the state alone
    // can be what stops the withdrawal.
    m_lobbyServices.m_requests.clear();
    Poker::CTournamentInfoEx running = sitAndGo(3);
    running.m_state = 'R';
    // The changed record goes into the store without a new selection; unregisterFromTournament has
    // to notice the state 'R' from there.
    m_recording.m_tournaments.setTournamentInfo(running);
    lobby.unregisterFromTournament();
    EXPECT_TRUE(m_lobbyServices.sent("Unregister").empty());
}

// With no details panel in the skin the lobby fills controls of its own. Captions, background and
// table label are there at once, the values wait for the answer.
TEST_F(LobbyOwnDetails, ASkinWithoutThePanelGetsTheOwnBlockFilledAfterTheDelay)
{
    CMainLobby& lobby = selectSitAndGo(sitAndGo());
    // This null is the condition for the own block; the rest of the test would mean nothing with
    // the panel present.
    EXPECT_EQ(lobby.tournamentDetailsPanel(), nullptr);
    EXPECT_TRUE(shown("/st_selected_tournament_info_background"));
    EXPECT_EQ(text("/lbltournamentname"), "<none>") << "the client skin leaves the name label out";
    EXPECT_EQ(Poker::scl::WIN(&lobby.tableNameLabel())->text().toStdString(), "Duel")
        << "the table label names the selection";
    EXPECT_EQ(text("/st_prize_pool_caption"), skin("dlg.mainlobby.selected-tournament-info.prize-pool"));
    EXPECT_EQ(text("/st_prize_pool"), "") << "nothing before the server answers";
    EXPECT_FALSE(shown("/st_progressive_knockout")) << "no progressive knockout";

    // Delivers the answer for the selected tournament; from here the values that were empty above
    // are filled in.
    answerDetails();
    const std::string sitAndGoText = skin("dlg.mainlobby.selected-tournament-info.sit-and-go");
    EXPECT_EQ(text("/st_prize_pool"), Poker::utils::spinAndGoPrizePoolText(sitAndGo()).toStdString());
    // A sit-and-go has no start time to count towards, so the countdown stays empty and the two
    // UTC fields carry the sit-and-go text instead.
    EXPECT_EQ(text("/st_start"), "") << "no countdown on a sit-and-go list";
    EXPECT_EQ(text("/st_start_utc"), sitAndGoText);
    EXPECT_EQ(text("/st_registration_start_utc"), sitAndGoText);
    EXPECT_EQ(text("/st_speed"), Poker::utils::lobbylist::noneValue(lobby).toStdString());
    EXPECT_EQ(text("/st_game_type"), Poker::forms::tournamentGameTypeText(sitAndGo(), lobby).toStdString());

    // The player's click on the block's Register opens the registration dialog.
    Poker::scl::IWindow* reg = button("/btn_register_for_tournament");
    ASSERT_NE(reg, nullptr);
    // Register and Unregister exclude each other: with no entry the first is visible and enabled,
    // the second hidden.
    EXPECT_TRUE(reg->isVisible() && reg->isEnabled());
    EXPECT_FALSE(button("/btn_unregister_from_tournament")->isVisible());
    // A real mouse click on the Qt widget, so the way from the button to the lobby's handler is
    // covered too, which a direct call of registerForTournament would leave out.
    QTest::mouseClick(qobject_cast<QWidget*>(reg->qObject()), Qt::LeftButton);
    EXPECT_EQ(m_factory2.dialogs, std::vector<uint32_t>{kSng});

    // No row: the block hides.
    Poker::scl::CGrid* grid = lobby.visibleGrid(33);
    grid->selectRow(-1);
    lobby.gridSelChanged(grid, -1, 0);
    // The background and a value field are both checked, as the block is made of separate controls
    // that must all go.
    EXPECT_FALSE(shown("/st_selected_tournament_info_background"));
    EXPECT_FALSE(shown("/st_prize_pool"));
}

// The start text counts whole minutes and rounds down: with the clock at 12:00:00 a start at
// 12:01:30 is 90 seconds away and reads "1 min", one at 12:00:30 is 30 seconds away and reads "".
TEST_F(LobbyOwnDetails, CountdownsInWholeMinutesStartedTextsAndLateRegistration)
{
    // The two 'R' rows differ in the flag 0x200 alone, and it alone brings the registration text.
    // The 'D' row has the same past start as they do but shows neither text.
    const struct
    {
        const char* start;
        int32_t state;
        uint32_t flags;
        const char* startText; // null: the already-started text
        bool registration;     // the registration countdown shows (started: its started text)
    } cases[] = {
        {"2026-03-10 12:01:30", 'G', 0, "1 min", true},  {"2026-03-10 12:00:30", 'G', 0, "", true},
        {"2026-03-10 11:59:50", 'R', 0, nullptr, false}, {"2026-03-10 11:59:50", 'R', 0x200, nullptr, true},
        {"2026-03-10 11:59:50", 'D', 0, "", false},
    };
    // Every row builds a lobby of its own, so no text of the row before can satisfy a check.
    for (const auto& c : cases)
    {
        Poker::CTournamentInfoEx t = scheduled(c.start, c.state);
        t.m_flags = c.flags;
        // Tab 32 and not the default one: in the scheduled list the start time counts, and the
        // sit-and-go text must not appear.
        selectSitAndGo(t, 32);
        answerDetails();
        // A null startText picks the skin's text at run time, as the table itself cannot hold a
        // string that is read from the skin.
        EXPECT_EQ(text("/st_start"),
                  c.startText ? c.startText : skin("dlg.mainlobby.selected-tournament-info.already-started"))
            << c.start << " " << char(c.state);
        EXPECT_EQ(text("/st_registration_start"),
                  c.registration ? skin("dlg.mainlobby.selected-tournament-info.registration-already-started")
                                 : "")
            << c.start << " " << char(c.state);
        EXPECT_NE(text("/st_start_utc"), skin("dlg.mainlobby.selected-tournament-info.sit-and-go"));
        // Ends this row's lobby, so the next selection starts from a new one.
        m_lobby.reset();
    }
}

// The block's buttons read the registration state when the controls are refreshed, and a click on
// Unregister reaches the server request with the entry's number.
TEST_F(LobbyOwnDetails, TheButtonsFollowTheRegistrationAndTheProgressiveKnockoutRowItsFlag)
{
    Poker::CTournamentInfoEx t = sitAndGo();
    t.m_bnty_useProgressiveKnockout = true;
    t.m_bnty_knockoutValue = 500;
    t.m_bnty_MoneyType = 'R';
    selectSitAndGo(t);
    answerDetails();
    EXPECT_TRUE(shown("/st_progressive_knockout"));
    // Searches for the formatted amount inside the text, so the skin may word the rest of the row
    // as it likes.
    EXPECT_NE(text("/st_progressive_knockout").find(Poker::utils::formatFunds(500, 'R').toStdString()),
              std::string::npos)
        << text("/st_progressive_knockout");
    // Being registered is kept in two places, the registration's set and the entry count of the
    // lobby services; both are set here so that they agree.
    m_registration.m_registered.insert(kSng);
    m_lobbyServices.m_entries[kSng] = 1;
    // The two lines above change the recordings without any notification, so the refresh has to be
    // asked for before the buttons are read.
    m_lobby->enableControlsNow();
    Poker::scl::IWindow* unreg = button("/btn_unregister_from_tournament");
    ASSERT_NE(unreg, nullptr);
    EXPECT_FALSE(button("/btn_register_for_tournament")->isVisible());
    EXPECT_TRUE(unreg->isVisible() && unreg->isEnabled());
    QTest::mouseClick(qobject_cast<QWidget*>(unreg->qObject()), Qt::LeftButton);
    // One entry means entry number 0, hence "7 0".
    EXPECT_EQ(m_lobbyServices.sent("Unregister"), std::vector<std::string>{"Unregister 7 0"});
}

// The lobby's register, unregister and re-entry buttons by the selected record: late registration
// of a running scheduled tournament, a record that has not arrived yet, re-entry alone.
TEST_F(LobbyOwnDetails, TheRegistrationButtonsFollowLateRegistrationTheRecordAndReEntry)
{
    // Read the rows in groups. Late registration needs the flag and a period: 600 seconds with the
    // flag gives "Register", the flag with 0 seconds or 600 seconds without the flag gives
    // "Register(off)". A registering tournament stays disabled until its record arrives. The last
    // two rows have the same state, flag and entries and differ only in the entry's own
    // permission.
    const struct
    {
        const char* name;
        int32_t state;
        uint32_t flags;
        uint32_t lateSeconds;
        uint32_t entries; // the player's entries (0: not registered)
        bool reEntry;     // the last entry may re-enter
        bool answered;    // the record has arrived
        // The name of the shown button, followed by "(off)" when it is disabled; a lobby showing
        // none would read "-".
        const char* expected;
    } cases[] = {
        {"running, late registration 600 s", 'R', Poker::CTournamentInfo::flagLateRegistration, 600, 0, false,
         true, "Register"},
        {"running, late registration without a period", 'R', Poker::CTournamentInfo::flagLateRegistration, 0,
         0, false, true, "Register(off)"},
        {"running, late registration closed", 'R', 0, 600, 0, false, true, "Register(off)"},
        {"registering, record not arrived", 'G', 0, 0, 0, false, false, "Register(off)"},
        {"registering, record arrived", 'G', 0, 0, 0, false, true, "Register"},
        {"registered while registering", 'G', 0, 0, 1, false, true, "Unregister"},
        {"registered and running", 'R', 0, 0, 1, false, true, "Unregister(off)"},
        {"out, may re-enter", 'R', Poker::CTournamentInfo::flagReEntry, 0, 2, true, true, "Reentry"},
        {"out, no re-entry allowed", 'R', Poker::CTournamentInfo::flagReEntry, 0, 2, false, true,
         "Unregister(off)"},
    };
    for (const auto& c : cases)
    {
        Poker::CTournamentInfoEx t = scheduled("2026-03-10 11:50:00", c.state);
        t.m_flags = c.flags;
        t.m_lateRegistrationTimeLimit = c.lateSeconds;
        // Entries and registrations sit in the fixture and outlive the lobby, so they are cleared
        // for every row.
        m_registration.m_registered.clear();
        m_lobbyServices.m_entries.clear();
        if (c.entries != 0)
        {
            m_registration.m_registered.insert(kSng);
            m_lobbyServices.m_entries[kSng] = c.entries;
        }
        // Writes an empty status over the row's last entry, since the model keeps what an earlier
        // row put there. Two entries give number 1: the row "out, may re-enter" permits it for
        // entry 1, and the next row, with two entries as well, would still show "Reentry" without
        // this reset. The condition keeps 0 - 1 from wrapping round in the unsigned count.
        m_model.tournaments.setEntryStatus(kSng, c.entries == 0 ? 0 : c.entries - 1,
                                           Poker::cdm::CTournamentEntryStatus());
        if (c.reEntry)
        {
            Poker::cdm::CTournamentEntryStatus status;
            status.reEntryAllowedPersonal = true;
            // The permission belongs to the last entry, number entries - 1, which is the one the
            // player has just gone out with.
            m_model.tournaments.setEntryStatus(kSng, c.entries - 1, status);
        }
        selectSitAndGo(t, 32);
        // Without the answer the controls are still refreshed, so the row checks what the lobby
        // does with a record it lacks and not merely buttons that were never touched.
        if (c.answered)
            answerDetails();
        else
            m_lobby->enableControlsNow();
        std::string shownButtons;
        for (const auto& [path, name] :
             {std::pair<const char*, const char*>{"/btn_register_for_tournament", "Register"},
              {"/btn_unregister_from_tournament", "Unregister"},
              {"/btn_reentry_for_tournament", "Reentry"}})
        {
            Poker::scl::IWindow* b = button(path);
            if (b == nullptr || b->isHidden())
                continue;
            // Several visible buttons would be joined with "+", as in "Register+Unregister", so
            // the comparison also proves that no second button is shown.
            shownButtons +=
                std::string(shownButtons.empty() ? "" : "+") + name + (b->isEnabled() ? "" : "(off)");
        }
        EXPECT_EQ(shownButtons.empty() ? "-" : shownButtons, c.expected) << c.name;
        m_lobby.reset();
    }
}

// The counterpart of the own block's tests: the control objects exist and can be asked for, but no
// windows are made for them while the details panel does the work.
TEST_F(LobbyTournamentRegistration, WithTheDetailsPanelTheOwnBlockHasNoWindows)
{
    CMainLobby& lobby = selectSitAndGo(sitAndGo());
    ASSERT_NE(lobby.tournamentDetailsPanel(), nullptr);
    for (const char* path :
         {"/st_selected_tournament_info_background", "/st_prize_pool", "/lbltournamentname"})
        EXPECT_FALSE(Poker::scl::WIN(lobby.ownDetailsStatic(path))->isWindow()) << path;
    EXPECT_FALSE(Poker::scl::WIN(lobby.ownDetailsButton("/btn_register_for_tournament"))->isWindow());
}

// Adds the game-type banner to the lobby, with recorded web views in place of a real page.
class LobbyGameTypeBanner : public LobbyTournamentRegistration
{
protected:
    // Set in the constructor, before a test calls start(), as the lobby gets its banner from this
    // factory.
    LobbyGameTypeBanner() { m_factory2.withBanner = true; }
    // Needs a started lobby. Asked anew each time because a change of tab can replace the banner,
    // which would leave a kept pointer behind.
    Poker::forms::CGameTypeBannerPanel* banner() const
    {
        return dynamic_cast<Poker::forms::CGameTypeBannerPanel*>(m_lobby->gameTypeBannerPanel());
    }
    void lobbyFigures(int64_t jackpot)
    {
        // The amount is written first and announced second: the notification carries no figure, so
        // the lobby has to read the model when it arrives.
        m_model.figures.badBeatJackpot = jackpot;
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntLobbyStateUpdated);
        m_lobby->queueNotification(&n);
    }

    kavtest::CRecordingBannerViews m_views;
};

// The banner gets its type from the view that is open, and the lobby remembers the last jackpot so
// that a banner made later can be given it without new figures.
TEST_F(LobbyGameTypeBanner, TheCommonBannerIsToldTheViewsTypeAndANewOneTheLastJackpot)
{
    CMainLobby& lobby = start();
    showTab(lobby, 33);
    ASSERT_NE(banner(), nullptr) << "the lobby's factory makes the banner";
    EXPECT_EQ(m_factory2.bannerPaths.back(), "/mainlobby/gametype_banner[type=common]");
    EXPECT_EQ(banner()->panelType(), "sng");
    ASSERT_NE(m_views.last(), nullptr);
    const std::vector<QString>& sent = m_views.last()->scripts;
    // Looks for the script anywhere in the list, so the check does not depend on what else has
    // been sent by then.
    EXPECT_NE(std::find(sent.begin(), sent.end(), QString("SetPanelType(\"sng\")")), sent.end())
        << "sent at once";

    lobbyFigures(250000);
    EXPECT_EQ(banner()->jackPot(), "250000");
    EXPECT_EQ(m_views.last()->scripts.back().toStdString(), "SetJackPot(\"250000\")");
    // Counted after the first push: announcing the same 250000 again must leave this number as it
    // is.
    const size_t scripts = m_views.last()->scripts.size();
    lobbyFigures(250000);
    EXPECT_EQ(m_views.last()->scripts.size(), scripts) << "the same amount is not told again";

    // Another view: a new common banner with its type and the jackpot read last.
    showTab(lobby, 32);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->panelType(), "mtt");
    // No figures were announced since the change of tab, so the amount can only come from what the
    // lobby had kept.
    EXPECT_EQ(banner()->jackPot(), "250000");
}

// The rummy view's banner is given no poker jackpot, neither when it opens nor later: a page of the
// skin's own for rummy is told nothing, the common page only the view's type. Both stay so while the
// rummy view changes (the skin's own page kept), with nothing left to push.
TEST_F(LobbyGameTypeBanner, TheRummyViewsBannerIsGivenNoPokerJackpot)
{
    struct CRummyBannerCase
    {
        const char* skin;
        bool ownPage;
    };
    // Both cases run the same steps; only the skin differs, and with it the page the rummy view
    // ends up with.
    for (const CRummyBannerCase& c :
         {CRummyBannerCase{"the skin's own rummy page", true}, CRummyBannerCase{"the common page", false}})
    {
        SCOPED_TRACE(c.skin);
        std::unique_ptr<CEditedSkin> skin;
        // Renaming the element makes the skin's rummy banner impossible to find, and the lobby
        // falls back to the common path. The opening and the closing tag are both renamed, or the
        // skin would no longer be well-formed.
        if (!c.ownPage)
            skin = std::make_unique<CEditedSkin>(
                SkinEdits{{"<gametype_banner type=\"rummy\">", "<gametype-gone type=\"rummy\">"},
                          {"</gametype_banner>\n    <!-- The promotions",
                           "</gametype-gone>\n    <!-- The promotions"}});
        // Drops the lobby of the case before, after the skin has been edited, so that start()
        // builds the new one from the skin of this case.
        m_lobby.reset();
        CMainLobby& lobby = start();
        // The jackpot is announced once before the banner exists and once after, at 300000 below,
        // to cover both moments at which it could leak into the rummy view.
        lobbyFigures(250000);
        showTab(lobby, 29);
        ASSERT_NE(banner(), nullptr);
        EXPECT_EQ(m_factory2.bannerPaths.back(), c.ownPage ? "/mainlobby/gametype_banner[type=rummy]"
                                                           : "/mainlobby/gametype_banner[type=common]");
        // Kept to compare identity after the next tab; that comparison is made in the case of the
        // own page alone.
        Poker::forms::CGameTypeBannerPanel* rummy = banner();
        lobbyFigures(300000);
        showTab(lobby, 30);
        if (c.ownPage)
            EXPECT_EQ(banner(), rummy) << "the rummy page is kept";
        // The panel knows its type in both cases, but with the skin's own page the script list
        // stays empty: knowing the type and telling it are separate things.
        EXPECT_EQ(banner()->panelType(), "rummy");
        EXPECT_EQ(banner()->jackPot(), "");
        ASSERT_NE(m_views.last(), nullptr);
        std::vector<std::string> sent;
        for (const QString& script : m_views.last()->scripts)
            sent.push_back(script.toStdString());
        EXPECT_EQ(sent, c.ownPage ? std::vector<std::string>{}
                                  : std::vector<std::string>{"SetPanelType(\"rummy\")"});
        // A value still waiting would show as a timer, so finding none rules out a push that is
        // merely late.
        for (int timer : {Poker::forms::CGameTypeBannerPanel::kPanelTypeTimerId,
                          Poker::forms::CGameTypeBannerPanel::kJackPotTimerId})
            EXPECT_EQ(banner()->findTimer(timer), nullptr) << timer;
    }
}

} // namespace lobbyregistrationtest
