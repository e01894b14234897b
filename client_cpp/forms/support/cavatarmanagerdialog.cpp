/*
 * Lets the player choose a picture, cut out a part of it and upload that part as an avatar. The
 * picture comes from the constructor, the avatar cache or a file, and showImage is the one way it
 * reaches the screen. The selection frame is mapped back to picture pixels by selectedImageRect,
 * and both the preview and the upload use that same cut. An upload puts the dialog into a busy
 * state that networkRequestComplete undoes, whether the request succeeded, failed or could not be
 * sent.
 */
#include "forms/support/cavatarmanagerdialog.h"

#include "clientcore/net/cnetworkclient.h"
#include "forms/formskin.h"
#include "forms/support/supportformsservices.h"
#include "forms/support/supportskin.h"
#include "lum/base/eexception.h"
#include "lum/xml/cxmlelem.h"
#include "utils/widgetutils.h"

#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kAvatarHidden = 0x40;

// Parts of the skin are optional, so a control may have no window to show.
void showIfWindow(scl::IWindow* window, bool show)
{
    if (window->isWindow())
        window->showWindow(show);
}

// Yields an empty array when the image cannot be encoded, for example a null image; the caller
// checks for that.
QByteArray jpegOf(const QImage& image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 75);
    return jpeg;
}

} // namespace

CAvatarManagerDialog::CAvatarManagerDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                           const scl::CImage* initial, void* /*unused*/)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true),
      m_btnClose(scl::IButton::createInstance(0, this)), m_btnChoose(scl::IButton::createInstance(0, this)),
      m_btnUpload(scl::IButton::createInstance(0, this)), m_info(scl::IStatic::createInstance(0, nullptr)),
      m_picture(scl::IStatic::createInstance(0, nullptr)),
      m_progressBackground(scl::IStatic::createInstance(0, nullptr)),
      m_progressBar(scl::IProgressBar::createInstance(0, 0)),
      m_seatPreview(scl::IStatic::createInstance(0, nullptr)),
      m_avatarPreview(scl::IStatic::createInstance(0, nullptr)),
      m_avatarMask(scl::IStatic::createInstance(0, nullptr))
{
    // Copied, so the caller's image need not outlive the constructor. A null leaves m_source
    // empty, and InitDialog then looks for the cached avatar.
    if (initial)
        m_source = *initial;
    // The picture is scaled alike in both directions, which is what lets selectedImageRect work
    // with a single ratio.
    m_picture->setKeepAspect(true);
}

CAvatarManagerDialog::~CAvatarManagerDialog()
{
    // The override cursor belongs to the whole application, so a dialog destroyed in the middle of
    // an upload would leave the busy cursor behind.
    if (m_overrideCursor)
        QGuiApplication::restoreOverrideCursor();
    // The selection area is a child of this dialog and lies over the picture, so it goes before
    // their windows.
    m_selection.reset();
    destroyWindow();
}

gui::CResLoader& CAvatarManagerDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CAvatarManagerDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CAvatarManagerDialog::text(const char* id) const
{
    return gui::CSkinLS::getText(id);
}

void CAvatarManagerDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(text("dlg.avatar-mngr.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 root = skinPath();
    loader.loadButton(this, kChooseId, root + "/btn_load_file", kSupportButtonStyle,
                      text("dlg.avatar-mngr.btn-choose"), *m_btnChoose);
    loader.loadButton(this, kUploadId, root + "/btn_post_image", kSupportButtonStyle,
                      text("dlg.avatar-mngr.btn-upload"), *m_btnUpload);
    loader.loadStatic(this, 12002, root + "/label_info", 0, text("dlg.avatar-mngr.lbl-info"), *m_info);
    loader.loadStatic(this, 12003, root + "/picture", 0, CStringUtf8(), *m_picture);
    // The progress display is optional. Its background makes no sense alone, so the flag records
    // that it was loaded, and it is destroyed again when the bar's node fails to load.
    bool background = false;
    try
    {
        loader.loadStatic(this, -1, root + "/label-progressbkgnd", kAvatarHidden, CStringUtf8(),
                          *m_progressBackground);
        background = true;
    }
    catch (const lum::base::xml::EXmlException&)
    {
    }
    try
    {
        loader.loadProgressBar(this, -1, root + "/progress-bar", kAvatarHidden, *m_progressBar);
        m_progressBar->setTextVisible(false);
    }
    catch (const lum::base::xml::EXmlException&)
    {
        if (background)
            scl::WIN(m_progressBackground.get())->destroyWindow();
    }
    loader.loadButton(this, 0, root + "/btn_cancel", kSupportButtonStyle, text("common-string.button.close"),
                      *m_btnClose);
    loader.loadStatic(this, 12004, root + "/st-seat-preview", 0, CStringUtf8(), *m_seatPreview);
    loader.loadStatic(this, 12005, root + "/st-avatar-preview", 0, CStringUtf8(), *m_avatarPreview);
    loader.loadStatic(this, -1, root + "/st-avatar-mask", kAvatarHidden, CStringUtf8(), *m_avatarMask);
    // The mask is not meant to be seen; refreshPreview takes its picture to shape the avatar
    // preview.
    scl::WIN(m_avatarMask.get())->showWindow(false);
    // Made at the first load only, so a reload of the skin keeps the same frame object.
    if (!m_selection)
    {
        m_selection = std::make_unique<scl::CSelectionArea>(scl::CTRL(m_picture.get()), this);
        m_selection->create(this, CStringUtf8(), scl::CFont(), 0, -1);
        scl::WIN(m_selection.get())->setFocus();
        // The seat's avatar gives the frame its size.
        for (const char* node : {"/mainlobby/player-avatar", "/user-info-panel/player-avatar"})
        {
            scl::CPosition place;
            // The first node that exists and has a position decides. When neither does, the frame
            // keeps the minimum size it was created with.
            if (loader.hasNode(node) && loader.getPosition(node, place, "pos"))
            {
                m_selection->setMinimumSelectionSize(scl::CSize(place.width, place.height));
                break;
            }
        }
    }
}

void CAvatarManagerDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        // A dialog that could not be built tells the player why and closes; the rest would work on
        // controls that may be missing.
        showError(errorText(e), "Kav Poker");
        closeForm(0);
        return;
    }
    ISupportFormsServices& services = supportFormsServices();
    bool shown = false;
    // A picture given to the constructor takes precedence over the cached avatar. Avatar id 0
    // means there is none, so no path is asked for.
    if (m_source.isEmpty())
    {
        const uint32_t avatar = services.avatarId();
        const CStringUtf8 path = avatar != 0 ? services.avatarCachePath(avatar) : CStringUtf8();
        if (!path.empty() && m_source.load(path))
            shown = showImage(m_source);
    }
    else
        shown = showImage(m_source);
    // Upload is possible only while a picture is shown.
    scl::WIN(m_btnUpload.get())->setEnabled(shown);
}

// Takes its own copy, because fitImage changes the image to fit a square of kMaxSide. On false
// nothing has been replaced: the former picture and m_source stay.
bool CAvatarManagerDialog::showImage(scl::CImage image)
{
    utils::fitImage(image, scl::CSize(kMaxSide, kMaxSide));
    if (image.isEmpty() || !scl::WIN(m_picture.get())->isWindow())
        return false;
    m_source = image;
    m_picture->images().loadImage(image, 1, 1);
    m_picture->updateStateImage();
    // The old frame was drawn for the old picture, so it is reset before the preview is cut from
    // the new one.
    if (m_selection && scl::WIN(m_selection.get())->isWindow())
        m_selection->resetSelection();
    refreshPreview();
    return true;
}

