// The program against the local room: the player opens a Hold'em table where bots play,
// clicks a free seat with the mouse, buys in through the seat-cash dialog and sits at the table
// ("table-seated.png").

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/login/clogindialog.h"
#include "forms/login/ilogintfacodepanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "table/cgamedatahelperbase.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace screentableseattest
{

namespace
{

using programtest::clickAt;
using programtest::CTableWindows;
using programtest::freeSeatPoint;
using programtest::topWindow;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The texts the table's scene shows.
std::vector<std::string> drawnTexts(Poker::forms::CTableDialog& window)
{
    // A window without a scene gives an empty list, not a failure. The caller polls, so an empty
    // list simply counts as nothing drawn yet.
    std::vector<std::string> texts;
    Poker::gui::CTableGraphicsSceneBase* scene = window.graphicsScene();
    if (scene == nullptr || scene->scene() == nullptr)
        return texts;
    // The scene's item list is flat and includes children of other items, so labels nested inside
    // a seat are found too. The type number is compared before the static_cast, which makes the
    // cast valid. Hidden items are passed over, because a label can exist without being on the
    // screen.
    for (QGraphicsItem* item : scene->scene()->items())
        if (item->type() == Poker::gui::CQtGraphicsCustomTextItem::kType && item->isVisible())
            texts.push_back(
                static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(item)->graphicsText().rawText().c_str());
    return texts;
}

// Counts whole texts, not parts of them: with "player" as the text, a label "player wins" adds
// nothing. An exact count lets the caller tell a text drawn once from one drawn twice or missing.
size_t countOf(const std::vector<std::string>& texts, const std::string& text)
{
    return size_t(std::count(texts.begin(), texts.end(), text));
}

// Puts each text in brackets so that the borders between labels stay visible in a failure message:
// "player" and "200" become "[player][200]".
std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& t : texts)
        all += "[" + t + "]";
    return all;
}

} // namespace

