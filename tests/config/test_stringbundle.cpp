// The "strings.txt" grammar, the bundle's lookups, its text form and checksum, and
// the shared localized bundle.
#include "config/clocalizedstringbundle.h"
#include "config/cstringbundle.h"
#include "configtestsupport.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using lum::base::CStringUtf8;
using Poker::CLocalizedStringBundle;
using Poker::CStringBundle;
using Poker::test::LogCapture;
using Poker::test::TempFolder;

namespace
{

using Entries = std::vector<std::pair<std::string, std::string>>;

// The bundle's entries in insertion order.
Entries entriesOf(const CStringBundle& bundle)
{
    Entries entries;
    for (const CStringUtf8& key : bundle.keys())
    {
        entries.emplace_back(key.c_str(), bundle.findText(key, "").c_str());
    }
    return entries;
}

std::vector<CStringUtf8> toLines(const std::vector<std::string>& lines)
{
    // Raw bytes, unchecked, as the file reader hands them over.
    std::vector<CStringUtf8> result;
    for (const std::string& line : lines)
    {
        result.emplace_back();
        result.back().appendRange(line.data(), line.data() + line.size());
    }
    return result;
}

struct GrammarCase
{
    const char* name;
    std::vector<std::string> lines;
    Entries entries;
    std::vector<std::string> log;
};

class StringBundleGrammarTest : public ::testing::TestWithParam<GrammarCase>
{
};

TEST_P(StringBundleGrammarTest, LinesGiveEntries)
{
    LogCapture log("Poker.Config.CStringBundle");
    CStringBundle bundle;
    bundle.loadLines(toLines(GetParam().lines));
    EXPECT_EQ(entriesOf(bundle), GetParam().entries);
    // An expected line ending in "..." matches as a prefix (the logging layer
    // replaces malformed UTF-8 in records).
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), GetParam().log.size());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& expected = GetParam().log[i];
        if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, "...") == 0)
        {
            EXPECT_EQ(lines[i].substr(0, expected.size() - 3), expected.substr(0, expected.size() - 3));
        }
        else
        {
            EXPECT_EQ(lines[i], expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StringBundleGrammarTest,
    ::testing::Values(
        GrammarCase{"SplitAtFirstSeparator", {"a:=b:=c"}, {{"a", "b:=c"}}, {}},
        GrammarCase{"NoSeparatorIsAnEmptyText", {"a"}, {{"a", ""}}, {}},
        GrammarCase{"EmptyTextAfterSeparator", {"k:="}, {{"k", ""}}, {}},
        GrammarCase{"EmptyKey", {":=x"}, {{"", "x"}}, {}},
        GrammarCase{"EmptyLinesAddNothing", {"", "a:=1", "", ""}, {{"a", "1"}}, {}},
        GrammarCase{"NothingIsTrimmed", {" a :=  b "}, {{" a ", "  b "}}, {}},
        GrammarCase{
            "NoComments", {"#note", "# k:=v", "//x:=y"}, {{"#note", ""}, {"# k", "v"}, {"//x", "y"}}, {}},
        GrammarCase{"KeyKeepsBackslashes", {"a\\n\\=:=b"}, {{"a\\n\\=", "b"}}, {}},
        GrammarCase{"SingleColonOrEqualsIsNoSeparator", {"a:b=c:=d"}, {{"a:b=c", "d"}}, {}},
        GrammarCase{"EscapedSeparatorStillSplits", {"a\\:=b"}, {{"a\\", "b"}}, {}},
        GrammarCase{"UnknownEscapeGivesTheCharacter", {"k:=x\\qy"}, {{"k", "xqy"}}, {}},
        GrammarCase{"TrailingBackslashIsDropped", {"k:=abc\\"}, {{"k", "abc"}}, {}},
        GrammarCase{"LineFeedEscape", {"k:=a\\nb"}, {{"k", "a\nb"}}, {}},
        GrammarCase{"EqualsEscape", {"k:=1\\=2"}, {{"k", "1=2"}}, {}},
        GrammarCase{"ControlEscapes", {"k:=\\r\\t\\v\\\\\\:"}, {{"k", "\r\t\v\\:"}}, {}},
        GrammarCase{"DoubleBackslashThenN", {"k:=a\\\\nb"}, {{"k", "a\\nb"}}, {}},
        GrammarCase{"MultiByteTextUnchanged",
                    {"k:=Привет, 世界 \xF0\x9F\x98\x80"},
                    {{"k", "Привет, 世界 \xF0\x9F\x98\x80"}},
                    {}},
        GrammarCase{"MultiByteKey", {"ключ:=v"}, {{"ключ", "v"}}, {}},
        GrammarCase{"FirstDuplicateWins",
                    {"k:=1", "j:=x", "k:=2"},
                    {{"k", "1"}, {"j", "x"}},
                    {"WARN Duplicate key in Strings bundle found; ignored: k"}},
        GrammarCase{"BackslashBeforeNonAsciiSkipsTheLine",
                    {"a:=1", "b:=x\\é", "c:=3"},
                    {{"a", "1"}, {"c", "3"}},
                    {"ERROR Encoding error at line 1: \"b:=x\\é\""}},
        GrammarCase{"BadLineDoesNotBlockItsKey",
                    {"b:=\\é", "b:=2"},
                    {{"b", "2"}},
                    {"ERROR Encoding error at line 0: \"b:=\\é\""}},
        GrammarCase{"MalformedUtf8LineIsSkipped",
                    {"a:=1", std::string("b:=x\xC3(", 6), "c:=3"},
                    {{"a", "1"}, {"c", "3"}},
                    {"ERROR Encoding error at line 1: \"b:=x..."}},
        GrammarCase{"Utf8MarkOnFirstLineIsRemoved",
                    {"\xEF\xBB\xBFk:=v", "\xEF\xBB\xBFj:=w"},
                    {{"k", "v"}, {"\xEF\xBB\xBFj", "w"}},
                    {}},
        GrammarCase{"Utf16BigEndianMark", {std::string("\xFE\xFF") + "k:=v"}, {{"k", "v"}}, {}},
        GrammarCase{"Utf16LittleEndianMark", {std::string("\xFF\xFE") + "k:=v"}, {{"k", "v"}}, {}},
        GrammarCase{"Utf32LittleEndianMark", {std::string("\xFF\xFE\0\0", 4) + "k:=v"}, {{"k", "v"}}, {}},
        GrammarCase{"Utf32BigEndianMark", {std::string("\0\0\xFE\xFF", 4) + "k:=v"}, {{"k", "v"}}, {}},
        GrammarCase{"MarkAloneIsAnEmptyLine", {"\xEF\xBB\xBF", "k:=v"}, {{"k", "v"}}, {}}),
    [](const ::testing::TestParamInfo<GrammarCase>& info) { return std::string(info.param.name); });

TEST(StringBundle, InvalidUtf8AfterTheMarkEndsTheLoad)
{
    CStringBundle bundle;
    bundle.loadLines(toLines({"old:=1"}));
    EXPECT_THROW(bundle.loadLines(toLines({std::string("\xEF\xBB\xBFk:=\xC3(", 8), "j:=2"})),
                 lum::base::EUtf8EncodingException);
    EXPECT_EQ(bundle.size(), 0u);
}

TEST(StringBundle, SourceTextJoinsTheLines)
{
    CStringBundle bundle;
    bundle.loadLines(toLines({"", "a:=1", "", "b"}));
    EXPECT_EQ(bundle.sourceText(), "a:=1\n\nb");
    bundle.clear();
    EXPECT_TRUE(bundle.sourceText().empty());
    EXPECT_EQ(bundle.size(), 0u);
}

TEST(StringBundle, SuffixFallback)
{
    CStringBundle bundle;
    bundle.loadLines(toLines({"hello:=Hello", "hello.ka:=Gamarjoba", "only.ka:=Only", "hello.:=Dot"}));
    EXPECT_EQ(bundle.findText("hello", "ka"), "Gamarjoba");
    EXPECT_EQ(bundle.findText("hello", "en"), "Hello");
    EXPECT_EQ(bundle.findText("hello", ""), "Hello"); // never tries "hello."
    EXPECT_EQ(bundle.findText("missing", "ka"), "missing");
    EXPECT_EQ(bundle.findText("only", "ka"), "Only");
    EXPECT_EQ(bundle.findText("only", ""), "only");
    EXPECT_TRUE(bundle.hasText("only", "ka"));
    EXPECT_FALSE(bundle.hasText("only", "en"));
    EXPECT_FALSE(bundle.hasText("missing", ""));
    EXPECT_TRUE(bundle.hasText("hello", ""));
}

TEST(StringBundle, FindTextStaysValidAfterAReload)
{
    CStringBundle bundle;
    bundle.loadLines(toLines({"k:=a text long enough to live on the heap"}));
    const CStringUtf8 text = bundle.findText("k", "");
    const CStringUtf8 echoed = bundle.findText(CStringUtf8("not-there-and-also-long-enough"), "");
    bundle.loadLines(toLines({"k:=other"}));
    EXPECT_EQ(text, "a text long enough to live on the heap");
    EXPECT_EQ(echoed, "not-there-and-also-long-enough");
}

TEST(StringBundle, SetTextAndRemoveKeyKeepTheOrder)
{
    CStringBundle bundle;
    bundle.loadLines(toLines({"a:=1", "b:=2", "c:=3"}));
    bundle.setText("b", "two\\n");
    bundle.setText("d", "4");
    EXPECT_EQ(entriesOf(bundle), (Entries{{"a", "1"}, {"b", "two\\n"}, {"c", "3"}, {"d", "4"}}));
    bundle.removeKey("a");
    bundle.removeKey("zzz");
    EXPECT_EQ(entriesOf(bundle), (Entries{{"b", "two\\n"}, {"c", "3"}, {"d", "4"}}));
    EXPECT_EQ(bundle.sourceText(), "a:=1\nb:=2\nc:=3");
}

TEST(StringBundle, TextFormRoundTrips)
{
    CStringBundle bundle;
    bundle.setText("k", "tab\tlf\ncr\rvt\veq=bs\\colon:");
    bundle.setText("a:b", "");
    const CStringUtf8 text = bundle.toText();
    EXPECT_EQ(text, "k:=tab\\tlf\\ncr\\nvt\\veq\\=bs\\\\colon:\na:b:=\n");

    // Read back: the carriage return comes back as a line feed.
    std::vector<CStringUtf8> lines;
    for (const CStringUtf8& line : text.split("\n"))
    {
        lines.push_back(line);
    }
    CStringBundle reread;
    reread.loadLines(lines);
    EXPECT_EQ(entriesOf(reread), (Entries{{"k", "tab\tlf\ncr\nvt\veq=bs\\colon:"}, {"a:b", ""}}));
}

TEST(StringBundle, ChecksumFollowsInsertionOrder)
{
    CStringBundle bundle;
    EXPECT_EQ(bundle.checksum(), 0u);
    bundle.loadLines(toLines({"1234:=56789"}));
    EXPECT_EQ(bundle.checksum(), 0xCBF43926u); // the CRC-32 check value of "123456789"

    CStringBundle forward, backward;
    forward.loadLines(toLines({"ab:=cd", "x:=yz"}));
    backward.loadLines(toLines({"x:=yz", "ab:=cd"}));
    const std::string bytes = "abcdxyz";
    EXPECT_EQ(forward.checksum(),
              static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())));
    EXPECT_NE(forward.checksum(), backward.checksum());
}

