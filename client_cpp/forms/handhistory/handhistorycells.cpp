/*
 * Turns hand and tournament records into the texts and card pictures of list cells, and prepares a
 * report page and its file name for saving. The two text functions pick a field by column id and
 * give an empty text for an id they do not know. handCardsImage gets its card size from
 * handCardSize and then works out how far the cards must overlap. Nothing is kept between calls.
 */
#include "forms/handhistory/handhistorycells.h"

#include "forms/handhistory/chandhistorycomparator.h"
#include "gui/base/cskinls.h"
#include "records/game/chandhistoryrec.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "scl/base/sclimagematrix.h"
#include "utils/pokerformatter.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

CStringUtf8 handCellText(const CHandHistoryRec& hand, const CStringUtf8& columnId, const gui::CSkinLS& skin,
                         bool cardImages, const cdm::CTablesStore* tables)
{
    if (columnId == "game_id")
        return CStringUtf8::fromUInt32(hand.m_gameId);
    if (columnId == "table_name")
        return hand.m_tableName;
    if (columnId == "game_stamp")
        return skin.formatDateTime(hand.m_gameEnd, CStringUtf8(), CStringUtf8());
    if (columnId == "result")
        return hand.m_result;
    if (columnId == "hand_cards")
        return cardImages ? CStringUtf8() : utils::cardsSetText(hand.m_handCards);
    // This column gets the "none" text for every hand; the record is not consulted for winners.
    if (columnId == "winners")
        return skin.getText("common-string.none-value");
    if (columnId == "pot")
    {
        // A tournament table's pots are chips.
        const bool chips = tables != nullptr && tables->hasTable(hand.m_tableId) &&
                           tables->getTableInfoPermanent(hand.m_tableId).m_tour != 0;
        // The store is asked for the table's data only after hasTable() has confirmed it. A known
        // table with a nonzero m_tour is formatted with 'T'; in the other cases, a missing store
        // included, tableMoneyType decides.
        return utils::formatFunds(
            hand.m_gamePot,
            chips ? int32_t('T') : utils::CHandHistoryComparator::tableMoneyType(tables, hand.m_tableId),
            true, true, false);
    }
    return CStringUtf8();
}

CStringUtf8 tournamentCellText(const CHistoryPlayerInTournamentRec& entry, const CStringUtf8& columnId,
                               const gui::CSkinLS& skin)
{
    if (columnId == "start")
    {
        CStringUtf8 text;
        // A start date that cannot be formatted must not break the list: the exception leaves an
        // empty text, which is then shown as "none", just like a date that formats to nothing.
        try
        {
            text = skin.formatDateTimeSpecial(entry.m_startDate);
        }
        catch (const std::exception&)
        {
            text.clear();
        }
        return text.empty() ? skin.getText("common-string.none-value") : text;
    }
    if (columnId == "tournament")
        return entry.m_tournamentName;
    if (columnId == "buy-in")
        return utils::formatFunds(entry.m_totalBuyIn, entry.m_moneyType, true, true, false);
    if (columnId == "place")
    {
        // Places travel 0-based; the text counts from 1.
        const int64_t from = int64_t(entry.m_placeFrom) + 1;
        // The cast comes before the addition, so a place at the top of the 32-bit range does not
        // overflow.
        const int64_t to = int64_t(entry.m_placeTo) + 1;
        // Places 0 and 0 give "1"; places 3 and 5 give "4 - 6".
        if (entry.m_placeFrom == entry.m_placeTo)
            return CStringUtf8::fromInt64(from);
        return CStringUtf8::fromInt64(from) + " - " + CStringUtf8::fromInt64(to);
    }
    if (columnId == "prize")
    {
        // The main prize is written even when it is zero. The second prize, in its own money type,
        // and the ticket are appended only when present, each after a " + ".
        CStringUtf8 text = utils::formatFunds(entry.m_mainPrizeAmount, entry.m_moneyType, true, true, false);
        if (entry.m_secondPrizeAmount > 0)
            text += CStringUtf8(" + ") + utils::formatFunds(entry.m_secondPrizeAmount,
                                                            entry.m_secondPrizeMoneyType, true, true, false);
        if (entry.m_isTicket)
            text += CStringUtf8(" + ") + skin.getText("dlg.hands-history.ticket");
        return text;
    }
    return CStringUtf8();
}

