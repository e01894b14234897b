#include "forms/login/loginboxes.h"

#include "cdm/cnotification.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iform.h"
#include "serializer/cmessage.h"

#include <string>

namespace Poker::forms
{

namespace
{

// The skin's text; its "%1" takes the first number of the room's text (a wait's seconds). Without
// such a number the room's own text stays.
lum::base::CStringUtf8 skinTextWithNumber(const lum::base::CStringUtf8& skin,
                                          const lum::base::CStringUtf8& room)
{
    std::string text = skin.c_str();
    const auto mark = text.find("%1");
    if (mark == std::string::npos)
        return skin;
    const std::string said = room.c_str();
    const auto begin = said.find_first_of("0123456789");
    if (begin == std::string::npos)
        return room;
    const auto end = said.find_first_not_of("0123456789", begin);
    text.replace(mark, 2, said.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    return lum::base::CStringUtf8(text);
}

} // namespace

void showServerError(gui::IPokerDialog& dialog, const cdm::CNotification* notification)
{
    const Poker::CMessage* reply = notification ? notification->message() : nullptr;
    if (reply == nullptr || reply->type().name() != "Result" || !reply->isSet("text"))
        return;
    lum::base::CStringUtf8 text = reply->get<lum::base::CStringUtf8>("text");
    // A refused login speaks in the skin's words when the skin has a text for the room's result code.
    const Poker::CMessage* request = notification->secondMessage();
    if (request != nullptr && request->type().name() == "Login" && reply->isSet("resultCode"))
    {
        const lum::base::CStringUtf8 id =
            "dlg.login.result-" + lum::base::CStringUtf8::fromInt32(reply->get<int>("resultCode"));
        if (dialog.hasText(id))
            text = skinTextWithNumber(dialog.getText(id), text);
    }
    if (text.empty())
        return;
    gui::IPokerDialog* target = &dialog;
    dialog.postCall(
        [target, text]
        {
            if (scl::IForm* form = target->dialogForm())
                form->showError(text, target->getText("common-string.server"));
        },
        true);
}

} // namespace Poker::forms
