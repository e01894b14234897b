#include "forms/tournamentlobby/ctournamentlobby.h"

#include "cdm/cnotification.h"
#include "cdm/customtext.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/tournamentlobby/ctournamentinfodialog.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbyhelpers.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "forms/tournamentregistration/gridcells.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "gui/base/cresloader.h"
#include "gui/cpokerdialogsholder.h"
#include "logic/textutils.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/tournament/cgrantticketinfo.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/ctournamentplayerscomparator.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/tournamentprizelines.h"
#include "utils/tournamentslistpresentationmanager.h"
#include "utils/ttfiltertournaments.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QRect>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <random>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using namespace tournamentlobby;

namespace
{

lum::base::logging::CLogger s_lobbyLogger("Forms.TournamentLobby");

// The static paths below "/tournlobby", with the text id set at load (none: empty).
struct CStaticEntry
{
    const char* path;
    const char* textId;
    unsigned flags;
    bool optional;
};

const CStaticEntry kStatics[] = {
    {"/lsttables_bg", nullptr, 0x40, false},
    {"/lstdetails_bg", nullptr, 0x40, false},
    {"/lstsatellites_bg", nullptr, 0x40, true},
    {"/st_tournament", "dlg.tournament-lobby.st-tournament", 0, false},
    {"/lblinfotourncomment", nullptr, 0, false},
    {"/lblinfotournid", nullptr, 0, false},
    {"/lblinfotournname", nullptr, 0, false},
    {"/lblinfotournname_bntyreward", nullptr, 0, true},
    {"/lblinfotourngame", nullptr, 0, false},
    {"/lblinfotournstate", nullptr, 0, false},
    {"/lblinfotournbuyin", nullptr, 0, false},
    {"/lblprizepool", nullptr, 0, false},
    {"/lblprizepoolcap", "dlg.tournament-lobby.lbl-prize-pool", 0, false},
    {"/lblprizepoolimg", nullptr, 0, false},
    {"/lblregprizepool", nullptr, 0, false},
    {"/lblregprizepoolcap", "dlg.tournament-lobby.lbl-reg-prize-pool", 0, false},
    {"/lblbountyprizepool", nullptr, 0, false},
    {"/lblbountyprizepoolcap", "dlg.tournament-lobby.lbl-bounty-prize-pool", 0, false},
    {"/lblprizeplacesnum", nullptr, 0, false},
    {"/lblprizeplacesnumcap", "dlg.tournament-lobby.lbl-prize-places-num", 0, false},
    {"/lblprizedistributioninfo", nullptr, 0, true},
    {"/lbltourntitle", nullptr, 0, true},
    {"/lblcapresultslist", nullptr, 0, false},
    {"/lblcaptableslist", "dlg.tournament-lobby.lbl-tables-list", 0x40, false},
    {"/lblcapplayerslist", "dlg.tournament-lobby.lbl-players-list", 0x40, false},
    {"/lblcapsatelliteslist", nullptr, 0x40, true},
    {"/lbltables", nullptr, 0, false},
    {"/lblcaptables", "dlg.tournament-lobby.lbl-tables", 0, false},
    {"/lblonline", nullptr, 0, false},
    {"/lblcaponline", "dlg.tournament-lobby.lbl-online", 0, false},
    {"/lblseated", nullptr, 0, false},
    {"/lblcapseated", "dlg.tournament-lobby.lbl-seated", 0, false},
    {"/lbltime", nullptr, 0, false},
    {"/lblcaptime", "dlg.tournament-lobby.lbl-time", 0, false},
    {"/lblstackstipimg", nullptr, 0x40, true},
    {"/lblrebuystipimg", nullptr, 0x40, true},
    {"/lblprogressknockimg", nullptr, 0x40, true},
};

} // namespace

CTournamentLobby::CTournamentLobby(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                   uint32_t tournamentId, gui::CPokerDialogsHolder* holder)
    : gui::CWidgetPokerDialog(session, pump, holder, true), m_tournamentId(tournamentId),
      m_updateInterval(tournamentLobbyServices().updateIntervalMs("TournamentTablesUpdateInterval", 30)),
      m_infoTable(this, tournamentId)
{
    for (std::unique_ptr<scl::CGrid>* grid :
         {&m_lstTables, &m_lstDetails, &m_lstSatellites, &m_lstPlayers, &m_lstPrize, &m_lstPrizeBounty,
          &m_lstPrizeDistribution, &m_lstInfo})
        *grid = std::make_unique<scl::CGrid>(this);
    for (std::unique_ptr<scl::IButton>* b :
         {&m_btnGoTo, &m_btnRegister, &m_btnUnregister, &m_btnTakeSeat, &m_btnReentry, &m_btnCashier,
          &m_btnLobby, &m_btnPlayerInfo, &m_btnTournamentInfo, &m_btnClose})
        b->reset(scl::IButton::createInstance(0, this));
    m_chkSatellitesInReg.reset(scl::ICheckBox::createInstance(0, this));
    m_bannerAnonce.reset(scl::IBanner::createInstance(0));
    for (const CStaticEntry& entry : kStatics)
        m_statics.emplace_back(entry.path,
                               std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(0, nullptr)));
    m_reconnectDelaySeconds = []
    {
        static std::mt19937 random{std::random_device{}()};
        return static_cast<int>(std::lround(std::uniform_real_distribution<double>(2.0, 5.0)(random)));
    };
}

CTournamentLobby::~CTournamentLobby()
{
    if (m_holdingServer)
        tournamentLobbyServices().releaseTournamentServer(this);
    destroyWindow();
}

