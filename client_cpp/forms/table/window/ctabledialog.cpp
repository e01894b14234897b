// The poker table window: construction, its controls and panels at every skin load, closing and
// resizing.
#include "forms/table/window/ctabledialog.h"
#include "forms/table/panels/cgoldhandtablepanel.h"
#include "forms/table/panels/ctablelayoutmenucontainer.h"
#include "forms/table/play/tablecontrols.h"

#include "gui/base/cresloader.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/cgameparameters.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QCursor>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;

lum::base::logging::CLogger s_tableLogger("Client.Table");

namespace
{

std::unique_ptr<scl::ICheckBox> checkBox(scl::ICheckBoxEvents* events)
{
    return tablecontrols::control<scl::ICheckBox>(events);
}

std::unique_ptr<scl::IButton> button(scl::IButtonEvents* events)
{
    return tablecontrols::control<scl::IButton>(events);
}

using tablecontrols::label;

// Takes away only the window. The control object stays with its owner, so a later skin load can
// give it a window again.
void destroyWindowOf(scl::IWindow* window)
{
    if (window != nullptr && window->isWindow())
        window->destroyWindow();
}

// Null is accepted, since dynamic_cast of a null pointer gives null, and a panel without a live
// window is left alone. The panel is closed here but not deleted; that stays with the caller.
void closePanelForm(gui::IPokerPanel* panel, int result)
{
    if (auto* form = dynamic_cast<scl::IForm*>(panel);
        form && dynamic_cast<scl::IWindow*>(panel) && dynamic_cast<scl::IWindow*>(panel)->isWindow())
        form->closeForm(result);
}

} // namespace

// The controls are made here as empty objects so that the skin loading can dereference them
// without a test. Their ids, places and texts come in afterLoadSkin, and a control whose skin node
// is missing simply stays without a window.
CTableDialog::CTableDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           gui::CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table)
    : CTableDialogCommon(dataModel, pump, ownerHolder, table), m_chkSitOutNextBB(checkBox(this)),
      m_chkAnte(checkBox(this)), m_chkBlind(checkBox(this)), m_chkWaitBB(checkBox(this)),
      m_chkMuck(checkBox(this)), m_chkRunItTwice(checkBox(this)), m_chkBankUp(checkBox(this)),
      m_chkStraddle(checkBox(this)), m_lblWaitBBHelp(label()), m_chkCheckFold(checkBox(this)),
      m_chkFold(checkBox(this)), m_chkCheckCallAny(checkBox(this)), m_chkCheckCall(checkBox(this)),
      m_chkBetRaiseAny(checkBox(this)), m_chkBetRaise(checkBox(this)), m_chkStandPat(checkBox(this)),
      m_stJackpotBackground(label()), m_stJackpotLabel(label()), m_lblDrawsRemained(label()),
      m_lblDrawHint(label()), m_chkSortCardsNone(checkBox(this)), m_chkSortCardsSuit(checkBox(this)),
      m_chkSortCardsValue(checkBox(this)), m_btnToggleSortCards(button(this)), m_btnClearFront(button(this)),
      m_btnClearMiddle(button(this)), m_btnClearBack(button(this)), m_btnBankUpInfo(button(this)),
      m_stBankUpBackground(label()), m_stBankUpMultiplier(label()), m_stBankUpJackpot(label()),
      m_btnShowChineseComb(button(this)), m_btnHideChineseComb(button(this)), m_chkAutoConfirm(checkBox(this))
{
}

CTableDialog::~CTableDialog()
{
    // A destructor must not let an exception out, as that would end the program. A failure is
    // therefore logged, and the releases after it in the block are skipped.
    try
    {
        if (m_chineseHandsResultsPanel != nullptr)
            gui::IPokerDialog::destroyPanel(m_chineseHandsResultsPanel);
        // A window released without closing its form still owns its combinations panel.
        gui::IPokerDialog::destroyPanel(m_chineseCombinationsPanel);
        gui::IPokerDialog::destroyPanel(m_tableChat);
        releaseGoldHandPanel();
        m_stakeControlsPanel.reset();
    }
    catch (...)
    {
        LUM_LOG_ERROR(s_tableLogger, "Releasing the poker panels failed");
    }
}

