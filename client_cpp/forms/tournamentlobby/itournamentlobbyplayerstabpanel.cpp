/*
 * Keeps a tournament's entries in a touched list and refills it whenever the tournament or its
 * players change, for two UI toolkits. The class template joins a toolkit's panel class to the
 * shared logic and routes its dialog events there: the skin load creates the header, captions and
 * list, and the dialog start does the first fill. A refresh copies the entries from the store,
 * drops those the header's search text excludes, and has them sorted by the header's column, or by
 * rank without a header. The list callbacks index the resulting vector by row, so a change to it
 * must be followed by a redraw of the rows.
 */
#include "forms/tournamentlobby/itournamentlobbyplayerstabpanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "forms/formskin.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/textutils.h"
#include "lum/base/conversions.h"
#include "lum/xml/exmlexception.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/istatic.h"
#include "utils/ctournamentplayerscomparator.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/ttfilter.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

template <typename T>
class CTournamentLobbyPlayersTabPanelImpl : public T, public ITournamentLobbyPlayersTabPanel
{
public:
    // T is the first base, so it is fully constructed before the second initialiser calls
    // T::subsystem(). Swapping the two bases would call it on an object that does not exist yet.
    CTournamentLobbyPlayersTabPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                        uint32_t tournamentId)
        : T(dataModel, pump, nullptr, false),
          ITournamentLobbyPlayersTabPanel(T::subsystem(), dataModel, pump, tournamentId)
    {
    }
    // The controls are members of the logic base, which is destroyed before T. Their windows are
    // taken down here, while both bases are still alive.
    ~CTournamentLobbyPlayersTabPanelImpl() override
    {
        destroyHeader();
        destroyPlayersControls();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    CStringUtf8 skinPath() const override { return kSkinPath; }
    CStringUtf8 placementKey() const override { return kSkinPath; }
    void InitDialog() override
    {
        // A failed start is reported and the form closed with result 0. The early return keeps
        // initPlayers() from filling a form that is on its way out.
        try
        {
            T::InitDialog();
        }
        catch (const std::exception& e)
        {
            T::showError(T::errorText(e), "Kav Poker");
            T::closeForm(0);
            return;
        }
        initPlayers();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadPlayersSkin();
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        // Handling the notification may take the window down, so its state is noted first and the
        // Qt object is watched by a QPointer, which turns null when that object is deleted.
        const bool hadWindow = T::isWindow();
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        handlePlayersNotification(notification);
        // isWindow() alone would miss a window that was destroyed and made anew meanwhile; the
        // null guard catches that. The guard is also null when there was no window to begin with,
        // hence the hadWindow test.
        if (!T::isWindow() || (hadWindow && guard.isNull()))
            return;
        T::queueNotification(notification);
    }
    void formClosed(int result) override
    {
        destroyHeader();
        T::formClosed(result);
    }
    void destroyWindow() override
    {
        // The controls go before the window that holds them. From here list() returns null, so a
        // late sort reorders the entries without touching the list.
        destroyPlayersControls();
        T::destroyWindow();
    }

    gui::IPokerPanel* panel() override { return this; }

protected:
    gui::IPokerDialog& playersDialog() override { return *this; }
};

// The index is shared by these nodes, the texts below and caption(): 0 player, 1 place, 2 prize, 3
// table. A change of order must be made in all three.
const char* const kPlayersTabCaptionNodes[] = {"/lblcapplayer", "/lblcapplace", "/lblcapprize",
                                               "/lblcaptableid"};
const char* const kPlayersTabCaptionTexts[] = {
    "dlg.tournament-lobby.lstprize.hdr.player", "dlg.tournament-lobby.lstprize.hdr.rank",
    "dlg.tournament-lobby.lstprize.hdr.prize", "dlg.tournament-lobby.lstprize.hdr.tableid"};

// A place counted from 0; -1 stands for the expected place.
CStringUtf8 playersTabPlace(int32_t place, int32_t expected)
{
    // Place 0 shows as 1; place -1 with an expected place of 4 shows as 5. The 64-bit type keeps
    // the added 1 from overflowing at the largest int32_t.
    const int64_t shown = place == -1 ? expected : place;
    return CStringUtf8::fromInt64(shown + 1);
}

} // namespace

