/*
 * Declares a modal dialog with two independent jobs: uploading pictures for up to four identity
 * documents and confirming a phone number by code. Document requests report through the network
 * client callbacks and are recognised by their request pointer. Phone requests report through the
 * web services callbacks and carry a type and a request id. The answers arrive later than the
 * click that caused them, so the members keep what is in flight between the two. One timer handler
 * serves both timers, which are told apart by id.
 */
#pragma once

#include "clientcore/net/cnetworkrequest.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "clientcore/web/iwebservicesrequestorevents.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"

#include <map>
#include <memory>
#include <vector>

class QImage;

namespace Poker::forms
{

// The player's identity documents (state, picture uploads with progress) and the confirmation of
// the phone number by a code the room sends.
class CVerificationDialog : public gui::CWidgetPokerDialog,
                            public scl::IButtonEvents,
                            public scl::IEditEvents,
                            public cc::INetworkClientEvents,
                            public cc::IWebServicesRequestorEvents
{
public:
    // Number of document slots. Methods that take a document expect an index from 0 to 3.
    static constexpr int kDocuments = 4;
    // With one id per document the upload buttons take 12000 to 12003. Ids up to 12005 are free
    // before kSendCodeId, so more than six documents would collide with the code buttons.
    static constexpr int kFirstUploadId = 12000;
    static constexpr int kSendCodeId = 12006;
    static constexpr int kResendCodeId = 12007;
    static constexpr int kVerifyCodeId = 12008;
    static constexpr int kMaxPictureSide = 2000;
    // In milliseconds: 60000 is one minute.
    static constexpr int kResendDelayMs = 60000;
    // Web API request types of the phone confirmation.
    static constexpr int kPhoneState = 7;
    // The types 7 to 10 are what sendPhoneRequest and phoneRequestFailed take, and the requestor's
    // callbacks carry a type as well, so one answer handler can tell the steps apart.
    static constexpr int kSendNumber = 8;
    static constexpr int kResendCode = 9;
    static constexpr int kConfirmCode = 10;

    CVerificationDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CVerificationDialog() override;

    // Runs the dialog modally over the owner's form.
    static void runModal(scl::IForm* owner);
    // The picture's size after the 2000 by 2000 limit.
    static QSize fittedSize(const QSize& size);

    lum::base::CStringUtf8 skinPath() const override { return "/verification"; }
    // Same text as the skin path, so renaming the skin node changes the placement key with it.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void buttonClicked(scl::IButton* button) override;
    void editTextChanged(scl::IEdit* edit) override;
    void editFocusIn(scl::IEdit* edit) override;
    void editFocusOut(scl::IEdit* edit) override;
    // Receives the ticks of every timer of the dialog and has to look at the timer's id to know
    // which one fired.
    void onTimerFired(scl::CTimer* timer) override;

    void networkRequestProgress(cc::CNetworkClient* client, const cc::CNetworkRequest* request, int64_t done,
                                int64_t total) override;
    bool isRequestSucceeded(cc::CNetworkClient* client, const cc::CNetworkRequest* request,
                            const lum::base::CStringUtf8& text) override;
    void networkRequestComplete(cc::CNetworkClient* client, const cc::CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;
    void webServiceRequestStarted(cc::CWebServicesRequestor* requestor, int type, int requestId) override;
    // The request id allows an answer to be matched with m_pendingWebRequestId; the type alone
    // can't tell two requests of the same kind apart.
    void webServiceRequestComplete(cc::CWebServicesRequestor* requestor, int type, int requestId,
                                   bool succeeded, const cc::CWebServicesDataItem& result) override;

    // --- for the tests
    scl::IButton& uploadButton(int document) const { return *m_uploadButtons[document]; }
    // The accessors by document index the vectors without a range check and dereference the entry,
    // so the index must be below the vector's size and the control must already exist.
    scl::IStatic& pendingMark(int document) const { return *m_pendingMarks[document]; }
    scl::IStatic& approvedMark(int document) const { return *m_approvedMarks[document]; }
    scl::IProgressBar& progressBar(int document) const { return *m_progressBars[document]; }
    scl::IStatic& progressBackground(int document) const { return *m_progressBackgrounds[document]; }
    bool isUploading(int document) const;
    // The pointer doubles as the flag: the check counts as running until the member is null again.
    bool isCheckingDocuments() const { return m_documentsStateRequest != nullptr; }
    int pendingWebRequestId() const { return m_pendingWebRequestId; }
    // The accessors of single controls dereference their pointer and need the control to have been
    // created.
    scl::IEdit& phoneEdit() const { return *m_edtPhoneNumber; }
    scl::IEdit& codeEdit() const { return *m_edtCode; }
    scl::IButton& sendCodeButton() const { return *m_btnSendCode; }
    scl::IButton& resendCodeButton() const { return *m_btnResendCode; }
    scl::IButton& verifyCodeButton() const { return *m_btnVerifyCode; }
    scl::IStatic& phoneVerified() const { return *m_stPhoneNumberVerified; }
    scl::IStatic& codeInfoText() const { return *m_stCodeInfoText; }
    scl::IStatic& enteredPhoneNumber() const { return *m_stEnteredPhoneNumber; }
    scl::IStatic& phoneInfoText() const { return *m_stPhoneNumberInfoText; }

private:
    void loadPhoneSection();
    void showAllUnavailable();
    void applyDocumentState(int document, unsigned digit);
    void upload(int document);
    void sendPhoneRequest(int type, const cc::CWebServicesRequestParams& params);
    void startResendTimer();
    void phoneRequestFailed(int type, const cc::CWebServicesDataItem& data);
    lum::base::CStringUtf8 text(const char* id) const;
    // The network callbacks hand over just the request, so this leads from it back to the document
    // whose controls must change.
    int documentOf(const cc::CNetworkRequest* request) const;

    // Not owned. Null while no query for the documents' state is running.
    const cc::CNetworkRequest* m_documentsStateRequest = nullptr;
    // Not owned either: erasing an entry forgets the request but does not free it.
    std::map<uint32_t, const cc::CNetworkRequest*> m_uploadRequests;
    std::map<uint32_t, bool> m_uploading;
    bool m_suppressErrors = true;
    // 0 stands for no request, which is also the id executeServicesRequest returns when there is
    // no requestor.
    int m_pendingWebRequestId = 0;
    bool m_listening = false;
    bool m_overrideCursor = false;
    // The dialog owns its controls from here on. As members they are destroyed before the base
    // dialog, in reverse order of declaration.
    std::unique_ptr<scl::IButton> m_btnClose;
    std::unique_ptr<scl::IStatic> m_stDocuments;
    std::vector<std::unique_ptr<scl::IStatic>> m_documentInfos;
    std::vector<std::unique_ptr<scl::IStatic>> m_documentNames;
    std::vector<std::unique_ptr<scl::IStatic>> m_infos;
    std::unique_ptr<scl::IStatic> m_stPhoneNumber;
    std::unique_ptr<scl::IStatic> m_stPhoneNumberInfo;
    std::unique_ptr<scl::IStatic> m_stPhoneNumberInfoText;
    std::unique_ptr<scl::IStatic> m_stCodeInfoText;
    std::unique_ptr<scl::IStatic> m_stEnteredPhoneNumber;
    std::unique_ptr<scl::IEdit> m_edtPhoneNumber;
    std::unique_ptr<scl::IEdit> m_edtCode;
    std::unique_ptr<scl::IButton> m_btnSendCode;
    std::unique_ptr<scl::IButton> m_btnResendCode;
    std::unique_ptr<scl::IButton> m_btnVerifyCode;
    std::unique_ptr<scl::IStatic> m_stPhoneNumberVerified;
    // This vector and the four after it run in parallel: the same index means the same document in
    // each, so they must be filled to equal length.
    std::vector<std::unique_ptr<scl::IButton>> m_uploadButtons;
    std::vector<std::unique_ptr<scl::IStatic>> m_progressBackgrounds;
    std::vector<std::unique_ptr<scl::IProgressBar>> m_progressBars;
    std::vector<std::unique_ptr<scl::IStatic>> m_pendingMarks;
    std::vector<std::unique_ptr<scl::IStatic>> m_approvedMarks;
    // The two timer ids must differ, since onTimerFired serves both.
    int m_resendTimerId = 1;
    int m_codeEditTimerId = 2;
};

} // namespace Poker::forms
