#pragma once

#include "utils/imodelservices.h"

#include <functional>

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::utils
{

// The lobby utilities' view of the running data model. The default money type comes from
// a function the owner gives (the data model's currency list); '_' without one.
class CDataModelServices : public IModelServices
{
public:
    explicit CDataModelServices(cdm::CClientDataModel& model, std::function<int32_t()> defaultMoneyType = {});

    int32_t defaultMoneyType() const override;
    Poker::CTableCashTableConfig tableCashTable() const override;
    int64_t clockDifference() const override;
    int64_t entryCountdown(uint32_t tournamentId) const override;
    bool useDisplayName() const override;

private:
    cdm::CClientDataModel& m_model;
    std::function<int32_t()> m_defaultMoneyType;
};

} // namespace Poker::utils
