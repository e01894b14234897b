// The spin-and-go buy-in panel: one row per buy-in level from the rows of that count in the skin
// (none when the skin lacks them, and then nothing to register), the amounts, the row chosen by
// a press on its texts, the number of games kept in 1..5, registering with and without the
// confirmation and after a login, and the room's answers.
#include "spinandgofixture.h"

#include "forms/lobbygames/cspinandgopanel.h"
#include "utils/pokerformatter.h"

namespace spintest
{

using Poker::forms::CSpinAndGoPanel;

namespace
{

// The panel gets its own request back together with the reply; this stands in for it, with the
// money type the panel registers with.
std::unique_ptr<Poker::CMessage> registerRequest()
{
    auto m = Poker::cdm::newMessage(CSpinAndGoPanel::kRegisterRequest);
    m->set<int>("moneyType", 'R');
    return m;
}

// The fields are filled for the register response only, so a reply of another type is an empty
// message. An empty ids list leaves tournamentIdxs without entries, which is how a success with no
// tournament is made.
std::unique_ptr<Poker::CMessage> registerReply(bool success, const char* text,
                                               const std::vector<unsigned>& ids,
                                               int type = CSpinAndGoPanel::kRegisterResponse)
{
    auto m = Poker::cdm::newMessage(type);
    if (type == CSpinAndGoPanel::kRegisterResponse)
    {
        m->set<bool>("success", success);
        m->set("text", lum::base::CStringUtf8(text));
        for (unsigned id : ids)
            m->append<unsigned int>("tournamentIdxs", id);
    }
    return m;
}

} // namespace

// Keeps the open panel and counts its refresh callbacks, so a test can tell a reply that was acted
// on from one that was ignored.
class SpinAndGoPanelTest : public SpinAndGoFixture
{
protected:
    // Set services.levels before calling this, as the rows are checked straight after it. The
    // result is null if the host gives back another type of panel.
    CSpinAndGoPanel* open()
    {
        auto* made =
            host->addPanel([this] { return new CSpinAndGoPanel(&session, &pump, [this] { ++refreshed; }); });
        panel = dynamic_cast<CSpinAndGoPanel*>(made);
        return panel;
    }
    // Delivers a reply as an answer to the panel itself unless another requester is given.
    void respond(std::unique_ptr<Poker::CMessage> reply, const void* requester = nullptr)
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(std::move(reply));
        n.setSecondMessage(registerRequest());
        // Cast to the sink before it becomes an untyped pointer: a class with several bases can
        // have a different address for each, and the panel compares against the address of its
        // sink.
        n.setRequester(requester != nullptr ? requester
                                            : static_cast<const Poker::cc::IQueuedNotificationSink*>(panel));
        panel->queueNotification(&n);
        settle();
    }
    // Usable only after open, since it goes through the stored panel.
    Poker::scl::IWindow* edit() const { return Poker::scl::WIN(&panel->numberOfGamesEdit()); }

    CSpinAndGoPanel* panel = nullptr;
    int refreshed = 0;
};

TEST_F(SpinAndGoPanelTest, ThreeLevelsGiveTheRowsOfThreeWithTheFirstChecked)
{
    services.levels = {CSpinServices::level(100, 10, 1000), CSpinServices::level(500, 35, 1000),
                       CSpinServices::level(1000, 70, 2000)};
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(panel->rows().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        // The ids of the check boxes run on from 10011 by row, so the third one is 10013.
        EXPECT_EQ(Poker::scl::WIN(panel->rows()[i]->checkBox.get())->ctrlID(), 10011 + static_cast<int>(i));
        // The loop covers every row, so it proves that the first is checked and also that no other
        // is.
        EXPECT_EQ(panel->rows()[i]->checkBox->checkState(), i == 0);
    }
    // Each row sits where the skin's node for its place among three puts it.
    Poker::gui::CResLoader& loader = panel->resLoader();
    for (int i = 1; i <= 3; ++i)
    {
        Poker::scl::CPosition expected;
        const lum::base::CStringUtf8 node =
            "/spin_and_go_panel/st_prize_" + lum::base::CStringUtf8::fromInt64(i) + "_out_of_3";
        ASSERT_TRUE(loader.getPosition(node, expected, "pos"));
        // Places count from 1 and rows from 0, hence the minus one.
        EXPECT_EQ(Poker::scl::WIN(panel->rows()[i - 1]->prize.get())->windowRect().x, expected.left()) << i;
    }
    // Buy-in plus fee, and that times the largest multiplier.
    EXPECT_EQ(text(Poker::scl::WIN(panel->rows()[0]->buyIn.get())),
              formstest::str(Poker::utils::formatFunds(110, 'R', true, true, false)));
    EXPECT_EQ(text(Poker::scl::WIN(panel->rows()[0]->prize.get())),
              formstest::str(Poker::utils::formatFunds(110000, 'R', true, true, false)));
    // Level by level: 110 * 1000 = 110000, 535 * 1000 = 535000 and 1070 * 2000 = 2140000.
    EXPECT_EQ(panel->maxPrizes(), (std::vector<int64_t>{110000, 535000, 2140000}));
    EXPECT_TRUE(Poker::scl::WIN(&panel->registerButton())->isEnabled());
}

