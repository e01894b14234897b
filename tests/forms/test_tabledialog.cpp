// The poker table window: its controls of the skin, its start-up, skin reloads and its poker
// panels, on the table host and the content's table skin.
#include "tabledialogfixture.h"

#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "forms/table/chat/tablechatpanels.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/base/scltimer.h"
#include "scl/ui/ibutton.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctabledialogbase.h"
#include "table/ctablegraphicsscenebase.h"

#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"

#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace tabletest
{

using Poker::forms::CTableDialog;
using Poker::forms::ITableStakeControls;

TEST_F(TableDialogTest, EveryCommonAndPokerRowOfACashTableLoadsWithItsIdFlagsAndText)
{
    // The last argument matters for the rows: /chkbetraiseany is expected here with 'F', while a
    // test further down finds it absent with 'U'.
    CTableDialog* window = m_host.open(m_host.cashTable(6, 'H', 'F'));
    ASSERT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    const struct
    {
        const char* node;
        int id;
        bool hidden;
        // An empty string is different from null: it is compared, as for /chkbetraise, which has
        // to load without text.
        const char* text; // null: not checked
    } rows[] = {
        {"/btngoto", 11612, false, "Lobby"},
        {"/btnmenu", 11707, false, "Menu"},
        {"/btn-request-action", 41672, true, nullptr},
        {"/btn-add-money", 41673, true, nullptr},
        {"/btn-table-info", 11774, false, "Info"},
        {"/st_connection_state", -1, false, nullptr},
        {"/btnreplay", 11652, false, "Replay"},
        {"/btnback", 11613, true, "I'm back"},
        {"/btnbackanywhere", 11724, true, nullptr},
        {"/btn-standup", 11680, true, nullptr},
        {"/btn-confirm-playing", 11705, true, nullptr},
        {"/btn-sit-out", 11706, true, "Sit out"},
        {"/chatwindow", 11634, false, nullptr},
        {"/chatedit", 11604, false, nullptr},
        {"/chkdealerchat", 11631, false, "Dealer"},
        {"/note_window", 11759, true, nullptr},
        {"/statwindow", 11650, true, nullptr},
        {"/infowindow", 11655, true, nullptr},
        {"/btn_rebuy_addon_1", 11721, true, nullptr},
        {"/chksitout", 11602, true, "Sit out next hand"},
        {"/btn_table_skins", 11716, false, nullptr},
        {"/hint_sitdown", 11628, false, "Click a free seat to sit down"},
        {"/level_title", 11636, true, "Level:"},
        {"/cur_blind_title", 11638, true, "Blinds:"},
        {"/btn-join-wait-list", 11657, true, "Join wait list"},
        {"/chk-auto-rebuy", 11660, true, "Auto rebuy"},
        {"/lbl-rebuy-timer", 11664, true, "Timer"},
        {"/lbl-rebuy-number-title", 11665, true, "Rebuys:"},
        {"/chk-sound", 11681, false, nullptr},
        {"/btntabchat", 11648, false, "Chat"},
        {"/btntabnotes", 11718, false, "Notes"},
        {"/btntabstat", 11649, false, "Stats"},
        {"/btntabinfo", 11654, false, "Info"},
        {"/chksitoutnextbb", 11725, true, "Sit out next big blind"},
        {"/chkante", 11603, true, "Post ante"},
        {"/chkwaitbb", 11653, true, "Wait for big blind"},
        {"/chkmuck", 11620, true, "Muck losing hand"},
        {"/chkcheckfold", 11608, true, "Check/Fold"},
        {"/chkbetraiseany", 11625, true, "Raise any"},
        {"/chkbetraise", 11610, true, ""},
        {"/chkstandpat", 11611, true, "Stand pat"},
        {"/lbl-draw-hint", 11694, true, "Select the cards to discard"},
        {"/btnaccount", 11754, false, "Kira"},
        {"/btnexpandtablechat", 11765, false, "Table"},
        {"/btnexpandlobbychat", 11766, false, "Lobby"},
        {"/lbl-tablechat-unread", -1, true, nullptr},
        {"/lbl-lobbychat-unread", -1, true, nullptr},
        // Loaded hidden; the controls' update offers the mini games until they are open.
        {"/btn-show-mini-games", 11771, false, nullptr},
        {"/btn-hide-mini-games", 11772, true, nullptr},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.node);
        Poker::scl::IWindow* control = at(*window, r.node);
        // The assertion ends the test at the first missing control, because the lines after it
        // dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->ctrlID(), r.id);
        EXPECT_EQ(control->isHidden(), r.hidden);
        if (r.text != nullptr)
        {
            EXPECT_EQ(control->text().toStdString(), r.text);
        }
    }
    // Tournament-only rows stay away from a cash table.
    for (const char* node : {"/btnhome", "/btn-tournament-info", "/play_time", "/late_registration_time"})
        EXPECT_EQ(at(*window, node), nullptr) << node;
}

