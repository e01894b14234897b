/*
 * Keeps a grid of the satellites that the tournaments store lists for one tournament, together
 * with a caption that shows their number. A class template joins this logic to a widget or Quick
 * panel, and the panel's tab hooks forward to the methods here. refreshAll rebuilds the filtered
 * container m_satellites from the store and then sends a request if the tournament qualifies;
 * notifications lead back to the same rebuild. The grid reads its rows through callbacks that
 * index this container, so its filtered order and count decide what is shown and which lobby a
 * double click opens.
 */
#include "forms/tournamentlobby/itournamentlobbysatellitespanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/tournamentlobby/ctournamentlobbytabpanelimpl.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "utils/tournamentslistpresentationmanager.h"
#include "utils/ttfiltertournaments.h"

#include <QHeaderView>
#include <QTableView>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The panel base brings the window and the tab hooks, the other base the satellite logic. panel()
// and satellitesDialog() both return this object, which is how the logic reaches the window
// without knowing its kind.
template <typename TPanel>
class CTournamentLobbySatellitesPanelImpl : public CTournamentLobbyTabPanelImpl<TPanel>,
                                            public ITournamentLobbySatellitesPanel
{
public:
    CTournamentLobbySatellitesPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                        uint32_t tournamentId, const CStringUtf8& skinPath)
        : CTournamentLobbyTabPanelImpl<TPanel>(dataModel, pump),
          ITournamentLobbySatellitesPanel(TPanel::subsystem(), tournamentId, skinPath)
    {
    }
    // The child windows go while the panel base still exists, because base destructors run after
    // this body.
    ~CTournamentLobbySatellitesPanelImpl() override { destroySatellitesControls(); }

    CStringUtf8 skinPath() const override { return satellitesSkinPath(); }
    gui::IPokerPanel* panel() override { return this; }

protected:
    void initTab() override { refreshAll(); }
    void loadTabSkin() override { loadSatellitesSkin(); }
    void handleTabNotification(const cdm::CNotification* notification) override
    {
        handleSatellitesNotification(notification);
    }
    void destroyTabControls() override { destroySatellitesControls(); }
    gui::IPokerDialog& satellitesDialog() override { return *this; }
};

} // namespace

const char* const ITournamentLobbySatellitesPanel::kDefaultSkinPath = "/tournamentsatellitespanel";

ITournamentLobbySatellitesPanel* ITournamentLobbySatellitesPanel::create(int subsystem,
                                                                         cdm::IClientSessionState* dataModel,
                                                                         cc::CNotificationPump* pump,
                                                                         uint32_t tournamentId,
                                                                         const CStringUtf8& skinPath)
{
    // Nothing here keeps the new pointer; the virtual destructor lets it be deleted through this
    // interface.
    if (subsystem == 0)
        return new CTournamentLobbySatellitesPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId,
                                                                               skinPath);
    if (subsystem == 1)
        return new CTournamentLobbySatellitesPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId,
                                                                              skinPath);
    return nullptr;
}

