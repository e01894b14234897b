#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cdm
{
class CNotification;
}

namespace Poker::cc
{
class IQueuedNotificationSink;
}

namespace Poker::forms
{

// Picks the notifications meant for a designer dialog out of all it receives and hands them to
// the dialog's handler on the GUI thread (the thread the router lives on): at once there, else
// as a queued call with a copy of the notification. A queued call that outlives the router is
// dropped.
class CDesignerNotificationRouter : public QObject
{
    Q_OBJECT

public:
    using CFilter = std::function<bool(const cdm::CNotification&)>;
    using CHandler = std::function<void(const cdm::CNotification&)>;

    CDesignerNotificationRouter(CFilter filter, CHandler handler, QObject* parent = nullptr);
    ~CDesignerNotificationRouter() override;

    // True when the filter takes the notification (handled now or queued).
    bool route(const cdm::CNotification* notification);

    // The rules: a reply (kind 10) to a request of one of the types that the sink sent.
    static CFilter replyTo(const cc::IQueuedNotificationSink* sink,
                           std::initializer_list<const char*> requestTypes);
    // Any notification of the kind.
    static CFilter ofKind(int kind);

    // An independent copy: parameters, messages, requester and ids.
    static std::unique_ptr<cdm::CNotification> copyNotification(const cdm::CNotification& notification);

private:
    CFilter m_filter;
    CHandler m_handler;
};

} // namespace Poker::forms
