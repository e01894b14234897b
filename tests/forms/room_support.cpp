// The support dialog and the native avatar manager against the room's upload services on
// loopback: the posted parts, the room's answers in boxes, the refused empty message, the length
// limit, closing while a message is on its way; the avatar's fitted picture, its selection in
// image pixels and the avatar asked for again.
#include "supportfixture.h"
#include "windowshot.h"

#include "forms/formskin.h"
#include "forms/support/cavatarmanagerdialog.h"
#include "forms/support/csupportdialog.h"
#include "hostwindow.h"
#include "recordingfiledialog.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/iwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace Poker;
using namespace Poker::forms;

namespace supporttest
{

// Both dialogs are driven through their button handlers, and the tests then look at what arrived
// at the room as multipart uploads and at the texts of the message boxes that appeared. A
// responder answers the boxes, so no test waits for a person, and knobs on the room replace its
// normal answer for one path with an error or a stall. Sending goes on in the background: a test
// clicks, waits until the dialog is no longer sending, and only then reads the uploads. Each
// fixture owns its dialog and clears the knobs before closing it.
const char* const kSupportPath = "site/support/message";

QString skin(const char* id)
{
    return QString::fromUtf8(formstest::str(clientStrings().getText(id)).c_str());
}

class SupportDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog = std::make_unique<CSupportDialog>(m_services.session(), m_services.pump());
        // The fixture's unique_ptr owns the dialog. If closing the form deleted it as well, the
        // object would be destroyed twice.
        m_dialog->m_deleteOnClose = false;
        m_dialog->createTopLevelForm(nullptr);
        ASSERT_TRUE(m_dialog->isWindow());
        scl::WIN(m_dialog.get())->showWindow(true);
    }
    void TearDown() override
    {
        // A test may have left a stalled or failing answer set, so that goes before the dialog is
        // closed. A test may also have closed the form itself, hence the isWindow() check.
        m_room.side().clearKnobs();
        if (m_dialog && m_dialog->isWindow())
            m_dialog->closeForm(-1);
        m_dialog.reset();
    }

    void type(const QString& text) { scl::WIN(&m_dialog->messageField())->setText(formstest::utf8(text)); }
    std::string message() const { return formstest::str(scl::WIN(&m_dialog->messageField())->text()); }
    // This calls the handler directly, so it gets through even when the button is disabled. The
    // test of closing while sending uses that to try a second send.
    void send() { m_dialog->buttonClicked(&m_dialog->sendButton()); }
    bool waitIdle()
    {
        return waitUntil([&] { return !m_dialog->isSending(); });
    }
    static localroom::CHttpKnob answer(int status, const std::string& body)
    {
        localroom::CHttpKnob knob;
        knob.status = status;
        knob.hasBody = true;
        knob.body = body;
        return knob;
    }

    CSupportRoom m_room;
    CSupportServices m_services{m_room};
    testsupport::CMessageBoxResponder m_boxes;
    // Declared last and so destroyed first, while the room, the services and the box responder it
    // works with still exist.
    std::unique_ptr<CSupportDialog> m_dialog;
};

TEST_F(SupportDialogTest, TheMessageReachesTheRoomAsThreeTextPartsAndSuccessEmptiesTheField)
{
    type("My chips are gone.\nPlease help.");
    send();
    ASSERT_TRUE(waitIdle());
    const auto uploads = m_room.uploads();
    // The box texts are printed on failure, since an error box usually tells why no upload
    // arrived.
    ASSERT_EQ(1u, uploads.size()) << m_boxes.texts().join("|").toStdString();
    EXPECT_EQ("SupportMessageURL", uploads[0].endpoint);
    EXPECT_EQ("vega", uploads[0].login);
    ASSERT_EQ(3u, uploads[0].parts.size());
    // The order of the parts is checked too, because each name is compared with the part at the
    // same index.
    const char* const names[] = {"message", "auth", "channel"};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(names[i], uploads[0].parts[i].name);
        // Plain text parts carry neither a file name nor a content type; with one of them, a
        // receiver could take the message for an attached file.
        EXPECT_FALSE(uploads[0].parts[i].file);
        EXPECT_TRUE(uploads[0].parts[i].fileName.empty());
        EXPECT_TRUE(uploads[0].parts[i].contentType.empty()) << uploads[0].parts[i].contentType;
    }
    // The line break has to arrive as the single character that was typed.
    EXPECT_EQ("My chips are gone.\nPlease help.", uploads[0].parts[0].value);
    EXPECT_EQ("clients", uploads[0].parts[2].value);
    // Comparing the whole list also proves that exactly one box appeared.
    EXPECT_EQ(QStringList{skin("dlg.support.success")}, m_boxes.texts());
    EXPECT_EQ("", message());
    EXPECT_TRUE(scl::WIN(&m_dialog->sendButton())->isEnabled());
}

