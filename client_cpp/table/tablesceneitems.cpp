// The table scene's table items, bets, pots, texts, tool tips and chat pop-ups, and its seats:
// players, empty seats, avatars, ratings, actions, seat time bars and opacity.
#include "table/cchipgraphicsdata.h"
#include "table/cgamedatahelperbase.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"

#include "gamestate/cclientgamestatebase.h"
#include "gamestate/cclientseat.h"
#include "gui/base/cskinls.h"
#include "logic/cgameparameters.h"
#include "logic/fundsformat.h"
#include "scl/base/sclqstring.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_sceneItemsLogger("Client.TableScene");

// Lines of the text wrapped to the width, and their total height and widest line.
struct CTextMeasure
{
    int lines = 0;
    qreal height = 0;
    qreal width = 0;
};

CTextMeasure measure(const QString& text, const QFont& font, qreal width, qreal stopAbove = -1)
{
    CTextMeasure m;
    QString lines = text;
    // QTextLayout does not break a line at a plain newline, only at the Unicode line separator.
    lines.replace('\n', QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        // The line has no height to read until it has been given a width. The floor of 1 keeps a
        // position without a width from giving a line no room at all.
        line.setLineWidth(std::max<qreal>(width, 1));
        if (stopAbove >= 0 && m.height + line.height() > stopAbove)
        {
            // Even when the first line is already too high one line is reported, so a caller
            // choosing a balloon by line count still gets one.
            if (m.lines == 0)
                m.lines = 1;
            m.height += line.height();
            break;
        }
        m.height += line.height();
        m.width = std::max(m.width, line.naturalTextWidth());
        ++m.lines;
    }
    layout.endLayout();
    return m;
}

// Fills in the sides the skin left open with those of the picture. Callers take topLeft() from the
// result, so that the place is worked out for the size really drawn.
scl::CPosition sizedBy(scl::CPosition pos, const scl::CImage& image)
{
    if (!pos.fixedWidth)
        pos.width = image.width();
    if (!pos.fixedHeight)
        pos.height = image.height();
    return pos;
}

constexpr uint32_t kFlagA = CBaseSeat::kSittingOut;
constexpr uint32_t kFlagD = CBaseSeat::kDealt;
constexpr uint32_t kFlagF = CBaseSeat::kFolded;
constexpr uint32_t kFlagT = CBaseSeat::kDisconnected;
constexpr uint32_t kFlagH = CBaseSeat::kSharePrize;
constexpr uint32_t kFlagO = CBaseSeat::kMarkO;
constexpr uint32_t kFlagI = CBaseSeat::kMarkI;

} // namespace

// --- shared helpers ---

const CClientSeat& CTableGraphicsSceneBase::seatOf(uint64_t seat) const
{
    return drawingState().m_seats.at(seat);
}

// Goes from a seat of the game to its place on the screen, which may be another index when the
// table is turned. seatOf is called just for its range check, so a seat the state lacks is refused
// before it is mapped.
const CSeatGraphicsData& CTableGraphicsSceneBase::seatDataOf(uint64_t seat) const
{
    (void)seatOf(seat);
    return m_graphicsData.m_seats.at(
        static_cast<size_t>(m_graphicsData.mapSeatIndex(static_cast<int>(seat))));
}

const CPlayerSeatDesc& CTableGraphicsSceneBase::playerDescOf(uint64_t seat) const
{
    return m_graphicsData.playerSeatDesc(seatDataOf(seat).m_playerId);
}

// A vacant seat does not count as the client's own here, even if its index matches; it then takes
// the ordinary look.
bool CTableGraphicsSceneBase::isOwnOccupiedSeat(uint64_t seat) const
{
    return seatOf(seat).isOccupied() && gameDataHelper().isClientSeat(seat);
}

const CSeatLook& CTableGraphicsSceneBase::sideOf(uint64_t seat, bool own) const
{
    const CSeatGraphicsData& data = seatDataOf(seat);
    return own ? data.m_ownLook : data.m_look;
}

const CPlayerLookInfo& CTableGraphicsSceneBase::lookOf(uint64_t seat, bool own) const
{
    const CPlayerSeatDesc& desc = playerDescOf(seat);
    return own ? desc.m_ownLook : desc.m_look;
}

// Picks the layer of the face-up cards and of the single row. 7110 lies above the avatar layers
// around 7100, the others below them; 5510 is just above the 5500 that drawHiddenCards uses, so
// faces cover backs.
qreal CTableGraphicsSceneBase::cardsZ() const
{
    const CCardsLayoutParams& p = m_graphicsData.m_cardsParams;
    if (p.topOnSeat)
        return 7110;
    if (p.shownTopOnSeat)
        return p.divideHidden ? 7110 : 6510;
    return p.divideHidden ? 5510 : 6510;
}

// The parts of an avatar either sit at fixed layers above the seat or at a distance below the
// cards. Callers pass matching pairs, such as 7098 with -111 and 7099 with -110, so the parts keep
// their order among themselves in both cases.
qreal CTableGraphicsSceneBase::lookZ(const CPlayerLookInfo& look, qreal onTop, qreal delta) const
{
    return look.m_avatarTopOnSeat ? onTop : cardsZ() + delta;
}

CStringUtf8 CTableGraphicsSceneBase::moneyText(int64_t amount) const
{
    return gameDataHelper().formatFunds(amount, true);
}

CStringUtf8 CTableGraphicsSceneBase::skinString(const char* id) const
{
    return m_skinStrings != nullptr ? m_skinStrings->getString(id) : CStringUtf8();
}

bool CTableGraphicsSceneBase::isAnonymousTable() const
{
    return (gameDataHelper().tableInfo().m_flags & 0x40u) != 0;
}

bool CTableGraphicsSceneBase::isTournamentTable() const
{
    return gameDataHelper().tableInfo().m_tour != 0;
}

bool CTableGraphicsSceneBase::isDisconnected(const CClientSeat& seat)
{
    // Both bits must be set: comparing the masked flags with the whole mask turns away a seat that
    // has only one of them.
    return (seat.m_stateFlags & (kFlagT | kFlagI)) == (kFlagT | kFlagI);
}

// A seat that was dealt no cards is not in the hand either, so the callers give it the same folded
// look as one that gave up its cards.
bool CTableGraphicsSceneBase::isInHand(const CClientSeat& seat)
{
    return (seat.m_stateFlags & kFlagD) != 0 && (seat.m_stateFlags & kFlagF) == 0;
}

// --- table items ---

void CTableGraphicsSceneBase::updateTableTexts()
{
    CTableGraphicsDataBase& d = m_graphicsData;
    const scl::CPosition& tournamentInfo = d.m_tableInfoTournamentText.position();
    // The tournament text is used only if the skin gives it a place; a negative coordinate means
    // it has none, and the common text stands in. The game type below follows the same rule.
    if (isTournamentTable() && tournamentInfo.x >= 0 && tournamentInfo.y >= 0)
        setTableTextItem(d.m_tableInfoTournamentText, m_tableInfoTournamentItem);
    else
        setTableTextItem(d.m_tableInfoText, m_tableInfoItem);
    setTableTextItem(d.m_tableNameText, m_tableNameItem);
    const scl::CPosition& tournamentType = d.m_tableGameTypeTournamentText.position();
    if (isTournamentTable() && tournamentType.x >= 0 && tournamentType.y >= 0)
        setTableTextItem(d.m_tableGameTypeTournamentText, m_gameTypeTournamentItem);
    else
        setTableTextItem(d.m_tableGameTypeText, m_gameTypeItem);
    setTableTextItem(d.m_tableRestrictionText, m_restrictionItem);
    setTableTextItem(d.m_tableStakesText, m_stakesItem);
}

void CTableGraphicsSceneBase::updatePot()
{
    if (m_scene == nullptr)
        return;
    if (m_potLabelItem == nullptr)
    {
        auto* item = new CQtGraphicsCustomTextItem;
        // The label gets its text once, when its item is made. The value below is set again on
        // each call, because the pot changes during a hand.
        item->setGraphicsText(m_graphicsData.m_potLabelText);
        m_scene->addItem(item);
        item->setZValue(kPotZ);
        m_potLabelItem = item;
    }
    // With no pot to show the item is removed rather than left empty, and it is made again with
    // the next value.
    if (m_graphicsData.m_potValueText.rawText().empty())
    {
        removeItem(m_potValueItem);
        return;
    }
    if (m_potValueItem == nullptr)
    {
        auto* item = new CQtGraphicsCustomTextItem;
        m_scene->addItem(item);
        item->setZValue(kPotZ);
        m_potValueItem = item;
    }
    // The cast relies on the item having been made above as a custom text item, although the
    // member holds a more general pointer.
    static_cast<CQtGraphicsCustomTextItem*>(m_potValueItem)->setGraphicsText(m_graphicsData.m_potValueText);
}

