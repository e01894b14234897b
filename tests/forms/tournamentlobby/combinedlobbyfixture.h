/*
 * Opens the combined lobby for one tournament against recording services and gives tests handles
 * on its parts. A test puts a record in the model with setTournament(), calls open(), then drives
 * the window with notifyPanel(), broadcast() or refresh() and reads the result through group(),
 * statusTab(), block() and shown(). The helpers that reach the panel go through m_dialog, so
 * open() has to come before them. The lobby services are a process-wide pointer to a fixture
 * member, set for the length of each test.
 */
#pragma once
// What the combined tournament lobby tests share: the recording lobby and registration services,
// seeded stores, and the window as the desktop opens it on the content folder's client skin.

#include "tournamentlobbyfixture.h"

#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentlobby/itournamentlobbyinfopanelbase.h"
#include "forms/tournamentlobby/itournamentlobbystatuspanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

namespace combinedlobbytest
{

using lum::base::CStringUtf8;
using Poker::forms::ITournamentLobbyCombinedDialog;
using Poker::forms::ITournamentLobbyCombinedPanel;
using Poker::forms::ITournamentLobbyInfoPanelBase;
using Poker::forms::ITournamentLobbyStatusPanel;
using tournamentlobbytest::kTournament;
using tournamentlobbytest::player;
using tournamentlobbytest::tournament;

class CombinedLobbyFixture : public registrationtest::RegistrationFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, so what it sets up cannot overwrite the services and the m_fast
        // value set below.
        RegistrationFixture::SetUp();
        Poker::forms::setTournamentLobbyServices(&m_lobbyServices);
        m_services.m_fast = false;
    }
    void TearDown() override
    {
        // The window goes while the lobby services are still installed, and the base, whose model
        // and pump they were built on, is torn down last.
        closeWindow();
        Poker::forms::setTournamentLobbyServices(nullptr);
        RegistrationFixture::TearDown();
    }

    void setTournament(const Poker::CTournamentInfoEx& t) { m_model.m_tournaments.setTournamentInfo(t); }

    // The tournament's window as the desktop opens it.
    ITournamentLobbyCombinedDialog& open()
    {
        // The fixture owns the window from here on and keeps just the latest one, so closeWindow()
        // comes before a second open().
        Poker::gui::IPokerDialog* shown = ITournamentLobbyCombinedDialog::open(kTournament, m_holder);
        m_dialog = dynamic_cast<ITournamentLobbyCombinedDialog*>(shown);
        EXPECT_NE(m_dialog, nullptr);
        settle();
        return *m_dialog;
    }
    void closeWindow()
    {
        // Clearing the pointer lets a test close the window itself: TearDown() then deletes null,
        // which does nothing.
        delete m_dialog;
        m_dialog = nullptr;
    }
    ITournamentLobbyCombinedPanel& panel() const
    {
        return *dynamic_cast<ITournamentLobbyCombinedPanel*>(m_dialog->lobbyPanel());
    }
    Poker::gui::IPokerDialog& panelDialog() const
    {
        // The same object as panel(), cast across to its dialog interface, which takes
        // notifications and EnableControls().
        return *dynamic_cast<Poker::gui::IPokerDialog*>(m_dialog->lobbyPanel());
    }
    Poker::scl::IWindow& panelWindow() const
    {
        return *dynamic_cast<Poker::scl::IWindow*>(m_dialog->lobbyPanel());
    }
    // A data-model notification as the pump hands it to the panel.
    void notifyPanel(int kind, uint32_t objectId = kTournament, const char* tag = nullptr)
    {
        Poker::cdm::CNotification n(kind);
        n.setObjectId(objectId);
        if (tag)
            n.setTag(tag);
        panelDialog().queueNotification(&n);
    }
    // A notification as the pump hands it to every open form: the panel, its status tab and the
    // tab's blocks (each attached on its own).
    void broadcast(int kind, uint32_t objectId = kTournament)
    {
        notifyPanel(kind, objectId);
        Poker::cdm::CNotification n(kind);
        n.setObjectId(objectId);
        if (ITournamentLobbyStatusPanel* tab = statusTab())
        {
            // Sent to the tab and its blocks one by one, as the panel's copy is not relied on to
            // reach them. A block that is null or no dialog fails the cast and is skipped.
            dynamic_cast<Poker::gui::IPokerDialog*>(tab->panel())->queueNotification(&n);
            for (Poker::gui::IPokerPanel* b :
                 {tab->prizePoolBlock(), tab->entriesBlock(), tab->levelBlock(), tab->stacksBlock()})
                if (auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(b))
                    dialog->queueNotification(&n);
        }
    }
    void refresh()
    {
        broadcast(Poker::cdm::CNotification::ntTournamentUpdated);
        // Called directly after the update, so that a group() read next sees button states worked
        // out from the new data.
        panelDialog().EnableControls();
    }
    // The shown registration button with its enabled state ("-" when none).
    std::string group() const
    {
        std::string out;
        auto add = [&out](Poker::scl::IButton* b, const char* name)
        {
            // A missing button and a hidden one both add nothing. With Register shown but disabled
            // and Unregister shown enabled, the result is "Register(off),Unregister".
            if (b && !Poker::scl::WIN(b)->isHidden())
                out += std::string(out.empty() ? "" : ",") + name +
                       (Poker::scl::WIN(b)->isEnabled() ? "" : "(off)");
        };
        ITournamentLobbyCombinedPanel& p = panel();
        add(p.headerButton(ITournamentLobbyCombinedPanel::idRegister), "Register");
        add(p.registerForFreeButton(), "RegisterFree");
        add(p.headerButton(ITournamentLobbyCombinedPanel::idUnregister), "Unregister");
        add(p.headerButton(ITournamentLobbyCombinedPanel::idTakeSeat), "TakeSeat");
        add(p.headerButton(ITournamentLobbyCombinedPanel::idReentry), "Reentry");
        return out.empty() ? "-" : out;
    }
    ITournamentLobbyStatusPanel* statusTab() const
    {
        // Null when no child panel has the status tab's id, or when the one that has it is of
        // another type.
        for (const auto& entry : panel().tabs().childPanels())
            if (entry.first == ITournamentLobbyCombinedPanel::idStatusTab)
                return dynamic_cast<ITournamentLobbyStatusPanel*>(entry.second);
        return nullptr;
    }
    static ITournamentLobbyInfoPanelBase* block(Poker::gui::IPokerPanel* panel)
    {
        return dynamic_cast<ITournamentLobbyInfoPanelBase*>(panel);
    }
    static bool shown(Poker::gui::IPokerPanel* panel)
    {
        auto* window = dynamic_cast<Poker::scl::IWindow*>(panel);
        // A null panel casts to null and counts as not shown. isWindow() is asked before
        // isHidden(), so a panel without a window is not shown either.
        return window && window->isWindow() && !window->isHidden();
    }

    // Built from members of the base class, which exist before the members declared here.
    tournamentlobbytest::CRecordingLobbyServices m_lobbyServices{m_model, &m_session, &m_pump};
    Poker::gui::CPokerDialogsHolder m_holder;
    ITournamentLobbyCombinedDialog* m_dialog = nullptr;
};

} // namespace combinedlobbytest
