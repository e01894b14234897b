/*
 * Fills a block of caption and value rows with the rules of a tournament. The constructor
 * registers the row names, and updateInfo then writes each value row from one copy of the record,
 * the shared break time and the current level. A rule that does not apply mostly shows the common
 * "none" text, so no row is left with an old value. The class is a template over its base, which
 * lets the widget and Quick panels share the same row logic.
 */
#include "forms/tournamentlobby/itournamentlobbystructureinfopanel.h"

#include "forms/tournamentlobby/ctournamentlobbyinfopanelbaseimpl.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/conversions.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

// Bit masks tested against the record's m_flags; several can be set at once.
constexpr uint32_t kFlagRebuy = 0x1000;
constexpr uint32_t kFlagRebuy2 = 0x2000;
constexpr uint32_t kFlagAddon = 0x4000;
constexpr uint32_t kFlagSynchronizedBreaks = 0x80000;
constexpr uint32_t kFlagReEntry = 0x200000;
// In seconds, like the break time it is compared with.
constexpr int64_t kHour = 3600;

template <typename TBase>
class CTournamentLobbyStructureInfoPanelImpl : public TBase, public ITournamentLobbyStructureInfoPanel
{
public:
    CTournamentLobbyStructureInfoPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                           uint32_t tournamentId, const CStringUtf8& skinPath)
        : TBase(dataModel, pump, tournamentId, skinPath)
    {
        // Each "st-cap-" row is the caption of the value row after it. The value names must match
        // those used in updateInfo, which sets only the value rows.
        this->addRows({"st-cap-bounty", "st-bounty", "st-cap-breaks", "st-breaks", "st-cap-table-size",
                       "st-table-size", "st-cap-late-reg-time", "st-late-reg-time", "st-cap-max-re-buy",
                       "st-max-re-buy", "st-cap-re-buy-time", "st-re-buy-time", "st-cap-add-on", "st-add-on",
                       "st-cap-min-players", "st-min-players", "st-cap-break-time", "st-break-time"});
    }

    CStringUtf8 stringIdPrefix() const override { return "dlg.tournament-lobby.structure-info-panel."; }
    void updateInfo() override
    {
        const Poker::CTournamentInfoEx info = this->record();
        const CStringUtf8 none = gui::CSkinLS::getText("common-string.none-value");
        // The formatter takes an int, so longer periods are capped first: 3000000000 seconds
        // becomes 2147483647 and does not wrap to a negative number.
        auto period = [this](int64_t seconds) {
            return utils::formatTimePeriod(*this, static_cast<int>(std::min<int64_t>(seconds, 0x7fffffff)),
                                           true);
        };

        // The bounty has its own money type, which need not be that of the buy-in.
        this->setRow("st-bounty", info.m_bnty_useKnockout
                                      ? utils::formatFunds(info.m_bnty_knockoutValue, info.m_bnty_MoneyType,
                                                           true, true, false)
                                      : none);
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        // Zero stands for no synchronized break, which is also the result without data sources.
        const int64_t synchronized = sources ? sources->synchronizedBreakInSeconds() : 0;
        // Shows what is left of the hour from the break's start: 3300 gives 3600 - 3300 = 300
        // seconds. A start of 3600 or more leaves no time and shows "none", as does a tournament
        // without the flag.
        this->setRow("st-breaks",
                     synchronized != 0 && (info.m_flags & kFlagSynchronizedBreaks) != 0 &&
                             kHour - synchronized > 0
                         ? formatPlaceholders(this->nlsText("st-breaks"), period(kHour - synchronized))
                         : none);
        this->setRow("st-table-size", CStringUtf8::fromUInt32(info.m_tblSize));
        // Needs both type 'S' and a limit other than zero; otherwise the row shows "none".
        this->setRow("st-late-reg-time", info.m_tournamentType == 'S' && info.m_lateRegistrationTimeLimit != 0
                                             ? period(info.m_lateRegistrationTimeLimit)
                                             : none);
        // Three outcomes: without either re-buy flag "none", with a flag and a limit of 3 the text
        // "3", and with a flag and a limit of 0 a skin text in place of a number.
        CStringUtf8 rebuys = none;
        if ((info.m_flags & (kFlagRebuy | kFlagRebuy2)) != 0)
            rebuys = info.m_numRebuyAllowed != 0
                         ? CStringUtf8::fromUInt32(info.m_numRebuyAllowed)
                         : gui::CSkinLS::getText("dlg.tournament-lobby.lbl-rebuy-number-value");
        // The first entry is not a re-entry, so 3 allowed entries show 2. Without the zero check
        // below, 0 - 1 would show as 4294967295.
        CStringUtf8 reEntries = none;
        // No entry limit (0) has no count of re-entries to show.
        if ((info.m_flags & kFlagReEntry) != 0 && info.m_reEntryTimeLimit != 0 && info.m_maxEntries != 0)
            reEntries = CStringUtf8::fromUInt32(info.m_maxEntries - 1);
        // One row holds both allowances, so each part falls back to "none" on its own.
        this->setRow("st-max-re-buy", formatPlaceholders(this->nlsText("st-max-re-buy"), rebuys, reEntries));
        // Only kFlagRebuy counts here, while the number of re-buys above accepts either flag.
        this->setRow("st-re-buy-time",
                     (info.m_flags & kFlagRebuy) != 0 ? period(info.m_rebuyTimeLimit) : none);
        // The chips received are formatted with type 'T', the price in the tournament's own money
        // type. The price is fee plus chip cost, so 100 and 1000 show as 1100 in the record's
        // units.
        this->setRow(
            "st-add-on",
            (info.m_flags & kFlagAddon) != 0
                ? formatPlaceholders(this->nlsText("st-add-on-available"),
                                     utils::formatFunds(info.m_addonChipsAmount, 'T', true, true, false),
                                     utils::formatFunds(info.m_addonFee + info.m_addonChipsCost,
                                                        info.m_moneyType, true, true, false))
                : this->nlsText("st-add-on-not-available"));
        this->setRow("st-min-players", CStringUtf8::fromUInt32(info.m_minPlrs));
        const cdm::CTournamentLevelInfo level = lobbytabs::tournamentLevel(this->m_tournamentId);
        // In these states the current level's break time takes precedence over the one in the
        // record.
        const bool playing = info.m_state == 'R' || info.m_state == 'S';
        // In state 'R' with a level break of 300 and a record value of 600, 300 is shown; a level
        // break of 0 falls back to 600. The casts give both branches the type that period takes.
        this->setRow("st-break-time", period(playing && level.breakTime > 0 ? int64_t(level.breakTime)
                                                                            : int64_t(info.m_brTime)));
    }

    gui::IPokerPanel* panel() override { return this; }
    ITournamentLobbyInfoPanelBase& block() override { return *this; }

protected:
    CStringUtf8 defaultSkinPath() const override { return "/tournamentstructureinfopanel"; }
};

} // namespace

ITournamentLobbyStructureInfoPanel::~ITournamentLobbyStructureInfoPanel() = default;

// Each branch puts the window class into the shared block base, and that base into the template
// above, so a change to the rows reaches both subsystems.
ITournamentLobbyStructureInfoPanel*
ITournamentLobbyStructureInfoPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                           cc::CNotificationPump* pump, uint32_t tournamentId,
                                           const CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CTournamentLobbyStructureInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CWidgetPokerPanel>>(dataModel, pump, tournamentId,
                                                                       skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyStructureInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CQuickPokerPanel>>(dataModel, pump, tournamentId,
                                                                      skinPath);
    return nullptr;
}

} // namespace Poker::forms
