/*
 * Shows the chat, notes, statistics and information pages of a table as tabs in one side panel
 * that can be expanded or collapsed. The tab buttons depend on the skin and the game data, and a
 * page is created by button id through createTabPanel. Expanding first moves the window to the
 * other state's place, and at the end of the move the panel is loaded again on its new skin node.
 * The open pages survive this: relayoutTabs gives them new skin paths, and the tab pushed before
 * is clicked again.
 */
#include "forms/table/chat/ctablechatnotesstatinfopanel.h"

#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctableinformationpanel.h"
#include "forms/table/chat/ctableplayernotespanel.h"
#include "forms/table/chat/ctablestatpanel.h"

#include "gui/base/cresloader.h"
#include "table/chat/tablestatisticswriter.h"
#include "scl/ui/iform.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// One tab: its button id, the node below the panel's skin path, and the text id of its caption.
struct CSideTabDesc
{
    int id;
    const char* path;
    const char* textId;
};

const CSideTabDesc kSideChatTab{CTableChatNotesStatInfoPanel::kChatTab, "/tab-chat", "dlg.table.btn-chat"};
const CSideTabDesc kSideNotesTab{CTableChatNotesStatInfoPanel::kNotesTab, "/tab-notes",
                                 "dlg.table.btn-notes"};
const CSideTabDesc kSideStatTab{CTableChatNotesStatInfoPanel::kStatTab, "/tab-stat", "dlg.table.btn-stat"};
const CSideTabDesc kSideInfoTab{CTableChatNotesStatInfoPanel::kInfoTab, "/tab-info", "dlg.table.btn-info"};

} // namespace

CTableChatNotesStatInfoPanel::CTableChatNotesStatInfoPanel(const CTableChatContext& context)
    : Base(context.dataModel, context.pump, context.holder), m_context(context),
      m_btnExpand(scl::IButton::createInstance(subsystem(), this)),
      m_btnCollapse(scl::IButton::createInstance(subsystem(), this)),
      m_btnClose(scl::IButton::createInstance(subsystem(), this))
{
    // The panel deletes itself on closing, unlike its pages, which the tab logic deletes.
    m_deleteOnClose = true;
    // Decided once for the panel's life, and nodePath builds on it. resLoader needs m_context,
    // which the initializer list has already set.
    m_isChinese =
        hasChineseVariant(context.gameData, resLoader(), "/tablechatnotesstatinfopanel", context.formTag);
}

CTableChatNotesStatInfoPanel::~CTableChatNotesStatInfoPanel()
{
    // The pages go first, while the panel's own members are still alive.
    closeChildPanels();
    for (scl::IButton* button : {m_btnExpand.get(), m_btnCollapse.get(), m_btnClose.get()})
        if (WIN(button)->isWindow())
            WIN(button)->destroyWindow();
}

gui::CResLoader& CTableChatNotesStatInfoPanel::resLoader() const
{
    // Needs a non-null owner for the whole life of the panel, as does stringBundle.
    return m_context.owner->resLoader();
}

CLocalizedStringBundle& CTableChatNotesStatInfoPanel::stringBundle() const
{
    return m_context.owner->stringBundle();
}

CStringUtf8 CTableChatNotesStatInfoPanel::nodePath(bool expanded) const
{
    // Suffixes are joined in a fixed order that the skin's node names must follow. An expanded
    // Chinese panel with form tag 1 gives
    // "/tablechatnotesstatinfopanel_vertical_expanded_chinese". If the skin lacks that node, the
    // same name without "_vertical" is used.
    CStringUtf8 suffix = expanded ? CStringUtf8("_expanded") : CStringUtf8();
    if (m_isChinese)
        suffix += "_chinese";
    const CStringUtf8 base = "/tablechatnotesstatinfopanel";
    CStringUtf8 path = base;
    if (m_context.formTag == 1 && resLoader().hasNode(base + "_vertical" + suffix))
        path += "_vertical";
    return path + suffix;
}

