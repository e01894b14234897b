// The lobby's player area, its embedded and corner panels, banners, jackpot and web buttons.

#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/lobbyplayerarea.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "gui/base/avatars.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "utils/pokerformatter.h"
#include "utils/ttfilter.h"

#include <tuple>

#include <QCursor>
#include <QString>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;

namespace
{

lum::base::logging::CLogger s_lobbyPlayerLogger("Forms.MainLobby");

// The money types a skin may give a row to, in their own order ("T" and "_" never get one).
const char kLobbyMoneyTypes[] = {'P', 'R', 'A', 'C', 'D'};

// The lobby's controls exist as objects before, and even without, a window of their own, since a
// skin may leave a node out. Code here asks this first and passes over a control that is null or
// has no window.
bool plHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// The first call creates the spin-and-go and casino panels. A later call finds them set and only
// places them again from the skin, so a panel keeps its object across a reload. Without a factory
// nothing is placed, the promotions pages included.
void CMainLobby::loadEmbeddedPanels()
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory)
        return;
    if (!m_spinAndGoPanel)
        m_spinAndGoPanel = createPanel(
            this, [this, factory] { return factory->createSpinAndGoPanel(*this); }, false, false);
    else
    {
        // A skin that cannot place the panel must not stop the rest of the reload, so the panel's
        // form is closed instead and the method goes on to the casino panel.
        try
        {
            resLoader().loadControl(this, -1, 0, m_spinAndGoPanel);
        }
        catch (const EXmlException&)
        {
            if (plHasWindow(scl::WIN(m_spinAndGoPanel)))
                scl::FORM(m_spinAndGoPanel)->closeForm(-1);
        }
    }
    if (!m_casinoPanel)
        m_casinoPanel = createPanel(
            this, [this, factory] { return factory->createCasinoPanel(*this); }, false, false);
    else
        resLoader().loadControl(this, -1, 0, m_casinoPanel);
    // The wallet is the wallet button's: placed again only while it is open.
    if (m_walletPanel)
        resLoader().loadControl(this, -1, 0, m_walletPanel);
    loadPromotionsPanels();
}

// Both page panels must already exist here, as their skin paths are read without a null test. A
// page the skin has no node for is left as it is, and one that fails to load is logged and closed
// without holding up the other.
void CMainLobby::loadPromotionsPanels()
{
    for (CPromotionsBannerPanel* panel : {m_promotionsPanel.get(), m_rewardsPanel.get()})
    {
        if (!resLoader().hasNode(panel->skinPath()))
            continue;
        // Read before the load, because the load may change the window's visibility. A page with
        // no window yet counts as not shown.
        const bool shown = plHasWindow(scl::WIN(panel)) && !scl::WIN(panel)->isHidden();
        try
        {
            resLoader().loadControl(this, -1, 0, panel);
        }
        catch (const EXmlException& e)
        {
            LUM_LOG_ERROR(s_lobbyPlayerLogger,
                          "The lobby's page " + panel->skinPath() + " failed: " + e.what());
            if (plHasWindow(scl::WIN(panel)))
                scl::FORM(panel)->closeForm(-1);
            continue;
        }
        // A page that was hidden, or has just got its first window, stays hidden after the load.
        // It comes up when showPromotionsPanels finds its tab active.
        if (!shown)
            scl::WIN(panel)->showWindow(false);
    }
}

// Brings the two pages in line with the active tab. Each page has one tab index, and a page shows
// only in the poker lobby while its own tab is the active one, so at a tab change one page goes
// and the other may come.
void CMainLobby::showPromotionsPanels()
{
    const std::pair<CPromotionsBannerPanel*, int> views[] = {{m_promotionsPanel.get(), m_gameTypeIndexes[6]},
                                                             {m_rewardsPanel.get(), m_gameTypeIndexes[7]}};
    for (const auto& [panel, tab] : views)
    {
        if (!plHasWindow(scl::WIN(panel)))
            continue;
        // The test for a negative index matters: if the lobby has no such tab and no tab is
        // active, both values could be -1 and would compare equal, showing a page that has no tab.
        const bool on = isPokerLobby() && tab >= 0 && m_activeTabIndex == tab;
        // A page already in the wanted state is left alone, so repeated calls neither show it
        // again nor raise it over other windows.
        if (on == !scl::WIN(panel)->isHidden())
            continue;
        // The promotions panel loads its page at the first showing.
        panel->showWindowImmediately(on);
        if (on)
            scl::WIN(panel)->raise();
    }
    // An open pop-up stays above the pages.
    if (m_moreMenuPanel && plHasWindow(scl::WIN(m_moreMenuPanel)))
        scl::WIN(m_moreMenuPanel)->raise();
}

