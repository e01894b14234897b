// The options pages over the application manager's own services: what the system page chooses
// reaches the room's page addresses the manager builds.
#include "../clientcore/appmanagertestsupport.h"

#include "catalogue/catalogue.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/csystemsettingspanel.h"
#include "scl/ui/icombobox.h"
#include "serializer/cprotocol.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

namespace optionsmanagertest
{

using Poker::forms::COptionsDialog;
using Poker::forms::CSystemSettingsPanel;

// Runs the dialog over a started manager, with its requests recorded and its windows faked, so
// that a choice on a page travels through the real settings into the addresses the manager builds.
class OptionsOverTheManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        m_home.writeMinimalBundle();
        m_manager.setInstanceFolder(m_home.instances());
        m_manager.setModelRequests(&m_requests);
        m_manager.setWindows(&m_windows);
        m_manager.setClosePause(0);
        m_manager.setSkinsLoader({});
        ASSERT_TRUE(m_manager.startApp(true, false));
        // Published only once the start has succeeded, since the dialog's pages reach the manager
        // through this pointer.
        Poker::cc::CAppManager::setInstance(&m_manager);
    }
    void TearDown() override
    {
        // The dialog goes first, while the manager its pages use is still running.
        COptionsDialog::destroyInstance();
        // Qt deletes objects given to deleteLater only when the event loop handles them. Sending
        // those events here destroys them before the manager is withdrawn and stopped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    appmanagertest::CManagerHome m_home;
    appmanagertest::CRecordingRequests m_requests;
    appmanagertest::CFakeWindows m_windows;
    // Declared last, so it is destroyed before the objects whose pointers it was given.
    Poker::cc::CAppManager m_manager{nullptr};
};

TEST_F(OptionsOverTheManager, TheChosenTooltipCurrencyGoesIntoTheNextPageAddress)
{
    // Builds the address anew on each call, so each check sees the currency in force at that
    // moment.
    const auto url = [this]
    { return std::string(m_manager.getWebUrl("https://pages.room.test/lobby").c_str()); };
    // With nothing chosen, the address carries BTC.
    EXPECT_NE(url().find("tooltipCurrency=BTC"), std::string::npos) << url();

    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    ASSERT_NE(dialog, nullptr);
    dialog->selectTab(COptionsDialog::kTabSystemSettings);
    auto* page = dynamic_cast<CSystemSettingsPanel*>(dialog->page(COptionsDialog::kTabSystemSettings));
    ASSERT_NE(page, nullptr);
    Poker::scl::IComboBox* combo = page->currencyCombo();
    // Guards the index: if the list changes, the test stops here rather than choosing another
    // currency.
    ASSERT_EQ(combo->itemText(7).toStdString(), "EUR");
    combo->fireSelectionChanged(7);

    // Chosen, not yet saved: the next page already asks for euro tooltips.
    EXPECT_NE(url().find("tooltipCurrency=EUR"), std::string::npos) << url();
    EXPECT_EQ(url().find("tooltipCurrency=BTC"), std::string::npos) << url();
    // A separate settings object reads the value, so it was stored by the choice alone, without
    // OK.
    EXPECT_EQ(Poker::cc::CAppSettings().getString("Settings/System/TooltipCurrency").toStdString(), "EUR");
}

} // namespace optionsmanagertest
