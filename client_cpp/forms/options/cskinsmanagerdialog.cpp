/*
 * Runs the page where the player picks a table's look: table, felt, background, card faces and
 * card back. LoadSkin builds the controls from the page's skin and marks what the managers of the
 * page's table key use now. Input handlers then change those controls and redraw the layered
 * preview. The choice lives in the controls themselves, so drawPreview and saveSkins both read it
 * back through the selected... methods as positions in the skin lists. Saving loads the chosen
 * folders into one table's managers or into those of all tables, posts a notification, and stores
 * the paths for the all-tables case.
 */
#include "forms/options/cskinsmanagerdialog.h"

#include "cdm/cnotification.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "lum/logging/clogger.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_skinsManagerLogger("Forms.TableThemes");

// The picture buttons have every state row: normal, pressed, hover, disabled, pressed and hover.
constexpr unsigned kSkinsManagerButtonFlags =
    scl::kButtonHotImage | scl::kButtonDisabledImage | scl::kButtonPressedHotImage;

// Pairs a caption's skin node with its text id; LoadSkin walks the table of these and skips a
// caption whose node the page's skin lacks.
struct CThemesCaption
{
    // Relative to the page's own skin path; controlPath and hasControlNode complete it.
    const char* node;
    // Id of the text, looked up through skinText when the caption is loaded.
    const char* text;
};
const CThemesCaption kThemesCaptions[] = {{"/st_header", "dlg.skinsmanager.st-header"},
                                          {"/st_description", "dlg.skinsmanager.st-description"},
                                          {"/st_table_skin", "dlg.skinsmanager.st-table-skin"},
                                          {"/st_felt_skin", "dlg.skinsmanager.st-felt-skin"},
                                          {"/st_background_skin", "dlg.skinsmanager.st-background-skin"},
                                          {"/st_card_face_skin", "dlg.skinsmanager.st-card-face-skin"},
                                          {"/st_card_back_skin", "dlg.skinsmanager.st-card-back-skin"},
                                          {"/st_apply_to", "dlg.skinsmanager.st-apply-to"},
                                          {"/st_common_settings", "dlg.skinsmanager.st-common-settings"},
                                          {"/st_preview", "dlg.skinsmanager.st-preview"}};

// The position of the manager's folder in the kind's list; -1 when absent or without a manager.
template <typename TMap> int themesCurrentIndex(TMap& map, uint32_t key, const gui::CSkinsHolder& holder)
{
    // The manager knows its skin by folder path, while the page works with list positions, so the
    // path is looked up in the holder. The holder must be of the same kind as the map, or the path
    // is not found.
    auto* manager = map.getManager(key);
    return manager != nullptr ? holder.indexOfSkin(manager->skinPath()) : -1;
}

// The skin folder at the index, empty for an index outside the list.
CStringUtf8 themesFolderAt(const gui::CSkinsHolder& holder, int index)
{
    // The sign is tested before the cast: -1 turned into size_t would be a huge number. An empty
    // result is the page's way to say "no choice"; drawLayer then shows nothing and the load
    // helpers leave the managers alone.
    if (index < 0 || static_cast<size_t>(index) >= holder.skins().size())
        return CStringUtf8();
    return holder.skins()[static_cast<size_t>(index)].m_path;
}

// The table background kind's holder: the preview and the save take the table backgrounds, the
// choosers list them under the background kind.
const gui::CSkinsHolder& themesHolder(CSelectSkinPanel::SkinType kind)
{
    // Whatever index a chooser or a kind button reports is a position in the list returned here,
    // so names, preview and saving must all use the same holder for a kind.
    switch (kind)
    {
    case CSelectSkinPanel::stBackground:
        return gui::CSkinsHolder::tableBackgroundSkins();
    case CSelectSkinPanel::stCardFace:
        return gui::CSkinsHolder::cardsSkins();
    // Card backs leave the switch and take the return below it, which also gives the function a
    // result for a value outside the enumeration.
    case CSelectSkinPanel::stCardBack:
        break;
    }
    return gui::CSkinsHolder::cardBackSkins();
}

// Loads the folder into the key's own manager, made (with the texts' language) when it has none.
template <typename TMap> void themesLoadForTable(TMap& map, uint32_t key, const CStringUtf8& folder)
{
    if (folder.empty())
        return;
    // A key without a manager of its own is recognised by getting the same manager as key 0.
    // Loading into that one would change the shared skin of all tables, so a separate manager is
    // added first. The key must not be 0 here; saveSkins calls this only for a table's own id.
    if (map.getManager(key) == map.getManager(0))
    {
        map.addManager(key);
        // The suffix is set before loadSkin below, so that the new manager already has the current
        // language when the folder is loaded.
        if (auto* made = map.getManager(key))
            made->m_strings.setSuffix(CLocalizedStringBundle::instance().suffix());
    }
    if (auto* manager = map.getManager(key))
        manager->loadSkin(folder);
}

// Loads the folder through the map's loadSkinAll, in contrast to the single-key variant above. An
// empty folder means no choice for the kind and changes nothing.
template <typename TMap> void themesLoadForAll(TMap& map, const CStringUtf8& folder)
{
    if (!folder.empty())
        map.loadSkinAll(folder);
}

