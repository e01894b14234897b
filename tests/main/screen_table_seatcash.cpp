// The program against the local room, at a cash table opened the lobby's way: a click on a free
// seat asks the room for the buy-in range, the seat-cash dialog shows that range and counts it down
// ("seat-cash.png"), and the player sits with the dialog's first intermediate amount. Seated, the
// player sits out with the table's sit-out box (asked for a blind meanwhile, he posts it and folds
// with the table's buttons), adds chips between hands through the seat-cash dialog (the stack grows
// by the amount) and comes back with the back button; the room's state shows the seat away and back.
// A stack lost all in brings the seat-cash dialog once the table has drawn the hand's end; a stack
// left below the table's minimum buy-in brings its add-chips dialog once the hand is over.

#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "gamestate/cbaseseat.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "lum/base/conversions.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace screentableseatcashtest
{

namespace
{

using Poker::CTableInfoPermanent;
using Poker::cdm::CClientDataModel;
using Poker::forms::CSeatCashDialog;
using Poker::forms::CTableDialog;
using programtest::CTableWindows;
using programtest::topWindow;
using programtest::waitUntil;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kTableId = 1;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
</room>
)";

// A heads-up table: the player and one bot.
const char* const kHeadsUpXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>
)";

// The messages of one type the room received (or sent), oldest first.
std::vector<std::string> logged(const std::string& conversation, const char* type, const char* dir = "in")
{
    std::vector<std::string> lines;
    const std::string tag = std::string("\"type\":\"") + type + "\"";
    const std::string way = std::string("\"dir\":\"") + dir + "\"";
    size_t begin = 0;
    while (begin < conversation.size())
    {
        size_t end = conversation.find('\n', begin);
        if (end == std::string::npos)
            end = conversation.size();
        const std::string line = conversation.substr(begin, end - begin);
        if (line.find(way) != std::string::npos && line.find(tag) != std::string::npos)
            lines.push_back(line);
        begin = end + 1;
    }
    return lines;
}

// The number after "name=" in a logged message's text (-1: none).
long long fieldOf(const std::string& line, const std::string& name)
{
    const QRegularExpression field(QString::fromStdString("\\b" + name + "=(?:\\[\\w\\] )?(-?\\d+)"));
    const QRegularExpressionMatch match = field.match(QString::fromStdString(line));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// The range countdown as the dialog shows it, in seconds (-1: no "m:ss" shown).
int shownCountdown(CSeatCashDialog& dialog)
{
    Poker::scl::IWindow* value = Poker::scl::WIN(dialog.timeoutValue());
    Poker::scl::IWindow* line = Poker::scl::WIN(dialog.timeoutLine());
    Poker::scl::IWindow* shown = value->isWindow() ? value : line;
    if (!programtest::shown(shown))
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression("(\\d+):(\\d\\d)\\b").match(QString::fromUtf8(shown->text().c_str()));
    return match.hasMatch() ? match.captured(1).toInt() * 60 + match.captured(2).toInt() : -1;
}

// The own seat in the latest state the room sent the window (seated false: none).
struct COwnSeat
{
    bool seated = false;
    uint32_t flags = 0;
    int64_t stack = 0;
    uint64_t tableState = 0;
    uint64_t index = 255;
};

COwnSeat ownSeat(CTableDialog& window)
{
    COwnSeat own;
    Poker::CClientGameStateBase s;
    if (!window.dataHelper()->latestGameState(s) || s.m_clientIdx >= s.m_seats.size())
        return own;
    const Poker::CClientSeat& seat = s.m_seats[s.m_clientIdx];
    own.seated = true;
    own.flags = seat.m_stateFlags;
    own.stack = seat.m_cash + seat.m_bet;
    own.tableState = s.m_tableState;
    own.index = s.m_clientIdx;
    return own;
}

// The own seat as the table's window shows it now (seated false: no window or no seat).
COwnSeat ownSeatNow()
{
    COwnSeat own;
    programtest::withTableWindow(kTableId,
                                 [&own](CTableDialog& window)
                                 {
                                     own = ownSeat(window);
                                     return true;
                                 });
    return own;
}

// The table window's control of the name, shown now.
bool controlShown(const char* name)
{
    return programtest::withTableWindow(kTableId, [name](CTableDialog& window)
                                        { return programtest::shown(window.controlAt(name)); });
}

// The table window's control of the name clicked now; a window not there is a failure.
bool clickControl(const char* name)
{
    return programtest::actOnTableWindow(kTableId, (std::string("click ") + name).c_str(),
                                         [name](CTableDialog& window)
                                         { return programtest::click(window.controlAt(name)); });
}

// The table window's check box of the name ticked with a click through the X server on its square,
// the table raised as the program raises it at the player's turn; whether the box is ticked then.
bool realTickBox(const char* name)
{
    QWidget* control = nullptr;
    programtest::withTableWindow(kTableId,
                                 [&](CTableDialog& window)
                                 {
                                     window.bringToFront();
                                     control = programtest::widgetOf(window.controlAt(name));
                                     return control != nullptr;
                                 });
    auto* box = qobject_cast<QAbstractButton*>(control);
    if (box == nullptr || !box->isVisible() ||
        !programtest::realClickAt(box->mapToGlobal(QPoint(8, box->height() / 2))))
        return false;
    return waitUntil([box] { return QApplication::mouseButtons() == Qt::NoButton && box->isChecked(); },
                     roomtest::kLimit);
}

bool away(const COwnSeat& own)
{
    return own.seated && (own.flags & Poker::CBaseSeat::kSittingOut) != 0;
}

// The shown seat-cash dialog's button pressed with the mouse; the dialog applies it on a posted
// call, so the edit is waited on for the amount (the dialog looked up at each look).
bool chooseAmount(int buttonId, int64_t amount, int32_t moneyType)
{
    const lum::base::CStringUtf8 expected = Poker::utils::formatDecimal(amount, moneyType);
    const auto dialog = [] { return topWindow<CSeatCashDialog>(true); };
    return dialog() != nullptr && programtest::click(Poker::scl::WIN(dialog()->button(buttonId))) &&
           waitUntil(
               [&]
               { return dialog() != nullptr && Poker::scl::WIN(dialog()->moneyEdit())->text() == expected; },
               roomtest::kLimit);
}

// The own seat's latest game (0: none yet).
uint32_t latestGameNow()
{
    uint32_t game = 0;
    programtest::withTableWindow(kTableId,
                                 [&game](CTableDialog& window)
                                 {
                                     Poker::CClientGameStateBase s;
                                     if (window.dataHelper()->latestGameState(s))
                                         game = s.m_gameId;
                                     return true;
                                 });
    return game;
}

// The player logged in (the caller keeps the login form closed; with foldUnasked a fold asks
// nothing), the table's animations on or off, the window of table kTableId of the game open: 0, or 4
// when the login failed, 5 when the table or its window did not come.
int openTheTable(CTableWindows& windows, bool animation, bool foldUnasked, Poker::CTableInfoPermanent& table,
                 char game = 'H')
{
    if (foldUnasked)
        windows.m_manager->gameOptions()->setDontConfirmFold(true);
    if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
        return 4;
    windows.m_manager->gameOptions()->setAnimation(animation);
    table = programtest::waitForTable(windows, game,
                                      [](const Poker::CTableInfo& t) { return t.m_tableId == kTableId; });
    if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
        return 5;
    return 0;
}

// Runs the program with the player at the open window of table kTableId (openTheTable, the login
// form kept closed meanwhile); the body runs then with the windows, the data model and the table.
int runAtTheTable(
    programtest::CRoomWithContent& setup, bool animation, bool foldUnasked, char game,
    const std::function<int(CTableWindows&, CClientDataModel*, const CTableInfoPermanent&)>& body)
{
    return programtest::runProgram(setup,
                                   [&](CTableWindows& windows) -> int
                                   {
                                       programtest::CLoginFormCloser closer;
                                       Poker::CTableInfoPermanent table;
                                       if (const int failed =
                                               openTheTable(windows, animation, foldUnasked, table, game))
                                           return failed;
                                       return body(windows, windows.m_manager->dataModel(), table);
                                   });
}

// The player asks the room through the model for seat 1 of table kTableId with the amount; whether
// the window shows him seated. The wait is named by the caller's file and line.
bool sitDownWith(Poker::cdm::CClientDataModel& model, int64_t amount, const char* file = __builtin_FILE(),
                 int line = __builtin_LINE())
{
    model.requestSitDown(kTableId, 1, -1, amount, lum::base::CStringUtf8(), nullptr);
    return waitUntil([] { return ownSeatNow().seated; }, roomtest::kLimit, file, line);
}

} // namespace

