/*
 * Keeps a fixed table of the rules of twelve card games, each with its texts in English and
 * German, and finds an entry by its game type or its text key. The table is built on first use and
 * stays unchanged until the program ends, so callers get references and pointers into it instead
 * of copies. Both lookups hand a predicate to one shared search, which walks the table from the
 * front and answers with a null pointer when nothing fits. Nothing has to be set up first, since a
 * lookup builds the table itself if it comes before any other use.
 */
#include "cgamerules.h"

#include <algorithm>

namespace localroom
{

// Hands out the whole table in its written order, so a caller that walks it meets hold'em first
// and the rummy games last. The reference stays good until static objects are destroyed at program
// exit; code that runs later than that, such as the destructor of another static object, must not
// rely on it.
const std::vector<CGameRules>& gameRules()
{
    // Being a local static, the vector is filled once, on the first call, and the language makes
    // concurrent first calls wait for that one. Entries are filled by position: the type
    // character, the key, then four English and German pairs for the name, the deal, the betting
    // and the winning hand. Neighbouring literals join into one text, so a space lost at the end
    // of a piece runs two words together, and a comma lost between the languages merges both into
    // one string. Type characters and keys must stay unique, because the lookups stop at the first
    // match.
    static const std::vector<CGameRules> rules = {
        {'H',
         "holdem",
         {"Texas Hold'em", "Texas Hold'em"},
         {"Every player gets two cards face down. Five community cards follow face up in three steps: "
          "the flop (three cards), the turn (one card) and the river (one card).",
          "Jeder Spieler erhält zwei verdeckte Karten. Danach folgen fünf offene Gemeinschaftskarten in "
          "drei Schritten: der Flop (drei Karten), der Turn (eine Karte) und der River (eine Karte)."},
         {"The two players to the left of the dealer button post the small and the big blind. There is a "
          "betting round before the flop, after the flop, after the turn and after the river; before the "
          "flop the player left of the big blind acts first, afterwards the first player left of the button.",
          "Die beiden Spieler links vom Dealer-Button setzen den Small und den Big Blind. Gesetzt wird vor "
          "dem Flop, nach dem Flop, nach dem Turn und nach dem River; vor dem Flop beginnt der Spieler links "
          "vom Big Blind, danach der erste Spieler links vom Button."},
         {"The best five-card hand made of the player's two cards and the five community cards wins; a "
          "player may use both, one or none of his own cards.",
          "Es gewinnt die beste Hand aus fünf Karten, gebildet aus den zwei eigenen Karten und den fünf "
          "Gemeinschaftskarten; ein Spieler darf beide, eine oder keine seiner Karten verwenden."}},
        {'6',
         "sixplus",
         {"Six-plus Hold'em", "Six-Plus Hold'em"},
         {"Dealt like Texas Hold'em, but with a short deck of 36 cards: the twos to fives are taken out. "
          "Each "
          "player gets two cards; five community cards follow on the flop, turn and river.",
          "Gegeben wie Texas Hold'em, aber mit einem kurzen Blatt von 36 Karten ohne die Zweien bis Fünfen. "
          "Jeder Spieler erhält zwei Karten; fünf Gemeinschaftskarten folgen auf Flop, Turn und River."},
         {"Every player posts an ante and the button posts an extra ante instead of blinds; the betting "
          "rounds are those of Hold'em. At an all-in-or-fold table a player either goes all in or folds.",
          "Statt Blinds setzt jeder Spieler eine Ante, der Button eine zusätzliche; die Setzrunden sind die "
          "von Hold'em. An einem All-in-oder-Fold-Tisch geht ein Spieler entweder all-in oder passt."},
         {"The best five-card hand wins, with two changes to the ranking: a flush beats a full house and "
          "three of a kind beats a straight. A-6-7-8-9 is the lowest straight.",
          "Es gewinnt die beste Hand aus fünf Karten, mit zwei Änderungen der Rangfolge: ein Flush schlägt "
          "ein Full House und ein Drilling schlägt eine Straße. A-6-7-8-9 ist die niedrigste Straße."}},
        {'O',
         "omaha",
         {"Omaha", "Omaha"},
         {"Every player gets four cards face down. Five community cards follow as in Hold'em: the flop, the "
          "turn and the river.",
          "Jeder Spieler erhält vier verdeckte Karten. Fünf Gemeinschaftskarten folgen wie bei Hold'em: "
          "Flop, Turn und River."},
         {"Blinds and betting rounds as in Hold'em. Omaha is mostly played pot limit: a raise may be at most "
          "the size of the pot after the call.",
          "Blinds und Setzrunden wie bei Hold'em. Omaha wird meist mit Pot-Limit gespielt: eine Erhöhung "
          "darf höchstens so groß sein wie der Pot nach dem Mitgehen."},
         {"The best five-card hand wins, made of exactly two of the player's four cards and exactly three "
          "community cards.",
          "Es gewinnt die beste Hand aus fünf Karten, gebildet aus genau zwei der vier eigenen Karten und "
          "genau drei Gemeinschaftskarten."}},
        {'P',
         "omaha-hi-lo",
         {"Omaha Hi/Lo", "Omaha Hi/Lo"},
         {"Dealt like Omaha: four cards for each player, five community cards on the flop, turn and river.",
          "Gegeben wie Omaha: vier Karten für jeden Spieler, fünf Gemeinschaftskarten auf Flop, Turn und "
          "River."},
         {"Blinds and betting rounds as in Omaha.", "Blinds und Setzrunden wie bei Omaha."},
         {"The pot is split between the best high hand and the best low hand, each made of exactly two own "
          "and three community cards. A low hand has five different ranks of eight or lower, aces count low, "
          "and straights and flushes do not spoil it; A-2-3-4-5 is the best. Without a low hand the high "
          "hand takes the whole pot.",
          "Der Pot wird zwischen der besten hohen und der besten niedrigen Hand geteilt, jede aus genau zwei "
          "eigenen und drei Gemeinschaftskarten. Eine niedrige Hand hat fünf verschiedene Werte von acht "
          "oder darunter, Asse zählen niedrig, Straßen und Flushes schaden nicht; A-2-3-4-5 ist die beste. "
          "Ohne niedrige Hand gewinnt die hohe Hand den ganzen Pot."}},
        {'X',
         "omaha-5",
         {"Five-card Omaha", "Omaha mit fünf Karten"},
         {"Every player gets five cards face down; five community cards follow on the flop, turn and river.",
          "Jeder Spieler erhält fünf verdeckte Karten; fünf Gemeinschaftskarten folgen auf Flop, Turn und "
          "River."},
         {"Blinds and betting rounds as in Omaha, usually pot limit.",
          "Blinds und Setzrunden wie bei Omaha, meist mit Pot-Limit."},
         {"The best five-card hand of exactly two own cards and exactly three community cards wins.",
          "Es gewinnt die beste Hand aus genau zwei eigenen Karten und genau drei Gemeinschaftskarten."}},
        {'S',
         "stud",
         {"Seven-card Stud", "Seven Card Stud"},
         {"No community cards. Every player gets two cards face down and one face up (third street), then "
          "one card face up on fourth, fifth and sixth street and a last card face down on seventh street.",
          "Es gibt keine Gemeinschaftskarten. Jeder Spieler erhält zwei verdeckte und eine offene Karte "
          "(Third Street), danach je eine offene Karte auf Fourth, Fifth und Sixth Street und eine letzte "
          "verdeckte Karte auf Seventh Street."},
         {"Everyone posts an ante; the lowest open card brings in. There is a betting round after every "
          "street; from fourth street on the best open hand acts first. In fixed limit the small bet is used "
          "on third and fourth street, the big bet from fifth street on.",
          "Jeder setzt eine Ante; die niedrigste offene Karte bringt den Bring-in. Nach jeder Street wird "
          "gesetzt; ab Fourth Street beginnt die beste offene Hand. Bei Fixed Limit gilt auf Third und "
          "Fourth Street der kleine, ab Fifth Street der große Einsatz."},
         {"The best five-card hand of the player's seven cards wins.",
          "Es gewinnt die beste Hand aus fünf der sieben Karten des Spielers."}},
        {'R',
         "razz",
         {"Razz", "Razz"},
         {"Dealt like Seven-card Stud: two cards down and one up, three more up, the last one down.",
          "Gegeben wie Seven Card Stud: zwei verdeckte und eine offene Karte, drei weitere offen, die letzte "
          "verdeckt."},
         {"Antes and betting rounds as in Stud, but the highest open card brings in and the lowest open hand "
          "acts first from fourth street on.",
          "Ante und Setzrunden wie bei Stud, aber die höchste offene Karte bringt den Bring-in und ab Fourth "
          "Street beginnt die niedrigste offene Hand."},
         {"The lowest five-card hand wins: aces are low, straights and flushes do not count, pairs do. "
          "A-2-3-4-5 is the best hand.",
          "Es gewinnt die niedrigste Hand aus fünf Karten: Asse zählen niedrig, Straßen und Flushes zählen "
          "nicht, Paare schon. A-2-3-4-5 ist die beste Hand."}},
        {'D',
         "triple-draw",
         {"2-7 Triple Draw", "2-7 Triple Draw"},
         {"Every player gets five cards face down. In three drawing rounds each player may throw away any "
          "number of cards and get new ones.",
          "Jeder Spieler erhält fünf verdeckte Karten. In drei Tauschrunden darf jeder beliebig viele Karten "
          "abwerfen und neue erhalten."},
         {"Blinds as in Hold'em; a betting round before the first draw and after each draw, four in all. "
          "Fixed limit: the small bet in the first two rounds, the big bet in the last two.",
          "Blinds wie bei Hold'em; gesetzt wird vor dem ersten Tausch und nach jedem Tausch, viermal in "
          "allem. "
          "Fixed Limit: der kleine Einsatz in den ersten beiden, der große in den letzten beiden Runden."},
         {"The lowest hand wins: aces are high, straights and flushes count against the hand. 7-5-4-3-2 of "
          "mixed suits is the best hand.",
          "Es gewinnt die niedrigste Hand: Asse sind hoch, Straßen und Flushes zählen gegen die Hand. "
          "7-5-4-3-2 in gemischten Farben ist die beste Hand."}},
        {'B',
         "badugi",
         {"Badugi", "Badugi"},
         {"Every player gets four cards face down and may change any of them in three drawing rounds.",
          "Jeder Spieler erhält vier verdeckte Karten und darf in drei Tauschrunden beliebige davon "
          "tauschen."},
         {"Blinds and four betting rounds as in Triple Draw, fixed limit.",
          "Blinds und vier Setzrunden wie bei Triple Draw, mit Fixed Limit."},
         {"A badugi is four cards of four different suits and four different ranks, aces low. A four-card "
          "badugi beats any hand of three such cards, which beats any of two; among equal counts the lower "
          "cards win. A-2-3-4 of four suits is the best hand.",
          "Ein Badugi sind vier Karten in vier verschiedenen Farben und Werten, Asse niedrig. Ein Badugi aus "
          "vier Karten schlägt jede Hand aus drei solchen Karten, diese jede aus zwei; bei gleicher Zahl "
          "gewinnen die niedrigeren Karten. A-2-3-4 in vier Farben ist die beste Hand."}},
        {'A',
         "rummy-points",
         {"Points Rummy", "Punkte-Rommé"},
         {"Every player gets thirteen cards; one card is turned up as the joker. In turn a player draws from "
          "the closed or the open pile and discards one card.",
          "Jeder Spieler erhält dreizehn Karten; eine Karte wird als Joker aufgedeckt. Reihum zieht ein "
          "Spieler vom verdeckten oder offenen Stapel und legt eine Karte ab."},
         {"There are no bets: the table's stake is the value of one point. A player may drop before his "
          "first draw for 20 points or later for 40.",
          "Es wird nicht gesetzt: der Einsatz des Tisches ist der Wert eines Punktes. Ein Spieler kann vor "
          "seinem ersten Zug für 20 Punkte aussteigen, später für 40."},
         {"A player declares when all his cards form sequences and sets, with at least two sequences, one "
          "of them without a joker. Every other player pays the points of his cards outside valid melds "
          "(at most 80) to the winner.",
          "Ein Spieler meldet, wenn alle seine Karten Folgen und Sätze bilden, mit mindestens zwei Folgen, "
          "eine davon ohne Joker. Jeder andere Spieler zahlt dem Gewinner die Punkte seiner Karten außerhalb "
          "gültiger Meldungen (höchstens 80)."}},
        {'W',
         "rummy-pool",
         {"Pool Rummy", "Pool-Rommé"},
         {"Dealt and played like Points Rummy, deal after deal.",
          "Gegeben und gespielt wie Punkte-Rommé, Runde um Runde."},
         {"Every player pays the entry into the pool once.",
          "Jeder Spieler zahlt einmal die Einlage in den Pool."},
         {"A player's points add up over the deals; a player who reaches 101 points is out. The last player "
          "left wins the pool.",
          "Die Punkte eines Spielers summieren sich über die Runden; wer 101 Punkte erreicht, scheidet aus. "
          "Der letzte verbliebene Spieler gewinnt den Pool."}},
        {'V',
         "rummy-deals",
         {"Deals Rummy", "Deals-Rommé"},
         {"Dealt and played like Points Rummy for a fixed number of deals (two at the room's tables).",
          "Gegeben und gespielt wie Punkte-Rommé für eine feste Zahl von Runden (zwei an den Tischen des "
          "Raums)."},
         {"Every player pays the entry and gets the same number of chips.",
          "Jeder Spieler zahlt die Einlage und erhält gleich viele Chips."},
         {"The winner of a deal takes the others' points in chips; after the last deal the player with the "
          "most chips wins the prize.",
          "Der Gewinner einer Runde erhält die Punkte der anderen in Chips; nach der letzten Runde gewinnt "
          "der Spieler mit den meisten Chips."}},
    };
    // Returned by reference, so the search below can give out addresses of entries that outlive
    // the call. The texts lean on each other: Omaha Hi/Lo is dealt "like Omaha", which in turn has
    // its cards follow "as in Hold'em", and Pool Rummy is played "like Points Rummy". A changed
    // text may therefore need its dependants changed too, in both languages.
    return rules;
}

namespace
{

// The search behind both lookups. It is a template because each lambda has a type of its own, and
// the predicate is called directly without a std::function wrapper. The match must take an entry
// by const reference and answer true for the wanted one. The result belongs to the table: callers
// must not delete it, and they have to expect null.
template <typename Match> const CGameRules* rulesWhere(Match match)
{
    // The & matters here: plain auto would copy the vector, and the pointer returned below would
    // then point into a local that is gone when the function ends.
    const auto& all = gameRules();
    // A linear walk that stops at the first hit. With a dozen entries an index would gain little
    // and would have to be kept in step with the table. If two entries shared a type or a key, the
    // later one could not be reached through the lookups.
    const auto found = std::find_if(all.begin(), all.end(), match);
    // The end iterator must not be dereferenced, so it is tested first and becomes null. Otherwise
    // &* turns the iterator into a plain pointer to the entry itself. That pointer stays valid
    // because the vector is const and never grows or moves its elements.
    return found == all.end() ? nullptr : &*found;
}

} // namespace

// Looks a game up by the number its type character stands for. The entry '6' is the character, 54
// in ASCII, so passing the number 6 does not find six-plus hold'em. A type without an entry gives
// null, which the caller has to test before reading any text.
const CGameRules* gameRulesFor(std::int32_t gameType)
{
    // For 'O' (79 in ASCII) the walk passes 'H' and '6' and stops at the third entry, Omaha.
    // Letter case counts, since the values are compared as numbers: 'o' is 111 and finds nothing.
    return rulesWhere([gameType](const CGameRules& rules) { return rules.gameType == gameType; });
}

// Looks a game up by its text key and gives the same entry as the type lookup does: "razz" and 'R'
// lead to one address. An unknown or empty key gives null. Whoever renames a key in the table must
// also change the callers that pass the old one, as there are no aliases.
const CGameRules* gameRulesByKey(const std::string& key)
{
    // The whole text is compared, case included: "omaha" finds the plain game and not
    // "omaha-hi-lo" or "omaha-5", while "Omaha" finds nothing. Capturing the key by reference
    // saves a copy and is sound because the lambda is used up before this function returns.
    return rulesWhere([&key](const CGameRules& rules) { return key == rules.key; });
}

} // namespace localroom
