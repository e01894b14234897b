/*
 * Replays stored games of one table entry in a table window, by playing, pausing, stepping through
 * states or moving between games. The position lives in the data helper, while m_playing and
 * m_atEnd hold the playback state from which EnableControls derives the buttons, so it is called
 * after these change. Playback is a loop: moveToNextStep starts a step, afterSteps waits until the
 * scene is still, and a timer then starts the next step. Jumps such as goToGame and stepState run
 * through the events without animation and redraw once at the end. A game without a dealt state in
 * the store is requested from the server by stepGame.
 */
#include "forms/table/replay/ctablereplaydialog.h"

#include "forms/table/play/tablecontrols.h"
#include "forms/table/replay/ctablegameselectordialog.h"
#include "forms/table/replay/igamereplayservices.h"

#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/iapptabledialogs.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"
#include "logic/cgameparameters.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/istatic.h"
#include "utils/lobbydatasources.h"

#include <algorithm>
#include <vector>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using tablecontrols::control;
using tablecontrols::label;

namespace
{

// Milliseconds between two steps. It is one value for the process, so a change of speed in one
// replay window holds for the others as well.
int s_replayStepPeriod = 1000;

const cdm::CGames* replayGamesStore()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources != nullptr ? sources->gamesStore() : nullptr;
}

const cdm::CTablesStore* replayTablesStore()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources != nullptr ? sources->tablesStore() : nullptr;
}

// Orders by state, then by event within the state: (3, 9) comes before (4, 0). The game id is not
// compared, so both positions must belong to the same game.
bool replayPositionBefore(const cdm::CGamePosition& a, const cdm::CGamePosition& b)
{
    return a.m_stateIndex < b.m_stateIndex ||
           (a.m_stateIndex == b.m_stateIndex && a.m_eventIndex < b.m_eventIndex);
}

// The entry's games the replay may show: replay-ready and seen played, in the table's order.
bool isReplayable(const cdm::CGames& games, uint32_t gameId)
{
    // The id comparison rejects a summary that does not belong to the game asked for.
    const cdm::CStoredGameSummary summary = games.getSummary(gameId);
    return summary.m_gameId == gameId && summary.m_replayReady && summary.m_played;
}

// Event types at which the step buttons come to rest. Type 14 also ends a game in goToGame and
// afterSteps, while 13 is only a stop for single steps.
bool isReplayStop(int32_t type)
{
    return type == 13 || type == 14;
}

// The replay window as the manager's registry sees it.
class CReplayAppDialog : public cc::IAppPokerDialog
{
public:
    // The window owns this adapter through m_appDialog, so the reference stays valid for the
    // adapter's life.
    explicit CReplayAppDialog(CTableReplayDialog& window) : m_window(window) {}
    Kind dialogKind() const override { return kindReplay; }
    uint32_t tableId() const override
    {
        // Without a data helper there is no table yet, and 0 is reported; tournamentId does the
        // same.
        return m_window.dataHelper() != nullptr ? m_window.dataHelper()->tableInfo().m_tableId : 0;
    }
    uint32_t entryIndex() const override { return uint32_t(m_window.playerEntryIdx()); }
    uint32_t tournamentId() const override
    {
        return m_window.dataHelper() != nullptr ? m_window.dataHelper()->tableInfo().m_tour : 0;
    }
    QRect windowRect() const override
    {
        const scl::CPosition p = m_window.windowRect();
        return QRect(p.x, p.y, p.width, p.height);
    }
    QSize clientSize() const override
    {
        const scl::CPosition r = m_window.clientRect();
        return QSize(r.width, r.height);
    }
    QSize minSize() const override
    {
        const scl::CSize s = m_window.effectiveMinSize();
        return QSize(s.width, s.height);
    }
    QSize minClientSize() const override { return minSize(); }
    void showNormal() override { m_window.showNormal(); }
    void showMaximized() override { m_window.setMaximized(); }
    void setWindowRect(const QRect& rect) override
    {
        m_window.setWindowRect(scl::CPosition(rect.x(), rect.y(), rect.width(), rect.height()));
    }
    void bringToFront() override { m_window.bringToFront(); }
    // The wish to stay behind the lobby is ignored: a replay comes to the front when shown.
    void show(bool /*behindLobby*/) override
    {
        m_window.showWindow(true);
        m_window.bringToFront();
    }
    void closeDialog(int result) override { m_window.closeDialog(result); }
    void loadReplayGame(uint32_t gameId) override { m_window.goToGame(gameId); }
    CTableReplayDialog& window() const { return m_window; }

private:
    CTableReplayDialog& m_window;
};

} // namespace

