// The resource loader's document: parsed and checked, replaced only by a good one.
#include "../support/skintree.h"

#include "gui/base/cresfsdataproviderwithnls.h"
#include "gui/base/cresloader.h"
#include "gui/base/nlstagprovider.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/exmlexception.h"

#include <tinyxml.h>

#include <string>

using namespace Poker::gui;
using namespace guitest;

namespace
{

// Answers an empty string when there is no root element, so a test can compare names without first
// asking whether a document was loaded.
std::string rootName(const CResLoader& loader)
{
    const lum::base::xml::CXmlElem root = lum::base::xml::CXmlElem::root(loader.document());
    return root.isNull() ? std::string() : std::string(root.name().c_str());
}

} // namespace

TEST(ResLoader, StartsEmptyWithItsProviders)
{
    CResFSDataProviderWithNLS provider;
    CNLSTagProvider tags;
    CResLoader loader(&provider, &tags);
    EXPECT_EQ(loader.dataProvider(), &provider);
    EXPECT_EQ(loader.tagProvider(), &tags);
    EXPECT_EQ(rootName(loader), "");
    // A loader without a tag provider is allowed, and the getter then answers null.
    EXPECT_EQ(CResLoader(&provider, nullptr).tagProvider(), nullptr);
}

// One loader goes through a good file and then three that fail in different ways: badly formed,
// without a root element, and absent. Each failure must throw and leave the earlier document in
// place, which the last line checks.
TEST(ResLoader, LoadDocumentKeepsTheLastGoodDocument)
{
    CSkinTree tree;
    tree.write("good.xml", "<mainlobby><btn_take_seat/></mainlobby>");
    tree.write("bad.xml", "<mainlobby>\n  <btn_take_seat>\n</mainlobby>");
    tree.write("rootless.xml", "<?xml version=\"1.0\"?><!-- nothing -->");
    CResFSDataProviderWithNLS provider;
    CResLoader loader(&provider, nullptr);
    loader.loadDocument(utf8(tree.path("good.xml")));
    EXPECT_EQ(rootName(loader), "mainlobby");

    try
    {
        loader.loadDocument(utf8(tree.path("bad.xml")));
        FAIL() << "no exception";
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        const std::string message = e.what();
        // rfind with start position 0 can match just at the beginning, so this asks whether the
        // message starts with the path of the file followed by a colon.
        EXPECT_EQ(message.rfind(tree.path("bad.xml").toStdString() + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(" at row "), std::string::npos) << message;
        EXPECT_NE(message.find(" col "), std::string::npos) << message;
    }
    // This file parses, but it holds only a declaration and a comment, so the missing root is
    // reported with its own exception type.
    EXPECT_THROW(loader.loadDocument(utf8(tree.path("rootless.xml"))), lum::base::xml::EXmlNullNode);
    EXPECT_THROW(loader.loadDocument(utf8(tree.path("missing.xml"))), lum::base::xml::EXmlException);
    EXPECT_EQ(rootName(loader), "mainlobby");
}

// Both sizes need positive sides, and a difference in one side is enough: 800 x 600 against 800 x
// 601 counts as scaled. The loader is reused, so each case also has to replace the result of the
// one before.
TEST(ResLoader, ScaledOnlyWhileBothSizesAreSetAndDiffer)
{
    using Poker::scl::CSize;
    CResLoader loader(nullptr, nullptr);
    EXPECT_FALSE(loader.isScaled());
    const struct
    {
        CSize design;
        CSize target;
        bool scaled;
    } cases[] = {{CSize(800, 600), CSize(1600, 1200), true},
                 {CSize(800, 600), CSize(800, 600), false},
                 {CSize(800, 0), CSize(1600, 1200), false},
                 {CSize(800, 600), CSize(-1, 1200), false},
                 {CSize(800, 600), CSize(800, 601), true}};
    for (const auto& c : cases)
    {
        loader.setScaling(c.design, c.target);
        EXPECT_EQ(loader.isScaled(), c.scaled) << c.target.width << "x" << c.target.height;
    }
    // The last case left the loader scaled, so the reset has something to undo.
    loader.resetScaling();
    EXPECT_FALSE(loader.isScaled());
    EXPECT_EQ(loader.designSize(), CSize(0, 0));
    EXPECT_EQ(loader.aspectRatioKind(), 0);
}
