#pragma once

#include "records/room/ccountryinfo.h"

#include <string>
#include <vector>

namespace localroom
{

// The countries the room lists, named in a session's language. Profiles and players lists keep
// the English name (or the ISO code); a session in German sees and sends the German names.
class CRoomCountries
{
public:
    // Every country, in list order, named for the locale ("de" German, anything else English).
    static std::vector<Poker::CCountryInfo> listIn(const std::string& locale);
    // The name of a country for the locale; a text that names no listed country stays as it is.
    static std::string nameIn(const std::string& name, const std::string& locale);
    // The English name of a country named in any listed language; another text stays as it is.
    static std::string storedName(const std::string& name);
};

} // namespace localroom
