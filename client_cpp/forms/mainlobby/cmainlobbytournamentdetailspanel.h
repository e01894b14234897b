#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Poker::forms
{

// The details of one tournament ("/mainlobby_tournament_details", or the owner's node): name, cost
// summary, prize pool, players, paid places, registration start, start, running time or finish,
// game type, speed, state, buy-in, bounty and late registration, with the register, unregister,
// take-seat, re-entry and tournament-lobby buttons. It reads the tournament from the store by id and
// redraws every second while it shows one. Take seat and re-entry act here; the other buttons go to
// the owner's listener (the lobby registers, unregisters and opens the tournament lobby).
class CMainLobbyTournamentDetailsPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kTimerId = 7770;
    enum EButtonId
    {
        idRegister = 10963,
        idUnregister = 10964,
        idTakeSeat = 10808,
        idReentry = 12870,
        idTournamentLobby = 12869
    };

    // An empty skin path stands for "/mainlobby_tournament_details".
    CMainLobbyTournamentDetailsPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                     scl::IButtonEvents* ownerButtonEvents,
                                     const lum::base::CStringUtf8& skinPath);
    ~CMainLobbyTournamentDetailsPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;
    void onTimerFired(scl::CTimer* timer) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void buttonClicked(scl::IButton* button) override;

    // The tournament shown (0: none); the prize table empties with 0.
    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    // Redraws every text from a fresh copy of the store's record, then the buttons.
    void updateTournamentInfo();
    void updateButtons();
    // Opens the windows of the player's entries in play; entries without a known table ask the
    // server to seat them.
    void takeSeat();

    const std::vector<Poker::CTournamentPrizeDistribution>& prizeDistribution() const
    {
        return m_prizeDistribution;
    }
    // The loaded static or button of the relative path (null when the skin has none).
    scl::IStatic* label(const lum::base::CStringUtf8& relativePath) const;
    scl::IButton* button(const lum::base::CStringUtf8& relativePath) const;

private:
    void onTournamentPrizeDistributionResponse(const cdm::CNotification* notification);
    void redraw(const Poker::CTournamentInfoEx& t);
    void setLabelText(const char* relativePath, const lum::base::CStringUtf8& text) const;
    void showLabel(const char* relativePath, bool shown) const;

    scl::IButtonEvents* m_ownerButtonEvents;
    lum::base::CStringUtf8 m_skinPath;
    uint32_t m_tournamentId = 0;
    std::vector<Poker::CTournamentPrizeDistribution> m_prizeDistribution;
    std::map<std::string, std::unique_ptr<scl::IStatic>> m_statics;
    std::map<std::string, std::unique_ptr<scl::IButton>> m_buttons;
};

} // namespace Poker::forms
