/*
 * Runs the options window: one reusable dialog with a row of tab buttons, whose pages are made
 * when their tab is first clicked. A click goes through buttonClicked, which makes the page with
 * addPage if it is missing and then lets showPage hide the others. Choices that pages share are
 * kept in the dialog, shown at once on the other open pages and replayed to pages made later,
 * until destroyPages forgets them together with the pages. OK first asks the pages whether the
 * form may close, then saves them one by one, and closes after the last save succeeds. Changes of
 * options, skin or player data are shown by throwing the pages away and making the current one
 * again, so values not yet saved are lost then.
 */
#include "forms/options/coptionsdialog.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/options/cchatsettingspanel.h"
#include "forms/options/chotkeysdialog.h"
#include "forms/options/cquickseatingandautorebuydialog.h"
#include "forms/options/cratessliderdialog.h"
#include "forms/options/cskinsmanagerdialog.h"
#include "forms/options/csoundoptionspanel.h"
#include "forms/options/cspecialcapabilitiespanel.h"
#include "forms/options/csystemsettingspanel.h"
#include "forms/options/ctablesettingspanel.h"
#include "forms/options/ctournamentssettingspanel.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "lum/logging/clogger.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"

#include <QPointer>

#include <map>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_optionsLogger("Forms.Options");
// The dialog's buttons have every state row: normal, pressed, hover, disabled, pressed and hover.
constexpr unsigned kOptionsButtonStyle =
    scl::kButtonHotImage | scl::kButtonDisabledImage | scl::kButtonPressedHotImage;
// The one dialog openOptions hands out. It outlives its window: closing the form leaves the object
// here, and the destructor clears the pointer.
COptionsDialog* s_optionsDialog = nullptr;

// Builds the factory for a page type whose constructor takes session, pump and skin path. The
// table id is ignored here; a page that needs it has its own lambda in the map below.
template <typename TPage> COptionsDialog::CPageFactory pageOf()
{
    return [](COptionsDialog& dialog, uint32_t, const CStringUtf8& path) -> COptionsDialogPage*
    { return new TPage(dialog.notificationSink().dataModelPtr(), dialog.pump(), path); };
}

// The map is a function-local static, so it is built on first use and registerPageFactory can be
// called before a dialog exists. Whatever a factory returns, addPage takes into a unique_ptr. That
// holds for the pages from instance() too: the dialog deletes them with the rest.
std::map<int, COptionsDialog::CPageFactory>& pageFactories()
{
    static std::map<int, COptionsDialog::CPageFactory> factories{
        {COptionsDialog::kTabTableSettings, pageOf<CTableSettingsPanel>()},
        {COptionsDialog::kTabChatSettings, pageOf<CChatSettingsPanel>()},
        {COptionsDialog::kTabSystemSettings, pageOf<CSystemSettingsPanel>()},
        {COptionsDialog::kTabSpecialCapabilities, pageOf<CSpecialCapabilitiesPanel>()},
        {COptionsDialog::kTabTournamentSettings, pageOf<CTournamentsSettingsPanel>()},
        {COptionsDialog::kTabHotKeys,
         [](COptionsDialog&, uint32_t, const CStringUtf8& path) -> COptionsDialogPage*
         { return CHotKeysDialog::instance(path); }},
        {COptionsDialog::kTabTableThemes,
         [](COptionsDialog&, uint32_t tableId, const CStringUtf8& path) -> COptionsDialogPage*
         { return CSkinsManagerDialog::instance(nullptr, tableId, path); }},
        {COptionsDialog::kTabRatesSlider, pageOf<CRatesSliderDialog>()},
        {COptionsDialog::kTabSeatingAndAutoRebuy, pageOf<CQuickSeatingAndAutoRebuyDialog>()},
        {COptionsDialog::kTabSoundSettings, pageOf<CSoundOptionsPanel>()}};
    return factories;
}

// The key under which the open window follows "Sound" in the application's options.
const char* const kSoundFollowerId = "options-dialog-sound";