// --- the base's factory operations -------------------------------------------------------------

std::unique_ptr<gui::CGameDataHelperBase> CTableDialog::createDataHelper(const CTableInfoPermanent& tableInfo,
                                                                         int playerEntryIdx, bool isReplay)
{
    auto helper = std::make_unique<gui::CGameDataHelper>(tableInfo, playerEntryIdx, isReplay);
    // The Chinese skin node, chosen before the window's orientation is worked out from it.
    helper->m_isChineseLayout =
        CGameParameters::isChineseFamilyGame(tableInfo.m_gameType) && resLoader().hasNode("/table_chinese");
    return helper;
}

std::unique_ptr<gui::CTableGraphicsDataBase> CTableDialog::createGraphicsData()
{
    // The unchecked cast relies on createDataHelper having made the helper, so the helper must
    // exist before the graphics data. Overriding one of these factory operations with another type
    // breaks the casts in the others.
    return std::make_unique<gui::CTableGraphicsData>(static_cast<gui::CGameDataHelper&>(*m_dataHelper),
                                                     m_dataHelper->isReplay());
}

std::unique_ptr<gui::CTableGraphicsSceneBase> CTableDialog::createGraphicsScene()
{
    // The same holds here: the graphics data must already exist and be the type made by
    // createGraphicsData.
    return std::make_unique<gui::CTableGraphicsScene>(static_cast<gui::CTableGraphicsData&>(*m_graphicsData),
                                                      this, this);
}

// --- skin ---------------------------------------------------------------------------------------

void CTableDialog::loadCheck(scl::ICheckBox& box, int id, const char* node, const char* textId, bool optional,
                             unsigned flags)
{
    // An XML error is swallowed for an optional box, which then has no new window from this load,
    // and passed on for a required one. The tag is set only after a successful load. A null textId
    // loads the box with an empty text.
    try
    {
        resLoader().loadCheckBox(this, id, skinPath() + node, flags, textId ? getText(textId) : CStringUtf8(),
                                 box);
        scl::WIN(&box)->setCtrlTag(node);
    }
    catch (const EXmlException&)
    {
        if (!optional)
            throw;
    }
}

