#pragma once
// The Qt scene a table is drawn in: one graphics item per drawn thing (the composed background,
// table texts, pots, chips, cards, seats, the dealer button, pop-ups and the temporary items of
// animations), all read from the drawing data and the game data helper's drawing state, and the
// animation of one game event at a time. The scene never changes the game state. GUI thread only.

#include "table/itablegraphicssceneevents.h"

#include "lum/base/cstringutf8.h"
#include "records/table/ctableplayerinfo.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"
#include "scl/base/scltimer.h"

#include <QEasingCurve>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class QAbstractAnimation;
class QParallelAnimationGroup;
class QGraphicsItem;
class QGraphicsScene;
class QPropertyAnimation;
class QWidget;

namespace Poker
{
class CAnimationEvent;
class CCardsSet;
class CClientGameStateBase;
class CClientSeat;
} // namespace Poker

namespace Poker::scl
{
class IWindow;
}

namespace Poker::gui
{

class CChipGraphicsData;
class CGameDataHelperBase;
class CQtCustomAnimationGroup;
class CQtGraphicsCustomTextItem;
class CSkinLS;
class CTableGraphicsDataBase;
class CSeatGraphicsData;
class QtCustomGraphicsView;
struct CPlayerLookInfo;
struct CPlayerSeatDesc;
struct CSeatLook;

class CTableGraphicsSceneBase : public scl::ITimerEvents
{
public:
    // Stacking of the item kinds that do not depend on the cards layout.
    static constexpr qreal kBackgroundZ = 0;
    static constexpr qreal kColoredFrameZ = 1;
    static constexpr qreal kTableTextZ = 1000;
    static constexpr qreal kPotBackgroundZ = 1998;
    static constexpr qreal kRakeInfoZ = 1999;
    static constexpr qreal kRakeChipsZ = 2000;
    static constexpr qreal kRakeLabelZ = 2001;
    static constexpr qreal kRakeValueZ = 2002;
    static constexpr qreal kBoardCardsZ = 4000;
    static constexpr qreal kPotZ = 5000;
    static constexpr qreal kTableTimeBarZ = 5001;
    static constexpr qreal kTableTimeBarTextZ = 5002;
    static constexpr qreal kBetChipsZ = 6000;
    static constexpr qreal kStatePictureZ = 6999;
    static constexpr qreal kSeatMarkZ = 7000;
    static constexpr qreal kDealerPopupZ = 7001;
    static constexpr qreal kDealerPopupTextZ = 7002;
    static constexpr qreal kSeatTextZ = 7003;
    static constexpr qreal kEmptySeatTextZ = 7099;
    static constexpr qreal kStatusTextZ = 7102;
    static constexpr qreal kBountyBgZ = 7108;
    static constexpr qreal kNotesIconZ = 7109;
    static constexpr qreal kCombinationBarZ = 7110;
    static constexpr qreal kBountyRewardZ = 7112;
    static constexpr qreal kCombinationTextZ = 7113;
    static constexpr qreal kDealerButtonZ = 2147482147.0;
    static constexpr qreal kCongratulationZ = 2147482647.0;
    static constexpr qreal kChatPopupZ = 2147483646.0;
    static constexpr qreal kChatPopupTextZ = 2147483647.0;
    static constexpr qreal kTemporaryZ = 2147483647.0;
    static constexpr uint64_t kAnySeat = 255;
    static constexpr int kStartTimerId = 1;
    static constexpr int kStartDelayMs = 100;
    // A pause event longer than this is cut to it.
    static constexpr int kMaxPauseMs = 10000;

    using ItemMap = std::map<uint64_t, QGraphicsItem*>;
    struct CCardItem
    {
        QGraphicsItem* item = nullptr;
        int slot = 0;
    };
    using CardList = std::vector<CCardItem>;
    using CardMap = std::map<uint64_t, CardList>;