// The eighteen chat keys the reset removes, in its order.
const char* const kChatKeys[] = {
    "Settings/Chat/Player/TextWeight", "Settings/Chat/Dealer/TextWeight", "Settings/Chat/Admin/TextWeight",
    "Settings/Chat/Action/TextWeight", "Settings/Chat/Author/TextWeight", "Settings/Chat/Player/TextSize",
    "Settings/Chat/Dealer/TextSize",   "Settings/Chat/Admin/TextSize",    "Settings/Chat/Action/TextSize",
    "Settings/Chat/Author/TextSize",   "Settings/Chat/PlayerColor",       "Settings/Chat/DealerColor",
    "Settings/Chat/ActionColor",       "Settings/Chat/AuthorColor",       "Settings/Chat/AdminColor",
    "Settings/Chat/ShowChatTime",      "Settings/Chat/UseEmoticons",      "Settings/Chat/HidePlayersMessage"};

// Stored skin choices. resetToDefaults removes them before it loads the skins again.
const char* const kSkinKeys[] = {"SelectedChineseTableSkin",    "SelectedTableSkin",
                                 "SelectedTableBackgroundSkin", "SelectedFeltSkin",
                                 "SelectedCardsSkin",           "SelectedCardBackSkin"};

// Takes the shortcut marks out of a menu text, so "&Options" becomes "Options". A doubled
// ampersand goes completely too. Working byte by byte does not harm UTF-8, since the byte of '&'
// never occurs inside a longer character.
CStringUtf8 withoutAmpersands(const CStringUtf8& text)
{
    std::string out;
    for (char c : text.toStdString())
        if (c != '&')
            out += c;
    return CStringUtf8(out.c_str(), out.size());
}

// Makes a button text that is broken over lines usable as a one-line caption: "Reset\nall" becomes
// "Reset all". The length stays the same.
CStringUtf8 lineFeedsAsSpaces(const CStringUtf8& text)
{
    std::string out = text.toStdString();
    for (char& c : out)
        if (c == '\n')
            c = ' ';
    return CStringUtf8(out.c_str(), out.size());
}

} // namespace

// The row number here is also the index into m_tabButtons and the order in which the tabs join
// m_tabs, so it decides where the arrow keys go next. The ids play no part in that order. A new
// tab needs a row here as well as a factory, because addPage takes the page's skin path from this
// table.
const std::array<COptionsDialog::CTab, COptionsDialog::kTabCount> COptionsDialog::s_tabs{{
    {kTabTableSettings, "/btn-table-settings", "dlg.options.btn-table-settings", "/table-settings-panel"},
    {kTabChatSettings, "/btn-chat-settings", "dlg.options.btn-chat-settings", "/chat-settings-panel"},
    {kTabSystemSettings, "/btn-system-settings", "dlg.options.btn-system-settings", "/system-settings-panel"},
    {kTabSpecialCapabilities, "/btn-special-capabilities", "dlg.options.btn-special-capabilities",
     "/special-capabilities-panel"},
    {kTabTournamentSettings, "/btn-tournament-settings", "dlg.options.btn-tournament-settings",
     "/tournaments-settings-panel"},
    {kTabTableThemes, "/btn-table-themes", "dlg.options.btn-table-themes", "/skins-manager-panel"},
    {kTabHotKeys, "/btn-hotkeys", "dlg.options.btn-hotkeys", "/hot-keys-panel"},
    {kTabRatesSlider, "/btn-rates-slider", "dlg.options.btn-rates-slider", "/rates-slider-panel"},
    {kTabSeatingAndAutoRebuy, "/btn-seating-and-auto-rebuy", "dlg.options.btn-seating-and-auto-rebuy",
     "/quick-seating-and-auto-rebuy-panel"},
    {kTabSoundSettings, "/btn-sound-settings", "dlg.options.btn-sound-settings", "/sound-settings-panel"},
}};

// The buttons made here are objects without a place in the skin yet; LoadSkin loads them and gives
// the tabs their control ids. The dialog passes itself as the listener, so clicks arrive in
// buttonClicked.
COptionsDialog::COptionsDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, false),
      m_tabBarBackground(scl::IStatic::createInstance(0, nullptr)),
      m_btnCancel(scl::IButton::createInstance(0, this)),
      m_btnResetToDefaults(scl::IButton::createInstance(0, this)),
      m_btnOk(scl::IButton::createInstance(0, this))
{
    for (auto& button : m_tabButtons)
        button.reset(scl::IButton::createInstance(0, this));
    m_closeOnEscape = true;
    // Kept for the whole run: a closed window is made again by the next openOptions.
    m_deleteOnClose = false;
    // The player is setting options in it: a table raised at his turn comes in under it.
    setKeptAboveRaisedForms(true);
}

