// The program against the local room: the player registers for the heads-up sit-and-go, the
// tournament starts and its table window opens; the window's tournament button opens the
// tournament's list with its level, blinds and the places paid ("table-tournament-info.png"). The
// table's stakes text follows each blinds raise the dealer tells, and the dealer's line over the
// table lies clear of the pot box, the logo and the board ("table-tournament-blinds-raised.png").

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/table/panels/ctabletournamentinfopanel.h"
#include "gamestate/cclientgamestatebase.h"
#include "gamestate/cclientseat.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/irichedit.h"
#include "table/ctablegraphicsdatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace screentabletournamentinfotest
{

namespace
{

using Poker::forms::CTableTournamentInfoPanel;
using programtest::CTableWindows;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 201; // heads-up, one bot registered

Poker::forms::CTableDialog* tournamentWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* poker =
                dynamic_cast<Poker::forms::CTableDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            poker && poker->isWindow() && poker->dataHelper() != nullptr &&
            poker->dataHelper()->tableInfo().m_tour == kSitAndGo)
            return poker;
    return nullptr;
}

// The window's control with the id (null: none).
Poker::scl::IWindow* control(Poker::forms::CTableDialog& window, int id)
{
    QWidget* widget = programtest::widgetOf(&window);
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (Poker::scl::IWindow* w = Poker::scl::IWindow::windowFromQObject(child); w && w->ctrlID() == id)
            return w;
    return nullptr;
}

CTableTournamentInfoPanel* infoPanel(Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* info = dynamic_cast<CTableTournamentInfoPanel*>(panel); info && !panel->isClosing())
            return info;
    return nullptr;
}

std::vector<std::string> keys(const CTableTournamentInfoPanel& panel)
{
    std::vector<std::string> k;
    for (const auto& row : panel.rows())
        k.push_back(row.key.toStdString());
    return k;
}

// The value of the panel's row with the key ("" when it has none).
std::string rowValue(CTableTournamentInfoPanel& panel, const std::string& key)
{
    for (const lum::base::CStringUtf8& text : panel.rowTexts())
    {
        const std::string t = text.toStdString();
        if (t.rfind(key + ": ", 0) == 0 && t.find(" = ") != std::string::npos)
            return t.substr(t.find(" = ") + 3);
    }
    return std::string();
}

bool has(const std::vector<std::string>& keys, const char* key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

QRect rectOf(const Poker::scl::CImageWithPoint& image)
{
    return QRect(image.x, image.y, image.width(), image.height());
}

// What the dealer's pop-up line overlaps on the table drawn now: the pot box, the table logo, the
// board's cards, the stakes text; its text wider than the line's box ("" when it lies free). The
// pop-up is looked at only while it shows the text.
std::string popupOverlaps(Poker::forms::CTableDialog& window, const std::string& text, bool& shown)
{
    Poker::scl::IWindow* popup = window.controlAt("/popup-info");
    QWidget* widget = programtest::widgetOf(popup);
    const Poker::gui::CTableGraphicsDataBase* data = window.graphicsData();
    shown = widget != nullptr && widget->isVisible() && data != nullptr &&
            popup->text().toStdString().find(text) != std::string::npos;
    if (!shown)
        return std::string();
    const QRect line = widget->geometry();
    std::string found;
    const auto check = [&](const char* what, const QRect& other)
    {
        if (!other.isEmpty() && line.intersects(other))
            found += std::string(what) + " ";
    };
    check("pot box", rectOf(data->m_potBackground));
    check("table logo", rectOf(data->m_tableLogo));
    for (uint64_t n = 0; n < 5; ++n)
    {
        const Poker::scl::CPoint at = data->boardCardOrigin(n, false);
        check("board card", QRect(at.x, at.y, data->faceCardWidth(), data->faceCardHeight()));
    }
    if (widget->fontMetrics().horizontalAdvance(QString::fromStdString(popup->text().toStdString())) >
        line.width())
        found += "text wider than its box ";
    if (!found.empty())
        found += "(the line at " + std::to_string(line.x()) + "," + std::to_string(line.y()) + " " +
                 std::to_string(line.width()) + "x" + std::to_string(line.height()) + ")";
    return found;
}

} // namespace

