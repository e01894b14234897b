#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace localroom
{

// Open-face rows of one player: 0 the front (three cards), 1 the middle and 2 the back (five each).
using CChineseRows = std::array<std::vector<int>, 3>;

inline constexpr std::size_t kChineseRowSize[3] = {3, 5, 5};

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

// A hand fouls when a row is incomplete or ranks above the row behind it.
bool fouled(const CChineseRows& rows);
// The royalty of a complete row (0 for a row that earns none).
int royalty(int row, const std::vector<int>& cards);
// Ranks two rows: above 0 when a is better.
int compareRows(const std::vector<int>& a, const std::vector<int>& b);
// Rows one point each, three more for a scoop, royalties on top; a fouled hand loses every row
// and earns no royalties.
CChinesePairScore scorePair(const CChineseRows& player, const CChineseRows& opponent);

} // namespace chinesescoring

} // namespace localroom
