#pragma once
// The tournament's information list at a tournament table: table, game, players, stacks, place,
// prizes, level, blinds, the countdowns to the next level and break (still during a break), and
// the rebuy and add-on rows the player's entry allows. Refilled every second from its copies.

#include "forms/table/panels/ctablerowspanel.h"

#include "cdm/ctournamenttablesummary.h"
#include "cdm/stores/ctournamententrystatus.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"

namespace Poker::forms
{

class CTableTournamentInfoPanel : public CTableRowsPanel
{
public:
    static constexpr int kRefreshTimer = 9253;
    static constexpr int kRefreshMs = 1000;

    explicit CTableTournamentInfoPanel(CTableDialogCommon* tableDialog);

    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void onTimerFired(scl::CTimer* timer) override;

    const std::vector<Poker::CTournamentPrizeDistribution>& prizeDistribution() const
    {
        return m_prizeDistribution;
    }

protected:
    void initItemHandlers() override;

private:
    uint32_t tournamentId() const;
    void requestPrizeDistribution();
    void applyPrizeDistribution(const Poker::CMessage& reply);
    bool onBreak() const;
    int32_t elapsed() const;
    lum::base::CStringUtf8 levelAfterText();
    lum::base::CStringUtf8 breakAfterText();
    lum::base::CStringUtf8 money(int64_t amount) const;

    Poker::CTableInfo m_tableInfo;
    Poker::CTournamentInfoEx m_tournamentInfo;
    cdm::CTournamentLevelInfo m_levelState;
    cdm::CTournamentEntryStatus m_entryStatus;
    cdm::CTournamentTableSummary m_standings;
    std::vector<Poker::CTournamentPrizeDistribution> m_prizeDistribution;
    int32_t m_frozenElapsed = 0;
};

} // namespace Poker::forms
