// The tiled lobby: construction, skin loading with the list orientation, the lists' layout groups,
// the choice of the shown list and its refresh after the base's list operations.

#include "forms/mainlobby/cmainlobbytiledbase.h"

#include "cdm/cnotification.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "utils/tableslistpresentationmanager.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <QAbstractScrollArea>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledwindow
{

lum::base::logging::CLogger s_logger("Forms.TiledLobby");

// False for a null pointer as well as for a control whose window has not been created, so callers
// can pass the result of a dynamic_cast or a list the skin left out.
bool exists(const scl::IWindow* window)
{
    return window && window->isWindow();
}

void refresh(scl::ITouchedListView& list)
{
    // ITouchedListView and IWindow are separate interfaces, so the window side is reached by a
    // cross-cast; a list that is no window gives null and is skipped.
    if (exists(dynamic_cast<scl::IWindow*>(&list)))
        list.updateAllRows();
}

void showEnable(scl::CWidgetTouchedListView& list, bool show, bool enable)
{
    if (!exists(&list))
        return;
    list.showWindow(show);
    list.setEnabled(enable);
}

void enable(scl::CWidgetTouchedListView& list, bool on)
{
    if (exists(&list))
        list.setEnabled(on);
}

} // namespace tiledwindow
} // namespace

// Each list takes this object as its owner, and the three filter panels report through lambdas
// that capture it, so one onFilterChanged serves them all. The panels are members and cannot
// outlive the object their lambdas point to.
CMainLobbyTiledBase::CMainLobbyTiledBase(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CMainLobbyBase(dataModel, pump), m_gameTablesList(this, true), m_chineseTablesList(this, true),
      m_chineseOFTablesList(this, true), m_allTablesList(this, true), m_privateTablesList(this, true),
      m_tournamentsList(this, true), m_sitAndGoList(this, true), m_spinAndGoList(this, true),
      m_myTournamentsList(this, true), m_btnOffers(this, false, false), m_btnWallet(this, false, false),
      m_btnAccount(this, false, false),
      m_tablesFilterPanel(dataModel, pump, [this](utils::TTFilter* f) { onFilterChanged(f); }),
      m_tournamentsFilterPanel(dataModel, pump, [this](utils::TTFilter* f) { onFilterChanged(f); }),
      m_tableSearchFilterPanel(dataModel, pump, [this](utils::TTFilter* f) { onFilterChanged(f); })
{
    for (ImageCache* cache :
         {&m_tableLabelCache, &m_tournamentLabelCache, &m_tableBackgroundCache, &m_tournamentBackgroundCache})
        cache->max_load_factor(1.0f);
}

CMainLobbyTiledBase::~CMainLobbyTiledBase() = default;

// --- skin

void CMainLobbyTiledBase::readItemColor(const char* element, const char* attribute, scl::CColor& color)
{
    // The colour is written only after the node was found, its attribute was not empty and the
    // text was parsed. A missing entry therefore leaves the caller's value, which LoadSkin uses
    // for its defaults. Only XML errors are swallowed here; other exceptions pass on.
    try
    {
        const CStringUtf8 path = skinPath() + "/" + element;
        gui::CResLoader& loader = resLoader();
        if (!loader.hasNode(path))
            return;
        const CStringUtf8 text = loader.getAttributeValue(path, attribute);
        if (!text.empty())
            color = gui::parseColorValue(text);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        // The colour keeps its value.
    }
}

void CMainLobbyTiledBase::loadLabel(const char* node, CellLabelStyle& label, bool tournament)
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath() + "/" + node;
    // Cleared first, so a picture from the former skin does not survive when the new one has none.
    label.image.clear();
    const bool loaded = loader.hasNode(path) && loader.loadImage(path, label.image, "img", CStringUtf8()) &&
                        !label.image.isEmpty();
    // A tournament label without its own picture takes over the whole table label: image, colour,
    // text place and font. Its own colour or font in the skin is then not read. A table label
    // without a picture goes on and still reads those.
    if (tournament && !loaded)
    {
        label = m_tableLabel;
        return;
    }
    readItemColor((CStringUtf8(node) + "/img").c_str(), "base-color", label.baseColor);
    if (loader.hasNode(path))
    {
        loader.loadFont(path, label.font, "font");
        loader.getPosition(path, label.textRect, "pos");
    }
}