TEST_F(TableDialogTest, ATournamentTableLoadsItsOwnRowsAndNotTheCashOnes)
{
    CTableDialog* window = m_host.open(m_host.tournamentTable(7, 9));
    ASSERT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    // These four nodes are the ones the cash table test above expects to be absent, so the two
    // tests together pin each row to its kind of table.
    for (const char* node : {"/btnhome", "/btn-tournament-info", "/play_time", "/late_registration_time"})
        EXPECT_NE(at(*window, node), nullptr) << node;
    for (const char* node : {"/btn-request-action", "/btn-add-money", "/btn-table-info", "/hint_sitdown"})
        EXPECT_EQ(at(*window, node), nullptr) << node;
}

// The buttons are read from btnaction1 upwards and reading ends at the first gap. With btnaction6
// taken out, buttons 7 to 9 are still in the skin but are not loaded: five remain, with ids 11801
// to 11805.
TEST_F(TableDialogTest, TheActionButtonsFollowTheSkinNodesUpToTheFirstMissingOne)
{
    {
        CTableDialog* window = m_host.open(m_host.cashTable());
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->actionButtons().size(), 9u);
        EXPECT_EQ(window->actionButtons()[0]->ctrlID(), 11801);
        EXPECT_TRUE(window->actionButtons()[0]->hasActionName("pa.fold"));
        EXPECT_FALSE(window->actionButtons()[0]->actions().empty());
        // The window on the full skin is closed before the skin is edited, so that the next one
        // loads from the edited nodes.
        m_host.closeAll();
    }
    CEditedTableSkin skin(CEditedTableSkin::without("btnaction6"));
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->actionButtons().size(), 5u);
    EXPECT_EQ(window->actionButtons().front()->ctrlID(), 11801);
    EXPECT_EQ(window->actionButtons().back()->ctrlID(), 11805);
}