// The shape of the protocol's translation record.
struct Translation
{
    CStringUtf8 key;
    CStringUtf8 text;
};

TEST(StringBundle, TranslationRecordsInAndOut)
{
    LogCapture log("Poker.Config.CStringBundle");
    CStringBundle bundle;
    bundle.loadLines(toLines({"old:=gone"}));
    bundle.loadTranslations(std::vector<Translation>{
        {"a", "line\\none\\ntwo"}, {"b", "x\\\xC3\xA9"}, {"a", "again"}, {"c", "1\\=2"}});
    EXPECT_EQ(entriesOf(bundle), (Entries{{"a", "line\none\ntwo"}, {"c", "1=2"}}));
    EXPECT_EQ(bundle.sourceText(), "a:=line\\none\\ntwo\nb:=x\\\xC3\xA9\na:=again\nc:=1\\=2\n");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"INFO Loading strings bundle from vector",
                                                     "ERROR Encoding error at b: \"x\\\xC3\xA9\"",
                                                     "WARN Duplicate key in Strings bundle found; ignored: a",
                                                     "INFO Loaded strings bundle from vector"}));

    std::vector<Translation> out{{"stale", "stale"}};
    bundle.getTranslations(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key, "a");
    EXPECT_EQ(out[0].text, "line\none\ntwo");
    EXPECT_EQ(out[1].key, "c");
    EXPECT_EQ(out[1].text, "1=2");
}

