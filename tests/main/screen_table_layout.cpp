// The program against the local room, looked at as a player sees its tables: a 6-max Omaha hand
// with the dealer button at the player's seat ("table-omaha-dealer.png"), the banner of a won hand
// beside the next hand's pot ("table-omaha-congratulation.png") and the rake a hand's end takes
// ("table-omaha-rake.png"), a 9-seat table with check
// badges and a pot, stacks in big blinds ("table-9-badges.png"), a Spin & Go table
// ("table-spin-caption.png") and a sit-and-go table with rebuys ("table-tourney-caption.png"). In
// each, what the scene paints and the window's controls must not meet where they should not: the
// painted pixels of two things are compared, not their boxes.

#include "tableflowsupport.h"
#include "tablelayoutsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/lobbygames/cspinandgopanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gamestate/cclientseat.h"
#include "table/cgamedatahelperbase.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsscenebase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace screentablelayouttest
{

namespace
{

using Poker::gui::CTableGraphicsSceneBase;
using tablelayout::overlaps;

const char* const kPlayer = "looker";
const char* const kPassword = "l00ker";

bool ownTurn(const Poker::CClientGameStateBase& s)
{
    return s.m_clientIdx < s.m_seats.size() && s.m_activeIdx == s.m_clientIdx &&
           !s.m_availableActions.empty();
}

// At the own turn the button for a check, else a blind, else a call is pressed with the mouse once
// per turn; whether it was.
bool checkOrCallOwnTurn(Poker::forms::CTableDialog& window, std::set<std::string>& pressed)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    if (!ownTurn(s))
        return false;
    for (int action : {2, 7, 6, 3})
    {
        if (s.m_availableActions.count(action) == 0)
            continue;
        const std::string key = std::to_string(s.m_gameId) + "/" + std::to_string(s.m_desk.cards(0).size()) +
                                "/" + std::to_string(action);
        if (pressed.count(key) != 0)
            return false;
        for (const auto& button : window.actionButtons())
            if (button && programtest::shown(button.get()) && button->action() == action &&
                programtest::click(button.get()))
            {
                pressed.insert(key);
                return true;
            }
        return false;
    }
    return false;
}

bool actionButtonsShown(Poker::forms::CTableDialog& window)
{
    for (const auto& button : window.actionButtons())
        if (button && programtest::shown(button.get()))
            return true;
    return false;
}

size_t shownCount(const CTableGraphicsSceneBase::ItemMap& items)
{
    size_t n = 0;
    for (const auto& entry : items)
        n += entry.second != nullptr && entry.second->isVisible() ? 1 : 0;
    return n;
}

// Sits the player at the table by a click on a free seat and the buy-in's OK; whether he is seated.
bool sitByClick(uint32_t tableId)
{
    const programtest::SSeatBuyIn buyIn = programtest::buyInAtFreeSeat(tableId);
    if (!buyIn.okPressed)
        ADD_FAILURE() << "the buy-in at a free seat; saw " << buyIn.seen;
    return programtest::waitUntil(
        [&]
        {
            Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
            return w != nullptr && w->isPlayerSeated();
        },
        roomtest::kLimit);
}

// The texts of the window's shown controls and of the shown texts its scene draws.
std::vector<std::string> shownTexts(Poker::forms::CTableDialog& window)
{
    std::vector<std::string> texts;
    if (QWidget* form = programtest::widgetOf(&window))
        for (QWidget* child : form->findChildren<QWidget*>())
            if (Poker::scl::IWindow* control = Poker::scl::IWindow::windowFromQObject(child);
                control != nullptr && child->isVisible() && !control->text().empty())
                texts.emplace_back(control->text().c_str());
    if (CTableGraphicsSceneBase* scene = window.graphicsScene();
        scene != nullptr && scene->scene() != nullptr)
        for (QGraphicsItem* item : scene->scene()->items())
            if (item->type() == Poker::gui::CQtGraphicsCustomTextItem::kType && item->isVisible())
                texts.emplace_back(static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(item)
                                       ->graphicsText()
                                       .rawText()
                                       .c_str());
    return texts;
}

// What a case saw at its table.
struct CLook
{
    bool opened = false;
    bool seated = false;
    bool met = false;
    bool shot = false;
    std::string seen;
    std::string overlaps;
    std::vector<std::string> texts;
    bool rakeBox = false;
};

// How a case looks at a cash table: more room arguments, a look at the window at each turn of the
// wait, and whether what it wants must come at the own turn.
struct CCashLook
{
    std::vector<std::string> roomArgs;
    std::function<void(Poker::forms::CTableDialog&)> everyLook;
    bool atOwnTurn = true;
};

// Sits at the cash table of the room and plays (check, else call) until the table at rest (at the
// own turn, unless the case says otherwise) shows what wanted asks for; then looks for overlaps
// and saves the picture.
CLook lookAtCashTable(const char* roomXml, uint32_t tableId, char game, bool stacksInBigBlinds,
                      const std::function<bool(Poker::forms::CTableDialog&, std::string&)>& wanted,
                      const char* shotName, const CCashLook& how = CCashLook())
{
    // The bots check, else call; the player has all the time he needs.
    std::vector<std::string> args{"--bot-delay-ms", "100", "--hand-pause-ms", "400",
                                  "--move-seconds", "600", "--fixed-chance",  "20"};
    args.insert(args.end(), how.roomArgs.begin(), how.roomArgs.end());
    programtest::CRoomWithContent setup(args, {{kPlayer, kPassword, "", ""}}, roomXml);
    CLook look;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            windows.m_manager->gameOptions()->setAnimation(false);
            windows.m_manager->gameOptions()->setConvertTableFundsToBB(stacksInBigBlinds);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, game, [&](const Poker::CTableInfo& t) { return t.m_tableId == tableId; });
            look.opened = table.m_tableId != 0 && programtest::openTableWindow(windows, table) != nullptr;
            if (!look.opened)
                return 5;
            look.seated = sitByClick(tableId);
            if (!look.seated)
                return 6;
            std::set<std::string> pressed;
            look.met = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                    if (w == nullptr)
                        return false;
                    std::string rest;
                    if (programtest::closePopUp(*w))
                        return false;
                    if (how.everyLook)
                        how.everyLook(*w);
                    const bool turn = ownTurn(w->dataHelper()->drawingStateBase()) && actionButtonsShown(*w);
                    if ((turn || !how.atOwnTurn) && programtest::tableDrawn(tableId, rest, true) &&
                        wanted(*w, look.seen))
                        return true;
                    checkOrCallOwnTurn(*w, pressed);
                    return false;
                },
                std::chrono::seconds(120));
            return programtest::withTableWindow(tableId,
                                                [&](Poker::forms::CTableDialog& w)
                                                {
                                                    look.overlaps = overlaps(w);
                                                    look.shot = programtest::saveShot(&w, shotName);
                                                    const QGraphicsItem* rake =
                                                        w.graphicsScene()->m_rakeInfoItem;
                                                    look.rakeBox = rake != nullptr && rake->isVisible();
                                                    return true;
                                                })
                       ? 0
                       : 7;
        });
    EXPECT_EQ(status, 0);
    return look;
}