// The statics exist as objects from here on, but may have no window until loadSatellitesSkin has
// run. Other methods therefore ask isWindow() instead of testing the pointer.
ITournamentLobbySatellitesPanel::ITournamentLobbySatellitesPanel(int subsystem, uint32_t tournamentId,
                                                                 const CStringUtf8& skinPath)
    : m_tournamentId(tournamentId), m_skinPath(skinPath),
      m_lstSatellitesBg(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapSatellitesList(scl::IStatic::createInstance(subsystem, nullptr))
{
}

ITournamentLobbySatellitesPanel::~ITournamentLobbySatellitesPanel() = default;

CStringUtf8 ITournamentLobbySatellitesPanel::satellitesSkinPath() const
{
    // An empty path given at creation selects the default; m_skinPath itself stays empty.
    return m_skinPath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinPath;
}

scl::IStatic* ITournamentLobbySatellitesPanel::captionLabel() const
{
    // Null while the caption has no window, so refreshSatellites can run without a loaded caption.
    return scl::WIN(m_lblCapSatellitesList.get())->isWindow() ? m_lblCapSatellitesList.get() : nullptr;
}

void ITournamentLobbySatellitesPanel::destroySatellitesControls()
{
    // Testing for a window first lets this run twice, from destroyTabControls and again from the
    // destructor. The static objects themselves stay with their unique_ptrs.
    if (m_lstSatellites.isWindow())
        m_lstSatellites.destroyWindow();
    for (auto* label : {&m_lblCapSatellitesList, &m_lstSatellitesBg})
        if (*label && scl::WIN(label->get())->isWindow())
            scl::WIN(label->get())->destroyWindow();
}

void ITournamentLobbySatellitesPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    // The id must change before the refresh, since both the rebuild and the request read it.
    // Without a window just the id is kept, and initTab uses it later.
    m_tournamentId = tournamentId;
    if (scl::IWindow* own = satellitesDialog().dialogWindow(); own && own->isWindow())
        refreshAll();
}

void ITournamentLobbySatellitesPanel::refreshAll()
{
    // What the store already holds is shown first, so the list does not wait for the request.
    refreshSatellites();
    requestSatellitesIfNeeded();
}

void ITournamentLobbySatellitesPanel::loadSatellitesSkin()
{
    gui::IPokerDialog& self = satellitesDialog();
    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = satellitesSkinPath();
    scl::IWindow* own = self.dialogWindow();
    // The background and the caption are loaded if checkControlNode accepts their nodes, while the
    // grid is loaded without such a test.
    if (self.checkControlNode("/lstsatellites_bg", scl::WIN(m_lstSatellitesBg.get())))
        loader.loadStatic(own, -1, path + "/lstsatellites_bg", 0, CStringUtf8(), *m_lstSatellitesBg);
    if (self.checkControlNode("/lblcapsatelliteslist", scl::WIN(m_lblCapSatellitesList.get())))
        loader.loadStatic(own, -1, path + "/lblcapsatelliteslist", 0, CStringUtf8(), *m_lblCapSatellitesList);
    loader.loadGrid(own, idSatellites, path + "/lstsatellites", 0, m_lstSatellites);
    self.setGridColumnTitles(m_lstSatellites, "dlg.tournament-lobby.lstsatellites.hdr.");
    // A last "control" column keeps its own width.
    const std::vector<CStringUtf8> columns = m_lstSatellites.columnIds();
    // The empty test has to come first, as back() on an empty vector is undefined.
    if (!columns.empty() && columns.back() == "control")
        if (QTableView* view = m_lstSatellites.tableView())
            view->horizontalHeader()->setStretchLastSection(false);
    m_lstSatellites.setSortColumn("start", true);
}

void ITournamentLobbySatellitesPanel::refreshSatellites()
{
    // Clearing first keeps repeated refreshes from adding the same satellites twice. Without a
    // store the container stays empty. Example for tournament 50: of the entries 50 in state 'A',
    // 60 in 'G' and 61 in a state not listed below, with neither flag set, 60 alone is added.
    m_satellites.Clear();
    if (const cdm::CTournamentsStore* store = lobbytabs::tournamentsStore())
        for (const Poker::CTournamentInfo& s : store->getSatelliteTournaments(m_tournamentId))
            if (!s.hasFlag(Poker::CTournamentInfo::flagRe) && !s.hasFlag(Poker::CTournamentInfo::flagBa) &&
                s.m_id != m_tournamentId &&
                (s.m_state == 'A' || s.m_state == 'G' || s.m_state == 'R' || s.m_state == 'S'))
                m_satellites.add(s);
    // FltCount and FltAt read the filtered view, so the filter is applied after the adds and
    // before anything counts or shows rows.
    utils::TTFilterTournaments filter(CStringUtf8(), false, '_', false, false);
    m_satellites.ApplyFilter(filter);
    // The rows were just added in the store's order, so the grid's sorting has to be applied
    // again.
    if (m_lstSatellites.isWindow())
        m_lstSatellites.applySortIndicator();
    if (scl::IStatic* caption = captionLabel())
        scl::WIN(caption)->setText(lum::base::formatPlaceholders(
            satellitesDialog().getText("dlg.tournament-lobby.lbl-satellites-list"),
            lobbytabs::decimal(m_satellites.FltCount())));
}

