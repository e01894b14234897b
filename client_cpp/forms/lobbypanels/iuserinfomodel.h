#pragma once
// What the user information panel asks of the data model and of the program: who is logged in,
// the account's figures, the currencies, the avatar request and the forms the panel opens.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

class IUserInfoModel
{
public:
    // A currency of the data model's store: its money-type letter and its flags word.
    struct CCurrency
    {
        int32_t moneyType = '_';
        uint32_t flags = 0;
    };
    static constexpr uint32_t kRealMoneyFlag = 1u << 9;

    virtual ~IUserInfoModel() = default;

    virtual bool isLoggedIn() const = 0;
    // The application manager has handled the first account update of this login.
    virtual bool isAccountSeen() const = 0;
    // The currency store's records in its order.
    virtual std::vector<CCurrency> currencies() const = 0;
    // The display name when the room shows display names and one is set, else the nick.
    virtual lum::base::CStringUtf8 shownName() const = 0;
    // The name of the player's level; empty when the store has no such level.
    virtual lum::base::CStringUtf8 levelName() const = 0;
    // 1-based VIP level, 0 none.
    virtual int32_t vipStatus() const = 0;
    virtual uint32_t avatarId() const = 0;
    virtual int64_t money(int32_t moneyType) const = 0;
    // The real-money balances, one entry per currency.
    virtual lum::base::CStringUtf8 realMoneyText() const = 0;
    // Queues the avatar downloader's request (kind 57) for the avatar.
    virtual void requestAvatar(uint32_t avatarId) = 0;
    // The web cashier, brought to the front.
    virtual void openCashier() = 0;
    // The avatar manager run modally over the owner.
    virtual void openAvatarManager(gui::IPokerDialog& owner) = 0;
};

// The installed model (tests) or the one over the session's client data model; null when
// neither exists.
IUserInfoModel* userInfoModel(cdm::IClientSessionState* session);
void setUserInfoModel(IUserInfoModel* model);

} // namespace Poker::forms
