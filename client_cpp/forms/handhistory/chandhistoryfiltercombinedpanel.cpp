/*
 * Builds the filter panel for hand histories by joining a generic combined filter panel with a
 * filter object of its own. The factory creates the widget and sets its skin path, and InitDialog
 * later binds the filter to it. Other code gets back to the filter side through
 * handHistoryFilterPanel.
 */
#include "forms/handhistory/chandhistoryfiltercombinedpanel.h"

#include "forms/view_filters_extended/cfiltercombinedpanelimpl.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "utils/combolists.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

class CHandHistoryFilterPanelWidget
    : public CFilterCombinedPanelImpl<gui::CWidgetPokerPanel, CHandHistoryFilterCombinedPanel>
{
public:
    using CFilterCombinedPanelImpl::CFilterCombinedPanelImpl;

    void InitDialog() override
    {
        CFilterCombinedPanelImpl::InitDialog();
        // Runs after the base InitDialog, so the filter is bound to a panel that is already
        // initialised.
        bindOwnFilter();
    }
};

} // namespace

void CHandHistoryFilter::load()
{
    TTFilterTables::load();
    // Both flags are cleared after the base load, so whatever it left in them is overridden.
    m_useMoneyType = false;
    m_hidePlayMoney = false;
}

CHandHistoryFilterCombinedPanel::CHandHistoryFilterCombinedPanel(int subsystem, FilterChanged onFilterChanged,
                                                                 LayoutChanged onLayoutChanged)
    : CFilterCombinedPanelBase(subsystem, std::move(onFilterChanged), std::move(onLayoutChanged)),
      m_ownFilter(kFilterName, false, 'R', false, false, false)
{
    m_ownFilter.load();
}

CStringUtf8 CHandHistoryFilterCombinedPanel::combinedSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8("/handhistory_filter_panel") : m_skinPath;
}

void CHandHistoryFilterCombinedPanel::bindOwnFilter()
{
    // The panel is given the address of its own member, so the filter lives exactly as long as the
    // panel.
    setFilter(&m_ownFilter);
    setAvailableGameTypes(&utils::staticAllowedValues());
}

gui::IPokerPanel* createHandHistoryFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                               IFilterPanel::FilterChanged onFilterChanged,
                                               CFilterCombinedPanelBase::LayoutChanged onLayoutChanged,
                                               const CStringUtf8& skinPath)
{
    auto* panel = new CHandHistoryFilterPanelWidget(session, pump, std::move(onFilterChanged),
                                                    std::move(onLayoutChanged));
    // Must happen before the skin is loaded, because combinedSkinPath() falls back to the default
    // path while this one is empty.
    panel->setCombinedSkinPath(skinPath);
    return panel;
}

CHandHistoryFilterCombinedPanel* handHistoryFilterPanel(gui::IPokerPanel* panel)
{
    // Gives null for a null pointer or for a panel of another kind.
    return dynamic_cast<CHandHistoryFilterCombinedPanel*>(panel);
}

} // namespace Poker::forms
