#include "logic/cardsset.h"

#include "logic/cardutils.h"
#include "lum/base/eexception.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Poker
{

using lum::base::CStringUtf8;

namespace
{

unsigned char readByteOrThrow(std::istream& is)
{
    const std::istream::int_type c = is.get();
    if (c == std::istream::traits_type::eof())
    {
        throw lum::base::ELogicError("CCardsSet: unexpected end of data");
    }
    return static_cast<unsigned char>(c);
}

} // namespace

CCardsSet::CCardsSet(const std::vector<int>& cards) : m_cards(cards) {}

void CCardsSet::write(std::ostream& os) const
{
    if (m_cards.size() > 255 || m_groups.size() > 255)
    {
        throw lum::base::ELogicError("CCardsSet: too many cards or groups to write");
    }
    std::string bytes;
    bytes.reserve(size());
    bytes.push_back(static_cast<char>(m_cards.size()));
    for (int card : m_cards)
    {
        if (card < -128 || card > 127)
        {
            throw lum::base::ELogicError("CCardsSet: card code out of the byte range");
        }
        bytes.push_back(static_cast<char>(card));
    }
    bytes.push_back(static_cast<char>(m_groups.size()));
    for (uint64_t group : m_groups)
    {
        if (group > 255)
        {
            throw lum::base::ELogicError("CCardsSet: group size out of the byte range");
        }
        bytes.push_back(static_cast<char>(group));
    }
    os.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!os)
    {
        throw lum::base::ELogicError("CCardsSet: write failed");
    }
}

void CCardsSet::read(std::istream& is)
{
    // Read into locals first: data that ends early leaves the set as it was.
    const size_t cardCount = readByteOrThrow(is);
    std::vector<int> cards(cardCount);
    for (int& card : cards)
    {
        card = static_cast<signed char>(readByteOrThrow(is));
    }
    const size_t groupCount = readByteOrThrow(is);
    std::vector<uint64_t> groups(groupCount);
    for (uint64_t& group : groups)
    {
        group = readByteOrThrow(is);
    }
    m_cards.swap(cards);
    m_groups.swap(groups);
}

std::uint64_t CCardsSet::size() const
{
    return 2 + m_cards.size() + m_groups.size();
}

CStringUtf8 CCardsSet::toString() const
{
    CStringUtf8 result(256);
    result += "CCardsSet( ";
    result += cardsSetAsStringNoNLS(*this);
    result += ")";
    return result;
}

void CCardsSet::setCards(const std::vector<int>& cards)
{
    m_cards = cards;
    m_groups.clear();
}

void CCardsSet::clear()
{
    m_cards.clear();
    m_groups.clear();
}

bool CCardsSet::operator==(const CCardsSet& other) const
{
    return m_cards == other.m_cards && m_groups == other.m_groups;
}

void CCardsSet::resize(size_t count, int code)
{
    m_cards.resize(count, code);
}

void CCardsSet::popBack()
{
    if (m_cards.empty())
    {
        return;
    }
    m_cards.pop_back();
    if (m_cards.size() < cardsInGroupsTotalCount())
    {
        for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
        {
            if (*it != 0)
            {
                --*it;
                break;
            }
        }
    }
}

void CCardsSet::appendCards(const std::vector<int>& cards)
{
    m_cards.insert(m_cards.end(), cards.begin(), cards.end());
}

void CCardsSet::insertCards(size_t position, size_t count, int code)
{
    position = std::min(position, m_cards.size());
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(position), count, code);
    uint64_t total = 0;
    for (uint64_t& group : m_groups)
    {
        total += group;
        if (total > position)
        {
            group += count;
            break;
        }
    }
}

std::vector<int> CCardsSet::knownCards() const
{
    std::vector<int> result;
    std::copy_if(m_cards.begin(), m_cards.end(), std::back_inserter(result),
                 [](int card) { return card != kUnknownCard; });
    return result;
}

std::vector<int> CCardsSet::unknownCards() const
{
    return std::vector<int>(static_cast<size_t>(std::count(m_cards.begin(), m_cards.end(), kUnknownCard)),
                            kUnknownCard);
}

bool CCardsSet::contains(int code) const
{
    return std::find(m_cards.begin(), m_cards.end(), code) != m_cards.end();
}

