/*
 * Builds web page addresses, loads banner pages and carries out the text commands those pages send
 * back. Addresses go through buildWebUrl, which adds the client's keys with appendUrlQueryPair and
 * encodes the result before the UI interface gets it. Commands enter at
 * webViewCustomCommandIssued, which checks the sending page against the room's hosts before it
 * acts. Replies to web requests count only from requestors registered beforehand with
 * addOwnRequestor.
 */
#include "clientcore/web/cappweburls.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/web/cwebservicesdataitem.h"

#include "cdm/config/cminiconfig.h"
#include "lum/logging/clogger.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <string>

using lum::base::CStringUtf8;

namespace Poker::cc
{

namespace
{

lum::base::logging::CLogger s_webUrlsLogger("CC.WebPages");

const char* const kConfirmationPrefix = "open_confirmation?";
const char* const kOpenInBrowser = "open-in-browser";
const char* const kOpenTournament = "opentournament/";
const char* const kCaption = "Kav Poker";

std::string toStd(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

CStringUtf8 fromStd(const std::string& text)
{
    return CStringUtf8(text.c_str(), text.size());
}

// Keeps empty parts, so positions stay fixed: "a//b" gives three parts with an empty one in the
// middle. An empty text gives one empty part.
std::vector<std::string> splitText(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos)
        {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

CStringUtf8 percentDecoded(const std::string& text)
{
    return CStringUtf8(QUrl::fromPercentEncoding(QByteArray(text.c_str(), static_cast<int>(text.size())))
                           .toUtf8()
                           .constData());
}

QUrl parseUrl(const CStringUtf8& url)
{
    return QUrl(QString::fromUtf8(url.c_str(), static_cast<int>(url.size())), QUrl::TolerantMode);
}

bool isHttpScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The program's own local pages and the room's pages may send commands.
bool isOwnOrRoomPage(const CStringUtf8& page, const std::vector<CStringUtf8>& hosts)
{
    // Local pages have no room host to compare, so the scheme decides for them. With an empty host
    // list only local pages get through.
    const QString scheme = parseUrl(page).scheme().toLower();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc"))
        return true;
    return isRoomAddress(page, hosts);
}

} // namespace

// Splits the url into head, query and fragment, changes the query and puts the three together
// again. Keys are compared as raw text, so a key must be encoded as it is in the url to match.
// Example: "p?a=1&b=2#x" with a=3 gives "p?a=3&b=2#x", with c=3 "p?a=1&b=2&c=3#x".
CStringUtf8 appendUrlQueryPair(const CStringUtf8& url, const CStringUtf8& key, const CStringUtf8& value)
{
    const std::string text = toStd(url);
    const std::string pair = toStd(key) + "=" + toStd(value);
    const size_t question = text.find('?');
    const size_t hash = text.find('#', question == std::string::npos ? 0 : question);
    const std::string tail = hash == std::string::npos ? std::string() : text.substr(hash);
    if (question == std::string::npos)
        return fromStd(text.substr(0, hash) + "?" + pair + tail);

    const std::string head = text.substr(0, question + 1);
    const std::string query =
        text.substr(question + 1, hash == std::string::npos ? std::string::npos : hash - question - 1);
    std::vector<std::string> parts = splitText(query, '&');
    // Checked before any key is replaced: in "a=1&a=2" the pair a=2 is found and the first a keeps
    // its 1.
    if (std::find(parts.begin(), parts.end(), pair) != parts.end())
        return url;
    const std::string wanted = toStd(key);
    bool replaced = false;
    for (std::string& part : parts)
    {
        // A part without "=" counts as a key with no value, because substr(0, npos) gives the
        // whole part. Only the first match is replaced; later parts with the same key stay.
        if (part.substr(0, part.find('=')) == wanted)
        {
            part = pair;
            replaced = true;
            break;
        }
    }
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i)
        joined += (i == 0 ? "" : "&") + parts[i];
    if (!replaced)
    {
        // An empty query ("p?") or one that ends in "&" needs no further separator.
        if (!joined.empty() && joined.back() != '&')
            joined += "&";
        joined += pair;
    }
    return fromStd(head + joined + tail);
}

CStringUtf8 decodeSlashes(const CStringUtf8& text)
{
    std::string s = toStd(text);
    for (size_t at = s.find("%2F"); at != std::string::npos; at = s.find("%2F", at + 1))
        s.replace(at, 3, "/");
    return fromStd(s);
}

CStringUtf8 joinUrl(const CStringUtf8& base, const CStringUtf8& path)
{
    if (base.empty())
        return path;
    if (path.empty())
        return base;
    std::string b = toStd(base);
    std::string p = toStd(path);
    // A bare query joins the base's own query ("…/page/?embedded=1" and "?a=b"); without one
    // it goes behind the base's path as before.
    if (p[0] == '?' && b.find('?') != std::string::npos)
        return fromStd(b.back() == '?' || b.back() == '&' ? b + p.substr(1) : b + '&' + p.substr(1));
    // Slashes at the seam are dropped from both sides and one is put back: "h/a//" and "/b" give
    // "h/a/b".
    while (!b.empty() && b.back() == '/')
        b.pop_back();
    size_t skip = 0;
    while (skip < p.size() && p[skip] == '/')
        ++skip;
    return fromStd(b + "/" + p.substr(skip));
}

// Compares whole host names, so a subdomain of a listed host does not match. Port and path play no
// part. An address without a scheme fails the http(s) test.
bool isRoomAddress(const CStringUtf8& url, const std::vector<CStringUtf8>& hosts)
{
    const QUrl parsed = parseUrl(url);
    if (!parsed.isValid() || !isHttpScheme(parsed))
        return false;
    const QString host = parsed.host().toLower();
    if (host.isEmpty())
        return false;
    return std::any_of(hosts.begin(), hosts.end(),
                       [&host](const CStringUtf8& h) {
                           return QString::fromUtf8(h.c_str(), static_cast<int>(h.size())).toLower() == host;
                       });
}

std::vector<CStringUtf8> roomHostsOf(const CMiniConfig& config, const CStringUtf8& lobbyHost)
{
    std::vector<CStringUtf8> hosts;
    const auto add = [&hosts](const CStringUtf8& url)
    {
        const QUrl parsed = parseUrl(url);
        if (!parsed.isValid() || !isHttpScheme(parsed))
            return;
        const CStringUtf8 host(parsed.host().toLower().toUtf8().constData());
        if (!host.empty() && std::find(hosts.begin(), hosts.end(), host) == hosts.end())
            hosts.push_back(host);
    };
    for (const auto& group : config.getEndpointGroups())
        for (const auto& endpoint : group.endpoints)
            add(endpoint.value);
    for (const char* key :
         {"ServicesURL", "webApiUrl", "BannerPlaceURL", "WithdrawalURL", "SuperProBattleURL"})
        add(config.getEndpointUrl(key));
    if (!lobbyHost.empty())
    {
        // The lobby comes as a bare host name, not as a url, so it bypasses add, which would drop
        // it for its missing scheme.
        const CStringUtf8 host(QString::fromUtf8(lobbyHost.c_str()).toLower().toUtf8().constData());
        if (std::find(hosts.begin(), hosts.end(), host) == hosts.end())
            hosts.push_back(host);
    }
    return hosts;
}

// Both pointers are kept but not owned, and either may be null. Without a context, addresses get
// no client keys; without a UI, page openings and commands do nothing.
CAppWebPages::CAppWebPages(IAppWebContext* context, IAppWebPagesUi* ui) : m_context(context), m_ui(ui) {}

CAppWebPages::~CAppWebPages()
{
    // Another object may have been registered since, so the entry is cleared only if it still
    // points here; left in place it would dangle.
    if (scl::IBanner::defaultEventProcessor() == this)
        scl::IBanner::setDefaultEventProcessor(nullptr);
}

// Sets one pair after another. A key already present is replaced, so a client key overrides one in
// the address, and an entry in params overrides the client's: {"locale", "de"} turns "locale=en"
// into "locale=de" in its old place.
CStringUtf8 CAppWebPages::buildWebUrl(const CStringUtf8& address, const CUrlParams& params) const
{
    // base stays fixed while url grows, so the tests below look at the caller's address and not at
    // pairs added on the way.
    const CStringUtf8 base = address.empty() ? CStringUtf8("http://localhost") : address;
    CStringUtf8 url = base;
    const auto add = [&url](const CStringUtf8& key, const CStringUtf8& value)
    { url = appendUrlQueryPair(url, percentEncoded(key), percentEncoded(value)); };
    if (m_context != nullptr)
    {
        // The session token goes to the room's own pages only.
        if (isRoomAddress(base, m_context->roomHosts()))
            add("auth", m_context->sessionAuth());
        add("channel", "clients");
        add("tz", CStringUtf8::fromInt32(m_context->utcOffsetMinutes()));
        const CStringUtf8 language = m_context->language();
        add("locale", language.empty() ? CStringUtf8("en") : language);
        const CStringUtf8 platform = m_context->platformKind();
        if (!platform.empty())
            add("client", platform);
        if (base.contains("file://"))
        {
            const CStringUtf8 services = m_context->endpointUrl("ServicesURL");
            if (!services.empty())
                add("services-url", services);
        }
        if (base.contains("widgetType="))
        {
            const CStringUtf8 webApi = m_context->endpointUrl("webApiUrl");
            if (!webApi.empty())
                add("webApiUrl", webApi);
        }
        add("design", isXPhoneLayout() ? "phone" : (isXPadLayout() ? "tablet" : "desktop"));
        add("tooltipCurrency", m_context->tooltipCurrency());
    }
    // An empty value is skipped, so params cannot be used to blank out a key set above.
    for (const auto& param : params)
        if (!param.first.empty() && !param.second.empty())
            add(param.first, param.second);

    const QUrl parsed = parseUrl(url);
    if (!parsed.isValid())
    {
        LUM_LOG_WARN(s_webUrlsLogger, "Not a valid page address: " + url);
        return url;
    }
    QString encoded = QString::fromUtf8(parsed.toEncoded(QUrl::FullyEncoded));
    // Qt leaves "@" unescaped in a query because it is legal there; "m=a@b" becomes "m=a%40b".
    encoded.replace(QLatin1Char('@'), QLatin1String("%40"));
    return CStringUtf8(encoded.toUtf8().constData());
}

CStringUtf8 CAppWebPages::getWebUrl(const CStringUtf8& url)
{
    return buildWebUrl(url, CUrlParams());
}

CStringUtf8 CAppWebPages::appendUrlQuery(const CStringUtf8& url, const CStringUtf8& key,
                                         const CStringUtf8& value)
{
    return appendUrlQueryPair(url, key, value);
}

void CAppWebPages::openWebPage(const CStringUtf8& address)
{
    openWebPageWithParams(address, CUrlParams());
}

void CAppWebPages::openWebPageWithParam(const CStringUtf8& address, const CStringUtf8& key,
                                        const CStringUtf8& value)
{
    openWebPageWithParams(address, CUrlParams{{key, value}});
}

void CAppWebPages::openWebPageWithParams(const CStringUtf8& address, const CUrlParams& params)
{
    if (m_ui != nullptr)
        m_ui->openExternalUrl(buildWebUrl(address, params));
}

void CAppWebPages::updateTrustedHosts()
{
    if (m_context != nullptr)
        scl::IBanner::setTrustedHosts(m_context->roomHosts());
}

// Picks the address by precedence: m_url if it has a scheme, else m_baseUrl joined with m_url,
// else a configured endpoint joined with m_url. The result is stored in m_currentUrl before the UI
// is called, since navigateBanner goes to the banner's current address.
void CAppWebPages::loadBannerPage(scl::IBanner* banner)
{
    if (banner == nullptr || m_ui == nullptr || !m_ui->bannerWindowExists(banner))
        return;
    updateTrustedHosts();
    CStringUtf8 address;
    if (!scl::IBanner::urlScheme(banner->m_url).empty())
        address = banner->m_url;
    else if (!banner->m_baseUrl.empty())
        address = joinUrl(banner->m_baseUrl, banner->m_url);
    else if (!banner->m_url.empty() || !banner->m_urlOptionsKey.empty())
    {
        const CStringUtf8 key =
            banner->m_urlOptionsKey.empty() ? CStringUtf8("BannerPlaceURL") : banner->m_urlOptionsKey;
        address = joinUrl(m_context != nullptr ? m_context->endpointUrl(key) : CStringUtf8(), banner->m_url);
    }
    // An empty address must not reach buildWebUrl, which would turn it into a localhost page; left
    // empty, it can lead to the local page below.
    if (!address.empty())
    {
        const CUrlParams params = banner->m_params;
        address = buildWebUrl(address, params);
    }
    if (address != banner->m_currentUrl)
        banner->m_currentUrl = address;
    if (!scl::IBanner::urlScheme(banner->m_currentUrl).empty())
        m_ui->navigateBanner(banner);
    else
        m_ui->loadBannerLocalPage(banner);
}

// The result does not tell whether the command was carried out: "open-tickets" does its work and
// returns false, just as a refused command does.
bool CAppWebPages::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    if (m_ui == nullptr)
        return false;
    // Judged by the page shown at this moment, not by m_currentUrl, as the banner may have moved
    // on since it was loaded.
    const CStringUtf8 page = m_ui->bannerPageUrl(banner);
    if (!isOwnOrRoomPage(page, m_context != nullptr ? m_context->roomHosts() : std::vector<CStringUtf8>()))
    {
        LUM_LOG_WARN(s_webUrlsLogger, "Page command refused from a page outside the room: " + page);
        return false;
    }
    // Runs after the new window has been opened, because calls such as openLuckySpin still take
    // the banner.
    const auto closeBanneredForm = [this, banner]
    {
        if (m_ui->hasClosableBanneredForm(banner))
            m_ui->closeBanneredForm(banner);
    };
    if (command == "open-luckyspin" || command == "open-luckyspin-lite")
    {
        m_ui->openLuckySpin(banner, command == "open-luckyspin-lite");
        closeBanneredForm();
        return true;
    }
    if (command == "open-client-support")
    {
        m_ui->runSupportDialog(banner);
        return true;
    }
    if (command == "close-app")
    {
        m_ui->quitApplication();
        return true;
    }
    if (command == "open-superprobattle")
    {
        const CStringUtf8 address =
            getWebUrl(m_context != nullptr ? m_context->endpointUrl("SuperProBattleURL") : CStringUtf8());
        // Not owned by the form (false), as the form is closed right after.
        m_ui->openBanneredDialog(banner, "/super-pro-battle", address, false);
        closeBanneredForm();
        return false;
    }
    if (command == "open-tickets")
    {
        m_ui->openTicketsDialog(banner);
        closeBanneredForm();
        return false;
    }
    if (command.startsWith(kOpenTournament))
    {
        // "opentournament/<id>": the tournament's lobby; the page's form makes room for it.
        const std::string id = toStd(command).substr(std::char_traits<char>::length(kOpenTournament));
        // At most ten digits keep std::stoull from overflowing and throwing. Ten digits can still
        // exceed 32 bits, so "4294967296" passes here and is refused by the range test. A
        // malformed id becomes 0 and is refused there too.
        const bool digits = !id.empty() && id.size() <= 10 &&
                            std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
        const unsigned long long value = digits ? std::stoull(id) : 0;
        if (value == 0 || value > UINT32_MAX)
        {
            LUM_LOG_WARN(s_webUrlsLogger, "Malformed page command: " + command);
            return false;
        }
        if (!m_ui->openTournamentLobby(static_cast<uint32_t>(value)))
        {
            LUM_LOG_WARN(s_webUrlsLogger, "No lobby opened for the page command: " + command);
            return false;
        }
        closeBanneredForm();
        return true;
    }
    if (command.startsWith(kConfirmationPrefix))
    {
        // The page's own pairs, decoded and encoded again so they cannot change the address.
        std::string address =
            toStd(getWebUrl(m_context != nullptr ? m_context->endpointUrl("WithdrawalURL") : CStringUtf8()));
        const std::string rest = toStd(command).substr(std::char_traits<char>::length(kConfirmationPrefix));
        // Pairs are appended, not set: a key the client has already put in stays, and the page's
        // pair follows it.
        for (const std::string& pair : splitText(rest, '&'))
        {
            if (pair.empty())
                continue;
            const size_t equals = pair.find('=');
            // Without "=" the whole pair is the key, so "k" ends up as "k=", while "=x" is dropped
            // for its empty key.
            const CStringUtf8 key = percentDecoded(pair.substr(0, equals));
            if (key.empty())
                continue;
            const CStringUtf8 value =
                equals == std::string::npos ? CStringUtf8() : percentDecoded(pair.substr(equals + 1));
            address += "&" + toStd(percentEncoded(key)) + "=" + toStd(percentEncoded(value));
        }
        // The form stays open here and owns the dialog, hence true.
        m_ui->openBanneredDialog(banner, "/cash-out-confirmation", fromStd(address), true);
        return false;
    }
    if (command == "close_parent")
    {
        if (m_ui->hasClosableBanneredForm(banner))
            m_ui->closeBanneredFormParent(banner);
        return false;
    }
    if (command.startsWith(kOpenInBrowser))
    {
        // Expects "open-in-browser/1/address". The address must have its own slashes
        // percent-encoded, because a bare one would make more than three parts.
        const std::vector<std::string> parts = splitText(toStd(command), '/');
        if (parts.size() != 3)
        {
            LUM_LOG_WARN(s_webUrlsLogger, "Malformed page command: " + command);
            return false;
        }
        const CStringUtf8 address = percentDecoded(parts[2]);
        const QUrl parsed = parseUrl(address);
        if (!parsed.isValid() || !isHttpScheme(parsed) || parsed.host().isEmpty())
        {
            LUM_LOG_WARN(s_webUrlsLogger, "Only http and https pages open in the browser: " + address);
            return false;
        }
        // Goes through the usual builder, so the client keys are added, with the session token
        // only for a room host.
        openWebPage(address);
        if (parts[1] == "1")
            closeBanneredForm();
        return false;
    }
    if (command.startsWith("alert"))
    {
        showAlert(banner, command);
        return true;
    }
    LUM_LOG_INFO(s_webUrlsLogger, "Page command ignored: " + command);
    return false;
}

// Reads "alert/text/caption/kind", of which caption and kind may be left out. A slash inside text
// or caption must come as "%2F", since "/" separates the parts. m_ui is used unchecked here;
// webViewCustomCommandIssued has tested it.
void CAppWebPages::showAlert(scl::IBanner* banner, const CStringUtf8& command)
{
    const std::vector<std::string> parts = splitText(toStd(command), '/');
    if (parts.size() < 2)
        return;
    const CStringUtf8 text = decodeSlashes(fromStd(parts[1]));
    // The default applies only when the part is absent; "alert/x//error" shows an empty caption.
    const CStringUtf8 caption = parts.size() < 3 ? CStringUtf8(kCaption) : decodeSlashes(fromStd(parts[2]));
    const std::string kind = parts.size() < 4 ? std::string("info") : parts[3];
    if (kind == "warning")
        m_ui->showAlert(banner, IAppWebPagesUi::alertWarning, text, caption);
    else if (kind == "error")
    {
        // Reported before the box is shown, because the box blocks until the player closes it.
        if (m_reportException)
            m_reportException(text, false);
        m_ui->showAlert(banner, IAppWebPagesUi::alertError, text, caption);
    }
    else if (kind == "question")
    {
        // Blocks until the player answers; the page then learns the outcome through the script,
        // for example "window.processYesNoAlertResult( true );".
        const bool yes = m_ui->showAlert(banner, IAppWebPagesUi::alertQuestion, text, caption);
        m_ui->runBannerScript(banner, CStringUtf8("window.processYesNoAlertResult( ") +
                                          (yes ? "true" : "false") + " );");
    }
    else
        m_ui->showAlert(banner, IAppWebPagesUi::alertInformation, text, caption);
}

void CAppWebPages::webServiceRequestComplete(int requestType, bool succeeded,
                                             const CWebServicesDataItem& result)
{
    if (!succeeded)
        return;
    if (requestType == kRequestReleaseNotes)
    {
        // The first entry of the "notes" list.
        const CStringUtf8 html = result.item("data").item("notes").item("0").itemValue("html");
        // A reply without these nodes also ends up here as an empty text. The version is then not
        // stored as shown.
        if (!html.empty() && m_ui != nullptr)
        {
            m_ui->showReleaseNotes(html);
            // The notes of a version show once: the next login of this version asks no more.
            CAppSettings().setString(kReleaseNotesShownKey, getClientVersion());
        }
    }
    else if (requestType == kRequestTooltipRates)
    {
        std::map<CStringUtf8, double>& rates = tooltipRates();
        for (const auto& rate : result.item("data").item("rates").items)
        {
            bool ok = false;
            const double value = QString::fromUtf8(rate.second.value.c_str()).trimmed().toDouble(&ok);
            rates[rate.first] = ok ? value : 0.0;
        }
    }
}

// The pointer is only compared, never used to reach the object. Null is turned away, so a null
// sender can match no entry later.
void CAppWebPages::addOwnRequestor(const CWebServicesRequestor* requestor)
{
    if (requestor != nullptr &&
        std::find(m_ownRequestors.begin(), m_ownRequestors.end(), requestor) == m_ownRequestors.end())
        m_ownRequestors.push_back(requestor);
}

void CAppWebPages::webServiceRequestComplete(CWebServicesRequestor* requestor, int type, int /*requestId*/,
                                             bool succeeded, const CWebServicesDataItem& result)
{
    if (std::find(m_ownRequestors.begin(), m_ownRequestors.end(), requestor) == m_ownRequestors.end())
        return;
    webServiceRequestComplete(type, succeeded, result);
}

// The map is created on the first call and shared by all instances; callers hold a reference and
// see later updates.
std::map<CStringUtf8, double>& CAppWebPages::tooltipRates()
{
    static std::map<CStringUtf8, double> rates;
    return rates;
}

} // namespace Poker::cc
