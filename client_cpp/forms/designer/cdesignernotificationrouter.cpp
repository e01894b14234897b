/*
 * Filters notifications that may arrive on any thread and passes the accepted ones to a single
 * handler on the router's own thread. route makes the decision; replyTo and ofKind build the
 * filters it runs, and copyNotification supplies the copy that a queued call carries.
 */
#include "forms/designer/cdesignernotificationrouter.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "serializer/cmessage.h"

#include <QPointer>
#include <QThread>

namespace Poker::forms
{

CDesignerNotificationRouter::CDesignerNotificationRouter(CFilter filter, CHandler handler, QObject* parent)
    : QObject(parent), m_filter(std::move(filter)), m_handler(std::move(handler))
{
}

CDesignerNotificationRouter::~CDesignerNotificationRouter() = default;

bool CDesignerNotificationRouter::route(const cdm::CNotification* notification)
{
    // The filter runs on the caller's thread, before any switch, so it must not touch GUI state.
    // An empty filter accepts nothing.
    if (notification == nullptr || !m_filter || !m_filter(*notification))
        return false;
    if (QThread::currentThread() == thread())
    {
        if (m_handler)
            m_handler(*notification);
        return true;
    }
    // The caller's notification may be gone by the time the queued call runs, so the lambda shares
    // ownership of a copy.
    std::shared_ptr<const cdm::CNotification> copy = copyNotification(*notification);
    QPointer<CDesignerNotificationRouter> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, copy]
        {
            if (self && self->m_handler)
                self->m_handler(*copy);
        },
        Qt::QueuedConnection);
    return true;
}

CDesignerNotificationRouter::CFilter
CDesignerNotificationRouter::replyTo(const cc::IQueuedNotificationSink* sink,
                                     std::initializer_list<const char*> requestTypes)
{
    // The filter outlives the initializer list, so the type names are copied into strings it owns.
    std::vector<std::string> types(requestTypes.begin(), requestTypes.end());
    // The sink is kept as a bare address and compared, never dereferenced. It is the address of
    // the IQueuedNotificationSink part, which can differ from that of the whole object under
    // multiple inheritance.
    const void* requester = sink;
    return [requester, types](const cdm::CNotification& notification)
    {
        if (notification.kind() != cdm::CNotification::ntResponse || notification.requester() != requester ||
            requester == nullptr)
            return false;
        // In a reply the second message is the request it answers, and its type name decides the
        // match.
        const Poker::CMessage* request = notification.secondMessage();
        if (request == nullptr)
            return false;
        const lum::base::CStringUtf8& name = request->type().name();
        for (const std::string& type : types)
            if (name == type.c_str())
                return true;
        return false;
    };
}

CDesignerNotificationRouter::CFilter CDesignerNotificationRouter::ofKind(int kind)
{
    return [kind](const cdm::CNotification& notification) { return notification.kind() == kind; };
}

std::unique_ptr<cdm::CNotification>
CDesignerNotificationRouter::copyNotification(const cdm::CNotification& notification)
{
    auto copy = std::make_unique<cdm::CNotification>(notification.kind());
    for (const auto& param : notification.params())
        copy->setParam(param.first.c_str(), param.second);
    if (notification.message() != nullptr)
        copy->setMessage(notification.message()->clone());
    if (notification.secondMessage() != nullptr)
        copy->setSecondMessage(notification.secondMessage()->clone());
    copy->setRequester(notification.requester());
    copy->setIds(notification.ids());
    return copy;
}

} // namespace Poker::forms
