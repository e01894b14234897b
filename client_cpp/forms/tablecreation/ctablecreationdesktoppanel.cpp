/*
 * Shows the settings of a new table as combo boxes and keeps them in step with m_table, the one
 * record of the choices. LoadSkin creates and fills the boxes; a player's selection arrives in
 * comboBoxSelectionChanged, is written to m_table, and applyChanges then selects the boxes from
 * m_table again. Selecting by program must not count as a player's choice, so such steps raise
 * m_filling and reports are ignored while it is above zero. The labels decide which optional boxes
 * exist and show, so the base class's work on them comes first in each override that reads them.
 */
#include "forms/tablecreation/ctablecreationdesktoppanel.h"

#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "gui/base/resloaderelements.h"
#include "utils/combolists.h"
#include "utils/qtpokerutils.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

const char* const kDesktopNode = "/createtable";

// The combo members exist as long as the panel, but their windows only after LoadSkin has loaded
// them, and optional ones may never be. Filling and selecting test this first.
bool desktopComboExists(scl::IComboBox& combo)
{
    return controlExists(scl::WIN(&combo));
}

bool desktopLabelShown(scl::IStatic* label)
{
    scl::IWindow* w = scl::WIN(label);
    // The existence test must come first, as it keeps isHidden from being called on a missing
    // label.
    return controlExists(w) && !w->isHidden();
}

// Counts a filling or selecting in progress, so that the combo boxes' reports are ignored.
class CDesktopFillingGuard
{
public:
    // A counter and not a flag, because guards nest: LoadSkin raises it to 1, fillLowBets to 2 and
    // back to 1, and reports stay ignored until LoadSkin ends. A flag would be cleared by the
    // inner guard.
    explicit CDesktopFillingGuard(int& counter) : m_counter(counter) { ++m_counter; }
    ~CDesktopFillingGuard() { --m_counter; }
    // A copy would lower the counter twice for a single raise, so copying is forbidden.
    CDesktopFillingGuard(const CDesktopFillingGuard&) = delete;
    CDesktopFillingGuard& operator=(const CDesktopFillingGuard&) = delete;

private:
    int& m_counter;
};

} // namespace

CTableCreationDesktopPanel::CTableCreationDesktopPanel(cdm::IClientSessionState* dataModel,
                                                       cc::CNotificationPump* pump, gui::IPokerDialog* host,
                                                       int32_t gameType)
    : CTableCreationPanelBaseImpl<gui::CWidgetPokerPanel>(dataModel, pump, host, gameType, 0),
      m_cmbGameType(this), m_cmbLowBet(this), m_cmbSeats(this), m_cmbSpeed(this), m_cmbPotType(this),
      m_cmbScoringMethod(this), m_cmbMixedGame(this), m_cmbRunItTwice(this)
{
}

CTableCreationDesktopPanel::~CTableCreationDesktopPanel()
{
    // destroyWindow may already have destroyed the boxes, and some may never have been loaded, so
    // destroyControl is called here for boxes without a window too.
    destroyCombos();
}

void CTableCreationDesktopPanel::destroyCombos()
{
    for (scl::IComboBox* combo : {&m_cmbGameType, &m_cmbLowBet, &m_cmbSeats, &m_cmbSpeed, &m_cmbPotType,
                                  &m_cmbScoringMethod, &m_cmbMixedGame, &m_cmbRunItTwice})
        destroyControl(scl::WIN(combo));
}

void CTableCreationDesktopPanel::destroyWindow()
{
    // The boxes go before the base destroys the panel's window that holds them.
    destroyCombos();
    CTableCreationPanelBaseImpl<gui::CWidgetPokerPanel>::destroyWindow();
}