COptionsDialog::~COptionsDialog()
{
    // A virtual call in a destructor stays in this class, so this runs the cleanup below and then
    // the base's, while the pages and buttons still exist.
    destroyWindow();
    // Another instance being destroyed must not clear the pointer to the shared one.
    if (s_optionsDialog == this)
        s_optionsDialog = nullptr;
}

// Gives back the shared dialog, making the object and its window as needed. Table id 0 opens the
// table settings, any other id the table themes for that table. The result is not null, but its
// window may have failed to come up, so a caller has to check isWindow().
COptionsDialog* COptionsDialog::openOptions(uint32_t tableId)
{
    if (!s_optionsDialog)
    {
        IOptionsServices& services = optionsServices();
        s_optionsDialog = new COptionsDialog(services.session(), services.pump());
    }
    COptionsDialog* dialog = s_optionsDialog;
    if (!dialog->isWindow())
    {
        dialog->createTopLevelForm(nullptr);
        if (!dialog->isWindow())
            return dialog;
    }
    // The id has to be set before the click, because addPage hands it to the factory. Pages left
    // from an earlier opening, or made while the window was loading, may carry the old id, so they
    // are dropped first. Opening the dialog while it is already up therefore discards unsaved
    // values.
    dialog->m_tableId = tableId;
    dialog->destroyPages();
    dialog->clickTab(tableId == 0 ? kTabTableSettings : kTabTableThemes);
    dialog->followSound(true);
    return dialog;
}

COptionsDialog* COptionsDialog::instance()
{
    return s_optionsDialog;
}

// Deleting null does nothing, so this may be called when no dialog was ever opened.
void COptionsDialog::destroyInstance()
{
    delete s_optionsDialog;
    s_optionsDialog = nullptr;
}

// Replaces the factory of a tab or adds one. Pages that already exist stay as they are; the new
// factory is used the next time the page is made.
void COptionsDialog::registerPageFactory(int tabId, CPageFactory factory)
{
    pageFactories()[tabId] = std::move(factory);
}

gui::CResLoader& COptionsDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& COptionsDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 COptionsDialog::captionText() const
{
    return withoutAmpersands(gui::CSkinLS::getText("dlg.mainlobby.menu.options"));
}

void COptionsDialog::InitDialog()
{
    startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); });
}

void COptionsDialog::ReloadSkin(bool updateScale)
{
    gui::CWidgetPokerDialog::ReloadSkin(updateScale);
}

// Runs for the first load and again for a new skin. The pages go first, since they were built from
// the old skin's nodes, and are made again when their tab is clicked.
void COptionsDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    destroyPages();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    try
    {
        loader.loadStatic(this, -1, path + "/tabbar-bg", 0, CStringUtf8(), *m_tabBarBackground);
    }
    catch (const std::exception&)
    {
        // The tab bar's ground is optional.
    }
    for (size_t i = 0; i < s_tabs.size(); ++i)
    {
        const CTab& tab = s_tabs[i];
        const CStringUtf8 buttonPath = path + tab.buttonPath;
        // The sound tab may be absent from a skin. Its button then loses the window it had from an
        // earlier skin, but the object keeps its place in the array, so row numbers still match.
        if (tab.id == kTabSoundSettings && !loader.hasNode(buttonPath))
        {
            if (scl::WIN(m_tabButtons[i].get())->isWindow())
                scl::WIN(m_tabButtons[i].get())->destroyWindow();
            continue;
        }
        loader.loadButton(this, tab.id, buttonPath, kOptionsButtonStyle, gui::CSkinLS::getText(tab.textId),
                          *m_tabButtons[i]);
    }
    // The group is filled once; on a skin reload the same button objects are already in it. A
    // sound button without a window is added too, and moveTab steps over it.
    if (m_tabs.isEmpty())
        for (auto& button : m_tabButtons)
            m_tabs.add({button.get()});
    // The control ids carry the meaning of the click: 0 cancels and 1 is OK, the same numbers
    // closeDialog gets as the result.
    loader.loadButton(this, 0, path + "/btn_cancel", kOptionsButtonStyle,
                      gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
    loader.loadButton(this, kResetToDefaults, path + "/btn-to-defaults", kOptionsButtonStyle,
                      gui::CSkinLS::getText("dlg.options.btn-reset-to-defaults"), *m_btnResetToDefaults);
    loader.loadButton(this, 1, path + "/btn_ok", kOptionsButtonStyle,
                      gui::CSkinLS::getText("common-string.button.ok"), *m_btnOk);
    if (m_tableId == 0)
        clickTab(kTabTableSettings);
}

