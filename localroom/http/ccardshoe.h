#pragma once

#include "../game/crandomsource.h"

#include <cstddef>
#include <vector>

namespace localroom
{

// A casino shoe of whole 52-card decks shuffled together from the room's chance; it is shuffled
// anew before a round once no more than a quarter of it is left, so no card comes out more often
// in a shoe than the decks hold. Cards are 0..51: rank (card % 13, 0 the ace) and suit (card / 13).
class CCardShoe
{
public:
    CCardShoe(IRandomSource& random, std::size_t decks);

    // Before a round: a shoe down to its last quarter is shuffled anew.
    void prepareRound();
    // The next card (a shoe that ran dry in a round is shuffled anew first).
    int draw();
    // The cards still in the shoe, and its size.
    std::size_t left() const { return m_cards.size() - m_next; }
    std::size_t size() const { return m_cards.size(); }
    // How often the shoe was shuffled since it was made (the first shuffle counts).
    std::size_t shuffles() const { return m_shuffles; }
    // Moves one of each of the cards still in the shoe to its top, in order: the next draws give
    // them (tests of the games' rules). Cards the shoe no longer holds are skipped.
    void stack(const std::vector<int>& cards);

private:
    void shuffle();

    IRandomSource& m_random;
    std::vector<int> m_cards;
    std::size_t m_next = 0; // the next card to draw
    std::size_t m_shuffles = 0;
};

} // namespace localroom
