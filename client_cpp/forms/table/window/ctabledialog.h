#pragma once
// The table window of every poker game: the common window with the poker option and pre-action
// check boxes, the Chinese-poker buttons, the jackpot and bank-up statics, and its panels (bet-size
// controls, jackpot container, Chinese-poker results and combinations) made through the
// table-window factory. GUI thread only.

#include "forms/table/chat/tablechatcontext.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "gamestate/cclientgamestate.h"
#include "records/table/cinsuranceoffer.h"
#include "scl/ui/itrackbar.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Poker::scl
{
class IMenu;
class IMenuItem;
} // namespace Poker::scl

namespace Poker::gui
{
class CGameDataHelper;
class CTableGraphicsData;
} // namespace Poker::gui

namespace Poker::forms
{

class CTableDialog : public CTableDialogCommon, public scl::ITrackBarEvents
{
public:
    CTableDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                 gui::CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table);
    ~CTableDialog() override;

    // --- the base's factory operations ---
    std::unique_ptr<gui::CGameDataHelperBase> createDataHelper(const CTableInfoPermanent& tableInfo,
                                                               int playerEntryIdx, bool isReplay) override;
    std::unique_ptr<gui::CTableGraphicsDataBase> createGraphicsData() override;
    std::unique_ptr<gui::CTableGraphicsSceneBase> createGraphicsScene() override;

    void ReloadSkin(bool reloadResources) override;
    void afterLoadSkin() override;
    // The tables-layout button and its menu (none: the skin has no button, or a replay).
    CTableLayoutMenuContainer* layoutMenu() const { return m_layoutMenu.get(); }
    bool reloadPanel(gui::IPokerPanel* panel) override;
    void handleNotification(const cdm::CNotification* notification) override;
    void formClosed(int result) override;
    void liveResizeStarted(const scl::CPosition& rect) override;
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;

    // --- the common window's operations the later poker parts fill ---
    void showAutoActionBoxes(bool show) override;
    void updateSeatOptionControls() override;
    bool performAutoAction() override;
    // A refused automatic action gives the player the buttons for the same state.
    void onPlayActionRefused() override;
    void checkSeatCashTopUp() override;
    void updateActionButtonEnabled(gui::IActionButton* button) override;
    void clearAutoActionCheckboxes() override;
    void UpdateAutoActionCheckboxes() override;
    bool gameCheckBoxClicked(scl::ICheckBox* box) override;
    bool performPlayerAction(int action, bool confirm, bool automatic) override;
    void trackBarValueChanged(scl::ITrackBar* /*sender*/, int /*value*/) override {}

    // --- the hand replay: the last finished hand, or the games list when there is none ---
    void replayButtonClicked() override;
    // The current game when its last state is finished, else the entry's game before it (0: none).
    uint32_t replayGameId() const;

    // --- the Chinese-poker combinations panel ---
    bool gameButtonClicked(scl::IButton* button) override;
    // Shows or hides the combinations panel (nothing without one); the controls follow at once.
    void showChineseCombinations(bool show);
    // A visible combinations panel recomputes its combinations from the cards left to place.
    void updateChineseCombinationsPanel();
    void dropDraggedCard(bool cancel, const scl::CPoint& point) override;
    void onDrawingGameStateChanged(bool redraw) override;
    scl::IButton* showChineseCombinationsButton() const { return m_btnShowChineseComb.get(); }
    scl::IButton* hideChineseCombinationsButton() const { return m_btnHideChineseComb.get(); }

    // --- the gold hand ---
    // Opens the gold-hand page with the scenario, in place of one already open.
    void showGoldHandPanel(const lum::base::CStringUtf8& text);
    // "Winner|...|amount": a box naming the winner and the amount, unless the page is open.
    void showGoldHandWonMessage(const lum::base::CStringUtf8& text);
    bool hasGoldHandPanel() const;
    void destroyGoldHandPanels();
    // The window going without closing its form: the open gold-hand panel goes with it.
    void releaseGoldHandPanel();
    void onNTCustomTextMessage(const cdm::CNotification* notification) override;
    void onNTJackpotAwarded(const cdm::CNotification* notification) override;
    // The jackpot label shows the room's current jackpot.
    void onLobbyStateUpdated() override;

