/*
 * Keeps the lobby's change-nick button in step with the server's answer on whether the player may
 * change the nick. attach() or a login sends the request, webServiceRequestComplete() stores the
 * reply and arms a timer, and the timer asks again until a change is allowed. The reply lives in
 * one static record shared by all processors, from which updateIndicator() paints the progress in
 * points onto the button's images. Logging out clears that record.
 */
#include "utils/ccanchangenickdataprocessor.h"

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "clientcore/web/cwebservicesrequestor.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "utils/formservices.h"

#include <cmath>

namespace Poker::utils
{

namespace
{

lum::base::logging::CLogger s_logger("Utils.ChangeNick");

const char* const kIntervalOption = "CanChangeNickRequestInterval";
constexpr int kDefaultIntervalSeconds = 300;

} // namespace

// The poll interval is read here, so it is set before a reply can start the timer. Nothing is
// requested or listened to until attach().
CCanChangeNickDataProcessor::CCanChangeNickDataProcessor(gui::IPokerDialog* owner, bool requestsEnabled,
                                                         cdm::IClientSessionState* session,
                                                         cc::CNotificationPump* pump,
                                                         cc::CWebServicesRequestor* requestor,
                                                         scl::IButtonEvents* buttonEvents,
                                                         std::unique_ptr<cc::ITimerDriver> timer)
    : m_notificationSink(session, pump, false), m_requestsEnabled(requestsEnabled), m_ownerDialog(owner),
      m_session(session), m_pump(pump), m_requestor(requestor), m_btnChangeNick(buttonEvents, false, false),
      m_timer(cc::timerDriverOr(std::move(timer)))
{
    reloadRequestInterval();
}

// The timer's callback captures this, so the timer must not outlive the object's use; listeners
// are removed for the same reason.
CCanChangeNickDataProcessor::~CCanChangeNickDataProcessor()
{
    detach();
    m_timer->stop();
}

// Created on the first call and kept until the program ends, so a button built later starts with
// what an earlier reply brought. A change through one processor is seen by the others, but their
// buttons are not repainted by it.
cc::CCanChangeNickInfo& CCanChangeNickDataProcessor::sharedInfo()
{
    static cc::CCanChangeNickInfo info;
    return info;
}

bool CCanChangeNickDataProcessor::isLoggedIn() const
{
    return m_session && m_session->isAuthorized();
}

void CCanChangeNickDataProcessor::attach()
{
    // Notifications are attached even when requests are off, so a logout still resets the button.
    if (m_session && m_pump)
        m_notificationSink.attachNotifications(this);
    if (!requestsOn())
        return;
    // The flag keeps a repeated attach() from registering the listener twice and tells detach()
    // whether there is one to remove.
    if (!m_listening)
    {
        m_requestor->addListener(this);
        m_listening = true;
    }
    // With a session that is already authorized there may be no further login notification to wait
    // for, so the first request goes out now.
    if (isLoggedIn())
        requestCanChangeNick();
}

void CCanChangeNickDataProcessor::detach()
{
    if (m_listening && m_requestor)
        m_requestor->removeListener(this);
    m_listening = false;
    m_notificationSink.detachNotifications();
}

void CCanChangeNickDataProcessor::loadChangeNickButton()
{
    // Cleared first, so that an early return or an exception leaves no pictures of a previous skin
    // behind; updateIndicator() paints nothing while these are empty.
    m_plainImages = scl::CImageMatrix();
    m_indicatorImages = scl::CImageMatrix();
    m_indicatorAlignment = kBottom;
    if (!m_ownerDialog)
        return;
    gui::CResLoader& loader = m_ownerDialog->resLoader();
    const lum::base::CStringUtf8 path = m_ownerDialog->skinPath() + "/btn-change-nick";
    try
    {
        loader.loadButton(m_ownerDialog->dialogWindow(), kButtonId, path, 11, lum::base::CStringUtf8(),
                          m_btnChangeNick, m_ownerDialog->getText("dlg.mainlobby.btn-change-nick"));
        scl::CImage indicator;
        if (loader.loadImage(path, indicator, "indicator", lum::base::CStringUtf8()) && !indicator.isEmpty())
        {
            // The unpainted images are kept because updateIndicator() overwrites the button's own;
            // each repaint starts from these, so the progress can also shrink.
            m_plainImages = m_btnChangeNick.images();
            // The indicator picture is cut into as many rows as the button has, one for each row
            // of button images.
            m_indicatorImages.loadImage(indicator, 1, std::max(1, m_plainImages.rows()));
            const lum::base::CStringUtf8 node = path + "/indicator";
            int value = 0;
            // "valign" is read only if "align" is absent. For both, 0 and 2 choose the two ends
            // and any other value keeps the default, the bottom.
            if (loader.getIntAttribute(node, "align", value))
            {
                if (value == 2)
                    m_indicatorAlignment = kRight;
                else if (value == 0)
                    m_indicatorAlignment = kLeft;
            }
            else if (loader.getIntAttribute(node, "valign", value))
            {
                if (value == 2)
                    m_indicatorAlignment = kBottom;
                else if (value == 0)
                    m_indicatorAlignment = kTop;
            }
            if (isLoggedIn())
                updateIndicator();
        }
        // The button becomes usable once any reply has been loaded, whether or not it allows a
        // change.
        if (m_btnChangeNick.isWindow())
            m_btnChangeNick.setEnabled(sharedInfo().loaded);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        // A skin without the button (or its parts) keeps what was built.
    }
}

void CCanChangeNickDataProcessor::requestCanChangeNick()
{
    if (!m_requestor)
        return;
    const cc::CWebServicesRequestResult sent = m_requestor->executeSimpleRequest(kRequestType, 0, 0);
    // An id of 0 means that nothing was sent and no reply will follow, so the reason goes into the
    // tooltip here.
    if (sent.requestId == 0)
    {
        LUM_LOG_WARN(s_logger, "the can-change-nick request cannot be sent");
        if (m_btnChangeNick.isWindow())
            m_btnChangeNick.setToolTip(sent.error);
    }
}

// Turns seconds into milliseconds: the default of 300 becomes 300000. A timer already running
// keeps its old interval; the new one applies from the next reply.
void CCanChangeNickDataProcessor::reloadRequestInterval()
{
    m_requestInterval = formServices().updateInterval(kIntervalOption, kDefaultIntervalSeconds) * 1000;
}

void CCanChangeNickDataProcessor::onAuthorizationStateChanged()
{
    if (!isLoggedIn())
    {
        if (m_requestsEnabled)
            m_timer->stop();
        // The record must be emptied before updateIndicator(), which then finds nothing loaded and
        // puts the plain images back. Otherwise the next player would see the points of the last
        // one.
        sharedInfo() = cc::CCanChangeNickInfo();
        updateIndicator();
    }
    else if (requestsOn())
        requestCanChangeNick();
}

void CCanChangeNickDataProcessor::queueNotification(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated)
        onAuthorizationStateChanged();
    else if (notification->kind() == cdm::CNotification::ntReady)
        reloadRequestInterval();
}

