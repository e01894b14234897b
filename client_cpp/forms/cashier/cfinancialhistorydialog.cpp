/*
 * Asks the room for the player's transactions of a period and shows the reply in a grid that can
 * be sorted and exported. The period is held as two text stamps, written by the period boxes and
 * date pickers, while the money types are read from their boxes at the moment of use. A request
 * names this dialog as its requester; the reply comes back later through the notification queue
 * and replaces the kept rows. Those rows are the state the grid callbacks, the sorting and the CSV
 * export share, so the export follows the order on screen. The skin must be loaded before the
 * first request, because the boxes and pickers it reads get their windows there.
 */
#include "forms/cashier/cfinancialhistorydialog.h"
#include "utils/widgetutils.h"

#include "cdm/cnotification.h"
#include "config/valueconverters.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/cashier/financialhistorylogic.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <cassert>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kHistoryButtonStyle = 9;
constexpr const char* kHistoryHeaderPrefix = "dlg.financial-history.lst-report.hdr.";
// These ids complete the title text ids of the CSV headings. Their order must match the order in
// which exportCsv fills a row, or headings and values drift apart.
const char* const kHistoryColumns[] = {"transaction_id", "date_time", "transaction_type", "amount",
                                       "comments"};
// The columns of free text: they wrap, the others take their widest text.
const std::vector<CStringUtf8> kWrappedHistoryColumns = {"transaction_type", "comments"};

// The value is looked up after hasValue has confirmed it, so a code the converter doesn't have
// reads as "unknown".
CStringUtf8 converterText(const Poker::CValueTextConverter& converter, int32_t value)
{
    return converter.hasValue(value) ? converter.findByValue(value).text : CStringUtf8("unknown");
}

