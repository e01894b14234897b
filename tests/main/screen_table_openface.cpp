// The program at the local room's open-face Chinese table: the lobby's Chinese tab and its open-face
// tab list the table, a double click on its row opens it, a click on a free seat and the buy-in seat
// the player. Each turn he clicks the rows for the cards dealt and presses Play, until the hand is
// scored: the pairwise result shows at the seats, a hand the room's scoring judges fouled reads
// "Foul" on its rows, and none of the table's places overlap, at two and three seats
// ("table-openface-result.png", "table-openface-result-3.png"). The Pineapple and classic tables
// of their tabs likewise, with a discard a turn and in one turn. Play on a Chinese row opens its
// table for a seat, in English and German ("lobby-classic-rows.png", "lobby-openface-rows-de.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"
#include "tablelayoutsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "cchinesescoring.h"
#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/table/panels/ctablewelcomepanel.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "logic/cardutils.h"
#include "scl/ui/cviewstackcontroller.h"
#include "table/cgamedatahelper.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"
#include "table/ctablegraphicsscenebase.h"
#include "utils/ttfilter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace screentableopenfacetest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"arranger", "arr4nger", "", ""};
constexpr uint32_t kTable = 19;
constexpr int kChinesePlay = 21;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="P" sb="1" bb="2" seats="9" players="3"/>
  <table id="19" name="Taransay" game="F" pot="O" money="R" sb="10" bb="10" seats="2" players="1"/>
</room>
)";

// Clicks the lobby's shown, enabled button with the caption; whether there was one.
using programtest::clickLobbyCaption;
using programtest::lobbyStaticText;

// The back-most row with room for a card; -1 when every row is full.
int backmostRowWithRoom(const Poker::gui::CTableGraphicsData& graphics)
{
    int row = 2;
    while (row >= 0 && graphics.m_chineseRows[size_t(row)].size() >= graphics.rowCapacity(row))
        --row;
    return row;
}

// The hand is scored, the player dealt in.
bool ownHandScored(const Poker::CClientGameState& s)
{
    return s.m_tableState >= 2 && s.m_clientIdx < s.m_seats.size() && !s.m_chineseP2PResults.empty() &&
           (s.m_seats[s.m_clientIdx].m_stateFlags & Poker::CBaseSeat::kDealt) != 0;
}

// A point of the table window on the row, right of the cards it holds; none: (-1, -1).
QPoint freeRowPoint(Poker::forms::CTableDialog& window, int row)
{
    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(window.graphicsData());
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

Poker::gui::CWidgetActionButton* playButton(Poker::forms::CTableDialog& window)
{
    for (const auto& button : window.actionButtons())
        if (button->isWindow() && !button->isHidden() && button->action() == kChinesePlay)
            return button.get();
    return nullptr;
}

struct CPlaced
{
    std::string what;
    int seat; // -1: the table's own, -2: a control of the window
    QRect at;
};

std::string describe(const CPlaced& p)
{
    std::string text = p.what;
    if (p.seat >= 0)
        text += " of seat " + std::to_string(p.seat);
    return text + " (" + std::to_string(p.at.x()) + "," + std::to_string(p.at.y()) + " " +
           std::to_string(p.at.width()) + "x" + std::to_string(p.at.height()) + ")";
}

QRect rectOf(const Poker::scl::CPosition& p)
{
    return QRect(p.left(), p.top(), p.width, p.height);
}

std::string rectText(const QRect& r)
{
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

// Every pair of things placed on the table window that overlap: the grid of cards still to come
// (which must lie inside the window), the congratulation plate, the logo, each playing seat's plate, rows,
// row points, extra points and dealer button, the client's discards, in scene coordinates; the grid, the
// plate and the buttons also against the window's shown buttons and labels.
std::vector<std::string> tableOverlaps(Poker::forms::CTableDialog& window, const QRect& welcome)
{
    std::vector<std::string> found;
    auto* data = dynamic_cast<Poker::gui::CTableGraphicsData*>(window.graphicsData());
    QWidget* widget = programtest::widgetOf(&window);
    QGraphicsView* view = widget ? widget->findChild<QGraphicsView*>() : nullptr;
    if (data == nullptr || view == nullptr || view->scene() == nullptr)
        return {"no scene"};
    const auto& s = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper()).drawingState();
    const QRect scene = view->scene()->sceneRect().toRect();
    std::vector<CPlaced> placed;
    const Poker::scl::CImageWithPoint& back = data->m_leavedCardsBackground;
    const QRect grid(back.x, back.y, back.width(), back.height());
    placed.push_back({"cards to come", -1, grid});
    // Wholly inside the window: a part past its edge is cut off.
    if (!grid.isEmpty() && !scene.contains(grid))
        found.push_back(describe(placed.back()) + " out of the window " + rectText(scene));
    const Poker::scl::CImageWithPoint& plate = data->m_congratulationImage;
    placed.push_back({"congratulation", -1, QRect(plate.x, plate.y, plate.width(), plate.height())});
    // The felt's logo plate, where the table draws one.
    if (const Poker::scl::CImageWithPoint& logo = data->m_tableLogo; !logo.isEmpty())
        placed.push_back({"logo", -1, QRect(logo.x, logo.y, logo.width(), logo.height())});
    const int own = data->mapSeatIndex(int(s.m_clientIdx));
    for (size_t i = 0; i < s.m_seats.size(); ++i)
    {
        if (!s.m_seats[i].isDealt())
            continue;
        const int at = data->mapSeatIndex(int(i));
        const Poker::gui::CSeatGraphicsData& seat = data->m_seats.at(size_t(at));
        const Poker::gui::CSeatLook& look = at == own ? seat.m_ownLook : seat.m_look;
        placed.push_back({"plate", at, rectOf(look.m_infoImgPos)});
        placed.push_back({"rows", at, rectOf(at == own ? look.m_gridPos : look.m_shownCardsPos)});
        placed.push_back({"dealer button", at, rectOf(look.m_dealerButtonPos)});
        placed.push_back({"extra points", at, rectOf(look.m_chineseHandExtraPointsPos)});
        for (const Poker::scl::CPosition& points : look.m_chineseHandPointsPos)
            placed.push_back({"row points", at, rectOf(points)});
    }
    if (Poker::gui::CTableGraphicsSceneBase* base = window.graphicsScene())
        if (auto* scene = dynamic_cast<Poker::gui::CTableGraphicsScene*>(base))
            for (const auto& [seat, panel] : scene->m_p2pResultItems)
                placed.push_back(
                    {"results", data->mapSeatIndex(int(seat)), panel->sceneBoundingRect().toRect()});
    // The client's discards, as drawn in their row.
    if (auto* scene = dynamic_cast<Poker::gui::CTableGraphicsScene*>(window.graphicsScene()))
    {
        QRect discards;
        for (const Poker::gui::CTableGraphicsSceneBase::CCardItem& card : scene->m_discardItems)
            if (card.item != nullptr && card.item->isVisible())
                discards |= card.item->sceneBoundingRect().toRect();
        if (!discards.isEmpty())
            placed.push_back({"discards", own, discards});
    }
    // The welcome box that showed when the player sat down: over none of the table's places.
    if (welcome.isEmpty())
        found.push_back("no welcome box showed");
    for (const CPlaced& p : placed)
        if (p.at.intersects(welcome))
            found.push_back("the welcome box (" + std::to_string(welcome.x()) + "," +
                            std::to_string(welcome.y()) + " " + std::to_string(welcome.width()) + "x" +
                            std::to_string(welcome.height()) + ") and " + describe(p));
    // Classic Chinese deals the whole hand at once: no cards are to come.
    for (const char* what : {"cards to come", "congratulation"})
        if (std::find_if(placed.begin(), placed.end(), [&](const CPlaced& p) { return p.what == what; })
                ->at.isEmpty() &&
            (s.m_gameType != 'N' || std::string(what) != "cards to come"))
            found.push_back(std::string(what) + " without a place");
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            if ((placed[i].what != placed[j].what || placed[i].seat != placed[j].seat) &&
                placed[i].at.intersects(placed[j].at))
                found.push_back(describe(placed[i]) + " and " + describe(placed[j]));
    // The window's own buttons and labels, taken into scene coordinates.
    std::string controls;
    for (QWidget* control : widget->findChildren<QWidget*>())
    {
        auto* label = qobject_cast<QLabel*>(control);
        if (!control->isVisibleTo(widget) || view->isAncestorOf(control) ||
            (qobject_cast<QAbstractButton*>(control) == nullptr &&
             (label == nullptr || label->text().isEmpty())))
            continue;
        const QRect inView(view->mapFrom(widget, control->mapTo(widget, QPoint(0, 0))), control->size());
        const CPlaced c{
            control->objectName().toStdString() + " \"" +
                (label ? label->text() : qobject_cast<QAbstractButton*>(control)->text()).toStdString() +
                "\"",
            -2, view->mapToScene(inView).boundingRect().toRect()};
        controls += " " + describe(c);
        for (const CPlaced& p : placed)
            if ((p.what == "cards to come" || p.what == "congratulation" || p.what == "dealer button") &&
                p.at.intersects(c.at))
                found.push_back(describe(p) + " and the control " + describe(c));
    }
    if (controls.find("\"Leave\"") == std::string::npos)
        found.push_back("no Leave button among the controls:" + controls);
    return found;
}

// The program's language for its next start, in the settings of the setup's home.
void presetLanguage(const char* locale)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", locale);
}