// Runs again on a skin change, so it first drops what was derived from the old skin, then reads
// pictures and colours, then loads the controls, and last decides the scroll direction from the
// sizes the controls really got.
void CMainLobbyTiledBase::LoadSkin()
{
    // The cached images were tinted with the old skin's pictures and colours; kept, they would be
    // drawn on the new tiles.
    for (ImageCache* cache :
         {&m_tableLabelCache, &m_tournamentLabelCache, &m_tableBackgroundCache, &m_tournamentBackgroundCache})
        cache->clear();
    // The defaults are set again because readItemColor leaves a colour alone when the skin does
    // not name it; without this the previous skin's colour would stay.
    m_tablesItemBaseColor = scl::CColor(0x000000FFu);
    m_tournamentsItemBaseColor = scl::CColor(0x000000FFu);
    m_tableLabel.baseColor = scl::CColor(0xFF0000FFu);
    m_tournamentLabel.baseColor = scl::CColor(0xFF0000FFu);
    m_activatedItemColor = scl::CColor(0x00FFFFFFu);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();

    // A skin without thumbs keeps the pictures it had.
    scl::CImageMatrix thumbs;
    // The matrix is loaded into a local and copied to the member only after the row check, so a
    // matrix of, say, 8 rows throws while m_tableThumbs still holds the former pictures. The throw
    // also ends the skin load before any list is loaded.
    if (loader.loadImageMatrix(path, thumbs, "table-thumb", CStringUtf8()) && !thumbs.isEmpty())
    {
        if (thumbs.rows() != 9)
            throw lum::base::ELogicError("Tables List: incorrect size of table icons matrix!");
        m_tableThumbs = thumbs;
    }
    m_tournamentThumb.clear();
    if (loader.hasNode(path + "/tournament-thumb"))
        loader.loadImage(path + "/tournament-thumb", m_tournamentThumb, "img", CStringUtf8());

    readItemColor("tables-list-item", "base-color", m_tablesItemBaseColor);
    // Tournaments start from the tables' colour and then read their own. A skin that names only
    // the tables' colour tints both kinds alike, so this line must stay between the two reads.
    m_tournamentsItemBaseColor = m_tablesItemBaseColor;
    readItemColor("tournaments-list-item", "base-color", m_tournamentsItemBaseColor);
    // The table label has to be complete before the tournament one is loaded, since the latter may
    // copy it.
    loadLabel("table-label", m_tableLabel, false);
    loadLabel("tournament-label", m_tournamentLabel, true);
    readItemColor("activated-list-item", "color", m_activatedItemColor);

    // Only the lists named here are loaded by this method. The private tables, spin-and-go and
    // my-tournaments lists are not among them, which is why the code below tests each list's
    // window before it uses it.
    const struct
    {
        scl::CWidgetTouchedListView* list;
        int id;
        const char* node;
    } lists[] = {{&m_gameTablesList, idGameTablesList, "/game-tables-list"},
                 {&m_chineseTablesList, idChineseTablesList, "/game-tables-chinese-list"},
                 {&m_chineseOFTablesList, idChineseOFTablesList, "/game-tables-chinese-openface-list"},
                 {&m_allTablesList, idAllTablesList, "/game-tables-all-list"},
                 {&m_tournamentsList, idTournamentsList, "/tournaments-list"},
                 {&m_sitAndGoList, idSitAndGoList, "/sitandgo-list"}};
    for (const auto& l : lists)
        if (loader.hasNode(path + l.node))
            loader.loadTouchedListView(this, l.id, path + l.node, 0, *l.list);

    CMainLobbyBase::LoadSkin();

    if (m_noResultsPanel)
        loader.loadControl(this, -1, 0, m_noResultsPanel);
    // The element type is spelled out because the three panels have different classes, from which
    // a braced list could not deduce a common pointer type.
    for (gui::IPokerPanel* panel : std::initializer_list<gui::IPokerPanel*>{
             &m_tablesFilterPanel, &m_tournamentsFilterPanel, &m_tableSearchFilterPanel})
        if (loader.hasNode(dynamic_cast<gui::IPokerDialog*>(panel)->skinPath()))
        {
            loader.loadControl(this, -1, 0, panel);
            scl::CPosition at;
            const CStringUtf8 place = path + "/filter-panel-place";
            // The place gives only the corner; the panel keeps its own size. With a place at 10,
            // 80 and a panel of 300 by 200, the rectangle becomes 10, 80, 300, 200. All three
            // panels share this corner, and updateListViews shows at most the one that fits the
            // view.
            if (loader.hasNode(place) && loader.getPosition(place, at, "pos"))
            {
                scl::IWindow* window = scl::WIN(panel);
                const scl::CPosition own = window->windowRect();
                window->setWindowRect(scl::CPosition(at.x, at.y, own.width, own.height));
            }
        }
    const struct
    {
        scl::CWidgetButton* button;
        int id;
        const char* node;
    } buttons[] = {{&m_btnOffers, idOffersButton, "/btn_offers"},
                   {&m_btnWallet, idWalletButton, "/btn_wallet"},
                   {&m_btnAccount, idAccountButton, "/btn_account"}};
    for (const auto& b : buttons)
        if (loader.hasNode(path + b.node))
            loader.loadButton(this, b.id, path + b.node, 0x0B, CStringUtf8(), *b.button);
    // The caption is set only on a button that has a window, as a skin without the offers node
    // does not load it.
    if (tiledwindow::exists(&m_btnOffers))
        m_btnOffers.setText(gui::CSkinLS::getText("dlg.mainlobby.btn-offers"));
    for (gui::IPokerPanel* panel : {m_walletPanel, m_accountPanel, m_tournamentLobbyPanel})
        if (panel)
            loader.loadControl(this, -1, 0, panel);

    // Orientation: a list lower than wide and lower than a cell and a quarter scrolls sideways.
    for (scl::CWidgetTouchedListView* list :
         {&m_gameTablesList, &m_chineseTablesList, &m_chineseOFTablesList, &m_allTablesList,
          &m_privateTablesList, &m_tournamentsList, &m_sitAndGoList, &m_spinAndGoList, &m_myTournamentsList})
    {
        if (!tiledwindow::exists(list))
            continue;
        const int h = list->defaultCellDesc().size.height;
        const scl::CPosition rect = list->windowRect();
        // The quarter is an integer division. For a cell height of 100 the limit is 125: a list of
        // 600 by 120 scrolls sideways, one of 600 by 125 scrolls down. A cell height of 0 gives a
        // limit of 0, so such a list scrolls down.
        list->setHorizontal(rect.height < rect.width && rect.height < h + h / 4 ? 1 : 0);
    }
    m_zeroCellLogged = false;
}

