/*
 * Shows a player's VIP standing from three sources: the skin gives the layout, m_rating the level
 * names and pictures, and the cashier services the status, the points and the level table.
 * LoadSkin gives the controls their windows and fits the number of level rows to the table.
 * refresh then asks the services again and rewrites the live texts, so the panel keeps no copy of
 * the player's data. Notifications either lead back to refresh or close the panel after a logout.
 */
#include "forms/responsiblegaming/cvipstatuspanel.h"

#include "cdm/cnotification.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/cashier/vipstatuslogic.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/login/logincontrols.h"
#include "forms/web/webformsservices.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "scl/ui/icontrol.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The balance lookup, the formatter and the conversion to minor units are all given this code, so
// they have to agree on it.
constexpr int32_t kVipPoints = 'A';
// Kind 75: the player's options (with the VIP data) were applied.
constexpr int kVipPanelOptionsApplied = 75;

// Takes the amount on the scale services.balance() returns; callers pass a balance on without
// converting it.
CStringUtf8 vipPanelPoints(int64_t amount)
{
    return utils::formatFunds(amount, kVipPoints, true, true, false);
}

} // namespace

// The controls exist as objects from here on but get their windows in LoadSkin, which is why later
// code tests isWindow(). Of them, the link and the button are given this panel as listener.
CVipStatusPanel::CVipStatusPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump)
    : gui::CWidgetPokerPanel(session, pump, nullptr, false),
      m_stCurrentCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stCurrentStatus(scl::IStatic::createInstance(0, nullptr)),
      m_stCurrentImage(scl::IStatic::createInstance(0, nullptr)),
      m_stThisMonthCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stThisMonth(scl::IStatic::createInstance(0, nullptr)),
      m_stStatusesCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stStatusesInfo(scl::IStatic::createInstance(0, nullptr)),
      m_lnkInfo(scl::IHyperLink::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this))
{
    // The host form owns the panel.
    m_deleteOnClose = false;
}

CVipStatusPanel::~CVipStatusPanel()
{
    // Inside a destructor the virtual call resolves to this class's version, which still finds the
    // label and control members alive. The base destructor could no longer reach it.
    destroyWindow();
}

gui::CResLoader& CVipStatusPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CVipStatusPanel::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CVipStatusPanel::captionText() const
{
    return gui::CSkinLS::getText("dlg.vip-status.st-caption");
}

void CVipStatusPanel::InitDialog()
{
    m_levelLabels.reserve(cashierFormsServices().vipLevels().size());
    // The base start runs inside startOrClose; on false the steps below are skipped, since they
    // expect a started panel.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); }))
        return;
    updateData(false);
    EnableControls();
    refresh();
}

void CVipStatusPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Has to come before the refresh at the end, which takes the level names and pictures from
    // m_rating.
    m_rating.load(loader, path + "/vip_statuses_img");
    m_rating.loadTexts(*this);
    loader.loadStatic(this, -1, path + "/st_current_vip_status_caption", 0,
                      gui::CSkinLS::getText("dlg.vip-status.st-current-vip-status-caption"),
                      *m_stCurrentCaption);
    loader.loadStatic(this, -1, path + "/st_current_vip_status", 0, CStringUtf8(), *m_stCurrentStatus);
    loader.loadStatic(this, -1, path + "/st_current_vip_status_img", 0, CStringUtf8(), *m_stCurrentImage);
    loader.loadStatic(this, -1, path + "/st_this_month_caption", 0,
                      gui::CSkinLS::getText("dlg.vip-status.st-this-month-caption"), *m_stThisMonthCaption);
    loader.loadStatic(this, -1, path + "/st_this_month", 0, CStringUtf8(), *m_stThisMonth);
    // The caption and the info text are optional in a skin. Without its node a control gets no
    // window, and refresh checks the info text for that before writing to it.
    if (loader.hasNode(path + "/st_vip_statuses_caption"))
        loader.loadStatic(this, -1, path + "/st_vip_statuses_caption", 0,
                          gui::CSkinLS::getText("dlg.vip-status.st-vip-statuses-caption"),
                          *m_stStatusesCaption);
    if (loader.hasNode(path + "/st_vip_statuses_info"))
        loader.loadStatic(this, -1, path + "/st_vip_statuses_info", 0, CStringUtf8(), *m_stStatusesInfo);
    const size_t levels = cashierFormsServices().vipLevels().size();
    // The skin counts levels from 1 and the vector from 0: level 1 uses the nodes st_vip_status1
    // and st_vip_status1_info and the pair at index 0.
    for (size_t n = 1; n <= levels; ++n)
    {
        // On a repeated load the existing pairs are used again, and new ones are added just for
        // levels beyond them.
        if (m_levelLabels.size() < n)
            m_levelLabels.emplace_back(scl::IStatic::createInstance(0, nullptr),
                                       scl::IStatic::createInstance(0, nullptr));
        const CStringUtf8 number = CStringUtf8::fromUInt32(uint32_t(n));
        loader.loadStatic(this, -1, path + "/st_vip_status" + number, 0, CStringUtf8(),
                          *m_levelLabels[n - 1].first);
        loader.loadStatic(this, -1, path + "/st_vip_status" + number + "_info", 0, CStringUtf8(),
                          *m_levelLabels[n - 1].second);
    }
    // Drops rows left from a longer table. With 7 rows and 5 levels, the pairs at index 6 and then
    // 5 lose their windows and are removed.
    while (m_levelLabels.size() > levels)
    {
        for (scl::IWindow* w :
             {scl::WIN(m_levelLabels.back().first.get()), scl::WIN(m_levelLabels.back().second.get())})
            if (w->isWindow())
                w->destroyWindow();
        m_levelLabels.pop_back();
    }
    loader.loadHyperLink(this, kInfoLinkId, path + "/lnk_info", 0,
                         gui::CSkinLS::getText("dlg.vip-status.btn-buy-cgp.lnk-info"), *m_lnkInfo);
    if (loader.hasNode(path + "/btn_close"))
        loader.loadButton(this, kCloseId, path + "/btn_close", 3, CStringUtf8(), *m_btnClose);
    // Several controls were loaded with an empty text; this fills them.
    refresh();
}

// Rewrites the texts and pictures from the services' present answers, so it can be called any
// number of times. Before the window exists it does nothing, and LoadSkin calls it again once the
// controls are there.
void CVipStatusPanel::refresh()
{
    if (!isWindow())
        return;
    ICashierFormsServices& services = cashierFormsServices();
    const int32_t status = services.vipStatus();
    const std::vector<CStringUtf8>& names = m_rating.names();
    // Names are indexed by the level itself. With 7 names, levels 1 to 6 have one, while 0, a
    // negative level and 7 or more give an empty text instead of reading outside the vector.
    const auto nameOf = [&names](int64_t level)
    { return level > 0 && size_t(level) < names.size() ? names[size_t(level)] : CStringUtf8(); };
    // A rate table without picture cells leaves the pictures and their tooltips untouched; the
    // texts are still written.
    const bool images = m_rating.images().rows() > 0 && m_rating.images().cols() > 0;
    // Without a VIP status of the rate table the player's own level names where he stands.
    const CStringUtf8 current = nameOf(status);
    scl::WIN(m_stCurrentStatus.get())->setText(current.empty() ? services.playerLevelName() : current);
    if (images)
    {
        // Level 0 has no picture: no cell lies below the first.
        m_stCurrentImage->images().loadImage(m_rating.getImage(status, -1), 1, 1);
        m_stCurrentImage->updateStateImage();
        scl::CTRL(m_stCurrentImage.get())->setToolTip(nameOf(status));
    }
    // One reading of the balance serves both the month's line and the level rows, so they cannot
    // disagree within a refresh.
    const int64_t earned = services.balance(kVipPoints);
    scl::WIN(m_stThisMonth.get())
        ->setText(lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.vip-status.st-this-month"),
                                                vipPanelPoints(earned)));
    const CStringUtf8 monthEnd = formatDate(vipMonthEnd(services.utcNow()), "d/MMM/yy");
    if (scl::WIN(m_stStatusesInfo.get())->isWindow())
        scl::WIN(m_stStatusesInfo.get())
            ->setText(lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.vip-status.st-vip-statuses-info"), monthEnd));
    const std::vector<CVipLevel> levels = services.vipLevels();
    // The minor units of one whole point, rounded to an integer. vipLevelLine gets it together
    // with the unconverted balance.
    const int64_t multiplier = Poker::roundHalfUp(Poker::toMinorUnits(kVipPoints, 1.0));
    for (size_t row = 0; row < m_levelLabels.size(); ++row)
    {
        scl::IStatic* image = m_levelLabels[row].first.get();
        scl::IStatic* info = m_levelLabels[row].second.get();
        // Rows are made in LoadSkin, but the table is read afresh here and may have another
        // length. With 6 rows and 4 levels, rows 4 and 5 are blanked; with 8 levels, the last two
        // have no row until LoadSkin runs again.
        if (row >= levels.size())
        {
            scl::WIN(image)->setText(CStringUtf8());
            scl::WIN(info)->setText(CStringUtf8());
            continue;
        }
        const CVipLevel& level = levels[row];
        if (images)
        {
            // The picture and the name follow the entry's own level number, not its row, so the
            // table need not start at a given level or be free of gaps.
            image->images().loadImage(m_rating.getImage(int(level.level), -1), 1, 1);
            image->updateStateImage();
            scl::CTRL(image)->setToolTip(nameOf(level.level));
        }
        const CVipLevelLine line = vipLevelLine(level, status, earned, multiplier);
        // The kind of line decides both the text and its placeholders: points needed fills in
        // three values, level reached one, and the remaining kinds show their text as it is.
        CStringUtf8 text = gui::CSkinLS::getText(line.textId());
        if (line.kind == CVipLevelLine::pointsNeeded)
            text = lum::base::formatPlaceholders(text, vipPanelPoints(line.amount), monthEnd,
                                                 services.playerRateText(level.name));
        else if (line.kind == CVipLevelLine::levelReached)
            text = lum::base::formatPlaceholders(text, vipPanelPoints(line.amount));
        scl::WIN(info)->setText(text);
    }
}

