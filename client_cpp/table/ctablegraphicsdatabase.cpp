/*
 * Holds a table window's run-time drawing state and owns its chip stacks through raw pointers. A
 * server seat reaches its look in m_seats through mapSeatIndex, which adds the shared m_seatShift,
 * and seatAt puts a range check in front of that step. recreateChipsImages reads rake, bets and
 * antes from the drawing state, asks keepsChips whether an existing stack still fits, and has
 * newChips build a replacement where it does not. deleteChipsImages releases the stacks, on a
 * forced rebuild as well as on destruction.
 */
#include "table/ctablegraphicsdatabase.h"

#include "gui/base/cskinls.h"
#include "table/cgamedatahelperbase.h"

#include "gamestate/cclientgamestatebase.h"

#include <QPainter>

#include <cassert>
#include <cstring>
#include <stdexcept>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using scl::CColor;
using scl::CImage;
using scl::CPoint;
using scl::CPosition;

namespace
{

constexpr size_t kGraphicsSuits = 4;
constexpr size_t kGraphicsValues = 13;

// Whether a table text item was placed by the description.
bool isPlacedTableText(const scl::CGraphicsText& text)
{
    // A negative width or height marks an item the skin did not place; a zero size still counts as
    // placed.
    return text.position().width >= 0 && text.position().height >= 0;
}

// The top-left point of a position in 64 bits: the merge marker lies at the edge of int.
bool isMergedAnteAnchor(const CPosition& pos)
{
    // With align 0 the anchor is the edge itself, with 1 it is the middle, otherwise the far side.
    // An anchor at the int minimum with size 10 and align 2 gives a value 10 below the marker,
    // which 64 bits can hold and which therefore compares unequal instead of overflowing.
    auto edge = [](int64_t anchor, int64_t size, int align)
    {
        if (align == 0)
            return anchor;
        if (align == 1)
            return anchor - scl::half(static_cast<int>(size));
        return anchor - size;
    };
    return edge(pos.x, pos.width, pos.hAlign) == CTableGraphicsDataBase::kMergedAntePoint &&
           edge(pos.y, pos.height, pos.vAlign) == CTableGraphicsDataBase::kMergedAntePoint;
}

const CPlayerSeatDesc& defaultPlayerSeatDesc()
{
    // A static object, so the reference handed out by playerSeatDesc stays valid after the call.
    static const CPlayerSeatDesc desc;
    return desc;
}

} // namespace

CTableGraphicsDataBase::CTableGraphicsDataBase(CGameDataHelperBase& dataHelper, bool isReplay)
    : m_isReplay(isReplay), m_dataHelper(dataHelper),
      m_maxPlayers(static_cast<int>(dataHelper.tableInfo().m_seats))
{
    // The seat count is read once here and sizes the per-seat vectors, whose at() calls then
    // reject seats beyond it.
    const size_t seats = static_cast<size_t>(m_maxPlayers);
    m_combinationHighlight.assign(seats, false);
    // Each creation info points at this object's own m_chipsInfo, so the object must stay at its
    // address; the deleted copy operations help to keep that true.
    for (CChipsCreationInfo* info :
         {&m_betChipsCreationInfo, &m_anteChipsCreationInfo, &m_potChipsCreationInfo,
          &m_rakeChipsCreationInfo, &m_winChipsCreationInfo})
        info->creationChipsInfo = &m_chipsInfo;
    m_cardFaces.assign(kGraphicsSuits, std::vector<CImage>(kGraphicsValues));
    m_nickTexts.resize(seats);
    m_combinationTexts.resize(seats);
    m_stackTexts.resize(seats);
    m_chinesePointsTexts.resize(seats);
    m_actionTexts.resize(seats);
    m_statusTexts.resize(seats);
    m_chatPopupTexts.resize(seats);
    m_avatarFrameImages.resize(seats);
    m_avatarFrameColors.assign(seats, CColor());
    m_seats.resize(seats);
}

CTableGraphicsDataBase::~CTableGraphicsDataBase()
{
    deleteChipsImages();
}

void CTableGraphicsDataBase::copyStateFrom(const CTableGraphicsDataBase* previous)
{
    // Without a predecessor, or when handed itself, the object keeps its own rotation and
    // selection.
    if (previous == nullptr || previous == this)
        return;
    m_seatShift = previous->m_seatShift;
    m_selectedCards = previous->m_selectedCards;
}

void CTableGraphicsDataBase::dropDraggedCard(const CPoint& /*point*/) {}

