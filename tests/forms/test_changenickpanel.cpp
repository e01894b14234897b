// The nickname change panel on a host window: the room's naming rules, the check two seconds
// after the last key against the room's web API (one request per name), the change and its
// refusal, the record's refresh and the log-out.
#include "changenickfixture.h"
#include "webapiroom.h"

#include "cdm/cnotification.h"

#include <gtest/gtest.h>

#include <string>

namespace nicktest
{

using Poker::cc::test::CWebApiRoom;
using Poker::forms::CChangeNickPanel;
using Poker::scl::WIN;

// The panel against the room's web API fixtures.
class ChangeNickRoom : public CChangeNickTest
{
protected:
    ChangeNickRoom()
    {
        // The listed members are constructed before this body runs, so their addresses can be
        // handed out here. The lambda ignores the key it is given and returns the local room's
        // base address, which keeps the requests inside the test.
        m_requestor = std::make_unique<Poker::cc::CWebServicesRequestor>(
            nullptr, nullptr, &m_room.client(), &m_urls, "webApiUrl",
            [this](const lum::base::CStringUtf8&) { return lum::base::CStringUtf8(m_room.base("v1")); });
        // The base address is loaded before a panel can send a request. The raw pointer set below
        // is how the panel reaches the requestor; the tests on plain CChangeNickTest leave it out
        // and so have none.
        m_requestor->loadBaseUrl();
        m_requestor->addListener(&m_listener);
        m_nickServices.m_requestor = m_requestor.get();
    }
    ~ChangeNickRoom() override
    {
        // The host belongs to the base class, whose members are destroyed after those of this
        // class. Without this reset the panel on it would outlive the requestor it works with.
        m_host.reset();
        m_room.side().clearKnobs();
    }
    // Counts the calls the room received for exactly this path, so a request answered from the
    // panel's cache doesn't show up.
    size_t calls(const char* path)
    {
        size_t count = 0;
        for (const auto& call : m_room.api().calls())
            count += call.path == path ? 1 : 0;
        return count;
    }
    size_t checks() { return calls("clientapi/users/nickname-availability-check"); }
    // Waits for the next reply of the requestor.
    bool nextReply()
    {
        // Only completions recorded after this point count, so call it right after the step that
        // sends the request. The settle afterwards lets the work the reply has set off finish
        // before the test looks at the panel.
        const size_t before = m_listener.completions.size();
        const bool ok = Poker::cc::test::waitUntil([&] { return m_listener.completions.size() > before; });
        settle();
        return ok;
    }
    // Sets the room's reply for one path; other paths answer as before. It has to be called before
    // the request goes out.
    void answer(const char* path, const std::string& body, int status = 0)
    {
        localroom::CHttpKnob knob;
        knob.hasBody = true;
        knob.body = body;
        knob.contentType = "application/json";
        knob.status = status;
        m_room.side().setKnob(CWebApiRoom::v1(path), knob);
    }
    // Typed, waited for and reported free.
    void checkFree(CChangeNickPanel& panel, const char* nick)
    {
        type(panel.edit(), nick);
        fireTimer();
        // A failed ASSERT leaves this helper, not the test that called it, and it needs a function
        // that returns void.
        ASSERT_TRUE(nextReply());
        ASSERT_EQ(panel.checkState(), CChangeNickPanel::kChecked);
    }

