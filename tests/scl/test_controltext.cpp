/*
 * Checks how CControlText measures, elides, capitalises and offsets text, without creating a
 * widget. The fixture gives a small concrete holder one plain font and takes the height of a
 * single line from QFontMetrics, so heights are compared with the metrics of the running platform
 * and not with constants. The installed family list is static state of CFont, which is why every
 * test sets it up first and resets it at the end.
 */
#include "scl/base/sclcontroltext.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{
// Supplies the overrides a CControlText needs to be instantiated. The highlight flag is a public
// member, so a test can flip it between two measurements.
class CTextHolder : public CControlText
{
public:
    void getText(CStringUtf8& out) const override { out = m_text; }
    void setText(const CStringUtf8& t) override { m_text = t; }
    bool isHighlighted() const override { return m_highlighted; }

    CStringUtf8 m_text;
    bool m_highlighted = false;
};

class ControlText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans", "Liberation Sans"});
        CFont f("DejaVu Sans", 12.0, false, false, false, CFont::ClearType, CColor(0xFF000000u));
        text.setFont(f);
        // The practically unbounded rectangle keeps the metrics from clipping or wrapping, so this
        // is the height of exactly one line.
        lineHeight =
            QFontMetrics(f.qFont()).boundingRect(QRect(0, 0, INT_MAX, INT_MAX), Qt::AlignLeft, "W").height();
    }
    void TearDown() override { CFont::resetInstalledFamilies(); }

    CTextHolder text;
    int lineHeight = 0;
};
} // namespace

TEST_F(ControlText, EmptyTextsMeasureZero)
{
    for (const char* s : {"", "\n"})
    {
        // Starting at -1 shows that the call itself writes 0 and does not merely leave the
        // variable alone.
        int lines = -1;
        EXPECT_EQ(text.calcTextSize(s, 0, lines, nullptr), CSize(0, 0)) << s;
        EXPECT_EQ(lines, 0);
    }
}

TEST_F(ControlText, LinesAreCounted)
{
    int lines = 0;
    const CSize one = text.calcTextSize("Table", 0, lines, nullptr);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(one.height, lineHeight);
    EXPECT_GT(one.width, 0);

    const CSize two = text.calcTextSize("Table\nSeat", 0, lines, nullptr);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(two.height, 2 * lineHeight);

    // A single trailing break is dropped.
    const CSize trailing = text.calcTextSize("Table\n", 0, lines, nullptr);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(trailing, one);
}

TEST_F(ControlText, OneLineIsCappedButNotWrapped)
{
    const CStringUtf8 longText("a rather long line of text for a narrow box");
    int lines = 0;
    const CSize capped = text.calcTextSize(longText, 50, lines, nullptr);
    EXPECT_EQ(capped.width, 50);
    EXPECT_EQ(capped.height, lineHeight);
    EXPECT_EQ(lines, 1);

    const CSize free = text.calcTextSize(longText, 0, lines, nullptr);
    EXPECT_GT(free.width, 50); // 0 means no limit

    // A line break changes how the limit works: the long part now wraps at 50 instead of being
    // capped, so the count exceeds the 2 lines that the break alone would give.
    const CSize wrapped = text.calcTextSize(longText + "\nend", 50, lines, nullptr);
    EXPECT_GT(lines, 2);
    EXPECT_LE(wrapped.width, 50);
    EXPECT_GT(wrapped.height, 2 * lineHeight);
}

TEST_F(ControlText, MeasuresInTheHighlightFontWhileHighlighted)
{
    CFont big("DejaVu Sans", 24.0, true, false, false, CFont::ClearType, CColor());
    text.setHighlightFont(big);
    const CSize normal = text.calcTextSize("Fold", 0);
    // The flag has to be read at each measurement, since the same text and limit must give a
    // larger size right after it changes.
    text.m_highlighted = true;
    const CSize highlighted = text.calcTextSize("Fold", 0);
    EXPECT_GT(highlighted.width, normal.width);
    EXPECT_GT(highlighted.height, normal.height);
    // An explicit font wins.
    EXPECT_EQ(text.calcTextSize("Fold", 0, &text.font()), normal);
}

TEST_F(ControlText, CapitalisedDisplayText)
{
    EXPECT_EQ(text.displayText("table"), "table");
    text.setCapitalized(true);
    EXPECT_EQ(text.displayText("table"), "TABLE");
    // Capitalising works on characters, not bytes: the two-byte C3 A9 becomes C3 89.
    EXPECT_EQ(text.displayText("caf\xC3\xA9 \xC3\xBC"), "CAF\xC3\x89 \xC3\x9C");
}

TEST_F(ControlText, MarginsAndOffsets)
{
    text.setTextMargins(3, 4, 5, 6);
    // Margins are given as left, top, right, bottom, so 3, 4, 5, 6 splits into (3, 4) and (5, 6).
    // The original margins are stored apart and stay at their default here.
    EXPECT_EQ(text.topLeftTextOffset(), CPoint(3, 4));
    EXPECT_EQ(text.bottomRightTextOffset(), CPoint(5, 6));
    EXPECT_EQ(text.originalTextMargins(), CTextMargins());
    text.setOriginalTextMargins(1, 2, 3, 4);
    EXPECT_EQ(text.originalTextMargins(), CTextMargins(1, 2, 3, 4));
    text.setText("abc");
    EXPECT_EQ(text.text(), "abc");
}

TEST_F(ControlText, ElideText)
{
    const CFont& f = text.font();
    EXPECT_EQ(elideText("", f, 10, 0), "");
    EXPECT_EQ(elideText("Fold", f, 1000, 0), "Fold");
    const CStringUtf8 longText("Tournament lobby of the evening");
    const CStringUtf8 elided = elideText(longText, f, 60, 0);
    EXPECT_NE(elided, longText);
    EXPECT_TRUE(elided.endsWith("\xE2\x80\xA6")); // the ellipsis character
    // The limit of 60 includes the ellipsis, so the whole result is measured again.
    EXPECT_LE(QFontMetrics(f.qFont()).horizontalAdvance(QString::fromUtf8(elided.c_str())), 60);
}