// Runs at every skin load on the same control objects. Controls that the table or skin does not
// want are therefore destroyed explicitly in several places, or a window from an earlier load
// could remain. Missing nodes are tolerated control by control, so that one gap in a skin does not
// stop the loads after it.
void CTableDialog::afterLoadSkin()
{
    gui::CResLoader& l = resLoader();
    const CStringUtf8 path = skinPath();
    const int32_t game = gameType();
    const bool chinese = CGameParameters::isChineseFamilyGame(game);
    const auto* helper = static_cast<const gui::CGameDataHelper*>(m_dataHelper.get());

    m_hasChatSelectorPanel = false;
    {
        // The name is built in two steps, for instance "/tablechatselectorpanel_vertical_chinese".
        // The vertical part is added only when its node exists, the Chinese part without such a
        // test. Only the presence of the final node is remembered here; the panel itself is not
        // made.
        CStringUtf8 node = "/tablechatselectorpanel";
        if (isVerticalWindow() && l.hasNode(node + "_vertical"))
            node += "_vertical";
        if (helper->m_isChineseLayout)
            node += "_chinese";
        m_hasChatSelectorPanel = l.hasNode(node);
    }

    // The node has already been tested, so the box is loaded as required: an error here is a real
    // one and is passed on.
    if (!chinese && game != 'K' && !m_tableInfo.hasFlag(0x2000) && l.hasNode(path + "/chksitoutnextbb"))
        loadCheck(*m_chkSitOutNextBB, 11725, "/chksitoutnextbb", "dlg.table.chksitoutnextbb", false);
    else
        destroyWindowOf(scl::WIN(m_chkSitOutNextBB.get()));

    loadCheck(*m_chkAnte, 11603, "/chkante", "dlg.table.chkante", true);
    loadCheck(*m_chkBlind, 11619, "/chkblind", "dlg.table.chkblind", true);
    loadCheck(*m_chkWaitBB, 11653, "/chkwaitbb", "dlg.table.chkwaitbb", true);
    // A static does not go through loadCheck, so it needs its own handler to be optional.
    try
    {
        l.loadStatic(this, 11682, path + "/label-wait-bb-help", 64, CStringUtf8(), *m_lblWaitBBHelp);
        scl::WIN(m_lblWaitBBHelp.get())->setCtrlTag("/label-wait-bb-help");
    }
    catch (const EXmlException&)
    {
    }
    loadCheck(*m_chkMuck, 11620, "/chkmuck", "dlg.table.chkmuck", true);
    loadCheck(*m_chkRunItTwice, 11621, "/chk-run-it-twice", "dlg.table.chk-run-it-twice", true);
    loadCheck(*m_chkBankUp, 11727, "/chk-bank-up", "dlg.table.chk-bank-up", true);
    loadCheck(*m_chkStraddle, 41714, "/chk-straddle", "dlg.table.chk-straddle", true);
    loadCheck(*m_chkCheckFold, 11608, "/chkcheckfold", "dlg.table.chkcheckfold", true);
    loadCheck(*m_chkFold, 11629, "/chkfold", "dlg.table.chkfold", true);

    if (l.hasNode(path + "/btn-rabbit-hunting"))
    {
        l.loadButton(this, 11764, path + "/btn-rabbit-hunting", 64, CStringUtf8(), *m_btnRabbitHunting);
        CStringUtf8 text = getText("dlg.table.btn-rabbit-hunting");
        // The price is shown only when the flag is set and the price is above 0; otherwise the
        // plain text stays.
        if (m_tableInfo.hasFlag(0x20000) && m_tableInfo.m_rabbitHuntingPrice > 0)
            text =
                lum::base::formatPlaceholders(getString("dlg.table.btn-rabbit-hunting-with-price"),
                                              utils::formatFunds(m_tableInfo.m_rabbitHuntingPrice,
                                                                 m_tableInfo.m_moneyType, true, true, false));
        scl::WIN(m_btnRabbitHunting.get())->setText(text);
    }
    if (m_tableInfo.hasFlag(CTableInfoPermanent::flagInsurance) && l.hasNode(path + "/chk-insurance"))
        loadCheck(*m_chkInsurance, 11773, "/chk-insurance", "dlg.table.chk-insurance", false);

    loadCheck(*m_chkCheckCallAny, 11624, "/chkcheckcallany", nullptr, true);
    loadCheck(*m_chkCheckCall, 11609, "/chkcheckcall", nullptr, true);
    try
    {
        l.loadButton(this, kBankUpInfoButtonId, path + "/btn_bank_up_info", 74, CStringUtf8(),
                     *m_btnBankUpInfo);
        scl::WIN(m_btnBankUpInfo.get())->setCursor(QCursor(Qt::PointingHandCursor));
    }
    catch (const EXmlException&)
    {
    }
    // Offered for pot type 'F' alone; for another pot type a window from an earlier load is
    // removed.
    if (m_tableInfo.m_potType == 'F')
        loadCheck(*m_chkBetRaiseAny, 11625, "/chkbetraiseany", "dlg.table.chkbetraiseany", true);
    else
        destroyWindowOf(scl::WIN(m_chkBetRaiseAny.get()));
    loadCheck(*m_chkBetRaise, 11610, "/chkbetraise", nullptr, true);
    loadCheck(*m_chkStandPat, 11611, "/chkstandpat", "dlg.table.chkstandpat", true);

    loadJackpot();

    const struct
    {
        const char* node;
        scl::IStatic* control;
        int id;
    } statics[] = {{"/bank_up_background", m_stBankUpBackground.get(), -1},
                   {"/st_bank_up_multiplier", m_stBankUpMultiplier.get(), -1},
                   {"/st_bank_up_jackpot", m_stBankUpJackpot.get(), -1},
                   {"/lbl-draws-remained", m_lblDrawsRemained.get(), 11693}};
    // The handler sits inside the loop, so a missing node costs only its own static and the
    // remaining ones are still tried.
    for (const auto& s : statics)
    {
        try
        {
            l.loadStatic(this, s.id, path + s.node, 64, CStringUtf8(), *s.control);
        }
        catch (const EXmlException&)
        {
        }
    }
    try
    {
        l.loadStatic(this, 11694, path + "/lbl-draw-hint", 64,
                     getText(game == 'J' ? "dlg.table.draw-hint-pineapple" : "dlg.table.draw-hint"),
                     *m_lblDrawHint);
        scl::WIN(m_lblDrawHint.get())->setCtrlTag("/lbl-draw-hint");
    }
    catch (const EXmlException&)
    {
    }

    if (chinese)
        loadChineseControls();
    loadStakeControls();

    // The tables-layout button: its menu arranges the open table windows (not in a replay).
    m_layoutMenu.reset();
    const CTableWindowFactory& factory = tableWindowFactory();
    // The old menu is already gone at this point, so when one of these conditions fails the window
    // is left with no menu.
    if (factory.layoutMenu && !(m_dataHelper && m_dataHelper->isReplay()) &&
        l.hasNode(path + "/btn_tables_layout"))
        m_layoutMenu = factory.layoutMenu(*this, chinese);
}

