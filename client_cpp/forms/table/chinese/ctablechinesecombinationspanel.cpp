/*
 * Offers a button for each combination kind the skin has and lets repeated presses step through
 * the matching combinations among the player's unplaced cards. LoadSkin() creates the buttons,
 * updateCombinations() evaluates just the kinds that got one, and updateButtons() then enables
 * those with a result, so the calls belong in that order. The unplaced cards and the selection
 * live in the table's graphics data, while the panel keeps the found lists and the position in
 * each. EnableControls() closes the panel once there is nothing left to arrange.
 */
#include "forms/table/chinese/ctablechinesecombinationspanel.h"

#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "gui/base/cresloader.h"
#include "table/cgamedatahelper.h"
#include "table/ctabledialogbase.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"
#include "logic/cgameparameters.h"
#include "logic/chandevaluator.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_combinationsLogger("Client.ChineseCombinations");

const char* const kCombinationsPanelNode = "/table_chinese_combinations_panel";
// Kinds run from 1 to 9, which gives control ids 12101 to 12109, inside the range that
// buttonClicked() accepts.
constexpr int kCombinationKinds = 9;

} // namespace

CTableChineseCombinationsPanel::CTableChineseCombinationsPanel(cdm::IClientSessionState* dataModel,
                                                               cc::CNotificationPump* pump,
                                                               gui::CTableDialogBase& owner,
                                                               const gui::CGameDataHelper& gameData,
                                                               gui::CTableGraphicsData& graphicsData,
                                                               gui::CTableGraphicsScene* scene)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, false), m_owner(owner), m_dataHelper(gameData),
      m_graphicsData(graphicsData), m_scene(scene), m_hideButton(scl::IButton::createInstance(0, this))
{
    // Closing the panel must not delete it, because it is hidden and shown again during the
    // table's life.
    m_deleteOnClose = false;
    if (!isChinese())
        LUM_LOG_ERROR(s_combinationsLogger,
                      formatPlaceholders("The combinations panel was made for the game type %1",
                                         CStringUtf8::fromInt32(m_dataHelper.gameParams().m_gameType)));
}

CTableChineseCombinationsPanel::~CTableChineseCombinationsPanel()
{
    // Done here, while the buttons and this class's overrides still exist; in the base destructor
    // they would already be gone.
    destroyWindow();
}

// The count is passed to the evaluator as the hand size, so kind 1 is searched as two cards and
// kind 7 as four.
int CTableChineseCombinationsPanel::cardsOfKind(int kind)
{
    switch (kind)
    {
    case 1:
        return 2;
    case 2:
    case 7:
        return 4;
    case 3:
        return 3;
    default:
        return 5;
    }
}

bool CTableChineseCombinationsPanel::isChinese() const
{
    return CGameParameters::isChineseFamilyGame(m_dataHelper.gameParams().m_gameType);
}

// False as well whenever the game data does not call for the panel, however many cards are
// unplaced.
bool CTableChineseCombinationsPanel::holdsCards(size_t count) const
{
    return m_dataHelper.usesChineseCombinationsPanel() && m_graphicsData.m_unplacedCards.size() >= count;
}

CStringUtf8 CTableChineseCombinationsPanel::skinPath() const
{
    const CStringUtf8 base(kCombinationsPanelNode);
    if (m_owner.layoutOrientation() == gui::CTableDialogBase::kPortrait &&
        resLoader().hasNode(base + "_vertical"))
        return base + "_vertical";
    return base;
}

CStringUtf8 CTableChineseCombinationsPanel::captionText() const
{
    return getText("dlg.table-chinese-combinations.caption");
}

gui::CResLoader& CTableChineseCombinationsPanel::resLoader() const
{
    return m_owner.resLoader();
}

CLocalizedStringBundle& CTableChineseCombinationsPanel::stringBundle() const
{
    return m_owner.stringBundle();
}

void CTableChineseCombinationsPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Buttons from an earlier load are destroyed first, so a reload cannot leave one for a node
    // that the current skin path lacks.
    m_buttons.clear();
    if (isChinese())
    {
        for (int kind = 1; kind <= kCombinationKinds; ++kind)
        {
            const CStringUtf8 node =
                path + formatPlaceholders("/btn-comb[comb=%1]", CStringUtf8::fromInt32(kind));
            if (!loader.hasNode(node))
                continue;
            std::unique_ptr<scl::IButton> button(scl::IButton::createInstance(0, this));
            try
            {
                loader.loadButton(
                    this, kFirstCombinationId + kind, node, 0,
                    getText(formatPlaceholders("dlg.table.btn-combination-%1", CStringUtf8::fromInt32(kind))),
                    *button);
            }
            catch (const lum::base::xml::EXmlException&)
            {
                // An XML error in one button drops that kind alone and the loop goes on. The hide
                // button below has no such guard, so its errors leave LoadSkin().
                continue;
            }
            // A button that got no window is not stored and is destroyed at the end of the pass,
            // so its kind is never evaluated.
            if (scl::WIN(button.get())->isWindow() && m_buttons.count(kind) == 0)
                m_buttons.emplace(kind, std::move(button));
        }
    }
    if (loader.hasNode(path + "/btn-hide"))
        loader.loadButton(this, kHideId, path + "/btn-hide", 0,
                          getText("dlg.table-chinese-combinations.btn-hide"), *m_hideButton);
}

