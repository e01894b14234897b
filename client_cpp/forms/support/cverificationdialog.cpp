/*
 * Lets the user upload pictures of several documents and confirm a phone number by a code sent to
 * it. InitDialog asks for both states; the answers arrive later in networkRequestComplete for
 * documents and webServiceRequestComplete for the phone, and these show, hide or enable the
 * controls. Uploads are matched to their replies by request pointer, phone steps by request type
 * and m_pendingWebRequestId. A skin may leave out some controls, so much of the code tests
 * isWindow before touching one. m_suppressErrors silences document errors while the dialog closes.
 */
#include "forms/support/cverificationdialog.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "forms/formskin.h"
#include "forms/support/supportformsservices.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclimage.h"
#include "scl/ui/icontrol.h"
#include "utils/widgetutils.h"

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>

#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_verificationLogger("Forms.Verification");

// Resource loader styles of the dialog's controls.
constexpr unsigned kVerificationPlain = 0;
constexpr unsigned kVerificationCloseStyle = 3;
constexpr unsigned kVerificationUploadStyle = 11;
constexpr unsigned kVerificationHidden = 64;
// Equals 64 + 11, the hidden value together with the upload style, so the phone buttons stay out
// of sight until a reply or an edit shows them.
constexpr unsigned kVerificationPhoneButton = 75;
constexpr int kPhoneNumberLength = 128;
// Serves both as the field's maximum length and as the exact count that enables the verify button,
// so the two cannot drift apart.
constexpr int kCodeLength = 6;

// Builds skin paths and string ids that count from 1: ("/st_document_", 1, "_info") gives
// "/st_document_1_info". Callers pass i + 1 for the zero-based index i.
CStringUtf8 numbered(const char* prefix, int n, const char* suffix = "")
{
    return CStringUtf8(prefix) + CStringUtf8::fromInt32(n) + suffix;
}

// Does nothing for a control whose window was not created, so callers may name controls that the
// skin lacks.
void showControl(scl::IWindow* window, bool show)
{
    if (window && window->isWindow())
        window->showWindow(show);
}

// Gives a borrowed window pointer; the unique_ptr keeps ownership.
template <typename T> scl::IWindow* windowOf(const std::unique_ptr<T>& control)
{
    return scl::WIN(control.get());
}

// Counts UTF-16 units after decoding, not UTF-8 bytes: a two-byte "é" counts as 1. The code's
// length check depends on this.
int characterCount(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size())).size();
}

// Accepts a decimal number without a sign: "3" gives 3, while "", "+3" and "x" return false. The
// empty test stands before the look at the first character.
bool parseUnsigned(const CStringUtf8& text, unsigned& value)
{
    bool ok = false;
    value = QString::fromUtf8(text.c_str(), int(text.size())).toUInt(&ok, 10);
    return ok && !text.empty() && text.c_str()[0] != '+' && text.c_str()[0] != '-';
}

} // namespace

// Makes the control objects only; their windows come from the skin in LoadSkin. Buttons and edits
// get this dialog as their event receiver, the statics get none.
CVerificationDialog::CVerificationDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true),
      m_btnClose(scl::IButton::createInstance(0, this)),
      m_stDocuments(scl::IStatic::createInstance(0, nullptr)),
      m_stPhoneNumber(scl::IStatic::createInstance(0, nullptr)),
      m_stPhoneNumberInfo(scl::IStatic::createInstance(0, nullptr)),
      m_stPhoneNumberInfoText(scl::IStatic::createInstance(0, nullptr)),
      m_stCodeInfoText(scl::IStatic::createInstance(0, nullptr)),
      m_stEnteredPhoneNumber(scl::IStatic::createInstance(0, nullptr)),
      m_edtPhoneNumber(scl::IEdit::createInstance(0, this)), m_edtCode(scl::IEdit::createInstance(0, this)),
      m_btnSendCode(scl::IButton::createInstance(0, this)),
      m_btnResendCode(scl::IButton::createInstance(0, this)),
      m_btnVerifyCode(scl::IButton::createInstance(0, this)),
      m_stPhoneNumberVerified(scl::IStatic::createInstance(0, nullptr))
{
    // These lists run in parallel: index i means the same document in each of them. LoadSkin also
    // indexes m_infos from 0 to 3, so kDocuments must not fall below four.
    for (int i = 0; i < kDocuments; ++i)
    {
        m_documentInfos.emplace_back(scl::IStatic::createInstance(0, nullptr));
        m_documentNames.emplace_back(scl::IStatic::createInstance(0, nullptr));
        m_infos.emplace_back(scl::IStatic::createInstance(0, nullptr));
        m_uploadButtons.emplace_back(scl::IButton::createInstance(0, this));
        m_progressBackgrounds.emplace_back(scl::IStatic::createInstance(0, nullptr));
        m_progressBars.emplace_back(scl::IProgressBar::createInstance(0, 0));
        m_pendingMarks.emplace_back(scl::IStatic::createInstance(0, nullptr));
        m_approvedMarks.emplace_back(scl::IStatic::createInstance(0, nullptr));
    }
}

