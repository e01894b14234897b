#include "forms/login/loginboxes.h"

#include "cdm/cnotification.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iform.h"
#include "serializer/cmessage.h"

namespace Poker::forms
{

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
            text = dialog.getText(id);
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
