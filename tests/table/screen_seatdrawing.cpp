// Every seat drawn clear, measured on what the scene draws (each item painted alone, its inked
// pixels): at 2, 6 and 9 seats, every seat betting and showing its action with the turn at each seat in
// order, no two of the seats' names, stacks, action lines and bubbles, cards, bets with their
// amounts, turn marks and the dealer button overlap; at a spin table the prize, the congratulation
// plate and the dealer's line each keep their own room; at 2, 6 and 9 seats over a full board each
// bet stands beside its own seat, clear of the board, the pot line and the logo. Pictures:
// "seats-6-acting.png", "seats-9-acting.png", "seats-spin.png", "seats-N-board.png".
#include "scenefixture.h"

#include "hostwindow.h"

#include "table/cqtgraphicscustomtextitem.h"

#include <QApplication>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <map>
#include <sstream>

namespace seatdrawing_screen
{

using namespace scenetest;
using Poker::gui::CGameDataHelper;
using Poker::gui::CTableGraphicsData;
using Poker::testsupport::CTableFixtures;

struct CDrawn
{
    std::string what;
    int seat; // -1: the table's own
    QRect at;
};

std::string describe(const CDrawn& d)
{
    std::ostringstream out;
    out << d.what;
    if (d.seat >= 0)
        out << " of seat " << d.seat;
    out << " (" << d.at.x() << "," << d.at.y() << " " << d.at.width() << "x" << d.at.height() << ")";
    return out.str();
}

// Every pair of different things or seats that overlap.
std::vector<std::string> overlaps(const std::vector<CDrawn>& drawn)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
        {
            const CDrawn& a = drawn[i];
            const CDrawn& b = drawn[j];
            if (a.what == b.what && a.seat == b.seat)
                continue;
            if (a.at.intersects(b.at))
                found.push_back(describe(a) + " and " + describe(b));
        }
    return found;
}

class SeatDrawing : public SceneTest
{
protected:
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 1200;

    // The scene in a window of its own, stretched to it, with a table window's texts.
    CTestScene& shown(CGameDataHelper& h, CTableGraphicsData& data)
    {
        data.setTableNameText("Fixture table");
        data.setTableStakesText(h.formatFunds(5) + " / " + h.formatFunds(10));
        data.setTableInfoText("No-limit Hold'em");
        m_windows.push_back(std::make_unique<QWidget>());
        QWidget& window = *m_windows.back();
        window.setWindowTitle("Kav Poker");
        window.setFixedSize(kWidth, kHeight);
        window.setStyleSheet("background: black;");
        m_scenes.push_back(std::make_unique<CTestScene>(data, &m_skinTexts, &m_listener));
        CTestScene& s = *m_scenes.back();
        s.initialize(&window);
        s.updateTableTexts();
        s.view()->resize(kWidth, kHeight);
        window.show();
        s.view()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        s.resizeToView();
        s.refresh(true);
        return s;
    }

