// The poker window's share of the all-in insurance: the offer from the game server, the panel it
// opens and its re-creation after a skin load with the time left.
#include "forms/table/panels/cinsuranceminipanel.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "cdm/cnotification.h"
#include "lum/logging/clogger.h"
#include "records/table/cinsuranceoffer.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "table/cgamedatahelperbase.h"

#include <QPointer>

namespace Poker::forms
{

extern lum::base::logging::CLogger s_tableCommonLogger;

void CTableDialog::handleNotification(const cdm::CNotification* notification)
{
    const Poker::CMessage* message = notification->message();
    if (notification->kind() == cdm::CNotification::ntMessage && message != nullptr &&
        message->type().name() == "InsuranceOffer")
    {
        onInsuranceOffer(*message);
        return;
    }
    CTableDialogCommon::handleNotification(notification);
}

void CTableDialog::onInsuranceOffer(const Poker::CMessage& message)
{
    if (!m_dataHelper || message.get<unsigned int>("tableId") != m_tableInfo.m_tableId)
        return;
    const Poker::CInsuranceOffer offer = message.get<Poker::CInsuranceOffer>("offer");
    if (CInsuranceMiniPanel* open = findInsurancePanel(*this))
    {
        open->restartCountdown(offer.m_timeout);
        return;
    }
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const CTableWindowFactory& factory = tableWindowFactory();
    if (factory.insuranceOffer)
        factory.insuranceOffer(*this, offer);
    else
        LUM_LOG_WARN(s_tableCommonLogger, "No insurance panel in this program: the offer for table " +
                                              lum::base::CStringUtf8::fromUInt32(m_tableInfo.m_tableId) +
                                              " is not shown");
    if (!guard.isNull() && isWindow())
        moveToNextStep(false);
}

gui::IPokerPanel* CTableDialog::showInsurancePanel(const Poker::CInsuranceOffer& offer, bool full)
{
    return openInsurancePanel(*this, offer, full);
}

bool CTableDialog::reloadInsurancePanel(gui::IPokerPanel* panel)
{
    auto* insurance = dynamic_cast<CInsuranceMiniPanel*>(panel);
    if (insurance == nullptr)
        return false;
    const Poker::CInsuranceOffer offer = insurance->currentOffer();
    // The new panel takes the old one's place in the list; the old one goes (its window may be
    // gone with the skin, so nothing else would delete it). An offer whose time ran out goes only.
    if (offer.m_timeout > 0)
        showInsurancePanel(offer, insurance->panelKind() == "full");
    removePanel(panel);
    gui::IPokerDialog::destroyPanel(panel);
    return true;
}

} // namespace Poker::forms
