/*
 * Fills a grid with the logged-in player's tournaments that the derived form accepts, and sends
 * the requests that unregister their entries. The store's data reaches the list through
 * fillList(), which the data model's notifications trigger by way of queueNotification(). A
 * selection change starts a delay timer, and only when it fires are the lobby information and the
 * prize table requested. Closing with the unregister-all box checked is first refused by
 * formMayClose(); after a confirming answer a batch of requests goes out, and the last successful
 * reply clears the box and closes the form again. The pending map links sending, replies and
 * closing: while it holds anything, a batch is running. Row buttons are matched to tournaments by
 * position, so they are rebuilt around every grid update.
 */
#include "forms/mytournaments/cmytournamentsdialogbase.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/mytournaments/imytournamentsservices.h"
#include "forms/tournamentregistration/gridcells.h"
#include "forms/tournamentregistration/tournamentgridlist.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/scltimer.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kMyResult = 1;
constexpr int kMyUnregisterRequest = 46;
constexpr int kMyLobbyInfo = 57;
constexpr int kMyPlayerTournamentsRequest = 246;
constexpr unsigned kMyRowButtonStyle = 11;
constexpr int kMyAllTypes = -1;
// The lobby's details panel, which a form without its own places by its position node.
constexpr const char* kMyLobbyDetailsNode = "/mainlobby_tournament_details";

// A colour whose alpha is not 0.
bool colourSet(uint32_t colour)
{
    // The alpha sits in the top byte, so any value above 0xFFFFFF has some: 0x00FF0000 counts as
    // not set, 0x01000000 as set.
    return colour > 0xFFFFFFu;
}

// The colour part of a colorMark ('#' and six or eight digits), or nothing.
bool markColour(const CStringUtf8& mark, scl::CColor& out)
{
    // The mark may have a prefix before the '#', which gridRowColFont() reads as font flags. For
    // "3#FF0000" the part from the '#' on is "#FF0000", 7 characters, and is accepted; "#FFF" has
    // 4 and is refused, leaving out untouched. Only the length is checked here, not the digits.
    const std::string text = mark.c_str();
    const size_t hash = text.find('#');
    if (hash == std::string::npos)
        return false;
    const std::string part = text.substr(hash);
    if (part.size() != 7 && part.size() != 9)
        return false;
    out = gui::parseColorValue(part.c_str());
    return true;
}

} // namespace

