#pragma once

#include "table/cchipgraphicsdata.h"
#include "table/cmultipotinfo.h"
#include "table/cplayerseatdesc.h"
#include "table/cseatgraphicsdata.h"
#include "table/ctablegraphicsrecords.h"
#include "table/ctimebar.h"

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/base/sclposition.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Poker
{
class CCardsSet;
class CClientGameStateBase;
} // namespace Poker

namespace Poker::gui
{

class CGameDataHelperBase;
class CSkinLS;

// The drawing data of one table window, built once per skin load: the table's look as the
// description readers fill it, the run-time drawing state the dialog sets (seat rotation, seat
// texts, avatar frames, card selection) and the chip stacks of bets, antes, pots and rake,
// rebuilt only when their amounts change. The base image is the table's background. Per-seat
// texts, frames and stacks are indexed by server seat, `m_seats` by screen position.
// GUI thread only.
class CTableGraphicsDataBase : public scl::CImage
{
public:
    // An ante-chips place at this top-left point draws the seat's ante inside its bet.
    static constexpr int32_t kMergedAntePoint = std::numeric_limits<int32_t>::min();
    static constexpr uint64_t kAnySeat = 255;

    struct CColoredText
    {
        lum::base::CStringUtf8 text;
        scl::CColor color;
    };
    struct CActionText
    {
        int action = 0;
        lum::base::CStringUtf8 text;
    };

    CTableGraphicsDataBase(CGameDataHelperBase& dataHelper, bool isReplay);
    ~CTableGraphicsDataBase() override;
    CTableGraphicsDataBase(const CTableGraphicsDataBase&) = delete;
    CTableGraphicsDataBase& operator=(const CTableGraphicsDataBase&) = delete;

    // --- the kind's operations ---
    // The rotation and the selection of the drawing data this one replaces.
    virtual void copyStateFrom(const CTableGraphicsDataBase* previous);
    virtual bool hasSelectedCards() const { return !m_selectedCards.empty(); }
    virtual uint64_t selectedCardsCount() const { return m_selectedCards.size(); }
    virtual void clearSelectedCards() { m_selectedCards.clear(); }
    // Selects or unselects the client's card under the point; true when the selection changed.
    // std::out_of_range when the client is not seated.
    virtual bool clickClientCard(const scl::CPoint& point, uint64_t maxSelected);
    virtual void endCardDrag() { m_draggedCard = -1; }
    virtual void dropDraggedCard(const scl::CPoint& point);
    virtual void sortCards() {}
    virtual void recreatePotsChips(bool force);

    // --- seats ---
    CGameDataHelperBase& dataHelper() const { return m_dataHelper; }
    int maxPlayers() const { return m_maxPlayers; }
    // Server seat -> screen position and back.
    int mapSeatIndex(int idx) const;
    int unmapSeatIndex(int idx) const;
    // The description of the id; else the lowest id's; an empty map gives a default description.
    const CPlayerSeatDesc& playerSeatDesc(int id) const;

    // --- run-time state ---
    void setShowChipsAmounts(bool show) { m_showChipsAmounts = show; }
    void setShowCombinations(bool show);
    void hideCombinations();
    void setCombinationKind(int kind) { m_combinationKind = kind; }
    void setCombinationHighlight(uint64_t seat, bool on);
    bool isCombinationHighlighted(uint64_t seat) const { return m_combinationHighlight.at(seat); }
    void setDivideHidden(bool on) { m_cardsParams.divideHidden = on; }
    void setStudCardsAtShownPos(bool on) { m_cardsParams.studCardsAtShownPos = on; }
    void setColoredFrameColor(scl::CColor colour) { m_coloredFrameColor = colour; }
    void startCardDrag(int card, const scl::CPoint& point);
    void selectCard(int card) { m_selectedCards.insert(card); }
    bool isCardSelected(int card) const { return m_selectedCards.count(card) != 0; }
    bool unselectCard(int card) { return m_selectedCards.erase(card) != 0; }
    const std::set<int>& selectedCards() const { return m_selectedCards; }

