/*
 * Presents a set of game tables as rows of a touch list and keeps the rows in step with table
 * notifications. loadListSkin sets up the header, pictures, list and info bar; the list then calls
 * back for its row count and cell data, which fillRow composes using iconStrip and drawBuyIn. A
 * click is posted on to openTableAtRow. Row numbers are positions in the filtered order of
 * m_tables, so rowCount and FltAt belong together, and code that changes m_tables must call
 * refreshRows afterwards. Icons, pictures and colours read from the skin are shared by the drawing
 * methods.
 */
#include "forms/tournamentlobby/itableslistpanelbase.h"

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/stores/ctablesstore.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "forms/formsappservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/sclscaling.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/tableslistpresentationmanager.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlElemList;

namespace
{

lum::base::logging::CLogger s_tablesPanelLogger("Forms.TablesList");

constexpr uint32_t kFlagProtect = 0x1;
// Three bits in one mask: a bitwise test with it succeeds when at least one of them is set, so
// they share a single icon.
constexpr uint32_t kFlagJackpots = 0x8 | 0x800 | 0x1000;
constexpr uint32_t kFlagRakeFree = 0x10;
constexpr uint32_t kFlagAnonymous = 0x40;
constexpr uint32_t kFlagFastFold = 0x100;
constexpr uint32_t kFlagAllIn = 0x400;
constexpr uint32_t kFlagAnteOnly = 0x2000;
// Fast-fold entries looked at for an open window; the count comes from the server.
constexpr uint64_t kMaxEntriesLooked = 255;

bool isOneOf(int value, const char* letters)
{
    // The range check matters because strchr also matches the terminating zero, so a value of 0
    // would otherwise count as found. Values of 128 and above are refused before strchr narrows
    // them to a char. For example, 76 is 'L' and is found in "FILMNU".
    return value > 0 && value < 128 && std::strchr(letters, value) != nullptr;
}

// Open-face and other Chinese games, whose stake is a unit cost.
bool isChineseGame(int gameType)
{
    return isOneOf(gameType, "FILMNU");
}

// Pairs of column id and text id, searched in order by columnTitle. An id without a pair here gets
// an empty title.
const char* const kColumnTitles[][2] = {
    {"name", "dlg.mainlobby.game-tables-grid.hdr.name"},
    {"game", "dlg.mainlobby.game-tables-grid.hdr.game"},
    {"pot", "dlg.mainlobby.game-tables-grid.hdr.pot"},
    {"game-pot", "dlg.mainlobby.game-tables-grid.hdr.game-pot"},
    {"money", "dlg.mainlobby.game-tables-grid.hdr.money"},
    {"stakes", "dlg.mainlobby.game-tables-grid.hdr.stakes"},
    {"players", "dlg.mainlobby.game-tables-grid.hdr.players"},
    {"hhr", "dlg.mainlobby.game-tables-grid.hdr.hhr"},
    {"avg-pot", "dlg.mainlobby.game-tables-grid.hdr.avg-pot"},
    {"start", "dlg.mainlobby.game-tables-grid.hdr.start"},
    {"time-to-end", "dlg.mainlobby.game-tables-grid.hdr.time-to-end"},
    {"scoringMethod", "dlg.mainlobby.game-tables-chinese-grid.hdr.scoringMethod"},
    {"unit-cost", "dlg.mainlobby.game-tables-chinese-grid.hdr.unit-cost"},
    {"unit-limit", "dlg.mainlobby.game-tables-chinese-grid.hdr.unit-limit"},
    {"speed", "dlg.mainlobby.tournament-info-list.speed"},
    {"id", "dlg.tournament-lobby.lsttables.hdr.id"},
    {"min_cash", "dlg.tournament-lobby.lsttables.hdr.min_cash"},
    {"max_cash", "dlg.tournament-lobby.lsttables.hdr.max_cash"},
    {"avg_cash", "dlg.tournament-lobby.lsttables.hdr.avg_cash"},
};

} // namespace

