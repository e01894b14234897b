/*
 * Decides which lobby opens from a setting's text and what the skin offers, and separately strips
 * the lobby option from the command line. The choice falls back to the main lobby, so a caller
 * gets a usable value for any text.
 */
#include "main/lobbychoice.h"

#include "lum/logging/clogger.h"

#include <string>

namespace Poker::main
{

namespace
{
lum::base::logging::CLogger s_lobbyChoiceLogger("Main");
} // namespace

ELobbyWindow chooseLobbyWindow(const lum::base::CStringUtf8& setting, bool hasTiledSkin, bool hasExtendedSkin)
{
    if (setting == "extended")
    {
        if (hasExtendedSkin)
            return ELobbyWindow::extended;
        LUM_LOG_WARN(s_lobbyChoiceLogger, "The skin has no extended lobby: the main lobby opens");
        return ELobbyWindow::main;
    }
    // An unset value is normal and gives the main lobby without a warning.
    if (setting.empty() || setting == "main")
        return ELobbyWindow::main;
    if (setting == "tiled")
    {
        if (hasTiledSkin)
            return ELobbyWindow::tiled;
        LUM_LOG_WARN(s_lobbyChoiceLogger, "The skin has no tiled lobby: the main lobby opens");
        return ELobbyWindow::main;
    }
    LUM_LOG_WARN(s_lobbyChoiceLogger, "Unknown lobby window \"" + setting + "\": the main lobby opens");
    return ELobbyWindow::main;
}

lum::base::CStringUtf8 takeLobbyArgument(int& argc, char** argv)
{
    static const std::string prefix = "--lobby=";
    lum::base::CStringUtf8 value;
    if (argc <= 0 || argv == nullptr)
        return value;
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i] ? argv[i] : "";
        // With "app --lobby=tiled -x" the option is skipped and "-x" moves down to index 1; argc
        // becomes 2, argv[2] null and the result "tiled". If the option is repeated, the last one
        // wins.
        if (argument.rfind(prefix, 0) == 0)
        {
            value = lum::base::CStringUtf8(argument.substr(prefix.size()).c_str());
            continue;
        }
        argv[kept++] = argv[i];
    }
    for (int i = kept; i < argc; ++i)
        argv[i] = nullptr;
    argc = kept;
    return value;
}

} // namespace Poker::main
