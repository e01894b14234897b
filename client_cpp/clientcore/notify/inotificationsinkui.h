#pragma once

#include "lum/base/cstringutf8.h"

class QObject;

namespace Poker::cc
{

class IQueuedNotificationSink;

// What a notification sink needs of the user interface; the application manager
// implements it. A null target stands for the application as a whole.
class INotificationSinkUi
{
public:
    virtual ~INotificationSinkUi() = default;

    virtual void showBusyCursor(IQueuedNotificationSink* target) = 0;
    virtual void hideBusyCursor(IQueuedNotificationSink* target) = 0;
    // On the target's form when it is one, else on the main form; never waits.
    virtual void showErrorBox(IQueuedNotificationSink* target, const lum::base::CStringUtf8& text,
                              const lum::base::CStringUtf8& title) = 0;
    // On the main form.
    virtual void showInformationBox(const lum::base::CStringUtf8& text,
                                    const lum::base::CStringUtf8& title) = 0;
    // A non-fatal exception for analytics.
    virtual void reportException(const lum::base::CStringUtf8& text) = 0;
    // The Qt object of the target's window, or null when the target is no window.
    virtual QObject* windowObject(IQueuedNotificationSink* target) = 0;
};

} // namespace Poker::cc
