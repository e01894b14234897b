/*
 * Puts a second set of a table window's play controls on the account page and keeps the two sides
 * in step. LoadSkin creates the controls from the skin branch for the table's kind; EnableControls
 * then pulls state in, and buttonClicked and checkBoxStateChanged push the player's actions out.
 * In both directions the table window's own control is tried first and the menu second. The shared
 * key is the control id, so an id changed on one side alone breaks the link. The table window must
 * outlive the panel, while the menu may be null.
 */
#include "forms/playeraccount/cplayeraccounttablepanel.h"

#include "forms/playeraccount/cplayeraccountnavcontrollerpanel.h"
#include "forms/playeraccount/iplayeraccountservices.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kAccountTableButtonStyle = 11;
constexpr unsigned kAccountTableCheckStyle = 3;

} // namespace

// The base takes its data model and pump from the window, so the window must not be null even
// here. The widgets are only objects at this point and get their windows in LoadSkin, which is why
// the other methods test isWindow() before touching one.
CPlayerAccountTablePanel::CPlayerAccountTablePanel(INavigationControllerPanel* navigation,
                                                   CTableDialogCommon* window, scl::IMenu* menu)
    : CPlayerAccountPanelBase(window->notificationSink().dataModelPtr(), window->notificationPump(),
                              navigation),
      m_window(window), m_menu(menu), m_btnAddMoney(scl::IButton::createInstance(0, this)),
      m_btnReplay(scl::IButton::createInstance(0, this)), m_btnBack(scl::IButton::createInstance(0, this)),
      m_btnBackAnywhere(scl::IButton::createInstance(0, this)),
      m_btnSitOutNextBigBlindAnywhere(scl::IButton::createInstance(0, this)),
      m_btnSitOutNextHandAnywhere(scl::IButton::createInstance(0, this))
{
    // The two arrays run in parallel: entry i of ids belongs to entry i of rows. For i = 1,
    // kSitOutId goes into m_sitOut. A new row has to be added at the same position in both, and
    // also to the lists in row() and destroyWindow().
    const int ids[] = {kSitOutNextBigBlindId, kSitOutId,      kMuckId,     kNoStraddleId,
                       kAutoRebuyId,          kAutoRebuy2xId, kAutoAddonId};
    std::unique_ptr<CCheckRow>* rows[] = {&m_sitOutNextBigBlind, &m_sitOut,      &m_muck,     &m_noStraddle,
                                          &m_autoRebuy,          &m_autoRebuy2x, &m_autoAddon};
    for (size_t i = 0; i < std::size(ids); ++i)
    {
        // The rows are made whatever the table's kind, so the loops over them need no null check.
        // A row that does not apply to the table simply never gets a window.
        auto made = std::make_unique<CCheckRow>();
        made->id = ids[i];
        made->label.reset(scl::IStatic::createInstance(0, nullptr));
        made->box.reset(scl::ICheckBox::createInstance(0, this));
        *rows[i] = std::move(made);
    }
}

CPlayerAccountTablePanel::~CPlayerAccountTablePanel()
{
    // The class-qualified call makes it plain that this class's version runs, as virtual dispatch
    // in a destructor goes no further down. The windows go while the widgets that own them still
    // exist.
    CPlayerAccountTablePanel::destroyWindow();
}

void CPlayerAccountTablePanel::destroyWindow()
{
    // Child windows go before the base's own. The isWindow() tests let this run twice, as happens
    // when the window is destroyed first and the destructor follows, and they also skip controls
    // that the skin or table kind left out.
    for (scl::IButton* b : {m_btnAddMoney.get(), m_btnReplay.get(), m_btnBack.get(), m_btnBackAnywhere.get(),
                            m_btnSitOutNextBigBlindAnywhere.get(), m_btnSitOutNextHandAnywhere.get()})
        if (scl::WIN(b)->isWindow())
            scl::WIN(b)->destroyWindow();
    for (CCheckRow* r : {m_sitOutNextBigBlind.get(), m_sitOut.get(), m_muck.get(), m_noStraddle.get(),
                         m_autoRebuy.get(), m_autoRebuy2x.get(), m_autoAddon.get()})
        for (scl::IWindow* w : {scl::WIN(r->label.get()), scl::WIN(r->box.get())})
            if (w->isWindow())
                w->destroyWindow();
    CPlayerAccountPanelBase::destroyWindow();
}

