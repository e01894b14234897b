#include "croom.h"

#include "records/room/clobbystatdetail.h"

#include <algorithm>

namespace localroom
{

namespace
{

// The countries "GetCountries" lists.
constexpr std::uint32_t kCountryCount = 4;

} // namespace

void CRoom::CTableStats::add(const CRoomDescription::STableCounts& t, std::uint64_t players)
{
    seated += static_cast<int>(t.players);
    nonEmpty += t.players > 0 ? 1 : 0;
    // One line per game family (1 Hold'em, 2 Omaha, 3 Chinese poker, 4 the others) and money type.
    // A handful of lines, found by a walk from the last one used (tables of a kind mostly follow
    // each other); put in order of family and money type once the walk is done.
    const int family = t.gameType == 'H' || t.gameType == '6'                        ? 1
                       : t.gameType == 'O' || t.gameType == 'P' || t.gameType == 'X' ? 2
                       : t.gameType == 'I'                                           ? 3
                                                                                     : 4;
    const std::pair<int, std::int32_t> key{family, t.moneyType};
    if (last >= details.size() || details[last].first != key)
    {
        last = 0;
        while (last < details.size() && details[last].first != key)
            ++last;
        if (last == details.size())
        {
            details.emplace_back(key, Poker::CLobbyStatDetail());
            details.back().second.m_dt = family;
            details.back().second.m_mt = t.moneyType;
        }
    }
    Poker::CLobbyStatDetail& d = details[last].second;
    ++d.m_n_tables;
    // Game type and money type are the described ones; the players are the table's now.
    d.m_n_players += static_cast<std::uint32_t>(players);
}

CRoom::CTableStats CRoom::tableStatsNow() const
{
    // Over the tables' counts, not their records: at 100,000 tables the records are tens of
    // megabytes, their counts two.
    CTableStats stats;
    for (const auto& t : m_description.tableCounts())
        stats.add(t, m_gameServer->livePlayers(t.tableId, t.players));
    std::sort(stats.details.begin(), stats.details.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return stats;
}

void CRoom::walkTableStats(std::size_t slice)
{
    const auto& counts = m_description.tableCounts();
    if (counts.size() <= slice)
        return;
    if (m_statsAt == 0)
    {
        // A walk begins at most once a second: an idle room does not walk its tables all the time.
        const std::int64_t now = nowMs();
        if (now - m_statsBeganMs < 1000)
            return;
        m_statsBeganMs = now;
        m_statsWalk = CTableStats();
    }
    const std::size_t end = std::min(counts.size(), m_statsAt + slice);
    for (; m_statsAt < end; ++m_statsAt)
    {
        const auto& t = counts[m_statsAt];
        m_statsWalk.add(t, m_gameServer->livePlayers(t.tableId, t.players));
    }
    if (m_statsAt < counts.size())
        return;
    std::sort(m_statsWalk.details.begin(), m_statsWalk.details.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    m_stats = std::move(m_statsWalk);
    m_statsWalk = CTableStats();
    m_statsAt = 0;
}

std::unique_ptr<Poker::CMessage> CRoom::lobbyState() const
{
    auto m = create("LobbyState");
    int loggedIn = 0;
    int lobbySessions = 0;
    for (const auto& c : m_connections)
    {
        if (c->role() != ERole::Lobby)
            continue;
        ++lobbySessions;
        if (c->session().loggedIn)
            ++loggedIn;
    }
    const CTableStats stats = m_description.tableCounts().size() > kStatsSlice ? m_stats : tableStatsNow();
    const int seated = stats.seated;
    const int nonEmpty = stats.nonEmpty;
    m->set<bool>("chatDisabled", false);
    m->set<bool>("softPaused", false);
    m->set<int>("upTime", static_cast<int>((nowMs() - m_startMs) / 1000));
    m->set<int>("sessions", lobbySessions);
    m->set<int>("loggedInSessions", loggedIn);
    m->set<int>("activePlayers", loggedIn + seated);
    m->set<int>("activeTables", static_cast<int>(m_description.tables().size()));
    m->set<int>("activeTournaments", static_cast<int>(m_description.tournaments().size()));
    CRoomJackpots jackpots = m_description.jackpots();
    for (const CFault& f : m_faults.faults())
    {
        if (f.kind != EFault::Jackpot)
            continue;
        const auto colon = f.argument.find(':');
        const long long amount = std::stoll(f.argument.substr(colon + 1));
        const std::string name = f.argument.substr(0, colon);
        (name == "badbeat"      ? jackpots.badBeat
         : name == "montecarlo" ? jackpots.monteCarloBoard
                                : jackpots.smart) = amount;
    }
    m->set<long long>("badBeatJackpot", jackpots.badBeat);
    m->set<long long>("monteCarloBoardJackpot", jackpots.monteCarloBoard);
    m->set<long long>("smartJackpot", jackpots.smart);
    m->set<int>("tablesEffective", nonEmpty);
    m->set<int>("tablesNonEmpty", nonEmpty);
    m->set<int>("sessionsEffective", lobbySessions);
    m->set<int>("playingPlayersEffective", seated);
    for (auto [key, d] : stats.details)
    {
        // The players come from the room's country list, as many countries as there are players.
        d.m_n_countries = std::min<std::uint32_t>(d.m_n_players, kCountryCount);
        m->append("lobbyStatDetails", d);
    }
    return m;
}

std::unique_ptr<Poker::CMessage> CRoom::configureClient() const
{
    auto m = create("ConfigureClient");
    if (m_faults.has(EFault::BadConfig))
    {
        m->set("convertersXML", "<converters><converter name=\"GameType\"");
        m->set("miniConfigXML", "this is not XML <<<");
    }
    else
    {
        m->set("convertersXML", lum::base::CStringUtf8(m_convertersXml));
        m->set("miniConfigXML", lum::base::CStringUtf8(m_miniConfigXml));
    }
    m->set("serverUTCTime", nowString());
    return m;
}

} // namespace localroom
