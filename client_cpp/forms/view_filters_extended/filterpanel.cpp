/*
 * Turns clicks in two check lists, one of game types and one of stakes, into changes of a shared
 * filter object that the panel points to but does not own. The lists hold no state of their own:
 * row counts, texts and check marks are worked out from the filter and the available game types
 * whenever a list asks for them. A click toggles a value in the filter, and commitFilter then
 * saves it, posts the opener's callback and pushes a notification. The filter should be set before
 * the skin loads, because loadControls picks its caption texts by the filter's class. After that
 * the order is controls, then their entry into the folding band, then the band's boundary.
 */
#include "forms/view_filters_extended/filterpanel.h"

#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "cdm/inotificationqueue.h"
#include "clientcore/settings/cappsettings.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_filterLogger("Forms.FilterPanel");

// Not owned. While it is null, filterNotificationQueue looks for a queue through the dialog
// instead.
cdm::INotificationQueue* g_filterQueue = nullptr;

// Last part of a stakes row's text id, for example "chk-high" after "dlg.table-blinds-panel.". A
// value outside the list gives null, and listViewCellData then leaves the row's text empty.
const char* stakeSuffix(int value)
{
    switch (value)
    {
    case utils::stAny:
        return "chk-all";
    case utils::stUltra:
        return "chk-ultra";
    case utils::stHigh:
        return "chk-high";
    case utils::stMedium:
        return "chk-medium";
    case utils::stLow:
        return "chk-low";
    case utils::stFreeroll:
        return "chk-free";
    default:
        return nullptr;
    }
}

// The client's slim scroll bar on a list in place of the platform's.
void applySkinScrollBar(scl::IWindow* list)
{
    // A null list, or one whose object is not a QAbstractScrollArea, keeps the scroll bar it has.
    auto* area = list ? qobject_cast<QAbstractScrollArea*>(list->qObject()) : nullptr;
    if (!area)
        return;
    QScrollBar* bar = area->verticalScrollBar();
    // The name has to be set before the next statement, which reads it back to fill the style
    // text's first placeholder. The style is thereby tied to this bar by name.
    bar->setObjectName(QStringLiteral("filterListScrollBar"));
    bar->setStyleSheet(QString::fromUtf8(scl::IWindow::verticalScrollBarStyle().c_str())
                           .arg(bar->objectName(), QStringLiteral("transparent"), QStringLiteral("0")));
}

} // namespace

// Takes no ownership, so the queue must outlive its use here. Passing null brings back the lookup
// through the dialog.
void setFilterNotificationQueue(cdm::INotificationQueue* queue)
{
    g_filterQueue = queue;
}

// The queue set by setFilterNotificationQueue wins over the dialog's own. The result is null when
// neither exists, so callers have to test it.
cdm::INotificationQueue* filterNotificationQueue(gui::IPokerDialog& dialog)
{
    if (g_filterQueue)
        return g_filterQueue;
    // The data model is reached through another interface, so this cast finds out at run time
    // whether it also supplies notifications.
    auto* source = dynamic_cast<cdm::INotificationSource*>(dialog.notificationSink().dataModelPtr());
    return source ? &source->notificationQueue() : nullptr;
}

// ---- IFilterPanel

IFilterPanel::IFilterPanel(FilterChanged onFilterChanged) : m_onFilterChanged(std::move(onFilterChanged)) {}

IFilterPanel::~IFilterPanel() = default;

// Keeps the bare pointer, so the filter must live as long as the panel uses it. Null is accepted
// and means no filter. The rows are refreshed even when the same filter is set again, which lets a
// caller show changes made to it elsewhere.
void IFilterPanel::setFilter(utils::TTFilter* filter)
{
    m_filter = filter;
    filterChanged();
}

// The list is pointed to, not copied, so it must stay alive. If its contents change in place, the
// panel has to be told again, as the rows are refreshed from here.
void IFilterPanel::setAvailableGameTypes(const GameTypes* gameTypes)
{
    m_availableGameTypes = gameTypes;
    filterChanged();
}

// For callers that already know the filter's kind: a filter of another class trips the assertion.
// Having no filter is allowed and gives null. The three getters below follow the same rule.
utils::TTFilterTables* IFilterPanel::tablesFilter() const
{
    auto* f = dynamic_cast<utils::TTFilterTables*>(m_filter);
    SCL_ASSERT(!filter() || f != nullptr);
    return f;
}

