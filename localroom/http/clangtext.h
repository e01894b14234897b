#pragma once

#include <string>

namespace localroom
{

// A text of the room's pages in English and in German; the page's language picks one.
struct CLangText
{
    const char* en;
    const char* de;
    const char* in(const std::string& lang) const { return lang == "de" ? de : en; }
};

} // namespace localroom