// Local time, not UTC; exportCsv puts it in the place of a period end that has not come yet.
CStringUtf8 localNowText()
{
    return scl::fromQString(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

} // namespace

// The controls exist from here on, so their pointers can be used without null checks. Their
// windows come with the skin in LoadSkin, which is why other methods ask isWindow() first. Both
// amount colours are black until a skin names others.
CFinancialHistoryDialog::CFinancialHistoryDialog(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump)
    : CCashierDialog(dataModel, pump), m_negativeColor(0, 0, 0), m_positiveColor(0, 0, 0),
      m_stTitle(scl::IStatic::createInstance(0, nullptr)),
      m_stShowCurrency(scl::IStatic::createInstance(0, nullptr)),
      m_stFrom(scl::IStatic::createInstance(0, nullptr)), m_stTo(scl::IStatic::createInstance(0, nullptr)),
      m_dateFrom(scl::IDateTimePicker::createInstance(0, this, scl::IDateTimePicker::kDate)),
      m_dateTo(scl::IDateTimePicker::createInstance(0, this, scl::IDateTimePicker::kDate)),
      m_grid(std::make_unique<scl::CGrid>(this)), m_btnUpdate(scl::IButton::createInstance(0, this)),
      m_btnClose(scl::IButton::createInstance(0, this)), m_btnSave(scl::IButton::createInstance(0, this))
{
    // A box's index is also its offset from kFirstMoneyBoxId and its place in the services' list
    // of money types.
    for (int i = 0; i < kMoneyBoxes; ++i)
        m_moneyBoxes.emplace_back(scl::ICheckBox::createInstance(0, this));
    // Indexes 0 to 3 are today, week, month and range, in the order of their control ids.
    for (int i = 0; i < 4; ++i)
        m_periodBoxes.emplace_back(scl::ICheckBox::createInstance(0, this));
}

CFinancialHistoryDialog::~CFinancialHistoryDialog()
{
    // The window goes while the controls and the grid are still alive and calls still reach this
    // class; by the time the base destructor runs, these members are gone.
    destroyWindow();
}

CStringUtf8 CFinancialHistoryDialog::moneyTypeText(int32_t moneyType)
{
    return converterText(Poker::moneyTypeConverter(), moneyType);
}

CStringUtf8 CFinancialHistoryDialog::transactionTypeText(int32_t type)
{
    return converterText(Poker::transactionTypeConverter(), type);
}

// Describes a move in words, trying the most telling text first: the type's own sentence with its
// reference, then the type's name, then the general sentence with the amount. The amount loses its
// sign here, so -500 is written as 500, because the sentence carries no direction through it.
CStringUtf8 CFinancialHistoryDialog::moveText(const CTransHistoryRec& r) const
{
    const CStringUtf8 amount =
        utils::formatFunds(r.m_amount < 0 ? -r.m_amount : r.m_amount, r.m_moneyType, true, true, false);
    const CStringUtf8 id = moveTextId(r.m_type);
    if (!id.empty())
    {
        const CStringUtf8 text = getText(id);
        const CStringUtf8 reference = moveReference(r.m_notes);
        // The general sentence takes the amount in its placeholder, unlike the others, which take
        // a reference.
        if (id == kOtherMoveTextId)
            return lum::base::formatPlaceholders(text, amount);
        // A sentence without "%1" is complete as it stands. One with "%1" but no reference would
        // show a gap, so it is passed over for the type's name below.
        if (!reference.empty() || std::string(text.c_str()).find("%1") == std::string::npos)
            return lum::base::formatPlaceholders(text, reference);
    }
    // A type the room names without a reference reads as its name; one nobody knows, never as a
    // code or a request, as a move of its amount.
    if (Poker::transactionTypeConverter().hasValue(r.m_type) && r.m_type != '_')
        return transactionTypeText(r.m_type);
    return lum::base::formatPlaceholders(getText(kOtherMoveTextId), amount);
}

void CFinancialHistoryDialog::LoadSkin()
{
    CCashierDialog::LoadSkin();
    setText(getText("dlg.financial-history.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st_financial_history", 0,
                      getText("dlg.financial-history.st-financial-history"), *m_stTitle);
    loader.loadStatic(this, -1, path + "/st_show_currency", 0,
                      getText("dlg.financial-history.st-show-currency"), *m_stShowCurrency);
    // Box 0 gets id 13703 and the skin node "/chk-money-1", up to box 3 with 13706 and
    // "/chk-money-4". The captions are empty here because InitDialog writes the names of the money
    // types.
    for (int i = 0; i < kMoneyBoxes; ++i)
        loader.loadCheckBox(this, kFirstMoneyBoxId + i, path + "/chk-money-" + CStringUtf8::fromInt32(i + 1),
                            0, CStringUtf8(), *m_moneyBoxes[size_t(i)]);
    // The rows stand in the order of the ids from kTodayId, since the loop derives both the id and
    // the box index from the position.
    const char* const periods[][2] = {{"/chk-today", "dlg.financial-history.chk-today"},
                                      {"/chk-week", "dlg.financial-history.chk-week"},
                                      {"/chk-month", "dlg.financial-history.chk-month"},
                                      {"/chk-range", "dlg.financial-history.chk-range"}};
    // The four periods are one group of radio buttons.
    for (int i = 0; i < 4; ++i)
        loader.loadCheckBox(this, kTodayId + i, path + periods[i][0],
                            scl::kCheckBoxRadio | (i == 0 ? scl::kCheckBoxRadioStartsGroup : 0u),
                            getText(periods[i][1]), *m_periodBoxes[size_t(i)]);
    loader.loadStatic(this, 13701, path + "/label-from", 0, getText("dlg.financial-history.label-from"),
                      *m_stFrom);
    loader.loadDateTimePicker(this, kFromId, path + "/date-from", 0, *m_dateFrom);
    loader.loadStatic(this, 13702, path + "/label-to", 0, getText("dlg.financial-history.label-to"), *m_stTo);
    loader.loadDateTimePicker(this, kToId, path + "/date-to", 0, *m_dateTo);
    // The period's dates are written the session's way, as the rows' are.
    const QString dateFormat = historyLocale(stringBundle().suffix()).dateFormat(QLocale::ShortFormat);
    for (scl::IDateTimePicker* picker : {m_dateFrom.get(), m_dateTo.get()})
        if (scl::WIN(picker)->isWindow())
            picker->setDisplayFormat(true, scl::fromQString(dateFormat));
    loader.loadGrid(this, kGridId, path + "/lst_report", 0, *m_grid);
    setGridColumnTitles(*m_grid, kHistoryHeaderPrefix);
    m_grid->setWordWrap(true);
    // A reloaded skin's grid takes the rows kept, fitted to its titles.
    if (!m_viewRows.empty())
        m_grid->applySortIndicator();
    // The skin's own caption for the update button when it has one ("common-string.button.refresh"
    // reads as another form's button in some skins).
    loader.loadButton(this, kUpdateId, path + "/btn_update", kHistoryButtonStyle,
                      getText(hasText("dlg.financial-history.btn-update") ? "dlg.financial-history.btn-update"
                                                                          : "common-string.button.refresh"),
                      *m_btnUpdate);
    // The close button has id 0, which buttonClicked leaves alone.
    loader.loadButton(this, 0, path + "/btn_close", kHistoryButtonStyle,
                      getText("common-string.button.close"), *m_btnClose);
    loader.loadButton(this, kSaveId, path + "/btn-save", kHistoryButtonStyle,
                      getText("common-string.button.save"), *m_btnSave);
    // The colours are optional in a skin: a missing or empty attribute keeps the colour held so
    // far, and an exception from the lookup or the parsing doesn't stop the rest of the loading.
    try
    {
        const lum::base::xml::CXmlElem colors =
            loader.getNode(path + "/lst_report/transaction_amount_colors");
        for (const auto& [name, color] :
             {std::make_pair("negative", &m_negativeColor), std::make_pair("positive", &m_positiveColor)})
        {
            const lum::base::xml::CXmlAttribute attribute = colors.findAttribute(name);
            if (!attribute.isNull() && !attribute.value().empty())
                *color = gui::parseColorValue(attribute.value());
        }
    }
    catch (const std::exception&)
    {
        // The skin keeps the default colours.
    }
    // Runs after the loading, because enableRange passes over controls that have no window yet.
    enableRange();
    if (cashierFormsServices().accountMoneyType() != 0)
        closeUpMoneyRow();
}

void CFinancialHistoryDialog::closeUpMoneyRow()
{
    // One currency shows no money boxes: the periods, dates and list move up into their row, the
    // list growing by as much, so no empty band stands under the title.
    const int row = scl::WIN(m_moneyBoxes[0].get())->windowRect().top();
    // The shift is the distance between the two rows: with money boxes at 40 and periods at 70 it
    // is 30. After the move both tops are equal, so a second call finds 0 and changes nothing.
    const int delta = scl::WIN(m_periodBoxes[0].get())->windowRect().top() - row;
    if (delta <= 0)
        return;
    std::vector<scl::IWindow*> below{scl::WIN(m_stFrom.get()), scl::WIN(m_stTo.get()),
                                     scl::WIN(m_dateFrom.get()), scl::WIN(m_dateTo.get()),
                                     scl::WIN(m_grid.get())};
    for (const auto& box : m_periodBoxes)
        below.push_back(scl::WIN(box.get()));
    for (scl::IWindow* window : below)
    {
        // A control the skin doesn't have has no position to move.
        if (!window->isWindow())
            continue;
        scl::CPosition position = window->windowRect();
        // The grid moves up and grows by the same amount, so its lower edge stays where it was.
        position.y -= delta;
        if (window == scl::WIN(m_grid.get()))
            position.height += delta;
        // The new place is also stored as the control's original position, so that the two agree
        // after the move.
        window->setWindowRect(position);
        if (auto* control = dynamic_cast<scl::IControl*>(window))
            control->setOriginalPosition(position);
    }
}

// Sets the starting choice and sends the first request. The money boxes and the period must be
// settled before refreshHistory, which reads both.
void CFinancialHistoryDialog::InitDialog()
{
    if (!initGuarded())
        return;
    ICashierFormsServices& services = cashierFormsServices();
    const int32_t account = services.accountMoneyType();
    m_boxMoneyTypes.clear();
    // With a single account money type there is nothing to choose: the first box and its label are
    // hidden, and selectedMoneyTypes answers with the account's type without looking at the boxes.
    if (account != 0)
    {
        scl::WIN(m_moneyBoxes[0].get())->setText(moneyTypeText(account));
        m_moneyBoxes[0]->setCheckState(true, false);
        scl::WIN(m_moneyBoxes[0].get())->showWindow(false);
        scl::WIN(m_stShowCurrency.get())->showWindow(false);
    }
    else
    {
        bool real = false;
        const std::vector<int32_t> types = services.moneyTypes();
        // Box i stands for types[i], the pairing selectedMoneyTypes relies on. Types beyond the
        // fourth get no box.
        for (size_t i = 0; i < types.size() && i < m_moneyBoxes.size(); ++i)
        {
            scl::WIN(m_moneyBoxes[i].get())->setText(moneyTypeText(types[i]));
            scl::WIN(m_moneyBoxes[i].get())->showWindow(true);
            if (types[i] == 'R')
            {
                m_moneyBoxes[i]->setCheckState(true, false);
                real = true;
            }
        }
        // Without an 'R' among the types the first box is checked instead, so that the first
        // request has a money type to ask for.
        if (!real)
            m_moneyBoxes[0]->setCheckState(true, false);
    }
    // Today's period whatever state the skin gave the box.
    m_periodBoxes[0]->setCheckState(true, false);
    // Called directly so that both stamps are filled before the request below reads them.
    checkBoxStateChanged(m_periodBoxes[0].get());
    refreshHistory();
    if (m_grid->isWindow())
        m_grid->setFocus();
}

void CFinancialHistoryDialog::enableRange()
{
    // A skin without the range box counts as range not chosen, which leaves the date controls
    // disabled.
    const bool range = scl::WIN(m_periodBoxes[3].get())->isWindow() && m_periodBoxes[3]->checkState();
    for (scl::IWindow* control : {scl::WIN(m_stFrom.get()), scl::WIN(m_dateFrom.get()),
                                  scl::WIN(m_stTo.get()), scl::WIN(m_dateTo.get())})
        if (control->isWindow())
            control->setEnabled(range);
}

void CFinancialHistoryDialog::checkBoxStateChanged(scl::ICheckBox* box)
{
    // Money boxes and a null box match no case, so they leave the period as it is. A change here
    // sends no request; the list waits for the update button.
    switch (box ? scl::WIN(box)->ctrlID() : 0)
    {
    case kTodayId:
        utils::todayRange(m_fromStamp, m_toStamp);
        break;
    case kWeekId:
        utils::lastWeekRange(m_fromStamp, m_toStamp);
        break;
    case kMonthId:
        utils::lastMonthRange(m_fromStamp, m_toStamp);
        break;
    // The range takes the days the pickers show at this moment; later changes arrive through
    // dateChanged.
    case kRangeId:
        takeDateFrom();
        takeDateTo();
        break;
    default:
        break;
    }
    enableRange();
}

void CFinancialHistoryDialog::takeDateFrom()
{
    if (!scl::WIN(m_dateFrom.get())->isWindow())
        return;
    // The day counts from its first second. The time is set before the text is read, and the ISO
    // "T" becomes a space, so 5 March 2024 gives "2024-03-05 00:00:00". Without a picker window
    // the earlier stamp stays.
    m_dateFrom->setTime(QTime(0, 0, 0));
    m_fromStamp = scl::fromQString(scl::toQString(m_dateFrom->dateTimeIso()).replace('T', ' '));
}

void CFinancialHistoryDialog::takeDateTo()
{
    if (!scl::WIN(m_dateTo.get())->isWindow())
        return;
    // The last second of the day, so that the final day of the range is covered whole: "2024-03-05
    // 23:59:59".
    m_dateTo->setTime(QTime(23, 59, 59));
    m_toStamp = scl::fromQString(scl::toQString(m_dateTo->dateTimeIso()).replace('T', ' '));
}

// Updates just the stamp of the picker that changed; the rows stay until the next request.
void CFinancialHistoryDialog::dateChanged(scl::IDateTimePicker* picker)
{
    if (picker == m_dateFrom.get())
        takeDateFrom();
    else if (picker == m_dateTo.get())
        takeDateTo();
}

// The types to ask for, in the order of the services' list. The result is empty when there is no
// single account type and no box with a type behind it is checked; refreshHistory handles that
// case.
std::vector<int32_t> CFinancialHistoryDialog::selectedMoneyTypes() const
{
    ICashierFormsServices& services = cashierFormsServices();
    if (const int32_t account = services.accountMoneyType(); account != 0)
        return {account};
    std::vector<int32_t> selected;
    const std::vector<int32_t> types = services.moneyTypes();
    for (size_t i = 0; i < types.size() && i < m_moneyBoxes.size(); ++i)
        if (scl::WIN(m_moneyBoxes[i].get())->isWindow() && m_moneyBoxes[i]->checkState())
            selected.push_back(types[i]);
    return selected;
}

void CFinancialHistoryDialog::refreshHistory()
{
    const std::vector<int32_t> types = selectedMoneyTypes();
    // With no type chosen the player gets a message, no request goes out and the rows shown stay.
    if (types.empty())
    {
        showInformation(getText("dlg.financial-history.msg-select-money"), "Kav Poker");
        return;
    }
    // The reply doesn't come back from this call but through queueNotification. The cast fixes
    // which base address identifies the requester; queueNotification compares with the same cast,
    // as this class has several bases.
    cashierFormsServices().requestTransactions(types, m_fromStamp, m_toStamp,
                                               static_cast<const cc::IQueuedNotificationSink*>(this));
}

// Takes a new set of rows while keeping the player's sort order and, as far as possible, the
// selected position.
void CFinancialHistoryDialog::setRows(const std::vector<CTransHistoryRec>& rows)
{
    // Read before the rows change, since it refers to the old list.
    const int selected = m_grid->isWindow() ? m_grid->selectedRow() : -1;
    m_viewRows = rows;
    // Without a grid window the rows are still kept, and LoadSkin hands them to the grid it
    // creates.
    if (!m_grid->isWindow())
        return;
    // The reply knows nothing of the chosen sorting, so the column and direction stored in the
    // grid are applied again.
    if (!m_grid->sortColumnId().empty())
        sortTransactions(m_viewRows, m_grid->sortColumnId(), m_grid->sortAscending(), transactionTypeText);
    m_grid->applySortIndicator();
    // The position is kept, not the transaction: with row 7 selected and 5 new rows, row 4 is
    // selected. No earlier selection gives row 0, and an empty list gives -1.
    m_grid->selectRow(m_viewRows.empty() ? -1 : std::min(std::max(selected, 0), int(m_viewRows.size()) - 1));
    m_grid->setFocus();
    EnableControls();
}

void CFinancialHistoryDialog::gridSortChanged(scl::CGrid* grid, const CStringUtf8& columnId, bool ascending)
{
    // Stored in the grid so that setRows can sort the next reply the same way.
    grid->storeSortColumn(columnId, ascending);
    // Sorts the kept rows themselves, not a view of them, so row numbers used by the cell
    // callbacks and the export follow the new order.
    sortTransactions(m_viewRows, columnId, ascending, transactionTypeText);
    grid->setSortIndicatorShown(true);
}

void CFinancialHistoryDialog::gridBeginUpdate(scl::CGrid* grid)
{
    // Measured once per update and kept, because gridRowHeight needs the final widths to know how
    // the texts wrap before gridEndUpdate sets them.
    m_columnWidths = grid->fittedColumnWidths(kWrappedHistoryColumns);
}

void CFinancialHistoryDialog::gridEndUpdate(scl::CGrid* grid)
{
    // Only columns whose width differs are touched.
    for (size_t c = 0; c < m_columnWidths.size(); ++c)
        if (grid->columnWidth(int(c)) != m_columnWidths[c])
            grid->setColumnWidth(int(c), m_columnWidths[c]);
}

int CFinancialHistoryDialog::gridRowHeight(scl::CGrid* grid, int row, int defaultHeight)
{
    // Before the first measurement there is no width to wrap at, and the answer is -1.
    return m_columnWidths.empty() ? -1 : grid->fittedRowHeight(row, m_columnWidths, defaultHeight);
}

int CFinancialHistoryDialog::gridRowCount(scl::CGrid*)
{
    return int(m_viewRows.size());
}

CStringUtf8 CFinancialHistoryDialog::gridRowColData(scl::CGrid*, int row, const CStringUtf8& columnId)
{
    return cellText(row, columnId);
}

// A cell's text for display; a row outside the list or an unfamiliar column gives an empty text.
CStringUtf8 CFinancialHistoryDialog::cellText(int row, const CStringUtf8& columnId) const
{
    if (row < 0 || row >= int(m_viewRows.size()))
        return CStringUtf8();
    const CTransHistoryRec& r = m_viewRows[size_t(row)];
    // A record with transaction id 0 shows the "none" text in whichever column is asked for.
    if (r.m_transactionId == 0)
        return getText("common-string.none-value");
    if (columnId == "transaction_id")
        return CStringUtf8::fromUInt32(r.m_transactionId);
    if (columnId == "date_time")
        return historyDateTimeText(r.m_stamp, historyLocale(stringBundle().suffix()));
    if (columnId == "transaction_type")
    {
        // Subtype 0 means the type alone decides the text. Otherwise the subtype picks a text id:
        // type 592 with subtype 3 reads "bounty-prize-transaction.subtype_3", and another type
        // with it "financial-transaction.subtype_3".
        if (r.m_subType == 0)
            return moveText(r);
        const CStringUtf8 id =
            r.m_type == 592 ? "bounty-prize-transaction.subtype_%1" : "financial-transaction.subtype_%1";
        return getText(lum::base::formatPlaceholders(id, CStringUtf8::fromUInt32(r.m_subType)));
    }
    // The raw amount goes along with the formatted one because signedAmountText needs its sign.
    if (columnId == "amount")
        return signedAmountText(utils::formatFunds(r.m_amount, r.m_moneyType, true, true, false), r.m_amount);
    if (columnId == "comments")
        return r.m_notes;
    return CStringUtf8();
}

scl::CColor CFinancialHistoryDialog::gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def)
{
    // The amount column is found by its id, so its place in the grid isn't assumed. An amount of 0
    // keeps the default colour.
    if (col != grid->findColumn("amount") || row < 0 || row >= int(m_viewRows.size()))
        return def;
    const long long amount = m_viewRows[size_t(row)].m_amount;
    return amount < 0 ? m_negativeColor : amount > 0 ? m_positiveColor : def;
}

scl::CFont CFinancialHistoryDialog::gridRowColFont(scl::CGrid* grid, int /*row*/, int col,
                                                   const scl::CFont& def)
{
    scl::CFont font = def;
    if (col == grid->findColumn("amount"))
        font.setBold(true);
    return font;
}

void CFinancialHistoryDialog::buttonClicked(scl::IButton* button)
{
    // A null button becomes -1, which matches no case.
    switch (button ? scl::WIN(button)->ctrlID() : -1)
    {
    case kUpdateId:
        refreshHistory();
        return;
    case kSaveId:
        save();
        return;
    default:
        return;
    }
}

void CFinancialHistoryDialog::save()
{
    ICashierFormsServices& services = cashierFormsServices();
    CStringUtf8 folder = services.documentsFolder();
    // The file name is appended directly, so the folder needs its closing slash; an empty folder
    // leaves the bare file name.
    if (!folder.empty() && !folder.endsWith("/"))
        folder += "/";
    const CStringUtf8 start = folder + financialHistoryFileName(QDate::currentDate());
    // The ";;" separates the two entries of a Qt file filter.
    const CStringUtf8 filter = getText("dlg.financial-history.export-dlg.csv-files") + " (*.csv);;" +
                               getText("dlg.game-report.save-as-dlg-all-files") + " (*.*)";
    const auto text = [this](const char* id) { return scl::toQString(getText(id)); };
    utils::CSaveFileTexts texts;
    texts.caption = text("dlg.financial-history.export-dlg.caption");
    texts.lookIn = text("dlg.financial-history.export-dlg.look-in");
    texts.fileName = text("dlg.financial-history.export-dlg.file-name");
    texts.fileType = text("dlg.financial-history.export-dlg.file-type");
    texts.save = text("dlg.financial-history.export-dlg.save");
    texts.cancel = text("dlg.financial-history.export-dlg.cancel");
    CStringUtf8 path = services.saveFileName(
        qobject_cast<QWidget*>(dialogWindow() ? dialogWindow()->qObject() : nullptr), start, filter, texts);
    // An empty path means no file was chosen, and the export ends without a message.
    if (path.empty())
        return;
    // Only a name without a suffix gets one: "history" becomes "history.csv", while "march.2024"
    // already counts as having the suffix "2024" and stays.
    if (QFileInfo(scl::toQString(path)).suffix().isEmpty())
        path += ".csv";
    exportCsv(path);
}

bool CFinancialHistoryDialog::exportCsv(const CStringUtf8& path)
{
    CFinancialHistoryCsv csv;
    csv.caption = getText("dlg.financial-history.caption");
    CStringUtf8 from;
    CStringUtf8 endOfToday;
    // Both ends come back from the call, but just the end is used, to recognise a period that runs
    // to the end of today.
    utils::todayRange(from, endOfToday);
    // A period ending today is written with the present time as its end, since the day isn't over:
    // exported at 14:30, it ends at 14:30 and not at midnight.
    csv.periodLine = lum::base::formatPlaceholders(
        CStringUtf8("%1: %2 %3 %4 %5"), getText("dlg.financial-history.chk-range"),
        getText("dlg.financial-history.label-from"), m_fromStamp, getText("dlg.financial-history.label-to"),
        m_toStamp == endOfToday ? localNowText() : m_toStamp);
    CStringUtf8 types;
    // Names are joined with single spaces; the first one gets none before it.
    for (const int32_t type : selectedMoneyTypes())
        types += (types.empty() ? CStringUtf8() : CStringUtf8(" ")) + moneyTypeText(type);
    csv.moneyTypesLine = lum::base::formatPlaceholders(
        CStringUtf8("%1: %2"), getText("dlg.financial-history.label-money-types"), types);
    for (const char* column : kHistoryColumns)
        csv.headers.push_back(getText(CStringUtf8(kHistoryHeaderPrefix) + column));
    // The fields follow the order of kHistoryColumns.
    for (const CTransHistoryRec& r : m_viewRows)
        csv.rows.push_back({r.m_transactionId, formatDateTime(r.m_stamp, CStringUtf8(), CStringUtf8()),
                            moveText(r), Poker::formatFundsPlain(r.m_amount, r.m_moneyType), r.m_notes});
    // The whole text is built before the file is opened, because opening empties an existing file.
    const std::string content = csv.text();
    // Owner-only, as every other file of the player's.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The mode given to open applies when the file is created; an existing file keeps its own, so
    // it is set here as well.
    if (fd >= 0)
        ::fchmod(fd, 0600);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    // Once fdopen succeeds, fclose closes the descriptor too. When it fails, the descriptor is
    // still ours to close.
    if (!file && fd >= 0)
        ::close(fd);
    if (!file)
    {
        showError("Open file '" + path + "' failed", "Kav Poker");
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // Buffered bytes may reach the disk only at closing, so a full disk can show up here after a
    // complete fwrite. The file is closed whether or not the writing succeeded.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
    {
        showError("Unable to create\\write file!", "Kav Poker");
        return false;
    }
    showInformation(getText("dlg.financial-history.msg-file-saved"), "Kav Poker");
    return true;
}

void CFinancialHistoryDialog::queueNotification(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    scl::IWindow* window = dialogWindow();
    // The pointer turns null when the window's object is destroyed, which lets the last step see
    // whether the window outlived the handling of the reply.
    QPointer<QObject> guard(window ? window->qObject() : nullptr);
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    // A reply is taken only if this dialog asked for it; another requester's transactions must not
    // replace the rows here. The null checks come before the message types are read.
    if (notification->kind() == cdm::CNotification::ntResponse && reply && request &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this) &&
        request->type().name() == "GetTransactions" && reply->type().name() == "Transactions")
    {
        std::vector<CTransHistoryRec> rows;
        const auto& recs = reply->elements<CTransHistoryRec>("recs");
        for (size_t i = 0; i < recs.count(); ++i)
            rows.push_back(recs.at(i));
        setRows(rows);
    }
    // The guard is tested first, so isWindow() isn't asked after the window's object is gone. The
    // base class gets the notification even when its rows were taken above.
    if (guard && isWindow())
        CCashierDialog::queueNotification(notification);
}

} // namespace Poker::forms
