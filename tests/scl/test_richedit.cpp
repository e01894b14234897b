// Rich edits: emoticons in text, card names kept as words, maximum length, row colours,
// copying images as names, plain-text pasting, Return left to the dialog, links.
#include "uitestutil.h"

#include "scl/ui/ihyperlink.h"
#include "scl/ui/widgets/cwidgetrichedit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>
#include <tuple>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{

struct CRichLog : IRichEditEvents
{
    bool richEditAnchorClicked(IRichEdit*, const CStringUtf8& link) override
    {
        links.push_back(link);
        return handle;
    }
    void richEditTextChanged(IRichEdit*) override { ++changes; }
    std::vector<CStringUtf8> links;
    bool handle = false;
    int changes = 0;
};

CImage icon(QColor c)
{
    QPixmap p(16, 16);
    p.fill(c);
    CImage image;
    image.setPixmap(p);
    return image;
}

std::unique_ptr<CWidgetRichEdit> makeRich(IWindow* parent, CRichLog& log)
{
    auto r = std::make_unique<CWidgetRichEdit>(&log);
    CPosition pos(10, 10, 280, 120);
    pos.fixedWidth = pos.fixedHeight = true;
    r->create(parent, pos, "", scltest::testFont(), 0, 60);
    r->addImage(":)", icon(Qt::yellow));
    r->addImage("hearts", icon(Qt::red));
    return r;
}

// Images of the document in order, by name.
std::vector<QString> imagesOf(QTextDocument* doc)
{
    std::vector<QString> names;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names.push_back(it.fragment().charFormat().toImageFormat().name());
    return names;
}

} // namespace

TEST(RichEdit, SmileyBetweenWordsBecomesAnImageCardNamesStayWords)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    ASSERT_EQ(log.changes, 0);
    r->appendTextWithNamedImages("hi :) there, hearts :) bye");
    QTextDocument* doc = r->browser()->document();
    EXPECT_EQ(imagesOf(doc), (std::vector<QString>{":)", ":)"}));
    EXPECT_EQ(r->textWithImageNames(), "hi :) there, hearts :) bye");
    const QString plain = r->browser()->toPlainText();
    EXPECT_TRUE(plain.startsWith(QStringLiteral("hi ")));
    EXPECT_TRUE(plain.contains(QStringLiteral(" there, hearts ")));
    EXPECT_EQ(log.changes, 0);
}

TEST(RichEdit, PlacesOfARepeatedNameInOrder)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    r->addImage(";(", icon(Qt::blue));
    CStringUtf8 text = ";( a :) b ;(";
    const auto places = r->findImagePlaces(text);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(std::get<0>(places[0]), 0);
    EXPECT_EQ(std::get<2>(places[0]), ";(");
    EXPECT_EQ(std::get<0>(places[1]), 5);
    EXPECT_EQ(std::get<0>(places[2]), 10);
    EXPECT_EQ(text, "   a    b   ");
}

TEST(RichEdit, MaximumLengthCutsAndReportsTwice)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    r->setMaxTextLength(5);
    r->setText("abcde");
    r->setCursorPosition(5);
    QTest::keyClick(r->browser(), Qt::Key_F);
    EXPECT_EQ(r->text(), "abcde");
    EXPECT_EQ(r->cursorPosition(), 5);
    EXPECT_EQ(log.changes, 2);
}

TEST(RichEdit, RowsAlternateOddEvenOdd)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    r->setOddRowColor(CColor(0xFF202020u));
    r->setEvenRowColor(CColor(0xFF404040u));
    for (const char* line : {"first", "second", "third"})
    {
        if (r->hasText())
            r->appendFormattedText("\n");
        r->appendFormattedText(line);
        r->alternateRowBackground();
    }
    const auto rows = r->rowBackgrounds();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(rows[1], QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(rows[2], QColor(0x20, 0x20, 0x20));
}

TEST(RichEdit, CopyingAnIconGivesItsNameAndPasteIsPlain)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    r->appendTextWithNamedImages("gg :) wp");
    r->selectAll();
    r->browser()->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "gg :) wp");

    r->clear();
    auto* data = new QMimeData;
    data->setHtml("<b>bold</b> <img src=\":)\">");
    data->setText("bold text");
    QApplication::clipboard()->setMimeData(data);
    r->browser()->paste();
    EXPECT_EQ(r->text(), "bold text");
    EXPECT_FALSE(r->html().contains("font-weight:600"));
}

TEST(RichEdit, EntitiesDecodeInOnePass)
{
    EXPECT_EQ(IRichEdit::decodeEntities("&amp;apos; &lt;b&gt; &quot;x&quot; &apos;"), "&apos; <b> \"x\" '");
}

TEST(RichEdit, ReturnIsLeftToTheDialogUnlessAccepted)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(r->browser(), &ret);
    EXPECT_FALSE(ret.isAccepted());
    EXPECT_EQ(r->text(), "");
    r->setAcceptReturn(true);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(r->browser(), &again);
    EXPECT_EQ(r->browser()->document()->blockCount(), 2);
}

