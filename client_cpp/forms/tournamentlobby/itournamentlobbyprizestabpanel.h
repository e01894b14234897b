#pragma once

#include "lum/base/cstringutf8.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/itouchedlistview.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker
{
class CTournamentInfoEx;
}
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
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The prizes tab of the tabbed tournament lobby: the prize pool (total, regular, bounty), the
// knockout awards, the paid places and the prize distribution (place and prize per row), or the
// note on how the pool is shared when the playing time runs out.
class ITournamentLobbyPrizesTabPanel : public scl::ITouchedListViewEvents
{
public:
    static constexpr int kListId = 21001;
    static const char* const kSkinPath; // "/tournamentlobbyprizestab"
    // The statics, in the order they are kept.
    enum Label
    {
        lblPrizePoolCap,
        lblPrizePool,
        lblPrizePoolImg,
        lblRegPrizePoolCap,
        lblRegPrizePool,
        lblBountyPrizePoolCap,
        lblBountyPrizePool,
        lblPlacesCap,
        lblPlaces,
        lblCapPlace,
        lblCapPrize,
        lblDistributionInfo,
        lblBountyAwardsCap,
        lblBountyAwards,
        labelCount
    };

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyPrizesTabPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                  cc::CNotificationPump* pump, uint32_t tournamentId);
    ~ITournamentLobbyPrizesTabPanel() override;

    int listViewRowCount(scl::ITouchedListView* view) override;
    // Left text the places, right text the prize.
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;

    // A new id asks for that tournament's prize distribution; the same id does nothing.
    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    // Keeps the rows that pay something and fills the labels from the tournament's record.
    void setDistributionTable(const std::vector<Poker::CTournamentPrizeDistribution>& table);
    void requestDistribution();

    const std::vector<Poker::CTournamentPrizeDistribution>& rows() const { return m_rows; }
    bool imageFollowsText() const { return m_imageFollowsText; }
    // The static when its window exists, else null.
    scl::IStatic* label(Label which) const;
    scl::ITouchedListView* list() const;

    // "%1 - %2" places of a row (places counted from 0; an open end shows the skin's "max").
    static lum::base::CStringUtf8 placeText(const gui::CSkinLS& skin,
                                            const Poker::CTournamentPrizeDistribution& row);
    // The parts a row pays, joined with " + "; a zero main amount leaves when other parts pay.
    static lum::base::CStringUtf8 prizeText(const gui::CSkinLS& skin,
                                            const Poker::CTournamentPrizeDistribution& row,
                                            const Poker::CTournamentInfoEx& info);
    // The prize pool picture's tool tip lines.
    static lum::base::CStringUtf8 prizePoolTip(const gui::CSkinLS& skin,
                                               const Poker::CTournamentInfoEx& info);
    virtual gui::IPokerPanel* panel() = 0;

protected:
    ITournamentLobbyPrizesTabPanel(int subsystem, uint32_t tournamentId);

    virtual gui::IPokerDialog& prizesDialog() = 0;
    void loadPrizesSkin();
    void handlePrizesNotification(const cdm::CNotification* notification);
    void destroyPrizesControls();

private:
    void placePrizePoolImage();

    uint32_t m_tournamentId;
    std::vector<Poker::CTournamentPrizeDistribution> m_rows;
    bool m_imageFollowsText = false;
    std::unique_ptr<scl::IStatic> m_labels[labelCount];
    std::unique_ptr<scl::ITouchedListView> m_list;
};

} // namespace Poker::forms