// The pixels of the window's composed background in the box that differ from the table's plain
// background pictures there (the spin-and-go backgrounds, one over the other).
int spinBackgroundChangedPixels(Poker::forms::CTableDialog& window, const QRect& box)
{
    auto* item = dynamic_cast<QGraphicsPixmapItem*>(window.graphicsScene()->m_backgroundItem);
    if (item == nullptr)
        return -1;
    const QImage drawn = item->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage plain(drawn.size(), QImage::Format_ARGB32);
    plain.fill(Qt::transparent);
    {
        QPainter painter(&plain);
        for (const char* name : {"spin-and-go-table-bg.png", "background-spin-and-go.png"})
            painter.drawImage(0, 0, QImage(QString(KAV_CONTENT_DIR) + "/skins/table/base/img/" + name));
    }
    int changed = 0;
    for (int y = box.top(); y <= box.bottom() && y < drawn.height(); ++y)
        for (int x = box.left(); x <= box.right() && x < drawn.width(); ++x)
        {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = plain.pixelColor(x, y);
            changed += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                   std::abs(a.blue() - b.blue()) >
                               24
                           ? 1
                           : 0;
        }
    return changed;
}

// A control of the window in scene pixels (empty when it has none of the id).
QRectF controlInScene(Poker::forms::CTableDialog& window, int ctrlId)
{
    auto* view = qobject_cast<QGraphicsView*>(window.graphicsScene()->view());
    QWidget* form = programtest::widgetOf(&window);
    Poker::scl::IWindow* control = window.findChildWindow(ctrlId);
    QWidget* widget = control != nullptr ? programtest::widgetOf(control) : nullptr;
    if (view == nullptr || form == nullptr || widget == nullptr)
        return QRectF();
    const QPoint topLeft = view->viewport()->mapFrom(form, widget->mapTo(form, QPoint(0, 0)));
    return view->mapToScene(QRect(topLeft, widget->size())).boundingRect();
}

