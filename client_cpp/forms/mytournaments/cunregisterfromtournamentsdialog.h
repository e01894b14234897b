#pragma once

#include "forms/mytournaments/cmytournamentsdialogbase.h"

namespace Poker::forms
{

// The question before the application closes (mode 1) or the player logs out (any other mode)
// while registered in a registering tournament: the list of those tournaments, Yes (1) to go on,
// with every registration dropped first when the unregister-all box is checked, or No (0) to stay.
// Yes waits for the player's tournament list.
class CUnregisterFromTournamentsDialog : public CMyTournamentsDialogBase
{
public:
    static constexpr int kModeCloseApp = 1;
    static constexpr int kModeLogOut = 0;

    CUnregisterFromTournamentsDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                     int mode);
    ~CUnregisterFromTournamentsDialog() override;

    bool acceptsTournament(const Poker::CTournamentInfo& tournament) const override;
    lum::base::CStringUtf8 unregisterAllCaption() const override;
    int unregisterAllResult() const override { return 1; }
    int detailsTimerId() const override { return 7395; }
    lum::base::CStringUtf8 skinPath() const override { return "/unregister_from_tournaments"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }

    void LoadSkin() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    int mode() const { return m_mode; }
    scl::IButton* yesButton() const { return m_btnYes.get(); }
    scl::IButton* noButton() const { return m_btnNo.get(); }

protected:
    void onPlayerTournamentsReceived() override;

private:
    int m_mode;
    std::unique_ptr<scl::IStatic> m_stConfirmation;
    std::unique_ptr<scl::IButton> m_btnYes;
    std::unique_ptr<scl::IButton> m_btnNo;
};

// Runs the question modally over the parent and returns its result (1: go on).
int runUnregisterFromTournaments(scl::IForm* parent, bool quitting);

} // namespace Poker::forms