size_t CCardsSet::indexOf(int code) const
{
    return static_cast<size_t>(std::find(m_cards.begin(), m_cards.end(), code) - m_cards.begin());
}

std::vector<int> CCardsSet::cardsIn(const std::vector<int>& list) const
{
    std::vector<int> result;
    for (int card : m_cards)
    {
        if (std::find(list.begin(), list.end(), card) != list.end())
        {
            result.push_back(card);
        }
    }
    return result;
}

uint64_t CCardsSet::groupSize(size_t group) const
{
    return m_groups.at(group);
}

uint64_t CCardsSet::cardsInGroupsTotalCount() const
{
    uint64_t total = 0;
    for (uint64_t group : m_groups)
    {
        total += group;
    }
    return total;
}

std::vector<int> CCardsSet::groupCards(size_t group) const
{
    if (group >= m_groups.size())
    {
        return {};
    }
    uint64_t start = 0;
    for (size_t i = 0; i < group; ++i)
    {
        start += m_groups[i];
    }
    const uint64_t count = m_cards.size();
    if (start >= count)
    {
        return {};
    }
    const uint64_t end = std::min<uint64_t>(count, start + std::min<uint64_t>(m_groups[group], count));
    return std::vector<int>(m_cards.begin() + static_cast<std::ptrdiff_t>(start),
                            m_cards.begin() + static_cast<std::ptrdiff_t>(end));
}

void CCardsSet::setGroups(const std::vector<uint64_t>& sizes)
{
    m_groupsKind = GroupsGeneral;
    m_groups = sizes;
}

void CCardsSet::setGroupSize(size_t group, uint64_t size)
{
    m_groupsKind = GroupsGeneral;
    m_groups.at(group) = size;
}

void CCardsSet::addGroup(uint64_t size)
{
    m_groups.push_back(size);
}

void CCardsSet::setGroupsKind(int kind)
{
    m_groupsKind = kind;
    if (kind == GroupsChineseHands)
    {
        m_groups.resize(3, 0);
    }
    else if (kind == GroupsNone)
    {
        m_groups.clear();
    }
}

void CCardsSet::regroupByIndexes(const std::vector<int>& indexes)
{
    m_groupsKind = GroupsGeneral;
    m_groups.assign(1, 0);
    std::vector<int> cards;
    std::vector<bool> used(m_cards.size(), false);
    for (size_t i = 0; i < indexes.size(); ++i)
    {
        const int entry = indexes[i];
        if (entry < 0)
        {
            m_groups.push_back(0);
            continue;
        }
        if (static_cast<size_t>(entry) >= m_cards.size())
        {
            throw lum::base::ELogicError(CStringUtf8("Card index ") + CStringUtf8::fromUInt64(i).c_str() +
                                         " is out of range " +
                                         CStringUtf8::fromUInt64(indexes.size()).c_str());
        }
        cards.push_back(m_cards[static_cast<size_t>(entry)]);
        used[static_cast<size_t>(entry)] = true;
        ++m_groups.back();
    }
    if (cards.size() < m_cards.size())
    {
        if (m_groups.back() != 0)
        {
            m_groups.push_back(0);
        }
        for (size_t position = 0; position < m_cards.size(); ++position)
        {
            if (!used[position])
            {
                cards.push_back(m_cards[position]);
                ++m_groups.back();
            }
        }
    }
    if (cards.size() != m_cards.size())
    {
        throw lum::base::ELogicError("Cards sizes after split not equals");
    }
    m_cards.swap(cards);
}

bool CCardsSet::hasChineseHands() const
{
    if (m_groups.empty() || m_groups.size() > 3)
    {
        return false;
    }
    return std::any_of(m_groups.begin(), m_groups.end(), [](uint64_t size) { return size != 0; });
}

uint64_t CCardsSet::chineseHandCardsTotalCnt() const
{
    uint64_t total = 0;
    for (size_t i = 0; i < m_groups.size() && i < 3; ++i)
    {
        total += m_groups[i];
    }
    return total;
}

uint64_t CCardsSet::chineseHandSize(int hand) const
{
    return hand >= 0 && static_cast<size_t>(hand) < m_groups.size() ? m_groups[static_cast<size_t>(hand)] : 0;
}

std::vector<int> CCardsSet::chineseHandCards(int hand) const
{
    return hand >= 0 && static_cast<size_t>(hand) < m_groups.size() ? groupCards(static_cast<size_t>(hand))
                                                                    : std::vector<int>();
}

