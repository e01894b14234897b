#pragma once

#include "scl/base/sclimagematrix.h"
#include "scl/ui/itouchedlistview.h"
#include "utils/ctournamentlevelscomparator.h"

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

// The levels tab of the tabbed tournament lobby: the blind structure (level, bets, ante, minutes)
// under four headers, the current level's row on the skin's background.
class ITournamentLobbyLevelsTabPanel : public scl::ITouchedListViewEvents
{
public:
    static constexpr int kListId = 21001;
    static const char* const kSkinPath; // "/tournamentlobbylevelstab"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyLevelsTabPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                  cc::CNotificationPump* pump, uint32_t tournamentId);
    ~ITournamentLobbyLevelsTabPanel() override;

    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;

    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    // The rows of the tournament's blind structure again, the list refreshed.
    void refreshLevels();
    const std::vector<utils::TournamentLevelRow>& levels() const { return m_levels; }
    scl::ITouchedListView* list() const;
    // The header of "/lblcaplevel", "/lblcapprize", "/lblcapante" or "/lblcapmin" when shown.
    scl::IStatic* header(int index) const;
    const scl::CImageMatrix& currentLevelBackground() const { return m_currentLevelBg; }
    virtual gui::IPokerPanel* panel() = 0;

protected:
    ITournamentLobbyLevelsTabPanel(int subsystem, uint32_t tournamentId);

    virtual gui::IPokerDialog& levelsDialog() = 0;
    void loadLevelsSkin();
    void handleLevelsNotification(const cdm::CNotification* notification);
    void destroyLevelsControls();

private:
    uint32_t m_tournamentId;
    std::vector<utils::TournamentLevelRow> m_levels;
    std::unique_ptr<scl::IStatic> m_lblCapLevel, m_lblCapBets, m_lblCapAnte, m_lblCapMin;
    std::unique_ptr<scl::ITouchedListView> m_list;
    scl::CImageMatrix m_currentLevelBg;
};

} // namespace Poker::forms