// Undoes what may still be outstanding when the dialog goes away before the documents' state
// arrived or without passing through formClosed. The flags make sure that each registration and
// each override cursor is taken back once.
CVerificationDialog::~CVerificationDialog()
{
    if (m_listening)
        supportFormsServices().removeServicesListener(this);
    if (m_overrideCursor)
        QGuiApplication::restoreOverrideCursor();
    // Runs in the destructor's body because the control members are destroyed right after it; the
    // window goes while they still exist.
    destroyWindow();
}

// The dialog lives on the stack, so it exists exactly as long as this call.
void CVerificationDialog::runModal(scl::IForm* owner)
{
    ISupportFormsServices& services = supportFormsServices();
    CVerificationDialog dialog(services.session(), services.pump());
    dialog.doModal(owner);
}

// Shrinks a size so that neither side exceeds kMaxPictureSide, keeping the proportions; a size
// already within the limit is returned unchanged, never enlarged.
QSize CVerificationDialog::fittedSize(const QSize& size)
{
    if (size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide)
        return size;
    // The side that exceeds the limit by the larger factor decides. With a limit of M, a 3M x 2M
    // picture has rw = 3 and rh = 2, so it becomes M wide and 2M / 3 high, rounded.
    const double rw = double(size.width()) / kMaxPictureSide;
    const double rh = double(size.height()) / kMaxPictureSide;
    if (rw >= rh)
        return QSize(kMaxPictureSide, int(std::lround(size.height() / rw)));
    return QSize(int(std::lround(size.width() / rh)), kMaxPictureSide);
}

gui::CResLoader& CVerificationDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CVerificationDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CVerificationDialog::text(const char* id) const
{
    return gui::CSkinLS::getText(id);
}

// Uses find rather than operator[], which would add an entry and cannot be used in a const method.
// A document without an entry was never uploaded in this dialog.
bool CVerificationDialog::isUploading(int document) const
{
    const auto it = m_uploading.find(uint32_t(document));
    return it != m_uploading.end() && it->second;
}

