/*
 * Declares a thin adapter that lets lobby utilities query the client data model through a narrow
 * interface.
 */
#pragma once

#include "utils/imodelservices.h"

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::utils
{

// The lobby utilities' view of the running data model.
class CDataModelServices : public IModelServices
{
public:
    explicit CDataModelServices(cdm::CClientDataModel& model);

    int32_t defaultMoneyType() const override;
    Poker::CTableCashTableConfig tableCashTable() const override;
    int64_t clockDifference() const override;
    int64_t entryCountdown(uint32_t tournamentId) const override;
    bool useDisplayName() const override;
    Poker::CMixedGamesConfig mixedGamesConfig() const override;

private:
    // Held by reference and not owned, so the model has to live longer than this object.
    cdm::CClientDataModel& m_model;
};

} // namespace Poker::utils
