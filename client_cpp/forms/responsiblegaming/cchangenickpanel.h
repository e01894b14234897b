#pragma once

#include "clientcore/appmanager/ccanchangenickinfo.h"
#include "clientcore/notify/itimerdriver.h"
#include "clientcore/web/iwebservicesrequestorevents.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <map>
#include <memory>

namespace Poker::scl
{
class CViewStackController;
}

namespace Poker::forms
{

// The player's new nickname, as a panel of a host form: the points a change costs, the typed
// name checked against the room's rules and, two seconds after the last key, asked of the web
// API once per name; the change button only for a name reported free.
class CChangeNickPanel : public gui::CWidgetPokerPanel,
                         public scl::IEditEvents,
                         public scl::IButtonEvents,
                         public cc::IWebServicesRequestorEvents
{
public:
    static constexpr int kEditId = 11000;
    static constexpr int kChangeId = 11001;
    static constexpr int kCloseId = 11002;
    static constexpr int kCheckDelayMs = 2000;
    static constexpr int kCanChangeType = 1;    // "clientapi/users/can-change-nick"
    static constexpr int kAvailabilityType = 2; // "clientapi/users/nickname-availability-check"
    static constexpr int kChangeType = 3;       // "clientapi/users/change-nick"
    enum ECheckState
    {
        kIdle = 0,
        kChecking = 1,
        kChecked = 2
    };

    // A null timer takes Qt's.
    CChangeNickPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                     const cc::CCanChangeNickInfo& info, std::unique_ptr<cc::ITimerDriver> timer = nullptr);
    ~CChangeNickPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/change_nick_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool updateData(bool save) override;
    void buttonClicked(scl::IButton* button) override;
    void editTextChanged(scl::IEdit* sender) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void formClosed(int result) override;
    void destroyWindow() override;

    // IWebServicesRequestorEvents
    void webServiceRequestStarted(cc::CWebServicesRequestor* requestor, int type, int requestId) override;
    void webServiceRequestComplete(cc::CWebServicesRequestor* requestor, int type, int requestId,
                                   bool succeeded, const cc::CWebServicesDataItem& result) override;

    // A panel pushed on a stack leaves by popping itself (when it is the top view).
    void setViewStackController(scl::CViewStackController* controller) { m_viewStackController = controller; }
    void setNickChangeInfo(const cc::CCanChangeNickInfo& info);
    // The checks of the room's rules in order: length, characters, a name other than the current
    // one. With showErrors a failure focuses the edit and shows a warning.
    bool validateNick(bool showErrors);

    const cc::CCanChangeNickInfo& info() const { return m_info; }
    int checkState() const { return m_checkState; }
    int closedResult() const { return m_closedResult; }
    bool isCheckPending() const { return m_timer->isActive(); }
    scl::IEdit* edit() const { return m_edNick.get(); }
    scl::IButton* changeButton() const { return m_btnChange.get(); }
    scl::IButton* closeButton() const { return m_btnClose.get(); }
    scl::IStatic* pointsValue() const { return m_stPointsVal.get(); }
    scl::IStatic* hint() const { return m_stHint.get(); }
    scl::IStatic* checkingLabel() const { return m_stChecking.get(); }
    scl::IStatic* availableLabel() const { return m_stAvailable.get(); }
    scl::IStatic* unavailableLabel() const { return m_stUnavailable.get(); }

private:
    void onCheckTimer();
    void requestNickAvailability();
    void requestChangeNick();
    void updateCheckLabels();
    void updateLengthLimit();
    void leave(int result);
    void listen(bool on);
    bool isAvailable(const lum::base::CStringUtf8& nick) const;
    void showRequestError(const lum::base::CStringUtf8& text);
    cc::CWebServicesRequestor* requestor() const;

    cdm::IClientSessionState* m_session;
    scl::CViewStackController* m_viewStackController = nullptr;
    lum::base::CStringUtf8 m_nick;
    cc::CCanChangeNickInfo m_info;
    std::unique_ptr<cc::ITimerDriver> m_timer;
    int m_checkState = kIdle;
    int m_availabilityRequestId = 0;
    lum::base::CStringUtf8 m_checkedNick;
    std::map<lum::base::CStringUtf8, bool> m_availability;
    int m_changeRequestId = 0;
    cc::CWebServicesRequestor* m_listenedRequestor = nullptr;
    int m_closedResult = -1;

    std::unique_ptr<scl::IStatic> m_stCaption;
    std::unique_ptr<scl::IStatic> m_stPointsCaption;
    std::unique_ptr<scl::IStatic> m_stPointsVal;
    std::unique_ptr<scl::IStatic> m_stEditCaption;
    std::unique_ptr<scl::IEdit> m_edNick;
    std::unique_ptr<scl::IStatic> m_stHint;
    std::unique_ptr<scl::IStatic> m_stChecking;
    std::unique_ptr<scl::IStatic> m_stAvailable;
    std::unique_ptr<scl::IStatic> m_stUnavailable;
    std::unique_ptr<scl::IButton> m_btnChange;
    std::unique_ptr<scl::IButton> m_btnClose;
};

} // namespace Poker::forms
