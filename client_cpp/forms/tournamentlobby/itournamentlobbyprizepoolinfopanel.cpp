/*
 * Fills the prize pool block of a tournament lobby from one tournament record, for either of two
 * UI toolkits. A template sits on a toolkit-specific base that supplies the record, the rows and
 * the text lookup. The constructor registers the rows by name, and updateInfo() then writes to
 * them by the same names, working on its own copy of the record. The factory at the end picks the
 * base by subsystem number, so the row logic exists once for both toolkits.
 */
#include "forms/tournamentlobby/itournamentlobbyprizepoolinfopanel.h"

#include "forms/tournamentlobby/ctournamentlobbyinfopanelbaseimpl.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/conversions.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/pokerformatter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Either bit alone is enough for updateInfo() to show a rebuy count, since it tests the flags
// against both at once.
constexpr uint32_t kRebuyFlags = 0x1000 | 0x2000;

template <typename TBase>
class CTournamentLobbyPrizePoolInfoPanelImpl : public TBase, public ITournamentLobbyPrizePoolInfoPanel
{
public:
    CTournamentLobbyPrizePoolInfoPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                           uint32_t tournamentId, const CStringUtf8& skinPath)
        : TBase(dataModel, pump, tournamentId, skinPath)
    {
        // Values and captions are separate rows. updateInfo() finds them by these exact names, so
        // a value row renamed here must be renamed there too.
        this->addRows({"st-cap-total-pool", "st-total-pool", "st-cap-regular-pool", "st-regular-pool",
                       "st-cap-bounty-pool", "st-bounty-pool", "st-cap-buy-in", "st-buy-in",
                       "st-cap-max-re-buy", "st-max-re-buy", "st-cap-bounty", "st-bounty"});
    }

    CStringUtf8 stringIdPrefix() const override { return "dlg.tournament-lobby.prize-pool-info-panel."; }
    void updateInfo() override
    {
        const Poker::CTournamentInfoEx info = this->record();
        const CStringUtf8 none = gui::CSkinLS::getText("common-string.none-value");
        // An empty formatter result becomes the localized none text, so a value row does not end
        // up blank.
        auto orNone = [&none](const CStringUtf8& text) { return text.empty() ? none : text; };
        const bool knockout = info.m_bnty_useKnockout;
        this->setRow("st-total-pool", orNone(utils::spinAndGoPrizePoolText(info)));
        // orNone() sits inside the condition: a knockout without a prize text shows the none
        // value, while a tournament without knockout passes a really empty text.
        this->setShownRow("st-regular-pool", "st-cap-regular-pool",
                          knockout ? orNone(utils::spinAndGoPrizeText(info)) : CStringUtf8());
        this->setShownRow(
            "st-bounty-pool", "st-cap-bounty-pool",
            knockout ? utils::formatFunds(info.m_bountyPrizePool, info.m_bnty_MoneyType, true, true, false)
                     : CStringUtf8());
        this->setRow("st-buy-in", orNone(utils::buyInText(info, *this, "dlg.tournament-lobby.")));
        // Stays at the none text unless a rebuy flag is set. With the flag, a limit of 3 gives
        // "3", and 0 gives a localized text instead of the digit.
        CStringUtf8 rebuys = none;
        if ((info.m_flags & kRebuyFlags) != 0)
            rebuys = info.m_numRebuyAllowed != 0
                         ? CStringUtf8::fromUInt32(info.m_numRebuyAllowed)
                         : gui::CSkinLS::getText("dlg.tournament-lobby.lbl-rebuy-number-value");
        // The first entry is not a re-entry, hence the minus one below: a maximum of 4 entries
        // gives "3", and a maximum of 1 gives "0".
        CStringUtf8 reEntries = none;
        // No entry limit (0) has no count of re-entries to show.
        if (info.hasFlag(Poker::CTournamentInfo::flagReEntry) && info.m_reEntryTimeLimit != 0 &&
            info.m_maxEntries != 0)
            reEntries = CStringUtf8::fromUInt32(info.m_maxEntries - 1);
        // One row carries both counts. The localized pattern takes the rebuys as its first value
        // and the re-entries as its second.
        this->setRow("st-max-re-buy",
                     lum::base::formatPlaceholders(this->nlsText("st-max-re-buy"), rebuys, reEntries));
        this->setShownRow(
            "st-bounty", "st-cap-bounty",
            knockout ? utils::formatFunds(info.m_bnty_knockoutValue, info.m_bnty_MoneyType, true, true, false)
                     : CStringUtf8());
    }

    gui::IPokerPanel* panel() override { return this; }
    ITournamentLobbyInfoPanelBase& block() override { return *this; }

protected:
    CStringUtf8 defaultSkinPath() const override { return "/tournamentprizepoolinfopanel"; }
};

} // namespace

ITournamentLobbyPrizePoolInfoPanel::~ITournamentLobbyPrizePoolInfoPanel() = default;

ITournamentLobbyPrizePoolInfoPanel*
ITournamentLobbyPrizePoolInfoPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                           cc::CNotificationPump* pump, uint32_t tournamentId,
                                           const CStringUtf8& skinPath)
{
    // The object comes from new and is returned as a plain pointer; nothing here keeps a reference
    // to it.
    if (subsystem == 0)
        return new CTournamentLobbyPrizePoolInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CWidgetPokerPanel>>(dataModel, pump, tournamentId,
                                                                       skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyPrizePoolInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CQuickPokerPanel>>(dataModel, pump, tournamentId,
                                                                      skinPath);
    return nullptr;
}

} // namespace Poker::forms
