#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace localroom
{

// Open-face rows of one player: 0 the front (three cards), 1 the middle and 2 the back (five each).
using CChineseRows = std::array<std::vector<int>, 3>;

inline constexpr std::size_t kChineseRowSize[3] = {3, 5, 5};

// One turn of a Chinese hand: the cards dealt to the seat and how many of them it places (the
// rest are discarded).
struct CChineseTurn
{
    std::size_t dealt = 0;
    std::size_t placed = 0;
};

// What one player scores against one opponent, from the player's side.
struct CChinesePairScore
{
    std::array<int, 3> rows{};      // +1 the row won, -1 lost, 0 a tie (or both fouled)
    std::array<int, 3> royalties{}; // the player's royalty of the row less the opponent's
    int scoop = 0;                  // +3 all three rows won, -3 all lost
    int total() const;
};

namespace chinesescoring
{

// A hand fouls when a row is incomplete or ranks above the row behind it. In 2-7 Pineapple
// ('L') the back must rank above the front and the middle is a low row: no pair, straight or
// flush, ten-high or lower.
bool fouled(const CChineseRows& rows, int gameType = 'F');
// The royalty of a complete row (0 for a row that earns none).
int royalty(int row, const std::vector<int>& cards);
// Ranks two rows: above 0 when a is better.
int compareRows(const std::vector<int>& a, const std::vector<int>& b);
// Rows one point each, three more for a scoop, royalties on top; a fouled hand loses every row
// and earns no royalties. In 2-7 the lower middle wins it; the front and back earn their
// royalties as in open face, the low middle none (winning it is its reward).
CChinesePairScore scorePair(const CChineseRows& player, const CChineseRows& opponent, int gameType = 'F');
// The fantasy hand a sound Pineapple hand ('I', 'L', 'M') earns with queens or better in front:
// fourteen cards, fifteen in 2-7; the progressive kind 14 for queens, 15 kings, 16 aces, 17 trips.
// 0 for none.
std::size_t fantasyCards(int gameType, const CChineseRows& rows);

} // namespace chinesescoring

} // namespace localroom
