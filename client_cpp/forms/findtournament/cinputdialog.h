#pragma once

#include "forms/findtournament/cinputpanelbase.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace Poker::forms
{

// A dialog around an input panel (without the panel's own buttons): OK (1) saves and validates
// through the panel before the dialog may close, Cancel (0) closes at once.
class CInputDialog : public gui::CWidgetPokerDialog, public scl::IButtonEvents
{
public:
    CInputDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                 const lum::base::CStringUtf8& skinPath, const CInputParams& params);
    ~CInputDialog() override;

    virtual void createInputPanel();
    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void LoadSkin() override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    // The panel's record when the panel exists, else the dialog's own.
    const CInputParams& params() const;
    CInputPanelBase* panel() const { return m_panel.get(); }
    scl::IButton* okButton() const { return m_btnOk.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }

protected:
    lum::base::CStringUtf8 m_skinPath;
    CInputParams m_params;
    std::unique_ptr<CInputPanelBase> m_panel;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

// Asks for a tournament id; OK asks the room for the tournament's lobby information (a second OK
// while that runs closes), a refusal shows the room's text and frees the input again, and the
// tournament's update closes the dialog with 1. The owner then reads tournamentId.
class CFindTournamentInputDialog : public CInputDialog
{
public:
    CFindTournamentInputDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);

    bool formMayClose() override;
    void queueNotification(const cdm::CNotification* notification) override;

    // The typed id; 0 without a panel or a number.
    uint32_t tournamentId() const;
    bool isSearching() const;

private:
    void setSearching(bool searching);
};

} // namespace Poker::forms