    // --- the chat (the expand-chat button's panel from the table-window factory) ---
    void expandChatButtonClicked(bool prepareOnly) override;
    void setDisableDealerChatMessages(bool value) override;
    gui::IPokerPanel* tableChatPanel() const { return m_tableChat; }

    // --- the all-in insurance offer (ctabledialoginsurance.cpp) ---
    // An "InsuranceOffer" for this table: an open insurance panel restarts its countdown, else the
    // offer opens in the mini panel once its street is drawn, and the animation goes on. Other
    // tables' offers are ignored.
    void onInsuranceOffer(const Poker::CMessage& message);
    // The offer in a new mini or full panel (an insurance panel in the list leaves it first).
    gui::IPokerPanel* showInsurancePanel(const Poker::CInsuranceOffer& offer, bool full);

    // --- what the panels and the tests read ---
    ITableStakeControls* stakeControls() const { return m_stakeControlsPanel.get(); }
    gui::IPokerPanel* jackpotContainerPanel() const { return m_jackpotContainerPanel; }
    gui::IPokerPanel* chineseHandsResultsPanel() const { return m_chineseHandsResultsPanel; }
    gui::IPokerPanel* chineseCombinationsPanel() const { return m_chineseCombinationsPanel; }
    bool isVerticalWindow() const { return layoutOrientation() == kPortrait; }
    cc::CNotificationPump* notificationPump() const { return m_notificationPump; }
    using CTableDialogCommon::resLoader;
    using CTableDialogCommon::skinPath;

private:
    void loadCheck(scl::ICheckBox& box, int id, const char* node, const char* textId, bool optional,
                   unsigned flags = 64);
    void loadJackpot();
    void loadChineseControls();
    // The Chinese share of EnableControls: the combinations buttons follow the panel.
    void enableChineseControls();
    void loadStakeControls();
    // Closes the panels but those the keep rule names (formResized also keeps the slot machine).
    void closePanelsOnResize(bool finished);
    // A skin load re-opens an insurance panel with the time left and destroys the old one.
    bool reloadInsurancePanel(gui::IPokerPanel* panel);
    // Opens the waiting offer once the table is drawn at rest on its street, paused for insurance;
    // drops it when the drawing has gone past that street.
    void openWaitingOffer();
    CTableChatContext tableChatContext();
    void showTableChat();

