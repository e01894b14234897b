#pragma once
// The table window of the rummy games (points 'A', deals 'V', pool 'W'): the common window with
// the rummy drawing objects, the player's own hand (clicks select, drags move, the sort and group
// buttons arrange it), the rummy play actions 30-35, the pause count-down before the next deal,
// the pool participation question, and the results panel and score board. GUI thread only.

#include "forms/table/window/ctabledialogcommon.h"

#include "gamestate/crummyclientgamestate.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::gui
{
class CGameDataHelperRummy;
class CTableGraphicsDataRummy;
class CTableGraphicsSceneRummy;
} // namespace Poker::gui

namespace Poker::forms
{

class CTableDialogRummy : public CTableDialogCommon
{
public:
    static constexpr int kSortButtonId = 13001;
    static constexpr int kGroupButtonId = 13002;
    static constexpr int kResultsButtonId = 13003;
    static constexpr int kScoreBoardButtonId = 13004;
    static constexpr int kPauseTimer = 1100;
    static constexpr int kPauseTickMs = 1000;
    // How long the felt's line holds the table's words to the player.
    static constexpr int kFeltWordsShownMs = 8000;
    // Player actions of rummy.
    static constexpr int kDeclare = 30;
    static constexpr int kDiscard = 31;
    static constexpr int kDrop = 32;
    static constexpr int kDrawFromOpened = 33;
    static constexpr int kDrawFromClosed = 34;
    static constexpr int kFinish = 35;
    // The player command that confirms taking part in the next pool deal.
    static constexpr int kPoolConfirmCommand = 14;
    // Rummy table states and seat bits the window reads.
    static constexpr int kStatePlaying = 2;
    static constexpr int kStateResults = 4;
    static constexpr int kStatePause = 5;
    static constexpr uint32_t kSeatSittingOut = 0x1;
    static constexpr uint32_t kSeatInDeal = 0x2;
    static constexpr uint32_t kSeatLocked = 0x4;
    // The room took the seat out of the deal in play (a drop or a declaration it refused).
    static constexpr uint32_t kSeatOut = 0x8;
    static constexpr uint32_t kSeatConfirm = 0x2000000;

    CTableDialogRummy(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                      gui::CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table);
    ~CTableDialogRummy() override;

    // --- the base's factory operations ---
    std::unique_ptr<gui::CGameDataHelperBase> createDataHelper(const CTableInfoPermanent& tableInfo,
                                                               int playerEntryIdx, bool isReplay) override;
    std::unique_ptr<gui::CTableGraphicsDataBase> createGraphicsData() override;
    std::unique_ptr<gui::CTableGraphicsSceneBase> createGraphicsScene() override;
    void parseGraphicData(bool refreshScene) override;
    // Bots alone deal rummy faster than its animations run: far behind, the window catches up.
    uint64_t catchUpStates() const override { return kCatchUpStates; }
    // The plate's money line: the seat's chips, after them a pool's or deals match's points; the
    // scene draws it as written.
    void updateSeatStack(uint64_t seat, const CClientSeat& record, bool isOwnSeat,
                         gui::CSeatGraphicsData& seatGraphics,
                         const gui::CPlayerSeatDesc& playerSeatDesc) override;

    void formClosed(int result) override;
    void onTimerFired(scl::CTimer* timer) override;
    void ReloadSkin(bool reloadResources) override;
    void EnableControls() override;
    void buttonClicked(scl::IButton* button) override;
    void afterLoadSkin() override;
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;
    lum::base::CStringUtf8 leaveConfirmationText() const override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;

    // --- the common window's poker steps: nothing at a rummy table ---
    void showAutoActionBoxes(bool /*show*/) override {}
    void updateSeatOptionControls() override;
    bool performAutoAction() override { return false; }
    void checkSeatCashTopUp() override {}
    void updateActionButtonEnabled(gui::IActionButton* button) override;
    bool performPlayerAction(int action, bool confirm, bool automatic) override;
    void clearAutoActionCheckboxes() override {}
    void UpdateAutoActionCheckboxes() override {}
    void updateWithDrawingGameState(bool redraw, bool animate) override;
    void standUpButtonClicked() override;
    bool gameCheckBoxClicked(scl::ICheckBox* /*box*/) override { return false; }
    void tableClicked(const scl::CPoint& point) override;
    void sceneMouseDragged(const scl::CPoint& point) override;

    // --- the plain steps the buttons use ---
    void sortHand();
    void groupSelectedCards();
    void toggleResultsPanel();
    void openScoreBoard();

