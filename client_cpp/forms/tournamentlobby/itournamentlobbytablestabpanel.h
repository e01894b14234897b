#pragma once

#include <cstdint>
#include <memory>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerPanel;
}
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

class ITablesListPanelBase;

// The tables tab of the tabbed tournament lobby: the tournament's tables (id, players, largest
// and smallest stack) in the tables list with its search header; a tap opens the table.
class ITournamentLobbyTablesTabPanel
{
public:
    static const char* const kSkinPath; // "/tournamentlobbytablestab"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyTablesTabPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                  cc::CNotificationPump* pump, uint32_t tournamentId,
                                                  bool showInfoLabel);
    virtual ~ITournamentLobbyTablesTabPanel();

    // A new id reloads the tables while the window exists; the same id does nothing.
    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    bool showsInfoLabel() const { return m_showInfoLabel; }
    // The caption of "/lblcaptableid", "/lblcapplayers", "/lblcapmaxcash" or "/lblcapmincash" when shown.
    scl::IStatic* caption(int index) const;
    // How many times the tables were read from the stores (tests).
    int reloadCount() const { return m_reloads; }
    virtual gui::IPokerPanel* panel() = 0;
    virtual ITablesListPanelBase& tablesList() = 0;

protected:
    ITournamentLobbyTablesTabPanel(int subsystem, uint32_t tournamentId, bool showInfoLabel);

    virtual void reloadTablesNow() = 0;
    virtual bool hasWindowNow() = 0;

    uint32_t m_tournamentId;
    bool m_showInfoLabel;
    int m_reloads = 0;
    std::unique_ptr<scl::IStatic> m_lblCapTableId, m_lblCapPlayers, m_lblCapMaxCash, m_lblCapMinCash;
};

} // namespace Poker::forms