TEST_F(SpinAndGoPanelTest, ASkinWithoutTheRowsOfTheCountShowsNoneAndRegistersNothing)
{
    // Six levels are more than the skin has row nodes for. The panel then shows no rows at all,
    // not just the first few.
    for (int i = 0; i < 6; ++i)
        services.levels.push_back(CSpinServices::level(100 * (i + 1), 10, 100));
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_TRUE(panel->buyIns().empty());
    EXPECT_FALSE(Poker::scl::WIN(&panel->registerButton())->isEnabled());
    // Goes past the disabled button straight to the handler, which has to refuse by itself when
    // there is no row to take a buy-in from.
    panel->buttonClicked(&panel->registerButton());
    EXPECT_TRUE(services.registrations.empty());
}

TEST_F(SpinAndGoPanelTest, APressOnARowsTextsMovesTheCheckThere)
{
    services.levels = {CSpinServices::level(100, 10, 1000), CSpinServices::level(500, 35, 1000),
                       CSpinServices::level(1000, 70, 2000)};
    ASSERT_NE(open(), nullptr);
    host->show();
    // The press lands on a caption, not on the check box, and must also clear the check of the row
    // that had it.
    click(Poker::scl::WIN(panel->rows()[2]->prizeCaption.get()));
    settle();
    EXPECT_FALSE(panel->rows()[0]->checkBox->checkState());
    EXPECT_TRUE(panel->rows()[2]->checkBox->checkState());
    click(Poker::scl::WIN(panel->rows()[1]->buyIn.get()));
    settle();
    EXPECT_TRUE(panel->rows()[1]->checkBox->checkState());
    EXPECT_FALSE(panel->rows()[2]->checkBox->checkState());
    // Registering takes the checked level.
    click(Poker::scl::WIN(&panel->registerButton()));
    settle();
    ASSERT_EQ(services.registrations.size(), 1u);
    // The level's 500 plus its fee of 35: the request carries the sum, not the bare buy-in.
    EXPECT_EQ(services.registrations[0].buyIn, 535);
}

TEST_F(SpinAndGoPanelTest, TheNumberOfGamesStepsBetweenOneAndFive)
{
    services.levels = {CSpinServices::level(100, 10, 1000)};
    ASSERT_NE(open(), nullptr);
    host->show();
    EXPECT_EQ(text(edit()), "1");
    EXPECT_FALSE(Poker::scl::WIN(&panel->decrementButton())->isEnabled());
    EXPECT_TRUE(Poker::scl::WIN(&panel->incrementButton())->isEnabled());
    // Starting from 1, four steps reach the end at 5; no settle is needed between the clicks.
    for (int i = 0; i < 4; ++i)
        click(Poker::scl::WIN(&panel->incrementButton()));
    EXPECT_EQ(text(edit()), "5");
    EXPECT_FALSE(Poker::scl::WIN(&panel->incrementButton())->isEnabled());
    EXPECT_TRUE(Poker::scl::WIN(&panel->decrementButton())->isEnabled());
    // A step from code past the end changes nothing.
    panel->buttonClicked(&panel->incrementButton());
    EXPECT_EQ(text(edit()), "5");
    click(Poker::scl::WIN(&panel->decrementButton()));
    EXPECT_EQ(text(edit()), "4");
    // An emptied edit steps back to one.
    edit()->setText("");
    // The decrement button is used here, yet the result is 1: an empty edit has no number to step
    // down from and lands on the lower end.
    panel->buttonClicked(&panel->decrementButton());
    EXPECT_EQ(text(edit()), "1");
}

