/*
 * Shows a tournament's current level in a block whose countdowns are worked out locally between
 * level updates. updateInfo takes the record and the store's level data, subtracts the seconds
 * gone since that data was received, and writes the rows and the progress bar. One template holds
 * this logic for both window subsystems, with create choosing the base class. Outside play the
 * level's values become empty texts, which hide their rows and captions.
 */
#include "forms/tournamentlobby/itournamentlobbylevelinfopanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctournamententrystatus.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/tournamentlobby/ctournamentlobbyinfopanelbaseimpl.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/conversions.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/iprogressbar.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentlobbyinfocommon.h"

#include <algorithm>
#include <memory>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

cdm::CTournamentLevelInfo levelOf(uint32_t tournamentId)
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTournamentsStore* store = sources ? sources->tournamentsStore() : nullptr;
    return store ? store->getSubRecord(tournamentId) : cdm::CTournamentLevelInfo();
}

template <typename TBase>
class CTournamentLobbyLevelInfoPanelImpl : public TBase, public ITournamentLobbyLevelInfoPanel
{
public:
    CTournamentLobbyLevelInfoPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       uint32_t tournamentId, const CStringUtf8& skinPath)
        : TBase(dataModel, pump, tournamentId, skinPath),
          m_nextLevelBar(scl::IProgressBar::createInstance(TBase::subsystem(), 1))
    {
        // The rows must be registered before the skin is loaded, and the order here is the order
        // of loading. They come in caption and value pairs that updateInfo later addresses by the
        // same ids.
        this->addRows({"st-cap-break-time-left", "st-break-time-left", "st-cap-next-level-left",
                       "st-next-level-left", "st-cap-starting-stack", "st-starting-stack", "st-cap-blinds",
                       "st-blinds", "st-cap-unit-cost", "st-unit-cost", "st-cap-ante", "st-ante",
                       "st-cap-next-blinds", "st-next-blinds", "st-cap-next-unit-cost", "st-next-unit-cost",
                       "st-cap-next-ante", "st-next-ante"});
    }
    // Base destructors no longer reach this class's destroyWindow, so the bar's window is
    // destroyed here. destroyBar checks for a window, so a call after destroyWindow does nothing.
    ~CTournamentLobbyLevelInfoPanelImpl() override { destroyBar(); }

    CStringUtf8 stringIdPrefix() const override { return "dlg.tournament-lobby.level-info-panel."; }
    CStringUtf8 captionText() const override
    {
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        const cdm::CTournamentsStore* store = sources ? sources->tournamentsStore() : nullptr;
        const int32_t state = store ? store->getTournamentInfo(this->m_tournamentId).m_state : 'A';
        // The stored level counts from zero, so level 0 reads as 1. Without a store the 'A'
        // fallback leads to the text with no level.
        if (state == 'R' || state == 'S')
            return formatPlaceholders(this->nlsText("caption"),
                                      CStringUtf8::fromInt32(levelOf(this->m_tournamentId).level + 1));
        return this->nlsText("caption.no-level");
    }
    void LoadSkin() override
    {
        TBase::LoadSkin();
        const CStringUtf8 path = this->skinPath() + "/pb-next-level";
        if (this->checkControlNode("/pb-next-level", scl::WIN(m_nextLevelBar.get())))
            this->resLoader().loadProgressBar(this, -1, path, 0, *m_nextLevelBar);
    }
    void destroyWindow() override
    {
        destroyBar();
        TBase::destroyWindow();
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        // Handled before the window test below, so this can run without a panel window; updateInfo
        // checks the rows and the bar for windows itself.
        if (notification->kind() == cdm::CNotification::ntTournamentLevelUpdate &&
            notification->getObjectId() == this->m_tournamentId)
            updateInfo();
        if (TBase::isWindow())
            TBase::queueNotification(notification);
    }
    void updateInfo() override
    {
        const Poker::CTournamentInfoEx info = this->record();
        const bool playing = info.m_state == 'R' || info.m_state == 'S';
        cdm::CTournamentLevelInfo level;
        // -1 stands for no known level time and keeps the progress bar hidden.
        int64_t remaining = -1;
        const int64_t now = utils::tournamentinfo::nowSeconds();
        const bool onBreak = info.hasFlag(Poker::CTournamentInfo::flagBr);
        if (playing)
        {
            level = levelOf(this->m_tournamentId);
            // levelTime is the time left when the data arrived. With 300 s received at 1000 and a
            // clock of 1045, 255 s remain; at 1400 the result stays at 0 until new data comes.
            // During a break the level clock stands still, so the 300 is used unchanged.
            if (level.levelTime > 0)
                remaining = onBreak ? level.levelTime
                                    : std::max<int64_t>(0, level.levelTime - (now - level.receivedAt));
        }
        const int64_t elapsed = now - level.receivedAt;

        // During a break this counts down to the resumption from resumeTime, otherwise to the
        // break from breakTime: 600 s with 45 s elapsed gives 555. With neither, the empty text
        // hides the row and its caption.
        if (this->row("st-break-time-left"))
        {
            CStringUtf8 text;
            if (playing && onBreak)
                text = formatPlaceholders(this->nlsText("st-break-time-left.is-on-break"),
                                          period(std::max<int64_t>(0, level.resumeTime - elapsed)));
            else if (playing && level.breakTime > 0)
                text = formatPlaceholders(this->nlsText("st-break-time-left"),
                                          period(std::max<int64_t>(0, level.breakTime - elapsed)));
            this->setShownRow("st-break-time-left", "st-cap-break-time-left", text);
        }
        if (this->row("st-next-level-left"))
        {
            const CStringUtf8 text = playing && level.levelTime > 0 ? period(remaining) : CStringUtf8();
            // The caption is passed as null because it holds a format with a level number, filled
            // in just below: stored level 0 gives 2, the next level counted from one. It then has
            // to follow the value's visibility separately.
            this->setShownRow("st-next-level-left", nullptr, text);
            this->setRow("st-cap-next-level-left",
                         formatPlaceholders(this->nlsText("st-cap-next-level-left"),
                                            CStringUtf8::fromInt32(level.level + 2)));
            this->showRow("st-cap-next-level-left", !text.empty());
        }
        if (scl::IWindow* bar = scl::WIN(m_nextLevelBar.get()); bar->isWindow())
        {
            // Without a known level time there is no progress to show.
            const int64_t length = info.m_lvlTime;
            // The full length comes from the record and the remaining time from the level data, so
            // the two can disagree. A length of 600 with 255 left gives 345; a length shorter than
            // the remaining time would give a negative value, so the bar is hidden.
            const bool shown = playing && remaining >= 0 && length != 0 && length >= remaining;
            if (shown)
            {
                m_nextLevelBar->setMaximum(static_cast<int>(length));
                m_nextLevelBar->setMinimum(0);
                m_nextLevelBar->setValue(static_cast<int>(length - remaining));
            }
            if (bar->isHidden() == shown)
                bar->showWindow(shown);
        }
        // Not tied to play: the stack is filled in whatever the state, and its visibility is left
        // alone.
        this->setRow("st-starting-stack", chips(info.m_startFunds));
        const bool unitCost = utils::tournamentinfo::isChinesePokerGame(info.m_gameType);
        // Decides which pair of rows is used: for Chinese poker the blind texts come out empty and
        // the unit cost texts filled, otherwise the reverse. setShownRow hides the empty ones, and
        // outside play both kinds are empty.
        auto blinds = [&](const char* id, int64_t small, int64_t big)
        {
            return playing && !unitCost ? formatPlaceholders(this->nlsText(id), chips(small), chips(big))
                                        : CStringUtf8();
        };
        auto unit = [&](const char* id, int64_t amount) {
            return playing && unitCost ? formatPlaceholders(this->nlsText(id), chips(amount)) : CStringUtf8();
        };
        this->setShownRow("st-blinds", "st-cap-blinds",
                          blinds("st-blinds", level.currentBlind, level.currentBigBlind));
        // The unit cost is carried in the same field as the small blind.
        this->setShownRow("st-unit-cost", "st-cap-unit-cost", unit("st-unit-cost", level.currentBlind));
        this->setShownRow("st-ante", "st-cap-ante", playing ? chips(level.currentAnte) : CStringUtf8());
        this->setShownRow("st-next-blinds", "st-cap-next-blinds",
                          blinds("st-next-blinds", level.nextBlind, level.nextBigBlind));
        this->setShownRow("st-next-unit-cost", "st-cap-next-unit-cost",
                          unit("st-next-unit-cost", level.nextBlind));
        this->setShownRow("st-next-ante", "st-cap-next-ante",
                          playing ? chips(level.nextAnte) : CStringUtf8());
    }

    gui::IPokerPanel* panel() override { return this; }
    ITournamentLobbyInfoPanelBase& block() override { return *this; }

