/*
 * Brings players into tournaments, lets them leave again and sells them more chips during play. A
 * client's register message is sorted by its id: a scheduled tournament that has started goes to
 * late entry, one still waiting goes to registerScheduled, and a sit-and-go is entered here. The
 * entry paths gather a refusal in a reason text, where empty stands for success, and book money
 * only after the tournament has accepted the player. What was paid is noted with the tournament
 * for the history. When an entry makes a sit-and-go ready, startSitAndGo follows, for a client
 * after the reply.
 */
#include "cgameserver.h"

#include "croom.h"

#include <algorithm>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

} // namespace

// Enters an account by its login, without a connection. The id given is the listed one, and runOf
// turns it into the run open now, so the same number keeps working after a run has finished. On
// false the reason is for the caller to report, and no money has been booked.
bool CGameServer::registerByKnob(std::uint32_t tournamentId, const std::string& login, std::string& reason)
{
    const auto it = m_sitAndGos.find(runOf(tournamentId));
    const CAccount* account = m_room.accounts().find(login);
    if (it == m_sitAndGos.end() || m_spins.count(tournamentId) != 0)
    {
        reason = "no such sit-and-go";
        return false;
    }
    if (account == nullptr)
    {
        reason = "no such account";
        return false;
    }
    CSitAndGo& sng = *it->second;
    const auto& info = sng.info();
    auto& balance = m_room.purse(account->playerId)[info.m_moneyType];
    // A negative fee counts as none: a buy-in of 500 with a fee of 50 costs 550, with a fee of -1
    // it costs 500. A balance equal to the price is enough.
    const long long price = info.m_buyIn + std::max(0LL, info.m_fee);
    if (price > balance)
    {
        reason = "not enough money";
        return false;
    }
    // The seat comes before the money, so a player whom registerPlayer refuses is not charged. The
    // balance is checked above because the booking that follows has no way to refuse.
    if (!sng.registerPlayer(account->playerId, account->login, reason))
        return false;
    m_room.book(account->playerId, info.m_moneyType, -price, CRoom::mvTournamentEntry,
                CRoom::tournamentNote(info.m_name.c_str(), info.m_id));
    sng.notePaid(account->playerId, price);
    if (!startsNow(sng))
        return true;
    // The seats that no person takes go to bots: the tournament starts now.
    CHold hold(*this);
    startSitAndGo(sng);
    return true;
}

// Handles a first entry or a re-entry into a scheduled tournament that has started. The caller
// must have found the id in m_lateRegistrationEnds, since at() throws for an unknown one. The
// first check that fails gives the reason, and the client gets a result either way.
void CGameServer::lateRegister(CRoomConnection& c, const Poker::CMessage& m, CSitAndGo& sng)
{
    const Poker::CTournamentInfo& info = sng.info();
    const std::uint32_t player = c.session().playerId;
    const std::uint32_t ticketId = m.get<unsigned int>("grantTicketId");
    CTicket* ticket = ticketId == 0 ? nullptr : usableTicket(player, ticketId, sng.id());
    const long long price = ticket != nullptr ? 0 : info.m_buyIn + std::max(0LL, info.m_fee);
    CEntryPayment payment;
    CGameTable* table = nullptr;
    // Looks for a table of this tournament that still plays. Closed tables are passed over, so
    // null means that nobody can be seated any more.
    for (const auto& [tableId, tournament] : m_tournamentOfTable)
    {
        if (tournament == sng.id() && !m_tables.at(tableId)->closed())
            table = m_tables.at(tableId).get();
    }
    std::string reason;
    // A missing table is refused first, which is what allows *table further down. The end time
    // itself is already too late: with a start at 1000 and 600 late seconds, 1599 is accepted and
    // 1600 is not; with 0 late seconds every entry is refused from the start.
    if (sng.finished() || table == nullptr)
        reason = "the tournament is over";
    else if (tournamentNowS() >= m_lateRegistrationEnds.at(sng.id()))
        reason = "late registration is over";
    else if (sng.isRegistered(player) && sng.entriesOf(player) >= info.m_maxEntries)
        reason = info.m_maxEntries > 1 ? "no more re-entries" : "already registered";
    else if (ticketId != 0 && ticket == nullptr)
        reason = "this ticket cannot be used for this tournament";
    else if (std::string limit = entryLimitRefusal(player, info); !limit.empty())
        reason = limit;
    else if (m_room.takeKnob(EFault::RefuseEntry, std::to_string(sng.id())))
        reason = "the room refused this entry";
    else if (std::string unpaid = entryPayment(player, m, info, price, payment); !unpaid.empty())
        reason = unpaid;
    CHold hold(*this);
    // Booking waits until lateEntry has accepted the player. When lateEntry returns false it has
    // to leave a text in the reason, because an empty reason is answered with "OK" below.
    if (reason.empty() && sng.lateEntry(*table, player, c.session().login, info.m_maxEntries, reason))
    {
        m_room.book(player, payment.moneyType, -payment.amount,
                    ticket != nullptr ? CRoom::mvTicketUsed : CRoom::mvTournamentEntry,
                    CRoom::tournamentNote(info.m_name.c_str(), info.m_id));
        // A ticket entry costs no money, but it is noted with the ticket's own amount. The
        // tournament history later shows this sum as the total buy-in.
        sng.notePaid(player, ticket != nullptr ? ticket->info.m_amount : price);
        if (ticket != nullptr)
            ticket->info.m_status = 'U';
        m_room.log().event(c.id(), "game", "tournament",
                           std::to_string(sng.id()) + ": entry " + std::to_string(sng.entriesOf(player)) +
                               " of player " + std::to_string(player));
    }
    m_room.sendResult(c, m, reason.empty() ? 0 : 1, reason.empty() ? "OK" : reason);
    if (!reason.empty())
        return;
    const Poker::CTableInfo seat = table->info();
    // Entry indexes count from 0: the first entry gives 0, the first re-entry gives 1.
    const std::uint32_t entryIdx = sng.entriesOf(player) - 1;
    announceToPlayer(player, false,
                     [&]
                     {
                         auto n = m_room.create("TournamentSeatedDown");
                         n->set<unsigned int>("tournamentId", sng.id());
                         n->set<unsigned int>("playerEntryIdx", entryIdx);
                         n->set("info", seat);
                         return n;
                     });
}

