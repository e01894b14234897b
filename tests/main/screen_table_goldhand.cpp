// The program against the local room with the web engine: the player watches a quiet Hold'em table
// opened as the lobby opens it; the room's gold-hand knob sends the table's watchers the scenario,
// the table window opens the room's gold-hand page over the table, the page takes the scenario and
// shows it ("table-goldhand.png").

#include "../room/roomtestsupport.h"
#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "forms/table/panels/cgoldhandtablepanel.h"
#include "scl/base/scltimer.h"
#include "scl/ui/ibanner.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace screentablegoldhandtest
{

namespace
{

using Poker::forms::CGoldHandTablePanel;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
constexpr uint32_t kTable = 1;

// No bots: no new state of the table goes on past the page.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Gold Table" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="0"/>
</room>
)";

CGoldHandTablePanel* goldHandPanel(Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* goldHand = dynamic_cast<CGoldHandTablePanel*>(panel))
            return goldHand;
    return nullptr;
}

} // namespace

TEST(TableGoldHandFlow, TheRoomsScenarioOpensItsPageOverTheTable)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    nettest::TempDir knobs;
    const std::string control = knobs.file("control.txt");
    std::ofstream(control) << "";
    programtest::CRoomWithContent setup({"--control", control}, {kPlayer}, kRoomXml);
    // The room's own pages, "goldhand.html" among them, as ./scripts/run.sh serves them.
    const std::string room(LOCALROOM_EXECUTABLE);
    programtest::copyFolder(QString::fromStdString(room.substr(0, room.rfind('/')) + "/data/www/"),
                            QString::fromStdString(setup.docs()) + "/");

    bool opened = false;
    bool panelOpened = false;
    bool handedOver = false;
    bool shot = false;
    std::string scenario;
    std::string pageText;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(*windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
                return 4;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            model->requestTablesList('H', true, manager.requester());
            Poker::CTableInfoPermanent table;
            programtest::waitUntil(
                [&]
                {
                    table = programtest::findTable(
                        *model, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
                    return table.m_tableId == kTable;
                },
                roomtest::kLimit);
            if (table.m_tableId != kTable)
                return 5;
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil([&] { return programtest::tableWindow(kTable) != nullptr; },
                                            roomtest::kLimit);
            if (!opened)
                return 6;
            // The table's window and its panel, looked up at each look.
            const auto panelShown = []() -> CGoldHandTablePanel*
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                return window != nullptr ? goldHandPanel(*window) : nullptr;
            };
            // The room has the window's selection of the table: it counts it among the table's
            // watchers, whom the knob's scenario goes to.
            const std::string selected = "\"dir\":\"in\",\"type\":\"SelectTable\"";
            if (!programtest::waitUntil(
                    [&] { return setup.room().conversation().find(selected) != std::string::npos; },
                    roomtest::kLimit))
            {
                ADD_FAILURE() << "waited for the window's SelectTable in the room's conversation; saw none";
                return 6;
            }

            // The room's knob: the scenario to everyone watching the table.
            std::ofstream(control) << "gold-hand@1\n";
            panelOpened = programtest::waitUntil([&] { return panelShown() != nullptr; }, roomtest::kLimit);
            CGoldHandTablePanel* panel = panelShown();
            if (panel == nullptr)
                return 7;
            scenario = panel->scenario().c_str();
            // The page answers from the second hand-over on; then the panel stops handing over.
            handedOver = programtest::waitUntil(
                [&]
                {
                    CGoldHandTablePanel* shown = panelShown();
                    return shown != nullptr &&
                           shown->findTimer(CGoldHandTablePanel::kScenarioTimerId) == nullptr;
                },
                roomtest::kLimit);
            // The page shows the scenario it was handed, and has drawn it.
            programtest::waitUntil(
                [&]
                {
                    CGoldHandTablePanel* shown = panelShown();
                    pageText =
                        shown != nullptr && shown->banner() != nullptr
                            ? shown->banner()
                                  ->evaluateJavaScript("document.getElementById('scenario').textContent")
                                  .c_str()
                            : "";
                    return pageText == "Scenario: " + scenario;
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn(
                [&] { return programtest::widgetOf(dynamic_cast<Poker::scl::IWindow*>(panelShown())); },
                "the gold-hand panel");
            shot = programtest::saveShot(programtest::tableWindow(kTable), "table-goldhand");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(panelOpened);
    EXPECT_NE(scenario.find("\"scenario\":\"gold-hand\""), std::string::npos) << scenario;
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(pageText, "Scenario: " + scenario);
    EXPECT_TRUE(shot);
}

} // namespace screentablegoldhandtest
