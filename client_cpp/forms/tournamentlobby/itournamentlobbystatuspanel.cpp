/*
 * Builds the status tab of a tournament's lobby: a comment label and four information blocks, all
 * driven by the tournament's current record. Opening the tab, an update notification for its
 * tournament and a changed tournament id all lead to refreshAll. That settles the comment's place
 * first, then has createBlock build, place and show each block. Blocks are rebuilt only when the
 * display state differs from the one they were built for; otherwise they are just placed and shown
 * again. The label and the blocks share one flag, so load errors open at most one message box per
 * tab.
 */
#include "forms/tournamentlobby/itournamentlobbystatuspanel.h"

#include "cdm/cnotification.h"
#include "cdm/customtext.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/formskin.h"
#include "forms/tournamentlobby/ctournamentlobbytabpanelimpl.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbyentriesinfopanel.h"
#include "forms/tournamentlobby/itournamentlobbyinfopanelbase.h"
#include "forms/tournamentlobby/itournamentlobbylevelinfopanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizepoolinfopanel.h"
#include "forms/tournamentlobby/itournamentlobbystacksinfopanel.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "utils/lobbydatasources.h"

#include <QString>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

// Load failures of the comment label are logged here each time, even after the message box has
// been used up.
lum::base::logging::CLogger s_statusLogger("Forms.TournamentLobby.Status");

// Reads the record afresh on each call and returns it by value. Without data sources or a store it
// yields a default-constructed record, so callers need no null check.
Poker::CTournamentInfoEx statusRecordOf(uint32_t tournamentId)
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTournamentsStore* store = sources ? sources->tournamentsStore() : nullptr;
    return store ? store->getTournamentInfo(tournamentId) : Poker::CTournamentInfoEx();
}

// Widgets or Quick: the tab itself.
template <typename TPanel>
class CTournamentLobbyStatusPanelImpl : public CTournamentLobbyTabPanelImpl<TPanel>,
                                        public ITournamentLobbyStatusPanel
{
public:
    // The tab panel base is built first, then the status base, which gets the same subsystem
    // number as the window class so that label and blocks match it.
    CTournamentLobbyStatusPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                    uint32_t tournamentId, const CStringUtf8& skinPath)
        : CTournamentLobbyTabPanelImpl<TPanel>(dataModel, pump),
          ITournamentLobbyStatusPanel(TPanel::subsystem(), dataModel, tournamentId, skinPath)
    {
    }
    ~CTournamentLobbyStatusPanelImpl() override
    {
        // Blocks and label go here, while both bases are still whole. The status base, which owns
        // the label, is destroyed before the tab panel base, so waiting for the base destructors
        // would be too late for an orderly close.
        destroyBlocks();
        destroyCommentLabel();
    }

    CStringUtf8 skinPath() const override { return statusSkinPath(); }
    gui::IPokerPanel* panel() override { return this; }

protected:
    void initTab() override { refreshAll(); }
    void handleTabNotification(const cdm::CNotification* notification) override
    {
        // Updates of other tournaments reach this handler too, so the object id is compared with
        // the tab's current id, which setTournamentId may have changed.
        if (notification->kind() == cdm::CNotification::ntTournamentUpdated &&
            notification->getObjectId() == statusTournamentId())
            refreshAll();
    }
    void destroyTabBlocks() override { destroyBlocks(); }
    // The tab is its own dialog. This is pure virtual in the status base, so that base's
    // constructor and destructor must not call it, nor methods that use it such as refreshAll.
    gui::IPokerDialog& statusDialog() override { return *this; }
};

} // namespace

const char* const ITournamentLobbyStatusPanel::kDefaultSkinPath = "/tournamentstatuspanel";

ITournamentLobbyStatusPanel* ITournamentLobbyStatusPanel::create(int subsystem,
                                                                 cdm::IClientSessionState* dataModel,
                                                                 cc::CNotificationPump* pump,
                                                                 uint32_t tournamentId,
                                                                 const CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CTournamentLobbyStatusPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId,
                                                                           skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyStatusPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId,
                                                                          skinPath);
    return nullptr;
}

// Creates the label object only. Its window comes with the first updateCommentLabel, so
// commentLabel() returns null until then.
ITournamentLobbyStatusPanel::ITournamentLobbyStatusPanel(int subsystem, cdm::IClientSessionState* dataModel,
                                                         uint32_t tournamentId, const CStringUtf8& skinPath)
    : m_subsystem(subsystem), m_model(dataModel), m_tournamentId(tournamentId), m_skinPath(skinPath),
      m_commentLabel(scl::IStatic::createInstance(subsystem, nullptr))
{
}

ITournamentLobbyStatusPanel::~ITournamentLobbyStatusPanel() = default;

CStringUtf8 ITournamentLobbyStatusPanel::statusSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinPath;
}

