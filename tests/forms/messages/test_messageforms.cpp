// The skinned message box with its "don't show again" key, the add-on question, the wait-list
// offer with its countdown, the connection state and the disconnection policy, offscreen.
#include "messagesfixture.h"

#include "../editedskin.h"

#include "forms/messages/cconnectionstatedialog.h"
#include "forms/messages/cdisconnectionpolicyinfodialog.h"
#include "forms/messages/cquestiondialog.h"
#include "forms/messages/cskinnablemessageboxdialog.h"
#include "forms/messages/cwaitlistconfirmationdialog.h"

#include "hostwindow.h"

#include "catalogue/catalogue.h"
#include "cdm/cclientdatamodel.h"
#include "clientcore/settings/cappsettings.h"
#include "serializer/cprotocol.h"

#include <QTimer>

#include <functional>
#include <optional>

namespace messagestest
{

namespace
{

using Poker::forms::CConnectionStateDialog;
using Poker::forms::CDisconnectionPolicyInfoDialog;
using Poker::forms::CQuestionDialog;
using Poker::forms::CSkinnableMessageBoxDialog;
using Poker::forms::CWaitListConfirmationDialog;

// --- the skinned message box ---------------------------------------------------------------------

class MessageBoxTest : public MessagesTest
{
protected:
    // The callback given to showAsync() writes into m_answer through this fixture. Settling here
    // lets that answer arrive before the member is destroyed.
    ~MessageBoxTest() override
    {
        // A box still open answers into this fixture: it closes while the fixture is whole.
        if (CSkinnableMessageBoxDialog* box = shownForm<CSkinnableMessageBoxDialog>())
            box->closeForm(0);
        settle();
    }

    // The result starts at -2, which is neither the 1 of OK nor the 0 of a closed box, so a box
    // that never answered cannot pass for one that did. The call count shows an answer that came
    // twice.
    struct Answer
    {
        int result = -2;
        bool ticked = false;
        int calls = 0;
    };

    // The box shown without waiting; its answer lands in m_answer.
    CSkinnableMessageBoxDialog* showAsync(const char* node, const char* key,
                                          const char* caption = "Kav Poker")
    {
        CSkinnableMessageBoxDialog::showAsync(
            nullptr, &m_session, &m_pump, node, "A bounty of 5.00 is yours.", caption,
            [this](int result, bool ticked)
            {
                m_answer.result = result;
                m_answer.ticked = ticked;
                ++m_answer.calls;
            },
            false, key, "Don't show this again");
        // The box is looked up by its type after the event loop has run; null means that none is
        // showing.
        settle();
        return shownForm<CSkinnableMessageBoxDialog>();
    }
    // The blocking box, with the player's steps run once it shows.
    bool showModal(const char* node, const char* key, std::function<void(CSkinnableMessageBoxDialog&)> steps)
    {
        // The next call blocks until the box is answered, so the steps have to be queued before
        // it. The zero timer fires in the event loop that the box runs while it waits, and ran
        // becomes true only if a box was found there.
        bool ran = false;
        QTimer::singleShot(0,
                           [&]
                           {
                               if (auto* box = shownForm<CSkinnableMessageBoxDialog>())
                               {
                                   ran = true;
                                   steps(*box);
                               }
                           });
        const bool answer = CSkinnableMessageBoxDialog::showModal(
            nullptr, &m_session, &m_pump, node, "Text", "Kav Poker", false, key, "Don't show this again");
        // False here means that the answer came without a box on screen.
        m_modalShown = ran;
        return answer;
    }
    // Asks whether the key exists at all, which tells a stored false from a choice that was never
    // stored.
    static bool stored(const char* key) { return Poker::cc::CAppSettings().contains(key); }