gui::IPokerDialog* CTournamentLobby::open(uint32_t tournamentId, gui::CPokerDialogsHolder& holder)
{
    const CStringUtf8 id = gui::CPokerDialogsHolder::makeDialogId(tournamentId);
    if (gui::IPokerDialog* existing = holder.findPokerDialog(id, true))
        return existing;
    // A skin with the combined lobby's node is served by that lobby, not by this window.
    if (clientResLoader().hasNode("/tournamentlobbydialog"))
    {
        LUM_LOG_INFO(s_lobbyLogger, "The skin asks for the combined tournament lobby, tournament ID = " +
                                        decimal(tournamentId));
        return nullptr;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ITournamentLobbyServices& services = tournamentLobbyServices();
    auto* lobby = new CTournamentLobby(services.session(), services.pump(), tournamentId, &holder);
    lobby->createTopLevelForm(nullptr);
    QApplication::restoreOverrideCursor();
    if (!lobby->isWindow())
    {
        delete lobby;
        return nullptr;
    }
    gui::IPokerDialog* shown = holder.findPokerDialog(id, false);
    if (shown == nullptr)
        shown = lobby;
    if (auto* form = dynamic_cast<scl::IForm*>(shown))
    {
        scl::WIN(form)->showWindow(true);
        form->bringToFront();
    }
    return shown;
}

CStringUtf8 CTournamentLobby::placementKey() const
{
    return gui::CPokerDialogsHolder::makeDialogId(m_tournamentId);
}

gui::CResLoader& CTournamentLobby::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTournamentLobby::stringBundle() const
{
    return clientStrings();
}

void CTournamentLobby::destroyWindow()
{
    releaseSatelliteButtons();
    for (scl::CGrid* grid :
         {m_lstTables.get(), m_lstDetails.get(), m_lstSatellites.get(), m_lstPlayers.get(), m_lstPrize.get(),
          m_lstPrizeBounty.get(), m_lstPrizeDistribution.get(), m_lstInfo.get()})
        if (grid && grid->isWindow())
            grid->destroyWindow();
    for (scl::IButton* b : {m_btnGoTo.get(), m_btnRegister.get(), m_btnUnregister.get(), m_btnTakeSeat.get(),
                            m_btnReentry.get(), m_btnCashier.get(), m_btnLobby.get(), m_btnPlayerInfo.get(),
                            m_btnTournamentInfo.get(), m_btnClose.get()})
        if (b && scl::WIN(b)->isWindow())
            scl::WIN(b)->destroyWindow();
    if (m_chkSatellitesInReg && scl::WIN(m_chkSatellitesInReg.get())->isWindow())
        scl::WIN(m_chkSatellitesInReg.get())->destroyWindow();
    for (auto& entry : m_statics)
        if (scl::WIN(entry.second.get())->isWindow())
            scl::WIN(entry.second.get())->destroyWindow();
    for (scl::IBanner* b : {m_bannerAnonce.get(), banner(), secondBanner()})
        if (b && scl::WIN(b)->isWindow())
            scl::WIN(b)->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

scl::IButton* CTournamentLobby::button(int controlId) const
{
    for (scl::IButton* b : {m_btnGoTo.get(), m_btnRegister.get(), m_btnUnregister.get(), m_btnTakeSeat.get(),
                            m_btnReentry.get(), m_btnCashier.get(), m_btnLobby.get(), m_btnPlayerInfo.get(),
                            m_btnTournamentInfo.get(), m_btnClose.get()})
        if (scl::WIN(b)->isWindow() && scl::WIN(b)->ctrlID() == controlId)
            return b;
    return nullptr;
}

scl::CGrid* CTournamentLobby::grid(int controlId) const
{
    for (scl::CGrid* g :
         {m_lstTables.get(), m_lstDetails.get(), m_lstSatellites.get(), m_lstPlayers.get(), m_lstPrize.get(),
          m_lstPrizeBounty.get(), m_lstPrizeDistribution.get(), m_lstInfo.get()})
        if (g->isWindow() && g->ctrlID() == controlId)
            return g;
    return nullptr;
}

scl::IStatic* CTournamentLobby::label(const char* path) const
{
    for (const auto& entry : m_statics)
        if (std::string(entry.first) == path)
            return scl::WIN(entry.second.get())->isWindow() ? entry.second.get() : nullptr;
    return nullptr;
}

// --- skin ------------------------------------------------------------------------------------

void CTournamentLobby::loadGridWithTitles(scl::CGrid& grid, int id, const char* path, unsigned flags,
                                          const char* titles)
{
    resLoader().loadGrid(this, id, skinPath() + path, flags, grid);
    if (titles)
        setGridColumnTitles(grid, titles);
}

void CTournamentLobby::readItemColors(const char* path, int id, bool inactiveToo)
{
    CStringUtf8 value;
    if (resLoader().getAttribute(skinPath() + path + "/user-item", "color", value) && !value.empty())
        m_userItemColors[id] = gui::parseColorValue(value);
    if (inactiveToo && resLoader().getAttribute(skinPath() + path + "/inactive-item", "color", value) &&
        !value.empty())
        m_inactiveItemColors[id] = gui::parseColorValue(value);
}

void CTournamentLobby::LoadSkin()
{
    releaseSatelliteButtons();
    gui::CWidgetPokerDialog::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    m_userItemColors.clear();
    m_inactiveItemColors.clear();
    loadGridWithTitles(*m_lstTables, idTables, "/lsttables", 0x40, "dlg.tournament-lobby.lsttables.hdr.");
    readItemColors("/lsttables", idTables, false);
    loadGridWithTitles(*m_lstDetails, idDetails, "/lstdetails", 0x40, "dlg.tournament-lobby.lstdetails.hdr.");
    readItemColors("/lstdetails", idDetails, false);
    if (loader.hasNode(path + "/lstsatellites"))
    {
        loadGridWithTitles(*m_lstSatellites, idSatellites, "/lstsatellites", 0x40,
                           "dlg.tournament-lobby.lstsatellites.hdr.");
        const std::vector<CStringUtf8> columns = m_lstSatellites->columnIds();
        if (!columns.empty() && columns.back() == "control")
            if (QTableView* view = m_lstSatellites->tableView())
                view->horizontalHeader()->setStretchLastSection(false);
    }
    loadGridWithTitles(*m_lstPlayers, idPlayers, "/lstplayers", 0, "dlg.tournament-lobby.lstplayers.hdr.");
    readItemColors("/lstplayers", idPlayers, true);
    loadGridWithTitles(*m_lstPrize, idPrize, "/lstprize", 0, "dlg.tournament-lobby.lstprize.hdr.");
    readItemColors("/lstprize", idPrize, true);
    if (loader.hasNode(path + "/lstprizebounty"))
    {
        loadGridWithTitles(*m_lstPrizeBounty, idPrizeBounty, "/lstprizebounty", 0,
                           "dlg.tournament-lobby.lstprize.hdr.");
        readItemColors("/lstprizebounty", idPrizeBounty, true);
    }
    loadGridWithTitles(*m_lstPrizeDistribution, idPrizeDistribution, "/lst_prize_distribution", 0,
                       "dlg.tournament-lobby.lst-prize-distribution.hdr.");
    loadGridWithTitles(*m_lstInfo, idInfo, "/lst_info", 0x800, nullptr);
    m_lstInfo->setHeaderVisible(false);

    struct CButtonEntry
    {
        scl::IButton* button;
        int id;
        const char* path;
        const char* text;
        bool optional;
    };
    const CButtonEntry buttons[] = {
        {m_btnGoTo.get(), idGoTo, "/btn_goto", "dlg.tournament-lobby.btn-go-to", false},
        {m_btnRegister.get(), idRegister, "/btn_register", "dlg.tournament-lobby.btn-register", false},
        {m_btnUnregister.get(), idUnregister, "/btn_unregister", "dlg.tournament-lobby.btn-unregister",
         false},
        {m_btnTakeSeat.get(), idTakeSeat, "/btn_takeseat", "dlg.tournament-lobby.btn-take-seat", false},
        {m_btnReentry.get(), idReentry, "/btn_reentry", "dlg.tournament-lobby.btn-re-entry", true},
        {m_btnCashier.get(), idCashier, "/btn_cashier", "dlg.tournament-lobby.btn-cashier", false},
        {m_btnLobby.get(), idLobby, "/btn_lobby", "dlg.tournament-lobby.btn-main-lobby", false},
        {m_btnPlayerInfo.get(), idPlayerInfo, "/btn_player_info", "dlg.tournament-lobby.btn-player-info",
         false},
        {m_btnTournamentInfo.get(), idTournamentInfo, "/btn_tournamentinfo",
         "dlg.tournament-lobby.btn-tournament-info", false},
        {m_btnClose.get(), idClose, "/btn_close", "common-string.button.close", false},
    };
    for (const CButtonEntry& entry : buttons)
        if (!entry.optional || loader.hasNode(path + entry.path))
            loader.loadButton(this, entry.id, path + entry.path, kButtonFlags,
                              gui::CSkinLS::getText(entry.text), *entry.button);
    if (hasText("dlg.tournament-lobby.btn-tournament-info.info-tip"))
        scl::CTRL(m_btnTournamentInfo.get())
            ->setToolTip(gui::CSkinLS::getText("dlg.tournament-lobby.btn-tournament-info.info-tip"));

    for (size_t i = 0; i < m_statics.size(); ++i)
    {
        const CStaticEntry& entry = kStatics[i];
        if (entry.optional && !loader.hasNode(path + entry.path))
            continue;
        if (std::string(entry.path) == "/lblcapsatelliteslist" && !m_lstSatellites->isWindow())
            continue;
        const bool tip = std::string(entry.path).find("tipimg") != std::string::npos ||
                         std::string(entry.path) == "/lblprogressknockimg";
        try
        {
            loader.loadStatic(this, -1, path + entry.path, entry.flags,
                              entry.textId ? gui::CSkinLS::getText(entry.textId) : CStringUtf8(),
                              *m_statics[i].second);
        }
        catch (const std::exception& e)
        {
            if (!tip)
                throw;
            LUM_LOG_WARN(s_lobbyLogger,
                         CStringUtf8("A tip image of the tournament lobby was not loaded: ") + e.what());
        }
    }
    if (m_lstSatellites->isWindow())
        loader.loadCheckBox(this, idSatellitesInReg, path + "/chksatellites_in_reg", 0x40,
                            gui::CSkinLS::getText("dlg.tournament-lobby.chk-satellites-in-reg"),
                            *m_chkSatellitesInReg);
    if (scl::IStatic* pool = label("/lblprizepool"))
        if (scl::IStatic* img = label("/lblprizepoolimg"))
        {
            const scl::CPosition a = scl::WIN(pool)->windowRect();
            const scl::CPosition b = scl::WIN(img)->windowRect();
            auto contains = [](const scl::CPosition& r, int x, int y)
            { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; };
            m_prizePoolImgOverlaps = contains(a, b.x, b.y) || contains(b, a.x, a.y);
        }

    // The banners are extras: the window goes on without any that fails.
    try
    {
        createBanner(this, idBannerOne, path + "/banner_one");
        createSecondBanner(this, idBannerTwo, path + "/banner_two");
        loadBanner(this, idBannerAnonce, path + "/banner_anonce", m_bannerAnonce.get());
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_lobbyLogger,
                     CStringUtf8("A banner of the tournament lobby was not loaded: ") + e.what());
    }

    m_lstDetails->setSortColumn("cash", false);
    m_lstPrize->setSortColumn("prize", false);
    if (m_lstPrizeBounty->isWindow())
        m_lstPrizeBounty->setSortColumn("prize", false);
    m_lstPrizeDistribution->setSortColumn("place", true);
    if (m_lstSatellites->isWindow())
        m_lstSatellites->setSortColumn("start", true);
}

void CTournamentLobby::InitDialog()
{
    if (!startOrClose(
            *this,
            [this]
            {
                gui::CWidgetPokerDialog::InitDialog();
                for (scl::IButton* b : {m_btnUnregister.get(), m_btnTakeSeat.get(), m_btnReentry.get()})
                    if (scl::WIN(b)->isWindow())
                        scl::WIN(b)->showWindow(false);
            }))
        return;
    loadGridImages();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    services.holdTournamentServer(m_tournamentId, this);
    m_holdingServer = true;
    m_tournamentInfo = storeRecord();
    if (isState(m_tournamentInfo.m_state, "RS"))
    {
        const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
        for (uint32_t i = 0; i < entries; ++i)
            services.requestPlayerInTournamentStatus(m_tournamentId, i, this);
        if (m_tournamentInfo.entrants() != 0)
            services.requestPlayerInTournamentStatus(m_tournamentId, 0, this);
    }
    refreshTournament();
    m_lstTables->setFocus();
    setTimer(timerUpdate, m_updateInterval, true);
    if (scl::CTimer* clock = setTimer(timerClock, 1000, true))
        onTimerFired(clock);
    services.requestLobbyTournamentInfo(m_tournamentId, this);
    services.requestTournamentPrizeDistribution(m_tournamentId, this);
}

void CTournamentLobby::ReloadSkin(bool updateScale)
{
    gui::CWidgetPokerDialog::ReloadSkin(updateScale);
    loadGridImages();
    refreshTournament();
}

void CTournamentLobby::formClosed(int result)
{
    killTimer(timerUpdate);
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The table windows of the tournament keep the subscription while any is open.
    if (services.countTournamentTableWindows(m_tournamentId) == 0)
        services.requestUnsubscribeTournament(m_tournamentId, this);
    if (m_holdingServer)
        services.releaseTournamentServer(this);
    m_holdingServer = false;
    gui::CWidgetPokerDialog::formClosed(result);
}

// --- refresh ---------------------------------------------------------------------------------

Poker::CTournamentInfoEx CTournamentLobby::storeRecord() const
{
    const cdm::CTournamentsStore* store = tournaments();
    return store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
}

void CTournamentLobby::refreshTournament()
{
    const Poker::CTournamentInfoEx info = storeRecord();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (isState(info.m_state, "RS") && services.knowsTournamentServer(m_tournamentId))
        services.requestSubscribeTournament(m_tournamentId, this);
    if ((info.m_state == 'R' && info.hasFlag(Poker::CTournamentInfo::flagRebuy)) ||
        (isState(info.m_state, "RS") && info.m_tournamentType == 'S' &&
         info.m_lateRegistrationTimeLimit != 0))
    {
        const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
        for (uint32_t i = 0; i < entries; ++i)
            services.requestPlayerInTournamentStatus(m_tournamentId, i, this);
    }
    refreshAll();
    if (isState(info.m_state, "GA") && isState(info.m_entryMethod, "TB") && m_lstSatellites->isWindow() &&
        !services.hasPendingRequestWithField(kSatellitesRequest, "tournamentId", m_tournamentId))
        services.requestGrantTicketTournamentSatellites(m_tournamentId, this);
    if (!(info == m_tournamentInfo))
        services.requestTournamentPrizeDistribution(m_tournamentId, this);
    m_tournamentInfo = info;
}

void CTournamentLobby::refreshAll()
{
    if (!isWindow())
        return;
    m_refreshing = true;
    refreshTablesList();
    refreshTablePlayers();
    // The grid to show depends on the players' prizes: read them first.
    if (const cdm::CTournamentsStore* store = tournaments())
        m_players = store->getList(m_tournamentId);
    showPlayersList();
    if (const cdm::CTournamentsStore* store = tournaments())
        m_players = store->getList(m_tournamentId);
    visiblePlayersGrid()->applySortIndicator();
    refreshTournamentDetails();
    m_infoTable.prepareData();
    m_lstInfo->applySortIndicator();
    m_lstPrizeDistribution->applySortIndicator();

    const Poker::CTournamentInfoEx info = storeRecord();
    const bool satellitesView =
        m_lstSatellites->isWindow() && isState(info.m_state, "GA") && isState(info.m_entryMethod, "BT");
    for (scl::IWindow* w :
         {scl::WIN(label("/lstsatellites_bg")), scl::WIN(label("/lblcapsatelliteslist")),
          scl::WIN(m_chkSatellitesInReg.get()), static_cast<scl::IWindow*>(m_lstSatellites.get())})
        setVisible(w, satellitesView);
    for (scl::IWindow* w :
         {scl::WIN(label("/lsttables_bg")), scl::WIN(label("/lblcaptableslist")),
          static_cast<scl::IWindow*>(m_lstTables.get()), scl::WIN(label("/lstdetails_bg")),
          scl::WIN(label("/lblcapplayerslist")), static_cast<scl::IWindow*>(m_lstDetails.get())})
        setVisible(w, !satellitesView);
    if (scl::IStatic* caption = label("/lblcapsatelliteslist"); caption && satellitesView)
        scl::WIN(caption)->setText(
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-satellites-list"),
                               decimal(m_satelliteOrder.size())));
    m_refreshing = false;
}

