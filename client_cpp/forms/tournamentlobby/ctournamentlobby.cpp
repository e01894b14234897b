/*
 * Opens, fills and closes the window of one tournament. open() returns the window already held for
 * the tournament or builds a new one: the constructor makes bare control objects, LoadSkin turns
 * them into windows from the skin, and InitDialog takes hold of the tournament server, sends the
 * first requests and starts the timers. From then on timers send requests, and queueNotification
 * answers what comes back by copying lists from the stores into members and having the grids sort
 * again. formClosed ends the subscription and the hold, and destroyWindow takes the controls down
 * before the window itself.
 */
#include "forms/tournamentlobby/ctournamentlobby.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbyhelpers.h"
#include "gui/base/cresloader.h"
#include "gui/cpokerdialogsholder.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/imodelservices.h"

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
    // m_statics keeps this pointer, not a copy of the text, so it has to outlive every lobby
    // window; the string literals in kStatics do.
    const char* path;
    const char* textId;
    unsigned flags;
    // With true, LoadSkin looks for the node first and skips the entry when the skin has none,
    // after which label() gives null for its path. With false, the load is tried without looking.
    bool optional;
};

// The constructor adds one element to m_statics per row and LoadSkin pairs the two by index, so
// kStatics[3] describes m_statics[3]. Rows can be added or moved here, but m_statics must not be
// reordered or filtered on its own.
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

// Creates control objects only; their windows come with LoadSkin. A control the skin leaves out
// therefore still exists as an object, which is why the rest of the code tests isWindow() and not
// the pointer. The information table helper receives this window before the grids exist, so its
// constructor must not reach for them.
CTournamentLobby::CTournamentLobby(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                   uint32_t tournamentId, gui::CPokerDialogsHolder* holder)
    : gui::CWidgetPokerDialog(session, pump, holder, true), m_tournamentId(tournamentId),
      m_updateInterval(tournamentLobbyServices().updateIntervalMs("TournamentTablesUpdateInterval", 30)),
      m_infoTable(this, tournamentId)
{
    // The list holds the addresses of the owning pointers, so that one loop can fill them all. A
    // new grid belongs here and also in destroyWindow() and grid().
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
    // A replaceable function, so that a fixed delay can be put in place of the random one.
    m_reconnectDelaySeconds = []
    {
        // Seeded once and shared by all lobby windows, so several windows opened in a row draw
        // different numbers from one sequence.
        static std::mt19937 random{std::random_device{}()};
        // Rounding makes the ends rarer: 2.0 to 2.5 gives 2 and 4.5 to 5.0 gives 5, while 3 and 4
        // each cover a full second, such as 2.5 to 3.5 for 3.
        return static_cast<int>(std::lround(std::uniform_real_distribution<double>(2.0, 5.0)(random)));
    };
}

CTournamentLobby::~CTournamentLobby()
{
    // Covers a window that is destroyed without formClosed() having run; after formClosed() the
    // flag is false and the server is not released twice.
    if (m_holdingServer)
        tournamentLobbyServices().releaseTournamentServer(this);
    // Inside a destructor the call goes to this class's version, even if a derived class overrides
    // it. It has to happen here, while the controls are still alive as members.
    destroyWindow();
}

gui::IPokerDialog* CTournamentLobby::open(uint32_t tournamentId, gui::CPokerDialogsHolder& holder)
{
    const CStringUtf8 id = gui::CPokerDialogsHolder::makeDialogId(tournamentId);
    // This test comes before the skin test, so a window that is already open is returned whatever
    // the present skin contains.
    if (gui::IPokerDialog* existing = holder.findPokerDialog(id, true))
        return existing;
    // A skin with the combined lobby's node is served by that lobby, not by this window.
    if (clientResLoader().hasNode("/tournamentlobbydialog"))
    {
        LUM_LOG_INFO(s_lobbyLogger, "The skin asks for the combined tournament lobby, tournament ID = " +
                                        decimal(tournamentId));
        return nullptr;
    }
    // Qt stacks override cursors, so each set needs its own restore. The restore stands before the
    // test for a failed window, and both outcomes pass through it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ITournamentLobbyServices& services = tournamentLobbyServices();
    auto* lobby = new CTournamentLobby(services.session(), services.pump(), tournamentId, &holder);
    lobby->createTopLevelForm(nullptr);
    QApplication::restoreOverrideCursor();
    // Without a window the object is deleted here and must not be used afterwards; the caller gets
    // null.
    if (!lobby->isWindow())
    {
        delete lobby;
        return nullptr;
    }
    // The holder's entry for this id wins, and the new object is used directly only when the
    // holder has none.
    gui::IPokerDialog* shown = holder.findPokerDialog(id, false);
    if (shown == nullptr)
        shown = lobby;
    // The dialog interface has no show call of its own here, so the form side is reached by a
    // cross cast. A dialog that is not a form is returned without being shown.
    if (auto* form = dynamic_cast<scl::IForm*>(shown))
    {
        scl::WIN(form)->showWindow(true);
        form->bringToFront();
    }
    return shown;
}

