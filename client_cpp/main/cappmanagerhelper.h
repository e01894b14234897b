#pragma once

#include "clientcore/appmanager/iappmanagerhelper.h"

namespace Poker::main
{

// The desktop form factory. Its forms join with the form layers; the rules that need no form
// are here.
class CAppManagerHelper : public cc::IAppManagerHelper
{
public:
    // True unless the currency of the money type carries the flag 8.
    bool canOpenTableWindow(cdm::CClientDataModel* dataModel, int32_t moneyType) override;
    // Rummy points 'A', rummy deals 'V' and rummy pool 'W'.
    bool isRummyTable(int32_t gameType) const override;
};

} // namespace Poker::main
