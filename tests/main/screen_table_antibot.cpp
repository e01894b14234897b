// The program against the local room: a minute after the seated player's hand began (the table
// window's wall clock moved on), the anti-bot prompt comes up in front of the table with the
// keyboard on its code's field ("table-anti-bot.png"); the code typed on the keyboard (keys through
// the X server, no click into the field first) and Return close it, and no table asks again in the
// run. The player's turn arriving after the table decided to ask and before the prompt came puts
// the prompt off: he acts, and the prompt comes at the next state in which he is not to act, in
// front of the table with the keyboard ("table-antibot-between-turns.png"). Once shown, the prompt
// stays in front with the keyboard until it is answered or runs out, whatever turns come and hands
// are dealt meanwhile: the code typed at the turn (whole, the rest of a half typed before, or after
// the wrong code's box) answers it and the player's click on the table reaches the room; the code
// typed after the next deal answers it, and a fold hot key typed into it does not act at the table
// ("table-antibot-deal-after-deal.png"); a prompt never answered runs out in its time and the
// table's next prompt is its second check ("table-antibot-unanswered.png"). At an open-face table,
// whose turns come quicker than a person types, the prompt stays through them until it runs out.

#include "lobbyflowsupport.h"
#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "forms/account/centerpersonalinfodialog.h"
#include "forms/mainlobby/cmainlobby.h"

#include "forms/table/panels/cantibotcodedialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "lum/base/datetime.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace screentableantibottest
{

namespace
{

using Poker::forms::CAntiBotCodeDialog;

const char* const kPlayer = "human";
const char* const kPassword = "hum4n0id";
constexpr uint32_t kTable = 5;
const char* const kFoldLine = "Your hand was folded while";

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="5" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>
)";

std::atomic<int64_t> s_clockAhead{0};

// How the player meets the first prompt: he types the code and Return; he leaves it for the turn
// (a prompt that comes again is answered); he types the first half of the code and the rest when
// it comes again; he types a wrong code and Return and leaves the error box open for the turn; or
// he never answers.
enum class EAnswer
{
    kAnswer,
    kLeave,
    kHalf,
    kWrong,
    kWrongThenRight,
    kNever,
    // Hot keys on (fold F), he types half the code; his turn comes and he types "f"; he leaves the
    // prompt while the room deals the next hand, then selects what the field holds and types the
    // whole code and Return.
    kAfterDeal
};

const char* const kWrongCode = "0000";

// Whether the object is a box the prompt shows over itself (the wrong code's error).
bool isBoxOfPrompt(QObject& object)
{
    if (qobject_cast<QDialog*>(&object) == nullptr ||
        dynamic_cast<CAntiBotCodeDialog*>(Poker::scl::IWindow::windowFromQObject(&object)) != nullptr)
        return false;
    for (QObject* owner = object.parent(); owner != nullptr; owner = owner->parent())
        if (dynamic_cast<CAntiBotCodeDialog*>(Poker::scl::IWindow::windowFromQObject(owner)) != nullptr)
            return true;
    return false;
}

// One showing of a prompt: its code, the text in its field, its countdown and the hand drawn as it
// showed; how it closed, with the text in its field, its countdown and the hands (drawn and the
// room's newest) then.
struct CShowing
{
    int code = 0;
    std::string typed;
    std::string info;
    int elapsedMs = 0;
    uint32_t hand = 0;
    int closedWith = -2;
    std::string typedAtClose;
    int elapsedAtClose = 0;
    uint32_t handAtClose = 0;
    uint32_t newestAtClose = 0;
    // The hand it showed in was played out (scored, before the next deal).
    bool handOver = false;
};

// The hand drawn at the table and the room's newest; whether the drawn one is played out.
void handsAt(uint32_t table, uint32_t& drawn, uint32_t& newest, bool* over = nullptr)
{
    drawn = newest = 0;
    Poker::forms::CTableDialog* window = programtest::tableWindow(table);
    if (window == nullptr)
        return;
    drawn = window->dataHelper()->drawingStateBase().m_gameId;
    if (over != nullptr)
        *over = window->dataHelper()->drawingStateBase().m_tableState == 3;
    std::unique_ptr<Poker::CClientGameStateBase> latest = window->dataHelper()->drawingStateBase().clone();
    newest = window->dataHelper()->latestGameState(*latest) ? latest->m_gameId : 0;
}

std::string describe(const std::vector<CShowing>& showings)
{
    std::string text;
    for (const CShowing& s : showings)
        text += "\n  code " + std::to_string(s.code) + " typed \"" + s.typed + "\" at " +
                std::to_string(s.elapsedMs) + " ms in hand " + std::to_string(s.hand) + ", closed " +
                std::to_string(s.closedWith) + " in hand " + std::to_string(s.handAtClose) + " (newest " +
                std::to_string(s.newestAtClose) + ")" +
                (s.handOver ? ", shown with its hand played out" : "") + ": " + s.info;
    return text;
}

// What the flow saw of the prompts.
struct CSeen
{
    // Prompts shown (counted as they show: one may close before the flow's watch looks), the
    // number of those the watch dealt with, and whether it looked at one in front of the table.
    int prompts = 0;
    int dealt = 0;
    bool inspected = false;
    bool inFront = false;
    bool overTable = false;
    bool onTop = false;
    bool keyboard = false;
    // The keys the player typed on the keyboard at the first prompt reached its code's field.
    bool typedThere = false;
    // After a wrong code: the steps of closing its box and typing the right code (1 box awaited, 2
    // closed with Return, 3 retyped), and whether the keys retyped reached the field.
    int retyping = 0;
    bool retypedThere = false;
    bool toActAtPrompt = false;
    bool answered = false;
    bool seated = false;
    bool foldLine = false;
    // The player's turn came while the prompt was open (turnGame), and the room folded his hand
    // before the prompt closed (turnWhileOpen).
    uint32_t turnGame = 0;
    bool turnWhileOpen = false;
    int handsAfter = 0;
    // The hands past the first prompt when a showing had run out (-1: none ran out), and the
    // prompts the program counted in the session.
    int handsAtRunOut = -1;
    int counted = -1;
    std::string info;
    // The room's newest state as the prompt's window was made.
    std::string atPrompt;
    std::string chat;
    bool shot = false;
    // The shot of the first prompt that came after the one looked at.
    bool againShot = false;
    // The table decided to ask, and the program was held before the prompt came until the room
    // gave the player his turn (held); whether it did (heldToAct) and in which game.
    bool held = false;
    bool heldToAct = false;
    uint32_t heldGame = 0;
    // The player's click on the table's button after the prompt was answered (clickedAfterAnswer)
    // and the room's word of it (actionReached).
    bool clickedAfterAnswer = false;
    bool actionReached = false;
    // Every showing in order, and whether a prompt showed the table's second check.
    std::vector<CShowing> showings;
    bool secondCheck = false;
    // The wrong code's box showed over the first prompt.
    bool boxShown = false;
    // The player let a turn run out before the first prompt.
    bool ranOut = false;
    // Where the keyboard was while the first prompt waited for it (empty when it came).
    std::string keyboardAt;
    // The room dealt a new hand while the first prompt was open (kAfterDeal); after the deal the
    // prompt stood over its table, the topmost window at its middle for the display server.
    bool dealtWhileOpen = false;
    // The steps of that answer (1 half typed, 2 "f" typed at the turn, 3 the code typed after the
    // deal), the room's newest hand as the prompt showed and the moves the room had at the "f".
    int afterDealStep = 0;
    // The answer at the turn (kLeave, kHalf, kWrong): 1 the prompt left, 2 answered at the turn;
    // what the field held then, and whether the wrong code's box was open.
    int atTurnStep = 0;
    bool answeredAtTurn = false;
    std::string typedAtTurn;
    bool boxAtTurn = false;
    uint32_t shownIn = 0;
    size_t movesBefore = 0;
    // His turn came while the prompt was open; the "f" he typed then went into the code's field,
    // and the table sent the room no move for it.
    bool turnCameOpen = false;
    bool foldKeyInField = false;
    bool movedOnFoldKey = false;
    bool overTableAfterDeal = false;
    bool topmostAfterDeal = false;
    bool afterDealShot = false;
};

// Where the keyboard is: the focused widget and its window's title.
std::string keyboardAt()
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* active = QApplication::activeWindow();
    return std::string("focus ") +
           (focus != nullptr ? std::string(focus->metaObject()->className()) + " in \"" +
                                   focus->window()->windowTitle().toStdString() + "\""
                             : "nowhere") +
           ", active window " +
           (active != nullptr ? "\"" + active->windowTitle().toStdString() + "\"" : "none");
}

