/*
 * Puts test doubles behind the global setters that the spin-and-go panels depend on, and records
 * what the panels ask for. A test fills the answer fields of CSpinServices, adds a panel to the
 * host window, acts on it and then reads the recorded vectors. SetUp installs the doubles before
 * it creates the host, and TearDown destroys the host before it removes them, so a panel finds
 * them during its whole life. Between an action and its checks, settle lets Qt deliver the queued
 * events.
 */
#pragma once
// The spin-and-go panels in the tests: the application's answers recorded (login, fast
// registration, the buy-in levels, pending requests, the registration request and lobby
// information, the registration dialog's answer), a host window on the client skin.

#include "formsfixture.h"
#include "messageboxresponder.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "forms/lobbygames/ispinandgoservices.h"
#include "scl/ui/iwindow.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace spintest
{

// The answers are plain members read at each call, so a test can change one between two clicks on
// the same panel. Requests are only recorded: no reply follows and pending stays as the test left
// it.
class CSpinServices : public Poker::forms::ISpinAndGoServices
{
public:
    struct CRegistration
    {
        int64_t buyIn = 0;
        uint32_t count = 0;
        int32_t moneyType = 0;
        // Kept for comparison by address only, never dereferenced.
        const void* requester = nullptr;
    };

    bool isLoggedIn() const override { return loggedIn; }
    bool fastTournamentRegistration() const override { return fast; }
    std::vector<Poker::CMiniConfig::SpinPrizeItem> spinPrizeTable() const override { return levels; }
    bool hasPendingRequest(int typeId) const override { return pending.count(typeId) != 0; }
    void requestRegisterInSpinTournaments(int64_t buyIn, uint32_t count, int32_t moneyType,
                                          const void* requester) override
    {
        registrations.push_back({buyIn, count, moneyType, requester});
    }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void*) override
    {
        infos.push_back(tournamentId);
    }
    int runRegistrationDialog(Poker::gui::IPokerDialog&, const Poker::CTournamentInfoEx& tournament,
                              unsigned count) override
    {
        // Stored as a copy, so the tournament can still be read after the dialog call has
        // returned.
        dialogs.push_back(tournament);
        dialogCounts.push_back(count);
        return dialogAnswer;
    }

    // Fee and multiplier stay separate here; the largest prize is worked out by the panel:
    // level(100, 10, 1000) gives (100 + 10) * 1000 = 110000.
    static Poker::CMiniConfig::SpinPrizeItem level(int64_t buyIn, int64_t fee, uint32_t multiplier)
    {
        Poker::CMiniConfig::SpinPrizeItem item;
        item.buyIn = buyIn;
        item.entryFee = fee;
        item.maxMultiplier = multiplier;
        return item;
    }

    bool loggedIn = true;
    bool fast = true;
    // With 1 the registration goes on, with 0 it is dropped.
    int dialogAnswer = 1;
    std::vector<Poker::CMiniConfig::SpinPrizeItem> levels;
    std::set<int> pending;
    std::vector<CRegistration> registrations;
    std::vector<uint32_t> infos;
    std::vector<Poker::CTournamentInfoEx> dialogs;
    std::vector<unsigned> dialogCounts;
};

class SpinAndGoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The protocol is one object for the whole process, so the catalogue is registered by the
        // first test only; message type 7 serves as the probe.
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        Poker::setDefaultConverters();
        Poker::utils::setModelServices(&model);
        Poker::utils::setClock(&clock);
        Poker::utils::setLobbyDataSources(&sources);
        Poker::CCurrencyInfoSourceHolder::install(&currencies);
        Poker::forms::setFormsAppServices(&app);
        Poker::forms::setSpinAndGoServices(&services);
        clock.set("2026-03-05 12:00:00");
        // Created last, when the services, clock and currencies it may need are all in place.
        host = std::make_unique<kavtest::CHostWindow>(0, &session, &pump);
    }
    void TearDown() override
    {
        host.reset();
        Poker::forms::setSpinAndGoServices(nullptr);
        Poker::forms::setFormsAppServices(nullptr);
        Poker::CCurrencyInfoSourceHolder::remove();
        Poker::utils::setLobbyDataSources(nullptr);
        Poker::utils::setClock(nullptr);
        Poker::utils::setModelServices(nullptr);
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static QWidget* widgetOf(Poker::scl::IWindow* window)
    {
        return window != nullptr ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
    }
    static void click(Poker::scl::IWindow* window)
    {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        QWidget* widget = widgetOf(window);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    static std::string text(Poker::scl::IWindow* window) { return formstest::str(window->text()); }

    // The order of these members matters: pump takes the address of session and sources refers to
    // clock, so each must follow what it uses.
    formstest::CFormsSession session;
    Poker::cc::CNotificationPump pump{&session, false};
    formstest::CTestClock clock;
    formstest::CTestModel model;
    formstest::CTestCurrencies currencies;
    formstest::CTestLobbySources sources{clock};
    formstest::CRecordingAppServices app;
    CSpinServices services;
    Poker::testsupport::CMessageBoxResponder boxes{true};
    std::unique_ptr<kavtest::CHostWindow> host;
};

} // namespace spintest