bool CPlayerAccountTablePanel::isTournamentTable() const
{
    // Without a data helper the table counts as a cash table, so controlsPath() then picks the
    // cash controls.
    const gui::CGameDataHelperBase* data = m_window->dataHelper();
    return data != nullptr && data->isTournamentTable();
}

CStringUtf8 CPlayerAccountTablePanel::controlsPath() const
{
    return isTournamentTable() ? "/tournament_controls" : "/cash_table_controls";
}

CStringUtf8 CPlayerAccountTablePanel::settingsPageSkinPath() const
{
    // An empty path tells the settings page to use its own skin node, so a skin without this node
    // still gets a page.
    return resLoader().hasNode("/mainmenutable") ? CStringUtf8("/mainmenutable") : CStringUtf8();
}

CPlayerAccountTablePanel::CCheckRow* CPlayerAccountTablePanel::row(int controlId) const
{
    // The ids are set in the constructor, so a row is found even before LoadSkin. The pointer
    // returned stays owned by the panel.
    for (CCheckRow* r : {m_sitOutNextBigBlind.get(), m_sitOut.get(), m_muck.get(), m_noStraddle.get(),
                         m_autoRebuy.get(), m_autoRebuy2x.get(), m_autoAddon.get()})
        if (r->id == controlId)
            return r;
    return nullptr;
}

scl::IWindow* CPlayerAccountTablePanel::control(int controlId) const
{
    // A box is returned even when it has no window, whereas a button is matched only once it has
    // one, because its id is read from the window. Before loading, kMuckId therefore gives the box
    // and kBackId gives null.
    if (CCheckRow* r = row(controlId))
        return scl::WIN(r->box.get());
    for (scl::IButton* b : {m_btnAddMoney.get(), m_btnReplay.get(), m_btnBack.get(), m_btnBackAnywhere.get(),
                            m_btnSitOutNextBigBlindAnywhere.get(), m_btnSitOutNextHandAnywhere.get()})
        if (scl::WIN(b)->isWindow() && scl::WIN(b)->ctrlID() == controlId)
            return scl::WIN(b);
    return nullptr;
}

scl::IWindow* CPlayerAccountTablePanel::label(int controlId) const
{
    // Only the check rows have labels, so a button's id gives null here.
    CCheckRow* r = row(controlId);
    return r ? scl::WIN(r->label.get()) : nullptr;
}