// The player types the keys on the keyboard, with Return after them when asked, once he sees the
// prompt in front with the cursor in its code's field; true once the field shows the text expected
// (false when the prompt went first, or the keys went elsewhere: the prompt then runs out). `where`
// tells where the keyboard was when the keyboard did not come to the field.
bool typeOnKeyboard(CAntiBotCodeDialog& dialog, const QString& keys, const QString& expected, bool thenReturn,
                    std::string* where = nullptr)
{
    QPointer<QObject> form(Poker::scl::WIN(&dialog)->qObject());
    QWidget* edit = programtest::widgetOf(Poker::scl::WIN(&dialog.codeEdit()));
    const bool focused = programtest::waitUntil(
                             [&]
                             {
                                 return form.isNull() || (QApplication::activeWindow() == form.data() &&
                                                          QApplication::focusWidget() == edit);
                             },
                             roomtest::kLimit) &&
                         !form.isNull();
    if (!focused)
    {
        if (where != nullptr && !form.isNull())
            *where = keyboardAt();
        return false;
    }
    if (!programtest::realType(keys))
        return false;
    const auto fieldText = [&]
    { return QString::fromStdString(Poker::scl::WIN(&dialog.codeEdit())->text().toStdString()); };
    const bool there =
        programtest::waitUntil([&] { return form.isNull() || fieldText() == expected; }, roomtest::kLimit) &&
        !form.isNull();
    // Return goes to the prompt only while it still has the keyboard: else it would land on the table.
    if (there && thenReturn && QApplication::activeWindow() == form.data())
        programtest::realChord({programtest::realinput::kReturnKey});
    return there;
}

