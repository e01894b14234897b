// The tournament services of the game server: details, prizes and levels, subscriptions, the
// player's tournaments and tables, tickets, spin-and-go registration and quick seats.
#include "cgameserver.h"

#include "croom.h"
#include "croomcountries.h"

#include "logic/fundsformat.h"
#include "records/table/ctableplayerinfo.h"
#include "records/table/ctableseat.h"
#include "records/tournament/clevelsconfig.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentprizedistribution.h"

#include <tinyxml.h>

#include <algorithm>
#include <optional>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

// A request for more spins than this is refused whole by onRegisterInSpinTournamentsRequest, not
// cut down to the limit.
constexpr std::size_t kMaxSpinsPerRequest = 10;
// Spin multipliers of the buy-in and how often each is drawn, per thousand; the last is the
// item's largest multiplier.
constexpr std::uint32_t kSpinMultipliers[] = {2, 3, 5, 10, 25};
// The weights add up to 995, so 5 draws in a thousand match none of them and fall to the item's
// largest multiplier. This list runs parallel to kSpinMultipliers: startSpin uses the index of a
// weight as the index of its pool, so a multiplier added to one needs its weight in the other,
// with the sum kept below 1000.
constexpr std::uint32_t kSpinWeights[] = {600, 250, 100, 35, 10}; // the rest: the largest
// onRulesConfigRequest publishes the sit-and-go blind levels under this name.
const char* const kSitAndGoLevels = "LocalSitAndGo";
// The notes of an entry given back because the room stopped before the tournament could run.
const char* const kCancelledAtRestart = " cancelled at the room's restart: entry returned";

// The numbers of a play-now strategy's "<name>=a,b,c;" part (none when the part is absent or
// holds something else than numbers).
std::vector<long long> strategyNumbers(const std::string& strategy, const std::string& name)
{
    std::vector<long long> numbers;
    std::size_t at = 0;
    // A name may also turn up as the tail of a longer one, so the search goes on until it finds a
    // match that begins a part.
    while ((at = strategy.find(name + "=", at)) != std::string::npos)
    {
        // A part begins at the start of the text or right after a ';'. Without this test a search
        // for "Types" would take the numbers of "GameTypes=1".
        if (at != 0 && strategy[at - 1] != ';')
        {
            // Steps past the rejected match, else find would return the same position for ever.
            at += name.size();
            continue;
        }
        const std::size_t from = at + name.size() + 1;
        // For a last part without a closing ';' find gives npos; the count is then huge and substr
        // stops at the end of the text.
        const std::string value = strategy.substr(from, strategy.find(';', from) - from);
        std::size_t start = 0;
        // The "<=" lets an empty item after the last comma be seen: "1,2," and an empty value both
        // reach the check below with an empty item and give no numbers at all.
        while (start <= value.size())
        {
            const std::size_t comma = std::min(value.find(',', start), value.size());
            const std::string item = value.substr(start, comma - start);
            // One bad item discards the whole list, so callers never work with half of it. The
            // limit of 18 characters keeps the value within a long long, and '-' is accepted as
            // the first character alone.
            if (item.empty() || item.size() > 18 ||
                item.find_first_not_of("-0123456789") != std::string::npos ||
                item.find('-', 1) != std::string::npos)
                return {};
            numbers.push_back(std::stoll(item));
            start = comma + 1;
        }
        // The first part of this name counts; a later one of the same name is not read.
        break;
    }
    return numbers;
}

// The room's own entrants of a scheduled tournament: named players from everywhere, made from
// the tournament's id and their number, so that a large room keeps none of them in memory.
constexpr std::uint32_t kFirstEntrantId = 800000000; // below the table bots' ids
// The width of the id block a tournament's entrants are numbered in. It has to stay above
// kMaxListedEntrants, or the ids of one block would run into the next.
constexpr std::uint32_t kEntrantsPerTournament = 10000;
constexpr std::uint32_t kMaxListedEntrants = 1000; // one lobby answer lists at most these
const char* const kEntrantNames[] = {"Puffin",     "Gannet", "Fulmar",    "Kittiwake", "Razorbill", "Petrel",
                                     "Shearwater", "Eider",  "Guillemot", "Skua",      "Tern",      "Dunlin"};
// Countries of the room's own list ("Countries") whose flags the client's skin draws, by the names
// the client looks flags up by.
const char* const kEntrantCountries[] = {"Germany", "France", "Austria", "Italy", "Spain", "Netherlands"};

// The country name of a profile's code; the code itself when the room knows no name for it.
std::string countryName(const std::string& code)
{
    // These are the names the client looks flags up by, so a code missing here is passed on as it
    // stands.
    static const std::pair<const char*, const char*> names[] = {
        {"GB", "United Kingdom"}, {"DE", "Germany"}, {"FR", "France"}, {"US", "United States"}};
    for (const auto& [c, name] : names)
        if (code == c)
            return name;
    return code;
}

// The entries still in play get their expected place (from 0, ahead of every entry already out) by
// their chips, most first; an equal count keeps the listed order.
void rankInPlay(std::vector<Poker::CPlayerInTournamentInfo>& players)
{
    // Holds pointers into the caller's vector, so the entries are ranked without being moved; the
    // vector must not grow or shrink while they are in use.
    std::vector<Poker::CPlayerInTournamentInfo*> inPlay;
    // A place of -1 marks an entry still in play. Entries that are out already have their final
    // place and are left alone.
    for (Poker::CPlayerInTournamentInfo& p : players)
        if (p.m_place == -1)
            inPlay.push_back(&p);
    std::stable_sort(inPlay.begin(), inPlay.end(),
                     [](const Poker::CPlayerInTournamentInfo* a, const Poker::CPlayerInTournamentInfo* b)
                     { return a->m_cash > b->m_cash; });
    // Chips of 500, 900 and 900 in listed order get the places 2, 0 and 1: the two equal stacks
    // keep their order. Both ends of the expected range are set to the same place.
    for (std::size_t i = 0; i < inPlay.size(); ++i)
        inPlay[i]->m_expectedPlace = inPlay[i]->m_expectedPlaceTo = static_cast<std::int32_t>(i);
}

} // namespace

// Gives 0 for an unknown id and for a listed sit-and-go, since scheduled() finds neither. The
// answer is also capped, so it is the number of entrants to list and may be lower than the number
// registered.
std::uint32_t CGameServer::roomEntrantCount(std::uint32_t tournamentId) const
{
    // The description's count: the live record counts the people's entries too.
    const Poker::CTournamentInfo* t = scheduled(tournamentId);
    return t == nullptr ? 0 : std::min(t->m_numPlayersRegistered, kMaxListedEntrants);
}

// Builds entrant k (from 0) of the tournament from nothing but the two numbers, so the same pair
// gives the same id, nick and country at every request. Nothing is stored; the caller sets
// m_recordId, as it depends on the list being built.
Poker::CPlayerInTournamentInfo CGameServer::roomEntrant(const Poker::CTournamentInfo& t,
                                                        std::uint32_t k) const
{
    constexpr std::size_t names = std::size(kEntrantNames);
    Poker::CPlayerInTournamentInfo p;
    // The divisor is 800000000 / 10000 / 10 = 8000, so the blocks end below 880000000. Tournament
    // 8005 with k = 3 gives 800000000 + 5 * 10000 + 3 = 800050003.
    p.m_id = kFirstEntrantId +
             (t.m_id % (kFirstEntrantId / kEntrantsPerTournament / 10)) * kEntrantsPerTournament + k;
    p.m_tournamentId = t.m_id;
    // The tournament's id shifts the starting name, so that lists of different tournaments need
    // not open alike. The twelve names repeat with a number from the second round on: for
    // tournament 5, k = 0 gives "Petrel" and k = 12 gives "Petrel2", which keeps nicks distinct
    // within one tournament.
    const std::size_t name = (k + t.m_id) % names;
    p.m_nick =
        CStringUtf8(std::string(kEntrantNames[name]) + (k < names ? "" : std::to_string(k / names + 1)));
    p.m_playerCountry = CStringUtf8(kEntrantCountries[(k * 7 + t.m_id) % std::size(kEntrantCountries)]);
    p.m_cash = m_settings.sitAndGoChips;
    return p;
}

// Table bots have no profile, so their country comes from their id and stays the same between
// answers. Anyone else gets the country of his profile, turned from code to name. The entrants
// made by roomEntrant carry their own country and do not come through here.
std::string CGameServer::countryOf(std::uint32_t playerId) const
{
    if (playerId >= CGameTable::kFirstBotId)
        return kEntrantCountries[playerId % std::size(kEntrantCountries)];
    return countryName(m_room.profile(playerId).country);
}

// The description's number stands for the room's own entrants, and the people entered in
// m_scheduledEntries are added to it: 40 described and 3 people give 43. A listed sit-and-go (type
// 'G') keeps the described number.
std::uint32_t CGameServer::scheduledEntryCount(const Poker::CTournamentInfo& t) const
{
    if (t.m_tournamentType == 'G')
        return t.m_numPlayersRegistered;
    // Uses find, not operator[], as the method is const and a tournament nobody entered has no map
    // entry.
    const auto entries = m_scheduledEntries.find(t.m_id);
    return t.m_numPlayersRegistered +
           static_cast<std::uint32_t>(entries == m_scheduledEntries.end() ? 0 : entries->second.size());
}

