#include "clientcore/media/ccountryflags.h"

#include "clientcore/media/ccountrieslist.h"
#include "clientcore/media/iskinlookups.h"

#include "scl/base/sclimagematrix.h"

#include "lum/logging/clogger.h"
#include "lum/xml/cxmlelem.h"

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_countryFlagsLogger("CC.CountryFlags");
}

void CCountryFlags::load(ISkinLookups& skin, const CStringUtf8& skinPath, const CCountriesList& countries)
{
    clear();
    if (countries.isEmpty() || skinPath.empty())
        return;
    scl::CImageMatrix matrix;
    if (!skin.loadImageMatrix("icons", skinPath, matrix))
        return;

    std::map<CStringUtf8, CFlagPtr> flags;
    CFlagPtr unknown;
    lum::base::xml::CXmlElemList rows;
    skin.getNode(skinPath + "/rows").children("row", rows);
    int place = 0;
    for (const lum::base::xml::CXmlElem& row : rows)
    {
        if (!row.hasAttribute("code"))
            continue;
        const CStringUtf8 code = row.attribute("code").value().toUpper();
        const int index = row.hasAttribute("idx") ? row.attribute("idx").value().toInt32() : place;
        ++place;
        const bool known = countries.findCountry(code) != nullptr;
        if (!known && code != kUnknownCountryCode)
            continue;
        if (index < 0 || index >= matrix.rows() || matrix.cols() < 1)
        {
            CStringUtf8 line("Flag row ");
            line += CStringUtf8::fromInt32(index);
            line += " of ";
            line += code;
            line += " lies outside the flag image; no flag.";
            LUM_LOG_WARN(s_countryFlagsLogger, line);
            continue;
        }
        auto image = std::make_shared<const scl::CImage>(matrix.cell(0, index));
        if (known)
            flags[code] = std::move(image);
        else
            unknown = std::move(image);
    }
    m_flagsByCode = std::move(flags);
    m_unknownFlag = std::move(unknown);
}

void CCountryFlags::clear()
{
    m_flagsByCode.clear();
    m_unknownFlag.reset();
}

CFlagPtr CCountryFlags::flagFor(const CStringUtf8& code) const
{
    auto it = m_flagsByCode.find(code);
    return it == m_flagsByCode.end() ? m_unknownFlag : it->second;
}

} // namespace Poker::cc
