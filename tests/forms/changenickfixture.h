/*
 * Opens the nickname change panel on a host window with its inputs under the test's control. The
 * fixture's constructor installs the services and the naming rule, and open() then builds the
 * panel with a timer whose state the test shares. A test enters a name, calls fireTimer() in place
 * of waiting, and reads the labels through shown() and textOf(). The destructor drops the host
 * with its panel before it removes the naming rule.
 */
#pragma once
// The nickname change panel on a host window over the responsible-gaming doubles: nickname
// lengths, the room's naming rule, a timer the test fires and an optional web-API requestor.

#include "hostwindow.h"
#include "responsiblegamingfixture.h"

#include "clientcore/appmanager/ccanchangenickinfo.h"
#include "clientcore/notify/itimerdriver.h"
#include "forms/responsiblegaming/cchangenickpanel.h"
#include "utils/formservices.h"

#include <functional>
#include <memory>

namespace nicktest
{

class CNickServices : public rgtest::CServices
{
public:
    using rgtest::CServices::CServices;
    // Null unless a test supplies a requestor; the double does not own it, so the test keeps it
    // alive while the panel may use it.
    Poker::cc::CWebServicesRequestor* webServicesRequestor() override { return m_requestor; }
    uint32_t minNicknameLength() override { return m_minLength; }
    uint32_t maxNicknameLength() override { return m_maxLength; }

    Poker::cc::CWebServicesRequestor* m_requestor = nullptr;
    uint32_t m_minLength = 4;
    uint32_t m_maxLength = 16;
};

// Only the naming rule is asked.
class CNameRule : public Poker::utils::IFormServices
{
public:
    bool allowOnlyAlphanumericPlayerName() const override { return m_alphanumericOnly; }
    Poker::CMixedGamesConfig mixedGames() const override { return {}; }
    Poker::CTableCashTableConfig tableCashTable() const override { return {}; }
    Poker::CChineseTableCashTableConfig chineseTableCashTable() const override { return {}; }
    uint32_t currencyFlags(int32_t) const override { return 0; }
    int32_t updateInterval(const lum::base::CStringUtf8&, int32_t defaultValue) const override
    {
        return defaultValue;
    }
    bool m_alphanumericOnly = true;
};

// The check-delay timer: it fires when the test says so.
class CStepTimer : public Poker::cc::ITimerDriver
{
public:
    // The state lives outside the timer because the panel owns the timer itself. Through the
    // shared pointer the test can read the interval and run the callback, and the state outlives
    // the timer.
    struct CState
    {
        int intervalMs = 0;
        bool active = false;
        std::function<void()> tick;
    };
    explicit CStepTimer(std::shared_ptr<CState> state) : m_state(std::move(state)) {}
    void start(int intervalMs, std::function<void()> tick) override
    {
        m_state->intervalMs = intervalMs;
        m_state->active = true;
        m_state->tick = std::move(tick);
    }
    // Only the flag is cleared; the callback stays stored. That is why fireTimer() checks the flag
    // as well as the callback.
    void stop() override { m_state->active = false; }
    bool isActive() const override { return m_state->active; }

private:
    std::shared_ptr<CState> m_state;
};

class CChangeNickTest : public rgtest::CResponsibleGamingTest
{
protected:
    CChangeNickTest()
    {
        // The base constructor has already run, so this call has the last word on which services
        // the panel gets.
        Poker::forms::setResponsibleGamingServices(&m_nickServices);
        Poker::utils::setFormServices(&m_rule);
        // These values are handed to the panel when open() builds it, so a test that needs another
        // case changes m_info before calling open().
        m_info.loaded = true;
        m_info.canChange = true;
        m_info.requiredPoints = 500;
        m_info.remainingPoints = 120;
    }
    ~CChangeNickTest() override
    {
        m_host.reset();
        Poker::utils::setFormServices(nullptr);
    }

    Poker::forms::CChangeNickPanel& open()
    {
        m_host = std::make_unique<kavtest::CHostWindow>(0, &m_session, &m_pump, "/demo");
        auto* panel = dynamic_cast<Poker::forms::CChangeNickPanel*>(m_host->addPanel(
            [this]
            {
                // Every timer made here works on the same m_timer state. The panel takes the timer
                // over through the unique pointer.
                return new Poker::forms::CChangeNickPanel(&m_session, &m_pump, m_info,
                                                          std::make_unique<CStepTimer>(m_timer));
            }));
        EXPECT_NE(panel, nullptr);
        m_panel = panel;
        return *panel;
    }
    // Types the name; a keyboard has no keys for other than ASCII, so those names are pasted.
    static void enter(Poker::scl::IEdit* edit, const char* text)
    {
        // The two decodings agree only when every byte is ASCII. For "é" the two bytes C3 A9 give
        // one character as UTF-8 but two as Latin-1, so the texts differ and the name goes in
        // through setText.
        if (QString::fromUtf8(text) == QString::fromLatin1(text))
        {
            type(edit, text);
            return;
        }
        auto* line = qobject_cast<QLineEdit*>(Poker::scl::WIN(edit)->qObject());
        ASSERT_NE(line, nullptr);
        line->setText(QString::fromUtf8(text));
        QApplication::processEvents();
    }
    // The two seconds after the last key are over.
    void fireTimer()
    {
        EXPECT_TRUE(m_timer->active);
        // A stopped timer fails the expectation above and its callback is not run. Firing leaves
        // the active flag set, because only stop() clears it.
        if (m_timer->active && m_timer->tick)
            m_timer->tick();
        settle();
    }
    static bool shown(Poker::scl::IStatic* label)
    {
        Poker::scl::IWindow* w = Poker::scl::WIN(label);
        return w->isWindow() && !w->isHidden();
    }
    static std::string textOf(Poker::scl::IStatic* label)
    {
        lum::base::CStringUtf8 text;
        Poker::scl::WIN(label)->getText(text);
        return text.toStdString();
    }

    CNickServices m_nickServices{m_session, m_pump, m_limits, m_clock};
    CNameRule m_rule;
    Poker::cc::CCanChangeNickInfo m_info;
    std::shared_ptr<CStepTimer::CState> m_timer = std::make_shared<CStepTimer::CState>();
    std::unique_ptr<kavtest::CHostWindow> m_host;
    // Borrowed: the panel belongs to the host window, so this pointer is good only while m_host
    // is.
    Poker::forms::CChangeNickPanel* m_panel = nullptr;
};

} // namespace nicktest
