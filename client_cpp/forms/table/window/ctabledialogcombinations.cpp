// The poker window's per-seat combination texts (two boards after a run-it-twice hand, high and
// low in the split games) and the skin reload that follows a mixed table's change of game.
#include "forms/table/window/ctabledialog.h"

#include "gamestate/cclientgamestatebase.h"
#include "logic/cgameparameters.h"
#include "logic/handcore.h"
#include "lum/base/conversions.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdatabase.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

void CTableDialog::beforeNextStep()
{
    updateMixedGameType();
    announceNextMixedGame();
}

void CTableDialog::announceNextMixedGame()
{
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    const char* const id = "dlg.table.mixed-table.next-game";
    if (helper == nullptr || helper->isReplay() || !hasText(id))
        return;
    const uint32_t hand = drawingState().m_gameId;
    if (hand == 0 || hand == m_nextGameAnnouncedFor)
        return;
    // The line named the game of this hand while the last one ran: it ends as this hand starts.
    if (m_nextGameAnnouncedFor != 0 && !m_nextGameAnnouncement.empty())
    {
        const scl::IWindow* popup = scl::WIN(m_popupInfo.get());
        if (popupTextShown() && popup->text() == m_nextGameAnnouncement)
            hidePopupText();
        m_nextGameAnnouncement = CStringUtf8();
    }
    const CStringUtf8 next = helper->nextMixedGameText();
    if (next.empty())
        return;
    m_nextGameAnnouncedFor = hand;
    m_nextGameAnnouncement = formatPlaceholders(getText(id), next);
    showPopupText(m_nextGameAnnouncement, 10000);
}

void CTableDialog::parseGraphicData(bool refreshScene)
{
    if (!CGameParameters::isChineseFamilyGame(gameType()))
        updateCombinationTexts();
    // The arrangement follows the own seat's cards before the scene draws them: a turn's state
    // may be the last one drawn until the player acts.
    syncChineseArrangement();
    CTableDialogCommon::parseGraphicData(refreshScene);
}

void CTableDialog::updateMixedGameType()
{
    auto* helper = dynamic_cast<gui::CGameDataHelper*>(m_dataHelper.get());
    if (helper == nullptr || !helper->syncGameTypeFromState())
        return;
    // The caption names the game now dealt, not the one of the last table record.
    m_tableInfo.m_gameType = helper->tableInfo().m_gameType;
    m_tableInfo.m_potType = helper->tableInfo().m_potType;
    updateWindowCaption();
    // The new game's first states are drawn before the reload below: a stud game's cards lie in
    // one row at their shown places from the first of them on, as the loaded skin lays them.
    if (m_graphicsData && CGameParameters::isStudFamilyGame(m_tableInfo.m_gameType))
    {
        m_graphicsData->setStudCardsAtShownPos(true);
        m_graphicsData->setDivideHidden(false);
    }
    // The skin follows the new game as it follows a language change.
    postCall([this] { onNTLocaleChanged(); }, true);
}

void CTableDialog::updateCombinationTexts()
{
    if (!m_dataHelper || !m_graphicsData)
        return;
    const CClientGameStateBase& s = drawingState();
    const bool buttonDeal =
        std::all_of(s.m_seats.begin(), s.m_seats.end(),
                    [](const CClientSeat& seat) {
                        return (seat.m_stateFlags & CBaseSeat::kDealt) == 0 || seat.m_cards.cardsCount() == 1;
                    });
    int kind = 0;
    if (!buttonDeal &&
        ((s.m_flags & CClientGameStateBase::kShowNames) != 0 || s.m_tableState == 2 || s.m_tableState == 3))
    {
        const bool twoWay = handcore::hasLowHalf(gameType());
        const uint64_t seats = std::min<uint64_t>(s.m_seats.size(), uint64_t(m_graphicsData->maxPlayers()));
        for (uint64_t i = 0; i < seats; ++i)
        {
            m_graphicsData->setCombinationText(i, CStringUtf8());
            const CClientSeat& seat = s.m_seats[i];
            const std::vector<int>& cards = seat.m_cards.cards();
            if (!seat.isOccupied() || (seat.m_stateFlags & CBaseSeat::kDealt) == 0 ||
                std::find(cards.begin(), cards.end(), -1) != cards.end())
                continue;
            CStringUtf8 text;
            if (twoWay)
            {
                if (seat.m_highCNameU.empty() || seat.m_lowCNameU.empty())
                    continue;
                if (seat.m_highCNameL.empty() || seat.m_lowCNameL.empty())
                {
                    text = formatPlaceholders(getString("dlg.table.player-high-low-combination"),
                                              seat.m_highCNameU, seat.m_lowCNameU);
                    kind = 2;
                }
                else
                {
                    text = formatPlaceholders(getString("dlg.table.player-high-low-combination-run-it-twice"),
                                              seat.m_highCNameU, seat.m_lowCNameU, seat.m_highCNameL,
                                              seat.m_lowCNameL);
                    kind = 4;
                }
            }
            else
            {
                if (seat.m_highCNameU.empty())
                    continue;
                if (seat.m_highCNameL.empty())
                {
                    text = formatPlaceholders(getString("dlg.table.player-combination"), seat.m_highCNameU);
                    kind = 1;
                }
                else
                {
                    text = formatPlaceholders(getString("dlg.table.player-combination-run-it-twice"),
                                              seat.m_highCNameU, seat.m_highCNameL);
                    kind = 3;
                }
            }
            m_graphicsData->setCombinationText(i, text);
        }
    }
    m_graphicsData->setCombinationKind(kind);
    m_graphicsData->setShowCombinations(kind != 0);
}

} // namespace Poker::forms