// Puts the picture behind the pot, widened or narrowed to fit label and value together when the
// skin lets the value grow. The result is kept for the last width, so repeated calls with the same
// texts do not paint it again.
void CTableGraphicsSceneBase::updatePotBackground()
{
    CTableGraphicsDataBase& d = m_graphicsData;
    if (!isRakeInfoVisible() || d.m_potBackground.isEmpty())
    {
        removeItem(m_potBackgroundItem);
        return;
    }
    scl::CImageWithPoint p = d.m_potBackground;
    const scl::CPosition& label = d.m_potLabelText.position();
    const scl::CPosition& value = d.m_potValueText.position();
    bool stretched = false;
    // Fitting is done only when the label fills more than half of the picture's height and the
    // value has no fixed width; otherwise the picture is used as it came.
    if (2 * label.height > p.height() && !value.fixedWidth)
    {
        const int left = std::min(label.left(), value.left());
        const int right = std::max(label.left() + label.width, value.left() + value.width);
        // The gap between the picture's left edge and the leftmost text is repeated on the right.
        // With the picture at 100 and texts from 110 to 250 the margin is 10 and the new width
        // 160.
        const int margin = left - p.x;
        const int c = (right - left) + 2 * margin;
        if (c != p.width())
        {
            stretched = true;
            // A width of nothing leaves a picture with a place but no pixels, which the isEmpty()
            // test further down turns into removing the item.
            if (c <= 0)
                p = scl::CImageWithPoint(static_cast<const scl::CPoint&>(p));
            else if (m_potBackgroundKey == std::make_pair(d.m_potBackground.qPixmap().cacheKey(), c))
                p = scl::CImageWithPoint(static_cast<const scl::CPoint&>(p), m_stretchedPotBackground);
            else
            {
                const int height = p.height();
                scl::CImage out(c, height, scl::CColor(0, 0, 0, 0));
                // The ends are kept unstretched and the middle is filled from the picture's own
                // middle. Going from 100 to 160, the left 50 go to 0, the right 50 to 110, and 60
                // pixels taken from 20 on fill the gap at 50. Going down to 60, the outer 30 of
                // each side meet and the middle drops out.
                const int m = std::min(c, p.width());
                const int u = m / 2;
                if (u > 0)
                    p.drawTo(scl::CPosition(0, 0, u, height), out, scl::CPoint(0, 0));
                p.drawTo(scl::CPosition(p.width() - u, 0, m - u, height), out, scl::CPoint(c - (m - u), 0));
                if (p.width() < c)
                    p.drawTo(scl::CPosition((p.width() - (c - m)) / 2, 0, c - m, height), out,
                             scl::CPoint(u, 0));
                // The key pairs the source picture with the width, so a new skin picture is fitted
                // afresh even at the same width.
                m_potBackgroundKey = std::make_pair(d.m_potBackground.qPixmap().cacheKey(), c);
                m_stretchedPotBackground = out;
                p = scl::CImageWithPoint(static_cast<const scl::CPoint&>(p), out);
            }
        }
    }
    if (p.isEmpty())
    {
        removeItem(m_potBackgroundItem);
        return;
    }
    if (m_potBackgroundItem == nullptr)
    {
        addImageItem(m_potBackgroundItem, p);
        if (m_potBackgroundItem != nullptr)
            m_potBackgroundItem->setZValue(kPotBackgroundZ);
    }
    else if (stretched)
        updateItemPixmap(m_potBackgroundItem, p);
}

void CTableGraphicsSceneBase::updateSharePrizeBackground()
{
    if (gameDataHelper().isPrizeSharingOffered() && !m_graphicsData.m_sharePrizeBackground.isEmpty())
    {
        if (m_sharePrizeItem == nullptr)
        {
            addImageItem(m_sharePrizeItem, m_graphicsData.m_sharePrizeBackground);
            if (m_sharePrizeItem != nullptr)
                m_sharePrizeItem->setZValue(kPotBackgroundZ);
        }
    }
    else
        removeItem(m_sharePrizeItem);
}

// Keeps two independent groups up to date: the rake picture, label and amount, which depend on the
// rake being shown at this table, and the rake chips, which depend only on there being a stack to
// draw.
void CTableGraphicsSceneBase::updateRake()
{
    CTableGraphicsDataBase& d = m_graphicsData;
    // A tournament table takes no rake.
    if (isRakeInfoVisible() && gameDataHelper().tableInfo().m_tour == 0)
    {
        if (d.m_rakeInfoImage.isEmpty())
            removeItem(m_rakeInfoItem);
        else if (m_rakeInfoItem == nullptr)
        {
            addImageItem(m_rakeInfoItem, d.m_rakeInfoImage);
            if (m_rakeInfoItem != nullptr)
                m_rakeInfoItem->setZValue(kRakeInfoZ);
        }
        // The tip is set on every call because the rake grows during the hand; with no rake it is
        // set to an empty text, which clears the amount of the hand before.
        const int64_t rake = drawingState().m_desk.m_rake;
        if (m_rakeInfoItem != nullptr)
        {
            const CStringUtf8 tip =
                rake > 0 ? lum::base::formatPlaceholders(skinString("dlg.table.tablegraphics.rake-info"),
                                                         moneyText(rake))
                         : CStringUtf8();
            m_rakeInfoItem->setToolTip(scl::toQString(tip));
        }
        if (m_rakeLabelItem == nullptr && m_scene != nullptr)
        {
            auto* item = new CQtGraphicsCustomTextItem;
            item->setGraphicsText(d.m_rakeLabelText);
            m_scene->addItem(item);
            item->setZValue(kRakeLabelZ);
            m_rakeLabelItem = item;
        }
        // Without a rake only the amount goes; the picture and the label stay.
        if (rake < 1)
            removeItem(m_rakeValueItem);
        else if (m_scene != nullptr)
        {
            d.m_rakeValueText.setText(moneyText(rake));
            if (m_rakeValueItem == nullptr)
            {
                auto* item = new CQtGraphicsCustomTextItem;
                m_scene->addItem(item);
                item->setZValue(kRakeValueZ);
                m_rakeValueItem = item;
            }
            static_cast<CQtGraphicsCustomTextItem*>(m_rakeValueItem)->setGraphicsText(d.m_rakeValueText);
        }
    }
    else
    {
        removeItem(m_rakeInfoItem);
        removeItem(m_rakeLabelItem);
        removeItem(m_rakeValueItem);
    }
    if (d.m_rakeChips != nullptr && !d.m_rakeChips->isEmpty())
    {
        const scl::CImage& chips = d.m_rakeChips->image();
        const scl::CPoint at = sizedBy(d.m_rakeChipsPos, chips).topLeft();
        if (m_rakeChipsItem == nullptr)
        {
            addImageItem(m_rakeChipsItem, scl::CImageWithPoint(at, chips));
            if (m_rakeChipsItem != nullptr)
                m_rakeChipsItem->setZValue(kRakeChipsZ);
        }
        else
        {
            // The stack's picture changes size with its chips, so the place worked out from that
            // size is set again along with the pixels.
            m_rakeChipsItem->setPos(at.x, at.y);
            updateItemPixmap(m_rakeChipsItem, chips);
        }
    }
    else
        removeItem(m_rakeChipsItem);
}

void CTableGraphicsSceneBase::updateWidowImage()
{
    if (m_graphicsData.m_widowImage.isEmpty())
        removeItem(m_widowItem);
    else if (m_widowItem == nullptr)
    {
        addImageItem(m_widowItem, m_graphicsData.m_widowImage);
        if (m_widowItem != nullptr)
            m_widowItem->setZValue(kSeatMarkZ);
    }
}

