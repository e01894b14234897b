#pragma once
// Player descriptions of a table-graphics description: how one kind of player is drawn in a
// seat, with one look for other players' seats and one for the client's own seat, and the
// Chinese-poker part of a description. Plain values: a copy copies every member.

#include "gui/base/cplayerrating.h"

#include "scl/base/sclcolor.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/base/sclposition.h"

#include <array>
#include <vector>

namespace Poker::gui
{

// The style of one statistics text.
struct CStatTextStyle
{
    scl::CFont m_font;
    bool m_adjustFont = false;
};

// One look of a player description.
struct CPlayerLookInfo
{
    CPlayerLookInfo();
    CPlayerLookInfo(const CPlayerLookInfo& other);
    CPlayerLookInfo& operator=(const CPlayerLookInfo& other);
    ~CPlayerLookInfo();

    scl::CImage m_foldedImage;
    scl::CImage m_foldedAvatarBgImage;
    scl::CImage m_disconnectedImage;
    scl::CImage m_disconnectedAvatarBgImage;
    scl::CImage m_absentImage;
    scl::CImage m_absentAvatarBgImage;
    scl::CImage m_avatarMaskImage;
    scl::CImage m_turnMarkImage;
    scl::CImage m_activeImage;
    scl::CImage m_activeAvatarBgImage;
    scl::CImage m_activeHighlightedImage;
    scl::CImage m_activeHighlightedAvatarBgImage;
    scl::CFont m_nickFont;
    scl::CFont m_moneyFont;
    scl::CFont m_combinationOneSeatTextFont;
    scl::CFont m_winCombinationOneSeatTextFont;
    scl::CFont m_combinationTwoSeatTextFont;
    scl::CFont m_winCombinationTwoSeatTextFont;
    scl::CFont m_combinationFourSeatTextFont;
    scl::CFont m_winCombinationFourSeatTextFont;
    scl::CFont m_bountyRewardFont;
    scl::CFont m_actionFont;
    scl::CFont m_sittingOutFont;
    scl::CFont m_loadBarTimeFont;
    CPlayerRating m_rating;
    scl::CImage m_loadBarBgImage;
    scl::CImageMatrix m_loadBarImages;
    scl::CImageMatrix m_loadBarDisconnectedImages;
    scl::CImage m_sharePrizeImage;
    scl::CImage m_proPlayerImage;
    scl::CImage m_bountyImage;
    scl::CImage m_bountyBgImage;
    scl::CImage m_runItTwiceImage;
    scl::CGraphicsText m_disconnectedSeatText;
    scl::CGraphicsText m_absentSeatText;
    bool m_avatarTopOnSeat = false;
    bool m_timeBarTopOnSeat = true;
    bool m_nickAdjustFont = false;
    bool m_actionCapitalize = false;
    bool m_ownActionCapitalize = false;
    bool m_sittingOutCapitalize = false;
    bool m_ownSittingOutCapitalize = false;
    bool m_emptySeatTextCapitalize = false;
    bool m_emptySeatAltTextCapitalize = false;
    bool m_nickCapitalize = false;
};

// One player description, keyed by its id in the drawing data.
struct CPlayerSeatDesc
{
    static constexpr size_t kStatTexts = 6;

    CPlayerSeatDesc();
    CPlayerSeatDesc(const CPlayerSeatDesc& other);
    CPlayerSeatDesc& operator=(const CPlayerSeatDesc& other);
    ~CPlayerSeatDesc();

    int m_id = 0;
    scl::CImage m_emptySeatImage;
    scl::CImage m_emptySeatAltImage;
    scl::CImage m_combinationOneBarImage;
    scl::CImage m_winCombinationOneBarImage;
    scl::CImage m_combinationTwoBarImage;
    scl::CImage m_winCombinationTwoBarImage;
    scl::CImage m_combinationFourBarImage;
    scl::CImage m_winCombinationFourBarImage;
    scl::CImage m_emptySeatAvatarBgImage;
    scl::CImage m_emptySeatAvatarBgAltImage;
    scl::CGraphicsText m_emptySeatText;
    scl::CGraphicsText m_emptySeatAltText;
    bool m_emptySeatTextAtSeatPos = true;
    bool m_emptySeatAltTextAtSeatPos = true;
    scl::CImage m_playerNoteImage;
    scl::CImage m_statisticsShortImage;
    scl::CImage m_statisticsFullImage;
    scl::CImage m_frameColoredImage;
    scl::CImage m_frameDefaultImage;
    scl::CImage m_frameHighlightedImage;
    scl::CImage m_frameShadowImage;
    std::vector<CStatTextStyle> m_statTextStyles;
    scl::CFont m_chatPopupFont;
    bool m_chatPopupAdjustFont = false;
    std::vector<scl::CImage> m_chatPopupImages;
    bool m_statisticsReversed = false;
    CPlayerLookInfo m_look;
    CPlayerLookInfo m_ownLook;
};

// A picture, a font and a position of one kind of Chinese-poker points.
struct CChinesePointsInfo
{
    scl::CImage m_image;
    scl::CFont m_font;
    scl::CPosition m_pos;
};

// The Chinese-poker look of one side of a player description.
struct CChinesePlayerInfo
{
    CChinesePlayerInfo();
    CChinesePlayerInfo(const CChinesePlayerInfo& other);
    CChinesePlayerInfo& operator=(const CChinesePlayerInfo& other);
    ~CChinesePlayerInfo();

    scl::CFont m_pointsFont;
    scl::CColor m_positivePointsColor{0, 255, 0, 255};
    scl::CColor m_negativePointsColor{255, 0, 0, 255};
    CChinesePointsInfo m_positiveHandPoints;
    CChinesePointsInfo m_negativeHandPoints;
    CChinesePointsInfo m_positiveBonusPoints;
    CChinesePointsInfo m_negativeBonusPoints;
    CChinesePointsInfo m_positiveExtraPoints;
    CChinesePointsInfo m_negativeExtraPoints;
};

// The Chinese-poker part of a player description: other players' seats and the own seat.
struct CChinesePlayerSeatDesc
{
    CChinesePlayerInfo m_info;
    CChinesePlayerInfo m_ownInfo;
};

// The description readers' names of the same records.
using CPlayerTemplate = CPlayerSeatDesc;
using CSeatElementSet = CPlayerLookInfo;
using CHandPointsInfoStyle = CChinesePlayerInfo;

} // namespace Poker::gui