size_t countOf(const std::string& text, const char* word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

std::string chatText(Poker::forms::CTableDialog* window)
{
    auto* view =
        window != nullptr ? dynamic_cast<Poker::scl::IRichEdit*>(window->controlAt("/chatwindow")) : nullptr;
    return view != nullptr ? view->textWithImageNames().toStdString() : std::string();
}

bool playerToAct(const Poker::CClientGameStateBase& s)
{
    return s.m_clientIdx < s.m_seats.size() && s.m_activeIdx == s.m_clientIdx &&
           !s.m_availableActions.empty();
}

// Logs in, sits at the table and plays (check, else call) while no prompt shows; once in a hand the
// table's clock runs a minute ahead, and after the first prompt closed a minute more with every new
// hand. answer says how the first prompt is met (left open, the turn after it is played with a click
// on the table's button).
// betweenTurns: once the table has decided to ask, the program is held before its next posted call
// or timer until the room has the player to act. runOut: the table drawn animated, as a player has
// it, and once its minute has passed the player lets his turn run out until the first prompt came.
// Ends after three hands past the first prompt.
void playThrough(const std::vector<std::string>& roomArgs, EAnswer answer, CSeen& seen,
                 bool betweenTurns = false, const char* shotName = "table-anti-bot", bool runOut = false)
{
    programtest::CRoomWithContent setup(roomArgs, {{kPlayer, kPassword, "", ""}}, kRoomXml);
    s_clockAhead = 0;
    Poker::forms::CTableDialogCommon::setWallClockSource(
        [] { return lum::base::systemClock().nowMicroseconds() + s_clockAhead.load(); });
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            Poker::cc::CAppManager& manager = *program.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(program, kPlayer, kPassword))
                return 4;
            // The window draws the room's states as they come: animated, it trails the bots.
            manager.gameOptions()->setAnimation(runOut);
            if (answer == EAnswer::kAfterDeal)
            {
                Poker::cc::CTableHotKeys hotKeys;
                hotKeys.useHotKeys = true;
                manager.gameOptions()->setTableHotKeys(hotKeys);
            }
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return model->tablesStore()->hasTable(kTable); },
                                        roomtest::kLimit))
                return 4;
            manager.tableDialogs().requestTableDlgShow(model->tablesStore()->getTableInfoPermanent(kTable), 0,
                                                       nullptr, true);
            if (!programtest::waitUntil([&] { return programtest::tableWindow(kTable) != nullptr; },
                                        roomtest::kLimit))
                return 5;
            model->requestSitDown(kTable, 1, -1, 400, lum::base::CStringUtf8(), nullptr);
            seen.seated = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    return window != nullptr && window->isPlayerSeated();
                },
                roomtest::kLimit);

            // The first prompt as it comes up: whether the room's newest state had the player to act
            // when its window was made (the program decided a moment before), and its countdown's
            // text when it showed.
            bool firstMade = false;
            bool firstShown = false;
            const auto promptOf = [](QObject& object)
            { return dynamic_cast<CAntiBotCodeDialog*>(Poker::scl::IWindow::windowFromQObject(&object)); };
            programtest::CEventWatch madeWatch(
                QEvent::DynamicPropertyChange,
                [&](QObject& object)
                {
                    CAntiBotCodeDialog* closing = promptOf(object);
                    if (closing == nullptr)
                        return;
                    // How the showing closed: the text in its field and its countdown then.
                    if (const int result = object.property("sclDlgModalResult").toInt();
                        !seen.showings.empty() && seen.showings.back().closedWith == -2 &&
                        (result == 0 || result == CAntiBotCodeDialog::kPassed))
                    {
                        CShowing& last = seen.showings.back();
                        last.closedWith = result;
                        last.typedAtClose = Poker::scl::WIN(&closing->codeEdit())->text().toStdString();
                        last.elapsedAtClose = closing->elapsedMs();
                        handsAt(kTable, last.handAtClose, last.newestAtClose);
                    }
                    if (firstMade)
                        return;
                    firstMade = true;
                    if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable))
                    {
                        std::unique_ptr<Poker::CClientGameStateBase> latest =
                            window->dataHelper()->drawingStateBase().clone();
                        seen.toActAtPrompt =
                            window->dataHelper()->latestGameState(*latest) && playerToAct(*latest);
                        seen.atPrompt = "game " + std::to_string(latest->m_gameId) + " state " +
                                        std::to_string(latest->m_tableState) + " active " +
                                        std::to_string(latest->m_activeIdx) + " client " +
                                        std::to_string(latest->m_clientIdx) + " actions " +
                                        std::to_string(latest->m_availableActions.size()) +
                                        "; the window's: " +
                                        (window->dataHelper()->isClientToActNow() ? "to act" : "not to act");
                    }
                });
            programtest::CEventWatch showWatch(
                QEvent::Show,
                [&](QObject& object)
                {
                    CAntiBotCodeDialog* dialog = promptOf(object);
                    if (dialog == nullptr)
                        return;
                    ++seen.prompts;
                    CShowing showing;
                    showing.code = dialog->code();
                    showing.typed = Poker::scl::WIN(&dialog->codeEdit())->text().toStdString();
                    showing.info = Poker::scl::WIN(&dialog->infoLabel())->text().toStdString();
                    showing.elapsedMs = dialog->elapsedMs();
                    uint32_t newest = 0;
                    handsAt(kTable, showing.hand, newest, &showing.handOver);
                    if (showing.info.find("check 2 of 3") != std::string::npos)
                        seen.secondCheck = true;
                    seen.showings.push_back(showing);
                    if (firstShown)
                        return;
                    firstShown = true;
                    seen.info = Poker::scl::WIN(&dialog->infoLabel())->text().toStdString();
                });
            programtest::CEventWatch boxShowWatch(QEvent::Show,
                                                  [&](QObject& object)
                                                  {
                                                      if (isBoxOfPrompt(object))
                                                          seen.boxShown = true;
                                                  });
            // The table decided to ask (its attempts taken for the posted prompt) and no prompt came
            // yet: the next posted call or timer of the program waits for the room to give the
            // player his turn, as a turn arriving between the decision and the prompt does.
            const auto holdForTurn = [&](QObject&)
            {
                if (!betweenTurns || seen.held || seen.prompts > 0 || CAntiBotCodeDialog::isShown())
                    return;
                Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                if (window == nullptr || window->antiBotAttemptsLeft() != 0 ||
                    window->antiBotStartTime() <= 0)
                    return;
                seen.held = true;
                std::unique_ptr<Poker::CClientGameStateBase> latest =
                    window->dataHelper()->drawingStateBase().clone();
                const auto deadline = std::chrono::steady_clock::now() + roomtest::kLimit;
                // The data model takes the room's states on its own thread meanwhile.
                while (!(window->dataHelper()->latestGameState(*latest) && playerToAct(*latest)) &&
                       std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                seen.heldToAct = playerToAct(*latest);
                seen.heldGame = latest->m_gameId;
            };
            programtest::CEventWatch callWatch(QEvent::MetaCall, holdForTurn);
            programtest::CEventWatch timerWatch(QEvent::Timer, holdForTurn);
            // The table as the player sees it, the prompt drawn where it stands; whether the prompt
            // is over the table (overTable, when given).
            const auto shoot = [&](CAntiBotCodeDialog& dialog, const std::string& name, bool* overTable)
            {
                QWidget* form = programtest::widgetOf(&dialog);
                QWidget* table = programtest::widgetOf(programtest::tableWindow(kTable));
                if (table == nullptr || form == nullptr)
                    return false;
                const QRect tableArea(table->mapToGlobal(QPoint(0, 0)), table->size());
                const QRect promptArea(form->mapToGlobal(QPoint(0, 0)), form->size());
                if (overTable != nullptr)
                    *overTable = tableArea.contains(promptArea.center());
                QPixmap picture = table->grab();
                QPainter painter(&picture);
                painter.drawPixmap(promptArea.topLeft() - tableArea.topLeft(), form->grab());
                painter.end();
                return picture.save(programtest::screenshotPath(name.c_str()));
            };
            // The prompt runs modally: a timer meets it from inside its loop, as the player would.
            QTimer watch;
            watch.setInterval(50);
            QObject::connect(
                &watch, &QTimer::timeout,
                [&]
                {
                    // The wrong code's box over the prompt: the player closes it with Return, then
                    // types the right code over the wrong one.
                    if ((answer == EAnswer::kWrongThenRight || answer == EAnswer::kWrong) &&
                        seen.retyping > 0 && seen.retyping < 3)
                    {
                        QWidget* box = nullptr;
                        for (QWidget* top : QApplication::topLevelWidgets())
                            if (top->isVisible() && isBoxOfPrompt(*top))
                                box = top;
                        const bool boxUp = box != nullptr;
                        // He presses Return once the box is in front with the keyboard: shown, it
                        // takes the keyboard only when the display server has mapped it, and a key
                        // pressed before goes to the prompt the box blocks.
                        if (seen.retyping == 1 && boxUp && QApplication::activeWindow() == box)
                        {
                            seen.retyping = 2;
                            programtest::realChord({programtest::realinput::kReturnKey});
                            return;
                        }
                        auto* prompt = programtest::topWindow<CAntiBotCodeDialog>(true);
                        if (seen.retyping == 2 && !boxUp && prompt != nullptr)
                        {
                            // He types once the prompt has the keyboard back.
                            programtest::waitUntil(
                                [&]
                                {
                                    auto* shown = programtest::topWindow<CAntiBotCodeDialog>(true);
                                    return shown != prompt ||
                                           QApplication::activeWindow() == programtest::widgetOf(shown);
                                },
                                roomtest::kLimit);
                            if (programtest::topWindow<CAntiBotCodeDialog>(true) != prompt)
                                return;
                            seen.retyping = 3;
                            const QString code = QString::number(prompt->code());
                            programtest::realChord(
                                {programtest::realinput::kControlKey, static_cast<unsigned long>('a')});
                            seen.retypedThere = typeOnKeyboard(*prompt, code, code, true);
                        }
                        return;
                    }
                    auto* dialog = programtest::topWindow<CAntiBotCodeDialog>(true);
                    if (dialog == nullptr)
                        return;
                    QWidget* form = programtest::widgetOf(dialog);
                    QWidget* edit = programtest::widgetOf(Poker::scl::WIN(&dialog->codeEdit()));
                    if (seen.dealt < seen.prompts)
                    {
                        seen.dealt = seen.prompts;
                        if (seen.inspected)
                        {
                            if (answer == EAnswer::kNever)
                                return;
                            // A prompt that came after the one looked at is answered: the player
                            // types what its field still lacks of the code.
                            const QString code = QString::number(dialog->code());
                            const QString there = QString::fromStdString(
                                Poker::scl::WIN(&dialog->codeEdit())->text().toStdString());
                            programtest::waitUntil(
                                [&]
                                {
                                    auto* shown = programtest::topWindow<CAntiBotCodeDialog>(true);
                                    return shown != dialog ||
                                           QApplication::activeWindow() == programtest::widgetOf(shown);
                                },
                                roomtest::kLimit);
                            if (programtest::topWindow<CAntiBotCodeDialog>(true) != dialog)
                                return;
                            if (!seen.againShot)
                                seen.againShot =
                                    shoot(*dialog, std::string(shotName) + "-next-hand", nullptr);
                            if (!code.startsWith(there))
                                programtest::realChord(
                                    {programtest::realinput::kControlKey, static_cast<unsigned long>('a')});
                            typeOnKeyboard(*dialog, code.startsWith(there) ? code.mid(there.size()) : code,
                                           code, true);
                            return;
                        }
                        // Once its first turns have run, the prompt is looked at (found again: it
                        // may have closed meanwhile; the one that comes next is looked at then).
                        programtest::waitUntil(
                            []
                            {
                                auto* shown = programtest::topWindow<CAntiBotCodeDialog>(true);
                                return shown == nullptr ||
                                       QApplication::activeWindow() == programtest::widgetOf(shown);
                            },
                            roomtest::kLimit);
                        dialog = programtest::topWindow<CAntiBotCodeDialog>(true);
                        if (dialog == nullptr)
                            return;
                        seen.inspected = true;
                        form = programtest::widgetOf(dialog);
                        edit = programtest::widgetOf(Poker::scl::WIN(&dialog->codeEdit()));
                        seen.inFront = QApplication::activeWindow() == form;
                        seen.onTop =
                            form != nullptr && form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                        QWidget* focus = QApplication::focusWidget();
                        seen.keyboard = focus != nullptr && (focus == edit || edit->isAncestorOf(focus));
                        seen.shot = shoot(*dialog, shotName, &seen.overTable);
                        // The player types on the keyboard, without a click into the field first, the
                        // code and Return, or only its first half.
                        const QString code = QString::number(dialog->code());
                        if (answer == EAnswer::kAnswer)
                            seen.typedThere = typeOnKeyboard(*dialog, code, code, true, &seen.keyboardAt);
                        else if (answer == EAnswer::kHalf)
                            seen.typedThere = typeOnKeyboard(*dialog, code.left(2), code.left(2), false);
                        else if (answer == EAnswer::kWrong)
                            seen.typedThere = typeOnKeyboard(*dialog, kWrongCode, kWrongCode, true);
                        else if (answer == EAnswer::kWrongThenRight)
                        {
                            seen.typedThere = typeOnKeyboard(*dialog, kWrongCode, kWrongCode, true);
                            seen.retyping = 1;
                        }
                        else if (answer == EAnswer::kAfterDeal &&
                                 typeOnKeyboard(*dialog, code.left(2), code.left(2), false))
                        {
                            uint32_t drawn = 0, newest = 0;
                            handsAt(kTable, drawn, newest);
                            seen.shownIn = std::max(drawn, newest);
                            seen.afterDealStep = 1;
                        }
                        if (answer == EAnswer::kLeave || answer == EAnswer::kHalf ||
                            answer == EAnswer::kWrong)
                            seen.atTurnStep = 1;
                        return;
                    }
                    // The first prompt left as it was (empty, half the code, the wrong code's box over
                    // it) until his turn comes: then he answers it, the box first closed with Return.
                    if (seen.atTurnStep == 1 && seen.prompts == 1)
                    {
                        Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                        std::unique_ptr<Poker::CClientGameStateBase> latest =
                            window != nullptr ? window->dataHelper()->drawingStateBase().clone() : nullptr;
                        if (latest && window->dataHelper()->latestGameState(*latest) && playerToAct(*latest))
                        {
                            seen.atTurnStep = 2;
                            seen.turnCameOpen = true;
                            seen.answeredAtTurn = true;
                            if (answer == EAnswer::kWrong)
                            {
                                for (QWidget* top : QApplication::topLevelWidgets())
                                    if (top->isVisible() && isBoxOfPrompt(*top))
                                        seen.boxAtTurn = true;
                                seen.retyping = 1;
                                return;
                            }
                            const QString code = QString::number(dialog->code());
                            const QString there = QString::fromStdString(
                                Poker::scl::WIN(&dialog->codeEdit())->text().toStdString());
                            seen.typedAtTurn = there.toStdString();
                            seen.typedThere = typeOnKeyboard(*dialog, code.mid(there.size()), code, true);
                            return;
                        }
                    }
                    // The first prompt left with half its code: at his turn the player types "f"; once
                    // the room's clock has ended the turn and dealt the next hand (its newest state
                    // tells), he selects the field's text and types the code and Return.
                    if (answer == EAnswer::kAfterDeal &&
                        (seen.afterDealStep == 1 || seen.afterDealStep == 2) && seen.prompts == 1)
                    {
                        Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                        std::unique_ptr<Poker::CClientGameStateBase> latest =
                            window != nullptr ? window->dataHelper()->drawingStateBase().clone() : nullptr;
                        if (!latest || !window->dataHelper()->latestGameState(*latest))
                            return;
                        const QString code = QString::number(dialog->code());
                        if (seen.afterDealStep == 1 && playerToAct(*latest) &&
                            latest->m_gameId <= seen.shownIn)
                        {
                            seen.afterDealStep = 2;
                            seen.turnCameOpen = true;
                            seen.movesBefore = countOf(setup.room().conversation(), "PlayEx");
                            seen.foldKeyInField = typeOnKeyboard(*dialog, "f", code.left(2) + "f", false);
                            return;
                        }
                        if (seen.afterDealStep == 2 && latest->m_gameId > seen.shownIn)
                        {
                            seen.afterDealStep = 3;
                            seen.dealtWhileOpen = true;
                            seen.movedOnFoldKey =
                                countOf(setup.room().conversation(), "PlayEx") != seen.movesBefore;
                            seen.topmostAfterDeal =
                                form != nullptr &&
                                QGuiApplication::topLevelAt(form->mapToGlobal(form->rect().center())) ==
                                    form->windowHandle();
                            seen.afterDealShot = shoot(*dialog, std::string(shotName) + "-after-deal",
                                                       &seen.overTableAfterDeal);
                            programtest::realChord(
                                {programtest::realinput::kControlKey, static_cast<unsigned long>('a')});
                            seen.typedThere = typeOnKeyboard(*dialog, code, code, true, &seen.keyboardAt);
                            return;
                        }
                    }
                    // The window draws nothing while the prompt is open: the room's newest state tells.
                    if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                        window != nullptr)
                    {
                        std::unique_ptr<Poker::CClientGameStateBase> latest =
                            window->dataHelper()->drawingStateBase().clone();
                        if (window->dataHelper()->latestGameState(*latest))
                        {
                            if (playerToAct(*latest))
                                seen.turnGame = latest->m_gameId;
                            else if (seen.turnGame != 0 && latest->m_gameId == seen.turnGame &&
                                     latest->m_clientIdx < latest->m_seats.size() &&
                                     (latest->m_seats[latest->m_clientIdx].m_stateFlags &
                                      Poker::CBaseSeat::kFolded) != 0)
                                seen.turnWhileOpen = true;
                        }
                    }
                    if (chatText(programtest::tableWindow(kTable)).find(kFoldLine) != std::string::npos)
                        seen.foldLine = true;
                });
            watch.start();

            std::unique_ptr<Poker::CClientGameStateBase> state;
            uint64_t actedAt = ~uint64_t(0);
            uint32_t lastGame = 0;
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr || CAntiBotCodeDialog::isShown())
                        return false;
                    if (!state)
                        state = window->dataHelper()->drawingStateBase().clone();
                    if (!window->dataHelper()->latestGameState(*state))
                        return false;
                    const Poker::CClientGameStateBase& s = *state;
                    const bool inHand = s.m_clientIdx < s.m_seats.size() && s.m_gameId != 0;
                    // The minute in play passes once the window counts it.
                    if (inHand && s_clockAhead.load() == 0 && window->antiBotStartTime() > 0)
                        s_clockAhead = int64_t(61) * 1000000;
                    if (inHand && s.m_gameId != lastGame)
                    {
                        lastGame = s.m_gameId;
                        if (seen.prompts > 0)
                        {
                            ++seen.handsAfter;
                            s_clockAhead += int64_t(61) * 1000000;
                        }
                        for (const CShowing& shown : seen.showings)
                            if (seen.handsAtRunOut < 0 && shown.closedWith == 0)
                                seen.handsAtRunOut = seen.handsAfter;
                    }
                    // The retyping ends with the prompt it answered.
                    if (answer == EAnswer::kWrongThenRight && seen.retyping == 3 && manager.antiBotAnswered())
                        return true;
                    // Unanswered: until the next check, or two hands past a run-out with no check.
                    if (answer == EAnswer::kNever
                            ? seen.secondCheck ||
                                  (seen.handsAtRunOut >= 0 && seen.handsAfter > seen.handsAtRunOut + 2)
                            : seen.handsAfter > 3)
                        return true;
                    const uint64_t key = (uint64_t(s.m_gameId) << 16) ^
                                         (uint64_t(s.m_desk.cards(0).size()) << 8) ^
                                         s.m_availableActions.size();
                    if (!playerToAct(s) || key == actedAt)
                        return false;
                    // The room's clock folds the turn he lets run out.
                    if (runOut && s_clockAhead.load() > 0 && seen.prompts == 0)
                    {
                        seen.ranOut = true;
                        return false;
                    }
                    // The turn that waited behind the prompt: the player clicks the table's check or call.
                    if (seen.answeredAtTurn && !seen.clickedAfterAnswer)
                    {
                        // He clicks once the table shows him to act.
                        if (!window->dataHelper()->isClientToActNow())
                            return false;
                        for (const auto& button : window->actionButtons())
                        {
                            QWidget* shown = programtest::widgetOf(button.get());
                            if (shown == nullptr || !shown->isVisible() ||
                                (button->action() != 2 && button->action() != 3))
                                continue;
                            const size_t before = countOf(setup.room().conversation(), "PlayEx");
                            seen.clickedAfterAnswer = programtest::realClick(shown);
                            seen.actionReached = programtest::waitUntil(
                                [&] { return countOf(setup.room().conversation(), "PlayEx") > before; },
                                roomtest::kLimit);
                            actedAt = key;
                            return false;
                        }
                        return false;
                    }
                    int action = 1;
                    for (int preferred : {2, 7, 6, 3})
                        if (s.m_availableActions.count(preferred) != 0)
                        {
                            action = preferred;
                            break;
                        }
                    model->requestPlayAction(kTable, 0, action, 0, {}, nullptr);
                    actedAt = key;
                    return false;
                },
                std::chrono::seconds(150));
            watch.stop();
            seen.answered = manager.antiBotAnswered();
            seen.counted = manager.antiBotPromptsShown();
            seen.chat = chatText(programtest::tableWindow(kTable));
            return 0;
        });
    Poker::forms::CTableDialogCommon::setWallClockSource(nullptr);
    EXPECT_EQ(status, 0);
}

} // namespace

