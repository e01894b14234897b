#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::main
{

// The setting that picks the program's lobby window: "main" (the default) or "extended".
constexpr const char* kLobbyWindowKey = "Lobby/Window";

// Takes every "--lobby=<kind>" out of the arguments and stores the last kind under "Lobby/Window"
// for this and the later starts.
void takeLobbyChoice(int& argc, char** argv);

// The stored kind ("main" when none is stored).
lum::base::CStringUtf8 chosenLobbyWindow();

} // namespace Poker::main