TEST(TableSeatCashFlow, BuyInWithAnIntermediateAmountThenSitOutAddChipsAndComeBack)
{
    // Bots at a quick but bounded pace: bots without any pause flood the window with states faster
    // than a busy machine draws them. Each hand's end brings the balance again: the amount the player
    // typed into the add-chips dialog stays across it.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "300"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    roomtest::Room& room = setup.room();
    bool loggedIn = false;
    bool dialogShown = false;
    bool rangeAsked = false;
    int64_t shownMin = -1;
    int64_t shownMax = -1;
    int firstCountdown = -1;
    int laterCountdown = -1;
    bool dialogShot = false;
    int64_t intermediate = 0;
    bool intermediateChosen = false;
    bool seated = false;
    int64_t seatedStack = 0;
    bool sitOutTicked = false;
    bool wentAway = false;
    int64_t awayStack = 0;
    bool addDialogShown = false;
    bool addDialogForAdding = false;
    int64_t added = 0;
    bool addChosen = false;
    bool typedIn = false;
    bool handsPassed = false;
    std::string typedText;
    std::string keptText;
    bool grown = false;
    int64_t grownStack = 0;
    bool backPressed = false;
    bool cameBack = false;
    uint64_t ownIdx = 255;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            // A fold is not asked about again: dealt in, the player folds to sit out.
            if (Poker::cc::CAppGameOptions* options = manager.gameOptions())
                options->setDontConfirmFold(true);
            loggedIn = programtest::loginThroughModel(*windows, kPlayer, kPassword);
            // The window draws the room's states as they come: animated, it trails the bots by many
            // moves, and the seat, the turns and the sit-out show late.
            manager.gameOptions()->setAnimation(false);
            programtest::traceStep("logged in");
            model->requestTablesList('H', true, manager.requester());
            if (!waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); }, roomtest::kLimit))
                return 4;
            const Poker::CTableInfoPermanent table = model->tablesStore()->getTableInfoPermanent(kTableId);
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            // The window is looked up at each look (tableWindow), never kept across a turn.
            if (!waitUntil([&] { return programtest::tableWindow(kTableId) != nullptr; }, roomtest::kLimit))
            {
                ADD_FAILURE() << "waited for the window of table " << kTableId << "; saw none";
                return 5;
            }
            waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kTableId, [](CTableDialog& window)
                        { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                roomtest::kLimit);

            // A click on a free seat; the room's range comes back in the seat-cash dialog.
            uint64_t seat = 255;
            dialogShown = waitUntil(
                [&]
                {
                    if (topWindow<CSeatCashDialog>(true) != nullptr)
                        return true;
                    programtest::withTableWindow(
                        kTableId,
                        [&seat](CTableDialog& window)
                        {
                            const Poker::scl::CPoint at = programtest::freeSeatPoint(window, seat);
                            if (at.x < 0 || window.buyInForNewSeat() || window.seatCashDialogOpen())
                                return false;
                            programtest::clickAt(programtest::widgetOf(&window), QPoint(at.x, at.y));
                            return true;
                        });
                    return waitUntil([] { return topWindow<CSeatCashDialog>(true) != nullptr; },
                                     std::chrono::seconds(3));
                },
                roomtest::kLimit);
            // The dialog closes itself when its countdown runs out: looked up at each step.
            const auto dialog = [] { return topWindow<CSeatCashDialog>(true); };
            if (dialog() == nullptr)
                return 6;
            programtest::traceStep("seat-cash dialog");
            rangeAsked = !logged(room.conversation(), "TableSitDownBuyInRangeRequest").empty();
            shownMin = dialog()->buyInRange().minAmount;
            shownMax = dialog()->buyInRange().maxAmount;
            const int64_t balanceBefore = model->account().money(table.m_moneyType);
            waitUntil([&] { return dialog() != nullptr && (firstCountdown = shownCountdown(*dialog())) > 0; },
                      roomtest::kLimit);
            waitUntil(
                [&]
                {
                    laterCountdown = dialog() != nullptr ? shownCountdown(*dialog()) : -1;
                    return laterCountdown >= 0 && laterCountdown < firstCountdown;
                },
                roomtest::kLimit);
            intermediate = dialog() != nullptr ? dialog()->intermediateMoney(1) : 0;
            intermediateChosen =
                chooseAmount(CSeatCashDialog::kIntermediate1Id, intermediate, table.m_moneyType);
            const bool answered = programtest::withTopWindow<CSeatCashDialog>(
                [&](CSeatCashDialog& shown)
                {
                    dialogShot = programtest::saveShot(&shown, "seat-cash");
                    return programtest::click(Poker::scl::WIN(shown.button(1)));
                });
            if (!answered)
                ADD_FAILURE()
                    << "the seat-cash dialog closed (its countdown ran out?) before its OK was clicked";
            seated = waitUntil([] { return ownSeatNow().seated; }, roomtest::kLimit);
            if (!seated)
                return 7;
            programtest::traceStep("seated");
            const COwnSeat sat = ownSeatNow();
            seatedStack = sat.stack;
            ownIdx = sat.index;

            // Sitting out: the box, sent once the player is out of the hand; asked for a blind
            // meanwhile, he posts it and folds at his turn rather than letting his time run out.
            waitUntil([] { return controlShown("/chksitout"); }, roomtest::kLimit);
            sitOutTicked = clickControl("/chksitout");
            std::set<std::pair<uint32_t, int>> pressed;
            wentAway = waitUntil(
                [&]
                {
                    if (away(ownSeatNow()))
                        return true;
                    programtest::withTableWindow(kTableId, [&pressed](CTableDialog& window)
                                                 { return programtest::postOrFoldOwnTurn(window, pressed); });
                    return false;
                },
                roomtest::kLimit);

            programtest::traceStep("away");
            // Adding chips between hands while out: the stack stays until the room adds them.
            waitUntil(
                []
                {
                    const COwnSeat own = ownSeatNow();
                    return away(own) && (own.tableState == 0 || own.tableState == 3);
                },
                roomtest::kLimit);
            awayStack = ownSeatNow().stack;
            programtest::actOnTableWindow(kTableId, "add chips",
                                          [](CTableDialog& window)
                                          {
                                              if (programtest::shown(window.controlAt("/btn-add-money")))
                                                  return programtest::click(
                                                      window.controlAt("/btn-add-money"));
                                              window.addMoneyButtonClicked();
                                              return true;
                                          });
            addDialogShown =
                waitUntil([] { return topWindow<CSeatCashDialog>(true) != nullptr; }, roomtest::kLimit);
            if (CSeatCashDialog* adding = topWindow<CSeatCashDialog>(true))
                addDialogForAdding = adding->addChips();
            // The balance the amounts are counted from arrives after the dialog opens, and each
            // answer about the account (the balance after the buy-in, the table stacks, the
            // currencies) counts them again and puts the starting amount back in the edit: the amount
            // is chosen once the account shows the buy-in taken off and the lobby's answers are in.
            // The dialog is looked up at each look.
            std::string accountSeen;
            if (!waitUntil(
                    [&]
                    {
                        CSeatCashDialog* adding = topWindow<CSeatCashDialog>(true);
                        const int64_t balance = model->account().money(table.m_moneyType);
                        accountSeen = adding == nullptr ? "no dialog"
                                      : balance != balanceBefore - intermediate
                                          ? "a balance of " + std::to_string(balance) + ", " +
                                                std::to_string(balanceBefore) + " before the buy-in of " +
                                                std::to_string(intermediate)
                                      : model->hasPendingRequests(1)                ? "lobby requests pending"
                                      : (added = adding->intermediateMoney(1)) <= 0 ? "no amounts"
                                                                                    : "";
                        return accountSeen.empty();
                    },
                    roomtest::kLimit))
                ADD_FAILURE() << "waited for the add-chips dialog's amounts counted from the balance after "
                                 "the buy-in; saw "
                              << accountSeen;
            addChosen = chooseAmount(CSeatCashDialog::kIntermediate1Id, added, table.m_moneyType);
            // The player types an amount of his own between the two intermediate ones; two hands end
            // meanwhile, each bringing the balance again, and the field keeps what he typed.
            programtest::withTopWindow<CSeatCashDialog>(
                [&](CSeatCashDialog& adding)
                {
                    const int64_t low = adding.intermediateMoney(1);
                    const int64_t high = std::max(adding.intermediateMoney(2), low + 20);
                    added = (low + (high - low) / 2) / 10 * 10;
                    typedText = Poker::utils::formatDecimal(added, table.m_moneyType).c_str();
                    typedIn = programtest::typeInto(Poker::scl::WIN(adding.moneyEdit()),
                                                    QString::fromStdString(typedText));
                    return typedIn;
                });
            const uint32_t gameAtTyping = latestGameNow();
            handsPassed = waitUntil(
                [&] {
                    return topWindow<CSeatCashDialog>(true) == nullptr || latestGameNow() >= gameAtTyping + 2;
                },
                roomtest::kLimit);
            programtest::withTopWindow<CSeatCashDialog>(
                [&](CSeatCashDialog& adding)
                {
                    keptText = Poker::scl::WIN(adding.moneyEdit())->text().c_str();
                    return programtest::click(Poker::scl::WIN(adding.button(1)));
                });
            grown = waitUntil(
                [&]
                {
                    grownStack = ownSeatNow().stack;
                    return grownStack == awayStack + added;
                },
                roomtest::kLimit);

            programtest::traceStep("chips added");
            // Back: the room deals the player in again.
            waitUntil([] { return controlShown("/btnback"); }, roomtest::kLimit);
            backPressed = clickControl("/btnback");
            cameBack = waitUntil(
                []
                {
                    const COwnSeat own = ownSeatNow();
                    return own.seated && !away(own);
                },
                roomtest::kLimit);
            programtest::traceStep("back");
            conversation = room.conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);

    // Buying in: the room's range, its countdown, an intermediate amount.
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(rangeAsked);
    const std::vector<std::string> ranges = logged(conversation, "SitDownBuyInRangeResponse", "out");
    ASSERT_FALSE(ranges.empty());
    const int64_t roomMin = fieldOf(ranges.back(), "minAmount");
    const int64_t roomMax = fieldOf(ranges.back(), "maxAmount");
    EXPECT_GT(roomMin, 0) << ranges.back();
    EXPECT_GT(roomMax, roomMin) << ranges.back();
    EXPECT_EQ(shownMin, roomMin);
    EXPECT_EQ(shownMax, roomMax);
    EXPECT_GT(firstCountdown, 0);
    EXPECT_LE(firstCountdown, 60);
    EXPECT_LT(laterCountdown, firstCountdown) << "the countdown runs";
    EXPECT_TRUE(dialogShot);
    EXPECT_GT(intermediate, roomMin);
    EXPECT_LT(intermediate, roomMax);
    EXPECT_NE(intermediate, 2 * roomMin) << "the amount the dialog starts with";
    EXPECT_TRUE(intermediateChosen);
    EXPECT_TRUE(seated);
    EXPECT_EQ(seatedStack, intermediate);
    const std::vector<std::string> sitDowns = logged(conversation, "SitDown");
    EXPECT_EQ(sitDowns.size(), 2u) << "the buy-in and the chips added";
    if (!sitDowns.empty())
    {
        EXPECT_EQ(fieldOf(sitDowns[0], "cash"), intermediate) << sitDowns[0];
    }

    // Sitting out, adding chips, coming back.
    EXPECT_TRUE(sitOutTicked);
    EXPECT_TRUE(wentAway);
    EXPECT_FALSE(logged(conversation, "GoToAway").empty());
    EXPECT_TRUE(addDialogShown);
    EXPECT_TRUE(addDialogForAdding);
    EXPECT_GT(added, 0);
    EXPECT_TRUE(addChosen);
    EXPECT_TRUE(typedIn);
    EXPECT_TRUE(handsPassed) << "no two hands ended while the add-chips dialog was open";
    EXPECT_EQ(keptText, typedText) << "the typed amount did not stay across the hands' ends";
    if (sitDowns.size() > 1)
    {
        EXPECT_EQ(fieldOf(sitDowns[1], "seatIdx"), int64_t(ownIdx)) << sitDowns[1];
        EXPECT_EQ(fieldOf(sitDowns[1], "cash"), added) << sitDowns[1];
    }
    EXPECT_TRUE(grown) << awayStack << " + " << added << " != " << grownStack;
    EXPECT_TRUE(backPressed);
    EXPECT_TRUE(cameBack);
    EXPECT_FALSE(logged(conversation, "ReturnFromAway").empty());
}

