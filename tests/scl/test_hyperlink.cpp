/*
 * Drives CWidgetHyperLink and openUrlInBrowser on a test window, with an installed opener that
 * records addresses where a browser would start. The fixture owns the form, a link whose clicks go
 * to `events`, and the `opened` list. A click reaches the listener first and goes on to the opener
 * only when the listener returns false. The opener and the installed font families are global
 * state, so they are set before use and put back afterwards.
 */
#include "uitestutil.h"

#include "scl/private/qtcustomlabel.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/widgets/cwidgethyperlink.h"

#include <QUrl>

#include <memory>
#include <vector>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
class CLinkEvents : public IHyperLinkEvents
{
public:
    // The return value decides what follows: true means the click is dealt with and no address
    // opens, false lets the link open its own.
    bool hyperLinkClicked(IHyperLink*) override
    {
        ++clicks;
        return handle;
    }
    bool handle = false;
    int clicks = 0;
};

class HyperLink : public ::testing::Test
{
protected:
    // The font families are fixed before a widget measures text, so sizes don't depend on the
    // fonts of the machine.
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans"});
        setUrlOpener(
            [this](const QUrl& url)
            {
                opened.push_back(url.toString().toStdString());
                return true;
            });
        form = makeForm(300, 200);
        link = std::make_unique<CWidgetHyperLink>(&events);
    }
    // The link goes before the form it was created on. The opener captured `this`, so leaving it
    // installed would hand later tests a dangling pointer.
    void TearDown() override
    {
        link.reset();
        form.reset();
        setUrlOpener(nullptr);
        CFont::resetInstalledFamilies();
    }
    // Zero width and height let the link size itself from its text. The blue font is the normal
    // one, the red one applies under the mouse. Calling this again re-creates the same link.
    void create(const char* text, const char* address)
    {
        link->create(form.get(), CPosition(10, 10, 0, 0), text, address,
                     testFont(10.0, CColor(0, 0, 255, 255)), testFont(10.0, CColor(255, 0, 0, 255)), 0, 3);
    }
    std::string html() { return link->storedText().toStdString(); }

    std::unique_ptr<CTestWindow> form;
    CLinkEvents events;
    std::unique_ptr<CWidgetHyperLink> link;
    std::vector<std::string> opened;
};
} // namespace

TEST_F(HyperLink, VisibleTextAndAddress)
{
    // An empty text shows the address, and an empty address is taken from the text. One link
    // serves all rows, so row two also proves that row one's address isn't carried over to a new
    // text. The last address has an unclosed bracket, can't be parsed and becomes about:blank.
    const struct
    {
        const char* text;
        const char* address;
        const char* visible;
        const char* link;
    } cases[] = {
        {"", "https://kav.example/help", "https://kav.example/help", "https://kav.example/help"},
        {"https://kav.example/", "", "https://kav.example/", "https://kav.example/"},
        {"Help", "https://kav.example/help", "Help", "https://kav.example/help"},
        {"Terms <&>", "https://kav.example/t?a=1&b=2", "Terms <&>", "https://kav.example/t?a=1&b=2"},
        {"Bad", "http://[::1", "Bad", "about:blank"},
    };
    for (const auto& c : cases)
    {
        create(c.text, c.address);
        EXPECT_EQ(link->text(), c.visible) << c.text;
        EXPECT_EQ(link->link(), c.link) << c.text;
    }
}

TEST_F(HyperLink, InnerSpacesAreHard)
{
    create("Forgot your password?", "https://kav.example/reset");
    // Hard spaces exist only in the markup and keep the line from breaking there; text() gives
    // ordinary ones back.
    EXPECT_NE(html().find(">Forgot&nbsp;your&nbsp;password?</a>"), std::string::npos) << html();
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(html().rfind("<style type=text/css>a { ", 0), 0u);
    EXPECT_EQ(link->text(), "Forgot your password?");
}

TEST_F(HyperLink, AnchorGivenAsText)
{
    // Text that brings its own anchor is stored as it stands, ordinary spaces included, and the
    // address is read from its href.
    create("Read <a href=\"https://kav.example/rules\">the rules</a>", "");
    EXPECT_NE(html().find("</style>Read <a href=\"https://kav.example/rules\">the rules</a>"),
              std::string::npos);
    EXPECT_EQ(link->link(), "https://kav.example/rules");
}

TEST_F(HyperLink, SetTextKeepsTheAddress)
{
    create("Cashier", "https://kav.example/cashier");
    link->setText("Open cashier");
    EXPECT_EQ(link->text(), "Open cashier");
    EXPECT_EQ(link->link(), "https://kav.example/cashier");
}

TEST_F(HyperLink, ClickHandledOrOpened)
{
    create("Support", "https://kav.example/support");
    events.handle = true;
    link->linkClicked();
    EXPECT_EQ(events.clicks, 1);
    EXPECT_TRUE(opened.empty());

    events.handle = false;
    // The label's signal takes the same route as linkClicked, so the count goes to 2. Its argument
    // is not what opens.
    emit link->label()->linkActivated("ignored: the link's own address opens");
    EXPECT_EQ(events.clicks, 2);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://kav.example/support"}));
}

TEST_F(HyperLink, RecreationKeepsTextAndAddress)
{
    create("Lobby news", "https://kav.example/news");
    // With both strings empty the link falls back on the text and address it already had.
    link->create(form.get(), CPosition(10, 10, 0, 0), "", "", testFont(), testFont(), 0, 3);
    EXPECT_EQ(link->text(), "Lobby news");
    EXPECT_EQ(link->link(), "https://kav.example/news");
    // The new label holds the anchor, so it can be clicked.
    EXPECT_TRUE(link->label()->text().contains("href=\"https://kav.example/news\""));
    EXPECT_EQ(link->label()->textFormat(), Qt::RichText);
}