// Serves the one bar shared by the whole table, for game type 'N' only. updateSeatTimeBar returns
// early for that type and draws the bars at the seats for the others, so the two do not both show
// a clock.
void CTableGraphicsSceneBase::updateTimeBar()
{
    if (drawingState().m_gameType != 'N')
        return;
    CGameDataHelperBase& helper = gameDataHelper();
    CTimeBar* bar = m_graphicsData.m_timeBar.get();
    if (drawingState().m_tableState == 1 && helper.turnTimeMs() > 0 && bar != nullptr &&
        m_skinStrings != nullptr)
    {
        // The bar draws from these two fields, so they must be set before draw().
        bar->m_totalMs = helper.turnTimeMs();
        bar->m_remainingMs = helper.turnTimeLeftMs(kAnySeat);
        scl::CImageWithPoint picture;
        scl::CGraphicsText text;
        bar->draw(*m_skinStrings, picture, text);
        if (!picture.isEmpty())
        {
            // The items fit if the bar is there and a text item exists exactly when there is a
            // text to show.
            const bool itemsShown =
                m_timeBarItem != nullptr && (m_timeBarTextItem != nullptr) == !text.rawText().empty();
            // timeBarShows also records the new picture, so it has to come first: were itemsShown
            // tested before it, a missing item would skip the record and leave an outdated one
            // behind.
            if (timeBarShows(kAnySeat, picture, text) && itemsShown)
                return;
            if (m_timeBarItem == nullptr)
            {
                addImageItem(m_timeBarItem, picture);
                if (m_timeBarItem != nullptr)
                    m_timeBarItem->setZValue(kTableTimeBarZ);
            }
            else
            {
                m_timeBarItem->setPos(picture.x, picture.y);
                updateItemPixmap(m_timeBarItem, picture);
            }
            if (text.rawText().empty())
                removeItem(m_timeBarTextItem);
            else
            {
                if (m_timeBarTextItem == nullptr && m_scene != nullptr)
                {
                    auto* item = new CQtGraphicsCustomTextItem;
                    m_scene->addItem(item);
                    item->setZValue(kTableTimeBarTextZ);
                    m_timeBarTextItem = item;
                }
                if (m_timeBarTextItem != nullptr)
                    static_cast<CQtGraphicsCustomTextItem*>(m_timeBarTextItem)->setGraphicsText(text);
            }
            return;
        }
    }
    // Control gets here when there is no clock to show, and also when the bar drew an empty
    // picture, so neither case leaves an old bar standing.
    removeItem(m_timeBarItem);
    removeItem(m_timeBarTextItem);
}

// Places one chip stack per seat. Stacks are matched to seats by index, so an empty list means
// clearing each seat, and a list of another length than the state's seats cannot be matched.
void CTableGraphicsSceneBase::updateBets()
{
    const std::vector<CChipGraphicsData*>& stacks = m_graphicsData.m_betsChips;
    const size_t n = m_graphicsData.m_seats.size();
    if (stacks.empty())
    {
        for (uint64_t seat = 0; seat < n; ++seat)
            removeImageItem(m_betChips, seat);
        return;
    }
    // On a mismatch the stacks already on the scene stay as they are; nothing is moved or removed,
    // only a warning is written.
    if (stacks.size() != drawingState().m_seats.size())
    {
        LUM_LOG_WARN(s_sceneItemsLogger,
                     "updateBets: " + CStringUtf8::fromUInt64(stacks.size()) + " stacks for " +
                         CStringUtf8::fromUInt64(drawingState().m_seats.size()) + " seats; not drawn");
        return;
    }
    std::vector<scl::CPosition> positions;
    for (uint64_t seat = 0; seat < stacks.size() && seat < n; ++seat)
    {
        const CSeatGraphicsData& data = seatDataOf(seat);
        // The positions are gathered in seat order, so that entry i belongs to stack i in
        // placeChipStacks. The place follows the side drawn for the seat, which differs for the
        // client's own.
        positions.push_back(isOwnOccupiedSeat(seat) ? data.m_ownLook.m_chipsPos : data.m_look.m_chipsPos);
    }
    placeChipStacks(m_betChips, stacks, positions, kBetChipsZ);
}

// Works like updateBets, with the stacks, items and positions of the antes. Both kinds share one
// layer, so the skin has to give them places that do not overlap.
void CTableGraphicsSceneBase::updateAnte()
{
    const std::vector<CChipGraphicsData*>& stacks = m_graphicsData.m_anteChips;
    const size_t n = m_graphicsData.m_seats.size();
    if (stacks.empty())
    {
        for (uint64_t seat = 0; seat < n; ++seat)
            removeImageItem(m_anteChips, seat);
        return;
    }
    if (stacks.size() != drawingState().m_seats.size())
    {
        LUM_LOG_WARN(s_sceneItemsLogger,
                     "updateAnte: " + CStringUtf8::fromUInt64(stacks.size()) + " stacks for " +
                         CStringUtf8::fromUInt64(drawingState().m_seats.size()) + " seats; not drawn");
        return;
    }
    std::vector<scl::CPosition> positions;
    for (uint64_t seat = 0; seat < stacks.size() && seat < n; ++seat)
    {
        const CSeatGraphicsData& data = seatDataOf(seat);
        positions.push_back(isOwnOccupiedSeat(seat) ? data.m_ownLook.m_anteChipsPos
                                                    : data.m_look.m_anteChipsPos);
    }
    placeChipStacks(m_anteChips, stacks, positions, kBetChipsZ);
}

void CTableGraphicsSceneBase::updateDealerButton()
{
    const uint64_t d = drawingState().m_dealerIdx;
    // The button goes when no seat is dealer, when the index lies beyond the seats, which seatOf
    // would refuse, or when the skin has no picture for it.
    if (d == kAnySeat || d >= drawingState().m_seats.size() || m_graphicsData.m_dealerButtonImage.isEmpty())
    {
        removeItem(m_dealerButtonItem);
        return;
    }
    const bool own = gameDataHelper().isClientSeat(d);
    const CSeatLook& side = sideOf(d, own);
    // The skin has two places for the button, one for a blank seat and one for a seat in use, so
    // the button may shift when a player sits down although the dealer is the same.
    const scl::CPosition& pos = seatOf(d).isBlank() ? side.m_dealerButtonPos : side.m_activeDealerButtonPos;
    if (m_dealerButtonItem == nullptr)
    {
        addImageItem(m_dealerButtonItem,
                     scl::CImageWithPoint(scl::CPoint(pos.x, pos.y), m_graphicsData.m_dealerButtonImage));
        if (m_dealerButtonItem != nullptr)
            m_dealerButtonItem->setZValue(kDealerButtonZ);
    }
    else
        m_dealerButtonItem->setPos(pos.x, pos.y);
}

// Shows the dealer's message in the first balloon picture that can hold it, where picture j is
// meant for up to j + 1 lines. A message longer than that for each picture goes into the last one.
void CTableGraphicsSceneBase::updateDealerChatPopup()
{
    CTableGraphicsDataBase& d = m_graphicsData;
    if (d.m_dealerChatPopupText.empty() || d.m_dealerChatPopupImages.empty() ||
        d.m_dealerChatPopupTextPositions.empty() || m_scene == nullptr)
    {
        removeItem(m_dealerPopupItem);
        removeItem(m_dealerPopupTextItem);
        return;
    }
    const QString text = scl::toQString(d.m_dealerChatPopupText) + "\n";
    // A picture can be used only with a text position, so the shorter list sets the count. Both
    // were found non-empty above, so k is at least 1 and k - 1 is a valid index.
    const size_t k = std::min(d.m_dealerChatPopupImages.size(), d.m_dealerChatPopupTextPositions.size());
    const QFont font = d.m_dealerChatPopupFont.qFont();
    size_t chosen = k - 1;
    for (size_t j = 0; j < k; ++j)
    {
        scl::CPosition pos = d.m_dealerChatPopupTextPositions[j];
        if (!pos.fixedWidth)
            pos.width = d.m_dealerChatPopupImages[j].width();
        // Each picture has its own text width, so the wrapping is measured anew for each. A text
        // that makes three lines in the first and two in the second goes into the second.
        const CTextMeasure m = measure(text.trimmed(), font, pos.width);
        if (static_cast<size_t>(m.lines) <= j + 1)
        {
            chosen = j;
            break;
        }
    }
    const scl::CImageWithPoint& picture = d.m_dealerChatPopupImages[chosen];
    if (m_dealerPopupItem == nullptr)
    {
        addImageItem(m_dealerPopupItem, picture);
        if (m_dealerPopupItem != nullptr)
            m_dealerPopupItem->setZValue(kDealerPopupZ);
    }
    else
    {
        m_dealerPopupItem->setPos(picture.x, picture.y);
        updateItemPixmap(m_dealerPopupItem, picture);
    }
    scl::CPosition pos = d.m_dealerChatPopupTextPositions[chosen];
    if (!pos.fixedWidth)
        pos.width = picture.width();
    if (!pos.fixedHeight)
        pos.height = picture.height();
    scl::CGraphicsText t(d.m_dealerChatPopupText, pos);
    t.setFont(d.m_dealerChatPopupFont);
    if (m_dealerPopupTextItem == nullptr)
    {
        auto* item = new CQtGraphicsCustomTextItem;
        m_scene->addItem(item);
        item->setZValue(kDealerPopupTextZ);
        m_dealerPopupTextItem = item;
    }
    static_cast<CQtGraphicsCustomTextItem*>(m_dealerPopupTextItem)->setGraphicsText(t);
}