    Answer m_answer;
    bool m_modalShown = false;
};

TEST_F(MessageBoxTest, AnEmptyKeyShowsTheBoxAndStoresNothing)
{
    // The full list of keys is compared before and after, so a write under any new name would
    // show, the empty one included.
    const QStringList before = Poker::cc::CAppSettings().allKeys();
    CSkinnableMessageBoxDialog* box = showAsync("/bounty-msgbox", "");
    ASSERT_NE(box, nullptr);
    click(box->checkBox());
    click(box->okButton());
    settle();
    EXPECT_EQ(m_answer.calls, 1);
    EXPECT_EQ(m_answer.result, 1);
    EXPECT_EQ(Poker::cc::CAppSettings().allKeys(), before);
    // Shown again next time.
    EXPECT_NE(showAsync("/bounty-msgbox", ""), nullptr);
}

TEST_F(MessageBoxTest, AStoredChoiceAnswersOkAtOnceWithoutAWindow)
{
    // With the choice stored the answer is true without a box. If one did show, the step would
    // close it with 0 and the answer would be false, so the result and m_modalShown check each
    // other.
    Poker::cc::CAppSettings().setBool("BountyMsgBox", true);
    EXPECT_TRUE(showModal("/bounty-msgbox", "BountyMsgBox",
                          [](CSkinnableMessageBoxDialog& box) { box.closeForm(0); }));
    EXPECT_FALSE(m_modalShown);
    CSkinnableMessageBoxDialog::showAsync(
        nullptr, &m_session, &m_pump, "/bounty-msgbox", "Text", "Kav Poker",
        [this](int result, bool ticked)
        {
            m_answer.result = result;
            m_answer.ticked = ticked;
            ++m_answer.calls;
        },
        false, "BountyMsgBox", "Don't show this again");
    // Called before the call returns, nothing shown.
    EXPECT_EQ(m_answer.calls, 1);
    // The stored choice gives the same answer as a ticked box closed with OK: result 1 and ticked
    // true.
    EXPECT_EQ(m_answer.result, 1);
    EXPECT_TRUE(m_answer.ticked);
    settle();
    EXPECT_EQ(shownForm<CSkinnableMessageBoxDialog>(), nullptr);
}

TEST_F(MessageBoxTest, TickAndOkIsRememberedUnderTheKey)
{
    // The first call shows the box, ticks it and presses OK. The second uses the same key and must
    // return true with no box shown, which proves that the choice was read back.
    EXPECT_TRUE(showModal("/bounty-msgbox", "BountyMsgBox",
                          [](CSkinnableMessageBoxDialog& box)
                          {
                              // The box starts unticked.
                              EXPECT_FALSE(box.checkBox().checkState());
                              click(box.checkBox());
                              click(box.okButton());
                          }));
    EXPECT_TRUE(m_modalShown);
    // The default is false, so true can only come from the store.
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("BountyMsgBox", false));
    EXPECT_TRUE(showModal("/bounty-msgbox", "BountyMsgBox",
                          [](CSkinnableMessageBoxDialog& box) { box.closeForm(0); }));
    EXPECT_FALSE(m_modalShown);
}

TEST_F(MessageBoxTest, OkWithoutTheTickStoresFalse)
{
    EXPECT_TRUE(showModal("/bounty-msgbox", "BountyMsgBox",
                          [](CSkinnableMessageBoxDialog& box) { click(box.okButton()); }));
    // Both checks are needed: the key must exist, and with true as the default a false can only be
    // the stored value.
    EXPECT_TRUE(stored("BountyMsgBox"));
    EXPECT_FALSE(Poker::cc::CAppSettings().getBool("BountyMsgBox", true));
}

TEST_F(MessageBoxTest, TickThenCancelOrCloseStoresNothing)
{
    // The edit puts a cancel button in front of the check box node and keeps that node's opening
    // tag, so the bounty box has a button for the first round of the loop.
    const CEditedSkin skin(
        SkinEdits{{"<chk-dontshow>", "<btn-cancel><pos x=\"152\" y=\"152\" w=\"120\" h=\"32\"/>"
                                     "<img src=\"button-secondary.png\"/></btn-cancel><chk-dontshow>"}});
    for (bool cancel : {true, false})
    {
        EXPECT_FALSE(showModal("/bounty-msgbox", "BountyMsgBox",
                               [cancel](CSkinnableMessageBoxDialog& box)
                               {
                                   // The box is ticked first in both rounds. Had cancel or close
                                   // saved the choice, the key would now exist.
                                   click(box.checkBox());
                                   if (cancel)
                                       click(box.cancelButton());
                                   else
                                       widgetOf(box)->close();
                               }))
            << cancel;
        EXPECT_TRUE(m_modalShown);
        EXPECT_FALSE(stored("BountyMsgBox")) << cancel;
    }
}

TEST_F(MessageBoxTest, ACaptionIdIsTranslatedAFinishedTextKept)
{
    // The first caption is a text id and comes out translated; the second is no known id and is
    // shown as it stands. The message itself is the same in both rounds.
    for (const auto& [caption, shown] : std::vector<std::pair<const char*, const char*>>{
             {"dlg.connection-state.caption", "Connection state"}, {"You won a bounty", "You won a bounty"}})
    {
        CSkinnableMessageBoxDialog* box = showAsync("/tourskinmsgbox", "", caption);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(widgetOf(*box)->windowTitle().toStdString(), shown);
        EXPECT_EQ(text(box->messageStatic()), "A bounty of 5.00 is yours.");
        // The box has to be gone before the next round, since showAsync() finds its box by type
        // alone.
        click(box->okButton());
        settle();
    }
}

TEST_F(MessageBoxTest, WithoutACancelButtonClosingTheWindowGivesZero)
{
    CSkinnableMessageBoxDialog* box = showAsync("/tourskinmsgbox", "");
    ASSERT_NE(box, nullptr);
    // The accessors still return a control when the box has none on screen, so isWindow() is what
    // tells whether it was created.
    EXPECT_FALSE(box->cancelButton().isWindow());
    EXPECT_FALSE(box->checkBox().isWindow());
    widgetOf(*box)->close();
    settle();
    EXPECT_EQ(m_answer.calls, 1);
    // Closing the window counts as a refusal even though this box offers no button for one.
    EXPECT_EQ(m_answer.result, 0);
    EXPECT_FALSE(m_answer.ticked);
}

TEST_F(MessageBoxTest, ASkinWithoutTheMessageWarnsAndAnswersFalse)
{
    // The skin's own node is renamed in its opening and its closing tag, so that the XML still
    // matches. A new node of the old name then goes in before the end marker, with a size and an
    // OK button but no message.
    const CEditedSkin skin(SkinEdits{{"<tourskinmsgbox>", "<tourskinmsgbox-x>"},
                                     {"</tourskinmsgbox>", "</tourskinmsgbox-x>"},
                                     {"<!-- end of the small windows",
                                      "<tourskinmsgbox><pos w=\"200\" h=\"100\"/>"
                                      "<btn-ok><pos x=\"40\" y=\"60\" w=\"120\" h=\"32\"/></btn-ok>"
                                      "</tourskinmsgbox><!-- end of the small windows"}});
    // Stands ready before the call to answer the warning, which would otherwise wait for a click;
    // its count shows that exactly one came.
    Poker::testsupport::CMessageBoxResponder boxes(true);
    // The step would close the box with 1 and give true, so a false answer shows that the box was
    // never offered to the player.
    EXPECT_FALSE(
        showModal("/tourskinmsgbox", "TourKey", [](CSkinnableMessageBoxDialog& box) { box.closeForm(1); }));
    EXPECT_FALSE(m_modalShown);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(stored("TourKey"));
}

// --- the add-on question -------------------------------------------------------------------------

class AddonQuestionTest : public MessagesTest
{
protected:
    CQuestionDialog* open()
    {
        // The numbers 77 and 2 come back in each request line, which ties the answer to the
        // question that was opened.
        CQuestionDialog* dialog = CQuestionDialog::open(&m_session, &m_pump, 77, 2, nullptr);
        settle();
        return dialog;
    }
};

TEST_F(AddonQuestionTest, EachAnswerSendsItsOneRequest)
{
    // Pairs each way of leaving the question with the one line it must send. Closing the window
    // sends the same command as Cancel, so no way out leaves the question unanswered.
    struct Case
    {
        const char* what;
        int action; // 0 OK, 1 Cancel, 2 the window closed
        const char* sent;
    };
    for (const Case& c : {Case{"ok", 0, "RebuyRequest 77 2 type=A chipsAmount=0"},
                          Case{"cancel", 1, "TournamentPlayerCommand 77 2 command=6"},
                          Case{"close", 2, "TournamentPlayerCommand 77 2 command=6"}})
    {
        // Each round starts with an empty record, because the check below compares the whole list
        // and not just its last line.
        m_services.m_lines.clear();
        CQuestionDialog* dialog = open();
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_FALSE(text(dialog->commentStatic()).empty());
        if (c.action == 0)
            click(dialog->okButton());
        else if (c.action == 1)
            click(dialog->cancelButton());
        else
            widgetOf(*dialog)->close();
        settle();
        EXPECT_EQ(m_services.m_lines, std::vector<std::string>{c.sent}) << c.what;
        EXPECT_EQ(shownForm<CQuestionDialog>(), nullptr) << c.what;
    }
}

TEST_F(AddonQuestionTest, WithoutAGameServerNothingIsSent)
{
    // The data model itself, knowing no server for the tournament.
    Poker::forms::IMessageFormsServices::install(nullptr);
    // The message catalogue belongs to a single shared protocol object, so it is registered only
    // if a known message type is not there yet.
    if (CProtocol::instance().messageType("Result") == nullptr)
        Poker::catalogue::registerCatalogue(CProtocol::instance());
    Poker::cdm::CDataModelSeams seams;
    // Without its thread the model does nothing behind the test's back, and the check for pending
    // requests sees just what the click caused.
    seams.startThread = false;
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), seams);
    CQuestionDialog* dialog = CQuestionDialog::open(&model, &m_pump, 77, 0, nullptr);
    settle();
    ASSERT_NE(dialog, nullptr);
    click(dialog->okButton());
    settle();
    EXPECT_FALSE(model.hasPendingRequests(0));
    // Puts the fixture's recording services back in place of the model's own path.
    Poker::forms::IMessageFormsServices::install(&m_services);
}