TEST_F(SupportDialogTest, AFailedAnswerShowsItsTextAndKeepsTheMessage)
{
    struct Case
    {
        int status;
        const char* body;
        const char* shown;
    };
    // The room's markup shows as written.
    const Case cases[] = {{200, "nope", "nope"},
                          {500, "OK:0:SUCCESS", "HTTP 500"},
                          {200, "<b>nope</b>", "&lt;b&gt;nope&lt;/b&gt;</p>"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        m_boxes.clear();
        m_room.side().setKnob(kSupportPath, answer(c.status, c.body));
        type("Hello");
        send();
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(1, m_boxes.count()) << m_boxes.texts().join("|").toStdString();
        // Only the end of the text is compared, as the words in front of the colon come from the
        // client's strings.
        EXPECT_TRUE(m_boxes.texts()[0].endsWith(QString::fromUtf8(": ") + c.shown))
            << m_boxes.texts()[0].toStdString();
        // The field keeps its text after a failure, so the player can send again without retyping.
        EXPECT_EQ("Hello", message());
    }
}

TEST_F(SupportDialogTest, OnlyAnEmptyMessageIsRefusedAndALongOneIsCutTo500)
{
    // Nothing has been typed yet: one box appears and no request leaves the dialog.
    send();
    EXPECT_EQ(1, m_boxes.count());
    EXPECT_FALSE(m_dialog->isSending());
    EXPECT_TRUE(m_room.uploads().empty());

    m_boxes.clear();
    // Blanks count as a message and are sent untrimmed.
    type("   ");
    send();
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(1u, m_room.uploads().size());
    EXPECT_EQ("   ", m_room.uploads()[0].parts[0].value);

    // Pasted at the cursor.
    type("");
    // Of 600 characters the first 500 stay, and the cursor stands behind the last one kept, at
    // 500.
    m_dialog->messageField().insertTextAtCursor(lum::base::CStringUtf8(std::string(600, 'x')));
    EXPECT_EQ(std::string(500, 'x'), message());
    EXPECT_EQ(500, m_dialog->messageField().cursorPosition());

    // Cancel empties the field and leaves the window open; closing is the job of another button.
    m_dialog->buttonClicked(&m_dialog->cancelButton());
    EXPECT_EQ("", message());
    EXPECT_TRUE(m_dialog->isWindow());
}

TEST_F(SupportDialogTest, ClosingWhileSendingAsksAndYesCancelsWithTheFailureBox)
{
    // A stalled answer keeps the dialog in its sending state for as long as the test needs it.
    m_room.side().setKnob(kSupportPath, localroom::CHttpKnob::stalled());
    type("Wait for me");
    send();
    ASSERT_TRUE(m_dialog->isSending());
    EXPECT_FALSE(scl::WIN(&m_dialog->sendButton())->isEnabled());
    // The second send must not start another upload; it only brings up the box saying that one is
    // in progress.
    send();
    ASSERT_EQ(1, m_boxes.count());
    EXPECT_EQ(skin("dlg.support.sending-in-progress"), m_boxes.texts()[0]);

    m_boxes.clear();
    m_boxes.setAccept(false);
    m_dialog->buttonClicked(&m_dialog->closeButton());
    ASSERT_TRUE(waitUntil([&] { return m_boxes.count() == 1; }));
    // That something does not happen cannot be awaited, so the dialog gets 50 ms in which it could
    // wrongly close or stop sending.
    QTest::qWait(50);
    EXPECT_TRUE(m_dialog->isWindow());
    EXPECT_TRUE(m_dialog->isSending());

    m_boxes.clear();
    m_boxes.setAccept(true);
    m_dialog->buttonClicked(&m_dialog->closeButton());
    // Two boxes are expected in this order: the question about closing, then the failure box for
    // the cancelled message.
    ASSERT_TRUE(waitUntil([&] { return m_boxes.count() == 2; }));
    EXPECT_EQ(skin("dlg.support.confirm-closing"), m_boxes.texts()[0]);
    // The error string has a %1 where the reason goes. section() takes the part before it, so a
    // string such as "Failed: %1" is compared as "Failed: " and the reason itself does not matter.
    EXPECT_TRUE(m_boxes.texts()[1].startsWith(skin("dlg.support.error").section("%1", 0, 0)));
    EXPECT_FALSE(m_dialog->isSending());
    EXPECT_TRUE(waitUntil([&] { return !m_dialog->isWindow(); }));
}

TEST_F(SupportDialogTest, TheModelessDialogIsNoModalWindowAndGoesWhenClosed)
{
    // This dialog is not held by the fixture and destroys itself on closing. The QPointer turns
    // null when its widget is deleted, which is how the end of the window is seen; the raw pointer
    // must not be used after the close click.
    CSupportDialog* modeless = CSupportDialog::showModelessOver(nullptr);
    ASSERT_NE(nullptr, modeless);
    QPointer<QWidget> window = qobject_cast<QWidget*>(scl::WIN(modeless)->qObject());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(0, m_boxes.count());
    modeless->buttonClicked(&modeless->closeButton());
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

// The e-mail links: the mail program gets the address; without one the player reads the address
// and finds it on the clipboard (a click did nothing and said nothing).
TEST_F(SupportDialogTest, AnEMailLinkOpensTheMailProgramOrShowsTheAddress)
{
    QLabel* link = nullptr;
    for (QLabel* label : qobject_cast<QWidget*>(scl::WIN(m_dialog.get())->qObject())->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains("support@kavpoker.example"))
            link = label;
    ASSERT_NE(link, nullptr);
    // The first round plays a system that accepts the link, the second one that has no mail
    // program.
    for (const bool taken : {true, false})
    {
        std::vector<std::string> opened;
        scl::setUrlOpener(
            [&](const QUrl& url)
            {
                opened.push_back(url.toString().toStdString());
                return taken;
            });
        const int boxes = m_boxes.count();
        // The clipboard is emptied so that an address left over from earlier cannot satisfy the
        // check.
        QGuiApplication::clipboard()->clear();
        // The click lands 8 pixels from the left edge at half height, where the text starts; the
        // middle of a wide label could lie beyond the link.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(8, link->height() / 2));
        EXPECT_TRUE(waitUntil([&] { return !opened.empty(); }));
        EXPECT_EQ(opened, std::vector<std::string>{"mailto:support@kavpoker.example"});
        if (taken)
            EXPECT_EQ(m_boxes.count(), boxes);
        else
        {
            ASSERT_EQ(m_boxes.count(), boxes + 1);
            EXPECT_EQ(m_boxes.texts().back().toStdString(),
                      "No mail program opened. Write to us at support@kavpoker.example: the address is "
                      "on the clipboard.");
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "support@kavpoker.example");
        }
    }
    // The opener refers to local variables of the loop body, so it must not stay installed after
    // the loop.
    scl::setUrlOpener(nullptr);
}

TEST_F(SupportDialogTest, Screenshot)
{
    // The test proves only that a picture of the window was saved, as an empty path means failure;
    // it does not compare the picture.
    type("The table froze after the flop.");
    EXPECT_FALSE(formstest::saveWindowShot(scl::WIN(m_dialog.get()), "support").isEmpty());
}

} // namespace supporttest

