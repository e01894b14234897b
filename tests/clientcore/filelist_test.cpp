// File lists, zip archives, pending installation and the cache layout.
#include "httproom.h"

#include "clientcore/platform/platformhelpers.h"
#include "clientcore/updates/carchive.h"
#include "clientcore/updates/cupdatefilelist.h"

#include "config/cstringbundle.h"

#include "lum/base/eexception.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <sys/resource.h>

namespace Poker::cc::test
{
namespace
{

using lum::base::CStringUtf8;

struct SectionCase
{
    const char* name;
    const char* text;
    std::map<std::string, int32_t> expected;
};

class FileListSectionTest : public ::testing::TestWithParam<SectionCase>
{
};

TEST_P(FileListSectionTest, ReadsContent)
{
    std::istringstream in(GetParam().text);
    std::unordered_map<std::string, int32_t> map;
    readFileListSection(in, "Content", map);
    const std::map<std::string, int32_t> read(map.begin(), map.end());
    EXPECT_EQ(GetParam().expected, read);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FileListSectionTest,
    ::testing::Values(
        SectionCase{"BackslashMerges", "[Content]\na\\b.png=3\na/b.png=5\n", {{"a/b.png", 5}}},
        SectionCase{"LargerVersionWins", "[Content]\na/b.png=5\na\\b.png=3\n", {{"a/b.png", 5}}},
        SectionCase{"SmallHeaderIsOtherSection", "[content]\nx=1\n", {}},
        SectionCase{"BlanksTrimmed", "[Content]\n sounds.zip = 4 \nx=abc\n", {{"sounds.zip", 4}}},
        SectionCase{"SecondSectionIgnored", "[Content]\na=1\n[Other]\nb=1\n[Content]\nc=2\n", {{"a", 1}}},
        SectionCase{"CommentsAndCrLf", "; note\r\n[Content]\r\n;x=1\r\ny=-2\r\nnoequals\r\n", {{"y", -2}}},
        SectionCase{"OutOfRangeSkipped", "[Content]\na=99999999999\nb=+7\n", {{"b", 7}}}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

class FileListTest : public ::testing::Test
{
protected:
    CTempHome home;
    std::vector<int> sleeps;

    void SetUp() override
    {
        CSelfUpdateHooks hooks;
        hooks.sleep = [this](int ms) { sleeps.push_back(ms); };
        setSelfUpdateHooks(hooks);
    }
    std::string pendingList() const { return home.path() + "/cache/ZudUzivo/update.filelist"; }
};

TEST_F(FileListTest, ReadsEverySectionAndWritesNonEmptyOnes)
{
    const std::string path = home.path() + "/list.ini";
    writeFile(path, "[Version]\nMajor=7\n[Content]\na.png=1\n[App]\nk=2\n[Content-Checksums]\na.png=3:"
                    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n");
    FileList files;
    FileList versions;
    FileChecksums checksums;
    readFileList(CStringUtf8(path), files, versions, checksums);
    EXPECT_EQ(3u, files.size());
    EXPECT_TRUE(files["App-MacOSX"].empty());
    EXPECT_EQ(7, versions["Version"]["Major"]);
    EXPECT_EQ(3, checksums["Content"]["a.png"].size);
    // Another reader skips the checksum section.
    writeFileList(CStringUtf8(path), files);
    EXPECT_EQ("[App]\nk=2\n[Content]\na.png=1\n", readFile(path));
}

TEST_F(FileListTest, MissingFileReadsNothing)
{
    FileList files;
    FileList versions;
    readFileList(CStringUtf8(home.path() + "/none.ini"), files, versions);
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(versions.empty());
}

TEST_F(FileListTest, ArchiveIsUnpackedAndNotPending)
{
    ASSERT_TRUE(makeZip(home.content() + "pack.zip.tmp", {{"sub/one.txt", "one"}, {"two.txt", "two"}}));
    writeFile(pendingList(), "[Content]\nold=1\n");
    FileList files{{"Content", {{"pack.zip", 1}}}};
    installPendingFiles(files, false);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ("one", readFile(home.content() + "sub/one.txt"));
    EXPECT_EQ("two", readFile(home.content() + "two.txt"));
    EXPECT_FALSE(fileExists(home.content() + "pack.zip"));
    EXPECT_FALSE(fileExists(pendingList()));
}

TEST_F(FileListTest, FileThatCannotMoveStaysPending)
{
    writeFile(home.content() + "a.png.tmp", "A");
    FileList files{{"Content", {{"a.png", 2}, {"missing.png", 3}}}};
    installPendingFiles(files, false);
    EXPECT_EQ("A", readFile(home.content() + "a.png"));
    ASSERT_EQ(1u, files.size());
    EXPECT_EQ(1u, files["Content"].count("missing.png"));
    EXPECT_EQ("[Content]\nmissing.png=3\n", readFile(pendingList()));
}

TEST_F(FileListTest, BrokenArchiveStaysPendingWithoutRewritingTheList)
{
    writeFile(home.content() + "bad.zip.tmp", "not a zip");
    writeFile(pendingList(), "[Content]\nearlier=1\n");
    FileList files{{"Content", {{"bad.zip", 1}}}};
    installPendingFiles(files, false);
    EXPECT_EQ(1u, files["Content"].count("bad.zip"));
    EXPECT_TRUE(fileExists(home.content() + "bad.zip"));
    EXPECT_EQ("[Content]\nearlier=1\n", readFile(pendingList()));
}

TEST_F(FileListTest, UnsafePendingNameIsNeverInstalled)
{
    writeFile(home.path() + "/cache/ZudUzivo/evil.txt.tmp", "x");
    FileList files{{"Content", {{"../evil.txt", 1}}}};
    installPendingFiles(files, false);
    EXPECT_FALSE(fileExists(home.path() + "/cache/ZudUzivo/evil.txt"));
}

TEST_F(FileListTest, ApplyPendingUpdateWithoutListDoesNotWait)
{
    applyPendingUpdate();
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(FileListTest, ApplyPendingUpdateWaitsThenInstalls)
{
    writeFile(pendingList(), "[Content]\na.png=2\n");
    writeFile(home.content() + "a.png.tmp", "A");
    applyPendingUpdate();
    EXPECT_EQ(std::vector<int>{2000}, sleeps);
    EXPECT_EQ("A", readFile(home.content() + "a.png"));
    EXPECT_FALSE(fileExists(pendingList()));
}

TEST_F(FileListTest, ChecksumVerification)
{
    const std::string path = home.path() + "/f.bin";
    writeFile(path, "abc");
    std::string reason;
    EXPECT_TRUE(verifyFileChecksum(CStringUtf8(path), CFileChecksum{3, sha256Hex("abc")}, reason));
    EXPECT_FALSE(verifyFileChecksum(CStringUtf8(path), CFileChecksum{4, sha256Hex("abc")}, reason));
    EXPECT_FALSE(verifyFileChecksum(CStringUtf8(path), CFileChecksum{3, sha256Hex("abd")}, reason));
}

class ArchiveTest : public ::testing::Test
{
protected:
    CTempHome home;
};

TEST_F(ArchiveTest, NonZipNamesThePathFirst)
{
    const std::string path = home.path() + "/plain.txt";
    writeFile(path, "just text");
    try
    {
        CArchive archive(CArchive::kRead, CStringUtf8(path));
        FAIL() << "opened";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(0u, std::string(e.what()).rfind(path + ": ", 0)) << e.what();
    }
}

TEST_F(ArchiveTest, WritingModesFail)
{
    EXPECT_THROW(CArchive(2, CStringUtf8(home.path() + "/x.zip")), CArchiveException);
    CArchive archive;
    EXPECT_THROW(archive.addFile("x"), CArchiveException);
    EXPECT_THROW(archive.zipSingleFile("x"), CArchiveException);
}

TEST_F(ArchiveTest, LargeEntryArrivesWholeInANewFolder)
{
    std::string data(100000, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 7919) % 251);
    const std::string zip = home.path() + "/big.zip";
    ASSERT_TRUE(makeZip(zip, {{"deep/er/big.bin", data}}));
    CArchive archive(CArchive::kRead, CStringUtf8(zip));
    ASSERT_EQ(1, archive.entryCount());
    EXPECT_EQ("deep/er/big.bin", archive.entryName(0).toStdString());
    const std::string target = home.path() + "/out/deep/er/big.bin";
    archive.extractEntry(0, CStringUtf8(target));
    EXPECT_EQ(data, readFile(target));
}

TEST_F(ArchiveTest, FullDiskEndsWithTheWriteError)
{
    const std::string zip = home.path() + "/big.zip";
    ASSERT_TRUE(makeZip(zip, {{"big.bin", std::string(100000, 'x')}}));
    CArchive archive(CArchive::kRead, CStringUtf8(zip));
    const std::string target = home.path() + "/limited.bin";
    // A file size limit stands for a full disk; the signal it raises is ignored meanwhile.
    struct rlimit old;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    limited.rlim_cur = 20000;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limited));
    std::string message;
    try
    {
        archive.extractEntry(0, CStringUtf8(target));
    }
    catch (const CArchiveException& e)
    {
        message = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(target + ": Error writing file. Try to free some disk space or re-install the application.",
              message);
}

struct SlipCase
{
    const char* name;
    CZipEntry entry;
};

class ZipSlipTest : public ::testing::TestWithParam<SlipCase>
{
protected:
    CTempHome home;
};

TEST_P(ZipSlipTest, WritesNothing)
{
    const std::string folder = home.path() + "/inner/target/";
    QDir().mkpath(QString::fromStdString(folder));
    const std::string zip = folder + "pack.zip";
    ASSERT_TRUE(makeZip(zip, {{"fine.txt", "fine"}, GetParam().entry}));
    EXPECT_TRUE(unpackArchive(CStringUtf8(zip), CStringUtf8()).empty());
    QDirIterator it(QString::fromStdString(home.path()),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    std::vector<std::string> files;
    while (it.hasNext())
    {
        const QString path = it.next();
        if (!QFileInfo(path).isDir())
            files.push_back(path.toStdString());
    }
    EXPECT_EQ(std::vector<std::string>{zip}, files);
}

INSTANTIATE_TEST_SUITE_P(Entries, ZipSlipTest,
                         ::testing::Values(SlipCase{"ParentFolder", {"../evil.txt", "evil"}},
                                           SlipCase{"DeepParent", {"a/../../../evil.txt", "evil"}},
                                           SlipCase{"Absolute", {"/tmp/kav-evil.txt", "evil"}},
                                           SlipCase{"EmptyPart", {"a//evil.txt", "evil"}},
                                           SlipCase{"Backslash", {"..\\evil.txt", "evil"}},
                                           SlipCase{"Link", {"link", "/etc", true}}),
                         [](const ::testing::TestParamInfo<SlipCase>& info)
                         { return std::string(info.param.name); });

struct BucketCase
{
    const char* name;
    const char* file;
    const char* expected; // relative to the root
};

class CachePathTest : public ::testing::TestWithParam<BucketCase>
{
protected:
    CTempHome home;
};

TEST_P(CachePathTest, PlacesTheFile)
{
    const std::string root = home.path() + "/root/";
    const CStringUtf8 path = getCacheFilePath(CStringUtf8(root), CStringUtf8(GetParam().file), false);
    EXPECT_EQ(root + GetParam().expected, path.toStdString());
    EXPECT_TRUE(QFileInfo(QFileInfo(QString::fromUtf8(path.c_str())).path()).isDir());
    EXPECT_TRUE(getCacheFilePath(CStringUtf8(root), CStringUtf8(GetParam().file), true).empty());
    writeFile(path.toStdString(), "x");
    EXPECT_EQ(path, getCacheFilePath(CStringUtf8(root), CStringUtf8(GetParam().file), true));
}

INSTANTIATE_TEST_SUITE_P(Names, CachePathTest,
                         ::testing::Values(BucketCase{"Abc", "abc", "013/abc"},
                                           BucketCase{"Banner", "banner.png", "033/banner.png"},
                                           BucketCase{"LoaderIni", "Loader.ini", "037/Loader.ini"},
                                           BucketCase{"Avatar", "345/12345.png", "345/12345.png"}),
                         [](const ::testing::TestParamInfo<BucketCase>& info)
                         { return std::string(info.param.name); });

TEST(CachePath, RefusesNamesOutsideTheRoot)
{
    CTempHome home;
    for (const char* name : {"../x.png", "/etc/passwd", "a//b", "", "a/./b"})
        EXPECT_THROW(getCacheFilePath(CStringUtf8(home.path() + "/"), CStringUtf8(name), false),
                     lum::base::EInvalidArgument)
            << name;
}

TEST(Folders, FollowTheXdgFoldersWithOneSlash)
{
    CTempHome home;
    EXPECT_EQ(home.path() + "/data/Kav Poker/", getAppSupportDir().toStdString());
    EXPECT_EQ(home.path() + "/cache/ZudUzivo/", getCachesDir().toStdString());
    EXPECT_EQ(home.content(), getContentDir().toStdString());
    EXPECT_EQ(home.app(), getAppFolder().toStdString());
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.path() + "/cache/"));
    EXPECT_EQ(home.path() + "/cache/ZudUzivo/", getCachesDir().toStdString());
    EXPECT_EQ(home.app() + "content/", (QDir().mkpath(QString::fromStdString(home.app() + "content")),
                                        getBundleContentDir().toStdString()));
}

TEST(SelfUpdate, PlainStepRenamesAndRelaunchTakesArgumentList)
{
    CTempHome home;
    writeFile(home.app() + "kavpoker.tmp", "new");
    writeFile(home.app() + "kavpoker", "old");
    std::vector<QStringList> launched;
    CSelfUpdateHooks hooks;
    hooks.sleep = [](int) {};
    hooks.program = "/opt/kav/kavpoker";
    hooks.startDetached = [&](const QString& program, const QStringList& args)
    {
        EXPECT_EQ("/opt/kav/kavpoker", program);
        launched.push_back(args);
        return true;
    };
    setSelfUpdateHooks(hooks);
    const std::vector<CInstallStep> steps{makeInstallCommand(CStringUtf8(home.app() + "kavpoker.tmp"),
                                                             CStringUtf8(home.app() + "kavpoker"), false)};
    EXPECT_TRUE(runInstallCommandsAndRelaunch(steps));
    EXPECT_EQ("new", readFile(home.app() + "kavpoker"));
    ASSERT_EQ(1u, launched.size());
    EXPECT_EQ(QStringList{"-f"}, launched[0]);
}

TEST(SelfUpdate, StopsAtTheFirstFailureWithoutRelaunch)
{
    CTempHome home;
    writeFile(home.app() + "b.tmp", "b");
    int launches = 0;
    CSelfUpdateHooks hooks;
    hooks.sleep = [](int) {};
    hooks.startDetached = [&](const QString&, const QStringList&) { return ++launches > 0; };
    setSelfUpdateHooks(hooks);
    const std::vector<CInstallStep> steps{
        makeInstallCommand(CStringUtf8(home.app() + "missing.tmp"), CStringUtf8(home.app() + "a"), false),
        makeInstallCommand(CStringUtf8(home.app() + "b.tmp"), CStringUtf8(home.app() + "b"), false)};
    CStringUtf8 error;
    EXPECT_FALSE(runInstallCommandsAndRelaunch(steps, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(0, launches);
    EXPECT_FALSE(fileExists(home.app() + "b"));
}

TEST(SelfUpdate, UnsafeArchiveLeavesTheTargetAsItWas)
{
    CTempHome home;
    writeFile(home.app() + "kavpoker", "old");
    ASSERT_TRUE(makeZip(home.app() + "up.zip", {{"kavpoker", "new"}, {"../escape", "x"}}));
    CStringUtf8 error;
    EXPECT_FALSE(runInstallStep(
        makeInstallCommand(CStringUtf8(home.app() + "up.zip"), CStringUtf8(home.app()), true), error));
    EXPECT_EQ("old", readFile(home.app() + "kavpoker"));
    EXPECT_FALSE(fileExists(home.path() + "/escape"));
}

} // namespace
} // namespace Poker::cc::test

namespace Poker::cc::test
{
namespace
{

TEST(UpdateStrings, EveryLanguageHasTheTexts)
{
    for (const char* language : {"en", "de"})
    {
        Poker::CStringBundle bundle;
        bundle.loadFile(lum::base::CStringUtf8(std::string(KAV_TEST_SOURCE_DIR) +
                                               "/client_cpp/clientcore/strings/" + language + ".txt"));
        for (const char* key : {"error-message.update.bad-checksum", "error-message.url-not-configured",
                                "common-string.ask-install-new-version"})
            EXPECT_NE(std::string::npos, bundle.findText(key, "").toStdString().find("%1"))
                << language << " " << key;
        for (const char* key :
             {"error-message.operation-failed", "common-string.incorrect-update-server-response"})
            EXPECT_TRUE(bundle.hasText(key, "")) << language << " " << key;
    }
}

} // namespace
} // namespace Poker::cc::test