TEST(TableAntiBotFlow, ThePromptComesInFrontWithTheKeyboardAndOnceAnsweredNoTableAsksAgain)
{
    // The bots check, else call; the player has time to think; the room would allow five prompts.
    CSeen seen;
    playThrough({"--bot-delay-ms", "200", "--hand-pause-ms", "500", "--move-seconds", "600", "--fixed-chance",
                 "20", "--antibot-prompts", "5"},
                EAnswer::kAnswer, seen);
    EXPECT_TRUE(seen.seated);
    ASSERT_GE(seen.prompts, 1) << "no anti-bot prompt a minute into play";
    EXPECT_TRUE(seen.inFront) << "the prompt is not the active window";
    EXPECT_TRUE(seen.onTop) << "the prompt does not stay in front";
    EXPECT_TRUE(seen.keyboard) << "the keyboard is not on the code's field";
    EXPECT_TRUE(seen.typedThere) << "the keys typed did not reach the code's field";
    EXPECT_FALSE(seen.toActAtPrompt) << "the prompt came while the player was to act: " << seen.atPrompt;
    EXPECT_NE(seen.info.find("15"), std::string::npos) << seen.info;
    EXPECT_TRUE(seen.shot);
    EXPECT_TRUE(seen.answered) << "the typed code did not answer the prompt";
    EXPECT_GT(seen.handsAfter, 3) << "the play did not go on after the prompt";
    EXPECT_EQ(seen.prompts, 1) << "a table asked again after the prompt was answered";
}