void CPlayerAccountTablePanel::LoadSkin()
{
    CPlayerAccountPanelBase::LoadSkin();
    gui::CResLoader& loader = resLoader();
    // Two forms of the path are kept: checkControlNode takes one relative to the page's node, the
    // loader takes the full one. For Back at a cash table these are "/cash_table_controls/btnback"
    // and "/player_account_table_panel/cash_table_controls/btnback".
    const CStringUtf8 sub = controlsPath();
    const CStringUtf8 path = skinPath() + sub;
    const bool tournament = isTournamentTable();
    // A control loaded only when the skin has its node; otherwise its window goes.
    const auto optional = [&](const char* node, scl::IWindow* w) { return checkControlNode(sub + node, w); };
    const auto button = [&](scl::IButton& b, int id, const char* node, const char* text)
    { loader.loadButton(this, id, path + node, kAccountTableButtonStyle, getText(text), b); };
    // A box with its label: the label carries the text when it exists, else the box does.
    const auto check =
        [&](CCheckRow& r, const char* labelNode, const char* boxNode, const char* text, bool boxAlways)
    {
        // The label is settled before the box because the box's text depends on it: loading both
        // with the text would show the caption twice.
        const bool hasLabel = optional(labelNode, scl::WIN(r.label.get()));
        if (hasLabel)
            loader.loadStatic(this, -1, path + labelNode, 0, getText(text), *r.label);
        // With boxAlways the node test is skipped and the box is loaded regardless, so the skin is
        // expected to have it. Otherwise a missing node removes the box, and the last branch then
        // removes the label too, so that no caption is left without its box.
        if (boxAlways || optional(boxNode, scl::WIN(r.box.get())))
            loader.loadCheckBox(this, r.id, path + boxNode, kAccountTableCheckStyle,
                                hasLabel ? CStringUtf8() : getText(text), *r.box);
        else if (scl::WIN(r.label.get())->isWindow())
            scl::WIN(r.label.get())->destroyWindow();
    };
    button(*m_btnReplay, kReplayId, "/btnreplay", "dlg.table.btn-replay");
    button(*m_btnBack, kBackId, "/btnback", "dlg.table.btnback");
    if (optional("/btnbackanywhere", scl::WIN(m_btnBackAnywhere.get())))
        button(*m_btnBackAnywhere, kBackAnywhereId, "/btnbackanywhere", "dlg.table.btnback-anywhere");
    // At a tournament table the condition stops before optional() is called, so nothing has
    // removed a window from an earlier load; the else branch does that. When optional() itself
    // removed it, the isWindow() test there finds nothing left to do.
    if (!tournament && optional("/btnsitoutnextbbanywhere", scl::WIN(m_btnSitOutNextBigBlindAnywhere.get())))
        button(*m_btnSitOutNextBigBlindAnywhere, kSitOutNextBigBlindAnywhereId, "/btnsitoutnextbbanywhere",
               "dlg.table.btnsitoutnextbb-anywhere");
    else if (scl::WIN(m_btnSitOutNextBigBlindAnywhere.get())->isWindow())
        scl::WIN(m_btnSitOutNextBigBlindAnywhere.get())->destroyWindow();
    if (optional("/btnsitoutnexthandanywhere", scl::WIN(m_btnSitOutNextHandAnywhere.get())))
        button(*m_btnSitOutNextHandAnywhere, kSitOutNextHandAnywhereId, "/btnsitoutnexthandanywhere",
               "dlg.table.btnsitout-anywhere");
    check(*m_sitOutNextBigBlind, "/lblsitoutnextbb", "/chksitoutnextbb", "dlg.table.chksitoutnextbb", false);
    check(*m_sitOut, "/lblsitout", "/chksitout", "dlg.table.chksitout", true);
    check(*m_muck, "/lblmuck", "/chkmuck", "dlg.table.chkmuck", true);
    check(*m_noStraddle, "/lbl-no-straddle", "/chk-no-straddle", "dlg.table.chk-no-straddle", false);
    // The rebuy and add-on boxes and the add-money button exclude each other. The side not loaded
    // here is also left out in EnableControls, so the two conditions must stay alike.
    if (tournament)
    {
        check(*m_autoRebuy, "/lbl-auto-rebuy", "/chk-auto-rebuy", "dlg.table.chk-auto-rebuy", true);
        check(*m_autoRebuy2x, "/lbl-auto-rebuy2x", "/chk-auto-rebuy2x", "dlg.table.chk-auto-rebuy2x", true);
        check(*m_autoAddon, "/lbl-auto-addon", "/chk-auto-addon", "dlg.table.chk-auto-addon", true);
    }
    else
        button(*m_btnAddMoney, kAddMoneyId, "/btn-add-money", "dlg.table.btn-add-money");
}

