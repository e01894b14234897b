#pragma once

#include <cstdint>
#include <string>

namespace localroom
{

// The notes the room writes into a ledger row are kept in English; a session reads them in its
// language. A casino round's rows name the round ("Roulette round #5: stake on red", "Blackjack
// round #8: paid, AS 3S / 2S 4S 6S 7S"), and show their cards as the casino's pages do (rank and
// suit sign); a player's own words in other notes (a transfer's message) stay as written.
std::string ledgerNotesIn(const std::string& notes, const std::string& locale);

// The rows a casino round books, in English: its stake and each stake a move adds ("stake on
// red" for a bet, "stake", "double", "split", "insurance" for blackjack), what it paid back ("paid,"
// with what was drawn), and a stake given back at a restart.
std::string casinoRowNotes(const std::string& game, std::uint32_t roundId, const std::string& what);
// A card's code ("10H", "QS") as the casino shows it: its rank in the language ("D" for a queen in
// German) and its suit's sign ("10♥", "D♠").
std::string casinoCardText(const std::string& name, const std::string& lang);
// The English words of a bet's key as the rows and pages name it ("dozen1" is "1-12").
std::string casinoBetWords(const std::string& bet);
// The round a casino row of these notes belongs to, its game ("roulette") and the part after the
// round ("stake", "paid, 17"); 0 for other notes.
std::uint32_t casinoRowRound(const std::string& notes, std::string& game, std::string& what);

} // namespace localroom