QRect itemRect(const QGraphicsItem* item)
{
    return item != nullptr && item->isVisible() ? item->sceneBoundingRect().toRect() : QRect();
}

// What the table shows while hands run that a player would see as a defect: the shown row
// buttons whose caption the button cannot hold, the dealer's balloon over any dealt seat's rows or
// out of the window or over a scored hand's results, the congratulation plate over the grid of
// cards still to come, the dealer button over a seat's clock, and a row button still up once the
// hand is scored; the balloon also over none of the window's shown buttons.
void noteTableFaults(Poker::forms::CTableDialog& window, std::set<std::string>& faults)
{
    auto* data = dynamic_cast<Poker::gui::CTableGraphicsData*>(window.graphicsData());
    auto* scene = dynamic_cast<Poker::gui::CTableGraphicsScene*>(window.graphicsScene());
    QWidget* widget = programtest::widgetOf(&window);
    QGraphicsView* view = widget ? widget->findChild<QGraphicsView*>() : nullptr;
    if (data == nullptr || scene == nullptr || view == nullptr || view->scene() == nullptr)
        return;
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
    {
        const QString text = button->text();
        if (!button->isVisibleTo(widget) || text.isEmpty() || qobject_cast<QCheckBox*>(button) != nullptr)
            continue;
        const QRect inView(view->mapFrom(widget, button->mapTo(widget, QPoint(0, 0))), button->size());
        const QRect shown = view->mapToScene(inView).boundingRect().toRect();
        const QRect over = itemRect(scene->m_dealerPopupItem);
        if (over.intersects(shown))
            faults.insert("the dealer's balloon " + rectText(over) + " over the button \"" +
                          text.toStdString() + "\" " + rectText(shown));
        const int needed = button->fontMetrics().horizontalAdvance(text);
        if (needed > button->width() - 8)
            faults.insert("\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " of " +
                          std::to_string(button->width() - 8) + " px");
    }
    const auto& s = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper()).drawingState();
    const QRect sceneRect = view->scene()->sceneRect().toRect();
    const int own = data->mapSeatIndex(int(s.m_clientIdx));
    const QRect balloon = itemRect(scene->m_dealerPopupItem);
    if (!balloon.isEmpty() && !sceneRect.contains(balloon))
        faults.insert("the dealer's balloon " + rectText(balloon) + " out of the window");
    for (size_t i = 0; i < s.m_seats.size(); ++i)
    {
        if (!s.m_seats[i].isDealt())
            continue;
        const int at = data->mapSeatIndex(int(i));
        const Poker::gui::CSeatGraphicsData& seat = data->m_seats.at(size_t(at));
        const Poker::gui::CSeatLook& look = at == own ? seat.m_ownLook : seat.m_look;
        const QRect rows = rectOf(at == own ? look.m_gridPos : look.m_shownCardsPos);
        if (balloon.intersects(rows))
            faults.insert("the dealer's balloon " + rectText(balloon) + " over the rows of seat " +
                          std::to_string(at) + " " + rectText(rows));
        const QRect plate = rectOf(look.m_infoImgPos);
        if (balloon.intersects(plate))
            faults.insert("the dealer's balloon " + rectText(balloon) + " over the plate of seat " +
                          std::to_string(at) + " " + rectText(plate));
    }
    for (const auto& [seat, panel] : scene->m_p2pResultItems)
        if (balloon.intersects(itemRect(panel)))
            faults.insert("the dealer's balloon " + rectText(balloon) + " over the results of seat " +
                          std::to_string(data->mapSeatIndex(int(seat))) + " " + rectText(itemRect(panel)));
    const QRect button = itemRect(scene->m_dealerButtonItem);
    for (const auto* clocks : {&scene->m_seatTimeBars, &scene->m_timeBarTexts})
        for (const auto& [seat, clock] : *clocks)
            if (button.intersects(itemRect(clock)))
                faults.insert("the dealer button " + rectText(button) + " over the clock of seat " +
                              std::to_string(seat) + " " + rectText(itemRect(clock)));
    // Once the hand is scored the arranging is over: no row button stays up, none over a result.
    if (s.m_tableState >= 2 && !s.m_chineseP2PResults.empty())
        for (Poker::scl::IButton* row : window.chineseTurnButtons())
        {
            QWidget* shown = programtest::widgetOf(Poker::scl::WIN(row));
            if (shown == nullptr || !shown->isVisibleTo(widget))
                continue;
            const QRect inView(view->mapFrom(widget, shown->mapTo(widget, QPoint(0, 0))), shown->size());
            const QRect at = view->mapToScene(inView).boundingRect().toRect();
            std::string over;
            for (const auto& [seat, panel] : scene->m_p2pResultItems)
                if (at.intersects(itemRect(panel)))
                    over += " over the results of seat " + std::to_string(data->mapSeatIndex(int(seat)));
            faults.insert("the row button \"" + Poker::scl::WIN(row)->text().toStdString() + "\" " +
                          rectText(at) + " up at the scoring (active " + std::to_string(s.m_activeIdx) +
                          ", " + std::to_string(s.m_availableActions.size()) + " actions)" + over);
        }
    const QRect plate = itemRect(scene->m_congratulationItem);
    QRect grid = itemRect(scene->m_leavedCardsBackgroundItem);
    for (const auto& [card, face] : scene->m_leavedCardItems)
        grid |= itemRect(face);
    if (plate.intersects(grid))
        faults.insert("the congratulation plate " + rectText(plate) + " over the cards to come " +
                      rectText(grid));
}

