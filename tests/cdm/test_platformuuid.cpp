// The machine's id from the machine-id files.
#include "cdm/platformuuid.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

using Poker::cdm::readPlatformUuidFrom;

class TempDir
{
public:
    TempDir()
    {
        char name[] = "/tmp/kav-uuid-XXXXXX";
        m_path = ::mkdtemp(name);
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

TEST(PlatformUuid, FirstReadableFileWins)
{
    TempDir dir;
    writeFile(dir.file("a"), "0123456789abcdef0123456789abcdef\n");
    writeFile(dir.file("b"), "fedcba9876543210fedcba9876543210\n");
    EXPECT_EQ(readPlatformUuidFrom({dir.file("missing"), dir.file("a"), dir.file("b")}),
              "0123456789abcdef0123456789abcdef");
}

TEST(PlatformUuid, EmptyOrMalformedFilesGiveNothing)
{
    TempDir dir;
    writeFile(dir.file("empty"), "");
    writeFile(dir.file("junk"), "not;an id\n");
    EXPECT_EQ(readPlatformUuidFrom({dir.file("empty"), dir.file("junk")}), "");
    EXPECT_EQ(readPlatformUuidFrom({}), "");
}

TEST(PlatformUuid, StaysTheSameBetweenReads)
{
    EXPECT_EQ(Poker::cdm::readPlatformUuid(), Poker::cdm::readPlatformUuid());
}

} // namespace
