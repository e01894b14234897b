/*
 * Keeps the latest finished hands in memory and turns them into history rows, replays, HTML
 * reports and percentages per player. Each record passes through add(), which updates the running
 * counts of every player in it before storing the hand. Replays and reports look a hand up through
 * handOf(), so they reach only a player who was in that hand. The counts are kept apart from the
 * hands and outlive them. The helpers at the top write amounts and phrases in English or German.
 */
#include "chandstore.h"

#include "cdealer.h"

#include "markup.h"

#include "logic/cardutils.h"

#include <algorithm>

namespace localroom
{

namespace
{

// An empty list reads "-", so that a table cell or the board line is never blank.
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
    // Real money is held in hundredths: here the whole dollars are split off, and the cents follow
    // after the grouping. Other chips are written as they are.
    std::string digits = std::to_string(dollars ? size / 100 : size);
    // Commas go in from the right, so an insertion never shifts a position still to come:
    // "1234567" becomes "1234,567" at 4, then "1,234,567" at 1. The sign and "$" are added
    // afterwards, or they would be counted as digits.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    std::string text = std::string(amount < 0 ? "-" : "") + (dollars ? "$" : "") + digits;
    // Cents below ten need the extra zero: 105 gives "$1.05", 160 gives "$1.60".
    if (dollars)
        text += (size % 100 < 10 ? ".0" : ".") + std::to_string(size % 100);
    return text;
}

// A German amount: "." groups the digits, "," parts the cents ("$1.234,50").
std::string germanAmountText(long long amount, const CHandRecord& hand)
{
    std::string text = amountText(amount, hand);
    // Both signs are swapped in a single pass. Replacing one after the other would turn the fresh
    // dots back into commas.
    for (char& c : text)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return text;
}

// What the hand brought the player, as the history list shows it.
std::string resultText(long long net, const CHandRecord& hand, bool german)
{
    if (net == 0)
        return german ? "ausgeglichen" : "even";
    // The word carries the direction, so the amount goes in without its sign: -250 of real money
    // reads "lost $2.50" or "Minus $2,50".
    const long long size = net < 0 ? -net : net;
    if (german)
        return (net > 0 ? "Plus " : "Minus ") + germanAmountText(size, hand);
    return (net > 0 ? "won " : "lost ") + amountText(size, hand);
}

// A word of the report in English and German.
struct CWords
{
    const char* en;
    const char* de;
    const char* in(bool german) const { return german ? de : en; }
};

// An amount of the report in its language.
std::string amountIn(long long amount, const CHandRecord& hand, bool german)
{
    return german ? germanAmountText(amount, hand) : amountText(amount, hand);
}

// One move of a betting round as the report reads it ("player calls $0.10").
std::string moveText(const CHandRecord::CMove& move, const CHandRecord& hand, bool german)
{
    const std::string amount = amountIn(move.amount, hand, german);
    std::string what;
    switch (move.action)
    {
    case paFold:
        what = CWords{"folds", "passt"}.in(german);
        break;
    case paCheck:
        what = CWords{"checks", "checkt"}.in(german);
        break;
    case paCall:
        what = CWords{"calls ", "geht mit "}.in(german) + amount;
        break;
    case paAnte:
        what = CWords{"posts the ante ", "setzt die Ante "}.in(german) + amount;
        break;
    case paBringIn:
        what = CWords{"brings in ", "bringt ein mit "}.in(german) + amount;
        break;
    case paSmallBlind:
        what = CWords{"posts the small blind ", "setzt den Small Blind "}.in(german) + amount;
        break;
    case paBigBlind:
        what = CWords{"posts the big blind ", "setzt den Big Blind "}.in(german) + amount;
        break;
    case paBet:
        what = CWords{"bets ", "setzt "}.in(german) + amount;
        break;
    case paRaise:
        what = CWords{"raises with ", "erhöht mit "}.in(german) + amount;
        break;
    // Every action not named above is worded as an all-in.
    default:
        what = CWords{"goes all in with ", "geht all-in mit "}.in(german) + amount;
        break;
    }
    // The nick is escaped here because report() puts the whole phrase into its HTML as it stands.
    return escapeMarkup(move.nick) + " " + what;
}

// A betting round's name as the dealer gives it (in English), in the report's language.
std::string roundNameIn(const std::string& name, bool german)
{
    if (!german)
        return name;
    static const CWords kNames[] = {
        {"Third street", "Dritte Straße"},   {"Fourth street", "Vierte Straße"},
        {"Fifth street", "Fünfte Straße"},   {"Sixth street", "Sechste Straße"},
        {"Seventh street", "Siebte Straße"}, {"Before the draw", "Vor dem Tausch"}};
    for (const CWords& w : kNames)
        if (name == w.en)
            return w.de;
    // Translates a name made of a known beginning and a number: "After draw 2" becomes "Nach
    // Tausch 2". It returns an empty text when the beginning differs or nothing follows it, and
    // the loop below then tries the next one.
    const auto numbered = [&name](const std::string& english, const char* german) -> std::string
    {
        if (name.size() <= english.size() || name.compare(0, english.size(), english) != 0)
            return std::string();
        return german + name.substr(english.size());
    };
    for (const auto& [english, de] : {std::pair<std::string, const char*>{"After draw ", "Nach Tausch "},
                                      std::pair<std::string, const char*>{"Round ", "Runde "}})
    {
        const std::string text = numbered(english, de);
        if (!text.empty())
            return text;
    }
    return name; // Preflop, Flop, Turn and River read the same
}

// A percentage rounded to the nearest whole number: 2 of 3 gives (200 + 1) / 3 = 67. A whole of 0
// gives 0 instead of a division by zero, and 100ULL widens the product so that it cannot overflow
// 32 bits.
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
        // The entry is created with the player's first hand of this game type, so no registration
        // is needed.
        CCounts& c = m_counts[p.playerId][record.gameType];
        ++c.hands;
        c.voluntary += p.voluntary ? 1 : 0;
        c.raisedPreflop += p.raisedPreflop ? 1 : 0;
        if (showdown && p.shown)
        {
            ++c.showdowns;
            // Won means ahead over the whole hand: a player who shows his cards and only gets his
            // own chips back has a showdown but no win.
            c.showdownsWon += p.net > 0 ? 1 : 0;
        }
    }
    // The record is moved away here, so the counting has to come first.
    m_hands.push_back(std::move(record));
    // The oldest hands go first. Their counts stay, so statistics() can cover more hands than
    // history() lists.
    while (m_hands.size() > kKeptHands)
        m_hands.pop_front();
}

