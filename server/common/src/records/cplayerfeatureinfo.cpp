#include "records/cplayerfeatureinfo.h"

#include "config/valueconverters.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kPlayerFeatureInfoFields{
    wire<U32>(&CPlayerFeatureInfo::m_plr),   wire<I8>(&CPlayerFeatureInfo::m_FT),
    wire<Bool>(&CPlayerFeatureInfo::m_on),   wire<Str>(&CPlayerFeatureInfo::m_exp),
    wire<U32>(&CPlayerFeatureInfo::m_expc),  wire<Str>(&CPlayerFeatureInfo::m_icon),
    wire<U32>(&CPlayerFeatureInfo::m_param),
};

constexpr std::tuple kPlayerFeatureInfoTextItems{
    textOnly<Dec>("plr", &CPlayerFeatureInfo::m_plr),
    textItem<CPlayerFeatureInfo>("FT", [](CString& t, const CPlayerFeatureInfo& r)
                                 { t += playerFeatureTypeConverter().findByValue(r.m_FT).key; }),
    textOnly<Digit>("on", &CPlayerFeatureInfo::m_on),
    textOnly<Text>("exp", &CPlayerFeatureInfo::m_exp),
    textOnly<Dec>("expc", &CPlayerFeatureInfo::m_expc),
    textOnly<Text>("icon", &CPlayerFeatureInfo::m_icon),
    textOnly<Dec>("param", &CPlayerFeatureInfo::m_param),
};

KAV_RECORD_BYTES_FROM_FIELDS(CPlayerFeatureInfo, kPlayerFeatureInfoFields)

CString CPlayerFeatureInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerFeatureInfo( ";
    text += toStringFields();
    text += " )";
    return text;
}

CString CPlayerFeatureInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    appendItems(text, *this, kPlayerFeatureInfoTextItems, {", "});
    return text;
}

} // namespace Poker
