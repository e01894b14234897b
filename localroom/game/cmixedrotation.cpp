/*
 * Reads the list of games of a named mix and tells from a running hand number which game is due.
 * mixedRotationOf is the way in from a table record: it gets the games from gamesOf, checks each
 * against the table's seats and builds the rotation. After that the rotation holds no position of
 * its own; the caller counts the hands, and gameOf and numberInRun derive the rest by division.
 */
#include "cmixedrotation.h"

#include "logic/cgameparameters.h"

#include <stdexcept>
#include <tinyxml.h>
#include <utility>

namespace localroom
{

namespace
{

// The configuration's keys of the games and limits the room deals.
int mixedGameCode(const std::string& key)
{
    static const std::pair<const char*, int> kGames[] = {
        {"gt.holdem", 'H'},   {"gt.sixplus-holdem", '6'}, {"gt.omaha", 'O'},
        {"gt.omaha-hl", 'P'}, {"gt.omaha-5", 'X'},        {"gt.stud", 'S'},
        {"gt.razz", 'R'},     {"gt.27td", 'D'},           {"gt.badugi", 'B'}};
    for (const auto& [k, code] : kGames)
        if (key == k)
            return code;
    // Zero stands for an unknown key; gamesOf turns it into an exception.
    return 0;
}

int mixedPotCode(const std::string& key)
{
    if (key == "pt.fixed")
        return 'F';
    if (key == "pt.pot-limit")
        return 'P';
    if (key == "pt.unlimited")
        return 'U';
    return 0;
}

} // namespace

CMixedRotation::CMixedRotation(std::vector<CMixedGame> games, std::uint32_t handsPerGame)
    : m_games(std::move(games)), m_handsPerGame(handsPerGame)
{
    // The members are tested because the games parameter has been moved from. Both checks protect
    // the divisions in gameOf and numberInRun, so a default-built rotation, which skips them, must
    // not be asked for a hand.
    if (m_games.empty() || m_handsPerGame == 0)
        throw std::invalid_argument("a rotation needs games and at least one hand per game");
}

const CMixedGame& CMixedRotation::gameOf(std::uint64_t hand) const
{
    // With 3 games of 8 hands, hand 17 gives 17 / 8 = 2, the third game, and hand 24 gives 3 % 3 =
    // 0, the first again.
    return m_games.at(static_cast<std::size_t>((hand / m_handsPerGame) % m_games.size()));
}

std::uint32_t CMixedRotation::numberInRun(std::uint64_t hand) const
{
    // With 8 hands per game, hand 17 is number 2 of its run.
    return static_cast<std::uint32_t>(hand % m_handsPerGame) + 1;
}

std::vector<CMixedGame> CMixedRotation::gamesOf(const std::string& miniConfigXml, const std::string& name)
{
    TiXmlDocument document;
    document.Parse(miniConfigXml.c_str());
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* mixes = root != nullptr ? root->FirstChildElement("mixed-games") : nullptr;
    for (const TiXmlElement* mix = mixes != nullptr ? mixes->FirstChildElement("mixed-game") : nullptr;
         mix != nullptr; mix = mix->NextSiblingElement("mixed-game"))
    {
        const char* mixName = mix->Attribute("name");
        // Names must match exactly, and the first mix of that name decides.
        if (mixName == nullptr || name != mixName)
            continue;
        std::vector<CMixedGame> games;
        for (const TiXmlElement* g = mix->FirstChildElement("game"); g != nullptr;
             g = g->NextSiblingElement("game"))
        {
            const char* type = g->Attribute("type");
            const char* pot = g->Attribute("pot-type");
            CMixedGame game;
            game.gameType = mixedGameCode(type != nullptr ? type : "");
            game.potType = mixedPotCode(pot != nullptr ? pot : "");
            // One unknown game refuses the whole mix, since leaving it out would change the
            // rotation.
            if (game.gameType == 0 || game.potType == 0)
                throw std::runtime_error("the mix '" + name + "' plays " + (type != nullptr ? type : "?") +
                                         " " + (pot != nullptr ? pot : "?") +
                                         ", which the room does not deal");
            games.push_back(game);
        }
        if (games.empty())
            throw std::runtime_error("the mix '" + name + "' lists no games");
        return games;
    }
    throw std::runtime_error("the mini configuration lists no mix '" + name + "'");
}

CMixedRotation mixedRotationOf(const Poker::CTableInfo& table, const std::string& miniConfigXml,
                               std::uint32_t handsPerGame)
{
    const std::string where =
        "table " + std::to_string(table.m_tableId) + " (" + table.m_name.c_str() + "): ";
    try
    {
        std::vector<CMixedGame> games =
            CMixedRotation::gamesOf(miniConfigXml, table.m_mixedGameTypeName.c_str());
        for (const CMixedGame& game : games)
        {
            // The same seats play every game of the mix, so the game with the fewest places sets
            // the limit.
            const std::uint64_t most = Poker::CGameParameters(game.gameType).maxPlayers();
            if (table.m_seats > most)
                throw std::runtime_error("at most " + std::to_string(most) + " seats for the mix '" +
                                         table.m_mixedGameTypeName.c_str() + "'");
        }
        return CMixedRotation(std::move(games), handsPerGame);
    }
    catch (const std::exception& e)
    {
        // This also turns the constructor's std::invalid_argument into a std::runtime_error that
        // names the table.
        throw std::runtime_error(where + e.what());
    }
}

} // namespace localroom
