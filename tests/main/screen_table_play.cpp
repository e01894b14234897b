// The program plays against the local room by clicking the table window's own buttons. The player
// logs in with quick seating at 50 big blinds, opens a six-seat fixed-limit Hold'em table through
// the manager, clicks a free seat and plays 20 hands with the action buttons (call, check, bet,
// raise, fold, and a fold asked first and confirmed in the program's message box). Every "PlayEx"
// the room logs carries the table, the clicked action, minus the seat's bet and the entry; chips
// are conserved in each hand and the window's stack is the room's. At a second, no-limit table
// the player bets once with a bet-size preset and once with the slider: each "funds" is the chosen
// total minus the own bet and the room's next state shows that total.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/cmessagedispatcher.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/table/play/ctablestakecontrolscontainer.h"
#include "forms/table/play/ctablestakecontrolspanel.h"
#include "forms/table/seat/cchangecashbuttons.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdatabase.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/system/cmutexguard.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace screentableplaytest
{

namespace
{

using Poker::CClientGameState;
using programtest::CTableWindows;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kLimitTable = 1;
constexpr uint32_t kNoLimitTable = 2;
constexpr int64_t kBigBlind = 10;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Limit" game="H" pot="F" money="P" sb="5" bb="10" seats="6" players="3"/>
  <table id="2" name="No Limit" game="H" pot="U" money="P" sb="5" bb="10" seats="6" players="3"/>
</room>
)";

enum Action
{
    kFold = 1,
    kCheck = 2,
    kCall = 3,
    kSmallBlind = 6,
    kBigBlind_ = 7,
    kBet = 8,
    kRaise = 9
};

QWidget* widgetOf(Poker::scl::IButton* button)
{
    return programtest::widgetOf(Poker::scl::WIN(button));
}

bool usable(QWidget* widget)
{
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
}

// A mouse click where the user would make it: on the widget under the middle of the control, in
// its top-level window. Empty when the control (or a child of it) took the click, else why not.
std::string clickOn(QWidget* control)
{
    if (control == nullptr)
        return "no control";
    if (!usable(control))
        return std::string(control->isVisible() ? "disabled " : "hidden ") +
               control->metaObject()->className();
    QWidget* top = control->window();
    const QPoint point = control->mapTo(top, control->rect().center());
    QWidget* target = top->childAt(point);
    if (target == nullptr)
        target = top;
    if (target != control && !control->isAncestorOf(target))
        return std::string(target->metaObject()->className()) + " over " + control->metaObject()->className();
    programtest::clickAt(top, point);
    return std::string();
}

// A field's value in a logged message ("name=[type] value" up to the escaped line break).
std::string field(const std::string& line, const std::string& name)
{
    const std::regex pattern("\\\\n  " + name + "=(\\[\\w\\] )?([^\\\\\"]*)");
    std::smatch match;
    return std::regex_search(line, match, pattern) ? match[2].str() : std::string("(none)");
}

// The result codes the room answered with, by connection and request message id.
std::map<std::pair<std::string, std::string>, std::string> loggedResults(const std::string& conversation)
{
    const std::regex answer("\"conn\":(\\d+),.*\"srcMsgId\":(\\d+),.*resultCode=\\[i\\] (-?\\d+)");
    std::map<std::pair<std::string, std::string>, std::string> results;
    std::istringstream log(conversation);
    std::smatch match;
    for (std::string line; std::getline(log, line);)
        if (line.find("\"type\":\"Result\"") != std::string::npos && std::regex_search(line, match, answer))
            results[{match[1].str(), match[2].str()}] = match[3].str();
    return results;
}

// The request's connection and message id in the room's log.
std::pair<std::string, std::string> requestKey(const std::string& line)
{
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("\"conn\":(\\d+),.*\"msgId\":(\\d+),")))
        return {};
    return {match[1].str(), match[2].str()};
}

std::vector<std::string> loggedPlays(const std::string& conversation)
{
    std::vector<std::string> lines;
    std::istringstream log(conversation);
    for (std::string line; std::getline(log, line);)
        if (line.find("\"dir\":\"in\",\"type\":\"PlayEx\"") != std::string::npos)
            lines.push_back(line);
    return lines;
}

