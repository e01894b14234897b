/*
 * Exercises the configurator, whole-file loading, the path helpers and the directory iterator.
 * Components are registered with a name and a path; configure() and reconfigure() go through them
 * in that order, pass each one the XML element found at its path and log the progress, which a
 * fixture reads back through a capturing appender. Saving goes the other way: the paths are merged
 * into one tree and each component writes its own part. Tests that need files on disk create them
 * in a temporary directory.
 */
#include "lumbase_logging_util.h"

#include "lum/base/eexception.h"
#include "lum/config/cconfigurator.h"
#include "lum/config/configlogger.h"
#include "lum/system/cdirectoryiterator.h"
#include "lum/system/paths.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <cstring>
#include <set>
#include <sys/stat.h>

using lum::base::CStringUtf8;
using namespace lum::base::config;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace
{

// Records what it was given and writes a fixed attribute.
class FakeConfigurable : public IConfigurable
{
public:
    // Only the pointer is kept, so the text must outlive the object; the tests pass string
    // literals.
    explicit FakeConfigurable(const char* value = "v") : m_value(value) {}
    // The call is counted before the possible throw, so a refused element still counts as
    // configured.
    void configure(const CXmlElem& element) override
    {
        ++configured;
        seen = element.name().c_str();
        // The attribute's presence is enough, whatever its value. The text "refused" later turns
        // up in the log line of the failing item.
        if (element.hasAttribute("fail"))
            throw lum::base::ELogicError("refused");
    }
    void setDefaults() override {}
    // Writes an attribute without opening an element, so the caller must have opened the one for
    // this item's path.
    void save(CXmlWriter& writer) override { writer.writeAttribute("value", m_value); }

    int configured = 0;
    std::string seen;

private:
    const char* m_value;
};

// Captures the "Lum.Config" lines through the process-wide manager.
class ConfiguratorTest : public ::testing::Test
{
protected:
    // The order matters: the "capture" type has to be registered before the configuration text
    // names it, and the appender can be picked up only after that configuration has created it, as
    // the newest in the list.
    ConfiguratorTest()
    {
        lumtest::registerCaptureTypeOnce();
        lumtest::configureFromText(lum::base::logging::CLoggingManager::instance(),
                                   "<logging appenders=\"cap\" level=\"debug\"><appender name=\"cap\" "
                                   "type=\"capture\"/></logging>");
        m_capture = lumtest::captures().back();
    }

    // The document is a member rather than a local variable, so it still exists while a test works
    // with the returned element.
    CXmlElem parse(const char* text)
    {
        lum::base::xml::CXmlParser::parse(m_document, text);
        return CXmlElem::root(m_document);
    }

    // The message part of every "Lum.Config" record, with its level tag.
    std::vector<std::string> lines()
    {
        // A record holds one character, a level padded to five, the logger name and the message.
        // The name with its brackets and spaces takes 14 characters, and the record's last
        // character is dropped. "INFO " plus the added space gives the two spaces seen in the
        // expected lines, while "ERROR" gives one.
        std::vector<std::string> found;
        for (const std::string& record : m_capture->records())
        {
            const size_t at = record.find(" [Lum.Config] ");
            if (at != std::string::npos)
                found.push_back(record.substr(1, 5) + " " +
                                record.substr(at + 14, record.size() - at - 14 - 1));
        }
        return found;
    }

    TiXmlDocument m_document;
    lumtest::CaptureAppender* m_capture = nullptr;
    CConfigurator m_configurator;
};

TEST_F(ConfiguratorTest, ConfiguresPresentItemsAndWarnsForMissingOnes)
{
    FakeConfigurable logging, missing;
    // The fourth argument says whether reconfigure() may touch the item, the fifth whether a
    // missing element is an error.
    m_configurator.addItem("Logging subsystem", "/logging", &logging, true, true);
    m_configurator.addItem("Limits", "/network/limits", &missing, true, false);
    // Paths start below the root: "/logging" is a child of "config", and the root's own name is
    // not part of the path.
    m_configurator.configure(parse("<config><logging level=\"x\"/></config>"));
    EXPECT_EQ(logging.configured, 1);
    EXPECT_EQ(logging.seen, "logging");
    EXPECT_EQ(missing.configured, 0);
    // The whole log is compared, so both the order of the lines and the absence of others count.
    // The missing optional item gives a warning and the run still finishes.
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "INFO  Configuring started",
                           "INFO  Configuring item 'Logging subsystem' from /logging",
                           "INFO  Configured item 'Logging subsystem'",
                           "WARN  Configuring item 'Limits' from /network/limits not found, use defaults",
                           "INFO  Configuring finished",
                       }));
}

