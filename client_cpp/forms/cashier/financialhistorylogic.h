#pragma once

#include "lum/base/cstringutf8.h"
#include "records/money/ctranshistoryrec.h"

#include <functional>
#include <vector>

class QDate;
class QLocale;

namespace Poker::forms
{

// The funds text of an amount with its sign in front: "+" for a positive amount; a "-" found
// after the first character of a negative amount's text (after a currency sign) moves to the front.
lum::base::CStringUtf8 signedAmountText(const lum::base::CStringUtf8& fundsText, int64_t amount);

// How a history row names its move: the string id of its text (%1: what the move refers to, the
// notes up to a ": " that starts the sender's message; %2: the amount), or empty when the type has
// no text of its own with a reference. moveReference gives %1; a text with %1 and no reference
// falls back to the type's plain name.
lum::base::CStringUtf8 moveTextId(int32_t type);
lum::base::CStringUtf8 moveReference(const lum::base::CStringUtf8& notes);
// The id of the text of a move whose type is not known: a generic move with its amount (%1).
inline const char* const kOtherMoveTextId = "dlg.financial-history.move.other";

// The export's proposed file name for a day: "fh_" year, month and day without zero padding.
lum::base::CStringUtf8 financialHistoryFileName(const QDate& day);

// The locale the history writes its dates in for a session's language code: the language's own
// ("ge" and "cz" are the skin's codes of Georgian and Czech); English ("") keeps the process's.
QLocale historyLocale(const lum::base::CStringUtf8& language);
// A server stamp ("yyyy-MM-dd hh:mm:ss", UTC) as the local date and time in the locale's short
// forms; a stamp that does not read comes back unchanged.
lum::base::CStringUtf8 historyDateTimeText(const lum::base::CStringUtf8& stamp, const QLocale& locale);

// One CSV field: quoted (quotes doubled) when it holds a comma, a quote or a line break; a text
// field starting with '=', '+', '-' or '@' gets a leading apostrophe so that a spreadsheet does
// not read it as a formula.
lum::base::CStringUtf8 csvField(const lum::base::CStringUtf8& text, bool textField);

// Sorts the rows by a column id ("transaction_id", "date_time", "transaction_type", "amount",
// any other: the notes); typeText gives the text a transaction type sorts by.
void sortTransactions(std::vector<CTransHistoryRec>& rows, const lum::base::CStringUtf8& columnId,
                      bool ascending, const std::function<lum::base::CStringUtf8(int32_t)>& typeText);

// The lines of an export, each ending with LF, after the UTF-8 byte order mark.
struct CFinancialHistoryCsv
{
    lum::base::CStringUtf8 caption;
    lum::base::CStringUtf8 periodLine;
    lum::base::CStringUtf8 moneyTypesLine;
    std::vector<lum::base::CStringUtf8> headers; // five column titles
    struct CRow
    {
        uint32_t transactionId = 0;
        lum::base::CStringUtf8 dateTime;
        lum::base::CStringUtf8 type;
        lum::base::CStringUtf8 amount;
        lum::base::CStringUtf8 notes;
    };
    std::vector<CRow> rows;

    std::string text() const;
};

} // namespace Poker::forms
