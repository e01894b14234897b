/*
 * Handles the lobby window's life around its lists: whether it may close, what is torn down when
 * it does, and how it reacts to activation, resizing and windows that cover it. Closing runs from
 * formMayClose through canClose to confirmClose, and formClosed then stops timers and panels
 * before ending the lobby loop. Resizing moves the background, and onLayoutResized shifts fixed
 * controls along with the list grid, measured against the positions kept by rememberSkinRect. The
 * wallet and go-to actions at the end ask for a login first and resume after it.
 */
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/lobbyclosing.h"
#include "forms/mainlobby/mainlobbyhelpers.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/web/ibanneredformbase.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"

#include <QCoreApplication>
#include <QTime>

#include <set>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;
using lum::base::xml::EXmlNullNode;
using namespace mainlobby;

namespace
{

lum::base::logging::CLogger s_lobbyWindowLogger("Forms.MainLobby");

} // namespace

// --- closing and window events

bool CMainLobby::formMayClose()
{
    return canClose(modalResult());
}

// lobbyMayClose gets the result and two callbacks: one asks the player, the other stores whether
// the lobby chat is visible, under the show-on-startup setting.
bool CMainLobby::canClose(int result)
{
    return lobbyMayClose(
        result, [this](bool ask) { return confirmClose(ask, false); },
        []
        {
            if (IMainLobbyManager* manager = mainLobbyManager())
                cc::CAppSettings().setBool("Lobby/ShowLobbyChatOnStartup", manager->isLobbyChatVisible());
        });
}

// Returns true when closing or logging out may go on. A logged-in player with a registering
// tournament gets the unregister dialog first; the plain question is the fallback, and comes only
// if ask is set.
bool CMainLobby::confirmClose(bool ask, bool logout)
{
    if (mainLobbyManager() && mainLobbyManager()->isLoggedIn() &&
        mainLobbyManager()->hasRegisteringTournament())
    {
        // Stays empty when there is no factory, when no dialog ran, or when an exception was
        // caught. The code then goes on to the plain question instead of treating the failure as a
        // refusal.
        std::optional<int> result;
        try
        {
            if (!resLoader().hasNode("/unregister_from_tournaments"))
                throwNullNode();
            if (mainLobbyFactory())
                result = mainLobbyFactory()->runUnregisterDialog(*this, !logout);
            if (!result)
                LUM_LOG_WARN(s_lobbyWindowLogger,
                             "No unregister-from-tournaments dialog; the plain question instead.");
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_lobbyWindowLogger,
                          "The unregister-from-tournaments dialog failed: " + CStringUtf8(e.what()));
        }
        // A dialog answer decides alone: 1 lets the close go on, any other value stops it, and ask
        // is no longer looked at.
        if (result)
            return *result == 1;
    }
    if (ask)
        return askQuestion(gui::CSkinLS::getText("confirmation-message.application.close"), kLobbyCaption);
    return true;
}

// The order matters. The manager forgets this dialog first, then timers and panels go while the
// form still exists, then the base class closes, and the loop is ended last.
void CMainLobby::formClosed(int result)
{
    if (mainLobbyManager())
        mainLobbyManager()->clearMainDialog();
    killTimer(kClockTimer);
    killTimer(kListTimer);
    // The flag is reset together with its timer, so it does not claim a running timer after the
    // close.
    m_listTimerRunning = false;
    killTimer(kDetailsTimer);
    killTimer(kLobbyStatsTimer);
    closeTableItemPanels();
    destroyPanel(m_languageButtonPanel);
    destroyPanel(m_moreMenuPanel);
    destroyPanel(m_casinoPanel);
    // These two panels are closed as forms, with result -1, and only if they have a window.
    for (CPromotionsBannerPanel* panel : {m_promotionsPanel.get(), m_rewardsPanel.get()})
        if (lobbyHasWindow(scl::WIN(panel)))
            scl::FORM(panel)->closeForm(-1);
    gui::CWidgetPokerDialog::formClosed(result);
    quitMainLobbyLoop();
}

void CMainLobby::formActivated()
{
    formActivated(true, false);
}

void CMainLobby::formDeactivated()
{
    formActivated(false, false);
}