void CTableGraphicsSceneBase::updateCongratulation()
{
    const CGameDataHelperBase& helper = gameDataHelper();
    // An id of 0 on either side counts as a match. A plate won in hand 500 therefore stays while
    // the state has no hand, and goes when hand 501 comes.
    const uint32_t hand = drawingState().m_gameId;
    // A won hand's plate goes once the next hand is dealt.
    const bool shown = helper.m_seatEventFlag &&
                       (helper.m_seatEventGameId == 0 || hand == 0 || hand == helper.m_seatEventGameId);
    if (shown && !m_graphicsData.m_congratulationImage.isEmpty())
    {
        if (m_congratulationItem == nullptr)
        {
            addImageItem(m_congratulationItem, m_graphicsData.m_congratulationImage);
            if (m_congratulationItem != nullptr)
                m_congratulationItem->setZValue(kCongratulationZ);
        }
    }
    else if (!shown)
        removeItem(m_congratulationItem);
}

void CTableGraphicsSceneBase::updateSeatTexts(uint64_t seat, bool withTooltip)
{
    const CClientSeat& s = seatOf(seat);
    // A vacant seat is left alone; updateEmptySeat removes its texts.
    if (!s.isOccupied())
        return;
    const bool own = isOwnOccupiedSeat(seat);
    const CSeatGraphicsData& data = seatDataOf(seat);
    const CSeatLook& side = own ? data.m_ownLook : data.m_look;
    const CPlayerLookInfo& look = lookOf(seat, own);
    CTableGraphicsDataBase& d = m_graphicsData;

    CStringUtf8 nick = d.m_nickTexts.at(seat);
    // The conversion goes through QString, whose upper case also covers letters outside ASCII.
    if (look.m_nickCapitalize)
        nick = scl::fromQString(scl::toQString(nick).toUpper());
    scl::CGraphicsText nickText(nick, side.m_nickTextPos);
    nickText.setFont(look.m_nickFont);
    nickText.setAdjustFont(look.m_nickAdjustFont);
    setTextItem(m_nickTexts, seat, scl::CPoint(), nickText, kSeatTextZ);

    if (d.m_showCombinations && d.m_combinationKind != 0)
    {
        const CStringUtf8& combination = d.m_combinationTexts.at(seat);
        if (combination.empty())
            removeTextItem(m_combinationTexts, seat);
        else
        {
            // One-bar settings are the starting point; kinds 2 and 3 share the two-bar place and
            // font, and 4 has its own. The grouping has to match the switch in updatePlayerInfo,
            // or the text would not lie on its bar.
            scl::CPosition pos = data.m_combinationOneBarSeatTextPos;
            scl::CFont font = look.m_combinationOneSeatTextFont;
            if (d.m_combinationKind == 2 || d.m_combinationKind == 3)
            {
                pos = data.m_combinationTwoBarSeatTextPos;
                font = look.m_combinationTwoSeatTextFont;
            }
            else if (d.m_combinationKind == 4)
            {
                pos = data.m_combinationFourBarSeatTextPos;
                font = look.m_combinationFourSeatTextFont;
            }
            scl::CGraphicsText text(combination, pos);
            text.setFont(font);
            setTextItem(m_combinationTexts, seat, scl::CPoint(), text, kCombinationTextZ);
        }
    }
    else
        removeTextItem(m_combinationTexts, seat);

    const CTableGraphicsDataBase::CColoredText& stack = d.m_stackTexts.at(seat);
    scl::CGraphicsText stackText(stack.text, side.m_moneyTextPos);
    scl::CFont moneyFont = look.m_moneyFont;
    // The colour comes from the stack's data, not from the skin's font. It is set on a copy, so
    // the font kept in the look is not changed for later drawings.
    moneyFont.setColor(stack.color);
    stackText.setFont(moneyFont);
    setTextItem(m_stackTexts, seat, scl::CPoint(), stackText, kSeatTextZ);

    // The texts may have just been made, so the seat's opacity is applied after them; otherwise a
    // new text would stand out at a faded seat.
    updatePlayerOpacity(seat);
    if (withTooltip)
        updateSeatTooltip(seat);
}

// Builds the tip from the name with its level, the stack, the points and the player's note, then
// sets it on the state picture and the avatar background. A vacant seat gives an empty tip, which
// clears that of the player before.
void CTableGraphicsSceneBase::updateSeatTooltip(uint64_t seat)
{
    const CClientSeat& s = seatOf(seat);
    QStringList lines;
    QString note;
    if (s.isOccupied())
    {
        const bool anonymous = isAnonymousTable();
        if (!anonymous)
        {
            QString name = scl::toQString(utils::pickTranslatedName(s.m_nick, s.m_displayName));
            // Line breaks in a name become spaces. The pair is replaced first, so that it gives
            // one space instead of two.
            name.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
            name = name.trimmed();
            if (!name.isEmpty())
            {
                // The parts are joined with HTML breaks, so a name holding a character such as <
                // has to be escaped, or it would be read as markup.
                QString line = name.toHtmlEscaped();
                for (const CTablePlayerInfo& player : m_tablePlayers)
                {
                    // Both the player id and the entry index must match, so the level is taken
                    // from the entry that sits here.
                    if (player.m_playerId == s.m_playerId && player.m_playerEntryIdx == s.m_playerEntryIdx)
                    {
                        const QString level = scl::toQString(playerLevelName(player.m_playerLevel));
                        if (!level.isEmpty())
                            line += " (" + level.toHtmlEscaped() + ")";
                        break;
                    }
                }
                lines
                    << scl::toQString(skinString("dlg.table.tablegraphics.nick-tooltip")).replace("%1", line);
            }
        }
        // A player who is in with his whole stack has 0 left but was dealt in, so his line is
        // still shown.
        if (s.m_cash > 0 || (s.m_stateFlags & kFlagD) != 0)
            lines << scl::toQString(skinString("dlg.table.tablegraphics.stack-tooltip"))
                         .replace("%1", scl::toQString(moneyText(s.m_cash)).toHtmlEscaped());
        if (CGameParameters::isChineseFamilyGame(drawingState().m_gameType) && (s.m_stateFlags & kFlagD) != 0)
        {
            // Points carry their sign: 12 is shown as +12, 0 as +0 and -5 as it is.
            const QString points =
                s.m_points >= 0 ? QString("+%1").arg(s.m_points) : QString("%1").arg(s.m_points);
            lines
                << scl::toQString(skinString("dlg.table.tablegraphics.points-tooltip")).replace("%1", points);
        }
        if (!gameDataHelper().isClientSeat(seat) && !anonymous)
            note = scl::toQString(playerNoteText(s.m_playerId)).toHtmlEscaped();
    }
    // A missing skin string gives an empty line; these go before joining, so the tip has no blank
    // rows.
    lines.removeAll(QString());
    QString tip = lines.join("<br>");
    if (!note.isEmpty())
        tip = tip.isEmpty() ? note : tip + "<br><br>" + note;
    for (ItemMap* map : {&m_statePictures, &m_avatarBackgrounds})
    {
        const auto it = map->find(seat);
        // The tip is set only when it differs, so frequent seat updates leave an unchanged tip
        // alone.
        if (it != map->end() && it->second->toolTip() != tip)
            it->second->setToolTip(tip);
    }
}

