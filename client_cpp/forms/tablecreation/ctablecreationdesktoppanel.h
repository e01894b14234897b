#pragma once

#include "forms/tablecreation/ctablecreationpanelbaseimpl.h"
#include "scl/ui/widgets/cwidgetcombobox.h"

namespace Poker::forms
{

// The desktop form of the table creation panel: the widgets panel with the combo boxes of the
// game type, low bet, seats, speed, pot type, scoring method, game mix and run-it-twice mode.
// Every choice goes into the record and runs the rules; the combo boxes then show the record.
class CTableCreationDesktopPanel : public CTableCreationPanelBaseImpl<gui::CWidgetPokerPanel>,
                                   public scl::IComboBoxEvents
{
public:
    static constexpr int kGameTypeId = 10201;
    static constexpr int kLowBetId = 10203;
    static constexpr int kSeatsId = 10204;
    static constexpr int kSpeedId = 10205;
    static constexpr int kPotTypeId = 10206;
    static constexpr int kScoringMethodId = 10207;
    static constexpr int kMixedGameId = 10208;
    static constexpr int kRunItTwiceModeId = 10209;

    CTableCreationDesktopPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                               gui::IPokerDialog* host, int32_t gameType);
    ~CTableCreationDesktopPanel() override;

    void LoadSkin() override;
    void applyDefaultSeats() override;
    void updateLowBets() override;
    void updateGameTypeControls(int32_t gameType) override;
    void applyChanges() override;
    void comboBoxSelectionChanged(scl::IComboBox* sender, int index) override;
    void destroyWindow() override;

    void fillLowBets();
    void fillRunItTwiceModes();

    scl::IComboBox* gameTypeCombo() { return &m_cmbGameType; }
    scl::IComboBox* lowBetCombo() { return &m_cmbLowBet; }
    scl::IComboBox* seatsCombo() { return &m_cmbSeats; }
    scl::IComboBox* speedCombo() { return &m_cmbSpeed; }
    scl::IComboBox* potTypeCombo() { return &m_cmbPotType; }
    scl::IComboBox* scoringMethodCombo() { return &m_cmbScoringMethod; }
    scl::IComboBox* mixedGameCombo() { return &m_cmbMixedGame; }
    scl::IComboBox* runItTwiceCombo() { return &m_cmbRunItTwice; }

private:
    void fillSeats();
    void destroyCombos();

    scl::CWidgetComboBox m_cmbGameType;
    scl::CWidgetComboBox m_cmbLowBet;
    scl::CWidgetComboBox m_cmbSeats;
    scl::CWidgetComboBox m_cmbSpeed;
    scl::CWidgetComboBox m_cmbPotType;
    scl::CWidgetComboBox m_cmbScoringMethod;
    scl::CWidgetComboBox m_cmbMixedGame;
    scl::CWidgetComboBox m_cmbRunItTwice;
    // Filling and selecting report no change.
    int m_filling = 0;
};

} // namespace Poker::forms
