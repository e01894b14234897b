#pragma once
// The part of the table window the poker and rummy windows share: the common controls of the
// table skin (top bar, chat, notes, statistics and information tabs, tournament, rebuy, wait-list
// and club controls, the action buttons), the game server that hosts the table, the child panels
// opened on it, the one-second watchdog timer and the virtual operations through which the two
// windows supply their game-specific behaviour. Abstract; GUI thread only.

#include "forms/table/play/itablecontrolsservices.h"
#include "forms/table/seat/ctablebuyinrange.h"
#include "forms/table/window/itableroadservices.h"
#include "forms/table/window/itablewindowservices.h"

#include "cdm/stores/ccurrencies.h"
#include "cdm/stores/cserverref.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamententrystatus.h"
#include "gui/cpokerdialogsholder.h"
#include "records/player/cplayerstatisticinfo.h"
#include "records/room/cchatmessageinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/imenu.h"
#include "scl/ui/irichedit.h"
#include "table/chat/chathistory.h"
#include "table/ctabledialogbase.h"

#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Poker::cc
{
struct CGameOptionValues;
class CAppGameOptions;
class INetworkClientEvents;
} // namespace Poker::cc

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

struct CSeatCashResult;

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
    // The own seat alone at a cash table reads the waiting text.
    bool waitingForPlayersShown() const { return m_waitingForPlayersShown; }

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
    virtual void clearSitOutCheckbox();
    virtual void getAutoActionOptions(lum::base::CStringUtf8& options) const;
    virtual void setAutoActionOptions(const lum::base::CStringUtf8& options);
    virtual void afterLoadSkin() {}
    // Keeps the casino mini-games dialog beside the table.
    virtual void placeCasinoMiniGamesDialog();
    virtual lum::base::CStringUtf8 leaveConfirmationText() const;
    // The next close takes the leave question as answered Yes (the exit panel asked it).
    void setLeaveAnswered() { m_leaveAnswered = true; }
    int getSinkCode() override { return 552; }
    virtual void onServerTextMessage(const cdm::CNotification* notification);
    void onRequestFailed(const cdm::CNotification* notification) override;
    virtual bool isOwnRequestResult(const cdm::CNotification* notification) const;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    virtual void showAutoActionBoxes(bool show) = 0;
    virtual void dropDraggedCard(bool cancel, const scl::CPoint& point);
    virtual void updateSeatOptionControls() = 0;
    virtual bool updateBackButton();
    virtual void onGameActionsChanged();
    virtual bool performAutoAction() = 0;
    // The server refused the window's "PlayEx".
    virtual void onPlayActionRefused() {}
    virtual void checkSeatCashTopUp() = 0;
    virtual void checkTournamentReentry();
    virtual void tournamentHookA() {}
    virtual void tournamentHookB() {}
    virtual void reclaimSeat();
    virtual void updateActionButtonEnabled(gui::IActionButton* button) = 0;
    virtual void hideActionControls();
    virtual bool performPlayerAction(int action, bool confirm, bool automatic) = 0;
    // The context menu's item states and seats for the point, unless it is open.
    virtual void updateContextMenu(const scl::CPoint& point);
    virtual void clearAutoActionCheckboxes() = 0;
    virtual void SetActionControls(bool silent);
    virtual void UpdateAutoActionCheckboxes() = 0;
    virtual void updateStandUpButton();
    virtual void onLobbyStateUpdated() {}
    virtual void updateRebuyPanel();
    virtual void selectSideTab(int tabId);
    virtual void updateWithDrawingGameState(bool redraw, bool animate);
    virtual void sitOutBoxClicked(scl::ICheckBox* box, bool checked);
    virtual void commonCheckBoxClicked(scl::ICheckBox* box);
    virtual void requestExtraEntry();
    // "SitDown" for the seat being taken, paid by the table's club at a club table.
    virtual void sitDown(bool useConversion, const cdm::CCurrencyExchangeRateInfoEx& rate,
                         uint32_t entryCount, int64_t amount, const lum::base::CStringUtf8& password);
    virtual bool isSelectionResetNeeded() const;
    virtual void onTableEvent(const Poker::CMessage& message);
    virtual void onGameWaitStarted();
    virtual void onGameDealStarted() {}
    virtual void onGameShowDownStarted();
    virtual void onGameShowResultsStarted();
    void setSound(bool value) override;
    void setDisableStatistics(bool value) override;
    void setDisableDealerChatMessages(bool value) override;
    virtual void menuButtonClicked();
    virtual void accountButtonClicked();
    virtual void walletButtonClicked();
    // The tournament's and the table's information lists, each a toggle.
    virtual void tournamentInfoButtonClicked();
    virtual void tableInfoButtonClicked();
    virtual void expandChatButtonClicked(bool /*expand*/) {}
    virtual void actionButtonClicked(int action);
    virtual void rebuyAddonButtonClicked(scl::IButton* button);
    virtual void returnFromAway(int ctrlId);
    virtual void lobbyButtonClicked(bool straightToLobby);
    virtual void sendChatButtonClicked();
    virtual void addMoneyButtonClicked();
    virtual void tabButtonClicked(scl::IButton* button);
    virtual void replayButtonClicked() {}
    virtual void emoticonsButtonClicked();
    virtual void joinWaitListButtonClicked();
    virtual void leaveWaitListButtonClicked();
    virtual void standUpButtonClicked();
    virtual void combinationsHelpButtonClicked();
    virtual void goToAway();
    virtual void rabbitHuntingButtonClicked();
    virtual void tableSkinsButtonClicked();
    virtual void playerMenuButtonClicked(uint64_t seat);
    virtual void resumeClubButtonClicked();
    virtual void seatClicked(uint64_t seat);
    virtual void takeRandomSeat(int attempt);
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    virtual bool gameCheckBoxClicked(scl::ICheckBox* box) = 0;
    // The game's own buttons, after the common ones; true when the button was one of them.
    virtual bool gameButtonClicked(scl::IButton* /*button*/) { return false; }
    virtual void optionMenuItemClicked(int commandId);
    // An option the table menu toggles has one stored value: its settings key is written and the
    // application's options take it, telling every listening window (the lobby's menu and the
    // options dialog read the same); a window that does not listen follows by itself.
    void storeTableOption(const char* key, bool value, void (cc::CAppGameOptions::*shared)(bool),
                          void (gui::CGameOptionsHolder::*own)(bool));
    void richEditTextChanged(scl::IRichEdit* sender) override;
    // The cashier's transfer page with the nick of the seat's player.
    virtual void transferMenuItemClicked(uint64_t seat);
    void comboBoxSelectionChanged(scl::IComboBox* box, int index) override;
    virtual void tableClicked(const scl::CPoint& /*point*/) {}
    virtual void seatDoubleClicked(const scl::CPoint& point, bool left, bool right);
    virtual bool handleGameHotKey(int /*key*/, int /*modifiers*/, const lum::base::CStringUtf8& /*text*/)
    {
        return false;
    }
    virtual void sceneMouseDragged(const scl::CPoint& /*point*/) {}
    virtual bool closePanelsOutside(const scl::CPoint& point);
    virtual void sceneMousePressed(const scl::CPoint& /*point*/) {}
    virtual void onNTPlayerSeated(const cdm::CNotification* notification);
    virtual void onNTCustomTextMessage(const cdm::CNotification* notification);
    // A jackpot won at this table (the poker window tells it in a box).
    virtual void onNTJackpotAwarded(const cdm::CNotification* /*notification*/) {}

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
    // The spin-and-go prize draw as a child panel, the window brought forward (lobbygames/tablespindraw.cpp).
    void showSpinAndGoSlotMachinePanel(int64_t wonPrizePool, const std::vector<int64_t>& possiblePrizePools);
    // The draw's panel closed: the table's own spin-and-go look again (prize-pool label included).
    void spinAndGoDrawClosed();
    // A tournament end without prize whose text the manager stored as the closed caption.
    void onTournamentEndWithoutPrize();
    // The manager's tournament result for this window's entry: with a prize the tournament-end
    // box; without one the text in an information box, kept in place of the table-closed box.
    void showTournamentResult(const lum::base::CStringUtf8& text, bool withPrize);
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
    virtual void showSitDownDialog(const CTableBuyInRange& range);
    virtual bool applySitOutCheckbox();
    virtual void showAntiBotPrompt(int attemptsLeft);
    virtual void handleChatMessage(const Poker::CMessage& message);
    // A line of the dealer in the table's chat and balloon, written by the window itself.
    void addDealerLine(const lum::base::CStringUtf8& text);
    // While the prompt is open: a hand of the player's the room folded is told in the dealer's line.
    void tellAntiBotFold();
    virtual void updateTournamentLevelTexts();
    bool tournamentLevelBlinds(int64_t& smallBlind, int64_t& bigBlind) const override;
    virtual void showAnnouncement(const lum::base::CStringUtf8& text);
    virtual void updateSharePrizeTexts();

