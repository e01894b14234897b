/*
 * Connects the table-frame controls to the game options for the pages built on it. Edits gather in
 * m_hotKeys and are shared with other pages as they happen, while the options themselves change
 * only in saveOptions. Derived pages add their own boxes through readOptions and writeOptions.
 */
#include "forms/options/ctableframespage.h"

#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"

namespace Poker::forms
{

// The page is passed three times because it receives the box, button and swatch events itself.
CTableFramesPage::CTableFramesPage(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                   const lum::base::CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath), m_frames(this, this, this)
{
}

CTableFramesPage::~CTableFramesPage() = default;

void CTableFramesPage::destroyWindow()
{
    m_frames.destroy();
    COptionsDialogPage::destroyWindow();
}

void CTableFramesPage::loadFrames()
{
    m_frames.load(resLoader(), this, m_skinPath, [this](const char* id) { return skinText(id); });
}

// Without game options the page shows default values. The frame boxes are not set here; they take
// their flags from m_hotKeys in updateData.
void CTableFramesPage::readValues()
{
    const cc::CAppGameOptions* options = services().gameOptions();
    const cc::CGameOptionValues values = options ? options->values() : cc::CGameOptionValues();
    readOptions(values);
    m_hotKeys = values.tableHotKeys;
}

void CTableFramesPage::InitDialog()
{
    COptionsDialogPage::InitDialog();
    // A page whose setup failed may lack its controls, so nothing is painted then.
    if (!m_initFailed)
        m_frames.paintSwatches(m_hotKeys);
}

bool CTableFramesPage::updateData(bool save)
{
    if (!isWindow())
        return false;
    m_frames.exchange(m_hotKeys, save);
    return true;
}

void CTableFramesPage::EnableControls()
{
    COptionsDialogPage::EnableControls();
    m_frames.enable(m_hotKeys);
}

void CTableFramesPage::checkBoxStateChanged(scl::ICheckBox* box)
{
    // The boxes must be read into m_hotKeys first, because EnableControls looks at the record.
    updateData(true);
    EnableControls();
    // Only a change to one of the group's own boxes is shared; a derived page's boxes come through
    // here too.
    for (int id : {CTableFramesGroup::kMoveCursor, CTableFramesGroup::kActivateOnMouseMove,
                   CTableFramesGroup::kColoredFrames})
        if (box != nullptr && box == m_frames.box(id))
            shareFrames(m_hotKeys);
}

// The record is updated even without a window. Setting the boxes raises no event, so received
// frames are not shared again.
void CTableFramesPage::showFrames(const cc::CTableHotKeys& frames)
{
    CTableFramesGroup::copyFrames(frames, m_hotKeys);
    if (!isWindow())
        return;
    m_frames.exchange(m_hotKeys, false);
    m_frames.paintSwatches(m_hotKeys);
    EnableControls();
}

void CTableFramesPage::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    // These two ids close the dialog with the id as its result, and lie well below the group's
    // ids.
    if (id == 0 || id == 1)
    {
        closeDialog(id);
        return;
    }
    if (m_frames.pickFrameColor(id, m_hotKeys, this))
        shareFrames(m_hotKeys);
}

void CTableFramesPage::staticClicked(scl::IStatic* control)
{
    const int id = scl::WIN(control)->ctrlID();
    if (id >= CTableFramesGroup::kActiveSwatch && id <= CTableFramesGroup::kInsistentSwatch)
        if (m_frames.pickFrameColor(id, m_hotKeys, this))
            shareFrames(m_hotKeys);
}

bool CTableFramesPage::saveOptions()
{
    try
    {
        cc::CAppGameOptions* options = services().gameOptions();
        if (!options)
            return true;
        writeOptions(*options);
        updateData(true);
        // Starting from the options' present record and copying only the frame part over it keeps
        // hot-key fields changed elsewhere since the page opened.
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
