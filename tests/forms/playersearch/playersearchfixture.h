/*
 * Lets a test play both the user and the room for one dialog. The services double hands out a
 * number for each request, and that number ties together the stored answer, the notification and
 * the dialog's requestId(). The usual order is therefore: open or click, read requestId(), store
 * the result with answer(), then deliver(), after which rows, cells and recorded calls can be
 * checked. The dialog reaches the double through a global pointer, which has to be set before a
 * dialog opens and outlive it.
 */
#pragma once
// The player search under test in a top-level window over recording services: the answers of the
// player-tables requests and the tables store are the test's, table windows, web pages and
// invitations are recorded.

#include "messageboxresponder.h"
#include "sessiondouble.h"
#include "tempsettings.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/valueconverters.h"
#include "forms/playersearch/cplayersearchdialog.h"
#include "forms/playersearch/iplayersearchservices.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iwindow.h"
#include "utils/tableslistpresentationmanager.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace playersearchtest
{

using lum::base::CStringUtf8;
using Poker::forms::CPlayerSearchDialog;

// Lookups of an unknown key return a default object, so a test fills in just the maps it needs.
// The recorded calls stay in public members for direct comparison.
class CRecordingPlayerSearchServices : public Poker::forms::IPlayerSearchServices
{
public:
    CRecordingPlayerSearchServices(Poker::cdm::IClientSessionState* session,
                                   Poker::cc::CNotificationPump* pump)
        : m_session(session), m_pump(pump)
    {
    }
    Poker::cdm::IClientSessionState* session() override { return m_session; }
    Poker::cc::CNotificationPump* pump() override { return m_pump; }
    uint32_t requestPlayerTablesByNick(const CStringUtf8& nick, const void*) override
    {
        nicks.push_back(nick.c_str());
        // The counter is raised first, so the first request is 101 and the next 102. None is 0,
        // the value requestId() has before a search.
        return ++lastRequestId;
    }
    Poker::cdm::CPlayerTablesResult playerTables(uint32_t requestId) const override
    {
        const auto it = answers.find(requestId);
        if (it != answers.end())
            return it->second;
        Poker::cdm::CPlayerTablesResult none;
        // A request without a stored answer still gets its own number back, with the rest of the
        // result at its defaults.
        none.requestId = requestId;
        return none;
    }
    Poker::CTableInfo tableInfo(uint32_t tableId) const override
    {
        const auto it = tables.find(tableId);
        return it != tables.end() ? it->second : Poker::CTableInfo();
    }
    Poker::cdm::CServerRef tableServer(uint32_t tableId) override
    {
        // Repeated calls for one table are recorded again, which lets a test see that the
        // reference was taken anew, as in {5, 5}.
        serverRefs.push_back(tableId);
        return Poker::cdm::CServerRef();
    }
    bool activateTableWindow(const CStringUtf8& dialogId) override
    {
        // The test decides through openWindows which table windows exist. A false here leaves no
        // trace in activated, and the dialog then asks for a new window through
        // requestTableDlgShow().
        if (openWindows.count(dialogId.c_str()) == 0)
            return false;
        activated.push_back(dialogId.c_str());
        return true;
    }
    void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIndex,
                             Poker::gui::IPokerDialog* owner) override
    {
        opened.push_back(table.m_tableId);
        lastEntry = entryIndex;
        lastOwner = owner;
    }
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        const auto it = endpoints.find(key.c_str());
        return it != endpoints.end() ? CStringUtf8(it->second) : CStringUtf8();
    }
    void openWebPageWithParam(const CStringUtf8& url, const CStringUtf8& key,
                              const CStringUtf8& value) override
    {
        pages.push_back(std::string(url.c_str()) + " " + key.c_str() + "=" + value.c_str());
    }
    int runInvitation(Poker::gui::IPokerDialog* parent, uint32_t playerId, const CStringUtf8& nick) override
    {
        invitations.push_back(std::to_string(playerId) + " " + nick.c_str());
        // Shares lastOwner with requestTableDlgShow(), so the member tells the owner of whichever
        // call came last. Returning at once means no nested window blocks the test.
        lastOwner = parent;
        return 0;
    }

    // The answer the data model stores for the request.
    void answer(uint32_t requestId, uint32_t playerId, const std::vector<uint32_t>& tableIds)
    {
        Poker::cdm::CPlayerTablesResult result;
        result.requestId = requestId;
        result.playerId = playerId;
        // An empty list is a valid answer: with playerId 0 it means nobody was found, with another
        // id a player who sits at no table.
        for (uint32_t id : tableIds)
            Poker::cdm::CPlayerTablesRequests::addTableEntry(result, id, 0);
        // A second answer for the same request replaces the first. It has to be stored before
        // deliver(), since the notification carries just the request number.
        answers[requestId] = result;
    }

    // Neither pointer is owned. The fixture declares the session and the pump before the services,
    // so both outlive this object.
    Poker::cdm::IClientSessionState* m_session;
    Poker::cc::CNotificationPump* m_pump;
    uint32_t lastRequestId = 100;
    std::vector<std::string> nicks;
    std::map<uint32_t, Poker::cdm::CPlayerTablesResult> answers;
    std::map<uint32_t, Poker::CTableInfo> tables;
    std::vector<uint32_t> serverRefs;
    std::set<std::string> openWindows;
    std::vector<std::string> activated;
    std::vector<uint32_t> opened;
    // Starts at a value other than 0, so a test expecting entry 0 can tell a real call from no
    // call.
    uint32_t lastEntry = 99;
    Poker::gui::IPokerDialog* lastOwner = nullptr;
    std::map<std::string, std::string> endpoints;
    std::vector<std::string> pages;
    std::vector<std::string> invitations;
};

class PlayerSearchFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        Poker::forms::setPlayerSearchServices(&m_services);
        // A static member keeps its value from one test to the next, so it is emptied to keep an
        // earlier search from showing up here.
        Poker::utils::TablesListPresentationManager::searchedNick = CStringUtf8();
    }
    void TearDown() override
    {
        // The window goes first, while the services are still installed. The pointer is then
        // cleared because m_services dies with the fixture.
        close();
        Poker::forms::setPlayerSearchServices(nullptr);
    }

public:
    static void settle()
    {
        // One handled event may post another, so several rounds are run. The short waits also give
        // timers a chance to fire.
        for (int i = 0; i < 4; ++i)
        {
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }
    static Poker::CTableInfo table(uint32_t id, const char* name, uint32_t tournamentId = 0)
    {
        Poker::CTableInfo t;
        t.m_tableId = id;
        t.m_name = name;
        // The tournament id is what sets the rows apart for the dialog: 0 gives a cash table,
        // another value such as 900 a tournament table.
        t.m_tour = tournamentId;
        t.m_gameType = 'H';
        t.m_moneyType = 'P';
        t.m_smallBlind = 100;
        t.m_bigBlind = 200;
        t.m_seats = 6;
        t.m_plrs = 3;
        return t;
    }

    CPlayerSearchDialog& open(const char* nick = "")
    {
        // The assignment would destroy an earlier dialog after the new one is built, so tests that
        // open several call close() in between. The window is returned without settling, which
        // lets a test look at the state before posted work has run.
        m_dialog = std::make_unique<CPlayerSearchDialog>(&m_session, &m_pump, CStringUtf8(nick));
        m_dialog->createTopLevelForm(nullptr);
        m_dialog->showWindowImmediately(true);
        return *m_dialog;
    }
    void close()
    {
        // Nothing is destroyed when no dialog was opened or the test has already closed the
        // window, so TearDown can call this in each case.
        if (m_dialog && m_dialog->isWindow())
            m_dialog->destroyWindow();
        // Events posted while the window was being destroyed run here, with the dialog object
        // still alive.
        settle();
        m_dialog.reset();
    }
    // Kind 50 for the request, as the data model posts it once the answer is stored.
    void deliver(uint32_t requestId)
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntPlayerFoundTablesUpdated);
        // The request number is the sole link to the answer, and the dialog compares it with its
        // latest search. The notification lives on the stack until settle() has returned.
        n.setObjectId(requestId);
        m_dialog->queueNotification(&n);
        settle();
    }
    void type(const char* nick)
    {
        auto* edit = qobject_cast<QWidget*>(Poker::scl::WIN(m_dialog->nickEdit())->qObject());
        ASSERT_NE(edit, nullptr);
        // Emptied first, otherwise a second call would append: "First" and then "Second" would
        // give "FirstSecond".
        Poker::scl::WIN(m_dialog->nickEdit())->setText(CStringUtf8());
        edit->setFocus();
        QTest::keyClicks(edit, nick);
    }
    void click(int buttonId)
    {
        auto* widget = qobject_cast<QWidget*>(Poker::scl::WIN(m_dialog->button(buttonId))->qObject());
        ASSERT_NE(widget, nullptr);
        // A real mouse event goes to the middle of the widget, so a disabled button does not
        // react, just as for a user.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }
    void select(int row)
    {
        // Read before the selection moves, because the handler called below expects both the new
        // row and the old one.
        const int previous = m_dialog->grid()->selectedRow();
        m_dialog->grid()->selectRow(row);
        m_dialog->gridSelChanged(m_dialog->grid(), row, previous);
    }
    bool enabled(int buttonId) const
    {
        Poker::scl::IWindow* w = Poker::scl::WIN(m_dialog->button(buttonId));
        // A control the skin does not have counts as disabled, since its isWindow() is false.
        return w->isWindow() && w->isEnabled();
    }
    std::string cell(int row, const char* column)
    {
        // Asks the dialog's own cell callback by column key, so the check covers the text the
        // dialog supplies rather than what is painted.
        return m_dialog->gridRowColData(m_dialog->grid(), row, column).c_str();
    }
    // Finds a row by table id so that tests need not assume a sort order. Gives -1 when the table
    // is not listed.
    int rowOf(uint32_t tableId) const
    {
        for (size_t i = 0; i < m_dialog->rows().size(); ++i)
            if (m_dialog->rows()[i].m_tableId == tableId)
                return int(i);
        return -1;
    }

    // Members are destroyed in reverse order: the dialog first, then the services, and the pump
    // and session they point to afterwards.
    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    CRecordingPlayerSearchServices m_services{&m_session, &m_pump};
    std::unique_ptr<CPlayerSearchDialog> m_dialog;
};

} // namespace playersearchtest