// Shows the jackpot in one of two ways: the factory's container panel, or a plain background with
// a label. The container wins. The plain pair is the fallback for flagJackpot only, so a table
// with just flagJackpot2 or flagJackpot3 shows nothing when no container can be made.
void CTableDialog::loadJackpot()
{
    gui::IPokerDialog::destroyPanel(m_jackpotContainerPanel);
    const uint32_t flags = m_tableInfo.m_flags;
    // A tournament shows no jackpot, whatever its flags say.
    const bool jackpot = !isTournament() && (flags & CTableInfoPermanent::kJackpotFlags) != 0;
    const auto destroyStatics = [this]
    {
        destroyWindowOf(scl::WIN(m_stJackpotLabel.get()));
        destroyWindowOf(scl::WIN(m_stJackpotBackground.get()));
    };
    if (!jackpot)
    {
        destroyStatics();
        return;
    }
    const bool plain = (flags & CTableInfoPermanent::flagJackpot) != 0;
    if (!plain)
        destroyStatics();
    const CTableWindowFactory& factory = tableWindowFactory();
    if (factory.jackpotContainer)
    {
        // The flags become a list of kind numbers in rising order: flagJackpot with flagJackpot3
        // gives 0 and 2.
        std::vector<int> kinds;
        if (flags & CTableInfoPermanent::flagJackpot)
            kinds.push_back(0);
        if (flags & CTableInfoPermanent::flagJackpot2)
            kinds.push_back(1);
        if (flags & CTableInfoPermanent::flagJackpot3)
            kinds.push_back(2);
        const CStringUtf8 path = skinPath() + "/jackpot-container-panel";
        // The lambda refers to locals of this block, so it is good only for a call made while
        // createPanel runs.
        m_jackpotContainerPanel = createPanel(
            this,
            [this, &factory, &kinds, &path]() -> gui::IPokerPanel*
            {
                gui::IPokerPanel* panel = factory.jackpotContainer(*this, path, kinds, m_tableInfo.m_tableId);
                // The panel is already made when its node is looked up. If the skin has none, the
                // panel is destroyed here and null is returned, which lets the plain pair step in.
                if (panel != nullptr && !resLoader().hasNode(path))
                {
                    gui::IPokerDialog::destroyPanel(panel);
                    return nullptr;
                }
                return panel;
            },
            false, true);
    }
    // With the container in place the plain pair must go, or the jackpot would appear twice.
    if (m_jackpotContainerPanel != nullptr)
        destroyStatics();
    else if (plain)
    {
        const CStringUtf8 path = skinPath();
        // One handler covers both: if the background cannot be loaded, the label is not tried.
        try
        {
            resLoader().loadStatic(this, 11678, path + "/jackpot-background", 0, CStringUtf8(),
                                   *m_stJackpotBackground);
            scl::WIN(m_stJackpotBackground.get())->setCtrlTag("/jackpot-background");
            resLoader().loadStatic(this, 11679, path + "/jackpot-label", 0, CStringUtf8(), *m_stJackpotLabel);
            scl::WIN(m_stJackpotLabel.get())->setCtrlTag("/jackpot-label");
        }
        catch (const EXmlException&)
        {
        }
    }
}

