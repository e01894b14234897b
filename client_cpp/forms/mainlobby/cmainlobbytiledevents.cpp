// The tiled lobby's window events: closing with its questions, activation, resizing and the banners
// stilled under the dialogs shown over the lobby.

#include "forms/mainlobby/cmainlobbytiled.h"

#include "scl/base/scltimer.h"

namespace Poker::forms
{

bool CMainLobbyTiled::formMayClose()
{
    return lobbyMayClose(modalResult(), [this](bool ask) { return confirmApplicationClose(ask, false); });
}

void CMainLobbyTiled::formClosed(int result)
{
    m_bannerStills.clear();
    killTimer(kSettleTimerId);
    m_settlingPanels.clear();
    CMainLobbyTiledBase::formClosed(result);
    m_announcedPanels.clear();
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->clearMainDialog();
    quitMainLobbyLoop();
}

void CMainLobbyTiled::formActivated()
{
    if (isActiveForm(false))
        requestUserAttention(false);
    CMainLobbyTiledBase::formActivated();
    m_layout.layout();
}

void CMainLobbyTiled::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    CMainLobbyTiledBase::formResized(oldSize, newSize);
    m_layout.refresh();
    m_layout.layout();
}

std::vector<scl::IBanner*> CMainLobbyTiled::stillableBanners()
{
    std::vector<scl::IBanner*> banners{banner(), secondBanner(), m_bannerInfo.get()};
    for (auto& b : m_banners)
        banners.push_back(b.get());
    return banners;
}

void CMainLobbyTiled::WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                                   gui::IPokerDialog* other)
{
    const bool before = shownPanelCount(other) > 0;
    CMainLobbyTiledBase::WillShowHide(show, announcerIsTopLevel, root, other);
    const bool after = shownPanelCount(other) > 0;
    m_bannerStills.announce(show, before, after, other, stillableBanners());
}

void CMainLobbyTiled::announceChildPanels()
{
    std::set<gui::IPokerDialog*> open;
    for (gui::IPokerPanel* panel : {walletPanel(), accountPanel(), tournamentLobbyPanel()})
        if (panel && !panel->isClosing())
            if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(panel))
                open.insert(dialog);
    const std::set<gui::IPokerDialog*> announced = m_announcedPanels;
    for (gui::IPokerDialog* dialog : announced)
        if (open.count(dialog) == 0)
        {
            m_announcedPanels.erase(dialog);
            m_settlingPanels.erase(dialog);
            WillShowHide(false, false, this, dialog);
        }
    for (gui::IPokerDialog* dialog : open)
        if (m_announcedPanels.insert(dialog).second)
        {
            WillShowHide(true, false, this, dialog);
            // Announced where its slide begins: checked again once it has come to rest.
            m_settlingPanels.insert(dialog);
            setTimer(kSettleTimerId, kSettleIntervalMs, true);
        }
}

void CMainLobbyTiled::onTimerFired(scl::CTimer* timer)
{
    if (!timer || timer->id() != kSettleTimerId)
    {
        CMainLobbyTiledBase::onTimerFired(timer);
        return;
    }
    const std::set<gui::IPokerDialog*> settling = m_settlingPanels;
    for (gui::IPokerDialog* dialog : settling)
        if (m_announcedPanels.count(dialog) == 0 || !dialog->isPanelAnimating())
        {
            m_settlingPanels.erase(dialog);
            m_bannerStills.settle(dialog, stillableBanners());
        }
    if (m_settlingPanels.empty())
        killTimer(kSettleTimerId);
}

void CMainLobbyTiled::walletButtonClicked()
{
    loginFirstThen(
        [this]
        {
            CMainLobbyTiledBase::walletButtonClicked();
            announceChildPanels();
        });
}

void CMainLobbyTiled::accountButtonClicked()
{
    loginFirstThen(
        [this]
        {
            CMainLobbyTiledBase::accountButtonClicked();
            announceChildPanels();
        });
}

gui::IPokerDialog* CMainLobbyTiled::goToTournamentLobby(unsigned tournamentId, bool flag)
{
    gui::IPokerDialog* dialog = CMainLobbyTiledBase::goToTournamentLobby(tournamentId, flag);
    announceChildPanels();
    return dialog;
}

void CMainLobbyTiled::unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                                            int result)
{
    CMainLobbyTiledBase::unregisterPokerDialog(dialog, id, result);
    m_settlingPanels.erase(dialog);
    if (m_announcedPanels.count(dialog) != 0)
    {
        m_announcedPanels.erase(dialog);
        WillShowHide(false, false, this, dialog);
    }
}

} // namespace Poker::forms
