#pragma once

#include "forms/web/cwidgetbannereddialog.h"

#include <cstdint>

namespace Poker::forms
{

// The room's avatar page in a web-view dialog: for the player (club id 0) or for a club.
class IAvatarManagerHTMLDialog
{
public:
    explicit IAvatarManagerHTMLDialog(int32_t clubId) : m_clubId(clubId) {}
    virtual ~IAvatarManagerHTMLDialog() = default;

    // The dialog on the heap; the caller runs it modally through its form and deletes it.
    static IAvatarManagerHTMLDialog* create(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                            int32_t clubId);
    // The player's own page run modally over the owner's form (none for null).
    static int runForPlayer(gui::IPokerDialog* owner);

    virtual void reloadSkin() = 0;
    int32_t clubId() const { return m_clubId; }

protected:
    int32_t m_clubId;
};

// The widgets instance: the page "change-avatar" of the skin node "/avatar_mngr".
class CAvatarManagerHTMLDialogImpl : public CWidgetBanneredDialog, public IAvatarManagerHTMLDialog
{
public:
    CAvatarManagerHTMLDialogImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                 int32_t clubId);

    void reloadSkin() override { ReloadSkin(true); }
    // The base's page, then for a club its id in the page address and the page loaded again.
    void loadBanner() override;
};

} // namespace Poker::forms
