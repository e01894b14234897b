// The release notes window and the avatar page over recording web views: the notes shown as
// given, the owner's language in the page address, the caption in every language, the close
// button and its absence, no page commands; the avatar page's club id and picture hand-over.
#include "editedskin.h"
#include "webformsfixture.h"

#include "forms/formskin.h"
#include "forms/support/creleasenotesdialog.h"
#include "forms/support/iavatarmanagerhtmldialog.h"
#include "messageboxresponder.h"
#include "recordingfiledialog.h"
#include "scl/ui/iwindow.h"

#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

using namespace Poker;
using namespace Poker::forms;

namespace webtest
{

using SupportFormsTest = WebFormsTest;

// Both tests that use this text search the loaded page for it or measure it. It must appear in the
// page markup unescaped, and it is short enough to serve as the low-height case.
const char* const kNotes = "<h2>Kav Poker 6.9.9</h2><p>Faster tables.</p>";

// The QPointer turns null by itself when Qt deletes the widget, which is how the tests below see
// that a closed window is really gone. The window must not be null, since it is dereferenced; an
// object that is not a widget gives a null result.
QPointer<QWidget> widgetOf(scl::IWindow* window)
{
    return qobject_cast<QWidget*>(window->qObject());
}

TEST_P(SupportFormsTest, TheNotesShowUnderAFixedCaptionWithTheOwnersLanguage)
{
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        // The suffix is set before the dialog is made, because the page parameters checked below
        // are taken from it.
        clientStrings().setSuffix(language);
        CReleaseNotesDialog* notes = CReleaseNotesDialog::showNotes(&session, &pump, &host->dialog(), kNotes);
        ASSERT_NE(nullptr, notes);
        QPointer<QWidget> window = widgetOf(scl::WIN(notes));
        ASSERT_TRUE(window);
        EXPECT_EQ(QString("WHAT'S NEW"), window->windowTitle());
        EXPECT_FALSE(window->isModal());
        ASSERT_NE(nullptr, views.last());
        // One page means the notes were loaded once, with no blank or interim page before them.
        ASSERT_EQ(1u, views.last()->htmls.size());
        // The notes as given, in a page of the skin's colours (the window's dark theme).
        const QString page = views.last()->htmls[0];
        EXPECT_TRUE(page.contains(kNotes)) << page.toStdString();
        EXPECT_TRUE(page.contains("html, body { background: #1f2b38; }")) << page.toStdString();
        EXPECT_TRUE(page.contains("body { color: #f2f4f7; }")) << page.toStdString();
        EXPECT_TRUE(page.contains("a { color: #7fb6f0; }")) << page.toStdString();
        const auto& params = notes->banner()->m_params;
        // The parameter is sent even for the empty suffix, so there is one entry in both passes
        // and only its value differs.
        ASSERT_EQ(1u, params.size());
        EXPECT_EQ("lang", formstest::str(params[0].first));
        EXPECT_EQ(language, formstest::str(params[0].second));

        // The page's commands are not taken; the button closes the window.
        EXPECT_TRUE(notes->webViewCustomCommandIssued(notes->banner(), "on-close"));
        // Both calls return true and yet the window has to stay. The check comes after settle(),
        // so that a close that is merely queued would be noticed too.
        EXPECT_TRUE(notes->webViewCustomCommandIssued(notes->banner(), "select-file?id=1"));
        settle();
        ASSERT_TRUE(window);
        ASSERT_TRUE(scl::WIN(&notes->closeButton())->isWindow());
        EXPECT_EQ(CReleaseNotesDialog::kCloseId, scl::WIN(&notes->closeButton())->ctrlID());
        // The handler is called directly in place of a mouse click. Once settle() has run, the
        // widget is deleted, so notes must not be used again in this pass.
        notes->buttonClicked(&notes->closeButton());
        settle();
        EXPECT_TRUE(window.isNull());
    }
    // The string bundle is reached through a shared accessor and outlives this test, so the suffix
    // goes back to the empty one.
    clientStrings().setSuffix("");
}

