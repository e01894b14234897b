// The resource loader's text lists, resource buffers, character images and integer maps.
#include "../support/skintree.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "lum/base/eexception.h"

#include <climits>
#include <map>
#include <memory>
#include <vector>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;

namespace
{

// Each test gets a fresh skin folder on disk, with a loader reading its res.xml, and checks what
// the loader makes of files the description names. SetUp roots the provider at skin/ before the
// document is loaded; the tests then write the named files just before asking for them. Elements
// are addressed by paths such as /texts/text[type=countries], so the attributes in the XML and the
// paths in the tests have to match.
class ResLoaderTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The caches are static, so entries from an earlier test could otherwise answer for this
        // test's files.
        CResFSDataProvider::clearCaches();
        m_tree.write(
            "skin/res.xml",
            "<skin><texts><rpath src='lists/'/>"
            "<text type='countries' text='countries.txt' main='US'/>"
            "<text type='missing' text='none.txt'/><text type='empty' text='empty.txt'/>"
            "</texts><plain><text text='top.txt'/></plain>"
            "<chars><img char='1' src='one.png'/><img src='one.png'/><img char='2' src='gone.png'/></chars>"
            "<card card-w='12px' card-h='-3' big='99999999999'/></skin>");
        m_provider.setRootPath(utf8(m_tree.path("skin/")));
        m_loader = std::make_unique<CResLoader>(&m_provider, nullptr);
        m_loader->loadDocument(utf8(m_tree.path("skin/res.xml")));
    }

    // Writes the bytes first and then loads, so one element can be tried with many contents. The
    // file argument must be where the element resolves to, its rpath included: lists/countries.txt
    // for countries, top.txt for the plain element.
    std::vector<CStringUtf8> list(const char* path, const QByteArray& bytes, const char* file)
    {
        m_tree.write(QString("skin/") + file, bytes);
        std::vector<CStringUtf8> out;
        CStringUtf8 main;
        m_loader->loadTextList(path, out, main);
        return out;
    }

    CSkinTree m_tree;
    CResFSDataProvider m_provider;
    // The loader is given a raw pointer to the provider. Being declared after it, the loader is
    // destroyed first.
    std::unique_ptr<CResLoader> m_loader;
};

using Lines = std::vector<CStringUtf8>;

} // namespace

TEST_F(ResLoaderTexts, LinesAreSplitAndCleaned)
{
    const char* path = "/texts/text[type=countries]";
    EXPECT_EQ(list(path, "A\r\nB\n\nC", "lists/countries.txt"), (Lines{"A", "B", "C"}));
    // A first line starting with the byte order mark is dropped whole, so Head is lost, and a
    // doubled carriage return is stripped from A.
    EXPECT_EQ(list(path, "\xEF\xBB\xBFHead\nA\r\r\nB\n", "lists/countries.txt"), (Lines{"A", "B"}));
    EXPECT_EQ(list(path, "\xEF\xBB\xBF\nA", "lists/countries.txt"), (Lines{"A"}));
    // The explicit length of 13 keeps the zero byte in the data. The line that is not valid UTF-8
    // and the line holding the zero byte are both left out, while the two-byte character at the
    // end survives.
    EXPECT_EQ(list(path, QByteArray("A\n\xFF\xFE\nB\nC\0D\n\xC3\xA9", 13), "lists/countries.txt"),
              (Lines{"A", "B", "\xC3\xA9"}));
    std::vector<CStringUtf8> out{"old"};
    CStringUtf8 main;
    m_loader->loadTextList(path, out, main);
    EXPECT_EQ(main, "US");
    // Without "rpath" the name is read from the skin root.
    EXPECT_EQ(list("/plain/text", "X\n", "top.txt"), (Lines{"X"}));
}

TEST_F(ResLoaderTexts, MissingOrEmptyFileRaisesTheLocalizedError)
{
    m_tree.write("skin/lists/empty.txt", "");
    std::vector<CStringUtf8> out;
    CStringUtf8 main;
    // The first path names a file that is not written, the second one that exists with no bytes;
    // both must fail in the same way.
    for (const char* path : {"/texts/text[type=missing]", "/texts/text[type=empty]"})
    {
        try
        {
            m_loader->loadTextList(path, out, main);
            FAIL() << path;
        }
        catch (const lum::base::EOSError& e)
        {
            const std::string message = e.what();
            const std::string file =
                std::string(path).find("missing") != std::string::npos ? "lists/none.txt" : "lists/empty.txt";
            // The message is the text id with the file's path directly behind it. That path has
            // the rpath prefix lists/ but not the skin root.
            EXPECT_EQ(message, "res-loader.error.resource-file-not-found" + file);
        }
    }
    // An element absent from the description raises another exception type than an absent file.
    EXPECT_THROW(m_loader->loadTextList("/texts/text[type=other]", out, main),
                 lum::base::xml::EElementNotFound);
}

TEST_F(ResLoaderTexts, BufferHoldsTheWholeResource)
{
    m_tree.write("skin/data.bin", QByteArray("ab\0cd", 5));
    std::unique_ptr<char[]> buffer;
    // The count covers the zero byte in the middle, so callers must use it and not look for a
    // terminator.
    ASSERT_EQ(m_loader->loadResToBuffer(buffer, "data.bin"), 5);
    EXPECT_EQ(std::string(buffer.get(), 5), std::string("ab\0cd", 5));
}

TEST_F(ResLoaderTexts, CharacterImagesAndIntegerMaps)
{
    m_tree.writePng("skin/one.png", 4, 3);
    std::map<CStringUtf8, Poker::scl::CImage> chars;
    ASSERT_TRUE(m_loader->loadImageCharMap("/chars", chars));
    // Three img elements leave one entry: the second has no char attribute and the third names a
    // picture that is not on disk. Neither makes the call fail.
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars["1"].size(), Poker::scl::CSize(4, 3));

    std::map<CStringUtf8, int> ints;
    ASSERT_TRUE(m_loader->loadAttributeIntMap("/card", ints));
    // Numbers are read leniently: 12px gives 12, and 99999999999, too big for an int, is held at
    // INT_MAX.
    EXPECT_EQ(ints, (std::map<CStringUtf8, int>{{"card-w", 12}, {"card-h", -3}, {"big", INT_MAX}}));
}