// Serves the plain label only. Where loadJackpot removed that label, or could not load it, there
// is no window and nothing happens.
void CTableDialog::onLobbyStateUpdated()
{
    auto* label = scl::WIN(m_stJackpotLabel.get());
    ITableWindowServices* s = services();
    if (s == nullptr || !hasWindowOf(label))
        return;
    label->setText(utils::formatFunds(s->jackpotAmount(), s->jackpotMoneyType(), true, true, false));
}

// Called from afterLoadSkin for the Chinese game family only. It loads the sorting and clearing
// buttons, then replaces the hands-results and combinations panels, and last adds the two buttons
// that show and hide the combinations. Those buttons come last because they depend on whether the
// panel was made and whether it starts shown.
void CTableDialog::loadChineseControls()
{
    gui::CResLoader& l = resLoader();
    const CStringUtf8 path = skinPath();
    loadCheck(*m_chkSortCardsNone, 11699, "/btn-sort-cards-none", "dlg.table.no-order", true);
    loadCheck(*m_chkSortCardsSuit, 11700, "/btn-sort-cards-suit", "dlg.table.order-by-suit", true);
    loadCheck(*m_chkSortCardsValue, 11701, "/btn-sort-cards-value", "dlg.table.order-by-value", true);
    const struct
    {
        const char* node;
        scl::IButton* control;
        int id;
        const char* text;
    } buttons[] = {{"/btn-toggle-sort-cards", m_btnToggleSortCards.get(), 11726, nullptr},
                   {"/btn-clear-front", m_btnClearFront.get(), 11702, "dlg.table.clear-front"},
                   {"/btn-clear-middle", m_btnClearMiddle.get(), 11703, "dlg.table.clear-middle"},
                   {"/btn-clear-back", m_btnClearBack.get(), 11704, "dlg.table.clear-back"}};
    for (const auto& b : buttons)
    {
        try
        {
            l.loadButton(this, b.id, path + b.node, 65, b.text ? getText(b.text) : CStringUtf8(), *b.control);
        }
        catch (const EXmlException&)
        {
        }
    }
    if (m_tableInfo.m_chineseContinuousPlay == 'D' && l.hasNode(path + "/chkautoconfirm"))
        loadCheck(*m_chkAutoConfirm, 11770, "/chkautoconfirm", "dlg.table.chk-auto-ready", false);

    const CTableWindowFactory& factory = tableWindowFactory();
    // In a replay the results panel is neither made nor replaced.
    if (!m_dataHelper->isReplay())
    {
        // The old panel's form is closed first and the panel destroyed after, before the factory
        // makes the next one.
        closePanelForm(m_chineseHandsResultsPanel, 0);
        gui::IPokerDialog::destroyPanel(m_chineseHandsResultsPanel);
        gui::IPokerPanel* panel = factory.chineseHandsResults ? factory.chineseHandsResults(*this) : nullptr;
        auto* dialog = dynamic_cast<gui::IPokerDialog*>(panel);
        // The skin node can be asked for only once the panel exists, since the panel itself names
        // its path. A panel that is no poker dialog, or whose node the skin lacks, is destroyed
        // below because nothing else has taken it over.
        if (dialog != nullptr && resLoader().hasNode(dialog->skinPath()))
        {
            resLoader().loadControl(this, -1, 0, panel);
            m_chineseHandsResultsPanel = panel;
        }
        else if (panel != nullptr)
            gui::IPokerDialog::destroyPanel(panel);
    }

    auto* previous = dynamic_cast<scl::IWindow*>(m_chineseCombinationsPanel);
    const auto* pokerHelper = dynamic_cast<const gui::CGameDataHelper*>(dataHelper());
    const auto* pokerGraphics = dynamic_cast<const gui::CTableGraphicsData*>(graphicsData());
    // Must be worked out before the old panel is destroyed below, as it asks whether that panel is
    // on screen and not closing. On a first load there is no old panel, and only the second
    // condition counts: the layout uses the combinations panel and cards are still unplaced.
    const bool startShown =
        (previous != nullptr && previous->isWindow() && !previous->isHidden() &&
         !m_chineseCombinationsPanel->isClosing()) ||
        (pokerHelper != nullptr && pokerGraphics != nullptr && pokerHelper->usesChineseCombinationsPanel() &&
         pokerGraphics->hasUnplacedCards());
    gui::IPokerDialog::destroyPanel(m_chineseCombinationsPanel);
    gui::IPokerPanel* made = factory.chineseCombinations ? factory.chineseCombinations(*this) : nullptr;
    auto* madeDialog = dynamic_cast<gui::IPokerDialog*>(made);
    if (madeDialog != nullptr && resLoader().hasNode(madeDialog->skinPath()))
    {
        // Handing the panel over clears made. A pointer that is still set after this block was
        // never handed over and is destroyed there, so the panel is neither lost nor destroyed
        // twice.
        m_chineseCombinationsPanel = createPanel(
            this,
            [&made]
            {
                gui::IPokerPanel* handed = made;
                made = nullptr;
                return handed;
            },
            false, true);
        if (auto* window = dynamic_cast<scl::IWindow*>(m_chineseCombinationsPanel); window && startShown)
            window->showWindowImmediately(true);
    }
    if (made != nullptr)
        gui::IPokerDialog::destroyPanel(made);

    // Both buttons are removed first, so neither remains when there is no combinations panel to
    // show or hide.
    destroyWindowOf(scl::WIN(m_btnShowChineseComb.get()));
    destroyWindowOf(scl::WIN(m_btnHideChineseComb.get()));
    if (m_chineseCombinationsPanel != nullptr)
    {
        // The show and hide buttons get opposite flags from startShown, which keeps the pair in
        // step with the panel's first state.
        if (l.hasNode(path + "/btn-show-chinese-comb"))
            l.loadButton(this, 11762, path + "/btn-show-chinese-comb", startShown ? 65 : 1, CStringUtf8(),
                         *m_btnShowChineseComb, getText("dlg.table.btn-show-chinese-comb"));
        if (l.hasNode(path + "/btn-hide-chinese-comb"))
            l.loadButton(this, 11763, path + "/btn-hide-chinese-comb", startShown ? 1 : 65, CStringUtf8(),
                         *m_btnHideChineseComb, getText("dlg.table.btn-hide-chinese-comb"));
    }
}

