// seatgen: writes the seat places of the base table skin. The players sit on an ellipse
// around the felt, the client's seat at the bottom middle and the others clockwise; every
// place of a seat (plate, avatar, cards, chips, dealer button, pop-ups, combination bars,
// Chinese-poker grids) follows from its point on the ellipse and the direction to the middle.
// The tables and seats blocks between the "seatgen" marker comments of
// skins/table/base/res.xml are replaced; the rest of the file stays as written by hand. The
// file is rewritten only when its bytes change, and nothing else is written.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

const char* const kLayout = "skins/table/base/res.xml";

// The ellipse and the sizes of the places, in scene pixels (the scene is 800 x 600).
constexpr double kCentreX = 400;
constexpr double kCentreY = 284;
constexpr double kRadiusX = 324;
constexpr double kRadiusY = 230;
constexpr int kPlateW = 136;
constexpr int kPlateH = 64;
constexpr int kOwnPlateW = 152;
constexpr int kOwnPlateH = 68;
constexpr int kAvatar = 56;
constexpr int kOwnAvatar = 60;
constexpr int kCardsW = 50; // two cards of the others' set, overlapped
constexpr int kCardsH = 44;
constexpr int kOwnCardsW = 96; // two cards of the client's larger set
constexpr int kOwnCardsH = 92;
constexpr int kChipsW = 48;
constexpr int kChipsH = 36;
constexpr int kButton = 20;
constexpr int kFourCardsSpread = 12; // how far a hand of four reaches past two cards' place, with a gap
constexpr int kGap = 4;
constexpr int kClearButtonW = 84; // a row's clear button, wide enough for "Hinten leeren"
constexpr int kBetDrawnW = 70;    // two columns of chips as drawn
constexpr double kSeatMargin = 8; // how much nearer its own seat a bet stands than any other
constexpr int kBetSearch = 160;   // how far from its first place a bet is looked for

constexpr int kSceneW = 800;
// Thirteen of the others' hidden cards, 10 px apart.
constexpr int kRummyHandW = 40 + 12 * 10;
// Thirteen of the others' cards laid open at a deal's end, spread right of the first.
constexpr int kRummyShownW = kCardsW + 12 * 17;
// The table's logo plate (the tournament background is the wider one) and the plain one in it.
constexpr int kLogoX = 320, kLogoY = 124, kLogoW = 160, kLogoH = 40;
constexpr int kPlainLogoX = 344, kPlainLogoW = 112;

struct CPoint
{
    double x;
    double y;
};

struct CRect
{
    int x, y, w, h;
};

CRect centred(const CPoint& c, int w, int h)
{
    return {static_cast<int>(std::lround(c.x - w / 2.0)), static_cast<int>(std::lround(c.y - h / 2.0)), w, h};
}

// Half the length of the ray from a box's centre along u to its border.
double reach(const CPoint& u, int w, int h)
{
    const double ax = std::abs(u.x) > 1e-9 ? (w / 2.0) / std::abs(u.x) : 1e9;
    const double ay = std::abs(u.y) > 1e-9 ? (h / 2.0) / std::abs(u.y) : 1e9;
    return std::min(ax, ay);
}

CPoint along(const CPoint& p, const CPoint& u, double d)
{
    return {p.x + u.x * d, p.y + u.y * d};
}

std::string rect(const char* name, const CRect& r, const char* extra = "")
{
    char line[256];
    std::snprintf(line, sizeof line, "<%s x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\"%s/>", name, r.x, r.y, r.w, r.h,
                  extra);
    return line;
}

// A place given by its anchor point and alignments only; the drawing code gives it its size.
std::string anchored(const char* name, int x, int y, const char* align, const char* valign)
{
    char line[256];
    std::snprintf(line, sizeof line, "<%s x=\"%d\" y=\"%d\" align=\"%s\" valign=\"%s\"/>", name, x, y, align,
                  valign);
    return line;
}

enum class EKind
{
    Poker,
    Chinese,
    Rummy
};

struct CKindDesc
{
    EKind kind;
    const char* marker;
    const char* tableName;
    const char* seatName;
    const char* chairs;
    int from;
    int to;
};

const CKindDesc kKinds[] = {
    {EKind::Poker, "poker", "table", "seat", "chairs-", 2, 10},
    {EKind::Chinese, "chinese", "table_chinese", "seat_chinese", "chairs-chinese-", 2, 4},
    {EKind::Rummy, "rummy", "table", "seat", "chairs-rummy-", 2, 6},
};

int seatId(int seats, int k)
{
    return seats * 10 + k;
}

// Seats evenly spread on the ellipse, but for the counts where an upper seat would lie under the
// window's buttons (Leave, Lobby, Menu and Stand up at the top left, Replay and Info at the top
// right) or a lower one under a tournament's level lines (bottom left): those
// seats move along the ellipse, the layout staying mirrored. The chairs pictures of assets.list
// carry the same angles.
double seatAngle(int seats, int k)
{
    static const std::vector<std::vector<double>> kMoved = {
        {5, 90, 162, 248, 292, 18},
        {7, 90, 128, 192.86, 248, 292, 347.14, 52},
        {8, 90, 128, 180, 210, 270, 330, 0, 52},
        {10, 90, 126, 162, 190, 210, 270, 330, 350, 18, 54}};
    for (const std::vector<double>& row : kMoved)
        if (int(row[0]) == seats)
            return row[size_t(k) + 1];
    return 90.0 + 360.0 * k / seats;
}

CPoint seatPoint(int seats, int k)
{
    const double angle = seatAngle(seats, k) * M_PI / 180.0;
    return {kCentreX + kRadiusX * std::cos(angle), kCentreY + kRadiusY * std::sin(angle)};
}

// The unit vector from p towards the middle of the table.
CPoint towardsMiddle(const CPoint& p)
{
    const double dx = kCentreX - p.x;
    const double dy = kCentreY - p.y;
    const double length = std::max(1.0, std::hypot(dx, dy));
    return {dx / length, dy / length};
}

// The five board cards with a margin, and their middle.
constexpr CRect kBoard{268, 272, 264, 76};
constexpr CPoint kBoardCentre{400, 310};

// Where the way to the board holds no cards and bet one behind the other, the cards go above the
// plate and the bet right beside it: at a side seat level with the board too near it, and at nine
// seats at the seats beside the client, whose cards and bets fill the room below the board.
bool cardsAbovePlate(int seats, const CPoint& p, const CPoint& u)
{
    if (std::fabs(u.x) <= std::fabs(u.y))
        return false;
    if (std::fabs(p.y - kBoardCentre.y) < kPlateH / 2.0)
    {
        const double room =
            u.x > 0 ? kBoard.x - (p.x + kPlateW / 2.0) : p.x - kPlateW / 2.0 - (kBoard.x + kBoard.w);
        return room < kCardsW + kBetDrawnW + 2 * kGap;
    }
    const double besideClient = std::fabs(p.x - kCentreX) - kPlateW / 2.0 - kOwnPlateW / 2.0;
    return seats == 9 && p.y > kCentreY && besideClient < kPlateW / 2.0;
}

CPoint cardsCentreOf(int seats, const CPoint& p, const CPoint& u)
{
    if (cardsAbovePlate(seats, p, u))
        return {p.x, p.y - kPlateH / 2.0 - kGap - kCardsH / 2.0};
    return along(p, u, reach(u, kPlateW, kPlateH) + kGap + reach(u, kCardsW, kCardsH));
}

CPoint ownCardsCentreOf(const CPoint& p, const CPoint& u)
{
    return along(p, u, reach(u, kOwnPlateW, kOwnPlateH) + kGap + reach(u, kOwnCardsW, kOwnCardsH));
}

// The client's chips beside its cards, far enough for the amount below them.
CRect ownChipsOf(const CPoint& p, const CPoint& u)
{
    const CPoint side{-u.y, u.x};
    const double beside = reach(side, kOwnCardsW, kOwnCardsH) + 6 * kGap + reach(side, kChipsW, kChipsH);
    return centred(along(ownCardsCentreOf(p, u), side, -beside), kChipsW, kChipsH);
}