TEST_F(TableDialogTest, ASkinFaultStopsTheLoadWithItsMessage)
{
    const struct
    {
        // Pairs of text to find and its replacement. CEditedTableSkin::without() returns a list of
        // the same form, so a removed node and a changed one fit in one table.
        std::vector<std::pair<std::string, std::string>> edits;
        // The loader's own message for the fault. It names the case in the trace and must not
        // appear in the box shown to the player.
        const char* message;
    } cases[] = {
        {CEditedTableSkin::without("btnaction1"), "Table: action buttons not configured!"},
        {{{"<action type=\"pa.fold\"/><action type=\"pa.fast-fold\"/>", "<action type=\"pa.foo\"/>"}},
         "An invalid player action key: pa.foo. Please check action button nodes in the resource file!"},
        {{{"<imgm cols=\"1\" rows=\"5\"><img src=\"connection-state.png\"/>",
           "<imgm cols=\"1\" rows=\"4\"><img src=\"connection-state.png\"/>"}},
         "Node /table/st_connection_state must contain 5-rows Image Matrix!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        // Boxes of the case before are forgotten, otherwise their text could satisfy the check of
        // this one.
        m_host.m_boxes.clear();
        {
            CEditedTableSkin skin(c.edits);
            m_host.open(m_host.cashTable());
            // The event loop runs for 20 ms while the edited skin is still in place, so that work
            // queued by the failed load is done before the skin object goes out of scope.
            QTest::qWait(20);
        }
        // The box carries the skin's own text; the loader's message goes to the log only.
        const QString boxes = m_host.m_boxes.texts().join("|");
        EXPECT_TRUE(boxes.contains("a part of its skin is missing")) << boxes.toStdString();
        EXPECT_FALSE(boxes.contains(c.message)) << boxes.toStdString();
        m_host.closeAll();
    }
}

TEST_F(TableDialogTest, TheSkinAttributesOfTheWindowNodeAreRead)
{
    const struct
    {
        const char* attributes;
        // The expected number for each attribute value: 0 for left, 1 for center and 2 for right.
        // A missing attribute gives 1 as well.
        int alignment;
        // Set by the word "true" alone; "yes" is read as false, as the last case shows.
        bool hideBoxes;
    } cases[] = {{"", 1, false},
                 {" action-buttons-alignment=\"center\"", 1, false},
                 {" action-buttons-alignment=\"right\" hide-checkboxes-on-action=\"true\"", 2, true},
                 {" action-buttons-alignment=\"left\" hide-checkboxes-on-action=\"yes\"", 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        // The content's skin has hide-checkboxes-on-action set to true, so the whole opening tag
        // is replaced. The case with no attributes then really tests the defaults. The rpath line
        // is part of the searched text to pin the edit to the window's node.
        CEditedTableSkin skin({{"<table hide-checkboxes-on-action=\"true\">\n    <rpath src=\"img/\"/>",
                                std::string("<table") + c.attributes + ">\n    <rpath src=\"img/\"/>"}});
        CTableDialog* window = m_host.open(m_host.cashTable());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->actionButtonsAlignment(), c.alignment);
        EXPECT_EQ(window->hideCheckBoxesOnAction(), c.hideBoxes);
        m_host.closeAll();
    }
}

TEST_F(TableDialogTest, WithoutStatisticsTheInformationTabTakesTheStatisticsTabsPlace)
{
    // The game '1' is one for which the window offers no statistics, so both the tab button and
    // its page have to be absent.
    CTableDialog* window = m_host.open(m_host.cashTable(6, '1', 'F'));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(at(*window, "/btntabstat"), nullptr);
    EXPECT_EQ(at(*window, "/statwindow"), nullptr);
    Poker::scl::IWindow* info = at(*window, "/btntabinfo");
    ASSERT_NE(info, nullptr);
    // The information tab does not stay at its own place with a gap before it, but moves to x 124,
    // the place of the statistics tab.
    EXPECT_EQ(info->windowRect().x, 124);
}

// The information tab under the window's tab row shows its text from the first line, every line
// within the box, in English and German ("Willkommen am Tisch…" stood clipped under the tabs).
TEST_F(TableDialogTest, TheInformationTabShowsItsWholeTextInEnglishAndGerman)
{
    kavtest::CTableLanguage english;
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        // The language is chosen before the window opens, so the texts are loaded in it from the
        // start.
        kavtest::CTableLanguage::set(language);
        CTableDialog* window = m_host.open(m_host.cashTable());
        ASSERT_NE(window, nullptr);
        window->buttonClicked(dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btntabinfo")));
        Poker::scl::IWindow* info = at(*window, "/infowindow");
        ASSERT_NE(info, nullptr);
        auto* edit = qobject_cast<QTextEdit*>(info->qObject());
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        // Pending layout and resize events have to be handled before the measurements below, which
        // would otherwise be taken on an unfinished layout.
        QApplication::processEvents();
        EXPECT_FALSE(edit->toPlainText().isEmpty());
        // Two conditions are needed for the whole text to be seen: the scroll position is at the
        // top, and the document is no taller than the visible area. Either alone would let a cut
        // line pass.
        EXPECT_EQ(edit->verticalScrollBar()->value(), 0) << "the first line scrolled away";
        EXPECT_LE(edit->document()->size().height(), edit->viewport()->height())
            << edit->toPlainText().toStdString();
        // Both rectangles come from windowRect(). The text box may begin at the lower edge of the
        // tab row but not above it.
        const auto tabs = at(*window, "/btntabinfo")->windowRect();
        EXPECT_GE(info->windowRect().y, tabs.y + tabs.height) << "under the tab row";
        m_host.closeAll();
    }
}

TEST_F(TableDialogTest, TheFirstLoadPushesTheChatTabAndAReloadKeepsThePushedTab)
{
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tabButtons().getPushedID(), 11648);
    EXPECT_FALSE(at(*window, "/chatwindow")->isHidden());
    // The pushed id goes from the chat tab, 11648, to the notes tab, 11718. A tab other than the
    // default is needed here, or a reload that simply pushed the default again would pass.
    window->buttonClicked(dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btntabnotes")));
    EXPECT_EQ(window->tabButtons().getPushedID(), 11718);
    window->ReloadSkin(false);
    EXPECT_EQ(window->tabButtons().getPushedID(), 11718);
    // The pushed button alone is not enough: the page that belongs to it has to be the visible one
    // after the reload too.
    EXPECT_FALSE(at(*window, "/note_window")->isHidden());
    EXPECT_TRUE(at(*window, "/chatwindow")->isHidden());
}

TEST_F(TableDialogTest, EmoticonsOffHidesTheEmoticonsButton)
{
    // The setting is written before the window opens, since the button's state is checked right
    // after loading.
    Poker::cc::CAppSettings().setBool("Settings/Chat/UseEmoticons", false);
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    // The button is still created when emoticons are off; it is hidden, not left out.
    ASSERT_NE(window->controlAt("/btn_emoticons"), nullptr);
    EXPECT_TRUE(window->controlAt("/btn_emoticons")->isHidden());
}

TEST_F(TableDialogTest, ASpinPrizePoolWithoutTheTablePictureReadsWithASpaceAfterTheDollar)
{
    // Without the table-graphics picture of the prize pool the label carries it.
    CEditedTableSkin skin(CEditedTableSkin::without("table_info"));
    const Poker::CTableInfoPermanent table = m_host.tournamentTable(7);
    // This is a copy of the tournament's data, so the changed values take effect only through
    // setTournamentInfo() below. That has to happen before the window opens and fills its label.
    Poker::CTournamentInfoEx spin = m_host.m_model.m_tournaments.getTournamentInfo(7);
    spin.m_prizeDistribution = 'P';
    spin.m_moneyType = 'R';
    spin.m_spinTotalPrizeAmount = 500;
    m_host.m_model.m_tournaments.setTournamentInfo(spin);
    CTableDialog* window = m_host.open(table);
    ASSERT_NE(window, nullptr);
    Poker::scl::IWindow* pool = at(*window, "/lbl-prize-pool");
    ASSERT_NE(pool, nullptr);
    EXPECT_FALSE(pool->isHidden());
    // The amount is held in hundredths: 500 becomes 5, and the decimals are left out because they
    // are zero.
    EXPECT_EQ(pool->text().toStdString(), "Prize pool $ 5");
}

// --- life ----------------------------------------------------------------------------------------

TEST_F(TableDialogTest, TheGameServerIsTheTablesAtACashTableAndTheTournamentsAtATournamentTable)
{
    // The windows are made but not opened, so the server request must come from making them. The
    // first number is 0 for a cash table, followed by the table id, and 1 for a tournament table,
    // followed by the tournament id.
    m_host.make(m_host.cashTable());
    m_host.make(m_host.tournamentTable(7));
    // Checked with an assertion, since the two lines after it index into the list.
    ASSERT_GE(m_host.requests().size(), 2u);
    EXPECT_EQ(m_host.requests()[0], "server 0 " + std::to_string(kavtest::CTableHost::kTableId));
    EXPECT_EQ(m_host.requests()[1], "server 1 7");
}

TEST_F(TableDialogTest, StartUpCopiesTheOptionsSubscribesAndStartsTheWatchdog)
{
    // An option of 0 is not taken over as it stands: the window reports a sort order of 2 further
    // down.
    m_host.m_options.chinesePocketCardsSortOrder = 0;
    m_host.m_options.sound = false;
    CTableDialog* window = m_host.open(m_host.tournamentTable(7));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->chinesePocketCardsSortOrder(), 2);
    EXPECT_FALSE(window->values().sound);
    // The complete list is compared, so an extra, missing or reordered request fails the test. The
    // server is asked for first, then the subscription, then the player's status in the
    // tournament.
    const std::vector<std::string> expected = {"server 1 7", "SubscribeTournament 7",
                                               "PlayerInTournamentStatusRequest 7 0"};
    EXPECT_EQ(m_host.requests(), expected);
    Poker::scl::CTimer* watchdog = window->findTimer(CTableDialog::kWatchdogTimer);
    ASSERT_NE(watchdog, nullptr);
    EXPECT_TRUE(watchdog->isActive());
    // A timer that fired once would also be active at this point, so the repeating flag is checked
    // separately.
    EXPECT_TRUE(watchdog->isRepeating());
}