// Finds a listed tournament that is not a sit-and-go. Null therefore means "unknown id" as well as
// "type 'G'", and several methods use it just to tell the two kinds apart. The caller does not own
// the result.
const Poker::CTournamentInfo* CGameServer::scheduled(std::uint32_t tournamentId) const
{
    for (const Poker::CTournamentInfo& t : m_room.description().tournaments())
    {
        if (t.m_id == tournamentId && t.m_tournamentType != 'G')
            return &t;
    }
    return nullptr;
}

// An empty string means the entry is within the limits; otherwise the text is the refusal to send.
// Limits are applied to money type 'R' alone, so entries in other money pass without asking the
// room.
std::string CGameServer::entryLimitRefusal(std::uint32_t playerId, const Poker::CTournamentInfo& info)
{
    if (info.m_moneyType != 'R')
        return std::string();
    // The type alone does not decide: a run whose listed id leads to a scheduled tournament counts
    // as a scheduled entry even if its own type is 'G'.
    const bool sitAndGo = info.m_tournamentType == 'G' && scheduled(listedId(info.m_id)) == nullptr;
    // The limit is checked against the whole price. A negative fee counts as 0 here, as it does in
    // registerScheduled, so it cannot lower the price.
    return m_room.limitRefusal(
        playerId, sitAndGo ? CRoom::ELimitedMove::SitAndGoEntry : CRoom::ELimitedMove::ScheduledEntry,
        info.m_buyIn + std::max(0LL, info.m_fee));
}

// Works out which money pays an entry, and how much of it, without moving any: the caller books
// the payment afterwards. An empty string means it can be paid; with any other answer the contents
// of payment must not be used.
std::string CGameServer::entryPayment(std::uint32_t playerId, const Poker::CMessage& m,
                                      const Poker::CTournamentInfo& info, long long price,
                                      CEntryPayment& payment)
{
    auto& purse = m_room.purse(playerId);
    // The default is to pay in the tournament's own money. The conversion below replaces it once
    // the accepted rate and the balance have been checked.
    payment = {info.m_moneyType, price};
    if (price <= purse[info.m_moneyType])
        return std::string();
    // The room changes money only when the player asked for it in this request.
    if (!m.get<bool>("useCurrencyConversion"))
        return "not enough money";
    const std::uint32_t source = m.get<unsigned int>("srcCurrencyId");
    // The first rate from the player's currency to the tournament's money decides: once it
    // matches, the loop ends in a refusal or in a payment.
    for (const Poker::CCurrencyExchangeRateInfo& rate : exchangeRates())
    {
        if (rate.m_cf != source || rate.m_mtt != info.m_moneyType)
            continue;
        // The player accepted a rate; the room changes at its own and refuses another.
        if (m.get<long long>("acceptedExchangeRate") != rate.m_er ||
            m.get<unsigned int>("acceptedPrecision") != rate.m_prec || rate.m_er <= 0)
            return "the exchange rate has changed";
        // The rate is a whole number with m_prec decimals, so m_er = 110 with precision 2 means
        // 1.10 and scale becomes 100. A price of 1000 then costs (1000 * 100 + 109) / 110 = 910;
        // 909 would bring in only 999.9. The product is taken in 128 bits, as price times scale
        // may not fit in 64.
        long long scale = 1;
        for (std::uint32_t i = 0; i < rate.m_prec; ++i)
            scale *= 10;
        // Rounded up: the change covers the whole price.
        const __int128 cost = (static_cast<__int128>(price) * scale + rate.m_er - 1) / rate.m_er;
        // Compared before the cast: a cost no larger than the balance also fits in the balance's
        // type.
        if (cost > purse[rate.m_mtf])
            return "not enough money";
        payment = {rate.m_mtf, static_cast<long long>(cost)};
        return std::string();
    }
    return "no exchange rate for this currency";
}

// Checks, then books, then records the entry, and sends the one result message for either outcome.
// Returns true only when the player was entered. Nothing is changed on a refusal except that the
// starting entries and tickets may have been created.
bool CGameServer::registerScheduled(CRoomConnection& c, const Poker::CMessage& m,
                                    const Poker::CTournamentInfo& t)
{
    const std::uint32_t player = c.session().playerId;
    ticketsOf(player); // the starting entries first
    // operator[] makes the tournament's list if this is its first entry; the reference is used
    // again below to record the player.
    auto& entries = m_scheduledEntries[t.m_id];
    const std::uint32_t ticketId = m.get<unsigned int>("grantTicketId");
    // Points into the player's own ticket list, so no ticket may be added between here and the
    // change of its status below. A requested ticket that does not fit gives null, which the
    // checks turn into a refusal and do not treat as a wish to pay with money.
    CTicket* ticket = ticketId == 0 ? nullptr : usableTicket(player, ticketId, t.m_id);
    // A ticket covers buy-in and fee, so a buy-in of 1000 with a fee of 100 costs 0 with a ticket
    // and 1100 without.
    const long long price = ticket != nullptr ? 0 : t.m_buyIn + std::max(0LL, t.m_fee);
    CEntryPayment payment;
    std::string reason;
    // The order matters: the first failing check names the reason and the later ones are not run.
    // entryPayment comes last, so payment is worked out only for an entry that nothing else
    // refuses.
    if (t.m_state != 'A' && t.m_state != 'G')
        reason = "registration is closed";
    else if (entries.count(player) != 0)
        reason = "already registered";
    else if (ticketId != 0 && ticket == nullptr)
        reason = "this ticket cannot be used for this tournament";
    else if (std::string limit = entryLimitRefusal(player, t); !limit.empty())
        reason = limit;
    else if (m_room.takeKnob(EFault::RefuseEntry, std::to_string(t.m_id)))
        reason = "the room refused this entry";
    else if (std::string unpaid = entryPayment(player, m, t, price, payment); !unpaid.empty())
        reason = unpaid;
    if (!reason.empty())
    {
        m_room.sendResult(c, m, 1, reason);
        return false;
    }
    // Books what entryPayment chose, which after a conversion is another money type than the
    // tournament's. With a ticket the amount is 0 but the movement is still booked, so the use of
    // the ticket has its line.
    m_room.book(player, payment.moneyType, -payment.amount,
                ticket != nullptr ? CRoom::mvTicketUsed : CRoom::mvTournamentEntry,
                CRoom::tournamentNote(t.m_name.c_str(), t.m_id));
    // Keeps the price in the tournament's own money, not the converted cost, because
    // unregisterScheduled gives back this number in the tournament's money type. For a ticket it
    // is 0.
    entries[player] = price;
    if (ticket != nullptr)
    {
        // The ticket turns from 'A' (usable) to 'U', and its id is remembered with the entry so
        // that leaving the tournament can make the same ticket usable again.
        ticket->info.m_status = 'U';
        m_entryTickets[{t.m_id, player}] = ticketId;
    }
    m_room.sendResult(c, m, 0, "OK");
    return true;
}

// Undoes registerScheduled: the ticket becomes usable again, the recorded price is booked back and
// the entry is removed. Returns false, with nothing given back, for an unknown tournament, a
// player not entered or a tournament already running. It sends no message; that is left to the
// caller.
bool CGameServer::unregisterScheduled(std::uint32_t playerId, std::uint32_t tournamentId)
{
    const Poker::CTournamentInfo* t = scheduled(tournamentId);
    // Called for its side effect: the room's starting entries exist only after the player's
    // tickets have been asked for, and he may be leaving one of those.
    ticketsOf(playerId);
    auto& entries = m_scheduledEntries[tournamentId];
    const auto entry = entries.find(playerId);
    // Once the tournament runs the entry is played, not given back.
    if (t == nullptr || entry == entries.end() || m_sitAndGos.count(tournamentId) != 0)
        return false;
    // Looked up after the entry is known to exist, so a ticket is never handed back for an entry
    // that has gone.
    const auto ticket = m_entryTickets.find({tournamentId, playerId});
    if (ticket != m_entryTickets.end())
    {
        for (CTicket& x : ticketsOf(playerId))
        {
            if (x.info.m_id == ticket->second)
                x.info.m_status = 'A';
        }
        m_entryTickets.erase(ticket);
    }
    // The amount is read from the entry, so the booking has to come before the erase. Starting
    // entries and ticket entries hold 0 and give a movement of 0.
    m_room.book(playerId, t->m_moneyType, entry->second, CRoom::mvEntryRefund,
                CRoom::tournamentNote(t->m_name.c_str(), t->m_id));
    entries.erase(entry);
    return true;
}

