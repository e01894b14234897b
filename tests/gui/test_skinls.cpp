// Skin texts: lookup order, date-time texts in local time, format shaping and the
// set-text helpers.
#include "../support/skintree.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinls.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <QLocale>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Poker::gui;
using lum::base::CStringUtf8;
using Poker::CLocalizedStringBundle;

namespace
{

// Texts over a bundle of the test's own; the AM/PM probe can be made to answer empty.
class CTestTexts : public CSkinLS
{
public:
    CLocalizedStringBundle& stringBundle() const override { return m_bundle; }
    bool noAmPm = false;
    // Mutable because stringBundle is const yet hands out a reference that can be changed.
    mutable CLocalizedStringBundle m_bundle;

protected:
    // An empty answer stands for a locale without AM/PM texts, which lets a test force the
    // fallback whatever the platform's locale data holds.
    QString amPmText(const QDateTime& local) const override
    {
        return noAmPm ? QString() : CSkinLS::amPmText(local);
    }
};

// The default locale and the global string bundle are shared by the whole process, so TearDown
// puts both back; the skin's own bundle lives in texts and goes away with the fixture.
class SkinTexts : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override
    {
        CLocalizedStringBundle::instance().loadLines({});
        CLocalizedStringBundle::instance().setSuffix("");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void skinTexts(std::vector<CStringUtf8> lines) { texts.m_bundle.loadLines(lines); }
    void globalTexts(std::vector<CStringUtf8> lines) { CLocalizedStringBundle::instance().loadLines(lines); }
    // Sets the language on both bundles, since a lookup may pass from the skin's texts to the
    // global ones and needs the same tag in each.
    void language(const char* code)
    {
        texts.m_bundle.setSuffix(code);
        CLocalizedStringBundle::instance().setSuffix(code);
    }

    CTestTexts texts;
};

// A grid as the control layer's grids offer it to the skin texts.
struct CFakeGrid
{
    // The grid has no base class: setGridColumnTitles needs just these ids and setColumnTitle.
    std::vector<CStringUtf8> columnIds() const { return {"name", "stakes", "players"}; }
    void setColumnTitle(const CStringUtf8& id, const CStringUtf8& title)
    {
        titles[id.c_str()] = title.c_str();
    }
    std::map<std::string, std::string> titles;
};

} // namespace

TEST_F(SkinTexts, LookupOrderIsSkinTaggedSkinPlainGlobalTaggedGlobalPlainId)
{
    language("de");
    skinTexts({"a.de:=skin de", "a:=skin", "b:=skin plain", "e:=skin only"});
    globalTexts({"a.de:=global de", "b.de:=global de", "c.de:=global de", "c:=global", "d:=global plain"});
    EXPECT_EQ(texts.getText("a"), "skin de");
    // A plain skin text beats a global one tagged with the language: b has b.de in the global
    // bundle, yet the skin's b is taken.
    EXPECT_EQ(texts.getText("b"), "skin plain");
    EXPECT_EQ(texts.getText("c"), "global de");
    EXPECT_EQ(texts.getText("d"), "global plain");
    EXPECT_EQ(texts.getText("e"), "skin only");
    // An id without a text comes back as itself, so callers that must know the difference use
    // hasText.
    EXPECT_EQ(texts.getText("f"), "f");
    EXPECT_EQ(texts.getString("b"), "skin plain");
    EXPECT_TRUE(texts.hasText("d"));
    EXPECT_FALSE(texts.hasText("f"));
}

TEST_F(SkinTexts, ServerTimeIsShownInLocalTime)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The expected values need a local time three hours ahead of the server's: 18:30 becomes
    // 21:30.
    EXPECT_EQ(texts.formatTime("2026-12-14 18:30:00", "HH:mm"), "21:30");
    EXPECT_EQ(texts.formatTime("2026-12-14T18:30:00", "HH:mm"), "21:30");
    EXPECT_EQ(texts.formatTime("2026-12-14 18:30:05", "HH:mm:ss"), "21:30:05");
    EXPECT_EQ(texts.formatTime("2026-12-14 18:30:05", ""), "21:30:05");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The pattern says which parts to show, not how: the same HH:mm gives a 12-hour time with PM
    // under the US locale.
    EXPECT_EQ(texts.formatTime("2026-12-14 18:30:00", "HH:mm"), "9:30 PM");
    // The time-zone letter of the long format never shows.
    EXPECT_EQ(texts.formatTime("2026-12-14 18:30:05", ""), "9:30:05 PM");
    // Text that cannot be read as a date is returned unchanged.
    EXPECT_EQ(texts.formatTime("soon", "HH:mm"), "soon");
}

