// The program at the default room's 2-7 Pineapple and progressive Pineapple tables: the player
// finds each on its tab of the lobby's Chinese tab, opens it from its row, takes a free seat and
// drags the cards dealt into the rows turn by turn (two of three a Pineapple turn, the third
// discarded) and presses Play, until the hand is scored and still shows: "table-27pineapple-result.png",
// "table-progressive-result.png". At the progressive table the first hand's cards are stacked so
// that the player's plan puts a pair of queens in front of sound rows: the next hand is his
// fantasy hand, its fourteen cards shown face up to arrange in one turn
// ("table-progressive-fantasy.png"), placed by clicks on the rows and scored
// ("table-progressive-fantasy-result.png").

#include "tableflowsupport.h"
#include "tablelayoutsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "logic/cardutils.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"
#include "table/ctablegraphicsscenebase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace screentablepineapplekindstest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"arranger", "arr4nger", "", ""};
constexpr int kChinesePlay = 21;
constexpr uint32_t kVaila = 21;
constexpr uint32_t kWestray = 22;

// Clicks the lobby's shown, enabled button with the caption; whether there was one.
using programtest::clickLobbyCaption;
using programtest::lobbyStaticText;

const Poker::CClientGameState& drawn(Poker::forms::CTableDialog& window)
{
    return static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper()).drawingState();
}

Poker::gui::CTableGraphicsData* graphicsOf(Poker::forms::CTableDialog& window)
{
    return dynamic_cast<Poker::gui::CTableGraphicsData*>(window.graphicsData());
}

// The hand is scored, the player dealt in.
bool ownHandScored(const Poker::CClientGameState& s)
{
    return s.m_tableState >= 2 && s.m_clientIdx < s.m_seats.size() && !s.m_chineseP2PResults.empty() &&
           (s.m_seats[s.m_clientIdx].m_stateFlags & Poker::CBaseSeat::kDealt) != 0;
}

bool ownTurn(const Poker::CClientGameState& s)
{
    return s.m_clientIdx < s.m_seats.size() && s.m_activeIdx == s.m_clientIdx &&
           s.m_availableActions.count(kChinesePlay) != 0;
}

// The back-most row with room for a card; -1 when every row is full.
int backmostRowWithRoom(const Poker::gui::CTableGraphicsData& graphics)
{
    int row = 2;
    while (row >= 0 && graphics.m_chineseRows[size_t(row)].size() >= graphics.rowCapacity(row))
        --row;
    return row;
}

// A point of the table window on the row, right of the cards it holds; none: (-1, -1).
QPoint freeRowPoint(Poker::forms::CTableDialog& window, int row)
{
    Poker::gui::CTableGraphicsData* graphics = graphicsOf(window);
    QWidget* widget = programtest::widgetOf(&window);
    if (graphics == nullptr || widget == nullptr)
        return QPoint(-1, -1);
    QPoint found(-1, -1);
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint at(x, y);
            if (graphics->rowAtPoint(at) == row && graphics->placedCardAtPoint(at) == -1)
                found = QPoint(x, y); // the last such point lies at the row's free end
        }
    return found;
}

// A point of the table window where the card still to place shows (the one nearest the middle of
// its visible part); none: (-1, -1).
QPoint unplacedCardPoint(Poker::forms::CTableDialog& window, int card)
{
    Poker::gui::CTableGraphicsData* graphics = graphicsOf(window);
    QWidget* widget = programtest::widgetOf(&window);
    if (graphics == nullptr || widget == nullptr)
        return QPoint(-1, -1);
    std::vector<QPoint> points;
    for (int y = 0; y < widget->height(); y += 3)
        for (int x = 0; x < widget->width(); x += 3)
            if (graphics->unplacedCardAtPoint(Poker::scl::CPoint(x, y)) == card)
                points.emplace_back(x, y);
    if (points.empty())
        return QPoint(-1, -1);
    QPoint middle;
    for (const QPoint& p : points)
        middle += p;
    middle /= int(points.size());
    return *std::min_element(points.begin(), points.end(),
                             [&](const QPoint& a, const QPoint& b)
                             { return (a - middle).manhattanLength() < (b - middle).manhattanLength(); });
}