// The places a spin table gives its congratulation plate, logo plate, prize and dealer's line:
// each pair that meets, one line each ("" for none).
std::string spinPlacesMeeting(Poker::forms::CTableDialog& window)
{
    constexpr int kPopupInfoId = 11656;
    const auto box = [](const Poker::scl::CImageWithPoint& image)
    { return image.isEmpty() ? QRectF() : QRectF(image.x, image.y, image.width(), image.height()); };
    const Poker::gui::CTableGraphicsDataBase& d = *window.graphicsData();
    const std::vector<std::pair<std::string, QRectF>> places = {
        {"congratulation plate", box(d.m_congratulationImage)},
        {"logo plate", box(d.m_tableLogo)},
        {"prize", box(d.m_tableInfoImage)},
        {"dealer's line", controlInScene(window, kPopupInfoId)}};
    std::string met;
    for (size_t i = 0; i < places.size(); ++i)
    {
        if (places[i].second.isEmpty())
            met += places[i].first + " has no place\n";
        for (size_t j = i + 1; j < places.size(); ++j)
            if (places[i].second.intersects(places[j].second))
                met += places[i].first + " meets " + places[j].first + "\n";
    }
    return met;
}

// The first shown table window of the tournament kind that passes the test (null: none).
Poker::forms::CTableDialog* tournamentTable(Poker::cdm::CClientDataModel& model, char prizeDistribution)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window =
                dynamic_cast<Poker::forms::CTableDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            window != nullptr && window->isWindow() && window->dataHelper() != nullptr &&
            window->dataHelper()->tableInfo().m_tour != 0 &&
            (prizeDistribution == 0 || model.tournamentsStore()
                                               ->getTournamentInfo(window->dataHelper()->tableInfo().m_tour)
                                               .m_prizeDistribution == prizeDistribution))
            return window;
    return nullptr;
}

