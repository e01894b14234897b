#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/itouchedlistview.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::gui
{
class CSkinLS;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::utils
{
class CTournamentLobbyInfoTableHelper;
}

namespace Poker::forms
{

// The status tab of the tabbed tournament lobby: the tournament's information labels over a list
// of its property rows (caption and value), refreshed every second with the labels.
class ITournamentLobbyStatusTabPanel : public scl::ITouchedListViewEvents
{
public:
    static constexpr int kListId = 11715;
    static const char* const kSkinPath; // "/tournamentlobbystatustab"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyStatusTabPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                  cc::CNotificationPump* pump, uint32_t tournamentId);
    ~ITournamentLobbyStatusTabPanel() override;

    int listViewRowCount(scl::ITouchedListView* view) override;
    // First text the caption, third the value (its second part on a new line).
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;
    void listViewWillUpdate(scl::ITouchedListView* view) override;

    // The list when its window exists, else null.
    scl::ITouchedListView* list() const;
    const utils::CTournamentLobbyInfoTableHelper& infoTable() const { return *m_infoTableHelper; }
    // A row's value: the first part, then the second on a line of its own (no line break after an
    // empty first part).
    static lum::base::CStringUtf8
    valueText(const std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>& value);
    virtual gui::IPokerPanel* panel() = 0;

protected:
    ITournamentLobbyStatusTabPanel(int subsystem, const gui::CSkinLS* skin, uint32_t tournamentId);

    void loadStatusList(gui::IPokerDialog& dialog);
    void updateStatusRows();
    void handleStatusNotification(const cdm::CNotification* notification, uint32_t tournamentId);
    void destroyStatusList();

    std::unique_ptr<scl::ITouchedListView> m_list;
    std::unique_ptr<utils::CTournamentLobbyInfoTableHelper> m_infoTableHelper;
};

} // namespace Poker::forms