class StringBundleFileTest : public ::testing::Test
{
protected:
    TempFolder m_folder;
};

TEST_F(StringBundleFileTest, LoadsAFileWithMarkCrAndNul)
{
    const std::string content = std::string("\xEF\xBB\xBF"
                                            "first:=1\r\n"
                                            "a\r:=b\n"
                                            "nul:=x") +
                                '\0' + "after:=y\n" + "last:=no line feed";
    const std::string path = m_folder.write("strings.txt", content);
    LogCapture log("Poker.Config.CStringBundle");
    CStringBundle bundle;
    bundle.loadFile(path.c_str());
    EXPECT_EQ(entriesOf(bundle),
              (Entries{{"first", "1"}, {"a", "b"}, {"nul", "x"}, {"after", "y"}, {"last", "no line feed"}}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"INFO Loading strings bundle from: " + path,
                                                     "INFO Loaded strings bundle from: " + path}));
}

TEST_F(StringBundleFileTest, EncodingErrorNamesTheZeroBasedLine)
{
    const std::string path = m_folder.write("strings.txt", "a:=1\nb:=\\\xC3\xA9\nc:=3\n");
    LogCapture log("Poker.Config.CStringBundle");
    CStringBundle bundle;
    bundle.loadFile(path.c_str());
    EXPECT_EQ(entriesOf(bundle), (Entries{{"a", "1"}, {"c", "3"}}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"INFO Loading strings bundle from: " + path,
                                                     "ERROR Encoding error at line 1: \"b:=\\\xC3\xA9\"",
                                                     "INFO Loaded strings bundle from: " + path}));
}

