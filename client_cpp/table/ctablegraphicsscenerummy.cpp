/*
 * Draws the rummy table on top of the base scene: the client's grouped hand, the open and closed
 * decks, the wild joker, and the slots for finishing and for a new group. updateSeats runs the
 * base update first, then the hand, then the decks. The layout and drag state come from the shared
 * rummy graphics data, and the game state is reached by a cast that may give nothing. Card
 * pictures pass through cardImage, which marks wild cards; those of the hand are also cached until
 * the wild joker changes.
 */
#include "table/ctablegraphicsscenerummy.h"

#include "table/cgamedatahelperbase.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsdatarummy.h"
#include "table/qtcustomgraphicsview.h"

#include "gamestate/cclientseat.h"
#include "gamestate/crummyclientgamestate.h"
#include "logic/cgameparameters.h"

#include "lum/logging/clogger.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsScene>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_rummySceneLogger("Client.TableSceneRummy");

// Codes are rank * 4 + suit, with ordinary ranks from 0 to 12, so a printed joker has a code from
// 52 to 55.
constexpr int kRummyJokerRank = 13;

} // namespace

CTableGraphicsSceneRummy::CTableGraphicsSceneRummy(CTableGraphicsDataRummy& graphicsData,
                                                   CSkinLS* skinStrings,
                                                   ITableGraphicsSceneEvents* eventProcessor)
    : CTableGraphicsSceneBase(graphicsData, skinStrings, eventProcessor), m_rummyData(graphicsData)
{
}

CTableGraphicsSceneRummy::~CTableGraphicsSceneRummy() = default;

void CTableGraphicsSceneRummy::initializeItems()
{
    CTableGraphicsSceneBase::initializeItems();
    // The pointers are only forgotten here, not deleted, and the null values make the update
    // methods create the items again. The cached hand pictures are dropped too, so they are
    // rebuilt from the current graphics data.
    m_openedDeckItem = nullptr;
    m_closedDeckItem = nullptr;
    m_wildJokerItem = nullptr;
    m_finishSlotItem = nullptr;
    m_newGroupSlotItem = nullptr;
    m_finishSlotLabelItem = nullptr;
    m_newGroupSlotLabelItem = nullptr;
    m_handImages.clear();
}

bool CTableGraphicsSceneRummy::useFastDealing() const
{
    const int32_t type = gameDataHelper().gameParams().m_gameType;
    return type == 'A' || type == 'V' || type == 'W';
}

void CTableGraphicsSceneRummy::updateSeats()
{
    CTableGraphicsSceneBase::updateSeats();
    updateHandCards();
    updateDecks();
}

// The base call has to come first, because it writes the stack text that is adjusted afterwards.
void CTableGraphicsSceneRummy::updateSeatTexts(uint64_t seat, bool withTooltip)
{
    const CClientSeat& s = seatOf(seat);
    CTableGraphicsSceneBase::updateSeatTexts(seat, withTooltip);
    // Chips and points share the line the window wrote: the font shrinks to hold them both.
    const auto drawn = m_stackTexts.find(seat);
    auto* item =
        drawn != m_stackTexts.end() ? dynamic_cast<CQtGraphicsCustomTextItem*>(drawn->second) : nullptr;
    // The text is set again only if the font does not adjust yet, which avoids needless work on
    // repeated updates. Seats without points keep the base scene's font.
    if (item != nullptr && s.isOccupied() && s.m_points != 0 && !item->graphicsText().isAdjustFont())
    {
        scl::CGraphicsText text = item->graphicsText();
        text.setAdjustFont(true);
        item->setGraphicsText(text);
    }
}

// Gives nullptr when the state being drawn is not a rummy state, so callers have to check the
// result.
const CRummyClientGameState* CTableGraphicsSceneRummy::rummyState() const
{
    return dynamic_cast<const CRummyClientGameState*>(&drawingState());
}

