/*
 * Shows the points each dealt player won or lost per hand of a Chinese-poker batch, as a single
 * row or, when expanded, one row per finished hand. The list view pulls its contents through the
 * callbacks, which compute them from the current drawing state on each request, so no results are
 * stored here and refreshRows() is enough after a change. The m_expanded flag drives the skin
 * node, the button text, the column offset and the row count together, so they must all be read
 * under the same value. registerChinesePanels() installs the makers of this panel and of the
 * combinations panel.
 */
#include "forms/table/chinese/ctablechinesehandsresultspanel.h"

#include "forms/table/chinese/ctablechinesecombinationspanel.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "gamestate/cclientgamestate.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelper.h"
#include "table/ctabledialogbase.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "utils/qtpokerutils.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_chineseResultsLogger("Client.ChineseResults");

const char* const kResultsNode = "/table_chinese_hands_results";

} // namespace

CTableChineseHandsResultsPanel::CTableChineseHandsResultsPanel(cdm::IClientSessionState* dataModel,
                                                               cc::CNotificationPump* pump,
                                                               gui::CTableDialogBase& owner,
                                                               const gui::CGameDataHelper& gameData)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, false), m_owner(owner), m_gameData(gameData),
      m_list(scl::ITouchedListView::createInstance(0, this, false)),
      m_expandButton(scl::IButton::createInstance(0, this)), m_positivePointsColor(0, 255, 0),
      m_negativePointsColor(255, 0, 0)
{
    // Closing leaves the object alive, so whoever received it from the factory has to delete it.
    m_deleteOnClose = false;
}

CTableChineseHandsResultsPanel::~CTableChineseHandsResultsPanel()
{
    // The window goes while the list and button members still exist.
    destroyWindow();
}

// In portrait and expanded this gives "/table_chinese_hands_results_vertical_expanded" if the skin
// has it, else "/table_chinese_hands_results_expanded". The fallback drops the orientation but
// keeps the expansion, because the columns depend on it.
CStringUtf8 CTableChineseHandsResultsPanel::skinPath() const
{
    const CStringUtf8 base(kResultsNode);
    const CStringUtf8 expanded = m_expanded ? CStringUtf8("_expanded") : CStringUtf8();
    gui::CResLoader& loader = resLoader();
    if (m_owner.layoutOrientation() == gui::CTableDialogBase::kPortrait &&
        loader.hasNode(base + "_vertical" + expanded))
        return base + "_vertical" + expanded;
    return base + expanded;
}

gui::CResLoader& CTableChineseHandsResultsPanel::resLoader() const
{
    return m_owner.resLoader();
}

CLocalizedStringBundle& CTableChineseHandsResultsPanel::stringBundle() const
{
    return m_owner.stringBundle();
}

void CTableChineseHandsResultsPanel::InitDialog()
{
    try
    {
        gui::CWidgetPokerPanel::InitDialog();
    }
    catch (const std::exception& e)
    {
        // A panel whose setup failed is reported and closed here, so the standard exception does
        // not reach the caller.
        showError(errorText(e), "Kav Poker");
        closeForm(0);
    }
}

void CTableChineseHandsResultsPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadTouchedListView(this, kListId, path + "/results-list", 0, *m_list);
    loader.loadButton(this, kExpandId, path + "/btn-expand", 0,
                      getText(m_expanded ? "dlg.table-chinese-hands-results.btn-collapse"
                                         : "dlg.table-chinese-hands-results.btn-expand"),
                      *m_expandButton);
    // A missing attribute leaves the colour as it was: green and red from the constructor, or the
    // values of an earlier load.
    CStringUtf8 color;
    if (loader.getAttribute(path + "/positive-points", "color", color))
        m_positivePointsColor = gui::parseColorValue(color);
    if (loader.getAttribute(path + "/negative-points", "color", color))
        m_negativePointsColor = gui::parseColorValue(color);
}

void CTableChineseHandsResultsPanel::refreshRows()
{
    // Does nothing until the list has its window, so it can be called before the skin is loaded.
    if (scl::WIN(m_list.get())->isWindow())
        m_list->updateAllRows();
}

const CClientGameState& CTableChineseHandsResultsPanel::state() const
{
    return m_gameData.drawingState();
}

// Hands count from 1; a batch size of 0 gives 0, meaning no hand to show.
int CTableChineseHandsResultsPanel::handNumber() const
{
    const CClientGameState& s = state();
    return s.m_chineseBatchSize != 0 ? int(s.m_chineseBatchIdx) : 0;
}

// Counts dealt seats only, from zero: if seats 0, 2 and 5 are dealt, k = 1 gives seat 2. The &&
// order matters, as an undealt seat must not advance the counter. Null when k is out of range.
const CClientSeat* CTableChineseHandsResultsPanel::dealtSeat(int k) const
{
    int found = 0;
    for (const CClientSeat& seat : state().m_seats)
        if (seat.isDealt() && found++ == k)
            return &seat;
    return nullptr;
}

int CTableChineseHandsResultsPanel::columnCount() const
{
    // The extra column is the hand number at index 0; it moves the players one to the right, which
    // cellText() and headerText() undo.
    return int(state().countSeatsWithFlag()) + (m_expanded ? 1 : 0);
}

int CTableChineseHandsResultsPanel::cellCount() const
{
    if (!isWindow() || isHidden())
        return 0;
    if (!m_expanded)
        return columnCount();
    const CClientGameState& s = state();
    // The current hand counts as finished from table state 3 on. At hand 3 in state 2 with two
    // players, 2 finished hands times 3 columns give 6 cells.
    int finished = handNumber();
    if (finished != 0 && s.m_tableState < 3)
        --finished;
    return finished * columnCount();
}

