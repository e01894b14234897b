#include "main/cappmanagerhelper.h"

#include "cdm/cclientdatamodel.h"

namespace Poker::main
{

bool CAppManagerHelper::canOpenTableWindow(cdm::CClientDataModel* dataModel, int32_t moneyType)
{
    if (dataModel == nullptr)
        return true;
    const Poker::CCurrencyInfo currency = dataModel->currencies().getCurrencyByMoneyType(moneyType);
    // No record of the money type: nothing forbids the window.
    return currency.m_id == 0 || (currency.m_flags & 8u) == 0;
}

bool CAppManagerHelper::isRummyTable(int32_t gameType) const
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

} // namespace Poker::main
