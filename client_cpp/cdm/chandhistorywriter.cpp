// The hand-history writer's triggers, file names, files and clean-up.
#include "cdm/chandhistorywriter.h"

#include "cdm/cclientdatamodel.h"

#include "logic/cgameparameters.h"
#include "logic/fundsformat.h"

#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cdirectoryiterator.h"
#include "lum/system/cfile.h"
#include "lum/system/cmutexguard.h"
#include "lum/system/paths.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <typeinfo>

namespace Poker::cdm
{

using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_writerLogger("HHW");

// Bit tested in the tournament's m_flags by fileName; when it is set, the name carries the entry
// number without the total.
constexpr uint32_t kEntryNumbered = 0x200000;
constexpr size_t kMaxNameBytes = 255;
constexpr int kDefaultDays = 30;

// The longest prefix of at most maxBytes bytes that ends at a character boundary.
std::string cutAtCharacter(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    // text[end] is the first byte left out. If it is a UTF-8 continuation byte (10xxxxxx), the cut
    // would split a character, so it moves back to that character's lead byte. With bytes 61 C3 A9
    // and a limit of 2, text[2] is A9, end drops to 1, and "a" is returned.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// The start of a hand in which the player takes part: dealt in, nothing dealt or bet yet.
bool isCleanStart(const CClientGameState& state)
{
    // The two m_clientIdx tests must stay ahead of the indexing below: a spectator has kNoSeat,
    // and an index past the seat list would read outside it.
    if (state.m_tableState != 1 || state.allFlaggedSeatsHaveOneCard() ||
        state.m_clientIdx == CClientGameStateBase::kNoSeat || state.m_clientIdx >= state.m_seats.size() ||
        state.m_roundN != 0 || !state.m_desk.m_board.empty())
        return false;
    const CClientSeat& own = state.m_seats[state.m_clientIdx];
    if ((own.m_stateFlags & CBaseSeat::kDealt) == 0 || (own.m_stateFlags & CBaseSeat::kFolded) != 0)
        return false;
    for (const CClientSeat& seat : state.m_seats)
    {
        // Cards already held by a dealt-in seat mean the replay begins in the middle of a hand. A
        // bet rules the state out at any seat, dealt in or not.
        if ((seat.m_stateFlags & CBaseSeat::kDealt) != 0 && seat.m_cards.cardsCount() != 0)
            return false;
        if (seat.m_bet > 0)
            return false;
    }
    return true;
}

} // namespace

const CClientSeat& CHandHistoryWriter::seatAt(const CClientGameStateBase& state, uint64_t index)
{
    // Static because a reference is returned: the blank seat has to outlive the call. References
    // to real seats stay valid only as long as the state passed in.
    static const CClientSeat kBlank;
    return index < state.m_seats.size() ? state.m_seats[index] : kBlank;
}

CHandHistoryWriter::CHandHistoryWriter(CClientDataModel& model, const Poker::CTableInfoPermanent& table,
                                       const Poker::CTournamentInfoEx& tournament, uint32_t gameId,
                                       const lum::base::IClock& clock)
    : m_model(model), m_table(table), m_tournament(tournament), m_clock(clock), m_position(gameId),
      m_parameters('H'), m_holder(static_cast<size_t>(table.m_seats))
{
    m_position.m_notify = false;
    initNameTables();
}

bool CHandHistoryWriter::isWrittenGameType(int32_t gameType)
{
    // The blinds games that deal no draws: Hold'em, Omaha and their kin.
    return Poker::CGameParameters::isBlindsFamilyGame(gameType) &&
           !Poker::CGameParameters::isDrawGameType(gameType);
}

CGamePosition CHandHistoryWriter::startPosition() const
{
    // Built from the game id alone, so a replay starts at the beginning however far m_position has
    // moved.
    CGamePosition position(m_position.m_gameId);
    position.m_notify = false;
    return position;
}

// On failure state, event and before keep their old values, so a caller that breaks out of its
// loop still holds the last state reached.
bool CHandHistoryWriter::step(CGamePosition& position, CGameStatePtr& state, CAnimationEvent& event,
                              CGameStatePtr* before) const
{
    CAnimationFrame frame;
    if (!m_model.games().buildStateAtPosition(position, frame, false))
        return false;
    state = frame.m_after;
    event = frame.m_event;
    if (before != nullptr)
        *before = frame.m_before;
    return true;
}

const CClientGameState* CHandHistoryWriter::pokerState(const CGameStatePtr& state) const
{
    // An empty pointer also casts to null and takes the error branch. The result points into the
    // object that state holds, so it must not be used after that object is released or replaced.
    const auto* poker = dynamic_cast<const CClientGameState*>(state.get());
    if (poker == nullptr)
    {
        LUM_LOG_ERROR(s_writerLogger, "Casting to CClientGameState failed");
        return nullptr;
    }
    // The method is const but still records the state reached, because fileName later reads the
    // player's entry index from m_holder.
    const_cast<CHandHistoryWriter*>(this)->m_holder = *poker;
    return poker;
}

// Decides by comparing the two newest stored states: a fresh deal opens the file, a hand just over
// or a seat just left closes it, and a hand dealt and finished in one record does both. The
// started and done marks in the game's summary keep repeated calls from writing a block twice.
void CHandHistoryWriter::processGameState(const CText& folder)
{
    const uint32_t gameId = m_position.m_gameId;
    try
    {
        if (!isWrittenGameType(m_table.m_gameType))
            return;
        m_parameters.initBy(m_table.m_gameType, m_table.m_potType, m_table.m_smallBlind, m_table.m_bigBlind,
                            m_table.m_ante);

        // The hand's start: the first dealt state of the game's first record on.
        CGamePosition position = startPosition();
        CGameStatePtr pointer;
        CAnimationEvent event;
        if (!step(position, pointer, event))
            return;
        // Skips states from before the hand. If the data ends first, the state reached is still
        // judged by isCleanStart below, which turns down any table state other than 1.
        while (pointer && pointer->m_tableState <= 0)
        {
            if (!step(position, pointer, event) || event.m_type == atEndData)
                break;
        }
        const CClientGameState* reached = pokerState(pointer);
        if (reached == nullptr || !isCleanStart(*reached))
            return;
        const CClientGameState start = *reached;

        CClientGameState last;
        CClientGameState previous;
        CStoredGameSummary summary;
        {
            // The lock covers the lookup and the reading of the stored states. Everything needed
            // later is copied out, so the file is written after the mutex is released and nothing
            // below depends on the stored game staying in place.
            lum::base::system::CMutexGuard guard(m_model.games().mutex());
            const CStoredGame* game = m_model.games().find(gameId);
            if (game == nullptr)
                return;
            const auto* newest = dynamic_cast<const CClientGameState*>(lastState(*game, false).get());
            if (newest == nullptr)
            {
                LUM_LOG_ERROR(s_writerLogger, "Casting to CClientGameState failed");
                return;
            }
            last = *newest;
            // With one record the state before is the store's empty state.
            if (game->m_states.size() > 1)
            {
                const auto* before = dynamic_cast<const CClientGameState*>(previousState(*game, false).get());
                if (before == nullptr)
                {
                    LUM_LOG_ERROR(s_writerLogger, "Casting to CClientGameState failed");
                    return;
                }
                previous = *before;
            }
            summary = game->m_summary;
        }

        // Both states must be in play, so a record that jumps from the deal straight to the end of
        // the hand does not match here and is handled further down.
        if (last.m_tableState == 1 && previous.m_tableState == 1 && isDeal(last, previous))
        {
            if (summary.m_handHistoryStarted)
                return;
            // Marked as started before writing; the mark is taken back both when writeHand throws
            // and when it reports that nothing was written, so a closing block is not added to a
            // hand without an opening.
            m_model.setHandHistoryFile(gameId, folder);
            bool written = false;
            try
            {
                written = writeHand(folder, true);
            }
            catch (...)
            {
                // Without its opening block the hand gets no closing block either.
                m_model.clearHandHistoryFile(gameId);
                LUM_LOG_ERROR(s_writerLogger, "The opening block of game " + CText::fromUInt32(gameId) +
                                                  " was not written; the hand is left out");
                // The outer handlers log the cause and stop the exception there, so it does not
                // reach the caller.
                throw;
            }
            if (!written)
                m_model.clearHandHistoryFile(gameId);
            return;
        }

        // The player who held the seat at the start of the hand, against whom a later change of
        // occupant is measured.
        const uint32_t player = seatAt(start, start.m_clientIdx).m_playerId;
        // True only on the change into state 3: 1 then 3 counts as over, 3 then 3 does not, so
        // further records of a finished hand do not trigger another close.
        const bool handOver = last.m_tableState == 3 && previous.m_tableState != 3;
        // A hand dealt and over in one record (every stack all-in on the blinds and antes) opens
        // and closes at once.
        if (handOver && !summary.m_handHistoryStarted && previous.m_tableState == 1 &&
            static_cast<int>(cardCount(previous)) < holeCardCount())
        {
            m_model.setHandHistoryFile(gameId, folder);
            bool written = false;
            try
            {
                written = writeHand(folder, true);
            }
            catch (...)
            {
                m_model.clearHandHistoryFile(gameId);
                throw;
            }
            if (!written)
            {
                m_model.clearHandHistoryFile(gameId);
                return;
            }
            writeHand(folder, false);
            m_model.finishHandHistory(gameId);
            return;
        }
        if (!summary.m_handHistoryStarted || summary.m_handHistoryDone)
            return;
        // Also a change between two states: the seat held the player before and holds someone
        // else, or nobody, now. seatAt covers a seat index that one of the states lacks.
        const bool seatLeft = seatAt(last, start.m_clientIdx).m_playerId != player &&
                              seatAt(previous, start.m_clientIdx).m_playerId == player;
        if (!handOver && !seatLeft)
            return;
        // The folder comes from the game's summary and not from the argument, so the close does
        // not depend on which folder the caller passes now.
        writeHand(summary.m_handHistoryText, false);
        m_model.finishHandHistory(gameId);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_writerLogger,
                      CText(" Exception ") + typeid(e).name() + " caught. Message: " + e.what());
    }
    catch (...)
    {
        LUM_LOG_ERROR(s_writerLogger, " Unknown exception caught.");
    }
}

