/*
 * Shows the player's VIP status, this month's points and one row for each level of the room's rate
 * table. LoadSkin builds the controls and fits the number of rows to the table; updateStatus then
 * fills in texts and images from the cashier services and the loaded rating. The same refresh runs
 * after initialisation and when the account or VIP data changes, so no figures are stored in
 * between. Losing the login closes the dialog.
 */
#include "forms/cashier/cvipstatusdialog.h"

#include "cdm/cnotification.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/login/logincontrols.h"
#include "forms/web/webformsservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kVipButtonStyle = 9;
// Kind 75: the player's VIP data changed.
constexpr int kVipStatusChanged = 75;

// Takes minor units of the points currency, as balance() and the level lines deliver them.
CStringUtf8 vipPoints(int64_t amount)
{
    return utils::formatFunds(amount, CVipStatusDialog::kPointsMoneyType, true, true, false);
}

} // namespace

CVipStatusDialog::CVipStatusDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CCashierDialog(dataModel, pump), m_stCurrentCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stCurrentStatus(scl::IStatic::createInstance(0, nullptr)),
      m_stCurrentImage(scl::IStatic::createInstance(0, nullptr)),
      m_stThisMonthCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stThisMonth(scl::IStatic::createInstance(0, nullptr)),
      m_lnkInfo(scl::IHyperLink::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this))
{
}

// The window goes while the controls and rows it refers to are still alive, ahead of the members'
// own destruction.
CVipStatusDialog::~CVipStatusDialog()
{
    destroyWindow();
}

void CVipStatusDialog::InitDialog()
{
    // Only capacity is set aside; the rows themselves are created in LoadSkin.
    m_rows.reserve(cashierFormsServices().vipLevels().size());
    if (!initGuarded())
        return;
    updateStatus();
}