TEST_F(TableDialogTest, AReplayAsksForTheHandsHistory)
{
    // The second argument opens the table as a replay. The history request has to be the last one
    // sent.
    ASSERT_NE(m_host.open(m_host.cashTable(), true), nullptr);
    EXPECT_EQ(m_host.requests().back(), "GetHandsHistory " + std::to_string(kavtest::CTableHost::kTableId));
}

TEST_F(TableDialogTest, AClubTableAsksForItsParticipationRequestsWhenThePlayerMayConfirmBuyIns)
{
    m_host.m_model.m_playerId = 42;
    const struct
    {
        uint32_t creator;
        bool asked;
    } cases[] = {{42, true}, {43, false}};
    // The player is 42. A table created by 42 asks for the requests, one created by 43 does not,
    // with everything else the same.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.creator);
        // The list is emptied for each case, so the count below covers this window alone.
        m_host.m_services.m_requests.clear();
        Poker::CTableInfoPermanent table = m_host.cashTable();
        table.m_club = 3;
        table.m_creatorId = c.creator;
        ASSERT_NE(m_host.open(table), nullptr);
        const std::string request =
            "getClubTableParticipationRequestList 3 " + std::to_string(kavtest::CTableHost::kTableId);
        // The count has to be exactly 1 or 0, so asking twice is as wrong as not asking.
        EXPECT_EQ(std::count(m_host.requests().begin(), m_host.requests().end(), request), c.asked ? 1 : 0);
        m_host.closeAll();
    }
}