// Works without a new game state: the hand is found through the table entry, and a writer built
// for this one call adds the closing block. A hand that was not opened, or is already closed, is
// left as it is.
void CHandHistoryWriter::tableLeft(CClientDataModel& model, uint32_t tableId, uint32_t playerEntryIdx,
                                   const lum::base::IClock& clock)
{
    try
    {
        if (!model.saveHandHistories())
            return;
        const uint32_t gameId = model.tablesStore()->getGameIdForEntry(tableId, playerEntryIdx);
        // Zero stands for no game at this entry, so there is nothing to close.
        if (gameId == 0)
            return;
        const CStoredGameSummary summary = model.games().getSummary(gameId);
        if (!summary.m_handHistoryStarted || summary.m_handHistoryDone)
            return;
        const Poker::CTableInfoPermanent table = model.tablesStore()->getTableInfoPermanent(tableId);
        const Poker::CTournamentInfoEx tournament =
            table.m_tour != 0 ? model.tournamentsStore()->getTournamentInfo(table.m_tour)
                              : Poker::CTournamentInfoEx();
        CHandHistoryWriter writer(model, table, tournament, gameId, clock);
        // Has to be set before writeHand runs, since it is what makes the closing block end with
        // the player's leave.
        writer.m_leaving = true;
        // Done first: a state of the hand that still comes in writes no second closing block.
        model.finishHandHistory(gameId);
        writer.writeHand(summary.m_handHistoryText, false);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_writerLogger,
                      CText(" Exception ") + typeid(e).name() + " caught. Message: " + e.what());
    }
    catch (...)
    {
        LUM_LOG_ERROR(s_writerLogger, " Unknown exception caught.");
    }
}

