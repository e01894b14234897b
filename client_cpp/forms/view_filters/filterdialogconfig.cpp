/*
 * Provides the seat, speed and player-count lists that the filter dialogs offer. An installed
 * source comes first, then the running application's configuration, then a default-built one.
 */
#include "forms/view_filters/filterdialogconfig.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "clientcore/appmanager/cappmanager.h"

#include <memory>

namespace Poker::forms
{

namespace
{

// Not owned: whoever installs an object must keep it alive until it is replaced or reset with
// null.
const IFilterDialogLists* g_installedLists = nullptr;

// The running application's configuration, else the defaults.
class CAppLists : public IFilterDialogLists
{
public:
    std::vector<uint32_t> tableSeats() const override { return CMiniConfigLists(config()).tableSeats(); }
    std::vector<uint32_t> tableSpeeds() const override { return CMiniConfigLists(config()).tableSpeeds(); }
    std::vector<uint32_t> tournamentMaxPlayers() const override
    {
        return CMiniConfigLists(config()).tournamentMaxPlayers();
    }

private:
    // Looked up at each call, so the lists follow a data model that appears or changes later.
    static const CMiniConfig& config()
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            if (cdm::CClientDataModel* model = manager->dataModel())
                return model->miniConfig();
        // Static because the caller gets a reference, which must stay valid after the return. It
        // is built on first use without a model.
        static const CMiniConfig defaults;
        return defaults;
    }
};

} // namespace

std::vector<uint32_t> CMiniConfigLists::tableSeats() const
{
    return m_config.getAllowedSeatsForGameType(0);
}

std::vector<uint32_t> CMiniConfigLists::tableSpeeds() const
{
    return m_config.tableAllowedSpeeds();
}

std::vector<uint32_t> CMiniConfigLists::tournamentMaxPlayers() const
{
    return m_config.tournamentAllowedMaxPlayers();
}

void setFilterDialogLists(const IFilterDialogLists* lists)
{
    g_installedLists = lists;
}

const IFilterDialogLists& filterDialogLists()
{
    static const CAppLists app;
    return g_installedLists ? *g_installedLists : app;
}

} // namespace Poker::forms
