/*
 * Runs the sound page, where the mute flag and master volume live in static state of the sound
 * provider, so every change is heard at once. The constructor takes a snapshot of both values, and
 * closing with any result other than 1 writes the snapshot back. Saving stores what is already in
 * effect, together with the entry behind each row. Rows hold pointers to the page's provider and
 * its entries, so they are torn down while the provider still exists. Paths that change the mute
 * flag refresh the page's own controls first and then the rows.
 */
#include "forms/options/csoundoptionspanel.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/options/ccustomsoundoptionspanel.h"
#include "forms/options/ioptionsservices.h"
#include "forms/scrollable/iscrollablecontentcontainerpanel.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// One factory shared by all pages, made on first use. The constructor passes it to the provider,
// so a replacement has to be set before the page is created.
cc::SoundPlayerFactory& playerFactory()
{
    static cc::SoundPlayerFactory factory;
    return factory;
}

// Without a table skins manager under key 0 this gives null, and the provider then receives a null
// table scheme beside the client one.
std::unique_ptr<gui::CResSoundScheme> tableScheme()
{
    if (gui::CTableSkinsManager* manager = gui::CClientTableSkinsManager::instance().getManager(0))
        return std::make_unique<gui::CResSoundScheme>(manager->m_resLoader);
    return nullptr;
}

constexpr unsigned kResetButtonStyle = 11;

} // namespace

void CSoundOptionsPanel::setPlayerFactory(cc::SoundPlayerFactory factory)
{
    playerFactory() = std::move(factory);
}

// The provider gets raw pointers to the two schemes, so both must stay declared before it in the
// class: members are built in declaration order and destroyed in reverse.
CSoundOptionsPanel::CSoundOptionsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath), m_tableScheme(tableScheme()),
      m_clientScheme(clientResLoader()), m_provider(m_tableScheme.get(), &m_clientScheme, playerFactory()),
      m_savedMuted(cc::CSoundProviderBase::isMuted()),
      m_savedMasterVolume(cc::CSoundProviderBase::masterVolume()),
      m_enabled(scl::ICheckBox::createInstance(0, this)),
      m_masterVolumeCaption(scl::IStatic::createInstance(0, nullptr)),
      m_masterVolume(scl::ITrackBar::createInstance(0, this)),
      m_customSoundsCaption(scl::IStatic::createInstance(0, nullptr)),
      m_btnReset(scl::IButton::createInstance(0, this))
{
}

CSoundOptionsPanel::~CSoundOptionsPanel()
{
    // In a destructor this call resolves to this class's own version, which runs while the
    // controls and the provider are still alive.
    destroyWindow();
}

// Runs on skin load, window destruction and form close, so it has to cope with being repeated.
// Rows go before the container, because they may be children of its content panel.
void CSoundOptionsPanel::destroyRows()
{
    std::vector<CCustomSoundOptionsPanel*> rows;
    // The member list is emptied first, so nothing reached during the destruction can find a
    // half-destroyed row in it.
    rows.swap(m_rows);
    for (CCustomSoundOptionsPanel* row : rows)
    {
        gui::IPokerPanel* panel = row;
        gui::IPokerDialog::destroyPanel(panel);
    }
    gui::IPokerDialog::destroyPanel(m_container);
}