// The notes' page is as tall as the notes need, within the skin's height; long notes keep that
// height (the page scrolls) and the button stays under the page.
TEST_P(SupportFormsTest, ThePageIsAsTallAsTheNotesWithinTheSkinsHeight)
{
    QString many;
    for (int i = 0; i < 40; ++i)
        many += QString("<p>Change %1 of this version.</p>").arg(i);
    const struct
    {
        const char* what;
        lum::base::CStringUtf8 html;
        // True where the notes need more room than the skin gives, so that the page has to stop at
        // the skin's height of 420.
        bool full;
    } cases[] = {{"one line", kNotes, false}, {"forty paragraphs", many.toUtf8().constData(), true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CReleaseNotesDialog* notes = CReleaseNotesDialog::showNotes(&session, &pump, nullptr, c.html);
        ASSERT_NE(nullptr, notes);
        QPointer<QWidget> window = widgetOf(scl::WIN(notes));
        const scl::CPosition page = scl::WIN(notes->banner())->windowRect();
        const scl::CPosition button = scl::WIN(&notes->closeButton())->windowRect();
        if (c.full)
            EXPECT_EQ(420, page.height);
        else
        {
            // The needed height is asked for at the page's real width, because wrapping makes it
            // depend on the width. The limit of 200 then shows that the page shrank and did not
            // keep the skin's 420.
            EXPECT_GE(page.height, notes->notesHeight(page.width));
            EXPECT_LT(page.height, 200);
        }
        // The button may touch the lower edge of the page but not overlap it, and its own lower
        // edge has to lie inside the window.
        EXPECT_GE(button.y, page.y + page.height);
        EXPECT_LE(button.y + button.height, window->height());
        window->close();
        settle();
        EXPECT_TRUE(window.isNull());
    }
}

TEST_P(SupportFormsTest, WithoutTheCloseNodeTheNotesShowWithoutAButton)
{
    // Opening and closing tag are renamed together, so the skin stays well-formed and just lacks
    // the node. The second edit includes the end of release-notes, which ties it to this window's
    // button and not to another node of the same name.
    CEditedSkin skin({{"<btn_close><pos x=\"424\" y=\"432\"", "<btn_gone><pos x=\"424\" y=\"432\""},
                      {"</btn_close>\n  </release-notes>", "</btn_gone>\n  </release-notes>"}});
    CReleaseNotesDialog* notes = CReleaseNotesDialog::showNotes(&session, &pump, nullptr, kNotes);
    ASSERT_NE(nullptr, notes);
    QPointer<QWidget> window = widgetOf(scl::WIN(notes));
    // closeButton() returns a reference even here: the button object exists but has no window
    // behind it. That is why isWindow() is asked before anything else about it.
    EXPECT_FALSE(scl::WIN(&notes->closeButton())->isWindow());
    ASSERT_EQ(1u, views.last()->htmls.size());
    window->close();
    settle();
    EXPECT_TRUE(window.isNull());
}

TEST_P(SupportFormsTest, AClubsAvatarPageCarriesTheClubIdInPlaceOfTheSkins)
{
    struct Case
    {
        int32_t clubId;
        const char* skinUrl;
        const char* lastLoad;
    };
    // Club 0 stands for no club, and the address then has no clubId at all. For club 42 the skin's
    // own ?clubId=7 is replaced, not repeated, giving ?clubId=42 followed by the widgetType
    // option.
    const Case cases[] = {
        {0, "", "https://room.example/site/change-avatar/view/?widgetType=change-avatar"},
        {42, "?clubId=7", "https://room.example/site/change-avatar/view/?clubId=42&widgetType=change-avatar"},
    };
    // The endpoint has no slash at its end, while the expected addresses have one before the
    // question mark, so the dialog has to add it.
    services.endpoints["ChangeAvatarURL"] = "https://room.example/site/change-avatar/view";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.clubId);
        // The edit puts a url attribute right behind the key. For club 0 the attribute is present
        // but empty.
        CEditedSkin skin({{"url-options-key=\"ChangeAvatarURL\"",
                           std::string("url-options-key=\"ChangeAvatarURL\" url=\"") + c.skinUrl + "\""}});
        // Loads of the pass before are dropped, so that back() below belongs to this dialog.
        services.loaded.clear();
        std::unique_ptr<IAvatarManagerHTMLDialog> dialog(
            IAvatarManagerHTMLDialog::create(&session, &pump, c.clubId));
        auto* web = dynamic_cast<CAvatarManagerHTMLDialogImpl*>(dialog.get());
        ASSERT_NE(nullptr, web);
        web->createTopLevelForm(nullptr);
        ASSERT_TRUE(web->isWindow());
        ASSERT_FALSE(services.loaded.empty());
        EXPECT_EQ(c.lastLoad, services.loaded.back());
        // All loads are searched, not just the last, since an earlier one could have carried the
        // club id.
        for (const std::string& load : services.loaded)
        {
            if (c.clubId == 0)
            {
                EXPECT_EQ(std::string::npos, load.find("clubId")) << load;
            }
        }
        // The form is closed and settled before the unique_ptr deletes the dialog at the end of
        // the pass.
        web->closeForm(-1);
        settle();
    }
}