    std::unique_ptr<ITableStakeControls> m_stakeControlsPanel;
    // The decision (game, round) the bet pop-up was last opened for.
    std::pair<uint32_t, uint32_t> m_promptDecision{0, 0};
    // The tables-layout button (tile, cascade, the saved layouts) where the skin places it.
    std::unique_ptr<CTableLayoutMenuContainer> m_layoutMenu;
    gui::IPokerPanel* m_tableChat = nullptr;
    std::unique_ptr<scl::ICheckBox> m_chkSitOutNextBB, m_chkAnte, m_chkBlind, m_chkWaitBB, m_chkMuck,
        m_chkRunItTwice, m_chkBankUp, m_chkStraddle;
    std::unique_ptr<scl::IStatic> m_lblWaitBBHelp;
    std::unique_ptr<scl::ICheckBox> m_chkCheckFold, m_chkFold, m_chkCheckCallAny, m_chkCheckCall,
        m_chkBetRaiseAny, m_chkBetRaise, m_chkStandPat;
    std::unique_ptr<scl::IStatic> m_stJackpotBackground, m_stJackpotLabel, m_lblDrawsRemained, m_lblDrawHint;
    std::unique_ptr<scl::ICheckBox> m_chkSortCardsNone, m_chkSortCardsSuit, m_chkSortCardsValue;
    std::unique_ptr<scl::IButton> m_btnToggleSortCards, m_btnClearFront, m_btnClearMiddle, m_btnClearBack,
        m_btnBankUpInfo;
    std::unique_ptr<scl::IStatic> m_stBankUpBackground, m_stBankUpMultiplier, m_stBankUpJackpot;
    gui::IPokerPanel* m_chineseHandsResultsPanel = nullptr;
    std::unique_ptr<scl::IButton> m_btnShowChineseComb, m_btnHideChineseComb;
    gui::IPokerPanel* m_chineseCombinationsPanel = nullptr;
    std::unique_ptr<scl::ICheckBox> m_chkAutoConfirm;
    // The drawn state an automatic action was sent for: later passes over it send nothing.
    std::shared_ptr<const CClientGameStateBase> m_autoActedOn;
    // The server refused that action: the state's buttons show instead.
    bool m_autoActionRefused = false;
    gui::IPokerPanel* m_jackpotContainerPanel = nullptr;
    gui::IPokerPanel* m_goldHandPanel = nullptr;
    QPointer<QObject> m_goldHandWidget;
    // The hand the gold-hand page opened over.
    uint32_t m_goldHandGameId = 0;
    // An offer that came before its street was drawn: the game and board size it belongs to and
    // when it came (steady clock, microseconds).
    struct CWaitingOffer
    {
        Poker::CInsuranceOffer offer;
        uint32_t gameId = 0;
        std::size_t boardCards = 0;
        int64_t receivedUs = 0;
    };
    std::optional<CWaitingOffer> m_waitingOffer;
    // The last hand of a mixed table's run whose next game the announcements line named.
    uint32_t m_nextGameAnnouncedFor = 0;
    // The text that line showed; empty once that hand is over.
    lum::base::CStringUtf8 m_nextGameAnnouncement;

public:
    // --- pre-action boxes and action controls ---
    void InitDialog() override;
    void EnableControls() override;
    void clearSitOutCheckbox() override;
    void getAutoActionOptions(lum::base::CStringUtf8& options) const override;
    void setAutoActionOptions(const lum::base::CStringUtf8& options) override;
    bool isSitOutNextBigBlindChecked() const;
    void setSitOutNextBigBlind(bool on);
    bool updateBackButton() override;
    void hideActionControls() override;
    void SetActionControls(bool silent) override;
    void onTimerFired(scl::CTimer* timer) override;
    // An applied animation event of the own seat makes the bet-size controls forget their amount.
    void prepareAnimation(const CAnimationEvent& event) override;
    // The wheel moves the bet-size slider one step (option "ActivateWheelEventForRatesSlider").
    bool wheelScrolled(const scl::CPoint& pos, int delta) override;
    // The rules of the seat-option boxes (the skin's "hide-checkboxes-on-action" included).
    bool canPostBlind() const;
    bool canMuck() const;
    bool canRunItTwice() const;
    bool canPostAnte() const;
    bool canBankUp() const;
    bool canStraddle() const;
    // Chinese poker on the own turn: the sort boxes, the clear buttons at the own seat's rows and
    // the sort toggle; hidden again with the action controls.
    void showChineseTurnControls();
    void hideChineseTurnControls();
    std::array<scl::ICheckBox*, 3> sortCardsBoxes() const
    {
        return {m_chkSortCardsNone.get(), m_chkSortCardsSuit.get(), m_chkSortCardsValue.get()};
    }
    // Front, middle and back clear buttons, then the sort toggle.
    std::array<scl::IButton*, 4> chineseTurnButtons() const
    {
        return {m_btnClearFront.get(), m_btnClearMiddle.get(), m_btnClearBack.get(),
                m_btnToggleSortCards.get()};
    }
    // Whether the pre-action boxes apply to the latest state now.
    bool autoActionBoxesApplicable() const;
    // The pre-action boxes' share of the box clicks; true when the box was one of them.
    bool autoActionBoxClicked(scl::ICheckBox* box);
    // The time bank countdown's tick: true while the button counts down.
    bool updateTimeBankCountdown();
    int checkCallMode() const { return m_checkCallMode; }
    int64_t armedMaxBet() const { return m_armedMaxBet; }

private:
    // The boxes of the auto-action options record by their positions.
    std::vector<std::pair<size_t, scl::ICheckBox*>> positionedBoxes() const;
    // The newest state of the own entry, else the drawing state.
    CClientGameState latestState() const;
    // The wait-for-big-blind box and its help text by the latest state.
    void updateWaitBigBlindBox();
    void showBox(scl::IWindow* box, bool show, bool untickWhenHidden = true);
    // The caption of an action button standing for the action (the amount linked to the bet-size
    // controls where it has one); drawCaption tells that a draw button got its caption.
    lum::base::CStringUtf8 actionCaption(gui::IActionButton& button, int action,
                                         const CClientGameState& state, bool& drawCaption);
    void setTimeBankCaption(gui::IActionButton& button, lum::base::CStringUtf8& caption,
                            const CClientGameState& state);
    // The common window's add-chips test (seat, pending sit-down, open seat-cash dialog).
    bool mayAddChips(const CClientGameState& state) const;
    ITableStakeControls* stakes() const { return m_stakeControlsPanel.get(); }
    // The drawn turn is the player's and the room's newest state still waits for that decision,
    // whatever time the window's clock gives it.
    bool isDecisionStillAwaited(const gui::CGameDataHelper& helper) const;
    // --- player actions and seat options ---
public:
    // The fold question closed: Yes (5) folds, storing the box's "don't ask again" choice.
    void onFoldQuestionClosed(int result, bool dontAskAgain, bool automatic);
    // The option setters: each stores the option, ticks its box and tells the game server.
    void setMuckLosingHand(bool value) override;
    void setAutoPostBlinds(bool value) override;
    void setAutoPostAnte(bool value) override;
    void setRunItTwice(bool value) override;
    void setBankUp(bool value) override;
    void setRatesSliderWheelStepEqualBB(bool value) override;
    void setChangeCashButtons(const cc::CChangeCashButtons& buttons) override;
    void setConvertTableFundsToBB(bool value) override;
    void setConvertTableFundsToBBOption(bool value) override;
    void setUseFoldAsFastFold(bool value) override;
    void setAutoStraddle(bool value) override;
    // The seat-option boxes ("/chkante", "/chkblind", "/chkmuck", "/chk-run-it-twice",
    // "/chk-bank-up", "/chkwaitbb", "/chk-insurance", "/chk-straddle", "/chksitoutnextbb").
    void commonCheckBoxClicked(scl::ICheckBox* box) override;
    void sitOutBoxClicked(scl::ICheckBox* box, bool checked) override;
    void returnFromAway(int ctrlId) override;
    // Seated again: every seat option goes to the game server once more.
    void onNTPlayerSeated(const cdm::CNotification* notification) override;
    // The option menu's items (their states refreshed before the menu opens).
    void optionMenuItemClicked(int commandId) override;
    void menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId) override;
    void updateContextMenu(const scl::CPoint& point) override;
    void updateOptionMenuItems(scl::IMenu& menu);
    // The menu that holds the option items (null: the window's context menu).
    void setOptionMenu(scl::IMenu* menu) { m_optionMenu = menu; }
    static constexpr int kBankUpInfoButtonId = 11728;
    // "/btn_bank_up_info": the room's bank-up page.
    void showBankUpInfo();
    void buttonClicked(scl::IButton* button) override;
    bool isStraddleOffered() const;
    // "PlayerCommand" for the window's table and entry.
    void sendPlayerCommand(int command);
    // The wait-for-big-blind command the box stands for: 2 (on) or 1.
    int waitBigBlindCommand() const;

