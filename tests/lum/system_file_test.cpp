/*
 * Exercises CFile on real files in a temporary directory, from the mapping of flag bits to a
 * stream mode up to the splitting of bytes into lines. Tests that write usually put the CFile in
 * an inner block, so its lifetime is over before lumtest::readAll opens the same path. Error tests
 * check the exception type and, where the text is fixed, the message. The line table is run
 * through both readLines and a readLine loop, which must agree on the same bytes.
 */
#include "lumbase_test_util.h"

#include "lum/base/eexception.h"
#include "lum/system/cfile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <cstring>

using lum::base::CStringUtf8;
using lum::base::system::CFile;

namespace
{

struct ModeCase
{
    int flags;
    const char* mode;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure reports;
// without it the struct would be printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << "flags " << c.flags;
}

class FileMode : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(FileMode, FlagsGiveTheStreamMode)
{
    EXPECT_STREQ(CFile::modeFor(GetParam().flags).c_str(), GetParam().mode);
}

// The table shows which bits matter: 0x201 and 0x601 both give "wb", adding 0x8 to 0x201 gives
// "a+b", and adding 0x4000 to that only swaps the final b for t. Bit 0x8 wins over 0x1 but does
// not need it, since 0x8 alone is also "a+b".
INSTANTIATE_TEST_SUITE_P(Flags, FileMode,
                         ::testing::Values(ModeCase{0, "rb"}, ModeCase{0x201, "wb"}, ModeCase{0x601, "wb"},
                                           ModeCase{0x209, "a+b"}, ModeCase{0x4209, "a+t"},
                                           ModeCase{0x8, "a+b"}, ModeCase{0x4000, "rt"}, ModeCase{0x1, "wb"}),
                         [](const auto& info) { return "Flags" + std::to_string(info.param.flags); });

TEST(File, FlagsAreStoredUnchanged)
{
    lumtest::TempDir dir;
    CFile file(dir.file("a").c_str(), 0x601);
    // flags() must return the raw value, not something rebuilt from the mode: 0x201 and 0x601
    // share "wb", so the mode alone could not give 0x601 back.
    EXPECT_EQ(file.flags(), 0x601);
}

TEST(File, MissingFileNamesPathAndErrorCode)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("missing.txt");
    try
    {
        CFile file(path.c_str(), CFile::OpenRead);
        // FAIL records the failure and returns from the test, so a file that opens by mistake does
        // not reach the comparison in the handler.
        FAIL() << "opened a missing file";
    }
    catch (const lum::base::EOSError& e)
    {
        // ENOENT is 2, hence the fixed number, while the text after it comes from strerror because
        // its wording differs between platforms.
        const std::string expected = "Open file '" + path + "': [errorCode=2] " + std::strerror(ENOENT);
        EXPECT_EQ(std::string(e.what()), expected);
    }
}

TEST(File, WriteModesTruncateOrAppend)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("log.txt");
    {
        CFile file(path.c_str(), 0x601);
        file.writeLine("one");
    }
    {
        // 0x209 has to keep "one\n" from the block before; an opening that truncated would leave
        // only "two\n\n".
        CFile file(path.c_str(), 0x209);
        file.writeLine("two");
        // An empty text still writes its line feed, which is the last "\n" of the expected
        // content.
        file.writeLine(CStringUtf8());
    }
    EXPECT_EQ(lumtest::readAll(path), "one\ntwo\n\n");
    {
        CFile file(path.c_str(), 0x201);
        file.writeLine("three");
    }
    EXPECT_EQ(lumtest::readAll(path), "three\n");
}

TEST(File, AppendModeReadsAndWritesAtTheEnd)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("a.txt");
    lumtest::writeAll(path, "abc");
    CFile file(path.c_str(), 0x209);
    // Four zeroed bytes for a read of three leave a terminator in place for EXPECT_STREQ.
    char buffer[4] = {};
    EXPECT_EQ(file.read(buffer, 3), 3u);
    EXPECT_STREQ(buffer, "abc");
    // Moving to the start has no influence on where the write lands: an append stream puts "d"
    // after "abc", so the file holds "abcd" and not "dbc". A C stream opened for update also needs
    // a reposition between a read and a write.
    file.seek(0, 0);
    file.write("d", 1);
    file.seek(0, 2);
    EXPECT_EQ(file.tell(), 4);
    EXPECT_EQ(lumtest::readAll(path), "abcd");
}

TEST(File, ReadPastTheEndGivesFewerBytesAndEof)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("a.bin");
    lumtest::writeAll(path, "xy");
    CFile file(path.c_str(), CFile::OpenRead);
    char buffer[8];
    // Eight bytes are asked for and two exist, so the count is 2 and nothing is thrown. Asking for
    // more than the file holds is what makes the stream notice its end.
    EXPECT_EQ(file.read(buffer, sizeof buffer), 2u);
    EXPECT_TRUE(file.eof());
}

TEST(File, WriteToReadOnlyStreamFails)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("a.bin");
    lumtest::writeAll(path, "xy");
    CFile file(path.c_str(), CFile::OpenRead);
    try
    {
        file.write("z", 1);
        FAIL() << "wrote to a read-only stream";
    }
    catch (const lum::base::EOSError& e)
    {
        // rfind with position 0 is a prefix test; the error number and its text are left open
        // because they depend on the platform.
        EXPECT_EQ(std::string(e.what()).rfind("Write to file: [errorCode=", 0), 0u) << e.what();
    }
}

