/*
 * Runs the insurance of cash-table hands: turning offers on and off, passing an offer to its
 * player, and taking the player's decision. The knobs in the room's faults decide which tables
 * have odds set. The tables themselves make the offers and judge the decisions, while this code
 * carries messages and writes the log. No account is booked here, as premium and payout are
 * settled in table chips.
 */
#include "cgameserver.h"

#include "croom.h"

#include "records/table/cinsuranceoffer.h"

namespace localroom
{

void CGameServer::applyInsuranceKnobs()
{
    // The insurance knob switches the offers of a cash table on and off.
    std::set<std::uint32_t> wanted;
    for (const CFault& f : m_room.faults().faults())
    {
        if (f.kind != EFault::Insurance)
            continue;
        char* end = nullptr;
        // Writing the number back must give the same text, so only plain decimal ids count: "12"
        // is taken, while "012", "+12", "12a" and an empty argument are ignored.
        const unsigned long id = std::strtoul(f.argument.c_str(), &end, 10);
        if (end != f.argument.c_str() && *end == '\0' && std::to_string(id) == f.argument)
            wanted.insert(static_cast<std::uint32_t>(id));
    }
    if (wanted.empty() && m_insured.empty())
        return;
    // Tables insured before are visited too, or a removed knob would never switch its table off.
    // With m_insured {3, 5} and wanted {5, 8}, table 3 is switched off, 5 is left alone and 8 is
    // switched on.
    std::set<std::uint32_t> touched = wanted;
    touched.insert(m_insured.begin(), m_insured.end());
    for (const std::uint32_t id : touched)
    {
        const auto it = m_tables.find(id);
        if (it == m_tables.end())
            continue;
        const bool on = wanted.count(id) != 0;
        if (on != it->second->insuranceOn() && !it->second->settings().tournament)
        {
            it->second->setInsurance(on ? &m_insuranceOdds : nullptr);
            m_scanAll = true;
        }
    }
    m_insured = std::move(wanted);
}

void CGameServer::insuranceOffered(CGameTable& table, std::uint32_t playerId,
                                   const Poker::CInsuranceOffer& offer)
{
    m_room.log().event(0, "game", "insurance",
                       std::to_string(table.id()) + ": offered to player " + std::to_string(playerId) +
                           " with " + std::to_string(offer.m_outs.size()) + " outs");
    // The offer goes to the connections that watch the table and are logged in as this player, not
    // to the other watchers. Each gets its own message, because deliver takes ownership.
    for (int subscriber : table.subscribers())
    {
        CRoomConnection* c = m_room.connection(subscriber);
        if (c == nullptr || !c->session().loggedIn || c->session().playerId != playerId)
            continue;
        auto m = m_room.create("InsuranceOffer");
        m->set<unsigned int>("tableId", table.id());
        m->set("offer", offer);
        deliver(subscriber, std::move(m));
    }
}

// False when the table is unknown or refuses the extension; only a granted one is logged.
bool CGameServer::prolongInsurance(std::uint32_t playerId, std::uint32_t tableId, std::uint32_t seconds)
{
    const auto it = m_tables.find(tableId);
    if (it == m_tables.end() || !it->second->prolongOffer(playerId, seconds))
        return false;
    m_room.log().event(0, "game", "insurance",
                       std::to_string(tableId) + ": player " + std::to_string(playerId) + " bought " +
                           std::to_string(seconds) + " s");
    return true;
}

void CGameServer::insurancePaid(CGameTable& table, std::uint32_t playerId, long long amount)
{
    // The payout goes to the player's table chips with the hand's settlement.
    m_room.log().event(0, "game", "insurance",
                       std::to_string(table.id()) + ": player " + std::to_string(playerId) + " paid " +
                           std::to_string(amount));
}

void CGameServer::onInsuranceDecision(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    CHold hold(*this);
    const std::uint32_t player = c.session().playerId;
    const long long amount = m.get<long long>("insuranceAmount");
    std::vector<int> outs;
    // Cards run from 0 to 51. A larger number becomes -1 rather than being dropped, so the list
    // keeps its length and insure sees the bad entry: 51 stays 51, 52 turns into -1.
    for (unsigned int card : m.elements<unsigned int>("outs").values())
        outs.push_back(card < 52 ? static_cast<int>(card) : -1);
    std::string reason;
    long long payout = 0;
    // The premium is paid from the player's table chips when the hand is over, not the account.
    if (table->insure(player, amount, outs, reason, payout))
    {
        if (amount > 0)
            m_room.log().event(c.id(), "game", "insurance",
                               std::to_string(table->id()) + ": player " + std::to_string(player) +
                                   " insured " + std::to_string(amount) + " to win " +
                                   std::to_string(payout));
    }
    // The result follows reason and not the amount: an accepted decision with amount 0 is answered
    // OK too, though it is not logged as insured.
    m_room.sendResult(c, m, reason.empty() ? 0 : 1, reason.empty() ? "OK" : reason);
}

} // namespace localroom