TEST_F(TableDialogTest, TheAccountButtonNamesThePlayerOrAsksToLogIn)
{
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    Poker::scl::IWindow* account = at(*window, "/btnaccount");
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->text().toStdString(), "Kira");

    m_host.m_services.m_loggedIn = false;
    // The test changes the login state behind the window's back, so the button has to be refreshed
    // by hand. The same update leaves the anti-bot start time at 0.
    window->updateAccountButton();
    EXPECT_EQ(account->text().toStdString(), "Log in");
    EXPECT_EQ(window->antiBotStartTime(), 0);
}

TEST_F(TableDialogTest, TheUnreadLobbyCountShowsOnlyBesideAVisibleLobbyChatButton)
{
    m_host.m_model.m_playerId = 42;
    // Three lines from author 700, who is not the player 42, with different creation times. They
    // are in the model before the window opens, so the counter has to be right from start-up and
    // not just after a new message.
    for (int i = 0; i < 3; ++i)
    {
        Poker::CChatMessageInfo line;
        line.m_authorId = 700;
        line.m_author = "Zed";
        line.m_message = ("lobby " + std::to_string(i)).c_str();
        line.m_creationTime = ("2026-01-01 10:00:0" + std::to_string(i)).c_str();
        m_host.m_model.m_lobbyChat.addMessage(line);
    }
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    Poker::scl::IWindow* lobby = at(*window, "/lbl-lobbychat-unread");
    Poker::scl::IWindow* table = at(*window, "/lbl-tablechat-unread");
    ASSERT_TRUE(lobby != nullptr && table != nullptr);
    EXPECT_FALSE(lobby->isHidden());
    EXPECT_EQ(lobby->text().toStdString(), "3");
    EXPECT_TRUE(table->isHidden()) << "no unread table chat";
    // The table chat is the source chosen at first, so the lobby lines stay unread and are
    // counted.
    EXPECT_EQ(window->chatSourceButtons().getPushedID(), CTableDialog::kTableChatSourceId);

    // With the lobby button hidden, the update hides the counter as well but leaves its text at 3:
    // the count is kept and only its display follows the button.
    at(*window, "/btnexpandlobbychat")->showWindow(false);
    window->updateUnreadChatCounters();
    EXPECT_TRUE(lobby->isHidden());
    EXPECT_EQ(lobby->text().toStdString(), "3");
}

TEST_F(TableDialogTest, StartUpDrawsTheGameInPlayWithoutAnimatingIt)
{
    m_host.m_options.animation = true;
    const Poker::CTableInfoPermanent table = m_host.cashTable();
    // The hand is recorded before the window opens, so start-up finds a game already running and
    // has to catch up with its last recorded state.
    const std::vector<Poker::testsupport::CRecordedMessage> hand = m_host.m_fixtures.recordHoldemHand();
    ASSERT_FALSE(hand.empty());
    CTableDialog* window = m_host.open(table);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->dataHelper()->drawingStateBase().m_gameId, hand.back().state.m_gameId);
    EXPECT_EQ(window->dataHelper()->drawingStateBase().m_tableState, hand.back().state.m_tableState);
    // A window without a graphics scene counts as not animating, so the expression tests the
    // pointer before it asks.
    EXPECT_FALSE(window->graphicsScene() != nullptr && window->graphicsScene()->isAnimating());
    EXPECT_TRUE(window->values().animation) << "the option stays as the player set it";
}

TEST_F(TableDialogTest, AWindowNeverShownOnlyFreesItsMembers)
{
    // The window is made and destroyed without ever being opened. There is no value to check: the
    // test passes if closing such a window does not fail on controls that were never created.
    m_host.make(m_host.cashTable());
    m_host.closeAll();
    SUCCEED();
}

// --- poker ---------------------------------------------------------------------------------------

