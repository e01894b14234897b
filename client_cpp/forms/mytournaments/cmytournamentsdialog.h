#pragma once

#include "forms/mytournaments/cmytournamentsdialogbase.h"

namespace Poker::forms
{

// The modeless window of the player's registering, seating and running tournaments: View (and a
// double click) opens the selected tournament's lobby, Close (7) is the result the unregister-all
// check box acts on. One instance at most; open() makes what is missing and the caller brings it
// to the front.
class CMyTournamentsDialog : public CMyTournamentsDialogBase
{
public:
    static constexpr int kViewId = 10704;
    static constexpr int kCloseId = 7;

    CMyTournamentsDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CMyTournamentsDialog() override;

    // The instance, with a window; null when the window could not be made.
    static CMyTournamentsDialog* open();
    static CMyTournamentsDialog* instance();
    // Deletes both windows (this one and the spin-and-go one) while their session still lives.
    static void destroyInstances();

    bool acceptsTournament(const Poker::CTournamentInfo& tournament) const override;
    lum::base::CStringUtf8 unregisterAllCaption() const override;
    int unregisterAllResult() const override { return kCloseId; }
    int detailsTimerId() const override { return 7394; }
    lum::base::CStringUtf8 skinPath() const override { return "/mytournaments"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }

    void LoadSkin() override;
    void EnableControls() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;

    scl::IButton* viewButton() const { return m_btnView.get(); }
    scl::IButton* closeButton() const { return m_btnClose.get(); }

protected:
    // The View and Close buttons of either window; the spin window loads View always.
    void loadButtons(bool viewAlways);

private:
    std::unique_ptr<scl::IButton> m_btnView;
    std::unique_ptr<scl::IButton> m_btnClose;
};

// The same window for the spin-and-go tournaments (prize distribution 'P') only.
class CMySpinTournamentsDialog : public CMyTournamentsDialog
{
public:
    CMySpinTournamentsDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CMySpinTournamentsDialog() override;

    static CMySpinTournamentsDialog* open();
    static CMySpinTournamentsDialog* instance();

    bool acceptsTournament(const Poker::CTournamentInfo& tournament) const override;
    int detailsTimerId() const override { return 7396; }
    lum::base::CStringUtf8 skinPath() const override { return "/my_spin_tournaments"; }

    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
};

} // namespace Poker::forms
