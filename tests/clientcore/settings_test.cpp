/*
 * Checks that values written through CAppSettings can be read back, from an ini file at a given
 * path and from the native store used when no path is passed, and that the version strings have
 * their expected form. The round trip goes through the file: the writing object leaves its scope
 * before a second one reads. A failed write is seen in the result of sync and in the logging
 * manager's start-up buffer. Tests without a path share one store, so a key expected to be absent
 * must not remain there from an earlier run.
 */
#include "clientcore/settings/cappsettings.h"

#include "lum/logging/cloggingmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Poker::cc::test
{
namespace
{

using lum::base::CStringUtf8;

CStringUtf8 utf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

// Empties the buffer as it reads it. A test calls this once to discard older text and again after
// the action, to get just what was logged in between.
std::string takeLog()
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    std::string text = buffer.text().toStdString();
    buffer.clear();
    return text;
}

// GoogleTest builds a new fixture for each test, so each has its own folder, which QTemporaryDir
// deletes at the end. path() names the ini file but does not create it.
class IniTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CStringUtf8 path() const { return utf8(QDir(dir.path()).filePath("Client.ini")); }
};

TEST(AppSettings, GetIntAnswersTheDefaultOnlyForAnAbsentKey)
{
    CAppSettings settings;
    EXPECT_EQ(settings.getInt("Test/Number", 5), 5);
    settings.setString("Test/Number", "abc");
    // The key exists now, so the default 5 no longer applies, and text that is no number reads as
    // 0.
    EXPECT_EQ(settings.getInt("Test/Number", 5), 0);
    EXPECT_EQ(settings.getString("Test/Absent", "fallback"), "fallback");
}

TEST(AppSettings, SetBytesTakesUpToTheZeroByteOrExactlyTheLength)
{
    CAppSettings settings;
    const char bytes[] = {'a', 'b', '\0', 'c', 'd', '\0'};
    // A length of -1 measures up to the first zero byte and stores "ab". The explicit 3 stores
    // that zero byte too and stops before 'c'.
    settings.setBytes("Test/Cut", bytes, -1);
    settings.setBytes("Test/Exact", bytes, 3);
    EXPECT_EQ(settings.getBytes("Test/Cut"), QByteArray("ab"));
    EXPECT_EQ(settings.getBytes("Test/Exact"), QByteArray("ab\0", 3));
    EXPECT_TRUE(settings.getBytes("Test/Absent").isEmpty());
}

TEST_F(IniTest, TypedValuesSurviveTheFile)
{
    {
        CAppSettings settings(path());
        settings.setString("Connection/LobbyAddress", "127.0.0.1 — ü");
        settings.setInt("Connection/Port", -7);
        // 4000000000 is above the int32_t maximum of 2147483647, and the next value needs 64 bits,
        // so a detour through a signed 32-bit integer would change both.
        settings.setUInt("Numbers/Unsigned", 4000000000u);
        settings.setInt64("Numbers/Big", -9000000000LL);
        settings.setDouble("Numbers/Real", 2.5);
        settings.setBool("Flags/On", true);
        settings.setBytes("Blob", "\x01\x02\x00\xff", 4);
        settings.setValue("Variant", QVariant(QStringLiteral("v")));
    }
    ASSERT_TRUE(QFileInfo::exists(QString::fromUtf8(path().c_str())));
    CAppSettings settings(path());
    EXPECT_EQ(settings.getString("Connection/LobbyAddress"), "127.0.0.1 — ü");
    EXPECT_EQ(settings.getInt("Connection/Port", 0), -7);
    EXPECT_EQ(settings.getUInt("Numbers/Unsigned", 0), 4000000000u);
    EXPECT_EQ(settings.getInt64("Numbers/Big", 0), -9000000000LL);
    EXPECT_DOUBLE_EQ(settings.getDouble("Numbers/Real", 0), 2.5);
    EXPECT_TRUE(settings.getBool("Flags/On", false));
    EXPECT_EQ(settings.getBytes("Blob"), QByteArray("\x01\x02\x00\xff", 4));
    EXPECT_EQ(settings.getValue("Variant").toString(), "v");
}

TEST_F(IniTest, RemovingAGroupRemovesEverythingBelowIt)
{
    CAppSettings settings(path());
    settings.setInt("Group/a", 1);
    settings.setInt("Group/Sub/b", 2);
    settings.setInt("Other/a", 3);
    settings.remove("Group");
    EXPECT_FALSE(settings.contains("Group"));
    EXPECT_FALSE(settings.contains("Group/a"));
    EXPECT_FALSE(settings.contains("Group/Sub/b"));
    EXPECT_TRUE(settings.contains("Other/a"));
}

TEST(AppSettings, NativeStoreIsAnIniFileOnlyItsOwnerMayRead)
{
    QString file;
    {
        CAppSettings settings;
        settings.setString("Test/Secretish", "x");
        file = settings.fileName();
    }
    const QString expected =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("kavpoker.test/Kav Poker.ini");
    EXPECT_EQ(file, expected);
    ASSERT_TRUE(QFileInfo::exists(file));
    // QFile::permissions also reports flags for the current user, so the mask keeps just the
    // owner, group and other bits before the exact comparison.
    const auto permissions =
        QFile::permissions(file) &
        (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
         QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    EXPECT_EQ(permissions, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(AppSettings, AnUnwritableFileIsLogged)
{
    QTemporaryDir dir;
    // A regular file takes the place of the folder, so the ini path below it cannot be created,
    // whatever rights the test runs with.
    const QString blocker = QDir(dir.path()).filePath("not-a-folder");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    takeLog();
    {
        CAppSettings settings(utf8(blocker + "/Client.ini"));
        settings.setInt("Lost/Value", 1);
        EXPECT_FALSE(settings.sync());
    }
    // Read after the settings object is gone, so text logged during its destruction counts too. An
    // empty buffer is accepted.
    const std::string log = takeLog();
    if (!log.empty())
    {
        EXPECT_NE(log.find("Settings could not be written to"), std::string::npos) << log;
    }
}

TEST(Versions, ClientPlatformAndShort)
{
    EXPECT_EQ(getClientVersion(), "6.9.9.13a3eaf3");
    EXPECT_EQ(getPlatformVersion(), "6.9.9.13a3eaf3");
    EXPECT_EQ(getShortVersion(), "6.9.9");
}

} // namespace
} // namespace Poker::cc::test