// The player logs in (with the account's code when it has a second step), opens a Hold'em table
// where bots play, clicks a free seat and buys in: he is seated where he clicked ("<shot>.png").
void clickAFreeSeatAndBuyIn(const roomtest::AccountSpec& account, const char* shot)
{
    programtest::CRoomWithContent setup({}, {account});
    roomtest::Room& room = setup.room();
    // The results live outside the lambda, which fills them by reference. They start as failures,
    // so a run that returns early leaves the later steps marked as not reached.
    bool opened = false;
    bool watched = false;
    programtest::SSeatBuyIn buyIn;
    bool seated = false;
    bool welcomeClosed = false;
    bool seatedShot = false;
    // Starts at 255 and not at 0, because 0 is a valid index into the seats and could match the
    // clicked seat without anything having been read from the table.
    uint64_t ownSeat = 255;
    std::string conversation;
    // The codes returned by the lambda tell the steps apart: 3 when the login fails, 4 when no
    // table fits, 5 when the window does not open, and 0 when the scenario ran to its end. 0 does
    // not mean that the player was seated; the flags tell that.
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            // The result of this wait is not used. If the lobby does not become ready, the login
            // that follows reports it by not being authorized in time.
            programtest::waitUntil([&] { return windows->m_window->statusText() == "Ready"; },
                                   roomtest::kLimit);
            model->login(account.login.c_str(), account.password.c_str(), account.code.c_str(), '_',
                         manager.requester());
            // The login call does not give the outcome, so the model is polled until it knows the
            // player as authorized. The table list is requested after that.
            if (!programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit))
                return 3;
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                        roomtest::kLimit))
                return 4;
            // A table where bots play and a seat is free.
            const Poker::CTableInfoPermanent table =
                programtest::findTable(*model, 'H',
                                       [](const Poker::CTableInfo& t)
                                       {
                                           // Two players are needed for a hand to be played, and
                                           // one seat must be left for the click. With six seats,
                                           // tables with 2 to 5 players pass, while 1 and 6 do
                                           // not.
                                           return !t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) &&
                                                  !t.hasFlag(Poker::CTableInfoPermanent::flagPrivate) &&
                                                  t.m_plrs >= 2 && t.m_plrs < t.m_seats;
                                       });
            // An id of 0 stands for no match. It shares code 4 with the empty list above, as both
            // mean that there is no table to play at.
            if (table.m_tableId == 0)
                return 4;
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            // The table's window is looked up whenever the player acts on it.
            const uint32_t tableId = table.m_tableId;
            // Takes the id by value and hands the window to the given action as a reference meant
            // for that one call. The action's bool comes back, so the helper can serve directly as
            // a condition for waitUntil.
            const auto withWindow = [tableId](auto&& act)
            { return programtest::withTableWindow(tableId, act); };
            opened = programtest::waitUntil([&] { return programtest::tableWindow(tableId) != nullptr; },
                                            roomtest::kLimit);
            if (!opened)
                return 5;
            // A game id other than 0 shows that the drawing has received a hand. This wait has its
            // own limit of 60 seconds. Running out of it does not end the run: the buy-in is still
            // tried and the flag is checked at the end.
            watched = programtest::waitUntil(
                [&]
                {
                    return withWindow([](Poker::forms::CTableDialog& window)
                                      { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                std::chrono::seconds(60));

            // The player clicks a free seat; the seat-cash dialog asks for the buy-in; he presses OK.
            buyIn = programtest::buyInAtFreeSeat(tableId);
            // A pressed OK in the dialog is not yet a seat. The window is polled until its own
            // data counts the player as seated.
            seated = programtest::waitUntil(
                [&] {
                    return withWindow([](Poker::forms::CTableDialog& window)
                                      { return window.isPlayerSeated(); });
                },
                roomtest::kLimit);
            // The pop-up has to go before the picture is taken, or it would cover the table.
            // Without a seat the call is skipped and the flag stays false.
            welcomeClosed = seated && programtest::closeTablePopUp(tableId);
            if (seated && programtest::waitForTableDrawn(tableId, "the table after the player sat down"))
                withWindow(
                    [&](Poker::forms::CTableDialog& window)
                    {
                        // The seat index and the picture are taken within the same visit to the
                        // window, so that both describe the same moment.
                        ownSeat = window.dataHelper()->drawingStateBase().m_clientIdx;
                        seatedShot =
                            programtest::widgetOf(&window)->grab().save(programtest::screenshotPath(shot));
                        // The value has no meaning of its own here. The helper expects an action
                        // that returns a bool, and this call ignores the result.
                        return true;
                    });
            // Read at the end, after the wait for the seat, so that the text includes the messages
            // of the buy-in.
            conversation = room.conversation();
            return 0;
        });
    // EXPECT is used throughout instead of ASSERT, so a single run reports each step that failed
    // along with what was seen at that point.
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(watched) << "bot hands at the table";
    EXPECT_FALSE(buyIn.clicked.empty()) << "a free seat under the mouse; saw " << buyIn.seen;
    EXPECT_TRUE(buyIn.dialogShown) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(buyIn.okPressed) << "the seat-cash dialog's OK; saw " << buyIn.seen;
    // These two searches show that the buy-in went through the room as requests. They check that
    // both names occur, not their order.
    EXPECT_NE(conversation.find("ReserveSeat"), std::string::npos);
    EXPECT_NE(conversation.find("SitDown"), std::string::npos);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(welcomeClosed) << "no pop-up over the table before its picture";
    // Being seated is not enough: a player who clicked seat 3 and was put in seat 5 passes the
    // check on seated and fails here.
    EXPECT_EQ(ownSeat, buyIn.seat) << "the clicked seat";
    EXPECT_TRUE(seatedShot);
}

TEST(TableSeatFlow, AClickOnAFreeSeatBuysInAndSeatsThePlayer)
{
    clickAFreeSeatAndBuyIn({kPlayer, kPassword, "", ""}, "table-seated");
}

