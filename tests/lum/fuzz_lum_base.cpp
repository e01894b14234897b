// libFuzzer harness over the parsers of outside input in the base services:
// XML documents and element paths, file lines, and log record texts.
#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"
#include "lum/logging/cloggingitem.h"
#include "lum/system/cfile.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// EException is the one accepted failure here; another exception type escapes the function and
// ends the fuzzing run as a crash.
void fuzzXml(const std::string& bytes)
{
    TiXmlDocument document;
    try
    {
        // As the product parses: a checked UTF-8 text first (TinyXML reads past the end of
        // some invalid sequences), then the parse and its check.
        lum::base::xml::CXmlParser::parse(document, lum::base::CStringUtf8(bytes.data(), bytes.size()));
        const lum::base::xml::CXmlElem root = lum::base::xml::CXmlElem::root(document);
        (void)root.fullPath();
        lum::base::xml::CXmlElemList list;
        root.children("a", list);
        for (const auto& child : list)
            (void)child.fullPath();
        (void)root.findChildByPath("/a/b[c=d]");
    }
    catch (const lum::base::EException&)
    {
    }
}

void fuzzPath(const std::string& text)
{
    try
    {
        // Built inside the try because construction throws on invalid UTF-8. c_str() also cuts the
        // input at its first NUL.
        const lum::base::CStringUtf8 path(text.c_str());
        TiXmlDocument document;
        // The document is fixed and well formed, so the outcome of the lookups depends on the
        // fuzzed path alone.
        document.Parse("<r><a k=\"v\"><b/></a></r>");
        const lum::base::xml::CXmlElem root = lum::base::xml::CXmlElem::root(document);
        (void)root.findChildByPath(path);
        (void)root.findChild(path);
    }
    catch (const lum::base::EException&)
    {
    }
}

void fuzzLines(const std::string& bytes)
{
    // A file of this run's own in the temporary folder ($TMPDIR when set).
    static const std::string path = []
    {
        const char* dir = std::getenv("TMPDIR");
        // Static so that the captureless exit handler can reach it. It is constructed before
        // atexit is called, so it is destroyed only after the handler has used it.
        static std::string name =
            std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/fuzz_lum_base_XXXXXX";
        // mkstemp writes the chosen name over the X characters in place, hence the writable
        // buffer.
        const int fd = mkstemp(&name[0]);
        if (fd < 0)
            std::abort();
        close(fd);
        std::atexit([] { std::remove(name.c_str()); });
        return name;
    }();
    if (FILE* out = std::fopen(path.c_str(), "wb"))
    {
        // Mode "wb" has emptied the file, so no bytes of the previous input remain.
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    lum::base::system::CFile file(path.c_str(), lum::base::system::CFile::OpenRead);
    std::vector<lum::base::CStringUtf8> lines;
    file.readLines(lines);
    for (const auto& line : lines)
    {
        if (!lum::base::CStringUtf8::isValidUtf8(line.c_str()))
            std::abort();
    }
    file.seek(0, 0);
    // The guard bounds the loop should eof() never turn true. There is no try here, so an
    // exception from CFile ends the run.
    for (int guard = 0; guard < 100000 && !file.eof(); ++guard)
    {
        if (!lum::base::CStringUtf8::isValidUtf8(file.readLine().c_str()))
            std::abort();
    }
}

void fuzzRecord(const std::string& message)
{
    const auto item = lum::base::logging::CLoggingItem::create(nullptr, "Fuzz", 2, message.c_str(), 7,
                                                               "2026-03-10 12:00:00");
    // The text must be valid UTF-8 whatever bytes the message holds, and everything around the
    // message may add at most 45 bytes.
    if (!item || !lum::base::CStringUtf8::isValidUtf8(item->text()) || item->length() > 45 + message.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // The first byte picks the target and is not passed on: 6 % 4 is 2, so the rest goes to
    // fuzzLines.
    switch (data[0] % 4)
    {
    case 0:
        fuzzXml(rest);
        break;
    case 1:
        fuzzPath(rest);
        break;
    case 2:
        fuzzLines(rest);
        break;
    default:
        fuzzRecord(rest);
        break;
    }
    return 0;
}