void CSoundOptionsPanel::destroyWindow()
{
    destroyRows();
    for (scl::IWindow* w :
         {scl::WIN(m_enabled.get()), scl::WIN(m_masterVolumeCaption.get()), scl::WIN(m_masterVolume.get()),
          scl::WIN(m_customSoundsCaption.get()), scl::WIN(m_btnReset.get())})
        if (w->isWindow())
            w->destroyWindow();
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CSoundOptionsPanel::captionText() const
{
    return skinText("dlg.options.sound.caption");
}

void CSoundOptionsPanel::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, kEnabledId, controlPath("/chk-enabled"), 0,
                        skinText("dlg.options.sound.enabled"), *m_enabled);
    loader.loadStatic(this, -1, controlPath("/st-master-volume"), 0,
                      skinText("dlg.options.sound.master-volume"), *m_masterVolumeCaption);
    loader.loadTrackBar(this, kMasterVolumeId, controlPath("/slider-master-volume"), 0, *m_masterVolume);
    loader.loadStatic(this, -1, controlPath("/st-custom-sounds-caption"), 0,
                      skinText("dlg.options.sound.st-custom-sounds"), *m_customSoundsCaption);
    // A repeated skin load would otherwise add a second set of rows to the first.
    destroyRows();
    cdm::IClientSessionState* session = notificationSink().dataModelPtr();
    if (hasControlNode("/custom_sounds_container_panel"))
    {
        const CStringUtf8 path = controlPath("/custom_sounds_container_panel");
        m_container = createPanel(
            this,
            [session, this, path]() -> gui::IPokerPanel*
            {
                IScrollableContentContainerPanel* container = IScrollableContentContainerPanel::create(
                    IScrollableContentContainerPanel::kWidgets, session, m_notificationPump, path);
                return container ? container->asPanel() : nullptr;
            },
            false, true);
        if (auto* w = dynamic_cast<scl::IWindow*>(m_container))
            w->showWindowImmediately(true);
    }
    // Rows fall back to the page itself as parent when the layout has no container or its content
    // window does not exist.
    scl::IWindow* rowsParent = this;
    if (auto* container = dynamic_cast<IScrollableContentContainerPanel*>(m_container))
        if (auto* content = dynamic_cast<scl::IWindow*>(container->contentPanel());
            content && content->isWindow())
            rowsParent = content;
    int offset = 0;
    std::vector<int32_t> ids;
    // Entries with sound id 0 or 1, or a negative one, get no row.
    for (const cc::CCustomSound& entry : m_provider.customSounds())
        if (entry.soundId > 1)
            ids.push_back(entry.soundId);
    for (int32_t id : ids)
    {
        cc::CCustomSound* e = m_provider.findCustomSound(id);
        gui::IPokerPanel* made = createPanel(
            rowsParent,
            [session, this, e]() -> gui::IPokerPanel*
            {
                return new CCustomSoundOptionsPanel(session, m_notificationPump, e, &m_provider,
                                                    controlPath("/sound_panel"));
            },
            false, true);
        auto* row = dynamic_cast<CCustomSoundOptionsPanel*>(made);
        if (!row)
            continue;
        // Every row is built from the same layout node and so starts at the same place; the offset
        // stacks them. With y 5 and height 30 the rows land at 5, 35 and 65. A row that could not
        // be made is skipped before the offset grows, so it leaves no gap.
        scl::CPosition position = row->position();
        position.y += offset;
        row->setPosition(position);
        offset += position.height;
        m_rows.push_back(row);
        scl::WIN(row)->showWindowImmediately(true);
    }
    loader.loadButton(this, kResetId, controlPath("/btn-reset-default"), kResetButtonStyle,
                      skinText("dlg.options.sound.btn-reset"), *m_btnReset);
}

void CSoundOptionsPanel::InitDialog()
{
    // The sound scheme comes first; if loading it fails, the base initialisation is not run and
    // the controls are not touched.
    m_initFailed = !startOrClose(*this, [this] { m_provider.loadSoundScheme(); });
    if (m_initFailed)
        return;
    COptionsDialogPage::InitDialog();
    if (m_initFailed)
        return;
    m_enabled->setCheckState(!cc::CSoundProviderBase::isMuted(), false);
    // The range ends at 1, not 0: silence is the check box's job, and the volume survives muting.
    m_masterVolume->setMinimum(1);
    m_masterVolume->setMaximum(100);
    m_masterVolume->setValue(cc::CSoundProviderBase::masterVolume());
    EnableControls();
}