TEST(TableAntiBotFlow, APromptOpenAsTheTurnComesStaysAndOnceAnsweredThePlayersClickReachesTheRoom)
{
    // The bot acts a fifth of a second after each move and the next hand follows at once: the
    // player's turn comes well within the prompt's fifteen seconds. The player has time to think;
    // the room allows one prompt a session, its default. He leaves the prompt until his turn comes,
    // types the code then, and clicks the table's check or call after it.
    CSeen seen;
    playThrough({"--bot-delay-ms", "200", "--hand-pause-ms", "300", "--move-seconds", "600", "--fixed-chance",
                 "20", "--antibot-prompts", "1"},
                EAnswer::kLeave, seen, false, "table-antibot-turn");
    EXPECT_TRUE(seen.seated);
    ASSERT_GE(seen.prompts, 1) << "no anti-bot prompt a minute into play";
    EXPECT_FALSE(seen.toActAtPrompt) << "the prompt came while the player was to act: " << seen.atPrompt;
    EXPECT_TRUE(seen.turnCameOpen) << "the prompt closed before the player's turn came"
                                   << describe(seen.showings);
    EXPECT_TRUE(seen.typedThere) << "the code typed at the turn did not reach the prompt's field";
    EXPECT_TRUE(seen.answered) << "the code typed at the turn did not answer the prompt"
                               << describe(seen.showings);
    EXPECT_EQ(seen.prompts, 1) << "the prompt went and came again" << describe(seen.showings);
    EXPECT_TRUE(seen.clickedAfterAnswer) << "no check or call button after the prompt was answered";
    EXPECT_TRUE(seen.actionReached) << "the click on the table's button did not reach the room";
    EXPECT_FALSE(seen.foldLine) << "a hand was folded while the prompt was open: " << seen.chat;
    EXPECT_GT(seen.handsAfter, 3) << "the play did not go on after the prompt";
}

TEST(TableAntiBotFlow, ATurnArrivingBeforeThePromptPutsItOffToTheNextStateHeIsNotToAct)
{
    // The bots check, else call; the player's turn comes while the program is held after the table
    // decided to ask: the posted prompt must see the turn and wait for the player's move.
    CSeen seen;
    playThrough({"--bot-delay-ms", "200", "--hand-pause-ms", "300", "--move-seconds", "600", "--fixed-chance",
                 "20", "--antibot-prompts", "5"},
                EAnswer::kAnswer, seen, true, "table-antibot-between-turns");
    EXPECT_TRUE(seen.seated);
    ASSERT_TRUE(seen.held) << "the table never decided to ask";
    EXPECT_TRUE(seen.heldToAct) << "the room gave the player no turn while the program was held";
    ASSERT_GE(seen.prompts, 1) << "the prompt put off never came";
    EXPECT_FALSE(seen.toActAtPrompt) << "the prompt came while the player was to act: " << seen.atPrompt;
    EXPECT_TRUE(seen.inFront) << "the prompt is not the active window";
    EXPECT_TRUE(seen.overTable) << "the prompt is not over its table";
    EXPECT_TRUE(seen.keyboard) << "the keyboard is not on the code's field";
    EXPECT_TRUE(seen.typedThere) << "the keys typed did not reach the code's field" << seen.keyboardAt;
    EXPECT_TRUE(seen.shot);
    EXPECT_TRUE(seen.answered) << "the typed code did not answer the prompt";
    EXPECT_EQ(seen.chat.find(kFoldLine), std::string::npos) << "a hand was folded: " << seen.chat;
    EXPECT_GT(seen.handsAfter, 3) << "the play did not go on after the prompt";
    EXPECT_EQ(seen.prompts, 1) << "a table asked again after the prompt was answered";
}