// "Sit out next hand" ticked while the player is in a hand: he plays that hand to its end (checks
// and calls), and the room deals the next hand without him: no blind asked, his seat shown away
// ("table-sit-out-next-hand.png"). The request goes once the room's hand is over, so it must reach
// the room within the room's pause between hands (2 s in the program's local room; 1 s here with
// animations, which the drawn hand trails by several seconds). With atOwnTurn the box is ticked by
// a click through the X server at his turn to check or call: the turn stays his, and the seat is
// neither away nor folded while that hand is played.
void sitOutNextHandTickedDuringAHand(bool animation, const char* handPauseMs, const char* shotName,
                                     bool atOwnTurn = false, const char* roomXml = kRoomXml, char game = 'H')
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", handPauseMs},
                                        {{kPlayer, kPassword, "", ""}}, roomXml);
    bool seated = false, inHand = false, ticked = false, nextHand = false, shot = false;
    uint32_t tickedGame = 0;
    COwnSeat next;
    bool blindAsked = false;
    bool turnKept = true, awayInTheHand = false, foldedInTheHand = false;
    const int status = runAtTheTable(
        setup, animation, false, game,
        [&](CTableWindows&, CClientDataModel*, const CTableInfoPermanent&) -> int
        {
            const programtest::SSeatBuyIn buyIn = programtest::buyInAtFreeSeat(kTableId);
            seated = buyIn.okPressed && waitUntil([] { return ownSeatNow().seated; }, roomtest::kLimit);
            if (!seated)
                return 6;
            programtest::closeTablePopUp(kTableId);
            // The player's own turns: check, call or a blind; never a fold. A click the room has not
            // answered within 2 s (the turn still his, the action still offered) is made again.
            std::map<std::pair<uint32_t, int>, QElapsedTimer> pressed;
            const auto play = [&pressed]
            {
                programtest::withTableWindow(
                    kTableId,
                    [&pressed](CTableDialog& window)
                    {
                        constexpr int kCheck = 2, kCall = 3, kSmallBlind = 6, kBigBlind = 7;
                        const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
                        if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx)
                            return false;
                        for (int wanted : {kCheck, kCall, kBigBlind, kSmallBlind})
                            if (s.m_availableActions.count(wanted) != 0)
                            {
                                const auto key = std::make_pair(uint32_t(s.m_gameId), wanted);
                                const auto at = pressed.find(key);
                                if (at != pressed.end() && at->second.elapsed() < 2000)
                                    return false;
                                for (const auto& button : window.actionButtons())
                                    if (button && button->isWindow() && !button->isHidden() &&
                                        button->action() == wanted && programtest::click(button.get()))
                                    {
                                        pressed[key].start();
                                        return true;
                                    }
                                return false;
                            }
                        return false;
                    });
            };
            const auto latest = []
            {
                Poker::CClientGameStateBase state;
                programtest::withTableWindow(kTableId, [&state](CTableDialog& window)
                                             { return window.dataHelper()->latestGameState(state); });
                return state;
            };
            // At his turn to check or call, the action buttons shown (the drawn table).
            const auto ownTurn = []
            {
                return programtest::withTableWindow(
                    kTableId,
                    [](CTableDialog& window)
                    {
                        constexpr int kCheck = 2, kCall = 3;
                        const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
                        if (s.m_tableState != 1 || s.m_clientIdx >= s.m_seats.size() ||
                            s.m_activeIdx != s.m_clientIdx)
                            return false;
                        const uint32_t flags = s.m_seats[s.m_clientIdx].m_stateFlags;
                        if ((flags & Poker::CBaseSeat::kDealt) == 0 ||
                            (flags & Poker::CBaseSeat::kFolded) != 0)
                            return false;
                        for (const auto& button : window.actionButtons())
                            if (button && button->isWindow() && !button->isHidden() &&
                                (button->action() == kCheck || button->action() == kCall))
                                return true;
                        return false;
                    });
            };
            // Dealt into a running hand (with atOwnTurn: at his turn in it), the player ticks the box.
            inHand = waitUntil(
                [&]
                {
                    if (atOwnTurn)
                    {
                        if (ownTurn() && controlShown("/chksitout"))
                        {
                            tickedGame = latest().m_gameId;
                            return true;
                        }
                        play();
                        return false;
                    }
                    play();
                    const Poker::CClientGameStateBase s = latest();
                    if (s.m_tableState != 1 || s.m_clientIdx >= s.m_seats.size())
                        return false;
                    const uint32_t flags = s.m_seats[s.m_clientIdx].m_stateFlags;
                    if ((flags & Poker::CBaseSeat::kDealt) == 0 || (flags & Poker::CBaseSeat::kFolded) != 0)
                        return false;
                    tickedGame = s.m_gameId;
                    return true;
                },
                roomtest::kLimit);
            if (!inHand)
                return 7;
            waitUntil([] { return controlShown("/chksitout"); }, roomtest::kLimit);
            ticked = atOwnTurn ? realTickBox("/chksitout") : clickControl("/chksitout");
            // Ticked at his turn, the turn stays his to play.
            if (atOwnTurn)
                turnKept = ownTurn();
            // He plays the hand out; the next hand is dealt without him.
            nextHand = waitUntil(
                [&]
                {
                    play();
                    const Poker::CClientGameStateBase s = latest();
                    if (s.m_gameId == tickedGame && s.m_tableState == 1 && s.m_clientIdx < s.m_seats.size())
                    {
                        const uint32_t flags = s.m_seats[s.m_clientIdx].m_stateFlags;
                        awayInTheHand = awayInTheHand || (flags & Poker::CBaseSeat::kSittingOut) != 0;
                        foldedInTheHand = foldedInTheHand || (flags & Poker::CBaseSeat::kFolded) != 0;
                    }
                    if (s.m_gameId == tickedGame || s.m_tableState != 1 || s.m_clientIdx >= s.m_seats.size())
                        return false;
                    blindAsked =
                        blindAsked || (s.m_activeIdx == s.m_clientIdx && !s.m_availableActions.empty());
                    next = ownSeatNow();
                    return true;
                },
                roomtest::kLimit);
            waitUntil([] { return away(ownSeatNow()); }, std::chrono::seconds(5));
            // The shot once the drawn table, which trails the room while it animates, shows him out.
            waitUntil(
                []
                {
                    return programtest::withTableWindow(
                        kTableId,
                        [](CTableDialog& window)
                        {
                            const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
                            return s.m_clientIdx < s.m_seats.size() &&
                                   (s.m_seats[s.m_clientIdx].m_stateFlags & Poker::CBaseSeat::kSittingOut) !=
                                       0 &&
                                   (s.m_seats[s.m_clientIdx].m_stateFlags & Poker::CBaseSeat::kDealt) == 0;
                        });
                },
                roomtest::kLimit);
            programtest::withTableWindow(kTableId, [&](CTableDialog& window)
                                         { return shot = programtest::saveWithPanels(window, shotName); });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(inHand);
    EXPECT_TRUE(ticked);
    ASSERT_TRUE(nextHand);
    EXPECT_TRUE(away(next)) << "the next hand's first state shows the seat with flags " << next.flags;
    EXPECT_EQ(next.flags & Poker::CBaseSeat::kDealt, 0u) << "dealt into the next hand";
    EXPECT_FALSE(blindAsked) << "asked for a blind in the next hand";
    EXPECT_TRUE(turnKept) << "the action buttons went with the tick";
    EXPECT_FALSE(awayInTheHand) << "sitting out in the hand the box was ticked in";
    EXPECT_FALSE(foldedInTheHand) << "folded out of the hand the box was ticked in";
    EXPECT_FALSE(logged(setup.room().conversation(), "GoToAway").empty());
    EXPECT_TRUE(shot);
}

