#pragma once

#include <vector>

namespace localroom
{

// The rules of Indian rummy over card codes (rank = code / 4 from 0 the two to 12 the ace, suit =
// code % 4; 52 to 55 the printed jokers). A card is wild when it is a printed joker or has the
// rank of the deal's wild joker (an ace when the wild joker is a printed joker).
namespace rummyrules
{

constexpr int kFirstJoker = 52;
constexpr int kCardCodes = 56;
// A hand counts at most this many points; a drop before the first draw 20, later 40.
constexpr int kMaxPoints = 80;
constexpr int kFirstDropPoints = 20;
constexpr int kMiddleDropPoints = 40;

bool isWild(int card, int wildJoker);
// 2 to 10 their value, J, Q, K and A ten, wild cards nothing.
int cardPoints(int card, int wildJoker);

enum class EGroup
{
    Invalid,
    Set,          // three or four cards of one rank in different suits
    Sequence,     // three or more cards in a row of one suit, wild cards filling in
    PureSequence, // such a row without wild cards standing in
};
EGroup judgeGroup(const std::vector<int>& cards, int wildJoker);

// A declared hand: every group a set or a sequence, at least two sequences, one of them pure.
bool isValidDeclaration(const std::vector<std::vector<int>>& groups, int wildJoker);

// The points of a hand laid out in groups: nothing for a valid declaration; otherwise, when the
// groups hold a pure sequence and a second sequence, the cards outside valid groups; else every
// card. At most kMaxPoints.
int handPoints(const std::vector<std::vector<int>>& groups, int wildJoker);

// A valid declaration of the cards, found greedily (the bots' search): empty when none is found.
std::vector<std::vector<int>> findDeclaration(const std::vector<int>& cards, int wildJoker);

// The card a bot lets go: a non-wild card with the fewest neighbours (same rank, or same suit
// within two ranks), the higher points first. Its position in the hand.
std::size_t botDiscard(const std::vector<int>& cards, int wildJoker);

} // namespace rummyrules

} // namespace localroom
