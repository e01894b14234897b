/*
 * Gives a tournament player record its bytes, equality and text, each in a long and a short form.
 * A record whose isUnchanged is true carries only a head of ids, entry numbers and change state;
 * any other record carries 40 further fields as well. The wire list decides this through unless,
 * and toString makes the same choice with the same predicate, so bytes and text agree on which
 * form a record has. The text list is separate because it uses other formats and leaves out the
 * record id and the change state.
 */
#include "records/tournament/cplayerintournamentinfo.h"

#include "../base/recordfields.h"

#include "logic/fundsformat.h"
#include <tuple>

namespace Poker
{

using namespace recordfields;
using namespace lobbywire;

namespace
{

// The head travels in both forms; the rest only in a record that has changed. The tournament
// id is not compared.
constexpr std::tuple kPlayerInTournamentInfoFields{
    wire<U32>(&CPlayerInTournamentInfo::m_recordId),
    wire<U32>(&CPlayerInTournamentInfo::m_id),
    wire<Uncompared<U32>>(&CPlayerInTournamentInfo::m_tournamentId),
    wire<U8>(&CPlayerInTournamentInfo::m_plEntryIdx),
    wire<U8>(&CPlayerInTournamentInfo::m_entryCnt),
    wire<I8>(&CPlayerInTournamentInfo::m_changeState),
    unless(&CPlayerInTournamentInfo::isUnchanged,
           std::tuple{
               wire<Str>(&CPlayerInTournamentInfo::m_nick),
               wire<Str>(&CPlayerInTournamentInfo::m_city),
               wire<VU32>(&CPlayerInTournamentInfo::m_level),
               wire<I8>(&CPlayerInTournamentInfo::m_outLevel),
               wire<P64>(&CPlayerInTournamentInfo::m_cash),
               wire<I16>(&CPlayerInTournamentInfo::m_place),
               wire<I16>(&CPlayerInTournamentInfo::m_placeTo),
               wire<Bool>(&CPlayerInTournamentInfo::m_participated),
               wire<U32>(&CPlayerInTournamentInfo::m_playerRate),
               wire<U32>(&CPlayerInTournamentInfo::m_tableId),
               wire<P64>(&CPlayerInTournamentInfo::m_mainPrizeAmount),
               wire<P64>(&CPlayerInTournamentInfo::m_secondPrizeAmount),
               wire<P64>(&CPlayerInTournamentInfo::m_extraBuyIn),
               wire<P64>(&CPlayerInTournamentInfo::m_rebuyFee),
               wire<P64>(&CPlayerInTournamentInfo::m_addonFee),
               wire<U32>(&CPlayerInTournamentInfo::m_numberRebuy),
               wire<U32>(&CPlayerInTournamentInfo::m_numberAddon),
               wire<I16>(&CPlayerInTournamentInfo::m_expectedPlace),
               wire<I16>(&CPlayerInTournamentInfo::m_expectedPlaceTo),
               wire<Bool>(&CPlayerInTournamentInfo::m_withTicket),
               wire<Bool>(&CPlayerInTournamentInfo::m_pro),
               wire<I32>(&CPlayerInTournamentInfo::m_proColor),
               wire<U32>(&CPlayerInTournamentInfo::m_satelliteId),
               wire<Str>(&CPlayerInTournamentInfo::m_displayName),
               wire<Str>(&CPlayerInTournamentInfo::m_playerCountry),
               wire<Str>(&CPlayerInTournamentInfo::m_playerName),
               wire<Str>(&CPlayerInTournamentInfo::m_playerFamilyName),
               wire<Str>(&CPlayerInTournamentInfo::m_tag2),
               wire<U32>(&CPlayerInTournamentInfo::m_tableIdAtLeavingTournament),
               wire<Bool>(&CPlayerInTournamentInfo::m_wonTicket),
               wire<VU32>(&CPlayerInTournamentInfo::m_avatar),
               wire<I8>(&CPlayerInTournamentInfo::m_gender),
               wire<U32>(&CPlayerInTournamentInfo::m_entryFeeTransactionId),
               wire<U32>(&CPlayerInTournamentInfo::m_secondEntryFeeTransactionId),
               wire<Bool>(&CPlayerInTournamentInfo::m_wonGrantTicket),
               wire<Bool>(&CPlayerInTournamentInfo::m_bounty),
               wire<Bool>(&CPlayerInTournamentInfo::m_tournamentKnockout),
               wire<P64>(&CPlayerInTournamentInfo::m_bntyKnockoutReward),
               wire<P64>(&CPlayerInTournamentInfo::m_bntyPrize),
               wire<Bool>(&CPlayerInTournamentInfo::m_isRabbitHuntingPurchased),
           }),
};

// After "id=" in a record that has changed.
constexpr std::tuple kPlayerInTournamentInfoTextItems{
    textOnly<Dec>("tournamentId", &CPlayerInTournamentInfo::m_tournamentId),
    textOnly<Dec>("plEntryIdx", &CPlayerInTournamentInfo::m_plEntryIdx),
    textOnly<Dec>("entryCnt", &CPlayerInTournamentInfo::m_entryCnt),
    textOnly<Text>("nick", &CPlayerInTournamentInfo::m_nick),
    textOnly<Text>("city", &CPlayerInTournamentInfo::m_city),
    textOnly<Dec>("level", &CPlayerInTournamentInfo::m_level),
    textOnly<Dec>("outLevel", &CPlayerInTournamentInfo::m_outLevel),
    textOnly<Funds>("cash", &CPlayerInTournamentInfo::m_cash),
    textOnly<Dec>("place", &CPlayerInTournamentInfo::m_place),
    textOnly<Dec>("placeTo", &CPlayerInTournamentInfo::m_placeTo),
    textOnly<Digit>("participated", &CPlayerInTournamentInfo::m_participated),
    textOnly<Dec>("playerRate", &CPlayerInTournamentInfo::m_playerRate),
    textOnly<Dec>("tableId", &CPlayerInTournamentInfo::m_tableId),
    textOnly<Dec>("mainPrizeAmount", &CPlayerInTournamentInfo::m_mainPrizeAmount),
    textOnly<Dec>("secondPrizeAmount", &CPlayerInTournamentInfo::m_secondPrizeAmount),
    textOnly<Dec>("extraBuyIn", &CPlayerInTournamentInfo::m_extraBuyIn),
    textOnly<Dec>("rebuyFee", &CPlayerInTournamentInfo::m_rebuyFee),
    textOnly<Dec>("addonFee", &CPlayerInTournamentInfo::m_addonFee),
    textOnly<Dec>("numberRebuy", &CPlayerInTournamentInfo::m_numberRebuy),
    textOnly<Dec>("numberAddon", &CPlayerInTournamentInfo::m_numberAddon),
    textOnly<Dec>("expectedPlace", &CPlayerInTournamentInfo::m_expectedPlace),
    textOnly<Dec>("expectedPlaceTo", &CPlayerInTournamentInfo::m_expectedPlaceTo),
    textOnly<Digit>("withTicket", &CPlayerInTournamentInfo::m_withTicket),
    textOnly<Word>("pro", &CPlayerInTournamentInfo::m_pro),
    textOnly<Dec>("proColor", &CPlayerInTournamentInfo::m_proColor),
    textOnly<Dec>("satelliteId", &CPlayerInTournamentInfo::m_satelliteId),
    textOnly<Text>("displayName", &CPlayerInTournamentInfo::m_displayName),
    textOnly<Text>("playerCountry", &CPlayerInTournamentInfo::m_playerCountry),
    textOnly<Text>("playerName", &CPlayerInTournamentInfo::m_playerName),
    textOnly<Text>("playerFamilyName", &CPlayerInTournamentInfo::m_playerFamilyName),
    textOnly<Text>("tag2", &CPlayerInTournamentInfo::m_tag2),
    textOnly<Dec>("tableIdAtLeavingTournament", &CPlayerInTournamentInfo::m_tableIdAtLeavingTournament),
    textOnly<Digit>("wonTicket", &CPlayerInTournamentInfo::m_wonTicket),
    textOnly<Dec>("avatar", &CPlayerInTournamentInfo::m_avatar),
    textOnly<Code>("gender", &CPlayerInTournamentInfo::m_gender),
    textOnly<Dec>("entryFeeTransactionId", &CPlayerInTournamentInfo::m_entryFeeTransactionId),
    textOnly<Dec>("secondEntryFeeTransactionId", &CPlayerInTournamentInfo::m_secondEntryFeeTransactionId),
    textOnly<Digit>("wonGrantTicket", &CPlayerInTournamentInfo::m_wonGrantTicket),
    textOnly<Digit>("bounty", &CPlayerInTournamentInfo::m_bounty),
    textOnly<Digit>("tournament-knockout", &CPlayerInTournamentInfo::m_tournamentKnockout),
    textOnly<Dec>("bntyKnockoutReward", &CPlayerInTournamentInfo::m_bntyKnockoutReward),
    textOnly<Dec>("bntyPrize", &CPlayerInTournamentInfo::m_bntyPrize),
    textOnly<Digit>("is-rabbit-hunting-purchased", &CPlayerInTournamentInfo::m_isRabbitHuntingPurchased),
};

} // namespace

// One list drives both macros, so a field added for transport is also compared unless it is
// wrapped in Uncompared. The place of unless matters: a reader can decide whether the long part
// follows only from fields it has already read, so whatever isUnchanged depends on has to stay in
// the head. Moving a head field into the long part would remove it from unchanged records. A
// writer and a reader that disagree on isUnchanged would also disagree on where the record ends,
// and everything after it in the stream would be misread.
KAV_RECORD_BYTES_FROM_FIELDS(CPlayerInTournamentInfo, kPlayerInTournamentInfoFields)
KAV_RECORD_EQUALITY_FROM_FIELDS(CPlayerInTournamentInfo, kPlayerInTournamentInfoFields)

CString CPlayerInTournamentInfo::toString() const
{
    // The buffer starts with a common reserve, since the long form appends dozens of items piece
    // by piece.
    CString text(kRecordTextReserve);
    text += "CPlayerInTournamentInfo( id=";
    // Both forms begin with the player record's m_id, not with m_recordId, which travels in the
    // bytes but is not printed. Since the id is written here, the text item list must not contain
    // it again.
    appendDecimal(text, m_id);
    // The short form must return before the item list is used: the long fields didn't travel with
    // an unchanged record, so printing them would show values that say nothing about the player.
    // For id 42 and entry index 1 the text is "CPlayerInTournamentInfo( id=42, plEntryIdx=1
    // [UNCHANGED] )".
    if (isUnchanged())
    {
        text += ", plEntryIdx=";
        // The cast hands the entry index over as a full-width integer, whatever small type the
        // member has.
        appendDecimal(text, static_cast<unsigned long long>(m_plEntryIdx));
        text += " [UNCHANGED] )";
        return text;
    }
    // Continues the line that already holds the id. Only cash is formatted as Funds; the prizes,
    // fees and bounty amounts are printed as plain stored numbers, so the figures can't be
    // compared by eye without converting them. Booleans print as Digit, apart from pro, which
    // prints as Word.
    appendItems(text, *this, kPlayerInTournamentInfoTextItems, {", "}, false);
    text += " )";
    return text;
}

} // namespace Poker