// Takes a screen position, not a seat, and keys its items by that position. The seat is looked up
// to read the player, while places and texts come straight from the position.
void CTableGraphicsSceneBase::updateSeatChatPopup(int position)
{
    // A position without a seat may map to a negative index; cast to unsigned it becomes huge, so
    // the one size test below catches it too.
    const uint64_t seat = static_cast<uint64_t>(m_graphicsData.unmapSeatIndex(position));
    const uint64_t key = static_cast<uint64_t>(position);
    const auto removeBoth = [this, key]()
    {
        removeTextItem(m_chatPopupTexts, key);
        removeImageItem(m_chatPopupPictures, key);
    };
    if (seat >= drawingState().m_seats.size() ||
        static_cast<size_t>(position) >= m_graphicsData.m_seats.size())
    {
        removeBoth();
        return;
    }
    const CClientSeat& s = seatOf(seat);
    const CSeatGraphicsData& data = m_graphicsData.m_seats.at(static_cast<size_t>(position));
    const CPlayerSeatDesc& desc = m_graphicsData.playerSeatDesc(data.m_playerId);
    const CStringUtf8& raw = m_graphicsData.m_chatPopupTexts.at(static_cast<size_t>(position));
    // No balloon is drawn for the client's own seat, when pop-ups are off in general or for this
    // player, when the skin lacks pictures or places, or when there is no text. In each case an
    // earlier balloon is taken down.
    if (gameDataHelper().isClientSeat(seat) || arePopupChatsDisabled() || desc.m_chatPopupImages.empty() ||
        data.m_chatPopupTextPositions.empty() || isPlayerPopupChatHidden(s.m_playerId) || raw.empty())
    {
        removeBoth();
        return;
    }
    const size_t n = desc.m_chatPopupImages.size();
    QString text = scl::toQString(raw);
    text.replace("\r\n", "\n").replace('\n', QChar::LineSeparator);
    // A closing line break would count as one more line and could choose a larger balloon than the
    // text needs.
    if (text.endsWith(QChar::LineSeparator))
        text.chop(1);
    scl::CFont font = desc.m_chatPopupFont;
    scl::CPosition pos;
    size_t j = 0;
    CTextMeasure m;
    // Each round estimates the line count in the largest balloon, picks a balloon by it and
    // measures the text there. If it is still too high, the font shrinks by a quarter and all is
    // measured again, since wrapping changes with the size. The loop ends when the text fits or
    // the font is down to 1.
    for (;;)
    {
        const scl::CPosition last = data.chatPopupTextPos(n - 1);
        const CTextMeasure fit = measure(text, font.qFont(), last.width, last.height);
        if (fit.lines == 0)
        {
            removeBoth();
            return;
        }
        // Balloon j is for j + 1 lines, and longer texts take the last: of three balloons, two
        // lines take index 1 and seven lines index 2.
        j = static_cast<size_t>(std::max<int>(0, std::min<int>(fit.lines, static_cast<int>(n)) - 1));
        pos = data.chatPopupTextPos(j);
        m = measure(text, font.qFont(), pos.width);
        if (m.height > pos.height && font.size() > 1)
        {
            font.setSize(font.size() - 0.25);
            continue;
        }
        break;
    }
    // When even the smallest font did not help, the text box grows past the skin's height so that
    // no line is cut off.
    if (m.height > pos.height)
        pos.height = static_cast<int>(std::ceil(m.height));
    // A text in the one-line balloon is centred by moving its box: 60 wide in a box of 100, it
    // moves right by 20 - 1 = 19. Larger balloons keep the skin's place.
    if (j == 0 && pos.width > m.width)
        pos.x += static_cast<int>((pos.width - m.width) / 2) - 1;
    QString shown = text;
    shown.replace(QChar::LineSeparator, '\n');
    scl::CGraphicsText t(scl::fromQString(shown), pos);
    t.setFont(font);
    setTextItem(m_chatPopupTexts, key, scl::CPoint(), t, kChatPopupTextZ);
    if (j < desc.m_chatPopupImages.size())
        setImageItem(m_chatPopupPictures, key, data.chatPopupImagePos(j).topLeft(), desc.m_chatPopupImages[j],
                     kChatPopupZ);
}

// --- seats ---

void CTableGraphicsSceneBase::updateSeatPlayer(uint64_t seat, bool withTooltip)
{
    // The seat is drawn either as a player or as vacant. Each way removes the items that belong
    // only to the other, so a change of occupant needs no separate clearing.
    const CClientSeat& s = seatOf(seat);
    const bool own = s.isOccupied() && gameDataHelper().isClientSeat(seat);
    const CSeatGraphicsData& data = seatDataOf(seat);
    const CPlayerSeatDesc& desc = playerDescOf(seat);
    // The seat is remembered as used, so that updateEmptySeat can later tell a seat whose player
    // is gone from one that was never taken.
    if (s.isOccupied() && isTournamentTable())
        gameDataHelper().m_tournamentSeatsPlayed.insert(seat);
    if (s.isOccupied())
        updatePlayerInfo(own, seat, data, own ? data.m_ownLook : data.m_look, desc,
                         own ? desc.m_ownLook : desc.m_look);
    else
        updateEmptySeat(seat, data, desc, own ? desc.m_ownLook : desc.m_look);
    if (withTooltip)
        updateSeatTooltip(seat);
}

