// The lobby chat dialog: its skin node, keys, sending with the flood pause, the room's replies,
// the one dialog of the run, the message menu, links, scrolling and the chat text style.
#include "lobbydialogsfixture.h"
#include "timerdriver.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/lobbychat/clobbychatdialog.h"
#include "scl/ui/imenuitem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

namespace lobbychat_test
{

using namespace lobbydialogstest;
using Poker::forms::CLobbyChatDialog;

// Gives the Qt widget behind a window, for sending it real key and mouse events. The result is
// null if the window's object is not a QWidget, and the tests use it unchecked, so it fits only
// windows built on widgets.
QWidget* widgetOf(Poker::scl::IWindow& window)
{
    return qobject_cast<QWidget*>(window.qObject());
}

// Adds the chat dialog to the lobby fixture. The dialog is a single object for the whole run, so
// the helpers take it by reference and the fixture removes it after each test.
class LobbyChatTest : public LobbyDialogsTest
{
protected:
    void TearDown() override
    {
        // Goes before the base class tears down what the dialog was working with. It also gives
        // the next test a new dialog instead of one carrying old text or a running pause.
        CLobbyChatDialog::destroyInstance();
        LobbyDialogsTest::TearDown();
    }
    CLobbyChatDialog& openChat()
    {
        CLobbyChatDialog* dialog = CLobbyChatDialog::open();
        // A fatal assertion cannot be used in a function that returns a value, so a failure here
        // is recorded and the test goes on.
        EXPECT_TRUE(dialog != nullptr && dialog->isWindow());
        // Keyboard focus needs an active window; several tests send keys or check the focus.
        activate(widgetOf(*dialog));
        return *dialog;
    }
    // Types the text into the input line and presses the send button.
    void send(CLobbyChatDialog& dialog, const char* text)
    {
        // The input line keeps its text until the room confirms, so a second send would otherwise
        // add to the first.
        dialog.chatEdit().clearText();
        dialog.chatEdit().appendFormattedText(text);
        // A real click, so a disabled button sends nothing.
        QTest::mouseClick(widgetOf(dialog.sendButton()), Qt::LeftButton);
    }
    std::string input(CLobbyChatDialog& dialog) { return str(dialog.chatEdit().textWithImageNames()); }
    // The view row under each point of a column down the view, from the top: the first y of a row.
    int rowTop(CLobbyChatDialog& dialog, int row)
    {
        // Tries only points within the view's height; a row that none of them hits gives -1.
        for (int y = 0; y < widgetOf(dialog.chatWindow())->height(); ++y)
            if (dialog.chatWindow().tableRowAt(Poker::scl::CPoint(200, y)) == row)
                return y;
        return -1;
    }
    bool itemEnabled(CLobbyChatDialog& dialog, int command)
    {
        Poker::scl::IMenuItem* item = dialog.contextMenu()->findItem(command);
        // A missing item counts as disabled, so a false result does not tell the two apart.
        return item != nullptr && item->isEnabled();
    }
    QScrollBar* scrollBar(CLobbyChatDialog& dialog)
    {
        return dialog.chatWindow().browser()->verticalScrollBar();
    }
};

TEST_F(LobbyChatTest, VerticalNodeOnlyWithFormTagOne)
{
    // Tag 2 is included to show that only 1 selects the vertical node, not just any tag other than
    // 0.
    for (const auto& [tag, path] : std::vector<std::pair<int, const char*>>{
             {0, "/lobbychat"}, {1, "/lobbychat_vertical"}, {2, "/lobbychat"}})
    {
        // Built directly and not through open(), so the run's one dialog is not involved. The
        // empty path leaves the choice to the tag.
        CLobbyChatDialog dialog(&m_session, &m_pump, tag, CStringUtf8());
        EXPECT_EQ(str(dialog.skinPath()), path) << "form tag " << tag;
    }
    // Tag 1 alone would give the vertical node; the path passed in wins over it.
    CLobbyChatDialog fixed(&m_session, &m_pump, 1, "/lobbychat");
    EXPECT_EQ(str(fixed.skinPath()), "/lobbychat") << "a given path is kept";
}

TEST_F(LobbyChatTest, LetterTypedElsewhereGoesToTheInputDigitNot)
{
    CLobbyChatDialog& dialog = openChat();
    QWidget* button = widgetOf(dialog.sendButton());
    // The focus starts on the button, so the key reaches the dialog from outside the input line.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(input(dialog), "a");
    EXPECT_TRUE(dialog.chatEdit().hasFocus()) << "the input line takes the focus";

    button->setFocus();
    QTest::keyClick(button, Qt::Key_5, Qt::NoModifier);
    QTest::keyClick(button, Qt::Key_Comma, Qt::NoModifier);
    EXPECT_EQ(input(dialog), "a") << "digits and punctuation stay out";
    // A key that is not taken over leaves the focus where it was.
    EXPECT_FALSE(dialog.chatEdit().hasFocus());
}

TEST_F(LobbyChatTest, ReturnAndKeypadEnterSendShiftReturnAndMainEnterNot)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool sends;
    };
    // The keypad modifier is what tells the two Enter cases apart; Return sends only without
    // Shift.
    for (const Case& c :
         {Case{Qt::Key_Return, Qt::NoModifier, true}, Case{Qt::Key_Enter, Qt::KeypadModifier, true},
          Case{Qt::Key_Return, Qt::ShiftModifier, false}, Case{Qt::Key_Enter, Qt::NoModifier, false}})
    {
        CLobbyChatDialog& dialog = openChat();
        // open() brings up the same dialog each time and the model is shared, so messages from the
        // case before are removed first.
        m_model.m_sentChats.clear();
        // Spaces the sends ten seconds apart, so that they cannot add up to the flood pause.
        m_clock.advanceSeconds(10);
        dialog.chatEdit().clearText();
        dialog.chatEdit().appendFormattedText("hi");
        QWidget* edit = widgetOf(dialog.chatEdit());
        edit->setFocus();
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_EQ(m_model.m_sentChats.size(), c.sends ? 1u : 0u)
            << "key " << c.key << " modifiers " << c.modifiers;
        if (c.sends && !m_model.m_sentChats.empty())
        {
            EXPECT_EQ(m_model.m_sentChats[0].text, "hi");
            // Lobby messages go out with table id 0.
            EXPECT_EQ(m_model.m_sentChats[0].tableId, 0u);
        }
    }
}