// The congratulation plate as drawn over a row of cards: each dealt seat's rows (the client's grid),
// every card the scene draws (rows, discards, cards still to come), one line each.
void notePlateOverCards(Poker::forms::CTableDialog& window, std::set<std::string>& faults)
{
    auto* data = dynamic_cast<Poker::gui::CTableGraphicsData*>(window.graphicsData());
    auto* scene = dynamic_cast<Poker::gui::CTableGraphicsScene*>(window.graphicsScene());
    if (data == nullptr || scene == nullptr)
        return;
    const QRect plate = itemRect(scene->m_congratulationItem);
    if (plate.isEmpty())
        return;
    const auto& s = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper()).drawingState();
    const int own = data->mapSeatIndex(int(s.m_clientIdx));
    for (size_t i = 0; i < s.m_seats.size(); ++i)
    {
        if (!s.m_seats[i].isDealt())
            continue;
        const int at = data->mapSeatIndex(int(i));
        const Poker::gui::CSeatGraphicsData& seat = data->m_seats.at(size_t(at));
        const Poker::gui::CSeatLook& look = at == own ? seat.m_ownLook : seat.m_look;
        const QRect rows = rectOf(at == own ? look.m_gridPos : look.m_shownCardsPos);
        if (plate.intersects(rows))
            faults.insert("the congratulation plate " + rectText(plate) + " over the rows of seat " +
                          std::to_string(at) + " " + rectText(rows));
    }
    std::vector<tablelayout::CInk> cards;
    for (const auto* map : {&scene->m_hiddenCards, &scene->m_shownCards, &scene->m_allCards})
        tablelayout::addCards(cards, *map, "seat");
    tablelayout::addCards(cards, scene->m_discardItems, "discard");
    tablelayout::addItems(cards, scene->m_leavedCardItems, "card to come");
    for (const tablelayout::CInk& card : cards)
        if (plate.intersects(card.rect.toRect()))
            faults.insert("the congratulation plate " + rectText(plate) + " over " + card.what + " " +
                          rectText(card.rect.toRect()));
}

// Each scored seat's rows as drawn: a hand the room's scoring judges fouled reads "Foul" on each
// of its three rows, no other hand on any; the mismatches, and the seats judged fouled in fouled.
std::vector<std::string> foulLabelFaults(Poker::forms::CTableDialog& window, int& fouled)
{
    std::vector<std::string> found;
    auto* scene = dynamic_cast<Poker::gui::CTableGraphicsScene*>(window.graphicsScene());
    if (scene == nullptr)
        return {"no scene"};
    const auto& s = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper()).drawingState();
    for (size_t i = 0; i < s.m_seats.size(); ++i)
    {
        const Poker::CCardsSet& cards = s.m_seats[i].m_cards;
        if (!s.m_seats[i].isDealt() || !cards.hasChineseHands())
            continue;
        localroom::CChineseRows rows;
        for (int r = 0; r < 3; ++r)
            rows[size_t(r)] = cards.chineseHandCards(r);
        const bool foul = localroom::chinesescoring::fouled(rows);
        fouled += foul ? 1 : 0;
        int labels = 0;
        if (const auto it = scene->m_combinationTextItems.find(i); it != scene->m_combinationTextItems.end())
            for (const auto& entry : it->second)
                if (entry.item != nullptr && entry.item->isVisible() &&
                    entry.item->type() == Poker::gui::CQtGraphicsCustomTextItem::kType &&
                    static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(entry.item)
                            ->graphicsText()
                            .rawText() == "Foul")
                    ++labels;
        if (labels != (foul ? 3 : 0))
            found.push_back("seat " + std::to_string(i) + (foul ? " fouled" : " did not foul") + ", " +
                            std::to_string(labels) + " rows read Foul");
    }
    return found;
}

// The shown welcome box of the window in the table's base coordinates (those of the scene): its
// place in the area it stands in, scaled from that area's size to the base size; empty while none
// shows.
QRect welcomePlace(Poker::forms::CTableDialog& window)
{
    const Poker::scl::CSize base = window.baseSize();
    for (Poker::gui::IPokerPanel* panel : window.panels())
    {
        QWidget* box = dynamic_cast<Poker::forms::CTableWelcomePanel*>(panel) != nullptr
                           ? programtest::widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel))
                           : nullptr;
        QWidget* area = box != nullptr ? box->parentWidget() : nullptr;
        // Once it has slid in.
        const auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(panel);
        if (area == nullptr || !box->isVisible() || dialog == nullptr ||
            (dialog->panelAnimation() != nullptr && dialog->panelAnimation()->isAnimating()) ||
            area->width() <= 0 || area->height() <= 0 || base.width <= 0 || base.height <= 0)
            continue;
        const QRect at = box->geometry();
        return QRect(at.x() * base.width / area->width(), at.y() * base.height / area->height(),
                     at.width() * base.width / area->width(), at.height() * base.height / area->height());
    }
    return QRect();
}

// A Chinese table of the room and the Chinese tab's tab that lists it.
struct CChineseTable
{
    uint32_t id;
    int gameType;
    const char* tab;
    const char* shotPrefix; // of the lobby's and the welcome's shots
};

const CChineseTable kOpenFace{kTable, 'F', "Open face", "openface"};

// Logs in and finds the table, the list's one row, on the Chinese tab's tab of its kind; 0, or
// the step that failed (3 or 4).
int listOnItsTab(CTableWindows& windows, bool& listed, std::string& seen, bool animated,
                 const CChineseTable& table)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
        return 3;
    if (!animated)
        manager.gameOptions()->setAnimation(false);
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    // The Chinese tab once (in German the classic kind's tab shares its caption "Chinesisch"), then
    // the tab of the table's kind: the list counts the room's table.
    if (!programtest::waitUntil(
            [&] { return clickLobbyCaption(lobby, "Chinese") || clickLobbyCaption(lobby, "Chinesisch"); },
            roomtest::kLimit))
        return 4;
    listed = programtest::waitUntil(
        [&]
        {
            // The captions in English or German.
            clickLobbyCaption(lobby, table.tab) ||
                (table.gameType == 'F' && clickLobbyCaption(lobby, "Open Face"));
            seen =
                lobbyStaticText(lobby, "/lbltableslist") + " tab " + std::to_string(lobby.activeTabIndex());
            for (const auto& t : manager.dataModel()->tablesStore()->getTables(table.gameType))
            {
                const auto& f = Poker::utils::chineseOFTablesFilter();
                seen +=
                    " table " + std::to_string(t.m_tableId) + " match " + std::to_string(f.matchTable(t)) +
                    " money " + std::to_string(f.matchMoneyType(t.m_moneyType)) + " pot " +
                    std::to_string(f.acceptsPotType(t.m_potType)) + " stakes " +
                    std::to_string(f.m_stakeTypes.size()) + " pots " + std::to_string(f.m_potTypes.size()) +
                    " adv " + std::to_string(f.m_useAdvancedOptions);
            }
            return seen.rfind("Tables: 1 ", 0) == 0 || seen.rfind("Tische: 1 ", 0) == 0;
        },
        roomtest::kLimit);
    return listed ? 0 : 4;
}