TEST(TableSeatCashFlow, SitOutNextHandTickedDuringAHandKeepsThePlayerOutOfTheNextHand)
{
    sitOutNextHandTickedDuringAHand(false, "2000", "table-sit-out-next-hand");
}

// Ticked at his own turn at a pot-limit Omaha table, the box leaves him the turn: he plays the hand
// out and sits out from the next one.
TEST(TableSeatCashFlow, SitOutNextHandTickedAtTheOwnTurnLetsThePlayerPlayTheHandOut)
{
    const char* const kOmahaXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Omaha" game="O" pot="P" money="R" sb="10" bb="20" seats="6" players="4"/>
</room>
)";
    sitOutNextHandTickedDuringAHand(true, "2000", "table-sit-out-next-hand-at-turn", true, kOmahaXml, 'O');
}

// With the table's animations on, the drawn hand ends well after the room's: the sit-out still
// goes before the room deals the next hand.
TEST(TableSeatCashFlow, SitOutNextHandTickedDuringAnAnimatedHandKeepsThePlayerOutOfTheNextHand)
{
    sitOutNextHandTickedDuringAHand(true, "1000", "table-sit-out-next-hand-animated");
}

// Heads-up with the table's animations on, the player goes all in with the kings against the bot's
// aces and loses his whole stack: the room's state of the hand's end comes at once, while the table
// still draws the call and the run-out. The seat-cash dialog opens only over the hand's end as
// drawn, with the whole board out ("seat-cash-after-all-in.png").
TEST(TableSeatCashFlow, AStackLostAllInBringsTheBuyInOnlyOverTheHandsEnd)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "2000", "--move-seconds",
                                         "600", "--fixed-chance", "20", "--fault",
                                         "stack-table@1:Ac,Ks,Ad,Kh,2c,7d,9h,3c,4d"},
                                        {{kPlayer, kPassword, "", ""}}, kHeadsUpXml);
    bool seated = false;
    bool pushed = false;
    bool dialogShown = false;
    int drawnTableState = -1;
    std::size_t drawnBoard = 0;
    bool shot = false;
    const int status = runAtTheTable(
        setup, true, false, 'H',
        [&](CTableWindows&, CClientDataModel* model, const CTableInfoPermanent&) -> int
        {
            const auto withWindow = [](auto&& act) { return programtest::withTableWindow(kTableId, act); };
            seated = sitDownWith(*model, 400);
            if (!seated)
                return 6;
            // The blind, then all in at the player's turn; from the push on, each look notes what
            // the table draws when the seat-cash dialog comes up.
            uint64_t actedAt = ~uint64_t(0);
            dialogShown = waitUntil(
                [&]
                {
                    if (programtest::shownSeatCashDialog(kTableId) != nullptr)
                    {
                        withWindow(
                            [&](CTableDialog& window)
                            {
                                const Poker::CClientGameStateBase& drawn =
                                    window.dataHelper()->drawingStateBase();
                                drawnTableState = drawn.m_tableState;
                                drawnBoard = drawn.m_desk.cards(0).size();
                                return true;
                            });
                        return true;
                    }
                    return withWindow(
                        [&](CTableDialog& window)
                        {
                            const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
                            const uint64_t key = (uint64_t(s.m_gameId) << 8) ^ s.m_availableActions.size();
                            if (s.m_activeIdx != s.m_clientIdx || s.m_availableActions.empty() ||
                                key == actedAt)
                                return false;
                            const auto& can = s.m_availableActions;
                            const int action = can.count(7) ? 7 : can.count(6) ? 6 : 28;
                            pushed = pushed || action == 28;
                            model->requestPlayAction(kTableId, 0, action, 0, {}, nullptr);
                            actedAt = key;
                            return false;
                        });
                },
                roomtest::kLimit);
            if (dialogShown)
                shot = programtest::saveTopWindowShot<CSeatCashDialog>("seat-cash-after-all-in");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(pushed);
    ASSERT_TRUE(dialogShown) << "no seat-cash dialog after the lost all-in";
    EXPECT_TRUE(drawnTableState == 0 || drawnTableState == 3)
        << "the dialog opened over a hand still drawn as running (table state " << drawnTableState << ")";
    EXPECT_EQ(drawnBoard, 5u) << "the dialog opened before the run-out was drawn";
    EXPECT_TRUE(shot);
}

// At the player's turn as the table draws it: a blind posted, anything else folded with the
// table's buttons (each decision pressed once); whether a button was pressed.
bool postOrGiveUp(CTableDialog& window, std::set<std::pair<uint32_t, int>>& pressed)
{
    constexpr int kFold = 1, kSmallBlind = 6, kBigBlind = 7;
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx)
        return false;
    for (int wanted : {kBigBlind, kSmallBlind, kFold})
        if (s.m_availableActions.count(wanted) != 0)
        {
            if (!pressed.insert({s.m_gameId * 64 + s.m_availableActions.size(), wanted}).second)
                return false;
            for (const auto& button : window.actionButtons())
                if (button && button->isWindow() && !button->isHidden() && button->action() == wanted &&
                    programtest::click(button.get()))
                    return true;
            pressed.erase({s.m_gameId * 64 + s.m_availableActions.size(), wanted});
            return false;
        }
    return false;
}

