#include "forms/cashier/ctransferrealmoneyconfirmationdialog.h"
#include "forms/cashier/ctransferrealmoneydialog.h"

#include "cdm/cnotification.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/support/supportformsservices.h"
#include "forms/web/webformsservices.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/pokerformatter.h"

#include <QApplication>
#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kConfirmButtonStyle = 9;
constexpr int kConfirmNickSearch = 288;

struct CConfirmStatic
{
    const char* node;
    const char* text; // null: none
};
const CConfirmStatic kConfirmStatics[] = {
    {"/lbl-question", "dlg.transfer-real-money-confirmation.lbl-question"},
    {"/lbl-amount-cap", "dlg.transfer-real-money-confirmation.lbl-amount-cap"},
    {"/lbl-amount", nullptr},
    {"/lbl-player-info-cap", "dlg.transfer-real-money-confirmation.lbl-player-info-cap"},
    {"/lbl-player-info", nullptr},
    {"/lbl-warning-img", nullptr},
    {"/lbl-warning-cap", "dlg.transfer-real-money-confirmation.lbl-warning-cap"},
    {"/lbl-warning", "dlg.transfer-real-money-confirmation.lbl-warning"},
    {"/lbl-first-deposit-bonus-warning",
     "dlg.transfer-real-money-confirmation.lbl-first-deposit-bonus-warning"},
};

} // namespace

CTransferRealMoneyConfirmationDialog::CTransferRealMoneyConfirmationDialog(
    cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, const CPlayerInfoLight& recipient,
    int64_t amount, const CStringUtf8& notes)
    : CCashierDialog(dataModel, pump), m_recipient(recipient), m_amount(amount), m_notes(notes),
      m_lnkFirstDeposit(scl::IHyperLink::createInstance(0, this)),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this)),
      m_stAvatarFrame(scl::IStatic::createInstance(0, nullptr)),
      m_stAvatar(scl::IStatic::createInstance(0, nullptr))
{
    for (auto& control : m_statics)
        control.reset(scl::IStatic::createInstance(0, nullptr));
}

CTransferRealMoneyConfirmationDialog::~CTransferRealMoneyConfirmationDialog()
{
    if (m_pendingCheck)
        cashierFormsServices().cancelHttpRequests(this);
    endCheck();
    destroyWindow();
}

CStringUtf8 CTransferRealMoneyConfirmationDialog::playerInfoText() const
{
    return lum::base::formatPlaceholders(getText("dlg.transfer-real-money-confirmation.lbl-player-info"),
                                         m_recipient.m_nick, CStringUtf8())
        .trimmed();
}

CStringUtf8 CTransferRealMoneyConfirmationDialog::amountText() const
{
    // The fee goes on top of the amount: the player confirms all that leaves his balance.
    const int64_t fee =
        CTransferRealMoneyDialog::transferFeeOf(m_amount, cashierFormsServices().transferFee());
    const auto funds = [](int64_t amount) { return utils::formatFunds(amount, 'R', true, true, false); };
    if (fee <= 0)
        return lum::base::formatPlaceholders(getText("dlg.transfer-real-money-confirmation.lbl-amount"),
                                             funds(m_amount));
    return lum::base::formatPlaceholders(getText("dlg.transfer-real-money-confirmation.lbl-amount-with-fee"),
                                         funds(m_amount), funds(fee), funds(m_amount + fee));
}

