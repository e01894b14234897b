// The program against the local room with its insurance knob: the player sits at a heads-up table
// and goes all in with the better hand; the held run-out offers insurance and the table window
// shows the offer ("table-insurance.png"); the room's time product, bought at the table, comes back
// as a further offer that restarts the countdown; "max" sends the offer's largest amount, the
// room's "Result" 0 closes the panel; a flop's offer left to lapse gives way to the turn's with its
// own figures ("table-insurance-lapsed.png"); moved on the screen, the table window still shows
// each later offer over it.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "forms/table/panels/cinsuranceminipanel.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gamestate/cclientgamestatebase.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

namespace screentableinsurancetest
{

namespace
{

using Poker::forms::CInsuranceMiniPanel;
using programtest::CTableWindows;

const char* const kPlayer = "insured";
const char* const kPassword = "1nsured";
constexpr uint32_t kTable = 5;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="5" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>
)";

// Logs in, lists the Hold'em tables and opens the insured table's window: 0, 4 when the login or
// the list failed, 5 without the window.
int openInsuredTable(programtest::CTableWindows& program)
{
    Poker::cc::CAppManager& manager = *program.m_manager;
    Poker::cdm::CClientDataModel* model = manager.dataModel();
    if (!programtest::loginThroughModel(program, kPlayer, kPassword))
        return 4;
    model->requestTablesList('H', true, manager.requester());
    if (!programtest::waitUntil([&] { return model->tablesStore()->hasTable(kTable); }, roomtest::kLimit))
        return 4;
    manager.tableDialogs().requestTableDlgShow(model->tablesStore()->getTableInfoPermanent(kTable), 0,
                                               nullptr, true);
    return programtest::waitUntil([&] { return programtest::tableWindow(kTable) != nullptr; },
                                  roomtest::kLimit)
               ? 0
               : 5;
}

// The table's insurance panel that is open, not one on its way out (none: nullptr).
CInsuranceMiniPanel* openPanel()
{
    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
    CInsuranceMiniPanel* panel = window != nullptr ? Poker::forms::findInsurancePanel(*window) : nullptr;
    return panel != nullptr && !panel->isClosing() ? panel : nullptr;
}

// Seats the player with 400 and at each of his turns posts his blind, checks or calls while the
// board holds fewer than `pushAt` cards and goes all in from there, until `panelOpen` finds the
// table's insurance panel: 0 when it showed, 6 when none came, 5 without the table's state;
// `seated` says whether the seat was taken.
template <class PanelOpen>
int sitAndPushUntilOffered(Poker::cdm::CClientDataModel* model, PanelOpen panelOpen, bool& seated,
                           std::size_t pushAt = 0)
{
    const auto withWindow = [](auto&& act) { return programtest::withTableWindow(kTable, act); };
    model->requestSitDown(kTable, 1, -1, 400, lum::base::CStringUtf8(), nullptr);
    seated = programtest::waitUntil(
        [&]
        { return withWindow([](Poker::forms::CTableDialog& window) { return window.isPlayerSeated(); }); },
        roomtest::kLimit);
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
    const bool shown = programtest::waitUntil(
        [&]
        {
            if (panelOpen() != nullptr)
                return true;
            if (!withWindow([&](Poker::forms::CTableDialog& window)
                            { return window.dataHelper()->latestGameState(*state); }))
                return false;
            const Poker::CClientGameStateBase& s = *state;
            // One request per turn: the hand, its board and the actions offered.
            const uint64_t key = (uint64_t(s.m_gameId) << 16) ^ (uint64_t(s.m_desk.cards(0).size()) << 8) ^
                                 s.m_availableActions.size();
            if (s.m_activeIdx != s.m_clientIdx || s.m_availableActions.empty() || key == actedAt)
                return false;
            const auto& can = s.m_availableActions;
            const bool push = s.m_desk.cards(0).size() >= pushAt;
            const int action = can.count(7) ? 7 : can.count(6) ? 6 : push ? 28 : can.count(2) ? 2 : 3;
            model->requestPlayAction(kTable, 0, action, 0, {}, nullptr);
            actedAt = key;
            return false;
        },
        std::chrono::seconds(60));
    return shown ? 0 : 6;
}

// The window moved on the screen by the step, as the player's drag of its title bar moves it: true
// once the window system has put it there and the window has heard of it.
// The window moved by the X server, not by the program; false without a display.
bool moveNativeWindow(WId window, const QPoint& to)
{
    using OpenDisplay = void* (*)(const char*);
    using MoveWindow = int (*)(void*, unsigned long, int, int);
    using Flush = int (*)(void*);
    static void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (x11 == nullptr)
        return false;
    static void* display = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"))(nullptr);
    auto* moveWindow = reinterpret_cast<MoveWindow>(dlsym(x11, "XMoveWindow"));
    auto* flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
    if (display == nullptr || moveWindow == nullptr || flush == nullptr)
        return false;
    moveWindow(display, static_cast<unsigned long>(window), to.x(), to.y());
    flush(display);
    return true;
}

// The window moved on the screen by the distance in small steps, each seen by the window before
// the next: the window system moves it, as a window manager does for a drag of its title bar, and
// the program hears of it afterwards.
bool moveTableWindow(const QPoint& distance)
{
    constexpr int kSteps = 8;
    const auto top = []() -> QWidget*
    {
        QWidget* widget = programtest::widgetOf(programtest::tableWindow(kTable));
        return widget != nullptr ? widget->window() : nullptr;
    };
    if (top() == nullptr)
        return false;
    const QPoint start = top()->pos();
    for (int i = 1; i <= kSteps; ++i)
    {
        const QPoint to = start + QPoint(distance.x() * i / kSteps, distance.y() * i / kSteps);
        if (top() == nullptr || !moveNativeWindow(top()->winId(), to) ||
            !programtest::waitUntil([&] { return top() != nullptr && top()->pos() == to; }, roomtest::kLimit))
            return false;
    }
    return true;
}

// What keeps the open insurance panel from showing over the table window: empty when it shows
// whole inside the window's client area and a click in its middle reaches it.
std::string panelOverTable()
{
    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
    CInsuranceMiniPanel* panel = window != nullptr ? Poker::forms::findInsurancePanel(*window) : nullptr;
    QWidget* widget = panel != nullptr ? programtest::widgetOf(panel) : nullptr;
    if (widget == nullptr)
        return "no panel";
    if (!widget->isVisible())
        return "the panel is hidden";
    QWidget* top = programtest::widgetOf(window)->window();
    const QRect table(top->mapToGlobal(QPoint(0, 0)), top->size());
    const QRect at(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    if (widget->window() != top)
        return "the panel is a window of its own";
    if (!table.contains(at))
        return "the panel at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
               " outside the table at " + std::to_string(table.x()) + "," + std::to_string(table.y());
    QWidget* hit = QApplication::widgetAt(at.center());
    if (hit == nullptr || (hit != widget && !widget->isAncestorOf(hit)))
        return std::string("a click on the panel meets ") +
               (hit != nullptr ? hit->metaObject()->className() : "nothing");
    return std::string();
}
} // namespace

TEST(TableInsuranceFlow, AnAllInWithTheBetterHandOffersInsuranceAndMaxBuysIt)
{
    // The bot (the button) gets the kings, the player the aces; the flop leaves the kings two outs.
    // Bots at a quick but bounded pace, as a busy machine draws them.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds",
                                         "600", "--offer-seconds", "600", "--fixed-chance", "20", "--fault",
                                         "insurance@5", "--fault",
                                         "stack-table@5:Ks,Ac,Kh,Ad,2c,7d,9h,Kd,3c"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    roomtest::Room& room = setup.room();
    bool opened = false;
    bool seated = false;
    bool offered = false;
    bool flopDrawn = false;
    bool shot = false;
    bool prolongShown = false;
    bool bought = false;
    bool restarted = false;
    bool prolongBack = false;
    bool maxShown = false;
    bool sent = false;
    bool closed = false;
    long long max = -1;
    std::string offerText;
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
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return model->tablesStore()->hasTable(kTable); },
                                        roomtest::kLimit))
                return 4;
            manager.tableDialogs().requestTableDlgShow(model->tablesStore()->getTableInfoPermanent(kTable), 0,
                                                       nullptr, true);
            opened = programtest::waitUntil([&] { return programtest::tableWindow(kTable) != nullptr; },
                                            roomtest::kLimit);
            if (!opened)
                return 5;
            // The window, its panel and their buttons are looked up at each look: never kept across
            // a turn of the event loop.
            const auto withWindow = [](auto&& act) { return programtest::withTableWindow(kTable, act); };
            const auto offerPanel = []() -> CInsuranceMiniPanel*
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                return window != nullptr ? Poker::forms::findInsurancePanel(*window) : nullptr;
            };
            const auto panelButton = [&](int id) -> Poker::scl::IWindow*
            {
                CInsuranceMiniPanel* panel = offerPanel();
                return panel != nullptr ? Poker::scl::WIN(&panel->button(id)) : nullptr;
            };
            // The player's click on the panel's button, or the button's own handler when the click
            // does not reach it.
            const auto pressPanelButton = [&](int id)
            {
                if (programtest::click(panelButton(id)))
                    return;
                if (CInsuranceMiniPanel* panel = offerPanel())
                    panel->buttonClicked(&panel->button(id));
            };
            // The blind, then all in; the bot calls and the run-out stops after the flop.
            const int pushed = sitAndPushUntilOffered(model, offerPanel, seated);
            if (pushed == 5)
                return 5;
            offered = pushed == 0;
            CInsuranceMiniPanel* panel = offerPanel();
            if (panel == nullptr)
                return 0;
            max = panel->offer().m_max;
            offerText = Poker::scl::WIN(&panel->outsLabel())->text().toStdString();
            // The table shows the held run-out: the flop under the offer.
            flopDrawn = programtest::waitUntil(
                [&]
                {
                    return withWindow(
                        [](Poker::forms::CTableDialog& window)
                        { return window.dataHelper()->drawingStateBase().m_desk.cards(0).size() >= 3; });
                },
                roomtest::kLimit);
            // The panel lists the room's time products and shows the button that buys time.
            prolongShown = programtest::waitUntil(
                [&] { return programtest::shown(panelButton(CInsuranceMiniPanel::kProlongId)); },
                roomtest::kLimit);
            // The bets' chips have reached the pot.
            programtest::waitForTableDrawn(kTable, "the all-in's table under the offer", true);
            withWindow([&](Poker::forms::CTableDialog& window)
                       { return shot = programtest::saveWithPanels(window, "table-insurance"); });

            // Bought time: the room offers again with the time left and the panel counts down anew.
            const unsigned left = offerPanel() != nullptr ? offerPanel()->currentOffer().m_timeout : 0;
            if (prolongShown)
                pressPanelButton(CInsuranceMiniPanel::kProlongId);
            bought = programtest::waitUntil(
                [&] { return room.conversation().find(" bought 30 s") != std::string::npos; },
                roomtest::kLimit);
            restarted = programtest::waitUntil(
                [&]
                {
                    CInsuranceMiniPanel* shown = offerPanel();
                    return shown != nullptr && shown->offer().m_timeout > left;
                },
                roomtest::kLimit);
            prolongBack = programtest::waitUntil(
                [&]
                {
                    Poker::scl::IWindow* prolong = panelButton(CInsuranceMiniPanel::kProlongId);
                    return prolong != nullptr && prolong->isEnabled();
                },
                roomtest::kLimit);

            // "max" buys the largest amount; the room's answer closes the panel.
            maxShown = programtest::shown(panelButton(CInsuranceMiniPanel::kMaxId));
            pressPanelButton(CInsuranceMiniPanel::kMaxId);
            const std::string insured = "insured " + std::to_string(max) + " to win";
            sent = programtest::waitUntil(
                [&] { return room.conversation().find(insured) != std::string::npos; }, roomtest::kLimit);
            closed = programtest::waitUntil(
                [&]
                {
                    CInsuranceMiniPanel* open = offerPanel();
                    return open == nullptr || open->isClosing();
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seated);
    ASSERT_TRUE(offered) << "no insurance panel at the all-in";
    EXPECT_EQ(max, 800 / 16) << "two outs pay 16 times, at most the pot";
    EXPECT_EQ(offerText, "Outs: 2");
    EXPECT_TRUE(flopDrawn);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(prolongShown) << "the time product's button";
    EXPECT_TRUE(bought) << "the room sold the time at the table";
    EXPECT_TRUE(restarted) << "the further offer restarts the countdown";
    EXPECT_TRUE(prolongBack);
    EXPECT_TRUE(maxShown);
    EXPECT_TRUE(sent) << "the room heard the largest amount";
    EXPECT_TRUE(closed) << "the accepted decision closes the panel";
}