// Gives the same id that open() searches the holder for.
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

// Takes the children down first and the window last. Each control is tested for a window, so the
// method can run on a half-built lobby, and again from the destructor after an earlier call.
void CTournamentLobby::destroyWindow()
{
    // The satellite buttons are not in the fixed lists below and have to be let go separately,
    // before the satellites grid is destroyed.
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

// Buttons without a window are passed over, so an optional button that the skin lacks gives null
// just as an unknown id does.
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

// Compares the text of the paths and not the pointers, so a caller may pass its own literal. The
// result is null for an unknown path and also for a static that was not loaded, and callers have
// to test it.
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
    // Null titles leave the column headers as they were loaded; the information grid passes null
    // because its header is hidden.
    if (titles)
        setGridColumnTitles(grid, titles);
}

// Stores a colour under the grid's control id only when the skin gives a non-empty value. A grid
// without an entry in the map has no special colour, so a missing attribute is not an error.
void CTournamentLobby::readItemColors(const char* path, int id, bool inactiveToo)
{
    CStringUtf8 value;
    if (resLoader().getAttribute(skinPath() + path + "/user-item", "color", value) && !value.empty())
        m_userItemColors[id] = gui::parseColorValue(value);
    if (inactiveToo && resLoader().getAttribute(skinPath() + path + "/inactive-item", "color", value) &&
        !value.empty())
        m_inactiveItemColors[id] = gui::parseColorValue(value);
}

// Also runs for a skin change, so it first drops what the previous skin left behind. The order
// matters: grids come before the statics and the check box, because some of those are loaded only
// when the satellites grid has a window.
void CTournamentLobby::LoadSkin()
{
    releaseSatelliteButtons();
    gui::CWidgetPokerDialog::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // readItemColors() only adds entries, so without clearing, a colour from the former skin would
    // survive when the new one does not name it.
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
        // A last column that stretches would take up all the spare width. When that column is
        // "control", it keeps its own width instead.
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
    // Only the re-entry button is marked optional, so it alone is looked up first; without its
    // node it stays without a window.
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
        // The caption has no use without its grid, so it is skipped even if the skin has a node
        // for it.
        if (std::string(entry.path) == "/lblcapsatelliteslist" && !m_lstSatellites->isWindow())
            continue;
        // "/lblstackstipimg" and "/lblrebuystipimg" contain "tipimg"; the progressive-knockout
        // picture does not and has to be named.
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
            // A failed tip picture costs only a warning, while a failure in any other static is
            // passed on and ends the loading of the skin.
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
            // The right and bottom edges do not count: with x = 10 and width = 20, the points 10
            // to 29 are inside and 30 is not. The overlap flag is set when the top left corner of
            // either rectangle lies within the other.
            auto contains = [](const scl::CPosition& r, int x, int y)
            { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; };
            m_prizePoolImgOverlaps = contains(a, b.x, b.y) || contains(b, a.x, a.y);
        }

    // The banners are extras: the window goes on without any that fails.
    try
    {
        // All three share one try block, so a failure in the first also leaves the following ones
        // unloaded.
        createBanner(this, idBannerOne, path + "/banner_one");
        createSecondBanner(this, idBannerTwo, path + "/banner_two");
        loadBanner(this, idBannerAnonce, path + "/banner_anonce", m_bannerAnonce.get());
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_lobbyLogger,
                     CStringUtf8("A banner of the tournament lobby was not loaded: ") + e.what());
    }

    // Runs after the grids are loaded, since the sort columns are named by id. The bounty and
    // satellites grids are skipped when the skin did not provide them.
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
    // When the start fails nothing below runs, so no server is held, no timer is started and no
    // request is sent for a window that is going away.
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
    // From here on formClosed() or the destructor has to release the server, whichever comes
    // first.
    m_holdingServer = true;
    m_tournamentInfo = storeRecord();
    if (isState(m_tournamentInfo.m_state, "RS"))
    {
        const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
        // Entries are numbered from 0: with two entries the loop asks for 0 and 1.
        for (uint32_t i = 0; i < entries; ++i)
            services.requestPlayerInTournamentStatus(m_tournamentId, i, this);
        // Depends on the number of entrants and not on the user's own entries, so entry 0 is asked
        // for even when the loop above sent nothing.
        if (m_tournamentInfo.entrants() != 0)
            services.requestPlayerInTournamentStatus(m_tournamentId, 0, this);
    }
    refreshTournament();
    m_lstTables->setFocus();
    setTimer(timerUpdate, m_updateInterval, true);
    // Fires the clock by hand once, so the time and the information table are filled now and not a
    // second later.
    if (scl::CTimer* clock = setTimer(timerClock, 1000, true))
        onTimerFired(clock);
    services.requestLobbyTournamentInfo(m_tournamentId, this);
    services.requestTournamentPrizeDistribution(m_tournamentId, this);
}

