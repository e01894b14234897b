#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::main
{

// The lobby windows the program can open.
enum class ELobbyWindow
{
    main,
    tiled,
    extended
};

// The setting "Lobby/Window" that picks the lobby.
inline constexpr const char* kLobbyWindowKey = "Lobby/Window";

// The lobby of a setting's value: "tiled" or "extended" when the skin has its node; anything else (an
// unknown value, no node) the main lobby, logged.
ELobbyWindow chooseLobbyWindow(const lum::base::CStringUtf8& setting, bool hasTiledSkin,
                               bool hasExtendedSkin = false);
// The value of "--lobby=<name>" (empty without one), taken out of the arguments.
lum::base::CStringUtf8 takeLobbyArgument(int& argc, char** argv);

} // namespace Poker::main
