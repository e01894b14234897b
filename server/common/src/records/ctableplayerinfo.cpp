#include "records/ctableplayerinfo.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr std::tuple kFields{
    wire<U32>(&CTablePlayerInfo::m_playerId),
    wire<Str>(&CTablePlayerInfo::m_playerNick),
    wire<Str>(&CTablePlayerInfo::m_playerCity),
    wire<P64>(&CTablePlayerInfo::m_cash),
    wire<U32>(&CTablePlayerInfo::m_playerRate),
    wire<VU32>(&CTablePlayerInfo::m_playerAvatar),
    wire<VU32>(&CTablePlayerInfo::m_playerLevel),
    wire<Bool>(&CTablePlayerInfo::m_pro),
    wire<I32>(&CTablePlayerInfo::m_proColor),
    wire<Str>(&CTablePlayerInfo::m_displayName),
    wire<Str>(&CTablePlayerInfo::m_playerCountry),
    wire<U8>(&CTablePlayerInfo::m_entryCnt),
    wire<U8>(&CTablePlayerInfo::m_extraEntryIdx),
    wire<Bool>(&CTablePlayerInfo::m_bounty),
    wire<P64>(&CTablePlayerInfo::m_bntyKnockoutReward),

    wire<U8>(&CTablePlayerInfo::m_playerEntryIdx),
    wire<I8>(&CTablePlayerInfo::m_entryState),
    wire<U8>(&CTablePlayerInfo::m_leavedEntriesMask),
    wire<U8>(&CTablePlayerInfo::m_seatIdx),
    wire<Bool>(&CTablePlayerInfo::m_isSeatReserved),
    wire<Str>(&CTablePlayerInfo::m_playerName),
    wire<Str>(&CTablePlayerInfo::m_playerFamilyName),
    wire<Str>(&CTablePlayerInfo::m_tag2),
    wire<Str>(&CTablePlayerInfo::m_lastPlayerActivity),
    wire<Bool>(&CTablePlayerInfo::m_isRabbitHuntingPurchased),
};

constexpr std::tuple kTextItems{
    textOnly<Dec>("playerId", &CTablePlayerInfo::m_playerId),
    textOnly<Text>("playerNick", &CTablePlayerInfo::m_playerNick),
    textOnly<Text>("playerCity", &CTablePlayerInfo::m_playerCity),
    textOnly<Dec>("cash", &CTablePlayerInfo::m_cash),
    textOnly<Dec>("playerRate", &CTablePlayerInfo::m_playerRate),
    textOnly<Dec>("playerAvatar", &CTablePlayerInfo::m_playerAvatar),
    textOnly<Dec>("playerLevel", &CTablePlayerInfo::m_playerLevel),
    textOnly<Word>("pro", &CTablePlayerInfo::m_pro),
    textOnly<Dec>("proColor", &CTablePlayerInfo::m_proColor),
    textOnly<Text>("displayName", &CTablePlayerInfo::m_displayName),
    textOnly<Text>("playerCountry", &CTablePlayerInfo::m_playerCountry),
    textOnly<Word>("bounty", &CTablePlayerInfo::m_bounty),
    textOnly<Dec>("bntyKnockoutReward", &CTablePlayerInfo::m_bntyKnockoutReward),
    textOnly<Dec>("playerEntryIdx", &CTablePlayerInfo::m_playerEntryIdx),
    textOnly<Dec>("entryState", &CTablePlayerInfo::m_entryState),
    textOnly<Dec>("leavedEntriesMask", &CTablePlayerInfo::m_leavedEntriesMask),
    textOnly<Dec>("entryCnt", &CTablePlayerInfo::m_entryCnt),
    textOnly<Dec>("extraEntryIdx", &CTablePlayerInfo::m_extraEntryIdx),
    textOnly<Dec>("seatIdx", &CTablePlayerInfo::m_seatIdx),
    textOnly<Word>("isSeatReserved", &CTablePlayerInfo::m_isSeatReserved),
    textOnly<Text>("playerName", &CTablePlayerInfo::m_playerName),
    textOnly<Text>("playerFamilyName", &CTablePlayerInfo::m_playerFamilyName),
    textOnly<Text>("tag2", &CTablePlayerInfo::m_tag2),
    textOnly<Text>("lastPlayerActivity", &CTablePlayerInfo::m_lastPlayerActivity),
    textOnly<Digit>("is-rabbit-hunting-purchased", &CTablePlayerInfo::m_isRabbitHuntingPurchased),
};

constexpr std::tuple kExFields{
    field<Bool, Word>("chatDisabled", &CTablePlayerInfoEx::m_chatDisabled),
};

} // namespace

void CTablePlayerInfo::writeFields(std::ostream& os) const
{
    recordfields::write(os, *this, kFields);
}

void CTablePlayerInfo::readFields(std::istream& is)
{
    readInto(is, *this, kFields);
}

std::uint64_t CTablePlayerInfo::fieldsSize() const
{
    return recordfields::size(*this, kFields);
}

void CTablePlayerInfo::write(std::ostream& os) const
{
    writeFields(os);
}

void CTablePlayerInfo::read(std::istream& is)
{
    CTablePlayerInfo r(*this);
    r.readFields(is);
    *this = std::move(r);
}

std::uint64_t CTablePlayerInfo::size() const
{
    return fieldsSize();
}

CString CTablePlayerInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += className();
    text += "( ";
    text += toStringFields();
    text += " )";
    return text;
}

CString CTablePlayerInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    appendItems(text, *this, kTextItems);
    return text;
}

bool CTablePlayerInfo::operator==(const CTablePlayerInfo& o) const
{
    return equal(*this, o, kFields);
}

void CTablePlayerInfoEx::writeExFields(std::ostream& os) const
{
    recordfields::write(os, *this, kExFields);
}

void CTablePlayerInfoEx::readExFields(std::istream& is)
{
    readInto(is, *this, kExFields);
}

void CTablePlayerInfoEx::write(std::ostream& os) const
{
    writeFields(os);
    writeExFields(os);
}

void CTablePlayerInfoEx::read(std::istream& is)
{
    CTablePlayerInfoEx r(*this);
    r.readFields(is);
    r.readExFields(is);
    *this = std::move(r);
}

std::uint64_t CTablePlayerInfoEx::size() const
{
    return fieldsSize() + recordfields::size(*this, kExFields);
}

CString CTablePlayerInfoEx::toStringFields() const
{
    CString text = CTablePlayerInfo::toStringFields();
    appendItems(text, *this, kExFields, {", "}, false);
    return text;
}

bool CTablePlayerInfoEx::operator==(const CTablePlayerInfoEx& other) const
{
    return CTablePlayerInfo::operator==(other) && equal(*this, other, kExFields);
}

} // namespace Poker
