// The web-view form base over recording web views: the back ends of the panel factory, the
// script templates, the page commands, the address keys, the sizes and the image upload.
#include "webformsfixture.h"

#include "forms/web/cwidgetbannereddialog.h"
#include "lum/xml/cxmlelem.h"
#include "messageboxresponder.h"
#include "recordingfiledialog.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

#include <tinyxml.h>

using namespace Poker;
using Poker::forms::CWidgetBanneredDialog;
using Poker::forms::CWidgetBanneredPanel;
using Poker::forms::IBanneredFormBase;

namespace webtest
{

namespace
{

// A plain page dialog whose templates the test sets or reads from its own XML.
class CProbeDialog : public CWidgetBanneredDialog
{
public:
    // The base constructor takes the address right after the path and the widget type near the
    // end. This one takes the type before the address, so a test can name a path and a type and
    // leave the address empty.
    CProbeDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                 const CStringUtf8& path = "/cash-in", const CStringUtf8& widgetType = CStringUtf8(),
                 const CStringUtf8& url = CStringUtf8())
        : CWidgetBanneredDialog(session, pump, path, url, nullptr, widgetType, nullptr)
    {
        // The tests keep the probe on the stack, so closing its window must not delete the object
        // as well.
        m_deleteOnClose = false;
    }
    void readTemplates(const char* xml)
    {
        // The XML document lives only for this call. Tests read the templates after it returns, so
        // the map has to hold its own text and no pointers into the document.
        TiXmlDocument document;
        document.Parse(xml);
        readScriptTemplates(lum::base::xml::CXmlElem::root(document));
    }
    // Adds the template, or replaces the text if the name is already there, without going through
    // the XML reading.
    void setTemplate(const CStringUtf8& name, const CStringUtf8& text) { m_scriptTemplates[name] = text; }
};

kavtest::CRecordingBannerView* viewOf(IBanneredFormBase& form, kavtest::CRecordingBannerViews& views)
{
    (void)form;
    // The form is not consulted. The result is whatever view was recorded last, so call this right
    // after the form's window is created and before another form adds a view.
    return views.last();
}

} // namespace

using WebFormBaseTest = WebFormsTest;

// The first argument of create() picks the back end. The test checks the choice twice, by the
// dynamic type of the panel and by the subsystem number its banner reports.
TEST_P(WebFormBaseTest, PanelFactoryMakesWidgetsForZeroQuickForOneAndNothingElse)
{
    std::unique_ptr<IBanneredFormBase> widgets(CWidgetBanneredPanel::create(
        0, &session, &pump, "/chest_winners_panel", true, nullptr, "", nullptr, ""));
    std::unique_ptr<IBanneredFormBase> quick(CWidgetBanneredPanel::create(
        1, &session, &pump, "/chest_winners_panel", true, nullptr, "", nullptr, ""));
    EXPECT_NE(dynamic_cast<CWidgetBanneredPanel*>(widgets.get()), nullptr);
    EXPECT_NE(dynamic_cast<forms::CQuickBanneredPanel*>(quick.get()), nullptr);
    EXPECT_EQ(WIN(widgets->banner())->subsystem(), 0);
    EXPECT_EQ(WIN(quick->banner())->subsystem(), 1);
    // The raw result can be compared directly, since an unknown number such as 2 gives a null
    // pointer and leaves nothing to free.
    EXPECT_EQ(CWidgetBanneredPanel::create(2, &session, &pump, "/chest_winners_panel", true, nullptr, "",
                                           nullptr, ""),
              nullptr);
}