TEST(TableAntiBotFlow, TheHalfCodeTypedBeforeTheTurnStaysAndTheRestTypedAtTheTurnAnswersThePrompt)
{
    // The bot takes a second and a half for each move: the player types half the code, his turn
    // comes, and he types the rest into the same prompt, its countdown going on; then he acts.
    CSeen seen;
    playThrough({"--bot-delay-ms", "1500", "--hand-pause-ms", "300", "--move-seconds", "600",
                 "--fixed-chance", "20", "--antibot-prompts", "5"},
                EAnswer::kHalf, seen, false, "table-antibot-half");
    EXPECT_TRUE(seen.seated);
    ASSERT_EQ(seen.showings.size(), 1u) << "the prompt went and came again" << describe(seen.showings);
    const CShowing& shown = seen.showings[0];
    EXPECT_TRUE(seen.turnCameOpen) << "the prompt closed before the player's turn came"
                                   << describe(seen.showings);
    EXPECT_EQ(seen.typedAtTurn, std::to_string(shown.code).substr(0, 2)) << "the half typed did not stay";
    EXPECT_EQ(shown.closedWith, CAntiBotCodeDialog::kPassed) << describe(seen.showings);
    EXPECT_TRUE(seen.answered) << "the rest of the code typed did not answer the prompt"
                               << describe(seen.showings);
    EXPECT_TRUE(seen.clickedAfterAnswer) << "no check or call button after the prompt was answered";
    EXPECT_TRUE(seen.actionReached) << "the click on the table's button did not reach the room";
    EXPECT_FALSE(seen.foldLine) << "a hand was folded while the prompt was open: " << seen.chat;
}

TEST(TableAntiBotFlow, TheWrongCodesBoxOpenAsTheTurnComesStaysAndAfterItTheRightCodeAnswers)
{
    // The bot takes two seconds for each move: the player types a wrong code, the error box comes
    // over the prompt and stays while his turn comes; at the turn he closes it with Return and types
    // the right code, then his click on the table reaches the room.
    CSeen seen;
    playThrough({"--bot-delay-ms", "2000", "--hand-pause-ms", "300", "--move-seconds", "600",
                 "--fixed-chance", "20", "--antibot-prompts", "5"},
                EAnswer::kWrong, seen, false, "table-antibot-wrong");
    EXPECT_TRUE(seen.seated);
    ASSERT_EQ(seen.showings.size(), 1u) << "the prompt went and came again" << describe(seen.showings);
    EXPECT_TRUE(seen.boxShown) << "no box for the wrong code";
    EXPECT_TRUE(seen.turnCameOpen) << "the prompt closed before the player's turn came"
                                   << describe(seen.showings);
    EXPECT_TRUE(seen.boxAtTurn) << "the wrong code's box was not open as the turn came";
    EXPECT_EQ(seen.retyping, 3) << "the box was not closed, or the prompt went with it";
    EXPECT_TRUE(seen.retypedThere) << "the keys typed after the box did not reach the code's field";
    EXPECT_TRUE(seen.answered) << "the right code did not answer the prompt" << describe(seen.showings);
    EXPECT_TRUE(seen.clickedAfterAnswer) << "no check or call button after the prompt was answered";
    EXPECT_TRUE(seen.actionReached) << "the click on the table's button did not reach the room";
    EXPECT_FALSE(seen.foldLine) << "a hand was folded while the prompt was open: " << seen.chat;
}

TEST(TableAntiBotFlow, AfterTheWrongCodesBoxTheKeyboardIsBackOnTheCodesField)
{
    // The bot takes five seconds for each move, time for the whole answer before the player's turn:
    // he types a wrong code and Return, closes the box with Return and types the right code on the
    // keyboard, with no click into the field.
    CSeen seen;
    playThrough({"--bot-delay-ms", "5000", "--hand-pause-ms", "500", "--move-seconds", "600",
                 "--fixed-chance", "20", "--antibot-prompts", "5"},
                EAnswer::kWrongThenRight, seen, false, "table-antibot-retyped");
    EXPECT_TRUE(seen.seated);
    ASSERT_GE(seen.prompts, 1) << "no anti-bot prompt a minute into play";
    EXPECT_TRUE(seen.typedThere) << "the wrong code typed did not reach the code's field";
    EXPECT_TRUE(seen.boxShown) << "no box for the wrong code";
    EXPECT_EQ(seen.retyping, 3) << "the box was not closed, or the prompt went with it";
    EXPECT_TRUE(seen.retypedThere) << "the keys typed after the box did not reach the code's field";
    EXPECT_TRUE(seen.answered) << "the right code did not answer the prompt";
}

TEST(TableAntiBotFlow, AHandTheRoomFoldedBeforeThePromptCameIsNotToldAsFoldedWhileItWasOpen)
{
    // The table drawn animated; the player lets his turn run out (two seconds) once the minute has
    // passed: the room folds the hand, the prompt comes after it, and the dealer's line does not
    // put the fold on the prompt.
    CSeen seen;
    playThrough({"--bot-delay-ms", "200", "--hand-pause-ms", "300", "--move-seconds", "2", "--fixed-chance",
                 "20", "--antibot-prompts", "5"},
                EAnswer::kAnswer, seen, false, "table-antibot-after-fold", true);
    EXPECT_TRUE(seen.seated);
    EXPECT_TRUE(seen.ranOut) << "the player let no turn run out";
    ASSERT_GE(seen.prompts, 1) << "no anti-bot prompt a minute into play";
    EXPECT_TRUE(seen.answered) << "the typed code did not answer the prompt";
    EXPECT_EQ(seen.chat.find(kFoldLine), std::string::npos)
        << "a fold before the prompt was told: " << seen.chat;
}

TEST(TableAntiBotFlow, APromptNeverAnsweredStaysThroughTheTurnUntilItRunsOutAndTheNextIsTheSecondCheck)
{
    // The bot takes a second for each move; the player acts on his turns but never types a code:
    // the prompt stays open while his turn comes and waits, runs out in its fifteen seconds, and
    // the table's next prompt is its second check.
    CSeen seen;
    playThrough({"--bot-delay-ms", "1000", "--hand-pause-ms", "300", "--move-seconds", "600",
                 "--fixed-chance", "20", "--antibot-prompts", "5"},
                EAnswer::kNever, seen, false, "table-antibot-unanswered");
    EXPECT_TRUE(seen.seated);
    ASSERT_GE(seen.showings.size(), 2u) << describe(seen.showings);
    ASSERT_TRUE(seen.secondCheck) << "no second check after the first ran out" << describe(seen.showings);
    const CShowing& first = seen.showings[0];
    EXPECT_NE(first.info.find("check 1 of 3"), std::string::npos) << describe(seen.showings);
    EXPECT_EQ(first.closedWith, 0) << describe(seen.showings);
    EXPECT_GE(first.elapsedAtClose, CAntiBotCodeDialog::kTimeLimitMs)
        << "the first prompt did not stay for its whole time" << describe(seen.showings);
    EXPECT_NE(seen.turnGame, 0u) << "the player's turn did not come while the prompt was open";
    EXPECT_NE(seen.showings[1].info.find("check 2 of 3"), std::string::npos) << describe(seen.showings);
    EXPECT_FALSE(seen.answered);
    EXPECT_FALSE(seen.foldLine) << "a hand was folded while the prompt was open: " << seen.chat;
}