void CTournamentLobby::setVisible(scl::IWindow* window, bool visible)
{
    if (window && window->isWindow() && window->isHidden() == visible)
        window->showWindow(visible);
}

CStringUtf8 CTournamentLobby::money(int64_t amount, int32_t moneyType) const
{
    return utils::formatFunds(amount, moneyType, true, true);
}

void CTournamentLobby::refreshTournamentDetails()
{
    if (!isWindow())
        return;
    const Poker::CTournamentInfoEx info = storeRecord();
    auto set = [this](const char* path, const CStringUtf8& text, bool tooltip)
    {
        if (scl::IStatic* l = label(path))
        {
            scl::WIN(l)->setText(text);
            if (tooltip)
                scl::CTRL(l)->setToolTip(text);
        }
    };
    const CStringUtf8 none = gui::CSkinLS::getText("common-string.none-value");

    const CStringUtf8 comment = info.m_extraText;
    if (scl::IStatic* l = label("/lblinfotourncomment"))
    {
        scl::WIN(l)->setText(literal(comment) + "\n");
        scl::CTRL(l)->setToolTip(comment.empty() ? CStringUtf8() : "<p>" + cdm::escapeHtml(comment) + "</p>");
    }
    set("/lblinfotournid",
        formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-id"), decimal(info.m_id)),
        false);
    if (scl::IStatic* l = label("/lblcapresultslist"))
        scl::WIN(l)->setText(isState(info.m_state, "ACG")
                                 ? formatPlaceholders(gui::CSkinLS::getText(
                                                          "dlg.tournament-lobby.lbl-registered-players-list"),
                                                      decimal(info.entrants()))
                                 : gui::CSkinLS::getText("dlg.tournament-lobby.lbl-results-list"));

    // Game.
    CStringUtf8 game = gameTypeConverter().findByValue(info.m_gameType).text;
    if (info.hasFlag(Poker::CTournamentInfo::flagRapid))
        game += gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.rapid");
    if (info.m_maxEntries >= 2 && !info.hasFlag(Poker::CTournamentInfo::flagReEntry))
        game += formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.multi-entry"),
                                   decimal(info.m_maxEntries));
    if (info.hasFlag(Poker::CTournamentInfo::flagReEntry))
        game += formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.re-entry"),
                                   decimal(info.m_maxEntries > 0 ? info.m_maxEntries - 1 : 0));
    const CStringUtf8 pot = potTypeConverter().findByValue(info.m_potType).text;
    const bool potless = isState(info.m_gameType, "#FILMU");
    CStringUtf8 gameText =
        info.hasFlag(Poker::CTournamentInfo::flagRebuy)
            ? formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game-no-money-type"),
                                 game, potless ? CStringUtf8() : pot)
            : formatPlaceholders(
                  gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game-no-money-type-no-rebuy"), game,
                  potless ? pot : CStringUtf8());
    if (info.hasFlag(Poker::CTournamentInfo::flagShootout))
        gameText += gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game-shootout");
    set("/lblinfotourngame", gameText, true);

    // Buy-in.
    const bool knockout = info.m_bnty_useKnockout && info.m_bnty_knockoutValue > 0;
    const CStringUtf8 suffix =
        knockout ? formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-knockout"),
                                      money(info.m_bnty_knockoutValue, info.m_bnty_MoneyType))
                 : CStringUtf8();
    CStringUtf8 buyIn;
    if (info.m_entryMethod == 'T')
        buyIn = gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-ticket");
    else if (info.m_fee <= 0)
        buyIn =
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-no-entry-fee"),
                               money(info.m_buyIn, info.m_moneyType)) +
            suffix;
    else
    {
        const CStringUtf8 format = gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-entry-fee");
        buyIn = (format.toStdString().find('+') != std::string::npos
                     ? formatPlaceholders(format, money(info.m_buyIn, info.m_moneyType),
                                          money(info.m_fee, info.m_moneyType))
                     : formatPlaceholders(format, money(info.m_buyIn + info.m_fee, info.m_moneyType))) +
                suffix;
    }

    // Name, state, buy-in.
    CStringUtf8 name = info.m_name;
    if (info.m_moneyType == 'P')
        name += gui::CSkinLS::getText("common-string.play-money-shortcut");
    const CStringUtf8 state = info.hasFlag(Poker::CTournamentInfo::flagLateRegistration)
                                  ? gui::CSkinLS::getText("dlg.tournament-lobby.tournament-state")
                                  : tournamentStateConverter().findByValue(info.m_state).text;
    scl::IStatic* stateLabel = label("/lblinfotournstate");
    scl::IStatic* buyInLabel = label("/lblinfotournbuyin");
    const bool stateShown = stateLabel && !scl::WIN(stateLabel)->isHidden();
    const bool buyInShown = buyInLabel && !scl::WIN(buyInLabel)->isHidden();
    CStringUtf8 nameText = name;
    if (stateShown && buyInShown)
    {
        scl::WIN(stateLabel)->setText(state);
        scl::WIN(buyInLabel)->setText(buyIn);
        scl::CTRL(buyInLabel)->setToolTip(buyIn);
    }
    else
        nameText = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-caption"), name,
                                      buyIn, state);
    if (scl::IStatic* l = label("/lblinfotournname"))
    {
        scl::WIN(l)->setText(literal(nameText));
        scl::CTRL(l)->setToolTip(nameText);
    }
    if (label("/lblinfotournname_bntyreward"))
        set("/lblinfotournname_bntyreward", utils::knockoutRewardsText(info, false), true);
    if (label("/lbltourntitle"))
        set("/lbltourntitle", literal(info.m_name), true);

    // Prize pools.
    auto orNone = [&none](const CStringUtf8& text) { return text.empty() ? none : text; };
    set("/lblprizepool", orNone(utils::spinAndGoPrizePoolText(info)), false);
    set("/lblregprizepool", orNone(money(info.prizePool(), info.m_moneyType)), false);
    set("/lblbountyprizepool", orNone(money(info.m_bountyPrizePool, info.m_bnty_MoneyType)), false);
    const bool bountyPool = info.m_bountyPrizePool > 0;
    for (const char* path :
         {"/lblregprizepool", "/lblregprizepoolcap", "/lblbountyprizepool", "/lblbountyprizepoolcap"})
        if (scl::IStatic* l = label(path))
            setVisible(scl::WIN(l), bountyPool);

    if (scl::IStatic* img = label("/lblprizepoolimg"))
    {
        const uint32_t entrants = info.entrants();
        CStringUtf8 tip;
        if (isState(info.m_state, "DR"))
        {
            const uint32_t counted = info.m_state == 'D'
                                         ? entrants - std::min(entrants, info.m_numPlayersNotParticipated)
                                         : info.m_numPlayersLeft;
            tip = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-entrants"),
                                     decimal(counted));
            const uint32_t paid = entrants - std::min(entrants, info.m_numPlayersNotParticipated +
                                                                    info.m_numPlayersWithTickets);
            tip += formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-num-buyins-made"),
                                      decimal(paid));
            if (info.hasFlag(Poker::CTournamentInfo::flagRebuy))
                tip +=
                    formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-num-rebuy-made"),
                                       decimal(info.m_numberOfRebuyMade));
            if (info.hasFlag(Poker::CTournamentInfo::flagAddon))
                tip +=
                    formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-num-addon-made"),
                                       decimal(info.m_numberOfAddonMade));
        }
        else
            tip = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-entrants"),
                                     decimal(entrants));
        scl::CTRL(img)->setToolTip(
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-tip-val"), tip));
    }

    // Prize places: ranges merged, an open end reaches the entrants.
    if (scl::IStatic* places = label("/lblprizeplacesnum"))
    {
        const uint64_t count = utils::paidPlaceCount(m_prizes, info.entrants());
        scl::WIN(places)->setText(count == 0 ? none : decimal(count));
    }

    scl::IStatic* distributionInfo = label("/lblprizedistributioninfo");
    const bool special = info.m_timedTournamentDuration != 0 &&
                         isState(info.m_playingTimeoutPrizeType, "ES") && distributionInfo != nullptr;
    setVisible(m_lstPrizeDistribution.get(), !special);
    setVisible(scl::WIN(label("/lblprizeplacesnumcap")), !special);
    setVisible(scl::WIN(label("/lblprizeplacesnum")), !special);
    if (distributionInfo)
    {
        setVisible(scl::WIN(distributionInfo), special);
        scl::WIN(distributionInfo)
            ->setText(!special ? CStringUtf8()
                               : gui::CSkinLS::getText(
                                     info.m_playingTimeoutPrizeType == 'E'
                                         ? "dlg.tournament-lobby.lbl-equal-prizes-distribution-info"
                                         : "dlg.tournament-lobby.lbl-stack-based-prizes-distribution-info"));
    }
    refreshTableCounters();
}

void CTournamentLobby::refreshTableCounters()
{
    const Poker::CTournamentInfoEx info = storeRecord();
    const cdm::CTournamentsStore* store = tournaments();
    if (scl::IStatic* l = label("/lbltables"))
        scl::WIN(l)->setText(decimal(store ? store->getIntList(m_tournamentId).size() : 0));
    if (scl::IStatic* l = label("/lblonline"))
        scl::WIN(l)->setText(decimal(info.entrants()));
    // A finished tournament has nobody playing in it, whoever the room still counts as left.
    if (scl::IStatic* l = label("/lblseated"))
        scl::WIN(l)->setText(info.m_state == 'D'
                                 ? gui::CSkinLS::getText("dlg.tournament-lobby.lbl-seated-finished")
                                 : decimal(info.m_numPlayersLeft));
}

CStringUtf8 CTournamentLobby::buildCaption() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.caption"), info.m_name,
                              decimal(m_tournamentId),
                              tournamentTypeConverter().findByValue(info.m_tournamentType).text);
}

bool CTournamentLobby::isEntryOpen() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    if (info.m_state == 'G')
        return true;
    if (info.m_state == 'R' && info.m_tournamentType == 'S' && info.m_lateRegistrationTimeLimit != 0 &&
        info.hasFlag(Poker::CTournamentInfo::flagLateRegistration))
    {
        const uint32_t entries = tournamentLobbyServices().countMyTournamentEntries(m_tournamentId);
        if (entries == 0)
            return true;
        const cdm::CTournamentsStore* store = tournaments();
        for (uint32_t i = 0; store && i < entries; ++i)
        {
            const cdm::CTournamentEntryStatus entry = store->getEntryRecord(m_tournamentId, i);
            if (entry.secondsSinceReceived(utils::clock()) < entry.secondsToLateRegistrationPeriodEnd)
                return true;
        }
        return false;
    }
    return info.m_state == 'S' && info.m_tournamentType == 'S';
}