TEST_F(ConfiguratorTest, RequiredItemWithoutElementFails)
{
    FakeConfigurable first, required, after;
    m_configurator.addItem("First", "/first", &first, false, false);
    m_configurator.addItem("Needed", "/needed", &required, false, true);
    m_configurator.addItem("After", "/after", &after, false, false);
    // Items are handled in order and the first failure ends the run: "First" stays configured, and
    // "After" is never reached although its element is present.
    EXPECT_THROW(m_configurator.configure(parse("<config><first/><after/></config>")),
                 lum::base::xml::EElementNotFound);
    EXPECT_EQ(first.configured, 1);
    EXPECT_EQ(after.configured, 0);
    const auto got = lines();
    // back() on an empty vector is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(),
              "ERROR Can't configure item 'Needed' from /needed [CXmlElem: Child node /needed not "
              "found in /config]");
}

TEST_F(ConfiguratorTest, FailingComponentIsLoggedAndRethrown)
{
    FakeConfigurable item;
    m_configurator.addItem("Item", "/item", &item, false, false);
    // The component's own exception type reaches the caller; it is logged on the way, with its
    // message in brackets.
    EXPECT_THROW(m_configurator.configure(parse("<config><item fail=\"1\"/></config>")),
                 lum::base::ELogicError);
    EXPECT_EQ(lines().back(), "ERROR Can't configure item 'Item' from /item [refused]");
}

TEST_F(ConfiguratorTest, ReconfigureSkipsItemsThatAreNotReconfigurable)
{
    FakeConfigurable once, again;
    m_configurator.addItem("Once", "/once", &once, false, false);
    m_configurator.addItem("Again", "/again", &again, true, false);
    const CXmlElem root = parse("<config><once/><again/></config>");
    // Called without an earlier configure(). "Once" is skipped even so, although its element is
    // present, because its flag alone decides.
    m_configurator.reconfigure(root);
    EXPECT_EQ(once.configured, 0);
    EXPECT_EQ(again.configured, 1);
    EXPECT_EQ(lines().front(), "INFO  Reconfiguring started");
    EXPECT_EQ(lines().back(), "INFO  Reconfiguring finished");
}

TEST_F(ConfiguratorTest, RemoveItemErasesTheFirstRegistration)
{
    FakeConfigurable a, b;
    m_configurator.addItem("A", "/a", &a, false, false);
    m_configurator.addItem("B", "/b", &b, false, false);
    m_configurator.addItem("A2", "/a2", &a, false, false);
    // Items are found by the component's address. The same object is registered as "A" and "A2",
    // and one call removes just the earlier entry.
    m_configurator.removeItem(&a);
    // A pointer that was never registered removes nothing, so two items remain.
    m_configurator.removeItem(nullptr);
    ASSERT_EQ(m_configurator.items().size(), 2u);
    EXPECT_STREQ(m_configurator.items()[0].name.c_str(), "B");
    EXPECT_STREQ(m_configurator.items()[1].name.c_str(), "A2");
}

TEST(ConfiguratorSave, BuildsOneTreeFromThePaths)
{
    CConfigurator configurator;
    FakeConfigurable logging("l"), limits("n"), unnamed("u");
    configurator.addItem("Logging subsystem", "/logging", &logging, true, true);
    configurator.addItem("Limits", "/network/limits", &limits, true, false);
    // An item without a name gets no comment line in the output, only the blank line that precedes
    // an item.
    configurator.addItem("", "/x", &unnamed, true, false);
    CXmlWriter writer;
    configurator.save(writer);
    // "network" appears only because "/network/limits" passes through it: it is opened as a plain
    // parent, with no comment and no attributes. The comment goes with the item's own element, one
    // level deeper.
    EXPECT_STREQ(writer.text().c_str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<config>\n"
                                        "  \n"
                                        "  <!-- [ Logging subsystem ] -->\n"
                                        "  <logging value=\"l\"/>\n"
                                        "  <network>\n"
                                        "    \n"
                                        "    <!-- [ Limits ] -->\n"
                                        "    <limits value=\"n\"/>\n"
                                        "  </network>\n"
                                        "  \n"
                                        "  <x value=\"u\"/>\n"
                                        "</config>");
}

struct SaveErrorCase
{
    // Also used as the suffix of the generated test's name, so it must be unique and made of
    // letters, digits and underscores.
    const char* name;
    std::vector<const char*> paths;
    const char* message;
};