// Converts the frame from screen units to pixels of the picture. With a picture 400 wide drawn 200
// wide the ratio is 2; if the area and the drawn picture both start at 10, a frame at x 30 and 50
// wide becomes x 60 and width 100. An empty rectangle means there is no usable selection.
scl::CPosition CAvatarManagerDialog::selectedImageRect() const
{
    if (m_picture->images().isEmpty() || !m_selection || !scl::WIN(m_selection.get())->isWindow())
        return scl::CPosition();
    const scl::CImage& image = m_picture->images().cell(0, 0);
    const scl::CPosition drawn = m_picture->imageRectInParent();
    // The width is the divisor of the ratio below.
    if (drawn.width <= 0)
        return scl::CPosition();
    const scl::CPosition area = scl::WIN(m_selection.get())->windowRect();
    const scl::CPosition selected = m_selection->selection();
    const double ratio = double(image.width()) / drawn.width;
    // The frame is relative to the selection area and the picture may be drawn with a margin, so
    // both origins enter before scaling.
    return scl::CPosition(int(std::lround((area.left() + selected.x - drawn.left()) * ratio)),
                          int(std::lround((area.top() + selected.y - drawn.top()) * ratio)),
                          int(std::lround(selected.width * ratio)),
                          int(std::lround(selected.height * ratio)));
}

QImage CAvatarManagerDialog::selectedImage() const
{
    if (m_picture->images().isEmpty())
        return QImage();
    const QImage image = m_picture->images().cell(0, 0).qPixmap().toImage();
    const scl::CPosition rect = selectedImageRect();
    // Without a usable selection the whole picture counts as selected.
    if (rect.width <= 0 || rect.height <= 0)
        return image;
    return image.copy(rect.x, rect.y, rect.width, rect.height);
}

