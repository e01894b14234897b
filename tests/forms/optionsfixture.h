/*
 * Gives each case one options dialog whose surroundings are test doubles or temporary stores. The
 * fixture hands its services and colour picker to the forms through global setters and takes them
 * back when it is destroyed. The dialog's calls to the services and the lines from the options
 * listener land in the same m_log, so a case can check the order across both. The login state
 * comes from the recording model, which the session and the services share. A case usually calls
 * open, changes the page, calls ok, and then reads the log or the stored settings.
 */
#pragma once
// The options dialog's tests: a temporary settings store, the real player options over a
// recording options model, the application's answers recorded in one ordered log with every
// option the options tell their dialogs, a colour picker and a message-box responder.

#include "messageboxresponder.h"
#include "recordingoptionsmodel.h"
#include "tempsettings.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/ioptionsservices.h"

#include <QColor>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace optionstest
{

// The notification pump is built on this session, so it is declared before the pump in the fixture
// and outlives it.
class CSession : public Poker::cdm::IClientSessionState, public Poker::cdm::INotificationSource
{
public:
    Poker::cdm::CNotificationQueue& notificationQueue() override { return m_queue; }
    void setExternalWorker(Poker::cdm::IExternalWorker*) override {}
    void removeExternalWorker(Poker::cdm::IExternalWorker*) override {}
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return *m_loggedIn; }
    lum::base::CStringUtf8 loggedInNick() override { return "Vega"; }
    // Points at the recording model's flag, so the session and the services agree on who is logged
    // in. It has to be set before isAuthorized is called; the fixture's constructor does that.
    bool* m_loggedIn = nullptr;

private:
    Poker::cdm::CNotificationQueue m_queue;
};

// Every option the master copy tells its dialogs, as "name value".
class CRecordingListener : public Poker::cc::IGameOptionsListener
{
public:
    explicit CRecordingListener(std::vector<std::string>& log) : m_log(log) {}
// The macro turns the method's own name into the log text. Bools are written as 1 or 0, so
// setSound(true) gives "setSound 1"; a chat colour is written as a decimal number.
#define KAV_RECORD(name, type)                                                                               \
    void name(type v) override                                                                               \
    {                                                                                                        \
        std::ostringstream s;                                                                                \
        s << #name << " " << v;                                                                              \
        m_log.push_back(s.str());                                                                            \
    }
    KAV_RECORD(setAnimation, bool)
    KAV_RECORD(setSound, bool)
    KAV_RECORD(setDisplayBetAmounts, bool)
    KAV_RECORD(setAutoOpenTable, bool)
    KAV_RECORD(setBetOnEnterPressed, bool)
    KAV_RECORD(setMuckLosingHand, bool)
    KAV_RECORD(setAutoPostBlinds, bool)
    KAV_RECORD(setAutoPostAnte, bool)
    KAV_RECORD(setRunItTwice, bool)
    KAV_RECORD(setShowRatesSliderButtons, bool)
    KAV_RECORD(setActivateWheelEventForRatesSlider, bool)
    KAV_RECORD(setRatesSliderWheelStepEqualBB, bool)
    KAV_RECORD(setDisableDealerChatMessages, bool)
    KAV_RECORD(setConvertTableFundsToBB, bool)
    KAV_RECORD(setChineseLeavedCardsDisplayOption, int)
    KAV_RECORD(setDisablePopUpChatMessages, bool)
    KAV_RECORD(setDontConfirmFold, bool)
    KAV_RECORD(setDontOpenTournLobbyOnStart, bool)
    KAV_RECORD(setPlayerChatColor, uint32_t)
#undef KAV_RECORD
    void setChangeCashButtons(const Poker::cc::CChangeCashButtons&) override
    {
        // Structures are logged by name alone, so a case sees that they were told but not what
        // they held.
        m_log.push_back("setChangeCashButtons");
    }
    void setTableHotKeys(const Poker::cc::CTableHotKeys&) override
    {
        m_log.push_back("setTableHotKeys");
    }

private:
    std::vector<std::string>& m_log;
};