    // The listener must not be null.
    CTableGraphicsSceneBase(CTableGraphicsDataBase& graphicsData, CSkinLS* skinStrings,
                            ITableGraphicsSceneEvents* eventProcessor);
    ~CTableGraphicsSceneBase() override;
    CTableGraphicsSceneBase(const CTableGraphicsSceneBase&) = delete;
    CTableGraphicsSceneBase& operator=(const CTableGraphicsSceneBase&) = delete;

    // --- scl::ITimerEvents ---
    void onTimerFired(scl::CTimer* timer) override;
    void onTimerDestroyed(scl::CTimer* timer) override;

    // Scene and view inside the window; once.
    void initialize(scl::IWindow& parent);
    // The same with the window's widget (null: a view without parent).
    void initialize(QWidget* parentWidget);
    // Stretches the table over the view in x and y apart.
    void resizeToView();
    void refresh(bool invalidateAll);
    void reloadImages();
    void buildBackground();
    QWidget* view() const;
    QGraphicsScene* scene() const { return m_scene; }
    bool isAnimating() const { return m_isAnimating; }
    void stopAnimation();
    void animateEvent(const CAnimationEvent& event);
    void setColoredFrameColor(scl::CColor color);
    // A group holding a pause and other animations plays them in sequence: runs of moves side
    // by side, then runs of pauses side by side, in their order.
    static void arrangePauses(QParallelAnimationGroup& group);

    // The animation group's reports.
    virtual void onAnimationGroupStarted(CQtCustomAnimationGroup* group);
    virtual void onAnimationGroupFinished(CQtCustomAnimationGroup* group);
    CQtCustomAnimationGroup* animationGroup() const { return m_animationGroup; }
    const std::vector<std::pair<QGraphicsItem*, int>>& temporaryItems() const { return m_temporaryItems; }

    // --- loops over all seats ---
    void updateAllSeatCards(bool withTooltip);
    void updateAllSeatAvatars(bool withTooltip);
    void updateAllSeats();
    void updateAllSeatPlayers(bool reload);
    void updateAllSeatTooltips();
    void updateAllSeatActions(bool reload);
    void updateAllSeatTimeBars();
    // Server seats 0 .. n/2-1 up, then n-1 down to n/2.
    static std::vector<uint64_t> splitOrder(size_t n);

    // --- table items ---
    void updatePotBackground();
    void updateSharePrizeBackground();
    void updateRake();
    void updateWidowImage();
    void updateTimeBar();
    void updateBets();
    void updateAnte();
    void updateDealerButton();
    void updateDealerChatPopup();
    void updateCongratulation();
    void updateSeatTooltip(uint64_t seat);
    void updateSeatChatPopup(int position);
    void updateBoardCards();

    // --- seats ---
    void updateSeatPlayer(uint64_t seat, bool withTooltip);
    void updateSeatAvatar(uint64_t seat, bool withTooltip);
    void updateSeatRating(uint64_t seat);
    void updateSeatAction(uint64_t seat, bool withTooltip);
    void updateSeatTimeBar(uint64_t seat);
    void updatePlayerOpacity(uint64_t seat);

