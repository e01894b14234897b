/*
 * Runs a prizes tab: a sortable grid of prize rows, or a note in its place, together with the
 * prize pool and entries blocks. A template class joins a toolkit-specific tab base to the
 * toolkit-neutral logic and forwards the base's hooks for skin loading, first fill, notifications
 * and teardown. The rows are cached in m_rows, and the grid reads them back through callbacks, so
 * the cache must be changed before the grid is refreshed. A tournament update refreshes the two
 * blocks, while a prize distribution notification reloads the rows.
 */
#include "forms/tournamentlobby/itournamentlobbyprizespanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/tournamentlobby/ctournamentlobbytabpanelimpl.h"
#include "forms/tournamentlobby/itournamentlobbyentriesinfopanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizepoolinfopanel.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "utils/tournamentprizelines.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

template <typename TPanel>
class CTournamentLobbyPrizesPanelImpl : public CTournamentLobbyTabPanelImpl<TPanel>,
                                        public ITournamentLobbyPrizesPanel
{
public:
    CTournamentLobbyPrizesPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                    uint32_t tournamentId, const CStringUtf8& skinPath)
        : CTournamentLobbyTabPanelImpl<TPanel>(dataModel, pump),
          ITournamentLobbyPrizesPanel(TPanel::subsystem(), dataModel, tournamentId, skinPath)
    {
    }
    // Bases are destroyed in reverse order, so the grid and labels held by
    // ITournamentLobbyPrizesPanel go before the window base. Closing the blocks and control
    // windows in this body happens while both bases are still whole.
    ~CTournamentLobbyPrizesPanelImpl() override
    {
        destroyBlocks();
        destroyPrizesControls();
    }

    // The path lives in the second base, which got it from the constructor; the tab base asks for
    // it through this override.
    CStringUtf8 skinPath() const override { return prizesSkinPath(); }
    gui::IPokerPanel* panel() override { return this; }

protected:
    void initTab() override { updatePrizeDistribution(); }
    void loadTabSkin() override { loadPrizesSkin(); }
    void handleTabNotification(const cdm::CNotification* notification) override
    {
        handlePrizesNotification(notification);
    }
    void destroyTabBlocks() override { destroyBlocks(); }
    void destroyTabControls() override { destroyPrizesControls(); }
    gui::IPokerDialog& prizesDialog() override { return *this; }
};

} // namespace

const char* const ITournamentLobbyPrizesPanel::kDefaultSkinPath = "/tournamentprizespanel";

ITournamentLobbyPrizesPanel* ITournamentLobbyPrizesPanel::create(int subsystem,
                                                                 cdm::IClientSessionState* dataModel,
                                                                 cc::CNotificationPump* pump,
                                                                 uint32_t tournamentId,
                                                                 const CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CTournamentLobbyPrizesPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId,
                                                                           skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyPrizesPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId,
                                                                          skinPath);
    return nullptr;
}

// The two labels exist as objects from here on but get a window only when the skin loads them.
// Later code therefore tests isWindow() and not just the pointer.
ITournamentLobbyPrizesPanel::ITournamentLobbyPrizesPanel(int subsystem, cdm::IClientSessionState* dataModel,
                                                         uint32_t tournamentId, const CStringUtf8& skinPath)
    : m_subsystem(subsystem), m_model(dataModel), m_tournamentId(tournamentId), m_skinPath(skinPath),
      m_prizeCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_infoLabel(scl::IStatic::createInstance(subsystem, nullptr))
{
}

ITournamentLobbyPrizesPanel::~ITournamentLobbyPrizesPanel() = default;

CStringUtf8 ITournamentLobbyPrizesPanel::prizesSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinPath;
}

// Null covers both a skin without the note label and a tab that is not loaded yet, so callers need
// one check for the two cases.
scl::IStatic* ITournamentLobbyPrizesPanel::infoLabel() const
{
    return scl::WIN(m_infoLabel.get())->isWindow() ? m_infoLabel.get() : nullptr;
}

void ITournamentLobbyPrizesPanel::destroyBlocks()
{
    gui::IPokerDialog::destroyPanel(m_prizePool);
    gui::IPokerDialog::destroyPanel(m_entries);
}

void ITournamentLobbyPrizesPanel::destroyPrizesControls()
{
    if (m_grid.isWindow())
        m_grid.destroyWindow();
    // The loop takes addresses because a unique_ptr cannot be copied into the list. Only the
    // windows are destroyed; the label objects stay, so a later skin load can fill them again.
    for (auto* label : {&m_infoLabel, &m_prizeCaption})
        if (*label && scl::WIN(label->get())->isWindow())
            scl::WIN(label->get())->destroyWindow();
}

void ITournamentLobbyPrizesPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    m_tournamentId = tournamentId;
    // Before the tab has a window the new id is just stored, and initTab() reads it for the first
    // fill. An open tab reloads its rows at once.
    if (scl::IWindow* own = prizesDialog().dialogWindow(); own && own->isWindow())
        updatePrizeDistribution();
}