TEST_F(SkinTexts, DatesDropTrailingPunctuation)
{
    EXPECT_EQ(texts.formatDate("2026-12-14 18:30:00", ""), "12/14/26");
    EXPECT_EQ(texts.formatDate("2026-12-14 18:30:00", "MMMM yyyy.,"), "December 2026");
    // 22:30 plus three hours is 1:30 on the next day, hence the 15th. The locale puts the month
    // first, and the comma left by the shaped format is trimmed.
    EXPECT_EQ(texts.formatDate("2026-12-14 22:30:00", "d MMM"), "Dec 15");
    EXPECT_EQ(texts.formatDateTime("2026-12-14 18:30:00", "", "HH:mm"), "12/14/26 9:30 PM");
}

TEST_F(SkinTexts, AdaptDateFormatShapesTheLocaleFormat)
{
    struct Case
    {
        QLocale locale;
        const char* hint;
        const char* format;
    };
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // The hint gives the fields and their widths, the locale their order and separators. For d MMM
    // the US format keeps the comma that stood before the dropped year; formatDate trims it later,
    // adaptDateFormat does not.
    const std::vector<Case> cases = {
        {us, "d MMM", "MMM d,"},
        {us, "", "M/d/yy"},
        {us, "MMMM yyyy", "MMMM yyyy"},
        {us, "d MMMM yyyy", "MMMM d, yyyy"},
        {us, "dddd d MMMM yyyy", "dddd, MMMM d, yyyy"},
        {us, "ddd d MMMM yy", "ddd MMMM d, yy"},
        {us, "d/M/yyyy", "M/d/yyyy"},
        {de, "d MMMM", "d. MMMM"},
        {de, "dd.MM.yyyy", "dd.MM.yyyy"},
    };
    for (const Case& c : cases)
    {
        // adaptDateFormat takes only the hint and reads the locale from the process default, so it
        // must be set before each call.
        QLocale::setDefault(c.locale);
        EXPECT_EQ(CSkinLS::adaptDateFormat(c.hint).toStdString(), c.format) << c.hint;
    }
}

TEST_F(SkinTexts, NoDateIsEmptyOnlyInTheSpecialForms)
{
    const CStringUtf8 none("0000-00-00 00:00:00");
    EXPECT_EQ(texts.formatDateTimeSpecial(none), "");
    EXPECT_EQ(texts.formatTimeSpecial(none), "");
    EXPECT_EQ(texts.formatDateTimeSpecial(""), "");
    // The general forms hand the zero date back as it came, so a caller that wants nothing shown
    // must use the special ones.
    EXPECT_EQ(texts.formatDateTime(none, "", "HH:mm"), none);
    EXPECT_EQ(texts.formatTime(none, "HH:mm"), none);
}

TEST_F(SkinTexts, SpecialFormsUseTheSkinPatternsOrTheirDefaults)
{
    // No clean-up here: the comma the shaped long format keeps stays.
    EXPECT_EQ(texts.formatDateTimeSpecial("2026-12-14 18:30:00"), "Dec 14, 9:30 PM");
    EXPECT_EQ(texts.formatTimeSpecial("2026-12-14 18:30:00"), "9:30 PM");
    skinTexts({"common-format.date-time.special:=d MMMM, HH:mm", "common-format.time.special:=HH:mm:ss"});
    // The date-time pattern from the skin is used as written, day first and with 24 hours even
    // under the US locale. The time pattern is still shaped by the locale, so HH:mm:ss gives
    // 9:30:00 PM below.
    EXPECT_EQ(texts.formatDateTimeSpecial("2026-12-14 18:30:00"), "14 December, 21:30");
    EXPECT_EQ(texts.formatTimeSpecial("2026-12-14 18:30:00"), "9:30:00 PM");
}

