// The tiled lobby's window events: closing with its questions, activation, resizing and the banners
// stilled under the dialogs shown over the lobby.

#include "forms/mainlobby/cmainlobbytiled.h"

#include "scl/base/scltimer.h"

namespace Poker::forms
{

bool CMainLobbyTiled::formMayClose()
{
    // The closing rules live in lobbyMayClose; it gets the result the form closes with and a
    // callback through which it can put the question to the player.
    return lobbyMayClose(modalResult(), [this](bool ask) { return confirmApplicationClose(ask, false); });
}

void CMainLobbyTiled::formClosed(int result)
{
    // The order matters. The listeners come off the slides before the base closes, while the
    // panels can still be looked up. The announced panels are forgotten only after it, so a panel
    // unregistered during the base's close still finds its entry.
    m_bannerStills.clear();
    forgetSettlingPanels();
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
    // The refresh comes before the layout, so that the sections are placed from the sizes after
    // the resize.
    m_layout.refresh();
    m_layout.layout();
}

// Gathered anew on each call, because m_banners can change between calls. The pointers are
// borrowed; the lobby goes on owning the banners.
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
    // The count is taken on both sides of the base call, which may change it. A first panel gives
    // before false and after true; a second one gives true and true, so the stills can tell the
    // first cover from a further one.
    const bool before = shownPanelCount(other) > 0;
    CMainLobbyTiledBase::WillShowHide(show, announcerIsTopLevel, root, other);
    const bool after = shownPanelCount(other) > 0;
    m_bannerStills.announce(show, before, after, other, stillableBanners());
}

// Compares the panels open now with those already announced and announces just the differences, so
// it can be called after any action that might have opened or closed one.
void CMainLobbyTiled::announceChildPanels()
{
    std::set<gui::IPokerDialog*> open;
    for (gui::IPokerPanel* panel : {walletPanel(), accountPanel(), tournamentLobbyPanel()})
        if (panel && !panel->isClosing())
            if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(panel))
                open.insert(dialog);
    // A copy is walked because the loop erases from the member set.
    const std::set<gui::IPokerDialog*> announced = m_announcedPanels;
    for (gui::IPokerDialog* dialog : announced)
        if (open.count(dialog) == 0)
        {
            m_announcedPanels.erase(dialog);
            if (m_settlingPanels.erase(dialog) != 0)
                if (scl::CViewStackController* slide = dialog->panelAnimation())
                    slide->removeListener(this);
            WillShowHide(false, false, this, dialog);
        }
    for (gui::IPokerDialog* dialog : open)
        if (m_announcedPanels.insert(dialog).second)
        {
            WillShowHide(true, false, this, dialog);
            // Announced where its slide begins: checked again once it has come to rest.
            scl::CViewStackController* slide = dialog->panelAnimation();
            if (slide && dialog->isPanelAnimating())
            {
                m_settlingPanels.insert(dialog);
                slide->addListener(this);
            }
            else
            {
                // A panel that does not slide is already in its place and is settled at once.
                m_bannerStills.settle(dialog, stillableBanners());
            }
        }
}

void CMainLobbyTiled::forgetSettlingPanels()
{
    // The pointers may be out of date, so each is checked against the known dialogs before it is
    // used.
    for (gui::IPokerDialog* dialog : m_settlingPanels)
        if (gui::IPokerDialog::isPokerDialog(dialog))
            if (scl::CViewStackController* slide = dialog->panelAnimation())
                slide->removeListener(this);
    m_settlingPanels.clear();
}

void CMainLobbyTiled::viewStackDidShowView(scl::CViewStackController* controller, scl::IWindow* view,
                                           const scl::CViewStackItemInfo* info, bool animated)
{
    CMainLobbyTiledBase::viewStackDidShowView(controller, view, info, animated);
    // Both the controller and the shown view must match: a panel's controller that reports some
    // other view leaves the panel waiting.
    for (gui::IPokerDialog* dialog : m_settlingPanels)
        if (controller && gui::IPokerDialog::isPokerDialog(dialog) &&
            dialog->panelAnimation() == controller && view == dialog->dialogWindow())
        {
            // The controller is the panel's: it stops calling once the panel closes or shows anew.
            controller->removeListener(this);
            // The erase invalidates the loop's iterator, which is why the method returns below
            // instead of going on.
            m_settlingPanels.erase(dialog);
            m_bannerStills.settle(dialog, stillableBanners());
            return;
        }
}

void CMainLobbyTiled::walletButtonClicked()
{
    // The announcement is inside the action, since the panel opens only once the login is done;
    // made outside, it could come before there is a panel. The same holds for the account button.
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
    // Catches panels that close by themselves, without a button. The entry is erased before the
    // announcement, so a nested call finds the panel gone and does not announce it again; dialogs
    // that were not announced here pass silently.
    if (m_announcedPanels.count(dialog) != 0)
    {
        m_announcedPanels.erase(dialog);
        WillShowHide(false, false, this, dialog);
    }
}

} // namespace Poker::forms