QSize handCardSize(const QSize& card, int rowHeight)
{
    if (card.height() <= 0 || rowHeight <= 0 || card.height() < rowHeight)
        return card;
    // A 50x70 card in a row of 40 gets the scale 36/70, which rounds to 26x36. Row heights of 4 or
    // less give a size that is zero or negative; handCardsImage catches it with isEmpty().
    const double scale = double(rowHeight - 4) / double(card.height());
    return QSize(int(std::lround(card.width() * scale)), int(std::lround(card.height() * scale)));
}

QImage handCardsImage(const std::vector<int>& cards, const scl::CImageMatrix& matrix, int rowHeight, int gap,
                      int maxWidth)
{
    // The drawing below reads columns 0 to 12 for known cards and column 13 for the back, in rows
    // 0 to 3, so a smaller matrix is refused before a cell is touched.
    if (cards.empty() || matrix.isEmpty() || matrix.cols() < 14 || matrix.rows() < 4)
        return QImage();
    const QSize size = handCardSize(QSize(matrix.cellWidth(), matrix.cellHeight()), rowHeight);
    if (size.isEmpty())
        return QImage();
    const int n = int(cards.size());
    // The distance from one card's left edge to the next one's.
    int step = size.width() + gap;
    // Five cards 50 wide with a gap of 2 need 258 pixels. With maxWidth 170 the step becomes (170
    // - 50) / 4 = 30, and the picture is 4 * 30 + 50 = 170 wide. The division rounds down, so the
    // rest is lost rather than added to the width. The minimum of 1 keeps each card to the right
    // of the one before it.
    if (maxWidth > 0 && n > 1 && n * size.width() + (n - 1) * gap > maxWidth)
        step = std::max(1, (maxWidth - size.width()) / (n - 1));
    QImage image((n - 1) * step + size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < n; ++i)
    {
        const int code = cards[size_t(i)];
        const bool known = code >= 0 && code < 52;
        // Code 0 is column 0, row 0 and code 51 is column 12, row 3: the quotient by four picks
        // the column, the remainder the row.
        const scl::CImage& cell = known ? matrix.cell(code / 4, code % 4) : matrix.cell(13, 0);
        const QPixmap& pixmap = cell.qPixmap();
        // A cell without a picture leaves its place transparent, and the cards after it keep their
        // positions.
        if (pixmap.isNull())
            continue;
        const QRect target(i * step, 0, size.width(), size.height());
        // Pictures are only ever scaled down; one that already fits the height is drawn at its own
        // size to stay sharp.
        if (pixmap.height() > size.height())
            painter.drawPixmap(target, pixmap);
        else
            painter.drawPixmap(target.topLeft(), pixmap);
    }
    return image;
}

CStringUtf8 reportPageWithWhiteBody(const CStringUtf8& page)
{
    const std::string text(page.c_str(), page.size());
    const size_t body = text.find("<body");
    if (body == std::string::npos)
        return page;
    const size_t close = text.find('>', body);
    if (close == std::string::npos)
        return page;
    std::string tag = text.substr(body, close - body);
    // Only this copy of the tag is lowered, so that "BGCOLOR" or "Style=" is recognised too. The
    // page text keeps its own letter case.
    for (char& c : tag)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    if (tag.find("bgcolor") != std::string::npos || tag.find("style=") != std::string::npos)
        return page;
    std::string rewritten = text;
    // The attribute goes in right before the closing bracket of the tag, after any attributes that
    // are already there.
    rewritten.insert(close, " style=\"background-color: white\"");
    return CStringUtf8(rewritten);
}

QString reportFileName(const QString& chosen)
{
    // "hand" becomes "hand.html", while "hand.txt" is kept as the user typed it.
    if (QFileInfo(chosen).suffix().isEmpty())
        return chosen + QStringLiteral(".html");
    return chosen;
}

} // namespace Poker::forms
