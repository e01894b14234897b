#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace localroom
{

// The rules of one game type the room can deal, in English and German: how the cards are dealt,
// how the betting goes and who wins at the showdown.
struct CGameRules
{
    std::int32_t gameType = 0; // the protocol's game-type code ('H', 'O', ...)
    const char* key = "";      // the rules page's name ("omaha" -> "help/rules/omaha.html")
    const char* name[2] = {"", ""};
    const char* deal[2] = {"", ""};
    const char* betting[2] = {"", ""};
    const char* showdown[2] = {"", ""};
};

// Every game type the rules pages know, in the lobby's order.
const std::vector<CGameRules>& gameRules();
// The game type's rules, or null.
const CGameRules* gameRulesFor(std::int32_t gameType);
const CGameRules* gameRulesByKey(const std::string& key);

} // namespace localroom