TEST_P(WebFormBaseTest, TemplatesTakeUpToSevenArgumentsAndRunInThePage)
{
    CProbeDialog dialog(&session, &pump);
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    kavtest::CRecordingBannerView* view = viewOf(dialog, views);
    ASSERT_NE(view, nullptr);
    dialog.setTemplate("zero", "go()");
    dialog.setTemplate("args", "f(%1,%2,%3,%4,%5,%6,%7)");
    // Drops whatever window creation ran in the view, so the count of three below covers only the
    // calls of this test.
    view->scripts.clear();

    EXPECT_EQ(str(dialog.runScriptTemplate("zero", {})), "ok");
    EXPECT_EQ(str(dialog.runScriptTemplate("args", {"a"})), "ok");
    EXPECT_EQ(str(dialog.runScriptTemplate("args", {"1", "2", "3", "4", "5", "6", "7"})), "ok");
    // Five calls are made but only three reach the page. An unknown name gives an empty result,
    // and eight arguments give an error text in place of the page's answer. Neither adds a script
    // to the view.
    EXPECT_EQ(str(dialog.runScriptTemplate("missing", {"x"})), "");
    EXPECT_EQ(str(dialog.runScriptTemplate("args", {"1", "2", "3", "4", "5", "6", "7", "8"})),
              "The operation failed. Please try again later.");
    ASSERT_EQ(view->scripts.size(), 3u);
    EXPECT_EQ(view->scripts[0], "go()");
    // Placeholders beyond the arguments stay; arguments are inserted once, as given.
    EXPECT_EQ(view->scripts[1], "f(a,%2,%3,%4,%5,%6,%7)");
    EXPECT_EQ(view->scripts[2], "f(1,2,3,4,5,6,7)");
}

TEST_P(WebFormBaseTest, RepeatedTemplateIdReplacesAndBlankOnesAreSkipped)
{
    CProbeDialog dialog(&session, &pump);
    // Of these four elements one template is left. The blank one and the one without an id are
    // dropped, and the second "a" overwrites the first. The surrounding spaces and line breaks are
    // trimmed, so the stored text is exactly "second()".
    dialog.readTemplates("<form><scripts>"
                         "<script id=\"a\">first()</script>"
                         "<script id=\"b\">   </script>"
                         "<script>noId()</script>"
                         "<script id=\"a\">\n  second()  \n</script>"
                         "</scripts></form>");
    ASSERT_EQ(dialog.scriptTemplates().size(), 1u);
    EXPECT_EQ(str(dialog.scriptTemplates().at("a")), "second()");
    // A skipped template behaves like one that was never named: the result is empty. No window has
    // been created in this test.
    EXPECT_EQ(str(dialog.runScriptTemplate("b", {})), "");
}

TEST_P(WebFormBaseTest, SkinTemplatesOfTheSectionAreRead)
{
    CProbeDialog dialog(&session, &pump);
    dialog.createTopLevelForm(nullptr);
    // The picture upload needs both names: sendImage carries the encoded picture to the page, and
    // errorSendImage reports that none was chosen.
    EXPECT_EQ(dialog.scriptTemplates().count("sendImage"), 1u);
    EXPECT_EQ(dialog.scriptTemplates().count("errorSendImage"), 1u);
}

TEST_P(WebFormBaseTest, OnCloseIsTakenAndClosesTheDialog)
{
    // This dialog keeps its default delete-on-close, so it is made with new and the test never
    // deletes it.
    auto* dialog = new CWidgetBanneredDialog(&session, &pump, "/lucky-spin", "", nullptr, "", nullptr);
    dialog->createTopLevelForm(nullptr);
    dialog->showWindow(true);
    // The guarded pointer turns null when the Qt object dies. After settle() it is the only thing
    // that may be looked at, as the dialog itself may be gone.
    QPointer<QObject> window(dialog->qObject());
    ASSERT_TRUE(window);
    EXPECT_TRUE(dialog->webViewCustomCommandIssued(dialog->banner(), "on-close"));
    settle();
    EXPECT_FALSE(window);
}

TEST_P(WebFormBaseTest, CommandsOfAnotherBannerAreIgnored)
{
    CProbeDialog dialog(&session, &pump);
    dialog.createTopLevelForm(nullptr);
    // A banner of the same back end that belongs to no form. The dialog must tell it from its own
    // by identity, since the commands themselves are ones it would act on.
    std::unique_ptr<scl::IBanner> other(scl::IBanner::createInstance(0));
    EXPECT_FALSE(dialog.webViewCustomCommandIssued(other.get(), "on-close"));
    EXPECT_FALSE(dialog.webViewCustomCommandIssued(other.get(), "select-file?id=1"));
    settle();
    EXPECT_TRUE(dialog.isWindow());
    // Select-file does its work later through a posted call, so an unchanged window alone would
    // not prove that the command was ignored.
    EXPECT_FALSE(dialog.hasPostedCalls());
}