void moveHeld(QWidget* widget, const QPoint& at)
{
    QCursor::setPos(widget->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Drags the card from where it shows onto the row with the left button held, in small steps as a
// hand moves the mouse; whether the row holds the card after the release.
bool dragCardToRow(uint32_t tableId, int card, int row)
{
    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
    if (window == nullptr || graphicsOf(*window) == nullptr)
        return false;
    const QPoint from = unplacedCardPoint(*window, card);
    const QPoint to = freeRowPoint(*window, row);
    QWidget* widget = programtest::widgetOf(window);
    if (from.x() < 0 || to.x() < 0 || widget == nullptr)
        return false;
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
    {
        moveHeld(widget, from + (to - from) * i / steps);
        QTest::qWait(10);
    }
    window = programtest::tableWindow(tableId);
    widget = window != nullptr ? programtest::widgetOf(window) : nullptr;
    if (widget == nullptr)
        return false;
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    Poker::gui::CTableGraphicsData* graphics = graphicsOf(*window);
    if (graphics == nullptr)
        return false;
    const std::vector<int>& cards = graphics->m_chineseRows[size_t(row)];
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

Poker::gui::CWidgetActionButton* playButton(Poker::forms::CTableDialog& window)
{
    for (const auto& button : window.actionButtons())
        if (button->isWindow() && !button->isHidden() && button->action() == kChinesePlay)
            return button.get();
    return nullptr;
}

// Presses Play; whether it was there to press.
bool pressPlay(Poker::forms::CTableDialog& window)
{
    window.EnableControls();
    Poker::gui::CWidgetActionButton* play = playButton(window);
    return play != nullptr && programtest::click(play);
}

// The own seat's cards still to place that show face up: their count when every one of them is
// known and drawn; else 0.
size_t unplacedShownFaceUp(Poker::forms::CTableDialog& window)
{
    const Poker::CClientGameState& s = drawn(window);
    Poker::gui::CTableGraphicsData* graphics = graphicsOf(window);
    const Poker::gui::CTableGraphicsSceneBase* scene = window.graphicsScene();
    if (graphics == nullptr || scene == nullptr || s.m_clientIdx >= s.m_seats.size())
        return 0;
    const auto& unplaced = graphics->m_unplacedCards;
    if (std::count_if(unplaced.begin(), unplaced.end(), [](int c) { return c >= 0; }) !=
        long(unplaced.size()))
        return 0;
    size_t shown = 0;
    if (const auto it = scene->m_allCards.find(s.m_clientIdx); it != scene->m_allCards.end())
        for (const auto& card : it->second)
            if (card.item != nullptr && card.item->isVisible() && card.item->opacity() > 0.5)
                ++shown;
    return shown == unplaced.size() + graphics->placedCount() ? unplaced.size() : 0;
}

std::string cardsText(const std::vector<int>& cards)
{
    std::string text;
    for (const int c : cards)
        text += (c < 0 ? std::string("?") : Poker::cardToString(c).toStdString()) + " ";
    return text;
}

// What is wrong with the player's discards as the table shows them: the cards left unplaced at
// each Play, one item each, none over a card of any seat; empty when nothing is.
std::string discardsFault(Poker::forms::CTableDialog& window, const std::vector<int>& expected)
{
    const Poker::gui::CTableGraphicsData* graphics = graphicsOf(window);
    const auto* scene = dynamic_cast<const Poker::gui::CTableGraphicsScene*>(window.graphicsScene());
    if (graphics == nullptr || scene == nullptr)
        return "no table drawn";
    if (graphics->m_discardedCards != expected)
        return "discards held: " + cardsText(graphics->m_discardedCards) +
               "; left unplaced: " + cardsText(expected);
    if (scene->m_discardItems.size() != expected.size())
        return std::to_string(scene->m_discardItems.size()) + " discards drawn of " +
               std::to_string(expected.size()) +
               (graphics->m_hasDiscardCardsPos ? "" : " (no discard place)");
    for (const auto& discard : scene->m_discardItems)
    {
        if (discard.item == nullptr || !discard.item->isVisible())
            return "a discard not shown";
        const QRectF at = discard.item->sceneBoundingRect();
        for (const auto& [seat, cards] : scene->m_allCards)
            for (const auto& card : cards)
                if (card.item != nullptr && card.item->isVisible() &&
                    at.intersects(card.item->sceneBoundingRect()))
                    return "discard " + std::to_string(discard.slot) + " lies over card " +
                           std::to_string(card.slot) + " of seat " + std::to_string(seat);
    }
    return std::string();
}

struct CKindTable
{
    uint32_t id;
    int gameType;
    const char* tab;
    const char* shotPrefix;
};

// Logs in, finds the table on its tab of the Chinese tab (the only one of its kind), opens it by a
// double click on its row and takes a free seat; 0, or the step that failed (3 to 6).
int sitAtTable(CTableWindows& windows, const CKindTable& table, std::string& seen,
               programtest::SSeatBuyIn& buyIn)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
        return 3;
    manager.gameOptions()->setAnimation(false);
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    if (!programtest::waitUntil([&] { return clickLobbyCaption(lobby, "Chinese"); }, roomtest::kLimit))
        return 4;
    const bool listed = programtest::waitUntil(
        [&]
        {
            clickLobbyCaption(lobby, table.tab);
            seen =
                lobbyStaticText(lobby, "/lbltableslist") + " tab " + std::to_string(lobby.activeTabIndex());
            return seen.rfind("Tables: 1 ", 0) == 0;
        },
        roomtest::kLimit);
    if (!listed)
        return 4;
    const bool opened = programtest::waitUntil(
        [&]
        {
            Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
            auto* view = grid ? qobject_cast<QTableView*>(programtest::widgetOf(grid)) : nullptr;
            if (programtest::tableWindow(table.id) == nullptr && view != nullptr &&
                view->model() != nullptr && view->model()->rowCount() == 1)
            {
                const QPoint point = view->visualRect(view->model()->index(0, 0)).center();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            }
            return programtest::tableWindow(table.id) != nullptr;
        },
        roomtest::kLimit);
    if (!opened)
        return 5;
    buyIn = programtest::buyInAtFreeSeat(table.id);
    if (!programtest::waitUntil(
            [&]
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(table.id);
                return window != nullptr && window->isPlayerSeated();
            },
            roomtest::kLimit))
        return 6;
    programtest::closeTablePopUp(table.id);
    return 0;
}

// How one hand was played: the turns' placed and left cards, the Play presses, the drags that
// placed a card and those that did not.
struct CHandPlay
{
    uint32_t gameId = 0;
    std::string turns;
    int plays = 0;
    int placed = 0;
    int missed = 0;
    size_t scoredCards = 0;
    std::string fault;
};

// The row the plan gives the card: 0 front, 1 middle, 2 back, -1 discarded; -2 when it names none.
using CPlan = std::map<int, int>;

int plannedRow(const CPlan& plan, int card)
{
    const auto it = plan.find(card);
    return it == plan.end() ? -2 : it->second;
}

// Plays the player's turns of the next hand he is dealt into after the hand given (0: any) by drags
// of the cards dealt: by the plan when one is given, else each card to the back-most row with room
// until a drag places no more; then Play. True once that hand is scored.
bool playHandByDrags(uint32_t tableId, uint32_t after, const CPlan* plan, CHandPlay& play)
{
    bool full = false;
    bool turnChecked = false;
    std::vector<int> discarded;
    return programtest::waitUntil(
        [&]
        {
            Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
            Poker::gui::CTableGraphicsData* graphics = window ? graphicsOf(*window) : nullptr;
            if (graphics == nullptr)
                return false;
            const Poker::CClientGameState& s = drawn(*window);
            if (s.m_gameId == after || s.m_gameId == 0)
                return false;
            if (play.gameId != 0 && s.m_gameId != play.gameId)
            {
                play.fault = "hand " + std::to_string(play.gameId) + " went by unscored";
                return true;
            }
            if (ownHandScored(s) && play.gameId != 0)
            {
                play.scoredCards = s.m_seats[s.m_clientIdx].m_cards.chineseHandCardsTotalCnt();
                if (const std::string fault = discardsFault(*window, discarded); !fault.empty())
                    play.fault = "scored: " + fault;
                return true;
            }
            if (!ownTurn(s))
            {
                full = false;
                return false;
            }
            play.gameId = s.m_gameId;
            if (!turnChecked)
            {
                turnChecked = true;
                if (const std::string fault = discardsFault(*window, discarded); !fault.empty())
                {
                    play.fault = "turn " + std::to_string(play.plays + 1) + ": " + fault;
                    return true;
                }
            }
            int card = -1, row = -1;
            if (plan != nullptr)
                for (const int c : graphics->m_unplacedCards)
                {
                    const int r = plannedRow(*plan, c);
                    if (r == -2)
                    {
                        play.fault =
                            "a card the stacked deck does not hold: " + Poker::cardToString(c).toStdString();
                        return true;
                    }
                    if (r >= 0 && card == -1)
                    {
                        card = c;
                        row = r;
                    }
                }
            else if (graphics->hasUnplacedCards() && !full)
            {
                card = graphics->m_unplacedCards.front();
                row = backmostRowWithRoom(*graphics);
            }
            if (card != -1 && row >= 0)
            {
                if (dragCardToRow(tableId, card, row))
                    ++play.placed;
                else
                {
                    ++play.missed;
                    full = plan == nullptr;
                }
                return false;
            }
            const std::vector<int> left = graphics->m_unplacedCards;
            const size_t unplaced = left.size();
            const size_t placed = graphics->placedCount();
            if (pressPlay(*window))
            {
                ++play.plays;
                discarded.insert(discarded.end(), left.begin(), left.end());
                turnChecked = false;
                play.turns += std::to_string(placed) + "+" + std::to_string(unplaced) + " ";
                full = false;
            }
            return false;
        },
        std::chrono::seconds(150));
}

// The felt's texts that run under the grid of the cards still to come, which is drawn over them.
std::string textsUnderTheGrid(Poker::forms::CTableDialog& window)
{
    Poker::gui::CTableGraphicsData* graphics = graphicsOf(window);
    if (graphics == nullptr)
        return "no table graphics";
    const Poker::scl::CImageWithPoint& back = graphics->m_leavedCardsBackground;
    QImage whole(1, 1, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::black);
    const tablelayout::CInk grid{"cards to come", QRectF(back.x, back.y, back.width(), back.height()), whole};
    if (grid.rect.isEmpty())
        return "no grid of the cards to come";
    std::string found;
    const std::map<std::string, std::vector<tablelayout::CInk>> kinds = tablelayout::drawnKinds(window);
    const auto texts = kinds.find("texts");
    if (texts == kinds.end())
        return "no texts drawn";
    for (const tablelayout::CInk& text : texts->second)
        if (tablelayout::sharedPixels(text, grid) > 4)
            found += text.what + " under the grid; ";
    return found;
}

// The scored hand still shows once the window is at rest: the table has not moved on to the next.
// Its felt's texts clear of the grid of the cards to come go in under.
bool scoredHandShows(uint32_t tableId, uint32_t gameId, const char* shot, std::string& seen,
                     std::string& under)
{
    programtest::waitForTableDrawn(tableId, "the scored hand", true);
    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
    if (window == nullptr)
        return false;
    const Poker::CClientGameState& s = drawn(*window);
    seen = "hand " + std::to_string(s.m_gameId) + " state " + std::to_string(s.m_tableState);
    if (s.m_gameId != gameId || !ownHandScored(s))
        return false;
    under += textsUnderTheGrid(*window);
    return programtest::saveWithPanels(*window, shot);
}

// The cards by their names, each to its row ('F' front, 'M' middle, 'B' back, 'x' discarded).
CPlan planOf(const std::vector<std::pair<const char*, char>>& cards, std::string& deck)
{
    CPlan plan;
    for (const auto& [name, row] : cards)
    {
        const std::string text(name);
        const std::string rank = text[0] == 'T' ? "10" : text.substr(0, 1);
        const int card =
            Poker::makeCard(Poker::rankFromShortName(lum::base::CStringUtf8(rank.c_str())),
                            Poker::suitFromLetter(lum::base::CStringUtf8(text.substr(1).c_str())));
        plan[card] = row == 'F' ? 0 : row == 'M' ? 1 : row == 'B' ? 2 : -1;
        deck += (deck.empty() ? "" : ",") + text;
    }
    return plan;
}

} // namespace