const char* const ITournamentLobbyPlayersTabPanel::kSkinPath = "/tournamentlobbyplayerstab";

ITournamentLobbyPlayersTabPanel* ITournamentLobbyPlayersTabPanel::create(int subsystem,
                                                                         cdm::IClientSessionState* dataModel,
                                                                         cc::CNotificationPump* pump,
                                                                         uint32_t tournamentId)
{
    if (subsystem == 0)
        return new CTournamentLobbyPlayersTabPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId);
    if (subsystem == 1)
        return new CTournamentLobbyPlayersTabPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId);
    return nullptr;
}

// The label and list objects live as long as the panel. Whether one is shown is told by its
// window, which loadPlayersSkin() may create or destroy, so the other methods test isWindow() and
// not just the pointer.
ITournamentLobbyPlayersTabPanel::ITournamentLobbyPlayersTabPanel(int subsystem,
                                                                 cdm::IClientSessionState* dataModel,
                                                                 cc::CNotificationPump* pump,
                                                                 uint32_t tournamentId)
    : m_model(dataModel), m_pump(pump), m_tournamentId(tournamentId),
      m_lblCapPlayer(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapPlace(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapPrize(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapTableId(scl::IStatic::createInstance(subsystem, nullptr)),
      m_list(scl::ITouchedListView::createInstance(subsystem, this, false))
{
}

// Defined here because the header only forward-declares scl::IStatic, and unique_ptr needs the
// complete type to delete it.
ITournamentLobbyPlayersTabPanel::~ITournamentLobbyPlayersTabPanel() = default;

void ITournamentLobbyPlayersTabPanel::destroyHeader()
{
    gui::IPokerDialog::destroyPanel(m_headerPanel);
}

// Runs from destroyWindow() and again from the destructor, so a control is destroyed only while it
// still has a window. The objects themselves stay with their unique_ptrs.
void ITournamentLobbyPlayersTabPanel::destroyPlayersControls()
{
    if (m_list && scl::WIN(m_list.get())->isWindow())
        scl::WIN(m_list.get())->destroyWindow();
    for (scl::IStatic* s :
         {m_lblCapTableId.get(), m_lblCapPrize.get(), m_lblCapPlace.get(), m_lblCapPlayer.get()})
        if (scl::WIN(s)->isWindow())
            scl::WIN(s)->destroyWindow();
}

scl::ITouchedListView* ITournamentLobbyPlayersTabPanel::list() const
{
    return m_list && scl::WIN(m_list.get())->isWindow() ? m_list.get() : nullptr;
}

IItemsListHeaderPanel* ITournamentLobbyPlayersTabPanel::header() const
{
    // A null m_headerPanel casts to null, so callers need one test for a missing header.
    return dynamic_cast<IItemsListHeaderPanel*>(m_headerPanel);
}

scl::IStatic* ITournamentLobbyPlayersTabPanel::caption(int index) const
{
    const scl::IStatic* all[] = {m_lblCapPlayer.get(), m_lblCapPlace.get(), m_lblCapPrize.get(),
                                 m_lblCapTableId.get()};
    // The range test comes first, so a bad index is not used on the array. A caption without a
    // window counts as absent, which makes listViewCellData() write the label into the cell
    // instead.
    if (index < 0 || index > 3 || !scl::WIN(all[index])->isWindow())
        return nullptr;
    return const_cast<scl::IStatic*>(all[index]);
}

// --- skin ------------------------------------------------------------------------------------

void ITournamentLobbyPlayersTabPanel::loadPlayersSkin()
{
    gui::IPokerDialog& self = playersDialog();
    gui::CResLoader& loader = self.resLoader();
    scl::IWindow* own = self.dialogWindow();
    const CStringUtf8 path = kSkinPath;

    // The header: made once, placed again at a reload; none without its node.
    std::unique_ptr<IItemsListHeaderPanel> fresh(
        IItemsListHeaderPanel::create(own->subsystem(), m_model, m_pump, this, path + "/header_panel"));
    // A candidate header is built at each skin load, before it is known whether one is needed. It
    // is used only if the skin has the node and no header exists yet.
    gui::IPokerPanel* freshPanel = fresh ? fresh->headerPanel() : nullptr;
    if (freshPanel && loader.hasNode(path + "/header_panel"))
    {
        if (!m_headerPanel)
        {
            fresh.release(); // createPanel owns it from here, also when it fails
            m_headerPanel = self.createPanel(
                own, [freshPanel] { return freshPanel; }, false, true);
        }
        else
            loader.loadControl(own, -1, 0, m_headerPanel);
        if (auto* window = dynamic_cast<scl::IWindow*>(m_headerPanel))
            window->showWindowImmediately(true);
    }
    else
        destroyHeader();
    // Deletes the candidate that a reload or a skin without the node left unused; after the
    // release above there is nothing to delete.
    fresh.reset();

    // Player, place and prize captions come as a group: all three or none.
    scl::IStatic* group[] = {m_lblCapPlayer.get(), m_lblCapPlace.get(), m_lblCapPrize.get()};
    // If the third caption throws, the two already loaded are destroyed as well, so the cells
    // never carry a place label beside a captioned prize or the reverse.
    try
    {
        for (int i = 0; i < 3; ++i)
            loader.loadStatic(own, -1, path + kPlayersTabCaptionNodes[i], 0,
                              self.getText(kPlayersTabCaptionTexts[i]), *group[i]);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        for (scl::IStatic* s : group)
            if (scl::WIN(s)->isWindow())
                scl::WIN(s)->destroyWindow();
    }
    // The table caption stands apart from the group. Reloading a skin without its node removes the
    // old label, and with it the table number in the cells.
    if (loader.hasNode(path + kPlayersTabCaptionNodes[3]))
        loader.loadStatic(own, -1, path + kPlayersTabCaptionNodes[3], 0,
                          self.getText(kPlayersTabCaptionTexts[3]), *m_lblCapTableId);
    else if (scl::WIN(m_lblCapTableId.get())->isWindow())
        scl::WIN(m_lblCapTableId.get())->destroyWindow();
    // Not guarded like the captions: an exception from loading the list leaves this method.
    loader.loadTouchedListView(own, kListId, path + "/list", 0, *m_list);

    // Both colours start from the defaults, so one from an earlier skin does not survive a reload
    // that leaves it unset. They are read in separate try blocks, so a bad node costs just its own
    // colour.
    m_activePlayerColor = scl::CColor(kDefaultActivePlayerColor);
    m_userItemColor = scl::CColor(kDefaultUserItemColor);
    try
    {
        lobbytabs::readItemColor(self, path + "/list/cell/active-player", m_activePlayerColor);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        m_activePlayerColor = scl::CColor(kDefaultActivePlayerColor);
    }
    try
    {
        lobbytabs::readItemColor(self, path + "/list/cell/user-item", m_userItemColor);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        m_userItemColor = scl::CColor(kDefaultUserItemColor);
    }
}

void ITournamentLobbyPlayersTabPanel::initPlayers()
{
    IItemsListHeaderPanel* h = header();
    // With a search text present, the fill is left to the header by setting that same text again;
    // searchItems() is its way back to refresh().
    if (h && !h->searchText().empty())
        h->setSearchText(h->searchText());
    else
        refresh();
}

// --- rows ------------------------------------------------------------------------------------

void ITournamentLobbyPlayersTabPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    m_tournamentId = tournamentId;
    // Without a window the new id is just stored, and the entries stay as they were until the next
    // refresh().
    if (scl::IWindow* own = playersDialog().dialogWindow(); own && own->isWindow())
        refresh();
}

bool ITournamentLobbyPlayersTabPanel::showsPrizes() const
{
    const Poker::CTournamentInfoEx info = lobbytabs::tournamentRecord(m_tournamentId);
    if (info.m_state == 'D' || info.m_state == 'R')
        return true;
    if (info.m_state != 'C')
        return false;
    // Asks the store and not m_players, which a search may have narrowed. Otherwise searching for
    // a player without a prize would make the prizes of a cancelled tournament vanish.
    const std::vector<Poker::CPlayerInTournamentInfo> all = lobbytabs::tournamentPlayers(m_tournamentId);
    return std::any_of(all.begin(), all.end(),
                       [](const Poker::CPlayerInTournamentInfo& p)
                       { return p.m_mainPrizeAmount > 0 || p.m_secondPrizeAmount > 0; });
}

void ITournamentLobbyPlayersTabPanel::refresh()
{
    // Starts from a full copy because the filter below erases entries for good; this is how they
    // return when the search text is shortened or cleared.
    m_players = lobbytabs::tournamentPlayers(m_tournamentId);
    IItemsListHeaderPanel* h = header();
    if (!h)
    {
        sortItems("rank", true);
        return;
    }
    const CStringUtf8 text = h->searchText();
    if (!text.empty())
        m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                       [&text](const Poker::CPlayerInTournamentInfo& p) {
                                           return !utils::nameContains(
                                               utils::pickTranslatedName(p.m_nick, p.m_displayName), text);
                                       }),
                        m_players.end());
    // The fresh copy is in the store's order, so sorting is requested again even when the column
    // and direction have not changed.
    if (h->sortColumn().empty())
        h->setSorting("rank", true);
    else
        h->setSorting(h->sortColumn(), h->sortAscending());
}

