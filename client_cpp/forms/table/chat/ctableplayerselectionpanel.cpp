/*
 * Lists the seated players and reports the picked one through a result function. InitDialog copies
 * the matching seats into m_players, and the list view then asks for its row count and cells from
 * that copy. A click moves the check mark at once but posts the result, so the receiver runs
 * outside the list's click handling. The owner dialog supplies the loader and strings and must
 * outlive the panel.
 */
#include "forms/table/chat/ctableplayerselectionpanel.h"

#include "forms/table/chat/tablechatcontext.h"

#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "utils/ichatservices.h"
#include "utils/qtpokerutils.h"

#include "lum/base/eexception.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CTablePlayerSelectionPanel::CTablePlayerSelectionPanel(
    cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, gui::CPokerDialogsHolder* ownerHolder,
    gui::IPokerDialog* owner, gui::CGameDataHelperBase* gameData, uint32_t selectedPlayerId,
    ResultFunction resultFunction, const CStringUtf8& skinPath, int formTag)
    : gui::CWidgetPokerPanel(dataModel, pump, ownerHolder, false), m_owner(owner), m_gameData(gameData),
      m_skinPath(skinPath), m_formTag(formTag), m_selectedPlayerId(selectedPlayerId),
      m_resultFunction(std::move(resultFunction)),
      m_list(scl::ITouchedListView::createInstance(subsystem(), this, true))
{
    // Tests the member, not the parameter, which has already been moved from. Later code can then
    // call the function without checking it.
    if (!m_resultFunction)
        throw lum::base::ELogicError("The player selection needs a result function");
    m_isChinese =
        skinPath.empty() && hasChineseVariant(gameData, resLoader(), "/tableplayerselectionpanel", formTag);
    // The panel deletes itself on closing, so whoever keeps a pointer to it must drop that pointer
    // when it unregisters.
    m_deleteOnClose = true;
}

CTablePlayerSelectionPanel::~CTablePlayerSelectionPanel()
{
    destroyWindow();
}

CStringUtf8 CTablePlayerSelectionPanel::skinPath() const
{
    if (!m_skinPath.empty())
        return m_skinPath;
    return tableSidePanelPath(resLoader(), "/tableplayerselectionpanel", m_formTag, m_isChinese);
}

gui::CResLoader& CTablePlayerSelectionPanel::resLoader() const
{
    return m_owner->resLoader();
}

CLocalizedStringBundle& CTablePlayerSelectionPanel::stringBundle() const
{
    return m_owner->stringBundle();
}

void CTablePlayerSelectionPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    fillRows();
}

// Copies the seats, so players who sit down or leave later do not shift the rows under a click.
void CTablePlayerSelectionPanel::fillRows()
{
    m_players.clear();
    if (m_gameData == nullptr)
        return;
    const utils::IChatServices* services = utils::chatServices();
    // Id 0 stands for nobody logged in; it filters out no one extra, because seats with id 0 are
    // skipped anyway. Seats 0, 12, 15 and 20 with 15 logged in give the rows 12 and 20, if both
    // have a name.
    const uint32_t me = services != nullptr && services->isLoggedIn() ? services->loggedInPlayerId() : 0;
    for (const Poker::CClientSeat& seat : m_gameData->drawingStateBase().m_seats)
    {
        if (seat.m_playerId == 0 || seat.m_playerId == me ||
            utils::pickTranslatedName(seat.m_nick, seat.m_displayName).empty())
            continue;
        m_players.push_back(seat);
    }
    if (WIN(m_list.get())->isWindow())
        m_list->updateRows(0);
}

void CTablePlayerSelectionPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    // Empties the matrix first, so images of the previous skin cannot remain.
    m_checkImages.clear();
    resLoader().loadImageMatrix(skinPath(), m_checkImages, "item-checkbox", CStringUtf8());
    resLoader().loadTouchedListView(this, -1, skinPath() + "/list", 0, *m_list);
}

int CTablePlayerSelectionPanel::listViewRowCount(scl::ITouchedListView*)
{
    return static_cast<int>(m_players.size());
}

void CTablePlayerSelectionPanel::listViewCellData(scl::ITouchedListView*, int row, int, bool,
                                                  scl::CTouchedListViewCellData& data)
{
    // A row outside the copied seats leaves the cell data as it came.
    if (row < 0 || row >= static_cast<int>(m_players.size()))
        return;
    const Poker::CClientSeat& seat = m_players[static_cast<size_t>(row)];
    data.leftText = utils::pickTranslatedName(seat.m_nick, seat.m_displayName);
    if (m_checkImages.isEmpty())
        return;
    // The second image row holds the checked state. If the skin has just one row, the selected
    // player gets the same image as the others, rather than a cell that does not exist.
    const bool marked = seat.m_playerId == m_selectedPlayerId && m_checkImages.rows() >= 2;
    data.leftImage = m_checkImages.cell(0, marked ? 1 : 0);
}

void CTablePlayerSelectionPanel::listViewCellClicked(scl::ITouchedListView*, int row, int, const scl::CPoint&)
{
    if (row < 0 || row >= static_cast<int>(m_players.size()))
        return;
    m_selectedPlayerId = m_players[static_cast<size_t>(row)].m_playerId;
    m_list->clearSelectionAnimated();
    // Redraws the rows so that the check mark leaves the old player and appears on the new one.
    m_list->updateRows(0);
    const uint32_t id = m_selectedPlayerId;
    ResultFunction result = m_resultFunction;
    // The id and the function are captured by value, so the posted call reads no member of this
    // panel. Clicking the same row again posts again, and the receiver has to cope with a repeated
    // id.
    postCall([result, id] { result(id); }, true);
}

} // namespace Poker::forms