long long chipsOf(const Poker::CClientGameStateBase* state)
{
    const auto* s = dynamic_cast<const CClientGameState*>(state);
    if (s == nullptr)
        return -1;
    long long total = 0;
    for (const auto& seat : s->m_seats)
        total += seat.m_cash + seat.m_bet;
    for (long long pot : s->m_pots)
        total += pot;
    return total;
}

// One click of the player: the action, the seat's bet before it, the total chosen (bets).
struct CClick
{
    uint32_t tableId = 0;
    int action = 0;
    int64_t ownBet = 0;
    int64_t total = 0;
    uint32_t gameId = 0;
    size_t statesBefore = 0;
    bool preset = false;
    bool slider = false;
};

// Drives one table window: waits for the player's turn drawn at the room's newest state, then
// clicks the button of the chosen action.
class CPlayer
{
public:
    CPlayer(Poker::cdm::CClientDataModel& model, std::vector<CClick>& clicks)
        : m_model(model), m_clicks(clicks)
    {
    }

    // The drawn state when it is the player's turn at the room's newest state with no play
    // pending; null otherwise.
    const CClientGameState* turn(Poker::forms::CTableDialog& window)
    {
        const auto& helper = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper());
        const auto drawn = helper.drawingStatePtr();
        if (drawn == m_actedOn || !helper.isClientToAct() || helper.isPlayRequestPending())
            return nullptr;
        CClientGameState newest;
        if (!helper.latestGameState(newest) || newest != static_cast<const CClientGameState&>(*drawn))
            return nullptr;
        return &static_cast<const CClientGameState&>(*drawn);
    }

    // The shown, enabled action button standing for the action.
    static QWidget* actionButton(Poker::forms::CTableDialog& window, int action)
    {
        for (const auto& button : window.actionButtons())
            if (button && button->action() == action && usable(widgetOf(button.get())))
                return widgetOf(button.get());
        return nullptr;
    }

    size_t storedStates(uint32_t gameId)
    {
        Poker::cdm::CGames& games = m_model.games();
        lum::base::system::CMutexGuard guard(games.mutex());
        const Poker::cdm::CStoredGame* game = games.find(gameId);
        return game != nullptr ? game->m_states.size() : 0;
    }

    // Records the click about to be made on the drawn state.
    CClick& record(Poker::forms::CTableDialog& window, const CClientGameState& s, int action)
    {
        CClick click;
        click.tableId = window.dataHelper()->tableInfo().m_tableId;
        click.action = action;
        click.ownBet = s.m_seats[s.m_clientIdx].m_bet;
        click.gameId = s.m_gameId;
        click.statesBefore = storedStates(s.m_gameId);
        m_clicks.push_back(click);
        m_actedOn = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper()).drawingStatePtr();
        m_games.insert(s.m_gameId);
        return m_clicks.back();
    }

    const std::set<uint32_t>& games() const { return m_games; }

    // The chips at the table at the first and the last state of each finished hand played.
    std::map<uint32_t, std::pair<long long, long long>> chipsOfHands(const std::set<uint32_t>& only)
    {
        std::map<uint32_t, std::pair<long long, long long>> totals;
        Poker::cdm::CGames& games = m_model.games();
        lum::base::system::CMutexGuard guard(games.mutex());
        for (uint32_t gameId : only)
        {
            const Poker::cdm::CStoredGame* game = games.find(gameId);
            if (game == nullptr || game->m_states.empty() ||
                game->m_states.back()->m_state->m_tableState != 3)
                continue;
            totals[gameId] = {chipsOf(game->m_states.front()->m_state.get()),
                              chipsOf(game->m_states.back()->m_state.get())};
        }
        return totals;
    }

    // The own seat's bet in the first state stored after the given count; -1 while none came.
    int64_t ownBetAfter(uint32_t gameId, size_t statesBefore)
    {
        Poker::cdm::CGames& games = m_model.games();
        lum::base::system::CMutexGuard guard(games.mutex());
        const Poker::cdm::CStoredGame* game = games.find(gameId);
        if (game == nullptr || game->m_states.size() <= statesBefore)
            return -1;
        const auto* s = dynamic_cast<const CClientGameState*>(game->m_states[statesBefore]->m_state.get());
        if (s == nullptr || s->m_clientIdx >= s->m_seats.size())
            return -1;
        return s->m_seats[s->m_clientIdx].m_bet;
    }

