#pragma once
// The part of the table window the poker and rummy windows share: the common controls of the
// table skin (top bar, chat, notes, statistics and information tabs, tournament, rebuy, wait-list
// and club controls, the action buttons), the game server that hosts the table, the child panels
// opened on it, the one-second watchdog timer and the virtual operations through which the two
// windows supply their game-specific behaviour. Abstract; GUI thread only.

#include "forms/table/ctablebuyinrange.h"
#include "forms/table/itablewindowservices.h"

#include "cdm/stores/cserverref.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamententrystatus.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/table/chat/chathistory.h"
#include "gui/table/ctabledialogbase.h"
#include "records/cchatmessageinfo.h"
#include "records/cplayerstatisticinfo.h"
#include "records/ctableplayerinfo.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/imenu.h"
#include "scl/ui/irichedit.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Poker::cc
{
struct CGameOptionValues;
}

namespace Poker::gui
{
class CWidgetActionButton;
class IActionButton;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::scl
{
class CImage;
class IButton;
class IComboBox;
class IRichEdit;
class IStatic;
} // namespace Poker::scl

namespace Poker::utils
{
class CLobbyChatProcessor;
class CTableInformationWriter;
class CTableStatisticsWriter;
} // namespace Poker::utils

namespace Poker::forms
{

class CTableDialogCommon : public gui::CTableDialogBase,
                           public gui::CPokerDialogsHolder,
                           public scl::ICheckBoxEvents,
                           public scl::IRichEditEvents,
                           public scl::IComboBoxEvents
{
public:
    // The one-second watchdog.
    static constexpr int kWatchdogTimer = 8364;
    static constexpr int kWatchdogMs = 1000;
    // The time bank countdown of an action button.
    static constexpr int kTimeBankTimer = 1082;
    static constexpr int kFirstActionButtonId = 11800;
    static constexpr int kMaxActionButtons = 38;
    static constexpr int kChatTabId = 11648;
    static constexpr int kTableChatSourceId = 11765;
    static constexpr int kLobbyChatSourceId = 11766;

    ~CTableDialogCommon() override;

    // Seams: the application's game options copied by InitDialog (none: the manager's), and the
    // services behind the window's requests (none: the data model of the window's session).
    static void setGameOptionsSource(std::function<const cc::CGameOptionValues*()> source);
    static void setServicesSource(std::function<ITableWindowServices*(cdm::IClientSessionState*)> source);

    // The table record, the player's entry and the replay flag (false when the program opens it).
    virtual void initTable(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay);
    void InitDialog() override;
    void ReloadSkin(bool reloadResources) override;
    void LoadSkin() override;
    // Whether the child panel survives a skin load.
    virtual bool reloadPanel(gui::IPokerPanel* panel);
    // The account button's caption by the login state (the seat reclaimed when logged in).
    void updateAccountButton();
    // The unread lobby and table chat counters beside the chat source buttons.
    void updateUnreadChatCounters();

    // Child panels opened on the table (owned by the dialog framework).
    void addPanel(gui::IPokerPanel* panel);
    void removePanel(gui::IPokerPanel* panel);
    const std::list<gui::IPokerPanel*>& panels() const { return m_panels; }

    // --- what other windows and the tests read ---
    const cdm::CServerRef& serverRef() const { return m_serverRef; }
    bool hideCheckBoxesOnAction() const { return m_hideCheckBoxesOnAction; }
    bool hideTabsOnAction() const { return m_hideTabsOnAction; }
    int actionButtonsAlignment() const { return m_actionButtonsAlignment; }
    bool hasChatSelectorPanel() const { return m_hasChatSelectorPanel; }
    const std::vector<std::unique_ptr<gui::CWidgetActionButton>>& actionButtons() const
    {
        return m_actionButtons;
    }
    scl::CButtonsGroup& tabButtons() { return m_tabButtons; }
    scl::CButtonsGroup& chatSourceButtons() { return m_chatSourceButtons; }
    const std::map<lum::base::CStringUtf8, scl::CImage>& bankUpCharacters() const
    {
        return m_bankUpCharacters;
    }
    gui::IActionButton* timeBankButton() const { return m_timeBankButton; }
    void setTimeBankButton(gui::IActionButton* button) { m_timeBankButton = button; }
    int64_t antiBotStartTime() const { return m_antiBotStartTime; }
    // The control of the window with that skin node, for tests and the other windows (null: none).
    scl::IWindow* controlAt(const lum::base::CStringUtf8& relativePath) const;

    // --- the virtual operations, in order ---
    virtual void clearSitOutCheckbox() {}
    virtual void getAutoActionOptions(lum::base::CStringUtf8& /*options*/) const {}
    virtual void setAutoActionOptions(const lum::base::CStringUtf8& /*options*/) {}
    virtual void afterLoadSkin() {}
    virtual void placeCasinoMiniGamesDialog() {}
    virtual lum::base::CStringUtf8 leaveConfirmationText() const;
    int getSinkCode() override { return 552; }
    virtual void onServerTextMessage(const cdm::CNotification* /*notification*/) {}
    void onRequestFailed(const cdm::CNotification* /*notification*/) override {}
    virtual bool isOwnRequestResult(const cdm::CNotification* notification) const;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    virtual void showAutoActionBoxes(bool show) = 0;
    virtual void dropDraggedCard(bool /*cancel*/, const scl::CPoint& /*point*/) {}
    virtual void updateSeatOptionControls() = 0;
    virtual bool updateBackButton() { return false; }
    virtual void onGameActionsChanged() {}
    virtual bool performAutoAction() = 0;
    virtual void checkSeatCashTopUp() = 0;
    virtual void checkTournamentReentry();
    virtual void tournamentHookA() {}
    virtual void tournamentHookB() {}
    virtual void reclaimSeat() {}
    virtual void updateActionButtonEnabled(gui::IActionButton* button) = 0;
    virtual void hideActionControls();
    virtual bool performPlayerAction(int action, bool confirm, bool automatic) = 0;
    virtual void updateContextMenu(const scl::CPoint& /*point*/) {}
    virtual void clearAutoActionCheckboxes() = 0;
    virtual void SetActionControls(bool /*silent*/) {}
    virtual void UpdateAutoActionCheckboxes() = 0;
    virtual void updateStandUpButton();
    virtual void onLobbyStateUpdated() {}
    virtual void updateRebuyPanel();
    virtual void selectSideTab(int tabId);
    virtual void updateWithDrawingGameState(bool redraw, bool animate);
    virtual void sitOutBoxClicked(scl::ICheckBox* box, bool checked);
    virtual void commonCheckBoxClicked(scl::ICheckBox* /*box*/) {}
    virtual void requestExtraEntry();
    virtual void sitDown(bool /*conversion*/, int64_t /*exchangeRate*/, uint32_t /*entryCount*/,
                         int64_t /*amount*/, const lum::base::CStringUtf8& /*password*/)
    {
    }
    virtual bool isSelectionResetNeeded() const;
    virtual void onTableEvent(const Poker::CMessage& message);
    virtual void onGameWaitStarted();
    virtual void onGameDealStarted() {}
    virtual void onGameShowDownStarted();
    virtual void onGameShowResultsStarted();
    void setSound(bool value) override;
    void setDisableStatistics(bool value) override;
    void setDisableDealerChatMessages(bool value) override;
    virtual void menuButtonClicked() {}
    virtual void accountButtonClicked() {}
    virtual void walletButtonClicked() {}
    // The tournament's and the table's information lists, each a toggle.
    virtual void tournamentInfoButtonClicked();
    virtual void tableInfoButtonClicked();
    virtual void expandChatButtonClicked(bool /*expand*/) {}
    virtual void actionButtonClicked(int /*action*/) {}
    virtual void rebuyAddonButtonClicked(scl::IButton* /*button*/) {}
    virtual void returnFromAway(int /*ctrlId*/) {}
    virtual void lobbyButtonClicked(bool /*home*/) {}
    virtual void sendChatButtonClicked() {}
    virtual void seatClicked(uint64_t /*seat*/) {}
    virtual void addMoneyButtonClicked() {}
    virtual void tabButtonClicked(scl::IButton* button);
    virtual void replayButtonClicked() {}
    virtual void emoticonsButtonClicked() {}
    virtual void joinWaitListButtonClicked() {}
    virtual void leaveWaitListButtonClicked() {}
    virtual void standUpButtonClicked() {}
    virtual void combinationsHelpButtonClicked() {}
    virtual void goToAway() {}
    virtual void rabbitHuntingButtonClicked() {}
    virtual void tableSkinsButtonClicked() {}
    virtual void takeRandomSeat(int /*attempt*/) {}
    virtual void playerMenuButtonClicked(uint64_t /*seat*/) {}
    virtual void resumeClubButtonClicked() {}
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    virtual bool gameCheckBoxClicked(scl::ICheckBox* box) = 0;
    void richEditTextChanged(scl::IRichEdit* /*sender*/) override {}
    virtual void optionMenuItemClicked(int /*commandId*/) {}
    virtual void transferMenuItemClicked(uint64_t /*seat*/) {}
    void comboBoxSelectionChanged(scl::IComboBox* /*box*/, int /*index*/) override {}
    virtual void tableClicked(const scl::CPoint& /*point*/) {}
    virtual void seatDoubleClicked(const scl::CPoint& /*point*/, bool /*left*/, bool /*right*/) {}
    virtual bool handleGameHotKey(int /*key*/, int /*modifiers*/, const lum::base::CStringUtf8& /*text*/)
    {
        return false;
    }
    virtual void sceneMouseDragged(const scl::CPoint& /*point*/) {}
    virtual bool closePanelsOutside(const scl::CPoint& point);
    virtual void sceneMousePressed(const scl::CPoint& /*point*/) {}
    virtual void onNTPlayerSeated(const cdm::CNotification* notification);
    virtual void onNTCustomTextMessage(const cdm::CNotification* notification);

    // --- overrides of the bases ---
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;
    void formMoved(const scl::CPoint& oldPos, const scl::CPoint& newPos) override;
    void onTimerFired(scl::CTimer* timer) override;
    void buttonClicked(scl::IButton* button) override;

    // --- notifications, table events, timers, reconnection, rebuys and tournament end ---
    static constexpr int kTableStateTimer = 1079;
    static constexpr int kLevelAnnouncementTimer = 1081;
    static constexpr int kPopupInfoTimer = 9080;
    static constexpr int kRebuyStatusTimer = 9081;
    static constexpr int kStatisticsTimer = 9084;
    static constexpr int kFirstChatReportTimer = 10001;
    static constexpr int kMessageBoxCloseTimer = 10080;
    // Seam: the wall clock of the anti-bot wait, in microseconds (none: the system clock).
    static void setWallClockSource(std::function<int64_t()> source);

    // The dispatcher: this window's handler first, then the base's routing while the window lives.
    void handleNotification(const cdm::CNotification* notification) override;
    void onTableServerConnected(const cdm::CNotification* notification);
    void onTableServerDisconnected(const cdm::CNotification* notification);
    void handleTableClosedMessage();
    void showServerNotice(const Poker::CMessage& message);
    void applyGoToTable(const Poker::CMessage& message);
    void showBountyMessage(const lum::base::CStringUtf8& text);
    void showPocketCardsPrizeMessage(const lum::base::CStringUtf8& text);
    void showTournamentPocketCardsPrizeMessage(const lum::base::CStringUtf8& text);
    void showTournamentEndWithPrizeMessage();
    // A tournament end without prize whose text the manager stored as the closed caption.
    void onTournamentEndWithoutPrize();
    void appendTournamentLevelText(lum::base::CStringUtf8& text) const;
    lum::base::CStringUtf8 formatTournamentBlindsLine(const lum::base::CStringUtf8& format,
                                                      const lum::base::CStringUtf8& currentTitle,
                                                      const lum::base::CStringUtf8& nextTitle) const;
    void onDrawingGameStateChanged(bool redraw) override;
    // The base's controls, then the wait-list and rebuy buttons.
    void EnableControls() override;
    bool isAnimationAllowed() const override;
    void onMoveTimeExpired();
    // Wait list and rebuys.
    void updateWaitListControls();
    void updateWaitListLabel();
    bool canRebuy() const;
    bool canDoubleRebuy() const;
    bool canAddOn() const;
    void updateRebuyButtons();
    // The action a rebuy button stands for: 'R', '2', 'A' or 7 (leave the tournament); 0: none.
    int rebuyButtonAction(const scl::IButton* button) const;
    // The same for rebuy button 1, 2 or 3 (index 0 .. 2).
    int rebuyButtonActionAt(int index) const;
    void reuseForReentry(uint32_t playerEntryIdx);
    void setPreventLeaveTable(bool prevent) { m_preventLeaveTable = prevent; }
    // Tournament end, club pause and entries.
    bool pauseInfoText(const CClientGameStateBase& state, lum::base::CStringUtf8& text) override;
    bool findOwnTablePlayerRecord(Poker::CTablePlayerInfo& record) const;
    bool ownExtraEntryIndex(uint64_t& index) const;
    bool firstLeftEntryIndex(uint64_t& index) const;
    void topUpSeatCash();
    // The table's own auto-rebuy choice (the amount in big blinds).
    void setAutoRebuy(bool enabled, int64_t amountInBigBlinds)
    {
        m_autoRebuyEnabled = enabled;
        m_autoRebuyAmount = amountInBigBlinds;
    }
    // The own seat as the application manager's seating handlers read it.
    bool ownSessionSeat(int32_t& seatIdx, bool& temporarilyDisconnected, bool& away) const;
    // What the tests read.
    bool isConnectionLost() const { return m_disconnectDetected; }
    bool isTableClosed() const { return m_tableClosedHandled; }
    bool tournamentEndShown() const { return m_tournamentEndShown; }
    bool tournamentSeated() const { return m_tournamentSeated; }
    int reentryOfferGameId() const { return m_reentryOfferGameId; }
    void setTableClosedText(const lum::base::CStringUtf8& text) { m_tableClosedText = text; }
    void setTableClosedCaption(const lum::base::CStringUtf8& text) { m_tableClosedCaption = text; }
    const std::vector<Poker::CPlayerStatisticInfo>& playersStatistic() const { return m_playersStatistic; }
    scl::IStatic* tableMessageLabel() const { return pauseInfoLabel(); }

    // Steps other parts of the window fill (the window's seat dialog, chat, level texts, sit-out
    // box, anti-bot prompt and announcements).
    virtual void showSitDownDialog(const CTableBuyInRange& /*range*/) {}
    virtual void handleChatMessage(const Poker::CMessage& message);
    virtual void updateTournamentLevelTexts();
    virtual void applySitOutCheckbox() {}
    virtual void showAntiBotPrompt(int /*attemptsLeft*/) {}
    virtual void showAnnouncement(const lum::base::CStringUtf8& text);
    virtual void updateSharePrizeTexts();

protected:
    CTableDialogCommon(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                       gui::CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table);

    ITableWindowServices* services() const;
    bool isTournament() const { return m_tableInfo.m_tour != 0; }
    bool isChineseGame() const;
    int32_t gameType() const;
    // Places the child panels again (a move or resize of the window).
    void placeChildPanels();
    // Closes (result -1) every child panel the keep rule does not name.
    void closePanelsExcept(const std::function<bool(gui::IPokerPanel*)>& keep);
    static ETablePanelKind panelKind(gui::IPokerPanel* panel);
    static bool hasWindowOf(const scl::IWindow* window);

    // Table 1 .. 6 of the skin's controls.
    void loadTopBar();
    void loadChatAndTabsContent();
    void loadActionButtons();
    void loadRebuyAndClock();
    void loadTabs();
    void readSkinAttributes();
    void loadClubControls(bool first);
    void loadPrizePoolAndMiniGames();
    bool mayConfirmBuyIns() const;
    // The drawing brought to the current game state without animation (at start-up).
    void applyCurrentDrawingState();
    lum::base::CStringUtf8 textIfAny(const char* id) const;
    void setInfoTip(scl::IWindow* control, const lum::base::CStringUtf8& id);

    cdm::CServerRef m_serverRef;
    bool m_reconnectDetected = false;
    bool m_disconnectDetected = false;
    bool m_hideCheckBoxesOnAction = false;
    bool m_hideTabsOnAction = false;
    int m_actionButtonsAlignment = 1;
    bool m_seatCashDialogOpen = false;
    bool m_returnCashDialogShown = false;
    bool m_tournamentEndShown = false;
    bool m_buyInForNewSeat = false;
    bool m_forceBuyInDialog = false;
    bool m_seatRotationApplied = false;
    uint64_t m_takingSeatIndex = kNoSeat;
    int m_checkCallMode = 0;
    int64_t m_armedMaxBet = 0;
    int m_emptyStackGameId = 0;
    int m_reentryOfferGameId = 0;
    bool m_tournamentSeated = false;
    int m_antiBotAttemptsLeft = 3;
    int64_t m_antiBotStartTime = 0;
    bool m_rebuyTimerShown = false;
    bool m_statisticsTimerStarted = false;
    bool m_seatDoubleClicked = false;
    bool m_cardsPlacedByClick = false;
    bool m_clubResumeNotAllowed = false;
    bool m_clubCheckDone = false;
    utils::CChatHistory m_chatHistory;
    std::unique_ptr<utils::CTableStatisticsWriter> m_statisticsPresenter;
    std::unique_ptr<utils::CTableInformationWriter> m_tableInfoPresenter;
    scl::CPoint m_leftPressPoint{-1, -1};
    scl::CPoint m_rightPressPoint{-1, -1};
    std::list<Poker::CChatMessageInfo> m_chatMessages;
    std::map<lum::base::CStringUtf8, scl::CImage> m_bankUpCharacters;

    std::unique_ptr<scl::IButton> m_btnGoto, m_btnHome, m_btnBack, m_btnBackAnywhere, m_btnStandUp,
        m_btnConfirmPlaying, m_btnTakeRandomSeat, m_btnSitOut, m_btnMenu, m_btnAccount, m_btnWallet,
        m_btnTournamentInfo, m_btnTableInfo, m_btnExpandChat, m_btnExpandChatWithIndicator,
        m_btnExpandLobbyChat, m_btnExpandTableChat;
    scl::CButtonsGroup m_chatSourceButtons;
    std::unique_ptr<scl::IButton> m_btnRabbitHunting, m_btnRequestAction, m_btnAddMoney, m_btnReplay,
        m_btnResumeClub;
    std::unique_ptr<scl::IStatic> m_lblLobbyChatUnread, m_lblTableChatUnread;
    std::unique_ptr<scl::IRichEdit> m_chatWindow, m_lobbyChatWindow, m_chatEdit;
    std::unique_ptr<scl::IButton> m_btnEmoticons;
    std::unique_ptr<scl::ICheckBox> m_chkDealerChat;
    std::unique_ptr<scl::IRichEdit> m_noteWindow;
    std::unique_ptr<scl::IComboBox> m_cmbPlayers;
    std::unique_ptr<scl::IRichEdit> m_statWindow;
    std::unique_ptr<scl::IButton> m_btnResetStat;
    std::unique_ptr<scl::IRichEdit> m_infoWindow;
    std::vector<std::unique_ptr<gui::CWidgetActionButton>> m_actionButtons;
    std::unique_ptr<scl::IButton> m_btnRebuyAddon1, m_btnRebuyAddon2, m_btnRebuyAddon3;
    std::unique_ptr<scl::ICheckBox> m_chkSitOut;
    std::unique_ptr<scl::IStatic> m_hintSitDown, m_lblLevelTitle, m_lblLevel, m_lblCurBlindTitle,
        m_lblCurBlind, m_lblNextBlindTitle, m_lblNextBlind, m_lblLevelTimeTitle, m_lblLevelTime,
        m_lblBreakTimeTitle, m_lblBreakTime, m_lblPlayTime, m_lblLateRegistrationTime, m_popupInfo;
    scl::CButtonsGroup m_tabButtons;
    std::unique_ptr<scl::IButton> m_btnTabChat, m_btnTabNotes, m_btnTabStat, m_btnTabInfo, m_btnJoinWaitList,
        m_btnLeaveWaitList;
    std::unique_ptr<scl::IStatic> m_lblWaitListState;
    std::unique_ptr<scl::ICheckBox> m_chkAutoRebuy, m_chkAutoRebuy2x, m_chkAutoAddon;
    std::unique_ptr<scl::IStatic> m_lblRebuyTimerTitle, m_lblRebuyTimer, m_lblRebuyNumberTitle,
        m_lblRebuyNumber;
    std::unique_ptr<scl::ICheckBox> m_chkSound, m_chkSharePrize;
    std::unique_ptr<scl::IStatic> m_lblSharePrizeComment, m_lblSharePrize, m_lblReadyToSharePrizeComment,
        m_lblReadyToSharePrize;
    std::unique_ptr<scl::IButton> m_btnTableSkins;
    uint64_t m_hoveredSeat = kNoSeat;
    std::list<gui::IPokerPanel*> m_panels;
    std::unique_ptr<scl::IStatic> m_lblClubAutoResumeTitle;
    bool m_autoRebuyEnabled = false;
    int64_t m_autoRebuyMinLimit = 0;
    int64_t m_autoRebuyAmount = 0;
    bool m_askBuyInOnce = false;
    lum::base::CStringUtf8 m_tableClosedText;
    lum::base::CStringUtf8 m_tableClosedCaption;
    std::unique_ptr<scl::IStatic> m_stConnectionState;
    gui::IActionButton* m_timeBankButton = nullptr;
    std::unique_ptr<scl::IButton> m_btnAuthorizedToBuyIn;
    std::unique_ptr<scl::IStatic> m_lblAuthorizedToBuyInNotice, m_lblPrizePool;
    std::unique_ptr<scl::IButton> m_btnGameResults;
    std::unique_ptr<scl::ICheckBox> m_chkInsurance;
    bool m_hasChatSelectorPanel = false;
    int m_unreadTableChatCount = 0;
    int m_chatLineCount = 0;
    std::unique_ptr<utils::CLobbyChatProcessor> m_lobbyChatProcessor;
    std::unique_ptr<scl::IButton> m_btnRebuyThreshold, m_btnShowMiniGames, m_btnHideMiniGames;
    gui::IPokerDialog* m_casinoMiniGamesDialog = nullptr;
    bool m_preventLeaveTable = false;
    // Which of the statistics tab's followers moved into its place at the last load.
    bool m_statisticsTabRemoved = false;
    // --- notifications, events, timers, rebuys and tournament end ---
    void dispatchNotification(const cdm::CNotification* n);
    void onNTMessage(const cdm::CNotification* n);
    void onNTReserveSeatReply(const cdm::CNotification* n);
    void onBuyInRangeResponse(const cdm::CNotification* n);
    void onPlayerStatisticResponse(const cdm::CNotification* n);
    void onChatResponse(const cdm::CNotification* n);
    void onSpinRegistrationResponse(const cdm::CNotification* n);
    void onPlayResponse(const cdm::CNotification* n);
    void onNTTournamentLevelUpdate(const cdm::CNotification* n);
    void onNTGameUpdated(const cdm::CNotification* n);
    void onNTPlayerInTournamentStatus(const cdm::CNotification* n);
    void onNTAutoRebuyRequestDone(const cdm::CNotification* n);
    void onNTAutoRebuyOptionsChanged(const cdm::CNotification* n);
    void onNTRebuyResult(const cdm::CNotification* n);
    void onNTGameEventsShifted(const cdm::CNotification* n);
    void onNTGameNew(const cdm::CNotification* n);
    void onNTGameNewRound(const cdm::CNotification* n);
    void onNTLobbyCustomTextMessage(const cdm::CNotification* n);
    void onNTPlayerNoteChanged(const cdm::CNotification* n);
    void onClubTableParticipationRequestNotify(const cdm::CNotification* n);
    void focusChatEdit();
    void forgetOwnSeat();
    void resolveServerRef();
    void showTableMessage(const lum::base::CStringUtf8& text);
    void hideTableMessage();
    void onWatchdogTick();
    void onMessageBoxCloseTimer();
    void enableAutoBoxes();
    int64_t wallClockMicroseconds() const;
    // A box of the skin node through the factory (a plain information box without one).
    void showSkinnedBox(const lum::base::CStringUtf8& node, const lum::base::CStringUtf8& text,
                        const lum::base::CStringUtf8& caption, const lum::base::CStringUtf8& settingsKey,
                        const lum::base::CStringUtf8& checkText, std::function<void(int)> callback);
    lum::base::CStringUtf8 levelAnnouncement(const cdm::CTournamentLevelInfo& level) const;

    std::vector<Poker::CPlayerStatisticInfo> m_playersStatistic;
    lum::base::CStringUtf8 m_levelAnnouncement;
    bool m_tableClosedHandled = false;
    QPointer<QWidget> m_pendingFocusWidget;
    // The action of each rebuy button beside its caption.
    std::map<const scl::IButton*, int> m_rebuyButtonActions;

    // --- chat, texts and the avatar menu ---
public:
    static constexpr int kTournamentClockTimer = 9079;
    static constexpr int kNoteEditTimer = 9083;
    static constexpr int kDealerBalloonTimer = 6354;
    static constexpr int kFirstSeatBalloonTimer = 9085;
    static constexpr int kSeatBalloonTimers = 10;
    static constexpr int kBalloonMs = 5000;
    static constexpr size_t kChatMessagesKept = 100;
    static constexpr int kChatRefillLines = 150;
    // Seam: the random part (0 .. 4999 ms) of the statistics timer's period (none: a random number).
    static void setStatisticsSpreadSource(std::function<int()> source);
    // The avatar menu, made anew at every skin load.
    void buildAvatarContextMenu();
    scl::IMenu* contextMenu() const { return m_contextMenu.get(); }
    // The chat window rewritten from the kept records.
    void refillChatWindow();
    bool isEmoticonsEnabled() const;
    // The countdown of the tournament's next event (play, rebuy, break, late registration).
    void updateClockLabels();
    void addChatMessage(const Poker::CChatMessageInfo& message);
    // The popup text for the interval (0: until hidden).
    void showPopupText(const lum::base::CStringUtf8& text, int intervalMs);
    void hidePopupText();
    // 11765 (table chat) or 11766 (lobby chat).
    void selectChatSource(int sourceId);
    void savePendingNote();
    void startStatisticsTimer();
    // The clock, note and balloon timers (false: not one of them).
    bool handleChatTimer(int id);
    const std::list<Poker::CChatMessageInfo>& chatMessages() const { return m_chatMessages; }
    int unreadTableChatCount() const { return m_unreadTableChatCount; }
    int chatLineCount() const { return m_chatLineCount; }
    bool statisticsTimerStarted() const { return m_statisticsTimerStarted; }
    // Another player's line came while no chat panel showed; the expand button opening the chat
    // puts it out. (The button's control tag holds its skin node, so the state is kept here.)
    bool chatIndicatorLit() const { return m_chatIndicatorLit; }

protected:
    // The chat panel the expand-chat button opened, when it shows.
    bool isChatPanelOpen() const;
    void setClockText(scl::IStatic* label, const char* titleId, int32_t seconds);
    void showSeatBalloon(const Poker::CChatMessageInfo& record, const lum::base::CStringUtf8& text);
    void clearSeatBalloon(int sceneSeat);
    void clearDealerBalloon();

    std::unique_ptr<scl::IMenu> m_contextMenu;
    bool m_chatIndicatorLit = false;
};

} // namespace Poker::forms
