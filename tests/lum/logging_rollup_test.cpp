#include "lumbase_logging_util.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/logging/crollupfileappender.h"
#include "lum/logging/logclock.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <dirent.h>
#include <set>

using lum::base::CStringUtf8;
using namespace lum::base::logging;

namespace
{

std::set<std::string> listDir(const std::string& path)
{
    std::set<std::string> names;
    if (DIR* dir = opendir(path.c_str()))
    {
        while (dirent* entry = readdir(dir))
        {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

class RollupTest : public ::testing::Test
{
protected:
    RollupTest() : m_appender("roll", 0, CStringUtf8())
    {
        setClock(lumtest::FakeClock::instance());
        lumtest::FakeClock::now() = "2026-03-10 12:10:00";
    }
    ~RollupTest() override { setClock(nullptr); }

    void configure(const std::string& attributes)
    {
        TiXmlDocument document;
        const std::string xml = "<appender name=\"roll\" type=\"rollup-file\" " + attributes + "/>";
        lum::base::xml::CXmlParser::parse(document, xml.c_str());
        m_appender.configure(lum::base::xml::CXmlElem::root(document));
    }
    void write(const std::string& text) { m_appender.write(text.c_str(), text.size(), LevelInfo); }
    std::string path(const std::string& name) { return m_dir.file(name); }

    lumtest::TempDir m_dir;
    CRollupFileAppender m_appender;
};

struct PeriodCase
{
    const char* every;
    const char* now;
    const char* next;
    int64_t periodMs;
};

void PrintTo(const PeriodCase& c, std::ostream* out)
{
    *out << "'" << c.every << "' at " << c.now;
}

class RollupPeriod : public RollupTest, public ::testing::WithParamInterface<PeriodCase>
{
};

TEST_P(RollupPeriod, NextRollIsTheNextWholeMultipleSince1970)
{
    lumtest::FakeClock::now() = GetParam().now;
    m_appender.setPeriod(GetParam().every);
    EXPECT_STREQ(m_appender.nextRollTime().c_str(), GetParam().next);
    EXPECT_EQ(m_appender.period(), GetParam().periodMs);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, RollupPeriod,
    ::testing::Values(PeriodCase{"1m", "2026-03-10 12:00:30", "2026-03-10 12:01:00", 60000},
                      PeriodCase{"60m", "2026-03-10 12:00:00", "2026-03-10 13:00:00", 3600000},
                      PeriodCase{"6h", "2026-03-10 12:34:56", "2026-03-10 18:00:00", 21600000},
                      PeriodCase{"6h", "2026-03-10 18:00:00", "2026-03-11 00:00:00", 21600000},
                      PeriodCase{"1d", "2026-03-10 23:59:59", "2026-03-11 00:00:00", 86400000},
                      PeriodCase{" 2h\t", "2026-03-10 12:00:00", "2026-03-10 14:00:00", 7200000},
                      PeriodCase{"7m", "2026-03-10 12:00:00", "2026-03-10 12:04:00", 420000}));

struct BadPeriodCase
{
    const char* text;
    bool conversion; // refused by the number conversion rather than the format check
};

void PrintTo(const BadPeriodCase& c, std::ostream* out)
{
    *out << "'" << c.text << "'";
}

class RollupBadPeriod : public RollupTest, public ::testing::WithParamInterface<BadPeriodCase>
{
};

TEST_P(RollupBadPeriod, IsRefused)
{
    if (GetParam().conversion)
    {
        EXPECT_THROW(m_appender.setPeriod(GetParam().text), lum::base::EConversionException);
        EXPECT_THROW(m_appender.setCleanupPeriod(GetParam().text), lum::base::EConversionException);
        return;
    }
    try
    {
        m_appender.setPeriod(GetParam().text);
        FAIL();
    }
    catch (const lum::base::logging::ELoggingException& e)
    {
        EXPECT_EQ(std::string(e.what()),
                  std::string("CRollupFileAppender: '") + GetParam().text + "' is invalid every param");
    }
    try
    {
        m_appender.setCleanupPeriod(GetParam().text);
        FAIL();
    }
    catch (const lum::base::logging::ELoggingException& e)
    {
        EXPECT_EQ(std::string(e.what()), std::string("CRollupFileAppender: '") + GetParam().text +
                                             "' is invalid logsCleanupPeriod param");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, RollupBadPeriod,
                         ::testing::Values(BadPeriodCase{"0m", false}, BadPeriodCase{"30s", false},
                                           BadPeriodCase{"1", false}, BadPeriodCase{"", false},
                                           BadPeriodCase{"   ", false}, BadPeriodCase{"1\xC3\xA9m", false},
                                           BadPeriodCase{"4294967295m", false}, BadPeriodCase{"d", true},
                                           BadPeriodCase{"1.5h", true}, BadPeriodCase{"-1m", true}));

TEST_F(RollupTest, StampedNamesAndTheirMatch)
{
    configure("file-name=\"" + path("app%1.log") + "\" every=\"1h\"");
    EXPECT_STREQ(m_appender.stampedName("2026-03-10 13:00:00").c_str(), "app2026-03-10_13-00-00.log");
    struct
    {
        const char* name;
        const char* stamp;
    } cases[] = {
        {"app2026-03-10_13-00-00.log", "2026-03-10_13-00-00"},
        {"app2026-13-40_99-99-99.log", "2026-13-40_99-99-99"}, // the form only; dates are checked later
        {"appabcd-03-10_13-00-00.log", nullptr},
        {"app2026-03-10 13:00:00.log", nullptr},
        {"app2026-03-10_13-00-00.log.1", nullptr},
        {"app2026-03-10_13-00-00.lo", nullptr},
        {"xapp2026-03-10_13-00-00.log", nullptr},
        {"app.log", nullptr},
        {"app2026-03-1", nullptr},
    };
    for (const auto& c : cases)
    {
        CStringUtf8 stamp;
        EXPECT_EQ(m_appender.matchStamped(c.name, stamp), c.stamp != nullptr) << c.name;
        if (c.stamp != nullptr)
        {
            EXPECT_STREQ(stamp.c_str(), c.stamp) << c.name;
        }
    }
}

TEST_F(RollupTest, FirstFileCarriesTheConfigurationTime)
{
    configure("file-name=\"" + path("app%1.log") + "\" every=\"1h\"");
    write("first\n");
    m_appender.setDefaults();
    EXPECT_EQ(listDir(m_dir.path()), (std::set<std::string>{"app2026-03-10_12-10-00.log"}));
    EXPECT_EQ(lumtest::readAll(path("app2026-03-10_12-10-00.log")), "first\n");
}

TEST_F(RollupTest, MissedPeriodsOpenOneFileEachAndTheLastGetsTheRecord)
{
    configure("file-name=\"" + path("app%1.log") + "\" every=\"1h\"");
    write("a\n");
    lumtest::FakeClock::now() = "2026-03-10 12:59:59";
    write("b\n");
    lumtest::FakeClock::now() = "2026-03-10 14:05:00";
    write("c\n");
    EXPECT_STREQ(m_appender.nextRollTime().c_str(), "2026-03-10 15:00:00");
    m_appender.setDefaults();
    EXPECT_EQ(listDir(m_dir.path()),
              (std::set<std::string>{"app2026-03-10_12-10-00.log", "app2026-03-10_13-00-00.log",
                                     "app2026-03-10_14-00-00.log"}));
    EXPECT_EQ(lumtest::readAll(path("app2026-03-10_12-10-00.log")), "a\nb\n");
    EXPECT_EQ(lumtest::readAll(path("app2026-03-10_13-00-00.log")), "");
    EXPECT_EQ(lumtest::readAll(path("app2026-03-10_14-00-00.log")), "c\n");
}

TEST_F(RollupTest, ALongJumpOpensOnlyTheCurrentPeriod)
{
    configure("file-name=\"" + path("app%1.log") + "\" every=\"1m\"");
    lumtest::FakeClock::now() = "2026-06-18 08:30:15";
    write("late\n");
    m_appender.setDefaults();
    EXPECT_EQ(listDir(m_dir.path()),
              (std::set<std::string>{"app2026-03-10_12-10-00.log", "app2026-06-18_08-30-00.log"}));
    EXPECT_EQ(lumtest::readAll(path("app2026-06-18_08-30-00.log")), "late\n");
}

TEST_F(RollupTest, TemplateWithoutExtensionInAFolder)
{
    ASSERT_EQ(system(("mkdir -p '" + m_dir.path() + "/logs'").c_str()), 0);
    configure("file-name=\"" + m_dir.path() + "/logs/app%1\" every=\"1d\"");
    write("x\n");
    m_appender.setDefaults();
    EXPECT_EQ(listDir(m_dir.path() + "/logs"), (std::set<std::string>{"app2026-03-10_12-10-00"}));
}

TEST_F(RollupTest, CleanupRemovesOldRolledFilesOnly)
{
    const std::vector<std::string> kept = {
        "app2026-03-09_13-00-01.log", // just under a day old at the roll
        "app2026-13-40_00-00-00.log", // no valid date
        "appabcd-03-01_00-00-00.log", // not a stamp
        "notes.txt",
        "app2026-03-01_00-00-00.txt", // another extension
    };
    const std::vector<std::string> removed = {"app2026-03-09_13-00-00.log", "app2026-03-09_12-00-00.log",
                                              "app2025-01-01_00-00-00.log"};
    for (const auto& name : kept)
        lumtest::writeAll(path(name), "old");
    for (const auto& name : removed)
        lumtest::writeAll(path(name), "old");
    configure("file-name=\"" + path("app%1.log") + "\" every=\"1h\" logs-cleanup-period=\"1d\"");
    EXPECT_TRUE(m_appender.isCleanupOn());
    EXPECT_EQ(m_appender.cleanupPeriod(), 86400000);
    write("before\n");
    EXPECT_EQ(listDir(m_dir.path()).size(), kept.size() + removed.size() + 1);
    lumtest::FakeClock::now() = "2026-03-10 13:00:00";
    write("after\n");
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("app2026-03-10_12-10-00.log");
    expected.insert("app2026-03-10_13-00-00.log");
    EXPECT_EQ(listDir(m_dir.path()), expected);
}

TEST_F(RollupTest, CleanupNeverRemovesTheFileJustFinished)
{
    lumtest::writeAll(path("app2026-03-10_11-00-00.log"), "older");
    configure("file-name=\"" + path("app%1.log") + "\" every=\"1h\" logs-cleanup-period=\"1m\"");
    write("keep me\n");
    lumtest::FakeClock::now() = "2026-03-10 13:00:30";
    write("next\n");
    m_appender.setDefaults();
    EXPECT_EQ(listDir(m_dir.path()),
              (std::set<std::string>{"app2026-03-10_12-10-00.log", "app2026-03-10_13-00-00.log"}));
    EXPECT_EQ(lumtest::readAll(path("app2026-03-10_12-10-00.log")), "keep me\n");
}

TEST_F(RollupTest, OpenFailureAtRollGoesToStandardErrorAndKeepsTheOldFile)
{
    ASSERT_EQ(system(("mkdir -p '" + m_dir.path() + "/logs'").c_str()), 0);
    configure("file-name=\"" + m_dir.path() + "/logs/app%1.log\" every=\"1h\"");
    ASSERT_EQ(system(("rm -rf '" + m_dir.path() + "/logs'").c_str()), 0);
    lumtest::FakeClock::now() = "2026-03-10 13:00:00";
    ::testing::internal::CaptureStderr();
    write("lost?\n");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Open file '"), std::string::npos);
    EXPECT_NE(err.find("lost?"), std::string::npos);
    EXPECT_STREQ(m_appender.nextRollTime().c_str(), "2026-03-10 13:00:00");
}

TEST_F(RollupTest, ThroughTheManager)
{
    CLoggingManager manager;
    CLogger logger("Lum.Roll", manager);
    lumtest::configureFromText(manager, "<logging appenders=\"r\" level=\"info\"><appender name=\"r\" "
                                        "type=\"rollup-file\" every=\"1d\" file-name=\"" +
                                            path("client%1.log") + "\"/></logging>");
    logger.log(LevelInfo, "day one");
    lumtest::FakeClock::now() = "2026-03-11 00:00:01";
    logger.log(LevelInfo, "day two");
    manager.shutdown();
    EXPECT_NE(lumtest::readAll(path("client2026-03-10_12-10-00.log"))
                  .find("2026-03-10 12:10:00 [Lum.Roll] day one"),
              std::string::npos);
    EXPECT_NE(lumtest::readAll(path("client2026-03-11_00-00-00.log"))
                  .find("2026-03-11 00:00:01 [Lum.Roll] day two"),
              std::string::npos);
}

} // namespace