std::vector<Poker::CPlayerInTournamentInfo> CTournamentLobby::myEntries() const
{
    const cdm::CTournamentsStore* store = tournaments();
    const uint32_t player = tournamentLobbyServices().playerId();
    return store && player ? store->getPlayerRecords(m_tournamentId, player)
                           : std::vector<Poker::CPlayerInTournamentInfo>();
}

bool CTournamentLobby::entriesInPlay() const
{
    const std::vector<Poker::CPlayerInTournamentInfo> entries = myEntries();
    return std::any_of(entries.begin(), entries.end(),
                       [](const Poker::CPlayerInTournamentInfo& e) { return e.m_outLevel == -1; });
}

bool CTournamentLobby::reEntryMark(const Poker::CTournamentInfoEx& info) const
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isLoggedIn() || !services.isRegisteredInTournament(m_tournamentId) ||
        !info.hasFlag(Poker::CTournamentInfo::flagReEntry) || info.m_state != 'R' ||
        !scl::WIN(m_btnReentry.get())->isWindow())
        return false;
    const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
    const cdm::CTournamentsStore* store = tournaments();
    return entries > 0 && store && store->getEntryRecord(m_tournamentId, entries - 1).reEntryAllowedPersonal;
}

void CTournamentLobby::showGroupPosition(int position, bool enabled)
{
    scl::IButton* group[] = {m_btnRegister.get(), m_btnUnregister.get(), m_btnTakeSeat.get(),
                             m_btnReentry.get()};
    for (int i = 0; i < 4; ++i)
    {
        scl::IWindow* w = scl::WIN(group[i]);
        if (!w->isWindow())
            continue;
        setVisible(w, i == position);
        w->setEnabled(i == position && enabled);
    }
}

void CTournamentLobby::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    if (!isWindow() || !scl::WIN(m_btnRegister.get())->isWindow())
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const Poker::CTournamentInfoEx info = storeRecord();
    const bool connected = services.isConnected();
    const bool loggedIn = connected && services.isLoggedIn();
    const bool registered = loggedIn && services.isRegisteredInTournament(m_tournamentId);

    scl::WIN(m_btnCashier.get())->setEnabled(connected);
    scl::WIN(m_btnGoTo.get())
        ->setEnabled(!services.hasPendingRequest(kSelectTable) && selectedTable() != nullptr);
    setVisible(scl::WIN(m_btnGoTo.get()), !isState(info.m_state, "CD"));

    const bool mark = reEntryMark(info);
    if (info.m_state == 'G')
    {
        if (registered)
            showGroupPosition(1, !services.hasPendingRequest(kUnregisterInTournament));
        else
            showGroupPosition(0, !services.hasPendingRequest(kRegisterInTournament));
    }
    else if (isEntryOpen())
    {
        const int position = !registered ? 0 : (mark ? 3 : 2);
        bool enabled = registered ? !services.hasPendingRequest(kTournamentConfirm)
                                  : !services.hasPendingRequest(kRegisterInTournament);
        if (registered && enabled && services.areAllMyEntriesConfirmed(m_tournamentId) && !mark)
            enabled = entriesInPlay();
        showGroupPosition(position, enabled);
        setVisible(scl::WIN(m_btnRegister.get()), scl::WIN(m_btnRegister.get())->isEnabled());
    }
    else if (info.m_state == 'R')
    {
        const int position = !registered ? -1 : (mark ? 3 : 2);
        bool enabled = true;
        if (registered && !mark && services.areAllMyEntriesConfirmed(m_tournamentId))
            enabled = entriesInPlay();
        showGroupPosition(position, enabled);
    }
    else
        showGroupPosition(info.m_state == 'A' ? 0 : -1, false);

    CStringUtf8 caption = buildCaption();
    if (loggedIn)
        caption += " " + formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.logged-as"),
                                            services.playerName());
    if (text() != caption)
        setText(caption);
}

// --- lists -----------------------------------------------------------------------------------

void CTournamentLobby::refreshTablesList()
{
    const bool wasEmpty = m_tables.empty();
    m_tables.clear();
    const cdm::CTournamentsStore* store = tournaments();
    const cdm::CTablesStore* tablesOfStore = tablesStore();
    if (store)
        for (uint32_t id : store->getIntList(m_tournamentId))
        {
            Poker::CTableInfo table = tablesOfStore ? tablesOfStore->getTableInfo(id) : Poker::CTableInfo();
            table.m_tableId = id;
            m_tables.push_back(table);
        }
    m_lstTables->applySortIndicator();
    // The first fill selects the first table; later fills keep the selected table, not its row.
    selectTableRow(wasEmpty && !m_tables.empty() ? m_tables.front().m_tableId : m_selectedTableId);
}

void CTournamentLobby::selectTableRow(uint32_t tableId)
{
    // The selection follows the table, not the row index: a refill may reorder the rows.
    int row = -1;
    for (size_t i = 0; i < m_tables.size(); ++i)
        if (tableId != 0 && m_tables[i].m_tableId == tableId)
            row = static_cast<int>(i);
    if (m_lstTables->selectedRow() != row)
        m_lstTables->selectRow(row);
    m_selectedTableId = row >= 0 ? tableId : 0;
}

const Poker::CTableInfo* CTournamentLobby::selectedTable() const
{
    const int row = m_lstTables->isWindow() ? m_lstTables->selectedRow() : -1;
    return row >= 0 && row < static_cast<int>(m_tables.size()) ? &m_tables[size_t(row)] : nullptr;
}

void CTournamentLobby::refreshTablePlayers()
{
    m_tablePlayers.clear();
    const Poker::CTableInfo* table = selectedTable();
    const cdm::CTablesStore* tablesOfStore = tablesStore();
    const cdm::CTournamentsStore* store = tournaments();
    if (table && tablesOfStore && store)
    {
        const std::vector<Poker::CPlayerInTournamentInfo> players = store->getList(m_tournamentId);
        for (const Poker::CTablePlayerInfo& p : tablesOfStore->getSeatedPlayers(table->m_tableId))
        {
            if (utils::pickTranslatedName(p.m_playerNick, p.m_displayName).empty())
                continue;
            const auto found =
                std::find_if(players.begin(), players.end(),
                             [&p](const Poker::CPlayerInTournamentInfo& e)
                             { return e.m_id == p.m_playerId && e.m_plEntryIdx == p.m_playerEntryIdx; });
            if (found == players.end() || found->m_outLevel != -1)
                continue;
            utils::CTablePlayerInfoEx row(p, 0);
            row.m_cash = found->m_cash;
            m_tablePlayers.push_back(row);
        }
    }
    m_lstDetails->applySortIndicator();
}

void CTournamentLobby::refreshSatellitesList()
{
    m_satellites.clear();
    m_satelliteOrder.clear();
    const cdm::CTournamentsStore* store = tournaments();
    if (store)
        for (const Poker::CTournamentInfo& s : store->getSatelliteTournaments(m_tournamentId))
            if (!s.hasFlag(Poker::CTournamentInfo::flagRe) && !s.hasFlag(Poker::CTournamentInfo::flagBa) &&
                s.m_id != m_tournamentId && isState(s.m_state, "AGRS"))
                m_satellites.push_back(s);
    // The box keeps the satellites that take entries now (registering, seating, late registration).
    const bool registeringOnly =
        scl::WIN(m_chkSatellitesInReg.get())->isWindow() && m_chkSatellitesInReg->checkState();
    utils::TTFilterTournaments filter(CStringUtf8(), false, '_', false, registeringOnly);
    if (!m_satellites.empty())
        filter.initDefaults();
    // The filter's construction reads its saved choices over the argument: the box decides.
    filter.m_showReg = registeringOnly;
    filter.m_useAdvancedOptions = filter.hasActiveOptions();
    for (size_t i = 0; i < m_satellites.size(); ++i)
        if (filter.matchTournament(m_satellites[i]))
            m_satelliteOrder.push_back(i);
    if (m_lstSatellites->isWindow())
        m_lstSatellites->applySortIndicator();
    if (scl::IStatic* caption = label("/lblcapsatelliteslist"))
        scl::WIN(caption)->setText(
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-satellites-list"),
                               decimal(m_satelliteOrder.size())));
    rebuildSatelliteButtons();
}

std::vector<Poker::CTournamentInfo> CTournamentLobby::listedSatellites() const
{
    std::vector<Poker::CTournamentInfo> listed;
    for (size_t i : m_satelliteOrder)
        listed.push_back(m_satellites[i]);
    return listed;
}

void CTournamentLobby::releaseSatelliteButtons()
{
    for (auto& b : m_satelliteControls)
        if (scl::WIN(b.get())->isWindow())
            scl::WIN(b.get())->destroyWindow();
    m_satelliteControls.clear();
    m_satelliteButtonIds.clear();
    for (QPointer<QWidget>& container : m_satelliteCells)
        delete container.data();
    m_satelliteCells.clear();
}

void CTournamentLobby::rebuildSatelliteButtons()
{
    releaseSatelliteButtons();
    if (!m_lstSatellites->isWindow() || m_lstSatellites->findColumn("control") < 0 ||
        !resLoader().hasNode(skinPath() + "/btn_satellites_reg"))
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    for (size_t row = 0; row < m_satelliteOrder.size(); ++row)
    {
        const Poker::CTournamentInfo& s = m_satellites[m_satelliteOrder[row]];
        // A button only where an entry can be taken now.
        if (!(s.m_state == 'G' ||
              (s.m_state == 'R' && s.hasFlag(Poker::CTournamentInfo::flagLateRegistration)) ||
              (s.m_state == 'S' && s.m_tournamentType == 'S')))
            continue;
        // Ids come from a per-refill map: a tournament id does not fit in a control id.
        const int id = idSatelliteButtonBase + static_cast<int>(row);
        m_satelliteButtonIds[id] = s.m_id;
        auto b = std::unique_ptr<scl::IButton>(scl::IButton::createInstance(0, this));
        const bool registered = services.isLoggedIn() && services.isRegisteredInTournament(s.m_id);
        resLoader().loadButton(this, id, skinPath() + "/btn_satellites_reg", kButtonFlags,
                               gui::CSkinLS::getText(registered ? "dlg.tournament-lobby.btn-unregister"
                                                                : "dlg.tournament-lobby.btn-register"),
                               *b);
        if (QWidget* container =
                placeInGridCell(*m_lstSatellites, static_cast<int>(row), "control", *scl::WIN(b.get())))
            m_satelliteCells.emplace_back(container);
        m_satelliteControls.push_back(std::move(b));
    }
}

bool CTournamentLobby::usesBountyPrizeList() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    if (!(info.m_bnty_useKnockout || info.m_bnty_useBounty || info.m_bnty_useBountyPro))
        return false;
    return isState(info.m_state, "DR") || (info.m_state == 'C' && anyPrize(m_players));
}