// Stores the all-tables manager's folder relative to the content folder the skins were listed from.
template <typename TMap> void themesStore(TMap& map, const gui::CSkinsHolder& holder)
{
    // Key 0 holds the skin for all tables; without such a manager nothing is written. A table's
    // own manager is not stored by this function.
    if (auto* manager = map.getManager(0))
        manager->SaveSkinPath(holder.contentPath());
}

// Tells the page when the top-level window it sits in loses the activation.
class CThemesActivationWatch : public QObject
{
public:
    // Keeps a plain reference, so the watch must not outlive the page; the page's destructor drops
    // it first.
    explicit CThemesActivationWatch(CSkinsManagerDialog& page) : m_page(page) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only reports the event. Passing it on to the base class returns false, so the window
        // still handles its own deactivation.
        if (event->type() == QEvent::WindowDeactivate)
            m_page.windowDeactivated();
        return QObject::eventFilter(watched, event);
    }

private:
    CSkinsManagerDialog& m_page;
};

} // namespace

// Registry of the open pages by table key, with 0 for the page that belongs to no table. The
// constructor enters a page and the destructor removes it; the map does not own the pages.
std::map<uint32_t, CSkinsManagerDialog*>& CSkinsManagerDialog::instances()
{
    // A function-local static is built on first use, so it does not depend on the order in which
    // other files' globals are set up.
    static std::map<uint32_t, CSkinsManagerDialog*> pages;
    return pages;
}

// Gives the one page for the table key, making it if needed. For a page that already exists the
// skin path argument has no effect: the page keeps the path it was built with.
CSkinsManagerDialog* CSkinsManagerDialog::instance(void* /*parent*/, uint32_t tableKey,
                                                   const CStringUtf8& skinPath)
{
    if (CSkinsManagerDialog* page = find(tableKey))
        return page;
    IOptionsServices& s = optionsServices();
    return new CSkinsManagerDialog(s.session(), s.pump(), tableKey, skinPath);
}

// Opens the key 0 page in a window of its own, or brings the existing one to the front. The result
// is null when the window could not be created.
CSkinsManagerDialog* CSkinsManagerDialog::showAlone()
{
    CSkinsManagerDialog* page = instance(nullptr, 0, CStringUtf8());
    // A page that already has a window, for example one inside the options dialog, skips this
    // block: it is neither rebuilt nor marked for deletion on close.
    if (!page->isWindow())
    {
        page->m_deleteOnClose = true;
        page->createTopLevelForm(nullptr);
        if (!page->isWindow())
            return nullptr;
        page->showWindow(true);
    }
    if (auto* widget = qobject_cast<QWidget*>(page->qObject()))
    {
        // The widget may sit inside another window, so the top-level window around it is what gets
        // raised and activated.
        QWidget* window = widget->window();
        window->raise();
        window->activateWindow();
    }
    return page;
}

CSkinsManagerDialog* CSkinsManagerDialog::find(uint32_t tableKey)
{
    const auto it = instances().find(tableKey);
    return it != instances().end() ? it->second : nullptr;
}

// Creates the control objects without windows; LoadSkin gives them their place and look. Controls
// that report input get the page as listener, the plain statics and the progress bar do not. An
// empty skin path selects the layout of the page run alone.
CSkinsManagerDialog::CSkinsManagerDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                         uint32_t tableKey, const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath.empty() ? CStringUtf8(kAlonePath) : skinPath),
      m_tableId(tableKey), m_skinsList(this), m_chkApplyToThisTable(scl::ICheckBox::createInstance(0, this)),
      m_chkApplyToAllTables(scl::ICheckBox::createInstance(0, this)),
      m_chkCardsWithoutOverlapping(scl::ICheckBox::createInstance(0, this)),
      m_chkHideAvatars(scl::ICheckBox::createInstance(0, this)),
      m_comment(scl::IStatic::createInstance(0, nullptr)), m_status(scl::IStatic::createInstance(0, nullptr)),
      m_progressBackground(scl::IStatic::createInstance(0, nullptr)),
      m_progressBar(scl::IProgressBar::createInstance(0, 1)),
      m_btnSave(scl::IButton::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this)),
      m_activationWatch(std::make_unique<CThemesActivationWatch>(*this))
{
    for (auto& layer : m_previewLayers)
        layer.reset(scl::IStatic::createInstance(0, nullptr));
    // Replaces an earlier entry for the same key, which is why the destructor checks whose entry
    // it finds.
    instances()[tableKey] = this;
}

CSkinsManagerDialog::~CSkinsManagerDialog()
{
    // Destroying the watch also removes it as event filter, so a deactivation during the teardown
    // below cannot reach a half-destroyed page.
    m_activationWatch.reset();
    destroyWindow();
    const auto it = instances().find(m_tableId);
    // Erased only if the entry is still this page; otherwise a newer page under the same key would
    // lose its registration.
    if (it != instances().end() && it->second == this)
        instances().erase(it);
}