bool CTableChatNotesStatInfoPanel::hasStatisticsTab() const
{
    // Needs both the data and a skin node: a skin without the tab hides the statistics even where
    // they are available.
    return utils::CTableStatisticsWriter::isAvailable(m_context.gameData) &&
           resLoader().hasNode(skinPath() + kSideStatTab.path);
}

bool CTableChatNotesStatInfoPanel::hasNotesTab() const
{
    return resLoader().hasNode(skinPath() + kSideNotesTab.path);
}

void CTableChatNotesStatInfoPanel::loadButtons()
{
    std::vector<CSideTabDesc> tabs{kSideChatTab};
    if (hasNotesTab())
        tabs.push_back(kSideNotesTab);
    const bool stat = hasStatisticsTab();
    if (stat)
        tabs.push_back(kSideStatTab);
    tabs.push_back(kSideInfoTab);
    // A reload uses the existing buttons again and creates just the ones still lacking.
    while (m_buttons.size() < tabs.size())
        m_buttons.emplace_back(scl::IButton::createInstance(subsystem(), this));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        CStringUtf8 node = path + tabs[i].path;
        // With no statistics tab the other tabs may have a layout of their own, for example
        // "/tab-info-no-stat"; without such a node the normal one serves.
        if (!stat && loader.hasNode(node + "-no-stat"))
            node += "-no-stat";
        loader.loadButton(this, tabs[i].id, node, 3, CStringUtf8(), *m_buttons[i],
                          gui::IPokerDialog::getText(tabs[i].textId));
    }
}

scl::IButton* CTableChatNotesStatInfoPanel::defaultButton()
{
    if (scl::IButton* button = leftmostEnabledButton())
        return button;
    // With no enabled button the first one is returned, and null before loadButtons has created
    // any.
    return m_buttons.empty() ? nullptr : m_buttons.front().get();
}

gui::IPokerPanel* CTableChatNotesStatInfoPanel::createTabPanel(int buttonId)
{
    // The tab logic owns and deletes its panels: they do not delete themselves on closing.
    gui::IPokerPanel* panel = makeTabPanel(buttonId);
    // setDeleteOnClose is called on the concrete classes, hence a cast for each. A null panel from
    // an unknown id fails every cast and is returned as it is.
    if (auto* notes = dynamic_cast<CTablePlayerNotesPanel*>(panel))
        notes->setDeleteOnClose(false);
    else if (auto* stat = dynamic_cast<CTableStatPanel*>(panel))
        stat->setDeleteOnClose(false);
    else if (auto* info = dynamic_cast<CTableInformationPanel*>(panel))
        info->setDeleteOnClose(false);
    return panel;
}

gui::IPokerPanel* CTableChatNotesStatInfoPanel::makeTabPanel(int buttonId)
{
    const CStringUtf8 path = skinPath();
    switch (buttonId)
    {
    case kChatTab:
    {
        // Works on a copy, so clearing the holder for the chat page leaves the panel's own context
        // intact.
        CTableChatContext chat = m_context;
        chat.holder = nullptr;
        return new CTableChatPanel(chat, path + "/chat-panel");
    }
    case kNotesTab:
        return new CTablePlayerNotesPanel(m_context.dataModel, m_context.pump, m_context.owner,
                                          m_context.gameData, path + "/notes-panel", m_context.formTag);
    case kStatTab:
        return new CTableStatPanel(m_context.dataModel, m_context.pump, m_context.owner, m_context.gameData,
                                   path + "/stat-panel");
    case kInfoTab:
        return new CTableInformationPanel(m_context.dataModel, m_context.pump, m_context.owner,
                                          m_context.gameData, path + "/info-panel", m_context.formTag);
    default:
        return nullptr;
    }
}

void CTableChatNotesStatInfoPanel::onChildPanelCreated(int /*buttonId*/, gui::IPokerPanel* panel)
{
    auto* window = dynamic_cast<scl::IWindow*>(panel);
    // Puts the new page below the first tab button in the stacking order, so it doesn't cover that
    // button.
    if (window != nullptr && !m_buttons.empty() && WIN(m_buttons.front().get())->isWindow())
        window->stackUnder(WIN(m_buttons.front().get()));
}