// Returns the player's tickets and, at the first call for him, creates the ones the room gives out
// together with his starting entries. Methods that read m_scheduledEntries for a player call this
// first for that reason. Adding a ticket may move the list's elements, so pointers and references
// to single tickets should be short-lived.
std::vector<CGameServer::CTicket>& CGameServer::ticketsOf(std::uint32_t playerId)
{
    // The key's presence alone tells whether a player was served before. A player with an empty
    // list counts as served, which is how restoreTournamentMoney keeps restored players from being
    // given the starting tickets and entries a second time.
    auto [it, fresh] = m_tickets.try_emplace(playerId);
    if (fresh)
    {
        // The room's starting entries come with the tickets.
        for (std::uint32_t id : m_room.description().entries())
            m_scheduledEntries[id].emplace(playerId, 0);
        for (const CRoomTicket& t : m_room.description().tickets())
        {
            CTicket ticket;
            ticket.tournamentId = t.tournamentId;
            // Ids are handed out from one counter over all players, so a ticket id names one
            // ticket in the whole room.
            ticket.info.m_id = m_nextTicketId++;
            ticket.info.m_name = CStringUtf8(t.name);
            ticket.info.m_status = t.status;
            ticket.info.m_amount = t.amount;
            ticket.info.m_moneyType = t.moneyType;
            ticket.info.m_isConvertible = t.convertible;
            // The date agrees with the status: a ticket with status 'E' gets one earlier than the
            // others. usableTicket decides by the status and does not read the date.
            ticket.info.m_expirationDate =
                CStringUtf8(t.status == 'E' ? "2026-01-01 00:00:00" : "2027-12-31 23:59:59");
            it->second.push_back(ticket);
        }
    }
    return it->second;
}

// Works on a copy: the held ticket keeps its original name, which the search below compares and
// the money movements quote.
Poker::CGrantTicketInfo CGameServer::ticketShown(const CTicket& ticket, const std::string& locale) const
{
    Poker::CGrantTicketInfo info = ticket.info;
    if (locale != "de")
        return info;
    // A held ticket keeps the name it was given; the room's own ticket of that name has the German.
    for (const CRoomTicket& t : m_room.description().tickets())
        if (t.tournamentId == ticket.tournamentId && !t.germanName.empty() && t.name == info.m_name.c_str())
        {
            info.m_name = CStringUtf8(t.germanName);
            break;
        }
    return info;
}

// Collects what has to survive a restart: counters, entries, tickets and the money owed for runs
// under way. Players for whom kept() is false are left out everywhere. It changes nothing in the
// server, and restoreTournamentMoney is its counterpart, so a field added in one needs handling in
// the other.
void CGameServer::keptTournamentMoney(CStoredMoney& into,
                                      const std::function<bool(std::uint32_t)>& kept) const
{
    // The counters are stored so that ids used before the restart are not handed out again after
    // it.
    into.nextRunId = m_nextRunId;
    into.nextSpinId = m_nextSpinId;
    into.nextTicketId = m_nextTicketId;
    for (const auto& [tournamentId, players] : m_scheduledEntries)
    {
        // The entries of a scheduled tournament under way are kept as running entries below.
        const auto running = m_sitAndGos.find(tournamentId);
        // Also true for a started tournament that has finished: its entries are played and must
        // not come back as open ones.
        if (running != m_sitAndGos.end() && running->second->started())
            continue;
        for (const auto& [playerId, paid] : players)
        {
            if (!kept(playerId))
                continue;
            // A paid value of 0 is stored too, since a ticket entry or a starting entry is still
            // an entry.
            into.entries[tournamentId][playerId] = paid;
            const auto ticket = m_entryTickets.find({tournamentId, playerId});
            if (ticket != m_entryTickets.end())
                into.entryTickets[{tournamentId, playerId}] = ticket->second;
        }
    }
    for (const auto& [playerId, tickets] : m_tickets)
    {
        if (!kept(playerId))
            continue;
        // Creates the player's key even when he holds no tickets. Without it the restored server
        // would take him for a new player and give him the starting tickets again.
        auto& out = into.tickets[playerId];
        for (const CTicket& t : tickets)
            out.push_back({t.tournamentId, t.info});
    }
    for (const auto& [id, sng] : m_sitAndGos)
    {
        // True for an ordinary sit-and-go. Spins, scheduled tournaments with a late registration
        // time and runs that belong to a scheduled tournament are told apart here because their
        // entries are kept in other ways.
        const bool listedSitAndGo = m_spins.count(id) == 0 && m_lateRegistrationEnds.count(id) == 0 &&
                                    scheduled(listedId(id)) == nullptr;
        // Remembers the started runs, finished ones included, so that after the restart the listed
        // sit-and-go opens under a fresh run id.
        if (sng->started() && listedSitAndGo)
            into.usedRuns.insert(id);
        if (sng->started() && !sng->finished())
        {
            // Under way: every person's entry is owed back should the room stop before the end.
            for (const auto& [playerId, nick] : sng->players())
            {
                if (!kept(playerId))
                    continue;
                // Filed under the run's id, with name, money type and listed id copied in: after
                // the restart the run itself no longer exists to be asked for them.
                CStoredMoney::CRunningEntry& entry = into.runningEntries[id][playerId];
                entry.listedId = listedId(id);
                entry.name = sng->info().m_name.c_str();
                entry.moneyType = sng->info().m_moneyType;
                const auto ticket = m_entryTickets.find({id, playerId});
                // 0 stands for "no ticket", which works because a ticket id of 0 in a request
                // means the same in registerScheduled.
                entry.ticketId = ticket != m_entryTickets.end() ? ticket->second : 0;
                entry.paid = sng->paidBy(playerId);
            }
            continue;
        }
        // A spin starts at its registration; a scheduled tournament's entries are kept above.
        if (sng->started() || sng->finished() || !listedSitAndGo)
            continue;
        // What is left is the open sit-and-go still waiting for players; its entries are meant to
        // be registered again.
        for (const auto& [playerId, nick] : sng->players())
        {
            if (!kept(playerId))
                continue;
            // Filed under the listed id, not the run's, because the run id may be another one
            // after the restart. runOf() leads back from it to the open run.
            CStoredMoney::CSitAndGoEntry& entry = into.sitAndGoEntries[listedId(id)][playerId];
            entry.moneyType = sng->info().m_moneyType;
            // The ticket's key moves from the run's id to the listed id in the same way. The
            // amount is stored only for an entry paid with money; for a ticket, the ticket itself
            // is what the entry goes back to.
            const auto ticket = m_entryTickets.find({id, playerId});
            if (ticket != m_entryTickets.end())
                into.entryTickets[{listedId(id), playerId}] = ticket->second;
            else
                entry.paid = sng->paidBy(playerId);
        }
    }
}

