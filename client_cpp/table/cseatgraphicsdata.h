#pragma once

#include "table/ctimebar.h"

#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::gui
{

// The places of one look of a seat: the seats of other players or the client's own seat.
struct CSeatLook
{
    CSeatLook();

    scl::CPosition m_infoImgPos;
    scl::CPosition m_avatarBgPos;
    scl::CPosition m_hiddenCardsPos;
    scl::CPosition m_shownCardsPos;
    scl::CPosition m_chipsPos;
    int32_t m_chipsTextPlacement = 1;
    scl::CPosition m_anteChipsPos;
    int32_t m_anteChipsTextPlacement = 1;
    scl::CPosition m_dealerButtonPos;
    scl::CPosition m_activeDealerButtonPos;
    scl::CPosition m_turnMarkPos;
    // The place of the turn's seconds where the seat gives its own, else the player's.
    scl::CPosition m_turnSecondsPos;
    bool m_hasTurnSecondsPos = false;
    scl::CPosition m_winnerPopupPos;
    scl::CPosition m_nickTextPos;
    scl::CPosition m_moneyTextPos;
    scl::CPosition m_sittingOutTextPos;
    // Player action value -> balloon place.
    std::unordered_map<int, scl::CPosition> m_infoBalloonPositions;
    scl::CPosition m_actionTextPos;
    scl::CPosition m_ratingPos;
    scl::CPosition m_sharePrizePos;
    scl::CPosition m_proPlayerPos;
    scl::CPosition m_bountyPos;
    scl::CPosition m_bountyBgPos;
    scl::CPosition m_bountyRewardPos;
    scl::CPosition m_runItTwicePos;
    scl::CPosition m_gridPos;
    scl::CPosition m_chineseResultsPos;
    scl::CPosition m_chinesePointsTextPos;
    scl::CPosition m_chineseHandExtraPointsPos;
    // Front, middle, back.
    std::array<scl::CPosition, 3> m_chineseHandPointsPos;
    std::array<scl::CPosition, 3> m_chineseHandBonusPointsPos;
    scl::CPosition m_winAnimationStartPos;
    scl::CPosition m_winAnimationEndPos;
    std::shared_ptr<CTimeBar> m_playerTimeBar;
    std::shared_ptr<CTimeBar> m_disconnectedTimeBar;
    scl::CImageWithPoint m_avatarImage;
    int32_t m_upCardAngle = -90;
};

// Where everything of one seat is drawn; the base is the seat's own position. Held by the
// drawing data per screen position and filled by the description readers; `m_look` serves
// other players, `m_ownLook` the client's own seat.
class CSeatGraphicsData : public scl::CPosition
{
public:
    static constexpr size_t kStatTexts = 6;

    CSeatGraphicsData();
    CSeatGraphicsData(const CSeatGraphicsData&) = default;
    CSeatGraphicsData& operator=(const CSeatGraphicsData&) = default;
    virtual ~CSeatGraphicsData();

    void setPosition(const scl::CPosition& position) { static_cast<scl::CPosition&>(*this) = position; }
    // Element i of the lists, or (-1000, -1000, 0, 0) beyond them.
    scl::CPosition chatPopupTextPos(size_t i) const;
    scl::CPosition chatPopupImagePos(size_t i) const;

    int32_t m_id = 0;
    int32_t m_playerId = 0;
    scl::CPosition m_emptySeatPos;
    scl::CPosition m_emptySeatAltPos;
    scl::CPosition m_combinationOneBarPos;
    scl::CPosition m_combinationOneBarSeatTextPos;
    scl::CPosition m_combinationTwoBarPos;
    scl::CPosition m_combinationTwoBarSeatTextPos;
    scl::CPosition m_combinationFourBarPos;
    scl::CPosition m_combinationFourBarSeatTextPos;
    scl::CPosition m_emptySeatAvatarBgPos;
    scl::CPosition m_emptySeatAvatarBgAltPos;
    scl::CPosition m_cardsOpenFacePos;
    scl::CPosition m_playerNotePos;
    scl::CPosition m_statisticsShortPos;
    scl::CPosition m_statisticsFullPos;
    std::vector<scl::CPosition> m_statTextPositions;
    std::vector<scl::CPosition> m_chatPopupTextPositions;
    std::vector<scl::CPosition> m_chatPopupImagePositions;
    scl::CPosition m_clearFrontButtonPos;
    scl::CPosition m_clearMiddleButtonPos;
    scl::CPosition m_clearBackButtonPos;
    CSeatLook m_look;
    CSeatLook m_ownLook;
    int32_t m_downCardAngle = 0;
    bool m_firstMark = false;
    bool m_secondMark = false;
};

} // namespace Poker::gui
