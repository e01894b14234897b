/*
 * Checks how a logging configuration in XML is applied, refused and written back. Each test has
 * its own manager, with a fake clock for stable times and a temporary directory for log files. A
 * test typically creates its loggers first and configures afterwards, then looks at the levels and
 * appenders the loggers got, at the files written, or at the saved XML. Refused configurations are
 * listed in a table that gives the exact message and the exception type for each, run as one
 * parameterized test.
 */
#include "lumbase_logging_util.h"

#include "lum/base/eexception.h"
#include "lum/logging/cfileappender.h"
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/logging/logclock.h"
#include "lum/xml/cxmlwriter.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

using lum::base::CStringUtf8;
using namespace lum::base::logging;

namespace
{

class LoggingConfig : public ::testing::Test
{
protected:
    LoggingConfig()
    {
        // The clock is set through a free function and not per manager, so the destructor has to
        // put the default back for later tests.
        setClock(lumtest::FakeClock::instance());
        lumtest::FakeClock::now() = "2026-03-10 12:00:00";
        // Needed before configure(), because an unregistered type name is refused as unknown.
        lumtest::registerCaptureType(m_manager);
    }
    ~LoggingConfig() override { setClock(nullptr); }

    void configure(const std::string& xml) { lumtest::configureFromText(m_manager, xml); }
    // Keeps the order in which the appenders are bound, so tests can compare order as well as
    // names.
    std::vector<std::string> bound(const CLogger& logger)
    {
        std::vector<std::string> names;
        for (const CStringUtf8& name : m_manager.boundAppenders(&logger))
            names.push_back(name.c_str());
        return names;
    }
    std::string saved()
    {
        lum::base::xml::CXmlWriter writer;
        // save() writes the attributes and children into an element that the caller has opened, so
        // the start and end are added here.
        writer.writeStartElement("logging");
        m_manager.save(writer);
        writer.writeEndElement();
        return writer.text().c_str();
    }