// The list is given this object as its event receiver, so its row and cell requests arrive at the
// listView methods below.
ITablesListPanelBase::ITablesListPanelBase(int subsystem, cdm::IClientSessionState* dataModel,
                                           cc::CNotificationPump* pump)
    : m_infoBar(scl::IStatic::createInstance(subsystem, nullptr)),
      m_infoLabel(scl::IStatic::createInstance(subsystem, nullptr)),
      m_list(scl::ITouchedListView::createInstance(subsystem, this, false)), m_dataModel(dataModel),
      m_pump(pump)
{
}

ITablesListPanelBase::~ITablesListPanelBase() = default;

IItemsListHeaderPanel* ITablesListPanelBase::header() const
{
    // Null both before the header is made and when the skin has none, so callers must test it.
    return dynamic_cast<IItemsListHeaderPanel*>(m_headerPanel);
}

// ---- columns and sorting

CStringUtf8 ITablesListPanelBase::columnTitle(const CStringUtf8& column)
{
    for (const auto& entry : kColumnTitles)
        if (column == entry[0])
            return listDialog().getText(entry[1]);
    return CStringUtf8();
}

void ITablesListPanelBase::sortableColumns(std::vector<CStringUtf8>& columns)
{
    // Game type 0 means the list is not tied to one game, and the ordinary stakes columns are
    // used.
    const bool chinese = listGameType() != 0 && isChineseGame(listGameType());
    const bool money = hasMoneyColumn();
    const bool pot = hasPotColumn();
    columns.push_back("name");
    columns.push_back(chinese ? "unit-cost" : "stakes");
    columns.push_back("avg-pot");
    if (money)
        columns.push_back("money");
    // Speed takes the place of money, and only for lists that show a pot.
    if (!money && pot)
        columns.push_back("speed");
    columns.push_back("game");
    // Of the Chinese games only 'N' passes hasPotColumn, so it alone gets scoringMethod. With type
    // 'F' and a money column the result is name, unit-cost, avg-pot, money, game, then hhr where
    // allowed, and players.
    if (pot)
        columns.push_back(chinese ? "scoringMethod" : "pot");
    // Hands per hour is offered under the same conditions in which fillRow prints it, so users
    // cannot sort by a figure that the rows leave out.
    if (!showsPlayersOnly() && m_buyInImages.isEmpty())
        columns.push_back("hhr");
    columns.push_back("players");
}

void ITablesListPanelBase::sortItems(const CStringUtf8& column, bool ascending)
{
    // The comparer receives the address of this string, so the string has to live until Sort has
    // finished.
    const CStringUtf8 key = column;
    const utils::TablesListPresentationManagerItemField compare(&key, ascending, &listDialog());
    m_tables.Sort(compare);
    refreshRows();
}

bool ITablesListPanelBase::hasPotColumn()
{
    const int gameType = listGameType();
    // A list of mixed games keeps the column. The letters differ from isChineseGame: '#' is added
    // and 'N' is missing, so the two tests are not interchangeable.
    return gameType == 0 || !isOneOf(gameType, "#FILMU");
}

int ITablesListPanelBase::rowCount()
{
    // Counts the tables that pass the filter, not everything stored in m_tables.
    return static_cast<int>(m_tables.FltCount());
}

CStringUtf8 ITablesListPanelBase::infoText()
{
    return formatPlaceholders(listDialog().getText("dlg.mainlobby.lbltableslist"), rowCount());
}

void ITablesListPanelBase::updateInfoLabel()
{
    if (m_infoLabel && scl::WIN(m_infoLabel.get())->isWindow())
        scl::WIN(m_infoLabel.get())->setText(infoText());
}

void ITablesListPanelBase::refreshRows()
{
    // Data may change before the list window is made or after it is destroyed; the repaint is
    // skipped then.
    if (m_list && scl::WIN(m_list.get())->isWindow())
        m_list->updateAllRows();
}

// ---- list events

int ITablesListPanelBase::listViewRowCount(scl::ITouchedListView* /*view*/)
{
    return rowCount();
}

void ITablesListPanelBase::listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                                            scl::CTouchedListViewCellData& data)
{
    fillRow(view, row, col, selected, data);
}