// The controls are created here without windows; loadReplayControls gives them one if the skin has
// them. Hence the isWindow tests before they are used. The adapter only stores the reference, so
// handing it the unfinished object is harmless.
CTableReplayDialog::CTableReplayDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       gui::CPokerDialogsHolder* ownerHolder,
                                       const CTableInfoPermanent& table)
    : gui::CTableDialogBase(dataModel, pump, ownerHolder, table), m_replayLabel(label()),
      m_btnLobby(control<scl::IButton>(this)), m_btnOpenTable(control<scl::IButton>(this)),
      m_btnSelectGame(control<scl::IButton>(this)), m_btnPlay(control<scl::IButton>(this)),
      m_btnPause(control<scl::IButton>(this)), m_btnStop(control<scl::IButton>(this)),
      m_btnPrevGame(control<scl::IButton>(this)), m_btnNextGame(control<scl::IButton>(this)),
      m_btnPrevStep(control<scl::IButton>(this)), m_btnNextStep(control<scl::IButton>(this)),
      m_btnRepeat(control<scl::IButton>(this)), m_chkPauseAfterStep(control<scl::ICheckBox>(this)),
      m_sliderSpeed(control<scl::ITrackBar>(this)), m_appDialog(std::make_unique<CReplayAppDialog>(*this))
{
}

// A virtual call made from a destructor reaches this class's destroyWindow, while the controls and
// the adapter still exist.
CTableReplayDialog::~CTableReplayDialog()
{
    killTimer(kPlaybackTimer);
    destroyWindow();
}

// Null for a null pointer and for a dialog of another kind, as the cast accepts only the adapter
// defined above.
CTableReplayDialog* CTableReplayDialog::fromAppDialog(cc::IAppPokerDialog* dialog)
{
    auto* replay = dynamic_cast<CReplayAppDialog*>(dialog);
    return replay != nullptr ? &replay->window() : nullptr;
}

int CTableReplayDialog::stepPeriod()
{
    return s_replayStepPeriod;
}

void CTableReplayDialog::setStepPeriod(int ms)
{
    s_replayStepPeriod = ms;
}

// Milliseconds for the slider's positions 0 to 3, slow to fast: position 2 gives 750. Any other
// position gives 0, which trackBarValueChanged takes as no speed and ignores.
int CTableReplayDialog::periodOfSpeed(int position)
{
    static const int periods[] = {1500, 1000, 750, 500};
    return position >= 0 && position <= 3 ? periods[position] : 0;
}

void CTableReplayDialog::setTableInfo(const CTableInfoPermanent& table, int playerEntryIdx)
{
    setupGameData(table, playerEntryIdx, true);
}

std::unique_ptr<gui::CGameDataHelperBase>
CTableReplayDialog::createDataHelper(const CTableInfoPermanent& tableInfo, int playerEntryIdx,
                                     bool /*isReplay*/)
{
    // The helper is made for replay whatever the caller passes. createGraphicsData casts it back
    // to this type without a check, so another type here would break that cast.
    auto helper = std::make_unique<gui::CGameDataHelper>(tableInfo, playerEntryIdx, true);
    // The Chinese layout needs both a game of that family and a skin that has the table node;
    // otherwise the plain table is used.
    helper->m_isChineseLayout =
        CGameParameters::isChineseFamilyGame(tableInfo.m_gameType) && resLoader().hasNode("/table_chinese");
    return helper;
}

