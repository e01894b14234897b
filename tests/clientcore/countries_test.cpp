#include "clientcore/media/ccountrieslist.h"
#include "clientcore/media/ccountryflags.h"
#include "clientcore/media/iskinlookups.h"

#include "scl/base/sclimagematrix.h"

#include "lum/base/eexception.h"
#include "lum/xml/cxmlparser.h"
#include "lum/xml/exmlexception.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

namespace Poker::cc::test
{
namespace
{

using lum::base::CStringUtf8;

CCountryPtr country(const char* code, const char* name, const char* skinKey = "")
{
    auto c = std::make_shared<Poker::CCountryInfo>();
    c->m_isoCode = code;
    c->m_name = name;
    c->m_skinKey = skinKey;
    return c;
}

// The resource loader over the fixture: rows and texts from the XML, and an
// "icons" matrix of one column whose row r is painted in rowColour(r).
class CFixtureSkin : public ISkinLookups
{
public:
    explicit CFixtureSkin(int matrixRows = 4) : m_matrixRows(matrixRows)
    {
        QFile file(QStringLiteral(KAV_TEST_SOURCE_DIR "/tests/clientcore/fixtures/countryskin.xml"));
        if (file.open(QIODevice::ReadOnly))
            lum::base::xml::CXmlParser::parse(m_document, CStringUtf8(file.readAll().constData()));
    }

    static QColor rowColour(int row) { return QColor(10 + 40 * row, 200 - 40 * row, 7); }

    bool loadImageMatrix(const CStringUtf8& name, const CStringUtf8& skinPath,
                         scl::CImageMatrix& matrix) override
    {
        requests.push_back(name.toStdString() + "@" + skinPath.toStdString());
        if (m_matrixRows == 0)
            return false;
        QImage strip(8, 6 * m_matrixRows, QImage::Format_ARGB32);
        QPainter painter(&strip);
        for (int r = 0; r < m_matrixRows; ++r)
            painter.fillRect(0, 6 * r, 8, 6, rowColour(r));
        painter.end();
        scl::CImage image;
        image.setPixmap(QPixmap::fromImage(strip));
        return matrix.loadImage(image, 1, m_matrixRows);
    }

    lum::base::xml::CXmlElem getNode(const CStringUtf8& path) override
    {
        return root().findChildByPath(path);
    }

    void loadTextList(const CStringUtf8& path, std::vector<CStringUtf8>& texts, CStringUtf8& mainKey) override
    {
        texts.clear();
        lum::base::xml::CXmlElem list = root().findChildByPath(path);
        if (list.isNull())
            return;
        mainKey = list.hasAttribute("main") ? list.attribute("main").value() : CStringUtf8();
        lum::base::xml::CXmlElemList items;
        list.children("t", items);
        for (const auto& item : items)
            texts.push_back(item.text());
    }

    std::vector<std::string> requests;

private:
    lum::base::xml::CXmlElem root() const { return lum::base::xml::CXmlElem::root(m_document); }