gui::IPokerPanel* CTableChatNotesStatInfoPanel::tabPanel(int tabId)
{
    for (const auto& [id, panel] : m_childPanels)
        if (id == tabId)
            return panel;
    // Null means that the page does not exist at the moment. Callers pass the result to
    // dynamic_cast, which accepts null.
    return nullptr;
}

void CTableChatNotesStatInfoPanel::LoadSkin()
{
    Base::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Expand and collapse buttons are optional in the skin. Both are loaded with id -1, so
    // buttonClicked has to tell them apart by pointer.
    if (checkControlNode("/btn-expand", WIN(m_btnExpand.get())))
        loader.loadButton(this, -1, path + "/btn-expand", 3, CStringUtf8(), *m_btnExpand,
                          gui::IPokerDialog::getText("dlg.table.btn-expand-chat"));
    if (checkControlNode("/btn-collapse", WIN(m_btnCollapse.get())))
        loader.loadButton(this, -1, path + "/btn-collapse", 3, CStringUtf8(), *m_btnCollapse,
                          gui::IPokerDialog::getText("dlg.table.btn-collapse-chat"));
    loader.loadButton(this, kCloseId, path + "/btn-close", 3, CStringUtf8(), *m_btnClose,
                      gui::IPokerDialog::getText("common-string.button.close"));
}

void CTableChatNotesStatInfoPanel::EnableControls()
{
    Base::EnableControls();
    // Shows just the button that leads to the other state; a button the skin left out has no
    // window and is skipped.
    if (WIN(m_btnExpand.get())->isWindow())
        WIN(m_btnExpand.get())->showWindow(!m_expanded);
    if (WIN(m_btnCollapse.get())->isWindow())
        WIN(m_btnCollapse.get())->showWindow(m_expanded);
}

void CTableChatNotesStatInfoPanel::readPosition(bool expanded, scl::CPosition& out) const
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = nodePath(expanded);
    loader.getPosition(path, out, "pos");
    // The picture is a fallback for missing sizes only. A position with width 300 and height 0 and
    // a picture of 280 by 500 give 300 by 500.
    if (out.width > 0 && out.height > 0)
        return;
    scl::CImage image;
    if (!loader.loadImage(path, image, "img", CStringUtf8()))
        return;
    if (out.width <= 0)
        out.width = image.width();
    if (out.height <= 0)
        out.height = image.height();
}

void CTableChatNotesStatInfoPanel::postLoad()
{
    Base::postLoad();
    // Without an expand button there is no animated move, so the places are not needed;
    // toggleExpanded makes the same test.
    if (!WIN(m_btnExpand.get())->isWindow())
        return;
    // Both places are read in advance, because a move needs the target of the state the panel is
    // not in yet.
    readPosition(false, m_collapsedPosition);
    readPosition(true, m_expandedPosition);
}

void CTableChatNotesStatInfoPanel::relayoutTabs()
{
    const CStringUtf8 path = skinPath();
    for (const auto& [id, panel] : m_childPanels)
    {
        // The path endings must match those in makeTabPanel, or a page would look for another node
        // after a toggle than at its creation. For the chat, the unsent text is kept before the
        // path changes, ahead of the reload that follows.
        if (auto* chat = dynamic_cast<CTableChatPanel*>(panel))
        {
            chat->keepUnsentText();
            chat->setSkinPath(path + "/chat-panel");
        }
        else if (auto* notes = dynamic_cast<CTablePlayerNotesPanel*>(panel))
            notes->setSkinPath(path + "/notes-panel");
        else if (auto* stat = dynamic_cast<CTableStatPanel*>(panel))
            stat->setSkinPath(path + "/stat-panel");
        else if (auto* info = dynamic_cast<CTableInformationPanel*>(panel))
            info->setPanelPath(path + "/info-panel");
    }
}

