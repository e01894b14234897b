#pragma once

#include "forms/view_filters_extended/filterpanel.h"

#include <cstdint>
#include <vector>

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

// The expandable filter of the cash-table lists: the base's lists, then the table sizes of the
// configuration's "TableAllowedSeats" (an any row when there are two or more) and the hide-full
// and hide-empty options. Bound to a tables filter.
class CTablesFilterCombinedPanel : public CFilterCombinedPanelBase
{
public:
    static constexpr int kNumPlayersListId = 11001;
    static constexpr int kHideOptionsListId = 11002;

    void filterChanged() override;
    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;
    lum::base::CStringUtf8 combinedSkinPath() const override { return "/tables_filter_combined_panel"; }

    void selectNumPlayers(int row);
    void selectHideOption(int row);
    // The seat count of a row of the sizes list; 0 for the any row.
    uint64_t numPlayersAt(int row) const;
    int numPlayersCount() const;
    const std::vector<uint32_t>& allowedSeats() const { return m_allowedSeats; }
    // The configuration's seat counts copied again.
    void reloadAllowedSeats();

    scl::ITouchedListView* numPlayersList() const { return m_numPlayersList.get(); }
    scl::ITouchedListView* hideOptionsList() const { return m_hideOptionsList.get(); }

protected:
    CTablesFilterCombinedPanel(int subsystem, FilterChanged onFilterChanged, LayoutChanged onLayoutChanged);

    void loadControls() override;
    void syncCaptions() override;
    void handleFilterNotification(const cdm::CNotification* notification) override;
    void destroyCombinedControls() override;

private:
    std::unique_ptr<scl::IStatic> m_numPlayersCaption;
    std::unique_ptr<scl::ITouchedListView> m_numPlayersList;
    std::unique_ptr<scl::IStatic> m_hideOptionsCaption;
    std::unique_ptr<scl::ITouchedListView> m_hideOptionsList;
    std::vector<uint32_t> m_allowedSeats;
};

// The expandable filter of the tournament lists: the base's lists (stakes as buy-in classes),
// then the sub-types and the tournament states. Bound to a tournaments filter.
class CTournamentsFilterCombinedPanel : public CFilterCombinedPanelBase
{
public:
    static constexpr int kSubTypeListId = 11001;
    static constexpr int kStateListId = 11002;

    // Rows of the two lists: 0 (all) first.
    static const std::vector<int32_t>& subTypeCodes();
    static const std::vector<int32_t>& stateCodes();

    bool hasSubTypeFilter() const override;
    void filterChanged() override;
    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;
    lum::base::CStringUtf8 combinedSkinPath() const override { return "/tournaments_filter_combined_panel"; }

    void selectSubType(int row);
    void selectState(int row);

    scl::ITouchedListView* subTypeList() const { return m_subTypeList.get(); }
    scl::ITouchedListView* stateList() const { return m_stateList.get(); }

protected:
    CTournamentsFilterCombinedPanel(int subsystem, FilterChanged onFilterChanged,
                                    LayoutChanged onLayoutChanged);

    void loadControls() override;
    void syncCaptions() override;
    void handleFilterNotification(const cdm::CNotification* notification) override;
    void destroyCombinedControls() override;

private:
    std::unique_ptr<scl::IStatic> m_subTypeCaption;
    std::unique_ptr<scl::ITouchedListView> m_subTypeList;
    std::unique_ptr<scl::IStatic> m_stateCaption;
    std::unique_ptr<scl::ITouchedListView> m_stateList;
};

// The combined panels over a back end (0 widgets, 1 Quick), not yet loaded; the host owns
// them (no delete on close).
gui::IPokerPanel* createTablesFilterCombinedPanel(int subsystem, cdm::IClientSessionState* session,
                                                  cc::CNotificationPump* pump,
                                                  IFilterPanel::FilterChanged onFilterChanged,
                                                  CFilterCombinedPanelBase::LayoutChanged onLayoutChanged);
gui::IPokerPanel*
createTournamentsFilterCombinedPanel(int subsystem, cdm::IClientSessionState* session,
                                     cc::CNotificationPump* pump, IFilterPanel::FilterChanged onFilterChanged,
                                     CFilterCombinedPanelBase::LayoutChanged onLayoutChanged);

} // namespace Poker::forms
