#pragma once
// The base of every window that shows a table (poker, rummy, hand replay): it owns the game data
// helper, the drawing data and the scene, walks the game's stored states and animation events
// step by step (animated or applied at once), plays the table's sounds, runs the action, pause,
// congratulation, turn and rebuy clocks, and fills the window's caption, labels, pause text and
// every seat's texts and avatars. Nothing opens the base alone. GUI thread only.

#include "clientcore/media/csoundprovider.h"
#include "gui/ui/cbannercontainer.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"
#include "table/cgameoptionsholder.h"
#include "table/itablegraphicssceneevents.h"

#include "lum/base/cstringutf8.h"
#include "records/table/ctableinfopermanent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker
{
class CAnimationEvent;
class CClientGameStateBase;
class CClientSeat;
} // namespace Poker

namespace Poker::scl
{
class CImage;
class IButton;
class IHyperLink;
class IStatic;
} // namespace Poker::scl

namespace Poker::gui
{

class CGameDataHelperBase;
class CSeatGraphicsData;
class CTableGraphicsDataBase;
class CTableGraphicsSceneBase;
struct CPlayerSeatDesc;

class CTableDialogBase : public CWidgetPokerDialog,
                         public CGameOptionsHolder,
                         public CBannerContainer,
                         public cc::CTableSoundProvider,
                         public ITableGraphicsSceneEvents,
                         public scl::IButtonEvents,
                         public scl::IHyperLinkEvents
{
public:
    static constexpr uint64_t kNoSeat = 255;
    // Timers.
    static constexpr int kActionTextTimer = 76935;
    static constexpr int kPauseTimer = 76936;
    static constexpr int kCongratulationTimer = 76937;
    static constexpr int kTurnBlinkTimer = 76938;
    static constexpr int kTurnTimeTimer = 76939;
    static constexpr int kRebuyTimer = 76940;
    // Control ids.
    static constexpr int kLeaveButtonId = 7;
    static constexpr int kCurrentHandId = 11622;
    static constexpr int kPreviousHandId = 11623;
    static constexpr int kHighCombinationId = 11626;
    static constexpr int kLowCombinationId = 11627;
    static constexpr int kFirstBannerId = 11646;
    static constexpr int kSecondBannerId = 11647;
    static constexpr int kCurrentHandValueId = 11695;
    static constexpr int kPreviousHandValueId = 11696;
    static constexpr int kInfoTipId = 11697;
    // Sounds of the table scheme.
    static constexpr int kMoveCardSound = 2;
    static constexpr int kMoveMoneySound = 3;
    static constexpr int kCongratulationSound = 5;
    static constexpr int kPotToPlayerSound = 9;
    static constexpr int kChangeActiveSound = 10;
    // Layout orientations.
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;

    CTableDialogBase(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                     CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table);
    ~CTableDialogBase() override;

    using CSkinLS::getText;
    using CSkinLS::hasText;

    // "<table id>[_p]_e[_<entry>]".
    static lum::base::CStringUtf8 makeTableDialogId(bool withEntry, uint32_t tableId, bool isReplay,
                                                    int entryIdx);
    // Seams: the media players behind the sounds of every table window (none: the system's), and
    // the screen's orientation (none: the primary screen's).
    static void setSoundPlayerFactory(cc::SoundPlayerFactory factory);
    static void setScreenOrientationSource(std::function<int()> source);
    static int screenOrientation();

    // --- the step machine ---
    void moveToNextStep(bool onlyWhenNotPaused);
    // More states of the drawn game than `catchUpStates()` waiting behind the drawn one: the
    // window steps through them without animations until it has caught up with the room.
    static constexpr uint64_t kCatchUpStates = 8;
    bool isCatchingUp() const;
    // 0: the window animates every step however far behind it is.
    virtual uint64_t catchUpStates() const { return 0; }
    void stopAnimation(bool clearActionTexts);
    void setSeatShift(int shift);
    bool isPlayerSeated() const;

    // --- owned objects (null until set up) ---
    CGameDataHelperBase* dataHelper() const { return m_dataHelper.get(); }
    CTableGraphicsDataBase* graphicsData() const { return m_graphicsData.get(); }
    CTableGraphicsSceneBase* graphicsScene() const { return m_graphicsScene.get(); }
    int layoutOrientation() const { return m_layoutOrientation; }
    bool actionTextsShown() const { return m_actionTextsShown; }

    // --- virtual operations ---
    virtual void setupGameData(const CTableInfoPermanent& tableInfo, int playerEntryIdx, bool isReplay);
    virtual int playerEntryIdx() const;
    CResLoader& resLoader() const override;
    virtual std::unique_ptr<CGameDataHelperBase> createDataHelper(const CTableInfoPermanent& tableInfo,
                                                                  int playerEntryIdx, bool isReplay);
    virtual std::unique_ptr<CTableGraphicsDataBase> createGraphicsData() = 0;
    virtual std::unique_ptr<CTableGraphicsSceneBase> createGraphicsScene() = 0;
    virtual void updateWindowCaption();
    virtual void parseGraphicData(bool refreshScene);
    virtual void prepareAnimation(const CAnimationEvent& event);
    virtual bool pauseInfoText(const CClientGameStateBase& state, lum::base::CStringUtf8& text);
    virtual bool isAnimationAllowed() const { return isAnimationEnabled(); }
    virtual lum::base::CStringUtf8 baseWindowCaption() const;
    virtual lum::base::CStringUtf8 decorateCaption(const lum::base::CStringUtf8& caption) const
    {
        return caption;
    }
    virtual lum::base::CStringUtf8 tournamentBlindsText(const lum::base::CStringUtf8& /*format*/,
                                                        const lum::base::CStringUtf8& /*currentText*/,
                                                        const lum::base::CStringUtf8& /*nextText*/) const
    {
        return lum::base::CStringUtf8();
    }
    // A tournament table's blinds of its current level (false: none known; the table's own stand).
    virtual bool tournamentLevelBlinds(int64_t& /*smallBlind*/, int64_t& /*bigBlind*/) const { return false; }
    virtual bool stopAtStoredState() { return false; }
    virtual bool canJumpToNewGame() { return true; }
    virtual void onDrawingGameStateChanged(bool newGame);
    virtual void onTurnTimeExpired() {}
    virtual void onPlayerActionEvent(const CClientGameStateBase& state, const CAnimationEvent& event);
    virtual lum::base::CStringUtf8 backgroundName() const;
    // A spin-and-go (a sit-and-go with a drawn prize) is played here.
    bool isSpinAndGoTable() const;
    // The congratulation plate shown and kept: the player won the table's tournament.
    void showTournamentWinPlate();
    virtual void beforeNextStep() {}
    virtual void updateSeatStack(uint64_t seat, const CClientSeat& record, bool isOwnSeat,
                                 CSeatGraphicsData& seatGraphics, const CPlayerSeatDesc& playerSeatDesc);
    virtual void onSeatHover(uint64_t /*seat*/, const scl::CPoint& /*point*/) {}
    // Chinese-family steps that need the poker drawing data and scene: the client's arranged
    // cards follow the drawing state, and the remaining-cards display is redrawn.
    virtual void updateChineseArrangement() {}
    virtual void updateChineseLeavedCards();
    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 imagesPath() const override;
    lum::base::CStringUtf8 placementKey() const override;
    Poker::CLocalizedStringBundle& stringBundle() const override;
    bool AcceptSkinChange(const cdm::CNotification* notification) override;
    void InitDialog() override;
    void ReloadSkin(bool reloadResources) override;
    void LoadSkin() override;
    void LoadSkinBackground() override;
    void EnableControls() override;
    lum::base::CStringUtf8 captionText() const override;
    void DeviceOrientationDidChange(int orientation) override { applyOrientation(orientation); }
    // Whether the change was applied.
    virtual bool applyOrientation(int orientation);
    bool isAnimationEnabled() const override { return CGameOptionsHolder::isAnimationEnabled(); }
    bool isSoundEnabled() const override;
    virtual void setConvertTableFundsToBBOption(bool value);
    virtual void formMouseMoved(const scl::CPoint& point, bool anyButton, int modifiers);
    int backgroundWidth() const override;
    int backgroundHeight() const override;
    void setDisplayBetAmounts(bool value) override;
    void onAnimationFinished(CTableGraphicsSceneBase* scene) override;
    void buttonClicked(scl::IButton* button) override;
    // The table's routing first, then the framework's dispatch while the native window lives
    // (a step may close and destroy it). Exceptions of the steps pass on.
    void queueNotification(const cdm::CNotification* notification) override;
    virtual void handleNotification(const cdm::CNotification* notification);
    // What the routing runs for a notification: the first row whose kind and condition match
    // (this table: objectId is the table id; this tournament: objectId is the table's tournament;
    // this game: this table and the notification's owner is the helper's game position).
    enum class ENotificationStep
    {
        none,
        handCaptions,     // 29, 30: this game
        waitStarted,      // 28: this game
        tableUpdated,     // 17: this table
        avatarChanged,    // 27: this game
        finalTable,       // 40: this tournament
        avatarFailed,     // 59
        avatarReady,      // 58
        seatsCountdown,   // 71: this table
        soundSettings,    // 76
        tablesListUpdated // 20: the step tests the table itself
    };
    ENotificationStep notificationStep(const cdm::CNotification* notification) const;

    // --- form and timers ---
    void destroyWindow() override;
    void formActivated() override;
    void formClosed(int result) override;
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;
    void onTimerFired(scl::CTimer* timer) override;
    void mouseMoved(const scl::CPoint& pos, bool leftHeld, bool rightHeld) override;

    // --- window texts ---
    void updateHandLabels();
    lum::base::CStringUtf8 pauseText(int32_t pauseType, int32_t seconds) const;
    void showPauseInfo(const CClientGameStateBase& state);
    void showInfoTip(const lum::base::CStringUtf8& text);
    void hideInfoTip();
    void positionInfoTip();
    lum::base::CStringUtf8 replaySkinPath(const lum::base::CStringUtf8& relativePath, bool& found) const;
    scl::IStatic* pauseInfoLabel() const { return m_pauseInfo.get(); }
    scl::IStatic* highCombinationLabel() const { return m_highCombination.get(); }
    scl::IStatic* lowCombinationLabel() const { return m_lowCombination.get(); }
    scl::IStatic* infoTip() const { return m_infoTip.get(); }
    scl::IButton* leaveButton() const { return m_leaveButton.get(); }
    scl::IStatic* currentHandLabel() const { return m_currentHand.get(); }
    scl::IStatic* currentHandValueLabel() const { return m_currentHandValue.get(); }
    scl::IStatic* tableIdLabel() const { return m_tableIdLabel.get(); }

    // --- seats ---
    void updateSeatActionText(uint64_t seat, int32_t action);
    bool clearSeatAction(const CClientGameStateBase& state, uint64_t seat, bool force);
    void clearSeatActions(bool force);
    void updateAvatars(bool newScale);
    void loadSeatAvatar(uint64_t seat, bool refreshScene);
    void applyAvatarMask(scl::CImage& image, bool isOwnSeat, uint64_t seat) const;
    // Screen positions, 255 for none; points in window coordinates.
    uint64_t seatAtPoint(const scl::CPoint& point) const;
    uint64_t statisticsAreaAt(const scl::CPoint& point) const;
    // A point of the window in the table's own coordinates (the view may scale the table).
    scl::CPoint scenePoint(const scl::CPoint& windowPoint) const;
    bool isOnRakeInfo(const scl::CPoint& point) const;

protected:
    CResLoader& bannerResLoader() const override;
    // What the application manager hears of this table (the table in play, the turn time left);
    // the application manager's by default.
    virtual void reportTableInPlay(bool active);
    virtual void reportTurnTime(int ms);
    // The sound of the id (0 plays nothing).
    virtual void playSound(int soundId);
    // The seat's name as shown: nick or translated name, line breaks as spaces.
    lum::base::CStringUtf8 seatName(const CClientSeat& seat) const;
    const CClientGameStateBase& drawingState() const;
    bool sceneAnimates() const;
    bool handleEventWithoutAnimation(const CAnimationEvent& event);
    bool updateSeatShiftFromPreferred();
    // The seat's texts, marks, frame colour and stack in the drawing data.
    void parseSeat(uint64_t seat);
    void ensureSeatActions();
    void onActionTextTimer();
    void onPauseTimer();
    void onCongratulationTimer();
    void onTurnTimer();
    void onTurnTimeTick();
    void onWaitStarted();
    void onTableUpdated();
    void onAvatarChanged(const cdm::CNotification* notification);
    void onAvatarFile(const cdm::CNotification* notification, bool failed);
    void onAwaitingRebuy();
    void onFinalTableChanged();
    void reloadWholeDialog();
    // The caption and table-text parts of updateWindowCaption: the window's caption (its lines
    // joined) and the felt's caption line, which leaves the stakes to the stakes line.
    void setTableTexts(const lum::base::CStringUtf8& caption, const lum::base::CStringUtf8& feltCaption);
    lum::base::CStringUtf8 captionFor(const lum::base::CStringUtf8& lines) const;
    // A tournament table's window name: its tournament and table.
    lum::base::CStringUtf8 tournamentWindowCaption() const;
    lum::base::CStringUtf8 shortEnumText(const lum::base::CStringUtf8& key,
                                         const lum::base::CStringUtf8& text) const;
    void loadControls();
    static bool hasWindow(const scl::IWindow* control);
    static void setLabel(scl::IStatic* label, const lum::base::CStringUtf8& text, bool show);
    // The table's message (a pause, a lost connection), wrapped in its box.
    void setTableMessageLabel(const lum::base::CStringUtf8& text, bool show);

    std::unique_ptr<CGameDataHelperBase> m_dataHelper;
    // The helpers replaced by seat-count reloads: the drawing data, the scene and the window's
    // presenters made with one may still refer to it, so each lives as long as the window.
    std::vector<std::unique_ptr<CGameDataHelperBase>> m_retiredDataHelpers;
    // Counts replacements of m_dataHelper: a caller holding the helper across a call that may
    // reload the dialog checks it before using the helper again.
    uint32_t m_dataHelperSerial = 0;
    std::unique_ptr<CTableGraphicsDataBase> m_graphicsData;
    std::unique_ptr<CTableGraphicsSceneBase> m_graphicsScene;
    bool m_actionTextsShown = false;
    std::unique_ptr<scl::IButton> m_leaveButton;
    std::unique_ptr<scl::IStatic> m_highCombination;
    std::unique_ptr<scl::IStatic> m_lowCombination;
    std::unique_ptr<scl::IStatic> m_infoTip;
    std::unique_ptr<scl::IStatic> m_currentHand;
    std::unique_ptr<scl::IStatic> m_currentHandValue;
    std::unique_ptr<scl::IHyperLink> m_previousHand;
    std::unique_ptr<scl::IHyperLink> m_previousHandValue;
    std::unique_ptr<scl::IStatic> m_tableIdLabel;
    std::unique_ptr<scl::IStatic> m_pauseInfo;
    bool m_finalTable = false;
    int m_layoutOrientation = 0;
    bool m_manualResize = false;
    CTableInfoPermanent m_tableInfo;
    // The table's record as last drawn: a list answer or table update bringing it unchanged
    // draws nothing.
    bool m_tableRecordDrawn = false;
    // Cards were seen while the scene animated: the remaining-cards display is redrawn once it
    // rests.
    bool m_leavedCardsPending = false;
    lum::base::CStringUtf8 m_windowCaption;
};

} // namespace Poker::gui