std::unique_ptr<gui::CTableGraphicsDataBase> CTableReplayDialog::createGraphicsData()
{
    return std::make_unique<gui::CTableGraphicsData>(static_cast<gui::CGameDataHelper&>(*m_dataHelper), true);
}

std::unique_ptr<gui::CTableGraphicsSceneBase> CTableReplayDialog::createGraphicsScene()
{
    // The unchecked cast relies on createGraphicsData of this class having built m_graphicsData.
    return std::make_unique<gui::CTableGraphicsScene>(static_cast<gui::CTableGraphicsData&>(*m_graphicsData),
                                                      this, this);
}

CStringUtf8 CTableReplayDialog::decorateCaption(const CStringUtf8& caption) const
{
    // A skin without the replay text leaves the caption as the base made it.
    if (!hasText("dlg.table.window-caption.base-replay"))
        return caption;
    return lum::base::formatPlaceholders(getText("dlg.table.window-caption.base-replay"), caption);
}

CStringUtf8 CTableReplayDialog::backgroundName() const
{
    if (m_dataHelper && resLoader().hasNode(skinPath() + "/img[name=background-replay]"))
        return "background-replay";
    return gui::CTableDialogBase::backgroundName();
}

// 0 stands for no game, and the callers test for it before they enable a button or load anything.
uint32_t CTableReplayDialog::shownGameId() const
{
    return m_dataHelper ? drawingState().m_gameId : 0;
}

// Null for ids that are not among the replay buttons, including the check box and the slider. A
// returned button may still have no window when the skin lacks it.
scl::IButton* CTableReplayDialog::button(int id) const
{
    switch (id)
    {
    case kLobbyId:
        return m_btnLobby.get();
    case kOpenTableId:
        return m_btnOpenTable.get();
    case kSelectGameId:
        return m_btnSelectGame.get();
    case kPlayId:
        return m_btnPlay.get();
    case kPauseId:
        return m_btnPause.get();
    case kStopId:
        return m_btnStop.get();
    case kPrevGameId:
        return m_btnPrevGame.get();
    case kNextGameId:
        return m_btnNextGame.get();
    case kPrevStepId:
        return m_btnPrevStep.get();
    case kNextStepId:
        return m_btnNextStep.get();
    case kRepeatId:
        return m_btnRepeat.get();
    default:
        return nullptr;
    }
}

// --- skin -------------------------------------------------------------------------------------

void CTableReplayDialog::LoadSkin()
{
    gui::CTableDialogBase::LoadSkin();
    // The replay controls are children of this window, so they are loaded only once it exists.
    if (isWindow())
        loadReplayControls();
}