// Logs in, finds the table on the Chinese tab's tab of its kind, opens it from its row and takes
// a free seat; 0, or the step that failed (3 to 6).
int sitAtTable(CTableWindows& windows, bool& listed, bool& opened, programtest::SSeatBuyIn& buyIn,
               std::string& seen, bool shot, QRect* welcome = nullptr, bool animated = false,
               const CChineseTable& table = kOpenFace)
{
    const uint32_t kTable = table.id;
    if (const int status = listOnItsTab(windows, listed, seen, animated, table); status != 0)
        return status;
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); }, "the Chinese list");
    if (shot)
        programtest::saveShot(&lobby, (std::string("lobby-") + table.shotPrefix + "-tab").c_str());
    opened = programtest::waitUntil(
        [&]
        {
            // The list's one row, double-clicked where it shows.
            Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
            auto* view = grid ? qobject_cast<QTableView*>(programtest::widgetOf(grid)) : nullptr;
            if (programtest::tableWindow(kTable) == nullptr && view != nullptr && view->model() != nullptr &&
                view->model()->rowCount() == 1)
            {
                const QPoint point = view->visualRect(view->model()->index(0, 0)).center();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            }
            return programtest::tableWindow(kTable) != nullptr;
        },
        roomtest::kLimit);
    if (!opened)
        return 5;
    buyIn = programtest::buyInAtFreeSeat(kTable);
    if (!programtest::waitUntil(
            [kTable] {
                return programtest::tableWindow(kTable) && programtest::tableWindow(kTable)->isPlayerSeated();
            },
            roomtest::kLimit))
        return 6;
    if (welcome != nullptr)
        programtest::waitUntil(
            [&]
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                *welcome = window != nullptr ? welcomePlace(*window) : QRect();
                return !welcome->isEmpty();
            },
            roomtest::kLimit);
    if (welcome != nullptr && shot && !welcome->isEmpty())
        programtest::saveWithPanels(*programtest::tableWindow(kTable),
                                    (std::string("table-") + table.shotPrefix + "-welcome").c_str());
    programtest::closeTablePopUp(kTable);
    return 0;
}

// The own seat's cards the scene shows face up: its shown card items, when the arrangement holds
// as many known cards not yet placed; else 0.
size_t ownCardsShownFaceUp(Poker::forms::CTableDialog& window)
{
    const auto& s = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper()).drawingState();
    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(window.graphicsData());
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

} // namespace

class TableOpenFaceFlow : public ::testing::TestWithParam<int>
{
};

TEST_P(TableOpenFaceFlow, TheChineseTabsTableIsArrangedByClicksAndScored)
{
    const int seats = GetParam();
    std::string roomXml = kRoomXml;
    roomXml.replace(roomXml.find("seats=\"2\""), 9, "seats=\"" + std::to_string(seats) + "\"");
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "1500",
                                         "--scoring-pause-ms", "60000", "--move-seconds", "600"},
                                        {kPlayer}, roomXml);
    std::vector<std::string> overlapping{"not measured"};
    QRect welcome;
    bool listed = false, opened = false, scored = false, shot = false;
    programtest::SSeatBuyIn buyIn;
    std::string seen, turns, result;
    int placedByClicks = 0, plays = 0, fouled = 0;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, listed, opened, buyIn, seen, true, &welcome); sat != 0)
                return sat;

            // Turn by turn: the cards dealt go by clicks to the back, then the middle, then the
            // front row; Play sends them.
            scored = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr)
                        return false;
                    const auto& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                    if (ownHandScored(s))
                        return true;
                    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(window->graphicsData());
                    if (graphics == nullptr || s.m_activeIdx != s.m_clientIdx ||
                        s.m_availableActions.count(kChinesePlay) == 0)
                        return false;
                    if (graphics->hasUnplacedCards())
                    {
                        const int row = backmostRowWithRoom(*graphics);
                        const QPoint at = freeRowPoint(*window, row);
                        const size_t before = graphics->placedCount();
                        programtest::clickAt(programtest::widgetOf(window), at);
                        if (graphics->placedCount() > before)
                            ++placedByClicks;
                        return false;
                    }
                    window->EnableControls();
                    Poker::gui::CWidgetActionButton* play = playButton(*window);
                    if (play != nullptr && programtest::click(play))
                    {
                        ++plays;
                        turns += std::to_string(graphics->placedCount()) + " ";
                    }
                    return false;
                },
                std::chrono::seconds(150));
            if (!scored)
                return 7;
            programtest::waitForTableDrawn(kTable, "the scored hand", true);
            if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable))
            {
                const auto& s =
                    static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                result = std::to_string(s.chineseP2PTotalAt(s.m_clientIdx).m_points);
                overlapping = tableOverlaps(*window, welcome);
                for (const std::string& f : foulLabelFaults(*window, fouled))
                    overlapping.push_back(f);
                std::istringstream drawn(tablelayout::overlaps(*window));
                for (std::string line; std::getline(drawn, line);)
                    overlapping.push_back(line);
                shot = programtest::saveWithPanels(*window, seats == 2 ? "table-openface-result"
                                                                       : "table-openface-result-3");
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << "the open-face list: " << seen;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(scored) << "placed by clicks " << placedByClicks << ", plays " << plays << " at " << turns;
    EXPECT_EQ(placedByClicks, 13);
    EXPECT_GE(plays, 9);
    EXPECT_FALSE(result.empty());
    EXPECT_TRUE(shot);
    std::string all;
    for (const std::string& o : overlapping)
        all += "\n  " + o;
    EXPECT_TRUE(overlapping.empty()) << seats << " seats, " << overlapping.size() << " overlaps:" << all;
    std::printf("%d seats: %d fouled hands scored\n", seats, fouled);
}

// The German runs come first and leave the next start English.
class TableOpenFaceGerman : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        presetLanguage("en");
    }
};