// Takes the popup and the embedded choosers down before the page's own window. It may run more
// than once, for instance from the destructor after formClosed: cleared pointers make the repeated
// steps do nothing.
void CSkinsManagerDialog::destroyWindow()
{
    if (m_popupPanel != nullptr)
    {
        gui::IPokerPanel* popup = m_popupPanel;
        // Cleared before the destruction, so that an unregisterPokerDialog call arriving meanwhile
        // does not match the popup and queue a second destroyPanel for it.
        m_popupPanel = nullptr;
        gui::IPokerDialog::destroyPanel(popup);
    }
    for (CSelectSkinPanel*& panel : m_kindPanels)
        if (panel != nullptr)
        {
            gui::IPokerPanel* embedded = panel;
            panel = nullptr;
            gui::IPokerDialog::destroyPanel(embedded);
        }
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CSkinsManagerDialog::captionText() const
{
    return skinText("dlg.skinsmanager.caption");
}

const std::vector<std::unique_ptr<scl::IButton>>&
CSkinsManagerDialog::kindButtons(CSelectSkinPanel::SkinType kind) const
{
    // The kind's enumeration value is the array index here and in the other per-kind arrays, so
    // the enumeration's order and the arrays' sizes belong together.
    return m_kindButtons[static_cast<size_t>(kind)];
}

CSelectSkinPanel* CSkinsManagerDialog::embeddedPanel(CSelectSkinPanel::SkinType kind) const
{
    return m_kindPanels[static_cast<size_t>(kind)];
}

// Builds a kind's picture buttons from the numbered nodes of the page's skin. The buttons stand
// for the kind's skins in list order and one of them is shown at a time: the visible button is the
// record of the choice that selectedIndex reads back. A skin without such nodes gets an embedded
// chooser instead.
void CSkinsManagerDialog::loadKindButtons(CSelectSkinPanel::SkinType kind, const char* node, int firstId,
                                          int current)
{
    gui::CResLoader& loader = resLoader();
    auto& buttons = m_kindButtons[static_cast<size_t>(kind)];
    buttons.clear();
    // Nodes count from 1 and the first gap ends the search: with nodes 1, 2 and 4, two buttons are
    // made.
    for (int n = 1;; ++n)
    {
        const CStringUtf8 path = controlPath(node) + CStringUtf8::fromInt32(n);
        if (!loader.hasNode(path))
            break;
        // The button's picture holds the skin's sample; its name comes from the skin's texts.
        const auto& skins = themesHolder(kind).skins();
        // Node n belongs to list position n - 1. The page's skin may have more nodes than there
        // are skins, and such a surplus button gets an empty name.
        const CStringUtf8 name = static_cast<size_t>(n - 1) < skins.size()
                                     ? gui::CSkinsHolder::shownTitle(skins[static_cast<size_t>(n - 1)])
                                     : CStringUtf8();
        buttons.emplace_back(scl::IButton::createInstance(0, this));
        // The id carries the position too: node 3 gets firstId + 2. buttonClicked accepts 100 ids
        // from firstId on, so a kind's buttons must stay within that range to open the chooser.
        loader.loadButton(this, firstId + n - 1, path, kSkinsManagerButtonFlags, name, *buttons.back());
        buttons.back()->setCheckable(true);
        // With current at -1 no button matches and all stay hidden, which selectedIndex reports as
        // -1.
        scl::WIN(buttons.back().get())->showWindow(n - 1 == current);
    }
    if (buttons.empty())
        m_kindPanels[static_cast<size_t>(kind)] =
            // Shown at once: an embedded chooser is the kind's only control.
            createSkinSelectionPanel(kind, static_cast<unsigned long>(current), true, false);
}

// Fills the page in a fixed order: boxes and buttons with the current choice first, then the
// preview layers, the list and the remaining controls, and last the drawing. drawPreview needs the
// layers' windows, the choices and a current list row, so it has to stay at the end.
void CSkinsManagerDialog::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const int currentTable = themesCurrentIndex(gui::CClientTableSkinsManager::instance(), m_tableId,
                                                gui::CSkinsHolder::tableSkins());
    const int currentFelt = themesCurrentIndex(gui::CClientFeltSkinsManager::instance(), m_tableId,
                                               gui::CSkinsHolder::feltSkins());
    const int currentBackground = themesCurrentIndex(gui::CClientTableBackgroundSkinsManager::instance(),
                                                     m_tableId, gui::CSkinsHolder::tableBackgroundSkins());
    const int currentCards = themesCurrentIndex(gui::CClientCardsSkinsManager::instance(), m_tableId,
                                                gui::CSkinsHolder::cardsSkins());
    const int currentBack = themesCurrentIndex(gui::CClientCardBackSkinsManager::instance(), m_tableId,
                                               gui::CSkinsHolder::cardBackSkins());

    // Boxes and defaults are cleared and filled together, since checkBoxStateChanged uses one
    // index for both.
    m_tableSkinBoxes.clear();
    m_tableSkinDefaults.clear();
    for (int n = 1;; ++n)
    {
        const CStringUtf8 path = controlPath("/chk_table_skin") + CStringUtf8::fromInt32(n);
        if (!loader.hasNode(path))
            break;
        m_tableSkinBoxes.emplace_back(scl::ICheckBox::createInstance(0, this));
        loader.loadCheckBox(this, kFirstTableSkinId + n - 1, path,
                            n == 1 ? scl::kCheckBoxRadioStartsGroup : scl::kCheckBoxRadio,
                            skinText(("dlg.skinsmanager.chk-table-skin" + CStringUtf8::fromInt32(n)).c_str()),
                            *m_tableSkinBoxes.back());
        // Preset to -1 so that a node without the attribute means "no default" and a press on its
        // box leaves that part as it is.
        int felt = -1;
        int background = -1;
        loader.getIntAttribute(path, "defaultFelt", felt);
        loader.getIntAttribute(path, "defaultBackground", background);
        m_tableSkinDefaults.emplace_back(felt, background);
        m_tableSkinBoxes.back()->setCheckState(n - 1 == currentTable, false);
    }
    // When the skin in use has no box, the last box is checked. With 4 boxes and a current
    // position of -1 or 6, box 4 is marked, and a save then loads the skin at position 3.
    if (selectedTableSkin() < 0 && !m_tableSkinBoxes.empty())
        m_tableSkinBoxes.back()->setCheckState(true, false);

    m_feltSkinBoxes.clear();
    for (int n = 1;; ++n)
    {
        const CStringUtf8 path = controlPath("/chk_felt_skin") + CStringUtf8::fromInt32(n);
        if (!loader.hasNode(path))
            break;
        m_feltSkinBoxes.emplace_back(scl::ICheckBox::createInstance(0, this));
        // A felt box has no text unless the skin names its felt.
        const CStringUtf8 textId = "dlg.skinsmanager.chk-felt-skin" + CStringUtf8::fromInt32(n);
        loader.loadCheckBox(this, kFirstFeltId + n - 1, path,
                            n == 1 ? scl::kCheckBoxRadioStartsGroup : scl::kCheckBoxRadio,
                            gui::CSkinLS::hasText(textId) ? skinText(textId.c_str()) : CStringUtf8(),
                            *m_feltSkinBoxes.back());
        m_feltSkinBoxes.back()->setCheckState(n - 1 == currentFelt, false);
    }
    // Same fallback as for the table skins: a felt in use without a box of its own marks the last
    // box.
    if (selectedFelt() < 0 && !m_feltSkinBoxes.empty())
        m_feltSkinBoxes.back()->setCheckState(true, false);

    loadKindButtons(CSelectSkinPanel::stBackground, "/btn_background", kFirstBackgroundId, currentBackground);
    loadKindButtons(CSelectSkinPanel::stCardFace, "/btn_card_face", kFirstCardFaceId, currentCards);
    loadKindButtons(CSelectSkinPanel::stCardBack, "/btn_card_back", kFirstCardBackId, currentBack);

    // All layers are loaded from the same node and so lie on top of each other; each shows one
    // kind, and together they make up the table picture.
    for (auto& layer : m_previewLayers)
        loader.loadStatic(this, -1, controlPath("/skin-preview"), 0, CStringUtf8(), *layer);

    // Optional controls are loaded only if the page's skin has their node, so different layouts
    // can share this code.
    if (hasControlNode("/lbl-comment"))
        loader.loadStatic(this, 46094, controlPath("/lbl-comment"), 0, CStringUtf8(), *m_comment);
    if (hasControlNode("/lbl-status"))
        loader.loadStatic(this, 46095, controlPath("/lbl-status"), scl::kStyleHidden, CStringUtf8(),
                          *m_status);
    if (hasControlNode("/lbl-progressbkgnd"))
        loader.loadStatic(this, 46098, controlPath("/lbl-progressbkgnd"), scl::kStyleHidden, CStringUtf8(),
                          *m_progressBackground);
    loader.loadListBox(this, kListId, controlPath("/skins-list"), 0x200, m_skinsList);
    if (hasControlNode("/progress-bar"))
    {
        loader.loadProgressBar(this, 46099, controlPath("/progress-bar"), scl::kStyleHidden, *m_progressBar);
        m_progressBar->setTextVisible(false);
    }

    loader.loadCheckBox(this, kThisTableId, controlPath("/chk_apply_to_this_table"),
                        scl::kCheckBoxRadioStartsGroup, skinText("dlg.skinsmanager.chk-apply-to-this-table"),
                        *m_chkApplyToThisTable);
    loader.loadCheckBox(this, kAllTablesId, controlPath("/chk_apply_to_all_tables"), scl::kCheckBoxRadio,
                        skinText("dlg.skinsmanager.chk-apply-to-all-tables"), *m_chkApplyToAllTables);
    // Key 0 means there is no "this table": the choice is disabled and "all tables" is checked.
    // With a table key, "this table" is the starting choice.
    scl::WIN(m_chkApplyToThisTable.get())->setEnabled(m_tableId != 0);
    m_chkApplyToThisTable->setCheckState(m_tableId != 0, false);
    m_chkApplyToAllTables->setCheckState(m_tableId == 0, false);

    cc::CAppSettings settings;
    loader.loadCheckBox(this, kCardsWithoutOverlappingId, controlPath("/chk_cards_without_overlapping"), 0,
                        skinText("dlg.skinsmanager.chk-cards-without-overlapping"),
                        *m_chkCardsWithoutOverlapping);
    m_chkCardsWithoutOverlapping->setCheckState(settings.getBool("CardsWithoutOverlapping", false), false);
    loader.loadCheckBox(this, kHideAvatarsId, controlPath("/chk_hide_avatars"), 0,
                        skinText("dlg.skinsmanager.chk-hide-avatars"), *m_chkHideAvatars);
    m_chkHideAvatars->setCheckState(settings.getBool("HideAvatars", false), false);

    m_captions.clear();
    for (const CThemesCaption& caption : kThemesCaptions)
    {
        if (!hasControlNode(caption.node))
            continue;
        m_captions.emplace_back(scl::IStatic::createInstance(0, nullptr));
        loader.loadStatic(this, -1, controlPath(caption.node), 0, skinText(caption.text), *m_captions.back());
    }
    // Run alone (no options dialog around it) the page has its own save and close.
    if (hasControlNode("/btn_save"))
        loader.loadButton(this, kSaveId, controlPath("/btn_save"), kSkinsManagerButtonFlags,
                          skinText("dlg.skinsmanager.btn-save"), *m_btnSave);
    if (hasControlNode("/btn_close"))
        loader.loadButton(this, 0, controlPath("/btn_close"), kSkinsManagerButtonFlags,
                          skinText("common-string.button.close"), *m_btnClose);

    // The filter sits on the top-level window because that is where the deactivation arrives.
    // Installing the same filter again when the skin is reloaded does not make it fire twice.
    if (auto* widget = qobject_cast<QWidget*>(qObject()))
        widget->window()->installEventFilter(m_activationWatch.get());

    fillSkinsList();
    // Returns to the row remembered by the last save, limited to the present list: a remembered
    // row 7 in a list of 5 becomes row 4. Without a remembered row the first one is taken.
    if (m_skinsList.count() > 0)
        m_skinsList.setCurrentRow(m_lastListRow < 0 ? 0 : std::min(m_lastListRow, m_skinsList.count() - 1));
    drawPreview();
}