private:
    Poker::cdm::CClientDataModel& m_model;
    std::vector<CClick>& m_clicks;
    std::shared_ptr<const Poker::CClientGameStateBase> m_actedOn;
    std::set<uint32_t> m_games;
};

// The scripted choice for the n-th decision: blinds are posted, otherwise the script's action when
// allowed, else check, else call, else fold.
int choose(const std::set<int32_t>& can, size_t n)
{
    static const int script[] = {kCall, kCheck, kBet, kRaise, kFold, kFold, kCall, kCheck};
    for (int blind : {kBigBlind_, kSmallBlind})
        if (can.count(blind) != 0)
            return blind;
    const int wanted = script[n % (sizeof(script) / sizeof(script[0]))];
    if (can.count(wanted) != 0)
        return wanted;
    for (int fallback : {kCheck, kCall, kBet, kFold})
        if (can.count(fallback) != 0)
            return fallback;
    return *can.begin();
}

// Sits the player at the table by a click on a free seat (quick seating: no dialog).
bool sitByClick(Poker::forms::CTableDialog& window)
{
    QWidget* widget = qobject_cast<QWidget*>(window.qObject());
    return programtest::waitUntil(
        [&]
        {
            if (window.isPlayerSeated())
                return true;
            uint64_t seat = 255;
            const Poker::scl::CPoint at = programtest::freeSeatPoint(window, seat);
            if (at.x >= 0 && !window.buyInForNewSeat() && !window.seatCashDialogOpen())
                programtest::clickAt(widget, QPoint(at.x, at.y));
            return programtest::waitUntil([&] { return window.isPlayerSeated(); }, std::chrono::seconds(5));
        },
        roomtest::kLimit);
}

// Opens the table through the manager, as the lobby does, and waits for its first hand.
Poker::forms::CTableDialog* openTable(Poker::cc::CAppManager& manager, uint32_t tableId)
{
    const Poker::CTableInfoPermanent table = programtest::findTable(
        *manager.dataModel(), 'H', [tableId](const Poker::CTableInfo& t) { return t.m_tableId == tableId; });
    if (table.m_tableId == 0)
        return nullptr;
    manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
    Poker::forms::CTableDialog* window = nullptr;
    programtest::waitUntil(
        [&]
        {
            window = programtest::tableWindow(tableId);
            return window != nullptr && window->dataHelper()->drawingStateBase().m_gameId != 0;
        },
        roomtest::kLimit);
    return window;
}

} // namespace