protected:
    CTableDialogCommon(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                       gui::CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table);

    ITableWindowServices* services() const;
    // The application's game options the windows start from (the seam's, else the manager's).
    static const cc::CGameOptionValues* appGameOptionValues();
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
    bool m_loginRefusalTold = false;
    bool m_disconnectDetected = false;
    bool m_hideCheckBoxesOnAction = false;
    bool m_hideTabsOnAction = false;
    int m_actionButtonsAlignment = 1;
    bool m_seatCashDialogOpen = false;
    // Chips the room took for the own seat during the hand of m_chipsOnTheWayGame: they reach the
    // seat before the next hand.
    int64_t m_chipsOnTheWay = 0;
    uint32_t m_chipsOnTheWayGame = 0;
    std::vector<int64_t> m_topUpsAsked; // not answered yet
    bool m_returnCashDialogShown = false;
    bool m_tournamentEndShown = false;
    bool m_buyInForNewSeat = false;
    bool m_forceBuyInDialog = false;
    bool m_seatRotationApplied = false;
    uint64_t m_takingSeatIndex = kNoSeat;
    int m_checkCallMode = 0;
    int64_t m_armedMaxBet = 0;
    int m_emptyStackGameId = 0;
    // The add-chips dialog was offered for a stack below the table's minimum buy-in (until the
    // stack is back at the minimum).
    bool m_shortStackOffered = false;
    // The open add-chips dialog is that offer, not one the player asked for with the button.
    bool m_addChipsOfferOpen = false;
    int m_reentryOfferGameId = 0;
    bool m_tournamentSeated = false;
    int m_antiBotAttemptsLeft = 3;
    int64_t m_antiBotStartTime = 0;
    // While this window's prompt is open: the last hand whose fold was told in the dealer's line,
    // or one already folded when the prompt came (0: none).
    bool m_antiBotPromptOpen = false;
    uint32_t m_antiBotPromptHand = 0;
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
    // The last press fell on a shown panel (which may have closed on it): its release is the panel's.
    bool m_pressOnPanel = false;
    // The level blinds the table's texts show (a blinds raise draws them again).
    bool m_waitingForPlayersShown = false;
    int64_t m_captionSmallBlind = -1;
    int64_t m_captionBigBlind = -1;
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
    int m_connectionQualityShown = -1; // the level m_stConnectionState shows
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
    bool m_leaveAnswered = false;
    // Which of the statistics tab's followers moved into its place at the last load.
    bool m_statisticsTabRemoved = false;
    // --- notifications, events, timers, rebuys and tournament end ---
    void dispatchNotification(const cdm::CNotification* n);
    void onNTMessage(const cdm::CNotification* n);
    void onNTReserveSeatReply(const cdm::CNotification* n);
    void onBuyInRangeResponse(const cdm::CNotification* n);
    void onPlayerStatisticResponse(const cdm::CNotification* n);
    void onChatResponse(const cdm::CNotification* n);
    // A refused login at the table's game server, told to the player.
    void onGameLoginResponse(const cdm::CNotification* n);
    // Shows the table's server's kept refusal of the login once, when the table stays empty for it.
    void tellRefusedLogin();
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
    // Takes the turn (whoever is to act) and its clock from the drawn state while the game server
    // is away.
    void withdrawTurns();
    void resolveServerRef();
    void showTableMessage(const lum::base::CStringUtf8& text);
    void hideTableMessage();
    // A cash table's own seat alone at the table reads the waiting text until a second player sits.
    void updateWaitingForPlayers();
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

    // --- closing, menu commands and hot keys ---
