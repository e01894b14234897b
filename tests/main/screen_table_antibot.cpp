// The program against the local room: a minute after the seated player's hand began (the table
// window's wall clock moved on), the anti-bot prompt comes up over the table ("table-anti-bot.png");
// the right code closes it and the program remembers the answer.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "forms/table/panels/cantibotcodedialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "lum/base/datetime.h"
#include "scl/ui/istatic.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace screentableantibottest
{

namespace
{

using Poker::forms::CAntiBotCodeDialog;
using programtest::CTableWindows;

const char* const kPlayer = "human";
const char* const kPassword = "hum4n0id";
constexpr uint32_t kTable = 5;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="5" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>
)";

std::atomic<int64_t> s_clockAhead{0};

} // namespace

TEST(TableAntiBotFlow, AMinuteIntoPlayThePromptComesAndTheRightCodeIsRemembered)
{
    // The bots check, else call; the player has time to think.
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "200", "--hand-pause-ms", "500", "--move-seconds", "600", "--fixed-chance", "20"},
        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    Poker::forms::CTableDialogCommon::setWallClockSource(
        [] { return lum::base::systemClock().nowMicroseconds() + s_clockAhead.load(); });
    bool seated = false;
    bool prompted = false;
    bool shot = false;
    bool remembered = false;
    bool answeredBefore = true;
    std::string info;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(*windows, kPlayer, kPassword))
                return 4;
            answeredBefore = manager.antiBotAnswered();
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return model->tablesStore()->hasTable(kTable); },
                                        roomtest::kLimit))
                return 4;
            manager.tableDialogs().requestTableDlgShow(model->tablesStore()->getTableInfoPermanent(kTable), 0,
                                                       nullptr, true);
            if (!programtest::waitUntil([&] { return programtest::tableWindow(kTable) != nullptr; },
                                        roomtest::kLimit))
                return 5;
            // The window is looked up at each look (tableWindow), never kept across a turn.
            const auto withWindow = [](auto&& act) { return programtest::withTableWindow(kTable, act); };
            model->requestSitDown(kTable, 1, -1, 400, lum::base::CStringUtf8(), nullptr);
            seated = programtest::waitUntil(
                [&] {
                    return withWindow([](Poker::forms::CTableDialog& window)
                                      { return window.isPlayerSeated(); });
                },
                roomtest::kLimit);

            // The prompt runs modally: a timer answers it from inside its loop.
            QTimer answer;
            answer.setInterval(50);
            QObject::connect(&answer, &QTimer::timeout,
                             [&]
                             {
                                 auto* dialog = programtest::topWindow<CAntiBotCodeDialog>(true);
                                 if (dialog == nullptr || prompted)
                                     return;
                                 prompted = true;
                                 info = Poker::scl::WIN(&dialog->infoLabel())->text().toStdString();
                                 shot = programtest::saveShot(dialog, "table-anti-bot");
                                 Poker::scl::WIN(&dialog->codeEdit())
                                     ->setText(lum::base::CStringUtf8::fromInt64(dialog->code()));
                                 dialog->closeForm(1);
                             });
            answer.start();

            // The player checks, posts or calls; once in a hand, the table's clock runs a minute ahead.
            std::unique_ptr<Poker::CClientGameStateBase> state;
            withWindow(
                [&](Poker::forms::CTableDialog& window)
                {
                    state = window.dataHelper()->drawingStateBase().clone();
                    return true;
                });
            if (!state)
                return 5;
            uint64_t actedAt = ~uint64_t(0);
            programtest::waitUntil(
                [&]
                {
                    if (prompted && !CAntiBotCodeDialog::isShown())
                        return true;
                    if (!withWindow([&](Poker::forms::CTableDialog& window)
                                    { return window.dataHelper()->latestGameState(*state); }))
                        return false;
                    const Poker::CClientGameStateBase& s = *state;
                    if (s.m_clientIdx < s.m_seats.size() && s_clockAhead.load() == 0 && s.m_gameId != 0)
                        s_clockAhead = int64_t(61) * 1000000;
                    const uint64_t key = (uint64_t(s.m_gameId) << 16) ^
                                         (uint64_t(s.m_desk.cards(0).size()) << 8) ^
                                         s.m_availableActions.size();
                    if (s.m_activeIdx != s.m_clientIdx || s.m_availableActions.empty() || key == actedAt)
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
            answer.stop();
            remembered = programtest::waitUntil([&] { return manager.antiBotAnswered(); }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    Poker::forms::CTableDialogCommon::setWallClockSource(nullptr);
    EXPECT_FALSE(answeredBefore);
    EXPECT_TRUE(seated);
    ASSERT_TRUE(prompted) << "no anti-bot prompt a minute into play";
    EXPECT_NE(info.find("15"), std::string::npos) << info;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(remembered) << "the right code sets the program's answered flag";
}

} // namespace screentableantibottest
