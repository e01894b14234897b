/*
 * Takes the machine id from the first file whose first line holds a usable one; a file that fails
 * any check just passes the turn to the next path.
 */
#include "cdm/platformuuid.h"

#include <cctype>
#include <fstream>

namespace Poker::cdm
{

lum::base::CStringUtf8 readPlatformUuidFrom(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
    {
        std::ifstream in(path);
        std::string line;
        if (!in || !std::getline(in, line))
            continue;
        std::string id;
        // A machine id is hexadecimal; anything else in the file is not taken.
        for (char c : line)
        {
            if (std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == '-')
                id += c;
            else if (std::isspace(static_cast<unsigned char>(c)) == 0)
            {
                // Dropping what was gathered makes the size check below refuse the whole line, not
                // keep its valid start.
                id.clear();
                break;
            }
        }
        // Spaces are already left out here, so the limit of 64 counts only digits and hyphens.
        if (!id.empty() && id.size() <= 64)
            return lum::base::CStringUtf8(id.c_str());
    }
    return lum::base::CStringUtf8();
}

lum::base::CStringUtf8 readPlatformUuid()
{
    return readPlatformUuidFrom({"/etc/machine-id", "/var/lib/dbus/machine-id"});
}

} // namespace Poker::cdm