void CTableReplayDialog::loadReplayControls()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 replay = skinPath() + "/replay";
    bool found = false;
    loader.loadStatic(this, -1, replaySkinPath("st_replay_game", found), 0, getText("dlg.table.replay-game"),
                      *m_replayLabel);
    // This call sets found anew, so the test below concerns the lobby button alone. That button is
    // loaded in any case and merely hidden when its node is missing, unlike the optional controls.
    const CStringUtf8 lobby = replaySkinPath("btngoto", found);
    loader.loadButton(this, kLobbyId, lobby, 0, getText("dlg.table.btn-view-lobby"), *m_btnLobby);
    if (!found)
        scl::WIN(m_btnLobby.get())->showWindow(false);

    // Loads a control whose node is in the skin, and removes the window a former skin may have
    // left when it is not. After this, isWindow on such a control answers whether the current skin
    // offers it; EnableControls, stepState and pauseAfterStepChecked depend on that.
    const auto optional =
        [&](scl::IWindow* control, const CStringUtf8& path, const std::function<void()>& load)
    {
        if (loader.hasNode(path))
            load();
        else if (control->isWindow())
            control->destroyWindow();
    };
    const auto textButton = [&](scl::IButton& b, int id, const char* node, const char* text)
    { loader.loadButton(this, id, replay + node, 0, getText(text), b); };
    const auto playerButton = [&](scl::IButton& b, int id, const char* node, const CStringUtf8& textId)
    {
        // The text shows only where the node asks for it ("useText").
        loader.loadButton(this, id, replay + node, 0, CStringUtf8(), b, getText(textId));
        // The tip's text id is derived from the button's, as in "dlg.table-replay.btn-play-tip"; a
        // button without such a text gets no tip.
        const CStringUtf8 tip = textId + "-tip";
        if (auto* c = dynamic_cast<scl::IControl*>(&b); c != nullptr && hasText(tip))
            c->setToolTip(getText(tip));
    };
    optional(scl::WIN(m_btnOpenTable.get()), replay + "/btntable",
             [&] { textButton(*m_btnOpenTable, kOpenTableId, "/btntable", "dlg.table.btn-open-table"); });
    optional(scl::WIN(m_btnSelectGame.get()), replay + "/btnselect",
             [&] { textButton(*m_btnSelectGame, kSelectGameId, "/btnselect", "dlg.table.btn-select-game"); });
    playerButton(*m_btnPlay, kPlayId, "/btnplay", "dlg.table-replay.btn-play");
    playerButton(*m_btnPause, kPauseId, "/btnpause", "dlg.table-replay.btn-pause");
    playerButton(*m_btnStop, kStopId, "/btnstop", "dlg.table-replay.btn-stop");
    playerButton(*m_btnPrevGame, kPrevGameId, "/btnprev", "dlg.table-replay.btn-prev");
    playerButton(*m_btnNextGame, kNextGameId, "/btnnext", "dlg.table-replay.btn-next");
    optional(
        scl::WIN(m_btnPrevStep.get()), replay + "/btnprevstate",
        [&]
        { playerButton(*m_btnPrevStep, kPrevStepId, "/btnprevstate", "dlg.table-replay.btn-prev-state"); });
    optional(
        scl::WIN(m_btnNextStep.get()), replay + "/btnnextstate",
        [&]
        { playerButton(*m_btnNextStep, kNextStepId, "/btnnextstate", "dlg.table-replay.btn-next-state"); });
    optional(scl::WIN(m_chkPauseAfterStep.get()), replay + "/chkpauseafterstep",
             [&]
             {
                 loader.loadCheckBox(this, kPauseAfterStepId, replay + "/chkpauseafterstep", 0,
                                     getText("dlg.table-replay.step-by-step"), *m_chkPauseAfterStep);
             });
    optional(scl::WIN(m_sliderSpeed.get()), replay + "/slider-speed",
             [&]
             {
                 loader.loadTrackBar(this, kSpeedId, replay + "/slider-speed", 0, *m_sliderSpeed);
                 // The range matches the table in periodOfSpeed, and position 1 stands for 1000
                 // ms, the initial step period.
                 m_sliderSpeed->setMinimum(0);
                 m_sliderSpeed->setMaximum(3);
                 m_sliderSpeed->setValue(1);
             });
    optional(scl::WIN(m_btnRepeat.get()), replay + "/btnrepeat",
             [&] { playerButton(*m_btnRepeat, kRepeatId, "/btnrepeat", "dlg.table-replay.btn-repeat"); });
}

void CTableReplayDialog::destroyWindow()
{
    // The timer goes first, so that no step is started on a window being taken down.
    killTimer(kPlaybackTimer);
    gui::CTableDialogBase::destroyWindow();
}

// --- controls ---------------------------------------------------------------------------------

bool CTableReplayDialog::pauseAfterStepChecked() const
{
    // A skin without the check box counts as not ticked, and its state is then not read.
    return scl::WIN(m_chkPauseAfterStep.get())->isWindow() && m_chkPauseAfterStep->checkState();
}

bool CTableReplayDialog::isFirstStopPassed(uint32_t gameId) const
{
    // The first stop point of a game is its first stored state.
    const cdm::CGamePosition& p = m_dataHelper->position();
    // State 1 is the first stop itself, so only from state 2 on is there something to step back
    // to. A position in another game counts as not passed.
    return p.m_gameId == gameId && p.m_stateIndex > 1;
}

