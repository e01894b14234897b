/*
 * Runs a message panel with a countdown and acts on the links in its text. A clicked link is
 * either a web address, handed on for opening, or a command that is parsed into a cashier,
 * tournament or table request. Tournaments and tables first go into pending lists, because their
 * data may still have to come from the server. Requests go out when the needed server is
 * connected, and the later update notification opens the window and drops the entry. Everything
 * outside the panel is reached through one services interface, which can be replaced.
 */
#include "forms/messages/ccustomtextmessagepanel.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/stores/cactiveservers.h"
#include "cdm/stores/cgameservers.h"
#include "cdm/stores/cserverref.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/iappsession.h"
#include "clientcore/web/cappweburls.h"
#include "forms/messages/ccustomtextmessagepanelimpl.h"
#include "forms/messages/customtextservices.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfopermanent.h"
#include "records/tournament/ctournamentinfo.h"

#include <QColor>
#include <QString>
#include <QUrl>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_customTextLogger("Forms.CustomText");
// Not owned. While it is null, of() falls back to the services built on the data model.
ICustomTextServices* s_customTextServices = nullptr;

// These kinds must match the ones the data model files its requests under, or the pending checks
// find nothing and the same request is sent again.
constexpr int kCustomTextTournamentInfoRequest = 48;
constexpr int kCustomTextTablesListRequest = 15;
constexpr int32_t kCustomTextServerConnected = 4;

// A field of the command as a number; missing, empty or no number gives 0.
template <typename N> N customTextField(const QStringList& fields, int index)
{
    if (index >= fields.size())
        return 0;
    bool ok = false;
    // The whole field must be a decimal number: "12" gives 12 and "010" gives 10, but "12abc" and
    // "0x10" give 0.
    const qlonglong value = fields[index].toLongLong(&ok, 10);
    return ok ? N(value) : N(0);
}

// The data model's and the running manager's answers; "nothing" without them.
class CDataModelCustomTextServices : public ICustomTextServices
{
public:
    explicit CDataModelCustomTextServices(cdm::CClientDataModel* model) : m_model(model) {}

    bool hasTournament(uint32_t tournamentId) override
    {
        // A returned record counts only when it carries the id that was asked for.
        return m_model && m_model->tournamentsStore()->getTournamentInfo(tournamentId).m_id == tournamentId;
    }
    bool isTournamentInfoPending(uint32_t tournamentId) override
    {
        return m_model && m_model->hasPendingRequestWithField(kCustomTextTournamentInfoRequest, tournamentId,
                                                              "tournamentId", 0);
    }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->requestLobbyTournamentInfo(tournamentId, requester);
    }
    bool isTournamentServerConnected(uint32_t tournamentId) override
    {
        return m_model && m_model->gameServers().isTournamentServerConnected(tournamentId);
    }
    void showTournamentLobby(uint32_t tournamentId) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        if (!manager || !manager->sessionUi() || !m_model)
            return;
        // Read from the stored record, so the tournament's data should have arrived first;
        // handleLinkNotification checks hasTournament before it calls this.
        const bool registered =
            m_model->tournamentsStore()->getTournamentInfo(tournamentId).m_playerRegistered;
        if (!manager->sessionUi()->createTournamentLobby(tournamentId, registered))
            LUM_LOG_INFO(s_customTextLogger, "No tournament lobby opened, tournament ID = " +
                                                 CStringUtf8::fromUInt32(tournamentId));
    }
    bool tableInfo(uint32_t tableId, Poker::CTableInfo& out) override
    {
        // On false, out is left untouched.
        if (!m_model || !m_model->tablesStore()->hasTable(tableId))
            return false;
        out = m_model->tablesStore()->getTableInfo(tableId);
        return true;
    }
    std::vector<Poker::CTableInfo> tables(int32_t gameType) override
    {
        return m_model ? m_model->tablesStore()->getTables(gameType) : std::vector<Poker::CTableInfo>();
    }
    int32_t gameServerStateForGameType(int32_t gameType) override
    {
        // Without a model the answer is 0, which differs from the connected value 4, so no tables
        // list is requested.
        return m_model ? m_model->activeServers().findGameServerForGameType(gameType).connectionState : 0;
    }
    bool isTablesListPending(int32_t gameType) override
    {
        return m_model &&
               m_model->hasPendingRequestWithField(kCustomTextTablesListRequest, gameType, "gameType", 0);
    }
    void requestTablesList(int32_t gameType, const void* requester) override
    {
        if (m_model)
            m_model->requestTablesList(gameType, false, requester);
    }
    void openTableWindow(const Poker::CTableInfo& table) override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
    }
    std::shared_ptr<void> referenceServer(uint32_t objectId, int kind) override
    {
        if (!m_model)
            return nullptr;
        // The shared_ptr<void> hides the type but still destroys the CServerRef properly when its
        // last holder lets go.
        return std::make_shared<cdm::CServerRef>(m_model->gameServers().referenceFor(objectId, kind));
    }
    void openCashier() override
    {
        const CTableWindowFactory& factory = tableWindowFactory();
        if (factory.cashier)
            factory.cashier(0, CStringUtf8());
        else
            LUM_LOG_INFO(s_customTextLogger, "A cashier link, but the program has no cashier");
    }
    void openWebPage(const CStringUtf8& url) override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->webPages().openWebPage(url);
    }
    bool applicationCommand(const CStringUtf8& command) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // Runs only when the panel has not handled the command itself; without a manager the
        // command counts as unhandled.
        return manager && manager->webPages().webViewCustomCommandIssued(nullptr, command);
    }