TEST_F(AddonQuestionTest, TheOwnerListsTheQuestionAmongItsBoxesWhileOpen)
{
    // A host window stands in for the table window.
    kavtest::CHostWindow host(0, &m_session, &m_pump, "/demo");
    host.show();
    // The question is opened with the host's dialog as its owner, and this is the form that must
    // list it among its message boxes.
    Poker::scl::IForm* owner = host.dialog().dialogForm();
    ASSERT_NE(owner, nullptr);
    CQuestionDialog* dialog = CQuestionDialog::open(&m_session, &m_pump, 77, 0, &host.dialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(owner->hasNativeMessageBoxes());
    // The table closes its boxes: the question goes as declined.
    m_services.m_lines.clear();
    // Closing the owner's boxes counts as declining, so the question sends its command before it
    // goes.
    owner->closeNativeMessageBoxes();
    settle();
    EXPECT_FALSE(owner->hasNativeMessageBoxes());
    EXPECT_EQ(shownForm<CQuestionDialog>(), nullptr);
    // The line ends in "requester" because this question has an owner; the questions opened with a
    // null owner send the same command without that word.
    EXPECT_EQ(m_services.m_lines,
              std::vector<std::string>{"TournamentPlayerCommand 77 0 command=6 requester"});
}

// --- the wait-list offer ---------------------------------------------------------------------------

class WaitListTest : public MessagesTest
{
protected:
    CWaitListConfirmationDialog* open(int timeout)
    {
        // The name is set before the dialog opens, as the text of the offer is built from it.
        m_services.m_tableNames[41] = "Aurora 2";
        CWaitListConfirmationDialog* dialog =
            CWaitListConfirmationDialog::open(&m_session, &m_pump, timeout, 41, 3);
        settle();
        return dialog;
    }
    // A second of the steady clock passes and the countdown timer fires.
    void tick(CWaitListConfirmationDialog& dialog)
    {
        // The clock counts in microseconds, so this is one second. It moves before the update,
        // because the countdown works from the time passed and not from the number of timer calls.
        m_services.m_steady += 1000000;
        dialog.updateCountdown();
        settle();
    }
    // A flat copy of one answer. Whether the tag exists is kept apart from its text, since an
    // absent tag and an empty one would both read as an empty string.
    struct Sent
    {
        int kind;
        uint32_t table;
        int32_t seat;
        bool hasTag;
        std::string tag;
    };
    std::vector<Sent> sent() const
    {
        std::vector<Sent> out;
        for (const auto& n : m_services.m_notifications)
            out.push_back({n->kind(), n->getObjectId(), n->getIntParam(), n->hasParam("tag"),
                           n->getTag().toStdString()});
        return out;
    }
};

TEST_F(WaitListTest, TheCountdownShowsEachSecondAndEndsAsNo)
{
    CWaitListConfirmationDialog* dialog = open(3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->infoStatic()),
              "A seat at table Aurora 2 is reserved for you. Do you want to take it?");
    // A timeout of 3 shows four values, 3, 2, 1 and 0, and needs three ticks to reach 0. The
    // dialog stays open for that last second too.
    for (const char* shown : {"Seconds left: 3", "Seconds left: 2", "Seconds left: 1", "Seconds left: 0"})
    {
        ASSERT_EQ(shownForm<CWaitListConfirmationDialog>(), dialog) << shown;
        EXPECT_EQ(text(dialog->timeoutStatic()), shown);
        // No tick follows the 0, so the check after the loop still finds the offer open and
        // nothing sent.
        if (std::string(shown) != "Seconds left: 0")
            tick(*dialog);
    }
    EXPECT_TRUE(m_services.m_notifications.empty());
    // The fourth second ends the offer. It closes as a refusal: one notification of kind 62
    // without a tag.
    tick(*dialog);
    EXPECT_EQ(shownForm<CWaitListConfirmationDialog>(), nullptr);
    const std::vector<Sent> answers = sent();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].kind, 62);
    EXPECT_FALSE(answers[0].hasTag);
}

