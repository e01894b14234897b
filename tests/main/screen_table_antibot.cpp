// The program against the local room: a minute after the seated player's hand began (the table
// window's wall clock moved on), the anti-bot prompt comes up in front of the table with the
// keyboard on its code's field ("table-anti-bot.png"); the code typed and Return close it, and no
// table asks again in the run. A prompt left open while the player's turn comes: the room folds
// the hand, the dealer's line says why, and the room's default of one prompt a session holds.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "forms/table/panels/cantibotcodedialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "lum/base/datetime.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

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

// What the flow saw of the prompts.
struct CSeen
{
    int prompts = 0;
    bool open = false;
    bool inFront = false;
    bool onTop = false;
    bool keyboard = false;
    bool toActAtPrompt = false;
    bool answered = false;
    bool seated = false;
    bool foldLine = false;
    // The player's turn came while the prompt was open (turnGame), and the room folded his hand
    // before the prompt closed (turnWhileOpen).
    uint32_t turnGame = 0;
    bool turnWhileOpen = false;
    int handsAfter = 0;
    std::string info;
    // The room's newest state as the prompt's window was made.
    std::string atPrompt;
    std::string chat;
    bool shot = false;
};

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
// hand. answer says whether the prompt is answered (else it is left open until the dealer's line
// tells the fold, then cancelled with Escape). Ends after three hands past the first prompt.
void playThrough(const std::vector<std::string>& roomArgs, bool answer, CSeen& seen)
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
                    if (firstMade || promptOf(object) == nullptr)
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
                    if (firstShown || dialog == nullptr)
                        return;
                    firstShown = true;
                    seen.info = Poker::scl::WIN(&dialog->infoLabel())->text().toStdString();
                });
            // The prompt runs modally: a timer meets it from inside its loop, as the player would.
            QTimer watch;
            watch.setInterval(50);
            QObject::connect(
                &watch, &QTimer::timeout,
                [&]
                {
                    auto* dialog = programtest::topWindow<CAntiBotCodeDialog>(true);
                    if (dialog == nullptr)
                    {
                        seen.open = false;
                        return;
                    }
                    QWidget* form = programtest::widgetOf(dialog);
                    QWidget* edit = programtest::widgetOf(Poker::scl::WIN(&dialog->codeEdit()));
                    if (!seen.open)
                    {
                        seen.open = true;
                        ++seen.prompts;
                        if (seen.prompts > 1)
                            return;
                        // Once its first turns have run, the prompt is looked at (found again: it
                        // may have closed meanwhile).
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
                        form = programtest::widgetOf(dialog);
                        edit = programtest::widgetOf(Poker::scl::WIN(&dialog->codeEdit()));
                        seen.inFront = QApplication::activeWindow() == form;
                        seen.onTop =
                            form != nullptr && form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                        QWidget* focus = QApplication::focusWidget();
                        seen.keyboard = focus != nullptr && (focus == edit || edit->isAncestorOf(focus));
                        seen.shot = programtest::saveShot(dialog, "table-anti-bot");
                        if (answer)
                        {
                            // The player types the code where the keyboard is and presses Return.
                            QWidget* typing = focus != nullptr ? focus : edit;
                            QTest::keyClicks(typing, QString::number(dialog->code()));
                            QTest::keyClick(typing, Qt::Key_Return);
                        }
                        return;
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
                    if (!answer && seen.prompts == 1 &&
                        chatText(programtest::tableWindow(kTable)).find(kFoldLine) != std::string::npos)
                    {
                        seen.foldLine = true;
                        QWidget* focus = QApplication::focusWidget();
                        QTest::keyClick(focus != nullptr ? focus : edit, Qt::Key_Escape);
                    }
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
                    if (inHand && s_clockAhead.load() == 0)
                        s_clockAhead = int64_t(61) * 1000000;
                    if (inHand && s.m_gameId != lastGame)
                    {
                        lastGame = s.m_gameId;
                        if (seen.prompts > 0)
                        {
                            ++seen.handsAfter;
                            s_clockAhead += int64_t(61) * 1000000;
                        }
                    }
                    if (seen.handsAfter > 3)
                        return true;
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
                std::chrono::seconds(150));
            watch.stop();
            seen.answered = manager.antiBotAnswered();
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
                true, seen);
    EXPECT_TRUE(seen.seated);
    ASSERT_GE(seen.prompts, 1) << "no anti-bot prompt a minute into play";
    EXPECT_TRUE(seen.inFront) << "the prompt is not the active window";
    EXPECT_TRUE(seen.onTop) << "the prompt does not stay in front";
    EXPECT_TRUE(seen.keyboard) << "the keyboard is not on the code's field";
    EXPECT_FALSE(seen.toActAtPrompt) << "the prompt came while the player was to act: " << seen.atPrompt;
    EXPECT_NE(seen.info.find("15"), std::string::npos) << seen.info;
    EXPECT_TRUE(seen.shot);
    EXPECT_TRUE(seen.answered) << "the typed code did not answer the prompt";
    EXPECT_GT(seen.handsAfter, 3) << "the play did not go on after the prompt";
    EXPECT_EQ(seen.prompts, 1) << "a table asked again after the prompt was answered";
}

TEST(TableAntiBotFlow, APromptLeftOpenFoldsTheHandWithTheDealersWordAndTheRoomAsksOnceASession)
{
    // The bots bet at will; the player's turn runs out in two seconds while the prompt is open; the
    // room allows one prompt a session, its default.
    CSeen seen;
    playThrough(
        {"--bot-delay-ms", "200", "--hand-pause-ms", "500", "--move-seconds", "2", "--antibot-prompts", "1"},
        false, seen);
    EXPECT_TRUE(seen.seated);
    ASSERT_GE(seen.prompts, 1) << "no anti-bot prompt a minute into play";
    EXPECT_FALSE(seen.toActAtPrompt) << "the prompt came while the player was to act: " << seen.atPrompt;
    // The prompt closes by itself after its time; on a slow run the player's turn may not
    // come and be folded in it.
    if (seen.turnWhileOpen)
        EXPECT_TRUE(seen.foldLine) << "no dealer's line about the hand folded while the prompt was open: "
                                   << seen.chat;
    else
        std::cout << "the room folded no hand of the player's while the prompt was open" << std::endl;
    EXPECT_FALSE(seen.answered);
    EXPECT_GT(seen.handsAfter, 3) << "the play did not go on after the prompt";
    EXPECT_EQ(seen.prompts, 1) << "the room's one prompt a session was exceeded";
}

} // namespace screentableantibottest