TEST(File, AFailedWriteDoesNotStickToTheStream)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("a.bin");
    lumtest::writeAll(path, "xy");
    CFile file(path.c_str(), CFile::OpenRead);
    EXPECT_THROW(file.write("z", 1), lum::base::EOSError);
    // After the refused write the stream must still stand at the first byte with no end or error
    // state in the way, so the read below gets both bytes.
    EXPECT_FALSE(file.eof());
    char buffer[3] = {};
    EXPECT_EQ(file.read(buffer, 2), 2u);
    EXPECT_STREQ(buffer, "xy");
}

TEST(File, SeekWithBadOriginFails)
{
    lumtest::TempDir dir;
    lumtest::writeAll(dir.file("a"), "x");
    CFile file(dir.file("a").c_str(), CFile::OpenRead);
    // Origins run from 0 to 2, so 7 is refused; the next call has a good origin but would land
    // before the first byte.
    EXPECT_THROW(file.seek(0, 7), lum::base::EOSError);
    EXPECT_THROW(file.seek(-5, 0), lum::base::EOSError);
}

struct LinesCase
{
    // Becomes part of the generated test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string big(size_t count, char c)
{
    return std::string(count, c);
}

std::vector<LinesCase> linesCases()
{
    const std::string euro = "\xE2\x82\xAC";
    // Cases with a NUL pass an explicit length, since a plain literal would stop there. Literals
    // such as "a\x80" "b\n" are split because a hex escape would swallow the following b. In
    // "a\xC3" "bc\n" the lead byte promises a continuation, b is not one, and both are dropped,
    // which leaves "ac". A final line feed opens no further line, so "\n\n" is two lines and not
    // three.
    std::vector<LinesCase> cases = {
        {"crlf_no_final_lf", std::string("a\r\nb"), {"a", "b"}},
        {"two_empty", std::string("\n\n"), {"", ""}},
        {"empty_file", std::string(), {}},
        {"nul_ends_line", std::string("ab\0cd\n", 6), {"ab", "cd"}},
        {"lone_continuation_dropped",
         std::string("a\x80"
                     "b\n"),
         {"ab"}},
        {"bad_lead_bytes_dropped", std::string("\xFE\xFFx\n"), {"x"}},
        {"cut_character_at_end_dropped", std::string("ok\n\xE2\x82"), {"ok"}},
        {"malformed_sequence_dropped",
         std::string("a\xC3"
                     "bc\n"),
         {"ac"}},
        {"lone_cr", std::string("\r"), {}},
        {"multibyte", "x" + euro + "y\n", {"x" + euro + "y"}},
    };
    // A line longer than one block comes back whole.
    const std::string longLine = big(40000, 'q');
    cases.push_back({"longer_than_block", longLine + "\nz", {longLine, "z"}});
    // A three-byte character straddling the 16 KiB boundary (at 16383..16385).
    const std::string before = big(16383, 'a');
    // Index 16383 is the last byte of the first block, so 0xE2 arrives alone and its two
    // continuation bytes come with the next block; a reader that judged each block separately
    // would drop the character.
    cases.push_back({"straddles_block", before + euro + "b\n", {before + euro + "b"}});
    // A line feed exactly at the last byte of a block.
    const std::string upTo = big(16383, 'c');
    // Here the line feed sits at index 16383, so "d" starts a fresh block and no empty line may
    // appear between the two.
    cases.push_back({"lf_at_block_end", upTo + "\nd", {upTo, "d"}});
    return cases;
}

class FileLines : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(FileLines, ReadLinesAndReadLineAgree)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("lines.txt");
    lumtest::writeAll(path, GetParam().bytes);

    std::vector<CStringUtf8> lines;
    {
        CFile file(path.c_str(), CFile::OpenRead);
        EXPECT_EQ(file.readLines(lines), GetParam().lines.size());
    }
    // An assertion and not an expectation, because the loop below indexes both vectors with the
    // same counter.
    ASSERT_EQ(lines.size(), GetParam().lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(std::string(lines[i].c_str()), GetParam().lines[i]) << "line " << i;

    // readLine gives the same lines one by one (it returns a last empty line at the end).
    CFile file(path.c_str(), CFile::OpenRead);
    std::vector<std::string> oneByOne;
    // The guard bounds the loop should eof() never become true; every case in the table has far
    // fewer than 1000 lines.
    for (int guard = 0; guard < 1000 && !file.eof(); ++guard)
        oneByOne.push_back(file.readLine().c_str());
    // Trailing empty lines are removed only while there are too many, so "two_empty" keeps its two
    // real ones and "empty_file" shrinks to none.
    while (!oneByOne.empty() && oneByOne.back().empty() && oneByOne.size() > GetParam().lines.size())
        oneByOne.pop_back();
    EXPECT_EQ(oneByOne, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileLines, ::testing::ValuesIn(linesCases()),
                         [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

TEST(File, ReadLinesGrowsBeyondItsFirstReserve)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("many.txt");
    std::string bytes;
    for (int i = 0; i < 250; ++i)
        bytes += std::to_string(i) + "\n";
    lumtest::writeAll(path, bytes);
    CFile file(path.c_str(), CFile::OpenRead);
    // The old element must be replaced, not kept in front: the result is 250 lines with "0" first,
    // not 251.
    std::vector<CStringUtf8> lines{"stale"};
    EXPECT_EQ(file.readLines(lines), 250u);
    EXPECT_STREQ(lines[0].c_str(), "0");
    EXPECT_STREQ(lines[249].c_str(), "249");
}

} // namespace