    void save(const char* name)
    {
        QApplication::processEvents();
        const QPixmap shot = m_windows.back()->grab();
        ASSERT_FALSE(shot.isNull());
        ASSERT_TRUE(shot.save(kavtest::screenshotDir() + "/" + name +
                              qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png"));
    }

    void TearDown() override
    {
        m_scenes.clear();
        m_windows.clear();
        SceneTest::TearDown();
    }

    // What the seats draw: names, stacks, action lines and bubbles, cards, bets, turn marks and
    // the dealer button.
    static std::vector<CDrawn> seatsDrawn(CTestScene& s)
    {
        const QRectF area = s.scene()->sceneRect();
        std::vector<CDrawn> drawn;
        const auto add = [&](const char* what, int seat, QGraphicsItem* item)
        {
            const QRect at = drawnRect(item, area);
            if (!at.isEmpty())
                drawn.push_back({what, seat, at});
        };
        const std::pair<const char*, const CTableGraphicsSceneBase::ItemMap*> maps[] = {
            {"name", &s.m_nickTexts},        {"stack", &s.m_stackTexts}, {"action line", &s.m_actionTexts},
            {"bubble", &s.m_actionBalloons}, {"bet", &s.m_betChips},     {"turn mark", &s.m_turnMarks},
            {"status", &s.m_statusTexts},    {"ante", &s.m_anteChips},   {"clock", &s.m_timeBarTexts},
        };
        for (const auto& [what, map] : maps)
            for (const auto& [seat, item] : *map)
                add(what, int(seat), item);
        for (const auto* cards : {&s.m_hiddenCards, &s.m_shownCards, &s.m_allCards})
            for (const auto& [seat, list] : *cards)
                for (const auto& card : list)
                    add("cards", int(seat), card.item);
        add("dealer button", -1, s.m_dealerButtonItem);
        add("dealer's line", -1, s.m_dealerPopupItem);
        return drawn;
    }

    // A hand in which every seat bets and shows its action: blinds, calls, raises and an all-in,
    // the chips of each bet several columns wide; the bets' list begun at firstBet.
    void everySeatActing(CGameDataHelper& h, CTableGraphicsData& data, CClientGameState& st,
                         size_t firstBet = 0)
    {
        static const int64_t bets[] = {5, 10, 30, 60, 185, 240, 475, 960, 1985, 3330};
        static const std::pair<int, const char*> actions[] = {
            {6, "Small blind"}, {7, "Big blind"}, {3, "Call"}, {9, "Raise"}, {3, "Call"}, {9, "Raise"}};
        for (size_t i = 0; i < st.m_seats.size(); ++i)
        {
            st.m_seats[i].m_bet = bets[(i + firstBet) % 10];
            st.m_seats[i].m_cash = 100000 + 12345 * int64_t(i);
        }
        prepare(h, data, st);
        for (size_t i = 0; i < st.m_seats.size(); ++i)
        {
            const auto& [action, text] = i < 2 ? actions[i] : actions[2 + (i % 4)];
            data.setActionText(i, action, text);
        }
        data.setPotValue(45);
        data.setDealerChatPopupText("Blinds have been raised to 20/40");
    }

    // The turn at each seat in order; every overlap found on the way, named with the seat count.
    std::vector<std::string> turnAtEachSeat(CGameDataHelper& h, CTableGraphicsData& data, CTestScene& s,
                                            CClientGameState& st, const char* picture)
    {
        std::vector<std::string> found;
        for (size_t active = 0; active < st.m_seats.size(); ++active)
        {
            st.m_activeIdx = active;
            everySeatActing(h, data, st);
            s.updateSeats();
            s.refresh(true);
            s.updateDealerChatPopup();
            if (active == 2)
                save(picture);
            for (const std::string& o : overlaps(seatsDrawn(s)))
                found.push_back(std::to_string(st.m_seats.size()) + " seats, turn at seat " +
                                std::to_string(active) + ": " + o);
        }
        return found;
    }

    std::vector<std::unique_ptr<QWidget>> m_windows;
};

class SeatDrawingAtCount : public SeatDrawing, public ::testing::WithParamInterface<int>
{
};

TEST_P(SeatDrawingAtCount, NoTwoThingsOfTheSeatsOverlap)
{
    const int n = GetParam();
    auto& h = helper(size_t(n));
    auto& data = load(h);
    CClientGameState st = holdem(size_t(n));
    everySeatActing(h, data, st);
    CTestScene& s = shown(h, data);
    // Every seat is drawn with its name, stack, bubble and bet.
    const std::vector<CDrawn> first = seatsDrawn(s);
    for (const char* what : {"name", "stack", "bubble", "bet", "cards"})
    {
        std::set<int> seats;
        for (const CDrawn& d : first)
            if (d.what == what)
                seats.insert(d.seat);
        EXPECT_EQ(int(seats.size()), n) << what << " drawn at " << seats.size() << " of " << n << " seats";
    }
    const std::string picture = "seats-" + std::to_string(n) + "-acting";
    const std::vector<std::string> found = turnAtEachSeat(h, data, s, st, picture.c_str());
    std::string all;
    for (const std::string& o : found)
        all += "\n  " + o;
    EXPECT_TRUE(found.empty()) << found.size() << " overlaps:" << all;
}

INSTANTIATE_TEST_SUITE_P(SeatDrawing, SeatDrawingAtCount, ::testing::Values(2, 6, 9),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return std::to_string(info.param) + "Seats"; });

// Where a bet stands among the seats and the middle: at 2, 6 and 9 seats of a tournament table
// (the wider logo plate), every seat betting over a full board, each bet with its amount clear of
// the board cards, the pot line's texts and the logo plate; each bet
// nearer its own seat's plate than any other's (by their centres and their edges) and on the side
// of its seat facing the middle.
// Pictures: "seats-2-board.png", "seats-6-board.png", "seats-9-board.png".
class SeatBetsAtCount : public SeatDrawing, public ::testing::WithParamInterface<int>
{
};

QPointF centreOf(const QRect& r)
{
    return QRectF(r).center();
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// How far the point lies from the rectangle's nearest edge (0 inside it).
double gap(const QPointF& a, const QRect& r)
{
    const double dx = std::max({0.0, r.left() - a.x(), a.x() - r.right()});
    const double dy = std::max({0.0, r.top() - a.y(), a.y() - r.bottom()});
    return std::hypot(dx, dy);
}

TEST_P(SeatBetsAtCount, EveryBetBesideItsOwnSeatAndClearOfTheMiddle)
{
    const int n = GetParam();
    auto& h = helper(size_t(n), Poker::testsupport::CTableFixtures::kTournamentId);
    auto& data = load(h, "/table", "background_tournament");
    CClientGameState st = holdem(size_t(n));
    st.m_desk.m_board = {card(9, 1), card(11, 1), card(3, 3), card(4, 1), card(12, 2)};
    // The widest stacks of the list among the seats, the all-in's at the last.
    everySeatActing(h, data, st, size_t(10 - n));
    CTestScene& s = shown(h, data);
    s.updateDealerChatPopup();
    save(("seats-" + std::to_string(n) + "-board").c_str());

    const QRectF area = s.scene()->sceneRect();
    std::vector<CDrawn> middle;
    for (const auto& card : s.m_boardCards)
        middle.push_back({"board card", -1, drawnRect(card.item, area)});
    ASSERT_EQ(int(middle.size()), 5);
    QRect board;
    for (const CDrawn& d : middle)
        board |= d.at;
    const QPointF boardCentre = centreOf(board);
    middle.push_back({"pot label", -1, drawnRect(s.m_potLabelItem, area)});
    middle.push_back({"pot figure", -1, drawnRect(s.m_potValueItem, area)});
    const Poker::scl::CImageWithPoint& logo = data.m_tableLogo;
    ASSERT_FALSE(logo.isEmpty()) << "the tournament's logo plate";
    middle.push_back({"logo plate", -1, QRect(logo.x, logo.y, logo.width(), logo.height())});
    for (const CDrawn& d : middle)
        EXPECT_FALSE(d.at.isEmpty()) << d.what << " drawn";

    std::map<int, QRect> plates;
    std::map<int, QPointF> seatCentres;
    for (const auto& [seat, plate] : s.m_statePictures)
    {
        plates[int(seat)] = drawnRect(plate, area);
        seatCentres[int(seat)] = centreOf(plates[int(seat)]);
    }
    ASSERT_EQ(int(seatCentres.size()), n) << "a plate at every seat";

    std::vector<CDrawn> bets;
    for (const auto& [seat, bet] : s.m_betChips)
        bets.push_back({"bet", int(seat), drawnRect(bet, area)});
    ASSERT_EQ(int(bets.size()), n) << "a bet at every seat";

    std::vector<std::string> found;
    for (const CDrawn& bet : bets)
    {
        for (const CDrawn& under : middle)
            if (bet.at.intersects(under.at))
                found.push_back(describe(bet) + " on " + describe(under));
        const QPointF at = centreOf(bet.at);
        const QPointF own = seatCentres.at(bet.seat);
        // Nearer its own plate than any other's, by their centres and by their edges.
        for (const auto& [other, centre] : seatCentres)
            if (other != bet.seat && (distance(at, centre) <= distance(at, own) ||
                                      gap(at, plates.at(other)) <= gap(at, plates.at(bet.seat))))
                found.push_back(describe(bet) + " nearer seat " + std::to_string(other) + " than its own");
        // Towards the middle: less than 60 degrees off the way from the seat to the board.
        const QPointF out(at.x() - own.x(), at.y() - own.y());
        const QPointF in(boardCentre.x() - own.x(), boardCentre.y() - own.y());
        const double cosine = (out.x() * in.x() + out.y() * in.y()) /
                              (std::hypot(out.x(), out.y()) * std::hypot(in.x(), in.y()));
        if (cosine < 0.5 || distance(at, boardCentre) >= distance(own, boardCentre))
            found.push_back(describe(bet) + " not between its seat and the middle");
    }
    std::string all;
    for (const std::string& o : found)
        all += "\n  " + o;
    EXPECT_TRUE(found.empty()) << n << " seats, " << found.size() << " misplaced:" << all;
}

INSTANTIATE_TEST_SUITE_P(SeatDrawing, SeatBetsAtCount, ::testing::Values(2, 6, 9),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return std::to_string(info.param) + "Seats"; });

// A spin table of three: the prize pool written with the skin's characters, the congratulation plate
// of a won hand and the dealer's line that the blinds went up, each in its own room and clear of
// the seats.
TEST_F(SeatDrawing, TheSpinTablesPrizeCongratulationAndDealersLineEachInTheirOwnRoom)
{
    Poker::CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kTournamentTableId, 'H', 'U', 10, 20, 3, 'T');
    table.m_tour = CTableFixtures::kTournamentId;
    m_model.m_tables.setTableInfoPermanent(table);
    Poker::CTournamentInfoEx spin;
    spin.m_id = CTableFixtures::kTournamentId;
    spin.m_moneyType = 'R';
    spin.m_prizeDistribution = 'P';
    spin.m_spinTotalPrizeAmount = 100000;
    m_model.m_tournaments.setTournamentInfo(spin);
    m_helpers.push_back(std::make_unique<CGameDataHelper>(table, 0, false, &m_model, &m_model));
    CGameDataHelper& h = *m_helpers.back();
    h.m_spinAndGoDrawShown = false;
    m_data.push_back(std::make_unique<CTableGraphicsData>(h, false));
    CTableGraphicsData& data = *m_data.back();
    Poker::scl::CScaling rule;
    Poker::gui::loadTableGraphics(m_table, m_background, m_felt, m_cards, m_back, data, "/table",
                                  data.maxPlayers(), "background_spin_and_go", rule);
    h.loadTableInfo("/table", data, m_table);
    ASSERT_FALSE(data.m_tableInfoImage.isEmpty()) << "the prize pool's picture";

