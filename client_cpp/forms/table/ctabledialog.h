#pragma once
// The table window of every poker game: the common window with the poker option and pre-action
// check boxes, the Chinese-poker buttons, the jackpot and bank-up statics, and its panels (bet-size
// controls, jackpot container, Chinese-poker results and combinations) made through the
// table-window factory. GUI thread only.

#include "forms/table/chat/tablechatcontext.h"
#include "forms/table/ctabledialogcommon.h"
#include "forms/table/ctablewindowfactory.h"

#include "scl/ui/itrackbar.h"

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
    bool reloadPanel(gui::IPokerPanel* panel) override;
    void formClosed(int result) override;
    void liveResizeStarted(const scl::CPosition& rect) override;
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;

    // --- the common window's operations the later poker parts fill ---
    void showAutoActionBoxes(bool /*show*/) override {}
    void updateSeatOptionControls() override {}
    bool performAutoAction() override { return false; }
    void checkSeatCashTopUp() override {}
    void updateActionButtonEnabled(gui::IActionButton* /*button*/) override {}
    bool performPlayerAction(int /*action*/, bool /*confirm*/, bool /*automatic*/) override { return false; }
    void clearAutoActionCheckboxes() override {}
    void UpdateAutoActionCheckboxes() override {}
    bool gameCheckBoxClicked(scl::ICheckBox* /*box*/) override { return false; }
    void trackBarValueChanged(scl::ITrackBar* /*sender*/, int /*value*/) override {}

    // --- the hand replay: the last finished hand, or the games list when there is none ---
    void replayButtonClicked() override;
    // The current game when its last state is finished, else the entry's game before it (0: none).
    uint32_t replayGameId() const;

    // --- the chat (the expand-chat button's panel from the table-window factory) ---
    void expandChatButtonClicked(bool prepareOnly) override;
    void setDisableDealerChatMessages(bool value) override;
    gui::IPokerPanel* tableChatPanel() const { return m_tableChat; }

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
    void loadStakeControls();
    // Closes the panels but those the keep rule names (formResized also keeps the slot machine).
    void closePanelsOnResize(bool finished);
    CTableChatContext tableChatContext();
    void showTableChat();

    std::unique_ptr<ITableStakeControls> m_stakeControlsPanel;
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
    gui::IPokerPanel* m_jackpotContainerPanel = nullptr;
};

} // namespace Poker::forms