// Takes the cursor from the screen through the view to scene coordinates, so scrolling and scaling
// of the view are accounted for. Without a view the result is a default point.
scl::CPoint CTableGraphicsSceneRummy::dragMousePosition() const
{
    const QGraphicsView* view = m_view;
    if (view == nullptr)
        return scl::CPoint();
    const QPointF at = view->mapToScene(view->mapFromGlobal(QCursor::pos()));
    return scl::CPoint(qRound(at.x()), qRound(at.y()));
}

// The middle of the closed deck's top edge: a deck at x 300 and 80 wide gives 340.
scl::CPoint CTableGraphicsSceneRummy::dealOrigin() const
{
    const scl::CPosition& deck = m_rummyData.m_closedDeckPos;
    return scl::CPoint(deck.x + deck.width / 2, deck.y);
}

scl::CPoint CTableGraphicsSceneRummy::discardTarget() const
{
    const scl::CImageWithPoint& deck = m_rummyData.m_openedDeckImage;
    return scl::CPoint(deck.x + deck.width() / 2, deck.y);
}

// The result refers either to a picture in the graphics data or to the caller's scratch image. It
// must therefore be used or copied before scratch is reused or goes out of scope.
const scl::CImage& CTableGraphicsSceneRummy::cardImage(int code, scl::CImage& scratch) const
{
    static const scl::CImage none;
    const CTableGraphicsDataRummy& d = m_rummyData;
    const scl::CImage* image = &none;
    const int rank = code / 4;
    const int suit = code % 4;
    if (code == -1)
        image = &ownBackImage();
    else if (rank == kRummyJokerRank)
    {
        image = &d.m_jokerCardImage;
        // The printed joker's picture at the size of the other cards.
        const int w = d.m_ownSecondSetImage.cellWidth();
        const int h = d.m_ownSecondSetImage.cellHeight();
        // The joker is scaled only if its size differs from the own cards' cells. The result goes
        // to scratch and leaves the picture in the graphics data as it is.
        if (!image->isEmpty() && w > 0 && h > 0 && (image->width() != w || image->height() != h))
        {
            const_cast<scl::CImage*>(image)->scaled(w, h, scratch);
            image = &scratch;
        }
    }
    else if (code >= 0 && rank < d.m_ownSecondSetImage.cols() && suit < d.m_ownSecondSetImage.rows())
        image = &d.m_ownSecondSetImage.cell(rank, suit);

    const CRummyClientGameState* state = rummyState();
    const bool jokersMarked = (gameDataHelper().tableInfo().m_flags & kJokersFlag) != 0;
    if (!jokersMarked || state == nullptr || image->isEmpty() ||
        !CRummyClientGameState::isWildCard(code, state->m_wildJoker))
        return *image;
    // The copy is needed because image may already point to scratch, after a joker was scaled; the
    // next line overwrites scratch and would wipe the card. The mask is then laid over the copied
    // card, so the shared pictures stay unmarked.
    scl::CImage source = *image;
    scratch = scl::CImage(source.width(), source.height(), scl::CColor(0, 0, 0, 0));
    source.drawTo(source.rect(), scratch, scl::CPoint(0, 0));
    const_cast<scl::CImage&>(d.m_jokerMaskImage).drawWithOpacity(0, 0, scratch, 255);
    return scratch;
}

const scl::CImage& CTableGraphicsSceneRummy::ownBackImage() const
{
    // The back in the last column of the own cards, as the base scene draws the client's hidden
    // cards; the table's back without one.
    const scl::CImageMatrix& own = m_rummyData.m_ownSecondSetImage;
    // More than 13 columns means there is one beyond the ordinary ranks 0 to 12, and the last of
    // them holds the back.
    if (own.cols() > kRummyJokerRank && own.rows() > 0)
        return own.cell(own.cols() - 1, 0);
    return m_rummyData.cardBackImage();
}

const scl::CImage& CTableGraphicsSceneRummy::handCardImage(int code)
{
    const CRummyClientGameState* state = rummyState();
    const int joker = state == nullptr ? -1 : state->m_wildJoker;
    // Which cards carry the mask depends on the wild joker, so a change of joker makes every
    // cached picture outdated. Without a rummy state -1 is used as the key.
    if (joker != m_handImagesJoker)
    {
        m_handImages.clear();
        m_handImagesJoker = joker;
    }
    const auto it = m_handImages.find(code);
    if (it != m_handImages.end())
        return it->second;
    scl::CImage scratch;
    const scl::CImage& image = cardImage(code, scratch);
    // The cache stores an image of its own, so the returned reference does not depend on the local
    // scratch.
    return m_handImages.emplace(code, image).first->second;
}