    // --- per server seat texts (std::out_of_range beyond the seats) ---
    void setNickText(uint64_t seat, const lum::base::CStringUtf8& text) { m_nickTexts.at(seat) = text; }
    void setCombinationText(uint64_t seat, const lum::base::CStringUtf8& text)
    {
        m_combinationTexts.at(seat) = text;
    }
    void setStackText(uint64_t seat, const lum::base::CStringUtf8& text)
    {
        m_stackTexts.at(seat).text = text;
    }
    void setStackTextColor(uint64_t seat, scl::CColor colour) { m_stackTexts.at(seat).color = colour; }
    // A non-empty action text replaces the status text.
    void setActionText(uint64_t seat, int action, const lum::base::CStringUtf8& text);
    CActionText actionText(uint64_t seat) const { return m_actionTexts.at(seat); }
    void setStatusText(uint64_t seat, const lum::base::CStringUtf8& text) { m_statusTexts.at(seat) = text; }
    void setChatPopupText(uint64_t seat, const lum::base::CStringUtf8& text)
    {
        m_chatPopupTexts.at(seat) = text;
    }
    void setDealerChatPopupText(const lum::base::CStringUtf8& text) { m_dealerChatPopupText = text; }
    lum::base::CStringUtf8 allInText(const CSkinLS& skinStrings) const;
    lum::base::CStringUtf8 noCashText(const CSkinLS& skinStrings) const;

    // --- table texts: set only on placed items (width and height 0 or more) ---
    void setTableInfoText(const lum::base::CStringUtf8& text);
    void setTableInfoTournamentText(const lum::base::CStringUtf8& text);
    void setTableGameTypeText(const lum::base::CStringUtf8& text);
    void setTableNameText(const lum::base::CStringUtf8& text);
    void setTableStakesText(const lum::base::CStringUtf8& text);
    void setTableRestrictionText(const lum::base::CStringUtf8& text);
    void setPotValue(int64_t amount);

    // --- avatar frames and seats ---
    // Tints the seat's colored frame (0: the default frame); repaints only on a new colour.
    void setAvatarFrameColor(uint64_t seat, scl::CColor colour);
    void clearSeatAvatars(int seat);
    void addPotPosition(const scl::CPosition& pos, int textPlacement);

    // --- chip stacks ---
    void deleteChipsImages();
    void recreateChipsImages(bool force);
    // Separate ante stacks exist for the game type outside tournaments.
    bool hasSeparateAntes() const;

    // --- card geometry, selection and seat marks ---
    const scl::CImage& cardBackImage() const;
    const scl::CImage& cardBack() const { return m_cardBack; }
    int faceCardWidth() const;
    int faceCardHeight() const;
    scl::CPoint seatCardsOrigin(uint64_t seat, uint64_t n) const;
    scl::CPoint boardCardOrigin(uint64_t n, bool secondBoard) const;
    void seatCardsSize(const CCardsSet& cards, uint64_t seat, scl::CPosition& out) const;
    scl::CPosition clientCardRect(uint64_t seat, uint64_t i) const;
    bool isCombinationMarked() const;
    bool isSeatToAct(const CClientGameStateBase& state, uint64_t seat) const;
    bool isSeatActive(const CClientGameStateBase& state, uint64_t seat) const;
    bool isSeatActiveHighlighted(const CClientGameStateBase& state, uint64_t seat) const;

