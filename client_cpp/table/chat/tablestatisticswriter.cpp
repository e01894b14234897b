/*
 * Rewrites a rich-text view with the statistics of a tournament or of a cash table. refresh first
 * makes sure that the game type has statistics and the view is a live window, then chooses the
 * branch by the table's tournament id. Both branches ask the chat services for the numbers, use
 * default-constructed ones when there are no services, have row builders turn them into text and
 * send it out through writeLine. Cash counts start at m_firstGameId, which restartFromCurrentGame
 * sets to the game in progress.
 */
#include "table/chat/tablestatisticswriter.h"

#include "config/valueconverters.h"
#include "gui/base/cskinls.h"
#include "logic/cgameparameters.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/iwindow.h"
#include "table/cgamedatahelperbase.h"
#include "utils/ichatservices.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include "lum/base/conversions.h"

#include <vector>

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{
bool endsWithStatisticsTab(const CStringUtf8& text)
{
    // The empty test comes first, since size() - 1 would wrap round for an empty text.
    return !text.empty() && text.c_str()[text.size() - 1] == '\t';
}
} // namespace

CTableStatisticsWriter::CTableStatisticsWriter(const gui::CGameDataHelperBase* tableData,
                                               const gui::CSkinLS* skin, scl::IRichEdit* view)
    : m_tableData(tableData), m_skin(skin), m_view(view)
{
}

// Game types are character codes. This list names the exceptions, so an unlisted type has
// statistics, while in isBlindGame an unlisted type has no blinds. The lists are independent: 'B'
// is a blind game without statistics.
bool CTableStatisticsWriter::hasStatistics(int32_t gameType)
{
    switch (gameType)
    {
    case '1':
    case '4':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'I':
    case 'K':
    case 'L':
    case 'M':
    case 'N':
    case 'Q':
    case 'U':
        return false;
    default:
        return true;
    }
}

bool CTableStatisticsWriter::isBlindGame(int32_t gameType)
{
    switch (gameType)
    {
    case '1':
    case '2':
    case '3':
    case '4':
    case '6':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'G':
    case 'H':
    case 'J':
    case 'K':
    case 'O':
    case 'P':
    case 'Q':
    case 'X':
    case 'Y':
        return true;
    default:
        return false;
    }
}

// The game as the felt names it: the skin's short name, else the game's own.
CStringUtf8 CTableStatisticsWriter::gameName(int32_t gameType) const
{
    // The skin's text id is built from the converter's key, so a type the converter does not know
    // skips the skin and goes straight to converterText.
    const Poker::CValueTextConverter& games = Poker::gameTypeConverter();
    if (games.hasValue(gameType))
    {
        const CStringUtf8 id = "dlg.table.label-short-enum." + games.findByValue(gameType).key;
        if (m_skin->hasText(id))
            return m_skin->getText(id);
    }
    return converterText(games, gameType);
}

bool CTableStatisticsWriter::isAvailable(const gui::CGameDataHelperBase* tableData)
{
    return tableData != nullptr && hasStatistics(tableData->gameParams().m_gameType);
}

// Adds no line break of its own. Callers put it in the text, which lets a text ending in a tab be
// continued by the next call.
void CTableStatisticsWriter::writeLine(int colorIndex, bool bold, const CStringUtf8& text)
{
    m_view->setTextColorIndex(colorIndex);
    m_view->setFontWeight(bold);
    m_view->appendFormattedText(text);
}

void CTableStatisticsWriter::restartFromCurrentGame()
{
    // The new start is kept even when refresh returns early, so a view that becomes usable later
    // still counts from here.
    if (m_tableData != nullptr)
        m_firstGameId = static_cast<int32_t>(m_tableData->drawingStateBase().m_gameId);
    refresh();
}

void CTableStatisticsWriter::refresh()
{
    // The order matters: isAvailable rules out null table data for everything below, and the view
    // is tested for null before it is passed to WIN.
    if (!isAvailable() || m_view == nullptr || m_skin == nullptr || !scl::WIN(m_view)->isWindow())
        return;
    // Has to come before clear, which removes the text the position belongs to.
    m_view->saveScrollPosition();
    m_view->clear();
    if (m_tableData->tableInfo().m_tour != 0)
        writeTournament();
    else
        writeCashTable();
    // The cursor left at the end would scroll a view shown later down to the last lines.
    m_view->scrollToStart();
    // Runs after scrollToStart so that the saved position is the last one applied.
    m_view->restoreScrollPosition();
}