// Puts the stored state back in an order that later steps rely on: counters first, since new runs
// take ids from them; then runs and scheduled entries; then tickets, before the steps that look
// tickets up; last the entries that have to be registered again or returned. It is meant for a
// server that has not yet taken entries, as the scheduled ones are replaced as a whole.
void CGameServer::restoreTournamentMoney(CStoredMoney& money)
{
    // A counter is only ever raised, so ids this server has already given out stay unique too.
    m_nextRunId = std::max(m_nextRunId, money.nextRunId);
    m_nextSpinId = std::max(m_nextSpinId, money.nextSpinId);
    m_nextTicketId = std::max(m_nextTicketId, money.nextTicketId);
    for (std::uint32_t run : money.usedRuns)
    {
        // A used run from 400000 to 699999 pushes the counter past itself: with run 400012 and the
        // counter at 400005 it becomes 400013. Ids outside that range leave it as it is.
        m_nextRunId = std::max(m_nextRunId, run >= 400000 && run < 700000 ? run + 1 : m_nextRunId);
        // A listed sit-and-go whose first run was played opens under a run id never used.
        const auto it = m_sitAndGos.find(run);
        // Passes over an id that is not open in this server, one that is itself a later run, and
        // one that already has its replacement, so a listed sit-and-go is replaced once.
        if (it == m_sitAndGos.end() || m_listedOf.count(run) != 0 || m_runs.count(run) != 0)
            continue;
        // The description is copied because the object it belongs to is erased a few lines below.
        Poker::CTournamentInfo next = it->second->info();
        next.m_id = m_nextRunId++;
        // The two maps mirror each other, listed id to run and run to listed id, and must change
        // together: runOf() and listedId() are used throughout to go between the two.
        m_runs[run] = next.m_id;
        m_listedOf[next.m_id] = run;
        m_sitAndGos.erase(it);
        m_sitAndGos[next.m_id] = newSitAndGo(next);
        m_room.log().event(0, "game", "tournament",
                           std::to_string(run) + ": played before the restart, run " +
                               std::to_string(next.m_id) + " open");
    }
    // Replaces the map and leaves money.entries empty, so the steps below read m_scheduledEntries
    // instead.
    m_scheduledEntries = std::move(money.entries);
    for (const auto& [playerId, tickets] : money.tickets)
    {
        // Makes the key even for an empty list, so ticketsOf will not treat the player as new.
        auto& held = m_tickets[playerId];
        for (const CStoredMoney::CTicket& t : tickets)
        {
            CTicket ticket;
            ticket.tournamentId = t.tournamentId;
            ticket.info = t.info;
            held.push_back(ticket);
            // Guards against a stored counter that lags behind the tickets: a restored ticket 57
            // puts the next id at 58 or higher.
            m_nextTicketId = std::max(m_nextTicketId, t.info.m_id + 1);
        }
    }
    // Takes over just the tickets whose scheduled entry was restored. Those that belong to
    // sit-and-go entries are filed under listed ids and are handled in the next loop, once the run
    // they go to is known.
    for (const auto& [entry, ticketId] : money.entryTickets)
    {
        const auto players = m_scheduledEntries.find(entry.first);
        if (players != m_scheduledEntries.end() && players->second.count(entry.second) != 0)
            m_entryTickets[entry] = ticketId;
    }
    for (const auto& [listed, players] : money.sitAndGoEntries)
    {
        for (const auto& [playerId, stored] : players)
        {
            // Still looked up in the stored data, by listed id, because m_entryTickets is filed by
            // run.
            const auto ticket = money.entryTickets.find({listed, playerId});
            const auto it = m_sitAndGos.find(runOf(listed));
            const CAccount* account = m_room.accounts().findByPlayerId(playerId);
            std::string reason;
            // The checks run from the tournament to the account to the registration.
            // registerPlayer is reached only with a run and an account at hand, and it fills in
            // the reason itself when it refuses.
            if (it == m_sitAndGos.end() || m_spins.count(it->first) != 0 || scheduled(listed) != nullptr)
                reason = "the sit-and-go is no longer in the room";
            else if (account == nullptr)
                reason = "no such account";
            else if (it->second->registerPlayer(playerId, account->login, reason))
            {
                // An entry paid with a ticket was stored without an amount, so the ticket's own
                // value is noted as what the entry is worth: a ticket of 500 makes it 500. An
                // entry paid with money keeps the stored number.
                long long paid = stored.paid;
                if (ticket != money.entryTickets.end())
                {
                    m_entryTickets[{it->first, playerId}] = ticket->second;
                    for (const CTicket& t : m_tickets[playerId])
                        paid = t.info.m_id == ticket->second ? t.info.m_amount : paid;
                }
                it->second->notePaid(playerId, paid);
                continue;
            }
            // What paid the entry goes back: the ticket, else the money.
            m_room.log().event(0, "game", "entry-returned",
                               std::to_string(listed) + ": player " + std::to_string(playerId) + ": " +
                                   reason);
            // From here on the entry could not be kept. A ticket is made usable again and no money
            // is booked for it; only an entry without a ticket gets its stored amount.
            if (ticket != money.entryTickets.end())
            {
                for (CTicket& t : m_tickets[playerId])
                {
                    if (t.info.m_id == ticket->second)
                        t.info.m_status = 'A';
                }
            }
            else if (stored.paid > 0)
            {
                // Not the player's unregistration: the room could not keep the entry.
                Poker::CTournamentInfoEx listedInfo;
                // The name for the note comes from the open run, else from the listed tournament,
                // else a general one, so that the movement can be booked even if the room no
                // longer lists the sit-and-go.
                const std::string name =
                    it != m_sitAndGos.end()              ? std::string(it->second->info().m_name.c_str())
                    : findTournament(listed, listedInfo) ? std::string(listedInfo.m_name.c_str())
                                                         : std::string("Sit & Go");
                // The booking uses the money type stored with the entry, as there may be no
                // tournament left to take it from.
                m_room.book(playerId, stored.moneyType, stored.paid, CRoom::mvRunCancelled,
                            CRoom::tournamentNote(name, listed) + kCancelledAtRestart);
            }
        }
    }
    // A tournament cut off by the room's stop is cancelled: every entry still in it gets back what
    // paid it (those paid a prize had left it).
    for (const auto& [run, players] : money.runningEntries)
    {
        // Goes by the stored copies alone and does not look for the run, which was not restored.
        for (const auto& [playerId, entry] : players)
        {
            const std::string what = CRoom::tournamentNote(entry.name, run);
            m_room.log().event(0, "game", "tournament-cancelled",
                               what + ": player " + std::to_string(playerId) + " gets the entry back");
            if (entry.ticketId != 0)
            {
                // The ticket that paid this entry is found by its id and becomes usable again.
                for (CTicket& t : ticketsOf(playerId))
                {
                    if (t.info.m_id == entry.ticketId)
                        t.info.m_status = 'A';
                }
            }
            if (entry.paid > 0)
                m_room.book(playerId, entry.moneyType, entry.paid, CRoom::mvRunCancelled,
                            what + kCancelledAtRestart);
        }
    }
}

// Returns the ticket only if the player holds it, its status is 'A' and it was issued for exactly
// this tournament; otherwise null. The pointer leads into the list ticketsOf returned, so the
// caller can change the status in place, but must not keep it.
CGameServer::CTicket* CGameServer::usableTicket(std::uint32_t playerId, std::uint32_t ticketId,
                                                std::uint32_t tournamentId)
{
    for (CTicket& t : ticketsOf(playerId))
    {
        if (t.info.m_id == ticketId && t.info.m_status == 'A' && t.tournamentId == tournamentId)
            return &t;
    }
    return nullptr;
}

// Looks among the live tournaments first and in the room's description second, so a running
// tournament is shown with its current data. The output is left untouched when the result is
// false.
bool CGameServer::findTournament(std::uint32_t tournamentId, Poker::CTournamentInfoEx& out) const
{
    // The id is tried as given before it is taken for a listed id, so a client that still holds an
    // earlier run's id gets that run as long as it is there.
    auto sng = m_sitAndGos.find(tournamentId);
    // A listed sit-and-go whose first run went with an earlier start: its open run.
    if (sng == m_sitAndGos.end())
        sng = m_sitAndGos.find(runOf(tournamentId));
    if (sng != m_sitAndGos.end())
    {
        // The record describes the run that was found, which may have another id than the one
        // asked for. Callers therefore go on with info.m_id when they look in m_sitAndGos.
        out = tournamentInfo(*sng->second);
        return true;
    }
    for (const Poker::CTournamentInfo& t : m_room.description().tournaments())
    {
        if (t.m_id != tournamentId)
            continue;
        // Clears the whole record before the base part is copied in, so nothing from an earlier
        // use of the caller's object remains in the extended fields.
        out = Poker::CTournamentInfoEx();
        static_cast<Poker::CTournamentInfo&>(out) = t;
        // The described count covers the room's entrants; the people entered since are added here.
        out.m_numPlayersRegistered = scheduledEntryCount(t);
        out.m_lateRegistrationTimeLimit = m_room.description().extras(t.m_id).lateRegistrationSeconds;
        return true;
    }
    return false;
}

// Reads the spin levels from the room's XML once and keeps them. After the first call the list
// does not change, so the address of an item stays valid, as onRegisterInSpinTournamentsRequest
// needs.
const std::vector<CGameServer::CSpinPrizeItem>& CGameServer::spinPrizeItems()
{
    if (m_spinItemsRead)
        return m_spinItems;
    // Set before the reading, so a configuration without a table is not parsed again at each
    // request; the list then stays empty.
    m_spinItemsRead = true;
    TiXmlDocument document;
    document.Parse(m_room.miniConfigXml().c_str());
    // The root, the table and the items may all be missing; each step passes null on and the loop
    // then does not run.
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* table = root == nullptr ? nullptr : root->FirstChildElement("spin-prize-table");
    for (const TiXmlElement* e = table == nullptr ? nullptr : table->FirstChildElement("spin-prize-item");
         e != nullptr; e = e->NextSiblingElement("spin-prize-item"))
    {
        CSpinPrizeItem item;
        const char* buyIn = e->Attribute("buyin");
        const char* fee = e->Attribute("entryfee");
        const char* max = e->Attribute("max-multiplier");
        if (buyIn == nullptr || fee == nullptr || max == nullptr)
            continue;
        item.buyIn = std::atoll(buyIn);
        item.entryFee = std::atoll(fee);
        item.maxMultiplier = static_cast<std::uint32_t>(std::strtoul(max, nullptr, 10));
        // Text that is no number reads as 0, so a bad buy-in or multiplier drops the item. The
        // largest multiplier must exceed 25, the last of the fixed ones; with 25 or less the final
        // pool would not be the largest.
        if (item.buyIn > 0 && item.entryFee >= 0 && item.maxMultiplier > 25)
            m_spinItems.push_back(item);
    }
    return m_spinItems;
}