// The aces stay ahead on the turn (a three): the flop's offer, secured, is followed by the river's.
// Each offer's panel comes up over its street's board as drawn, paused for insurance, not over the
// cards still being dealt; the river's panel shows although the flop's is still on its way out, and
// the felt shows the amount insured on the flop ("table-insurance-river.png").
TEST(TableInsuranceFlow, EachStreetsOfferOpensItsPanelOverItsDrawnBoard)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds",
                                         "600", "--offer-seconds", "600", "--fixed-chance", "20", "--fault",
                                         "insurance@5", "--fault",
                                         "stack-table@5:Ks,Ac,Kh,Ad,2c,7d,9h,3c,Kd"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    roomtest::Room& room = setup.room();
    // What the window showed under each panel as it opened.
    struct CShown
    {
        std::size_t board = 0;
        int pause = 0;
        std::size_t outs = 0;
    };
    std::vector<CShown> shown;
    bool seated = false;
    bool firstShown = false;
    bool secured = false;
    long long secure = -1;
    std::vector<long long> insuredDrawn;
    bool riverShown = false;
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            Poker::forms::CTableWindowFactory& factory = Poker::forms::tableWindowFactory();
            const auto open = factory.insuranceOffer;
            if (!open)
                return 3;
            factory.insuranceOffer = [&shown,
                                      open](Poker::forms::CTableDialog& window,
                                            const Poker::CInsuranceOffer& offer) -> Poker::gui::IPokerPanel*
            {
                const Poker::CClientGameStateBase& drawn = window.dataHelper()->drawingStateBase();
                shown.push_back({drawn.m_desk.cards(0).size(), drawn.m_tablePauseType, offer.m_outs.size()});
                return open(window, offer);
            };
            struct CRestore
            {
                Poker::forms::CTableWindowFactory& factory;
                decltype(factory.insuranceOffer) open;
                ~CRestore() { factory.insuranceOffer = open; }
            } restore{factory, open};

            Poker::cc::CAppManager& manager = *program.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (const int failed = openInsuredTable(program))
                return failed;
            const auto withWindow = [](auto&& act) { return programtest::withTableWindow(kTable, act); };
            const int pushed = sitAndPushUntilOffered(model, openPanel, seated);
            if (pushed == 5)
                return 5;
            firstShown = pushed == 0;
            if (!firstShown)
                return 0;

            // The player secures his stake on the flop: the room goes on to the turn and offers the
            // river.
            CInsuranceMiniPanel* first = openPanel();
            secure = first->offer().m_secure;
            Poker::scl::IWindow* button = Poker::scl::WIN(&first->button(CInsuranceMiniPanel::kSecureId));
            if (!programtest::click(button))
                first->buttonClicked(&first->button(CInsuranceMiniPanel::kSecureId));
            const std::string insured = "insured " + std::to_string(secure) + " to win";
            secured = programtest::waitUntil(
                [&] { return room.conversation().find(insured) != std::string::npos; }, roomtest::kLimit);
            riverShown = programtest::waitUntil([&] { return shown.size() >= 2 && openPanel() != nullptr; },
                                                roomtest::kLimit);
            if (!riverShown)
                return 0;
            programtest::waitForTableDrawn(kTable, "the turn under the river's offer", true);
            withWindow(
                [&](Poker::forms::CTableDialog& window)
                {
                    const auto& drawn =
                        dynamic_cast<const Poker::CClientGameState&>(window.dataHelper()->drawingStateBase());
                    insuredDrawn = drawn.m_insurances;
                    return shot = programtest::saveWithPanels(window, "table-insurance-river");
                });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    ASSERT_TRUE(firstShown) << "no insurance panel at the all-in";
    EXPECT_TRUE(secured) << "the room heard the secured amount";
    EXPECT_EQ(secure, 400 / 16);
    EXPECT_EQ(insuredDrawn, std::vector<long long>{secure}) << "the hand's insured amount on the felt";
    EXPECT_TRUE(riverShown) << "no panel for the river's offer";
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].board, 3u) << "the flop's panel over the flop as drawn";
    EXPECT_EQ(shown[0].pause, 'I');
    if (shown.size() >= 2)
    {
        EXPECT_EQ(shown[1].board, 4u) << "the river's panel over the turn as drawn";
        EXPECT_EQ(shown[1].pause, 'I');
        EXPECT_EQ(shown[1].outs, 2u);
    }
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shot);
}