bool CTournamentLobby::usesPrizeList() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    return isState(info.m_state, "DR") || (info.m_state == 'C' && anyPrize(m_players));
}

scl::CGrid* CTournamentLobby::visiblePlayersGrid() const
{
    if (m_lstPrizeBounty->isWindow() && usesBountyPrizeList())
        return m_lstPrizeBounty.get();
    if (usesPrizeList())
        return m_lstPrize.get();
    return m_lstPlayers.get();
}

void CTournamentLobby::showPlayersList()
{
    scl::CGrid* visible = visiblePlayersGrid();
    for (scl::CGrid* g : {m_lstPlayers.get(), m_lstPrize.get(), m_lstPrizeBounty.get()})
        if (g->isWindow())
        {
            g->setEnabled(g == visible);
            setVisible(g, g == visible);
        }
}

uint32_t CTournamentLobby::selectedPlayerId() const
{
    const int row = visiblePlayersGrid()->isWindow() ? visiblePlayersGrid()->selectedRow() : -1;
    return row >= 0 && row < static_cast<int>(m_players.size()) ? m_players[size_t(row)].m_id : 0;
}

CStringUtf8 CTournamentLobby::nameWithEntry(const CStringUtf8& nick, const CStringUtf8& display,
                                            uint64_t entryIdx, uint64_t entryCnt) const
{
    const CStringUtf8 name = utils::pickTranslatedName(nick, display);
    if (entryCnt <= 1)
        return name;
    return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.players.nick-with-entry"), name,
                              decimal(entryIdx + 1), decimal(entryCnt));
}

CStringUtf8 CTournamentLobby::tableCellText(int row, const CStringUtf8& column) const
{
    const Poker::CTableInfo& t = m_tables[size_t(row)];
    if (column == "id")
        return decimal(t.m_tableId);
    if (column == "players")
        return formatPlaceholders(gui::CSkinLS::getText("common-string.table-players-fmt"), decimal(t.m_plrs),
                                  decimal(t.m_seats));
    if (column == "max_cash")
        return money(t.m_maxCash, 'T');
    if (column == "min_cash")
        return money(t.m_minCash, 'T');
    return CStringUtf8();
}

CStringUtf8 CTournamentLobby::tablePlayerCellText(int row, const CStringUtf8& column) const
{
    const utils::CTablePlayerInfoEx& p = m_tablePlayers[size_t(row)];
    if (column == "player")
        return nameWithEntry(p.m_playerNick, p.m_displayName, p.m_playerEntryIdx, p.m_entryCnt);
    if (column == "cash")
        return money(p.m_cash, 'T');
    return CStringUtf8();
}

CStringUtf8 CTournamentLobby::playerCellText(int row, const CStringUtf8& column) const
{
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    if (column == "player")
        return nameWithEntry(p.m_nick, p.m_displayName, p.m_plEntryIdx, p.m_entryCnt);
    if (column == "rank")
    {
        std::vector<Poker::CPlayerInTournamentInfo> ordered = m_players;
        std::stable_sort(ordered.begin(), ordered.end(),
                         utils::CTournamentPlayersComparator(storeRecord(), "rank", true));
        for (size_t i = 0; i < ordered.size(); ++i)
            if (ordered[i].m_id == p.m_id && ordered[i].m_plEntryIdx == p.m_plEntryIdx)
                return decimal(i + 1);
        return CStringUtf8();
    }
    return CStringUtf8();
}

CStringUtf8 CTournamentLobby::prizePlayerCellText(int row, const CStringUtf8& column) const
{
    if (column != "prize")
        return playerCellText(row, column);
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    return p.m_outLevel == -1 ? money(p.m_cash, 'T') : utils::playerPrizeText(storeRecord(), p);
}

CStringUtf8 CTournamentLobby::bountyPlayerCellText(int row, const CStringUtf8& column) const
{
    if (column != "bounty")
        return prizePlayerCellText(row, column);
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    const Poker::CTournamentInfoEx info = storeRecord();
    int64_t amount = p.m_bntyPrize;
    if (p.m_outLevel == -1)
    {
        amount = p.m_bntyKnockoutReward;
        if (info.m_bnty_useBounty && p.m_bounty)
            amount += info.m_bnty_bountyValue;
        if (info.m_bnty_useBountyPro && p.m_pro)
            amount += info.m_bnty_bountyProValue;
    }
    return amount > 0 ? money(amount, info.m_bnty_MoneyType) : CStringUtf8();
}

CStringUtf8 CTournamentLobby::prizeCellText(int row, const CStringUtf8& column) const
{
    const Poker::CTournamentPrizeDistribution& line = m_prizes[size_t(row)];
    const Poker::CTournamentInfoEx info = storeRecord();
    if (column == "place")
    {
        if (line.m_placeFrom == line.m_placeTo)
            return decimal(uint64_t(line.m_placeFrom) + 1);
        const CStringUtf8 last = line.m_placeTo == 0xFFFFFFFFu
                                     ? gui::CSkinLS::getText("dlg.tournament-info.lst-prize.max")
                                     : decimal(uint64_t(line.m_placeTo) + 1);
        return formatPlaceholders("%1 - %2", decimal(uint64_t(line.m_placeFrom) + 1), last);
    }
    if (column != "prize")
        return CStringUtf8();
    if (!line.m_satteliteTicket && !line.m_specialPrize && line.m_mainPrizeAmount == 0 &&
        line.m_secondPrizeAmount == 0 && line.m_fiftyFiftyPrizePer100Chips == 0)
        return info.m_grantTicketTName;
    CStringUtf8 text;
    if (line.m_satteliteTicket)
    {
        // A ticket without a name shows its price.
        const CStringUtf8 ticket = !info.m_grantTicketTName.empty()
                                       ? info.m_grantTicketTName
                                       : formatPlaceholders(gui::CSkinLS::getText("pokerformatter.ticket"),
                                                            money(info.m_ticketPrice, info.m_moneyType));
        text += ticket + " + ";
    }
    if (info.m_prizeDistribution == 'T' && !(line.m_mainPrizeAmount != 0 && line.m_mainPrizePercent == "0.0"))
        text += formatPlaceholders("%1 (%2%%)", money(line.m_mainPrizeAmount, info.m_moneyType),
                                   line.m_mainPrizePercent);
    else
        text += money(line.m_mainPrizeAmount, info.m_moneyType);
    if (line.m_secondPrizeAmount > 0)
        text +=
            formatPlaceholders(" + %1 (%2%%)", money(line.m_secondPrizeAmount, info.m_secondPrizeMoneyType),
                               line.m_secondPrizePercent);
    if (line.m_fiftyFiftyPrizePer100Chips > 0)
        text += " + " + formatPlaceholders(gui::CSkinLS::getText("pokerformatter.fifty-fifty"),
                                           money(line.m_fiftyFiftyPrizePer100Chips, info.m_moneyType));
    if (line.m_specialPrize)
        text += " + " + gui::CSkinLS::getText("pokerformatter.special-prize");
    return text;
}

CStringUtf8 CTournamentLobby::satelliteCellText(int row, const CStringUtf8& column) const
{
    const Poker::CTournamentInfo& s = m_satellites[m_satelliteOrder[size_t(row)]];
    if (column == "control")
        return CStringUtf8();
    return utils::TournamentsListPresentationManagerItemField(&s, &column, this, nullptr, false);
}

// --- grid events -----------------------------------------------------------------------------

int CTournamentLobby::gridRowCount(scl::CGrid* grid)
{
    if (grid == m_lstTables.get())
        return static_cast<int>(m_tables.size());
    if (grid == m_lstDetails.get())
        return static_cast<int>(m_tablePlayers.size());
    if (grid == m_lstPlayers.get() || grid == m_lstPrize.get() || grid == m_lstPrizeBounty.get())
        return static_cast<int>(m_players.size());
    if (grid == m_lstPrizeDistribution.get())
        return static_cast<int>(m_prizes.size());
    if (grid == m_lstSatellites.get())
        return static_cast<int>(m_satelliteOrder.size());
    if (grid == m_lstInfo.get())
        return m_infoTable.rowCount();
    return 0;
}

CStringUtf8 CTournamentLobby::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    if (row < 0 || row >= gridRowCount(grid))
        return CStringUtf8();
    const bool playersGrid = isPlayersGrid(grid);
    if (columnId == "player" && (playersGrid || grid == m_lstDetails.get()))
    {
        // Room for the player's label square in front of the name.
        const uint32_t playerId =
            playersGrid ? m_players[size_t(row)].m_id : m_tablePlayers[size_t(row)].m_playerId;
        const CStringUtf8 name =
            playersGrid ? playerCellText(row, columnId) : tablePlayerCellText(row, columnId);
        return lobbytabs::withLabelOffset(*this, playerId, name);
    }
    if (grid == m_lstTables.get())
        return tableCellText(row, columnId);
    if (grid == m_lstDetails.get())
        return tablePlayerCellText(row, columnId);
    if (grid == m_lstPlayers.get())
        return playerCellText(row, columnId);
    if (grid == m_lstPrize.get())
        return prizePlayerCellText(row, columnId);
    if (grid == m_lstPrizeBounty.get())
        return bountyPlayerCellText(row, columnId);
    if (grid == m_lstPrizeDistribution.get())
        return prizeCellText(row, columnId);
    if (grid == m_lstSatellites.get())
        return satelliteCellText(row, columnId);
    if (grid == m_lstInfo.get())
    {
        if (columnId != "value")
            return m_infoTable.rowName(row);
        const auto values = m_infoTable.rowValues(row);
        if (values.second.empty())
            return values.first;
        return values.first.empty() ? values.second : values.first + "       " + values.second;
    }
    return CStringUtf8();
}

bool CTournamentLobby::isPlayersGrid(const scl::CGrid* grid) const
{
    return grid == m_lstPlayers.get() || grid == m_lstPrize.get() || grid == m_lstPrizeBounty.get();
}

scl::CColor CTournamentLobby::gridRowColTextColor(scl::CGrid* grid, int row, int /*col*/, scl::CColor def)
{
    const int id = grid->ctrlID();
    auto skinOr = [id](const std::unordered_map<int, scl::CColor>& colours, uint32_t fallback)
    {
        const auto found = colours.find(id);
        return found != colours.end() ? found->second : scl::CColor(fallback);
    };
    auto proColour = [](int32_t bgr)
    { return scl::CColor(Poker::bgrToArgb(static_cast<uint32_t>(bgr) & 0xFFFFFF)); };
    if (grid == m_lstTables.get() && row >= 0 && row < static_cast<int>(m_tables.size()))
        return tournamentLobbyServices().isTableWindowOpen(m_tables[size_t(row)].m_tableId)
                   ? skinOr(m_userItemColors, kOpenTableColour)
                   : def;
    if (grid == m_lstDetails.get() && row >= 0 && row < static_cast<int>(m_tablePlayers.size()))
    {
        const utils::CTablePlayerInfoEx& p = m_tablePlayers[size_t(row)];
        if (lobbytabs::isOwnPlayer(p.m_playerId))
            return skinOr(m_userItemColors, kOwnColour);
        return p.m_pro ? proColour(p.m_proColor) : def;
    }
    if (isPlayersGrid(grid) && row >= 0 && row < static_cast<int>(m_players.size()))
    {
        const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
        if (lobbytabs::isOwnPlayer(p.m_id))
            return skinOr(m_userItemColors, kOwnColour);
        if (p.m_outLevel != -1)
            return skinOr(m_inactiveItemColors, kOutColour);
        return p.m_pro ? proColour(p.m_proColor) : def;
    }
    return def;
}