// A German player who lets the first turn of each hand run out, hand after hand: the row buttons
// hold their German captions; the dealer's balloon that tells him the dealer placed his cards
// keeps clear of every seat's rows, plates and results and of the shown buttons; the dealer button keeps
// clear of the clocks, the plate that congratulates him on a won hand of the cards still to come,
// and the plate is gone once the next hand is dealt ("table-openface-de.png"); the plate lies over
// no seat's rows, discard or card still to come ("table-openface-won-de.png").
TEST_F(TableOpenFaceGerman, TheTableKeepsItsPlacesAndWordsHandAfterHand)
{
    // The room deals from a fixed seed: with the room's chance drawn anew, the player's simple
    // placing lost every one of 13 hands once, and the won hand's plate this case looks at never came.
    programtest::CRoomWithContent setup({"--seed", "3", "--bot-delay-ms", "50", "--hand-pause-ms", "1500",
                                         "--scoring-pause-ms", "1500", "--move-seconds", "5"},
                                        {kPlayer}, kRoomXml);
    presetLanguage("de");
    bool listed = false, opened = false, shot = false;
    programtest::SSeatBuyIn buyIn;
    std::string seen;
    std::set<std::string> faults;
    std::set<uint64_t> hands, congratulated, turns;
    bool buttonsSeen = false, balloonSeen = false, played = false, plateShot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, listed, opened, buyIn, seen, false); sat != 0)
                return sat;
            played = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    auto* scene =
                        window ? dynamic_cast<Poker::gui::CTableGraphicsScene*>(window->graphicsScene())
                               : nullptr;
                    if (scene == nullptr)
                        return false;
                    const auto& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                    noteTableFaults(*window, faults);
                    const uint64_t hand = s.m_gameId;
                    if (s.m_tableState >= 1 && s.m_tableState < 2 && hand != 0)
                        hands.insert(hand);
                    const bool plate = itemRect(scene->m_congratulationItem).isValid();
                    if (plate && s.m_tableState >= 2)
                        congratulated.insert(hand);
                    notePlateOverCards(*window, faults);
                    if (plate && !plateShot)
                        plateShot = programtest::saveWithPanels(*window, "table-openface-won-de");
                    // A plate of a hand before, still up while this hand is played.
                    if (plate && s.m_tableState == 1 && !congratulated.empty() &&
                        congratulated.count(hand) == 0)
                        faults.insert("the congratulation plate of hand " +
                                      std::to_string(*congratulated.rbegin()) + " up in hand " +
                                      std::to_string(hand));
                    for (QAbstractButton* b : programtest::widgetOf(window)->findChildren<QAbstractButton*>())
                        buttonsSeen = buttonsSeen || (b->isVisible() && b->text() == "Hinten leeren");
                    // The first turn of a hand: one card by a click to the back row, and the clock
                    // places the others. Every later turn: the cards by clicks from the back row
                    // on, and Play.
                    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(window->graphicsData());
                    if (graphics != nullptr && s.m_activeIdx == s.m_clientIdx &&
                        s.m_availableActions.count(kChinesePlay) != 0)
                    {
                        const bool first = s.m_seats[s.m_clientIdx].m_cards.chineseHandCardsTotalCnt() == 0;
                        if (graphics->hasUnplacedCards() && (!first || turns.insert(hand).second))
                        {
                            const int row = std::max(0, backmostRowWithRoom(*graphics));
                            programtest::clickAt(programtest::widgetOf(window), freeRowPoint(*window, row));
                            window->EnableControls();
                        }
                        else if (!first && !graphics->hasUnplacedCards())
                        {
                            window->EnableControls();
                            if (Poker::gui::CWidgetActionButton* play = playButton(*window))
                                programtest::click(play);
                        }
                    }
                    if (scene->m_dealerPopupItem != nullptr && scene->m_dealerPopupItem->isVisible())
                    {
                        if (!balloonSeen)
                            shot = programtest::saveWithPanels(*window, "table-openface-de");
                        balloonSeen = true;
                    }
                    return hands.size() >= 6 && !congratulated.empty() &&
                           hands.size() >
                               size_t(std::distance(hands.begin(), hands.find(*congratulated.rbegin()))) + 1;
                },
                std::chrono::seconds(150));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << seen;
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(buttonsSeen) << "no German row button showed";
    EXPECT_TRUE(balloonSeen) << "the dealer's balloon never showed";
    EXPECT_TRUE(played) << hands.size() << " hands, " << congratulated.size() << " won";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(plateShot);
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << hands.size() << " hands:" << all;
}

// A player who lets his turn run out: the room places the cards dealt to him, and the dealer's
// balloon on the table and the table's chat tell him so ("table-openface-clock.png").
TEST(TableOpenFaceClock, TheChatTellsThatTheDealerPlacedTheCardsWhenTheTimeRanOut)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "3000",
                                         "--scoring-pause-ms", "3000", "--move-seconds", "2"},
                                        {kPlayer}, kRoomXml);
    const std::string kClockLine = "Your time ran out: the dealer placed your cards.";
    bool listed = false, opened = false, placed = false, told = false, kept = false, shot = false;
    bool nextDealt = false, staleBalloon = true;
    programtest::SSeatBuyIn buyIn;
    std::string seen, chat;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, listed, opened, buyIn, seen, false); sat != 0)
                return sat;
            // The player's turn comes with cards to place, and he leaves them.
            placed = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr)
                        return false;
                    const auto& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                    return s.m_clientIdx < s.m_seats.size() &&
                           s.m_seats[s.m_clientIdx].m_cards.chineseHandCardsTotalCnt() >= 5;
                },
                roomtest::kLimit);
            // The dealer's balloon on the table says so, and the table's chat keeps the line.
            told = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    Poker::gui::CTableGraphicsSceneBase* scene = window ? window->graphicsScene() : nullptr;
                    QGraphicsItem* balloon = scene ? scene->m_dealerPopupTextItem : nullptr;
                    chat = balloon && balloon->type() == Poker::gui::CQtGraphicsCustomTextItem::kType
                               ? static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(balloon)
                                     ->graphicsText()
                                     .rawText()
                                     .toStdString()
                               : std::string();
                    return chat.find(kClockLine) != std::string::npos;
                },
                roomtest::kLimit);
            if (told)
                shot = programtest::saveWithPanels(*programtest::tableWindow(kTable), "table-openface-clock");
            if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable))
                for (const Poker::CChatMessageInfo& line : window->chatMessages())
                    kept = kept || line.m_message.toStdString().find(kClockLine) != std::string::npos;
            // The line is about that hand: the next hand is dealt without it.
            auto handOnTable = [](Poker::forms::CTableDialog* window)
            {
                return window == nullptr
                           ? nullptr
                           : &static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper())
                                  .drawingState();
            };
            const Poker::CClientGameState* shown = handOnTable(programtest::tableWindow(kTable));
            const uint32_t toldHand = shown != nullptr ? shown->m_gameId : 0;
            nextDealt = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    const Poker::CClientGameState* s = handOnTable(window);
                    if (s == nullptr || s->m_gameId == toldHand || s->m_tableState != 1)
                        return false;
                    Poker::gui::CTableGraphicsSceneBase* scene = window->graphicsScene();
                    QGraphicsItem* balloon = scene ? scene->m_dealerPopupTextItem : nullptr;
                    staleBalloon = balloon != nullptr && balloon->isVisible();
                    return true;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << seen;
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(placed) << "the room placed no cards of the player";
    EXPECT_TRUE(told) << "the dealer's balloon: " << chat;
    EXPECT_TRUE(kept) << "the line is not in the table's chat";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(nextDealt) << "no next hand";
    EXPECT_FALSE(staleBalloon) << "the dealer's balloon of the last hand stays on the next";
}