utils::TTFilterTournaments* IFilterPanel::tournamentsFilter() const
{
    auto* f = dynamic_cast<utils::TTFilterTournaments*>(m_filter);
    SCL_ASSERT(!filter() || f != nullptr);
    return f;
}

utils::TTFilterSitAngGoTournaments* IFilterPanel::sngFilter() const
{
    auto* f = dynamic_cast<utils::TTFilterSitAngGoTournaments*>(m_filter);
    SCL_ASSERT(!filter() || f != nullptr);
    return f;
}

utils::TTFilterSpinAndGoTournaments* IFilterPanel::spinsFilter() const
{
    auto* f = dynamic_cast<utils::TTFilterSpinAndGoTournaments*>(m_filter);
    SCL_ASSERT(!filter() || f != nullptr);
    return f;
}

// Unlike tablesFilter, this and the three tests below may be asked about a filter of unknown kind:
// a mismatch or a null filter is simply false. They go by dynamic_cast, so a class derived from
// the one tested also answers true.
bool IFilterPanel::isTablesFilter() const
{
    return dynamic_cast<utils::TTFilterTables*>(m_filter) != nullptr;
}

bool IFilterPanel::isTournamentsFilter() const
{
    return dynamic_cast<utils::TTFilterTournaments*>(m_filter) != nullptr;
}

bool IFilterPanel::isSngFilter() const
{
    return dynamic_cast<utils::TTFilterSitAngGoTournaments*>(m_filter) != nullptr;
}

bool IFilterPanel::isSpinsFilter() const
{
    return dynamic_cast<utils::TTFilterSpinAndGoTournaments*>(m_filter) != nullptr;
}

// Null passes through as null, while a panel that is not an IFilterPanel trips the assertion.
IFilterPanel* FPAN(gui::IPokerPanel* panel)
{
    auto* ptr = dynamic_cast<IFilterPanel*>(panel);
    SCL_ASSERT(panel == nullptr || ptr != nullptr);
    return ptr;
}

bool windowExists(const scl::IWindow* window)
{
    return window && window->isWindow();
}

// Makes room for the given number of rows by stretching the background and shifting the fillet by
// the same amount. With a background 40 high, rows 24 high and 3 rows, the new height is 112, the
// image cells gain 72 and the fillet's y drops by 72. The growth starts from the current height,
// so a second call adds to the first; reload the controls before growing them anew.
void growCheckListBackground(scl::IStatic* background, const scl::IStatic* row, scl::IStatic* fillet,
                             int rows)
{
    if (rows <= 0 || !windowExists(scl::WIN(row)) || !windowExists(scl::WIN(background)))
        return;
    scl::IControl* control = scl::CTRL(background);
    const int before = control->position().height;
    const int after = before + rows * scl::CTRL(row)->position().height;
    scl::CImageMatrix& images = background->images();
    // The image gains the difference rather than taking the control's height, so any offset
    // between the two heights is kept.
    if (!images.isEmpty())
    {
        images.resizeCells(images.cellWidth(), images.cellHeight() + (after - before));
        images.renderCells();
    }
    scl::CPosition grown = control->position();
    grown.height = after;
    grown.fixedHeight = true;
    control->setPosition(grown);
    // Comes after the cells are rendered and the position is set, so that the state image is taken
    // from the stretched matrix.
    background->updateStateImage();
    if (windowExists(scl::WIN(fillet)))
    {
        scl::IControl* moving = scl::CTRL(fillet);
        scl::CPosition moved = moving->position();
        moved.y += before - after;
        moving->setPosition(moved);
    }
}

// ---- CFilterCombinedPanelBase

CFilterCombinedPanelBase::CFilterCombinedPanelBase(int subsystem, FilterChanged onFilterChanged,
                                                   LayoutChanged onLayoutChanged)
    : IFilterPanel(std::move(onFilterChanged)), m_onLayoutChanged(std::move(onLayoutChanged)),
      m_btnExpand(scl::IButton::createInstance(subsystem, this)),
      m_btnCollapse(scl::IButton::createInstance(subsystem, this)),
      m_gameTypeCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_gameTypeList(scl::ITouchedListView::createInstance(subsystem, this, false)),
      m_stakesCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_stakesList(scl::ITouchedListView::createInstance(subsystem, this, false)),
      m_bottomAnchor(scl::IStatic::createInstance(subsystem, nullptr))
{
    m_gameTypeList->setDisplayFlag(true);
    m_stakesList->setDisplayFlag(true);
}

