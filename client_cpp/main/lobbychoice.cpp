#include "main/lobbychoice.h"

#include "clientcore/cappsettings.h"

#include <cstring>

namespace Poker::main
{

void takeLobbyChoice(int& argc, char** argv)
{
    static const char kPrefix[] = "--lobby=";
    const size_t prefix = sizeof(kPrefix) - 1;
    int kept = 0;
    for (int i = 0; i < argc; ++i)
    {
        if (i > 0 && argv[i] != nullptr && std::strncmp(argv[i], kPrefix, prefix) == 0)
        {
            cc::CAppSettings().setString(kLobbyWindowKey, lum::base::CStringUtf8(argv[i] + prefix));
            continue;
        }
        argv[kept++] = argv[i];
    }
    if (kept < argc)
        argv[kept] = nullptr;
    argc = kept;
}

lum::base::CStringUtf8 chosenLobbyWindow()
{
    return cc::CAppSettings().getString(kLobbyWindowKey, "main");
}

} // namespace Poker::main
