#include "chandstore.h"

#include "cdealer.h"

#include "markup.h"

#include "logic/cardutils.h"

#include <algorithm>

namespace localroom
{

namespace
{

std::string cardsText(const std::vector<int>& cards)
{
    return cards.empty() ? std::string("-") : std::string(Poker::cardsAsStringNoNLS(cards).c_str());
}

// An amount of the hand as the lobby writes it: tournament chips and play money as a grouped count
// ("1,490"), real money in dollars ("$1.60").
std::string amountText(long long amount, const CHandRecord& hand)
{
    const bool dollars = hand.tournamentId == 0 && hand.moneyType == 'R';
    const long long size = amount < 0 ? -amount : amount;
    std::string digits = std::to_string(dollars ? size / 100 : size);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    std::string text = std::string(amount < 0 ? "-" : "") + (dollars ? "$" : "") + digits;
    if (dollars)
        text += (size % 100 < 10 ? ".0" : ".") + std::to_string(size % 100);
    return text;
}

// A German amount: "." groups the digits, "," parts the cents ("$1.234,50").
std::string germanAmountText(long long amount, const CHandRecord& hand)
{
    std::string text = amountText(amount, hand);
    for (char& c : text)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return text;
}

// What the hand brought the player, as the history list shows it.
std::string resultText(long long net, const CHandRecord& hand, bool german)
{
    if (net == 0)
        return german ? "ausgeglichen" : "even";
    const long long size = net < 0 ? -net : net;
    if (german)
        return (net > 0 ? "Plus " : "Minus ") + germanAmountText(size, hand);
    return (net > 0 ? "won " : "lost ") + amountText(size, hand);
}

// One move of a betting round as the report reads it ("player calls $0.10").
std::string moveText(const CHandRecord::CMove& move, const CHandRecord& hand)
{
    const std::string amount = amountText(move.amount, hand);
    std::string what;
    switch (move.action)
    {
    case paFold:
        what = "folds";
        break;
    case paCheck:
        what = "checks";
        break;
    case paCall:
        what = "calls " + amount;
        break;
    case paAnte:
        what = "posts the ante " + amount;
        break;
    case paBringIn:
        what = "brings in " + amount;
        break;
    case paSmallBlind:
        what = "posts the small blind " + amount;
        break;
    case paBigBlind:
        what = "posts the big blind " + amount;
        break;
    case paBet:
        what = "bets " + amount;
        break;
    case paRaise:
        what = "raises with " + amount;
        break;
    default:
        what = "goes all in with " + amount;
        break;
    }
    return escapeMarkup(move.nick) + " " + what;
}

std::uint32_t share(std::uint32_t part, std::uint32_t whole)
{
    return whole == 0 ? 0 : static_cast<std::uint32_t>((100ULL * part + whole / 2) / whole);
}

} // namespace

void CHandStore::add(CHandRecord record)
{
    bool showdown = false;
    for (const auto& p : record.players)
        showdown = showdown || p.shown;
    for (const auto& p : record.players)
    {
        CCounts& c = m_counts[p.playerId][record.gameType];
        ++c.hands;
        c.voluntary += p.voluntary ? 1 : 0;
        c.raisedPreflop += p.raisedPreflop ? 1 : 0;
        if (showdown && p.shown)
        {
            ++c.showdowns;
            c.showdownsWon += p.net > 0 ? 1 : 0;
        }
    }
    m_hands.push_back(std::move(record));
    while (m_hands.size() > kKeptHands)
        m_hands.pop_front();
}

const CHandRecord* CHandStore::handOf(std::uint32_t gameId, std::uint32_t playerId) const
{
    for (const CHandRecord& h : m_hands)
    {
        if (h.gameId != gameId)
            continue;
        for (const auto& p : h.players)
        {
            if (p.playerId == playerId)
                return &h;
        }
        return nullptr;
    }
    return nullptr;
}

std::vector<Poker::CHandHistoryRec> CHandStore::history(std::uint32_t playerId, std::uint32_t tableId,
                                                    const std::string& locale) const
{
    std::vector<Poker::CHandHistoryRec> recs;
    for (auto it = m_hands.rbegin(); it != m_hands.rend() && recs.size() < kHistoryLength; ++it)
    {
        const CHandRecord& h = *it;
        if (tableId != 0 && h.tableId != tableId)
            continue;
        const auto p =
            std::find_if(h.players.begin(), h.players.end(),
                         [playerId](const CHandRecord::CPlayer& x) { return x.playerId == playerId; });
        if (p == h.players.end())
            continue;
        Poker::CHandHistoryRec r;
        r.m_gameId = h.gameId;
        r.m_tableId = h.tableId;
        r.m_tableName = lum::base::CStringUtf8(h.tableName);
        r.m_gameStart = lum::base::CStringUtf8(h.start);
        r.m_gameEnd = lum::base::CStringUtf8(h.end);
        r.m_result = lum::base::CStringUtf8(resultText(p->net, h, locale == "de"));
        r.m_gamePot = h.pot;
        r.m_replayReady = h.replays.count(playerId) != 0;
        r.m_tableCards = Poker::CCardsSet(h.board);
        r.m_handCards = Poker::CCardsSet(p->cards);
        recs.push_back(r);
    }
    return recs;
}

bool CHandStore::replay(std::uint32_t gameId, std::uint32_t playerId, Poker::CGameReplayInfo& out) const
{
    const CHandRecord* h = handOf(gameId, playerId);
    if (h == nullptr)
        return false;
    const auto it = h->replays.find(playerId);
    if (it == h->replays.end())
        return false;
    out = it->second;
    return true;
}

bool CHandStore::report(std::uint32_t gameId, std::uint32_t playerId, std::string& html) const
{
    const CHandRecord* h = handOf(gameId, playerId);
    if (h == nullptr)
        return false;
    html =
        "<html><body><h3>" + escapeMarkup(h->tableName) + ", game " + std::to_string(h->gameId) + "</h3>\n";
    html += "<p>Started " + escapeMarkup(h->start) + ", ended " + escapeMarkup(h->end) + "</p>\n<table>\n";
    html += "<tr><th>Seat</th><th>Player</th><th>Cards</th><th>Result</th></tr>\n";
    // The winners are those a pot paid; a hand recorded without its awards names those ahead.
    std::vector<std::string> winners;
    for (const CHandRecord::CAward& a : h->awards)
        if (a.amount > 0 && std::find(winners.begin(), winners.end(), escapeMarkup(a.nick)) == winners.end())
            winners.push_back(escapeMarkup(a.nick));
    const bool winnersFromAwards = !winners.empty();
    for (const auto& p : h->players)
    {
        // The player's own cards, and the others' only where the hand showed them.
        const bool visible = p.playerId == playerId || p.shown;
        html += "<tr><td>" + std::to_string(p.seat + 1) + "</td><td>" + escapeMarkup(p.nick) + "</td><td>" +
                (visible ? cardsText(p.cards) : std::string("hidden")) + "</td><td>" +
                (p.net > 0 ? "+" : "") + amountText(p.net, *h) + "</td></tr>\n";
        if (!winnersFromAwards && p.net > 0)
            winners.push_back(escapeMarkup(p.nick));
    }
    html += "</table>\n";
    for (std::size_t round = 0; round < h->roundNames.size(); ++round)
    {
        std::string line;
        for (const auto& move : h->moves)
            if (move.round == static_cast<int>(round))
                line += (line.empty() ? "" : ", ") + moveText(move, *h);
        if (!line.empty())
            html += "<p><b>" + escapeMarkup(h->roundNames[round]) + ":</b> " + line + "</p>\n";
    }
    html += "<p>Board: " + cardsText(h->board) + "</p>\n<p>Pot: " + amountText(h->pot, *h) +
            ", rake: " + amountText(h->rake, *h) + "</p>\n";
    // Each pot's winners with what it paid them: "the pot" alone, else the main pot and side pots.
    std::size_t pots = 0;
    for (const CHandRecord::CAward& a : h->awards)
        pots = std::max(pots, a.pot + 1);
    for (const CHandRecord::CAward& a : h->awards)
    {
        if (a.amount <= 0)
            continue;
        const std::string pot = pots < 2     ? std::string("the pot")
                                : a.pot == 0 ? std::string("the main pot")
                                             : "side pot " + std::to_string(a.pot);
        html += "<p>" + escapeMarkup(a.nick) + " wins " + pot + " " + amountText(a.amount, *h) + "</p>\n";
    }
    for (const std::string& w : winners)
        html += "<p>Winner: " + w + "</p>\n";
    html += "</body></html>\n";
    return true;
}

std::vector<Poker::CPlayerStatisticInfo> CHandStore::statistics(std::uint32_t asker,
                                                                std::uint32_t playerId) const
{
    std::vector<Poker::CPlayerStatisticInfo> out;
    const auto it = m_counts.find(playerId);
    if (it == m_counts.end())
        return out;
    for (const auto& [gameType, c] : it->second)
    {
        Poker::CPlayerStatisticInfo s;
        s.m_plr1 = asker;
        s.m_plr2 = playerId;
        s.m_GT = gameType;
        s.m_numHands = c.hands;
        s.m_vpip = share(c.voluntary, c.hands);
        s.m_pfr = share(c.raisedPreflop, c.hands);
        s.m_wtsd = share(c.showdowns, c.hands);
        s.m_wsd = share(c.showdownsWon, c.showdowns);
        out.push_back(s);
    }
    return out;
}

} // namespace localroom