CFilterCombinedPanelBase::~CFilterCombinedPanelBase() = default;

bool CFilterCombinedPanelBase::hasWindow(const scl::IWindow* window)
{
    return window && window->isWindow();
}

// Anything that is not a tournaments filter, a null filter included, gets the tables texts. Row
// texts ask for the prefix each time, but button and caption texts are fixed when loadControls
// runs, so a later setFilter with another kind does not change them.
CStringUtf8 CFilterCombinedPanelBase::textPrefix() const
{
    return dynamic_cast<utils::TTFilterTournaments*>(m_filter) ? "dlg.tournaments-filter-panel."
                                                               : "dlg.tables-filter-panel.";
}

CStringUtf8 CFilterCombinedPanelBase::stakesTextPrefix() const
{
    return dynamic_cast<utils::TTFilterTournaments*>(m_filter) ? "dlg.tournament-buy-in-panel."
                                                               : "dlg.table-blinds-panel.";
}

// Two or more types get an extra row for "all" at the top, while a single type stands alone. So 0
// types give 0 rows, 1 gives 1 and 3 give 4. gameTypeAt must use the same rule, or clicks would
// hit the wrong type.
int CFilterCombinedPanelBase::gameTypeCount() const
{
    const int n = m_availableGameTypes ? static_cast<int>(m_availableGameTypes->size()) : 0;
    return n > 1 ? n + 1 : n;
}

// Maps a row to its type, with 0 standing for "all". For types {5, 7}, row 0 gives 0, row 1 gives
// 5, row 2 gives 7 and row 3 is out of range and gives 0. For {5} alone there is no "all" row, so
// row 0 gives 5.
int CFilterCombinedPanelBase::gameTypeAt(int row) const
{
    if (!m_availableGameTypes || row < 0)
        return 0;
    const auto& types = *m_availableGameTypes;
    if (types.size() > 1)
        return row == 0 || static_cast<size_t>(row) > types.size() ? 0 : types[static_cast<size_t>(row - 1)];
    return static_cast<size_t>(row) < types.size() ? types[static_cast<size_t>(row)] : 0;
}

// Must pass the same argument to stakesTypeChoices as stakeAt does, so that count and values come
// from one list.
int CFilterCombinedPanelBase::stakesCount() const
{
    return static_cast<int>(utils::stakesTypeChoices(false).size());
}

// A row outside the list gives 0, which selectStake handles as "all stakes".
int CFilterCombinedPanelBase::stakeAt(int row) const
{
    const auto& values = utils::stakesTypeChoices(false);
    return row >= 0 && static_cast<size_t>(row) < values.size() ? values[static_cast<size_t>(row)] : 0;
}

// Builds the settings key from the first word of the skin path's last part.
// "/lobby/tables-filter_panel" becomes "tables-filter_panel", then "tables-filter", then "tables",
// giving "Lobby/FiltersVisibility/tables". Panels whose skin names start with the same word
// therefore share one setting. Without a slash, underscore or hyphen the corresponding cut leaves
// the text whole.
CStringUtf8 CFilterCombinedPanelBase::visibilityKey(const CStringUtf8& skinPath)
{
    std::string kind = skinPath.c_str();
    const size_t slash = kind.rfind('/');
    if (slash != std::string::npos)
        kind = kind.substr(slash + 1);
    kind = kind.substr(0, kind.find('_'));
    kind = kind.substr(0, kind.find('-'));
    return CStringUtf8(("Lobby/FiltersVisibility/" + kind).c_str());
}

// Gives true when nothing has been saved under the key yet.
bool CFilterCombinedPanelBase::loadFiltersVisibility()
{
    return cc::CAppSettings().getBool(visibilityKey(combinedSkinPath()), true);
}

// A panel with nothing in its band counts as collapsed, whatever isBandShown returns.
bool CFilterCombinedPanelBase::isCollapsed()
{
    gui::IPokerDialog& dialog = panelDialog();
    return dialog.expandingControls().empty() || !dialog.isBandShown();
}

// ---- skin

