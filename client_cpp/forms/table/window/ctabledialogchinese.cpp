// The poker window's Chinese-poker combinations panel: its show and hide buttons and its refresh
// whenever the cards left to place change.
#include "forms/table/chinese/ctablechinesecombinationspanel.h"
#include "forms/table/window/ctabledialog.h"

#include "logic/cgameparameters.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"

namespace Poker::forms
{

namespace
{

constexpr int kShowCombinationsId = 11762;
constexpr int kHideCombinationsId = 11763;

// A panel that exists but is hidden or closing does not count as open.
bool panelOpen(const CTableChineseCombinationsPanel* panel)
{
    return panel != nullptr && panel->isWindow() && !panel->isHidden() && !panel->isClosing();
}

void showChineseButton(scl::IWindow* window, bool visible)
{
    // Equal values mean the state is wrong: hidden is true and visible is wanted, or the reverse.
    // A button already in the wanted state gets no further showWindow call, however often the
    // controls are refreshed.
    if (window != nullptr && window->isWindow() && window->isHidden() == visible)
        window->showWindow(visible);
}

} // namespace

// The result tells the caller whether the click belonged to this panel's two buttons. The button
// must not be null.
bool CTableDialog::chineseCombinationsButtonClicked(scl::IButton* button)
{
    switch (scl::WIN(button)->ctrlID())
    {
    case kShowCombinationsId:
        showChineseCombinations(true);
        return true;
    case kHideCombinationsId:
        showChineseCombinations(false);
        return true;
    default:
        return false;
    }
}

void CTableDialog::showChineseCombinations(bool show)
{
    auto* panel = dynamic_cast<CTableChineseCombinationsPanel*>(m_chineseCombinationsPanel);
    if (panel == nullptr)
        return;
    if (show)
    {
        // The contents are refreshed before the panel appears, so it does not open on an earlier
        // layout.
        panel->updateCombinations();
        panel->updateButtons();
        panel->showPanel();
        scl::IWindow* hide = scl::WIN(m_btnHideChineseComb.get());
        if (hide != nullptr && hide->isWindow())
        {
            // Raised first, then the panel goes beneath it, so the panel cannot cover the button
            // that closes it.
            hide->raise();
            panel->stackUnder(hide);
        }
    }
    else
        panel->hidePanel();
    enableControlsNow();
}

void CTableDialog::updateChineseCombinationsPanel()
{
    // A closed panel is skipped, as showChineseCombinations refreshes it on opening.
    auto* panel = dynamic_cast<CTableChineseCombinationsPanel*>(m_chineseCombinationsPanel);
    if (!panelOpen(panel) || !m_dataHelper ||
        !CGameParameters::isChineseFamilyGame(m_dataHelper->gameParams().m_gameType))
        return;
    panel->updateCombinations();
    // Closes the panel once nothing is left to arrange.
    panel->EnableControls();
    // Asked again because EnableControls may just have closed the panel.
    if (panel->isWindow())
        panel->invalidate();
}

void CTableDialog::enableChineseControls()
{
    auto* panel = dynamic_cast<CTableChineseCombinationsPanel*>(m_chineseCombinationsPanel);
    if (panel == nullptr || !isWindow() || !m_dataHelper ||
        !CGameParameters::isChineseFamilyGame(m_dataHelper->gameParams().m_gameType))
        return;
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    const auto* graphics = dynamic_cast<const gui::CTableGraphicsData*>(m_graphicsData.get());
    // With cards left to place and the panel closed, the show button appears; with the panel open,
    // the hide button does. When the helper does not use the panel, neither shows.
    const bool arranging = helper != nullptr && helper->usesChineseCombinationsPanel();
    const bool pending = graphics != nullptr && graphics->hasUnplacedCards();
    const bool open = panelOpen(panel);
    scl::IWindow* showButton = scl::WIN(m_btnShowChineseComb.get());
    showChineseButton(showButton, arranging && pending && !open);
    showChineseButton(scl::WIN(m_btnHideChineseComb.get()), arranging && open);
    // Without a show button the panel itself follows the cards.
    if (showButton == nullptr || !showButton->isWindow())
    {
        if (arranging && pending)
            panel->showPanel();
        else
            panel->hidePanel();
    }
    // The state is read anew instead of using open, since showPanel or hidePanel above may have
    // changed it.
    if (panelOpen(panel))
    {
        panel->updateCombinations();
        panel->updateButtons();
    }
}

void CTableDialog::dropDraggedCard(bool cancel, const scl::CPoint& point)
{
    // The base places or returns the card first, so the panel is refreshed from the resulting
    // layout.
    CTableDialogCommon::dropDraggedCard(cancel, point);
    updateChineseCombinationsPanel();
}

void CTableDialog::onDrawingGameStateChanged(bool redraw)
{
    CTableDialogCommon::onDrawingGameStateChanged(redraw);
    // The gold-hand page plays while the table pauses for it: the next hand played without a pause
    // closes it (the room repeats the state it opened over to its watchers).
    if (m_dataHelper && drawingState().m_tablePauseType == 'N' && drawingState().m_gameId != m_goldHandGameId)
        for (gui::IPokerPanel* panel : m_panels)
            if (panelKind(panel) == ETablePanelKind::goldHand)
            {
                panel->ClosePanel(0);
                // The loop must end here: closing may take the panel out of m_panels, which would
                // invalidate the iteration.
                break;
            }
    updateChineseCombinationsPanel();
    openWaitingOffer();
}

} // namespace Poker::forms
