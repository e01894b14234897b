/*
 * Adds two check boxes, run it twice and folding without confirmation, to the table frames page it
 * derives from. A click is passed on to other pages as a shared choice, and a choice made
 * elsewhere comes back through showShared. The option values change only in writeOptions. Most
 * access goes through accessors that give null for a box that is not live, so a layout may omit
 * it.
 */
#include "forms/options/cspecialcapabilitiespanel.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CSpecialCapabilitiesPanel::CSpecialCapabilitiesPanel(cdm::IClientSessionState* session,
                                                     cc::CNotificationPump* pump, const CStringUtf8& skinPath)
    : CTableFramesPage(session, pump, skinPath), m_runItTwice(scl::ICheckBox::createInstance(0, this)),
      m_dontConfirmFold(scl::ICheckBox::createInstance(0, this))
{
}

CSpecialCapabilitiesPanel::~CSpecialCapabilitiesPanel()
{
    destroyWindow();
}

void CSpecialCapabilitiesPanel::destroyWindow()
{
    // The window check lets this run again from the destructor after the page has already been
    // closed.
    for (scl::IWindow* w : {scl::WIN(m_runItTwice.get()), scl::WIN(m_dontConfirmFold.get())})
        if (w->isWindow())
            w->destroyWindow();
    CTableFramesPage::destroyWindow();
}

CStringUtf8 CSpecialCapabilitiesPanel::captionText() const
{
    return skinText("dlg.options.special-capabilities.caption");
}

void CSpecialCapabilitiesPanel::LoadSkin()
{
    CTableFramesPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, kRunItTwiceId, controlPath("/chk-run-it-twice"), 0,
                        skinText("dlg.mainlobby.menu.options.run-it-twice"), *m_runItTwice);
    loader.loadCheckBox(this, kDontConfirmFoldId, controlPath("/chk-dont-confirm-fold"), 0,
                        skinText("dlg.mainlobby.menu.options.dont-confirm-fold"), *m_dontConfirmFold);
    // Only the frames are guarded: a missing frame control ends their loading and leaves the rest
    // of the page usable. An exception from the two boxes above still leaves this method.
    try
    {
        loadFrames();
    }
    catch (const std::exception&)
    {
        // Group F ends at its first missing control.
    }
}

void CSpecialCapabilitiesPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    CTableFramesPage::checkBoxStateChanged(box);
    // The null test matters because the accessors return null for a box that is not live, and a
    // null argument would otherwise match it.
    if (box != nullptr && box == runItTwiceBox())
        shareChoice(ESharedOption::kRunItTwice, box->checkState());
    else if (box != nullptr && box == dontConfirmFoldBox())
        shareChoice(ESharedOption::kDontConfirmFold, box->checkState());
}

void CSpecialCapabilitiesPanel::showShared(ESharedOption option, bool on)
{
    // Any other shared option selects no box and is ignored.
    scl::ICheckBox* box = option == ESharedOption::kRunItTwice        ? runItTwiceBox()
                          : option == ESharedOption::kDontConfirmFold ? dontConfirmFoldBox()
                                                                      : nullptr;
    if (box != nullptr)
        box->setCheckState(on, false);
}

void CSpecialCapabilitiesPanel::readOptions(const cc::CGameOptionValues& values)
{
    m_runItTwice->setCheckState(values.runItTwice, false);
    m_dontConfirmFold->setCheckState(values.dontConfirmFold, false);
}

void CSpecialCapabilitiesPanel::EnableControls()
{
    CTableFramesPage::EnableControls();
    // Run it twice can be changed only while logged in; the fold box is not tied to the login.
    if (scl::ICheckBox* b = runItTwiceBox())
        scl::WIN(b)->setEnabled(services().isLoggedIn());
}

// A box that is not live leaves its stored value untouched. The fold choice goes to both the
// application settings and the game options, so the two must be kept in step.
void CSpecialCapabilitiesPanel::writeOptions(cc::CAppGameOptions& options)
{
    if (scl::ICheckBox* b = runItTwiceBox())
        options.setRunItTwice(b->checkState());
    if (scl::ICheckBox* b = dontConfirmFoldBox())
    {
        cc::CAppSettings().setBool("DontConfirmFold", b->checkState());
        options.setDontConfirmFold(b->checkState());
    }
}

} // namespace Poker::forms
