/*
 * Lets tests drive the lobby's side panels without a server: the fixture registers a model whose
 * answers are plain fields, and a test sets those fields, hands a panel a notification and reads
 * its controls. The model is registered globally in SetUp, so it has to be in place before panels
 * are made. The carousel helpers go through the container's navigation stack to tell which jackpot
 * panels are on it, which is on top and whether it is moving. Changes that take time are awaited
 * with settle(), which runs the event loop.
 */
#pragma once
// The lobby's side panels in the tests: a model double for the lobby figures, the player's money,
// the cashier and the login dialog, and helpers that read the panels' controls.

#include "formsfixture.h"
#include "timerdriver.h"

#include "cdm/cnotification.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/lobbypanels/ijackpotcontainerpanel.h"
#include "forms/lobbypanels/ijackpotinfopanel.h"
#include "forms/lobbypanels/ilobbypanelsmodel.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iwindow.h"
#include "utils/pokerformatter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace formstest
{

// The getters return the public fields as they are at the call, so a changed field shows in a
// panel once the panel asks again. Nothing is announced from here; the test sends the notification
// itself.
class CPanelsModel : public Poker::forms::ILobbyPanelsModel
{
public:
    bool isReady() const override { return ready; }
    Poker::cdm::CLobbyStateInfo lobbyState() const override { return state; }
    bool isLobbyStateReceived() const override { return stateReceived; }
    int32_t jackpotMoneyType() const override { return 'R'; }
    bool isLoggedIn() const override { return loggedIn; }
    // Other money types have a balance of 0, so a panel asking with the wrong type shows up as an
    // empty purse.
    int64_t money(int32_t moneyType) const override { return moneyType == 'R' ? realMoney : 0; }
    void openCashier() override { ++cashierOpened; }
    bool showLoginDialog(Poker::gui::IPokerDialog&) override
    {
        ++loginShown;
        // The outcome overwrites the login state. With loginSucceeds left false, a player who was
        // logged in is logged out by the call.
        loggedIn = loginSucceeds;
        return loginSucceeds;
    }

    bool ready = true;
    Poker::cdm::CLobbyStateInfo state;
    bool stateReceived = true;
    bool loggedIn = true;
    int64_t realMoney = 0;
    int cashierOpened = 0;
    int loginShown = 0;
    bool loginSucceeds = false;
};

class LobbyPanelsTest : public FormsTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the model is registered.
        FormsTest::SetUp();
        Poker::forms::setLobbyPanelsModel(&panels);
    }
    void TearDown() override
    {
        // The base tears down while the model is still registered, so panels going away there can
        // still ask it. The pointer is cleared afterwards, because the model is a member of this
        // fixture.
        FormsTest::TearDown();
        Poker::forms::setLobbyPanelsModel(nullptr);
    }

    // A notification of the kind (tag given) handed to the panel as the pump would.
    static void notify(Poker::gui::IPokerPanel* panel, int kind, const char* tag = nullptr)
    {
        Poker::cdm::CNotification n(kind);
        if (tag != nullptr)
            n.setParam("tag", tag);
        // The panel must also be an IPokerDialog, as the cast goes across to that base. The
        // notification lives on the stack until this function returns.
        dynamic_cast<Poker::gui::IPokerDialog*>(panel)->queueNotification(&n);
    }
    static std::string text(Poker::scl::IWindow* window)
    {
        // A null or windowless control gives the same empty string as an empty label; use
        // visible() to tell them apart.
        lum::base::CStringUtf8 value;
        if (window != nullptr && window->isWindow())
            window->getText(value);
        return str(value);
    }
    static bool visible(Poker::scl::IWindow* window)
    {
        return window != nullptr && window->isWindow() && !window->isHidden();
    }
    static std::string money(int64_t amount)
    {
        // Uses the panels' money formatter, so expected texts follow its format and are not
        // spelled out in the tests.
        return str(Poker::utils::formatFunds(amount, 'R', true, true));
    }
    // Lets the event loop run until the condition holds (at most 5 s).
    static bool settle(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        // The condition is tested before any event is handled, so one that already holds returns
        // at once. Each round handles events for up to about 20 ms.
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more, so a timeout returns false unless the condition came true in the last
        // round. Callers need to check the result.
        return done();
    }

    Poker::forms::IJackPotContainerPanel* addCarousel(const std::vector<int>& types,
                                                      const char* path = "/mainlobby/jackpot-container-panel")
    {
        // Filled in by the function given to addPanel, which hands the host the container's panel
        // while the carousel's own interface is kept here.
        Poker::forms::IJackPotContainerPanel* made = nullptr;
        Poker::gui::IPokerPanel* placed = host->addPanel(
            [&]
            {
                made = Poker::forms::IJackPotContainerPanel::createInstance(subsystem(), &session, &pump,
                                                                            path, types, 0);
                return made ? made->containerPanel() : nullptr;
            });
        // Null both when no carousel was made and when the host did not place it.
        return placed ? made : nullptr;
    }
    static std::vector<Poker::scl::IWindow*> views(Poker::forms::IJackPotContainerPanel* carousel)
    {
        Poker::scl::CViewStackController* stack = carousel->navigation()->stackController();
        // No stack is reported as no views, so the helpers below need no check of their own.
        return stack ? stack->views() : std::vector<Poker::scl::IWindow*>();
    }
    static std::vector<int> stackedTypes(Poker::forms::IJackPotContainerPanel* carousel)
    {
        std::vector<int> types;
        // Keeps the stack's order and passes over views that are not jackpot panels.
        for (Poker::scl::IWindow* view : views(carousel))
            if (auto* panel = dynamic_cast<Poker::forms::IJackPotInfoPanel*>(view))
                types.push_back(panel->m_type);
        return types;
    }
    static int topType(Poker::forms::IJackPotContainerPanel* carousel)
    {
        const std::vector<int> types = stackedTypes(carousel);
        // The last view is the top one: types 1, 3, 2 on the stack give 2. An empty stack gives
        // -1.
        return types.empty() ? -1 : types.back();
    }
    static bool animating(Poker::forms::IJackPotContainerPanel* carousel)
    {
        Poker::scl::CViewStackController* stack = carousel->navigation()->stackController();
        return stack != nullptr && stack->isAnimating();
    }
    static Poker::scl::CTimersHolder& timers(Poker::forms::IJackPotContainerPanel* carousel)
    {
        // Gives access to the container's timers, so that a test can fire them without waiting.
        // The container must hold timers, since the cast is not checked.
        return *dynamic_cast<Poker::scl::CTimersHolder*>(carousel->containerPanel());
    }

    CPanelsModel panels;
};

} // namespace formstest