private:
    cdm::CClientDataModel* m_model;
};

} // namespace

void ICustomTextServices::install(ICustomTextServices* services)
{
    // The caller keeps ownership and must install null before its object goes away; null brings
    // back the default services.
    s_customTextServices = services;
}

ICustomTextServices& ICustomTextServices::of(cdm::IClientSessionState* session)
{
    if (s_customTextServices)
        return *s_customTextServices;
    static cdm::CClientDataModel* s_model = nullptr;
    static std::unique_ptr<CDataModelCustomTextServices> s_services;
    // A session that is not a CClientDataModel gives a null model, and the services then answer
    // "nothing".
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    // The first test is needed because a null model on the first call equals the initial s_model.
    // A call with a different model replaces the object, which ends references returned earlier,
    // so callers fetch the services anew for each operation instead of storing them.
    if (!s_services || s_model != model)
    {
        s_model = model;
        s_services = std::make_unique<CDataModelCustomTextServices>(model);
    }
    return *s_services;
}

gui::IPokerPanel* CCustomTextMessagePanelBase::create(int subsystem, cdm::IClientSessionState* dataModel,
                                                      cc::CNotificationPump* pump,
                                                      gui::CPokerDialogsHolder* owner, uint32_t tableId,
                                                      const CStringUtf8& text, int seconds, bool animated)
{
    // The same panel is built over two different base classes, chosen by the subsystem. The result
    // comes from a plain new and the caller takes it over; other subsystem values give null.
    if (subsystem == 0)
        return new CCustomTextMessagePanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, owner, tableId, text,
                                                                       seconds, animated);
    if (subsystem == 1)
        return new CCustomTextMessagePanelImpl<gui::CQuickPokerPanel>(dataModel, pump, owner, tableId, text,
                                                                      seconds, animated);
    return nullptr;
}

// A duration below 1, such as 0 or -5, is replaced by kDefaultSeconds; 1 and above are kept. The
// panel takes over both controls.
CCustomTextMessagePanelBase::CCustomTextMessagePanelBase(cdm::IClientSessionState* dataModel,
                                                         uint32_t tableId, const CStringUtf8& text,
                                                         int seconds, bool animated,
                                                         std::unique_ptr<scl::IStatic> textStatic,
                                                         std::unique_ptr<scl::IButton> closeButton)
    : m_session(dataModel), m_tableId(tableId), m_text(text),
      m_secondsLeft(seconds < 1 ? kDefaultSeconds : seconds), m_animated(animated),
      m_textStatic(std::move(textStatic)), m_closeButton(std::move(closeButton))
{
}

CCustomTextMessagePanelBase::~CCustomTextMessagePanelBase() = default;

// Meant to be called once per second. The value before the decrement decides: starting from 2, the
// first call leaves 1 and returns false, the second leaves 0 and returns true, so a panel given n
// seconds ends on the nth call.
bool CCustomTextMessagePanelBase::countDown()
{
    const int before = m_secondsLeft;
    --m_secondsLeft;
    return before <= 1;
}

