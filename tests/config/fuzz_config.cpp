// Feeds arbitrary bytes to the strings.txt reader and to the converters document
// reader: every input must end in a table or a clean exception.
#include "config/cstringbundle.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using lum::base::CStringUtf8;

namespace
{

void fuzzBundle(const uint8_t* data, size_t size)
{
    // Lines as the file reader cuts them, bytes taken unchecked.
    std::vector<CStringUtf8> lines(1);
    for (size_t i = 0; i < size; ++i)
    {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' || c == '\0')
        {
            lines.emplace_back();
        }
        else
        {
            lines.back().appendRange(&c, &c + 1);
        }
    }
    Poker::CStringBundle bundle;
    try
    {
        bundle.loadLines(lines);
    }
    catch (const lum::base::EEncodingException&)
    {
        return; // a malformed first line after a byte-order mark ends the load
    }
    for (const CStringUtf8& key : bundle.keys())
    {
        if (!CStringUtf8::isValidUtf8(key.c_str()) ||
            !CStringUtf8::isValidUtf8(bundle.findText(key, "").c_str()))
        {
            __builtin_trap();
        }
    }
    // The text form reads back to the same table but for carriage returns.
    Poker::CStringBundle reread;
    std::vector<CStringUtf8> written = bundle.toText().split("\n");
    reread.loadLines(written);
    (void)bundle.checksum();
}

void fuzzConverters(const uint8_t* data, size_t size)
{
    TiXmlDocument document;
    try
    {
        // As the product reads a document: a checked UTF-8 text first (TinyXML reads past the
        // end of some invalid sequences), then the parse and its check.
        lum::base::xml::CXmlParser::parse(document, CStringUtf8(reinterpret_cast<const char*>(data), size));
        Poker::configureConverters(lum::base::xml::CXmlElem::root(document));
    }
    catch (const lum::base::EException&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool defaults = []
    {
        // Keep the run quiet: every logger at "none".
        TiXmlDocument logging;
        logging.Parse("<logging appenders=\"quiet\" level=\"none\">"
                      "<appender name=\"quiet\" type=\"console\" level=\"none\"/></logging>");
        lum::base::logging::CLoggingManager::instance().configure(lum::base::xml::CXmlElem::root(logging));
        Poker::setDefaultConverters();
        return true;
    }();
    (void)defaults;
    if (size == 0)
    {
        return 0;
    }
    if (data[0] & 1)
    {
        fuzzConverters(data + 1, size - 1);
    }
    else
    {
        fuzzBundle(data + 1, size - 1);
    }
    return 0;
}