// Both parameterless overloads come here with flag false. A true flag also withdraws the request
// for the user's attention.
void CMainLobby::formActivated(bool active, bool flag)
{
    if (flag)
        requestUserAttention(false);
    if (active)
        gui::CWidgetPokerDialog::formActivated();
    else
        gui::CWidgetPokerDialog::formDeactivated();
    // The pop-ups close when the lobby loses the activation. Gaining it never closes them: a
    // click on the inactive lobby opens its pop-up before the activation that click brings.
    if (active)
        return;
    closeLanguageList();
    if (m_moreMenuPanel)
        m_moreMenuPanel->ClosePanel(0);
}

// Without a language panel, or with one of another type, the cast gives null and nothing happens.
void CMainLobby::closeLanguageList()
{
    if (auto* language = dynamic_cast<ILanguageButtonPanel*>(m_languageButtonPanel))
        language->closeSelectionPanel();
}

// The menu panel is removed before the base class starts the resize, and m_resizing stays true
// until liveResizeFinished.
void CMainLobby::liveResizeStarted(const scl::CPosition& rect)
{
    m_resizing = true;
    destroyPanel(m_moreMenuPanel);
    gui::CWidgetPokerDialog::liveResizeStarted(rect);
}

void CMainLobby::liveResizeFinished(const scl::CPosition& rect, bool sizeChanged)
{
    m_resizing = false;
    gui::CWidgetPokerDialog::liveResizeFinished(rect, sizeChanged);
}

void CMainLobby::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    gui::CWidgetPokerDialog::formResized(oldSize, newSize);
    placeLobbyBackground();
}

void CMainLobby::menuBarSizeChanged(scl::IMenu* menu, const scl::CSize& oldSize, const scl::CSize& newSize)
{
    gui::CWidgetPokerDialog::menuBarSizeChanged(menu, oldSize, newSize);
    placeLobbyBackground();
}

// Fits the background into the client area right of the content offset and below the menu bar. A
// client area of 1000 by 700 with offset 200 and a menu bar height of 30 gives position (200, 30)
// and size 800 by 670.
void CMainLobby::placeLobbyBackground()
{
    scl::IWindow* background = backgroundControl();
    if (!isWindow() || background == nullptr || !background->isWindow())
        return;
    const scl::CPosition client = clientRect();
    const int left = contentOffsetX();
    const scl::CPosition rect(left, scl::CWidgetForm::menuBarHeight(), client.width - left,
                              client.height - menuBarHeight());
    // An empty or negative area is skipped, and so is an unchanged rectangle, which spares a
    // needless window move on repeated resize events.
    if (rect.width > 0 && rect.height > 0 && !(background->windowRect() == rect))
        background->setWindowRect(rect);
}

void CMainLobby::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    closeLanguageList();
    gui::CWidgetPokerDialog::mousePressed(pos, left, right);
}

// Moves the controls that are not part of the resizable layout by as much as the layout has moved
// the list grid. The delta passed in is not used; the shift is measured afresh from the grid.
void CMainLobby::onLayoutResized(int /*delta*/)
{
    int tab = -1;
    // A skin without lobby type tabs counts as poker. With another type pushed, tab stays -1 and
    // goes to isGridVisible as it is.
    if (m_lobbyTypeTabs.isEmpty() || m_lobbyTypeTabs.getPushedButton() == m_btnLobbyTypePoker.get())
    {
        tab = m_gameTypeTabs.getPushedIdx();
        if (isTournamentsTab(tab) && !m_scheduledTypeTabs.isEmpty() &&
            m_scheduledTypeTabs.getPushedButton() == m_btnScheduledTypeSng.get())
            tab = 33;
    }
    if (!isGridVisible(tab))
        return;
    std::vector<scl::IWindow*> windows;
    std::optional<int> shift;
    if (isTablesTab(tab))
    {
        shift = listGridShift({m_sectionGameTablesGrid, m_sectionChineseGrid, m_sectionChineseOpenfaceGrid,
                               m_sectionAllTablesGrid, m_sectionMixedGrid, m_sectionRummyGrid});
        windows = {scl::WIN(m_grids[gridTableInfo].get()),
                   lobbyWin(m_lblTablesList),
                   lobbyWin(m_lblTableDetails),
                   lobbyWin(m_lblAnnouncements),
                   lobbyWin(m_lblTableName),
                   lobbyWin(m_lblTableInfo),
                   lobbyWin(m_btnGoto),
                   lobbyWin(m_btnWaitList)};
    }
    else if (isTournamentsTab(tab))
    {
        shift = listGridShift({m_sectionTournamentsGrid, m_sectionSitAndGoGrid, m_sectionSpinAndGoGrid,
                               m_sectionMyTournamentsGrid});
        windows = {lobbyWin(m_edtNameFilter), lobbyWin(m_lblTournamentsList), lobbyWin(m_btnMySpinTournament),
                   lobbyWin(m_btnSpinAndGoRules)};
    }
    // No visible section holds a grid with a remembered position, so there is nothing to measure
    // and the controls stay put.
    if (!shift)
        return;
    // Each window is moved by what it still lacks of the shift, so repeated layouts move it once.
    for (scl::IWindow* w : windows)
    {
        const auto skin = m_skinRects.find(w);
        auto* control = dynamic_cast<scl::IControl*>(w);
        if (skin == m_skinRects.end() || !control || !lobbyHasWindow(w))
            continue;
        // With a shift of 40, a 'T' control at skin y 100 and now at 130 has 30 applied and moves
        // by 10. The next layout finds 40 applied and moves it by 0. Without 'T' the lost height
        // is measured instead: 300 in the skin and 270 now also gives 30.
        const scl::CPosition now = control->originalPosition();
        const std::string tag = w->ctrlTag().toStdString();
        const int applied =
            tag.find('T') != std::string::npos ? now.y - skin->second.y : skin->second.height - now.height;
        moveWindowBy(*shift - applied, w);
    }
}

