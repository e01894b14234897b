/*
 * Rewrites a table's information view from scratch on each refresh. Depending on whether the table
 * belongs to a tournament, refresh writes live tournament lines or the skin's fixed text list, and
 * then the games of the mix if there is a mixed game name. That name comes from the tournament
 * record or from the table's own record. The writing methods use the view, skin and table data
 * without testing them, so they rely on the checks at the start of refresh.
 */
#include "table/chat/tableinformationwriter.h"

#include "cdm/stores/ctournamentsstore.h"
#include "config/valueconverters.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "table/cgamedatahelperbase.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/iwindow.h"
#include "utils/ichatservices.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"

#include <algorithm>
#include <vector>

namespace Poker::utils
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_tableInfoLogger("Utils.TableInformation");

// Keeps the formatting arguments in one place, so that blinds, antes and unit costs look alike.
CStringUtf8 tournamentChips(int64_t amount)
{
    return formatFunds(amount, 'T', true, true, false);
}

} // namespace

// Keeps plain pointers and owns none of them, so the four objects must outlive the writer. Null is
// tolerated: refresh then does nothing, or for a missing table skin just leaves out the cash table
// texts.
CTableInformationWriter::CTableInformationWriter(const gui::CGameDataHelperBase* tableData,
                                                 const gui::CResLoader* tableSkin, const gui::CSkinLS* skin,
                                                 scl::IRichEdit* view)
    : m_tableData(tableData), m_tableSkin(tableSkin), m_skin(skin), m_view(view)
{
}

// These types are played for one cost per unit instead of a pair of blinds. The answer selects
// both the stakes format and the wording of the tournament lines, so a new type of this sort has
// to be added here.
bool CTableInformationWriter::isUnitCostGame(int32_t gameType)
{
    switch (gameType)
    {
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'N':
    case 'U':
        return true;
    default:
        return false;
    }
}

void CTableInformationWriter::line(const CStringUtf8& text)
{
    m_view->appendFormattedText(text + "\n");
}

CStringUtf8 CTableInformationWriter::stakesText(int32_t gameType, int64_t smallBlind, int64_t bigBlind,
                                                int64_t ante) const
{
    // For these games smallBlind carries the unit cost and bigBlind is ignored. With an ante, the
    // finished unit text becomes the first argument of a second format.
    if (isUnitCostGame(gameType))
    {
        const CStringUtf8 unit = formatPlaceholders(
            m_skin->getText("common-string.table-stakes-chinese-fmt-ext"), tournamentChips(smallBlind));
        if (ante <= 0)
            return unit;
        return formatPlaceholders(m_skin->getText("common-string.tournament.unit-cost-ante-fmt"), unit,
                                  tournamentChips(ante));
    }
    // Type 'K' counts as ante-only even without the table flag. The first amount shown is still
    // smallBlind, and bigBlind is left out.
    const bool anteOnly =
        gameType == 'K' || m_tableData->tableInfo().hasFlag(Poker::CTableInfoPermanent::flagAnteOnly);
    if (anteOnly)
        return ante > 0 ? formatPlaceholders(m_skin->getText("common-string.tournament.stakes-ante-only-fmt"),
                                             tournamentChips(smallBlind), tournamentChips(ante))
                        : formatPlaceholders(
                              m_skin->getText("common-string.tournament.stakes-ante-only-no-ante-fmt"),
                              tournamentChips(smallBlind));
    // The ante decides the format: 50, 100 and 10 fill the three-amount text, while 50, 100 and 0
    // fill the one with blinds alone, so a zero ante is never shown.
    return ante > 0 ? formatPlaceholders(m_skin->getText("common-string.tournament.blinds-fmt"),
                                         tournamentChips(smallBlind), tournamentChips(bigBlind),
                                         tournamentChips(ante))
                    : formatPlaceholders(m_skin->getText("common-string.tournament.blinds-no-ante-fmt"),
                                         tournamentChips(smallBlind), tournamentChips(bigBlind));
}

void CTableInformationWriter::refresh()
{
    if (m_view == nullptr || m_tableData == nullptr || m_skin == nullptr || !scl::WIN(m_view)->isWindow())
        return;
    // The position must be saved before the view is emptied and restored after the last line is
    // written; otherwise a reader who had scrolled would lose the place on each refresh.
    m_view->saveScrollPosition();
    m_view->clear();
    CStringUtf8 mixedName;
    // Tournament number 0 means a cash table.
    if (m_tableData->tableInfo().m_tour != 0)
        mixedName = writeTournament();
    else
    {
        mixedName = m_tableData->tableInfo().m_mixedGameTypeName;
        writeCashTable();
    }
    if (!mixedName.empty())
        writeMixedGames(mixedName);
    m_view->restoreScrollPosition();
}