void CTableGraphicsSceneRummy::updateHandCards()
{
    const CClientGameStateBase& state = drawingState();
    const uint64_t seat = state.m_clientIdx;
    // No client seat is a normal case, as for an onlooker, and ends quietly; a seat number beyond
    // the list is logged as an error.
    if (seat == CClientGameStateBase::kNoSeat)
        return;
    if (seat >= state.m_seats.size())
    {
        LUM_LOG_ERROR(s_rummySceneLogger,
                      "updateHandCards: client seat " + CStringUtf8::fromUInt64(seat) + " outside the " +
                          CStringUtf8::fromUInt64(state.m_seats.size()) + " seats; hand not drawn");
        return;
    }
    if (state.m_seats[seat].m_cards.cards().size() < 2)
        return;

    CTableGraphicsDataRummy& d = m_rummyData;
    // The layout must be brought up to date before m_clientCards is read, because both the number
    // of items and their positions come from it.
    d.layoutClientCards();
    CardList& items = d.m_cardsParams.divideHidden ? m_shownCards[seat] : m_allCards[seat];
    trimCardItems(items, d.m_clientCards.size());
    const bool dragging = d.m_draggedCard != -1;
    const qreal cardsBase = cardsZ();
    for (size_t i = 0; i < d.m_clientCards.size(); ++i)
    {
        const CRummyClientCard& card = d.m_clientCards[i];
        scl::CPoint at = card.position.topLeft();
        qreal base = cardsBase;
        // The dragged card is found by its index and not by its code, as rummy can deal the same
        // card twice. It follows the mouse by the grabbed point and is lifted to the drag z, while
        // keeping its slot in the list.
        if (dragging && d.m_draggedClientCard == static_cast<int64_t>(i))
        {
            const scl::CPoint mouse = dragMousePosition();
            at = scl::CPoint(mouse.x - d.m_dragPoint.x, mouse.y - d.m_dragPoint.y);
            base = kDraggedCardZ;
        }
        placeCardItem(items, static_cast<int>(i), scl::CImageWithPoint(at, handCardImage(card.card)), base);
    }

    // The slot for a new group exists only during a drag and only while another group may be
    // added; otherwise it is removed with its label.
    if (dragging && d.canAddGroup())
    {
        const scl::CPosition& slot = d.m_newGroupSlotPos;
        if (m_newGroupSlotItem != nullptr)
            m_newGroupSlotItem->setPos(slot.left(), slot.top());
        else
            addImageItem(m_newGroupSlotItem,
                         scl::CImageWithPoint(scl::CPoint(slot.x, slot.y), d.m_newGroupSlotImage));
        if (m_newGroupSlotLabelItem == nullptr)
            createLabel(m_newGroupSlotLabelItem, d.m_newGroupSlotLabel);
        // The label under the slot, below the hand's row and the overhang of a card held in the
        // slot: over the slot a card dragged into it would hide it.
        if (m_newGroupSlotLabelItem != nullptr)
        {
            const scl::CPosition& box = d.m_newGroupSlotLabel.position();
            // Centres the label under the slot with a gap of an eighth of the slot's height. A
            // slot 80 wide and 120 high with a label 60 wide gives 10 to the right and 135 below
            // the slot's top.
            m_newGroupSlotLabelItem->setPos(slot.left() + (slot.width - box.width) / 2,
                                            slot.top() + slot.height + slot.height / 8);
        }
    }
    else
    {
        removeItem(m_newGroupSlotItem);
        removeItem(m_newGroupSlotLabelItem);
    }
}

