#pragma once

#include "clientcore/appmanager/ccanchangenickinfo.h"
#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "clientcore/notify/itimerdriver.h"
#include "clientcore/web/iwebservicesrequestorevents.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/widgets/cwidgetbutton.h"

#include <memory>

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::cc
{
class CNotificationPump;
class CWebServicesRequestor;
} // namespace Poker::cc

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::utils
{

// Keeps a lobby's change-nick button in step with the player's right to change the nickname:
// asks the web API (with requests enabled) until the answer is yes, polling at the server's
// "CanChangeNickRequestInterval", and paints the points collected as an indicator growing
// over the button's state images from one edge. Every processor shares one record. GUI thread.
class CCanChangeNickDataProcessor : public cc::IWebServicesRequestorEvents, public cc::IQueuedNotificationSink
{
public:
    static constexpr int kButtonId = 64873;
    static constexpr int kRequestType = 1;       // "clientapi/users/can-change-nick"
    static constexpr int kChangeRequestType = 3; // "clientapi/users/change-nick"
    enum EAlignment
    {
        kLeft = 1,
        kRight = 2,
        kTop = 4,
        kBottom = 8
    };

    // The owner's skin holds the button and hears its clicks. The requestor (not owned) may be
    // null: then nothing is asked. A null timer takes Qt's.
    CCanChangeNickDataProcessor(gui::IPokerDialog* owner, bool requestsEnabled,
                                cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                cc::CWebServicesRequestor* requestor, scl::IButtonEvents* buttonEvents,
                                std::unique_ptr<cc::ITimerDriver> timer = nullptr);
    ~CCanChangeNickDataProcessor() override;
    CCanChangeNickDataProcessor(const CCanChangeNickDataProcessor&) = delete;
    CCanChangeNickDataProcessor& operator=(const CCanChangeNickDataProcessor&) = delete;

    // The record every processor paints from; reset at log-out.
    static cc::CCanChangeNickInfo& sharedInfo();

    void attach();
    void detach();
    void loadChangeNickButton();
    void requestCanChangeNick();
    void reloadRequestInterval();
    void onAuthorizationStateChanged();
    void updateIndicator();

    scl::CWidgetButton& button() { return m_btnChangeNick; }
    int indicatorAlignment() const { return m_indicatorAlignment; }
    int requestInterval() const { return m_requestInterval; }
    bool isPolling() const { return m_timer->isActive(); }

    // IQueuedNotificationSink: log-in and log-out, and the configuration's arrival.
    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override { return 1024; }

    // IWebServicesRequestorEvents
    void webServiceRequestStarted(cc::CWebServicesRequestor*, int, int) override {}
    void webServiceRequestComplete(cc::CWebServicesRequestor* requestor, int type, int requestId,
                                   bool succeeded, const cc::CWebServicesDataItem& result) override;

private:
    bool isLoggedIn() const;
    bool requestsOn() const { return m_requestsEnabled && m_requestor != nullptr; }
    void onPollTimer();

    cc::CNotificationSink m_notificationSink;
    bool m_requestsEnabled;
    int m_requestInterval = 300000;
    gui::IPokerDialog* m_ownerDialog;
    cdm::IClientSessionState* m_session;
    cc::CNotificationPump* m_pump;
    cc::CWebServicesRequestor* m_requestor;
    scl::CWidgetButton m_btnChangeNick;
    scl::CImageMatrix m_plainImages;
    scl::CImageMatrix m_indicatorImages;
    int m_indicatorAlignment = kBottom;
    std::unique_ptr<cc::ITimerDriver> m_timer;
    bool m_listening = false;
};

} // namespace Poker::utils