void CTableChatNotesStatInfoPanel::toggleExpanded()
{
    int duration = 0;
    resLoader().getIntAttribute(skinPath(), "ani-duration", duration);
    // Drops a move still under way, so a second toggle in the middle of it starts a new one toward
    // the other state.
    m_resizeAnimation.reset();
    m_expanded = !m_expanded;
    // Without the expand button the places were not read: no move, the node is reloaded at once.
    if (!isWindow() || !WIN(m_btnExpand.get())->isWindow())
    {
        reloadOnNode();
        return;
    }
    m_resizeAnimation = std::make_unique<scl::CViewStackController>();
    // A missing or zero "ani-duration" leaves the controller's own default in force.
    if (duration > 0)
        m_resizeAnimation->m_animationDuration = duration;
    // Registered before the move starts, so that its end can't be missed.
    m_resizeAnimation->addListener(this);
    m_resizeAnimation->resizeView(this, m_expanded ? m_expandedPosition : m_collapsedPosition);
}

void CTableChatNotesStatInfoPanel::viewStackDidResizeView(scl::CViewStackController* controller,
                                                          scl::IWindow* view, bool animated)
{
    // Moves run by other controllers or of other views belong to the base class; only the panel's
    // own resize leads to the reload.
    if (controller == nullptr || controller != m_resizeAnimation.get() ||
        view != static_cast<scl::IWindow*>(this))
    {
        Base::viewStackDidResizeView(controller, view, animated);
        return;
    }
    // Postponed because the controller is still inside this notification: resetting it here would
    // destroy the object that is calling. The reload waits with it and finds the move finished.
    postCall(
        [this]
        {
            m_resizeAnimation.reset();
            reloadOnNode();
        },
        true);
}

void CTableChatNotesStatInfoPanel::reloadOnNode()
{
    scl::IWindow* parent = isWindow() ? parentWindow(false) : nullptr;
    // Runs even without a window, so the pages have the right paths whenever they are loaded
    // later.
    relayoutTabs();
    if (parent == nullptr)
        return;
    // Taken before the load, which sets the buttons up again. Afterwards the tab is clicked anew
    // so its page returns, unless the new node has no such tab.
    const int pushed = m_buttonsGroup.getPushedID();
    try
    {
        resLoader().loadControl(parent, -1, 0, this);
        if (pushed != 0 && findButton(pushed) != nullptr)
            buttonClicked(findButton(pushed));
    }
    catch (const std::exception& e)
    {
        showError(gui::IPokerDialog::errorText(e), "Kav Poker");
        // The window is checked again, since a load that failed halfway may have left none to
        // close.
        if (isWindow())
            closeForm(0);
    }
}

void CTableChatNotesStatInfoPanel::onDealerChatOptionChanged(bool disabled)
{
    // Does nothing while the chat page has not been created.
    if (auto* chat = dynamic_cast<CTableChatPanel*>(tabPanel(kChatTab)))
        chat->onDealerChatOptionChanged(disabled);
}

void CTableChatNotesStatInfoPanel::buttonClicked(scl::IButton* button)
{
    // Compares pointers, as both buttons carry the id -1. Clicks on the tabs fall through to the
    // base class.
    if (button == m_btnExpand.get() || button == m_btnCollapse.get())
        toggleExpanded();
    else if (button == m_btnClose.get())
        ClosePanel(kCloseId);
    else
        Base::buttonClicked(button);
}

void CTableChatNotesStatInfoPanel::ClosePanel(int result)
{
    Base::ClosePanel(result);
    // Applies only if the notes page exists and is still on screen after the base's closing step;
    // a hidden page is left alone.
    if (auto* notes = dynamic_cast<CTablePlayerNotesPanel*>(tabPanel(kNotesTab)))
        if (notes->isWindow() && notes->isVisible())
            notes->closePlayerSelection();
}

bool CTableChatNotesStatInfoPanel::formMayClose()
{
    // The helper's answer decides: false keeps the form from closing, and with it the pages that
    // the panel holds.
    return hideUnlessForcedClose();
}

} // namespace Poker::forms
