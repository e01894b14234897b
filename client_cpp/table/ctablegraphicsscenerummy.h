#pragma once
// The scene of rummy tables over the scene base: the client's hand laid out in groups (the
// dragged card follows the mouse above everything, with a drop slot for a new group), the open
// pile, the closed deck, the finish slot with its label and the turned wild joker. GUI thread only.

#include "table/ctablegraphicsscenebase.h"

#include <map>

namespace Poker
{
class CRummyClientGameState;
}

namespace Poker::gui
{

class CTableGraphicsDataRummy;

class CTableGraphicsSceneRummy : public CTableGraphicsSceneBase
{
public:
    static constexpr qreal kDraggedCardZ = 2147483647.0;
    // Bit of the permanent table record's flags: wild cards are marked with the joker mask.
    static constexpr uint32_t kJokersFlag = 4;

    // The listener must not be null.
    CTableGraphicsSceneRummy(CTableGraphicsDataRummy& graphicsData, CSkinLS* skinStrings,
                             ITableGraphicsSceneEvents* eventProcessor);
    ~CTableGraphicsSceneRummy() override;

    void initializeItems() override;
    bool useFastDealing() const;
    bool isQuickDeal() const override { return useFastDealing(); }
    void updateSeats() override;
    // A plate's money line as the window wrote it (chips, then a pool's or deals match's points),
    // in a font that holds it whole.
    void updateSeatTexts(uint64_t seat, bool withTooltip) override;

    // The client's hand from the drawing data's arrangement and drag; the window calls it when
    // the hand or the drag changes.
    void updateHandCards();
    void updateDecks();
    // The picture of a card (-1: the back); a wild card with the jokers flag is drawn masked
    // into the scratch image, which is then returned.
    const scl::CImage& cardImage(int code, scl::CImage& scratch) const;

    QGraphicsItem* m_openedDeckItem = nullptr;
    QGraphicsItem* m_closedDeckItem = nullptr;
    QGraphicsItem* m_wildJokerItem = nullptr;
    QGraphicsItem* m_finishSlotItem = nullptr;
    QGraphicsItem* m_newGroupSlotItem = nullptr;
    QGraphicsItem* m_finishSlotLabelItem = nullptr;
    QGraphicsItem* m_newGroupSlotLabelItem = nullptr;

protected:
    // Where the mouse is over the scene while a card is dragged.
    virtual scl::CPoint dragMousePosition() const;
    // Drawn cards leave the closed deck, discarded ones land on the open deck (the widow lies
    // over the client's hand).
    scl::CPoint dealOrigin() const override;
    scl::CPoint discardTarget() const override;

private:
    const CRummyClientGameState* rummyState() const;
    // The card back at the size of the client's own cards.
    const scl::CImage& ownBackImage() const;
    // cardImage, made once per card and wild joker so that a redraw sets no new pixmap.
    const scl::CImage& handCardImage(int code);
    // The item shows the picture at the point: its image updated, or created there.
    void showImage(QGraphicsItem*& item, const scl::CPoint& point, const scl::CImage& image);
    void createLabel(QGraphicsItem*& item, const scl::CGraphicsText& text);

    CTableGraphicsDataRummy& m_rummyData;
    std::map<int, scl::CImage> m_handImages;
    int m_handImagesJoker = -1;
};

} // namespace Poker::gui