// --- the native avatar manager, opened over the test host window -------------------------------

namespace supporttest
{

// The dialog opens over a host window, takes its pictures from a recording file dialog that
// returns a prepared path, and keeps cached avatars in a temporary folder. The avatar number 4321
// set here is the one the tests expect to be requested after an upload.
class AvatarManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.avatar = 4321;
        // The folder is set before the dialog is built, so the cached avatar file lies in the
        // temporary directory and disappears with it.
        m_services.avatarFolder = m_dir.path().toStdString();
        m_dialog = std::make_unique<CAvatarManagerDialog>(m_services.session(), m_services.pump(), nullptr);
        m_dialog->m_deleteOnClose = false;
        m_dialog->createTopLevelForm(m_host.dialog().dialogForm());
        ASSERT_TRUE(m_dialog->isWindow());
        scl::WIN(m_dialog.get())->showWindow(true);
    }
    void TearDown() override
    {
        m_room.side().clearKnobs();
        if (m_dialog && m_dialog->isWindow())
            m_dialog->closeForm(-1);
        m_dialog.reset();
    }
    QString picture(int width, int height)
    {
        const QString path = m_dir.filePath(QString("a%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        // ASSERT cannot be used in a function that returns a value, so a failed save is only
        // recorded here.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // An empty name stands for a cancelled file dialog.
    void choose(const QString& file)
    {
        m_files.answer = file;
        m_dialog->buttonClicked(&m_dialog->chooseButton());
    }

    CSupportRoom m_room;
    CSupportServices m_services{m_room};
    formstest::CFormsSession m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    kavtest::CHostWindow m_host{0, &m_session, &m_pump};
    testsupport::CMessageBoxResponder m_boxes;
    kavtest::CRecordingFileDialog m_files;
    QTemporaryDir m_dir;
    std::unique_ptr<CAvatarManagerDialog> m_dialog;
};

TEST_F(AvatarManagerTest, ChosenPicturesFitIntoSixHundredFortyPixels)
{
    // Without a picture there is nothing to send, so the upload button starts disabled.
    EXPECT_FALSE(scl::WIN(&m_dialog->uploadButton())->isEnabled());
    struct Case
    {
        int width, height, shownWidth, shownHeight;
    };
    // The longer side is brought down to 640 and the other follows: 1280 by 800 is halved to 640
    // by 400, and 300 by 900 becomes 300 * 640 / 900 = 213 by 640. A picture that already fits,
    // 500 by 500, is not enlarged.
    const Case cases[] = {{1280, 800, 640, 400}, {300, 900, 213, 640}, {500, 500, 500, 500}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        choose(picture(c.width, c.height));
        EXPECT_EQ(c.shownWidth, m_dialog->sourceImage().width());
        EXPECT_EQ(c.shownHeight, m_dialog->sourceImage().height());
        EXPECT_TRUE(scl::WIN(&m_dialog->uploadButton())->isEnabled());
    }
    // Cancelled: the picture stays.
    choose(QString());
    EXPECT_EQ(500, m_dialog->sourceImage().width());
    EXPECT_EQ(0, m_boxes.count());
}

TEST_F(AvatarManagerTest, TheSelectedPartIsSentInImagePixelsAndTheAvatarAskedForAgain)
{
    // A file is planted where the avatar would be cached, so that its removal on upload can be
    // observed.
    const QString cached = QString::fromStdString(m_services.avatarCachePath(4321).toStdString());
    QImage(8, 8, QImage::Format_RGB32).save(cached, "PNG");
    ASSERT_TRUE(QFile::exists(cached));
    choose(picture(640, 640));
    scl::CSelectionArea* area = m_dialog->selectionArea();
    ASSERT_NE(nullptr, area);
    // The picture is drawn at half its size: a frame of 100 by 100 control pixels.
    const scl::CPosition drawn = m_dialog->picture().imageRectInParent();
    ASSERT_EQ(320, drawn.width);
    const scl::CPosition own = scl::WIN(area)->windowRect();
    const int margin = scl::CSelectionArea::kMargin;
    // The frame is placed relative to the selection area's own window, hence the subtraction of
    // its corner. It also includes a margin on each side, so the selection inside it starts 10 to
    // the right of and 20 below the picture's corner and measures 100 by 100.
    area->setFrameRect(scl::CPosition(drawn.left() - own.left() + 10 - margin,
                                      drawn.top() - own.top() + 20 - margin, 100 + 2 * margin,
                                      100 + 2 * margin));
    // 640 image pixels are drawn on 320, so each control pixel counts double: 10 and 20 become 20
    // and 40, and 100 becomes 200.
    const scl::CPosition selected = m_dialog->selectedImageRect();
    EXPECT_EQ(20, selected.x);
    EXPECT_EQ(40, selected.y);
    EXPECT_EQ(200, selected.width);
    EXPECT_EQ(200, selected.height);

    m_dialog->buttonClicked(&m_dialog->uploadButton());
    EXPECT_TRUE(m_dialog->isUploading());
    // The cached file is gone as soon as the upload starts, before the room has answered.
    EXPECT_FALSE(QFile::exists(cached));
    ASSERT_TRUE(waitUntil([&] { return !m_dialog->isUploading(); }));
    const auto uploads = m_room.uploads();
    ASSERT_EQ(1u, uploads.size());
    EXPECT_EQ("AvatarManagementURL", uploads[0].endpoint);
    EXPECT_EQ("vega", uploads[0].login);
    ASSERT_EQ(4u, uploads[0].parts.size());
    const char* const names[] = {"locale", "auth", "channel", "avatarimg"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(names[i], uploads[0].parts[i].name);
    EXPECT_EQ("thefilename.jpg", uploads[0].parts[3].fileName);
    EXPECT_EQ("image/jpeg", uploads[0].parts[3].contentType);
    // The size of the received JPEG shows that only the selected part was sent, not the whole 640
    // by 640 picture.
    EXPECT_EQ(200, uploads[0].parts[3].jpegWidth);
    EXPECT_EQ(200, uploads[0].parts[3].jpegHeight);
    // The whole list is compared, so the avatar must have been requested exactly once.
    EXPECT_EQ(std::vector<uint32_t>{4321}, m_services.avatarRequests);
    EXPECT_TRUE(waitUntil([&] { return m_boxes.count() == 1; }));
    EXPECT_TRUE(scl::WIN(&m_dialog->uploadButton())->isEnabled());
}

TEST_F(AvatarManagerTest, AFailedUploadIsToldAndStillAsksForTheAvatar)
{
    localroom::CHttpKnob knob;
    // Only the status is set, without a body, and the box then shows just that status.
    knob.status = 500;
    m_room.side().setKnob("site/account/avatar/view", knob);
    choose(picture(200, 120));
    m_dialog->buttonClicked(&m_dialog->uploadButton());
    ASSERT_TRUE(waitUntil([&] { return !m_dialog->isUploading(); }));
    EXPECT_TRUE(waitUntil([&] { return m_boxes.count() == 1; }));
    EXPECT_EQ(QString("HTTP 500"), m_boxes.texts()[0]);
    // The request for the avatar does not depend on success: it follows a failed upload too, and
    // again only once.
    EXPECT_EQ(std::vector<uint32_t>{4321}, m_services.avatarRequests);
}

TEST_F(AvatarManagerTest, Screenshot)
{
    QImage image(900, 600, QImage::Format_RGB32);
    // The multiplication comes before the integer division, as x / 900 alone would be 0 for every
    // column. Red runs from 40 to 239 and green from 90 to 209, so both stay within one byte.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x * 200 / 900, 90 + y * 120 / 600, 160));
    const QString path = m_dir.filePath("gradient.png");
    ASSERT_TRUE(image.save(path));
    choose(path);
    scl::CSelectionArea* area = m_dialog->selectionArea();
    const scl::CPosition drawn = m_dialog->picture().imageRectInParent();
    const scl::CPosition own = scl::WIN(area)->windowRect();
    area->setFrameRect(
        scl::CPosition(drawn.left() - own.left() + 110, drawn.top() - own.top() + 40, 120, 120));
    // The dialog's handler is called directly, so that it takes in the new frame before the window
    // is captured.
    m_dialog->selectionAreaChanged(area);
    EXPECT_FALSE(formstest::saveWindowShot(scl::WIN(m_dialog.get()), "avatar-native").isEmpty());
}

} // namespace supporttest
