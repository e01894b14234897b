#pragma once

#include "clientcore/appmanager/cappplayerlimits.h"

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::cc
{

// The limits' model over the data model.
class CAppPlayerLimitsModel : public IPlayerLimitsModel
{
public:
    explicit CAppPlayerLimitsModel(cdm::CClientDataModel& model) : m_model(model) {}

    bool isAuthorized() override;
    uint32_t playerId() override;
    // The data model sends the real-money type ('R').
    void requestChangePlayerLimit(int operation, bool active, int64_t value, int moneyType,
                                  const void* requester) override;

private:
    cdm::CClientDataModel& m_model;
};

} // namespace Poker::cc