    // --- what the tests and the program read ---
    gui::CGameDataHelperRummy* rummyDataHelper() const;
    gui::CTableGraphicsDataRummy* rummyGraphicsData() const;
    gui::CTableGraphicsSceneRummy* rummyScene() const;
    scl::IButton* sortButton() const { return m_btnRummySort.get(); }
    scl::IButton* groupButton() const { return m_btnRummyGroup.get(); }
    scl::IButton* resultsButton() const { return m_btnRummyResult.get(); }
    scl::IButton* scoreBoardButton() const { return m_btnRummyScore.get(); }
    // The common controls the rummy layout carries too.
    scl::IRichEdit* chatWindow() const { return m_chatWindow.get(); }
    scl::IRichEdit* chatEdit() const { return m_chatEdit.get(); }
    scl::IButton* menuButton() const { return m_btnMenu.get(); }
    scl::IButton* lobbyButton() const { return m_btnGoto.get(); }
    scl::IButton* accountButton() const { return m_btnAccount.get(); }
    scl::IButton* chatTabButton() const { return m_btnTabChat.get(); }
    gui::IPokerPanel* resultsPanel() const { return m_resultsPanel; }
    gui::IPokerPanel* scoreBoardPanel() const { return m_scoreBoardPanel; }
    bool resultsShownByUser() const { return m_resultsShownByUser; }
    bool cardDraggingEnabled() const { return m_cardDragging; }
    // The card a rummy state's wild joker makes wild (aces under a printed joker).
    static bool isWildJoker(int card, int wildJoker);
    // Card-set indexes of the hand in screen order, -1 between groups.
    std::vector<int32_t> declaredCards() const;

private:
    const CRummyClientGameState* rummyState() const;
    // The client's seat in the state, null without one (or with a bad index).
    const CClientSeat* ownSeat(const CRummyClientGameState& state) const;
    bool ownSeatLocked(const CRummyClientGameState& state) const;
    void redrawHand();
    void updateRummyButtons();
    void askPoolParticipation();
    // The question left open while its match is dealt without the seat goes: a Yes then would
    // come too late for the room.
    void closeStalePoolQuestion(const CRummyClientGameState& state);
    // A declaration the room refused: said on the felt, and marked in the deal's results.
    void checkRefusedDeclaration(const CRummyClientGameState& state);
    void markRefusedDeclaration();
    // The results box over the felt's middle across, its middle as high on the felt as the skin puts
    // it, narrowed with a window narrower than the skin's.
    void placeResultsPanel();
    // Words to the player on the felt's line, in place of a count-down still running.
    void sayOnFelt(const lum::base::CStringUtf8& text);
    // The table's minimum buy-in (0: not known) and the word to a seat left out with fewer chips.
    int64_t minimumBuyIn() const;
    void checkChipsBelowMinimum(const CRummyClientGameState& state);
    lum::base::CStringUtf8 pauseText(int seconds) const;
    // Whether the client's seat takes part in a deal in play (state 2 or 3, seat bit 1).
    bool inDealInPlay() const;

    cdm::IClientSessionState* m_sessionState;
    int64_t m_waitStartPauseTime = 0;
    std::unique_ptr<scl::IButton> m_btnRummySort, m_btnRummyGroup, m_btnRummyResult, m_btnRummyScore;
    // The connection icon's word, beside the icon: the icon's box is too small to hold it.
    std::unique_ptr<scl::IStatic> m_lblConnection;
    gui::IPokerPanel* m_resultsPanel = nullptr;
    gui::IPokerPanel* m_scoreBoardPanel = nullptr;
    bool m_resultsShownByUser = false;
    // How far down the felt the skin puts the results box's middle (0 top, 1 bottom).
    double m_resultsMiddle = 0.5;
    // How much of the felt's width the skin gives the results box at most.
    double m_resultsShare = 1.0;
    // The deal (hand number) whose results the pause before the next deal showed.
    int64_t m_resultsShownDeal = -1;
    bool m_cardDragging = false;
    bool m_pauseRunning = false;
    // The deal whose pool question was asked (asked once a deal), and its box while open.
    int64_t m_poolQuestionDeal = -1;
    QPointer<QWidget> m_poolQuestionBox;
    // The game in which the player declared before anyone won (-1: none), whether the room's
    // refusal was said, the latest hand results' number then, and the refused deal's results.
    int64_t m_declaredGame = -1;
    bool m_refusalSaid = false;
    int64_t m_resultsBeforeRefusal = -1;
    int64_t m_refusedResults = -1;
    uint64_t m_refusedSeat = 0;
    // The deal in which the seat was told its chips are below the minimum.
    int64_t m_belowMinimumDeal = -1;
};

} // namespace Poker::forms