// This step leaves out the check box and the reset button, so muting does not disable the way
// back. Rows are not covered either; callers refresh them separately.
void CSoundOptionsPanel::EnableControls()
{
    COptionsDialogPage::EnableControls();
    const bool on = !cc::CSoundProviderBase::isMuted();
    for (scl::IWindow* w : {scl::WIN(m_masterVolumeCaption.get()), scl::WIN(m_masterVolume.get()),
                            scl::WIN(m_customSoundsCaption.get())})
        if (w->isWindow())
            w->setEnabled(on);
}

void CSoundOptionsPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    if (box != m_enabled.get())
        return;
    cc::CSoundProviderBase::setMuted(!box->checkState());
    EnableControls();
    for (CCustomSoundOptionsPanel* row : m_rows)
        row->EnableControls();
    // The Sound of the other pages: they show it, and OK stores it with this page's values.
    shareChoice(ESharedOption::kSound, box->checkState());
}

void CSoundOptionsPanel::showSound(bool on)
{
    // The snapshot changes even when the box does not exist yet, so a later cancel keeps the new
    // choice. The provider's mute flag is not set here, yet EnableControls reads it, so it must
    // already match.
    m_savedMuted = !on;
    if (!live(m_enabled))
        return;
    m_enabled->setCheckState(on, false);
    EnableControls();
    for (CCustomSoundOptionsPanel* row : m_rows)
        row->EnableControls();
}

void CSoundOptionsPanel::trackBarValueChanged(scl::ITrackBar* bar, int value)
{
    if (bar == m_masterVolume.get())
        cc::CSoundProviderBase::setMasterVolume(value);
}

void CSoundOptionsPanel::buttonClicked(scl::IButton* button)
{
    if (scl::WIN(button)->ctrlID() == kResetId)
        resetToDefaults(false);
}

void CSoundOptionsPanel::resetToDefaults(bool skipQuestion)
{
    if (!skipQuestion && !askQuestion(skinText("dlg.options.reset-to-defaults-question"), "Kav Poker"))
        return;
    // The rows' entries are made again: the rows find theirs by sound id.
    std::vector<int32_t> ids;
    for (CCustomSoundOptionsPanel* row : m_rows)
        ids.push_back(row->entry()->soundId);
    // Volume 100, sounds on, "Sounds" removed; the entries read again from the empty keys.
    m_provider.resetSounds();
    // The snapshot takes the reset values, so cancelling afterwards does not bring the old sounds
    // back.
    m_savedMuted = cc::CSoundProviderBase::isMuted();
    m_savedMasterVolume = cc::CSoundProviderBase::masterVolume();
    if (live(m_enabled))
        m_enabled->setCheckState(!m_savedMuted, false);
    if (live(m_masterVolume))
        m_masterVolume->setValue(m_savedMasterVolume);
    EnableControls();
    // The ids were collected in row order, so index i pairs each row with its remade entry.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->refreshFromEntry(m_provider.findCustomSound(ids[i]));
    services().postNotification(kSoundsChangedKind, 0, 0);
}

bool CSoundOptionsPanel::saveOptions()
{
    for (CCustomSoundOptionsPanel* row : m_rows)
        row->entry()->saveSettings();
    cc::CSoundProviderBase::saveMasterVolume();
    // The flag is stored inverted: muted false is written as "Sound" true, both to the settings
    // and, if present, to the game options.
    const bool on = !cc::CSoundProviderBase::isMuted();
    cc::CAppSettings().setBool("Sound", on);
    if (cc::CAppGameOptions* options = services().gameOptions())
        options->setSound(on);
    services().postNotification(kSoundsChangedKind, 0, 0);
    return true;
}

void CSoundOptionsPanel::formClosed(int result)
{
    destroyRows();
    // A volume of 70 at opening, dragged to 30 and then cancelled, returns to 70 here. With result
    // 1 the live values simply stay.
    if (result != 1)
    {
        cc::CSoundProviderBase::setMuted(m_savedMuted);
        cc::CSoundProviderBase::setMasterVolume(m_savedMasterVolume);
    }
    COptionsDialogPage::formClosed(result);
}

} // namespace Poker::forms