// Returns the tournament's mixed game name for refresh to list. It is empty, with nothing written,
// when there is no store or the store does not know the tournament, which shows as a record with
// id 0.
CStringUtf8 CTableInformationWriter::writeTournament()
{
    const uint32_t tournamentId = m_tableData->tableInfo().m_tour;
    const ILobbyDataSources* sources = lobbyDataSources();
    const cdm::CTournamentsStore* store = sources != nullptr ? sources->tournamentsStore() : nullptr;
    if (store == nullptr)
        return CStringUtf8();
    const Poker::CTournamentInfoEx tournament = store->getTournamentInfo(tournamentId);
    if (tournament.m_id == 0)
        return CStringUtf8();
    const IChatServices* services = chatServices();
    const int32_t gameType = m_tableData->gameParams().m_gameType;
    const bool unitCost = isUnitCostGame(gameType);
    // 'S' gives the seating line and 'R' the stakes, place and time lines. In other states just
    // the closing line is written.
    if (tournament.m_state == 'S')
        line(m_skin->getText("dlg.table.info.tourn-seating"));
    else if (tournament.m_state == 'R')
    {
        const cdm::CTournamentLevelInfo level = store->getSubRecord(tournamentId);
        line(formatPlaceholders(
            m_skin->getText(unitCost ? "dlg.table.info.tourn-curr-unit-cost"
                                     : "dlg.table.info.tourn-curr-stakes"),
            stakesText(gameType, level.currentBlind, level.currentBigBlind, level.currentAnte)));
        // The player's own place is shown only with a seat at this table, a login and an entry in
        // the tournament list.
        if (m_tableData->drawingStateBase().m_clientIdx != gui::CGameDataHelperBase::kNoSeat)
        {
            const uint32_t me = services != nullptr ? services->loggedInPlayerId() : 0;
            const std::vector<Poker::CPlayerInTournamentInfo> entries = store->getList(tournamentId);
            const auto mine =
                std::find_if(entries.begin(), entries.end(),
                             [me](const Poker::CPlayerInTournamentInfo& entry) { return entry.m_id == me; });
            if (me != 0 && mine != entries.end())
            {
                // The place is one more than the number of other entries with a negative m_place
                // and more chips. With 1500 chips against 3000, 2000 and 1500 the place is 3, as
                // equal stacks share the better place.
                uint32_t place = 1;
                for (const Poker::CPlayerInTournamentInfo& entry : entries)
                    if (&entry != &*mine && entry.m_place < 0 && entry.m_cash > mine->m_cash)
                        ++place;
                const uint32_t players = tournament.m_numPlayersRegistered;
                // The list and the registered count are separate data and may disagree, so the
                // place is capped: 5 among 4 players is shown as 4.
                place = std::min(place, players);
                line(formatPlaceholders(m_skin->getText("dlg.table.info.tourn-curr-place"), place, players));
            }
        }
        const uint32_t timeout = services != nullptr ? services->tmpDisconnectTimeout() : 0;
        // A timeout of 0 leaves the line out.
        if (timeout != 0)
            line(formatPlaceholders(m_skin->getText("common-string.table.additional-time"), timeout));
        // The clock gives microseconds, while the level's times are compared in seconds.
        const int64_t now = clock().nowMicroseconds() / 1000000;
        // levelTime counts from the moment the level data was received. Received at 1000 with 600
        // to go, it leaves 150 at 1450; at 1700 the result is held at 0 instead of going to -100.
        const int64_t remaining = std::max<int64_t>(0, level.receivedAt + level.levelTime - now);
        line(formatPlaceholders(m_skin->getText(unitCost ? "dlg.table.info.tourn-next-level-unit-cost"
                                                         : "dlg.table.info.tourn-next-level-blinds"),
                                formatSeconds(static_cast<int>(remaining), *m_skin),
                                stakesText(gameType, level.nextBlind, level.nextBigBlind, level.nextAnte)));
    }
    line(m_skin->getText("dlg.table.info.tourn-additional-info-is-in-lobby"));
    return tournament.m_mixedGameTypeName;
}

// A text list that cannot be read is logged and otherwise ignored, so refresh can still write the
// mixed games and restore the scroll position.
void CTableInformationWriter::writeCashTable()
{
    if (m_tableSkin == nullptr)
        return;
    try
    {
        std::vector<CStringUtf8> lines;
        CStringUtf8 marker;
        m_tableSkin->loadTextList("/texts/text[type=table-info]", lines, marker);
        const IChatServices* services = chatServices();
        const uint32_t timeout = services != nullptr ? services->tmpDisconnectTimeout() : 0;
        for (const CStringUtf8& text : lines)
        {
            std::string out = std::string(text.c_str()) + "\n";
            if (!marker.empty())
            {
                // The marker stands for the disconnect timeout, and its first occurrence in a line
                // is replaced. With marker "X" and a timeout of 30, "Extra time: X s" becomes
                // "Extra time: 30 s". With a timeout of 0 the whole line is dropped, not just the
                // number.
                const size_t at = out.find(marker.c_str());
                if (at != std::string::npos)
                {
                    if (timeout == 0)
                        continue;
                    out.replace(at, marker.size(), std::to_string(timeout));
                }
            }
            // The line break was added above, so an empty text is now a lone "\n" and is skipped
            // instead of leaving a blank line.
            if (out != "\n")
                m_view->appendFormattedText(CStringUtf8(out.c_str()));
        }
    }
    catch (const std::exception& e)
    {
        s_tableInfoLogger.log(lum::base::logging::LevelDebug,
                              CStringUtf8("Table information text list not read: ") + e.what());
    }
}

// Without model services a default configuration is used, and the title line is written all the
// same.
void CTableInformationWriter::writeMixedGames(const CStringUtf8& name)
{
    const IModelServices* services = modelServices();
    const Poker::CMixedGamesConfig config =
        services != nullptr ? services->mixedGamesConfig() : Poker::CMixedGamesConfig();
    line(formatPlaceholders(m_skin->getText("dlg.table.info.mixed-game-type-list-title"), name));
    m_view->setFontItalic(true);
    // Gives one indented line per game, with the game's name followed by its pot type. The line
    // break is passed as the third argument.
    for (const Poker::CMixedGamesConfig::Game& game : config.getGames(name))
        m_view->appendFormattedText(formatPlaceholders(
            CStringUtf8("  - %1 %2%3"), converterText(Poker::gameTypeConverter(), game.gameType),
            converterText(Poker::potTypeConverter(), game.potType), CStringUtf8("\n")));
    // Italic is a state of the view, so it has to be switched off again or text appended later
    // would be italic too.
    m_view->setFontItalic(false);
}

} // namespace Poker::utils
