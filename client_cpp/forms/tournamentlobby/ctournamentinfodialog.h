/*
 * Declares a dialog that works from its own copy of the tournament record and also serves as the
 * event handler for its grids. Row numbers passed to it are positions in the current sort order,
 * not level numbers or places. The cell text methods expect a row that exists; gridRowColData
 * checks this before it calls them.
 */
#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ctournamentlevelscomparator.h"

#include <memory>
#include <utility>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The modal window of one tournament's rules: the information labels, the blind levels, the
// prize places and the future prize schedule (places paid by the number of entrants).
class CTournamentInfoDialog : public gui::CWidgetPokerDialog,
                              public scl::IButtonEvents,
                              public scl::IGridEvents
{
public:
    // Control ids under which LoadSkin creates the grids and by which grid() finds them. They lie
    // just outside the range 10204 to 10221 used by the labels, and must stay different from
    // those.
    enum ControlId
    {
        idLevels = 10202,
        idPrizes = 10203,
        idFuturePrizes = 10222
    };

    CTournamentInfoDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                          const Poker::CTournamentInfoEx& tournament);
    ~CTournamentInfoDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/tourninfo"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton*) override {}

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    scl::CFont gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;

    // Needs the controls from LoadSkin to have an effect, since labels without a window are passed
    // over. It may be called repeatedly.
    void updateInfoTexts();
    void fillLevels();
    lum::base::CStringUtf8 levelCellText(int row, const lum::base::CStringUtf8& column) const;
    lum::base::CStringUtf8 prizeCellText(int row, const lum::base::CStringUtf8& column) const;
    lum::base::CStringUtf8 futurePrizeCellText(int row, const lum::base::CStringUtf8& column) const;

    // --- for the tests
    scl::CGrid* grid(int controlId) const;
    scl::IStatic* label(const char* path) const;
    // The rows are returned in their present display order, which changes with sorting.
    const std::vector<utils::TournamentLevelRow>& levels() const { return m_levels; }
    const std::vector<Poker::CTournamentPrizeDistribution>& prizes() const { return m_prizes; }
    const std::vector<Poker::CTournamentFuturePrizeDistribution>& futurePrizes() const
    {
        return m_futurePrizes;
    }

private:
    void onPrizeDistributionResponse(const Poker::CMessage& response);
    void setLabel(const char* path, const lum::base::CStringUtf8& text);
    lum::base::CStringUtf8 money(int64_t amount, int32_t moneyType) const;
    lum::base::CStringUtf8 feeText(bool rebuy) const;

    // Replaced as a whole when the tournament is updated. The cell methods read it too, for the
    // game type, money types and ticket names, so prize and level texts depend on more than their
    // rows.
    Poker::CTournamentInfoEx m_tournament;
    std::vector<utils::TournamentLevelRow> m_levels;
    std::vector<Poker::CTournamentPrizeDistribution> m_prizes;
    std::vector<Poker::CTournamentFuturePrizeDistribution> m_futurePrizes;
    // Declared after the row vectors and therefore destroyed before them, so the rows outlive the
    // grids that read them.
    std::unique_ptr<scl::CGrid> m_lstLevel, m_lstPrize, m_lstFuturePrize;
    std::unique_ptr<scl::IButton> m_btnClose;
    // Runs parallel to the table of labels in the source file: same length, same order. Entries
    // must not be added, removed or moved on their own.
    std::vector<std::pair<const char*, std::unique_ptr<scl::IStatic>>> m_statics;
};

} // namespace Poker::forms