// Heads-up, the player buys in with the table's minimum and gives up his blinds: once a hand leaves
// his stack below the minimum and is over, the table offers him its add-chips dialog
// ("table-add-chips-short-stack.png"); its OK sends the chips and the stack is back at the minimum.
TEST(TableSeatCashFlow, AStackBelowTheMinimumBuyInBringsTheAddChipsDialog)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "1500"},
                                        {{kPlayer, kPassword, "", ""}}, kHeadsUpXml);
    bool seated = false;
    int64_t minimum = 0;
    int64_t shortStack = -1;
    uint32_t shortGame = 0;
    uint32_t lastGame = 0;
    bool dialogShown = false;
    bool forAdding = false;
    int offCentre = -1;
    bool shot = false;
    bool okPressed = false;
    bool backAtMinimum = false;
    std::string conversation;
    const int status = runAtTheTable(
        setup, false, true, 'H',
        [&](CTableWindows&, CClientDataModel* model, const CTableInfoPermanent& table) -> int
        {
            minimum = table.m_minBuyinAmount;
            if (minimum <= 0)
                return 6;
            seated = sitDownWith(*model, minimum);
            if (!seated)
                return 7;
            // He plays his hands out (blinds, folds) until the offer comes, or two deals after
            // the hand that left him short without one.
            std::set<std::pair<uint32_t, int>> pressed;
            const auto play = [&pressed]
            {
                programtest::withTableWindow(kTableId, [&pressed](CTableDialog& window)
                                             { return postOrGiveUp(window, pressed); });
            };
            dialogShown = waitUntil(
                [&]
                {
                    if (programtest::shownSeatCashDialog(kTableId) != nullptr)
                        return true;
                    const COwnSeat own = ownSeatNow();
                    lastGame = latestGameNow();
                    if (shortGame == 0 && own.seated && own.stack < minimum &&
                        (own.tableState == 0 || own.tableState == 3))
                    {
                        shortStack = own.stack;
                        shortGame = lastGame;
                    }
                    if (shortGame != 0 && lastGame >= shortGame + 2)
                        return true;
                    play();
                    return false;
                },
                roomtest::kLimit);
            CSeatCashDialog* dialog = programtest::shownSeatCashDialog(kTableId);
            dialogShown = dialog != nullptr;
            if (!dialogShown)
                return 0;
            forAdding = dialog->addChips();
            if (QWidget* box = programtest::widgetOf(Poker::scl::WIN(dialog)); box != nullptr)
                if (CTableDialog* window = programtest::tableWindow(kTableId); window != nullptr)
                    if (QWidget* felt = programtest::widgetOf(Poker::scl::WIN(window)); felt != nullptr)
                        offCentre = (box->frameGeometry().center() - felt->frameGeometry().center())
                                        .manhattanLength();
            // The amounts are counted once the balance has come: the OK enabled.
            okPressed = waitUntil(
                [&]
                {
                    CSeatCashDialog* adding = programtest::shownSeatCashDialog(kTableId);
                    if (adding == nullptr || !Poker::scl::WIN(adding->button(1))->isEnabled() ||
                        model->hasPendingRequests(1))
                        return false;
                    if (!shot)
                        shot = programtest::saveShot(adding, "table-add-chips-short-stack");
                    return programtest::click(Poker::scl::WIN(adding->button(1)));
                },
                roomtest::kLimit);
            backAtMinimum = waitUntil(
                [&]
                {
                    play();
                    const COwnSeat own = ownSeatNow();
                    return own.seated && own.stack >= minimum;
                },
                roomtest::kLimit);
            conversation = setup.room().conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    ASSERT_GT(shortGame, 0u) << "the stack never fell below the minimum of " << minimum;
    EXPECT_LT(shortStack, minimum);
    ASSERT_TRUE(dialogShown) << "no add-chips offer for a stack of " << shortStack << " below the minimum of "
                             << minimum << " (hand " << shortGame << ", the room at hand " << lastGame << ")";
    EXPECT_TRUE(forAdding);
    // Over its table, as the buy-in is (the frame a window manager would add allowed for).
    EXPECT_GE(offCentre, 0);
    EXPECT_LE(offCentre, 16) << "the add-chips dialog stands " << offCentre << " px off its table's middle";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(okPressed);
    const std::vector<std::string> sitDowns = logged(conversation, "SitDown");
    ASSERT_EQ(sitDowns.size(), 2u) << "the buy-in and the chips added";
    EXPECT_GE(fieldOf(sitDowns[1], "cash"), minimum - shortStack) << sitDowns[1];
    EXPECT_TRUE(backAtMinimum);
}

// Sitting out while the bots play a hand, the table's animations on, the player presses "I'm back"
// with the mouse through the X server: once the room's newest state shows his seat back, the plate
// no longer reads "Sitting out" and the button is gone before the room deals again, however far the
// drawn moves trail the room ("table-back-at-once.png").
TEST(TableSeatCashFlow, IAmBackShowsTheSeatBackAsSoonAsTheRoomTakesIt)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "3000"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    bool seated = false;
    bool wentAway = false;
    bool backClicked = false;
    bool roomTookIt = false;
    uint32_t answeredGame = 0;
    bool followed = false;
    std::string seen = "no look";
    bool shot = false;
    const int status = runAtTheTable(
        setup, true, true, 'H',
        [&](CTableWindows&, CClientDataModel* model, const CTableInfoPermanent& table) -> int
        {
            seated = sitDownWith(*model, 2 * table.m_minBuyinAmount);
            if (!seated)
                return 6;
            programtest::closeTablePopUp(kTableId);
            waitUntil([] { return controlShown("/chksitout"); }, roomtest::kLimit);
            clickControl("/chksitout");
            std::set<std::pair<uint32_t, int>> pressed;
            wentAway = waitUntil(
                [&]
                {
                    const COwnSeat own = ownSeatNow();
                    if (away(own) && controlShown("/btnback") && own.tableState == 1 &&
                        (own.flags & Poker::CBaseSeat::kDealt) == 0)
                        return true;
                    programtest::withTableWindow(kTableId, [&pressed](CTableDialog& window)
                                                 { return programtest::postOrFoldOwnTurn(window, pressed); });
                    return false;
                },
                roomtest::kLimit);
            if (!wentAway)
                return 7;
            // "I'm back" clicked as a hand clicks it, the table in front.
            QWidget* back = nullptr;
            programtest::withTableWindow(kTableId,
                                         [&back](CTableDialog& window)
                                         {
                                             window.bringToFront();
                                             back = programtest::widgetOf(window.controlAt("/btnback"));
                                             return back != nullptr;
                                         });
            backClicked = programtest::realClick(back);
            roomTookIt = waitUntil(
                [&]
                {
                    const COwnSeat own = ownSeatNow();
                    answeredGame = latestGameNow();
                    return own.seated && !away(own);
                },
                roomtest::kLimit);
            if (!roomTookIt)
                return 8;
            // The plate and the button follow the room's answer, before its next deal.
            followed = waitUntil(
                [&]
                {
                    bool drawnBack = false;
                    bool buttonGone = false;
                    programtest::withTableWindow(
                        kTableId,
                        [&](CTableDialog& window)
                        {
                            const Poker::CClientGameStateBase& drawn =
                                window.dataHelper()->drawingStateBase();
                            drawnBack = drawn.m_clientIdx < drawn.m_seats.size() &&
                                        (drawn.m_seats[drawn.m_clientIdx].m_stateFlags &
                                         Poker::CBaseSeat::kSittingOut) == 0;
                            buttonGone = !programtest::shown(window.controlAt("/btnback"));
                            seen = std::string("plate ") + (drawnBack ? "back" : "sitting out") +
                                   ", button " + (buttonGone ? "gone" : "shown") + ", drawn hand " +
                                   std::to_string(drawn.m_gameId) + ", the room's " +
                                   std::to_string(latestGameNow());
                            return true;
                        });
                    if (drawnBack && buttonGone)
                        return latestGameNow() == answeredGame;
                    return latestGameNow() != answeredGame;
                },
                roomtest::kLimit);
            followed = followed && latestGameNow() == answeredGame;
            programtest::withTableWindow(
                kTableId, [&](CTableDialog& window)
                { return shot = programtest::saveWithPanels(window, "table-back-at-once"); });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(wentAway);
    EXPECT_TRUE(backClicked);
    EXPECT_TRUE(roomTookIt);
    EXPECT_TRUE(followed) << "the seat back at the room (hand " << answeredGame << "), the window showed "
                          << seen;
    EXPECT_TRUE(shot);
}

// With "bring the table to the front at my turn" ticked, a player seated at one table opens a
// second one and clicks a free seat there: the buy-in dialog shows over the first table, which he
// has moved to the middle of the screen. His turn comes at the first table and it raises itself:
// the dialog he opened stays above it, and his click on its Cancel through the X server reaches it
// ("table-buy-in-over-raised-table.png").
TEST(TableSeatCashFlow, ABuyInDialogStaysAboveATableRaisedAtTheTurn)
{
    const char* const kTwoTablesXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
  <table id="2" name="Omaha" game="O" pot="P" money="R" sb="5" bb="10" seats="6" players="2"/>
</room>
)";
    constexpr uint32_t kSecondTable = 2;
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}}, kTwoTablesXml);
    bool seated = false;
    bool dialogShown = false;
    bool covered = false;
    bool turnCame = false;
    bool tableRaised = false;
    bool onTop = false;
    std::string atCancel = "(not looked at)";
    bool shot = false;
    bool cancelTaken = false;
    const int status = runAtTheTable(
        setup, false, false, 'H',
        [&](CTableWindows& windows, CClientDataModel* model, const CTableInfoPermanent& first) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            manager.gameOptions()->setDontConfirmFold(true);
            manager.gameOptions()->setAutoOpenTable(true);
            seated = sitDownWith(*model, 2 * first.m_minBuyinAmount);
            if (!seated)
                return 6;
            programtest::closeTablePopUp(kTableId);
            const Poker::CTableInfoPermanent second = programtest::waitForTable(
                windows, 'O', [](const Poker::CTableInfo& t) { return t.m_tableId == kSecondTable; });
            if (second.m_tableId == 0 || programtest::openTableWindow(windows, second) == nullptr)
                return 7;
            const auto ownTurnDrawn = []
            {
                return programtest::withTableWindow(kTableId,
                                                    [](CTableDialog& window)
                                                    {
                                                        const Poker::CClientGameStateBase& s =
                                                            window.dataHelper()->drawingStateBase();
                                                        return s.m_clientIdx < s.m_seats.size() &&
                                                               s.m_activeIdx == s.m_clientIdx &&
                                                               !s.m_availableActions.empty();
                                                    });
            };
            // A click on a free seat of the second table, the first one not at his turn.
            dialogShown = waitUntil(
                [&]
                {
                    if (programtest::shownSeatCashDialog(kSecondTable) != nullptr)
                        return true;
                    if (ownTurnDrawn())
                        return false;
                    programtest::withTableWindow(
                        kSecondTable,
                        [](CTableDialog& window)
                        {
                            uint64_t seat = 255;
                            const Poker::scl::CPoint at = programtest::freeSeatPoint(window, seat);
                            if (at.x < 0 || window.buyInForNewSeat() || window.seatCashDialogOpen())
                                return false;
                            window.bringToFront();
                            programtest::clickAt(programtest::widgetOf(&window), QPoint(at.x, at.y));
                            return true;
                        });
                    return waitUntil([] { return programtest::shownSeatCashDialog(kSecondTable) != nullptr; },
                                     std::chrono::seconds(3));
                },
                roomtest::kLimit);
            CSeatCashDialog* dialog = programtest::shownSeatCashDialog(kSecondTable);
            QWidget* firstForm = programtest::widgetOf(programtest::tableWindow(kTableId));
            if (!dialogShown || dialog == nullptr || firstForm == nullptr)
                return 8;
            QWidget* cancel = programtest::widgetOf(Poker::scl::WIN(dialog->button(0)));
            const QPoint at = cancel->mapToGlobal(cancel->rect().center());
            // A turn of his already on at the first table is played (a blind posted or a fold), so
            // that the raise looked at is the next turn's.
            std::set<std::pair<uint32_t, int>> played;
            waitUntil(
                [&]
                {
                    if (!ownTurnDrawn())
                        return true;
                    programtest::withTableWindow(kTableId, [&played](CTableDialog& window)
                                                 { return postOrGiveUp(window, played); });
                    return false;
                },
                roomtest::kLimit);
            // The first table moved under the dialog's Cancel, the second one over it.
            QWidget* secondForm = programtest::widgetOf(programtest::tableWindow(kSecondTable));
            firstForm->move(firstForm->pos() + (at - firstForm->mapToGlobal(firstForm->rect().center())));
            secondForm->move(firstForm->pos());
            secondForm->raise();
            cancel->window()->raise();
            const QPoint plate =
                firstForm->mapToGlobal(programtest::ownPlatePoint(*programtest::tableWindow(kTableId)));
            covered = waitUntil(
                [&] {
                    return QApplication::topLevelAt(plate) == secondForm &&
                           QApplication::topLevelAt(at) == cancel->window();
                },
                roomtest::kLimit);
            turnCame = waitUntil(ownTurnDrawn, roomtest::kLimit);
            tableRaised = turnCame && waitUntil([&] { return QApplication::topLevelAt(plate) == firstForm; },
                                                roomtest::kLimit);
            dialog = programtest::shownSeatCashDialog(kSecondTable);
            if (dialog == nullptr)
                return 9;
            QWidget* top = QApplication::topLevelAt(at);
            onTop = top == cancel->window();
            atCancel = top == nullptr            ? "nothing"
                       : top == firstForm        ? "the raised table"
                       : top == cancel->window() ? "the dialog"
                                                 : top->metaObject()->className();
            const QRect seen = firstForm->frameGeometry() | cancel->window()->frameGeometry();
            shot = QGuiApplication::primaryScreen()
                       ->grabWindow(0, seen.x(), seen.y(), seen.width(), seen.height())
                       .save(programtest::screenshotPath("table-buy-in-over-raised-table"));
            programtest::realClickAt(at);
            cancelTaken = waitUntil([] { return programtest::shownSeatCashDialog(kSecondTable) == nullptr; },
                                    std::chrono::seconds(5));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(covered);
    EXPECT_TRUE(turnCame);
    EXPECT_TRUE(tableRaised) << "the first table did not come in front at the turn";
    EXPECT_TRUE(onTop) << "at the dialog's Cancel the screen shows " << atCancel;
    EXPECT_TRUE(cancelTaken) << "the click on the dialog's Cancel did not reach it";
    EXPECT_TRUE(shot);
}