CStringUtf8 ITournamentLobbyPlayersTabPanel::columnTitle(const CStringUtf8& column)
{
    gui::IPokerDialog& self = playersDialog();
    if (column == "player")
        return self.getText(kPlayersTabCaptionTexts[0]);
    if (column == "rank")
        return self.getText(kPlayersTabCaptionTexts[1]);
    if (column == "prize")
        return self.getText(kPlayersTabCaptionTexts[2]);
    return CStringUtf8();
}

void ITournamentLobbyPlayersTabPanel::sortableColumns(std::vector<CStringUtf8>& columns)
{
    columns.push_back("player");
    columns.push_back("rank");
    // The prize column depends on the tournament's state, so the header has to reload its columns
    // when that changes.
    if (showsPrizes())
        columns.push_back("prize");
}

void ITournamentLobbyPlayersTabPanel::sortItems(const CStringUtf8& column, bool ascending)
{
    // std::sort is not stable: entries the comparator treats as equal may swap places between
    // refreshes.
    std::sort(
        m_players.begin(), m_players.end(),
        utils::CTournamentPlayersComparator(lobbytabs::tournamentRecord(m_tournamentId), column, ascending));
    if (scl::ITouchedListView* l = list())
        l->updateAllRows();
}

void ITournamentLobbyPlayersTabPanel::searchItems(const CStringUtf8&)
{
    // The parameter is ignored because refresh() reads the text from the header, which must
    // already hold the new one when it calls.
    refresh();
}