// Plays at the tournament's table (check, else call) until the player's turn shows its buttons on a
// table at rest; then looks for overlaps and saves the picture.
void lookAtTournamentTable(Poker::cdm::CClientDataModel& model, char prizeDistribution, const char* shotName,
                           CLook& look)
{
    look.opened = programtest::waitUntil([&] { return tournamentTable(model, prizeDistribution) != nullptr; },
                                         std::chrono::seconds(60));
    std::set<std::string> pressed;
    int turns = 0;
    look.met =
        look.opened &&
        programtest::waitUntil(
            [&]
            {
                Poker::forms::CTableDialog* w = tournamentTable(model, prizeDistribution);
                if (w == nullptr)
                    return false;
                const uint32_t tableId = w->dataHelper()->tableInfo().m_tableId;
                const Poker::CClientGameStateBase& s = w->dataHelper()->drawingStateBase();
                look.seated = look.seated || s.m_clientIdx < s.m_seats.size();
                std::string rest;
                if (programtest::closePopUp(*w))
                    return false;
                look.seen = "own turn " + std::to_string(ownTurn(s)) + ", buttons " +
                            std::to_string(actionButtonsShown(*w)) + ", turns " + std::to_string(turns);
                // The second turn: the first hand's pop-ups and a spin's prize draw have gone.
                if (ownTurn(s) && actionButtonsShown(*w) && turns >= 1 &&
                    !w->dataHelper()->m_spinAndGoDrawShown && programtest::tableDrawn(tableId, rest, true))
                    return true;
                if (checkOrCallOwnTurn(*w, pressed))
                    ++turns;
                return false;
            },
            std::chrono::seconds(120));
    if (Poker::forms::CTableDialog* w = tournamentTable(model, prizeDistribution))
    {
        look.overlaps = overlaps(*w);
        look.shot = programtest::saveShot(w, shotName);
        look.texts = shownTexts(*w);
        const QGraphicsItem* rake = w->graphicsScene()->m_rakeInfoItem;
        look.rakeBox = rake != nullptr && rake->isVisible();
    }
}

bool has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& t : texts)
        all += "[" + t + "]";
    return all;
}

// A six-seat Omaha cash table with two bots.
const char* const kSixSeatOmahaRoom = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="6" name="Fetlar" game="O" pot="P" money="R" sb="10" bb="20" seats="6" players="3"/>
</room>
)";

} // namespace

TEST(TableLayoutFlow, ASixSeatOmahaHandWithTheDealerButtonAtThePlayersSeatOverlapsNothing)
{
    const char* const room = kSixSeatOmahaRoom;
    const CLook look = lookAtCashTable(
        room, 6, 'O', false,
        [](Poker::forms::CTableDialog& w, std::string& seen)
        {
            const Poker::CClientGameStateBase& s = w.dataHelper()->drawingStateBase();
            const CTableGraphicsSceneBase* scene = w.graphicsScene();
            size_t ownCards = 0;
            for (const CTableGraphicsSceneBase::CardMap* cards :
                 {&scene->m_hiddenCards, &scene->m_shownCards, &scene->m_allCards})
                if (const auto own = cards->find(s.m_clientIdx); own != cards->end())
                    ownCards = std::max(ownCards, own->second.size());
            seen = "dealer " + std::to_string(s.m_dealerIdx) + ", own seat " + std::to_string(s.m_clientIdx) +
                   ", own cards drawn " + std::to_string(ownCards) + ", board " +
                   std::to_string(s.m_desk.cards(0).size());
            return s.m_dealerIdx == s.m_clientIdx && ownCards == 4 && s.m_desk.cards(0).size() >= 3 &&
                   scene->m_dealerButtonItem != nullptr && scene->m_dealerButtonItem->isVisible();
        },
        "table-omaha-dealer");
    EXPECT_TRUE(look.seated);
    EXPECT_TRUE(look.met) << "no flop at the own turn with the dealer button at the player's seat: "
                          << look.seen;
    EXPECT_TRUE(look.shot);
    EXPECT_EQ(look.overlaps, "");
}