// Seated at a poker cash table while a hand runs (the bots think for minutes), the player adds
// chips up to the table's maximum with the table's Add chips button; they are to arrive before the
// next hand. Still in that hand he asks for as many again: the room counts the chips on their way
// and refuses, and the window says why in the skin's words, in English or in German
// ("table-add-chips-refused.png", "table-add-chips-refused-de.png").
class TableAddChipsRefusalFlow : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TableAddChipsRefusalFlow, ChipsBeyondTheTablesMaximumAreRefusedInTheSkinsWords)
{
    const bool german = std::string(GetParam()) == "de";
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "600000", "--hand-pause-ms", "0", "--move-seconds", "600"},
        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    if (german)
    {
        // German chosen in an earlier run: the program's settings store holds it.
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", "de");
    }
    constexpr int64_t kBuyIn = 400;
    bool seated = false;
    int64_t tableMax = 0;
    int64_t firstAdded = 0;
    bool firstTaken = false;
    int64_t secondAsked = 0;
    bool secondSent = false;
    std::vector<std::string> boxes;
    bool shot = false;
    std::string expected;
    std::string conversation;
    const int status = runAtTheTable(
        setup, false, false, 'H',
        [&](CTableWindows&, CClientDataModel* model, const CTableInfoPermanent& table) -> int
        {
            tableMax = table.m_maxBuyinAmount;
            const int64_t balanceBefore = model->account().money(table.m_moneyType);
            model->requestSitDown(kTableId, 1, -1, kBuyIn, lum::base::CStringUtf8(), nullptr);
            seated = waitUntil(
                []
                {
                    const COwnSeat own = ownSeatNow();
                    return own.seated && own.tableState == 1;
                },
                roomtest::kLimit);
            if (!seated)
                return 6;
            // Every box the window shows is kept with its text, pictured once and closed.
            QTimer watcher;
            watcher.setInterval(20);
            QObject::connect(
                &watcher, &QTimer::timeout,
                [&]
                {
                    QWidget* modal = QApplication::activeModalWidget();
                    auto* box = modal != nullptr && modal->isVisible()
                                    ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                          Poker::scl::IWindow::windowFromQObject(modal))
                                    : nullptr;
                    auto* ok = box == nullptr ? nullptr
                                              : qobject_cast<QAbstractButton*>(
                                                    programtest::widgetOf(Poker::scl::WIN(&box->okButton())));
                    if (ok == nullptr || !ok->isVisible())
                        return;
                    boxes.push_back(QString::fromUtf8(box->m_text.c_str()).trimmed().toStdString());
                    if (!shot)
                        shot = modal->grab().save(programtest::screenshotPath(
                            german ? "table-add-chips-refused-de" : "table-add-chips-refused"));
                    ok->click();
                });
            watcher.start();
            // Adding chips twice with the table's button, the most the dialog offers each time.
            const auto addTheMost = [&](int64_t balance, int64_t& amount)
            {
                if (!waitUntil([] { return controlShown("/btn-add-money"); }, roomtest::kLimit) ||
                    !clickControl("/btn-add-money"))
                    return false;
                // The dialog's amounts are counted from the balance: chosen once the account shows it
                // and the dialog, its balance come, takes the amount and its OK.
                const bool ready = waitUntil(
                    [&]
                    {
                        CSeatCashDialog* adding = topWindow<CSeatCashDialog>(true);
                        return adding != nullptr && adding->addChips() &&
                               model->account().money(table.m_moneyType) == balance &&
                               !model->hasPendingRequests(1) &&
                               Poker::scl::WIN(adding->moneyEdit())->isEnabled() &&
                               Poker::scl::WIN(adding->button(1))->isEnabled();
                    },
                    roomtest::kLimit);
                amount = tableMax - kBuyIn;
                return ready && chooseAmount(CSeatCashDialog::kMaxButtonId, amount, table.m_moneyType) &&
                       programtest::withTopWindow<CSeatCashDialog>(
                           [](CSeatCashDialog& adding)
                           { return programtest::click(Poker::scl::WIN(adding.button(1))); });
            };
            if (!addTheMost(balanceBefore - kBuyIn, firstAdded))
                return 7;
            firstTaken = waitUntil(
                [&]
                { return model->account().money(table.m_moneyType) == balanceBefore - kBuyIn - firstAdded; },
                roomtest::kLimit);
            if (!firstTaken)
                return 8;
            secondSent = addTheMost(balanceBefore - kBuyIn - firstAdded, secondAsked);
            // The room's answer, then the window's box.
            waitUntil([&] { return logged(setup.room().conversation(), "SitDown").size() >= 3; },
                      roomtest::kLimit);
            waitUntil([&] { return !boxes.empty(); }, roomtest::kLimit);
            const auto money = [&](int64_t amount)
            { return Poker::utils::formatFunds(amount, table.m_moneyType, true, true); };
            lum::base::CStringUtf8 words;
            programtest::withTableWindow(kTableId,
                                         [&words](CTableDialog& window)
                                         {
                                             words =
                                                 window.getText("error-message.table.add-chips-at-maximum");
                                             return true;
                                         });
            expected = lum::base::formatPlaceholders(words, money(secondAsked), money(tableMax)).c_str();
            conversation = setup.room().conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_GT(tableMax, kBuyIn);
    EXPECT_EQ(firstAdded, tableMax - kBuyIn);
    EXPECT_TRUE(firstTaken) << "the first chips were not taken from the account";
    EXPECT_TRUE(secondSent);
    const std::vector<std::string> sitDowns = logged(conversation, "SitDown");
    ASSERT_EQ(sitDowns.size(), 3u) << "the buy-in and the chips asked for twice";
    EXPECT_EQ(fieldOf(sitDowns[2], "cash"), secondAsked) << sitDowns[2];
    ASSERT_EQ(boxes.size(), 1u) << "the refusal is not told";
    EXPECT_EQ(boxes.front(), expected);
    EXPECT_NE(expected.find(german ? "vor der nächsten Hand" : "before the next one"), std::string::npos)
        << expected;
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, TableAddChipsRefusalFlow, ::testing::Values("en", "de"));

} // namespace screentableseatcashtest