TEST_F(StringBundleFileTest, MissingFileThrowsAndEmptiesTheTable)
{
    CStringBundle bundle;
    bundle.loadLines(toLines({"k:=v"}));
    const std::string path = m_folder.path() + "/missing.txt";
    try
    {
        bundle.loadFile(path.c_str());
        FAIL() << "no exception";
    }
    catch (const lum::base::EOSError& e)
    {
        EXPECT_EQ(std::string(e.what()).rfind("Open file '" + path + "': ", 0), 0u) << e.what();
    }
    EXPECT_EQ(bundle.size(), 0u);
    EXPECT_EQ(bundle.findText("k", ""), "k");
}

TEST_F(StringBundleFileTest, EmptyFileGivesAnEmptyTable)
{
    const std::string path = m_folder.write("strings.txt", "");
    CStringBundle bundle;
    bundle.loadLines(toLines({"k:=v"}));
    bundle.loadFile(path.c_str());
    EXPECT_EQ(bundle.size(), 0u);
}

TEST_F(StringBundleFileTest, LocalizedBundleLoadsAndLooksUpWithItsSuffix)
{
    const std::string path =
        m_folder.write("strings.txt", "hello:=Hello\nhello.ka:=Gamarjoba\nbye.ka:=Nakhvamdis\n");
    CLocalizedStringBundle bundle;
    bundle.load(path.c_str());
    EXPECT_TRUE(bundle.suffix().empty());
    EXPECT_EQ(bundle.getText("hello"), "Hello");
    EXPECT_FALSE(bundle.hasKey("bye"));
    bundle.setSuffix("ka");
    EXPECT_EQ(bundle.suffix(), "ka");
    EXPECT_EQ(bundle.getText("hello"), "Gamarjoba");
    EXPECT_TRUE(bundle.hasKey("bye"));
    EXPECT_EQ(bundle.getText("nothing"), "nothing");
    EXPECT_EQ(bundle.bundle().size(), 3u);
}

TEST(LocalizedStringBundle, ProcessWideInstance)
{
    CLocalizedStringBundle& instance = CLocalizedStringBundle::instance();
    EXPECT_EQ(&instance, &CLocalizedStringBundle::instance());
    instance.loadLines(toLines({"error-message.request-timeout-expired:=Timed out"}));
    EXPECT_EQ(CLocalizedStringBundle::instanceGetText("error-message.request-timeout-expired"), "Timed out");
    EXPECT_EQ(CLocalizedStringBundle::instanceGetText("common-string.server"), "common-string.server");
    instance.loadLines({});
}

// Lookups from one thread while another reloads and switches the language.
TEST(LocalizedStringBundle, LookupsRunAgainstReloads)
{
    CLocalizedStringBundle bundle;
    const auto english =
        toLines({"k:=english text that lives on the heap", "k.ka:=georgian text on the heap"});
    const auto other = toLines({"k:=other english text on the heap"});
    bundle.loadLines(english);
    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            for (int i = 0; i < 300; ++i)
            {
                bundle.loadLines(i % 2 ? english : other);
                bundle.setSuffix(i % 3 ? "ka" : "");
            }
            done = true;
        });
    size_t bad = 0;
    while (!done.load())
    {
        const CStringUtf8 text = bundle.getText("k");
        if (text != "english text that lives on the heap" && text != "georgian text on the heap" &&
            text != "other english text on the heap")
        {
            ++bad;
        }
    }
    writer.join();
    EXPECT_EQ(bad, 0u);
}

} // namespace