void CTableGraphicsSceneBase::updatePlayerInfo(bool isOwnSeat, uint64_t seat,
                                               const CSeatGraphicsData& seatData, const CSeatLook& side,
                                               const CPlayerSeatDesc& playerDesc, const CPlayerLookInfo& look)
{
    CTableGraphicsDataBase& d = m_graphicsData;
    CGameDataHelperBase& helper = gameDataHelper();
    const CClientSeat& s = seatOf(seat);
    const CClientGameStateBase& state = drawingState();
    // This text belongs to a vacant seat and would otherwise stay over the player who has just sat
    // down.
    removeTextItem(m_emptySeatTexts, seat);

    // Combination bar.
    bool barShown = false;
    if (d.m_showCombinations && d.m_combinationKind != 0 && !d.m_combinationTexts.at(seat).empty())
    {
        // The highlight list may be shorter than the seats; a seat beyond its end counts as not
        // winning.
        const bool win = seat < d.m_combinationHighlight.size() && d.m_combinationHighlight[seat];
        const scl::CPosition* pos = nullptr;
        const scl::CImage* picture = nullptr;
        // Kinds 2 and 3 share the two-bar place and pictures. A kind not listed leaves the picture
        // null, which ends up as no bar.
        switch (d.m_combinationKind)
        {
        case 1:
            pos = &seatData.m_combinationOneBarPos;
            picture = win ? &playerDesc.m_winCombinationOneBarImage : &playerDesc.m_combinationOneBarImage;
            break;
        case 2:
        case 3:
            pos = &seatData.m_combinationTwoBarPos;
            picture = win ? &playerDesc.m_winCombinationTwoBarImage : &playerDesc.m_combinationTwoBarImage;
            break;
        case 4:
            pos = &seatData.m_combinationFourBarPos;
            picture = win ? &playerDesc.m_winCombinationFourBarImage : &playerDesc.m_combinationFourBarImage;
            break;
        default:
            break;
        }
        if (picture != nullptr && !picture->isEmpty())
        {
            setImageItem(m_combinationBars, seat, pos->topLeft(), *picture, kCombinationBarZ);
            barShown = true;
        }
    }
    if (!barShown)
    {
        removeImageItem(m_combinationBars, seat);
        // Without a bar its text is cleared in the data as well, so updateSeatTexts, which
        // updateSeat calls later, removes the text item instead of writing a combination with no
        // bar behind it.
        d.setCombinationText(seat, CStringUtf8());
    }

    // Notes icon.
    if (isOwnSeat || isAnonymousTable() || playerNoteText(s.m_playerId).empty())
        removeImageItem(m_notesIcons, seat);
    else
        setImageItem(m_notesIcons, seat,
                     sizedBy(seatData.m_playerNotePos, playerDesc.m_playerNoteImage).topLeft(),
                     playerDesc.m_playerNoteImage, kNotesIconZ);

    // Share-prize and pro-player marks.
    if ((s.m_stateFlags & kFlagH) != 0)
        setImageItem(
            m_sharePrizeMarks, seat, sizedBy(side.m_sharePrizePos, look.m_sharePrizeImage).topLeft(),
            look.m_sharePrizeImage,
            std::max<qreal>(kSeatTextZ, cardsZ() + static_cast<qreal>(helper.gameParams().m_handCards)));
    else
        removeImageItem(m_sharePrizeMarks, seat);
    if ((s.m_stateFlags & kFlagO) != 0)
        setImageItem(m_proPlayerMarks, seat, sizedBy(side.m_proPlayerPos, look.m_proPlayerImage).topLeft(),
                     look.m_proPlayerImage, kNotesIconZ);
    else
        removeImageItem(m_proPlayerMarks, seat);

    // Bounty.
    if (helper.hasBounty(s.m_playerId))
    {
        const QString tip = scl::toQString(helper.bountyText(s.m_playerId));
        // Each bounty part is drawn only if the skin gives it a place and, for the pictures, an
        // image, so a skin may show just some of them.
        if (!side.m_bountyBgPos.isEmpty() && !look.m_bountyBgImage.isEmpty())
            if (QGraphicsItem* item = setImageItem(
                    m_bountyBackgrounds, seat, sizedBy(side.m_bountyBgPos, look.m_bountyBgImage).topLeft(),
                    look.m_bountyBgImage, kBountyBgZ))
                item->setToolTip(tip);
        if (!side.m_bountyPos.isEmpty() && !look.m_bountyImage.isEmpty())
            if (QGraphicsItem* item = setImageItem(m_bountyPictures, seat,
                                                   sizedBy(side.m_bountyPos, look.m_bountyImage).topLeft(),
                                                   look.m_bountyImage, kNotesIconZ))
                item->setToolTip(tip);
        if (!side.m_bountyRewardPos.isEmpty())
        {
            scl::CGraphicsText reward(utils::formatFunds(helper.bountyAmount(s.m_playerId),
                                                         helper.tableInfo().m_moneyType, true, true, false),
                                      side.m_bountyRewardPos);
            reward.setFont(look.m_bountyRewardFont);
            setTextItem(m_bountyRewardTexts, seat, scl::CPoint(), reward, kBountyRewardZ);
        }
    }
    else
    {
        removeImageItem(m_bountyPictures, seat);
        removeImageItem(m_bountyBackgrounds, seat);
        removeTextItem(m_bountyRewardTexts, seat);
    }

    // State picture, avatar background, frame, turn mark and disconnected text.
    const bool tournament = isTournamentTable();
    // The folded pictures are the starting point and stay for a seat that is connected but not in
    // the hand, whether it folded or was not dealt in.
    const scl::CImage* statePicture = &look.m_foldedImage;
    const scl::CImage* avatarBg = &look.m_foldedAvatarBgImage;
    const scl::CImage* frame = seat < d.m_avatarFrameImages.size() ? &d.m_avatarFrameImages[seat] : nullptr;
    bool turnMark = false;
    bool disconnectedText = false;
    // Being disconnected is tested before being in the hand, so such a seat shows its connection
    // state and gets no turn mark even when it still holds cards.
    if (isDisconnected(s))
    {
        statePicture = tournament ? &look.m_absentImage : &look.m_disconnectedImage;
        avatarBg = tournament ? &look.m_absentAvatarBgImage : &look.m_disconnectedAvatarBgImage;
        // The text is left out while an action is shown at the seat, so the two are not up
        // together.
        disconnectedText = d.m_actionTexts.at(seat).action == 0;
    }
    else if (isInHand(s))
    {
        // A highlighted seat also swaps its frame for the highlighted one, replacing the seat's
        // own. The turn mark is decided separately below, so a seat can have one without the
        // other.
        if (d.isSeatActiveHighlighted(state, seat))
        {
            statePicture = &look.m_activeHighlightedImage;
            avatarBg = &look.m_activeHighlightedAvatarBgImage;
            frame = &playerDesc.m_frameHighlightedImage;
        }
        else
        {
            statePicture = &look.m_activeImage;
            avatarBg = &look.m_activeAvatarBgImage;
        }
        turnMark = d.isSeatActive(state, seat);
    }
    setImageItem(m_statePictures, seat, side.m_infoImgPos.topLeft(), *statePicture, kStatePictureZ);
    // An empty background has no size to fill in, so the skin's place is taken as it is. The frame
    // and the disconnected text are placed from the same corner, which keeps them in line with the
    // background.
    const scl::CPosition avatarPos =
        avatarBg->isEmpty() ? side.m_avatarBgPos : sizedBy(side.m_avatarBgPos, *avatarBg);
    if (avatarBg->isEmpty())
        removeImageItem(m_avatarBackgrounds, seat);
    else
        setImageItem(m_avatarBackgrounds, seat, avatarPos.topLeft(), *avatarBg, lookZ(look, 7098, -111));
    // The frame lies above the avatar picture, and the picture above the background: 7101, 7099
    // and 7098, or -108, -110 and -111 measured from the cards.
    if (frame != nullptr && !frame->isEmpty())
        setImageItem(m_avatarFrames, seat, avatarPos.topLeft(), *frame, lookZ(look, 7101, -108));
    else
        removeImageItem(m_avatarFrames, seat);
    if (turnMark)
        setImageItem(m_turnMarks, seat, sizedBy(side.m_turnMarkPos, look.m_turnMarkImage).topLeft(),
                     look.m_turnMarkImage, lookZ(look, 7099, -110));
    else
        removeImageItem(m_turnMarks, seat);
    if (disconnectedText)
    {
        const scl::CGraphicsText& text = tournament ? look.m_absentSeatText : look.m_disconnectedSeatText;
        setTextItem(m_disconnectedTexts, seat, avatarPos.topLeft(), text, lookZ(look, 7099, -110));
    }
    else
        removeTextItem(m_disconnectedTexts, seat);
}

// Clears what a player leaves behind, then draws the vacant look. State picture, avatar
// background, frame and vacant text are not in the list of removals, because they are set again
// below and their items can be kept.
void CTableGraphicsSceneBase::updateEmptySeat(uint64_t seat, const CSeatGraphicsData& seatData,
                                              const CPlayerSeatDesc& playerDesc, const CPlayerLookInfo& look)
{
    for (ItemMap* map :
         {&m_turnMarks,         &m_combinationTexts, &m_combinationBars,   &m_ratings,
          &m_actionBalloons,    &m_seatTimeBars,     &m_notesIcons,        &m_sharePrizeMarks,
          &m_proPlayerMarks,    &m_bountyPictures,   &m_bountyBackgrounds, &m_bountyRewardTexts,
          &m_betChips,          &m_anteChips,        &m_avatarPictures,    &m_nickTexts,
          &m_stackTexts,        &m_statusTexts,      &m_actionTexts,       &m_timeBarTexts,
          &m_disconnectedTexts, &m_winnerPopups})
        removeImageItem(*map, seat);
    for (CardMap* cards : {&m_hiddenCards, &m_shownCards, &m_allCards})
        removeCardItems(*cards, seat, -1);
    // The pop-up maps are keyed by screen position.
    const uint64_t position = static_cast<uint64_t>(m_graphicsData.mapSeatIndex(static_cast<int>(seat)));
    removeTextItem(m_chatPopupTexts, position);
    removeImageItem(m_chatPopupPictures, position);

    // Once the client has a seat of his own, the vacant seats change to the alternative pictures,
    // places and text, and each choice below follows this flag.
    const bool seated = drawingState().m_clientIdx != kAnySeat;
    scl::CGraphicsText text = seated ? playerDesc.m_emptySeatAltText : playerDesc.m_emptySeatText;
    const scl::CPosition& statePos = seated ? seatData.m_emptySeatAltPos : seatData.m_emptySeatPos;
    const scl::CPosition& avatarPos =
        seated ? seatData.m_emptySeatAvatarBgAltPos : seatData.m_emptySeatAvatarBgPos;
    const bool atSeat = seated ? playerDesc.m_emptySeatAltTextAtSeatPos : playerDesc.m_emptySeatTextAtSeatPos;
    const scl::CImage& statePicture = seated ? playerDesc.m_emptySeatAltImage : playerDesc.m_emptySeatImage;
    setImageItem(m_statePictures, seat, statePos.topLeft(), statePicture, kStatePictureZ);
    text.setCapitalized(seated ? playerDesc.m_look.m_emptySeatAltTextCapitalize
                               : playerDesc.m_look.m_emptySeatTextCapitalize);
    // A tournament seats its players itself: its free seats offer nothing to a watcher. A seat a
    // player left is his that ran out of chips, nobody sits there; so is every free seat of a
    // sit-and-go, which seats all its players at its start.
    const bool tournament = isTournamentTable();
    const bool out = tournament && (gameDataHelper().m_tournamentSeatsPlayed.count(seat) != 0 ||
                                    gameDataHelper().tournamentInfo().m_tournamentType == 'G');
    // There are three texts: the out-of-chips one, a neutral one when this seat cannot simply be
    // picked (the client is seated, a button gives a random seat, or it is a tournament), and
    // otherwise the plain vacant one.
    const char* key = out ? m_graphicsData.m_noCashTextKey.c_str()
                      : (seated || m_graphicsData.m_hasTakeRandomSeatButton || tournament)
                          ? "dlg.table.tablegraphics.empty-seat-info-text"
                          : "dlg.table.tablegraphics.empty-seat-text";
    text.setText(skinString(key));
    setTextItem(m_emptySeatTexts, seat, (atSeat ? statePos : avatarPos).topLeft(), text, kEmptySeatTextZ);

    const scl::CImage& avatarBg =
        seated ? playerDesc.m_emptySeatAvatarBgAltImage : playerDesc.m_emptySeatAvatarBgImage;
    // The frame is placed by the background, so without a background both go and there is nothing
    // more to draw.
    if (avatarBg.isEmpty())
    {
        removeImageItem(m_avatarBackgrounds, seat);
        removeImageItem(m_avatarFrames, seat);
        return;
    }
    const scl::CPoint at = sizedBy(avatarPos, avatarBg).topLeft();
    setImageItem(m_avatarBackgrounds, seat, at, avatarBg, lookZ(look, 7098, -111));
    // The frame an empty seat keeps is moved and given its picture, not made anew: a seat drawn
    // again as it was changes nothing on the scene.
    const bool framed = seat < m_graphicsData.m_avatarFrameImages.size() &&
                        !m_graphicsData.m_avatarFrameImages[seat].isEmpty();
    // A player's frame lies one layer higher, at 7101 or -108. An item kept from him is therefore
    // given the vacant seat's layer explicitly.
    if (!framed)
        removeImageItem(m_avatarFrames, seat);
    else if (QGraphicsItem* frame = setImageItem(
                 m_avatarFrames, seat, at, m_graphicsData.m_avatarFrameImages[seat], lookZ(look, 7100, -109)))
        frame->setZValue(lookZ(look, 7100, -109));
}