// Holds references to the fixture's members and owns only the account, so it is declared after
// everything it refers to.
class CServices : public Poker::forms::IOptionsServices
{
public:
    CServices(std::vector<std::string>& log, CSession& session, Poker::cc::CNotificationPump& pump,
              Poker::cc::CAppGameOptions& options, Poker::testsupport::CRecordingOptionsModel& model)
        : m_log(log), m_session(session), m_pump(pump), m_options(options), m_model(model)
    {
    }
    Poker::cdm::IClientSessionState* session() override { return &m_session; }
    Poker::cc::CNotificationPump* pump() override { return &m_pump; }
    Poker::cc::CAppGameOptions* gameOptions() override { return &m_options; }
    // Reads the same flag that the session reads through its pointer, so a case logs in or out by
    // changing the model alone.
    bool isLoggedIn() override { return m_model.m_authorized; }
    uint32_t playerLevelFlags() override { return m_model.m_levelFlags; }
    Poker::cdm::CAccountInfo accountInfo() override { return m_account; }
    bool configDefault(const char* key) override { return m_model.configBool(key); }
    void requestChangeNotificationDetails(const lum::base::CStringUtf8& language, bool info, bool system,
                                          const void*) override
    {
        // Flags are logged as 1 or 0, for example "ChangeNotificationDetails en info=1 system=0".
        m_log.push_back("ChangeNotificationDetails " + language.toStdString() +
                        " info=" + std::to_string(info) + " system=" + std::to_string(system));
    }
    void postNotification(int kind, uint32_t objectId, int intParam) override
    {
        m_log.push_back("post " + std::to_string(kind) + " " + std::to_string(objectId) + " " +
                        std::to_string(intParam));
    }
    void loadSkins() override { m_log.push_back("loadSkins"); }
    void bringToFront(uint32_t tableId) override { m_log.push_back("front " + std::to_string(tableId)); }
    void resetSoundSettings() override { m_log.push_back("resetSoundSettings"); }
    void removeSetting(const lum::base::CStringUtf8& key) override
    {
        // Logged and then really carried out, so a case can check the order in the log as well as
        // the resulting settings.
        m_log.push_back("remove " + key.toStdString());
        Poker::cc::CAppSettings().remove(key);
    }
    void setBoolSetting(const lum::base::CStringUtf8& key, bool value) override
    {
        // Written as "store key=1" or "store key=0", and stored for real as well, so storedBool
        // sees it.
        m_log.push_back("store " + key.toStdString() + "=" + std::to_string(value));
        Poker::cc::CAppSettings().setBool(key, value);
    }

    // Public so that a case can change it before the dialog asks. accountInfo returns a copy, so a
    // later change is seen only by the next call.
    Poker::cdm::CAccountInfo m_account;

private:
    std::vector<std::string>& m_log;
    CSession& m_session;
    Poker::cc::CNotificationPump& m_pump;
    Poker::cc::CAppGameOptions& m_options;
    Poker::testsupport::CRecordingOptionsModel& m_model;
};

// Answers the colour dialog with a set colour, or cancels it; records the initial colours.
class CColorPicker : public Poker::forms::IColorPicker
{
public:
    bool pickColor(const QColor& initial, QWidget*, QColor& chosen) override
    {
        // The initial colour is recorded even when the answer is a cancel. A default QColor is
        // invalid, so the picker cancels until a case sets m_answer, and chosen is then left
        // untouched.
        m_initial.push_back(initial);
        if (!m_answer.isValid())
            return false;
        chosen = m_answer;
        return true;
    }
    QColor m_answer;
    std::vector<QColor> m_initial;
};

class COptionsTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration, not in the order of this list. The
    // services and the picker are made global only in the body, when all members exist.
    COptionsTest()
        : m_options(m_model), m_listener(m_log), m_pump(&m_session, false),
          m_services(m_log, m_session, m_pump, m_options, m_model)
    {
        m_session.m_loggedIn = &m_model.m_authorized;
        m_model.m_config["Animation"] = true;
        m_model.m_config["Sounds"] = true;
        m_options.addListener("recorder", &m_listener);
        m_services.m_account.notificationLang = "en";
        Poker::forms::setOptionsServices(&m_services);
        Poker::forms::setColorPicker(&m_picker);
    }
    ~COptionsTest() override
    {
        // The dialog goes first, while its services are still set. The global pointers are cleared
        // next, because the members they point to die right after this body.
        Poker::forms::COptionsDialog::destroyInstance();
        Poker::forms::setOptionsServices(nullptr);
        Poker::forms::setColorPicker(nullptr);
        m_options.removeListener("recorder");
        // Carries out pending deleteLater calls now, while the fixture's members are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the posted calls (a dialog closes on a later turn).
    static void settle()
    {
        // A posted call may post another one, so several turns are run.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    bool contains(const std::string& line) const
    {
        // Compares whole lines: "setSound 1" is found, "setSound" alone is not.
        for (const std::string& l : m_log)
            if (l == line)
                return true;
        return false;
    }
    static bool storedBool(const char* key, bool fallback)
    {
        return Poker::cc::CAppSettings().getBool(key, fallback);
    }
    // Tells a missing key from a stored value that happens to equal storedBool's fallback.
    static bool stored(const char* key) { return Poker::cc::CAppSettings().contains(key); }
    // The options dialog opened at the tab; its page there, null when that is no TPage.
    template <typename TPage> TPage* open(int tab)
    {
        // Remembers the dialog for ok, so open has to be called first.
        m_dialog = Poker::forms::COptionsDialog::openOptions(0);
        m_dialog->selectTab(tab);
        return dynamic_cast<TPage*>(m_dialog->page(tab));
    }
    // OK on the dialog open opened, and its close run.
    void ok()
    {
        m_dialog->okButton()->fireClicked();
        settle();
    }

    // Declared first, so the temporary store is there before the options are built and goes away
    // after all the other members.
    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CRecordingOptionsModel m_model;
    Poker::cc::CAppGameOptions m_options;
    // The listener and the services keep references to this log, so it has to be declared before
    // them.
    std::vector<std::string> m_log;
    CRecordingListener m_listener;
    CSession m_session;
    Poker::cc::CNotificationPump m_pump;
    CServices m_services;
    CColorPicker m_picker;
    Poker::testsupport::CMessageBoxResponder m_boxes;
    // Not owned; the destructor removes the dialog through destroyInstance.
    Poker::forms::COptionsDialog* m_dialog = nullptr;
};

} // namespace optionstest