private:
    bool isVisibleBox(const std::unique_ptr<scl::ICheckBox>& box) const;
    void tickBox(const std::unique_ptr<scl::ICheckBox>& box, bool checked);
    bool dontConfirmFoldOption() const;
    // The total of a bet or raise (8, 9, 24) checked against the state; false after an error box.
    bool checkedBetTotal(int action, bool automatic, int64_t& total);
    void reportAmountError(const lum::base::CStringUtf8& text, int64_t correction);
    std::vector<int32_t> actionCardIndexes(int action);
    void applyWaitBigBlindBox();
    scl::IMenu* m_optionMenu = nullptr;

    // --- Chinese-poker controls (ctabledialogchinesecontrols.cpp) ---
public:
    static constexpr int kChinesePlacementCommand = 34;
    static constexpr int kConfirmPlayingCommand = 14;
    lum::base::CStringUtf8 leaveConfirmationText() const override;
    // Player command 34 with the arrangement's card indexes when they differ from the last sent.
    void sendChinesePlacementIfChanged();
    const std::vector<int32_t>& sentChinesePlacement() const { return m_sentChinesePlacement; }
    void setChinesePocketCardsSortOrder(int order) override;
    void setChineseLeavedCardsDisplayOption(int value) override;
    // The sort order the application keeps for new tables, then applied here.
    void chooseChineseSortOrder(int order);
    // The sort toggle: no order -> by suit -> by value -> by suit.
    void toggleChineseSortOrder();
    // Returns the row's cards placed this round to the hand (0 front, 1 middle, 2 back).
    void clearChineseRow(int row);
    // Player command 14 unless a "PlayerCommand" of the table is pending.
    void confirmPlaying();
    void autoConfirmClicked();
    void updateStandUpButton() override;
    // The sort boxes, the auto-confirm box; true when the box was one of them.
    bool chineseBoxClicked(scl::ICheckBox* box);
    // The clear buttons, the results panel and the auto-confirm text of EnableControls.
    void enableChineseRowControls();
    // Whether the placement button (action 21) may be pressed with the cards as arranged.
    bool chinesePlayAllowed() const;
    scl::ICheckBox* autoConfirmBox() const { return m_chkAutoConfirm.get(); }