TEST(TablePlayFlow, ClickedActionsPlayHandsAndBetSizesReachTheRoom)
{
    nettest::TempDir dir;
    const std::string roomFile = dir.file("room.xml");
    std::ofstream(roomFile) << kRoomXml;
    // Bots at a quick but bounded pace: bots without any pause flood the window with states faster
    // than a busy machine draws them.
    programtest::CRoomWithContent site({"--room", roomFile, "--seed", "11", "--bot-delay-ms", "50",
                                        "--hand-pause-ms", "200", "--move-seconds", "600"},
                                       {{kPlayer, kPassword, "", ""}});
    CTableWindows* windows = nullptr;
    const size_t hands = 20;
    bool seated = false;
    bool limitPlayed = false;
    bool caughtUp = false;
    bool noLimitSeated = false;
    bool noLimitPlayed = false;
    int foldQuestions = 0;
    std::string missedClicks;
    std::vector<CClick> clicks;
    std::map<uint32_t, std::pair<long long, long long>> chips;
    long long drawnStack = -1;
    long long roomStack = -2;
    std::vector<std::pair<int64_t, int64_t>> betTotals; // chosen total, the next state's own bet
    std::string conversation;
    qint64 elapsed = 0;
    qint64 limitMs = 0;
    std::string stuck;
    std::string stuckNoLimit;
    std::vector<std::string> boxTexts;
    std::string boxMisses;

    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CTableWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(site.home(), true);
    seams.exec = [&]() -> int
    {
        if (!windows || !windows->m_window)
            return 3;
        QElapsedTimer clock;
        clock.start();
        Poker::cc::CAppManager& manager = *windows->m_manager;
        Poker::cdm::CClientDataModel* model = manager.dataModel();
        programtest::CLoginFormCloser closer;
        if (!programtest::loginThroughModel(*windows, kPlayer, kPassword) ||
            !programtest::waitUntil([&] { return !model->hasPendingRequests(0); }, roomtest::kLimit))
            return 4;
        // The player's options: quick seating at 50 big blinds, no animation.
        manager.gameOptions()->setQuickSeatingEnabled(true);
        manager.gameOptions()->setQuickSeatingAmountInBb(50);
        manager.gameOptions()->setAnimation(false);
        model->requestTablesList('H', true, manager.requester());
        if (!programtest::waitUntil([&] { return model->tablesStore()->getTables('H').size() >= 2; },
                                    roomtest::kLimit))
            return 5;

        CPlayer player(*model, clicks);
        Poker::forms::CTableDialog* window = openTable(manager, kLimitTable);
        if (window == nullptr)
            return 6;
        seated = sitByClick(*window);
        if (!seated)
            return 7;

        // Fixed limit: every decision is a click on the action button of the script's choice; a
        // fold while check is allowed is confirmed with Yes in the program's message box.
        size_t decisions = 0;
        std::set<uint32_t> limitGames;
        limitPlayed = programtest::waitUntil(
            [&]
            {
                if (auto* box = programtest::topWindow<Poker::gui::CMessageBoxDialog>(true))
                {
                    const std::string text = box->textStatic().text().toStdString();
                    if (boxTexts.empty() || boxTexts.back() != text)
                        boxTexts.push_back(text);
                    if (usable(widgetOf(&box->yesButton())))
                    {
                        if (const std::string missed = clickOn(widgetOf(&box->yesButton())); missed.empty())
                            ++foldQuestions;
                        else
                            boxMisses = missed;
                    }
                    else
                        boxMisses = clickOn(widgetOf(&box->okButton()));
                    return false;
                }
                if (const CClientGameState* s = player.turn(*window))
                {
                    const int action = choose(s->m_availableActions, decisions);
                    QWidget* button = CPlayer::actionButton(*window, action);
                    if (button == nullptr)
                        return false;
                    CClick& click = player.record(*window, *s, action);
                    limitGames.insert(s->m_gameId);
                    if (const std::string missed = clickOn(button); !missed.empty())
                    {
                        missedClicks += missed + "; ";
                        click.action = -1;
                    }
                    ++decisions;
                    return false; // a fold question it opened is answered first
                }
                return player.chipsOfHands(limitGames).size() >= hands;
            },
            // A bound for a busy machine, far above the hands' time on a quiet one.
            std::chrono::seconds(240));
        if (!limitPlayed)
        {
            const auto& h = static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper());
            const CClientGameState& d = h.drawingState();
            CClientGameState newest;
            stuck = "to act " + std::to_string(h.isClientToAct()) + " pending " +
                    std::to_string(h.isPlayRequestPending()) + " newest drawn " +
                    std::to_string(h.latestGameState(newest) && newest == d) + " table state " +
                    std::to_string(d.m_tableState) + " actions";
            for (int a : d.m_availableActions)
                stuck += " " + std::to_string(a);
            stuck += " last click " +
                     (clicks.empty() ? std::string("-") : std::to_string(clicks.back().action)) +
                     " questions " + std::to_string(foldQuestions) + " box " +
                     std::to_string(programtest::topWindow<Poker::gui::CMessageBoxDialog>() != nullptr) +
                     " shown box " +
                     std::to_string(programtest::topWindow<Poker::gui::CMessageBoxDialog>(true) != nullptr);
            stuck += " pending ids";
            for (uint32_t id = 1; id < 400; ++id)
                if (model->gameDispatcher().isPending(id))
                    stuck += " " + std::to_string(id);
            stuck += " buttons";
            for (const auto& b : window->actionButtons())
                if (QWidget* w = widgetOf(b.get()); w != nullptr && w->isVisible())
                    stuck += " " + std::to_string(b->action()) + (w->isEnabled() ? "" : "(off)");
            return 8;
        }
        limitMs = clock.elapsed();
        const auto& helper = static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper());
        caughtUp = programtest::waitUntil(
            [&]
            {
                CClientGameState newest;
                return !helper.isPlayRequestPending() && helper.isClientToAct() &&
                       helper.latestGameState(newest) && newest == helper.drawingState();
            },
            roomtest::kLimit);
        chips = player.chipsOfHands(limitGames);
        {
            const CClientGameState& drawn = helper.drawingState();
            CClientGameState latest;
            if (helper.latestGameState(latest) && drawn.m_clientIdx < drawn.m_seats.size() &&
                latest.m_clientIdx < latest.m_seats.size())
            {
                drawnStack = drawn.m_seats[drawn.m_clientIdx].m_cash + drawn.m_seats[drawn.m_clientIdx].m_bet;
                roomStack =
                    latest.m_seats[latest.m_clientIdx].m_cash + latest.m_seats[latest.m_clientIdx].m_bet;
            }
        }

        // No limit: one bet or raise sized by a preset of the bet-size panel, one by the slider.
        Poker::forms::CTableDialog* second = openTable(manager, kNoLimitTable);
        if (second == nullptr)
            return 9;
        noLimitSeated = sitByClick(*second);
        if (!noLimitSeated)
            return 10;
        bool presetDone = false;
        bool sliderDone = false;
        int pendingSizing = 0; // 1 preset, 2 slider: the panel is open for it
        int pendingAction = 0;
        bool sendPending = false; // the chosen total waits for its OK (or action button) click
        std::string sendMiss;
        noLimitPlayed = programtest::waitUntil(
            [&]
            {
                Poker::forms::ITableStakeControls* stakes = second->stakeControls();
                Poker::forms::CTableStakeControlsContainer* controls = stakes ? stakes->container() : nullptr;
                if (pendingSizing != 0 && stakes != nullptr && controls != nullptr &&
                    !stakes->controlsVisible())
                {
                    const auto& h = static_cast<const Poker::gui::CGameDataHelper&>(*second->dataHelper());
                    if (h.isClientToAct() && h.drawingState().m_availableActions.count(pendingAction) != 0)
                    {
                        // A pop-up that closed before its amount was chosen (a new state of the
                        // same turn closes it) is opened again as the player would: the action's
                        // button once more.
                        auto* panel = dynamic_cast<Poker::forms::CTableStakeControlsPanel*>(stakes);
                        if (panel != nullptr && panel->isPopup() && !panel->isClosing() && panel->isHidden())
                            if (QWidget* button = CPlayer::actionButton(*second, pendingAction))
                                missedClicks += clickOn(button);
                        return false;
                    }
                    // The turn the panel was asked for has gone: the size waits for a later turn.
                    pendingSizing = 0;
                }
                if (pendingSizing != 0 && stakes != nullptr && controls != nullptr)
                {
                    const CClientGameState& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*second->dataHelper()).drawingState();
                    if (pendingSizing == 1)
                    {
                        // The first preset the rules enable that stays below all-in.
                        const int64_t stack =
                            s.m_seats[s.m_clientIdx].m_cash + s.m_seats[s.m_clientIdx].m_bet;
                        bool pressed = false;
                        for (size_t i = 0; i < controls->presets().count() && !pressed; ++i)
                            if (QWidget* preset = widgetOf(controls->presets().buttonControl(i));
                                usable(preset) && clickOn(preset).empty())
                            {
                                pressed = controls->enteredAmount() < stack;
                            }
                        if (!pressed)
                            return false;
                    }
                    else
                    {
                        auto* slider = qobject_cast<QAbstractSlider*>(
                            Poker::scl::WIN(&controls->cashSlider())->qObject());
                        if (slider == nullptr || !usable(slider))
                            return false;
                        slider->setFocus();
                        for (int i = 0; i < 3; ++i)
                            QTest::keyClick(slider, Qt::Key_Right);
                    }
                    // The total chosen, sent by the panel's OK or the action button.
                    CClick& click = player.record(*second, s, pendingAction);
                    click.total = controls->enteredAmount();
                    click.preset = pendingSizing == 1;
                    click.slider = pendingSizing == 2;
                    (click.preset ? presetDone : sliderDone) = true;
                    pendingSizing = 0;
                    sendPending = true;
                    return false;
                }
                if (sendPending && stakes != nullptr)
                {
                    // A pop-up still sliding in has its OK out of the mouse's reach: clicked once
                    // it is there.
                    auto* panel = dynamic_cast<Poker::forms::CTableStakeControlsPanel*>(stakes);
                    QWidget* send = panel != nullptr && panel->isPopup()
                                        ? widgetOf(&panel->okButton())
                                        : CPlayer::actionButton(*second, pendingAction);
                    sendMiss = clickOn(send);
                    sendPending = !sendMiss.empty();
                    return false;
                }
                if (const CClientGameState* s = player.turn(*second))
                {
                    const std::set<int32_t>& can = s->m_availableActions;
                    int action = 0;
                    for (int blind : {kBigBlind_, kSmallBlind})
                        if (action == 0 && can.count(blind) != 0)
                            action = blind;
                    // A size is chosen only where the smallest bet or raise stays below the
                    // all-in: otherwise the window offers no bet-size controls and the click sends
                    // the all-in at once.
                    const int sized = can.count(kBet) != 0 ? kBet : can.count(kRaise) != 0 ? kRaise : 0;
                    const int64_t smallest = sized == kBet ? s->m_stepFunds : s->m_minRaiseFunds;
                    const bool sizing = action == 0 && (!presetDone || !sliderDone) && sized != 0 &&
                                        smallest < s->m_maxRaiseFunds;
                    if (sizing)
                        action = sized;
                    else if (action == 0)
                        action = can.count(kCheck) != 0 ? kCheck : kCall;
                    // A bot's big bet is folded to while the two sized bets are still to come: a
                    // call of the whole stack could leave the player nothing to bet with.
                    const int64_t ownStack = s->m_seats[s->m_clientIdx].m_cash;
                    if (action == kCall && (!presetDone || !sliderDone) && s->m_callFunds >= ownStack &&
                        can.count(kFold) != 0)
                        action = kFold;
                    QWidget* button = CPlayer::actionButton(*second, action);
                    if (button == nullptr)
                        return false;
                    if (sizing)
                    {
                        // An embedded panel takes the amount first; a pop-up opens on the click.
                        pendingSizing = presetDone ? 2 : 1;
                        pendingAction = action;
                        auto* panel = dynamic_cast<Poker::forms::CTableStakeControlsPanel*>(stakes);
                        if (panel != nullptr && panel->isPopup())
                            missedClicks += clickOn(button);
                        return false;
                    }
                    player.record(*second, *s, action);
                    missedClicks += clickOn(button);
                    return false;
                }
                if (!presetDone || !sliderDone)
                    return false;
                // Both bets answered by the room's next states.
                for (const CClick& c : clicks)
                    if ((c.preset || c.slider) && player.ownBetAfter(c.gameId, c.statesBefore) < 0)
                        return false;
                return true;
            },
            std::chrono::seconds(120));
        if (!noLimitPlayed)
        {
            const auto& h = static_cast<const Poker::gui::CGameDataHelper&>(*second->dataHelper());
            Poker::forms::ITableStakeControls* stakes = second->stakeControls();
            Poker::forms::CTableStakeControlsContainer* controls = stakes ? stakes->container() : nullptr;
            auto* panel = dynamic_cast<Poker::forms::CTableStakeControlsPanel*>(stakes);
            QWidget* slider =
                controls ? programtest::widgetOf(Poker::scl::WIN(&controls->cashSlider())) : nullptr;
            stuckNoLimit =
                "send " + std::to_string(sendPending) + " " + sendMiss + " sizing " +
                std::to_string(pendingSizing) + " preset " + std::to_string(presetDone) + " slider " +
                std::to_string(sliderDone) + " to act " + std::to_string(h.isClientToAct()) + " pending " +
                std::to_string(h.isPlayRequestPending()) + " stakes " + std::to_string(stakes != nullptr) +
                " visible " + std::to_string(stakes != nullptr && stakes->controlsVisible()) + " popup " +
                std::to_string(panel != nullptr && panel->isPopup()) + " slider widget " +
                std::to_string(slider != nullptr) + " shown " +
                std::to_string(slider != nullptr && slider->isVisible()) + " enabled " +
                std::to_string(slider != nullptr && slider->isEnabled()) + " actions";
            for (int a : h.drawingState().m_availableActions)
                stuckNoLimit += " " + std::to_string(a);
        }
        for (const CClick& c : clicks)
            if (c.preset || c.slider)
                betTotals.emplace_back(c.total, player.ownBetAfter(c.gameId, c.statesBefore));
        conversation = site.room().conversation();
        elapsed = clock.elapsed();
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    ASSERT_TRUE(seated) << "a click on a free seat of the limit table";
    std::string texts;
    for (const std::string& t : boxTexts)
        texts += "[" + t + "] ";
    ASSERT_TRUE(limitPlayed) << clicks.size() << " clicks; " << stuck << "; boxes " << texts << boxMisses;
    EXPECT_TRUE(caughtUp);
    EXPECT_EQ(missedClicks, "") << "buttons the mouse could not reach";
    std::cout << "played for " << elapsed << " ms, " << limitMs << " ms to the end of the limit hands"
              << std::endl;

    // Quick seating at 50 big blinds: the seat is bought without a dialog for 50 * BB.
    std::vector<std::string> sitDowns;
    {
        std::istringstream log(conversation);
        for (std::string line; std::getline(log, line);)
            if (line.find("\"dir\":\"in\",\"type\":\"SitDown\"") != std::string::npos)
                sitDowns.push_back(line);
    }
    ASSERT_EQ(sitDowns.size(), 2u);
    for (const std::string& line : sitDowns)
        EXPECT_EQ(field(line, "cash"), std::to_string(50 * kBigBlind)) << line;

    // Every click is one "PlayEx" in the room's log, in order, with the table, the action, the
    // amount and the entry; fixed-limit amounts are minus the seat's bet. Between them only the
    // blinds the player's "AutoPostBlinds" posts (nothing bet before them). The room accepts each.
    const std::vector<std::string> plays = loggedPlays(conversation);
    std::string sent;
    std::string clicked;
    for (const std::string& line : plays)
        sent += field(line, "tableId") + ":" + field(line, "action") + " ";
    for (const CClick& c : clicks)
        clicked += std::to_string(c.tableId) + ":" + std::to_string(c.action) + " ";
    SCOPED_TRACE("sent " + sent + "\nclicked " + clicked);
    const auto results = loggedResults(conversation);
    std::set<int> kinds;
    size_t next = 0;
    int automatic = 0;
    for (const std::string& line : plays)
    {
        SCOPED_TRACE(line);
        const auto result = results.find(requestKey(line));
        EXPECT_TRUE(result != results.end() && result->second == "0") << "the room refused the play";
        EXPECT_EQ(field(line, "playerEntryIdx"), "0");
        EXPECT_NE(line.find("cardIndexes="), std::string::npos);
        const std::string action = field(line, "action");
        if (next < clicks.size() && field(line, "tableId") == std::to_string(clicks[next].tableId) &&
            action == std::to_string(clicks[next].action))
        {
            const CClick& c = clicks[next++];
            EXPECT_EQ(field(line, "funds"),
                      std::to_string(c.preset || c.slider ? c.total - c.ownBet : -c.ownBet));
            if (c.tableId == kLimitTable)
                kinds.insert(c.action);
            continue;
        }
        ++automatic;
        EXPECT_TRUE(action == std::to_string(kSmallBlind) || action == std::to_string(kBigBlind_));
        EXPECT_EQ(field(line, "funds"), "0");
    }
    EXPECT_EQ(next, clicks.size()) << "every click sent";
    EXPECT_LE(automatic, 2) << "a blind at each table's first hand";
    for (int wanted : {kFold, kCheck, kCall, kBet, kRaise})
        EXPECT_EQ(kinds.count(wanted), 1u) << "action " << wanted << " clicked";
    EXPECT_GE(foldQuestions, 1) << "a fold with check allowed was asked and confirmed";

    // Chips only move between stacks, bets and pots during a hand (play money: no rake).
    ASSERT_GE(chips.size(), hands);
    for (const auto& [game, ends] : chips)
    {
        EXPECT_GT(ends.first, 0) << "game " << game;
        EXPECT_EQ(ends.first, ends.second) << "game " << game;
    }
    EXPECT_EQ(drawnStack, roomStack) << "the window's stack is the room's";

    // The preset and the slider bet: the room's next state holds exactly the chosen total.
    ASSERT_TRUE(noLimitSeated);
    EXPECT_TRUE(noLimitPlayed) << stuckNoLimit;
    ASSERT_EQ(betTotals.size(), 2u);
    for (const auto& [total, next] : betTotals)
    {
        EXPECT_GT(total, 0);
        EXPECT_EQ(next, total);
    }
}

} // namespace screentableplaytest
