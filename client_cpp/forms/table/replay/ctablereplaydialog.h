#pragma once
// The hand replay window: a table window in replay mode that shows one finished game of one
// player entry from the games store and plays it back stop point by stop point (a stored state)
// at one of four speeds, pauses, stops at the final state, repeats, steps, and moves to the
// previous or next replayable game of the entry. Opened by the application manager's table-window
// services; registered under the table's replay id. GUI thread only.

#include "gui/cpokerdialogsholder.h"
#include "table/ctabledialogbase.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/itrackbar.h"

#include <memory>

namespace Poker::cc
{
class IAppPokerDialog;
}

namespace Poker::forms
{

class CTableReplayDialog : public gui::CTableDialogBase,
                           public gui::CPokerDialogsHolder,
                           public scl::ICheckBoxEvents,
                           public scl::ITrackBarEvents
{
public:
    static constexpr int kPlaybackTimer = 12543;
    static constexpr int kLobbyId = 11612;
    static constexpr int kOpenTableId = 11613;
    static constexpr int kSelectGameId = 11652;
    static constexpr int kPlayId = 12001;
    static constexpr int kPauseId = 12002;
    static constexpr int kStopId = 12003;
    static constexpr int kPrevGameId = 12004;
    static constexpr int kNextGameId = 12005;
    static constexpr int kPrevStepId = 12006;
    static constexpr int kNextStepId = 12007;
    static constexpr int kSpeedId = 12008;
    static constexpr int kRepeatId = 12009;
    static constexpr int kPauseAfterStepId = 11629;

    CTableReplayDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                       gui::CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table);
    ~CTableReplayDialog() override;

    // The step period shared by every replay window of the run, in ms (1000 at start).
    static int stepPeriod();
    static void setStepPeriod(int ms);
    // The period of a speed slider position 0..3 (0 for any other).
    static int periodOfSpeed(int position);

    // The window's game data for the table and entry (always in replay mode).
    void setTableInfo(const CTableInfoPermanent& table, int playerEntryIdx);
    // Shows the game at its final state.
    void goToGame(uint32_t gameId);
    // The rotation of the seats in the drawing.
    void setDrawingStep(int step) { setSeatShift(step); }
    void startPlayback();
    void pausePlayback();
    void stopPlayback();
    void stepGame(bool forward);
    void stepState(bool forward);
    void goToLobby();
    void openTableWindow();

    bool isPlaying() const { return m_playing; }
    bool isAtEnd() const { return m_atEnd; }
    uint32_t shownGameId() const;
    // The window behind the manager's view of a replay window (null for any other).
    static CTableReplayDialog* fromAppDialog(cc::IAppPokerDialog* dialog);
    // The manager's view of the window.
    cc::IAppPokerDialog* appDialog() const { return m_appDialog.get(); }
    scl::IButton* button(int id) const;
    scl::ICheckBox* pauseAfterStepBox() const { return m_chkPauseAfterStep.get(); }
    scl::ITrackBar* speedSlider() const { return m_sliderSpeed.get(); }
    scl::IStatic* replayLabel() const { return m_replayLabel.get(); }

    // --- the base's operations ---
    std::unique_ptr<gui::CGameDataHelperBase> createDataHelper(const CTableInfoPermanent& tableInfo,
                                                               int playerEntryIdx, bool isReplay) override;
    std::unique_ptr<gui::CTableGraphicsDataBase> createGraphicsData() override;
    std::unique_ptr<gui::CTableGraphicsSceneBase> createGraphicsScene() override;
    lum::base::CStringUtf8 decorateCaption(const lum::base::CStringUtf8& caption) const override;
    lum::base::CStringUtf8 backgroundName() const override;
    bool stopAtStoredState() override { return true; }
    bool canJumpToNewGame() override { return false; }
    void onDrawingGameStateChanged(bool newGame) override;
    void onAnimationFinished(gui::CTableGraphicsSceneBase* scene) override;
    void LoadSkin() override;
    void EnableControls() override;
    void formClosed(int result) override;
    void onTimerFired(scl::CTimer* timer) override;
    void buttonClicked(scl::IButton* button) override;
    bool hyperLinkClicked(scl::IHyperLink* sender) override;
    void checkBoxStateChanged(scl::ICheckBox* /*box*/) override {}
    void trackBarValueChanged(scl::ITrackBar* sender, int value) override;
    void destroyWindow() override;

private:
    // After the step machine stopped on its own: the end of a step or of the game.
    void afterSteps();
    void continueAfterStep();
    void gameFinished();
    void loadReplayControls();
    bool pauseAfterStepChecked() const;
    bool isFirstStopPassed(uint32_t gameId) const;
    bool isBeforeLastPosition(uint32_t gameId) const;

    bool m_playing = false;
    bool m_atEnd = true;
    std::unique_ptr<scl::IStatic> m_replayLabel;
    std::unique_ptr<scl::IButton> m_btnLobby, m_btnOpenTable, m_btnSelectGame, m_btnPlay, m_btnPause,
        m_btnStop, m_btnPrevGame, m_btnNextGame, m_btnPrevStep, m_btnNextStep, m_btnRepeat;
    std::unique_ptr<scl::ICheckBox> m_chkPauseAfterStep;
    std::unique_ptr<scl::ITrackBar> m_sliderSpeed;
    std::unique_ptr<cc::IAppPokerDialog> m_appDialog;
};

} // namespace Poker::forms