scl::IStatic* ITournamentLobbyStatusPanel::commentLabel() const
{
    return scl::WIN(m_commentLabel.get())->isWindow() ? m_commentLabel.get() : nullptr;
}

// Loops over the addresses of the members, so destroyPanel is handed each member itself and not a
// copy. Both destroyTabBlocks and the destructor call this, so it can run twice for one tab.
void ITournamentLobbyStatusPanel::destroyBlocks()
{
    for (gui::IPokerPanel** block : {&m_prizePool, &m_entries, &m_level, &m_stacks})
        gui::IPokerDialog::destroyPanel(*block);
}

void ITournamentLobbyStatusPanel::destroyCommentLabel()
{
    if (m_commentLabel && scl::WIN(m_commentLabel.get())->isWindow())
        scl::WIN(m_commentLabel.get())->destroyWindow();
}

void ITournamentLobbyStatusPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    // Stored before the refresh, because refreshAll reads the record by this member. With no
    // window yet, the id simply waits for initTab.
    m_tournamentId = tournamentId;
    if (scl::IWindow* own = statusDialog().dialogWindow(); own && own->isWindow())
        refreshAll();
}

void ITournamentLobbyStatusPanel::refreshAll()
{
    // Must come first: it sets m_commentAtTop, which placeInfoPanel reads for each block below.
    updateCommentLabel();
    createPrizePoolInfoPanel();
    createEntriesInfoPanel();
    createLevelInfoPanel();
    createStacksInfoPanel();
}

void ITournamentLobbyStatusPanel::updateCommentLabel()
{
    gui::IPokerDialog& self = statusDialog();
    const Poker::CTournamentInfoEx info = statusRecordOf(m_tournamentId);
    const CStringUtf8& comment = info.m_extraText;
    // The comment is at the top only if it has text and the state is 'A'. When a commented
    // tournament goes from 'A' to 'R', this turns false, differs from m_commentAtTop, and the
    // label is loaded again from the other node.
    const bool atTop = !comment.empty() && info.m_state == 'A';
    scl::IWindow* label = scl::WIN(m_commentLabel.get());
    if (!label->isWindow() || atTop != m_commentAtTop)
    {
        // The same label object is loaded again below, so its old window has to go first.
        if (label->isWindow())
            label->destroyWindow();
        // With the default skin path and atTop true this gives
        // "/tournamentstatuspanel/lblinfotourncomment[atTop=true]".
        const CStringUtf8 node =
            formatPlaceholders(statusSkinPath() + "/lblinfotourncomment[atTop=%1]", atTop ? "true" : "false");
        gui::CResLoader& loader = self.resLoader();
        // The loader may already be scaled by a caller. Only a scaling switched on here is reset
        // here, so an outer one stays in force.
        const bool scaleHere = !loader.isScaled();
        if (scaleHere)
            self.updateResLoaderScale();
        try
        {
            loader.loadStatic(self.dialogWindow(), -1, node, 0, CStringUtf8(), *m_commentLabel);
            // Recorded only after a successful load. After a failure the old value stays, and the
            // missing window makes the next refresh try again.
            m_commentAtTop = atTop;
        }
        catch (const lum::base::xml::EXmlException& e)
        {
            LUM_LOG_ERROR(s_statusLogger,
                          CStringUtf8("The tournament comment's label failed to load: ") + e.what());
            // The box is skipped if the label or a block has already failed in this tab. The flag
            // is set even when there is no form to show the box.
            scl::IForm* form = m_loadErrorShown ? nullptr : self.dialogForm();
            m_loadErrorShown = true;
            if (form)
                form->showNativeMessageBox(scl::IForm::Critical, self.errorText(e), "Kav Poker", false, false,
                                           CStringUtf8(), false, scl::IForm::emptyCallback);
        }
        // Placed after the catch so that a failed load also leaves the loader unscaled.
        if (scaleHere)
            loader.resetScaling();
    }
    // Still no window means the load failed, so there is nothing to put text on.
    if (!label->isWindow())
        return;
    // A text from the room: '&' would mark a mnemonic in a label.
    label->setText(CStringUtf8(QString::fromUtf8(comment.c_str(), static_cast<int>(comment.size()))
                                   .replace(QLatin1Char('&'), QLatin1String("&&"))
                                   .toStdString()) +
                   "\n");
    // The tooltip is rich text, so the comment is escaped to be shown literally, without the
    // doubled '&' of the label. An empty comment gives an empty tooltip and not an empty
    // paragraph.
    scl::CTRL(m_commentLabel.get())
        ->setToolTip(comment.empty() ? CStringUtf8() : "<p>" + cdm::escapeHtml(comment) + "</p>");
}