TEST_F(LobbyChatTest, FourSendsInEightSecondsPauseUntilTheTimer)
{
    CLobbyChatDialog& dialog = openChat();
    // The sends fall at seconds 0, 1, 2 and 3, all within eight seconds, so the fourth one starts
    // the pause.
    for (int i = 0; i < 4; ++i)
    {
        send(dialog, "spam");
        m_clock.advanceSeconds(1);
    }
    ASSERT_EQ(m_model.m_sentChats.size(), 4u);
    const auto disabled = [&dialog]
    {
        return !dialog.chatEdit().isEnabled() && !dialog.sendButton().isEnabled() &&
               !dialog.optionsButton().isEnabled();
    };
    EXPECT_TRUE(disabled());
    Poker::scl::CTimer* timer = dialog.findTimer(CLobbyChatDialog::kEnableTimerId);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->qtTimer(), nullptr);
    // Started at the fourth send: 900 whole seconds left.
    EXPECT_EQ(timer->qtTimer()->interval(), 900 * 1000 + 1000);
    EXPECT_FALSE(timer->isRepeating());

    dialog.queueNotification(chatReply(m_model.m_sentChats.back().requester, "Result").get());
    EXPECT_TRUE(disabled()) << "the room's reply does not end the pause";
    // The click lands on a disabled button, so the count stays at four.
    QTest::mouseClick(widgetOf(dialog.sendButton()), Qt::LeftButton);
    EXPECT_EQ(m_model.m_sentChats.size(), 4u);

    // The clock moves before the timer is fired by hand, so the 900 seconds have passed when the
    // dialog handles it.
    m_clock.advanceSeconds(900);
    ASSERT_TRUE(Poker::testsupport::fireTimer(dialog, CLobbyChatDialog::kEnableTimerId));
    EXPECT_TRUE(dialog.chatEdit().isEnabled() && dialog.sendButton().isEnabled() &&
                dialog.optionsButton().isEnabled());
}