// Sorts the request by the state of the tournament and handles the sit-and-go case itself.
// Registering is the last link of the chain of checks, so it is tried only when nothing before it
// has refused.
void CGameServer::onRegisterInTournament(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!c.session().loggedIn)
    {
        m_room.sendResult(c, m, 1, "log in first");
        return;
    }
    const auto it = m_sitAndGos.find(m.get<unsigned int>("tournamentId"));
    // Every started scheduled tournament has an end time, even one without late registration. It
    // must be caught here, since it also sits in m_sitAndGos and would otherwise be taken for an
    // open sit-and-go.
    if (it != m_sitAndGos.end() && m_lateRegistrationEnds.count(it->first) != 0)
    {
        lateRegister(c, m, *it->second);
        return;
    }
    if (it == m_sitAndGos.end())
    {
        if (const Poker::CTournamentInfo* t = scheduled(m.get<unsigned int>("tournamentId")))
            registerScheduled(c, m, *t);
        else
            m_room.sendResult(c, m, 1, "no such tournament");
        return;
    }
    CSitAndGo& sng = *it->second;
    const auto& info = sng.info();
    const std::uint32_t player = c.session().playerId;
    const std::uint32_t ticketId = m.get<unsigned int>("grantTicketId");
    // Id 0 means that no ticket was offered. Another id without a usable ticket also leaves a null
    // pointer and thus the full price, so the check below refuses it instead of charging money the
    // player did not offer.
    CTicket* ticket = ticketId == 0 ? nullptr : usableTicket(player, ticketId, sng.id());
    const long long price = ticket != nullptr ? 0 : info.m_buyIn + std::max(0LL, info.m_fee);
    CEntryPayment payment;
    std::string reason;
    if (m_spins.count(sng.id()) != 0)
        reason = "a Spin & Go is entered by its own registration";
    else if (ticketId != 0 && ticket == nullptr)
        reason = "this ticket cannot be used for this tournament";
    else if (std::string limit = entryLimitRefusal(player, info); !limit.empty())
        reason = limit;
    else if (m_room.takeKnob(EFault::RefuseEntry, std::to_string(sng.id())))
        reason = "the room refused this entry";
    else if (std::string unpaid = entryPayment(player, m, info, price, payment); !unpaid.empty())
        reason = unpaid;
    else if (sng.registerPlayer(player, c.session().login, reason))
    {
        // A ticket is used up by the entry; money is taken.
        m_room.book(player, payment.moneyType, -payment.amount,
                    ticket != nullptr ? CRoom::mvTicketUsed : CRoom::mvTournamentEntry,
                    CRoom::tournamentNote(info.m_name.c_str(), info.m_id));
        sng.notePaid(player, ticket != nullptr ? ticket->info.m_amount : price);
        if (ticket != nullptr)
        {
            ticket->info.m_status = 'U';
            // Remembered so that leaving returns this ticket instead of money. The late entry
            // keeps no such note, because a started scheduled tournament cannot be left.
            m_entryTickets[{sng.id(), player}] = ticketId;
        }
    }
    m_room.sendResult(c, m, reason.empty() ? 0 : 1, reason.empty() ? "OK" : reason);
    if (!reason.empty() || !startsNow(sng))
        return;
    // The seats that no person takes go to bots: the tournament starts now.
    CHold hold(*this);
    startSitAndGo(sng);
}