TEST_P(SupportFormsTest, TheAvatarPageGetsThePictureOrTheCancelAndAnUnreadableFileOnlyABox)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("me.png");
    // Width and height differ, so a picture sent with its sides swapped would fail the size check
    // at the end.
    QImage(30, 20, QImage::Format_RGB32).save(picture);
    const QString broken = dir.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is plain text, so the failure comes from decoding the
    // file and not from its name.
    file.write("not a picture");
    file.close();

    kavtest::CRecordingFileDialog files;
    testsupport::CMessageBoxResponder boxes;
    std::unique_ptr<IAvatarManagerHTMLDialog> dialog(IAvatarManagerHTMLDialog::create(&session, &pump, 0));
    auto* web = dynamic_cast<CAvatarManagerHTMLDialogImpl*>(dialog.get());
    web->createTopLevelForm(nullptr);
    kavtest::CRecordingBannerView* view = views.last();
    ASSERT_NE(nullptr, view);
    // Each pick clears the recorded scripts first, so the checks after it see that pick's scripts
    // alone. The id 5 has to come back as the first argument of the page's callback.
    const auto pick = [&](const QString& answer)
    {
        files.answer = answer;
        view->scripts.clear();
        web->webViewCustomCommandIssued(web->banner(), "select-file?id=5");
        settle();
    };

    // An empty answer is a cancelled file dialog. The page is told with the error callback, and no
    // message box appears.
    pick(QString());
    ASSERT_EQ(1u, view->scripts.size());
    EXPECT_TRUE(view->scripts[0].startsWith("errorSendImage( 5, '")) << view->scripts[0].toStdString();
    EXPECT_EQ(0, boxes.count());

    // For the broken file the roles are swapped: the page hears nothing and the user gets one box.
    pick(broken);
    EXPECT_TRUE(view->scripts.empty());
    EXPECT_EQ(1, boxes.count());

    pick(picture);
    ASSERT_EQ(1u, view->scripts.size());
    const QString prefix = "sendImage( 5, 'image.jpg', 'data:image/jpeg;base64,";
    ASSERT_TRUE(view->scripts[0].startsWith(prefix)) << view->scripts[0].left(80).toStdString();
    // The data ends at the next single quote. Base64 has no such character, so the first section
    // is the whole picture.
    const QString data = view->scripts[0].mid(prefix.size()).section('\'', 0, 0);
    // Naming the format makes decoding fail unless the PNG was really converted to JPEG. The size
    // alone is compared, as JPEG does not keep exact pixels.
    const QImage sent = QImage::fromData(QByteArray::fromBase64(data.toLatin1()), "JPEG");
    EXPECT_EQ(QSize(30, 20), sent.size());
    web->closeForm(-1);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Widgets, SupportFormsTest, ::testing::Values(0), formstest::backEndName);

} // namespace webtest