// Makes a chooser for one kind, either embedded or as a popup, and reports its choice to
// onSkinSelected. The result is null when the chooser's skin node does not exist or the panel
// could not be placed, so callers must check it.
CSelectSkinPanel* CSkinsManagerDialog::createSkinSelectionPanel(CSelectSkinPanel::SkinType kind,
                                                                unsigned long selected, bool show, bool popup)
{
    auto* panel = new CSelectSkinPanel(
        notificationSink().dataModelPtr(), notificationPump(), this,
        [this](CSelectSkinPanel::SkinType k, unsigned long index) { onSkinSelected(k, index); }, kind,
        selected, popup);
    // Asked before createPanel, so that a layout without this chooser costs no more than the
    // discarded object.
    if (!panel->resLoader().hasNode(panel->skinPath()))
    {
        delete panel;
        return nullptr;
    }
    // The panel already exists; the factory passed here merely hands it over.
    gui::IPokerPanel* placed = createPanel(
        this, [panel]() -> gui::IPokerPanel* { return panel; }, false, true);
    if (placed == nullptr)
    {
        delete panel;
        return nullptr;
    }
    if (auto* window = dynamic_cast<scl::IWindow*>(placed))
        window->showWindow(show);
    return panel;
}

void CSkinsManagerDialog::onSkinSelected(CSelectSkinPanel::SkinType kind, unsigned long index)
{
    showKindButton(kind, static_cast<int>(index));
    drawPreview();
}