// Gives each list a layout section of its own and keeps the section's id twice: in the list's
// group member, to address that one list, and in m_layoutGroupIds together with the others.
void CMainLobbyTiledBase::registerTabBarLayoutGroups()
{
    CMainLobbyBase::registerTabBarLayoutGroups();
    const struct
    {
        scl::CWidgetTouchedListView* list;
        long* group;
    } lists[] = {{&m_gameTablesList, &m_gameTablesListLayoutGroup},
                 {&m_chineseTablesList, &m_chineseTablesListLayoutGroup},
                 {&m_chineseOFTablesList, &m_chineseOFTablesListLayoutGroup},
                 {&m_allTablesList, &m_allGamesListLayoutGroup},
                 {&m_privateTablesList, &m_privateTablesListLayoutGroup},
                 {&m_tournamentsList, &m_tournamentsListLayoutGroup},
                 {&m_sitAndGoList, &m_sitAndGoListLayoutGroup},
                 {&m_spinAndGoList, &m_spinAndGoListLayoutGroup},
                 {&m_myTournamentsList, &m_myTournamentsListLayoutGroup}};
    for (const auto& l : lists)
    {
        // The game tables list gets its section even without a window. Any other list without one
        // is skipped, and its group member keeps the value it had.
        if (l.list != &m_gameTablesList && !tiledwindow::exists(l.list))
            continue;
        gui::CResizableLayout::Section section;
        section.m_sectionItems.emplace_back(l.list, true, true);
        *l.group = static_cast<long>(m_layout.addSection(section));
        m_layoutGroupIds.push_back(*l.group);
    }
}

// --- the shown list

