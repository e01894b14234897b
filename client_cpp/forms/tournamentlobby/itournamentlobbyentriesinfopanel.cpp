/*
 * Fills the entries block of a tournament lobby: registration time, entry and player counts, the
 * player's own rank, re-entries, rebuys and places paid. One class template carries the logic over
 * either of two panel bases, and the factory at the end picks the base. Each refresh reads the
 * tournament record, the stored player list and the login state afresh, then writes texts and row
 * visibility. Only the last seen rank and the direction of its latest change survive between
 * refreshes; starting updates clears both.
 */
#include "forms/tournamentlobby/itournamentlobbyentriesinfopanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/tournamentlobby/ctournamentlobbyinfopanelbaseimpl.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/ctournamentplayerscomparator.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

// The base is a template parameter, so its members are reached through this-> or TBase::; an
// unqualified name would not be looked up in a dependent base.
template <typename TBase>
class CTournamentLobbyEntriesInfoPanelImpl : public TBase, public ITournamentLobbyEntriesInfoPanel
{
public:
    CTournamentLobbyEntriesInfoPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         uint32_t tournamentId, const CStringUtf8& skinPath)
        : TBase(dataModel, pump, tournamentId, skinPath)
    {
        // Value rows and their captions are registered in pairs. The ids must match those used in
        // updateInfo and updateRank, which address rows by these strings alone.
        this->addRows({"st-cap-registration-at",
                       "st-registration-at",
                       "st-cap-registered",
                       "st-registered",
                       "st-cap-active-registered",
                       "st-active-registered",
                       "st-cap-active",
                       "st-active",
                       "st-cap-rank",
                       "st-rank",
                       "st-cap-rank-positive",
                       "st-rank-positive",
                       "st-cap-rank-negative",
                       "st-rank-negative",
                       "st-cap-re-entries",
                       "st-re-entries",
                       "st-cap-re-buys",
                       "st-re-buys",
                       "st-cap-places-paid",
                       "st-places-paid"});
    }

    CStringUtf8 stringIdPrefix() const override { return "dlg.tournament-lobby.entries-info-panel."; }
    void startUpdates() override
    {
        // The reset comes before the base call, so an update made during that call already starts
        // with no earlier rank and cannot show a change left from a previous run.
        m_lastRank = -1;
        m_rankChange = 0;
        TBase::startUpdates();
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        // A prize distribution for this tournament refreshes the rows even while there is no
        // window; the base gets a notification only once the window exists.
        if (notification->kind() == cdm::CNotification::ntTournamentPrizeDistribution &&
            notification->getObjectId() == this->m_tournamentId)
            updateInfo();
        if (TBase::isWindow())
            TBase::queueNotification(notification);
    }
    void updateInfo() override
    {
        const Poker::CTournamentInfoEx info = this->record();
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        // Without data sources or a store the player list stays empty, so no rank is found and the
        // rank rows are hidden.
        const cdm::CTournamentsStore* store = sources ? sources->tournamentsStore() : nullptr;
        ITournamentLobbyServices& services = tournamentLobbyServices();
        const bool started = info.m_state == 'D' || info.m_state == 'R' || info.m_state == 'S';
        const bool loggedIn = services.isLoggedIn();
        std::vector<Poker::CPlayerInTournamentInfo> players;
        if (store)
            players = store->getList(this->m_tournamentId);

        // The player's rank in the players tab's "rank" order.
        int rank = -1;
        // The rank is the one-based position in the sorted list: index 0 gives 1. It stays -1 when
        // the player is logged out, not registered, not in the list, or the tournament has not
        // started.
        bool left = false;
        if (loggedIn && info.m_playerRegistered && started)
        {
            std::vector<Poker::CPlayerInTournamentInfo> ordered = players;
            // The stable sort keeps players who compare equal in the store's order, so ties do not
            // shuffle by themselves between refreshes.
            std::stable_sort(ordered.begin(), ordered.end(),
                             utils::CTournamentPlayersComparator(info, "rank", true));
            const uint32_t me = services.playerId();
            for (size_t i = 0; i < ordered.size(); ++i)
                if (ordered[i].m_id == me)
                {
                    rank = static_cast<int>(i + 1);
                    left = ordered[i].m_outLevel != -1;
                    break;
                }
            if (rank > 0)
            {
                // The sign follows the place number: going from 12 to 9 gives -1, from 9 to 12
                // gives 1. An unchanged rank keeps the earlier sign, so the direction stays shown
                // across refreshes, while a player who is out has it cleared. The first rank seen
                // has nothing to compare with and leaves 0.
                if (left)
                    m_rankChange = 0;
                else if (m_lastRank >= 0 && m_lastRank != rank)
                    m_rankChange = rank > m_lastRank ? 1 : -1;
                m_lastRank = rank;
            }
        }
        const bool ranked = loggedIn && info.m_playerRegistered && rank > 0;
        const uint32_t entries = info.m_numPlayersRegistered;
        const uint32_t kicked = info.m_numPlayersKicked;
        // The counts are unsigned, so min stops the subtraction at zero: 3 entries with 5 kicked
        // give 0 instead of wrapping to a huge number. With 100 entries and 4 kicked, state 'D'
        // shows 96, other states 100.
        const uint32_t registered = info.m_state == 'D' ? entries - std::min(entries, kicked) : entries;
        const uint32_t active =
            info.m_state == 'D' ? entries - std::min(entries, kicked) : info.m_numPlayersLeft;
        const uint32_t rankTotal =
            info.m_state == 'R' ? info.m_numPlayersLeft : entries - std::min(entries, kicked);
        // -1 means the figure does not apply and becomes an empty text, while a real count of 0 is
        // shown as "0". Player records with a nonzero entry index are counted, so a record with
        // index 3 adds one, not three.
        int64_t reEntries = -1;
        if (info.hasFlag(Poker::CTournamentInfo::flagReEntry) && info.m_reEntryTimeLimit != 0 && started)
            reEntries =
                std::count_if(players.begin(), players.end(),
                              [](const Poker::CPlayerInTournamentInfo& p) { return p.m_plEntryIdx != 0; });

        CStringUtf8 registrationAt;
        if (info.m_tournamentType != 'G' && info.m_tournamentType != 'M' && !info.m_regDate.empty() &&
            info.m_regDate != lum::base::emptyDateTime() && info.m_state == 'A')
            registrationAt = this->formatDateTimeSpecial(info.m_regDate);
        this->setShownRow("st-registration-at", "st-cap-registration-at", registrationAt);
        this->setRow("st-registered",
                     formatPlaceholders(this->nlsText("st-registered"), CStringUtf8::fromUInt32(registered)));
        // The active counts are for viewers without a rank; a ranked player gets the rank rows
        // instead.
        if (this->row("st-active-registered"))
        {
            this->setRow("st-active-registered", formatPlaceholders(this->nlsText("st-active-registered"),
                                                                    CStringUtf8::fromUInt32(active),
                                                                    CStringUtf8::fromUInt32(entries)));
            this->showRow("st-active-registered", !ranked);
            this->showRow("st-cap-active-registered", !ranked);
        }
        if (this->row("st-active"))
        {
            this->setRow("st-active",
                         formatPlaceholders(this->nlsText("st-active"), CStringUtf8::fromUInt32(active)));
            this->showRow("st-active", !ranked);
            this->showRow("st-cap-active", !ranked);
        }
        updateRank(ranked, rank, left, rankTotal, info);
        if (this->row("st-re-entries"))
            this->setShownRow("st-re-entries", "st-cap-re-entries",
                              reEntries >= 0 ? CStringUtf8::fromUInt32(static_cast<uint32_t>(reEntries))
                                             : CStringUtf8());
        if (this->row("st-re-buys"))
        {
            const bool rebuys = (info.m_flags & (0x1000 | 0x2000)) != 0 && started;
            this->setRow("st-re-buys", CStringUtf8::fromUInt32(info.m_numberOfRebuyMade));
            this->showRow("st-re-buys", rebuys);
            this->showRow("st-cap-re-buys", rebuys);
        }
        if (this->row("st-places-paid"))
        {
            // The text stays empty until the tournament has started; after that a missing store is
            // treated as an empty distribution.
            CStringUtf8 paid;
            if (started)
                paid = utils::noneValueText(store ? store->getPrizeDistribution(this->m_tournamentId)
                                                  : std::vector<Poker::CTournamentPrizeDistribution>(),
                                            *this);
            this->setShownRow("st-places-paid", "st-cap-places-paid", paid);
        }
    }

    gui::IPokerPanel* panel() override { return this; }
    ITournamentLobbyInfoPanelBase& block() override { return *this; }