CHandHistoryWriter::CText CHandHistoryWriter::fileName() const
{
    std::string date = lum::base::utcNowString(m_clock).c_str();
    // Keeps the day and drops the dashes: "2024-05-07 12:30:00" becomes "20240507". Together with
    // "HH" in front and a blank behind, this is the pattern by which removeOldFiles recognises its
    // files, so the two must change together.
    date = date.substr(0, date.find(' '));
    date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
    const CText day(date);
    const CText gameType = safeFileName(gameTypeText(m_table.m_gameType));
    CText name;
    if (m_table.m_tour == 0)
    {
        const CText stakes =
            safeFileName(amountText(m_table.m_smallBlind) + "-" + amountText(m_table.m_bigBlind));
        // Built before the table name because its length decides how much room is left. It also
        // holds the table id, so two tables whose names are cut to the same text still get
        // different files.
        const CText tail =
            formatPlaceholders(" (#%1) - %2 - %3 %4 %5.txt", m_table.m_tableId, stakes,
                               moneyTypeText(m_table.m_moneyType), potTypeText(m_table.m_potType), gameType);
        const std::string head = std::string("HH") + date + " ";
        // A long table name is cut so that the whole name fits.
        const size_t room =
            kMaxNameBytes > head.size() + tail.size() ? kMaxNameBytes - head.size() - tail.size() : 0;
        const CText table(cutAtCharacter(safeFileName(m_table.m_name).c_str(), room));
        name = CText(head) + table + tail;
    }
    else
    {
        // The stored index counts from 0, the name from 1. It is read from m_holder, so a replay
        // step must have gone through pokerState before the name is asked for.
        const uint64_t entry = m_holder.m_playerEntryIdx + 1;
        const bool numbered = (m_tournament.m_flags & kEntryNumbered) != 0;
        CText suffix;
        if (numbered)
            suffix = formatPlaceholders(" (#%1)", entry);
        else if (m_tournament.m_maxEntries >= 2)
            // "/" cannot stand in a file name.
            suffix = safeFileName(formatPlaceholders(" (%1/%2)", entry, m_tournament.m_maxEntries));
        name = formatPlaceholders("HH%1 T%2%3 %4 %5 %6 + %7.txt", day, m_table.m_tour, suffix,
                                  potTypeText(m_table.m_potType), gameType,
                                  safeFileName(moneyText(m_tournament.m_buyIn)),
                                  safeFileName(moneyText(m_tournament.m_fee)));
    }
    return name;
}