void ITournamentLobbySatellitesPanel::requestSatellitesIfNeeded()
{
    // These states concern this tournament, not its satellites: in 'R' or 'S' no request goes out,
    // though satellites in those states are still listed.
    const Poker::CTournamentInfoEx info = lobbytabs::tournamentRecord(m_tournamentId);
    if (info.m_state != 'G' && info.m_state != 'A')
        return;
    if (info.m_entryMethod != 'T' && info.m_entryMethod != 'B')
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // refreshAll runs on updates of this tournament, so without this test updates arriving before
    // the answer would send further requests. The id is part of the match, so a pending request
    // for another tournament does not block this one.
    if (services.hasPendingRequestWithField(kSatellitesRequest, "tournamentId", m_tournamentId))
        return;
    // As a const void* this is the address of the satellites base, which can differ from that of
    // the panel base in the same object; code comparing requesters needs the same one.
    services.requestGrantTicketTournamentSatellites(m_tournamentId, this);
}

int ITournamentLobbySatellitesPanel::gridRowCount(scl::CGrid* g)
{
    return g == &m_lstSatellites ? static_cast<int>(m_satellites.FltCount()) : 0;
}

CStringUtf8 ITournamentLobbySatellitesPanel::gridRowColData(scl::CGrid* g, int row, const CStringUtf8& column)
{
    // With 3 filtered rows, 0 to 2 are valid and row 3 gives an empty text. Negative rows must be
    // refused before the cast to size_t, which would turn -1 into a huge index.
    if (g != &m_lstSatellites || row < 0 || row >= static_cast<int>(m_satellites.FltCount()))
        return CStringUtf8();
    return utils::TournamentsListPresentationManagerItemField(&m_satellites.FltAt(size_t(row)), &column,
                                                              &satellitesDialog(), nullptr, false);
}

void ITournamentLobbySatellitesPanel::gridSortChanged(scl::CGrid* g, const CStringUtf8& column,
                                                      bool ascending)
{
    if (g != &m_lstSatellites)
        return;
    // Sorting acts on the container, because cell texts and double clicks look up their satellite
    // there by row number.
    m_satellites.Sort(utils::TournamentsListPresentationManagerItemField(
        &column, ascending, &satellitesDialog(), false, nullptr));
}

void ITournamentLobbySatellitesPanel::gridRowDblClicked(scl::CGrid* g, int row, int)
{
    if (g != &m_lstSatellites || row < 0 || row >= static_cast<int>(m_satellites.FltCount()))
        return;
    tournamentLobbyServices().showTournamentLobby(m_satellites.FltAt(size_t(row)).m_id);
}

// The notification must not be null, as it is read at once.
void ITournamentLobbySatellitesPanel::handleSatellitesNotification(const cdm::CNotification* notification)
{
    const uint32_t id = notification->getObjectId();
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
        // The update may have changed the state or entry method, so the request conditions are
        // checked again along with the rebuild.
        if (id == m_tournamentId)
            refreshAll();
        break;
    case cdm::CNotification::ntTournamentTicketGranted:
        // Rebuilds from the store without sending a new request.
        if (id == m_tournamentId)
            refreshSatellites();
        break;
    case cdm::CNotification::ntTournamentsListUpdated:
        // No id is compared, since a change to the list can add or remove satellites of this
        // tournament.
        refreshSatellites();
        break;
    case cdm::CNotification::ntTournamentPlayersUpdated:
        // The test is reversed here: the other tournament may be a listed satellite, while this
        // one is kept out of its own list.
        if (id != m_tournamentId)
            refreshSatellites();
        break;
    default:
        break;
    }
}

} // namespace Poker::forms
