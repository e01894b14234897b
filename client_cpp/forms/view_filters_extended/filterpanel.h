#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/itouchedlistview.h"

#include <functional>
#include <memory>
#include <vector>

namespace Poker::cdm
{
class CNotification;
class INotificationQueue;
} // namespace Poker::cdm
namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
class IWindow;
} // namespace Poker::scl
namespace Poker::utils
{
class TTFilter;
class TTFilterTables;
class TTFilterTournaments;
class TTFilterSitAngGoTournaments;
class TTFilterSpinAndGoTournaments;
} // namespace Poker::utils

namespace Poker::forms
{

// The queue the filter panels post their filter-changed notifications to: the installed one
// (tests), else the data model's queue of the dialog's session. Null restores the default.
void setFilterNotificationQueue(cdm::INotificationQueue* queue);
cdm::INotificationQueue* filterNotificationQueue(gui::IPokerDialog& dialog);

// A lobby filter panel: bound to one lobby list filter, which it edits in place, and to its
// host's filter-changed callback.
class IFilterPanel : public scl::IButtonEvents
{
public:
    using FilterChanged = std::function<void(utils::TTFilter*)>;
    using GameTypes = std::vector<int>;

    explicit IFilterPanel(FilterChanged onFilterChanged);
    ~IFilterPanel() override;

    // Binds the filter (null unbinds) or the offered game types, then refreshes the controls.
    void setFilter(utils::TTFilter* filter);
    void setAvailableGameTypes(const GameTypes* gameTypes);
    utils::TTFilter* filter() const { return m_filter; }
    const GameTypes* availableGameTypes() const { return m_availableGameTypes; }

    // The bound filter as its class; null without one. Another class asserts.
    utils::TTFilterTables* tablesFilter() const;
    utils::TTFilterTournaments* tournamentsFilter() const;
    utils::TTFilterSitAngGoTournaments* sngFilter() const;
    utils::TTFilterSpinAndGoTournaments* spinsFilter() const;
    bool isTablesFilter() const;
    bool isTournamentsFilter() const;
    bool isSngFilter() const;
    bool isSpinsFilter() const;

    // The criteria the panel edits itself; the host leaves them alone.
    virtual bool hasStakesFilter() const { return false; }
    virtual bool hasSubTypeFilter() const { return false; }
    virtual bool hasNameFilter() const { return false; }
    virtual bool hasMoneyTypeFilter() const { return true; }
    // Refreshes every control from the bound filter.
    virtual void filterChanged() = 0;

protected:
    utils::TTFilter* m_filter = nullptr;
    const GameTypes* m_availableGameTypes = nullptr;
    FilterChanged m_onFilterChanged;
};

// The filter panel of a host's panel; null for null. A panel of another kind asserts.
IFilterPanel* FPAN(gui::IPokerPanel* panel);

// True for a control whose window is created.
bool windowExists(const scl::IWindow* window);
// Grows a pop-up's check-list background by `rows` rows of the row static's height, its picture
// with it, and moves the sliding fillet up by as much. Nothing without a background or row.
void growCheckListBackground(scl::IStatic* background, const scl::IStatic* row, scl::IStatic* fillet,
                             int rows);

// The expandable filter panel: expand and collapse buttons over check lists of game types and
// stake classes (subclasses add lists below). A click on a row edits the bound filter, saves
// it, calls the host back on a later turn and tells every dialog (kind 63 for a tables filter,
// else 64). The collapsed state is kept per panel kind in the settings store.
class CFilterCombinedPanelBase : public IFilterPanel, public scl::ITouchedListViewEvents
{
public:
    using LayoutChanged = std::function<void(IFilterPanel*)>;
    static constexpr int kGameTypeListId = 10001;
    static constexpr int kStakesListId = 10002;

    ~CFilterCombinedPanelBase() override;

    // --- IButtonEvents: the expand and collapse buttons fold or unfold the lists.
    void buttonClicked(scl::IButton* button) override;
    // --- IFilterPanel
    bool hasStakesFilter() const override;
    void filterChanged() override;
    // --- ITouchedListViewEvents
    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;

