#pragma once

#include "cgametable.h"

#include "records/tournament/ctournamentinfo.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace localroom
{

struct CBlindLevel
{
    long long smallBlind;
    long long bigBlind;
};

// A one-table sit-and-go: players register, bots take the seats left when it starts, blinds
// rise every few hands, a player without chips is out (last place first), and the last player
// with chips wins.
class CSitAndGo
{
public:
    // rebuyLevels: how many levels rebuys last (0: none).
    CSitAndGo(const Poker::CTournamentInfo& info, long long startChips, std::uint32_t handsPerLevel,
              std::uint32_t rebuyLevels = 0);

    const Poker::CTournamentInfo& info() const { return m_info; }
    std::uint32_t id() const { return m_info.m_id; }
    bool registerPlayer(std::uint32_t playerId, const std::string& nick, std::string& reason);
    bool unregisterPlayer(std::uint32_t playerId);
    bool isRegistered(std::uint32_t playerId) const;
    const std::vector<std::pair<std::uint32_t, std::string>>& players() const { return m_players; }
    std::size_t seats() const { return m_seats; }
    bool started() const { return m_started; }
    bool finished() const { return m_finished; }

    // The table settings for the tournament's table.
    CGameTableSettings tableSettings(std::uint32_t tableId, const CGameTableSettings& base) const;
    // Seats the registered players and fills the other seats with bots, but for freeSeats kept
    // for late entries. Every seat taken counts as an entry; a record without a start gets now,
    // the room's time.
    void start(CGameTable& table, const lum::base::CStringUtf8& now, std::size_t freeSeats = 0);
    // An entry after the start (late registration, or a re-entry of a player who is out): the
    // player sits at a free seat with the starting chips and the prize pool grows by the buy-in.
    // At most maxEntries per player; false with the reason.
    bool lateEntry(CGameTable& table, std::uint32_t playerId, const std::string& nick,
                   std::uint32_t maxEntries, std::string& reason);
    // The player's entries: 1 for a registration, one more per re-entry.
    std::uint32_t entriesOf(std::uint32_t playerId) const;
    void setFlag(std::uint32_t flag, bool on)
    {
        m_info.m_flags = on ? (m_info.m_flags | flag) : (m_info.m_flags & ~flag);
    }

    struct CNews
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> eliminated; // player, place
        bool levelChanged = false;
        bool finishedNow = false;
    };
    // Between hands: drops busted players, raises the level, ends the tournament. While the rebuy
    // period lasts a person out of chips keeps the seat, to rebuy from zero; nobody is dealt in
    // without chips.
    CNews betweenHands(CGameTable& table);
    std::uint32_t level() const { return m_level; }
    const CBlindLevel& blinds() const;
    const CBlindLevel& nextBlinds() const;
    // Rebuys ('R' single, '2' double) while the rebuy levels last; one add-on ('A') up to the
    // level after them unless declined. The chips a purchase brings (the starting chips, twice
    // for a double rebuy), or 0 with the reason; stack < 0: the player has no seat.
    long long rebuyChips(std::uint32_t playerId, int type, long long stack, std::string& reason) const;
    void noteRebuy(std::uint32_t playerId, int type, long long price);
    void declineAddOn(std::uint32_t playerId) { m_addOnDone.insert(playerId); }
    std::uint32_t rebuysOf(std::uint32_t playerId) const;
    // What the player paid: the entry and every rebuy and add-on.
    long long paidBy(std::uint32_t playerId) const;
    void notePaid(std::uint32_t playerId, long long amount) { m_paid[playerId] += amount; }
    const lum::base::CStringUtf8& startedAt() const { return m_startedAt; }
    // The start the record came with (empty for a sit-and-go): the next game of the kind opens with it.
    const lum::base::CStringUtf8& givenStart() const { return m_givenStart; }
    long long startChips() const { return m_startChips; }
    std::uint32_t rebuyLevels() const { return m_rebuyLevels; }
    const std::vector<CBlindLevel>& levels() const { return m_levels; }
    // Buy-ins, rebuys and add-ons paid in (every seat counts as bought in), or the pool set.
    long long prizePool() const { return m_prizePool; }
    void setPrizePool(long long pool) { m_fixedPool = pool; }
    // The prize of each paid place, first place first: the pool split 100; 65/35 above four
    // seats; 50/30/20 above six.
    std::vector<long long> prizes() const;
    long long prizeFor(std::uint32_t place) const;
    // Final places, first place last in, as (player, place).
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& places() const { return m_places; }
    // An entry out of play: the level it went out at and its name at the table.
    struct COut
    {
        std::uint32_t level = 0;
        std::string nick;
    };
    const COut* outOf(std::uint32_t playerId) const
    {
        const auto it = m_out.find(playerId);
        return it == m_out.end() ? nullptr : &it->second;
    }

private:
    Poker::CTournamentInfo m_info;
    lum::base::CStringUtf8 m_givenStart;
    long long m_startChips;
    std::uint32_t m_handsPerLevel;
    std::size_t m_seats;
    std::vector<std::pair<std::uint32_t, std::string>> m_players;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_places;
    std::map<std::uint32_t, COut> m_out;
    std::vector<CBlindLevel> m_levels;
    std::uint32_t m_level = 0;
    std::uint32_t m_rebuyLevels = 0;
    std::map<std::uint32_t, std::uint32_t> m_rebuys;
    std::set<std::uint32_t> m_addOnDone;
    long long m_prizePool = 0;
    long long m_fixedPool = -1;
    std::map<std::uint32_t, long long> m_paid;
    std::map<std::uint32_t, std::uint32_t> m_entries;
    lum::base::CStringUtf8 m_startedAt;
    std::size_t m_handsAtLevel = 0;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace localroom
