/*
 * Shows the table's menu as a panel of check boxes and buttons that mirror the context menu and
 * the table window's own controls. LoadSkin creates the rows the skin and the table allow, and
 * EnableControls copies the current states into them. A click travels the other way: to the
 * context menu's command of the same id first, then to the table's control with that id. A card
 * face picked in the embedded chooser is only noted at first and is applied once the view stack
 * has hidden the panel.
 */
#include "forms/table/panels/ctablemenupanel.h"

#include "cdm/cnotification.h"
#include "forms/options/ioptionsservices.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/itableroadservices.h"

#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfopermanent.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelper.h"
#include "table/cgamedatahelperbase.h"

#include <QPointer>

#include <cstring>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_tableMenuLogger("Forms.TableMenu");
constexpr uint32_t kMenuStraddleFlag = 0x20;
constexpr uint32_t kMenuReturnCashFlag = 0x400;
constexpr uint32_t kMenuAnteOnlyFlag = 0x2000;
constexpr uint32_t kMenuInsuranceFlag = 0x4000;
// The client index that means the player has no seat; the straddle row is disabled while it is
// set.
constexpr uint64_t kMenuNoSeat = 255;
// The skin-changed notification's kind of change for card faces.
constexpr int kCardFacesChanged = 5;
// The games played with blinds, where a straddle can be offered.
constexpr const char* kMenuBlindGames = "1234BCDEGHJKOPQXY6";

// Rows 1-5 always load; the others when the skin has them and the table allows them.
enum EMenuRow
{
    // The order carries meaning: isLoaded and LoadSkin test for rows up to rowDealerChat, and
    // LoadSkin treats rowLeave and everything after it as icon buttons. A new row must go between
    // those two groups unless it should share their treatment.
    rowAnimation = 1,
    rowSound,
    rowBetAmounts,
    rowAutoOpen,
    rowDealerChat,
    rowAddMoney,
    rowBlind,
    rowAnte,
    rowMuck,
    rowAutoReady,
    rowInsurance,
    rowReturnMoney,
    rowRebuy,
    rowRebuy2x,
    rowChangeAvatar,
    rowReplay,
    rowSkins,
    rowStraddle,
    rowSitOutNextBb,
    rowSitOut,
    rowLockOrientation,
    rowLeave,
    rowLobby,
    rowMenu
};

// The table's id, the key of its own skins managers.
uint32_t menuTableKey(const CTableDialogCommon& table)
{
    // Without a data helper the key is 0, the same key under which applyPendingSkin looks up the
    // manager that saves the chosen path.
    const gui::CGameDataHelperBase* helper = table.dataHelper();
    return helper != nullptr ? helper->tableInfo().m_tableId : 0;
}