// The base class reloads the controls first; the images and the contents can only be put into
// controls that exist again.
void CTournamentLobby::ReloadSkin(bool updateScale)
{
    gui::CWidgetPokerDialog::ReloadSkin(updateScale);
    loadGridImages();
    refreshTournament();
}

void CTournamentLobby::formClosed(int result)
{
    // Stops the regular requests first, so that none goes out after the subscription has been
    // given up.
    killTimer(timerUpdate);
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The table windows of the tournament keep the subscription while any is open.
    if (services.countTournamentTableWindows(m_tournamentId) == 0)
        services.requestUnsubscribeTournament(m_tournamentId, this);
    // The flag is cleared below so that the destructor does not release the server a second time.
    if (m_holdingServer)
        services.releaseTournamentServer(this);
    m_holdingServer = false;
    gui::CWidgetPokerDialog::formClosed(result);
}

// --- timers and notifications ----------------------------------------------------------------

void CTournamentLobby::onTimerFired(scl::CTimer* timer)
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // Cases that break go on to the base class at the end. The two selection timers return
    // instead, having already killed themselves.
    switch (timer->id())
    {
    case timerUpdate:
        services.requestLobbyTournamentInfo(m_tournamentId, this);
        break;
    case timerTableState:
        // Makes this timer a single shot. The selected table is read now and not when the timer
        // was started, so after several quick selections only the last one is requested.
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
            // onPlayerTablesFound() relies on these values to recognise the answer and pick the
            // entry. The found table is only selected then, not opened, because m_openFoundTable
            // is false.
            m_playerTablesPlayerId = player;
            m_playerTablesEntryIdx = 0;
            m_playerTablesRequestId = services.requestPlayerTables(m_tournamentId, player, this);
            m_openFoundTable = false;
        }
        return;
    case timerClock:
    {
        // The offset is taken off the local UTC time: with an offset of 5 and a local time of
        // 12:00:10, the label shows 12:00:05.
        const CStringUtf8 now = lum::base::addSecondsToDateTime(lum::base::utcNowAsString(utils::clock()),
                                                                -services.serverClockOffset());
        if (scl::IStatic* l = label("/lbltime"))
            scl::WIN(l)->setText(formatTime(now, gui::CSkinLS::getText("dlg.tournament-lobby.time-format")));
        m_infoTable.prepareData();
        m_lstInfo->applySortIndicator();
        const Poker::CTournamentInfoEx info = storeRecord();
        // An empty start and the all-zero date both mean that there is no start time to compare
        // with, so they are ruled out before the difference is taken.
        if (info.m_state == 'G' && info.m_tournamentType == 'S' && !info.m_start.empty() &&
            info.m_start != "0000-00-00 00:00:00")
        {
            const int64_t diff = lum::base::timeDiff(info.m_start, now);
            // Both ends are included, so a difference of -10 or -1 sends a request while 0 and -11
            // do not. With one tick a second this makes about ten requests in a row.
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
    // A line is kept if it awards anything at all: one with both amounts 0 but a ticket stays, one
    // with nothing set is dropped. The list was cleared before, so without a store it ends up
    // empty.
    if (const cdm::CTournamentsStore* store = tournaments())
        for (const Poker::CTournamentPrizeDistribution& line : store->getPrizeDistribution(m_tournamentId))
            if (line.m_mainPrizeAmount > 0 || line.m_secondPrizeAmount > 0 || line.m_satteliteTicket ||
                line.m_fiftyFiftyPrizePer100Chips != 0 || line.m_specialPrize)
                m_prizes.push_back(line);
    // The list has just been rebuilt in store order, so the chosen sorting has to be applied
    // again.
    m_lstPrizeDistribution->applySortIndicator();
    refreshTournamentDetails();
}

void CTournamentLobby::onPlayerTablesFound(const cdm::CNotification* notification)
{
    // Only the answer to the latest request counts; one for an earlier selection carries another
    // id and is ignored. An id of 0 means that nothing was asked.
    if (notification->getObjectId() != m_playerTablesRequestId || m_playerTablesRequestId == 0)
        return;
    const cdm::CTablesStore* tablesOfStore = tablesStore();
    uint32_t found = 0;
    for (const auto& table : tournamentLobbyServices().playerTablesResult(m_playerTablesRequestId))
        for (uint32_t entry : table.second)
        {
            const Poker::CTableInfo info =
                tablesOfStore ? tablesOfStore->getTableInfo(table.first) : Poker::CTableInfo();
            // The answer can name tables of other tournaments and other entries of the same
            // player, so both the tournament and the entry index have to match.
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
    // The table is known to the store but not yet listed in this window, so there is no row to
    // select.
    if (row == m_tables.end())
        return;
    // The position in m_tables is used as the grid row, so the two have to stay in the same order.
    const int index = static_cast<int>(row - m_tables.begin());
    selectTableRow(found);
    m_lstTables->scrollToRow(index);
    refreshTablePlayers();
    EnableControls();
    // Set when the search was meant to open the table and not just to show where the player sits.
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
    // Setting the timer again under the same id puts a changed interval into use without reopening
    // the window.
    setTimer(timerUpdate, m_updateInterval, true);
}

void CTournamentLobby::onPlayersListUpdated(uint32_t tournamentId)
{
    // Another tournament's list can concern a satellite shown here, so the satellites and details
    // are refreshed; the players of this tournament stay as they are.
    if (tournamentId != m_tournamentId)
    {
        if (m_lstSatellites->isWindow())
        {
            refreshSatellitesList();
            refreshTournamentDetails();
        }
        return;
    }
    // Decides which players grid is shown before visiblePlayersGrid() below is asked for the one
    // to sort.
    showPlayersList();
    if (const cdm::CTournamentsStore* store = tournaments())
        m_players = store->getList(m_tournamentId);
    visiblePlayersGrid()->applySortIndicator();
}

void CTournamentLobby::queueNotification(const cdm::CNotification* notification)
{
    // Becomes null if handling the notification destroys this window; the last step tests it
    // before touching the object again.
    QPointer<QObject> alive(qObject());
    const int kind = notification->kind();
    const bool mine = notification->getObjectId() == m_tournamentId;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    auto startReconnectTimer = [this]
    {
        // A timer that is already running is left alone, so a connect notice followed by a server
        // notice leads to one refresh. A drawn delay of 4 becomes 4000 ms, and 3 seconds are used
        // if no delay function is set.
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
        // The notice alone does not prove a connection, so the refresh is started only once the
        // server is really connected.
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
        // The second message is the request being answered, and its type selects the handler. It
        // may be null, and other types need nothing here beyond the base class.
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
        // Tables that are not in this window's list are ignored, which spares a full refresh for
        // each update elsewhere in the client.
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
