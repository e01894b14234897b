/*
 * Shows the installed card or table background skins as a grid of previews and applies the picked
 * one once the panel has left the screen. A click only records the index in m_selected, redraws
 * the grid and posts finishSelection, which pops the view or closes the panel. The hide event then
 * runs applySelection, which loads the skin, saves its path and posts a change notification. The
 * grid is drawn from m_selected, while currentIndex reads what the skin managers hold, and the
 * difference between the two decides whether there is anything to apply.
 */
#include "forms/options/cskinselectionpanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "scl/ui/cviewstackcontroller.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The notification's kind of change of each skin.
constexpr int kLobbyBackgroundChanged = 1;
constexpr int kTableBackgroundChanged = 3;
constexpr int kSkinPanelCardFacesChanged = 5;

} // namespace

// Starts with the skin in use marked. The view stack is not owned and must outlive the panel,
// since the destructor calls it to remove the listener.
CSkinSelectionPanel::CSkinSelectionPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                         bool tableVariant, bool cards, scl::CViewStackController* viewStack)
    : gui::CWidgetPokerPanel(session, pump, nullptr, true), m_tableVariant(tableVariant), m_cards(cards),
      m_selected(-1), m_viewStack(viewStack), m_grid(scl::ITouchedListView::createInstance(0, this, true))
{
    if (m_viewStack != nullptr)
        m_viewStack->addListener(this);
    m_selected = currentIndex();
}

CSkinSelectionPanel::~CSkinSelectionPanel()
{
    // Listening stops before the windows are destroyed, so the stack cannot call into a panel that
    // is being taken apart.
    if (m_viewStack != nullptr)
        m_viewStack->removeListener(this);
    destroyWindow();
}

void CSkinSelectionPanel::destroyWindow()
{
    if (scl::WIN(m_grid.get())->isWindow())
        scl::WIN(m_grid.get())->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

// Cards without the table variant give "/skin_cards_selection_panel"; backgrounds with it give
// "/skin_selection_table_panel".
CStringUtf8 CSkinSelectionPanel::skinPathFor(bool tableVariant, bool cards)
{
    return CStringUtf8("/skin_") + (cards ? "cards_" : "") + "selection" + (tableVariant ? "_table" : "") +
           "_panel";
}

gui::CResLoader& CSkinSelectionPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSkinSelectionPanel::stringBundle() const
{
    return clientStrings();
}

// Manager 0 stands for the skin in use. Without it the result is -1, which marks no cell.
int CSkinSelectionPanel::currentIndex() const
{
    if (m_cards)
    {
        const auto* manager = gui::CClientCardsSkinsManager::instance().getManager(0);
        return manager != nullptr ? gui::CSkinsHolder::cardsSkins().indexOfSkin(manager->skinPath()) : -1;
    }
    const auto* manager = gui::CClientTableBackgroundSkinsManager::instance().getManager(0);
    return manager != nullptr ? gui::CSkinsHolder::tableBackgroundSkins().indexOfSkin(manager->skinPath())
                              : -1;
}

void CSkinSelectionPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    m_previews.clear();
    m_checks.clear();
    loader.loadImageMatrix(path, m_previews, "skin-images", CStringUtf8());
    loader.loadImageMatrix(path, m_checks, "item-checkbox", CStringUtf8());
    loader.loadTouchedListView(this, -1, path + "/list", 0, *m_grid);
}

int CSkinSelectionPanel::listViewRowCount(scl::ITouchedListView* view)
{
    if (view == nullptr || !scl::WIN(view)->isWindow())
        return 0;
    const auto& skins =
        m_cards ? gui::CSkinsHolder::cardsSkins().skins() : gui::CSkinsHolder::tableBackgroundSkins().skins();
    return static_cast<int>(skins.size());
}

int CSkinSelectionPanel::listViewColumnCount(scl::ITouchedListView* view)
{
    if (view == nullptr || view->cellDescCount() == 0)
        return 1;
    const int cellWidth = view->defaultCellDesc().size.width;
    const int width = scl::WIN(view)->clientRect().width;
    // A view 700 wide with cells of 200 gives 3 columns. The result is at least 1, even for a cell
    // wider than the view, and a zero cell width never reaches the division.
    return cellWidth > 0 ? std::max(1, width / cellWidth) : 1;
}

