#pragma once

#include "records/room/ccountryinfo.h"

#include "lum/base/cstringutf8.h"

#include <map>
#include <memory>
#include <vector>

namespace Poker::cc
{

class ISkinLookups;

using CCountryPtr = std::shared_ptr<Poker::CCountryInfo>;

// The code of an unknown country.
extern const char* const kUnknownCountryCode; // "??"

// The countries in the order they came, findable by ISO code and, with a-z
// compared case-blind, by name.
class CCountriesList
{
public:
    void setCountries(const std::vector<CCountryPtr>& countries);
    // A country without a name is not added; one without a code is listed but not
    // findable. The country whose skin key equals the main key becomes the main one.
    void addCountry(const CCountryPtr& country, const lum::base::CStringUtf8& mainKey);
    void clear();

    bool isEmpty() const { return m_countries.empty(); }
    const std::vector<CCountryPtr>& countries() const { return m_countries; }
    CCountryPtr findCountry(const lum::base::CStringUtf8& code) const;
    // The code of the name; empty when unknown.
    lum::base::CStringUtf8 lookupText(const lum::base::CStringUtf8& name) const;
    CCountryPtr findCountryByName(const lum::base::CStringUtf8& name) const;
    const lum::base::CStringUtf8& mainCode() const { return m_mainCode; }
    const lum::base::CStringUtf8& mainName() const { return m_mainName; }

    // Builds the list from the skin's country texts: "Name [code] _key_ |age|".
    // A bad age throws the conversion error.
    void loadFromSkin(ISkinLookups& skin);

private:
    std::map<lum::base::CStringUtf8, CCountryPtr> m_countriesByCode;
    std::map<lum::base::CStringUtf8, lum::base::CStringUtf8> m_codesByName;
    std::vector<CCountryPtr> m_countries;
    lum::base::CStringUtf8 m_mainCode;
    lum::base::CStringUtf8 m_mainName;
};

} // namespace Poker::cc
