/*
 * Puts the dialog and the real CAppPlayerLimits between doubles that record what is asked of the
 * room. A test opens the dialog, picks a page, edits it and presses send(); the request ends as a
 * string in CLimitsModel. No double replies by itself, so the form stays in its waiting state
 * until answer() builds a result message and queues it under the dialog's own address. The
 * fixture's objects refer to each other, so both their declaration order and the order of teardown
 * matter.
 */
#pragma once
// The responsible-gaming forms' tests: the real player limits over a recording limits model, a
// session-duration double, the stakes the room allows, a set clock, the room's replies and a
// message-box responder.

#include "messageboxresponder.h"
#include "sessiondouble.h"
#include "supportclock.h"
#include "testcurrencies.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/responsiblegaming/cresponsiblegamingdialog.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rgtest
{

// Every limit change asked of the room, as "op active value".
class CLimitsModel : public Poker::cc::IPlayerLimitsModel
{
public:
    bool isAuthorized() override { return m_authorized; }
    uint32_t playerId() override { return 7; }
    void requestChangePlayerLimit(int operation, bool active, int64_t value, int,
                                  const void* requester) override
    {
        // One string holds the whole request: operation 3, active and value 500 give "3 on 500".
        // The unnamed int is left out.
        m_requests.push_back(std::to_string(operation) + " " + (active ? "on" : "off") + " " +
                             std::to_string(value));
        // Runs parallel to m_requests: the same index belongs to the same request.
        m_requesters.push_back(requester);
        // The hook runs after recording, so it can already see the request. Calling an empty
        // std::function would throw, hence the check.
        if (m_onRequest)
            m_onRequest();
    }
    bool m_authorized = true;
    std::vector<std::string> m_requests;
    std::vector<const void*> m_requesters;
    std::function<void()> m_onRequest;
};

// The session-duration manager as the limits see it: the limit, one scheduled change, the
// seconds since the last change.
class CSessionLimit : public Poker::cc::ISessionDurationLimit
{
public:
    int64_t limit() override { return m_limit; }
    bool hasScheduledLimit() override { return m_scheduled.has_value(); }
    // Does the same as scheduleLimit(). There is one slot, so a later change replaces an earlier
    // one.
    void setScheduledMaxSessionSeconds(int64_t seconds) override { m_scheduled = seconds; }
    void setMaxSessionSeconds(int64_t seconds) override { m_limit = seconds; }
    void commitLimit() override
    {
        // With limit -1 and 3600 scheduled, the limit becomes 3600, the slot empties and the time
        // since the change is 0. With nothing scheduled the limit stays, but the time and the
        // commit count still change.
        if (m_scheduled)
            m_limit = *m_scheduled;
        m_scheduled.reset();
        m_since = 0;
        ++m_commits;
    }
    std::optional<int64_t> secondsSinceLimitChange() override { return m_since; }
    void scheduleLimit(int64_t seconds) override { m_scheduled = seconds; }

    int64_t m_limit = -1;
    std::optional<int64_t> m_scheduled;
    // Empty until a commit or until the test sets it, which stands for no known change.
    std::optional<int64_t> m_since;
    int m_commits = 0;
};

// Passes out the fixture's own objects, so the dialog and the test look at the same session,
// limits and clock. The public members are switches a test may flip before or while the dialog is
// open.
class CServices : public Poker::forms::IResponsibleGamingServices
{
public:
    CServices(Poker::testsupport::CSessionDouble& session, Poker::cc::CNotificationPump& pump,
              Poker::cc::CAppPlayerLimits& limits, Poker::testsupport::CSupportClock& clock)
        : m_session(session), m_pump(pump), m_limits(limits), m_clock(clock)
    {
    }
    Poker::cdm::IClientSessionState* session() override { return &m_session; }
    Poker::cc::CNotificationPump* pump() override { return &m_pump; }
    Poker::cc::CAppPlayerLimits* limits() override { return &m_limits; }
    std::vector<int64_t> tableAllowedLowBets() override { return m_lowBets; }
    const lum::base::IClock& clock() override { return m_clock; }
    // These tests run without game options, so the dialog gets a null pointer.
    Poker::cc::CAppGameOptions* gameOptions() override { return nullptr; }
    bool mayChooseGroupActivity() override
    {
        // All three conditions must hold. After one group request the answer is false until the
        // test clears m_groupPending, because nothing here does.
        return m_lobbyReady && m_session.m_authorized && !m_groupPending;
    }
    void requestSetPersonalGroupActivity(const lum::base::CStringUtf8& name, const void* requester) override
    {
        m_groupRequests.push_back(name.toStdString());
        m_groupRequester = requester;
        m_groupPending = true;
    }

    bool m_lobbyReady = true;
    bool m_groupPending = false;
    std::vector<std::string> m_groupRequests;
    const void* m_groupRequester = nullptr;

    // The stakes offered by default. A test that needs others replaces the list before opening the
    // dialog.
    std::vector<int64_t> m_lowBets{50, 100, 500};

private:
    // References only: the fixture has to keep these objects alive longer than the services.
    Poker::testsupport::CSessionDouble& m_session;
    Poker::cc::CNotificationPump& m_pump;
    Poker::cc::CAppPlayerLimits& m_limits;
    Poker::testsupport::CSupportClock& m_clock;
};

// The room's "Result" to a request of the type that the requester sent.
inline std::unique_ptr<Poker::cdm::CNotification> reply(const char* requestType, const void* requester,
                                                        int resultCode, const char* text = "")
{
    using Poker::cdm::CNotification;
    CProtocol& protocol = CProtocol::instance();
    // The protocol is a single object for the whole process, so the catalogue is registered once,
    // by whichever test comes first. The lookups by name below depend on it.
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    auto n = std::make_unique<CNotification>(CNotification::ntResponse);
    auto result = protocol.createMessage(nullptr, protocol.messageType("Result")->id());
    result->set<int>("resultCode", resultCode);
    result->set("text", lum::base::CStringUtf8(text));
    // The fields are set before this line, because the move leaves result empty.
    n->setMessage(std::move(result));
    // The request is attached as a bare message of its type, with no fields set, so the receiver
    // can tell what is being answered.
    n->setSecondMessage(protocol.createMessage(nullptr, protocol.messageType(requestType)->id()));
    n->setRequester(requester);
    return n;
}

class CResponsibleGamingTest : public ::testing::Test
{
protected:
    // The initializers pass on references to members declared earlier: the model goes into the
    // limits, and the limits into the services.
    CResponsibleGamingTest()
        : m_pump(&m_session, false), m_limits(m_model, nullptr),
          m_services(m_session, m_pump, m_limits, m_clock)
    {
        // A fixed time makes dates worked out from the clock the same on each run.
        m_clock.setUtc("2026-03-15 10:00:00");
        m_limits.setSessionDuration(&m_sessionLimit);
        Poker::forms::setResponsibleGamingServices(&m_services);
    }
    ~CResponsibleGamingTest() override
    {
        // The dialog goes while its services are still installed, and only then is the global
        // pointer cleared.
        m_dialog.reset();
        Poker::forms::setResponsibleGamingServices(nullptr);
        // Objects given to deleteLater() are deleted now, while the session, the pump and the
        // limits still exist, as members are destroyed after this body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void settle()
    {
        // Work posted by one round is picked up by the next. There is no waiting, so a timer with
        // a delay is not covered.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The dialog in a window of its own, on the cash-table page.
    Poker::forms::CResponsibleGamingDialog& open()
    {
        m_dialog = std::make_unique<Poker::forms::CResponsibleGamingDialog>(&m_session, &m_pump);
        m_dialog->createTopLevelForm(nullptr);
        return *m_dialog;
    }
    template <typename TPage> TPage* page(int tab)
    {
        // The tab is pressed first so that the dialog itself switches to the page. The cast gives
        // null when the page is not a TPage, and open() must have been called before.
        m_dialog->tabButton(tab)->fireClicked();
        return dynamic_cast<TPage*>(m_dialog->page(tab));
    }
    const void* sink() const
    {
        // The cast picks the address of the sink base, which can differ from the dialog's own
        // address when a class has several bases. Requesters are compared as plain addresses, so
        // the reply must carry exactly this one.
        return static_cast<const Poker::cc::IQueuedNotificationSink*>(m_dialog.get());
    }
    void answer(int resultCode, const char* text = "")
    {
        // The notification is a temporary: it lives until queueNotification() has returned and is
        // gone before settle() runs.
        m_dialog->queueNotification(reply("ClientChangePlayerLimits", sink(), resultCode, text).get());
        settle();
    }
    void send()
    {
        // Does not look at whether the button is enabled, so tests check that separately with
        // sendEnabled().
        m_dialog->sendButton()->fireClicked();
        settle();
    }
    bool sendEnabled() const { return Poker::scl::WIN(m_dialog->sendButton())->isEnabled(); }
    // The player picks the item of a combo box.
    static void choose(Poker::scl::IComboBox* combo, int index)
    {
        auto* box = qobject_cast<QComboBox*>(Poker::scl::WIN(combo)->qObject());
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        // Qt sends activated() for a user's choice and not for setCurrentIndex(), so it is emitted
        // by hand, after the index is in place.
        emit box->activated(index);
        QApplication::processEvents();
    }
    // The player empties an edit and types the text.
    static void type(Poker::scl::IEdit* edit, const char* text)
    {
        auto* line = qobject_cast<QLineEdit*>(Poker::scl::WIN(edit)->qObject());
        ASSERT_NE(line, nullptr);
        // Selecting and deleting with real keys raises the signals of a user's edit, which
        // setText() does not do in full: textEdited() would be missing.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
        QApplication::processEvents();
    }
    void keep(const Poker::CPlayerLimitsInfo& limits) { m_limits.setPlayerLimits(limits); }

    // Each object is declared after those it refers to: the pump after the session, the limits
    // after the model, the services after all four they hold. Destruction runs the other way
    // round.
    Poker::testsupport::CTestCurrencies m_currencies;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump;
    CLimitsModel m_model;
    CSessionLimit m_sessionLimit;
    Poker::cc::CAppPlayerLimits m_limits;
    CServices m_services;
    Poker::testsupport::CMessageBoxResponder m_boxes;
    std::unique_ptr<Poker::forms::CResponsibleGamingDialog> m_dialog;
};

} // namespace rgtest