// Rebuilds the betting controls at a skin load and carries the typed amount over. The amount and
// slider range must be read before the old controls are dropped, and are given back only after the
// new ones are loaded.
void CTableDialog::loadStakeControls()
{
    bool remembered = false;
    int64_t amount = 0;
    int64_t minimum = 0;
    int64_t maximum = 0;
    if (m_stakeControlsPanel)
    {
        // An amount is kept only while the bet controls were in use; otherwise the new controls
        // start with their own.
        if (m_stakeControlsPanel->controlsVisible() && m_stakeControlsPanel->betControlsWanted())
        {
            remembered = true;
            amount = m_stakeControlsPanel->typedAmount();
            m_stakeControlsPanel->sliderRange(minimum, maximum);
        }
        // A separate panel has a form of its own, which must be closed before the object behind it
        // is released. Embedded controls have no such step.
        if (m_stakeControlsPanel->kind() == ITableStakeControls::kindSeparate)
            closePanelForm(m_stakeControlsPanel->panel(), 7);
        m_stakeControlsPanel.reset();
    }
    const CTableWindowFactory& factory = tableWindowFactory();
    if (!factory.stakeControls)
        return;
    // Action 0 goes through the action button and counts as done; the others report what
    // performPlayerAction returns. The lambda holds this window's pointer, so the controls must
    // not outlive the window; the destructor releases them.
    const auto onAction = [this](int action)
    {
        if (action == 0)
        {
            actionButtonClicked(0);
            return true;
        }
        return performPlayerAction(action, true, false);
    };
    m_stakeControlsPanel = factory.stakeControls(*this, ITableStakeControls::kindEmbedded, onAction);
    if (!m_stakeControlsPanel)
        return;
    // A separate panel needs the node of the window's layout: a vertical window without
    // "/stake_controls_vertical" keeps the controls inline.
    if (resLoader().hasNode(isVerticalWindow() ? "/stake_controls_vertical" : "/stake_controls"))
    {
        // The embedded controls were never loaded, so they can simply be dropped. They go before
        // the separate ones are made, so the two kinds do not exist side by side.
        m_stakeControlsPanel.reset();
        m_stakeControlsPanel = factory.stakeControls(*this, ITableStakeControls::kindSeparate, onAction);
        if (!m_stakeControlsPanel)
            return;
    }
    m_stakeControlsPanel->load();
    m_stakeControlsPanel->preparePresets();
    if (remembered)
    {
        // Restoring follows load and preparePresets so that neither can overwrite the player's
        // amount. The old slider range goes along with it.
        m_stakeControlsPanel->restoreAmount(amount, minimum, maximum);
        // In a vertical window a reload leaves the separate panel closed until it is asked for,
        // even though an amount was restored.
        if (m_stakeControlsPanel->kind() == ITableStakeControls::kindSeparate && isVerticalWindow())
            m_stakeControlsPanel->closeUntilAsked();
    }
}

