#include "clientcore/media/ccountrieslist.h"

#include "clientcore/media/iskinlookups.h"

#include <cstring>
#include <string>

namespace Poker::cc
{

using lum::base::CStringUtf8;

const char* const kUnknownCountryCode = "??";

namespace
{

// Cuts the first part between the opening and the next closing character (or the
// end) out of the text, delimiters included, and answers what was between them.
CStringUtf8 cutPart(std::string& text, char opening, char closing)
{
    const size_t start = text.find(opening);
    if (start == std::string::npos)
        return CStringUtf8();
    const size_t stop = text.find(closing, start + 1);
    const size_t innerEnd = stop == std::string::npos ? text.size() : stop;
    CStringUtf8 inner(text.data() + start + 1, innerEnd - start - 1);
    text.erase(start, (stop == std::string::npos ? text.size() : stop + 1) - start);
    return inner;
}

} // namespace

void CCountriesList::setCountries(const std::vector<CCountryPtr>& countries)
{
    clear();
    for (const CCountryPtr& country : countries)
        addCountry(country, CStringUtf8());
}

void CCountriesList::addCountry(const CCountryPtr& country, const CStringUtf8& mainKey)
{
    if (!country || country->m_name.empty())
        return;
    if (!country->m_isoCode.empty())
    {
        m_countriesByCode[country->m_isoCode] = country;
        m_codesByName[country->m_name.toUpper()] = country->m_isoCode;
    }
    m_countries.push_back(country);
    if (!mainKey.empty() && mainKey == country->m_skinKey)
    {
        m_mainCode = country->m_isoCode;
        m_mainName = country->m_name;
    }
}

void CCountriesList::clear()
{
    m_countriesByCode.clear();
    m_codesByName.clear();
    m_countries.clear();
    m_mainCode.clear();
    m_mainName.clear();
}

CCountryPtr CCountriesList::findCountry(const CStringUtf8& code) const
{
    auto it = m_countriesByCode.find(code);
    return it == m_countriesByCode.end() ? nullptr : it->second;
}

CStringUtf8 CCountriesList::lookupText(const CStringUtf8& name) const
{
    auto it = m_codesByName.find(name.toUpper());
    return it == m_codesByName.end() ? CStringUtf8() : it->second;
}

CCountryPtr CCountriesList::findCountryByName(const CStringUtf8& name) const
{
    return findCountry(lookupText(name));
}

void CCountriesList::loadFromSkin(ISkinLookups& skin)
{
    clear();
    std::vector<CStringUtf8> texts;
    CStringUtf8 mainKey;
    skin.loadTextList("/texts/text[type=countries]", texts, mainKey);
    for (const CStringUtf8& text : texts)
    {
        auto country = std::make_shared<Poker::CCountryInfo>();
        std::string name = text.toStdString();
        CStringUtf8 code = cutPart(name, '[', ']').toUpper();
        country->m_isoCode = code == kUnknownCountryCode ? CStringUtf8() : code;
        country->m_skinKey = cutPart(name, '_', '_');
        const CStringUtf8 age = cutPart(name, '|', '|');
        if (!age.empty())
            country->m_minAgeToPlay = age.toUInt32();
        country->m_name = CStringUtf8(name);
        addCountry(country, mainKey);
    }
}

} // namespace Poker::cc