// The corner panel and the plain cashier button are alternatives. The panel is tried first, and
// the button is loaded from the skin only when no panel comes back. The old button window goes
// first, so it cannot remain beside a new panel.
void CMainLobby::loadCashier()
{
    if (plHasWindow(scl::WIN(m_btnCashier.get())))
        scl::WIN(m_btnCashier.get())->destroyWindow();
    // The corner made anew (the skin loaded again, another language) opens as the earlier one was.
    const auto* earlier = dynamic_cast<const CCashierButtonPanel*>(m_cashierButtonPanel);
    // The state is copied into plain values before destroyPanel runs, and the lambda captures
    // those values. Holding on to the earlier pointer instead would mean reading a destroyed
    // panel.
    const bool expanded = earlier != nullptr && earlier->isExpanded();
    const bool userToggled = earlier != nullptr && earlier->isUserToggled();
    // Tells a replaced corner from a first one. At the first creation there is nothing to hand
    // over, and calling takeState with two false values would overwrite the state the new panel
    // starts with.
    const bool carry = earlier != nullptr;
    destroyPanel(m_cashierButtonPanel);
    if (IMainLobbyFactory* factory = mainLobbyFactory())
        m_cashierButtonPanel = createPanel(
            this,
            [this, factory, carry, expanded, userToggled]
            {
                gui::IPokerPanel* panel = factory->createCashierButtonPanel(*this);
                if (auto* corner = dynamic_cast<CCashierButtonPanel*>(panel); corner != nullptr && carry)
                    corner->takeState(expanded, userToggled);
                return panel;
            },
            false, true);
    if (m_cashierButtonPanel)
    {
        scl::WIN(m_cashierButtonPanel)->showWindow(true);
        return;
    }
    loadButton(40105, "/btn_cashier", 0x0B, CStringUtf8(), *m_btnCashier);
    scl::WIN(m_btnCashier.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-cashier"));
}

// Records in the control's tag that the skin itself hid this label. updatePlayerInfo shows only
// untagged labels, so the skin's choice survives a login. Call it right after loading the label:
// once clearPlayerInfo has hidden labels, the two reasons for being hidden can no longer be told
// apart.
void CMainLobby::markHiddenLabel(scl::IStatic& label)
{
    if (plHasWindow(scl::WIN(&label)) && scl::WIN(&label)->isHidden())
        scl::WIN(&label)->setCtrlTag("H");
}

// The fixed controls are listed in tables and loaded by one loop each. Controls that only some
// skins have, such as the filtered money and the balance pairs, are loaded after a node check, and
// the currency rows have a method of their own.
void CMainLobby::loadPlayerArea()
{
    const QCursor hand(Qt::PointingHandCursor);
    const struct
    {
        const char* path;
        // A pointer to member, so that one loop can fill different fields of the lobby. The field
        // must already hold a control object, because the loop dereferences it and loads the skin
        // into it.
        CStaticPtr CMainLobby::*member;
        int id;
        unsigned flags;
        const char* text;
        bool cursor;
        // Set for the money labels that a skin may hide for good; see markHiddenLabel.
        bool mark;
    } statics[] = {
        {"/player-avatar", &CMainLobby::m_stPlayerAvatar, 40128, 0x40, nullptr, true, false},
        {"/st-player-info-image", &CMainLobby::m_stPlayerInfoImage, -1, 0x40, nullptr, true, false},
        {"/st-avatar-mask", &CMainLobby::m_stAvatarMask, -1, 0, nullptr, false, false},
        {"/player-nick", &CMainLobby::m_stPlayerNick, 40132, 0, nullptr, false, false},
        {"/player-rating-img-label", &CMainLobby::m_stPlayerRatingImgLabel, 40131, 0, nullptr, true, false},
        {"/player-rating-label", &CMainLobby::m_stPlayerRatingLabel, 40129, 0,
         "dlg.mainlobby.player-rating-label", true, false},
        {"/player-rating-txt", &CMainLobby::m_stPlayerRatingTxt, 40130, 0, nullptr, true, false},
        {"/player-level-label", &CMainLobby::m_stPlayerLevelLabel, 40133, 0,
         "dlg.mainlobby.player-level-label", true, false},
        {"/player-level-txt", &CMainLobby::m_stPlayerLevelTxt, 40134, 0, nullptr, false, false},
        {"/player-play-money-label", &CMainLobby::m_stPlayerPlayMoneyLabel, 40135, 0,
         "dlg.mainlobby.player-play-money-label", false, true},
        {"/player-play-money", &CMainLobby::m_stPlayerPlayMoney, 40136, 0, nullptr, false, false},
        {"/player-real-money-label", &CMainLobby::m_stPlayerRealMoneyLabel, 40137, 0,
         "dlg.mainlobby.player-real-money-label", false, true},
        {"/player-real-money", &CMainLobby::m_stPlayerRealMoney, 40138, 0, nullptr, false, false},
        {"/player-custom-money1-label", &CMainLobby::m_stPlayerCustomMoney1Label, 40139, 0,
         "dlg.mainlobby.player-custom-money1-label", false, true},
        {"/player-custom-money1", &CMainLobby::m_stPlayerCustomMoney1, 40140, 0, nullptr, false, false},
        {"/player-custom-money2-label", &CMainLobby::m_stPlayerCustomMoney2Label, 40141, 0,
         "dlg.mainlobby.player-custom-money2-label", false, true},
        {"/player-custom-money2", &CMainLobby::m_stPlayerCustomMoney2, 40142, 0, nullptr, false, false}};
    for (const auto& s : statics)
    {
        scl::IStatic& control = *(this->*s.member);
        loadStatic(s.id, s.path, s.flags, CStringUtf8(), control);
        if (s.text)
            scl::WIN(&control)->setText(gui::CSkinLS::getText(s.text));
        if (s.cursor)
            scl::WIN(&control)->setCursor(hand);
        if (s.mark)
            markHiddenLabel(control);
        // The rating images and texts are loaded once, when the loop reaches the rating text's
        // entry. updatePlayerInfo takes the text, the picture and the tooltip from m_playerRating.
        if (s.member == &CMainLobby::m_stPlayerRatingTxt)
            m_playerRating.load(resLoader(), skinPath() + "/player-rating-img");
    }
    // The label's node decides for the pair: without it the value is not loaded either.
    if (hasNode("/player-filtered-money-label"))
    {
        loadStatic(40200, "/player-filtered-money-label", 0, CStringUtf8(), *m_stPlayerFilteredMoneyLabel);
        markHiddenLabel(*m_stPlayerFilteredMoneyLabel);
        loadStatic(40201, "/player-filtered-money", 0, CStringUtf8(), *m_stPlayerFilteredMoney);
    }
    loadCurrencyRows();
    const struct
    {
        // The node whose presence decides whether the pair is loaded. It is not the label's in
        // every entry: the in-game pair tests its value node.
        const char* guard;
        const char* labelPath;
        CStaticPtr CMainLobby::*label;
        int labelId;
        const char* valuePath;
        CStaticPtr CMainLobby::*value;
        int valueId;
    } balances[] = {{"/player-balance-total-label", "/player-balance-total-label",
                     &CMainLobby::m_stPlayerBalanceTotalLabel, 40203, "/player-balance-total",
                     &CMainLobby::m_stPlayerBalanceTotal, 40204},
                    {"/player-balance-ingame", "/player-balance-ingame-label",
                     &CMainLobby::m_stPlayerBalanceIngameLabel, 40205, "/player-balance-ingame",
                     &CMainLobby::m_stPlayerBalanceIngame, 40206},
                    {"/player-balance-available-label", "/player-balance-available-label",
                     &CMainLobby::m_stPlayerBalanceAvailableLabel, 40207, "/player-balance-available",
                     &CMainLobby::m_stPlayerBalanceAvailable, 40208}};
    for (const auto& b : balances)
    {
        if (!hasNode(b.guard))
            continue;
        loadStatic(b.labelId, b.labelPath, 0, CStringUtf8(), *(this->*b.label));
        loadStatic(b.valueId, b.valuePath, 0, CStringUtf8(), *(this->*b.value));
    }
}

// Builds one caption and value pair for each money type the skin lists under its money controls.
// The rows come in the order of kLobbyMoneyTypes, whatever the order in the skin.
void CMainLobby::loadCurrencyRows()
{
    // This flag picks between two displays: while it is false the currency rows replace the fixed
    // money controls, and updatePlayerInfo and updateCurrencyBalanceRows both go by it.
    m_noMoneyControls = !hasNode("/player-money-controls");
    if (m_noMoneyControls)
        return;
    // The rows own their controls, so clearing the list also destroys the controls of the previous
    // load. Keep no raw pointer to a row's caption or value across a reload.
    m_currencyBalanceRows.clear();
    IMainLobbyManager* manager = mainLobbyManager();
    for (char type : kLobbyMoneyTypes)
    {
        // The type is a single character, so it is made into a one-letter string first: 'R' gives
        // "/player-money-controls/money[type=R]".
        const CStringUtf8 node =
            "/player-money-controls/money[type=" + CStringUtf8(std::string(1, type).c_str()) + "]";
        if (!hasNode(node))
            continue;
        const CStringUtf8 fullName = manager ? manager->currencyFullName(type) : CStringUtf8();
        auto row = std::make_unique<CCurrencyRow>();
        row->moneyType = type;
        row->caption.reset(scl::IStatic::createInstance(0, nullptr));
        row->value.reset(scl::IStatic::createInstance(0, nullptr));
        resLoader().loadStatic(this, -1, skinPath() + node + "/caption", 0, CStringUtf8(), *row->caption);
        resLoader().loadStatic(this, -1, skinPath() + node + "/value", 0, CStringUtf8(), *row->value);
        scl::CTRL(row->caption.get())->setToolTip(fullName);
        scl::CTRL(row->value.get())->setToolTip(fullName);
        // The row is stored only after both controls are loaded. If a load throws, the unfinished
        // row is freed and the list holds complete rows only, which the update code relies on when
        // it uses caption and value unchecked.
        m_currencyBalanceRows.push_back(std::move(row));
    }
}

void CMainLobby::loadBanners()
{
    createBanner(this, 10941, skinPath() + "/banner_one");
    createSecondBanner(this, 10942, skinPath() + "/banner_two");
    static const char* const paths[] = {"/banner_info", "/banner1", "/banner2", "/banner3", "/banner4"};
    // The index picks both the path and the control id: i = 2 loads "/banner2" with id 10945.
    // m_banners must not have more entries than paths, or the loop reads past the array.
    for (size_t i = 0; i < m_banners.size(); ++i)
    {
        // The try block sits inside the loop, so a banner with faulty skin data is passed over and
        // the ones after it still load.
        try
        {
            if (!hasNode(paths[i]))
                continue;
            resLoader().loadBanner(this, 10943 + static_cast<int>(i), skinPath() + paths[i], 0,
                                   *m_banners[i]);
            // The page is requested only for a banner that really got a window from the skin.
            if (IMainLobbyManager* manager = mainLobbyManager();
                manager && plHasWindow(scl::WIN(m_banners[i].get())))
                manager->loadBannerPage(m_banners[i].get());
        }
        catch (const EXmlException&)
        {
        }
    }
}

// The jackpot has two forms: a panel from the factory or, when none is created, a background and a
// label from the skin. The old panel is destroyed first, so a reload starts anew.
void CMainLobby::loadJackpot()
{
    destroyPanel(m_jackpotPanel);
    if (IMainLobbyFactory* factory = mainLobbyFactory())
        m_jackpotPanel = createPanel(
            this, [this, factory] { return factory->createJackpotPanel(*this); }, false, true);
    if (m_jackpotPanel)
    {
        // An earlier load may have left the plain controls on screen. Their windows go now, or
        // they would show together with the panel.
        for (scl::IStatic* s : {m_stJackpotLabel.get(), m_stJackpotBackground.get()})
            if (plHasWindow(scl::WIN(s)))
                scl::WIN(s)->destroyWindow();
        return;
    }
    // The box names what its amount is: the caption rides on the background.
    const CStringUtf8 caption = gui::CSkinLS::hasText("dlg.mainlobby.jackpot-caption")
                                    ? gui::CSkinLS::getText("dlg.mainlobby.jackpot-caption")
                                    : CStringUtf8();
    loadStatic(10952, "/jackpot-background", 0, caption, *m_stJackpotBackground);
    loadStatic(10953, "/jackpot-label", 0, CStringUtf8(), *m_stJackpotLabel);
}

// Buttons are numbered from 0 to 10 and must follow each other without a gap, because the first
// missing number ends the loop. With 0, 1 and 3 in the skin, button 3 is not loaded.
void CMainLobby::loadWebButtons()
{
    if (!hasNode("/web-buttons"))
        return;
    m_webButtons.clear();
    for (uint32_t num = 0; num <= 10; ++num)
    {
        const CStringUtf8 path =
            skinPath() + "/web-buttons/button[num=" + CStringUtf8::fromUInt32(num, 10) + "]";
        try
        {
            // A missing number leaves by the same way as a button that fails to load: the handler
            // below ends the loop, and the buttons stored so far remain.
            if (!resLoader().hasNode(path))
                throw lum::base::xml::EXmlNullNode();
            auto web = std::make_unique<CWebButton>();
            web->urlKey = resLoader().getAttributeValue(path, "url-key");
            const CStringUtf8 textId = resLoader().getAttributeValue(path, "text");
            web->button.reset(scl::IButton::createInstance(0, this));
            // The control id follows the number, so button 0 gets 12851 and button 10 gets 12861.
            resLoader().loadButton(this, 12851 + static_cast<int>(num), path, 0,
                                   textId.empty() ? CStringUtf8() : gui::CSkinLS::getText(textId),
                                   *web->button, CStringUtf8());
            m_webButtons.push_back(std::move(web));
        }
        catch (const EXmlException&)
        {
            break;
        }
    }
}

// Finds a player control by its id among those that have a window, and gives null when none
// matches. The info image and the avatar mask are both loaded with -1, so that value does not
// identify a control.
scl::IStatic* CMainLobby::playerStatic(int ctrlId) const
{
    for (const CStaticPtr* s : playerStaticMembers())
        if (plHasWindow(scl::WIN(s->get())) && scl::WIN(s->get())->ctrlID() == ctrlId)
            return s->get();
    return nullptr;
}

} // namespace Poker::forms