    // --- the table's look, filled by the description readers ---
    scl::CImageWithPoint m_tableBackground, m_feltImage, m_chairsImage, m_tableImage, m_tableLogo, m_logImage,
        m_rakeInfoImage, m_jackpotLogo, m_potBackground, m_congratulationImage, m_sharePrizeBackground,
        m_widowImage;
    scl::CImageWithPoint m_tableInfoImage;
    scl::CPoint m_widowPos;
    scl::CPoint m_cardsPos;
    std::vector<scl::CImageWithPoint> m_coloredFrameImages;
    scl::CColor m_coloredFrameColor;
    scl::CImage m_dealerButtonImage;
    std::unordered_map<int, scl::CImage> m_infoBalloons;
    std::shared_ptr<CTimeBar> m_timeBar;
    scl::CImage m_loadBarBgImage;
    scl::CImageMatrix m_loadBarImages;
    scl::CFont m_loadBarTimeFont;
    scl::CGraphicsText m_tableInfoText, m_tableInfoTournamentText, m_potLabelText, m_potValueText,
        m_rakeLabelText, m_rakeValueText, m_tableMessageText, m_tableGameTypeText,
        m_tableGameTypeTournamentText, m_tableNameText, m_tableStakesText, m_tableRestrictionText;
    std::vector<scl::CImageWithPoint> m_dealerChatPopupImages;
    std::vector<scl::CPosition> m_dealerChatPopupTextPositions;
    scl::CFont m_dealerChatPopupFont;
    scl::CImageWithPoint m_winnerPopupImage;
    scl::CFont m_winnerPopupFont;
    CCardsLayoutParams m_cardsParams;
    // Suit, then value.
    std::vector<std::vector<scl::CImage>> m_cardFaces;
    scl::CImage m_cardBack;
    scl::CImage m_undistributedCardSelector;
    scl::CImageMatrix m_cardSetImage;
    scl::CImageMatrix m_secondSetImage;
    scl::CImageMatrix m_ownSecondSetImage;
    bool m_hasDiscardCardsPos = false;
    bool m_hideLeavedCardsOnFourSeats = true;
    CChipsInfo m_chipsInfo;
    CChipsCreationInfo m_betChipsCreationInfo, m_anteChipsCreationInfo, m_potChipsCreationInfo,
        m_rakeChipsCreationInfo, m_winChipsCreationInfo;
    scl::CPosition m_rakeChipsPos;
    int m_rakeTextPlacement = 1;
    std::vector<scl::CPosition> m_potPositions;
    std::vector<int> m_potTextPlacements;
    bool m_hasMultiPot = false;
    bool m_animateChipsWithAmounts = false;
    CMultiPotInfo m_multiPotChips;
    int m_clientSeatIndex = -1;
    std::vector<CSeatGraphicsData> m_seats;
    lum::base::CStringUtf8 m_allInTextKey = "dlg.table.tablegraphics.player.allintext";
    scl::CColor m_allInTextColor{0xFF0000C3u};
    lum::base::CStringUtf8 m_noCashTextKey = "dlg.table.tablegraphics.player.nocashtext";
    scl::CColor m_noCashTextColor{0xFF0000C3u};
    double m_foldedOpacity = 1.0;
    double m_foldedAvatarOpacity = 1.0;
    double m_sittingOutOpacity = 1.0;
    double m_sittingOutAvatarOpacity = 1.0;
    double m_sittingOutAvatarShadowOpacity = 1.0;
    double m_actionAvatarShadowOpacity = 1.0;
    double m_disconnectedOpacity = 1.0;
    double m_disconnectedAvatarOpacity = 1.0;
    double m_emptyTournamentOpacity = 1.0;
    std::unordered_map<int, CPlayerSeatDesc> m_playerSeats;

    // --- run-time state ---
    bool m_isReplay;
    bool m_showChipsAmounts = true;
    bool m_showCombinations = false;
    // 0 none, 1 one combination per seat, 3 two boards.
    int m_combinationKind = 0;
    std::vector<bool> m_combinationHighlight;
    int m_seatShift = 0;
    bool m_highlightOwnTurn = true;
    bool m_turnTimerActive = false;
    bool m_hasTakeRandomSeatButton = false;
    bool m_cardArrangementEnabled = false;
    int m_draggedCard = -1;
    scl::CPoint m_dragPoint;
    std::vector<lum::base::CStringUtf8> m_nickTexts;
    std::vector<lum::base::CStringUtf8> m_combinationTexts;
    std::vector<CColoredText> m_stackTexts;
    std::vector<CColoredText> m_chinesePointsTexts;
    std::vector<CActionText> m_actionTexts;
    std::vector<lum::base::CStringUtf8> m_statusTexts;
    std::vector<lum::base::CStringUtf8> m_chatPopupTexts;
    lum::base::CStringUtf8 m_dealerChatPopupText;
    std::vector<scl::CImage> m_avatarFrameImages;
    std::vector<scl::CColor> m_avatarFrameColors;
    std::set<int> m_selectedCards;
    // 0 as dealt, 1 by suit, 2 by falling code.
    int m_pocketCardsSortOrder = 0;
    std::vector<CChipGraphicsData*> m_potsChips;
    CChipGraphicsData* m_rakeChips = nullptr;
    std::vector<CChipGraphicsData*> m_betsChips;
    std::vector<CChipGraphicsData*> m_anteChips;

protected:
    CGameDataHelperBase& m_dataHelper;
    // A stack with the table's money type, tag and amount text, built with the creation info.
    CChipGraphicsData* newChips(int64_t amount, const CChipsCreationInfo& info, int textPlacement) const;
    // Whether a stack may stay for the amount.
    bool keepsChips(const CChipGraphicsData* chips, int64_t amount) const;
    bool isOwnSeat(uint64_t seat) const;
    const CSeatGraphicsData& seatAt(uint64_t serverSeat) const;

private:
    int m_maxPlayers;
};

} // namespace Poker::gui
