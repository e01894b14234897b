/*
 * Builds a lobby tab with a structure block, a table of levels and a table of prizes, which gives
 * way to a note when one applies. The refresh methods put rows from the lobbytabs helpers into
 * m_levels and m_prizes, and the grid callbacks answer from these two vectors, which
 * gridSortChanged reorders in place. A grid row number is therefore an index into the present
 * order, not a level or a place. Skin loading, first filling and notifications reach the shared
 * class through the template's tab hooks.
 */
#include "forms/tournamentlobby/itournamentlobbylevelspanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/tournamentlobby/ctournamentlobbytabpanelimpl.h"
#include "forms/tournamentlobby/itournamentlobbystructureinfopanel.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "utils/tournamentprizelines.h"

#include <QAbstractItemView>
#include <QTableView>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Joins the tab's window class to the levels logic: the hooks forward to the non-template base,
// which gets back to the window through levelsDialog. That logic therefore exists once and not
// once per subsystem.
template <typename TPanel>
class CTournamentLobbyLevelsPanelImpl : public CTournamentLobbyTabPanelImpl<TPanel>,
                                        public ITournamentLobbyLevelsPanel
{
public:
    CTournamentLobbyLevelsPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                    uint32_t tournamentId, const CStringUtf8& skinPath)
        : CTournamentLobbyTabPanelImpl<TPanel>(dataModel, pump),
          ITournamentLobbyLevelsPanel(TPanel::subsystem(), dataModel, tournamentId, skinPath)
    {
    }
    ~CTournamentLobbyLevelsPanelImpl() override
    {
        // Done here because base destructors can't reach this class's overrides of the destroy
        // hooks. Controls already destroyed are skipped by the window checks.
        destroyStructureBlock();
        destroyLevelsControls();
    }

    CStringUtf8 skinPath() const override { return levelsSkinPath(); }
    gui::IPokerPanel* panel() override { return this; }

protected:
    void initTab() override
    {
        // Both calls work without windows too: the vectors are filled first, and a grid is touched
        // only if its window exists.
        refreshLevels();
        refreshPrizes();
    }
    void loadTabSkin() override { loadLevelsSkin(); }
    void handleTabNotification(const cdm::CNotification* notification) override
    {
        handleLevelsNotification(notification);
    }
    void destroyTabBlocks() override { destroyStructureBlock(); }
    void destroyTabControls() override { destroyLevelsControls(); }
    gui::IPokerDialog& levelsDialog() override { return *this; }
};

} // namespace

const char* const ITournamentLobbyLevelsPanel::kDefaultSkinPath = "/tournamentlevelspanel";

ITournamentLobbyLevelsPanel* ITournamentLobbyLevelsPanel::create(int subsystem,
                                                                 cdm::IClientSessionState* dataModel,
                                                                 cc::CNotificationPump* pump,
                                                                 uint32_t tournamentId,
                                                                 const CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CTournamentLobbyLevelsPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId,
                                                                           skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyLevelsPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId,
                                                                          skinPath);
    return nullptr;
}

// The subsystem is passed in because levelsDialog is overridden in the derived class and can't be
// reached yet. The labels are created here without a skin; loadLevelsSkin loads those whose nodes
// pass its check.
ITournamentLobbyLevelsPanel::ITournamentLobbyLevelsPanel(int subsystem, cdm::IClientSessionState* dataModel,
                                                         uint32_t tournamentId, const CStringUtf8& skinPath)
    : m_subsystem(subsystem), m_model(dataModel), m_tournamentId(tournamentId), m_skinPath(skinPath),
      m_lblCapLevels(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblCapPrize(scl::IStatic::createInstance(subsystem, nullptr)),
      m_lblPrizeDistributionInfo(scl::IStatic::createInstance(subsystem, nullptr))
{
}

ITournamentLobbyLevelsPanel::~ITournamentLobbyLevelsPanel() = default;

CStringUtf8 ITournamentLobbyLevelsPanel::levelsSkinPath() const
{
    // An empty path selects the default node; the choice is made on each call, so m_skinPath keeps
    // what the caller gave.
    return m_skinPath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinPath;
}

// Null while the note label has no window, in which case refreshPrizes keeps the grid visible even
// if there is a note.
scl::IStatic* ITournamentLobbyLevelsPanel::infoLabel() const
{
    return scl::WIN(m_lblPrizeDistributionInfo.get())->isWindow() ? m_lblPrizeDistributionInfo.get()
                                                                  : nullptr;
}

void ITournamentLobbyLevelsPanel::destroyStructureBlock()
{
    gui::IPokerDialog::destroyPanel(m_structureInfoPanel);
}

void ITournamentLobbyLevelsPanel::destroyLevelsControls()
{
    // Only the windows are destroyed; the grids and statics remain as objects, so a later skin
    // load can use them again. The window tests let a second call do nothing.
    for (scl::CGrid* g : {&m_lstPrizeDistribution, &m_lstLevel})
        if (g->isWindow())
            g->destroyWindow();
    for (auto* label : {&m_lblPrizeDistributionInfo, &m_lblCapPrize, &m_lblCapLevels})
        if (*label && scl::WIN(label->get())->isWindow())
            scl::WIN(label->get())->destroyWindow();
}

void ITournamentLobbyLevelsPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    m_tournamentId = tournamentId;
    if (scl::IWindow* own = levelsDialog().dialogWindow(); own && own->isWindow())
        refreshAll();
}