// Sells a rebuy or an add-on (type 'A') to a seated player. All outcomes, a missing login
// included, end in one RebuyNotification that repeats the request's ids and carries the success
// flag and the text.
void CGameServer::onRebuyRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t tournamentId = m.get<unsigned int>("tournamentId");
    const int type = m.get<int>("type");
    auto reply = m_room.replyTo(m, "RebuyNotification");
    reply->set<unsigned int>("tournamentId", tournamentId);
    reply->set<int>("type", type);
    reply->set<unsigned int>("playerEntryIdx", m.get<unsigned int>("playerEntryIdx"));
    reply->set<int>("cause", 0);
    std::string reason;
    const auto it = m_sitAndGos.find(tournamentId);
    if (!c.session().loggedIn)
        reason = "log in first";
    else if (it == m_sitAndGos.end())
        reason = "no such tournament";
    CGameTable* table = reason.empty() ? tableOfPlayer(tournamentId, c.session().playerId) : nullptr;
    long long chips = 0;
    long long price = 0;
    if (reason.empty())
    {
        CSitAndGo& sng = *it->second;
        const std::uint32_t player = c.session().playerId;
        // A stack of -1 tells rebuyChips that the player has no open table, which differs from a
        // stack of 0, a player who has lost all his chips.
        chips = sng.rebuyChips(player, type, table == nullptr ? -1 : table->stackOf(player), reason);
        // The price follows the number of starting stacks bought: 3000 chips at 1500 starting
        // chips and a buy-in of 500 cost 3000 / 1500 * 500 = 1000. The fee is not charged again,
        // and the lower bound of 1 avoids a division by zero.
        price = chips / std::max(1LL, sng.startChips()) * sng.info().m_buyIn;
        auto& balance = m_room.purse(player)[sng.info().m_moneyType];
        if (reason.empty() && price > balance)
            reason = "not enough money";
        if (reason.empty())
        {
            m_room.book(player, sng.info().m_moneyType, -price, type == 'A' ? CRoom::mvAddOn : CRoom::mvRebuy,
                        CRoom::tournamentNote(sng.info().m_name.c_str(), sng.info().m_id));
            sng.noteRebuy(player, type, price);
            table->addChips(player, chips);
            m_room.log().event(c.id(), "game", "rebuy",
                               std::to_string(tournamentId) + ": player " + std::to_string(player) +
                                   " bought " + std::to_string(chips) + " chips for " +
                                   std::to_string(price));
        }
    }
    reply->set<bool>("success", reason.empty());
    reply->set("text", CStringUtf8(reason.empty() ? "OK" : reason));
    deliver(c.id(), std::move(reply));
}

// Takes a player out before the start. Started scheduled tournaments are refused first, waiting
// ones go to unregisterScheduled, and the rest are sit-and-gos, where unregisterPlayer decides.
void CGameServer::onUnregisterInTournament(CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t id = m.get<unsigned int>("tournamentId");
    if (c.session().loggedIn && m_lateRegistrationEnds.count(id) != 0)
    {
        m_room.sendResult(c, m, 1, "the tournament has started");
        return;
    }
    if (c.session().loggedIn && scheduled(id) != nullptr)
    {
        const bool done = unregisterScheduled(c.session().playerId, id);
        m_room.sendResult(c, m, done ? 0 : 1, done ? "OK" : "not registered");
        return;
    }
    const auto it = m_sitAndGos.find(id);
    const bool ok =
        c.session().loggedIn && it != m_sitAndGos.end() && it->second->unregisterPlayer(c.session().playerId);
    if (ok)
    {
        // What paid the entry goes back: the ticket, else the money.
        const auto& info = it->second->info();
        // The key is the run's id with the player, as stored at registration. An entry found here
        // was paid by ticket, so no money may be booked back for it.
        const auto entry = m_entryTickets.find({info.m_id, c.session().playerId});
        if (entry != m_entryTickets.end())
        {
            for (CTicket& t : ticketsOf(c.session().playerId))
            {
                if (t.info.m_id == entry->second)
                    t.info.m_status = 'A';
            }
            // The note goes away with the entry; if it stayed, a later entry paid with money would
            // be refunded as a ticket.
            m_entryTickets.erase(entry);
        }
        else
            m_room.book(c.session().playerId, info.m_moneyType, info.m_buyIn + std::max(0LL, info.m_fee),
                        CRoom::mvEntryRefund, CRoom::tournamentNote(info.m_name.c_str(), info.m_id));
    }
    m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : "not registered");
}

// Ties message names to the methods above. A new tournament message needs a row here, and its
// handler must take the connection and the message like the others.
void CGameServer::registerTournamentHandlers(CHandlerTable& handlers)
{
    static const CHandlerRow<CGameServer> kRows[] = {
        {"RegisterInTournament", &CGameServer::onRegisterInTournament},
        {"RebuyRequest", &CGameServer::onRebuyRequest},
        {"UnregisterInTournament", &CGameServer::onUnregisterInTournament},
    };
    handlers.add(*this, kRows);
}

} // namespace localroom
