/*
 * Answers the chats' questions from the client data model, largely by forwarding a call and
 * converting the result to the interface's types. The work beyond that lies in tableStatistics(),
 * which copies counters through statisticsCounters(), and in tournamentStatistics(), which merges
 * a summary, the tournament's info and its prize distribution. Nothing is cached here, so two
 * calls in a row can see different model states. The game options alone come from the application
 * manager instead of the model.
 */
#include "utils/cdatamodelchatservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/stores/cgamestatistics.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptionsmodel.h"
#include "clientcore/appmanager/cappmanager.h"

namespace Poker::utils
{

// Copied field by field because the two structs name things differently: m_potsWonShown becomes
// potsWonAtShowdown and m_seventhStreet becomes otherStreets. A counter added to the model's
// struct is not carried over until a line is added here.
CTableStatisticsCounters statisticsCounters(const cdm::CGameStatistics& s)
{
    CTableStatisticsCounters c;
    c.handsSmallBlind = static_cast<int64_t>(s.m_handsSmallBlind);
    c.handsBigBlind = static_cast<int64_t>(s.m_handsBigBlind);
    c.handsOther = static_cast<int64_t>(s.m_handsOther);
    c.flopsSmallBlind = static_cast<int64_t>(s.m_flopsSmallBlind);
    c.flopsBigBlind = static_cast<int64_t>(s.m_flopsBigBlind);
    c.flopsOther = static_cast<int64_t>(s.m_flopsOther);
    c.potsWon = static_cast<int64_t>(s.m_potsWon);
    c.potsWonAtShowdown = static_cast<int64_t>(s.m_potsWonShown);
    c.fourthStreets = static_cast<int64_t>(s.m_fourthStreet);
    c.fifthStreets = static_cast<int64_t>(s.m_fifthStreet);
    c.sixthStreets = static_cast<int64_t>(s.m_sixthStreet);
    c.otherStreets = static_cast<int64_t>(s.m_seventhStreet);
    return c;
}

bool CDataModelChatServices::isLoggedIn() const
{
    return m_model.isAuthorized();
}

uint32_t CDataModelChatServices::loggedInPlayerId() const
{
    // While logged out the account is not read at all and 0 stands for no player.
    return m_model.isAuthorized() ? m_model.account().playerId() : 0;
}

bool CDataModelChatServices::configFlag(const char* key) const
{
    return cc::CAppGameOptionsModel::configFlag(m_model.miniConfig(), key);
}

uint32_t CDataModelChatServices::tmpDisconnectTimeout() const
{
    return m_model.miniConfig().tmpDisconnectTimeout();
}

bool CDataModelChatServices::hasPendingRequest(int typeId) const
{
    return m_model.hasPendingRequest(typeId, 0);
}

bool CDataModelChatServices::hasPendingRequestWithField(int typeId, const char* field, int64_t value) const
{
    // The model takes the value before the field name, the reverse of this method's own order.
    return m_model.hasPendingRequestWithField(typeId, value, field, 0);
}

void CDataModelChatServices::requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx,
                                                  const lum::base::CStringUtf8& text,
                                                  const lum::base::CStringUtf8& color, const void* requester)
{
    m_model.requestPostTableChat(tableId, playerEntryIdx, text, color, requester);
}

void CDataModelChatServices::requestPostLobbyChat(const lum::base::CStringUtf8& text,
                                                  const lum::base::CStringUtf8& color, const void* requester)
{
    m_model.requestPostLobbyChat(text, color, requester);
}

size_t CDataModelChatServices::lobbyChatCount() const
{
    return m_model.lobbyChat().count();
}

std::vector<Poker::CChatMessageInfo> CDataModelChatServices::lobbyChatMessagesFrom(size_t index) const
{
    return m_model.lobbyChat().messagesFrom(index);
}

bool CDataModelChatServices::lobbyChatFloodGuardAllows() const
{
    return m_model.lobbyChat().canSendMessage();
}