TEST_F(WaitListTest, YesAtTheLastSecondTakesTheSeat)
{
    CWaitListConfirmationDialog* dialog = open(2);
    ASSERT_NE(dialog, nullptr);
    tick(*dialog);
    tick(*dialog);
    // Just short of the end: 2.999999 seconds passed.
    m_services.m_steady += 999999;
    // With a timeout of 2, two whole seconds have passed, so 0 are left and the offer still
    // stands. One microsecond more would complete the third second and close it.
    dialog->updateCountdown();
    EXPECT_EQ(text(dialog->timeoutStatic()), "Seconds left: 0");
    click(dialog->yesButton());
    settle();
    const std::vector<Sent> answers = sent();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].kind, 62);
    EXPECT_EQ(answers[0].table, 41u);
    EXPECT_EQ(answers[0].seat, 3);
    // The tag "OK" is what makes the answer a yes; a refusal has the same kind, table and seat but
    // no tag.
    EXPECT_TRUE(answers[0].hasTag);
    EXPECT_EQ(answers[0].tag, "OK");
}

TEST_F(WaitListTest, EveryOtherCloseSendsOneAnswerWithoutTheTag)
{
    for (int how : {0, 1})
    {
        // Answers from the round before would break the check for exactly one.
        m_services.m_notifications.clear();
        CWaitListConfirmationDialog* dialog = open(30);
        ASSERT_NE(dialog, nullptr);
        if (how == 0)
            click(dialog->noButton());
        else
            widgetOf(*dialog)->close();
        settle();
        const std::vector<Sent> answers = sent();
        ASSERT_EQ(answers.size(), 1u) << how;
        EXPECT_EQ(answers[0].kind, 62);
        EXPECT_EQ(answers[0].table, 41u);
        EXPECT_EQ(answers[0].seat, 3);
        EXPECT_FALSE(answers[0].hasTag) << how;
    }
}