// The controls exist as objects from here on, but that does not make them windows yet, which is
// why later code asks isWindow() before it uses them.
CMyTournamentsDialogBase::CMyTournamentsDialogBase(cdm::IClientSessionState* session,
                                                   cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_grid(std::make_unique<scl::CGrid>(this)),
      m_stListOfTournaments(scl::IStatic::createInstance(0, nullptr)),
      m_unregisterAllCheckBox(scl::ICheckBox::createInstance(0, this)), m_session(session)
{
}

CMyTournamentsDialogBase::~CMyTournamentsDialogBase()
{
    // Virtual dispatch no longer reaches a derived class at this point, so only this class's
    // clean-up runs here, and the qualified call says so.
    CMyTournamentsDialogBase::destroyWindow();
}

void CMyTournamentsDialogBase::formClosed(int result)
{
    // The timer goes first, so that a delay still running cannot send detail requests for a form
    // that has closed.
    killTimer(detailsTimerId());
    destroyPanel(m_detailsPanel);
    m_closeResult = result;
    gui::CWidgetPokerDialog::formClosed(result);
}

void CMyTournamentsDialogBase::destroyWindow()
{
    // The row buttons sit in the grid's cells, so they go before the grid, and the dialog's own
    // window goes last. The isWindow() checks let this run again from the destructor after an
    // earlier call.
    freeRowButtons();
    destroyPanel(m_detailsPanel);
    for (scl::IWindow* w : {static_cast<scl::IWindow*>(m_grid.get()), scl::WIN(m_stListOfTournaments.get()),
                            scl::WIN(m_unregisterAllCheckBox.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CMyTournamentsDialogBase::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CMyTournamentsDialogBase::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CMyTournamentsDialogBase::captionText() const
{
    // The placeholder takes the number of listed rows, so the caption has to be loaded again
    // whenever the list is refilled; fillList() does that.
    return lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.my-tournaments.st-caption"),
                                         CStringUtf8::fromUInt32(uint32_t(m_tournamentsList.FltCount())));
}

void CMyTournamentsDialogBase::InitDialog()
{
    // On false the start has failed, and neither the list nor the services are touched any more.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    // Shows what the store already holds without waiting. The two requests below bring newer data,
    // which arrives as notifications and fills the list again.
    fillList();
    if (m_grid->isWindow())
        m_grid->setFocus();
    IMyTournamentsServices& services = myTournamentsServices();
    services.requestPlayerTournaments(services.playerId(), static_cast<const void*>(this));
    services.requestTournamentsList(kMyAllTypes, static_cast<const void*>(this));
}

void CMyTournamentsDialogBase::LoadSkin()
{
    // Buttons made from the previous skin are dropped before the base class loads the new one.
    freeRowButtons();
    gui::CWidgetPokerDialog::LoadSkin();
    // Loaded before the grid, because the grid's icon callbacks read the label's image, font and
    // position.
    loadTournamentLabel();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st-list-of-tournaments", 0,
                      gui::CSkinLS::getText("dlg.unregister-from-tournaments.st-list-of-tournaments"),
                      *m_stListOfTournaments);
    loader.loadGrid(this, kGridId, path + "/grid-tournaments", 0, *m_grid);
    loader.loadCheckBox(
        this, kUnregisterAllId, path + "/chk_unregister_from_all_tournaments", 0,
        gui::CSkinLS::getText("dlg.unregister-from-tournaments.chk-unregister-from-all-tournaments"),
        *m_unregisterAllCheckBox);
    loadDetailsPanel();
}

void CMyTournamentsDialogBase::loadDetailsPanel()
{
    // The early returns below leave the form without a panel, so they count on destroyPanel()
    // having reset the pointer.
    destroyPanel(m_detailsPanel);
    gui::CResLoader& loader = resLoader();
    // The form's own node wins. Otherwise the lobby's panel is used, with an empty path, but only
    // when the skin has both the lobby's node and a position for it here.
    const CStringUtf8 own = skinPath() + "/tournament_details";
    const CStringUtf8 placement = skinPath() + "/tournament-details-panel-pos";
    CStringUtf8 panelPath;
    if (loader.hasNode(own))
        panelPath = own;
    else if (!loader.hasNode(kMyLobbyDetailsNode) || !loader.hasNode(placement))
        return;
    cdm::IClientSessionState* session = m_session;
    cc::CNotificationPump* pump = m_notificationPump;
    m_detailsPanel = createPanel(
        this,
        [this, session, pump, panelPath]
        { return new CMainLobbyTournamentDetailsPanel(session, pump, this, panelPath); },
        false, true);
    scl::IWindow* window = m_detailsPanel ? scl::WIN(m_detailsPanel) : nullptr;
    if (window == nullptr || !window->isWindow())
        return;
    // Only the left and top of the place are used, so the panel keeps its size, and it is moved
    // only when one of them differs.
    scl::CPosition place;
    if (loader.hasNode(placement) && loader.getPosition(placement, place, "pos"))
    {
        const scl::CPosition current = window->windowRect();
        if (place.left() != current.left() || place.top() != current.top())
            window->move(place.left(), place.top());
    }
    showDetails();
}

void CMyTournamentsDialogBase::showDetails()
{
    // The cast also gives null for a null pointer, so this can be called while no panel exists, as
    // gridSelChanged() does under a skin without one.
    auto* panel = dynamic_cast<CMainLobbyTournamentDetailsPanel*>(m_detailsPanel);
    if (panel == nullptr || !panel->isWindow())
        return;
    // Id 0 stands for no tournament: the panel is hidden and given the 0 as well.
    panel->showWindow(m_detailsTournamentId != 0);
    panel->setTournamentId(m_detailsTournamentId);
}

void CMyTournamentsDialogBase::loadTournamentLabel()
{
    // Everything returns to its default first. A skin without the node then leaves an empty image,
    // which the icon callbacks take as no label, and pictures tinted from the former image cannot
    // outlive it.
    m_tournamentLabel = CTournamentLabel();
    m_labelImageCache.clear();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 node = skinPath() + "/tournament-label";
    if (!loader.hasNode(node) || !loader.loadImage(node, m_tournamentLabel.image, "img", CStringUtf8()))
        return;
    if (loader.hasNode(node + "/img"))
    {
        // Without the attribute the base colour keeps the default that CTournamentLabel gives it.
        const CStringUtf8 base = loader.getAttributeValue(node + "/img", "base-color");
        if (!base.empty())
            m_tournamentLabel.baseColor = gui::parseColorValue(base);
    }
    loader.loadFont(node, m_tournamentLabel.font, "font");
    loader.getPosition(node, m_tournamentLabel.position, "pos");
}

// --- the list ------------------------------------------------------------------------------------

void CMyTournamentsDialogBase::fillList()
{
    // What is remembered is the row's position, not its tournament. No selection (-1) counts as
    // row 0.
    const int remembered = std::max(selectedRow(), 0);
    m_tournamentsList.Clear();
    IMyTournamentsServices& services = myTournamentsServices();
    if (services.isLoggedIn())
        for (const Poker::CTournamentInfo& t : services.playerTournaments(services.playerId()))
            if (acceptsTournament(t))
                m_tournamentsList.add(t);
    // Each accepted tournament gets its own index in the display order: three of them append 0, 1
    // and 2.
    for (size_t i = 0; i < m_tournamentsList.AllCount(); ++i)
        m_tournamentsList.m_vOrder.push_back(i);
    const int rows = static_cast<int>(m_tournamentsList.FltCount());
    refreshGridRows(*m_grid);
    if (rows > 0 && m_grid->isWindow())
    {
        // A shorter list pulls the selection up to its last row: with row 4 remembered and 3 rows
        // left, row 2 is selected.
        const int row = std::min(remembered, rows - 1);
        m_grid->selectRow(row);
        // Called directly so that the details follow the new selection. If it is still the same
        // tournament, gridSelChanged() only refreshes the panel.
        gridSelChanged(m_grid.get(), row, -1);
    }
    if (m_grid->isWindow())
        m_grid->setFocus();
    LoadCaption();
    EnableControls();
}

int CMyTournamentsDialogBase::selectedRow() const
{
    return selectedTournamentRow(*m_grid, m_tournamentsList);
}

const Poker::CTournamentInfo* CMyTournamentsDialogBase::selectedTournament() const
{
    return tournamentAtRow(m_tournamentsList, selectedRow());
}

void CMyTournamentsDialogBase::openSelectedLobby()
{
    const Poker::CTournamentInfo* t = selectedTournament();
    if (t != nullptr && t->m_id != 0)
        myTournamentsServices().showTournamentLobby(t->m_id, true);
}

// --- the grid ------------------------------------------------------------------------------------

int CMyTournamentsDialogBase::gridRowCount(scl::CGrid*)
{
    return static_cast<int>(m_tournamentsList.FltCount());
}

CStringUtf8 CMyTournamentsDialogBase::gridRowColData(scl::CGrid*, int row, const CStringUtf8& columnId)
{
    // This cell is covered by a real button, so it has no text of its own.
    if (columnId == "unregister-button")
        return CStringUtf8();
    return tournamentCellText(m_tournamentsList, row, columnId, this);
}

bool CMyTournamentsDialogBase::hasStyleColumn() const
{
    // Where the skin has a "style" column, the label drawn there carries the style, and the text
    // colour, background and font callbacks leave the style out of the row.
    return m_grid->isWindow() && m_grid->findColumn("style") >= 0;
}

const utils::CRecordStyle* CMyTournamentsDialogBase::rowStyle(int row) const
{
    // A missing row, a tournament without a style and a style that is not valid all give null, so
    // callers need to test only the pointer.
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournamentsList, row);
    const utils::CRecordStyle* style = t ? m_tournamentsList.styleOf(t->m_id) : nullptr;
    return style && style->valid ? style : nullptr;
}

scl::CColor CMyTournamentsDialogBase::gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def)
{
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournamentsList, row);
    if (t == nullptr)
        return def;
    // The grid passes a column index here while the rule is about an id, so the index is looked up
    // after a range check. The order of precedence is the colour mark (tournament column only),
    // then the row's style, then the grid's default.
    const std::vector<CStringUtf8> ids = grid->columnIds();
    const bool tournamentColumn =
        col >= 0 && col < static_cast<int>(ids.size()) && ids[size_t(col)] == "tournament";
    scl::CColor mark;
    if (tournamentColumn && !t->m_colorMark.empty() && markColour(t->m_colorMark, mark))
        return mark;
    const utils::CRecordStyle* style = rowStyle(row);
    if (!hasStyleColumn() && style && colourSet(style->textColor))
        return scl::CColor(style->textColor);
    return def;
}