private:
    // The combinations panel's show and hide buttons.
    bool chineseCombinationsButtonClicked(scl::IButton* button);
    std::vector<int32_t> m_sentChinesePlacement;

    // --- the own cards and the mouse (ctabledialogcards.cpp) ---
public:
    void sceneMousePressed(const scl::CPoint& point) override;
    void sceneMouseDragged(const scl::CPoint& point) override;
    void tableClicked(const scl::CPoint& point) override;
    void seatDoubleClicked(const scl::CPoint& point, bool left, bool right) override;
    bool isSelectionResetNeeded() const override;
    void updateWithDrawingGameState(bool redraw, bool animate) override;
    // Follows the drawn state's own open-face cards in the arrangement.
    void syncChineseArrangement();
    // Whether the own seat's cards take the mouse: seated, dealt, not folded, holding cards.
    bool ownCardsTakeInput() const;
    // The graphics data while the player's Chinese-poker cards take the mouse (his hand not
    // marked done); null otherwise.
    gui::CTableGraphicsData* chineseCardsInput() const;

private:
    // The own seat is in its first Chinese round: nothing grouped yet and no level flag.
    bool inFirstChineseRound() const;
    // This round's dealt cards outnumber those placed plus the round's discards.
    bool roundCardsLeftToPlace() const;
    // A card of the hand may leave it this round (to a row or by a drag).
    bool mayTakeCardFromHand() const;
    // No further card may go to a row this round.
    bool chineseRoundLimitReached() const;
    // After the arrangement changed: tooltips, own cards, the combinations panel, the sent list,
    // the captions and the controls.
    void afterChineseArrangementChanged();
    // --- keys, combination texts, mixed games, extra entries ---
public:
    // How long the bank-up display stays; its end shows a waiting tournament end.
    static constexpr int kBankUpDisplayTimer = 1080;
    // The game hot keys after the common ones: bet amount up and down, check, fold (or fast
    // fold), bet or raise, call, all-in (the amount filled, pressed only with the automatic bet),
    // extra entry (never counted as used).
    bool handleLayoutHotKey(int key, int modifiers, const lum::base::CStringUtf8& text, unsigned nativeKey,
                            const cc::CTableHotKeys& hotKeys, const QKeySequence& pressed) override;
    // The back key (handleBackRequest) before the common key handling.
    bool handleUnhandledKey(int key, int modifiers, const lum::base::CStringUtf8& text,
                            unsigned nativeKey) override;
    // Digits into the bet amount, Return and Escape.
    bool handleGameHotKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;
    // The first panel (custom text messages skipped) closes; the gold-hand page, the insurance
    // offer or no panel leave for the lobby. Always used.
    bool handleBackRequest();
    void onBankUpDisplayEnded();
    // Event 5 keeps the tournament end until the bank-up display ends.
    void onTableEvent(const Poker::CMessage& message) override;
    // Per seat: the combination names of the hand shown (both boards after run it twice), none at
    // the deal for the button; the kind of texts goes to the drawing data.
    void updateCombinationTexts();
    // A mixed table whose hand changed its game reloads the skin once (posted).
    void updateMixedGameType();
    // At the last hand of a mixed table's run the announcements line names the game dealt next.
    void announceNextMixedGame();
    void beforeNextStep() override;
    bool resultsShown() const override;
    void parseGraphicData(bool refreshScene) override;
    // At a cash fast-fold table, the pool's next free entry (below "ffMaxEntries") is opened.
    void requestExtraEntry() override;

private:
    void requestFastFoldExtraEntry();
    // Clicks the button when it shows and is enabled; whether it did.
    static bool pressActionButton(gui::IActionButton* button);
    // One corner of the control lies in the window's client area.
    bool isInClientArea(const scl::IWindow& control) const;
};

} // namespace Poker::forms
