// The handlers of texts and reference lists: table custom texts, jackpot awards, replays
// with their seats, hand-history lists, countries and player levels.
#include "cdm/cclientdatamodel.h"

#include "gamestate/cclientseat.h"
#include "records/game/cgamereplayinfo.h"
#include "records/game/chandhistoryrec.h"
#include "serializer/cmessage.h"

#include "lum/system/cmutexguard.h"

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

// Message type numbers used as registration keys, like those of the connection handlers.
constexpr int kHandsHistory = 139;
constexpr int kJackpotAwarded = 140;
constexpr int kCustomTextMessage = 175;
constexpr int kClientSeatsForReplay = 231;
constexpr int kGameReplay = 458;
constexpr int kCountries = 475;
constexpr int kPlayerLevels = 557;

} // namespace

// Called from registerHandlers once the dispatchers exist. The side matters: a replay, the
// history, countries and levels are taken from the lobby, while jackpot awards and replay seats
// are taken from game servers.
void CClientDataModel::registerListHandlers()
{
    auto handler = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& message)
        { (this->*member)(server, message); };
    };
    CMessageDispatcher& lobby = *m_lobbyDispatcher;
    CMessageDispatcher& game = *m_gameDispatcher;
    // Custom texts can come over either connection and get the same treatment.
    lobby.registerHandler(kCustomTextMessage, handler(&CClientDataModel::onCustomTextMessage));
    game.registerHandler(kCustomTextMessage, handler(&CClientDataModel::onCustomTextMessage));
    game.registerHandler(kJackpotAwarded, handler(&CClientDataModel::onJackpotAwarded));
    game.registerHandler(kClientSeatsForReplay, handler(&CClientDataModel::onClientSeatsForReplay));
    lobby.registerHandler(kGameReplay, handler(&CClientDataModel::onGameReplay));
    lobby.registerHandler(kHandsHistory, handler(&CClientDataModel::onHandsHistory));
    lobby.registerHandler(kCountries, handler(&CClientDataModel::onCountries));
    lobby.registerHandler(kPlayerLevels, handler(&CClientDataModel::onPlayerLevels));
}

// Passes the text on as received, addressed by table id; unlike onLobbyCustomTextMessage it parses
// nothing and lets any type through.
void CClientDataModel::onCustomTextMessage(CServerCB&, const Poker::CMessage& message)
{
    auto notification = std::make_unique<CNotification>(CNotification::ntCustomTextMessage);
    notification->setObjectId(message.get<unsigned int>("tableId"));
    notification->setIntParam(message.get<int>("type"));
    notification->setTag(message.get<CStringUtf8>("message"));
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onJackpotAwarded(CServerCB&, const Poker::CMessage& message)
{
    auto notification = std::make_unique<CNotification>(CNotification::ntJackpotAwarded);
    notification->setObjectId(message.get<unsigned int>("tableId"));
    notification->setTag(message.get<CStringUtf8>("message"));
    m_notificationQueue.push(std::move(notification));
}

// Stores the seats under their game id, the same key that onGameReplay uses, because seats and
// replay come in separate messages over different connections.
void CClientDataModel::onClientSeatsForReplay(CServerCB&, const Poker::CMessage& message)
{
    const auto& seats = message.elements<Poker::CClientSeat>("seats");
    std::vector<Poker::CClientSeat> copied;
    copied.reserve(seats.count());
    for (size_t i = 0; i < seats.count(); ++i)
        copied.push_back(seats.at(i));
    m_games.storeReplaySeats(message.get<unsigned int>("gameId"), copied);
}

// Stores the table and the snapshots of a replayed game, then announces it.
void CClientDataModel::onGameReplay(CServerCB&, const Poker::CMessage& message)
{
    const Poker::CGameReplayInfo& replay = message.get<Poker::CGameReplayInfo>("replay");
    // Without snapshots there is nothing to play, so neither the stores change nor is a
    // notification sent.
    if (replay.m_snapshots.empty())
        return;
    m_tablesStore.storeReplayTable(replay.m_gameId, replay.m_tableInfo);
    m_games.applyGameReplay(replay.m_gameId, replay.m_snapshots);
    auto notification = std::make_unique<CNotification>(CNotification::ntGameReplayReceived);
    notification->setObjectId(replay.m_gameId);
    // The object id is already taken by the game, so the table id travels as text: game 900 at
    // table 12 gives object id 900 and tag "12".
    notification->setTag(CStringUtf8::fromUInt32(replay.m_tableInfo.m_tableId));
    m_notificationQueue.push(std::move(notification));
}

// Records each listed hand together with a small table entry made from it. No notification is
// pushed here.
void CClientDataModel::onHandsHistory(CServerCB&, const Poker::CMessage& message)
{
    const auto& records = message.elements<Poker::CHandHistoryRec>("recs");
    for (size_t i = 0; i < records.count(); ++i)
    {
        const Poker::CHandHistoryRec& record = records.at(i);
        // The record gives just the table's id and name. The entry is stored by game id, as for a
        // full replay, so two hands from one table get an entry each.
        Poker::CTableInfo table;
        table.m_tableId = record.m_tableId;
        table.m_name = record.m_tableName;
        table.m_gameType = 0;
        m_tablesStore.storeReplayTable(record.m_gameId, table);
        m_games.applyHandHistoryRecord(record);
    }
}

// Copies each country into an object of its own, since the received list belongs to the message,
// and hands the finished vector over.
void CClientDataModel::onCountries(CServerCB&, const Poker::CMessage& message)
{
    const auto& received = message.elements<Poker::CCountryInfo>("countries");
    std::vector<std::shared_ptr<Poker::CCountryInfo>> countries;
    countries.reserve(received.count());
    for (size_t i = 0; i < received.count(); ++i)
        countries.push_back(std::make_shared<Poker::CCountryInfo>(received.at(i)));
    setCountries(std::move(countries));
}

// Replaces all levels with those received; an empty list leaves none.
void CClientDataModel::onPlayerLevels(CServerCB&, const Poker::CMessage& message)
{
    const auto& levels = message.elements<Poker::CPlayerLevelInfo>("levels");
    // Held from the clearing to the last insertion, so playerLevels cannot return a half-filled
    // map.
    CMutexGuard guard(m_mutex);
    m_playerLevels.clear();
    // Keyed by level id: if an id occurs twice, the later entry wins.
    for (size_t i = 0; i < levels.count(); ++i)
        m_playerLevels[levels.at(i).m_id] = levels.at(i);
}

// Returns a copy made under the lock, so the caller can go through it freely while a new list
// arrives; it does not follow later changes.
std::map<uint32_t, Poker::CPlayerLevelInfo> CClientDataModel::playerLevels() const
{
    CMutexGuard guard(m_mutex);
    return m_playerLevels;
}

} // namespace Poker::cdm