TEST(TableTournamentInfoFlow, TheSitAndGosTableListsItsLevelAndThePlacesPaid)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool opened = false;
    bool seatedShown = false;
    bool clicked = false;
    bool listed = false;
    bool shot = false;
    std::vector<std::string> rows;
    std::string blinds;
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
            // The lobby's list first: the sit-down handling reads the tournament from it.
            model->requestTournamentsList(-1, manager.requester());
            if (!programtest::waitUntil(
                    [&] { return model->tournamentsStore()->getTournamentInfo(kSitAndGo).m_id == kSitAndGo; },
                    roomtest::kLimit))
                return 4;
            model->requestRegisterInTournament(kSitAndGo, 0, lum::base::CStringUtf8(), 0,
                                               manager.requester());
            // The second seat is taken: the sit-and-go starts and the manager opens its table.
            opened = programtest::waitUntil([] { return tournamentWindow() != nullptr; },
                                            std::chrono::seconds(60));
            if (!opened)
                return 5;
            // The window is looked up at each look (tournamentWindow()), never kept across a turn.
            // It opened on the seating and selects its table: both players sit there, the player in
            // the own seat.
            seatedShown = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = tournamentWindow();
                    if (window == nullptr)
                        return false;
                    const Poker::CClientGameStateBase& state = window->dataHelper()->drawingStateBase();
                    size_t occupied = 0;
                    for (const Poker::CClientSeat& seat : state.m_seats)
                        occupied += seat.isOccupied() ? 1 : 0;
                    return occupied == 2 && state.m_clientIdx != Poker::CClientGameStateBase::kNoSeat;
                },
                roomtest::kLimit);
            // The player clicks the tournament button once it shows enabled.
            clicked = programtest::waitUntil(
                []
                {
                    Poker::forms::CTableDialog* window = tournamentWindow();
                    Poker::scl::IWindow* button = window != nullptr ? control(*window, 11757) : nullptr;
                    return programtest::shown(button) && button->isEnabled() && programtest::click(button);
                },
                roomtest::kLimit);
            if (!clicked)
                if (Poker::forms::CTableDialog* window = tournamentWindow())
                    window->tournamentInfoButtonClicked();
            // The level comes with the tournament; the places paid with the room's prize distribution.
            listed = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = tournamentWindow();
                    CTableTournamentInfoPanel* panel = window != nullptr ? infoPanel(*window) : nullptr;
                    if (panel == nullptr)
                        return false;
                    rows = keys(*panel);
                    blinds = rowValue(*panel, "blinds");
                    return has(rows, "level") && has(rows, "places-paid") && !blinds.empty() &&
                           blinds != "0/0";
                },
                roomtest::kLimit);
            if (Poker::forms::CTableDialog* window = tournamentWindow())
                programtest::waitForTableDrawn(window->dataHelper()->tableInfo().m_tableId,
                                               "the sit-and-go's table");
            if (Poker::forms::CTableDialog* window = tournamentWindow())
                shot = programtest::saveWithPanels(*window, "table-tournament-info");
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(opened) << "the sit-and-go's table";
    EXPECT_TRUE(seatedShown) << "the players at the sit-and-go's table";
    EXPECT_TRUE(clicked) << "the tournament button on the table";
    std::string all;
    for (const std::string& r : rows)
        all += r + " ";
    EXPECT_TRUE(listed) << all;
    EXPECT_TRUE(has(rows, "blinds")) << all;
    // The room tells the level's blinds to the table's watchers.
    EXPECT_FALSE(blinds.empty());
    EXPECT_NE(blinds, "0/0");
    EXPECT_TRUE(shot);
}

TEST(TableTournamentInfoFlow, TheTablesStakesTextFollowsEachBlindsRaise)
{
    // The blinds rise after every hand; the bots play at the test pace.
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--hands-per-level", "1", "--move-seconds", "2"},
        {{kPlayer, kPassword, "", ""}});
    std::string first;
    std::string raisedLine;
    std::string after;
    std::string expectedBlind;
    bool raised = false;
    bool followed = false;
    bool popupShown = false;
    std::string popupOverlap;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            Poker::cc::CAppManager& manager = *program.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(program, kPlayer, kPassword))
                return 4;
            model->requestTournamentsList(-1, manager.requester());
            if (!programtest::waitUntil(
                    [&] { return model->tournamentsStore()->getTournamentInfo(kSitAndGo).m_id == kSitAndGo; },
                    roomtest::kLimit))
                return 4;
            model->requestRegisterInTournament(kSitAndGo, 0, lum::base::CStringUtf8(), 0,
                                               manager.requester());
            if (!programtest::waitUntil([] { return tournamentWindow() != nullptr; }, roomtest::kLimit))
                return 5;
            const auto stakesText = []
            {
                lum::base::CStringUtf8 text;
                if (Poker::forms::CTableDialog* window = tournamentWindow();
                    window != nullptr && window->graphicsData() != nullptr)
                    window->graphicsData()->m_tableStakesText.getText(text);
                return text.toStdString();
            };
            const auto chat = []
            {
                Poker::forms::CTableDialog* window = tournamentWindow();
                auto* view = window != nullptr
                                 ? dynamic_cast<Poker::scl::IRichEdit*>(window->controlAt("/chatwindow"))
                                 : nullptr;
                return view != nullptr ? view->textWithImageNames().toStdString() : std::string();
            };
            programtest::waitUntil(
                [&]
                {
                    first = stakesText();
                    return !first.empty();
                },
                roomtest::kLimit);
            // The dealer tells the raise; the stakes text then shows the level's blinds.
            raised = programtest::waitUntil(
                [&]
                {
                    const std::string text = chat();
                    const size_t at = text.find("have been raised");
                    if (at == std::string::npos)
                        return false;
                    raisedLine = text.substr(at > 60 ? at - 60 : 0, 80);
                    return true;
                },
                roomtest::kLimit);
            // The same line over the table, clear of the pot box, the logo and the board.
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = tournamentWindow();
                    if (window == nullptr)
                        return false;
                    popupOverlap = popupOverlaps(*window, "have been raised", popupShown);
                    return popupShown;
                },
                std::chrono::seconds(5));
            followed = programtest::waitUntil(
                [&]
                {
                    const Poker::cdm::CTournamentLevelInfo level =
                        model->tournamentsStore()->getLevel(kSitAndGo);
                    expectedBlind = std::to_string(level.currentBigBlind);
                    after = stakesText();
                    return after != first && after.find(expectedBlind) != std::string::npos;
                },
                roomtest::kLimit);
            if (Poker::forms::CTableDialog* window = tournamentWindow())
                programtest::saveShot(window, "table-tournament-blinds-raised");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(first.empty()) << "no stakes text at the sit-and-go's table";
    ASSERT_TRUE(raised) << "the dealer told no blinds raise";
    EXPECT_TRUE(popupShown) << "the raise over the table";
    EXPECT_EQ(popupOverlap, "") << "the dealer's line over the table overlaps";
    EXPECT_TRUE(followed) << "after \"" << raisedLine << "\" the stakes text reads \"" << after
                          << "\", as at the start (\"" << first << "\"), not the level's big blind "
                          << expectedBlind;
}

} // namespace screentabletournamentinfotest