// Draws the prize pool, creates the tournament with the player in it, announces the possible pools
// and starts it. It takes no money: the caller has checked the balance and books the price with
// the id returned here.
std::uint32_t CGameServer::startSpin(CRoomConnection& c, const CSpinPrizeItem& item)
{
    const Poker::CTournamentInfo& spin = m_room.description().spin();
    Poker::CTournamentInfo info = spin;
    info.m_id = m_nextSpinId++;
    info.m_buyIn = item.buyIn;
    info.m_fee = item.entryFee;
    info.m_gameServerId = spin.m_gameServerId;
    CSpin drawn;
    // The pools follow the order of kSpinMultipliers, with the item's own largest one last. A
    // buy-in of 100 with a largest multiplier of 1000 gives 200, 300, 500, 1000, 2500 and 100000.
    for (std::uint32_t m : kSpinMultipliers)
        drawn.pools.push_back(item.buyIn * m);
    drawn.pools.push_back(item.buyIn * item.maxMultiplier);
    const std::uint32_t roll = m_random.below(1000);
    std::uint32_t sum = 0;
    // The largest pool is the starting choice and stays if the loop below finds no weight for the
    // roll.
    drawn.index = static_cast<std::int32_t>(drawn.pools.size() - 1);
    for (std::size_t i = 0; i < std::size(kSpinWeights); ++i)
    {
        // Walks the running sums 600, 850, 950, 985 and 995. A roll of 599 is below the first and
        // takes index 0, a roll of 600 takes index 1, and a roll of 997 is below none, so the
        // index stays at 5.
        sum += kSpinWeights[i];
        if (roll < sum)
        {
            drawn.index = static_cast<std::int32_t>(i);
            break;
        }
    }
    drawn.pool = drawn.pools[static_cast<std::size_t>(drawn.index)];
    auto sng = std::make_unique<CSitAndGo>(info, m_settings.sitAndGoChips, m_settings.handsPerLevel);
    sng->setPrizePool(drawn.pool);
    std::string reason;
    sng->registerPlayer(c.session().playerId, c.session().login, reason);
    // Notes the full price with the entry; keptTournamentMoney reads it back as the amount owed if
    // the room stops during the run.
    sng->notePaid(c.session().playerId, item.buyIn + item.entryFee);
    // Taken before the pointer is moved into the map. The object itself does not move, so the
    // reference remains good for the start below, while sng is empty after the move.
    CSitAndGo& started = *sng;
    // Entered before the start, so that the tournament is already known as a spin in whatever the
    // start leads to; this membership is what sets it apart from a listed sit-and-go.
    m_spins[info.m_id] = drawn;
    m_sitAndGos.emplace(info.m_id, std::move(sng));
    m_room.log().event(c.id(), "game", "spin",
                       std::to_string(info.m_id) + ": pool " + std::to_string(drawn.pool) + " drawn");
    // The pools come first, then the start.
    announceToPlayer(c.session().playerId, true,
                     [&]
                     {
                         auto m = m_room.create("SpinTournamentExtendedInfo");
                         m->set<unsigned int>("tournamentId", info.m_id);
                         // All the pools are sent, not just the drawn one, in ascending order.
                         for (long long pool : drawn.pools)
                             m->append<long long>("allPossiblePrizePools", pool);
                         return m;
                     });
    startSitAndGo(started);
    return info.m_id;
}

// A type of 0 or less asks for every spin. Spins whose tournament is no longer among m_sitAndGos
// are passed over, as m_spins may still hold them.
std::vector<Poker::CTournamentInfo> CGameServer::spinTournaments(std::int32_t tournamentType) const
{
    std::vector<Poker::CTournamentInfo> result;
    for (const auto& [id, spin] : m_spins)
    {
        const auto it = m_sitAndGos.find(id);
        if (it != m_sitAndGos.end() &&
            (tournamentType <= 0 || it->second->info().m_tournamentType == tournamentType))
            result.push_back(it->second->info());
    }
    return result;
}

// Answers a play-now request with a table and seat and, if the client asks for it, seats the
// player there. The search conditions come partly from the message and partly from its strategy
// text, read by strategyNumbers.
void CGameServer::registerPlayNowHandler(CHandlerTable& handlers)
{
    handlers.add(
        "ClientPlayNowRequest",
        [this](CRoomConnection& c, const Poker::CMessage& m)
        {
            auto reply = m_room.replyTo(m, "ClientPlayNowResponse");
            const int gameType = m.get<int>("gameType");
            // Any money type ('_') leaves the choice to the strategy's money types; game type 0 to
            // its game types (0 in that list stands for any); its stake and table size narrow it.
            const std::string strategy = m.get<CStringUtf8>("strategy").c_str();
            std::vector<long long> moneyTypes{m.get<int>("moneyType")};
            // If the strategy names no money types the list is empty here, and the search below
            // then matches no table: a player is not seated with money he did not choose.
            if (moneyTypes.front() == '_')
                moneyTypes = strategyNumbers(strategy, "PossibleMoneyTypes");
            std::vector<long long> gameTypes;
            if (gameType != 0)
                gameTypes.push_back(gameType);
            else
                for (long long g : strategyNumbers(strategy, "GameTypes"))
                    if (g != 0)
                        gameTypes.push_back(g);
            // A list whose first number is 0 or less sets no condition for stakes or seats, and
            // neither does a missing one.
            const std::vector<long long> stakes = strategyNumbers(strategy, "BaseStakes");
            const std::vector<long long> seats = strategyNumbers(strategy, "TableAllowedSeats");
            const auto allows = [](const std::vector<long long>& list, long long value)
            { return list.empty() || std::find(list.begin(), list.end(), value) != list.end(); };
            // The first open cash table of the game and money with a free seat.
            CGameTable* found = nullptr;
            std::size_t seat = CDealer::kNoSeat;
            bool alreadySeated = false;
            for (const auto& [id, table] : m_tables)
            {
                const Poker::CTableInfo& info = table->settings().info;
                // Closed tables, tournament tables and tables that do not open with an empty
                // password are left out, together with those the lists exclude.
                if (table->closed() || table->settings().tournament || !allows(gameTypes, info.m_gameType) ||
                    moneyTypes.empty() || !allows(moneyTypes, info.m_moneyType) ||
                    (!stakes.empty() && stakes.front() > 0 && !allows(stakes, info.m_smallBlind)) ||
                    (!seats.empty() && seats.front() > 0 &&
                     !allows(seats, static_cast<long long>(info.m_seats))) ||
                    !m_room.tablePasswordMatches(id, ""))
                    continue;
                // A player already seated at a matching table is sent to his seat.
                const std::size_t own = table->dealer().seatOf(c.session().playerId);
                alreadySeated = own != CDealer::kNoSeat;
                // His own seat is taken if he has one, so the full-table case matters only for a
                // newcomer: freeSeat then gives kNoSeat and the search goes on.
                seat = alreadySeated ? own : table->dealer().freeSeat();
                if (seat != CDealer::kNoSeat)
                {
                    found = table.get();
                    break;
                }
            }
            std::string reason = found != nullptr ? "" : "no table with a free seat";
            // The strategy's fixed buy-in, else its big blinds, else the amount the client names.
            long long wanted = m.get<long long>("cashAmount");
            const std::vector<long long> fixed = strategyNumbers(strategy, "FixedBuyIns");
            const std::vector<long long> bigBlinds = strategyNumbers(strategy, "BuyInBBMultiplier");
            // The multiplier is turned into chips with the found table's big blind: 50 at a big
            // blind of 20 asks for 1000. Without a table there is nothing to multiply by, and the
            // client's amount stays.
            if (!fixed.empty() && fixed.front() > 0)
                wanted = fixed.front();
            else if (found != nullptr && !bigBlinds.empty() && bigBlinds.front() > 0 &&
                     bigBlinds.front() < 100000)
                wanted = bigBlinds.front() * found->settings().rules.bigBlind;
            // The wish is brought into the table's range: with limits of 400 and 2000, a wish of
            // 100 becomes 400 and one of 5000 becomes 2000. A client that names 0 thus gets the
            // smallest buy-in.
            const long long buyIn =
                found == nullptr ? 0 : std::min(found->maxBuyIn(), std::max(found->minBuyIn(), wanted));
            // Declared outside the block so that the hold, once taken, lasts until the reply has
            // been handed over at the end.
            std::optional<CHold> hold;
            if (found != nullptr && m.get<bool>("withSitdown") && !alreadySeated)
            {
                // The room seats the player itself, with the buy-in from the purse.
                hold.emplace(*this);
                // A null balance stands for a visitor who is not logged in, so no purse is asked
                // for him. Logging in is required just for being seated; the search itself answers
                // anyone.
                long long* balance =
                    c.session().loggedIn
                        ? &m_room.purse(c.session().playerId)[found->settings().info.m_moneyType]
                        : nullptr;
                // The chain ends with sitDown, which may still refuse and fill in the reason. The
                // buy-in is booked only after it succeeds, so a refused player pays nothing.
                if (balance == nullptr)
                    reason = "log in first";
                else if (buyIn > *balance)
                    reason = "not enough money";
                else if (found->sitDown(c.session().playerId, c.session().login, static_cast<int>(seat),
                                        buyIn, reason))
                    m_room.book(c.session().playerId, found->settings().info.m_moneyType, -buyIn,
                                CRoom::mvToTable, found->settings().info.m_name.c_str());
            }
            reply->set<bool>("success", reason.empty());
            reply->set("text", CStringUtf8(reason.empty() ? "OK" : reason));
            if (reason.empty())
            {
                // The buy-in is also given in whole big blinds: 1000 at a big blind of 20 is 50.
                // The max(1) keeps a table without a big blind from causing a division by zero.
                // Without "withSitdown" this is an offer: no seat is taken and no money moves.
                reply->append(
                    "tableSeats",
                    Poker::CTableSeat(
                        CRoom::kGameServerId, found->id(), found->settings().info.m_moneyType, buyIn,
                        static_cast<std::uint32_t>(buyIn / std::max(1LL, found->settings().rules.bigBlind)),
                        seat));
                reply->append("tables", found->info());
            }
            deliver(c.id(), std::move(reply));
        });
}