CHandHistoryWriter::CText CHandHistoryWriter::amountText(long long amount) const
{
    // Chips as a bare count ("1490 in chips"): the lobby's digit grouping of tournament chips
    // would make "1,490" or "1.490" of it, which a reader of the text takes for another amount.
    if (m_table.m_tour != 0)
        return CText::fromInt64(amount);
    return Poker::formatFundsWithCurrency(amount, m_table.m_moneyType, true, true, false);
}

CHandHistoryWriter::CText CHandHistoryWriter::moneyText(long long amount) const
{
    return Poker::formatFundsWithCurrency(amount, m_table.m_moneyType, true, true, false);
}

CHandHistoryWriter::CText CHandHistoryWriter::safeFileName(const CText& text)
{
    std::string safe = text.c_str();
    for (char& c : safe)
    {
        // Compared as unsigned because char may be signed: the bytes of non-ASCII characters would
        // then be negative, fall below 0x20 and be replaced. As it is, only ASCII bytes change and
        // UTF-8 sequences stay whole.
        const auto byte = static_cast<unsigned char>(c);
        switch (c)
        {
        case '\\':
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            c = '_';
            break;
        default:
            if (byte < 0x20 || byte == 0x7F)
                c = '_';
            break;
        }
    }
    // "." and ".." name folders, not files.
    if (!safe.empty() && safe.find_first_not_of('.') == std::string::npos)
        safe.assign(safe.size(), '_');
    return CText(cutAtCharacter(safe, kMaxNameBytes));
}

