// The verification dialog against the room's document services and phone web API on loopback:
// the documents' state, picture uploads (size limit, parts, answers, progress, closing), and the
// phone number's confirmation through its four views, with the room's replies and failures; the
// rows' words for a document approved or in review ("verification-words*.png").
#include "recordingfiledialog.h"
#include "supportfixture.h"
#include "timerdriver.h"
#include "windowshot.h"

#include "clientcore/web/cwebservicesdataitem.h"
#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "forms/support/cverificationdialog.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/ui/iwindow.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

using namespace Poker;
using namespace Poker::forms;

namespace supporttest
{

// The two constants are the keys under which answer() and setKnob() replace the room's own reply:
// the first for the state asked while the dialog opens, the second for each picture sent.
const char* const kStatePath = "site/account/documents/state/view";
const char* const kUploadPath = "site/account/documents/upload/view";

// The text is looked up at each call, so expectations compare against the strings in force at that
// moment and not against wording copied into the tests.
QString skinText(const char* id)
{
    return QString::fromUtf8(formstest::str(clientStrings().getText(id)).c_str());
}

// isWindow() is asked first, so a control whose window was never created counts as not shown.
// EXPECT_FALSE(shown(...)) therefore passes both for a hidden control and for an absent one.
bool shown(scl::IWindow* window)
{
    return window->isWindow() && window->isVisible();
}

// Takes a control's interface and hands its window to the pointer overload above, so the tests can
// pass what the dialog's accessors return.
template <typename T> bool shown(T& control)
{
    return shown(scl::WIN(&control));
}

// Says nothing about visibility: a hidden control can still be enabled, so tests that care about
// both ask shown() as well. A control without a window counts as disabled.
template <typename T> bool enabled(T& control)
{
    return scl::WIN(&control)->isWindow() && scl::WIN(&control)->isEnabled();
}

// The skin's and the program's texts in a language while it lives.
class CLanguageScope
{
public:
    // Both string sources are switched together, and before open() in the tests, so that the
    // dialog is built in the language and the expected texts are read in it.
    explicit CLanguageScope(const char* suffix)
    {
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(suffix);
        Poker::CLocalizedStringBundle::instance().setSuffix(suffix);
    }
    // Goes back to the empty suffix, not to the one found at construction, so scopes must not be
    // nested: the end of an inner one would also end the outer one's language. It runs too when an
    // ASSERT leaves the test early, which keeps later tests in the default language.
    ~CLanguageScope()
    {
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
    // A copy would reset the suffixes at its own end, while the first scope still lives.
    CLanguageScope(const CLanguageScope&) = delete;
    CLanguageScope& operator=(const CLanguageScope&) = delete;
};

// A language's suffix with the words its rows must show. The suffix is also the value expected in
// an upload's locale part and the ending of the screenshot's name.
struct CLanguage
{
    const char* suffix;
    const char* approved;
    const char* pending;
};
const CLanguage kLanguages[] = {{"", "Approved", "In review"}, {"de", "Freigegeben", "Wird geprüft"}};

// Each test runs one dialog against a room and the services connected to it. The tests set the
// room's answers with answer(), open the dialog, act by calling its handlers directly or by
// typing, then wait with waitUntil() until the dialog reports that its request or upload has
// ended.
class VerificationTest : public ::testing::Test
{
protected:
    // Runs also after an ASSERT has cut a test short, when the dialog may still be open; after a
    // test that closed it, close() finds no dialog and does nothing.
    void TearDown() override
    {
        m_room.side().clearKnobs();
        close();
    }