protected:
    CStringUtf8 defaultSkinPath() const override { return "/tournamententriesinfopanel"; }

private:
    // Shows at most one of the three rank variants, or none for a viewer without a rank.
    void updateRank(bool ranked, int rank, bool left, uint32_t total, const Poker::CTournamentInfoEx& info)
    {
        // Each value id is followed by its caption, which the loop below relies on when it steps
        // by two and takes i + 1.
        const char* const rows[] = {"st-rank",          "st-cap-rank",
                                    "st-rank-positive", "st-cap-rank-positive",
                                    "st-rank-negative", "st-cap-rank-negative"};
        if (!ranked)
        {
            for (const char* id : rows)
                this->showRow(id, false);
            return;
        }
        const char* value = "st-rank";
        // A directional row needs a running tournament and a skin that has that row; otherwise the
        // plain rank row is used.
        if (m_rankChange > 0 && info.m_state == 'R' && this->row("st-rank-positive"))
            value = "st-rank-positive";
        else if (m_rankChange < 0 && info.m_state == 'R' && this->row("st-rank-negative"))
            value = "st-rank-negative";
        // Wrapping the pointer in a string compares the text; comparing two const char pointers
        // would compare addresses.
        if (CStringUtf8(value) == "st-rank" && !this->row("st-rank"))
            return;
        for (int i = 0; i < 6; i += 2)
        {
            const bool chosen = CStringUtf8(rows[i]) == value;
            // The variants not chosen are emptied as well as hidden, so no old rank remains in
            // them.
            if (!chosen)
                this->setRow(rows[i], CStringUtf8());
            this->showRow(rows[i], chosen);
            this->showRow(rows[i + 1], chosen);
        }
        const CStringUtf8 rankText = CStringUtf8::fromInt32(rank);
        // A finished tournament tells its winner he won; the others' places are out of it.
        const char* text = info.m_state == 'D' && rank == 1 ? "st-rank.won"
                           : left                           ? "st-rank.leaved"
                                                            : "st-rank";
        if (CStringUtf8(value) == "st-rank")
            this->setRow(value,
                         formatPlaceholders(this->nlsText(text), rankText, CStringUtf8::fromUInt32(total)));
        else
            this->setRow(value, formatPlaceholders(this->nlsText(value), rankText,
                                                   CStringUtf8::fromUInt32(info.m_numPlayersLeft)));
    }

    // -1 until a rank has been found since updates started.
    int32_t m_lastRank = -1;
    // 1 when the place number last grew, -1 when it last fell, 0 when there is no change to show.
    int32_t m_rankChange = 0;
};

} // namespace

ITournamentLobbyEntriesInfoPanel::~ITournamentLobbyEntriesInfoPanel() = default;

// Returns a new panel that the caller must take over, or null for a subsystem other than 0
// (widgets) and 1 (Quick).
ITournamentLobbyEntriesInfoPanel*
ITournamentLobbyEntriesInfoPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                         cc::CNotificationPump* pump, uint32_t tournamentId,
                                         const CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CTournamentLobbyEntriesInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CWidgetPokerPanel>>(dataModel, pump, tournamentId,
                                                                       skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyEntriesInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CQuickPokerPanel>>(dataModel, pump, tournamentId,
                                                                      skinPath);
    return nullptr;
}

} // namespace Poker::forms