// Collapsed, the incoming row is replaced: at hand 4 in state 1 it becomes 3, then 2, so the
// results of hand 3 are shown. At hand 1 it stays 0, and the test further down yields the none
// text until state 3.
CStringUtf8 CTableChineseHandsResultsPanel::cellText(int row, int column, scl::CColor* color) const
{
    const CClientGameState& s = state();
    const int d = handNumber();
    if (!m_expanded)
    {
        // The row of the last finished hand.
        row = d - 1;
        if (row > 0 && s.m_tableState < 3)
            row = d - 2;
    }
    const CChineseHandResults results = s.chineseHandResultsFor(row + 1);
    if (m_expanded && column == 0)
        return formatPlaceholders(CStringUtf8("%1"), CStringUtf8::fromInt32(results.m_handNumber));
    // Row 0 has points only once a later hand has begun or the table state is above 2; later rows
    // pass directly.
    if (row > 0 || row + 1 < d || s.m_tableState > 2)
    {
        const CClientSeat* seat = dealtSeat(column - (m_expanded ? 1 : 0));
        const int32_t points = seat != nullptr ? results.getPlayerPoints(seat->m_playerId) : 0;
        // Zero points keep the colour the caller passed in.
        if (color != nullptr && points != 0)
            *color = points > 0 ? m_positivePointsColor : m_negativePointsColor;
        const CStringUtf8 number = CStringUtf8::fromInt32(points);
        // Zero is shown as "+0"; a negative number brings its own minus sign.
        return points >= 0 ? CStringUtf8("+") + number : number;
    }
    return getText("common-string.none-value");
}

CStringUtf8 CTableChineseHandsResultsPanel::headerText(int column) const
{
    if (m_expanded && column == 0)
        return getText("dlg.table-chinese-hands-results.header.hand-number");
    const int k = column - (m_expanded ? 1 : 0);
    if (const CClientSeat* seat = dealtSeat(k))
        return formatPlaceholders(getText("dlg.table-chinese-hands-results.header.player"),
                                  utils::pickTranslatedName(seat->m_nick, seat->m_displayName));
    // Reached when no dealt seat matches the column, with the zero-based player index in place of
    // a name.
    return formatPlaceholders(getText("dlg.table-chinese-hands-results.header.anonimus-player"),
                              CStringUtf8::fromInt32(k));
}

void CTableChineseHandsResultsPanel::toggleExpanded()
{
    // Flipped before the reload because skinPath() and LoadSkin() read it to choose the node and
    // the button text.
    m_expanded = !m_expanded;
    gui::CResLoader& loader = resLoader();
    // Scaling is set up and reset here only if the loader was not already scaled, so a scale set
    // by a caller stays in force.
    const bool scaledHere = !loader.isScaled();
    if (scaledHere)
        UpdateResLoaderScale(loader);
    try
    {
        if (scl::IWindow* parent = scl::WIN(this)->parentWindow(true))
            loader.loadControl(parent, -1, 0, this);
    }
    catch (const std::exception& e)
    {
        // The scale is reset on this path too, before the error is shown, since the return skips
        // the reset below.
        if (scaledHere)
            loader.resetScaling();
        LUM_LOG_ERROR(s_chineseResultsLogger, CStringUtf8("The results panel did not load: ") + e.what());
        showError(errorText(e), "Kav Poker");
        if (isWindow())
            closeForm(0);
        return;
    }
    if (scaledHere)
        loader.resetScaling();
    refreshRows();
}

void CTableChineseHandsResultsPanel::buttonClicked(scl::IButton* button)
{
    if (scl::WIN(button)->ctrlID() == kExpandId)
        toggleExpanded();
}

int CTableChineseHandsResultsPanel::listViewRowCount(scl::ITouchedListView*)
{
    return cellCount();
}

int CTableChineseHandsResultsPanel::listViewColumnCount(scl::ITouchedListView*)
{
    // Collapsed with no seats counted, columnCount() is 0; the list is still given one column.
    return std::max(1, columnCount());
}

void CTableChineseHandsResultsPanel::listViewCellData(scl::ITouchedListView*, int row, int col,
                                                      bool /*selected*/, scl::CTouchedListViewCellData& data)
{
    // Starts from the view's own colour, so cells without points keep it.
    scl::CColor color = data.leftTextColor;
    data.leftText = cellText(row, col, &color);
    data.leftTextColor = color;
}

void CTableChineseHandsResultsPanel::listViewCellClicked(scl::ITouchedListView* view, int, int,
                                                         const scl::CPoint&)
{
    // The rows are for reading only, so a click leaves nothing selected.
    view->clearSelection();
}

void CTableChineseHandsResultsPanel::listViewHeaderCellData(scl::ITouchedListView*, int col,
                                                            scl::CTouchedListViewHeaderCellData& data)
{
    data.text = headerText(col);
}

void registerChinesePanels(CTableWindowFactory& factory)
{
    factory.chineseHandsResults = [](CTableDialog& window) -> gui::IPokerPanel*
    {
        auto* helper = dynamic_cast<gui::CGameDataHelper*>(window.dataHelper());
        // The panel needs the poker game data by reference, so a window with another helper gets
        // no panel.
        if (helper == nullptr)
            return nullptr;
        return new CTableChineseHandsResultsPanel(window.notificationSink().dataModelPtr(),
                                                  window.notificationPump(), window, *helper);
    };
    factory.chineseCombinations = makeChineseCombinationsPanel;
}

} // namespace Poker::forms