// Loads every control from the skin. The phone section and the progress bars are guarded by their
// own try blocks; an exception from any other node leaves this method.
void CVerificationDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(text("dlg.verification.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 root = skinPath();
    // A document's state in words where its upload button was, when the skin has them.
    const auto markWords = [this](const char* id) { return hasText(id) ? text(id) : CStringUtf8(); };
    loader.loadStatic(this, -1, root + "/st_documents", kVerificationPlain,
                      text("dlg.verification.st-documents"), *m_stDocuments);
    for (int i = 0; i < kDocuments; ++i)
        loader.loadStatic(this, -1, root + numbered("/st_document", i + 1), kVerificationPlain,
                          text(numbered("dlg.verification.st-document", i + 1).c_str()), *m_documentNames[i]);
    for (int i = 0; i < kDocuments; ++i)
    {
        loader.loadStatic(this, -1, root + numbered("/st_document_", i + 1, "_info"), kVerificationPlain,
                          CStringUtf8(), *m_documentInfos[i]);
        // The hint for document i is found under a 1-based id, such as
        // "dlg.verification.st-document1-info" for i = 0.
        scl::CTRL(m_documentInfos[i].get())
            ->setToolTip(text(numbered("dlg.verification.st-document", i + 1, "-info").c_str()));
    }
    loadPhoneSection();
    loader.loadStatic(this, -1, root + "/st_info1", kVerificationPlain, text("dlg.verification.st-info1"),
                      *m_infos[0]);
    // The text holds a placeholder that is filled with the address of the rules page, taken from
    // the room's endpoints.
    loader.loadStatic(
        this, -1, root + "/st_info2", kVerificationPlain,
        lum::base::formatPlaceholders(text("dlg.verification.st-info2"),
                                      supportFormsServices().endpointUrl("VerificationRulesAndPoliciesURL")),
        *m_infos[1]);
    loader.loadStatic(this, -1, root + "/st_info3", kVerificationPlain, text("dlg.verification.st-info3"),
                      *m_infos[2]);
    loader.loadStatic(this, -1, root + "/st_info4", kVerificationPlain, text("dlg.verification.st-info4"),
                      *m_infos[3]);
    for (int i = 0; i < kDocuments; ++i)
    {
        loader.loadButton(this, kFirstUploadId + i, root + numbered("/btn_upload_document", i + 1),
                          kVerificationUploadStyle, text("dlg.verification.btn-upload"), *m_uploadButtons[i]);
        // Background and bar are each optional. The flag remembers whether the background got
        // loaded, so that the second catch block knows if there is one to remove.
        bool background = false;
        try
        {
            loader.loadStatic(this, -1, root + numbered("/st_progress_bar_bg_document", i + 1),
                              kVerificationHidden, CStringUtf8(), *m_progressBackgrounds[i]);
            background = true;
        }
        catch (const lum::base::xml::EXmlException&)
        {
        }
        try
        {
            loader.loadProgressBar(this, -1, root + numbered("/progress_bar_document", i + 1),
                                   kVerificationHidden, *m_progressBars[i]);
            m_progressBars[i]->setTextVisible(false);
        }
        catch (const lum::base::xml::EXmlException&)
        {
            // A background without its bar would be shown empty during an upload. Once its window
            // is destroyed, showControl skips it.
            if (background)
                windowOf(m_progressBackgrounds[i])->destroyWindow();
        }
        // Both marks start hidden; applyDocumentState or a finished upload shows the one that
        // fits. When the skin has no words for a mark, it is loaded with an empty text.
        loader.loadStatic(this, -1, root + numbered("/st_pending_approval_document", i + 1),
                          kVerificationHidden, markWords("dlg.verification.pending-approval"),
                          *m_pendingMarks[i]);
        scl::CTRL(m_pendingMarks[i].get())->setToolTip(text("dlg.verification.pending-approval-info"));
        loader.loadStatic(this, -1, root + numbered("/st_approved_document", i + 1), kVerificationHidden,
                          markWords("dlg.verification.approved"), *m_approvedMarks[i]);
        scl::CTRL(m_approvedMarks[i].get())->setToolTip(text("dlg.verification.approved-info"));
    }
    loader.loadButton(this, 0, root + "/btn_cancel", kVerificationCloseStyle,
                      text("common-string.button.close"), *m_btnClose);
}

// The order of loading matters, as a missing node leaves everything after it without a window. A
// skin without "/edt_code", for example, still gets the phone number field but none of the three
// phone buttons.
void CVerificationDialog::loadPhoneSection()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 root = skinPath();
    // The first missing node ends the section; what was loaded stays.
    try
    {
        loader.loadStatic(this, -1, root + "/st_phone_number", kVerificationPlain,
                          text("dlg.verification.st-phone-number"), *m_stPhoneNumber);
        loader.loadStatic(this, -1, root + "/st_phone_number_info", kVerificationPlain, CStringUtf8(),
                          *m_stPhoneNumberInfo);
        scl::CTRL(m_stPhoneNumberInfo.get())->setToolTip(text("dlg.verification.st-phone-number-info"));
        loader.loadStatic(this, -1, root + "/st_phone_number_info_text", kVerificationHidden,
                          text("dlg.verification.st-phone-number-info-text"), *m_stPhoneNumberInfoText);
        loader.loadStatic(this, -1, root + "/st_code_info_text", kVerificationHidden,
                          text("dlg.verification.st-code-info-text"), *m_stCodeInfoText);
        loader.loadStatic(this, -1, root + "/st_entered_phone_number", kVerificationHidden, CStringUtf8(),
                          *m_stEnteredPhoneNumber);
        // The edit stays hidden until the phone state reply says that the number is not verified
        // yet.
        loader.loadEdit(this, -1, root + "/edt_phone_number", kVerificationHidden, CStringUtf8(),
                        *m_edtPhoneNumber);
        m_edtPhoneNumber->setPlaceholderText(text("dlg.verification.phone-number-edit-placeholder"));
        m_edtPhoneNumber->setMaxLength(kPhoneNumberLength);
        loader.loadEdit(this, -1, root + "/edt_code", kVerificationHidden, CStringUtf8(), *m_edtCode);
        m_edtCode->setPlaceholderText(text("dlg.verification.code-edit-placeholder"));
        m_edtCode->setMaxLength(kCodeLength);
        loader.loadButton(this, kSendCodeId, root + "/btn_send_code", kVerificationPhoneButton,
                          text("dlg.verification.btn-send-code"), *m_btnSendCode);
        // Nothing has been typed yet; editTextChanged enables the button as soon as the number
        // field holds text.
        windowOf(m_btnSendCode)->setEnabled(false);
        loader.loadButton(this, kResendCodeId, root + "/btn_resend_code", kVerificationPhoneButton,
                          text("dlg.verification.btn-resend-code"), *m_btnResendCode);
        loader.loadButton(this, kVerifyCodeId, root + "/btn_verify_code", kVerificationPhoneButton,
                          text("dlg.verification.btn-verify-code"), *m_btnVerifyCode);
        loader.loadStatic(this, -1, root + "/st_phone_number_verified", kVerificationHidden, CStringUtf8(),
                          *m_stPhoneNumberVerified);
        scl::CTRL(m_stPhoneNumberVerified.get())
            ->setToolTip(text("dlg.verification.phone-number-verified-info"));
    }
    catch (const lum::base::xml::EXmlException&)
    {
    }
}