scl::CColor CMyTournamentsDialogBase::gridRowColBkColor(scl::CGrid*, int row, int, scl::CColor def)
{
    // The colour mark has no say in the background; only the style can change it.
    const utils::CRecordStyle* style = rowStyle(row);
    if (!hasStyleColumn() && style && colourSet(style->backgroundColor))
        return scl::CColor(style->backgroundColor);
    return def;
}

scl::CFont CMyTournamentsDialogBase::gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def)
{
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournamentsList, row);
    if (t == nullptr)
        return def;
    const std::vector<CStringUtf8> ids = grid->columnIds();
    const bool tournamentColumn =
        col >= 0 && col < static_cast<int>(ids.size()) && ids[size_t(col)] == "tournament";
    const std::string mark = t->m_colorMark.c_str();
    const size_t hash = mark.find('#');
    // The flags are the digits before the '#', so a mark that starts with '#' has none and falls
    // through to the style.
    if (tournamentColumn && hash != std::string::npos && hash > 0)
    {
        // Bit 1 is bold and bit 2 italic: "3#FF0000" gives both, "2#FF0000" italic alone. Both
        // properties are set either way, so a flag that is off also removes bold or italic from
        // the default font. A prefix without digits reads as 0.
        const long flags = std::strtol(mark.substr(0, hash).c_str(), nullptr, 10);
        scl::CFont font = def;
        font.setBold((flags & 1) != 0);
        font.setItalic((flags & 2) != 0);
        return font;
    }
    const utils::CRecordStyle* style = rowStyle(row);
    if (!hasStyleColumn() && style && (style->bold || style->italic))
    {
        // Unlike the mark, the style only adds: a default font that is already bold stays bold
        // under an italic style.
        scl::CFont font = def;
        if (style->bold)
            font.setBold(true);
        if (style->italic)
            font.setItalic(true);
        return font;
    }
    return def;
}