public:
    static constexpr int kNotesTabId = 11718;
    static constexpr int kChatReportMs = 300000;
    // Closing: the leave question for a seated player (7 closes at once), then the clean-up.
    bool formMayClose() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    // Moves the mouse onto the window when the hot-key option asks for it.
    void bringToFront() override;
    void updateMiniGamesButtons();
    // "/btn-show-mini-games" (after a login) opens the casino mini-games beside the table,
    // "/btn-hide-mini-games" closes them.
    void toggleCasinoMiniGames(int controlId);
    // Menu commands of the context menu and the player menu; the item's datum is the seat.
    void menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId) override;
    void runMenuCommand(int commandId, int64_t datum);
    // The commands that set a player's own marks (backlight colours, hidden avatar and chat
    // balloons, blocked chat), by player id: they also reach a player who has left his seat.
    // False for any other command.
    bool runPlayerMenuCommand(int commandId, uint32_t player);
    // The data model's logged-in flag, as the window's services tell it.
    bool isPlayerLoggedIn() const;
    void reportPlayerChat(uint64_t seat);
    void chooseBacklightColor(uint64_t seat);
    void toggleFavoriteSeat(uint64_t seat);
    // The chat report's HTTP answer: the busy cursor goes, a box tells the result.
    void chatReportComplete(bool success);
    // The colour of a backlight command: the skin's "/avatar_backlight_colors", else built in.
    uint32_t backlightColor(int commandId) const;
    // Option reactions.
    // Hot keys switched on while the program left the keyboard in the empty chat field take it
    // back for the window, so the next key is a hot key and not a letter of the chat line.
    void setTableHotKeys(const cc::CTableHotKeys& hotKeys) override;
    void setHidePlayerAvatar(uint32_t playerId, bool hide) override;
    void setPlayerAvatarBacklight(uint32_t playerId, uint32_t color) override;
    void removePlayerAvatarBacklight(uint32_t playerId) override;
    void setHidePlayerPopupChatMessages(uint32_t playerId, bool hide) override;
    void setBlockPlayerChatMessages(uint32_t playerId, bool block) override;
    // Hot keys: panels that hold the keyboard, then the layout keys, then the game keys and the
    // dialog's own key handling.
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;
    virtual bool handleUnhandledKey(int key, int modifiers, const lum::base::CStringUtf8& text,
                                    unsigned nativeKey);
    virtual bool handleLayoutHotKey(int key, int modifiers, const lum::base::CStringUtf8& text,
                                    unsigned nativeKey, const cc::CTableHotKeys& hotKeys,
                                    const QKeySequence& pressed);
    // The first action button whose action is the code; null when none.
    gui::IActionButton* findActionButton(int action) const;
    // A stored hot key (portable text) equals the pressed sequence; an empty one never does.
    static bool isSameHotKey(const lum::base::CStringUtf8& stored, const QKeySequence& pressed);

