/*
 * Fills a touch list with a tournament's tables, each row showing id, players, largest and
 * smallest stack. reloadTables copies the records from the stores into m_tables, then applySearch
 * picks the visible ones and has them sorted, and fillRow writes the cells. Four caption labels
 * above the list are loaded as a group, and fillRow puts the titles into the cells when they are
 * absent. Notifications and a change of tournament lead back to reloadTables.
 */
#include "forms/tournamentlobby/itournamentlobbytablestabpanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "forms/tournamentlobby/ctableslistpanelbaseimpl.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/conversions.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"
#include "utils/tableslistpresentationmanager.h"
#include "utils/ttfilter.h"

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

// Parallel to kTablesTabCaptionTexts, to the captions array in LoadSkin, to the values in fillRow
// and to the index of caption(): id, players, largest, smallest. A change of order must be made in
// all of them.
const char* const kTablesTabCaptionNodes[] = {"/lblcaptableid", "/lblcapplayers", "/lblcapmaxcash",
                                              "/lblcapmincash"};
const char* const kTablesTabCaptionTexts[] = {
    "dlg.tournament-lobby.lsttables.hdr.id", "dlg.mainlobby.game-tables-grid.hdr.players",
    "dlg.tournament-lobby.lsttables.hdr.max_cash", "dlg.tournament-lobby.lsttables.hdr.min_cash"};

// Adds the tournament's data and captions to the shared list panel for one toolkit. Inherited
// members are written with this-> because the base depends on T and the compiler would not look
// them up there otherwise.
template <typename T>
class CTournamentLobbyTablesTabPanelImpl : public CTablesListPanelBaseImpl<T>,
                                           public ITournamentLobbyTablesTabPanel
{
    using Base = CTablesListPanelBaseImpl<T>;

public:
    CTournamentLobbyTablesTabPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       uint32_t tournamentId, bool showInfoLabel)
        : Base(dataModel, pump), ITournamentLobbyTablesTabPanel(T::subsystem(), tournamentId, showInfoLabel)
    {
    }
    ~CTournamentLobbyTablesTabPanelImpl() override { destroyCaptions(); }

    CStringUtf8 skinPath() const override { return kSkinPath; }
    CStringUtf8 placementKey() const override { return kSkinPath; }
    void InitDialog() override
    {
        // A std::exception from the dialog setup or the first load is shown to the user and closes
        // the form, and does not reach the caller.
        try
        {
            T::InitDialog();
            reloadTables();
        }
        catch (const std::exception& e)
        {
            T::showError(T::errorText(e), "Kav Poker");
            T::closeForm(0);
        }
    }
    void LoadSkin() override
    {
        Base::LoadSkin();
        gui::CResLoader& loader = this->resLoader();
        const CStringUtf8 path = kSkinPath;
        scl::IStatic* captions[] = {m_lblCapTableId.get(), m_lblCapPlayers.get(), m_lblCapMaxCash.get(),
                                    m_lblCapMinCash.get()};
        for (int i = 0; i < 4; ++i)
        {
            // The four come as a group: none when one is missing.
            if (!loader.hasNode(path + kTablesTabCaptionNodes[i]))
            {
                // Removes the labels already loaded: if the third node is missing, the first two
                // go again. fillRow relies on this all-or-none rule.
                destroyCaptions();
                break;
            }
            loader.loadStatic(this, -1, path + kTablesTabCaptionNodes[i], 0,
                              this->listDialog().getText(kTablesTabCaptionTexts[i]), *captions[i]);
        }
    }
    // The data is reloaded first and also without a window, so the base handles the notification
    // with the list already up to date. The base itself is called only while the window exists.
    void queueNotification(const cdm::CNotification* notification) override
    {
        switch (notification->kind())
        {
        case cdm::CNotification::ntTournamentUpdated:
        case cdm::CNotification::ntTournamentClosed:
            if (notification->getObjectId() == m_tournamentId)
                reloadTables();
            break;
        case cdm::CNotification::ntTableUpdated:
            if (this->m_tables.IndexOfId(notification->getObjectId()) >= 0)
                reloadTables();
            break;
        default:
            break;
        }
        if (T::isWindow())
            Base::queueNotification(notification);
    }
    void destroyWindow() override
    {
        // The captions are children of this panel and are destroyed before it.
        destroyCaptions();
        Base::destroyWindow();
    }

    // --- the list
    void sortableColumns(std::vector<CStringUtf8>& columns) override
    {
        for (const char* id : {"id", "max_cash", "min_cash", "players"})
            columns.push_back(id);
    }
    // The argument is not used: applySearch reads the text from the header, so a search and a
    // reload filter by the same source.
    void searchItems(const CStringUtf8&) override { applySearch(); }
    bool hasInfoLabel() override { return m_showInfoLabel; }
    int listGameType() override { return lobbytabs::tournamentRecord(m_tournamentId).m_gameType; }
    void reloadTables() override
    {
        ++m_reloads;
        this->m_tables.Clear();
        const cdm::CTournamentsStore* tournaments = lobbytabs::tournamentsStore();
        const cdm::CTablesStore* tables = lobbytabs::tablesStore();
        if (tournaments && tables)
            for (uint32_t id : tournaments->getIntList(m_tournamentId))
            {
                const Poker::CTableInfo table = tables->getTableInfo(id);
                // A record with a different id means the store does not hold the table; it is left
                // out and gets no row.
                if (table.m_tableId == id)
                    this->m_tables.add(table);
            }
        // m_vOrder holds positions in the full list, so it has to be rebuilt after each refill.
        applySearch();
    }
    void fillRow(scl::ITouchedListView* list, int row, int column, bool selected,
                 scl::CTouchedListViewCellData& cell) override
    {
        Base::fillRow(list, row, column, selected, cell);
        // Other lists and rows beyond the filtered count keep what the base wrote.
        if (list != this->m_list.get() || row < 0 || row >= this->rowCount())
            return;
        // The row counts visible tables only, so it goes through the filtered order and not the
        // full list.
        const Poker::CTableInfo& table = this->m_tables.FltAt(static_cast<size_t>(row));
        const CStringUtf8 playersId = "players";
        const CStringUtf8 values[] = {
            CStringUtf8::fromUInt32(table.m_tableId),
            CStringUtf8(utils::TablesListPresentationManagerItemField(&table, &playersId, this)),
            utils::formatFunds(table.m_maxCash, 'T', true, true, false),
            utils::formatFunds(table.m_minCash, 'T', true, true, false)};
        CStringUtf8* texts[] = {&cell.leftText, &cell.leftSubText, &cell.rightText, &cell.rightSubText};
        // Checking the first caption is enough, since LoadSkin leaves all four or none. Without
        // captions each cell carries its own title: title "Min" and value "150" give "Min: 150".
        const bool captioned = caption(0) != nullptr;
        for (int i = 0; i < 4; ++i)
            *texts[i] = captioned ? values[i]
                                  : formatPlaceholders("%1: %2",
                                                       this->listDialog().getText(kTablesTabCaptionTexts[i]),
                                                       values[i]);
    }

    gui::IPokerPanel* panel() override { return this; }
    ITablesListPanelBase& tablesList() override { return *this; }

