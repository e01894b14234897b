#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"

#include <cstdint>
#include <memory>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The skinned find-tournament dialog ("/find-tournament"): OK asks the room for the typed
// tournament's lobby information, and when that tournament is updated its lobby opens and the
// dialog closes with 1. An empty, zero or negative id makes OK do nothing; a refusal shows the
// room's text.
class CFindTournament : public gui::CWidgetPokerDialog, public scl::IButtonEvents, public scl::IEditEvents
{
public:
    static constexpr int kEditId = 150001;
    static constexpr int kOkId = 150002;
    static constexpr int kCancelId = 150003;

    CFindTournament(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CFindTournament() override;

    lum::base::CStringUtf8 captionControlPath() const override { return "/lbl-caption"; }
    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/find-tournament"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;
    void editTextChanged(scl::IEdit* sender) override;
    // Return and Enter act as OK.
    bool keyPressed(int key, int modifiers) override;
    void queueNotification(const cdm::CNotification* notification) override;

    int32_t tournamentId() const { return m_tournamentId; }
    scl::IEdit* edit() const { return m_edit.get(); }
    scl::IButton* okButton() const { return m_btnOk.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }

private:
    int32_t m_tournamentId = 0;
    std::unique_ptr<scl::IStatic> m_info;
    std::unique_ptr<scl::IEdit> m_edit;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IButton> m_btnOk;
};

// The lobby's find-tournament command: the skinned dialog when the skin has "/find-tournament",
// else the designer search, modal over the parent.
void runFindTournament(scl::IForm* parent, QWidget* parentWidget);

} // namespace Poker::forms