// Keeps the block in step with the display state. The pointer is taken by reference, so the
// caller's member is replaced in place and is null after a failed build.
void ITournamentLobbyStatusPanel::createBlock(gui::IPokerPanel*& block, const char* node, const char* key,
                                              BlockFactory factory)
{
    gui::IPokerDialog& self = statusDialog();
    const int state = ITournamentCommonInfoPanel::displayState(statusRecordOf(m_tournamentId));
    auto* base = dynamic_cast<ITournamentLobbyInfoPanelBase*>(block);
    // Rebuilds when there is no block, when it has no display state to compare, or when it was
    // built for another state, since each state can have its own skin node.
    if (!block || !base || base->displayState() != state)
    {
        gui::IPokerDialog::destroyPanel(block);
        scl::IWindow* own = self.dialogWindow();
        // A tab inside another window lets the root dialog create the block. If there is no
        // parent, or the root is not a poker dialog, the tab creates it itself.
        gui::IPokerDialog* owner = nullptr;
        if (own && own->isWindow() && own->parentWindow(true))
            owner = dynamic_cast<gui::IPokerDialog*>(own->rootWindow(false));
        if (!owner)
            owner = &self;
        const CStringUtf8 path = ITournamentLobbyInfoPanelBase::findSkinNode(self, node, state);
        // Copied to locals so that the lambda captures plain values; naming the members inside it
        // would capture this instead.
        cdm::IClientSessionState* model = m_model;
        cc::CNotificationPump* pump = self.notificationPump();
        const int subsystem = m_subsystem;
        const uint32_t id = m_tournamentId;
        // A node that fails to load is reported once; later refreshes try again quietly.
        block = owner->createPanel(
            own, [=] { return factory(subsystem, model, pump, id, path); }, true, !m_loadErrorShown);
        if (!block)
        {
            // The early return skips placing and showing. The same flag also silences a later
            // message box for the comment label.
            m_loadErrorShown = true;
            return;
        }
    }
    // Runs for a kept block too, because the comment can change place without a rebuild, for
    // example when its text is emptied in state 'A'.
    placeInfoPanel(key, block);
    if (auto* window = dynamic_cast<scl::IWindow*>(block))
        window->showWindowImmediately(true);
}

// This and the three methods below differ only in the member, the skin node the block is built
// from, the key of its position node and the factory. These four belong together and must be
// changed together.
void ITournamentLobbyStatusPanel::createPrizePoolInfoPanel()
{
    createBlock(m_prizePool, "/prize-pool-info-panel", "prize-pool-info-panel-pos",
                &lobbytabs::makeBlock<ITournamentLobbyPrizePoolInfoPanel>);
}

void ITournamentLobbyStatusPanel::createEntriesInfoPanel()
{
    createBlock(m_entries, "/entries-info-panel", "entries-info-panel-pos",
                &lobbytabs::makeBlock<ITournamentLobbyEntriesInfoPanel>);
}

void ITournamentLobbyStatusPanel::createLevelInfoPanel()
{
    createBlock(m_level, "/level-info-panel", "level-info-panel-pos",
                &lobbytabs::makeBlock<ITournamentLobbyLevelInfoPanel>);
}

void ITournamentLobbyStatusPanel::createStacksInfoPanel()
{
    createBlock(m_stacks, "/stacks-info-panel", "stacks-info-panel-pos",
                &lobbytabs::makeBlock<ITournamentLobbyStacksInfoPanel>);
}

void ITournamentLobbyStatusPanel::placeInfoPanel(const CStringUtf8& key, gui::IPokerPanel* block)
{
    gui::IPokerDialog& self = statusDialog();
    auto* window = dynamic_cast<scl::IWindow*>(block);
    if (!window || !window->isWindow())
        return;
    const CStringUtf8 node =
        formatPlaceholders(statusSkinPath() + "/%1[atTop=%2]", key, m_commentAtTop ? "false" : "true");
    gui::CResLoader& loader = self.resLoader();
    // A skin without this node leaves the block where it was loaded. The test comes before any
    // scaling, so returning here leaves nothing to reset.
    if (!loader.hasNode(node))
        return;
    const bool scaleHere = !loader.isScaled();
    if (scaleHere)
        self.updateResLoaderScale();
    scl::CPosition pos;
    // The position is read while the loader is scaled, and the scaling is reset before the result
    // is tested, so both outcomes leave the loader as it was.
    const bool found = loader.getPosition(node, pos, "pos");
    if (scaleHere)
        loader.resetScaling();
    if (!found)
        return;
    // Only the corner comes from this node; size and alignment stay the block's own.
    const scl::CPosition current = window->windowRect();
    // Refreshes are frequent, so a block already at its corner is not moved again.
    if (current.left() != pos.left() || current.top() != pos.top())
        window->move(pos.left(), pos.top());
}

} // namespace Poker::forms