scl::ITouchedListView* CMainLobbyTiledBase::currentList()
{
    if (isTournamentsView())
    {
        if (isMyTournamentsView())
            return &m_myTournamentsList;
        if (isSpinAndGoView())
            return &m_spinAndGoList;
        if (isSitAndGoView())
            return &m_sitAndGoList;
        return &m_tournamentsList;
    }
    if (isChineseTablesView())
        return &m_chineseTablesList;
    if (isChineseOFTablesView())
        return &m_chineseOFTablesList;
    if (isAllTablesView())
        return &m_allTablesList;
    if (isPrivateTablesView())
        return &m_privateTablesList;
    return &m_gameTablesList;
}

// The private tables list does not count as a table list here; a caller that must treat it alike
// has to test for it separately.
bool CMainLobbyTiledBase::isTableList(const scl::ITouchedListView* list) const
{
    return list == &m_gameTablesList || list == &m_chineseTablesList || list == &m_chineseOFTablesList ||
           list == &m_allTablesList;
}

// Covers the plain tournaments and sit-and-go lists only; spin-and-go and my tournaments give
// false.
bool CMainLobbyTiledBase::isTournamentList(const scl::ITouchedListView* list) const
{
    return list == &m_tournamentsList || list == &m_sitAndGoList;
}

// The rows are updated first and the order noted after, so that the noted ids are those the tiles
// now show. The next sort compares itself with this note.
void CMainLobbyTiledBase::refreshCurrentList()
{
    tiledwindow::refresh(*currentList());
    noteShownTiles();
}

void CMainLobbyTiledBase::watchShownTiles()
{
    // Made on first use and then kept; each later call only points it at the list now shown.
    if (!m_tilesHold)
        m_tilesHold = std::make_unique<utils::CListPointerHold>(
            [this]
            {
                // The hold ended: the order the sort gives shows now.
                if (m_currentListView.listKind == 0)
                    return;
                // The sort runs again because the earlier one was overlaid with the held order.
                // The refresh must follow it, or the tiles would go on showing the old order.
                if (isTournamentsView())
                    sortTournaments();
                else
                    sortTables();
                refreshCurrentList();
            });
    // The hold needs the Qt scroll area behind the list. A list without a window, or whose object
    // is no scroll area, gives null.
    auto* list = dynamic_cast<scl::IWindow*>(currentList());
    m_tilesHold->watch(tiledwindow::exists(list) ? qobject_cast<QAbstractScrollArea*>(list->qObject())
                                                 : nullptr);
}

// Copies the filtered ids of the store now shown, along with which store it was. Table and
// tournament ids are separate, so the ids mean nothing without that flag.
void CMainLobbyTiledBase::noteShownTiles()
{
    watchShownTiles();
    m_shownTournamentTiles = isTournamentsView();
    m_shownTileIds = m_shownTournamentTiles ? m_tournaments.FltIds() : m_tables.FltIds();
}

// Called at the end of each sort. Suppose tiles 7, 3, 9 are noted and the sort gives 9, 7, 3:
// while the pointer holds them, 7, 3, 9 is put back, and the deferred refresh brings the new order
// later.
void CMainLobbyTiledBase::holdShownTiles(bool tournaments)
{
    watchShownTiles();
    // Nothing is held back before the first refresh, when the sorted store is not the one on the
    // tiles, or when the pointer is elsewhere.
    if (m_shownTileIds.empty() || m_shownTournamentTiles != tournaments || !m_tilesHold->held())
        return;
    // Deferred only when the store reports that the hold made a difference; otherwise no later
    // refresh is needed.
    if (tournaments ? m_tournaments.HoldOrderOverSort(m_shownTileIds)
                    : m_tables.HoldOrderOverSort(m_shownTileIds))
        m_tilesHold->defer();
}

// Only redraws the window. The rows, their order and the noted ids stay as they are, so this is
// cheaper than refreshCurrentList but does not show added or removed records.
void CMainLobbyTiledBase::repaintCurrentTablesList()
{
    if (isTournamentsView())
        return;
    if (auto* window = dynamic_cast<scl::IWindow*>(currentList()); tiledwindow::exists(window))
        window->invalidate();
}

void CMainLobbyTiledBase::sortTables()
{
    // The comparator is given the address of this string, so the string has to live until the sort
    // is done. The false asks for descending order: tables with 2, 9 and 5 players come out as 9,
    // 5, 2.
    const CStringUtf8 column = "players";
    const utils::TablesListPresentationManagerItemField compare(&column, false, this);
    m_tables.Sort([&compare](const CTableInfo& a, const CTableInfo& b) { return compare(a, b); });
    holdShownTiles(false);
}