void CCanChangeNickDataProcessor::onPollTimer()
{
    // Makes the timer fire once per start; the next round is armed when the reply arrives, so the
    // interval counts from the reply.
    m_timer->stop();
    requestCanChangeNick();
}

void CCanChangeNickDataProcessor::webServiceRequestComplete(cc::CWebServicesRequestor*, int type, int,
                                                            bool succeeded,
                                                            const cc::CWebServicesDataItem& result)
{
    // The listener also hears of other request types. A completed nick change is handled like the
    // query, since its reply is read into the same record.
    if (type != kRequestType && type != kChangeRequestType)
        return;
    if (m_requestsEnabled)
    {
        // Armed before the outcome is looked at, so a failed request is repeated as well. Stopping
        // first replaces a poll that is still pending.
        m_timer->stop();
        m_timer->start(m_requestInterval, [this] { onPollTimer(); });
    }
    cc::CCanChangeNickInfo& info = sharedInfo();
    // The old values are copied because info refers to the shared record, which readFrom()
    // overwrites; the comparison below spares a repaint when the points are the same.
    const bool wasLoaded = info.loaded;
    const int required = info.requiredPoints;
    const int remaining = info.remainingPoints;
    if (succeeded)
    {
        info.readFrom(result);
        info.loaded = true;
        if (!wasLoaded || required != info.requiredPoints || remaining != info.remainingPoints)
            updateIndicator();
        // Once a change is allowed there is nothing left to wait for, so the poll armed above is
        // cancelled.
        if (m_requestsEnabled && info.canChange)
            m_timer->stop();
        if (m_btnChangeNick.isWindow())
            m_btnChangeNick.setEnabled(info.loaded);
        return;
    }
    // A failure does not touch data loaded earlier; its error text is shown only while there is
    // none.
    if (!info.loaded && !result.isEmpty() && m_btnChangeNick.isWindow())
        m_btnChangeNick.setToolTip(result.itemValue("error"));
}

