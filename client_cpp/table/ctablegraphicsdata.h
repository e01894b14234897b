#pragma once

#include "table/ctablegraphicsdatabase.h"

#include "logic/cardsset.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace Poker
{
class CClientSeat;
}

namespace Poker::gui
{

class CGameDataHelper;

// The drawing data of poker tables (with Chinese poker): the side-pot stacks (one per pot, or
// the multi-pot picture), the Chinese-poker state of the client's hand with the cards seen and
// discarded during the hand, the Chinese look of the description, the insurance text and the
// query whether a card belongs to a shown combination.
class CTableGraphicsData : public CTableGraphicsDataBase
{
public:
    CTableGraphicsData(CGameDataHelperBase& dataHelper, bool isReplay);
    ~CTableGraphicsData() override;

    void copyStateFrom(const CTableGraphicsDataBase* previous) override;
    void recreatePotsChips(bool force) override;
    bool clickClientCard(const scl::CPoint& point, uint64_t maxSelected) override;
    void dropDraggedCard(const scl::CPoint& point) override;
    void sortCards() override;

    // The Chinese description of the id; else the lowest id's; an empty map gives a default.
    const CChinesePlayerSeatDesc& playerChineseSeatDesc(int id) const;
    void setLeavedCardsDisplayOption(int option) { m_leavedCardsDisplayOption = option; }
    void setChinesePointsText(uint64_t seat, const lum::base::CStringUtf8& text)
    {
        m_chinesePointsTexts.at(seat).text = text;
    }
    void setChinesePointsTextColor(uint64_t seat, scl::CColor colour)
    {
        m_chinesePointsTexts.at(seat).color = colour;
    }
    void setTableInsuranceText(const lum::base::CStringUtf8& text);
    // Whether the card is part of a combination shown for the seat (255: any seat).
    bool isCardInCombination(int card, uint64_t seat) const;

    // Cards seen during the hand of the key (board, then seats); true when any was new.
    bool collectSeenCards(int handKey);
    bool clearSeenCards();
    bool isCardSeen(int card) const;
    void recordDiscards();
    void clearDiscardedCards() { m_discardedCards.clear(); }

    // --- the client's Chinese-poker arrangement (rows 0 front, 1 middle, 2 back) ---
    // The local rows and unplaced cards as a card set: the rows as groups, the rest ungrouped.
    CCardsSet makeCardsSet() const;
    // Keeps local placements the set does not contradict; true when rebuilt from the set.
    bool applyCardsSet(const CCardsSet& set);
    // Follows the client seat's cards; true when the arrangement was rebuilt.
    bool onClientCardsChanged();
    // What a submit sends: per row the new cards' indexes in the seat's list, rows split by -1.
    std::vector<int64_t> arrangementIndexes() const;
    void clearArrangement();
    void setFullHandDealt(bool flag);
    uint64_t placedCount() const;
    uint64_t arrangedCount() const { return placedCount() + m_unplacedCards.size(); }
    bool hasUnplacedCards() const { return !m_unplacedCards.empty(); }
    bool isCardCommitted(int card) const;
    bool rowHasUncommittedCards(int row) const;
    bool frontRowHasUncommittedCards() const { return rowHasUncommittedCards(0); }
    bool middleRowHasUncommittedCards() const { return rowHasUncommittedCards(1); }
    bool backRowHasUncommittedCards() const { return rowHasUncommittedCards(2); }
    bool placeCard(int card, int row);
    void unplaceCard(int card);
    void autoPlaceCard(int card);
    void clearRow(int row);
    void clearFrontRow() { clearRow(0); }
    void clearMiddleRow() { clearRow(1); }
    void clearBackRow() { clearRow(2); }
    // Hit tests in scene coordinates; -1 for nothing and while the client is not seated.
    int rowAtPoint(const scl::CPoint& point) const;
    int unplacedCardAtPoint(const scl::CPoint& point, scl::CPosition& rect) const;
    int unplacedCardAtPoint(const scl::CPoint& point) const;
    int placedCardAtPoint(const scl::CPoint& point, scl::CPosition& rect) const;
    int placedCardAtPoint(const scl::CPoint& point) const;
    // Cards a row holds at most (3, 5, 5).
    uint64_t rowCapacity(int row) const;
    // The unplaced area laid out for n cards: its rectangle and the step between cards.
    struct CExpandLayout
    {
        scl::CPosition area;
        int step = 0;
    };
    CExpandLayout expandLayout(size_t n) const;
    // Top-left of the k-th card in the unplaced area.
    scl::CPoint expandSlot(const CExpandLayout& layout, size_t k) const;

    int m_leavedCardsDisplayOption = 0;
    scl::CPosition m_cardsExpandChinesePos;
    scl::CPosition m_discardCardsChinesePos;
    int m_cardsExpandChineseMaxWidth = 0;
    scl::CFont m_chineseCombinationFont, m_chineseP2PResultFont, m_chineseWonResultFont,
        m_chineseLostResultFont;
    scl::CPosition m_leavedCardsPos, m_leavedCardsBackgroundPos;
    scl::CImageWithPoint m_leavedCardsBackground, m_leavedCardsSuitBackground;
    scl::CImageMatrix m_leavedCardsImage, m_leavedCardsBackgroundMatrix;
    // Front, middle, back: each sorted by falling card code.
    std::array<std::vector<int>, 3> m_chineseRows;
    std::vector<int> m_unplacedCards;
    std::vector<int> m_dealtCardsOrder;
    std::vector<int> m_seenCards;
    std::vector<int> m_discardedCards;
    int m_seenCardsHand = 0;
    bool m_fullHandDealt = false;
    scl::CImage m_opponentGridImage, m_gridImage, m_gridInactiveImage, m_opponentGrid27Image, m_grid27Image,
        m_gridInactive27Image, m_combinationImage, m_ownCombinationImage;
    std::array<scl::CImage, 3> m_chineseResultsImages;
    scl::CSize m_chineseResultsMargin;
    scl::CImageWithPoint m_insuranceBackground;
    scl::CGraphicsText m_insuranceLabelText, m_insuranceValueText, m_tableInsuranceText;
    std::unordered_map<int, CChinesePlayerSeatDesc> m_playerChineseSeats;

private:
    const CGameDataHelper* pokerHelper() const;
    // The client's seat in the drawing state (std::out_of_range when not seated).
    const CClientSeat& clientSeat() const;
    int rowOf(int card) const;
    // Top-left of the client's rows; false while the client is not seated.
    bool ownRowsOrigin(scl::CPoint& origin) const;
};

} // namespace Poker::gui
