#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker::forms
{

// What the saved table layout dialogs ask of the application: the logged-in player, the names
// of the saved layouts and applying one. The program's answers go through the application
// manager; tests install their own.
class ITablesLayoutServices
{
public:
    virtual ~ITablesLayoutServices() = default;

    virtual bool isLoggedIn() = 0;
    virtual uint32_t playerId() = 0;
    // The saved layouts' names in the store's order; none while logged out.
    virtual std::vector<lum::base::CStringUtf8> tablesLayoutNames() = 0;
    // Moves the table windows to the saved layout (and records it as the current one).
    virtual void applyTablesLayout(const lum::base::CStringUtf8& name) = 0;
};

// The installed services (not owned); null restores the application manager's.
void setTablesLayoutServices(ITablesLayoutServices* services);
ITablesLayoutServices& tablesLayoutServices();

// "PlayerSpecificOptions/<player>/TablesLayouts", the settings group of a player's layouts.
lum::base::CStringUtf8 tablesLayoutsGroup(uint32_t playerId);

} // namespace Poker::forms