// A skin reload in another language re-creates the link with the new text: its label shows
// that text at once, whatever the label's size does.
TEST_F(HyperLink, RecreationWithANewTextShowsItAtOnce)
{
    // The last pair differs only in the case of one letter, so the label's size hardly changes and
    // can't be relied on to trigger a refresh.
    const struct
    {
        const char* before;
        const char* after;
        const char* address;
    } cases[] = {
        {"Forgot your password?", "Passwort vergessen?", ""},
        {"News", "Neues", "https://kav.example/news"},
        {"Same size", "Same sizE", "https://kav.example/"},
    };
    for (const auto& c : cases)
    {
        create(c.before, c.address);
        QApplication::processEvents();
        link->create(form.get(), CPosition(10, 10, 0, 0), c.after, c.address, testFont(), testFont(), 0, 3);
        // The label holds markup with hard spaces; without this replacement "Passwort vergessen?"
        // would not be found.
        QString shown = link->label()->text();
        shown.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.after))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QString::fromUtf8(c.before))) << shown.toStdString();
        EXPECT_EQ(link->text(), c.after);
    }
}

TEST_F(HyperLink, StyleTextFollowsFontAndMouse)
{
    CFont red = testFont(10.0, CColor(255, 0, 0, 255));
    CFont green = testFont(10.0, CColor(0, 128, 0, 255));
    green.setUnderline(true);
    link->create(form.get(), CPosition(10, 10, 0, 0), "News", "https://kav.example/", red, green, 0, 3);
    // The cursor is parked in the far corner first, because the style depends on whether the mouse
    // is over the link. The red font has no underline, hence the explicit text-decoration: none;
    // the underlined green one leaves that out.
    moveCursorTo(form->qWidget(), QPoint(290, 190));
    EXPECT_EQ(link->buildStyleSheet(),
              "background-color: transparent;color: rgba( 255, 0, 0, 1 );text-decoration: none;");
    EXPECT_EQ(link->label()->styleSheet().toStdString(), link->buildStyleSheet().toStdString());

    moveCursorTo(link->label(), QPoint(3, 3));
    EXPECT_EQ(link->buildStyleSheet(), "background-color: transparent;color: rgba( 0, 128, 0, 1 );");
    link->updateLinkFont();
    EXPECT_NE(html().find("a { background-color: transparent;color: rgba( 0, 128, 0, 1 ); }"),
              std::string::npos);
}

TEST_F(HyperLink, SizeFitsBothFonts)
{
    CFont small = testFont(9.0);
    CFont big = testFont(14.0);
    link->create(form.get(), CPosition(10, 10, 0, 0), "Sit out", "https://kav.example/", small, big, 0, 3);
    int lines = 0;
    // The size comes from the larger font although the small one is showing, so the text still
    // fits when the mouse moves over it.
    EXPECT_EQ(link->position().size(), CControlText::measureText("Sit out", 0, lines, big));
}

TEST(OpenUrl, OnlyWebAddressesOpen)
{
    std::vector<std::string> opened;
    setUrlOpener(
        [&](const QUrl& url)
        {
            opened.push_back(url.toString().toStdString());
            return true;
        });
    // Only http and https pass, in either letter case. A refused address returns false and never
    // reaches the opener.
    const struct
    {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://kav.example/a", true}, {"http://kav.example/b", true}, {"HTTPS://kav.example/c", true},
        {"file:///etc/passwd", false},   {"smb://host/share", false},    {"poker://join?table=1", false},
        {"javascript:alert(1)", false},  {"about:blank", false},         {"", false},
    };
    for (const auto& c : cases)
    {
        opened.clear();
        EXPECT_EQ(openUrlInBrowser(CStringUtf8(c.address)), c.opens) << c.address;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.address;
    }
    // The lambda refers to the local vector, so it must be removed before the test returns.
    setUrlOpener(nullptr);
    // The wait cursor goes away on a timer, not by blocking.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // Qt stacks override cursors and each call pops one, so this repeats until none is left for
    // later tests.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST(HyperLinkListener, NullListenerStops)
{
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which suits a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CWidgetHyperLink(nullptr), "eventProcessor != nullptr");
}

namespace
{
class CStaticLinks : public IStaticEvents
{
public:
    bool linkActivated(IStatic*, const CStringUtf8& link) override
    {
        seen.push_back(link.toStdString());
        return handle;
    }
    bool handle = false;
    std::vector<std::string> seen;
};
} // namespace

TEST_F(HyperLink, LinksInAPlainStatic)
{
    // Declared before the static, so it is destroyed after it and the pointer stays valid for the
    // widget's whole life.
    CStaticLinks listener;
    CWidgetStatic s;
    s.setEventProcessor(&listener);
    s.create(form.get(), CPosition(10, 60, 0, 0), "See <a href=\"https://kav.example/faq\">the FAQ</a>",
             testFont(), 0, 5);
    // Unlike in CWidgetHyperLink, the address carried by the signal is the one that opens. The
    // listener sees it in all rows, even the file address that is then refused.
    const struct
    {
        bool handle;
        const char* link;
        bool opens;
    } cases[] = {
        {true, "https://kav.example/faq", false},
        {false, "https://kav.example/faq", true},
        {false, "file:///etc/passwd", false}, // server HTML cannot open local files
    };
    for (const auto& c : cases)
    {
        opened.clear();
        listener.handle = c.handle;
        emit s.label()->linkActivated(c.link);
        EXPECT_EQ(listener.seen.back(), c.link);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.link;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