// The skin load passes false for fitToOwner and an update notification passes true. The helper
// works on m_prizePool and the shared error flag, and makeBlock tells it which block type to
// build.
void ITournamentLobbyPrizesPanel::createPrizePoolInfoPanel(bool fitToOwner)
{
    lobbytabs::showInfoBlock(prizesDialog(), m_subsystem, m_model, m_tournamentId, m_prizePool,
                             "/prize-pool-info-panel",
                             &lobbytabs::makeBlock<ITournamentLobbyPrizePoolInfoPanel>, fitToOwner,
                             "prize-pool-info-panel-pos", m_loadErrorShown);
}

void ITournamentLobbyPrizesPanel::createEntriesInfoPanel(bool fitToOwner)
{
    lobbytabs::showInfoBlock(prizesDialog(), m_subsystem, m_model, m_tournamentId, m_entries,
                             "/entries-info-panel", &lobbytabs::makeBlock<ITournamentLobbyEntriesInfoPanel>,
                             fitToOwner, "entries-info-panel-pos", m_loadErrorShown);
}

void ITournamentLobbyPrizesPanel::loadPrizesSkin()
{
    gui::IPokerDialog& self = prizesDialog();
    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = prizesSkinPath();
    // Both block calls below share this flag, so it is cleared before the first of them and each
    // skin load starts afresh.
    m_loadErrorShown = false;
    createPrizePoolInfoPanel(false);
    createEntriesInfoPanel(false);
    // The caption and the note label are optional: a node that fails the check is not loaded.
    // Without the note label, infoLabel() has nothing to return and the grid stays in view.
    if (self.checkControlNode("/lblcapprize", scl::WIN(m_prizeCaption.get())))
        loader.loadStatic(self.dialogWindow(), -1, path + "/lblcapprize", 0,
                          self.getText("dlg.tournament-lobby.prize-distribution.lbl-prize"), *m_prizeCaption);
    if (self.checkControlNode("/lblprizedistributioninfo", scl::WIN(m_infoLabel.get())))
        loader.loadStatic(self.dialogWindow(), -1, path + "/lblprizedistributioninfo", 0, CStringUtf8(),
                          *m_infoLabel);
    loader.loadGrid(self.dialogWindow(), idPrizes, path + "/lst_prize_distribution", 0, m_grid);
    self.setGridColumnTitles(m_grid, "dlg.tournament-lobby.lst-prize-distribution.hdr.");
    m_grid.setSortColumn("place", true);
}

void ITournamentLobbyPrizesPanel::updatePrizeDistribution()
{
    // The rows are replaced before the grid is touched, because the grid fetches its content from
    // m_rows through this object.
    m_rows = lobbytabs::prizeRows(m_tournamentId);
    if (m_grid.isWindow())
        m_grid.applySortIndicator();
    const char* note = lobbytabs::prizeNoteTextId(lobbytabs::tournamentRecord(m_tournamentId));
    scl::IStatic* label = infoLabel();
    // The note needs both a text and a label to hold it. If the skin has no label, the code falls
    // through and shows the grid even for a tournament that has a note.
    if (note && label)
    {
        if (m_grid.isWindow())
            m_grid.showWindow(false);
        scl::WIN(label)->setText(prizesDialog().getText(note));
        scl::WIN(label)->showWindow(true);
        return;
    }
    if (m_grid.isWindow())
        m_grid.showWindow(true);
    if (label)
    {
        // The label is emptied as well as hidden, so the note of an earlier tournament does not
        // stay in it.
        scl::WIN(label)->showWindow(false);
        scl::WIN(label)->setText(CStringUtf8());
    }
}

// A grid other than this panel's own has no rows here.
int ITournamentLobbyPrizesPanel::gridRowCount(scl::CGrid* g)
{
    return g == &m_grid ? static_cast<int>(m_rows.size()) : 0;
}

CStringUtf8 ITournamentLobbyPrizesPanel::gridRowColData(scl::CGrid* g, int row, const CStringUtf8& column)
{
    if (g != &m_grid || row < 0 || row >= static_cast<int>(m_rows.size()))
        return CStringUtf8();
    // The tournament record is looked up again for each cell, so a cell is built from the record
    // as it is at that moment, not from a copy taken with the rows.
    return lobbytabs::prizeRowText(prizesDialog(), m_rows[size_t(row)], column,
                                   lobbytabs::tournamentRecord(m_tournamentId));
}

void ITournamentLobbyPrizesPanel::gridSortChanged(scl::CGrid* g, const CStringUtf8& column, bool ascending)
{
    if (g != &m_grid)
        return;
    // Sorts the cache itself, since a grid row number is a direct index into m_rows. The
    // comparison must return false for equal rows, as std::sort requires, and rows that tie in the
    // chosen column may change their order among themselves.
    std::sort(m_rows.begin(), m_rows.end(),
              [&](const Poker::CTournamentPrizeDistribution& a, const Poker::CTournamentPrizeDistribution& b)
              { return utils::comparePrizeLines(a, b, column, ascending); });
}

void ITournamentLobbyPrizesPanel::handlePrizesNotification(const cdm::CNotification* notification)
{
    if (notification->getObjectId() != m_tournamentId)
        return;
    // An update refreshes just the two blocks. The rows have a notification kind of their own, so
    // they are left alone here.
    if (notification->kind() == cdm::CNotification::ntTournamentUpdated)
    {
        createPrizePoolInfoPanel(true);
        createEntriesInfoPanel(true);
    }
    else if (notification->kind() == cdm::CNotification::ntTournamentPrizeDistribution)
        updatePrizeDistribution();
}

} // namespace Poker::forms