void CMyTournamentsDialogBase::gridSortChanged(scl::CGrid* grid, const CStringUtf8& columnId, bool ascending)
{
    // A column of buttons has nothing to sort by, so the order stays as it is and the sort
    // indicator is hidden until another column is chosen.
    if (columnId == "unregister-button")
    {
        grid->setSortIndicatorShown(false);
        grid->clearSelection();
        return;
    }
    grid->setSortIndicatorShown(true);
    sortTournaments(m_tournamentsList, columnId, ascending, this);
}

void CMyTournamentsDialogBase::gridSelChanged(scl::CGrid*, int row, int)
{
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournamentsList, row);
    // The same tournament again, or still none. This keeps a refill of the list, which reselects
    // its row, from restarting the delay and requesting the same details once more.
    if ((t != nullptr && m_detailsTournamentId != 0 && t->m_id == m_detailsTournamentId) ||
        (t == nullptr && m_detailsTournamentId == 0))
    {
        showDetails();
        return;
    }
    // Each move to another tournament restarts the delay, so running down ten rows quickly
    // requests details only for the row where the selection rests for 500 ms.
    killTimer(detailsTimerId());
    EnableControls();
    if (t != nullptr)
    {
        m_detailsTournamentId = t->m_id;
        setTimer(detailsTimerId(), kDetailsDelayMs, false);
    }
    else
    {
        m_detailsTournamentId = 0;
    }
    // The panel switches to the new id at once; only the requests wait for the timer.
    showDetails();
}

void CMyTournamentsDialogBase::gridRowDblClicked(scl::CGrid*, int, int)
{
    // Drops the detail requests still waiting for the delay that the click's selection started.
    killTimer(detailsTimerId());
}

