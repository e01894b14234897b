// The handlers of the connection start: the opening exchange, losses and the results that
// end a session.
#include "cdm/cclientdatamodel.h"

#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/logging/clogger.h"

#include <typeinfo>

namespace Poker::cdm
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_logger("CDM.Handlers");

constexpr int kResult = 1;
constexpr int kConnectionClosed = 2;
constexpr int kConnectionOpened = 3;
constexpr int kClientVersionType = 6;
constexpr int kSetDeviceLabel = 358;
constexpr int kGetCurrencyList = 443;
constexpr int kGetCurrencyExchangeRateList = 446;
constexpr int kGetCountries = 474;

constexpr int kResultLoggedIn = 2;
constexpr int kResultVersionRefused = 9;

std::unique_ptr<Poker::CMessage> create(int typeId)
{
    return CProtocol::instance().createMessage(nullptr, typeId);
}

bool endsGameLogin(int code)
{
    switch (code)
    {
    case 3:
    case 4:
    case 5:
    case 7:
    case 10:
    case 11:
    case 14:
        return true;
    default:
        return false;
    }
}

} // namespace

void CClientDataModel::registerHandlers()
{
    auto handler = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& message)
        { (this->*member)(server, message); };
    };

    CMessageDispatcher& lobby = *m_lobbyDispatcher;
    lobby.registerHandler(kConnectionOpened, handler(&CClientDataModel::onConnectionOpened));
    lobby.registerHandler(kConnectionClosed, handler(&CClientDataModel::onLobbyConnectionClosed));
    lobby.registerHandler(kResult, handler(&CClientDataModel::onLobbyResult));

    CMessageDispatcher& game = *m_gameDispatcher;
    game.registerHandler(kResult, handler(&CClientDataModel::onGameResult));
    game.registerHandler(kConnectionOpened, handler(&CClientDataModel::onConnectionOpened));
    game.registerHandler(kConnectionClosed, handler(&CClientDataModel::onGameConnectionClosed));
}

void CClientDataModel::onConnectionOpened(CServerCB& server, const Poker::CMessage&)
{
    auto version = create(kClientVersionType);
    version->set("clientVersion", kClientVersion);
    version->set("protocolVersion", static_cast<unsigned int>(kProtocolVersion));
    version->set("locale", CLocalizedStringBundle::instance().suffix());
    version->set("skinName", CStringUtf8());
    server.send(std::move(version));
    if (server.tag() == "lobby")
    {
        server.send(create(kGetCurrencyList));
        server.send(create(kGetCurrencyExchangeRateList));
        auto label = create(kSetDeviceLabel);
        label->set("deviceLabel", getDeviceDescription());
        server.send(std::move(label));
        auto countries = create(kGetCountries);
        countries->set("skin", CStringUtf8());
        countries->set("locale", CStringUtf8());
        server.post(std::move(countries));
    }
    server.setOpened(true);
    if (!server.isLoginPending())
        server.flushQueue();
}

void CClientDataModel::onLobbyConnectionClosed(CServerCB&, const Poker::CMessage&)
{
    m_connectionIndicator.onDisconnected();
}

void CClientDataModel::onGameConnectionClosed(CServerCB&, const Poker::CMessage&)
{
    m_connectionIndicator.onDisconnected();
}

void CClientDataModel::onLobbyResult(CServerCB&, const Poker::CMessage& message)
{
    const int code = message.get<int>("resultCode");
    if (code != kResultVersionRefused)
        return;
    // The room refuses this client's protocol: stop talking to every server for good.
    try
    {
        m_gameServers.disconnectAll();
        m_lobbyServer->disconnect();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_logger, CStringUtf8("Protocol inconsistence:") + " Exception " + typeid(e).name() +
                                   " caught. Message: " + e.what());
    }
    catch (...)
    {
        LUM_LOG_WARN(s_logger, "Protocol inconsistence: Unknown exception caught.");
    }
    // The losses are announced before the reason.
    handleConnectionEvents();
    auto notification = std::make_unique<CNotification>(CNotification::ntServerProtocolInconsistence);
    notification->setTag(message.get<CStringUtf8>("text"));
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onGameResult(CServerCB& server, const Poker::CMessage& message)
{
    const int code = message.get<int>("resultCode");
    if (code == kResultLoggedIn)
    {
        server.setLoginPending(false);
        server.setLoggedIn(true);
        server.flushQueue();
    }
    else if (endsGameLogin(code))
    {
        server.setLoginPending(false);
        server.setLoggedIn(false);
        if (m_lobbyServer->isLoginPending())
            server.discardQueue();
    }
}

} // namespace Poker::cdm