// A player who clicks cards into his front row and lets his turn run out before Play: the room
// keeps the cards where he put them and places only the rest.
TEST(TableOpenFaceClock, TheCardsPlacedBeforeTheTimeRanOutStayInTheirRow)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "1500",
                                         "--scoring-pause-ms", "60000", "--move-seconds", "8"},
                                        {kPlayer}, kRoomXml);
    bool listed = false, opened = false, arranged = false, placed = false;
    programtest::SSeatBuyIn buyIn;
    std::string seen, rows;
    std::vector<int> front;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, listed, opened, buyIn, seen, false); sat != 0)
                return sat;
            // His turn: three clicks on the front row, and no Play.
            arranged = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr)
                        return false;
                    const auto& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(window->graphicsData());
                    if (graphics == nullptr || s.m_activeIdx != s.m_clientIdx ||
                        s.m_availableActions.count(kChinesePlay) == 0 || !graphics->hasUnplacedCards())
                        return false;
                    if (graphics->m_chineseRows[0].size() < 3)
                        programtest::clickAt(programtest::widgetOf(window), freeRowPoint(*window, 0));
                    front = graphics->m_chineseRows[0];
                    return front.size() == 3;
                },
                roomtest::kLimit);
            if (!arranged)
                return 5;
            placed = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr)
                        return false;
                    const auto& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                    if (s.m_clientIdx >= s.m_seats.size() ||
                        s.m_seats[s.m_clientIdx].m_cards.chineseHandCardsTotalCnt() < 5)
                        return false;
                    const Poker::CCardsSet& set = s.m_seats[s.m_clientIdx].m_cards;
                    rows.clear();
                    for (int r = 0; r < 3; ++r)
                    {
                        for (const int card : set.chineseHandCards(r))
                            rows += std::to_string(card) + " ";
                        rows += "| ";
                    }
                    return true;
                },
                roomtest::kLimit);
            if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable))
            {
                const auto& s =
                    static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                std::vector<int> kept = s.m_seats[s.m_clientIdx].m_cards.chineseHandCards(0);
                std::sort(kept.begin(), kept.end());
                std::sort(front.begin(), front.end());
                EXPECT_EQ(kept, front) << "rows " << rows;
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << seen;
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(arranged) << "three cards clicked into the front row";
    EXPECT_TRUE(placed) << "the room placed no cards of the player";
}

// Ulva, a Pineapple table for two with one bot, beside a play-money Hold'em table.
const CChineseTable kUlvaAlone{20, 'I', "OFC Pineapple", "pineapple"};
const char* const kUlvaAloneRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="P" sb="1" bb="2" seats="9" players="3"/>
  <table id="20" name="Ulva" game="I" pot="O" money="R" sb="10" bb="10" seats="2" players="1"/>
</room>
)";

// The grid of cards still to come as the hand goes on at Ulva, the player letting his turns run
// out: at every look each place shows the face of its card, and no card that shows on the table
// (a seat's rows or the cards dealt to it) stays in the grid.
TEST(TableOpenFaceClock, TheRemainingCardsGridLetsGoOfEachCardAsItShows)
{
    const CChineseTable ulva = kUlvaAlone;
    const std::string roomXml = kUlvaAloneRoomXml;
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "1500",
                                         "--scoring-pause-ms", "60000", "--move-seconds", "2"},
                                        {kPlayer}, roomXml);
    bool listed = false, opened = false, played = false;
    programtest::SSeatBuyIn buyIn;
    std::string seen;
    std::set<std::string> wrong;
    size_t looks = 0;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, listed, opened, buyIn, seen, false, nullptr, false, ulva);
                sat != 0)
                return sat;
            // Until the hand is scored: every card the player was dealt placed by the room.
            played = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(ulva.id);
                    auto* graphics =
                        window ? dynamic_cast<Poker::gui::CTableGraphicsData*>(window->graphicsData())
                               : nullptr;
                    auto* scene =
                        window ? dynamic_cast<Poker::gui::CTableGraphicsScene*>(window->graphicsScene())
                               : nullptr;
                    if (graphics == nullptr || scene == nullptr || scene->isAnimating())
                        return false;
                    const auto& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                    if (s.m_tableState != 1 || scene->m_leavedCardItems.empty())
                        return ownHandScored(s);
                    ++looks;
                    for (size_t i = 0; i < s.m_seats.size(); ++i)
                        for (const int card : s.m_seats[i].m_cards.cards())
                            if (card >= 0 && scene->m_leavedCardItems.count(uint64_t(card)) != 0)
                                wrong.insert(Poker::cardToString(card).toStdString() + " of seat " +
                                             std::to_string(i) + " shows and stays in the grid");
                    const Poker::scl::CImageMatrix& faces = graphics->m_leavedCardsImage;
                    for (const auto& [card, item] : scene->m_leavedCardItems)
                    {
                        const auto* face = dynamic_cast<const QGraphicsPixmapItem*>(item);
                        const int rank = int(card) / 4, suit = int(card) % 4;
                        if (face != nullptr && rank < faces.cols() && suit < faces.rows() &&
                            face->pixmap().toImage() != faces.cell(rank, suit).qPixmap().toImage())
                            wrong.insert("the grid's place of " +
                                         Poker::cardToString(int(card)).toStdString() +
                                         " shows another picture");
                    }
                    return false;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << seen;
    EXPECT_TRUE(played) << "the hand was scored";
    EXPECT_GT(looks, 0u);
    std::string all;
    for (const std::string& w : wrong)
        all += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << all;
}