bool CTableReplayDialog::isBeforeLastPosition(uint32_t gameId) const
{
    const cdm::CGames* games = replayGamesStore();
    if (games == nullptr)
        return false;
    // The bound is the start of the state after the last one, so all events of the last state
    // still count as before it. With a last state of 7 the bound is (8, 0): (7, 5) lies before it,
    // (8, 0) does not.
    const cdm::CGamePosition last = games->getLastPosition(gameId);
    cdm::CGamePosition end = last;
    end.m_stateIndex = last.m_stateIndex + 1;
    end.m_eventIndex = 0;
    return replayPositionBefore(m_dataHelper->position(), end);
}

// Derives the buttons from the shown game, m_playing, m_atEnd and the stored games. It changes
// none of them, so it can be called again after each change.
void CTableReplayDialog::EnableControls()
{
    gui::CTableDialogBase::EnableControls();
    if (!isWindow() || !m_dataHelper)
        return;
    const uint32_t g = shownGameId();
    const uint32_t t = m_dataHelper->tableInfo().m_tableId;
    const uint32_t e = uint32_t(playerEntryIdx());
    const auto enable = [](scl::IButton* b, bool on)
    {
        if (scl::WIN(b)->isWindow())
            scl::WIN(b)->setEnabled(on);
    };
    const auto show = [](scl::IButton* b, bool on)
    {
        if (scl::WIN(b)->isWindow())
            scl::WIN(b)->showWindow(on);
    };
    enable(m_btnPlay.get(), g != 0 && !m_playing);
    enable(m_btnPause.get(), m_playing);
    // Pause takes the place of Play only in continuous playback. In step-by-step mode Play stays
    // visible and is just disabled while a step runs, so the two do not swap at each step.
    const bool pauseShown = m_playing && !pauseAfterStepChecked();
    show(m_btnPause.get(), pauseShown);
    show(m_btnPlay.get(), !pauseShown);
    enable(m_btnStop.get(), !m_atEnd);
    // Finds the first and last game that can be shown, in the table's order. With games 21, 22 and
    // 23, where 21 is not replay-ready, first is 22, and the button for the previous game is
    // disabled while 22 is shown.
    uint32_t first = 0;
    uint32_t last = 0;
    const cdm::CTablesStore* tables = replayTablesStore();
    const cdm::CGames* games = replayGamesStore();
    if (tables != nullptr && games != nullptr)
        for (uint32_t id : tables->getGameIdsForEntry(t, e))
            if (isReplayable(*games, id))
            {
                first = first == 0 ? id : first;
                last = id;
            }
    enable(m_btnPrevGame.get(), first != 0 && first != g);
    enable(m_btnNextGame.get(), last != 0 && last != g);
    enable(m_btnPrevStep.get(), g != 0 && isFirstStopPassed(g));
    // Both tests are needed: a table state of 3 ends the game for the replay even if stored
    // positions follow.
    enable(m_btnNextStep.get(), g != 0 && drawingState().m_tableState < 3 && isBeforeLastPosition(g));
    // Where the skin has a Repeat button, it replaces Play at the end of a game. This overrides
    // the visibility of Play set above and so has to come after it.
    if (scl::WIN(m_btnRepeat.get())->isWindow())
    {
        show(m_btnPlay.get(), !m_atEnd && !pauseShown);
        show(m_btnRepeat.get(), m_atEnd);
        enable(m_btnRepeat.get(), g != 0 && !m_playing);
    }
}