// Empty hook: recreateChipsImages calls it after the rake and before the seats, so an override can
// rebuild the pot stacks there.
void CTableGraphicsDataBase::recreatePotsChips(bool /*force*/) {}

int CTableGraphicsDataBase::mapSeatIndex(int idx) const
{
    // Wraps by one lap only, so idx must lie in 0 to m_maxPlayers - 1 and the shift must be
    // smaller than m_maxPlayers in size. With 9 seats and shift 3, seat 7 gives 10 and wraps to
    // position 1.
    int p = idx + m_seatShift;
    if (p < 0)
        p += m_maxPlayers;
    else if (p >= m_maxPlayers)
        p -= m_maxPlayers;
    assert((p >= 0) && (p < m_maxPlayers) &&
           "( idx >= 0 ) && ( idx < (int)m_dataHelper.tableInfo().maxPlayers )");
    return p;
}

int CTableGraphicsDataBase::unmapSeatIndex(int idx) const
{
    // Inverse of mapSeatIndex under the same limits: with 9 seats and shift 3, position 1 gives -2
    // and wraps back to seat 7.
    int p = idx - m_seatShift;
    if (p < 0)
        p += m_maxPlayers;
    else if (p >= m_maxPlayers)
        p -= m_maxPlayers;
    assert((p >= 0) && (p < m_maxPlayers) &&
           "( idx >= 0 ) && ( idx < (int)m_dataHelper.tableInfo().maxPlayers )");
    return p;
}

const CPlayerSeatDesc& CTableGraphicsDataBase::playerSeatDesc(int id) const
{
    auto hit = m_playerSeats.find(id);
    if (hit != m_playerSeats.end())
        return hit->second;
    if (m_playerSeats.empty())
        return defaultPlayerSeatDesc();
    // The map is unordered, so begin() is an arbitrary entry and the lowest id has to be searched
    // for.
    auto lowest = m_playerSeats.begin();
    for (auto it = m_playerSeats.begin(); it != m_playerSeats.end(); ++it)
    {
        if (it->first < lowest->first)
            lowest = it;
    }
    return lowest->second;
}

void CTableGraphicsDataBase::setShowCombinations(bool show)
{
    // Switching off also wipes the highlights and the kind, so switching on again shows nothing
    // old; both must be set anew.
    if (!show)
        hideCombinations();
    m_showCombinations = show;
}

void CTableGraphicsDataBase::hideCombinations()
{
    m_combinationHighlight.assign(m_combinationHighlight.size(), false);
    m_combinationKind = 0;
}

void CTableGraphicsDataBase::setCombinationHighlight(uint64_t seat, bool on)
{
    m_combinationHighlight.at(seat) = on;
}

void CTableGraphicsDataBase::startCardDrag(int card, const CPoint& point)
{
    m_draggedCard = card;
    m_dragPoint = point;
    // A drag and a selection do not coexist: starting the drag drops whatever was selected.
    clearSelectedCards();
}

void CTableGraphicsDataBase::setActionText(uint64_t seat, int action, const CStringUtf8& text)
{
    CActionText& slot = m_actionTexts.at(seat);
    slot.action = action;
    slot.text = text;
    // An empty action text leaves the status text alone, so clearing an action does not erase a
    // status.
    if (!text.empty())
        m_statusTexts.at(seat).clear();
}

CStringUtf8 CTableGraphicsDataBase::allInText(const CSkinLS& skinStrings) const
{
    return skinStrings.getText(m_allInTextKey);
}

CStringUtf8 CTableGraphicsDataBase::noCashText(const CSkinLS& skinStrings) const
{
    return skinStrings.getText(m_noCashTextKey);
}

void CTableGraphicsDataBase::setTableInfoText(const CStringUtf8& text)
{
    if (isPlacedTableText(m_tableInfoText))
        m_tableInfoText.setText(text);
}

void CTableGraphicsDataBase::setTableInfoTournamentText(const CStringUtf8& text)
{
    if (isPlacedTableText(m_tableInfoTournamentText))
        m_tableInfoTournamentText.setText(text);
}

void CTableGraphicsDataBase::setTableGameTypeText(const CStringUtf8& text)
{
    if (isPlacedTableText(m_tableGameTypeText))
        m_tableGameTypeText.setText(text);
    // The game type has two independent places, and a skin may fill either, both or neither.
    if (isPlacedTableText(m_tableGameTypeTournamentText))
        m_tableGameTypeTournamentText.setText(text);
}

void CTableGraphicsDataBase::setTableNameText(const CStringUtf8& text)
{
    if (isPlacedTableText(m_tableNameText))
        m_tableNameText.setText(text);
}

