#pragma once

#include "clientcore/web/iwebservicesrequestorevents.h"
#include "clientcore/web/iweburlcomposer.h"

#include "lum/base/cstringutf8.h"
#include "scl/ui/ibanner.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Poker
{
class CMiniConfig;
}

namespace Poker::cc
{

class CWebServicesDataItem;

// (key, value) pairs of a page address, in order.
using CUrlParams = std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>;

// What the room's page addresses are built of.
class IAppWebContext
{
public:
    virtual ~IAppWebContext() = default;
    // The session token of the last "AuthState" (read under the configuration's lock).
    virtual lum::base::CStringUtf8 sessionAuth() const = 0;
    // The endpoint of the server's configuration; empty when it is not configured.
    virtual lum::base::CStringUtf8 endpointUrl(const lum::base::CStringUtf8& key) const = 0;
    // The hosts of the room: its configured endpoints and the lobby (lower case).
    virtual std::vector<lum::base::CStringUtf8> roomHosts() const = 0;
    virtual int utcOffsetMinutes() const = 0;
    // The string bundle's language suffix.
    virtual lum::base::CStringUtf8 language() const = 0;
    virtual lum::base::CStringUtf8 platformKind() const = 0;
    virtual lum::base::CStringUtf8 tooltipCurrency() const = 0;
};

// The windows and boxes page commands open, and the banner's own loading.
class IAppWebPagesUi
{
public:
    enum AlertKind
    {
        alertInformation,
        alertWarning,
        alertError,
        alertQuestion
    };
    virtual ~IAppWebPagesUi() = default;
    virtual void openExternalUrl(const lum::base::CStringUtf8& url) = 0;
    virtual bool bannerWindowExists(scl::IBanner* banner) const = 0;
    // Navigates the banner to its current address (after its short delay).
    virtual void navigateBanner(scl::IBanner* banner) = 0;
    virtual void loadBannerLocalPage(scl::IBanner* banner) = 0;
    // The address of the page the banner shows now.
    virtual lum::base::CStringUtf8 bannerPageUrl(scl::IBanner* banner) const = 0;
    // The banner's window is a bannered form other than the main dialog.
    virtual bool hasClosableBanneredForm(scl::IBanner* banner) const = 0;
    // The bannered form's own close handling.
    virtual void closeBanneredForm(scl::IBanner* banner) = 0;
    // The poker dialog that is the bannered form's parent closes with result 0.
    virtual void closeBanneredFormParent(scl::IBanner* banner) = 0;
    // The lucky-spin dialog (light or full) for the owner dialog, brought to the front.
    virtual void openLuckySpin(scl::IBanner* banner, bool light) = 0;
    // The support dialog, modal over the bannered form or the owner dialog.
    virtual void runSupportDialog(scl::IBanner* banner) = 0;
    virtual void quitApplication() = 0;
    // A bannered dialog on the skin node with the address, window-modal; owned by the owner dialog,
    // or by the bannered form.
    virtual void openBanneredDialog(scl::IBanner* banner, const lum::base::CStringUtf8& skinNode,
                                    const lum::base::CStringUtf8& url, bool ownedByBanneredForm) = 0;
    virtual void openTicketsDialog(scl::IBanner* banner) = 0;
    // The lobby of the tournament, in front; false when none could be opened.
    virtual bool openTournamentLobby(uint32_t /*tournamentId*/) { return false; }
    // A synchronous box; for a question, true when the player answered Yes.
    virtual bool showAlert(scl::IBanner* banner, AlertKind kind, const lum::base::CStringUtf8& text,
                           const lum::base::CStringUtf8& caption) = 0;
    virtual void runBannerScript(scl::IBanner* banner, const lum::base::CStringUtf8& script) = 0;
    virtual void showReleaseNotes(const lum::base::CStringUtf8& html) = 0;
};

// The url with key=value: an existing pair of the same key (whole keys only) takes the value and
// the pairs after it stay; otherwise the pair is appended ("?" first, "&" after). Unchanged when
// the pair is already there. Key and value are used as given.
lum::base::CStringUtf8 appendUrlQueryPair(const lum::base::CStringUtf8& url,
                                          const lum::base::CStringUtf8& key,
                                          const lum::base::CStringUtf8& value);
// Every "%2F" as "/".
lum::base::CStringUtf8 decodeSlashes(const lum::base::CStringUtf8& text);
// The base and the path joined by one "/".
lum::base::CStringUtf8 joinUrl(const lum::base::CStringUtf8& base, const lum::base::CStringUtf8& path);
// Whether the address is http(s) on one of the hosts (case-insensitive).
bool isRoomAddress(const lum::base::CStringUtf8& url, const std::vector<lum::base::CStringUtf8>& hosts);
// The room's hosts from the configuration's endpoints and the lobby's host.
std::vector<lum::base::CStringUtf8> roomHostsOf(const CMiniConfig& config,
                                                const lum::base::CStringUtf8& lobbyHost);

// The room's web pages: page addresses with the client's keys, banner pages, the commands pages
// send and the answers of the manager's own web requests. GUI thread only.
class CAppWebPages : public IWebUrlComposer, public scl::IBannerEvents, public IWebServicesRequestorEvents
{
public:
    static constexpr int kRequestReleaseNotes = 28;
    static constexpr int kRequestTooltipRates = 29;