void CCanChangeNickDataProcessor::updateIndicator()
{
    if (!m_btnChangeNick.isWindow())
        return;
    const cc::CCanChangeNickInfo& info = sharedInfo();
    scl::CImageMatrix& images = m_btnChangeNick.images();
    if (info.loaded)
    {
        if (!m_plainImages.isEmpty() && !m_indicatorImages.isEmpty())
        {
            const bool horizontal = m_indicatorAlignment == kLeft || m_indicatorAlignment == kRight;
            const int span = horizontal ? m_plainImages.cellWidth() : m_plainImages.cellHeight();
            // At least 1, to avoid a division by zero.
            const int required = std::max(1, info.requiredPoints);
            // The covered length is the share of points already earned. With 200 required, 50
            // remaining and a height of 40 it is 150 * 40 / 200 = 30, so a bottom indicator starts
            // at y = 10. The cases below cap it at the cell's size.
            const int covered = static_cast<int>(
                std::lround(static_cast<double>(required - info.remainingPoints) * span / required));
            const int rows = std::min(m_plainImages.rows(), m_indicatorImages.rows());
            for (int row = 0; row < rows; ++row)
            {
                scl::CImage cell = m_plainImages.cell(0, row);
                const int width = cell.width();
                const int height = cell.height();
                scl::CPosition part(0, 0, width, height);
                switch (m_indicatorAlignment)
                {
                case kLeft:
                    part = scl::CPosition(0, 0, std::min(covered, width), height);
                    break;
                case kRight:
                    part =
                        scl::CPosition(width - std::min(covered, width), 0, std::min(covered, width), height);
                    break;
                case kTop:
                    part = scl::CPosition(0, 0, width, std::min(covered, height));
                    break;
                default:
                    part = scl::CPosition(0, height - std::min(covered, height), width,
                                          std::min(covered, height));
                    break;
                }
                // If more points remain than are required, the length is negative; that and zero
                // leave the plain cell.
                if (part.width > 0 && part.height > 0)
                    m_indicatorImages.cell(0, row).drawTo(part, cell, scl::CPoint(part.x, part.y));
                scl::CImage& target = images.cell(0, row);
                // The button may by now hold images of another size than the loaded ones, so the
                // painted cell is scaled to the size in use; an empty target takes it unscaled.
                if (cell.size() != target.size() && !target.isEmpty())
                {
                    scl::CImage scaled;
                    cell.scaled(target.width(), target.height(), scaled);
                    target = scaled;
                }
                else
                    target = cell;
            }
        }
        // Removes an error text that an earlier failed request may have left.
        m_btnChangeNick.setToolTip(lum::base::CStringUtf8());
    }
    else if (!m_plainImages.isEmpty())
        images = m_plainImages;
    if (m_btnChangeNick.isVisible())
        m_btnChangeNick.invalidate();
}

} // namespace Poker::utils