// GoogleTest finds this function by argument type and prints the case's name instead of the bytes
// of the struct.
void PrintTo(const SaveErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class ConfiguratorSaveErrors : public ::testing::TestWithParam<SaveErrorCase>
{
};

TEST_P(ConfiguratorSaveErrors, Text)
{
    CConfigurator configurator;
    // The configurator is given plain pointers. Holding the components through unique_ptr keeps
    // their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<FakeConfigurable>> items;
    for (const char* path : GetParam().paths)
    {
        items.push_back(std::make_unique<FakeConfigurable>());
        configurator.addItem("I", path, items.back().get(), false, false);
    }
    CXmlWriter writer;
    try
    {
        configurator.save(writer);
        // Reached only when save() accepts the paths, which is a failure for all of these cases.
        FAIL();
    }
    catch (const EConfigException& e)
    {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Nesting is tried in both orders, since the result must not depend on whether "/a" or "/a/b" was
// registered first.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConfiguratorSaveErrors,
    ::testing::Values(
        SaveErrorCase{"nested",
                      {"/a", "/a/b"},
                      "Nested root objects not supported, create separate brach for each object"},
        SaveErrorCase{"nested_reverse",
                      {"/a/b", "/a"},
                      "Nested root objects not supported, create separate brach for each object"},
        SaveErrorCase{"duplicate", {"/a", "/a"}, "The duplicvated config paths detected"},
        SaveErrorCase{"relative", {"a"}, "Item path should start from '/'"},
        SaveErrorCase{"advanced", {"/a[k=v]"}, "Advanced paths (with []) not supported by save config"}),
    [](const ::testing::TestParamInfo<SaveErrorCase>& info) { return info.param.name; });

TEST(ConfiguratorSave, SaveToFileReplacesTheFileOrLeavesIt)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("Client.xml");
    lumtest::writeAll(path, "previous content that is longer than the new one will be......................");
    CConfigurator configurator;
    FakeConfigurable item;
    configurator.addItem("Item", "/item", &item, false, false);
    configurator.saveToFile(path.c_str());
    // Kept for the end of the test, where the file must still hold exactly this text.
    const std::string written = lumtest::readAll(path);
    EXPECT_EQ(written, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n  \n  <!-- [ Item ] -->\n"
                       "  <item value=\"v\"/>\n</config>");
    // The document reads back through the XML layer.
    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(document, CStringUtf8(written.c_str()));
    EXPECT_TRUE(CXmlElem::root(document).hasChildByPath("/item"));

    // A second item on the same path makes saving fail with the duplicate-path error. The file
    // must then be unchanged, so the error has to come before anything is written to it.
    configurator.addItem("Again", "/item", &item, false, false);
    EXPECT_THROW(configurator.saveToFile(path.c_str()), EConfigException);
    EXPECT_EQ(lumtest::readAll(path), written);
}

TEST(LoadFile, WholeFileEmptyFileAndMissingFile)
{
    lumtest::TempDir dir;
    // The two bytes C3 A9 are one UTF-8 character. They and the final line break must come back
    // unchanged.
    lumtest::writeAll(dir.file("a.xml"), "<config>\xC3\xA9</config>\n");
    EXPECT_STREQ(loadFileToString(dir.file("a.xml").c_str()).c_str(), "<config>\xC3\xA9</config>\n");
    lumtest::writeAll(dir.file("empty"), "");
    // An empty file is a valid result; only a file that can't be opened raises an error.
    EXPECT_TRUE(loadFileToString(dir.file("empty").c_str()).empty());
    try
    {
        loadFileToString(dir.file("missing").c_str());
        FAIL();
    }
    catch (const lum::base::EOSError& e)
    {
        // The expected text takes the system's wording from strerror(), so only the error number
        // 2, which is ENOENT, is fixed here.
        EXPECT_EQ(std::string(e.what()),
                  "Open file '" + dir.file("missing") + "': [errorCode=2] " + std::strerror(ENOENT));
    }
}

struct SplitCase
{
    const char* path;
    const char* directory;
    const char* fileName; // "<untouched>" when the out value keeps its old text
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.path;
}

class SplitPath : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitPath, Cases)
{
    // The marker separates a file name that was left alone from one that was set to an empty
    // string.
    CStringUtf8 fileName("<untouched>");
    const CStringUtf8 directory = lum::base::system::splitPath(GetParam().path, fileName);
    EXPECT_STREQ(directory.c_str(), GetParam().directory);
    EXPECT_STREQ(fileName.c_str(), GetParam().fileName);
}

// The last part counts as a file name when it contains a dot: "logs/app.txt" is split, but
// "logs/archive" is all directory. A dot in an earlier part does not count, as in "a.b/c", and "."
// alone is a directory. Backslashes separate parts too.
INSTANTIATE_TEST_SUITE_P(Paths, SplitPath,
                         ::testing::Values(SplitCase{"logs/app.txt", "logs", "app.txt"},
                                           SplitCase{"logs/archive", "logs/archive", "<untouched>"},
                                           SplitCase{"app.txt", "", "app.txt"},
                                           SplitCase{".", ".", "<untouched>"},
                                           SplitCase{"~", "~", "<untouched>"},
                                           SplitCase{"/var/log/x.y/z.log", "/var/log/x.y", "z.log"},
                                           SplitCase{"C:\\logs\\a.log", "C:\\logs", "a.log"},
                                           SplitCase{"a.b/c", "a.b/c", "<untouched>"}));