// A control object can exist before or after its native window, so both are tested.
bool isMenuWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// Each entry holds the row, the control id, the skin node below the panel's path, the text key and
// whether it is a check box. The ids must match those of the context menu or the table's controls,
// since mirroring and clicks find their counterpart by id. The last field must agree with
// EnableControls, which uses the check box pointer without a test in the rows it treats as boxes.
CTableMenuPanel::CTableMenuPanel(CTableDialogCommon* table, scl::IMenu* menu)
    : gui::CWidgetPokerPanel(table->notificationSink().dataModelPtr(), table->notificationPump(), table,
                             true),
      m_table(table), m_menu(menu),
      m_items{
          {rowAnimation, 40103, "/chk-animation", "dlg.mainlobby.menu.options.animation", true},
          {rowSound, 40104, "/chk-sound", "dlg.mainlobby.menu.options.sound", true},
          {rowBetAmounts, 40112, "/chk-bet-amounts", "dlg.mainlobby.menu.options.bet-amounts", true},
          {rowAutoOpen, 40117, "/chk-auto-open-table", "dlg.mainlobby.menu.options.auto-open-table", true},
          {rowDealerChat, 11631, "/chk-dealer-chat", "dlg.table.chkdealerchat", true},
          {rowAddMoney, 41673, "/btn-add-money", "dlg.table.context-menu.get-money", false},
          {rowBlind, 11619, "/chkblind", "dlg.table.menu.chkblind", true},
          {rowAnte, 11603, "/chkante", "dlg.table.chkante", true},
          {rowMuck, 11620, "/chkmuck", "dlg.table.chkmuck", true},
          {rowAutoReady, 11770, "/chkautoconfirm", "dlg.table.chk-auto-ready", true},
          {rowInsurance, 11773, "/chk-insurance", "dlg.table.chk-insurance", true},
          {rowReturnMoney, 41713, "/btn-return-money", "dlg.table.context-menu.return-money", false},
          {rowRebuy, 41674, "/btn-rebuy", "dlg.table.context-menu.rebuy", false},
          {rowRebuy2x, 41720, "/btn-rebuy-2x", "dlg.table.context-menu.rebuy-2x", false},
          {rowChangeAvatar, 41675, "/btn-change-avatar", "dlg.table.context-menu.change-avatar", false},
          {rowReplay, 41677, "/btn-replay", "dlg.table.context-menu.replay", false},
          {rowSkins, 11716, "/btn-skins", "dlg.table.context-menu.skins-table", false},
          {rowStraddle, 41714, "/chk-straddle", "dlg.table.chk-straddle", true},
          {rowSitOutNextBb, 11725, "/chksitoutnextbb", "dlg.table.chksitoutnextbb", true},
          {rowSitOut, 11602, "/chksitout", "dlg.table.chksitout", true},
          {rowLockOrientation, kLockOrientationId, "/chk-lock-table-orientation",
           "dlg.table.chk-lock-table-orientation", true},
          {rowLeave, 7, "/btnleave", "dlg.table.btn-leave-table", false},
          {rowLobby, 11612, "/btngoto", "dlg.table.btn-view-lobby", false},
          {rowMenu, 0, "/btnmenu", "dlg.table.btn-menu", false}}
{
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(table->dataHelper());
    // Decided once for the panel's lifetime, and only if the skin has the plain Chinese node,
    // because skinPathFor returns that path without checking it.
    m_chineseLayout = helper != nullptr && helper->m_isChineseLayout &&
                      table->resLoader().hasNode(CStringUtf8(kSkinPath) + "_chinese");
}

CTableMenuPanel::~CTableMenuPanel()
{
    // The chooser goes first, while the panel's own window still exists.
    destroyCardFacePanel();
    destroyWindow();
}

// A portrait table gets the vertical node if the skin has it. Otherwise the path falls back to the
// horizontal one but keeps the Chinese suffix: "_vertical_chinese" gives way to "_chinese", not to
// "_vertical".
CStringUtf8 CTableMenuPanel::skinPathFor(const gui::CResLoader& loader, bool vertical, bool chinese)
{
    const CStringUtf8 base = kSkinPath;
    const CStringUtf8 suffix = chinese ? "_chinese" : "";
    if (vertical && loader.hasNode(base + "_vertical" + suffix))
        return base + "_vertical" + suffix;
    return base + suffix;
}

CStringUtf8 CTableMenuPanel::skinPath() const
{
    return skinPathFor(resLoader(), verticalLayout(), m_chineseLayout);
}

bool CTableMenuPanel::verticalLayout() const
{
    // Read from the table on each call, so skinPath can change with the orientation; the controls
    // follow only when LoadSkin runs again.
    return m_table->layoutOrientation() == gui::CTableDialogBase::kPortrait;
}

void CTableMenuPanel::destroyCardFacePanel()
{
    if (m_cardFacePanel == nullptr)
        return;
    // The member is cleared before the panel is destroyed, so a nested call during destruction
    // finds nothing left to destroy.
    gui::IPokerPanel* panel = m_cardFacePanel;
    m_cardFacePanel = nullptr;
    gui::IPokerDialog::destroyPanel(panel);
}

gui::CResLoader& CTableMenuPanel::resLoader() const
{
    return m_table->resLoader();
}

CLocalizedStringBundle& CTableMenuPanel::stringBundle() const
{
    return m_table->stringBundle();
}