CStringUtf8 CCustomTextMessagePanelBase::shownText(const gui::CResLoader& loader, const CStringUtf8& path,
                                                   const CStringUtf8& text)
{
    CStringUtf8 value;
    if (!loader.getAttribute(path + "/link", "color", value))
        return text;
    // Only a colour the parser accepts goes into the style, written back in its own form.
    const QColor colour(QString::fromUtf8(value.c_str()).trimmed());
    if (!colour.isValid())
    {
        LUM_LOG_WARN(s_customTextLogger, "The skin's link colour is not a colour: " + value);
        return text;
    }
    // name() writes the colour as "#rrggbb", so a skin value of "red" reaches the style as
    // "#ff0000" and no other skin text gets into the markup.
    return CStringUtf8("<style type=\"text/css\">a { color: ") + colour.name().toUtf8().constData() +
           "; }</style>" + text;
}

bool CCustomTextMessagePanelBase::linkActivated(scl::IStatic* /*sender*/, const CStringUtf8& link)
{
    const QString url = QString::fromUtf8(link.c_str()).trimmed();
    if (url.startsWith(QLatin1String("poker://"), Qt::CaseInsensitive))
    {
        QString command = QUrl::fromPercentEncoding(url.mid(8).toUtf8());
        while (command.endsWith(QLatin1Char('/')))
            command.chop(1);
        const CStringUtf8 text(command.toUtf8().constData());
        // The panel tries the command first and the application second; the log line is written
        // only when both decline.
        if (!webViewCustomCommandIssued(nullptr, text) &&
            !ICustomTextServices::of(m_session).applicationCommand(text))
            LUM_LOG_INFO(s_customTextLogger, "A room message's command nobody handles: " + text);
        return true;
    }
    // Only web pages leave for the browser; the address gets the session only for the room's hosts.
    const QString scheme = QUrl(url).scheme().toLower();
    // A link without a scheme has an empty one here and is ignored like the other kinds.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        ICustomTextServices::of(m_session).openWebPage(CStringUtf8(url.toUtf8().constData()));
    else
        LUM_LOG_WARN(s_customTextLogger, "A room message's link of another kind is ignored: " + link);
    // Each path returns true, so even an ignored link is reported as handled.
    return true;
}

bool CCustomTextMessagePanelBase::webViewCustomCommandIssued(scl::IBanner* /*banner*/,
                                                             const CStringUtf8& command)
{
    const QString original = QString::fromUtf8(command.c_str());
    // Letters A to Z lowered only; the numbers are read from the command itself.
    QString lowered = original;
    for (QChar& c : lowered)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    const bool tournament = lowered.startsWith(QLatin1String("tournament/"));
    const bool table = lowered.startsWith(QLatin1String("table/"));
    ICustomTextServices& services = ICustomTextServices::of(m_session);
    if (!tournament && !table)
    {
        // Only the beginning is compared, so text after "cashier" is accepted and ignored.
        // Returning false lets linkActivated offer the command to the application.
        if (!lowered.startsWith(QLatin1String("cashier")))
            return false;
        services.openCashier();
        return true;
    }
    // The 11 and 6 are the lengths of "tournament/" and "table/". For a table the fields are table
    // id, tournament id and game type: "table/12/34" means table 12 of tournament 34, and
    // "table/12/0/65" means cash table 12 of game type 65.
    const QStringList fields = original.mid(tournament ? 11 : 6).split(QLatin1Char('/'));
    const int32_t d = customTextField<int32_t>(fields, 0);
    const int32_t e = customTextField<int32_t>(fields, 1);
    const uint32_t c = customTextField<uint32_t>(fields, 2);
    // Without a usable id there is nothing to open, yet the command is known, so it is not passed
    // on.
    if (d == 0)
        return true;
    // This class is not a dialog itself, so the cast goes through the object's dialog side to its
    // notification sink. The conversion to void* loses the type, so the pointer must be the sink's
    // own address; processPendingLinks builds it in the same way.
    const void* requester =
        static_cast<const cc::IQueuedNotificationSink*>(dynamic_cast<const gui::IPokerDialog*>(this));
    if (tournament)
    {
        // Recorded before the request goes out, so an update that arrives during the call already
        // finds the entry.
        m_pendingTournaments.push_back(uint32_t(d));
        services.requestLobbyTournamentInfo(uint32_t(d), requester);
        return true;
    }
    if (e != 0)
    {
        // The tournament id comes first in this pair, while the cash pair below starts with the
        // table id.
        m_pendingTournamentTables.emplace_back(uint32_t(e), uint32_t(d));
        // The panel keeps the reference for the server the link needs. Kind 1 goes with a
        // tournament id, kind 0 with a cash table id.
        m_serverRefs.push_back(services.referenceServer(uint32_t(e), 1));
        // Sends the request at once if the server is already connected; otherwise the entry waits
        // for the next ntConnected.
        processPendingLinks();
        return true;
    }
    // Cash tables are listed by game type, so a table id without one cannot be looked up and the
    // link does nothing.
    if (c != 0)
    {
        m_pendingCashTables.emplace_back(uint32_t(d), int32_t(c));
        m_serverRefs.push_back(services.referenceServer(uint32_t(d), 0));
        processPendingLinks();
    }
    return true;
}