// Three tabs can be used only when logged in. showPage calls this again at each tab change, so a
// login or logout in between is picked up there.
void COptionsDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    const bool loggedIn = optionsServices().isLoggedIn();
    for (int id : {kTabHotKeys, kTabRatesSlider, kTabSeatingAndAutoRebuy})
        if (scl::IButton* button = tabButton(id); button && scl::WIN(button)->isWindow())
            scl::WIN(button)->setEnabled(loggedIn);
}

// Null for an id that is not in the table. A button that is returned may still have no window, as
// with a sound tab the skin lacks, so callers test isWindow() too.
scl::IButton* COptionsDialog::tabButton(int tabId) const
{
    for (size_t i = 0; i < s_tabs.size(); ++i)
        if (s_tabs[i].id == tabId)
            return m_tabButtons[i].get();
    return nullptr;
}

int COptionsDialog::currentTab() const
{
    return m_tabs.getPushedID();
}

// Null until the tab has been clicked and its page was made successfully.
COptionsDialogPage* COptionsDialog::page(int tabId) const
{
    for (const auto& entry : m_pages)
        if (entry.first == tabId)
            return entry.second.get();
    return nullptr;
}

void COptionsDialog::selectTab(int tabId)
{
    clickTab(tabId);
}

// Goes the same way as a mouse click; an unknown id does nothing.
void COptionsDialog::clickTab(int tabId)
{
    for (size_t i = 0; i < s_tabs.size(); ++i)
        if (s_tabs[i].id == tabId)
        {
            buttonClicked(m_tabButtons[i].get());
            return;
        }
}

void COptionsDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    switch (id)
    {
    case 1:
        saveAll();
        return;
    case 0:
        closeDialog(0);
        return;
    case kResetToDefaults:
        resetToDefaults();
        return;
    default:
        break;
    }
    if (id < kTabTableSettings || id > kTabSoundSettings)
        return;
    // A button with a control id is one of the tabs; a tab the skin lacks has no window.
    if (!scl::WIN(button)->isWindow())
        return;
    // The tab is pushed before its page is made, so it stays pushed even if addPage fails.
    // refreshCurrentPage relies on the pushed button to know which page to bring back.
    m_tabs.push(button);
    if (!page(id))
    {
        gui::CResLoader& loader = resLoader();
        // When the click comes from inside a load, the loader may already be scaled, and that
        // scale belongs to the caller. The scale is set, and reset afterwards, only if it was not
        // there before.
        const bool wasScaled = loader.isScaled();
        if (!wasScaled)
            updateResLoaderScale();
        addPage(id);
        if (!wasScaled)
            loader.resetScaling();
    }
    showPage(id);
}

void COptionsDialog::saveAll()
{
    // The pages are asked before the first one is saved, so a refusal, such as two equal hot keys,
    // leaves nothing half stored.
    if (!formMayClose(1))
        return;
    // Saving can change options, and the setters below would answer by rebuilding the current
    // page. That would empty m_pages while this loop is walking it, so refreshing is off until the
    // loop ends.
    m_refreshOnChange = false;
    for (auto& entry : m_pages)
    {
        COptionsDialogPage* p = entry.second.get();
        if (!p->isWindow())
            continue;
        // A page that fails to save keeps the dialog open. The pages before it have saved by then
        // and are not rolled back.
        if (!p->saveOptions())
        {
            m_refreshOnChange = true;
            return;
        }
    }
    m_refreshOnChange = true;
    closeDialog(1);
}