void CTableGraphicsDataBase::setTableStakesText(const CStringUtf8& text)
{
    if (isPlacedTableText(m_tableStakesText))
        m_tableStakesText.setText(text);
}

void CTableGraphicsDataBase::setTableRestrictionText(const CStringUtf8& text)
{
    if (isPlacedTableText(m_tableRestrictionText))
        m_tableRestrictionText.setText(text);
}

void CTableGraphicsDataBase::setPotValue(int64_t amount)
{
    // A table without a pot line in its skin (rummy) shows no amount.
    const scl::CPosition& place = m_potValueText.position();
    // Stricter than the other table texts: a zero width or height is also treated as no pot line.
    if (place.width > 0 && place.height > 0)
        m_potValueText.setText(m_dataHelper.formatFunds(amount));
}

void CTableGraphicsDataBase::setAvatarFrameColor(uint64_t seat, CColor colour)
{
    // The at() calls on the server seat come first, so a seat out of range throws before it is
    // narrowed to int and mapped.
    CColor& stored = m_avatarFrameColors.at(seat);
    CImage& frame = m_avatarFrameImages.at(seat);
    const CPlayerSeatDesc& desc =
        playerSeatDesc(m_seats.at(static_cast<size_t>(mapSeatIndex(int(seat)))).m_playerId);
    // The stored colour starts at its default value, so the empty-frame test is what lets a first
    // call with that same colour still build the frame.
    if (colour == stored && !frame.isEmpty())
        return;
    stored = colour;
    if (colour == 0)
    {
        frame = desc.m_frameDefaultImage;
        return;
    }
    CImage tinted(desc.m_frameColoredImage);
    // A description without a colored frame leaves the seat with an empty frame, and there is
    // nothing to paint on.
    if (tinted.isEmpty())
    {
        frame = tinted;
        return;
    }
    // A pixmap of its own: the description's picture stays as it is.
    QPixmap pixmap = tinted.qPixmap().copy();
    {
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // SourceIn replaces the colour but scales it by the alpha already there, so the frame
        // keeps its shape and soft edges.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // The painter works in logical units: a 200 pixel wide pixmap with ratio 2 is filled over
        // a width of 100.
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(pixmap.size()) / pixmap.devicePixelRatio()),
                         QBrush(colour.toQColor()));
        if (!desc.m_frameShadowImage.isEmpty())
        {
            // SourceAtop limits the shadow to pixels the frame already covers, so nothing is drawn
            // outside its outline.
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            CImage(desc.m_frameShadowImage).draw(&painter, CPoint(0, 0));
        }
    }
    tinted.setPixmap(pixmap);
    frame = tinted;
}

void CTableGraphicsDataBase::clearSeatAvatars(int seat)
{
    // Takes a server seat and clears both looks, so the avatar is gone whether or not the seat is
    // the client's own.
    CSeatGraphicsData& data = m_seats.at(static_cast<size_t>(mapSeatIndex(seat)));
    data.m_look.m_avatarImage = scl::CImageWithPoint();
    data.m_ownLook.m_avatarImage = scl::CImageWithPoint();
}

void CTableGraphicsDataBase::addPotPosition(const CPosition& pos, int textPlacement)
{
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so they must
    // grow together.
    m_potPositions.push_back(pos);
    m_potTextPlacements.push_back(textPlacement);
}

void CTableGraphicsDataBase::deleteChipsImages()
{
    delete m_rakeChips;
    // Nulling the pointer and clearing the lists makes a repeated call harmless, such as a forced
    // rebuild followed by destruction.
    m_rakeChips = nullptr;
    for (auto* list : {&m_potsChips, &m_betsChips, &m_anteChips})
    {
        if (list == &m_betsChips)
            m_multiPotChips.clearChips();
        for (CChipGraphicsData* chips : *list)
        {
            assert(chips != 0 && "*it != 0");
            delete chips;
        }
        list->clear();
    }
}

CChipGraphicsData* CTableGraphicsDataBase::newChips(int64_t amount, const CChipsCreationInfo& info,
                                                    int textPlacement) const
{
    const CTableInfoPermanent& table = m_dataHelper.tableInfo();
    // The caller owns the returned stack. The info goes in by address, so pass one of this
    // object's members, not a temporary.
    return new CChipGraphicsData(amount, table.m_moneyType, static_cast<uint64_t>(table.m_smallBlind),
                                 m_dataHelper.formatFunds(amount), &info, m_showChipsAmounts, textPlacement,
                                 true);
}