TEST(RichEdit, LinksGoToTheFormThenToTheBrowserForWebOnly)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    std::vector<QUrl> opened;
    setUrlOpener(
        [&](const QUrl& u)
        {
            opened.push_back(u);
            return true;
        });
    r->fireAnchorClicked("https://example.org/rules");
    r->fireAnchorClicked("file:///etc/passwd");
    log.handle = true;
    r->fireAnchorClicked("https://example.org/handled");
    setUrlOpener(nullptr);
    EXPECT_EQ(log.links.size(), 3u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("https://example.org/rules"));
    QApplication::restoreOverrideCursor();
}

TEST(RichEdit, RecreationKeepsTheDocumentAndImages)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    r->appendTextWithNamedImages("nice :)");
    r->setReadOnly(true);
    r->create(form.get(), CPosition(10, 10, 280, 120), "", scltest::testFont(), 0, 60);
    EXPECT_EQ(imagesOf(r->browser()->document()), std::vector<QString>{":)"});
    EXPECT_TRUE(r->isReadOnly());
    EXPECT_TRUE(r->browser()->document()->resource(QTextDocument::ImageResource, QUrl(":)")).isValid());
}

TEST(RichEdit, ColourSetTablesAndContextMenu)
{
    auto form = scltest::makeForm(300, 200);
    struct CMenuLog : CRichLog
    {
        void richEditContextMenuRequested(IRichEdit*, const CPoint&, const CPoint& local) override
        {
            menus.push_back(local);
        }
        std::vector<CPoint> menus;
    } log;
    auto r = makeRich(form.get(), log);
    r->addTextColor(CColor(0xFF0000FFu));
    r->setTextColorIndex(0);
    EXPECT_EQ(r->textColor(), CColor(0xFF0000FFu));
    r->setTextColorIndex(5);
    EXPECT_EQ(r->textColor(), CColor(0xFF0000FFu));
    EXPECT_EQ(r->textColorAt(5), CColor());

    r->setHtml("<p>before</p><table><tr><td>r0</td></tr><tr><td>r1</td></tr></table>");
    r->browser()->resize(280, 120);
    const QTextCursor found = r->browser()->document()->find("r1");
    const QRect at = r->browser()->cursorRect(found);
    EXPECT_EQ(r->tableRowAt(CPoint(at.center().x(), at.center().y())), 1);
    const QRect before = r->browser()->cursorRect(r->browser()->document()->find("before"));
    EXPECT_EQ(r->tableRowAt(CPoint(before.center().x(), before.center().y())), -1);

    r->setCustomContextMenu(true);
    emit r->browser()->customContextMenuRequested(QPoint(5, 6));
    ASSERT_EQ(log.menus.size(), 1u);
    EXPECT_EQ(log.menus[0], CPoint(5, 6));
    r->setVerticalScrollBarPolicy(0);
    EXPECT_EQ(r->browser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    r->setFontPointSize(0);
    r->setFontPointSize(14);
    EXPECT_EQ(r->browser()->fontPointSize(), 14);
}

TEST(RichEdit, ANewFontReachesTheWholeTextAndKeepsTheSelection)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    r->appendFormattedText("hello world");
    r->setSelection(2, 5);
    QTextCursor c(r->browser()->document());
    c.setPosition(8);
    const QFont before = c.charFormat().font();
    r->setFont(scltest::testFont(15));
    c.setPosition(8);
    const QFont after = c.charFormat().font();
    EXPECT_GT(QFontInfo(after).pixelSize(), QFontInfo(before).pixelSize());
    EXPECT_EQ(r->selection(), std::make_pair(2, 3));
    EXPECT_EQ(log.changes, 0);
}

// Appended text takes the weight, slant and colour chosen last, and text after an image is text.
TEST(RichEdit, AppendedTextKeepsTheChosenStyleAndFollowsImagesAsText)
{
    auto form = scltest::makeForm(300, 200);
    CRichLog log;
    auto r = makeRich(form.get(), log);
    r->setTextColor(CColor(0xFF0000FFu));
    r->setFontWeight(true);
    r->appendFormattedText("Bob");
    r->setFontWeight(false);
    r->setFontItalic(true);
    r->appendFormattedText(" says");
    r->appendImage("hearts");
    r->appendFormattedText("K");
    r->setFontItalic(false);
    r->appendFormattedText(" end");
    EXPECT_EQ(r->textWithImageNames(), "Bob saysheartsK end");
    EXPECT_EQ(imagesOf(r->browser()->document()), (std::vector<QString>{"hearts"}));

    std::vector<std::tuple<QString, bool, bool, QColor>> runs;
    const QTextBlock block = r->browser()->document()->begin();
    for (auto it = block.begin(); !it.atEnd(); ++it)
    {
        const QTextCharFormat f = it.fragment().charFormat();
        if (!f.isImageFormat())
            runs.emplace_back(it.fragment().text(), f.fontWeight() > QFont::Normal, f.fontItalic(),
                              f.foreground().color());
    }
    const QColor red(255, 0, 0);
    EXPECT_EQ(runs, (std::vector<std::tuple<QString, bool, bool, QColor>>{{"Bob", true, false, red},
                                                                          {" says", false, true, red},
                                                                          {"K", false, true, red},
                                                                          {" end", false, false, red}}));
}