// The 2-7 Pineapple table of the default room, reached from its tab, played to its scoring by drags.
TEST(TablePineappleKinds, TheTwoSevenTableIsReachedAndItsHandArrangedByDragsAndScored)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "50", "--hand-pause-ms", "500", "--move-seconds", "600"}, {kPlayer});
    const CKindTable table{kVaila, 'L', "OFC 2-7 Pineapple", "27pineapple"};
    programtest::SSeatBuyIn buyIn;
    std::string seen, shown, under;
    CHandPlay play;
    bool scored = false, shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, table, seen, buyIn); sat != 0)
                return sat;
            scored = playHandByDrags(table.id, 0, nullptr, play);
            if (!scored || !play.fault.empty())
                return 7;
            shot = scoredHandShows(table.id, play.gameId, "table-27pineapple-result", shown, under);
            return 0;
        });
    EXPECT_EQ(status, 0) << "the list: " << seen;
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(scored) << play.fault << "; placed " << play.placed << ", plays " << play.plays << " at "
                        << play.turns;
    EXPECT_EQ("", play.fault);
    EXPECT_EQ(play.placed, 13) << play.turns;
    EXPECT_EQ(play.plays, 5) << play.turns;
    EXPECT_EQ(play.turns, "5+0 7+1 9+1 11+1 13+1 ");
    EXPECT_EQ(play.scoredCards, 13u);
    EXPECT_TRUE(shot) << "the scored hand did not stay up: " << shown;
    EXPECT_EQ("", under);
}