void ITournamentLobbyLevelsPanel::refreshAll()
{
    refreshLevels();
    refreshPrizes();
}

void ITournamentLobbyLevelsPanel::createStructureInfoPanel(bool fitToOwner)
{
    lobbytabs::showInfoBlock(levelsDialog(), m_subsystem, m_model, m_tournamentId, m_structureInfoPanel,
                             "/structure-info-panel",
                             &lobbytabs::makeBlock<ITournamentLobbyStructureInfoPanel>, fitToOwner,
                             CStringUtf8(), m_loadErrorShown);
}

void ITournamentLobbyLevelsPanel::loadLevelsSkin()
{
    gui::IPokerDialog& self = levelsDialog();
    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = levelsSkinPath();
    scl::IWindow* own = self.dialogWindow();
    // Cleared before the structure block is built, as that call receives the flag; it then carries
    // over to the calls made after tournament updates, until the next skin load.
    m_loadErrorShown = false;
    createStructureInfoPanel(false);
    if (self.checkControlNode("/lblcaplevels", scl::WIN(m_lblCapLevels.get())))
        loader.loadStatic(own, -1, path + "/lblcaplevels", 0, self.getText("dlg.tournament-info.lbl-levels"),
                          *m_lblCapLevels);
    // Loaded with no node check, unlike the labels and the prize grid, which a skin may leave out.
    loader.loadGrid(own, idLevels, path + "/lst_level", 0, m_lstLevel);
    self.setGridColumnTitles(m_lstLevel, "dlg.tournament-info.lst-level.hdr.");
    // Reset first so that a colour from an earlier skin isn't carried over. A value equal to 0
    // counts as no colour, both here and in gridRowColTextColor.
    m_activatedItemColor = scl::CColor();
    lobbytabs::readItemColor(self, path + "/lst_level/activated-item", m_activatedItemColor);
    // The current level is shown by its colour; without one the player may select a row.
    if (QTableView* view = m_lstLevel.tableView())
        view->setSelectionMode(m_activatedItemColor != 0 ? QAbstractItemView::NoSelection
                                                         : QAbstractItemView::SingleSelection);
    if (self.checkControlNode("/lblcapprize", scl::WIN(m_lblCapPrize.get())))
        loader.loadStatic(own, -1, path + "/lblcapprize", 0, self.getText("dlg.tournament-info.lbl-prize"),
                          *m_lblCapPrize);
    if (self.checkControlNode("/lblprizedistributioninfo", scl::WIN(m_lblPrizeDistributionInfo.get())))
        loader.loadStatic(own, -1, path + "/lblprizedistributioninfo", 0, CStringUtf8(),
                          *m_lblPrizeDistributionInfo);
    if (self.checkControlNode("/lst_prize_distribution", &m_lstPrizeDistribution))
    {
        loader.loadGrid(own, idPrizes, path + "/lst_prize_distribution", 0, m_lstPrizeDistribution);
        self.setGridColumnTitles(m_lstPrizeDistribution, "dlg.tournament-info.lst-prize.hdr.");
        m_lstPrizeDistribution.setSortColumn("place", true);
    }
}

void ITournamentLobbyLevelsPanel::refreshLevels()
{
    // The new rows replace the sorted ones, so the sort indicator has to be applied again
    // afterwards, or the table could stop matching its header.
    m_levels = lobbytabs::levelRows(lobbytabs::tournamentRecord(m_tournamentId));
    if (m_lstLevel.isWindow())
        m_lstLevel.applySortIndicator();
}