// A two-step account, logged in with its code, is seated as any other: the table's game server
// takes the lobby's session ("table-seated-two-step.png").
TEST(TableSeatFlow, ATwoStepAccountLoggedInWithItsCodeSitsDown)
{
    // Runs the same steps as the test above with only the account and the picture's name changed,
    // so a failure here alone points to the second login step.
    clickAFreeSeatAndBuyIn({kPlayer, kPassword, "tfa", "482913"}, "table-seated-two-step");
}

// Whether the account sits at the table, as the room tells a watcher.
bool seatedInRoom(roomtest::Client& watcher, uint32_t tableId, const std::string& login)
{
    // Asks the room through a separate client, so the answer does not depend on what the program
    // under test believes or draws.
    auto ask = watcher.make("GetTableState");
    ask->set<unsigned int>("tableId", tableId);
    const roomtest::Message state = watcher.waitForReply(watcher.send(ask));
    // No reply and a reply of another type both count as not seated. The caller polls, so a single
    // such answer costs one round and does not fail the test.
    if (!state || state->type().name() != lum::base::CStringUtf8("TableState"))
        return false;
    // The seats are searched by nickname, which is compared with the login. This works as long as
    // the account's nickname equals its login, as the test expects for the player.
    const auto& seats = state->elements<Poker::CTablePlayerInfo>("seats");
    for (size_t i = 0; i < seats.count(); ++i)
        if (std::string(seats.at(i).m_playerNick.c_str()) == login)
            return true;
    return false;
}

