#include "forms/mainlobby/clobbybannerpanels.h"

#include "gui/base/cresloader.h"
#include "scl/base/sclqstring.h"
#include "scl/base/scltimer.h"
#include "scl/ui/ibanner.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The text as it stands inside a double-quoted string of the page's script.
CStringUtf8 lobbyBannerScriptString(const CStringUtf8& text)
{
    QString escaped = scl::toQString(scl::IBanner::escapeForScript(scl::toQString(text)));
    return scl::fromQString(escaped.replace(QStringLiteral("</"), QStringLiteral("<\\/")));
}

} // namespace

// --- the game-type banner -------------------------------------------------------------------------

CGameTypeBannerPanel::CGameTypeBannerPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                           const CStringUtf8& skinPath)
    : CWidgetBanneredPanel(dataModel, pump, skinPath, false, nullptr, CStringUtf8(), nullptr, CStringUtf8())
{
    // The lobby destroys the banner through the dialog framework; closing never deletes it.
    m_deleteOnClose = false;
}

bool CGameTypeBannerPanel::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    if (CWidgetBanneredPanel::webViewCustomCommandIssued(banner, command))
        return true;
    return m_commandsTo != nullptr && m_commandsTo->webViewCustomCommandIssued(banner, command);
}

CGameTypeBannerPanel::~CGameTypeBannerPanel() = default;

void CGameTypeBannerPanel::setPanelType(const CStringUtf8& type)
{
    setValue(m_panelType, type, m_panelTypeTimerId);
}

void CGameTypeBannerPanel::setJackPot(const CStringUtf8& amount)
{
    setValue(m_jackPot, amount, m_jackPotTimerId);
}

void CGameTypeBannerPanel::setValue(CStringUtf8& value, const CStringUtf8& text, int timerId)
{
    if (text == value)
        return;
    value = text;
    // Without a window the skin loading schedules the push; a running timer sends the newest text.
    if (!isWindow() || findTimer(timerId) != nullptr)
        return;
    setTimer(timerId, kSetMs, true);
    if (scl::CTimer* timer = findTimer(timerId))
        onTimerFired(timer);
}

void CGameTypeBannerPanel::LoadSkin()
{
    CWidgetBanneredPanel::LoadSkin();
    if (!m_panelType.empty())
        setTimer(m_panelTypeTimerId, kFirstPushMs, true);
    if (!m_jackPot.empty())
        setTimer(m_jackPotTimerId, kFirstPushMs, true);
}

void CGameTypeBannerPanel::onTimerFired(scl::CTimer* timer)
{
    const int id = timer->id();
    if (id != m_panelTypeTimerId && id != m_jackPotTimerId)
    {
        CWidgetBanneredPanel::onTimerFired(timer);
        return;
    }
    pushValue(id);
}

void CGameTypeBannerPanel::pushValue(int timerId)
{
    // The running timer fires again once the push under way has its answer.
    if (m_pushing)
        return;
    const bool panelType = timerId == m_panelTypeTimerId;
    killTimer(timerId);
    const CStringUtf8 name = panelType ? "SetPanelType" : "SetJackPot";
    // The page is called once it has loaded and defines the function: the default page the
    // banner shows before the room's page, or a page still loading, is asked again later. The
    // check and the call run in one evaluation, so a page replaced in between never takes the call.
    if (!bannerWindowExists())
        loadBanner();
    const auto found = scriptTemplates().find(name);
    // A page of the skin's own (a typed banner) is not told what the skin has no script for.
    if (isWindow() && found == scriptTemplates().end())
        return;
    CStringUtf8 script;
    if (m_banner == nullptr || found == scriptTemplates().end() ||
        !formatScript(found->second, {lobbyBannerScriptString(panelType ? m_panelType : m_jackPot)}, script))
    {
        setTimer(timerId, kRetryMs, true);
        return;
    }
    m_pushing = true;
    const std::weak_ptr<bool> alive = m_alive;
    const CStringUtf8 answer =
        m_banner->evaluateJavaScript("if (typeof " + name + " === 'function') { " + script + " }");
    if (alive.expired())
        return;
    m_pushing = false;
    // A page not loaded yet or a page that returns nothing: again later.
    if (answer.empty())
        setTimer(timerId, kRetryMs, true);
}

// --- the promotions and rewards views ------------------------------------------------------------

CPromotionsBannerPanel::CPromotionsBannerPanel(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, const CStringUtf8& skinPath)
    : CWidgetBanneredPanel(dataModel, pump, skinPath, false, nullptr, CStringUtf8(), nullptr, CStringUtf8())
{
    // The lobby owns both views as members.
    m_deleteOnClose = false;
}

CPromotionsBannerPanel::~CPromotionsBannerPanel() = default;

bool CPromotionsBannerPanel::hasBanner()
{
    return !resLoader().hasNode(skinPath() + "/img");
}

void CPromotionsBannerPanel::showWindowImmediately(bool show)
{
    CWidgetBanneredPanel::showWindowImmediately(show);
    if (show && !bannerWindowExists())
        loadBanner();
}

} // namespace Poker::forms
