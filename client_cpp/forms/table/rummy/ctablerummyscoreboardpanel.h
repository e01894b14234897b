#pragma once
// The score board of a Rummy Deals or Rummy Pool table: one row per deal of the rummy game state
// (the first labelled as the start), a last row with each seated player's running total, and one
// column per seated player with the player's result of each deal. A snapshot built when it opens;
// its close button closes it. GUI thread only.

#include "gui/ui/cwidgetpokerpanel.h"
#include "records/game/crummyhandresults.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cgrid.h"

#include <memory>
#include <vector>

namespace Poker::gui
{
class CGameDataHelperRummy;
class CPokerDialogsHolder;
} // namespace Poker::gui

namespace Poker::forms
{

class CTableRummyScoreBoardPanel : public gui::CWidgetPokerPanel,
                                   public scl::IGridEvents,
                                   public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kCloseId = 7;

    CTableRummyScoreBoardPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                               gui::CPokerDialogsHolder* holder, const gui::CGameDataHelperRummy& gameData);
    ~CTableRummyScoreBoardPanel() override;

    void fillScoreBoard();
    const std::vector<CRummyHandResults>& handResults() const { return m_handResults; }
    const std::vector<uint64_t>& seatIndexes() const { return m_seatIndexes; }
    scl::CGrid& grid() const { return *m_grid; }

    lum::base::CStringUtf8 skinPath() const override { return "/table_rummy_scoreboard"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    void buttonClicked(scl::IButton* button) override;

private:
    // One column per seated player beside the deal column (only for two or more players).
    void addSeatColumns();

    const gui::CGameDataHelperRummy& m_gameDataHelper;
    std::vector<CRummyHandResults> m_handResults;
    std::vector<uint64_t> m_seatIndexes;
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IButton> m_closeButton;
};

} // namespace Poker::forms
