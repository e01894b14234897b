#pragma once

#include "cdm/cnotification.h"

#include <memory>

namespace Poker::cdm
{

// Where the data model's parts post notifications. The queue keeps the order of
// pushes from every thread and owns each notification from the push on.
class INotificationQueue
{
public:
    virtual ~INotificationQueue() = default;

    virtual void push(std::unique_ptr<CNotification> notification) = 0;
    // False when the queue's taker handles no notification of the kind: a poster may then skip
    // building it (push drops it anyway).
    virtual bool isWanted(int kind) const
    {
        (void)kind;
        return true;
    }

    // A notification of the kind with nothing else set.
    void pushKind(int kind)
    {
        if (isWanted(kind))
            push(std::make_unique<CNotification>(kind));
    }
    // A notification of the kind about one object.
    void pushObject(int kind, uint32_t objectId)
    {
        if (!isWanted(kind))
            return;
        auto notification = std::make_unique<CNotification>(kind);
        notification->setObjectId(objectId);
        push(std::move(notification));
    }
};

} // namespace Poker::cdm