    // --- the scene's virtual operations ---
    virtual void initializeItems();
    virtual void updateTableTexts();
    virtual void updateSeatTexts(uint64_t seat, bool withTooltip);
    virtual bool isRakeInfoVisible() const { return true; }
    virtual void updatePot();
    virtual void updateSeat(uint64_t seat, bool withTooltip);
    virtual void updateSeatCards(uint64_t seat, bool withTooltip);
    virtual void animateCards(const CAnimationEvent& event);
    virtual bool isQuickDeal() const { return false; }
    virtual void updateSeats();
    virtual void updatePlayersOpacity(uint64_t seat, double opacity, double avatarOpacity);
    virtual void drawBoardCards(const scl::CPoint& origin, int width, int height,
                                const std::vector<int32_t>& cards, const std::vector<int32_t>& otherCards,
                                bool second, CardList& items);
    virtual void updatePlayerInfo(bool isOwnSeat, uint64_t seat, const CSeatGraphicsData& seatData,
                                  const CSeatLook& side, const CPlayerSeatDesc& playerDesc,
                                  const CPlayerLookInfo& look);
    virtual void updateEmptySeat(uint64_t seat, const CSeatGraphicsData& seatData,
                                 const CPlayerSeatDesc& playerDesc, const CPlayerLookInfo& look);
    virtual uint8_t cardAlpha(uint64_t seat, int card) const;
    // The opacity of the seat's card items: the skin's folded opacity at a seat that folded.
    virtual double seatCardsOpacity(uint64_t seat) const;
    virtual bool isCardRaised(uint64_t seat, int card) const;

    // --- item operations ---
    static QGraphicsItem* createImageItem(const scl::CImage& image);
    void addImageItem(QGraphicsItem*& item, const scl::CImageWithPoint& image);
    static void updateItemPixmap(QGraphicsItem* item, const scl::CImage& image);
    QGraphicsItem* setImageItem(ItemMap& map, uint64_t key, const scl::CPoint& point,
                                const scl::CImage& image, qreal z);
    void removeImageItem(ItemMap& map, uint64_t key);
    void removeTextItem(ItemMap& map, uint64_t key);
    QGraphicsItem* setTextItem(ItemMap& map, uint64_t key, const scl::CPoint& offset, scl::CGraphicsText text,
                               qreal z);
    void setTableTextItem(const scl::CGraphicsText& text, QGraphicsItem*& item);
    QGraphicsItem* placeCardItem(CardList& list, int slot, const scl::CImageWithPoint& image, qreal z);
    QGraphicsItem* placeCardImage(CardList& list, int slot, const scl::CPoint& point,
                                  const scl::CImage& image, uint8_t alpha, qreal z);
    void trimCardItems(CardList& list, size_t n);
    void removeCardItems(CardMap& map, uint64_t key, int slot);
    static void setItemOpacity(ItemMap& map, uint64_t key, double opacity);
    static void setTextItemOpacity(ItemMap& map, uint64_t key, double opacity);
    void placeChipStacks(ItemMap& map, const std::vector<CChipGraphicsData*>& stacks,
                         const std::vector<scl::CPosition>& positions, qreal z);
    static scl::CSize itemPixmapSize(const QGraphicsItem* item);
    void removeItem(QGraphicsItem*& item);

    // --- stacking that depends on the cards layout and the look ---
    qreal cardsZ() const;

    // The items, for the windows and the tests.
    QGraphicsItem* m_backgroundItem = nullptr;
    QGraphicsItem* m_tableInfoItem = nullptr;
    QGraphicsItem* m_tableInfoTournamentItem = nullptr;
    QGraphicsItem* m_tableNameItem = nullptr;
    QGraphicsItem* m_gameTypeItem = nullptr;
    QGraphicsItem* m_gameTypeTournamentItem = nullptr;
    QGraphicsItem* m_stakesItem = nullptr;
    QGraphicsItem* m_restrictionItem = nullptr;
    QGraphicsItem* m_potBackgroundItem = nullptr;
    QGraphicsItem* m_potLabelItem = nullptr;
    QGraphicsItem* m_potValueItem = nullptr;
    QGraphicsItem* m_rakeInfoItem = nullptr;
    QGraphicsItem* m_rakeLabelItem = nullptr;
    QGraphicsItem* m_rakeValueItem = nullptr;
    QGraphicsItem* m_rakeChipsItem = nullptr;
    QGraphicsItem* m_sharePrizeItem = nullptr;
    CardList m_boardCards;
    CardList m_secondBoardCards;
    QGraphicsItem* m_timeBarItem = nullptr;
    QGraphicsItem* m_timeBarTextItem = nullptr;
    std::vector<std::pair<QGraphicsItem*, int>> m_coloredFrames;
    QGraphicsItem* m_widowItem = nullptr;
    QGraphicsItem* m_dealerButtonItem = nullptr;
    QGraphicsItem* m_congratulationItem = nullptr;
    QGraphicsItem* m_dealerPopupItem = nullptr;
    QGraphicsItem* m_dealerPopupTextItem = nullptr;