namespace Poker::forms
{

namespace
{

void plShow(const std::unique_ptr<scl::IStatic>& control, bool show)
{
    if (plHasWindow(scl::WIN(control.get())))
        scl::WIN(control.get())->showWindow(show);
}

void plText(const std::unique_ptr<scl::IStatic>& control, const CStringUtf8& text)
{
    if (plHasWindow(scl::WIN(control.get())))
        scl::WIN(control.get())->setText(text);
}

// A label the skin did not hide at load (its tag is empty).
bool plUntagged(const std::unique_ptr<scl::IStatic>& control)
{
    return plHasWindow(scl::WIN(control.get())) && scl::WIN(control.get())->ctrlTag().empty();
}

CStringUtf8 plFunds(int64_t amount, int32_t moneyType)
{
    return utils::formatFunds(amount, moneyType, true, true);
}

} // namespace

// Switches the fixed money controls as a group, so that they can give way to the currency rows. It
// ignores the "H" tag, so showing through it would also bring up labels the skin hid.
void CMainLobby::showFixedMoneyRows(bool show)
{
    for (const CStaticPtr* s :
         {&m_stPlayerPlayMoney, &m_stPlayerPlayMoneyLabel, &m_stPlayerRealMoney, &m_stPlayerRealMoneyLabel,
          &m_stPlayerCustomMoney1, &m_stPlayerCustomMoney1Label, &m_stPlayerCustomMoney2,
          &m_stPlayerCustomMoney2Label})
        plShow(*s, show);
    const std::pair<const CStaticPtr*, const CStaticPtr*> pairs[] = {
        {&m_stPlayerFilteredMoneyLabel, &m_stPlayerFilteredMoney},
        {&m_stPlayerBalanceTotalLabel, &m_stPlayerBalanceTotal},
        {&m_stPlayerBalanceIngameLabel, &m_stPlayerBalanceIngame},
        {&m_stPlayerBalanceAvailableLabel, &m_stPlayerBalanceAvailable}};
    // The label stands for its pair: when the skin gave it no window, the value is left untouched
    // too.
    for (const auto& [label, value] : pairs)
        if (plHasWindow(scl::WIN(label->get())))
        {
            plShow(*label, show);
            plShow(*value, show);
        }
}

void CMainLobby::updateCurrencyBalanceRows()
{
    IMainLobbyModel* model = lobbyModel();
    if (!model || m_noMoneyControls)
        return;
    IMainLobbyManager* manager = mainLobbyManager();
    for (const auto& row : m_currencyBalanceRows)
    {
        // The currency's full name, else the skin's label of the money type.
        const CStringUtf8 name = manager ? manager->currencyFullName(row->moneyType) : CStringUtf8();
        const char* label = row->moneyType == 'P'   ? "dlg.mainlobby.player-play-money-label"
                            : row->moneyType == 'R' ? "dlg.mainlobby.player-real-money-label"
                            : row->moneyType == 'A' ? "dlg.mainlobby.player-custom-money1-label"
                                                    : "dlg.mainlobby.player-custom-money2-label";
        // A known full name gets a colon here, so "Euro" shows as "Euro:". The skin's text is used
        // as it stands.
        scl::WIN(row->caption.get())->setText(name.empty() ? gui::CSkinLS::getText(label) : name + ":");
        scl::WIN(row->value.get())->setText(plFunds(model->money(row->moneyType), row->moneyType));
        // For real money the tooltip becomes the converted amount, in place of the full name set
        // when the row was loaded. It is renewed with every update because it depends on the
        // balance.
        if (row->moneyType == 'R')
            scl::CTRL(row->value.get())->setToolTip(convertedMoneyText(model->money('R')));
    }
}

// The logged-out state. Labels, pictures and balance lines are hidden, while the nick, level,
// rating and fixed money values are only emptied. That is why updatePlayerInfo need not show those
// values again and just sets their text.
void CMainLobby::clearPlayerInfo()
{
    for (const CStaticPtr* s : {&m_stPlayerNick, &m_stPlayerLevelTxt, &m_stPlayerRatingTxt})
        plText(*s, CStringUtf8());
    for (const CStaticPtr* s :
         {&m_stPlayerLevelLabel, &m_stPlayerRatingLabel, &m_stPlayerRatingImgLabel, &m_stPlayerAvatar,
          &m_stPlayerInfoImage, &m_stPlayerPlayMoneyLabel, &m_stPlayerRealMoneyLabel,
          &m_stPlayerCustomMoney1Label, &m_stPlayerCustomMoney2Label, &m_stPlayerFilteredMoneyLabel,
          &m_stPlayerBalanceTotalLabel, &m_stPlayerBalanceTotal, &m_stPlayerBalanceIngameLabel,
          &m_stPlayerBalanceIngame, &m_stPlayerBalanceAvailableLabel, &m_stPlayerBalanceAvailable})
        plShow(*s, false);
    for (const auto& row : m_currencyBalanceRows)
    {
        scl::WIN(row->caption.get())->showWindow(false);
        scl::WIN(row->value.get())->showWindow(false);
    }
    for (const CStaticPtr* s : {&m_stPlayerPlayMoney, &m_stPlayerRealMoney, &m_stPlayerCustomMoney1,
                                &m_stPlayerCustomMoney2, &m_stPlayerFilteredMoney})
        plText(*s, CStringUtf8());
    // Hiding the avatar is not enough: its image is dropped too, so the next player to log in does
    // not briefly see the last one's picture.
    if (plHasWindow(scl::WIN(m_stPlayerAvatar.get())))
    {
        m_stPlayerAvatar->images().clear();
        m_stPlayerAvatar->updateStateImage();
    }
    for (const CButtonPtr* b : {&m_btnOffers, &m_btnWallet, &m_btnNotifications})
        if (plHasWindow(scl::WIN(b->get())) && scl::WIN(b->get())->isVisible())
            scl::WIN(b->get())->showWindow(false);
}

// Refreshes the whole player area from the model and can be called at any time: without a model or
// a login it clears the area instead. Visibility is settled first, then the texts, and the avatar
// last.
void CMainLobby::updatePlayerInfo()
{
    IMainLobbyModel* model = lobbyModel();
    if (!model || !model->isLoggedIn())
    {
        clearPlayerInfo();
        return;
    }
    IMainLobbyManager* manager = mainLobbyManager();
    plShow(m_stPlayerAvatar, true);
    plShow(m_stPlayerInfoImage, true);
    for (const CStaticPtr* s :
         {&m_stPlayerPlayMoneyLabel, &m_stPlayerRealMoneyLabel, &m_stPlayerCustomMoney1Label,
          &m_stPlayerCustomMoney2Label, &m_stPlayerFilteredMoneyLabel, &m_stPlayerBalanceTotalLabel,
          &m_stPlayerBalanceIngameLabel, &m_stPlayerBalanceAvailableLabel, &m_stPlayerBalanceTotal,
          &m_stPlayerBalanceIngame, &m_stPlayerBalanceAvailable})
        if (plUntagged(*s))
            plShow(*s, true);
    // This must follow the loop above, which has just shown the fixed labels. With currency rows
    // in the skin they are hidden again here; in the opposite order both displays would be
    // visible.
    if (!m_noMoneyControls)
    {
        showFixedMoneyRows(false);
        updateCurrencyBalanceRows();
        for (const auto& row : m_currencyBalanceRows)
        {
            scl::WIN(row->caption.get())->showWindow(true);
            scl::WIN(row->value.get())->showWindow(true);
        }
    }
    CStringUtf8 name = model->playerName();
    if (gui::CSkinLS::hasText("dlg.mainlobby.player-nick-label"))
        name = lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.mainlobby.player-nick-label"), name);
    plText(m_stPlayerNick, name);
    plShow(m_stPlayerLevelLabel, true);
    // The room names its levels in English: the skin's text of a known level shows instead.
    const CStringUtf8 level = model->playerLevelText();
    // Turns the level's name into a text id: " Gold Star " becomes "gold-star" and is looked up as
    // "dlg.mainlobby.player-level.gold-star". A level the skin has no text for shows as the model
    // gives it.
    QString levelKey = QString::fromUtf8(level.c_str()).trimmed().toLower();
    levelKey.replace(QLatin1Char(' '), QLatin1Char('-'));
    const CStringUtf8 levelTextId("dlg.mainlobby.player-level." + CStringUtf8(levelKey.toUtf8().constData()));
    plText(m_stPlayerLevelTxt, !levelKey.isEmpty() && gui::CSkinLS::hasText(levelTextId)
                                   ? gui::CSkinLS::getText(levelTextId)
                                   : level);
    const int32_t vip = model->vipStatus();
    // The status counts from 1 and the colours from 0, so status 3 takes the colour at index 2. A
    // status above the number of colours keeps the font the control already has.
    if (vip >= 1 && static_cast<size_t>(vip) <= m_ratingColors.size() &&
        plHasWindow(scl::WIN(m_stPlayerRatingTxt.get())))
    {
        scl::CFont font = scl::WIN(m_stPlayerRatingTxt.get())->font();
        font.setColor(m_ratingColors[static_cast<size_t>(vip - 1)]);
        scl::WIN(m_stPlayerRatingTxt.get())->setFont(font);
    }
    // Below status 1 the player has no rating: the text is emptied here, and its label and picture
    // are hidden in the next lines.
    plText(m_stPlayerRatingTxt, vip >= 1 ? m_playerRating.ratingText(vip, -1, this) : CStringUtf8());
    plShow(m_stPlayerRatingLabel, vip >= 1);
    plShow(m_stPlayerRatingImgLabel, vip >= 1);
    if (vip >= 1 && m_playerRating.isValid() && plHasWindow(scl::WIN(m_stPlayerRatingImgLabel.get())))
    {
        m_stPlayerRatingImgLabel->images().loadImage(m_playerRating.getImage(vip, -1), 1, 1);
        m_stPlayerRatingImgLabel->updateStateImage();
        scl::CTRL(m_stPlayerRatingImgLabel.get())->setToolTip(m_playerRating.ratingText(vip, -1, this));
    }
    // The fixed rows, the filtered money and the balance.
    plText(m_stPlayerPlayMoney, plFunds(model->money('P'), 'P'));
    const CStringUtf8 playName = manager ? manager->currencyFullName('P') : CStringUtf8();
    plText(m_stPlayerPlayMoneyLabel, playName.empty()
                                         ? gui::CSkinLS::getText("dlg.mainlobby.player-play-money-label")
                                         : playName + ":");
    plText(m_stPlayerRealMoney, model->realMoneyText());
    plText(m_stPlayerCustomMoney1, plFunds(model->money('A'), 'A'));
    plText(m_stPlayerCustomMoney2, plFunds(model->money('B'), 'B'));
    const utils::TTFilter* filter = isPokerLobby() ? viewFilter() : nullptr;
    // The filtered money follows the money type of the current view's filter, but only in the
    // poker lobby. When there is no filter, or its type is '_' or 0, the player's default type is
    // used, for these controls and for the balance lines below.
    int32_t money = filter ? filter->m_moneyType : model->defaultMoneyType();
    if (money == '_' || money == 0)
        money = model->defaultMoneyType();
    const CStringUtf8 fullName = manager ? manager->currencyFullName(money) : CStringUtf8();
    // Without a full name the label would be a bare colon, so the pair is updated only when the
    // name is known.
    if (plHasWindow(scl::WIN(m_stPlayerFilteredMoneyLabel.get())) && !fullName.empty())
    {
        plText(m_stPlayerFilteredMoneyLabel, fullName + ":");
        plText(m_stPlayerFilteredMoney, plFunds(model->money(money), money));
    }
    if (plHasWindow(scl::WIN(m_stPlayerBalanceTotalLabel.get())))
    {
        const std::tuple<const char*, const CStaticPtr*, const CStaticPtr*, int64_t> lines[] = {
            {"dlg.mainlobby.player-balance-total-label", &m_stPlayerBalanceTotalLabel,
             &m_stPlayerBalanceTotal, model->moneyAtTables(money) + model->money(money)},
            {"dlg.mainlobby.player-balance-ingame-label", &m_stPlayerBalanceIngameLabel,
             &m_stPlayerBalanceIngame, model->moneyAtTables(money)},
            {"dlg.mainlobby.player-balance-available-label", &m_stPlayerBalanceAvailableLabel,
             &m_stPlayerBalanceAvailable, model->money(money)}};
        for (const auto& [text, label, value, amount] : lines)
            if (gui::CSkinLS::hasText(text))
            {
                plText(*label, gui::CSkinLS::getText(text));
                plText(*value, plFunds(amount, money));
            }
    }
    // The cached avatar at once; the downloader is asked for a newer file.
    scl::CImage avatar;
    // The nick is drawn onto the picture whenever the player's own avatar is not shown: with the
    // default avatar, and also when the avatar is known but its image fails to load.
    bool drawNick = true;
    if (const uint32_t avatarId = model->avatarId(); gui::hasAvatar(avatarId))
    {
        drawNick = !gui::loadAvatarImage(avatarId, avatar, resLoader());
        requestAvatarDownload(*model, avatarId);
    }
    else
        gui::loadDefaultAvatar(avatar, resLoader());
    showAvatar(avatar, drawNick);
    for (const CButtonPtr* b : {&m_btnOffers, &m_btnWallet, &m_btnNotifications})
        if (plHasWindow(scl::WIN(b->get())) && !scl::WIN(b->get())->isVisible())
            scl::WIN(b->get())->showWindow(true);
}

// The picture goes through showMaskedAvatar, which is given the mask control and a callback that
// can still draw on the image. The callback asks the model for the name when it runs, and draws
// with an empty name if the model is gone.
void CMainLobby::showAvatar(const scl::CImage& image, bool drawNick)
{
    if (!m_stPlayerAvatar)
        return;
    showMaskedAvatar(*m_stPlayerAvatar, m_stAvatarMask.get(), image,
                     [this, drawNick](scl::CImage& shown)
                     {
                         if (!drawNick)
                             return;
                         IMainLobbyModel* model = lobbyModel();
                         gui::drawNickAvatar(shown, model ? model->playerName() : CStringUtf8(),
                                             skinPath() + "/player-avatar", resLoader());
                     });
}

void CMainLobby::ownAvatarDownloaded(uint32_t avatarId)
{
    IMainLobbyModel* model = lobbyModel();
    scl::CImage avatar;
    // A download can end after the player has logged out or chosen another avatar, so the id must
    // still be the current one. The image is loaded last in the condition, only once the other
    // tests have passed, and the nick is not drawn over it.
    if (model == nullptr || !model->isLoggedIn() || avatarId == 0 || avatarId != model->avatarId() ||
        !gui::loadAvatarImage(avatarId, avatar, resLoader()))
        return;
    showAvatar(avatar, false);
}

// Clicks do nothing until the player is logged in. The avatar and the info image act alike, and
// after them only the real, play and filtered money controls react; a click on any other control
// is ignored.
void CMainLobby::staticClicked(scl::IStatic* control)
{
    IMainLobbyModel* model = lobbyModel();
    IMainLobbyManager* manager = mainLobbyManager();
    if (!control || !model || !model->isLoggedIn() || !manager)
        return;
    // The avatar opens the avatar choice when the player's level allows changing it.
    if (control == m_stPlayerAvatar.get() || control == m_stPlayerInfoImage.get())
    {
        if (manager->allowChangeAvatar())
            openLobbyForm(IMainLobbyFactory::formAvatarManager);
        else
            showInformation(gui::CSkinLS::getText("dlg.mainlobby.avatar-not-allowed"), "Kav Poker");
        return;
    }
    for (const CStaticPtr* s :
         {&m_stPlayerRealMoneyLabel, &m_stPlayerRealMoney, &m_stPlayerPlayMoney, &m_stPlayerPlayMoneyLabel,
          &m_stPlayerFilteredMoney, &m_stPlayerFilteredMoneyLabel})
        if (s->get() == control)
        {
            manager->openEndpoint("BalanceURL");
            return;
        }
}

} // namespace Poker::forms
