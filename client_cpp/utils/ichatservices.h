#pragma once

#include "utils/pokerformatter.h"

#include "records/room/cchatmessageinfo.h"

#include "lum/base/cstringutf8.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::cc
{
class CAppGameOptions;
}

namespace Poker::utils
{

// What the table and lobby chats, the statistics and the information texts ask of the data
// model and the application: the session, the configuration's chat rules, the chat requests
// and lists, the statistics counters and the player's options. The application installs the
// data model's; tests install their own. Without one, chatting is never allowed.
class IChatServices
{
public:
    virtual ~IChatServices() = default;

    virtual bool isLoggedIn() const = 0;
    // The logged-in player's id; 0 when nobody is logged in.
    virtual uint32_t loggedInPlayerId() const = 0;
    // A flag of the mini configuration ("EnableXMLExtensionInChat", ...).
    virtual bool configFlag(const char* key) const = 0;
    // The mini configuration's "TmpDisconnectTimeout".
    virtual uint32_t tmpDisconnectTimeout() const = 0;
    // Whether a request of the type is pending on either connection; with a field, one whose
    // field holds the value.
    virtual bool hasPendingRequest(int typeId) const = 0;
    virtual bool hasPendingRequestWithField(int typeId, const char* field, int64_t value) const = 0;

    virtual void requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx,
                                      const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& color,
                                      const void* requester) = 0;
    virtual void requestPostLobbyChat(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& color,
                                      const void* requester) = 0;

    // The lobby chat list: its length and a copy of the messages from an index on.
    virtual size_t lobbyChatCount() const = 0;
    virtual std::vector<Poker::CChatMessageInfo> lobbyChatMessagesFrom(size_t index) const = 0;
    virtual bool lobbyChatFloodGuardAllows() const = 0;
    // The permission word of the logged-in player's level (bit 0: may chat).
    virtual uint32_t playerLevelFlags() const = 0;

    // The player's counters over a table's games from a game on (0: all), only those dealt as
    // dealtGameType unless it is 0, and the tournament's standing as the statistics rows show it.
    virtual CTableStatisticsCounters tableStatistics(uint32_t tableId, uint32_t fromGameId,
                                                     int32_t dealtGameType) const = 0;
    virtual CTournamentStatisticsValues tournamentStatistics(uint32_t tournamentId) const = 0;

    // The application's master copy of the player's options; null when there is none.
    virtual cc::CAppGameOptions* gameOptions() const = 0;

    // The mini configuration's "MaxChatStringLength".
    virtual int32_t maxChatStringLength() const { return 127; }
    // The lobby chat's unread count, and its reset.
    virtual uint32_t unreadLobbyChatCount() const { return 0; }
    virtual void resetUnreadLobbyChatCount() {}
    // The whole seconds left of the lobby chat's flood pause; 0 when none.
    virtual int lobbyChatSecondsUntilSendAllowed() const { return 0; }
    // A notification of the kind with the object id on the data model's queue.
    virtual void pushNotification(int /*kind*/, uint32_t /*objectId*/) {}
};

// The installed services (not owned); nullptr removes them.
void setChatServices(IChatServices* services);
IChatServices* chatServices();

} // namespace Poker::utils