// Moves and repaints an existing item, or creates it on first use, so repeated updates do not pile
// up items.
void CTableGraphicsSceneRummy::showImage(QGraphicsItem*& item, const scl::CPoint& point,
                                         const scl::CImage& image)
{
    if (item != nullptr)
    {
        item->setPos(point.x, point.y);
        updateItemPixmap(item, image);
        return;
    }
    addImageItem(item, scl::CImageWithPoint(point, image));
}

// Without a scene or with an empty text the pointer stays as it was, so callers test it before
// use.
void CTableGraphicsSceneRummy::createLabel(QGraphicsItem*& item, const scl::CGraphicsText& text)
{
    if (m_scene == nullptr || text.rawText().empty())
        return;
    auto* label = new CQtGraphicsCustomTextItem;
    label->setGraphicsText(text);
    m_scene->addItem(label);
    item = label;
}

void CTableGraphicsSceneRummy::updateDecks()
{
    const CRummyClientGameState* state = rummyState();
    // Until a wild joker is known nothing of the decks is shown. This also removes the joker of
    // the previous deal, which matters because the code below creates that item only when there is
    // none.
    if (state == nullptr || state->m_wildJoker == CRummyClientGameState::kNoCard)
    {
        removeItem(m_openedDeckItem);
        removeItem(m_finishSlotItem);
        removeItem(m_closedDeckItem);
        removeItem(m_wildJokerItem);
        removeItem(m_finishSlotLabelItem);
        return;
    }
    const CTableGraphicsDataRummy& d = m_rummyData;
    scl::CImage scratch;

    const scl::CPoint openedAt(d.m_openedDeckImage.x, d.m_openedDeckImage.y);
    // The last entry of the open deck is its top card. An empty deck shows its placeholder picture
    // at the same point, so the item is kept and only its picture changes.
    if (!state->m_openDeck.empty())
        showImage(m_openedDeckItem, openedAt, cardImage(state->m_openDeck.back().first, scratch));
    else
        showImage(m_openedDeckItem, openedAt, d.m_openedDeckImage);

    const scl::CPoint finishAt(d.m_finishSlotImage.x, d.m_finishSlotImage.y);
    if (state->m_finishSlot != CRummyClientGameState::kNoCard)
    {
        // A card in the finish slot replaces the label, which comes back when the slot is empty
        // again.
        removeItem(m_finishSlotLabelItem);
        showImage(m_finishSlotItem, finishAt, cardImage(state->m_finishSlot, scratch));
    }
    else
    {
        showImage(m_finishSlotItem, finishAt, d.m_finishSlotImage);
        if (m_finishSlotLabelItem == nullptr)
            createLabel(m_finishSlotLabelItem, d.m_finishSlotLabel);
    }

    // The joker is drawn from its plain picture, without the mask that cardImage would add. With a
    // code that has no picture nothing is created, and the next update tries again.
    if (m_wildJokerItem == nullptr)
    {
        const int joker = state->m_wildJoker;
        const int rank = joker / 4;
        const scl::CImage* image = nullptr;
        if (rank == kRummyJokerRank)
            image = &d.m_jokerCardImage;
        else if (joker >= 0 && rank < d.m_ownSecondSetImage.cols() &&
                 joker % 4 < d.m_ownSecondSetImage.rows())
            image = &d.m_ownSecondSetImage.cell(rank, joker % 4);
        if (image != nullptr)
        {
            addImageItem(m_wildJokerItem,
                         scl::CImageWithPoint(scl::CPoint(d.m_wildJokerPos.x, d.m_wildJokerPos.y), *image));
            // Positive angles turn clockwise in Qt, so -90 lays the card on its side
            // counter-clockwise.
            if (m_wildJokerItem != nullptr)
                m_wildJokerItem->setRotation(-90);
        }
    }
    // Created once and then left alone, since its picture does not depend on the cards in it. It
    // follows the joker because Qt draws the later of two items with equal z on top.
    if (m_closedDeckItem == nullptr)
        addImageItem(
            m_closedDeckItem,
            scl::CImageWithPoint(scl::CPoint(d.m_closedDeckPos.x, d.m_closedDeckPos.y), ownBackImage()));
}

} // namespace Poker::gui
