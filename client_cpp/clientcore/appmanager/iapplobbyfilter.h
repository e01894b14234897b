#pragma once

#include <cstdint>

namespace Poker::cc
{

// A lobby list filter's money-type choice, as the manager sets it: after a currency list
// (the room's default money type) and at the first account update of a login (the player's
// preferred currency). The program registers the lobby's filters through an adapter.
class IAppLobbyFilter
{
public:
    virtual ~IAppLobbyFilter() = default;
    virtual int32_t moneyType() const = 0;
    virtual void setMoneyType(int32_t moneyType) = 0;
    virtual bool usesMoneyType() const = 0;
    virtual void setUsesMoneyType(bool on) = 0;
    // Writes the filter's choices to the settings store.
    virtual void save() = 0;
};

} // namespace Poker::cc