// Makes a page and adds it to m_pages only if its window came up and its start did not fail. A
// failed page is deleted on return, so the next click on the tab tries again.
void COptionsDialog::addPage(int tabId)
{
    const auto it = pageFactories().find(tabId);
    if (it == pageFactories().end() || !it->second)
        return;
    const CTab* tab = nullptr;
    for (const CTab& t : s_tabs)
        if (t.id == tabId)
            tab = &t;
    std::unique_ptr<COptionsDialogPage> created(it->second(*this, m_tableId, skinPath() + tab->pagePath));
    if (!created)
        return;
    // An exception while loading is logged and goes no further; the window test after it decides
    // what becomes of the page.
    try
    {
        resLoader().loadControl(this, -1, 0, created.get());
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_optionsLogger, CStringUtf8("options page not made: ") + e.what());
    }
    if (!created->isWindow() || created->initFailed())
        return;
    // Done before the page joins the list and after its window exists, so it opens with the
    // choices already made on other pages and not with the stored ones.
    showChoices(*created);
    m_pages.emplace_back(tabId, std::move(created));
}

void COptionsDialog::showPage(int tabId)
{
    // One pass shows the wanted page and hides the rest. If the page could not be made, the others
    // are hidden all the same.
    for (auto& entry : m_pages)
        if (entry.second->isWindow())
            entry.second->showWindowImmediately(entry.first == tabId);
    EnableControls();
    // A page made after the buttons lies above them in the window order, so they are raised to
    // stay visible and clickable.
    for (scl::IButton* button : {m_btnCancel.get(), m_btnResetToDefaults.get(), m_btnOk.get()})
        if (scl::WIN(button)->isWindow())
            scl::WIN(button)->raise();
}

void COptionsDialog::destroyPages()
{
    // The list is emptied before the pages are deleted. A page that calls back into the dialog
    // while it is being destroyed finds no entry for itself: hasPage says no, and shareChoice and
    // shareFrames ignore it.
    std::vector<std::pair<int, std::unique_ptr<COptionsDialogPage>>> pages;
    pages.swap(m_pages);
    pages.clear();
    // Shared choices are unsaved and belong to this set of pages. Pages made afterwards start from
    // the stored values.
    m_choices.fill(std::nullopt);
    m_frames.reset();
}

bool COptionsDialog::hasPage(const COptionsDialogPage& candidate) const
{
    for (const auto& entry : m_pages)
        if (entry.second.get() == &candidate)
            return true;
    return false;
}

// An option without a value was not touched on a page, so the new page keeps what it read itself.
void COptionsDialog::showChoices(COptionsDialogPage& made) const
{
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].has_value())
            made.showShared(ESharedOption(i), *m_choices[i]);
    if (m_frames.has_value())
        made.showFrames(*m_frames);
}

// Takes a choice from a page in the list and passes it on to the other open ones. The sender is
// left out, as it shows the value already. kCount is the number of options and not an option, so
// it must not be used as an index.
void COptionsDialog::shareChoice(const COptionsDialogPage& from, ESharedOption option, bool on)
{
    if (!hasPage(from) || option == ESharedOption::kCount)
        return;
    m_choices[size_t(option)] = on;
    for (auto& entry : m_pages)
        if (entry.second.get() != &from && entry.second->isWindow())
            entry.second->showShared(option, on);
}

// Works like shareChoice, but for a whole record. The dialog keeps its own copy for pages made
// later.
void COptionsDialog::shareFrames(const COptionsDialogPage& from, const cc::CTableHotKeys& frames)
{
    if (!hasPage(from))
        return;
    m_frames = frames;
    for (auto& entry : m_pages)
        if (entry.second.get() != &from && entry.second->isWindow())
            entry.second->showFrames(frames);
}

// The first page that refuses ends the round, so the pages after it are not asked.
bool COptionsDialog::formMayClose(int result)
{
    for (auto& entry : m_pages)
        if (!entry.second->formMayClose(result))
            return false;
    return true;
}

void COptionsDialog::followSound(bool follow)
{
    // Looked up at each call: the options may have gone with the manager before the window.
    cc::CAppGameOptions* options = optionsServices().gameOptions();
    // Without the options object there is nothing to follow or to leave.
    if (options == nullptr)
        return;
    if (follow)
        options->addListener(kSoundFollowerId, &m_soundFollower);
    else
        options->removeListener(kSoundFollowerId);
}