    // The order matters: the requestor is given the addresses of the three members above it, and
    // as the last one declared it is destroyed first.
    CWebApiRoom m_room;
    Poker::cc::test::CFixedPageUrls m_urls;
    Poker::cc::test::CRecordingRequestorListener m_listener;
    std::unique_ptr<Poker::cc::CWebServicesRequestor> m_requestor;
};

TEST_F(CChangeNickTest, ShowsThePointsAndTheLengthLimit)
{
    // Set before the panel is opened, which takes the limit for both the edit and the hint text.
    m_nickServices.m_maxLength = 12;
    CChangeNickPanel& panel = open();
    EXPECT_NE(textOf(panel.pointsValue()).find("120"), std::string::npos) << textOf(panel.pointsValue());
    EXPECT_NE(textOf(panel.hint()).find("12"), std::string::npos);
    EXPECT_EQ(panel.edit()->maxLength(), 12);
    lum::base::CStringUtf8 nick;
    WIN(panel.edit())->getText(nick);
    EXPECT_EQ(nick, "Vega") << "the current nickname to start from";
    EXPECT_TRUE(WIN(panel.edit())->isEnabled());
    // The current nickname is in the edit but no name has been checked yet, so Change starts
    // disabled.
    EXPECT_FALSE(WIN(panel.changeButton())->isEnabled());
    EXPECT_FALSE(shown(panel.checkingLabel()));
    EXPECT_FALSE(shown(panel.availableLabel()));
    EXPECT_FALSE(shown(panel.unavailableLabel()));
}

TEST_F(CChangeNickTest, WithoutTheRightTheEditStaysOff)
{
    m_info.canChange = false;
    CChangeNickPanel& panel = open();
    EXPECT_FALSE(WIN(panel.edit())->isEnabled());
    // The handler is called directly, because a disabled edit takes no typing. Even then no check
    // may be scheduled.
    panel.editTextChanged(panel.edit());
    EXPECT_FALSE(panel.isCheckPending());
}

// The room's rules, in their order; a name that breaks one starts no check.
TEST_F(CChangeNickTest, NamingRules)
{
    // The length counts characters, not bytes, and is tested first; then come the allowed
    // characters and last the current nickname. "a b c" has five characters and fails just for its
    // spaces, and only with the alphanumeric rule on. The letters after the UTF-8 bytes are
    // escaped as well, since a plain b or c would be read as part of the hex escape before it.
    const struct
    {
        const char* nick;
        bool alphanumericOnly;
        const char* error; // empty: passes
    } cases[] = {
        {"abc", true, "at least 4 characters"},
        {"abcd", true, ""},
        {"\xC3\xA4\x62\x63", false, "at least 4 characters"}, // four bytes, three characters
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", false, ""},      // four characters, eight bytes
        {"\xC3\xA4\x62\x63\x64", true, "may contain only"},
        {"a b c", true, "may contain only"},
        {"a b c", false, ""},
        {"Ace_99!", true, ""},
        {"Vega", true, "already your nickname"},
    };
    CChangeNickPanel& panel = open();
    for (const auto& c : cases)
    {
        // The rule is changed while the panel is open, so it has to be read at each validation and
        // not once at the start.
        m_rule.m_alphanumericOnly = c.alphanumericOnly;
        m_boxes.clear();
        enter(panel.edit(), c.nick);
        const bool passes = std::string(c.error).empty();
        // Both ways must agree: typing schedules a check exactly when validateNick accepts the
        // name. The one box counted below comes from both steps together, and it names the first
        // rule broken.
        EXPECT_EQ(panel.isCheckPending(), passes) << c.nick;
        EXPECT_EQ(panel.validateNick(true), passes) << c.nick;
        settle();
        if (passes)
            EXPECT_EQ(m_boxes.count(), 0) << c.nick;
        else
        {
            ASSERT_EQ(m_boxes.count(), 1) << c.nick;
            EXPECT_TRUE(m_boxes.texts()[0].contains(QString::fromUtf8(c.error))) << c.nick;
        }
    }
}

// This fixture has no requestor. The panel reports that once and stays in the checking state,
// which keeps Change disabled as for a name without an answer.
TEST_F(CChangeNickTest, NoRequestorShowsWhyAndKeepsChecking)
{
    CChangeNickPanel& panel = open();
    type(panel.edit(), "Orion7");
    fireTimer();
    EXPECT_EQ(panel.checkState(), CChangeNickPanel::kChecking);
    EXPECT_TRUE(shown(panel.checkingLabel()));
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_FALSE(WIN(panel.changeButton())->isEnabled());
}

TEST_F(CChangeNickTest, LogOutClosesThePanel)
{
    CChangeNickPanel& panel = open();
    // Changed before the notification is sent, since the panel looks at the session when it gets
    // it. The panel then leaves with the same result as its Close button.
    m_session.m_authorized = false;
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    panel.queueNotification(&n);
    settle();
    EXPECT_EQ(panel.closedResult(), CChangeNickPanel::kCloseId);
}

TEST_F(CChangeNickTest, CloseButtonLeaves)
{
    CChangeNickPanel& panel = open();
    panel.closeButton()->fireClicked();
    settle();
    EXPECT_EQ(panel.closedResult(), CChangeNickPanel::kCloseId);
}

TEST_F(ChangeNickRoom, AFreeNameEnablesChangeAfterOneCheck)
{
    CChangeNickPanel& panel = open();
    type(panel.edit(), "Orion7");
    // The fixture records the delay instead of waiting for it; fireTimer stands for the two
    // seconds having passed.
    EXPECT_EQ(m_timer->intervalMs, 2000);
    EXPECT_EQ(checks(), 0u) << "nothing before the delay";
    fireTimer();
    EXPECT_EQ(panel.checkState(), CChangeNickPanel::kChecking);
    EXPECT_TRUE(shown(panel.checkingLabel()));
    ASSERT_TRUE(nextReply());
    EXPECT_EQ(checks(), 1u);
    EXPECT_EQ(panel.checkState(), CChangeNickPanel::kChecked);
    EXPECT_FALSE(shown(panel.checkingLabel()));
    EXPECT_TRUE(shown(panel.availableLabel()));
    EXPECT_TRUE(WIN(panel.changeButton())->isEnabled());

    // Another name and back: the cached answer, no second request.
    type(panel.edit(), "Orion8");
    // Typing turns Change and the label off at once, before the delay, so the button can't be used
    // for a name that differs from the checked one.
    EXPECT_FALSE(WIN(panel.changeButton())->isEnabled());
    EXPECT_FALSE(shown(panel.availableLabel()));
    type(panel.edit(), "Orion7");
    fireTimer();
    // No reply is awaited here: the answer kept for "Orion7" is used when the timer fires, and the
    // request count stays at 1.
    EXPECT_EQ(panel.checkState(), CChangeNickPanel::kChecked);
    EXPECT_TRUE(WIN(panel.changeButton())->isEnabled());
    EXPECT_EQ(checks(), 1u);
    EXPECT_EQ(m_room.api().calls().back().path, "clientapi/users/nickname-availability-check");
}

TEST_F(ChangeNickRoom, TakenOrFailedCheckKeepsChangeOff)
{
    // One reply says the name is taken, the other is a server error. Both end as checked and
    // unavailable, so a failed check never enables Change.
    const struct
    {
        const char* body;
        int status;
    } replies[] = {{R"({"code":0,"data":{"available":false}})", 0}, {R"({"code":0})", 500}};
    CChangeNickPanel& panel = open();
    int n = 0;
    for (const auto& r : replies)
    {
        answer("clientapi/users/nickname-availability-check", r.body, r.status);
        // The names Taken1 and Taken2 differ, so the second one can't be answered from the cache
        // and gets the second reply.
        const std::string nick = "Taken" + std::to_string(++n);
        type(panel.edit(), nick.c_str());
        fireTimer();
        ASSERT_TRUE(nextReply()) << r.body;
        EXPECT_EQ(panel.checkState(), CChangeNickPanel::kChecked);
        EXPECT_TRUE(shown(panel.unavailableLabel())) << r.body;
        EXPECT_FALSE(shown(panel.availableLabel()));
        EXPECT_FALSE(WIN(panel.changeButton())->isEnabled());
    }
    // Cached as taken: no new request for the same name.
    const size_t before = checks();
    // "Other1" sends nothing, because its timer isn't fired before the next name replaces it.
    type(panel.edit(), "Other1");
    type(panel.edit(), "Taken1");
    fireTimer();
    EXPECT_EQ(checks(), before);
    EXPECT_TRUE(shown(panel.unavailableLabel()));
}

TEST_F(ChangeNickRoom, AnswerForAnEarlierNameIsIgnored)
{
    CChangeNickPanel& panel = open();
    m_room.side().setKnob(CWebApiRoom::v1("clientapi/users/nickname-availability-check"),
                          localroom::CHttpKnob::stalled());
    type(panel.edit(), "Alpha1");
    fireTimer();
    // The request must have reached the room before the name is changed; otherwise there would be
    // no late answer to ignore.
    ASSERT_TRUE(Poker::cc::test::waitForStalled(m_room.side(), 1));
    type(panel.edit(), "Beta22");
    // Releases the stalled request, so the answer for "Alpha1" arrives while "Beta22" is in the
    // edit.
    m_room.side().clearKnobs();
    ASSERT_TRUE(nextReply());
    // Idle, because the delay for "Beta22" has not run out, and the answer for another name must
    // not move the state.
    EXPECT_EQ(panel.checkState(), CChangeNickPanel::kIdle);
    EXPECT_FALSE(shown(panel.availableLabel()));
    EXPECT_FALSE(WIN(panel.changeButton())->isEnabled());
    // Its name was never answered: asked again.
    type(panel.edit(), "Alpha1");
    fireTimer();
    EXPECT_EQ(panel.checkState(), CChangeNickPanel::kChecking);
    ASSERT_TRUE(nextReply());
    // Both requests are for "Alpha1": the ignored answer was not put in the cache either.
    EXPECT_EQ(checks(), 2u);
}

TEST_F(ChangeNickRoom, ChangeSucceedsThenThePanelLeaves)
{
    CChangeNickPanel& panel = open();
    checkFree(panel, "Orion7");
    panel.changeButton()->fireClicked();
    // Disabled until the reply comes, so a second click can't send the change twice.
    EXPECT_FALSE(WIN(panel.changeButton())->isEnabled()) << "while the change is out";
    ASSERT_TRUE(nextReply());
    EXPECT_EQ(calls("clientapi/users/change-nick"), 1u);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].contains("500")) << m_boxes.texts()[0].toStdString();
    // A successful change closes with 1, which the caller can tell from kCloseId for leaving. The
    // panel also clears canChange in its record without asking the room again.
    EXPECT_EQ(panel.closedResult(), 1);
    EXPECT_FALSE(panel.info().canChange);
}