    // The click actions of the two lists.
    void selectGameType(int row);
    void selectStake(int row);

    // The stored collapsed flag of this panel kind (true when never stored).
    bool loadFiltersVisibility();
    // "Lobby/FiltersVisibility/<kind>", the kind cut from the skin path's last part.
    static lum::base::CStringUtf8 visibilityKey(const lum::base::CStringUtf8& skinPath);

    lum::base::CStringUtf8 textPrefix() const;
    lum::base::CStringUtf8 stakesTextPrefix() const;
    int gameTypeCount() const;
    int gameTypeAt(int row) const;
    int stakesCount() const;
    int stakeAt(int row) const;

    // The panel's skin node (the subclass's).
    virtual lum::base::CStringUtf8 combinedSkinPath() const = 0;
    // Whether the lists are folded away (also when there are none).
    bool isCollapsed();

    scl::IButton* expandButton() const { return m_btnExpand.get(); }
    scl::IButton* collapseButton() const { return m_btnCollapse.get(); }
    scl::ITouchedListView* gameTypeList() const { return m_gameTypeList.get(); }
    scl::ITouchedListView* stakesList() const { return m_stakesList.get(); }
    scl::IStatic* gameTypeCaption() const { return m_gameTypeCaption.get(); }
    scl::IStatic* stakesCaption() const { return m_stakesCaption.get(); }
    const scl::CImageMatrix& checkImages() const { return m_checkImages; }

protected:
    CFilterCombinedPanelBase(int subsystem, FilterChanged onFilterChanged, LayoutChanged onLayoutChanged);

    // The panel as a dialog (the template's own object).
    virtual gui::IPokerDialog& panelDialog() = 0;
    // Empties the dialog's expanding controls and its boundary (the template reaches them).
    virtual void clearExpanding() = 0;
    // The skin loading after the framework's: buttons, check images, lists and captions, the
    // bottom anchor and the band.
    virtual void loadControls();
    // After loadControls: the bottom anchor bounds the band when the band has controls.
    void finishBand();
    // After the framework's EnableControls: the button of the other state shows.
    void updateExpandButtons();
    // After the framework's StretchBackground: rows, captions, the host's layout callback.
    void layoutChanged();
    // Shows each caption exactly while its list shows.
    virtual void syncCaptions();
    // Kinds of the subclass refreshing the rows; the base's: none.
    virtual void handleFilterNotification(const cdm::CNotification* /*notification*/) {}
    virtual void destroyCombinedControls();

    // A list (with its caption) from the skin when the panel's node has it, else both gone.
    bool loadList(const char* listPath, int listId, scl::ITouchedListView& list, const char* captionPath,
                  const lum::base::CStringUtf8& captionTextId, scl::IStatic& caption);
    // The caption (when below the collapse button) and the list join the band.
    void addToBand(scl::IStatic& caption, scl::ITouchedListView& list);
    // One check row: the text, the check mark and the checked text colour.
    void fillCheckRow(scl::ITouchedListView* view, bool checked, const lum::base::CStringUtf8& text,
                      scl::CTouchedListViewCellData& data);
    // Active flag, save, the host's callback on a later turn and the filter-changed notification.
    void commitFilter();
    static bool hasWindow(const scl::IWindow* window);

    LayoutChanged m_onLayoutChanged;
    std::unique_ptr<scl::IButton> m_btnExpand;
    std::unique_ptr<scl::IButton> m_btnCollapse;
    std::unique_ptr<scl::IStatic> m_gameTypeCaption;
    std::unique_ptr<scl::ITouchedListView> m_gameTypeList;
    std::unique_ptr<scl::IStatic> m_stakesCaption;
    std::unique_ptr<scl::ITouchedListView> m_stakesList;
    scl::CImageMatrix m_checkImages;
    std::unique_ptr<scl::IStatic> m_bottomAnchor;
};

} // namespace Poker::forms
