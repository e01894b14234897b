/*
 * Serves a fixed table of countries in English or German, and turns a name in either language into
 * the one a locale shows. Lookups walk the table in order, and storedName is nameIn with an empty
 * locale, which picks English.
 */
#include "croomcountries.h"

#include <cstdint>

namespace localroom
{

namespace
{

struct SCountry
{
    std::uint32_t id;
    const char* iso;
    const char* english;
    const char* german;
    std::uint32_t dialCode;
};

const SCountry kCountries[] = {
    {1, "GB", "United Kingdom", "Vereinigtes Königreich", 44},
    {2, "DE", "Germany", "Deutschland", 49},
    {3, "FR", "France", "Frankreich", 33},
    {4, "US", "United States", "Vereinigte Staaten", 1},
    {5, "AT", "Austria", "Österreich", 43},
    {6, "IT", "Italy", "Italien", 39},
    {7, "ES", "Spain", "Spanien", 34},
    {8, "NL", "Netherlands", "Niederlande", 31},
};

const char* localName(const SCountry& c, const std::string& locale)
{
    // Just the exact text "de" picks German; "DE" or "de-AT" gets the English name.
    return locale == "de" ? c.german : c.english;
}

} // namespace

std::vector<Poker::CCountryInfo> CRoomCountries::listIn(const std::string& locale)
{
    std::vector<Poker::CCountryInfo> list;
    for (const SCountry& c : kCountries)
    {
        Poker::CCountryInfo info;
        info.m_id = c.id;
        info.m_isoCode = c.iso;
        info.m_name = localName(c, locale);
        info.m_registrationEnabled = true;
        info.m_loginEnabled = true;
        info.m_dialCode = c.dialCode;
        list.push_back(info);
    }
    return list;
}

std::string CRoomCountries::nameIn(const std::string& name, const std::string& locale)
{
    // The ISO code is not compared: with "de", "Austria" becomes "Österreich", while "AT" falls
    // through and comes back as "AT".
    for (const SCountry& c : kCountries)
        if (name == c.english || name == c.german)
            return localName(c, locale);
    return name;
}

std::string CRoomCountries::storedName(const std::string& name)
{
    return nameIn(name, std::string());
}

} // namespace localroom