TEST_F(ChangeNickRoom, RefusedChangeShowsTheRoomsErrorAndStaysOpen)
{
    // Only the change is refused. The availability check goes to another path, so checkFree still
    // finds the name free.
    answer("clientapi/users/change-nick", R"({"code":17,"error":"This nickname is reserved"})");
    CChangeNickPanel& panel = open();
    checkFree(panel, "Orion7");
    panel.changeButton()->fireClicked();
    ASSERT_TRUE(nextReply());
    settle();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "This nickname is reserved");
    // -1 means that the panel has not closed. The name remains checked, so Change is enabled again
    // for another try.
    EXPECT_EQ(panel.closedResult(), -1);
    EXPECT_TRUE(WIN(panel.changeButton())->isEnabled());
}

TEST_F(ChangeNickRoom, CanChangeReplyRefreshesTheRecord)
{
    CChangeNickPanel& panel = open();
    answer("clientapi/users/can-change-nick",
           R"({"code":0,"data":{"canChange":false,"requiredPoints":500,"remainingPoints":260}})");
    // The test sends the request itself; the panel listens to the requestor and takes the record
    // from the reply, whoever asked. The id is 0 if nothing was sent.
    ASSERT_NE(m_requestor->executeSimpleRequest(CChangeNickPanel::kCanChangeType, 0, 0).requestId, 0);
    ASSERT_TRUE(nextReply());
    EXPECT_FALSE(panel.info().canChange);
    EXPECT_FALSE(WIN(panel.edit())->isEnabled());
    // The value shown is remainingPoints, 260, and not the 500 of requiredPoints.
    EXPECT_NE(textOf(panel.pointsValue()).find("260"), std::string::npos) << textOf(panel.pointsValue());
}

} // namespace nicktest