protected:
    // These two hooks let setTournamentId, which lives in the class without the template, reach
    // the list and the window state.
    void reloadTablesNow() override { reloadTables(); }
    bool hasWindowNow() override { return T::isWindow(); }

private:
    // Called from LoadSkin, destroyWindow and the destructor; the window test makes repeated calls
    // do nothing.
    void destroyCaptions()
    {
        for (scl::IStatic* s :
             {m_lblCapMinCash.get(), m_lblCapMaxCash.get(), m_lblCapPlayers.get(), m_lblCapTableId.get()})
            if (scl::WIN(s)->isWindow())
                scl::WIN(s)->destroyWindow();
    }
    // The header's text narrows the tables to ids or names holding it; the header's sort (the
    // largest stack first without one) orders them.
    void applySearch()
    {
        IItemsListHeaderPanel* h = this->header();
        const CStringUtf8 text = h ? h->searchText() : CStringUtf8();
        utils::TTFilter filter(CStringUtf8(), false, '_', false);
        auto& tables = this->m_tables;
        tables.m_vOrder.clear();
        if (tables.AllCount() != 0)
        {
            filter.initDefaults();
            for (size_t i = 0; i < tables.AllCount(); ++i)
            {
                const Poker::CTableInfo& t = tables.AllAt(i);
                if (!filter.matchTable(t))
                    continue;
                // The id is matched as decimal text anywhere in the number: "12" finds 12, 112 and
                // 1205, and also tables with "12" in their name. An empty text keeps everything
                // the filter lets through.
                if (!text.empty() && !CStringUtf8::fromUInt32(t.m_tableId).contains(text) &&
                    !utils::nameContains(t.m_name, text))
                    continue;
                tables.m_vOrder.push_back(i);
            }
        }
        // The order was just rebuilt in load order, so the sort is applied again even if column
        // and direction stay the same. Without a header the panel sorts itself by the largest
        // stack.
        if (h)
        {
            if (h->sortColumn().empty())
                h->setSorting("max_cash", false);
            else
                h->setSorting(h->sortColumn(), h->sortAscending());
        }
        else
            this->sortItems("max_cash", false);
        // Comes last, when the set of visible tables is settled.
        this->updateInfoLabel();
    }
};

} // namespace

const char* const ITournamentLobbyTablesTabPanel::kSkinPath = "/tournamentlobbytablestab";

ITournamentLobbyTablesTabPanel*
ITournamentLobbyTablesTabPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                       cc::CNotificationPump* pump, uint32_t tournamentId, bool showInfoLabel)
{
    if (subsystem == 0)
        return new CTournamentLobbyTablesTabPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId,
                                                                              showInfoLabel);
    if (subsystem == 1)
        return new CTournamentLobbyTablesTabPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId,
                                                                             showInfoLabel);
    return nullptr;
}

ITournamentLobbyTablesTabPanel::ITournamentLobbyTablesTabPanel(int subsystem, uint32_t tournamentId,
                                                               bool showInfoLabel)
    : m_tournamentId(tournamentId), m_showInfoLabel(showInfoLabel),
      m_lblCapTableId(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapPlayers(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapMaxCash(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapMinCash(scl::IStatic::createInstance(subsystem, nullptr))
{
}

// Defined where scl::IStatic is a complete type, which the unique_ptr members need for deletion.
ITournamentLobbyTablesTabPanel::~ITournamentLobbyTablesTabPanel() = default;

// Gives null for an index outside 0 to 3 and for a label without a window. The index is tested
// first, so the array is never read out of range.
scl::IStatic* ITournamentLobbyTablesTabPanel::caption(int index) const
{
    const scl::IStatic* all[] = {m_lblCapTableId.get(), m_lblCapPlayers.get(), m_lblCapMaxCash.get(),
                                 m_lblCapMinCash.get()};
    if (index < 0 || index > 3 || !scl::WIN(all[index])->isWindow())
        return nullptr;
    return const_cast<scl::IStatic*>(all[index]);
}

void ITournamentLobbyTablesTabPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    m_tournamentId = tournamentId;
    // Without a window only the id is stored; the load in InitDialog then uses it.
    if (hasWindowNow())
        reloadTablesNow();
}

} // namespace Poker::forms