void ITablesListPanelBase::listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                                               const scl::CPoint& point)
{
    rowClicked(view, row, col, point);
}

void ITablesListPanelBase::rowClicked(scl::ITouchedListView* list, int row, int /*column*/,
                                      const scl::CPoint& /*point*/)
{
    if (list)
        list->clearSelectionAnimated();
    // Opening is posted rather than done inside the list's own click handler. The list can shrink
    // in between, which is why openTableAtRow checks the row again.
    listDialog().postCall([this, row] { openTableAtRow(row); }, true);
}

void ITablesListPanelBase::openTableAtRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // A copy, so the record passed to the dialog below does not depend on m_tables staying
    // unchanged during the calls.
    const Poker::CTableInfo table = m_tables.FltAt(static_cast<size_t>(row));
    gui::IPokerDialog& dialog = listDialog();
    IFormsAppServices* services = formsAppServices();
    // A fast-fold table needs a logged-in session, and a missing data model counts as not logged
    // in. The table is not opened on this pass.
    if ((table.m_flags & kFlagFastFold) && !(m_dataModel && m_dataModel->isAuthorized()))
    {
        // The retry is stored only if the login dialog was shown. It starts again from the row
        // number, so the bounds and the login state are both checked anew.
        if (services && services->showLoginDialog(&dialog))
            dialog.setDeferredAction([this, row] { openTableAtRow(row); });
        return;
    }
    if (services)
        services->requestTableDlgShow(table, 0, &dialog, true);
}

// ---- rows

scl::CImage ITablesListPanelBase::iconStrip(const Poker::CTableInfo& r) const
{
    std::vector<scl::CImage*> taken;
    // Adds an icon when its condition holds and the skin supplied a picture for that id; a missing
    // picture leaves no gap. The order of the calls below is the order of the icons from left to
    // right.
    const auto take = [&](const char* id, bool condition)
    {
        if (!condition)
            return;
        const auto it = m_icons.find(id);
        if (it != m_icons.end() && it->second)
            taken.push_back(it->second.get());
    };
    take("allin", r.m_flags & kFlagAllIn);
    take("fastfold", r.m_flags & kFlagFastFold);
    take("protect", r.m_flags & kFlagProtect);
    take("jackpot", r.m_flags & kFlagJackpots);
    take("anonymous", r.m_flags & kFlagAnonymous);
    // An underscore stands for no run-it-twice mode; other values show the icon.
    take("run-it-twice", r.m_runItTwiceMode != '_');
    take("rake-free", r.m_flags & kFlagRakeFree);
    take("ante", r.m_ante > 0);
    take("ante-only", r.m_flags & kFlagAnteOnly);
    // The empty image tells fillRow to fall back to the seat thumbnail. It also keeps taken.size()
    // - 1 below from wrapping around.
    if (taken.empty())
        return scl::CImage();
    // One gap fewer than there are icons: three icons 16 wide with a gap of 5 give 10 + 48 = 58.
    int width = m_spaceBetweenIcons * static_cast<int>(taken.size() - 1);
    int height = 0;
    for (const scl::CImage* icon : taken)
    {
        width += icon->width();
        height = std::max(height, icon->height());
    }
    // Painted at the finest density among the icons.
    qreal ratio = 1.0;
    for (scl::CImage* icon : taken)
        ratio = std::max(ratio, icon->qPixmap().devicePixelRatio());
    // The canvas is sized in device pixels and rounded up so that no edge is cut: a width of 58 at
    // ratio 1.5 makes 87 pixels. Once the ratio is set on the canvas, painting uses logical
    // coordinates again.
    QImage canvas(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    // A new QImage has undefined pixels, so it must be cleared before the icons are painted with
    // gaps between them.
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is turned into a pixmap; an image
        // should not be read while a painter is still active on it.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        int x = 0;
        for (scl::CImage* icon : taken)
        {
            // Lower icons are centred vertically: in a strip 20 high, an icon 16 high starts at 2.
            painter.drawPixmap(QRect(x, (height - icon->height()) / 2, icon->width(), icon->height()),
                               icon->qPixmap());
            x += icon->width() + m_spaceBetweenIcons;
        }
    }
    scl::CImage strip;
    strip.setPixmap(QPixmap::fromImage(canvas));
    return strip;
}

