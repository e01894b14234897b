#pragma once

#include "forms/tournamentlobby/iitemslistheaderpanel.h"
#include "lum/base/cstringutf8.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/itouchedlistview.h"

#include <cstdint>
#include <memory>
#include <vector>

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
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The players tab of the tabbed tournament lobby: the tournament's entries in a touched list
// (name with the entry number, place, prize or chips in play with any bounty, table), under an
// optional header that searches names and sorts by player, rank or prize. A tap opens the
// entry's table.
class ITournamentLobbyPlayersTabPanel : public IItemsListHeaderPanelDataProcessor,
                                        public scl::ITouchedListViewEvents
{
public:
    static constexpr int kListId = 22001;
    static const char* const kSkinPath; // "/tournamentlobbyplayerstab"
    static constexpr uint32_t kDefaultActivePlayerColor = 0xFF007F00u;
    static constexpr uint32_t kDefaultUserItemColor = 0xFFFF6A36u;

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyPlayersTabPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump, uint32_t tournamentId);
    virtual ~ITournamentLobbyPlayersTabPanel();

    // --- the header's processor
    lum::base::CStringUtf8 columnTitle(const lum::base::CStringUtf8& column) override;
    void sortableColumns(std::vector<lum::base::CStringUtf8>& columns) override;
    void sortItems(const lum::base::CStringUtf8& column, bool ascending) override;
    void searchItems(const lum::base::CStringUtf8& text) override;

    // --- the list
    int listViewRowCount(scl::ITouchedListView* view) override;
    // Left text the player, left sub-text the place, right text the prize, right sub-text the table.
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;

    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    // The store's entries again, searched and sorted as the header says (by rank without one).
    void refresh();
    // Prizes show while the tournament runs or is done, or when it was cancelled with prizes.
    bool showsPrizes() const;
    int rowCount() const { return static_cast<int>(m_players.size()); }
    const std::vector<Poker::CPlayerInTournamentInfo>& players() const { return m_players; }
    scl::ITouchedListView* list() const;
    IItemsListHeaderPanel* header() const;
    // The caption of "/lblcapplayer", "/lblcapplace", "/lblcapprize" or "/lblcaptableid" when shown.
    scl::IStatic* caption(int index) const;
    scl::CColor activePlayerColor() const { return m_activePlayerColor; }
    scl::CColor userItemColor() const { return m_userItemColor; }
    virtual gui::IPokerPanel* panel() = 0;

protected:
    ITournamentLobbyPlayersTabPanel(int subsystem, cdm::IClientSessionState* dataModel,
                                    cc::CNotificationPump* pump, uint32_t tournamentId);

    virtual gui::IPokerDialog& playersDialog() = 0;
    void loadPlayersSkin();
    void initPlayers();
    void handlePlayersNotification(const cdm::CNotification* notification);
    void destroyHeader();
    void destroyPlayersControls();

private:
    bool hasCaption(int index) const { return caption(index) != nullptr; }

    cdm::IClientSessionState* m_model;
    cc::CNotificationPump* m_pump;
    uint32_t m_tournamentId;
    std::vector<Poker::CPlayerInTournamentInfo> m_players;
    std::unique_ptr<scl::IStatic> m_lblCapPlayer, m_lblCapPlace, m_lblCapPrize, m_lblCapTableId;
    std::unique_ptr<scl::ITouchedListView> m_list;
    scl::CColor m_activePlayerColor{kDefaultActivePlayerColor};
    scl::CColor m_userItemColor{kDefaultUserItemColor};
    gui::IPokerPanel* m_headerPanel = nullptr;
};

} // namespace Poker::forms
