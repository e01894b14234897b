// The small windows in real windows under Xvfb: "msgbox-bounty.png" (with its "don't show again"
// box), "addon-question.png", "wait-list.png", "connection-state-dialog.png" and
// "disconnection-policy.png".
#include "messagesfixture.h"

#include "../windowshot.h"

#include "forms/messages/cconnectionstatedialog.h"
#include "forms/messages/ccustomtextmessagepanel.h"
#include "forms/messages/customtextservices.h"
#include "forms/messages/messageforms.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "forms/messages/cdisconnectionpolicyinfodialog.h"
#include "forms/messages/cquestiondialog.h"
#include "forms/messages/cskinnablemessageboxdialog.h"
#include "forms/messages/cwaitlistconfirmationdialog.h"
#include "forms/tablehost.h"
#include "gui/ui/ipokerpanel.h"
#include "hostwindow.h"

#include <QImage>

namespace messagestest
{

namespace
{

// Saves the window as a picture and loads the file again, so a picture that cannot be decoded
// fails the test as well as one that was not written. A failed ASSERT leaves this helper, not the
// test that called it, so the clean-up after the call still runs.
void expectShot(Poker::scl::IWindow& window, const char* name)
{
    const QString path = formstest::saveWindowShot(&window, name);
    ASSERT_FALSE(path.isEmpty()) << name;
    EXPECT_FALSE(QImage(path).isNull()) << name;
}

TEST_F(MessagesTest, ScreenshotOfTheBountyBox)
{
    // The callback is empty because only the picture matters here. A true value already stored
    // under the key "BountyMsgBox" would answer at once without a window, and the lookup below
    // would then find no box.
    Poker::forms::CSkinnableMessageBoxDialog::showAsync(
        nullptr, &m_session, &m_pump, "/bounty-msgbox",
        "You knocked out Bruno and won his bounty of 12.50 $.\nIt is on your account now.", "Bounty won", {},
        false, "BountyMsgBox", "Don't show this again");
    settle();
    auto* box = shownForm<Poker::forms::CSkinnableMessageBoxDialog>();
    ASSERT_NE(box, nullptr);
    expectShot(*box, "msgbox-bounty");
}

TEST_F(MessagesTest, ScreenshotOfTheAddonQuestion)
{
    Poker::forms::CQuestionDialog* dialog =
        Poker::forms::CQuestionDialog::open(&m_session, &m_pump, 77, 0, nullptr);
    ASSERT_NE(dialog, nullptr);
    settle();
    expectShot(*dialog, "addon-question");
}

TEST_F(MessagesTest, ScreenshotOfTheWaitListOffer)
{
    // The name has to be known before the offer opens, since the offer's text contains it; an id
    // without a name leaves a gap in the sentence.
    m_services.m_tableNames[41] = "Aurora 2";
    auto* dialog = Poker::forms::CWaitListConfirmationDialog::open(&m_session, &m_pump, 30, 41, 3);
    ASSERT_NE(dialog, nullptr);
    settle();
    expectShot(*dialog, "wait-list");
}

TEST_F(MessagesTest, ScreenshotOfTheConnectionState)
{
    // Code 4 reads as connected and code 6 as disconnected, so one picture shows a good lobby line
    // above a bad games line.
    m_services.m_lobbyState = 4;
    m_services.m_appServer = true;
    m_services.m_appServerState = 6;
    Poker::forms::CConnectionStateDialog dialog(&m_session, &m_pump, true, 'H');
    // The dialog lives on the stack, so it must not delete itself when it closes; its window is
    // destroyed by hand at the end.
    dialog.m_deleteOnClose = false;
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    expectShot(dialog, "connection-state-dialog");
    dialog.destroyWindow();
}

TEST_F(MessagesTest, ScreenshotOfTheDisconnectionPolicy)
{
    auto* dialog = Poker::forms::CDisconnectionPolicyInfoDialog::instance(&m_session, &m_pump);
    ASSERT_NE(dialog, nullptr);
    expectShot(*dialog, "disconnection-policy");
    // Deleting the shared instance clears it, so the next call of instance() builds a new dialog.
    delete dialog;
}

TEST_F(MessagesTest, ScreenshotOfTheLobbyMessage)
{
    kavtest::CHostWindow host(0, &m_session, &m_pump, "/mainlobby");
    auto* panel = host.addPanel(
        [this]() -> Poker::gui::IPokerPanel*
        {
            return Poker::forms::CCustomTextMessagePanelBase::create(
                0, &m_session, &m_pump, nullptr, 0,
                "Freeroll tonight at 20:00! Register in the <a href=\"poker://tournament/12\">tournament "
                "lobby</a> "
                "or top up in the <a href=\"poker://cashier\">cashier</a>.",
                30, false);
        });
    ASSERT_NE(panel, nullptr);
    panel->PanelShown();
    host.show();
    const QString saved = host.saveScreenshot("custom-text-lobby");
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(QImage(saved).isNull());
}

TEST_F(MessagesTest, ScreenshotOfTheTableMessage)
{
    kavtest::CTableHost host;
    // The table window's factory has to know the message forms before the notification asks for
    // the panel.
    Poker::forms::registerMessageForms(Poker::forms::tableWindowFactory());
    Poker::forms::CTableDialog* window = host.open(host.cashTable());
    ASSERT_NE(window, nullptr);
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntLobbyCustomTextMessage);
    n.setObjectId(host.kTableId);
    // The low bits carry the seconds: 60 here. With 0x20000 | 20 the panel at a table reports 20
    // seconds left.
    n.setIntParam(0x20000 | 60);
    n.setTag("Happy hour: double points at this table until 22:00!");
    window->queueNotification(&n);
    settle();
    const QString saved = formstest::saveWindowShot(window, "custom-text-table");
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(QImage(saved).isNull());
}

} // namespace

} // namespace messagestest
