// The lobby's lists over the client data model.

#include "forms/mainlobby/imainlobbymodel.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/stores/cservercb.h"
#include "forms/formskin.h"
#include "lum/logging/clogger.h"
#include "serializer/cprotocol.h"
#include "utils/moneyformat.h"
#include "utils/qtpokerutils.h"

#include <exception>

namespace Poker::forms
{

namespace
{

// Not owned: whoever installs a model keeps it alive and replaces or clears the pointer before
// destroying it.
IMainLobbyModel* s_installedModel = nullptr;
lum::base::logging::CLogger s_lobbyModelLogger("Forms.MainLobby.Model");

// Adapts the client data model to the interface the lobby works with. Apart from the reference it
// has no state, so each answer is the data model's current one, and nothing here has to be
// refreshed after a login or a logout.
class CDataModelLobbyModel : public IMainLobbyModel
{
public:
    explicit CDataModelLobbyModel(cdm::CClientDataModel& model) : m_model(model) {}

    bool isReady() const override { return m_model.isConfigurationApplied(); }
    bool isLoggedIn() const override { return m_model.isAuthorized(); }
    uint32_t playerId() const override { return m_model.playerId(); }
    bool isLobbyConnected() const override { return m_model.lobbyServer().isConnected(); }
    // Tells only that such a server is known; whether it is connected is the separate question
    // answered below.
    bool hasAppServer() const override { return m_model.gameServers().findAppServer() != nullptr; }
    bool isAppServerConnected() const override { return m_model.gameServers().isAppServerConnected(); }
    bool hasPendingRequest(int typeId) const override { return m_model.hasPendingRequest(typeId, 0); }
    // The requester pointer is passed through unchanged here and in the other requests, and this
    // class never dereferences it.
    void requestTablesList(int32_t gameType, bool force, const void* requester) override
    {
        m_model.requestTablesList(gameType, force, requester);
    }
    void requestTournamentsList(int32_t tournamentType, const void* requester) override
    {
        m_model.requestTournamentsList(tournamentType, requester);
    }
    void requestPlayerTournaments(uint32_t playerId, const void* requester) override
    {
        m_model.requestPlayerTournaments(playerId, requester);
    }
    const cdm::CTablesStore* tablesStore() const override { return m_model.tablesStore(); }
    const cdm::CTournamentsStore* tournamentsStore() const override { return m_model.tournamentsStore(); }
    int32_t defaultMoneyType() const override { return m_model.currencies().getDefaultMoneyType(); }
    // Takes ownership: the notification is moved into the queue and the caller's pointer is empty
    // afterwards.
    void postNotification(std::unique_ptr<cdm::CNotification> notification) override
    {
        m_model.notificationQueue().push(std::move(notification));
    }
    void requestTableState(uint32_t tableId, const void* requester) override
    {
        m_model.requestTableState(tableId, requester);
    }
    void requestLobbyState(const void* requester) override
    {
        // The id of the message sent without any fields filled in here. The answer is not waited
        // for; lobbyState reads what the credentials hold at the time of its call.
        constexpr int kGetLobbyState = 42;
        m_model.sendRawLobbyMessage(CProtocol::instance().createMessage(nullptr, kGetLobbyState), requester);
    }
    cdm::CLobbyStateInfo lobbyState() const override { return m_model.credentials().lobbyState(); }
    int32_t connectionState(bool lobby) const override
    {
        // True asks for the lobby server's entry, false for the app server's.
        return lobby ? m_model.activeServers().findByKind("lobby").connectionState
                     : m_model.activeServers().findAppServerInfo().connectionState;
    }
    int64_t serverClockOffset() const override { return m_model.serverClockOffset(); }
    lum::base::CStringUtf8 playerName() const override
    {
        // One snapshot supplies both names, so they belong to the same state of the account.
        const cdm::CAccountInfo info = m_model.account().info();
        return utils::pickTranslatedName(info.nickName, info.displayName);
    }
    lum::base::CStringUtf8 playerLevelText() const override
    {
        // Held in a local so that find and end work on the same map.
        const auto levels = m_model.playerLevels();
        const auto level = levels.find(static_cast<uint32_t>(m_model.account().info().playerLevel));
        // A level that is not in the map gives an empty text and no error, for instance while the
        // levels are not filled in.
        return level == levels.end() ? lum::base::CStringUtf8() : shownLevelName(level->second.m_name);
    }
    int32_t vipStatus() const override { return m_model.account().vipStatus(); }
    uint32_t avatarId() const override { return m_model.account().info().avatar; }
    int64_t money(int32_t moneyType) const override { return m_model.account().money(moneyType); }
    int64_t moneyAtTables(int32_t moneyType) const override
    {
        return m_model.account().tableStacks(moneyType);
    }
    lum::base::CStringUtf8 realMoneyText() const override
    {
        return utils::formatBalances(m_model.getRealMoneyBalances());
    }
    void requestJoinWaitList(uint32_t tableId, const lum::base::CStringUtf8& password,
                             const void* requester) override
    {
        m_model.requestJoinWaitList(tableId, password, requester);
    }
    void requestLeaveWaitList(uint32_t tableId, const void* requester) override
    {
        m_model.requestLeaveWaitList(tableId, requester);
    }
    bool isTableServerConnected(uint32_t tableId) const override
    {
        return m_model.gameServers().isTableServerConnected(tableId);
    }
    void connectTableServer(uint32_t tableId) override
    {
        // A standard exception ends here as a warning in the log, so the caller learns of a
        // failure only by asking isTableServerConnected. The returned server is not used; the call
        // is made for its effect.
        try
        {
            // Found as a selection finds it: the servers list is asked for when the address is unknown.
            m_model.gameServers().getServerForTable(tableId);
        }
        catch (const std::exception& e)
        {
            LUM_LOG_WARN(s_lobbyModelLogger, "The game server of table " +
                                                 lum::base::CStringUtf8::fromUInt32(tableId) +
                                                 " could not be reached: " + e.what());
        }
    }
    int connectionQuality() const override
    {
        // The level leaves as a plain number, which keeps the indicator's enum out of the
        // interface. Its values must therefore stay in step with the code that reads them.
        return static_cast<int>(m_model.connectionIndicator().qualityLevel());
    }
    lum::base::CStringUtf8 productTitle() const override { return m_model.miniConfig().productTitle(); }
    bool hasEndpoint(const lum::base::CStringUtf8& key) const override
    {
        // An endpoint counts as present when its configured address is not empty.
        return !m_model.miniConfig().getEndpointUrl(key).empty();
    }

private:
    // A reference and not a share in ownership: the data model must outlive this object.
    cdm::CClientDataModel& m_model;
};

} // namespace

// The caller owns the result, which refers to the session and must go before it. A null session,
// or one that is not a CClientDataModel, gives null, so callers have to check.
std::unique_ptr<IMainLobbyModel> makeMainLobbyModel(cdm::IClientSessionState* session)
{
    if (auto* model = dynamic_cast<cdm::CClientDataModel*>(session))
        return std::make_unique<CDataModelLobbyModel>(*model);
    return nullptr;
}

// Replaces the earlier pointer without deleting it. Null removes the installed model.
void setMainLobbyModel(IMainLobbyModel* model)
{
    s_installedModel = model;
}

// Null until a model is installed, and again after null has been set.
IMainLobbyModel* installedMainLobbyModel()
{
    return s_installedModel;
}

} // namespace Poker::forms
