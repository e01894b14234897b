#include "forms/account/ctwostepsettingsdialog.h"

#include "gui/base/cskinls.h"

namespace Poker::forms
{

CTwoStepSettingsDialog::CTwoStepSettingsDialog(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, kSkinPath, lum::base::CStringUtf8(), nullptr,
                            lum::base::CStringUtf8(), nullptr)
{
}

CTwoStepSettingsDialog::~CTwoStepSettingsDialog() = default;

void CTwoStepSettingsDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    // A load again (a change of language) titles the window anew.
    setText(gui::CSkinLS::getText("dlg.tfa-settings.caption"));
}

} // namespace Poker::forms