// Sends the two state requests and puts the upload buttons in a disabled state until the
// documents' reply arrives. Any exception on the way is shown and closes the dialog.
void CVerificationDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
        ISupportFormsServices& services = supportFormsServices();
        const CStringUtf8 endpoint = services.endpointUrl("ValidationDocumentsStateURL");
        const CStringUtf8 url = endpoint.empty() ? CStringUtf8() : services.getWebUrl(endpoint);
        cc::CNetworkClient* client = services.networkClient();
        // Without an address or a client no reply will ever come, so the flag is cleared first and
        // showAllUnavailable below reports the failure at once. On the other branch the flag is
        // not cleared until after that call.
        if (url.empty() || !client)
            m_suppressErrors = false;
        else
        {
            // The pointer is kept to recognise the reply. It and the cursor flag are set before
            // executeRequest, so that a completion can be matched and the wait cursor taken back
            // whenever it comes.
            auto* request = new cc::CNetworkRequest(cc::CNetworkRequest::Get, url);
            m_documentsStateRequest = request;
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_overrideCursor = true;
            client->executeRequest(request, this, false);
        }
        showAllUnavailable();
        m_suppressErrors = false;
        // The listener has to be registered before the phone request goes out, since its answer is
        // delivered through webServiceRequestComplete.
        services.addServicesListener(this);
        m_listening = true;
        sendPhoneRequest(kPhoneState, cc::CWebServicesRequestParams());
    }
    catch (const std::exception& e)
    {
        showError(errorText(e), "Kav Poker");
        closeForm(0);
    }
}

// Brings every document to the same neutral state: upload button visible but disabled, both marks
// hidden. It is the starting view as well as the answer to a failure; only the error box depends
// on m_suppressErrors.
void CVerificationDialog::showAllUnavailable()
{
    for (int i = 0; i < kDocuments; ++i)
    {
        showControl(windowOf(m_uploadButtons[i]), true);
        if (windowOf(m_uploadButtons[i])->isWindow())
            windowOf(m_uploadButtons[i])->setEnabled(false);
        showControl(windowOf(m_pendingMarks[i]), false);
        showControl(windowOf(m_approvedMarks[i]), false);
    }
    if (!m_suppressErrors)
        showError(text("dlg.verification.err.service-unavailable"), text("dlg.verification.caption"));
}

// Turns one digit of the server's reply into controls: 0 shows the approved mark, 2 the pending
// mark, 1 and 3 an enabled upload button. Exactly one of the three is shown for each digit from 0
// to 3; the caller rejects larger ones.
void CVerificationDialog::applyDocumentState(int document, unsigned digit)
{
    scl::IWindow* button = windowOf(m_uploadButtons[document]);
    const bool mayUpload = digit == 1 || digit == 3;
    showControl(button, mayUpload);
    if (button->isWindow())
        button->setEnabled(mayUpload);
    showControl(windowOf(m_pendingMarks[document]), digit == 2);
    showControl(windowOf(m_approvedMarks[document]), digit == 0);
}

