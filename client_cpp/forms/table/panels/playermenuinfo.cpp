/*
 * Answers the player menu's questions from the running client data model, unless another
 * implementation has been installed. Each call looks the model up anew through the application
 * manager, and a missing manager or model gives an empty name, false or no request.
 */
#include "forms/table/panels/playermenuinfo.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "records/player/cplayerfeatureinfo.h"
#include "records/player/cplayerlevelinfo.h"
#include "records/table/ctableplayerinfo.h"

namespace Poker::forms
{

namespace
{

// The opponents' statistics feature of the account.
constexpr int32_t kOpponentStatisticsFeature = 'O';

class CDataModelPlayerMenuInfo : public IPlayerMenuInfo
{
public:
    lum::base::CStringUtf8 seatedPlayerLevelName(uint32_t tableId, uint32_t playerId) override
    {
        cdm::CClientDataModel* model = dataModel();
        if (model == nullptr)
            return lum::base::CStringUtf8();
        for (const Poker::CTablePlayerInfo& player : model->tablesStore()->getSeatedPlayers(tableId))
        {
            if (player.m_playerId != playerId)
                continue;
            // A local copy, so the iterator stays valid until the name is read. A level missing
            // from the map gives an empty name.
            const auto levels = model->playerLevels();
            const auto level = levels.find(player.m_playerLevel);
            return level == levels.end() ? lum::base::CStringUtf8() : level->second.m_name;
        }
        return lum::base::CStringUtf8();
    }
    bool opponentStatisticsOn() override
    {
        cdm::CClientDataModel* model = dataModel();
        Poker::CPlayerFeatureInfo feature;
        // The record is read only after playerFeature reports that it found one.
        return model != nullptr && model->account().playerFeature(kOpponentStatisticsFeature, feature) &&
               feature.m_on;
    }
    void requestPlayerStatistic(uint32_t playerId) override
    {
        if (cdm::CClientDataModel* model = dataModel())
            model->requestPlayerStatistic(playerId);
    }

private:
    static cdm::CClientDataModel* dataModel()
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr ? manager->dataModel() : nullptr;
    }
};

// Borrowed: whoever installs an object must keep it alive until it is replaced or reset.
IPlayerMenuInfo* s_playerMenuInfo = nullptr;

} // namespace

void setPlayerMenuInfo(IPlayerMenuInfo* info)
{
    s_playerMenuInfo = info;
}

IPlayerMenuInfo& playerMenuInfo()
{
    // Built at the first call and kept until the program ends. The pointer is checked on each
    // call, so a later installation takes effect at once for callers that do not hold on to the
    // reference.
    static CDataModelPlayerMenuInfo standard;
    return s_playerMenuInfo != nullptr ? *s_playerMenuInfo : standard;
}

} // namespace Poker::forms
