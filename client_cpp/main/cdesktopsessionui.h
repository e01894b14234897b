#pragma once

#include "clientcore/iappsession.h"

namespace Poker::cc
{
class CAppManager;
}

namespace Poker::main
{

// What the manager's handlers ask of the desktop's windows. The login's forms and boxes are
// here; the table windows, the tournament forms and analytics join with their forms (until
// then they answer "none" and do nothing).
class CDesktopSessionUi : public cc::IAppSessionUi
{
public:
    explicit CDesktopSessionUi(cc::CAppManager& manager) : m_manager(manager) {}

    // --- table windows: the manager's table windows ---
    cc::IAppSessionTableWindow* findTableWindow(uint32_t tableId, uint32_t playerEntryIdx,
                                                bool activate) override;
    cc::IAppSessionTableWindow* findAnyTableWindow(uint32_t tableId, bool activate) override;
    cc::IAppSessionTableWindow* openTableDialog(const Poker::CTableInfoPermanent& table,
                                                const cc::CTableWindowOpening& opening) override;
    int countCashTableDialogs() override;
    std::vector<cc::IAppSessionTableWindow*> tournamentTableWindows(uint32_t tournamentId) override;
    bool requestTableDlgShow(uint32_t tableId, uint32_t playerEntryIdx, bool withMainOwner,
                             bool activate) override;
    void rekeyTableWindow(cc::IAppSessionTableWindow*, uint32_t) override {}
    void bringTournamentDialogForward(uint32_t) override {}

    // --- boxes ---
    bool hasMainWindow() override { return false; }
    bool isMainWindowVisible() override { return false; }
    bool isMainWindowActive() override { return false; }
    void requestUserAttention() override {}
    // A box that does not wait; done hears 1 (Ok), 5 (Yes) or 6 (No) when it closes.
    void showBox(BoxKind kind, const lum::base::CStringUtf8& caption, const lum::base::CStringUtf8& text,
                 std::function<void(int)> done) override;
    void closeMainWindow(int) override {}
    // The tournament's message in the skinned "/tourskinmsgbox", not waited for.
    void showTournamentMessageBox(uint32_t tournamentId, const lum::base::CStringUtf8& caption,
                                  const lum::base::CStringUtf8& text) override;
    void quitApplication() override {}
    void openExternalUrl(const lum::base::CStringUtf8&) override {}

    // --- form factory: the login's forms ---
    bool confirmTournamentRegistration(const Poker::CTournamentInfoEx&) override { return false; }
    // The tournament's password prompt, waited for; false when cancelled.
    bool askTournamentPassword(const Poker::CTournamentInfoEx& tournament,
                               lum::base::CStringUtf8& password) override;
    void showActivateAccountDialog() override;
    // The room's password recovery page.
    void showRestorePasswordDialog(const lum::base::CStringUtf8& nick, bool mode) override;
    void showLoginTfaCodeDialog() override;
    // True when the skin has no two-factor code dialog (the login dialog takes the code).
    bool lacksLoginTfaCodeDialog() override;
    bool createTournamentLobby(uint32_t, bool) override { return false; }
    bool hasTournamentLobby(uint32_t) override { return false; }
    // The reserved seat offered with its countdown; the answer comes back as notification 62.
    void showWaitListConfirmation(uint32_t tableId, int32_t seatIdx, int32_t timeout) override;
    // The room's registration page over the owner with the login dialog's name and password.
    bool showNewAccountDialog(const void* owner, const lum::base::CStringUtf8& a,
                              const lum::base::CStringUtf8& b) override;

    // --- analytics ---
    lum::base::CStringUtf8 analyticsName() override { return lum::base::CStringUtf8(); }
    void sendAnalyticsException(const lum::base::CStringUtf8&) override {}
    void sendAnalyticsEvent(const lum::base::CStringUtf8&, const lum::base::CStringUtf8&) override {}
    void sendAnalyticsScreenView(const lum::base::CStringUtf8&) override {}

private:
    cc::CAppManager& m_manager;
};

} // namespace Poker::main
