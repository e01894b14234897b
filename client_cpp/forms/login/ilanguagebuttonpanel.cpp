/*
 * Runs the language button: it shows the current language's name and opens or closes the list of
 * languages. A press is posted and ends in openSelectionPanel, which builds the list with this
 * panel as owner; the list's closing comes back through unregisterPokerDialog, which clears
 * m_selectionPanel and unchecks the button. m_selectionPanel is thus the one sign that a list is
 * open. A resize takes another path: the list moves to m_droppedPanels and is destroyed later.
 */
#include "forms/login/ilanguagebuttonpanel.h"

#include "config/clocalizedstringbundle.h"
#include "forms/login/clanguagebuttonpanelimpl.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/login/logincontrols.h"
#include "gui/base/avatars.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iwindow.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kLanguageButtonStyle = 9;
const char* const kButtonPanelNode = "/language_button_panel";
const char* const kSelectionPanelNode = "/language_selection_panel";

} // namespace

// An empty customPath selects the default skin node. The session and the pump are kept to be
// handed on to each list that is opened.
ILanguageButtonPanel::ILanguageButtonPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                           CStringUtf8 customPath)
    : m_dataModel(dataModel), m_pump(pump), m_customPath(std::move(customPath))
{
}

ILanguageButtonPanel::~ILanguageButtonPanel() = default;

ILanguageButtonPanel* ILanguageButtonPanel::create(int backEnd, cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump, const CStringUtf8& skinPath)
{
    if (backEnd == 0)
        return new CLanguageButtonPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, skinPath);
    if (backEnd == 1)
        return new CLanguageButtonPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, skinPath);
    return nullptr;
}

CStringUtf8 ILanguageButtonPanel::ownSkinPath() const
{
    return m_customPath.empty() ? CStringUtf8(kButtonPanelNode) : m_customPath;
}

CStringUtf8 ILanguageButtonPanel::selectionPanelPath() const
{
    // The empty path is passed on as it is, and the list then falls back to its own default node.
    if (m_customPath.empty())
        return CStringUtf8();
    const std::string path = m_customPath.toStdString();
    const size_t slash = path.rfind('/');
    // "/lobby/header/language_button" gives the base "/lobby/header", so the list is looked up
    // beside the button's node. With its only slash at 0, "/custom" is kept whole and gives
    // "/custom/language_selection_panel".
    const std::string base = (slash != std::string::npos && slash > 0) ? path.substr(0, slash) : path;
    return CStringUtf8(base.c_str()) + kSelectionPanelNode;
}

void ILanguageButtonPanel::loadControls()
{
    gui::IPokerDialog& dialog = ownDialog();
    auto* parent = dynamic_cast<scl::IWindow*>(&dialog);
    const CStringUtf8 path = ownSkinPath();
    dialog.resLoader().loadButton(parent, -1, path + "/btn-language", kLanguageButtonStyle, CStringUtf8(),
                                  *m_button);
    dialog.resLoader().loadStatic(parent, -1, path + "/lbl-language", 0,
                                  dialog.getText("common-string.language"), *m_label);
    m_button->setCheckable(true);
    // The skin may be loaded again while a list is open, so the check mark is taken from
    // m_selectionPanel.
    m_button->setChecked(m_selectionPanel != nullptr);
}

void ILanguageButtonPanel::updateLanguageButton()
{
    const CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
    const CStringUtf8 current = bundle.suffix();
    // The caption beside the button follows the language too.
    if (scl::IWindow* label = scl::WIN(m_label.get()); label != nullptr && label->isWindow())
        label->setText(ownDialog().getText("common-string.language"));
    scl::IWindow* button = scl::WIN(m_button.get());
    if (!button->isWindow())
        return;
    // A language without an entry in the table leaves the button's text and tooltip as they were.
    for (const gui::CLanguageEntry& entry : gui::languages())
        if (entry.code == current)
        {
            const CStringUtf8 name = bundle.getText(entry.textId);
            button->setText(name);
            scl::CTRL(m_button.get())->setToolTip(name);
            break;
        }
    button->invalidate();
}

void ILanguageButtonPanel::buttonClicked(scl::IButton* button)
{
    if (button != m_button.get())
        return;
    // Posted, so the list is opened or closed after the button has finished handling its click.
    ownDialog().postCall([this] { openSelectionPanel(); }, true);
}