void CAvatarManagerDialog::refreshPreview()
{
    if (m_picture->images().isEmpty() || !scl::WIN(m_avatarPreview.get())->isWindow())
        return;
    const scl::CPosition client = scl::WIN(m_avatarPreview.get())->clientRect();
    // Qt gives a null image for a size of zero, hence at least 1 in each direction. The aspect
    // ratio is ignored so that the cut fills the preview completely.
    QImage cut = selectedImage().scaled(std::max(1, client.width), std::max(1, client.height),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scl::CImage preview;
    preview.setPixmap(QPixmap::fromImage(cut));
    // The mask is applied to the preview alone; the upload sends the unmasked cut.
    if (!m_avatarMask->images().isEmpty() && !m_avatarMask->images().cell(0, 0).isEmpty())
    {
        scl::CImage masked;
        scl::CImage mask = m_avatarMask->images().cell(0, 0);
        preview.applyMask(mask, masked);
        preview = masked;
    }
    m_avatarPreview->images().loadImage(preview, 1, 1);
    m_avatarPreview->updateStateImage();
}

void CAvatarManagerDialog::selectionAreaChanged(scl::CSelectionArea* /*area*/)
{
    refreshPreview();
}

void CAvatarManagerDialog::buttonClicked(scl::IButton* button)
{
    if (button == m_btnClose.get())
    {
        // Like its siblings: Close rejects, an upload cancelled first.
        closeDialog(0);
        return;
    }
    if (button == m_btnChoose.get())
    {
        scl::CImage image;
        // There are three outcomes: false is an unusable file and shows an error, true with an
        // empty image changes nothing, and true with an image shows it and sets the upload button
        // by the result.
        const bool chosen = utils::chooseAvatarImage(isWindow() ? this : nullptr, *this, image);
        if (!chosen)
            showError(text("dlg.avatar-mngr.err.wrong-image"), text("dlg.messagebox-caption.error"));
        else if (!image.isEmpty())
            scl::WIN(m_btnUpload.get())->setEnabled(showImage(image));
        return;
    }
    if (button != m_btnUpload.get())
        return;
    if (m_picture->images().isEmpty())
    {
        showError(text("dlg.avatar-mngr.err.wrong-image"), text("dlg.messagebox-caption.error"));
        return;
    }
    QByteArray jpeg;
    try
    {
        jpeg = jpegOf(selectedImage());
        // The exception carries a text id, which the handler below looks up, so a failed encoding
        // is reported in the same way as an exception from cutting the picture.
        if (jpeg.isEmpty())
            throw lum::base::ELogicError("res-loader.error.invalid-img-file");
    }
    catch (const std::exception& e)
    {
        showWarning(text(e.what()), text("dlg.messagebox-caption.error"));
        return;
    }
    ISupportFormsServices& services = supportFormsServices();
    // Owned by this method until executeRequest takes it; without a client it is deleted here.
    auto* request =
        new cc::CNetworkRequest(cc::CNetworkRequest::Post, services.endpointUrl("AvatarManagementURL"));
    request->addFormDataPart("locale", supportLanguageCode());
    request->addFormDataPart("auth", services.authText());
    request->addFormDataPart("channel", "clients");
    request->addFilePart("avatarimg", jpeg.constData(), jpeg.size(), "thefilename.jpg", "image/jpeg");
    // Set before the request starts, since formMayClose relies on it to know that there is
    // something to cancel.
    m_uploading = true;
    scl::WIN(m_btnUpload.get())->setEnabled(false);
    showIfWindow(scl::WIN(m_progressBackground.get()), true);
    showIfWindow(scl::WIN(m_progressBar.get()), true);
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    // Override cursors are stacked in Qt, so each one set needs exactly one restore; the flag
    // keeps the completion and the destructor from both doing it.
    m_overrideCursor = true;
    // The new avatar is fetched again later.
    if (services.isLoggedIn() && services.avatarId() != 0)
    {
        const CStringUtf8 cached = services.avatarCachePath(services.avatarId());
        if (!cached.empty())
            QFile::remove(QString::fromUtf8(cached.c_str()));
    }
    cc::CNetworkClient* client = services.networkClient();
    if (!client)
    {
        delete request;
        // Takes the normal way of completion, which ends the busy state and shows the message,
        // with a text id in the place of the server's reply.
        networkRequestComplete(nullptr, nullptr, false, "error-message.operation-failed");
        return;
    }
    client->executeRequest(request, this, true);
}

void CAvatarManagerDialog::networkRequestProgress(cc::CNetworkClient* /*client*/,
                                                  const cc::CNetworkRequest* /*request*/, int64_t done,
                                                  int64_t total)
{
    if (!scl::WIN(m_progressBar.get())->isWindow())
        return;
    // The range is set before the value, so the value is judged against the present total.
    m_progressBar->setMinimum(0);
    m_progressBar->setMaximum(int(total));
    m_progressBar->setValue(int(done));
}

// Also called directly by buttonClicked with null for the client and the request, so neither may
// be used here.
void CAvatarManagerDialog::networkRequestComplete(cc::CNetworkClient* /*client*/,
                                                  const cc::CNetworkRequest* /*request*/, bool success,
                                                  const CStringUtf8& reply)
{
    m_uploading = false;
    // The answer can arrive when the controls no longer have windows.
    if (scl::WIN(m_btnUpload.get())->isWindow())
        scl::WIN(m_btnUpload.get())->setEnabled(true);
    showIfWindow(scl::WIN(m_progressBackground.get()), false);
    showIfWindow(scl::WIN(m_progressBar.get()), false);
    if (m_overrideCursor)
        QGuiApplication::restoreOverrideCursor();
    // Cleared so that the destructor does not restore a second time and remove a cursor set by
    // someone else.
    m_overrideCursor = false;
    ISupportFormsServices& services = supportFormsServices();
    // Done after a failure as well, because the cached file was removed before the upload began
    // and has to be fetched again either way.
    if (services.isLoggedIn() && services.avatarId() != 0)
        services.queueAvatarRequested(services.avatarId());
    if (success)
        showInformation(text("dlg.avatar-mngr.success-sending"), text("dlg.avatar-mngr.caption"),
                        emptyCallback);
    else
        showNativeMessageBox(scl::IForm::Critical, plainBoxText(text(reply.c_str())),
                             text("dlg.avatar-mngr.caption"), false, false, CStringUtf8(), false,
                             emptyCallback);
}

// With an upload running, the requests of this dialog are cancelled first. Closing is then allowed
// only if networkRequestComplete has cleared m_uploading by the time cancelRequests returns;
// without a client the flag stays as it is and the dialog remains open.
bool CAvatarManagerDialog::formMayClose()
{
    if (!m_uploading)
        return true;
    if (cc::CNetworkClient* client = supportFormsServices().networkClient())
        client->cancelRequests(this);
    return !m_uploading;
}

} // namespace Poker::forms