// Shows the button at the index and hides the others, which is how a choice is recorded for a kind
// with buttons. An index outside the row hides them all, and the kind then counts as unchosen.
void CSkinsManagerDialog::showKindButton(CSelectSkinPanel::SkinType kind, int index)
{
    auto& buttons = m_kindButtons[static_cast<size_t>(kind)];
    for (size_t i = 0; i < buttons.size(); ++i)
        scl::WIN(buttons[i].get())->showWindow(static_cast<int>(i) == index);
}

int CSkinsManagerDialog::selectedTableSkin() const
{
    for (size_t i = 0; i < m_tableSkinBoxes.size(); ++i)
        if (m_tableSkinBoxes[i]->checkState())
            return static_cast<int>(i);
    return -1;
}

int CSkinsManagerDialog::selectedFelt() const
{
    for (size_t i = 0; i < m_feltSkinBoxes.size(); ++i)
        if (m_feltSkinBoxes[i]->checkState())
            return static_cast<int>(i);
    return -1;
}

// An embedded chooser knows its own selection and is asked first; otherwise the one visible button
// gives the position. -1 means no choice.
int CSkinsManagerDialog::selectedIndex(CSelectSkinPanel::SkinType kind) const
{
    if (const CSelectSkinPanel* panel = embeddedPanel(kind))
        return static_cast<int>(panel->selectedIndex());
    const auto& buttons = m_kindButtons[static_cast<size_t>(kind)];
    for (size_t i = 0; i < buttons.size(); ++i)
        if (scl::WIN(buttons[i].get())->isWindow() && !scl::WIN(buttons[i].get())->isHidden())
            return static_cast<int>(i);
    return -1;
}

