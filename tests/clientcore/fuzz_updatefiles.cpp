// Bounded fuzz run over what the updater reads from outside: file lists with their checksum
// sections, the service check reply, and zip archives (opened and checked, never extracted).
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/updates/carchive.h"
#include "clientcore/updates/cloadthread.h"
#include "clientcore/updates/cupdatefilelist.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3)
    {
    case 0:
    {
        std::istringstream in(text);
        for (const char* section : {"Content", "App", "Version"})
        {
            std::unordered_map<std::string, int32_t> files;
            Poker::cc::readFileListSection(in, section, files);
            std::unordered_map<std::string, Poker::cc::CFileChecksum> sums;
            Poker::cc::readChecksumSection(in, section, sums);
        }
        break;
    }
    case 1:
        // The HTTP client hands on only valid UTF-8.
        if (Poker::cc::isValidUtf8(text))
            Poker::cc::CLoadThread::isServiceReplyOk(lum::base::CStringUtf8(text));
        break;
    default:
    {
        char path[] = "/tmp/kav-fuzz-zip-XXXXXX";
        const int fd = ::mkstemp(path);
        if (fd < 0)
            return 0;
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        if (written)
        {
            try
            {
                Poker::cc::CArchive archive(Poker::cc::CArchive::kRead, lum::base::CStringUtf8(path));
                archive.checkEntries();
            }
            catch (const Poker::cc::CArchiveException&)
            {
            }
        }
        std::remove(path);
        break;
    }
    }
    return 0;
}