// Never refuses to close, but first cancels the document requests still running for this dialog.
bool CVerificationDialog::formMayClose()
{
    bool uploading = false;
    for (const auto& entry : m_uploading)
        uploading = uploading || entry.second;
    if (m_documentsStateRequest || uploading)
    {
        // Must precede cancelRequests: a cancelled request may be reported as failed, and the flag
        // keeps that from opening error boxes over a closing dialog.
        m_suppressErrors = true;
        if (cc::CNetworkClient* client = supportFormsServices().networkClient())
            client->cancelRequests(this);
    }
    return true;
}

// Stops service notifications as soon as the form is closed. Clearing m_listening keeps the
// destructor from removing the listener a second time.
void CVerificationDialog::formClosed(int result)
{
    if (m_listening)
        supportFormsServices().removeServicesListener(this);
    m_listening = false;
    gui::CWidgetPokerDialog::formClosed(result);
}

// Upload buttons are recognised by object, which yields the document's index directly; the phone
// buttons are told apart by control id.
void CVerificationDialog::buttonClicked(scl::IButton* button)
{
    for (int i = 0; i < kDocuments; ++i)
        if (button == m_uploadButtons[i].get())
        {
            upload(i);
            return;
        }
    const int id = button ? scl::WIN(button)->ctrlID() : -1;
    if (id == kSendCodeId)
    {
        // The number is put into the confirmation text now, while it is at hand; that text stays
        // hidden until the server accepts the number.
        const CStringUtf8 number = windowOf(m_edtPhoneNumber)->text();
        windowOf(m_stEnteredPhoneNumber)
            ->setText(
                lum::base::formatPlaceholders(text("dlg.verification.st-entered-phone-number"), number));
        cc::CWebServicesRequestParams params;
        params.fields["name"] = "phoneNumber";
        params.fields["value"] = number;
        sendPhoneRequest(kSendNumber, params);
        startResendTimer();
    }
    else if (id == kResendCodeId)
    {
        sendPhoneRequest(kResendCode, cc::CWebServicesRequestParams());
        startResendTimer();
    }
    else if (id == kVerifyCodeId)
    {
        // The code is read before the field is emptied, otherwise an empty code would be sent.
        const CStringUtf8 code = windowOf(m_edtCode)->text();
        windowOf(m_edtCode)->setText(CStringUtf8());
        // Called directly so that the swap from verify to resend button does not depend on setText
        // raising a change event.
        editTextChanged(m_edtCode.get());
        cc::CWebServicesRequestParams params;
        params.fields["code"] = code;
        sendPhoneRequest(kConfirmCode, params);
        if (windowOf(m_edtCode)->isWindow())
            windowOf(m_edtCode)->setFocus();
    }
    else if (button)
        showInformation("Not handled!", scl::WIN(button)->text());
}

// Locks the resend button for kResendDelayMs after a code was requested; onTimerFired unlocks it.
// After a first send the button is still hidden, so it later appears in its locked state.
void CVerificationDialog::startResendTimer()
{
    if (windowOf(m_edtCode)->isWindow())
        windowOf(m_edtCode)->setFocus();
    if (windowOf(m_btnResendCode)->isWindow())
        windowOf(m_btnResendCode)->setEnabled(false);
    setTimer(m_resendTimerId, kResendDelayMs, false);
}

// Lets the user choose a picture, shrinks it, encodes it as JPEG and posts it for the given
// zero-based document. The result arrives in networkRequestComplete.
void CVerificationDialog::upload(int document)
{
    scl::CImage picture;
    const bool chosen = utils::chooseAvatarImage(scl::WIN(m_uploadButtons[document].get()), *this, picture);
    if (!chosen)
        showError(text("dlg.verification.err.wrong-image"), text("dlg.verification.caption"));
    // Ends both the failed choice reported above and a choice that brought no picture, the latter
    // without a message.
    if (picture.isEmpty())
        return;
    try
    {
        QImage image = picture.qPixmap().toImage();
        const QSize size = fittedSize(image.size());
        // The aspect ratio can be ignored here because fittedSize has already kept it; scaling to
        // exactly that size avoids a second rounding.
        if (size != image.size())
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 75);
        // An encoder that wrote nothing leaves the array empty. The exception carries a string id,
        // which the catch block below translates for the warning.
        if (jpeg.isEmpty())
            throw lum::base::ELogicError("res-loader.error.invalid-img-file");
        ISupportFormsServices& services = supportFormsServices();
        const CStringUtf8 url = services.endpointUrl("ValidationDocumentsUploadURL");
        cc::CNetworkClient* client = services.networkClient();
        if (url.empty() || !client)
        {
            showAllUnavailable();
            return;
        }
        auto* request = new cc::CNetworkRequest(cc::CNetworkRequest::Post, url);
        request->addFormDataPart("auth", services.authText());
        request->addFormDataPart("channel", "clients");
        request->addFormDataPart("locale", supportLanguageCode());
        // The server gets the zero-based index, unlike the skin paths and string ids, which count
        // from 1.
        request->addFormDataPart("docnum", CStringUtf8::fromInt32(document));
        request->addFilePart("docimg", jpeg.constData(), jpeg.size(), "thefilename.jpg", "image/jpeg");
        // The entry makes formMayClose cancel this upload if the dialog is closed meanwhile. The
        // upload button is hidden, so the same document cannot be sent twice at once.
        m_uploading[uint32_t(document)] = true;
        showControl(windowOf(m_uploadButtons[document]), false);
        showControl(windowOf(m_progressBackgrounds[document]), true);
        showControl(windowOf(m_progressBars[document]), true);
        request->filePath = CStringUtf8::fromInt32(document);
        // Stored before executeRequest, because progress and completion calls find their document
        // only through this map.
        m_uploadRequests[uint32_t(document)] = request;
        client->executeRequest(request, this, true);
    }
    catch (const std::exception& e)
    {
        showWarning(text(e.what()), text("dlg.messagebox-caption.error"));
    }
}