// Every hand at the table is dealt so that all who stay in share the pot (a ten-high straight for
// each): the player wins his share and the table congratulates him, the banner clear of all else;
// once the next hand is dealt and its pot gathers, the banner is gone.
TEST(TableLayoutFlow, ASixSeatOmahaWinShowsItsBannerClearOfTheNextHandsPot)
{
    const char* const room = kSixSeatOmahaRoom;
    nettest::TempDir files;
    const std::string control = files.file("control");
    nettest::writeFile(control, "# nothing yet\n");
    CCashLook how;
    how.roomArgs = {"--control", control};
    how.atOwnTurn = false;
    // Four in the hand, one card of each round to each: T, 9, 3 and 4; the board 8 7 6 2 2 in
    // three suits. Each new hand stacks the next (the first round's suits in another order, so that
    // the room takes each as a new deck).
    uint32_t stackedAt = 0;
    int decks = 0;
    std::string suits = "cdhs";
    // The rake a hand's end takes, looked at once at rest.
    bool rakeSeen = false;
    bool rakeShot = false;
    std::string rakeOverlaps;
    // The banner of a won hand, looked at once at rest, and the hand it congratulates.
    uint32_t bannerHand = 0;
    bool bannerShot = false;
    std::string bannerOverlaps;
    how.everyLook = [&](Poker::forms::CTableDialog& w)
    {
        const QGraphicsItem* rake = w.graphicsScene()->m_rakeChipsItem;
        const QGraphicsItem* banner = w.graphicsScene()->m_congratulationItem;
        std::string rest;
        if (bannerHand == 0 && banner != nullptr && banner->isVisible() &&
            w.dataHelper()->drawingStateBase().m_gameId != 0 &&
            programtest::tableDrawn(w.dataHelper()->tableInfo().m_tableId, rest, true))
        {
            bannerHand = w.dataHelper()->drawingStateBase().m_gameId;
            bannerOverlaps = overlaps(w);
            bannerShot = programtest::saveShot(&w, "table-omaha-congratulation");
        }
        if (!rakeSeen && rake != nullptr && rake->isVisible() &&
            programtest::tableDrawn(w.dataHelper()->tableInfo().m_tableId, rest, true))
        {
            rakeSeen = true;
            rakeOverlaps = overlaps(w);
            rakeShot = programtest::saveShot(&w, "table-omaha-rake");
        }
        const Poker::CClientGameStateBase& s = w.dataHelper()->drawingStateBase();
        if (s.m_gameId == 0 || s.m_gameId == stackedAt || s.m_clientIdx >= s.m_seats.size())
            return;
        stackedAt = s.m_gameId;
        std::next_permutation(suits.begin(), suits.end());
        ++decks;
        std::string cards;
        for (const std::string& rank : {std::string("T") + suits[0], std::string("T") + suits[1],
                                        std::string("T") + suits[2], std::string("T") + suits[3]})
            cards += rank + ",";
        cards += "9c,9d,9h,9s,3c,3d,3h,3s,4c,4d,4h,4s,8s,7h,6d,2c,2s";
        nettest::writeFile(control, "stack-table@6:" + cards + "\n");
    };
    const CLook look = lookAtCashTable(
        room, 6, 'O', false,
        [&](Poker::forms::CTableDialog& w, std::string& seen)
        {
            const QGraphicsItem* banner = w.graphicsScene()->m_congratulationItem;
            const size_t potChips = shownCount(w.graphicsScene()->m_potChips);
            const uint32_t hand = w.dataHelper()->drawingStateBase().m_gameId;
            seen = std::string(banner == nullptr     ? "no banner"
                               : banner->isVisible() ? "banner shown"
                                                     : "banner hidden") +
                   ", pot chips " + std::to_string(potChips) + ", hand " + std::to_string(hand) +
                   ", banner of hand " + std::to_string(bannerHand);
            return rakeSeen && bannerHand != 0 && hand != 0 && hand != bannerHand && potChips >= 1;
        },
        "table-omaha-next-hand", how);
    EXPECT_TRUE(look.seated);
    EXPECT_NE(bannerHand, 0u) << "no congratulation after " << decks << " stacked decks";
    EXPECT_TRUE(bannerShot);
    EXPECT_EQ(bannerOverlaps, "") << "the congratulation banner";
    EXPECT_TRUE(look.met) << "no next hand's pot after the congratulation: " << look.seen;
    EXPECT_EQ(look.seen.find("banner shown"), std::string::npos)
        << "the banner stays into the next hand: " << look.seen;
    EXPECT_TRUE(look.shot);
    EXPECT_EQ(look.overlaps, "");
    EXPECT_TRUE(rakeSeen) << "no rake chips at a hand's end";
    EXPECT_TRUE(rakeShot);
    EXPECT_EQ(rakeOverlaps, "") << "the rake chips";
}