void CHandHistoryWriter::createPath(const CText& folder)
{
    // A folder that already exists is used with the permissions it has; the restriction below is
    // applied only to one created here.
    if (lum::base::system::isDirectory(folder))
        return;
    if (!lum::base::system::createDirectories(folder))
        throw lum::base::EOSError("Cannot create path: " + folder);
    // The histories hold the player's cards: only he may list or read them.
    std::error_code ignored;
    std::filesystem::permissions(folder.c_str(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ignored);
}

void CHandHistoryWriter::writeLines(const CText& folder, const CText& name, const CLines& lines,
                                    bool separate)
{
    createPath(folder);
    CText path = folder;
    if (!path.endsWith("/"))
        path += "/";
    path += name;
    using lum::base::system::CFile;
    CFile file(path, CFile::OpenAppend | CFile::OpenCreate | CFile::OpenText);
    // In append mode the position before the first write need not be the end, so the seek is what
    // makes tell report the file's size.
    file.seek(0, SEEK_END);
    // An existing file of zero length is treated like a new one: it gets the mark and the
    // permissions, and no separating lines. The permissions are set before any hand text goes in.
    if (file.tell() == 0)
    {
        std::error_code ignored;
        std::filesystem::permissions(path.c_str(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ignored);
        static const unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
        file.write(kByteOrderMark, sizeof(kByteOrderMark));
    }
    else if (separate)
    {
        file.write("\n\n", 2);
    }
    for (const CText& line : lines)
        file.writeLine(line);
}

int CHandHistoryWriter::removeOldFiles(const CText& folder, int days, const lum::base::IClock& clock)
{
    namespace fs = std::filesystem;
    if (days < 1)
    {
        LUM_LOG_WARN(s_writerLogger,
                     "Days to keep hand histories " + CText::fromInt32(days) + " taken as 30");
        days = kDefaultDays;
    }
    const CText now = lum::base::utcNowString(clock);
    // Names are collected first and deleted afterwards, so the folder does not change while it is
    // being iterated.
    std::vector<CText> marked;
    for (lum::base::system::CDirectoryIterator it(folder); !it.atEnd(); ++it)
    {
        const std::string name = it.name().c_str();
        const size_t blank = name.find(' ');
        // The length test comes first so that size() - 4 cannot wrap, and a first blank at index
        // 10 guarantees the eight characters read as the date. "HH20240507 Main.txt" passes and
        // yields "2024-05-07 00:00:00".
        if (name.size() < 6 || name.compare(0, 2, "HH") != 0 ||
            name.compare(name.size() - 4, 4, ".txt") != 0 || blank != 10)
            continue;
        const CText date(name.substr(2, 4) + "-" + name.substr(6, 2) + "-" + name.substr(8, 2) + " 00:00:00");
        try
        {
            // The age runs from midnight at the start of the day in the name. With 30 days to
            // keep, a file exactly 30 days old stays and one of 31 days goes.
            if (lum::base::timeDiff(now, date) / 86400 > days)
                marked.push_back(it.name());
        }
        catch (const lum::base::EException&)
        {
            // Not a date: not one of ours.
        }
    }
    int removed = 0;
    // An empty folder name means the current directory.
    const fs::path base(folder.empty() ? "." : folder.c_str());
    for (const CText& name : marked)
    {
        std::error_code error;
        const fs::path path = base / name.c_str();
        // Links are left alone, whatever they point at.
        if (!fs::is_regular_file(fs::symlink_status(path, error)))
            continue;
        // The error_code overload does not throw: a file that is already gone or cannot be deleted
        // is simply not counted, and the loop goes on.
        if (fs::remove(path, error))
            ++removed;
    }
    return removed;
}

} // namespace Poker::cdm