TEST_F(SkinTexts, AmPmFallsBackToEnglishWhenTheLocaleHasNone)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    skinTexts({"common-format.date-time.special:=d MMMM h:mm AP"});
    EXPECT_EQ(texts.formatDateTimeSpecial("2026-12-14 18:30:00"), "14 Dezember 9:30 PM");
    texts.noAmPm = true;
    // When the locale has no AM/PM text the whole result turns English, the month too: Dezember
    // becomes December.
    EXPECT_EQ(texts.formatDateTimeSpecial("2026-12-14 18:30:00"), "14 December 9:30 PM");
}

TEST_F(SkinTexts, MonthTextReplacesTheLocaleNameOnlyWhenTheyShareACharacter)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime may(QDate(2026, 5, 3), QTime(12, 0));
    // Without a skin text for month 5 the format passes through untouched.
    EXPECT_EQ(texts.localizeMonthNames("d MMMM", may).toStdString(), "d MMMM");
    skinTexts({"common-format.month.full.5:=Maien"});
    // Maien shares letters with the locale's Mai, so it replaces MMMM as quoted literal text,
    // which the date formatter copies instead of reading its letters as fields.
    EXPECT_EQ(texts.localizeMonthNames("d MMMM", may).toStdString(), "d 'Maien'");
    EXPECT_EQ(texts.formatDate("2026-05-03 12:00:00", "d MMMM"), "3. Maien");
    skinTexts({"common-format.month.full.5:=Ωχ"});
    // The Greek text has no character in common with Mai, so the locale's own name stays.
    EXPECT_EQ(texts.localizeMonthNames("d MMMM", may).toStdString(), "d MMMM");
    EXPECT_EQ(texts.formatDate("2026-05-03 12:00:00", "d MMMM"), "3. Mai");
    // A quote inside the name stays a literal quote.
    skinTexts({"common-format.month.full.5:=M'ai"});
    EXPECT_EQ(texts.formatDate("2026-05-03 12:00:00", "d MMMM"), "3. M'ai");
}

TEST_F(SkinTexts, GridColumnTitlesComeFromPrefixPlusId)
{
    skinTexts({"lobby.col.name:=Table", "lobby.col.stakes:=Stakes"});
    CFakeGrid grid;
    // Each title is looked up under the prefix joined to the column id, as in lobby.col.name. The
    // players column has no text, so its full id becomes the title.
    texts.setGridColumnTitles(grid, "lobby.col.");
    EXPECT_EQ(grid.titles, (std::map<std::string, std::string>{
                               {"name", "Table"}, {"stakes", "Stakes"}, {"players", "lobby.col.players"}}));
}

TEST_F(SkinTexts, SetTextHelpersSkipUnknownIdsAndChildren)
{
    using namespace Poker::scl;
    skinTexts({"dlg.title:=Options", "dlg.label:=Sound"});
    CWidgetForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    CWidgetStatic label;
    // The last argument, 5, is the child id by which setChildText finds this label below.
    label.create(&form, CPosition(10, 10, 80, 20), "old", CFont(), 0, 5);

    texts.setStaticText(&label, "dlg.unknown");
    // Unlike getText, the helpers do not show an unknown id: the old text stays.
    EXPECT_EQ(label.storedText(), "old");
    texts.setStaticText(&label, "dlg.label");
    EXPECT_EQ(label.storedText(), "Sound");

    texts.setChildText(&form, 5, "dlg.title");
    EXPECT_EQ(label.storedText(), "Options");
    // No child has the id 6, and the next call has a known child but an unknown text; the check
    // after them covers both, as either one taking effect would change the label.
    texts.setChildText(&form, 6, "dlg.label");
    texts.setChildText(&form, 5, "dlg.unknown");
    EXPECT_EQ(label.storedText(), "Options");

    texts.setFormText(&form, "dlg.unknown");
    CStringUtf8 title;
    form.getText(title);
    EXPECT_NE(title, "Options");
    texts.setFormText(&form, "dlg.title");
    form.getText(title);
    EXPECT_EQ(title, "Options");
}
