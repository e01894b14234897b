/*
 * Moves a club's full profile between a byte stream, memory and text, and compares two profiles.
 * The plain fields are handled one by one, while the union figures for three periods go through
 * shared helpers. Each period function gathers seven members into a tuple of references, and the
 * helpers then write, read, measure or print that tuple by position. The byte layout is plain
 * fields, then the three periods, then three balance lists, and write, read and size have to agree
 * on it.
 */
#include "records/cclubinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

namespace
{

// The seven union figures of one period, in wire order, as references into a record:
// to table, commission, from table, rake (packed64), games, hands (uint32), insurance (packed64).
template <class R> auto allTime(R& r)
{
    // R is deduced as const or non-const from the caller, so one list serves both the const
    // methods and read. The tuple only refers to the record's members and must not outlive the
    // record.
    return std::tie(r.m_unionSumToTable, r.m_unionSumCommission, r.m_unionSumFromTable, r.m_unionSumRake,
                    r.m_unionSumGames, r.m_unionSumHands, r.m_unionSumInsurance);
}

// Members have to stand in the same order as in allTime, because the helpers see only positions: 4
// is games and 5 is hands, written as uint32, and the rest are packed.
template <class R> auto week(R& r)
{
    return std::tie(r.m_unionWeekSumToTable, r.m_unionWeekSumCommission, r.m_unionWeekSumFromTable,
                    r.m_unionWeekSumRake, r.m_unionWeekSumGames, r.m_unionWeekSumHands,
                    r.m_unionWeekSumInsurance);
}

// Follows the same positional rule. Swapping two packed entries here would still compile, but
// would exchange two figures in the bytes and in the text.
template <class R> auto lastWeek(R& r)
{
    return std::tie(r.m_unionLastWeekSumToTable, r.m_unionLastWeekSumCommission,
                    r.m_unionLastWeekSumFromTable, r.m_unionLastWeekSumRake, r.m_unionLastWeekSumGames,
                    r.m_unionLastWeekSumHands, r.m_unionLastWeekSumInsurance);
}

// Needs no knowledge of the period: the seven values are taken from the tuple by index, and
// readSums takes them back in the same sequence.
template <class S> void writeSums(std::ostream& os, const S& s)
{
    writeP64(os, std::get<0>(s));
    writeP64(os, std::get<1>(s));
    writeP64(os, std::get<2>(s));
    writeP64(os, std::get<3>(s));
    writeU32(os, std::get<4>(s));
    writeU32(os, std::get<5>(s));
    writeP64(os, std::get<6>(s));
}

// The tuple is taken by value so that the temporary returned by allTime, week or lastWeek can be
// passed in. Copying it copies references, not figures, so each assignment below lands in the
// record itself.
template <class S> void readSums(std::istream& is, S s)
{
    std::get<0>(s) = readP64(is);
    std::get<1>(s) = readP64(is);
    std::get<2>(s) = readP64(is);
    std::get<3>(s) = readP64(is);
    std::get<4>(s) = readU32(is);
    std::get<5>(s) = readU32(is);
    std::get<6>(s) = readP64(is);
}

template <class S> std::uint64_t sumsSize(const S& s)
{
    // The 8 is games and hands at four bytes each; positions 4 and 5 are therefore left out of the
    // sum, which measures only the five packed figures.
    return 8 + sizeP64(std::get<0>(s)) + sizeP64(std::get<1>(s)) + sizeP64(std::get<2>(s)) +
           sizeP64(std::get<3>(s)) + sizeP64(std::get<6>(s));
}

template <class S> void appendSums(CString& text, const char* period, const S& s)
{
    // Builds each label from the period prefix and the figure name: with period "unionWeekSum",
    // label("Rake=") appends ", unionWeekSumRake=". The leading comma means this text has to
    // follow an earlier item.
    const auto label = [&](const char* figure)
    {
        text += ", ";
        text += period;
        text += figure;
    };
    label("ToTable=");
    appendDecimal(text, std::get<0>(s));
    label("Commission=");
    appendDecimal(text, std::get<1>(s));
    label("FromTable=");
    appendDecimal(text, std::get<2>(s));
    label("Rake=");
    appendDecimal(text, std::get<3>(s));
    label("Games=");
    appendDecimal(text, static_cast<unsigned long long>(std::get<4>(s)));
    label("Hands=");
    appendDecimal(text, static_cast<unsigned long long>(std::get<5>(s)));
    label("Insurance=");
    appendDecimal(text, std::get<6>(s));
}

} // namespace

void CClubInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeStr(os, m_name);
    writeU32(os, m_groupActivityId);
    writeU32(os, m_ownerPlayerId);
    writeU32(os, m_clubPlayerId);
    writeF64(os, m_tableBuyinCommission);
    writeF64(os, m_tournamentBuyinCommission);
    writeF64(os, m_transferCommission);
    writeBool(os, m_archived);
    writeU32(os, m_searchId);
    // The member, table and tournament counts, the two limits and the level have to fit in 32 bits
    // to survive a round trip.
    writeU32(os, m_numberOfClubMembers);
    writeU32(os, m_numberOfClubTables);
    writeU32(os, m_numberOfClubTournaments);
    writeU32(os, m_avatarId);
    writeStr(os, m_ownerNick);
    writeU32(os, m_maxTablesPerClub);
    writeU32(os, m_maxTournamentsPerClub);
    writeStr(os, m_lastPlayerActivity);
    writeI8(os, m_playerRole);
    writeU32(os, m_unionId);
    writeBool(os, m_levelIsOn);
    writeU32(os, m_level);
    writeStr(os, m_levelExpirationDate);
    // Period order is all time, this week, last week; the bytes carry no marker for the period, so
    // read has to call the helpers in this same order.
    writeSums(os, allTime(*this));
    writeSums(os, week(*this));
    writeSums(os, lastWeek(*this));
    writeBalanceList(os, m_balanceList);
    writeBalanceList(os, m_unionBalanceList);
    writeBalanceList(os, m_playerBalanceList);
}

void CClubInfo::read(std::istream& is)
{
    // Begins with a default record instead of a copy, so nothing from the previous contents
    // carries over, including a member that is not read. The result is moved into place only at
    // the end, after every field has been read without an exception.
    CClubInfo r;
    r.m_id = readU32(is);
    readStr(is, r.m_name);
    r.m_groupActivityId = readU32(is);
    r.m_ownerPlayerId = readU32(is);
    r.m_clubPlayerId = readU32(is);
    r.m_tableBuyinCommission = readF64(is);
    r.m_tournamentBuyinCommission = readF64(is);
    r.m_transferCommission = readF64(is);
    r.m_archived = readBool(is);
    r.m_searchId = readU32(is);
    r.m_numberOfClubMembers = readU32(is);
    r.m_numberOfClubTables = readU32(is);
    r.m_numberOfClubTournaments = readU32(is);
    r.m_avatarId = readU32(is);
    readStr(is, r.m_ownerNick);
    r.m_maxTablesPerClub = readU32(is);
    r.m_maxTournamentsPerClub = readU32(is);
    readStr(is, r.m_lastPlayerActivity);
    // The role is narrowed back to a signed byte, which keeps negative values intact.
    r.m_playerRole = static_cast<int8_t>(readI8(is));
    r.m_unionId = readU32(is);
    r.m_levelIsOn = readBool(is);
    r.m_level = readU32(is);
    readStr(is, r.m_levelExpirationDate);
    // Passing the non-const local makes the tuple refer to its writable members, so the figures go
    // straight into r.
    readSums(is, allTime(r));
    readSums(is, week(r));
    readSums(is, lastWeek(r));
    readBalanceList(is, r.m_balanceList);
    readBalanceList(is, r.m_unionBalanceList);
    readBalanceList(is, r.m_playerBalanceList);
    *this = std::move(r);
}

// Has to match what write emits. Besides the 79 fixed bytes named below, each period adds 8 of its
// own, so 79 + 3 x 8 = 103 bytes are constant; strings, packed figures and the three lists come on
// top.
std::uint64_t CClubInfo::size() const
{
    // Seven uint32 ids and numbers, three float64 rates, two flags and the role: 55 bytes;
    // six counts and limits held wide and written as uint32: 24 bytes.
    return 55 + 24 + sizeStr(m_name) + sizeStr(m_ownerNick) + sizeStr(m_lastPlayerActivity) +
           sizeStr(m_levelExpirationDate) + sumsSize(allTime(*this)) + sumsSize(week(*this)) +
           sumsSize(lastWeek(*this)) + balanceListSize(m_balanceList) + balanceListSize(m_unionBalanceList) +
           balanceListSize(m_playerBalanceList);
}