TEST_F(SpinAndGoPanelTest, ZeroOrNoNumberRegistersOneGame)
{
    services.levels = {CSpinServices::level(100, 10, 1000)};
    ASSERT_NE(open(), nullptr);
    // What is typed, how many games are registered and what the edit shows afterwards. Values
    // outside 1 to 5 are corrected in the edit, so 9 becomes 5. Unreadable text registers one game
    // but stays as typed.
    struct Case
    {
        const char* typed;
        uint32_t count;
        const char* shown;
    } cases[] = {{"0", 1, "1"}, {"", 1, "1"}, {"3", 3, "3"}, {"9", 5, "5"}, {"x", 1, "x"}};
    for (const Case& c : cases)
    {
        // Cleared for each case, so the count after the loop covers only the last one, the
        // unreadable x.
        boxes.clear();
        services.registrations.clear();
        edit()->setText(c.typed);
        panel->buttonClicked(&panel->registerButton());
        settle();
        ASSERT_EQ(services.registrations.size(), 1u) << c.typed;
        EXPECT_EQ(services.registrations[0].count, c.count) << c.typed;
        EXPECT_EQ(text(edit()), c.shown) << c.typed;
    }
    // The unreadable text was reported.
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(SpinAndGoPanelTest, FastRegistrationSendsAtOnceElseAfterTheConfirmation)
{
    services.levels = {CSpinServices::level(100, 10, 1000), CSpinServices::level(500, 35, 1000)};
    ASSERT_NE(open(), nullptr);
    edit()->setText("2");
    panel->buttonClicked(&panel->registerButton());
    // Checked without settle: with fast registration the request has left before the handler
    // returns.
    ASSERT_EQ(services.registrations.size(), 1u);
    EXPECT_TRUE(services.dialogs.empty());
    EXPECT_EQ(services.registrations[0].buyIn, 110);
    EXPECT_EQ(services.registrations[0].count, 2u);
    EXPECT_EQ(services.registrations[0].moneyType, 'R');
    // The requester is the address of the panel's sink, the same one that respond uses for its
    // replies.
    EXPECT_EQ(services.registrations[0].requester,
              static_cast<const Poker::cc::IQueuedNotificationSink*>(panel));

    services.fast = false;
    // The answer 0 declines, so the dialog is recorded while the number of registrations stays at
    // 1.
    services.dialogAnswer = 0;
    panel->buttonClicked(&panel->registerButton());
    ASSERT_EQ(services.dialogs.size(), 1u);
    // The dialog receives buy-in and fee apart, 100 and 10, where the request carries their sum of
    // 110.
    EXPECT_EQ(services.dialogs[0].m_buyIn, 100);
    EXPECT_EQ(services.dialogs[0].m_fee, 10);
    EXPECT_EQ(services.dialogs[0].m_moneyType, 'R');
    EXPECT_EQ(services.dialogCounts[0], 2u);
    EXPECT_EQ(services.registrations.size(), 1u);

    // The same press with the answer 1 goes through and adds the second registration.
    services.dialogAnswer = 1;
    panel->buttonClicked(&panel->registerButton());
    EXPECT_EQ(services.registrations.size(), 2u);
}

TEST_F(SpinAndGoPanelTest, ALoggedOutPlayerLogsInFirstThenTheRegistrationGoesOn)
{
    services.levels = {CSpinServices::level(100, 10, 1000)};
    ASSERT_NE(open(), nullptr);
    services.loggedIn = false;
    // A login that is given up leaves nothing behind: no deferred action that could register the
    // player later without a new press.
    app.loginAnswer = false;
    panel->buttonClicked(&panel->registerButton());
    EXPECT_EQ(app.logins, 1);
    EXPECT_FALSE(panel->hasDeferredAction());
    app.loginAnswer = true;
    panel->buttonClicked(&panel->registerButton());
    EXPECT_EQ(app.logins, 2);
    // The login was accepted, but the player does not count as logged in yet, so the registration
    // is held back as the deferred action.
    EXPECT_TRUE(services.registrations.empty());
    ASSERT_TRUE(panel->hasDeferredAction());
    // The state has to change before the action runs, because the login is what the registration
    // was waiting for.
    services.loggedIn = true;
    panel->runDeferredAction();
    EXPECT_EQ(services.registrations.size(), 1u);
}

TEST_F(SpinAndGoPanelTest, RegisterWaitsForThePendingRequest)
{
    services.levels = {CSpinServices::level(100, 10, 1000)};
    ASSERT_NE(open(), nullptr);
    services.pending.insert(CSpinAndGoPanel::kRegisterRequest);
    panel->EnableControls();
    EXPECT_FALSE(Poker::scl::WIN(&panel->registerButton())->isEnabled());
    // Cleared before the reply is delivered: the panel looks at the pending requests again when
    // the reply arrives and would otherwise keep the button off.
    services.pending.clear();
    respond(registerReply(true, "OK", {7}));
    EXPECT_TRUE(Poker::scl::WIN(&panel->registerButton())->isEnabled());
}

TEST_F(SpinAndGoPanelTest, TheRoomsAnswersShowInBoxes)
{
    services.levels = {CSpinServices::level(100, 10, 1000)};
    ASSERT_NE(open(), nullptr);
    // A refusal: the room's text as it is, no refresh.
    respond(registerReply(false, "not <b>enough</b> money", {}));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts()[0].toStdString(), "not <b>enough</b> money");
    EXPECT_EQ(refreshed, 0);
    EXPECT_TRUE(services.infos.empty());

    // Two tournaments: their lobby information, the count in the text, the refresh.
    boxes.clear();
    // Each id leads to one request for lobby information, in the order of the reply.
    respond(registerReply(true, "OK", {7, 9}));
    EXPECT_EQ(services.infos, (std::vector<uint32_t>{7, 9}));
    ASSERT_EQ(boxes.count(), 1);
    // The expected text is built from the same resource string, with 2 put in for the number of
    // tournaments.
    const std::string success = formstest::str(lum::base::formatPlaceholders(
        panel->getString("dlg.mainlobby.msg-spin-and-go-registration.success"), lum::base::CStringUtf8("2")));
    EXPECT_EQ(boxes.texts()[0].toStdString(), success);
    EXPECT_EQ(refreshed, 1);

    // None registered: the failure warning, and the refresh all the same.
    boxes.clear();
    // The reply says success but names no tournament, and the panel goes by the empty list when it
    // chooses the text.
    respond(registerReply(true, "OK", {}));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts()[0].toStdString(),
              formstest::str(panel->getText("dlg.mainlobby.msg-spin-and-go-registration.failure")));
    EXPECT_EQ(refreshed, 2);

    // Another reply type, or another requester's reply: nothing.
    boxes.clear();
    // Here the 1 at the end is the message type, so the panel gets a reply that is not a register
    // response.
    respond(registerReply(true, "OK", {1}, 1));
    // A proper response, but addressed to the services object instead of the panel's sink.
    respond(registerReply(true, "OK", {4}), &services);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(refreshed, 2);
    // Still the two from the earlier reply: neither tournament 1 nor 4 was asked for.
    EXPECT_EQ(services.infos.size(), 2u);
}

TEST_F(SpinAndGoPanelTest, ANewConfigurationBuildsTheRowsAgain)
{
    services.levels = {CSpinServices::level(100, 10, 1000), CSpinServices::level(500, 35, 1000)};
    ASSERT_NE(open(), nullptr);
    // The check is moved by hand, one box at a time, so that the rebuilt rows can be told from
    // rows that kept their state.
    panel->rows()[1]->checkBox->setCheckState(true, false);
    panel->rows()[0]->checkBox->setCheckState(false, false);
    // The added level stays unseen until the panel is notified below.
    services.levels.push_back(CSpinServices::level(1000, 70, 2000));
    Poker::cdm::CNotification ready(Poker::cdm::CNotification::ntReady);
    panel->queueNotification(&ready);
    // The rows are rebuilt by the time queueNotification returns, as no settle comes between. They
    // are fetched afresh here, because the earlier rows have been replaced.
    ASSERT_EQ(panel->rows().size(), 3u);
    // The player's choice of the second row is not carried over; the check starts on the first row
    // again.
    EXPECT_TRUE(panel->rows()[0]->checkBox->checkState());
    EXPECT_FALSE(panel->rows()[1]->checkBox->checkState());
}

} // namespace spintest