protected:
    CStringUtf8 defaultSkinPath() const override { return "/tournamentlevelinfopanel"; }

private:
    static CStringUtf8 chips(int64_t amount) { return utils::formatFunds(amount, 'T', true, true, false); }
    CStringUtf8 period(int64_t seconds) const
    {
        // Seconds are capped at the largest int before the cast, so a huge value can't wrap; the
        // callers have already kept them from going below zero.
        return utils::formatTimePeriod(*this, static_cast<int>(std::min<int64_t>(seconds, 0x7fffffff)), true);
    }
    void destroyBar()
    {
        if (m_nextLevelBar && scl::WIN(m_nextLevelBar.get())->isWindow())
            scl::WIN(m_nextLevelBar.get())->destroyWindow();
    }

    std::unique_ptr<scl::IProgressBar> m_nextLevelBar;
};

} // namespace

ITournamentLobbyLevelInfoPanel::~ITournamentLobbyLevelInfoPanel() = default;

ITournamentLobbyLevelInfoPanel* ITournamentLobbyLevelInfoPanel::create(int subsystem,
                                                                       cdm::IClientSessionState* dataModel,
                                                                       cc::CNotificationPump* pump,
                                                                       uint32_t tournamentId,
                                                                       const CStringUtf8& skinPath)
{
    // The new object is handed over to the caller; nothing here keeps a pointer to it.
    if (subsystem == 0)
        return new CTournamentLobbyLevelInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CWidgetPokerPanel>>(dataModel, pump, tournamentId,
                                                                       skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyLevelInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CQuickPokerPanel>>(dataModel, pump, tournamentId,
                                                                      skinPath);
    return nullptr;
}

} // namespace Poker::forms
