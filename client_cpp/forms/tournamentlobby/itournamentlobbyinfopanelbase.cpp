/*
 * Keeps a named set of static controls for an information block and gives derived blocks the means
 * to load, fill, show and refresh them. A derived class registers its ids with addRows, loadRows
 * then attaches them to skin nodes, and startUpdates sets off updateInfo, which can read record()
 * and write through setRow, showRow or setShownRow. Rows that got no window are skipped by these
 * setters, so a skin may leave rows out. The dialog, subsystem and default path come from virtual
 * methods that the derived class supplies.
 */
#include "forms/tournamentlobby/itournamentlobbyinfopanelbase.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "utils/lobbydatasources.h"

#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

// The path is stored as given, even when empty: defaultSkinPath is pure virtual and can't be
// called during this constructor, so blockSkinPath settles the choice on each use.
ITournamentLobbyInfoPanelBase::ITournamentLobbyInfoPanelBase(uint32_t tournamentId,
                                                             const CStringUtf8& skinPath)
    : m_tournamentId(tournamentId), m_skinPath(skinPath)
{
    m_rows.max_load_factor(1.0f);
}

ITournamentLobbyInfoPanelBase::~ITournamentLobbyInfoPanelBase() = default;

// A repeated id is ignored, so its first position stays. The order is kept apart in m_rowOrder
// because the map has no fixed order and loadRows needs one.
void ITournamentLobbyInfoPanelBase::addRows(std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
        if (m_rows.emplace(CStringUtf8(id), nullptr).second)
            m_rowOrder.emplace_back(id);
}

CStringUtf8 ITournamentLobbyInfoPanelBase::blockSkinPath() const
{
    return m_skinPath.empty() ? defaultSkinPath() : m_skinPath;
}

CStringUtf8 ITournamentLobbyInfoPanelBase::nlsText(const CStringUtf8& suffix) const
{
    return const_cast<ITournamentLobbyInfoPanelBase*>(this)->blockDialog().getText(stringIdPrefix() + suffix);
}

CStringUtf8 ITournamentLobbyInfoPanelBase::blockCaption() const
{
    return nlsText("caption");
}

void ITournamentLobbyInfoPanelBase::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    // Stored before the restart, since startUpdates runs updateInfo, which reads the record
    // through this id.
    m_tournamentId = tournamentId;
    if (scl::IWindow* own = blockDialog().dialogWindow(); own && own->isWindow())
        startUpdates();
}

void ITournamentLobbyInfoPanelBase::createRowStatics()
{
    for (auto& entry : m_rows)
    {
        if (entry.second && scl::WIN(entry.second.get())->isWindow())
            scl::WIN(entry.second.get())->destroyWindow();
        entry.second.reset(scl::IStatic::createInstance(blockSubsystem(), nullptr));
    }
}

// Only the windows go; the statics stay in m_rows. From then on row() gives null for them, and
// loadRows can use the same objects again.
void ITournamentLobbyInfoPanelBase::destroyRows()
{
    for (auto& entry : m_rows)
        if (entry.second && scl::WIN(entry.second.get())->isWindow())
            scl::WIN(entry.second.get())->destroyWindow();
}

void ITournamentLobbyInfoPanelBase::loadRows()
{
    gui::IPokerDialog& dialog = blockDialog();
    gui::CResLoader& loader = dialog.resLoader();
    const CStringUtf8 path = blockSkinPath();
    std::vector<scl::IStatic*> captions;
    for (const CStringUtf8& id : m_rowOrder)
    {
        std::unique_ptr<scl::IStatic>& control = m_rows[id];
        // addRows stores null, so a row still needs its static here when createRowStatics hasn't
        // run.
        if (!control)
            control.reset(scl::IStatic::createInstance(blockSubsystem(), nullptr));
        if (!dialog.checkControlNode("/" + id, scl::WIN(control.get())))
            continue;
        // The id decides the initial text: st-cap-ante takes the skin text named by the prefix
        // plus st-cap-ante, while st-ante starts empty until updateInfo fills it.
        const bool caption = id.toStdString().find("cap-") != std::string::npos;
        const CStringUtf8 initial = caption ? dialog.getText(stringIdPrefix() + id) : CStringUtf8();
        loader.loadStatic(dialog.dialogWindow(), -1, path + "/" + id, 0, initial, *control);
        if (caption)
            captions.push_back(control.get());
        if (!initial.empty())
            adjustCaptionWidth(control.get());
    }
    // Raised after all rows are loaded, so captions end up above value statics that overlap them.
    for (scl::IStatic* caption : captions)
        if (scl::WIN(caption)->isWindow())
            scl::WIN(caption)->raise();
}