    // The dialog opened; waits for its documents' state and its phone state.
    void open(bool waitForPhone = true)
    {
        // Assigning here destroys a dialog still held, without closeForm(), so a test that opens
        // twice calls close() in between.
        m_dialog = std::make_unique<CVerificationDialog>(m_services.session(), m_services.pump());
        // m_dialog owns the dialog: close() calls closeForm() and then resets the pointer, so the
        // form must not delete itself on closing.
        m_dialog->m_deleteOnClose = false;
        m_dialog->createTopLevelForm(nullptr);
        ASSERT_TRUE(m_dialog->isWindow());
        scl::WIN(m_dialog.get())->showWindow(true);
        // A failed ASSERT in this helper, as in upload() and type(), leaves only the helper: the
        // test is marked failed but goes on with its next line.
        ASSERT_TRUE(waitUntil([&] { return !m_dialog->isCheckingDocuments(); }));
        if (waitForPhone)
        {
            // A pending id of 0 means that no phone request is running. phoneReply() with id 0
            // relies on this state.
            ASSERT_TRUE(waitUntil([&] { return m_dialog->pendingWebRequestId() == 0; }));
        }
    }
    void close()
    {
        if (m_dialog && m_dialog->isWindow())
            m_dialog->closeForm(-1);
        m_dialog.reset();
    }
    // The reply stays in force until clearKnobs() or another knob for the path. A document state
    // must be set before open(), since the dialog asks for it while opening.
    void answer(const char* path, const std::string& body, int status = 200)
    {
        localroom::CHttpKnob knob;
        knob.status = status;
        knob.hasBody = true;
        knob.body = body;
        m_room.side().setKnob(path, knob);
    }
    // The size is part of the file name, so pictures of different sizes don't overwrite each
    // other. The save is checked with EXPECT because ASSERT can't be used in a function that
    // returns a value.
    QString picture(int width, int height)
    {
        const QString path = m_dir.filePath(QString("p%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Uploads the file as document 2 and waits for the end.
    void upload(const QString& file, int document = 2)
    {
        // The recording file dialog gives this path in place of a player's choice, so it must be
        // set before the click.
        m_files.answer = file;
        m_dialog->buttonClicked(&m_dialog->uploadButton(document));
        // This also holds at once when the file was refused and no upload began, so the callers
        // check the outcome themselves.
        ASSERT_TRUE(waitUntil([&] { return !m_dialog->isUploading(document); }));
    }
    // Replaces the whole text: the edit is emptied first, then the characters arrive as key
    // events, so the dialog reacts as it does to a player's typing. To add to a text already
    // there, call QTest::keyClicks directly.
    void type(scl::IEdit& edit, const char* text)
    {
        auto* widget = qobject_cast<QWidget*>(scl::WIN(&edit)->qObject());
        ASSERT_NE(nullptr, widget);
        widget->setFocus();
        scl::WIN(&edit)->setText(CStringUtf8());
        QTest::keyClicks(widget, text);
    }
    // Hands the dialog a reply without the room, with the given data wrapped under "data". The
    // dialog takes it only if the id is that of its pending request; with nothing pending, that is
    // 0.
    void phoneReply(int type, int id, bool ok, const cc::CWebServicesDataItem& data)
    {
        cc::CWebServicesDataItem result;
        result.items["data"] = data;
        m_dialog->webServiceRequestComplete(&m_services.requestor(), type, id, ok, result);
    }

    // The order matters: the services are built on the room, so the room comes first, and the
    // dialog comes last so that it is destroyed before the services it uses.
    CSupportRoom m_room;
    CSupportServices m_services{m_room};
    testsupport::CMessageBoxResponder m_boxes;
    kavtest::CRecordingFileDialog m_files;
    QTemporaryDir m_dir;
    std::unique_ptr<CVerificationDialog> m_dialog;
};

TEST_F(VerificationTest, TheDocumentsFollowTheRoomsStateAndAnyBadStateMakesAllUnavailableWithOneBox)
{
    // One character for each document, by position: '0' shows document 0 as approved, '2' shows
    // document 1 as pending, and '1' and '3' leave documents 2 and 3 open for upload.
    answer(kStatePath, "0213");
    open();
    EXPECT_EQ(0, m_boxes.count()) << m_boxes.texts().join("|").toStdString();
    EXPECT_TRUE(shown(m_dialog->approvedMark(0)));
    EXPECT_FALSE(shown(m_dialog->uploadButton(0)));
    EXPECT_TRUE(shown(m_dialog->pendingMark(1)));
    EXPECT_FALSE(shown(m_dialog->uploadButton(1)));
    for (int i : {2, 3})
    {
        EXPECT_TRUE(shown(m_dialog->uploadButton(i)));
        EXPECT_TRUE(enabled(m_dialog->uploadButton(i)));
        EXPECT_FALSE(shown(m_dialog->pendingMark(i)) || shown(m_dialog->approvedMark(i)));
    }
    EXPECT_FALSE(formstest::saveWindowShot(scl::WIN(m_dialog.get()), "verification-0213").isEmpty());
    close();

    // A letter, a digit beyond 3, and a state one character short. Each begins with a valid '0',
    // yet document 0 must not show as approved: one bad character voids the whole state.
    for (const char* state : {"01a3", "0124", "012"})
    {
        SCOPED_TRACE(state);
        m_boxes.clear();
        answer(kStatePath, state);
        open();
        // One box for the whole state, not one for each row.
        ASSERT_EQ(1, m_boxes.count());
        EXPECT_EQ(skinText("dlg.verification.err.service-unavailable"), m_boxes.texts()[0]);
        for (int i = 0; i < CVerificationDialog::kDocuments; ++i)
        {
            EXPECT_TRUE(shown(m_dialog->uploadButton(i)));
            EXPECT_FALSE(enabled(m_dialog->uploadButton(i)));
            EXPECT_FALSE(shown(m_dialog->pendingMark(i)) || shown(m_dialog->approvedMark(i)));
        }
        close();
    }
}

TEST_F(VerificationTest, PicturesAreSentWithinTwoThousandPixelsAsTheFiveParts)
{
    struct Case
    {
        int width, height, sentWidth, sentHeight;
    };
    // The longer side is brought down to 2000 and the other follows: 4000x1000 is halved to
    // 2000x500, and 1000x3000 shrinks by two thirds to 666.7, rounded to 667, by 2000. A side of
    // exactly 2000 is left alone.
    const Case cases[] = {{4000, 1000, 2000, 500}, {1000, 3000, 667, 2000}, {2000, 2000, 2000, 2000}};
    open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        // The room keeps the uploads of earlier passes, so each pass counts from here.
        const size_t before = m_room.uploads().size();
        upload(picture(c.width, c.height));
        ASSERT_EQ(before + 1, m_room.uploads().size());
        const localroom::CUpload sent = m_room.uploads().back();
        EXPECT_EQ("ValidationDocumentsUploadURL", sent.endpoint);
        EXPECT_EQ("vega", sent.login);
        ASSERT_EQ(5u, sent.parts.size());
        const char* const names[] = {"auth", "channel", "locale", "docnum", "docimg"};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(names[i], sent.parts[i].name);
        EXPECT_EQ("clients", sent.parts[1].value);
        // The index of the document whose button was clicked, here upload()'s default.
        EXPECT_EQ("2", sent.parts[3].value);
        EXPECT_TRUE(sent.parts[4].file);
        // The name and type are the same for every picture: the PNG written by picture() arrives
        // as a JPEG.
        EXPECT_EQ("thefilename.jpg", sent.parts[4].fileName);
        EXPECT_EQ("image/jpeg", sent.parts[4].contentType);
        EXPECT_EQ(c.sentWidth, sent.parts[4].jpegWidth);
        EXPECT_EQ(c.sentHeight, sent.parts[4].jpegHeight);
        // Success: the pending mark; the bar gone.
        EXPECT_TRUE(shown(m_dialog->pendingMark(2)));
        EXPECT_FALSE(shown(m_dialog->progressBar(2)));
        // Hidden again so that the next pass must show it anew. The upload button may be hidden by
        // now, but upload() calls the click handler directly and doesn't need it visible.
        scl::WIN(&m_dialog->pendingMark(2))->showWindow(false);
    }
    EXPECT_EQ(0, m_boxes.count()) << m_boxes.texts().join("|").toStdString();
}

TEST_F(VerificationTest, TheRoomsAnswerDecidesAndAFailureGivesTheButtonBack)
{
    struct Case
    {
        const char* body;
        bool success;
    };
    // "2" and an answer beginning with "ok" count as success; another code or plain words count as
    // failure, and the box then shows the answer's body unchanged.
    const Case cases[] = {{"2", true}, {"ok:0:SUCCESS", true}, {"4", false}, {"no such thing", false}};
    open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        m_boxes.clear();
        // The pass before may have left the mark shown, which would spoil the check of a failing
        // answer.
        scl::WIN(&m_dialog->pendingMark(3))->showWindow(false);
        answer(kUploadPath, c.body);
        upload(picture(40, 30), 3);
        EXPECT_EQ(c.success, shown(m_dialog->pendingMark(3)));
        EXPECT_EQ(!c.success, shown(m_dialog->uploadButton(3)));
        if (c.success)
        {
            EXPECT_EQ(0, m_boxes.count());
        }
        else
        {
            ASSERT_EQ(1, m_boxes.count());
            EXPECT_EQ(QString(c.body), m_boxes.texts()[0]);
        }
    }
}

TEST_F(VerificationTest, TheBarFollowsAnUploadAndClosingCancelsItWithoutABox)
{
    open();
    // With the answer held back the upload can't end by itself, so the test clicks the button
    // directly: upload() would wait in vain for the end.
    m_room.side().setKnob(kUploadPath, localroom::CHttpKnob::stalled());
    m_files.answer = picture(64, 48);
    m_dialog->buttonClicked(&m_dialog->uploadButton(1));
    // The upload has begun by the time the click handler returns, without a turn of the event
    // loop.
    ASSERT_TRUE(m_dialog->isUploading(1));
    EXPECT_FALSE(shown(m_dialog->uploadButton(1)));
    EXPECT_TRUE(shown(m_dialog->progressBar(1)));
    // The room holds its answer once the picture is in: the bar stands at its end.
    scl::IProgressBar& bar = m_dialog->progressBar(1);
    // Equality alone would also hold for a bar at 0 of 0; the lower bound demands real progress.
    EXPECT_TRUE(waitUntil([&] { return bar.value() > 1000 && bar.value() == bar.maximum(); }))
        << bar.value() << " of " << bar.maximum();
    // Asking whether the form may close is what cancels the running upload, before the window
    // itself is closed.
    EXPECT_TRUE(m_dialog->formMayClose());
    EXPECT_FALSE(m_dialog->isUploading(1));
    EXPECT_EQ(0, m_boxes.count()) << m_boxes.texts().join("|").toStdString();
}

TEST_F(VerificationTest, APhoneNumberAndItsCodeEndVerifiedAgainstTheRoom)
{
    open();
    EXPECT_TRUE(shown(m_dialog->phoneEdit()));
    EXPECT_TRUE(shown(m_dialog->sendCodeButton()));
    EXPECT_FALSE(enabled(m_dialog->sendCodeButton()));
    type(m_dialog->phoneEdit(), "+49 30 1234567");
    EXPECT_TRUE(enabled(m_dialog->sendCodeButton()));
    // Called directly, so the hint's appearance doesn't depend on the test window getting the
    // focus from the desktop.
    m_dialog->editFocusIn(&m_dialog->phoneEdit());
    EXPECT_TRUE(shown(m_dialog->phoneInfoText()));
    EXPECT_FALSE(formstest::saveWindowShot(scl::WIN(m_dialog.get()), "verification-phone-number").isEmpty());

    m_dialog->buttonClicked(&m_dialog->sendCodeButton());
    ASSERT_TRUE(waitUntil([&] { return m_dialog->pendingWebRequestId() == 0; }));
    EXPECT_FALSE(shown(m_dialog->phoneEdit()));
    EXPECT_TRUE(shown(m_dialog->codeEdit()));
    EXPECT_TRUE(shown(m_dialog->resendCodeButton()));
    EXPECT_FALSE(enabled(m_dialog->resendCodeButton()));
    EXPECT_TRUE(shown(m_dialog->codeInfoText()));
    EXPECT_TRUE(shown(m_dialog->enteredPhoneNumber()));
    EXPECT_NE(std::string::npos,
              formstest::str(scl::WIN(&m_dialog->enteredPhoneNumber())->text()).find("+49 30 1234567"));
    scl::CTimer* resend = m_dialog->findTimer(1);
    ASSERT_NE(nullptr, resend);
    EXPECT_EQ(CVerificationDialog::kResendDelayMs, resend->qtTimer()->interval());
    // The interval was checked above; firing the timer by hand spares the test the real delay.
    ASSERT_TRUE(testsupport::fireTimer(*m_dialog, 1));
    EXPECT_TRUE(enabled(m_dialog->resendCodeButton()));

    const std::string code = m_room.code("phone:vega");
    ASSERT_EQ(6u, code.size());
    // With one digit missing, the verify button already takes the place of the resend button but
    // stays disabled.
    type(m_dialog->codeEdit(), code.substr(0, 5).c_str());
    EXPECT_TRUE(shown(m_dialog->verifyCodeButton()));
    EXPECT_FALSE(shown(m_dialog->resendCodeButton()));
    EXPECT_FALSE(enabled(m_dialog->verifyCodeButton()));
    // Adds to the five digits without clearing them: the sixth and then a surplus "9". For a code
    // 123456 the edit gets "12345" and then "69", and must still hold "123456".
    QTest::keyClicks(qobject_cast<QWidget*>(scl::WIN(&m_dialog->codeEdit())->qObject()),
                     (code.substr(5) + "9").c_str());
    EXPECT_EQ(code, formstest::str(scl::WIN(&m_dialog->codeEdit())->text()));
    EXPECT_TRUE(enabled(m_dialog->verifyCodeButton()));
    EXPECT_FALSE(formstest::saveWindowShot(scl::WIN(m_dialog.get()), "verification-phone-code").isEmpty());

    m_dialog->buttonClicked(&m_dialog->verifyCodeButton());
    ASSERT_TRUE(waitUntil([&] { return m_dialog->pendingWebRequestId() == 0; }));
    ASSERT_EQ(1, m_boxes.count()) << m_boxes.texts().join("|").toStdString();
    EXPECT_EQ(skinText("dlg.verification.msg.correct-code"), m_boxes.texts()[0]);
    EXPECT_TRUE(shown(m_dialog->phoneVerified()));
    EXPECT_FALSE(shown(m_dialog->codeEdit()) || shown(m_dialog->verifyCodeButton()) ||
                 shown(m_dialog->resendCodeButton()) || shown(m_dialog->codeInfoText()));
    EXPECT_FALSE(
        formstest::saveWindowShot(scl::WIN(m_dialog.get()), "verification-phone-verified").isEmpty());

    // Opened again, the room tells the number is confirmed.
    close();
    open();
    EXPECT_TRUE(shown(m_dialog->phoneVerified()));
    EXPECT_FALSE(shown(m_dialog->phoneEdit()));
}

TEST_F(VerificationTest, PhoneRepliesOfOthersChangeNothingAndFailuresShowTheFirstReason)
{
    open();
    // The handler is called directly, so a request starts although no number has been typed; only
    // its pending id matters here.
    m_dialog->buttonClicked(&m_dialog->sendCodeButton());
    const int pending = m_dialog->pendingWebRequestId();
    ASSERT_NE(0, pending);
    // Announced by hand so that the cursor read next is the one of a running request, which a
    // reply to another request must leave as it is.
    m_dialog->webServiceRequestStarted(&m_services.requestor(), CVerificationDialog::kSendNumber, pending);
    const Qt::CursorShape busy = scl::WIN(m_dialog.get())->cursor().shape();
    phoneReply(CVerificationDialog::kSendNumber, pending + 100, true, {});
    EXPECT_EQ(pending, m_dialog->pendingWebRequestId());
    EXPECT_EQ(busy, scl::WIN(m_dialog.get())->cursor().shape());
    EXPECT_FALSE(shown(m_dialog->codeEdit()));
    // The room's real reply must be in before the made-up ones below, which use id 0 and so need
    // nothing pending.
    ASSERT_TRUE(waitUntil([&] { return m_dialog->pendingWebRequestId() == 0; }));

    cc::CWebServicesDataItem both;
    // Two reasons in one reply: a single box appears, and the wrong code is named before the
    // expiry.
    both.items["not_match"] = cc::CWebServicesDataItem("x");
    both.items["expired"] = cc::CWebServicesDataItem("x");
    m_boxes.clear();
    phoneReply(CVerificationDialog::kConfirmCode, 0, false, both);
    ASSERT_EQ(1, m_boxes.count());
    EXPECT_EQ(skinText("dlg.verification.err.verify-code-wrong-code-error"), m_boxes.texts()[0]);
    EXPECT_FALSE(shown(m_dialog->verifyCodeButton()));
    EXPECT_TRUE(shown(m_dialog->resendCodeButton()));

    struct Case
    {
        const char* name;
        CStringUtf8 timeout;
        bool locked;
    };
    // The timeout is a date on the test clock, not a duration: 90 seconds ahead locks the code
    // edit, 90 seconds ago doesn't, and a bare "90" is no date and doesn't either.
    const Case cases[] = {
        {"ahead", lum::base::addSecondsToDateTime(m_services.testClock.utcText(), 90), true},
        {"past", lum::base::addSecondsToDateTime(m_services.testClock.utcText(), -90), false},
        {"no date", "90", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each pass starts unlocked, without a lock timer or a disabled edit from the pass before.
        m_dialog->killTimer(2);
        scl::WIN(&m_dialog->codeEdit())->setEnabled(true);
        m_boxes.clear();
        cc::CWebServicesDataItem exceeded;
        exceeded.items["attempts_exceeded"] = cc::CWebServicesDataItem("x");
        exceeded.items["timeout"] = cc::CWebServicesDataItem(c.timeout);
        phoneReply(CVerificationDialog::kConfirmCode, 0, false, exceeded);
        ASSERT_EQ(1, m_boxes.count());
        EXPECT_EQ(skinText("dlg.verification.err.verify-code-number-of-attempts-exceeded-error"),
                  m_boxes.texts()[0]);
        EXPECT_EQ(!c.locked, enabled(m_dialog->codeEdit()));
        scl::CTimer* lock = m_dialog->findTimer(2);
        // A missing timer and a stopped one both count as no lock.
        EXPECT_EQ(c.locked, lock != nullptr && lock->isActive());
        if (c.locked)
        {
            // The 90 seconds ahead of the test clock, in milliseconds. The exact match needs that
            // clock to stand still between the building of the cases and the reply.
            EXPECT_EQ(90000, lock->qtTimer()->interval());
            ASSERT_TRUE(testsupport::fireTimer(*m_dialog, 2));
            EXPECT_TRUE(enabled(m_dialog->codeEdit()));
        }
    }
}

// A row whose document the room has, or has approved, says so in words where its upload button
// was, in the player's language, whole.
TEST_F(VerificationTest, TheRowsSayInWordsWhatBecameOfEachDocument)
{
    for (const CLanguage& language : kLanguages)
    {
        SCOPED_TRACE(language.suffix);
        CLanguageScope scope(language.suffix);
        // Set again in each pass, because the knobs are cleared before the upload below.
        answer(kStatePath, "0213");
        open();
        EXPECT_EQ(language.approved, formstest::str(scl::WIN(&m_dialog->approvedMark(0))->text()));
        EXPECT_EQ(language.pending, formstest::str(scl::WIN(&m_dialog->pendingMark(1))->text()));
        // A picture sent: its row says it too.
        m_room.side().clearKnobs();
        upload(picture(64, 48), 2);
        ASSERT_TRUE(shown(m_dialog->pendingMark(2)));
        EXPECT_FALSE(shown(m_dialog->uploadButton(2)));
        EXPECT_EQ(language.pending, formstest::str(scl::WIN(&m_dialog->pendingMark(2))->text()));
        // The room hears the player's language code: none for English, the program's default.
        ASSERT_FALSE(m_room.uploads().empty());
        ASSERT_EQ(5u, m_room.uploads().back().parts.size());
        // Part 2 is the locale, in the order of the five parts checked in the picture test.
        EXPECT_EQ(language.suffix, m_room.uploads().back().parts[2].value);
        const std::vector<std::string> cut = formstest::cutTexts(scl::WIN(m_dialog.get()));
        // gtest evaluates the streamed part only on failure, so front() is never called on an
        // empty list.
        EXPECT_TRUE(cut.empty()) << cut.front();
        EXPECT_FALSE(
            formstest::saveWindowShot(
                scl::WIN(m_dialog.get()),
                (std::string("verification-words") + (*language.suffix ? "-" : "") + language.suffix).c_str())
                .isEmpty());
        EXPECT_EQ(0, m_boxes.count()) << m_boxes.texts().join("|").toStdString();
        close();
    }
}

// The chooser asks for a picture of the document, not for an avatar; a file that is no picture
// (a PDF) is refused in words and nothing is sent.
TEST_F(VerificationTest, TheDocumentsChooserAsksForAPictureAndAFileThatIsNoPictureIsNotSent)
{
    const QString pdf = m_dir.filePath("passport.pdf");
    {
        // The inner block closes the file, so its content is on disk before the dialog reads it.
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
    }
    for (const CLanguage& language : kLanguages)
    {
        SCOPED_TRACE(language.suffix);
        CLanguageScope scope(language.suffix);
        open();
        // The recorder and the boxes outlive the dialog, so both are emptied for the checks by
        // index below.
        m_files.calls.clear();
        m_boxes.clear();
        const size_t before = m_room.uploads().size();
        upload(pdf, 0);
        ASSERT_EQ(1u, m_files.calls.size());
        // The recorded call is one string with its fields separated by '|', the caption first.
        const QString caption = QString::fromStdString(m_files.calls[0]).section('|', 0, 0);
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_FALSE(caption.contains("avatar", Qt::CaseInsensitive)) << caption.toStdString();
        EXPECT_EQ(before, m_room.uploads().size());
        ASSERT_EQ(1, m_boxes.count());
        EXPECT_EQ(skinText("dlg.verification.err.wrong-image"), m_boxes.texts()[0]);
        // The refused file leaves the row as it was, so the player can choose another one.
        EXPECT_TRUE(shown(m_dialog->uploadButton(0)));
        close();
    }
}

} // namespace supporttest