// The player keeps a note on every bot: each plate shows its notes icon beside its check badge.
TEST(TableLayoutFlow, ANineSeatTableWithCheckBadgesAndAPotInBigBlindsOverlapsNothing)
{
    const char* const room = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="R" sb="50" bb="100" seats="9" players="8"/>
</room>
)";
    CCashLook how;
    how.everyLook = [](Poker::forms::CTableDialog& w)
    {
        Poker::cc::CAppManager* manager = Poker::cc::CAppManager::instance();
        const Poker::CClientGameStateBase& s = w.dataHelper()->drawingStateBase();
        for (size_t i = 0; i < s.m_seats.size(); ++i)
        {
            const Poker::CClientSeat& seat = s.m_seats[i];
            if (manager != nullptr && i != s.m_clientIdx && seat.isOccupied() &&
                manager->findPlayerNote(seat.m_playerId) == nullptr)
                manager->setPlayerNote(seat.m_playerId, seat.m_nick, "Checks behind");
        }
    };
    const CLook look = lookAtCashTable(
        room, 1, 'H', true,
        [](Poker::forms::CTableDialog& w, std::string& seen)
        {
            const Poker::CClientGameStateBase& s = w.dataHelper()->drawingStateBase();
            const CTableGraphicsSceneBase* scene = w.graphicsScene();
            const size_t badges = shownCount(scene->m_actionBalloons);
            const size_t potChips = shownCount(scene->m_potChips);
            const size_t notes = shownCount(scene->m_notesIcons);
            seen = "badges " + std::to_string(badges) + ", pot chips " + std::to_string(potChips) +
                   ", board " + std::to_string(s.m_desk.cards(0).size()) + ", notes icons " +
                   std::to_string(notes);
            return s.m_desk.cards(0).size() >= 3 && badges >= 3 && potChips >= 1 && notes >= 8;
        },
        "table-9-badges", how);
    EXPECT_TRUE(look.seated);
    EXPECT_TRUE(look.met) << "no flop at the own turn with three check badges, a pot and the notes icons: "
                          << look.seen;
    EXPECT_TRUE(look.shot);
    EXPECT_EQ(look.overlaps, "");
    EXPECT_TRUE(look.rakeBox) << "a cash table shows its rake box";
}

TEST(TableLayoutFlow, ASitAndGoTableWithRebuysOverlapsNothing)
{
    constexpr uint32_t kRebuySitAndGo = 204;
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "100", "--hand-pause-ms", "400", "--move-seconds", "600", "--fixed-chance", "20"},
        {{kPlayer, kPassword, "", ""}});
    CLook look;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            manager.gameOptions()->setAnimation(false);
            model->requestTournamentsList(-1, manager.requester());
            if (!programtest::waitUntil(
                    [&] {
                        return model->tournamentsStore()->getTournamentInfo(kRebuySitAndGo).m_id ==
                               kRebuySitAndGo;
                    },
                    roomtest::kLimit))
                return 5;
            model->requestRegisterInTournament(kRebuySitAndGo, 0, lum::base::CStringUtf8(), 0,
                                               manager.requester());
            lookAtTournamentTable(*model, 0, "table-tourney-caption", look);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(look.opened) << "no table window of the sit-and-go";
    EXPECT_TRUE(look.seated);
    EXPECT_TRUE(look.met) << "no own turn with its buttons: " << look.seen;
    EXPECT_TRUE(look.shot);
    EXPECT_EQ(look.overlaps, "");
    // Rebuys are allowed; the room's levels go by hands, so it knows no time they end at: the
    // table shows no rebuy clock rather than one at zero.
    EXPECT_TRUE(has(look.texts, "Rebuys:")) << joined(look.texts);
    EXPECT_FALSE(has(look.texts, "Rebuy ends in:") && has(look.texts, "0 s")) << joined(look.texts);
    // A tournament table takes no rake: no rake box.
    EXPECT_FALSE(look.rakeBox);
    EXPECT_FALSE(has(look.texts, "Rake:")) << joined(look.texts);
}