// The player checks to the turn and goes all in there; the bot calls: the room stops before the
// river and the offer's panel opens over the turn as drawn, paused for insurance
// ("table-insurance-turn.png"); passing it lets the river come.
TEST(TableInsuranceFlow, AnAllInCalledOnTheTurnIsOfferedOverTheTurn)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds",
                                         "600", "--offer-seconds", "600", "--fixed-chance", "20", "--fault",
                                         "insurance@5", "--fault",
                                         "stack-table@5:Ks,Ac,Kh,Ad,2c,7d,9h,3c,4d"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    roomtest::Room& room = setup.room();
    bool seated = false;
    bool offered = false;
    std::size_t board = 0;
    int pause = 0;
    std::size_t outs = 0;
    long long pot = 0;
    bool shot = false;
    bool passed = false;
    bool river = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            Poker::cc::CAppManager& manager = *program.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (const int failed = openInsuredTable(program))
                return failed;
            const auto withWindow = [](auto&& act) { return programtest::withTableWindow(kTable, act); };
            const int pushed = sitAndPushUntilOffered(model, openPanel, seated, 4);
            if (pushed == 5)
                return 5;
            offered = pushed == 0;
            if (!offered)
                return 0;
            CInsuranceMiniPanel* panel = openPanel();
            outs = panel->offer().m_outs.size();
            pot = panel->offer().m_pot;
            withWindow(
                [&](Poker::forms::CTableDialog& window)
                {
                    const Poker::CClientGameStateBase& drawn = window.dataHelper()->drawingStateBase();
                    board = drawn.m_desk.cards(0).size();
                    pause = drawn.m_tablePauseType;
                    return true;
                });
            programtest::waitForTableDrawn(kTable, "the turn's all-in under the offer", true);
            withWindow([&](Poker::forms::CTableDialog& window)
                       { return shot = programtest::saveWithPanels(window, "table-insurance-turn"); });
            // Passing sends no amount; the room deals the river.
            panel = openPanel();
            if (panel == nullptr)
                return 6;
            Poker::scl::IWindow* pass = Poker::scl::WIN(&panel->button(CInsuranceMiniPanel::kPassId));
            if (!programtest::click(pass))
                if (CInsuranceMiniPanel* open = openPanel())
                    open->buttonClicked(&open->button(CInsuranceMiniPanel::kPassId));
            passed = programtest::waitUntil([&] { return openPanel() == nullptr; }, roomtest::kLimit);
            river = programtest::waitUntil(
                [&]
                {
                    return withWindow(
                        [](Poker::forms::CTableDialog& window)
                        { return window.dataHelper()->drawingStateBase().m_desk.cards(0).size() == 5; });
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    ASSERT_TRUE(offered) << "no insurance panel for the all-in called on the turn";
    EXPECT_EQ(board, 4u) << "the panel over the turn as drawn";
    EXPECT_EQ(pause, 'I');
    EXPECT_EQ(outs, 2u) << "the two kings left for the river";
    EXPECT_EQ(pot, 800);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(passed) << "the accepted pass closes the panel";
    EXPECT_TRUE(river) << "the river came after the pass";
    EXPECT_NE(room.conversation().find("offered to player"), std::string::npos);
}

// The bot's K♣ 9♦ against the player's 5♥ 5♣, all in on the flop T♣ 8♦ 4♥: six outs. The player
// lets the flop's offer lapse; after the turn 6♠ the panel shows the turn's offer, ten outs (the
// sevens too) at odds 2.5 with its own amounts, not the flop's figures under a new countdown
// ("table-insurance-lapsed.png").
TEST(TableInsuranceFlow, ALapsedOfferGivesWayToTheNextStreetsWithItsOwnFigures)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds",
                                         "600", "--offer-seconds", "8", "--fixed-chance", "20", "--fault",
                                         "insurance@5", "--fault",
                                         "stack-table@5:Kc,5h,9d,5c,Tc,8d,4h,6s,2d"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    // What an open panel showed: its board as drawn, its outs and odds labels and amounts.
    struct CShown
    {
        std::size_t board = 0;
        std::string outs;
        std::string odds;
        long long secure = -1;
        long long max = -1;
    };
    CShown flop;
    CShown turn;
    bool seated = false;
    bool offered = false;
    bool turnShown = false;
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            Poker::cc::CAppManager& manager = *program.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (const int failed = openInsuredTable(program))
                return failed;
            // The open panel, when it is the offer of the street drawn with the board's cards given.
            const auto read = [&](CShown& into, std::size_t board)
            {
                CInsuranceMiniPanel* panel = openPanel();
                if (panel == nullptr ||
                    !programtest::withTableWindow(kTable,
                                                  [&](Poker::forms::CTableDialog& window)
                                                  {
                                                      const Poker::CClientGameStateBase& drawn =
                                                          window.dataHelper()->drawingStateBase();
                                                      return drawn.m_desk.cards(0).size() == board &&
                                                             panel->offersStreet(drawn.m_gameId, board);
                                                  }))
                    return false;
                into.board = board;
                into.outs = Poker::scl::WIN(&panel->outsLabel())->text().toStdString();
                into.odds = Poker::scl::WIN(&panel->oddsLabel())->text().toStdString();
                into.secure = panel->offer().m_secure;
                into.max = panel->offer().m_max;
                return true;
            };
            const int pushed = sitAndPushUntilOffered(model, openPanel, seated, 3);
            if (pushed == 5)
                return 5;
            offered = pushed == 0 && read(flop, 3);
            if (!offered)
                return 0;
            // No answer: the flop's offer lapses and the room deals the turn and offers the river.
            turnShown = programtest::waitUntil([&] { return read(turn, 4); }, roomtest::kLimit);
            // The turn under its offer at rest.
            if (turnShown && programtest::waitForTableDrawn(kTable, "the turn under its offer", true))
                programtest::withTableWindow(
                    kTable, [&](Poker::forms::CTableDialog& window)
                    { return shot = programtest::saveWithPanels(window, "table-insurance-lapsed"); });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    ASSERT_TRUE(offered) << "no insurance panel at the all-in on the flop";
    EXPECT_EQ(flop.board, 3u);
    EXPECT_EQ(flop.outs, "Outs: 6");
    EXPECT_EQ(flop.odds, "Odds: 5");
    EXPECT_EQ(flop.secure, 400 / 5);
    EXPECT_EQ(flop.max, 800 / 5);
    ASSERT_TRUE(turnShown) << "no panel over the turn";
    EXPECT_EQ(turn.outs, "Outs: 10") << "the sevens make the other hand's straight";
    EXPECT_EQ(turn.odds, "Odds: 2.5");
    EXPECT_EQ(turn.secure, 400 * 10 / 25);
    EXPECT_EQ(turn.max, 800 * 10 / 25);
    EXPECT_TRUE(shot);
}

