/*
 * The fixture's constructor installs the recording services and its destructor removes them, after
 * closing the visible windows and letting Qt finish their deletion. In between, a test opens a
 * form, finds it with shownForm among the application's top-level widgets, clicks its controls and
 * calls settle before it checks the outcome. Requests are then compared as text lines, while
 * notifications are kept whole.
 */
#pragma once
// What the message-form tests share: recording message-form services (requests and notifications
// as lines, a steady clock the test moves, connection states it sets), a temporary settings store,
// the session double and its pump, and helpers that find the open skinned box and click its
// controls as a player does.

#include "forms/messages/messageformsservices.h"

#include "messageboxresponder.h"
#include "sessiondouble.h"
#include "tempsettings.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationpump.h"
#include "scl/ui/iwindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace messagestest
{

using lum::base::CStringUtf8;

class CRecordingMessageServices : public Poker::forms::IMessageFormsServices
{
public:
    // Player entry 0 of tournament 12 with type 'R' and a requester gives "RebuyRequest 12 0
    // type=R chipsAmount=0 requester". The type is written as one character, and the chips amount
    // is fixed text, not an argument. Without a game server nothing is recorded.
    void requestRebuy(uint32_t tournamentId, uint32_t playerEntryIdx, int32_t rebuyType,
                      const void* requester) override
    {
        if (m_hasGameServer)
            m_lines.push_back("RebuyRequest " + std::to_string(tournamentId) + " " +
                              std::to_string(playerEntryIdx) + " type=" + std::string(1, char(rebuyType)) +
                              " chipsAmount=0" + (requester ? " requester" : ""));
    }
    void requestTournamentPlayerCommand(uint32_t tournamentId, uint32_t playerEntryIdx, uint32_t command,
                                        const void* requester) override
    {
        if (m_hasGameServer)
            m_lines.push_back("TournamentPlayerCommand " + std::to_string(tournamentId) + " " +
                              std::to_string(playerEntryIdx) + " command=" + std::to_string(command) +
                              (requester ? " requester" : ""));
    }
    // Ownership passes to the vector, so a test can examine the whole notification later. The game
    // server flag has no say here.
    void pushNotification(std::unique_ptr<Poker::cdm::CNotification> notification) override
    {
        m_notifications.push_back(std::move(notification));
    }
    // An id that is not in the map gives an empty name, which lets a test try a form on an unknown
    // table.
    CStringUtf8 tableName(uint32_t tableId) override
    {
        const auto it = m_tableNames.find(tableId);
        return it != m_tableNames.end() ? CStringUtf8(it->second) : CStringUtf8();
    }
    int64_t steadyMicroseconds() override { return m_steady; }
    int32_t lobbyConnectionState() override { return m_lobbyState; }
    bool hasAppServerConnection() override { return m_appServer; }
    int32_t appServerConnectionState() override { return m_appServerState; }

    bool m_hasGameServer = true;
    std::vector<std::string> m_lines;
    std::vector<std::unique_ptr<Poker::cdm::CNotification>> m_notifications;
    std::map<uint32_t, std::string> m_tableNames;
    // Five seconds in microseconds. The clock stands still until a test changes the field, so time
    // limits can be tested without waiting.
    int64_t m_steady = 5000000;
    int32_t m_lobbyState = 0;
    bool m_appServer = false;
    int32_t m_appServerState = 0;
};

class MessagesTest : public ::testing::Test
{
protected:
    MessagesTest() { Poker::forms::IMessageFormsServices::install(&m_services); }
    // Dialogs are rejected, which ends a running modal loop with the rejected result; other
    // visible windows are just closed. Hidden ones are left alone.
    ~MessagesTest() override
    {
        // Every window a test left open goes, so that none stays modal for the next.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
            else if (widget->isVisible())
                widget->close();
        // Closing may leave deletions and posted calls behind, so they are run while the services
        // are still installed.
        settle();
        Poker::forms::IMessageFormsServices::install(nullptr);
    }

    static void settle()
    {
        // Several rounds are made because handling one event can post another or schedule one more
        // deletion.
        for (int i = 0; i < 4; ++i)
        {
            // processEvents by itself does not carry out deleteLater requests made outside a
            // running event loop, so these are sent explicitly.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }
    // The visible top-level form of the type, null when none shows.
    template <typename T> static T* shownForm()
    {
        // A window of another type gives null in the cast and the search goes on. With two
        // matching forms open, the first in Qt's list is returned, and that order is not defined.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                if (auto* form = dynamic_cast<T*>(Poker::scl::IWindow::windowFromQObject(widget)))
                    return form;
        return nullptr;
    }
    static QWidget* widgetOf(Poker::scl::IWindow& window) { return qobject_cast<QWidget*>(window.qObject()); }
    static void click(Poker::scl::IWindow& control)
    {
        QWidget* widget = widgetOf(control);
        // A failed assertion leaves only this helper, so the test goes on without the click. The
        // cast in widgetOf gives null for a control whose Qt object is not a widget.
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    static std::string text(Poker::scl::IWindow& control) { return control.text().toStdString(); }

    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSessionDouble m_session;
    // The pump takes the session's address, so it is declared after the session; members are
    // destroyed in reverse order, and the pump therefore goes first.
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    CRecordingMessageServices m_services;
};

} // namespace messagestest