protected:
    // The seat of the player in the drawing state; kNoSeat when not at the table.
    uint64_t seatOfPlayer(uint32_t playerId) const;
    uint32_t playerAtSeat(uint64_t seat) const;
    // The balloon of the seat (a seat of the table's record, not of the scene).
    void clearPlayerSeatBalloon(uint64_t seat);
    void redrawSeatAvatar(uint64_t seat, uint32_t color);
    // The chat report's HTTP listener (made on the first report).
    std::shared_ptr<cc::INetworkClientEvents> m_chatReportListener;
    // --- button roads ---
public:
    static constexpr int kNoteSaveTimer = 9083;
    static constexpr int kNoteSaveMs = 5000;
    // Seat cash for a seated player at a cash table; a rebuy or double rebuy after a question.
    void addMoney();
    void confirmRebuy();
    void confirmDoubleRebuy();
    void formActivated() override;
    void formDeactivated() override;
    // The previous-hand links open the replay of the table's last finished hand.
    bool hyperLinkClicked(scl::IHyperLink* link) override;
    // The panel of the kind a button opened while the window lists it, closing or not (null: none).
    gui::IPokerPanel* roadPanel(ETableRoadPanel kind) const;

protected:
    ITableRoadServices* roadServices() const;
    // True when logged in; else the login dialog, and once confirmed the call runs after the login.
    bool loginFirst(const std::function<void()>& again);
    // Opens the kind's panel, or closes it with 0 when one is open (false: none made).
    bool toggleRoadPanel(ETableRoadPanel kind, uint64_t seat);
    void closeRoadPanel(ETableRoadPanel kind);
    void sendRebuyOrLeave(int action);
    void standUpNow();
    void joinWaitList(const lum::base::CStringUtf8& password);

    std::map<ETableRoadPanel, gui::IPokerPanel*> m_roadPanels;
    // --- taking a seat and the mouse ---