// Shows the player's picture, darkened while he sits out or while an action is displayed. The
// darkening is painted into a copy, so the avatar kept in the seat data stays bright for the next
// drawing.
void CTableGraphicsSceneBase::updateSeatAvatar(uint64_t seat, bool withTooltip)
{
    const CClientSeat& s = seatOf(seat);
    const bool own = gameDataHelper().isClientSeat(seat);
    const CSeatGraphicsData& data = seatDataOf(seat);
    scl::CImageWithPoint picture = own ? data.m_ownLook.m_avatarImage : data.m_look.m_avatarImage;
    // At a cash table a disconnected player loses his picture, while in a tournament he keeps it.
    if (!s.isOccupied() || (isDisconnected(s) && !isTournamentTable()) || picture.isEmpty())
    {
        removeImageItem(m_avatarPictures, seat);
    }
    else
    {
        const CPlayerLookInfo& look = lookOf(seat, own);
        const CTableGraphicsDataBase& d = m_graphicsData;
        // 1 means no shadow, and a skin value of 1 switches it off. Sitting out is tested first,
        // so its shadow wins over that of an action.
        double shade = 1.0;
        if ((s.m_stateFlags & kFlagA) != 0 && d.m_sittingOutAvatarShadowOpacity < 1)
            shade = d.m_sittingOutAvatarShadowOpacity;
        else if (d.m_actionTexts.at(seat).action != 0 && d.m_actionAvatarShadowOpacity < 1)
            shade = d.m_actionAvatarShadowOpacity;
        if (shade < 1)
        {
            scl::CImage black(picture.width(), picture.height(), scl::CColor(0, 0, 0, 255));
            // The mask gives the black layer the shape of the avatar; without it a full rectangle
            // would also darken the corners around a round picture.
            if (!look.m_avatarMaskImage.isEmpty())
            {
                scl::CImage masked;
                black.applyMask(const_cast<scl::CImage&>(look.m_avatarMaskImage), masked);
                black = masked;
            }
            scl::CImage shaded = picture;
            // QPixmap copies share their pixels, so a deep copy is made before painting on it.
            shaded.qPixmap() = picture.qPixmap().copy();
            // The shadow value is the strength of the black: 0.4 gives 102 of 255, so larger
            // values below 1 are darker. A negative value counts as 0.
            black.drawWithOpacity(0, 0, shaded,
                                  static_cast<uint8_t>(std::lround(255 * std::max(0.0, shade))));
            picture = scl::CImageWithPoint(static_cast<const scl::CPoint&>(picture), shaded);
        }
        setImageItem(m_avatarPictures, seat, picture, picture, lookZ(look, 7099, -110));
    }
    if (withTooltip)
        updateSeatTooltip(seat);
}

void CTableGraphicsSceneBase::updateSeatRating(uint64_t seat)
{
    const CClientSeat& s = seatOf(seat);
    const bool own = isOwnOccupiedSeat(seat);
    const CPlayerLookInfo& look = lookOf(seat, own);
    // A player at level 0, or a look without rating pictures, shows none, and a rating drawn
    // earlier is removed.
    if (s.m_level > 0 && look.m_rating.isValid())
    {
        const scl::CImage picture = look.m_rating.getImage(static_cast<int>(s.m_level), -1);
        setImageItem(m_ratings, seat, sizedBy(sideOf(seat, own).m_ratingPos, picture).topLeft(), picture,
                     kSeatMarkZ);
    }
    else
        removeImageItem(m_ratings, seat);
}

// Shows either the latest action or the seat's standing status, never both, as they share one
// layer. An action appears in a balloon if the skin has one and as a line of text if not.
void CTableGraphicsSceneBase::updateSeatAction(uint64_t seat, bool withTooltip)
{
    const bool own = isOwnOccupiedSeat(seat);
    const CSeatLook& side = sideOf(seat, own);
    const CPlayerLookInfo& look = lookOf(seat, own);
    CTableGraphicsDataBase& d = m_graphicsData;
    const CTableGraphicsDataBase::CActionText action = d.m_actionTexts.at(seat);
    const CStringUtf8& status = d.m_statusTexts.at(seat);
    if (action.action == 0 && !status.empty())
    {
        // Either of the two look settings is enough to turn the text into capitals, whichever side
        // the seat is drawn from.
        const bool upper = look.m_sittingOutCapitalize || look.m_ownSittingOutCapitalize;
        scl::CGraphicsText text(upper ? scl::fromQString(scl::toQString(status).toUpper()) : status,
                                side.m_sittingOutTextPos);
        text.setFont(look.m_sittingOutFont);
        setTextItem(m_statusTexts, seat, scl::CPoint(), text, kStatusTextZ);
    }
    else
        removeTextItem(m_statusTexts, seat);
    // The avatar's shadow depends on whether an action is shown, so it is drawn again with each
    // change. With the shadow switched off this work is saved.
    if (d.m_actionAvatarShadowOpacity < 1)
        updateSeatAvatar(seat, false);
    if (action.action != 0)
    {
        const auto balloon = d.m_infoBalloons.find(action.action);
        const auto place = side.m_infoBalloonPositions.find(action.action);
        // A balloon needs a picture and a place for this very action code; if either is missing,
        // the text line takes over.
        const bool withBalloon = balloon != d.m_infoBalloons.end() &&
                                 place != side.m_infoBalloonPositions.end() && !balloon->second.isEmpty();
        if (withBalloon)
            setImageItem(m_actionBalloons, seat, sizedBy(place->second, balloon->second).topLeft(),
                         balloon->second, kSeatMarkZ);
        else
            removeImageItem(m_actionBalloons, seat);
        // The bubble says the action where the plate's action line is; the line shows it otherwise.
        if (withBalloon)
            removeTextItem(m_actionTexts, seat);
        else
        {
            const bool upper = look.m_actionCapitalize || look.m_ownActionCapitalize;
            scl::CGraphicsText text(upper ? scl::fromQString(scl::toQString(action.text).toUpper())
                                          : action.text,
                                    side.m_actionTextPos);
            text.setFont(look.m_actionFont);
            setTextItem(m_actionTexts, seat, scl::CPoint(), text, kStatusTextZ);
        }
    }
    else
    {
        removeImageItem(m_actionBalloons, seat);
        removeTextItem(m_actionTexts, seat);
    }
    // The balloon and texts may be new items, so the seat's opacity is applied once they exist.
    updatePlayerOpacity(seat);
    if (withTooltip)
        updateSeatTooltip(seat);
}

