/*
 * Fills a touch list with a tournament's blind levels and marks the level being played. The
 * tournament id is the key: refreshLevels turns the store's record for it into m_levels, and the
 * list then pulls its row count and cell contents back through the listView callbacks. Control
 * objects exist from construction, but their windows appear only in loadLevelsSkin, so the
 * accessors test for a window first. Notifications and a change of id both lead back to
 * refreshLevels.
 */
#include "forms/tournamentlobby/itournamentlobbylevelstabpanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/tournamentlobby/ctournamentlobbylevelstabpanelimpl.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/xml/exmlexception.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/istatic.h"
#include "utils/lobbydatasources.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Null when there are no data sources or when they have no tournaments store; callers fall back to
// an empty record.
const cdm::CTournamentsStore* levelsTournaments()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tournamentsStore() : nullptr;
}

} // namespace

const char* const ITournamentLobbyLevelsTabPanel::kSkinPath = "/tournamentlobbylevelstab";

ITournamentLobbyLevelsTabPanel* ITournamentLobbyLevelsTabPanel::create(int subsystem,
                                                                       cdm::IClientSessionState* dataModel,
                                                                       cc::CNotificationPump* pump,
                                                                       uint32_t tournamentId)
{
    // The two branches differ only in the panel base class given to the template. The object comes
    // from a plain new, so the caller receives a raw pointer.
    if (subsystem == 0)
        return new CTournamentLobbyLevelsTabPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId);
    if (subsystem == 1)
        return new CTournamentLobbyLevelsTabPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId);
    return nullptr;
}

// The controls are made here without a parent or a skin. This object is passed to the list as its
// event sink, so the list must not outlive it; m_list being a member ensures that.
ITournamentLobbyLevelsTabPanel::ITournamentLobbyLevelsTabPanel(int subsystem, uint32_t tournamentId)
    : m_tournamentId(tournamentId), m_lblCapLevel(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapBets(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapAnte(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapMin(scl::IStatic::createInstance(subsystem, nullptr)),
      m_list(scl::ITouchedListView::createInstance(subsystem, this, true))
{
}

ITournamentLobbyLevelsTabPanel::~ITournamentLobbyLevelsTabPanel() = default;

// Destroys the windows but not the control objects, which the unique_ptr members keep. The
// isWindow tests let it run on a partly loaded skin or a second time.
void ITournamentLobbyLevelsTabPanel::destroyLevelsControls()
{
    if (m_list && scl::WIN(m_list.get())->isWindow())
        scl::WIN(m_list.get())->destroyWindow();
    for (scl::IStatic* s : {m_lblCapMin.get(), m_lblCapAnte.get(), m_lblCapBets.get(), m_lblCapLevel.get()})
        if (scl::WIN(s)->isWindow())
            scl::WIN(s)->destroyWindow();
}

// A list object without a window counts as no list, so refreshLevels can update m_levels before
// the skin is loaded.
scl::ITouchedListView* ITournamentLobbyLevelsTabPanel::list() const
{
    return m_list && scl::WIN(m_list.get())->isWindow() ? m_list.get() : nullptr;
}

scl::IStatic* ITournamentLobbyLevelsTabPanel::header(int index) const
{
    const scl::IStatic* all[] = {m_lblCapLevel.get(), m_lblCapBets.get(), m_lblCapAnte.get(),
                                 m_lblCapMin.get()};
    // The range test comes first because it guards the array access. Valid indexes are 0 to 3, in
    // the order level, bets, ante, min.
    if (index < 0 || index > 3 || !scl::WIN(all[index])->isWindow())
        return nullptr;
    return const_cast<scl::IStatic*>(all[index]);
}

void ITournamentLobbyLevelsTabPanel::loadLevelsSkin()
{
    gui::IPokerDialog& self = levelsDialog();
    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = kSkinPath;
    const struct
    {
        const char* node;
        scl::IStatic* label;
        const char* textId;
    } headers[] = {
        {"/lblcaplevel", m_lblCapLevel.get(), "dlg.tournament-info.lst-level.hdr.level"},
        {"/lblcapprize", m_lblCapBets.get(), "dlg.tournament-info.lst-level.hdr.bets"},
        {"/lblcapante", m_lblCapAnte.get(), "dlg.tournament-info.lst-level.hdr.ante"},
        {"/lblcapmin", m_lblCapMin.get(), "dlg.tournament-info.lst-level.hdr.min"},
    };
    // One absent header node throws and ends the loop, leaving the earlier headers already loaded.
    // The handler then goes over all four and destroys those that got a window.
    try
    {
        for (const auto& h : headers)
            loader.loadStatic(self.dialogWindow(), -1, path + h.node, 0, self.getText(h.textId), *h.label);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        // The headers come as a group: none when one is missing.
        for (const auto& h : headers)
            if (scl::WIN(h.label)->isWindow())
                scl::WIN(h.label)->destroyWindow();
    }
    // Outside the try block, so an XML exception from the list is not swallowed like one from the
    // headers.
    if (m_list)
        loader.loadTouchedListView(self.dialogWindow(), kListId, path + "/list", 0, *m_list);
    // Emptied before loading so no picture of an earlier skin is left; listViewCellData reads an
    // empty matrix as no highlight.
    m_currentLevelBg.clear();
    loader.loadImageMatrix(path, m_currentLevelBg, "current-level-bg", CStringUtf8());
}

void ITournamentLobbyLevelsTabPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    m_tournamentId = tournamentId;
    // Without a window only the id is stored, and a later refreshLevels call reads the rows for
    // it.
    scl::IWindow* own = levelsDialog().dialogWindow();
    if (own && own->isWindow())
        refreshLevels();
}

void ITournamentLobbyLevelsTabPanel::refreshLevels()
{
    const cdm::CTournamentsStore* store = levelsTournaments();
    // With no store a default record goes through the same conversion, so rows of the previous
    // tournament don't remain.
    m_levels =
        lobbytabs::levelRows(store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx());
    if (scl::ITouchedListView* l = list())
        l->updateAllRows();
}

void ITournamentLobbyLevelsTabPanel::handleLevelsNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
    case cdm::CNotification::ntTournamentLevelUpdate:
        // Updates for other tournaments are ignored, while a configuration change below carries no
        // such test and always rebuilds the rows.
        if (notification->getObjectId() == m_tournamentId)
            refreshLevels();
        break;
    case cdm::CNotification::ntConfigUpdated:
        refreshLevels();
        break;
    default:
        break;
    }
}