void CSkinSelectionPanel::listViewCellData(scl::ITouchedListView* view, int row, int col, bool /*selected*/,
                                           scl::CTouchedListViewCellData& data)
{
    // Cells are numbered row by row: with 3 columns, row 2 and column 1 give index 7. The click
    // handler must use the same formula, or a click would pick another skin than the one drawn.
    const int index = col + row * listViewColumnCount(view);
    const auto& skins =
        m_cards ? gui::CSkinsHolder::cardsSkins().skins() : gui::CSkinsHolder::tableBackgroundSkins().skins();
    // A cell past the last skin stays empty.
    if (index < 0 || static_cast<size_t>(index) >= skins.size())
        return;
    const bool marked = index == m_selected;
    // In the preview matrix the row is the skin and the column its state, with column 1 for the
    // marked look if there is one. A skin beyond the last row gets no picture.
    if (!m_previews.isEmpty() && index < m_previews.rows())
        data.leftImage = m_previews.cell(marked && m_previews.cols() > 1 ? 1 : 0, index);
    // Here the rows are the states: row 1 is marked, row 0 is not, and a matrix of one row serves
    // both.
    if (!m_checks.isEmpty())
        data.rightImage = m_checks.cell(0, std::min(marked ? 1 : 0, m_checks.rows() - 1));
    if (m_cards)
        data.leftText = gui::CSkinsHolder::shownTitle(skins[static_cast<size_t>(index)]);
}

void CSkinSelectionPanel::listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                                              const scl::CPoint& /*point*/)
{
    const int index = col + row * listViewColumnCount(view);
    // A click on the marked skin only clears the highlight, and the panel stays open.
    if (index == m_selected)
    {
        view->clearSelection();
        return;
    }
    m_selected = index;
    view->updateAllRows();
    view->clearSelectionAnimated();
    // Leaving is posted rather than done here, so that the grid's click handling ends before the
    // panel goes.
    postCall([this] { finishSelection(); }, true);
}

void CSkinSelectionPanel::finishSelection()
{
    // Without a stack the panel slides out itself; either way its view leaving applies the choice.
    if (m_viewStack != nullptr)
        m_viewStack->popView(true);
    else
        ClosePanel(0);
}

void CSkinSelectionPanel::viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                                               bool animated)
{
    // Hide events of other views must not apply the choice, hence the comparison with this panel.
    if (view == static_cast<scl::IWindow*>(this))
        applySelection();
    gui::CWidgetPokerPanel::viewStackDidHideView(controller, view, animated);
}

void CSkinSelectionPanel::applySelection()
{
    const int index = m_selected;
    // Leaving without a new pick, or with the skin already in use, loads, saves and posts nothing.
    if (index < 0 || index == currentIndex())
        return;
    IOptionsServices& services = optionsServices();
    if (m_cards)
    {
        const auto& skins = gui::CSkinsHolder::cardsSkins().skins();
        // An index from an empty cell past the last skin changes nothing.
        if (static_cast<size_t>(index) >= skins.size())
            return;
        auto& managers = gui::CClientCardsSkinsManager::instance();
        // The skin is loaded and its path saved before the notification goes out, so receivers
        // find the new skin in place.
        managers.loadSkinAll(skins[static_cast<size_t>(index)].m_path);
        if (auto* all = managers.getManager(0))
            all->SaveSkinPath(gui::CSkinsHolder::cardsSkins().contentPath());
        services.postNotification(cdm::CNotification::ntSkinChanged, 0, kSkinPanelCardFacesChanged);
        return;
    }
    const auto& tables = gui::CSkinsHolder::tableBackgroundSkins().skins();
    if (static_cast<size_t>(index) >= tables.size())
        return;
    gui::CClientBackgroundSkinsManager& lobby = gui::CClientBackgroundSkinsManager::instance();
    const auto& lobbies = gui::CSkinsHolder::clientBackgroundSkins().skins();
    if (lobby.m_loaded && !lobbies.empty())
    {
        // The lobby background follows the table choice by index, held to its own list: table
        // index 6 with four lobby skins gives 3.
        const int lobbyIndex = std::min(index, static_cast<int>(lobbies.size()) - 1);
        // Several table skins can map to the last lobby skin, so moving between them does not
        // reload the lobby.
        if (lobbyIndex != gui::CSkinsHolder::clientBackgroundSkins().indexOfSkin(lobby.skinPath()))
        {
            lobby.loadSkin(lobbies[static_cast<size_t>(lobbyIndex)].m_path);
            lobby.SaveSkinPath(gui::CSkinsHolder::clientBackgroundSkins().contentPath());
            services.postNotification(cdm::CNotification::ntSkinChanged, 0, kLobbyBackgroundChanged);
        }
    }
    // The table background comes after the lobby and has its own notification, so one choice can
    // post two.
    auto& managers = gui::CClientTableBackgroundSkinsManager::instance();
    managers.loadSkinAll(tables[static_cast<size_t>(index)].m_path);
    if (auto* all = managers.getManager(0))
        all->SaveSkinPath(gui::CSkinsHolder::tableBackgroundSkins().contentPath());
    services.postNotification(cdm::CNotification::ntSkinChanged, 0, kTableBackgroundChanged);
}

} // namespace Poker::forms
