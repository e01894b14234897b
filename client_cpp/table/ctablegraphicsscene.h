#pragma once
// The scene of poker tables over the scene base: pot stacks or one multi-pot picture, a second
// board when a hand is run twice, combinations marked on the board, insurance and run-it-twice
// marks, and the Chinese-poker family: every seat's rows with combination names and points,
// the client's arrangement with its unplaced, discarded and dragged cards, the pairwise results
// panels and the grid of cards still to come. GUI thread only.

#include "table/ctablegraphicsscenebase.h"

#include <array>

namespace Poker
{
class CClientGameState;
}

namespace Poker::gui
{

class CGameDataHelper;
class CTableGraphicsData;
struct CChinesePointsInfo;

class CTableGraphicsScene : public CTableGraphicsSceneBase
{
public:
    // Stacking of the poker additions.
    static constexpr qreal kTableInsuranceTextZ = 1000;
    static constexpr qreal kInsuranceBackgroundZ = 1998;
    static constexpr qreal kInsuranceLabelZ = 2001;
    static constexpr qreal kInsuranceValueZ = 2002;
    static constexpr qreal kPotChipsZ = 5000;
    static constexpr qreal kRunItTwiceZ = 7109;
    static constexpr qreal kPointsTextZ = 7003;
    static constexpr qreal kResultsPanelZ = 8000;
    static constexpr qreal kLeavedCardsZ = 4000;
    static constexpr qreal kDraggedCardZ = 2147483647.0;
    // The own seat's discards: one item list of their own.
    static constexpr int kDiscardsFirstItem = 14;

    // The drawing data must be the poker one; the listener must not be null.
    CTableGraphicsScene(CTableGraphicsData& graphicsData, CSkinLS* skinStrings,
                        ITableGraphicsSceneEvents* eventProcessor);
    ~CTableGraphicsScene() override;

    // --- called by the table window ---
    // The client's seat: its arrangement while it places cards, else its card set.
    void updateOwnChineseCards();
    void updateChineseDiscards();
    void updateChineseLeavedCards();

    // --- overrides ---
    void initializeItems() override;
    void updateTableTexts() override;
    void updateSeatTexts(uint64_t seat, bool withTooltip) override;
    bool isRakeInfoVisible() const override;
    void updatePot() override;
    void updateSeat(uint64_t seat, bool withTooltip) override;
    void updateSeatCards(uint64_t seat, bool withTooltip) override;
    void animateCards(const CAnimationEvent& event) override;
    bool isQuickDeal() const override;
    void updateSeats() override;
    void updatePlayersOpacity(uint64_t seat, double opacity, double avatarOpacity) override;
    void drawBoardCards(const scl::CPoint& origin, int width, int height, const std::vector<int32_t>& cards,
                        const std::vector<int32_t>& otherCards, bool second, CardList& items) override;
    void updatePlayerInfo(bool isOwnSeat, uint64_t seat, const CSeatGraphicsData& seatData,
                          const CSeatLook& side, const CPlayerSeatDesc& playerDesc,
                          const CPlayerLookInfo& look) override;
    void updateEmptySeat(uint64_t seat, const CSeatGraphicsData& seatData, const CPlayerSeatDesc& playerDesc,
                         const CPlayerLookInfo& look) override;
    uint8_t cardAlpha(uint64_t seat, int card) const override;
    double seatCardsOpacity(uint64_t seat) const override;
    bool isCardRaised(uint64_t seat, int card) const override;

    void updateInsurance();
    void updateSeatChineseP2PResults(uint64_t seat);

    // --- Chinese seat cards ---
    void drawSeatChineseCards(uint64_t seat, const CCardsSet& cards);
    // The number of card items used.
    size_t drawChineseRows(uint64_t seat, const CCardsSet& cards);
    // The next free item number.
    size_t drawOwnUnplacedCards(const std::vector<int>& unplaced, size_t first);
    size_t drawSeatOpenFaceCards(uint64_t seat, const CCardsSet& cards, const scl::CPosition& position,
                                 size_t first);
    // One points picture with its text: a row's (row 0 to 2) or the seat's extra points (row -1).
    void placeChinesePoints(uint64_t seat, const CChinesePointsInfo& entry, const scl::CPosition& anchor,
                            const lum::base::CStringUtf8& text, CardMap& images, CardMap& texts, int row);

    QGraphicsItem* m_leavedCardsBackgroundItem = nullptr;
    QGraphicsItem* m_leavedCardsSuitBackgroundItem = nullptr;
    QGraphicsItem* m_tableInsuranceTextItem = nullptr;
    QGraphicsItem* m_insuranceLabelItem = nullptr;
    QGraphicsItem* m_insuranceValueItem = nullptr;
    QGraphicsItem* m_insuranceBackgroundItem = nullptr;
    // Keyed by card code.
    ItemMap m_leavedCardItems, m_leavedCardsMatrixItems;
    // Keyed by server seat.
    ItemMap m_p2pResultItems, m_gridItems, m_runItTwiceItems;
    // Per seat, slot = row.
    CardMap m_combinationImageItems, m_combinationTextItems, m_handPointsImageItems, m_handPointsTextItems,
        m_bonusPointsImageItems, m_bonusPointsTextItems;
    ItemMap m_extraPointsImageItems, m_extraPointsTextItems, m_pointsTextItems;
    CardList m_discardItems;

protected:
    CTableGraphicsData& pokerData() const { return m_pokerData; }
    CGameDataHelper& pokerHelper() const;
    const CClientGameState& pokerState() const;
    bool isChineseGame() const;
    bool isOpenFaceGame() const;
    // Text item of a list with the slot: new text, or a new item (z + slot).
    QGraphicsItem* placeTextItemInList(CardList& list, int slot, const scl::CGraphicsText& text, qreal z);
    void removeChineseSeatItems(uint64_t seat);
    void removePointsItems(uint64_t seat);
    // The position sized by the picture where it fixes no size of its own.
    static scl::CPosition sizedToImage(scl::CPosition pos, const scl::CImage& image);
    void removeLeavedCards();
    // The item shows the picture at its point (made at z when new); removed for an empty picture.
    void placeSingleImage(QGraphicsItem*& item, const scl::CImageWithPoint& image, qreal z);
    QGraphicsItem* showImageItem(ItemMap& map, uint64_t key, const scl::CPoint& point,
                                 const scl::CImage& image, qreal z);
    // Where the mouse is over the scene while a card is dragged.
    virtual scl::CPoint dragMousePosition() const;

private:
    CTableGraphicsData& m_pokerData;
    // A card picture of the own or the other players' set (-1: the back).
    const scl::CImage& chineseCardPicture(bool own, int card) const;
    scl::CImage m_onePixel;
};

} // namespace Poker::gui