// Hot keys on, the player types half the code and leaves the prompt; his turn comes, and the "f" he
// types then goes into the code's field without a fold at the table; the room's clock ends the
// turn and deals the next hand: the prompt stays in front over the table with the keyboard and his
// typing ("table-antibot-deal-after-deal.png"), and Ctrl+A, the code and Return typed after the
// deal answer it, the one prompt of the run.
TEST(TableAntiBotFlow, APromptOpenAsTheNextHandIsDealtStaysAndTheCodeTypedAfterTheDealAnswersIt)
{
    CSeen seen;
    playThrough({"--bot-delay-ms", "200", "--hand-pause-ms", "300", "--move-seconds", "3", "--fixed-chance",
                 "20", "--antibot-prompts", "5"},
                EAnswer::kAfterDeal, seen, false, "table-antibot-deal");
    EXPECT_TRUE(seen.seated);
    ASSERT_GE(seen.prompts, 1) << "no anti-bot prompt a minute into play";
    EXPECT_TRUE(seen.turnCameOpen) << "the prompt closed before the player's turn came"
                                   << describe(seen.showings);
    EXPECT_TRUE(seen.foldKeyInField) << "the fold hot key typed at the turn did not go into the code's field";
    EXPECT_TRUE(seen.dealtWhileOpen) << "the prompt closed before the next hand was dealt"
                                     << describe(seen.showings);
    EXPECT_FALSE(seen.movedOnFoldKey) << "the fold hot key typed into the prompt acted at the table";
    EXPECT_TRUE(seen.overTableAfterDeal) << "the prompt is not over its table after the deal";
    EXPECT_TRUE(seen.topmostAfterDeal) << "the prompt is behind another window after the deal";
    EXPECT_TRUE(seen.afterDealShot);
    EXPECT_TRUE(seen.typedThere) << "the keys typed after the deal did not reach the code's field; "
                                 << seen.keyboardAt;
    EXPECT_TRUE(seen.answered) << "the code typed after the deal did not answer the prompt"
                               << describe(seen.showings);
    ASSERT_EQ(seen.showings.size(), 1u) << "the prompt went and came again" << describe(seen.showings);
    EXPECT_EQ(seen.showings[0].closedWith, CAntiBotCodeDialog::kPassed) << describe(seen.showings);
}

// The room allows one prompt a session: the prompt never answered runs out, is counted, and no
// table asks again in the hands after it.
TEST(TableAntiBotFlow, APromptThatRanOutIsCountedAndTheRoomsOnePromptASessionHolds)
{
    CSeen seen;
    playThrough({"--bot-delay-ms", "1000", "--hand-pause-ms", "300", "--move-seconds", "600",
                 "--fixed-chance", "20", "--antibot-prompts", "1"},
                EAnswer::kNever, seen, false, "table-antibot-cap");
    EXPECT_TRUE(seen.seated);
    ASSERT_GE(seen.handsAtRunOut, 0) << "the prompt did not run out across the turns"
                                     << describe(seen.showings);
    EXPECT_GT(seen.handsAfter, seen.handsAtRunOut + 2) << "the play did not go on after the prompt ran out";
    EXPECT_FALSE(seen.secondCheck) << "a prompt came past the room's one a session"
                                   << describe(seen.showings);
    EXPECT_EQ(seen.showings.back().closedWith, 0) << describe(seen.showings);
    EXPECT_EQ(seen.counted, 1) << "the prompt that ran out was not counted";
    EXPECT_FALSE(seen.answered);
}

} // namespace screentableantibottest

namespace screentableantibottest
{

namespace
{

constexpr uint32_t kPineappleTable = 20;

const char* const kPineappleXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="20" name="Ulva" game="I" pot="O" money="R" sb="10" bb="10" seats="2" players="1"/>
</room>
)";

} // namespace

// At an open-face table the turns come quicker than a person types: the bot places its cards in a
// fraction of a second and the player's turn comes again. The player never answers and lets each of
// his turns run out (the room places his cards). The prompt stays open through those turns and the
// hands dealt meanwhile until its time has run out, once: counted, the room's one a session.
TEST(TableAntiBotFlow, AtAnOpenFaceTableThePromptStaysThroughTheQuickTurnsUntilItRunsOut)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "400", "--hand-pause-ms", "500", "--move-seconds",
                                         "1", "--antibot-prompts", "1", "--antibot-seconds", "1"},
                                        {{kPlayer, kPassword, "", ""}}, kPineappleXml);
    std::vector<CShowing> showings;
    int counted = -1;
    bool seated = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            Poker::cc::CAppManager& manager = *program.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(program, kPlayer, kPassword))
                return 4;
            model->requestTablesList('I', true, manager.requester());
            if (!programtest::waitUntil([&] { return model->tablesStore()->hasTable(kPineappleTable); },
                                        roomtest::kLimit))
                return 4;
            manager.tableDialogs().requestTableDlgShow(
                model->tablesStore()->getTableInfoPermanent(kPineappleTable), 0, nullptr, true);
            if (!programtest::waitUntil([&] { return programtest::tableWindow(kPineappleTable) != nullptr; },
                                        roomtest::kLimit))
                return 5;
            model->requestSitDown(kPineappleTable, 1, -1, 400, lum::base::CStringUtf8(), nullptr);
            seated = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kPineappleTable);
                    return window != nullptr && window->isPlayerSeated();
                },
                roomtest::kLimit);
            const auto promptOf = [](QObject& object)
            { return dynamic_cast<CAntiBotCodeDialog*>(Poker::scl::IWindow::windowFromQObject(&object)); };
            programtest::CEventWatch showWatch(
                QEvent::Show,
                [&](QObject& object)
                {
                    CAntiBotCodeDialog* dialog = promptOf(object);
                    if (dialog == nullptr)
                        return;
                    CShowing showing;
                    showing.code = dialog->code();
                    showing.info = Poker::scl::WIN(&dialog->infoLabel())->text().toStdString();
                    showing.elapsedMs = dialog->elapsedMs();
                    uint32_t newest = 0;
                    handsAt(kPineappleTable, showing.hand, newest, &showing.handOver);
                    showings.push_back(showing);
                });
            programtest::CEventWatch closeWatch(
                QEvent::DynamicPropertyChange,
                [&](QObject& object)
                {
                    CAntiBotCodeDialog* closing = promptOf(object);
                    if (closing == nullptr || showings.empty() || showings.back().closedWith != -2)
                        return;
                    const int result = object.property("sclDlgModalResult").toInt();
                    if (result != 0 && result != CAntiBotCodeDialog::kPassed)
                        return;
                    CShowing& last = showings.back();
                    last.closedWith = result;
                    last.elapsedAtClose = closing->elapsedMs();
                    handsAt(kPineappleTable, last.handAtClose, last.newestAtClose);
                });
            // The first showing closed.
            programtest::waitUntil(
                [&] {
                    return !showings.empty() && showings.front().closedWith != -2 &&
                           !CAntiBotCodeDialog::isShown();
                },
                std::chrono::seconds(150));
            counted = manager.antiBotPromptsShown();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    ASSERT_EQ(showings.size(), 1u) << "the prompt went and came again" << describe(showings);
    const CShowing& shown = showings[0];
    EXPECT_NE(shown.info.find("check 1 of 3"), std::string::npos) << describe(showings);
    EXPECT_EQ(shown.closedWith, 0) << describe(showings);
    EXPECT_GE(shown.elapsedAtClose, CAntiBotCodeDialog::kTimeLimitMs)
        << "the prompt did not stay for its whole time" << describe(showings);
    EXPECT_GT(shown.newestAtClose, shown.hand)
        << "no hand was dealt while the prompt was open" << describe(showings);
    EXPECT_EQ(counted, 1) << "the prompt that ran out was not counted" << describe(showings);
}