    ItemMap m_potChips, m_statePictures, m_combinationTexts, m_combinationBars, m_avatarBackgrounds,
        m_avatarFrames, m_turnMarks, m_ratings, m_actionBalloons, m_seatTimeBars, m_notesIcons,
        m_sharePrizeMarks, m_proPlayerMarks, m_bountyPictures, m_bountyBackgrounds, m_bountyRewardTexts,
        m_betChips, m_anteChips, m_avatarPictures, m_chatPopupTexts, m_chatPopupPictures, m_emptySeatTexts,
        m_disconnectedTexts, m_nickTexts, m_stackTexts, m_statusTexts, m_actionTexts, m_timeBarTexts,
        m_winnerPopups;
    CardMap m_hiddenCards, m_shownCards, m_allCards;

protected:
    CGameDataHelperBase& gameDataHelper() const;
    const CClientGameStateBase& drawingState() const;
    // The seat of the drawing state, its data and its player description (std::out_of_range
    // beyond the seats).
    const CClientSeat& seatOf(uint64_t seat) const;
    const CSeatGraphicsData& seatDataOf(uint64_t seat) const;
    const CPlayerSeatDesc& playerDescOf(uint64_t seat) const;
    bool isOwnOccupiedSeat(uint64_t seat) const;
    const CSeatLook& sideOf(uint64_t seat, bool own) const;
    const CPlayerLookInfo& lookOf(uint64_t seat, bool own) const;
    // z of avatar and its neighbours: the look's value when the avatar is on top, else cards z + delta.
    qreal lookZ(const CPlayerLookInfo& look, qreal onTop, qreal delta) const;
    lum::base::CStringUtf8 moneyText(int64_t amount) const;
    lum::base::CStringUtf8 skinString(const char* id) const;
    bool isAnonymousTable() const;
    bool isTournamentTable() const;
    static bool isDisconnected(const CClientSeat& seat);
    static bool isInHand(const CClientSeat& seat);

    // What the scene reads outside the drawing data; the application's by default.
    // The note of the player, empty for none.
    virtual lum::base::CStringUtf8 playerNoteText(uint32_t playerId) const;
    // The name of the player level from the server's rate table, empty for none.
    virtual lum::base::CStringUtf8 playerLevelName(uint32_t level) const;
    // The pause of a step (event type 12) is left out.
    virtual bool isStepPauseSuppressed() const;
    virtual bool arePopupChatsDisabled() const;
    virtual bool isPlayerPopupChatHidden(uint32_t playerId) const;
    // The seats' records of the table in the tables store.
    virtual std::vector<CTablePlayerInfo> loadTablePlayers() const;