public:
    static constexpr int kRandomSeatRetryMs = 50;
    static constexpr int kRandomSeatTries = 100;
    static constexpr int kRandomSeatTimer = 9120;
    // Seat 255: any free seat. knownSeat: the seat was reserved for the player.
    void takeSeat(uint64_t seat, bool knownSeat);
    // A new seat at a real-money cash table that the player's limits forbid: the refusal shown,
    // before any seat is held or money asked; true then.
    bool seatRefusedByLimits();
    bool canRequestAction() const;
    // "/btn-request-action": "RequestAction" while canRequestAction holds.
    void requestActionButtonClicked();
    bool canAddChips() const;
    bool canReturnSeatCash() const;
    // Command 41713: the seat cash return dialog over the window; after OK "TableMoneyReturn" goes.
    void returnSeatCashClicked();
    // The quick-seating buy-in: the big blinds times the stake unit, within the range (a negative
    // maximum: none).
    static int64_t quickSeatingAmount(int64_t stakeUnit, int64_t amountInBb, const CTableBuyInRange& range);
    // The seat-cash dialog of a buy-in or of adding chips closed.
    void seatCashDialogClosed(const CSeatCashResult& result);
    // A "SitDown" of this window refused: chips to add to the own seat refused with any code, told
    // in the skin's words; a buy-in refused with code 1 or 6, its text shown and the buy-in asked
    // again with the dialog. True when it was one.
    bool handleSitDownRefused(const cdm::CNotification* notification);
    // The room's answer to a "SitDown" of this window: chips it took for the own seat are on their
    // way until the next hand; a refusal the notification sink does not report goes to
    // handleSitDownRefused.
    void onSitDownResponse(const cdm::CNotification* notification);
    // The request adds chips to the player's own seat: one of the window's top-ups (noted as it
    // goes), not a buy-in.
    bool isOwnSeatTopUp(const Poker::CMessage* request) const;
    // Notes a top-up of the amount the window sends, and forgets one when it is answered.
    void noteTopUpAsked(int64_t amount) { m_topUpsAsked.push_back(amount); }
    void forgetTopUpAsked(int64_t amount);
    // Why the room refused to add the amount, in the skin's words: more than the balance, beyond
    // the table's maximum with the chips on the seat and on their way, else the room's text.
    lum::base::CStringUtf8 addChipsRefusalText(int64_t amount, const lum::base::CStringUtf8& roomText) const;
    // The requester of the window's "SitDown" requests: the pointer its notification sink routes a
    // refusal by.
    const void* sitDownRequester() const;
    // Whether the player may resume the club table after a buy-in (the pause text shown when not).
    void checkClubResume();
    bool clubResumeNotAllowed() const { return m_clubResumeNotAllowed; }
    bool clubCheckDone() const { return m_clubCheckDone; }
    bool seatCashDialogOpen() const { return m_seatCashDialogOpen; }
    bool buyInForNewSeat() const { return m_buyInForNewSeat; }
    bool addChipsOfferOpen() const { return m_addChipsOfferOpen; }
    bool forceBuyInDialog() const { return m_forceBuyInDialog; }
    bool askBuyInOnce() const { return m_askBuyInOnce; }
    uint64_t takingSeatIndex() const { return m_takingSeatIndex; }
    bool autoRebuyEnabled() const { return m_autoRebuyEnabled; }
    int64_t autoRebuyMinLimit() const { return m_autoRebuyMinLimit; }
    int64_t autoRebuyAmount() const { return m_autoRebuyAmount; }

    // The form's mouse, in window coordinates.
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void mouseReleased(const scl::CPoint& pos, bool left, bool right) override;
    void mouseDoubleClicked(const scl::CPoint& pos, bool left, bool right) override;
    void contextMenuRequested(const scl::CPoint& globalPos, const scl::CPoint& pos) override;
    void formMouseMoved(const scl::CPoint& point, bool anyButton, int modifiers) override;
    virtual void formMousePressed(const scl::CPoint& point, bool left, bool right);
    virtual void formMouseReleased(const scl::CPoint& point, bool left, bool right);
    virtual void formMouseDoubleClicked(const scl::CPoint& point, bool left, bool right);
    virtual void formContextMenu(const scl::CPoint& globalPoint, const scl::CPoint& point);
    // Shows the avatar context menu at the global point.
    virtual void popupContextMenu(const scl::CPoint& globalPoint);
    virtual bool contextMenuShown() const;
    void comboBoxPopupWillShow(scl::IComboBox* box) override;
    void fillPlayersList();
    // The notes tab with the player's note (the players list refreshed, a pending edit saved
    // under the player shown before).
    void showPlayerNote(uint32_t playerId);
    bool hasMovedFromLeftPress(const scl::CPoint& point) const;
    // 0: none, 1: pointing hand over a free seat, 2: over the add-chips area.
    int seatCursorState() const { return m_seatCursorState; }
    void setSeatCursorState(int state);
    uint64_t hoveredSeat() const { return m_hoveredSeat; }
    const scl::CPoint& leftPressPoint() const { return m_leftPressPoint; }
    void setCardsPlacedByClick(bool placed) { m_cardsPlacedByClick = placed; }
    bool seatDoubleClickedFlag() const { return m_seatDoubleClicked; }

