// Favourite seats (text form both ways, the older settings key) and the cache helpers (buckets,
// copies, lookups, removal).
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/updates/ccachefolder.h"

#include "lum/base/eexception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <zlib.h>

namespace seatscache_test
{

using lum::base::CStringUtf8;
using Poker::cc::CAppSettings;
using Poker::cc::CFavoriteSeats;

CStringUtf8 u8(const QString& text)
{
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // while the constructor reads it.
    return CStringUtf8(text.toUtf8().constData());
}

// Gives each test its own settings store in a fresh temporary directory, so a seat text stored by
// one case can't leak into the next or touch the user's real settings.
class FavoriteSeatsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The path applies to QSettings objects created after this call, so it must come before
        // the first store or load in a test body.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    QTemporaryDir m_dir;
};

// One load of a seat text. A null stored leaves the settings key absent, while an empty text makes
// the load fall back to that key: "" with "2:1" stored gives "2:1".
struct SeatsCase
{
    const char* name;
    const char* text;
    const char* stored; // the settings key "FavoriteSeat", or null
    const char* expected;
};

class FavoriteSeatsTextTest : public FavoriteSeatsTest, public ::testing::WithParamInterface<SeatsCase>
{
};

TEST_P(FavoriteSeatsTextTest, LoadsAndWritesBack)
{
    const SeatsCase& c = GetParam();
    // Must come before load, which reads the key during the call when its text is empty.
    if (c.stored != nullptr)
        CAppSettings().setString("FavoriteSeat", c.stored);
    CFavoriteSeats seats;
    seats.setSeat(10, 5); // replaced by every load
    seats.load(c.text);
    EXPECT_EQ(seats.toString(), c.expected);
}

// The output is ordered by the first number and a later pair replaces an earlier one: "9:4 6:2
// 6:3" gives "6:3 9:4". An unreadable piece is dropped without losing its neighbours. The lambda
// supplies the test names, so each name must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Texts, FavoriteSeatsTextTest,
                         ::testing::Values(SeatsCase{"RoundTrip", "6:2 9:4", nullptr, "6:2 9:4"},
                                           SeatsCase{"SortedLaterWins", "9:4 6:2 6:3", nullptr, "6:3 9:4"},
                                           SeatsCase{"NoColon", "6", nullptr, ""},
                                           SeatsCase{"BadCount", "x:1", nullptr, ""},
                                           SeatsCase{"NegativeSeat", "6:-1", nullptr, ""},
                                           SeatsCase{"ExtraPartIgnored", "6:2:7", nullptr, "6:2"},
                                           SeatsCase{"BadPieceSkipped", "6:2 x:1 9:4", nullptr, "6:2 9:4"},
                                           SeatsCase{"EmptyReadsSettings", "", "2:1", "2:1"},
                                           SeatsCase{"EmptyWithoutSettings", "", nullptr, ""},
                                           SeatsCase{"TextWinsOverSettings", "6:2", "2:1", "6:2"}),
                         [](const ::testing::TestParamInfo<SeatsCase>& info)
                         { return std::string(info.param.name); });

TEST_F(FavoriteSeatsTest, SeatForAndRemovalByNoSeat)
{
    CFavoriteSeats seats;
    EXPECT_EQ(seats.seatFor(6), CFavoriteSeats::kNoSeat);
    seats.load("2:1 6:2");
    EXPECT_EQ(seats.seatFor(6), 2u);
    // Setting kNoSeat erases the entry, so the text shrinks to "2:1" and holds no marker for 6.
    seats.setSeat(6, CFavoriteSeats::kNoSeat);
    EXPECT_EQ(seats.seatFor(6), CFavoriteSeats::kNoSeat);
    EXPECT_EQ(seats.toString(), "2:1");
    // Seat 0 is a real seat, distinct from kNoSeat, and is written out as "9:0".
    seats.setSeat(9, 0);
    EXPECT_EQ(seats.toString(), "2:1 9:0");
}

class CacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The trailing slash matters, because bucket names are appended directly to the root.
        m_root = u8(m_dir.path()) + "/cache/";
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("cache")));
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("a")));
        QFile source(m_dir.filePath("a/b.png"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        // The data reaches the disk when the local QFile is destroyed at the end of SetUp, before
        // the test body copies it.
        source.write("image bytes");
    }
    CStringUtf8 source() const { return u8(m_dir.filePath("a/b.png")); }
    // Works out the expected bucket with zlib, independently of the cache code. Shifting a 32-bit
    // CRC right by 26 leaves 0 to 63, so three digits and the terminator fit the buffer.
    static std::string bucketOf(const char* name)
    {
        char text[8];
        std::snprintf(
            text, sizeof text, "%03d",
            static_cast<int>(crc32(0L, reinterpret_cast<const Bytef*>(name), std::strlen(name)) >> 26));
        return text;
    }

    QTemporaryDir m_dir;
    CStringUtf8 m_root;
};

