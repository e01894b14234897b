/*
 * Binds one sound entry to a check box, a volume slider and its buttons; the handlers write
 * straight into the entry, with no save step here. LoadSkin loads the controls, InitDialog or
 * refreshFromEntry copies the entry into them, and EnableControls works out from the mute state
 * and the entry which of them react. Changes to the custom file are followed by updateFileToolTip
 * and EnableControls, so that the row keeps matching the entry. The entry is a plain pointer and
 * must stay valid until refreshFromEntry supplies another.
 */
#include "forms/options/ccustomsoundoptionspanel.h"

#include "clientcore/media/csoundprovider.h"
#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "utils/widgetutils.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kPlainButton = 11;
constexpr unsigned kBrowseStyle = 75;

// Cuts after the last slash of either kind: "snd/ding.wav" gives "ding.wav". A path without a
// slash comes back whole, and one that ends in a slash gives an empty name.
CStringUtf8 fileNameOf(const CStringUtf8& path)
{
    const std::string text = path.toStdString();
    const size_t slash = text.find_last_of("/\\");
    return slash == std::string::npos ? path : CStringUtf8(text.substr(slash + 1).c_str());
}

} // namespace

CCustomSoundOptionsPanel::CCustomSoundOptionsPanel(cdm::IClientSessionState* session,
                                                   cc::CNotificationPump* pump, cc::CCustomSound* entry,
                                                   cc::CTableSoundProvider* provider,
                                                   const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(session, pump, nullptr, false), m_entry(entry), m_provider(provider),
      m_skinPath(skinPath), m_enabled(scl::ICheckBox::createInstance(0, this)),
      m_volume(scl::ITrackBar::createInstance(0, this)), m_play(scl::IButton::createInstance(0, this)),
      m_browse(scl::IButton::createInstance(0, this)), m_browseMarked(scl::IButton::createInstance(0, this)),
      m_reset(scl::IButton::createInstance(0, this))
{
    // The page owns its rows.
    m_deleteOnClose = false;
}

CCustomSoundOptionsPanel::~CCustomSoundOptionsPanel()
{
    // The controls are members and still exist while this body runs, which destroyWindow needs
    // because it asks each of them for its window.
    destroyWindow();
}

void CCustomSoundOptionsPanel::destroyWindow()
{
    // A control object exists from construction on, but may have no window yet or no longer, hence
    // the test before each destroy.
    for (scl::IWindow* w :
         {scl::WIN(m_enabled.get()), scl::WIN(m_volume.get()), scl::WIN(m_play.get()),
          scl::WIN(m_browse.get()), scl::WIN(m_browseMarked.get()), scl::WIN(m_reset.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

CStringUtf8 CCustomSoundOptionsPanel::skinPath() const
{
    return m_skinPath.empty() ? CStringUtf8("/sound_panel") : m_skinPath;
}

gui::CResLoader& CCustomSoundOptionsPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CCustomSoundOptionsPanel::stringBundle() const
{
    return clientStrings();
}

void CCustomSoundOptionsPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The label's text id is built from the entry's name: an entry named "x" needs the string
    // "dlg.options.sound.chk-x".
    loader.loadCheckBox(this, kEnabledId, path + "/chk-enabled", 0,
                        gui::CSkinLS::getText((CStringUtf8("dlg.options.sound.chk-") + m_entry->name).c_str()), *m_enabled);
    loader.loadTrackBar(this, kVolumeId, path + "/slider-volume", 0, *m_volume);
    // Both browse buttons carry kBrowseId, so one case in buttonClicked serves them. The marked
    // one gets no tip here because updateFileToolTip gives it the file's name.
    const struct
    {
        scl::IButton* button;
        int id;
        const char* node;
        unsigned style;
        const char* textId;
        bool tip;
    } buttons[] = {
        {m_play.get(), kPlayId, "/btn-play", kPlainButton, "dlg.options.sound.btn-play", true},
        {m_browse.get(), kBrowseId, "/btn-browse", kBrowseStyle, "dlg.options.sound.btn-browse", true},
        {m_browseMarked.get(), kBrowseId, "/btn-browse-marked", kBrowseStyle, "dlg.options.sound.btn-browse",
         false},
        {m_reset.get(), kResetId, "/btn-reset-custom", kPlainButton, "dlg.options.sound.btn-reset-custom",
         true}};
    for (const auto& b : buttons)
    {
        const CStringUtf8 text = gui::CSkinLS::getText(b.textId);
        loader.loadButton(this, b.id, path + b.node, b.style, CStringUtf8(), *b.button, text);
        if (b.tip && scl::WIN(b.button)->text().empty())
            scl::CTRL(b.button)->setToolTip(text);
    }
}

void CCustomSoundOptionsPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    m_enabled->setCheckState(m_entry->enabled, false);
    // The slider starts at 1, so volume 0 cannot be chosen here; the check box is what turns the
    // sound off.
    m_volume->setMinimum(1);
    m_volume->setMaximum(100);
    m_volume->setValue(m_entry->volume);
    updateFileToolTip();
    EnableControls();
}

// The pointer is replaced before the window test, so a row without a window still takes the new
// entry and InitDialog shows it later. Null keeps the present entry and only refreshes the
// controls.
void CCustomSoundOptionsPanel::refreshFromEntry(cc::CCustomSound* entry)
{
    if (entry)
        m_entry = entry;
    if (!isWindow())
        return;
    m_enabled->setCheckState(m_entry->enabled, false);
    m_volume->setValue(m_entry->volume);
    updateFileToolTip();
    EnableControls();
}

// Muting disables everything but the reset button, which follows the custom flag alone. With
// sounds on, the entry off and a custom file set, the check box and reset react while volume, play
// and browse do not.
void CCustomSoundOptionsPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    const bool soundsOn = !cc::CSoundProviderBase::isMuted();
    const bool on = soundsOn && m_entry->enabled;
    const auto set = [](scl::IWindow* w, bool enabled)
    {
        if (w->isWindow())
            w->setEnabled(enabled);
    };
    set(scl::WIN(m_enabled.get()), soundsOn);
    for (scl::IWindow* w : {scl::WIN(m_volume.get()), scl::WIN(m_play.get()), scl::WIN(m_browse.get()),
                            scl::WIN(m_browseMarked.get())})
        set(w, on);
    // The two browse buttons are shown in turn: the plain one without a custom file, the marked
    // one with it.
    if (scl::WIN(m_browse.get())->isWindow())
        scl::WIN(m_browse.get())->showWindowImmediately(!m_entry->custom);
    if (scl::WIN(m_browseMarked.get())->isWindow())
        scl::WIN(m_browseMarked.get())->showWindowImmediately(m_entry->custom);
    set(scl::WIN(m_reset.get()), m_entry->custom);
}

void CCustomSoundOptionsPanel::updateFileToolTip()
{
    if (scl::WIN(m_browseMarked.get())->isWindow())
        scl::CTRL(m_browseMarked.get())->setToolTip(m_entry->custom ? fileNameOf(m_entry->path) : CStringUtf8());
}

void CCustomSoundOptionsPanel::buttonClicked(scl::IButton* button)
{
    switch (scl::WIN(button)->ctrlID())
    {
    case kPlayId:
        m_provider->play(m_entry->soundId);
        return;
    case kBrowseId:
        postCall([this] { browseForFile(); }, true);
        return;
    case kResetId:
        postCall([this] { resetCustomFile(); }, true);
        return;
    default:
        return;
    }
}

void CCustomSoundOptionsPanel::browseForFile()
{
    const CStringUtf8 chosen = utils::chooseSoundFile(this, *this, m_entry->path);
    // An empty choice leaves the entry as it was, including a custom file set earlier.
    if (chosen.empty())
        return;
    m_entry->custom = true;
    m_entry->path = chosen;
    updateFileToolTip();
    EnableControls();
}

// The path left in the entry is handed to the chooser again by the next browseForFile.
void CCustomSoundOptionsPanel::resetCustomFile()
{
    // The path stays in the entry, no longer used.
    m_entry->custom = false;
    updateFileToolTip();
    EnableControls();
}

void CCustomSoundOptionsPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    if (box != m_enabled.get())
        return;
    // The entry is written first, since EnableControls reads the flag from it and not from the
    // box.
    m_entry->enabled = box->checkState();
    EnableControls();
}

void CCustomSoundOptionsPanel::trackBarValueChanged(scl::ITrackBar* bar, int value)
{
    if (bar == m_volume.get())
        m_entry->volume = value;
}

} // namespace Poker::forms
