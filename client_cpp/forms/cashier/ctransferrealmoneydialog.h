#pragma once

#include "forms/cashier/cashierformsservices.h"
#include "forms/cashier/ccashierdialog.h"
#include "records/player/cplayerinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/widgets/cwidgetedit.h"

#include <QStringList>

#include <memory>
#include <vector>

class QCompleter;
class QStringListModel;

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

class CTransferRealMoneyDialog;

// The recipient's nick with completion from the room: three characters or more that are not one
// of the last suggestions ask the room for the players whose nick holds them.
class CEditNickNameAutoComplete : public scl::CWidgetEdit, public scl::IEditEvents
{
public:
    explicit CEditNickNameAutoComplete(CTransferRealMoneyDialog& owner);
    ~CEditNickNameAutoComplete() override;

    virtual void nickTextChanged();
    void editTextChanged(scl::IEdit* sender) override;

    // The completer on the line edit (true) or off it (false).
    void attachCompleter(bool attach);
    // The nicks of the room's last answer, in its order.
    void setSuggestions(const QStringList& nicks);
    const QStringList& suggestionTexts() const { return m_suggestions; }
    QCompleter* completer() const { return m_completer; }

private:
    CTransferRealMoneyDialog& m_owner;
    QStringListModel* m_model;
    QCompleter* m_completer;
    QStringList m_suggestions;
};

// Real money sent to another player by nick: the amount, the nick with completion, a note; checked,
// confirmed, then asked of the room.
class CTransferRealMoneyDialog : public CCashierDialog,
                                 public scl::IButtonEvents,
                                 public scl::IEditEvents,
                                 public scl::IRichEditEvents,
                                 public scl::IHyperLinkEvents
{
public:
    static constexpr int32_t kMoneyType = 'R';
    static constexpr int kAmountId = 12000;
    static constexpr int kNickId = 12001;
    static constexpr int kNotesId = 12002;
    static constexpr int kOutgoingLinkId = 12003;
    static constexpr int kIncomingLinkId = 12004;
    static constexpr int kOkId = 5;
    static constexpr int kMaxNotes = 500;

    CTransferRealMoneyDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CTransferRealMoneyDialog() override;

    bool updateData(bool save) override;
    lum::base::CStringUtf8 skinPath() const override { return "/transfer_real_money"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;
    bool hyperLinkClicked(scl::IHyperLink* sender) override;
    void queueNotification(const cdm::CNotification* notification) override;

    // The comment label's text for the balance and the room's fee settings.
    static lum::base::CStringUtf8 commentText(const gui::IPokerDialog& dialog, int64_t balance,
                                              bool feeEnabled, double feePart, int64_t feeMaxFunds);
    // The typed amount in minor units, rounded half up.
    static int64_t minorUnits(double amount);
    // The fee the room charges on top of a transfer, by the rule the dialog states: the part of
    // the amount rounded to the nearest minor unit, at most the cap (0: none); 0 when off.
    static int64_t transferFeeOf(int64_t amount, const ICashierFormsServices::CTransferFee& fee);
    // The skin's words for the room's refusal code; a code it has no words for names the room's
    // reason.
    lum::base::CStringUtf8 refusalText(int code, const lum::base::CStringUtf8& reason) const;
    // The same for a transfer to the nick, in the texts of any skin.
    static lum::base::CStringUtf8 refusalText(const gui::CSkinLS& skin, int code,
                                              const lum::base::CStringUtf8& reason,
                                              const lum::base::CStringUtf8& nick);
    // What the player reads once the room took a transfer: the amount, the recipient, the balance
    // it leaves and the fee charged on top (when there is one).
    static lum::base::CStringUtf8 doneText(const gui::CSkinLS& skin, int64_t sent,
                                           const lum::base::CStringUtf8& nick, int64_t fee,
                                           int64_t balanceAfter);
    // The fee's part of the amount as a percentage in the language's figures ("2.5", "2,5").
    static lum::base::CStringUtf8 percentText(double part, const lum::base::CStringUtf8& language);

    double amount() const { return m_amount; }
    const lum::base::CStringUtf8& nick() const { return m_nick; }
    const lum::base::CStringUtf8& notes() const { return m_notes; }
    const std::vector<CPlayerInfoLight>& suggestions() const { return m_suggestions; }
    scl::IEdit* amountEdit() const { return m_edAmount.get(); }
    CEditNickNameAutoComplete* nickEdit() const { return m_edNick.get(); }
    scl::IRichEdit* notesEdit() const { return m_edNotes.get(); }
    scl::IButton* okButton() const { return m_btnOk.get(); }
    scl::IStatic* commentLabel() const;

private:
    friend class CEditNickNameAutoComplete;
    void updateComment();
    void refuse(const lum::base::CStringUtf8& text, scl::IWindow* focus);
    void pressOk();
    void writeAmount();
    lum::base::CStringUtf8 language() const;

    double m_amount = 100.0;
    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_notes;
    std::vector<CPlayerInfoLight> m_suggestions;
    // The transfer sent and the balance before it: the room's news of the new balance may come
    // before or after its answer.
    int64_t m_sent = 0;
    int64_t m_sentFee = 0;
    int64_t m_balanceBefore = 0;
    lum::base::CStringUtf8 m_sentNick;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::vector<std::unique_ptr<scl::IStatic>> m_statics;
    std::unique_ptr<scl::IHyperLink> m_lnkOutgoing;
    std::unique_ptr<scl::IHyperLink> m_lnkIncoming;
    std::unique_ptr<scl::IEdit> m_edAmount;
    std::unique_ptr<scl::IRichEdit> m_edNotes;
    std::unique_ptr<CEditNickNameAutoComplete> m_edNick;
};

} // namespace Poker::forms