    // --- animations ---
    QPropertyAnimation* animateNewItem(const scl::CImage& image, const scl::CPosition& from,
                                       const scl::CPosition& to, int duration, QEasingCurve::Type easing,
                                       qreal offset);
    QPropertyAnimation* animateItemMove(QGraphicsItem* item, const scl::CPosition& to, int duration,
                                        QEasingCurve::Type easing);
    void animateDealCards(const CAnimationEvent& event);
    void animateDiscards(const CAnimationEvent& event);
    // Where dealt cards come from and discarded ones go: the top middle of the card backs'
    // flight (the widow here).
    virtual scl::CPoint dealOrigin() const;
    virtual scl::CPoint discardTarget() const;
    void animateDealerButton(const CAnimationEvent& event);
    void animateTurnMark(const CAnimationEvent& event);
    void animateBetsToPot(const CAnimationEvent& event);
    void animateAntesToPot(const CAnimationEvent& event);
    void animatePotsToWinners(const CAnimationEvent& event);
    void animateTransfers(const CAnimationEvent& event);
    void animateBetChips(uint64_t seat, int64_t amount, int pot, int duration, QEasingCurve::Type easing);
    void animateAnteChips(uint64_t seat, int64_t amount, int pot, int duration, QEasingCurve::Type easing);
    // A seat's bet (or ante) chips to the pot: its stack item moved, or a new stack from its place.
    void animateChipsToPot(bool ante, uint64_t seat, int64_t amount, int pot, int duration,
                           QEasingCurve::Type easing);
    void animateBoardCard(uint64_t a, uint64_t j, const CCardsSet& cards, uint64_t& c, bool twoBoards,
                          bool secondBoard);
    // The board cards of a deal event, taken from the after-state or, where it hides them, from
    // the stored state of the same game.
    void animateBoardDeal(const CAnimationEvent& event, const CClientGameStateBase& to,
                          const CClientGameStateBase& result, bool twoBoards);
    void removeTemporaryItems();

    // --- seat cards ---
    void drawSeatCards(uint64_t seat, bool withTooltip, const CCardsSet& cards);
    void drawHiddenCards(uint64_t seat, const std::vector<int>& codes);
    void drawShownCards(uint64_t seat, const std::vector<int>& codes);
    void drawAllCards(uint64_t seat, const std::vector<int>& codes);
    // Moves a card row that would run past the table's right edge back inside it.
    void keepInside(scl::CPosition& pos) const;
    const scl::CImage& faceImage(int code) const;
    // The top `height` pixels of the picture (all of it for 0) at the opacity, made once per
    // source pixmap, height and opacity, so an unchanged redraw gives items no new pixmaps.
    const scl::CImage& cardPicture(const scl::CImage& source, int height, uint8_t alpha);

    CTableGraphicsDataBase& m_graphicsData;
    CSkinLS* m_skinStrings;
    ITableGraphicsSceneEvents* m_eventProcessor;
    QtCustomGraphicsView* m_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
    bool m_isAnimating = false;
    bool m_startAnimationAtOnce = false;
    std::vector<CTablePlayerInfo> m_tablePlayers;
    std::vector<std::pair<QGraphicsItem*, int>> m_temporaryItems;
    CQtCustomAnimationGroup* m_animationGroup = nullptr;
    scl::CTimer* m_startTimer = nullptr;
    std::map<std::tuple<qint64, int, int>, scl::CImage> m_cardPictures;
    // The times the seat time bars (key 255: the table's bar) were last drawn for.
    std::map<uint64_t, std::pair<int, int>> m_timeBarTimes;
    // What a time bar (by seat, kAnySeat: the table's bar) last showed: a tick of its clock that
    // changes no pixel and no text draws nothing.
    struct CShownTimeBar
    {
        QImage picture;
        QPoint at;
        lum::base::CStringUtf8 text;
        QRect textAt;
        QFont font;
        uint32_t colour = 0;
    };
    std::map<uint64_t, CShownTimeBar> m_shownTimeBars;
    // True when the bar would show what it shows; else stores what it will show.
    bool timeBarShows(uint64_t key, const scl::CImageWithPoint& picture, const scl::CGraphicsText& text);
    std::pair<qint64, int> m_potBackgroundKey{0, -1};
    scl::CImage m_stretchedPotBackground;

private:
    void forgetItems();
    std::vector<ItemMap*> seatMaps();
    void addAnimation(QAbstractAnimation* animation);
    // Takes the group out of use: it is deleted later (never inside its own reports), or with
    // the scene.
    void retireGroup(CQtCustomAnimationGroup* group);

    std::vector<QPointer<CQtCustomAnimationGroup>> m_retiredGroups;
};

} // namespace Poker::gui