// Registers the logged-in player for one spin as he does: the lobby's Spin & Go tab, then the
// buy-in panel's Register. The room's answer comes in a box that the answer timer presses (its
// buttons noted in boxes). 0 when registered, else the step that failed.
int registerForASpin(programtest::CTableWindows& windows, QTimer& answer, std::string& boxes)
{
    if (const int failed = programtest::logInAndOpenSpinAndGo(windows, kPlayer, kPassword, false))
        return failed;
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    // The room's answer comes in a box: the player reads it and presses its button.
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal == nullptr || !modal->isVisible())
                             return;
                         for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                             if (button->isVisible() && button->isEnabled())
                             {
                                 boxes += button->text().toStdString() + " pressed\n";
                                 button->click();
                                 return;
                             }
                     });
    answer.start();
    // The buy-in panel found and its Register clicked in one step.
    if (!programtest::waitUntil(
            [&]
            {
                QWidget* top = programtest::widgetOf(&lobby);
                for (QWidget* child : top->findChildren<QWidget*>())
                    if (auto* panel = dynamic_cast<Poker::forms::CSpinAndGoPanel*>(
                            Poker::scl::IWindow::windowFromQObject(child));
                        panel != nullptr && programtest::shown(panel) && !panel->rows().empty())
                        return programtest::click(Poker::scl::WIN(&panel->registerButton()));
                return false;
            },
            roomtest::kLimit))
        return 6;
    return 0;
}

TEST(TableLayoutFlow, ASpinAndGoTableOverlapsNothing)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "100", "--hand-pause-ms", "400", "--move-seconds",
                                         "600", "--fixed-chance", "20", "--hands-per-level", "1"},
                                        {{kPlayer, kPassword, "", ""}});
    CLook look;
    std::string boxes;
    int changedUnderCaption = -1;
    std::string placesMeeting = "no table";
    std::string title;
    std::string tournamentName;
    std::string tableName;
    std::string blinds;
    bool plateBeforeTheWin = true;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            QTimer answer;
            if (const int failed = registerForASpin(windows, answer, boxes))
                return failed;
            // The prize draw runs to its end before the first hand.
            lookAtTournamentTable(*manager.dataModel(), 'P', "table-spin-caption", look);
            answer.stop();
            // The table's captions stand in its top band: its background draws no picture there.
            if (Poker::forms::CTableDialog* w = tournamentTable(*manager.dataModel(), 'P'))
            {
                changedUnderCaption = spinBackgroundChangedPixels(*w, QRect(0, 0, 320, 44));
                placesMeeting = spinPlacesMeeting(*w);
                title = programtest::widgetOf(w)->windowTitle().toStdString();
                tournamentName = manager.dataModel()
                                     ->tournamentsStore()
                                     ->getTournamentInfo(w->dataHelper()->tableInfo().m_tour)
                                     .m_name.c_str();
                tableName = w->dataHelper()->tableInfo().m_name.c_str();
                blinds = w->graphicsData()->m_tableStakesText.rawText().c_str();
                // Hands were won and lost, the tournament goes on: no congratulation yet.
                const QGraphicsItem* plate = w->graphicsScene()->m_congratulationItem;
                plateBeforeTheWin = plate != nullptr && plate->isVisible();
            }
            return 0;
        });
    EXPECT_EQ(status, 0) << boxes;
    EXPECT_TRUE(look.opened) << "no Spin & Go table window: " << boxes;
    EXPECT_TRUE(look.seated);
    EXPECT_TRUE(look.met) << "no own turn with its buttons: " << look.seen;
    EXPECT_TRUE(look.shot);
    EXPECT_EQ(look.overlaps, "");
    EXPECT_EQ(changedUnderCaption, 0) << "the background draws a picture under the table's captions";
    EXPECT_EQ(placesMeeting, "");
    EXPECT_FALSE(plateBeforeTheWin);
    // The window is named after its tournament and table, as a cash table's after its table.
    EXPECT_FALSE(tournamentName.empty());
    EXPECT_NE(title.find(tournamentName), std::string::npos) << title;
    EXPECT_NE(title.find(tableName), std::string::npos) << title << " | " << tableName;
    // And it names the level's blinds, as the felt does.
    EXPECT_FALSE(blinds.empty());
    EXPECT_NE(title.find("Blinds " + blinds), std::string::npos) << title << " | " << blinds;
}

