/*
 * Declares chat services that read login state, configuration, chat messages and statistics
 * through one client data model, and send posts and notifications through it. The object holds
 * nothing but a reference to that model, so its answers follow the model's state at the time of
 * the call.
 */
#pragma once

#include "utils/ichatservices.h"

namespace Poker::cdm
{
// Forward declarations suffice, since this header uses both types only by reference; the source
// file includes the full definitions.
class CClientDataModel;
struct CGameStatistics;
} // namespace Poker::cdm

namespace Poker::utils
{

// The chats' view of the running data model and of the application manager's options.
class CDataModelChatServices : public IChatServices
{
public:
    // The model is not owned and must outlive this object.
    explicit CDataModelChatServices(cdm::CClientDataModel& model) : m_model(model) {}

    bool isLoggedIn() const override;
    uint32_t loggedInPlayerId() const override;
    bool configFlag(const char* key) const override;
    uint32_t tmpDisconnectTimeout() const override;
    bool hasPendingRequest(int typeId) const override;
    bool hasPendingRequestWithField(int typeId, const char* field, int64_t value) const override;
    void requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx, const lum::base::CStringUtf8& text,
                              const lum::base::CStringUtf8& color, const void* requester) override;
    void requestPostLobbyChat(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& color,
                              const void* requester) override;
    size_t lobbyChatCount() const override;
    std::vector<Poker::CChatMessageInfo> lobbyChatMessagesFrom(size_t index) const override;
    bool lobbyChatFloodGuardAllows() const override;
    uint32_t playerLevelFlags() const override;
    CTableStatisticsCounters tableStatistics(uint32_t tableId, uint32_t fromGameId,
                                             int32_t dealtGameType) const override;
    CTournamentStatisticsValues tournamentStatistics(uint32_t tournamentId) const override;
    cc::CAppGameOptions* gameOptions() const override;
    int32_t maxChatStringLength() const override;
    uint32_t unreadLobbyChatCount() const override;
    void resetUnreadLobbyChatCount() override;
    int lobbyChatSecondsUntilSendAllowed() const override;
    void pushNotification(int kind, uint32_t objectId) override;

private:
    // The const methods can still call non-const functions of the model, because constness of this
    // object does not extend to what a reference member refers to.
    cdm::CClientDataModel& m_model;
};

// Counters of the data model's statistics as the statistics rows read them.
CTableStatisticsCounters statisticsCounters(const cdm::CGameStatistics& statistics);

} // namespace Poker::utils