bool CTableMenuPanel::isLoaded(const SItem& entry) const
{
    // The first five rows need neither a skin node nor table data; the others need both.
    if (entry.row <= rowDealerChat)
        return true;
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    if (helper == nullptr || !resLoader().hasNode(skinPath() + entry.path))
        return false;
    const CTableInfoPermanent& table = helper->tableInfo();
    switch (entry.row)
    {
    // Adding money is offered where m_tour is 0, the two rebuy rows where it is not, so they never
    // load together.
    case rowAddMoney:
        return table.m_tour == 0;
    case rowInsurance:
        return table.hasFlag(kMenuInsuranceFlag);
    case rowReturnMoney:
        return table.hasFlag(kMenuReturnCashFlag);
    case rowRebuy:
    case rowRebuy2x:
        return table.m_tour != 0;
    default:
        return true;
    }
}

void CTableMenuPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    // Dropping the old controls first makes the method repeatable, for example after a change of
    // skin path.
    m_boxes.clear();
    m_buttons.clear();
    for (const SItem& entry : m_items)
    {
        if (!isLoaded(entry))
            continue;
        const CStringUtf8 path = skinPath() + entry.path;
        const CStringUtf8 text = getText(entry.text);
        if (entry.check)
        {
            m_boxes.emplace_back(scl::ICheckBox::createInstance(subsystem(), this));
            // Only the first five boxes get their ampersands escaped; the other boxes receive the
            // text unchanged, while the buttons below are all escaped.
            loader.loadCheckBox(this, entry.id, path, 0,
                                entry.row <= rowDealerChat ? scl::IStatic::escapeAmpersands(text) : text,
                                *m_boxes.back());
            continue;
        }
        m_buttons.emplace_back(scl::IButton::createInstance(subsystem(), this));
        const bool icon = entry.row >= rowLeave;
        // The skin's buttons have no icons: every one shows its text.
        loader.loadButton(this, entry.id, path, icon ? 0 : 1, scl::IStatic::escapeAmpersands(text),
                          *m_buttons.back());
        if (icon)
            scl::CTRL(m_buttons.back().get())->setToolTip(text);
    }
    // The old chooser must go before the early return and before a new one is stored, or it would
    // remain on a reloaded panel.
    destroyCardFacePanel();
    const CStringUtf8 chooserPath = skinPath() + "/select_card_face_skin_panel";
    if (!loader.hasNode(chooserPath))
        return;
    const gui::CCardsSkinsManager* cards =
        gui::CClientCardsSkinsManager::instance().getManager(menuTableKey(*m_table));
    // With no manager the index is -1, which the cast below turns into the largest unsigned long,
    // an index that no installed skin has.
    const int current =
        cards != nullptr ? gui::CSkinsHolder::cardsSkins().indexOfSkin(cards->skinPath()) : -1;
    // The chooser is created here and handed over through the factory callback; if createPanel
    // returns null, it is deleted here, otherwise destroyCardFacePanel disposes of it later.
    auto* chooser = new CSelectSkinPanel(
        notificationSink().dataModelPtr(), notificationPump(), nullptr,
        [this](CSelectSkinPanel::SkinType kind, unsigned long index) { onSkinSelected(kind, index); },
        CSelectSkinPanel::stCardFace, static_cast<unsigned long>(current), false, &loader, &stringBundle(),
        chooserPath);
    if (createPanel(
            this, [chooser]() -> gui::IPokerPanel* { return chooser; }, false, true) == nullptr)
    {
        delete chooser;
        return;
    }
    m_cardFacePanel = chooser;
    m_cardFacePanel->showWindowImmediately(true);
}

// Called from inside the chooser, so it only records the choice and starts closing; loading the
// faces waits for viewStackDidHideView.
void CTableMenuPanel::onSkinSelected(CSelectSkinPanel::SkinType kind, unsigned long index)
{
    m_pendingSkinType = static_cast<int>(kind);
    // An index too large for int is clamped, not wrapped: 4294967295 becomes 2147483647, which
    // applyPendingSkin then rejects as out of range instead of seeing a negative number or a wrong
    // skin.
    m_pendingSkinIndex = index > static_cast<unsigned long>(INT32_MAX) ? INT32_MAX : static_cast<int>(index);
    ClosePanel(0);
}

