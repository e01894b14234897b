// The player area and chat pieces the lobby windows share.

#include "forms/mainlobby/lobbyplayerarea.h"

#include "cdm/cnotification.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclimage.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

using lum::base::CStringUtf8;

// An empty picture or an empty client area skips the scaling and the mask, but decorate still runs
// and the static still gets the resulting image, so the previous picture does not stay.
void showMaskedAvatar(scl::IStatic& avatar, scl::IStatic* mask, const scl::CImage& image,
                      const std::function<void(scl::CImage&)>& decorate)
{
    scl::IWindow* window = scl::WIN(&avatar);
    // The client area sets the target size, so nothing can be done before the static has its
    // window.
    if (!window || !window->isWindow())
        return;
    scl::CImage shown;
    const scl::CPosition area = window->clientRect();
    if (scl::CImage source(image); !source.isEmpty() && area.width > 0 && area.height > 0)
        source.scaled(area.width, area.height, shown);
    if (!shown.isEmpty() && mask && scl::WIN(mask) && scl::WIN(mask)->isWindow())
        if (const scl::CImage* maskImage = mask->currentStateImage(); maskImage && !maskImage->isEmpty())
        {
            // The mask result goes into a separate image and is copied back afterwards, so shown
            // is not overwritten while applyMask reads it.
            scl::CImage masked;
            scl::CImage maskCopy(*maskImage);
            shown.applyMask(maskCopy, masked);
            shown = masked;
        }
    if (decorate)
        decorate(shown);
    avatar.images().loadImage(shown, 1, 1);
    avatar.updateStateImage();
}

void requestAvatarDownload(IMainLobbyModel& model, uint32_t avatarId)
{
    auto request = std::make_unique<cdm::CNotification>(cdm::CNotification::ntAvatarRequested);
    request->setObjectId(avatarId);
    // Ownership of the request passes to the model; request is null after this line.
    model.postNotification(std::move(request));
}

void appendLobbyChatText(scl::IRichEdit& chat, const CStringUtf8& prefix, const CStringUtf8& text)
{
    // Server text stays plain text: it never becomes markup.
    chat.setFontWeight(true);
    chat.appendFormattedText(prefix);
    chat.setFontWeight(false);
    // The line break goes out with the text, so the next prefix starts on a line of its own.
    chat.appendFormattedText(text + "\r\n");
}

std::vector<scl::CColor> readRatingColors(gui::CResLoader& loader, const CStringUtf8& path)
{
    std::vector<scl::CColor> colors;
    lum::base::xml::CXmlElemList children;
    loader.getNode(path).children("rating_color", children);
    for (const lum::base::xml::CXmlElem& child : children)
        if (child.hasAttribute("color"))
            colors.push_back(gui::parseColorValue(child.attribute("color").value()));
    return colors;
}

void showLobbyCustomText(gui::IPokerDialog& lobby, gui::IPokerPanel*& slot,
                         const cdm::CNotification& notification,
                         const std::function<gui::IPokerPanel*(const CStringUtf8& text, int flags)>& make)
{
    // One parameter carries both the marker bit and the value for make: 0x10005 passes the test
    // below and hands 5 to make.
    const int flags = notification.getIntParam();
    if ((flags & 0x10000) == 0)
        return;
    // The old panel goes before make is looked at, so an empty make still removes the text shown
    // so far.
    gui::IPokerDialog::destroyPanel(slot);
    if (!make)
        return;
    const CStringUtf8 text = notification.getTag();
    slot = lobby.createPanel(
        lobby.dialogWindow(),
        [&lobby, &make, text, flags]() -> gui::IPokerPanel*
        {
            gui::IPokerPanel* panel = make(text, flags & 0xFFFF);
            // The skin path is reachable only through IPokerDialog, so a panel that is no dialog
            // is refused just like one whose skin node does not exist. The refused panel is
            // deleted here because nobody has taken it over yet.
            auto* dialog = dynamic_cast<gui::IPokerDialog*>(panel);
            if (panel && (!dialog || !lobby.resLoader().hasNode(dialog->skinPath())))
            {
                delete panel;
                return nullptr;
            }
            return panel;
        },
        true, true);
    if (slot)
        slot->PanelShown();
}

} // namespace Poker::forms