protected:
    // The table's last stored game state, else the drawing state.
    CClientGameStateBase currentGameState() const;
    // The seat under the point as the game state's index (255: none).
    uint64_t stateSeatAtPoint(const scl::CPoint& point) const;
    void sitDownAutomatically(int64_t amount, const lum::base::CStringUtf8& password);
    void sitDownAfterPassword(const CSeatCashResult& result);
    // The table password prompt; done hears (accepted, password) once.
    void askTablePasswordThen(std::function<void(bool, const lum::base::CStringUtf8&)> done);
    bool pendingSitDown(uint64_t entryIdx) const;
    // The room still answers an earlier seat click: its reservation, buy-in range or sit-down.
    bool seatRequestPending() const;
    void activateOnHover();

private:
    // A cash table's own seat of the newest state that need not buy in again (an extra entry of a
    // fast-fold table may) and has no "SitDown" pending.
    bool ownCashSeatReady() const;

protected:
    int m_seatCursorState = 0;
    bool m_leftButtonDown = false;
    // A right click asked for the seat-cash dialog of the buy-in that its seat click started.
    bool m_showBuyInDialogOnce = false;
    int m_randomSeatAttempt = 0;
    // --- enabling the controls ---
public:
    // The costly part of EnableControls runs at most this often.
    static constexpr unsigned kEnableControlsIntervalMs = 500;
    static constexpr int kYourTurnSound = 8;
    static constexpr int kAwaySound = 4;
    static constexpr int kBackButtonId = 11613;
    // Player commands of the prize-sharing box.
    static constexpr int32_t kCommandSharePrize = 15;
    static constexpr int32_t kCommandNoSharePrize = 16;
    // Seam: the services of the controls (none: the data model and manager of the session).
    static void
    setControlsServicesSource(std::function<ITableControlsServices*(cdm::IClientSessionState*)> source);

    // The own seat carries the away flag.
    bool isOwnSeatAway() const;
    // Ticks the sit-out box and applies it.
    void sitOutHere();
    bool isSitOutBoxTicked() const;
    // A ticked sit-out box applied on the room's latest state, unless that state has the own seat
    // away already.
    void applySitOutOnRoomState();
    // The tournament level record of the data helper, filled from the store (force: again).
    void refreshTournamentBlinds(bool force);
    // The action buttons back at their skin places, then packed by the skin's alignment.
    void layoutActionButtons();
    // The time bank caption: the seconds, or minutes and seconds, in the skin's format.
    lum::base::CStringUtf8 timeBankText(int seconds) const;
    // The same with the format: one "%" takes the seconds, two take minutes and seconds; a format
    // that is not an integer pattern is logged and "%d:%02d" is used.
    static lum::base::CStringUtf8 formatTimeBank(const lum::base::CStringUtf8& format, int seconds);
    static bool actionHasAmount(int action);
    static bool isInRange(int64_t value, int64_t minimum, int64_t maximum);
    void resetAntiBotWait() { m_antiBotStartTime = 0; }
    int antiBotAttemptsLeft() const { return m_antiBotAttemptsLeft; }
    // One item of the seat context menu as the point leaves it: its text id, enabled and ticked
    // states and the data it carries (a game seat; -1: none).
    struct CContextMenuItemState
    {
        lum::base::CStringUtf8 textId;
        bool enabled = true;
        bool checked = false;
        int64_t data = -1;
    };
    std::vector<CContextMenuItemState> contextMenuStates(const scl::CPoint& point) const;

