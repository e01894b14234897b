/*
 * Puts a tournament lobby panel into a test host window and lets tests drive it through
 * notifications and clicks, then read back its buttons and the requests it sent. SetUp installs
 * m_lobbyServices and builds the host for the test parameter; a test fills the stores, calls open,
 * and from then on works through m_panel, which the accessors dereference without a check.
 * Requests end up in m_lobbyServices, where sent filters them by prefix.
 */
#pragma once
// What the tabbed tournament lobby tests share: the recording lobby and registration services, seeded
// stores, and the panel hosted in a window of the client skin as the tiled lobby would hold it.

#include "tournamentlobbyfixture.h"

#include "forms/tournamentlobby/itournamentlobbypanel.h"
#include "forms/tournamentlobby/itournamentlobbystatustabpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "hostwindow.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace tabbedlobbytest
{

using lum::base::CStringUtf8;
using Poker::forms::ITournamentLobbyPanel;
using tournamentlobbytest::kTournament;
using tournamentlobbytest::player;
using tournamentlobbytest::tournament;

class TabbedLobbyFixture : public registrationtest::RegistrationFixture,
                           public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // The services are registered before the host exists, so a panel made in it finds the
        // recording object. TearDown undoes this in reverse, with the panel removed first and the
        // global pointer cleared before m_lobbyServices is destroyed.
        Poker::forms::setTournamentLobbyServices(&m_lobbyServices);
        m_host = std::make_unique<kavtest::CHostWindow>(GetParam(), &m_session, &m_pump);
    }
    void TearDown() override
    {
        closePanel();
        m_host.reset();
        Poker::forms::setTournamentLobbyServices(nullptr);
        RegistrationFixture::TearDown();
    }

    void setTournament(const Poker::CTournamentInfoEx& t) { m_model.m_tournaments.setTournamentInfo(t); }

    // The panel of the tournament in the host window, as the tiled lobby's opener makes it.
    ITournamentLobbyPanel& open(bool myTournament = false)
    {
        Poker::gui::IPokerPanel* made = m_host->addPanel(
            [&]() -> Poker::gui::IPokerPanel*
            {
                ITournamentLobbyPanel* p = ITournamentLobbyPanel::create(
                    GetParam(), &m_session, &m_pump, &m_holder, kTournament, myTournament, nullptr, true);
                // The comma expression counts the call in m_delaysAsked and then yields 3, so a
                // test gets a fixed delay and can tell how often it was asked for.
                if (p)
                    p->m_connectedDelaySeconds = [this] { return ++m_delaysAsked, 3; };
                return p ? p->panel() : nullptr;
            });
        m_panel = dynamic_cast<ITournamentLobbyPanel*>(made);
        EXPECT_NE(m_panel, nullptr);
        settle();
        return *m_panel;
    }
    void closePanel()
    {
        // A second call does nothing, because m_panel is null after the first; TearDown relies on
        // that when a test has closed the panel itself.
        if (m_panel)
            m_host->removePanel(m_panel->panel());
        m_panel = nullptr;
    }
    ITournamentLobbyPanel& panel() const { return *m_panel; }
    Poker::gui::IPokerDialog& dialog() const
    {
        return *dynamic_cast<Poker::gui::IPokerDialog*>(m_panel->panel());
    }
    Poker::scl::IWindow& window() const { return *dynamic_cast<Poker::scl::IWindow*>(m_panel->panel()); }
    void notify(int kind, uint32_t objectId = kTournament)
    {
        Poker::cdm::CNotification n(kind);
        n.setObjectId(objectId);
        dialog().queueNotification(&n);
    }
    void refresh()
    {
        notify(Poker::cdm::CNotification::ntTournamentUpdated);
        dialog().EnableControls();
    }
    void click(int controlId)
    {
        // Tab ids are tried before action ids, and an id that matches neither ends this method
        // with a fatal failure but not the calling test.
        Poker::scl::IButton* b = m_panel->tabButton(controlId);
        if (!b)
            b = m_panel->actionButton(controlId);
        ASSERT_NE(b, nullptr) << controlId;
        m_panel->buttonClicked(b);
    }
    // The shown action button with its enabled state ("-" when none).
    std::string action() const
    {
        std::string out;
        auto add = [&out, this](int id, const char* name)
        {
            // Hidden and absent buttons are left out, so a shown but disabled Register beside an
            // enabled TakeSeat gives "Register(off),TakeSeat".
            Poker::scl::IButton* b = m_panel->actionButton(id);
            if (b && !Poker::scl::WIN(b)->isHidden())
                out += std::string(out.empty() ? "" : ",") + name +
                       (Poker::scl::WIN(b)->isEnabled() ? "" : "(off)");
        };
        add(ITournamentLobbyPanel::idRegister, "Register");
        add(ITournamentLobbyPanel::idUnregister, "Unregister");
        add(ITournamentLobbyPanel::idTakeSeat, "TakeSeat");
        add(ITournamentLobbyPanel::idReentry, "Reentry");
        return out.empty() ? "-" : out;
    }
    static bool shown(Poker::gui::IPokerPanel* p)
    {
        auto* w = dynamic_cast<Poker::scl::IWindow*>(p);
        return w && w->isWindow() && !w->isHidden();
    }
    std::vector<std::string> sent(const std::string& prefix) const { return m_lobbyServices.sent(prefix); }

    tournamentlobbytest::CRecordingLobbyServices m_lobbyServices{m_model, &m_session, &m_pump};
    Poker::gui::CPokerDialogsHolder m_holder;
    std::unique_ptr<kavtest::CHostWindow> m_host;
    ITournamentLobbyPanel* m_panel = nullptr;
    int m_delaysAsked = 0;
};

} // namespace tabbedlobbytest
