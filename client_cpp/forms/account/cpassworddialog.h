#pragma once

#include "forms/account/caccountdialog.h"
#include "records/table/ctableinfopermanent.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"

#include <functional>
#include <memory>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The password of a protected table or tournament. The entry points return at once; the
// completion runs when the dialog closes (a table's for every result, a tournament's only for
// OK), and the dialog then deletes itself. A table whose password the data model remembers is
// completed at once, without a dialog.
class CPasswordDialog : public CAccountDialog, public scl::IButtonEvents, public scl::IEditEvents
{
public:
    using TableCompletion =
        std::function<void(bool accepted, lum::base::CStringUtf8 password, Poker::CTableInfoPermanent table)>;
    using TournamentCompletion =
        std::function<void(lum::base::CStringUtf8 password, Poker::CTournamentInfoEx tournament)>;

    static constexpr int kPasswordEditId = 12701;
    static constexpr int kMessageId = 12702;
    static constexpr int kPasswordLabelId = 12703;

    CPasswordDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CPasswordDialog() override;

    // The open prompt, null when none; the dialog of the last entry point that showed one.
    static CPasswordDialog* openDialog() { return sm_openDialog; }
    // The shown prompt (its window goes when it closes); null when the remembered password
    // completed at once or no prompt could be shown.
    static CPasswordDialog* askTablePassword(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                             const Poker::CTableInfoPermanent& table, scl::IForm* owner,
                                             TableCompletion completion);
    static void askTournamentPassword(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                      const Poker::CTournamentInfoEx& tournament, scl::IForm* owner,
                                      TournamentCompletion completion);
    // Shows the prepared dialog over the owner without waiting; true when its window exists.
    static bool exec(CPasswordDialog* dialog, scl::IForm* owner);
    // A line-fed message as one line followed by one line feed; others unchanged.
    static lum::base::CStringUtf8 oneLineMessage(const lum::base::CStringUtf8& message);

    const lum::base::CStringUtf8& message() const { return m_message; }
    bool tournamentMode() const { return m_tournament.m_id != 0; }
    scl::IEdit* passwordEdit() const { return m_edtPassword.get(); }
    scl::IStatic* nameLabel() const { return m_lblName.get(); }
    scl::IStatic* messageLabel() const { return m_lblMessage.get(); }
    scl::IButton* okButton() const { return m_btnOk.get(); }

    lum::base::CStringUtf8 skinPath() const override { return "/password"; }
    lum::base::CStringUtf8 placementKey() const override { return "/password"; }
    void InitDialog() override;
    void LoadSkin() override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    // The buttons' ids accept or reject; nothing else to do.
    void buttonClicked(scl::IButton*) override {}

private:
    void loadNameLines();

    Poker::CTableInfoPermanent m_table;
    Poker::CTournamentInfoEx m_tournament;
    TableCompletion m_tableCompletion;
    TournamentCompletion m_tournamentCompletion;
    lum::base::CStringUtf8 m_password;
    lum::base::CStringUtf8 m_message;
    std::unique_ptr<scl::IStatic> m_lblCaption;
    std::unique_ptr<scl::IStatic> m_lblMessage;
    std::unique_ptr<scl::IStatic> m_lblPassword;
    std::unique_ptr<scl::IEdit> m_edtPassword;
    std::unique_ptr<scl::IStatic> m_lblName;
    std::unique_ptr<scl::IStatic> m_lblStakes;
    std::unique_ptr<scl::IStatic> m_lblPlayers;
    std::unique_ptr<scl::IStatic> m_lblNotes;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;

    static CPasswordDialog* sm_openDialog;
};

} // namespace Poker::forms