void CTableMenuPanel::viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                                           bool animated)
{
    // The stack also reports other views; only the hiding of this panel applies the choice.
    if (view == static_cast<scl::IWindow*>(this))
        applyPendingSkin();
    gui::CWidgetPokerPanel::viewStackDidHideView(controller, view, animated);
}

void CTableMenuPanel::applyPendingSkin()
{
    const int type = m_pendingSkinType;
    const int index = m_pendingSkinIndex;
    // The choice is taken and reset before any work, so a second hide report finds -1 and does
    // nothing.
    m_pendingSkinType = -1;
    m_pendingSkinIndex = -1;
    if (type != CSelectSkinPanel::stCardFace || index < 0)
        return;
    const auto& skins = gui::CSkinsHolder::cardsSkins().skins();
    if (static_cast<size_t>(index) >= skins.size())
    {
        LUM_LOG_ERROR(s_tableMenuLogger, "card faces " + CStringUtf8::fromInt32(index) +
                                             " chosen, but only " +
                                             CStringUtf8::fromInt32(static_cast<int32_t>(skins.size())) +
                                             " are installed; the faces stay");
        return;
    }
    gui::CClientCardsSkinsManager& managers = gui::CClientCardsSkinsManager::instance();
    const gui::CCardsSkinsManager* own = managers.getManager(menuTableKey(*m_table));
    // Picking the face this table already shows ends here: nothing is loaded, saved or announced.
    if (own != nullptr && gui::CSkinsHolder::cardsSkins().indexOfSkin(own->skinPath()) == index)
        return;
    // The faces are loaded for all managers and the path is saved before the notification goes
    // out, so its receivers find the new faces in place.
    managers.loadSkinAll(skins[static_cast<size_t>(index)].m_path);
    if (gui::CCardsSkinsManager* all = managers.getManager(0))
        all->SaveSkinPath(gui::CSkinsHolder::cardsSkins().contentPath());
    optionsServices().postNotification(cdm::CNotification::ntSkinChanged, 0, kCardFacesChanged);
}

void CTableMenuPanel::formClosed(int result)
{
    // The chooser does not outlast the closing of this panel; a later LoadSkin creates it afresh.
    destroyCardFacePanel();
    gui::CWidgetPokerPanel::formClosed(result);
}

// Finds a control of this panel by id, boxes before buttons. Rows that were not loaded, or whose
// control has no window, give null, and EnableControls skips them.
scl::IWindow* CTableMenuPanel::item(int id) const
{
    for (const auto& box : m_boxes)
        if (isMenuWindow(scl::WIN(box.get())) && scl::WIN(box.get())->ctrlID() == id)
            return scl::WIN(box.get());
    for (const auto& button : m_buttons)
        if (isMenuWindow(scl::WIN(button.get())) && scl::WIN(button.get())->ctrlID() == id)
            return scl::WIN(button.get());
    return nullptr;
}

scl::IWindow* CTableMenuPanel::tableControl(int id) const
{
    // The table's own control of the id: never one of this panel's (ids are shared).
    if (m_tableControls != nullptr)
    {
        // During EnableControls the prepared map answers; at other times the table's children are
        // searched. Both give the first child with the id, since emplace keeps the earlier entry
        // when ids repeat.
        const auto found = m_tableControls->find(id);
        return found != m_tableControls->end() ? found->second : nullptr;
    }
    for (scl::IWindow* child : m_table->childWindows())
        if (child->ctrlID() == id && child != static_cast<const scl::IWindow*>(this))
            return child;
    return nullptr;
}

// The context menu's item takes precedence, then the table's own check box; with neither the state
// is unchecked.
bool CTableMenuPanel::mirroredCheck(int id) const
{
    if (scl::IMenuItem* menuItem = m_menu != nullptr ? m_menu->findItem(id) : nullptr)
        return menuItem->isChecked();
    if (auto* box = dynamic_cast<scl::ICheckBox*>(tableControl(id)))
        return box->checkState();
    return false;
}

