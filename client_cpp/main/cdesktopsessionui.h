#pragma once

#include "main/externalurl.h"

#include "clientcore/appmanager/iappsession.h"
#include "gui/cpokerdialogsholder.h"

namespace Poker::cc
{
class CAppManager;
}

#include <QMessageBox>
#include <QPointer>

#include <memory>
#include <vector>

namespace Poker::forms
{
class CRestorePasswordHTMLDialog;
class CTableWindowsUi;
} // namespace Poker::forms

namespace Poker::main
{

class IDesktopMainWindow;

// What the manager's handlers ask of the desktop's windows: the main window (the manager's main
// dialog, the lobby) with its state, closing and alert; the table windows; the login's forms and
// boxes; outside links through the opener (web pages only); analytics through the manager's
// analytics client; the tournament lobby windows.
class CDesktopSessionUi : public cc::IAppSessionUi
{
public:
    explicit CDesktopSessionUi(cc::CAppManager& manager, CUrlOpener opener = CUrlOpener());
    // The tournament lobby windows go with the answers that opened them.
    ~CDesktopSessionUi() override;
    // Closes the tournament lobby windows (before the data model stops: they hold its servers).
    void closeTournamentLobbies();
    // Deletes the session's boxes still open, without their answers (the program's end: an answer
    // reaches the manager).
    void closeBoxes();
    CDesktopSessionUi(const CDesktopSessionUi&) = delete;
    CDesktopSessionUi& operator=(const CDesktopSessionUi&) = delete;

    // The table windows' registries, for re-keying a window (none: windows keep their keys).
    void setTableWindowsUi(forms::CTableWindowsUi* ui) { m_tableWindows = ui; }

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
    // The window's registration moves to the entry's id; the window stays.
    void rekeyTableWindow(cc::IAppSessionTableWindow* window, uint32_t playerEntryIdx) override;
    // The tournament's table windows come to the front (its lobby joins with its form).
    void bringTournamentDialogForward(uint32_t tournamentId) override;

    // --- main window and boxes ---
    bool hasMainWindow() override;
    bool isMainWindowVisible() override;
    bool isMainWindowActive() override;
    // The taskbar alert of the main window.
    void requestUserAttention() override;
    // A box that does not wait; done hears 1 (Ok), 5 (Yes) or 6 (No) when it closes.
    void showBox(BoxKind kind, const lum::base::CStringUtf8& caption, const lum::base::CStringUtf8& text,
                 std::function<void(int)> done) override;
    // The client skin's message box over the main window, not waited for; the plain box when the
    // boxes are not skinned or there is no main form.
    void showSkinnedBox(BoxKind kind, const lum::base::CStringUtf8& caption,
                        const lum::base::CStringUtf8& text, std::function<void(int)> done) override;
    // Closes the main window through its own closing; the program ends with the result as exit code.
    void closeMainWindow(int result) override;
    // The tournament's message in the skinned "/tourskinmsgbox", not waited for, over the
    // tournament's table window (brought forward) or its lobby when one is open, else over the
    // main window.
    void showTournamentMessageBox(uint32_t tournamentId, const lum::base::CStringUtf8& caption,
                                  const lum::base::CStringUtf8& text) override;
    // Closes the main window without a question (or, without one, ends the event loop); exit code 0.
    void quitApplication() override;
    // Web pages (http, https) only; anything else is logged and dropped.
    void openExternalUrl(const lum::base::CStringUtf8& url) override;

    // --- form factory: the login's forms ---
    // The registration dialog was the player's confirmation: the manager's registration goes out.
    bool confirmTournamentRegistration(const Poker::CTournamentInfoEx&) override { return true; }
    // The tournament's password prompt, waited for; false when cancelled.
    bool askTournamentPassword(const Poker::CTournamentInfoEx& tournament,
                               lum::base::CStringUtf8& password) override;
    void showActivateAccountDialog() override;
    // The room's password recovery page, modeless over the modal dialog the player is in (the
    // login) or the main window, with the nick and the reset mode as query items; one at a time.
    void showRestorePasswordDialog(const lum::base::CStringUtf8& nick, bool mode) override;
    void showLoginTfaCodeDialog() override;
    // True when the skin has no two-factor code dialog (the login dialog takes the code).
    bool lacksLoginTfaCodeDialog() override;
    // The tournament's lobby window: the open one brought forward, else a new one.
    bool createTournamentLobby(uint32_t tournamentId, bool playerRegistered) override;
    bool hasTournamentLobby(uint32_t tournamentId) override;
    // The reserved seat offered with its countdown; the answer comes back as notification 62.
    void showWaitListConfirmation(uint32_t tableId, int32_t seatIdx, int32_t timeout) override;
    // The room's registration page over the owner with the login dialog's name and password.
    bool showNewAccountDialog(const void* owner, const lum::base::CStringUtf8& a,
                              const lum::base::CStringUtf8& b) override;
    // The hand report window of the message (one per report).
    void showGameReport(const Poker::CMessage& report) override;

    // --- analytics: the manager's client, when the configuration names its address ---
    lum::base::CStringUtf8 analyticsName() override;
    void sendAnalyticsException(const lum::base::CStringUtf8& text) override;
    void sendAnalyticsEvent(const lum::base::CStringUtf8& category,
                            const lum::base::CStringUtf8& action) override;
    void sendAnalyticsScreenView(const lum::base::CStringUtf8& screen) override;

    // The open password recovery page (null: none was opened).
    forms::CRestorePasswordHTMLDialog* restorePasswordPage() const { return m_restorePassword.get(); }

private:
    // The manager's main dialog when it is a desktop window; null otherwise.
    IDesktopMainWindow* mainWindow() const;

    cc::CAppManager& m_manager;
    CUrlOpener m_opener;
    forms::CTableWindowsUi* m_tableWindows = nullptr;
    // The open tournament lobby windows by tournament id.
    gui::CPokerDialogsHolder m_tournamentLobbies;
    std::unique_ptr<forms::CRestorePasswordHTMLDialog> m_restorePassword;
    // The boxes showBox opened (each deletes itself at its close).
    std::vector<QPointer<QMessageBox>> m_boxes;
};

} // namespace Poker::main