void ITablesListPanelBase::fillRow(scl::ITouchedListView* list, int row, int /*column*/, bool selected,
                                   scl::CTouchedListViewCellData& cell)
{
    // The row can be out of date if the tables changed after the list asked, so it is checked
    // before FltAt; the cell is then left as it came.
    if (list != m_list.get() || row < 0 || row >= rowCount())
        return;
    const Poker::CTableInfo& r = m_tables.FltAt(static_cast<size_t>(row));
    gui::IPokerDialog& skin = listDialog();
    const scl::CTouchedListViewCellDesc& desc = m_list->cellDesc(CStringUtf8());
    // Cell text comes from the same presentation class that sortItems compares with, here
    // converted to a string for one column of this row.
    const auto field = [&](const char* column)
    {
        const CStringUtf8 id(column);
        return CStringUtf8(utils::TablesListPresentationManagerItemField(&r, &id, &skin));
    };

    // 1. An open window marks the name; the server's style is not applied then.
    bool windowOpen = false;
    if (IFormsAppServices* services = formsAppServices())
    {
        const bool fastFold = (r.m_flags & kFlagFastFold) != 0;
        // Without fast fold every entry has the same id: one look is enough.
        const uint64_t entries = fastFold ? std::min<uint64_t>(r.m_ffMaxEntries, kMaxEntriesLooked)
                                          : std::min<uint64_t>(r.m_ffMaxEntries, 1);
        // Each fast-fold entry has its own dialog id, so they are tried in turn until one window
        // is found. With 3 entries the numbers 0, 1 and 2 are tried; a count of 1000 stops after
        // 255.
        for (uint64_t j = 0; j < entries && !windowOpen; ++j)
            windowOpen = services->hasTableWindow(makeTableDialogId(fastFold, r.m_tableId, uint32_t(j)));
    }
    if (windowOpen)
        cell.leftTextColor = m_activatedItemColor;

    // 2. The server's style.
    bool styleSetColours = false;
    // An open or selected row keeps its own look, so the style lookup is skipped for both.
    if (!windowOpen && !selected)
    {
        const utils::CRecordStyle* style = m_tables.styleOf(r.m_tableId);
        if (style && style->valid)
        {
            // A colour counts as set only if its top byte is not zero: 0xFFFF0000 is applied,
            // while 0x00FF0000 is ignored. The background below follows the same rule.
            if (style->textColor > 0xFFFFFFu)
            {
                cell.leftTextColor = cell.leftSubTextColor = cell.rightTextColor = cell.rightSubTextColor =
                    scl::CColor(style->textColor);
                styleSetColours = true;
            }
            if (style->backgroundColor > 0xFFFFFFu)
            {
                // A cell with a background picture gets a plain picture of the same size in the
                // style's colour; one without it simply takes the colour.
                if (!desc.background.isEmpty())
                    cell.backgroundImage =
                        scl::CImage(desc.background.cellWidth(), desc.background.cellHeight(),
                                    scl::CColor(style->backgroundColor));
                else
                    cell.backgroundColor = scl::CColor(style->backgroundColor);
            }
        }
    }

    // 3-4. Feature icons, else the thumbnail by seat count (2 to 10 seats only).
    if (!m_icons.empty())
        cell.leftImage = iconStrip(r);
    // Row 0 of the matrix is for two seats, so a table for nine uses row 7. The test for at least
    // two seats comes before the subtraction, which could otherwise wrap or go negative.
    if (cell.leftImage.isEmpty() && !m_tableThumbs.isEmpty() && r.m_seats >= 2 &&
        r.m_seats - 2 < static_cast<uint64_t>(m_tableThumbs.rows()))
        cell.leftImage = m_tableThumbs.cell(0, static_cast<int>(r.m_seats - 2));

    // 5-6. Name, stakes and average pot; a rummy table what it plays for (its cell names it), no pot.
    cell.leftText = r.m_name;
    // These three game types get a subtitle of stakes alone, and lose the pot in the right-hand
    // text even if the list has a pot column.
    const bool rummy = r.m_gameType == 'A' || r.m_gameType == 'V' || r.m_gameType == 'W';
    cell.leftSubText =
        rummy
            ? field("stakes")
            : formatPlaceholders("%1: %2, %3: %4", skin.getText("dlg.mainlobby.game-tables-grid.hdr.stakes"),
                                 field("stakes"), skin.getText("dlg.mainlobby.game-tables-grid.hdr.avg-pot"),
                                 utils::formatFunds(r.m_avgPot, r.m_moneyType, true, true, false));

    // 7. Speed, money, game and pot.
    const CStringUtf8 speedCaption = skin.getText("dlg.mainlobby.tournament-info-list.speed");
    const CStringUtf8 speedName = Poker::gameSpeedConverter().findByValue(r.m_speed).text;
    const CStringUtf8 moneyName = Poker::moneyTypeConverter().findByValue(r.m_moneyType).text;
    const bool money = hasMoneyColumn();
    const bool pot = hasPotColumn() && !rummy;
    // The four forms differ in whether money and pot appear. The placeholders are positional, so a
    // changed format needs its arguments changed with it.
    if (money && pot)
        cell.rightText = formatPlaceholders("%1: %2, %3, %4 %5", speedCaption, speedName, moneyName,
                                            field("game"), field("pot"));
    else if (money)
        cell.rightText =
            formatPlaceholders("%1: %2, %3, %4", speedCaption, speedName, moneyName, field("game"));
    else if (pot)
        cell.rightText =
            formatPlaceholders("%1: %2, %3 %4", speedCaption, speedName, field("game"), field("pot"));
    else
        cell.rightText = formatPlaceholders("%1: %2, %3", speedCaption, speedName, field("game"));

    // 8. The buy-in of a cash table.
    if (r.m_tour == 0)
    {
        if (m_buyInImages.isEmpty())
        {
            const CStringUtf8 buyInId = "dlg.mainlobby.game-tables-grid.hdr.buy-in";
            // Without the text in the skin, or for a Chinese game, the right-hand text stays as
            // composed above.
            if (!isChineseGame(r.m_gameType) && skin.hasText(buyInId))
                cell.rightText =
                    formatPlaceholders("%1: %2, %3", skin.getText(buyInId), field("buy-in"), cell.rightText);
        }
        else
            drawBuyIn(cell, r, selected, styleSetColours);
    }

    // 9. Players and hands per hour.
    if (!m_buyInImages.isEmpty())
        cell.rightSubText = field("players");
    else if (showsPlayersOnly())
        cell.rightSubText = cell.rightSubText.empty()
                                ? formatPlaceholders("%1", field("players"))
                                : formatPlaceholders("%1: %2", cell.rightSubText, field("players"));
    else
    {
        // Replaces whatever the right subtitle held, unlike the players-only branch above, which
        // uses text already there as its caption.
        cell.rightSubText =
            formatPlaceholders("%1: %2, %3: %4", skin.getText("dlg.mainlobby.game-tables-grid.hdr.hhr"),
                               CStringUtf8::fromUInt32(r.m_hhr),
                               skin.getText("dlg.mainlobby.game-tables-grid.hdr.players"), field("players"));
        const CStringUtf8 allInId = "dlg.mainlobby.game-tables-grid.hdr.allin";
        // The all-in text is appended to the finished right-hand line, with a comma only when
        // something precedes it. The flag's icon is handled separately in iconStrip.
        if ((r.m_flags & kFlagAllIn) && skin.hasText(allInId))
            cell.rightText = formatPlaceholders("%1%2%3", cell.rightText, cell.rightText.empty() ? "" : ", ",
                                                skin.getText(allInId));
    }
}