CString CClubInfo::toString() const
{
    // Items appear in the same order as the bytes, which makes a printed record easy to follow
    // next to a stream.
    CString text(kRecordTextReserve);
    text += "ClubInfo( id=";
    appendDecimal(text, m_id);
    text += ", name=";
    text += m_name;
    text += ", groupActivityId=";
    appendDecimal(text, m_groupActivityId);
    text += ", ownerPlayerId=";
    appendDecimal(text, m_ownerPlayerId);
    text += ", clubPlayerId=";
    appendDecimal(text, m_clubPlayerId);
    text += ", tableBuyinCommission=";
    text += CString::fromDouble(m_tableBuyinCommission);
    text += ", tournamentBuyinCommission=";
    text += CString::fromDouble(m_tournamentBuyinCommission);
    text += ", transferCommission=";
    text += CString::fromDouble(m_transferCommission);
    text += ", archived=";
    // Flags print as 1 or 0, here and for levelIsOn.
    appendDecimal(text, m_archived ? 1 : 0);
    text += ", searchId=";
    appendDecimal(text, m_searchId);
    text += ", numberOfClubMembers=";
    appendDecimal(text, static_cast<unsigned long long>(m_numberOfClubMembers));
    text += ", numberOfClubTables=";
    appendDecimal(text, static_cast<unsigned long long>(m_numberOfClubTables));
    text += ", numberOfClubTournaments=";
    appendDecimal(text, static_cast<unsigned long long>(m_numberOfClubTournaments));
    text += ", avatarId=";
    appendDecimal(text, m_avatarId);
    text += ", ownerNick=";
    text += m_ownerNick;
    text += ", maxTablesPerClub=";
    appendDecimal(text, static_cast<unsigned long long>(m_maxTablesPerClub));
    text += ", maxTournamentsPerClub=";
    appendDecimal(text, static_cast<unsigned long long>(m_maxTournamentsPerClub));
    text += ", lastPlayerActivity=";
    text += m_lastPlayerActivity;
    text += ", playerRole=";
    appendDecimal(text, static_cast<int>(m_playerRole));
    text += ", unionId=";
    appendDecimal(text, m_unionId);
    text += ", levelIsOn=";
    appendDecimal(text, m_levelIsOn ? 1 : 0);
    text += ", level=";
    appendDecimal(text, static_cast<unsigned long long>(m_level));
    text += ", levelExpirationDate=";
    text += m_levelExpirationDate;
    // The prefix has to be the member name without "m_" and the figure, so that the joined label
    // reads like the member it shows.
    appendSums(text, "unionSum", allTime(*this));
    appendSums(text, "unionWeekSum", week(*this));
    appendSums(text, "unionLastWeekSum", lastWeek(*this));
    // The label passed for each list names its size; the helper receives the list itself and adds
    // its text.
    appendBalanceListText(text, ", balanceListSize=", m_balanceList);
    appendBalanceListText(text, ", unionBalanceListSize=", m_unionBalanceList);
    appendBalanceListText(text, ", playerBalanceListSize=", m_playerBalanceList);
    text += " )";
    return text;
}

bool CClubInfo::operator==(const CClubInfo& o) const
{
    const auto fields = [](const CClubInfo& r)
    {
        // Covers everything except the union figures, which are compared below through the period
        // tuples. The commission rates are compared exactly, without a tolerance, and a rate that
        // is NaN makes a record unequal even to itself.
        return std::tie(r.m_id, r.m_name, r.m_groupActivityId, r.m_ownerPlayerId, r.m_clubPlayerId,
                        r.m_tableBuyinCommission, r.m_tournamentBuyinCommission, r.m_transferCommission,
                        r.m_archived, r.m_searchId, r.m_numberOfClubMembers, r.m_numberOfClubTables,
                        r.m_numberOfClubTournaments, r.m_avatarId, r.m_ownerNick, r.m_maxTablesPerClub,
                        r.m_maxTournamentsPerClub, r.m_lastPlayerActivity, r.m_playerRole, r.m_unionId,
                        r.m_levelIsOn, r.m_level, r.m_levelExpirationDate, r.m_balanceList,
                        r.m_unionBalanceList, r.m_playerBalanceList);
    };
    return fields(*this) == fields(o) && allTime(*this) == allTime(o) && week(*this) == week(o) &&
           lastWeek(*this) == lastWeek(o);
}

} // namespace Poker