// A player watches a table opened from the lobby's row, clicks a free seat, logs in through the
// login form with the code of his two-step account and buys in: the room seats him and the table
// shows him in his seat ("table-seated-two-step-lobby.png").
TEST(TableSeatFlow, ATwoStepAccountLoggedInByTheFormSitsDownAtATableOpenedFromTheLobby)
{
    const roomtest::AccountSpec player{kPlayer, kPassword, "tfa", "482913"};
    // A second account for the client that questions the room, so that the player's own session in
    // the program is left alone.
    const roomtest::AccountSpec watcherAccount{"watcher", "wa7ching", "", ""};
    // One table is enough, and its numbers meet the condition used below: 2 players are at least 2
    // and fewer than the 6 seats.
    programtest::CRoomWithContent setup({}, {player, watcherAccount}, R"(<room>
  <table id="1" name="Two Step" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="2"/>
</room>)");
    bool loggedIn = false;
    bool codeTyped = false;
    bool formTyped = false;
    bool opened = false;
    programtest::SSeatBuyIn buyIn;
    bool seated = false;
    // Kept apart from the flag above: that one comes from the program's window, this one from the
    // room's answer. A disagreement between the two shows on which side the seat is missing.
    bool seatedAtRoom = false;
    bool shot = false;
    // Declared outside the lambda because the failure message at the end names the table.
    uint32_t tableId = 0;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            {
                // The inner block ends the closer's life here. Further down the login form has to
                // stay open for the typer, so the closer must not live as long as the lambda, as
                // it does in the other scenarios.
                programtest::CLoginFormCloser closer;
                programtest::waitUntil(
                    [&] { return windows.m_window->statusText() == "Ready" && !programtest::loginOpen(); },
                    roomtest::kLimit);
            }
            // This test is about who is seated, not about how fast it is drawn. Without animations
            // the drawing has less reason to lag behind the room.
            manager.gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H',
                                          [](const Poker::CTableInfo& t)
                                          {
                                              return !t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) &&
                                                     !t.hasFlag(Poker::CTableInfoPermanent::flagPrivate) &&
                                                     t.m_plrs >= 2 && t.m_plrs < t.m_seats;
                                          });
            tableId = table.m_tableId;
            if (tableId == 0)
                return 4;
            // The lobby's Watch on the table's row, before the player logs in.
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            using Row = Poker::forms::CTablesListItemBuiltInPanel;
            // Selecting and clicking are repeated together until the click succeeds, since the row
            // or its button may not be there on the first round.
            if (!programtest::waitUntil(
                    [&]
                    {
                        lobby.selectTableRowById(tableId);
                        return programtest::clickTableRowButton(lobby, tableId, Row::kWatch);
                    },
                    roomtest::kLimit))
                return 5;
            // Asks for more than an open window: the flag becomes true when the drawing has a
            // game. The free seat is therefore clicked at a table that already shows its state.
            opened = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId, [](Poker::forms::CTableDialog& window)
                        { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                roomtest::kLimit);
            if (!opened)
                return 6;
            // A click on a free seat asks for the login: the form, then the code panel.
            programtest::CLoginFormTyper typer(kPlayer, kPassword);
            // Both typers must exist before the buy-in starts. The login form and the code panel
            // come up while that call is running, and there is no later point at which the test
            // could fill them in.
            programtest::CTfaCodeTyper coder(player.code.c_str());
            buyIn = programtest::buyInAtFreeSeat(tableId);
            // Read at once and without a wait, because the buy-in lies behind the login: when the
            // call has succeeded, the player must already be authorized.
            loggedIn = model->isAuthorized();
            formTyped = typer.typed();
            codeTyped = coder.seen();
            seated = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(tableId, [](Poker::forms::CTableDialog& window)
                                                        { return window.isPlayerSeated(); });
                },
                roomtest::kLimit);
            auto watcher =
                roomtest::loggedInClient(setup.room(), setup.room().gamePort(), false, watcherAccount);
            // Each round sends a new question, so a seat that the room fills a little later is
            // still found within the limit.
            seatedAtRoom = programtest::waitUntil([&] { return seatedInRoom(*watcher, tableId, kPlayer); },
                                                  roomtest::kLimit);
            // The order matters: first the pop-up is closed, then the table is waited for, then
            // the picture is saved. If a step fails, the rest is skipped and the flag for the
            // picture stays false.
            if (seated && programtest::closeTablePopUp(tableId) &&
                programtest::waitForTableDrawn(tableId, "the table after the two-step player sat down"))
                shot =
                    programtest::saveShot(programtest::tableWindow(tableId), "table-seated-two-step-lobby");
            return 0;
        });
    // The checks follow the path of the player, so the first one that fails usually names the step
    // where the scenario broke.
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(formTyped) << "the login form's fields";
    EXPECT_TRUE(codeTyped) << "the code panel";
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(buyIn.dialogShown) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(buyIn.okPressed) << "the seat-cash dialog's OK; saw " << buyIn.seen;
    EXPECT_TRUE(seated);
    EXPECT_TRUE(seatedAtRoom) << "the room's state of table " << tableId;
    EXPECT_TRUE(shot);
}

// One language of the refusal test. The expected message is the sentence followed directly by the
// reason, so the sentence has to end with its own space.
struct SRefusalCase
{
    const char* name;
    const char* locale;
    const char* shot;
    const char* sentence; // the skin's words, up to the room's
    const char* reason;   // the room's
};