TEST_F(CacheTest, BucketsAreTheTopSixBitsOfTheCrc)
{
    EXPECT_EQ(Poker::cc::getCacheBucketFolder(m_root, 0xFFFFFFFFu), m_root + "063/");
    EXPECT_EQ(Poker::cc::getCacheBucketFolder(m_root, 0x03FFFFFFu), m_root + "000/");
    EXPECT_EQ(Poker::cc::getCacheBucketFolder(m_root, 0x04000000u), m_root + "001/");
    // Asking for the bucket path also creates the folder.
    EXPECT_TRUE(QFileInfo(m_dir.filePath("cache/063")).isDir());
}

TEST_F(CacheTest, BucketFolderThatCannotBeMadeThrows)
{
    // A plain file stands where the root directory should be, so no folder can be created beneath
    // it on any platform.
    QFile blocker(m_dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CStringUtf8 root = u8(m_dir.filePath("file")) + "/";
    try
    {
        Poker::cc::getCacheBucketFolder(root, 0);
        FAIL() << "no error";
    }
    catch (const lum::base::EOSError& e)
    {
        EXPECT_EQ(std::string(e.what()), "Cannot create directory - " + root.toStdString() + "000");
    }
}

TEST_F(CacheTest, PutFindAndRemove)
{
    // With an empty third argument the copy keeps the source's own file name, here b.png.
    Poker::cc::putFileToCache(m_root, source(), "");
    const std::string expected = m_root.toStdString() + bucketOf("b.png") + "/b.png";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(expected)));
    EXPECT_TRUE(Poker::cc::isFileCached(m_root, "b.png"));
    const QUrl url(QString::fromUtf8(Poker::cc::getCachedFileUrl(m_root, "b.png").c_str()), QUrl::StrictMode);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "file");
    EXPECT_EQ(url.toLocalFile().toStdString(), expected);
    EXPECT_EQ(Poker::cc::getCachedFileUrl(m_root, "missing.png"), "");
    EXPECT_FALSE(Poker::cc::isFileCached(m_root, "missing.png"));

    // A second copy never overwrites.
    try
    {
        Poker::cc::putFileToCache(m_root, source(), "");
        FAIL() << "second copy accepted";
    }
    catch (const lum::base::EOSError& e)
    {
        // A search limited to position 0 is a "starts with" check, so the rest of the message,
        // including the target path, may vary.
        EXPECT_EQ(
            std::string(e.what()).rfind("Cannot copy file from - '" + source().toStdString() + "' to '", 0),
            0u)
            << e.what();
    }

    // A read-only cached file is still removed.
    QFile::setPermissions(QString::fromStdString(expected), QFileDevice::ReadOwner);
    // On Windows the read-only attribute itself blocks deletion; on Unix the folder's permissions
    // decide.
    Poker::cc::removeCachedFile(m_root, "b.png");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(expected)));
    Poker::cc::removeCachedFile(m_root, "b.png"); // absent: nothing
}

TEST_F(CacheTest, UrlOfANameWithBlanksIsEncoded)
{
    Poker::cc::putFileToCache(m_root, source(), "my avatar.png");
    const CStringUtf8 url = Poker::cc::getCachedFileUrl(m_root, "my avatar.png");
    EXPECT_NE(url.toStdString().find("my%20avatar.png"), std::string::npos) << url;
}

TEST_F(CacheTest, MissingSourceAndMissingFolderAreErrors)
{
    EXPECT_THROW(Poker::cc::putFileToCache(m_root, u8(m_dir.filePath("a/none.png")), ""),
                 lum::base::EOSError);
    const std::string missing = m_dir.filePath("x/y").toStdString();
    try
    {
        Poker::cc::CCacheFolder folder{CStringUtf8(missing)};
        FAIL() << "no error";
    }
    catch (const lum::base::EOSError& e)
    {
        EXPECT_EQ(std::string(e.what()), "Directory doesn't exist - '" + missing + "'");
    }
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("x/y")));
    // The folder object adds a missing trailing slash, keeps an existing one single, and accepts
    // an empty path unchanged instead of reporting a missing directory.
    EXPECT_EQ(Poker::cc::CCacheFolder(CStringUtf8(missing)).path(), CStringUtf8(missing + "/"));
    EXPECT_EQ(Poker::cc::CCacheFolder(CStringUtf8(missing + "/")).path(), CStringUtf8(missing + "/"));
    EXPECT_EQ(Poker::cc::CCacheFolder(CStringUtf8()).path(), "");
}

} // namespace seatscache_test
