/*
 * Supplies what the forms need from the running application, with fixed or recorded answers, and a
 * host window to put panels on. FormsTest owns the doubles and in SetUp() installs them through
 * process-wide setters, sets the clock to a known time and then creates the window. Forms under
 * test reach the doubles through those globals, and the test reads or changes them as members.
 * TearDown() destroys the window, flushes Qt's posted events and then clears the globals.
 */
#pragma once
// Doubles of the forms' tests: the session, the lobby stores, the application's answers,
// the support clock, currencies, and the host window on the content folder's client skin.

#include "hostwindow.h"
#include "supportclock.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/valueconverters.h"
#include "forms/formsappservices.h"
#include "forms/tournamentlobby/iitemslistheaderpanel.h"
#include "gui/base/cskinsmanagers.h"
#include "logic/ccurrencyinfosourceholder.h"
#include "logic/icurrencyinfosource.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace formstest
{

// The length is passed explicitly, so a zero byte inside the text does not cut it short.
inline std::string str(const lum::base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

inline lum::base::CStringUtf8 utf8(const QString& text)
{
    // The byte array has a name so that its buffer is still alive while the string is built from
    // it.
    const QByteArray bytes = text.toUtf8();
    return lum::base::CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Plays both roles the pump and the forms need: the session's state and the source of the
// notification queue. It is authorized unless a test clears the flag.
class CFormsSession : public Poker::cdm::IClientSessionState, public Poker::cdm::INotificationSource
{
public:
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return authorized; }
    lum::base::CStringUtf8 loggedInNick() override { return "Vega"; }
    Poker::cdm::CNotificationQueue& notificationQueue() override { return m_queue; }
    void setExternalWorker(Poker::cdm::IExternalWorker*) override {}
    void removeExternalWorker(Poker::cdm::IExternalWorker*) override {}

    bool authorized = true;

private:
    Poker::cdm::CNotificationQueue m_queue;
};

// The support clock with the two helpers the information texts use.
class CTestClock : public Poker::testsupport::CSupportClock
{
public:
    // A UTC date-time text "yyyy-MM-dd HH:mm:ss".
    void set(const char* utc) { setUtc(utc); }
    // Gives a text relative to the clock's current time: at "2026-03-05 12:00:00", plus(90) is
    // "2026-03-05 12:01:30". A negative count goes back. The clock itself does not move.
    lum::base::CStringUtf8 plus(int64_t seconds) const
    {
        return lum::base::addSecondsToDateTime(utcText(), seconds);
    }
};

class CTestModel : public Poker::utils::IModelServices
{
public:
    int32_t defaultMoneyType() const override { return 'R'; }
    Poker::CTableCashTableConfig tableCashTable() const override { return {}; }
    int64_t clockDifference() const override { return m_clockDifference; }
    int64_t entryCountdown(uint32_t) const override { return 0; }
    bool useDisplayName() const override { return false; }
    // Zero means no difference between the clocks; a test sets another value to check how a form
    // allows for it.
    int64_t m_clockDifference = 0;
};

// Real money 'R' with two decimals and a "$" pattern, play money 'P', chips 'T'.
class CTestCurrencies : public Poker::ICurrencyInfoSource
{
public:
    bool getCurrencyInfo(Poker::CCurrencyInfo& out, int32_t moneyType, const lum::base::CStringUtf8&,
                         const lum::base::CStringUtf8&) override
    {
        // The caller may pass a record it has used before, so it is reset first and no field of an
        // earlier currency is left over.
        out = Poker::CCurrencyInfo();
        out.m_mt = moneyType;
        if (moneyType == 'R')
        {
            out.m_id = moneyType;
            out.m_prec = 2;
            out.m_precShow = 2;
            out.m_format = "$%1";
            out.m_fullName = "Dollar";
            return true;
        }
        if (moneyType == 'P')
        {
            // Unlike 'R', whose id equals its code, the play currency's id differs from its money
            // type. Code that mixes up the two fields shows up in tests with 'P'.
            out.m_id = 2;
            out.m_format = "%1 PM";
            return true;
        }
        // 'T' is known but keeps the default format and precision. For any other code the answer
        // is false, though the record has still been reset and given the money type.
        return moneyType == 'T';
    }
};

// Both stores are public, so a test fills them directly and the forms read them through the const
// interface. The player has no registrations or entries.
class CTestLobbySources : public Poker::utils::ILobbyDataSources
{
public:
    explicit CTestLobbySources(const lum::base::IClock& clock) : tournaments(nullptr, clock) {}
    const Poker::cdm::CTablesStore* tablesStore() const override { return &tables; }
    const Poker::cdm::CTournamentsStore* tournamentsStore() const override { return &tournaments; }
    uint32_t playerId() const override { return 0; }
    bool isRegisteredInTournament(uint32_t) const override { return false; }
    uint32_t countMyTournamentEntries(uint32_t) const override { return 0; }
    int64_t synchronizedBreakInSeconds() const override { return 0; }
    Poker::CLevelsConfig levelsConfig() const override { return {}; }

    Poker::cdm::CTablesStore tables{nullptr};
    Poker::cdm::CTournamentsStore tournaments;
};

// The application's answers, recorded.
class CRecordingAppServices : public Poker::forms::IFormsAppServices
{
public:
    bool showLoginDialog(Poker::gui::IPokerDialog*) override
    {
        ++logins;
        return loginAnswer;
    }
    void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIndex,
                             Poker::gui::IPokerDialog* owner, bool openAtOnce) override
    {
        // Only the table ids are kept for every call; the entry, owner and open-at-once flag are
        // those of the last call.
        opened.push_back(table.m_tableId);
        lastEntry = entryIndex;
        lastOwner = owner;
        lastOpenAtOnce = openAtOnce;
    }
    bool hasTableWindow(const lum::base::CStringUtf8& dialogId) override
    {
        // A test makes a table window "exist" by putting its dialog id into the set; with the set
        // empty, none is open.
        return windows.count(str(dialogId)) != 0;
    }

    bool loginAnswer = true;
    int logins = 0;
    std::vector<uint32_t> opened;
    // Starts at 99 so that a test can tell a request for entry 0 from no request at all.
    uint32_t lastEntry = 99;
    Poker::gui::IPokerDialog* lastOwner = nullptr;
    bool lastOpenAtOnce = false;
    std::set<std::string> windows;
};

// One test per windowing back end (the parameter): the doubles installed, the sort memory
// empty, a host window on the client skin.
class FormsTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        Poker::utils::setModelServices(&model);
        Poker::utils::setClock(&clock);
        Poker::utils::setLobbyDataSources(&sources);
        Poker::CCurrencyInfoSourceHolder::install(&currencies);
        Poker::forms::setFormsAppServices(&services);
        // The sort memory outlives a panel, so it is cleared here and again in TearDown();
        // otherwise a column sorted in one test would change the order of rows in the next.
        Poker::forms::IItemsListHeaderPanel::clearSortMemory();
        // A fixed start time keeps countdowns and date texts the same on every run. It is set
        // before the window exists, so no panel sees another time.
        clock.set("2026-03-05 12:00:00");
        // Last of all, since the window and its panels may use any of the doubles installed above.
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
    }
    void TearDown() override
    {
        // The window and its panels go first, while every double they might call is still
        // installed.
        host.reset();
        // Panels that close through posted calls go now, while the pump they are attached to lives.
        QCoreApplication::sendPostedEvents();
        // A plain sendPostedEvents() outside an event loop leaves deleteLater() objects waiting,
        // so their deletion is asked for by event type. It runs before the globals are cleared,
        // because the destructors may still use them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::forms::IItemsListHeaderPanel::clearSortMemory();
        Poker::forms::setFormsAppServices(nullptr);
        Poker::CCurrencyInfoSourceHolder::remove();
        Poker::utils::setLobbyDataSources(nullptr);
        Poker::utils::setClock(nullptr);
        Poker::utils::setModelServices(nullptr);
    }
    // The test parameter chooses the windowing back end: 0 is widgets, and backEndName() labels
    // any other value Quick.
    int subsystem() const { return GetParam(); }

    CFormsSession session;
    // Takes the session's address, so the session is declared before it and outlives it. In the
    // same way the clock stands before the lobby sources, whose tournaments store is built with
    // it.
    Poker::cc::CNotificationPump pump{&session, false};
    CTestClock clock;
    CTestModel model;
    CTestCurrencies currencies;
    CTestLobbySources sources{clock};
    CRecordingAppServices services;
    std::unique_ptr<kavtest::CHostWindow> host;
};

// Passed as the name generator when a suite is instantiated, so the test names end in the back
// end's name and not in a bare index.
inline std::string backEndName(const ::testing::TestParamInfo<int>& info)
{
    return info.param == 0 ? "Widgets" : "Quick";
}

} // namespace formstest
