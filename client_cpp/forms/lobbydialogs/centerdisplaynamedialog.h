#pragma once

#include "forms/web/cwidgetbannereddialog.h"

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// The room's page where the player sets a display name ("/change_display_name"). The page's
// "on-complete/?" closes it with 1; any close with 0 (the window closed, a failed start) logs the
// player out, as the name is needed to stay logged in. One at most.
class CEnterDisplayNameDialog : public CWidgetBanneredDialog
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kCompleteResult = 1;

    CEnterDisplayNameDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CEnterDisplayNameDialog() override;

    static CEnterDisplayNameDialog* openEnterDisplayName(gui::IPokerDialog* owner);
    static CEnterDisplayNameDialog* instance();

    void InitDialog() override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    bool formMayClose() override;
};

} // namespace Poker::forms