    CClientGameState st = holdem(3);
    st.m_tableId = CTableFixtures::kTournamentTableId;
    everySeatActing(h, data, st);
    h.m_seatEventFlag = true;
    CTestScene& s = shown(h, data);
    s.updateCongratulation();
    s.updateDealerChatPopup();
    save("seats-spin");

    const QRectF area = s.scene()->sceneRect();
    // The prize as the background draws it: its place and picture size.
    const QRect prize(data.m_tableInfoImage.x, data.m_tableInfoImage.y, data.m_tableInfoImage.width(),
                      data.m_tableInfoImage.height());
    std::vector<CDrawn> drawn = seatsDrawn(s);
    drawn.push_back({"prize", -1, prize});
    drawn.push_back({"congratulation", -1, drawnRect(s.m_congratulationItem, area)});
    for (const char* what : {"congratulation", "dealer's line"})
        EXPECT_FALSE(std::find_if(drawn.begin(), drawn.end(), [&](const CDrawn& d) { return d.what == what; })
                         ->at.isEmpty())
            << what << " drawn";
    EXPECT_TRUE(QRect(0, 0, int(area.width()), int(area.height())).contains(prize))
        << "the prize inside the scene";
    const std::vector<std::string> found = overlaps(drawn);
    std::string all;
    for (const std::string& o : found)
        all += "\n  " + o;
    EXPECT_TRUE(found.empty()) << found.size() << " overlaps:" << all;
}

} // namespace seatdrawing_screen