scl::CFont CTournamentLobby::gridRowColFont(scl::CGrid* grid, int /*row*/, int col, const scl::CFont& def)
{
    scl::CFont font = def;
    if (grid == m_lstInfo.get())
    {
        if (col == grid->findColumn("property"))
            font.setBold(true);
        else
            font.setSize(def.size() + 0.75);
        return font;
    }
    const char* bold = nullptr;
    if (grid == m_lstTables.get())
        bold = "players";
    else if (grid == m_lstDetails.get())
        bold = "cash";
    else if (grid == m_lstSatellites.get())
        bold = "buy-in";
    else if (grid == m_lstPrize.get() || grid == m_lstPrizeBounty.get() ||
             grid == m_lstPrizeDistribution.get())
        bold = "prize";
    if (bold && col >= 0 && col == grid->findColumn(bold))
        font.setBold(true);
    return font;
}

std::vector<scl::CGridIconInfo> CTournamentLobby::gridRowColIcons(scl::CGrid* grid, int row,
                                                                  const CStringUtf8& columnId)
{
    if (row < 0 || row >= gridRowCount(grid))
        return {};
    const bool playersGrid = isPlayersGrid(grid);
    if (playersGrid || grid == m_lstDetails.get())
    {
        uint32_t playerId = 0;
        bool bounty = false;
        bool pro = false;
        CStringUtf8 country;
        if (playersGrid)
        {
            const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
            playerId = p.m_id;
            bounty = p.m_bounty;
            pro = p.m_pro;
            country = p.m_playerCountry;
        }
        else
        {
            const utils::CTablePlayerInfoEx& p = m_tablePlayers[size_t(row)];
            playerId = p.m_playerId;
            bounty = p.m_bounty;
            pro = p.m_pro;
            country = p.m_playerCountry;
        }
        if (columnId == "player")
            return lobbytabs::playerIcons(*this, storeRecord(), playerId, bounty, pro);
        if (columnId == "country-flag")
            return {lobbytabs::countryIcon(country)};
        return {};
    }
    if (grid == m_lstSatellites.get() && columnId == "money")
    {
        const int32_t moneyType = m_satellites[m_satelliteOrder[size_t(row)]].m_moneyType;
        if (moneyType == 'f' || moneyType == 'R')
        {
            scl::CGridIconInfo icon;
            icon.id = moneyType == 'f' ? "money-02" : "money-01";
            return {icon};
        }
    }
    return {};
}

void CTournamentLobby::gridBeginUpdate(scl::CGrid* grid)
{
    if (grid == m_lstInfo.get())
        m_infoTable.prepareData();
}

void CTournamentLobby::gridEndUpdate(scl::CGrid* grid)
{
    if (grid == m_lstInfo.get())
        placeInformationTips();
}

int CTournamentLobby::gridRowHeight(scl::CGrid* grid, int row, int defaultHeight)
{
    if (grid != m_lstInfo.get())
        return -1;
    const int rows = m_infoTable.rowCount();
    if (rows <= 0)
        return -1;
    // Rows that do not fit at their height share the grid's height, the first ones a pixel more.
    const int height = grid->clientRect().height;
    if (height / rows >= defaultHeight)
        return defaultHeight;
    return height / rows + (row < height % rows ? 1 : 0);
}

CStringUtf8 CTournamentLobby::gridRowColToolTip(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    if (row < 0 || row >= gridRowCount(grid))
        return CStringUtf8();
    if (grid == m_lstInfo.get())
    {
        if (columnId != "value")
            return gridRowColData(grid, row, columnId);
        const int property = m_infoTable.rowProperty(row);
        return property == kPropertyRebuyAddon || property == kPropertyBountyPool ||
                       property == kPropertyProgressiveKnockout
                   ? gridRowColData(grid, row, columnId)
                   : CStringUtf8();
    }
    const bool playersGrid = isPlayersGrid(grid);
    if (columnId == "country-flag" && (playersGrid || grid == m_lstDetails.get()))
        return playersGrid ? m_players[size_t(row)].m_playerCountry
                           : m_tablePlayers[size_t(row)].m_playerCountry;
    if (grid == m_lstPrizeBounty.get() && columnId == "bounty" && m_players[size_t(row)].m_outLevel == -1)
    {
        const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
        const Poker::CTournamentInfoEx info = storeRecord();
        int64_t total = p.m_bntyKnockoutReward;
        if (info.m_bnty_useBounty && p.m_bounty)
            total += info.m_bnty_bountyValue;
        if (info.m_bnty_useBountyPro && p.m_pro)
            total += info.m_bnty_bountyProValue;
        return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.bounty-column-tooltip"),
                                  money(total, info.m_bnty_MoneyType),
                                  money(p.m_bntyPrize, info.m_bnty_MoneyType));
    }
    return gridRowColData(grid, row, columnId);
}

// --- grid images and tips ----------------------------------------------------------------------

void CTournamentLobby::loadGridImages()
{
    std::vector<scl::CGrid*> grids;
    for (scl::CGrid* g : {m_lstPlayers.get(), m_lstDetails.get(), m_lstPrize.get(), m_lstPrizeBounty.get()})
        if (g->isWindow())
            grids.push_back(g);
    lobbytabs::addPlayerLabelEntries(*this, grids);
    lobbytabs::addCountryFlagEntries(*this, skinPath(), grids);
}

void CTournamentLobby::placeTipImage(scl::CGrid& grid, int row, const CStringUtf8& columnId,
                                     scl::IStatic& tip)
{
    scl::IControl* control = scl::CTRL(&tip);
    if (!control || row < 0)
        return;
    const int px = static_cast<int>(grid.font().size() * 96 / 72);
    const scl::CPosition cell = grid.cellTextRect(row, columnId);
    const scl::CPosition area = grid.windowRect();
    scl::CPosition pos = control->position();
    const int gridRight = area.left() + area.width;
    if (grid.columnAlign(columnId) != 0)
    {
        const int chars = QString::fromUtf8(gridRowColData(&grid, row, columnId).c_str()).size();
        pos.x = gridRight - chars * px - px * 2 / 3;
    }
    else
    {
        const int left = cell.right() + px * 2 / 3;
        pos.x = left + (pos.hAlign == 1 ? scl::half(pos.width) : pos.hAlign == 0 ? 0 : pos.width);
        if (pos.x + pos.width > gridRight)
            pos.x = gridRight - pos.width;
    }
    const int top = cell.top() + (cell.height - pos.height) / 2;
    pos.y = top + (pos.vAlign == 1 ? scl::half(pos.height) : pos.vAlign == 0 ? 0 : pos.height);
    control->setPosition(pos);
}

void CTournamentLobby::placeInformationTips()
{
    const Poker::CTournamentInfoEx& info = m_infoTable.record();
    auto chips = [this](int64_t amount)
    {
        return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-tip-chips"),
                                  money(amount, 'T'));
    };
    auto tipValue = [this](const CStringUtf8& text)
    { return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-tip-val"), text); };
    // Shows or hides the tip; a shown tip gets its text and its place beside the row's value.
    auto show = [this](const char* path, int row, bool visible, const CStringUtf8& tooltip)
    {
        scl::IStatic* tip = label(path);
        if (!tip)
            return;
        setVisible(scl::WIN(tip), visible);
        if (!visible)
            return;
        scl::CTRL(tip)->setToolTip(tooltip);
        placeTipImage(*m_lstInfo, row, "value", *tip);
    };
    const CStringUtf8 startingStack = formatPlaceholders(
        gui::CSkinLS::getText("dlg.tournament-lobby.lbl-starting-stack-tip-row"), chips(info.m_startFunds));

    const int rebuyRow = m_infoTable.findRow(kPropertyRebuyAddon);
    const bool rebuy = info.hasFlag(Poker::CTournamentInfo::flagRebuy);
    const bool addon = info.hasFlag(Poker::CTournamentInfo::flagAddon);
    CStringUtf8 rebuyTip = startingStack;
    if (rebuy)
    {
        const uint32_t allowed = info.m_numRebuyAllowed;
        const CStringUtf8 count =
            allowed == 0 ? gui::CSkinLS::getText("dlg.tournament-lobby.lbl-tip-unlimited") : decimal(allowed);
        const char* key = "dlg.tournament-lobby.lbl-rebuy-tip-row";
        if (allowed == 1 && hasText("dlg.tournament-lobby.lbl-rebuy-tip-row-new-one"))
            key = "dlg.tournament-lobby.lbl-rebuy-tip-row-new-one";
        else if (allowed != 0 && hasText("dlg.tournament-lobby.lbl-rebuy-tip-row-new-mul"))
            key = "dlg.tournament-lobby.lbl-rebuy-tip-row-new-mul";
        else if (allowed == 0 && hasText("dlg.tournament-lobby.lbl-rebuy-tip-row-new-unl"))
            key = "dlg.tournament-lobby.lbl-rebuy-tip-row-new-unl";
        auto price = [&](int64_t cost, int64_t fee)
        {
            CStringUtf8 text = money(cost + fee, info.m_moneyType);
            if (fee != 0 && hasText("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row"))
                text = formatPlaceholders(
                    gui::CSkinLS::getText("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row"), text,
                    money(fee, info.m_moneyType));
            return text;
        };
        rebuyTip += formatPlaceholders(
            gui::CSkinLS::getText(key),
            utils::formatTimePeriod(*this, static_cast<int>(info.m_rebuyTimeLimit), true), count,
            chips(info.m_rebuyChipsAmount), price(info.m_rebuyChipsCost, info.m_rebuyFee));
        if (info.hasFlag(Poker::CTournamentInfo::flagRebuy2))
            rebuyTip += gui::CSkinLS::getText("dlg.tournament-lobby.lbl-rebuy2x-allowed-tip-row");
        rebuyTip += addon
                        ? formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-addon-tip-row"),
                                             chips(info.m_addonChipsAmount),
                                             price(info.m_addonChipsCost, info.m_addonFee))
                        : gui::CSkinLS::getText("dlg.tournament-lobby.lbl-addon-disallowed-tip-row");
    }
    show("/lblrebuystipimg", rebuyRow, rebuyRow >= 0 && (rebuy || addon), tipValue(rebuyTip));

    const int stacksRow = m_infoTable.findRow(kPropertyStacks);
    show("/lblstackstipimg", stacksRow, stacksRow >= 0 && info.m_startFunds >= 1, tipValue(startingStack));

    const int knockoutRow = m_infoTable.findRow(kPropertyProgressiveKnockout);
    show("/lblprogressknockimg", knockoutRow, knockoutRow >= 0 && info.m_bnty_useProgressiveKnockout,
         formatPlaceholders(
             gui::CSkinLS::getText("dlg.tournament-lobby.lbl-progressive-knockout-tooltip"),
             money(info.m_bnty_knockoutValue, info.m_bnty_MoneyType),
             CStringUtf8(QString::number(info.m_bnty_progressiveKnockoutPart * 100, 'g', 13).toStdString())));
}

