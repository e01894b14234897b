#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>

namespace Poker::gui
{
class CResLoader;
}

namespace Poker::utils
{

// The twelve backlight commands of a seat's player menu (42101 to 42112) and their colours:
// eight built in, changed or added by the skin's "/avatar_backlight_colors". Applies or
// removes the player's backlight through the application's options.
class CAvatarBacklightColors
{
public:
    static constexpr int32_t kFirstCommand = 42101;
    static constexpr int32_t kLastCommand = 42112;

    // An element whose "id" is not a decimal number is skipped and logged.
    CAvatarBacklightColors(uint32_t playerId, const gui::CResLoader* loader,
                           const lum::base::CStringUtf8& skinPath);

    // The skin's colour, else the built-in one, else 0.
    uint32_t colorOf(int32_t command) const;
    // The lowest command whose colour is the player's backlight; -1 for none.
    int32_t currentCommand() const;
    int32_t commandForColor(uint32_t color) const;
    // A command from 42101 to 42112 sets the player's backlight to its colour; any other
    // removes it. Nothing for player 0.
    void apply(int32_t command) const;
    void removeBacklight() const;
    bool hasBacklight(uint32_t& color) const;

    uint32_t playerId() const { return m_playerId; }

private:
    uint32_t m_playerId;
    std::map<int32_t, uint32_t> m_colors;
};

} // namespace Poker::utils