void CSkinsManagerDialog::uncheckKindButtons()
{
    // Buttons are checkable and stay pressed while their chooser is open, so they are released
    // whenever it goes. Those without a window yet are passed over.
    for (auto& buttons : m_kindButtons)
        for (auto& button : buttons)
            if (scl::WIN(button.get())->isWindow())
                button->setChecked(false);
}

// May be called with no popup open; it then just releases the buttons. Closing goes through
// ClosePanel, and unregisterPokerDialog clears the pointer when the popup signs off.
void CSkinsManagerDialog::closePopup()
{
    if (m_popupPanel != nullptr)
        m_popupPanel->ClosePanel(0);
    uncheckKindButtons();
}

void CSkinsManagerDialog::toggleChooser(CSelectSkinPanel::SkinType kind)
{
    if (m_popupPanel != nullptr)
    {
        closePopup();
        return;
    }
    const int selected = selectedIndex(kind);
    // "No choice" travels as the largest unsigned long, since the chooser takes an unsigned index.
    m_popupPanel =
        createSkinSelectionPanel(kind, selected < 0 ? static_cast<unsigned long>(-1) : selected, true, true);
    if (m_popupPanel != nullptr)
        m_popupPanel->PanelShown();
}

// Notices the popup's own close, for example after a choice in it. The member is cleared at once,
// so a new chooser can be opened while the old object still waits for its destruction. Other
// dialogs go straight to the base class.
void CSkinsManagerDialog::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    if (m_popupPanel != nullptr && dialog == static_cast<gui::IPokerDialog*>(m_popupPanel))
    {
        CSelectSkinPanel* gone = m_popupPanel;
        m_popupPanel = nullptr;
        uncheckKindButtons();
        // The closed popup's window goes on a later turn, after its own close has finished.
        postCall(
            [gone]()
            {
                gui::IPokerPanel* panel = gone;
                gui::IPokerDialog::destroyPanel(panel);
            },
            false);
    }
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

void CSkinsManagerDialog::buttonClicked(scl::IButton* button)
{
    scl::IWindow* window = scl::WIN(button);
    if (window == nullptr)
        return;
    const int id = window->ctrlID();
    // Remembered before closePopup, which can clear m_popupPanel. Without it, a press on a kind
    // button with the chooser open would close the chooser and open it again at once; this way the
    // press only closes it.
    const bool popupWasOpen = m_popupPanel != nullptr;
    closePopup();
    if (id >= kFirstBackgroundId && id < kFirstBackgroundId + 100 && !popupWasOpen)
        toggleChooser(CSelectSkinPanel::stBackground);
    else if (id >= kFirstCardFaceId && id < kFirstCardFaceId + 100 && !popupWasOpen)
        toggleChooser(CSelectSkinPanel::stCardFace);
    else if (id >= kFirstCardBackId && id < kFirstCardBackId + 100 && !popupWasOpen)
        toggleChooser(CSelectSkinPanel::stCardBack);
    else if (id == 0)
        closeDialog(0);
    else if (id == kSaveId)
        saveSkins();
}

// A table skin brings its matching felt and background along. A felt box matches no entry in the
// loop, so it just causes a redraw and closes the popup.
void CSkinsManagerDialog::checkBoxStateChanged(scl::ICheckBox* box)
{
    for (size_t i = 0; i < m_tableSkinBoxes.size(); ++i)
    {
        if (m_tableSkinBoxes[i].get() != box)
            continue;
        const auto [felt, background] = m_tableSkinDefaults[i];
        // Defaults count from 0, unlike the node names: defaultFelt 2 checks the box of node
        // chk_felt_skin3. A default beyond the existing boxes is ignored.
        if (felt >= 0 && static_cast<size_t>(felt) < m_feltSkinBoxes.size())
            m_feltSkinBoxes[static_cast<size_t>(felt)]->setCheckState(true, false);
        const auto& buttons = m_kindButtons[CSelectSkinPanel::stBackground];
        if (background >= 0 && static_cast<size_t>(background) < buttons.size())
            showKindButton(CSelectSkinPanel::stBackground, background);
        if (CSelectSkinPanel* panel = embeddedPanel(CSelectSkinPanel::stBackground))
            panel->selectIndex(background);
    }
    drawPreview();
    closePopup();
}

void CSkinsManagerDialog::listBoxSelChanged(scl::CListBox* /*list*/, int /*row*/)
{
    drawPreview();
}

void CSkinsManagerDialog::mousePressed(const scl::CPoint& /*pos*/, bool /*left*/, bool /*right*/)
{
    closePopup();
}

