#include "csitandgo.h"

#include "lum/base/datetime.h"

#include <algorithm>

namespace localroom
{

CSitAndGo::CSitAndGo(const Poker::CTournamentInfo& info, long long startChips, std::uint32_t handsPerLevel,
                     std::uint32_t rebuyLevels)
    : m_info(info), m_givenStart(info.m_start), m_startChips(startChips),
      m_handsPerLevel(std::max<std::uint32_t>(handsPerLevel, 1)),
      m_seats(std::clamp<std::size_t>(std::min(info.m_maxPl, info.m_tblSize), 2, 10)),
      m_rebuyLevels(rebuyLevels)
{
    // Blinds double every other level.
    for (long long bb : {20LL,  30LL,  40LL,   60LL,   80LL,   100LL,  150LL,  200LL,  300LL,  400LL,
                         600LL, 800LL, 1000LL, 1500LL, 2000LL, 3000LL, 4000LL, 6000LL, 8000LL, 10000LL})
        m_levels.push_back(CBlindLevel{bb / 2, bb});
    // A run starts empty, whatever record it was made from (the next run copies the finished one).
    m_info.m_numPlayersRegistered = 0;
    m_info.m_numPlayersLeft = 0;
    m_info.m_numPlayersWithTickets = 0;
    m_info.m_numPlayersNotParticipated = 0;
    m_info.m_numPlayersKicked = 0;
    m_info.m_state = 'G';
}

long long CSitAndGo::rebuyChips(std::uint32_t playerId, int type, long long stack, std::string& reason) const
{
    const bool rebuy = type == 'R' || type == '2';
    if (!m_started || m_finished || !isRegistered(playerId))
        reason = "not playing in this tournament";
    else if (type != 'R' && type != '2' && type != 'A')
        reason = "no such rebuy type";
    else if (stack < 0)
        reason = "not seated";
    else if (rebuy && (m_rebuyLevels == 0 || !m_info.hasFlag(Poker::CTournamentInfo::flagRebuy)))
        reason = "this tournament has no rebuys";
    else if (type == '2' && !m_info.hasFlag(Poker::CTournamentInfo::flagRebuy2))
        reason = "this tournament has no double rebuys";
    else if (type == 'A' && !m_info.hasFlag(Poker::CTournamentInfo::flagAddon))
        reason = "this tournament has no add-on";
    else if (rebuy && m_level >= m_rebuyLevels)
        reason = "the rebuy period is over";
    else if (type == 'A' && m_level > m_rebuyLevels)
        reason = "the add-on period is over";
    else if (type == 'A' && m_addOnDone.count(playerId) != 0)
        reason = "the add-on was taken or declined";
    if (!reason.empty())
        return 0;
    return type == '2' ? 2 * m_startChips : m_startChips;
}

long long CSitAndGo::paidBy(std::uint32_t playerId) const
{
    const auto it = m_paid.find(playerId);
    return it == m_paid.end() ? 0 : it->second;
}

void CSitAndGo::noteRebuy(std::uint32_t playerId, int type, long long price)
{
    m_paid[playerId] += price;
    if (type == 'A')
        m_addOnDone.insert(playerId);
    else
        m_rebuys[playerId] += type == '2' ? 2 : 1;
    m_prizePool += price;
}

std::uint32_t CSitAndGo::rebuysOf(std::uint32_t playerId) const
{
    const auto it = m_rebuys.find(playerId);
    return it == m_rebuys.end() ? 0 : it->second;
}

std::vector<long long> CSitAndGo::prizes() const
{
    // Before the start every seat counts as bought in, as it will be.
    const long long pool = m_fixedPool >= 0 ? m_fixedPool
                           : m_started      ? m_prizePool
                                            : static_cast<long long>(m_seats) * m_info.m_buyIn;
    std::vector<int> percents = {100};
    if (m_seats > 6)
        percents = {50, 30, 20};
    else if (m_seats > 4)
        percents = {65, 35};
    std::vector<long long> out;
    long long paid = 0;
    for (int p : percents)
    {
        out.push_back(pool * p / 100);
        paid += out.back();
    }
    out.front() += pool - paid; // what rounding leaves goes to the winner
    return out;
}

long long CSitAndGo::prizeFor(std::uint32_t place) const
{
    const std::vector<long long> all = prizes();
    return place >= 1 && place <= all.size() ? all[place - 1] : 0;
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

void CSitAndGo::start(CGameTable& table, const lum::base::CStringUtf8& now, std::size_t freeSeats)
{
    m_started = true;
    m_info.m_state = 'R';
    // Every seat taken counts as bought in, bots too.
    const std::size_t bots = m_seats - std::min(m_seats, m_players.size() + freeSeats);
    const std::size_t taken = m_players.size() + bots;
    m_prizePool = static_cast<long long>(taken) * m_info.m_buyIn;
    m_startedAt = now;
    // A sit-and-go starts when it fills: its record carries that moment; a scheduled one keeps its time.
    if (m_info.m_start.empty())
        m_info.m_start = m_startedAt;
    for (const auto& [player, nick] : m_players)
    {
        std::string reason;
        table.sitDown(player, nick, -1, m_startChips, reason);
        m_entries[player] = 1;
    }
    table.addBots(bots, m_startChips);
    m_info.m_numPlayersRegistered = static_cast<std::uint32_t>(taken);
    m_info.m_numPlayersLeft = static_cast<std::uint32_t>(taken);
}

bool CSitAndGo::lateEntry(CGameTable& table, std::uint32_t playerId, const std::string& nick,
                          std::uint32_t maxEntries, std::string& reason)
{
    const bool again = isRegistered(playerId);
    if (!m_started || m_finished)
        reason = "the tournament is not running";
    else if (table.dealer().seatOf(playerId) != CDealer::kNoSeat)
        reason = "already playing in this tournament";
    else if (again && entriesOf(playerId) >= maxEntries)
        reason = "no more entries for this player";
    else if (table.dealer().freeSeat() == CDealer::kNoSeat)
        reason = "no free seat at the tournament's table";
    else
        table.sitDown(playerId, nick, -1, m_startChips, reason);
    if (!reason.empty())
        return false;
    if (!again)
        m_players.emplace_back(playerId, nick);
    ++m_entries[playerId];
    ++m_info.m_numPlayersRegistered;
    ++m_info.m_numPlayersLeft;
    m_prizePool += m_info.m_buyIn;
    return true;
}

std::uint32_t CSitAndGo::entriesOf(std::uint32_t playerId) const
{
    const auto it = m_entries.find(playerId);
    return it == m_entries.end() ? 0 : it->second;
}

CSitAndGo::CNews CSitAndGo::betweenHands(CGameTable& table)
{
    CNews news;
    if (!m_started || m_finished)
        return news;
    CDealer& dealer = table.dealer();
    const bool rebuyPeriod =
        m_rebuyLevels > 0 && m_info.hasFlag(Poker::CTournamentInfo::flagRebuy) && m_level < m_rebuyLevels;
    std::vector<std::size_t> busted;
    std::vector<std::size_t> waiting;
    std::size_t left = 0;
    for (std::size_t i = 0; i < dealer.seatCount(); ++i)
    {
        if (!dealer.isOccupied(i))
            continue;
        const std::uint32_t player = dealer.playerAt(i);
        if (dealer.cashAt(i) > 0)
            ++left;
        else if (rebuyPeriod && !table.isBot(player))
            waiting.push_back(i);
        else
            busted.push_back(i);
    }
    if (left <= 1)
    {
        // Nobody left to play against: those waiting to rebuy are out too.
        busted.insert(busted.end(), waiting.begin(), waiting.end());
        std::sort(busted.begin(), busted.end());
        waiting.clear();
    }
    // Players out in the same hand share the order of their seats; places count down.
    std::uint32_t place = static_cast<std::uint32_t>(left + waiting.size() + busted.size());
    for (std::size_t seat : busted)
    {
        const std::uint32_t player = dealer.playerAt(seat);
        COut& out = m_out[player];
        out.level = m_level;
        for (const Poker::CTablePlayerInfo& seated : table.seatedPlayers())
            if (seated.m_playerId == player)
                out.nick = seated.m_playerNick.c_str();
        dealer.removePlayer(seat);
        news.eliminated.emplace_back(player, place);
        m_places.emplace_back(player, place);
        --place;
    }
    m_info.m_numPlayersLeft = static_cast<std::uint32_t>(left + waiting.size());
    if (left <= 1)
    {
        for (std::size_t i = 0; i < dealer.seatCount(); ++i)
        {
            if (!dealer.isOccupied(i))
                continue;
            // The winner's name stays with the results too.
            const std::uint32_t player = dealer.playerAt(i);
            m_places.emplace_back(player, 1);
            COut& out = m_out[player];
            out.level = m_level;
            for (const Poker::CTablePlayerInfo& seated : table.seatedPlayers())
                if (seated.m_playerId == player)
                    out.nick = seated.m_playerNick.c_str();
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
