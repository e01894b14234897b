#include "csitandgo.h"

#include <algorithm>

namespace localroom
{

CSitAndGo::CSitAndGo(const Poker::CTournamentInfo& info, long long startChips, std::uint32_t handsPerLevel)
    : m_info(info), m_startChips(startChips), m_handsPerLevel(std::max<std::uint32_t>(handsPerLevel, 1)),
      m_seats(std::clamp<std::size_t>(std::min(info.m_maxPl, info.m_tblSize), 2, 10))
{
    // Blinds double every other level.
    for (long long bb : {20LL,  30LL,  40LL,   60LL,   80LL,   100LL,  150LL,  200LL,  300LL,  400LL,
                         600LL, 800LL, 1000LL, 1500LL, 2000LL, 3000LL, 4000LL, 6000LL, 8000LL, 10000LL})
        m_levels.push_back(CBlindLevel{bb / 2, bb});
    m_info.m_numPlayersRegistered = 0;
    m_info.m_state = 'G';
}

const CBlindLevel& CSitAndGo::blinds() const
{
    return m_levels[std::min<std::size_t>(m_level, m_levels.size() - 1)];
}

const CBlindLevel& CSitAndGo::nextBlinds() const
{
    return m_levels[std::min<std::size_t>(m_level + 1, m_levels.size() - 1)];
}

bool CSitAndGo::isRegistered(std::uint32_t playerId) const
{
    return std::any_of(m_players.begin(), m_players.end(),
                       [playerId](const auto& p) { return p.first == playerId; });
}

bool CSitAndGo::registerPlayer(std::uint32_t playerId, const std::string& nick, std::string& reason)
{
    if (m_started)
    {
        reason = "the tournament has started";
        return false;
    }
    if (isRegistered(playerId))
    {
        reason = "already registered";
        return false;
    }
    if (m_players.size() >= m_seats)
    {
        reason = "the tournament is full";
        return false;
    }
    m_players.emplace_back(playerId, nick);
    m_info.m_numPlayersRegistered = static_cast<std::uint32_t>(m_players.size());
    return true;
}

bool CSitAndGo::unregisterPlayer(std::uint32_t playerId)
{
    if (m_started || !isRegistered(playerId))
        return false;
    m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                   [playerId](const auto& p) { return p.first == playerId; }),
                    m_players.end());
    m_info.m_numPlayersRegistered = static_cast<std::uint32_t>(m_players.size());
    return true;
}

CGameTableSettings CSitAndGo::tableSettings(std::uint32_t tableId, const CGameTableSettings& base) const
{
    CGameTableSettings s = base;
    s.tournament = true;
    s.info = Poker::CTableInfo();
    s.info.m_tableId = tableId;
    s.info.m_tour = m_info.m_id;
    s.info.m_name = m_info.m_name;
    s.info.m_gameType = m_info.m_gameType;
    s.info.m_potType = m_info.m_potType;
    s.info.m_moneyType = m_info.m_moneyType;
    s.info.m_seats = m_seats;
    s.info.m_gameServerId = m_info.m_gameServerId;
    s.info.m_smallBlind = blinds().smallBlind;
    s.info.m_bigBlind = blinds().bigBlind;
    s.rules.gameType = m_info.m_gameType;
    s.rules.potType = m_info.m_potType;
    s.rules.smallBlind = blinds().smallBlind;
    s.rules.bigBlind = blinds().bigBlind;
    s.rules.ante = 0;
    s.rules.rakePerMille = 0;
    return s;
}

void CSitAndGo::start(CGameTable& table)
{
    m_started = true;
    m_info.m_state = 'R';
    for (const auto& [player, nick] : m_players)
    {
        std::string reason;
        table.sitDown(player, nick, -1, m_startChips, reason);
    }
    table.addBots(m_seats - m_players.size(), m_startChips);
    m_info.m_numPlayersLeft = static_cast<std::uint32_t>(m_seats);
}

CSitAndGo::CNews CSitAndGo::betweenHands(CGameTable& table)
{
    CNews news;
    if (!m_started || m_finished)
        return news;
    CDealer& dealer = table.dealer();
    std::vector<std::size_t> busted;
    std::size_t left = 0;
    for (std::size_t i = 0; i < dealer.seatCount(); ++i)
    {
        if (!dealer.isOccupied(i))
            continue;
        if (dealer.cashAt(i) == 0)
            busted.push_back(i);
        else
            ++left;
    }
    // Players out in the same hand share the order of their seats; places count down.
    std::uint32_t place = static_cast<std::uint32_t>(left + busted.size());
    for (std::size_t seat : busted)
    {
        const std::uint32_t player = dealer.playerAt(seat);
        dealer.removePlayer(seat);
        news.eliminated.emplace_back(player, place);
        m_places.emplace_back(player, place);
        --place;
    }
    m_info.m_numPlayersLeft = static_cast<std::uint32_t>(left);
    if (left <= 1)
    {
        for (std::size_t i = 0; i < dealer.seatCount(); ++i)
        {
            if (dealer.isOccupied(i))
                m_places.emplace_back(dealer.playerAt(i), 1);
        }
        m_finished = true;
        m_info.m_state = 'D';
        news.finishedNow = true;
        return news;
    }
    if (table.handsDealt() > 0 && ++m_handsAtLevel >= m_handsPerLevel)
    {
        m_handsAtLevel = 0;
        ++m_level;
        CDealerRules rules = dealer.rules();
        rules.smallBlind = blinds().smallBlind;
        rules.bigBlind = blinds().bigBlind;
        dealer.setRules(rules);
        dealer.setTournamentLevel(m_level);
        news.levelChanged = true;
    }
    return news;
}

} // namespace localroom