TEST_F(TableDialogTest, TheSitOutNextBigBlindBoxDependsOnTheGame)
{
    const struct
    {
        int32_t game;
        uint32_t flags;
        bool present;
    } cases[] = {{'H', 0, true}, {'K', 0, false}, {'H', 0x2000, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.game);
        Poker::CTableInfoPermanent table = m_host.cashTable(6, c.game);
        // The flag is added to those the host gave the table, not put in their place.
        table.m_flags |= c.flags;
        CTableDialog* window = m_host.open(table);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(at(*window, "/chksitoutnextbb") != nullptr, c.present);
        m_host.closeAll();
    }
}

TEST_F(TableDialogTest, BetRaiseAnyOnlyAtFixedLimitAndThePineappleDrawHint)
{
    // The game is the same 'H' as in the first test and just the limit differs, so the absence of
    // the box is due to the limit.
    CTableDialog* noLimit = m_host.open(m_host.cashTable(6, 'H', 'U'));
    ASSERT_NE(noLimit, nullptr);
    EXPECT_EQ(at(*noLimit, "/chkbetraiseany"), nullptr);
    m_host.closeAll();
    CTableDialog* pineapple = m_host.open(m_host.cashTable(6, 'J', 'U'));
    ASSERT_NE(pineapple, nullptr);
    // One card is discarded in this game, so the hint is in the singular, unlike "Select the cards
    // to discard" in the first test.
    EXPECT_EQ(pineapple->controlAt("/lbl-draw-hint")->text().toStdString(), "Select the card to discard");
}

TEST_F(TableDialogTest, TheJackpotStaticsFollowTheTableFlags)
{
    const struct
    {
        // Zero chooses a cash table; another value is the id of the tournament the table belongs
        // to.
        uint32_t tournament;
        uint32_t flags;
        bool statics;
    } cases[] = {{0, 0x8, true}, {0, 0x800, false}, {7, 0x8, false}, {0, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.flags);
        Poker::CTableInfoPermanent table =
            c.tournament ? m_host.tournamentTable(c.tournament) : m_host.cashTable();
        table.m_flags |= c.flags;
        CTableDialog* window = m_host.open(table);
        ASSERT_NE(window, nullptr);
        // Holds for all four cases: none of these flags creates the container panel.
        EXPECT_EQ(window->jackpotContainerPanel(), nullptr);
        EXPECT_EQ(at(*window, "/jackpot-label") != nullptr, c.statics);
        EXPECT_EQ(at(*window, "/jackpot-background") != nullptr, c.statics);
        m_host.closeAll();
    }
}

TEST_F(TableDialogTest, TheJackpotLabelShowsTheRoomsJackpotAndFollowsTheLobbyState)
{
    // The amount is in hundredths. 2500000 reads $25000 without decimals because they are zero,
    // while 2512345 further down reads $25123.45.
    m_host.m_services.m_jackpotAmount = 2500000;
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_flags |= 0x8;
    CTableDialog* window = m_host.open(table);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(at(*window, "/jackpot-label"), nullptr);
    EXPECT_EQ(window->controlAt("/jackpot-label")->text().toStdString(), "$25000");

    m_host.m_services.m_jackpotAmount = 2512345;
    // Changing the amount in the service does not reach the label by itself; the window reads it
    // again when it handles this notification.
    const Poker::cdm::CNotification state(Poker::cdm::CNotification::ntLobbyStateUpdated);
    window->handleNotification(&state);
    EXPECT_EQ(window->controlAt("/jackpot-label")->text().toStdString(), "$25123.45");
}

TEST_F(TableDialogTest, TheBetControlsAreEmbeddedWithoutANodeAndSeparateBesideAHorizontalWindow)
{
    CRecordingStakeControls::CLog log;
    // The factory is replaced by one that makes recording controls. The log is captured by
    // reference, so controls made before and after a reload write to the same list.
    Poker::forms::tableWindowFactory().stakeControls =
        [&log](CTableDialog&, ITableStakeControls::Kind kind, std::function<bool(int)>)
    { return std::make_unique<CRecordingStakeControls>(kind, log); };
    {
        // Without the stake_controls node there is no place for a separate panel, so the window
        // uses the embedded kind.
        CEditedTableSkin skin(CEditedLayout::without("stake_controls"));
        CTableDialog* window = m_host.open(m_host.cashTable());
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->stakeControls(), nullptr);
        EXPECT_EQ(window->stakeControls()->kind(), ITableStakeControls::kindEmbedded);
        m_host.closeAll();
    }
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->stakeControls(), nullptr);
    EXPECT_EQ(window->stakeControls()->kind(), ITableStakeControls::kindSeparate);
    // A typed amount survives a reload.
    auto* controls = static_cast<CRecordingStakeControls*>(window->stakeControls());
    // A visible control with a typed amount is what the reload has to save: 250, inside the range
    // 20 to 1000.
    controls->m_visible = true;
    controls->m_amount = 250;
    controls->m_min = 20;
    controls->m_max = 1000;
    // Calls from opening the window are dropped, so the list holds just what the reload does.
    log.calls.clear();
    window->ReloadSkin(false);
    // The controls are fetched again, because the reload makes new ones and the pointer taken
    // before it no longer stands for the current object.
    ASSERT_NE(window->stakeControls(), nullptr);
    // The order is part of the check. The embedded kind is made first and the separate one
    // replaces it; the amount is restored last, after loading and presets, with its range.
    const std::vector<std::string> expected = {"make embedded", "make separate", "load", "presets",
                                               "restore 250 20..1000"};
    // Hidden action controls then close the separate panel until an action asks for it.
    std::vector<std::string> calls = log.calls;
    // The closing call may or may not follow, so it is removed before the comparison. Anything
    // else at the end of the list still fails.
    if (!calls.empty() && calls.back() == "close until asked")
        calls.pop_back();
    EXPECT_EQ(calls, expected);
}