void CVipStatusPanel::buttonClicked(scl::IButton* button)
{
    if (scl::WIN(button)->ctrlID() == kCloseId)
        closeForm(kCloseId);
}

bool CVipStatusPanel::hyperLinkClicked(scl::IHyperLink* sender)
{
    if (sender && scl::WIN(sender)->ctrlID() == kInfoLinkId)
    {
        const CStringUtf8 url = webFormsServices().endpointUrl("VIPStatusInfoURL");
        // Without a configured address the click has no effect.
        if (!url.empty())
            scl::openUrlInBrowser(url);
    }
    return true;
}

// Refreshing or closing can end in the destruction of this panel, so a guarded pointer to its
// QObject is taken before the notification is handled.
void CVipStatusPanel::queueNotification(const cdm::CNotification* notification)
{
    const bool hadWindow = isWindow();
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    const int kind = notification->kind();
    if (kind == cdm::CNotification::ntAccountUpdated || kind == kVipPanelOptionsApplied)
        refresh();
    else if (kind == cdm::CNotification::ntAuthorizationStateUpdated && !cashierFormsServices().isLoggedIn())
        closeForm(kCloseId);
    // The guard is tested before isWindow(), which may not be called on a deleted panel. A panel
    // that had no window from the start has an empty guard too, so hadWindow tells the two cases
    // apart and lets its notification go on to the base class.
    if (hadWindow && (guard.isNull() || !isWindow()))
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

// The children's windows go before the panel's own. The objects stay and each window is checked
// first, so a second call, such as the destructor's after a normal close, finds nothing left to
// destroy among them.
void CVipStatusPanel::destroyWindow()
{
    for (auto& pair : m_levelLabels)
        for (scl::IWindow* w : {scl::WIN(pair.first.get()), scl::WIN(pair.second.get())})
            if (w->isWindow())
                w->destroyWindow();
    for (scl::IWindow* w :
         {scl::WIN(m_stCurrentCaption.get()), scl::WIN(m_stCurrentStatus.get()),
          scl::WIN(m_stCurrentImage.get()), scl::WIN(m_stThisMonthCaption.get()),
          scl::WIN(m_stThisMonth.get()), scl::WIN(m_stStatusesCaption.get()),
          scl::WIN(m_stStatusesInfo.get()), scl::WIN(m_lnkInfo.get()), scl::WIN(m_btnClose.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

} // namespace Poker::forms