void CTransferRealMoneyConfirmationDialog::LoadSkin()
{
    CCashierDialog::LoadSkin();
    setText(getText("dlg.transfer-real-money-confirmation.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (int i = 0; i < kStaticCount; ++i)
    {
        CStringUtf8 text = kConfirmStatics[i].text ? getText(kConfirmStatics[i].text) : CStringUtf8();
        if (i == kAmount)
            text = amountText();
        else if (i == kPlayerInfo)
            text = playerInfoText();
        if (loader.hasNode(path + kConfirmStatics[i].node))
            loader.loadStatic(this, -1, path + kConfirmStatics[i].node, 0, text, *m_statics[i]);
    }
    wrapText(m_statics[kWarning].get());
    wrapText(m_statics[kFirstDepositWarning].get());
    if (loader.hasNode(path + "/hl_first-deposit-bonus"))
    {
        loader.loadHyperLink(this, -1, path + "/hl_first-deposit-bonus", 0,
                             getText("dlg.transfer-real-money-confirmation.lnk-first-deposit-bonus-text"),
                             *m_lnkFirstDeposit);
        m_lnkFirstDeposit->setLink(
            getText("dlg.transfer-real-money-confirmation.lnk-first-deposit-bonus-text"),
            getText("dlg.transfer-real-money-confirmation.lnk-first-deposit-bonus-url"));
    }
    loader.loadButton(this, 1, path + "/btn_ok", kConfirmButtonStyle, getText("common-string.button.ok"),
                      *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", kConfirmButtonStyle,
                      getText("common-string.button.cancel"), *m_btnCancel);
    if (loader.hasNode(path + "/lbl-avatar-frame"))
        loader.loadStatic(this, -1, path + "/lbl-avatar-frame", 0, CStringUtf8(), *m_stAvatarFrame);
    if (loader.hasNode(path + "/lbl-avatar"))
        loader.loadStatic(this, -1, path + "/lbl-avatar", 0, CStringUtf8(), *m_stAvatar);
    m_avatarMask = scl::CImage();
    if (loader.hasNode(path + "/img-avatar-mask"))
        loader.loadImage(path + "/img-avatar-mask", m_avatarMask, "img", CStringUtf8());
}

void CTransferRealMoneyConfirmationDialog::InitDialog()
{
    if (!initGuarded())
        return;
    scl::WIN(firstDepositWarning())->showWindow(false);
    scl::WIN(m_lnkFirstDeposit.get())->showWindow(false);
    const CStringUtf8 url = webFormsServices().endpointUrl("FirstDepositBonusURL");
    scl::WIN(m_btnOk.get())->setEnabled(url.empty());
    if (!url.empty())
    {
        const CStringUtf8 address = webFormsServices().getWebUrl(url);
        if (!address.empty())
        {
            m_pendingCheck = cashierFormsServices().startHttpGet(address, this);
            if (m_pendingCheck)
            {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                m_waitCursor = true;
            }
        }
    }
    if (m_recipient.m_avatar != 0)
    {
        loadAvatar();
        supportFormsServices().queueAvatarRequested(m_recipient.m_avatar);
        drawAvatar();
    }
    if (!m_recipient.m_nick.empty() && m_recipient.m_id == 0)
        cashierFormsServices().requestPlayersByPartOfNick(
            m_recipient.m_nick, static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CTransferRealMoneyConfirmationDialog::endCheck()
{
    m_pendingCheck = nullptr;
    if (m_waitCursor)
    {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
}

bool CTransferRealMoneyConfirmationDialog::formMayClose()
{
    if (m_pendingCheck)
    {
        cashierFormsServices().cancelHttpRequests(this);
        // A cancelled check that reports nothing still gives the cursor back.
        endCheck();
    }
    return true;
}

void CTransferRealMoneyConfirmationDialog::networkRequestComplete(cc::CNetworkClient* /*client*/,
                                                                  const cc::CNetworkRequest* request,
                                                                  bool success, const CStringUtf8& text)
{
    if (!m_pendingCheck || request != m_pendingCheck)
        return;
    endCheck();
    if (!isWindow())
        return;
    if (!success)
    {
        // The player sees why OK stays disabled.
        scl::IWindow* warning = scl::WIN(this->warning());
        if (warning->isWindow())
        {
            warning->setText(getText("error-message.operation-failed"));
            wrapText(this->warning());
        }
        return;
    }
    scl::WIN(m_btnOk.get())->setEnabled(true);
    if (text == "1")
    {
        scl::WIN(firstDepositWarning())->showWindow(true);
        scl::WIN(m_lnkFirstDeposit.get())->showWindow(true);
    }
}

void CTransferRealMoneyConfirmationDialog::loadAvatar()
{
    m_avatarImage = scl::CImage();
    const CStringUtf8 path = supportFormsServices().avatarCachePath(m_recipient.m_avatar);
    if (!path.empty())
        m_avatarImage.load(path);
    if (m_avatarImage.isEmpty() || !m_avatarImage.isLoaded())
    {
        m_avatarImage = scl::CImage();
        const CStringUtf8 node = skinPath() + "/img-avatar-default";
        if (resLoader().hasNode(node))
            resLoader().loadImage(node, m_avatarImage, "img", CStringUtf8());
    }
}

void CTransferRealMoneyConfirmationDialog::drawAvatar()
{
    scl::IWindow* target = scl::WIN(m_stAvatar.get());
    if (!target->isWindow() || m_avatarImage.isEmpty())
        return;
    const scl::CPosition client = target->clientRect();
    scl::CImage scaled;
    m_avatarImage.scaled(std::max(1, client.width), std::max(1, client.height), scaled);
    if (!m_avatarMask.isEmpty())
    {
        scl::CImage masked;
        scaled.applyMask(m_avatarMask, masked);
        scaled = masked;
    }
    m_stAvatar->images().loadImage(scaled, 1, 1);
    m_stAvatar->updateStateImage();
    target->updateContent();
}

void CTransferRealMoneyConfirmationDialog::queueNotification(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    scl::IWindow* window = dialogWindow();
    QPointer<QObject> guard(window ? window->qObject() : nullptr);
    const int kind = notification->kind();
    if ((kind == cdm::CNotification::ntAvatarDownloaded ||
         kind == cdm::CNotification::ntAvatarDownloadFailed) &&
        m_recipient.m_avatar != 0 && notification->getObjectId() == m_recipient.m_avatar)
    {
        loadAvatar();
        drawAvatar();
    }
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    if (kind == cdm::CNotification::ntResponse && reply && request &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this) &&
        request->typeId() == kConfirmNickSearch && reply->type().name() == "PlayerInfoLightList")
    {
        const auto& players = reply->elements<CPlayerInfoLight>("players");
        for (size_t i = 0; i < players.count(); ++i)
            if (players.at(i).m_nick == m_recipient.m_nick)
            {
                m_recipient.m_id = players.at(i).m_id;
                m_recipient.m_avatar = players.at(i).m_avatar;
                break;
            }
        if (m_recipient.m_id != 0 && scl::WIN(playerInfo())->isWindow())
            scl::WIN(playerInfo())->setText(playerInfoText());
    }
    if (guard && isWindow())
        CCashierDialog::queueNotification(notification);
}

} // namespace Poker::forms