TEST_F(LobbyChatTest, ResultClearsTheInputAnotherReplyKeepsIt)
{
    CLobbyChatDialog& dialog = openChat();
    send(dialog, "hello all");
    ASSERT_EQ(m_model.m_sentChats.size(), 1u);
    // The requester serves only as an identity: a reply is matched by this address.
    const void* requester = m_model.m_sentChats[0].requester;
    EXPECT_EQ(input(dialog), "hello all") << "kept until the room confirms";

    // The right requester, but not the reply that confirms a send.
    dialog.queueNotification(chatReply(requester, "Chat").get());
    EXPECT_EQ(input(dialog), "hello all");
    // Any other address will do here; the reply itself is the confirming one.
    dialog.queueNotification(chatReply(&m_services, "Result").get());
    EXPECT_EQ(input(dialog), "hello all") << "another requester's reply";
    // Only when the requester and the reply name both match is the input cleared.
    dialog.queueNotification(chatReply(requester, "Result").get());
    EXPECT_EQ(input(dialog), "");
}

TEST_F(LobbyChatTest, OneDialogBroughtUpAgainAlsoAfterClosingWithSeven)
{
    CLobbyChatDialog& first = openChat();
    EXPECT_EQ(CLobbyChatDialog::open(), &first);
    first.closeDialog(CLobbyChatDialog::kCloseResult);
    // Closing may need several turns of the event loop; the limit of 50 keeps a dialog that stays
    // open from hanging the test.
    for (int i = 0; i < 50 && first.isWindow(); ++i)
        QApplication::processEvents();
    ASSERT_FALSE(first.isWindow());
    EXPECT_EQ(CLobbyChatDialog::instance(), &first) << "closing keeps the object";
    CLobbyChatDialog* again = CLobbyChatDialog::open();
    EXPECT_EQ(again, &first);
    EXPECT_TRUE(again->isWindow());
}

TEST_F(LobbyChatTest, MessageMenuFollowsTheRowAuthorAndLogin)
{
    // Both lines are posted before the dialog opens and become rows 0 and 1, the player's own
    // message first.
    post(kPlayerId, "Vega", "mine");
    post(77, "Bob", "hello");
    CLobbyChatDialog& dialog = openChat();
    const int ownTop = rowTop(dialog, 0);
    const int bobTop = rowTop(dialog, 1);
    ASSERT_GE(ownTop, 0);
    ASSERT_GT(bobTop, ownTop);

    // The second point lies two pixels above the bottom of the view, below the two short rows, so
    // it hits none.
    dialog.richEditContextMenuRequested(&dialog.chatWindow(), Poker::scl::CPoint(10, 10),
                                        Poker::scl::CPoint(200, widgetOf(dialog.chatWindow())->height() - 2));
    EXPECT_EQ(dialog.selectedMessage(), -1) << "no menu outside a row";

    EXPECT_TRUE(dialog.openMessageMenu(Poker::scl::CPoint(10, 10), 1));
    EXPECT_EQ(dialog.selectedMessage(), 1);
    for (int command : {43001, 43002, 43003, 40211})
        EXPECT_TRUE(itemEnabled(dialog, command)) << command;
    EXPECT_EQ(str(dialog.contextMenu()->findItem(43002)->text()), "Block messages from Bob");

    EXPECT_TRUE(dialog.openMessageMenu(Poker::scl::CPoint(10, 10), 0));
    // Blocking is off for the player's own message, while the search for the author stays
    // available.
    EXPECT_FALSE(itemEnabled(dialog, 43002)) << "not one's own messages";
    EXPECT_TRUE(itemEnabled(dialog, 43003));

    // The items are set anew each time the menu opens. Without a login only copying, 43001, is
    // left.
    m_model.m_loggedIn = false;
    EXPECT_TRUE(dialog.openMessageMenu(Poker::scl::CPoint(10, 10), 1));
    EXPECT_TRUE(itemEnabled(dialog, 43001));
    for (int command : {43002, 43003, 40211})
        EXPECT_FALSE(itemEnabled(dialog, command)) << command;
}