TEST_P(WebFormBaseTest, SelectFileIsNotConsumedAndACancelSendsTheQuotedError)
{
    // With no answer set, the recording chooser behaves as if the user had cancelled.
    kavtest::CRecordingFileDialog chooser;
    CProbeDialog dialog(&session, &pump);
    dialog.createTopLevelForm(nullptr);
    kavtest::CRecordingBannerView* view = views.last();
    view->scripts.clear();
    // False means the command is not consumed, yet the dialog has still queued its own work for
    // it.
    EXPECT_FALSE(dialog.webViewCustomCommandIssued(dialog.banner(), "select-file?id=7"));
    // The chooser opens after the command has returned.
    EXPECT_TRUE(chooser.calls.empty());
    settle();
    ASSERT_EQ(chooser.calls.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the recorded call.
    EXPECT_EQ(chooser.calls[0].rfind("Choose a picture|", 0), 0u);
    ASSERT_EQ(view->scripts.size(), 1u);
    EXPECT_EQ(view->scripts[0], "errorSendImage( 7, 'No picture was chosen.' )");
}

TEST_P(WebFormBaseTest, SelectFileWithoutIdGivesAnEmptyFirstArgument)
{
    kavtest::CRecordingFileDialog chooser;
    CProbeDialog dialog(&session, &pump);
    dialog.createTopLevelForm(nullptr);
    kavtest::CRecordingBannerView* view = views.last();
    view->scripts.clear();
    dialog.webViewCustomCommandIssued(dialog.banner(), "select-file");
    settle();
    ASSERT_EQ(view->scripts.size(), 1u);
    // The id is pasted into the script without quotes, so a missing one leaves nothing before the
    // comma. The message keeps its own quotes.
    EXPECT_EQ(view->scripts[0], "errorSendImage( , 'No picture was chosen.' )");
}

TEST_P(WebFormBaseTest, ChosenPictureGoesToThePageAsJpegOfTheSameSize)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("pic.png");
    // Neither 37 nor 21 is a multiple of 8, the JPEG block size, so a picture rounded to whole
    // blocks would fail the size check at the end.
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(path, "PNG"));
    kavtest::CRecordingFileDialog chooser;
    chooser.answer = path;
    CProbeDialog dialog(&session, &pump);
    dialog.createTopLevelForm(nullptr);
    kavtest::CRecordingBannerView* view = views.last();
    view->scripts.clear();
    dialog.webViewCustomCommandIssued(dialog.banner(), "select-file?id=7");
    settle();
    ASSERT_EQ(view->scripts.size(), 1u);
    const QString script = view->scripts[0];
    const QString head = "sendImage( 7, 'image.jpg', 'data:image/jpeg;base64,";
    ASSERT_TRUE(script.startsWith(head)) << script.left(80).toStdString();
    // Cuts away the known head and the three closing characters, which leaves the base64 text
    // alone. Only the size is compared afterwards, because JPEG does not keep exact pixel values.
    const QString data = script.mid(head.size(), script.size() - head.size() - QString("' )").size());
    const QImage sent = QImage::fromData(QByteArray::fromBase64(data.toLatin1()), "JPG");
    EXPECT_EQ(sent.size(), picture.size());
}

TEST_P(WebFormBaseTest, FileThatIsNoPictureShowsTheErrorBoxAndTellsThePageNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the text to disk before the dialog opens the same path.
    file.close();
    kavtest::CRecordingFileDialog chooser;
    chooser.answer = path;
    // The error box comes up while settle() runs the posted call, so the responder has to exist
    // before that.
    testsupport::CMessageBoxResponder responder;
    CProbeDialog dialog(&session, &pump);
    dialog.createTopLevelForm(nullptr);
    kavtest::CRecordingBannerView* view = views.last();
    view->scripts.clear();
    dialog.webViewCustomCommandIssued(dialog.banner(), "select-file?id=7");
    settle(6);
    // This differs from a cancel, which does send errorSendImage: here the user gets the message
    // and the page hears nothing.
    EXPECT_TRUE(view->scripts.empty());
    ASSERT_GE(responder.count(), 1);
    EXPECT_TRUE(responder.texts().join("|").contains("not a picture the client can read"));
}