void CMainLobbyTiledBase::sortTournaments()
{
    const CStringUtf8 column = "start";
    // True asks for ascending order, the earliest start first. The comparator also needs to know
    // whether the player's own tournaments are shown, and gets the by-id map to look records up.
    const utils::TournamentsListPresentationManagerItemField compare(
        &column, true, this, isMyTournamentsView(), &m_tournamentsById);
    m_tournaments.Sort([&compare](const CTournamentInfo& a, const CTournamentInfo& b)
                       { return compare(a, b); });
    holdShownTiles(true);
}

// The base goes first; the view tests and currentFilter are read after it. Then the list of the
// current view is enabled and all others are disabled.
void CMainLobbyTiledBase::applyGameTypeSelection()
{
    CMainLobbyBase::applyGameTypeSelection();
    using tiledwindow::enable;
    using tiledwindow::showEnable;
    if (isTournamentsView())
    {
        m_tournamentsFilterPanel.setFilter(currentFilter());
        scl::ITouchedListView* shown = currentList();
        // In a tournaments view the lists are only enabled or disabled; showing and hiding is done
        // by this method for the table lists alone, further down.
        for (scl::CWidgetTouchedListView* list :
             {&m_tournamentsList, &m_sitAndGoList, &m_spinAndGoList, &m_myTournamentsList})
            enable(*list, list == shown);
        for (scl::CWidgetTouchedListView* list :
             {&m_gameTablesList, &m_chineseTablesList, &m_chineseOFTablesList, &m_allTablesList,
              &m_privateTablesList})
            enable(*list, false);
        return;
    }
    scl::ITouchedListView* shown = currentList();
    for (scl::CWidgetTouchedListView* list : {&m_gameTablesList, &m_chineseTablesList, &m_chineseOFTablesList,
                                              &m_allTablesList, &m_privateTablesList})
        showEnable(*list, list == shown, list == shown);
    utils::TTFilter* filter = currentFilter();
    m_tablesFilterPanel.setFilter(filter);
    // The search panel takes table filters only; for any other filter the cast hands it null.
    m_tableSearchFilterPanel.setFilter(dynamic_cast<utils::TTFilterTables*>(filter));
    for (scl::CWidgetTouchedListView* list :
         {&m_tournamentsList, &m_sitAndGoList, &m_spinAndGoList, &m_myTournamentsList})
        enable(*list, false);
}

// Refreshes the lists of all views, not just the current one, and then picks the filter panel:
// search for private tables, the tables panel for other table views, the tournaments panel for
// tournaments other than the player's own. Without a chosen list kind the tables panel stays
// hidden.
void CMainLobbyTiledBase::updateListViews()
{
    for (scl::CWidgetTouchedListView* list :
         {&m_gameTablesList, &m_chineseTablesList, &m_chineseOFTablesList, &m_tournamentsList,
          &m_sitAndGoList, &m_spinAndGoList, &m_myTournamentsList, &m_allTablesList, &m_privateTablesList})
        tiledwindow::refresh(*list);
    const bool tables = m_currentListView.listKind != 0 && !isTournamentsView();
    if (tiledwindow::exists(scl::WIN(&m_tablesFilterPanel)))
        scl::WIN(&m_tablesFilterPanel)->showWindow(tables && !isPrivateTablesView());
    if (tiledwindow::exists(scl::WIN(&m_tournamentsFilterPanel)))
        scl::WIN(&m_tournamentsFilterPanel)->showWindow(isTournamentsView() && !isMyTournamentsView());
    if (tiledwindow::exists(scl::WIN(&m_tableSearchFilterPanel)))
        scl::WIN(&m_tableSearchFilterPanel)->showWindow(isPrivateTablesView());
}

// --- refresh after the base's list operations

void CMainLobbyTiledBase::applyFilter()
{
    CMainLobbyBase::applyFilter();
    // The filter panel names what the lobby's rows chose for the list just now (a stake tab).
    if (isTournamentsView())
    {
        m_tournamentsFilterPanel.filterChanged();
        sortTournaments();
    }
    else
    {
        m_tablesFilterPanel.filterChanged();
        sortTables();
    }
    // With no list kind chosen the records are still sorted, but there is nothing to refresh yet.
    if (m_currentListView.listKind != 0)
    {
        refreshCurrentList();
        EnableControls();
    }
}

