#include "ccardshoe.h"

#include <algorithm>
#include <utility>

namespace localroom
{

CCardShoe::CCardShoe(IRandomSource& random, std::size_t decks) : m_random(random)
{
    m_cards.reserve(decks * 52);
    for (std::size_t deck = 0; deck < decks; ++deck)
        for (int card = 0; card < 52; ++card)
            m_cards.push_back(card);
    shuffle();
}

void CCardShoe::shuffle()
{
    // Fisher-Yates over the whole shoe, from the bounded draws of the room's chance.
    for (std::size_t i = m_cards.size(); i > 1; --i)
        std::swap(m_cards[i - 1], m_cards[m_random.below(static_cast<std::uint32_t>(i))]);
    m_next = 0;
    ++m_shuffles;
}

void CCardShoe::prepareRound()
{
    if (left() * 4 <= size())
        shuffle();
}

int CCardShoe::draw()
{
    if (left() == 0)
        shuffle();
    return m_cards[m_next++];
}

void CCardShoe::stack(const std::vector<int>& cards)
{
    std::size_t top = m_next;
    for (int card : cards)
    {
        const auto found = std::find(m_cards.begin() + static_cast<std::ptrdiff_t>(top), m_cards.end(), card);
        if (found == m_cards.end())
            continue;
        std::rotate(m_cards.begin() + static_cast<std::ptrdiff_t>(top), found, found + 1);
        ++top;
    }
}

} // namespace localroom
