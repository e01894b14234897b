/*
 * Installs a services object that hands out only the player options, and puts VIP panels on a host
 * window that lives as long as one test. SetUp gives the cashier its levels and a fixed time
 * before the window exists, so a panel built later finds both. The panels come from factories
 * passed to the window and share the fixture's session and pump. TearDown takes the window down
 * first and the services after it.
 */
#pragma once
// The VIP panels on a host window over the cashier's recorded services; the suit goes to the
// player options of a recording options model.

#include "cashierfixture.h"
#include "hostwindow.h"
#include "recordingoptionsmodel.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/responsiblegaming/cplayervipstatussuitselectionpanel.h"
#include "forms/responsiblegaming/cvipstatuspanel.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "lum/base/datetime.h"

#include <memory>

namespace viptest
{

// Only the player options are asked for by the VIP panels.
class COptionsOnlyServices : public Poker::forms::IResponsibleGamingServices
{
public:
    // Keeps a reference only, so the options must outlive this object.
    explicit COptionsOnlyServices(Poker::cc::CAppGameOptions& options) : m_options(options) {}
    Poker::cdm::IClientSessionState* session() override { return nullptr; }
    Poker::cc::CNotificationPump* pump() override { return nullptr; }
    Poker::cc::CAppPlayerLimits* limits() override { return nullptr; }
    std::vector<int64_t> tableAllowedLowBets() override { return {}; }
    const lum::base::IClock& clock() override { return lum::base::systemClock(); }
    Poker::cc::CAppGameOptions* gameOptions() override { return &m_options; }
    bool mayChooseGroupActivity() override { return false; }
    void requestSetPersonalGroupActivity(const lum::base::CStringUtf8&, const void*) override {}

private:
    Poker::cc::CAppGameOptions& m_options;
};

class VipPanels : public cashiertest::CashierTest
{
protected:
    void SetUp() override
    {
        cashiertest::CashierTest::SetUp();
        cashier.levels = {{0, 0, "New"}, {1, 100, "Bronze"}, {2, 1000, "Silver"}, {3, 5000, "Gold"}};
        cashier.now = "2026-03-31 12:00:00";
        Poker::forms::setResponsibleGamingServices(&m_services);
        m_host = std::make_unique<kavtest::CHostWindow>(0, &session, &pump, "/demo");
    }
    void TearDown() override
    {
        // The window goes while the services are still installed, so a panel that is being
        // destroyed can still reach them.
        m_host.reset();
        Poker::forms::setResponsibleGamingServices(nullptr);
        cashiertest::CashierTest::TearDown();
    }
    Poker::forms::CVipStatusPanel* statusPanel()
    {
        // The result is null when the window returns no panel or one of another type.
        return dynamic_cast<Poker::forms::CVipStatusPanel*>(
            m_host->addPanel([this] { return new Poker::forms::CVipStatusPanel(&session, &pump); }));
    }
    Poker::forms::CPlayerVipStatusSuitSelectionPanel* suitPanel()
    {
        return dynamic_cast<Poker::forms::CPlayerVipStatusSuitSelectionPanel*>(m_host->addPanel(
            [this] { return new Poker::forms::CPlayerVipStatusSuitSelectionPanel(&session, &pump); }));
    }

    // The order of these members matters: the options are built over the model and the services
    // over the options, and destruction runs the other way.
    Poker::testsupport::CRecordingOptionsModel m_optionsModel;
    Poker::cc::CAppGameOptions m_options{m_optionsModel};
    COptionsOnlyServices m_services{m_options};
    std::unique_ptr<kavtest::CHostWindow> m_host;
};

} // namespace viptest