TEST_P(WebFormBaseTest, WidgetTypeAndWebApiGoIntoTheAddressOnlyWithAType)
{
    // The endpoint stays set for both dialogs below, so the missing webApiUrl in the second
    // address comes from the empty widget type and not from a missing endpoint.
    services.endpoints["webApiUrl"] = "https://127.0.0.1:8443/api/v1";
    CProbeDialog typed(&session, &pump, "/cash-in", "cashier");
    typed.createTopLevelForm(nullptr);
    const std::string url = str(typed.banner()->m_url);
    EXPECT_NE(url.find("widgetType=cashier"), std::string::npos) << url;
    // The value is percent-encoded as a query value: the colon becomes %3A and the slash %2F.
    EXPECT_NE(url.find("webApiUrl=https%3A%2F%2F127.0.0.1%3A8443%2Fapi%2Fv1"), std::string::npos) << url;

    CProbeDialog plain(&session, &pump, "/cash-in");
    plain.createTopLevelForm(nullptr);
    EXPECT_EQ(str(plain.banner()->m_url).find("widgetType"), std::string::npos);
    EXPECT_EQ(str(plain.banner()->m_url).find("webApiUrl"), std::string::npos);
}

TEST_P(WebFormBaseTest, FormWithoutImageTakesItsSizesFromTheWebView)
{
    CProbeDialog bare(&session, &pump, "/lucky-spin");
    bare.createTopLevelForm(nullptr);
    EXPECT_EQ(bare.minSize(), scl::CSize(640, 600));
    EXPECT_EQ(bare.originalSize(), scl::CSize(640, 600));
    // The background is the web view plus the frame around it: the left content offset is added to
    // the width of 640, and the menu bar's height to the height of 600.
    EXPECT_EQ(bare.backgroundWidth(), bare.contentOffsetX() + 640);
    EXPECT_EQ(bare.backgroundHeight(), bare.menuBarHeight() + 600);

    CProbeDialog pictured(&session, &pump, "/cash-in");
    pictured.createTopLevelForm(nullptr);
    EXPECT_EQ(pictured.originalSize(), scl::CSize(720, 600));
}

TEST_P(WebFormBaseTest, PanelClosesOnThePagesRequestOnlyWhenItMay)
{
    for (const bool may : {false, true})
    {
        auto* panel = dynamic_cast<CWidgetBanneredPanel*>(host->addPanel(
            [this, may]
            {
                return new CWidgetBanneredPanel(&session, &pump, "/chest_winners_panel", may, nullptr, "",
                                                nullptr, "");
            }));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->webViewCustomCommandIssued(panel->banner(), "on-close")) << may;
        // The command above is taken in both passes, so its result says nothing about closing. The
        // flag is read with no settle() in between, so an allowed close must already be marked
        // when these calls return.
        panel->webViewCloseRequested(panel->banner());
        EXPECT_EQ(panel->isClosing(), may);
        host->removePanel(panel);
    }
}

TEST_P(WebFormBaseTest, NotificationReadyReloadsThePage)
{
    services.endpoints["LuckySpinLotteryURL"] = "https://127.0.0.1:8443/site/games/lucky-spin-lottery";
    CProbeDialog dialog(&session, &pump, "/lucky-spin");
    dialog.createTopLevelForm(nullptr);
    // Creating the window may load the page too, so the test compares with the count at this
    // point.
    const size_t before = services.loaded.size();
    cdm::CNotification ready(cdm::CNotification::ntReady);
    dialog.queueNotification(&ready);
    // There is no settle() before this check: the reload has to happen inside queueNotification(),
    // while the notification on the stack is still alive.
    EXPECT_EQ(services.loaded.size(), before + 1);
}

// The suite runs with the widget back end only. The quick back end appears just where the factory
// test asks for it by number.
INSTANTIATE_TEST_SUITE_P(Widgets, WebFormBaseTest, ::testing::Values(0), formstest::backEndName);

} // namespace webtest