// Only sends requests; entries stay in the lists until handleLinkNotification deals with them. It
// can therefore be called repeatedly, and the pending checks keep it from repeating a request that
// is still unanswered.
void CCustomTextMessagePanelBase::processPendingLinks()
{
    ICustomTextServices& services = ICustomTextServices::of(m_session);
    const void* requester =
        static_cast<const cc::IQueuedNotificationSink*>(dynamic_cast<const gui::IPokerDialog*>(this));
    for (const auto& [tournamentId, tableId] : m_pendingTournamentTables)
        if (services.isTournamentServerConnected(tournamentId) &&
            !services.isTournamentInfoPending(tournamentId))
            services.requestLobbyTournamentInfo(tournamentId, requester);
    for (const auto& [tableId, gameType] : m_pendingCashTables)
        if (services.gameServerStateForGameType(gameType) == kCustomTextServerConnected &&
            !services.isTablesListPending(gameType))
            services.requestTablesList(gameType, requester);
}

void CCustomTextMessagePanelBase::handleLinkNotification(const cdm::CNotification* notification)
{
    ICustomTextServices& services = ICustomTextServices::of(m_session);
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
    {
        const uint32_t tournamentId = notification->getObjectId();
        // An update can name a tournament whose record is not in the store; the entries then go on
        // waiting.
        if (!services.hasTournament(tournamentId))
            break;
        // The entry is erased before the lobby is shown, so a notification raised meanwhile does
        // not open it again. The search starts over each time because erasing invalidates the
        // iterator; a link clicked twice has two entries and asks for the lobby twice.
        while (true)
        {
            const auto it = std::find(m_pendingTournaments.begin(), m_pendingTournaments.end(), tournamentId);
            if (it == m_pendingTournaments.end())
                break;
            m_pendingTournaments.erase(it);
            services.showTournamentLobby(tournamentId);
        }
        // Tables can only be opened with the tournament's server connected; until then their
        // entries stay for a later update.
        if (!services.isTournamentServerConnected(tournamentId))
            break;
        std::vector<std::pair<uint32_t, uint32_t>> kept;
        for (const auto& pending : m_pendingTournamentTables)
        {
            if (pending.first != tournamentId)
            {
                kept.push_back(pending);
                continue;
            }
            // Entries of this tournament are dropped whether or not their table is found, so a
            // table that does not exist does not wait forever.
            Poker::CTableInfo table;
            if (services.tableInfo(pending.second, table) && table.m_tableId == pending.second)
                services.openTableWindow(table);
        }
        m_pendingTournamentTables = std::move(kept);
        break;
    }
    case cdm::CNotification::ntTablesListUpdated:
    {
        const int32_t gameType = notification->getIntParam();
        if (gameType == 0)
            break;
        // Fetched once, and each waiting entry is compared with this same list.
        const std::vector<Poker::CTableInfo> listed = services.tables(gameType);
        std::vector<std::pair<uint32_t, int32_t>> kept;
        for (const auto& pending : m_pendingCashTables)
        {
            // With {12, 65} and {13, 78} waiting, an update for game type 65 opens table 12 if it
            // is listed and drops the entry either way, while {13, 78} is kept.
            if (pending.second != gameType)
            {
                kept.push_back(pending);
                continue;
            }
            const auto found =
                std::find_if(listed.begin(), listed.end(),
                             [&pending](const Poker::CTableInfo& t) { return t.m_tableId == pending.first; });
            if (found != listed.end())
                services.openTableWindow(*found);
        }
        m_pendingCashTables = std::move(kept);
        break;
    }
    case cdm::CNotification::ntConnected:
        // The new connection may be the one a waiting link needs, so the requests held back so far
        // are tried again.
        processPendingLinks();
        break;
    default:
        break;
    }
}

} // namespace Poker::forms