    TiXmlDocument m_document;
    int m_matrixRows;
};

QColor colourOf(const CFlagPtr& flag)
{
    return flag ? flag->qPixmap().toImage().pixelColor(2, 2) : QColor();
}

TEST(CountriesList, NamelessCountriesAreSkippedAndCodelessOnesAreNotFindable)
{
    CCountriesList list;
    list.setCountries({country("DE", ""), country("", "Nowhere"), country("FR", "France")});
    ASSERT_EQ(list.countries().size(), 2u);
    EXPECT_EQ(list.countries()[0]->m_name, "Nowhere");
    EXPECT_EQ(list.lookupText("Nowhere"), "");
    EXPECT_EQ(list.findCountry(""), nullptr);
    EXPECT_EQ(list.findCountry("DE"), nullptr);
    EXPECT_NE(list.findCountry("FR"), nullptr);
}

TEST(CountriesList, ASecondCountryWithTheSameCodeReplacesTheFirstInLookups)
{
    CCountriesList list;
    auto first = country("DE", "Germany");
    auto second = country("DE", "Deutschland");
    list.setCountries({first, second});
    EXPECT_EQ(list.countries().size(), 2u);
    EXPECT_EQ(list.findCountry("DE"), second);
    EXPECT_EQ(list.lookupText("germany"), "DE") << "the name index keeps both names";
}

TEST(CountriesList, NamesCompareCaseBlindOnlyForAToZ)
{
    CCountriesList list;
    list.setCountries({country("AT", "Österreich"), country("FR", "France")});
    EXPECT_EQ(list.lookupText("fRANCE"), "FR");
    EXPECT_EQ(list.findCountryByName("FRANCE")->m_isoCode, "FR");
    EXPECT_EQ(list.lookupText("Österreich"), "AT");
    EXPECT_EQ(list.lookupText("öSTERREICH"), "") << "letters outside a-z must match exactly";
    EXPECT_EQ(list.lookupText("Spain"), "");
    EXPECT_EQ(list.findCountryByName("Spain"), nullptr);
}

TEST(CountriesList, MainCountryFollowsTheMainKeyAndClearForgetsIt)
{
    CCountriesList list;
    list.addCountry(country("DE", "Germany", "de"), "de");
    list.addCountry(country("FR", "France", "fr"), "de");
    EXPECT_EQ(list.mainCode(), "DE");
    EXPECT_EQ(list.mainName(), "Germany");
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.mainCode(), "");
    EXPECT_EQ(list.findCountry("FR"), nullptr);
}

TEST(CountriesList, SkinTextsGiveCodeKeyAgeAndTheRestAsName)
{
    CFixtureSkin skin;
    CCountriesList list;
    list.loadFromSkin(skin);
    ASSERT_EQ(list.countries().size(), 4u);
    const auto& germany = *list.countries()[0];
    EXPECT_EQ(germany.m_isoCode, "DE");
    EXPECT_EQ(germany.m_skinKey, "de");
    EXPECT_EQ(germany.m_minAgeToPlay, 21u);
    EXPECT_EQ(germany.m_name, "Germany   ");
    EXPECT_EQ(list.countries()[1]->m_minAgeToPlay, 18u);
    EXPECT_EQ(list.countries()[2]->m_isoCode, "") << "?? stands for no code";
    EXPECT_EQ(list.countries()[3]->m_isoCode, "AT") << "an unclosed part runs to the end";
    EXPECT_EQ(list.countries()[3]->m_name, "Atlantis ");
    EXPECT_EQ(list.mainCode(), "DE");
}

class FlagsTest : public ::testing::Test
{
protected:
    CCountriesList countries;
    void SetUp() override { countries.setCountries({country("DE", "Germany"), country("FR", "France")}); }
};

TEST_F(FlagsTest, RowsTakeTheirIndexOrTheNextPlace)
{
    CFixtureSkin skin;
    CCountryFlags flags;
    flags.load(skin, "/lobby", countries);
    EXPECT_EQ(skin.requests, (std::vector<std::string>{"icons@/lobby"}));
    EXPECT_EQ(flags.flagsMap().size(), 2u);
    EXPECT_EQ(colourOf(flags.flagFor("DE")), CFixtureSkin::rowColour(0));
    EXPECT_EQ(colourOf(flags.unknownFlag()), CFixtureSkin::rowColour(1));
    EXPECT_FALSE(flags.hasFlag("XX"));
    EXPECT_TRUE(flags.hasFlag("FR")) << "a code in small letters matches the capital one";
    EXPECT_EQ(colourOf(flags.flagFor("FR")), CFixtureSkin::rowColour(3));
    EXPECT_EQ(flags.flagFor("ES"), flags.unknownFlag());
}

TEST_F(FlagsTest, NothingToLoadLeavesNoFlags)
{
    CCountryFlags flags;
    CFixtureSkin noMatrix(0);
    flags.load(noMatrix, "/lobby", countries);
    EXPECT_TRUE(flags.isEmpty());
    EXPECT_EQ(flags.flagFor("DE"), nullptr);

    CFixtureSkin skin;
    flags.load(skin, "", countries);
    EXPECT_TRUE(flags.isEmpty());
    flags.load(skin, "/lobby", CCountriesList());
    EXPECT_TRUE(flags.isEmpty());
    EXPECT_TRUE(skin.requests.empty());
}

TEST_F(FlagsTest, BadRowsThrowAndLeaveNoFlags)
{
    CFixtureSkin skin;
    CCountryFlags flags;
    flags.load(skin, "/lobby", countries);
    ASSERT_FALSE(flags.isEmpty());
    EXPECT_THROW(flags.load(skin, "/norows", countries), lum::base::xml::EXmlNullNode);
    EXPECT_TRUE(flags.isEmpty());
    flags.load(skin, "/lobby", countries);
    EXPECT_THROW(flags.load(skin, "/badidx", countries), lum::base::EConversionException);
    EXPECT_TRUE(flags.isEmpty());
    EXPECT_EQ(flags.unknownFlag(), nullptr);
}

TEST_F(FlagsTest, AnIndexOutsideTheImageGivesNoFlag)
{
    CFixtureSkin skin;
    CCountryFlags flags;
    flags.load(skin, "/outside", countries);
    EXPECT_FALSE(flags.hasFlag("DE"));
    EXPECT_EQ(colourOf(flags.flagFor("FR")), CFixtureSkin::rowColour(1));
}

} // namespace
} // namespace Poker::cc::test