// Null when the hand is not kept or the player was not in it. The pointer leads into the store's
// own list, so use it before the next add(), which may drop the hand.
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
        // A game id is taken to occur once, so the search ends at the hand found even when the
        // player is not in it.
        return nullptr;
    }
    return nullptr;
}

std::vector<Poker::CHandHistoryRec> CHandStore::history(std::uint32_t playerId, std::uint32_t tableId,
                                                        const std::string& locale) const
{
    std::vector<Poker::CHandHistoryRec> recs;
    // Newest first. The limit counts the rows collected, not the hands looked at, so hands of
    // other players or tables do not shorten the list. A tableId of 0 accepts every table.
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
        recs.push_back(historyRow(h, *p, h.replays.count(playerId) != 0, locale));
    }
    return recs;
}

// Only the result is put into words; the pot stays a plain number. German needs the locale to be
// exactly "de", and any other value gives English.
Poker::CHandHistoryRec CHandStore::historyRow(const CHandRecord& h, const CHandRecord::CPlayer& player,
                                              bool replayReady, const std::string& locale)
{
    Poker::CHandHistoryRec r;
    r.m_gameId = h.gameId;
    r.m_tableId = h.tableId;
    r.m_tableName = lum::base::CStringUtf8(h.tableName);
    r.m_gameStart = lum::base::CStringUtf8(h.start);
    r.m_gameEnd = lum::base::CStringUtf8(h.end);
    r.m_result = lum::base::CStringUtf8(resultText(player.net, h, locale == "de"));
    r.m_gamePot = h.pot;
    r.m_replayReady = replayReady;
    r.m_tableCards = Poker::CCardsSet(h.board);
    r.m_handCards = Poker::CCardsSet(player.cards);
    return r;
}

// False also when the player was in the hand but no replay was stored for him; out is then left
// untouched.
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