// A bot goes out while the spin goes on (the room's bust knob on the first spin): his seat, which
// nobody can take, reads that he has no chips, never that it is free ("table-spin-busted.png").
TEST(TableLayoutFlow, ASeatOutOfTheRunningSpinReadsNoChips)
{
    constexpr uint32_t kFirstSpin = 700000;
    programtest::CRoomWithContent setup({"--bot-delay-ms", "100", "--hand-pause-ms", "400", "--move-seconds",
                                         "600", "--fixed-chance", "20", "--fault",
                                         "bust@" + std::to_string(kFirstSpin)},
                                        {{kPlayer, kPassword, "", ""}});
    std::string boxes;
    bool opened = false;
    bool emptied = false;
    std::string seatTexts;
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            QTimer answer;
            if (const int failed = registerForASpin(windows, answer, boxes))
                return failed;
            opened = programtest::waitUntil(
                [&] { return tournamentTable(*manager.dataModel(), 'P') != nullptr; }, roomtest::kLimit);
            if (!opened)
                return 7;
            // The player plays on (check, else call) until a seat of the running spin is left.
            std::set<std::string> pressed;
            emptied = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* w = tournamentTable(*manager.dataModel(), 'P');
                    if (w == nullptr)
                        return false;
                    if (programtest::closePopUp(*w))
                        return false;
                    const Poker::CClientGameStateBase& s = w->dataHelper()->drawingStateBase();
                    std::string rest;
                    seatTexts.clear();
                    size_t empty = 0;
                    for (size_t i = 0; i < s.m_seats.size(); ++i)
                    {
                        if (s.m_seats[i].isOccupied())
                            continue;
                        ++empty;
                        const auto item = w->graphicsScene()->m_emptySeatTexts.find(i);
                        if (item != w->graphicsScene()->m_emptySeatTexts.end() && item->second != nullptr &&
                            item->second->isVisible())
                            seatTexts +=
                                std::string(static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(item->second)
                                                ->graphicsText()
                                                .rawText()
                                                .c_str()) +
                                ";";
                    }
                    if (empty > 0 && !seatTexts.empty() &&
                        programtest::tableDrawn(w->dataHelper()->tableInfo().m_tableId, rest, true))
                        return true;
                    checkOrCallOwnTurn(*w, pressed);
                    return false;
                },
                std::chrono::seconds(120));
            if (Poker::forms::CTableDialog* w = tournamentTable(*manager.dataModel(), 'P'))
                shot = programtest::saveShot(w, "table-spin-busted");
            answer.stop();
            return 0;
        });
    EXPECT_EQ(status, 0) << boxes;
    EXPECT_TRUE(opened) << "no Spin & Go table window: " << boxes;
    EXPECT_TRUE(emptied) << "no seat left while the spin ran: " << seatTexts;
    EXPECT_TRUE(shot);
    EXPECT_EQ(seatTexts, "No chips;");
}

} // namespace screentablelayouttest