// Keeps the baseline that later shifts are measured from, so it must run before the control is
// moved. A window that is not a scl::IControl gets no entry, and onLayoutResized passes over it.
void CMainLobby::rememberSkinRect(scl::IWindow* window)
{
    if (auto* control = dynamic_cast<scl::IControl*>(window))
        m_skinRects[window] = control->originalPosition();
}

// Returns how far down the first visible section's grid has moved from its skin position: y 120
// against a remembered 80 gives 40. Keys of 0 and hidden sections are skipped, and so are items
// without a remembered position.
std::optional<int> CMainLobby::listGridShift(std::initializer_list<uint64_t> sectionKeys)
{
    for (uint64_t key : sectionKeys)
    {
        const gui::CResizableLayout::Section* section = key ? m_layout.findSection(key) : nullptr;
        if (!section || !section->isVisible())
            continue;
        for (const gui::CResizableLayout::Item& item : section->m_sectionItems)
        {
            scl::IWindow* w = item.window();
            const auto skin = m_skinRects.find(w);
            if (auto* control = dynamic_cast<scl::IControl*>(w); control && skin != m_skinRects.end())
                return control->originalPosition().y - skin->second.y;
        }
    }
    return std::nullopt;
}

// The control's tag chooses what changes: 'T' moves the top edge and 'H' takes the same amount
// from the height. With both, a delta of 10 turns y 100 and height 300 into 110 and 290, so the
// bottom edge stays. An empty tag means the window is left alone.
void CMainLobby::moveWindowBy(int delta, scl::IWindow* window)
{
    if (!lobbyHasWindow(window))
        return;
    const std::string tag = window->ctrlTag().toStdString();
    if (tag.empty())
        return;
    auto* control = dynamic_cast<scl::IControl*>(window);
    scl::CPosition rect = control ? control->originalPosition() : window->windowRect();
    const scl::CPosition before = rect;
    if (tag.find('T') != std::string::npos)
        rect.y += delta;
    if (tag.find('H') != std::string::npos)
        rect.height -= delta;
    if (rect.x == before.x && rect.y == before.y && rect.width == before.width &&
        rect.height == before.height)
        return;
    window->setWindowRect(rect);
    // The original position has to follow the window, because onLayoutResized reads it to see how
    // much of the shift is already applied.
    if (control)
        control->setOriginalPosition(rect);
}

void CMainLobby::WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                              gui::IPokerDialog* other)
{
    // The count is taken on both sides of the base call, so m_coverings can tell whether this call
    // changed the number of shown panels. When turn returns true, rect is used as the covered
    // area.
    const bool before = shownPanelCount(other) > 0;
    gui::CWidgetPokerDialog::WillShowHide(show, announcerIsTopLevel, root, other);
    const bool after = shownPanelCount(other) > 0;
    scl::CPosition rect;
    if (m_coverings.turn(show, before, after, other, rect))
        switchBanners(show, rect, other);
}

