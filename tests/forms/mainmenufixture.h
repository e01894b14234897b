#pragma once
// The main menu in the tests: the program's answers recorded, the master game options over a model
// double, and a navigation controller in the host window whose root is a menu page.

#include "formsfixture.h"
#include "tempsettings.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "forms_mobile/imainmenunavcontrollerpanel.h"
#include "forms_mobile/imainmenupanel.h"
#include "forms_mobile/imainmenuservices.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace formstest
{

class CMenuOptionsModel : public Poker::cc::IGameOptionsModel
{
public:
    bool isAuthorized() override { return false; }
    uint32_t playerId() override { return 0; }
    bool configBool(const char*) override { return false; }
    uint32_t playerLevelFlags() override { return 0; }
    void sendCustomOption(const lum::base::CStringUtf8&, const lum::base::CStringUtf8&) override {}
    void removeCustomOption(const lum::base::CStringUtf8&) override {}
};

class CMenuServices : public Poker::forms::IMainMenuServices
{
public:
    Poker::cc::CAppGameOptions* gameOptions() override { return options; }
    bool allowChangeAvatar() override { return avatar; }
    bool logout(bool confirm) override
    {
        logouts.push_back(confirm);
        return false;
    }
    int tableWindowCount() override { return tables; }
    void requestChangeEMail(const lum::base::CStringUtf8& email, const void*) override
    {
        emails.push_back(str(email));
    }
    void loadBannerPage(Poker::scl::IBanner*) override { ++bannerPages; }
    int runModal(Poker::scl::IForm& dialog, Poker::scl::IForm*) override
    {
        ++modals;
        return answer ? answer(dialog) : 0;
    }

    Poker::cc::CAppGameOptions* options = nullptr;
    bool avatar = false;
    int tables = 0;
    int bannerPages = 0;
    int modals = 0;
    std::function<int(Poker::scl::IForm&)> answer;
    std::vector<bool> logouts;
    std::vector<std::string> emails;
};

class MainMenuTest : public FormsTest
{
protected:
    using Page = Poker::forms::IMainMenuPanel::MenuPage;

    void SetUp() override
    {
        FormsTest::SetUp();
        menuServices.options = &options;
        Poker::forms::setMainMenuServices(&menuServices);
    }
    void TearDown() override
    {
        FormsTest::TearDown();
        Poker::forms::setMainMenuServices(nullptr);
        Poker::forms::setSkinSelectionPanelFactory(nullptr);
    }

    // A navigation controller in the host whose root menu shows the page.
    Poker::forms::IMainMenuPanel* open(Page page, const char* title = "Menu")
    {
        Poker::gui::IPokerPanel* placed = host->addPanel(
            [&]
            {
                nav = Poker::forms::IMainMenuNavControllerPanel::create(
                    subsystem(), &session, &pump, nullptr,
                    new Poker::scl::CViewStackItemInfo(title, title, ""), page);
                return nav ? nav->navigation()->navigationPanel() : nullptr;
            });
        if (placed == nullptr)
            return nullptr;
        nav->rootMenu()->setPanelsParent(&host->window());
        return nav->rootMenu();
    }
    Poker::scl::CViewStackController* stack() const { return nav->navigation()->stackController(); }
    // The menu on top of the stack (null when the top is no menu).
    Poker::forms::IMainMenuPanel* top() const
    {
        const std::vector<Poker::scl::IWindow*> views = stack()->views();
        return views.empty() ? nullptr : dynamic_cast<Poker::forms::IMainMenuPanel*>(views.back());
    }
    // The posted calls done, and the stack's slides (but for Quick's, which offscreen never end).
    static bool settle(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    bool idle(Poker::forms::IMainMenuPanel* menu) const
    {
        return settle(
            [&]
            {
                auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(menu->menuPanel());
                return !dialog->hasPostedCalls() && (subsystem() == 1 || !stack()->isAnimating());
            });
    }
    // The stack popped down to the count; the Quick animator of the offscreen platform slides on
    // without end, so there the pop has only to have started.
    bool popped(size_t count) const
    {
        if (subsystem() == 1)
            return stack()->isAnimating() || stack()->views().size() == count;
        return settle([&] { return !stack()->isAnimating(); }) && stack()->views().size() == count;
    }
    // No row selected; the Quick list clears its selection by an animation that offscreen never
    // ends, so there it counts as cleared.
    bool unselected(Poker::forms::IMainMenuPanel* menu) const
    {
        return subsystem() == 1 || menu->list()->selectedIndex() == -1;
    }
    static std::string cellText(Poker::forms::IMainMenuPanel* menu, int row, bool selected = false)
    {
        return cell(menu, row, selected).leftText.c_str();
    }
    static Poker::scl::CTouchedListViewCellData cell(Poker::forms::IMainMenuPanel* menu, int row,
                                                     bool selected = false)
    {
        Poker::scl::CTouchedListViewCellData data;
        menu->listViewCellData(menu->list(), row, 0, selected, data);
        return data;
    }
    static int rows(Poker::forms::IMainMenuPanel* menu) { return menu->listViewRowCount(menu->list()); }
    // A row clicked as the list reports it: the row selected first.
    static void click(Poker::forms::IMainMenuPanel* menu, int row)
    {
        menu->list()->setSelectedIndex(row);
        menu->listViewCellClicked(menu->list(), row, 0, Poker::scl::CPoint(4, 4));
    }
    static void notify(Poker::forms::IMainMenuPanel* menu, int kind)
    {
        Poker::cdm::CNotification n(kind);
        dynamic_cast<Poker::gui::IPokerDialog*>(menu->menuPanel())->queueNotification(&n);
    }
    static bool visible(Poker::scl::IWindow* window)
    {
        return window != nullptr && window->isWindow() && !window->isHidden();
    }

    Poker::testsupport::CTempSettings settings;
    CMenuOptionsModel optionsModel;
    Poker::cc::CAppGameOptions options{optionsModel};
    CMenuServices menuServices;
    Poker::forms::IMainMenuNavControllerPanel* nav = nullptr;
};

} // namespace formstest