    // Declared before the manager, hence destroyed after it: the appenders are gone before the
    // directory object is.
    lumtest::TempDir m_dir;
    CLoggingManager m_manager;
};

TEST_F(LoggingConfig, AppenderListsAreSplitAndTrimmed)
{
    // Created before the configuration, so the test also shows that existing loggers are bound
    // again.
    CLogger logger("Any", m_manager);
    configure("<logging appenders=\",  b ,,a\t,\" level=\"warn\">"
              "<appender name=\"a\" type=\"capture\"/><appender name=\"b\" type=\"capture\"/></logging>");
    // Empty items vanish, and spaces and tabs are trimmed. The order is that of the attribute, b
    // before a, and not that of the appender elements.
    EXPECT_EQ(bound(logger), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(logger.level(), LevelWarn);
}

TEST_F(LoggingConfig, LongestPrefixWins)
{
    CLogger connection("CDM.Connection", m_manager);
    CLogger other("CDMX", m_manager);
    CLogger root("Client.Table", m_manager);
    configure("<logging appenders=\"r\" level=\"info\">"
              "<appender name=\"r\" type=\"capture\"/><appender name=\"c\" type=\"capture\"/>"
              "<appender name=\"d\" type=\"capture\"/>"
              "<logger prefix=\"CDM\" appenders=\"c\" level=\"error\"/>"
              "<logger prefix=\"CDM.Conn\" appenders=\"d, r\" level=\"debug\"/></logging>");
    // Both CDM and CDM.Conn fit "CDM.Connection"; the longer one decides. It replaces the shorter
    // one entirely, so appender c is not bound.
    EXPECT_EQ(connection.level(), LevelDebug);
    EXPECT_EQ(bound(connection), (std::vector<std::string>{"d", "r"}));
    // Prefixes are compared as plain text without regard to dots, so "CDMX" falls under "CDM".
    EXPECT_EQ(other.level(), LevelError);
    EXPECT_EQ(bound(other), (std::vector<std::string>{"c"}));
    // No entry fits "Client.Table", so the attributes of the logging element itself apply.
    EXPECT_EQ(root.level(), LevelInfo);
    EXPECT_EQ(bound(root), (std::vector<std::string>{"r"}));
}

struct ErrorCase
{
    // Becomes part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string xml;
    // Compared in full with what(), so a change in the wording of an error shows up here.
    std::string message;
    // A function, because each row may expect a different exception class.
    std::function<void(const std::exception&)> checkType;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of ErrorCase.
// Failures then show the case name and not raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

// Builds a check that the caught object is an E or derived from it; on failure the actual type is
// printed.
template <typename E> std::function<void(const std::exception&)> isA()
{
    return [](const std::exception& e)
    { EXPECT_NE(dynamic_cast<const E*>(&e), nullptr) << typeid(e).name(); };
}

std::vector<ErrorCase> errorCases()
{
    using lum::base::EConversionException;
    using lum::base::EOSError;
    using lum::base::logging::ELoggingException;
    using lum::base::xml::EAttributeNotFound;
    // A valid appender shared by many rows, so that the one fault under test is what gets refused.
    const std::string cap = "<appender name=\"a\" type=\"capture\"/>";
    // Some rows mark less obvious rules: the empty prefix already belongs to the root, so an entry
    // with it is a duplicate, and level names are case-sensitive, so "INFO" is unknown. For
    // periods, "30s" has a unit that is refused and "0d" a count that is refused. In "1.5h" the
    // unit is cut off first, so the conversion error quotes just '1.5'.
    return {
        {"duplicate_appender", "<logging appenders=\"a\" level=\"info\">" + cap + cap + "</logging>",
         "Appender with name:a already exists.", isA<ELoggingException>()},
        {"unknown_type",
         "<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"syslog\"/></logging>",
         "Unknown appender type: 'syslog'", isA<ELoggingException>()},
        {"duplicate_entry",
         "<logging appenders=\"a\" level=\"info\">" + cap +
             "<logger prefix=\"X\" appenders=\"a\" level=\"info\"/><logger prefix=\"X\" appenders=\"a\" "
             "level=\"info\"/></logging>",
         "Logger entry with name: 'X' already exists.", isA<ELoggingException>()},
        {"entry_repeats_root",
         "<logging appenders=\"a\" level=\"info\">" + cap +
             "<logger prefix=\"\" appenders=\"a\" level=\"info\"/></logging>",
         "Logger entry with name: '' already exists.", isA<ELoggingException>()},
        {"root_level", "<logging appenders=\"a\" level=\"INFO\">" + cap + "</logging>",
         "Unknown logging level name: 'INFO'", isA<ELoggingException>()},
        {"appender_level",
         "<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"capture\" "
         "level=\"warning\"/></logging>",
         "Unknown logging level name: 'warning'", isA<ELoggingException>()},
        {"entry_level",
         "<logging appenders=\"a\" level=\"info\">" + cap +
             "<logger prefix=\"X\" appenders=\"a\" level=\"\"/></logging>",
         "Unknown logging level name: ''", isA<ELoggingException>()},
        {"missing_appender", "<logging appenders=\"a, zz\" level=\"info\">" + cap + "</logging>",
         "Cannot find appender 'zz' for logger 'Some.Logger'", isA<ELoggingException>()},
        {"missing_level", "<logging appenders=\"a\">" + cap + "</logging>",
         "CXmlElem: Attribute level not found in /logging", isA<EAttributeNotFound>()},
        {"missing_type", "<logging appenders=\"a\" level=\"info\"><appender name=\"a\"/></logging>",
         "CXmlElem: Attribute type not found in /logging/appender", isA<EAttributeNotFound>()},
        {"missing_file_name",
         "<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"file\"/></logging>",
         "CXmlElem: Attribute file-name not found in /logging/appender", isA<EAttributeNotFound>()},
        {"rollup_without_stamp",
         "<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"rollup-file\" every=\"1d\" "
         "file-name=\"logs/app.log\"/></logging>",
         "Rollup file name must contains template part '%1' for timestamp.", isA<ELoggingException>()},
        {"rollup_bad_every",
         "<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"rollup-file\" every=\"30s\" "
         "file-name=\"app%1.log\"/></logging>",
         "CRollupFileAppender: '30s' is invalid every param", isA<ELoggingException>()},
        {"rollup_bad_cleanup",
         "<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"rollup-file\" every=\"1d\" "
         "logs-cleanup-period=\"0d\" file-name=\"app%1.log\"/></logging>",
         "CRollupFileAppender: '0d' is invalid logsCleanupPeriod param", isA<ELoggingException>()},
        {"rollup_bad_number",
         "<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"rollup-file\" every=\"1.5h\" "
         "file-name=\"app%1.log\"/></logging>",
         "CStringUtf8 conversion to uint32: '1.5' has bad format", isA<EConversionException>()},
        {"file_cannot_open",
         "<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"file\" "
         "file-name=\"/nonexistent-dir/x.log\"/></logging>",
         "Open file '/nonexistent-dir/x.log': [errorCode=2] No such file or directory", isA<EOSError>()},
    };
}

class LoggingConfigErrors : public LoggingConfig, public ::testing::WithParamInterface<ErrorCase>
{
};

TEST_P(LoggingConfigErrors, Text)
{
    // Must exist before configure(): the row with the missing appender expects this logger's name
    // in its message.
    CLogger logger("Some.Logger", m_manager);
    try
    {
        configure(GetParam().xml);
        // FAIL() returns from the test, so the buffer check at the end runs only after an
        // exception.
        FAIL() << "accepted";
    }
    catch (const std::exception& e)
    {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
        GetParam().checkType(e);
    }
    // Loggers not yet bound stay on the startup buffer: nothing they log is lost.
    logger.log(LevelError, "kept");
    EXPECT_FALSE(m_manager.startupBuffer().isEmpty());
}

// The table is built when the tests are registered, and the lambda names each instance after its
// row.
INSTANTIATE_TEST_SUITE_P(Cases, LoggingConfigErrors, ::testing::ValuesIn(errorCases()),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST_F(LoggingConfig, FileAppenderAppendsOrTruncates)
{
    CLogger logger("F", m_manager);
    const std::string path = m_dir.file("app.log");
    const std::string appendXml =
        "<logging appenders=\"f\" level=\"info\"><appender name=\"f\" type=\"file\" "
        "file-name=\"" +
        path + "\"/></logging>";
    const std::string truncateXml =
        "<logging appenders=\"f\" level=\"info\"><appender name=\"f\" type=\"file\" "
        "truncate=\"true\" file-name=\"" +
        path + "\"/></logging>";
    // The fixed start of an info record. The messages do not contain it, so counting it counts
    // records.
    const std::string record = "-INFO :<*";
    auto countRecords = [&]
    {
        const std::string text = lumtest::readAll(path);
        size_t count = 0;
        // Moving on by one character from each hit is enough to find the next and always ends.
        for (size_t at = text.find(record); at != std::string::npos; at = text.find(record, at + 1))
            ++count;
        return count;
    };
    configure(appendXml);
    logger.log(LevelInfo, "one");
    configure(appendXml); // closes (and flushes) the previous file
    logger.log(LevelInfo, "two");
    // Replaces the file appender, which closes the file; reading it earlier could miss buffered
    // text.
    m_manager.setDefaults();
    EXPECT_EQ(countRecords(), 2u);
    configure(truncateXml);
    logger.log(LevelInfo, "three");
    // Opening with truncate again drops "three", just as the opening before it dropped "one" and
    // "two". Only "four" is left, which gives the count of 1.
    configure(truncateXml);
    logger.log(LevelInfo, "four");
    m_manager.shutdown();
    EXPECT_EQ(countRecords(), 1u);
    EXPECT_NE(lumtest::readAll(path).find("[F] four\n"), std::string::npos);
}

TEST_F(LoggingConfig, RelativeFileNamesUseTheBaseDirectory)
{
    // Set before configure(), since that call already opens the file, as the error row for a
    // missing directory shows.
    m_manager.setBaseDirectory(m_dir.path().c_str());
    CLogger logger("F", m_manager);
    configure(
        "<logging appenders=\"f\" level=\"info\"><appender name=\"f\" type=\"file\" file-name=\"rel.log\"/>"
        "</logging>");
    logger.log(LevelInfo, "here");
    m_manager.shutdown();
    EXPECT_NE(lumtest::readAll(m_dir.file("rel.log")).find("[F] here"), std::string::npos);
}

TEST_F(LoggingConfig, DefaultConfigurationWritesToStandardOutput)
{
    CLogger logger("Client.Main", m_manager);
    m_manager.setDefaults();
    ::testing::internal::CaptureStdout();
    // The default level is info, so this record must not reach the output; the comparison below
    // covers the whole text.
    LUM_LOG_DEBUG(logger, "hidden");
    LUM_LOG_INFO(logger, "shown");
    fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The fixed start takes characters 0 to 8. The next four vary between runs, so they are copied
    // from the output itself, and all the rest is compared exactly.
    EXPECT_EQ(out, "-INFO :<*" + out.substr(9, 4) + "> 2026-03-10 12:00:00 [Client.Main] shown\n");
}

TEST_F(LoggingConfig, SaveDefaultConfiguration)
{
    m_manager.setDefaults();
    // The root entry is written with its empty prefix, while an appender without a level of its
    // own gets no level attribute.
    EXPECT_EQ(saved(), "<logging prefix=\"\" appenders=\"main\" level=\"info\">\n"
                       "  <appender name=\"main\" type=\"console\"/>\n"
                       "</logging>");
}

TEST_F(LoggingConfig, SaveBeforeConfigurationWritesAnEmptyElement)
{
    // Without a configuration there are no attributes or children, so the writer closes the
    // element in short form.
    EXPECT_EQ(saved(), "<logging/>");
}

TEST_F(LoggingConfig, SaveWritesWhatConfigureReads)
{
    // Laid out exactly as the writer does it, with the same attribute order and indentation,
    // because the comparison is by text. The "%1" has to come back as written, not replaced by a
    // time stamp.
    const std::string xml = "<logging prefix=\"\" appenders=\"main, roll\" level=\"warn\">\n"
                            "  <appender name=\"main\" type=\"console\" level=\"error\"/>\n"
                            "  <appender name=\"file\" type=\"file\" file-name=\"" +
                            m_dir.path() +
                            "/logs/plain\" owner=\"me\" "
                            "group=\"staff\" truncate=\"true\"/>\n"
                            "  <appender name=\"roll\" type=\"rollup-file\" file-name=\"" +
                            m_dir.path() +
                            "/app%1\" every=\"6h\" "
                            "logs-cleanup-period=\"7d\"/>\n"
                            "  <logger prefix=\"CDM\" appenders=\"file\" level=\"debug\"/>\n"
                            "</logging>";
    // The file appender opens its file during configure(), so the subdirectory must be there
    // first.
    ASSERT_EQ(system(("mkdir -p '" + m_dir.path() + "/logs'").c_str()), 0);
    configure(xml);
    EXPECT_EQ(saved(), xml);
    // And it reads back to the same text.
    const std::string again = saved();
    configure(again);
    EXPECT_EQ(saved(), xml);
}

} // namespace