std::vector<int> CCardsSet::cardsOutsideHands() const
{
    const uint64_t start = std::min<uint64_t>(chineseHandCardsTotalCnt(), m_cards.size());
    return std::vector<int>(m_cards.begin() + static_cast<std::ptrdiff_t>(start), m_cards.end());
}

void CCardsSet::makeChineseHands()
{
    setGroupsKind(GroupsChineseHands);
}

void CCardsSet::setChineseHandSize(int hand, uint64_t size)
{
    makeChineseHands();
    m_groups.at(static_cast<size_t>(hand)) = size;
}

void CCardsSet::shrinkGroupAt(size_t position)
{
    uint64_t total = 0;
    for (uint64_t& group : m_groups)
    {
        total += group;
        if (total > position)
        {
            --group;
            return;
        }
    }
}

void CCardsSet::moveCardToChineseHand(size_t position, int hand)
{
    makeChineseHands();
    if (position >= m_cards.size())
    {
        throw std::out_of_range("CCardsSet::moveCardToChineseHand: position out of range");
    }
    if (hand < 0 || hand > 2)
    {
        throw std::out_of_range("CCardsSet::moveCardToChineseHand: hand out of range");
    }
    const int card = m_cards[position];
    m_cards.erase(m_cards.begin() + static_cast<std::ptrdiff_t>(position));
    shrinkGroupAt(position);
    uint64_t insertAt = 0;
    for (int i = 0; i <= hand; ++i)
    {
        insertAt += m_groups[static_cast<size_t>(i)];
    }
    insertAt = std::min<uint64_t>(insertAt, m_cards.size());
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(insertAt), card);
    ++m_groups[static_cast<size_t>(hand)];
}

void CCardsSet::moveCardOutOfHands(size_t position)
{
    makeChineseHands();
    if (position >= m_cards.size())
    {
        throw std::out_of_range("CCardsSet::moveCardOutOfHands: position out of range");
    }
    const int card = m_cards[position];
    m_cards.erase(m_cards.begin() + static_cast<std::ptrdiff_t>(position));
    shrinkGroupAt(position);
    m_cards.push_back(card);
}

void CCardsSet::moveHandCardOutOfHands(size_t position, int hand)
{
    if (hand <= 0)
    {
        moveCardOutOfHands(position);
        return;
    }
    makeChineseHands();
    uint64_t offset = 0;
    for (int i = 0; i < hand && i < 3; ++i)
    {
        offset += m_groups[static_cast<size_t>(i)];
    }
    moveCardOutOfHands(position + offset);
}

void CCardsSet::splitCardsToChineseHands(const std::vector<size_t>& front, const std::vector<size_t>& middle,
                                         const std::vector<size_t>& back)
{
    std::vector<int> result;
    result.reserve(m_cards.size());
    const std::vector<size_t>* added[3] = {&front, &middle, &back};
    for (size_t hand = 0; hand < 3; ++hand)
    {
        const size_t stretch = result.size();
        if (hand < m_groups.size())
        {
            const std::vector<int> held = groupCards(hand);
            result.insert(result.end(), held.begin(), held.end());
        }
        for (size_t position : *added[hand])
        {
            if (position >= m_cards.size())
            {
                throw lum::base::ELogicError(
                    "CCardsSet::splitCardsToChineseHands: card position out of range");
            }
            result.push_back(m_cards[position]);
        }
        std::sort(result.begin() + static_cast<std::ptrdiff_t>(stretch), result.end(), std::greater<int>());
    }
    for (int card : m_cards)
    {
        if (std::find(result.begin(), result.end(), card) == result.end())
        {
            result.push_back(card);
        }
    }
    // Repeated positions or codes (several unknown cards) break the partition.
    std::vector<int> sortedResult = result;
    std::vector<int> sortedCards = m_cards;
    std::sort(sortedResult.begin(), sortedResult.end());
    std::sort(sortedCards.begin(), sortedCards.end());
    if (sortedResult != sortedCards)
    {
        throw lum::base::ELogicError("hands.size() == m_cards.size()");
    }
    makeChineseHands();
    m_groups[0] += front.size();
    m_groups[1] += middle.size();
    m_groups[2] += back.size();
    m_cards.swap(result);
}

} // namespace Poker