void CTableGraphicsSceneBase::updateSeatTimeBar(uint64_t seat)
{
    const CClientSeat& s = seatOf(seat);
    if (drawingState().m_gameType == 'N')
        return;
    CGameDataHelperBase& helper = gameDataHelper();
    // A negative value means the seat is not waiting for a rebuy. A wait of 0 or more takes
    // precedence over the turn clock, so the bar shows even when it is not the seat's turn.
    const int wait = helper.rebuyWaitLeftMs(seat);
    const auto removeBoth = [this, seat]()
    {
        removeImageItem(m_seatTimeBars, seat);
        removeTextItem(m_timeBarTexts, seat);
    };
    if (wait < 0 && (!m_graphicsData.isSeatToAct(drawingState(), seat) || helper.turnTimeMs() < 1))
    {
        removeBoth();
        return;
    }
    const bool own = isOwnOccupiedSeat(seat);
    const CSeatLook& side = sideOf(seat, own);
    CTimeBar* bar =
        ((s.m_stateFlags & kFlagI) != 0 ? side.m_disconnectedTimeBar : side.m_playerTimeBar).get();
    if (bar == nullptr || m_skinStrings == nullptr)
    {
        removeBoth();
        return;
    }
    if (wait < 0)
    {
        bar->m_totalMs = helper.turnTimeMs();
        bar->m_remainingMs = helper.turnTimeLeftMs(seat);
    }
    else
    {
        bar->m_totalMs = helper.rebuyWaitMs();
        bar->m_remainingMs = wait;
    }
    // Equal times with the bar still on the scene mean there is nothing to draw. The presence test
    // matters because updateEmptySeat removes the bar without clearing these times; a player
    // sitting down there would otherwise get none.
    const std::pair<int, int> times(bar->m_totalMs, bar->m_remainingMs);
    const auto drawn = m_timeBarTimes.find(seat);
    if (drawn != m_timeBarTimes.end() && drawn->second == times && m_seatTimeBars.count(seat) != 0)
        return;
    scl::CImageWithPoint picture;
    scl::CGraphicsText text;
    bar->draw(*m_skinStrings, picture, text);
    if (picture.isEmpty())
    {
        removeBoth();
        return;
    }
    const bool itemsShown =
        m_seatTimeBars.count(seat) != 0 && (m_timeBarTexts.count(seat) != 0) == !text.rawText().empty();
    // Different times can still give the same picture, for instance when the step is less than a
    // pixel. The scene is then left alone and only the times are noted, so the next call with
    // these times ends at the cheaper test above.
    if (timeBarShows(seat, picture, text) && itemsShown)
    {
        m_timeBarTimes[seat] = times;
        return;
    }
    m_timeBarTimes[seat] = times;
    const CPlayerLookInfo& look = lookOf(seat, own);
    // The bar lies at a fixed layer, or goes with the avatar: 7100, or 109 below the cards. Both
    // put it over the avatar picture and under the frame.
    const qreal z = look.m_timeBarTopOnSeat ? 7001 : look.m_avatarTopOnSeat ? 7100 : cardsZ() - 109;
    setImageItem(m_seatTimeBars, seat, picture, picture, z);
    // The seconds are written over the avatar the ring goes round, above it.
    setTextItem(m_timeBarTexts, seat, scl::CPoint(), text, std::max(z, kStatusTextZ));
}

// Compares a bar with the one last noted under the key and notes the new one if they differ. A
// false answer therefore commits the caller to drawing it, as the next call would take it for
// shown. The table's own bar uses kAnySeat as its key, apart from the seats.
bool CTableGraphicsSceneBase::timeBarShows(uint64_t key, const scl::CImageWithPoint& picture,
                                           const scl::CGraphicsText& text)
{
    CShownTimeBar now;
    // Pixmaps cannot be compared by content, but images can. The bar is painted anew each time, so
    // its cache key would differ even for equal pixels.
    now.picture = picture.qPixmap().toImage();
    now.at = QPoint(picture.x, picture.y);
    now.text = text.rawText();
    const scl::CPosition& at = text.position();
    now.textAt = QRect(at.x, at.y, at.width, at.height);
    now.font = text.font().qFont();
    now.colour = text.font().color();
    const auto shown = m_shownTimeBars.find(key);
    // The pixel comparison is the dearest and comes last, so it runs only when place, text, colour
    // and font agree.
    if (shown != m_shownTimeBars.end() && shown->second.at == now.at && shown->second.textAt == now.textAt &&
        shown->second.text == now.text && shown->second.colour == now.colour &&
        shown->second.font == now.font && shown->second.picture == now.picture)
        return true;
    m_shownTimeBars[key] = std::move(now);
    return false;
}

// The first case that fits decides: vacant, the client's own, disconnected, sitting out, not in
// the hand. The client's own seat is therefore never faded, and a player who sits out gets that
// opacity even if he has also folded.
void CTableGraphicsSceneBase::updatePlayerOpacity(uint64_t seat)
{
    const CClientSeat& s = seatOf(seat);
    const CTableGraphicsDataBase& d = m_graphicsData;
    double opacity = 1;
    double avatarOpacity = 1;
    if (!s.isOccupied())
        opacity = isTournamentTable() ? d.m_emptyTournamentOpacity : 1;
    else if (gameDataHelper().isClientSeat(seat))
        opacity = 1;
    else if (isDisconnected(s))
    {
        opacity = d.m_disconnectedOpacity;
        avatarOpacity = d.m_disconnectedAvatarOpacity;
    }
    else if ((s.m_stateFlags & kFlagA) != 0)
    {
        opacity = d.m_sittingOutOpacity;
        avatarOpacity = d.m_sittingOutAvatarOpacity;
    }
    else if (!isInHand(s))
    {
        opacity = d.m_foldedOpacity;
        avatarOpacity = d.m_foldedAvatarOpacity;
    }
    updatePlayersOpacity(seat, opacity, avatarOpacity);
}

// The avatar and its background take their own opacity, so a skin can fade the face differently
// from the plate. The cards are not touched here; drawSeatCards sets theirs.
void CTableGraphicsSceneBase::updatePlayersOpacity(uint64_t seat, double opacity, double avatarOpacity)
{
    setItemOpacity(m_avatarBackgrounds, seat, avatarOpacity);
    setItemOpacity(m_avatarPictures, seat, avatarOpacity);
    for (ItemMap* map : {&m_notesIcons, &m_sharePrizeMarks, &m_proPlayerMarks, &m_avatarFrames, &m_turnMarks,
                         &m_statePictures, &m_combinationBars, &m_ratings, &m_actionBalloons, &m_seatTimeBars,
                         &m_betChips, &m_anteChips, &m_nickTexts, &m_stackTexts, &m_statusTexts,
                         &m_actionTexts, &m_timeBarTexts, &m_winnerPopups, &m_emptySeatTexts})
        setItemOpacity(*map, seat, opacity);
    // The pop-up maps are keyed by screen position.
    const uint64_t position = static_cast<uint64_t>(m_graphicsData.mapSeatIndex(static_cast<int>(seat)));
    setItemOpacity(m_chatPopupPictures, position, opacity);
    setTextItemOpacity(m_chatPopupTexts, position, opacity);
}

// Draws the seat's player before its texts, since updatePlayerInfo may clear the combination text
// that updateSeatTexts reads. The cards are not included and are drawn through updateSeatCards.
void CTableGraphicsSceneBase::updateSeat(uint64_t seat, bool withTooltip)
{
    updateSeatPlayer(seat, withTooltip);
    if (seatOf(seat).isOccupied())
    {
        updateSeatRating(seat);
        // The tip was already set with the player if it was wanted, so these calls are told not to
        // build it again.
        updateSeatTexts(seat, false);
        updateSeatAction(seat, false);
        updateSeatTimeBar(seat);
    }
    // The time bar is drawn last and sets no opacity itself, so the opacity is applied once more
    // after it. For a vacant seat this is where its opacity gets set.
    updatePlayerOpacity(seat);
}

} // namespace Poker::gui