// A Pineapple player who lets his first turn run out: the room places his cards, and his next
// turn of the hand comes with its own whole move time (the room gives a turn of three cards the
// move seconds, the first turn of five twice as many), counted from when its cards came, and
// without the last turn's "Your time ran out" balloon.
TEST(TableOpenFaceClock, TheTurnAfterATimedOutTurnHasItsWholeClockAndNoStaleBalloon)
{
    const CChineseTable ulva = kUlvaAlone;
    const std::string roomXml = kUlvaAloneRoomXml;
    constexpr int kMoveSeconds = 10;
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "1500",
                                         "--scoring-pause-ms", "60000", "--move-seconds",
                                         std::to_string(kMoveSeconds)},
                                        {kPlayer}, roomXml);
    const std::string kClockLine = "Your time ran out: the dealer placed your cards.";
    bool listed = false, opened = false;
    programtest::SSeatBuyIn buyIn;
    std::string seen;
    // Each own turn of the first hand dealt to the player as it first showed: the cards it dealt,
    // the room's seconds for it, the clock the window gave it and what the dealer's balloon said.
    struct CTurn
    {
        size_t dealt;
        int roomSeconds;
        int givenMs;
        int sinceReceivedMs;
        std::string balloon;
    };
    std::vector<CTurn> turns;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, listed, opened, buyIn, seen, false, nullptr, false, ulva);
                sat != 0)
                return sat;
            uint32_t hand = 0;
            size_t lastArranged = 0;
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(ulva.id);
                    auto* graphics =
                        window ? dynamic_cast<Poker::gui::CTableGraphicsData*>(window->graphicsData())
                               : nullptr;
                    if (graphics == nullptr)
                        return false;
                    const auto& h = static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper());
                    const Poker::CClientGameState& s = h.drawingState();
                    if (s.m_activeIdx != s.m_clientIdx || s.m_clientIdx >= s.m_seats.size() ||
                        s.m_availableActions.count(kChinesePlay) == 0 || !graphics->hasUnplacedCards())
                        return false;
                    if (hand == 0)
                        hand = s.m_gameId;
                    if (s.m_gameId != hand || graphics->arrangedCount() == lastArranged)
                        return false;
                    lastArranged = graphics->arrangedCount();
                    Poker::gui::CTableGraphicsSceneBase* scene = window->graphicsScene();
                    QGraphicsItem* balloon = scene ? scene->m_dealerPopupTextItem : nullptr;
                    std::string said;
                    if (balloon != nullptr && balloon->isVisible() &&
                        balloon->type() == Poker::gui::CQtGraphicsCustomTextItem::kType)
                        said = static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(balloon)
                                   ->graphicsText()
                                   .rawText()
                                   .toStdString();
                    turns.push_back({graphics->m_unplacedCards.size(), int(s.m_secPerMove),
                                     h.m_turnTimeTotalMs, h.msSinceReceived(s), said});
                    return turns.size() == 2;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << seen;
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    std::string told;
    for (const CTurn& t : turns)
        told += "\n  " + std::to_string(t.dealt) + " cards: the room's " + std::to_string(t.roomSeconds) +
                " s, given " + std::to_string(t.givenMs) + " ms, " + std::to_string(t.sinceReceivedMs) +
                " ms after the state came; balloon \"" + t.balloon + "\"";
    ASSERT_EQ(turns.size(), 2u) << "the first two turns of a hand" << told;
    EXPECT_EQ(turns[0].dealt, 5u) << told;
    EXPECT_EQ(turns[1].dealt, 3u) << told;
    EXPECT_EQ(turns[0].roomSeconds, 2 * kMoveSeconds) << told;
    EXPECT_EQ(turns[1].roomSeconds, kMoveSeconds) << told;
    for (const CTurn& t : turns)
    {
        // The room's seconds less the two the window keeps back, less what passed since the state
        // came (by the look, at least as much as when the window set the clock).
        EXPECT_LE(t.givenMs, t.roomSeconds * 1000 - 2000) << told;
        EXPECT_GE(t.givenMs, t.roomSeconds * 1000 - 2000 - t.sinceReceivedMs) << told;
    }
    EXPECT_EQ(turns[1].balloon.find(kClockLine), std::string::npos)
        << "the balloon of the turn that ran out stays on the next" << told;
}

// With the program's animations on, at each hand's start the player sees the five cards dealt to
// him face up while his clock runs; each turn he places the cards dealt by clicks and presses Play.
TEST(TableOpenFaceDeal, TheFirstFiveCardsShowFaceUpWhileTheClockRuns)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "0", "--hand-pause-ms", "1500",
                                         "--scoring-pause-ms", "1500", "--move-seconds", "20"},
                                        {kPlayer}, kRoomXml);
    bool listed = false, opened = false;
    programtest::SSeatBuyIn buyIn;
    std::string seen;
    std::vector<std::string> hands;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat = sitAtTable(windows, listed, opened, buyIn, seen, false, nullptr, true);
                sat != 0)
                return sat;
            int64_t lastHand = -1;
            while (hands.size() < 4)
            {
                // The player's first turn of a new hand; the turns of the hand before are played.
                int64_t hand = -1; // the game's id
                if (!programtest::waitUntil(
                        [&]
                        {
                            Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                            auto* graphics =
                                window ? dynamic_cast<Poker::gui::CTableGraphicsData*>(window->graphicsData())
                                       : nullptr;
                            if (graphics == nullptr)
                                return false;
                            const auto& s =
                                static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper())
                                    .drawingState();
                            hand = int64_t(s.m_gameId);
                            if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx ||
                                s.m_availableActions.count(kChinesePlay) == 0)
                                return false;
                            if (hand != lastHand)
                                return s.m_seats[s.m_clientIdx].m_cards.cardsCount() == 5;
                            if (graphics->hasUnplacedCards())
                            {
                                const int row = backmostRowWithRoom(*graphics);
                                programtest::clickAt(programtest::widgetOf(window),
                                                     freeRowPoint(*window, row));
                                return false;
                            }
                            window->EnableControls();
                            if (Poker::gui::CWidgetActionButton* play = playButton(*window))
                                programtest::click(play);
                            return false;
                        },
                        roomtest::kLimit))
                    return 7;
                lastHand = hand;
                // Face up before the turn ends.
                size_t shown = 0;
                bool turnOver = false;
                programtest::waitUntil(
                    [&]
                    {
                        Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                        if (window == nullptr)
                            return turnOver = true;
                        const auto& s = static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper())
                                            .drawingState();
                        turnOver = int64_t(s.m_gameId) != hand || s.m_activeIdx != s.m_clientIdx ||
                                   s.m_availableActions.count(kChinesePlay) == 0;
                        shown = ownCardsShownFaceUp(*window);
                        return turnOver || shown == 5;
                    },
                    roomtest::kLimit);
                hands.push_back("hand " + std::to_string(hand) + ": " + std::to_string(shown) + " face up" +
                                (turnOver ? " when the turn ended" : ""));
                if (shown != 5)
                    return 0;
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << seen;
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    std::string all;
    for (const std::string& h : hands)
        all += "\n  " + h;
    ASSERT_EQ(hands.size(), 4u) << all;
    for (const std::string& h : hands)
        EXPECT_NE(h.find(": 5 face up"), std::string::npos) << all;
}

// The Pineapple and classic tables of the Chinese tab: the player opens the table from its tab,
// and each turn clicks the cards dealt into the rows until a click places no more (a Pineapple
// turn keeps one card back: it is discarded) and presses Play. Pineapple: five turns, four cards
// left unplaced; classic: the thirteen cards in one turn. The hand is scored at the showdown,
// with nothing on the table window covering another ("table-pineapple-result.png",
// "table-classic-result.png").
struct CKindCase
{
    CChineseTable table;
    const char* name;
    int plays;
    int discards;
};

class TableChineseKindFlow : public ::testing::TestWithParam<CKindCase>
{
};

TEST_P(TableChineseKindFlow, TheTableOfTheKindIsArrangedByClicksAndScored)
{
    const CKindCase& kind = GetParam();
    const uint32_t table = kind.table.id;
    const std::string roomXml = std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="P" sb="1" bb="2" seats="9" players="3"/>
  <table id=")") + std::to_string(table) +
                                "\" name=\"" + kind.name + "\" game=\"" +
                                static_cast<char>(kind.table.gameType) +
                                R"(" pot="O" money="R" sb="10" bb="10" seats="2" players="1"/>
