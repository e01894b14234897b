#pragma once
// The results of a rummy table's last deal in a list over the table: one row per player of the
// deal (name, result, cards, points, money or running score), winners first, then losers, dropped
// and still playing players, each by points. A hand in declared groups longer than the Cards
// column breaks between groups onto more lines of a taller row; the other columns widen to their
// texts from the Cards column's room. Filled from the rummy game state whenever it is initialised
// or shown; its close button hides it. Owned by the rummy table window. GUI thread.

#include "gamestate/crummyclientgamestate.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "logic/cardsset.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cgrid.h"

#include <memory>
#include <vector>

namespace Poker::gui
{
class CGameDataHelperRummy;
}

namespace Poker::forms
{

struct CRummyResultRow
{
    lum::base::CStringUtf8 name;
    CCardsSet cards;
    int32_t total = 0;
    uint64_t seat = 0;
    int32_t score = 0;
    int32_t won = 0;
    int64_t funds = 0;
    int32_t type = 3;
    // The wild joker of the deal the hand was played in (no card: none).
    int32_t wildJoker = CRummyClientGameState::kNoCard;
};

class CTableRummyResultsPanel : public gui::CWidgetPokerPanel,
                                public scl::IGridEvents,
                                public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kCloseId = 7;

    CTableRummyResultsPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                            const gui::CGameDataHelperRummy& gameData);
    ~CTableRummyResultsPanel() override;

    void fillResults();
    // The seat whose declaration the room refused in the deal of the hand results numbered hand:
    // its row reads so instead of lost.
    void markRefusedDeclaration(uint64_t seat, int64_t hand);
    const std::vector<CRummyResultRow>& rows() const { return m_rows; }
    scl::CGrid& grid() const { return *m_grid; }
    scl::IButton* closeButton() const { return m_closeButton.get(); }

    // The box as the skin draws it, or scaled down whole (its rows, columns, fonts and close
    // button) to fit the room of a window smaller than the skin's.
    void fitInto(const scl::CSize& room);

    void showWindow(bool show) override;
    lum::base::CStringUtf8 skinPath() const override { return "/table_rummy_results"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    void gridBeginUpdate(scl::CGrid* grid) override;
    void gridEndUpdate(scl::CGrid* grid) override;
    bool gridHasRowHeights(scl::CGrid*) override { return true; }
    int gridRowHeight(scl::CGrid* grid, int row, int defaultHeight) override;
    void buttonClicked(scl::IButton* button) override;

private:
    lum::base::CStringUtf8 money(int64_t amount) const;
    // The columns' widths for the rows: each column but the cards as wide as its skin width or its
    // widest text, the cards the rest of the rows' width (less a scroll bar the rows need). Rows
    // too narrow for that share their width out among the columns in those widths' proportions.
    std::vector<int> fittedWidths();
    int shownRowHeight(int row, const std::vector<int>& widths, int defaultHeight);

    const gui::CGameDataHelperRummy& m_gameDataHelper;
    std::vector<CRummyResultRow> m_rows;
    // The widths the rows' heights were measured in (empty: the grid's own).
    std::vector<int> m_columnWidths;
    // The hand number of the results the rows show (-1: none) and the refused declaration's mark.
    int64_t m_rowsHand = -1;
    int64_t m_refusedHand = -1;
    uint64_t m_refusedSeat = 0;
    // The box, its rows and its close button as the skin places them (empty until loaded).
    scl::CPosition m_designBox;
    scl::CPosition m_designRows;
    scl::CPosition m_designClose;
    scl::CFont m_designFont;
    scl::CFont m_designHeaderFont;
    scl::CFont m_designCloseFont;
    int m_designHeaderHeight = 0;
    // The box's scale to the skin's size (1: as drawn; less in a window smaller than the skin's).
    double m_scale = 1.0;
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IButton> m_closeButton;
};

} // namespace Poker::forms