// Follows the same order as mirroredCheck, but accepts any kind of table control; a row with no
// counterpart ends up disabled.
bool CTableMenuPanel::mirroredEnabled(int id) const
{
    if (scl::IMenuItem* menuItem = m_menu != nullptr ? m_menu->findItem(id) : nullptr)
        return menuItem->isEnabled();
    if (scl::IWindow* control = tableControl(id))
        return control->isEnabled();
    return false;
}

void CTableMenuPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    if (!isWindow() || helper == nullptr)
        return;
    const CTableInfoPermanent& table = helper->tableInfo();
    // The table's children are listed once, because the loop below looks up controls several times
    // for each row.
    std::unordered_map<int, scl::IWindow*> controls;
    for (scl::IWindow* child : m_table->childWindows())
        if (child != static_cast<const scl::IWindow*>(this))
            controls.emplace(child->ctrlID(), child);
    // Resets the pointer on every way out, so m_tableControls never refers to the local map after
    // this call. It is declared after the map and therefore destroyed before it.
    struct CLookup
    {
        const std::unordered_map<int, scl::IWindow*>*& held;
        ~CLookup() { held = nullptr; }
    } lookup{m_tableControls};
    m_tableControls = &controls;
    for (const SItem& entry : m_items)
    {
        scl::IWindow* window = item(entry.id);
        if (window == nullptr)
            continue;
        auto* box = dynamic_cast<scl::ICheckBox*>(window);
        const bool hasMenuItem = m_menu != nullptr && m_menu->findItem(entry.id) != nullptr;
        auto* tableBox = dynamic_cast<scl::ICheckBox*>(tableControl(entry.id));
        switch (entry.row)
        {
        case rowBlind:
        case rowAnte:
            // The false marks a plain copy of the state; checkBoxStateChanged passes true where
            // the table's box has to take over a click.
            box->setCheckState(mirroredCheck(entry.id), false);
            // Both rows are locked at tables with the ante-only flag and for game type 'K',
            // whatever the mirrored control allows.
            window->setEnabled(!table.hasFlag(kMenuAnteOnlyFlag) && table.m_gameType != 'K');
            break;
        case rowAutoReady:
            // An item in the context menu wins: the state is copied but the row is hidden. Without
            // it the row copies both state and visibility from the table's box, and with neither
            // it is unchecked and hidden.
            if (hasMenuItem)
            {
                box->setCheckState(mirroredCheck(entry.id), false);
                window->showWindow(false);
            }
            else if (tableBox != nullptr)
            {
                box->setCheckState(tableBox->checkState(), false);
                window->showWindow(!tableControl(entry.id)->isHidden());
            }
            else
            {
                box->setCheckState(false, false);
                window->showWindow(false);
            }
            break;
        case rowStraddle:
            if (hasMenuItem || tableBox != nullptr)
            {
                box->setCheckState(mirroredCheck(entry.id), false);
                // All conditions must hold: m_tour is 0, a listed game, the straddle flag and a
                // seat. Game type 'B' with the flag at client index 3 is enabled, at index 255 it
                // is not. The separate test for type 0 is needed because strchr would match the
                // string's terminating zero.
                window->setEnabled(table.m_tour == 0 &&
                                   std::strchr(kMenuBlindGames, table.m_gameType) != nullptr &&
                                   table.m_gameType != 0 && table.hasFlag(kMenuStraddleFlag) &&
                                   helper->drawingStateBase().m_clientIdx != kMenuNoSeat);
            }
            else
            {
                box->setCheckState(false, false);
                window->showWindow(false);
                window->setEnabled(false);
            }
            break;
        case rowSitOutNextBb:
        case rowSitOut:
            box->setCheckState(mirroredCheck(entry.id), false);
            window->setEnabled(mirroredEnabled(entry.id));
            break;
        case rowLockOrientation:
            // The lock state comes straight from the table window, not from a menu item or a
            // mirrored box.
            box->setCheckState(m_table->isTableOrientationLocked(), false);
            break;
        // The stored option, whether the table's menu lists the item or not.
        case rowBetAmounts:
            box->setCheckState(m_table->displayBetAmounts(), false);
            break;
        case rowAddMoney:
        case rowReturnMoney:
        case rowRebuy:
        case rowRebuy2x:
        case rowChangeAvatar:
        case rowReplay:
            window->setEnabled(mirroredEnabled(entry.id));
            break;
        case rowSkins:
        case rowLeave:
        case rowLobby:
        case rowMenu:
            window->setEnabled(true);
            break;
        default:
            // The remaining rows are all check boxes and mirror only their state. A new button row
            // needs a case of its own above, since box is null for a button.
            box->setCheckState(mirroredCheck(entry.id), false);
            break;
        }
    }
}

