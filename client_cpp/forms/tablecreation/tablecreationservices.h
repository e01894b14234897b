#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Poker
{
class CTableInfo;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// The server configuration's values that table creation reads, copied under the
// configuration's lock.
struct CTableCreationConfig
{
    std::vector<int64_t> lowBets;
    std::vector<uint32_t> speeds;
    // "TableAllowedSeats" for every game type.
    std::vector<uint32_t> seats;
    std::vector<uint32_t> buyInsInBB;
    std::vector<uint32_t> playTimeSeconds;
    // "AllowedChineseScoringMethods".
    std::vector<int32_t> scoringMethods;
    // The names of the mixed-games configuration, in order.
    std::vector<lum::base::CStringUtf8> mixes;
    uint32_t minNameLength = 6;
    uint32_t maxNameLength = 60;
    uint32_t maxPasswordLength = 20;
    bool useBalancePartitioningBetweenClubs = false;
    // The money type of the create-club-money-table rules for club chips ('C') and club
    // balance chips ('X'); '_' when the rules have none.
    int32_t clubChipsMoneyType = '_';
    int32_t clubBalanceMoneyType = '_';

    bool allowsScoringMethod(int32_t method) const;
};

// What the table creation forms ask of the data model and the application. The running
// application manager's data model answers unless tests install their own.
class ITableCreationServices
{
public:
    virtual ~ITableCreationServices() = default;

    virtual CTableCreationConfig config() = 0;
    virtual int32_t defaultMoneyType() = 0;
    // Every money type of the currency list.
    virtual std::set<int> moneyTypes() = 0;
    // The server's client configuration arrived and the player is logged in.
    virtual bool mayCreate() = 0;
    // A request of the message type ("CreateTable", "createTableForClub") awaits its reply on
    // the lobby connection.
    virtual bool hasPendingLobbyRequest(const char* messageType) = 0;
    virtual bool isAppServerConnected() = 0;
    virtual uint32_t playerId() = 0;

    virtual void requestCreateTable(const Poker::CTableInfo& table, const lum::base::CStringUtf8& password,
                                    const void* requester) = 0;
    virtual void requestTablesList(int32_t gameType, bool force, const void* requester) = 0;
    virtual void requestOwnerClubsList(bool force, const void* requester) = 0;
    virtual void requestClubTablesList(uint32_t clubId, bool force, const void* requester) = 0;
    virtual void requestResumeClubTableByOwner(uint32_t clubId, uint32_t tableId, const void* requester) = 0;
    // The stores: the created table, a club's new table, the table's club.
    virtual void storeTable(const Poker::CTableInfo& table) = 0;
    virtual void addClubTable(uint32_t clubId, uint32_t tableId) = 0;
    virtual void setTableClub(uint32_t tableId, uint32_t clubId) = 0;
    // Opens the table's window over the parent.
    virtual void showTableWindow(const Poker::CTableInfo& table, gui::IPokerDialog* parent) = 0;
};

// The installed services (not owned); null restores the application manager's.
void setTableCreationServices(ITableCreationServices* services);
ITableCreationServices& tableCreationServices();

} // namespace Poker::forms
