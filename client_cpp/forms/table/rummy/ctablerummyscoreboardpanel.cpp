/*
 * Shows a snapshot of a rummy table's deal results in a grid that pulls its cells through
 * callbacks. InitDialog loads the skin through the base class, copies the results and the taken
 * seats out of the drawing state, then splits the skin's one seat column among those seats. The
 * seat list ties it together: column position p of the grid shows the seat stored at index p - 1,
 * so the columns must be added in the order of that list.
 */
#include "forms/table/rummy/ctablerummyscoreboardpanel.h"

#include "gamestate/crummyclientgamestate.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/cpokerdialogsholder.h"
#include "table/cgamedatahelperrummy.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

gui::CTableSkinsManager& scoreBoardSkins(uint32_t tableId)
{
    gui::CTableSkinsManager* skins = gui::CClientTableSkinsManager::instance().getManager(tableId);
    // Throwing here lets the callers return references into the skin without a null check of their
    // own.
    if (skins == nullptr)
        throw lum::base::ELogicError("No table skin is loaded");
    return *skins;
}

} // namespace

CTableRummyScoreBoardPanel::CTableRummyScoreBoardPanel(cdm::IClientSessionState* dataModel,
                                                       cc::CNotificationPump* pump,
                                                       gui::CPokerDialogsHolder* holder,
                                                       const gui::CGameDataHelperRummy& gameData)
    : gui::CWidgetPokerPanel(dataModel, pump, holder, false), m_gameDataHelper(gameData),
      m_grid(std::make_unique<scl::CGrid>(this)), m_closeButton(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = false;
}

CTableRummyScoreBoardPanel::~CTableRummyScoreBoardPanel()
{
    // Runs while the grid and the close button still exist, as members are destroyed only after
    // this body.
    destroyWindow();
}

gui::CResLoader& CTableRummyScoreBoardPanel::resLoader() const
{
    return scoreBoardSkins(m_gameDataHelper.tableInfo().m_tableId).m_resLoader;
}

CLocalizedStringBundle& CTableRummyScoreBoardPanel::stringBundle() const
{
    return scoreBoardSkins(m_gameDataHelper.tableInfo().m_tableId).m_strings;
}

void CTableRummyScoreBoardPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadGrid(this, -1, skinPath() + "/list-view", 0, *m_grid);
    loader.loadButton(this, kCloseId, skinPath() + "/button-close", 0, getText("common-string.button.close"),
                      *m_closeButton);
}

void CTableRummyScoreBoardPanel::InitDialog()
{
    // The order matters: the base start-up comes before the grid is used, and addSeatColumns needs
    // the seat list that fillScoreBoard builds.
    gui::CWidgetPokerPanel::InitDialog();
    fillScoreBoard();
    addSeatColumns();
}

void CTableRummyScoreBoardPanel::fillScoreBoard()
{
    // Copies the deals and appends one made-up row of current points. With three results and
    // players on seats 0, 2 and 5 it leaves four rows and the seat list {0, 2, 5}. A player id of
    // 0 marks an empty seat.
    const CRummyClientGameState& state = m_gameDataHelper.drawingState();
    m_handResults = state.m_handResults;
    m_seatIndexes.clear();
    CRummyHandResults totals;
    totals.m_handNumber = 0;
    for (uint64_t seat = 0; seat < state.m_seats.size(); ++seat)
        if (state.m_seats[size_t(seat)].m_playerId != 0)
        {
            m_seatIndexes.push_back(seat);
            totals.setSeatResult(seat, 0, state.m_seats[size_t(seat)].m_points, 0, 3);
        }
    m_handResults.push_back(totals);
    if (m_grid->isWindow())
        m_grid->applySortIndicator();
}

void CTableRummyScoreBoardPanel::addSeatColumns()
{
    if (m_seatIndexes.size() < 2 || !m_grid->isWindow())
        return;
    const CRummyClientGameState& state = m_gameDataHelper.drawingState();
    // The skin's width is split: the layout pass scales every column from its design width.
    const int width = int(unsigned(m_grid->designColumnWidth("seat")) / unsigned(m_seatIndexes.size()));
    // The added columns take alignment and colour from the skin's seat column, so all players'
    // columns look alike.
    const int align = m_grid->columnAlign("seat");
    const scl::CColor color = m_grid->columnTextColor("seat");
    m_grid->setDesignColumnWidth("seat", width);
    for (size_t k = 0; k < m_seatIndexes.size(); ++k)
    {
        const CStringUtf8& nick = state.m_seats[size_t(m_seatIndexes[k])].m_nick;
        // The first player reuses the skin's column; the others get the ids "3", "4" and so on.
        // Cells are found by position, not by these ids.
        if (k == 0)
            m_grid->setColumnTitle("seat", nick);
        else
            m_grid->addColumn(nick, CStringUtf8::fromUInt64(k + 2), width, align, align, align, color, false);
    }
    m_grid->applySortIndicator();
}

int CTableRummyScoreBoardPanel::gridRowCount(scl::CGrid*)
{
    return int(m_handResults.size());
}

CStringUtf8 CTableRummyScoreBoardPanel::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    if (grid != m_grid.get() || row < 0 || size_t(row) >= m_handResults.size())
        return CStringUtf8();
    const CRummyHandResults& results = m_handResults[size_t(row)];
    if (columnId == "deal")
    {
        // Tested before the total, so a board with a single row labels it as the start.
        if (row == 0)
            return getText("dlg.table-rummy-scoreboard.start");
        if (size_t(row) + 1 == m_handResults.size())
            return getText("dlg.table-rummy-scoreboard.total");
        return CStringUtf8::fromInt32(results.m_handNumber);
    }
    // Position 0 and an unknown column give an empty cell; position 2 reads the second seat in the
    // list.
    const int p = m_grid->findColumn(columnId);
    if (p <= 0 || size_t(p) > m_seatIndexes.size())
        return CStringUtf8();
    return CStringUtf8::fromInt32(results.seatResult(m_seatIndexes[size_t(p - 1)]).m_won);
}

void CTableRummyScoreBoardPanel::buttonClicked(scl::IButton* button)
{
    if (scl::WIN(button)->ctrlID() == kCloseId)
        closeForm(kCloseId);
}

} // namespace Poker::forms