// On failure the refusal has already been sent, so a caller just returns and must not answer a
// second time.
bool CGameServer::checkKnownTournament(CRoomConnection& c, const Poker::CMessage& m,
                                       Poker::CTournamentInfoEx& info)
{
    if (findTournament(m.get<unsigned int>("tournamentId"), info))
        return true;
    m_room.sendResult(c, m, 1, "no such tournament");
    return false;
}

// Serves both subscribing and unsubscribing. It confirms that the tournament exists and records
// nothing.
void CGameServer::onTournamentSubscription(CRoomConnection& c, const Poker::CMessage& m)
{
    Poker::CTournamentInfoEx info;
    if (checkKnownTournament(c, m, info))
        m_room.sendResult(c, m, 0, "OK");
}

// Gathers everybody in the tournament into one list, ranks it and sends it with the tables and the
// details. A live tournament lists its people, the bots that are out and the bots still seated;
// one not yet running lists the room's entrants and the people entered.
void CGameServer::onGetLobbyTournamentInfo(CRoomConnection& c, const Poker::CMessage& m)
{
    Poker::CTournamentInfoEx info;
    if (!checkKnownTournament(c, m, info))
        return;
    info.m_playerRegistered = false;
    auto reply = m_room.replyTo(m, "LobbyTournamentInfo");
    std::vector<Poker::CPlayerInTournamentInfo> players;
    // Searched by the id in the record found, which is the open run's even if the client asked by
    // the listed id.
    const auto sng = m_sitAndGos.find(info.m_id);
    if (sng != m_sitAndGos.end())
    {
        info.m_playerRegistered = c.session().loggedIn && sng->second->isRegistered(c.session().playerId);
        const CGameTable* playing = nullptr;
        // at() relies on every table in m_tournamentOfTable still being present in m_tables,
        // closed ones included; a table removed from one must leave the other too.
        for (const auto& [tableId, tournament] : m_tournamentOfTable)
            if (tournament == info.m_id && !m_tables.at(tableId)->closed())
                playing = m_tables.at(tableId).get();
        // One running number, starting at 1, goes through all the groups below, so that no two
        // rows share a record id.
        std::uint32_t index = 0;
        for (const auto& [player, nick] : sng->second->players())
        {
            Poker::CPlayerInTournamentInfo p;
            p.m_id = player;
            p.m_tournamentId = info.m_id;
            p.m_recordId = ++index;
            p.m_nick = CStringUtf8(nick);
            p.m_playerCountry = CStringUtf8(countryOf(player));
            // The chips and the table of a seated player; a player who is out has a place.
            if (playing != nullptr)
            {
                // stackOf can be negative for a player who is not at the table, and such a player
                // is shown with 0 chips.
                p.m_cash = std::max(0LL, playing->stackOf(player));
                if (playing->dealer().seatOf(player) != CDealer::kNoSeat)
                    p.m_tableId = playing->id();
            }
            for (const auto& [out, place] : sng->second->places())
                if (out == player)
                {
                    // Places count from 0 (the winner) on the wire.
                    p.m_place = p.m_placeTo = static_cast<std::int32_t>(place) - 1;
                    // Overrides what the table gave above: a player who is out may still have been
                    // found there.
                    p.m_cash = 0;
                    p.m_tableId = 0;
                    // The place's prize, as the finish paid it.
                    p.m_mainPrizeAmount = sng->second->prizeFor(place);
                    if (const CSitAndGo::COut* gone = sng->second->outOf(player))
                        p.m_outLevel = static_cast<std::int32_t>(gone->level);
                }
            // A person gets exactly one row here, whether in play or out; the two groups below
            // leave registered players out for that reason.
            players.push_back(p);
        }
        // The bots that went out, with their places.
        for (const auto& [out, place] : sng->second->places())
        {
            // Registered people who are out were listed in the loop before, and a place without a
            // record of the exit has no nick to show.
            const CSitAndGo::COut* gone = sng->second->outOf(out);
            if (gone == nullptr || sng->second->isRegistered(out))
                continue;
            Poker::CPlayerInTournamentInfo p;
            p.m_id = out;
            p.m_tournamentId = info.m_id;
            p.m_recordId = ++index;
            p.m_nick = CStringUtf8(gone->nick);
            p.m_playerCountry = CStringUtf8(countryOf(out));
            // The winner's place 1 is sent as 0, the same shift as for the people above.
            p.m_place = p.m_placeTo = static_cast<std::int32_t>(place) - 1;
            p.m_outLevel = static_cast<std::int32_t>(gone->level);
            p.m_mainPrizeAmount = sng->second->prizeFor(place);
            players.push_back(p);
        }
        // The bots that took the seats left are entrants too.
        if (playing != nullptr)
            for (const Poker::CTablePlayerInfo& seated : playing->seatedPlayers())
            {
                // People at the table are in the list already; this group adds the bots that are
                // still playing.
                if (!playing->isBot(seated.m_playerId))
                    continue;
                Poker::CPlayerInTournamentInfo p;
                p.m_id = seated.m_playerId;
                p.m_tournamentId = info.m_id;
                p.m_recordId = ++index;
                p.m_nick = seated.m_playerNick;
                p.m_playerCountry = CStringUtf8(countryOf(seated.m_playerId));
                p.m_cash = std::max(0LL, playing->stackOf(seated.m_playerId));
                p.m_tableId = playing->id();
                players.push_back(p);
            }
        // The tables are sent as a separate list, with every open table of the tournament.
        for (const auto& [tableId, tournament] : m_tournamentOfTable)
        {
            if (tournament == info.m_id && !m_tables.at(tableId)->closed())
                reply->append("tables", m_tables.at(tableId)->info());
        }
    }
    else if (c.session().loggedIn)
    {
        // Makes sure that the starting entries exist before the player is looked up, or a first
        // request would show him as not registered.
        ticketsOf(c.session().playerId);
        const auto& entries = m_scheduledEntries[info.m_id];
        info.m_playerRegistered = entries.count(c.session().playerId) != 0;
    }
    if (sng == m_sitAndGos.end())
    {
        // The room's entrants and the people entered, each by name and country,
        // with the starting chips.
        std::uint32_t index = 0;
        // Capped, so the rows here may be fewer than the count in the details.
        const std::uint32_t entrants = roomEntrantCount(info.m_id);
        for (std::uint32_t k = 0; k < entrants; ++k)
        {
            Poker::CPlayerInTournamentInfo p = roomEntrant(info, k);
            p.m_recordId = ++index;
            players.push_back(p);
        }
        for (const auto& [player, paid] : m_scheduledEntries[info.m_id])
        {
            Poker::CPlayerInTournamentInfo p;
            p.m_id = player;
            p.m_tournamentId = info.m_id;
            p.m_recordId = ++index;
            const CAccount* account = m_room.accounts().findByPlayerId(player);
            // An entry whose account is gone is still listed, with an empty nick, so that the
            // number of people stays right.
            p.m_nick = CStringUtf8(account == nullptr ? std::string() : account->login);
            p.m_playerCountry = CStringUtf8(countryOf(player));
            p.m_cash = m_settings.sitAndGoChips;
            players.push_back(p);
        }
    }
    // Has to wait until all groups are in the list, because the expected place compares the chips
    // of everyone in play.
    rankInPlay(players);
    for (Poker::CPlayerInTournamentInfo& p : players)
    {
        // Named as the session's list ("Countries") names them: the flags are found by the name.
        p.m_playerCountry =
            CStringUtf8(CRoomCountries::nameIn(p.m_playerCountry.c_str(), c.session().locale));
        reply->append("players", p);
    }
    // Set last, because m_playerRegistered was worked out along the way.
    reply->set("info", info);
    deliver(c.id(), std::move(reply));
}

