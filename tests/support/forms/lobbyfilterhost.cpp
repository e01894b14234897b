/*
 * Plays the lobby's part around filter panels in a CHostWindow: it places a panel, embeds a
 * currency row, opens a currency list and reacts when a filter changes. The panels are built with
 * callbacks that capture the host, so a change made in one comes back here, refreshes the row and
 * then reaches the test's hook. A closing currency list and an accepted modal dialog end the same
 * way: active flag, save, callback. The list pointer is cleared before the host itself destroys
 * the list, which keeps that closing from applying the filter.
 */
#include "forms/lobbyfilterhost.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "forms/view_filters_extended/combinedfilterpanels.h"
#include "forms/view_filters_extended/currencyfilterpanels.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "forms/view_filters_extended/plainfilterpanels.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"
#include "utils/lobbydatasources.h"
#include "utils/ttfilter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kavtest
{

using lum::base::CStringUtf8;
using Poker::gui::IPokerDialog;
using Poker::gui::IPokerPanel;

void CRecordingNotificationQueue::push(std::unique_ptr<Poker::cdm::CNotification> notification)
{
    // The kind is stored before the listener runs, so a listener that calls count finds this
    // notification included. The notification dies with this call; a listener must not keep the
    // reference.
    kinds.push_back(notification->kind());
    if (listener)
        listener(*notification);
}

int CRecordingNotificationQueue::count(int kind) const
{
    int n = 0;
    for (const int k : kinds)
        n += k == kind ? 1 : 0;
    return n;
}

CLobbyFilterHost::CLobbyFilterHost(CHostWindow& window, Poker::cdm::IClientSessionState* session,
                                   Poker::cc::CNotificationPump* pump)
    : m_window(window), m_session(session), m_pump(pump)
{
}

CLobbyFilterHost::~CLobbyFilterHost()
{
    // With the pointer already null, unregisterPokerDialog takes its early return if the
    // destruction reaches it, so a list still open at teardown is not applied, saved or reported.
    IPokerPanel* list = m_currencyList;
    m_currencyList = nullptr;
    IPokerDialog::destroyPanel(list);
    // Closed lists delete themselves on a later turn: gone before the session and pump go.
    const bool gone = QTest::qWaitFor(
        [this]
        {
            // The stored pointers may be dangling by now, so they are only passed to isPokerDialog
            // and not dereferenced here. qWaitFor processes events between checks, which lets the
            // pending deletions happen.
            for (const IPokerDialog* closed : m_closedLists)
                if (IPokerDialog::isPokerDialog(closed))
                    return false;
            return true;
        },
        5000);
    EXPECT_TRUE(gone) << "a closed currency list was not deleted";
    if (m_currencyRow)
        m_window.removePanel(m_currencyRow);
    if (m_panel)
        m_window.removePanel(m_panel);
}

std::function<void(Poker::utils::TTFilter*)> CLobbyFilterHost::filterChangedCallback()
{
    // The lambda holds the bare host pointer, so the host has to outlive each panel given this
    // callback.
    return [this](Poker::utils::TTFilter* filter)
    {
        changedFilters.push_back(filter);
        if (Poker::forms::CCurrencyFilterPanel* row = currencyRow())
        {
            // The row gets back the pointers it already holds: the filter was changed in place,
            // and setting it again is how the row is told.
            row->setTablesFilter(row->tablesFilter());
            row->setTournamentsFilter(row->tournamentsFilter());
        }
        if (onFilterChanged)
            onFilterChanged(filter);
    };
}

std::function<void(Poker::forms::IFilterPanel*)> CLobbyFilterHost::layoutChangedCallback()
{
    return [this](Poker::forms::IFilterPanel*) { ++layoutChanges; };
}

CLobbyFilterHost::PanelFactory CLobbyFilterHost::tablesCombinedFactory(Poker::utils::TTFilter* filter)
{
    // Nothing is built until the factory is called; host and filter are captured as pointers and
    // must still exist then.
    return [this, filter]
    {
        IPokerPanel* panel = Poker::forms::createTablesFilterCombinedPanel(
            m_window.subsystem(), m_session, m_pump, filterChangedCallback(), layoutChangedCallback());
        Poker::forms::FPAN(panel)->setFilter(filter);
        return panel;
    };
}

CLobbyFilterHost::PanelFactory CLobbyFilterHost::tournamentsCombinedFactory(Poker::utils::TTFilter* filter)
{
    return [this, filter]
    {
        IPokerPanel* panel = Poker::forms::createTournamentsFilterCombinedPanel(
            m_window.subsystem(), m_session, m_pump, filterChangedCallback(), layoutChangedCallback());
        Poker::forms::FPAN(panel)->setFilter(filter);
        return panel;
    };
}

CLobbyFilterHost::PanelFactory CLobbyFilterHost::plainFactory(const CStringUtf8& skinPath,
                                                              Poker::utils::TTFilter* filter)
{
    using Make = std::function<IPokerPanel*()>;
    Make make;
    if (skinPath == "/tables_filter_panel")
        make = [this]
        { return new Poker::forms::CTablesFilterPanel(m_session, m_pump, filterChangedCallback()); };
    else if (skinPath == "/chinese_tables_filter_panel")
        make = [this]
        { return new Poker::forms::CChineseTablesFilterPanel(m_session, m_pump, filterChangedCallback()); };
    else if (skinPath == "/rapid_tables_filter_panel")
        make = [this]
        { return new Poker::forms::CRapidTableFilterPanel(m_session, m_pump, filterChangedCallback()); };
    else if (skinPath == "/tournaments_filter_panel")
        make = [this]
        { return new Poker::forms::CTournamentsFilterPanel(m_session, m_pump, filterChangedCallback()); };
    else if (skinPath == "/sit_and_go_tournaments_filter_panel")
        make = [this] {
            return new Poker::forms::CSitAndGoTournamentsFilterPanel(m_session, m_pump,
                                                                     filterChangedCallback());
        };
    // An empty factory tests as false, so placeFilterPanel skips it instead of calling it.
    if (!make)
        return PanelFactory();
    return [make, filter]
    {
        IPokerPanel* panel = make();
        Poker::forms::FPAN(panel)->setFilter(filter);
        return panel;
    };
}

Poker::forms::IFilterPanel* CLobbyFilterHost::filterPanel() const
{
    return Poker::forms::FPAN(m_panel);
}

IPokerPanel* CLobbyFilterHost::placeFilterPanel(const PanelFactory& combined, const PanelFactory& plain)
{
    // 1. The old panel's state, then the panel goes.
    bool hadOld = false;
    bool oldCollapsed = false;
    // The cast gives null for a plain panel as well as for no panel, so only a combined one hands
    // on its collapsed state. It must be read here, before the panel is removed.
    if (auto* old = dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(m_panel))
    {
        hadOld = true;
        oldCollapsed = old->isCollapsed();
    }
    if (m_panel)
    {
        IPokerPanel* old = m_panel;
        m_panel = nullptr;
        m_window.removePanel(old);
    }
    // 2. The combined panel when the skin has its node, else the plain one.
    const auto kept = [](IPokerPanel* panel) -> IPokerPanel*
    {
        // The node is looked up on a built panel, which supplies both the resource loader and the
        // skin path. A rejected panel was never given to the window, so it is deleted here.
        auto* dialog = dynamic_cast<IPokerDialog*>(panel);
        if (dialog && dialog->resLoader().hasNode(dialog->skinPath()))
            return panel;
        delete panel;
        return nullptr;
    };
    // The plain factory is called only if the combined one is empty or its panel was rejected.
    // When both fail, the old panel is already gone and m_panel stays null.
    IPokerPanel* made = combined ? kept(combined()) : nullptr;
    if (!made && plain)
        made = kept(plain());
    if (!made)
        return nullptr;
    // 3. Created in the window and placed.
    m_panel = m_window.addPanel([made] { return made; });
    // 4. The wanted collapsed state of a combined panel.
    if (auto* now = dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(m_panel))
    {
        // A collapsed old panel settles it without asking for the stored value. After an expanded
        // combined panel, a plain one or none, loadFiltersVisibility decides: oldCollapsed false
        // and a stored true still give true.
        const bool wanted = (hadOld && oldCollapsed) || now->loadFiltersVisibility();
        if (now->isCollapsed() != wanted)
            dynamic_cast<IPokerDialog*>(m_panel)->ResizeControls();
    }
    return m_panel;
}

void CLobbyFilterHost::bind(Poker::utils::TTFilter* filter, const std::vector<int>* gameTypes)
{
    if (Poker::forms::IFilterPanel* panel = filterPanel())
    {
        panel->setFilter(filter);
        panel->setAvailableGameTypes(gameTypes);
    }
    if (Poker::forms::CCurrencyFilterPanel* row = currencyRow())
    {
        // The filter's dynamic type picks the slot, and the other slot keeps its filter. A null
        // filter fails the cast and therefore goes to setTournamentsFilter.
        if (dynamic_cast<Poker::utils::TTFilterTables*>(filter))
            row->setTablesFilter(filter);
        else
            row->setTournamentsFilter(filter);
    }
}

IPokerPanel* CLobbyFilterHost::embedCurrencyRow(const CStringUtf8& plainPanelPath,
                                                Poker::utils::TTFilter* tablesFilter,
                                                Poker::utils::TTFilter* tournamentsFilter)
{
    if (m_currencyRow)
    {
        IPokerPanel* old = m_currencyRow;
        m_currencyRow = nullptr;
        m_window.removePanel(old);
    }
    const int subsystem = m_window.subsystem();
    m_currencyRow = m_window.addPanel(
        [this, subsystem, plainPanelPath]
        {
            return Poker::forms::createCurrencyFilterPanel(subsystem, m_session, m_pump,
                                                           filterChangedCallback(), plainPanelPath);
        });
    if (Poker::forms::CCurrencyFilterPanel* row = currencyRow())
    {
        if (tablesFilter)
            row->setTablesFilter(tablesFilter);
        if (tournamentsFilter)
            row->setTournamentsFilter(tournamentsFilter);
    }
    return m_currencyRow;
}

Poker::forms::CCurrencyFilterPanel* CLobbyFilterHost::currencyRow() const
{
    return Poker::forms::currencyRowOf(m_currencyRow);
}

IPokerPanel* CLobbyFilterHost::openCurrencyList(Poker::utils::TTFilter* filter, const CStringUtf8& caption,
                                                int listKind)
{
    if (m_currencyList)
    {
        // The opener's button again: the open list closes.
        IPokerPanel* open = m_currencyList;
        // Cleared before destroyPanel so that unregisterPokerDialog does not take this for a
        // closing to apply: listsApplied, the filter and the callback stay untouched. The
        // arguments of this second call are not used.
        m_currencyList = nullptr;
        IPokerDialog::destroyPanel(open);
        return nullptr;
    }
    m_listFilter = filter;
    const int subsystem = m_window.subsystem();
    // The host passes itself along as the holder, so the list's closing arrives in
    // unregisterPokerDialog.
    IPokerPanel* list = m_window.dialog().createPanel(
        &m_window.window(),
        [this, subsystem, filter, caption, listKind]
        {
            return Poker::forms::createCurrencyFilterAlternatePanel(subsystem, m_session, m_pump, this,
                                                                    filter, caption, listKind);
        },
        true, false);
    if (!list)
        return nullptr;
    m_currencyList = list;
    dynamic_cast<Poker::scl::IWindow*>(list)->showWindowImmediately(true);
    list->PanelShown();
    return list;
}

Poker::forms::CCurrencyFilterAlternatePanel* CLobbyFilterHost::currencyList() const
{
    return Poker::forms::currencyListOf(m_currencyList);
}

bool CLobbyFilterHost::waitForListClosed(int milliseconds)
{
    // True at once when no list is open. Otherwise events are processed until the pointer is
    // cleared or the time is up.
    return QTest::qWaitFor([this] { return m_currencyList == nullptr; }, milliseconds);
}

void CLobbyFilterHost::unregisterPokerDialog(IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
    // Other dialogs stop here, and so does a list whose pointer the host cleared before destroying
    // it.
    if (!m_currencyList || dialog != dynamic_cast<IPokerDialog*>(m_currencyList))
        return;
    // Cleared before the callback, so a hook run from it finds no open list and openCurrencyList
    // would open a new one. The result is not looked at: whichever way the list closed, its filter
    // is applied.
    m_currencyList = nullptr;
    m_closedLists.push_back(dialog);
    ++listsApplied;
    if (Poker::utils::TTFilter* filter = m_listFilter)
    {
        filter->m_useAdvancedOptions = filter->hasActiveOptions();
        filter->save();
        filterChangedCallback()(filter);
    }
}

int CLobbyFilterHost::runFilterDialog(Poker::scl::IForm& dialog, Poker::utils::TTFilter* filter,
                                      const std::function<void()>& readPanel)
{
    const int result = dialog.doModal(dynamic_cast<Poker::scl::IForm*>(&m_window.window()));
    if (result != 1)
        return result;
    // Has to come before hasActiveOptions is asked, since it carries the dialog's input into the
    // filter.
    if (readPanel)
        readPanel();
    ++dialogsApplied;
    if (filter)
    {
        filter->m_useAdvancedOptions = filter->hasActiveOptions();
        filter->save();
        filterChangedCallback()(filter);
    }
    return result;
}

std::vector<uint32_t> CLobbyFilterHost::shownTableIds(const Poker::utils::TTFilter& filter) const
{
    std::vector<uint32_t> ids;
    const Poker::utils::ILobbyDataSources* sources = Poker::utils::lobbyDataSources();
    const Poker::cdm::CTablesStore* store = sources ? sources->tablesStore() : nullptr;
    // No data sources or no store gives an empty list, the same answer as a store where no table
    // matches.
    if (!store)
        return ids;
    for (const Poker::CTableInfo& table : store->getTables(0))
        if (filter.matchTable(table))
            ids.push_back(table.m_tableId);
    return ids;
}

} // namespace kavtest