void CTableReplayDialog::buttonClicked(scl::IButton* b)
{
    switch (scl::WIN(b)->ctrlID())
    {
    case kLobbyId:
        goToLobby();
        return;
    case kOpenTableId:
        openTableWindow();
        return;
    case kSelectGameId:
        // The selector is aimed at this window's table and entry. A seat shift of 0 is passed
        // while there is no graphics data.
        if (m_dataHelper)
            if (CTableGameSelectorDialog* selector = CTableGameSelectorDialog::showGameSelector(
                    notificationSink().dataModelPtr(), m_notificationPump,
                    m_dataHelper->tableInfo().m_tableId, playerEntryIdx(),
                    m_graphicsData ? m_graphicsData->m_seatShift : 0))
                selector->bringToFront();
        return;
    // Both ids start playback; startPlayback itself rewinds when the game is at its end.
    case kPlayId:
    case kRepeatId:
        startPlayback();
        return;
    case kPauseId:
        pausePlayback();
        return;
    case kStopId:
        stopPlayback();
        return;
    case kPrevGameId:
        stepGame(false);
        return;
    case kNextGameId:
        stepGame(true);
        return;
    case kPrevStepId:
        stepState(false);
        return;
    case kNextStepId:
        stepState(true);
        return;
    default:
        gui::CTableDialogBase::buttonClicked(b);
    }
}

bool CTableReplayDialog::hyperLinkClicked(scl::IHyperLink* sender)
{
    // The links to the previous hand act like the button for the previous game. True tells the
    // caller that the click was handled.
    const int id = scl::WIN(sender)->ctrlID();
    if (id != kPreviousHandId && id != kPreviousHandValueId)
        return false;
    stepGame(false);
    return true;
}

void CTableReplayDialog::trackBarValueChanged(scl::ITrackBar* /*sender*/, int value)
{
    const int period = periodOfSpeed(value);
    if (period == 0)
        return;
    s_replayStepPeriod = period;
    // A running wait is restarted with the new period. If 900 of 1000 ms have passed and 500 is
    // chosen, the next step comes 500 ms from now. Without a running timer the new period applies
    // from the next step on.
    if (findTimer(kPlaybackTimer) != nullptr)
    {
        killTimer(kPlaybackTimer);
        setTimer(kPlaybackTimer, s_replayStepPeriod, true);
    }
}

// --- playback ---------------------------------------------------------------------------------

void CTableReplayDialog::goToGame(uint32_t gameId)
{
    // Shows the end of the game, not its start: the loop completes step after step without
    // animation until table state 3, an event of type 14 or the last stored event. Playing it from
    // the beginning is left to startPlayback, which rewinds when m_atEnd is set.
    if (!m_dataHelper)
        return;
    gui::CGameDataHelperBase& h = *m_dataHelper;
    stopAnimation(false);
    h.positionAtGame(gameId);
    while (h.advanceAnimation())
    {
        h.endAnimationStep();
        if (drawingState().m_tableState == 3 || h.animationFrame().m_event.m_type == 14)
            break;
    }
    if (drawingState().m_gameId != 0)
        updateHandLabels();
    // The steps above changed only the helper's state; the drawing is rebuilt once here, before
    // the labels and buttons that depend on it.
    parseGraphicData(true);
    onDrawingGameStateChanged(false);
    EnableControls();
}

void CTableReplayDialog::startPlayback()
{
    if (!m_dataHelper)
        return;
    // Set before the first step, because afterSteps does nothing unless playback is on.
    m_playing = true;
    gui::CGameDataHelperBase& h = *m_dataHelper;
    // At the end, the same game is rewound and its first step completed at once, so that there is
    // a table to draw before the first animated step. After a pause m_atEnd is false and playback
    // goes on from the current position.
    if (m_atEnd)
    {
        m_atEnd = false;
        h.positionAtGame(drawingState().m_gameId);
        if (h.advanceAnimation())
            h.endAnimationStep();
        parseGraphicData(true);
    }
    EnableControls();
    moveToNextStep(false);
    // Needed for a step that animates nothing. If the scene is moving, this call returns at once
    // and onAnimationFinished makes it again.
    afterSteps();
}

void CTableReplayDialog::afterSteps()
{
    // Called after a step is started and after an animation ends. It goes on only when the scene
    // is still and playback is on, so animations outside playback never start the timer.
    if (!m_dataHelper || sceneAnimates() || !m_playing)
        return;
    const int32_t type = m_dataHelper->animationFrame().m_event.m_type;
    if (type == 14 || drawingState().m_tableState == 3)
        gameFinished();
    else
        continueAfterStep();
}