    CAppWebPages(IAppWebContext* context, IAppWebPagesUi* ui);
    // Stops being the banners' receiver of commands when it was.
    ~CAppWebPages() override;
    CAppWebPages(const CAppWebPages&) = delete;
    CAppWebPages& operator=(const CAppWebPages&) = delete;

    // The address (or "http://localhost") with the standard keys, the session token only for the
    // room's hosts, and the pairs whose key and value are set; values percent-encoded.
    lum::base::CStringUtf8 buildWebUrl(const lum::base::CStringUtf8& address, const CUrlParams& params) const;

    // --- IWebUrlComposer ---
    lum::base::CStringUtf8 getWebUrl(const lum::base::CStringUtf8& url) override;
    lum::base::CStringUtf8 appendUrlQuery(const lum::base::CStringUtf8& url,
                                          const lum::base::CStringUtf8& key,
                                          const lum::base::CStringUtf8& value) override;

    void openWebPage(const lum::base::CStringUtf8& address);
    void openWebPageWithParam(const lum::base::CStringUtf8& address, const lum::base::CStringUtf8& key,
                              const lum::base::CStringUtf8& value);
    void openWebPageWithParams(const lum::base::CStringUtf8& address, const CUrlParams& params);

    void loadBannerPage(scl::IBanner* banner);
    // Refreshes the banners' trusted-host list from the room's hosts.
    void updateTrustedHosts();

    // --- scl::IBannerEvents: commands from the room's pages only ---
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;

    // Release notes (28) and tooltip rates (29); others and failures are not used.
    void webServiceRequestComplete(int requestType, bool succeeded, const CWebServicesDataItem& result);
    // --- IWebServicesRequestorEvents: answers of the manager's own requestors only ---
    void addOwnRequestor(const CWebServicesRequestor* requestor);
    void webServiceRequestStarted(CWebServicesRequestor*, int, int) override {}
    void webServiceRequestComplete(CWebServicesRequestor* requestor, int type, int requestId, bool succeeded,
                                   const CWebServicesDataItem& result) override;
    // The tooltip exchange rates by currency key; kept for the whole run.
    static std::map<lum::base::CStringUtf8, double>& tooltipRates();

    // Reports a text to analytics as an exception (the manager sets it).
    std::function<void(const lum::base::CStringUtf8& text, bool fatal)> m_reportException;

private:
    void showAlert(scl::IBanner* banner, const lum::base::CStringUtf8& command);

    IAppWebContext* m_context;
    IAppWebPagesUi* m_ui;
    std::vector<const CWebServicesRequestor*> m_ownRequestors;
};

} // namespace Poker::cc