void ILanguageButtonPanel::openSelectionPanel()
{
    // The pointer is not cleared here: unregisterPokerDialog does that when the list reports its
    // close.
    if (m_selectionPanel)
    {
        m_selectionPanel->ClosePanel(0);
        return;
    }
    gui::IPokerDialog& self = ownDialog();
    auto* selfWindow = dynamic_cast<scl::IWindow*>(&self);
    // The list is placed in the parent window when that is a dialog itself, otherwise in this
    // panel's own dialog. host and hostWindow must stay the same object seen through two
    // interfaces.
    scl::IWindow* parent = selfWindow ? selfWindow->parentWindow(false) : nullptr;
    gui::IPokerDialog* host = dynamic_cast<gui::IPokerDialog*>(parent);
    scl::IWindow* hostWindow = parent;
    if (!host)
    {
        host = &self;
        hostWindow = selfWindow;
    }
    // The list must use the same back end as the button, since both live in one window tree.
    const int kind = backEnd();
    cdm::IClientSessionState* session = m_dataModel;
    cc::CNotificationPump* pump = m_pump;
    const CStringUtf8 path = selectionPanelPath();
    m_selectionPanel = host->createPanel(
        hostWindow,
        [this, kind, session, pump, path]() -> gui::IPokerPanel*
        {
            // Passing this as owner is what brings the list's close back to unregisterPokerDialog.
            // Without it m_selectionPanel would keep pointing at a closed list.
            ILanguageSelectionPanel* list =
                ILanguageSelectionPanel::create(kind, session, pump, this, true, path);
            return list ? list->asPanel() : nullptr;
        },
        true, true);
    if (m_selectionPanel)
    {
        m_button->setChecked(true);
        dynamic_cast<scl::IWindow*>(m_selectionPanel)->showWindowImmediately(true);
        m_selectionPanel->PanelShown();
    }
    else
    {
        // No list was created, so the button must not look pressed.
        m_button->setChecked(false);
    }
}

bool ILanguageButtonPanel::closeSelectionPanel()
{
    if (!m_selectionPanel)
        return false;
    m_selectionPanel->ClosePanel(0);
    return true;
}

void ILanguageButtonPanel::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    // The cast brings both pointers to one type before they are compared. If list A was dropped
    // and list B opened since, a late report from A does not match, so B stays known and the
    // button stays checked.
    if (m_selectionPanel && dialog == dynamic_cast<gui::IPokerDialog*>(m_selectionPanel))
    {
        m_selectionPanel = nullptr;
        if (scl::WIN(m_button.get())->isWindow())
            m_button->setChecked(false);
        updateLanguageButton();
    }
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

void ILanguageButtonPanel::dropSelectionPanel()
{
    // A list already sliding out finishes its own close: its hide applies the chosen language.
    if (!m_selectionPanel || m_selectionPanel->isClosing())
        return;
    // A resize may come while the toolkit walks a copy of the widget tree (a new style sheet
    // polishing every widget): the list hides and is forgotten at once, but its widget goes on
    // the next turn of the event loop, never under that walk. The panel still owns it until then.
    gui::IPokerPanel* list = m_selectionPanel;
    // Forgotten before it is hidden, so anything the hiding sets off already finds no open list.
    m_selectionPanel = nullptr;
    if (auto* window = dynamic_cast<scl::IWindow*>(list); window && window->isWindow())
        window->showWindowImmediately(false);
    // Stored before the call is posted, so destroySelectionPanel can still find the list if the
    // panel closes first.
    m_droppedPanels.push_back(list);
    ownDialog().postCall([this] { destroyDroppedPanels(); }, false);
    if (scl::WIN(m_button.get())->isWindow())
        m_button->setChecked(false);
}

void ILanguageButtonPanel::destroyDroppedPanels()
{
    // The swap empties the member first. A list dropped during the destruction goes into the fresh
    // vector and waits for its own call, and of two calls for the same lists the second finds
    // nothing to do.
    std::vector<gui::IPokerPanel*> dropped;
    dropped.swap(m_droppedPanels);
    for (gui::IPokerPanel*& list : dropped)
        gui::IPokerDialog::destroyPanel(list);
}

void ILanguageButtonPanel::destroySelectionPanel()
{
    gui::IPokerDialog::destroyPanel(m_selectionPanel);
    // Dropped lists are destroyed here at once, because the posted call might come only after this
    // panel has gone.
    destroyDroppedPanels();
}

void ILanguageButtonPanel::destroyControls()
{
    destroyControl(scl::WIN(m_button.get()));
    destroyControl(scl::WIN(m_label.get()));
}

} // namespace Poker::forms