int overlap(const CRect& a, const CRect& b)
{
    const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// What a bet covers: its chips (two columns may reach past the place, a tall stack below it) and the
// amount below them.
CRect betFootprint(const CRect& chips)
{
    return {chips.x, chips.y - 2, chips.w + 24, chips.h + 40};
}

// The dealer button beside the others' cards, on the side away from the client's chips; level with
// them on their right it clears a hand of four, whose cards spread to the right.
CRect dealerButtonOf(int seats, const CPoint& p, const CPoint& u)
{
    const CPoint side{-u.y, u.x};
    const double buttonSide = -(reach(side, kCardsW, kCardsH) + kGap + kButton / 2.0);
    const CPoint centre = cardsCentreOf(seats, p, u);
    // Cards above the plate: the button level with them, on their side away from the middle.
    if (cardsAbovePlate(seats, p, u))
    {
        const double away = kCardsW / 2.0 + kGap + kButton / 2.0;
        return centred({u.x > 0 ? centre.x - away : centre.x + away + kFourCardsSpread, centre.y}, kButton,
                       kButton);
    }
    CRect button = centred(along(centre, side, buttonSide), kButton, kButton);
    // Never on the bottom seat's bet (beside its cards whoever sits there): then on the cards' other
    // side.
    const CPoint bottom = seatPoint(seats, 0);
    if (overlap(button, betFootprint(ownChipsOf(bottom, towardsMiddle(bottom)))) > 0)
        button = centred(along(centre, side, -buttonSide), kButton, kButton);
    if (button.x + kButton / 2.0 > centre.x && std::abs(button.y + kButton / 2.0 - centre.y) < kCardsH / 2.0)
        button.x += kFourCardsSpread;
    return button;
}

// The client's dealer button left of its cards and above its chips: its cards spread to the right.
CRect ownDealerButtonOf(const CPoint& p, const CPoint& u)
{
    const CRect cards = centred(ownCardsCentreOf(p, u), kOwnCardsW, kOwnCardsH);
    return {cards.x - kGap - kButton + 2, cards.y, kButton, kButton};
}

// The middle of the table that bets keep clear of: logo, the main pot's chips (standing on the pot
// line, at most 58 px tall), the pot line, board, the side pots' chips with their amounts and the
// table texts in the corners. The third to eighth side pots are rare and weigh less than the rest.
struct CObstacle
{
    CRect r;
    int weight;
    bool hard = false; // with the bets kept apart, as hard a limit as another bet
};

std::vector<CObstacle> tableObstacles()
{
    std::vector<CObstacle> all;
    // A bet on the pot line hides the pot (its amount may reach past the line's picture).
    all.push_back({{308, 222, 204, 32}, 1000, true});
    all.push_back({{280, 164, 240, 58}, 10});
    // A bet on the logo hides the table's name.
    all.push_back({{kLogoX, kLogoY, kLogoW, kLogoH}, 1000, true});
    // The dealer's line between the board and the client's cards.
    all.push_back({{288, 350, 224, 32}, 600});
    // A bet on the board hides the cards the hand is played on.
    all.push_back({kBoard, 1000, true});
    for (const CRect& r : std::initializer_list<CRect>{
             {0, 0, 800, 4}, {0, 596, 800, 4}, {0, 0, 4, 600}, {796, 0, 4, 600}, {0, 0, 140, 104}})
        all.push_back({r, 10});
    struct CPot
    {
        int x, y, side; // side: -1 amount on the left, 1 on the right
    };
    const CPot pots[] = {{328, 344, -1}, {424, 344, 1}, {272, 344, -1}, {480, 344, 1},
                         {216, 352, -1}, {536, 352, 1}, {160, 260, -1}, {592, 260, 1}};
    for (const CPot& pot : pots)
        all.push_back({pot.side < 0 ? CRect{pot.x - 60, pot.y, kChipsW + 60, kChipsH}
                                    : CRect{pot.x, pot.y, kChipsW + 60, kChipsH},
                       all.size() < 12 ? 10 : 1});
    return all;
}

// How far the point lies from the rectangle's nearest edge (0 inside it).
double gapTo(const CPoint& a, const CRect& r)
{
    const double dx = std::max({0.0, r.x - a.x, a.x - (r.x + r.w)});
    const double dy = std::max({0.0, r.y - a.y, a.y - (r.y + r.h)});
    return std::hypot(dx, dy);
}

CRect plateOf(const CPoint& p, bool own)
{
    return own ? centred(p, kOwnPlateW, kOwnPlateH) : centred(p, kPlateW, kPlateH);
}

// The turn mark on the plate's top right corner (the client's own right of its plate, clear of its
// cards).
CRect turnMarkOf(const CPoint& p, bool own)
{
    if (own)
    {
        const CRect plate = centred(p, kOwnPlateW, kOwnPlateH);
        return {plate.x + kOwnPlateW, plate.y - 3, 16, 16};
    }
    const CRect plate = centred(p, kPlateW, kPlateH);
    return {plate.x + kPlateW - 8, plate.y - 10, 16, 16};
}

// The seconds of a turn (drawn centred in a box of the player's, their figures in the footprint)
// just outside the plate: under the avatar, under the plate's other end or its middle, beside
// the plate, above the avatar or the plate's other end, above the badges at the plate's left
// end; the first clear of every seat's plate,
// cards, bet, dealer button, turn mark and badges, the board, pot line, logo, the dealer's line,
// the window's corners and controls, else the one that covers the least of them.
constexpr int kSecondsW = 32, kSecondsH = 12;
constexpr int kOwnSecondsW = 36, kOwnSecondsH = 14;

std::vector<CRect> badgesOf(const CRect& plate, bool own)
{
    if (own)
        return {{plate.x + 44, plate.y - 4, 20, 20}, {plate.x + 20, plate.y - 4, 20, 20},
                {plate.x - 8, plate.y - 8, 20, 20},  {plate.x + 156, plate.y + 26, 60, 12},
                {plate.x - 8, plate.y + 52, 16, 16}, {plate.x + 72, plate.y - 20, 64, 20}};
    return {{plate.x + 64, plate.y - 10, 60, 12}, {plate.x + 44, plate.y - 8, 20, 20},
            {plate.x + 20, plate.y - 8, 20, 20},  {plate.x - 8, plate.y - 8, 20, 20},
            {plate.x - 8, plate.y + 52, 16, 16},  {plate.x + 72, plate.y - 20, 64, 20}};
}

// The candidate places of the seconds, the first clear of the obstacles (and of the hard ones, which
// weigh as much as the window's edge), else the one that covers the least.
CRect secondsClearOf(int seats, int k, bool own, const std::vector<CRect>& obstacles,
                     const std::vector<CRect>& hard = {});

CRect placeSeconds(int seats, int k, bool own, const std::vector<CRect>& chips)
{
    std::vector<CRect> obstacles;
    for (int j = 0; j < seats; ++j)
    {
        const CPoint q = seatPoint(seats, j);
        const CPoint v = towardsMiddle(q);
        const bool ownSeat = j == 0 || (j == k && own);
        const CRect plate = plateOf(q, ownSeat);
        obstacles.push_back({plate.x - 2, plate.y - 2, plate.w + 4, plate.h + 4});
        for (const CRect& badge : badgesOf(plate, ownSeat))
            obstacles.push_back(badge);
        if (j == 0)
        {
            obstacles.push_back(centred(ownCardsCentreOf(q, v), kOwnCardsW, kOwnCardsH));
            obstacles.push_back(ownDealerButtonOf(q, v));
        }
        else
        {
            obstacles.push_back(centred(cardsCentreOf(seats, q, v), kCardsW + 2 * kFourCardsSpread, kCardsH));
            obstacles.push_back(dealerButtonOf(seats, q, v));
        }
        obstacles.push_back(turnMarkOf(q, j == 0));
        obstacles.push_back(betFootprint(chips[size_t(j)]));
    }
    for (const CObstacle& o : tableObstacles())
        if (o.hard)
            obstacles.push_back(o.r);
    // The dealer's line; the window's controls and texts over the table: the top corners, a
    // tournament's level lines, the chat's tabs, log button and panel, the sit-out boxes and the
    // action controls; and (up to six seats) the insurance offer.
    for (const CRect& r : std::initializer_list<CRect>{{288, 350, 224, 32},
                                                       {0, 0, 212, 138},
                                                       {600, 0, 200, 138},
                                                       {8, 440, 108, 42},
                                                       {8, 486, 120, 18},
                                                       {192, 486, 80, 18},
                                                       {276, 482, 24, 24},
                                                       {8, 506, 292, 90},
                                                       {318, 560, 164, 36},
                                                       {484, 486, 316, 114}})
        obstacles.push_back(r);
    if (seats <= 6)
        obstacles.push_back({520, 440, 272, 156});
    return secondsClearOf(seats, k, own, obstacles);
}

CRect secondsClearOf(int seats, int k, bool own, const std::vector<CRect>& obstacles,
                     const std::vector<CRect>& hard)
{
    const CPoint p = seatPoint(seats, k);
    const CRect plate = plateOf(p, own);
    const int w = own ? kOwnSecondsW : kSecondsW;
    const int h = own ? kOwnSecondsH : kSecondsH;
    const int avatarX = plate.x + 4 + (own ? kOwnAvatar : kAvatar) / 2;
    const int below = plate.y + plate.h + 2 + h / 2;
    const int above = plate.y - 2 - h / 2;
    const int middleY = plate.y + plate.h / 2;
    const CPoint candidates[] = {{double(avatarX), double(below)},
                                 {double(plate.x + plate.w - 4 - w / 2), double(below)},
                                 {double(plate.x + plate.w / 2), double(below)},
                                 {double(plate.x - 2 - w / 2), double(middleY)},
                                 {double(plate.x + plate.w + 2 + w / 2), double(middleY)},
                                 {double(avatarX), double(above)},
                                 {double(plate.x + plate.w - 4 - w / 2), double(above)},
                                 {double(plate.x + w / 2 - 4), double(plate.y - 12 - h / 2)}};
    CRect best{};
    long long least = -1;
    for (const CPoint& c : candidates)
    {
        const CRect r = centred(c, w, h);
        long long covered = 0;
        if (r.x < 4 || r.y < 4 || r.x + r.w > kSceneW - 4 || r.y + r.h > 596)
            covered += 1000000;
        for (const CRect& o : obstacles)
            covered += overlap(r, o);
        for (const CRect& o : hard)
            if (overlap(r, o) > 0)
                covered += 1000000;
        if (least < 0 || covered < least)
        {
            least = covered;
            best = r;
        }
        if (covered == 0)
            break;
    }
    return best;
}

// Where a seat's hidden cards are drawn (the others' two backs, the client's own cards).
CRect hiddenCardsOf(int seats, int k)
{
    const CPoint p = seatPoint(seats, k);
    return k == 0 ? centred(ownCardsCentreOf(p, towardsMiddle(p)), kOwnCardsW, kOwnCardsH)
                  : centred(cardsCentreOf(seats, p, towardsMiddle(p)), 40, 28);
}

// What a bet covers as drawn: two columns of chips and the amount below them.
CRect drawnBetOf(const CRect& chips)
{
    return {chips.x, chips.y - 2, kBetDrawnW, chips.h + 40};
}

// A bet between the seat and the middle: beyond its cards, else beside them; the place that
// covers the least of the middle, the plates, the cards and the other bets. clearOfCards: kept off
// every seat's hidden cards as they are drawn, as hard a limit as another bet; a seat with no such
// place nearer its own plate than any other gives that rule up.
CRect placeBet(int seats, int k, const std::vector<CRect>& taken, bool betsApart, bool clearOfCards = false)
{
    const CPoint p = seatPoint(seats, k);
    const CPoint u = towardsMiddle(p);
    // The bottom seat bets beside its cards whoever sits there.
    if (k == 0)
        return ownChipsOf(p, u);
    const CPoint cardsCentre = cardsCentreOf(seats, p, u);
    const CPoint bottom = seatPoint(seats, 0);
    const CRect bottomBet = betFootprint(ownChipsOf(bottom, towardsMiddle(bottom)));
    std::vector<CObstacle> obstacles = tableObstacles();
    // The insurance offer of an all-in player, over the lower right of the tables up to six seats.
    if (seats <= 6)
        obstacles.push_back({{520, 440, 272, 156}, 1000});
    for (int j = 0; j < seats; ++j)
    {
        const CPoint q = seatPoint(seats, j);
        // A bet on a plate (or the seconds of its turn, drawn just past its edge) hides the player's
        // stack, on a dealer button the button: never worth a shorter way.
        obstacles.push_back({j == 0 ? centred(q, kOwnPlateW + 2 * kGap, kOwnPlateH + 2 * kGap)
                                    : centred(q, kPlateW + 2 * kGap, kPlateH + 2 * kGap),
                             1000, true});
        obstacles.push_back({dealerButtonOf(seats, q, towardsMiddle(q)), 1000});
        obstacles.push_back({turnMarkOf(q, j == 0), 1000});
        if (j == 0)
        {
            obstacles.push_back(
                {centred(ownCardsCentreOf(q, towardsMiddle(q)), kOwnCardsW, kOwnCardsH), 300});
            // The client's bet, placed beside his cards, weighs as much as another seat's cards.
            obstacles.push_back({betFootprint(ownChipsOf(q, towardsMiddle(q))), 100});
        }
        else
            // A bet on a seat's cards hides them: its own seat's never, another's as little as a bet.
            obstacles.push_back(
                {centred(cardsCentreOf(seats, q, towardsMiddle(q)), kCardsW, kCardsH), k == j ? 1000 : 300});
    }
    // The other seats' points and plates.
    std::vector<std::pair<CPoint, CRect>> otherSeats;
    for (int j = 0; j < seats; ++j)
        if (j != k)
            otherSeats.push_back({seatPoint(seats, j), plateOf(seatPoint(seats, j), j == 0)});
    // Beyond the cards first, else the nearest place around there that keeps clear, looked for
    // on a grid of four pixels.
    const CPoint ideal =
        cardsAbovePlate(seats, p, u)
            ? along(p, u, reach(u, kPlateW, kPlateH) + 2 * kGap + reach(u, kChipsW, kChipsH))
            : along(cardsCentre, u, reach(u, kCardsW, kCardsH) + kGap + reach(u, kChipsW, kChipsH));
    CRect best{};
    long long bestCost = -1;
    // Clear of the cards, room may be found only pixel by pixel.
    const int step = clearOfCards ? 1 : 4;
    for (int dy = -kBetSearch; dy <= kBetSearch; dy += step)
        for (int dx = -kBetSearch; dx <= kBetSearch; dx += step)
        {
            const CRect chips = centred({ideal.x + dx, ideal.y + dy}, kChipsW, kChipsH);
            const CRect drawn = betFootprint(chips);
            if (drawn.x < 0 || drawn.y < 0 || drawn.x + drawn.w > 800 || drawn.y + drawn.h > 600)
                continue;
            long long cost = std::llround(12 * std::hypot(dx, dy));
            if (clearOfCards)
                for (int j = 0; j < seats; ++j)
                    if (overlap(drawnBetOf(chips), hiddenCardsOf(seats, j)) > 0)
                        cost += 10000000;
            // A bet on another bet reads as neither's: as bad as on another's cards, and kept apart
            // never (but for a corner on the bottom seat's bet, beside its cards whoever sits there);
            // then neither on a plate, the pot line, the logo nor the board.
            constexpr long long kHard = 10000000;
            for (const CRect& r : taken)
                if (const int covered = overlap(drawn, r); covered > 0)
                    cost += covered * 300LL +
                            (betsApart && (r.x != bottomBet.x || r.y != bottomBet.y) ? kHard : 0);
            for (const CObstacle& o : obstacles)
                if (const int covered = overlap(drawn, o.r); covered > 0)
                    cost += static_cast<long long>(covered) * o.weight + (betsApart && o.hard ? kHard : 0);
            // A bet nearer another seat than its own reads as that seat's, and one not between its
            // seat and the board's middle as nobody's.
            const CPoint at{drawn.x + drawn.w / 2.0, drawn.y + drawn.h / 2.0};
            const double own = std::hypot(at.x - p.x, at.y - p.y);
            const double ownEdge = gapTo(at, plateOf(p, k == 0));
            for (const auto& [other, plate] : otherSeats)
                if (std::hypot(at.x - other.x, at.y - other.y) < own + kSeatMargin ||
                    gapTo(at, plate) < ownEdge + kSeatMargin / 2)
                    cost += clearOfCards ? 1000000 : 10000000;
            // Towards the middle: well within 60 degrees of the way from the seat to the board.
            const double inX = kBoardCentre.x - p.x, inY = kBoardCentre.y - p.y;
            const double outX = at.x - p.x, outY = at.y - p.y;
            const double cosine = (outX * inX + outY * inY) / (std::hypot(outX, outY) * std::hypot(inX, inY));
            if (cosine < 0.55 || std::hypot(at.x - kBoardCentre.x, at.y - kBoardCentre.y) + kSeatMargin >=
                                     std::hypot(inX, inY))
                cost += 10000000;
            if (bestCost < 0 || cost < bestCost)
            {
                best = chips;
                bestCost = cost;
            }
        }
    return best;
}

// The Chinese seats' grids: the others' open-face grid towards the middle holding the rows of
// their 24 x 32 cards (120 x 96) two pixels inside its border line, and the client's larger grid.
CRect chineseGridOf(const CPoint& p, const CPoint& u)
{
    return centred(along(p, u, reach(u, kPlateW, kPlateH) + kGap + reach(u, 120, 104)), 124, 104);
}

// How far beyond another seat's rows its extra points and the cards it has still to place
// begin: past its grid's border.
constexpr int kBeyondRows = 6;

CRect ownChineseGridOf(const CPoint& p, const CPoint& u)
{
    return centred(along(p, u, reach(u, kOwnPlateW, kOwnPlateH) + kGap + reach(u, 176, 152)), 176, 152);
}

bool isUpright(const CPoint& u)
{
    return std::fabs(u.y) >= std::fabs(u.x);
}

CRect chineseRowsOf(const CPoint& /*u*/, const CRect& grid)
{
    return {grid.x + (grid.w - 120) / 2, grid.y + (grid.h - 96) / 2, 120, 96};
}

// The tags of a scored row (assets.list): its points 16 high, its bonus 12 high two pixels below
// them, so that a row's 32 pixels leave a gap between every two tags; the extra points 18 high.
constexpr int kRowPointsH = 16;
constexpr int kBonusPointsH = 12;
constexpr int kExtraPointsH = 18;
// How far a tag keeps off the next tag and off a results panel.
constexpr int kTagGap = 2;

// The rows' points beside each row, on the side away from the plate of a right-hand seat.
CRect chineseRowPointsOf(const CPoint& u, const CRect& rows, int i)
{
    const bool rightSeat = !isUpright(u) && u.x < 0;
    return {rightSeat ? rows.x - 42 : rows.x + rows.w + 2, rows.y + i * 32, 40, kRowPointsH};
}

CRect chineseBonusPointsOf(const CRect& rowPoints)
{
    return {rowPoints.x, rowPoints.y + rowPoints.h + kTagGap, rowPoints.w, kBonusPointsH};
}

// What a row's tags take, with their gap around.
CRect chineseRowTagsOf(const CPoint& u, const CRect& rows, int i)
{
    const CRect points = chineseRowPointsOf(u, rows, i);
    return {points.x - kTagGap, points.y - kTagGap, points.w + 2 * kTagGap, 32 + kTagGap};
}

// The hand's extra points beyond the rows, on the side away from the plate: above the rows of a
// lower seat; at the foot of an upper seat's points column, where it leaves the felt below the
// rows to the results panel; else below the rows at their outer end: a right-hand seat's under
// its last card, clear of the row points of the seat below.
CRect chineseExtraPointsOf(const CPoint& u, const CRect& rows)
{
    if (isUpright(u) && u.y > 0)
        return {chineseRowPointsOf(u, rows, 0).x, rows.y + rows.h, 40, kExtraPointsH};
    const bool rightSeat = !isUpright(u) && u.x < 0;
    return {rightSeat ? rows.x + rows.w - 40 : rows.x,
            isUpright(u) && u.y < 0 ? rows.y - kBeyondRows - kExtraPointsH : rows.y + rows.h + kBeyondRows,
            40, kExtraPointsH};
}

// A seat's rows with their points, its extra points and the cards still to place beside the rows.
void addChineseRowObstacles(std::vector<CRect>& obstacles, const CPoint& v, const CRect& grid,
                            const CRect& rows)
{
    obstacles.push_back(grid);
    for (int i = 0; i < 3; ++i)
    {
        const CRect points = chineseRowPointsOf(v, rows, i);
        obstacles.push_back({points.x, points.y, points.w, 32});
    }
    obstacles.push_back(chineseExtraPointsOf(v, rows));
    obstacles.push_back({rows.x,
                         isUpright(v) && v.y < 0 ? rows.y - kBeyondRows - 32 : rows.y + rows.h + kBeyondRows,
                         rows.w, 32});
}

// A Chinese seat's dealer button, never on its rows or grid: then left of an upright seat's
// plate, level with it, or above a side seat's plate at its end towards the middle.
CRect chineseDealerButtonOf(int seats, const CPoint& p, const CPoint& u)
{
    const CRect plate = centred(p, kPlateW, kPlateH);
    const CRect grid = chineseGridOf(p, u);
    const CRect rows = chineseRowsOf(u, grid);
    const CRect button = dealerButtonOf(seats, p, u);
    if (overlap(button, rows) == 0 && overlap(button, grid) == 0)
        return button;
    return isUpright(u) ? CRect{plate.x - kGap - kButton, plate.y + (kPlateH - kButton) / 2, kButton, kButton}
                        : CRect{u.x > 0 ? plate.x + kPlateW - kButton : plate.x, plate.y - kGap - kButton,
                                kButton, kButton};
}

// The grid of cards still to come (its background picture, reaching past the scene's right edge)
// in the lower right corner, clear of the seats of two and three, the client's dealt cards and
// its row points.
constexpr CRect kLeavedCards{531, 312, 296, 120};

// The pairwise results panels (assets.list): 176 wide, one line per opponent and the total; the
// panel of three opponents in lines of 22, so that it fits the felt's middle between the rows.
constexpr int kResultsW = 176;

int resultsHeight(int opponents)
{
    return opponents >= 3 ? 24 + 22 * (opponents + 1) : 24 + 24 * (opponents + 1);
}

// The client's panel beside its own grid, clear of its rows; with a seat on either side it
// stands lower, level with its plate, nearer its own seat than the side seat's.
CRect ownChineseResultsOf(int seats)
{
    const CPoint p = seatPoint(seats, 0);
    const CRect ownGrid = ownChineseGridOf(p, towardsMiddle(p));
    const int h = resultsHeight(seats - 1);
    if (seats >= 4)
    {
        const CRect ownPlate = centred(p, kOwnPlateW, kOwnPlateH);
        return {std::min(ownGrid.x, ownPlate.x) - 4 - kResultsW, ownPlate.y + kOwnPlateH - h, kResultsW, h};
    }
    return {ownGrid.x - 4 - kResultsW, ownGrid.y + ownGrid.h - h, kResultsW, h};
}

// The Chinese window's own pictures and texts a seat's panel or chips keep off: the caption lines
// at the top corners, the logo and the controls of the bottom corners; below four seats also the
// cards still to come (hidden at four), the window's own controls in the lower left corner
// (combination button, hand and table labels, leave button, sort boxes, auto-confirm box), the
// congratulation plate and the action buttons.
std::vector<CRect> chineseWindowObstacles(int seats)
{
    std::vector<CRect> obstacles = {
        {0, 0, 168, 104},    {600, 0, 200, 64},  {kPlainLogoX, kLogoY, kPlainLogoW, kLogoH},
        {672, 568, 120, 32}, {752, 520, 40, 40}, {8, 568, 24, 24}};
    if (seats < 4)
    {
        obstacles.push_back(kLeavedCards);
        obstacles.push_back({8, 470, 380, 124});
        obstacles.push_back({580, 438, 160, 24});
        obstacles.push_back({484, 548, 308, 44});
    }
    return obstacles;
}

// An opponent's results panel: the place nearest its plate that covers the least of the seats
// (plates, dealer buttons, rows, points, grids), the client's panel, the panels placed before and the table's
// own pictures and texts.
CRect placeChineseResults(int seats, int k, const std::vector<CRect>& taken)
{
    std::vector<CRect> obstacles = chineseWindowObstacles(seats);
    obstacles.push_back({600, 466, 96, 80});
    obstacles.push_back(ownChineseResultsOf(seats));
    obstacles.insert(obstacles.end(), taken.begin(), taken.end());
    for (int j = 0; j < seats; ++j)
    {
        const CPoint q = seatPoint(seats, j);
        const CPoint v = towardsMiddle(q);
        if (j == 0)
        {
            const CRect ownGrid = ownChineseGridOf(q, v);
            obstacles.push_back(centred(q, kOwnPlateW, kOwnPlateH));
            obstacles.push_back({ownGrid.x, ownGrid.y, ownGrid.w + 90, ownGrid.h});
            continue;
        }
        const CRect grid = chineseGridOf(q, v);
        const CRect rows = chineseRowsOf(v, grid);
        obstacles.push_back(centred(q, kPlateW, kPlateH));
        obstacles.push_back(chineseDealerButtonOf(seats, q, v));
        obstacles.push_back(grid);
        obstacles.push_back(rows);
        for (int i = 0; i < 3; ++i)
            obstacles.push_back(chineseRowTagsOf(v, rows, i));
        const CRect extra = chineseExtraPointsOf(v, rows);
        obstacles.push_back(
            {extra.x - kTagGap, extra.y - kTagGap, extra.w + 2 * kTagGap, extra.h + 2 * kTagGap});
    }
    const CPoint p = seatPoint(seats, k);
    const int h = resultsHeight(seats - 1);
    CRect best{};
    double bestCost = -1;
    for (int y = 4; y + h <= 596; y += 2)
        for (int x = 4; x + kResultsW <= 796; x += 2)
        {
            const CRect r{x, y, kResultsW, h};
            double cost = std::hypot(x + kResultsW / 2.0 - p.x, y + h / 2.0 - p.y);
            for (const CRect& o : obstacles)
                cost += overlap(r, o) * 10.0;
            if (bestCost < 0 || cost < bestCost)
            {
                best = r;
                bestCost = cost;
            }
        }
    return best;
}

// A Chinese seat's chips (the pot it wins lands there, its antes leave from there), drawn with
// their amount below them: the place nearest its plate, nearer it than any other plate, a gap off
// every seat's rows, grid, points, cards still to place, plate, dealer button and results panel,
// the pot, the logo, the table's texts and pictures and the chips placed before.
CRect placeChineseChips(int seats, int k, const std::vector<CRect>& panels, const std::vector<CRect>& taken)
{
    std::vector<CRect> obstacles = chineseWindowObstacles(seats);
    obstacles.push_back({320, 210, 160, 24});
    obstacles.push_back({376, 176, 72, 76});
    obstacles.insert(obstacles.end(), panels.begin(), panels.end());
    for (int j = 0; j < seats; ++j)
    {
        const CPoint q = seatPoint(seats, j);
        const CPoint v = towardsMiddle(q);
        const CRect grid = chineseGridOf(q, v);
        const CRect rows = chineseRowsOf(v, grid);
        obstacles.push_back(centred(q, kPlateW + 2 * kGap, kPlateH + 2 * kGap));
        obstacles.push_back(chineseDealerButtonOf(seats, q, v));
        obstacles.push_back(turnMarkOf(q, j == 0));
        // The rows of a seat the client does not hold, with their points and the cards still to
        // place beside them (the bottom seat's too: an observer sees it so).
        addChineseRowObstacles(obstacles, v, grid, rows);
        if (j == 0)
        {
            // The client's plate, rows with their points and the cards it has still to place.
            const CRect ownGrid = ownChineseGridOf(q, v);
            obstacles.push_back(centred(q, kOwnPlateW + 2 * kGap, kOwnPlateH + 2 * kGap));
            obstacles.push_back({ownGrid.x, ownGrid.y, ownGrid.w + 90, ownGrid.h});
            obstacles.push_back({ownGrid.x - 8, ownGrid.y - 48, ownGrid.w + 16, 46});
        }
    }
    const CPoint p = seatPoint(seats, k);
    const CRect ownPlate = plateOf(p, k == 0);
    CRect best{};
    double bestCost = -1;
    for (int y = 4; y + kChipsH + 40 <= 596; y += 2)
        for (int x = 4; x + kChipsW + 24 <= 796; x += 2)
        {
            const CRect chips{x, y, kChipsW, kChipsH};
            const CRect drawn = betFootprint(chips);
            const CRect clear{drawn.x - kGap, drawn.y - kGap, drawn.w + 2 * kGap, drawn.h + 2 * kGap};
            const CPoint at{drawn.x + drawn.w / 2.0, drawn.y + drawn.h / 2.0};
            double cost = gapTo(at, ownPlate);
            for (const CRect& o : obstacles)
                cost += overlap(clear, o) * 1000.0;
            for (const CRect& o : taken)
                cost += overlap(drawn, o) * 1000.0;
            for (int j = 0; j < seats; ++j)
                if (j != k &&
                    gapTo(at, plateOf(seatPoint(seats, j), j == 0)) < gapTo(at, ownPlate) + kSeatMargin)
                    cost += 10000000.0;
            if (bestCost < 0 || cost < bestCost)
            {
                best = chips;
                bestCost = cost;
            }
        }
    return best;
}

// The felt inside the rail (the table picture of assets.list: 682 x 466 at 59, 67, its border 14).
constexpr CPoint kFeltCentre{400, 300};
constexpr double kFeltRadiusX = 341 - 14, kFeltRadiusY = 233 - 14;

bool onFelt(const CRect& r)
{
    for (const CPoint& c :
         {CPoint{double(r.x), double(r.y)}, CPoint{double(r.x + r.w), double(r.y)},
          CPoint{double(r.x), double(r.y + r.h)}, CPoint{double(r.x + r.w), double(r.y + r.h)}})
    {
        const double dx = (c.x - kFeltCentre.x) / (kFeltRadiusX - kGap);
        const double dy = (c.y - kFeltCentre.y) / (kFeltRadiusY - kGap);
        if (dx * dx + dy * dy > 1.0)
            return false;
    }
    return true;
}

// The free felt wanted around a Chinese table's logo plate.
constexpr int kLogoRoom = 16;

// The gap between two rectangles (0 where they touch or overlap).
int rectGap(const CRect& a, const CRect& b)
{
    const int dx = std::max({0, b.x - (a.x + a.w), a.x - (b.x + b.w)});
    const int dy = std::max({0, b.y - (a.y + a.h), a.y - (b.y + b.h)});
    return int(std::hypot(dx, dy));
}

// The Chinese table's logo plate (the wider tournament one's box): its place at poker tables where
// that lies a gap off every seat's rows, grids, points, cards still to place, plates, dealer
// buttons, results panels and chips, the pot and the cards still to come; else the place on the
// felt so clear with the most room up to kLogoRoom, nearest that place; none (w 0) where the
// seats' rows leave it no room.
CRect placeChineseLogo(int seats, const std::vector<CRect>& panels, const std::vector<CRect>& chips)
{
    // The window's pictures and texts but the logo's poker place.
    std::vector<CRect> obstacles;
    for (const CRect& o : chineseWindowObstacles(seats))
        if (o.x != kPlainLogoX || o.y != kLogoY)
            obstacles.push_back(o);
    obstacles.push_back({320, 210, 160, 24});
    obstacles.push_back({376, 176, 72, 76});
    // The cards still to come with their background (8 left of and 4 above their grid), which
    // the plate may touch.
    if (seats < 4)
        obstacles.push_back({(seats == 2 ? 12 : 260) - 8 + kGap, (seats == 2 ? 224 : 8) - 4 + kGap,
                             kLeavedCards.w - 2 * kGap, kLeavedCards.h - 2 * kGap});
    obstacles.insert(obstacles.end(), panels.begin(), panels.end());
    for (const CRect& c : chips)
        obstacles.push_back(betFootprint(c));
    for (int j = 0; j < seats; ++j)
    {
        const CPoint q = seatPoint(seats, j);
        const CPoint v = towardsMiddle(q);
        const CRect grid = chineseGridOf(q, v);
        const CRect rows = chineseRowsOf(v, grid);
        obstacles.push_back(centred(q, kOwnPlateW, kOwnPlateH));
        obstacles.push_back(chineseDealerButtonOf(seats, q, v));
        addChineseRowObstacles(obstacles, v, grid, rows);
        if (j == 0)
        {
            const CRect ownGrid = ownChineseGridOf(q, v);
            obstacles.push_back({ownGrid.x, ownGrid.y, ownGrid.w + 90, ownGrid.h});
            obstacles.push_back({ownGrid.x - 8, ownGrid.y - 48, ownGrid.w + 16, 46});
        }
    }
    const auto clearOf = [&](const CRect& logo)
    {
        const CRect clear{logo.x - kGap, logo.y - kGap, logo.w + 2 * kGap, logo.h + 2 * kGap};
        return std::none_of(obstacles.begin(), obstacles.end(),
                            [&](const CRect& o) { return overlap(clear, o) > 0; });
    };
    if (const CRect usual{kLogoX, kLogoY, kLogoW, kLogoH}; clearOf(usual))
        return usual;
    CRect best{0, 0, 0, 0};
    double bestCost = -1;
    for (int y = 4; y + kLogoH <= 596; y += 2)
        for (int x = 4; x + kLogoW <= 796; x += 2)
        {
            const CRect logo{x, y, kLogoW, kLogoH};
            if (!onFelt(logo) || !clearOf(logo))
                continue;
            // Room around it first (up to kLogoRoom), then nearness to its usual place.
            int room = kLogoRoom;
            for (const CRect& o : obstacles)
                room = std::min(room, rectGap(logo, o));
            const double cost = (kLogoRoom - room) * 1000.0 + std::hypot(x - kLogoX, y - kLogoY);
            if (bestCost < 0 || cost < bestCost)
            {
                best = logo;
                bestCost = cost;
            }
        }
    return best;
}

// A rummy seat's hand, its cards laid open and its dealer buttons.
struct CRummyPlaces
{
    CRect hidden;    // thirteen backs, kRummyHandW wide
    CRect shown;     // the hand laid open, kRummyShownW wide
    CRect button;    // the others' look
    CRect ownButton; // the client's
};

CRummyPlaces rummyPlacesOf(int seats, int k)
{
    const CPoint p = seatPoint(seats, k);
    const CPoint u = towardsMiddle(p);
    const CRect plate = centred(p, kPlateW, kPlateH);
    const CRect ownPlate = centred(p, kOwnPlateW, kOwnPlateH);
    const CPoint cardsCentre = cardsCentreOf(seats, p, u);
    CRummyPlaces out;
    // A hand of thirteen spreads right of its first card: centred on the cards' place and kept
    // inside the window.
    CRect hand = centred(cardsCentre, kRummyHandW, 28);
    hand.x = std::clamp(hand.x, 2 * kGap, kSceneW - 2 * kGap - kRummyHandW);
    out.hidden = centred(cardsCentre, 40, 28);
    out.hidden.x = hand.x;
    // The hidden hand above the logo plate ends where the plate begins.
    const CRect logo{kLogoX, kLogoY, kLogoW, kLogoH};
    if (out.hidden.y < logo.y && overlap({out.hidden.x, out.hidden.y, kRummyHandW, out.hidden.h}, logo) > 0)
        out.hidden.y = logo.y - out.hidden.h;
    // The button never on the hand: left of an upright seat's plate, level with it, or below a side
    // seat's plate at its end towards the middle.
    const bool upright = isUpright(u);
    out.button = dealerButtonOf(seats, p, u);
    if (overlap(out.button, hand) > 0)
        out.button =
            upright ? CRect{plate.x - kGap - kButton, plate.y + (kPlateH - kButton) / 2, kButton, kButton}
                    : CRect{u.x > 0 ? plate.x + kPlateW - kButton : plate.x, plate.y + kPlateH + kGap,
                            kButton, kButton};
    // The client's hand spreads over the felt's middle, whatever the seat's cards' place: the
    // client's button beside its plate as the others' is beside theirs.
    out.ownButton = upright ? CRect{ownPlate.x - kGap - kButton, ownPlate.y + (kOwnPlateH - kButton) / 2,
                                    kButton, kButton}
                            : CRect{u.x > 0 ? ownPlate.x + kOwnPlateW - kButton : ownPlate.x,
                                    ownPlate.y + kOwnPlateH + kGap, kButton, kButton};
    // A hand laid open over the logo plate is lifted above it when that covers no more than the
    // edge of the seat's plate.
    out.shown = centred(cardsCentre, kCardsW, kCardsH);
    if (out.shown.y < logo.y && overlap({out.shown.x, out.shown.y, kRummyShownW, kCardsH}, logo) > 0 &&
        plate.y + kPlateH - (logo.y - kCardsH) <= 2 * kGap)
        out.shown.y = logo.y - kCardsH;
    return out;
}

// The turn's seconds of a rummy seat as the poker seats' are placed, clear of every seat's plate,
// badges, turn mark, hand (hidden and laid open) and dealer button, the client's hand, the decks
// and slots in the middle, the window's texts and controls.
CRect placeRummySeconds(int seats, int k, bool own)
{
    std::vector<CRect> obstacles;
    for (int j = 0; j < seats; ++j)
    {
        const CPoint q = seatPoint(seats, j);
        const bool ownSeat = j == 0 || (j == k && own);
        const CRect plate = plateOf(q, ownSeat);
        obstacles.push_back({plate.x - 2, plate.y - 2, plate.w + 4, plate.h + 4});
        for (const CRect& badge : badgesOf(plate, ownSeat))
            obstacles.push_back(badge);
        obstacles.push_back(turnMarkOf(q, j == 0));
        const CRummyPlaces places = rummyPlacesOf(seats, j);
        if (ownSeat)
            obstacles.push_back(places.ownButton);
        else
        {
            obstacles.push_back({places.hidden.x, places.hidden.y, kRummyHandW, places.hidden.h});
            obstacles.push_back({places.shown.x, places.shown.y, kRummyShownW, kCardsH});
            obstacles.push_back(places.button);
        }
    }
    // The client's hand, the wild joker, the decks and slots and the dealer's line; the window's
    // texts and buttons in the top corners, the chat tabs, the sort, group, stand-up and action
    // buttons, none of which the seconds may touch.
    for (const CRect& r : std::initializer_list<CRect>{{160, 172, 480, 242}, {288, 350, 224, 32}})
        obstacles.push_back(r);
    const std::vector<CRect> controls{{0, 0, 180, 132},    {600, 0, 200, 116},  {8, 486, 240, 40},
                                      {484, 500, 316, 60}, {318, 560, 470, 36}, {8, 560, 300, 36}};
    return secondsClearOf(seats, k, own, obstacles, controls);
}

// One seat layout: its places, from its point p and the unit vector u towards the middle.
void writeSeat(std::ostringstream& out, const CKindDesc& kind, int seats, int k, const CRect& chips,
               const CRect& results, const std::vector<CRect>& allChips)
{
    const CPoint p = seatPoint(seats, k);
    const CPoint u = towardsMiddle(p);
    const bool lower = p.y > kCentreY;
    const std::string in = "        ";

    const CRect plate = centred(p, kPlateW, kPlateH);
    const CRect ownPlate = centred(p, kOwnPlateW, kOwnPlateH);
    const CRect avatar{plate.x + 4, plate.y + (kPlateH - kAvatar) / 2, kAvatar, kAvatar};
    const CRect ownAvatar{ownPlate.x + 4, ownPlate.y + (kOwnPlateH - kOwnAvatar) / 2, kOwnAvatar, kOwnAvatar};
    // The others' cards between the plate and the middle, their chips placed by placeBet; the
    // client's larger cards clear of the plate, its chips and antes beside them.
    const CPoint cardsCentre = cardsCentreOf(seats, p, u);
    const CRect cards = centred(cardsCentre, kCardsW, kCardsH);
    const bool rummy = kind.kind == EKind::Rummy;
    const CRummyPlaces rummyPlaces = rummyPlacesOf(seats, k);
    const CRect hidden = rummy ? rummyPlaces.hidden : centred(cardsCentre, 40, 28);
    const CPoint ownCardsCentre = ownCardsCentreOf(p, u);
    const CRect ownCards = centred(ownCardsCentre, kOwnCardsW, kOwnCardsH);
    const CRect ownChips = ownChipsOf(p, u);
    // Antes stand where the bets do (they go to the pot before the first bet); the dealer button
    // beside the cards.
    const CRect ante = chips;
    const CRect ownAnte = ownChips;
    CRect button = dealerButtonOf(seats, p, u);
    CRect ownButton = ownDealerButtonOf(p, u);

    out << in << "<" << kind.seatName << " id=\"" << seatId(seats, k) << "\" playerId=\""
        << (kind.kind == EKind::Poker && seats == 9 && k == 4 ? 2 : 1) << "\">\n";
    const auto put = [&](const std::string& line) { out << in << "  " << line << "\n"; };
    put(rect("pos", plate));
    put(rect("infoimg", plate));
    put(rect("owninfoimg", ownPlate));
    put(rect("avatar", avatar));
    put(rect("ownavatar", ownAvatar));
    put(rect("avatarbgimg", avatar));
    put(rect("ownavatarbgimg", ownAvatar));
    put(rect("cards", hidden));
    put(rect("ownhiddencards", centred(ownCardsCentre, 40, 28)));
    // Chinese rows fill the open-face grid towards the middle (the scene sizes them by the cards).
    const bool chinese = kind.kind == EKind::Chinese;
    const CRect grid = chineseGridOf(p, u);
    const CRect ownGrid = ownChineseGridOf(p, u);
    // The client's rows fit inside its grid.
    const bool upright = isUpright(u);
    const CRect rows = chineseRowsOf(u, grid);
    const char* middle = " align=\"center\" valign=\"middle\"";
    if (chinese)
        button = chineseDealerButtonOf(seats, p, u);
    if (rummy)
    {
        button = rummyPlaces.button;
        ownButton = rummyPlaces.ownButton;
    }
    if (chinese && upright && overlap(ownButton, ownGrid) > 0)
        ownButton = {ownPlate.x - kGap - kButton, ownPlate.y + (kOwnPlateH - kButton) / 2, kButton, kButton};
    const CRect shown = rummy ? rummyPlaces.shown : cards;
    // Poker cards left of their plate spread leftwards from their right edge: a longer hand
    // (stud's up cards, a shown Omaha hand) stays off the plate.
    const bool leftOfPlate = kind.kind == EKind::Poker && cards.x + cards.w <= plate.x;
    put(chinese       ? rect("showncards", rows)
        : leftOfPlate ? rect("showncards", {cards.x + cards.w, cards.y, cards.w, cards.h}, " align=\"right\"")
                      : rect("showncards", shown));
    put(chinese ? rect("ownshowncards",
                       {ownGrid.x + ownGrid.w / 2, ownGrid.y + ownGrid.h / 2, ownGrid.w, ownGrid.h}, middle)
                : rect("ownshowncards", ownCards));
    put(rect("chips", chips));
    // A Chinese seat's chips stand at one place whoever holds the seat: clear of both its rows.
    put(rect("ownchips", chinese ? chips : ownChips));
    put(rect("chips-ante", ante));
    put(rect("ownchips-ante", chinese ? chips : ownAnte));
    put(rect("dealerbutton", button));
    put(rect("owndealerbutton", ownButton));
    put(rect("dealerbutton-active", button));
    put(rect("owndealerbutton-active", ownButton));
    // The turn mark on the plate's top right corner, right of the nick and above it (at the client's own
    // seat also clear of its cards).
    put(rect("turnmark", turnMarkOf(p, false)));
    put(rect("ownturnmark",
             k == 0 ? turnMarkOf(p, true) : CRect{ownPlate.x + kOwnPlateW - 10, ownPlate.y - 6, 16, 16}));
    // The turn's seconds just outside the plate, written in the middle of their box.
    if (kind.kind == EKind::Poker || rummy)
        for (const bool own : {false, true})
        {
            const CRect seconds =
                rummy ? placeRummySeconds(seats, k, own) : placeSeconds(seats, k, own, allChips);
            put(rect(own ? "ownturnseconds" : "turnseconds", seconds));
        }
    // Winner pop-ups over the stack and status lines, clear of the nick and the hand's bar.
    // The Chinese table's narrower plate stays within the seat's plate, off the rows beside it.
    const int popupW = chinese ? kPlateW : 152;
    put(rect("winner-popup", {static_cast<int>(std::lround(p.x)) - popupW / 2, plate.y + 22, popupW, 40}));
    put(rect("own-winner-popup",
             {static_cast<int>(std::lround(p.x)) - popupW / 2, ownPlate.y + 24, popupW, 40}));
    put(rect("emptyseatimg", plate));
    put(rect("emptyseatimgalt", plate));
    put(rect("emptyseat-avatarbgimg", avatar));
    put(rect("emptyseat-avatarbgimg-alt", avatar));
    // Combination bars hang below the plate; on the upper half, where the cards lie below the
    // plate, the one-line bar sits above it. Their seat text sits in the bar's first line.
    const char* counts[] = {"one", "two", "four"};
    const int heights[] = {20, 36, 52};
    for (int i = 0; i < 3; ++i)
    {
        const bool above = i == 0 && !lower;
        const CRect bar{plate.x, above ? plate.y - heights[i] : plate.y + kPlateH, kPlateW, heights[i]};
        put(rect((std::string("player-combination-") + counts[i] + "-bar").c_str(), bar));
        put(rect((std::string("player-combination-") + counts[i] + "-bar-seat-text").c_str(),
                 {bar.x + 8, bar.y + 2, kPlateW - 16, 16}));
    }
    // Chat pop-ups above the plate on the lower half, below it on the upper half.
    const int popupHeights[] = {28, 44, 60};
    for (int i = 0; i < 3; ++i)
    {
        const int h = popupHeights[i];
        const CRect img{static_cast<int>(std::lround(p.x)) - 80,
                        lower ? plate.y - h - 2 : plate.y + kPlateH + 2, 160, h};
        put(rect(("chat-msg-popup-img-" + std::to_string(i + 1)).c_str(), img));
        put(rect(("chat-msg-popup-text-" + std::to_string(i + 1)).c_str(),
                 {img.x + 8, img.y + 4, 144, h - 8}));
    }
    put("<down-card-angle>-90</down-card-angle>");
    put("<up-card-angle>-90</up-card-angle>");
    put("<own-up-card-angle>-90</own-up-card-angle>");
    if (kind.kind == EKind::Chinese)
    {
        // The open-face grid towards the middle; the hand points beside the grid; the results
        // panel where placeChineseResults found room. The cards still to place beyond the rows
        // (the client's: above its grid); a lower seat's above them.
        const int lineX = k == 0 ? ownGrid.x + ownGrid.w / 2 : rows.x + rows.w / 2;
        if (k == 0)
            put(anchored("cards-open-face", lineX, ownGrid.y - 2, "center", "bottom"));
        else if (upright && u.y < 0)
            put(anchored("cards-open-face", lineX, rows.y - kBeyondRows, "center", "bottom"));
        else
            put(anchored("cards-open-face", lineX, rows.y + rows.h + kBeyondRows, "center", "top"));
        put(rect("grid", grid));
        put(rect("owngrid", ownGrid));
        // The results panel anchored by its top left corner (fewer opponents make it shorter).
        const std::string resultsPlace = anchored("chinese-results", results.x, results.y, "left", "top");
        put(resultsPlace);
        put("<own-" + resultsPlace.substr(1));
        const char* hands[] = {"front", "middle", "back"};
        for (int i = 0; i < 3; ++i)
        {
            const CRect row = chineseRowPointsOf(u, rows, i);
            const CRect ownRow{ownGrid.x + ownGrid.w + 2, ownGrid.y + 16 + i * 50, 40, kRowPointsH};
            // The row's clear button: left of a grid in the middle (the right belongs to the
            // next seat's rows), else beyond the points.
            const bool middle = std::abs(ownGrid.x + ownGrid.w / 2 - kCentreX) < 40;
            const CRect clear =
                middle ? CRect{ownGrid.x - kClearButtonW - 4, ownGrid.y + 23 + i * 44, kClearButtonW, 18}
                       : CRect{ownRow.x + 44, ownRow.y, kClearButtonW, 18};
            put(rect((std::string("btn-clear-") + hands[i]).c_str(), clear));
            put(rect((std::string("chinese-") + hands[i] + "-hand-points").c_str(), row));
            put(rect((std::string("own-chinese-") + hands[i] + "-hand-points").c_str(), ownRow));
            put(rect((std::string("chinese-") + hands[i] + "-hand-bonus-points").c_str(),
                     chineseBonusPointsOf(row)));
            put(rect((std::string("own-chinese-") + hands[i] + "-hand-bonus-points").c_str(),
                     chineseBonusPointsOf(ownRow)));
        }
        put(rect("chinese-hand-extra-points", chineseExtraPointsOf(u, rows)));
        // The client's extra points beside the back row, clear of its plate under the grid.
        put(rect("own-chinese-hand-extra-points",
                 {ownGrid.x + ownGrid.w + 46, ownGrid.y + ownGrid.h - kExtraPointsH, 40, kExtraPointsH}));
    }
    out << in << "</" << kind.seatName << ">\n";
}

std::string seatsOf(const CKindDesc& kind, std::vector<CRect>& logos);

std::string block(const CKindDesc& kind)
{
    // The seats first: a Chinese table's logo keeps off their places.
    std::vector<CRect> logos(size_t(kind.to + 1), CRect{0, 0, 0, 0});
    const std::string seatsBlock = seatsOf(kind, logos);
    std::ostringstream out;
    out << "      <tables>\n";
    for (int seats = kind.from; seats <= kind.to; ++seats)
    {
        out << "        <" << kind.tableName << " seats=\"" << seats << "\" client-seat-id=\""
            << seatId(seats, 0) << "\" rapid-client-seat-id=\"" << seatId(seats, 0) << "\">\n";
        out << "          <chairs><img src=\"" << kind.chairs << seats
            << ".png\"/><pos x=\"0\" y=\"0\" w=\"800\" h=\"600\"/></chairs>\n";
        // The grid of cards still to come (hidden at four seats): at two seats left of the own
        // rows between the two results panels, at three seats over the top between the side seats.
        if (kind.kind == EKind::Chinese && seats < 4)
            out << "          <leaved-cards x=\"" << (seats == 2 ? 12 : 260) << "\" y=\""
                << (seats == 2 ? 224 : 8) << "\"/>\n";
        // The logo plate's middle, or none where the rows fill the felt.
        if (kind.kind == EKind::Chinese)
        {
            const CRect& logo = logos[size_t(seats)];
            if (logo.w > 0)
                out << "          <logo x=\"" << logo.x + logo.w / 2 << "\" y=\"" << logo.y + logo.h / 2
                    << "\"/>\n";
            else
                out << "          <logo hide=\"true\"/>\n";
        }
        out << "          <seats>";
        for (int k = 0; k < seats; ++k)
            out << "<seat id=\"" << seatId(seats, k) << "\"/>";
        out << "</seats>\n";
        out << "        </" << kind.tableName << ">\n";
    }
    out << "      </tables>\n";
    return out.str() + seatsBlock;
}

// The seat layouts of every seat count of the kind; a Chinese table's logo place by its count.
std::string seatsOf(const CKindDesc& kind, std::vector<CRect>& logos)
{
    std::ostringstream out;
    out << "      <seats>\n";
    for (int seats = kind.from; seats <= kind.to; ++seats)
    {
        // The side seats' results panels first: the corners beside them are their only room.
        std::vector<CRect> panels(size_t(seats), CRect{});
        if (kind.kind == EKind::Chinese)
        {
            std::vector<CRect> taken;
            for (const bool side : {true, false})
                for (int k = 1; k < seats; ++k)
                    if (isUpright(towardsMiddle(seatPoint(seats, k))) != side)
                    {
                        panels[size_t(k)] = placeChineseResults(seats, k, taken);
                        taken.push_back(panels[size_t(k)]);
                    }
            panels[0] = ownChineseResultsOf(seats);
        }
        // Each bet placed after the ones before it, then each placed again among all the others
        // until none moves: a seat placed early no longer takes the only room of a later one.
        std::vector<CRect> chips;
        for (int k = 0; k < seats; ++k)
        {
            std::vector<CRect> taken;
            for (const CRect& c : chips)
                taken.push_back(betFootprint(c));
            chips.push_back(placeBet(seats, k, taken, false));
        }
        // Where bets still overlap, all placed again with the others as hard obstacles.
        const auto others = [&](int k)
        {
            std::vector<CRect> taken;
            for (int j = 0; j < seats; ++j)
                if (j != k)
                    taken.push_back(betFootprint(chips[size_t(j)]));
            return taken;
        };
        const auto settle = [&](bool betsApart)
        {
            for (int pass = 0; pass < 8; ++pass)
            {
                bool moved = false;
                for (int k = 0; k < seats; ++k)
                {
                    const CRect placed = placeBet(seats, k, others(k), betsApart);
                    moved = moved || placed.x != chips[size_t(k)].x || placed.y != chips[size_t(k)].y;
                    chips[size_t(k)] = placed;
                }
                if (!moved)
                    break;
            }
        };
        settle(false);
        bool apart = true;
        for (int k = 1; k < seats; ++k)
            for (int j = 1; j < k; ++j)
                apart = apart && overlap(betFootprint(chips[size_t(k)]), betFootprint(chips[size_t(j)])) == 0;
        if (!apart)
            settle(true);
        // A bet still on a seat's cards goes to the nearest place clear of them.
        for (int k = 1; k < seats; ++k)
            for (int j = 0; j < seats; ++j)
                if (overlap(drawnBetOf(chips[size_t(k)]), hiddenCardsOf(seats, j)) > 0)
                {
                    chips[size_t(k)] = placeBet(seats, k, others(k), true, true);
                    break;
                }
        if (kind.kind == EKind::Chinese)
        {
            std::vector<CRect> taken;
            for (int k = 0; k < seats; ++k)
            {
                chips[size_t(k)] = placeChineseChips(seats, k, panels, taken);
                taken.push_back(betFootprint(chips[size_t(k)]));
            }
        }
        if (kind.kind == EKind::Chinese)
            logos[size_t(seats)] = placeChineseLogo(seats, panels, chips);
        for (int k = 0; k < seats; ++k)
            writeSeat(out, kind, seats, k, chips[size_t(k)], panels[size_t(k)], chips);
    }
    out << "      </seats>\n";
    return out.str();
}

int fail(const std::string& text)
{
    std::fprintf(stderr, "seatgen: %s\n", text.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return fail("usage: seatgen CONTENT-FOLDER (rewrites the seat blocks of " + std::string(kLayout) +
                    ")");
    const std::string path = std::string(argv[1]) + "/" + kLayout;
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return fail(path + ": cannot be read");
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::string result = text;
    for (const CKindDesc& kind : kKinds)
    {
        const std::string begin = std::string("<!-- seatgen: begin ") + kind.marker + " -->\n";
        const std::string end = std::string("      <!-- seatgen: end ") + kind.marker + " -->";
        const size_t from = result.find(begin);
        const size_t to = from == std::string::npos ? from : result.find(end, from);
        if (from == std::string::npos || to == std::string::npos)
            return fail(path + ": no seatgen block \"" + kind.marker + "\"");
        result.replace(from + begin.size(), to - from - begin.size(), block(kind));
    }
    if (result == text)
        return 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(result.data(), static_cast<std::streamsize>(result.size())))
        return fail(path + ": cannot be written");
    return 0;
}