TEST_F(WaitListTest, AnUnknownTableGivesAnEmptyName)
{
    CWaitListConfirmationDialog* dialog = CWaitListConfirmationDialog::open(&m_session, &m_pump, 5, 999, 0);
    settle();
    ASSERT_NE(dialog, nullptr);
    // The two spaces after "table" are where the empty name went in; the offer still opens for
    // table 999.
    EXPECT_EQ(text(dialog->infoStatic()), "A seat at table  is reserved for you. Do you want to take it?");
    dialog->closeForm(0);
    settle();
}

// --- the connection state --------------------------------------------------------------------------

class ConnectionStateTest : public MessagesTest
{
protected:
    std::unique_ptr<CConnectionStateDialog> open(bool showGame)
    {
        // The unique_ptr owns the dialog, so the dialog must not delete itself on closing as well.
        // Each test destroys the window before the pointer goes out of scope.
        auto dialog = std::make_unique<CConnectionStateDialog>(&m_session, &m_pump, showGame, 'H');
        dialog->m_deleteOnClose = false;
        dialog->createTopLevelForm(nullptr);
        return dialog;
    }
    // The visible dot of the line: 0 good, 1 bad, 2 unknown, -1 none (or more than one).
    static int dot(CConnectionStateDialog& d, bool game)
    {
        // The first visible dot sets its number and any further one turns the value into -2, which
        // is returned as -1. Dots 0 and 2 together give -1, then 0, then -2, and so -1, the same
        // as no dot at all.
        int shown = -1;
        for (int n = 0; n < 3; ++n)
            if (!d.dot(game, n).isHidden())
                shown = shown == -1 ? n : -2;
        return shown < -1 ? -1 : shown;
    }
};