void CTableMenuPanel::mousePressed(const scl::CPoint& /*pos*/, bool /*left*/, bool /*right*/)
{
    // A press that reaches the panel itself, not one of its controls, closes it whichever mouse
    // button was used.
    ClosePanel(0);
}

bool CTableMenuPanel::keyPressed(int key, int modifiers)
{
    // Only Escape without modifiers is consumed; with Shift held, for example, the key goes to the
    // base class.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
    {
        ClosePanel(0);
        return true;
    }
    return gui::CWidgetPokerPanel::keyPressed(key, modifiers);
}

void CTableMenuPanel::ClosePanel(int result)
{
    // Hidden only: the chooser may be the caller (a face chosen).
    if (m_cardFacePanel != nullptr && m_cardFacePanel->isWindow())
        m_cardFacePanel->showWindowImmediately(false);
    gui::CWidgetPokerPanel::ClosePanel(result);
}

// Carries a click on a box to whatever owns the setting, trying in turn the context menu, the
// table's own box, and the two options the window handles directly. An id that none of them takes
// is reported to the user.
void CTableMenuPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    scl::IWindow* window = scl::WIN(box);
    if (window == nullptr)
        return;
    const int id = window->ctrlID();
    const bool checked = box->checkState();
    auto* tableBox = dynamic_cast<scl::ICheckBox*>(tableControl(id));
    // True means the menu handled the command, so the table's box only has to be brought into line
    // with the new state.
    if (m_menu != nullptr && m_menu->triggerCommand(id))
    {
        if (tableBox != nullptr)
            tableBox->setCheckState(checked, false);
    }
    else if (tableBox != nullptr)
        tableBox->setCheckState(checked, true);
    else if (id == kLockOrientationId)
        m_table->setLockTableOrientation(checked);
    else if (id == kBetAmountsId)
    {
        // The table stores the toggled option.
        if (checked != m_table->displayBetAmounts())
            m_table->optionMenuItemClicked(id);
    }
    else
        showInformation("No action handler found!", scl::WIN(box)->text());
}

void CTableMenuPanel::buttonClicked(scl::IButton* button)
{
    scl::IWindow* window = scl::WIN(button);
    if (window == nullptr)
        return;
    const int id = window->ctrlID();
    // The panel may be destroyed while the click is being handled; this pointer turns null if that
    // happens. The id is read beforehand for the same reason of order: nothing after closing needs
    // to ask the button for it.
    QPointer<QObject> alive(qObject());
    ClosePanel(0);
    // Leave and lobby go directly to the table's click handler, with the table's own button if it
    // has one and otherwise with this panel's, which carries the same id.
    if (id == 7 || id == 11612)
    {
        if (auto* own = dynamic_cast<scl::IButton*>(tableControl(id)))
            m_table->buttonClicked(own);
        else
            m_table->buttonClicked(button);
        return;
    }
    // Id 0 is the menu button itself; closing the panel was all it had to do.
    if (id == 0)
        return;
    if (m_menu != nullptr && m_menu->triggerCommand(id))
        return;
    // The search for the table's button reads this panel's members, so it runs only while the
    // panel still exists.
    if (!alive.isNull())
        if (auto* own = dynamic_cast<scl::IButton*>(tableControl(id)))
            own->click();
}

// Returns null when the skin lacks the base menu node, even if it has a vertical or Chinese one;
// otherwise the caller receives a newly allocated panel tied to the window's context menu.
gui::IPokerPanel* makeTableMenuPanel(CTableDialogCommon& window)
{
    if (!window.resLoader().hasNode(CTableMenuPanel::kSkinPath))
        return nullptr;
    return new CTableMenuPanel(&window, window.contextMenu());
}

} // namespace Poker::forms