void ITournamentLobbyInfoPanelBase::adjustCaptionWidth(scl::IStatic* caption)
{
    if (!caption || caption->images().isEmpty() || scl::WIN(caption)->text().empty())
        return;
    scl::CPosition position = scl::CTRL(caption)->position();
    position.fixedWidth = true;
    position.width = scl::WIN(caption)->calcTextSize(scl::WIN(caption)->text(), position.width).width;
    scl::CTRL(caption)->setPosition(position);
}

void ITournamentLobbyInfoPanelBase::startUpdates()
{
    m_displayState = 'U';
    scl::IWindow* own = blockDialog().dialogWindow();
    if (!own)
        return;
    own->setTimer(kTimerId, 1000, true);
    updateInfo();
}

void ITournamentLobbyInfoPanelBase::handleBlockNotification(const cdm::CNotification* notification)
{
    const int kind = notification->kind();
    if ((kind == cdm::CNotification::ntTournamentUpdated || kind == cdm::CNotification::ntTournamentClosed) &&
        notification->getObjectId() == m_tournamentId)
        updateInfo();
}

Poker::CTournamentInfoEx ITournamentLobbyInfoPanelBase::record()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTournamentsStore* store = sources ? sources->tournamentsStore() : nullptr;
    Poker::CTournamentInfoEx info =
        store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
    // Reading the record has a side effect: a state still at 'U' is taken from this record. Later
    // calls leave it alone, even if the tournament moves on, until startUpdates resets it.
    if (m_displayState == 'U')
        m_displayState = ITournamentCommonInfoPanel::displayState(info);
    return info;
}

scl::IStatic* ITournamentLobbyInfoPanelBase::row(const char* id) const
{
    const auto it = m_rows.find(CStringUtf8(id));
    if (it == m_rows.end() || !it->second || !scl::WIN(it->second.get())->isWindow())
        return nullptr;
    return it->second.get();
}

CStringUtf8 ITournamentLobbyInfoPanelBase::rowText(const char* id) const
{
    scl::IStatic* control = row(id);
    return control ? scl::WIN(control)->text() : CStringUtf8("<none>");
}

bool ITournamentLobbyInfoPanelBase::rowShown(const char* id) const
{
    scl::IStatic* control = row(id);
    return control && !scl::WIN(control)->isHidden();
}

void ITournamentLobbyInfoPanelBase::setRow(const char* id, const CStringUtf8& value)
{
    if (scl::IStatic* control = row(id))
        scl::WIN(control)->setText(value);
}

void ITournamentLobbyInfoPanelBase::showRow(const char* id, bool shown)
{
    // Hidden equal to shown means the window is in the wrong state, so showWindow is called only
    // on a change and not on each one-second update.
    if (scl::IStatic* control = row(id); control && scl::WIN(control)->isHidden() == shown)
        scl::WIN(control)->showWindow(shown);
}

void ITournamentLobbyInfoPanelBase::setShownRow(const char* value, const char* caption,
                                                const CStringUtf8& text)
{
    // Without a value row the caption is left as it is too, even if it exists.
    if (!row(value))
        return;
    setRow(value, text);
    showRow(value, !text.empty());
    if (caption)
        showRow(caption, !text.empty());
}

CStringUtf8 ITournamentLobbyInfoPanelBase::findSkinNode(const gui::IPokerDialog& tab, const CStringUtf8& node,
                                                        int displayState)
{
    const gui::CResLoader& loader = tab.resLoader();
    const CStringUtf8 t = tab.skinPath();
    const CStringUtf8 suffix = ITournamentCommonInfoPanel::stateTag(displayState);
    const std::string text = t.toStdString();
    const size_t cut = text.rfind('/');
    // For /lobby/info the parent is /lobby. A path with one element, such as /info, or with no
    // slash is its own parent, so the last two candidates just repeat the first two.
    const CStringUtf8 parent = cut == std::string::npos || cut == 0 ? t : CStringUtf8(text.substr(0, cut));
    for (const CStringUtf8& candidate : {t + node + suffix, t + node, parent + node + suffix, parent + node})
        if (loader.hasNode(candidate))
            return candidate;
    return CStringUtf8();
}

} // namespace Poker::forms
