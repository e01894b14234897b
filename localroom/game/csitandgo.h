#pragma once

#include "cgametable.h"

#include "records/ctournamentinfo.h"

#include <cstdint>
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
    CSitAndGo(const Poker::CTournamentInfo& info, long long startChips, std::uint32_t handsPerLevel);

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
    // Seats the registered players and fills the other seats with bots.
    void start(CGameTable& table);

    struct CNews
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> eliminated; // player, place
        bool levelChanged = false;
        bool finishedNow = false;
    };
    // Between hands: drops busted players, raises the level, ends the tournament.
    CNews betweenHands(CGameTable& table);
    std::uint32_t level() const { return m_level; }
    const CBlindLevel& blinds() const;
    const CBlindLevel& nextBlinds() const;
    // Final places, first place last in, as (player, place).
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& places() const { return m_places; }

private:
    Poker::CTournamentInfo m_info;
    long long m_startChips;
    std::uint32_t m_handsPerLevel;
    std::size_t m_seats;
    std::vector<std::pair<std::uint32_t, std::string>> m_players;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_places;
    std::vector<CBlindLevel> m_levels;
    std::uint32_t m_level = 0;
    std::size_t m_handsAtLevel = 0;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace localroom