// Takes effect at once, without waiting for OK: the setting is stored, the running options are
// changed, and the open pages are updated. The last step is called directly, so the pages agree
// even when there is no options object.
void COptionsDialog::soundChosen(bool on)
{
    cc::CAppSettings().setBool("Sound", on);
    if (cc::CAppGameOptions* options = optionsServices().gameOptions())
        options->setSound(on);
    showSound(on);
}

// Sets the sound box on the pages that have one; page() gives null for a page not made, and the
// cast passes that on. The shared choice is dropped because showChoices would otherwise put an
// older value over the stored one on a page made later.
void COptionsDialog::showSound(bool on)
{
    // Stored: a page made later reads it.
    m_choices[size_t(ESharedOption::kSound)].reset();
    if (auto* table = dynamic_cast<CTableSettingsPanel*>(page(kTabTableSettings)))
        if (scl::ICheckBox* box = table->box(CTableSettingsPanel::kSound))
            box->setCheckState(on, false);
    if (auto* system = dynamic_cast<CSystemSettingsPanel*>(page(kTabSystemSettings)))
        if (scl::ICheckBox* box = system->soundBox(); box != nullptr && scl::WIN(box)->isWindow())
            box->setCheckState(on, false);
    if (auto* sounds = dynamic_cast<CSoundOptionsPanel*>(page(kTabSoundSettings)))
        sounds->showSound(on);
}

// The listener is removed first, so a sound change while closing does not reach pages on their way
// out. The pages then get the same result as the dialog before they are deleted. The dialog object
// itself remains for the next openOptions.
void COptionsDialog::formClosed(int result)
{
    followSound(false);
    for (auto& entry : m_pages)
        if (entry.second->isWindow())
            entry.second->closeForm(result);
    destroyPages();
    gui::CWidgetPokerDialog::formClosed(result);
}