bool CTableGraphicsDataBase::keepsChips(const CChipGraphicsData* chips, int64_t amount) const
{
    const CTableInfoPermanent& table = m_dataHelper.tableInfo();
    // Text placement and creation info are not compared, so a change in those alone needs a forced
    // rebuild.
    return chips != nullptr && chips->matches(amount, table.m_moneyType,
                                              static_cast<uint64_t>(table.m_smallBlind), m_showChipsAmounts);
}

bool CTableGraphicsDataBase::hasSeparateAntes() const
{
    static const char kAnteGameTypes[] = "12346BCDEGHJKOPQXY";
    const int32_t type = m_dataHelper.gameParams().m_gameType;
    // The lower bound matters because strchr also finds the terminating zero, so type 0 would
    // match. The upper bound keeps the cast from folding large values: 305 would become '1' and
    // match.
    return type > 0 && type < 128 && std::strchr(kAnteGameTypes, static_cast<char>(type)) != nullptr &&
           m_dataHelper.tableInfo().m_tour == 0;
}

void CTableGraphicsDataBase::recreateChipsImages(bool force)
{
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    if (force)
        deleteChipsImages();
    const int64_t rake = state.m_desk.m_rake;
    // On the first call the pointer is null, which keepsChips rejects, so a rake of 0 gets a stack
    // too.
    if (force || !keepsChips(m_rakeChips, rake))
    {
        CChipGraphicsData* fresh = newChips(rake, m_rakeChipsCreationInfo, m_rakeTextPlacement);
        delete m_rakeChips;
        m_rakeChips = fresh;
    }
    recreatePotsChips(force);

    const size_t n = state.m_seats.size();
    // A list is either empty or has one stack per seat; if the number of seats changes, only a
    // forced call may follow.
    assert((m_betsChips.empty() || m_betsChips.size() == n) && "m_betsChips.empty()");
    assert((m_anteChips.empty() || m_anteChips.size() == n) && "m_anteChips.empty()");
    const bool separate = hasSeparateAntes();
    size_t merged = 0;
    auto place = [force, this](std::vector<CChipGraphicsData*>& list, size_t i, int64_t amount,
                               const CChipsCreationInfo& info, int placement)
    {
        if (!force && i < list.size() && keepsChips(list[i], amount))
            return;
        // Built before the old stack is deleted, so if construction throws, the list still holds a
        // valid pointer.
        CChipGraphicsData* fresh = newChips(amount, info, placement);
        if (i < list.size())
        {
            delete list[i];
            list[i] = fresh;
        }
        else
        {
            // Appending lands at index i only because seats are visited in order from 0.
            list.push_back(fresh);
        }
    };
    for (size_t i = 0; i < n; ++i)
    {
        const CClientSeat& seat = state.m_seats[i];
        const bool own = i == state.m_clientIdx;
        const CSeatGraphicsData& where = seatAt(i);
        const CSeatLook& look = own ? where.m_ownLook : where.m_look;
        int64_t bet = seat.m_bet;
        bool mergedAnte = false;
        if (separate && isMergedAnteAnchor(look.m_anteChipsPos))
        {
            // A bet of 40 with an ante of 5 becomes one stack of 45, and the ante stack below is
            // built for 0.
            bet += seat.m_ante;
            mergedAnte = true;
            ++merged;
        }
        place(m_betsChips, i, bet, m_betChipsCreationInfo, look.m_chipsTextPlacement);
        // A merged seat keeps an empty ante stack, so the list stays full.
        if (separate)
            place(m_anteChips, i, mergedAnte ? 0 : seat.m_ante, m_anteChipsCreationInfo,
                  look.m_anteChipsTextPlacement);
    }
    // The ante list goes away when antes are not separate or when each seat merged its own. With 5
    // of 6 seats merged it stays at 6 entries, five of them for 0.
    if (!separate || (n > 0 && merged == n))
    {
        for (CChipGraphicsData* chips : m_anteChips)
            delete chips;
        m_anteChips.clear();
    }
}

bool CTableGraphicsDataBase::isOwnSeat(uint64_t seat) const
{
    return seat == m_dataHelper.drawingStateBase().m_clientIdx;
}

const CSeatGraphicsData& CTableGraphicsDataBase::seatAt(uint64_t serverSeat) const
{
    // Checked before mapping, because the wrap would hide the error: with 9 seats and shift 0,
    // seat 9 would turn into position 0.
    if (serverSeat >= static_cast<uint64_t>(m_maxPlayers))
        throw std::out_of_range("CTableGraphicsDataBase: seat out of range");
    return m_seats.at(static_cast<size_t>(mapSeatIndex(static_cast<int>(serverSeat))));
}

} // namespace Poker::gui
