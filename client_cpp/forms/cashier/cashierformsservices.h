#pragma once

#include "forms/cashier/vipstatuslogic.h"
#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace Poker
{
class CPlayerInfoLight;
}
namespace Poker::cc
{
class CNotificationPump;
class INetworkClientEvents;
struct CNetworkRequest;
} // namespace Poker::cc
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::utils
{
struct CSaveFileTexts;
}

namespace Poker::forms
{

// What the cashier forms ask of the application: the session they are built with and the
// player's state the cashier's actions check. The application manager answers unless a test
// installs its own.
class ICashierFormsServices
{
public:
    virtual ~ICashierFormsServices() = default;

    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;
    // The logged-in player's documents are verified.
    virtual bool isPlayerVerified() = 0;
    // The room allows transfers to verified players only.
    virtual bool transferOnlyForVerifiedPlayer() = 0;

    // --- transfers
    // The player's balance of the money type in minor units.
    virtual int64_t balance(int32_t moneyType) = 0;
    // The logged-in player's nick (empty when unknown).
    virtual lum::base::CStringUtf8 ownNick() = 0;
    struct CTransferFee
    {
        bool enabled = false;
        double part = 0.0;
        int64_t maxFunds = 0;
    };
    virtual CTransferFee transferFee() = 0;
    // The recipient's balance changes at once: no success box after a transfer.
    virtual bool recipientBalanceChangesImmediately() = 0;
    virtual void requestPlayersByPartOfNick(const lum::base::CStringUtf8& pattern, const void* requester) = 0;
    virtual void requestMoneyTransferToPlayer(int64_t amount, const lum::base::CStringUtf8& nick,
                                              int32_t moneyType, const lum::base::CStringUtf8& notes,
                                              const void* requester) = 0;
    virtual void requestBalance(const void* requester) = 0;
    // An HTTP GET of the address for the listener; null when it cannot start.
    virtual const cc::CNetworkRequest* startHttpGet(const lum::base::CStringUtf8& url,
                                                    cc::INetworkClientEvents* listener) = 0;
    virtual void cancelHttpRequests(cc::INetworkClientEvents* listener) = 0;

    // --- VIP status
    // A copy of the room's VIP levels table.
    virtual std::vector<CVipLevel> vipLevels() = 0;
    // The player's VIP status (0: none).
    virtual int32_t vipStatus() = 0;
    // The name of the player's level as the lobby shows it ("Member"); empty when unknown.
    virtual lum::base::CStringUtf8 playerLevelName() { return lum::base::CStringUtf8(); }
    // The text the room's "PlayerRate" converter gives for a level's name.
    virtual lum::base::CStringUtf8 playerRateText(const lum::base::CStringUtf8& name) = 0;
    // The UTC time now as "yyyy-MM-dd HH:mm:ss".
    virtual lum::base::CStringUtf8 utcNow() = 0;
    virtual bool isLoggedIn() = 0;

    // --- financial history
    // The money type of the currency the account is bound to; 0 when it is not bound to one.
    virtual int32_t accountMoneyType() = 0;
    // The room's money types, ascending.
    virtual std::vector<int32_t> moneyTypes() = 0;
    virtual void requestTransactions(const std::vector<int32_t>& moneyTypes,
                                     const lum::base::CStringUtf8& fromStamp,
                                     const lum::base::CStringUtf8& toStamp, const void* requester) = 0;
    // The platform's save-file dialog: the chosen path, empty when the player cancelled.
    virtual lum::base::CStringUtf8 saveFileName(QWidget* parent, const lum::base::CStringUtf8& startPath,
                                                const lum::base::CStringUtf8& filter,
                                                const utils::CSaveFileTexts& texts) = 0;
    // The first Documents location (empty when there is none).
    virtual lum::base::CStringUtf8 documentsFolder() = 0;

    // --- classic forms
    // The page of the configuration's endpoint with the player's standard keys and these, in the
    // system browser.
    virtual void openEndpointPage(
        const lum::base::CStringUtf8& key,
        const std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>& params) = 0;
};

void setCashierFormsServices(ICashierFormsServices* services);
ICashierFormsServices& cashierFormsServices();

// The windows and dialogs the cashier's actions open over the cashier. The program's own builds
// the forms; tests install a recording one.
class ICashierDialogs
{
public:
    enum EWebWindow
    {
        depositWindow,
        cashOutWindow,
        storeWindow,
        bonusesWindow,
        withdrawalRequestsWindow
    };
    enum EModalDialog
    {
        verificationDialog,
        transferDialog,
        vipStatusDialog,
        tournamentTicketsDialog,
        financialHistoryDialog
    };

    virtual ~ICashierDialogs() = default;
    // A page window on the address, made top-level over the owner and shown window-modal; it
    // destroys itself when it closes.
    virtual void openWebWindow(EWebWindow kind, const lum::base::CStringUtf8& url,
                               gui::IPokerDialog& owner) = 0;
    // The dialog built, run modally over the owner and destroyed.
    virtual void runModal(EModalDialog kind, gui::IPokerDialog& owner) = 0;
    // The transfer confirmation run modally over the owner: its result (1 confirmed).
    virtual int runTransferConfirmation(gui::IPokerDialog& owner, const CPlayerInfoLight& recipient,
                                        int64_t amount, const lum::base::CStringUtf8& notes) = 0;
};

void setCashierDialogs(ICashierDialogs* dialogs);
ICashierDialogs& cashierDialogs();

// The tournament tickets dialog run modally over the owner; empty until the tickets dialog
// registers it (the action is then logged).
std::function<void(gui::IPokerDialog& owner)>& cashierTicketsSlot();

} // namespace Poker::forms