void CTableReplayDialog::continueAfterStep()
{
    if (!m_playing)
        return;
    // With the box ticked each click on Play gives one step: playback pauses here instead of
    // arming the timer.
    if (pauseAfterStepChecked())
        pausePlayback();
    else
        setTimer(kPlaybackTimer, s_replayStepPeriod, true);
}

void CTableReplayDialog::gameFinished()
{
    // The position stays on the last state; m_atEnd makes the next Play or Repeat rewind.
    killTimer(kPlaybackTimer);
    m_playing = false;
    m_atEnd = true;
    EnableControls();
}

void CTableReplayDialog::onAnimationFinished(gui::CTableGraphicsSceneBase* scene)
{
    gui::CTableDialogBase::onAnimationFinished(scene);
    afterSteps();
}

void CTableReplayDialog::onTimerFired(scl::CTimer* timer)
{
    if (timer->id() != kPlaybackTimer)
    {
        gui::CTableDialogBase::onTimerFired(timer);
        return;
    }
    // The timer is stopped before the step and armed again only from afterSteps. The period is
    // thus the pause between two steps, and an animation longer than the period is not overtaken
    // by the next step.
    killTimer(kPlaybackTimer);
    moveToNextStep(false);
    afterSteps();
}

void CTableReplayDialog::pausePlayback()
{
    killTimer(kPlaybackTimer);
    // Cleared before the animation is stopped: should stopping it report a finished animation,
    // afterSteps must not arm the timer again. m_atEnd is left alone, so Play resumes here.
    m_playing = false;
    stopAnimation(false);
    EnableControls();
}

void CTableReplayDialog::stopPlayback()
{
    killTimer(kPlaybackTimer);
    m_playing = false;
    // goToGame shows the finished game, so the flag is set to match, and the next Play starts from
    // the beginning.
    m_atEnd = true;
    goToGame(shownGameId());
}

void CTableReplayDialog::stepGame(bool forward)
{
    if (!m_dataHelper)
        return;
    // Playback ends even if no other game is found. m_atEnd is set because goToGame leaves the
    // window at the end of a game.
    killTimer(kPlaybackTimer);
    m_playing = false;
    m_atEnd = true;
    const cdm::CTablesStore* tables = replayTablesStore();
    const cdm::CGames* games = replayGamesStore();
    const uint32_t t = m_dataHelper->tableInfo().m_tableId;
    const uint32_t e = uint32_t(playerEntryIdx());
    const uint32_t c = shownGameId();
    // The shown game is the fallback: with no stores or no suitable neighbour it is simply shown
    // again at its end.
    uint32_t taken = c;
    if (tables != nullptr && games != nullptr)
    {
        // Going back is a search in the reversed list. With games 5, 6, 7, 8 and 7 shown, the
        // order is 8, 7, 6, 5 and the search starts at 6. If the shown game is not in the list,
        // find returns the end and nothing is searched.
        std::vector<uint32_t> ids = tables->getGameIdsForEntry(t, e);
        if (!forward)
            std::reverse(ids.begin(), ids.end());
        auto it = std::find(ids.begin(), ids.end(), c);
        for (it = it == ids.end() ? it : it + 1; it != ids.end(); ++it)
        {
            if (*it == c || !isReplayable(*games, *it))
                continue;
            // The stamps are compared as strings. An empty end stamp sorts before any other, so
            // such a game is passed over and the search goes on.
            const cdm::CStoredGameSummary summary = games->getSummary(*it);
            if (!(summary.m_gameStart.toStdString() < summary.m_gameEnd.toStdString()))
                continue; // unfinished: skipped
            taken = *it;
            break;
        }
    }
    // There is nothing to draw for such a game, so it is asked of the server with this window as
    // requester, and the current drawing stays.
    if (games != nullptr && taken != 0 && games->hasNoDealtState(taken))
    {
        if (IGameReplayServices* services = gameReplayServices(notificationSink().dataModelPtr()))
            services->requestGameReplay(taken, this);
        EnableControls();
        return;
    }
    goToGame(taken);
}