TEST(Paths, CreateDirectoriesMakesOnlyWhatIsMissing)
{
    lumtest::TempDir dir;
    const std::string a = dir.file("a");
    // The first level is created beforehand, to show that an existing directory on the way is no
    // error.
    ASSERT_EQ(mkdir(a.c_str(), 0700), 0);
    // A trailing slash is accepted and adds no further level.
    EXPECT_TRUE(lum::base::system::createDirectories((a + "/b/").c_str()));
    EXPECT_TRUE(lum::base::system::isDirectory((a + "/b").c_str()));
    EXPECT_TRUE(lum::base::system::createDirectories((a + "/c/d/e").c_str()));
    EXPECT_TRUE(lum::base::system::isSubdirectory((a + "/c/").c_str(), "d"));
    // An empty path leaves nothing to create and counts as success.
    EXPECT_TRUE(lum::base::system::createDirectories(""));
    lumtest::writeAll(dir.file("file"), "x");
    // A regular file stands where a directory is needed, so nothing can be created below it and
    // the call reports false.
    EXPECT_FALSE(lum::base::system::createDirectories((dir.file("file") + "/sub").c_str()));
}

TEST(Paths, SmallUtilities)
{
    EXPECT_TRUE(lum::base::system::isDirectory(""));
    EXPECT_FALSE(lum::base::system::isDirectory("/no/such/folder"));
    EXPECT_STREQ(lum::base::system::pathSeparator().c_str(), "/");

    const char* saved = std::getenv("TMPDIR");
    // The value is copied because setenv() may invalidate the pointer that getenv() returned. At
    // the end the variable is restored if it was set, and otherwise stays unset.
    const std::string keep = saved != nullptr ? saved : "";
    setenv("TMPDIR", "/tmp/kav", 1);
    EXPECT_STREQ(lum::base::system::tempFilePath("x.log").c_str(), "/tmp/kav/x.log");
    unsetenv("TMPDIR");
    // Without TMPDIR the fallback is "/var/tmp".
    EXPECT_STREQ(lum::base::system::tempDirectory().c_str(), "/var/tmp");
    if (saved != nullptr)
        setenv("TMPDIR", keep.c_str(), 1);

    char cwd[1024];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The current directory is put in front of "./logs" as it stands, so the "/./" remains. "/abs"
    // and "rel" come back unchanged.
    EXPECT_EQ(std::string(lum::base::system::absolutePath("./logs").c_str()), std::string(cwd) + "/./logs");
    EXPECT_STREQ(lum::base::system::absolutePath("/abs").c_str(), "/abs");
    EXPECT_STREQ(lum::base::system::absolutePath("rel").c_str(), "rel");

    lumtest::TempDir dir;
    lumtest::writeAll(dir.file("gone"), "x");
    lum::base::system::removeFile(dir.path().c_str(), "gone");
    EXPECT_FALSE(lum::base::system::isSubdirectory(dir.path().c_str(), "/gone"));
    // Removing a file that does not exist has to pass quietly: an exception here would fail the
    // test.
    lum::base::system::removeFile(dir.path().c_str(), "never-there");
}

TEST(DirectoryIterator, ListsEveryEntryAndEndsEmpty)
{
    lumtest::TempDir dir;
    lumtest::writeAll(dir.file("one"), "1");
    lumtest::writeAll(dir.file("two"), "2");
    // A set is used because the order in which a directory lists its entries is not fixed.
    std::set<std::string> names;
    lum::base::system::CDirectoryIterator it(dir.path().c_str());
    // A default-constructed iterator serves as the end mark.
    const lum::base::system::CDirectoryIterator end;
    // Copied before the loop, so that the original has to list every entry while a copy of it is
    // alive.
    lum::base::system::CDirectoryIterator copy = it;
    // The guard ends the loop after 100 steps, so an iterator that never reached the end would
    // fail the checks instead of hanging the test.
    for (int guard = 0; it != end && guard < 100; ++guard, ++it)
        names.insert(it.name().c_str());
    // "." and ".." are reported like any other entry, so callers that descend into directories
    // have to skip them.
    EXPECT_EQ(names, (std::set<std::string>{".", "..", "one", "two"}));
    EXPECT_TRUE(it.atEnd());
    (void)copy;
}

// Opening a directory that does not exist throws nothing; the iterator starts out equal to the
// end, so a loop over it runs zero times.
TEST(DirectoryIterator, MissingDirectoryIsTheEnd)
{
    lum::base::system::CDirectoryIterator it("/no/such/folder");
    EXPECT_TRUE(it.atEnd());
    EXPECT_TRUE(it == lum::base::system::CDirectoryIterator());
}

} // namespace
