#pragma once

#include "clientcore/appmanager/cappgameoptions.h"

namespace Poker
{
class CMiniConfig;
}

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::cc
{

// The game options' requests over the client data model: the player's state, the configuration
// the server sent, and the server-held options written and removed for a requester.
class CAppGameOptionsModel : public IGameOptionsModel
{
public:
    CAppGameOptionsModel(cdm::CClientDataModel& model, const void* requester);

    bool isAuthorized() override;
    uint32_t playerId() override;
    bool configBool(const char* property) override;
    uint32_t playerLevelFlags() override;
    void sendCustomOption(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value) override;
    void removeCustomOption(const lum::base::CStringUtf8& key) override;

    // A flag of the configuration by its key; an unknown key is logged and reads false.
    static bool configFlag(const CMiniConfig& config, const char* property);

private:
    cdm::CClientDataModel& m_model;
    const void* m_requester;
};

} // namespace Poker::cc