void CTableStatisticsWriter::writeTournament()
{
    const IChatServices* services = chatServices();
    const CTournamentStatisticsValues statistics =
        services != nullptr ? services->tournamentStatistics(m_tableData->tableInfo().m_tour)
                            : CTournamentStatisticsValues();
    // A skin with an empty caption gets no caption line at all, rather than a blank one.
    const CStringUtf8 caption = m_skin->getText("dlg.tournament.stat.caption");
    if (!caption.empty())
        writeLine(0, true, caption + "\n");
    std::vector<StatRow> rows;
    tournamentStatisticsRows(*m_skin, rows, statistics, m_tableData->tableInfo().m_moneyType);
    for (const StatRow& row : rows)
        writeLine(1, row.emphasised, row.text + "\n");
    writeLine(1, false, "\n");
}

void CTableStatisticsWriter::writeCashTable()
{
    const IChatServices* services = chatServices();
    const auto& table = m_tableData->tableInfo();
    const int32_t gameType = m_tableData->gameParams().m_gameType;
    // A mixed table counts the hands dealt as the game shown, under that game's name.
    const bool mixed = table.m_gameType == '#' || !table.m_mixedGameTypeName.empty();
    // A table of one game passes 0 instead of a type; a mixed one passes the type now being dealt.
    // Until the first restart the starting game id is 0.
    const CTableStatisticsCounters counters =
        services != nullptr ? services->tableStatistics(table.m_tableId, static_cast<uint32_t>(m_firstGameId),
                                                        mixed ? gameType : 0)
                            : CTableStatisticsCounters();
    // All seven counters must be zero for the message, which then stands in place of the caption
    // and every row. One hand or one street is enough for the full listing.
    if (counters.handsSmallBlind == 0 && counters.handsBigBlind == 0 && counters.handsOther == 0 &&
        counters.fourthStreets == 0 && counters.fifthStreets == 0 && counters.sixthStreets == 0 &&
        counters.otherStreets == 0)
    {
        writeLine(1, false, m_skin->getText("dlg.table.stat.still-collecting"));
        return;
    }
    const CStringUtf8 caption =
        lum::base::formatPlaceholders(m_skin->getText("dlg.table.stat.caption"), gameName(gameType));
    if (!caption.empty())
        writeLine(0, true, caption + "\n");
    // A subcaption ending in a tab shares its line with the total and gets no blank line after it.
    // Otherwise the total stands on the next line, followed by a blank one. With 3 small blind, 4
    // big blind and 13 other hands the total is 20.
    if (m_skin->hasText("dlg.table.stat.total-hands.subcaption"))
    {
        const CStringUtf8 subcaption = m_skin->getText("dlg.table.stat.total-hands.subcaption");
        const bool subcaptionEndsWithTab = endsWithStatisticsTab(subcaption);
        writeLine(0, true, subcaptionEndsWithTab ? subcaption : subcaption + "\n");
        writeLine(1, false,
                  lum::base::formatPlaceholders(m_skin->getText("dlg.table.stat.total-hands"),
                                                counters.handsSmallBlind + counters.handsBigBlind +
                                                    counters.handsOther) +
                      "\n");
        if (!subcaptionEndsWithTab)
            writeLine(1, false, "\n");
    }

    // A first row ending in a tab is continued by the next one on the same line.
    const auto writeRows = [this](const std::vector<StatRow>& rows, int colour)
    {
        // Rows "A\t", "B" and "C" come out as two lines, "A\tB" and "C". A tab at the end of any
        // later row does not join lines.
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const bool continued = i == 0 && endsWithStatisticsTab(rows[i].text);
            writeLine(colour, rows[i].emphasised, continued ? rows[i].text : rows[i].text + "\n");
        }
    };
    std::vector<StatRow> rows;
    if (Poker::CGameParameters::isRummyFamilyGame(gameType))
    {
        // A deal has no blinds, streets or showdown of its own.
        rummyStatisticsRows(*m_skin, rows, counters);
        writeRows(rows, 2);
        return;
    }
    tableStatisticsRows(*m_skin, rows, isBlindGame(gameType),
                        m_tableData->tableInfo().hasFlag(Poker::CTableInfoPermanent::flagAnteOnly), counters);
    writeRows(rows, 1);
    // Separates these rows from the won pots. The empty test also protects the access to rows[0].
    if (rows.empty() || !endsWithStatisticsTab(rows[0].text))
        writeLine(1, false, "\n");
    std::vector<StatRow> wonPots;
    wonPotsStatisticsRows(*m_skin, wonPots, counters);
    writeRows(wonPots, 2);
}

} // namespace Poker::utils
