#pragma once

// The lobby's side of its filter panels, on a host window: the placing of a filter panel
// (the combined one when the skin has its node, else the plain one; a collapsed panel stays
// collapsed), the filter-changed and layout-changed callbacks, rebinding, the embedded
// currency row and the currency list as a pop-up in the host's dialogs holder. The host's
// "list" is the tables store's tables that pass the bound tables filter.
#include "hostwindow.h"

#include "cdm/inotificationqueue.h"
#include "gui/cpokerdialogsholder.h"
#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker::forms
{
class CCurrencyFilterAlternatePanel;
class CCurrencyFilterPanel;
class IFilterPanel;
} // namespace Poker::forms
namespace Poker::scl
{
class IForm;
}
namespace Poker::utils
{
class TTFilter;
}

namespace kavtest
{

// The kinds pushed, in order; each is also handed to the listener when one is set.
class CRecordingNotificationQueue : public Poker::cdm::INotificationQueue
{
public:
    void push(std::unique_ptr<Poker::cdm::CNotification> notification) override;
    int count(int kind) const;

    std::vector<int> kinds;
    std::function<void(const Poker::cdm::CNotification&)> listener;
};

class CLobbyFilterHost : public Poker::gui::CPokerDialogsHolder
{
public:
    using PanelFactory = std::function<Poker::gui::IPokerPanel*()>;

    CLobbyFilterHost(CHostWindow& window, Poker::cdm::IClientSessionState* session,
                     Poker::cc::CNotificationPump* pump);
    ~CLobbyFilterHost() override;

    // The lobby's callbacks of this host.
    std::function<void(Poker::utils::TTFilter*)> filterChangedCallback();
    std::function<void(Poker::forms::IFilterPanel*)> layoutChangedCallback();
    // Factories of the combined panels with this host's callbacks, bound to the filter.
    PanelFactory tablesCombinedFactory(Poker::utils::TTFilter* filter);
    PanelFactory tournamentsCombinedFactory(Poker::utils::TTFilter* filter);
    // The plain panels with this host's callback, bound to the filter: "/tables_filter_panel",
    // "/chinese_tables_filter_panel", "/rapid_tables_filter_panel", "/tournaments_filter_panel",
    // "/sit_and_go_tournaments_filter_panel"; an empty factory for another path.
    PanelFactory plainFactory(const lum::base::CStringUtf8& skinPath, Poker::utils::TTFilter* filter);

    // Replaces the filter panel: the combined one when made and the skin has its node, else the
    // plain one when the skin has its node; a kept combined panel takes the collapsed state of
    // the panel it replaces, else the stored one. Null when none was kept.
    Poker::gui::IPokerPanel* placeFilterPanel(const PanelFactory& combined, const PanelFactory& plain);
    Poker::gui::IPokerPanel* panel() const { return m_panel; }
    Poker::forms::IFilterPanel* filterPanel() const;
    // Binds the panel (and the currency row) to another filter and game-type list.
    void bind(Poker::utils::TTFilter* filter, const std::vector<int>* gameTypes);

    // The currency row under the plain panel's node, following the filters.
    Poker::gui::IPokerPanel* embedCurrencyRow(const lum::base::CStringUtf8& plainPanelPath,
                                              Poker::utils::TTFilter* tablesFilter,
                                              Poker::utils::TTFilter* tournamentsFilter);
    Poker::forms::CCurrencyFilterPanel* currencyRow() const;
    // Opens the currency list over the window; the filter is applied when it closes.
    Poker::gui::IPokerPanel* openCurrencyList(Poker::utils::TTFilter* filter,
                                              const lum::base::CStringUtf8& caption, int listKind);
    // The open list; null once it has left the holder.
    Poker::forms::CCurrencyFilterAlternatePanel* currencyList() const;
    Poker::gui::IPokerPanel* currencyListPanel() const { return m_currencyList; }
    // Waits until the open list has closed; false when it did not within the time.
    bool waitForListClosed(int milliseconds = 5000);

    // Applies the filter of a closing currency list (active flag, save, callback).
    void unregisterPokerDialog(Poker::gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;

    // Runs a filter dialog modally over the window as the lobby does: after OK (1) `readPanel`
    // reads the dialog's panel, the filter's active flag follows hasActiveOptions, the filter is
    // saved and the list applied again (the filter-changed callback). The dialog's result.
    int runFilterDialog(Poker::scl::IForm& dialog, Poker::utils::TTFilter* filter,
                        const std::function<void()>& readPanel = {});
    int dialogsApplied = 0;

    // The tables of the lobby's tables store that the filter passes, by id.
    std::vector<uint32_t> shownTableIds(const Poker::utils::TTFilter& filter) const;

    std::vector<Poker::utils::TTFilter*> changedFilters;
    int layoutChanges = 0;
    int listsApplied = 0;
    // Called after the host's own reaction to a filter change.
    std::function<void(Poker::utils::TTFilter*)> onFilterChanged;

private:
    CHostWindow& m_window;
    Poker::cdm::IClientSessionState* m_session;
    Poker::cc::CNotificationPump* m_pump;
    Poker::gui::IPokerPanel* m_panel = nullptr;
    Poker::gui::IPokerPanel* m_currencyRow = nullptr;
    Poker::gui::IPokerPanel* m_currencyList = nullptr;
    Poker::utils::TTFilter* m_listFilter = nullptr;
    std::vector<const Poker::gui::IPokerDialog*> m_closedLists;
};

} // namespace kavtest
