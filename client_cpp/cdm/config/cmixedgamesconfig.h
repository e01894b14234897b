#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// The mixed games of the room: each a name and the game variants (game type, pot
// type) that a mixed table plays in turn. Read from the "mixed-games" element.
class CMixedGamesConfig : public lum::base::config::IConfigurable
{
public:
    struct Game
    {
        int32_t gameType = 0;
        int32_t potType = 'F';

        bool operator==(const Game& other) const
        {
            return gameType == other.gameType && potType == other.potType;
        }
    };

    struct MixedGame
    {
        lum::base::CStringUtf8 name;
        std::vector<Game> games;

        bool operator==(const MixedGame& other) const { return name == other.name && games == other.games; }
    };

    // Empties the list and reads it anew. An element without a required attribute
    // throws; the mixed games read before it stay.
    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override { m_mixedGames.clear(); }
    // One "mixed-game" element per mixed game; opens no element of its own.
    void save(lum::base::xml::CXmlWriter& writer) override;

    // The games of the first mixed game of that name (byte comparison); empty when none.
    std::vector<Game> getGames(const lum::base::CStringUtf8& name) const;
    const std::vector<MixedGame>& mixedGames() const { return m_mixedGames; }
    // The configuration as a stand-alone text with the root "mixed-games".
    lum::base::CStringUtf8 toXmlText();

private:
    std::vector<MixedGame> m_mixedGames;
};

} // namespace Poker