int ITournamentLobbyPlayersTabPanel::listViewRowCount(scl::ITouchedListView* view)
{
    return view == m_list.get() ? rowCount() : 0;
}

void ITournamentLobbyPlayersTabPanel::listViewCellData(scl::ITouchedListView* view, int row, int, bool,
                                                       scl::CTouchedListViewCellData& data)
{
    if (view != m_list.get() || row < 0 || row >= rowCount())
        return;
    gui::IPokerDialog& self = playersDialog();
    const Poker::CPlayerInTournamentInfo& p = m_players[static_cast<size_t>(row)];
    const Poker::CTournamentInfoEx info = lobbytabs::tournamentRecord(m_tournamentId);
    const bool own = lobbytabs::isOwnPlayer(p.m_id);
    // An out level of -1 marks an entry still in play; it selects chips over prize and the current
    // bounty over the one won.
    const bool inPlay = p.m_outLevel == -1;
    const auto colourAll = [&data](scl::CColor colour)
    { data.leftTextColor = data.leftSubTextColor = data.rightTextColor = colour; };
    // The own entry's colour wins over a pro's, and both win over the active colour set further
    // down. The mask drops the top byte of the pro colour before conversion.
    if (own)
        colourAll(m_userItemColor);
    else if (p.m_pro)
        colourAll(scl::CColor(Poker::bgrToArgb(static_cast<uint32_t>(p.m_proColor) & 0xFFFFFF)));

    data.leftText = lobbytabs::nameWithEntry(self, p.m_nick, p.m_displayName, p.m_plEntryIdx, p.m_entryCnt);

    // Equal ends give one number, different ends a range: 4 and 4 show as 5, 4 and 6 as 5 - 7. The
    // expected end place matters only in a range.
    CStringUtf8 place = p.m_place == p.m_placeTo
                            ? playersTabPlace(p.m_place, p.m_expectedPlace)
                            : formatPlaceholders("%1 - %2", playersTabPlace(p.m_place, p.m_expectedPlace),
                                                 playersTabPlace(p.m_placeTo, p.m_expectedPlaceTo));
    // Without a caption above the list the cell names the value itself, as in label: 5.
    if (!hasCaption(1))
        place = formatPlaceholders("%1: %2", self.getText(kPlayersTabCaptionTexts[1]), place);
    data.leftSubText = place;

    CStringUtf8 prize;
    if (showsPrizes())
    {
        // An entry in play shows its chips, one that is out its prize text.
        prize = inPlay ? lobbytabs::funds(p.m_cash, 'T') : utils::playerPrizeText(info, p);
        if (inPlay && !own && !p.m_pro)
            colourAll(m_activePlayerColor);
    }
    // Covers both an empty prize text and a state in which prizes are not shown.
    if (prize.empty())
        prize = self.getText("common-string.none-value");
    if (!hasCaption(2))
        prize = formatPlaceholders("%1: %2", self.getText(kPlayersTabCaptionTexts[2]), prize);
    if (info.m_bnty_useKnockout || info.m_bnty_useBounty || info.m_bnty_useBountyPro)
    {
        int64_t bounty = p.m_bntyPrize;
        if (inPlay)
        {
            // In play the bounty adds up: a knockout reward of 500, a bounty of 200 and a pro
            // bounty of 300 make 1000 for an entry with both marks in a tournament using both
            // kinds.
            bounty = p.m_bntyKnockoutReward;
            if (info.m_bnty_useBounty && p.m_bounty)
                bounty += info.m_bnty_bountyValue;
            if (info.m_bnty_useBountyPro && p.m_pro)
                bounty += info.m_bnty_bountyProValue;
        }
        const CStringUtf8 amount =
            bounty > 0 ? lobbytabs::funds(bounty, info.m_bnty_MoneyType) : CStringUtf8();
        // The bounty joins the text only when the cell labels its own prize, and a bounty of 0
        // adds nothing.
        if (!hasCaption(2) && !amount.empty())
            prize = formatPlaceholders("%1, %2: %3", prize,
                                       self.getText("dlg.tournament-lobby.lstprize.hdr.bounty"), amount);
    }
    data.rightText = prize;

    if (hasCaption(3))
        data.rightSubText = info.m_state == 'R' ? CStringUtf8::fromUInt32(p.m_tableId) : CStringUtf8();
}