// Compares addresses only and never reads through the pointer. Returns -1 for a request that is
// not a running upload, which the callers use to ignore it.
int CVerificationDialog::documentOf(const cc::CNetworkRequest* request) const
{
    for (const auto& [document, running] : m_uploadRequests)
        if (running == request)
            return int(document);
    return -1;
}

// The range is set anew with each report, so the bar shows done out of total directly: 300 of 1200
// fills a quarter.
void CVerificationDialog::networkRequestProgress(cc::CNetworkClient* /*client*/,
                                                 const cc::CNetworkRequest* request, int64_t done,
                                                 int64_t total)
{
    const int document = documentOf(request);
    if (document < 0 || !windowOf(m_progressBars[document])->isWindow())
        return;
    scl::IProgressBar& bar = *m_progressBars[document];
    bar.setMinimum(0);
    bar.setMaximum(int(total));
    bar.setValue(int(done));
}

// Judges an upload by the text of its reply: "ok:0:success" in any letter case, or a plain number
// from 0 to 3. "2" passes, while "4", "+1" or an error id fails.
bool CVerificationDialog::isRequestSucceeded(cc::CNetworkClient* /*client*/,
                                             const cc::CNetworkRequest* request, const CStringUtf8& reply)
{
    if (documentOf(request) < 0)
        return false;
    if (QString::fromUtf8(reply.c_str(), int(reply.size())).toLower() == QLatin1String("ok:0:success"))
        return true;
    unsigned value = 0;
    return parseUnsigned(reply, value) && value < 4;
}

void CVerificationDialog::networkRequestComplete(cc::CNetworkClient* /*client*/,
                                                 const cc::CNetworkRequest* request, bool success,
                                                 const CStringUtf8& reply)
{
    // The null test matters, as m_documentsStateRequest is null when no state request is running
    // and would otherwise equal a null request.
    if (request && request == m_documentsStateRequest)
    {
        m_documentsStateRequest = nullptr;
        // Qt keeps override cursors on a stack, so the one set in InitDialog is restored exactly
        // once; clearing the flag stops the destructor from popping another.
        if (m_overrideCursor)
            QGuiApplication::restoreOverrideCursor();
        m_overrideCursor = false;
        // The reply must hold one digit for each document and nothing more; even a trailing line
        // break makes it invalid.
        if (!success || reply.size() != size_t(kDocuments))
        {
            showAllUnavailable();
            return;
        }
        for (int i = 0; i < kDocuments; ++i)
        {
            unsigned digit = 0;
            // Digits are applied as they are read, so a bad one may follow good ones.
            // showAllUnavailable then resets every document, and no half-applied state remains.
            if (!parseUnsigned(CStringUtf8(reply.c_str() + i, 1), digit) || digit > 3)
            {
                showAllUnavailable();
                return;
            }
            applyDocumentState(i, digit);
        }
        return;
    }
    const int document = documentOf(request);
    if (document < 0)
        return;
    // The entry is erased once its document is known: a later request could be allocated at the
    // same address and must not match an old one.
    m_uploading[uint32_t(document)] = false;
    m_uploadRequests.erase(uint32_t(document));
    showControl(windowOf(m_progressBackgrounds[document]), false);
    showControl(windowOf(m_progressBars[document]), false);
    if (success)
    {
        // The upload button, hidden when the upload began, stays hidden, since the document now
        // waits for approval.
        showControl(windowOf(m_pendingMarks[document]), true);
        return;
    }
    // A failed reply is looked up as a string id for the message. The upload button returns either
    // way, so the user can try again.
    if (!m_suppressErrors)
        showError(plainBoxText(text(reply.c_str())), text("dlg.verification.caption"));
    showControl(windowOf(m_uploadButtons[document]), true);
}

