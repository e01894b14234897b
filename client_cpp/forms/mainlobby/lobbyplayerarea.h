#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker::cdm
{
class CNotification;
}

namespace Poker::gui
{
class CResLoader;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::scl
{
class CImage;
class IRichEdit;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

class IMainLobbyModel;

// The player area and chat pieces the lobby windows share.

// The picture stretched to the avatar static's client area, combined with the mask static's picture
// when the mask has one, then decorated (when given); the result becomes the static's one image.
void showMaskedAvatar(scl::IStatic& avatar, scl::IStatic* mask, const scl::CImage& image,
                      const std::function<void(scl::CImage&)>& decorate = {});

// Asks the avatar downloader for the avatar (a notification of kind 57 with the id as object id).
void requestAvatarDownload(IMainLobbyModel& model, uint32_t avatarId);

// A chat line: the prefix in bold, then the text and a line break; both as plain text.
void appendLobbyChatText(scl::IRichEdit& chat, const lum::base::CStringUtf8& prefix,
                         const lum::base::CStringUtf8& text);

// The colours of the "rating_color" children of the node at path, in document order; an element
// without "color" is skipped. Throws the loader's error for a missing node.
std::vector<scl::CColor> readRatingColors(gui::CResLoader& loader, const lum::base::CStringUtf8& path);

// The server's custom text for the lobby (int parameter bit 0x10000): the shown panel (slot) is
// destroyed and a new one made by make with the text and the low 16 bits, shown over the lobby; a
// panel whose skin node is missing is deleted (none shown). Without the bit nothing changes.
void showLobbyCustomText(
    gui::IPokerDialog& lobby, gui::IPokerPanel*& slot, const cdm::CNotification& notification,
    const std::function<gui::IPokerPanel*(const lum::base::CStringUtf8& text, int flags)>& make);

} // namespace Poker::forms