bool CFilterCombinedPanelBase::loadList(const char* listPath, int listId, scl::ITouchedListView& list,
                                        const char* captionPath, const CStringUtf8& captionTextId,
                                        scl::IStatic& caption)
{
    gui::IPokerDialog& dialog = panelDialog();
    gui::CResLoader& loader = dialog.resLoader();
    scl::IWindow* self = dialog.dialogWindow();
    const CStringUtf8 path = dialog.skinPath();
    if (dialog.checkControlNode(listPath, scl::WIN(&list)))
    {
        loader.loadTouchedListView(self, listId, path + listPath, 0, list);
        applySkinScrollBar(scl::WIN(&list));
        if (dialog.checkControlNode(captionPath, scl::WIN(&caption)))
            loader.loadStatic(self, -1, path + captionPath, 0, dialog.getText(captionTextId), caption);
        return true;
    }
    // A skin without the list must not leave its caption standing, for instance one made by an
    // earlier load.
    if (hasWindow(scl::WIN(&caption)))
        scl::WIN(&caption)->destroyWindow();
    return false;
}

// The list joins the band whenever it exists, the caption just when it starts at or below the
// bottom of the collapse button. With that bottom at 30, a caption at 30 joins and one at 29 stays
// out. Without a collapse button the caption joins too. For a caption left outside, syncCaptions
// sets the visibility.
void CFilterCombinedPanelBase::addToBand(scl::IStatic& caption, scl::ITouchedListView& list)
{
    gui::IPokerDialog& dialog = panelDialog();
    scl::IWindow* collapse = scl::WIN(m_btnCollapse.get());
    if (hasWindow(scl::WIN(&caption)) &&
        (!hasWindow(collapse) ||
         scl::CTRL(&caption)->position().top() >= scl::CTRL(m_btnCollapse.get())->position().bottom()))
        dialog.AddExpandingControl(scl::WIN(&caption));
    if (hasWindow(scl::WIN(&list)))
        dialog.AddExpandingControl(scl::WIN(&list));
}

// Loads what the skin has and skips the rest, so a panel may lack either list, the buttons or the
// anchor. That is why the other methods test for a window before they touch a control.
void CFilterCombinedPanelBase::loadControls()
{
    gui::IPokerDialog& dialog = panelDialog();
    gui::CResLoader& loader = dialog.resLoader();
    scl::IWindow* self = dialog.dialogWindow();
    const CStringUtf8 path = dialog.skinPath();
    const CStringUtf8 prefix = textPrefix();

    if (dialog.checkControlNode("/btn-expand", scl::WIN(m_btnExpand.get())))
        loader.loadButton(self, -1, path + "/btn-expand", scl::kButtonHotImage,
                          dialog.getText(prefix + "btn-expand"), *m_btnExpand);
    if (dialog.checkControlNode("/btn-collapse", scl::WIN(m_btnCollapse.get())))
        loader.loadButton(self, -1, path + "/btn-collapse", scl::kButtonHotImage,
                          dialog.getText(prefix + "btn-collapse"), *m_btnCollapse);

    // Cleared first so that a reload does not build on the previous skin's images. fillCheckRow
    // copes with an empty matrix.
    m_checkImages.clear();
    loader.loadImageMatrix(path, m_checkImages, "item-checkbox", CStringUtf8());

    loadList("/game-type-list", kGameTypeListId, *m_gameTypeList, "/lbl-game-type-caption",
             prefix + "lbl-game-type-caption", *m_gameTypeCaption);
    loadList("/stakes-list", kStakesListId, *m_stakesList, "/lbl-stakes-caption",
             prefix + "lbl-stakes-caption", *m_stakesCaption);

    if (dialog.checkControlNode("/lbl-bottom-anchor", scl::WIN(m_bottomAnchor.get())))
        loader.loadStatic(self, -1, path + "/lbl-bottom-anchor", 0, CStringUtf8(), *m_bottomAnchor);

    // Has to follow the loading above, because addToBand compares the caption's position with that
    // of the collapse button.
    addToBand(*m_gameTypeCaption, *m_gameTypeList);
    addToBand(*m_stakesCaption, *m_stakesList);
}

// Call it once the band has its controls: with an empty band, or a skin without the anchor, no
// boundary is set.
void CFilterCombinedPanelBase::finishBand()
{
    gui::IPokerDialog& dialog = panelDialog();
    if (!dialog.expandingControls().empty() && hasWindow(scl::WIN(m_bottomAnchor.get())))
        dialog.SetExpandingBoundaryControl(scl::WIN(m_bottomAnchor.get()));
}