// Turns banners to their still image when show is true and back when it is false, limited to those
// that m_coverings selects for the covered rectangle.
void CMainLobby::switchBanners(bool show, const scl::CPosition& rect, gui::IPokerDialog* other)
{
    std::vector<scl::IBanner*> banners{banner(), secondBanner()};
    // The poker tiles away on the rummy tab have no still image to turn.
    if (!pokerSidePanelAway())
        for (auto& b : m_banners)
            banners.push_back(b.get());
    for (scl::IBanner* b : banners)
    {
        scl::IWindow* window = scl::WIN(b);
        if (b && lobbyHasWindow(window) && m_coverings.switches(show, window, rect))
            b->showSnapshot(show);
    }
    for (gui::IPokerPanel* panel :
         {static_cast<gui::IPokerPanel*>(m_promotionsPanel.get()),
          static_cast<gui::IPokerPanel*>(m_rewardsPanel.get()), m_casinoPanel, m_gameTypeBannerPanel})
    {
        // The panel that is itself being shown or hidden is left out, along with absent panels and
        // those without a window.
        if (!panel || dynamic_cast<gui::IPokerDialog*>(panel) == other || !lobbyHasWindow(scl::WIN(panel)))
            continue;
        if (!m_coverings.switches(show, scl::WIN(panel), rect))
            continue;
        if (auto* bannered = dynamic_cast<IBanneredFormBase*>(panel))
            bannered->showBannerSnapshot(show);
    }
}

// Works as a toggle: with the panel open, a click closes it. When logged out, the same method runs
// again after the login and then opens the panel.
void CMainLobby::walletButtonClicked()
{
    if (m_walletPanel)
    {
        m_walletPanel->ClosePanel(0);
        return;
    }
    if (mainLobbyManager() && !mainLobbyManager()->isLoggedIn())
    {
        loginFirst([this] { walletButtonClicked(); });
        return;
    }
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory)
        return;
    m_walletPanel = createPanel(
        this, [this, factory] { return factory->createWalletPanel(*this); }, true, true);
    if (m_walletPanel)
        m_walletPanel->PanelShown();
}

// These members are plain pointers, so the one that points to the closing dialog is cleared before
// the base class unregisters it. Otherwise walletButtonClicked, for one, would try to close a
// panel that is gone.
void CMainLobby::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    for (gui::IPokerPanel** member : {&m_walletPanel, &m_customTextMessagePanel, &m_moreMenuPanel})
        if (*member && dynamic_cast<gui::IPokerDialog*>(*member) == dialog)
            *member = nullptr;
    forgetTableItemPanel(dialog);
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

// Opens the tournament's lobby or the table, depending on the active tab. A double-clicked id is
// used once and then reset, so that a later call falls back to the selection.
void CMainLobby::gotoTable()
{
    if (isTournamentsTab(m_activeTabIndex))
    {
        // The double-clicked tournament's own lobby, else the selected one's (by id: the list may
        // have re-sorted since).
        const uint32_t id = m_chosenTableId != 0 ? m_chosenTableId : m_selectedTournamentId;
        m_chosenTableId = 0;
        // An id that has left the tournament list gives a negative index, and then nothing opens.
        if (id != 0 && m_tournaments.GetIdxById(id) >= 0 && mainLobbyManager())
            mainLobbyManager()->openTournamentLobby(id);
        return;
    }
    // The double-clicked row, else the selected one.
    const uint32_t tableId = m_chosenTableId != 0 ? m_chosenTableId : m_selectedTournamentId;
    m_chosenTableId = 0;
    if (tableId == 0 || !mainLobbyManager() || !isTablesTab(m_activeTabIndex))
        return;
    if (mainLobbyManager()->isLoggedIn())
    {
        mainLobbyManager()->openTable(tableId);
        return;
    }
    // Logged out: the table opens once the login has completed.
    setDeferredAction(
        [tableId]
        {
            // The id is captured by value because m_chosenTableId is already 0 and the selection
            // may change during the login. The manager is looked up again since this runs later.
            if (mainLobbyManager())
                mainLobbyManager()->openTable(tableId);
        });
    // The dialog comes after the action has been stored, so the action is in place when the login
    // completes.
    mainLobbyManager()->showLoginDialog(*this);
}

} // namespace Poker::forms
