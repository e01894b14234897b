// Edits the reference mini configuration at places the fuzzer chooses and loads the
// result: every edit must end in a loaded configuration or a clean exception that
// leaves the previous configuration whole, and the loaded URLs must stay sound.
#include "cdm/config/cminiconfig.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

using lum::base::CStringUtf8;

namespace
{

const char* const kOptions[] = {"DepositURL", "AccountURL", "webApiUrl",
                                "UpdateURL",  "AvatarURL",  "BannerPlaceURL"};

std::string referenceText()
{
    std::ifstream in(std::string(KAV_TEST_SOURCE_DIR) + "/localroom/data/configureclient/miniconfig.xml",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every edit is three bytes: two of position and one of what to do there.
std::string edited(const std::string& reference, const uint8_t* data, size_t size)
{
    std::string text = reference;
    // One or two bytes left at the end are ignored. The loop also stops once the text is empty,
    // since the remainder by `text.size()` below would divide by zero.
    for (size_t i = 0; i + 3 <= size && !text.empty(); i += 3)
    {
        // The factor 7 spreads 16 bits over a longer text: bytes 1 and 2 give 258 * 7 = 1806, and
        // the remainder keeps the position inside the text.
        const size_t at = (static_cast<size_t>(data[i]) << 8 | data[i + 1]) * 7 % text.size();
        const uint8_t op = data[i + 2];
        if (op < 64)
        {
            // Removes 1 to 8 bytes, for example 3 for an `op` of 10; near the end `erase` takes
            // only what is left.
            text.erase(at, 1 + op % 8);
        }
        else if (op < 128)
        {
            // Picks one of the 12 characters that matter to XML or to numbers: an `op` of 64 gives
            // index 4, the slash.
            text.insert(at, 1, static_cast<char>("<>\"'/=-0x9 &"[op % 12]));
        }
        else
        {
            // Here `op` is 128 or more, so the byte written is never ASCII and can break the UTF-8
            // of the text.
            text[at] = static_cast<char>(op);
        }
    }
    return text;
}

// Traps instead of using `assert`, so that a failed condition stops the run in builds with
// `NDEBUG` as well.
void check(bool condition)
{
    if (!condition)
    {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Runs once, on the first input: logging is silenced and the default converters are set before
    // any configuration is loaded.
    static const std::string reference = []
    {
        TiXmlDocument logging;
        logging.Parse("<logging appenders=\"quiet\" level=\"none\">"
                      "<appender name=\"quiet\" type=\"console\" level=\"none\"/></logging>");
        lum::base::logging::CLoggingManager::instance().configure(lum::base::xml::CXmlElem::root(logging));
        Poker::setDefaultConverters();
        return referenceText();
    }();
    // Lives across inputs, so the "previous configuration" is whatever the last successful load
    // left behind.
    static Poker::CMiniConfig config;

    TiXmlDocument document;
    document.Parse(edited(reference, data, size).c_str(), nullptr, TIXML_ENCODING_UTF8);
    const uint32_t before = config.maxPasswordLength();
    const size_t groupsBefore = config.getEndpointGroups().size();
    try
    {
        lum::base::xml::CXmlParser::checkDocument(document);
        config.load(lum::base::xml::CXmlElem::root(document));
    }
    catch (const lum::base::EException&)
    {
        check(config.maxPasswordLength() == before && config.getEndpointGroups().size() == groupsBefore);
    }
    // Reached after a load and after a refusal alike, so the groups and URLs are checked in both
    // states.
    for (const auto& group : config.getEndpointGroups())
    {
        check(!group.type.empty() && !group.endpoints.empty());
    }
    for (const char* option : kOptions)
    {
        const CStringUtf8 url = config.getEndpointUrl(option);
        check(url.empty() || Poker::CMiniConfig::hasUrlScheme(url));
        for (const auto& pair : config.getEndpointUrls(option))
        {
            check(Poker::CMiniConfig::hasUrlScheme(pair.first));
        }
    }
    try
    {
        const int32_t interval = config.getUpdateInterval(Poker::CMiniConfig::kTablesListUpdateInterval, 30);
        (void)interval;
    }
    catch (const lum::base::EConversionException&)
    {
    }
    return 0;
}