void CMainLobbyTiledBase::onTablesReceived(int gameCode)
{
    CMainLobbyBase::onTablesReceived(gameCode);
    // Tables are sorted even while tournaments are shown. The hold then does nothing, as the noted
    // tiles are of the other kind, and the refresh goes to whichever list is current.
    sortTables();
    refreshCurrentList();
}

void CMainLobbyTiledBase::refreshMyGamesList()
{
    CMainLobbyBase::refreshMyGamesList();
    sortTables();
    refreshCurrentList();
}

void CMainLobbyTiledBase::updateTournamentInList(const CTournamentInfo& tournament)
{
    CMainLobbyBase::updateTournamentInList(tournament);
    // The mirror case of onTablesReceived: sorting comes after the base has changed the record and
    // before the tiles are read anew, so a changed start time moves the tile at once unless the
    // pointer holds it.
    sortTournaments();
    refreshCurrentList();
}

void CMainLobbyTiledBase::refreshTournamentsList()
{
    CMainLobbyBase::refreshTournamentsList();
    sortTournaments();
    refreshCurrentList();
}

void CMainLobbyTiledBase::refreshTournamentsById()
{
    CMainLobbyBase::refreshTournamentsById();
    // Here only the details of known tournaments are taken up, so the list is refreshed without a
    // new sort.
    if (isTournamentsView())
        refreshCurrentList();
}

void CMainLobbyTiledBase::onTableClosedMessage(const cdm::CNotification* notification)
{
    CMainLobbyBase::onTableClosedMessage(notification);
    if (m_currentListView.listKind != 0 && !isTournamentsView())
        refreshCurrentList();
}

void CMainLobbyTiledBase::onNTDisconnected(const cdm::CNotification* notification)
{
    // Counted before the base runs, since the base may drop tables; the comparison further down
    // tells whether it did.
    const size_t before = m_tables.FltCount();
    CMainLobbyBase::onNTDisconnected(notification);
    if (!notification)
        return;
    const bool tournaments = isTournamentsView();
    if (notification->getTag() == "lobby")
    {
        // When the lobby's own connection is lost, all four tournament lists are refreshed, but
        // only if tournaments are shown. Table lists are left alone in this branch.
        if (tournaments)
            for (scl::CWidgetTouchedListView* list :
                 {&m_tournamentsList, &m_sitAndGoList, &m_spinAndGoList, &m_myTournamentsList})
                tiledwindow::refresh(*list);
        return;
    }
    if (tournaments || m_currentListView.listKind == 0)
        return;
    // The lost connection is that of the game on show, so the three per-game lists are refreshed
    // whatever the count says.
    if (isGameTablesView() && notification->hasId(m_currentListView.gameCode))
    {
        for (scl::CWidgetTouchedListView* list :
             {&m_gameTablesList, &m_chineseTablesList, &m_chineseOFTablesList})
            tiledwindow::refresh(*list);
        return;
    }
    // In the views that mix games, an unchanged count is taken to mean that none of the listed
    // tables went away, and the tiles stay untouched.
    if (m_tables.FltCount() == before)
        return;
    if (isAllTablesView())
        tiledwindow::refresh(m_allTablesList);
    else if (isPrivateTablesView())
        tiledwindow::refresh(m_privateTablesList);
}

void CMainLobbyTiledBase::onNTAuthorizationStateUpdated(const cdm::CNotification* notification)
{
    CMainLobbyBase::onNTAuthorizationStateUpdated(notification);
    // Follows the base, so that the player info and the buttons are worked out after it has
    // handled the new state.
    updatePlayerInfo();
    EnableControls();
}

void CMainLobbyTiledBase::onNTAccountUpdated(const cdm::CNotification* notification)
{
    CMainLobbyBase::onNTAccountUpdated(notification);
    updatePlayerInfo();
}

void CMainLobbyTiledBase::handleNotification(const cdm::CNotification* notification)
{
    if (notification && notification->kind() == 67)
        repaintCurrentTablesList();
    CMainLobbyBase::handleNotification(notification);
}

} // namespace Poker::forms
