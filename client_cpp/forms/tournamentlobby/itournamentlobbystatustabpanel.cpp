/*
 * Feeds a touch list with the rows of a tournament's information table. The list pulls its content
 * through the callbacks here: the row count and the update callback have the helper prepare its
 * data, and the cell callback only reads what was prepared. Notifications do not touch the data;
 * they ask the list to update its rows. Each callback ignores a view other than the tab's own
 * list.
 */
#include "forms/tournamentlobby/itournamentlobbystatustabpanel.h"

#include "cdm/cnotification.h"
#include "forms/tournamentlobby/ctournamentlobbystatustabpanelimpl.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "utils/ctournamentlobbyinfotablehelper.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

const char* const ITournamentLobbyStatusTabPanel::kSkinPath = "/tournamentlobbystatustab";

ITournamentLobbyStatusTabPanel* ITournamentLobbyStatusTabPanel::create(int subsystem,
                                                                       cdm::IClientSessionState* dataModel,
                                                                       cc::CNotificationPump* pump,
                                                                       uint32_t tournamentId)
{
    if (subsystem == 0)
        return new CTournamentLobbyStatusTabPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId);
    if (subsystem == 1)
        return new CTournamentLobbyStatusTabPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId);
    return nullptr;
}

// The list gets this object as its event receiver at once, but has no window until loadStatusList.
ITournamentLobbyStatusTabPanel::ITournamentLobbyStatusTabPanel(int subsystem, const gui::CSkinLS* skin,
                                                               uint32_t tournamentId)
    : m_list(scl::ITouchedListView::createInstance(subsystem, this, false)),
      m_infoTableHelper(std::make_unique<utils::CTournamentLobbyInfoTableHelper>(skin, tournamentId))
{
}

ITournamentLobbyStatusTabPanel::~ITournamentLobbyStatusTabPanel() = default;

scl::ITouchedListView* ITournamentLobbyStatusTabPanel::list() const
{
    return m_list && scl::WIN(m_list.get())->isWindow() ? m_list.get() : nullptr;
}

// To be called before the members go: they are destroyed in reverse order, the helper ahead of the
// list, and the list's callbacks read the helper.
void ITournamentLobbyStatusTabPanel::destroyStatusList()
{
    if (m_list && scl::WIN(m_list.get())->isWindow())
        scl::WIN(m_list.get())->destroyWindow();
}

void ITournamentLobbyStatusTabPanel::loadStatusList(gui::IPokerDialog& dialog)
{
    // Loads into the existing list object from "/tournamentlobbystatustab/list". Load errors are
    // not caught here and reach the caller.
    if (m_list)
        dialog.resLoader().loadTouchedListView(dialog.dialogWindow(), kListId,
                                               CStringUtf8(kSkinPath) + "/list", 0, *m_list);
}

void ITournamentLobbyStatusTabPanel::updateStatusRows()
{
    // Does nothing while the list has no window, so notifications may arrive before loading or
    // after destruction.
    if (scl::ITouchedListView* l = list())
        l->updateAllRows();
}

void ITournamentLobbyStatusTabPanel::handleStatusNotification(const cdm::CNotification* notification,
                                                              uint32_t tournamentId)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntPlayerInTournamentStatus:
    case cdm::CNotification::ntTournamentLevelUpdate:
        // These two kinds concern one tournament, so others are filtered out by id. A
        // configuration update below has no such check and always refreshes.
        if (notification->getObjectId() == tournamentId)
            updateStatusRows();
        break;
    case cdm::CNotification::ntConfigUpdated:
        updateStatusRows();
        break;
    default:
        break;
    }
}

int ITournamentLobbyStatusTabPanel::listViewRowCount(scl::ITouchedListView* view)
{
    if (view != m_list.get())
        return 0;
    // Prepared before counting, so that the count belongs to the rows that the cell callback will
    // read.
    m_infoTableHelper->prepareData();
    return m_infoTableHelper->rowCount();
}

void ITournamentLobbyStatusTabPanel::listViewCellData(scl::ITouchedListView* view, int row, int, bool,
                                                      scl::CTouchedListViewCellData& data)
{
    // Data is not prepared again here, so the row is checked against the current count: with 5
    // rows, row 4 is served and row 5 leaves the cell untouched.
    if (view != m_list.get() || row < 0 || row >= m_infoTableHelper->rowCount())
        return;
    // The column is ignored, as caption and value share one cell.
    data.leftText = m_infoTableHelper->rowName(row);
    data.rightText = valueText(m_infoTableHelper->rowValues(row));
}

// "A" and "B" give two lines, "A" with an empty second part gives just "A" without a trailing
// break, and two empty parts give an empty text.
CStringUtf8 ITournamentLobbyStatusTabPanel::valueText(const std::pair<CStringUtf8, CStringUtf8>& value)
{
    CStringUtf8 text = value.first;
    if (!value.second.empty())
    {
        if (!text.empty())
            text += "\n";
        text += value.second;
    }
    return text;
}

void ITournamentLobbyStatusTabPanel::listViewCellClicked(scl::ITouchedListView* view, int, int,
                                                         const scl::CPoint&)
{
    // The rows are for reading only, so a click leaves no row selected.
    if (view == m_list.get())
        view->clearSelection();
}

void ITournamentLobbyStatusTabPanel::listViewWillUpdate(scl::ITouchedListView* view)
{
    // Needed because the cell callback does not prepare data itself; without this, an update that
    // asks for no row count could show old values.
    if (view == m_list.get())
        m_infoTableHelper->prepareData();
}

} // namespace Poker::forms
