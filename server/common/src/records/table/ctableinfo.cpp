/*
 * Joins the permanent, state and group activity parts of a table into one record. An unchanged
 * record shrinks to its id and change state in bytes, and to its head and a mark in text. The
 * stream and byte reader forms use one field table, so their layouts stay alike.
 */
#include "records/table/ctableinfo.h"

#include "tablefields.h"

namespace Poker
{

using namespace tablefields;

namespace
{

// The id and the change state travel in every form, the parts only in a record that has
// changed; equality passes over the change state.
constexpr std::tuple kWire{
    wire<U32>(&CTableInfo::m_tableId),
    wire<Uncompared<I8>>(&CTableInfo::m_changeState),
    unless(&CTableInfo::isUnchanged, std::tuple_cat(kPermanentFields, kStateFields, kGroupActivityFields)),
};

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CTableInfo, kWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTableInfo, kWire)

void CTableInfo::readBytes(CByteReader& in)
{
    readInto(in, *this, kWire);
}

void CTableInfo::writeBytes(CByteWriter& out) const
{
    ::Poker::recordfields::write(out, *this, kWire);
}

CString CTableInfo::toString() const
{
    CString text(kRecordTextReserve);
    appendHead(text);
    // The parts do not travel with an unchanged record, so the text leaves them out as well.
    if (isUnchanged())
    {
        text += " [UNCHANGED]";
        return text;
    }
    appendPermanentItems(text);
    appendStateItems(text);
    appendGroupActivityItems(text);
    return text;
}

CTableInfo& CTableInfo::operator=(CTableInfo&& other) noexcept
{
    // The same object goes to three base assignments, each taking its own part. m_changeState lies
    // outside them and is copied by hand, as a new member of this class would have to be.
    CTableInfoPermanent::operator=(static_cast<CTableInfoPermanent&&>(other));
    CTableInfoState::operator=(static_cast<CTableInfoState&&>(other));
    CTableInfoGroupActivity::operator=(static_cast<CTableInfoGroupActivity&&>(other));
    m_changeState = other.m_changeState;
    return *this;
}

void CTableInfo::resetClubFields()
{
    m_isClubTable = false;
    m_needClubOwnerConfirm = false;
    m_clubIsAutoResumedByNumPlayers = false;
    m_club = 0;
    m_playTimeLimit = 0;
    m_clubAutoResumedNumPlayers = 0;
    m_clubDoneAutoResumeByNumPlayers = false;
    m_clubDoneManualResume = false;
    // The stamp goes back to a zero date, not to an empty string.
    m_clubResumeStamp = "0000-00-00 00:00:00";
}

} // namespace Poker