// GoogleTest finds this function by the argument's type, so it must stay in the namespace of the
// struct. Without it the parameter would be printed as raw bytes.
void PrintTo(const SRefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableLoginRefusedFlow : public ::testing::TestWithParam<SRefusalCase>
{
protected:
    // The string bundle is one instance shared by the whole process. TearDown also runs after a
    // failed check, so the German case does not leave its suffix to the tests that follow.
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
};

// The table's game server refuses the login of a player logged in at the lobby: the table he
// opened from the lobby says so in the skin's words, with the room's reason ("<shot>.png").
TEST_P(TableLoginRefusedFlow, ARefusedLoginAtTheTablesServerIsToldInTheSkinsWords)
{
    const SRefusalCase& c = GetParam();
    const roomtest::AccountSpec player{kPlayer, kPassword, "", ""};
    // The refusal concerns the game server's login alone. The login at the lobby must still
    // succeed, which is checked by loggedIn at the end.
    programtest::CRoomWithContent setup({"--fault", "refuse-game-login"}, {player}, R"(<room>
  <table id="1" name="Refused" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="2"/>
</room>)");
    // The name and the domain are set before the settings object is created, since Qt files an
    // application's settings under them. With other values the locale could land where the program
    // does not look.
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    // Written before the program is started, and in both cases, so that the English run does not
    // pick up the "de" left by the German one.
    Poker::cc::CAppSettings().setString("Settings/locale", c.locale);
    bool loggedIn = false;
    std::string told;
    bool shot = false;
    const int status = programtest::runInLobby(
        setup, player, loggedIn,
        [&](programtest::CTableWindows&, Poker::forms::CMainLobby& lobby) -> int
        {
            using Row = Poker::forms::CTablesListItemBuiltInPanel;
            if (!programtest::waitUntil(
                    [&]
                    {
                        // The 1 is the table's id from the room description above.
                        lobby.selectTableRowById(1);
                        return programtest::clickTableRowButton(lobby, 1, Row::kWatch);
                    },
                    roomtest::kLimit))
                return 5;
            QWidget* box = nullptr;
            // The result is ignored because the box itself is examined afterwards. Waiting for
            // text as well as visibility avoids reading a box that is shown but not yet filled.
            programtest::waitUntil(
                [&]
                {
                    box = QApplication::activeModalWidget();
                    return box != nullptr && box->isVisible() && !programtest::boxText(box).empty();
                },
                roomtest::kLimit);
            // After a timeout the pointer holds what the last round saw, which may be null or a
            // box that is not visible. Both end the run here.
            if (box == nullptr || !box->isVisible())
                return 6;
            told = programtest::boxText(box);
            // Trailing white space is cut off because the comparison below is exact. The cast is
            // needed since isspace is undefined for negative values, and the bytes of a UTF-8
            // letter such as the German umlaut are negative where char is signed.
            while (!told.empty() && std::isspace(static_cast<unsigned char>(told.back())))
                told.pop_back();
            shot = box->grab().save(programtest::screenshotPath(c.shot));
            // Pressed last, after the text and the picture have been taken, since the key may
            // dismiss the box.
            QTest::keyClick(box, Qt::Key_Return);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    // The whole text has to match, so a missing reason, a wrong language or extra words all fail.
    // In the English case it ends with "The server said: The game server takes no logins now."
    EXPECT_EQ(told, std::string(c.sentence) + c.reason);
    EXPECT_TRUE(shot);
}

// The room's reason differs between the cases as well as the skin's sentence, so the test also
// covers that the room answers in the player's language. The names become part of the test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, TableLoginRefusedFlow,
    ::testing::Values(
        SRefusalCase{"English", "", "table-login-refused",
                     "The table's server did not accept your login, so you cannot play at this table. "
                     "The server said: ",
                     "The game server takes no logins now."},
        SRefusalCase{"German", "de", "table-login-refused-de",
                     "Der Server des Tisches hat Ihre Anmeldung nicht angenommen, Sie können an diesem "
                     "Tisch nicht spielen. Der Server meldete: ",
                     "Der Spielserver nimmt gerade keine Anmeldungen an."}),
    [](const ::testing::TestParamInfo<SRefusalCase>& info) { return std::string(info.param.name); });

// A player who buys in while the bots play a hand, the drawing behind the room with the moves'
// animations, is drawn in his seat as soon as the room's state seats him: the drawing draws no
// further move without him (it would reach his seat late, or not before the next hand). He comes
// by a click on a free seat of the open table, or by the lobby row's Play
// ("table-seated-mid-hand.png", "table-seated-mid-hand-play.png").
struct SSeatWay
{
    const char* name;
    // Chooses the branch in the test body: true for the lobby row's Play, false for a click on a
    // free seat.
    bool lobbyPlay;
    const char* shot;
};

class TableSeatMidHand : public ::testing::TestWithParam<SSeatWay>
{
};

TEST_P(TableSeatMidHand, TheStateThatSeatsThePlayerIsDrawnAtOnce)
{
    const SSeatWay& way = GetParam();
    // Three players in six seats keep hands going and leave room for the player. The table is
    // later found by its name.
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}}, R"(<room>
  <table id="1" name="Triple Draw" game="D" pot="F" money="R" sb="10" bb="20" seats="6" players="3"/>
</room>)");
    bool opened = false;
    bool behind = false;
    programtest::SSeatBuyIn buyIn;
    bool seatedByRoom = false;
    bool drawnAtOnce = false;
    std::string seen;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 3;
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'D',
                [](const Poker::CTableInfo& t) { return std::string(t.m_name.c_str()) == "Triple Draw"; });
            if (table.m_tableId == 0)
                return 4;
            const uint32_t tableId = table.m_tableId;
            // Read after the login, because the id belongs to the authorized player.
            const uint32_t playerId = windows.m_manager->dataModel()->playerId();
            // The own seat with chips in a state.
            const auto seats = [playerId](const Poker::CClientGameStateBase& state)
            {
                // The index is compared with the number of seats first, as it need not point to a
                // seat while the player has none. The chips must be above 0, so a seat that
                // carries his id but no money yet does not count.
                return state.m_clientIdx < state.m_seats.size() &&
                       state.m_seats[state.m_clientIdx].m_playerId == playerId &&
                       state.m_seats[state.m_clientIdx].m_cash > 0;
            };
            // The drawing two states or more behind the room's newest in a hand.
            const auto drawnBehind = [&]
            {
                // Both conditions are read from one visit to the window. With the room at state 14
                // of a hand, a drawing at state 12 is far enough behind, while one at 13 is not.
                return programtest::withTableWindow(tableId,
                                                    [](Poker::forms::CTableDialog& window)
                                                    {
                                                        const auto& helper = *window.dataHelper();
                                                        return helper.drawingStateBase().m_tableState == 1 &&
                                                               helper.statesAhead() >= 2;
                                                    });
            };
            if (way.lobbyPlay)
            {
                // The row's Play opens the table and asks for the buy-in at once.
                Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                using Row = Poker::forms::CTablesListItemBuiltInPanel;
                if (!programtest::waitUntil(
                        [&]
                        {
                            lobby.selectTableRowById(tableId);
                            return programtest::clickTableRowButton(lobby, tableId, Row::kPlay);
                        },
                        roomtest::kLimit))
                    return 5;
                opened = programtest::waitUntil([&] { return programtest::tableWindow(tableId) != nullptr; },
                                                roomtest::kLimit);
                // This way has no click on a seat, so the fields of buyIn are filled by hand. The
                // clicked seat stays unset, which is why the checks below do not use it.
                buyIn.dialogShown = programtest::waitUntil(
                    [&] { return programtest::shownSeatCashDialog(tableId) != nullptr; }, roomtest::kLimit);
                // He reads the dialog while the bots play on.
                behind = programtest::waitUntil(drawnBehind, roomtest::kLimit);
                // The dialog is looked up again in each round instead of being kept from the wait
                // above, because the program went on running in between. A click that does not
                // succeed is tried again.
                buyIn.okPressed = programtest::waitUntil(
                    [&]
                    {
                        Poker::forms::CSeatCashDialog* dialog = programtest::shownSeatCashDialog(tableId);
                        return dialog != nullptr && programtest::click(Poker::scl::WIN(dialog->button(1)));
                    },
                    roomtest::kLimit);
            }
            else
            {
                opened = programtest::openTableWindow(windows, table) != nullptr;
                if (!opened)
                    return 5;
                // The lag is waited for before the buy-in. Without states still to be drawn, the
                // player would appear in time anyway and the test would prove nothing.
                behind = programtest::waitUntil(drawnBehind, roomtest::kLimit);
                buyIn = programtest::buyInAtFreeSeat(tableId);
            }
            // The room's newest state seats him; where the drawing stood then.
            uint64_t drawnAt = 0;
            // This wait looks at the newest state received from the room, not at the drawn one. It
            // marks the moment from which the drawing is held to account.
            seatedByRoom = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(tableId,
                                                        [&](Poker::forms::CTableDialog& window)
                                                        {
                                                            const auto& helper = *window.dataHelper();
                                                            // The clone gives a state of the same concrete kind
                                                            // for the helper to fill, and leaves the state being
                                                            // drawn untouched.
                                                            auto latest = helper.drawingStateBase().clone();
                                                            // Overwritten in each round, so after the wait it
                                                            // holds the drawing's position in the round in which
                                                            // the room's state first seated the player.
                                                            drawnAt = helper.position().m_stateIndex;
                                                            return helper.latestGameState(*latest) &&
                                                                   seats(*latest);
                                                        });
                },
                roomtest::kLimit);
            // Drawn in his seat, or two more states drawn without him.
            programtest::waitUntil(
                [&]
                {
                    // The wait ends on success or as soon as success would come too late. If the
                    // drawing stood at 12, then 12 and 13 keep waiting and 14 ends it. An index
                    // below 12 ends it too, since the numbering has started again with another
                    // hand.
                    return programtest::withTableWindow(
                        tableId,
                        [&](Poker::forms::CTableDialog& window)
                        {
                            const auto& helper = *window.dataHelper();
                            const uint64_t at = helper.position().m_stateIndex;
                            // Set before the limits are tested, so the flag always belongs to the
                            // same round as the position written to the message below.
                            drawnAtOnce = seats(helper.drawingStateBase());
                            seen = "drawn at state " + std::to_string(at) + " of game " +
                                   std::to_string(helper.position().m_gameId) + ", " +
                                   std::to_string(helper.statesAhead()) +
                                   " behind, seated by the room at state " + std::to_string(drawnAt);
                            return drawnAtOnce || at >= drawnAt + 2 || at < drawnAt;
                        });
                },
                roomtest::kLimit);
            // Only the picture depends on this. The verdict has already been reached, and a failed
            // picture does not fail the test.
            if (drawnAtOnce && programtest::closeTablePopUp(tableId))
                programtest::saveShot(programtest::tableWindow(tableId), way.shot);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    // Guards the meaning of the test: if the drawing did not lag, the check on drawing at once
    // would pass without having tested anything.
    EXPECT_TRUE(behind) << "the drawing behind the room in a hand of the bots";
    EXPECT_TRUE(buyIn.okPressed) << "the seat-cash dialog's OK; saw " << buyIn.seen;
    EXPECT_TRUE(seatedByRoom) << "the room's state seats the player";
    EXPECT_TRUE(drawnAtOnce) << seen;
}