void CPlayerAccountTablePanel::mirrorButton(scl::IButton* button, bool withVisibility)
{
    scl::IWindow* own = scl::WIN(button);
    if (!own->isWindow())
        return;
    const int id = own->ctrlID();
    // The table's own control wins over the menu item. A hidden control counts as disabled: if it
    // is enabled but hidden, the panel's button is greyed, and it is hidden as well only when
    // withVisibility is set.
    if (scl::IWindow* theirs = m_window->findChildWindow(id))
    {
        own->setEnabled(theirs->isEnabled() && !theirs->isHidden());
        if (withVisibility)
            own->showWindow(!theirs->isHidden());
        return;
    }
    // A menu item supplies the enabled state only and leaves visibility alone. With neither a
    // control nor an item the button keeps the state it had.
    if (scl::IMenuItem* item = m_menu ? m_menu->findItem(id) : nullptr)
        own->setEnabled(item->isEnabled());
}

void CPlayerAccountTablePanel::mirrorCheck(CCheckRow& r, bool withVisibility)
{
    scl::IWindow* own = scl::WIN(r.box.get());
    if (!own->isWindow())
        return;
    scl::IWindow* theirs = m_window->findChildWindow(r.id);
    // The cast gives null both when the table has no such child and when the child is not a check
    // box; in either case the menu is asked instead.
    if (auto* box = dynamic_cast<scl::ICheckBox*>(theirs))
    {
        // State is copied with false as the second argument, while checkBoxStateChanged passes
        // true when it sends the player's own tick to the table.
        r.box->setCheckState(box->checkState(), false);
        own->setEnabled(theirs->isEnabled() && !theirs->isHidden());
        if (withVisibility)
            own->showWindow(!theirs->isHidden());
    }
    else if (scl::IMenuItem* item = m_menu ? m_menu->findItem(r.id) : nullptr)
    {
        own->setEnabled(item->isEnabled());
        r.box->setCheckState(item->isChecked(), false);
    }
    // Comes last because the label copies the box's final enabled and visible state.
    followLabel(r);
}

void CPlayerAccountTablePanel::followLabel(CCheckRow& r)
{
    scl::IWindow* text = scl::WIN(r.label.get());
    scl::IWindow* box = scl::WIN(r.box.get());
    if (!text->isWindow())
        return;
    // A box without a window counts as disabled and hidden, so its label is greyed and hidden too.
    text->setEnabled(box->isWindow() && box->isEnabled());
    text->showWindow(box->isWindow() && !box->isHidden());
}

void CPlayerAccountTablePanel::EnableControls()
{
    CPlayerAccountPanelBase::EnableControls();
    if (!isWindow())
        return;
    const bool seated = m_window->isPlayerSeated();
    scl::IWindow* sitOut = scl::WIN(m_sitOut->box.get());
    scl::IWindow* sitOutNextBigBlind = scl::WIN(m_sitOutNextBigBlind->box.get());
    // Without a seat, Back is hidden, but the two sit-out boxes stay visible and greyed.
    if (!seated)
    {
        if (scl::WIN(m_btnBack.get())->isWindow())
            scl::WIN(m_btnBack.get())->showWindow(false);
        for (scl::IWindow* box : {sitOutNextBigBlind, sitOut})
            if (box->isWindow())
            {
                box->setEnabled(false);
                box->showWindow(true);
            }
    }
    else
    {
        mirrorCheck(*m_sitOutNextBigBlind, false);
        mirrorCheck(*m_sitOut, false);
        // The sit-out box's visibility comes from the seat, not from the table's control: it
        // disappears while the player's own seat is away.
        if (sitOut->isWindow())
            sitOut->showWindow(!m_window->isOwnSeatAway());
    }
    // The labels are matched again here because the visibility of the boxes may have changed after
    // mirrorCheck had already done it, and the unseated branch does not call mirrorCheck at all.
    followLabel(*m_sitOutNextBigBlind);
    followLabel(*m_sitOut);
    // Muck is read from the table window's setting rather than from a control, so only the tick is
    // updated, not the enabled state.
    if (scl::WIN(m_muck->box.get())->isWindow())
        m_muck->box->setCheckState(m_window->muckLosingHand(), false);
    mirrorCheck(*m_noStraddle, false);
    mirrorCheck(*m_noStraddle, true);
    mirrorButton(m_btnReplay.get(), false);
    // Runs after the unseated branch, so if the table has its own Back control, that control's
    // visibility has the last word. With a menu item alone, the hiding above stands.
    mirrorButton(m_btnBack.get(), true);
    mirrorButton(m_btnSitOutNextHandAnywhere.get(), false);
    // This button concerns all table windows and not just this one, so its state comes from the
    // application services rather than from the table.
    if (scl::WIN(m_btnBackAnywhere.get())->isWindow())
        scl::WIN(m_btnBackAnywhere.get())->setEnabled(playerAccountServices().hasSittingOutTable());
    if (isTournamentTable())
    {
        mirrorCheck(*m_autoRebuy, false);
        mirrorCheck(*m_autoRebuy2x, false);
        mirrorCheck(*m_autoAddon, false);
    }
    else
    {
        mirrorButton(m_btnSitOutNextBigBlindAnywhere.get(), false);
        mirrorButton(m_btnAddMoney.get(), false);
    }
}

