/*
 * Gathers button clicks, moves of the selection frame and the progress and end of a network
 * request in one dialog object, which implements the three listener interfaces itself. The state
 * they work on sits in the members at the end: the source picture, two flags and the child
 * controls, which the dialog owns. The public getters lend those controls out, so what they return
 * must not outlive the dialog.
 */
#pragma once

#include "clientcore/net/cnetworkrequest.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/base/sclimage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cselectionarea.h"

#include <QByteArray>

#include <memory>

// A forward declaration is enough here because QImage is just the return type of a declared
// method; code that defines or calls selectedImage() has to include the full header.
class QImage;

namespace Poker::forms
{

// The native avatar manager: a picture chosen from disk, a part of it selected with a frame,
// previewed as on a seat and posted to "AvatarManagementURL".
class CAvatarManagerDialog : public gui::CWidgetPokerDialog,
                             public scl::IButtonEvents,
                             public scl::ISelectionAreaEvents,
                             public cc::INetworkClientEvents
{
public:
    static constexpr int kChooseId = 12000;
    static constexpr int kUploadId = 12001;
    static constexpr int kMaxSide = 640;

    // The initial picture may be null; the fourth argument is not used.
    CAvatarManagerDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                         const scl::CImage* initial, void* unused = nullptr);
    ~CAvatarManagerDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/avatar_mngr"; }
    // Derived from skinPath(), so renaming the skin node, or overriding skinPath() in a subclass,
    // changes the placement key along with it.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    bool formMayClose() override;
    void buttonClicked(scl::IButton* button) override;
    void selectionAreaChanged(scl::CSelectionArea* area) override;
    void networkRequestProgress(cc::CNetworkClient* client, const cc::CNetworkRequest* request, int64_t done,
                                int64_t total) override;
    void networkRequestComplete(cc::CNetworkClient* client, const cc::CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;

    // --- for the tests
    const scl::CImage& sourceImage() const { return m_source; }
    bool isUploading() const { return m_uploading; }
    scl::IButton& uploadButton() const { return *m_btnUpload; }
    scl::IButton& chooseButton() const { return *m_btnChoose; }
    scl::IButton& closeButton() const { return *m_btnClose; }
    scl::IStatic& picture() const { return *m_picture; }
    scl::IStatic& avatarPreview() const { return *m_avatarPreview; }
    // A pointer, unlike the reference getters above, so callers can test for a missing selection;
    // the dialog keeps ownership.
    scl::CSelectionArea* selectionArea() const { return m_selection.get(); }
    // The selection in the picture's image pixels.
    scl::CPosition selectedImageRect() const;

private:
    bool showImage(scl::CImage image);
    void refreshPreview();
    QImage selectedImage() const;
    lum::base::CStringUtf8 text(const char* id) const;

    scl::CImage m_source;
    bool m_uploading = false;
    bool m_overrideCursor = false;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::unique_ptr<scl::IButton> m_btnChoose;
    std::unique_ptr<scl::IButton> m_btnUpload;
    std::unique_ptr<scl::IStatic> m_info;
    std::unique_ptr<scl::IStatic> m_picture;
    std::unique_ptr<scl::IStatic> m_progressBackground;
    std::unique_ptr<scl::IProgressBar> m_progressBar;
    // Declared after m_picture: members are destroyed in reverse order, so unless reset earlier
    // the selection goes before the picture control.
    std::unique_ptr<scl::CSelectionArea> m_selection;
    std::unique_ptr<scl::IStatic> m_seatPreview;
    std::unique_ptr<scl::IStatic> m_avatarPreview;
    std::unique_ptr<scl::IStatic> m_avatarMask;
};

} // namespace Poker::forms