std::vector<scl::CGridIconInfo> CMyTournamentsDialogBase::gridRowColIcons(scl::CGrid*, int row,
                                                                          const CStringUtf8& columnId)
{
    std::vector<scl::CGridIconInfo> icons;
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournamentsList, row);
    if (t == nullptr)
        return icons;
    if (columnId == "style")
    {
        const utils::CRecordStyle* style = rowStyle(row);
        // The icon is announced without a picture, and gridRowColIconInfo() draws it under the
        // same conditions. Both checks have to agree, or a row would get an icon with no picture.
        if (style && !style->label.empty() && !m_tournamentLabel.image.isEmpty())
            icons.push_back(scl::CGridIconInfo{"label", nullptr, CStringUtf8()});
    }
    else if (columnId == "money")
    {
        // The two money types compared here have an icon; any other leaves the cell without one.
        if (t->m_moneyType == 'R')
            icons.push_back(scl::CGridIconInfo{"money-01", nullptr, CStringUtf8()});
        else if (t->m_moneyType == 'f')
            icons.push_back(scl::CGridIconInfo{"money-02", nullptr, CStringUtf8()});
    }
    return icons;
}

void CMyTournamentsDialogBase::gridRowColIconInfo(scl::CGrid*, int row, const CStringUtf8& columnId,
                                                  scl::CGridIconInfo& info)
{
    if (columnId != "style" || info.id != "label")
        return;
    const utils::CRecordStyle* style = rowStyle(row);
    if (style == nullptr || style->label.empty() || m_tournamentLabel.image.isEmpty())
        return;
    // Each call draws its text into a picture of its own. Drawing into the cached one would leave
    // one row's label under that of the next row with the same colour.
    auto picture = std::make_shared<scl::CImage>();
    // A colour that is not set, or that equals the base colour, needs no tinting, and the skin's
    // picture is used as it is.
    if (colourSet(style->backgroundColor) && style->backgroundColor != m_tournamentLabel.baseColor.value)
    {
        const std::string key = scl::CColor::toHexString(scl::CColor(style->backgroundColor), true).c_str();
        // A colour asked for the first time makes an empty entry. The reference then fills it in
        // place, so tinting is done once per colour until the label is loaded again.
        std::shared_ptr<scl::CImage>& tinted = m_labelImageCache[key];
        if (!tinted)
        {
            // The label's shades of the base colour all take the style's colour.
            scl::CImage source = m_tournamentLabel.image;
            tinted = std::make_shared<scl::CImage>(scl::CImage::tinted(
                source, m_tournamentLabel.baseColor, scl::CColor(style->backgroundColor), false));
        }
        *picture = *tinted;
    }
    else
    {
        *picture = m_tournamentLabel.image;
    }
    scl::CGraphicsText text(style->label, m_tournamentLabel.position);
    text.setFont(m_tournamentLabel.font);
    text.drawText(*picture);
    info.image = picture;
}

void CMyTournamentsDialogBase::gridBeginUpdate(scl::CGrid*)
{
    // The cells are about to change, so the buttons in them go first; gridEndUpdate() makes new
    // ones for the rows as they are then.
    freeRowButtons();
}

void CMyTournamentsDialogBase::gridEndUpdate(scl::CGrid*)
{
    rebuildRowButtons();
}

void CMyTournamentsDialogBase::freeRowButtons()
{
    // The buttons go before the containers that hold them in the cells.
    for (auto& b : m_rowUnregisterButtons)
        if (scl::WIN(b.get())->isWindow())
            scl::WIN(b.get())->destroyWindow();
    m_rowUnregisterButtons.clear();
    // A QPointer turns null when Qt has already deleted the widget, for instance along with its
    // grid, and deleting null does nothing, so no container is deleted twice.
    for (QPointer<QWidget>& container : m_cellContainers)
        delete container.data();
    m_cellContainers.clear();
}

void CMyTournamentsDialogBase::rebuildRowButtons()
{
    // Starting from nothing lets this run any number of times, and it means the early returns
    // below leave no stale buttons behind.
    freeRowButtons();
    if (!isWindow() || !m_grid->isWindow() || m_grid->findColumn("unregister-button") < 0 ||
        m_tournamentsList.FltCount() == 0)
        return;
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath() + "/btn-unregister";
    if (!loader.hasNode(path))
        return;
    try
    {
        for (size_t row = 0; row < m_tournamentsList.FltCount(); ++row)
        {
            std::unique_ptr<scl::IButton> button(scl::IButton::createInstance(0, this));
            loader.loadButton(this, kRowUnregisterId, path, kMyRowButtonStyle, CStringUtf8(), *button);
            scl::CTRL(button.get())
                ->setToolTip(gui::CSkinLS::getText("dlg.unregister-from-tournaments.btn-unregister.tooltip"));
            if (QWidget* container = placeInGridCell(*m_grid, static_cast<int>(row), "unregister-button",
                                                     *scl::WIN(button.get())))
                m_cellContainers.emplace_back(container);
            // Kept even when no container was made, so that a button's index stays equal to its
            // row; unregisterOne() relies on that. If a later row throws, the buttons stored so
            // far still match their rows.
            m_rowUnregisterButtons.push_back(std::move(button));
        }
    }
    catch (const std::exception&)
    {
        // The rows show without their buttons.
    }
}

