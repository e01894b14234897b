#include "forms/options/cspecialcapabilitiespanel.h"

#include "clientcore/cappsettings.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CSpecialCapabilitiesPanel::CSpecialCapabilitiesPanel(cdm::IClientSessionState* session,
                                                     cc::CNotificationPump* pump, const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath), m_runItTwice(scl::ICheckBox::createInstance(0, this)),
      m_dontConfirmFold(scl::ICheckBox::createInstance(0, this)), m_frames(this, this, this)
{
}

CSpecialCapabilitiesPanel::~CSpecialCapabilitiesPanel()
{
    destroyWindow();
}

void CSpecialCapabilitiesPanel::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_runItTwice.get()), scl::WIN(m_dontConfirmFold.get())})
        if (w->isWindow())
            w->destroyWindow();
    m_frames.destroy();
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CSpecialCapabilitiesPanel::captionText() const
{
    return skinText("dlg.options.special-capabilities.caption");
}

void CSpecialCapabilitiesPanel::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, kRunItTwiceId, controlPath("/chk-run-it-twice"), 0,
                        skinText("dlg.mainlobby.menu.options.run-it-twice"), *m_runItTwice);
    loader.loadCheckBox(this, kDontConfirmFoldId, controlPath("/chk-dont-confirm-fold"), 0,
                        skinText("dlg.mainlobby.menu.options.dont-confirm-fold"), *m_dontConfirmFold);
    try
    {
        m_frames.load(loader, this, m_skinPath, [this](const char* id) { return skinText(id); });
    }
    catch (const std::exception&)
    {
        // Group F ends at its first missing control.
    }
}

void CSpecialCapabilitiesPanel::InitDialog()
{
    COptionsDialogPage::InitDialog();
    if (m_initFailed)
        return;
    try
    {
        const cc::CAppGameOptions* options = services().gameOptions();
        const cc::CGameOptionValues values = options ? options->values() : cc::CGameOptionValues();
        m_hotKeys = values.tableHotKeys;
        m_runItTwice->setCheckState(values.runItTwice, false);
        m_dontConfirmFold->setCheckState(values.dontConfirmFold, false);
    }
    catch (const std::exception& e)
    {
        m_initFailed = true;
        showFailure(e);
        return;
    }
    updateData(false);
    m_frames.paintSwatches(m_hotKeys);
    EnableControls();
}

bool CSpecialCapabilitiesPanel::updateData(bool save)
{
    if (!isWindow())
        return false;
    m_frames.exchange(m_hotKeys, save);
    return true;
}

void CSpecialCapabilitiesPanel::EnableControls()
{
    COptionsDialogPage::EnableControls();
    if (scl::ICheckBox* b = runItTwiceBox())
        scl::WIN(b)->setEnabled(services().isLoggedIn());
    m_frames.enable(m_hotKeys);
}

void CSpecialCapabilitiesPanel::checkBoxStateChanged(scl::ICheckBox*)
{
    updateData(true);
    EnableControls();
}

void CSpecialCapabilitiesPanel::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == 0 || id == 1)
    {
        closeDialog(id);
        return;
    }
    m_frames.pickFrameColor(id, m_hotKeys, this);
}

void CSpecialCapabilitiesPanel::staticClicked(scl::IStatic* control)
{
    const int id = scl::WIN(control)->ctrlID();
    if (id >= CTableFramesGroup::kActiveSwatch && id <= CTableFramesGroup::kInsistentSwatch)
        m_frames.pickFrameColor(id, m_hotKeys, this);
}

bool CSpecialCapabilitiesPanel::saveOptions()
{
    try
    {
        cc::CAppGameOptions* options = services().gameOptions();
        if (!options)
            return true;
        if (scl::ICheckBox* b = runItTwiceBox())
            options->setRunItTwice(b->checkState());
        if (scl::ICheckBox* b = dontConfirmFoldBox())
        {
            cc::CAppSettings().setBool("DontConfirmFold", b->checkState());
            options->setDontConfirmFold(b->checkState());
        }
        updateData(true);
        cc::CTableHotKeys hotKeys = options->values().tableHotKeys;
        CTableFramesGroup::copyFrames(m_hotKeys, hotKeys);
        options->setTableHotKeys(hotKeys);
        return true;
    }
    catch (const std::exception& e)
    {
        showFailure(e);
        return false;
    }
}

} // namespace Poker::forms