void CTableReplayDialog::stepState(bool forward)
{
    if (!m_dataHelper)
        return;
    gui::CGameDataHelperBase& h = *m_dataHelper;
    // A single step ends playback first, even when there turns out to be no step to take.
    if (m_playing)
    {
        killTimer(kPlaybackTimer);
        m_playing = false;
        stopAnimation(false);
        EnableControls();
    }
    if (forward)
    {
        if (!isBeforeLastPosition(shownGameId()) || drawingState().m_tableState >= 3)
            return;
        // Runs through the events without animation until one is a stop, so a click can pass
        // several events. Running out of stored events ends the loop too.
        while (h.advanceAnimation())
        {
            h.endAnimationStep();
            if (isReplayStop(h.animationFrame().m_event.m_type))
                break;
        }
    }
    else
    {
        if (!isFirstStopPassed(shownGameId()))
            return;
        // Going back restores the state stored before each undone event, and halts at the same
        // event types as going forward.
        while (h.stepBackAnimation())
        {
            h.setDrawingState(h.animationFrame().m_before);
            if (isReplayStop(h.animationFrame().m_event.m_type))
                break;
        }
    }
    parseGraphicData(true);
    onDrawingGameStateChanged(false);
    // The order matters: this call updates the next-step button for the new position, m_atEnd is
    // then read from that button, and the second call updates the buttons that depend on m_atEnd.
    // Where the skin has no such button, the table state decides alone.
    EnableControls();
    m_atEnd = !scl::WIN(m_btnNextStep.get())->isWindow() ? drawingState().m_tableState >= 3
                                                         : !scl::WIN(m_btnNextStep.get())->isEnabled();
    EnableControls();
}

void CTableReplayDialog::onDrawingGameStateChanged(bool newGame)
{
    // The base goes first, so that the code below has the last word on the clock. During playback
    // the clock is left as the base sets it.
    gui::CTableDialogBase::onDrawingGameStateChanged(newGame);
    if (m_playing || !m_dataHelper)
        return;
    // A paused or finished replay shows no running clock.
    killTimer(kTurnBlinkTimer);
    killTimer(kTurnTimeTimer);
    m_dataHelper->m_turnTimeLeftMs = 0;
    if (m_graphicsData)
        m_graphicsData->m_turnTimerActive = false;
    if (m_graphicsScene)
        m_graphicsScene->refresh(false);
}

// --- other windows ----------------------------------------------------------------------------

void CTableReplayDialog::goToLobby()
{
    IGameReplayServices* services = gameReplayServices(notificationSink().dataModelPtr());
    if (services == nullptr || !m_dataHelper)
        return;
    // Tournament id 0 means a table outside any tournament, which leads to the main lobby. The
    // second argument tells whether the drawn state has a seat for the client.
    const uint32_t tournament = m_dataHelper->tableInfo().m_tour;
    if (tournament != 0)
        services->showTournamentLobby(tournament, drawingState().m_clientIdx != kNoSeat);
    else
        services->showMainLobby();
}

void CTableReplayDialog::openTableWindow()
{
    IGameReplayServices* services = gameReplayServices(notificationSink().dataModelPtr());
    if (services == nullptr || !m_dataHelper)
        return;
    // The main lobby is the fallback when the table's window could not be activated.
    if (!services->activateTableWindow(m_tableInfo.m_tableId, uint32_t(playerEntryIdx())))
        services->showMainLobby();
}

void CTableReplayDialog::formClosed(int result)
{
    killTimer(kPlaybackTimer);
    // Closing the replay leads back to the table window, or to the main lobby, before the base
    // handles the close.
    openTableWindow();
    gui::CTableDialogBase::formClosed(result);
}

} // namespace Poker::forms