TEST_F(ConnectionStateTest, EachStateCodeHasItsTextAndDot)
{
    struct Case
    {
        int code;
        const char* text;
        int dot;
    };
    for (const Case& c : {Case{0, "Lobby: inactive", 2}, Case{3, "Lobby: connecting", 2},
                          Case{4, "Lobby: connected", 0}, Case{1, "Lobby: disconnected", 1},
                          Case{5, "Lobby: disconnected", 1}, Case{6, "Lobby: disconnected", 1}})
    {
        // Both servers get the same code, so one case checks the lobby line and the games line
        // together.
        m_services.m_lobbyState = c.code;
        m_services.m_appServer = true;
        m_services.m_appServerState = c.code;
        auto dialog = open(true);
        EXPECT_EQ(text(dialog->lobbyText()), c.text) << c.code;
        EXPECT_EQ(dot(*dialog, false), c.dot) << c.code;
        // "Lobby: " is seven characters long, so substr(7) leaves the state alone: "Lobby:
        // connected" becomes "Games: connected".
        EXPECT_EQ(text(dialog->gameText()), "Games: " + std::string(c.text).substr(7)) << c.code;
        EXPECT_EQ(dot(*dialog, true), c.dot) << c.code;
        dialog->destroyWindow();
    }
}

TEST_F(ConnectionStateTest, CodeTwoKeepsTheLineAsItWas)
{
    m_services.m_lobbyState = 4;
    auto dialog = open(false);
    // The dialog opened with code 4 and shows a connected lobby. Code 2 has no text or dot of its
    // own, so the refresh must leave both as they were.
    m_services.m_lobbyState = 2;
    dialog->refresh();
    EXPECT_EQ(text(dialog->lobbyText()), "Lobby: connected");
    EXPECT_EQ(dot(*dialog, false), 0);
    dialog->destroyWindow();
}

TEST_F(ConnectionStateTest, NoGameLineWithoutTheFlagOrAnApplicationServer)
{
    // The games line needs both the flag and an application server; each round takes away one of
    // them.
    for (const auto& [flag, appServer] : {std::pair{false, true}, std::pair{true, false}})
    {
        m_services.m_appServer = appServer;
        m_services.m_appServerState = 4;
        auto dialog = open(flag);
        EXPECT_TRUE(dialog->gameText().isHidden());
        for (int n = 0; n < 3; ++n)
            EXPECT_TRUE(dialog->dot(true, n).isHidden());
        // The server's state is 4, which would read as connected, yet the hidden line keeps its
        // inactive text: the state is not applied to a line that is not shown.
        EXPECT_EQ(text(dialog->gameText()), "Games: inactive");
        dialog->destroyWindow();
    }
}

TEST_F(ConnectionStateTest, ADisconnectNotificationRefreshesTheLine)
{
    m_services.m_lobbyState = 4;
    auto dialog = open(false);
    EXPECT_EQ(dot(*dialog, false), 0);
    // Changing the state alone does not reach the dialog. It keeps its old dot until a
    // notification of the right kind makes it read the state again.
    m_services.m_lobbyState = 6;
    // Another kind changes nothing; the disconnect does.
    Poker::cdm::CNotification other(Poker::cdm::CNotification::ntAccountUpdated);
    dialog->queueNotification(&other);
    EXPECT_EQ(dot(*dialog, false), 0);
    Poker::cdm::CNotification cut(Poker::cdm::CNotification::ntDisconnected);
    dialog->queueNotification(&cut);
    EXPECT_EQ(dot(*dialog, false), 1);
    EXPECT_EQ(text(dialog->lobbyText()), "Lobby: disconnected");
    dialog->destroyWindow();
}

// --- the disconnection policy ----------------------------------------------------------------------

TEST_F(MessagesTest, ThePolicyDialogIsOneReadOnlyInstance)
{
    CDisconnectionPolicyInfoDialog* first = CDisconnectionPolicyInfoDialog::instance(&m_session, &m_pump);
    ASSERT_NE(first, nullptr);
    // A second call must return the same dialog and not build another.
    EXPECT_EQ(CDisconnectionPolicyInfoDialog::instance(&m_session, &m_pump), first);
    ASSERT_TRUE(first->isWindow());
    EXPECT_TRUE(first->richText().isReadOnly());
    EXPECT_NE(first->richText().text().toStdString().find("Disconnection policy"), std::string::npos);
    // After the delete existing() must give null, so the shared pointer is cleared with the
    // dialog. The next instance() call then has to build a new one with a real window.
    delete first;
    EXPECT_EQ(CDisconnectionPolicyInfoDialog::existing(), nullptr);
    CDisconnectionPolicyInfoDialog* second = CDisconnectionPolicyInfoDialog::instance(&m_session, &m_pump);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isWindow());
    delete second;
}

} // namespace

} // namespace messagestest
