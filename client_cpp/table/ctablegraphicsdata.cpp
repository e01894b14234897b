/*
 * Keeps the drawing data of a poker table in step with the current drawing state: chip stacks for
 * the pots, the cards seen and discarded in a hand, and lookups used while painting. Pot amounts
 * come from the data helper's drawing state, and stacks that still fit their amount are reused
 * unless a rebuild is forced. The seen cards are tied to a hand key, so collecting under a new key
 * first drops what the last hand left. Poker-only data is reached through checked casts, and a
 * failed cast leads to an empty or negative result.
 */
#include "table/ctablegraphicsdata.h"

#include "table/cgamedatahelper.h"

#include "gamestate/cclientgamestate.h"

#include <algorithm>
#include <cstring>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

bool isPokerTypeIn(const char* list, int32_t type)
{
    // The lower bound matters because strchr also finds the terminating zero, so type 0 would
    // match every list. The upper bound keeps the cast to char from changing the value.
    return type > 0 && type < 128 && std::strchr(list, static_cast<char>(type)) != nullptr;
}

const CChinesePlayerSeatDesc& defaultChineseSeatDesc()
{
    // Static, so the reference handed out stays valid after the call.
    static const CChinesePlayerSeatDesc desc;
    return desc;
}

} // namespace

CTableGraphicsData::CTableGraphicsData(CGameDataHelperBase& dataHelper, bool isReplay)
    : CTableGraphicsDataBase(dataHelper, isReplay)
{
}

CTableGraphicsData::~CTableGraphicsData() = default;

const CGameDataHelper* CTableGraphicsData::pokerHelper() const
{
    return dynamic_cast<const CGameDataHelper*>(&m_dataHelper);
}

void CTableGraphicsData::copyStateFrom(const CTableGraphicsDataBase* previous)
{
    // The base part is copied first. A previous table of another kind, a null one or this object
    // itself then leaves the poker fields as they are.
    CTableGraphicsDataBase::copyStateFrom(previous);
    const auto* poker = dynamic_cast<const CTableGraphicsData*>(previous);
    if (poker == nullptr || poker == this)
        return;
    applyCardsSet(poker->makeCardsSet());
    m_seenCards = poker->m_seenCards;
    m_seenCardsHand = poker->m_seenCardsHand;
    m_discardedCards = poker->m_discardedCards;
    m_dealtCardsOrder = poker->m_dealtCardsOrder;
    setFullHandDealt(poker->m_fullHandDealt);
}

void CTableGraphicsData::recreatePotsChips(bool force)
{
    const auto* state = dynamic_cast<const CClientGameState*>(&m_dataHelper.drawingStateBase());
    // Static because pots is bound by reference. Without a poker state the list is empty, and an
    // unforced call then removes every stack.
    static const std::vector<long long> kNoPots;
    const std::vector<long long>& pots = state != nullptr ? state->m_pots : kNoPots;
    auto placement = [this](size_t i) { return i < m_potTextPlacements.size() ? m_potTextPlacements[i] : 1; };
    for (size_t i = 0; i < pots.size(); ++i)
    {
        if (!force && i < m_potsChips.size() && keepsChips(m_potsChips[i], pots[i]))
            continue;
        CChipGraphicsData* fresh = newChips(pots[i], m_potChipsCreationInfo, placement(i));
        // Earlier passes have filled all lower indexes, so an append lands exactly at index i. The
        // vector holds owning raw pointers, hence the delete before a slot is overwritten.
        if (i < m_potsChips.size())
        {
            delete m_potsChips[i];
            m_potsChips[i] = fresh;
        }
        else
        {
            m_potsChips.push_back(fresh);
        }
    }
    if (!force)
    {
        // Removing from the back keeps stack i paired with pot i: with three stacks and one pot,
        // the last two go.
        while (m_potsChips.size() > pots.size())
        {
            delete m_potsChips.back();
            m_potsChips.pop_back();
        }
    }
    if (!m_hasMultiPot)
        return;
    const CTableInfoPermanent& table = m_dataHelper.tableInfo();
    const uint64_t tag = static_cast<uint64_t>(table.m_smallBlind);
    for (size_t i = 0; i < pots.size(); ++i)
    {
        if (!force && keepsChips(m_multiPotChips.chipsAt(i), pots[i]))
            continue;
        const CStringUtf8 text = m_dataHelper.formatFunds(pots[i]);
        if (i < m_multiPotChips.size())
            m_multiPotChips.replaceChips(i, pots[i], table.m_moneyType, tag, text, &m_potChipsCreationInfo,
                                         m_showChipsAmounts, placement(i));
        else
            m_multiPotChips.addChips(pots[i], table.m_moneyType, tag, text, &m_potChipsCreationInfo,
                                     m_showChipsAmounts, placement(i));
    }
    if (!force)
    {
        while (m_multiPotChips.size() > pots.size())
            m_multiPotChips.removeLastChips();
    }
}