</room>
)";
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "1500",
                                         "--scoring-pause-ms", "60000", "--move-seconds", "600"},
                                        {kPlayer}, roomXml);
    std::vector<std::string> overlapping{"not measured"};
    QRect welcome;
    bool listed = false, opened = false, scored = false, shot = false;
    programtest::SSeatBuyIn buyIn;
    std::string seen, turns, result;
    int placedByClicks = 0, plays = 0, leftUnplaced = 0;
    std::size_t finalCards = 0;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int sat =
                    sitAtTable(windows, listed, opened, buyIn, seen, true, &welcome, false, kind.table);
                sat != 0)
                return sat;
            bool full = false; // the turn's last click placed nothing
            scored = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(table);
                    if (window == nullptr)
                        return false;
                    const auto& s =
                        static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                    if (ownHandScored(s))
                        return true;
                    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(window->graphicsData());
                    if (graphics == nullptr || s.m_activeIdx != s.m_clientIdx ||
                        s.m_availableActions.count(kChinesePlay) == 0)
                    {
                        full = false;
                        return false;
                    }
                    if (graphics->hasUnplacedCards() && !full)
                    {
                        const int row = backmostRowWithRoom(*graphics);
                        const QPoint at = freeRowPoint(*window, row);
                        const size_t before = graphics->placedCount();
                        programtest::clickAt(programtest::widgetOf(window), at);
                        if (graphics->placedCount() > before)
                            ++placedByClicks;
                        else
                            full = true;
                        return false;
                    }
                    window->EnableControls();
                    Poker::gui::CWidgetActionButton* play = playButton(*window);
                    const size_t unplaced = graphics->m_unplacedCards.size();
                    if (play != nullptr && programtest::click(play))
                    {
                        ++plays;
                        leftUnplaced += int(unplaced);
                        turns +=
                            std::to_string(graphics->placedCount()) + "+" + std::to_string(unplaced) + " ";
                        full = false;
                    }
                    return false;
                },
                std::chrono::seconds(150));
            if (!scored)
                return 7;
            programtest::waitForTableDrawn(table, "the scored hand", true);
            if (Poker::forms::CTableDialog* window = programtest::tableWindow(table))
            {
                const auto& s =
                    static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper()).drawingState();
                result = std::to_string(s.chineseP2PTotalAt(s.m_clientIdx).m_points);
                finalCards = s.m_seats[s.m_clientIdx].m_cards.chineseHandCardsTotalCnt();
                overlapping = tableOverlaps(*window, welcome);
                std::istringstream drawn(tablelayout::overlaps(*window));
                for (std::string line; std::getline(drawn, line);)
                    overlapping.push_back(line);
                shot = programtest::saveWithPanels(
                    *window, (std::string("table-") + kind.table.shotPrefix + "-result").c_str());
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << "the list: " << seen;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(scored) << "placed by clicks " << placedByClicks << ", plays " << plays << " at " << turns;
    EXPECT_EQ(placedByClicks, 13) << turns;
    EXPECT_EQ(plays, kind.plays) << turns;
    EXPECT_EQ(leftUnplaced, kind.discards) << turns;
    EXPECT_EQ(finalCards, 13u) << "the scored rows";
    EXPECT_FALSE(result.empty());
    EXPECT_TRUE(shot);
    std::string all;
    for (const std::string& o : overlapping)
        all += "\n  " + o;
    EXPECT_TRUE(overlapping.empty()) << overlapping.size() << " overlaps:" << all;
}

// The Chinese tab's rows carry Play and Watch as the other tables' rows do. Play on the row of a
// classic table (in English) or an open-face one (in German) opens the table and offers the player
// its seat: the seat-cash dialog shows ("lobby-classic-rows.png", "lobby-openface-rows-de.png").
struct CRowCase
{
    CChineseTable table;
    const char* name;
    const char* locale;
};

class ChineseRowPlayFlow : public ::testing::TestWithParam<CRowCase>
{
protected:
    void TearDown() override
    {
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        presetLanguage("en");
    }
};

TEST_P(ChineseRowPlayFlow, PlayOnTheRowOpensTheTableForASeat)
{
    using Row = Poker::forms::CTablesListItemBuiltInPanel;
    const CRowCase& row = GetParam();
    const uint32_t table = row.table.id;
    const std::string roomXml = std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="P" sb="1" bb="2" seats="9" players="3"/>
  <table id=")") + std::to_string(table) +
                                "\" name=\"" + row.name + "\" game=\"" +
                                static_cast<char>(row.table.gameType) +
                                R"(" pot="O" money="R" sb="10" bb="10" seats="2" players="1"/>
</room>
)";
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "60000"}, {kPlayer},
                                        roomXml);
    presetLanguage(row.locale);
    const std::string suffix = std::string(row.locale) == "en" ? "" : std::string("-") + row.locale;
    bool listed = false, buttons = false, shot = false, played = false, opened = false, offered = false;
    std::string seen, cut;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int found = listOnItsTab(windows, listed, seen, false, row.table); found != 0)
                return found;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            buttons = programtest::waitUntil(
                [&]
                {
                    return programtest::tableRowButton(lobby, table, Row::kPlay) != nullptr &&
                           programtest::tableRowButton(lobby, table, Row::kWatch) != nullptr;
                },
                roomtest::kLimit);
            if (!buttons)
                return 5;
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); }, "the Chinese rows");
            cut = programtest::cutLobbyWords(qobject_cast<QWidget*>(lobby.qObject()));
            shot = programtest::saveShot(
                &lobby, (std::string("lobby-") + row.table.shotPrefix + "-rows" + suffix).c_str());
            played = programtest::waitUntil(
                [&] { return programtest::clickTableRowButton(lobby, table, Row::kPlay); }, roomtest::kLimit);
            if (!played)
                return 6;
            opened = programtest::waitUntil([&] { return programtest::tableWindow(table) != nullptr; },
                                            roomtest::kLimit);
            offered = programtest::waitUntil(
                [&] { return programtest::shownSeatCashDialog(table) != nullptr; }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << "the list: " << seen;
    EXPECT_TRUE(buttons) << "Play and Watch on the row of table " << table;
    EXPECT_EQ(cut, "");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(played);
    EXPECT_TRUE(opened) << "Play opened the window of table " << table;
    EXPECT_TRUE(offered) << "Play offered the seat";
}

INSTANTIATE_TEST_SUITE_P(ChineseRows, ChineseRowPlayFlow,
                         ::testing::Values(CRowCase{{23, 'N', "Chinese poker", "classic"}, "Yell", "en"},
                                           CRowCase{kOpenFace, "Taransay", "de"}),
                         [](const ::testing::TestParamInfo<CRowCase>& info)
                         { return std::string(info.param.table.shotPrefix) + "_" + info.param.locale; });

INSTANTIATE_TEST_SUITE_P(TableChineseKinds, TableChineseKindFlow,
                         ::testing::Values(CKindCase{{20, 'I', "OFC Pineapple", "pineapple"}, "Ulva", 5, 4},
                                           CKindCase{{23, 'N', "Chinese poker", "classic"}, "Yell", 1, 0}),
                         [](const ::testing::TestParamInfo<CKindCase>& info)
                         { return std::string(info.param.table.shotPrefix); });

INSTANTIATE_TEST_SUITE_P(TableOpenFace, TableOpenFaceFlow, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return std::to_string(info.param) + "Seats"; });

} // namespace screentableopenfacetest