bool CTournamentLobby::gridIsSortable(scl::CGrid* grid)
{
    return grid != m_lstInfo.get();
}

void CTournamentLobby::sortPlayers(scl::CGrid* grid)
{
    std::stable_sort(
        m_players.begin(), m_players.end(),
        utils::CTournamentPlayersComparator(storeRecord(), grid->sortColumnId(), grid->sortAscending()));
}

void CTournamentLobby::gridSortChanged(scl::CGrid* grid, const CStringUtf8& columnId, bool ascending)
{
    auto textOrder = [&](auto& items, auto cellText)
    {
        std::vector<size_t> order(items.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::vector<CStringUtf8> texts;
        for (size_t i = 0; i < items.size(); ++i)
            texts.push_back(cellText(static_cast<int>(i)));
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b)
                         {
                             bool aNum = false, bNum = false;
                             const double x = QString::fromUtf8(texts[a].c_str()).remove(',').toDouble(&aNum);
                             const double y = QString::fromUtf8(texts[b].c_str()).remove(',').toDouble(&bNum);
                             const bool less =
                                 aNum && bNum ? x < y : texts[a].toStdString() < texts[b].toStdString();
                             const bool more =
                                 aNum && bNum ? y < x : texts[b].toStdString() < texts[a].toStdString();
                             return ascending ? less : more;
                         });
        std::remove_reference_t<decltype(items)> sorted;
        for (size_t i : order)
            sorted.push_back(items[i]);
        items = std::move(sorted);
    };
    if (grid == m_lstPlayers.get() || grid == m_lstPrize.get() || grid == m_lstPrizeBounty.get())
        sortPlayers(grid);
    else if (grid == m_lstPrizeDistribution.get())
        std::stable_sort(
            m_prizes.begin(), m_prizes.end(),
            [&](const Poker::CTournamentPrizeDistribution& a, const Poker::CTournamentPrizeDistribution& b)
            { return utils::comparePrizeLines(a, b, columnId, ascending); });
    else if (grid == m_lstTables.get())
    {
        textOrder(m_tables, [this, &columnId](int row) { return tableCellText(row, columnId); });
        selectTableRow(m_selectedTableId);
    }
    else if (grid == m_lstDetails.get())
        textOrder(m_tablePlayers, [this, &columnId](int row) { return tablePlayerCellText(row, columnId); });
}

void CTournamentLobby::gridSelChanged(scl::CGrid* grid, int row, int /*previousRow*/)
{
    if (grid == m_lstTables.get())
    {
        const uint32_t id =
            row >= 0 && row < static_cast<int>(m_tables.size()) ? m_tables[size_t(row)].m_tableId : 0;
        if (id == m_selectedTableId && m_refreshing)
            return;
        m_selectedTableId = id;
        if (!m_refreshing)
        {
            refreshTablePlayers();
            EnableControls();
        }
        setTimer(timerTableState, 500, true);
        return;
    }
    if (grid == visiblePlayersGrid())
    {
        const uint32_t key =
            row >= 0 && row < static_cast<int>(m_players.size()) ? m_players[size_t(row)].m_recordId : 0;
        if (key == m_selectedPlayerKey)
            return;
        m_selectedPlayerKey = key;
        if (key != 0)
            setTimer(timerPlayerTables, 500, true);
    }
}

void CTournamentLobby::gridRowDblClicked(scl::CGrid* grid, int row, int /*col*/)
{
    if (grid == m_lstTables.get())
    {
        onGoToClicked();
        return;
    }
    if (grid != visiblePlayersGrid() || row < 0 || row >= static_cast<int>(m_players.size()))
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isTournamentServerConnected(m_tournamentId))
        return;
    killTimer(timerPlayerTables);
    m_playerTablesPlayerId = m_players[size_t(row)].m_id;
    m_playerTablesEntryIdx = m_players[size_t(row)].m_plEntryIdx;
    m_openFoundTable = true;
    m_playerTablesRequestId = services.requestPlayerTables(m_tournamentId, m_playerTablesPlayerId, this);
}

// --- actions ---------------------------------------------------------------------------------

bool CTournamentLobby::ask(const CStringUtf8& text, const CStringUtf8& caption)
{
    return m_askQuestion ? m_askQuestion(text, caption) : askQuestion(text, caption);
}

void CTournamentLobby::askForLoginAndRetry(scl::IButton* b)
{
    if (!tournamentLobbyServices().showLoginDialog(this))
        return;
    const int id = scl::WIN(b)->ctrlID();
    setDeferredAction(
        [this, id]
        {
            if (scl::IButton* again = button(id))
                buttonClicked(again);
        });
}

void CTournamentLobby::buttonClicked(scl::IButton* b)
{
    const int id = scl::WIN(b)->ctrlID();
    if (id >= idSatelliteButtonBase)
    {
        const auto found = m_satelliteButtonIds.find(id);
        onSatelliteButtonClicked(found != m_satelliteButtonIds.end() ? found->second : 0);
        return;
    }
    switch (id)
    {
    case idClose:
        closeDialog(idClose);
        break;
    case idGoTo:
        onGoToClicked();
        break;
    case idRegister:
        onRegisterClicked();
        break;
    case idLobby:
        tournamentLobbyServices().bringMainLobbyForward();
        break;
    case idUnregister:
        onUnregisterClicked();
        break;
    case idTakeSeat:
        onTakeSeatClicked();
        break;
    case idTournamentInfo:
        showTournamentInfo();
        break;
    case idPlayerInfo:
        showWarning(gui::CSkinLS::getText("dlg.tournament-lobby.coming-soon"), "Kav Poker");
        break;
    case idCashier:
        onCashierClicked();
        break;
    case idReentry:
        tournamentLobbyServices().registerInTournamentById(m_tournamentId,
                                                           tournamentLobbyServices().playerId(), this);
        break;
    default:
        break;
    }
}

void CTournamentLobby::checkBoxStateChanged(scl::ICheckBox* checkBox)
{
    if (checkBox != m_chkSatellitesInReg.get())
        return;
    refreshSatellitesList();
    refreshTournamentDetails();
}

void CTournamentLobby::registerWithDialog(const Poker::CTournamentInfoEx& info)
{
    runTournamentRegistration(this, info, Poker::CGrantTicketInfo(), 0, m_runRegistration);
}

void CTournamentLobby::onRegisterClicked()
{
    if (!isEntryOpen())
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isLoggedIn())
    {
        askForLoginAndRetry(m_btnRegister.get());
        return;
    }
    const Poker::CTournamentInfoEx info = storeRecord();
    bringToFront();
    if (services.isRegisteredInTournament(m_tournamentId))
    {
        showInformation(
            formatPlaceholders(
                gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration.already-registered"),
                info.m_name, decimal(info.m_id), money(info.m_buyIn, info.m_moneyType)),
            gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration"));
        return;
    }
    ITournamentRegistrationServices& registration = tournamentRegistrationServices();
    if (info.hasFlag(Poker::CTournamentInfo::flagRapid) ||
        (!info.hasFlag(Poker::CTournamentInfo::flagReEntry) && info.m_maxEntries > 1) ||
        !registration.fastTournamentRegistration())
    {
        registerWithDialog(info);
        return;
    }
    if (info.m_entryMethod == 'M')
    {
        uint32_t source = 0, precision = 0;
        int64_t rate = 0;
        const bool convert = services.needsCurrencyConversion(m_tournamentId, source, rate, precision);
        registration.registerInTournament(info, 0, 0, this, convert, source, rate, precision);
        return;
    }
    m_pendingTicketEntries = 1;
    registration.requestGrantTicketListForTournament(m_tournamentId, this);
}

void CTournamentLobby::onTicketListResponse(const cdm::CNotification* notification)
{
    const Poker::CMessage* request = notification->secondMessage();
    const Poker::CMessage* reply = notification->message();
    if (!request || request->get<unsigned int>("tournamentId") != m_tournamentId ||
        m_pendingTicketEntries == 0)
        return;
    const uint32_t n = m_pendingTicketEntries;
    m_pendingTicketEntries = 0;
    std::vector<Poker::CGrantTicketInfo> tickets;
    if (reply)
        tickets = cdm::recordsOf<Poker::CGrantTicketInfo>(*reply, "items");
    const Poker::CTournamentInfoEx info = storeRecord();
    if (info.m_id != m_tournamentId)
        return;
    registerEntriesWithTickets(info, n, std::move(tickets), this);
}

void CTournamentLobby::onUnregisterClicked()
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (storeRecord().m_state == 'G' && services.isLoggedIn() &&
        services.isRegisteredInTournament(m_tournamentId))
    {
        bringToFront();
        for (uint32_t i = services.countMyTournamentEntries(m_tournamentId); i > 0; --i)
            services.requestUnregisterInTournament(m_tournamentId, i - 1, this);
        return;
    }
    EnableControls();
}

void CTournamentLobby::onSatelliteButtonClicked(uint32_t satelliteId)
{
    if (satelliteId == 0)
        return;
    for (size_t row = 0; row < m_satelliteOrder.size(); ++row)
        if (m_satellites[m_satelliteOrder[row]].m_id == satelliteId)
            m_lstSatellites->selectRow(static_cast<int>(row));
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isLoggedIn())
    {
        for (const auto& b : m_satelliteControls)
            if (m_satelliteButtonIds[scl::WIN(b.get())->ctrlID()] == satelliteId)
            {
                askForLoginAndRetry(b.get());
                break;
            }
        return;
    }
    const cdm::CTournamentsStore* store = tournaments();
    const Poker::CTournamentInfoEx satellite =
        store ? store->getTournamentInfo(satelliteId) : Poker::CTournamentInfoEx();
    if (satellite.m_id != satelliteId)
    {
        services.requestLobbyTournamentInfo(satelliteId, this);
        return;
    }
    bringToFront();
    if (services.isRegisteredInTournament(satelliteId))
    {
        for (uint32_t i = services.countMyTournamentEntries(satelliteId); i > 0; --i)
            services.requestUnregisterInTournament(satelliteId, i - 1, this);
        return;
    }
    registerWithDialog(satellite);
}

