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

#include <algorithm>
#include <chrono>

namespace Poker::forms
{

extern lum::base::logging::CLogger s_tableCommonLogger;

namespace
{

int64_t steadyNowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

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
    // The offer is about the street of the latest state; it opens over that street as drawn.
    std::unique_ptr<CClientGameStateBase> latest = m_dataHelper->drawingStateBase().clone();
    m_dataHelper->latestGameState(*latest);
    // A panel on its way out (its decision accepted) is no longer open: a new offer gets its own.
    if (CInsuranceMiniPanel* open = findInsurancePanel(*this))
    {
        // Again for the open panel's street: bought time, only the countdown starts again.
        if (open->offersStreet(latest->m_gameId, latest->m_desk.cards(0).size()))
        {
            open->restartCountdown(offer.m_timeout);
            return;
        }
        // The table went on to a later street without an answer: that offer is over.
        open->ClosePanel(0);
    }
    m_waitingOffer = CWaitingOffer{offer, latest->m_gameId, latest->m_desk.cards(0).size(), steadyNowUs()};
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    openWaitingOffer();
    if (!guard.isNull() && isWindow())
        moveToNextStep(false);
}

void CTableDialog::openWaitingOffer()
{
    if (!m_waitingOffer || !m_dataHelper)
        return;
    const CClientGameStateBase& drawn = m_dataHelper->drawingStateBase();
    const std::size_t board = drawn.m_desk.cards(0).size();
    const CWaitingOffer& waiting = *m_waitingOffer;
    if (drawn.m_gameId > waiting.gameId || (drawn.m_gameId == waiting.gameId && board > waiting.boardCards))
    {
        m_waitingOffer.reset(); // the table went on without it
        return;
    }
    if (drawn.m_gameId != waiting.gameId || board != waiting.boardCards || drawn.m_tablePauseType != 'I' ||
        m_dataHelper->isAnimating())
        return;
    Poker::CInsuranceOffer offer = waiting.offer;
    const int64_t waitedSec = (steadyNowUs() - waiting.receivedUs) / 1000000;
    offer.m_timeout = static_cast<uint32_t>(std::max<int64_t>(0, int64_t(offer.m_timeout) - waitedSec));
    m_waitingOffer.reset();
    const CTableWindowFactory& factory = tableWindowFactory();
    if (factory.insuranceOffer)
        factory.insuranceOffer(*this, offer);
    else
        LUM_LOG_WARN(s_tableCommonLogger, "No insurance panel in this program: the offer for table " +
                                              lum::base::CStringUtf8::fromUInt32(m_tableInfo.m_tableId) +
                                              " is not shown");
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
