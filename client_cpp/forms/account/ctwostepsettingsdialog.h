#pragma once

#include "forms/web/cwidgetbannereddialog.h"

namespace Poker::forms
{

// The two-step verification settings: the room's page in a window titled in the session's
// language.
class CTwoStepSettingsDialog : public CWidgetBanneredDialog
{
public:
    static constexpr const char* kSkinPath = "/tfa_settings";

    CTwoStepSettingsDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CTwoStepSettingsDialog() override;

    void LoadSkin() override;
};

} // namespace Poker::forms
