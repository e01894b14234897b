/*
 * Gives a seat's places their starting alignments and answers lookups in the popup lists, whose
 * length may differ from seat to seat.
 */
#include "table/cseatgraphicsdata.h"

namespace Poker::gui
{

using scl::CPosition;

namespace
{

CPosition centredSeatPosition()
{
    CPosition p;
    p.hAlign = 1;
    p.vAlign = 1;
    return p;
}

CPosition seatListEntry(const std::vector<CPosition>& list, size_t i)
{
    if (i < list.size())
        return list[i];
    // An index beyond the list yields an empty box far up and to the left, so callers need no
    // range check of their own.
    return CPosition(-1000, -1000, 0, 0);
}

} // namespace

CSeatLook::CSeatLook()
    : m_hiddenCardsPos(centredSeatPosition()), m_shownCardsPos(centredSeatPosition()),
      m_chipsPos(centredSeatPosition()), m_anteChipsPos(centredSeatPosition())
{
}

CSeatGraphicsData::CSeatGraphicsData() : m_statTextPositions(kStatTexts)
{
    // The other alignments of this place stay as CPosition sets them.
    m_cardsOpenFacePos.hAlign = 1;
}

CSeatGraphicsData::~CSeatGraphicsData() = default;

CPosition CSeatGraphicsData::chatPopupTextPos(size_t i) const
{
    return seatListEntry(m_chatPopupTextPositions, i);
}

CPosition CSeatGraphicsData::chatPopupImagePos(size_t i) const
{
    return seatListEntry(m_chatPopupImagePositions, i);
}

} // namespace Poker::gui