void CTournamentLobby::onTakeSeatClicked()
{
    const Poker::CTournamentInfoEx info = storeRecord();
    if (!isState(info.m_state, "RS"))
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (services.areAllMyEntriesConfirmed(m_tournamentId))
    {
        const cdm::CTablesStore* tablesOfStore = tablesStore();
        for (const Poker::CPlayerInTournamentInfo& entry : myEntries())
        {
            if (entry.m_outLevel != -1)
                continue;
            const uint32_t entryIdx = static_cast<uint32_t>(entry.m_plEntryIdx);
            if (entry.m_tableId == 0)
                services.requestTournamentConfirm(m_tournamentId, entryIdx, this);
            else if (services.activateTableWindow(entry.m_tableId))
                continue;
            else if (tablesOfStore &&
                     tablesOfStore->getTableInfo(entry.m_tableId).m_tableId == entry.m_tableId)
                services.requestTableDlgShow(tablesOfStore->getTableInfo(entry.m_tableId), entryIdx, this);
            else
                services.requestTournamentConfirm(m_tournamentId, entryIdx, this);
        }
        return;
    }
    bringToFront();
    const CStringUtf8 name = info.m_name, id = decimal(m_tournamentId);
    const int32_t mt = info.m_moneyType;
    const CStringUtf8 b = money(info.m_buyIn, mt);
    const bool knockout = info.m_bnty_useKnockout && info.m_bnty_knockoutValue > 0;
    const bool fee = info.m_fee > 0;
    const int64_t k = info.m_bnty_knockoutValue;
    CStringUtf8 text;
    if (knockout && fee)
        text = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.ask-tournament-play1"), name,
                                  id, b, money(info.m_fee, utils::entryFeeMoneyType(info)),
                                  money(k, info.m_bnty_MoneyType), money(info.m_buyIn + info.m_fee, mt),
                                  money(info.m_buyIn + info.m_fee + k, mt));
    else if (knockout)
        text = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.ask-tournament-play2"), name,
                                  id, b, money(k, info.m_bnty_MoneyType), money(info.m_buyIn + k, mt));
    else if (fee)
        text = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.ask-tournament-play2"), name,
                                  id, b, money(info.m_fee, utils::entryFeeMoneyType(info)),
                                  money(info.m_buyIn + info.m_fee, mt));
    else
        text = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.ask-tournament-play3"), name,
                                  id, b);
    if (!ask(text, gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-start-confirmation")))
        return;
    const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
    for (uint32_t i = 0; i < entries; ++i)
        services.requestTournamentConfirm(m_tournamentId, i, this);
}

void CTournamentLobby::onGoToClicked()
{
    const Poker::CTableInfo* table = selectedTable();
    if (!table)
        return;
    const Poker::CTableInfo selected = *table;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const std::vector<Poker::CPlayerInTournamentInfo> entries = myEntries();
    bool opened = false;
    for (const Poker::CPlayerInTournamentInfo& entry : entries)
        if (entry.m_tableId == selected.m_tableId)
        {
            services.requestTableDlgShow(selected, static_cast<uint32_t>(entry.m_plEntryIdx), this);
            opened = true;
        }
    if (!opened)
        services.requestTableDlgShow(selected, 0, this);
}

void CTournamentLobby::onCashierClicked()
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (services.isLoggedIn())
    {
        services.openCashier();
        return;
    }
    if (services.showLoginDialog(this))
        setDeferredAction([this] { onCashierClicked(); });
}

void CTournamentLobby::showTournamentInfo()
{
    bringToFront();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    CTournamentInfoDialog dialog(services.session(), services.pump(), storeRecord());
    if (m_runInfoDialog)
        m_runInfoDialog(dialog);
    else
        dialog.doModal(this);
}

// --- timers and notifications ----------------------------------------------------------------

void CTournamentLobby::onTimerFired(scl::CTimer* timer)
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    switch (timer->id())
    {
    case timerUpdate:
        services.requestLobbyTournamentInfo(m_tournamentId, this);
        break;
    case timerTableState:
        killTimer(timerTableState);
        if (const Poker::CTableInfo* table = selectedTable();
            table && services.isTournamentServerConnected(m_tournamentId))
            services.requestTableState(table->m_tableId, this);
        services.requestLobbyTournamentInfo(m_tournamentId, this);
        return;
    case timerPlayerTables:
        killTimer(timerPlayerTables);
        if (const uint32_t player = selectedPlayerId();
            player != 0 && services.isTournamentServerConnected(m_tournamentId))
        {
            m_playerTablesPlayerId = player;
            m_playerTablesEntryIdx = 0;
            m_playerTablesRequestId = services.requestPlayerTables(m_tournamentId, player, this);
            m_openFoundTable = false;
        }
        return;
    case timerClock:
    {
        const CStringUtf8 now = lum::base::addSecondsToDateTime(lum::base::utcNowAsString(utils::clock()),
                                                                -services.serverClockOffset());
        if (scl::IStatic* l = label("/lbltime"))
            scl::WIN(l)->setText(formatTime(now, gui::CSkinLS::getText("dlg.tournament-lobby.time-format")));
        m_infoTable.prepareData();
        m_lstInfo->applySortIndicator();
        const Poker::CTournamentInfoEx info = storeRecord();
        if (info.m_state == 'G' && info.m_tournamentType == 'S' && !info.m_start.empty() &&
            info.m_start != "0000-00-00 00:00:00")
        {
            const int64_t diff = lum::base::timeDiff(info.m_start, now);
            if (diff >= -10 && diff <= -1)
                services.requestLobbyTournamentInfo(m_tournamentId, this);
        }
        break;
    }
    case timerReconnected:
        // A single shot: the timers' holder lets it go once the firing has passed.
        services.requestLobbyTournamentInfo(m_tournamentId, this);
        services.requestTournamentPrizeDistribution(m_tournamentId, this);
        break;
    default:
        break;
    }
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

void CTournamentLobby::onPrizeDistribution()
{
    m_prizes.clear();
    if (const cdm::CTournamentsStore* store = tournaments())
        for (const Poker::CTournamentPrizeDistribution& line : store->getPrizeDistribution(m_tournamentId))
            if (line.m_mainPrizeAmount > 0 || line.m_secondPrizeAmount > 0 || line.m_satteliteTicket ||
                line.m_fiftyFiftyPrizePer100Chips != 0 || line.m_specialPrize)
                m_prizes.push_back(line);
    m_lstPrizeDistribution->applySortIndicator();
    refreshTournamentDetails();
}

void CTournamentLobby::onPlayerTablesFound(const cdm::CNotification* notification)
{
    if (notification->getObjectId() != m_playerTablesRequestId || m_playerTablesRequestId == 0)
        return;
    const cdm::CTablesStore* tablesOfStore = tablesStore();
    uint32_t found = 0;
    for (const auto& table : tournamentLobbyServices().playerTablesResult(m_playerTablesRequestId))
        for (uint32_t entry : table.second)
        {
            const Poker::CTableInfo info =
                tablesOfStore ? tablesOfStore->getTableInfo(table.first) : Poker::CTableInfo();
            if (info.m_tour == m_tournamentId && entry == m_playerTablesEntryIdx)
            {
                found = table.first;
                break;
            }
        }
    if (found == 0)
        return;
    const auto row = std::find_if(m_tables.begin(), m_tables.end(),
                                  [found](const Poker::CTableInfo& t) { return t.m_tableId == found; });
    if (row == m_tables.end())
        return;
    const int index = static_cast<int>(row - m_tables.begin());
    selectTableRow(found);
    m_lstTables->scrollToRow(index);
    refreshTablePlayers();
    EnableControls();
    if (m_openFoundTable)
        tournamentLobbyServices().requestTableDlgShow(*row, static_cast<uint32_t>(m_playerTablesEntryIdx),
                                                      this);
}

void CTournamentLobby::onConfigUpdated()
{
    m_lstInfo->applySortIndicator();
    if (const cdm::CTournamentsStore* store = tournaments())
        m_players = store->getList(m_tournamentId);
    m_lstPrize->applySortIndicator();
    m_updateInterval = tournamentLobbyServices().updateIntervalMs("TournamentTablesUpdateInterval", 30);
    setTimer(timerUpdate, m_updateInterval, true);
}

void CTournamentLobby::onPlayersListUpdated(uint32_t tournamentId)
{
    if (tournamentId != m_tournamentId)
    {
        if (m_lstSatellites->isWindow())
        {
            refreshSatellitesList();
            refreshTournamentDetails();
        }
        return;
    }
    showPlayersList();
    if (const cdm::CTournamentsStore* store = tournaments())
        m_players = store->getList(m_tournamentId);
    visiblePlayersGrid()->applySortIndicator();
}

void CTournamentLobby::queueNotification(const cdm::CNotification* notification)
{
    QPointer<QObject> alive(qObject());
    const int kind = notification->kind();
    const bool mine = notification->getObjectId() == m_tournamentId;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    auto startReconnectTimer = [this]
    {
        if (!findTimer(timerReconnected))
            setTimer(timerReconnected, (m_reconnectDelaySeconds ? m_reconnectDelaySeconds() : 3) * 1000,
                     false);
    };
    if (kind == cdm::CNotification::ntTournamentUpdated && mine)
        refreshTournament();
    else if (kind == cdm::CNotification::ntConnected && mine)
        startReconnectTimer();
    else if (kind == cdm::CNotification::ntTournamentServerReceived && mine)
    {
        if (services.isTournamentServerConnected(m_tournamentId))
            startReconnectTimer();
    }
    else if (kind == cdm::CNotification::ntTournamentClosed && mine)
        refreshTournament();
    else if ((kind == cdm::CNotification::ntPlayerInTournamentStatus ||
              kind == cdm::CNotification::ntTournamentLevelUpdate) &&
             mine)
    {
        m_infoTable.prepareData();
        m_lstInfo->applySortIndicator();
    }
    else if (kind == cdm::CNotification::ntTournamentTicketGranted && mine)
    {
        refreshSatellitesList();
        refreshTournamentDetails();
    }
    else if (kind == cdm::CNotification::ntResponse &&
             notification->requester() == static_cast<const void*>(this))
    {
        const Poker::CMessage* request = notification->secondMessage();
        if (request && request->typeId() == kPrizeDistributionRequest)
            onPrizeDistribution();
        else if (request && request->typeId() == kTicketListRequest)
            onTicketListResponse(notification);
    }
    else if (kind == cdm::CNotification::ntConfigUpdated)
        onConfigUpdated();
    else if (kind == cdm::CNotification::ntTableUpdated)
    {
        const uint32_t table = notification->getObjectId();
        if (std::any_of(m_tables.begin(), m_tables.end(),
                        [table](const Poker::CTableInfo& t) { return t.m_tableId == table; }))
            refreshAll();
    }
    else if (kind == cdm::CNotification::ntTablesListUpdated)
        refreshTablesList();
    else if (kind == cdm::CNotification::ntPlayerFoundTablesUpdated)
        onPlayerTablesFound(notification);
    else if (kind == cdm::CNotification::ntTournamentPlayersUpdated)
        onPlayersListUpdated(notification->getObjectId());
    if (alive)
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
