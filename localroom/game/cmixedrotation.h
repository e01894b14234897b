#pragma once

#include "records/table/ctableinfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace localroom
{

// One game of a mixed table's rotation: game and pot type codes.
struct CMixedGame
{
    int gameType = 'H';
    int potType = 'F';

    bool operator==(const CMixedGame& other) const
    {
        return gameType == other.gameType && potType == other.potType;
    }
};

// The games a mixed table plays in turn, each for the same number of hands, then the first again.
class CMixedRotation
{
public:
    CMixedRotation() = default;
    // Throws std::invalid_argument for no games or no hands per game.
    CMixedRotation(std::vector<CMixedGame> games, std::uint32_t handsPerGame);

    bool empty() const { return m_games.empty(); }
    const std::vector<CMixedGame>& games() const { return m_games; }
    std::uint32_t handsPerGame() const { return m_handsPerGame; }
    // hand counts the table's hands from 0: the game it plays and its number in that game's run
    // (from 1 to handsPerGame()).
    const CMixedGame& gameOf(std::uint64_t hand) const;
    std::uint32_t numberInRun(std::uint64_t hand) const;

    // The games of the named mix in a mini configuration's "mixed-games" element, in order.
    // Throws std::runtime_error naming the fault: no such mix, or a game or limit the room does
    // not deal.
    static std::vector<CMixedGame> gamesOf(const std::string& miniConfigXml, const std::string& name);

private:
    std::vector<CMixedGame> m_games;
    std::uint32_t m_handsPerGame = 0;
};

// The rotation of a mixed table's lobby record: the mix it names from the mini configuration,
// handsPerGame of each game. Throws std::runtime_error naming the table when the mix is unknown or
// one of its games does not fit the table's seats.
CMixedRotation mixedRotationOf(const Poker::CTableInfo& table, const std::string& miniConfigXml,
                               std::uint32_t handsPerGame);

} // namespace localroom