int ITournamentLobbyLevelsTabPanel::listViewRowCount(scl::ITouchedListView*)
{
    return static_cast<int>(m_levels.size());
}

void ITournamentLobbyLevelsTabPanel::listViewCellData(scl::ITouchedListView*, int row, int, bool selected,
                                                      scl::CTouchedListViewCellData& data)
{
    // Rejects a row outside m_levels and leaves the cell data as it came. The sign is tested
    // before the cast, since -1 as size_t would be a huge number.
    if (row < 0 || static_cast<size_t>(row) >= m_levels.size())
        return;
    const utils::TournamentLevelRow& level = m_levels[static_cast<size_t>(row)];
    const cdm::CTournamentsStore* store = levelsTournaments();
    const Poker::CTournamentInfoEx info =
        store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
    // Only states 'R' and 'S' have a highlighted row: if the store reports level 5, the row whose
    // level is 5 gets the picture. The emptiness test also protects the cell lookup. With two
    // picture rows a selected row uses row 1; with a single one min(1, 0) falls back to row 0.
    if (!m_currentLevelBg.isEmpty() && (info.m_state == 'R' || info.m_state == 'S') && store &&
        level.level == store->getLevel(m_tournamentId).level)
        data.backgroundImage =
            m_currentLevelBg.cell(0, std::min(selected ? 1 : 0, m_currentLevelBg.rows() - 1));
    data.leftText = lobbytabs::levelCellText(level, "level", info);
    data.leftSubText = lobbytabs::levelCellText(level, "bets", info);
    // For game types without antes the right text is not set, so the cell shows no ante value.
    if (utils::CTournamentLevelsComparator::hasAntes(info.m_gameType))
        data.rightText = lobbytabs::levelCellText(level, "ante", info);
    data.rightSubText = lobbytabs::levelCellText(level, "min", info);
}

void ITournamentLobbyLevelsTabPanel::listViewCellClicked(scl::ITouchedListView*, int, int, const scl::CPoint&)
{
    // Drops the selection after a click, so rows don't stay selected.
    if (m_list)
        m_list->clearSelection();
}

} // namespace Poker::forms