// --- details and unregistering -------------------------------------------------------------------

void CMyTournamentsDialogBase::onTimerFired(scl::CTimer* timer)
{
    // Timers other than the details one belong to the base class.
    if (timer == nullptr || timer->id() != detailsTimerId())
    {
        gui::CWidgetPokerDialog::onTimerFired(timer);
        return;
    }
    killTimer(detailsTimerId());
    // The selection is read again now, since the list may have changed during the delay; without a
    // selected row nothing is requested.
    if (const Poker::CTournamentInfo* t = selectedTournament())
    {
        // The details panel shows what the replies bring: the lobby information and the prize table.
        IMyTournamentsServices& services = myTournamentsServices();
        services.requestLobbyTournamentInfo(t->m_id, static_cast<const void*>(this));
        services.requestTournamentPrizeDistribution(t->m_id, static_cast<const void*>(this));
    }
}

void CMyTournamentsDialogBase::buttonClicked(scl::IButton* button)
{
    // A null button becomes -1 and ends in the default case, so the cases below can use the
    // pointer freely.
    switch (button ? scl::WIN(button)->ctrlID() : -1)
    {
    case 0:
    case 7:
        // The button's id becomes the dialog's result. When that is the derived form's
        // unregisterAllResult(), formMayClose() looks at the check box.
        closeDialog(scl::WIN(button)->ctrlID());
        return;
    case kRowUnregisterId:
    case kDetailsUnregisterId:
        unregisterOne(button);
        return;
    case kDetailsLobbyId:
        openSelectedLobby();
        return;
    default:
        return;
    }
}

void CMyTournamentsDialogBase::unregisterOne(scl::IButton* button)
{
    IMyTournamentsServices& services = myTournamentsServices();
    // The details button acts on the tournament in the panel, not on a grid row, so it is handled
    // before the search through the row buttons.
    if (scl::WIN(button)->ctrlID() == kDetailsUnregisterId)
    {
        // The details panel's button: the tournament it shows, while the store still has it.
        if (m_detailsTournamentId != 0 &&
            services.tournamentInfo(m_detailsTournamentId).m_id == m_detailsTournamentId)
            unregisterEntries(m_detailsTournamentId, false);
        return;
    }
    // All row buttons share one id, so only the address tells which was clicked, and its index in
    // the vector is the row.
    const auto found =
        std::find_if(m_rowUnregisterButtons.begin(), m_rowUnregisterButtons.end(),
                     [button](const std::unique_ptr<scl::IButton>& b) { return b.get() == button; });
    if (found == m_rowUnregisterButtons.end())
        return;
    const int row = static_cast<int>(found - m_rowUnregisterButtons.begin());
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournamentsList, row);
    if (t == nullptr || t->m_id == 0)
        return;
    // The tournament pointer leads into the list, so the id is copied before the selection change
    // runs other code.
    const uint32_t id = t->m_id;
    if (m_grid->isWindow())
    {
        const int previous = m_grid->selectedRow();
        m_grid->selectRow(row);
        gridSelChanged(m_grid.get(), row, previous);
    }
    unregisterEntries(id, false);
}

void CMyTournamentsDialogBase::unregisterEntries(uint32_t tournamentId, bool batch)
{
    IMyTournamentsServices& services = myTournamentsServices();
    size_t entries = services.countMyTournamentEntries(tournamentId);
    // A registration the store knows no entries of yet still holds the first one.
    const int row = m_tournamentsList.IndexOfId(tournamentId);
    // AllAt() takes an index into the whole list, which is what IndexOfId() gives, not a displayed
    // row.
    if (entries == 0 && row >= 0 && m_tournamentsList.AllAt(size_t(row)).m_playerRegistered)
        entries = 1;
    // The test comes before the decrement, so three entries are sent as 2, 1, 0, and with none the
    // loop does not run, although size_t cannot go below 0.
    for (size_t i = entries; i-- > 0;)
    {
        // Noted before the request is sent, so that even a reply arriving during the call would
        // find its entry.
        if (batch)
            m_pendingUnregistrations[tournamentId].push_back(static_cast<int>(i));
        services.requestUnregisterInTournament(tournamentId, static_cast<uint32_t>(i),
                                               static_cast<const void*>(this));
    }
}