TEST_F(LobbyChatTest, MenuCommandsActOnTheAuthor)
{
    post(77, "Bob", "hello from Bob");
    CLobbyChatDialog& dialog = openChat();
    const auto command = [&dialog](int id)
    {
        // Opened again for each command, because a triggered item resets the selected message to
        // -1.
        EXPECT_TRUE(dialog.openMessageMenu(Poker::scl::CPoint(10, 10), 0));
        dialog.menuItemTriggered(dialog.contextMenu(), dialog.contextMenu()->findItem(id), id);
        EXPECT_EQ(dialog.selectedMessage(), -1);
    };
    command(43001);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "hello from Bob");
    command(43003);
    command(40211);
    EXPECT_EQ(m_services.calls, (std::vector<std::string>{"search Bob", "transfer Bob"}));
    // Cast to the IPokerDialog base first, so that the comparison uses the same base address as
    // the recorded owner.
    EXPECT_EQ(m_services.searchOwner, static_cast<Poker::gui::IPokerDialog*>(&dialog));

    command(43002);
    // The block goes by the player id, not by the name shown.
    EXPECT_EQ(m_services.calls.back(), "block 77");
    // post() also returns the notification, and queueing it is what brings the new line to the
    // open dialog.
    dialog.queueNotification(post(77, "Bob", "later line").get());
    dialog.queueNotification(post(78, "Ann", "still shown").get());
    const std::string html = str(dialog.processor().html());
    EXPECT_NE(html.find("hello from Bob"), std::string::npos) << "shown lines stay";
    EXPECT_EQ(html.find("later line"), std::string::npos);
    EXPECT_NE(html.find("still shown"), std::string::npos);
}

TEST_F(LobbyChatTest, TableAndTournamentLinksOpenOthersAreIgnored)
{
    CLobbyChatDialog& dialog = openChat();
    Poker::scl::IRichEdit* view = &dialog.chatWindow();
    for (const char* link :
         {"/table/12", "/tournament/7", "/table/x", "/table/", "/tournament/-3", "/table/99999999999"})
        EXPECT_TRUE(dialog.richEditAnchorClicked(view, link)) << link;
    // A link of another kind is turned down and calls no service.
    EXPECT_FALSE(dialog.richEditAnchorClicked(view, "https://example.org/"));
    EXPECT_EQ(m_services.calls, (std::vector<std::string>{"table 12", "tournament 7"}));
}

TEST_F(LobbyChatTest, NewLinesFollowAtTheEndNotWhenScrolledUp)
{
    // Enough lines to overflow the view, as the assertion on the scroll bar confirms; without
    // that, following and staying would look alike.
    for (int i = 0; i < 40; ++i)
        post(77, "Bob", ("line " + std::to_string(i)).c_str());
    CLobbyChatDialog& dialog = openChat();
    dialog.chatWindow().scrollToEnd();
    QScrollBar* bar = scrollBar(dialog);
    ASSERT_GT(bar->maximum(), 0);

    dialog.queueNotification(post(78, "Ann", "at the end").get());
    EXPECT_EQ(bar->value(), bar->maximum()) << "the view follows";

    // A third of the way down is clearly away from the end, so the view must not jump when the
    // next line arrives.
    bar->setValue(bar->maximum() / 3);
    const int up = bar->value();
    dialog.queueNotification(post(78, "Ann", "while reading").get());
    EXPECT_EQ(bar->value(), up) << "scrolled up stays";
    // The line was added although the view did not move.
    EXPECT_NE(str(dialog.processor().html()).find("while reading"), std::string::npos);
}

TEST_F(LobbyChatTest, OptionsButtonAndSavedChatOptionsRestyleKeepingThePosition)
{
    for (int i = 0; i < 40; ++i)
        post(77, "Bob", ("line " + std::to_string(i)).c_str());
    CLobbyChatDialog& dialog = openChat();
    QTest::mouseClick(widgetOf(dialog.optionsButton()), Qt::LeftButton);
    EXPECT_EQ(m_services.calls, std::vector<std::string>{"options"});

    QScrollBar* bar = scrollBar(dialog);
    bar->setValue(bar->maximum() / 2);
    const int position = bar->value();
    // Written before the option changes, so that the restyle finds the new size of 15 when it
    // reads the settings.
    Poker::cc::CAppSettings().setDouble("Settings/Chat/Player/TextSize", 15.0);
    m_options.setDisableDealerChatMessages(true);
    EXPECT_EQ(dialog.chatWindow().font().size(), 15.0);
    // The scroll value is exactly as before, although the larger font makes the text longer.
    EXPECT_EQ(bar->value(), position);
}

} // namespace lobbychat_test
