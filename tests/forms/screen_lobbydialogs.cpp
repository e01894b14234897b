// The lobby chat and the calendar in real windows: "lobby-chat-paused.png" (a chat with the room's
// and players' lines, sending paused), "lobby-chat-menu.png" (a message's menu open) and
// "calendar.png". The page dialogs show over the room's pages in the room's web-forms test.
#include "lobbydialogsfixture.h"

#include "forms/lobbychat/clobbychatdialog.h"
#include "forms/lobbydialogs/ccalendarpanel.h"
#include "gui/ui/ipokerdialog.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace screenlobbydialogs_test
{

using namespace lobbydialogstest;
using Poker::forms::CLobbyChatDialog;

// Gives the Qt widget behind a toolkit window. The cast yields null when the object is not a
// QWidget, so a caller that uses the result directly needs a window that has already been created.
QWidget* widgetOf(Poker::scl::IWindow& window)
{
    return qobject_cast<QWidget*>(window.qObject());
}

bool waitShown(QWidget* widget)
{
    widget->show();
    widget->raise();
    // Returns false when the window is not exposed within 5 seconds; the caller asserts on it, so
    // no picture is taken of a window that never appeared.
    return QTest::qWaitForWindowExposed(widget, 5000);
}

// The window's picture with the pop-up drawn where it stands on screen.
bool saveShot(QWidget* window, const char* name, QWidget* popup = nullptr)
{
    // grab() renders the window and its child widgets only. A pop-up is a top-level window of its
    // own and would be missing, so it is grabbed separately and painted on top.
    QPixmap picture = window->grab();
    if (popup != nullptr)
    {
        QPainter painter(&picture);
        // The pop-up's corner goes to screen coordinates and back into the window's. With the
        // window at (300, 180) and the pop-up at (500, 300), it is drawn at (200, 120). Whatever
        // reaches past the window's edge is cut off.
        painter.drawPixmap(window->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    // QPixmap::save() does not create folders, so the folder has to exist first.
    QDir().mkpath(kavtest::screenshotDir());
    return picture.save(kavtest::screenshotDir() + "/" + name + ".png");
}

class LobbyDialogsScreen : public LobbyDialogsTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the flag, so it is in place before a test opens
        // the dialog. One of the lines in chatLines() carries customlink markup.
        LobbyDialogsTest::SetUp();
        m_model.m_configFlags["EnableXMLExtensionInChat"] = true;
    }
    void TearDown() override
    {
        // The chat dialog is opened through a static call and the test never closes it. Objects
        // queued with deleteLater() are deleted here at once, while the base fixture is still set
        // up.
        CLobbyChatDialog::destroyInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LobbyDialogsTest::TearDown();
    }
    void chatLines()
    {
        post(0, "Room",
             "Welcome to the lobby chat. Join us at <customlink type=\"table\" id=\"12\">Holdem "
             "One</customlink>.");
        post(77, "Bob", "anyone for omaha?");
        post(78, "Ann", "sit-and-go starting in five minutes, two seats left");
        post(kPlayerId, "Vega", "count me in");
        post(77, "Bob", "good luck everyone");
    }
};

TEST_F(LobbyDialogsScreen, LobbyChatPausedAndItsMenu)
{
    chatLines();
    CLobbyChatDialog* dialog = CLobbyChatDialog::open();
    ASSERT_TRUE(dialog != nullptr && dialog->isWindow());
    QWidget* window = widgetOf(*dialog);
    ASSERT_TRUE(waitShown(window));
    // Four messages go out at 0, 1, 2 and 3 seconds of the test clock, and the next text is typed
    // at 4. The clock is advanced by hand, so the spacing does not depend on how fast the test
    // runs.
    for (int i = 0; i < 4; ++i)
    {
        dialog->chatEdit().clearText();
        dialog->chatEdit().appendFormattedText("hello");
        QTest::mouseClick(widgetOf(dialog->sendButton()), Qt::LeftButton);
        m_clock.advanceSeconds(1);
    }
    dialog->chatEdit().clearText();
    // The edit holds text again before the check, so an empty line cannot be the reason why the
    // button is disabled.
    dialog->chatEdit().appendFormattedText("one more line");
    QTest::qWait(50);
    EXPECT_FALSE(dialog->sendButton().isEnabled());
    EXPECT_TRUE(saveShot(window, "lobby-chat-paused"));

    ASSERT_TRUE(dialog->openMessageMenu(Poker::scl::CPoint(window->mapToGlobal(QPoint(200, 120)).x(),
                                                           window->mapToGlobal(QPoint(200, 120)).y()),
                                        1));
    auto* menu = qobject_cast<QWidget*>(dialog->contextMenu()->qObject());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
    QTest::qWait(50);
    EXPECT_TRUE(saveShot(window, "lobby-chat-menu", menu));
    // The menu is hidden before TearDown() destroys the dialog it was opened from.
    menu->hide();
}

TEST_F(LobbyDialogsScreen, Calendar)
{
    kavtest::CHostWindow host(0, &m_session, &m_pump, "/calendar_panel");
    Poker::gui::IPokerPanel* panel = host.addPanel(
        [this]
        {
            // The date is a fixed literal rather than the current day.
            return new Poker::forms::CCalendarPanel(&m_session, &m_pump, nullptr, CStringUtf8(),
                                                    "2026-03-18 00:00:00", {});
        });
    ASSERT_NE(panel, nullptr);
    host.show();
    EXPECT_FALSE(host.saveScreenshot("calendar").isEmpty());
}

} // namespace screenlobbydialogs_test