bool CMyTournamentsDialogBase::formMayClose()
{
    // The form closes freely unless the result is the one for unregistering, the box exists and is
    // checked, and there is something listed.
    if (modalResult() != unregisterAllResult() || !scl::WIN(m_unregisterAllCheckBox.get())->isWindow() ||
        !m_unregisterAllCheckBox->checkState() || m_tournamentsList.FltCount() == 0)
        return true;
    // A batch waiting for its replies, or the question already up, is not started twice.
    if (!m_pendingUnregistrations.empty() || m_questionOpen)
        return false;
    m_unregisterFailed = false;
    m_questionOpen = true;
    // Asked once the close has been refused: a box run inside the close itself would not show.
    QPointer<QObject> guard(qObject());
    // The form stays open whatever the answer, and the answer comes later through the callback. By
    // then the form may be gone, so the guard is tested before any member is touched.
    askQuestion(
        gui::CSkinLS::getText("dlg.unregister-from-tournaments.unregister-from-all-tournaments-confirmation"),
        unregisterAllCaption(),
        [this, guard](int answer, bool)
        {
            if (guard.isNull())
                return;
            m_questionOpen = false;
            // Answers 5 and 1 start the batch. After any other the form stays open with the box
            // still checked, and the next close asks again.
            if (answer == 5 || answer == 1)
                unregisterAll();
        });
    return false;
}

void CMyTournamentsDialogBase::unregisterAll()
{
    // The ids are copied first, so the loop that sends the requests does not depend on the list
    // staying unchanged.
    std::vector<uint32_t> ids;
    for (size_t row = 0; row < m_tournamentsList.FltCount(); ++row)
        ids.push_back(m_tournamentsList.FltAt(row).m_id);
    for (uint32_t id : ids)
        unregisterEntries(id, true);
    if (m_pendingUnregistrations.empty())
    {
        // No entry was left to unregister: nothing will answer, the form goes at once.
        m_unregisterAllCheckBox->setCheckState(false, false);
        // With the box cleared, formMayClose() lets this second close through instead of asking
        // again.
        closeDialog(unregisterAllResult());
    }
}

void CMyTournamentsDialogBase::onUnregisterReply(const Poker::CMessage& reply, const Poker::CMessage& request)
{
    const bool failed = reply.get<int>("resultCode") != 0;
    // The reply itself only tells success or failure here; which entry it settles is read from the
    // request it answers.
    const uint32_t tournamentId = request.get<unsigned int>("tournamentId");
    const int entry = static_cast<int>(request.get<unsigned int>("playerEntryIdx"));
    bool batchReply = false;
    const auto pending = m_pendingUnregistrations.find(tournamentId);
    if (pending != m_pendingUnregistrations.end())
    {
        // Each reply settles its own entry; a failure stays noted until the batch ends.
        std::vector<int>& entries = pending->second;
        // With 2, 1, 0 pending for a tournament, the reply for 2 leaves 1, 0. An entry not found
        // belongs to a single unregistration and does not count towards the batch.
        const auto it = std::find(entries.begin(), entries.end(), entry);
        if (it != entries.end())
        {
            batchReply = true;
            entries.erase(it);
            if (failed)
                m_unregisterFailed = true;
            // A tournament with nothing left is removed at once, so an empty map means that the
            // whole batch is settled.
            if (entries.empty())
                m_pendingUnregistrations.erase(pending);
        }
    }
    // While a batch runs the list is not requested again after each reply; one refresh follows the
    // last.
    if (!m_pendingUnregistrations.empty())
        return;
    IMyTournamentsServices& services = myTournamentsServices();
    services.requestPlayerTournaments(services.playerId(), static_cast<const void*>(this));
    services.requestTournamentsList(kMyAllTypes, static_cast<const void*>(this));
    // A single unregistration ends with the refresh and leaves the form open.
    if (!batchReply)
        return;
    // One warning covers however many entries failed. The form stays open, and the refreshed list
    // shows what is still registered.
    if (m_unregisterFailed)
    {
        m_unregisterFailed = false;
        showWarning(
            gui::CSkinLS::getText("dlg.unregister-from-tournaments.unregister-from-all-tournaments-failed"),
            unregisterAllCaption());
        return;
    }
    // The batch is done: the form closes past its own check.
    if (scl::WIN(m_unregisterAllCheckBox.get())->isWindow())
        m_unregisterAllCheckBox->setCheckState(false, false);
    closeDialog(unregisterAllResult());
}