void ITablesListPanelBase::drawBuyIn(scl::CTouchedListViewCellData& cell, const Poker::CTableInfo& table,
                                     bool selected, bool styleSetColours)
{
    if (m_buyInImages.isEmpty())
        return;
    // The second picture is for selected rows; a skin with a single row uses the first for both
    // states.
    cell.rightImage = m_buyInImages.cell(0, selected && m_buyInImages.rows() > 1 ? 1 : 0);
    const scl::CTouchedListViewCellDesc& desc = m_list->cellDesc(CStringUtf8());
    scl::CPosition rect = desc.rightImage.position;
    // A size of zero in the skin's cell description means the picture's own size is used.
    const int width = rect.width > 0 ? rect.width : cell.rightImage.width();
    const int height = rect.height > 0 ? rect.height : cell.rightImage.height();
    // The part's rectangle with its alignment, moved to the picture's origin.
    rect.width = width;
    rect.height = height;
    // Width and height are set first because the edges of an aligned rectangle depend on its size.
    // Subtracting the current edge brings it to 0: with a left edge of 12, x drops by 12, whatever
    // the alignment.
    rect.x -= rect.left();
    rect.y -= rect.top();
    gui::IPokerDialog& skin = listDialog();
    const CStringUtf8 id = "buy-in";
    const CStringUtf8 text =
        formatPlaceholders("%1%2", skin.getText("dlg.mainlobby.game-tables-grid.hdr.buy-in"),
                           CStringUtf8(utils::TablesListPresentationManagerItemField(&table, &id, &skin)));
    scl::CGraphicsText caption(text, rect);
    scl::CFont font = desc.rightImage.font;
    // The two cases do not meet, since fillRow applies a server style only to unselected rows. If
    // neither holds, the font keeps the colour from the skin.
    if (styleSetColours)
        font.setColor(cell.rightTextColor);
    else if (selected)
        font.setColor(desc.selectedTextColor);
    caption.setFont(font);
    caption.drawTextAt(cell.rightImage, rect);
}

