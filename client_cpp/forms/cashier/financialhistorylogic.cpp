/*
 * Prepares money history for display and export: signs amounts, picks move texts, formats dates,
 * sorts rows and builds the CSV. The functions keep no state between calls; the only static data
 * is the constant move table. CFinancialHistoryCsv::text passes headers and row texts through
 * csvField, which decides on escaping, while its three leading lines are written as they are.
 * Texts are handled as UTF-8 bytes, which is enough because the characters searched for are all
 * ASCII.
 */
#include "forms/cashier/financialhistorylogic.h"

#include "scl/base/scldatetime.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

// With amount -500, "$-5.00" becomes "-$5.00"; with 500, "$5.00" becomes "+$5.00". The sign is
// decided by amount, not by the text, and a zero amount leaves the text as it is.
CStringUtf8 signedAmountText(const CStringUtf8& fundsText, int64_t amount)
{
    std::string text(fundsText.c_str(), fundsText.size());
    if (amount > 0)
        return CStringUtf8(("+" + text).c_str());
    if (amount < 0 && !text.empty() && text[0] != '-')
    {
        const size_t minus = text.find('-');
        if (minus != std::string::npos)
            text = "-" + text.erase(minus, 1);
    }
    return CStringUtf8(text.c_str(), text.size());
}

// Looks the type up in a table that mixes character codes with plain numbers, so case matters: 'T'
// (84) and 't' (116) are different moves. Several types may share one text, but a type should be
// listed once, since the first match wins.
CStringUtf8 moveTextId(int32_t type)
{
    static const struct
    {
        int32_t type;
        const char* id;
    } kMoves[] = {
        {'D', "dlg.financial-history.move.deposit"},
        {605, "dlg.financial-history.move.deposit"},
        {'W', "dlg.financial-history.move.withdrawal"},
        {'M', "dlg.financial-history.move.to-player"},
        {604, "dlg.financial-history.move.to-player"},
        {'O', "dlg.financial-history.move.from-player"},
        {612, "dlg.financial-history.move.transfer-fee"},
        {'T', "dlg.financial-history.move.to-table"},
        {'F', "dlg.financial-history.move.from-table"},
        {'B', "dlg.financial-history.move.tournament-entry"},
        {'E', "dlg.financial-history.move.tournament-entry"},
        {'C', "dlg.financial-history.move.entry-refund"},
        {'G', "dlg.financial-history.move.entry-refund"},
        {'P', "dlg.financial-history.move.prize"},
        {'R', "dlg.financial-history.move.rebuy"},
        {586, "dlg.financial-history.move.add-on"},
        {'t', "dlg.financial-history.move.ticket-used"},
        {520, "dlg.financial-history.move.ticket-to-money"},
        {'Y', "dlg.financial-history.move.insurance"},
        {607, "dlg.financial-history.move.casino-win"},
        {608, "dlg.financial-history.move.casino-stake"},
        {615, "dlg.financial-history.move.casino-stake-returned"},
        {611, "dlg.financial-history.move.seat-chips-returned"},
        {613, "dlg.financial-history.move.run-cancelled"},
        {614, "dlg.financial-history.move.opening-balance"},
        {609, "dlg.financial-history.move.refill"},
        {550, kOtherMoveTextId},
        {551, kOtherMoveTextId},
    };
    // The two types mapped to kOtherMoveTextId get a text whose %1 is the amount, not the
    // reference, so the caller has to fill it differently.
    for (const auto& move : kMoves)
        if (move.type == type)
            return move.id;
    return CStringUtf8();
}

// Cuts at the first colon followed by a space: "Table 7: good luck" gives "Table 7", while "12:30"
// stays whole. Notes that begin with ": " give an empty reference.
CStringUtf8 moveReference(const CStringUtf8& notes)
{
    const std::string text(notes.c_str(), notes.size());
    const size_t message = text.find(": ");
    const std::string reference = message == std::string::npos ? text : text.substr(0, message);
    return CStringUtf8(reference.c_str(), reference.size());
}

// 5 March 2024 gives "fh_202435.csv".
CStringUtf8 financialHistoryFileName(const QDate& day)
{
    const std::string name =
        "fh_" + std::to_string(day.year()) + std::to_string(day.month()) + std::to_string(day.day()) + ".csv";
    return CStringUtf8(name.c_str(), name.size());
}