void CSkinsManagerDialog::windowDeactivated()
{
    if (m_popupPanel == nullptr)
        return;
    // The popup stays open if no window of the application is active, if a modal dialog is up, or
    // if the page's own window is the active one. It closes when the player moves to another
    // window of the application.
    const QWidget* active = QApplication::activeWindow();
    const auto* widget = qobject_cast<QWidget*>(qObject());
    if (QApplication::activeModalWidget() == nullptr && active != nullptr && widget != nullptr &&
        active != widget->window())
        closePopup();
}

// Gives the image number for a list row: 1 for the client skin in use, 2 for an entry whose folder
// is not a skin folder, 0 otherwise. The row's item data, not the row itself, is the position in
// the skin list.
int CSkinsManagerDialog::listState(int row) const
{
    const auto& skins = gui::CSkinsHolder::clientSkins().skins();
    const int64_t index = m_skinsList.itemData(row);
    if (index < 0 || static_cast<size_t>(index) >= skins.size())
        return 0;
    if (index ==
        gui::CSkinsHolder::clientSkins().indexOfSkin(gui::CClientSkinsManager::instance().skinPath()))
        return 1;
    return gui::CSkinsHolder::isSkinFolder(skins[static_cast<size_t>(index)].m_path) ? 0 : 2;
}

void CSkinsManagerDialog::fillSkinsList()
{
    // Clearing the list loses the current row, so it is read first and set again afterwards,
    // limited to the new length: row 5 in a list shrunk to 3 becomes row 2.
    const int before = m_skinsList.currentRow();
    m_skinsList.clear();
    const auto& skins = gui::CSkinsHolder::clientSkins().skins();
    for (size_t i = 0; i < skins.size(); ++i)
        m_skinsList.addItem(gui::CSkinsHolder::shownTitle(skins[i]), static_cast<int64_t>(i));
    updateListStates();
    if (before >= 0 && m_skinsList.count() > 0)
        m_skinsList.setCurrentRow(std::min(before, m_skinsList.count() - 1));
}

void CSkinsManagerDialog::updateListStates()
{
    for (int row = 0; row < m_skinsList.count(); ++row)
        m_skinsList.setItemImage(row, listState(row));
}

// Redraws one layer from the skin's preview picture with its logo painted in the middle. An empty
// folder or a preview that cannot be loaded leaves the layer blank.
void CSkinsManagerDialog::drawLayer(ELayer layer, const CStringUtf8& folder)
{
    scl::IStatic& target = *m_previewLayers[layer];
    if (!scl::WIN(&target)->isWindow())
        return;
    scl::CImageMatrix& images = target.images();
    // Emptied first, so a kind that no longer has a choice does not keep its old picture.
    images.clear();
    scl::CImage preview;
    if (!folder.empty() && preview.load(gui::CSkinsHolder::skinPreviewPath(folder)))
    {
        // A skin without a logo of its own shows its kind's: only a file that is there is loaded,
        // so a missing one is no failure to log.
        CStringUtf8 logoPath = gui::CSkinsHolder::skinLogoPath(folder);
        if (!gui::CResFSDataProvider::fileExists(logoPath))
            logoPath = gui::CSkinsHolder::skinParentLogoPath(folder);
        scl::CImage logo;
        if (gui::CResFSDataProvider::fileExists(logoPath) && logo.load(logoPath))
        {
            QPixmap& canvas = preview.qPixmap();
            QPainter painter(&canvas);
            // Centres the logo: a preview 200 wide and a logo 80 wide give x = 60. A larger logo
            // gets a negative offset and is cut evenly at both edges, so 240 on 200 starts at -20.
            const int x = logo.width() == preview.width() ? 0 : (preview.width() - logo.width()) / 2;
            const int y = logo.height() == preview.height() ? 0 : (preview.height() - logo.height()) / 2;
            painter.drawPixmap(QRect(x, y, logo.width(), logo.height()), logo.qPixmap());
        }
        // Comes after the block above, whose end closes the painter; the picture must not be
        // copied while it is still being painted on.
        images.loadImage(preview, 1, 1);
    }
    target.updateStateImage();
}

void CSkinsManagerDialog::drawPreview()
{
    // The preview is tied to the skins list: without a current row the layers keep what they show.
    if (m_skinsList.currentRow() < 0)
        return;
    drawLayer(layerBackground, themesFolderAt(gui::CSkinsHolder::tableBackgroundSkins(),
                                              selectedIndex(CSelectSkinPanel::stBackground)));
    drawLayer(layerFelt, themesFolderAt(gui::CSkinsHolder::feltSkins(), selectedFelt()));
    drawLayer(layerTable, themesFolderAt(gui::CSkinsHolder::tableSkins(), selectedTableSkin()));
    drawLayer(layerCardFaces,
              themesFolderAt(gui::CSkinsHolder::cardsSkins(), selectedIndex(CSelectSkinPanel::stCardFace)));
    drawLayer(layerCardBack, themesFolderAt(gui::CSkinsHolder::cardBackSkins(),
                                            selectedIndex(CSelectSkinPanel::stCardBack)));
}