// ---- skin

void ITablesListPanelBase::loadIcons()
{
    gui::IPokerDialog& dialog = listDialog();
    gui::CResLoader& loader = dialog.resLoader();
    // Reset before the early return below, so a skin without icons does not keep the previous
    // skin's pictures or gap.
    m_icons.clear();
    m_spaceBetweenIcons = 5;
    const CXmlElem node = loader.getNode(dialog.skinPath());
    const CXmlElem icons = node.findChild("icons");
    if (icons.isNull())
        return;
    if (icons.hasAttribute("space-between-icons"))
    {
        try
        {
            // A value that cannot be converted is logged and leaves the gap at 5, so a faulty
            // attribute does not stop the skin from loading.
            m_spaceBetweenIcons = static_cast<int>(icons.attribute("space-between-icons").value().toUInt32());
        }
        catch (const lum::base::EException& e)
        {
            LUM_LOG_ERROR(s_tablesPanelLogger,
                          CStringUtf8("Tables List: bad space-between-icons: ") + e.what());
        }
        scl::CScaling rule;
        // The gap is scaled horizontally like the rest of a resized skin, and this includes the 5
        // kept after a bad value. The default is left unscaled when the attribute is absent.
        if (loader.isScaled() && !icons.findChild("resize").isNull() &&
            gui::CResLoader::loadResizeRuleFromNode(icons, rule, "resize"))
            m_spaceBetweenIcons = scl::CScalingContext(loader.designSize(), loader.targetSize(), rule)
                                      .scaleX(m_spaceBetweenIcons);
    }
    CXmlElemList entries;
    icons.children("icon", entries);
    for (const CXmlElem& entry : entries)
    {
        // A missing "id" is an error of the skin: the null attribute throws.
        const CStringUtf8 id = entry.findAttribute("id").value();
        if (id.empty())
            continue;
        auto image = std::make_shared<scl::CImage>();
        // Only pictures that loaded are stored, and iconStrip skips ids it cannot find. A repeated
        // id replaces the earlier picture.
        if (loader.loadImageFromNode(entry, *image, CStringUtf8()))
            m_icons[std::string(id.c_str(), id.size())] = image;
    }
}

