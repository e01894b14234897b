#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::forms
{

// The notes on other players as the notes panel reads and writes them: the application
// manager's notes store in the program, a double in tests.
class IPlayerNotesService
{
public:
    virtual ~IPlayerNotesService() = default;
    // False when there is no note on the player.
    virtual bool findPlayerNote(uint32_t playerId, lum::base::CStringUtf8& text) const = 0;
    // True when the stored note changed.
    virtual bool setPlayerNote(uint32_t playerId, const lum::base::CStringUtf8& nick,
                               const lum::base::CStringUtf8& text) = 0;
    virtual bool removePlayerNote(uint32_t playerId) = 0;
};

// The installed service (not owned); null restores the application manager's.
void setPlayerNotesService(IPlayerNotesService* service);
IPlayerNotesService& playerNotesService();

} // namespace Poker::forms