void CTableCreationDesktopPanel::LoadSkin()
{
    // Has to run first: the label tests below decide which optional boxes are loaded, and this
    // method does not load the labels itself.
    CTableCreationPanelBaseImpl<gui::CWidgetPokerPanel>::LoadSkin();
    CDesktopFillingGuard guard(m_filling);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path(kDesktopNode);
    const CTableCreationConfig config = tableCreationServices().config();
    loader.loadComboBox(this, kGameTypeId, path + "/cmb-game-type", 0, m_cmbGameType);
    utils::fillComboWithEnumValues(&m_cmbGameType, false);
    loader.loadComboBox(this, kLowBetId, path + "/cmb-low-bet", 0, m_cmbLowBet);
    // The list depends on the game, money and pot type in m_table, not on what the other boxes
    // show, so the loading order of the boxes does not matter to it.
    fillLowBets();
    loader.loadComboBox(this, kSeatsId, path + "/cmb-num-players", 0, m_cmbSeats);
    fillSeats();
    // An optional box is loaded only if the skin gave it a label. The speed box is not loaded
    // hidden like the ones below, because updateGameTypeControls never switches it.
    if (controlExists(scl::WIN(m_stTableSpeed.get())))
    {
        loader.loadComboBox(this, kSpeedId, path + "/cmb-table-speed", 0, m_cmbSpeed);
        utils::fillSpeedsCombo(&m_cmbSpeed, config.speeds);
    }
    if (controlExists(scl::WIN(m_stPotType.get())))
    {
        loader.loadComboBox(this, kPotTypeId, path + "/cmb-pot-type", gui::resloader::kHidden, m_cmbPotType);
        utils::fillPotTypesCombo(&m_cmbPotType);
    }
    if (controlExists(scl::WIN(m_stScoringMethod.get())))
    {
        loader.loadComboBox(this, kScoringMethodId, path + "/cmb-scoring-method", gui::resloader::kHidden,
                            m_cmbScoringMethod);
        utils::fillScoringMethodsCombo(&m_cmbScoringMethod);
    }
    if (controlExists(scl::WIN(m_stMixedGameType.get())))
    {
        loader.loadComboBox(this, kMixedGameId, path + "/cmb-mixed-game-type", gui::resloader::kHidden,
                            m_cmbMixedGame);
        utils::fillMixedGamesCombo(&m_cmbMixedGame, false);
    }
    // A skin without this node ends the method here, so a step that every skin needs must be
    // placed above this line.
    if (!loader.hasNode(path + "/cmb-runittwice"))
        return;
    if (controlExists(scl::WIN(m_stRunItTwice.get())))
    {
        loader.loadComboBox(this, kRunItTwiceModeId, path + "/cmb-runittwice", gui::resloader::kHidden,
                            m_cmbRunItTwice);
        fillRunItTwiceModes();
    }
    else
        destroyControl(scl::WIN(&m_cmbRunItTwice));
}

void CTableCreationDesktopPanel::fillLowBets()
{
    if (!desktopComboExists(m_cmbLowBet))
        return;
    CDesktopFillingGuard guard(m_filling);
    utils::fillLowBetsCombo(&m_cmbLowBet, tableCreationServices().config().lowBets, m_table.m_gameType,
                            m_table.m_moneyType, m_table.m_potType);
}

void CTableCreationDesktopPanel::fillSeats()
{
    if (!desktopComboExists(m_cmbSeats))
        return;
    CDesktopFillingGuard guard(m_filling);
    utils::fillSeatsCombo(&m_cmbSeats, tableCreationServices().config().seats, m_table.m_gameType);
}

void CTableCreationDesktopPanel::fillRunItTwiceModes()
{
    if (!desktopComboExists(m_cmbRunItTwice))
        return;
    CDesktopFillingGuard guard(m_filling);
    m_cmbRunItTwice.clear();
    for (const utils::RunItTwiceModeEntry& entry : utils::runItTwiceModes())
        m_cmbRunItTwice.addItem(gui::IPokerDialog::getText(entry.textId), entry.mode);
    // The items are added in the order of runItTwiceModes(), so a list index is also an item
    // index; the other methods rely on this. A mode that is not in the list gives a negative
    // index, and the first entry is selected instead.
    const int index = utils::runItTwiceModeIndex(m_table.m_runItTwiceMode);
    m_cmbRunItTwice.setCurrentIndex(index < 0 ? 0 : index);
}

void CTableCreationDesktopPanel::applyDefaultSeats()
{
    CTableCreationPanelBaseImpl<gui::CWidgetPokerPanel>::applyDefaultSeats();
    // The seat counts on offer depend on the game type, so the list is filled again once the base
    // has applied the defaults.
    fillSeats();
}

