#pragma once
// The state of the lobby connection and, where the lobby asks for it, of the application
// server's game connection: a line of text and a good, bad or unknown dot each. Refreshed on the
// data model's connection notifications while open; the lobby runs it modally over itself.

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <cstdint>

namespace Poker::forms
{

class CConnectionStateDialog : public gui::CWidgetPokerDialog, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    CConnectionStateDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           bool showGameServer, int gameType);
    ~CConnectionStateDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/connection_state"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton*) override {}
    void queueNotification(const cdm::CNotification* notification) override;

    // The lines and dots from the connection states now.
    void refresh();

    scl::CWidgetStatic& lobbyText() { return m_lobbyText; }
    scl::CWidgetStatic& gameText() { return m_gameText; }
    // Dot 0 good, 1 bad, 2 unknown of the lobby (game false) or game line.
    scl::CWidgetStatic& dot(bool game, int which) { return game ? m_gameDots[which] : m_lobbyDots[which]; }
    scl::CWidgetButton& okButton() { return m_btnOk; }
    // The game type whose server the dialog was opened for.
    int gameType() const { return m_gameType; }

    void destroyWindow() override;

private:
    void showState(int32_t code, const lum::base::CStringUtf8& label, scl::CWidgetStatic& text,
                   scl::CWidgetStatic* dots);

    cdm::IClientSessionState* m_session;
    bool m_showGameServer;
    int m_gameType;
    scl::CWidgetStatic m_lobbyText;
    scl::CWidgetStatic m_gameText;
    scl::CWidgetStatic m_lobbyDots[3];
    scl::CWidgetStatic m_gameDots[3];
    scl::CWidgetButton m_btnOk;
};

} // namespace Poker::forms