void CMyTournamentsDialogBase::onRequestFailed(const cdm::CNotification* notification)
{
    const Poker::CMessage* reply = notification ? notification->message() : nullptr;
    const Poker::CMessage* request = notification ? notification->secondMessage() : nullptr;
    // A failure for a tournament that still has batch entries pending gets no message box of its
    // own, because onUnregisterReply() notes it and warns once at the end.
    if (request != nullptr && request->typeId() == kMyUnregisterRequest && reply != nullptr &&
        reply->typeId() == kMyResult && reply->get<int>("resultCode") != 0 &&
        m_pendingUnregistrations.count(request->get<unsigned int>("tournamentId")) != 0)
        return;
    const CStringUtf8 text =
        reply != nullptr && reply->typeId() == kMyResult ? reply->get<CStringUtf8>("text") : CStringUtf8();
    showError(gui::CSkinLS::getText(text), gui::CSkinLS::getText("common-string.server"));
}

// --- notifications -------------------------------------------------------------------------------

void CMyTournamentsDialogBase::onPlayerTournamentsReceived()
{
    fillList();
}

void CMyTournamentsDialogBase::onLobbyTournamentInfo(const Poker::CMessage& message)
{
    const Poker::CTournamentInfo* t = selectedTournament();
    // A reply can arrive after the selection has moved on; one for another tournament is ignored.
    if (t == nullptr || message.get<Poker::CTournamentInfoEx>("info").m_id != t->m_id)
        return;
    refreshGridRows(*m_grid);
    if (hasDeferredAction())
        runDeferredAction();
}

void CMyTournamentsDialogBase::queueNotification(const cdm::CNotification* notification)
{
    // Handling a notification can close the form and delete it, and the guard notices that.
    // Without a window the guard is null from the start, so hadWindow is needed to tell the two
    // cases apart.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const Poker::CMessage* message = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    IMyTournamentsServices& services = myTournamentsServices();
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
    case cdm::CNotification::ntTournamentsListUpdated:
        fillList();
        break;
    case cdm::CNotification::ntPlayerTournamentsUpdated:
        // Updates of other players' tournaments do not concern this list.
        if (services.isLoggedIn() && notification->getObjectId() == services.playerId())
            onPlayerTournamentsReceived();
        break;
    case cdm::CNotification::ntAuthorizationStateUpdated:
        if (services.isLoggedIn())
        {
            // A request already on its way will bring the list, so no second one is sent after
            // logging in.
            if (!services.hasPendingRequest(kMyPlayerTournamentsRequest))
                services.requestPlayerTournaments(services.playerId(), static_cast<const void*>(this));
        }
        else
        {
            // After logging out the rows are emptied at once, without waiting for any reply.
            m_tournamentsList.Clear();
            refreshGridRows(*m_grid);
            EnableControls();
        }
        break;
    case cdm::CNotification::ntMessage:
        if (message != nullptr && message->typeId() == kMyLobbyInfo)
            onLobbyTournamentInfo(*message);
        break;
    case cdm::CNotification::ntResponse:
        // Only replies to this form's own requests count, since other forms can unregister too.
        // The pointer is cast from the same class as when sending; with several base classes, a
        // cast from another of them could give a different address.
        if (notification->requester() == static_cast<const void*>(this) && request != nullptr &&
            request->typeId() == kMyUnregisterRequest && message != nullptr && message->typeId() == kMyResult)
            onUnregisterReply(*message, *request);
        break;
    default:
        break;
    }
    // Once the object is deleted even isWindow() must not be called, so this check comes before
    // anything that uses a member.
    if (hadWindow && guard.isNull())
        return;
    // The base class gets the notification last, and only while the form still has its window.
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