void CTableCreationDesktopPanel::updateLowBets()
{
    fillLowBets();
}

void CTableCreationDesktopPanel::updateGameTypeControls(int32_t gameType)
{
    // The base goes first because the boxes then copy the visibility of their labels: when the pot
    // type label is hidden, its box is hidden too.
    CTableCreationPanelBaseImpl<gui::CWidgetPokerPanel>::updateGameTypeControls(gameType);
    const auto follow = [](scl::IComboBox& combo, scl::IStatic* label)
    {
        if (desktopComboExists(combo) && controlExists(scl::WIN(label)))
            scl::WIN(&combo)->showWindow(desktopLabelShown(label));
    };
    follow(m_cmbPotType, m_stPotType.get());
    follow(m_cmbScoringMethod, m_stScoringMethod.get());
    follow(m_cmbMixedGame, m_stMixedGameType.get());
    follow(m_cmbRunItTwice, m_stRunItTwice.get());
}

void CTableCreationDesktopPanel::applyChanges()
{
    CTableCreationPanelBaseImpl<gui::CWidgetPokerPanel>::applyChanges();
    // Without the guard each selection below could be reported to comboBoxSelectionChanged, which
    // calls applyChanges again.
    CDesktopFillingGuard guard(m_filling);
    const auto select = [](scl::IComboBox& combo, int64_t value)
    {
        if (desktopComboExists(combo))
            utils::selectComboItemByData(&combo, value);
    };
    select(m_cmbGameType, m_table.m_gameType);
    select(m_cmbLowBet, m_table.m_smallBlind);
    select(m_cmbSeats, static_cast<int64_t>(m_table.m_seats));
    if (controlExists(scl::WIN(m_stTableSpeed.get())))
        select(m_cmbSpeed, m_table.m_speed);
    if (controlExists(scl::WIN(m_stPotType.get())))
        select(m_cmbPotType, m_table.m_potType);
    // The scoring method has no field of its own: it shares m_potType with the pot type, both here
    // and when a selection is stored.
    if (controlExists(scl::WIN(m_stScoringMethod.get())))
        select(m_cmbScoringMethod, m_table.m_potType);
    if (desktopComboExists(m_cmbRunItTwice))
    {
        const int index = utils::runItTwiceModeIndex(m_table.m_runItTwiceMode);
        // Unlike at filling, a mode that is not in the list leaves the current selection alone.
        if (index >= 0)
            m_cmbRunItTwice.setCurrentIndex(index);
    }
}

void CTableCreationDesktopPanel::comboBoxSelectionChanged(scl::IComboBox* combo, int index)
{
    // A negative index means that no item is selected, so there is no data to read.
    if (m_filling > 0 || index < 0)
        return;
    const int64_t data = combo->itemData(index);
    switch (scl::WIN(combo)->ctrlID())
    {
    case kGameTypeId:
        m_table.m_gameType = static_cast<int32_t>(data);
        break;
    case kLowBetId:
        m_table.m_smallBlind = data;
        // The item carries only the small blind, and the big blind is always twice that: 50 gives
        // 50 and 100.
        m_table.m_bigBlind = 2 * data;
        break;
    case kSeatsId:
        m_table.m_seats = static_cast<uint64_t>(data);
        break;
    case kSpeedId:
        m_table.m_speed = static_cast<int32_t>(data);
        break;
    case kPotTypeId:
    case kScoringMethodId:
        m_table.m_potType = static_cast<int32_t>(data);
        break;
    case kMixedGameId:
        // Stores the item's text and not its data, so the wording put in by fillMixedGamesCombo is
        // what ends up in m_table.
        m_table.m_mixedGameTypeName = combo->itemText(index);
        break;
    case kRunItTwiceModeId:
        // The mode is looked up by position, which holds as long as the box is filled in the
        // list's order. The bound keeps an index beyond the list from being read.
        if (index < static_cast<int>(utils::runItTwiceModes().size()))
            m_table.m_runItTwiceMode = utils::runItTwiceModes()[static_cast<size_t>(index)].mode;
        break;
    default:
        break;
    }
    // One change can affect other controls, so everything is brought in line with m_table again.
    applyChanges();
}

} // namespace Poker::forms
