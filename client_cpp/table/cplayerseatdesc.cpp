/*
 * Defines the constructors, assignments and destructors of the player description records, nearly
 * all of them defaulted.
 */
#include "table/cplayerseatdesc.h"

namespace Poker::gui
{

CPlayerLookInfo::CPlayerLookInfo() = default;
CPlayerLookInfo::CPlayerLookInfo(const CPlayerLookInfo& other) = default;
CPlayerLookInfo& CPlayerLookInfo::operator=(const CPlayerLookInfo& other) = default;
CPlayerLookInfo::~CPlayerLookInfo() = default;

// Parentheses make this a size: the vector starts with six default styles, so indexes 0 to 5 exist
// before any description is read.
CPlayerSeatDesc::CPlayerSeatDesc() : m_statTextStyles(kStatTexts) {}
CPlayerSeatDesc::CPlayerSeatDesc(const CPlayerSeatDesc& other) = default;
CPlayerSeatDesc& CPlayerSeatDesc::operator=(const CPlayerSeatDesc& other) = default;
CPlayerSeatDesc::~CPlayerSeatDesc() = default;

CChinesePlayerInfo::CChinesePlayerInfo() = default;
CChinesePlayerInfo::CChinesePlayerInfo(const CChinesePlayerInfo& other) = default;
CChinesePlayerInfo& CChinesePlayerInfo::operator=(const CChinesePlayerInfo& other) = default;
CChinesePlayerInfo::~CChinesePlayerInfo() = default;

} // namespace Poker::gui