void ITablesListPanelBase::fitListToInfoBar()
{
    scl::IWindow* bar = scl::WIN(m_infoBar.get());
    if (!bar->isWindow())
        return;
    scl::IControl* list = scl::CTRL(m_list.get());
    scl::CPosition rect = list->position();
    // Both edges are read before anything is moved or destroyed, since each branch works from the
    // original layout.
    const int listTop = rect.top();
    const int barTop = scl::CTRL(m_infoBar.get())->position().top();
    if (hasInfoLabel())
    {
        // The list keeps its top and loses the distance between the two tops from its height. With
        // the list at 140 and the bar at 100, d is 40 and a height of 600 becomes 560.
        const int d = listTop - barTop;
        rect.height -= d;
        scl::CImageMatrix& images = m_list->images();
        if (!images.isEmpty() && d > 0)
        {
            scl::CImage first = images.cell(0, 0);
            // The background loses the same strip from its top: with d at 40, a picture 600 high
            // keeps rows 40 to 599. A picture no higher than d is left whole, as nothing would
            // remain of it.
            if (d < first.height())
            {
                scl::CImage part;
                first.drawTo(scl::CPosition(0, d, first.width(), first.height() - d), part,
                             scl::CPoint(0, 0));
                // The old matrix is cleared only once the cut picture is known to be usable.
                if (!part.isEmpty())
                {
                    images.clear();
                    images.loadImage(part, 1, 1);
                }
            }
        }
        list->setPosition(rect);
    }
    else
    {
        // Without a count label the bar is not needed, so the list moves up to the bar's former
        // top and keeps its height: from 140 to 100 in the same layout.
        bar->destroyWindow();
        rect.y += barTop - listTop;
        list->setPosition(rect);
    }
}

void ITablesListPanelBase::loadListSkin()
{
    gui::IPokerDialog& dialog = listDialog();
    gui::CResLoader& loader = dialog.resLoader();
    scl::IWindow* self = dialog.dialogWindow();
    const CStringUtf8 path = dialog.skinPath();

    // 2-3, 14. The header: made once, placed again at a reload.
    std::unique_ptr<IItemsListHeaderPanel> fresh(
        IItemsListHeaderPanel::create(self->subsystem(), m_dataModel, m_pump, this, path + "/header_panel"));
    // A new header is built at each load, because its own skin path tells whether this skin has a
    // header node.
    gui::IPokerPanel* freshPanel = fresh ? fresh->headerPanel() : nullptr;
    auto* freshDialog = dynamic_cast<gui::IPokerDialog*>(freshPanel);
    if (freshDialog && loader.hasNode(freshDialog->skinPath()))
    {
        if (!m_headerPanel)
        {
            fresh.release(); // createPanel owns it from here, also when it fails
            m_headerPanel = dialog.createPanel(
                self, [freshPanel] { return freshPanel; }, false, true);
        }
        else
            loader.loadControl(self, -1, 0, m_headerPanel);
        // Covers both the new header and the reloaded one; createPanel may have returned null.
        if (m_headerPanel)
            dynamic_cast<scl::IWindow*>(m_headerPanel)->showWindowImmediately(true);
    }
    else
        gui::IPokerDialog::destroyPanel(m_headerPanel);
    // On a reload the new header served just for the check and is destroyed here. After release()
    // this does nothing.
    fresh.reset();

    // 4-5. Thumbnails for 2 to 10 seats, buy-in pictures.
    m_tableThumbs.clear();
    loader.loadImageMatrix(path, m_tableThumbs, "table-thumb", CStringUtf8());
    // Nine rows cover 2 to 10 seats, the layout that fillRow indexes by seats - 2. Another count
    // throws and ends the load here, while a skin without thumbnails is accepted.
    if (!m_tableThumbs.isEmpty() && m_tableThumbs.rows() != 9)
        throw lum::base::ELogicError("Tables List: incorrect size of table icons matrix!");
    m_buyInImages.clear();
    loader.loadImageMatrix(path, m_buyInImages, "table-buy-in", CStringUtf8());

    // 6-8. Icons, the list and the colour of an open table's name.
    loadIcons();
    loader.loadTouchedListView(self, kListId, path + "/list", 0, *m_list);
    // Must follow the loading of the list, whose cell description supplies the default: the normal
    // colour of the name. The skin's activated-item node may override it below.
    m_activatedItemColor = m_list->cellDesc(CStringUtf8()).leftText.font.color();
    const CStringUtf8 activated = path + "/list/cell/activated-item";
    if (loader.hasNode(activated))
    {
        const CStringUtf8 colour = loader.getAttributeValue(activated, "color");
        if (!colour.empty())
            m_activatedItemColor = gui::parseColorValue(colour);
    }

    // 9. One background picture.
    scl::CImageMatrix& images = m_list->images();
    if (images.rows() >= 2)
    {
        // The first picture is copied out before the matrix is cleared. The fitting step and the
        // final background call both work with cell 0, 0.
        const scl::CImage first = images.cell(0, 0);
        images.clear();
        images.loadImage(first, 1, 1);
    }

    // 10-12. Info bar and count label, the list fitted under them.
    const CStringUtf8 barPath = "/" + infoBarPath();
    if (dialog.checkControlNode(barPath, scl::WIN(m_infoBar.get())))
        loader.loadStatic(self, -1, path + barPath, 0, CStringUtf8(), *m_infoBar);
    if (hasInfoLabel())
    {
        if (dialog.checkControlNode("/lbl-info", scl::WIN(m_infoLabel.get())))
            loader.loadStatic(self, -1, path + "/lbl-info", 0, CStringUtf8(), *m_infoLabel);
    }
    else if (scl::WIN(m_infoLabel.get())->isWindow())
        scl::WIN(m_infoLabel.get())->destroyWindow();
    // Needs the list and the bar at their freshly loaded positions, so it comes after both.
    fitListToInfoBar();

    // 13.
    m_list->setBackgroundImageCell(0, 0);
}

