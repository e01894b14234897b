// The combined tournament lobby's frame and panel: one window per tournament, the classic window
// for a skin without the combined one, closing, skin reloads, the caption, the tabs, the
// information panel and the panel's requests on its timers and notifications.

#include "combinedlobbyfixture.h"

#include "../editedskin.h"

#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "lum/base/datetime.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/ui/ibutton.h"

#include <QPointer>

namespace combinedlobbytest
{

namespace
{

using Poker::cdm::CNotification;
using Panel = ITournamentLobbyCombinedPanel;

} // namespace

TEST_F(CombinedLobbyFixture, ASecondOpenActivatesTheFirstWindow)
{
    setTournament(tournament('G'));
    ITournamentLobbyCombinedDialog& first = open();
    // The second call returns the dialog already held and starts nothing: the holder keeps one
    // dialog, and information, prizes and hold were each requested once, by the first open.
    EXPECT_EQ(ITournamentLobbyCombinedDialog::open(kTournament, m_holder), &first.dialog());
    EXPECT_EQ(m_holder.pokerDialogs().size(), 1u);
    EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo").size(), 1u);
    EXPECT_EQ(m_lobbyServices.sent("PrizeDistribution").size(), 1u);
    EXPECT_EQ(m_lobbyServices.sent("Hold"), (std::vector<std::string>{"Hold 500"}));
}

TEST_F(CombinedLobbyFixture, ASkinWithoutTheCombinedNodeGetsTheClassicWindow)
{
    setTournament(tournament('G'));
    // Without the skin node the same open call returns a CTournamentLobby. It is deleted by hand
    // below, before classic goes out of scope, since m_dialog does not refer to it.
    CEditedSkin classic(CEditedLayout::without("tournamentlobbydialog"));
    Poker::gui::IPokerDialog* shown = ITournamentLobbyCombinedDialog::open(kTournament, m_holder);
    auto* lobby = dynamic_cast<Poker::forms::CTournamentLobby*>(shown);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(m_holder.pokerDialogs().size(), 1u);
    delete lobby;
}

TEST_F(CombinedLobbyFixture, AFrameThatFailsToStartShowsTheSkinsTextAndCloses)
{
    setTournament(tournament('G'));
    // The frame's node names a size template the skin does not have: its start fails.
    const std::string frame = "<tournamentlobbydialog>\n    <rpath src=\"img/\"/>\n";
    // Each edit is a pair of text to find and its replacement, so frame has to match the skin's
    // layout text to the last space and line break.
    const SkinEdits edits{{frame, frame + "    <default-size-template id=\"no-such-template\"/>\n"}};
    CEditedSkin broken(edits);
    EXPECT_EQ(ITournamentLobbyCombinedDialog::open(kTournament, m_holder), nullptr);
    settle();
    ASSERT_EQ(m_boxes.count(), 1);
    // The skin's general text; the loader's message with the file's path goes to the log only.
    EXPECT_EQ(m_boxes.texts().front().toStdString(),
              "This window could not be shown completely: a part of its skin is missing. The details are in "
              "the program's log.");
    // A failed start leaves nothing behind: no dialog in the holder and no information request, so
    // the failure comes before the panel's first request.
    EXPECT_TRUE(m_holder.pokerDialogs().empty());
    EXPECT_TRUE(m_lobbyServices.sent("LobbyTournamentInfo").empty());
}

TEST_F(CombinedLobbyFixture, OnlyTheCloseIdClosesTheWindow)
{
    setTournament(tournament('G'));
    open();
    m_dialog->buttonClicked(panel().headerButton(Panel::idMainLobby));
    settle();
    EXPECT_TRUE(m_dialog->dialog().dialogWindow()->isWindow());
    ASSERT_NE(m_dialog->closeButton(), nullptr);
    m_dialog->buttonClicked(m_dialog->closeButton());
    settle();
    EXPECT_TRUE(m_holder.pokerDialogs().empty());
    // The window no longer exists after settle, so the pointer is cleared before later fixture
    // code can use it.
    m_dialog = nullptr;
    EXPECT_EQ(m_lobbyServices.sent("Unsubscribe").size(), 1u);
    EXPECT_EQ(m_lobbyServices.sent("Release").size(), 1u);
}

TEST_F(CombinedLobbyFixture, AReloadLeavesOneNewPanelWithTheCaption)
{
    setTournament(tournament('G'));
    open();
    // QPointer turns null when its object is destroyed, so it proves that the old panel is really
    // gone and not just hidden.
    QPointer<QObject> before(panelWindow().qObject());
    m_dialog->dialog().ReloadSkin(false);
    settle();
    ASSERT_NE(m_dialog->lobbyPanel(), nullptr);
    EXPECT_TRUE(before.isNull());
    int panels = 0;
    // findChildren searches the whole tree below the window, so an old panel left at some depth
    // would make the count 2.
    for (QObject* child : m_dialog->dialog().dialogWindow()->qObject()->findChildren<QObject*>())
        if (dynamic_cast<ITournamentLobbyCombinedPanel*>(Poker::scl::IWindow::windowFromQObject(child)))
            ++panels;
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(m_dialog->dialog().dialogWindow()->text(), panelDialog().captionText());
}

TEST_F(CombinedLobbyFixture, TheCaptionNamesThePlayerWhenReadyAndLoggedIn)
{
    setTournament(tournament('G'));
    open();
    EXPECT_EQ(m_dialog->dialog().dialogWindow()->text().toStdString(),
              "Night Owl (#500) – Scheduled tournament – logged in as Vega");
    // m_loggedIn is left as it was, so losing the connection alone takes the name out of the
    // caption.
    m_lobbyServices.m_connected = false;
    panelDialog().EnableControls();
    EXPECT_EQ(m_dialog->dialog().dialogWindow()->text().toStdString(),
              "Night Owl (#500) – Scheduled tournament");
}

TEST_F(CombinedLobbyFixture, OnlyTheStatusPanelIsMadeAtStart)
{
    setTournament(tournament('G'));
    open();
    const auto& tabs = panel().tabs();
    ASSERT_EQ(tabs.childPanels().size(), 1u);
    EXPECT_EQ(tabs.childPanels()[0].first, Panel::idStatusTab);
    EXPECT_EQ(tabs.buttonsGroup().getPushedID(), Panel::idStatusTab);
    EXPECT_TRUE(shown(tabs.childPanels()[0].second));
}

TEST_F(CombinedLobbyFixture, WithoutTheStatusButtonTheStatusPanelStaysAndTheFirstButtonIsDefault)
{
    setTournament(tournament('G'));
    // Renames the opening and closing tags of the status button in two edits, which keeps the
    // markup balanced; the text beside each tag picks out the right occurrence.
    CEditedSkin edited(SkinEdits{{"<status><pos x=\"18\"", "<status-gone><pos x=\"18\""},
                                 {"</status>\n        <tables>", "</status-gone>\n        <tables>"}});
    open();
    const auto& tabs = panel().tabs();
    EXPECT_EQ(tabs.buttonsGroup().getPushedID(), Panel::idTablesTab);
    ASSERT_NE(statusTab(), nullptr);
    EXPECT_TRUE(shown(statusTab()->panel()));
    // Choosing Prizes must not hide the status panel here, as no button is left that could bring
    // it back.
    panel().tabs().buttonClicked(tabs.findButton(Panel::idPrizesTab));
    EXPECT_TRUE(shown(statusTab()->panel()));
}

TEST_F(CombinedLobbyFixture, ACancelledTournamentHidesTabPanelsAndButtons)
{
    setTournament(tournament('G'));
    open();
    setTournament(tournament('C'));
    // refresh delivers the new state. The status panel and the tab buttons are hidden, not
    // destroyed, so the lookups below still find them.
    refresh();
    EXPECT_FALSE(shown(statusTab()->panel()));
    for (int id : {Panel::idStatusTab, Panel::idTablesTab, Panel::idSatellitesTab})
        EXPECT_TRUE(Poker::scl::WIN(panel().tabs().findButton(id))->isHidden()) << id;
    EXPECT_EQ(panel().infoPanelState(), 'C');
}

TEST_F(CombinedLobbyFixture, TheInformationPanelIsRebuiltOnlyWhenTheDisplayStateChanges)
{
    Poker::CTournamentInfoEx t = tournament('G');
    setTournament(t);
    open();
    Poker::gui::IPokerPanel* first = panel().infoPanel();
    ASSERT_NE(first, nullptr);
    t.m_numPlayersRegistered = 30;
    setTournament(t);
    notifyPanel(CNotification::ntTournamentLevelUpdate);
    // An unchanged pointer means that a new player count within state G updates the panel in
    // place.
    EXPECT_EQ(panel().infoPanel(), first);
    setTournament(tournament('R'));
    refresh();
    // The new pointer is not compared with first, since a new object can get the address of a
    // freed one; the state shows the change.
    EXPECT_NE(panel().infoPanel(), nullptr);
    EXPECT_EQ(panel().infoPanelState(), 'R');
}

TEST_F(CombinedLobbyFixture, TwoConnectionsStartOneDelayedRefresh)
{
    setTournament(tournament('R'));
    open();
    panel().m_connectedDelaySeconds = [] { return 4; };
    m_lobbyServices.m_requests.clear();
    notifyPanel(CNotification::ntConnected);
    notifyPanel(CNotification::ntConnected);
    Poker::scl::CTimer* timer = panelWindow().findTimer(Panel::timerConnected);
    ASSERT_NE(timer, nullptr);
    // Seconds become milliseconds: 4 gives 4000. The second ntConnected must not add a timer or a
    // request, and the timer is gone after one firing, which is why the second fireTimer returns
    // false.
    EXPECT_EQ(timer->qtTimer()->interval(), 4000);
    EXPECT_TRUE(Poker::testsupport::fireTimer(panelWindow(), Panel::timerConnected));
    EXPECT_FALSE(Poker::testsupport::fireTimer(panelWindow(), Panel::timerConnected));
    EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo").size(), 1u);
}

TEST_F(CombinedLobbyFixture, TheDefaultDelayLiesBetweenTwoAndFiveSeconds)
{
    setTournament(tournament('R'));
    open();
    for (int i = 0; i < 50; ++i)
    {
        const int seconds = panel().m_connectedDelaySeconds();
        EXPECT_GE(seconds, 2);
        EXPECT_LE(seconds, 5);
    }
}

TEST_F(CombinedLobbyFixture, PrizesAreAskedOnlyWhenALaterUpdateChangesTheRecord)
{
    Poker::CTournamentInfoEx t = tournament('G');
    setTournament(t);
    open();
    m_lobbyServices.m_requests.clear();
    notifyPanel(CNotification::ntTournamentUpdated, kTournament, "initial");
    notifyPanel(CNotification::ntTournamentUpdated);
    EXPECT_TRUE(m_lobbyServices.sent("PrizeDistribution").empty());
    t.m_numPlayersRegistered = 13;
    setTournament(t);
    // The count went to 13, yet an update marked initial does not ask for prizes; the step to 14
    // with an unmarked update does. An unmarked update with an unchanged record, as above, asks
    // for nothing either.
    notifyPanel(CNotification::ntTournamentUpdated, kTournament, "initial");
    EXPECT_TRUE(m_lobbyServices.sent("PrizeDistribution").empty());
    t.m_numPlayersRegistered = 14;
    setTournament(t);
    notifyPanel(CNotification::ntTournamentUpdated);
    EXPECT_EQ(m_lobbyServices.sent("PrizeDistribution").size(), 1u);
}

TEST_F(CombinedLobbyFixture, ARunningTournamentIsSubscribedAndTwoWindowsKeepTheSubscription)
{
    setTournament(tournament('R'));
    // One table window still needs the subscription, so closing the lobby keeps it; with 0 windows
    // the next close unsubscribes. The requests are not cleared in between, so the final count
    // covers both closings.
    m_lobbyServices.m_tableWindows = 1;
    open();
    EXPECT_FALSE(m_lobbyServices.sent("Subscribe").empty());
    m_dialog->dialog().dialogForm()->closeForm(7);
    settle();
    m_dialog = nullptr;
    EXPECT_TRUE(m_lobbyServices.sent("Unsubscribe").empty());
    m_lobbyServices.m_tableWindows = 0;
    open();
    m_dialog->dialog().dialogForm()->closeForm(7);
    settle();
    m_dialog = nullptr;
    EXPECT_EQ(m_lobbyServices.sent("Unsubscribe").size(), 1u);
}

TEST_F(CombinedLobbyFixture, TheClockAsksForInformationJustAfterTheStart)
{
    for (int offset : {-11, -5, 0})
    {
        Poker::CTournamentInfoEx t = tournament('G');
        // The start is set relative to the clock: 5 seconds ago asks once, while 11 seconds ago is
        // too late and a start at this very moment too early. The exact limits between these
        // values are not fixed here.
        t.m_start = lum::base::addSecondsToDateTime(m_clock.utcText(), offset);
        setTournament(t);
        open();
        m_lobbyServices.m_requests.clear();
        Poker::testsupport::fireTimer(panelWindow(), Panel::timerClock);
        EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo").size(), offset == -5 ? 1u : 0u) << offset;
        closeWindow();
    }
}

TEST_F(CombinedLobbyFixture, TheRefreshTimerRestartsOnAConfigurationUpdate)
{
    setTournament(tournament('G'));
    open();
    ASSERT_NE(panelWindow().findTimer(Panel::timerRefresh), nullptr);
    EXPECT_EQ(panelWindow().findTimer(Panel::timerRefresh)->qtTimer()->interval(), 30000);
    m_lobbyServices.m_requests.clear();
    EXPECT_TRUE(Poker::testsupport::fireTimer(panelWindow(), Panel::timerRefresh));
    EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo").size(), 1u);
    // Sent with object id 0 and not the tournament's, so the panel must accept it without matching
    // the id; a refresh timer has to be there afterwards.
    notifyPanel(CNotification::ntConfigUpdated, 0);
    ASSERT_NE(panelWindow().findTimer(Panel::timerRefresh), nullptr);
}

TEST_F(CombinedLobbyFixture, TheQuickPanelBehavesAlike)
{
    setTournament(tournament('G'));
    // The panel comes straight from the factory, outside a frame, so the test owns it through the
    // unique_ptr. The first argument picks the variant: 1 works, 2 gives a null pointer.
    std::unique_ptr<ITournamentLobbyCombinedPanel> quick(
        ITournamentLobbyCombinedPanel::create(1, &m_session, &m_pump, kTournament, "", nullptr));
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(dynamic_cast<Poker::gui::IPokerDialog*>(quick->panel())->skinPath().toStdString(),
              "/tournamentlobbypanel");
    EXPECT_EQ(ITournamentLobbyCombinedPanel::create(2, &m_session, &m_pump, kTournament, "", nullptr),
              nullptr);
}

} // namespace combinedlobbytest
