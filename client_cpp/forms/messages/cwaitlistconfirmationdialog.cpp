#include "forms/messages/cwaitlistconfirmationdialog.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/messages/messageformsservices.h"
#include "gui/ui/popups.h"
#include "lum/base/conversions.h"

#include <exception>
#include <memory>

namespace Poker::forms
{

using lum::base::CStringUtf8;

CWaitListConfirmationDialog::CWaitListConfirmationDialog(cdm::IClientSessionState* dataModel,
                                                         cc::CNotificationPump* pump, int timeout,
                                                         uint32_t tableId, int seatIndex)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true), m_session(dataModel), m_timeout(timeout),
      m_tableId(tableId), m_seatIndex(seatIndex),
      m_startTime(IMessageFormsServices::of(dataModel).steadyMicroseconds()), m_btnYes(this, false, false),
      m_btnNo(this, false, false)
{
    gui::registerPopUp(this);
}

CWaitListConfirmationDialog::~CWaitListConfirmationDialog()
{
    gui::unregisterPopUp(this);
    destroyWindow();
}

CWaitListConfirmationDialog* CWaitListConfirmationDialog::open(cdm::IClientSessionState* dataModel,
                                                               cc::CNotificationPump* pump, int timeout,
                                                               uint32_t tableId, int seatIndex)
{
    auto* dialog = new CWaitListConfirmationDialog(dataModel, pump, timeout, tableId, seatIndex);
    dialog->createTopLevelForm(nullptr);
    if (!dialog->isWindow())
        return nullptr;
    dialog->centerOnScreen();
    dialog->showWindowModal();
    return dialog;
}

gui::CResLoader& CWaitListConfirmationDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CWaitListConfirmationDialog::stringBundle() const
{
    return clientStrings();
}

void CWaitListConfirmationDialog::destroyWindow()
{
    for (scl::IWindow* control :
         std::initializer_list<scl::IWindow*>{&m_stCaption, &m_stInfo, &m_stTimeout, &m_btnYes, &m_btnNo})
        if (control->isWindow())
            control->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

void CWaitListConfirmationDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    const CStringUtf8 caption = getText("dlg.wait-list-confirmation.seat-reserved.caption");
    setText(caption);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (loader.hasNode(path + "/label_caption"))
        loader.loadStatic(this, -1, path + "/label_caption", 0, caption, m_stCaption);
    const CStringUtf8 name = IMessageFormsServices::of(m_session).tableName(m_tableId);
    loader.loadStatic(
        this, kInfoId, path + "/label_info", 0,
        lum::base::formatPlaceholders(getText("dlg.wait-list-confirmation.seat-reserved.lbl-info"), name),
        m_stInfo);
    m_stInfo.setWordWrap(true);
    loader.loadStatic(this, kTimeoutId, path + "/label_timeout", 0, CStringUtf8(), m_stTimeout);
    loader.loadButton(this, 1, path + "/btn_ok", 3, getText("dlg.wait-list-confirmation.btn-yes"), m_btnYes);
    loader.loadButton(this, 0, path + "/btn_cancel", 3, getText("dlg.wait-list-confirmation.btn-no"),
                      m_btnNo);
}

void CWaitListConfirmationDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        showWarning(getText(e.what()), "Kav Poker");
        closeForm(0);
        return;
    }
    updateCountdown();
    if (isWindow())
        setTimer(kCountdownTimer, 1000, true);
}

void CWaitListConfirmationDialog::updateCountdown()
{
    const int64_t elapsed = IMessageFormsServices::of(m_session).steadyMicroseconds() - m_startTime;
    const int64_t remaining = int64_t(m_timeout) - elapsed / 1000000;
    if (remaining < 0)
    {
        closeForm(0);
        return;
    }
    if (m_stTimeout.isWindow())
        m_stTimeout.setText(lum::base::formatPlaceholders(getText("dlg.wait-list-confirmation.time"),
                                                          CStringUtf8::fromInt64(remaining)));
}

void CWaitListConfirmationDialog::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer->id() == kCountdownTimer)
    {
        updateCountdown();
        return;
    }
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

void CWaitListConfirmationDialog::buttonClicked(scl::IButton* button)
{
    if (button == &m_btnYes || button == &m_btnNo)
        closeDialog(scl::WIN(button)->ctrlID());
}

void CWaitListConfirmationDialog::formClosed(int result)
{
    if (!m_answered)
    {
        // One answer per offer, however the form closes.
        m_answered = true;
        killTimer(kCountdownTimer);
        auto answer = std::make_unique<cdm::CNotification>(kAnswerKind);
        answer->setObjectId(m_tableId);
        answer->setIntParam(m_seatIndex);
        if (result == 1)
            answer->setTag("OK");
        IMessageFormsServices::of(m_session).pushNotification(std::move(answer));
    }
    gui::CWidgetPokerDialog::formClosed(result);
}

} // namespace Poker::forms