const CChinesePlayerSeatDesc& CTableGraphicsData::playerChineseSeatDesc(int id) const
{
    auto hit = m_playerChineseSeats.find(id);
    if (hit != m_playerChineseSeats.end())
        return hit->second;
    // Must precede the scan, which dereferences begin().
    if (m_playerChineseSeats.empty())
        return defaultChineseSeatDesc();
    auto lowest = m_playerChineseSeats.begin();
    // An unordered map has no key order, so the lowest id needs a full scan: keys 7, 3 and 5 with
    // id 4 asked give the entry of 3.
    for (auto it = m_playerChineseSeats.begin(); it != m_playerChineseSeats.end(); ++it)
    {
        if (it->first < lowest->first)
            lowest = it;
    }
    return lowest->second;
}

void CTableGraphicsData::setTableInsuranceText(const CStringUtf8& text)
{
    // A negative width or height leaves the old text in place; zero is accepted.
    if (m_tableInsuranceText.position().width >= 0 && m_tableInsuranceText.position().height >= 0)
        m_tableInsuranceText.setText(text);
}

bool CTableGraphicsData::isCardInCombination(int card, uint64_t seat) const
{
    const CGameDataHelper* helper = pokerHelper();
    if (helper == nullptr)
        return false;
    const int32_t type = helper->gameParams().m_gameType;
    const int32_t limit = helper->gameParams().m_potType;
    const bool twice = helper->tableInfo().m_runItTwiceMode != '_';
    const bool twiceLimit = limit == 'U' || limit == 'P';
    static const char kHighTwiceTypes[] = "236GHJOPXY";
    static const char kLowTypes[] = "34CEGPT";
    // Checks run from high to low and stop at the first hit. Index 1 is asked only with
    // run-it-twice on, a limit of U or P and a listed type. Type G then tries high 0, high 1, low
    // 0 and low 1, while type 4 tries only high 0 and low 0.
    if (helper->isCardInHighCombination(0, card, seat))
        return true;
    if (twice && isPokerTypeIn(kHighTwiceTypes, type) && twiceLimit)
    {
        if (helper->isCardInHighCombination(1, card, seat))
            return true;
    }
    if (isPokerTypeIn(kLowTypes, type))
    {
        if (helper->isCardInLowCombination(0, card, seat))
            return true;
    }
    if (twice && isPokerTypeIn(kHighTwiceTypes, type) && isPokerTypeIn(kLowTypes, type) && twiceLimit)
        return helper->isCardInLowCombination(1, card, seat);
    return false;
}

bool CTableGraphicsData::collectSeenCards(int handKey)
{
    if (handKey != m_seenCardsHand)
    {
        m_seenCardsHand = handKey;
        m_seenCards.clear();
        // Discards belong to their hand too: a next hand dealt without a pause at table state 0
        // does not show the last one's.
        m_discardedCards.clear();
    }
    bool added = false;
    auto add = [this, &added](int card)
    {
        // -1 marks a card that is not known, and a card already stored is skipped, so repeated
        // calls during a hand report true only when something new appears.
        if (card == -1 || std::find(m_seenCards.begin(), m_seenCards.end(), card) != m_seenCards.end())
            return;
        m_seenCards.push_back(card);
        added = true;
    };
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    for (int card : state.m_desk.m_board)
        add(card);
    for (const CClientSeat& seat : state.m_seats)
    {
        for (int card : seat.m_cards.cards())
            add(card);
    }
    return added;
}

bool CTableGraphicsData::clearSeenCards()
{
    // The hand key and the discards stay, so a later collect with the same key fills the list
    // afresh.
    const bool had = !m_seenCards.empty();
    m_seenCards.clear();
    return had;
}

bool CTableGraphicsData::isCardSeen(int card) const
{
    return std::find(m_seenCards.begin(), m_seenCards.end(), card) != m_seenCards.end();
}

void CTableGraphicsData::recordDiscards()
{
    // Appends copies and leaves the unplaced cards where they are; a second call with the same
    // cards would store them twice.
    m_discardedCards.insert(m_discardedCards.end(), m_unplacedCards.begin(), m_unplacedCards.end());
}

} // namespace Poker::gui