// Writes the hand as one HTML page from the asking player's view. On false, html keeps its old
// content. Names and times from the record must pass through escapeMarkup() before they are
// appended.
bool CHandStore::report(std::uint32_t gameId, std::uint32_t playerId, std::string& html,
                        const std::string& locale) const
{
    const CHandRecord* h = handOf(gameId, playerId);
    if (h == nullptr)
        return false;
    const bool german = locale == "de";
    html = std::string(german ? "<html lang=\"de\">" : "<html>") +
           "<head><meta charset=\"utf-8\"></head><body><h3>" + escapeMarkup(h->tableName) +
           CWords{", game ", ", Spiel "}.in(german) + std::to_string(h->gameId) + "</h3>\n";
    html += std::string("<p>") + CWords{"Started ", "Begonnen "}.in(german) + escapeMarkup(h->start) +
            CWords{", ended ", ", beendet "}.in(german) + escapeMarkup(h->end) + "</p>\n<table>\n";
    html += german ? "<tr><th>Platz</th><th>Spieler</th><th>Karten</th><th>Ergebnis</th></tr>\n"
                   : "<tr><th>Seat</th><th>Player</th><th>Cards</th><th>Result</th></tr>\n";
    // The winners are those a pot paid; a hand recorded without its awards names those ahead.
    std::vector<std::string> winners;
    // A nick paid from several pots is listed once. The list holds escaped names, so the search
    // has to compare escaped ones too.
    for (const CHandRecord::CAward& a : h->awards)
        if (a.amount > 0 && std::find(winners.begin(), winners.end(), escapeMarkup(a.nick)) == winners.end())
            winners.push_back(escapeMarkup(a.nick));
    // Settled before the loop, which may itself add winners: testing the list inside it would stop
    // after the first player ahead.
    const bool winnersFromAwards = !winners.empty();
    for (const auto& p : h->players)
    {
        // The player's own cards, and the others' only where the hand showed them.
        const bool visible = p.playerId == playerId || p.shown;
        // Seats count from 0 in the record and from 1 on the page. Only the plus is added here,
        // since the amount text brings its own minus.
        html += "<tr><td>" + std::to_string(p.seat + 1) + "</td><td>" + escapeMarkup(p.nick) + "</td><td>" +
                (visible ? cardsText(p.cards) : std::string(CWords{"hidden", "verdeckt"}.in(german))) +
                "</td><td>" + (p.net > 0 ? "+" : "") + amountIn(p.net, *h, german) + "</td></tr>\n";
        if (!winnersFromAwards && p.net > 0)
            winners.push_back(escapeMarkup(p.nick));
    }
    html += "</table>\n";
    // Moves keep their recorded order within a round. A round without moves gets no paragraph, and
    // a move is printed only if its round is an index into roundNames.
    for (std::size_t round = 0; round < h->roundNames.size(); ++round)
    {
        std::string line;
        for (const auto& move : h->moves)
            if (move.round == static_cast<int>(round))
                line += (line.empty() ? "" : ", ") + moveText(move, *h, german);
        if (!line.empty())
            html += "<p><b>" + escapeMarkup(roundNameIn(h->roundNames[round], german)) + ":</b> " + line +
                    "</p>\n";
    }
    html += "<p>Board: " + cardsText(h->board) + "</p>\n<p>Pot: " + amountIn(h->pot, *h, german) +
            CWords{", rake: ", ", Rake: "}.in(german) + amountIn(h->rake, *h, german) + "</p>\n";
    // Each pot's winners with what it paid them: "the pot" alone, else the main pot and side pots.
    std::size_t pots = 0;
    // The highest pot index plus one: awards from pots 0 and 1 give 2, which switches the wording
    // below to main pot and side pot 1.
    for (const CHandRecord::CAward& a : h->awards)
        pots = std::max(pots, a.pot + 1);
    for (const CHandRecord::CAward& a : h->awards)
    {
        if (a.amount <= 0)
            continue;
        const std::string pot = pots < 2 ? std::string(CWords{"the pot", "den Pot"}.in(german))
                                : a.pot == 0
                                    ? std::string(CWords{"the main pot", "den Hauptpot"}.in(german))
                                    : CWords{"side pot ", "den Nebenpot "}.in(german) + std::to_string(a.pot);
        html += "<p>" + escapeMarkup(a.nick) + CWords{" wins ", " gewinnt "}.in(german) + pot + " " +
                amountIn(a.amount, *h, german) + "</p>\n";
    }
    // These names were escaped when they were collected; escaping again would garble them.
    for (const std::string& w : winners)
        html += std::string("<p>") + CWords{"Winner: ", "Gewinner: "}.in(german) + w + "</p>\n";
    html += "</body></html>\n";
    return true;
}

// One entry per game type the player has been counted in, and an empty list for an unknown player.
// The asker is only copied into the entries and does not change the figures.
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
        // Measured against the showdowns, while the three shares above are measured against all
        // hands: with 40 hands, 10 showdowns and 6 of them won, m_wtsd is 25 and m_wsd is 60.
        s.m_wsd = share(c.showdownsWon, c.showdowns);
        out.push_back(s);
    }
    return out;
}

} // namespace localroom