scl::IButton* CTableChineseCombinationsPanel::combinationButton(int kind) const
{
    const auto it = m_buttons.find(kind);
    return it != m_buttons.end() ? it->second.get() : nullptr;
}

// Rebuilds the found lists from the current unplaced cards, which also restarts the stepping for
// each kind. It does not touch the buttons; updateButtons() has to follow for them to show the new
// result.
void CTableChineseCombinationsPanel::updateCombinations()
{
    if (!m_dataHelper.usesChineseCombinationsPanel())
        return;
    m_found.clear();
    // No kind takes fewer than two cards, so with one card or none the lists stay empty.
    if (!holdsCards(2))
        return;
    const std::vector<int>& cards = m_graphicsData.m_unplacedCards;
    const int gameType = m_dataHelper.tableInfo().m_gameType;
    for (const auto& entry : m_buttons)
    {
        const int kind = entry.first;
        std::vector<CCombination> list;
        try
        {
            CHandEvaluator evaluator(gameType, cards, {}, uint64_t(cardsOfKind(kind)), 0);
            list = evaluator.combinationsOfKind(kind, false);
            // The comparison is reversed to put the strongest first; the stable sort keeps the
            // evaluator's order among equals.
            std::stable_sort(list.begin(), list.end(),
                             [](const CCombination& a, const CCombination& b)
                             { return CCombination::compare(a, b) > 0; });
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_combinationsLogger, CStringUtf8("The cards could not be evaluated: ") + e.what());
            // The failed kind gets no entry in m_found, so updateButtons() disables its button,
            // and the other kinds are still tried.
            continue;
        }
        // Position -1 makes the first press advance to index 0, the strongest combination.
        if (!list.empty())
            m_found[kind] = CFound{std::move(list), -1};
    }
}

void CTableChineseCombinationsPanel::updateButtons()
{
    // Without unplaced cards the enabled states are left alone; EnableControls() closes the panel
    // in that case.
    if (!holdsCards(1))
        return;
    for (const auto& entry : m_buttons)
        if (scl::WIN(entry.second.get())->isWindow())
            scl::WIN(entry.second.get())->setEnabled(m_found.count(entry.first) != 0);
}

void CTableChineseCombinationsPanel::showPanel()
{
    if (!isWindow())
        return;
    // Raised even when already visible, since another window may cover it; PanelShown() is for the
    // hidden case.
    raise();
    if (isHidden())
        PanelShown();
}

void CTableChineseCombinationsPanel::hidePanel()
{
    if (isWindow() && !isHidden())
        ClosePanel(0);
}

// With three combinations found, presses move the position from -1 to 0, 1, 2 and then, as 3 is
// past the end, back to 0. The old selection is cleared first, so cards of two combinations never
// add up.
void CTableChineseCombinationsPanel::selectNextCombination(int controlId)
{
    m_graphicsData.clearSelectedCards();
    const auto it = m_found.find(controlId - kFirstCombinationId);
    if (it == m_found.end() || it->second.combinations.empty())
        return;
    CFound& found = it->second;
    ++found.position;
    if (found.position < 0 || size_t(found.position) >= found.combinations.size())
        found.position = 0;
    // An entry of -1 stands for no card and is not selected.
    for (int card : found.combinations[size_t(found.position)].cards())
        if (card != -1)
            m_graphicsData.selectCard(card);
    if (m_scene != nullptr)
        m_scene->updateOwnChineseCards();
}

void CTableChineseCombinationsPanel::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    // The hide id 0 lies outside the combination range. The range's end ids 12100 and 12110 map to
    // kinds 0 and 10, which have no entries, so they would just clear the selection.
    if (id == kHideId)
        hidePanel();
    else if (id >= kFirstCombinationId && id <= kLastCombinationId)
        selectNextCombination(id);
}

void CTableChineseCombinationsPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    updateButtons();
    if (holdsCards(1))
        return;
    // The isClosing() test keeps a further call during the closing from starting it again.
    if (isWindow() && !isHidden() && !isClosing())
    {
        ClosePanel(0);
        enableOwnerControls();
    }
}

void CTableChineseCombinationsPanel::viewStackDidShowView(scl::CViewStackController*, scl::IWindow*,
                                                          const scl::CViewStackItemInfo*, bool)
{
    enableOwnerControls();
}

// The parent is reached through a cast to the dialog interface; a missing parent or one of another
// type is skipped.
void CTableChineseCombinationsPanel::enableOwnerControls()
{
    if (auto* owner = dynamic_cast<gui::IPokerDialog*>(parentWindow(true)))
        owner->EnableControls();
}

// The panel stores references to the window, helper and graphics data, so all three must outlive
// it. Those two casts are therefore required to succeed, while a null scene is accepted and just
// means no redraw.
gui::IPokerPanel* makeChineseCombinationsPanel(CTableDialog& window)
{
    auto* helper = dynamic_cast<gui::CGameDataHelper*>(window.dataHelper());
    auto* graphics = dynamic_cast<gui::CTableGraphicsData*>(window.graphicsData());
    if (helper == nullptr || graphics == nullptr)
        return nullptr;
    return new CTableChineseCombinationsPanel(
        window.notificationSink().dataModelPtr(), window.notificationPump(), window, *helper, *graphics,
        dynamic_cast<gui::CTableGraphicsScene*>(window.graphicsScene()));
}

} // namespace Poker::forms
