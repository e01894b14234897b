/*
 * Serialises and prints the settings of one club feature from two separate tables. The first table
 * drives the bytes and the second drives the text, so a new member has to be added to both. The
 * printing methods are written by hand, because the macro here covers only the byte side.
 */
#include "records/cclubfeatureinfo.h"

#include "config/valueconverters.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

// Entry order is the byte order, so inserting or swapping entries changes the format for both
// reader and writer.
constexpr std::tuple kClubFeatureInfoFields{
    wire<U32>(&CClubFeatureInfo::m_clb),    wire<I8>(&CClubFeatureInfo::m_FT),
    wire<Bool>(&CClubFeatureInfo::m_on),    wire<Str>(&CClubFeatureInfo::m_exp),
    wire<U32>(&CClubFeatureInfo::m_expc),   wire<U32>(&CClubFeatureInfo::m_lvl),
    wire<U32>(&CClubFeatureInfo::m_lcmmgr), wire<U32>(&CClubFeatureInfo::m_lcmmbr),
    wire<Bool>(&CClubFeatureInfo::m_latcu), wire<Bool>(&CClubFeatureInfo::m_latju),
};

// FT travels as its number but prints as the key the converter finds for it.
constexpr std::tuple kClubFeatureInfoTextItems{
    textOnly<Dec>("clb", &CClubFeatureInfo::m_clb),
    textItem<CClubFeatureInfo>("FT", [](CString& t, const CClubFeatureInfo& r)
                               { t += clubFeatureTypeConverter().findByValue(r.m_FT).key; }),
    textOnly<Digit>("on", &CClubFeatureInfo::m_on),
    textOnly<Text>("exp", &CClubFeatureInfo::m_exp),
    textOnly<Dec>("expc", &CClubFeatureInfo::m_expc),
    textOnly<Dec>("lvl", &CClubFeatureInfo::m_lvl),
    textOnly<Dec>("lcmmgr", &CClubFeatureInfo::m_lcmmgr),
    textOnly<Dec>("lcmmbr", &CClubFeatureInfo::m_lcmmbr),
    textOnly<Digit>("latcu", &CClubFeatureInfo::m_latcu),
    textOnly<Digit>("latju", &CClubFeatureInfo::m_latju),
};

KAV_RECORD_BYTES_FROM_FIELDS(CClubFeatureInfo, kClubFeatureInfoFields)

CString CClubFeatureInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubFeatureInfo( ";
    text += toStringFields();
    text += " )";
    return text;
}

// Gives the bare list of items, joined by a comma and a space; toString adds the record name and
// brackets around it.
CString CClubFeatureInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    appendItems(text, *this, kClubFeatureInfoTextItems, {", "});
    return text;
}

} // namespace Poker