// --- the phone number ------------------------------------------------------------------------

void CVerificationDialog::sendPhoneRequest(int type, const cc::CWebServicesRequestParams& params)
{
    // A request id of 0 means that the request was not started, and its error is shown at once.
    // Otherwise the id replaces the previous one, so only the latest phone request counts as
    // pending.
    const cc::CWebServicesRequestResult result = supportFormsServices().executeServicesRequest(type, params);
    if (result.requestId != 0)
        m_pendingWebRequestId = result.requestId;
    else
        showError(result.error, text("dlg.verification.caption"));
}

// Keeps the phone buttons in step with the text. For the code field, resend and verify take turns:
// an empty field offers resend, any text offers verify.
void CVerificationDialog::editTextChanged(scl::IEdit* edit)
{
    if (edit == m_edtPhoneNumber.get())
    {
        if (windowOf(m_btnSendCode)->isWindow())
            windowOf(m_btnSendCode)->setEnabled(!scl::WIN(edit)->text().empty());
    }
    else if (edit == m_edtCode.get())
    {
        const CStringUtf8 code = scl::WIN(edit)->text();
        showControl(windowOf(m_btnResendCode), code.empty());
        showControl(windowOf(m_btnVerifyCode), !code.empty());
        // Verify is visible from the first character but can be pressed only with the full code: 5
        // characters leave it disabled, 6 enable it.
        if (windowOf(m_btnVerifyCode)->isWindow())
            windowOf(m_btnVerifyCode)->setEnabled(characterCount(code) == kCodeLength);
    }
}

// The hint about the number's format of entry is shown only while the number field has the focus;
// editFocusOut hides it again.
void CVerificationDialog::editFocusIn(scl::IEdit* edit)
{
    if (edit == m_edtPhoneNumber.get())
        showControl(windowOf(m_stPhoneNumberInfoText), true);
}

void CVerificationDialog::editFocusOut(scl::IEdit* edit)
{
    if (edit == m_edtPhoneNumber.get())
        showControl(windowOf(m_stPhoneNumberInfoText), false);
}