// --- child panels ----------------------------------------------------------------------------------

namespace
{

// A child panel of the table window of one kind, placed at the table skin's pop-up node.
class CKindPanel : public Poker::gui::CWidgetPokerPanel, public Poker::forms::ICustomTextMessagePanel
{
public:
    CKindPanel(Poker::cdm::IClientSessionState* session, Poker::forms::ETablePanelKind kind)
        : Poker::gui::CWidgetPokerPanel(session, nullptr, nullptr, true), m_kind(kind)
    {
        // The tests own these panels and ask them for their state after the window has closed
        // them, which would be impossible if closing deleted the object.
        m_deleteOnClose = false;
    }
    Poker::forms::ETablePanelKind tablePanelKind() const override { return m_kind; }
    lum::base::CStringUtf8 panelSkinPath() const override { return skinPath(); }
    // Resources and strings both come from the first table skin, because the node in skinPath()
    // belongs to the table skin.
    Poker::gui::CResLoader& resLoader() const override
    {
        return Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_resLoader;
    }
    lum::base::CStringUtf8 skinPath() const override { return "/table/popup-info"; }
    lum::base::CStringUtf8 placementKey() const override { return "kind-panel"; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    }

    // Given at construction and returned by tablePanelKind(); the fixture's kinds() also reads it
    // to list what the window still holds.
    Poker::forms::ETablePanelKind m_kind;
};

} // namespace

// Fixture that fills a table window with panels of chosen kinds and lists the kinds that remain
// after a reload or a resize.
class TableDialogPanelsTest : public TableDialogTest
{
protected:
    // Creates the panel through the window and then registers it there. The callback returns the
    // object made beforehand, so createPanel() has to hand back the same pointer. The fixture
    // keeps ownership, and the returned pointer is valid until m_panels is cleared.
    CKindPanel* addPanel(CTableDialog& window, Poker::forms::ETablePanelKind kind)
    {
        auto* panel = new CKindPanel(&m_host.m_session, kind);
        Poker::gui::IPokerPanel* made = window.createPanel(
            &window, [panel]() -> Poker::gui::IPokerPanel* { return panel; }, false, false);
        EXPECT_EQ(made, panel);
        m_panels.emplace_back(panel);
        window.addPanel(panel);
        return panel;
    }
    // Lists the kinds in the window's own order. The cast is not checked, so the window may hold
    // no panels other than those added by this fixture.
    static std::vector<Poker::forms::ETablePanelKind> kinds(const CTableDialog& window)
    {
        std::vector<Poker::forms::ETablePanelKind> list;
        for (Poker::gui::IPokerPanel* panel : window.panels())
            list.push_back(dynamic_cast<CKindPanel*>(panel)->m_kind);
        return list;
    }
    // Owns the panels in the order they were added, so that index 0 is the first one a test
    // created.
    std::vector<std::unique_ptr<CKindPanel>> m_panels;
};

TEST_F(TableDialogPanelsTest, AReloadKeepsTheCustomTextPanelsOnceAndClosesTheOthers)
{
    using K = Poker::forms::ETablePanelKind;
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    addPanel(*window, K::customTextMessage);
    addPanel(*window, K::other);
    addPanel(*window, K::goldHand);
    // Of the three panels added, the middle one has to go. The exact list also fails if the reload
    // registers a kept panel a second time.
    window->ReloadSkin(false);
    // The poker window keeps its gold-hand panel too.
    EXPECT_EQ(kinds(*window), (std::vector<K>{K::customTextMessage, K::goldHand}));
    EXPECT_TRUE(m_panels[0]->isWindow());
    // The closed panel still exists as an object, as the fixture owns it. It may have lost its
    // window or just be hidden; both count as closed.
    EXPECT_FALSE(m_panels[1]->isWindow() && !m_panels[1]->isHidden());
}

