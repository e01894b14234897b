// The lobby's player area, its embedded and corner panels, banners, jackpot and web buttons.

#include "forms/mainlobby/cmainlobby.h"

#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/eexception.h"

#include <QCursor>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;

namespace
{

// The money types a skin may give a row to, in their own order ("T" and "_" never get one).
const char kLobbyMoneyTypes[] = {'P', 'R', 'A', 'C', 'D'};

bool plHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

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
    if (!m_walletPanel)
        m_walletPanel = createPanel(
            this, [this, factory] { return factory->createWalletPanel(*this); }, false, false);
    else
        resLoader().loadControl(this, -1, 0, m_walletPanel);
}

void CMainLobby::loadCashier()
{
    if (plHasWindow(scl::WIN(m_btnCashier.get())))
        scl::WIN(m_btnCashier.get())->destroyWindow();
    destroyPanel(m_cashierButtonPanel);
    if (IMainLobbyFactory* factory = mainLobbyFactory())
        m_cashierButtonPanel = createPanel(
            this, [this, factory] { return factory->createCashierButtonPanel(*this); }, false, true);
    if (m_cashierButtonPanel)
    {
        scl::WIN(m_cashierButtonPanel)->showWindow(true);
        return;
    }
    loadButton(40105, "/btn_cashier", 0x0B, CStringUtf8(), *m_btnCashier);
    scl::WIN(m_btnCashier.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-cashier"));
}

void CMainLobby::markHiddenLabel(scl::IStatic& label)
{
    if (plHasWindow(scl::WIN(&label)) && scl::WIN(&label)->isHidden())
        scl::WIN(&label)->setCtrlTag("H");
}

void CMainLobby::loadPlayerArea()
{
    const QCursor hand(Qt::PointingHandCursor);
    const struct
    {
        const char* path;
        CStaticPtr CMainLobby::*member;
        int id;
        unsigned flags;
        const char* text;
        bool cursor;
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
        if (s.member == &CMainLobby::m_stPlayerRatingTxt)
            m_playerRating.load(resLoader(), skinPath() + "/player-rating-img");
    }
    if (hasNode("/player-filtered-money-label"))
    {
        loadStatic(40200, "/player-filtered-money-label", 0, CStringUtf8(), *m_stPlayerFilteredMoneyLabel);
        markHiddenLabel(*m_stPlayerFilteredMoneyLabel);
        loadStatic(40201, "/player-filtered-money", 0, CStringUtf8(), *m_stPlayerFilteredMoney);
    }
    loadCurrencyRows();
    const struct
    {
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

void CMainLobby::loadCurrencyRows()
{
    m_noMoneyControls = !hasNode("/player-money-controls");
    if (m_noMoneyControls)
        return;
    m_currencyBalanceRows.clear();
    IMainLobbyManager* manager = mainLobbyManager();
    for (char type : kLobbyMoneyTypes)
    {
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
        m_currencyBalanceRows.push_back(std::move(row));
    }
}

void CMainLobby::loadBanners()
{
    createBanner(this, 10941, skinPath() + "/banner_one");
    createSecondBanner(this, 10942, skinPath() + "/banner_two");
    static const char* const paths[] = {"/banner_info", "/banner1", "/banner2", "/banner3", "/banner4"};
    for (size_t i = 0; i < m_banners.size(); ++i)
    {
        try
        {
            if (!hasNode(paths[i]))
                continue;
            resLoader().loadBanner(this, 10943 + static_cast<int>(i), skinPath() + paths[i], 0,
                                   *m_banners[i]);
            if (IMainLobbyManager* manager = mainLobbyManager();
                manager && plHasWindow(scl::WIN(m_banners[i].get())))
                manager->loadBannerPage(m_banners[i].get());
        }
        catch (const EXmlException&)
        {
        }
    }
}

void CMainLobby::loadJackpot()
{
    destroyPanel(m_jackpotPanel);
    if (IMainLobbyFactory* factory = mainLobbyFactory())
        m_jackpotPanel = createPanel(
            this, [this, factory] { return factory->createJackpotPanel(*this); }, false, true);
    if (m_jackpotPanel)
    {
        for (scl::IStatic* s : {m_stJackpotLabel.get(), m_stJackpotBackground.get()})
            if (plHasWindow(scl::WIN(s)))
                scl::WIN(s)->destroyWindow();
        return;
    }
    loadStatic(10952, "/jackpot-background", 0, CStringUtf8(), *m_stJackpotBackground);
    loadStatic(10953, "/jackpot-label", 0, CStringUtf8(), *m_stJackpotLabel);
}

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
            if (!resLoader().hasNode(path))
                throw lum::base::xml::EXmlNullNode();
            auto web = std::make_unique<CWebButton>();
            web->urlKey = resLoader().getAttributeValue(path, "url-key");
            const CStringUtf8 textId = resLoader().getAttributeValue(path, "text");
            web->button.reset(scl::IButton::createInstance(0, this));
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

scl::IStatic* CMainLobby::playerStatic(int ctrlId) const
{
    for (const CStaticPtr* s : playerStaticMembers())
        if (plHasWindow(scl::WIN(s->get())) && scl::WIN(s->get())->ctrlID() == ctrlId)
            return s->get();
    return nullptr;
}

} // namespace Poker::forms
