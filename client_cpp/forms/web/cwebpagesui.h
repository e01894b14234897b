#pragma once

#include "clientcore/web/cappweburls.h"

#include <QObject>
#include <QPointer>

namespace Poker::forms
{

class CReleaseNotesDialog;
class IBanneredFormBase;

// The page in the program's own web window ("/web-page") over the main window; when that window
// cannot be made, the skin's message that the page could not be opened.
void showPageInOwnWindow(const lum::base::CStringUtf8& url);
// The skin's message that a page could not be opened, over the main window.
void showPageNotOpened();

// The windows and boxes the room's page commands open, over the web-view forms: what the
// application manager's page handling asks of the user interface.
class CWebPagesUi : public cc::IAppWebPagesUi
{
public:
    // Pages no desktop browser takes open in the program's own web window from now on.
    CWebPagesUi();
    // Ends the release notes window that is still open.
    ~CWebPagesUi() override;
    CWebPagesUi(const CWebPagesUi&) = delete;
    CWebPagesUi& operator=(const CWebPagesUi&) = delete;

    void openExternalUrl(const lum::base::CStringUtf8& url) override;
    bool bannerWindowExists(scl::IBanner* banner) const override;
    void navigateBanner(scl::IBanner* banner) override;
    void loadBannerLocalPage(scl::IBanner* banner) override;
    lum::base::CStringUtf8 bannerPageUrl(scl::IBanner* banner) const override;
    bool hasClosableBanneredForm(scl::IBanner* banner) const override;
    void closeBanneredForm(scl::IBanner* banner) override;
    void closeBanneredFormParent(scl::IBanner* banner) override;
    void openLuckySpin(scl::IBanner* banner, bool light) override;
    void runSupportDialog(scl::IBanner* banner) override;
    void quitApplication() override;
    void openBanneredDialog(scl::IBanner* banner, const lum::base::CStringUtf8& skinNode,
                            const lum::base::CStringUtf8& url, bool ownedByBanneredForm) override;
    void openTicketsDialog(scl::IBanner* banner) override;
    bool openTournamentLobby(uint32_t tournamentId) override;
    bool showAlert(scl::IBanner* banner, AlertKind kind, const lum::base::CStringUtf8& text,
                   const lum::base::CStringUtf8& caption) override;
    void runBannerScript(scl::IBanner* banner, const lum::base::CStringUtf8& script) override;
    void showReleaseNotes(const lum::base::CStringUtf8& html) override;

    // The web-view form whose web view the banner is; null for other banners.
    static IBanneredFormBase* banneredFormOf(scl::IBanner* banner);

private:
    // The release notes window; it deletes itself when closed (the guard then reads null).
    CReleaseNotesDialog* m_releaseNotes = nullptr;
    QPointer<QObject> m_releaseNotesWindow;
};

} // namespace Poker::forms