TEST_F(TableDialogPanelsTest, AResizeClosesEveryPanelButTheKeptKinds)
{
    using K = Poker::forms::ETablePanelKind;
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    for (K kind : {K::other, K::goldHand, K::customTextMessage, K::insuranceMini, K::slotMachine})
        addPanel(*window, kind);
    // The rectangle is the window's present one, so nothing has changed its size yet: the panels
    // close because resizing begins.
    window->liveResizeStarted(window->windowRect());
    EXPECT_EQ(kinds(*window), (std::vector<K>{K::goldHand, K::customTextMessage, K::insuranceMini}));
    // The first window is closed before its panels are deleted, so it never holds pointers to
    // deleted panels. The second part then starts with an empty list.
    m_host.closeAll();
    m_panels.clear();
    CTableDialog* second = m_host.open(m_host.cashTable());
    ASSERT_NE(second, nullptr);
    for (K kind : {K::other, K::slotMachine})
        addPanel(*second, kind);
    // The finished resize keeps a different set of kinds than its start: the slot machine panel,
    // closed above when resizing began, stays here, while the other one is closed.
    second->formResized(Poker::scl::CSize(800, 600), Poker::scl::CSize(900, 675));
    EXPECT_EQ(kinds(*second), (std::vector<K>{K::slotMachine}));
}

// --- the chat ----------------------------------------------------------------------------------------

TEST_F(TableDialogTest, TheExpandChatButtonShowsAndHidesTheFactorysChat)
{
    {
        // No creator: the button opens nothing.
        CTableDialog* window = m_host.open(m_host.cashTable());
        ASSERT_NE(window, nullptr);
        // With no chat creator registered, the window has to open normally and simply have no chat
        // panel.
        EXPECT_EQ(window->tableChatPanel(), nullptr);
        m_host.closeAll();
    }
    // Registered before the window opens, because the chat is already prepared at start-up.
    Poker::forms::registerTableChat(Poker::forms::tableWindowFactory());
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    // Prepared hidden when the window starts.
    auto* selector = dynamic_cast<Poker::forms::CTableChatSelectorPanel*>(window->tableChatPanel());
    ASSERT_NE(selector, nullptr) << "the table skin offers the chat selector";
    EXPECT_TRUE(selector->isHidden());
    auto* expand = dynamic_cast<Poker::scl::IButton*>(at(*window, "/btnexpandchat"));
    ASSERT_NE(expand, nullptr);

    window->buttonClicked(expand);
    // Showing the panel takes some time, so the event loop runs for 400 ms before its state is
    // checked.
    QTest::qWait(400);
    EXPECT_EQ(window->tableChatPanel(), selector) << "the prepared chat is shown, not made anew";
    EXPECT_FALSE(selector->isHidden());
    ASSERT_NE(selector->tableChatPanel(), nullptr);
    EXPECT_FALSE(selector->tableChatPanel()->isHidden());

    // The dealer-lines option reaches the embedded chat.
    window->setDisableDealerChatMessages(true);
    EXPECT_FALSE(selector->tableChatPanel()->dealerChatCheckBox().checkState());
    window->setDisableDealerChatMessages(false);
    EXPECT_TRUE(selector->tableChatPanel()->dealerChatCheckBox().checkState());

    // A second click closes it; a third makes it again.
    window->buttonClicked(expand);
    // Checked right after the click, while closing is still under way. The wait that follows lets
    // it end, so that the third click makes a new chat and does not meet the closing one.
    EXPECT_TRUE(selector->isClosing());
    QTest::qWait(400);
    window->buttonClicked(expand);
    QTest::qWait(400);
    // The panel is fetched from the window again, because the chat held in selector was closed and
    // must not be used any more.
    ASSERT_NE(window->tableChatPanel(), nullptr);
    EXPECT_FALSE(dynamic_cast<Poker::scl::IWindow*>(window->tableChatPanel())->isHidden());

    // A skin load prepares a fresh, hidden chat.
    window->ReloadSkin(false);
    ASSERT_NE(window->tableChatPanel(), nullptr);
    EXPECT_TRUE(dynamic_cast<Poker::scl::IWindow*>(window->tableChatPanel())->isHidden());
}

} // namespace tabletest