uint32_t CDataModelChatServices::playerLevelFlags() const
{
    // Plain auto makes a local copy whatever the model returns, so the iterators from find() and
    // end() belong to one map and stay valid until the return.
    const auto levels = m_model.playerLevels();
    const auto it = levels.find(static_cast<uint32_t>(m_model.account().info().playerLevel));
    // A level missing from the map gives 0, which callers cannot tell from a level without
    // permissions.
    return it != levels.end() ? it->second.permissions() : 0;
}

CTableStatisticsCounters CDataModelChatServices::tableStatistics(uint32_t tableId, uint32_t fromGameId,
                                                                 int32_t dealtGameType) const
{
    return statisticsCounters(m_model.getTableStatistics(tableId, fromGameId, dealtGameType));
}

CTournamentStatisticsValues CDataModelChatServices::tournamentStatistics(uint32_t tournamentId) const
{
    const cdm::CTournamentTableSummary summary = m_model.getTournamentTableSummary(tournamentId);
    const Poker::CTournamentInfoEx info = m_model.tournamentsStore()->getTournamentInfo(tournamentId);
    CTournamentStatisticsValues v;
    v.blindsGame = summary.blindsKind;
    // The listed types set unitCostGame; any other type leaves it at the value the struct starts
    // with.
    switch (info.m_gameType)
    {
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'N':
    case 'U':
        v.unitCostGame = true;
        break;
    default:
        break;
    }
    v.running = summary.running;
    // The two flags are never true together. A participant is in until eliminated and out
    // afterwards; someone who did not take part has both false.
    v.playerIn = summary.participating && !summary.eliminated;
    v.playerOut = summary.participating && summary.eliminated;
    v.rank = static_cast<int32_t>(summary.place);
    v.playersLeft = static_cast<uint32_t>(summary.activePlayers);
    v.entries = static_cast<uint32_t>(summary.players);
    // Only the count is kept: a distribution that yields 9 paid places gives 9, and an empty list
    // gives 0.
    v.paidPlaces = static_cast<uint32_t>(
        cdm::CTournamentsStore::paidPlaces(m_model.tournamentsStore()->getPrizeDistribution(tournamentId))
            .size());
    v.level = summary.level;
    v.smallBlind = summary.blind;
    v.bigBlind = summary.bigBlind;
    v.ante = summary.ante;
    v.nextSmallBlind = summary.nextBlind;
    v.nextBigBlind = summary.nextBigBlind;
    v.nextAnte = summary.nextAnte;
    v.secondsToNextLevel = summary.secondsLeft;
    v.totalChips = summary.totalStack;
    v.averageStack = summary.averageStack;
    v.smallestStack = summary.minStack;
    v.largestStack = summary.maxStack;
    return v;
}

cc::CAppGameOptions* CDataModelChatServices::gameOptions() const
{
    const cc::CAppManager* manager = cc::CAppManager::instance();
    // Without a manager instance the result is null, so callers must check it before use.
    return manager != nullptr ? manager->gameOptions() : nullptr;
}

int32_t CDataModelChatServices::maxChatStringLength() const
{
    return static_cast<int32_t>(m_model.miniConfig().maxChatStringLength());
}

uint32_t CDataModelChatServices::unreadLobbyChatCount() const
{
    return m_model.lobbyChat().unreadCount();
}

void CDataModelChatServices::resetUnreadLobbyChatCount()
{
    m_model.lobbyChat().resetUnread();
}

int CDataModelChatServices::lobbyChatSecondsUntilSendAllowed() const
{
    return static_cast<int>(m_model.lobbyChat().blockSecondsLeft());
}

void CDataModelChatServices::pushNotification(int kind, uint32_t objectId)
{
    // The id has to be set before the push: std::move hands the notification over to the queue,
    // and the local pointer must not be used after that.
    auto notification = std::make_unique<cdm::CNotification>(kind);
    notification->setObjectId(objectId);
    m_model.notificationQueue().push(std::move(notification));
}

} // namespace Poker::utils