// Returns true on every path, whether or not the notification concerned this list.
bool ITablesListPanelBase::handleTableNotification(const cdm::CNotification* notification)
{
    if (notification->kind() == cdm::CNotification::ntMessage)
    {
        const Poker::CMessage* message = notification->message();
        if (!message || message->type().name() != "TableClosed" || m_tables.FltCount() == 0)
            return true;
        uint32_t tableId = 0;
        try
        {
            // A message without a usable id throws here; it is logged and the list stays
            // unchanged.
            tableId = message->get<unsigned int>("tableId");
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_tablesPanelLogger, CStringUtf8("TableClosed without a table id: ") + e.what());
            return true;
        }
        const int index = m_tables.IndexOfId(tableId);
        // Repaints only if the table was in the list and was really removed.
        if (index >= 0 && m_tables.RemoveAt(static_cast<size_t>(index)))
            refreshRows();
        return true;
    }
    if (notification->kind() == cdm::CNotification::ntTableUpdated)
    {
        const uint32_t id = notification->getObjectId();
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        const cdm::CTablesStore* store = sources ? sources->tablesStore() : nullptr;
        if (!store)
            return true;
        const Poker::CTableInfo table = store->getTableInfo(id);
        // A record with a different id means the store does not hold this table, so the existing
        // entry is kept.
        if (table.m_tableId != id)
            return true;
        const int index = m_tables.IndexOfId(id);
        if (index < 0)
            return true;
        // The record is replaced in place, so filter and sort order stay as they were even if the
        // changed values would now place the row elsewhere.
        m_tables.m_vInfo[static_cast<size_t>(index)] = table;
        const auto& order = m_tables.m_vOrder;
        // m_vOrder holds indexes into m_vInfo for the visible rows. With an order of 4, 0, 2, an
        // update of entry 2 repaints, while one of entry 3 changes the data without a repaint.
        if (std::find(order.begin(), order.end(), static_cast<size_t>(index)) != order.end())
            refreshRows();
    }
    return true;
}

void ITablesListPanelBase::destroyListControls()
{
    // Destroys the windows but keeps the objects, so loadListSkin can load them again. The header
    // panel is not touched here.
    for (scl::IWindow* control :
         {scl::WIN(m_infoBar.get()), scl::WIN(m_infoLabel.get()), scl::WIN(m_list.get())})
        if (control && control->isWindow())
            control->destroyWindow();
}

} // namespace Poker::forms