void ITournamentLobbyLevelsPanel::refreshPrizes()
{
    m_prizes = lobbytabs::prizeRows(m_tournamentId);
    if (m_lstPrizeDistribution.isWindow())
        m_lstPrizeDistribution.applySortIndicator();
    const char* note = lobbytabs::prizeNoteTextId(lobbytabs::tournamentRecord(m_tournamentId));
    scl::IStatic* label = infoLabel();
    // A note replaces the table only if there is a label to show it in. Otherwise the code goes on
    // to show the grid again, and a label left from an earlier note is hidden and emptied.
    if (note && label)
    {
        if (m_lstPrizeDistribution.isWindow())
            m_lstPrizeDistribution.showWindow(false);
        scl::WIN(label)->setText(levelsDialog().getText(note));
        scl::WIN(label)->showWindow(true);
        return;
    }
    if (m_lstPrizeDistribution.isWindow())
        m_lstPrizeDistribution.showWindow(true);
    if (label)
    {
        scl::WIN(label)->showWindow(false);
        scl::WIN(label)->setText(CStringUtf8());
    }
}

bool ITournamentLobbyLevelsPanel::isCurrentLevel(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_levels.size()))
        return false;
    // The record and level are looked up on every call rather than cached, so the answer follows
    // the store even between refreshes of the rows.
    return lobbytabs::isCurrentLevel(m_levels[size_t(row)], lobbytabs::tournamentRecord(m_tournamentId),
                                     lobbytabs::tournamentLevel(m_tournamentId));
}

int ITournamentLobbyLevelsPanel::gridRowCount(scl::CGrid* g)
{
    if (g == &m_lstLevel)
        return static_cast<int>(m_levels.size());
    if (g == &m_lstPrizeDistribution)
        return static_cast<int>(m_prizes.size());
    return 0;
}

CStringUtf8 ITournamentLobbyLevelsPanel::gridRowColData(scl::CGrid* g, int row, const CStringUtf8& column)
{
    // The range tests matter because a refresh can shorten the vectors: with 12 levels the rows
    // are 0 to 11, and row 12 gives an empty text instead of reading past the end.
    if (g == &m_lstLevel && row >= 0 && row < static_cast<int>(m_levels.size()))
        return lobbytabs::levelCellText(m_levels[size_t(row)], column,
                                        lobbytabs::tournamentRecord(m_tournamentId));
    if (g == &m_lstPrizeDistribution && row >= 0 && row < static_cast<int>(m_prizes.size()))
        return lobbytabs::prizeRowText(levelsDialog(), m_prizes[size_t(row)], column,
                                       lobbytabs::tournamentRecord(m_tournamentId));
    return CStringUtf8();
}

scl::CColor ITournamentLobbyLevelsPanel::gridRowColTextColor(scl::CGrid* g, int row, int, scl::CColor def)
{
    // The column is ignored, so the whole row is coloured. The cheap tests come first and spare
    // the store lookups for the prize grid and for skins without a colour.
    if (g == &m_lstLevel && m_activatedItemColor != 0 && isCurrentLevel(row))
        return m_activatedItemColor;
    return def;
}

void ITournamentLobbyLevelsPanel::gridSortChanged(scl::CGrid* g, const CStringUtf8& column, bool ascending)
{
    // The game type is read once when the comparator is built, not for each comparison. std::sort
    // isn't stable, so rows that compare equal may change places.
    if (g == &m_lstLevel)
        std::sort(m_levels.begin(), m_levels.end(),
                  utils::CTournamentLevelsComparator(column, ascending,
                                                     lobbytabs::tournamentRecord(m_tournamentId).m_gameType));
    else if (g == &m_lstPrizeDistribution)
        std::sort(
            m_prizes.begin(), m_prizes.end(),
            [&](const Poker::CTournamentPrizeDistribution& a, const Poker::CTournamentPrizeDistribution& b)
            { return utils::comparePrizeLines(a, b, column, ascending); });
}

void ITournamentLobbyLevelsPanel::handleLevelsNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    // The only notification that also brings in the structure block, this time with fitToOwner
    // set, which loadLevelsSkin leaves off.
    case cdm::CNotification::ntTournamentUpdated:
        if (notification->getObjectId() == m_tournamentId)
        {
            createStructureInfoPanel(true);
            refreshLevels();
        }
        break;
    case cdm::CNotification::ntTournamentLevelUpdate:
        if (notification->getObjectId() == m_tournamentId)
            refreshLevels();
        break;
    case cdm::CNotification::ntTournamentPrizeDistribution:
        if (notification->getObjectId() == m_tournamentId)
            refreshPrizes();
        break;
    // A configuration change isn't tied to one tournament, so there is no id test.
    case cdm::CNotification::ntConfigUpdated:
        refreshLevels();
        break;
    default:
        break;
    }
}

} // namespace Poker::forms
