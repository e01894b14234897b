/*
 * Answers the registration, re-entry and seating questions of the tournament lobbies from three
 * sources: the tournament record the caller passes, the entry records in the tournaments store,
 * and the lobby services, which know the logged-in player. Nothing is kept between calls, so an
 * answer reflects the stores at that moment. Without a store the tests answer false unless the
 * record and the entry count already decide. Seating walks the player's entries and turns those
 * still playing into service requests, with nothing reported back to the caller.
 */
#include "forms/tournamentlobby/tournamentlobbyactionrules.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

// Null while no data sources are set or they hold no tournaments store, so callers test the result
// before use.
const cdm::CTournamentsStore* rulesTournaments()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tournamentsStore() : nullptr;
}

CStringUtf8 rulesMoney(int64_t amount, int32_t moneyType)
{
    return utils::formatFunds(amount, moneyType, true, true, false);
}

} // namespace

bool isTournamentRegistrationOpen(const Poker::CTournamentInfoEx& info)
{
    if (info.m_state == 'G')
        return true;
    if (info.m_state == 'S' && info.m_tournamentType == 'S')
        return true;
    // Late registration needs state 'R', type 'S', a non-zero time limit and the flag together; if
    // one is missing the answer is no before the services are asked.
    if (info.m_state != 'R' || info.m_tournamentType != 'S' || info.m_lateRegistrationTimeLimit == 0 ||
        !info.hasFlag(Poker::CTournamentInfo::flagLateRegistration))
        return false;
    const uint32_t entries = tournamentLobbyServices().countMyTournamentEntries(info.m_id);
    // A player without entries has no countdown of their own to check, so the record alone is
    // enough.
    if (entries == 0)
        return true;
    const cdm::CTournamentsStore* store = rulesTournaments();
    // The null test sits in the loop condition: without a store no entry is looked at and the
    // result is false.
    for (uint32_t i = 0; store && i < entries; ++i)
    {
        const cdm::CTournamentEntryStatus entry = store->getEntryRecord(info.m_id, i);
        // The seconds were counted when the record arrived, so its age is held against them: with
        // 300 seconds left on arrival, an age of 299 still allows registration and 300 does not.
        // One such entry is enough.
        if (entry.secondsSinceReceived(utils::clock()) < entry.secondsToLateRegistrationPeriodEnd)
            return true;
    }
    return false;
}

bool isTournamentReEntryOffered(const Poker::CTournamentInfoEx& info, bool registered)
{
    if (!registered || !info.hasFlag(Poker::CTournamentInfo::flagReEntry) || info.m_state != 'R')
        return false;
    const uint32_t entries = tournamentLobbyServices().countMyTournamentEntries(info.m_id);
    const cdm::CTournamentsStore* store = rulesTournaments();
    // Entries are numbered from 0, so with three of them the last is index 2. The test for entries
    // > 0 has to come first, because the count is unsigned and 0 - 1 would wrap round to
    // 4294967295.
    return entries > 0 && store && store->getEntryRecord(info.m_id, entries - 1).reEntryAllowedPersonal;
}

bool hasOwnTournamentEntryInPlay(uint32_t tournamentId)
{
    const cdm::CTournamentsStore* store = rulesTournaments();
    const uint32_t player = tournamentLobbyServices().playerId();
    if (!store || player == 0)
        return false;
    const std::vector<Poker::CPlayerInTournamentInfo> entries = store->getPlayerRecords(tournamentId, player);
    return std::any_of(entries.begin(), entries.end(),
                       [](const Poker::CPlayerInTournamentInfo& e) { return e.m_outLevel == -1; });
}

CStringUtf8 tournamentPlayQuestion(const Poker::CTournamentInfoEx& info, const gui::CSkinLS& skin)
{
    const CStringUtf8 name = info.m_name, id = CStringUtf8::fromUInt32(info.m_id, 10);
    const int32_t mt = info.m_moneyType;
    const CStringUtf8 buyIn = rulesMoney(info.m_buyIn, mt);
    const CStringUtf8 fee = rulesMoney(info.m_fee, utils::entryFeeMoneyType(info));
    // A knockout that is switched on but worth 0 is treated as none, so the question does not
    // mention it.
    const bool knockout = info.m_bnty_useKnockout && info.m_bnty_knockoutValue > 0;
    const int64_t k = info.m_bnty_knockoutValue;
    const CStringUtf8 ko = rulesMoney(k, info.m_bnty_MoneyType);
    // With buy-in 1000, fee 100 and knockout 500 the two totals are 1100 and 1600. This case must
    // stay first, since the two tests below look at one extra each and would drop the other.
    if (knockout && info.m_fee > 0)
        return formatPlaceholders(skin.getText("dlg.tournament-lobby.ask-tournament-play1"), name, id, buyIn,
                                  fee, ko, rulesMoney(info.m_buyIn + info.m_fee, mt),
                                  rulesMoney(info.m_buyIn + info.m_fee + k, mt));
    // The play2 text takes one extra amount and one total, so it serves both a knockout without a
    // fee and a fee without a knockout.
    if (knockout)
        return formatPlaceholders(skin.getText("dlg.tournament-lobby.ask-tournament-play2"), name, id, buyIn,
                                  ko, rulesMoney(info.m_buyIn + k, mt));
    if (info.m_fee > 0)
        return formatPlaceholders(skin.getText("dlg.tournament-lobby.ask-tournament-play2"), name, id, buyIn,
                                  fee, rulesMoney(info.m_buyIn + info.m_fee, mt));
    return formatPlaceholders(skin.getText("dlg.tournament-lobby.ask-tournament-play3"), name, id, buyIn);
}

void takeSeatsOfEntriesInPlay(uint32_t tournamentId, gui::IPokerDialog* owner)
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const cdm::CTournamentsStore* store = rulesTournaments();
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* tables = sources ? sources->tablesStore() : nullptr;
    const uint32_t player = services.playerId();
    if (!store || player == 0)
        return;
    for (const Poker::CPlayerInTournamentInfo& entry : store->getPlayerRecords(tournamentId, player))
    {
        if (entry.m_outLevel != -1)
            continue;
        const uint32_t entryIdx = static_cast<uint32_t>(entry.m_plEntryIdx);
        // Table id 0 means the entry has no table, so it is handled before the lookups by id.
        // Further down, the id in the returned table record is compared with the one asked for,
        // which is how an unknown table is told from a stored one.
        if (entry.m_tableId == 0)
            services.requestTournamentConfirm(tournamentId, entryIdx, owner);
        else if (services.isTableWindowOpen(entry.m_tableId))
            continue;
        else if (tables && tables->getTableInfo(entry.m_tableId).m_tableId == entry.m_tableId)
            services.requestTableDlgShow(tables->getTableInfo(entry.m_tableId), entryIdx, owner);
        else
            services.requestTournamentConfirm(tournamentId, entryIdx, owner);
    }
}

} // namespace Poker::forms
