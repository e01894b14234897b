#include "cledgernotes.h"

#include <cstdlib>
#include <utility>

namespace localroom
{

namespace
{

struct CWords
{
    const char* en;
    const char* de;
    const char* in(const std::string& lang) const { return lang == "de" ? de : en; }
};

// The casino's games as their rows name them.
const std::pair<const char*, CWords> kGames[] = {{"roulette", {"Roulette round #", "Roulette-Runde #"}},
                                                 {"dice", {"Dice round #", "Würfel-Runde #"}},
                                                 {"baccarat", {"Baccarat round #", "Baccarat-Runde #"}},
                                                 {"blackjack", {"Blackjack round #", "Blackjack-Runde #"}}};

// A card's code ("10H", "QS") as the pages show it: its rank in the language and its suit's sign;
// any other text as it is.
std::string cardIn(const std::string& name, const std::string& lang)
{
    const std::string rank = name.size() >= 2 ? name.substr(0, name.size() - 1) : std::string();
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    bool known = false;
    for (const char* r : kRanks)
        known = known || rank == r;
    const char suit = name.empty() ? '\0' : name.back();
    if (!known || (suit != 'S' && suit != 'H' && suit != 'D' && suit != 'C'))
        return name;
    return casinoCardText(name, lang);
}

// What was drawn ("17", "3 4", "KD 7C / 3S 4H") with its cards as cards.
std::string drawnIn(const std::string& drawn, const std::string& lang)
{
    std::string out;
    std::size_t at = 0;
    while (at <= drawn.size())
    {
        const std::size_t space = drawn.find(' ', at);
        const std::size_t end = space == std::string::npos ? drawn.size() : space;
        out += (at == 0 ? "" : " ") + cardIn(drawn.substr(at, end - at), lang);
        if (space == std::string::npos)
            break;
        at = space + 1;
    }
    return out;
}

// The casino's bets: their keys, and their words in English (the rows') and German.
struct CBet
{
    const char* key;
    CWords words;
};
const CBet kBets[] = {
    {"red", "red", "Rot"},           {"black", "black", "Schwarz"},     {"odd", "odd", "Ungerade"},
    {"even", "even", "Gerade"},      {"low", "1-18", "1-18"},           {"high", "19-36", "19-36"},
    {"dozen1", "1-12", "1-12"},      {"dozen2", "13-24", "13-24"},      {"dozen3", "25-36", "25-36"},
    {"under", "under 7", "unter 7"}, {"seven", "exactly 7", "genau 7"}, {"over", "over 7", "über 7"},
    {"banker", "banker", "Bank"},    {"player", "player", "Spieler"},   {"tie", "tie", "Unentschieden"}};

// The part of a casino row after its round, in the language.
std::string whatIn(const std::string& what, const std::string& lang)
{
    static const std::pair<const char*, CWords> kWhole[] = {
        {"stake", {"stake", "Einsatz"}},
        {"double", {"double", "Verdopplung"}},
        {"split", {"split", "Teilung"}},
        {"insurance", {"insurance", "Versicherung"}},
        {"stake returned, the room restarted",
         {"stake returned, the room restarted", "Einsatz zurück, der Raum wurde neu gestartet"}}};
    for (const auto& [english, words] : kWhole)
        if (what == english)
            return words.in(lang);
    const std::string on = "stake on ";
    if (what.rfind(on, 0) == 0)
    {
        const std::string bet = what.substr(on.size());
        for (const auto& [key, words] : kBets)
            if (bet == words.en)
                return std::string(lang == "de" ? "Einsatz auf " : "stake on ") + words.in(lang);
        return std::string(lang == "de" ? "Einsatz auf " : "stake on ") + bet;
    }
    // What a round paid back (rows of earlier runs: what it was settled with).
    static const std::pair<const char*, CWords> kDrawn[] = {{"paid, ", {"paid, ", "ausgezahlt, "}},
                                                            {"settled, ", {"settled, ", "abgerechnet, "}}};
    for (const auto& [english, words] : kDrawn)
        if (what.rfind(english, 0) == 0)
            return words.in(lang) + drawnIn(what.substr(std::string(english).size()), lang);
    return what;
}

} // namespace

std::string casinoCardText(const std::string& name, const std::string& lang)
{
    if (name.size() < 2)
        return name;
    std::string rank = name.substr(0, name.size() - 1);
    if (lang == "de")
        rank = rank == "J" ? "B" : rank == "Q" ? "D" : rank;
    const char suit = name.back();
    return rank + (suit == 'S' ? "\u2660" : suit == 'H' ? "\u2665" : suit == 'D' ? "\u2666" : "\u2663");
}

std::string casinoBetWords(const std::string& bet)
{
    for (const auto& [key, words] : kBets)
        if (bet == key)
            return words.en;
    return bet;
}

std::string casinoRowNotes(const std::string& game, std::uint32_t roundId, const std::string& what)
{
    for (const auto& [key, words] : kGames)
        if (game == key)
            return words.en + std::to_string(roundId) + ": " + what;
    return game + " round #" + std::to_string(roundId) + ": " + what;
}

std::uint32_t casinoRowRound(const std::string& notes, std::string& game, std::string& what)
{
    for (const auto& [key, words] : kGames)
    {
        const std::string head = words.en;
        if (notes.rfind(head, 0) != 0)
            continue;
        const char* digits = notes.c_str() + head.size();
        if (*digits < '0' || *digits > '9')
            return 0;
        char* end = nullptr;
        const unsigned long id = std::strtoul(digits, &end, 10);
        if (id == 0 || id > 0xffffffffUL || std::string(end).rfind(": ", 0) != 0)
            return 0;
        game = key;
        what = end + 2;
        return static_cast<std::uint32_t>(id);
    }
    return 0;
}

std::string ledgerNotesIn(const std::string& notes, const std::string& locale)
{
    const std::string lang = locale == "de" ? "de" : "en";
    std::string game, what;
    if (const std::uint32_t round = casinoRowRound(notes, game, what); round != 0)
        for (const auto& [key, words] : kGames)
            if (game == key)
                return words.in(lang) + std::to_string(round) + ": " + whatIn(what, lang);
    if (lang != "de")
        return notes;
    static const std::pair<const char*, const char*> kWhole[] = {
        {"opening balance", "Anfangsguthaben"},
        {"deposit", "Einzahlung"},
        {"sit-and-go entry returned", "Sit & Go: Startgeld zurück"},
        {"room", "Raum"},
        {"table", "Tisch"},
        {"cash table chips returned at the room's restart",
         "Chips vom Cash-Tisch beim Neustart des Raums zurückgegeben"},
        {"balance as imported", "Kontostand wie übernommen"},
        {"play-money refill offer", "Angebot: Spielgeld aufgefüllt"}};
    for (const auto& [english, german] : kWhole)
        if (notes == english)
            return german;
    // The rest name a table, a tournament or a player, which stay as they are, around the room's
    // own words.
    static const std::pair<const char*, const char*> kEnds[] = {
        {" cancelled at the room's restart: entry returned",
         " beim Neustart des Raums abgesagt: Startgeld zurück"},
        {": stake", ": Einsatz"},
        {": double", ": Verdopplung"}};
    std::string out = notes;
    for (const auto& [english, german] : kEnds)
    {
        const std::string end = english;
        if (out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0)
        {
            out = out.substr(0, out.size() - end.size()) + german;
            break;
        }
    }
    static const std::pair<const char*, const char*> kStarts[] = {
        {"to ", "an "}, {"from ", "von "}, {"Dice #", "Würfel #"}, {"casino ", "Kasino "}};
    for (const auto& [english, german] : kStarts)
        if (out.rfind(english, 0) == 0)
            return german + out.substr(std::string(english).size());
    return out;
}

} // namespace localroom
