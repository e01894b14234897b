/*
 * Puts up a modal yes/no box whose yes button stays locked until the player ticks the read box.
 * InitDialog locks the button, checkBoxStateChanged makes it follow the tick, and buttonClicked
 * asks formMayClose once more before the click reaches the base class.
 */
#include "forms/responsiblegaming/crealitycheckdialog.h"

#include "gui/base/cresloader.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CRealityCheckDialog::CRealityCheckDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         const CStringUtf8& text, const CStringUtf8& captionId)
    : gui::CMessageBoxDialog(dataModel, pump, 1, text, captionId, true, CStringUtf8(), false)
{
    m_checkText = gui::CSkinLS::getText("dlg.reality-check.chk-read");
    // The opener owns the box for its modal run.
    m_deleteOnClose = false;
}

void CRealityCheckDialog::createButtons(scl::IButton& button)
{
    const char* wide = nullptr;
    const char* plain = nullptr;
    const char* textId = nullptr;
    if (&button == &m_btnYes)
    {
        wide = "/btn_yes_wide";
        plain = "/btn_yes";
        textId = "dlg.reality-check.btn-return-to-game";
    }
    else if (&button == &m_btnNo)
    {
        wide = "/btn_no_wide";
        plain = "/btn_no";
        textId = "dlg.reality-check.btn-close-session";
    }
    else
    {
        gui::CMessageBoxDialog::createButtons(button);
        return;
    }
    gui::CResLoader& loader = resLoader();
    // A skin with the wide node gets "/reality_check/btn_yes_wide"; one without it falls back to
    // "/reality_check/btn_yes".
    const CStringUtf8 path = skinPath() + (loader.hasNode(skinPath() + wide) ? wide : plain);
    scl::IWindow* window = scl::WIN(&button);
    // A button that already has a window loses it first, so the load starts without one.
    if (window->isWindow())
        window->destroyWindow();
    loader.loadButton(this, -1, path, isYesNo() ? 11u : 75u, gui::CSkinLS::getText(textId), button,
                      CStringUtf8());
}

void CRealityCheckDialog::InitDialog()
{
    gui::CMessageBoxDialog::InitDialog();
    // Without a window there are no controls to focus or lock.
    if (!isWindow())
        return;
    setModality(Qt::ApplicationModal, true);
    m_chkCheckBox.setFocus();
    m_btnYes.setEnabled(false);
}

void CRealityCheckDialog::checkBoxStateChanged(scl::ICheckBox* box)
{
    gui::CMessageBoxDialog::checkBoxStateChanged(box);
    if (box == &m_chkCheckBox)
        m_btnYes.setEnabled(m_chkCheckBox.checkState());
}

// The override without arguments passes modalResult() here, so a close by another way than the
// button meets the same rule: 5 needs the tick, 6 does not.
bool CRealityCheckDialog::formMayClose(int result)
{
    // Returning to the game needs the confirmation; every other close may go.
    return result != kReturnToGame || m_chkCheckBox.checkState();
}

void CRealityCheckDialog::buttonClicked(scl::IButton* button)
{
    if (button == &m_btnYes && !formMayClose(kReturnToGame))
        return;
    gui::CMessageBoxDialog::buttonClicked(button);
}

} // namespace Poker::forms