// The player works in the personal information dialog he opened from the lobby's Account menu,
// typing into its first-name field, when the prompt comes over his table: the prompt takes the
// keyboard, its code's field the focus, and keeps them when the window system hands the dialog an
// activation late: the keys he types go into the code's field, not into the dialog behind
// ("table-antibot-over-dialog.png").
TEST(TableAntiBotFlow, ThePromptTakesTheKeyboardFromAnotherDialogThePlayerTypesIn)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "3000", "--hand-pause-ms", "500", "--move-seconds",
                                         "600", "--fixed-chance", "20", "--antibot-prompts", "1",
                                         "--antibot-seconds", "1"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    bool seated = false, infoOpen = false, infoTyping = false, prompted = false, focused = false;
    bool lateActivation = false, typedThere = false, answered = false, shot = false;
    std::string infoBefore, infoAfter, focusAt;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            Poker::cc::CAppManager& manager = *program.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(program, kPlayer, kPassword))
                return 4;
            manager.gameOptions()->setAnimation(false);
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return model->tablesStore()->hasTable(kTable); },
                                        roomtest::kLimit))
                return 4;
            manager.tableDialogs().requestTableDlgShow(model->tablesStore()->getTableInfoPermanent(kTable), 0,
                                                       nullptr, true);
            if (!programtest::waitUntil([&] { return programtest::tableWindow(kTable) != nullptr; },
                                        roomtest::kLimit))
                return 5;
            model->requestSitDown(kTable, 1, -1, 400, lum::base::CStringUtf8(), nullptr);
            seated = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    return window != nullptr && window->isPlayerSeated();
                },
                roomtest::kLimit);
            // Account ▸ Personal information, clicked in the lobby's menu bar.
            Poker::forms::CMainLobby& lobby = program.m_window->lobby();
            lobby.bringToFront();
            auto* lobbyWindow = qobject_cast<QMainWindow*>(lobby.qObject());
            QMenuBar* bar = lobbyWindow != nullptr ? lobbyWindow->menuBar() : nullptr;
            const auto& menus = lobby.mainMenu()->items();
            for (size_t i = 0; bar != nullptr && i < menus.size() && i < size_t(bar->actions().size()); ++i)
                if (menus[i]->subMenu() && menus[i]->subMenu()->findItem(40124) &&
                    programtest::openBarMenu(*bar, *bar->actions().at(int(i))))
                    programtest::clickMenuItem(lobby, bar->actions().at(int(i))->menu(), 40124);
            const auto firstName = []() -> QWidget*
            {
                Poker::forms::CEnterPersonalInfoDialog* info =
                    Poker::forms::CEnterPersonalInfoDialog::instance();
                return info != nullptr && info->isWindow() && info->isVisible()
                           ? programtest::widgetOf(
                                 info->control(Poker::forms::CEnterPersonalInfoDialog::kFirstNameId))
                           : nullptr;
            };
            const auto firstNameText = [&]
            {
                QWidget* field = firstName();
                Poker::scl::IWindow* window =
                    field != nullptr ? Poker::scl::IWindow::windowFromQObject(field) : nullptr;
                return window != nullptr ? window->text().toStdString() : std::string("(none)");
            };
            infoOpen = programtest::waitUntil([&] { return firstName() != nullptr; }, roomtest::kLimit);
            if (!infoOpen)
                return 6;
            // He clicks into the first name and types in it until the prompt comes.
            infoTyping = programtest::waitUntil(
                [&]
                {
                    QWidget* field = firstName();
                    if (field == nullptr)
                        return false;
                    if (QApplication::focusWidget() != field)
                        programtest::realClick(field);
                    return QApplication::focusWidget() == field;
                },
                roomtest::kLimit);
            QElapsedTimer sinceKey;
            sinceKey.start();
            int keys = 0;
            QTimer watch;
            watch.setInterval(50);
            QObject::connect(
                &watch, &QTimer::timeout,
                [&]
                {
                    auto* dialog = programtest::topWindow<CAntiBotCodeDialog>(true);
                    if (dialog == nullptr || prompted)
                        return;
                    prompted = true;
                    infoBefore = firstNameText();
                    QPointer<QObject> form(Poker::scl::WIN(dialog)->qObject());
                    QWidget* edit = programtest::widgetOf(Poker::scl::WIN(&dialog->codeEdit()));
                    focused = programtest::waitUntil(
                                  [&]
                                  {
                                      return form.isNull() ||
                                             (QApplication::focusWidget() == edit &&
                                              QApplication::activeWindow() == programtest::widgetOf(dialog));
                                  },
                                  roomtest::kLimit) &&
                              !form.isNull();
                    QWidget* focus = QApplication::focusWidget();
                    focusAt = focus != nullptr ? std::string(focus->metaObject()->className()) + " in " +
                                                     focus->window()->windowTitle().toStdString()
                                               : "nothing";
                    if (form.isNull())
                        return;
                    shot = QGuiApplication::primaryScreen()->grabWindow(0).save(
                        programtest::screenshotPath("table-antibot-over-dialog"));
                    // The window system hands the dialog an activation late (asked for before the
                    // prompt came): the prompt keeps the keyboard.
                    QPointer<QWidget> infoWindow(firstName() != nullptr ? firstName()->window() : nullptr);
                    int infoActivations = 0;
                    programtest::CEventWatch activations(QEvent::WindowActivate,
                                                         [&](QObject& object)
                                                         {
                                                             if (&object == infoWindow.data())
                                                                 ++infoActivations;
                                                         });
                    if (!infoWindow.isNull())
                        infoWindow->activateWindow();
                    lateActivation = programtest::waitUntil(
                        [&] { return form.isNull() || infoActivations > 0; }, roomtest::kLimit);
                    if (form.isNull())
                        return;
                    const QString code = QString::number(dialog->code());
                    typedThere = typeOnKeyboard(*dialog, code, code, true, &focusAt);
                    infoAfter = firstNameText();
                });
            watch.start();
            std::unique_ptr<Poker::CClientGameStateBase> state;
            uint64_t actedAt = ~uint64_t(0);
            programtest::waitUntil(
                [&]
                {
                    if (manager.antiBotAnswered() || (prompted && !CAntiBotCodeDialog::isShown()))
                        return true;
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr || CAntiBotCodeDialog::isShown())
                        return false;
                    // Busy in the dialog: a letter every few tenths of a second.
                    if (!prompted && infoTyping && keys < 40 && sinceKey.elapsed() > 300)
                    {
                        programtest::realType("k");
                        ++keys;
                        sinceKey.restart();
                    }
                    if (!state)
                        state = window->dataHelper()->drawingStateBase().clone();
                    if (!window->dataHelper()->latestGameState(*state))
                        return false;
                    const Poker::CClientGameStateBase& s = *state;
                    const uint64_t key = (uint64_t(s.m_gameId) << 16) ^
                                         (uint64_t(s.m_desk.cards(0).size()) << 8) ^
                                         s.m_availableActions.size();
                    if (!playerToAct(s) || key == actedAt)
                        return false;
                    int action = 1;
                    for (int preferred : {2, 7, 6, 3})
                        if (s.m_availableActions.count(preferred) != 0)
                        {
                            action = preferred;
                            break;
                        }
                    model->requestPlayAction(kTable, 0, action, 0, {}, nullptr);
                    actedAt = key;
                    return false;
                },
                std::chrono::seconds(90));
            watch.stop();
            answered = manager.antiBotAnswered();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    ASSERT_TRUE(infoOpen) << "the personal information dialog did not open from the lobby's menu";
    EXPECT_TRUE(infoTyping) << "the click did not put the keyboard in the dialog's first name";
    ASSERT_TRUE(prompted) << "no anti-bot prompt";
    EXPECT_TRUE(focused) << "the prompt's code field did not get the keyboard; it is at " << focusAt;
    EXPECT_TRUE(lateActivation) << "the dialog was not activated behind the prompt";
    EXPECT_TRUE(typedThere) << "the keys typed did not reach the code's field; " << focusAt;
    EXPECT_EQ(infoAfter, infoBefore) << "the keys typed went into the dialog behind the prompt";
    EXPECT_TRUE(answered) << "the typed code did not answer the prompt";
    EXPECT_TRUE(shot);
}

} // namespace screentableantibottest