// The options dialog's way to save. A standard exception is shown to the player and turned into
// false instead of leaving the page.
bool CSkinsManagerDialog::saveOptions()
{
    try
    {
        saveSkins();
        return true;
    }
    catch (const std::exception& e)
    {
        showFailure(e);
        return false;
    }
}

// Applies the page's choices in order: settings, loading into the managers, notification, storing.
// All folders are worked out before the first load, so every kind is read from the same state of
// the page.
void CSkinsManagerDialog::saveSkins()
{
    {
        cc::CAppSettings settings;
        settings.setBool("CardsWithoutOverlapping", m_chkCardsWithoutOverlapping->checkState());
    }
    {
        cc::CAppSettings settings;
        settings.setBool("HideAvatars", m_chkHideAvatars->checkState());
    }
    // The two settings above do not depend on the skins list and are already written when a
    // missing row ends the save here.
    if (m_skinsList.currentRow() < 0)
        return;
    // A kind without a choice names no folder: its managers keep their skins.
    const CStringUtf8 table = themesFolderAt(gui::CSkinsHolder::tableSkins(), selectedTableSkin());
    const CStringUtf8 felt = themesFolderAt(gui::CSkinsHolder::feltSkins(), selectedFelt());
    const CStringUtf8 background = themesFolderAt(themesHolder(CSelectSkinPanel::stBackground),
                                                  selectedIndex(CSelectSkinPanel::stBackground));
    const CStringUtf8 cards = themesFolderAt(themesHolder(CSelectSkinPanel::stCardFace),
                                             selectedIndex(CSelectSkinPanel::stCardFace));
    const CStringUtf8 back = themesFolderAt(themesHolder(CSelectSkinPanel::stCardBack),
                                            selectedIndex(CSelectSkinPanel::stCardBack));
    // Needs both a table key and the "this table" box; in all other cases the save goes to all
    // tables and the notification carries key 0.
    const bool single = m_tableId != 0 && m_chkApplyToThisTable->checkState();
    uint32_t key = 0;
    if (single)
    {
        themesLoadForTable(gui::CClientTableSkinsManager::instance(), m_tableId, table);
        themesLoadForTable(gui::CClientFeltSkinsManager::instance(), m_tableId, felt);
        themesLoadForTable(gui::CClientTableBackgroundSkinsManager::instance(), m_tableId, background);
        themesLoadForTable(gui::CClientCardsSkinsManager::instance(), m_tableId, cards);
        themesLoadForTable(gui::CClientCardBackSkinsManager::instance(), m_tableId, back);
        key = m_tableId;
    }
    else
    {
        themesLoadForAll(gui::CClientTableSkinsManager::instance(), table);
        themesLoadForAll(gui::CClientFeltSkinsManager::instance(), felt);
        themesLoadForAll(gui::CClientTableBackgroundSkinsManager::instance(), background);
        themesLoadForAll(gui::CClientCardsSkinsManager::instance(), cards);
        themesLoadForAll(gui::CClientCardBackSkinsManager::instance(), back);
    }
    // Read by LoadSkin to select the same row when the page is loaded again.
    m_lastListRow = m_skinsList.currentRow();
    updateListStates();
    // Posted after all kinds are loaded, so a receiver that asks the managers finds the complete
    // new look and not a mix of old and new.
    services().postNotification(cdm::CNotification::ntSkinChanged, key, 2);
    // Only a choice for all tables is stored. A choice for one table stays in that table's
    // managers.
    if (!single)
    {
        themesStore(gui::CClientTableSkinsManager::instance(), gui::CSkinsHolder::tableSkins());
        themesStore(gui::CClientFeltSkinsManager::instance(), gui::CSkinsHolder::feltSkins());
        themesStore(gui::CClientTableBackgroundSkinsManager::instance(),
                    gui::CSkinsHolder::tableBackgroundSkins());
        themesStore(gui::CClientCardsSkinsManager::instance(), gui::CSkinsHolder::cardsSkins());
        themesStore(gui::CClientCardBackSkinsManager::instance(), gui::CSkinsHolder::cardBackSkins());
    }
    LUM_LOG_INFO(s_skinsManagerLogger, CStringUtf8("table themes saved for table key ") +
                                           CStringUtf8::fromInt32(static_cast<int32_t>(key)));
}

// Removes the choosers, brings the player back to the table or the lobby, and leaves the rest of
// the closing to the base class.
void CSkinsManagerDialog::formClosed(int result)
{
    if (m_popupPanel != nullptr)
    {
        gui::IPokerPanel* popup = m_popupPanel;
        // Cleared ahead of destroyPanel for the same reason as in destroyWindow, which then finds
        // nothing left to remove.
        m_popupPanel = nullptr;
        gui::IPokerDialog::destroyPanel(popup);
    }
    for (CSelectSkinPanel*& panel : m_kindPanels)
        if (panel != nullptr)
        {
            gui::IPokerPanel* embedded = panel;
            panel = nullptr;
            gui::IPokerDialog::destroyPanel(embedded);
        }
    // The player goes back to the table the page was opened for, else to the lobby.
    services().bringToFront(m_tableId);
    COptionsDialogPage::formClosed(result);
}

} // namespace Poker::forms