protected:
    ITableControlsServices* controlsServices() const;
    bool isGameServerConnected() const;
    void enableChatControls();
    void updateTakeRandomSeatButton();
    void updateConnectionState();
    bool hasPendingGameRequest(int typeId, const char* field1, int64_t value1, const char* field2 = nullptr,
                               int64_t value2 = 0) const;
    // A skipped refresh waits for the end of its interval.
    bool m_enableControlsQueued = false;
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
    // Whether the announcements line shows a text (the dealer balloon's place is taken).
    bool popupTextShown() const;
    // Whether a scored hand's results take the felt, where the dealer balloon would stand over them.
    virtual bool resultsShown() const { return false; }
    // 11765 (table chat) or 11766 (lobby chat).
    void selectChatSource(int sourceId);
    void savePendingNote();
    // Whose note the note window shows (0: none).
    uint32_t notePlayerId() const { return m_notePlayerId; }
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
    // The skin's four side tabs are loaded; the statistics tab counts where the game has none and
    // it was taken out.
    bool hasAllSideTabs() const;
    void setClockText(scl::IStatic* label, const char* titleId, int32_t seconds);
    void showSeatBalloon(const Poker::CChatMessageInfo& record, const lum::base::CStringUtf8& text);
    void clearSeatBalloon(int sceneSeat);
    void clearDealerBalloon();
    // Notes the drawn state's turn of the player; whether it is a new one (his turn begins, or a
    // turn of his follows another with new cards).
    bool noteOwnTurnDrawn();

    std::unique_ptr<scl::IMenu> m_contextMenu;
    bool m_chatIndicatorLit = false;
    // The dealer's balloon speaks of the hand it came in: the next hand is dealt without it.
    bool m_dealerBalloonShown = false;
    uint32_t m_dealerBalloonGameId = 0;
    // The player's turn of the last drawn state (its hand and the own cards it held), to tell when
    // a new turn of his starts: the balloon about the one before goes then.
    bool m_ownTurnDrawn = false;
    std::tuple<uint32_t, size_t, uint64_t> m_ownTurnDrawnKey;
    // The player whose note the note window shows; a pending edit is saved under him.
    uint32_t m_notePlayerId = 0;
    lum::base::CStringUtf8 m_notePlayerNick;
};

} // namespace Poker::forms
