// The game selector's and the replay window's requests through the client data model and the
// running application manager.
#include "forms/table/replay/ctablereplaydialog.h"
#include "forms/table/replay/igamereplayservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/iappwindows.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfopermanent.h"

#include <map>
#include <memory>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_replayServicesLogger("Client.TableReplay");

// The function-local static is built on first use, so a source set while other globals are still
// initialising finds it ready. The returned reference serves both the setter, which assigns
// through it, and gameReplayServices, which tests it.
std::function<IGameReplayServices*(cdm::IClientSessionState*)>& replayServicesSource()
{
    static std::function<IGameReplayServices*(cdm::IClientSessionState*)> source;
    return source;
}

// Holds the model by reference and does not own it, so the model must outlive any use of these
// services.
class CDataModelReplayServices : public IGameReplayServices
{
public:
    explicit CDataModelReplayServices(cdm::CClientDataModel& model) : m_model(model) {}
    void requestHandsHistory(uint32_t tableId, const void* requester) override
    {
        m_model.requestHandsHistory(tableId, requester);
    }
    void requestGameReplay(uint32_t gameId, const void* requester) override
    {
        m_model.requestGameReplay(gameId, requester);
    }
    CTableReplayDialog* showTableReplayDialog(const CTableInfoPermanent& table, uint32_t entryIdx,
                                              uint32_t gameId) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // Without a running manager the answer is null, so callers must test the result before
        // using the window.
        if (manager == nullptr)
            return nullptr;
        return CTableReplayDialog::fromAppDialog(
            manager->tableDialogs().showTableReplayDialog(table, entryIdx, gameId));
    }
    bool activateTableWindow(uint32_t /*tableId*/, uint32_t /*entryIdx*/) override { return false; }
    void showMainLobby() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // Does nothing, and reports nothing, when the manager, its main dialog or that dialog's
        // window does not exist.
        if (manager != nullptr && manager->mainDialog() != nullptr && manager->mainDialog()->isWindow())
            manager->mainDialog()->bringToFront();
    }
    void showTournamentLobby(uint32_t tournamentId, bool /*seated*/) override
    {
        LUM_LOG_INFO(s_replayServicesLogger,
                     "No tournament lobby window; the main lobby instead, tournament " +
                         CStringUtf8::fromUInt32(tournamentId));
        showMainLobby();
    }

private:
    cdm::CClientDataModel& m_model;
};

// The live table windows: the registry's window of the table and entry comes forward.
class CManagerReplayServices : public CDataModelReplayServices
{
public:
    using CDataModelReplayServices::CDataModelReplayServices;
    bool activateTableWindow(uint32_t tableId, uint32_t entryIdx) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        if (manager == nullptr)
            return false;
        // Table and entry must both match, as one table can be open for several entries. A dialog
        // for which isCommonWindow() is false is passed over even when both ids match.
        for (cc::IAppPokerDialog* dialog : manager->tableDialogs().dialogs())
            if (dialog->isCommonWindow() && dialog->tableId() == tableId && dialog->entryIndex() == entryIdx)
            {
                dialog->bringToFront();
                return true;
            }
        return false;
    }
};

} // namespace

IGameReplayServices* gameReplayServices(cdm::IClientSessionState* session)
{
    // A set source takes over completely: its answer is returned as it is, null included, and the
    // model lookup below is not reached.
    if (replayServicesSource())
        return replayServicesSource()(session);
    // A null session, or one that is not a CClientDataModel, fails the cast and gives null.
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (model == nullptr)
        return nullptr;
    // One services object per model, made at the first request and kept afterwards, so repeated
    // calls return the same pointer.
    static std::map<cdm::CClientDataModel*, std::unique_ptr<CManagerReplayServices>> services;
    auto& entry = services[model];
    if (!entry)
        entry = std::make_unique<CManagerReplayServices>(*model);
    return entry.get();
}

void setGameReplayServicesSource(std::function<IGameReplayServices*(cdm::IClientSessionState*)> source)
{
    // Setting an empty function brings the default services back, because gameReplayServices tests
    // the source for emptiness.
    replayServicesSource() = std::move(source);
}

} // namespace Poker::forms
