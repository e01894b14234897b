#pragma once
// The exit panel a table shows on a request for the lobby: view the lobby (keeping the seat),
// leave the table, or cancel; its strip asks the table's leave question. The chosen button reaches
// the table window after the panel closed, as if the window's own button with that id had been
// pressed; its Leave table is the answer to the question, which the window does not ask again.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

class CTableDialogCommon;

class CTableExitPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;
    using gui::CSkinLS::hasText;

    static constexpr int kLobbyId = 11612;
    static constexpr int kLeaveId = 7;
    static constexpr int kCancelId = 0;

    explicit CTableExitPanel(CTableDialogCommon* table);
    ~CTableExitPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/table_exit_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void buttonClicked(scl::IButton* button) override;

    scl::IButton& lobbyButton() const { return *m_lobbyButton; }
    scl::IButton& leaveButton() const { return *m_leaveButton; }
    scl::IButton& cancelButton() const { return *m_cancelButton; }
    scl::IStatic& textBackground() const { return *m_textBackground; }
    scl::IStatic& message() const { return *m_message; }

private:
    CTableDialogCommon* m_table;
    std::unique_ptr<scl::IStatic> m_textBackground;
    std::unique_ptr<scl::IStatic> m_message;
    std::unique_ptr<scl::IButton> m_lobbyButton, m_leaveButton, m_cancelButton;
};

// Loads the optional "/st_text_bg" under the panel's node and keeps it below the background logo.
void loadPanelTextBackground(gui::IPokerDialog& panel, scl::IWindow* parent, scl::IStatic& background);

} // namespace Poker::forms
