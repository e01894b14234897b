/*
 * Declares the last question before a transfer, which pressOk in the transfer dialog waits on
 * through runTransferConfirmation, going on only for the answer 1. The dialog keeps its own
 * recipient, amount and notes, so what it shows does not hang on the caller's objects. Besides the
 * player's answer it listens to one network request: m_pendingCheck marks it as running, and
 * networkRequestComplete receives its outcome. The getters lend out controls that the dialog goes
 * on owning.
 */
#pragma once

#include "clientcore/net/cnetworkrequest.h"
#include "forms/cashier/ccashierdialog.h"
#include "records/player/cplayerinfo.h"
#include "scl/base/sclimage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"

#include <memory>

namespace Poker::scl
{
// A forward declaration is enough for the unique_ptr members below, but the code that creates or
// destroys them needs the full type from istatic.h.
class IStatic;
}

namespace Poker::forms
{

// The question before a transfer: the amount, the recipient with his avatar, a warning and, when
// the room's first-deposit check says so, the first-deposit bonus warning. 1 confirms.
class CTransferRealMoneyConfirmationDialog : public CCashierDialog,
                                             public scl::IButtonEvents,
                                             public scl::IHyperLinkEvents,
                                             public cc::INetworkClientEvents
{
public:
    CTransferRealMoneyConfirmationDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         const CPlayerInfoLight& recipient, int64_t amount,
                                         const lum::base::CStringUtf8& notes);
    // Defined out of line because the unique_ptr members cannot delete an IStatic where that type
    // is only forward declared.
    ~CTransferRealMoneyConfirmationDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/transfer_real_money_confirmation"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    bool formMayClose() override;
    // Empty on purpose of the interface: a click triggers nothing in this override, for either
    // button.
    void buttonClicked(scl::IButton*) override {}
    void networkRequestComplete(cc::CNetworkClient* client, const cc::CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;
    // Every answer counts as succeeded here, whatever its text, so judging the content is left to
    // networkRequestComplete.
    bool isRequestSucceeded(cc::CNetworkClient*, const cc::CNetworkRequest*,
                            const lum::base::CStringUtf8&) override
    {
        return true;
    }
    void queueNotification(const cdm::CNotification* notification) override;

    const CPlayerInfoLight& recipient() const { return m_recipient; }
    // True from the moment m_pendingCheck is set until it is null again; the request itself is not
    // exposed.
    bool checkPending() const { return m_pendingCheck != nullptr; }
    scl::IButton* okButton() const { return m_btnOk.get(); }
    scl::IStatic* firstDepositWarning() const { return m_statics[kFirstDepositWarning].get(); }
    scl::IStatic* warning() const { return m_statics[kWarning].get(); }
    scl::IStatic* playerInfo() const { return m_statics[kPlayerInfo].get(); }
    scl::IStatic* amountLabel() const { return m_statics[kAmount].get(); }
    scl::IStatic* avatar() const { return m_stAvatar.get(); }
    scl::IHyperLink* firstDepositLink() const { return m_lnkFirstDeposit.get(); }

private:
    // Indexes into m_statics. kStaticCount must stay last, since it sizes the array: with nine
    // entries before it, it is 9.
    enum EStatic
    {
        kQuestion,
        kAmountCaption,
        kAmount,
        kPlayerInfoCaption,
        kPlayerInfo,
        kWarningImage,
        kWarningCaption,
        kWarning,
        kFirstDepositWarning,
        kStaticCount
    };
    lum::base::CStringUtf8 playerInfoText() const;
    // The amount, and with a fee the fee and the sum of both.
    lum::base::CStringUtf8 amountText() const;
    void loadAvatar();
    void drawAvatar();
    void endCheck();

    CPlayerInfoLight m_recipient;
    int64_t m_amount;
    lum::base::CStringUtf8 m_notes;
    // A borrowed pointer that the dialog does not delete through this member; null means that no
    // check is running.
    const cc::CNetworkRequest* m_pendingCheck = nullptr;
    bool m_waitCursor = false;
    std::unique_ptr<scl::IStatic> m_statics[kStaticCount];
    std::unique_ptr<scl::IHyperLink> m_lnkFirstDeposit;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IStatic> m_stAvatarFrame;
    std::unique_ptr<scl::IStatic> m_stAvatar;
    scl::CImage m_avatarMask;
    scl::CImage m_avatarImage;
};

} // namespace Poker::forms