// Destroys the windows but keeps the control objects, so loadControls can fill them again.
void CFilterCombinedPanelBase::destroyCombinedControls()
{
    for (scl::IWindow* control :
         {scl::WIN(m_btnExpand.get()), scl::WIN(m_btnCollapse.get()), scl::WIN(m_gameTypeCaption.get()),
          scl::WIN(m_gameTypeList.get()), scl::WIN(m_stakesCaption.get()), scl::WIN(m_stakesList.get()),
          scl::WIN(m_bottomAnchor.get())})
        if (hasWindow(control))
            control->destroyWindow();
}

// ---- folding

void CFilterCombinedPanelBase::updateExpandButtons()
{
    const bool collapsed = isCollapsed();
    if (hasWindow(scl::WIN(m_btnExpand.get())))
        scl::WIN(m_btnExpand.get())->showWindowImmediately(!collapsed);
    if (hasWindow(scl::WIN(m_btnCollapse.get())))
        scl::WIN(m_btnCollapse.get())->showWindowImmediately(collapsed);
}

void CFilterCombinedPanelBase::buttonClicked(scl::IButton* button)
{
    gui::IPokerDialog& dialog = panelDialog();
    if (button && (button == m_btnExpand.get() || button == m_btnCollapse.get()))
    {
        const bool wasCollapsed = isCollapsed();
        dialog.ResizeControls();
        cc::CAppSettings().setBool(visibilityKey(combinedSkinPath()), !wasCollapsed);
    }
    // Runs for other buttons and for null as well, not just for the two that fold the band.
    dialog.enableControlsNow();
}

// A caption is shown exactly when its list exists and is not hidden. This also covers captions
// that addToBand left out of the band.
void CFilterCombinedPanelBase::syncCaptions()
{
    const auto follow = [](scl::IStatic* caption, scl::ITouchedListView* list)
    {
        if (hasWindow(scl::WIN(caption)))
            scl::WIN(caption)->showWindowImmediately(hasWindow(scl::WIN(list)) &&
                                                     !scl::WIN(list)->isHidden());
    };
    follow(m_gameTypeCaption.get(), m_gameTypeList.get());
    follow(m_stakesCaption.get(), m_stakesList.get());
}

// The callback comes last, so the opener sees rows, captions and buttons already in step when it
// lays out its own controls.
void CFilterCombinedPanelBase::layoutChanged()
{
    filterChanged();
    syncCaptions();
    updateExpandButtons();
    if (m_onLayoutChanged)
        m_onLayoutChanged(this);
}

// ---- rows

bool CFilterCombinedPanelBase::hasStakesFilter() const
{
    return hasWindow(scl::WIN(m_stakesList.get()));
}

// Has the existing lists fetch their rows again, which is enough because nothing about the filter
// is cached here.
void CFilterCombinedPanelBase::filterChanged()
{
    for (scl::ITouchedListView* list : {m_gameTypeList.get(), m_stakesList.get()})
        if (hasWindow(scl::WIN(list)))
            list->updateAllRows();
}

int CFilterCombinedPanelBase::listViewRowCount(scl::ITouchedListView* view)
{
    if (view == m_gameTypeList.get())
        return gameTypeCount();
    if (view == m_stakesList.get())
        return stakesCount();
    return 0;
}

void CFilterCombinedPanelBase::fillCheckRow(scl::ITouchedListView* view, bool checked,
                                            const CStringUtf8& text, scl::CTouchedListViewCellData& data)
{
    data.leftText = text;
    // An unchecked row leaves the colour as the list passed it in.
    if (checked)
        data.leftTextColor = view->cellDesc(CStringUtf8()).selectedTextColor;
    // Index 1 is the checked image. A matrix with a single row has no such image, so checked and
    // unchecked rows then share index 0 and differ by text colour alone.
    if (!m_checkImages.isEmpty())
        data.leftImage = m_checkImages.cell(0, checked && m_checkImages.rows() > 1 ? 1 : 0);
}

