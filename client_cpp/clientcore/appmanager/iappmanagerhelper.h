#pragma once

#include <cstdint>

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::cc
{

// The form factory: the windows the manager opens that only the user interface knows.
// Table windows, lobbies and the login flows join with their forms.
class IAppManagerHelper
{
public:
    virtual ~IAppManagerHelper() = default;
    // Whether a table of the money type may get a window.
    virtual bool canOpenTableWindow(cdm::CClientDataModel* dataModel, int32_t moneyType) = 0;
    // Whether a table of the game type gets the rummy table window.
    virtual bool isRummyTable(int32_t gameType) const = 0;
};

} // namespace Poker::cc