// Sends two tables: what each place wins now, and how many places are paid at other sizes of the
// field. A live tournament has fixed prizes of its own; a listed one is calculated from the
// default prize configuration.
void CGameServer::onTournamentPrizeDistributionRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    Poker::CTournamentInfoEx info;
    if (!checkKnownTournament(c, m, info))
        return;
    auto reply = m_room.replyTo(m, "TournamentPrizeDistributionResponse");
    const auto sng = m_sitAndGos.find(info.m_id);
    if (sng != m_sitAndGos.end())
    {
        // A sit-and-go pays its own table; future lines by the seats filled (bots fill the rest,
        // so only the full table pays).
        const std::vector<long long> prizes = sng->second->prizes();
        // The shares are taken from the sum of the prizes, so they refer to what is paid out:
        // prizes of 650 and 350 give a pool of 1000.
        long long pool = 0;
        for (long long p : prizes)
            pool += p;
        for (std::size_t i = 0; i < prizes.size(); ++i)
        {
            Poker::CTournamentPrizeDistribution row;
            row.m_placeFrom = row.m_placeTo = static_cast<std::uint32_t>(i); // 0 is the winner
            row.m_mainPrizeAmount = prizes[i];
            // The share as a bare number ("100.0"): the client writes the percent sign.
            row.m_mainPrizePercent =
                Poker::ratioPercentText(static_cast<std::uint64_t>(std::max(0LL, prizes[i])),
                                        static_cast<std::uint64_t>(std::max(0LL, pool)));
            reply->append("distributionTable", row);
        }
        // One row whose range begins and ends at the full number of seats.
        const std::uint32_t seats = static_cast<std::uint32_t>(sng->second->seats());
        reply->append("futurePrizeDistributionTable",
                      Poker::CTournamentFuturePrizeDistribution(
                          seats, seats, static_cast<std::uint32_t>(prizes.size()), 0, 0));
    }
    else
    {
        // A listed tournament pays by the default prize table over its guaranteed pool.
        const Poker::CPrizeConfig config;
        const Poker::CPrizeOptions options;
        // At least two entrants and one paid place are assumed, so a tournament nobody has entered
        // still shows a prize table.
        const std::uint32_t entrants = std::max<std::uint32_t>(2, info.m_numPlayersRegistered);
        const std::uint32_t paid = std::max<std::uint32_t>(1, config.paidPlaces(info, entrants));
        for (std::uint32_t place = 0; place < paid; ++place)
            reply->append("distributionTable",
                          Poker::CTournamentPrizeDistribution(config, options, info, place, place));
        // What changes as more players come: the paid places at each size.
        std::uint32_t from = 2;
        // The range being built starts at 2 players; from and places describe it until the number
        // of paid places changes.
        std::uint32_t places = config.paidPlaces(info, from);
        // Equal neighbours are joined into one row. With 10 players at most, one paid place for 2
        // to 5 and two for 6 to 10, n = 6 closes the row 2 to 5 and n = 11 closes the row 6 to 10.
        // The extra step past the maximum exists for that last row.
        for (std::uint32_t n = 3; n <= std::min<std::uint32_t>(info.m_maxPl, 1000) + 1; ++n)
        {
            // Past the maximum the count is set to 0, and the test below lets that step through so
            // that the open range is written.
            const std::uint32_t p = n <= info.m_maxPl ? config.paidPlaces(info, n) : 0;
            if (p == places && n <= info.m_maxPl)
                continue;
            reply->append("futurePrizeDistributionTable",
                          Poker::CTournamentFuturePrizeDistribution(from, n - 1, places, 0, 0));
            from = n;
            places = p;
        }
    }
    deliver(c.id(), std::move(reply));
}

void CGameServer::onRulesConfigRequest(CRoomConnection& c, const Poker::CMessage&)
{
    // The configuration carries no request id: it answers by its type.
    auto reply = m_room.create("RulesConfig");
    Poker::CLevelsConfig levels;
    // The sit-and-go levels beside the default table.
    Poker::CLevelTable table;
    table.m_name = CStringUtf8(kSitAndGoLevels);
    Poker::CTournamentInfo probe;
    probe.m_maxPl = probe.m_tblSize = 6;
    // A throwaway tournament, built with six seats just to read its levels. The table sent to the
    // client thus comes from the same code that sets the blinds in play, and the two cannot drift
    // apart.
    CSitAndGo sample(probe, m_settings.sitAndGoChips, 1);
    for (const CBlindLevel& l : sample.levels())
    {
        Poker::CLevelStakes stakes;
        stakes.m_smallBlind = l.smallBlind;
        table.m_levels.push_back(stakes);
    }
    // Appended, so the default levels the configuration was created with stay in the message.
    levels.m_levelTables.push_back(table);
    reply->set("prizeConfig", Poker::CPrizeConfig());
    reply->set("levelsConfig", levels);
    deliver(c.id(), std::move(reply));
}

// Reports which of rebuy, add-on, late registration and re-entry are open to this player now. For
// a listed tournament that is not running, the answer holds just the id and the entry index that
// the client sent.
void CGameServer::onPlayerInTournamentStatusRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    Poker::CTournamentInfoEx info;
    // The first failing check ends the request, and the second is not run for a visitor who is not
    // logged in.
    if (!checkLoggedIn(c, m) || !checkKnownTournament(c, m, info))
        return;
    auto reply = m_room.replyTo(m, "PlayerInTournamentStatusNotification");
    reply->set<unsigned int>("tournamentId", info.m_id);
    reply->set<unsigned int>("playerEntryIdx", m.get<unsigned int>("playerEntryIdx"));
    const auto sng = m_sitAndGos.find(info.m_id);
    if (sng != m_sitAndGos.end())
    {
        const CSitAndGo& s = *sng->second;
        const std::uint32_t player = c.session().playerId;
        std::string unused;
        // A value of -1 means that the player is at no table of this tournament, which is
        // different from sitting there with 0 chips; the re-entry test below depends on the
        // difference.
        const long long stack = [&]
        {
            CGameTable* t = tableOfPlayer(info.m_id, player);
            return t == nullptr ? -1 : t->stackOf(player);
        }();
        // rebuyChips is asked for its answer alone: s is const, so nothing is bought. More than 0
        // chips means that a rebuy is possible at this moment, and the refusal text is not needed.
        reply->set<bool>("isRebuyPeriodActive", s.rebuyChips(player, 'R', stack, unused) > 0);
        unused.clear();
        reply->set<bool>("isAddonPeriodActive", s.rebuyChips(player, 'A', stack, unused) > 0);
        reply->set<bool>("rebuyAllowedPersonal", s.rebuyChips(player, 'R', stack, unused) > 0);
        reply->set<unsigned int>("numberOfRebuyConsumed", s.rebuysOf(player));
        reply->set<unsigned int>("numberOfRebuyAllowed", s.rebuyLevels() > 0 ? 100 : 0);
        // Late registration and re-entry of a running scheduled tournament.
        const auto late = m_lateRegistrationEnds.find(info.m_id);
        // Seconds until the end, never negative: an end at 1000 gives 60 at the time 940 and 0 at
        // the time 1010. A finished tournament, or one without late registration, gives 0 as well,
        // which also rules out re-entry below.
        const std::int64_t left = late == m_lateRegistrationEnds.end() || s.finished()
                                      ? 0
                                      : std::max<std::int64_t>(0, late->second - tournamentNowS());
        // Re-entry shares its time with late registration and needs a tournament that allows more
        // than one entry and a player who has already entered.
        const bool reEntry = left > 0 && s.info().m_maxEntries > 1 && s.isRegistered(player);
        reply->set<int>("secondsToLateRegistrationPeriodEnd", static_cast<int>(left));
        reply->set<bool>("isReEntryPeriodActive", reEntry);
        // The period may be open while this player cannot use it: he must have left the tables and
        // have entries left. With 3 entries allowed, a player on his third is refused.
        reply->set<bool>("reEntryAllowedPersonal",
                         reEntry && stack < 0 && s.entriesOf(player) < s.info().m_maxEntries);
        reply->set<int>("secondsToReEntryPeriodEnd", reEntry ? static_cast<int>(left) : 0);
    }
    deliver(c.id(), std::move(reply));
}

// Only answers whether the player is registered in a live tournament; nothing is stored. An entry
// in a scheduled tournament that is not yet running gets "not registered".
void CGameServer::onTournamentConfirm(CRoomConnection& c, const Poker::CMessage& m)
{
    Poker::CTournamentInfoEx info;
    if (!checkLoggedIn(c, m) || !checkKnownTournament(c, m, info))
        return;
    const auto sng = m_sitAndGos.find(info.m_id);
    const bool registered = sng != m_sitAndGos.end() && sng->second->isRegistered(c.session().playerId);
    m_room.sendResult(c, m, registered ? 0 : 1, registered ? "OK" : "not registered");
}

void CGameServer::onGetPlayerTournaments(CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = m.get<unsigned int>("playerId");
    auto reply = m_room.replyTo(m, "PlayerTournaments");
    reply->set<unsigned int>("playerId", player);
    // The result is not used; the call creates the starting entries, which the loop below has to
    // find.
    ticketsOf(player);
    for (const auto& [id, entries] : m_scheduledEntries)
    {
        // A scheduled tournament that is running is present in both maps. It is left to the second
        // loop, so its id is not sent twice, and not at all once it has finished.
        if (entries.count(player) != 0 && m_sitAndGos.count(id) == 0)
            reply->append<int>("tournaments", static_cast<int>(id));
    }
    for (const auto& [id, sng] : m_sitAndGos)
    {
        if (sng->isRegistered(player) && !sng->finished())
            reply->append<int>("tournaments", static_cast<int>(id));
    }
    deliver(c.id(), std::move(reply));
}

void CGameServer::onGetPlayerTables(CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = m.get<unsigned int>("playerId");
    auto reply = m_room.replyTo(m, "PlayerTables");
    reply->set<unsigned int>("playerId", player);
    for (const auto& [id, table] : m_tables)
    {
        if (!table->closed() && table->dealer().seatOf(player) != CDealer::kNoSeat)
        {
            reply->append("tables", table->info());
            // Runs parallel to "tables": one index is added for each table, so the two lists keep
            // the same length.
            reply->append<unsigned int>("playerEntryIdxs", 0);
        }
    }
    deliver(c.id(), std::move(reply));
}