// The player moves the table window before the offer comes and again while it shows: the flop's
// offer and, after it is secured, the river's come up over the table where it now stands
// ("table-insurance-moved.png").
TEST(TableInsuranceFlow, TheOfferShowsOverTheTableAfterTheWindowMoved)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds",
                                         "600", "--offer-seconds", "600", "--fixed-chance", "20", "--fault",
                                         "insurance@5", "--fault",
                                         "stack-table@5:Ks,Ac,Kh,Ad,2c,7d,9h,3c,Kd"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    roomtest::Room& room = setup.room();
    bool movedBefore = false;
    bool seated = false;
    bool offered = false;
    std::string flopSeen = "not looked";
    bool movedWhileShown = false;
    std::string flopAfterMove = "not looked";
    bool secured = false;
    bool riverOffered = false;
    std::string riverSeen = "not looked";
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            Poker::cc::CAppManager& manager = *program.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (const int failed = openInsuredTable(program))
                return failed;
            programtest::waitForTableDrawn(kTable, "the table before the move");
            movedBefore = moveTableWindow(QPoint(40, 32));
            const int pushed = sitAndPushUntilOffered(model, openPanel, seated);
            if (pushed == 5)
                return 5;
            offered = pushed == 0;
            if (!offered)
                return 0;
            const auto seenWhole = [](std::string& seen)
            {
                // The panel slides in: it is looked at once it stands still.
                programtest::waitUntil([&] { return (seen = panelOverTable()).empty(); }, roomtest::kLimit);
            };
            // Dragged while the panel comes in and again once it stands.
            movedWhileShown = moveTableWindow(QPoint(-64, 24));
            seenWhole(flopSeen);
            movedWhileShown = moveTableWindow(QPoint(48, -16)) && movedWhileShown;
            seenWhole(flopAfterMove);

            CInsuranceMiniPanel* first = openPanel();
            if (first == nullptr)
                return 0;
            const long long secure = first->offer().m_secure;
            if (!programtest::click(Poker::scl::WIN(&first->button(CInsuranceMiniPanel::kSecureId))))
                first->buttonClicked(&first->button(CInsuranceMiniPanel::kSecureId));
            const std::string insured = "insured " + std::to_string(secure) + " to win";
            secured = programtest::waitUntil(
                [&] { return room.conversation().find(insured) != std::string::npos; }, roomtest::kLimit);
            riverOffered = programtest::waitUntil(
                [&]
                {
                    // The river's offer stands over the turn.
                    return openPanel() != nullptr &&
                           programtest::withTableWindow(
                               kTable,
                               [](Poker::forms::CTableDialog& window) {
                                   return window.dataHelper()->drawingStateBase().m_desk.cards(0).size() == 4;
                               });
                },
                roomtest::kLimit);
            if (!riverOffered)
                return 0;
            seenWhole(riverSeen);
            programtest::waitForTableDrawn(kTable, "the turn under the river's offer", true);
            programtest::withTableWindow(
                kTable, [&](Poker::forms::CTableDialog& window)
                { return shot = programtest::saveWithPanels(window, "table-insurance-moved"); });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(movedBefore) << "the window did not move before the offer";
    EXPECT_TRUE(seated);
    ASSERT_TRUE(offered) << "no insurance panel after the window moved";
    EXPECT_EQ(flopSeen, "") << "the flop's offer";
    EXPECT_TRUE(movedWhileShown) << "the window did not move under the offer";
    EXPECT_EQ(flopAfterMove, "") << "the flop's offer after the window moved under it";
    EXPECT_TRUE(secured);
    EXPECT_TRUE(riverOffered) << "no panel for the river's offer after the moves";
    EXPECT_EQ(riverSeen, "") << "the river's offer";
    EXPECT_TRUE(shot);
}

} // namespace screentableinsurancetest