// The gold-hand and insurance panels have their own way of reloading; the rest goes to the base.
// The gold-hand scenario is copied into a string before showGoldHandPanel runs, because the panel
// it comes from gives way to the new one.
bool CTableDialog::reloadPanel(gui::IPokerPanel* panel)
{
    const ETablePanelKind kind = panelKind(panel);
    if (kind == ETablePanelKind::goldHand)
    {
        // A new page with the same scenario, in the new skin.
        if (auto* goldHand = dynamic_cast<CGoldHandTablePanel*>(panel))
            showGoldHandPanel(CStringUtf8(goldHand->scenario()));
        return true;
    }
    if (kind == ETablePanelKind::insuranceMini)
        return reloadInsurancePanel(panel);
    return CTableDialogCommon::reloadPanel(panel);
}

// The base reload comes first, as it can build the panels anew. The two Chinese panels are then
// raised in list order, so the combinations end up above the hands results.
void CTableDialog::ReloadSkin(bool reloadResources)
{
    CTableDialogCommon::ReloadSkin(reloadResources);
    for (gui::IPokerPanel* panel : {m_chineseHandsResultsPanel, m_chineseCombinationsPanel})
        if (auto* window = dynamic_cast<scl::IWindow*>(panel); window && window->isWindow())
            window->raise();
}

// --- closing and resizing -----------------------------------------------------------------------

void CTableDialog::formClosed(int result)
{
    // The window's own panels go before the base closes the form. The chat is taken off the panel
    // list first and destroyed after, so the list does not keep a pointer to it. The hands-results
    // panel is not released here but in the destructor.
    gui::IPokerDialog::destroyPanel(m_chineseCombinationsPanel);
    gui::IPokerDialog::destroyPanel(m_jackpotContainerPanel);
    removePanel(m_tableChat);
    gui::IPokerDialog::destroyPanel(m_tableChat);
    // Only the form is closed; the object that holds the controls stays until the destructor
    // resets it.
    if (m_stakeControlsPanel && m_stakeControlsPanel->kind() == ITableStakeControls::kindSeparate)
        closePanelForm(m_stakeControlsPanel->panel(), 7);
    CTableDialogCommon::formClosed(result);
}

void CTableDialog::closePanelsOnResize(bool finished)
{
    // The lambda names the panels that stay open. The slot machine stays only in the finished
    // case: a live resize closes it at the start, while a size change without that start leaves it
    // open.
    closePanelsExcept(
        [finished](gui::IPokerPanel* panel)
        {
            const ETablePanelKind kind = panelKind(panel);
            return kind == ETablePanelKind::goldHand || kind == ETablePanelKind::customTextMessage ||
                   kind == ETablePanelKind::insuranceMini ||
                   (finished && kind == ETablePanelKind::slotMachine);
        });
}

void CTableDialog::liveResizeStarted(const scl::CPosition& rect)
{
    // Passing false closes the slot machine too, before the base begins its own handling of the
    // drag.
    closePanelsOnResize(false);
    CTableDialogCommon::liveResizeStarted(rect);
}

void CTableDialog::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    closePanelsOnResize(true);
    CTableDialogCommon::formResized(oldSize, newSize);
}

} // namespace Poker::forms