void CPlayerAccountTablePanel::buttonClicked(scl::IButton* button)
{
    // A null button becomes id -1, which falls to the default case and goes to the base like any
    // id the panel does not own.
    const int id = button != nullptr ? scl::WIN(button)->ctrlID() : -1;
    switch (id)
    {
    case kBackId:
    case kReplayId:
    case kAddMoneyId:
    case kSitOutNextHandAnywhereId:
    case kBackAnywhereId:
    case kSitOutNextBigBlindAnywhereId:
        break;
    default:
        CPlayerAccountPanelBase::buttonClicked(button);
        return;
    }
    // The action takes the first route that exists: a click on the table's own button, then the
    // menu command with the same id, then the table window's handler. That handler receives the
    // panel's button, which works because it carries the id the table uses.
    if (auto* theirs = dynamic_cast<scl::IButton*>(m_window->findChildWindow(id)))
        theirs->click();
    else if (m_menu == nullptr || !m_menu->triggerCommand(id))
        m_window->buttonClicked(button);
    closeNavigation();
}

void CPlayerAccountTablePanel::closeNavigation()
{
    if (!gui::IPokerDialog::isPokerDialog(this) || !isWindow())
        return;
    // A navigation panel of another type fails the cast and is left open.
    if (auto* navigation = dynamic_cast<CPlayerAccountNavControllerPanel*>(m_navigation))
        if (gui::IPokerDialog::isPokerDialog(navigation))
            navigation->closeAccountPanel();
}

void CPlayerAccountTablePanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    if (box == nullptr)
        return;
    const int id = scl::WIN(box)->ctrlID();
    // The same three routes as for a button, but the account panel stays open afterwards, so
    // several boxes can be ticked in a row.
    if (auto* theirs = dynamic_cast<scl::ICheckBox*>(m_window->findChildWindow(id)))
        theirs->setCheckState(box->checkState(), true);
    else if (m_menu == nullptr || !m_menu->triggerCommand(id))
        m_window->checkBoxStateChanged(box);
}

void CPlayerAccountTablePanel::openTableSettings(gui::CGameOptionsHolder* options)
{
    gui::CResLoader& loader = resLoader();
    // The page is laid out at the table window's scale; the loader's own comes back however it ends.
    struct CKeptScaling
    {
        // Held by reference, so the destructor restores the very loader that is rescaled below. It
        // runs on a normal return and also when an exception unwinds through this method.
        gui::CResLoader& loader;
        scl::CSize design;
        scl::CSize target;
        ~CKeptScaling() { loader.setScaling(design, target); }
    } kept{loader, loader.designSize(), loader.targetSize()};
    // Must come after kept is built: kept reads the design and target sizes on construction, and
    // after this call they would already be the table's.
    m_window->UpdateResLoaderScale(loader);
    // With no options given, the table window itself serves as the holder, so the page edits this
    // table's options.
    CPlayerAccountPanelBase::openTableSettings(options != nullptr ? options : m_window);
}

} // namespace Poker::forms