// Can run again on a dialog already filled: existing rows are reused, missing ones added and
// surplus ones removed. Status and row texts are loaded empty, and the closing updateStatus fills
// them.
void CVipStatusDialog::LoadSkin()
{
    CCashierDialog::LoadSkin();
    setText(getText("dlg.vip-status.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The image is optional but the names are loaded either way, so a skin without it still shows
    // the status in words.
    if (loader.hasNode(path + "/vip_statuses_img"))
        m_rating.load(loader, path + "/vip_statuses_img");
    m_rating.loadTexts(*this);
    loader.loadStatic(this, -1, path + "/st_current_vip_status_caption", 0,
                      getText("dlg.vip-status.st-current-vip-status-caption"), *m_stCurrentCaption);
    loader.loadStatic(this, -1, path + "/st_current_vip_status", 0, CStringUtf8(), *m_stCurrentStatus);
    loader.loadStatic(this, -1, path + "/st_current_vip_status_img", 0, CStringUtf8(), *m_stCurrentImage);
    loader.loadStatic(this, -1, path + "/st_this_month_caption", 0,
                      getText("dlg.vip-status.st-this-month-caption"), *m_stThisMonthCaption);
    loader.loadStatic(this, -1, path + "/st_this_month", 0, CStringUtf8(), *m_stThisMonth);
    const std::vector<CVipLevel> levels = cashierFormsServices().vipLevels();
    // Skin nodes count from 1 and m_rows from 0: level row 3 loads "/st_vip_status3" into
    // m_rows[2].
    for (size_t n = 1; n <= levels.size(); ++n)
    {
        if (m_rows.size() < n)
            m_rows.emplace_back(scl::IStatic::createInstance(0, nullptr),
                                scl::IStatic::createInstance(0, nullptr));
        const CStringUtf8 number = CStringUtf8::fromUInt32(uint32_t(n));
        // A skin with fewer rows than the room's table shows the first ones.
        if (loader.hasNode(path + "/st_vip_status" + number))
            loader.loadStatic(this, -1, path + "/st_vip_status" + number, 0, CStringUtf8(),
                              *m_rows[n - 1].first);
        if (loader.hasNode(path + "/st_vip_status" + number + "_info"))
            loader.loadStatic(this, -1, path + "/st_vip_status" + number + "_info", 0, CStringUtf8(),
                              *m_rows[n - 1].second);
    }
    // If an earlier load made six rows and the table now has four levels, the sixth and then the
    // fifth go. Each control is destroyed before its owner is popped.
    while (m_rows.size() > levels.size())
    {
        destroyControl(scl::WIN(m_rows.back().first.get()));
        destroyControl(scl::WIN(m_rows.back().second.get()));
        m_rows.pop_back();
    }
    loader.loadHyperLink(this, kInfoLinkId, path + "/lnk_info", 0,
                         getText("dlg.vip-status.btn-buy-cgp.lnk-info"), *m_lnkInfo);
    loader.loadButton(this, 0, path + "/btn_close", kVipButtonStyle, getText("common-string.button.close"),
                      *m_btnClose);
    updateStatus();
}

// Reads everything afresh from the services, so it can be called at any time; without a window it
// does nothing.
void CVipStatusDialog::updateStatus()
{
    if (!isWindow())
        return;
    ICashierFormsServices& services = cashierFormsServices();
    const int32_t status = services.vipStatus();
    const std::vector<CStringUtf8>& names = m_rating.names();
    // Level 0, negative levels and those past the end of the list give an empty name. With seven
    // names, levels 1 to 6 have one.
    const auto nameOf = [&names](int64_t level)
    { return level > 0 && size_t(level) < names.size() ? names[size_t(level)] : CStringUtf8(); };
    // Without rows and columns there is no image to cut a status picture from, so images and their
    // tooltips are left out below.
    const bool images = m_rating.images().rows() > 0 && m_rating.images().cols() > 0;
    // Without a VIP status of the rate table the player's own level names where he stands.
    const CStringUtf8 current = nameOf(status);
    scl::WIN(m_stCurrentStatus.get())->setText(current.empty() ? services.playerLevelName() : current);
    if (images)
    {
        m_stCurrentImage->images().loadImage(m_rating.getImage(status, -1), 1, 1);
        m_stCurrentImage->updateStateImage();
        scl::CTRL(m_stCurrentImage.get())->setToolTip(nameOf(status));
    }
    const int64_t earned = services.balance(kPointsMoneyType);
    scl::WIN(m_stThisMonth.get())
        ->setText(lum::base::formatPlaceholders(getText("dlg.vip-status.st-this-month"), vipPoints(earned)));
    const std::vector<CVipLevel> levels = services.vipLevels();
    // The number of minor units in one point, rounded to an integer, for the arithmetic in
    // vipLevelLine.
    const int64_t multiplier = Poker::roundHalfUp(Poker::toMinorUnits(kPointsMoneyType, 1.0));
    // The same for every row, so it is worked out once before the loop.
    const CStringUtf8 monthEnd = formatDate(vipMonthEnd(services.utcNow()), "d/MMM/yy");
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        // The table may have become shorter since the skin was loaded: with six rows and four
        // levels, rows five and six are blanked. Levels beyond the existing rows get no line until
        // LoadSkin runs again.
        if (row >= levels.size())
        {
            scl::WIN(m_rows[row].first.get())->setText(CStringUtf8());
            scl::WIN(m_rows[row].second.get())->setText(CStringUtf8());
            continue;
        }
        const CVipLevel& level = levels[row];
        if (images)
        {
            m_rows[row].first->images().loadImage(m_rating.getImage(int(level.level), -1), 1, 1);
            m_rows[row].first->updateStateImage();
            scl::CTRL(m_rows[row].first.get())->setToolTip(nameOf(level.level));
        }
        // The kind decides how the text is filled: points still needed take amount, month end and
        // rate, a level reached takes the amount alone, and other kinds show their text unchanged.
        const CVipLevelLine line = vipLevelLine(level, status, earned, multiplier);
        CStringUtf8 text = getText(line.textId());
        if (line.kind == CVipLevelLine::pointsNeeded)
            text = lum::base::formatPlaceholders(text, vipPoints(line.amount), monthEnd,
                                                 services.playerRateText(level.name));
        else if (line.kind == CVipLevelLine::levelReached)
            text = lum::base::formatPlaceholders(text, vipPoints(line.amount));
        scl::WIN(m_rows[row].second.get())->setText(text);
        // A long line (German names the points, the date and the level) takes the row's second line.
        m_rows[row].second->setWordWrap(true);
    }
}

// An empty address opens nothing, and the click counts as handled in either case.
bool CVipStatusDialog::hyperLinkClicked(scl::IHyperLink* sender)
{
    if (sender && scl::WIN(sender)->ctrlID() == kInfoLinkId)
    {
        const CStringUtf8 url = webFormsServices().endpointUrl("VIPStatusInfoURL");
        if (!url.empty())
            scl::openUrlInBrowser(url);
    }
    return true;
}

void CVipStatusDialog::queueNotification(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    scl::IWindow* window = dialogWindow();
    // closeDialog below may destroy the window; the guard turns null then and the base class is
    // not called on it.
    QPointer<QObject> guard(window ? window->qObject() : nullptr);
    const int kind = notification->kind();
    // Both kinds can change figures shown here, so either one triggers a full refresh. A change of
    // authorization closes the dialog only if the player is no longer logged in.
    if (kind == cdm::CNotification::ntAccountUpdated || kind == kVipStatusChanged)
        updateStatus();
    else if (kind == cdm::CNotification::ntAuthorizationStateUpdated && !cashierFormsServices().isLoggedIn())
        closeDialog(0);
    if (guard && isWindow())
        CCashierDialog::queueNotification(notification);
}

} // namespace Poker::forms