// Also called by the destructor, perhaps with the window long closed, so each control is tested
// before it is destroyed. Pages and controls go before the base destroys the dialog window that
// holds them.
void COptionsDialog::destroyWindow()
{
    followSound(false);
    destroyPages();
    for (scl::IWindow* w : {scl::WIN(m_tabBarBackground.get()), scl::WIN(m_btnCancel.get()),
                            scl::WIN(m_btnResetToDefaults.get()), scl::WIN(m_btnOk.get())})
        if (w->isWindow())
            w->destroyWindow();
    for (auto& button : m_tabButtons)
        if (scl::WIN(button.get())->isWindow())
            scl::WIN(button.get())->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

// Deletes all pages, not just the visible one, and clicks the pushed tab again. The others are
// made anew when their tabs are clicked. With no tab pushed, the dialog is left without a page.
void COptionsDialog::refreshCurrentPage()
{
    destroyPages();
    if (scl::IButton* pushed = m_tabs.getPushedButton())
        buttonClicked(pushed);
}

void COptionsDialog::refreshIfWanted()
{
    if (m_refreshOnChange)
        refreshCurrentPage();
}

bool COptionsDialog::handleKey(int key, int modifiers, const CStringUtf8& text)
{
    // The key is passed on to the base even when it has moved the tab.
    if (m_tabs.size() >= 2 && (key == Qt::Key_Down || key == Qt::Key_Up))
        moveTab(key == Qt::Key_Down);
    return gui::CWidgetPokerDialog::handleKey(key, modifiers, text);
}

// Moves to the next usable tab without wrapping round: at the last tab Down does nothing, at the
// first Up does nothing. With no tab pushed (index below 0), Down starts at the first and Up at
// the last.
void COptionsDialog::moveTab(bool down)
{
    const int count = static_cast<int>(m_tabs.size());
    const int pushed = m_tabs.getPushedIdx();
    int candidate;
    if (down)
    {
        if (pushed == count - 1)
            return;
        candidate = pushed < 0 ? 0 : pushed + 1;
    }
    else
    {
        if (pushed == 0)
            return;
        candidate = pushed < 0 ? count - 1 : pushed - 1;
    }
    // Tabs without a window or disabled are stepped over. Logged out on table themes (row 5), Down
    // passes rows 6, 7 and 8 and lands on sound at row 9. If the skin has no sound tab, the loop
    // runs off the end and the tab stays where it was.
    for (int i = candidate; i >= 0 && i < count; i += down ? 1 : -1)
    {
        scl::IButton* button = m_tabs.buttonAt(static_cast<size_t>(i));
        scl::IWindow* window = scl::WIN(button);
        if (window->isWindow() && window->isEnabled())
        {
            m_tabs.push(button);
            buttonClicked(button);
            return;
        }
    }
}

void COptionsDialog::queueNotification(const cdm::CNotification* notification)
{
    // The refresh may end with the window destroyed. The guard turns null when its QObject goes,
    // and the base is then not called. A guard that started without a window is null anyway, so
    // hadWindow tells the two cases apart.
    const bool hadWindow = isWindow();
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    if (m_refreshOnChange)
    {
        if (notification->kind() == cdm::CNotification::ntResponse)
        {
            // A response carries its request as the second message. The page is refreshed for a
            // changed notification setting when the server reports result code 0; other replies
            // just go on to the base.
            const Poker::CMessage* request = notification->secondMessage();
            const Poker::CMessage* reply = notification->message();
            if (request && reply && request->type().name() == "ChangeNotificationDetails" &&
                reply->type().name() == "Result" && reply->get<int>("resultCode") == 0)
                refreshCurrentPage();
        }
        else if (notification->kind() == cdm::CNotification::ntPlayerOptionsUpdated && isWindow() &&
                 isVisible())
            refreshCurrentPage();
    }
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerDialog::queueNotification(notification);
}

// Defines a setter that lets the base take the new value first and then rebuilds the current page,
// so the page reads the new value. While saveAll has refreshing switched off, the value is still
// taken.
#define KAV_OPTIONS_SETTER(name, type)                                                                       \
    void COptionsDialog::name(type value)                                                                    \
    {                                                                                                        \
        gui::CGameOptionsHolder::name(value);                                                                \
        refreshIfWanted();                                                                                   \
    }
KAV_OPTIONS_SETTER(setAnimation, bool)
KAV_OPTIONS_SETTER(setSound, bool)
KAV_OPTIONS_SETTER(setMuckLosingHand, bool)
KAV_OPTIONS_SETTER(setAutoPostBlinds, bool)
KAV_OPTIONS_SETTER(setAutoPostAnte, bool)
KAV_OPTIONS_SETTER(setBetOnEnterPressed, bool)
KAV_OPTIONS_SETTER(setAutoOpenTable, bool)
KAV_OPTIONS_SETTER(setDisplayBetAmounts, bool)
KAV_OPTIONS_SETTER(setChineseLeavedCardsDisplayOption, int)
KAV_OPTIONS_SETTER(setDisablePopUpChatMessages, bool)
KAV_OPTIONS_SETTER(setDisableDealerChatMessages, bool)
KAV_OPTIONS_SETTER(setBankUp, bool)
KAV_OPTIONS_SETTER(setHideOtherPlayersBankUp, bool)
KAV_OPTIONS_SETTER(setRunItTwice, bool)
KAV_OPTIONS_SETTER(setDontConfirmFold, bool)
KAV_OPTIONS_SETTER(setDontOpenTournLobbyOnStart, bool)
#undef KAV_OPTIONS_SETTER

void COptionsDialog::resetToDefaults()
{
    // The button text may be broken over lines, which would not do for the question's caption.
    const CStringUtf8 caption = lineFeedsAsSpaces(gui::CSkinLS::getText("dlg.options.btn-reset-to-defaults"));
    if (!askQuestion(gui::CSkinLS::getText("dlg.options.reset-to-defaults-question"), caption))
        return;
    IOptionsServices& s = optionsServices();
    cc::CAppGameOptions* o = s.gameOptions();
    if (!o)
        return;
    const bool loggedIn = s.isLoggedIn();
    // The configured default and the stored setting can have different names for one option: here
    // the default is "AutoMuckCards" and the setting "MuckLosingHand". Both names have to be kept
    // in step with the places that read them.
    o->setMuckLosingHand(s.configDefault("AutoMuckCards"));
    s.removeSetting("MuckLosingHand");
    o->setAutoPostBlinds(s.configDefault("AutoPostBlinds"));
    s.removeSetting("AutoPostBlinds");
    o->setAutoPostAnte(s.configDefault("AutoPostAnte"));
    s.removeSetting("AutoPostAnte");
    o->setBetOnEnterPressed(s.configDefault("BetRaiseUsingEnterKey"));
    s.removeSetting("BetOnEnterPressed");
    o->setAutoOpenTable(s.configDefault("ShowTableOnYourTurn"));
    s.removeSetting("AutoOpenTable");
    o->setDisplayBetAmounts(s.configDefault("DisplayBetAmounts"));
    s.removeSetting("DisplayBetAmounts");
    o->resetChineseLeavedCardsDisplayOption();
    s.removeSetting("ChineseLeavedCardsDisplayOption");
    // This option is reset only for a logged-in player; otherwise it is left alone. The same test
    // guards further groups below.
    if (loggedIn)
    {
        o->setConvertTableFundsToBB(false);
        s.removeSetting("ConvertTableFundsToBB");
    }
    for (const char* key : kChatKeys)
        s.removeSetting(key);
    o->setDisablePopUpChatMessages(s.configDefault("DisablePopUpChatMessages"));
    o->setDisableDealerChatMessages(false);
    // Animation and sound are written to the settings, not removed from them. The value written is
    // read back from the options, so the two agree.
    o->setAnimation(s.configDefault("Animation"));
    s.setBoolSetting("Animation", o->values().animation);
    o->setSound(s.configDefault("Sounds"));
    s.setBoolSetting("Sound", o->values().sound);
    if (loggedIn)
    {
        // The dialog names itself as the receiver, so the reply comes back through
        // queueNotification.
        s.requestChangeNotificationDetails(s.accountInfo().notificationLang, true, true,
                                           static_cast<const cc::IQueuedNotificationSink*>(this));
        o->setRunItTwice(false);
    }
    o->setDontConfirmFold(false);
    s.removeSetting("DontConfirmFold");
    s.removeSetting("DontOpenTournLobbyOnStart");
    o->setDontOpenTournLobbyOnStart(s.configDefault("DontOpenTournLobbyOnStart"));
    if (loggedIn)
        o->setFastTournamentRegistration(false);
    s.removeSetting("CardsWithoutOverlapping");
    s.removeSetting("HideAvatars");
    gui::CClientTableSkinsManager::instance().removeNonDefaultManagers();
    gui::CClientTableBackgroundSkinsManager::instance().removeNonDefaultManagers();
    gui::CClientFeltSkinsManager::instance().removeNonDefaultManagers();
    gui::CClientCardsSkinsManager::instance().removeNonDefaultManagers();
    gui::CClientCardBackSkinsManager::instance().removeNonDefaultManagers();
    // The stored choices must be gone before loadSkins runs, or the old ones could still be read.
    // The notification comes last, so those who react to it find the default skins loaded.
    for (const char* key : kSkinKeys)
        s.removeSetting(key);
    s.loadSkins();
    s.postNotification(cdm::CNotification::ntSkinChanged, 0, 2);
    // Default-constructed records put the hot keys and the cash buttons back as a whole, so a
    // field added to either type is reset here without further code.
    if (loggedIn)
    {
        o->setTableHotKeys(cc::CTableHotKeys());
        o->setShowRatesSliderButtons(true);
        o->setActivateWheelEventForRatesSlider(true);
        o->setRatesSliderWheelStepEqualBB(true);
        o->setChangeCashButtons(cc::CChangeCashButtons());
        o->setQuickSeatingEnabled(false);
        o->setQuickSeatingAmountInBb(0);
        o->setAutoRebuyEnabled(false);
        o->setAutoRebuyMinLimitInBb(0);
        o->setAutoRebuyAmountInBb(0);
    }
    // Sounds are reset only if the skin offers the sound tab. An existing page does it itself, so
    // that its controls follow; without a page the services reset the stored settings and the
    // change is announced from here.
    if (scl::IButton* sound = tabButton(kTabSoundSettings); sound && scl::WIN(sound)->isWindow())
    {
        if (COptionsDialogPage* soundPage = page(kTabSoundSettings))
            soundPage->resetToDefaults(true);
        else
        {
            s.resetSoundSettings();
            s.postNotification(cdm::CNotification::ntSoundSchemeChanged, 0, 0);
        }
    }
    m_refreshOnChange = true;
    refreshCurrentPage();
    m_refreshOnChange = false;
}

} // namespace Poker::forms