INSTANTIATE_TEST_SUITE_P(Ways, TableSeatMidHand,
                         ::testing::Values(SSeatWay{"ClickOnAFreeSeat", false, "table-seated-mid-hand"},
                                           SSeatWay{"LobbyPlay", true, "table-seated-mid-hand-play"}),
                         [](const ::testing::TestParamInfo<SSeatWay>& info)
                         { return std::string(info.param.name); });

// At an empty table of each kind the player brings chips alone: his seat shows his name and stack
// while he waits for a second player ("table-alone.png", "table-alone-holdem.png").
struct SEmptyTable
{
    // The game's letter and the name below select the table together; the name has to match
    // exactly.
    char game;
    const char* name;
    const char* shot;
};

class TableSeatAlone : public ::testing::TestWithParam<SEmptyTable>
{
};

TEST_P(TableSeatAlone, ALonePlayerAtAnEmptyTableIsDrawnInHisSeat)
{
    const SEmptyTable& kind = GetParam();
    // No room description is given, so the tables named in the cases must be part of the content
    // the room has by default.
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool opened = false;
    programtest::SSeatBuyIn buyIn;
    bool seated = false;
    bool drawn = false;
    bool welcomeClosed = false;
    uint64_t ownSeat = 255;
    std::string texts;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            // The result is not checked here. A failed login shows up in the checks that follow.
            programtest::loginThroughModel(windows, kPlayer, kPassword);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, kind.game,
                [&](const Poker::CTableInfo& t)
                { return std::string(t.m_name.c_str()) == kind.name && t.m_plrs == 0; });
            // Reached when no table of that name is listed, and also when it is listed but
            // somebody already sits there.
            if (table.m_tableId == 0)
                return 4;
            opened = programtest::openTableWindow(windows, table) != nullptr;
            if (!opened)
                return 5;
            const uint32_t tableId = table.m_tableId;
            buyIn = programtest::buyInAtFreeSeat(tableId);
            seated = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                    return w != nullptr && w->isPlayerSeated();
                },
                roomtest::kLimit);
            // His name and stack in his seat; no seat offers "Sit here" any more (the others read
            // "Seat free" to a seated player).
            drawn = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                    if (w == nullptr)
                        return false;
                    const Poker::CClientGameStateBase& state = w->dataHelper()->drawingStateBase();
                    // Must come before the seat is read below. Until the drawn state has a seat
                    // for the player, the round just counts as not drawn yet.
                    if (state.m_clientIdx >= state.m_seats.size())
                        return false;
                    // The amount goes through the window's own formatter, so the text is compared
                    // in the form in which the table writes it and not as a bare number.
                    const std::string stack =
                        w->dataHelper()->formatFunds(state.m_seats[state.m_clientIdx].m_cash).c_str();
                    const std::vector<std::string> all = drawnTexts(*w);
                    // Stored before the verdict, so that a timeout leaves the texts of the last
                    // round for the failure message.
                    texts = joined(all) + " stack " + stack;
                    // Name and stack must each appear exactly once: 0 means not drawn, 2 means
                    // drawn in a second place as well. One "Sit here" left over is enough to keep
                    // waiting.
                    return countOf(all, kPlayer) == 1 && countOf(all, stack) == 1 &&
                           countOf(all, "Sit here") == 0;
                },
                std::chrono::seconds(20));
            // Done after the texts have been checked and before the picture. It is tried even if
            // the player was not seated, so that a picture of the failure is not covered either.
            welcomeClosed = programtest::closeTablePopUp(tableId);
            if (Poker::forms::CTableDialog* w = programtest::tableWindow(tableId))
            {
                // Read only while the window exists; otherwise the value stays 255 and the
                // comparison with the clicked seat fails.
                ownSeat = w->dataHelper()->drawingStateBase().m_clientIdx;
                programtest::saveShot(w, kind.shot);
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(buyIn.dialogShown) << "the seat-cash dialog after a click on a free seat; saw " << buyIn.seen;
    EXPECT_TRUE(buyIn.okPressed) << "the seat-cash dialog's OK; saw " << buyIn.seen;
    EXPECT_TRUE(seated) << "the player seated in the drawing data";
    // Separate from the check above: the data can seat the player while the scene still shows the
    // old seat, and this is the check that catches it.
    EXPECT_TRUE(drawn) << "the own name and stack in one seat and no \"Sit here\"; drawn: " << texts;
    EXPECT_TRUE(welcomeClosed) << "no pop-up over the table before its picture";
    EXPECT_EQ(ownSeat, buyIn.seat) << "the clicked seat";
}

// Badugi (Muck) and fixed-limit Hold'em (Caldey): empty tables of two kinds.
INSTANTIATE_TEST_SUITE_P(Kinds, TableSeatAlone,
                         ::testing::Values(SEmptyTable{'B', "Muck", "table-alone"},
                                           SEmptyTable{'H', "Caldey", "table-alone-holdem"}),
                         [](const ::testing::TestParamInfo<SEmptyTable>& info)
                         { return std::string(info.param.name); });

} // namespace screentableseattest