// Ends one of two locks: the wait before another code may be requested, or the ban on entering
// codes after too many attempts. The base class gets every timer, including these two.
void CVerificationDialog::onTimerFired(scl::CTimer* timer)
{
    if (timer->id() == m_resendTimerId && windowOf(m_btnResendCode)->isWindow())
        windowOf(m_btnResendCode)->setEnabled(true);
    else if (timer->id() == m_codeEditTimerId && windowOf(m_edtCode)->isWindow())
        windowOf(m_edtCode)->setEnabled(true);
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

void CVerificationDialog::webServiceRequestStarted(cc::CWebServicesRequestor* /*requestor*/, int type,
                                                   int requestId)
{
    // Shows the busy cursor for the steps the user starts, not for the state query made on
    // opening. The range test needs the phone request types to be numbered in sequence.
    if (type >= kSendNumber && type <= kConfirmCode && requestId == m_pendingWebRequestId && isWindow())
        scl::WIN(this)->setCursor(QCursor(Qt::BusyCursor));
}

// Moves the phone section from step to step: state known, number accepted, code confirmed. Other
// services' replies are dropped by type. A successful resend changes no control beyond the cursor.
void CVerificationDialog::webServiceRequestComplete(cc::CWebServicesRequestor* /*requestor*/, int type,
                                                    int requestId, bool succeeded,
                                                    const cc::CWebServicesDataItem& result)
{
    if (type < kPhoneState || type > kConfirmCode)
        return;
    // An outdated answer to a sent number must not advance the dialog; it returns before the
    // pending id and the cursor are touched.
    if (type == kSendNumber && requestId != m_pendingWebRequestId)
        return;
    m_pendingWebRequestId = 0;
    if (isWindow())
        scl::WIN(this)->unsetCursor();
    const cc::CWebServicesDataItem& data = result.item("data");
    if (!succeeded)
    {
        phoneRequestFailed(type, data);
        return;
    }
    // Only the exact text "true" counts as verified; a missing or different value leads to the
    // entry of a number.
    if (type == kPhoneState)
    {
        if (data.itemValue("phoneNumberVerified") == "true")
            showControl(windowOf(m_stPhoneNumberVerified), true);
        else
        {
            showControl(windowOf(m_edtPhoneNumber), true);
            showControl(windowOf(m_btnSendCode), true);
        }
    }
    else if (type == kSendNumber)
    {
        // Swaps number entry for code entry. Resend is shown rather than verify because the code
        // field is still empty, the same rule as in editTextChanged.
        showControl(windowOf(m_edtPhoneNumber), false);
        showControl(windowOf(m_edtCode), true);
        showControl(windowOf(m_btnSendCode), false);
        showControl(windowOf(m_btnResendCode), true);
        showControl(windowOf(m_stPhoneNumberInfoText), false);
        showControl(windowOf(m_stCodeInfoText), true);
        showControl(windowOf(m_stEnteredPhoneNumber), true);
    }
    else if (type == kConfirmCode)
    {
        // The number is confirmed, so all controls for entering it or a code disappear and only
        // the verified mark stays.
        showControl(windowOf(m_stPhoneNumberVerified), true);
        for (scl::IWindow* window :
             {windowOf(m_stPhoneNumberInfoText), windowOf(m_stCodeInfoText), windowOf(m_stEnteredPhoneNumber),
              windowOf(m_edtPhoneNumber), windowOf(m_edtCode), windowOf(m_btnSendCode),
              windowOf(m_btnResendCode), windowOf(m_btnVerifyCode)})
            showControl(window, false);
        showInformation(text("dlg.verification.msg.correct-code"), text("dlg.verification.caption"));
    }
}

// Chooses the message by which keys the error data contains, not by their values. A failed state
// query matches no branch and stays silent.
void CVerificationDialog::phoneRequestFailed(int type, const cc::CWebServicesDataItem& data)
{
    const CStringUtf8 caption = text("dlg.verification.caption");
    const auto has = [&](const char* key) { return data.items.count(key) != 0; };
    if (type == kSendNumber)
        showError(text("dlg.verification.err.send-code-unknown-error"), caption);
    else if (type == kResendCode)
        showError(text(has("already_confirmed") ? "dlg.verification.err.resend-code-already-confirmed-error"
                       : has("timeout")         ? "dlg.verification.err.resend-code-timeout-error"
                                                : "dlg.verification.err.resend-code-unknown-error"),
                  caption);
    else if (type == kConfirmCode)
    {
        // The first matching reason wins: wrong code, then expired code, then too many attempts.
        // The last one is kept in a variable because it alone can lock the code field.
        const bool exceeded = !has("not_match") && !has("expired") && has("attempts_exceeded");
        showError(text(has("not_match") ? "dlg.verification.err.verify-code-wrong-code-error"
                       : has("expired") ? "dlg.verification.err.verify-code-code-expired-error"
                       : exceeded       ? "dlg.verification.err.verify-code-number-of-attempts-exceeded-error"
                                        : "dlg.verification.err.verify-code-unknown-error"),
                  caption);
        if (exceeded && has("timeout"))
        {
            const CStringUtf8 until = data.itemValue("timeout");
            try
            {
                // The room names the moment when the lock ends, which is compared with the current
                // UTC time. A difference of 90 disables the field for 90000 ms; zero or less means
                // the lock is over and nothing is disabled.
                const int64_t seconds =
                    lum::base::timeDiff(until, lum::base::utcNowAsString(supportFormsServices().clock()));
                if (seconds > 0 && windowOf(m_edtCode)->isWindow())
                {
                    windowOf(m_edtCode)->setEnabled(false);
                    setTimer(m_codeEditTimerId, int(seconds * 1000), false);
                }
            }
            catch (const std::exception&)
            {
                // An unreadable time is only logged: the field stays usable, and the message above
                // has already been shown.
                LUM_LOG_WARN(s_verificationLogger, "The room's lock of the code is no date-time: " + until);
            }
        }
        // Whatever the reason, the way on is a new code, so resend takes the place of verify.
        showControl(windowOf(m_btnVerifyCode), false);
        showControl(windowOf(m_btnResendCode), true);
    }
}

} // namespace Poker::forms