// The progressive table of the default room: the first hand's cards are stacked (the player's
// and the bot's alike, whichever is dealt first) so that the player's plan makes queens in front,
// kings in the middle and aces at the back; dragged so and scored, the next hand is his fantasy
// hand: fourteen cards face up in one turn, thirteen placed by clicks on the rows, one discarded.
TEST(TablePineappleKinds, TheProgressiveTableGivesQueensInFrontAFantasyHandOfFourteenInOneTurn)
{
    // Dealt in turns from the seat left of the button: five each, then three each four times.
    std::string deck;
    const CPlan plan =
        planOf({{"Qs", 'F'}, {"Qh", 'F'}, {"Ks", 'M'}, {"Kh", 'M'}, {"As", 'B'}, {"Qd", 'F'}, {"Qc", 'F'},
                {"Kd", 'M'}, {"Kc", 'M'}, {"Ad", 'B'}, {"Ah", 'B'}, {"2c", 'M'}, {"Jd", 'x'}, {"Ac", 'B'},
                {"2d", 'M'}, {"Td", 'x'}, {"3c", 'M'}, {"4d", 'M'}, {"Jh", 'x'}, {"3d", 'M'}, {"4h", 'M'},
                {"Th", 'x'}, {"5c", 'B'}, {"6d", 'B'}, {"Js", 'x'}, {"5d", 'B'}, {"6h", 'B'}, {"Ts", 'x'},
                {"7c", 'B'}, {"8h", 'F'}, {"Jc", 'x'}, {"7d", 'B'}, {"8c", 'F'}, {"Tc", 'x'}},
               deck);
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "500", "--move-seconds",
                                         "600", "--fault", "stack-table@22:" + deck},
                                        {kPlayer});
    const CKindTable table{kWestray, 'M', "OFC Progressive", "progressive"};
    programtest::SSeatBuyIn buyIn;
    std::string seen, shown, fantasyShown, under;
    CHandPlay first;
    bool scored = false, shot = false, fantasyDealt = false, fantasyShot = false, fantasyScored = false,
         fantasyResultShot = false;
    size_t fantasyCards = 0, faceUp = 0;
    int fantasyPlays = 0, fantasyPlaced = 0;
    uint32_t fantasyHand = 0;
    size_t fantasyScoredCards = 0;
    std::vector<int> fantasyDiscards;
    std::string fantasyDiscardsFault;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, table, seen, buyIn); sat != 0)
                return sat;
            scored = playHandByDrags(table.id, 0, &plan, first);
            if (!scored || !first.fault.empty())
                return 7;
            shot = scoredHandShows(table.id, first.gameId, "table-progressive-result", shown, under);
            // The next hand: the whole fantasy hand to arrange at once.
            fantasyDealt = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(table.id);
                    Poker::gui::CTableGraphicsData* graphics = window ? graphicsOf(*window) : nullptr;
                    if (graphics == nullptr)
                        return false;
                    const Poker::CClientGameState& s = drawn(*window);
                    if (s.m_gameId == first.gameId || !ownTurn(s))
                        return false;
                    fantasyHand = s.m_gameId;
                    fantasyCards = graphics->m_unplacedCards.size();
                    faceUp = unplacedShownFaceUp(*window);
                    return faceUp == fantasyCards && fantasyCards > 0;
                },
                roomtest::kLimit);
            if (!fantasyDealt)
                return 8;
            programtest::waitForTableDrawn(table.id, "the fantasy hand dealt");
            if (Poker::forms::CTableDialog* window = programtest::tableWindow(table.id))
                fantasyShot = programtest::saveWithPanels(*window, "table-progressive-fantasy");
            fantasyScored = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(table.id);
                    Poker::gui::CTableGraphicsData* graphics = window ? graphicsOf(*window) : nullptr;
                    if (graphics == nullptr)
                        return false;
                    const Poker::CClientGameState& s = drawn(*window);
                    if (s.m_gameId != fantasyHand)
                        return s.m_gameId != first.gameId; // gone by: fails below
                    if (ownHandScored(s))
                    {
                        fantasyScoredCards = s.m_seats[s.m_clientIdx].m_cards.chineseHandCardsTotalCnt();
                        fantasyDiscardsFault = discardsFault(*window, fantasyDiscards);
                        return true;
                    }
                    if (!ownTurn(s))
                        return false;
                    const int row = backmostRowWithRoom(*graphics);
                    if (graphics->hasUnplacedCards() && row >= 0)
                    {
                        const size_t before = graphics->placedCount();
                        programtest::clickAt(programtest::widgetOf(window), freeRowPoint(*window, row));
                        fantasyPlaced += graphics->placedCount() > before ? 1 : 0;
                        return false;
                    }
                    const std::vector<int> left = graphics->m_unplacedCards;
                    if (pressPlay(*window))
                    {
                        ++fantasyPlays;
                        fantasyDiscards.insert(fantasyDiscards.end(), left.begin(), left.end());
                    }
                    return false;
                },
                std::chrono::seconds(150));
            if (fantasyScored)
                fantasyResultShot = scoredHandShows(table.id, fantasyHand, "table-progressive-fantasy-result",
                                                    fantasyShown, under);
            return 0;
        });
    EXPECT_EQ(status, 0) << "the list: " << seen;
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(scored) << first.fault << "; placed " << first.placed << ", plays " << first.plays << " at "
                        << first.turns;
    EXPECT_EQ("", first.fault);
    EXPECT_EQ(first.placed, 13) << first.turns;
    EXPECT_EQ(first.turns, "5+0 7+1 9+1 11+1 13+1 ");
    EXPECT_EQ(first.scoredCards, 13u);
    EXPECT_TRUE(shot) << "the scored hand did not stay up: " << shown;
    EXPECT_TRUE(fantasyDealt) << fantasyCards << " cards to place, " << faceUp << " face up";
    EXPECT_EQ(fantasyCards, 14u) << "queens in front earn fourteen cards";
    EXPECT_TRUE(fantasyShot);
    EXPECT_TRUE(fantasyScored) << "placed " << fantasyPlaced << ", plays " << fantasyPlays;
    EXPECT_EQ(fantasyPlaced, 13);
    EXPECT_EQ(fantasyPlays, 1) << "the fantasy hand is arranged in one turn";
    EXPECT_EQ(fantasyScoredCards, 13u);
    EXPECT_EQ(fantasyDiscards.size(), 1u);
    EXPECT_EQ(fantasyDiscardsFault, "");
    EXPECT_TRUE(fantasyResultShot) << "the scored fantasy hand did not stay up: " << fantasyShown;
    EXPECT_EQ("", under);
}

} // namespace screentablepineapplekindstest
