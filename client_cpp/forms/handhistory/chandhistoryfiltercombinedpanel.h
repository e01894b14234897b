#pragma once

#include "forms/view_filters_extended/filterpanel.h"
#include "utils/ttfilter.h"

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}

namespace Poker::forms
{

// The hand history's filter: the player's hands of every money are his, so it picks no money,
// whatever the lobby's filters take for their default.
class CHandHistoryFilter : public utils::TTFilterTables
{
public:
    using TTFilterTables::TTFilterTables;
    void load() override;
};

// The expandable filter of the hand history's cash hands: the lobby's combined panel over a
// filter of its own kind, "HandHistory" (its own saved keys; the lobby's filters stay as they
// are), offering every game type. Its folded state is kept under
// "Lobby/FiltersVisibility/handhistory".
class CHandHistoryFilterCombinedPanel : public CFilterCombinedPanelBase
{
public:
    static constexpr const char* kFilterName = "HandHistory";

    lum::base::CStringUtf8 combinedSkinPath() const override;
    void setCombinedSkinPath(const lum::base::CStringUtf8& path) { m_skinPath = path; }
    utils::TTFilterTables& ownFilter() { return m_ownFilter; }
    // Binds the panel's own filter and the full list of game types.
    void bindOwnFilter();

protected:
    CHandHistoryFilterCombinedPanel(int subsystem, FilterChanged onFilterChanged,
                                    LayoutChanged onLayoutChanged);

private:
    CHandHistoryFilter m_ownFilter;
    lum::base::CStringUtf8 m_skinPath;
};

// The panel on the widgets back end over the skin node at skinPath (empty:
// "/handhistory_filter_panel"), not yet loaded; the caller owns it.
gui::IPokerPanel* createHandHistoryFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                               IFilterPanel::FilterChanged onFilterChanged,
                                               CFilterCombinedPanelBase::LayoutChanged onLayoutChanged,
                                               const lum::base::CStringUtf8& skinPath);
// The hand-history filter panel of a panel made above; null for any other.
CHandHistoryFilterCombinedPanel* handHistoryFilterPanel(gui::IPokerPanel* panel);

} // namespace Poker::forms