QLocale historyLocale(const CStringUtf8& language)
{
    QString name = QString::fromUtf8(language.c_str(), int(language.size()));
    if (name.isEmpty() || name == QLatin1String("en"))
        return QLocale();
    // QLocale expects ISO language codes, so the two skin codes are translated first. A name
    // QLocale does not know would yield the C locale.
    if (name == QLatin1String("ge"))
        name = QStringLiteral("ka");
    else if (name == QLatin1String("cz"))
        name = QStringLiteral("cs");
    return QLocale(name);
}

CStringUtf8 historyDateTimeText(const CStringUtf8& stamp, const QLocale& locale)
{
    const QDateTime local = scl::serverTimeToLocal(stamp);
    if (!local.isValid())
        return stamp;
    // A time format may carry the zone ("t"): the history's times are local, without it.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    // Removing the zone letter can leave a space behind, as in "HH:mm t", which is why the time
    // format is trimmed before use.
    time.remove(QLatin1Char('t'));
    const QString format = locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + time.trimmed();
    const QByteArray shown = locale.toString(local, format).toUtf8();
    return CStringUtf8(shown.constData(), size_t(shown.size()));
}

// The apostrophe goes in before the quoting check, so it ends up inside the quotes: =1,2 becomes
// "'=1,2". Amounts are passed with textField false, so a leading minus stays part of the number.
CStringUtf8 csvField(const CStringUtf8& text, bool textField)
{
    std::string field(text.c_str(), text.size());
    if (textField && !field.empty() &&
        (field[0] == '=' || field[0] == '+' || field[0] == '-' || field[0] == '@'))
        field = "'" + field;
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return CStringUtf8(field.c_str(), field.size());
    std::string quoted = "\"";
    for (const char ch : field)
    {
        if (ch == '"')
            quoted += '"';
        quoted += ch;
    }
    quoted += '"';
    return CStringUtf8(quoted.c_str(), quoted.size());
}

// Builds one ascending comparison for the column and swaps its arguments for descending order.
// Negating the result instead would report equal rows as less than each other, which std::sort
// does not allow. std::sort is not stable, so rows with equal keys may come out in either order.
void sortTransactions(std::vector<CTransHistoryRec>& rows, const CStringUtf8& columnId, bool ascending,
                      const std::function<CStringUtf8(int32_t)>& typeText)
{
    // Compares bytes, not by the rules of a language. For stamps written as "yyyy-MM-dd hh:mm:ss"
    // this is also the order in time.
    const auto bytes = [](const CStringUtf8& a, const CStringUtf8& b)
    { return std::string(a.c_str(), a.size()) < std::string(b.c_str(), b.size()); };
    std::function<bool(const CTransHistoryRec&, const CTransHistoryRec&)> less;
    if (columnId == "transaction_id")
        less = [](const CTransHistoryRec& a, const CTransHistoryRec& b)
        { return a.m_transactionId < b.m_transactionId; };
    else if (columnId == "date_time")
        less = [bytes](const CTransHistoryRec& a, const CTransHistoryRec& b)
        { return bytes(a.m_stamp, b.m_stamp); };
    else if (columnId == "transaction_type")
        less = [bytes, &typeText](const CTransHistoryRec& a, const CTransHistoryRec& b)
        { return bytes(typeText(a.m_type), typeText(b.m_type)); };
    else if (columnId == "amount")
        less = [](const CTransHistoryRec& a, const CTransHistoryRec& b) { return a.m_amount < b.m_amount; };
    else
        less = [bytes](const CTransHistoryRec& a, const CTransHistoryRec& b)
        { return bytes(a.m_notes, b.m_notes); };
    std::sort(rows.begin(), rows.end(),
              [&less, ascending](const CTransHistoryRec& a, const CTransHistoryRec& b)
              { return ascending ? less(a, b) : less(b, a); });
}

std::string CFinancialHistoryCsv::text() const
{
    const auto str = [](const CStringUtf8& t) { return std::string(t.c_str(), t.size()); };
    std::string out = "\xEF\xBB\xBF";
    out += str(caption) + "\n";
    out += str(periodLine) + "\n";
    out += str(moneyTypesLine) + "\n";
    for (size_t i = 0; i < headers.size(); ++i)
        out += (i ? "," : "") + str(csvField(headers[i], true));
    out += "\n";
    for (const CRow& row : rows)
    {
        // The field order here has to match the order of the titles in headers: id, date, type,
        // amount, notes.
        out += std::to_string(row.transactionId) + "," + str(csvField(row.dateTime, true)) + "," +
               str(csvField(row.type, true)) + "," + str(csvField(row.amount, false)) + "," +
               str(csvField(row.notes, true)) + "\n";
    }
    return out;
}

} // namespace Poker::forms