// Called by the list for a cell it needs to show. Without a filter no row is checked, but the
// texts are still filled in.
void CFilterCombinedPanelBase::listViewCellData(scl::ITouchedListView* view, int row, int /*col*/,
                                                bool /*selected*/, scl::CTouchedListViewCellData& data)
{
    gui::IPokerDialog& dialog = panelDialog();
    if (view == m_gameTypeList.get())
    {
        const int type = gameTypeAt(row);
        const CValueTextItem item = gameTypeConverter().findByValue(type);
        // Type 0 has a fixed text id in place of the converter's key. If the dialog lacks the
        // text, the converter's own text is used, so a type without a translation still gets a
        // label.
        const CStringUtf8 id = textPrefix() + (type == 0 ? CStringUtf8("gt.all") : item.key);
        const CStringUtf8 text = dialog.hasText(id) ? dialog.getText(id) : item.text;
        fillCheckRow(view, m_filter && m_filter->isGameTypeSelected(type), text, data);
    }
    else if (view == m_stakesList.get())
    {
        const int value = stakeAt(row);
        const char* suffix = stakeSuffix(value);
        const CStringUtf8 text = suffix ? dialog.getText(stakesTextPrefix() + suffix) : CStringUtf8();
        fillCheckRow(view, m_filter && m_filter->isStakesTypeSelected(value), text, data);
    }
}

void CFilterCombinedPanelBase::listViewCellClicked(scl::ITouchedListView* view, int row, int /*col*/,
                                                   const scl::CPoint& /*point*/)
{
    if (view == m_stakesList.get())
        selectStake(row);
    else if (view == m_gameTypeList.get())
        selectGameType(row);
    // The chosen state is shown by check image and text colour, so the list's own selection mark
    // is removed after the click.
    if (view && hasWindow(scl::WIN(view)))
    {
        scl::WIN(view)->invalidateRect();
        view->clearSelectionAnimated();
    }
}

// A type's row toggles that type, so several can be chosen together. With types {5, 7}, clicking
// row 1 adds 5, and clicking it again removes it. Without a list window the row is ignored and the
// call acts as a click on "all".
void CFilterCombinedPanelBase::selectGameType(int row)
{
    if (!m_filter)
        return;
    const int type = hasWindow(scl::WIN(m_gameTypeList.get())) ? gameTypeAt(row) : 0;
    if (type != 0)
    {
        if (m_filter->m_gameTypes.count(type) != 0)
            m_filter->removeGameType(type);
        else
            m_filter->addGameType(type);
    }
    else
    {
        // An empty set already means "all", so clicking that row again ends here, with nothing
        // saved or announced.
        if (m_filter->m_gameTypes.empty())
            return;
        m_filter->addGameType(0);
    }
    commitFilter();
}

// Works like selectGameType, on the stakes set: a value is toggled, and 0 stands for "all" and
// does nothing when the set is already empty.
void CFilterCombinedPanelBase::selectStake(int row)
{
    if (!m_filter)
        return;
    const int value = stakeAt(row);
    if (value != 0)
    {
        if (m_filter->m_stakeTypes.count(value) != 0)
            m_filter->removeStakesType(value);
        else
            m_filter->addStakesType(value);
    }
    else
    {
        if (m_filter->m_stakeTypes.empty())
            return;
        m_filter->addStakesType(0);
    }
    commitFilter();
}

// The shared end of both selections, to be called after the filter's sets have changed. The local
// copy of the pointer makes the posted callback report the filter that was changed, even if
// setFilter has put another in its place by then. That filter and this panel must still exist when
// the call runs.
void CFilterCombinedPanelBase::commitFilter()
{
    utils::TTFilter* const filter = m_filter;
    if (!filter)
        return;
    // Set before save, so that the filter is saved with the flag matching its current options.
    filter->m_useAdvancedOptions = filter->hasActiveOptions();
    filter->save();
    gui::IPokerDialog& dialog = panelDialog();
    if (m_onFilterChanged)
        dialog.postCall(
            [this, filter]
            {
                // Tested again because the call runs later, when the callback may have been
                // cleared.
                if (m_onFilterChanged)
                    m_onFilterChanged(filter);
            },
            true);
    // Every filter that is not a tables filter is announced as a tournaments change. The
    // notification carries just the kind, so receivers have to look up the filter themselves.
    const int kind = dynamic_cast<utils::TTFilterTables*>(filter)
                         ? cdm::CNotification::ntTablesFilterChanged
                         : cdm::CNotification::ntTournamentsFilterChanged;
    // Without a queue the filter is still saved and the opener still called; other listeners hear
    // nothing, hence the warning.
    if (cdm::INotificationQueue* queue = filterNotificationQueue(dialog))
        queue->pushKind(kind);
    else
        LUM_LOG_WARN(s_filterLogger, "No notification queue: the filter change is not announced");
}

} // namespace Poker::forms