void ITournamentLobbyPlayersTabPanel::listViewCellClicked(scl::ITouchedListView* view, int row, int,
                                                          const scl::CPoint&)
{
    if (view != m_list.get())
        return;
    // Table id 0 means there is no table to open. The row is checked again because it comes from
    // the list and indexes m_players directly.
    if (row >= 0 && row < rowCount() && m_players[static_cast<size_t>(row)].m_tableId != 0)
    {
        const Poker::CPlayerInTournamentInfo& p = m_players[static_cast<size_t>(row)];
        if (const cdm::CTablesStore* tables = lobbytabs::tablesStore())
        {
            const Poker::CTableInfo table = tables->getTableInfo(p.m_tableId);
            // The id is compared because the store's answer need not be the table asked for; a
            // record with another id opens nothing.
            if (table.m_tableId == p.m_tableId)
                tournamentLobbyServices().requestTableDlgShow(table, static_cast<uint32_t>(p.m_plEntryIdx),
                                                              &playersDialog());
        }
    }
    // Reached whether or not a table was opened, so a tapped row does not stay selected.
    view->clearSelection();
}

void ITournamentLobbyPlayersTabPanel::handlePlayersNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
    case cdm::CNotification::ntTournamentClosed:
    case cdm::CNotification::ntTournamentPlayersUpdated:
        if (notification->getObjectId() != m_tournamentId)
            break;
        // Columns come first: a state change can add or remove the prize column, and refresh()
        // then applies the sorting to the current set.
        if (IItemsListHeaderPanel* h = header())
            h->reloadColumns();
        refresh();
        break;
    default:
        break;
    }
}

} // namespace Poker::forms