void CGameServer::onGrantTicketListRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    auto reply = m_room.replyTo(m, "GrantTicketListResponse");
    // All the player's tickets are sent, used and expired ones too, with their status and with the
    // name in his language.
    for (const CTicket& t : ticketsOf(c.session().playerId))
        reply->append("items", ticketShown(t, c.session().locale));
    deliver(c.id(), std::move(reply));
}

void CGameServer::onGrantTicketListForTournamentRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    auto reply = m_room.replyTo(m, "GrantTicketListForTournamentResponse");
    for (const CTicket& t : ticketsOf(c.session().playerId))
    {
        // The same conditions as in usableTicket, so what is offered here is also accepted at
        // registration.
        if (t.tournamentId == m.get<unsigned int>("tournamentId") && t.info.m_status == 'A')
            reply->append("items", ticketShown(t, c.session().locale));
    }
    deliver(c.id(), std::move(reply));
}

void CGameServer::onGetTournamentsListForGrantTicket(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    // Points into the player's list and is read before anything can be added to it.
    const CTicket* ticket = nullptr;
    for (const CTicket& t : ticketsOf(c.session().playerId))
    {
        if (t.info.m_id == m.get<unsigned int>("grantTicketId"))
            ticket = &t;
    }
    Poker::CTournamentInfoEx info;
    // A ticket whose tournament the room does not have is answered like an unknown ticket. The
    // status is not looked at, so a used ticket still leads to its tournament.
    if (ticket == nullptr || !findTournament(ticket->tournamentId, info))
    {
        m_room.sendResult(c, m, 1, "no such ticket");
        return;
    }
    auto reply = m_room.replyTo(m, "TournamentsListForGrantTicket");
    // Cut down to the plain tournament record, which is the type this list carries; the extended
    // fields are not sent.
    reply->append("tournaments", static_cast<const Poker::CTournamentInfo&>(info));
    deliver(c.id(), std::move(reply));
}

// Lists the tournaments whose extras name the requested one as their target. A tournament without
// satellites gets an empty list, not a refusal.
void CGameServer::onGrantTicketTournamentSatteliteRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    Poker::CTournamentInfoEx target;
    if (!checkKnownTournament(c, m, target))
        return;
    auto reply = m_room.replyTo(m, "GrantTicketTournamentSatteliteResponse");
    for (const Poker::CTournamentInfo& t : m_room.description().tournaments())
    {
        if (m_room.description().extras(t.m_id).satelliteFor == target.m_id)
            reply->append("tournaments", liveInfo(t));
    }
    deliver(c.id(), std::move(reply));
}

void CGameServer::onConvertGrantTicketToMoney(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    for (CTicket& t : ticketsOf(c.session().playerId))
    {
        if (t.info.m_id != m.get<unsigned int>("grantTicketId"))
            continue;
        // Two conditions: the ticket is unused and its kind may be changed into money.
        if (t.info.m_status != 'A' || !t.info.m_isConvertible)
        {
            m_room.sendResult(c, m, 1, "this ticket cannot be converted");
            return;
        }
        // The status changes to 'C' before the money is booked, so a second request for the same
        // ticket is refused above.
        t.info.m_status = 'C';
        m_room.book(c.session().playerId, t.info.m_moneyType, t.info.m_amount, CRoom::mvTicketToMoney,
                    t.info.m_name.c_str());
        m_room.sendResult(c, m, 0, "OK");
        return;
    }
    m_room.sendResult(c, m, 1, "no such ticket");
}

// Checks the request as a whole, then starts the spins one by one. A refusal goes out in the
// reply's own success and text fields, not as a general result message, and no spin has been
// started by then.
void CGameServer::onRegisterInSpinTournamentsRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    auto reply = m_room.replyTo(m, "RegisterInSpinTournamentsResponse");
    const long long buyIn = m.get<long long>("buyInFrom");
    const std::uint32_t count = m.get<unsigned int>("numberOfTournaments");
    const CSpinPrizeItem* item = nullptr;
    // The level by its whole price (buy-in and fee), as the lobby's panel asks,
    // or by its buy-in alone.
    for (const CSpinPrizeItem& i : spinPrizeItems())
    {
        // A match on the whole price replaces an earlier match on the buy-in, but not the other
        // way round. With the levels 500 + 25 and 475 + 25, a request for 500 first picks the
        // former by its buy-in and then settles on the latter by its price.
        if (i.buyIn + i.entryFee == buyIn || (item == nullptr && i.buyIn == buyIn))
            item = &i;
    }
    std::string reason;
    const Poker::CTournamentInfo& spin = m_room.description().spin();
    // A reference into the purse, read below in the last check; the bookings come later.
    auto& balance = m_room.purse(c.session().playerId)[spin.m_moneyType];
    // The order protects the later checks: item is used only after the test for null, and the
    // count is known to be between 1 and 10 before it multiplies the price. Three spins at 525
    // thus need a balance of 1575.
    if (m_room.faults().has(EFault::SpinFail))
        reason = "Spin & Go registration is closed for now";
    else if (spin.m_id == 0)
        reason = "this room has no Spin & Go";
    else if (item == nullptr || m.get<long long>("buyInTo") != buyIn)
        reason = "no Spin & Go at this buy-in";
    else if (count == 0 || count > kMaxSpinsPerRequest)
        reason = "1 to " + std::to_string(kMaxSpinsPerRequest) + " tournaments at once";
    else if (std::string limit =
                 spin.m_moneyType != 'R'
                     ? std::string()
                     : m_room.limitRefusal(c.session().playerId, CRoom::ELimitedMove::SitAndGoEntry,
                                           item->buyIn + item->entryFee);
             !limit.empty())
        reason = limit;
    else if ((item->buyIn + item->entryFee) * count > balance)
        reason = "not enough money";
    reply->set<bool>("success", reason.empty());
    reply->set("text", CStringUtf8(reason.empty() ? "OK" : reason));
    if (!reason.empty())
    {
        deliver(c.id(), std::move(reply));
        return;
    }
    // While it lasts, the messages of the starting spins are collected in m_held and not sent at
    // once, which is what allows the reply to be put in front of them at the end.
    CHold hold(*this);
    std::vector<std::uint32_t> ids;
    // Each spin is a registration of its own in the player's history.
    const long long price = item->buyIn + item->entryFee;
    for (std::uint32_t k = 0; k < count; ++k)
    {
        // The spin is started first because its id goes into the note of the booking. The balance
        // for all of them was checked above, and the price is booked once for each spin.
        const std::uint32_t id = startSpin(c, *item);
        m_room.book(c.session().playerId, spin.m_moneyType, -price, CRoom::mvTournamentEntry,
                    CRoom::tournamentNote(spin.m_name.c_str(), id));
        ids.push_back(id);
    }
    // The ids are collected while the spins start and go into the reply in that order.
    for (std::uint32_t id : ids)
        reply->append<unsigned int>("tournamentIdxs", id);
    // The answer goes before the news of the tournaments it started.
    m_held.insert(m_held.begin(), std::make_pair(c.id(), std::move(reply)));
}

// Ties each message name to the method that answers it. A new request needs a row here.
// Subscribing and unsubscribing share one method, and the play-now request is added separately by
// registerPlayNowHandler.
void CGameServer::registerServiceHandlers(CHandlerTable& handlers)
{
    static const CHandlerRow<CGameServer> kRows[] = {
        {"GetLobbyTournamentInfo", &CGameServer::onGetLobbyTournamentInfo},
        {"TournamentPrizeDistributionRequest", &CGameServer::onTournamentPrizeDistributionRequest},
        {"RulesConfigRequest", &CGameServer::onRulesConfigRequest},
        {"PlayerInTournamentStatusRequest", &CGameServer::onPlayerInTournamentStatusRequest},
        {"SubscribeTournament", &CGameServer::onTournamentSubscription},
        {"UnsubscribeTournament", &CGameServer::onTournamentSubscription},
        {"TournamentConfirm", &CGameServer::onTournamentConfirm},
        {"GetPlayerTournaments", &CGameServer::onGetPlayerTournaments},
        {"GetPlayerTables", &CGameServer::onGetPlayerTables},
        {"GrantTicketListRequest", &CGameServer::onGrantTicketListRequest},
        {"GrantTicketListForTournamentRequest", &CGameServer::onGrantTicketListForTournamentRequest},
        {"GetTournamentsListForGrantTicket", &CGameServer::onGetTournamentsListForGrantTicket},
        {"GrantTicketTournamentSatteliteRequest", &CGameServer::onGrantTicketTournamentSatteliteRequest},
        {"ConvertGrantTicketToMoney", &CGameServer::onConvertGrantTicketToMoney},
        {"RegisterInSpinTournamentsRequest", &CGameServer::onRegisterInSpinTournamentsRequest},
    };
    handlers.add(*this, kRows);
}

} // namespace localroom
